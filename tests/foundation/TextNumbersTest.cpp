// Number, length and area texts of Text.

#include "foundation/Text.h"
#include "foundation/Area.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <locale>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Turns a wide text into UTF-8 so that it can be streamed into a failure message, which is built
// from narrow characters.
std::string narrow(const CString& text)
{
    return Text::m_ToUtf8(text);
}

} // namespace

// ---- conversions from text ----

TEST(TextNumbersConversion, String2IntNeedsTheWholeText)
{
    // A leading blank, a trailing letter and a value one above INT_MAX all give 0. The result
    // alone therefore does not tell a failed conversion from the text "0".
    const struct {
        const wchar_t* text;
        int expected;
    } cases[] = {
        {L"12", 12}, {L"-7", -7}, {L" 12", 0}, {L"12a", 0}, {L"", 0}, {L"2147483647", INT_MAX}, {L"2147483648", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::m_String2Int(c.text), c.expected) << narrow(c.text);
    // The same operation serves CString and std::wstring.
    EXPECT_EQ(Text::m_String2Int(CString(L"34")), 34);
    EXPECT_EQ(Text::m_String2Int(std::wstring(L"34")), 34);
}

TEST(TextNumbersConversion, String2Double)
{
    EXPECT_EQ(Text::m_String2Double(L"1.5"), 1.5);
    EXPECT_EQ(Text::m_String2Double(L"x"), 0.0);
    EXPECT_EQ(Text::m_String2Double(L""), 0.0);
    // Trailing characters reject the whole text; the leading 1.5 is not kept.
    EXPECT_EQ(Text::m_String2Double(L"1.5x"), 0.0);
}

TEST(TextNumbersConversion, HexTexts)
{
    EXPECT_EQ(Text::m_HexString2Int(L"0x1F"), 31);
    // A character that is no hex digit counts as 15, so "Z" reads like "F".
    EXPECT_EQ(Text::m_HexString2Int(L"0xZ"), 15);
    // The prefix is recognised with a small x; with a capital X the text yields 0.
    EXPECT_EQ(Text::m_HexString2Int(L"0X1F"), 0);
    EXPECT_EQ(Text::m_HexString2Int(L"0x"), 0);
    // Without the prefix the text is read as decimal, so this is 255 and not 0x255, which would be
    // 597.
    EXPECT_EQ(Text::m_HexString2Int(L"255"), 255);
    EXPECT_EQ(Text::m_HexString2Int(L""), 0);
    // All 32 bits are set, which becomes -1 in the signed result.
    EXPECT_EQ(Text::m_HexString2Int(L"0xffffffff"), -1);

    EXPECT_EQ(Text::m_HexDigitValue(L'7'), 7);
    EXPECT_EQ(Text::m_HexDigitValue(L'a'), 10);
    EXPECT_EQ(Text::m_HexDigitValue(L'F'), 15);
    EXPECT_EQ(Text::m_HexDigitValue(L'g'), 15);

    // The first two characters count and the rest is ignored: 1 * 16 + 15 = 31.
    EXPECT_EQ(Text::m_HexByte(L"1fZZ"), 31);
    EXPECT_EQ(Text::m_HexByte(L"A0"), 160);
    // Missing characters count as non-digits instead of reading past the end.
    EXPECT_EQ(Text::m_HexByte(L"1"), 31);
    // Both missing digits count as 15: 15 * 16 + 15 = 255.
    EXPECT_EQ(Text::m_HexByte(L""), 255);

    EXPECT_EQ(Text::m_HexValue(L""), 0u);
    EXPECT_EQ(Text::m_HexValue(L"DeadBeef"), 0xDEADBEEFu);
    EXPECT_EQ(Text::m_HexValue(L"100000001"), 1u); // wraps at 32 bits
}

TEST(TextNumbersConversion, String2AngleSnapsToEighthTurns)
{
    // The text differs from pi / 2 by about 0.000004 and is replaced by the exact constant, which
    // is why an exact comparison of doubles holds here. 1.6 is about 0.03 away and stays as
    // written.
    EXPECT_EQ(Text::m_String2Angle(L"1.5708"), std::numbers::pi / 2);
    EXPECT_EQ(Text::m_String2Angle(L"-3.14159"), -std::numbers::pi);
    EXPECT_EQ(Text::m_String2Angle(L"0.00005"), 0.0);
    EXPECT_EQ(Text::m_String2Angle(L"1.6"), 1.6);
    // k runs from -16 to 15 only: a full turn is not snapped.
    EXPECT_EQ(Text::m_String2Angle(L"6.2832"), 6.2832);
}

TEST(TextNumbersConversion, TakeLeadingNumbers)
{
    // Everything before the number is dropped together with it, and so are the comma and blank
    // behind it. The argument is changed in place and holds what is left to read.
    CString text(L"Flat 12, Main Road");
    EXPECT_EQ(Text::m_TakeInt(text), 12);
    EXPECT_EQ(text, L"Main Road");

    std::wstring wide(L"-5 m");
    EXPECT_EQ(Text::m_TakeInt(wide), -5);
    EXPECT_EQ(wide, L"m");

    CString decimal(L"1.5 x");
    EXPECT_EQ(Text::m_TakeDouble(decimal), 1.5);
    EXPECT_EQ(decimal, L"x");

    // The value is above INT_MAX, so it shows that the unsigned variant does not go through a
    // signed int.
    std::wstring unsignedText(L"4000000000/rest");
    EXPECT_EQ(Text::m_TakeUnsigned(unsignedText), 4000000000u);
    EXPECT_EQ(unsignedText, L"rest");

    CString empty;
    EXPECT_EQ(Text::m_TakeUnsigned(empty), 0u);
    // With no digit to find, the whole text is used up and the result is 0.
    CString letters(L"abc");
    EXPECT_EQ(Text::m_TakeInt(letters), 0);
    EXPECT_EQ(letters, L"");
    // The piece taken is "12x3", up to the blank. It fails as a number and gives 0, yet it is
    // still removed from the text.
    CString bad(L"12x3 rest");
    EXPECT_EQ(Text::m_TakeInt(bad), 0);
    EXPECT_EQ(bad, L"rest");
}

// ---- formatting ----

TEST(TextNumbersFormat, FillsDirectivesInOrder)
{
    EXPECT_EQ(Text::m_Int2String(-42), L"-42");
    // The first argument is the number of decimals, the second the value.
    EXPECT_EQ(Text::m_Double2String(3, 1.5), L"1.500");
    EXPECT_EQ(Text::m_Double2String(0, 7.25), L"7");
    EXPECT_EQ(Text::m_Format(L"%2.2f", 3.14159), L"3.14");
    // 12.25 is exact in binary and lies halfway between 12.2 and 12.3; the tie goes to the even
    // digit, hence 12.2.
    EXPECT_EQ(Text::m_Format(L"%2.2f|%2.1f", 0.5, 12.25), L"0.50|12.2");
    EXPECT_EQ(Text::m_Format(L"%g %g %g %g", 1.0, 2.0, 3.0, 4.5), L"1 2 3 4.5");
    EXPECT_EQ(Text::m_Format(L"%4d", 7), L"   7");
    EXPECT_EQ(Text::m_Format(L"%d,%d", 3, -4), L"3,-4");
    EXPECT_EQ(Text::m_Format(L"%d %d %d %d %d", 1, 2, 3, 4, 5), L"1 2 3 4 5");
    // The 8 is padded to "08", so three colour-like bytes keep a fixed width of six digits.
    EXPECT_EQ(Text::m_Format(L"%02x%02x%02x", 255, 8, 171), L"ff08ab");
    EXPECT_EQ(Text::m_Format(L"0x%x", 31), L"0x1f");
}

TEST(TextNumbersFormat, MismatchedFormatsRaiseToTheCaller)
{
    // Too few values, too many values and a lone percent sign at the end each throw, so a wrong
    // format does not pass as a half-filled text.
    EXPECT_THROW(Text::m_Format(L"%d %d", 1), std::exception);
    EXPECT_THROW(Text::m_Format(L"%d", 1, 2), std::exception);
    EXPECT_THROW(Text::m_Format(L"%d %", 1), std::exception);
}

namespace {

// Number punctuation with a decimal comma and a point between groups of three digits. Formatting
// that followed it would turn 1234.5 into "1.234,50". The "\3" is a character of value 3, the
// group size, not the digit 3.
struct CommaDecimals : std::numpunct<wchar_t> {
    wchar_t do_decimal_point() const override { return L','; }
    wchar_t do_thousands_sep() const override { return L'.'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(TextNumbersFormat, IgnoresTheGlobalLocale)
{
    // The locale takes ownership of the facet, so it is not deleted here. The call returns the
    // former global locale, which is kept for restoring.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const CString decimals = Text::m_Format(L"%2.2f", 1234.5);
    const CString integer = Text::m_Int2String(1234567);
    // The global locale belongs to the whole process; it is put back before the comparisons so
    // that later tests do not run with decimal commas.
    std::locale::global(previous);
    EXPECT_EQ(decimals, L"1234.50");
    EXPECT_EQ(integer, L"1234567");
}

// ---- lengths ----

TEST(TextNumbersLength, Length2String)
{
    // Feet texts start from whole inches: 3000 mm is 118.1 inches, rounded to 118, which is 9'10".
    // Zero inches are left out, but the feet are written even when they are 0. In metres, coarse
    // means one decimal in place of two.
    const struct {
        int mm;
        int metric;
        bool coarse;
        const wchar_t* expected;
    } cases[] = {
        {3200, 1, false, L"3.20m"},
        {3200, 1, true, L"3.2m"},
        {0, 1, false, L"0.00m"},
        {2000000, 1, false, L"2000.00m"},
        {0, 0, false, L"0'"},
        {1000, 0, false, L"3'3\""},
        {1000, 14, false, L"3'3\""}, // only 1 means metres
        {3048, 0, false, L"10'"},
        {3000, 0, false, L"9'10\""},
        {3000, 0, true, L"9'9\""},
        {2540, 0, false, L"8'4\""},
        {2540, 0, true, L"8'3\""},
        {25, 0, false, L"0'1\""},
        {25, 0, true, L"0'"},
        // Coarse inches go to the nearest multiple of 3: 1 -> 0, 2 -> 3,
        // 10 -> 9, 11 -> one more foot.
        {330, 0, true, L"1'"},
        {356, 0, true, L"1'3\""},
        {559, 0, true, L"1'9\""},
        {584, 0, false, L"1'11\""},
        {584, 0, true, L"2'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::m_Length2String(c.mm, c.metric, c.coarse), c.expected)
            << c.mm << " mm, metric " << c.metric << ", coarse " << c.coarse;
}

TEST(TextNumbersLength, Size2String)
{
    EXPECT_EQ(Text::m_Size2String(3000, 4000, 1, false, false), L"3.00m x 4.00m");
    // The last flag puts the larger side first; the next call shows that sides already in that
    // order stay put.
    EXPECT_EQ(Text::m_Size2String(3000, 4000, 1, false, true), L"4.00m x 3.00m");
    EXPECT_EQ(Text::m_Size2String(4000, 3000, 1, false, true), L"4.00m x 3.00m");
    EXPECT_EQ(Text::m_Size2String(3000, 3048, 0, false, false), L"9'10\" x 10'");
}

TEST(TextNumbersLength, SizeLinesPickTheUnits)
{
    using Lines = std::vector<CString>;
    // width 3000, height 4000: the height comes first.
    EXPECT_EQ(Text::m_SizeLines(3000, 4000, false, true, true, false, false, Quorin::Units::Metres),
              (Lines{L"4.00m x 3.00m", L"(13'1\" x 9'10\")"}));
    // The first flag limits the output to metres and overrides the request for feet in the third
    // one.
    EXPECT_EQ(Text::m_SizeLines(3000, 4000, true, true, true, false, false, Quorin::Units::Feet), (Lines{L"4.00m x 3.00m"}));
    // Feet are requested by the third flag alone, so the Metres unit at the end has no effect.
    EXPECT_EQ(Text::m_SizeLines(3000, 4000, false, false, true, false, false, Quorin::Units::Metres), (Lines{L"13'1\" x 9'10\""}));
    // With neither unit requested, the last argument decides; the next call does the same with
    // Metres and adds coarse rounding.
    EXPECT_EQ(Text::m_SizeLines(3000, 4000, false, false, false, false, false, Quorin::Units::Feet), (Lines{L"13'1\" x 9'10\""}));
    EXPECT_EQ(Text::m_SizeLines(3000, 4000, false, false, false, true, false, Quorin::Units::Metres), (Lines{L"4.0m x 3.0m"}));
    // Largest first brings the width of 5000 to the front, where the height would otherwise lead.
    // The metres flag again outweighs the unit argument.
    EXPECT_EQ(Text::m_SizeLines(5000, 3000, false, true, false, false, true, Quorin::Units::Feet), (Lines{L"5.00m x 3.00m"}));
}

TEST(TextNumbersLength, SizeLinesWithCaptions)
{
    using Lines = std::vector<CString>;
    // Empty captions leave no trailing blank, and the second line carries the "x".
    EXPECT_EQ(Text::m_SizeLinesWithCaptions(3000, 4000, L"", L"", true, false, false, false, false, Quorin::Units::Feet),
              (Lines{L"4.00m", L"x 3.00m"}));
    // Captions stay with their own measure: the height line comes first, so "long", the second
    // caption, appears before "wide".
    EXPECT_EQ(Text::m_SizeLinesWithCaptions(3000, 4000, L"wide", L"long", false, true, true, false, false, Quorin::Units::Feet),
              (Lines{L"4.00m (13'1\") long", L"x 3.00m (9'10\") wide"}));
    EXPECT_EQ(Text::m_SizeLinesWithCaptions(3000, 4000, L"", L"", false, false, false, false, false, Quorin::Units::Feet),
              (Lines{L"13'1\"", L"x 9'10\""}));
    // Largest first swaps the lines when the width is the larger.
    EXPECT_EQ(Text::m_SizeLinesWithCaptions(5000, 3000, L"W", L"H", true, false, false, false, true, Quorin::Units::Metres),
              (Lines{L"5.00m W", L"x 3.00m H"}));
}

TEST(TextNumbersLength, Metres2String)
{
    EXPECT_EQ(Text::m_Metres2String(2500), L"2.50");
    EXPECT_EQ(Text::m_Metres2String(0), L"0.00");
    // The first flag blanks a zero, unit included; the second appends the "m". With the first flag
    // off, zero is written out in full.
    EXPECT_EQ(Text::m_Metres2String(0, true, true), L"");
    EXPECT_EQ(Text::m_Metres2String(0, false, true), L"0.00m");
    EXPECT_EQ(Text::m_Metres2String(-1250, true, true), L"-1.25m");
    // The additional number is the count of decimals: 1.234 becomes 1.2.
    EXPECT_EQ(Text::m_Metres2String(1234, 1, false, true), L"1.2m");
    // A format of the caller's own can replace the decimals; the two flags behind it keep their
    // meaning.
    EXPECT_EQ(Text::m_Metres2String(1234, CString(L"%2.3f"), false, false), L"1.234");
    EXPECT_EQ(Text::m_Metres2String(0, CString(L"%2.3f"), true, false), L"");
}

TEST(TextNumbersLength, Metres2MMUsesTheDecimalDigits)
{
    // Digits past the millimetre are cut off toward zero, so 1.2345 gives 1234 and -1.0005 gives
    // -1000. Text without a number gives 0, whereas infinity, nan and values beyond the int range
    // give INT_MIN. An exponent counts when digits follow it: "2.5e1" is 25 m, but "1e" is just 1
    // m.
    const struct {
        const wchar_t* text;
        int expected;
    } cases[] = {
        {L"2.5", 2500},
        {L"1.2345", 1234},
        // A binary double product would truncate these to 2009 and 1004.
        {L"2.01", 2010},
        {L"1.005", 1005},
        {L"0.29", 290},
        {L"4.35", 4350},
        {L"-1.0005", -1000},
        {L"0.0009", 0},
        {L".5", 500},
        {L"5.", 5000},
        {L"+4", 4000},
        {L" \t3.2m", 3200},
        {L"1,5", 1000},
        {L"1.2.3", 1200},
        {L"2.5e1", 25000},
        {L"1e-3", 1},
        {L"1e", 1000},
        {L"0x1p1", 2000},
        {L"0x", 0},
        {L"", 0},
        {L"abc", 0},
        {L"-", 0},
        {L".", 0},
        {L"2147483.647", INT_MAX},
        {L"2147483.648", INT_MIN},
        {L"99999999", INT_MIN},
        {L"1e999999999999999", INT_MIN},
        {L"1e-999999999999999", 0},
        {L"inf", INT_MIN},
        {L"nan", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::m_Metres2MM(c.text), c.expected) << narrow(c.text);
}

TEST(TextNumbersLength, Metres2MMRoundTripsEveryMillimetre)
{
    wchar_t buffer[32];
    for (int mm = 0; mm < 20000; ++mm) {
        std::swprintf(buffer, 32, L"%d.%03d", mm / 1000, mm % 1000);
        // ASSERT stops at the first wrong value; EXPECT could report up to 20000 failures.
        ASSERT_EQ(Text::m_Metres2MM(buffer), mm) << mm;
    }
}

TEST(TextNumbersLength, FeetInches2MM)
{
    // Feet and inches are summed and the millimetres cut, not rounded: 5'6 is 66 inches, 1676.4
    // mm, stored as 1676. For 2'14 the cap gives 35 inches, exactly 889 mm.
    const struct {
        const wchar_t* text;
        int expected;
    } cases[] = {
        {L"10", 3048},
        {L"1", 304},
        {L"0'1", 25},
        {L"5'6", 1676},
        {L"2'14", 889},  // inches capped at 11
        {L"1'123", 584}, // only two inch characters are read
        {L"1'6.9", 457}, // reads "6." only
        {L"3'", 914},
        {L" 4' 2", 1270},
        {L"'", 0},
        {L"abc", 0},
        {L"", 0},
        {L"1e9", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::m_FeetInches2MM(c.text), c.expected) << narrow(c.text);
}

TEST(TextNumbersLength, RoundingHalvesAwayFromZero)
{
    // The halfway value moves away from zero on both sides, so a measure and its negative round to
    // mirrored results.
    EXPECT_EQ(Text::m_RoundMM100(1250), 1300);
    EXPECT_EQ(Text::m_RoundMM100(-1250), -1300);
    EXPECT_EQ(Text::m_RoundMM100(1249), 1200);
    EXPECT_EQ(Text::m_RoundMM1000(1500), 2000);
    EXPECT_EQ(Text::m_RoundMM1000(-499), 0);
    EXPECT_EQ(Text::m_RoundMM10(-5), -10);
    EXPECT_EQ(Text::m_RoundMM10(4), 0);
    // The nearest multiple of the extremes lies outside the int range.
    EXPECT_EQ(Text::m_RoundMM1000(INT_MAX), 2147483000);
    // The nearest thousand would be -2147484000, which an int cannot hold, so the result is the
    // next multiple toward zero.
    EXPECT_EQ(Text::m_RoundMM1000(INT_MIN), -2147483000);
}

// ---- areas ----

TEST(TextNumbersArea, Area2String)
{
    // The area is held in square millimetres: 12500000 / 1000000 = 12.50 square metres.
    EXPECT_EQ(Text::m_Area2String(CArea(12500000)), L"12.50");
    EXPECT_EQ(Text::m_Area2String(CArea(0)), L"0.00");
    // The flag blanks a zero area, as for lengths.
    EXPECT_EQ(Text::m_Area2String(CArea(0), true), L"");
    EXPECT_EQ(Text::m_Area2String(CArea(0), false), L"0.00");
    EXPECT_EQ(Text::m_Area2String(CArea(1234567), CString(L"%2.1f"), false), L"1.2");
    // Beyond the 32-bit range of square millimetres.
    EXPECT_EQ(Text::m_Area2String(CArea(12345678901234)), L"12345678.90");
    EXPECT_EQ(Text::m_Area2String(CArea(-2500000)), L"-2.50");
}

TEST(TextNumbersArea, AddSquareMetres)
{
    EXPECT_EQ(Text::m_SquaredSign(), L"\u00B2");
    EXPECT_EQ(Text::m_AddSquareMetres(L"12.50"), L"12.50m\u00B2");
    EXPECT_EQ(Text::m_AddSquareMetres(Text::m_Area2String(CArea(0), true)), L"");
}
