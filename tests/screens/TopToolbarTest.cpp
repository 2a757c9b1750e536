// The top toolbar controller: the page each editing state asks for, made
// once and redrawn once; and the bottom bar's main page kept as it is.

#include "screens/ScreensFixture.h"

#include "app/EditorMainView.h"
#include "app/EditorViews.h"
#include "model/Room.h"
#include "screens/TopToolbar.h"

using namespace screenstest;

namespace {

// Puts the interface into different editing states, updates the top toolbar controller and checks
// the page that comes to the front. The states come from the plan, its rooms, a stub room creator,
// the compass flag and the view mode, and must be set before the update that reads them. Other
// tests watch the change mark of the UI layer to count redraws, clearing it just before the update
// in question. The last one covers the bottom bar, whose page is kept and resized.
class TopToolbarTest : public ScreensFixture {
protected:
    // Asks the interface on each call and keeps no reference, because the controller can be
    // deleted and made again.
    CTopToolbar& m_Toolbar() { return *dynamic_cast<CTopToolbar*>(m_Interface().m_GetTopToolbar()); }
    StubCreator* m_OpenCreator()
    {
        auto pCreator = std::make_unique<StubCreator>();
        // Ownership goes to the interface, and this pointer lets a test set the stub's flags
        // afterwards. It must not be used once another creator, or none, has been set.
        StubCreator* p = pCreator.get();
        p->pClickHost = &m_Interface();
        m_Interface().m_SetRoomCreator(std::move(pCreator));
        return p;
    }
    // Whether the UI layer of the main view is marked: a redraw of the pages.
    bool m_UIRedrawn() { return m_App().m_GetEditorViews()->m_GetMainView()->m_GetUILayer().m_IsChanged(); }
    void m_ClearUIRedraw() { m_App().m_GetEditorViews()->m_GetMainView()->m_GetUILayer().m_SetChanged(false); }
};

} // namespace

TEST_F(TopToolbarTest, IsMadeOnFirstUseForTheInterfaceAndAgainAfterItWasDeleted)
{
    auto* pToolbar = dynamic_cast<CTopToolbar*>(m_Interface().m_GetTopToolbar());
    ASSERT_NE(pToolbar, nullptr);
    EXPECT_EQ(pToolbar->m_GetInterface(), &m_Interface());
    EXPECT_EQ(m_Interface().m_GetTopToolbar(), pToolbar);
    m_App().m_CreateInstance();
    // Checks only that a controller exists again. Comparing it with the old pointer would prove
    // nothing, since a new object may get the same address.
    EXPECT_NE(dynamic_cast<CTopToolbar*>(m_Interface().m_GetTopToolbar()), nullptr);
}

TEST_F(TopToolbarTest, ThePageFollowsTheEditingState)
{
    struct Case {
        const char* what;
        int nFloors, nRooms;
        // The copying and corner flags reach the stub only in rows with a creator; in the other
        // rows they have no effect.
        bool bCreator, bCopying, bNoCorners, bCompass, bExtension;
        int nViewMode;
        const wchar_t* page;
    };
    // Rows with several states at once fix the precedence. The creator wins with compass and
    // extension view both on, the compass wins over the extension view, and only without these do
    // the floor's rooms decide.
    const Case cases[] = {
        {"one empty floor, creator, no corner", 1, 0, true, false, true, false, false, 0, L"tt_roomcreator"},
        {"two floors, creator, no corner", 2, 0, true, false, true, false, false, 0, L"tt_newfloor"},
        {"two floors, creator, a corner chosen", 2, 0, true, false, false, false, false, 0, L"tt_roomcreator"},
        {"copying rooms", 2, 0, true, true, true, false, false, 0, L"tt_copyroombelow"},
        {"the creator wins over the compass", 1, 2, true, false, true, true, true, 0, L"tt_roomcreator"},
        {"compass", 1, 2, false, false, true, true, true, 0, L"tt_compass"},
        {"extension view", 1, 2, false, false, true, false, true, 0, L"tt_floorviewenergy"},
        {"rooms", 1, 2, false, false, true, false, false, 0, L"tt_main"},
        {"a room being sized", 1, 2, false, false, true, false, false, 1, L"tt_checksizes"},
        {"no room, no creator", 1, 0, false, false, true, false, false, 0, L"tt_emptyfloor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one interface, so the creator, compass and view mode of the previous row
        // must be undone first. Mode 8 stands for the ordinary view here, and mode 1 for the
        // extension view.
        m_Interface().m_SetRoomCreator(nullptr);
        m_Interface().m_SetSettingCompass(false);
        m_Interface().m_SetViewMode(8);
        CFloor* pFloor = m_OpenPlan(c.nRooms);
        if (c.nFloors == 2) {
            CFloor* pUpper = m_Data().m_AddFloor();
            for (int i = 0; i < c.nRooms; ++i)
                pUpper->m_AddNewRoom();
            m_Data().m_SetCurrentFloor(pUpper);
            pFloor = pUpper;
        }
        // By now pFloor is the current floor, the upper one where there are two, so the room view
        // mode is set on the floor that decides the page.
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
            pRoom->m_SetViewMode(c.nViewMode);
        if (c.bCreator) {
            StubCreator* pCreator = m_OpenCreator();
            pCreator->bCopying = c.bCopying;
            pCreator->bNoCorners = c.bNoCorners;
        }
        m_Interface().m_SetSettingCompass(c.bCompass);
        if (c.bExtension)
            m_Interface().m_SetViewMode(1);
        m_Toolbar().m_Update();
        EXPECT_EQ(m_TopName(), c.page);
    }
}

TEST_F(TopToolbarTest, AFloorWithRoomsButNoneCurrentGetsItsFirstRoomMadeCurrent)
{
    CFloor* pFloor = m_OpenPlan(2);
    // Only the first room is being sized, so the page reveals which room was picked: tt_checksizes
    // for the first, tt_main for the second.
    pFloor->m_GetRooms().m_GetRooms()[0]->m_SetViewMode(1);
    pFloor->m_SetCurrentRoom(nullptr);
    // The floor and the document each keep a current room. Both are cleared here, and the update
    // must set both to the same room.
    m_Data().m_SetCurrentRoomOnly(nullptr);
    m_Toolbar().m_Update();
    EXPECT_EQ(pFloor->m_GetCurrentRoom(), pFloor->m_GetRooms().m_GetRooms()[0]);
    EXPECT_EQ(m_Data().m_GetCurrentRoom(), pFloor->m_GetCurrentRoom());
    EXPECT_EQ(m_TopName(), L"tt_checksizes") << "chosen for that room, never the empty floor's";
}

TEST_F(TopToolbarTest, WithoutAnOpenPlanNothingChangesNotEvenTheCurrentRoom)
{
    CFloor* pFloor = m_OpenPlan(2);
    pFloor->m_SetCurrentRoom(nullptr);
    m_Data().m_SetCurrentRoomOnly(nullptr);
    m_Data().m_SetDocumentOpen(0);
    m_Top()->m_ShowPageByName(CString(L"tt_compass"));
    // Keeps the page object as well as its name in view, so that a page made anew under the same
    // name would also be noticed.
    CUIMain* pPage = m_TopPage();
    m_Toolbar().m_Update();
    EXPECT_EQ(m_TopPage(), pPage);
    EXPECT_EQ(pFloor->m_GetCurrentRoom(), nullptr);
    EXPECT_EQ(m_Data().m_GetCurrentRoom(), nullptr);
}

TEST_F(TopToolbarTest, UpdatingTwiceInOneStateMakesThePageOnceAndRedrawsOnce)
{
    m_OpenPlan(0);
    m_Toolbar().m_Update();
    ASSERT_EQ(m_TopName(), L"tt_emptyfloor");
    m_Data().m_GetCurrentFloor()->m_AddNewRoom();
    // Cleared after the room is added, so that a mark found later comes from the update alone.
    m_ClearUIRedraw();
    m_Toolbar().m_Update();
    CUIMain* pPage = m_TopPage();
    EXPECT_EQ(m_TopName(), L"tt_main");
    EXPECT_TRUE(m_UIRedrawn());
    m_ClearUIRedraw();
    m_Toolbar().m_Update();
    EXPECT_EQ(m_TopPage(), pPage) << "the same page object";
    EXPECT_FALSE(m_UIRedrawn()) << "no second redraw";
}

TEST_F(TopToolbarTest, AStateWhosePageTheProgramLacksEmptiesTheTopToolbar)
{
    // Removed before the state is set. The group must then end up empty and not keep the page of
    // an earlier state.
    m_App().m_GetPages()->erase(L"tt_compass");
    m_OpenPlan(1);
    m_Interface().m_SetSettingCompass(true);
    m_Toolbar().m_Update();
    EXPECT_TRUE(m_Top()->m_IsEmpty());
}

TEST_F(TopToolbarTest, TheMainBottomBarKeepsItsPageAndTakesTheScreen)
{
    CUIGroupBottomToolbar* pBottom = pRoot->m_GetBottomToolbar();
    ASSERT_EQ(pBottom->m_GetFrontPageName(), L"bt_main_std");
    CUIMain* pPage = pBottom->m_GetFrontPage();
    // A deliberately wrong size of 10 by 10: if the kept page has the full screen afterwards, the
    // call has set its rectangle again.
    pPage->m_SetRect(CRect(0, 0, 10, 10));
    ShowMainBottomToolbar(pRoot);
    EXPECT_EQ(pBottom->m_GetFrontPage(), pPage);
    EXPECT_EQ(pPage->m_GetRect(), CRect(0, 0, kWidth, kHeight));

    ShowAddItemHelp(pBottom, pRoot);
    EXPECT_EQ(pBottom->m_GetFrontPageName(), L"bt_additem_help");
    EXPECT_TRUE(pRoot->m_GetHintGroup()->m_IsHidden());
    ShowMainBottomToolbar(pRoot);
    EXPECT_EQ(pBottom->m_GetFrontPageName(), L"bt_main_std");
}
