// Wall length snapping: the rounding rule by the shown metre text and the
// pointer, and the pull of the dragged wall with its moving corners.

#include "CreatorFixture.h"

#include <gtest/gtest.h>

using namespace rctest;

namespace {

// An inner face line along +x from the origin.
const CLine kAlongX(CMPoint(0, 0), CMVector(1000, 0));

// A creator with three elements: a real corner at the origin, the moving
// (temporary) corner at the end of a horizontal wall of the length and a
// potential corner 2000 below it. The wall's inner line runs along y = 100.
struct DraggedWall {
    CreatorFloor floor;
    CRoomCreator_Edit creator{floor.pFloor, nullptr, nullptr, 0, false, 100};

    explicit DraggedWall(int nLength)
    {
        CRCChosenCorner start = Corner(&creator, 0, 0);
        start.m_ptInner = CMPoint(0, 100);
        start.m_lineInner = CLine(CMPoint(0, 100), CMVector(nLength, 0));
        start.m_nShownLength = nLength;
        CRCChosenCorner moving = Corner(&creator, nLength, 0);
        moving.m_bTemp = true;
        moving.m_ptInner = CMPoint(nLength, 100);
        CRCChosenCorner potential = Corner(&creator, nLength, 2000);
        potential.m_bPot = true;
        potential.m_ptInner = CMPoint(nLength - 100, 2000);
        creator.m_ChosenCorners.m_Append(start);
        creator.m_ChosenCorners.m_Append(moving);
        creator.m_ChosenCorners.m_Append(potential);
    }
};

// A mapping of so many pixels for 100 mm (19 is the closest zoom at which
// lengths still snap).
CZORMapping PixelsPer100mm(int nPixels)
{
    CZORMapping mapping;
    // The base scale stops at 0.125 pixels per mm; the zoom goes further.
    mapping.m_SetBaseScale(0.1);
    mapping.m_SetZoom(nPixels / 10.0);
    return mapping;
}

} // namespace

TEST(RoomCreatorLengthSnap, RoundsByTheShownTextToTheGridNearestThePointer)
{
    struct Case {
        int nLength;
        int nPointer;
        int nExpected;
    };
    const Case cases[] = {
        {3010, 3420, 3000}, {2990, 3420, 3000}, {2490, 2540, 2500}, {2510, 2540, 2500}, {4260, 4100, 4250},
        {4240, 4100, 4250}, {1740, 1700, 1750}, {1760, 1700, 1750},
        // The grid comes from the length, the value from the pointer.
        {3010, 1600, 2000},
        // No ending just off a grid value: unchanged.
        {3000, 3420, 3000}, {3020, 3420, 3020}, {2500, 2700, 2500}, {3050, 3000, 3050},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRoomCreator_Edit::m_RoundLength(c.nLength, CMPoint(c.nPointer, 700), kAlongX), c.nExpected)
            << c.nLength << " at " << c.nPointer;
}

TEST(RoomCreatorLengthSnap, PullsTheDraggedWallAndMovesItsCorners)
{
    DraggedWall wall(3010);
    wall.creator.m_SnapWallLength(1, PixelsPer100mm(19), CMPoint(3420, 300));
    const CRCChosenCornerList& list = wall.creator.m_ChosenCorners;
    EXPECT_EQ(list.m_GetAt(0).m_nShownLength, 3000);
    EXPECT_EQ(list.m_GetAt(0).m_lineInner.m_GetEndPoint(), CMPoint(3000, 100));
    EXPECT_EQ(list.m_GetAt(1).m_ptInner, CMPoint(3000, 100));
    EXPECT_EQ(list.m_GetAt(1).m_ptCorner, CMPoint(3000, 0));
    // The potential corner keeps its offset from the moving corner.
    EXPECT_EQ(list.m_GetAt(2).m_ptCorner, CMPoint(3000, 2000));
    EXPECT_EQ(list.m_GetAt(2).m_ptInner, CMPoint(2900, 2000));
    EXPECT_EQ(list.m_GetAt(0).m_vToNext, CMVector(3000, 0));
    EXPECT_EQ(list.m_GetAt(1).m_vToNext, CMVector(0, 2000));
}

TEST(RoomCreatorLengthSnap, NothingSnapsZoomedInWithTwoElementsOrOnAGridValue)
{
    {
        DraggedWall wall(3010);
        wall.creator.m_SnapWallLength(1, PixelsPer100mm(20), CMPoint(3420, 300));
        EXPECT_EQ(wall.creator.m_ChosenCorners.m_GetAt(0).m_nShownLength, 3010);
        EXPECT_EQ(wall.creator.m_ChosenCorners.m_GetAt(1).m_ptCorner, CMPoint(3010, 0));
    }
    {
        DraggedWall wall(3010);
        wall.creator.m_ChosenCorners.m_PopBack();
        wall.creator.m_SnapWallLength(1, PixelsPer100mm(19), CMPoint(3420, 300));
        EXPECT_EQ(wall.creator.m_ChosenCorners.m_GetAt(0).m_nShownLength, 3010);
        EXPECT_EQ(wall.creator.m_ChosenCorners.m_GetAt(1).m_ptCorner, CMPoint(3010, 0));
    }
    {
        DraggedWall wall(3000);
        wall.creator.m_SnapWallLength(1, PixelsPer100mm(19), CMPoint(3420, 300));
        EXPECT_EQ(wall.creator.m_ChosenCorners.m_GetAt(0).m_nShownLength, 3000);
        EXPECT_EQ(wall.creator.m_ChosenCorners.m_GetAt(1).m_ptCorner, CMPoint(3000, 0));
    }
}
