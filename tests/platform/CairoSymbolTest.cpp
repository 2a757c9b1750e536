// A symbol drawn through an item's display list onto a Cairo surface, at two
// sizes of the item.

#include "CairoCanvas.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "items/RoomItemTestSupport.h"

namespace {

// At a tenth of a pixel per millimetre, 200 pixels show 2000 millimetres.
class CairoSymbol : public CairoCanvas {
protected:
    void SetUp() override
    {
        CairoCanvas::SetUp();
        m_mapping.m_SetBaseScale(0.1);
    }

    // A black shape of the size, its top edge centred on (1000, 200).
    void m_DrawShape(int nWidth, int nDepth)
    {
        itemtest::TestItem item(nullptr, 0, 0, new Quorin::ItemMetaDrawGeneral());
        item.m_SetPos(CMPoint(1000, 200));
        item.m_SetWidth(nWidth);
        item.m_SetDepth(nDepth);
        item.m_SetSymbolName(CString(L"shape_black"));
        CMetaDraw* pList = item.m_GetMainMetaDraw(nullptr, &m_mapping);
        ASSERT_NE(pList, nullptr);
        CZORDrawTextMeasurerCairo measurer;
        pList->m_Layout(&m_mapping, &measurer, false);
        pList->m_Draw(*m_pDrawing, kBlack, false, 0, false, 0);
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
