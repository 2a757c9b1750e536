/*
 * Builds the script text by which the program calls functions of its web page. Text passes through
 * two layers: one of the argument functions applies the escapes that the page undoes, then
 * m_CallText wraps each result with m_Literal for the script parser. m_CallText does not apply the
 * first layer itself, so its caller must choose the argument form beforehand. All functions are
 * stateless.
 */
#include "app/WebBridgeScript.h"

#include <cwchar>

namespace {

const wchar_t* const kTranslatedMarker = L"(AppleTranslated)";

void AppendHexEscape(CString& strOut, wchar_t c)
{
    wchar_t buffer[8];
    // Six characters and the terminator fit the buffer, since m_Literal passes nothing above
    // 0x2029.
    std::swprintf(buffer, 8, L"\\u%04X", static_cast<unsigned>(c));
    strOut += buffer;
}

} // namespace

CString WebBridgeScript::m_PlainArgument(const CString& strText)
{
    CString strOut = strText;
    // Only the pair is dropped: a lone CR or LF stays and is left to m_Literal. "a\r\nb's" becomes
    // "ab%27s".
    strOut.Replace(CString(L"\r\n"), CString());
    strOut.Replace(CString(L"'"), CString(L"%27"));
    return strOut;
}

CString WebBridgeScript::m_LineKeepingArgument(const CString& strText)
{
    CString strOut = strText;
    strOut.Replace(CString(L"\r\n"), CString(L"%0D%0A"));
    strOut.Replace(CString(L"'"), CString(L"%27"));
    return strOut;
}

CString WebBridgeScript::m_TranslatedArgument(const CString& strText)
{
    if (strText.Find(L'\n') < 0 && strText.Find(L'\'') < 0)
        return strText;
    CString strOut = strText;
    // The pairs must go first; replacing "\n" first would turn "\r\n" into a stray CR followed by
    // "%0D%0A".
    strOut.Replace(CString(L"\r\n"), CString(L"%0D%0A"));
    strOut.Replace(CString(L"\n"), CString(L"%0D%0A"));
    strOut.Replace(CString(L"'"), CString(L"%27"));
    return CString(kTranslatedMarker) + strOut;
}

CString WebBridgeScript::m_Literal(const CString& strText)
{
    CString strOut(L"'");
    // A single pass over the input, so the backslashes added here are not escaped a second time,
    // as chained replacements could do.
    for (int i = 0; i < strText.GetLength(); ++i) {
        const wchar_t c = strText[static_cast<size_t>(i)];
        switch (c) {
        case L'\\':
            strOut += L"\\\\";
            break;
        case L'\'':
            strOut += L"\\'";
            break;
        case L'"':
            strOut += L"\\\"";
            break;
        case L'\r':
            strOut += L"\\r";
            break;
        case L'\n':
            strOut += L"\\n";
            break;
        default:
            // Line and paragraph separators end a line inside a script
            // literal; other controls are not wanted in the script text.
            if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029)
                AppendHexEscape(strOut, c);
            else
                strOut += c;
        }
    }
    strOut += L'\'';
    return strOut;
}

CString WebBridgeScript::m_CallText(const CString& strName, const std::vector<CString>& arguments)
{
    CString strOut = strName + L"(";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            strOut += L", ";
        strOut += m_Literal(arguments[i]);
    }
    strOut += L")";
    return strOut;
}

CString WebBridgeScript::m_ElementHtmlScript(const CString& strId)
{
    return CString(L"$('#") + strId + L"').html()";
}
