// The cupboard, fireplace and radiator editors driven as the surveyor
// drives them: the palette entry handed over, add-item mode started, a
// press and release (or a drag) in view pixels on a 3 m square room; and
// the sizing rules each editor answers for a placed item.

#include "DoorWindowFixture.h"

#include "app/ItemToAdd.h"
#include "app/UndoData.h"
#include "drawing/MetaDraw.h"
#include "editing/RoomItemCupboardEditors.h"
#include "editing/RoomItemFireplaceEditor.h"
#include "editing/RoomItemRadiatorEditor.h"
#include "geometry/Mapping.h"
#include "items/ItemKinds.h"
#include "items/RoomItemCupboard.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemTitle.h"
#include "menus/Menu.h"
#include "menus/RoomItemMenu.h"
#include "model/ExtraWall.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Props = std::map<CString, CString>;

std::string Narrow(const CString& str)
{
    std::string s;
    for (const wchar_t c : std::wstring(str.c_str()))
        s += static_cast<char>(c);
    return s;
}

// The 3 m square room; a place p along its first wall is the plan point
// (-p, 0), and a point d into the room is (-p, -d).
class CupboardFireplaceEditing : public DoorWindowFixture {
protected:
    void SetUp() override
    {
        DoorWindowFixture::SetUp();
        m_OpenSquareRoom(3000);
    }
    // After an Undo the room is current again, for the next item.
    void m_Again()
    {
        m_SetView();
        m_Data().m_SetCurrentRoom(m_Room(), 0, 0, false);
    }
    CPoint At(int nPlace, int nInto = 0) { return View(-nPlace, -nInto); }
    // The item's display list, one entry a line.
    static std::string m_Dump(const CRoomItem& item)
    {
        std::string dump;
        const CMetaDraw* pList = item.m_GetMetaDraw();
        for (int i = 0; pList != nullptr && i < pList->m_GetCount(); ++i)
            dump += Narrow(pList->m_GetItem(i)->m_Dump()) + "\n";
        return dump;
    }
    // The item of the kind with the palette properties, made on the first
    // wall at the place (outside the add-item mode) and placed by the
    // editor as a click or a drag between the two places.
    CRoomItem* m_Place(int nKind, const Props& props, int nFrom, int nTo, int nInto = 0)
    {
        CRoomItem* pItem = m_Room()->m_CreateItem(nKind, 0, CString(), m_Wall(0), CMPoint(-nFrom, 0));
        ItemToAdd toAdd;
        toAdd.m_nKind = nKind;
        toAdd.m_Properties = props;
        Quorin::EditorOf(pItem)->m_PlaceFromSpan(*pItem, CMPoint(-nFrom, 0), CMPoint(-nTo, -nInto), &toAdd, false);
        return pItem;
    }
};

} // namespace

// ---- cupboards ----

TEST_F(CupboardFireplaceEditing, ATappedCupboardIsAsWideAsItsDoorAndFrames)
{
    // Touch-style menus: a tap places the item at the point.
    m_App().bDockedMenus = true;
    const struct {
        const wchar_t* pszDoor;
        int nKind;
        int nWidth;
    } cases[] = {{L"single", 0, 600 + 2 * 70}, {L"Double", 1, 1200 + 2 * 70}, {L"", -1, 1200 + 2 * 160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(CString(c.pszDoor)));
        CRoomItem* pCupboard = m_Add(ItemKind::kCupboardNormal, -1, At(1500), At(1500), {{CString(L"door"), CString(c.pszDoor)}});
        ASSERT_NE(pCupboard, nullptr);
        EXPECT_EQ(pCupboard->m_GetCupboard()->m_GetDoorKind(), c.nKind);
        EXPECT_EQ(pCupboard->m_GetWidth(), c.nWidth);
        EXPECT_EQ(pCupboard->m_GetDepth(), 500);
        EXPECT_EQ(pCupboard->m_GetWallPos(), 1500);
        m_ExpectOneUndoableStep();
        m_Again();
    }
}

// The palette's cupboard asks for no kind (-1); it is a storage cupboard, and
// the plan read back from its step writes what it held.
TEST_F(CupboardFireplaceEditing, APaletteCupboardReadsBackAsItWasPlaced)
{
    m_App().bDockedMenus = true;
    for (const wchar_t* pszDoor : {L"single", L"double"}) {
        SCOPED_TRACE(Narrow(CString(pszDoor)));
        CRoomItem* pCupboard = m_Add(ItemKind::kCupboardNormal, -1, At(1500), At(1500), {{CString(L"door"), CString(pszDoor)}});
        ASSERT_NE(pCupboard, nullptr);
        EXPECT_EQ(pCupboard->m_GetSubType(), 0);
        m_TakeBaseStep();
        m_Interface().m_RestoreLastStep();
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
        m_Interface().m_Undo();
        m_Again();
    }
}

TEST_F(CupboardFireplaceEditing, APlacedCupboardStandsInItsOwnWallsAndTheyFollowItsMoves)
{
    m_App().bDockedMenus = true;
    CRoomItem* pCupboard = m_Add(ItemKind::kCupboardNormal, 0, At(1500), At(1500),
                                 {{CString(L"door"), CString(L"single")}});
    ASSERT_NE(pCupboard, nullptr);
    // Its sides, its front and the single door in the front.
    std::vector<CExtraWall*> walls = m_Room()->m_GetExtraWallsAt(pCupboard);
    ASSERT_EQ(walls.size(), 3U);
    EXPECT_EQ(pCupboard->m_GetAttachIndex(), walls[0]->m_GetId());
    // 740 wide at 1500: the sides stand at 1870 and 1130 along the wall.
    EXPECT_EQ(walls[0]->m_GetStart(), CMPoint(-1870, 0));
    EXPECT_EQ(walls[2]->m_GetEnd(), CMPoint(-1130, 0));
    const CRoomItem* pDoor = m_Room()->m_GetFirstItemOnWall(walls[1]);
    ASSERT_NE(pDoor, nullptr);
    EXPECT_EQ(pDoor->m_GetItemKind(), 6);
    EXPECT_EQ(pDoor->m_GetWidth(), 600);
    // Walls, door and cupboard are the one step.
    m_ExpectOneUndoableStep();
    EXPECT_TRUE(m_Room()->m_GetExtraWalls().empty());

    // Widened by its end handle, the walls go with it: the handle B beyond
    // the side nearer the wall's end (at 1030 along it) dragged 200 on.
    m_Again();
    pCupboard = m_Add(ItemKind::kCupboardNormal, 0, At(1500), At(1500), {{CString(L"door"), CString(L"single")}});
    ASSERT_NE(pCupboard, nullptr);
    m_PaintAndRebuild();
    m_TakeBaseStep();
    m_Drag(At(1130 - 100, 250), At(930 - 100, 250));
    EXPECT_EQ(pCupboard->m_GetWidth(), 940);
    walls = m_Room()->m_GetExtraWallsAt(pCupboard);
    ASSERT_EQ(walls.size(), 3U);
    EXPECT_EQ(walls[0]->m_GetStart(), CMPoint(-1870, 0));
    EXPECT_EQ(walls[2]->m_GetEnd(), CMPoint(-930, 0));
    m_ExpectOneUndoableStepAfterLayout();
}

TEST_F(CupboardFireplaceEditing, TheDoorPropertyNamesAKindWhateverItsCase)
{
    const std::pair<const wchar_t*, int> cases[] = {
        {L"single", 0}, {L"DOUBLE", 1}, {L"patio", 2}, {L"Opening", 3}, {L"Sliding", 4},
        {L"folding", 5}, {L"bifold", -1}, {L"slide", -1}, {L"", -1}, {L"single ", -1}};
    for (const auto& [pszName, nKind] : cases)
        EXPECT_EQ(Quorin::RoomItemCupboardEditor::m_DoorKindFromName(CString(pszName)), nKind) << Narrow(CString(pszName));
}

TEST_F(CupboardFireplaceEditing, ADraggedCupboardIsAtLeast200AlongAnd500Deep)
{
    const Props single = {{CString(L"door"), CString(L"single")}};
    // Dragged 150 along the wall: the run is the minimum 200, from where
    // the drag began.
    CRoomItem* pShort = m_Place(ItemKind::kCupboardNormal, single, 1000, 1150, 300);
    EXPECT_EQ(pShort->m_GetWidth(), 200);
    EXPECT_EQ(pShort->m_GetWallPos(), 1100);
    EXPECT_EQ(pShort->m_GetDepth(), 500);
    // Dragged 800 along and 700 into the room: the span and its depth.
    CRoomItem* pLong = m_Place(ItemKind::kCupboardNormal, single, 1000, 1800, 700);
    EXPECT_EQ(pLong->m_GetWidth(), 800);
    EXPECT_EQ(pLong->m_GetWallPos(), 1400);
    EXPECT_EQ(pLong->m_GetDepth(), 700);
    // A run reaching past the wall's end stops there.
    CRoomItem* pEnd = m_Place(ItemKind::kCupboardNormal, single, 2900, 3500, 600);
    EXPECT_EQ(pEnd->m_GetWallPos(), 2950);
}

TEST_F(CupboardFireplaceEditing, ACupboardDraggedOutInTheViewIsOneStep)
{
    // As deep as the drag; a drag shallower than 500 gives 500.
    const Props single = {{CString(L"door"), CString(L"single")}};
    CRoomItem* pDragged = m_Add(ItemKind::kCupboardNormal, -1, At(1000), At(1900, 800), single);
    ASSERT_NE(pDragged, nullptr);
    EXPECT_EQ(pDragged->m_GetWidth(), 900);
    EXPECT_EQ(pDragged->m_GetWallPos(), 1450);
    EXPECT_EQ(pDragged->m_GetDepth(), 800);
    m_ExpectOneUndoableStep();
    m_Again();
    CRoomItem* pShallow = m_Add(ItemKind::kCupboardNormal, -1, At(1000), At(1900, 200), single);
    ASSERT_NE(pShallow, nullptr);
    EXPECT_EQ(pShallow->m_GetDepth(), 500);
}

TEST_F(CupboardFireplaceEditing, ASmallCupboardIsDrawn500WideWithItsHandlesAtItsOwnWidth)
{
    // 400 by 300 with a single door: the box is drawn 500 wide (the
    // outline's outer corners at 250 + B), the side handles stay at
    // 200 + B. The wall runs towards -x, so the start-side handle is at +x.
    CRoomItem* pCupboard = m_Make(ItemKind::kCupboardNormal, 0, 1500, 400);
    pCupboard->m_SetDepth(300);
    m_PaintAndRebuild();
    std::set<std::pair<int, int>> handles;
    for (int i = 0; i < pCupboard->m_GetHandleCount(); ++i)
        handles.insert({pCupboard->m_GetHandle(i).m_ptOffset.x, pCupboard->m_GetHandle(i).m_ptOffset.y});
    EXPECT_EQ(handles, (std::set<std::pair<int, int>>{{300, -150}, {-300, -150}, {0, -350}}));
    const std::string dump = m_Dump(*pCupboard);
    EXPECT_NE(dump.find("poly:'350,0 350,-300"), std::string::npos) << dump;
    EXPECT_NE(dump.find("poly:'-350,0 -350,-300"), std::string::npos) << dump;
}

TEST_F(CupboardFireplaceEditing, ACupboardWithoutADoorIsDrawnAsTwoOutwardArrows)
{
    // 1000 wide and 600 deep: the left arrow's tip 400 past the side, at
    // half the depth; the right one mirrored.
    CRoomItem* pCupboard = m_Make(ItemKind::kCupboardNormal, 0, 1500, 1000);
    pCupboard->m_SetDepth(600);
    pCupboard->m_GetCupboard()->m_SetDoorKind(-1);
    m_PaintAndRebuild();
    const std::string dump = m_Dump(*pCupboard);
    EXPECT_NE(dump.find("poly:'500,-380 740,-380 740,-460 900,-300 740,-180 740,-260 500,-260"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("poly:'-500,-380 -740,-380 -740,-460 -900,-300"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("arc:"), std::string::npos) << "no door leaf";
    // Its handles as always.
    EXPECT_EQ(pCupboard->m_GetHandleCount(), 3);
}

TEST_F(CupboardFireplaceEditing, ACupboardStaysOnItsWall)
{
    CRoomItem* pCupboard = m_Make(ItemKind::kCupboardNormal, 0, 1500, 1000);
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pCupboard);
    EXPECT_FALSE(pEditor->m_CanMoveToOtherWall(*pCupboard, CMPoint(-2900, -1500)));
    EXPECT_FALSE(pEditor->m_FitsInCupboard(*pCupboard));
    // Not tested yet: the handle minimum is 500.
    EXPECT_EQ(pEditor->m_GetMinimumHandleWidth(*pCupboard), 500);
    EXPECT_EQ(pEditor->m_GetMinimumOtherSize(*pCupboard), 2 * 70 + 250);
}

TEST_F(CupboardFireplaceEditing, ACupboardRoomIsNeverHitAndItsSelectionOpensTheTitleMenu)
{
    CRoomItem* pMarker = m_Make(ItemKind::kCupboardRoom, 0, 1500, 1000);
    ASSERT_NE(pMarker, nullptr);
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pMarker);
    EXPECT_FALSE(pEditor->m_HitTest(*pMarker, m_Interface().m_GetMapping(), pMarker->m_GetAnchor(), -1));
    EXPECT_FALSE(pEditor->m_FitsInCupboard(*pMarker));
    m_TakeBaseStep();
    pEditor->m_OnSelect(*pMarker, &m_Interface());
    m_App().m_Update();
    ASSERT_NE(m_OpenMenu(), nullptr);
    auto* pContent = dynamic_cast<Quorin::RoomItemMenu*>(m_OpenMenu()->m_GetContent());
    ASSERT_NE(pContent, nullptr);
    EXPECT_EQ(pContent->m_GetItem(), m_Room()->m_GetNamedAreas().front()->m_GetTitleItem());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps) << "no cupboard section on show: the kind stays";
}

TEST_F(CupboardFireplaceEditing, ACupboardRoomNeverCountsAsOutsideItsWall)
{
    // The marker stands for the whole room, wherever along the wall it was
    // left: the wall check passes it where any other wall item fails.
    CRoomItem* pMarker = m_Make(ItemKind::kCupboardRoom, 0, 1500, 1000);
    pMarker->m_SetWallPos(-5000);
    EXPECT_TRUE(m_Interface().m_CheckItemsInsideWalls(m_Room()));
    EXPECT_FALSE(m_Interface().m_HasDialogPage());
    CRoomItem* pRadiator = m_Make(ItemKind::kRadiator, 0, 1500, 600);
    pRadiator->m_SetWallPos(-5000);
    EXPECT_FALSE(m_Interface().m_CheckItemsInsideWalls(m_Room()));
    EXPECT_TRUE(m_Interface().m_HasDialogPage()) << "the wall size problem";
}

// ---- fireplaces and radiators (external walls 200 thick) ----

TEST_F(CupboardFireplaceEditing, AFireplaceSizesItsHearthAndBreastTogether)
{
    ASSERT_EQ(m_Data().m_GetExternalWallThickness(), 200);
    const Props both = {{CString(L"hearth"), CString(L"1")}, {CString(L"chimney"), CString(L"1")}};
    const Props chimney = {{CString(L"chimney"), CString(L"1")}};
    const struct {
        const char* name;
        Props props;
        int nTo;
        int nWidth;
        int nBreast;
    } cases[] = {
        {"clicked with hearth and chimney", both, 1500, 1250, 1000},
        {"clicked with a chimney only", chimney, 1500, 600, 1000},
        {"clicked with neither", {}, 1500, 100, 0},
        {"a hearth needs exactly 1", {{CString(L"hearth"), CString(L"yes")}}, 1500, 100, 0},
        {"dragged over 500 with both", both, 2000, 500, 1000},
        {"dragged over 1500 with both: 1500 + 400 - 650", both, 3000, 1500, 1250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRoomItem* pItem = m_Place(ItemKind::kFireplace, c.props, 1500, c.nTo);
        EXPECT_EQ(pItem->m_GetWidth(), c.nWidth);
        EXPECT_EQ(pItem->m_GetFireplace()->m_GetBreastWidth(), c.nBreast);
    }
}

TEST_F(CupboardFireplaceEditing, AFireplaceTappedInTheViewKeepsItsSizesAsOneStep)
{
    const struct {
        Props props;
        int nWidth;
    } cases[] = {{{{CString(L"hearth"), CString(L"1")}, {CString(L"chimney"), CString(L"1")}}, 1250},
                 {{{CString(L"chimney"), CString(L"1")}}, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nWidth);
        CRoomItem* pItem = m_Add(ItemKind::kFireplace, 0, At(1500), At(1500), c.props);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->m_GetWidth(), c.nWidth);
        EXPECT_EQ(pItem->m_GetWallPos(), 1500);
        EXPECT_EQ(pItem->m_GetFireplace()->m_GetBreastWidth(), 1000);
        m_ExpectOneUndoableStep();
        m_Again();
    }
}

TEST_F(CupboardFireplaceEditing, NarrowingAHearthKeepsItsBreastAtLeast1000)
{
    const struct {
        const char* name;
        int nWidth;
        int nBreast;
        int nNarrowTo;
        int nNewWidth;
        int nNewBreast;
    } cases[] = {
        {"narrowed below 500 stops at 500", 600, 1100, 450, 500, 1000},
        {"a breast that would fall to 900 keeps the old width", 1200, 1100, 1000, 1200, 1000},
        {"a breast that stays at 1000 follows", 1200, 1100, 1100, 1100, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRoomItem* pItem = m_Make(ItemKind::kFireplace, 0, 1500, c.nWidth);
        CRoomItemFireplace* pFireplace = pItem->m_GetFireplace();
        pFireplace->m_SetHearth(true);
        pFireplace->m_SetChimney(true);
        pFireplace->m_SetBreastWidth(c.nBreast);
        m_PaintAndRebuild();
        // The end-side handle (id 1) pulled back towards the start.
        const int nEnd = 1500 - c.nWidth / 2 + c.nNarrowTo;
        Quorin::EditorOf(pItem)->m_MoveHandle(*pItem, m_Interface().m_GetMapping(), 1, CMPoint(-nEnd, -200), 100);
        EXPECT_EQ(pItem->m_GetWidth(), c.nNewWidth);
        EXPECT_EQ(pFireplace->m_GetBreastWidth(), c.nNewBreast);
        m_Room()->m_RemoveItems({pItem});
    }
}

TEST_F(CupboardFireplaceEditing, ABreastDraggedNarrowerThan100StopsThere)
{
    // No hearth: the width ends move the breast's edges. A breast of 1000
    // around 1500; its end-side edge (at 2000) pulled to 1200.
    CRoomItem* pItem = m_Make(ItemKind::kFireplace, 0, 1500, 600);
    CRoomItemFireplace* pFireplace = pItem->m_GetFireplace();
    pFireplace->m_SetChimney(true);
    pFireplace->m_SetBreastWidth(1000);
    m_PaintAndRebuild();
    const int nIndex = pItem->m_FindHandle(1);
    ASSERT_GE(nIndex, 0);
    const CMPoint ptHandle = pItem->m_GetAnchor() + CMVector(pItem->m_GetHandle(nIndex).m_ptOffset.x,
                                                             pItem->m_GetHandle(nIndex).m_ptOffset.y);
    ASSERT_EQ(-ptHandle.x, 2000);
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
    pEditor->m_MoveHandle(*pItem, m_Interface().m_GetMapping(), 1, CMPoint(-1700, ptHandle.y), 100);
    EXPECT_EQ(pFireplace->m_GetBreastWidth(), 700);
    EXPECT_EQ(pItem->m_GetWallPos(), 1000 + 350) << "the start-side edge stays at 1000";
    EXPECT_EQ(pItem->m_GetWidth(), 300);
    pEditor->m_MoveHandle(*pItem, m_Interface().m_GetMapping(), 1, CMPoint(-900, ptHandle.y), 100);
    EXPECT_EQ(pFireplace->m_GetBreastWidth(), 100);
    EXPECT_EQ(pItem->m_GetWallPos(), 1050);
    EXPECT_EQ(pItem->m_GetWidth(), 100);
}

TEST_F(CupboardFireplaceEditing, ABreastIsHitAcrossItsWholeWidth)
{
    CRoomItem* pItem = m_Make(ItemKind::kFireplace, 0, 1500, 600);
    pItem->m_GetFireplace()->m_SetChimney(true);
    pItem->m_GetFireplace()->m_SetBreastWidth(1400);
    m_PaintAndRebuild();
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
    // The breast stands in the wall (at +y): 650 along from the middle
    // lies in it, far past the 600 fire; 1000 along lies beyond it.
    EXPECT_TRUE(pEditor->m_HitTest(*pItem, m_Interface().m_GetMapping(), CMPoint(-2150, 50), -1));
    EXPECT_FALSE(pEditor->m_HitTest(*pItem, m_Interface().m_GetMapping(), CMPoint(-2500, 50), -1));
}

TEST_F(CupboardFireplaceEditing, ARadiatorDraggedOut300Becomes500)
{
    CRoomItem* pItem = m_Add(ItemKind::kRadiator, 0, At(1000), At(1300));
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->m_GetWidth(), 500);
    EXPECT_EQ(pItem->m_GetWallPos(), 1150);
    m_ExpectOneUndoableStep();
    m_Again();
    CRoomItem* pLong = m_Add(ItemKind::kRadiator, 0, At(1000), At(2200));
    ASSERT_NE(pLong, nullptr);
    EXPECT_EQ(pLong->m_GetWidth(), 1200);
    EXPECT_EQ(pLong->m_GetWallPos(), 1600);
}
