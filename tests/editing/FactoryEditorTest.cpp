// The editing build's provisional factory: walls with their editors and
// item creators, items by the kind table with their editors, and titles,
// hyper rooms and size labels with the base editor.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "editing/EditorWallItemCreator.h"
#include "editing/FactoryEditor.h"
#include "editing/RoomItemDoorEditor.h"
#include "editing/RoomItemEditor.h"
#include "editing/WallEditor.h"
#include "items/ItemKinds.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Floor.h"
#include "model/Measures.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/RoomList.h"

#include <gtest/gtest.h>

#include <memory>

using testsupport::AppFixture;

TEST_F(AppFixture, TheProvisionalFactoryMakesEditableWallsItemsAndLabels)
{
    m_CreateInstance();
    m_Data().m_NewDocument(false);
    m_Data().m_AddDefaultRoom(false);
    CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().front();
    FactoryEditor factory;

    std::unique_ptr<CNormalWall> pNormal(factory.m_CreateNormalWall(pRoom));
    EXPECT_NE(dynamic_cast<Quorin::WallNormalEditor*>(pNormal->m_GetExtender()), nullptr);
    EXPECT_NE(dynamic_cast<Quorin::EditorNormalWallItemCreator*>(pNormal->m_GetItemCreator()), nullptr);
    std::unique_ptr<CExtraWall> pExtra(factory.m_CreateExtraWall(pRoom));
    EXPECT_NE(dynamic_cast<Quorin::WallExtraEditor*>(pExtra->m_GetExtender()), nullptr);
    EXPECT_NE(dynamic_cast<Quorin::EditorExtraWallItemCreator*>(pExtra->m_GetItemCreator()), nullptr);

    // Items by the kind table, each with its kind's editor.
    CWall* pWall = pRoom->m_GetWall(0);
    std::unique_ptr<CRoomItem> pDoor =
        factory.m_CreateItemOfKind(ItemKind::kDoor, 0, CString(), pWall);
    ASSERT_NE(pDoor, nullptr);
    EXPECT_NE(dynamic_cast<Quorin::RoomItemDoorEditor*>(Quorin::EditorOf(pDoor.get())), nullptr);
    // An extra wall's creator makes no action items and no splitters; a
    // splitter is made only from a point.
    pExtra->m_SetStart(CMPoint(-500, -500));
    for (int nKind : {ItemKind::kAddDiag, ItemKind::kAddTitle, ItemKind::kAddCurve, ItemKind::kSplitter})
        EXPECT_EQ(factory.m_CreateItemOfKind(nKind, 0, CString(), pExtra.get()), nullptr) << nKind;
    EXPECT_EQ(factory.m_CreateItemOfKind(ItemKind::kSplitter, 0, CString(), pWall), nullptr);

    // Size labels, titles and hyper rooms have the base editor.
    std::unique_ptr<Quorin::Measures> pMeasures(factory.m_CreateItemSize());
    ASSERT_NE(pMeasures->m_GetFirstSizeItem(), nullptr);
    ASSERT_NE(pMeasures->m_GetSecondSizeItem(), nullptr);
    EXPECT_NE(Quorin::EditorOf(pMeasures->m_GetFirstSizeItem()), nullptr);
    EXPECT_NE(Quorin::EditorOf(pMeasures->m_GetSecondSizeItem()), nullptr);
    std::unique_ptr<CRoomItemTitleRoom> pTitle = factory.m_CreateTitleRoom(pRoom->m_GetFirstNamedArea());
    EXPECT_NE(Quorin::EditorOf(pTitle.get()), nullptr);
    std::unique_ptr<CRoomItemHyper> pHyper = factory.m_CreateHyperRoom(pRoom, 1);
    EXPECT_NE(Quorin::EditorOf(pHyper.get()), nullptr);
    // The plain room calculator until the editing one is wired in here.
    EXPECT_NE(factory.m_CreateRoomCalculator(), nullptr);
}
