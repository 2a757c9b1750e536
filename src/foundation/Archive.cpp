#include "foundation/Archive.h"

#include "foundation/CString.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ios>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The archive's numbers are little-endian. On a little-endian machine that
// is one plain copy, which the compiler makes a single load or store (a
// plan's load reads some hundred thousand of them); elsewhere byte by byte.
template<typename T>
void storeLittleEndian(unsigned char* out, T value)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &value, sizeof(T));
    } else {
        for (size_t i = 0; i < sizeof(T); ++i)
            out[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
    }
}

template<typename T>
T loadLittleEndian(const unsigned char* in)
{
    T value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, in, sizeof(T));
    } else {
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(in[i]) << (8 * i);
    }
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

// A character as UTF-16: one unit, or two beyond the 16-bit range.
uint32_t utf16Point(wchar_t ch)
{
    const uint32_t cp = static_cast<uint32_t>(ch);
    return (isSurrogate(cp) || cp > 0x10FFFF) ? kReplacement : cp;
}

size_t utf16Length(const CString& text)
{
    size_t n = text.imp.size();
    for (wchar_t ch : text.imp)
        n += utf16Point(ch) >= 0x10000 ? 1 : 0;
    return n;
}

// Writes the text's UTF-16LE bytes, 2 * utf16Length(text) of them.
void storeUtf16(const CString& text, unsigned char* out)
{
    for (wchar_t ch : text.imp) {
        uint32_t cp = utf16Point(ch);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            storeLittleEndian(out, static_cast<uint16_t>(0xD800 + (cp >> 10)));
            storeLittleEndian(out + 2, static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
            out += 4;
        } else {
            storeLittleEndian(out, static_cast<uint16_t>(cp));
            out += 2;
        }
    }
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
    // Only the memory file itself: a class made from it may read otherwise.
    if (m_pFile && typeid(*m_pFile) == typeid(CXMemFile))
        m_pMemFile = static_cast<CXMemFile*>(m_pFile);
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
    if (m_pMemFile) {
        if (nCount > 0)
            std::memcpy(m_pMemFile->m_WriteInPlace(nCount), p, nCount);
        return;
    }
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
    if (m_pMemFile) {
        storeLittleEndian(m_pMemFile->m_WriteInPlace(sizeof(T)), value);
        return;
    }
    unsigned char bytes[sizeof(T)];
    storeLittleEndian(bytes, value);
    m_File().m_Write(bytes, sizeof(T));
}

template<typename T>
T CArchive::m_ReadValue()
{
    if (m_pMemFile) {
        if (const unsigned char* p = m_pMemFile->m_ReadInPlace(sizeof(T)))
            return loadLittleEndian<T>(p);
    }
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
    // Gathered first and written at once: every text of a plan has one.
    unsigned char prefix[18];
    size_t n = 0;
    const auto put = [&](auto value) {
        storeLittleEndian(prefix + n, value);
        n += sizeof(value);
    };
    if (bWide) {
        put(uint8_t{0xFF});
        put(uint16_t{0xFFFE});
    }
    if (nLength <= 0xFE) {
        put(static_cast<uint8_t>(nLength));
    } else {
        put(uint8_t{0xFF});
        if (nLength <= 0xFFFD) {
            put(static_cast<uint16_t>(nLength));
        } else {
            put(uint16_t{0xFFFF});
            if (nLength != 0xFFFFFFFFu) {
                put(nLength);
            } else {
                put(uint32_t{0xFFFFFFFFu});
                put(uint64_t{nLength});
            }
        }
    }
    m_WriteBytes(prefix, n);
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
    const size_t nUnits = utf16Length(s);
    WriteStringLength(static_cast<uint32_t>(nUnits), true);
    if (nUnits == 0)
        return *this;
    if (m_pMemFile) {
        storeUtf16(s, m_pMemFile->m_WriteInPlace(2 * nUnits));
        return *this;
    }
    std::vector<unsigned char> bytes(2 * nUnits);
    storeUtf16(s, bytes.data());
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
    // In place from a memory file that holds them all; otherwise piece by
    // piece, which raises where the bytes run out.
    const unsigned char* pBytes = m_pMemFile ? m_pMemFile->m_ReadInPlace(nBytes) : nullptr;
    std::string bytes;
    if (!pBytes) {
        while (bytes.size() < nBytes) {
            const uint64_t piece = std::min<uint64_t>(nBytes - bytes.size(), kReadPiece);
            const size_t at = bytes.size();
            bytes.resize(at + piece);
            const unsigned int got = m_File().m_Read(bytes.data() + at, static_cast<unsigned int>(piece));
            if (got < piece)
                throw exceptionArchiveEOF();
        }
        pBytes = reinterpret_cast<const unsigned char*>(bytes.data());
    }

    std::wstring text;
    if (nCharSize == 1)
        text = Text::m_FromUtf8(std::string(reinterpret_cast<const char*>(pBytes), nBytes)).imp;
    else
        text = fromUtf16(pBytes, n);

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
