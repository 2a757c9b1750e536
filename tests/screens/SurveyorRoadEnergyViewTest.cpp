// The surveyor's road through the energy survey of one building part, in
// view pixels: a door and a window described from their menus, a wall moved
// so that size arrows the surveyor placed no longer fit, then the building
// part's view with its totals list read from the render, its "Totals..."
// and "Construction..." dialogs, and the totals kept current as rooms come
// and go.

#include "screens/SurveyorRoadFixture.h"

#include "drawing/HyperItem.h"
#include "drawing/HyperList.h"
#include "model/Measures.h"
#include "survey/Contents.h"
#include "survey/PhraseTree.h"

using namespace screenstest;

namespace {

using Texts = std::vector<std::string>;

class SurveyorRoadEnergyView : public SurveyorRoadFixture {
protected:
    CHyperList* mainList() { return m_Interface().m_GetMainHyperList(); }
    Texts entries(CHyperList* pList)
    {
        Texts texts;
        for (int i = 0; pList != nullptr && i < pList->m_GetCount(); ++i)
            texts.push_back(Utf8(pList->m_GetItem(i)->m_GetText()));
        return texts;
    }
    CRect entryRect(CHyperList* pList, int nIndex)
    {
        return pList->m_GetItem(nIndex)->m_GetScreenRect(m_Interface().m_GetMapping(), 0);
    }
    // A tap on the entry of the list drawn beside the plan.
    void tapEntry(CHyperList* pList, const std::string& strText)
    {
        look();
        for (int i = 0; i < pList->m_GetCount(); ++i)
            if (Utf8(pList->m_GetItem(i)->m_GetText()) == strText) {
                clickAt(entryRect(pList, i).CenterPoint());
                return;
            }
        FAIL() << "no entry " << strText;
    }
    // The pixels of the last render inside the rectangle darker than the
    // list's pale backgrounds: the letters.
    int darkPixels(const CRect& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) {
                const int c = user().canvas().pixel(x, y);
                if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 0x60)
                    ++n;
            }
        return n;
    }
    // Every entry of the list is drawn: letters inside each entry's box.
    void expectPainted(CHyperList* pList, const char* pszWhen)
    {
        look();
        for (int i = 0; i < pList->m_GetCount(); ++i) {
            const CRect rc = entryRect(pList, i);
            EXPECT_FALSE(rc.IsRectNull()) << pszWhen << ": " << Utf8(pList->m_GetItem(i)->m_GetText());
            EXPECT_GT(darkPixels(rc), 10) << pszWhen << ": " << Utf8(pList->m_GetItem(i)->m_GetText());
        }
    }
    // The phrase of the description page tapped at its place on the panel,
    // which lies inside "rectDescription" less 13 on every side.
    void tapPhrase(const wchar_t* pszText)
    {
        look();
        CContentsItemBase* pPhrase = m_App().m_GetContents()->m_GetActiveSection()->m_FindItemByText(CString(pszText));
        ASSERT_NE(pPhrase, nullptr) << Utf8(CString(pszText));
        CUIEltObject* pPanel = pRoot->m_GetDialogs()->m_GetFrontPage()->m_FindElement(CString(L"rectDescription"));
        ASSERT_NE(pPanel, nullptr);
        const CPoint ptCentre = pPhrase->m_GetRect().CenterPoint();
        clickAt(CPoint(pPanel->m_GetRect().left + 13 + ptCentre.x, pPanel->m_GetRect().top + 13 + ptCentre.y));
    }
    // The item added from its palette, then described from its menu.
    void addAndDescribe(const wchar_t* pszButton, const wchar_t* pszItem, const CPoint& ptWhere,
                        const wchar_t* pszPhrase, const char* pszStage)
    {
        addItem(pszButton, pszItem, ptWhere);
        ASSERT_TRUE(hasRow(L"Description")) << testing::PrintToString(rows());
        tapRow(L"Description");
        ASSERT_EQ(dialogs(), L"dialogs/description");
        tapPhrase(pszPhrase);
        snapshot(pszStage);
        const int nSteps = m_Interface().m_GetUndoStepCount();
        tap(L"dialogs/description", L"OK");
        settle();
        EXPECT_FALSE(pRoot->m_HasDialog());
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
        EXPECT_EQ(lastStep(), "Change description");
        m_Interface().m_ClosePlanMenu();
        m_Advance(1000);
    }
    // The main list's row of the building part's totals (the one after its
    // name).
    std::string totalsRow()
    {
        const Texts texts = entries(mainList());
        return texts.size() > 2 ? texts[2] : std::string();
    }
};

} // namespace

TEST_F(SurveyorRoadEnergyView, DescribedItemsSizesChangedAndTheBuildingPartsTotalsDrawnAndKeptCurrent)
{
    // Energy-survey mode as a surveyor without the service switches it on.
    m_App().m_SetStoredValue(CString(L"AllowEPC"), CString(L"1"));
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    drawFirstRoom();
    ASSERT_EQ(floor()->m_GetRoomCount(), 1);
    ASSERT_TRUE(m_Data().m_GetEPCMode());
    CRoom* pFirst = floor()->m_GetRoom(0);
    const CMRect rc = Bounds(*pFirst);
    ASSERT_EQ(rc.right - rc.left, 4000);
    ASSERT_EQ(rc.bottom - rc.top, 3000);

    // The energy view: its list of the building parts, then the main part.
    m_Advance(1000);
    pressBottom(L"EpcView");
    ASSERT_EQ(entries(mainList()), (Texts{"Main", "Ext1", "Ext2", "Ext3", "Ext4", "NSCon", "Totals..."}));
    expectPainted(mainList(), "the parts");
    tapEntry(mainList(), "Main");
    // 4 m x 3 m; no ceiling height given yet; the inner perimeter
    // 2 x (4 + 3) m, all of it heat loss.
    const Texts expected{"<<", "Main", "12.0m\u00b2 Avg.Height:0.0m HL:14.0m", "Construction..."};
    EXPECT_EQ(entries(mainList()), expected);
    expectPainted(mainList(), "the building part");
    // The rows stand inside the view.
    const CRect rcTotals = entryRect(mainList(), 2);
    EXPECT_TRUE(m_Interface().m_GetViewRect().PtInRect(rcTotals.TopLeft()));
    EXPECT_TRUE(m_Interface().m_GetViewRect().PtInRect(rcTotals.BottomRight()));
    snapshot("5-building-part");

    tapEntry(mainList(), totalsRow());
    ASSERT_EQ(dialogs(), L"dialogs/epc_floor_totals_one");
    EXPECT_EQ(Utf8(text(L"txtFloorArea", L"dialogs/epc_floor_totals_one")), "12.00m\u00b2");
    snapshot("5-part-totals");
    tap(L"dialogs/epc_floor_totals_one", L"BtnCancel");
    settle();
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(entries(mainList()), expected) << "the list again when the dialog closes";
    tapEntry(mainList(), "Construction...");
    ASSERT_EQ(dialogs(), L"dialogs/epc_construction");
    snapshot("5-construction");
    tap(L"dialogs/epc_construction", L"BtnCancel");
    settle();
    EXPECT_FALSE(pRoot->m_HasDialog());

    // A second room, 3 m deep behind the first's right-hand wall: back in
    // the part's view its totals take it in.
    pressTop(L"floorEnergyDone");
    ASSERT_FALSE(m_Interface().m_IsExtensionView());
    m_Advance(1000);
    quickRoomBeside(pFirst);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(floor()->m_GetRoomCount(), 2);
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    pressBottom(L"EpcView");
    tapEntry(mainList(), "Main");
    const std::string strTwoRooms = totalsRow();
    EXPECT_NE(strTwoRooms, expected[2]);
    EXPECT_EQ(strTwoRooms.rfind("12.0m\u00b2", 0), std::string::npos) << strTwoRooms;
    expectPainted(mainList(), "two rooms");
    snapshot("5-two-rooms");

    // Undo in the part's view takes the room away: the totals follow at
    // once, and the plan view's outside entry does not join them.
    pressBottom(L"Undo");
    settle();
    ASSERT_EQ(floor()->m_GetRoomCount(), 1);
    // The undo reads the plan back: the room is made anew.
    pFirst = floor()->m_GetRoom(0);
    look();
    EXPECT_EQ(entries(mainList()), expected);
    expectPainted(mainList(), "after the undo");
    snapshot("5-undone");
    pressTop(L"floorEnergyDone");
    ASSERT_FALSE(m_Interface().m_IsExtensionView());

    // A door and a window, each described from its own menu.
    m_Advance(1000);
    addAndDescribe(L"door_single", L"door_single", onWall(wallAt(pFirst, false, rc.top), 1000), L"Panelled",
                   "5-door-description");
    CRoomItem* pDoor = itemOf(pFirst, 6, 0);
    ASSERT_NE(pDoor, nullptr);
    EXPECT_EQ(Utf8(pDoor->m_GetName()), "panelled door");
    addAndDescribe(L"window_normal", L"windowNormal", onWall(wallAt(pFirst, false, rc.bottom), 2000), L"Casement",
                   "5-window-description");
    CRoomItem* pWindow = itemOf(pFirst, 0, 0);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(Utf8(pWindow->m_GetName()).rfind("casement window", 0), 0u) << Utf8(pWindow->m_GetName());

    // The width arrow's end the surveyor put on its wall, then that wall
    // dragged 700 mm out: the arrow no longer holds to it, the arrows go
    // back on the walls, and the room's side list asks about the sizes.
    CNamedArea* pArea = pFirst->m_GetFirstNamedArea();
    CMeasurePoint* pEnd = pArea->m_GetMeasures()->m_GetMeasurePair()->m_GetWidthLine()->m_GetEnd();
    CWall* pMeasured = pEnd->m_GetWall();
    ASSERT_NE(pMeasured, nullptr);
    pEnd->m_SetFixed(true);
    ASSERT_TRUE(pArea->m_HasFixedMeasures());
    EXPECT_FALSE(pFirst->m_AreSizesInvalidated());
    CNormalWall* pNormal = pMeasured->m_GetNormalWall();
    const int nBand = pNormal->m_GetMaxThickness() / 2;
    const CMPoint ptOn = pNormal->m_GetPointAt(pNormal->m_GetLength() / 2);
    m_Advance(1000);
    drag(view(ptOn + pNormal->m_GetNormal(nBand)), view(ptOn + pNormal->m_GetNormal(nBand + 700)));
    EXPECT_EQ(lastStep(), "Move wall");
    EXPECT_NEAR(Bounds(*pFirst).right - Bounds(*pFirst).left, 4700, 20) << "the drawn room; its typed sizes hold";
    EXPECT_TRUE(pFirst->m_AreSizesInvalidated());
    EXPECT_EQ(dialogs(), L"dialogs/sizesinvalidated");
    EXPECT_EQ(text(L"txtTitle", L"dialogs/sizesinvalidated"), L"Sizes changed");
    EXPECT_TRUE(entries(m_Interface().m_GetRoomHyperList()).empty()) << "the dialog in place of the entries";
    snapshot("5-sizes-changed");
    // "Check later" keeps the arrows as they are now.
    tap(L"dialogs/sizesinvalidated", L"RoomSizesValid");
    settle();
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_FALSE(pFirst->m_AreSizesInvalidated());
    EXPECT_FALSE(entries(m_Interface().m_GetRoomHyperList()).empty()) << "the room's entries again";
}
