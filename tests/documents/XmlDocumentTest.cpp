/*
 * Checks the text-level XML helpers against small fixed inputs: finding an element, writing
 * elements line by line, and reading attribute lists. The reader works by searching for tags, not
 * by parsing a tree, so nesting and comments mean nothing to it and the tables record what it
 * gives then. The writer's tests compare its whole text, line ends included. Both attribute
 * readers fill a list in which the first value of a name stays, so a test that expects new values
 * starts from an empty list.
 */
#include "documents/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each wide character is cut to one char, so text beyond ASCII is not kept; the result goes into
// failure messages only, never into a comparison.
std::string narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

} // namespace

TEST(XmlFindElement, FirstOpeningTagAndFollowingClosingTag)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* name;
        // Index of the "<" of the opening tag, or -1 when none is found. In the last row
        // "<ab>1</ab>" takes ten characters, so "<a>" is at 10.
        int pos;
        const wchar_t* content;
        const wchar_t* attributes;
    } cases[] = {
        // No nesting: the first closing tag of the name ends the element.
        { L"<a>1<a>2</a>3</a>", L"a", 0, L"1<a>2", L"" },
        // The plain and the attributed form: whichever comes first.
        { L"<b>x</b><b k=\"1\">y</b>", L"b", 0, L"x", L"" },
        { L"<b k=\"1\">y</b><b>x</b>", L"b", 0, L"y", L"k=\"1\"" },
        { L"..<c />", L"c", 2, L"", L"" },
        { L"<c k='2'/>rest</c>", L"c", 0, L"", L"k='2'" },
        { L"<c/>", L"c", -1, L"", L"" },
        { L"xx<d>tail", L"d", 2, L"tail", L"" },
        { L"<!-- <e>z</e> -->", L"e", 5, L"z", L"" },
        { L"", L"e", -1, L"", L"" },
        { L"<f k=\"1\"", L"f", -1, L"", L"" },
        // A name with an attribute in it finds that element; its name is
        // the part before the blank.
        { L"<g a=\"1\">v</g><g b=\"2\">w</g>", L"g b", 14, L"w", L"b=\"2\"" },
        // Names are whole: "<ab>" is not "<a>".
        { L"<ab>1</ab><a>2</a>", L"a", 10, L"2", L"" },
    };
    for (const Case& c : cases) {
        // The stale texts show that both outputs are overwritten even when nothing is found: the
        // rows with -1 expect them empty.
        CString content = L"stale";
        CString attributes = L"stale";
        EXPECT_EQ(CXmlDocument::m_FindElement(c.text, c.name, content, attributes), c.pos) << narrow(c.text);
        EXPECT_EQ(content, c.content) << narrow(c.text);
        EXPECT_EQ(attributes, c.attributes) << narrow(c.text);
    }
}

TEST(XmlFindElement, TagTextOfTextAndDocument)
{
    const CString text = L"<main><FILENAME>plan 1</FILENAME></main>";
    EXPECT_EQ(CXmlDocument::m_GetTagText(text, L"FILENAME"), L"plan 1");
    EXPECT_EQ(CXmlDocument::m_GetTagText(text, L"missing"), L"");
    CXmlDocument doc(text);
    EXPECT_EQ(doc.m_GetElementText(L"main"), L"<FILENAME>plan 1</FILENAME>");
}

TEST(XmlWriter, WritesOneCrLfLinePerCall)
{
    CXmlWriter xml;
    xml.m_OpenElement(L"PROPERTY version=\"2\"");
    xml.m_WriteElement(L"EMPTY", L"");
    // A bare "&" is escaped, but one that already begins "&amp;" is left alone, so it is not
    // escaped twice.
    xml.m_WriteElement(L"NAME", L"Tom & Jerry <x> a &amp; b");
    // The pound sign becomes a character reference whose own "&" is escaped, so an XML parser
    // hands back the text "&#163;", not the sign.
    xml.m_WriteElement(L"PRICE", L"£5");
    xml.m_WriteElementInt(L"ZERO", 0);
    xml.m_WriteElementInt(L"NEG", -12);
    xml.m_CloseElement(L"PROPERTY");
    EXPECT_EQ(xml.m_GetText(), L"<PROPERTY version=\"2\">\r\n"
                               L"<EMPTY />\r\n"
                               L"<NAME>Tom &amp; Jerry &lt;x&gt; a &amp; b</NAME>\r\n"
                               L"<PRICE>&amp;#163;5</PRICE>\r\n"
                               L"<ZERO>0</ZERO>\r\n"
                               L"<NEG>-12</NEG>\r\n"
                               L"</PROPERTY>\r\n");
}

// Every character XML 1.0 forbids is dropped from text values, and nothing
// else: a value of forbidden characters only is empty.
TEST(XmlWriter, DropsCharactersXmlForbids)
{
    struct Case {
        std::wstring value;
        const wchar_t* line;
    };
    // The literals are split after a hex escape because the escape takes every hex digit that
    // follows: "\x01b" would be one character. The surrogate pair works out as 0x10000 + 0x3D *
    // 0x400 + 0x200 = 0x1F600, and 0x110000 is one past the last code point.
    const Case cases[] = {
        {std::wstring(L"a\x01" L"b\x07" L"c\x1F"), L"<V>abc</V>"},
        {std::wstring(L"tab\tlf\ncr\r"), L"<V>tab\tlf\ncr\r</V>"},
        {std::wstring(L"x\uFFFEy\uFFFF"), L"<V>xy</V>"},
        {std::wstring(1, wchar_t(0xD800)) + L"lone" + std::wstring(1, wchar_t(0xDC00)), L"<V>lone</V>"},
        // A pair from UTF-16 stands for one character, U+1F600.
        {std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, L"<V>\U0001F600</V>"},
        {std::wstring(L"\u00e9\u00bd"), L"<V>\u00e9&amp;#189;</V>"},
        {std::wstring(1, wchar_t(0x110000)), L"<V />"},
        {std::wstring(L"\x02\x03"), L"<V />"},
    };
    for (const Case& c : cases) {
        CXmlWriter xml;
        xml.m_WriteElement(L"V", CString(c.value));
        EXPECT_EQ(xml.m_GetText(), CString(c.line) + L"\r\n") << narrow(xml.m_GetText());
    }
}

TEST(XmlWriter, EndTagOfAnAttributedStartTagHoldsTheName)
{
    CXmlWriter xml;
    xml.m_OpenElement(L"FLOOR id=\"3\"");
    // The caller may pass the same text as for the start tag; the end tag keeps the part before
    // the blank.
    xml.m_CloseElement(L"FLOOR id=\"3\"");
    EXPECT_EQ(xml.m_GetText(), L"<FLOOR id=\"3\">\r\n</FLOOR>\r\n");
}

TEST(XmlAttributes, MarkupAttributeLists)
{
    struct Case {
        const wchar_t* text;
        XmlAttributes expected;
    } cases[] = {
        { L"Name=\"x\" Height='10'", { { L"Height", L"10" }, { L"Name", L"x" } } },
        { L"a=\"1\" a=\"2\"", { { L"a", L"1" } } },                 // the first value stays
        { L"t=\"a &amp; b\"", { { L"t", L"a &amp; b" } } },          // no entity decoding
        { L"a = \"1\"\r\n   b=\"2\"", { { L"a", L"1" }, { L"b", L"2" } } },
        { L"a=\"1\" junk", { { L"a", L"1" } } },                     // a name without "=" ends the list
        { L"", {} },
    };
    for (const Case& c : cases) {
        XmlAttributes attributes;
        CXmlDocument::m_ReadAttributes(c.text, attributes);
        EXPECT_EQ(attributes, c.expected) << narrow(c.text);
    }
}

// With 20000 characters such entries would hold some 200 million characters in all, so both
// readers must stop without adding one.
TEST(XmlAttributes, TextWithoutEqualsSignIsNotTakenApart)
{
    // Read on, each character would start one more entry holding the rest.
    const CString text(20000, L'x');
    XmlAttributes attributes;
    CXmlDocument::m_ReadAttributes(text, attributes);
    EXPECT_TRUE(attributes.empty());
    EXPECT_EQ(CXmlDocument::m_ReadTagAttributes(text, attributes), 0);
}

TEST(XmlAttributes, TagListsTakeQuotedAndBareValues)
{
    XmlAttributes attributes = { { L"kept", L"old" } };
    // Four pairs are read and 4 is returned, although "kept=new" changes nothing: the old value
    // stays and only a, b and c are added.
    EXPECT_EQ(CXmlDocument::m_ReadTagAttributes(L"a=1;b='two words';kept=new c=3", attributes), 4);
    EXPECT_EQ(attributes, (XmlAttributes { { L"a", L"1" }, { L"b", L"two words" }, { L"c", L"3" }, { L"kept", L"old" } }));

    // A bare value ends at the first blank, ",", ";", ":" or "-".
    for (const wchar_t* text : { L"v=ab cd", L"v=ab,cd", L"v=ab;cd", L"v=ab:cd", L"v=ab-cd" }) {
        // A new list each round, since a value of v left from the round before would be kept and
        // hide a wrong result.
        XmlAttributes one;
        CXmlDocument::m_ReadTagAttributes(text, one);
        EXPECT_EQ(one[L"v"], L"ab") << narrow(text);
    }
}

TEST(XmlAttributes, AddKeepsTheFirstValue)
{
    XmlAttributes attributes;
    // The result tells whether the entry was added; false means the name was there and its value
    // was left as it was.
    EXPECT_TRUE(CXmlDocument::m_AddAttribute(attributes, L"a", L"1"));
    EXPECT_FALSE(CXmlDocument::m_AddAttribute(attributes, L"a", L"2"));
    EXPECT_EQ(attributes[L"a"], L"1");
}
