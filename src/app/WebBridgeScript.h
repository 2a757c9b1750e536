#pragma once

// The text of a call of a page function. Each argument first gets the
// escapes the page undoes itself ("'" as "%27"; a CR LF pair dropped, or
// kept as "%0D%0A" where line breaks matter; a translated argument marked
// "(AppleTranslated)"), then goes into the script as a JavaScript string
// literal in single quotes with every character that could end or change
// the literal escaped, so that the page receives exactly the escaped text:
//
//     f('x', 'y%27s')

#include "foundation/CString.h"

#include <vector>

class WebBridgeScript {
public:
    // Every CR LF removed, then every "'" as "%27".
    static CString m_PlainArgument(const CString& strText);
    // Every CR LF as "%0D%0A", then every "'" as "%27".
    static CString m_LineKeepingArgument(const CString& strText);
    // Unchanged unless the text holds a line feed or a "'"; then CR LF and
    // any other line feed as "%0D%0A", "'" as "%27", and the marker in front.
    static CString m_TranslatedArgument(const CString& strText);
    // The text as a JavaScript literal in single quotes: backslash, quotes,
    // CR, LF, U+2028, U+2029 and every other control character escaped.
    static CString m_Literal(const CString& strText);
    // The name, then "()" or the literals of the (escaped) arguments
    // separated by ", " in brackets.
    static CString m_CallText(const CString& strName, const std::vector<CString>& arguments);
    // "$('#id').html()": the content of a page element by the page's own
    // selector function. Ids are the program's constants.
    static CString m_ElementHtmlScript(const CString& strId);
};
