// Redraw requests mark the editor views' layers; the preparation before a
// paint runs exactly one plan pass, chosen by the editing mode.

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
#include "model/Room.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using testsupport::AppFixture;

namespace {

using Calls = std::vector<std::string>;

// The interface with the UI root's preparations and the plan passes
// recorded in order.
class RecordingInterface : public testsupport::TestInterface {
public:
    using TestInterface::TestInterface;

    void m_PrepareToolbars(CZORDrawTextMeasurer*, bool bExt) override { calls.push_back(Flagged("toolbars", bExt)); }
    void m_PrepareDialogs(CZORDrawTextMeasurer*, bool bExt) override { calls.push_back(Flagged("dialogs", bExt)); }
    void m_PrepareNotifications(CZORDrawTextMeasurer*, bool, bool) override { calls.push_back("notifications"); }
    void m_PrepareCompassPass(CZORDrawTextMeasurer* p) override
    {
        calls.push_back("compass pass");
        CZORInterface::m_PrepareCompassPass(p);
    }
    void m_PrepareExtensionPass(CZORDrawTextMeasurer* p) override
    {
        calls.push_back("extension pass");
        CZORInterface::m_PrepareExtensionPass(p);
    }
    void m_PrepareRoomCreatorPass(CZORDrawTextMeasurer* p) override
    {
        calls.push_back("room creator pass");
        CZORInterface::m_PrepareRoomCreatorPass(p);
    }
    void m_PrepareNormalPass(CZORDrawTextMeasurer* p) override
    {
        calls.push_back("normal pass");
        CZORInterface::m_PrepareNormalPass(p);
    }
    bool m_HasPendingClick() override { return bPendingClick; }

    static std::string Flagged(const char* name, bool b) { return std::string(name) + (b ? " ext" : ""); }

    Calls calls;
    bool bPendingClick = false;
};

struct CountingPrepare : PrepareToDraw {
    int nPrepared = 0;
    int nDrawn = 0;
    void m_PrepareToDraw(Quorin::IPlanInterface*, CZORMapping*, CZORDrawTextMeasurer*, CTracker*) override
    {
        ++nPrepared;
    }
    void m_DrawObject(Quorin::IPlanInterface*, CZORMapping*, CZORDrawTextMeasurer*, CTracker*) override { ++nDrawn; }
};

class RedrawFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_CreateInstance();
        pIfc = std::make_unique<RecordingInterface>(&m_App(), std::as_const(m_Interface()).m_GetInstanceData(), nullptr, nullptr,
                                                    nullptr);
        pIfc->m_SetDocument(std::make_unique<testsupport::TestDocument>(pIfc.get(), nullptr));
        pMeasurer = m_App().m_CreateTextMeasurer();
    }
    void TearDown() override
    {
        pIfc.reset();
        AppFixture::TearDown();
    }
    CZORData_Edit& m_Doc() { return *pIfc->m_GetDataEdit(); }
    // An open plan whose first floor has the rooms.
    CFloor* m_OpenPlan(int nRooms)
    {
        m_Doc().m_NewDocument(false);
        CFloor* pFloor = m_Doc().m_GetCurrentFloor();
        for (int i = 0; i < nRooms; ++i)
            pFloor->m_AddNewRoom();
        return pFloor;
    }
    Quorin::EditorMainView* m_Main() { return m_App().m_GetEditorViews()->m_GetMainView(); }
    // Which layers (1 to 7) are marked in full.
    std::vector<int> m_MarkedLayers()
    {
        std::vector<int> layers;
        for (int n = 1; n <= Quorin::EditorMainView::kLayers; ++n) {
            const RedrawFlags& f = m_Main()->m_GetLayer(n);
            if (f.m_IsChanged() && f.m_NeedsRedraw() && f.m_NeedsClickItems())
                layers.push_back(n);
        }
        return layers;
    }

    std::unique_ptr<RecordingInterface> pIfc;
    std::unique_ptr<CZORDrawTextMeasurer> pMeasurer;
};

} // namespace

TEST_F(RedrawFixture, RequestsMarkTheLayersTheyName)
{
    m_Main()->m_Reset();
    m_Main()->m_ClearClickItems();
    EXPECT_FALSE(pIfc->m_HasRedrawRequest());
    pIfc->m_RedrawOverlays();
    EXPECT_TRUE(pIfc->m_HasRedrawRequest());
    EXPECT_FALSE(pIfc->m_RequestIncludesPlan());
    EXPECT_EQ(m_MarkedLayers(), (std::vector<int>{2, 3, 4, 5, 6, 7})) << "the plan layer untouched";

    pIfc->m_TakeRedrawRequest();
    m_Main()->m_Reset();
    m_Main()->m_ClearClickItems();
    pIfc->m_RedrawPlanLayers();
    EXPECT_TRUE(pIfc->m_RequestIncludesPlan());
    EXPECT_EQ(m_MarkedLayers(), (std::vector<int>{1, 2, 3, 4, 5, 7})) << "the UI layer untouched";

    pIfc->m_TakeRedrawRequest();
    const CRect rc(10, 20, 30, 40);
    pIfc->m_InvalidateRect(&rc);
    EXPECT_EQ(pIfc->m_GetRequestRect(), rc);
    EXPECT_FALSE(pIfc->m_RequestIncludesPlan());
    pIfc->m_RedrawAll();
    EXPECT_TRUE(pIfc->m_GetRequestRect().IsRectNull()) << "the whole view";
    EXPECT_EQ(m_MarkedLayers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(RedrawFixture, WithNoPlanOnlyTheToolbarsAndDialogsArePrepared)
{
    pIfc->m_PrepareToDraw(pMeasurer.get());
    EXPECT_EQ(pIfc->calls, (Calls{"toolbars", "dialogs"}));
}

TEST_F(RedrawFixture, ATrackerPreparesThroughThePrepareObjectUnlessAClickIsPending)
{
    m_OpenPlan(1);
    pIfc->m_SetTracker(std::make_unique<CTracker>());
    CountingPrepare prepare;
    pIfc->m_PrepareToDraw(&prepare, pMeasurer.get());
    EXPECT_EQ(prepare.nPrepared, 1);
    EXPECT_EQ(prepare.nDrawn, 1);
    EXPECT_TRUE(pIfc->calls.empty()) << "no plan pass";

    pIfc->bPendingClick = true;
    pIfc->m_PrepareToDraw(&prepare, pMeasurer.get());
    EXPECT_EQ(prepare.nPrepared, 1) << "nothing prepared for this paint";
    EXPECT_TRUE(pIfc->calls.empty());
}

TEST_F(RedrawFixture, OnePlanPassIsChosenByMode)
{
    struct Creator : CRoomCreatorBase {};
    m_OpenPlan(1);
    ViewState* pView = pIfc->m_GetViewState();
    ASSERT_NE(pView, nullptr);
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
    pFloor->m_SetCurrentRoom(nullptr);
    m_Doc().m_SetCurrentRoomOnly(nullptr);
    pIfc->m_SetViewRect(CRect(0, 0, 400, 300));
    pIfc->m_GetRoomHyperList()->m_AddText(&m_Doc(), L"Side");
    pIfc->m_GetMainHyperList()->m_AddText(&m_Doc(), L"Main");
    pIfc->m_PrepareToDraw(pMeasurer.get());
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
    pIfc->m_GetRoomHyperList()->m_AddText(&m_Doc(), L"Side");
    pIfc->m_GetMainHyperList()->m_AddText(&m_Doc(), L"Main");
    pIfc->m_PrepareToDraw(pMeasurer.get());
    EXPECT_FALSE(pIfc->m_GetMainHyperList()->m_GetListRect().IsRectNull());
    EXPECT_TRUE(pIfc->m_GetRoomHyperList()->m_GetListRect().IsRectNull()) << "no room list";
}
