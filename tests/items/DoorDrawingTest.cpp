// The display lists of the door kinds and the garage door, in item-local
// millimetres: a door at 2000 on a wall along x, so that the item's frame
// is the plan's.

#include "RoomItemTestSupport.h"

#include "drawing/MetaDraw.h"
#include "foundation/Text.h"
#include "editing/EditorDoorItems.h"
#include "geometry/DrawTransform.h"
#include "items/MetaDrawDoor.h"
#include "items/RoomItemDoorKinds.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using itemtest::TestWall;

namespace {

using Maker = std::unique_ptr<CRoomItem> (*)(CWall*, CRoom*, const ItemMakeArgs&);

constexpr Maker kMakers[] = {
    &Quorin::MakeDoorSingle,  &Quorin::MakeDoorDouble,  &Quorin::MakeDoorPatio, &Quorin::MakeDoorOpening,
    &Quorin::MakeDoorSliding, &Quorin::MakeDoorFolding, &Quorin::MakeDoorBifold, &Quorin::MakeGarageDoor,
};

class DoorDrawing : public ::testing::Test {
protected:
    std::unique_ptr<CRoomItem> m_Make(int nKind, int32_t nWidth, CRoom* pRoom = nullptr)
    {
        std::unique_ptr<CRoomItem> pItem = kMakers[nKind](&m_wall, pRoom, ItemMakeArgs());
        pItem->m_SetWidth(nWidth);
        pItem->m_SetWallPos(2000);
        // Laid out in its wall, as placing it does.
        pItem->m_LayOutInWall();
        return pItem;
    }
    static CString m_Plan(CRoomItem& item, CZORMapping* pMapping = nullptr)
    {
        CMetaDraw list;
        item.m_Draw(pMapping, &list);
        return list.m_Dump();
    }
    static CString m_InWall(CRoomItem& item)
    {
        CMetaDraw list;
        item.m_DrawInWall(nullptr, &list);
        return list.m_Dump();
    }
    static bool m_Has(const CString& dump, const wchar_t* pszPart) { return dump.Find(CString(pszPart)) >= 0; }

    TestWall m_wall {CMPoint(0, 0), CMVector(5000, 0)};
};

// A 5 x 4 m room on a plan's only (main) floor, with a wall 100 thick along
// its first side.
struct PlannedWall {
    PlannedWall() { wall.m_nThickness = 100; }
    testplan::TestPlan plan;
    CRoom* pRoom = testplan::AddRoomWithCorners(plan.m_AddFloor(), {CMPoint(0, 0), CMPoint(5000, 0),
                                                                     CMPoint(5000, 4000), CMPoint(0, 4000)});
    TestWall wall{CMPoint(0, 0), CMVector(5000, 0), pRoom};
};

// Gap, leaves or panes, jambs: the lists of each kind in a 100 wall.
const wchar_t* const kGap = L"pen:{c:458752,s:0,w:0},fill:{c:458752,s:1},";

} // namespace

TEST_F(DoorDrawing, EachKindDrawsItsSymbol)
{
    struct Case {
        int nKind;
        int32_t nWidth;
        CString dump;
    };
    const Case cases[] = {
        // Single: the gap with the frame either side, the swing of the open
        // leaf from its closed tip to (400, 700) about the hinge, the jambs.
        {0, 800,
         CString(L"[pen:{c:458752,s:0,w:1},fill:{c:458752,s:1},rect:{-500,-104 500,-104 500,0 -500,0},"
                 L"pen:{c:0,s:0,w:0},fill:{c:524288,s:1},arc:{f:-400,-100,t:400,700,c:400,-100,ch:0d:1},"
                 L"fill:{c:65536,s:1},line:{s:400,700,e:400,-100},fill:{c:16777215,s:1},"
                 L"rect:{-500,-100 -400,-100 -400,0 -500,0},rect:{400,-100 500,-100 500,0 400,0},"
                 L"fill:{c:65536,s:1}]")},
        // Double: leaves of 600 hinged at -300 and 900.
        {1, 1200,
         CString(L"[") + kGap +
             L"rect:{-400,-104 1000,-104 1000,0 -400,0},pen:{c:0,s:0,w:0},fill:{c:524288,s:1},"
             L"arc:{f:300,-100,t:-300,500,c:-300,-100,ch:0d:0},arc:{f:300,-100,t:900,500,c:900,-100,ch:0d:1},"
             L"line:{s:-300,500,e:-300,-100},line:{s:900,500,e:900,-100},fill:{c:16777215,s:1},"
             L"rect:{-400,-100 -300,-100 -300,0 -400,0},rect:{900,-100 1000,-100 1000,0 900,0},"
             L"fill:{c:65536,s:1}]"},
        // Patio: outer and inner frames and two panes meeting in the middle.
        {2, 800,
         CString(L"[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},rect:{-400,-100 400,-100 400,0 -400,0},"
                 L"line:{s:0,-100,e:0,0},rect:{-400,-100 -310,-100 -310,0 -400,0},"
                 L"rect:{-310,-100 -260,-100 -260,0 -310,0},rect:{-260,-84 0,-84 0,0 -260,0},"
                 L"rect:{310,-100 400,-100 400,0 310,0},rect:{260,-100 310,-100 310,0 260,0},"
                 L"rect:{0,-100 260,-100 260,-16 0,-16}]")},
        {3, 800, CString(L"[") + kGap + L"rect:{-400,-104 400,-104 400,0 -400,0}]"},
        // Sliding: two panels overlapping by 100 in the track.
        {4, 800,
         CString(L"[") + kGap +
             L"rect:{-400,-104 400,-104 400,0 -400,0},pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},"
             L"rect:{-400,-102 50,-102 50,-52 -400,-52},rect:{-50,-52 400,-52 400,-2 -50,-2}]"},
        // Folding: a gap of 620 between the jambs folds three times.
        {5, 800,
         CString(L"[") + kGap +
             L"rect:{-310,-104 310,-104 310,0 -310,0},pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},"
             L"rect:{-400,-100 -310,-100 -310,0 -400,0},rect:{310,-100 400,-100 400,0 310,0},"
             L"line:{s:-310,-101,e:-207,2},line:{s:-207,2,e:-104,-101},line:{s:-104,-101,e:0,2},"
             L"line:{s:0,2,e:103,-101},line:{s:103,-101,e:206,2},line:{s:206,2,e:310,-101}]"},
        // Bifold, two panels on the left: one band folding out from the
        // jamb at -320 and back to the wall line at 192.
        {6, 800,
         CString(L"[") + kGap +
             L"rect:{-400,-104 400,-104 400,0 -400,0},pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},"
             L"startpoly:{poly:'-320,-81 -64,110 177,-70 207,-30 -64,173 -320,-18 -320,-18'},"
             L"line:{s:-320,-81,e:-64,110},line:{s:-64,110,e:177,-70},line:{s:177,-70,e:207,-30},"
             L"line:{s:207,-30,e:-64,173},line:{s:-64,173,e:-320,-18},line:{s:-320,-18,e:-320,-18},endpoly,"
             L"rect:{-400,-90 -320,-90 -320,-10 -400,-10},rect:{320,-90 400,-90 400,-10 320,-10}]"},
        // Garage: a box at least 1000 wide and 300 either side of the wall line.
        {7, 800,
         CString(L"[pen:{c:0,s:0,w:0},fill:{c:524288,s:1},rect:{-500,-300 500,-300 500,300 -500,300}]")},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CRoomItem> pItem = m_Make(c.nKind, c.nWidth);
        EXPECT_EQ(m_Plan(*pItem), c.dump) << c.nKind;
    }
}

TEST_F(DoorDrawing, HandlesOfTheKinds)
{
    std::unique_ptr<CRoomItem> pSingle = m_Make(0, 800);
    m_Plan(*pSingle);
    ASSERT_EQ(pSingle->m_GetHandleCount(), 3);
    EXPECT_EQ(pSingle->m_GetHandle(0).m_ptOffset, CMPoint(-400, 300));
    EXPECT_EQ(pSingle->m_GetHandle(1).m_ptOffset, CMPoint(400, 300));
    EXPECT_EQ(pSingle->m_GetHandle(2).m_nId, 6);
    EXPECT_EQ(pSingle->m_GetHandle(2).m_ptOffset, CMPoint(0, -600));

    std::unique_ptr<CRoomItem> pDouble = m_Make(1, 1200);
    m_Plan(*pDouble);
    ASSERT_EQ(pDouble->m_GetHandleCount(), 2);
    EXPECT_EQ(pDouble->m_GetHandle(0).m_ptOffset, CMPoint(-300, 300));
    EXPECT_EQ(pDouble->m_GetHandle(1).m_ptOffset, CMPoint(900, 300));
    // The double door's opening starts at its position.
    EXPECT_EQ(pDouble->m_GetGapStartOverride(), 2000);

    for (const int nKind : {2, 3, 4, 5, 6}) {
        std::unique_ptr<CRoomItem> pDoor = m_Make(nKind, 800);
        m_Plan(*pDoor);
        ASSERT_EQ(pDoor->m_GetHandleCount(), 2) << nKind;
        EXPECT_EQ(pDoor->m_GetHandle(0).m_ptOffset, CMPoint(-400, 0)) << nKind;
        EXPECT_EQ(pDoor->m_GetHandle(1).m_ptOffset, CMPoint(400, 0)) << nKind;
    }
}

TEST_F(DoorDrawing, SingleDoorSwingAndBackStrip)
{
    PlannedWall planned;
    testplan::TestPlan& plan = planned.plan;
    CRoom* pRoom = planned.pRoom;
    TestWall& wall = planned.wall;
    std::unique_ptr<CRoomItem> pDoor = kMakers[0](&wall, pRoom, ItemMakeArgs());
    pDoor->m_SetWidth(800);
    pDoor->m_SetWallPos(2000);

    // A thinner internal default makes a thinner frame (0.9 of 75).
    plan.m_SetInternalWallThickness(75);
    CString dump = m_Plan(*pDoor);
    EXPECT_TRUE(m_Has(dump, L"rect:{-467,-104 467,-104 467,0 -467,0}")) << dump.imp;
    EXPECT_TRUE(m_Has(dump, L"rect:{-467,-83 -400,-83 -400,-16 -467,-16}")) << dump.imp;
    EXPECT_TRUE(m_Has(dump, L"arc:{f:-400,-83,t:400,717,c:400,-83,ch:0d:1}")) << dump.imp;
    plan.m_SetInternalWallThickness(100);

    // An outside door on the main floor with its frame gets a white strip
    // behind it; outside, the frame is 100 whatever the default.
    wall.m_bOutside = 1;
    dump = m_Plan(*pDoor);
    EXPECT_TRUE(m_Has(dump, L"fill:{c:16777215,s:1},rect:{-500,-233 500,-233 500,-100 -500,-100}")) << dump.imp;
    EXPECT_FALSE(m_Has(dump, L"startpoly"));

    // Swung to the other side, the leaf is filled and drawn from the wall's
    // other face; no strip then.
    pDoor->m_SetSwingSide(1);
    dump = m_Plan(*pDoor);
    EXPECT_TRUE(m_Has(dump, L"fill:{c:524288,s:1},pen:{c:65536,s:3,w:0},startpoly")) << dump.imp;
    EXPECT_FALSE(m_Has(dump, L"-233"));
}

TEST_F(DoorDrawing, DoubleDoorInTheWallIsDrawnAsOutlines)
{
    std::unique_ptr<CRoomItem> pDoor = m_Make(1, 1200);
    const CString dump = m_InWall(*pDoor);
    EXPECT_EQ(dump, CString(L"[") + kGap +
                        L"rect:{-400,-104 1000,-104 1000,0 -400,0},pen:{c:0,s:2,w:0},fill:{c:0,s:0},"
                        L"arc:{f:300,-100,t:-300,500,c:-300,-100,ch:0d:0},"
                        L"arc:{f:300,-100,t:900,500,c:900,-100,ch:0d:1},line:{s:-300,500,e:-300,-100},"
                        L"line:{s:900,500,e:900,-100}]");
}

TEST_F(DoorDrawing, GlazingAbbreviationInTheWall)
{
    std::unique_ptr<CRoomItem> pDoor = m_Make(0, 800);
    EXPECT_FALSE(m_Has(m_InWall(*pDoor), L"text:"));
    const int32_t nSize = 2 * CTextSizes().m_GetTextHeight(2) / 3;
    for (const int32_t nGlazing : {1, 3, 5, 6}) {
        pDoor->m_GetDoor()->m_SetGlazing(nGlazing);
        CMetaDraw list;
        pDoor->m_DrawInWall(nullptr, &list);
        const CMetaItemText* pText = dynamic_cast<const CMetaItemText*>(list.m_GetItem(list.m_GetCount() - 1));
        ASSERT_NE(pText, nullptr) << nGlazing;
        EXPECT_EQ(pText->m_strText, CRoomItemDoor::m_GetGlazingAbbreviation(nGlazing));
        EXPECT_EQ(pText->m_ptPosition, CMPoint(0, 25));
        EXPECT_EQ(pText->m_vExtent.y, nSize);
        EXPECT_EQ(pText->m_nAlignment, 0x40);
    }
    EXPECT_EQ(CRoomItemDoor::m_GetGlazingAbbreviation(3), CString(L"Dbl"));
    EXPECT_EQ(CRoomItemDoor::m_GetGlazingAbbreviation(6), CString(L"?"));
    EXPECT_EQ(CRoomItemDoor::m_GetGlazingAbbreviation(-1), CString(L"?"));
}

TEST_F(DoorDrawing, FoldingDoorFoldsOncePer200OfItsGap)
{
    // 580 wide: a gap of 400, two folds of 200.
    std::unique_ptr<CRoomItem> pDoor = m_Make(5, 580);
    CString dump = m_Plan(*pDoor);
    EXPECT_TRUE(m_Has(dump, L"line:{s:-200,-100,e:-100,0},line:{s:-100,0,e:0,-100},"
                            L"line:{s:0,-100,e:100,0},line:{s:100,0,e:200,-100}]"))
        << dump.imp;
    // Narrower gaps, or a door narrower than its jambs, fold nowhere.
    for (const int32_t nWidth : {379, 180, 100, 0}) {
        pDoor->m_SetWidth(nWidth);
        dump = m_Plan(*pDoor);
        EXPECT_FALSE(m_Has(dump, L"line:")) << nWidth;
        EXPECT_TRUE(m_Has(dump, L"rect:")) << nWidth;
    }
}

TEST_F(DoorDrawing, BifoldLayoutWithAFrame)
{
    Quorin::LayoutDoorBifold layout;
    layout.m_Layout(1000, 100, true, 2, 0, 50);
    EXPECT_EQ(layout.m_rcLeftJamb, CMRect(-500, -90, -420, -10));
    EXPECT_EQ(layout.m_rcRightJamb, CMRect(420, -90, 500, -10));
    EXPECT_EQ(layout.m_nClearWidth, 840);
    EXPECT_EQ(layout.m_nLeftLength, 840);
    EXPECT_EQ(layout.m_nRightLength, 0);
    EXPECT_EQ(layout.m_LeftEdges.size(), 3u);
    EXPECT_TRUE(layout.m_GetPolygon(true).m_points.empty());
    EXPECT_EQ(layout.m_GetPolygon(false).m_points.size(), 6u);
    // The hinge cut stands on the jamb's edge, the end cut across the band.
    EXPECT_EQ(layout.m_LeftEdges.front().m_ptStart.x, -420);
    EXPECT_EQ(layout.m_LeftEdges.front().m_GetEndPoint().x, -420);
    EXPECT_NEAR(DistanceBetween(layout.m_LeftEdges.back().m_ptStart, layout.m_LeftEdges.back().m_GetEndPoint()),
                50, 2);

    // One panel either side: the right is the left's mirror image.
    layout.m_Layout(1000, 100, false, 1, 1, 50);
    EXPECT_TRUE(layout.m_rcLeftJamb.m_IsRectNull());
    EXPECT_EQ(layout.m_nLeftLength, 500);
    const CMPolygon left = layout.m_GetPolygon(false);
    const CMPolygon right = layout.m_GetPolygon(true);
    ASSERT_EQ(left.m_points.size(), 4u);
    ASSERT_EQ(right.m_points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(left.m_points[i].x, -right.m_points[i].x, 1) << i;
        EXPECT_NEAR(left.m_points[i].y, right.m_points[i].y, 1) << i;
    }
}

TEST_F(DoorDrawing, BifoldPanelsStayInsideTheirGap)
{
    // No panels at all, or a framed door narrower than its two jambs: the
    // gap and jambs are drawn, and no panel reaches beyond the door (the
    // bounds take in 125 more on every side).
    struct Case {
        int32_t nWidth, nLeft, nRight;
    };
    for (const Case& c : {Case {800, 0, 0}, Case {100, 2, 0}, Case {159, 3, 3}, Case {0, 1, 2}}) {
        std::unique_ptr<CRoomItem> pDoor = m_Make(6, c.nWidth);
        RoomItemDoorBifold* pBifold = pDoor->m_GetDoor()->m_GetBifold();
        pBifold->m_SetLeftPanels(c.nLeft);
        pBifold->m_SetRightPanels(c.nRight);
        CMetaDraw list;
        pDoor->m_Draw(nullptr, &list);
        const CMRect rc = list.m_CalcBounds(nullptr);
        EXPECT_GE(rc.left, -c.nWidth / 2 - 300) << c.nWidth;
        EXPECT_LE(rc.right, c.nWidth / 2 + 300) << c.nWidth;
        EXPECT_LE(rc.bottom, 300) << c.nWidth;
        EXPECT_EQ(list.m_Dump().Find(CString(L"startpoly")) >= 0, c.nLeft + c.nRight > 0) << c.nWidth;
    }
}

TEST_F(DoorDrawing, ThinBifoldPanelsArePickedAsThickAsTheTolerance)
{
    std::unique_ptr<CRoomItem> pItem = m_Make(6, 1000);
    CRoomItemDoor& door = *pItem->m_GetDoor();
    Quorin::DoorDrawArgs args;
    args.w = 1000;
    args.t = 100;
    for (const int32_t nTolerance : {40, 50, 120}) {
        args.nTolerance = nTolerance;
        CMetaDraw list;
        door.m_DrawLeaf(list, CDrawTransform(), args);
        const CString dump = list.m_Dump();
        const bool bHit = m_Has(dump, L"hitpoly");
        EXPECT_EQ(bHit, nTolerance > 50) << nTolerance;
        if (!bHit)
            continue;
        // Only the side with panels, laid out as thick as the tolerance.
        Quorin::LayoutDoorBifold wide;
        wide.m_Layout(1000, 100, true, 2, 0, nTolerance);
        const CMPolygon poly = wide.m_GetPolygon(false);
        const auto* pHit = dynamic_cast<const CMetaItemHitPoly*>(list.m_GetItem(list.m_GetCount() - 1));
        ASSERT_NE(pHit, nullptr);
        EXPECT_EQ(pHit->m_Points.m_points, poly.m_points);
        EXPECT_LT(dump.Find(CString(L"hitpoly"), dump.Find(CString(L"hitpoly")) + 1), 0);
        EXPECT_NEAR(DistanceBetween(wide.m_LeftEdges.back().m_ptStart, wide.m_LeftEdges.back().m_GetEndPoint()),
                    nTolerance, 2);
    }
}

TEST_F(DoorDrawing, GarageDoorOpeningFollowsItsDrawnWidth)
{
    std::unique_ptr<CRoomItem> pGarage = m_Make(7, 800);
    m_Plan(*pGarage);
    EXPECT_EQ(pGarage->m_GetOpeningStart(), 1500);
    EXPECT_EQ(pGarage->m_GetOpeningEnd(), 2500);

    // In a wall thicker than 200 the box is centred on the wall.
    m_wall.m_nThickness = 300;
    pGarage->m_SetDepth(300);
    EXPECT_TRUE(m_Has(m_Plan(*pGarage), L"rect:{-500,-450 500,-450 500,150 -500,150}"));

    // A damaged plan's far position and width: the opening starts at the
    // first representable position.
    pGarage->m_SetWallPos(std::numeric_limits<int32_t>::min() + 1000);
    pGarage->m_SetWidth(std::numeric_limits<int32_t>::max());
    pGarage->m_InvalidateDrawing();
    EXPECT_EQ(pGarage->m_GetGapStartOverride(), std::numeric_limits<int32_t>::min());
}

TEST_F(DoorDrawing, DoubleDoorLeavesFrameAndBandsFollowTheWallAndItsFlags)
{
    PlannedWall planned;
    testplan::TestPlan& plan = planned.plan;
    CRoom* pRoom = planned.pRoom;
    TestWall& wall = planned.wall;
    struct Case {
        const char* pszName;
        int32_t nLeaf, nInternal;
        bool bFrame, bOutside, bExtra, bMainFloor, bSwing;
        std::vector<const wchar_t*> has;
        std::vector<const wchar_t*> hasNot;
    };
    const Case cases[] = {
        {"framed outside door on the main floor", 600, 100, true, true, false, true, false,
         {L"rect:{-400,-104 1000,-104 1000,0 -400,0}", L"arc:{f:300,-100,t:-300,500,c:-300,-100,ch:0d:0}",
          L"arc:{f:300,-100,t:900,500,c:900,-100,ch:0d:1}", L"rect:{-400,-100 -300,-100 -300,0 -400,0}",
          L"rect:{900,-100 1000,-100 1000,0 900,0}",
          L"fill:{c:16777215,s:1},rect:{-400,-233 1000,-233 1000,-100 -400,-100}"},
         {}},
        // 0.9 of a 75 internal default, truncated: a frame 67 deep.
        {"thin internal default", 600, 75, true, false, false, true, false,
         {L"rect:{-367,-104 967,-104 967,0 -367,0}", L"arc:{f:300,-83,t:-300,517,c:-300,-83,ch:0d:0}",
          L"rect:{-367,-83 -300,-83 -300,-16 -367,-16}", L"rect:{900,-83 967,-83 967,-16 900,-16}"},
         {L"-233"}},
        {"thin default, outside", 600, 75, true, true, false, false, false,
         {L"rect:{-400,-104 1000,-104 1000,0 -400,0}", L"rect:{-400,-100 -300,-100 -300,0 -400,0}"},
         {L"-233"}},
        // Without a frame: depth 100, jambs a quarter of it and not drawn.
        {"thin default, no frame", 600, 75, false, true, false, true, false,
         {L"rect:{-325,-104 925,-104 925,0 -325,0}", L"arc:{f:300,-100,t:-300,500,c:-300,-100,ch:0d:0}"},
         {L"c:16777215", L"-233"}},
        {"extra wall", 600, 100, true, false, true, true, false, {L"rect:{-400,-112 1000,-112 1000,0 -400,0}"}, {}},
        // An odd leaf: the closed tips miss each other by one.
        {"leaf 601", 601, 100, true, false, false, true, false,
         {L"arc:{f:301,-100,t:-300,501,c:-300,-100,ch:0d:0}", L"arc:{f:300,-100,t:901,501,c:901,-100,ch:0d:1}"},
         {}},
        // Swung to the other face: the leaves are filled, no band behind.
        {"swung", 600, 100, true, true, false, true, true,
         {L"startpoly:{poly:'300,-100 -300,500 -300,-100 ", L"startpoly:{poly:'300,-100 900,500 900,-100 "},
         {L"-233"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        plan.m_SetInternalWallThickness(c.nInternal);
        std::unique_ptr<CRoomItem> pItem = kMakers[1](&wall, pRoom, ItemMakeArgs());
        auto& door = dynamic_cast<CRoomItemDoor&>(*pItem);
        door.m_SetWidth(2 * c.nLeaf);
        door.m_SetWallPos(2000);
        door.m_SetShowFrame(c.bFrame ? 1 : 0);
        door.m_SetSwingSide(c.bSwing ? 1 : 0);
        Quorin::DoorDrawArgs args;
        args.w = 2 * c.nLeaf;
        args.t = 100;
        args.bOutside = c.bOutside;
        args.bOnExtra = c.bExtra;
        args.bMainFloor = c.bMainFloor;
        args.bHandles = false;
        CMetaDraw list;
        Quorin::MetaDrawDoorDouble().m_Draw(door, list, CDrawTransform(), args);
        const CString dump = list.m_Dump();
        for (const wchar_t* pszPart : c.has)
            EXPECT_TRUE(m_Has(dump, pszPart)) << Text::m_ToUtf8(CString(pszPart)) << "\n" << Text::m_ToUtf8(dump);
        for (const wchar_t* pszPart : c.hasNot)
            EXPECT_FALSE(m_Has(dump, pszPart)) << Text::m_ToUtf8(CString(pszPart)) << "\n" << Text::m_ToUtf8(dump);
    }
}

TEST_F(DoorDrawing, WidePatioDoorPanesMeetInTheMiddle)
{
    std::unique_ptr<CRoomItem> pItem = m_Make(2, 2400);
    Quorin::DoorDrawArgs args;
    args.w = 2400;
    args.t = 100;
    args.bHandles = false;
    CMetaDraw list;
    Quorin::MetaDrawDoorPatio().m_Draw(dynamic_cast<CRoomItemDoor&>(*pItem), list, CDrawTransform(), args);
    EXPECT_EQ(list.m_Dump(),
              CString(L"[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},rect:{-1200,-100 1200,-100 1200,0 -1200,0},"
                      L"line:{s:0,-100,e:0,0},rect:{-1200,-100 -1110,-100 -1110,0 -1200,0},"
                      L"rect:{-1110,-100 -1060,-100 -1060,0 -1110,0},rect:{-1060,-84 0,-84 0,0 -1060,0},"
                      L"rect:{1110,-100 1200,-100 1200,0 1110,0},rect:{1060,-100 1110,-100 1110,0 1060,0},"
                      L"rect:{0,-100 1060,-100 1060,-16 0,-16}]"));
}
