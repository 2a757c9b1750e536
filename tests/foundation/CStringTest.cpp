/*
 * Pins down the edge rules of CString: how substring calls treat counts and positions out of
 * range, the backward search of Replace, and which characters trimming and upper-casing leave
 * alone. The trimming and case calls return the resulting text, so a test compares that return
 * value directly.
 */
#include "foundation/CString.h"

#include <gtest/gtest.h>

TEST(CString, SubstringsClamp)
{
    CString abc(L"abc");
    EXPECT_EQ(abc.Mid(3, 5), L"");
    EXPECT_EQ(abc.Mid(4, 1), L"");
    EXPECT_EQ(abc.Mid(1, static_cast<size_t>(-1)), L"bc");
    EXPECT_EQ(abc.LeftChars(5), L"abc");
    // A negative count means the whole text, unlike 0, which gives none of it.
    EXPECT_EQ(abc.LeftChars(-1), L"abc");
    EXPECT_EQ(abc.LeftChars(0), L"");
    EXPECT_EQ(abc.MidOrAll(-2, 1), L"abc");
    EXPECT_EQ(abc.MidOrAll(1, 1), L"b");
    EXPECT_EQ(abc.MidOrAll(1, -1), L"bc");
}

TEST(CString, ReplaceSearchesBackwardsAndCounts)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* from;
        const wchar_t* to;
        const wchar_t* result;
        int count;
    };
    // In "aaa" the last "aa" starts at 1 and gives "ab"; nothing before it matches, so the count
    // is 1. In "...." the matches start at 2, 1 and 0.
    const Case cases[] = {
        {L"aaa", L"aa", L"b", L"ab", 1},
        {L"abab", L"ab", L"x", L"xx", 2},
        {L"ab", L"ab", L"ab", L"ab", 1},
        {L"abc", L"z", L"y", L"abc", 0},
        // Each next match is looked for before the one just replaced, over
        // the text as it now is.
        {L"....", L"..", L".", L".", 3},
        {L"aab", L"ab", L"a", L"aa", 1},
        {L"abx", L"ab", L"", L"x", 1},
        {L"a", L"abc", L"x", L"a", 0},
    };
    for (const auto& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
        EXPECT_EQ(s, c.result) << c.text;
    }

    CString spaces(L"x      y");
    // A replacement shortens the text, so the loop ends once no double space is left.
    while (spaces.Replace(L"  ", L" ") != 0) { }
    EXPECT_EQ(spaces, L"x y");
}

TEST(CString, CompareNoCaseChecksLengthFirst)
{
    EXPECT_EQ(CString(L"ABC").CompareNoCase(L"abc"), 0);
    EXPECT_EQ(CString(L"ABC").CompareNoCase(L"abd"), -1);
    EXPECT_EQ(CString(L"abd").CompareNoCase(L"ABC"), 1);
    // Unequal lengths give -1 whichever side is longer, so the sign orders only texts of equal
    // length.
    EXPECT_EQ(CString(L"abc").CompareNoCase(L"ab"), -1);
    EXPECT_EQ(CString(L"ab").CompareNoCase(L"abc"), -1);
    EXPECT_EQ(CString().CompareNoCase(CString()), 0);
}

TEST(CString, TrimsOnlySpacesAndCasesOnlyAscii)
{
    CString tab(L"\t a");
    // The tab comes first and is not a space, so the space behind it stays too.
    EXPECT_EQ(tab.TrimLeftSpaces(), L"\t a");
    CString trailing(L"a  ");
    EXPECT_EQ(trailing.TrimRight(), L"a");
    CString crlf(L"a\r\n");
    EXPECT_EQ(crlf.TrimRight(), L"a\r\n");
    CString blank(L"   ");
    EXPECT_EQ(blank.TrimLeftSpaces(), L"");
    CString strasse(L"straße é");
    EXPECT_EQ(strasse.MakeUpper(), L"STRAßE é");
}

TEST(CString, FindFirstOf)
{
    CString s(L"a,b");
    EXPECT_EQ(s.FindFirstOf(L" ,;", 0), 1);
    EXPECT_EQ(s.FindFirstOf(L" ,;", 2), -1);
    EXPECT_EQ(s.FindFirstOf(L" ,;", 3), -1);
    EXPECT_EQ(s.FindFirstOf(L"", 0), -1);
}
