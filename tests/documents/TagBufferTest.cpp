#include "documents/XmlDocument.h"
#include "foundation/Base64.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Plan-like bytes: repeated records with a counter, so they compress but
// not to nothing.
Bytes recordBytes(size_t count)
{
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>((i % 37 == 0) ? (i / 37) & 0xFF : "room wall door"[i % 14]);
    return bytes;
}

CString tagOf(const Bytes& bytes, bool bCompress)
{
    return CXmlDocument::m_Buffer2Tag(bytes.data(), bytes.size(), bCompress);
}

CString inElement(const CString& tag)
{
    return L"<main>x</main>\r\n<zorfile>" + tag + L"</zorfile>\r\n<source>app</source>\r\n";
}

std::string narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

} // namespace

TEST(TagBuffer, RoundTripsCompressedAndRaw)
{
    for (size_t count : { size_t(1), size_t(1234), size_t(200000) }) {
        const Bytes bytes = recordBytes(count);
        for (bool bCompress : { true, false }) {
            const CString tag = tagOf(bytes, bCompress);
            char length[16];
            std::snprintf(length, sizeof length, "%08zu", count);
            EXPECT_EQ(narrow(tag.LeftChars(8)), bCompress ? length : "09999999");
            // A zlib stream, marked as written at the default level: 78 9C.
            if (bCompress) {
                CBase64 codec;
                ASSERT_TRUE(codec.Decode(narrow(tag.Mid(8, 4)).c_str(), 4));
                ASSERT_EQ(codec.m_nDataLength, 3u);
                EXPECT_EQ(codec.GetData()[0], 0x78);
                EXPECT_EQ(codec.GetData()[1], 0x9C);
            }
            EXPECT_EQ(tag.Find(L'\n'), -1);

            CXmlDocument doc(inElement(tag));
            ASSERT_EQ(doc.m_Tag2Buffer(L"zorfile"), count) << narrow(doc.m_GetError());
            EXPECT_EQ(doc.m_GetBuffer(), bytes);
            EXPECT_EQ(doc.m_GetError(), L"");
        }
    }
    // Compression pays on plan-like bytes.
    const Bytes big = recordBytes(200000);
    EXPECT_LT(tagOf(big, true).length(), tagOf(big, false).length() / 4);
}

TEST(TagBuffer, CompressedBytesAreZlibsCompressAtTheDefaultLevel)
{
    // The streams zlib's compress writes at its default level, worked out
    // from the format: header 78 9C; one final block with fixed codes (bits
    // 1, 01) or, for no input, the final empty block 03 00; the Adler-32 of
    // the input, big-endian (1 for no input; 0x00620062 for "a"; for ten
    // "a", a = 1 + 970 = 0x03CB and b = 10 + 97 * 55 = 0x14E1). Ten "a" are
    // one literal and a match of nine at distance one.
    struct Case {
        std::string input;
        const wchar_t* tag;
    } cases[] = {
        // 78 9C 03 00 00 00 00 01
        { "", L"00000000eJwDAAAAAAE=" },
        // 78 9C 4B 04 00 00 62 00 62
        { "a", L"00000001eJxLBAAAYgBi" },
        // 78 9C 4B 4C 84 01 00 14 E1 03 CB
        { "aaaaaaaaaa", L"00000010eJxLTIQBABThA8s=" },
    };
    for (const Case& c : cases) {
        const Bytes bytes(c.input.begin(), c.input.end());
        EXPECT_EQ(tagOf(bytes, true), c.tag) << c.input;
    }
}

TEST(TagBuffer, FailureWords)
{
    const CString zeroCompressed = tagOf({}, true);
    EXPECT_EQ(narrow(zeroCompressed.LeftChars(8)), "00000000");
    EXPECT_EQ(tagOf({}, false), L"09999999");
    // A header smaller than the real length, and data that is no zlib stream.
    const CString tooShort = L"00000010" + tagOf(recordBytes(1234), true).Mid(8);

    struct Case {
        CString text;
        const wchar_t* name;
        const wchar_t* error;
    } cases[] = {
        { L"", L"zorfile", L"m_Tag2Buffer-XmlIsEmpty" },
        { L"<main>x</main>", L"zorfile", L"m_Tag2Buffer-DataIsEmpty" },
        { inElement(L""), L"zorfile", L"m_Tag2Buffer-DataIsEmpty" },
        { inElement(L"09999999"), L"zorfile", L"m_Tag2Buffer-DataIsEmpty2" },
        { inElement(L"\r\n0000"), L"zorfile", L"m_Tag2Buffer-DataIsEmpty2" },
        { inElement(L"no digit zero here"), L"zorfile", L"m_Tag2Buffer-DataIsEmpty2" },
        { inElement(zeroCompressed), L"zorfile", L"m_Tag2Buffer-lngDestLenIs0" },
        { inElement(tooShort), L"zorfile", L"m_Tag2Buffer-nUncompressResultIs0" },
        { inElement(L"00000100AAAAAAAA"), L"zorfile", L"m_Tag2Buffer-nUncompressResultIs0" },
        // Raw data of padding alone, and data outside the base64 alphabet.
        { inElement(L"09999999===="), L"zorfile", L"m_Tag2Buffer-DecodedDataIsEmpty" },
        { L"09999999====", L"", L"m_Tag2Buffer-DecodedDataIsEmpty" },
        { inElement(L"09999999QUJD#"), L"zorfile", L"m_Tag2Buffer-DataIsNotBase64" },
        { inElement(L"00000100eJ*LAQ"), L"zorfile", L"m_Tag2Buffer-DataIsNotBase64" },
        { inElement(tagOf(recordBytes(1234), true).LeftChars(40)), L"zorfile", L"m_Tag2Buffer-nUncompressResultIs0" },
    };
    for (const Case& c : cases) {
        CXmlDocument doc(c.text);
        EXPECT_EQ(doc.m_Tag2Buffer(c.name), 0u) << narrow(c.text);
        EXPECT_EQ(doc.m_GetError(), c.error) << narrow(c.text);
        EXPECT_TRUE(doc.m_GetBuffer().empty()) << narrow(c.text);
    }
}

TEST(TagBuffer, HeaderIsFoundAtTheFirstZero)
{
    const Bytes bytes = recordBytes(500);
    const CString tag = tagOf(bytes, true);
    // A line break before the buffer, as container texts are written.
    CXmlDocument doc(L"<zorfile>\r\n" + tag + L"\r\n</zorfile>");
    EXPECT_EQ(doc.m_Tag2Buffer(L"zorfile"), bytes.size());
    // An empty name takes the whole text, as the image packs are read.
    CXmlDocument whole(tag);
    EXPECT_EQ(whole.m_Tag2Buffer(L""), bytes.size());
    EXPECT_EQ(whole.m_GetBuffer(), bytes);
}

TEST(TagBuffer, LengthLimitOfTheHeader)
{
    // 9,999,998 bytes still fit the header; one more byte would read as the
    // raw marker, so longer buffers are written raw.
    for (size_t count : { size_t(9999998), size_t(9999999) }) {
        const Bytes zeros(count, 0);
        const CString tag = tagOf(zeros, true);
        EXPECT_EQ(narrow(tag.LeftChars(8)), count == 9999998 ? "09999998" : "09999999");
        CXmlDocument doc(tag);
        ASSERT_EQ(doc.m_Tag2Buffer(L""), count) << narrow(doc.m_GetError());
        EXPECT_EQ(doc.m_GetBuffer(), zeros);
    }
}

TEST(TagBuffer, HeaderLargerThanTheDataStillDecodes)
{
    // The header only bounds the output; the buffer is sized by what the
    // data can give, so a false large header allocates nothing big.
    const Bytes bytes = recordBytes(100);
    const CString tag = L"09999998" + tagOf(bytes, true).Mid(8);
    CXmlDocument doc(tag);
    EXPECT_EQ(doc.m_Tag2Buffer(L""), bytes.size());
    EXPECT_EQ(doc.m_GetBuffer(), bytes);
}

TEST(TagBuffer, DecodesIntoAMemoryFile)
{
    const Bytes bytes = recordBytes(3000);
    CXmlDocument doc(inElement(tagOf(bytes, true)));
    CXMemFile file;
    file.m_Write("old", 3);
    ASSERT_TRUE(doc.m_Tag2File(file, L"zorfile"));
    ASSERT_EQ(file.m_GetLength(), static_cast<int64_t>(bytes.size()));
    Bytes read(bytes.size());
    file.m_SeekToBegin();
    file.m_Read(read.data(), static_cast<unsigned int>(read.size()));
    EXPECT_EQ(read, bytes);

    // A failed decode leaves the file as it was.
    CXmlDocument damaged(inElement(L"00000100AAAAAAAA"));
    EXPECT_FALSE(damaged.m_Tag2File(file, L"zorfile"));
    EXPECT_EQ(file.m_GetLength(), static_cast<int64_t>(bytes.size()));
}

TEST(TagBuffer, EncodesFilesAndMemoryFiles)
{
    const Bytes bytes = recordBytes(4000);
    CXMemFile mem;
    mem.m_SetContents(bytes.data(), static_cast<unsigned int>(bytes.size()));
    EXPECT_EQ(CXmlDocument::m_File2Tag(mem), tagOf(bytes, true));

    const std::filesystem::path path = std::filesystem::temp_directory_path() / "tagbuffer-test.bin";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const CString pathText(path.wstring());
    EXPECT_EQ(CXmlDocument::m_Path2Tag(pathText, false), tagOf(bytes, false));
    EXPECT_EQ(CXmlDocument::m_Path2Tag(pathText, true), tagOf(bytes, true));
    std::filesystem::remove(path);
    // A file that cannot be opened gives an empty text, which decodes as no data.
    const CString missing = CXmlDocument::m_Path2Tag(pathText, true);
    EXPECT_EQ(missing, L"");
    CXmlDocument doc(inElement(missing));
    EXPECT_EQ(doc.m_Tag2Buffer(L"zorfile"), 0u);
    EXPECT_EQ(doc.m_GetError(), L"m_Tag2Buffer-DataIsEmpty");
}
