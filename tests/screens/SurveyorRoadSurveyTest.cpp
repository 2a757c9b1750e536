// The surveyor's road, stage 4: a room described with phrases ticked on the
// description page, then the energy survey: a perimeter wall's heat-loss
// type through its menu, the wall split with the splitter, and the floor's
// totals read from the energy view's list.

#include "screens/SurveyorRoadFixture.h"

#include "drawing/HyperItem.h"
#include "drawing/HyperList.h"
#include "survey/Contents.h"
#include "survey/PhraseTree.h"


using namespace screenstest;

namespace {

class SurveyorRoadSurvey : public SurveyorRoadFixture {
protected:
    // A tap on the entry of the list drawn over the plan.
    void tapEntry(CHyperList* pList, const wchar_t* pszText)
    {
        look();
        ASSERT_NE(pList, nullptr);
        for (int i = 0; i < pList->m_GetCount(); ++i)
            if (pList->m_GetItem(i)->m_GetText() == pszText) {
                clickAt(pList->m_GetItem(i)->m_GetScreenRect(m_Interface().m_GetMapping(), 0).CenterPoint());
                return;
            }
        FAIL() << "no entry " << Utf8(CString(pszText));
    }
    std::vector<std::string> entries(CHyperList* pList)
    {
        std::vector<std::string> texts;
        for (int i = 0; pList != nullptr && i < pList->m_GetCount(); ++i)
            texts.push_back(Utf8(pList->m_GetItem(i)->m_GetText()));
        return texts;
    }
    // A tap on the phrase of the description page: its place on the
    // panel, which lies inside "rectDescription" less 13 on every side.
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
};

} // namespace

TEST_F(SurveyorRoadSurvey, ARoomDescribedWithPhrasesThenTheEnergySurveysHeatLossSplitAndFloorTotals)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pFirst = floor()->m_GetRoom(0);
    // The room named through its title's menu: "Choose...", a name typed.
    const CPoint ptTitle = view(pFirst->m_GetFirstNamedArea()->m_GetTitleItem()->m_GetPartRect(-1).m_CenterPoint());
    clickAt(ptTitle);
    m_Advance(1000);
    clickAt(ptTitle);
    tapRow(L"Choose...");
    ASSERT_EQ(dialogs(), L"dialogs/roomnames");
    typeInto(L"txtCustom", L"Bedroom");
    tap(L"dialogs/roomnames", L"OK");
    settle();
    EXPECT_EQ(Utf8(pFirst->m_GetFirstNamedArea()->m_GetTitleItem()->m_GetTitleText()), "Bedroom");

    // The room's list beside the plan offers its description; its walls'
    // phrases ticked at their pixels, OK keeps them as one step.
    m_Advance(1000);
    look();
    EXPECT_EQ(entries(m_Interface().m_GetRoomHyperList()), (std::vector<std::string>{"Bedroom:", "Description"}));
    tapEntry(m_Interface().m_GetRoomHyperList(), L"Description");
    EXPECT_EQ(rows(), (std::vector<std::wstring>{L"Suite", L"Floor", L"Walls", L"Ceiling", L"Shape", L"Other"}));
    tapRow(L"Walls");
    ASSERT_EQ(dialogs(), L"dialogs/description");
    snapshot("4-description");
    tapPhrase(L"Painted walls");
    const int nSteps = m_Interface().m_GetUndoStepCount();
    tap(L"dialogs/description", L"OK");
    settle();
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    EXPECT_EQ(lastStep(), "Change description");
    CRoomItem* pWalls = nullptr;
    for (CRoomItem* pItem : pFirst->m_GetFirstNamedArea()->m_GetItems())
        if (pItem->m_GetDescriptionKind().CompareNoCase(CString(L"walls")) == 0)
            pWalls = pItem;
    ASSERT_NE(pWalls, nullptr);
    // The composed sentence the walls' item holds.
    EXPECT_EQ(Utf8(pWalls->m_GetName()), "painted walls");
    snapshot("4-described");

    // The energy survey on: a perimeter wall's heat-loss type through its
    // menu, then the wall split with the splitter.
    m_App().m_SetEPCEnabled(true);
    m_Data().m_SetEPCMode(true);
    settle();
    CWall* pLeft = wallAt(pFirst, true, Bounds(*pFirst).left);
    ASSERT_NE(pLeft, nullptr);
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    tapWall(pLeft, 1000);
    // After the description the first tap picks the wall; the next opens
    // its menu.
    if (rows().empty()) {
        m_Advance(1000);
        tapWall(pLeft, 1000);
    }
    tapRow(L"Heat loss...");
    EXPECT_EQ(rows(), (std::vector<std::wstring>{L"Heat Loss", L"Party Wall", L"Alternative", L"Heated corridor",
                                                 L"U/H corr. + alt wall", L"Excluded", L"-", L"< Back"}));
    const int nBefore = m_Interface().m_GetUndoStepCount();
    tapRow(L"Party Wall");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nBefore + 1);
    m_Interface().m_ClosePlanMenu();

    const size_t nWalls = pFirst->m_GetWalls().size();
    pressTop(L"splitter");
    EXPECT_EQ(Utf8(pRoot->m_GetTopToolbar()->m_GetFrontPageName()), "tt_splitter");
    m_Advance(1000);
    tapWall(pLeft, 1000);
    EXPECT_EQ(pFirst->m_GetWalls().size(), nWalls + 1);
    EXPECT_EQ(lastStep(), "Split wall");
    EXPECT_EQ(rows(), std::vector<std::wstring>{L"Delete splits"});
    m_Interface().m_ClosePlanMenu();
    snapshot("4-split");

    // The energy view of the floor.
    pressBottom(L"EpcView");
    EXPECT_EQ(Utf8(pRoot->m_GetTopToolbar()->m_GetFrontPageName()), "tt_floorviewenergy");
    snapshot("4-energy-view");
    // Its list: the building parts and "Totals...", the floor's totals.
    EXPECT_EQ(entries(m_Interface().m_GetMainHyperList()),
              (std::vector<std::string>{"Main", "Ext1", "Ext2", "Ext3", "Ext4", "NSCon", "Totals..."}));
    tapEntry(m_Interface().m_GetMainHyperList(), L"Totals...");
    ASSERT_EQ(dialogs(), L"dialogs/epc_floor_totals_all");
    CUIMain* pTotals = pRoot->m_GetDialogs()->m_GetFrontPage();
    auto shown = [&](const wchar_t* pszName) {
        CUIEltObject* pElement = pTotals->m_FindElement(CString(pszName));
        return pElement != nullptr ? Utf8(pElement->m_GetDisplayText()) : std::string("<missing>");
    };
    EXPECT_EQ(shown(L"txtTitle"), "Floor totals");
    // The area the floor's title shows; the heat-loss perimeter is the
    // inner perimeter, 2 x (4 + 0.1 + 3) + 2 x 3 = 20.2 m, less the 3 m
    // party wall.
    EXPECT_EQ(shown(L"label1"), "Floor area:");
    EXPECT_EQ(shown(L"value1"), "21.30m\u00b2");
    EXPECT_EQ(shown(L"label3"), "Heat loss perimeter:");
    EXPECT_EQ(shown(L"value3"), "17.20m");
    EXPECT_EQ(shown(L"label5"), "Party wall and H/C:");
    EXPECT_EQ(shown(L"value5"), "3.00m");
    snapshot("4-floor-totals");
}
