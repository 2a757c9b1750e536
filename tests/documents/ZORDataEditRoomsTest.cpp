/*
 * Runs room deletion and the radiator refresh on a real document and judges each by its effect.
 * DocumentFloor supplies a plan whose first floor is current, and its m_Rect adds rectangular
 * rooms there. The recording interface inside the plan logs calls as strings, which Called
 * searches. The deletion test compares rooms, walls, cached extent and that log; the radiator test
 * watches which items lose their drawing.
 */
#include "model/RecordingInterface.h"

#include "documents/ZORDataEdit.h"
#include "drawing/MetaDraw.h"
#include "editing/RoomItemRadiatorEditor.h"
#include "items/RoomItemRadiator.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace testplan;

namespace {

using Document = EditedPlanOf<CZORData_Edit>;

// The members initialise in this order: the floor and the factory both come from plan, so plan has
// to stay first.
struct DocumentFloor {
    Document plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    DocumentFloor() { plan.m_SetCurrentFloor(pFloor); }

    CRoom* m_Rect(int l, int t, int r, int b)
    {
        // The corners run clockwise from the top left, so wall 0 is the top and wall 1 the right
        // side.
        return AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(), {{l, t}, {r, t}, {r, b}, {l, b}});
    }
};

bool Called(const RecordingInterface& iface, const std::string& call)
{
    return std::find(iface.calls.begin(), iface.calls.end(), call) != iface.calls.end();
}

} // namespace

TEST(DocumentRooms, DeletingARoomTidiesTheFloorAndTheView)
{
    DocumentFloor f;
    CRoom* pLeft = f.m_Rect(0, 0, 4000, 3000);
    // The 100 mm between 4000 and 4100 is the wall thickness that lets the two rooms adjoin.
    CRoom* pRight = f.m_Rect(4100, 0, 8000, 3000);
    // Two passes: each wall finds the other room's wall once that has sections.
    for (int nPass = 0; nPass < 2; ++nPass) {
        for (CRoom* pRoom : {pLeft, pRight})
            pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);
    }
    CNormalWall* pShared = ChainWall(pLeft, 1);
    // Without this precondition the check for no adjoining wall after the deletion would pass even
    // if nothing had been undone.
    ASSERT_NE(pShared->m_GetFirstSection()->m_GetAdjoiningWall(), nullptr) << "the rooms lie against each other";
    // The room to be deleted is made current, so the deletion has to clear both the document's and
    // the floor's current room.
    f.plan.m_SetCurrentRoom(pRight, 0, 0, false);
    // Fills the extent cache while the right room still reaches 8000; a cache left as it was would
    // fail the limit of 5000 below.
    f.pFloor->m_GetCachedExtent(&f.plan.m_Mapping, 200);
    f.plan.iface.calls.clear();

    ASSERT_TRUE(f.pFloor->m_GetFloorEdit()->m_DeleteRoom(pRight));
    EXPECT_EQ(f.pFloor->m_GetRoomCount(), 1);
    EXPECT_EQ(f.plan.m_GetCurrentRoom(), nullptr);
    EXPECT_EQ(f.pFloor->m_GetCurrentRoom(), nullptr);
    // The left room's right wall faces outside now.
    for (int i = 0; i < pShared->m_GetSectionCount(); ++i)
        EXPECT_EQ(pShared->m_GetSection(i)->m_GetAdjoiningWall(), nullptr) << i;
    // The extent is the left room's: 4 m wide with the 200 external walls
    // around it, nowhere near the deleted room's far side at 8 m.
    const CMRect rcExtent = f.pFloor->m_GetExtentCache();
    EXPECT_LT(rcExtent.right, 5000);
    EXPECT_GE(rcExtent.right, 4000);

    const auto& calls = f.plan.iface.calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "CloseMenu");
    EXPECT_TRUE(Called(f.plan.iface, "ResetRoomHyperListRect")) << "every room recalculated";
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"UpdateToolbars", "RedrawAll"}));
    EXPECT_FALSE(Called(f.plan.iface, "SetChanged Delete room")) << "the caller records the step";
}

TEST(DocumentRooms, OnlyRadiatorsRedrawWhenTheRadiatorDisplayIsSwitched)
{
    DocumentFloor f;
    CRoom* pRoom = f.m_Rect(0, 0, 4000, 3000);
    CFloor* pUpper = f.plan.m_AddFloor();
    CRoom* pUpstairs = AddTitledRoom(f.plan, &f.plan.m_Mapping, pUpper, f.pFactory.get(),
                                     {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
    const auto addRadiator = [](CRoom* pOwner, Quorin::RoomItemEditor* pEditor) {
        CRoomItem* pItem =
            pOwner->m_AppendItem(std::make_unique<CRoomItemRadiator>(pOwner, 0, pEditor, nullptr, nullptr));
        // A drawing that is present before the refresh is the marker: it becoming null shows that
        // the item was reset.
        pItem->m_SetMetaDraw(new CMetaDraw());
        return pItem;
    };
    CRoomItem* pRadiator = addRadiator(pRoom, new Quorin::RoomItemRadiatorEditor());
    CRoomItem* pUpperRadiator = addRadiator(pUpstairs, new Quorin::RoomItemRadiatorEditor());
    // This is the same item class with the plain editor, so the difference in outcome comes from
    // the editor and not from the item type.
    CRoomItem* pPlain = addRadiator(pRoom, new Quorin::RoomItemEditor());

    f.plan.m_RefreshRadiators();
    EXPECT_EQ(pRadiator->m_GetMetaDraw(), nullptr);
    EXPECT_EQ(pUpperRadiator->m_GetMetaDraw(), nullptr) << "every floor";
    EXPECT_NE(pPlain->m_GetMetaDraw(), nullptr) << "other editors leave their item alone";
}
