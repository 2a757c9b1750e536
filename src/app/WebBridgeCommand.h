#pragma once

// A command of the web page: the text after "zorcmd:" of a navigation,
// percent-decoded as UTF-8, split at its first "?" into the command word and
// the argument text; the arguments read as JSON when they begin with "{",
// else as a query ("&"-separated key=value pairs, the first value of a key
// kept, nothing decoded further).

#include "foundation/CString.h"
#include "foundation/Json.h"

#include <map>
#include <memory>
#include <string>

class WebBridgeCommand {
public:
    // The command text of a "zorcmd:" address (the scheme in any case);
    // empty for another address, a "%" without two hex digits or bytes that
    // are not UTF-8.
    static CString m_FromAddress(const std::string& strAddress);
    static bool m_IsCommandAddress(const std::string& strAddress);

    // The longest command address that is decoded and run (the page's
    // longest commands, a calling application's request among them, are a
    // small part of it); a longer one is refused as it stands. Its decoded
    // text is never longer, in characters, than the address in bytes.
    static constexpr size_t kMaxAddressBytes = 256 * 1024;
    // How much of a refused command is shown: its start, decoded.
    static constexpr size_t kShownBytes = 64;
    // The decoded start of a command address: at most kShownBytes of it,
    // cut before an escape or a character it would split.
    static CString m_ShownStart(const std::string& strAddress);

    explicit WebBridgeCommand(const CString& strText);

    CString m_strText;
    CString m_strWord;
    CString m_strArguments;
    std::map<CString, CString> m_Query;
    std::unique_ptr<CJsonNode> m_pJson;

    // The query value, "" when the key is absent.
    CString m_Get(const CString& strKey) const;
};
