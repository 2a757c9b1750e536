// Dragging a room's corner as the user does: a press on the corner starts
// the corner tracker through the interface, moves step it with the clock
// running, and the release writes the corner into the room as one
// "Move corner" step that one Undo takes back byte for byte.
//
// The default room's walls run (0,0) -> (-2000,0) -> (-2000,-2000) ->
// (0,-2000) -> (0,0); the dragged corner is the start of the first wall,
// (0,0), between the wall from (0,-2000) and the wall to (-2000,0).

#include "DragGestureFixture.h"

#include "app/Tracker.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "editing/CornerTracker.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A corner's click item over a square of view pixels: a press starts the
// corner tracker at the plan point, as the plan's corner items do.
class CornerPress : public ClickItemPixels {
public:
    CornerPress(CWall* pWall, const CRect& rc) : ClickItemPixels(pWall, 12, rc), m_pWall(pWall) {}
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& pt) override
    {
        dynamic_cast<CZORInterface*>(pInterface)->m_TrackCorner(m_pWall, mapping.m_ScreenToWorld(pt));
    }
    CWall* m_pWall;
};

class CornerDrag : public DragGestureFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_TakeBaseStep();
    }
    CNormalWall* m_Wall(int i) { return m_Room()->m_GetWall(i)->m_GetNormalWall(); }
    // Presses the wall's start corner (the first wall's by default), moves
    // through the points and releases at the last one.
    void m_Drag(const std::vector<CMPoint>& moves, int nWall = 0)
    {
        const CPoint from = View(m_Wall(nWall)->m_GetStart().x, m_Wall(nWall)->m_GetStart().y);
        m_PressAndDrag(std::make_unique<CornerPress>(m_Wall(nWall), Around(from)), from, moves);
    }
    void m_ExpectOneMoveCornerStep() { m_ExpectOneStep(L"Move corner"); }
    static bool Near(const CMPoint& a, const CMPoint& b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }
};

} // namespace

TEST_F(CornerDrag, TheDefaultRoomRunsAsTheTestsAssume)
{
    ASSERT_EQ(m_Room()->m_GetWallCount(), 4);
    EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 0));
    EXPECT_EQ(m_Wall(0)->m_GetEnd(), CMPoint(-2000, 0));
    EXPECT_EQ(m_Wall(0)->m_GetPrevWall()->m_GetStart(), CMPoint(0, -2000));
}

TEST_F(CornerDrag, ACornerDragged300MovesBothWallsAndRecalculatesTheRoom)
{
    const int64_t nAreaBefore = m_Room()->m_GetFloorArea();
    m_Drag({CMPoint(100, 100), CMPoint(300, 300)});
    EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(300, 300));
    EXPECT_EQ(m_Wall(0)->m_GetPrevWall()->m_GetEnd(), CMPoint(300, 300));
    EXPECT_EQ(m_Wall(0)->m_GetEnd(), CMPoint(-2000, 0));
    // The two triangles the corner added: 2000 x 300 / 2 twice.
    EXPECT_GT(m_Room()->m_GetFloorArea(), nAreaBefore);
    m_ExpectOneMoveCornerStep();
}

TEST_F(CornerDrag, AReleaseWithoutMovementRecordsNothing)
{
    m_Drag({});
    m_ExpectNothingRecorded();
}

TEST_F(CornerDrag, ADropWithinSixPixelsOfTheStartPutsTheCornerBackExactly)
{
    m_Drag({CMPoint(400, 300), CMPoint(40, 30)});
    EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 0));
    m_ExpectNothingRecorded();
}

TEST_F(CornerDrag, InvalidCandidatesLeaveTheCornerWhereItWas)
{
    struct Case {
        const char* what;
        CMPoint pt;
    };
    const Case cases[] = {
        // The first wall would be 141 long.
        {"short wall", CMPoint(-1900, 100)},
        // 39.7 degrees at the corner itself.
        {"sharp corner", CMPoint(1500, 2000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Drag({c.pt});
        EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 0));
        m_ExpectNothingRecorded();
    }
}

TEST_F(CornerDrag, ACornerNearTheFarEndsAxisTakesItsExactCoordinate)
{
    // 40 off the x of the previous wall's start, which lies 2400 away in y.
    m_Drag({CMPoint(40, 400)});
    EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 400));
    m_ExpectOneMoveCornerStep();
}

TEST_F(CornerDrag, TheReleaseSquaresNearlyStraightWalls)
{
    // The previous wall runs 3.7 degrees off the y axis and becomes
    // vertical, the corner moving along the first wall's line (7.9 degrees
    // off, kept) onto x = 0: y = 300 - 150 * 300 / 2150.
    m_Drag({CMPoint(150, 300)});
    EXPECT_TRUE(Near(m_Wall(0)->m_GetStart(), CMPoint(0, 279))) << m_Wall(0)->m_GetStart().x << ","
                                                                 << m_Wall(0)->m_GetStart().y;
    m_ExpectOneMoveCornerStep();
}

TEST_F(CornerDrag, TheReleaseMakesAWallNearFortyFiveDegreesExactlyDiagonal)
{
    // The previous wall stays vertical; the first wall runs 2000 across and
    // 1950 down, 44.3 degrees, and becomes exactly diagonal through its
    // far end (-2000, 0).
    m_Drag({CMPoint(0, 1950)});
    EXPECT_TRUE(Near(m_Wall(0)->m_GetStart(), CMPoint(0, 2000))) << m_Wall(0)->m_GetStart().x << ","
                                                                  << m_Wall(0)->m_GetStart().y;
    m_ExpectOneMoveCornerStep();
}

// The first wall typed 2000 long.
class CornerDragTyped : public CornerDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom();
        // Typed (not derived), as the size pad leaves it.
        m_Wall(0)->m_SetEnteredLength(CMPoint(), 2000, 0, false, false);
        m_Room()->m_DeriveLengths();
        m_TakeBaseStep();
    }
};

TEST_F(CornerDragTyped, AWallOutOfItsTypedSizeByMoreThan400IsFlagged)
{
    struct Case {
        int x;
        bool bFlagged;
    };
    // The first wall typed 2000 becomes 2400 (not flagged) or 2450.
    ASSERT_EQ(m_Wall(0)->m_GetEnteredLength(), 2000);
    for (const Case& c : {Case{400, false}, Case{450, true}}) {
        SCOPED_TRACE(c.x);
        m_Drag({CMPoint(c.x, 0)});
        EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(c.x, 0));
        EXPECT_EQ(m_Wall(0)->m_IsOutOfScale(), c.bFlagged);
        m_ExpectOneMoveCornerStep();
    }
}

TEST_F(CornerDrag, ACornerDroppedOnAFarEndMergesTheEmptyWallAway)
{
    m_Drag({CMPoint(-1000, 0), CMPoint(-1980, 10)});
    EXPECT_EQ(m_Room()->m_GetWallCount(), 3);
    m_ExpectOneMoveCornerStep();
    EXPECT_EQ(m_Room()->m_GetWallCount(), 4);
}

namespace {

// The default room without its last wall: the triangle (0,0) -> (-2000,0)
// -> (-2000,-2000).
class TriangleCornerDrag : public CornerDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] {
            m_Room()->m_RemoveWall(&m_Data(), m_Room()->m_GetWall(3), m_Interface().m_GetMapping());
            m_Room()->m_UpdateWallVectors();
        });
        m_TakeBaseStep();
    }
};

} // namespace

TEST_F(TriangleCornerDrag, ACornerDroppedOnAFarEndOfATriangleIsRefused)
{
    ASSERT_EQ(m_Room()->m_GetWallCount(), 3);
    ASSERT_EQ(m_Wall(0)->m_GetPrevWall()->m_GetStart(), CMPoint(-2000, -2000));
    m_Drag({CMPoint(-1000, 0), CMPoint(-1980, 10)});
    EXPECT_EQ(m_Room()->m_GetWallCount(), 3);
    EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 0));
    EXPECT_FALSE(m_Wall(0)->m_GetNormalWall() == nullptr);
    m_ExpectNothingRecorded();
}

namespace {

// A 1000-wide room across the first half of the first wall, so that the
// first wall's sections adjoin that room from 0 to 1000 and nothing beyond.
class SectionCornerDrag : public CornerDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] { m_AddSquareRoom(CMPoint(-1000, 100), CMVector(1000, 0)); });
        m_TakeBaseStep();
    }
};

} // namespace

TEST_F(SectionCornerDrag, AWallIsSplitSoThatOnlyTheRunAtTheCornerMoves)
{
    ASSERT_GT(m_Wall(0)->m_GetSectionCount(), 1);
    // The corner (-2000,0) ends the first wall, whose run at the corner
    // starts 1000 along it; one internal thickness more of the run against
    // the other room stays too: the range starts at (-900,0). The corner
    // goes out towards the other room, so the split is placed opposite that
    // room's corner: its outer face corner (-1100,100) seen along the
    // connector's direction (1100,-300) meets the wall at x = -1100 + 1100/3
    // = -733, one thickness on towards the corner: (-833,0).
    m_Drag({CMPoint(-2000, 100), CMPoint(-2000, 300)}, 1);
    EXPECT_EQ(m_Starts(), (std::vector<CMPoint>{CMPoint(0, 0), CMPoint(-833, 0), CMPoint(-2000, 300),
                                                CMPoint(-2000, -2000), CMPoint(0, -2000)}));
    m_ExpectOneMoveCornerStep();
}

namespace {

// The default room with a second room beside it, whose walls turn the other
// way round.
class LineUpCornerDrag : public CornerDrag {
protected:
    void SetUp() override { testsupport::AppFixture::SetUp(); }
    void m_OpenBeside(const CMPoint& ptStart, const CMVector& vSide)
    {
        m_OpenDefaultRoom([&] { m_AddSquareRoom(ptStart, vSide); });
        m_TakeBaseStep();
    }
};

} // namespace

TEST_F(LineUpCornerDrag, AnAxisAlignedWallLinesUpOneThicknessFromTheOtherRoomsWall)
{
    // The other room's wall (-2000,150) -> (0,150) runs the other way, 150
    // from the first wall once the corner is at (300,0): the first wall moves
    // to one internal thickness (100) from it, y = 50; the wall after it
    // starts there, and the corner slides along the previous wall's line
    // (0,-2000) + t (300,2000) to y = 50: x = 307.5.
    m_OpenBeside(CMPoint(-2000, 150), CMVector(2000, 0));
    m_Drag({CMPoint(200, 0), CMPoint(300, 0)});
    EXPECT_TRUE(Near(m_Wall(0)->m_GetStart(), CMPoint(307, 50)) || Near(m_Wall(0)->m_GetStart(), CMPoint(308, 50)))
        << m_Wall(0)->m_GetStart().x << "," << m_Wall(0)->m_GetStart().y;
    EXPECT_EQ(m_Wall(0)->m_GetEnd(), CMPoint(-2000, 50));
    m_ExpectOneMoveCornerStep();
}

TEST_F(LineUpCornerDrag, TheWallBeforeTheCornerLinesUpTooAndItsStartSlidesAlongTheWallBefore)
{
    // The other room's wall (250,0) -> (250,-2000) runs against the previous
    // wall, which moves from x = 0 to x = 150; its start slides along the
    // wall before it (y = -2000), and the corner along the first wall's line
    // (0,400) + t (-2000,-400) to x = 150: y = 430.
    m_OpenBeside(CMPoint(250, 0), CMVector(0, -2000));
    ASSERT_EQ(m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().back()->m_GetWall(0)->m_GetEnd(),
              CMPoint(250, -2000));
    m_Drag({CMPoint(0, 200), CMPoint(0, 400)});
    EXPECT_TRUE(Near(m_Wall(0)->m_GetStart(), CMPoint(150, 430))) << m_Wall(0)->m_GetStart().x << ","
                                                                   << m_Wall(0)->m_GetStart().y;
    EXPECT_EQ(m_Wall(0)->m_GetPrevWall()->m_GetStart(), CMPoint(150, -2000));
    m_ExpectOneMoveCornerStep();
}

namespace {

// A 1000-wide room across the far half of the first wall: its sections are
// (0,1000) on the outside and (1000,2000) against that room, whose walls run
// (-2000,100) -> (-1000,100) -> (-1000,1100) ...
class FarSectionCornerDrag : public CornerDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] { m_AddSquareRoom(CMPoint(-2000, 100), CMVector(1000, 0)); });
        m_TakeBaseStep();
    }
};

} // namespace

TEST_F(FarSectionCornerDrag, TheSplitIsPlacedOppositeTheNeighboursCornerWhenTheCornerGoesOut)
{
    ASSERT_GT(m_Wall(0)->m_GetSectionCount(), 1);
    // Only the outside run moves, up to one internal thickness past it:
    // (-1100,0). The corner goes out, so the rest of the wall starts
    // opposite the other room's corner instead: that room's wall line
    // y = 100 meets its next wall's outer face x = -900 at (-900,100), which
    // seen along the connector's direction (-1100,-300) lies over
    // x = -900 - 1100/3 = -1266.7 on the wall (to the millimetre towards 0:
    // -1266); one thickness back towards the corner: (-1166,0).
    m_Drag({CMPoint(0, 100), CMPoint(0, 300)});
    EXPECT_EQ(m_Starts(), (std::vector<CMPoint>{CMPoint(-1166, 0), CMPoint(-2000, 0), CMPoint(-2000, -2000),
                                                CMPoint(0, -2000), CMPoint(0, 300)}));
    m_ExpectOneMoveCornerStep();
}
