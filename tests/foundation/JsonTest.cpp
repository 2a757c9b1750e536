/*
 * Feeds texts to ParseJsonText and checks the CJsonNode tree it builds under the root passed in.
 * The reader is lenient: single quotes, bare names, missing braces and unbalanced brackets still
 * give a tree. It hides quoted text and bracketed parts behind numbered placeholders, ##n## for
 * quoted text, <<n>> for objects and ~~n~~ for arrays, splits what is left at commas and colons,
 * and then puts the hidden parts back. Many expected values follow from that order of steps. The
 * later tests bound the depth of the tree and the number of characters visited.
 */
#include "foundation/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The root is created here and filled by the reader, so for a top-level object or array the root
// is that object or array, not a parent of it.
std::unique_ptr<CJsonNode> parse(const wchar_t* text)
{
    auto root = std::make_unique<CJsonNode>();
    ParseJsonText(root, CString(text));
    return root;
}

const CJsonNode& child(const CJsonNode& node, size_t i)
{
    // at() throws on a missing child, so a wrong tree fails the test instead of reading past the
    // vector.
    return *node.m_Children.at(i);
}

} // namespace

TEST(JsonReader, ReadsNestedObjectsArraysAndStrings)
{
    // The comma in 'x,y' is inside quotes and must not split the member in two.
    auto root = parse(L"{'a': 'x,y', 'b': {'c': [1, 2]}, 'd': true}");
    ASSERT_EQ(root->m_Children.size(), 3u);
    EXPECT_EQ(child(*root, 0).m_strName, L"a");
    EXPECT_EQ(child(*root, 0).m_strValue, L"x,y");

    const CJsonNode& b = child(*root, 1);
    EXPECT_EQ(b.m_strName, L"b");
    EXPECT_EQ(b.m_bIsArray, 0);
    EXPECT_TRUE(b.m_strValue.IsEmpty());
    ASSERT_EQ(b.m_Children.size(), 1u);
    const CJsonNode& c = child(b, 0);
    EXPECT_EQ(c.m_strName, L"c");
    EXPECT_EQ(c.m_bIsArray, 1);
    ASSERT_EQ(c.m_Children.size(), 2u);
    // Array elements are children without a name. Numbers and true are kept as text, with no type
    // recorded.
    EXPECT_TRUE(child(c, 0).m_strName.IsEmpty());
    EXPECT_EQ(child(c, 0).m_strValue, L"1");
    EXPECT_EQ(child(c, 1).m_strValue, L"2");

    EXPECT_EQ(child(*root, 2).m_strName, L"d");
    EXPECT_EQ(child(*root, 2).m_strValue, L"true");
}

TEST(JsonReader, DoubleQuotesAndTheOtherQuoteInside)
{
    // A quote pairs with the next one of its own kind; the other kind in between is plain text.
    auto root = parse(L"{\"name\": \"it's\", \"q\": \"say 'hi'\"}");
    EXPECT_EQ(FindJsonChild(*root, L"name"), L"it's");
    EXPECT_EQ(FindJsonChild(*root, L"q"), L"say 'hi'");

    root = parse(L"{'h': 'a \"b\"'}");
    EXPECT_EQ(FindJsonChild(*root, L"h"), L"a \"b\"");
}

TEST(JsonReader, TopLevelArrays)
{
    auto root = parse(L"  [1, 2]  ");
    EXPECT_EQ(root->m_bIsArray, 1);
    EXPECT_TRUE(root->m_strName.IsEmpty());
    ASSERT_EQ(root->m_Children.size(), 2u);
    EXPECT_EQ(child(*root, 1).m_strValue, L"2");

    root = parse(L"[{'a':1},{'b':2}]");
    EXPECT_EQ(root->m_bIsArray, 1);
    ASSERT_EQ(root->m_Children.size(), 2u);
    EXPECT_EQ(FindJsonChild(child(*root, 0), L"a"), L"1");
    EXPECT_EQ(FindJsonChild(child(*root, 1), L"b"), L"2");
    EXPECT_TRUE(FindJsonChild(child(*root, 0), L"b").IsEmpty());

    // Empty brackets give no child at all, although an empty part between commas does; [] and {}
    // then differ in m_bIsArray alone.
    root = parse(L"[]");
    EXPECT_EQ(root->m_bIsArray, 1);
    EXPECT_TRUE(root->m_Children.empty());

    root = parse(L"{}");
    EXPECT_EQ(root->m_bIsArray, 0);
    EXPECT_TRUE(root->m_Children.empty());
}

TEST(JsonReader, LookupsTakeTheFirstMatchAndConvertIntegers)
{
    auto root = parse(L"{'a':'x','a':'y','n':'12','m':12,'w':'ab','e':''}");
    EXPECT_EQ(FindJsonChild(*root, L"a"), L"x");
    EXPECT_EQ(FindJsonChildInt(*root, L"n"), 12);
    EXPECT_EQ(FindJsonChildInt(*root, L"m"), 12);
    // Text that is not a number and a missing name both give 0, so a caller that must tell them
    // apart has to look at the text.
    EXPECT_EQ(FindJsonChildInt(*root, L"w"), 0);
    EXPECT_EQ(FindJsonChildInt(*root, L"missing"), 0);
    EXPECT_TRUE(FindJsonChild(*root, L"missing").IsEmpty());
    EXPECT_TRUE(FindJsonChild(*root, L"A").IsEmpty()); // case-sensitive
    // Both members called "a" are in the tree; it is the lookup that stops at the first.
    ASSERT_EQ(root->m_Children.size(), 6u);
    EXPECT_EQ(child(*root, 5).m_strName, L"e");
    EXPECT_TRUE(child(*root, 5).m_strValue.IsEmpty());
}

TEST(JsonReader, FlatTextAndLooseParts)
{
    auto root = parse(L"a:1,b:2");
    EXPECT_EQ(FindJsonChild(*root, L"a"), L"1");
    EXPECT_EQ(FindJsonChild(*root, L"b"), L"2");

    // Parts without a colon, and empty parts, become children too.
    root = parse(L"{x,,'y':1,}");
    // Three commas make four parts: x, an empty one, 'y':1 and an empty one after the last comma.
    ASSERT_EQ(root->m_Children.size(), 4u);
    EXPECT_EQ(child(*root, 0).m_strName, L"x");
    EXPECT_TRUE(child(*root, 0).m_strValue.IsEmpty());
    EXPECT_TRUE(child(*root, 1).m_strName.IsEmpty());
    EXPECT_EQ(child(*root, 2).m_strName, L"y");
    EXPECT_TRUE(child(*root, 3).m_strName.IsEmpty());
}

TEST(JsonReader, QuotedTextIsNeverInterpreted)
{
    // A quoted placeholder-like value stays text even when object 0 exists.
    auto root = parse(L"{'s':'<<0>>','o':{'k':1}}");
    const CJsonNode& s = child(*root, 0);
    EXPECT_EQ(s.m_strValue, L"<<0>>");
    EXPECT_TRUE(s.m_Children.empty());
    EXPECT_EQ(FindJsonChild(child(*root, 1), L"k"), L"1");

    // No escapes: the backslash is an ordinary character and the quote after
    // b stays unpaired.
    root = parse(L"{'s':'a\\'b'}");
    ASSERT_EQ(root->m_Children.size(), 1u);
    EXPECT_EQ(child(*root, 0).m_strName, L"s");
}

TEST(JsonReader, LineBreakStaysInTheNextName)
{
    auto root = parse(L"{'a':1,\n'b':2}");
    ASSERT_EQ(root->m_Children.size(), 2u);
    // The name is not purely a placeholder because of the line break before it, so the quoted text
    // is not put back. 'a' had number 0 and 'b' has number 1.
    EXPECT_EQ(child(*root, 1).m_strName, L"\n##1##");
    EXPECT_TRUE(FindJsonChild(*root, L"b").IsEmpty());
}

TEST(JsonReader, UnbalancedBracketsAndQuotesDoNotFail)
{
    // The last opening bracket finds no partner: no bracket is hidden, and
    // the text is split as it stands.
    auto root = parse(L"{'a':{'b':1,'c':[2}");
    ASSERT_EQ(root->m_Children.size(), 2u);
    EXPECT_EQ(child(*root, 0).m_strName, L"a");
    // Quoted names are numbered in reading order: a is 0, b is 1, c is 2. Without the outer braces
    // the text is ##0##:{##1##:1,##2##:[2. The comma splits it in two, and the first colon of the
    // first part ends its name, which leaves {##1##:1 as the value.
    EXPECT_EQ(child(*root, 0).m_strValue, L"{##1##:1");
    EXPECT_TRUE(child(*root, 0).m_Children.empty());
    EXPECT_EQ(FindJsonChild(*root, L"c"), L"[2");

    // Brackets before that one stay as written too, closed or not; those
    // after it are hidden.
    root = parse(L"{'a':[1,2],'b':[,'c':{'d':[3]}}");
    // The bracket after 'b' is the one without a partner. So [1,2] is not hidden and its comma
    // splits, which gives the parts 'a':[1 and 2] and 'b':[ and 'c' with its object, the last one
    // hidden as usual.
    ASSERT_EQ(root->m_Children.size(), 4u);
    EXPECT_EQ(FindJsonChild(*root, L"a"), L"[1");
    EXPECT_EQ(child(*root, 1).m_strName, L"2]");
    EXPECT_EQ(FindJsonChild(*root, L"b"), L"[");
    const CJsonNode& c = child(*root, 3);
    EXPECT_EQ(c.m_strName, L"c");
    ASSERT_EQ(c.m_Children.size(), 1u);
    EXPECT_EQ(child(c, 0).m_bIsArray, 1);
    EXPECT_EQ(child(child(c, 0), 0).m_strValue, L"3");

    // Without its closing brace the text keeps its opening one.
    root = parse(L"{'a':'x");
    ASSERT_EQ(root->m_Children.size(), 1u);
    // The outer braces come off as a pair or not at all. With { still in front, the name is more
    // than a placeholder and stays as ##0##.
    EXPECT_EQ(child(*root, 0).m_strName, L"{##0##");
    EXPECT_EQ(child(*root, 0).m_strValue, L"'x");
    root = parse(L"");
    EXPECT_TRUE(root->m_Children.empty());
}

TEST(JsonReader, TextAfterAPlaceholderNamesTheFirstHiddenPart)
{
    // Hidden parts are numbered from the last opening bracket backwards;
    // junk after a placeholder makes its number 0: the array of "b".
    auto root = parse(L"{'a':[1] x,'b':[2]}");
    // [2] opens last and is number 0, [1] is number 1. The value of 'a' is therefore ~~1~~
    // followed by " x", which is read as number 0.
    const CJsonNode& a = child(*root, 0);
    EXPECT_EQ(a.m_bIsArray, 1);
    ASSERT_EQ(a.m_Children.size(), 1u);
    EXPECT_EQ(child(a, 0).m_strValue, L"2");
}

TEST(JsonReader, TypedPlaceholdersCannotLoopOrReadPastTables)
{
    // Placeholders typed outside quotes that name no entry stay as written.
    auto root = parse(L"{a:<<7>>,b:~~3~~,c:##9##,##5##:1}");
    EXPECT_EQ(FindJsonChild(*root, L"a"), L"<<7>>");
    EXPECT_EQ(FindJsonChild(*root, L"b"), L"~~3~~");
    EXPECT_EQ(FindJsonChild(*root, L"c"), L"##9##");
    EXPECT_EQ(FindJsonChild(*root, L"##5##"), L"1");

    // Two objects that name each other: each is expanded once only.
    root = parse(L"{x:{y:<<1>>},z:{w:<<0>>}}");
    // Getting here shows that the expansion came to an end.
    ASSERT_EQ(root->m_Children.size(), 2u);

    // A repeated reference to one array does not duplicate it.
    root = parse(L"{a:[1],b:~~0~~,c:~~0~~}");
    EXPECT_EQ(child(*root, 0).m_Children.size(), 1u);
    // The array went to the first member that refers to it, a; the later references find it used
    // and keep their text.
    EXPECT_EQ(FindJsonChild(*root, L"b"), L"~~0~~");
}

TEST(JsonReader, DeepNestingDoesNotExhaustTheStack)
{
    std::wstring text(3000, L'[');
    text += std::wstring(3000, L']');
    auto root = parse(text.c_str());
    size_t depth = 0;
    for (const CJsonNode* node = root.get(); !node->m_Children.empty(); node = node->m_Children[0].get())
        ++depth;
    // The reader stops nesting at a limit of its own. The test leaves the exact limit open and
    // asks that it lies above 100 and below 1000, far from the 3000 levels of the text.
    EXPECT_GT(depth, 100u);
    EXPECT_LT(depth, 1000u);
}

TEST(JsonReader, TheWorkGrowsWithTheLengthOfTheTextWhateverItsShape)
{
    // Each shape repeats a piece n times; four times the pieces may cost at
    // most five times the work (characters the reader visits).
    struct Shape {
        const char* pszName;
        // A plain function pointer, so the shapes below must be lambdas without captures.
        std::wstring (*fnText)(int n);
    };
    const auto repeat = [](const wchar_t* pPiece, int n) {
        std::wstring text;
        for (int i = 0; i < n; ++i)
            text += pPiece;
        return text;
    };
    // A static local can be used in a lambda without being captured, which keeps the lambdas
    // convertible to fnText.
    static const auto s_repeat = repeat;
    const Shape shapes[] = {
        {"nested empty arrays", [](int n) { return L"{\"a\":[" + s_repeat(L"[],", n) + L"[]]}"; }},
        {"bracket runs in a string", [](int n) { return L"{\"a\":\"" + s_repeat(L"[[{]]}", n) + L"\"}"; }},
        {"long text", [](int n) { return L"{\"a\":\"" + std::wstring(static_cast<size_t>(n) * 8, L'x') + L"\"}"; }},
        {"deep objects", [](int n) { return s_repeat(L"{\"a\":", n) + L"1" + s_repeat(L"}", n); }},
        {"deep arrays", [](int n) { return s_repeat(L"[", n) + s_repeat(L"]", n); }},
        {"members with objects", [](int n) {
             std::wstring text = L"{";
             for (int i = 0; i < n; ++i)
                 text += L"'k" + std::to_wstring(i) + L"':{'a':[1,2]},";
             return text + L"'end':1}";
         }},
        {"quote pairs", [](int n) { return s_repeat(L"\"\"", n); }},
        {"brackets never closed", [](int n) { return L"{a:[1]," + s_repeat(L"[{", n) + L"}"; }},
        {"closing brackets alone", [](int n) { return s_repeat(L"]}", n); }},
        {"placeholders typed outside quotes", [](int n) { return L"{a:[1],b:" + s_repeat(L"~~0~~", n) + L"}"; }},
    };
    for (const Shape& shape : shapes) {
        size_t work[2] = {0, 0};
        // With four times the pieces, work in step with the length grows about 4 times and
        // quadratic work about 16 times; the limit of 5 separates them. Counting characters
        // instead of time gives the same answer on any machine.
        const int sizes[2] = {1000, 4000};
        for (int i = 0; i < 2; ++i) {
            auto root = std::make_unique<CJsonNode>();
            const std::wstring text = shape.fnText(sizes[i]);
            ParseJsonText(root, CString(text), work[i]);
            // Without this lower bound a counter that stayed at 0 would pass the check on growth.
            EXPECT_GE(work[i], text.size()) << shape.pszName << ": every character is read";
        }
        EXPECT_LE(work[1], 5 * work[0]) << shape.pszName << ": " << work[0] << " then " << work[1];
    }

    // The members read as ever.
    std::wstring members = L"{";
    for (int i = 0; i < 5000; ++i)
        members += L"'k" + std::to_wstring(i) + L"':{'a':[1,2]},";
    members += L"'end':1}";
    auto root = parse(members.c_str());
    // The 5000 generated members and 'end'. Index 4999 is therefore k4999, the last generated one,
    // and its one child is the array 'a' with 1 and 2.
    ASSERT_EQ(root->m_Children.size(), 5001u);
    const CJsonNode& last = child(*root, 4999);
    EXPECT_EQ(last.m_strName, L"k4999");
    ASSERT_EQ(last.m_Children.size(), 1u);
    EXPECT_EQ(child(child(last, 0), 1).m_strValue, L"2");
    EXPECT_EQ(FindJsonChild(*root, L"end"), L"1");
}

TEST(JsonReader, ClosingBracketsOfTheOtherKindAreOrdinaryText)
{
    // A "]" inside an object that holds no open array is text of the object.
    auto root = parse(L"{'a':{b:x]y},'c':1}");
    // The object lasts until its own brace, so the comma after that brace separates the two
    // members and the "]" stays in the value of b.
    ASSERT_EQ(root->m_Children.size(), 2u);
    EXPECT_EQ(FindJsonChild(child(*root, 0), L"b"), L"x]y");
    EXPECT_EQ(FindJsonChild(*root, L"c"), L"1");
}
