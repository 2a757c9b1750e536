// Text string operations, and the trace entry points.

#include "foundation/Text.h"
#include "foundation/TextTrace.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for CString values.
static void PrintTo(const CString& s, std::ostream* os)
{
    *os << testing::PrintToString(s.imp);
}

#include <stdexcept>

namespace {

using W = std::wstring;
using CSV = std::vector<CString>;
using WSV = std::vector<std::wstring>;

const CString CR_LF(L"\r\n");

} // namespace

// ---- splitting ----

TEST(TextStringsSplit, CutsAtEverySeparator)
{
    // Two separators in a row enclose an empty part, which is kept so that the positions of later
    // parts do not shift. The CString and std::wstring overloads must agree on this.
    EXPECT_EQ(Text::m_Split(CString(L"a,b,,c"), L","), (CSV {L"a", L"b", L"", L"c"}));
    EXPECT_EQ(Text::m_Split(W(L"a,b,,c"), W(L",")), (WSV {L"a", L"b", L"", L"c"}));
}

TEST(TextStringsSplit, MaximumPartCount)
{
    // The limit counts parts, not cuts: with 2 there is one cut, and the last part keeps the
    // remaining separators unsplit.
    EXPECT_EQ(Text::m_Split(CString(L"a,b,,c"), L",", 2), (CSV {L"a", L"b,,c"}));
    EXPECT_EQ(Text::m_Split(CString(L"a,b,,c"), L",", 1), (CSV {L"a,b,,c"}));
    EXPECT_EQ(Text::m_Split(CString(L"a,b,,c"), L",", 3), (CSV {L"a", L"b", L",c"}));
    // A limit above the number of parts does not pad the result.
    EXPECT_EQ(Text::m_Split(CString(L"a,b"), L",", 9), (CSV {L"a", L"b"}));
}

TEST(TextStringsSplit, NoSeparatorEmptyTextAndLongSeparator)
{
    EXPECT_EQ(Text::m_Split(CString(L"abc"), L","), (CSV {L"abc"}));
    // Empty text gives one empty part and not an empty list, so the first part can be read even
    // then.
    EXPECT_EQ(Text::m_Split(CString(L""), L","), (CSV {L""}));
    // A separator at the very end produces an empty last part.
    EXPECT_EQ(Text::m_Split(CString(L"a\r\nb\r\n"), CR_LF), (CSV {L"a", L"b", L""}));
    EXPECT_EQ(Text::m_Split(CString(L",a,"), L","), (CSV {L"", L"a", L""}));
}

TEST(TextStringsSplit, EmptySeparatorGivesWholeText)
{
    // An empty separator has no place to cut, so the text comes back as a single part.
    EXPECT_EQ(Text::m_Split(CString(L"abc"), L""), (CSV {L"abc"}));
}

TEST(TextStringsSplit, SplitAtFirst)
{
    // The cut is made at the first separator and later ones remain in the right-hand part.
    auto [l, r] = Text::m_SplitAtFirst(CString(L"k=v=w"), L"=");
    EXPECT_EQ(l, CString(L"k"));
    EXPECT_EQ(r, CString(L"v=w"));
    // Without a separator the whole text is the left part. A result with an empty right part
    // therefore fits both "k" and "k=".
    auto [l2, r2] = Text::m_SplitAtFirst(CString(L"k"), L"=");
    EXPECT_EQ(l2, CString(L"k"));
    EXPECT_EQ(r2, CString(L""));
    auto w = Text::m_SplitAtFirst(W(L"ab::cd::e"), W(L"::"));
    EXPECT_EQ(w.first, L"ab");
    EXPECT_EQ(w.second, L"cd::e");
}

TEST(TextStringsSplit, ParseQuery)
{
    // For a repeated key the first value stays: "a" keeps 1 and the later 3 is dropped.
    auto q = Text::m_ParseQuery(CString(L"a=1&b=2&a=3"));
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[CString(L"a")], CString(L"1"));
    EXPECT_EQ(q[CString(L"b")], CString(L"2"));

    auto x = Text::m_ParseQuery(CString(L"x"));
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x.begin()->first, CString(L"x"));
    EXPECT_EQ(x.begin()->second, CString(L""));

    // Empty text gives one entry with an empty key, matching the single empty part of a split. An
    // empty query thus does not give an empty map.
    auto e = Text::m_ParseQuery(CString(L""));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e.begin()->first, CString(L""));
    EXPECT_EQ(e.begin()->second, CString(L""));

    auto w = Text::m_ParseQuery(W(L"p=a%20b&q=x=y"));
    EXPECT_EQ(w[L"p"], L"a%20b"); // no percent-decoding
    // The pair is cut at its first equals sign, so the value may contain further ones.
    EXPECT_EQ(w[L"q"], L"x=y");
}

// ---- taking apart ----

TEST(TextStringsTake, TakeLine)
{
    // The line end is removed with the line, and the last line is returned even though no break
    // follows it.
    CString t(L"one\r\ntwo");
    EXPECT_EQ(Text::m_TakeLine(t), CString(L"one"));
    EXPECT_EQ(t, CString(L"two"));
    EXPECT_EQ(Text::m_TakeLine(t), CString(L"two"));
    EXPECT_EQ(t, CString(L""));

    // A line feed alone does not end a line; the whole text is taken as one line, with its line
    // feeds.
    CString lf(L"a\nb\n");
    EXPECT_EQ(Text::m_TakeLine(lf), CString(L"a\nb\n"));
    EXPECT_TRUE(lf.IsEmpty());

    // A carriage return alone does end a line, and a line feed directly behind it is removed too.
    W w(L"x\ry\r\n");
    EXPECT_EQ(Text::m_TakeLine(w), L"x");
    EXPECT_EQ(w, L"y\r\n");
    EXPECT_EQ(Text::m_TakeLine(w), L"y");
    EXPECT_EQ(w, L"");
}

TEST(TextStringsTake, TakeTokenWithSeparator)
{
    // With false the separator stays at the front of the remaining text; with true it is removed
    // as well.
    CString t(L"name=1 next=2");
    EXPECT_EQ(Text::m_TakeToken(t, L"=", false), CString(L"name"));
    EXPECT_EQ(t, CString(L"=1 next=2"));

    CString d(L"name=1 next=2");
    EXPECT_EQ(Text::m_TakeToken(d, L"=", true), CString(L"name"));
    EXPECT_EQ(d, CString(L"1 next=2"));
}

TEST(TextStringsTake, TakeTokenDefaultSeparators)
{
    // An empty separator argument selects the default set. The blank that ends the token is
    // dropped although the flag is false.
    CString t(L"1 next=2");
    EXPECT_EQ(Text::m_TakeToken(t, L"", false), CString(L"1"));
    EXPECT_EQ(t, CString(L"next=2"));

    CString c(L"a:b");
    EXPECT_EQ(Text::m_TakeToken(c, L"", false), CString(L"a"));
    EXPECT_EQ(c, CString(L"b")); // a leading ':' is always dropped

    // Unlike a blank or a colon, a comma remains at the front unless the flag asks for its
    // removal.
    CString s(L"a,b");
    EXPECT_EQ(Text::m_TakeToken(s, L"", false), CString(L"a"));
    EXPECT_EQ(s, CString(L",b"));
    CString s2(L"a,b");
    EXPECT_EQ(Text::m_TakeToken(s2, L"", true), CString(L"a"));
    EXPECT_EQ(s2, CString(L"b"));
}

TEST(TextStringsTake, TakeTokenQuoted)
{
    // Inside quotes a blank does not end the token. The quotes themselves and the blank after the
    // closing one are dropped.
    CString t(L"\"two words\" rest");
    EXPECT_EQ(Text::m_TakeToken(t, L"", false), CString(L"two words"));
    EXPECT_EQ(t, CString(L"rest"));

    // With no closing quote the content is returned but also stays in the text, which loses just
    // its opening quote.
    CString open(L"\"no close");
    EXPECT_EQ(Text::m_TakeToken(open, L"", false), CString(L"no close"));
    EXPECT_EQ(open, CString(L"no close"));
}

TEST(TextStringsTake, TakeTokenTabsEmptyAndNoSeparator)
{
    // Leading tabs and blanks are skipped, and a tab also ends a token.
    CString t(L"\t a\tb");
    EXPECT_EQ(Text::m_TakeToken(t, L"", false), CString(L"a"));
    EXPECT_EQ(t, CString(L"b"));

    CString e(L"");
    EXPECT_EQ(Text::m_TakeToken(e, L"", false), CString(L""));
    EXPECT_EQ(e, CString(L""));

    // If a given separator is missing, the text is left as it was. A caller looping until the text
    // is empty cannot count on it shrinking.
    CString n(L"abc");
    EXPECT_EQ(Text::m_TakeToken(n, L"=", false), CString(L"abc ")); // trailing space of the working copy
    EXPECT_EQ(n, CString(L"abc"));

    CString last(L"abc");
    EXPECT_EQ(Text::m_TakeToken(last, L"", false), CString(L"abc"));
    EXPECT_EQ(last, CString(L""));
}

TEST(TextStringsTake, TakeTokenTrimRuleDiffersByOverload)
{
    // The std::wstring overload trims line breaks at both ends, so "1" is left. The CString
    // overload below keeps the trailing "\r\n".
    W w(L"\n a=1\r\n");
    EXPECT_EQ(Text::m_TakeToken(w, W(L"="), true), L"a");
    EXPECT_EQ(w, L"1");

    CString c(L"a=1\r\n");
    EXPECT_EQ(Text::m_TakeToken(c, L"=", true), CString(L"a"));
    EXPECT_EQ(c, CString(L"1\r\n"));
}

TEST(TextStringsTake, TakeQuoted)
{
    // Everything up to the first quote is skipped, and after the closing quote the blanks and the
    // comma go too, which leaves the text ready for the next call.
    CString t(L"x=\"a b\" , y");
    EXPECT_EQ(Text::m_TakeQuoted(t), CString(L"a b"));
    EXPECT_EQ(t, CString(L"y"));

    // The kind of quote that opens the value must also close it; the other kind is ordinary
    // content.
    CString s(L"x='it \"is\"' next");
    EXPECT_EQ(Text::m_TakeQuoted(s), CString(L"it \"is\""));
    EXPECT_EQ(s, CString(L"next"));

    CString d(L"x=\"it's\" next");
    EXPECT_EQ(Text::m_TakeQuoted(d), CString(L"it's"));
    EXPECT_EQ(d, CString(L"next"));

    // Without any quote the result is empty and the text is kept. The next case shows that leading
    // blanks and line breaks are still trimmed from it.
    CString p(L"plain");
    EXPECT_EQ(Text::m_TakeQuoted(p), CString(L""));
    EXPECT_EQ(p, CString(L"plain"));

    CString lead(L" \r\n plain");
    EXPECT_EQ(Text::m_TakeQuoted(lead), CString(L""));
    EXPECT_EQ(lead, CString(L"plain"));
}

TEST(TextStringsTake, TakeQuotedTrimsContentAndLineBreakSpaces)
{
    // The content is trimmed at both ends, and the indentation after its line break is removed
    // while the break itself stays. Behind the closing quote the semicolon, line break and blank
    // are dropped.
    CString t(L"\"  one\r\n   two  \";\r\n next");
    EXPECT_EQ(Text::m_TakeQuoted(t), CString(L"one\r\ntwo"));
    EXPECT_EQ(t, CString(L"next"));

    CString end(L"\"a\"");
    EXPECT_EQ(Text::m_TakeQuoted(end), CString(L"a"));
    EXPECT_EQ(end, CString(L""));
}

TEST(TextStringsTake, TakeQuotedWithoutClosingQuote)
{
    // An unclosed value runs to the end of the text. The text then loses just its leading comma
    // and blank, so the quoted part can still be read from it.
    CString t(L", x=\"abc");
    EXPECT_EQ(Text::m_TakeQuoted(t), CString(L"abc"));
    EXPECT_EQ(t, CString(L"x=\"abc"));
}

TEST(TextStringsTake, TakeNumberText)
{
    CString a(L"Flat 3, Main Road");
    EXPECT_EQ(Text::m_TakeNumberText(a), CString(L"3"));
    EXPECT_EQ(a, CString(L"Main Road"));

    // After a digit the hyphen is a separator and is dropped, so a range yields its first number.
    // At the start of a number, as in the next case, it is the sign.
    CString b(L"12-14 High St");
    EXPECT_EQ(Text::m_TakeNumberText(b), CString(L"12"));
    EXPECT_EQ(b, CString(L"14 High St"));

    CString c(L"-5 m");
    EXPECT_EQ(Text::m_TakeNumberText(c), CString(L"-5"));
    EXPECT_EQ(c, CString(L"m"));

    // A text with no number is used up completely, so what stood in it is lost to the caller.
    CString d(L"no number");
    EXPECT_EQ(Text::m_TakeNumberText(d), CString(L""));
    EXPECT_EQ(d, CString(L""));

    // Letters directly after the digits belong to the piece; the slash ends it. The result is
    // therefore text and need not convert to an int.
    CString e(L"12a/3 x");
    EXPECT_EQ(Text::m_TakeNumberText(e), CString(L"12a"));
    EXPECT_EQ(e, CString(L"3 x"));

    W w(L"7\tRoad\n");
    EXPECT_EQ(Text::m_TakeNumberText(w), L"7\tRoad\n"); // a tab is not a separator here
    EXPECT_EQ(w, L"");
}

TEST(TextStringsTake, LineBefore)
{
    const CString t(L"first\r\nsecond line\r\nthird");
    // Index 10 lies inside "second line", which occupies 7 to 17. With -1 the whole line is
    // returned, including the characters behind the index.
    EXPECT_EQ(Text::m_LineBefore(t, 10, -1), CString(L"second line"));
    EXPECT_EQ(Text::m_LineBefore(t, 0, -1), CString(L"first"));
    // Index 22 is in the last line, which has no break after it.
    EXPECT_EQ(Text::m_LineBefore(t, 22, -1), CString(L"third"));
    // A count keeps that many characters back from the end of the line, not from the index.
    EXPECT_EQ(Text::m_LineBefore(t, 10, 4), CString(L"line"));
    // The piece keeps a line feed when no carriage return is left in it.
    EXPECT_EQ(Text::m_LineBefore(t, 10, 12), CString(L"\nsecond line"));
    // Thirteen characters reach back to the carriage return, where the piece is cut, so the line
    // comes out clean. Larger counts give the same result.
    EXPECT_EQ(Text::m_LineBefore(t, 10, 13), CString(L"second line"));
    EXPECT_EQ(Text::m_LineBefore(t, 10, 100), CString(L"second line"));
    EXPECT_EQ(Text::m_LineBefore(CString(L"abc"), 1, 2), CString(L"bc"));
}

TEST(TextStringsTake, LineOf)
{
    const CString t(L"first\r\nsecond line\r\nthird");
    // The line is found through the text it contains; "cond" is part of "second". A search text
    // that does not occur gives an empty line.
    EXPECT_EQ(Text::m_LineOf(t, L"cond", -1), CString(L"second line"));
    EXPECT_EQ(Text::m_LineOf(t, L"missing", -1), CString(L""));
    EXPECT_EQ(Text::m_LineOf(W(L"a\r\nbc"), W(L"c"), -1), L"bc");
}

// ---- tests ----

TEST(TextStringsTests, StartsAndEndsWith)
{
    EXPECT_TRUE(Text::m_StartsWith(CString(L"abc"), L"ab"));
    // An empty prefix matches, and a prefix longer than the text does not.
    EXPECT_TRUE(Text::m_StartsWith(CString(L"abc"), L""));
    EXPECT_FALSE(Text::m_StartsWith(CString(L"ab"), L"abc"));
    EXPECT_FALSE(Text::m_StartsWith(CString(L"abc"), L"AB"));
    EXPECT_TRUE(Text::m_StartsWith(W(L"abc"), W(L"abc")));

    EXPECT_TRUE(Text::m_StartsWithNoCase(CString(L"Hello"), L"hE"));
    EXPECT_FALSE(Text::m_StartsWithNoCase(CString(L"He"), L"hel"));
    EXPECT_TRUE(Text::m_StartsWithNoCase(CString(L"x"), L""));

    EXPECT_TRUE(Text::m_EndsWith(W(L"file.png"), W(L".png")));
    EXPECT_FALSE(Text::m_EndsWith(W(L"file.png"), W(L".PNG")));
    EXPECT_FALSE(Text::m_EndsWith(W(L"g"), W(L"png")));
    // The empty ending matches here as well, as the empty prefix does.
    EXPECT_TRUE(Text::m_EndsWith(W(L"g"), W(L"")));
}

TEST(TextStringsTests, IsNumberAndIsDecimal)
{
    // Just the start is tested: an optional minus and then one digit. A text that passes may still
    // fail a conversion that needs the whole text, as "7x" would.
    EXPECT_TRUE(Text::m_IsNumber(CString(L"7x")));
    EXPECT_TRUE(Text::m_IsNumber(CString(L"-7")));
    EXPECT_FALSE(Text::m_IsNumber(CString(L"-")));
    EXPECT_FALSE(Text::m_IsNumber(CString(L"-x")));
    EXPECT_FALSE(Text::m_IsNumber(CString(L"")));
    EXPECT_FALSE(Text::m_IsNumber(CString(L" 7")));
    EXPECT_TRUE(Text::m_IsNumber(W(L"0")));

    // Here every character counts: digits, at most one point, and a minus in first place.
    EXPECT_TRUE(Text::m_IsDecimal(CString(L"-1.5")));
    EXPECT_FALSE(Text::m_IsDecimal(CString(L"1.2.3")));
    EXPECT_FALSE(Text::m_IsDecimal(CString(L"1-2")));
    EXPECT_FALSE(Text::m_IsDecimal(CString(L"")));
    // No digit is required, so a lone minus or point passes. A true result does not promise a
    // number that can be converted.
    EXPECT_TRUE(Text::m_IsDecimal(CString(L"-")));
    EXPECT_TRUE(Text::m_IsDecimal(CString(L".")));
    EXPECT_TRUE(Text::m_IsDecimal(W(L".5")));
    EXPECT_FALSE(Text::m_IsDecimal(W(L"1e5")));
}

TEST(TextStringsTests, LettersSeparatorsAndFirstLine)
{
    EXPECT_TRUE(Text::m_StartsWithLetter(CString(L"a1")));
    EXPECT_TRUE(Text::m_StartsWithLetter(CString(L"Z")));
    EXPECT_FALSE(Text::m_StartsWithLetter(CString(L"1a")));
    EXPECT_FALSE(Text::m_StartsWithLetter(CString(L"")));
    EXPECT_FALSE(Text::m_StartsWithLetter(W(L"\u00e9"))); // only ASCII letters upper-case into A-Z

    for (const wchar_t* s : {L" x", L",", L";", L":"})
        EXPECT_TRUE(Text::m_StartsWithSeparator(CString(s))) << s;
    EXPECT_FALSE(Text::m_StartsWithSeparator(CString(L"-")));
    EXPECT_FALSE(Text::m_StartsWithSeparator(W(L"")));

    // The first line needs more than three characters: "1 Road" passes with six, "1 R" fails with
    // three, and a long second line does not help. Without a line break the whole text is the
    // first line, so "abcd" passes.
    EXPECT_TRUE(Text::m_HasUsableFirstLine(CString(L"1 Road\r\nTown")));
    EXPECT_FALSE(Text::m_HasUsableFirstLine(CString(L"1 R\r\nTown Street")));
    EXPECT_FALSE(Text::m_HasUsableFirstLine(CString(L"")));
    EXPECT_TRUE(Text::m_HasUsableFirstLine(CString(L"abcd")));
}

// ---- searching ----

TEST(TextStringsSearch, FindLastAndNth)
{
    EXPECT_EQ(Text::m_FindLast(CString(L"abcabc"), L"bc"), 4);
    EXPECT_EQ(Text::m_FindLast(CString(L"abc"), L"x"), -1);
    // The last match starts at index 2 and may overlap earlier ones.
    EXPECT_EQ(Text::m_FindLast(W(L"aaaa"), W(L"aa")), 2);

    // The count starts at 1, so asking for occurrence 0 finds nothing.
    EXPECT_EQ(Text::m_FindNth(CString(L"aaaa"), L"aa", 1), 0);
    EXPECT_EQ(Text::m_FindNth(CString(L"aaaa"), L"aa", 2), 1); // overlapping occurrences count
    EXPECT_EQ(Text::m_FindNth(CString(L"aaaa"), L"aa", 3), 2);
    EXPECT_EQ(Text::m_FindNth(CString(L"aaaa"), L"aa", 4), -1);
    EXPECT_EQ(Text::m_FindNth(W(L"a,b,c"), W(L","), 2), 3);
    EXPECT_EQ(Text::m_FindNth(W(L"a,b,c"), W(L","), 0), -1);
}

TEST(TextStringsSearch, CountOccurrencesResumesAfterSearchLength)
{
    // Unlike the numbered search, counting continues behind each hit: "aaaa" holds "aa" twice
    // here, but three times for m_FindNth.
    EXPECT_EQ(Text::m_CountOccurrences(CString(L"a,b,c"), L","), 2);
    EXPECT_EQ(Text::m_CountOccurrences(CString(L"xxxx"), L"x"), 4); // not one hit per six characters
    EXPECT_EQ(Text::m_CountOccurrences(CString(L"aaaa"), L"aa"), 2); // non-overlapping
    EXPECT_EQ(Text::m_CountOccurrences(CString(L"<td><td><td>"), L"<td>"), 3);
    EXPECT_EQ(Text::m_CountOccurrences(CString(L"abc"), L"x"), 0);
    // An empty search text counts as absent, so the search need not advance by zero characters.
    EXPECT_EQ(Text::m_CountOccurrences(CString(L"abc"), L""), 0);
}

// ---- reshaping ----

TEST(TextStringsReshape, RightAndCapitalise)
{
    EXPECT_EQ(Text::m_Right(CString(L"abcdef"), 2), CString(L"ef"));
    // A count beyond the length returns the whole text.
    EXPECT_EQ(Text::m_Right(CString(L"ab"), 5), CString(L"ab"));
    EXPECT_EQ(Text::m_Right(CString(L"ab"), 0), CString(L""));

    // The text is trimmed first and then judged by its length: the two letters of "ab" stay small,
    // while the three of "abc" get a capital.
    EXPECT_EQ(Text::m_CapitaliseFirst(CString(L"  ab")), CString(L"ab"));
    EXPECT_EQ(Text::m_CapitaliseFirst(CString(L" abc")), CString(L"Abc"));
    EXPECT_EQ(Text::m_CapitaliseFirst(CString(L"\tabc")), CString(L"\tabc")); // CString trims spaces only
    // This overload trims the tab too, so the letter comes first and is capitalised; above, the
    // tab stays in front of it.
    EXPECT_EQ(Text::m_CapitaliseFirst(W(L"\t abc")), L"Abc");
    EXPECT_EQ(Text::m_CapitaliseFirst(W(L"\u00e9t\u00e9")), L"\u00e9t\u00e9");
}

TEST(TextStringsReshape, QuoteEntities)
{
    // The two calls undo one another, as the next line shows with the same text.
    EXPECT_EQ(Text::m_QuoteToEntity(CString(L"say \"hi\"")), CString(L"say &quot;hi&quot;"));
    EXPECT_EQ(Text::m_EntityToQuote(CString(L"say &quot;hi&quot;")), CString(L"say \"hi\""));
    EXPECT_EQ(Text::m_QuoteToEntity(W(L"\"")), L"&quot;");
    EXPECT_EQ(Text::m_EntityToQuote(W(L"&quot;&quot;")), L"\"\"");
}

TEST(TextStringsReshape, ListTexts)
{
    EXPECT_EQ(Text::m_IntList2String({1, 22, 333}), CString(L"[1, 22, 333]"));
    EXPECT_EQ(Text::m_IntList2String({}), CString(L"[]"));
    // Numbers are joined with a comma and a blank, and a single one has neither.
    EXPECT_EQ(Text::m_IntList2String({-5}), CString(L"[-5]"));

    EXPECT_EQ(Text::m_StringList2String(CSV {L"a", L"b"}), CString(L"[\"a\", \"b\"]"));
    EXPECT_EQ(Text::m_StringList2String(CSV {}), CString(L"[]"));
    // Quotes inside an item become entities, so the plain quotes in the result are those that
    // enclose items.
    EXPECT_EQ(Text::m_StringList2String(WSV {L"x\"y"}), L"[\"x&quot;y\"]");
}

TEST(TextStringsReshape, TidyLineBreaks)
{
    // Line breaks at both ends disappear and a run between two lines shrinks to one, so blank
    // lines do not survive.
    EXPECT_EQ(Text::m_TidyLineBreaks(CString(L"\r\n\r\n\r\na\r\n\r\n\r\n\r\nb\r\n")), CString(L"a\r\nb"));
    EXPECT_EQ(Text::m_TidyLineBreaks(CString(L"\r\n\r\n")), CString(L""));
    EXPECT_EQ(Text::m_TidyLineBreaks(CString(L"a\r\n\r\n\r\nb")), CString(L"a\r\nb"));
    // A lone line feed or carriage return is not a line break here and is left in place, even at
    // the ends.
    EXPECT_EQ(Text::m_TidyLineBreaks(CString(L"\na\r")), CString(L"\na\r"));
}

// ---- wording ----

TEST(TextStringsWording, ApplyWording)
{
    // The percent signs are removed and the letter case of the placeholder carries over to the
    // wording.
    EXPECT_EQ(Text::m_ApplyWording(CString(L"%Tap% to select, %tapping% twice")),
              CString(L"Tap to select, tapping twice"));
    EXPECT_EQ(Text::m_ApplyWording(CString(L"%TAPPED% %Pen% %pen% %tapped%")),
              CString(L"TAPPED Pen pen tapped"));
    EXPECT_EQ(Text::m_ApplyWording(CString(L"no placeholders")), CString(L"no placeholders"));
}

TEST(TextStringsWording, ReplaceWording)
{
    const CString t(L"%tap% %TAP% %Tap%");
    // One call covers three spellings, small, capital and capitalised, and gives the replacement
    // the same case. With false, just the exact spelling is replaced.
    EXPECT_EQ(Text::m_ReplaceWording(t, L"%tap%", L"click", true), CString(L"click CLICK Click"));
    EXPECT_EQ(Text::m_ReplaceWording(t, L"%tap%", L"click", false), CString(L"click %TAP% %Tap%"));
    EXPECT_EQ(Text::m_ReplaceWording(CString(L"x TAP tap Tap"), L"tap", L"pen", true), CString(L"x PEN pen Pen"));
}

// ---- exception text and trace ----

TEST(TextStringsTrace, ExceptionText)
{
    try {
        throw std::runtime_error("disk full");
    } catch (const std::exception& e) {
        // The text is the same fixed wording whatever the exception says; "disk full" does not
        // appear in it.
        EXPECT_EQ(ExceptionText(&e), CString(L"other exception"));
    }
    // A null pointer is accepted and gets its own text.
    EXPECT_EQ(ExceptionText(nullptr), CString(L"(null exception)"));
}

TEST(TextStringsTrace, TraceEntryPointsAreSilent)
{
    // Capturing has to start before the calls and is ended by GetCapturedStdout, which also hands
    // back the output.
    testing::internal::CaptureStdout();
    TraceText(L"\r\n*** problem\r\n");
    TraceTextN(L"n=", 3);
    TraceMessage(L"message");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(TextStringsTrace, DebugTraceWritesToStdout)
{
    testing::internal::CaptureStdout();
    DebugTrace(L"a\r\nb");
    std::fflush(stdout);
    // The carriage return is dropped on the way out, so "\r\n" arrives as a bare line feed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a\nb");
}

TEST(TextStringsTrace, TraceIndent)
{
    // The indent outlasts a single call and earlier code may have changed it, so the test measures
    // from the present length and does not assume 0.
    const int start = TraceIndentText().GetLength();
    TraceIndent(3);
    EXPECT_EQ(TraceIndentText().GetLength(), start + 3);
    TraceIndent(-2);
    EXPECT_EQ(TraceIndentText().GetLength(), start + 1);
    // Going below zero stops at an empty indent. Starting from 0 the lengths are 3, 1 and 0.
    TraceIndent(-100);
    EXPECT_EQ(TraceIndentText(), CString(L""));
    // A change of 0 keeps the indent empty, which shows that the surplus of -100 was not
    // remembered.
    TraceIndent(0);
    EXPECT_EQ(TraceIndentText(), CString(L""));
}
