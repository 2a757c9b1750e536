/*
 * Pins the bytes CArchive stores, how it reads them back and how it fails on damaged input. The
 * archive's second argument picks the direction, 0 to store and 1 to load. An archive starts at
 * the beginning of its stream, so a test can fill a memory file and open a loading archive on it
 * without seeking. The helpers pass one string through a fresh memory file, and comparing raw
 * bytes separately from round trips catches a format change that reader and writer share.
 */
#include "foundation/Archive.h"

#include "foundation/CString.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ios>
#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Rewinds first because storing leaves the position at the end, and leaves it at the end again
// after reading. An empty file skips the read and gives an empty vector.
Bytes contents(CXMemFile& mem)
{
    Bytes out(static_cast<size_t>(mem.m_GetLength()));
    mem.m_SeekToBegin();
    if (!out.empty())
        mem.m_Read(out.data(), static_cast<unsigned int>(out.size()));
    return out;
}

// Leaves the position after the written bytes, so a reader has to rewind, as CArchive does when it
// is built.
void load(CXMemFile& mem, const Bytes& bytes)
{
    mem.m_Write(bytes.data(), static_cast<unsigned int>(bytes.size()));
}

// The bytes are collected while the archive is still alive, so this relies on each store reaching
// the stream at once.
Bytes stored(const CString& s)
{
    CXMemFile mem;
    CArchive ar(&mem, 0);
    ar << s;
    return contents(mem);
}

// The destination starts as before, which lets a caller show that old text is replaced.
CString readBack(const Bytes& bytes, const CString& before = CString())
{
    CXMemFile mem;
    load(mem, bytes);
    CArchive ar(&mem, 1);
    CString s = before;
    ar >> s;
    return s;
}

// A stream that hands out what it has without raising on a short read.
class ShortReadFile : public CXFile {
public:
    explicit ShortReadFile(Bytes bytes)
        : m_bytes(std::move(bytes))
    {
    }
    void m_SeekToBegin() override { m_pos = 0; }
    unsigned int m_Read(void* buffer, unsigned int count) override
    {
        // Clamped to the bytes left, so a read past the end returns a smaller count, down to 0,
        // and never throws.
        const size_t n = std::min<size_t>(count, m_bytes.size() - m_pos);
        std::memcpy(buffer, m_bytes.data() + m_pos, n);
        m_pos += n;
        return static_cast<unsigned int>(n);
    }

private:
    Bytes m_bytes;
    size_t m_pos = 0;
};

} // namespace

TEST(ArchivePrimitives, StoredBytesAreLittleEndian)
{
    CXMemFile mem;
    CArchive ar(&mem, 0);
    ar << true;
    ar << -1;
    ar << 1.0;
    ar << static_cast<unsigned char>(0x7F) << 0x01020304u;
    // A bool takes four bytes, like an int. The double 1.0 has the bit pattern 0x3FF0000000000000,
    // so its low zero bytes come first and F0 3F last.
    EXPECT_EQ(contents(mem), (Bytes{0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x7F,
                                    0x04, 0x03, 0x02, 0x01}));
}

TEST(ArchivePrimitives, ValuesReadBackInOrder)
{
    CXMemFile mem;
    {
        CArchive ar(&mem, 0);
        ar << static_cast<unsigned char>(200) << -123456 << 4000000000u << -2.5;
        ar << false;
        ar << CString(L"end");
    }
    CArchive ar(&mem, 1);
    unsigned char b = 0;
    // A stored bool is read back through an int, and flag starts at 7 so that the 0 must come from
    // the stream.
    int i = 0, flag = 7;
    unsigned int u = 0;
    double d = 0;
    CString s;
    ar >> b >> i >> u >> d >> flag >> s;
    EXPECT_EQ(b, 200);
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(d, -2.5);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s, L"end");
}

TEST(ArchivePrimitives, ArchiveStartsAtTheBeginningOfItsStream)
{
    CXMemFile mem;
    load(mem, {5, 0, 0, 0});
    unsigned char skip;
    // Moves the stream to offset 1. Without a rewind by the archive only three bytes would be
    // left, too few for the int.
    mem.m_Read(&skip, 1);
    CArchive ar(&mem, 1);
    int n = 0;
    ar >> n;
    EXPECT_EQ(n, 5);
}

TEST(ArchivePrimitives, ReadPastEndRaisesTheStreamFailure)
{
    CXMemFile mem;
    load(mem, {1, 2});
    CArchive ar(&mem, 1);
    int n = 0;
    EXPECT_THROW(ar >> n, std::ios_base::failure);
}

TEST(ArchiveStringLength, PrefixesAndReadBack)
{
    struct Case {
        uint32_t length;
        Bytes prefix; // after the wide marker
    };
    // The length widens in steps: one byte up to 254, then 0xFF and 16 bits, then 0xFFFF and 32
    // bits, then 0xFFFFFFFF and 64 bits. 65534 is 0xFFFE, and in the 16-bit form it would give FF
    // FE FF, the same bytes as the wide marker, so it moves on to 32 bits. 70000 is 0x00011170,
    // stored as 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
        {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        for (bool wide : {true, false}) {
            CXMemFile mem;
            {
                CArchive ar(&mem, 0);
                ar.WriteStringLength(c.length, wide);
            }
            Bytes expected = wide ? Bytes{0xFF, 0xFE, 0xFF} : Bytes{};
            expected.insert(expected.end(), c.prefix.begin(), c.prefix.end());
            EXPECT_EQ(contents(mem), expected);

            CArchive ar(&mem, 1);
            int size = 0;
            EXPECT_EQ(ar.ReadStringLength(size), c.length);
            // The size is the bytes per stored unit: 2 after the wide marker, 1 without it.
            EXPECT_EQ(size, wide ? 2 : 1);
        }
    }
}

TEST(ArchiveStringLength, WideMarkerIsRecognisedOnce)
{
    CXMemFile mem;
    // The first three bytes are the marker. The same three again are then a plain length: 0xFF
    // announces 16 bits, and FE FF is 0xFFFE, or 65534.
    load(mem, {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF});
    CArchive ar(&mem, 1);
    int size = 0;
    EXPECT_EQ(ar.ReadStringLength(size), 65534u);
    EXPECT_EQ(size, 2);
}

TEST(ArchiveString, StoredForms)
{
    struct Case {
        const wchar_t* text;
        Bytes bytes;
    };
    // Strings are stored with the wide marker even when plain ASCII would fit in bytes. For
    // U+1F600, subtracting 0x10000 leaves 0xF600, which splits into D83D and DE00, stored as 3D D8
    // 00 DE.
    const Case cases[] = {
        {L"", {0xFF, 0xFE, 0xFF, 0x00}},
        {L"abc", {0xFF, 0xFE, 0xFF, 0x03, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00}},
        {L"\u00E9", {0xFF, 0xFE, 0xFF, 0x01, 0xE9, 0x00}},
        {L"\u20AC", {0xFF, 0xFE, 0xFF, 0x01, 0xAC, 0x20}},
        // Above U+FFFF: a surrogate pair, and the prefix counts both units.
        {L"\U0001F600", {0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(stored(CString(c.text)), c.bytes);
    }
}

TEST(ArchiveString, RoundTripsEveryCharacter)
{
    const wchar_t* texts[] = {
        L"Caf\u00E9 \u00A35", L"\u20AC", L"\U0001F600", L"x\U00010000y\U0010FFFFz", L"\u0141\u00FF\u0100", L"plain ASCII",
    };
    for (const wchar_t* t : texts) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(t)));
        EXPECT_EQ(readBack(stored(CString(t))), CString(t));
    }
    // Long enough to need the 32-bit length form.
    const CString longText(70000, L'\u00E9');
    EXPECT_EQ(readBack(stored(longText)), longText);
}

TEST(ArchiveString, CharactersUtf16CannotCarryAreStoredAsReplacement)
{
    CString bad;
    // A lone surrogate and a value above U+10FFFF have no UTF-16 form, and each becomes one
    // U+FFFD. The second value needs a wchar_t wider than 16 bits.
    bad += static_cast<wchar_t>(0xD800);
    bad += static_cast<wchar_t>(0x110000);
    EXPECT_EQ(readBack(stored(bad)), L"\uFFFD\uFFFD");
}

TEST(ArchiveString, ReadForms)
{
    struct Case {
        const char* name;
        Bytes bytes;
        const wchar_t* text;
    };
    // Without the marker the count is in bytes and the text is UTF-8; with it the count is in
    // UTF-16 units. Unpaired surrogates read as U+FFFD, and text ends at the first zero unit
    // whatever the count says. In the lone surrogate case the escape takes four digits, so the A
    // after it is a separate letter.
    const Case cases[] = {
        {"narrow ASCII", {0x03, 0x61, 0x62, 0x63}, L"abc"},
        {"narrow UTF-8", {0x02, 0xC3, 0xA9}, L"\u00E9"},
        {"old low-byte units read as Latin-1", {0xFF, 0xFE, 0xFF, 0x03, 0x43, 0x00, 0xE9, 0x00, 0xA3, 0x00},
         L"C\u00E9\u00A3"},
        {"lone surrogate", {0xFF, 0xFE, 0xFF, 0x02, 0x00, 0xDC, 0x41, 0x00}, L"\uFFFDA"},
        {"high surrogate at the end", {0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x3D, 0xD8}, L"A\uFFFD"},
        {"cut at zero", {0xFF, 0xFE, 0xFF, 0x03, 0x61, 0x00, 0x00, 0x00, 0x62, 0x00}, L"a"},
        {"narrow cut at zero", {0x03, 0x61, 0x00, 0x62}, L"a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readBack(c.bytes, CString(L"old")), c.text);
    }
}

TEST(ArchiveString, EmptyStoredStringClearsTheDestination)
{
    EXPECT_EQ(readBack({0xFF, 0xFE, 0xFF, 0x00}, CString(L"x")), L"");
    EXPECT_EQ(readBack({0x00}, CString(L"x")), L"");
}

TEST(ArchiveString, StringsFollowOneAnother)
{
    CXMemFile mem;
    {
        CArchive ar(&mem, 0);
        ar << CString(L"one") << CString(L"") << CString(L"\u20AC3");
        ar << 9;
    }
    CArchive ar(&mem, 1);
    CString a, b(L"keep?"), c;
    int n = 0;
    // The final int reads as 9 only if each string consumed exactly its own bytes, the empty one
    // included.
    ar >> a >> b >> c >> n;
    EXPECT_EQ(a, L"one");
    EXPECT_EQ(b, L"");
    EXPECT_EQ(c, L"\u20AC3");
    EXPECT_EQ(n, 9);
}

TEST(ArchiveString, DamagedStringsFailAndKeepTheDestination)
{
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The text must be complete before the destination is assigned, since each failure has to
    // leave "old" in place. In the second case 0xFF calls for two more bytes and only one is
    // there.
    const Case cases[] = {
        {"ends inside the characters", {0xFF, 0xFE, 0xFF, 0x03, 0x61, 0x00, 0x62}},
        {"ends inside the prefix", {0xFF, 0xFE}},
        // A length of about four thousand million must fail, not allocate it.
        {"huge wide length", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 0x61, 0x00}},
        {"huge narrow length", {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 0x61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CXMemFile mem;
        load(mem, c.bytes);
        CArchive ar(&mem, 1);
        CString s(L"old");
        EXPECT_THROW(ar >> s, std::ios_base::failure);
        EXPECT_EQ(s, L"old");
    }
}

TEST(ArchiveString, ShortCountWithoutStreamFailureRaisesArchiveEOF)
{
    // The prefix promises three units, six bytes, but two remain. This stream only returns a short
    // count, so the archive has to compare counts itself and raise its own exception.
    ShortReadFile file({0xFF, 0xFE, 0xFF, 0x03, 0x61, 0x00});
    CArchive ar(&file, 1);
    CString s(L"old");
    try {
        ar >> s;
        FAIL() << "no exception";
    } catch (const exceptionArchiveEOF& e) {
        EXPECT_STREQ(e.what(), "EOF");
    }
    EXPECT_EQ(s, L"old");
}

TEST(ArchiveString, InvalidUtf8InNarrowFormRaisesAndKeepsTheDestination)
{
    CXMemFile mem;
    // 0xC3 opens a two-byte UTF-8 sequence, and 0x28 is not a valid second byte.
    load(mem, {0x02, 0xC3, 0x28});
    CArchive ar(&mem, 1);
    CString s(L"old");
    EXPECT_THROW(ar >> s, std::range_error);
    EXPECT_EQ(s, L"old");
}

TEST(ArchiveMisc, BytesAvailableAndRawRead)
{
    // With no stream at all, the available count is 0.
    CArchive none(nullptr, 1);
    EXPECT_EQ(none.GetBytesAvailable(), 0);

    CXMemFile mem;
    // The length is passed explicitly because the data holds zero bytes. The first four are the
    // int 3, which then serves as the size of the raw read of "xyz".
    mem.m_SetContents("\x03\x00\x00\x00xyz", 7);
    CArchive ar(&mem, 1);
    EXPECT_EQ(ar.GetBytesAvailable(), 7);
    unsigned int size = 0;
    ar >> size;
    char buf[3];
    EXPECT_EQ(ar.Read(buf, size), 3u);
    EXPECT_EQ(std::string(buf, 3), "xyz");
    EXPECT_EQ(ar.GetBytesAvailable(), 0);
}

TEST(ArchiveMisc, ExceptionTexts)
{
    EXPECT_STREQ(exceptionArchiveEOF().what(), "EOF");
    EXPECT_STREQ(exceptionWChar().what(), "Trying to read WCHAR string");
}
