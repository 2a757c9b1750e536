// The new-floor tip's copy command as the program points it: a creator opens
// on the empty upper floor in copy mode, and one already open enters it.

#include "screens/PlanCommandsFixture.h"

#include "roomcreator/RoomCreatorEdit.h"
#include "screens/DialogCommands.h"

using namespace screenstest;

namespace {

class CopyRoomsCommandTest : public PlanCommandsFixture {
protected:
    void SetUp() override
    {
        PlanCommandsFixture::SetUp();
        saved = DialogCommands();
        PointDialogCommandsAtPlanCommands();
        RegisterRoomCreator();
    }
    void TearDown() override
    {
        CZORInterface::m_SetRoomCreatorMaker(nullptr);
        DialogCommands() = saved;
        PlanCommandsFixture::TearDown();
    }
    CRoomCreator_Edit* m_Creator() { return dynamic_cast<CRoomCreator_Edit*>(m_Interface().m_GetRoomCreator()); }
    DialogCommandSlots saved;
};

} // namespace

TEST_F(CopyRoomsCommandTest, TheTipsCopyCommandPutsTheFloorsCreatorIntoCopyMode)
{
    for (const bool bOpenFirst : {false, true}) {
        SCOPED_TRACE(bOpenFirst);
        m_OpenAddressedPlan(1);
        m_Data().m_SetCurrentFloor(m_Data().m_AddFloor());
        if (bOpenFirst)
            m_Interface().m_StartRoomCreator();
        DialogCommands().fnStartCopyRooms(&m_Interface());
        ASSERT_NE(m_Creator(), nullptr);
        EXPECT_EQ(m_Creator()->m_pFloor, m_Data().m_GetCurrentFloor());
        EXPECT_TRUE(m_Creator()->m_IsCopyingRooms());
        m_Interface().m_CloseRoomCreator();
    }
}
