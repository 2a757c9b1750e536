// The click item under the pointer outlives no rebuild of the click list:
// the roads that used to paint a deleted item (a menu row, a hyper-list
// row, a dialog button, a wall) driven as the surveyor drives them, with the
// pointer hovering and moving between the press and the paints that follow,
// each of which rebuilds the list. And a press anywhere else closes an open
// item menu.

#include "screens/SurveyorRoadFixture.h"


#include <functional>

using namespace screenstest;

namespace {

class ClickSelectionRoad : public SurveyorRoadFixture {
protected:
    // The pointer comes to rest on the point (two samples at one time: a
    // slow pointer, so the item under it is selected), a paint; the press,
    // a pressed move of a pixel and a paint; the release and a paint. Every
    // paint rebuilds the list after drawing the selection.
    void hoverAndTap(const CPoint& pt)
    {
        look();
        user().move(pt.x, pt.y, false);
        user().move(pt.x, pt.y, false);
        look();
        user().press(pt.x, pt.y);
        user().move(pt.x + 1, pt.y, true);
        look();
        user().release(pt.x + 1, pt.y);
        look();
        settle();
        look();
    }
    CPoint rowCentre(const std::wstring& strText)
    {
        look();
        Quorin::Menu* pMenu = menu();
        EXPECT_NE(pMenu, nullptr);
        const std::vector<std::wstring> texts = rows();
        for (size_t i = 0; pMenu != nullptr && i < texts.size(); ++i)
            if (texts[i] == strText)
                return pMenu->m_GetRowRect(m_Interface().m_GetMapping(), static_cast<int>(i)).CenterPoint();
        ADD_FAILURE() << "no row " << Utf8(CString(strText.c_str())) << " in " << testing::PrintToString(texts);
        return CPoint();
    }
    CPoint elementCentre(CUIGroup* pGroup, const wchar_t* pszName)
    {
        look();
        CUIMain* pPage = pGroup->m_IsEmpty() ? nullptr : pGroup->m_GetFrontPage();
        CUIEltObject* pElement = pPage != nullptr ? pPage->m_FindElement(CString(pszName)) : nullptr;
        EXPECT_NE(pElement, nullptr) << Utf8(CString(pszName));
        return pElement != nullptr ? pElement->m_GetRect().CenterPoint() : CPoint();
    }
};

} // namespace

TEST_F(ClickSelectionRoad, ARowOfTheMenuOfAnItemJustDroppedFromItsPalette)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pFirst = floor()->m_GetRoom(0);
    CRoom* pQuick = floor()->m_GetRoom(1);
    const CMRect rc1 = Bounds(*pFirst), rc2 = Bounds(*pQuick);
    // A door dropped on a wall: its menu opens; "Hinge right" swaps it.
    addItem(L"door_single", L"door_single", onWall(wallAt(pFirst, false, rc1.top), 1000));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(hasRow(L"Hinge right")) << testing::PrintToString(rows());
    const int nSteps = m_Interface().m_GetUndoStepCount();
    hoverAndTap(rowCentre(L"Hinge right"));
    EXPECT_EQ(lastStep(), "Swap item hinge");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    // A radiator the same way, its menu's first row.
    addItem(L"radiator", L"radSingle", nearWall(wallAt(pQuick, false, rc2.bottom), 1500));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(rows().empty());
    hoverAndTap(rowCentre(rows().front()));
    snapshot("clicks-radiator-row");
}

TEST_F(ClickSelectionRoad, DoneInTheFloorTotalsReachedFromItsHyperListRow)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    m_App().m_SetEPCEnabled(true);
    m_Data().m_SetEPCMode(true);
    m_Advance(1000);
    // A wall hovered and tapped first: its click items are rebuilt under
    // the pointer too.
    CRoom* pFirst = floor()->m_GetRoom(0);
    hoverAndTap(onWall(wallAt(pFirst, true, Bounds(*pFirst).left), 1500));
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    // The building-part view: its list offers the floor's totals.
    m_Interface().m_UpdateToolbars();
    hoverAndTap(elementCentre(pRoot->m_GetBottomToolbar(), L"EpcView"));
    ASSERT_TRUE(m_Interface().m_IsExtensionView());
    m_Advance(1000);
    hoverAndTap(hyperRowCentre(L"Totals..."));
    ASSERT_EQ(Utf8(pRoot->m_GetDialogs()->m_GetFrontPageName()), "dialogs/epc_floor_totals_all");
    hoverAndTap(elementCentre(pRoot->m_GetDialogs(), L"BtnCancel"));
    EXPECT_FALSE(pRoot->m_HasDialog());
}

TEST_F(ClickSelectionRoad, CancelOnTheNewFloorQuestionAndOnTheAddress)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    m_Advance(1000);
    hoverAndTap(elementCentre(pRoot->m_GetBottomToolbar(), L"FloorUp"));
    ASSERT_EQ(Utf8(pRoot->m_GetDialogs()->m_GetFrontPageName()), "dialogs/querynewfloor_up");
    hoverAndTap(elementCentre(pRoot->m_GetDialogs(), L"Cancel"));
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(m_Data().m_GetFloorCount(), 1);
    m_Advance(1000);
    hoverAndTap(elementCentre(pRoot->m_GetBottomToolbar(), L"Address"));
    ASSERT_EQ(Utf8(pRoot->m_GetDialogs()->m_GetFrontPageName()), "dialogs/address");
    hoverAndTap(elementCentre(pRoot->m_GetDialogs(), L"btnCancel"));
    EXPECT_FALSE(pRoot->m_HasDialog());
    snapshot("clicks-after-cancel");
}

// A door's menu closes at a press elsewhere on the plan: on a room's
// corner, even when the press goes on into a drag; a press on the menu
// keeps it.
TEST_F(ClickSelectionRoad, APressElsewhereClosesAnOpenItemMenu)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pFirst = floor()->m_GetRoom(0);
    const CMRect rc1 = Bounds(*pFirst);
    CWall* pTop = wallAt(pFirst, false, rc1.top);
    addItem(L"door_single", L"door_single", onWall(pTop, 1000));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(menu(), nullptr);
    // On the menu, between its rows or on its title: it stays.
    look();
    const CRect rcMenu = menu()->m_GetContent()->m_GetMenuRect();
    hoverAndTap(CPoint(rcMenu.left + 3, rcMenu.top + 3));
    EXPECT_NE(menu(), nullptr) << "a press on the menu keeps it";
    // A corner of the room, pressed and dragged: the menu goes at the press.
    m_Advance(1000);
    look();
    const CPoint ptCorner = view(CMPoint(rc1.right, rc1.bottom));
    user().move(ptCorner.x, ptCorner.y, false);
    user().move(ptCorner.x, ptCorner.y, false);
    look();
    user().press(ptCorner.x, ptCorner.y);
    EXPECT_EQ(menu(), nullptr) << "the press on the corner closes the door's menu";
    user().move(ptCorner.x + 5, ptCorner.y + 5, true);
    look();
    user().move(ptCorner.x, ptCorner.y, true);
    user().release(ptCorner.x, ptCorner.y);
    settle();
    look();
    // The corner's release may show its wall's menu; the door's stays shut.
    EXPECT_FALSE(hasRow(L"Hinge right")) << testing::PrintToString(rows());
}

// A press on anything of the plan that is neither the open menu's nor its
// door's closes the door's menu once the press is handled: a corner of
// either room, another item, a wall of the other room.
TEST_F(ClickSelectionRoad, APressOnACornerAnotherItemOrAnotherRoomsWallClosesTheDoorsMenu)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pFirst = floor()->m_GetRoom(0);
    CRoom* pQuick = floor()->m_GetRoom(1);
    const CMRect rc1 = Bounds(*pFirst), rc2 = Bounds(*pQuick);
    CWall* pDoorWall = wallAt(pFirst, false, rc1.top);
    addItem(L"door_single", L"door_single", onWall(pDoorWall, 1000));
    ASSERT_FALSE(HasFatalFailure());
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    CWall* pRadiatorWall = wallAt(pQuick, false, rc2.bottom);
    addItem(L"radiator", L"radSingle", nearWall(pRadiatorWall, 1500));
    ASSERT_FALSE(HasFatalFailure());
    m_Interface().m_ClosePlanMenu();
    // Where each is pressed, in the view as it then stands.
    const struct {
        const char* what;
        std::function<CPoint()> where;
    } cases[] = {
        {"the door's room, corner away from the door", [&] { return view(CMPoint(rc1.right, rc1.bottom)); }},
        {"the door's room, corner at the door's wall", [&] { return view(CMPoint(rc1.left, rc1.top)); }},
        {"the other room's corner", [&] { return view(CMPoint(rc2.right, rc2.bottom)); }},
        {"the radiator", [&] { return nearWall(pRadiatorWall, 1500); }},
        {"the other room's wall", [&] { return onWall(pRadiatorWall, 700); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The door's room made current first when another is.
        for (int i = 0; i < 2 && !hasRow(L"Hinge right"); ++i) {
            m_Advance(1000);
            clickAt(onWall(pDoorWall, 1000));
        }
        ASSERT_TRUE(hasRow(L"Hinge right")) << "the door's menu: " << testing::PrintToString(rows());
        m_Advance(1000);
        look();
        const CPoint pt = c.where();
        user().press(pt.x, pt.y);
        EXPECT_FALSE(hasRow(L"Hinge right")) << "closed by the press";
        user().release(pt.x, pt.y);
        settle();
        look();
        EXPECT_FALSE(hasRow(L"Hinge right")) << testing::PrintToString(rows());
        snapshot(std::string("door-menu-closed-") + std::to_string(&c - cases));
        m_Interface().m_ClosePlanMenu();
    }
}
