/*
 * Converts bytes to Base64 text and back through two buffers that the object keeps between calls.
 * Encoding copies the input to m_Data and writes the text to m_Text; decoding first gathers the
 * significant characters in m_Text, then unpacks them into m_Data. Each call overwrites the
 * results of the one before, and the input must not lie in these buffers, because they are cleared
 * before or while it is read.
 */
#include "foundation/Base64.h"

#include <array>
#include <cstring>

namespace {

// A character's position is its six-bit value; the decoding table inverts the first 64 entries and
// leaves out the terminating zero.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Both markers lie above 63, so they cannot be mistaken for a decoded value.
constexpr unsigned char kNotBase64 = 0xFE;
constexpr unsigned char kPad = 0xFF;

// Bytes from 0x80 up decode like the same byte with the top bit cleared.
const std::array<unsigned char, 256>& decodeTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t {};
        t.fill(kNotBase64);
        for (unsigned char i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(kAlphabet[i])] = i;
        t['='] = kPad;
        for (int c = 0x80; c < 0x100; ++c)
            t[c] = t[c & 0x7F];
        return t;
    }();
    return table;
}

bool isSkipped(unsigned char c)
{
    return (c >= 7 && c <= 13) || c == 32;
}

} // namespace

// Buffers grow in steps of 4096 and never shrink, so that repeated use on
// plan archives of similar size does not reallocate. They are zero-filled,
// which keeps the encoded text zero-terminated.
void CBase64::m_Prepare(std::vector<unsigned char>& buffer, uint64_t& length, size_t count)
{
    if (buffer.size() < count || buffer.empty())
        buffer.resize((count / 4096 + 1) * 4096);
    // Clears the whole buffer, not just count bytes, so that no tail of a longer earlier result
    // remains.
    std::memset(buffer.data(), 0, buffer.size());
    length = 0;
}

void CBase64::Encode(const unsigned char* bytes, size_t count)
{
    m_Prepare(m_Data, m_nDataLength, count);
    if (count)
        std::memcpy(m_Data.data(), bytes, count);
    m_nDataLength = count;
    // Three bytes become four characters, so twice the input is enough from two bytes up; a single
    // byte needs four, which the 4096-byte minimum covers.
    m_Prepare(m_Text, m_nTextLength, 2 * count);

    const unsigned char* in = m_Data.data();
    unsigned char* out = m_Text.data();
    size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const unsigned x = in[i], y = in[i + 1], z = in[i + 2];
        out[m_nTextLength++] = kAlphabet[x >> 2];
        out[m_nTextLength++] = kAlphabet[((x & 3) << 4) | (y >> 4)];
        out[m_nTextLength++] = kAlphabet[((y & 15) << 2) | (z >> 6)];
        out[m_nTextLength++] = kAlphabet[z & 63];
    }
    const size_t rest = count - i;
    if (rest) {
        // The missing second byte counts as 0: the single byte 65 gives 16 and 16, hence "QQ==".
        const unsigned x = in[i], y = rest > 1 ? in[i + 1] : 0;
        out[m_nTextLength++] = kAlphabet[x >> 2];
        out[m_nTextLength++] = kAlphabet[((x & 3) << 4) | (y >> 4)];
        out[m_nTextLength++] = rest > 1 ? kAlphabet[(y & 15) << 2] : '=';
        out[m_nTextLength++] = '=';
    }
}

bool CBase64::Decode(const char* text, size_t count)
{
    const auto& table = decodeTable();

    m_strFailure.clear();
    m_Prepare(m_Text, m_nTextLength, count);
    bool bOutside = false;
    for (size_t i = 0; i < count; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isSkipped(c))
            continue;
        // The scan goes on after a bad character; the failure is reported once m_Data has been
        // cleared too.
        bOutside = bOutside || table[c] == kNotBase64;
        m_Text[m_nTextLength++] = c;
    }
    m_Prepare(m_Data, m_nDataLength, count);
    if (bOutside) {
        m_strFailure = kOutsideAlphabet;
        return false;
    }

    // Decodes up to four characters (missing ones count as 0) and yields one
    // byte less than the number of characters before the first "=".
    auto decodeGroup = [&](size_t start, size_t n) {
        // For "QQ==" the values are 16, 16, 0, 0 and data is 2, so one byte comes out: 64 | 1 =
        // 65. A lone leftover character yields nothing.
        unsigned v[4] = { 0, 0, 0, 0 };
        size_t data = n;
        for (size_t k = 0; k < n; ++k) {
            const unsigned char e = table[m_Text[start + k]];
            if (e == kPad) {
                if (data == n)
                    data = k;
                v[k] = 0;
            } else {
                v[k] = e;
            }
        }
        const unsigned char bytes[3] = {
            static_cast<unsigned char>((v[0] << 2) | ((v[1] >> 4) & 3)),
            static_cast<unsigned char>((v[1] << 4) | ((v[2] >> 2) & 15)),
            static_cast<unsigned char>((v[2] << 6) | (v[3] & 63)),
        };
        for (size_t k = 0; k + 1 < data; ++k)
            m_Data[m_nDataLength++] = bytes[k];
    };

    size_t i = 0;
    // Each group handles its own padding, so decoding continues after a padded group.
    for (; i + 4 <= m_nTextLength; i += 4)
        decodeGroup(i, 4);
    if (i < m_nTextLength)
        decodeGroup(i, m_nTextLength - i);
    return true;
}

bool CBase64::DecodeString(const char* text)
{
    // Null answers true and leaves the earlier bytes and failure text in place.
    return text == nullptr || Decode(text, std::strlen(text));
}
