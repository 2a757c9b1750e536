// The energy-survey totals list follows the document's current floor while
// one building part is shown; the item-in-wall rule of the item editors.

#include "model/RecordingInterface.h"

#include "documents/ZORDataEdit.h"
#include "editing/RoomItemEditor.h"
#include "items/RoomItemRadiator.h"
#include "model/InstanceData.h"
#include "model/NormalWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace testplan;

namespace {

using Document = EditedPlanOf<CZORData_Edit>;

const std::vector<std::wstring> kChoices{L"Main", L"Ext1", L"Ext2", L"Ext3", L"Ext4", L"NSCon", L"Totals..."};

bool Called(const RecordingInterface& iface, const std::string& call)
{
    return std::find(iface.calls.begin(), iface.calls.end(), call) != iface.calls.end();
}

} // namespace

TEST(DocumentTotals, TheCurrentFloorsListFollowsTheDocumentWhileAPartIsShown)
{
    Document plan;
    CFloor* pGround = plan.m_AddFloor();
    CFloor* pUpper = plan.m_AddFloor();
    plan.m_SetCurrentFloor(pGround);

    // The whole house: no totals list anywhere.
    plan.iface.calls.clear();
    plan.m_SetCurrentFloor(pUpper);
    plan.m_ClearCurrentRoom();
    plan.m_UpdateTotals();
    EXPECT_FALSE(Called(plan.iface, "DeselectAll"));
    EXPECT_TRUE(plan.iface.rows.empty());

    // The choice of parts (4) lists the parts and the totals.
    plan.m_GetViewState()->m_SetShownExtension(4);
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"a new current floor", [&] { plan.m_SetCurrentFloor(pGround); }},
        {"the current room cleared", [&] { plan.m_ClearCurrentRoom(); }},
        {"the totals updated", [&] { plan.m_UpdateTotals(); }},
    };
    for (const Step& step : steps) {
        plan.iface.rows.clear();
        plan.iface.calls.clear();
        step.run();
        EXPECT_TRUE(Called(plan.iface, "DeselectAll")) << step.name;
        EXPECT_EQ(plan.iface.m_RowTexts(), kChoices) << step.name;
    }
    // A floor made current with no floor at all lists nothing.
    plan.iface.rows.clear();
    plan.m_SetCurrentFloor(nullptr);
    plan.m_UpdateTotals();
    EXPECT_TRUE(plan.iface.rows.empty());
    plan.m_SetCurrentFloor(pGround);
}

// A wall item standing on its wall is inside while its position lies
// strictly between minus half its width and the wall's length plus half
// its width; held off the wall, or not a wall item, it is inside anyway.
TEST(ItemInWall, TheEditorsRuleOnAThreeMetreWall)
{
    Document plan;
    CFloor* pFloor = plan.m_AddFloor();
    plan.m_SetCurrentFloor(pFloor);
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CRoom* pRoom = AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(),
                                 {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    CWall* pWall = pRoom->m_GetWall(0);
    ASSERT_EQ(pWall->m_GetLength(), 3000);
    // The item owns its editor.
    CRoomItemRadiator radiator(pRoom, 0, new Quorin::RoomItemEditor(), nullptr, nullptr);
    const Quorin::IRoomItemEditor& editor = *radiator.m_GetEditor();
    radiator.m_SetWall(pWall);
    radiator.m_SetWidth(900);

    struct Case {
        int32_t nPos;
        int32_t nOffset;
        bool bInside;
    } cases[] = {
        {1500, 0, true},  {-449, 0, true},  {-450, 0, false}, {3449, 0, true},
        {3450, 0, false}, {INT_MAX, 0, false}, {INT_MIN, 0, false}, {-5000, 300, true},
    };
    for (const Case& c : cases) {
        radiator.m_SetWallPos(c.nPos);
        radiator.m_SetWallOffset(c.nOffset);
        EXPECT_EQ(editor.m_IsWithinWall(radiator), c.bInside) << c.nPos << " offset " << c.nOffset;
    }
    radiator.m_SetWall(nullptr);
    radiator.m_SetWallOffset(0);
    EXPECT_TRUE(editor.m_IsWithinWall(radiator)) << "no wall to leave";
}
