// Dragging a room's wall sideways as the user does: a press on the wall
// starts the wall tracker through the interface, moves step it with the
// clock running, and the release writes the move into the room as one
// "Move wall" step that one Undo takes back byte for byte.
//
// The dragged wall is the default room's first, (0,0) -> (-2000,0), with
// the room on its -y side; a door stands on it 1000 from its start.

#include "DragGestureFixture.h"

#include "app/Tracker.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "editing/WallTracker.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/WallSection.h"
#include "model/ZORData.h"
#include "support/TestCanvas.h"
#include "support/TestUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A wall's click item over a square of view pixels: a press starts the
// wall tracker at the plan point, as the plan's wall items do.
class WallPress : public ClickItemPixels {
public:
    WallPress(CWall* pWall, const CRect& rc) : ClickItemPixels(pWall, 11, rc), m_pWall(pWall) {}
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& pt) override
    {
        auto* pIfc = dynamic_cast<CZORInterface*>(pInterface);
        pIfc->m_TrackWall(m_pWall, mapping.m_ScreenToWorld(pt), false,
                          pIfc->m_GetData()->m_GetInternalWallThickness());
    }
    CWall* m_pWall;
};

class WallDrag : public DragGestureFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom([this] {
            m_Room()->m_CreateItem(ItemKind::kDoor, 0, CString(), m_Room()->m_GetWall(0), CMPoint(-1000, 0));
        });
        m_TakeBaseStep();
    }
    CNormalWall* m_Wall(int i) { return m_Room()->m_GetWall(i)->m_GetNormalWall(); }
    CRoomItem* m_Door() { return m_Room()->m_GetItems().front().get(); }
    // Presses the wall at the plan point (the first wall at (-1000, 0) by
    // default), moves through the points and releases at the last one.
    void m_Drag(const std::vector<CMPoint>& moves, const CMPoint& from = CMPoint(-1000, 0))
    {
        CWall* pWall = m_Room()->m_FindWallAt(from);
        ASSERT_NE(pWall, nullptr);
        const CPoint pt = View(from.x, from.y);
        m_PressAndDrag(std::make_unique<WallPress>(pWall, Around(pt)), pt, moves);
    }
    void m_ExpectOneMoveWallStep() { m_ExpectOneStep(L"Move wall"); }
};

} // namespace

TEST_F(WallDrag, AWallMovedStretchesBothNeighboursAndKeepsItsDoor)
{
    m_Drag({CMPoint(-1000, 100), CMPoint(-1000, 300)});
    ASSERT_EQ(m_Room()->m_GetWallCount(), 4);
    EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 300));
    EXPECT_EQ(m_Wall(0)->m_GetEnd(), CMPoint(-2000, 300));
    // The neighbours stay joined to it.
    EXPECT_EQ(m_Wall(0)->m_GetPrevWall()->m_GetStart(), CMPoint(0, -2000));
    EXPECT_EQ(m_Wall(0)->m_GetNextWall()->m_GetEnd(), CMPoint(-2000, -2000));
    EXPECT_EQ(m_Door()->m_GetWall(), m_Wall(0));
    EXPECT_EQ(m_Door()->m_GetWallPos(), 1000);
    m_ExpectOneMoveWallStep();
}

TEST_F(WallDrag, AReleaseWithoutMovementRecordsNothing)
{
    m_Drag({});
    m_ExpectNothingRecorded();
}

TEST_F(WallDrag, TheWallDoesNotMoveBeforeFourPixelsSideways)
{
    // 3 pixels across (and any distance along) are not yet a drag.
    m_Drag({CMPoint(-1500, 30)});
    EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 0));
    m_ExpectNothingRecorded();
}

TEST_F(WallDrag, AFourWalledRoomRefusesANeighbourOf149OrLess)
{
    // 1000 in is valid; 1860 in would leave the neighbours 140 long, and
    // the wall stays at the last valid line.
    m_Drag({CMPoint(-1000, -1000), CMPoint(-1000, -1860)});
    EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, -1000));
    m_ExpectOneMoveWallStep();
}

namespace {

// The first wall cut into pieces that run straight on: (0,0) -> (-700,0) ->
// (-1400,0) -> (-2000,0), a door on the middle piece 300 from its start.
class StraightWallDrag : public WallDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] {
            CRoom* pRoom = m_Room();
            std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
            CNormalWall* pFirst = pRoom->m_GetWall(0)->m_GetNormalWall();
            CNormalWall* pMiddle = pRoom->m_InsertWallAfter(pFirst, pFactory.get());
            pMiddle->m_SetStart(CMPoint(-700, 0));
            CNormalWall* pLast = pRoom->m_InsertWallAfter(pMiddle, pFactory.get());
            pLast->m_SetStart(CMPoint(-1400, 0));
            pRoom->m_UpdateWallVectors();
            pRoom->m_CreateItem(ItemKind::kDoor, 0, CString(), pFirst, CMPoint(-1000, 0));
            pMiddle->m_TakeItemsFrom(*pFirst, 700, 1400);
        });
        m_TakeBaseStep();
    }
};

} // namespace

TEST_F(StraightWallDrag, TheRoomKeepsItsPiecesAsTheTestsAssume)
{
    EXPECT_EQ(m_Starts(), (std::vector<CMPoint>{CMPoint(0, 0), CMPoint(-700, 0), CMPoint(-1400, 0),
                                                CMPoint(-2000, 0), CMPoint(-2000, -2000), CMPoint(0, -2000)}));
    EXPECT_EQ(m_Door()->m_GetWall()->m_GetStart(), CMPoint(-700, 0));
    EXPECT_EQ(m_Door()->m_GetWallPos(), 300);
}

TEST_F(StraightWallDrag, APieceBetweenStraightNeighboursGetsTwoConnectorsAndKeepsItsDoor)
{
    m_Drag({CMPoint(-1000, 100), CMPoint(-1000, 300)}, CMPoint(-1000, 0));
    EXPECT_EQ(m_Starts(), (std::vector<CMPoint>{CMPoint(0, 0), CMPoint(-700, 0), CMPoint(-700, 300),
                                                CMPoint(-1400, 300), CMPoint(-1400, 0), CMPoint(-2000, 0),
                                                CMPoint(-2000, -2000), CMPoint(0, -2000)}));
    ASSERT_EQ(m_Door()->m_GetWall()->m_GetStart(), CMPoint(-700, 300));
    EXPECT_EQ(m_Door()->m_GetWallPos(), 300);
    m_ExpectOneMoveWallStep();
}

TEST_F(StraightWallDrag, APieceWithOneStraightNeighbourGetsOneConnector)
{
    // The last piece: the piece before it runs straight on, the wall after
    // it turns and stretches. The room's tidying merges the two pieces left
    // in line.
    m_Drag({CMPoint(-1700, 100), CMPoint(-1700, 300)}, CMPoint(-1700, 0));
    EXPECT_EQ(m_Starts(), (std::vector<CMPoint>{CMPoint(0, 0), CMPoint(-1400, 0),
                                                CMPoint(-1400, 300), CMPoint(-2000, 300), CMPoint(-2000, -2000),
                                                CMPoint(0, -2000)}));
    m_ExpectOneMoveWallStep();
}

namespace {

// A second room across the first wall, one internal wall thickness (100)
// away: its wall (-2000,100) -> (0,100) is the other face of the first wall.
class PairedWallDrag : public WallDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] { m_AddSquareRoom(CMPoint(-2000, 100), CMVector(2000, 0)); });
        m_TakeBaseStep();
    }
    CRoom* m_Other() { return m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().back(); }
    int m_OtherFaceY() { return m_Other()->m_GetWall(0)->m_GetStart().y; }
};

} // namespace

TEST_F(PairedWallDrag, TheNeighbouringRoomsWallMovesAlongUnlessCtrlWasHeld)
{
    ASSERT_EQ(m_OtherFaceY(), 100);
    m_Drag({CMPoint(-1000, -100), CMPoint(-1000, -300)});
    EXPECT_EQ(m_Wall(0)->m_GetStart().y, -300);
    EXPECT_EQ(m_OtherFaceY(), -200);
    m_ExpectOneMoveWallStep();

    m_Interface().m_SetModifiers(2);
    m_Drag({CMPoint(-1000, -100), CMPoint(-1000, -300)});
    EXPECT_EQ(m_Wall(0)->m_GetStart().y, -300);
    EXPECT_EQ(m_OtherFaceY(), 100);
    m_ExpectOneMoveWallStep();
}

TEST_F(PairedWallDrag, ThePartnerStaysBehindOnceTheWallIsMoreThan1000Away)
{
    m_Drag({CMPoint(-1000, -500), CMPoint(-1000, -1200)});
    EXPECT_EQ(m_Wall(0)->m_GetStart().y, -1200);
    EXPECT_EQ(m_OtherFaceY(), 100);
    m_ExpectOneMoveWallStep();
}

namespace {

// The first wall 3 off the x axis at its start: (0,3) -> (-2000,0).
class NearAxisWallDrag : public WallDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] {
            m_Wall(0)->m_SetStart(CMPoint(0, 3));
            m_Room()->m_UpdateWallVectors();
        });
        m_TakeBaseStep();
    }
};

} // namespace

TEST_F(NearAxisWallDrag, AMoveOfANearlyAxisAlignedWallIsRefusedAndRecordsNothing)
{
    ASSERT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 3));
    m_Drag({CMPoint(-1000, -100), CMPoint(-1000, -300)});
    EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 3));
    EXPECT_EQ(m_Wall(0)->m_GetEnd(), CMPoint(-2000, 0));
    m_ExpectNothingRecorded();
}

namespace {

// Doors on both neighbours of the first wall: 600 along the wall before it
// ((0,-2000) -> (0,0)) and 1100 along the wall after it ((-2000,0) ->
// (-2000,-2000)).
class NeighbourDoorsWallDrag : public WallDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] {
            m_Room()->m_CreateItem(ItemKind::kDoor, 0, CString(), m_Room()->m_GetWall(3), CMPoint(0, -1400));
            m_Room()->m_CreateItem(ItemKind::kDoor, 0, CString(), m_Room()->m_GetWall(1), CMPoint(-2000, -1100));
        });
        m_TakeBaseStep();
    }
    int m_PosOnWall(int nWall)
    {
        for (const auto& pItem : m_Room()->m_GetItems())
            if (pItem->m_GetWall() == m_Room()->m_GetWall(nWall))
                return pItem->m_GetWallPos();
        return -1;
    }
};

} // namespace

TEST_F(NeighbourDoorsWallDrag, DoorsOnTheStretchedNeighboursAreScaledOrKeepTheirDistanceFromTheEnd)
{
    ASSERT_EQ(m_PosOnWall(3), 600);
    ASSERT_EQ(m_PosOnWall(1), 1100);
    // Both neighbours grow from 2000 to 2300: the door in the first half of
    // the wall before is scaled (600 * 2300 / 2000 = 690); the one in the
    // second half of the wall after keeps its 900 from that wall's end
    // (2300 - 900 = 1400).
    m_Drag({CMPoint(-1000, 100), CMPoint(-1000, 300)});
    ASSERT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, 300));
    EXPECT_EQ(m_PosOnWall(3), 690);
    EXPECT_EQ(m_PosOnWall(1), 1400);
    m_ExpectOneMoveWallStep();
}

namespace {

// A second room across the first wall, 250 away: its wall (-2000,250) ->
// (0,250) runs the other way, too far for the two to be one partition.
class AlignWallDrag : public WallDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] { m_AddSquareRoom(CMPoint(-2000, 250), CMVector(2000, 0)); });
        m_TakeBaseStep();
        // Ctrl: this room's wall alone.
        m_Interface().m_SetModifiers(2);
    }
};

} // namespace

TEST_F(AlignWallDrag, AWallDraggedNearOneThicknessFromAnotherRoomsWallLinesUpWithIt)
{
    struct Case {
        int y;
        int expected;
    };
    // One internal thickness (100) from the other wall is y = 150; the
    // line-up reaches 3 pixels (30 at 10 mm a pixel).
    for (const Case& c : {Case{130, 150}, Case{170, 150}, Case{110, 110}}) {
        SCOPED_TRACE(c.y);
        m_Drag({CMPoint(-1000, 60), CMPoint(-1000, c.y)});
        EXPECT_EQ(m_Wall(0)->m_GetStart(), CMPoint(0, c.expected));
        EXPECT_EQ(m_Wall(0)->m_GetEnd(), CMPoint(-2000, c.expected));
        m_ExpectOneMoveWallStep();
    }
}

namespace {

// The paired rooms, painted while the wall is held.
class PaintedPairedWallDrag : public PairedWallDrag {
protected:
    void SetUp() override
    {
        PairedWallDrag::SetUp();
        m_pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
    }
    // Presses the first wall, drags it to y = -300 and paints after the
    // milliseconds; the grey of the hint's frame near the pointer (the hint
    // stands 60 pixels off the wall), counted.
    int m_HintPixelsAfter(uint64_t nMilliseconds)
    {
        m_pUser->layoutPaintRebuild();
        // The paint fits the plan into the view: points from its mapping.
        const CZORMapping& mapping = *m_Interface().m_GetMapping();
        const CPoint from = mapping.m_WorldToScreen(CMPoint(-1000, 0));
        const CPoint to = mapping.m_WorldToScreen(CMPoint(-1000, -300));
        m_Interface().m_GetClickList()->m_Add(std::make_unique<WallPress>(m_Wall(0), Around(from)));
        m_pUser->press(from.x, from.y);
        m_Advance(20);
        m_pUser->move(from.x, (from.y + to.y) / 2, true);
        m_Advance(nMilliseconds);
        m_pUser->move(to.x, to.y, true);
        m_pUser->layoutPaintRebuild();
        m_pUser->canvas().write(nMilliseconds < 2000 ? "-hint" : "-late");
        // Points of the new parts of the walls before and after, in their
        // thickness outside the room, clear of the length labels:
        // (0,-2000) -> (0,-300) and (-2000,-300) -> (-2000,-2000).
        m_nPrevPartPixel = m_pUser->canvas().pixel(mapping.m_WorldToScreen(CMPoint(50, -1600)).x,
                                                   mapping.m_WorldToScreen(CMPoint(50, -1600)).y);
        m_nNextPartPixel = m_pUser->canvas().pixel(mapping.m_WorldToScreen(CMPoint(-2050, -1600)).x,
                                                   mapping.m_WorldToScreen(CMPoint(-2050, -1600)).y);
        int nGrey = 0;
        for (int x = to.x - 90; x <= to.x + 90; ++x)
            for (int y = to.y - 100; y <= to.y + 100; ++y)
                nGrey += m_pUser->canvas().pixel(x, y) == 0xC0C0C0 ? 1 : 0;
        m_pUser->release(to.x, to.y);
        return nGrey;
    }
    std::unique_ptr<testsupport::TestUser> m_pUser;
    int m_nPrevPartPixel = 0;
    int m_nNextPartPixel = 0;
};

} // namespace

TEST_F(PaintedPairedWallDrag, TheCtrlHintShowsOnlyInTheFirstTwoSecondsOfADragWithAPartner)
{
    EXPECT_GT(m_HintPixelsAfter(500), 20);
    // The stretched neighbours are filled blue like the moved wall, after
    // the hint and the length labels.
    EXPECT_EQ(m_nPrevPartPixel, 0xFF0000);
    EXPECT_EQ(m_nNextPartPixel, 0xFF0000);
    m_Interface().m_Undo();
    EXPECT_EQ(m_HintPixelsAfter(2100), 0);
}

namespace {

// The first wall slanted, (0,400) -> (-2000,0), and a second room whose
// corner (100,800) lies one internal thickness (100) off the wall before it
// (x = 0), along which the slanted wall's start slides.
class CornerSnapWallDrag : public WallDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] {
            m_Wall(0)->m_SetStart(CMPoint(0, 400));
            m_Room()->m_UpdateWallVectors();
            m_AddSquareRoom(CMPoint(100, 800), CMVector(1000, 0));
        });
        m_TakeBaseStep();
    }
};

} // namespace

TEST_F(CornerSnapWallDrag, ASlantedWallsStartSnapsOntoAnotherRoomsCornerAcrossTheThickness)
{
    struct Case {
        int dy;
        int y;
        int tolerance;
    };
    // The start follows the pointer straight down the wall before (to the
    // millimetre the guides' intersection rounds to). Within 4 pixels (40)
    // of the corner's y and one thickness of its x it takes the corner: the
    // line through (100,800) meets x = 0 at y = 800 - 100 * 400 / 2000 =
    // 780 exactly. 100 short of it nothing snaps.
    for (const Case& c : {Case{390, 780, 0}, Case{300, 700, 1}}) {
        SCOPED_TRACE(c.dy);
        m_Drag({CMPoint(-1000, 200 + c.dy / 2), CMPoint(-1000, 200 + c.dy)}, CMPoint(-1000, 200));
        EXPECT_EQ(m_Wall(0)->m_GetStart().x, 0);
        EXPECT_NEAR(m_Wall(0)->m_GetStart().y, c.y, c.tolerance);
        m_ExpectOneMoveWallStep();
    }
}

TEST_F(PaintedPairedWallDrag, APressedWallIsRedUntilItMoves)
{
    m_pUser->layoutPaintRebuild();
    const CZORMapping& mapping = *m_Interface().m_GetMapping();
    const CPoint from = mapping.m_WorldToScreen(CMPoint(-1000, 0));
    m_Interface().m_GetClickList()->m_Add(std::make_unique<WallPress>(m_Wall(0), Around(from)));
    m_pUser->press(from.x, from.y);
    m_pUser->layoutPaintRebuild();
    m_pUser->canvas().write();
    // In the wall's thickness, clear of its size label: the main tracker
    // shows the pressed wall alone, in red, even with a partner.
    const CPoint pt = mapping.m_WorldToScreen(CMPoint(-500, 50));
    EXPECT_EQ(m_pUser->canvas().pixel(pt.x, pt.y), 0x0000FF);
    m_pUser->release(from.x, from.y);
    m_ExpectNothingRecorded();
}

namespace {

// A 1000-wide room across the first half of the first wall: the wall's
// sections are (0,1000) against that room and (1000,2000) on the outside.
class SectionWallDrag : public WallDrag {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] { m_AddSquareRoom(CMPoint(-1000, 100), CMVector(1000, 0)); });
        m_TakeBaseStep();
    }
};

} // namespace

TEST_F(SectionWallDrag, ThePointersSideOfTheWallSwitchesBetweenTheSectionAndTheWholeWall)
{
    ASSERT_GT(m_Wall(0)->m_GetSectionCount(), 1);
    // Out of the room (the side the wall's normal points to) only the
    // pressed outside section moves, two walls leading to it.
    m_Drag({CMPoint(-1500, -100), CMPoint(-1500, 200)}, CMPoint(-1500, 0));
    EXPECT_EQ(m_Starts(), (std::vector<CMPoint>{CMPoint(0, 0), CMPoint(-1000, 0), CMPoint(-1000, 200),
                                                CMPoint(-2000, 200), CMPoint(-2000, -2000), CMPoint(0, -2000)}));
    m_ExpectOneMoveWallStep();
    // Into the room the whole wall moves.
    m_Drag({CMPoint(-1500, 100), CMPoint(-1500, -200)}, CMPoint(-1500, 0));
    EXPECT_EQ(m_Starts(), (std::vector<CMPoint>{CMPoint(0, -200), CMPoint(-2000, -200), CMPoint(-2000, -2000),
                                                CMPoint(0, -2000)}));
    m_ExpectOneMoveWallStep();
}

namespace {

// The first wall with an outside stretch set 300 thick: neighbouring rooms
// across the rest of it leave the stretch leading (offsets 0..1000),
// trailing (1000..2000) or in the middle (400..1500, pressed clear of the
// door that stands over its centre).
struct PartCase {
    const char* name;
    std::vector<std::pair<int, int>> rooms; // (start x, side) of each neighbour
    int nPressX;
};

void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

class PartSectionWallDrag : public WallDrag, public ::testing::WithParamInterface<PartCase> {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_OpenDefaultRoom([this] {
            for (const auto& [x, nSide] : GetParam().rooms)
                m_AddSquareRoom(CMPoint(x, 100), CMVector(nSide, 0));
            // Another wall is the room's current one: a leading part keeps
            // the wall it was part of.
            m_Room()->m_SetCurrentWall(m_Wall(2));
        });
        CWallSection* pSection = m_Wall(0)->m_GetSectionAt(-GetParam().nPressX);
        ASSERT_NE(pSection, nullptr);
        ASSERT_TRUE(pSection->m_HasNoAdjoiningWall());
        pSection->m_SetThickness(300);
        m_TakeBaseStep();
        m_pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
    }
    void TearDown() override
    {
        m_pUser.reset();
        WallDrag::TearDown();
    }
    // The override of the outside section of the wall that runs along y =
    // nY across the pressed point; -1 when there is none.
    int m_ThicknessAlong(int nY)
    {
        for (CNormalWall* pWall : m_Room()->m_GetChainWalls()) {
            const CMPoint a = pWall->m_GetStart(), b = pWall->m_GetEnd();
            if (a.y != nY || b.y != nY || std::min(a.x, b.x) >= GetParam().nPressX ||
                std::max(a.x, b.x) <= GetParam().nPressX)
                continue;
            for (int i = 0; i < pWall->m_GetSectionCount(); ++i)
                if (pWall->m_GetSection(i)->m_HasNoAdjoiningWall())
                    return pWall->m_GetSection(i)->m_GetThicknessOverride();
        }
        return -1;
    }
    // Presses the painted outside stretch in its band and drags it out by
    // the pixels, releasing there.
    void m_DragPaintedPart(int nPixels)
    {
        m_pUser->layoutPaintRebuild();
        const CZORMapping& mapping = *m_Interface().m_GetMapping();
        const CPoint from = mapping.m_WorldToScreen(CMPoint(GetParam().nPressX, 50));
        m_pUser->press(from.x, from.y);
        ASSERT_NE(m_Interface().m_GetTracker(), nullptr);
        for (const int dy : {nPixels / 2, nPixels}) {
            m_Advance(20);
            m_pUser->move(from.x, from.y + dy, true);
        }
        m_pUser->release(from.x, from.y + nPixels);
        m_Advance(0);
        EXPECT_EQ(m_Interface().m_GetTracker(), nullptr);
    }
    std::unique_ptr<testsupport::TestUser> m_pUser;
};

} // namespace

TEST_P(PartSectionWallDrag, TheMovedPartKeepsItsOutsideThicknessAndOneUndoGivesThePlanBack)
{
    ASSERT_GT(m_Wall(0)->m_GetSectionCount(), 1);
    ASSERT_EQ(m_ThicknessAlong(0), 300);
    m_DragPaintedPart(20);
    // The stretch alone moved out, whatever the view's scale: find its line.
    int nY = 0;
    for (CNormalWall* pWall : m_Room()->m_GetChainWalls())
        if (pWall->m_GetStart().y > 0 && pWall->m_GetStart().y == pWall->m_GetEnd().y)
            nY = pWall->m_GetStart().y;
    ASSERT_GT(nY, 0);
    EXPECT_EQ(m_ThicknessAlong(nY), 300);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Move wall");
    // The step read back through the plan reader, as a reopened file is.
    m_Interface().m_RestoreLastStep();
    EXPECT_EQ(m_ThicknessAlong(nY), 300);
    // One Undo: the wall whole again, byte for byte, with its stretch's
    // thickness.
    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    EXPECT_EQ(m_ThicknessAlong(0), 300);
}

INSTANTIATE_TEST_SUITE_P(, PartSectionWallDrag,
                         ::testing::Values(PartCase{"leading", {{-2000, 1000}}, -500},
                                           PartCase{"trailing", {{-1000, 1000}}, -1500},
                                           PartCase{"middle", {{-400, 400}, {-2000, 400}}, -500}),
                         [](const ::testing::TestParamInfo<PartCase>& info) { return std::string(info.param.name); });
