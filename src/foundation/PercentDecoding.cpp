/*
 * Decodes in two stages: escapes are first gathered into raw bytes, then the whole run is
 * converted from UTF-8, since one character may span several escapes ("%C3%A9" is U+00E9).
 */
#include "foundation/PercentDecoding.h"

#include "foundation/Text.h"

#include <stdexcept>

namespace {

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

PercentDecoding::Result PercentDecoding::m_Decode(const std::string& strBytes, size_t nFrom, CString& strOut)
{
    strOut.Empty();
    std::string bytes;
    bytes.reserve(strBytes.size() > nFrom ? strBytes.size() - nFrom : 0);
    for (size_t i = nFrom; i < strBytes.size(); ++i) {
        if (strBytes[i] != '%') {
            bytes += strBytes[i];
            continue;
        }
        // Both digits must lie inside the text, so a trailing "%4" fails without reading past the
        // end; "%41" gives 4 * 16 + 1 = 65, "A".
        const int nHigh = i + 2 < strBytes.size() ? HexDigit(strBytes[i + 1]) : -1;
        const int nLow = nHigh >= 0 ? HexDigit(strBytes[i + 2]) : -1;
        if (nLow < 0)
            return Result::BadEscape;
        bytes += static_cast<char>(nHigh * 16 + nLow);
        i += 2;
    }
    try {
        strOut = Text::m_FromUtf8(bytes);
    } catch (const std::range_error&) {
        strOut.Empty();
        return Result::NotUtf8;
    }
    return Result::Ok;
}
