// The item menus' shared actions on an item of an open plan: each posted
// as a menu row posts it, run by the queue, recorded as one named step,
// and taken back by one Undo to the plan's earlier bytes.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "app/UndoData.h"
#include "app/ZORInterface.h"
#include "editing/EditorOperations.h"
#include "foundation/Text.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using testsupport::AppFixture;
namespace ops = Quorin::EditorOperations;

namespace {

// Runs the item actions through the real action queue and undo data, without menus or pointer
// input. m_Plan leaves a door on a chosen wall with its step recorded, m_Run posts an action on
// pItem_ and lets the update record it, and m_ExpectUndoneTo compares the plan's bytes after one
// Undo. Reading a step back replaces the plan's objects, so pItem_ has to be fetched again with
// m_FindItem after an Undo and before the next m_Run.
class EditorActionsTest : public AppFixture {
protected:
    // A plan with the default room and a door on the wall that runs the
    // way the test asks (right to left with the flag), its steps taken.
    void m_Plan(bool bRightToLeft = false)
    {
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        CRoom* pRoom = m_Data().m_GetCurrentRoom();
        ASSERT_NE(pRoom, nullptr);
        CWall* pWall = nullptr;
        for (const auto& p : pRoom->m_GetWalls()) {
            const double dAngle = NormaliseAngleTurn(p->m_GetAngleAt(0));
            const double dWanted = bRightToLeft ? std::numbers::pi : 0.0;
            // Angles are in radians: 0 is a wall running towards +x, pi one running towards -x.
            // The small tolerance absorbs rounding in the computed angle.
            if (std::fabs(dAngle - dWanted) < 0.01)
                pWall = p.get();
        }
        ASSERT_NE(pWall, nullptr);
        CRoomItem* pItem =
            pRoom->m_CreateItem(ItemKind::kDoor, 0, CString(), pWall, pWall->m_GetPointAt(pWall->m_GetLength() / 2));
        ASSERT_NE(pItem, nullptr);
        pItem->m_SetWidth(800);
        pItem->m_SetWallPos(pWall->m_GetLength() / 2);
        nItemId = pItem->m_GetID();
        // Names the pending step; the advance and update that follow let it be recorded before any
        // test counts steps.
        m_Interface().m_SetChanged(CString(L"Add item"));
        m_Advance(0);
        m_App().m_Update();
        // Reading the step back puts the plan in the state an Undo will produce, so bytes taken
        // from here on can be compared exactly.
        m_Interface().m_RestoreLastStep();
        m_FindItem();
    }
    // The item again: a step read back makes the plan's objects anew.
    void m_FindItem()
    {
        CRoom* pRoom = m_Data().m_GetCurrentRoom();
        // The door is the only item these tests add, so the last one in the list is the one
        // wanted.
        pItem_ = pRoom && !pRoom->m_GetItems().empty() ? pRoom->m_GetItems().back().get() : nullptr;
        ASSERT_NE(pItem_, nullptr);
        nItemId = pItem_->m_GetID();
    }
    // Posts the action as a menu row does, then lets the update run it and
    // take its step.
    void m_Run(std::function<void(CZORInterface*, CRoomItem&)> fnAction)
    {
        // pItem_ is dereferenced here, so it must point into the current plan when m_Run is
        // called.
        ops::MakeItemAction(&m_Interface(), *pItem_, std::move(fnAction))->m_PostCopy(m_App());
        m_Advance(0);
        m_App().m_Update();
    }
    CString m_LastStep() { return m_Interface().m_GetUndoData()->m_GetStepNames().back(); }
    std::vector<unsigned char> m_Bytes() { return m_Data().m_WritePlanBytes(); }
    void m_ExpectUndoneTo(const std::vector<unsigned char>& before)
    {
        m_Interface().m_Undo();
        EXPECT_EQ(m_Bytes(), before);
    }

    CRoomItem* pItem_ = nullptr;
    int nItemId = 0;
};

} // namespace

TEST_F(EditorActionsTest, DetachThenAttachAlternateTheirStepsAndOffsets)
{
    m_Plan();
    const std::vector<unsigned char> before = m_Bytes();
    const int nSteps = m_Interface().m_GetUndoStepCount();
    m_Run([](CZORInterface* p, CRoomItem& item) { ops::ToggleAttachToWall(p, item); });
    m_FindItem();
    // The door started on the wall at offset 0; detaching moves it 200 to the negative side, and
    // the second toggle brings it back to 0.
    EXPECT_EQ(pItem_->m_GetWallOffset(), -200);
    EXPECT_EQ(m_LastStep(), L"Detach item from wall");
    const std::vector<unsigned char> detached = m_Bytes();
    m_Run([](CZORInterface* p, CRoomItem& item) { ops::ToggleAttachToWall(p, item); });
    m_FindItem();
    EXPECT_EQ(pItem_->m_GetWallOffset(), 0);
    EXPECT_EQ(m_LastStep(), L"Attach item to wall");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 2) << "one step each, none before";
    // Undo goes newest first: the attach is taken back to the detached bytes, then the detach to
    // the starting ones.
    m_ExpectUndoneTo(detached);
    m_ExpectUndoneTo(before);
}

TEST_F(EditorActionsTest, SubTypeHingeAndMixerEachRecordOneNamedStep)
{
    m_Plan();
    const struct {
        const wchar_t* name;
        std::function<void(CZORInterface*, CRoomItem&)> action;
        std::function<bool(const CRoomItem&)> changed;
    } cases[] = {
        {L"Change item subtype", [](CZORInterface* p, CRoomItem& item) { ops::ChangeSubType(p, item, 2); },
         [](const CRoomItem& item) { return item.m_GetSubType() == 2; }},
        {L"Swap item hinge", [](CZORInterface* p, CRoomItem& item) { ops::SwapHinge(p, item); },
         [](const CRoomItem& item) { return item.m_GetHinge() == 1; }},
        {L"setMixerType", [](CZORInterface* p, CRoomItem& item) { ops::SetMixerType(p, item, 3); },
         [](const CRoomItem& item) { return item.m_GetMixerType() == 3; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(c.name)));
        // Taken inside the loop, after the previous case was undone, so each case starts from the
        // same door.
        const std::vector<unsigned char> before = m_Bytes();
        m_Run(c.action);
        m_FindItem();
        EXPECT_TRUE(c.changed(*pItem_));
        EXPECT_EQ(m_LastStep(), c.name);
        m_ExpectUndoneTo(before);
        // The Undo just made replaced the objects, and the next case's m_Run needs the current
        // door.
        m_FindItem();
    }
}

TEST_F(EditorActionsTest, AnUnchangedValueOrAGoneItemRecordsNothing)
{
    m_Plan();
    const int nSteps = m_Interface().m_GetUndoStepCount();
    const int nSubType = pItem_->m_GetSubType();
    // Passes the door's own sub-type, so there is no change to record.
    m_Run([nSubType](CZORInterface* p, CRoomItem& item) { ops::ChangeSubType(p, item, nSubType); });
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps);
    // The row's action outlives its item: it finds none and does nothing.
    std::unique_ptr<CAction> pAction =
        ops::MakeItemAction(&m_Interface(), *pItem_, [](CZORInterface* p, CRoomItem& item) { ops::SwapHinge(p, item); });
    // Deletes directly on the room without m_SetChanged, so the deletion adds no step of its own
    // to the count below. From here the item is looked up by nItemId, not through pItem_.
    m_Data().m_GetCurrentRoom()->m_DeleteItems(&m_Data(), m_Interface().m_GetMapping(), {pItem_});
    pAction->m_PostCopy(m_App());
    m_Advance(0);
    m_App().m_Update();
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps);
    EXPECT_EQ(ops::FindItem(&m_Data(), nItemId), nullptr);
}

TEST_F(EditorActionsTest, ANudgeOnAWallRunningRightToLeftMovesTowardsItsStart)
{
    for (const bool bRightToLeft : {false, true}) {
        SCOPED_TRACE(bRightToLeft ? "right to left" : "left to right");
        m_Plan(bRightToLeft);
        const std::vector<unsigned char> before = m_Bytes();
        const int nPos = pItem_->m_GetWallPos();
        const int nStep = m_Data().m_GetInternalWallThickness();
        m_Run([](CZORInterface* p, CRoomItem& item) { ops::NudgeAlongWall(p, item, ops::PlainRules(), false); });
        m_FindItem();
        // Positions are measured from the wall's start. The same nudge moves the door towards +x
        // on both walls, which adds to its position on a left-to-right wall and subtracts on the
        // other: from 1000 with a step of 100, to 1100 or 900.
        EXPECT_EQ(pItem_->m_GetWallPos(), bRightToLeft ? nPos - nStep : nPos + nStep);
        EXPECT_EQ(m_LastStep(), L"Move item");
        m_ExpectUndoneTo(before);
    }
}
