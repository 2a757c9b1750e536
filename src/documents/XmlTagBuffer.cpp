// Compressed tag buffers: binary data as an eight-character header and
// base64 inside an XML element's text.

#include "documents/XmlDocument.h"

#include "foundation/Base64.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <ios>
#include <string>
#include <vector>

namespace {

// The header of raw (uncompressed) data.
const wchar_t kRawHeader[] = L"09999999";
constexpr size_t kHeaderLength = 8;
// The largest length the "%08d" header holds: 9,999,999 is the raw marker.
constexpr size_t kMaxCompressedLength = 9999998;

// Deflate turns one input byte into at most 1032 output bytes (a 258-byte
// match coded in two bits). A header that claims more than the data can give
// is not allowed to size the buffer.
constexpr uint64_t kMaxInflateRatio = 1032;
constexpr uint64_t kInflateSlack = 258;

CString base64Text(const unsigned char* bytes, size_t length)
{
    CBase64 codec;
    codec.Encode(bytes, length);
    const char* text = codec.GetText();
    return CString(std::wstring(text, text + codec.m_nTextLength));
}

// The whole content of a file, read from its start. False when it is too
// large to be read in one piece.
bool readWholeFile(CXFile& file, std::vector<unsigned char>& bytes)
{
    const int64_t length = file.m_GetLength();
    if (length < 0 || static_cast<uint64_t>(length) > UINT_MAX)
        return false;
    bytes.resize(static_cast<size_t>(length));
    file.m_SeekToBegin();
    if (!bytes.empty())
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return true;
}

} // namespace

CString CXmlDocument::m_Buffer2Tag(const unsigned char* bytes, size_t length, bool bCompress)
{
    if (bCompress && length <= kMaxCompressedLength) {
        // zlib's compress at its default level into a buffer of a fifth more
        // than the input and twelve bytes, which holds any input's stream.
        uLongf compressedLength = static_cast<uLongf>(length * 12 / 10 + 12);
        std::vector<unsigned char> compressed(compressedLength);
        if (compress(compressed.data(), &compressedLength, bytes, static_cast<uLong>(length)) == Z_OK)
            return Text::m_Format(L"%08d", static_cast<int>(length)) + base64Text(compressed.data(), compressedLength);
    }
    return CString(kRawHeader) + base64Text(bytes, length);
}

CString CXmlDocument::m_File2Tag(CXFile& file)
{
    // A memory file (the container's archive) is read where its bytes lie.
    if (auto* pMemory = dynamic_cast<CXMemFile*>(&file)) {
        const int64_t length = pMemory->m_GetLength();
        if (length >= 0 && static_cast<uint64_t>(length) <= UINT_MAX) {
            pMemory->m_SeekToBegin();
            if (const unsigned char* bytes = pMemory->m_ReadInPlace(static_cast<size_t>(length)))
                return m_Buffer2Tag(bytes, static_cast<size_t>(length), true);
        }
    }
    std::vector<unsigned char> bytes;
    if (!readWholeFile(file, bytes))
        return CString();
    return m_Buffer2Tag(bytes.data(), bytes.size(), true);
}

CString CXmlDocument::m_Path2Tag(const CString& path, bool bCompress)
{
    CXFile file;
    try {
        if (!file.m_Open(path, 0))
            return CString();
    } catch (const std::ios_base::failure&) {
        return CString();
    }
    std::vector<unsigned char> bytes;
    const bool bRead = readWholeFile(file, bytes);
    file.m_Close();
    if (!bRead)
        return CString();
    return m_Buffer2Tag(bytes.data(), bytes.size(), bCompress);
}

size_t CXmlDocument::m_Fail(const wchar_t* word)
{
    m_strError = word;
    return 0;
}

size_t CXmlDocument::m_Tag2Buffer(const CString& name)
{
    m_strError.Empty();
    if (m_strText.IsEmpty())
        return m_Fail(L"m_Tag2Buffer-XmlIsEmpty");
    const CString source = name.IsEmpty() ? m_strText : m_GetTagText(m_strText, name);
    if (source.IsEmpty())
        return m_Fail(L"m_Tag2Buffer-DataIsEmpty");

    // The header starts at the first "0": line breaks or blanks before it
    // are skipped. Without a "0" there is no header and so no data.
    const int headerStart = source.Find(L'0');
    if (headerStart < 0)
        return m_Fail(L"m_Tag2Buffer-DataIsEmpty2");
    const CString header = source.Mid(static_cast<size_t>(headerStart), kHeaderLength);
    CString data = source.Mid(static_cast<size_t>(headerStart) + kHeaderLength);
    // Read from a whole document, the data ends where its element does.
    const int markup = data.Find(L'<');
    if (markup >= 0)
        data = data.Left(markup);
    if (data.IsEmpty())
        return m_Fail(L"m_Tag2Buffer-DataIsEmpty2");

    const std::string dataBytes = Text::m_ToUtf8(data);
    CBase64 codec;
    if (!codec.Decode(dataBytes.data(), dataBytes.size()))
        return m_Fail(L"m_Tag2Buffer-DataIsNotBase64");
    const unsigned char* decoded = codec.GetData();
    const size_t decodedLength = static_cast<size_t>(codec.m_nDataLength);
    // Padding alone, or too few characters for a byte, decodes to nothing.
    if (decodedLength == 0)
        return m_Fail(L"m_Tag2Buffer-DecodedDataIsEmpty");

    if (header == kRawHeader) {
        m_Buffer.assign(decoded, decoded + decodedLength);
        return m_Buffer.size();
    }

    // The expected length: the header's leading decimal digits.
    uint64_t expected = 0;
    for (size_t i = 0; i < header.length() && header[i] >= L'0' && header[i] <= L'9'; ++i)
        expected = expected * 10 + static_cast<uint64_t>(header[i] - L'0');
    const uint64_t possible = static_cast<uint64_t>(decodedLength) * kMaxInflateRatio + kInflateSlack;
    m_Buffer.assign(static_cast<size_t>(std::min(expected, possible)), 0);

    uLongf produced = static_cast<uLongf>(m_Buffer.size());
    if (uncompress(m_Buffer.data(), &produced, decoded, static_cast<uLong>(decodedLength)) != Z_OK) {
        m_Buffer.clear();
        return m_Fail(L"m_Tag2Buffer-nUncompressResultIs0");
    }
    m_Buffer.resize(produced);
    if (produced == 0)
        return m_Fail(L"m_Tag2Buffer-lngDestLenIs0");
    return m_Buffer.size();
}

bool CXmlDocument::m_Tag2File(CXMemFile& file, const CString& name)
{
    const size_t count = m_Tag2Buffer(name);
    if (count == 0 || count > UINT_MAX)
        return false;
    file.m_SetContents(m_Buffer.data(), static_cast<unsigned int>(count));
    return true;
}
