// The hyper editors: a click on an entry runs its action through the queue,
// an unnamed description item's click opens its description once the event
// is over, a named one without action does nothing; selecting the item of a
// room's own area refreshes the side list's first entry, and nothing while
// the list is empty.

#include "editing/DefaultRoomFixture.h"

#include "documents/ZORDataEdit.h"
#include "editing/RoomItemHyperEditor.h"
#include "foundation/Action.h"
#include "items/RoomItem.h"
#include "items/RoomItemHyper.h"
#include "model/Factory.h"
#include "model/NamedArea.h"

#include <gtest/gtest.h>

namespace {

class HyperEditor : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_App().m_ProcessActionQueue();
    }
    Quorin::RoomItemHyperEditor* m_EditorOf(CRoomItem* pItem)
    {
        Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pItem);
        return pEditor != nullptr ? pEditor->m_AsHyperEditor() : nullptr;
    }
    // The room's own area, named, with its description items.
    CNamedArea* m_NamedArea()
    {
        CNamedArea* pArea = m_Room()->m_GetFirstNamedArea();
        pArea->m_SetTitleText(CString(L"Kitchen"));
        pArea->m_SetKind(CNamedArea::kKindKitchen);
        std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
        pArea->m_CreateDescriptionItems(pFactory.get());
        return pArea;
    }
};

} // namespace

TEST_F(HyperEditor, AnEntrysActionRunsThroughTheQueueAndStaysWithTheEditor)
{
    std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
    std::unique_ptr<CRoomItemHyper> pEntry(pFactory->m_CreateHyperEntry(&m_Data(), m_Room(), 17, CString(L"X")));
    Quorin::RoomItemHyperEditor* pEditor = m_EditorOf(pEntry.get());
    ASSERT_NE(pEditor, nullptr);
    int nRuns = 0;
    pEditor->m_SetAction(std::make_unique<CAction>([&nRuns] { ++nRuns; }));
    pEditor->m_OnClick(*pEntry, &m_Interface(), CMPoint());
    pEditor->m_OnClick(*pEntry, &m_Interface(), CMPoint());
    EXPECT_EQ(nRuns, 0);
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(nRuns, 2);
}

TEST_F(HyperEditor, OnlyAnUnnamedDescriptionItemWithoutActionOpensItsDescription)
{
    CNamedArea* pArea = m_NamedArea();
    CRoomItem* pUnits = pArea->m_FindSectionItem(CString(L"Units"));
    ASSERT_NE(pUnits, nullptr);
    Quorin::RoomItemHyperEditor* pEditor = m_EditorOf(pUnits);
    ASSERT_NE(pEditor, nullptr) << "description items have the hyper room editor";
    pEditor->m_OnClick(*pUnits, &m_Interface(), CMPoint());
    EXPECT_TRUE(m_App().m_HasPostedActions());
    m_App().m_ProcessActionQueue();

    pUnits->m_SetUserName(CString(L"Fitted units"));
    pEditor->m_OnClick(*pUnits, &m_Interface(), CMPoint());
    EXPECT_FALSE(m_App().m_HasPostedActions());
}

TEST_F(HyperEditor, SelectingTheOwnAreasItemWithAnEmptySideListDoesNothing)
{
    CNamedArea* pArea = m_NamedArea();
    m_Interface().m_DeselectAll();
    CRoomItem* pFloorItem = pArea->m_FindSectionItem(CString(L"Floor"));
    ASSERT_NE(pFloorItem, nullptr);
    Quorin::EditorOf(pFloorItem)->m_OnSelect(*pFloorItem, &m_Interface());
    EXPECT_EQ(m_Data().m_GetMenu(), nullptr);

    // With the list shown, its first entry's menu opens with the sections.
    m_Interface().m_ShowRoomHyperList(m_Room());
    pFloorItem = m_Room()->m_GetFirstNamedArea()->m_FindSectionItem(CString(L"Floor"));
    Quorin::EditorOf(pFloorItem)->m_OnSelect(*pFloorItem, &m_Interface());
    EXPECT_NE(m_Data().m_GetMenu(), nullptr);
}

TEST_F(HyperEditor, ASectionWithoutItsItemIsUntickedAndOpensNothing)
{
    CNamedArea* pArea = m_NamedArea();
    m_Interface().m_ShowRoomHyperList(m_Room());
    Quorin::RoomItemHyperEditor::m_ShowSectionMenu(*pArea->m_FindSectionItem(CString(L"Floor")), &m_Interface());
    ASSERT_NE(m_Data().m_GetMenu(), nullptr);
    // "Garage" is no section of a kitchen: opening it changes nothing.
    Quorin::RoomItemHyperEditor::m_OpenSection(&m_Interface(), pArea, CString(L"Garage"));
    EXPECT_NE(m_Data().m_GetMenu(), nullptr);
    Quorin::RoomItemHyperEditor::m_OpenSection(&m_Interface(), pArea, CString(L"Units"));
    EXPECT_EQ(m_Data().m_GetMenu(), nullptr) << "the description opens in place of the menu";
}
