// Items of every kind placed by a tap in add-item mode on the walls of two
// rooms on each of two floors: after every tap the plan in memory is the
// plan its newest step reads back as, byte for byte, and Undo then gives
// back each earlier step's bytes exactly.

#include "editing/DoorWindowFixture.h"

#include "items/ItemKinds.h"
#include "items/RoomItemTitle.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

std::string FirstDifference(const Bytes& a, const Bytes& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    std::ostringstream out;
    out << "sizes " << a.size() << " and " << b.size() << ", first difference at byte " << i;
    return out.str();
}

// Two 3 m rooms side by side on each floor, 500 apart: the first with its
// corners (0, 0) and (-3000, -3000), the second (3500, 0) and (500, -3000).
// Shown at 10 mm a pixel with the plan point (x, y) at (500 + x/10,
// 620 + y/10), below the top toolbar.
class PlacedItemsReadBack : public DoorWindowFixture {
protected:
    void SetUp() override
    {
        DoorWindowFixture::SetUp();
        m_OpenPlan(
            [this] {
                CFloor* pUpper = m_Data().m_AddFloor();
                for (CFloor* pFloor : {m_Data().m_GetCurrentFloor(), pUpper})
                    for (int x : {0, 3500}) {
                        CRoom* pRoom = pFloor->m_AddNewRoom();
                        pRoom->m_MakeSquare(&m_Data(), m_Data().m_GetMapping(), CMPoint(x, 0), CMVector(-3000, 0));
                        m_Data().m_AddRoom(pRoom, false, false);
                    }
            },
            nullptr);
        m_ShowRooms();
        // The floor titles stay where they are: an auto-placed title of a
        // floor other than the first is placed apart from these items
        // (another fault, not the one shown here).
        for (CFloor* pFloor : m_Data().m_GetFloors())
            if (CRoomItemTitleFloor* pTitle = pFloor->m_GetTitleItem())
                pTitle->m_SetUserPlaced(true);
        m_TakeBaseStep();
    }
    // Reading a step back fits the plan to the view: the view is set again.
    void m_ShowRooms()
    {
        m_SetView();
        m_Interface().m_GetMapping()->m_SetOffset(CPoint(500, 620));
    }
    CRoom* m_RoomOf(int nRoom) { return m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms()[nRoom]; }
    // The place along the room's wall, 40 inside the room.
    CPoint m_WallPoint(int nRoom, int nWall, int nAlong)
    {
        CRoom* pRoom = m_RoomOf(nRoom);
        CWall* pWall = pRoom->m_GetWalls()[nWall].get();
        const CMPoint pt = pWall->m_GetPointAt(nAlong);
        const CMPoint centre = pRoom->m_GetWallBounds().m_CenterPoint();
        const CMVector v = centre - pt;
        const double d = std::max(1.0, std::hypot(double(v.x), double(v.y)));
        return View(pt.x + static_cast<int>(40 * v.x / d), pt.y + static_cast<int>(40 * v.y / d));
    }
    // A tap in add-item mode with the item to add chosen.
    void m_TapToAdd(int nKind, int nSubType, const CPoint& pt)
    {
        auto pToAdd = std::make_unique<ItemToAdd>();
        pToAdd->m_nKind = nKind;
        pToAdd->m_nSubType = nSubType;
        m_Interface().m_SetItemToAdd(std::move(pToAdd));
        AddItemModeOf(&m_Interface())->m_Start(&m_Interface());
        m_Tap(pt);
        m_PaintAndRebuild();
    }
    Bytes m_NewestStep()
    {
        CUndoData* pUndo = m_Interface().m_GetUndoData();
        return CUndoData::m_ReadBytes(*pUndo->m_GetSnapshot(pUndo->m_GetCount() - 1));
    }
    // The plan in memory is its newest step, and recovery, reading the plan
    // back from the step, gives the same plan; the step's bytes.
    Bytes m_ExpectStepReadsBack()
    {
        const Bytes memory = m_Data().m_WritePlanBytes();
        const Bytes step = m_NewestStep();
        EXPECT_TRUE(memory == step) << "the step holds another plan: " << FirstDifference(memory, step);
        m_Interface().m_RestoreLastStep();
        m_ShowRooms();
        m_PaintAndRebuild();
        const Bytes readBack = m_Data().m_WritePlanBytes();
        EXPECT_TRUE(readBack == memory) << "read back: " << FirstDifference(memory, readBack);
        return step;
    }
};


struct Placing {
    int nKind;
    int nSubType;
    // The room (0 or 1), its wall and the place along it.
    int nRoom;
    int nWall;
    int nAlong;
};

// Every kind the palettes add by a tap, most in the second room: its walls
// are not those of the first room, where a pending item is first made.
constexpr Placing kPlacings[] = {
    {ItemKind::kDoor, 0, 1, 0, 600},          {ItemKind::kDoor, 1, 1, 0, 2200},
    {ItemKind::kDoor, 2, 1, 1, 800},          {ItemKind::kDoor, 3, 1, 1, 2300},
    {ItemKind::kDoor, 4, 1, 2, 700},          {ItemKind::kDoor, 5, 1, 2, 2300},
    {ItemKind::kDoor, 6, 1, 3, 700},          {ItemKind::kWindow, 0, 1, 3, 2300},
    {ItemKind::kWindow, 1, 0, 0, 1500},       {ItemKind::kWindow, 2, 0, 1, 1500},
    {ItemKind::kWindow, 3, 0, 2, 1500},       {ItemKind::kWindow, 4, 1, 0, 1500},
    {ItemKind::kRadiator, 0, 1, 1, 1500},     {ItemKind::kFireplace, 0, 1, 2, 1500},
    {ItemKind::kGarageDoor, 0, 0, 3, 1500},   {ItemKind::kCupboardNormal, 0, 1, 3, 1500},
    {ItemKind::kBath, 0, 1, 0, 1000},         {ItemKind::kBasin, 0, 1, 1, 1200},
    {ItemKind::kToilet, 0, 1, 2, 1200},       {ItemKind::kShower, 0, 1, 3, 1200},
    {ItemKind::kSink, 0, 1, 0, 1900},         {ItemKind::kHob, 0, 1, 1, 1900},
    {ItemKind::kWorktop, 0, 1, 2, 1900},      {ItemKind::kWorktop2, 0, 1, 3, 1900},
    {ItemKind::kWallItem, 0, 1, 0, 2600},     {ItemKind::kSpace, 0, 1, 1, 2600},
    {ItemKind::kStairsNormal, 0, 1, 2, 2600}, {ItemKind::kStairsSpiral, 0, 1, 3, 2600},
    {ItemKind::kStairsCurved, 0, 1, 0, 400},  {ItemKind::kCustom, 0, 1, 1, 400},
    {ItemKind::kCupboardRoom, 0, 1, 2, 400},
    // The actions last: a corner cut straight or curved, a wall cut in two.
    {ItemKind::kAddDiag, 0, 0, 0, 300},       {ItemKind::kAddCurve, 0, 0, 2, 300},
    {ItemKind::kSplitter, 0, 0, 1, 1000},
};

} // namespace

TEST_F(PlacedItemsReadBack, EachTapsStepReadsBackAsThePlanInMemoryAndUndoGivesEveryStepBack)
{
    std::vector<Bytes> steps{m_before};
    int nPlaced = 0;
    for (int nFloor = 0; nFloor < 2; ++nFloor) {
        m_Interface().m_ShowFloor(m_Data().m_GetFloors()[nFloor]);
        m_PaintAndRebuild();
        for (const Placing& p : kPlacings) {
            SCOPED_TRACE(::testing::Message() << "floor " << nFloor << ", kind " << p.nKind << "/" << p.nSubType);
            // Undo keeps 50 steps: a new one shows as a new newest step.
            const std::vector<CString> names = m_Interface().m_GetUndoData()->m_GetStepNames();
            const Bytes newest = m_NewestStep();
            m_TapToAdd(p.nKind, p.nSubType, m_WallPoint(p.nRoom, p.nWall, p.nAlong));
            if (m_NewestStep() == newest && m_Interface().m_GetUndoData()->m_GetStepNames() == names)
                continue;
            ++nPlaced;
            steps.push_back(m_ExpectStepReadsBack());
        }
    }
    // Every kind takes its wall (a curved corner may find its corner cut
    // already).
    EXPECT_GE(nPlaced, static_cast<int>(2 * std::size(kPlacings)) - 2);
    // Undo keeps the newest 50 steps.
    while (m_Interface().m_GetUndoStepCount() >= 2) {
        steps.pop_back();
        m_Interface().m_Undo();
        EXPECT_TRUE(m_Data().m_WritePlanBytes() == steps.back()) << "Undo to step " << steps.size() - 1;
    }
}

// A bay or bow window dragged along its wall: the drag draws its outline
// as the window shows in a wall, and what that drawing works out must not
// become the plan's; the step after the drag is the plan a reading of it
// gives back.
TEST_F(PlacedItemsReadBack, ABayOrBowWindowDraggedAlongItsWallReadsBackAsItsStep)
{
    // The square bay, the angled bay and the bow, on the second room's top
    // wall, 1500 along.
    for (int nSubType : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "window " << nSubType);
        const size_t nItems = m_RoomOf(1)->m_GetItems().size();
        m_TapToAdd(ItemKind::kWindow, nSubType, m_WallPoint(1, 0, 1500));
        ASSERT_EQ(m_RoomOf(1)->m_GetItems().size(), nItems + 1);
        CRoomItem* pWindow = m_RoomOf(1)->m_GetItems().back().get();
        EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
        m_PaintAndRebuild();
        // Pressed on the window as shown, moved 300 along the wall in three
        // steps with a paint after each, released.
        const ClickItem* pPress = m_Interface().m_GetClickList()->m_FindForItem(pWindow);
        ASSERT_NE(pPress, nullptr);
        const CPoint from = pPress->m_GetRect(*m_Interface().m_GetMapping()).CenterPoint();
        const CPoint a = m_WallPoint(1, 0, 1500);
        const CPoint b = m_WallPoint(1, 0, 1200);
        const CPoint to(from.x + b.x - a.x, from.y + b.y - a.y);
        m_Advance(1000);
        m_Interface().m_OnMouseDown(from);
        EXPECT_EQ(m_Interface().m_GetTrackerRoomItem(), pWindow);
        m_PaintAndRebuild();
        for (int i = 1; i <= 3; ++i) {
            m_Advance(20);
            m_Interface().m_OnMouseMove(CPoint(from.x + (to.x - from.x) * i / 3, from.y + (to.y - from.y) * i / 3),
                                        true);
            m_PaintAndRebuild();
        }
        m_Interface().m_OnMouseUp(to);
        m_Advance(0);
        m_App().m_Update();
        m_PaintAndRebuild();
        EXPECT_NE(pWindow->m_GetWallPos(), 1500) << "the window moved";
        m_ExpectStepReadsBack();
    }
}

// A press in add-item mode whose release never reached the view (the grab
// went elsewhere), then a press beside the rooms: the first press's
// cupboard is put down with its walls as its release would have
// put it, not left half made in the room, and the plan is its step.
TEST_F(PlacedItemsReadBack, APressWhoseReleaseNeverCamePutsItsItemDownAtTheNextPress)
{
    auto pToAdd = std::make_unique<ItemToAdd>();
    pToAdd->m_nKind = ItemKind::kCupboardNormal;
    pToAdd->m_Properties[CString(L"door")] = CString(L"folding");
    m_Interface().m_SetItemToAdd(std::move(pToAdd));
    AddItemModeOf(&m_Interface())->m_Start(&m_Interface());
    const size_t nItems = m_RoomOf(1)->m_GetItems().size();
    m_Advance(1000);
    m_Interface().m_OnMouseDown(m_WallPoint(1, 3, 1500));
    m_PaintAndRebuild();
    // Plan point (6000, -1500): right of both rooms.
    const CPoint beside = View(6000, -1500);
    m_Advance(1000);
    m_Interface().m_OnMouseDown(beside);
    m_PaintAndRebuild();
    m_Interface().m_OnMouseUp(beside);
    m_Advance(0);
    m_App().m_Update();
    m_PaintAndRebuild();

    // The cupboard, the smallest (its front too short for a folding door);
    // nothing else.
    const auto& items = m_RoomOf(1)->m_GetItems();
    ASSERT_EQ(items.size(), nItems + 1);
    const CRoomItem& cupboard = *items[nItems];
    EXPECT_EQ(cupboard.m_GetItemKind(), ItemKind::kCupboardNormal);
    EXPECT_GE(cupboard.m_GetAttachIndex(), 0) << "its walls are up";
    EXPECT_GE(cupboard.m_GetWidth(), 500);
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
    m_ExpectStepReadsBack();
}
