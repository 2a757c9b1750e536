// Redraw requests mark the editor views' layers; the preparation before a
// paint runs exactly one plan pass, chosen by the editing mode.

#include "PlanViewFixture.h"

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestInterface.h"

#include "app/EditorViews.h"
#include "app/RoomCreatorBase.h"
#include "app/Tracker.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "drawing/HyperList.h"
#include "drawing/PrepareToDraw.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "items/RoomItemTitle.h"
#include "model/NormalWall.h"
#include "model/Room.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>


using planview::Calls;
using planview::CountingPrepare;
using RedrawFixture = planview::PlanViewFixture;

namespace {

// A tracker that draws nothing of its own.
class PlainTracker : public CTracker {
public:
    // The empty overrides leave the prepare object's counters as the one trace of a paint with a
    // tracker.
    void m_Draw(CZORDrawing&, CZORMapping*, bool, CZORInterface*) override {}
    void m_DrawExtras(CZORDrawing&, CZORMapping*, bool, CZORInterface*) override {}
    void m_OnAfterDraw() override {}
};

} // namespace

TEST_F(RedrawFixture, RequestsMarkTheLayersTheyName)
{
    // Removes the marks left by the setup, so the layers found below are due to the request that
    // follows.
    m_Main()->m_Reset();
    m_Main()->m_ClearClickItems();
    EXPECT_FALSE(pIfc->m_HasRedrawRequest());
    pIfc->m_RedrawOverlays();
    EXPECT_TRUE(pIfc->m_HasRedrawRequest());
    EXPECT_FALSE(pIfc->m_RequestIncludesPlan());
    EXPECT_EQ(m_MarkedLayers(), (std::vector<int>{2, 3, 4, 5, 6, 7})) << "the plan layer untouched";

    // Taking the request ends it. Without this the next checks would see the overlay request mixed
    // with the plan request.
    pIfc->m_TakeRedrawRequest();
    m_Main()->m_Reset();
    m_Main()->m_ClearClickItems();
    pIfc->m_RedrawPlanLayers();
    EXPECT_TRUE(pIfc->m_RequestIncludesPlan());
    EXPECT_EQ(m_MarkedLayers(), (std::vector<int>{1, 2, 3, 4, 5, 7})) << "the UI layer untouched";

    // The request is taken but the layers keep their marks, so in the last list of this test layer
    // 6 is the one that has to be new.
    pIfc->m_TakeRedrawRequest();
    const CRect rc(10, 20, 30, 40);
    pIfc->m_InvalidateRect(&rc);
    EXPECT_EQ(pIfc->m_GetRequestRect(), rc);
    EXPECT_FALSE(pIfc->m_RequestIncludesPlan());
    // Widens the pending request from the rectangle 10, 20, 30, 40 to everything. A null rectangle
    // in a request therefore means the whole view and not an empty area.
    pIfc->m_RedrawAll();
    EXPECT_TRUE(pIfc->m_GetRequestRect().IsRectNull()) << "the whole view";
    EXPECT_EQ(m_MarkedLayers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(RedrawFixture, WithNoPlanOnlyTheToolbarsAndDialogsArePrepared)
{
    // No plan has been opened in the document, so no plan pass is chosen and the notifications are
    // left out as well.
    pIfc->m_PrepareToDraw(pMeasurer.get());
    EXPECT_EQ(pIfc->calls, (Calls{"toolbars", "dialogs"}));
}

TEST_F(RedrawFixture, ATrackerPreparesThroughThePrepareObjectUnlessAClickIsPending)
{
    m_OpenPlan(1);
    // With a tracker set, the prepare object takes over: it is asked to prepare once and to draw
    // once, and not even the toolbars are recorded.
    pIfc->m_SetTracker(std::make_unique<PlainTracker>());
    CountingPrepare prepare;
    pIfc->m_PrepareToDraw(&prepare, pMeasurer.get());
    EXPECT_EQ(prepare.nPrepared, 1);
    EXPECT_EQ(prepare.nDrawn, 1);
    EXPECT_TRUE(pIfc->calls.empty()) << "no plan pass";

    // The same counters are used again, so a count that stays at 1 means that this second call
    // added nothing.
    pIfc->bPendingClick = true;
    pIfc->m_PrepareToDraw(&prepare, pMeasurer.get());
    EXPECT_EQ(prepare.nPrepared, 1) << "nothing prepared for this paint";
    EXPECT_TRUE(pIfc->calls.empty());
}

TEST_F(RedrawFixture, OnePlanPassIsChosenByMode)
{
    // An empty creator is enough, because its presence alone selects the pass.
    struct Creator : CRoomCreatorBase {};
    m_OpenPlan(1);
    ViewState* pView = pIfc->m_GetViewState();
    ASSERT_NE(pView, nullptr);
    // The rows show the order of precedence: compass, then extension, then room creator, then
    // normal. The last row asks for the first three at once and gets the compass pass. Part 3
    // brings the extension pass and the "ext" flag, part 8 neither. Dialogs are missing from the
    // creator and compass rows.
    const struct {
        const char* what;
        bool bCompass;
        int nPart;
        bool bCreator;
        Calls expected;
    } cases[] = {
        {"normal", false, 8, false, {"normal pass", "toolbars", "dialogs", "notifications"}},
        {"creator", false, 8, true, {"room creator pass", "toolbars", "notifications"}},
        {"extension", false, 3, true, {"extension pass", "toolbars ext", "dialogs ext", "notifications"}},
        {"compass first", true, 3, true, {"compass pass", "toolbars ext", "notifications"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One interface serves all rows, so the log is emptied and the three mode settings are set
        // anew in each row; nothing carries over from the row before.
        pIfc->calls.clear();
        pIfc->m_SetSettingCompass(c.bCompass);
        pView->m_SetShownExtension(c.nPart);
        pIfc->m_SetRoomCreator(c.bCreator ? std::make_unique<Creator>() : nullptr);
        pIfc->m_PrepareToDraw(pMeasurer.get());
        EXPECT_EQ(pIfc->calls, c.expected);
    }
    pView->m_SetShownExtension(8);
}

TEST_F(RedrawFixture, TheFirstRoomBecomesCurrentAndTheListsAreLaidOut)
{
    CFloor* pFloor = m_OpenPlan(2);
    // The floor and the document each keep a current room. Both are cleared, so the preparation
    // itself has to choose one and set it in both places.
    pFloor->m_SetCurrentRoom(nullptr);
    m_Doc().m_SetCurrentRoomOnly(nullptr);
    pIfc->m_SetViewRect(CRect(0, 0, 400, 300));
    pIfc->m_GetRoomHyperList()->m_AddText(&m_Doc(), L"Side");
    pIfc->m_GetMainHyperList()->m_AddText(&m_Doc(), L"Main");
    pIfc->m_PrepareToDraw(pMeasurer.get());
    // The choice is the first room in the floor's own order, although the second was added last.
    CRoom* pFirst = pFloor->m_GetRooms().m_GetRooms().front();
    EXPECT_EQ(pFloor->m_GetCurrentRoom(), pFirst);
    EXPECT_EQ(m_Doc().m_GetCurrentRoom(), pFirst);
    EXPECT_FALSE(pIfc->m_GetMainHyperList()->m_GetListRect().IsRectNull());
    EXPECT_FALSE(pIfc->m_GetRoomHyperList()->m_GetListRect().IsRectNull());
}

TEST_F(RedrawFixture, AFloorWithoutRoomsIsPreparedWholeWithoutTheRoomList)
{
    m_OpenPlan(0);
    pIfc->m_SetViewRect(CRect(0, 0, 400, 300));
    // The side list gets an entry even though there is no room. Its rectangle staying null is thus
    // due to the missing room and not to an empty list.
    pIfc->m_GetRoomHyperList()->m_AddText(&m_Doc(), L"Side");
    pIfc->m_GetMainHyperList()->m_AddText(&m_Doc(), L"Main");
    CRoomItemTitleFloor* pTitle = m_Doc().m_GetCurrentFloor()->m_GetTitleItem();
    // Drops any earlier layout, so that the one found at the end is the work of this preparation.
    pTitle->m_InvalidateDrawing();
    pIfc->m_PrepareToDraw(pMeasurer.get());
    EXPECT_FALSE(pIfc->m_GetMainHyperList()->m_GetListRect().IsRectNull());
    EXPECT_TRUE(pIfc->m_GetRoomHyperList()->m_GetListRect().IsRectNull()) << "no room list";
    EXPECT_NE(pTitle->m_GetMetaDraw(), nullptr) << "the title is laid out with the floor";
}

TEST_F(RedrawFixture, TheRoomsLengthLabelsAndTheFloorTitleArePlacedBeforeThePaint)
{
    m_OpenPlan(0);
    CRoom* pRoom = m_AddRoom(0, 0, 4000, 3000);
    // The room is made current in both the floor and the document, so the preparation finds its
    // room already chosen.
    m_Doc().m_GetCurrentFloor()->m_SetCurrentRoom(pRoom);
    m_Doc().m_SetCurrentRoomOnly(pRoom);
    pIfc->m_SetViewRect(CRect(0, 0, 600, 500));
    CRoomItemTitleFloor* pTitle = m_Doc().m_GetCurrentFloor()->m_GetTitleItem();
    pTitle->m_InvalidateDrawing();
    const std::vector<int32_t> marked = pRoom->m_GetWallIndexList();
    // An empty list would let the loop below pass without checking a single wall.
    ASSERT_FALSE(marked.empty());

    pIfc->m_PrepareToDraw(pMeasurer.get());

    // Each marked wall's length label sits by the middle of its wall (the
    // paint draws it there; unplaced, every label was drawn at the plan's
    // origin).
    for (const int32_t nIndex : marked) {
        const CNormalWall* pWall = pRoom->m_GetWall(nIndex)->m_GetNormalWall();
        ASSERT_NE(pWall, nullptr);
        const CMRect& rc = pWall->m_GetSizeLabelRect();
        ASSERT_FALSE(rc.m_IsRectNull()) << "wall " << nIndex;
        // The direction spans the whole wall, so half of it added to the start gives the middle:
        // (2000, 0) for a wall from (0, 0) to (4000, 0). The middle nearest to the origin is that
        // of the left wall, at 1500, so a limit of 1000 tells a placed label from one left at the
        // origin.
        const CMPoint ptMiddle = pWall->m_GetStart() + CMVector(pWall->m_GetDirection().x / 2, pWall->m_GetDirection().y / 2);
        EXPECT_LT(rc.m_CenterPoint().m_DistanceTo(ptMiddle), 1000.0) << "wall " << nIndex;
    }
    ASSERT_NE(pTitle->m_GetMetaDraw(), nullptr) << "the title is laid out";
    // The room's top edge lies at y = 0 and y grows downwards, so a negative bottom puts the whole
    // title above it.
    EXPECT_LT(pTitle->m_GetPartRect(-1).bottom, 0) << "above the room";
}
