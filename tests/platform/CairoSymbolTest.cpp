// A symbol drawn through an item's display list onto a Cairo surface, at two
// sizes of the item.

#include "CairoItemCanvas.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "items/RoomItemTestSupport.h"

namespace {

class CairoSymbol : public CairoItemCanvas {
protected:
    // A black shape of the size, its top edge centred on (1000, 200).
    void m_DrawShape(int nWidth, int nDepth)
    {
        itemtest::TestItem item(nullptr, 0, 0, new Quorin::ItemMetaDrawGeneral());
        item.m_SetPos(CMPoint(1000, 200));
        item.m_SetWidth(nWidth);
        item.m_SetDepth(nDepth);
        item.m_SetSymbolName(CString(L"shape_black"));
        m_DrawItem(item);
    }
};

} // namespace

TEST_F(CairoSymbol, ShapeFollowsTheItemSize)
{
    // 1000 x 600: pixels 50..150 across, 20..80 down.
    m_DrawShape(1000, 600);
    EXPECT_EQ(pixel(55, 25), kBlack);
    EXPECT_EQ(pixel(145, 75), kBlack);
    EXPECT_EQ(pixel(160, 50), kWhite);
    EXPECT_EQ(pixel(100, 90), kWhite);
    EXPECT_EQ(pixel(100, 15), kWhite);
}

TEST_F(CairoSymbol, SameShapeNarrowAndDeep)
{
    // 400 x 1600: pixels 80..120 across, 20..180 down.
    m_DrawShape(400, 1600);
    EXPECT_EQ(pixel(85, 170), kBlack);
    EXPECT_EQ(pixel(115, 25), kBlack);
    EXPECT_EQ(pixel(70, 50), kWhite);
    EXPECT_EQ(pixel(130, 100), kWhite);
    EXPECT_EQ(pixel(100, 190), kWhite);
}
