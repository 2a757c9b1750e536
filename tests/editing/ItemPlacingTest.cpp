// The room item editor's placing, handle drags and menu, driven as the user
// does: the item's menu opened, the click list rebuilt after a paint pass,
// its handles pressed and dragged in view pixels, and one Undo giving the
// plan's bytes back.

#include "DefaultRoomFixture.h"
#include "support/AppFixture.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"

#include "app/EditorViews.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "editing/EditorOperations.h"
#include "editing/ItemMetaDrawEditor.h"
#include "editing/RoomItemEditor.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "geometry/Mapping.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "items/RoomItemFireplace.h"
#include "menus/ItemMenu.h"
#include "menus/ItemMenuBar.h"
#include "menus/Menu.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <memory>


namespace {

// The default room (its first wall from (0, 0) towards -x, so a place p
// along it is the plan point (-p, 0)) with a door 600 wide, 1000 along that
// wall. Its handles: id 0 at the wall-start end (700 along), id 1 at the
// other end (1300 along), both 300 into the room, and the rotation handle.
class ItemPlacing : public DefaultRoomFixture {
protected:
    void m_Open(int nWidth = 600, int nKind = ItemKind::kDoor)
    {
        m_nKind = nKind;
        m_OpenDefaultRoom([this, nWidth, nKind] {
            CRoomItem* pDoor =
                m_Room()->m_CreateItem(nKind, 0, CString(), m_Room()->m_GetWall(0), CMPoint(-1000, 0));
            pDoor->m_SetWidth(nWidth);
        });
        m_TakeBaseStep();
    }
    // The base editor's own rules are shown on an item that keeps them: a
    // fireplace given the plain editor once the plan is open (every kind
    // read from a plan gets its own editor).
    void m_OpenPlain(int nWidth)
    {
        m_nKind = ItemKind::kFireplace;
        m_OpenDefaultRoom();
        auto pItem = std::make_unique<CRoomItemFireplace>(m_Room(), 0, new Quorin::RoomItemEditor(),
                                                          new Quorin::ItemMetaDrawEditor(), nullptr);
        pItem->m_SetWall(m_Room()->m_GetWall(0));
        pItem->m_SetWallPos(1000);
        pItem->m_SetWidth(nWidth);
        pItem->m_SetDepth(500);
        m_Room()->m_AppendItem(std::move(pItem));
        m_TakeBaseStep();
    }
    // The one item of the kind opened.
    CRoomItem* m_Door()
    {
        for (const auto& pItem : m_Room()->m_GetItems())
            if (pItem->m_GetItemKind() == m_nKind)
                return pItem.get();
        return nullptr;
    }
    int m_nKind = ItemKind::kDoor;
    Quorin::RoomItemEditor* m_Editor() { return Quorin::EditorOf(m_Door()); }
    Quorin::Menu* m_OpenMenu() { return dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu()); }
    // The door selected as a click selects it, then an update with its
    // layout-and-paint pass and the click list rebuilt.
    void m_Select()
    {
        m_Editor()->m_OnSelect(*m_Door(), &m_Interface());
        // The paint lays the door out with its handles; the list follows.
        m_PaintAndRebuild();
    }
    // The door's handle with the id on the screen.
    CPoint m_HandlePoint(int nId)
    {
        const int nIndex = m_Door()->m_FindHandle(nId);
        EXPECT_GE(nIndex, 0) << "handle " << nId;
        return nIndex < 0 ? CPoint() : Quorin::EditorOperations::HandleScreenPoint(*m_Door(), *m_Interface().m_GetMapping(), nIndex);
    }
};

} // namespace

TEST_F(ItemPlacing, SelectingAnItemOpensItsMenuAboutItWithItsHandlesClickable)
{
    m_Open();
    m_Select();
    Quorin::Menu* pMenu = m_OpenMenu();
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(m_Data().m_GetSelectedItem(), m_Door());
    // The menu's subject is the door's rectangle on the screen.
    CRect rcDoor = m_Interface().m_GetMapping()->m_WorldToScreenRect(m_Door()->m_GetPartRect(-1));
    rcDoor.NormalizeRect();
    EXPECT_EQ(pMenu->m_GetSubjectRect(m_Interface().m_GetMapping(), 100, 200), rcDoor);
    // Each of the door's three handles has a click item of the menu's
    // subject, 48 pixels square around it.
    CClickList* pList = m_Interface().m_GetClickList();
    for (const int nId : {0, 1, 6}) {
        const CPoint pt = m_HandlePoint(nId);
        ClickItem* pHit = pList->m_HitTest(*m_Interface().m_GetMapping(), pt);
        ASSERT_NE(pHit, nullptr) << "handle " << nId;
        EXPECT_EQ(pHit->m_GetKind(), nId);
        EXPECT_TRUE(pMenu->m_IsSubjectClickItem(pHit));
        EXPECT_EQ(pHit->m_GetRect(*m_Interface().m_GetMapping()),
                  CRect(pt.x - 24, pt.y - 24, pt.x + 24, pt.y + 24));
    }
    // Nothing was changed: no step.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(ItemPlacing, AWidthHandleShrinksOrGrowsTheItemKeepingTheOtherEnd)
{
    m_Open();
    // The door spans 700 to 1300 along the wall; handle 0 sits at 700,
    // handle 1 at 1300, both at (-p, -300).
    const struct {
        const char* name;
        int nHandle;
        int nFrom;
        int nTo;
        int nWidth;
        int nWallPos;
    } cases[] = {
        {"start end 200 further: the far end stays at 1300", 0, 700, 900, 400, 1100},
        {"other end 300 outwards: the near end stays at 700", 1, 1300, 1600, 900, 1150},
        {"start end past the other: a door keeps 300, its far end at 1300", 0, 700, 1500, 300, 1150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Undo of the case before restored its own view.
        m_SetView();
        m_Select();
        ASSERT_EQ(m_HandlePoint(c.nHandle), View(-c.nFrom, -300));
        m_Drag(View(-c.nFrom, -300), View(-c.nTo, -300));
        EXPECT_EQ(m_Door()->m_GetWidth(), c.nWidth);
        EXPECT_EQ(m_Door()->m_GetWallPos(), c.nWallPos);
        EXPECT_EQ(m_Interface().m_GetDragHandle(), -1);
        // The drag ended with the menu open again on the door.
        EXPECT_NE(m_OpenMenu(), nullptr);
        EXPECT_EQ(m_Data().m_GetSelectedItem(), m_Door());
        m_ExpectOneUndoableStep();
    }
}

TEST_F(ItemPlacing, AMirroredItemEndsAHandleDragWithAPositiveWidth)
{
    m_Open(-600);
    m_Select();
    // Handle 0 of the mirrored door (-600 wide, not hinged) is still at the
    // wall-start end; dragged 100 further along the wall it shrinks the door,
    // whose far end (1300) stays, and the drop leaves it unmirrored.
    ASSERT_EQ(m_HandlePoint(0), View(-700, -300));
    m_Drag(View(-700, -300), View(-800, -300));
    EXPECT_EQ(m_Door()->m_GetWidth(), 500);
    EXPECT_EQ(m_Door()->m_GetWallPos(), 1050);
    m_ExpectOneUndoableStep();
}

TEST_F(ItemPlacing, RightOnTheOpenMenuOfAWallRunningRightToLeftMovesTowardsItsStart)
{
    m_Open();
    m_Select();
    ASSERT_NE(m_OpenMenu(), nullptr);
    // The first wall runs towards -x: Right moves the door one internal
    // wall thickness (100) back along it, to the right on the screen.
    m_Interface().m_OnKeyDown(0, TestKeys::kRight, 0);
    m_Advance(0);
    EXPECT_EQ(m_Door()->m_GetWallPos(), 900);
    EXPECT_NE(m_OpenMenu(), nullptr) << "the refreshed door shows its menu again";
    m_ExpectOneUndoableStep();
}

TEST_F(ItemPlacing, PlacingAtAPointTakesThePlacingLengthAndAnEightHundredDragItsSpan)
{
    m_OpenPlain(600);
    CRoomItem& door = *m_Door();
    // No symbol and no length of its own, minimum width 100: placed 1000
    // long around its place.
    ASSERT_EQ(m_Editor()->m_GetMinimumWidth(door), 100);
    m_Editor()->m_PlaceAtPoint(door, &m_Data(), CMPoint(-1000, 0), nullptr, false);
    EXPECT_EQ(door.m_GetWidth(), 1000);
    EXPECT_EQ(door.m_GetWallPos(), 1000);
    // A drag from 500 to 1300 along the wall: the door takes the span, and
    // with no drag across the wall the placed depth.
    m_Editor()->m_PlaceFromSpan(door, CMPoint(-500, 0), CMPoint(-1300, 0), nullptr, false);
    EXPECT_EQ(door.m_GetWidth(), 800);
    EXPECT_EQ(door.m_GetWallPos(), 900);
    EXPECT_EQ(door.m_GetDepth(), 500);
    // A drag shorter than the tolerance (6 pixels, 60) changes no width.
    m_Editor()->m_PlaceFromSpan(door, CMPoint(-500, 0), CMPoint(-550, 0), nullptr, false);
    EXPECT_EQ(door.m_GetWidth(), 800);
}

TEST_F(ItemPlacing, FillingTheWallGapTakesTheStretchUpToTheNextItem)
{
    m_OpenPlain(600);
    CRoomItem* pOther =
        m_Room()->m_CreateItem(ItemKind::kDoor, 0, CString(), m_Room()->m_GetWall(0), CMPoint(-1700, 0));
    ASSERT_NE(pOther, nullptr);
    pOther->m_SetWidth(400);
    pOther->m_SetWallPos(1700);
    CRoomItem& door = *m_Door();
    // A door's margins on its wall reach 100 past its opening at each end.
    ASSERT_EQ(pOther->m_GetLeftExtent(false, false), 300);
    m_Editor()->m_FillWallGap(door, m_Room(), m_Interface().m_GetMapping(), false);
    // The stretch runs from the wall's start to the other door's margin
    // (1700 - 300): 1400 wide, centred at 700 (the fireplace keeps no margin
    // of its own past its ends).
    EXPECT_EQ(door.m_GetWidth(), 1400);
    EXPECT_EQ(door.m_GetWallPos(), 700);
}

TEST_F(ItemPlacing, OnWallDetachesTheItemAndReopensItsMenuShowingIt)
{
    m_OpenPlain(600);
    m_Select();
    Quorin::Menu* pMenu = m_OpenMenu();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->m_GetRowCount(), 1);
    EXPECT_TRUE(pMenu->m_GetContent()->m_GetRow(0)->m_IsChecked());
    const CPoint pt = pMenu->m_GetRowRect(m_Interface().m_GetMapping(), 0).CenterPoint();
    m_Interface().m_OnMouseDown(pt);
    m_Interface().m_OnMouseUp(pt);
    m_Advance(0);
    m_App().m_Update();
    EXPECT_EQ(m_Door()->m_GetWallOffset(), -200);
    pMenu = m_OpenMenu();
    ASSERT_NE(pMenu, nullptr) << "the menu opens again";
    EXPECT_FALSE(pMenu->m_GetContent()->m_GetRow(0)->m_IsChecked());
    EXPECT_EQ(m_Data().m_GetSelectedItem(), m_Door());
    m_ExpectOneUndoableStep();
}

TEST_F(ItemPlacing, ADraggedWallItemShowsItsDistancesFromTheWallEndsInDarkGreen)
{
    m_Open();
    m_Select();
    m_Interface().m_OnMouseDown(View(-700, -300));
    m_Advance(20);
    m_Interface().m_OnMouseMove(View(-800, -300), true);
    testsupport::TestCanvas canvas(1000, 700);
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_App().m_CreateTextMeasurer();
    canvas.paint(
        m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, pMeasurer.get()); },
        m_Interface().m_GetMapping());
    canvas.write();
    // The line from the wall's start (0) to the door's opening runs outside
    // the wall, 13 pixels off its line, under its length label: dark green
    // pixels along it, none past the wall's start.
    const auto isDarkGreen = [](int c) {
        return (c & 0xFF) < 0x40 && ((c >> 8) & 0xFF) > 0x60 && ((c >> 8) & 0xFF) < 0xA0 && ((c >> 16) & 0xFF) < 0x40;
    };
    int nAlong = 0;
    int nPast = 0;
    for (int y = 280; y <= 320; ++y) {
        for (int x = View(-700, 0).x; x <= View(-100, 0).x; ++x)
            nAlong += isDarkGreen(canvas.pixel(x, y)) ? 1 : 0;
        for (int x = View(300, 0).x; x <= View(600, 0).x; ++x)
            nPast += isDarkGreen(canvas.pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(nAlong, 4);
    EXPECT_EQ(nPast, 0);
    m_Interface().m_OnMouseUp(View(-800, -300));
    m_Advance(0);
    m_ExpectOneUndoableStep();
}

namespace {

// The second release of a double click on an item on a wall: 500 ms after
// the remembered press it is no double click, 499 ms after it widens the
// item; a press on an item gone since is forgotten.
TEST_F(ItemPlacing, ADoubleClickWidensTheItemToItsFreeStretchAndShowsItsMenu)
{
    m_OpenPlain(600);
    const int nWidth = m_Door()->m_GetWidth();
    m_Interface().m_RecordItemPress(1, m_Door());
    uint64_t nPress = m_App().m_GetTickCount();
    EXPECT_FALSE(m_Interface().m_OnDoubleClick(CPoint(300, 300), nPress + 500));
    EXPECT_EQ(m_Interface().m_GetLastPress().nTime, 0u) << "the press is forgotten";
    EXPECT_EQ(m_Door()->m_GetWidth(), nWidth);

    m_Interface().m_RecordItemPress(1, m_Door());
    nPress = m_App().m_GetTickCount();
    EXPECT_TRUE(m_Interface().m_OnDoubleClick(CPoint(300, 300), nPress + 499));
    // The whole 2 m wall is free.
    EXPECT_EQ(m_Door()->m_GetWidth(), 2000);
    EXPECT_EQ(m_Door()->m_GetWallPos(), 1000);
    EXPECT_NE(m_OpenMenu(), nullptr) << "the item's menu shows";
    EXPECT_FALSE(m_Interface().m_HasTracker());

    m_Interface().m_CloseAllMenus();
    m_Interface().m_RecordItemPress(1, m_Door());
    m_Interface().m_DeleteItem(m_Room(), m_Door());
    EXPECT_FALSE(m_Interface().m_OnDoubleClick(CPoint(300, 300), m_App().m_GetTickCount() + 100));
    EXPECT_EQ(m_OpenMenu(), nullptr);
}

} // namespace

TEST_F(ItemPlacing, ANewPlanClosesTheMenuAboutAnItemOfTheOldPlan)
{
    m_Open();
    m_Select();
    ASSERT_NE(m_OpenMenu(), nullptr);
    // A new plan in the same view: the menu's item is gone with the old one.
    m_Data().m_NewDocument(false);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    m_PaintAndRebuild();
}
