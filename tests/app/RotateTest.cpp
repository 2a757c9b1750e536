// Turning the plan: one step with its rebuild, and the plan from before the
// command when the rebuild cannot read the plan back.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "app/ZORInterface.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using testsupport::AppFixture;

namespace {

// Takes the start of each wall of the first room on the first floor, in wall order, so comparing
// two results checks the order of the corners as well as their places. The floor and the room must
// exist.
std::vector<CMPoint> Corners(CZORData& data)
{
    std::vector<CMPoint> corners;
    CRoom* pRoom = data.m_GetFloor(0)->m_GetRoom(0);
    for (int i = 0; i < pRoom->m_GetWallCount(); ++i)
        corners.push_back(pRoom->m_GetWall(i)->m_GetStart());
    return corners;
}

class RotateFixture : public AppFixture {
protected:
    // ASSERT_EQ leaves the function it stands in, which therefore has to return void.
    void m_Plan()
    {
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        // Lets the work still waiting from the new plan finish before the steps are counted;
        // otherwise it could be taken for a part of the command under test.
        m_Advance(0);
        m_App().m_Update();
        m_nSteps = m_Interface().m_GetUndoStepCount();
        m_Before = Corners(m_Data());
        ASSERT_EQ(m_Before.size(), 4u);
    }
    int m_nSteps = 0;
    std::vector<CMPoint> m_Before;
};

} // namespace

TEST_F(RotateFixture, ARotationAndItsRebuildAreOneStep)
{
    m_Plan();
    m_Data().m_RotatePlan(0, true);
    // The step is still pending here; the rebuild runs in the m_Advance call below and joins it.
    EXPECT_EQ(m_App().m_GetPendingUndo(), L"Rotate plan");
    m_Advance(0);
    const std::vector<CMPoint> after = Corners(m_Data());
    ASSERT_EQ(after.size(), m_Before.size());
    // A corner at (100, 50) goes to (-50, 100). The index is compared too, so turning must keep
    // the order of the walls.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], CMPoint(-m_Before[i].y, m_Before[i].x)) << i; // clockwise, y down the screen
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_App().nBusy, 0);
    EXPECT_TRUE(m_App().messages.empty());
}

TEST_F(RotateFixture, AFailedRebuildReadsThePlanFromBeforeTheRotationAndSaysSo)
{
    m_Plan();
    // Set after m_Plan, so the failure hits the rebuild of the rotation and not one from the
    // setup.
    m_Data().bFailNextReload = true;
    m_Data().m_RotatePlan(1, false);
    m_Advance(0);
    // Compared in order, without sorting: the plan has to come back exactly as it was.
    EXPECT_EQ(Corners(m_Data()), m_Before);
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    ASSERT_EQ(m_App().messages.size(), 1u);
    EXPECT_EQ(m_App().messages[0].strText, L"Load failed.");
}

TEST_F(RotateFixture, FlippingTheFloorIsOneStepWithItsRebuild)
{
    m_Plan();
    const struct {
        void (CZORData_Edit::*pFlip)(int);
        int nAxis;
        const wchar_t* step;
    } cases[] = {
        {&CZORData_Edit::m_FlipCurrentFloor, 0, L"Flip floor"},
        {&CZORData_Edit::m_FlipAllFloors, 1, L"Flip all floors"},
    };
    // Carried from row to row, since the second flip acts on the result of the first: (100, 50)
    // becomes (-100, 50) and then (-100, -50).
    std::vector<CMPoint> expected = m_Before;
    for (const auto& c : cases) {
        (m_Data().*c.pFlip)(c.nAxis);
        EXPECT_EQ(m_App().m_GetPendingUndo(), c.step);
        for (CMPoint& pt : expected)
            pt = c.nAxis == 0 ? CMPoint(-pt.x, pt.y) : CMPoint(pt.x, -pt.y);
        std::vector<CMPoint> after = Corners(m_Data());
        // Orders by x and then by y, so the comparison does not depend on which corner the walls
        // start from after mirroring.
        auto less = [](const CMPoint& a, const CMPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
        std::vector<CMPoint> want = expected;
        std::sort(after.begin(), after.end(), less);
        std::sort(want.begin(), want.end(), less);
        EXPECT_EQ(after, want) << "the same corners, mirrored";
        m_App().m_Update();
        // The increment raises the expected count by one per row, so a flip and its rebuild may
        // add a single step between them.
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), ++m_nSteps);
    }
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
}
