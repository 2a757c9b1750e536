// Doors drawn through their own display lists onto a Cairo surface: the
// room-coloured gap in the wall, white jambs and panels, black outlines.

#include "CairoCanvas.h"

#include "drawing/MetaDraw.h"
#include "editing/ItemMetaDrawEditor.h"
#include "editing/RoomItemEditor.h"
#include "items/RoomItemDoorKinds.h"
#include "items/RoomItemTestSupport.h"

#include <memory>

namespace {

constexpr int kRoomFill = 0x00C000;

// Paints the codes of the room behind the door in one colour, as the plan
// does with the room's fill.
class RoomFillEditor : public Quorin::RoomItemEditor {
public:
    int m_GetFillColour(const CRoomItem&, const CZORMapping*, int nCode, bool, bool, bool, int, int,
                        int) const override
    {
        if (nCode == 0x10000 || nCode == 0x70000 || nCode == 0x80000)
            return kRoomFill;
        return nCode;
    }
};

// At a tenth of a pixel per millimetre, 200 pixels show 2000 millimetres;
// the wall runs along y = 600 (pixel row 60), the room below it.
class CairoDoor : public CairoCanvas {
protected:
    void SetUp() override
    {
        CairoCanvas::SetUp();
        m_mapping.m_SetBaseScale(0.1);
    }

    template<typename Door>
    std::unique_ptr<CRoomItemDoor> m_Make(int32_t nWidth)
    {
        auto pDoor = std::make_unique<Door>(&m_wall, nullptr, new RoomFillEditor(), new Quorin::ItemMetaDrawEditor(),
                                            nullptr);
        pDoor->m_SetWidth(nWidth);
        pDoor->m_SetWallPos(1000);
        return pDoor;
    }

    void m_Draw(CRoomItemDoor& door)
    {
        CMetaDraw* pList = door.m_GetMainMetaDraw(nullptr, &m_mapping);
        ASSERT_NE(pList, nullptr);
        CZORDrawTextMeasurerCairo measurer;
        pList->m_Layout(&m_mapping, &measurer, false);
        pList->m_Draw(*m_pDrawing, kBlack, false, 0, false, 0);
    }

    // A black line, whole or shared with its neighbour.
    static bool m_IsOutline(int nColour) { return nColour != kWhite && nColour != kRoomFill; }

    itemtest::TestWall m_wall {CMPoint(0, 600), CMVector(5000, 0)};
};

} // namespace

TEST_F(CairoDoor, SingleDoorOpensIntoTheRoom)
{
    // 800 wide at x = 1000: the gap from pixel 50 to 150 with its jambs,
    // the leaf hinged at (140, 50) and open to (140, 130).
    std::unique_ptr<CRoomItemDoor> pDoor = m_Make<CRoomItemDoorSingle>(800);
    m_Draw(*pDoor);
    EXPECT_EQ(pixel(100, 55), kRoomFill);
    EXPECT_EQ(pixel(120, 80), kRoomFill);
    EXPECT_EQ(pixel(55, 55), kWhite);
    EXPECT_EQ(pixel(145, 55), kWhite);
    EXPECT_TRUE(m_IsOutline(pixel(50, 55)));
    EXPECT_TRUE(m_IsOutline(pixel(140, 100)));
    // Beyond the swing and beside the door nothing is drawn.
    EXPECT_EQ(pixel(70, 120), kWhite);
    EXPECT_EQ(pixel(30, 55), kWhite);
}

TEST_F(CairoDoor, BifoldPanelsFoldOutOfTheGap)
{
    // 1200 wide, two panels on the left and one on the right.
    std::unique_ptr<CRoomItemDoor> pDoor = m_Make<RoomItemDoorBifold>(1200);
    pDoor->m_GetBifold()->m_SetRightPanels(1);
    m_Draw(*pDoor);
    EXPECT_EQ(pixel(130, 52), kRoomFill);
    EXPECT_EQ(pixel(62, 65), kWhite);
    int nOutline = 0;
    for (int y = 50; y < 80; ++y)
        for (int x = 50; x < 110; ++x)
            nOutline += m_IsOutline(pixel(x, y)) ? 1 : 0;
    EXPECT_GT(nOutline, 60);
    EXPECT_EQ(pixel(62, 90), kWhite);
    EXPECT_EQ(pixel(180, 100), kWhite);
}
