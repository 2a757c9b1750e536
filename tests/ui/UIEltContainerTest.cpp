/*
 * Checks how a container element measures its children, arranges them in a given rectangle, finds
 * them by name and lists them for clicks. The tests load a page from markup, give boxes a content
 * size through box(), and then call page.layout or run m_Measure and m_Arrange by hand. Arranging
 * works from the measured size, so content sizes have to be set first. The click tests follow the
 * path from the list of click items through a hit test to the page's handler.
 */
#include "ui/UITestPage.h"

#include "geometry/Mapping.h"

#include <gtest/gtest.h>

namespace {

TestBox* box(TestPage& page, const wchar_t* name, int cx, int cy)
{
    auto* pBox = static_cast<TestBox*>(page.find(name));
    pBox->m_szContent = CSize(cx, cy);
    return pBox;
}

TEST(UIEltContainer, MeasureStacksChildrenByOrientationPlusMargins)
{
    // The children are 10 by 20 and 30 by 5. Horizontal adds the widths and takes the greater
    // height (40, 20), Vertical takes the greater width and adds the heights (30, 25), and None
    // takes the greater of both (30, 20). The margin 1,2,2,5 adds 1 + 2 = 3 across and 2 + 5 = 7
    // down.
    struct Case {
        const wchar_t* orientation;
        CSize expected;
    } cases[] = {{L"Horizontal", CSize(40 + 3, 20 + 7)}, {L"Vertical", CSize(30 + 3, 25 + 7)},
                 {L"None", CSize(30 + 3, 20 + 7)}};
    for (const Case& c : cases) {
        TestPage page;
        page.load(std::wstring(L"<Page><Box Name='p' Orientation='") + c.orientation +
                  L"' Margin='1,2,2,5'><Box Name='a'/><Box Name='b'/></Box></Page>");
        box(page, L"a", 10, 20);
        box(page, L"b", 30, 5);
        EXPECT_EQ(page.find(L"p")->m_Measure(nullptr, nullptr, true, true), c.expected)
            << Text::m_ToUtf8(c.orientation);
        EXPECT_EQ(page.find(L"p")->m_GetMeasuredSize(), c.expected);
    }
}

TEST(UIEltContainer, FixedAutoAndStarSizes)
{
    TestPage page;
    page.load(L"<Page><Box Name='w' Width='120' Margin='4,0'><Box Name='c'/></Box>"
              L"<Box Name='auto'><Box Name='c2'/></Box>"
              L"<Box Name='star' Height='*'><Box Name='c3'/></Box>"
              L"<Box Name='autoH' Height='Auto'><Box Name='c4'/></Box>"
              L"<Box Name='gone' Visibility='Collapsed' Width='50'/></Page>");
    box(page, L"c", 40, 10);
    box(page, L"c2", 40, 10);
    box(page, L"c3", 40, 10)->m_szContent = CSize(40, 10);
    box(page, L"star", 0, 99);
    box(page, L"c4", 40, 10);
    box(page, L"autoH", 0, 33);
    // The fixed width replaces the child's 40 and the margin comes on top: 120 + 4 + 4 = 128. The
    // height is still the child's 10.
    EXPECT_EQ(page.find(L"w")->m_Measure(nullptr, nullptr, true, true), CSize(128, 10));
    // Auto with no content width keeps the children's width.
    EXPECT_EQ(page.find(L"auto")->m_Measure(nullptr, nullptr, true, true), CSize(40, 10));
    // A star height keeps the children's height although the content has one.
    EXPECT_EQ(page.find(L"star")->m_Measure(nullptr, nullptr, true, true), CSize(40, 10));
    EXPECT_EQ(page.find(L"autoH")->m_Measure(nullptr, nullptr, true, true), CSize(40, 33));
    CUIEltObject* pGone = page.find(L"gone");
    // A leftover size is set first, so the checks below prove that measuring a collapsed element
    // clears it, even with a Width of 50.
    pGone->m_SetMeasuredSize(CSize(5, 5));
    EXPECT_EQ(pGone->m_Measure(nullptr, nullptr, true, true), CSize(0, 0));
    EXPECT_EQ(pGone->m_GetMeasuredSize(), CSize(0, 0));
}

TEST(UIEltContainer, MarginParts)
{
    // One value sets all four sides, two mean horizontal and vertical, and with three the bottom
    // repeats the second. A part that is no number counts as 0, and values are held between
    // -100000 and 100000.
    struct Case {
        const wchar_t* margin;
        int left, top, right, bottom;
    } cases[] = {{L"4,0", 4, 0, 4, 0},   {L"0,3,6,0", 0, 3, 6, 0}, {L"5", 5, 5, 5, 5},
                 {L"1,2,3", 1, 2, 3, 2}, {L"x,2", 0, 2, 0, 2},      {L"999999999,-999999", 100000, -100000, 100000,
                                                                   -100000}};
    for (const Case& c : cases) {
        TestBox element;
        EXPECT_TRUE(element.m_SetAttribute(CString(L"Margin"), CString(c.margin)));
        // The index order is left, right, top, bottom, while the text is written left, top, right,
        // bottom.
        EXPECT_EQ(element.m_GetMargin(0), c.left) << Text::m_ToUtf8(c.margin);
        EXPECT_EQ(element.m_GetMargin(2), c.top) << Text::m_ToUtf8(c.margin);
        EXPECT_EQ(element.m_GetMargin(1), c.right) << Text::m_ToUtf8(c.margin);
        EXPECT_EQ(element.m_GetMargin(3), c.bottom) << Text::m_ToUtf8(c.margin);
    }
}

TEST(UIEltContainer, ArrangeByAlignmentCanvasOffsetsAndNarrowSpace)
{
    TestPage page;
    page.load(L"<Page><Box Name='c' HorizontalAlignment='Center' VerticalAlignment='Bottom'/>"
              L"<Box Name='r' HorizontalAlignment='Right' VerticalAlignment='Top' Margin='2,3,4,5'/>"
              L"<Box Name='wide' HorizontalAlignment='Left'/>"
              L"<Box Name='canvas' Canvas.Left='10' Canvas.Top='20' Margin='7,7'/></Page>");
    box(page, L"c", 31, 10);
    // Measures 26 by 18 with its margins. The right margin keeps it 4 from the edge, so it spans
    // 96 - 26 = 70 to 96, and the top margin puts it at 3 to 21.
    box(page, L"r", 20, 10);
    box(page, L"wide", 150, 10);
    box(page, L"canvas", 30, 40);
    page.layout(CRect(0, 0, 100, 60));
    // Half of 100 less half of 31, cut to 15, gives a left edge of 35; at the bottom, 60 - 10 =
    // 50.
    EXPECT_EQ(page.find(L"c")->m_GetRect(), CRect(35, 50, 66, 60));
    // Margins: the element's measured size holds them, the inner rectangle
    // takes them off.
    EXPECT_EQ(page.find(L"r")->m_GetRect(), CRect(70, 3, 96, 21));
    EXPECT_EQ(page.find(L"wide")->m_GetRect().left, 0);
    EXPECT_EQ(page.find(L"wide")->m_GetRect().right, 100);
    // Canvas offsets count from the available rectangle; margins play no part.
    CUIEltObject* pCanvas = page.find(L"canvas");
    pCanvas->m_Arrange(page.m_GetLayout(), CRect(100, 200, 400, 400), true, false, nullptr, 72);
    // The size still holds the margins: 30 + 7 + 7 = 44 and 40 + 7 + 7 = 54.
    EXPECT_EQ(pCanvas->m_GetRect(), CRect(110, 220, 110 + 44, 220 + 54));
}

TEST(UIEltContainer, HiddenKeepsItsRectangleAndLeavesChildrenAlone)
{
    TestPage page;
    page.load(L"<Page><Box Name='h' Visibility='Hidden'><Box Name='child'/></Box></Page>");
    CUIEltObject* pHidden = page.find(L"h");
    // Neither this rectangle nor the child's fits the space given below, so a write by m_Arrange
    // to either would show.
    pHidden->m_SetRect(CRect(1, 2, 3, 4));
    page.find(L"child")->m_SetRect(CRect(5, 6, 7, 8));
    EXPECT_TRUE(pHidden->m_Arrange(page.m_GetLayout(), CRect(0, 0, 100, 100), true, true, nullptr, 72).IsRectNull());
    EXPECT_EQ(pHidden->m_GetRect(), CRect(1, 2, 3, 4));
    EXPECT_EQ(page.find(L"child")->m_GetRect(), CRect(5, 6, 7, 8));
}

// An element that reports no area of its own, as a grid without background.
class AreaLessBox : public TestBox {
public:
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<AreaLessBox>(*this); }
    bool m_HasVisibleArea() const override { return false; }
};

TEST(UIEltContainer, ArrangeResultIsOwnRectangleUnlessItEqualsTheInnerOne)
{
    // The maker has to be registered before the page is loaded, as the markup names AreaLess. The
    // table is shared between tests, hence the erase at the end.
    TestElementMakers()[CString(L"AreaLess")] = [](UIEltContainer*) { return std::make_unique<AreaLessBox>(); };
    TestPage page;
    page.load(L"<Page><Box Name='own' HorizontalAlignment='Left' VerticalAlignment='Top'>"
              L"<Box Name='a' HorizontalAlignment='Left' VerticalAlignment='Top'/></Box>"
              L"<Box Name='fills'><Box Name='b' HorizontalAlignment='Left' VerticalAlignment='Top'/></Box>"
              L"<AreaLess Name='none'><Box Name='c' HorizontalAlignment='Left' VerticalAlignment='Top'/>"
              L"<Box Name='d'/></AreaLess></Page>");
    box(page, L"own", 50, 50);
    box(page, L"a", 10, 10);
    box(page, L"fills", 0, 0);
    box(page, L"b", 10, 10);
    box(page, L"c", 10, 10);
    page.find(L"own")->m_Measure(nullptr, nullptr, true, true);
    page.find(L"fills")->m_Measure(nullptr, nullptr, true, true);
    page.find(L"none")->m_Measure(nullptr, nullptr, true, true);
    const CRect avail(0, 0, 100, 100);
    // The element takes 50 by 50 of a space of 100 by 100. The two differ, so its own rectangle is
    // the result and the child's 10 by 10 is not used.
    EXPECT_EQ(page.find(L"own")->m_Arrange(nullptr, avail, true, true, nullptr, 72), CRect(0, 0, 50, 50));
    // Stretched over the available rectangle: its own rectangle is the inner
    // one, so the child's result replaces it.
    EXPECT_EQ(page.find(L"fills")->m_Arrange(nullptr, avail, true, true, nullptr, 72), CRect(0, 0, 10, 10));
    // Without an area the first child's result stands; the second no longer
    // replaces it.
    EXPECT_EQ(page.find(L"none")->m_Arrange(nullptr, avail, true, true, nullptr, 72), CRect(0, 0, 10, 10));
    TestElementMakers().erase(CString(L"AreaLess"));
}

TEST(UIEltContainer, FindingByNameDepthFirstAndParents)
{
    TestPage page;
    page.load(L"<Page><Box Name='outer'><Box Name='twin' Tag='key=first'/></Box><Box Name='twin' Tag='key=second'/>"
              L"</Page>");
    // The nested twin is found before the later one on the upper level, so the search goes down
    // into a child before it moves on to the next.
    EXPECT_EQ(page.find(L"twin")->m_GetKey(), L"first");
    EXPECT_EQ(page.find(L"absent"), nullptr);
    UILayout* pLayout = page.m_GetLayout();
    EXPECT_EQ(pLayout->m_FindParentOf(page.find(L"twin")), page.find(L"outer"));
    // The search covers the layout itself. Below, index 2 is past its two children and gives
    // nullptr.
    EXPECT_EQ(pLayout->m_FindByName(CString(L"test")), pLayout);
    EXPECT_EQ(pLayout->m_GetChild(2), nullptr);
}

TEST(UIEltContainer, ClickItemsChildrenFirstAndNoneFromBlockedOrCollapsed)
{
    TestPage page;
    page.load(L"<Page><Box Name='parent' MouseUp='parent_MouseUp'><Box Name='child' Click='child_Click'/></Box>"
              L"<Box Name='hidden' Visibility='Hidden' MouseUp='h'><Box Name='inner' MouseUp='i'/></Box>"
              L"<Box Name='collapsed' Visibility='Collapsed' MouseUp='c'/><Box Name='plain'/></Page>");
    CClickList list;
    page.m_AddClickItems(list, CRect(), nullptr, nullptr, nullptr, false, false, false, 72);
    // The hidden element is still listed, but not the child inside it; the collapsed one and the
    // one without a handler are left out. Both Click and MouseUp make an element clickable.
    ASSERT_EQ(list.m_GetCount(), 3u);
    EXPECT_EQ(list.m_GetAt(0)->m_GetObject(), page.find(L"child"));
    EXPECT_EQ(list.m_GetAt(1)->m_GetObject(), page.find(L"parent"));
    EXPECT_EQ(list.m_GetAt(2)->m_GetObject(), page.find(L"hidden"));

    page.inactive = true;
    CClickList blocked;
    page.m_AddClickItems(blocked, CRect(), nullptr, nullptr, nullptr, false, false, false, 72);
    EXPECT_EQ(blocked.m_GetCount(), 0u);
}

TEST(UIEltContainer, PressThroughTheClickListReachesThePageHandler)
{
    TestPage page;
    page.load(L"<Page><Box Name='ok' MouseUp='ok_MouseUp' Width='40' Height='20' HorizontalAlignment='Left' "
              L"VerticalAlignment='Top' Canvas.Left='10' Canvas.Top='10'/><Box Name='off' MouseUp='off_MouseUp' "
              L"Width='40' Height='20' Canvas.Left='60' Canvas.Top='10'/></Page>");
    // This puts ok at 10,10 to 50,30 and off at 60,10 to 100,30.
    page.layout(CRect(0, 0, 200, 100));
    page.disabled = CString(L"off");
    CClickList list;
    page.m_AddClickItems(list, CRect(), nullptr, nullptr, nullptr, false, false, false, 72);
    CZORMapping mapping;
    // The right and bottom edges belong to the element.
    ClickItem* pItem = list.m_HitTest(mapping, CPoint(50, 30));
    ASSERT_NE(pItem, nullptr);
    pItem->m_OnClick(nullptr, mapping, CPoint(50, 30));
    EXPECT_EQ(page.handled, std::vector<std::string>{"ok_MouseUp"});
    EXPECT_EQ(list.m_HitTest(mapping, CPoint(51, 30)), nullptr);
    // A disabled element ignores the release.
    list.m_HitTest(mapping, CPoint(70, 20))->m_OnClick(nullptr, mapping, CPoint(70, 20));
    // The hit test still finds the disabled element, but the click on it adds no handler call, so
    // the count stays 1.
    EXPECT_EQ(page.handled.size(), 1u);
    // Moved since the list was built: hit only where old and new overlap.
    page.find(L"ok")->m_SetRect(CRect(30, 10, 70, 30));
    // The old rectangle runs from 10 to 50 across and the new one from 30 to 70, so 20 lies only
    // in the old one and 40 in both.
    EXPECT_EQ(list.m_HitTest(mapping, CPoint(20, 20)), nullptr);
    EXPECT_NE(list.m_HitTest(mapping, CPoint(40, 20)), nullptr);
}

} // namespace
