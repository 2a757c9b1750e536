// The fitting, space, freehand-wall, custom and compass editors: items
// added through the add-item mode by a tap or a drag in view pixels, placed
// at a point, dragged past a corner and resized by a handle, as the user
// does on the default room.

#include "DefaultRoomFixture.h"
#include "ItemPress.h"
#include "support/TestCanvas.h"

#include "app/ItemToAdd.h"
#include "app/UndoData.h"
#include "app/ZORBaseAppEdit.h"
#include "drawing/Drawing.h"
#include "drawing/ZORSymbol.h"
#include "editing/EditorOperations.h"
#include "drawing/ClickList.h"
#include "documents/ZORDataEdit.h"
#include "editing/FittingEditors.h"
#include "editing/RoomItemCompassEditor.h"
#include "editing/RoomItemCustomEditor.h"
#include "editing/RoomItemEditor.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "items/RoomItemKitchen.h"
#include "items/RoomItemSimple.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

// The default room's first wall runs along y = 0 from (0, 0) to (-2000, 0):
// a place p along it is the plan point (-p, 0), and the room lies at y < 0.
// Its second wall runs from (-2000, 0) to (-2000, -2000).
class FittingEditing : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_TakeBaseStep();
    }
    CWall* m_Wall(size_t i) { return m_Room()->m_GetWalls()[i].get(); }
    std::set<const CRoomItem*> m_Items()
    {
        std::set<const CRoomItem*> items;
        for (const auto& pItem : m_Room()->m_GetItems())
            items.insert(pItem.get());
        return items;
    }
    // The palette entry chosen, then a press at the first plan point, moves
    // to the second and the release there; the new item, or null.
    CRoomItem* m_Add(std::unique_ptr<ItemToAdd> pToAdd, const CMPoint& from, const CMPoint& to)
    {
        const std::set<const CRoomItem*> before = m_Items();
        m_Interface().m_SetItemToAdd(std::move(pToAdd));
        m_Interface().m_OnMouseDown(View(from.x, from.y));
        if (to != from) {
            m_Advance(20);
            m_Interface().m_OnMouseMove(View((from.x + to.x) / 2, (from.y + to.y) / 2), true);
            m_Advance(20);
            m_Interface().m_OnMouseMove(View(to.x, to.y), true);
        }
        m_Interface().m_OnMouseUp(View(to.x, to.y));
        m_Advance(0);
        for (const auto& pItem : m_Room()->m_GetItems())
            if (before.count(pItem.get()) == 0)
                return pItem.get();
        return nullptr;
    }
    CRoomItem* m_Add(int nKind, const wchar_t* pszSymbol, const CMPoint& from, const CMPoint& to, int nSubType = -1)
    {
        auto pToAdd = std::make_unique<ItemToAdd>();
        pToAdd->m_nKind = nKind;
        pToAdd->m_nSubType = nSubType;
        pToAdd->m_strSymbol = CString(pszSymbol);
        return m_Add(std::move(pToAdd), from, to);
    }
    // An item made on the first wall at the place, outside the add-item
    // mode, drawn by the symbol.
    CRoomItem* m_Make(int nKind, const wchar_t* pszSymbol, int nPlace, int nSubType = -1)
    {
        CRoomItem* pItem =
            m_Room()->m_CreateItem(nKind, nSubType, CString(pszSymbol), m_Wall(0), CMPoint(-nPlace, 0));
        if (pItem != nullptr)
            pItem->m_SetSymbolName(CString(pszSymbol));
        return pItem;
    }
    // The adding recorded as one "Move item" step that Undo takes back.
    void m_ExpectOneAddStep()
    {
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Move item");
        m_Interface().m_Undo();
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
        m_SetView();
    }
};

} // namespace

TEST_F(FittingEditing, ATappedItemTakesItsFamilysLength)
{
    // A shower without a symbol is 1100 wide, centred where it was tapped.
    CRoomItem* pShower = m_Add(ItemKind::kShower, L"", CMPoint(-1000, 0), CMPoint(-1000, 0));
    ASSERT_NE(pShower, nullptr);
    EXPECT_EQ(pShower->m_GetWidth(), 1100);
    EXPECT_EQ(pShower->m_GetWallPos(), 1000);
    EXPECT_NE(dynamic_cast<Quorin::RoomItemShowerEditor*>(Quorin::EditorOf(pShower)), nullptr);
    m_ExpectOneAddStep();

    // A freehand wall: as wide as the internal walls and 500 deep.
    CRoomItem* pBlock = m_Add(ItemKind::kWallItem, L"", CMPoint(-700, 0), CMPoint(-700, 0));
    ASSERT_NE(pBlock, nullptr);
    EXPECT_EQ(pBlock->m_GetWidth(), m_Data().m_GetInternalWallThickness());
    EXPECT_EQ(pBlock->m_GetDepth(), 500);
    EXPECT_EQ(pBlock->m_GetWallPos(), 700);
    m_ExpectOneAddStep();
}

TEST_F(FittingEditing, AToiletOrSpacePlacedAtAPointIs500WideCentredThere)
{
    for (const int nKind : {ItemKind::kToilet, ItemKind::kSpace}) {
        SCOPED_TRACE(nKind);
        CRoomItem* pItem = m_Make(nKind, L"", 700);
        ASSERT_NE(pItem, nullptr);
        Quorin::EditorOf(pItem)->m_PlaceAtPoint(*pItem, &m_Data(), CMPoint(-700, 0), nullptr, false);
        EXPECT_EQ(pItem->m_GetWidth(), 500);
        EXPECT_EQ(pItem->m_GetWallPos(), 700);
    }
}

TEST_F(FittingEditing, ADoubleDrainSinkIsAtLeast1400PlacedAnd1300ByItsHandle)
{
    // Dragged out only 500 along the wall.
    CRoomItem* pSink = m_Add(ItemKind::kSink, L"sink_dbl_drain", CMPoint(-500, 0), CMPoint(-1000, 0));
    ASSERT_NE(pSink, nullptr);
    EXPECT_EQ(pSink->m_GetWidth(), 1400);
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pSink);
    ASSERT_NE(dynamic_cast<Quorin::RoomItemSinkEditor*>(pEditor), nullptr);
    // Its start handle dragged far past the other end stops at 1300; the
    // other end stays.
    pSink->m_BuildMetaDraw(&m_Data(), m_Interface().m_GetMapping());
    ASSERT_GE(pSink->m_FindHandle(0), 0);
    const int nFarEnd = pSink->m_GetWallPos() + 700;
    pEditor->m_MoveHandle(*pSink, m_Interface().m_GetMapping(), 0, CMPoint(-(nFarEnd + 2000), -300), 100);
    EXPECT_EQ(pSink->m_GetWidth(), 1300);
    EXPECT_EQ(pSink->m_GetWallPos() + 650, nFarEnd);
}

TEST_F(FittingEditing, CornerFittingsTurnTowardsTheNearerWallEnd)
{
    const struct {
        int nKind;
        const wchar_t* pszSymbol;
        int nSubType;
    } cases[] = {
        {ItemKind::kShower, L"corner_shower", -1},
        {ItemKind::kBath, L"corner_bath", 3},
        {ItemKind::kBath, L"bath_horizontal", 0},
        {ItemKind::kBasin, L"basin_corner", 0},
    };
    for (const auto& c : cases) {
        for (const int nPlace : {1700, 300}) {
            SCOPED_TRACE(testing::Message() << c.nKind << " sub-type " << c.nSubType << " at " << nPlace);
            CRoomItem* pItem = m_Make(c.nKind, c.pszSymbol, nPlace, c.nSubType);
            ASSERT_NE(pItem, nullptr);
            pItem->m_SetHinge(nPlace > 1000 ? 0 : 1);
            const CMPoint pt(-nPlace, 0);
            Quorin::EditorOf(pItem)->m_PlaceFromSpan(*pItem, pt, pt, nullptr, false);
            EXPECT_EQ(pItem->m_GetHinge(), nPlace > 1000 ? 1 : 0);
        }
    }
}

TEST_F(FittingEditing, SomeFamiliesStayOnTheirWallPastACorner)
{
    const struct {
        int nKind;
        int nSubType;
        bool bStays;
    } cases[] = {
        {ItemKind::kShower, -1, true},   {ItemKind::kSpace, -1, true}, {ItemKind::kWallItem, -1, true},
        {ItemKind::kWorktop2, -1, true}, {ItemKind::kBath, -1, true},  {ItemKind::kBath, 0, false},
        {ItemKind::kHob, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " sub-type " << c.nSubType);
        CRoomItem* pItem = m_Make(c.nKind, L"", 1500, c.nSubType);
        ASSERT_NE(pItem, nullptr);
        // Pressed at its middle and dragged to a point nearer the second
        // wall.
        const CPoint ptPress = View(-1500, -100);
        m_Interface().m_GetClickList()->m_Add(std::make_unique<ItemPress>(
            pItem, CRect(ptPress.x - 5, ptPress.y - 5, ptPress.x + 5, ptPress.y + 5)));
        m_Interface().m_OnMouseDown(ptPress);
        ASSERT_EQ(m_Interface().m_GetTrackerRoomItem(), pItem);
        m_Advance(20);
        m_Interface().m_OnMouseMove(View(-1800, -300), true);
        m_Advance(20);
        m_Interface().m_OnMouseMove(View(-1950, -800), true);
        m_Interface().m_OnMouseUp(View(-1950, -800));
        m_Advance(0);
        EXPECT_EQ(pItem->m_GetWall() == m_Wall(0), c.bStays);
    }
}

TEST_F(FittingEditing, AWorktopRunIsMeasuredFromItsStart)
{
    CRoomItem* pRun = m_Make(ItemKind::kWorktop2, L"", 800);
    ASSERT_NE(pRun, nullptr);
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pRun);
    // A click: the run starts at the click, is 0 wide before it fills the
    // wall's gap, and 500 deep.
    pRun->m_SetWidth(900);
    pEditor->m_PlaceFromSpan(*pRun, CMPoint(-800, 0), CMPoint(-800, 0), nullptr, false);
    EXPECT_EQ(pRun->m_GetWallPos(), 800);
    EXPECT_EQ(pRun->m_GetWidth(), 0);
    EXPECT_EQ(pRun->m_GetDepth(), 500);
    // Shrunk at its minimum, its start still moves.
    pRun->m_SetWidth(100);
    pEditor->m_ShrinkWidth(*pRun, 200, 100);
    EXPECT_EQ(pRun->m_GetWidth(), 100);
    EXPECT_EQ(pRun->m_GetWallPos(), 1000);
    // Grown, the start stays.
    pEditor->m_GrowWidth(*pRun, 300, 100);
    EXPECT_EQ(pRun->m_GetWidth(), 400);
    EXPECT_EQ(pRun->m_GetWallPos(), 1000);
    // Dropped where no other item stands, it fills its stretch of wall.
    pRun->m_SetWidth(0);
    pEditor->m_FillWallGap(*pRun, m_Room(), m_Interface().m_GetMapping(), true);
    EXPECT_GT(pRun->m_GetWidth(), 0);
    EXPECT_LE(pRun->m_GetWallPos(), 1000);
    EXPECT_GE(pRun->m_GetWallPos() + pRun->m_GetWidth(), 1000);
}

TEST_F(FittingEditing, AWorktopRunDraggedOutTakesTheDragsLengthAndDepth)
{
    // Along the wall from 300 to 1300 and 600 into the room.
    CRoomItem* pRun = m_Add(ItemKind::kWorktop2, L"", CMPoint(-300, -10), CMPoint(-1300, -600));
    ASSERT_NE(pRun, nullptr);
    EXPECT_EQ(pRun->m_GetWallPos(), 300);
    EXPECT_EQ(pRun->m_GetWidth(), 1000);
    EXPECT_EQ(pRun->m_GetDepth(), 590);
    // Painted with its room's runs: a white top inside a dark outline (its
    // front edge 590 into the room, at view row 241).
    testsupport::TestCanvas canvas(1000, 700);
    m_PaintPlan(canvas);
    canvas.write();
    EXPECT_EQ(canvas.pixel(View(-800, -300).x, View(-800, -300).y), 0xFFFFFF);
    EXPECT_LE(canvas.pixel(View(-1200, -590).x, View(-1200, -590).y) & 0xFF, 0x80);
    m_ExpectOneAddStep();
}

TEST_F(FittingEditing, ASinkFollowsTheDragsDirectionAndAButlerSinkItsSymbol)
{
    // The first wall runs towards -x: a drag towards +x runs against it.
    const struct {
        int nFrom;
        int nTo;
        int nHinge;
    } cases[] = {{400, 1600, 0}, {1600, 400, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nFrom);
        CRoomItem* pSink = m_Add(ItemKind::kSink, L"sink_drain", CMPoint(-c.nFrom, 0), CMPoint(-c.nTo, 0));
        ASSERT_NE(pSink, nullptr);
        EXPECT_EQ(pSink->m_GetHinge(), c.nHinge);
        EXPECT_EQ(pSink->m_GetWidth(), 1200);
        EXPECT_EQ(pSink->m_GetWallPos(), 1000);
        m_ExpectOneAddStep();
    }
    // A butler sink is its symbol's size wherever the drag ends.
    CRoomItem* pButler = m_Add(ItemKind::kSink, L"sink_butler", CMPoint(-400, 0), CMPoint(-1600, 0));
    ASSERT_NE(pButler, nullptr);
    ASSERT_NE(dynamic_cast<Quorin::RoomItemSinkButlerEditor*>(Quorin::EditorOf(pButler)), nullptr);
    const CZORSymbol* pSymbol = Quorin::EditorOperations::FindSymbol(*pButler, m_Data().m_GetSymbolList());
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_EQ(pButler->m_GetWidth(), pSymbol->m_GetDefaultWidth());
    EXPECT_NE(pButler->m_GetWidth(), 1200);
}

// ---- custom symbols ----

TEST_F(FittingEditing, ACustomSymbolStandsWhereItIsDropped)
{
    // A letter stays on the wall line wherever it is dropped.
    CRoomItem* pLetter = m_Add(ItemKind::kCustom, L"c", CMPoint(-1000, -600), CMPoint(-1000, -600));
    ASSERT_NE(pLetter, nullptr);
    EXPECT_EQ(pLetter->m_GetWallOffset(), 0);
    EXPECT_NE(dynamic_cast<Quorin::RoomItemCustomEditor*>(Quorin::EditorOf(pLetter)), nullptr);
    m_ExpectOneAddStep();

    // Another symbol dropped 600 inside the room stands 600 off the wall,
    // at the drop point.
    CRoomItem* pCircle = m_Add(ItemKind::kCustom, L"circle", CMPoint(-1000, -600), CMPoint(-1000, -600));
    ASSERT_NE(pCircle, nullptr);
    EXPECT_EQ(pCircle->m_GetWall(), m_Wall(0));
    EXPECT_EQ(pCircle->m_GetWallOffset(), -600);
    EXPECT_EQ(pCircle->m_GetPos(), CMPoint(-1000, -600));
    m_ExpectOneAddStep();
}

TEST_F(FittingEditing, ACustomSymbolDraggedTooShortAlongTheWallTakesItsDefaultWidth)
{
    // 80 along the wall: past the drag threshold (60 at this zoom) but short
    // of the minimum width 100.
    for (const int nAlong : {50, 80}) {
        SCOPED_TRACE(nAlong);
        CRoomItem* pItem = m_Add(ItemKind::kCustom, L"circle", CMPoint(-1000, 0), CMPoint(-1000 - nAlong, 0));
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->m_GetWidth(), 500) << "the circle's default width";
        m_ExpectOneAddStep();
    }
    // Dragged 600 along, it is as wide as the drag.
    CRoomItem* pLong = m_Add(ItemKind::kCustom, L"circle", CMPoint(-700, 0), CMPoint(-1300, 0));
    ASSERT_NE(pLong, nullptr);
    EXPECT_EQ(pLong->m_GetWidth(), 600);
    EXPECT_EQ(pLong->m_GetWallPos(), 1000);
}

TEST_F(FittingEditing, APaletteEntryGivesTheCustomItemItsModeAndWallFill)
{
    const struct {
        bool bOption4;
        bool bOption5;
        const wchar_t* pszWallFill;
        int nMode;
        int nWallFill;
    } cases[] = {
        {false, false, L"1", 3, 1}, {true, true, L"0", 2, 0}, {false, true, L"true", 1, 0}, {false, false, L"", 3, 0},
        {false, false, L" 1", 3, 0},
    };
    for (const auto& c : cases) {
        CRoomItem* pItem = m_Make(ItemKind::kCustom, L"shape_black", 1000);
        ASSERT_NE(pItem, nullptr);
        ItemToAdd toAdd;
        toAdd.m_bOption4 = c.bOption4;
        toAdd.m_bOption5 = c.bOption5;
        toAdd.m_Properties[CString(L"wallfill")] = CString(c.pszWallFill);
        Quorin::EditorOf(pItem)->m_InitFromItemToAdd(*pItem, &toAdd);
        EXPECT_EQ(pItem->m_GetOptionBits(), c.nMode);
        EXPECT_EQ(pItem->m_GetWallFill(), c.nWallFill);
    }
}

// ---- the compass ----

TEST_F(FittingEditing, TheCompassIsSizedByItsHandleAndFollowsThePointer)
{
    m_Data().m_CreateCompass();
    CRoomItem* pCompass = m_Data().m_GetCompass();
    ASSERT_NE(pCompass, nullptr);
    auto* pEditor = dynamic_cast<Quorin::RoomItemCompassEditor*>(Quorin::EditorOf(pCompass));
    ASSERT_NE(pEditor, nullptr);
    pCompass->m_SetPos(CMPoint(1000, 1000));
    // The handle 700 from the centre (a 420-560-700 triangle).
    EXPECT_TRUE(pEditor->m_MoveHandle(*pCompass, m_Interface().m_GetMapping(), 1, CMPoint(1420, 1560), 100));
    EXPECT_EQ(pCompass->m_GetWidth(), 700);
    // Another handle only redraws it.
    EXPECT_FALSE(pEditor->m_MoveHandle(*pCompass, m_Interface().m_GetMapping(), 2, CMPoint(0, 0), 100));
    EXPECT_EQ(pCompass->m_GetWidth(), 700);
    // Dragged, its centre lies exactly under the pointer, whatever the
    // press offset.
    pEditor->m_DragTo(*pCompass, &m_Interface(), CMPoint(3000, 2500), CMPoint(1100, 1050));
    EXPECT_EQ(pCompass->m_GetPos(), CMPoint(3000, 2500));
}

TEST_F(FittingEditing, TheCompassIsLaidOutBeforeAPaintOnTheMainFloorOrWhileItIsSet)
{
    m_Data().m_CreateCompass();
    CRoomItem* pCompass = m_Data().m_GetCompass();
    ASSERT_NE(pCompass, nullptr);
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_App().m_CreateTextMeasurer();
    auto laidOut = [&] {
        pCompass->m_InvalidateDrawing();
        m_Interface().m_PrepareToDraw(pMeasurer.get());
        return pCompass->m_GetMetaDraw() != nullptr;
    };
    CFloor* pMain = m_Data().m_GetMainFloor();
    ASSERT_EQ(m_Data().m_GetCurrentFloor(), pMain);
    EXPECT_TRUE(laidOut()) << "the main floor's plan pass";

    // On another floor only while the compass is being set.
    CFloor* pOther = m_Data().m_AddFloor();
    if (pOther == m_Data().m_GetMainFloor())
        pOther = pMain;
    m_Data().m_SetCurrentFloor(pOther);
    EXPECT_FALSE(laidOut());
    m_Interface().m_SetSettingCompass(true);
    EXPECT_TRUE(laidOut());
    m_Interface().m_SetSettingCompass(false);
}

TEST_F(FittingEditing, TheCompassIsDraggedThroughItsClickItem)
{
    m_Data().m_CreateCompass();
    CRoomItem* pCompass = m_Data().m_GetCompass();
    ASSERT_NE(pCompass, nullptr);
    pCompass->m_SetPos(CMPoint(1000, -1000));
    pCompass->m_InvalidateDrawing();
    testsupport::TestCanvas canvas(1000, 700);
    m_PaintPlan(canvas);
    // A drag from beside its centre puts the centre under the pointer.
    m_Interface().m_OnMouseDown(View(1050, -1000));
    ASSERT_EQ(m_Interface().m_GetTrackerRoomItem(), pCompass);
    m_Advance(20);
    m_Interface().m_OnMouseMove(View(1300, -1100), true);
    m_Advance(20);
    m_Interface().m_OnMouseMove(View(1600, -1200), true);
    m_Interface().m_OnMouseUp(View(1600, -1200));
    m_Advance(0);
    EXPECT_EQ(pCompass->m_GetPos(), CMPoint(1600, -1200));

    // The release selected it: its menu is open.
    EXPECT_NE(m_Data().m_GetMenu(), nullptr);
    canvas.write();
}
