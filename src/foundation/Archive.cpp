#include "foundation/Archive.h"

#include "foundation/CString.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"

#include <algorithm>
#include <cstring>
#include <ios>
#include <string>
#include <vector>

namespace {

template<typename T>
void storeLittleEndian(unsigned char* out, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        out[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

template<typename T>
T loadLittleEndian(const unsigned char* in)
{
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(in[i]) << (8 * i);
    return value;
}

// A damaged file may claim a string of gigabytes; the characters are read
// in pieces so that memory grows only with the bytes that really arrive.
constexpr uint64_t kReadPiece = 1u << 20;

// Characters that UTF-16 cannot carry are stored as the replacement character.
constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(uint32_t u)
{
    return u >= 0xD800 && u <= 0xDFFF;
}

std::vector<uint16_t> toUtf16(const CString& text)
{
    std::vector<uint16_t> units;
    units.reserve(text.imp.size());
    for (wchar_t ch : text.imp) {
        uint32_t cp = static_cast<uint32_t>(ch);
        if (isSurrogate(cp) || cp > 0x10FFFF)
            cp = kReplacement;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(cp));
        }
    }
    return units;
}

// Units that hold only a low byte (as older files stored every character)
// come out as the Latin-1 characters of those bytes.
std::wstring fromUtf16(const unsigned char* bytes, size_t unitCount)
{
    std::wstring text;
    text.reserve(unitCount);
    for (size_t i = 0; i < unitCount; ++i) {
        const uint32_t u = loadLittleEndian<uint16_t>(bytes + 2 * i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < unitCount) {
            const uint32_t next = loadLittleEndian<uint16_t>(bytes + 2 * (i + 1));
            if (next >= 0xDC00 && next <= 0xDFFF) {
                text += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
                ++i;
                continue;
            }
        }
        text += static_cast<wchar_t>(isSurrogate(u) ? kReplacement : u);
    }
    return text;
}

} // namespace

CArchive::CArchive(CXFile* pFile, int nMode)
    : m_nMode(nMode)
    , m_pFile(pFile)
{
    if (m_pFile)
        m_pFile->m_SeekToBegin();
}

CArchive::~CArchive()
{
    m_pFile = nullptr;
}

CXFile& CArchive::m_File()
{
    if (!m_pFile)
        throw std::ios_base::failure("The archive has no file");
    return *m_pFile;
}

void CArchive::m_WriteBytes(const void* pBuffer, uint64_t nCount)
{
    const unsigned char* p = static_cast<const unsigned char*>(pBuffer);
    while (nCount > 0) {
        const unsigned int piece = static_cast<unsigned int>(std::min<uint64_t>(nCount, 1u << 30));
        m_File().m_Write(p, piece);
        p += piece;
        nCount -= piece;
    }
}

template<typename T>
void CArchive::m_WriteValue(T value)
{
    unsigned char bytes[sizeof(T)];
    storeLittleEndian(bytes, value);
    m_File().m_Write(bytes, sizeof(T));
}

template<typename T>
T CArchive::m_ReadValue()
{
    // The streams raise their own failure on a short read; a zeroed buffer
    // keeps any other stream from yielding indeterminate bytes.
    unsigned char bytes[sizeof(T)] = {};
    m_File().m_Read(bytes, sizeof(T));
    return loadLittleEndian<T>(bytes);
}

CArchive& CArchive::operator<<(unsigned char b)
{
    m_WriteValue<uint8_t>(b);
    return *this;
}

CArchive& CArchive::operator<<(int n)
{
    m_WriteValue<uint32_t>(static_cast<uint32_t>(n));
    return *this;
}

CArchive& CArchive::operator<<(unsigned int n)
{
    m_WriteValue<uint32_t>(n);
    return *this;
}

void CArchive::operator<<(bool b)
{
    m_WriteValue<uint32_t>(b ? 1u : 0u);
}

CArchive& CArchive::operator<<(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    m_WriteValue<uint64_t>(bits);
    return *this;
}

CArchive& CArchive::operator>>(unsigned char& b)
{
    b = m_ReadValue<uint8_t>();
    return *this;
}

CArchive& CArchive::operator>>(int& n)
{
    n = static_cast<int>(m_ReadValue<uint32_t>());
    return *this;
}

CArchive& CArchive::operator>>(unsigned int& n)
{
    n = m_ReadValue<uint32_t>();
    return *this;
}

CArchive& CArchive::operator>>(double& d)
{
    const uint64_t bits = m_ReadValue<uint64_t>();
    std::memcpy(&d, &bits, sizeof d);
    return *this;
}

void CArchive::WriteStringLength(uint32_t nLength, bool bWide)
{
    if (bWide) {
        m_WriteValue<uint8_t>(0xFF);
        m_WriteValue<uint16_t>(0xFFFE);
    }
    if (nLength <= 0xFE) {
        m_WriteValue<uint8_t>(static_cast<uint8_t>(nLength));
        return;
    }
    m_WriteValue<uint8_t>(0xFF);
    if (nLength <= 0xFFFD) {
        m_WriteValue<uint16_t>(static_cast<uint16_t>(nLength));
        return;
    }
    m_WriteValue<uint16_t>(0xFFFF);
    if (nLength != 0xFFFFFFFFu) {
        m_WriteValue<uint32_t>(nLength);
        return;
    }
    m_WriteValue<uint32_t>(0xFFFFFFFFu);
    m_WriteValue<uint64_t>(nLength);
}

uint32_t CArchive::ReadStringLength(int& nCharSize)
{
    nCharSize = 1;
    uint8_t b = m_ReadValue<uint8_t>();
    if (b != 0xFF)
        return b;
    uint16_t w = m_ReadValue<uint16_t>();
    if (w == 0xFFFE) {
        nCharSize = 2;
        b = m_ReadValue<uint8_t>();
        if (b != 0xFF)
            return b;
        w = m_ReadValue<uint16_t>();
    }
    if (w != 0xFFFF)
        return w;
    const uint32_t d = m_ReadValue<uint32_t>();
    if (d != 0xFFFFFFFFu)
        return d;
    return static_cast<uint32_t>(m_ReadValue<uint64_t>());
}

CArchive& CArchive::operator<<(const CString& s)
{
    const std::vector<uint16_t> units = toUtf16(s);
    WriteStringLength(static_cast<uint32_t>(units.size()), true);
    if (units.empty())
        return *this;
    std::vector<unsigned char> bytes(units.size() * 2);
    for (size_t i = 0; i < units.size(); ++i)
        storeLittleEndian(bytes.data() + 2 * i, units[i]);
    m_WriteBytes(bytes.data(), bytes.size());
    return *this;
}

CArchive& CArchive::operator>>(CString& s)
{
    int nCharSize = 1;
    const uint32_t n = ReadStringLength(nCharSize);
    if (n == 0) {
        s.Empty();
        return *this;
    }

    const uint64_t nBytes = static_cast<uint64_t>(n) * static_cast<uint64_t>(nCharSize);
    std::string bytes;
    while (bytes.size() < nBytes) {
        const uint64_t piece = std::min<uint64_t>(nBytes - bytes.size(), kReadPiece);
        const size_t at = bytes.size();
        bytes.resize(at + piece);
        const unsigned int got = m_File().m_Read(bytes.data() + at, static_cast<unsigned int>(piece));
        if (got < piece)
            throw exceptionArchiveEOF();
    }

    std::wstring text;
    if (nCharSize == 1)
        text = Text::m_FromUtf8(bytes).imp;
    else
        text = fromUtf16(reinterpret_cast<const unsigned char*>(bytes.data()), n);

    const size_t zero = text.find(L'\0');
    if (zero != std::wstring::npos)
        text.resize(zero);
    s.imp = std::move(text);
    return *this;
}

unsigned int CArchive::Read(void* pBuffer, unsigned int nCount)
{
    return m_File().m_Read(pBuffer, nCount);
}

int64_t CArchive::GetBytesAvailable()
{
    return m_pFile ? m_pFile->m_GetBytesAvailable() : 0;
}
