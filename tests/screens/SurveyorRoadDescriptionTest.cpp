// The surveyor's road through a door's description: the door placed from
// the palette, its phrases ticked on the description page opened from its
// menu, OK pressed, and the same again; the room's description lists the
// door once. A door into a cupboard says what the cupboard holds once,
// also when its whole description is stored again from the edit page.

#include "screens/SurveyorRoadFixture.h"

#include "survey/Contents.h"
#include "survey/ItemDescription.h"
#include "survey/PhraseTree.h"
#include "survey/RoomDescription.h"

using namespace screenstest;

namespace {

class SurveyorRoadDescription : public SurveyorRoadFixture {
protected:
    CContents* contents() { return m_App().m_GetContents(); }
    CUIEltObject* dialogElement(const wchar_t* pszName)
    {
        CUIMain* pPage = pRoot->m_GetDialogs()->m_IsEmpty() ? nullptr : pRoot->m_GetDialogs()->m_GetFrontPage();
        return pPage != nullptr ? pPage->m_FindElement(CString(pszName)) : nullptr;
    }
    // A tap on the phrase of the open description page: its place on the
    // panel, which lies inside "rectDescription" less 13 on every side.
    void tapPhrase(const wchar_t* pszText)
    {
        look();
        CContentsItemBase* pPhrase = contents()->m_GetActiveSection()->m_FindItemByText(CString(pszText));
        ASSERT_NE(pPhrase, nullptr) << Utf8(CString(pszText));
        CUIEltObject* pPanel = dialogElement(L"rectDescription");
        ASSERT_NE(pPanel, nullptr);
        const CPoint ptCentre = pPhrase->m_GetRect().CenterPoint();
        clickAt(CPoint(pPanel->m_GetRect().left + 13 + ptCentre.x, pPanel->m_GetRect().top + 13 + ptCentre.y));
    }
    void tapDialog(const wchar_t* pszName)
    {
        look();
        CUIEltObject* pElement = dialogElement(pszName);
        ASSERT_NE(pElement, nullptr) << Utf8(CString(pszName));
        clickAt(pElement->m_GetRect().CenterPoint());
    }
    // The 4 x 3 m room and the quick room beside it, the contents loaded,
    // and a single door tapped onto the first room's top wall 1 m along (its
    // menu left open).
    void doorOnTheFirstRoomsTop(CRoom*& pFirst, CRoomItem*& pDoor)
    {
        twoRooms();
        ASSERT_FALSE(HasFatalFailure());
        m_App().m_LoadContents();
        pFirst = floor()->m_GetRoom(0);
        CWall* pTop = wallAt(pFirst, false, Bounds(*pFirst).top);
        ASSERT_NE(pTop, nullptr);
        addItem(L"door_single", L"door_single", onWall(pTop, 1000));
        pDoor = itemOf(pFirst, 6, 0);
        ASSERT_NE(pDoor, nullptr);
    }
    // The door's menu opened by a tap on it, and its "Description" row:
    // the phrase page, or the edit page for a door with a text of its own.
    void openDescription(CRoomItem* pDoor, const wchar_t* pszPageElement = L"rectDescription")
    {
        m_Advance(1000);
        clickAt(onWall(pDoor->m_GetWall(), pDoor->m_GetWallPos()));
        ASSERT_TRUE(hasRow(L"Description")) << testing::PrintToString(rows());
        tapRow(L"Description");
        ASSERT_NE(dialogElement(pszPageElement), nullptr) << Utf8(CString(pszPageElement));
    }
    static int Count(const CString& strText, const wchar_t* pszPart)
    {
        int n = 0;
        for (size_t at = strText.imp.find(pszPart); at != std::wstring::npos;
             at = strText.imp.find(pszPart, at + 1))
            ++n;
        return n;
    }
};

} // namespace

TEST_F(SurveyorRoadDescription, ADoorDescribedAndCommittedTwiceIsListedOnceInItsRoomsDescription)
{
    // The 4 x 3 m room and the quick room beside it: the first room's
    // description leads on to the second.
    CRoom* pFirst = nullptr;
    CRoomItem* pDoor = nullptr;
    doorOnTheFirstRoomsTop(pFirst, pDoor);
    ASSERT_FALSE(HasFatalFailure());
    m_Interface().m_ClosePlanMenu();
    pFirst->m_GetFirstNamedArea()->m_RenameFromDialog(&m_Interface(), CString(L"Lounge"));
    settle();

    openDescription(pDoor);
    ASSERT_FALSE(HasFatalFailure());
    tapPhrase(L"Panelled");
    tapPhrase(L"Front");
    tapDialog(L"OK");
    ASSERT_TRUE(pRoot->m_GetDialogs()->m_IsEmpty());
    EXPECT_EQ(Utf8(pDoor->m_GetName()), "panelled front door");
    EXPECT_EQ(lastStep(), "Change description");
    // Opened again and committed as it stands.
    openDescription(pDoor);
    ASSERT_FALSE(HasFatalFailure());
    tapDialog(L"OK");
    EXPECT_EQ(Utf8(pDoor->m_GetName()), "panelled front door");

    // The door leads to no room: it is listed among the room's items, and
    // the way on to the next room is the plain "door to:".
    const CString strBody = BuildRoomBody(*pFirst);
    EXPECT_EQ(Count(strBody, L"anelled front door"), 1) << Utf8(strBody);
    EXPECT_EQ(strBody.imp.rfind(L", door to:"), strBody.imp.size() - 10) << Utf8(strBody);
    // The last room of the floor leads nowhere: its own doors only.
    const CString strSecond = BuildRoomBody(*floor()->m_GetRoom(1));
    EXPECT_EQ(Count(strSecond, L"door to:"), 0) << Utf8(strSecond);
}

TEST_F(SurveyorRoadDescription, ADoorIntoACupboardStoredAgainFromTheEditPageNamesTheCupboardOnce)
{
    CRoom* pFirst = nullptr;
    CRoomItem* pDoor = nullptr;
    doorOnTheFirstRoomsTop(pFirst, pDoor);
    ASSERT_FALSE(HasFatalFailure());
    // The door's menu is open: a cupboard behind it, and a radiator in the
    // cupboard, which is what the cupboard holds.
    tapRow(L"Create cupboard");
    ASSERT_EQ(floor()->m_GetRoomCount(), 3);
    CRoom* pCupboard = floor()->m_GetRoom(2);
    ASSERT_TRUE(pCupboard->m_IsCupboard());
    m_Interface().m_ClosePlanMenu();
    const CMRect rcCupboard = Bounds(*pCupboard);
    addItem(L"radiator", L"radSingle", nearWall(wallAt(pCupboard, false, rcCupboard.top), 2000));
    m_Interface().m_ClosePlanMenu();
    ASSERT_EQ(pCupboard->m_GetItems().size(), 1u);
    settle();

    // Phrases ticked, then "Edit": the page stores them, and the edit page
    // shows the whole description, the way into the cupboard with it.
    openDescription(pDoor);
    ASSERT_FALSE(HasFatalFailure());
    tapPhrase(L"Panelled");
    tapPhrase(L"Front");
    tapDialog(L"edit");
    EXPECT_EQ(Utf8(pDoor->m_GetName()), "panelled front door");
    ASSERT_NE(dialogElement(L"txtCustom"), nullptr) << "the edit page";
    EXPECT_EQ(Utf8(dialogElement(L"txtCustom")->m_GetDisplayText()), "panelled front door to radiator");
    // OK stores that text as the door's own, and once more from the edit
    // page that the door's "Description" now opens.
    for (int nCommit = 0; nCommit < 2; ++nCommit) {
        SCOPED_TRACE(nCommit);
        if (nCommit > 0) {
            openDescription(pDoor, L"txtCustom");
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(Utf8(dialogElement(L"txtCustom")->m_GetDisplayText()), "panelled front door to radiator");
        }
        tapDialog(L"OK");
        ASSERT_TRUE(pRoot->m_GetDialogs()->m_IsEmpty());
        EXPECT_EQ(pDoor->m_GetUseCustomDescription(), 1);
        EXPECT_EQ(Utf8(pDoor->m_GetDescription()->m_GetDescription(*pDoor)), "panelled front door to radiator");
        // The room leads on to the quick room, which this door does not
        // lead to: listed among the room's items, then the plain "door to:".
        EXPECT_EQ(Utf8(BuildRoomBody(*pFirst)), "Panelled front door to radiator, door to:");
    }
}

TEST_F(SurveyorRoadDescription, AnAreaWithNothingDescribedEndsItsRoomsDescriptionWithItsHeading)
{
    // The quick room, the last of the floor (its description leads nowhere
    // and wants a full stop), a second area added in it by a title from the
    // palette. Nothing is described in either area.
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    m_App().m_LoadContents();
    CRoom* pRoom = floor()->m_GetRoom(1);
    const CMRect rc = Bounds(*pRoom);
    ASSERT_EQ(rc.right - rc.left, 3000);
    ASSERT_EQ(rc.bottom - rc.top, 3000);
    pRoom->m_GetFirstNamedArea()->m_RenameFromDialog(&m_Interface(), CString(L"Kitchen"));
    settle();
    addItem(L"more", L"title", view(CMPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2)));
    ASSERT_EQ(pRoom->m_GetNamedAreaCount(), 2);
    m_Interface().m_RefreshClickItemsAndRedraw();
    pRoom->m_GetNamedArea(1)->m_RenameFromDialog(&m_Interface(), CString(L"Dining Area"));
    settle();
    // Every area after the first is headed by its title in capitals and its
    // size (3000 mm: 3.00m, 9 ft 10 in), then ": " and its parts; with no
    // parts the heading ends the text, and a text ending in ":" takes no
    // full stop.
    EXPECT_EQ(Utf8(BuildRoomBody(*pRoom)), "DINING AREA 3.00m (9'10\") x 3.00m (9'10\"):");
}
