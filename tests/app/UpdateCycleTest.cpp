// Posted actions, the update that ends every event, the pending undo step
// and the editor views.

#include "support/AppFixture.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"

#include "app/EditorViews.h"
#include "app/UndoData.h"
#include "app/ZORInterface.h"

#include <gtest/gtest.h>

#include <functional>

#include <vector>

using testsupport::AppFixture;
using testsupport::TestCanvas;

TEST_F(AppFixture, AnActionPostingAnotherRunsBothInOnePassInPostingOrder)
{
    m_CreateInstance();
    std::vector<int> ran;
    m_App().m_PostAction(WeakHandle(&m_App()), [&] {
        ran.push_back(1);
        // Posted while the queue is being run, so it goes behind action 2, which was already
        // waiting, and is still taken in the same pass.
        m_App().m_PostAction(WeakHandle(&m_App()), [&] { ran.push_back(3); });
    });
    m_App().m_PostAction(WeakHandle(&m_App()), [&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty()) << "never at once";
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(m_App().m_HasPostedActions());
    // Each posting asked the platform to come back; the later updates find
    // the queue empty.
    EXPECT_EQ(m_App().nScheduledUpdates, 3);
    m_Advance(0);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(AppFixture, ActionsPostedBeforeTheInstanceRunAtItsFirstUpdate)
{
    int nRan = 0;
    m_App().m_PostAction(WeakHandle(&m_App()), [&] { ++nRan; });
    // An update, a direct run of the queue and a turn of the clock are each tried without an
    // instance. All three must leave the action in the queue, not drop it.
    m_App().m_Update();
    m_App().m_ProcessActionQueue();
    m_Advance(0);
    EXPECT_EQ(nRan, 0);
    EXPECT_TRUE(m_App().m_HasPostedActions());

    m_CreateInstance();
    m_App().m_Update();
    EXPECT_EQ(nRan, 1);
    EXPECT_TRUE(m_Data().m_AreContentsLoaded()) << "the first update tells the document once";
    EXPECT_NE(m_App().m_GetContents(), nullptr);
}

TEST_F(AppFixture, NoActionRunsWhileTheViewPaints)
{
    m_CreateInstance();
    TestCanvas canvas(40, 40);
    int nRan = 0;
    // The callback runs inside the paint. Neither a direct update nor the update the posting
    // scheduled may run the action there, since it could change what is being drawn.
    canvas.paint(m_App(), [&](CZORDrawing&) {
        m_App().m_PostAction(WeakHandle(&m_App()), [&] { ++nRan; });
        m_App().m_Update();
        m_Advance(0);
    });
    EXPECT_EQ(nRan, 0);
    EXPECT_FALSE(m_App().m_IsProcessingActions()) << "the guard is given back";
    // The refused action was kept, so the first update after the paint runs it.
    m_App().m_Update();
    EXPECT_EQ(nRan, 1);
}

TEST_F(AppFixture, TwoChangesInOneActionGiveOneUndoStep)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    // Both changes are recorded inside one action, so no update comes between them and the one
    // that follows finds a single pending step.
    m_App().m_PostAction(WeakHandle(&ifc), [&] {
        ifc.m_SetChanged(L"Move corner");
        ifc.m_SetChanged(L"Delete item");
    });
    m_Advance(0);
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 1);
    // Taking the step clears the name in both places, the interface's last action and the
    // application's pending undo. A name left behind would be taken for a new change by the next
    // update.
    EXPECT_TRUE(ifc.m_GetLastAction().IsEmpty());
    EXPECT_TRUE(m_App().m_GetPendingUndo().IsEmpty());
    EXPECT_NE(m_Data().m_GetChangeMarker(), 0) << "the plan is marked modified";
    // An update with nothing recorded writes nothing.
    m_App().m_Update();
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 1);
}

TEST_F(AppFixture, AChangeRecordedWhileTheDocumentIsHeldBecomesAStepOnceReleased)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    // Holding the document puts the step off without losing it: the name waits as the pending undo
    // through any number of updates until the release.
    m_Data().m_Hold();
    m_App().m_PostAction(WeakHandle(&ifc), [&] { ifc.m_SetChanged(L"Set extension"); });
    m_Advance(0);
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 0);
    EXPECT_EQ(m_App().m_GetPendingUndo(), L"Set extension");
    m_App().m_Update();
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 0) << "still held";
    m_Data().m_Release();
    m_App().m_Update();
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 1);
    // Released once more than held: the count stays at zero.
    m_Data().m_Release();
    EXPECT_FALSE(m_Data().m_IsHeld());
}

// A step refused for the moment must not cost the change its name: the next
// update records it as the named step it is.
TEST_F(AppFixture, AChangeWhoseStepIsRefusedKeepsItsNameForALaterUpdate)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    ifc.m_SaveUndo(); // the plan as opened: the steps below are changes
    struct Case {
        const char* name;
        std::function<void(bool)> refuse;
    };
    // Each case switches one reason for refusal on with true and off with false, so the loop can
    // run the same checks on all three.
    const Case cases[] = {
        {"undo suspended", [&](bool b) { ifc.m_SuspendUndo(b); }},
        {"the plan being read", [&](bool b) { m_Data().m_SetLoadingState(b ? 1 : 0); }},
        {"the plan being written", [&](bool b) { m_Data().m_SetSavingState(b ? 1 : 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each case, because every pass leaves one more step behind.
        const int nSteps = ifc.m_GetUndoStepCount();
        c.refuse(true);
        m_App().m_PostAction(WeakHandle(&ifc), [&] { ifc.m_SetChanged(L"Move corner"); });
        m_Advance(0);
        EXPECT_EQ(ifc.m_GetUndoStepCount(), nSteps);
        // While the step is refused the name stays both in the application and in the interface.
        // Both are emptied below, once the step has been taken.
        EXPECT_EQ(m_App().m_GetPendingUndo(), L"Move corner");
        EXPECT_EQ(ifc.m_GetLastAction(), L"Move corner");
        c.refuse(false);
        m_App().m_Update();
        // This must stop the test on failure, since the next line reads the last of the step
        // names.
        ASSERT_EQ(ifc.m_GetUndoStepCount(), nSteps + 1);
        EXPECT_EQ(ifc.m_GetUndoData()->m_GetStepNames().back(), L"Move corner");
        EXPECT_TRUE(m_App().m_GetPendingUndo().IsEmpty());
        EXPECT_TRUE(ifc.m_GetLastAction().IsEmpty());
    }
}

TEST_F(AppFixture, UndoSuspensionStopsStepsAndTheQueueLiftsItBetweenActions)
{
    CZORInterface& ifc = m_CreateInstance();
    ifc.m_SuspendUndo(true);
    ifc.m_SaveUndo();
    EXPECT_EQ(ifc.m_GetUndoStepCount(), 0);
    // Starts as true so that the check fails if the second action is not run at all.
    bool bSuspendedInSecond = true;
    // This action does nothing itself. It is there to give the queue a gap between two actions,
    // which is where the suspension is lifted.
    m_App().m_PostAction(WeakHandle(&m_App()), [] {});
    m_App().m_PostAction(WeakHandle(&ifc), [&] { bSuspendedInSecond = ifc.m_IsUndoSuspended(); });
    m_App().m_ProcessActionQueue();
    EXPECT_FALSE(bSuspendedInSecond);
}

TEST_F(AppFixture, TheFirstSelectionOfAnOpenPlanIsMadeQuietlyOnce)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_AddFloor();
    m_Data().m_SetDocumentOpen(1);
    // Any part other than -1 would do: it makes the reset by the first selection visible.
    ifc.m_SetDragPart(55);
    m_App().m_Update();
    EXPECT_EQ(ifc.m_GetDragPart(), -1);
    EXPECT_TRUE(m_Data().m_IsShowSelectionSuppressed());
    EXPECT_EQ(m_Data().m_nRecalculations, 2) << "the first update's view reset, then the selection";
    m_App().m_Update();
    EXPECT_EQ(m_Data().m_nRecalculations, 2) << "done once";
}

TEST_F(AppFixture, TheUpdateInvalidatesTheViewsThatAskForARepaint)
{
    CZORInterface& ifc = m_CreateInstance();
    // The new instance's toolbars ask for their first paint; the paint
    // clears the request.
    m_App().m_Update();
    // Nothing paints in this test, so the view's request is cleared by hand, and the list of
    // invalidated rectangles is emptied to count from here.
    m_App().m_GetEditorViews()->m_GetMainView()->m_ClearRedraw();
    m_App().invalidatedMain.clear();
    m_App().m_Update();
    m_App().invalidatedMain.clear();
    m_App().m_GetEditorViews()->m_GetMainView()->m_ClearRedraw(); // as the paint does
    // With no request standing, this update must leave the list empty. It is the baseline for
    // m_RedrawAll below, whose single entry can then come from nothing else.
    m_App().m_Update();
    EXPECT_TRUE(m_App().invalidatedMain.empty()) << "only the first update resets the view";
    ifc.m_RedrawAll();
    EXPECT_TRUE(ifc.m_HasRedrawRequest());
    m_App().m_Update();
    ASSERT_EQ(m_App().invalidatedMain.size(), 1u);
    EXPECT_TRUE(m_App().invalidatedOverlay.empty());
    EXPECT_FALSE(ifc.m_HasRedrawRequest()) << "taken by the update";
    Quorin::EditorMainView* pMain = m_App().m_GetEditorViews()->m_GetMainView();
    // The same update that invalidated the view has also prepared it and rebuilt its click items,
    // so both flags are down before any paint comes.
    EXPECT_FALSE(pMain->m_IsChanged()) << "prepared";
    EXPECT_FALSE(pMain->m_NeedsClickItems()) << "click items rebuilt";
    EXPECT_TRUE(pMain->m_IsWholeView());
}

TEST(EditorViews, UpdateRectangles)
{
    Quorin::EditorMainView view;
    view.m_AddUpdateRect(CRect(10, 10, 50, 50));
    view.m_AddUpdateRect(CRect(20, 20, 30, 30)); // inside: nothing
    ASSERT_EQ(view.m_GetUpdateRects().size(), 1u);
    view.m_AddUpdateRect(CRect(0, 0, 60, 60)); // holds the listed one: replaces it
    ASSERT_EQ(view.m_GetUpdateRects().size(), 1u);
    EXPECT_EQ(view.m_GetUpdateRects()[0], CRect(0, 0, 60, 60));
    // Neither holds nor lies inside the listed rectangle, so it is kept beside it and the count
    // goes to 2.
    view.m_AddUpdateRect(CRect(100, 100, 110, 110));
    EXPECT_EQ(view.m_GetUpdateRects().size(), 2u);
    // An empty rectangle stands for the whole view. From then on a small one such as (1, 1, 2, 2)
    // does not narrow the update again.
    view.m_AddUpdateRect(CRect());
    EXPECT_TRUE(view.m_IsWholeView());
    view.m_AddUpdateRect(CRect(1, 1, 2, 2));
    EXPECT_TRUE(view.m_IsWholeView()) << "later rectangles are ignored";

    // Without a tracker the overlay reports no click-item work.
    Quorin::EditorOverlayView overlay;
    // The change flag is set, yet the click-item question is still answered with no; the two are
    // separate, and m_Reset takes the change flag back.
    overlay.m_SetChanged(true);
    EXPECT_FALSE(overlay.m_NeedsClickItems());
    EXPECT_TRUE(overlay.m_IsChanged());
    overlay.m_Reset();
    EXPECT_FALSE(overlay.m_IsChanged());
}
