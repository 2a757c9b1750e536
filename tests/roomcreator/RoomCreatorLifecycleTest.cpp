// The room creator's start, the room it makes as one undo step, and its
// closing.

#include "CreatorAppFixture.h"

#include "app/UndoData.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "drawing/DrawingTypes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

using rcapp::CreatorAppFixture;
using rcapp::Narrow;
using rcapp::Text;
using Strings = std::vector<std::string>;

namespace {

// A room creator that is always made in one static block of memory.
class RecycledCreator : public CRoomCreator_Edit {
public:
    using CRoomCreator_Edit::CRoomCreator_Edit;
    static void* operator new(std::size_t nSize);
    static void operator delete(void*) {}
};

alignas(RecycledCreator) unsigned char g_CreatorBlock[sizeof(RecycledCreator)];

void* RecycledCreator::operator new(std::size_t nSize)
{
    EXPECT_LE(nSize, sizeof(g_CreatorBlock));
    return g_CreatorBlock;
}

// While it lives the interface makes its creators as RecycledCreator (the
// program's maker otherwise); only one creator is open at a time, and the
// old one is gone before the new one is made.
struct RecycledCreators {
    RecycledCreators()
    {
        CZORInterface::m_SetRoomCreatorMaker([](CZORInterface* pInterface, CFloor* pFloor, CWall* pWall,
                                                CRoomItem* pItem, int nOffset) -> std::unique_ptr<CRoomCreatorBase> {
            const CZORData_Edit* pData = pInterface->m_GetDataEdit();
            auto pCreator = std::make_unique<RecycledCreator>(pFloor, pWall, pItem, nOffset,
                                                              pInterface->m_UseDockedMenus(),
                                                              pData->m_GetInternalWallThickness());
            pCreator->m_Attach(pInterface);
            if (pWall)
                pCreator->m_StartFromWall();
            else
                pCreator->m_Prepare();
            return pCreator;
        });
    }
    ~RecycledCreators() { RegisterRoomCreator(); }
};

class CreatorLifecycle : public CreatorAppFixture {
protected:
    // The preset's room closed by one more wall, 2900 deep inside.
    void m_DrawSecondWall() { m_DragTo(CMPoint(-50, -2950)); }
};

} // namespace

TEST_F(CreatorLifecycle, ANewPlanOpensWithThePresetFirstWall)
{
    m_NewPlan();
    CRoomCreator_Edit* c = m_Creator();
    ASSERT_NE(c, nullptr);
    const CRCChosenCornerList& list = c->m_ChosenCorners;
    ASSERT_GE(list.m_GetSize(), 3);
    EXPECT_TRUE(list.m_GetAt(0).m_bPot);
    EXPECT_EQ(Text(list.m_GetAt(0).m_GetPoint()), "2050,-950");
    EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50"}));
    EXPECT_EQ(Text(list.m_GetAt(1).m_ptInner), "2000,0");
    EXPECT_EQ(Text(list.m_GetAt(2).m_ptInner), "0,0");
    EXPECT_EQ(Text(c->m_ptDragger), "2050,50");
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 0);
}

TEST_F(CreatorLifecycle, EnterCreatesTheRoomAsOneStepThatUndoTakesBack)
{
    m_NewPlan();
    m_DrawSecondWall();
    EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50", "-50,-2950"}));
    CString strMessage;
    EXPECT_TRUE(m_Creator()->m_WorkOutCompletion(&strMessage));
    EXPECT_EQ(Narrow(strMessage), "Using the whole main wall. Add one new corner");
    const std::vector<CMPoint> added = m_Creator()->m_GetCompletion().m_GetAddedCorners();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(Text(added[0]), "2000,-2900");

    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    const int nSteps = m_Interface().m_GetUndoStepCount();
    EXPECT_TRUE(m_Key(KeyboardState::kEnter));
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 0) << "Enter is posted, not done at once";
    m_Settle();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
    EXPECT_EQ(InnerCorners(*m_Floor()->m_GetRoom(0)), (Strings{"2000,0", "0,0", "0,-2900", "2000,-2900"}));
    EXPECT_EQ(m_Interface().m_GetRoomCreator(), nullptr);
    ASSERT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), CString(L"Create room"));

    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps);
    ASSERT_NE(m_Creator(), nullptr) << "a free creator opens again on the empty plan";
    EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50"}));
}

TEST_F(CreatorLifecycle, APostedCommandDoesNothingForACreatorThatWasReplaced)
{
    m_NewPlan();
    const uint64_t nFirst = m_Creator()->m_GetCreatorSerial();
    m_DrawSecondWall();
    EXPECT_TRUE(m_Key(KeyboardState::kEnter));
    m_Interface().m_StartRoomCreator();
    ASSERT_NE(m_Creator(), nullptr);
    const uint64_t nNext = m_Creator()->m_GetCreatorSerial();
    EXPECT_NE(nNext, nFirst);
    m_Settle();
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 0);
    ASSERT_NE(m_Creator(), nullptr);
    EXPECT_EQ(m_Creator()->m_GetCreatorSerial(), nNext);
}

TEST_F(CreatorLifecycle, APostedCommandDoesNothingForTheCreatorThatTookTheOldOnesAddress)
{
    // Every creator is made in the same block, so the new one has the
    // address of the one it replaced, as an optimized build's allocator
    // often gives it.
    RecycledCreators recycled;
    m_NewPlan();
    CRoomCreatorBase* pFirst = m_Interface().m_GetRoomCreator();
    ASSERT_NE(pFirst, nullptr);
    const uint64_t nFirst = pFirst->m_GetCreatorSerial();
    m_DrawSecondWall();
    EXPECT_TRUE(m_Key(KeyboardState::kEnter));
    m_Interface().m_StartRoomCreator();
    ASSERT_EQ(static_cast<void*>(m_Interface().m_GetRoomCreator()), static_cast<void*>(pFirst));
    const uint64_t nNext = m_Creator()->m_GetCreatorSerial();
    EXPECT_NE(nNext, nFirst);
    // The new creator has the old one's three corners drawn again: a
    // complete posted for the old one would make a room of them.
    m_DrawSecondWall();
    m_Settle();
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 0);
    ASSERT_NE(m_Creator(), nullptr);
    EXPECT_EQ(m_Creator()->m_GetCreatorSerial(), nNext);

    // Its own Enter still completes it.
    EXPECT_TRUE(m_Key(KeyboardState::kEnter));
    m_Settle();
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 1);
}

TEST_F(CreatorLifecycle, EnterInTheQuickRoomStageMakesTheQuickRoom)
{
    m_NewPlan();
    // The preset's two corners: the quick room is still offered.
    EXPECT_TRUE(m_Creator()->m_IsQuickRoomStage());
    const int nSteps = m_Interface().m_GetUndoStepCount();
    EXPECT_TRUE(m_Key(KeyboardState::kEnter));
    m_Settle();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
    EXPECT_EQ(m_Floor()->m_GetRoom(0)->m_GetArea(1), 4'000'000);
    EXPECT_EQ(m_Creator(), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
}

TEST_F(CreatorLifecycle, DroppingOnTheFirstCornerCreatesTheRoomEvenWithAMessage)
{
    m_NewPlan();
    m_DrawSecondWall();
    m_DragTo(CMPoint(1000, -1000));
    // Released 30 mm off the first corner: the completion finds the corner
    // not quite snapped, and the room is made all the same.
    m_DragTo(CMPoint(2050, 80));
    m_Settle();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
    EXPECT_EQ(m_Creator(), nullptr);
    // The dropped corner is the first one: no wall of a millimetre.
    for (const auto& pWall : m_Floor()->m_GetRoom(0)->m_GetWalls())
        EXPECT_GT(pWall->m_GetDirection().m_GetLength(), 100) << Text(pWall->m_GetStart());
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), CString(L"Create room"));
}

TEST_F(CreatorLifecycle, WithThreeCornersADropNearTheFirstCompletesTheRoom)
{
    m_NewPlan();
    m_DrawSecondWall();
    // 150 mm from the first corner: within twice the thickness.
    m_DragTo(CMPoint(2050, -100));
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 0) << "posted";
    m_Settle();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
    EXPECT_EQ(m_Creator(), nullptr);
    EXPECT_GE(m_Floor()->m_GetRoom(0)->m_GetWallCount(), 3);
}

TEST_F(CreatorLifecycle, ACreatorOnAWallDrawsWithTheInternalThicknessUntilItCloses)
{
    m_NewPlan();
    m_Data().m_AddDefaultRoom(false);
    m_Data().m_StoreExternalWallThickness(250);
    m_Interface().m_StartRoomCreatorAtWall(m_Floor()->m_GetRoom(0)->m_GetWall(1), nullptr, 500);
    ASSERT_NE(m_Creator(), nullptr);
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), m_Data().m_GetInternalWallThickness());
    m_Interface().m_CancelRoomCreator();
    EXPECT_EQ(m_Creator(), nullptr);
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 250);
}

TEST_F(CreatorLifecycle, DroppingOnTheFirstCornerWithCrossingWallsKeepsTheCreatorOpen)
{
    m_NewPlan();
    m_DrawSecondWall();
    // Back across the first wall, then onto the first corner.
    m_DragTo(CMPoint(1000, 1000));
    const int nSteps = m_Interface().m_GetUndoStepCount();
    m_DragTo(CMPoint(2050, 80));
    m_Settle();
    EXPECT_EQ(m_Floor()->m_GetRoomCount(), 0);
    ASSERT_NE(m_Creator(), nullptr);
    EXPECT_NE(m_Interface().m_GetCreatorMessage().imp.find(L"Walls cross over"), std::wstring::npos)
        << Narrow(m_Interface().m_GetCreatorMessage());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps);
}

TEST_F(CreatorLifecycle, ClosingOnTheEmptyMainFloorKeepsTheCreator)
{
    m_NewPlan();
    m_Interface().m_CancelRoomCreator();
    EXPECT_NE(m_Creator(), nullptr);
}

TEST_F(CreatorLifecycle, ARoomAddedByAnotherRoadClosesItOnlyWhenItMayClose)
{
    m_NewPlan();
    m_Creator()->m_bCanClose = false;
    m_Data().m_AddDefaultRoom(false);
    EXPECT_NE(m_Creator(), nullptr) << "the creator adding its own room";
    m_Creator()->m_bCanClose = true;
    m_Data().m_AddDefaultRoom(false);
    EXPECT_EQ(m_Creator(), nullptr);
}

TEST_F(CreatorLifecycle, MovingToAFloorOpensOrClosesTheCreator)
{
    m_NewPlan();
    m_Data().m_AddDefaultRoom(false);
    ASSERT_EQ(m_Creator(), nullptr);
    m_Interface().m_OnCurrentFloorChanged();
    EXPECT_EQ(m_Creator(), nullptr) << "the floor has a room";
    auto* pFloor = dynamic_cast<CFloor_Edit*>(m_Floor());
    ASSERT_NE(pFloor, nullptr);
    pFloor->m_DeleteRoom(pFloor->m_GetRoom(0));
    m_Interface().m_OnCurrentFloorChanged();
    EXPECT_NE(m_Creator(), nullptr) << "a floor without rooms starts one";
}

TEST_F(CreatorLifecycle, GoingUpToAnEmptyFloorStartsACreatorThere)
{
    m_NewPlan();
    m_Data().m_AddDefaultRoom(false);
    ASSERT_EQ(m_Creator(), nullptr);
    CFloor* pMain = m_Floor();
    CFloor* pAbove = m_Data().m_InsertFloor(pMain, false);
    ASSERT_NE(pAbove, nullptr);
    m_Data().m_SetCurrentFloor(pMain);
    EXPECT_EQ(m_Creator(), nullptr) << "setting the floor alone starts nothing";
    auto* pMainEdit = dynamic_cast<CFloor_Edit*>(pMain);
    ASSERT_NE(pMainEdit, nullptr);
    EXPECT_EQ(pMainEdit->m_GoUp(), pAbove);
    EXPECT_EQ(m_Floor(), pAbove);
    EXPECT_NE(m_Creator(), nullptr);
}

TEST_F(CreatorLifecycle, TheToolbarsStayPressableWhileTheCreatorIsOpen)
{
    m_NewPlan();
    ASSERT_NE(m_Creator(), nullptr);
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_App().m_CreateTextMeasurer();
    m_Interface().m_RebuildClickItems(pMeasurer.get());
    // Besides its own items (before any paint: the preset wall's size
    // label), the creator's list holds the items the UI groups give on
    // their own.
    CClickList uiOnly;
    uiOnly.m_AddUIItems(&m_Interface(), pMeasurer.get());
    uiOnly.m_AddLateUIItems(&m_Interface(), pMeasurer.get());
    ASSERT_GT(uiOnly.m_GetCount(), 0u) << "the new plan shows its toolbars";
    const CClickList& list = *m_Interface().m_GetClickList();
    size_t nCreatorItems = 0;
    for (size_t i = 0; i < list.m_GetCount(); ++i)
        nCreatorItems += list.m_GetAt(i)->m_IsRoomCreatorItem() ? 1 : 0;
    EXPECT_EQ(list.m_GetCount() - nCreatorItems, uiOnly.m_GetCount());
    EXPECT_FALSE(list.m_GetAt(list.m_GetCount() - 1)->m_IsRoomCreatorItem()) << "the toolbars lie on top";
}
