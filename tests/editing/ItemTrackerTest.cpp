// Dragging a room item as the user does, through the interface's pointer
// entry points in view pixels: the press on the item starts the item
// tracker, drag steps move the item along its wall, onto a nearer wall of
// its room or off the wall to either side, and the release records
// "Move item" once; one Undo gives the plan back byte for byte.

#include "DefaultRoomFixture.h"
#include "ItemPress.h"
#include "support/AppFixture.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"

#include "app/EditorViews.h"
#include "app/Tracker.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "documents/ItemSelection.h"
#include "drawing/ClickList.h"
#include "drawing/MetaDraw.h"
#include "editing/ItemTracker.h"
#include "editing/PointerEvents.h"
#include "editing/RoomItemEditor.h"
#include "geometry/Mapping.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives item drags through the interface's press, move and release calls on a plan with one door,
// 1000 along the first wall. An ItemPress in the click list passes the press to the door's editor;
// the moves then act on the tracker that this starts, and the release ends it. SetUp takes the
// base step that later step counts and plan bytes are measured against. In these tests one view
// pixel is 10 plan units, and plan points reach the interface through View.
class ItemDrag : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom([this] {
            m_Room()->m_CreateItem(ItemKind::kDoor, 0, CString(), m_Room()->m_GetWall(0), CMPoint(-1000, 0));
        });
        // Taken with the door already in place, so m_nSteps and m_before describe the plan with
        // the door and creating it never counts as a step.
        m_TakeBaseStep();
    }
    // Takes the front of the list, so a test that adds a second item relies on this door staying
    // first. Don't call it once the room is empty: front() on an empty container is undefined.
    CRoomItem* m_Door() { return m_Room()->m_GetItems().front().get(); }
    // The door's click item, around its centre on the wall.
    void m_AddPress()
    {
        // The wall runs towards -x, so a door 1000 along it is pressed around View(-1000, 0). The
        // rectangle is fixed when added and does not follow the door; its 40 pixels cover 400 plan
        // units.
        const CPoint pt = View(-m_Door()->m_GetWallPos(), 0);
        m_Interface().m_GetClickList()->m_Add(
            std::make_unique<ItemPress>(m_Door(), CRect(pt.x - 20, pt.y - 20, pt.x + 20, pt.y + 20)));
    }
    // Hides the fixture's own m_Drag, which takes two points. An empty list of moves makes a plain
    // click.
    void m_Drag(const CPoint& from, const std::vector<CPoint>& moves)
    {
        // Added anew for each drag, because an earlier drag may have left the door somewhere else.
        m_AddPress();
        m_Interface().m_OnMouseDown(from);
        for (const CPoint& pt : moves) {
            m_Advance(20);
            m_Interface().m_OnMouseMove(pt, true);
        }
        // back() on an empty vector is undefined, so a click is released where it was pressed.
        m_Interface().m_OnMouseUp(moves.empty() ? from : moves.back());
        m_Advance(0);
    }

};

} // namespace

TEST_F(ItemDrag, ADoorSlidesAlongItsWallOnlyPastSixPixelsAndOneUndoTakesTheMoveBack)
{
    // The click item has to be in the list before the press, or nothing passes the press to the
    // door's editor and no tracker starts.
    m_AddPress();
    m_Interface().m_OnMouseDown(View(-1000, 0));
    ASSERT_NE(m_Interface().m_GetTracker(), nullptr);
    EXPECT_EQ(m_Interface().m_GetTrackerRoomItem(), m_Door());
    EXPECT_TRUE(m_App().m_GetEditorViews()->m_GetOverlayView()->m_IsVisible());
    // Six pixels along the wall do not move it yet, even with 40 across.
    m_Interface().m_OnMouseMove(View(-1060, -400), true);
    EXPECT_EQ(m_Door()->m_GetWallPos(), 1000);
    m_Interface().m_OnMouseMove(View(-1500, 0), true);
    // Once past the threshold the whole distance counts: 1000 + 500 gives 1500, with the six
    // pixels not taken off.
    EXPECT_EQ(m_Door()->m_GetWallPos(), 1500);
    m_Interface().m_OnMouseUp(View(-1500, 0));
    m_Advance(0);
    EXPECT_EQ(m_Interface().m_GetTracker(), nullptr);
    EXPECT_FALSE(m_App().m_GetEditorViews()->m_GetOverlayView()->m_IsVisible());
    // The release selects the item (its menu's selection).
    EXPECT_EQ(m_Data().m_GetSelectedItem(), m_Door());
    m_ExpectOneUndoableStep();
}

TEST_F(ItemDrag, AClickWithoutMovementRecordsNothing)
{
    m_Drag(View(-1000, 0), {});
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
    // Comparing the bytes also catches a change to the plan that was made without recording a
    // step.
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    EXPECT_EQ(m_Data().m_GetSelectedItem(), m_Door());
}

TEST_F(ItemDrag, AWallItemChangesWallsOnlyForAStrictlyNearerLine)
{
    // 250 from the first wall, 300 from the second: it stays, refitted so
    // that its opening (the 600 leaf and a 100 frame each side) ends at the
    // wall's end.
    m_Drag(View(-1000, 0), {View(-1700, -250)});
    EXPECT_EQ(m_Door()->m_GetWall(), m_Room()->m_GetWall(0));
    // The slide alone would put the door at 1700 with its opening ending at 2100, which is 100
    // past the wall's 2000; the refit moves it back to 1600.
    EXPECT_EQ(m_Door()->m_GetWallPos(), 2000 - (300 + 100));
    // Puts the door back at 1000 for the second drag and leaves the closing check one step to
    // find, not two. Undo also restores its own view, so the test's view is set again before View
    // is used.
    m_Interface().m_Undo();
    m_SetView();
    CZORMapping& mapping = *m_Interface().m_GetMapping();
    ASSERT_EQ(mapping.m_WorldToScreen(CMPoint(-1000, 0)), View(-1000, 0));
    // 300 from the first wall, 100 from the second: it moves over.
    m_Drag(View(-1000, 0), {View(-1900, -300)});
    EXPECT_EQ(m_Door()->m_GetWall(), m_Room()->m_GetWall(1));
    // The pointer is 300 along the second wall, where the opening would begin at -100; the refit
    // moves the door to 400.
    EXPECT_EQ(m_Door()->m_GetWallPos(), 300 + 100);
    m_ExpectOneUndoableStep();
}

TEST_F(ItemDrag, ADragBeyondTheWallEndIsRefittedInsideTheWallAtEveryStep)
{
    // The slide alone would stop at 2000 + 600 / 2; the refit after each
    // step brings the opening back inside the wall.
    m_AddPress();
    m_Interface().m_OnMouseDown(View(-1000, 0));
    m_Advance(20);
    m_Interface().m_OnMouseMove(View(-4000, 0), true);
    // Checked before the release, so a refit made only at the drop would fail here. The width
    // stays 600: the refit moves the door and does not shrink it.
    EXPECT_EQ(m_Door()->m_GetWallPos(), 2000 - (300 + 100));
    EXPECT_EQ(m_Door()->m_GetWidth(), 600);
    m_Interface().m_OnMouseUp(View(-4000, 0));
    m_Advance(0);
    m_ExpectOneUndoableStep();
}

TEST_F(ItemDrag, TheDraggedItemsListIsLaidOutAsDraggedUntilTheRelease)
{
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(m_Door());
    // Lays the door out again on each call, so the flag read belongs to the present state of the
    // drag and not to an earlier layout.
    const auto update = [&] {
        pEditor->m_UpdateDrawing(*m_Door(), &m_Data(), &m_Interface(), m_Interface().m_GetMapping(), true, false);
        return m_Door()->m_GetMetaDraw();
    };
    m_AddPress();
    m_Interface().m_OnMouseDown(View(-1000, 0));
    m_Advance(20);
    m_Interface().m_OnMouseMove(View(-1300, 0), true);
    ASSERT_NE(update(), nullptr);
    EXPECT_TRUE(update()->m_IsDragged());
    m_Interface().m_OnMouseUp(View(-1300, 0));
    m_Advance(0);
    EXPECT_FALSE(update()->m_IsDragged());
    m_ExpectOneUndoableStep();
}

TEST_F(ItemDrag, AnItemHeldOffItsWallFollowsThePointerToEitherSide)
{
    m_Door()->m_SetWallOffset(300);
    m_Data().m_WritePlanBytes();
    m_Drag(View(-1000, 0), {View(-1200, -400)});
    // The offset is the pointer's own place across the wall, not a change added to the old offset:
    // from 300 a move of -400 would give -100. The second drag likewise ends at 500, not 100.
    EXPECT_EQ(m_Door()->m_GetWallOffset(), -400);
    EXPECT_EQ(m_Door()->m_GetWall(), m_Room()->m_GetWall(0));
    m_Drag(View(-1200, 0), {View(-1400, 500)});
    EXPECT_EQ(m_Door()->m_GetWallOffset(), 500);
}

TEST_F(ItemDrag, DeletingTheDraggedItemLeavesATrackerThatDoesNothing)
{
    m_AddPress();
    m_Interface().m_OnMouseDown(View(-1000, 0));
    m_Interface().m_OnMouseMove(View(-1300, 0), true);
    CRoomItem* pDoor = m_Door();
    m_Room()->m_DeleteItems(&m_Data(), m_Interface().m_GetMapping(), {pDoor});
    // The tracker must have let go of the item by now, as the move and release below still go
    // through the interface. The room's list is empty from here on, so m_Door() can't be used
    // either.
    EXPECT_EQ(m_Interface().m_GetTrackerRoomItem(), nullptr);
    m_Interface().m_OnMouseMove(View(-1500, 0), true);
    m_Interface().m_OnMouseUp(View(-1500, 0));
    m_Advance(0);
    EXPECT_EQ(m_Interface().m_GetTracker(), nullptr);
    // Deleting straight through the room records no step, so an unchanged count also shows that
    // the release recorded no move.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(ItemDrag, SelectingAnotherItemDestroysTheFirstOnesToken)
{
    CRoomItem* pB =
        m_Room()->m_CreateItem(ItemKind::kDoor, 0, CString(), m_Room()->m_GetWall(2), CMPoint(-1000, -2000));
    CRoomItem* pA = m_Door();
    Quorin::RoomItemEditor* pEditorA = Quorin::EditorOf(pA);
    Quorin::RoomItemEditor* pEditorB = Quorin::EditorOf(pB);
    pEditorA->m_SetSelection(&m_Data(), pA);
    // Selecting the same item a second time must leave it selected.
    pEditorA->m_SetSelection(&m_Data(), pA);
    EXPECT_EQ(m_Data().m_GetSelectedItem(), pA);
    pEditorB->m_SetSelection(&m_Data(), pB);
    // Nothing was called on the first editor: selecting through the second one is enough to clear
    // its selection.
    EXPECT_EQ(pEditorA->m_GetSelection(), nullptr);
    EXPECT_NE(pEditorB->m_GetSelection(), nullptr);
    EXPECT_EQ(m_Data().m_GetSelectedItem(), pB);
    // Deleting the selected item leaves nothing selected.
    m_Room()->m_DeleteItems(&m_Data(), m_Interface().m_GetMapping(), {pB});
    EXPECT_EQ(m_Data().m_GetSelectedItem(), nullptr);
}

TEST_F(ItemDrag, StartingTheTrackerMarksThePlanEditAndUILayersAndADragStepTheOverlay)
{
    Quorin::EditorMainView* pMain = m_App().m_GetEditorViews()->m_GetMainView();
    Quorin::EditorOverlayView* pOverlay = m_App().m_GetEditorViews()->m_GetOverlayView();
    pMain->m_Reset();
    m_Interface().m_StartItemTracker(m_Door(), CMPoint(-1000, 0));
    std::vector<int> marked;
    for (int n = 1; n <= Quorin::EditorMainView::kLayers; ++n) {
        const RedrawFlags& f = pMain->m_GetLayer(n);
        // A layer counts only with all three marks set; one marked just for redraw would be left
        // out of the list.
        if (f.m_IsChanged() && f.m_NeedsRedraw() && f.m_NeedsClickItems())
            marked.push_back(n);
    }
    EXPECT_EQ(marked, (std::vector<int>{1, 3, 6}));
    EXPECT_TRUE(pOverlay->m_IsVisible());
    // Clears the marks left by the start, so those checked below come from the press and the drag
    // step.
    pOverlay->m_Reset();
    auto* pEvents = dynamic_cast<PointerEvents*>(m_Interface().m_GetPointerEvents());
    ASSERT_NE(pEvents, nullptr);
    m_AddPress();
    pEvents->m_OnPress(View(-1000, 0));
    pEvents->m_OnPointerMove(View(-1500, 0), true);
    EXPECT_TRUE(pOverlay->m_IsChanged());
    EXPECT_TRUE(pOverlay->m_NeedsRedraw());
    EXPECT_FALSE(pOverlay->m_NeedsClickItems());
    m_Interface().m_EndTracker();
    EXPECT_FALSE(pOverlay->m_IsVisible());
}

// Red, allowing for the smoothing of thin lines.
bool IsRed(int nColour)
{
    // Red is the low byte, then green, then blue. 0x0000FF passes and white fails on its green;
    // red blended half with white has 0x80 in green and just fails.
    return (nColour & 0xFF) > 0xC0 && ((nColour >> 8) & 0xFF) < 0x80 && ((nColour >> 16) & 0xFF) < 0x80;
}

TEST_F(ItemDrag, TheDraggedItemIsDrawnOverThePlanInRed)
{
    m_AddPress();
    m_Interface().m_OnMouseDown(View(-1000, 0));
    m_Interface().m_OnMouseMove(View(-1500, 0), true);
    testsupport::TestCanvas canvas(600, 400);
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_App().m_CreateTextMeasurer();
    canvas.paint(
        m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, pMeasurer.get()); },
        m_Interface().m_GetMapping());
    canvas.write();
    // The door's outline, around its new place 1500 along the wall.
    int nRed = 0;
    const CPoint pt = View(-1500, 0);
    // Up on the screen is into the room, so the box reaches 700 plan units into it, enough for the
    // 600 leaf, and 100 past the wall's line.
    for (int y = pt.y - 70; y <= pt.y + 10; ++y)
        for (int x = pt.x - 40; x <= pt.x + 40; ++x)
            nRed += IsRed(canvas.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(nRed, 20);
    m_Interface().m_OnMouseUp(View(-1500, 0));
}

TEST_F(ItemDrag, AMirroredItemEndsAHandleDragWithAPositiveWidth)
{
    m_Door()->m_SetWidth(-600);
    m_AddPress();
    m_Interface().m_OnMouseDown(View(-1000, 0));
    // ItemPress passes -1 as the handle, so the test names handle 1 itself, after the press, to
    // make this a handle drag.
    m_Interface().m_SetDragHandle(1);
    m_Interface().m_OnMouseMove(View(-1200, 0), true);
    m_Interface().m_OnMouseUp(View(-1200, 0));
    m_Advance(0);
    // The handle's drag sizes the door (the sizes are the placing tests'
    // business); what this pins is the sign: the width ends positive.
    EXPECT_GT(m_Door()->m_GetWidth(), 0);
    EXPECT_EQ(m_Interface().m_GetDragHandle(), -1);
}

TEST_F(ItemDrag, AnItemBeingAddedNeverChangesWalls)
{
    m_AddPress();
    m_Interface().m_OnMouseDown(View(-1000, 0));
    m_Interface().m_SetDraggingItem(true);
    // The same pointer place takes a door over to the second wall in an ordinary drag; only the
    // flag set above differs.
    m_Interface().m_OnMouseMove(View(-1900, -300), true);
    EXPECT_EQ(m_Door()->m_GetWall(), m_Room()->m_GetWall(0));
    m_Interface().m_OnMouseUp(View(-1900, -300));
}

TEST_F(ItemDrag, ATrackerDeletedWithThePlansStateTakesTheOverlayWithIt)
{
    m_AddPress();
    m_Interface().m_OnMouseDown(View(-1000, 0));
    ASSERT_TRUE(m_App().m_GetEditorViews()->m_GetOverlayView()->m_IsVisible());
    m_Interface().m_DeleteTrackerAndAnimations();
    EXPECT_FALSE(m_App().m_GetEditorViews()->m_GetOverlayView()->m_IsVisible());
    // The release now arrives with the tracker already deleted and has to cope without one.
    m_Interface().m_OnMouseUp(View(-1000, 0));
}

TEST_F(ItemDrag, AnItemOffTheWallsFollowsThePointerFromItsAnchorPastSixPixels)
{
    CRoomItem* pStairs = m_Room()->m_CreateItem(ItemKind::kStairsNormal, 0, CString(), m_Room()->m_GetWall(0),
                                                CMPoint(-1000, -1000));
    ASSERT_NE(pStairs, nullptr);
    ASSERT_FALSE(pStairs->m_IsWallItem());
    const CPoint ptPress = View(-1000, -1000);
    m_Interface().m_GetClickList()->m_Add(std::make_unique<ItemPress>(
        pStairs, CRect(ptPress.x - 20, ptPress.y - 20, ptPress.x + 20, ptPress.y + 20)));
    m_Interface().m_OnMouseDown(ptPress);
    const CMPoint ptAnchor = pStairs->m_GetAnchor();
    const CMPoint ptStart = pStairs->m_GetPos();
    // Four pixels across and four down: under six in a straight line.
    m_Interface().m_OnMouseMove(View(-960, -960), true);
    // 4 by 4 pixels is about 5.7 in a straight line, so the distance is not judged by each axis
    // nor by their sum, which would be 8.
    EXPECT_EQ(pStairs->m_GetPos(), ptStart);
    m_Interface().m_OnMouseMove(View(-700, -1100), true);
    // The pointer is 300 and -100 from the press, and that whole offset is added to the anchor.
    EXPECT_EQ(pStairs->m_GetPos(), CMPoint(ptAnchor.x + 300, ptAnchor.y - 100));
    m_Interface().m_OnMouseUp(View(-700, -1100));
    m_Advance(0);
    EXPECT_EQ(m_Interface().m_GetLastAction().IsEmpty(), true);
    // m_before was taken before the stairs were created, so the step is counted here and the
    // plan's bytes are not compared.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
}
