// Navigation addresses of the web page: any bytes are decoded as a page
// command, split into its word and arguments and read as query or JSON
// without harm; the word and arguments give the text back; and the text
// written as a script literal reads back whole, so that no command text
// can end the literal or add script to a call.

#include "FuzzInput.h"

#include "app/WebBridgeCommand.h"
#include "app/WebBridgeScript.h"
#include "app/ZORBrowserBase.h"
#include "foundation/Text.h"

#include <cwchar>
#include <string>

namespace {

// Reads a literal of WebBridgeScript back; false when it is not one
// literal in single quotes with only the escapes the writer makes.
bool ReadLiteral(const CString& strLiteral, CString& strText)
{
    const std::wstring& s = strLiteral.imp;
    if (s.size() < 2 || s.front() != L'\'' || s.back() != L'\'')
        return false;
    const std::wstring body = s.substr(1, s.size() - 2);
    std::wstring out;
    for (size_t i = 0; i < body.size(); ++i) {
        const wchar_t c = body[i];
        if (c == L'\'' || c == 0x2028 || c == 0x2029 || c < 0x20 || c == 0x7F)
            return false;
        if (c != L'\\') {
            out += c;
            continue;
        }
        if (++i >= body.size())
            return false;
        const wchar_t e = body[i];
        if (e == L'\\' || e == L'\'' || e == L'"') {
            out += e;
        } else if (e == L'r') {
            out += L'\r';
        } else if (e == L'n') {
            out += L'\n';
        } else if (e == L'u' && i + 4 < body.size()) {
            out += static_cast<wchar_t>(std::wcstoul(body.substr(i + 1, 4).c_str(), nullptr, 16));
            i += 4;
        } else {
            return false;
        }
    }
    strText = CString(out);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string strAddress(reinterpret_cast<const char*>(data), size);
    const CString strText = WebBridgeCommand::m_FromAddress(strAddress);
    if (!WebBridgeCommand::m_IsCommandAddress(strAddress) && !strText.IsEmpty())
        fuzzinput::Finding("another address gave a command");

    // A refused command is shown by its start: a short piece of the text.
    const CString strShown = WebBridgeCommand::m_ShownStart(strAddress);
    if (strShown.imp.size() > WebBridgeCommand::kShownBytes)
        fuzzinput::Finding("a refused command shown longer than its start");
    if (!strText.IsEmpty() && !Text::m_StartsWith(strText, strShown))
        fuzzinput::Finding("a refused command shown by text that does not begin it");

    const WebBridgeCommand command(strText);
    if (command.m_strWord.Find(L'?') >= 0)
        fuzzinput::Finding("a command word holds a question mark");
    const CString strBack =
        strText.Find(L'?') >= 0 ? command.m_strWord + L"?" + command.m_strArguments : command.m_strWord;
    if (strBack != strText)
        fuzzinput::Finding("word and arguments do not give the command back");
    for (const auto& [strKey, strValue] : command.m_Query)
        if (command.m_strArguments.Find(strKey) < 0 || command.m_Get(strKey) != strValue)
            fuzzinput::Finding("a query key that is not in the arguments");

    CString strRead;
    if (!ReadLiteral(WebBridgeScript::m_Literal(strText), strRead) || strRead != strText)
        fuzzinput::Finding("a command text does not read back from its script literal");
    const CString strCall = WebBridgeScript::m_CallText(CString(L"appCommandDone"),
                                                        {WebBridgeScript::m_PlainArgument(strText)});
    if (!Text::m_StartsWith(strCall, CString(L"appCommandDone('")) || strCall.Mid(strCall.GetLength() - 2) != L"')")
        fuzzinput::Finding("a call text that is not one call");

    // An uploaded file's report: the parts are pieces of the text, and an
    // identifier the account check takes is four numbers.
    CString strFile, strPlanId, strRequestId;
    CZORBrowserBase::m_ParseOffline2OnlineArgs(command.m_strArguments, strFile, strPlanId, strRequestId);
    if (strPlanId.Find(CString(L"&reqid=")) >= 0 && !strRequestId.IsEmpty())
        fuzzinput::Finding("a request id left in the plan id");
    if (strFile.GetLength() > command.m_strArguments.GetLength())
        fuzzinput::Finding("a file name longer than the report");
    if (CZORBrowserBase::m_IsSoundWUVO(strPlanId) &&
        (Text::m_Split(strPlanId, CString(L"-")).size() != 4 || !Text::m_IsDecimal(strPlanId.Mid(0, 1))))
        fuzzinput::Finding("an account identifier taken that is not four numbers");
    return 0;
}
