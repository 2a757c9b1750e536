// "Complete" while too few corners are placed: the 2 x 2 m quick room, the
// room behind a wall or a door, each one undo step; and copy mode, in which
// clicks copy the rooms of the floor below onto an empty upper floor.

#include "CreatorAppFixture.h"

#include "app/UndoData.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "model/NormalWall.h"

#include <gtest/gtest.h>

#include <algorithm>

using rcapp::CreatorAppFixture;
using rcapp::Text;
using Strings = std::vector<std::string>;

namespace {

CMRect Bounds(const CRoom& room)
{
    CMRect rc;
    bool bFirst = true;
    for (const auto& pWall : room.m_GetWalls()) {
        const CMPoint pt = pWall->m_GetStart();
        if (bFirst)
            rc = CMRect(pt.x, pt.y, pt.x, pt.y);
        rc.left = std::min(rc.left, pt.x);
        rc.right = std::max(rc.right, pt.x);
        rc.top = std::min(rc.top, pt.y);
        rc.bottom = std::max(rc.bottom, pt.y);
        bFirst = false;
    }
    return rc;
}

class QuickRooms : public CreatorAppFixture {
protected:
    // "Complete" as the side page and Enter post it.
    void m_Complete()
    {
        m_Interface().m_PostCreatorCommand(m_Interface().m_GetRoomCreator(), &CZORInterface::m_OnRoomCreatorComplete);
        m_Settle();
    }
    int m_Steps() { return m_Interface().m_GetUndoStepCount(); }
    CString m_LastStepName() { return m_Interface().m_GetUndoData()->m_GetStepNames().back(); }
    // A new plan whose one floor holds the quick room.
    CRoom* m_PlanWithQuickRoom()
    {
        m_NewPlan();
        m_Complete();
        return m_Floor()->m_GetRoomCount() == 1 ? m_Floor()->m_GetRoom(0) : nullptr;
    }
};

} // namespace

TEST_F(QuickRooms, CompleteOnAnEmptyFloorMakesATwoMetreSquareRoomAsOneStep)
{
    m_NewPlan();
    ASSERT_TRUE(m_Creator()->m_IsQuickRoomStage());
    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    const int nSteps = m_Steps();
    m_Complete();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
    const CMRect rc = Bounds(*m_Floor()->m_GetRoom(0));
    EXPECT_EQ(rc.right - rc.left, 2000);
    EXPECT_EQ(rc.bottom - rc.top, 2000);
    EXPECT_EQ(m_Floor()->m_GetRoom(0)->m_GetWallCount(), 4);
    EXPECT_EQ(m_Interface().m_GetRoomCreator(), nullptr);
    ASSERT_EQ(m_Steps(), nSteps + 1);
    EXPECT_EQ(m_LastStepName(), CString(L"Create room"));
    EXPECT_TRUE(m_Data().m_IsModified());

    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 0);
}

TEST_F(QuickRooms, CompleteOnAWallMakesTheRoomBehindItAsOneStep)
{
    CRoom* pFirst = m_PlanWithQuickRoom();
    ASSERT_NE(pFirst, nullptr);
    const CMRect rcFirst = Bounds(*pFirst);
    // The wall along the room's top (y = its top), offered from its middle.
    CWall* pTop = nullptr;
    for (const auto& pWall : pFirst->m_GetWalls())
        if (pWall->m_GetStart().y == rcFirst.top && pWall->m_GetEnd().y == rcFirst.top)
            pTop = pWall.get();
    ASSERT_NE(pTop, nullptr);
    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    const int nSteps = m_Steps();
    m_Interface().m_StartRoomCreatorAtWall(pTop, nullptr, 1000);
    ASSERT_NE(m_Creator(), nullptr);
    EXPECT_TRUE(m_Creator()->m_HasStartWall());
    EXPECT_TRUE(m_Creator()->m_IsQuickRoomStage());

    m_Complete();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 2);
    CRoom* pNew = m_Floor()->m_GetRoom(1);
    EXPECT_EQ(m_Data().m_GetCurrentRoom(), pNew);
    EXPECT_EQ(m_Interface().m_GetRoomCreator(), nullptr);
    // Across the wall: the new room's bottom is the wall's far face, the
    // wall's thickness beyond the first room's top.
    const CMRect rcNew = Bounds(*pNew);
    EXPECT_EQ(rcNew.bottom, rcFirst.top - pTop->m_GetThickness());
    ASSERT_EQ(m_Steps(), nSteps + 1);
    EXPECT_EQ(m_LastStepName(), CString(L"Create room"));

    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
}

TEST_F(QuickRooms, ADoorsQuickRoomIsLinkedToTheDoorInTheSameStep)
{
    CRoom* pFirst = m_PlanWithQuickRoom();
    ASSERT_NE(pFirst, nullptr);
    CWall* pWall = pFirst->m_GetWall(0);
    CRoomItem* pDoor = pFirst->m_CreateItem(ItemKind::kDoor, 0, CString(), pWall, pWall->m_GetPointAt(1000));
    ASSERT_NE(pDoor, nullptr);
    EXPECT_EQ(pDoor->m_GetLinkedRoomId(), -1);
    m_Interface().m_SetChanged(CString(L"Add door"));
    m_Settle();
    m_Interface().m_StartRoomCreatorAtWall(pWall, pDoor, pDoor->m_GetWallOffset());
    ASSERT_NE(m_Creator(), nullptr);
    const int nSteps = m_Steps();

    m_Complete();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 2);
    const int nNewId = m_Floor()->m_GetRoom(1)->m_GetId();
    EXPECT_EQ(pDoor->m_GetLinkedRoomId(), nNewId);
    ASSERT_EQ(m_Steps(), nSteps + 1);

    // The step was taken after the link: read back (room ids are given
    // anew on reading), the door still leads into the new room; undone,
    // into none.
    m_Interface().m_RestoreLastStep();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 2);
    EXPECT_EQ(m_Floor()->m_GetRoom(0)->m_GetItems().back()->m_GetLinkedRoomId(), m_Floor()->m_GetRoom(1)->m_GetId());
    m_Interface().m_Undo();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
    EXPECT_EQ(m_Floor()->m_GetRoom(0)->m_GetItems().back()->m_GetLinkedRoomId(), -1);
}

TEST_F(QuickRooms, CopyModeCopiesTheRoomsOfTheFloorBelowClickByClick)
{
    // The ground floor: the quick room and a second room behind its top
    // wall. Then an empty floor above with a free creator.
    CRoom* pFirst = m_PlanWithQuickRoom();
    ASSERT_NE(pFirst, nullptr);
    m_Interface().m_StartRoomCreatorAtWall(pFirst->m_GetWall(0), nullptr, 1000);
    m_Complete();
    CFloor* pGround = m_Floor();
    ASSERT_EQ(pGround->m_GetRoomCount(), 2);
    const CMPoint ptA = Bounds(*pGround->m_GetRoom(0)).m_CenterPoint();
    const CMPoint ptB = Bounds(*pGround->m_GetRoom(1)).m_CenterPoint();
    m_Interface().m_AddFloor(CZORInterface::AboveOrBelow::Above);
    m_Settle();
    ASSERT_NE(m_Floor(), pGround);
    ASSERT_EQ(m_Floor()->m_GetNeighbourFloor(), pGround);
    m_Interface().m_StartRoomCreator();
    ASSERT_NE(m_Creator(), nullptr);
    ASSERT_FALSE(m_Creator()->m_IsOnMainFloor());

    m_Creator()->m_StartCopyMode();
    EXPECT_TRUE(m_Creator()->m_IsCopyingRooms());
    const int nSteps = m_Steps();
    const auto click = [this](const CMPoint& pt) {
        m_Creator()->m_OnRelease(pt, m_View(pt), -1);
        m_Settle();
    };
    m_Creator()->m_ptDragger = ptA;
    EXPECT_EQ(m_Creator()->m_SetCopyCursor(false), 3);
    EXPECT_EQ(m_Creator()->m_SetCopyCursor(true), 0) << "not under a dialog";
    EXPECT_EQ(m_App().m_GetCursor(), 0);

    click(ptA);
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
    ASSERT_NE(m_Creator(), nullptr) << "copying does not close the creator";
    EXPECT_EQ(Bounds(*m_Floor()->m_GetRoom(0)).m_CenterPoint(), ptA);
    EXPECT_EQ(m_Creator()->m_SetCopyCursor(false), 0) << "over a room of this floor";
    EXPECT_EQ(m_Steps(), nSteps + 1);

    // A click over the room copied already does nothing.
    click(ptA);
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 1);
    EXPECT_EQ(m_Steps(), nSteps + 1);

    click(ptB);
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 2);
    EXPECT_EQ(Bounds(*m_Floor()->m_GetRoom(1)).m_CenterPoint(), ptB);
    EXPECT_TRUE(m_Creator()->m_IsCopyingRooms());
    EXPECT_EQ(m_Steps(), nSteps + 2);
    EXPECT_EQ(m_LastStepName(), CString(L"Create room"));
}
