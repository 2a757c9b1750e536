#include "app/WebBridgeCommand.h"

#include "foundation/Text.h"

#include <stdexcept>

namespace {

const char* const kScheme = "zorcmd:";
const size_t kSchemeLength = 7;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool WebBridgeCommand::m_IsCommandAddress(const std::string& strAddress)
{
    if (strAddress.size() < kSchemeLength)
        return false;
    for (size_t i = 0; i < kSchemeLength; ++i) {
        char c = strAddress[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != kScheme[i])
            return false;
    }
    return true;
}

CString WebBridgeCommand::m_FromAddress(const std::string& strAddress)
{
    if (!m_IsCommandAddress(strAddress))
        return CString();
    std::string bytes;
    bytes.reserve(strAddress.size() - kSchemeLength);
    for (size_t i = kSchemeLength; i < strAddress.size(); ++i) {
        if (strAddress[i] != '%') {
            bytes += strAddress[i];
            continue;
        }
        const int nHigh = i + 2 < strAddress.size() ? HexDigit(strAddress[i + 1]) : -1;
        const int nLow = nHigh >= 0 ? HexDigit(strAddress[i + 2]) : -1;
        if (nLow < 0)
            return CString();
        bytes += static_cast<char>(nHigh * 16 + nLow);
        i += 2;
    }
    try {
        return Text::m_FromUtf8(bytes);
    } catch (const std::range_error&) {
        return CString();
    }
}

WebBridgeCommand::WebBridgeCommand(const CString& strText)
    : m_strText(strText), m_pJson(std::make_unique<CJsonNode>())
{
    const auto [strWord, strArguments] = Text::m_SplitAtFirst(strText, CString(L"?"));
    m_strWord = strWord;
    m_strArguments = strArguments;
    if (Text::m_StartsWith(m_strArguments, CString(L"{")))
        ParseJsonText(m_pJson, m_strArguments);
    else if (!m_strArguments.IsEmpty())
        m_Query = Text::m_ParseQuery(m_strArguments);
}

CString WebBridgeCommand::m_Get(const CString& strKey) const
{
    const auto it = m_Query.find(strKey);
    return it == m_Query.end() ? CString() : it->second;
}
