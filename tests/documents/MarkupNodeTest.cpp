#include "documents/MarkupNode.h"

#include "documents/XmlDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>

namespace {

std::string narrow(const CString& text)
{
    std::string s;
    for (wchar_t c : text.imp)
        s += c < 128 ? static_cast<char>(c) : '?';
    return s;
}

// Names of the children, text nodes as "'text'".
std::string childList(const MarkupNode& node)
{
    std::string list;
    for (const auto& pChild : node.m_Children) {
        if (!list.empty())
            list += ",";
        list += pChild->m_IsText() ? "'" + narrow(pChild->m_strText) + "'" : narrow(pChild->m_strName);
    }
    return list;
}

int depthOf(const MarkupNode& node)
{
    int deepest = 0;
    for (const auto& pChild : node.m_Children)
        deepest = std::max(deepest, depthOf(*pChild));
    return deepest + 1;
}

} // namespace

TEST(MarkupParse, TopLevelReadsTheFirstElementOnly)
{
    struct Case {
        const wchar_t* text;
        int consumed;
        const char* name;
        const char* children;
    } cases[] = {
        { L"no tags at all", 14, "", "" },
        // A byte-order mark and other text before the first "<" are dropped.
        { L"\uFEFFjunk<Page a=\"1\"><b/></Page>tail<next/>", 28, "Page", "b" },
        { L"<a></a>", 7, "a", "" },
        { L"<TextBlock> Hello, world </TextBlock>", 37, "TextBlock", "' Hello, world '" },
        { L"<Grid.Background><x /></Grid.Background>", 40, "Grid.Background", "x" },
        // White space between tags is never kept; a text run is kept whole.
        { L"<p>\r\n\t <b/>\r\n a\r\n <c/></p>", 26, "p", "b,'\r\n a\r\n ',c" },
        // Mixed content keeps its order; CDATA holds "<" and ">" raw.
        { L"<p>a<b/>c<![CDATA[x<y>&amp;]]>e</p>", 35, "p", "'a',b,'c','x<y>&amp;','e'" },
        // A self-closing tag written without a blank before "/".
        { L"<ColumnDefinition Width=\"10\"/><more/>", 30, "ColumnDefinition", "" },
    };
    for (const Case& c : cases) {
        MarkupNode root;
        EXPECT_EQ(root.m_Parse(c.text, nullptr), c.consumed) << narrow(c.text);
        EXPECT_EQ(narrow(root.m_strName), c.name) << narrow(c.text);
        EXPECT_EQ(childList(root), c.children) << narrow(c.text);
    }
}

TEST(MarkupParse, LeadingTextGoesToTheParent)
{
    MarkupNode parent;
    MarkupNode blank;
    EXPECT_EQ(blank.m_Parse(L" \t\r\n<a/>", &parent), 8);
    EXPECT_TRUE(parent.m_Children.empty());

    MarkupNode element;
    EXPECT_EQ(element.m_Parse(L"\r\n Hi \r\n<a/>", &parent), 12);
    EXPECT_EQ(childList(parent), "'\r\n Hi \r\n'");
    EXPECT_EQ(element.m_strName, L"a");
}

TEST(MarkupParse, ClosingTagsEndOpenElements)
{
    // An inner element that is never closed ends at its parent's closing
    // tag, which the parent consumes.
    MarkupNode grid;
    EXPECT_EQ(grid.m_Parse(L"<Grid><Row>text</Grid>rest", nullptr), 22);
    EXPECT_EQ(childList(grid), "Row");
    EXPECT_EQ(childList(*grid.m_Children[0]), "'text'");

    // A stray closing tag ends every element whose name it does not match,
    // and is not consumed.
    MarkupNode a;
    EXPECT_EQ(a.m_Parse(L"<a><b>x</c>y</b></a>", nullptr), 7);
    EXPECT_EQ(childList(a), "b");

    // A closing tag on its own creates nothing and is not consumed.
    MarkupNode closing;
    EXPECT_EQ(closing.m_Parse(L"</a>", nullptr), 0);
    EXPECT_EQ(closing.m_strName, L"");
}

TEST(MarkupParse, MalformedTextEndsAtTheEnd)
{
    for (const wchar_t* text : { L"<a", L"<a><![CDATA[x", L"<a></", L"<a><b", L"<a>text", L"<>", L"< />" }) {
        MarkupNode root;
        EXPECT_LE(root.m_Parse(text, nullptr), static_cast<int32_t>(std::wcslen(text))) << narrow(text);
    }
    // Text that no "<" follows is dropped.
    MarkupNode open;
    EXPECT_EQ(open.m_Parse(L"<a>text", nullptr), 7);
    EXPECT_EQ(open.m_strName, L"a");
    EXPECT_EQ(childList(open), "");
}

TEST(MarkupParse, DeepNestingIsCutOff)
{
    // Far deeper than any page: reading stops at the depth limit rather than
    // running out of stack in the parser or in the tree's destructor.
    std::wstring deep;
    for (int i = 0; i < 100000; ++i)
        deep += L"<a>";
    MarkupNode root;
    EXPECT_EQ(root.m_Parse(deep, nullptr), static_cast<int32_t>(deep.size()));
    EXPECT_EQ(depthOf(root), MarkupNode::kMaxDepth + 1);
    EXPECT_FALSE(root.m_Write().IsEmpty());

    // A nesting as deep as the limit is read whole.
    std::wstring page;
    for (int i = 0; i < MarkupNode::kMaxDepth; ++i)
        page += L"<a>";
    page += L"<leaf />";
    for (int i = 0; i < MarkupNode::kMaxDepth; ++i)
        page += L"</a>";
    MarkupNode full;
    EXPECT_EQ(full.m_Parse(page, nullptr), static_cast<int32_t>(page.size()));
    EXPECT_NE(full.m_FindDescendant(L"leaf"), nullptr);
    EXPECT_EQ(full.m_Write(), CString(page));
}

TEST(MarkupTree, AttributesTextAndSearches)
{
    MarkupNode page;
    page.m_Parse(L"<Page><Grid Name=\"top\"><TextBlock Name=\"title\">Rooms</TextBlock>"
                 L"<Image Source=\"a.png\"><TextBlock>inner</TextBlock></Image></Grid>"
                 L"<TextBlock Name=\"\">blank</TextBlock><TextBlock Name=\"title\">second</TextBlock></Page>",
                 nullptr);
    const MarkupNode* pTitle = page.m_FindDescendant(L"TextBlock");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->m_GetAttribute(L"Name"), L"title");
    EXPECT_EQ(pTitle->m_GetAttribute(L"Missing"), L"");
    EXPECT_EQ(pTitle->m_GetText(), L"Rooms");
    EXPECT_EQ(pTitle->m_Children[0]->m_GetText(), L"Rooms");
    EXPECT_EQ(page.m_GetText(), L"");

    // Depth first, in document order: the image's own text block comes
    // before the later siblings of the image's parent.
    const MarkupNode* pNoName = page.m_FindDescendantWith(L"TextBlock", L"Name", L"");
    ASSERT_NE(pNoName, nullptr);
    EXPECT_EQ(pNoName->m_GetText(), L"inner");
    EXPECT_EQ(page.m_FindDescendantWith(L"TextBlock", L"Name", L"title"), pTitle);
    EXPECT_EQ(page.m_FindDescendant(L"Page"), nullptr); // the node itself is not tested
    EXPECT_EQ(page.m_FindDescendant(L"textblock"), nullptr);
}

TEST(MarkupTree, WritesSortedAttributesAndSelfClosingLeaves)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* written;
    } cases[] = {
        { L"<Image Name=\"n\" Height=\"5\"/>", L"<Image Height=\"5\" Name=\"n\" />" },
        { L"<TextBlock FontSize=\"12\">Hello &amp; bye</TextBlock>", L"<TextBlock FontSize=\"12\">Hello &amp; bye</TextBlock>" },
        { L"<Grid>\r\n  <Row />\r\n  <Row></Row>\r\n</Grid>", L"<Grid><Row /><Row /></Grid>" },
        { L"<p><![CDATA[a<b]]></p>", L"<p>a<b</p>" },
    };
    for (const Case& c : cases) {
        MarkupNode root;
        root.m_Parse(c.text, nullptr);
        EXPECT_EQ(root.m_Write(), c.written) << narrow(c.text);
    }
}

TEST(MarkupTree, AttributeValuesWithQuotesReadBackAsTheyWere)
{
    // A double quote in a value: written in single quotes, it reads back
    // whole; a value with both quotes has its double quotes escaped.
    MarkupNode root;
    root.m_Parse(L"<a Text='say \"hi\"'/>", nullptr);
    EXPECT_EQ(root.m_GetAttribute(L"Text"), L"say \"hi\"");
    EXPECT_EQ(root.m_Write(), L"<a Text='say \"hi\"' />");
    MarkupNode again;
    again.m_Parse(root.m_Write(), nullptr);
    EXPECT_EQ(again.m_GetAttribute(L"Text"), L"say \"hi\"");

    root.m_Attributes[CString(L"Text")] = CString(L"it's \"hi\"");
    EXPECT_EQ(root.m_Write(), L"<a Text=\"it's &quot;hi&quot;\" />");
}

TEST(MarkupTree, CloneIsDeepAndRemoveFirstChildDropsASubtree)
{
    MarkupNode root;
    root.m_Parse(L"<Page Title=\"t\"><A><B x=\"1\"/></A><C>text</C></Page>", nullptr);
    std::unique_ptr<MarkupNode> pCopy = root.m_Clone();
    EXPECT_EQ(pCopy->m_Write(), root.m_Write());

    pCopy->m_RemoveFirstChild();
    EXPECT_EQ(pCopy->m_Write(), L"<Page Title=\"t\"><C>text</C></Page>");
    EXPECT_EQ(root.m_WriteChildren(), L"<A><B x=\"1\" /></A><C>text</C>");
    pCopy->m_RemoveFirstChild();
    pCopy->m_RemoveFirstChild();
    EXPECT_EQ(pCopy->m_Write(), L"<Page Title=\"t\" />");
}

TEST(MarkupTree, DocumentParsesItsTextIntoItsTree)
{
    CXmlDocument doc(L"\uFEFF<Page Name=\"start\"><Grid /></Page>");
    EXPECT_EQ(doc.m_GetRootNode().m_strName, L"");
    EXPECT_EQ(doc.m_ParseTree(), 35);
    EXPECT_EQ(doc.m_GetRootNode().m_strName, L"Page");
    EXPECT_EQ(doc.m_GetRootNode().m_GetAttribute(L"Name"), L"start");
    EXPECT_EQ(childList(doc.m_GetRootNode()), "Grid");
}
