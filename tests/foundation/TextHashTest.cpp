/*
 * Checks the text fingerprint, the login hash and the tag reader against fixed values. The
 * fingerprint is compared with sums worked by hand and with a loop kept in 64 bits. The login
 * tests go from the padded digits to the number range and then to the joined eight-digit hash,
 * whose exact value other programs depend on. The tests share no state and can run in any order.
 */
#include "foundation/Text.h"
#include "foundation/TextHash.h"

#include <gtest/gtest.h>

#include <cwctype>

TEST(TextHashFingerprint, MultipliesBy33AndWraps)
{
    EXPECT_EQ(Text::m_Hash(CString()), 0u);
    EXPECT_EQ(Text::m_Hash(CString(L"a")), 97u);
    // 97 * 33 + 98 = 3299: the hash so far is multiplied before the next character is added.
    EXPECT_EQ(Text::m_Hash(CString(L"ab")), 3299u);
    // This needs a wchar_t that holds the whole code point; as two 16-bit units it would hash to
    // another value.
    EXPECT_EQ(Text::m_Hash(CString(L"\U0010FFFF")), 0x10FFFFu);

    // Reference computed in 64 bits and reduced at every step.
    CString longText(2000, L'z');
    uint64_t h = 0;
    for (size_t i = 0; i < longText.size(); ++i)
        h = (h * 33 + L'z') % 0x100000000ull;
    EXPECT_EQ(Text::m_Hash(longText), static_cast<uint32_t>(h));
}

TEST(TextHashLogin, DigitsArePaddedToFour)
{
    EXPECT_EQ(LoginHashDigits(7), CString(L"0007"));
    EXPECT_EQ(LoginHashDigits(1234), CString(L"1234"));
}

TEST(TextHashLogin, NumberStaysInRange)
{
    const int empty = LoginHashNumber(CString());
    EXPECT_GE(empty, 1000);
    EXPECT_LE(empty, 9999);
    for (const wchar_t* text : { L"a", L"user@example.com/secret", L"\u00e9\u00e8/\U0001F600", L"0000000000" }) {
        const int n = LoginHashNumber(CString(text));
        EXPECT_GE(n, 1000) << text;
        EXPECT_LE(n, 9999) << text;
    }
}

TEST(TextHashLogin, EightDigitsWithSwappedHalves)
{
    const CString ab = LoginHash(CString(L"user@example.com"), CString(L"secret"));
    const CString ba = LoginHash(CString(L"secret"), CString(L"user@example.com"));
    // The later slices and stoi calls assume eight characters, so a wrong length ends the test
    // here.
    ASSERT_EQ(ab.GetLength(), 8);
    for (wchar_t c : ab.imp)
        EXPECT_TRUE(std::iswdigit(c));
    // Swapping the arguments swaps the halves, here 2248 and 5143.
    EXPECT_EQ(ab.Left(4), ba.Right(4));
    EXPECT_EQ(ab.Right(4), ba.Left(4));
    EXPECT_GE(std::stoi(ab.Left(4).imp), 1000);
    EXPECT_GE(std::stoi(ab.Right(4).imp), 1000);
    // Pinned: the web application produces and compares the same value.
    EXPECT_EQ(ab, CString(L"22485143"));
    EXPECT_EQ(LoginHashNumber(CString()), 4271);
    EXPECT_NE(ab, LoginHash(CString(L"user@example.com"), CString(L"secreT")));
}

TEST(TextHashTagValue, TextBetweenTheFirstTagPair)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* value;
    } cases[] = {
        { L"<a><id>12</id><id>13</id></a>", L"12" },
        { L"<id></id>", L"" },
        { L"<id>12", L"" },
        { L"12</id><id>", L"" },
        { L"</id><id>7</id>", L"7" },
        { L"", L"" },
    };
    // A closing tag ahead of the opening one is passed over, while an unclosed tag gives an empty
    // value.
    for (const Case& c : cases)
        EXPECT_EQ(Text::m_GetTagValue(CString(c.text), CString(L"id")), c.value) << c.text;
}
