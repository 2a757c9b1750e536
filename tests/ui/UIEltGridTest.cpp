/*
 * Checks how grids, stack panels, canvases and borders turn measured content into rectangles, and
 * which lines a border draws. Tests load a page from markup, set content sizes where they matter,
 * and then read positions after page.layout or call m_Measure and m_Arrange by hand. Measuring
 * comes first, because it gives the content sizes that rows, columns and panels need before space
 * is shared out. The border drawing test skips layout: it sets the rectangle directly and compares
 * the recorded calls.
 */
#include "ui/UITestPage.h"

#include <gtest/gtest.h>

namespace {

std::wstring columns(const std::vector<const wchar_t*>& widths)
{
    std::wstring text = L"<Grid.ColumnDefinitions>";
    for (const wchar_t* w : widths)
        text += std::wstring(L"<ColumnDefinition Width='") + w + L"'/>";
    return text + L"</Grid.ColumnDefinitions>";
}

void setContent(TestPage& page, const wchar_t* name, int cx, int cy)
{
    static_cast<TestBox*>(page.find(name))->m_szContent = CSize(cx, cy);
}

std::vector<int> columnWidths(const CUIEltGrid& grid)
{
    std::vector<int> result;
    for (int c = 0; c < grid.m_GetColumnCount(); ++c)
        result.push_back(grid.m_GetColumn(c).m_nWidth);
    return result;
}

TEST(UIEltGrid, ColumnsShareTheWidth)
{
    // In 301 pixels, 70,*,* leaves 231: the unit is 115 and the last column, being a star, takes
    // the odd pixel as 116. With a fixed last column the odd pixel is not given out, so *,*,70
    // adds up to 300. An empty width counts as one star, so *,2* and empty have a unit of 301 / 4
    // = 75, with 76 left for the last. Auto takes the content width of 30.
    struct Case {
        std::vector<const wchar_t*> widths;
        std::vector<int> expected;
    } cases[] = {
        {{L"70", L"*", L"*"}, {70, 115, 116}},
        {{L"*", L"*", L"70"}, {115, 115, 70}},
        {{L"*", L"2*", L""}, {75, 150, 76}},
        {{L"Auto", L"*"}, {30, 271}},
        // A huge weight is held at 1000, so the unit is 0 and the last column takes all.
        {{L"99999999*", L"*"}, {0, 301}},
    };
    for (const Case& c : cases) {
        TestPage page;
        page.load(L"<Page><Grid Name='g'>" + columns(c.widths) + L"<Box Name='a' Grid.Column='0'/></Grid></Page>");
        setContent(page, L"a", 30, 10);
        page.layout(CRect(0, 0, 301, 100));
        EXPECT_EQ(columnWidths(*static_cast<CUIEltGrid*>(page.find(L"g"))), c.expected);
    }
}

TEST(UIEltGrid, RowsGrowToContentAndNarrowGridsGiveContentWidths)
{
    TestPage page;
    page.load(L"<Page><Grid Name='g'><Grid.RowDefinitions><RowDefinition Height='50'/><RowDefinition Height='*'/>"
              L"</Grid.RowDefinitions>" +
              columns({L"*", L"*"}) +
              L"<Box Name='tall' Grid.Row='0' Grid.Column='1'/><Box Name='b' Grid.Row='1'/></Grid></Page>");
    setContent(page, L"tall", 120, 80);
    setContent(page, L"b", 40, 10);
    auto* pGrid = static_cast<CUIEltGrid*>(page.find(L"g"));
    // The column widths add up to 40 + 120 = 160. Row 0 is set to 50 but grows to its content of
    // 80, and the star row measures as its content of 10, so the height is 90.
    EXPECT_EQ(pGrid->m_Measure(nullptr, nullptr, true, true), CSize(160, 90));
    page.layout(CRect(0, 0, 100, 300));
    // Narrower than its content: each column its content width.
    EXPECT_EQ(columnWidths(*pGrid), (std::vector<int>{40, 120}));
    EXPECT_EQ(pGrid->m_GetRow(0).m_nHeight, 80);
    // The star row takes what row 0 leaves: 300 - 80 = 220.
    EXPECT_EQ(pGrid->m_GetRow(1).m_nHeight, 220);
    EXPECT_EQ(pGrid->m_GetCell(1, 0).m_rc, CRect(0, 80, 40, 300));
    // Measuring again starts afresh.
    setContent(page, L"tall", 20, 20);
    // With the smaller box the width is 40 + 20, and row 0 falls back to its defined 50, so the
    // height is 50 + 10.
    EXPECT_EQ(pGrid->m_Measure(nullptr, nullptr, true, true), CSize(60, 60));
}

TEST(UIEltGrid, SpansCellsAndChildrenWithoutCells)
{
    TestPage page;
    page.load(L"<Page><Grid Name='g'>" + columns({L"70", L"*", L"*"}) +
              L"<Box Name='span' Grid.ColumnSpan='2' Grid.Row='0'/><Box Name='far' Grid.Column='2' "
              L"Grid.ColumnSpan='5'/><Box Name='free'/><Box Name='outside' Grid.Row='4'/></Grid></Page>");
    page.layout(CRect(0, 0, 301, 100));
    // The columns are 70, 115 and 116 wide, so the first two reach 185. Without row definitions
    // the one row has the full height.
    EXPECT_EQ(page.find(L"span")->m_GetRect(), CRect(0, 0, 185, 100));
    // A span stops at the last column.
    EXPECT_EQ(page.find(L"far")->m_GetRect(), CRect(185, 0, 301, 100));
    // A child that names neither row nor column gets the whole grid, and so does one whose row
    // does not exist.
    EXPECT_EQ(page.find(L"free")->m_GetRect(), CRect(0, 0, 301, 100));
    EXPECT_EQ(page.find(L"outside")->m_GetRect(), CRect(0, 0, 301, 100));
}

TEST(UIEltGrid, WithoutDefinitionsOneStarCellAndTheArrangeResult)
{
    TestPage page;
    page.load(L"<Page><Grid Name='g' Margin='5,5'><Box Name='a' Width='20' Height='10' "
              L"HorizontalAlignment='Left' VerticalAlignment='Top'/></Grid>"
              L"<Grid Name='bg' Background='White' Margin='5,5'><Box Name='b'/></Grid></Page>");
    auto* pGrid = static_cast<CUIEltGrid*>(page.find(L"g"));
    EXPECT_EQ(pGrid->m_GetRowCount(), 1);
    EXPECT_EQ(pGrid->m_GetColumnCount(), 1);
    EXPECT_FALSE(pGrid->m_HasVisibleArea());
    pGrid->m_Measure(nullptr, nullptr, true, true);
    const CRect given(0, 0, 200, 100);
    // One child and no Background: the child's rectangle.
    EXPECT_EQ(pGrid->m_Arrange(nullptr, given, true, true, nullptr, 72), CRect(5, 5, 25, 15));
    auto* pBackground = static_cast<CUIEltGrid*>(page.find(L"bg"));
    pBackground->m_Measure(nullptr, nullptr, true, true);
    // With a Background the grid has an area of its own, so the result is the given rectangle less
    // 5 on each side.
    EXPECT_EQ(pBackground->m_Arrange(nullptr, given, true, true, nullptr, 72), CRect(5, 5, 195, 95));
    EXPECT_EQ(pGrid->m_Clone()->m_GetChildCount(), 1);
}

TEST(UIEltGrid, StarWeights)
{
    // A weight of 0 marks a width that is not a star. A star with 0 or an unreadable number weighs
    // 1, and large weights stop at 1000.
    EXPECT_EQ(CUIEltGrid::m_StarWeight(CString(L"*")), 1);
    EXPECT_EQ(CUIEltGrid::m_StarWeight(CString(L"3*")), 3);
    EXPECT_EQ(CUIEltGrid::m_StarWeight(CString(L"0*")), 1);
    EXPECT_EQ(CUIEltGrid::m_StarWeight(CString(L"x*")), 1);
    EXPECT_EQ(CUIEltGrid::m_StarWeight(CString(L"5000*")), 1000);
    EXPECT_EQ(CUIEltGrid::m_StarWeight(CString(L"Auto")), 0);
}

TEST(UIEltPanels, StackPanelPlacesChildrenOnePixelApart)
{
    TestPage page;
    page.load(L"<Page><StackPanel Name='row' Orientation='Horizontal' HorizontalAlignment='Left' "
              L"VerticalAlignment='Top'><Box Name='a' Width='40' Height='10'/><Box Name='gone' "
              L"Visibility='Collapsed' Width='30'/><Box Name='b' Width='60' Height='10' Margin='0,0,3,0'/>"
              L"<Box Name='c' Width='5' Height='5'/></StackPanel>"
              L"<StackPanel Name='column' Canvas.Left='0' Canvas.Top='50'><Box Name='d' Height='10'/>"
              L"<Box Name='gone2' Visibility='Collapsed' Height='10'/><Box Name='e' Height='10'/></StackPanel></Page>");
    page.layout(CRect(10, 0, 400, 300));
    EXPECT_EQ(page.find(L"a")->m_GetRect().left, 10);
    EXPECT_EQ(page.find(L"b")->m_GetRect().left, 51);
    // With its right margin b measures 60 + 3, so c starts at 51 + 63 + 1 = 115. The collapsed box
    // between a and b adds neither its width nor a gap.
    EXPECT_EQ(page.find(L"c")->m_GetRect().left, 51 + 60 + 1 + 3);
    // The panel counts the pixel between each two children that take a
    // place, so its last child ends at its right edge, not past it.
    EXPECT_EQ(page.find(L"row")->m_GetMeasuredSize(), CSize(40 + 63 + 5 + 2, 10));
    EXPECT_EQ(page.find(L"c")->m_GetRect().right, page.find(L"row")->m_GetRect().right);
    EXPECT_EQ(page.find(L"d")->m_GetRect().top, 50);
    EXPECT_EQ(page.find(L"e")->m_GetRect().top, 61);
    EXPECT_EQ(page.find(L"column")->m_GetMeasuredSize().cy, 10 + 1 + 10);
    EXPECT_EQ(page.find(L"e")->m_GetRect().bottom, page.find(L"column")->m_GetRect().bottom);
}

TEST(UIEltPanels, AStackPanelOfFixedSizeKeepsIt)
{
    TestPage page;
    page.load(L"<Page><StackPanel Name='row' Orientation='Horizontal' Width='90' Height='12'><Box Width='40' "
              L"Height='10'/><Box Width='40' Height='10'/></StackPanel><StackPanel Name='column' Height='15'>"
              L"<Box Width='4' Height='10'/><Box Width='4' Height='10'/></StackPanel></Page>");
    page.layout(CRect(0, 0, 400, 300));
    // The row's children need only 40 + 1 + 40 = 81 by 10, and the column's need 10 + 1 + 10 = 21
    // down, but a set Width or Height wins in both directions. The column's unset width still
    // comes from its children.
    EXPECT_EQ(page.find(L"row")->m_GetMeasuredSize(), CSize(90, 12));
    EXPECT_EQ(page.find(L"column")->m_GetMeasuredSize(), CSize(4, 15));
}

TEST(UIEltPanels, CanvasIsAsWideAsItsWidestChild)
{
    TestPage page;
    page.load(L"<Page><Canvas Name='c' Width='Auto'><Box Name='a' Canvas.Left='0' Width='50' Height='5'/>"
              L"<Box Name='b' Canvas.Left='300' Width='80' Height='7'/></Canvas></Page>");
    // Canvas.Left does not count here: the width is the greatest child width, 80, although b ends
    // 380 pixels from the canvas's left edge.
    EXPECT_EQ(page.find(L"c")->m_Measure(nullptr, nullptr, true, true), CSize(80, 7));
    page.layout(CRect(0, 0, 500, 100));
    EXPECT_EQ(page.find(L"b")->m_GetRect().left, page.find(L"c")->m_GetRect().left + 300);
    EXPECT_EQ(page.find(L"c")->m_GetContentOffset(), page.find(L"c")->m_GetRect());
}

std::vector<std::string> drawBorder(const wchar_t* attributes, bool* pHasArea = nullptr)
{
    TestPage page;
    page.load(std::wstring(L"<Page><Border Name='b' ") + attributes + L"/></Page>");
    CUIEltObject* pBorder = page.find(L"b");
    if (pHasArea)
        *pHasArea = pBorder->m_HasVisibleArea();
    pBorder->m_SetRect(CRect(10, 10, 50, 30));
    UIRecordingDrawing drawing;
    pBorder->m_DrawSelf(drawing, &page, page.m_GetLayout(), nullptr);
    return drawing.calls;
}

TEST(UIEltPanels, BorderLines)
{
    // Thicknesses read left, top, right, bottom. Unequal sides are drawn one by one, each with its
    // own pen and line, and the top with thickness 0 is left out.
    EXPECT_EQ(drawBorder(L"BorderBrush='#FFA0A0A0' BorderThickness='2,0,2,2'"),
              (std::vector<std::string>{"pen 10526880 2 0", "line 10,10 10,30", "pen 10526880 2 0", "line 50,10 50,30",
                                        "pen 10526880 2 0", "line 10,30 50,30"}));
    // Four equal sides become one rectangle, with right and bottom one pixel further at 51 and 31.
    // The colour is recorded with blue in the highest byte, so a blue of 0x80 gives 0x800000, or
    // 8388608.
    EXPECT_EQ(drawBorder(L"BorderBrush='#FF000080' BorderThickness='1,1,1,1'"),
              (std::vector<std::string>{"brush 0 1 255", "pen 8388608 1 0", "rect 10 10 51 31"}));
    EXPECT_EQ(drawBorder(L"BorderBrush='Black' BorderThickness='3'"),
              (std::vector<std::string>{"brush 0 1 255", "pen 0 3 0", "rect 10 10 51 31"}));
    // Unequal sides again, so each of the four takes a pen and a line: 4 * 2 = 8 calls.
    EXPECT_EQ(drawBorder(L"BorderBrush='Black' BorderThickness='1,2'").size(), 8u);
    bool bHasArea = true;
    // Without a BorderBrush nothing is drawn and the border reports no area, although it has a
    // thickness.
    EXPECT_TRUE(drawBorder(L"BorderThickness='1,1,1,1'", &bHasArea).empty());
    EXPECT_FALSE(bHasArea);
}

TEST(UIEltPanels, BorderArrangeAddsItsThicknesses)
{
    TestPage page;
    page.load(L"<Page><Border Name='b' BorderBrush='Black' BorderThickness='1,2,3,4'><Box Name='in'/></Border>"
              L"</Page>");
    CUIEltObject* pBorder = page.find(L"b");
    pBorder->m_Measure(nullptr, nullptr, true, true);
    // Each thickness is added to its coordinate, 0 + 1, 0 + 2, 100 + 3 and 100 + 4, so right and
    // bottom lie past the given rectangle. The content offset starts one pixel further in at the
    // left and top.
    EXPECT_EQ(pBorder->m_Arrange(nullptr, CRect(0, 0, 100, 100), true, true, nullptr, 72), CRect(1, 2, 103, 104));
    EXPECT_EQ(pBorder->m_GetContentOffset(), CRect(2, 3, 103, 104));
    EXPECT_EQ(pBorder->m_GetStretchMode(), L"None");
    const auto pCopy = pBorder->m_Clone();
    EXPECT_EQ(static_cast<CUIEltBorder&>(*pCopy).m_GetThickness(3), 4);
}

} // namespace
