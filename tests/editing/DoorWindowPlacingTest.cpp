// Doors and windows added as the surveyor adds them (the palette's item
// handed over, a press and release on the plan in view pixels): the width
// and place their editors give them on the free stretch of wall, roof
// windows beside the wall, bays out from it; one Undo takes each back.

#include "editing/DoorWindowFixture.h"

#include "drawing/MetaDraw.h"
#include "editing/EditorOperations.h"
#include "editing/RoomItemDoorEditor.h"
#include "editing/RoomItemWindowEditors.h"
#include "geometry/DrawTransform.h"
#include "geometry/Mapping.h"
#include "items/ItemKinds.h"
#include "items/LayoutWindow.h"
#include "items/MetaDrawDoor.h"
#include "items/RoomItemDoor.h"
#include "items/RoomItemDoorKinds.h"
#include "items/RoomItemWindow.h"
#include "model/ExtraWall.h"
#include "model/NormalWall.h"
#include "model/Wall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using DoorWindowPlacing = DoorWindowFixture;

// Window sub-types.
constexpr int kSquareBay = 1;
constexpr int kBow = 3;
constexpr int kRoofWindow = 4;
// Door sub-types.
constexpr int kSingle = 0;
constexpr int kDouble = 1;
constexpr int kPatio = 2;
constexpr int kBifold = 6;

} // namespace

TEST_F(DoorWindowPlacing, EachKindTakesItsWidthOnTheFreeStretchOfItsWall)
{
    // The first wall is the room's side; an end gap of 100 (patio doors,
    // windows) leaves a stretch 200 shorter.
    const struct {
        const char* name;
        int nSide;
        int nKind;
        int nSubType;
        int nPress;
        int nRelease;
        int nWidth;
        int nPlace;
    } cases[] = {
        {"single door: 600 at the release", 3000, ItemKind::kDoor, kSingle, 800, 1200, 600, 1200},
        {"double door: 1200 between press and release", 3000, ItemKind::kDoor, kDouble, 800, 1400, 1200, 1100},
        {"patio door, stretch 2400 (100 to 2500): fills it", 2600, ItemKind::kDoor, kPatio, 1000, 1000, 2400, 1300},
        {"patio door, stretch 2600: 2000 at the drop", 2800, ItemKind::kDoor, kPatio, 1400, 1400, 2000, 1400},
        {"window, stretch 2400: fills it", 2600, ItemKind::kWindow, 0, 1000, 1000, 2400, 1300},
        {"window, stretch 2800: 1000 at the drop", 3000, ItemKind::kWindow, 0, 1200, 1200, 1000, 1200},
        {"bow window, stretch 2800: 2000 at the drop", 3000, ItemKind::kWindow, kBow, 1500, 1500, 2000, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_OpenSquareRoom(c.nSide);
        CRoomItem* pItem = m_Add(c.nKind, c.nSubType, View(-c.nPress, 0), View(-c.nRelease, 0));
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->m_GetWall(), m_Wall(0));
        EXPECT_EQ(pItem->m_GetWidth(), c.nWidth);
        EXPECT_EQ(pItem->m_GetWallPos(), c.nPlace);
        m_ExpectOneUndoableStep();
    }
}

TEST_F(DoorWindowPlacing, ARoofWindowStandsInTheRoomAsClickedOrDragged)
{
    m_OpenSquareRoom(3000);
    // A click: 1000 square.
    CRoomItem* pClicked = m_Add(ItemKind::kWindow, kRoofWindow, View(-1000, 0), View(-1000, 0));
    ASSERT_NE(pClicked, nullptr);
    EXPECT_EQ(pClicked->m_GetWidth(), 1000);
    EXPECT_EQ(pClicked->m_GetDepth(), 1000);
    m_ExpectOneUndoableStep();

    // Dragged from 500 inside the room to 1700 inside and 900 along.
    m_SetView();
    CRoomItem* pDragged = m_Add(ItemKind::kWindow, kRoofWindow, View(-1000, -500), View(-1900, -1700));
    ASSERT_NE(pDragged, nullptr);
    EXPECT_EQ(pDragged->m_GetWidth(), 900);
    EXPECT_EQ(pDragged->m_GetDepth(), 1200);
    EXPECT_EQ(pDragged->m_GetWallOffset(), -500);
    m_ExpectOneUndoableStep();
}

TEST_F(DoorWindowPlacing, ABayProjectsAtLeast200BeyondTheWall)
{
    m_OpenSquareRoom(3000, [this] {
        m_Data().m_SetExternalWallThickness(300);
        m_Wall(0)->m_GetNormalWall()->m_GetSectionAt(1500)->m_SetThickness(300);
    });
    const int t = m_Wall(0)->m_GetThicknessAt(1500, m_Data().m_GetInternalWallThickness(),
                                              m_Data().m_GetExternalWallThickness());
    ASSERT_EQ(t, 300);
    // Dragged along the wall and 100 out from it: 300 + 200.
    CRoomItem* pBay = m_Add(ItemKind::kWindow, kSquareBay, View(-1000, 0), View(-2000, 100));
    ASSERT_NE(pBay, nullptr);
    EXPECT_EQ(pBay->m_GetDepth(), 500);
    m_ExpectOneUndoableStep();
    // Dragged 800 out: as deep as the drag.
    m_SetView();
    pBay = m_Add(ItemKind::kWindow, kSquareBay, View(-1000, 0), View(-2000, 800));
    ASSERT_NE(pBay, nullptr);
    EXPECT_EQ(pBay->m_GetDepth(), 800);
    EXPECT_EQ(pBay->m_GetWidth(), 1000);
    m_ExpectOneUndoableStep();
}

TEST_F(DoorWindowPlacing, AWidthHandleNeverNarrowsADoorBelowItsHandleMinimum)
{
    namespace ops = Quorin::EditorOperations;
    // Handle 0 dragged far past the other end: the far end stays where it
    // was (a double door's place moves by three quarters of the change).
    const struct {
        const char* name;
        int nKind;
        int nSubType;
        int nWidth;
        int nMinimum;
        int nPlace;
    } cases[] = {
        {"single door", ItemKind::kDoor, kSingle, 900, 300, 1800},
        {"double door: 1500 + 1200*3/4 - 600*3/4", ItemKind::kDoor, kDouble, 1200, 600, 1950},
        {"garage door", ItemKind::kGarageDoor, 0, 2400, 1000, 2200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_OpenSquareRoom(3000, [this, &c] { m_Make(c.nKind, c.nSubType, 1500, c.nWidth); });
        m_PaintAndRebuild();
        CRoomItem* pDoor = m_Room()->m_GetItems().front().get();
        ASSERT_GE(pDoor->m_FindHandle(0), 0);
        ops::DragWidthHandle(*pDoor, ops::RulesOf(*pDoor), CMPoint(-2900, -300), 0);
        EXPECT_EQ(pDoor->m_GetWidth(), c.nMinimum);
        EXPECT_EQ(pDoor->m_GetWallPos(), c.nPlace);
    }
}

TEST_F(DoorWindowPlacing, ADoorLinkedToARoomStaysOnItsWallWhenDragged)
{
    for (const bool bLinked : {false, true}) {
        SCOPED_TRACE(bLinked ? "linked" : "not linked");
        m_OpenSquareRoom(3000, [this, bLinked] {
            CRoomItem* pDoor = m_Make(ItemKind::kDoor, kSingle, 1000, 600);
            if (bLinked)
                pDoor->m_SetLinkedRoomId(m_Room()->m_GetId());
        });
        CRoomItem* pDoor = m_Room()->m_GetItems().front().get();
        ASSERT_EQ(pDoor->m_GetDoor()->m_GetLinkedRoom() != nullptr, bLinked);
        m_PaintAndRebuild();
        // From the door's leaf to beside the second wall (x = -3000).
        m_Drag(View(-1000, -200), View(-2900, -1500));
        m_App().m_Update();
        EXPECT_EQ(pDoor->m_GetWall(), bLinked ? m_Wall(0) : m_Wall(1));
        m_ExpectOneUndoableStep();
    }
}

TEST_F(DoorWindowPlacing, APressInsideASquareBaysFloorIsNotOnTheBay)
{
    m_OpenSquareRoom(3000, [this] { m_Make(ItemKind::kWindow, kSquareBay, 1500, 2000)->m_SetDepth(1000); });
    CRoomItem* pBay = m_Room()->m_GetItems().front().get();
    m_PaintAndRebuild();
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pBay);
    CZORMapping* pMapping = m_Interface().m_GetMapping();
    // The bay stands outside the wall (+y) from 500 to 2500 along it.
    // The bay's drawing covers its floor, but a press there is not on it.
    const CMPoint ptFloor(-1500, 500);
    EXPECT_TRUE(pEditor->Quorin::RoomItemEditor::m_HitTest(*pBay, pMapping, ptFloor, -1));
    EXPECT_FALSE(pEditor->m_HitTest(*pBay, pMapping, ptFloor, -1));
}

TEST_F(DoorWindowPlacing, AThinBowIsHitOnlyWithinThePickToleranceOfItsArc)
{
    // At 10 mm a pixel the pick tolerance is 20 px, 200 mm. A bow 2400 wide
    // and 250 deep has a band of a few mm; one 1200 deep is thicker than
    // the tolerance and keeps the bays' floor rule.
    const struct {
        const char* name;
        int nDepth;
        int nBeyondArc;
        bool bHit;
    } cases[] = {
        {"thin: on the arc", 250, 0, true},
        {"thin: just inside the band, out from the wall", 250, 190, true},
        {"thin: just inside the band, over the bay's floor", 250, -190, true},
        {"thin: just outside the band, out from the wall", 250, 210, false},
        {"thin: just outside the band, over the bay's floor", 250, -210, false},
        {"thick: over the bay's floor", 1200, -190, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_OpenSquareRoom(3000, [this, &c] { m_Make(ItemKind::kWindow, kBow, 1500, 2400)->m_SetDepth(c.nDepth); });
        CRoomItem* pBow = m_Room()->m_GetItems().front().get();
        m_PaintAndRebuild();
        CZORMapping* pMapping = m_Interface().m_GetMapping();
        ASSERT_EQ(pMapping->m_GetPickTolerance(), 200);
        // The bow stands outside the wall (+y), centred 1500 along it: the
        // arc's apex lies straight out from its centre.
        const Quorin::BowArc arc = pBow->m_GetWindow()->m_GetBow()->m_GetArc();
        const int nRadius = static_cast<int>(arc.m_ptStart.m_DistanceTo(arc.m_ptCentre));
        ASSERT_EQ(arc.m_ptCentre.x, -1500);
        const CMPoint pt(-1500, arc.m_ptCentre.y + nRadius + c.nBeyondArc);
        EXPECT_EQ(Quorin::EditorOf(pBow)->m_HitTest(*pBow, pMapping, pt, -1), c.bHit);
    }
}

TEST_F(DoorWindowPlacing, ABifoldDoorTakesItsPanelCountsFromThePaletteEntry)
{
    // A count outside 0 to 3, or none on either side, keeps the door's 2 + 0.
    const struct {
        const wchar_t* pszLeft;
        const wchar_t* pszRight;
        int nLeft;
        int nRight;
    } cases[] = {
        {L"2", L"1", 2, 1}, {L"0", L"3", 0, 3}, {L"4", L"1", 2, 0}, {L"0", L"0", 2, 0}, {L"x", L"1", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nLeft << "+" << c.nRight);
        m_OpenSquareRoom(3000);
        CRoomItem* pDoor = m_Add(ItemKind::kDoor, kBifold, View(-1500, 0), View(-1500, 0),
                                 {{CString(L"leftPanels"), CString(c.pszLeft)},
                                  {CString(L"rightPanels"), CString(c.pszRight)}});
        ASSERT_NE(pDoor, nullptr);
        const RoomItemDoorBifold* pBifold = pDoor->m_GetDoor()->m_GetBifold();
        ASSERT_NE(pBifold, nullptr);
        EXPECT_EQ(pBifold->m_GetLeftPanels(), c.nLeft);
        EXPECT_EQ(pBifold->m_GetRightPanels(), c.nRight);
        // The new door's menu is about it: closed before the plan goes.
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(DoorWindowPlacing, ADoorIsAtItsDefaultPlaceInTheMiddleOfItsWall)
{
    m_OpenSquareRoom(3000);
    CRoomItem* pSingle = m_Make(ItemKind::kDoor, kSingle, 1500, 600);
    CRoomItem* pDouble = m_Make(ItemKind::kDoor, kDouble, 1200, 1200);
    Quorin::RoomItemEditor* pSingleEditor = Quorin::EditorOf(pSingle);
    Quorin::RoomItemEditor* pDoubleEditor = Quorin::EditorOf(pDouble);
    EXPECT_TRUE(pSingleEditor->m_IsAtDefaultPlace(*pSingle, 600));
    EXPECT_FALSE(pSingleEditor->m_IsAtDefaultPlace(*pSingle, 700)) << "another width";
    // A double door's leaves stand a quarter of its width before its place.
    EXPECT_TRUE(pDoubleEditor->m_IsAtDefaultPlace(*pDouble, 1200));
    pSingle->m_SetWallPos(1400);
    EXPECT_FALSE(pSingleEditor->m_IsAtDefaultPlace(*pSingle, 600));
}

TEST_F(DoorWindowPlacing, ADoubleDoorsLeavesAreDrawnAQuarterOfItsWidthBackAlongItsWall)
{
    m_OpenSquareRoom(3000);
    // The union of what a list draws, in plan units.
    auto bounds = [](const CMetaDraw& list) {
        CMRect rc;
        for (int i = 0; i < list.m_GetCount(); ++i) {
            CMRect rcItem = list.m_GetItem(i)->m_GetBounds(nullptr);
            rcItem.m_NormalizeRect();
            if (rcItem.m_IsRectNull())
                continue;
            if (rc.m_IsRectNull())
                rc = rcItem;
            else
                rc.m_UnionRect(rcItem);
        }
        return rc;
    };
    // The first wall runs towards -x: a quarter of 1200 back along it is
    // 300 towards +x. A single door's editor hands its leaf over as it is.
    for (const auto& [nSubType, nShift] : {std::pair{kSingle, 0}, std::pair{kDouble, 300}}) {
        CRoomItem* pItem = m_Make(ItemKind::kDoor, nSubType, 1500, 1200);
        auto* pDoor = dynamic_cast<CRoomItemDoor*>(pItem);
        ASSERT_NE(pDoor, nullptr);
        CDrawTransform transform;
        pItem->m_GetDrawTransform(transform);
        Quorin::DoorDrawArgs args;
        args.w = 1200;
        args.t = 100;
        CMetaDraw direct;
        CMetaDraw edited;
        pDoor->m_DrawLeaf(direct, transform, args);
        Quorin::EditorOf(pItem)->m_DrawDoorLeaf(*pItem, edited, transform, args);
        const CMRect rcDirect = bounds(direct);
        ASSERT_FALSE(rcDirect.m_IsRectNull()) << nSubType;
        EXPECT_EQ(bounds(edited), rcDirect + CMVector(nShift, 0)) << nSubType;
    }
}

TEST_F(DoorWindowPlacing, ADroppedBayMakesItsThreeWallsWhereAPlainWindowMakesNone)
{
    m_OpenSquareRoom(3000);
    CRoomItem* pBay = m_Add(ItemKind::kWindow, kSquareBay, View(-1000, 0), View(-2000, 100));
    ASSERT_NE(pBay, nullptr);
    const std::vector<CExtraWall*> walls = m_Room()->m_GetExtraWallsAt(pBay);
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(pBay->m_GetAttachIndex(), walls.front()->m_GetId());
    m_ExpectOneUndoableStep();
    EXPECT_TRUE(m_Room()->m_GetExtraWalls().empty());

    m_SetView();
    CRoomItem* pWindow = m_Add(ItemKind::kWindow, 0, View(-1200, 0), View(-1200, 0));
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->m_GetAttachIndex(), -1);
    EXPECT_TRUE(m_Room()->m_GetExtraWalls().empty());
}

TEST_F(DoorWindowPlacing, ADoorTappedBeyondItsWallOpensToThatSide)
{
    // Touch-style menus: a tap places the door at the point. The outside
    // wall is 200 thick.
    m_App().bDockedMenus = true;
    const struct {
        const char* what;
        int nAcross;
        int nSwingSide;
    } cases[] = {{"in the room", -150, 0}, {"within the wall", 150, 0}, {"beyond the wall", 250, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_OpenSquareRoom(3000);
        CRoomItem* pDoor = m_Add(ItemKind::kDoor, kSingle, View(-1500, c.nAcross), View(-1500, c.nAcross));
        ASSERT_NE(pDoor, nullptr);
        EXPECT_EQ(pDoor->m_GetWall(), m_Wall(0));
        EXPECT_EQ(pDoor->m_GetSwingSide(), c.nSwingSide);
        m_ExpectOneUndoableStep();
    }
}
