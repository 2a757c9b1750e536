/*
 * Recognises a web page's navigation to a command address, decodes it and splits it into a word
 * and arguments. The static functions work on the raw address bytes; m_FromAddress yields the text
 * from which a command object is then built. The constructor does all the parsing, so m_Get merely
 * looks up the finished query map.
 */
#include "app/WebBridgeCommand.h"

#include "foundation/PercentDecoding.h"
#include "foundation/Text.h"

namespace {

const char* const kScheme = "zorcmd:";
const size_t kSchemeLength = 7;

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
    CString strText;
    // The result is not examined: the empty answer for undecodable input rests on m_Decode leaving
    // strText empty when it fails.
    PercentDecoding::m_Decode(strAddress, kSchemeLength, strText);
    return strText;
}

CString WebBridgeCommand::m_ShownStart(const std::string& strAddress)
{
    if (!m_IsCommandAddress(strAddress))
        return CString();
    std::string strStart = strAddress.substr(0, kSchemeLength + kShownBytes);
    // Cut back past a split escape or a split UTF-8 character: at most a
    // character's four escapes.
    for (int nTries = 0; nTries < 16 && strStart.size() > kSchemeLength; ++nTries) {
        CString strText;
        if (PercentDecoding::m_Decode(strStart, kSchemeLength, strText) == PercentDecoding::Result::Ok)
            return strText;
        // An escape within the last three bytes goes as a whole, otherwise one byte goes. A start
        // ending in "%E2%82" fails, loses "%82", fails again, loses "%E2" and then decodes.
        const size_t nPercent = strStart.rfind('%');
        strStart.resize(nPercent != std::string::npos && nPercent >= kSchemeLength && strStart.size() - nPercent <= 3
                            ? nPercent
                            : strStart.size() - 1);
    }
    return CString();
}

WebBridgeCommand::WebBridgeCommand(const CString& strText)
    : m_strText(strText), m_pJson(std::make_unique<CJsonNode>())
{
    const auto [strWord, strArguments] = Text::m_SplitAtFirst(strText, CString(L"?"));
    m_strWord = strWord;
    m_strArguments = strArguments;
    // Only one of m_pJson and m_Query is filled, but m_pJson is allocated either way.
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
