// The side list of the current room and the main list's action rows.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "app/ZORInterface.h"
#include "drawing/HyperList.h"
#include "drawing/PrepareToDraw.h"
#include "items/RoomItemTitle.h"
#include "foundation/Text.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::AppFixture;

namespace {

// Keeps the order of the list, so a title, where there is one, comes first in the result.
std::vector<std::wstring> Texts(const CHyperList& list)
{
    std::vector<std::wstring> texts;
    for (int i = 0; i < list.m_GetCount(); ++i)
        texts.push_back(list.m_GetItem(i)->m_GetText().imp);
    return texts;
}

class SideListFixture : public AppFixture {
protected:
    // A new plan with one room whose first named area has the kind (14: no
    // name of its own) and the name.
    CRoom* m_Room(int32_t nKind, const wchar_t* name)
    {
        // Each call opens a new document, so a room from an earlier call must not be used after
        // the next one.
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_AddNewRoom();
        CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
        pArea->m_SetKind(nKind);
        pArea->m_GetTitleItem()->m_SetName(name);
        return pRoom;
    }
    CHyperList& m_Main() { return *m_Interface().m_GetMainHyperList(); }
    CHyperList& m_Side() { return *m_Interface().m_GetRoomHyperList(); }
};

using V = std::vector<std::wstring>;

} // namespace

TEST_F(SideListFixture, TheSideListByMenuModeAndName)
{
    // Mode 0 fills the side list, mode 1 leaves both lists empty and mode 2 puts the way back in
    // the main list. The energy survey adds a row to the side list in mode 0. Every row names the
    // room "Kitchen", but kind 14 ignores this: it shows "Unnamed:" with the survey and nothing
    // without it.
    const struct {
        const char* what;
        int32_t nKind;
        bool bEPC;
        int32_t nMode;
        V side;
        V main;
    } cases[] = {
        {"a named room", 1, false, 0, V{L"Kitchen:", L"Description"}, V{}},
        {"a named room, energy survey", 1, true, 0, V{L"Kitchen:", L"Description", L"EPC Settings"}, V{}},
        {"kind 14", CNamedArea::kKindNone, false, 0, V{}, V{}},
        {"kind 14, energy survey", CNamedArea::kKindNone, true, 0, V{L"Unnamed:", L"EPC Settings"}, V{}},
        {"main", 1, true, 1, V{}, V{}},
        {"energy-survey settings", 1, true, 2, V{}, V{L"Back to Main..."}},
    };
    for (const auto& c : cases) {
        CRoom* pRoom = m_Room(c.nKind, L"Kitchen");
        m_Data().m_SetEPCMode(c.bEPC);
        // The view mode and the survey setting have to be in place before the lists are shown,
        // because the entries are chosen at that moment.
        pRoom->m_SetViewMode(c.nMode);
        m_Interface().m_ShowRoomHyperList(pRoom);
        EXPECT_EQ(Texts(m_Side()), c.side) << c.what;
        EXPECT_EQ(Texts(m_Main()), c.main) << c.what;
        // The frame mode is 2 in every row, even where the main list stays empty.
        EXPECT_EQ(m_Main().m_GetFrameMode(), 2) << c.what;
        if (!c.side.empty()) {
            EXPECT_TRUE(m_Side().m_GetItem(0)->m_IsTitle()) << c.what;
        }
    }
}

TEST_F(SideListFixture, BackToMainEmptiesBothLists)
{
    CRoom* pRoom = m_Room(1, L"Hall");
    // This one call switches the mode and fills the list, so no view mode is set beforehand.
    m_Interface().m_ShowRoomEPCMode(pRoom);
    ASSERT_EQ(Texts(m_Main()), V{L"Back to Main..."});
    // Running the entry leads to the state of the "main" row in the table above: mode 1, with
    // nothing in the side list.
    m_Main().m_GetItem(0)->m_RunAction();
    EXPECT_EQ(pRoom->m_GetViewMode(), 1);
    EXPECT_EQ(m_Side().m_GetCount(), 0);
    EXPECT_EQ(m_Main().m_FindRoomItemByText(L"Back to Main..."), nullptr);
}

TEST_F(SideListFixture, AnEntryOfARoomThatIsGoneDoesNothing)
{
    CRoom* pRoom = m_Room(1, L"Hall");
    pRoom->m_SetViewMode(2);
    m_Interface().m_ShowRoomHyperList(pRoom);
    ASSERT_EQ(m_Main().m_GetCount(), 1);
    // The entry stays in the list while the floor is deleted along with its room, so its action
    // has to find out that the room is gone before using it.
    CHyperItem* pEntry = m_Main().m_GetItem(0);
    m_Data().m_DeleteCurrentFloor();
    pEntry->m_RunAction();
    // Had the action run, it would have removed this entry, as it does in the test before.
    EXPECT_EQ(m_Main().m_GetCount(), 1) << "nothing ran";
}

TEST_F(SideListFixture, TheMainListGrowsPast10EntriesAndItemsInsideWalls)
{
    m_CreateInstance();
    // The actions hold a reference to this counter, so it must outlive them. One of the twelve is
    // run, hence the expected 1.
    int nRan = 0;
    for (int i = 0; i < 12; ++i)
        m_Interface().m_AddHyperActionRow(Text::m_Format(L"Row %d", i), std::make_unique<CAction>([&nRan] { ++nRan; }));
    ASSERT_EQ(m_Main().m_GetCount(), 12);
    EXPECT_EQ(m_Main().m_GetItem(11)->m_GetText(), L"Row 11");
    m_Main().m_GetItem(11)->m_RunAction();
    EXPECT_EQ(nRan, 1);

    // A room without items has nothing that could lie inside a wall, so the check succeeds and no
    // message is due.
    CRoom* pRoom = m_Room(1, L"Hall");
    ASSERT_TRUE(pRoom->m_GetItems().empty());
    EXPECT_TRUE(m_Interface().m_CheckItemsInsideWalls(pRoom));
    EXPECT_TRUE(m_App().messages.empty()) << "nothing shown";
}

TEST_F(SideListFixture, TheUpdateLaysTheListsOutBeforeThePaint)
{
    CRoom* pRoom = m_Room(1, L"Study");
    m_App().m_Update(); // the first update resets the view
    // Set after the first update, whose reset would otherwise undo it.
    m_Interface().m_SetViewRect(CRect(0, 0, 400, 300));
    m_Interface().m_ShowRoomHyperList(pRoom);
    // Asks for a paint, so the second update has something to prepare.
    m_Interface().m_RedrawAll();
    m_App().m_Update();
    EXPECT_FALSE(m_Side().m_GetListRect().IsRectNull()) << "laid out with the test platform's measurer";
    // The right edge equals that of the view rectangle, so the side list sits against the right
    // side.
    EXPECT_EQ(m_Side().m_GetListRect().right, 400);
}
