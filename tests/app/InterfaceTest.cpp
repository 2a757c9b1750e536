// The central interface: its state, resets and destruction.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "app/RoomCreatorBase.h"
#include "app/Tracker.h"
#include "app/UndoData.h"
#include "app/ZORInterface.h"
#include "app/ZORTimer.h"
#include "model/Floor.h"
#include "model/Room.h"

#include <gtest/gtest.h>

#include <stdexcept>

using testsupport::AppFixture;

namespace {

class ThrowingTracker : public CTracker {
public:
    // Destructors are noexcept by default, and throwing from one would end the program, hence
    // noexcept(false). The base destructor must allow exceptions as well, or this override would
    // not compile.
    ~ThrowingTracker() noexcept(false) override { throw std::runtime_error("tracker failed to go"); }
    void m_Draw(CZORDrawing&, CZORMapping*, bool, CZORInterface*) override {}
    void m_DrawExtras(CZORDrawing&, CZORMapping*, bool, CZORInterface*) override {}
    void m_OnAfterDraw() override {}
};

} // namespace

// For the selected handle and the drag part -1 means none, so 0 is not the empty value.
TEST_F(AppFixture, AFreshInterfaceHoldsNothingOpen)
{
    CZORInterface& ifc = m_CreateInstance();
    EXPECT_EQ(ifc.m_GetMenu(), nullptr);
    EXPECT_EQ(ifc.m_GetTracker(), nullptr);
    EXPECT_EQ(ifc.m_GetRoomCreator(), nullptr);
    EXPECT_EQ(ifc.m_GetUndoData(), nullptr);
    EXPECT_EQ(ifc.m_GetItemToAdd(), nullptr);
    EXPECT_FALSE(ifc.m_HasRedrawRequest());
    EXPECT_EQ(ifc.m_GetSelectedHandle(), -1);
    EXPECT_EQ(ifc.m_GetDragPart(), -1);
    EXPECT_TRUE(ifc.m_IsSaveIdle());
    EXPECT_TRUE(ifc.m_IsAtRest());
    EXPECT_NE(ifc.m_GetData(), nullptr);
    EXPECT_NE(ifc.m_GetMapping(), nullptr);
    EXPECT_EQ(ifc.m_GetTrackerRoomItem(), nullptr);
    EXPECT_TRUE(ifc.m_IsMetric());
    EXPECT_EQ(CZORInterface::m_GetViewOption(L"allwallsizes"), 0);
}

// Dropping the application destroys the interface, and with it the tracker it was given. This is
// done in the test body, not left to the teardown, so that the message falls between the start and
// end of the capture. Getting past the reset shows that the exception did not escape.
TEST_F(AppFixture, TheDestructorReportsAPartFailingToGoAndFinishes)
{
    m_CreateInstance().m_SetTracker(std::make_unique<ThrowingTracker>());
    ::testing::internal::CaptureStderr();
    m_pApp.reset();
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("-   CZORInterface::~CZORInterface: Caught std::exception \ntracker failed to go\n"),
              std::string::npos)
        << out;
}

TEST_F(AppFixture, TheSelectedWallIsHiddenForHandles10And12)
{
    CZORInterface& ifc = m_CreateInstance();
    auto* pWall = reinterpret_cast<CWall*>(&ifc); // only compared, never used
    // 11 lies between the two hiding handles and still shows the wall, so the rule is two single
    // values and not a range. The wall is passed in each time; only what m_GetSelectedWall returns
    // differs.
    for (const auto& [nHandle, bShown] : {std::pair{10, false}, {12, false}, {11, true}, {-1, true}}) {
        ifc.m_SetSelection(nullptr, nHandle, pWall);
        EXPECT_EQ(ifc.m_GetSelectedWall(), bShown ? pWall : nullptr) << nHandle;
    }
    // The last round left the wall set with handle -1, so here it is the wall that the reset is
    // seen to clear.
    ifc.m_ResetSelection();
    EXPECT_EQ(ifc.m_GetSelectedHandle(), -1);
    EXPECT_EQ(ifc.m_GetSelectedWall(), nullptr);
}

// A factor of 1.5 fits all three: 7.5 becomes 7 and -4.5 becomes -4. Rounding down would give -5
// for the negative one.
TEST(Interface, ScalingUISizesTruncatesTowardZero)
{
    EXPECT_EQ(CZORInterface::m_ScaleUI(5), 7);
    EXPECT_EQ(CZORInterface::m_ScaleUI(-3), -4);
    EXPECT_EQ(CZORInterface::m_ScaleUI(0), 0);
}

// Mode 3 survives the clearing and mode 4 falls back to 0. The second call also has a document,
// undo data and a room creator to remove.
TEST_F(AppFixture, ClearingForADocumentEndsOpenMode4Only)
{
    CZORInterface& ifc = m_CreateInstance();
    ifc.m_SetOpenMode(3);
    ifc.m_ClearForDocument();
    EXPECT_EQ(ifc.m_GetOpenMode(), 3);
    ifc.m_SetOpenMode(4);
    m_Data().m_NewDocument(false);
    ifc.m_SaveUndo();
    // Makes sure there is undo data first; otherwise the null check after the clearing would prove
    // nothing.
    ASSERT_NE(ifc.m_GetUndoData(), nullptr);
    ifc.m_SetRoomCreator(std::make_unique<CRoomCreatorBase>());
    ifc.m_ClearForDocument();
    EXPECT_EQ(ifc.m_GetOpenMode(), 0);
    EXPECT_EQ(ifc.m_GetUndoData(), nullptr);
    EXPECT_EQ(ifc.m_GetRoomCreator(), nullptr);
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Data().m_GetFloorCount(), 0);
    EXPECT_EQ(m_App().nBusy, 0) << "the busy bracket is closed";
}

// Each thing the reset must clear is first given a value: an address, undo data, a timer and drag
// part 3.
TEST_F(AppFixture, AfterResetForNextPlanANewEmptyDocumentAndNothingDue)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    m_Data().m_SetAddress(L"1 High St");
    ifc.m_SaveUndo();
    int nRan = 0;
    ifc.m_AddTimerWithAction(std::make_unique<CZORTimer>(&m_App()), 1000,
                             std::make_unique<CAction>([&] { ++nRan; }));
    ifc.m_SetDragPart(3);
    ifc.m_ResetForNextPlan();
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Data().m_GetFloorCount(), 0);
    EXPECT_TRUE(m_Data().m_GetAddress().IsEmpty());
    EXPECT_EQ(ifc.m_GetUndoData(), nullptr);
    EXPECT_EQ(ifc.m_GetTimerCount(), 0u);
    EXPECT_EQ(ifc.m_GetDragPart(), -1);
    // Goes well past the timer's 1000, so the action would have run and raised nRan had the timer
    // survived the reset.
    m_Advance(2000);
    EXPECT_EQ(nRan, 0) << "the due timer finds nothing";
    // The new document still belongs to the interface.
    EXPECT_EQ(m_Data().m_GetPlanInterface(), &ifc);
    EXPECT_EQ(m_App().m_GetData(), &m_Data());
}

// Cutting one corner puts one new wall between its two neighbours, so 4 walls become 5. The cut
// only leaves a pending undo name; the step is counted after the next m_Update.
TEST_F(AppFixture, ACornerCutIsCommittedAsOneStep)
{
    CZORInterface& ifc = m_CreateInstance();
    m_Data().m_NewDocument(false);
    m_Data().m_AddDefaultRoom(false);
    // Commits what is pending from the default room before the steps are counted, so that the one
    // step more at the end is the cut's own.
    m_App().m_Update();
    const int nSteps = ifc.m_GetUndoStepCount();
    CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_GetRoom(0);
    ASSERT_EQ(pRoom->m_GetWallCount(), 4);
    // Clears the edited mark left by the setup, so that finding it set later is due to the cut.
    m_Data().m_SetEdited(0);
    ASSERT_NE(pRoom->m_AddAngledCorner(&ifc, &m_Data(), ifc.m_GetMapping(), pRoom->m_GetWall(1)), nullptr);
    EXPECT_EQ(pRoom->m_GetWallCount(), 5);
    EXPECT_TRUE(m_Data().m_IsEdited());
    EXPECT_EQ(m_App().m_GetPendingUndo(), L"Add angled wall");
    EXPECT_TRUE(ifc.m_HasRedrawRequest());
    m_App().m_Update();
    EXPECT_EQ(ifc.m_GetUndoStepCount(), nSteps + 1);
}
