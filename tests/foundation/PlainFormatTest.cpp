/*
 * Pins a formatter that handles a small set of printf directives and declines the rest. TryFormat
 * either appends the text and returns true, or returns false with the output untouched, so a
 * caller can turn to a fuller formatter with the same buffer. One table lists formats it must
 * take, a second those it must refuse, and the last test goes through the Text functions, which
 * serve both sorts.
 */
#include "foundation/PlainFormat.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// The values as the formats take them: the type decides.
PlainFormat::Value Int(int n)
{
    return PlainFormat::Value(n);
}

PlainFormat::Value Double(double d)
{
    return PlainFormat::Value(d);
}

// The rows for refused formats leave expected null, and their loop does not read it.
struct FormatCase {
    const wchar_t* format;
    std::vector<PlainFormat::Value> values;
    const wchar_t* expected;
};

} // namespace

TEST(PlainFormat, WritesThePlainDirectivesAsPrintfDoes)
{
    // The smallest int is written as a difference because 2147483648 does not fit an int before
    // the minus applies. Width is a minimum, so %2i leaves 123 whole, and zero padding counts the
    // sign: -7 in %04d is -007.
    const FormatCase cases[] = {
        {L"%d", {Int(-7)}, L"-7"},
        {L"%d", {Int(-2147483647 - 1)}, L"-2147483648"},
        {L"%4d", {Int(7)}, L"   7"},
        {L"%2i", {Int(123)}, L"123"},
        {L"%08d", {Int(1234)}, L"00001234"},
        {L"%04d", {Int(-7)}, L"-007"},
        {L"%08x%08x", {Int(255), Int(-1)}, L"000000ffffffffff"},
        {L"Stairwell:[%d,%d,%d]", {Int(1), Int(0), Int(-2)}, L"Stairwell:[1,0,-2]"},
        {L"%.2f", {Double(1.5)}, L"1.50"},
        // 2.675 is stored as 2.67499999...; 0.25 and 2.5 are exact halves,
        // which go to the even digit.
        {L"%.2f", {Double(2.675)}, L"2.67"},
        {L"%2.1f", {Double(0.25)}, L"0.2"},
        {L"%.0f", {Double(2.5)}, L"2"},
        {L"%.0f", {Double(3.5)}, L"4"},
        {L"%.2f", {Double(-0.001)}, L"-0.00"},
        {L"%5.1f", {Double(3.14159)}, L"  3.1"},
        {L"%2.2f", {Double(1234.5)}, L"1234.50"},
        {L"%2.1fm\u00B2", {Double(12.25)}, L"12.2m\u00B2"},
        {L"100%% of %d", {Int(3)}, L"100% of 3"},
        {L"no directive", {}, L"no directive"},
    };
    for (const FormatCase& c : cases) {
        // The ">" shows that the result is appended to what the string already holds.
        std::wstring out = L">";
        EXPECT_TRUE(PlainFormat::TryFormat(c.format, c.values, out)) << c.format;
        EXPECT_EQ(out, std::wstring(L">") + c.expected) << c.format;
    }
}

TEST(PlainFormat, LeavesEveryOtherFormatToTheFullFormatter)
{
    const FormatCase cases[] = {
        {L"%g", {Double(1.0)}, nullptr},
        {L"%X", {Int(255)}, nullptr},
        {L"%+d", {Int(1)}, nullptr},
        {L"%-4d", {Int(1)}, nullptr},
        {L"%1%", {Int(1)}, nullptr},
        {L"%d", {Double(1.0)}, nullptr},
        {L"%.2f", {Int(1)}, nullptr},
        {L"%f", {Double(1.0)}, nullptr},
        {L"%05.1f", {Double(1.0)}, nullptr},
        {L"%.1d", {Int(1)}, nullptr},
        {L"%d %d", {Int(1)}, nullptr},
        {L"%d", {Int(1), Int(2)}, nullptr},
        {L"%d %", {Int(1)}, nullptr},
        {L"%100d", {Int(1)}, nullptr},
        {L"%.41f", {Double(1.0)}, nullptr},
        {L"%.2f", {Double(std::numeric_limits<double>::quiet_NaN())}, nullptr},
        {L"%.2f", {Double(-std::numeric_limits<double>::infinity())}, nullptr},
    };
    for (const FormatCase& c : cases) {
        std::wstring out = L"kept";
        EXPECT_FALSE(PlainFormat::TryFormat(c.format, c.values, out)) << c.format;
        // "%d %" goes wrong only after a valid %d, so a half-written result must not remain
        // either.
        EXPECT_EQ(out, L"kept") << c.format;
    }
    std::wstring out;
    EXPECT_FALSE(PlainFormat::AppendFixed(out, 1.0, -1));
    EXPECT_TRUE(out.empty());
}

TEST(PlainFormat, TextFormatsGiveTheSameFiguresEitherWay)
{
    // The plain road and the full one meet in the text operations.
    EXPECT_EQ(Text::m_Int2String(-42), L"-42");
    EXPECT_EQ(Text::m_Double2String(2, 0.125), L"0.12");
    // The plain formatter refuses both NaN and a negative precision; here the first still yields a
    // text, while the second ends in an exception.
    EXPECT_EQ(Text::m_Double2String(2, std::nan("")), L"nan");
    EXPECT_THROW(Text::m_Double2String(-1, 1.0), std::exception);
    // 1.005 is stored slightly below its written value, so it rounds to 1.00 and not 1.01.
    EXPECT_EQ(Text::m_Format(L"%2.2f", -1.005), L"-1.00");
    EXPECT_EQ(Text::m_Format(L"%+d", 5), L"+5");
    EXPECT_EQ(Text::m_Format(L"%X", 255), L"FF");
    EXPECT_EQ(Text::m_Format(L"%08x%08x", 16, 4096), L"0000001000001000");
}
