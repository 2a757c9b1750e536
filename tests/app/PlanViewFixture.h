/*
 * Logs the preparation and drawing hooks that the interface runs, so a test can compare their
 * sequence with an expected list. The recording interface replaces the UI hooks with log entries
 * but lets the plan passes go on to the real code, so the layout they do can be checked too. The
 * fixture creates the application's instance first, builds the recording interface from that
 * instance's data and then gives it a separate document. The helpers that open plans and add rooms
 * work on that document, and the layer marks are read from the application's main editor view.
 */
#pragma once

// The plan view's tests: an interface of the test platform that records
// the UI root's preparations and the plan passes in order, over a document
// of its own in the fixture's application.

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestInterface.h"

#include "app/EditorViews.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "drawing/PrepareToDraw.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/TestPlan.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace planview {

using Calls = std::vector<std::string>;

// The interface with the UI root's preparations and the plan passes
// recorded in order.
class RecordingInterface : public testsupport::TestInterface {
public:
    using TestInterface::TestInterface;

    // The real toolbars are not prepared; the entry reads "toolbars ext" when bExt is set and
    // "toolbars" otherwise, so one comparison checks both the call and its flag.
    void m_PrepareToolbars(CZORDrawTextMeasurer*, bool bExt) override { calls.push_back(Flagged("toolbars", bExt)); }
    void m_PrepareDialogs(CZORDrawTextMeasurer*, bool bExt) override { calls.push_back(Flagged("dialogs", bExt)); }
    void m_PrepareNotifications(CZORDrawTextMeasurer*, bool, bool) override { calls.push_back("notifications"); }
    void m_PrepareCompassPass(CZORDrawTextMeasurer* p) override
    {
        // The entry is made before the real pass runs, so hooks called from within that pass are
        // listed after it. The other three passes keep the same order.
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
    // This answer and the similar ones below come from plain fields, so a test picks a branch by
    // setting the field before it calls the interface.
    bool m_HasPendingClick() override { return bPendingClick; }
    bool m_HasDialogPage() override { return bDialog; }
    CClickList* m_GetClickList() override { return &clickList; }
    bool m_IsSavingScreen() override { return bSavingScreen; }
    void m_DrawUIGroup(UIGroupKind kind, CZORDrawing&, bool, bool) override
    {
        // The kind's value is used directly as the index, so the names must stand in the order of
        // the enumeration, and a new kind needs its name at the matching place.
        static const char* const names[] = {"top", "bottom", "extra", "hint", "dialogs", "notifications"};
        drawn.push_back(names[static_cast<int>(kind)]);
    }
    bool m_FrontDialogAllowsSelection() override { return bDialogAllowsSelection; }
    void m_OnFrontDialogSelectionChanged() override { ++nDialogToldOfSelection; }

    static std::string Flagged(const char* name, bool b) { return std::string(name) + (b ? " ext" : ""); }

    // Entries add up over successive preparations; a test that prepares more than once clears the
    // list in between.
    Calls calls;
    bool bPendingClick = false;
    CClickList clickList;
    bool bDialog = false;
    bool bSavingScreen = false;
    // The UI groups drawn, in order.
    Calls drawn;
    bool bDialogAllowsSelection = true;
    int nDialogToldOfSelection = 0;
};

// Counts the two steps of a preparation separately and does nothing else, so a test can tell a
// skipped step from one that ran twice.
struct CountingPrepare : PrepareToDraw {
    int nPrepared = 0;
    int nDrawn = 0;
    void m_PrepareToDraw(Quorin::IPlanInterface*, CZORMapping*, CZORDrawTextMeasurer*, CTracker*) override
    {
        ++nPrepared;
    }
    void m_DrawObject(Quorin::IPlanInterface*, CZORMapping*, CZORDrawTextMeasurer*, CTracker*) override { ++nDrawn; }
};

class PlanViewFixture : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        testsupport::AppFixture::SetUp();
        m_CreateInstance();
        // The instance data comes from the application's own interface, which is why
        // m_CreateInstance has to run first.
        pIfc = std::make_unique<RecordingInterface>(&m_App(), std::as_const(m_Interface()).m_GetInstanceData(), nullptr, nullptr,
                                                    nullptr);
        // The document takes a pointer to the interface, so it can be made only once the interface
        // exists; the interface then owns it.
        pIfc->m_SetDocument(std::make_unique<testsupport::TestDocument>(pIfc.get(), nullptr));
        pMeasurer = m_App().m_CreateTextMeasurer();
    }
    void TearDown() override
    {
        // The interface holds on to the application it was built with, so it goes before the base
        // class takes the application down.
        pIfc.reset();
        testsupport::AppFixture::TearDown();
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
    // A rectangular room of the current floor, recalculated.
    CRoom* m_AddRoom(int l, int t, int r, int b)
    {
        // A plan must be open already, as the room goes to its current floor. The corners run from
        // top left by way of top right and bottom right to bottom left.
        CFloor* pFloor = m_Doc().m_GetCurrentFloor();
        CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, {CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)});
        pRoom->m_RunRecalculation(&m_Doc(), pIfc->m_GetMapping(), false);
        return pRoom;
    }
    Quorin::EditorMainView* m_Main() { return m_App().m_GetEditorViews()->m_GetMainView(); }
    // Which layers (1 to 7) are marked in full.
    std::vector<int> m_MarkedLayers()
    {
        std::vector<int> layers;
        // Layers are numbered from 1. A layer with just one or two of the three flags is left out,
        // and the ascending order lets tests compare with a plain list.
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


} // namespace planview
