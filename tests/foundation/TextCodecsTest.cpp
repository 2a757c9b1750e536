// Text colours, HTML entities, postcodes, dates and UTF-8.

#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for CString values.
static void PrintTo(const CString& s, std::ostream* os)
{
    *os << testing::PrintToString(s.imp);
}

#include <stdexcept>
#include <string>

namespace {

// Runs f and returns the message of the std::range_error it throws, so one comparison checks both
// that the error occurs and how it reads. Any other exception type passes through and fails the
// test.
std::string rangeErrorText(auto&& f)
{
    try {
        f();
    } catch (const std::range_error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

// ---- UTF-8 ----

TEST(TextCodecsUtf8, EncodesTwoByteCharacters)
{
    // The three overloads must agree. U+00E9 is 00011 101001 in bits, which the two-byte form
    // turns into C3 A9.
    EXPECT_EQ(Text::m_ToUtf8(std::wstring(L"\u00e9\u00a3")), std::string("\xC3\xA9\xC2\xA3"));
    EXPECT_EQ(Text::m_ToUtf8(CString(L"\u00e9\u00a3")), std::string("\xC3\xA9\xC2\xA3"));
    EXPECT_EQ(Text::m_ToUtf8(L"\u00e9\u00a3"), std::string("\xC3\xA9\xC2\xA3"));
}

TEST(TextCodecsUtf8, EncodesAllLengths)
{
    // The values sit on the edges between encoded lengths: 0x7FF is the last with two bytes, 0x800
    // the first with three, 0x10000 the first with four and 0x10FFFF the last valid one. The upper
    // two need a wchar_t wider than 16 bits.
    std::wstring w;
    w += L'A';
    w += wchar_t(0x7FF);
    w += wchar_t(0x800);
    w += wchar_t(0xFFFF);
    w += wchar_t(0x10000);
    w += wchar_t(0x10FFFF);
    EXPECT_EQ(Text::m_ToUtf8(w), std::string("A\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"));
    EXPECT_EQ(Text::m_FromUtf8(Text::m_ToUtf8(w)).imp, w);
}

TEST(TextCodecsUtf8, EmptyTexts)
{
    EXPECT_EQ(Text::m_ToUtf8(CString()), "");
    EXPECT_EQ(Text::m_ToUtf8(std::wstring()), "");
    EXPECT_EQ(Text::m_FromUtf8(std::string()), CString());
    EXPECT_EQ(Text::m_FromUtf8(""), CString());
}

TEST(TextCodecsUtf8, CStringOverloadStopsAtFirstZero)
{
    std::wstring w(L"ab");
    w += L'\0';
    w += L"cd";
    EXPECT_EQ(Text::m_ToUtf8(CString(w)), "ab");
    // The expected text is given its length of 5 because a string built from the literal alone
    // would end at "ab".
    EXPECT_EQ(Text::m_ToUtf8(w), std::string("ab\0cd", 5));
}

TEST(TextCodecsUtf8, ByteStringOverloadKeepsZeroBytes)
{
    const std::string bytes("a\0b", 3);
    std::wstring expected(L"a");
    expected += L'\0';
    expected += L'b';
    EXPECT_EQ(Text::m_FromUtf8(bytes).imp, expected);
    // c_str() passes a bare pointer without a length, so decoding ends at the zero byte.
    EXPECT_EQ(Text::m_FromUtf8(bytes.c_str()), CString(L"a"));
}

TEST(TextCodecsUtf8, NoByteOrderMarkHandling)
{
    std::wstring expected;
    expected += wchar_t(0xFEFF);
    expected += L'x';
    // The mark is decoded as an ordinary character and encoded again, so a caller that does not
    // want it has to strip it.
    EXPECT_EQ(Text::m_FromUtf8("\xEF\xBB\xBFx").imp, expected);
    EXPECT_EQ(Text::m_ToUtf8(expected), "\xEF\xBB\xBFx");
}

TEST(TextCodecsUtf8, EncodeErrors)
{
    // The inputs are one past the last code point, both ends of the surrogate range and a value
    // with all bits set.
    const std::string msg = "wstring_convert: to_bytes error";
    EXPECT_EQ(rangeErrorText([] { Text::m_ToUtf8(std::wstring(1, wchar_t(0x110000))); }), msg);
    EXPECT_EQ(rangeErrorText([] { Text::m_ToUtf8(std::wstring(1, wchar_t(0xD800))); }), msg);
    EXPECT_EQ(rangeErrorText([] { Text::m_ToUtf8(CString(std::wstring(1, wchar_t(0xDFFF)))); }), msg);
    EXPECT_EQ(rangeErrorText([] { Text::m_ToUtf8(std::wstring(1, wchar_t(-1))); }), msg);
}

TEST(TextCodecsUtf8, DecodeErrors)
{
    const std::string msg = "wstring_convert: from_bytes error";
    // The three overlong rows that end in AF all carry the bits of U+002F, a character with a
    // one-byte form, so merely joining the bits would let them through. Likewise F4 90 80 80 would
    // join to 0x110000.
    for (const char* bad : {
             "\xC3\x28",         // bad continuation (Part example)
             "\x80",             // stray continuation
             "\xC0\xAF",         // overlong 2-byte
             "\xC1\xBF",         // overlong 2-byte
             "\xE0\x80\xAF",     // overlong 3-byte
             "\xED\xA0\x80",     // surrogate
             "\xF0\x80\x80\xAF", // overlong 4-byte
             "\xF4\x90\x80\x80", // above U+10FFFF
             "\xF5\x80\x80\x80", // invalid lead
             "\xFF",             // invalid lead
             "a\xC3",            // truncated
             "\xE2\x82",         // truncated
             "\xF0\x9F\x98",     // truncated
         }) {
        EXPECT_EQ(rangeErrorText([&] { Text::m_FromUtf8(std::string(bad)); }), msg) << bad;
    }
}

TEST(TextCodecsUtf8, DecodesMixedText)
{
    // Sequences of one, three and four bytes become one wide character each.
    std::wstring expected(L"x");
    expected += wchar_t(0x20AC);
    expected += wchar_t(0x1F600);
    EXPECT_EQ(Text::m_FromUtf8("x\xE2\x82\xAC\xF0\x9F\x98\x80").imp, expected);
}

// ---- colours ----

TEST(TextCodecsColour, String2Colour)
{
    // Six digits get the alpha FF; eight digits bring their own, which comes first.
    EXPECT_EQ(Text::m_String2Colour(CString(L"#102030")), 0xFF102030u);
    EXPECT_EQ(Text::m_String2Colour(CString(L"#80102030")), 0x80102030u);
    // After a "#", five digits or none give opaque red instead of 0.
    EXPECT_EQ(Text::m_String2Colour(CString(L"#12345")), 0xFFFF0000u);
    EXPECT_EQ(Text::m_String2Colour(CString(L"#")), 0xFFFF0000u);
    // Names carry no alpha, so White is 00FFFFFF. An unknown name gives 0 just as Black does, and
    // the result cannot tell the two apart.
    EXPECT_EQ(Text::m_String2Colour(CString(L"Black")), 0u);
    EXPECT_EQ(Text::m_String2Colour(CString(L"White")), 0x00FFFFFFu);
    EXPECT_EQ(Text::m_String2Colour(CString(L"red")), 0u);
    EXPECT_EQ(Text::m_String2Colour(CString(L"")), 0u);
    // Each g counts as F, so ggg000 reads as FFF000.
    EXPECT_EQ(Text::m_String2Colour(CString(L"#ggg000")), 0xFFFFF000u);
    EXPECT_EQ(Text::m_String2Colour(CString(L"#aBcDeF")), 0xFFABCDEFu);
    EXPECT_EQ(Text::m_String2Colour(std::wstring(L"#80102030")), 0x80102030u);
    EXPECT_EQ(Text::m_String2Colour(L"White"), 0x00FFFFFFu);
}

TEST(TextCodecsColour, String2RGB)
{
    // Red goes into the lowest byte, the reverse of String2Colour: FF, 80, 00 becomes 0x0080FF.
    EXPECT_EQ(Text::m_String2RGB(CString(L"FF8000")), 0x0080FFu);
    EXPECT_EQ(Text::m_String2RGB(CString(L"ff8000")), 0x0080FFu);
    EXPECT_EQ(Text::m_String2RGB(CString(L"White")), 0xFFFFFFu);
    // The "#" form is not understood here and gives 0, the same value as Black.
    EXPECT_EQ(Text::m_String2RGB(CString(L"#FF8000")), 0u);
    EXPECT_EQ(Text::m_String2RGB(CString(L"Black")), 0u);
    EXPECT_EQ(Text::m_String2RGB(std::wstring(L"123456")), 0x563412u);
    EXPECT_EQ(Text::m_String2RGB(std::wstring(L"nonsense")), 0u);
    EXPECT_EQ(Text::m_String2RGB(L"ff8000"), 0x0080FFu);
}

TEST(TextCodecsColour, ColourTexts)
{
    EXPECT_EQ(Text::m_RGB2String(0x0080FF), CString(L"ff8000"));
    EXPECT_EQ(Text::m_RGB2String(0), CString(L"000000"));
    EXPECT_EQ(Text::m_String2RGB(Text::m_RGB2String(0x123456)), 0x123456u);
    // The alpha stays in front while the three colour bytes are turned round. String2Colour does
    // not turn them back: it would read these digits after a "#" as 0x80FF8000.
    EXPECT_EQ(Text::m_ARGB2String(0x800080FF), CString(L"80ff8000"));
    EXPECT_EQ(Text::m_ARGB2String(0x00000000), CString(L"00000000"));
    EXPECT_EQ(Text::m_Int2HexString(255), CString(L"0xff"));
    EXPECT_EQ(Text::m_Int2HexString(0), CString(L"0x0"));
    // A negative number is written as its 32 bits, and small ones get no leading zeros.
    EXPECT_EQ(Text::m_Int2HexString(-1), CString(L"0xffffffff"));
}

// ---- HTML entities ----

TEST(TextCodecsEntities, ConvertHtmlEntities)
{
    // An ampersand that already begins "&amp;" is not escaped a second time.
    EXPECT_EQ(Text::m_ConvertHtmlEntities(CString(L"A & B &amp; C"), false), CString(L"A &amp; B &amp; C"));
    EXPECT_EQ(Text::m_ConvertHtmlEntities(CString(L"\u00bd"), false), CString(L"&amp;#189;"));
    EXPECT_EQ(Text::m_ConvertHtmlEntities(CString(L"\u00bc\u00be\u00a3"), false),
              CString(L"&amp;#188;&amp;#190;&amp;#163;"));
    // The flag decides whether < and > are escaped; a bare ampersand is escaped with either value,
    // and quotes stay as they are.
    EXPECT_EQ(Text::m_ConvertHtmlEntities(CString(L"a<b"), true), CString(L"a&lt;b"));
    EXPECT_EQ(Text::m_ConvertHtmlEntities(CString(L"a<b>"), false), CString(L"a<b>"));
    EXPECT_EQ(Text::m_ConvertHtmlEntities(CString(L"x/amp;y"), false), CString(L"x&amp;y"));
    EXPECT_EQ(Text::m_ConvertHtmlEntities(CString(L"\"q\" 'a'"), true), CString(L"\"q\" 'a'"));
    EXPECT_EQ(Text::m_ConvertHtmlEntities(std::wstring(L"<&>"), true), L"&lt;&amp;&gt;");
}

// ---- postcodes ----

TEST(TextCodecsPostcode, Pattern)
{
    // Letters become A and digits 9, inner spaces and hyphens stay, and outer white space goes.
    // Other characters are dropped, so "a.b_1" gives AA9.
    EXPECT_EQ(Text::m_PostcodePattern(CString(L" SW1A 1AA ")), CString(L"AA9A 9AA"));
    EXPECT_EQ(Text::m_PostcodePattern(CString(L"12345-6789")), CString(L"99999-9999"));
    EXPECT_EQ(Text::m_PostcodePattern(CString(L"a.b_1")), CString(L"AA9"));
    // A letter outside ASCII is dropped and not counted as a letter.
    EXPECT_EQ(Text::m_PostcodePattern(CString(L"\u00e91")), CString(L"9"));
    EXPECT_EQ(Text::m_PostcodePattern(std::wstring(L"\tK1A 0B1\n")), L"A9A 9A9");
}

TEST(TextCodecsPostcode, NormaliseGB)
{
    // A missing space is inserted before the last three characters, SW1A1AA becoming SW1A 1AA, and
    // letter case is kept. The position is counted in the pattern: "M.11AE" has the pattern A99AA
    // and gets its space at index 2, which in the text lies just after the dot.
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"SW1A1AA")), CString(L"SW1A 1AA"));
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"sw1a1aa")), CString(L"sw1a 1aa"));
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"EC12 3AB")), CString(L"EC12 3AB"));
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"EC123AB")), CString(L"EC12 3AB"));
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"W1A0AX")), CString(L"W1A 0AX"));
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"B338TH")), CString(L"B33 8TH"));
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"CR26XH")), CString(L"CR2 6XH"));
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"M11AE")), CString(L"M1 1AE"));
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"  M1 1AE  ")), CString(L"M1 1AE"));
    // Five digits fit no GB form, so the text comes back unchanged.
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"12345")), CString(L"12345"));
    // Dropped characters shift the insertion position.
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"M.11AE")), CString(L"M. 11AE"));
}

TEST(TextCodecsPostcode, ValidGB)
{
    const CString gb(L"GB");
    for (const wchar_t* p : {L"SW1A 1AA", L"sw1a1aa", L"M1 1AE", L"B33 8TH", L"CR2 6XH", L"DN55 1PT", L" W1A 0AX "})
        EXPECT_TRUE(Text::m_IsValidPostcode(CString(p), gb)) << p;
    // A missing space is forgiven, but a hyphen, a doubled space or a first half on its own is
    // not.
    for (const wchar_t* p : {L"SW1A-1AA", L"12345", L"", L"SW1A  1AA", L"M1"})
        EXPECT_FALSE(Text::m_IsValidPostcode(CString(p), gb)) << p;
}

TEST(TextCodecsPostcode, ValidOtherCountries)
{
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"12345"), L"US"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"12345-6789"), L"US"));
    EXPECT_FALSE(Text::m_IsValidPostcode(CString(L"1234"), L"US"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"K1A 0B1"), L"CA"));
    // Unlike GB, a Canadian code needs its space to be typed.
    EXPECT_FALSE(Text::m_IsValidPostcode(CString(L"K1A0B1"), L"CA"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"2000"), L"AU"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"NT 0800"), L"AU"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"SA 5000"), L"AU"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"NSW 2000"), L"AU"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"TAS 7000"), L"AU"));
    // The state prefix must be in capitals, as the accepted "NSW 2000" above shows.
    EXPECT_FALSE(Text::m_IsValidPostcode(CString(L"nsw 2000"), L"AU"));
    EXPECT_FALSE(Text::m_IsValidPostcode(CString(L"WA 6000"), L"AU"));
    EXPECT_FALSE(Text::m_IsValidPostcode(CString(L"A, 6000"), L"AU"));
    EXPECT_FALSE(Text::m_IsValidPostcode(CString(L""), L"AU"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"6011"), L"NZ"));
    EXPECT_FALSE(Text::m_IsValidPostcode(CString(L"601"), L"NZ"));
    EXPECT_FALSE(Text::m_IsValidPostcode(CString(L""), L"NZ"));
}

TEST(TextCodecsPostcode, UnknownCountryAcceptsAnything)
{
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"75001"), L"FR"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L""), L"FR"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"anything"), L""));
    // Country codes are compared exactly, so "gb" and "GBR" count as unknown and let any text
    // through.
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"bad"), L"gb"));
    EXPECT_TRUE(Text::m_IsValidPostcode(CString(L"bad"), L"GBR"));
    EXPECT_TRUE(Text::m_IsValidPostcode(std::wstring(L"xyz"), std::wstring(L"DE")));
}

TEST(TextCodecsPostcode, WideOverloadTrimsAllWhiteSpace)
{
    // The wide overload strips tabs and line breaks before it checks, so the missing space is
    // inserted at the right place.
    EXPECT_TRUE(Text::m_IsValidPostcode(std::wstring(L"\tSW1A1AA\r\n"), std::wstring(L"GB")));
    EXPECT_TRUE(Text::m_IsValidPostcode(std::wstring(L"\tM11AE"), std::wstring(L"GB")));
    // The CString overload keeps the tab, which shifts the inserted space.
    EXPECT_EQ(Text::m_NormaliseGBPostcode(CString(L"\tM11AE")), CString(L"\tM 11AE"));
    // With the tab kept, the text becomes "\tM 11AE", which is no GB form, although the wide
    // overload accepts the same input above.
    EXPECT_FALSE(Text::m_IsValidPostcode(CString(L"\tM11AE"), L"GB"));
    EXPECT_TRUE(Text::m_IsValidPostcode(std::wstring(L"\n12345\t"), std::wstring(L"US")));
}

// ---- dates and times ----

namespace {

// Builds the time in the machine's own zone, so that text formatted in local time is the same
// wherever the tests run. tm counts years from 1900 and months from 0: December 2026 is stored as
// 126 and 11.
std::time_t localTime(int y, int mo, int d, int h, int mi, int s)
{
    std::tm t {};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    // -1 makes mktime work out whether daylight saving applies; the 0 left by the initialiser
    // would claim that it does not.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

} // namespace

TEST(TextCodecsTime, TimeStampAndFormats)
{
    // Minute 5 and second 9 have one digit, so the expected 05:09 also checks the zero padding.
    const std::time_t t = localTime(2026, 12, 13, 14, 5, 9);
    EXPECT_EQ(Text::m_TimeStamp(t), CString(L"20261213 14:05:09"));
    EXPECT_EQ(Text::m_FormatTime(t, L"%Y%m%d%H%M%S"), CString(L"20261213140509"));
    EXPECT_EQ(Text::m_FormatTime(t, CString(L"%Y%m%d")), CString(L"20261213"));
    EXPECT_EQ(Text::m_FormatTime(t, std::wstring(L"backup-%Y%m%d.zorxml")), L"backup-20261213.zorxml");
}

TEST(TextCodecsTime, NowHasTimeStampShape)
{
    const CString now = Text::m_Now();
    // Eight date digits, a space and eight characters of time make 17. This is an assertion
    // because the indexes below rely on it.
    ASSERT_EQ(now.GetLength(), 17);
    EXPECT_EQ(now[8], L' ');
    EXPECT_EQ(now[11], L':');
    EXPECT_EQ(now[14], L':');
    // Holds for the years 2000 to 2099.
    EXPECT_TRUE(Text::m_StartsWith(now, L"20"));
}
