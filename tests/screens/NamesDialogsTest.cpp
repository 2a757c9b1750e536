// The room-names and floor-names dialogs opened as the plan opens them,
// their printed names clicked and their boxes typed into.

#include "DialogFixture.h"

#include "FuzzPlan.h"

#include "app/UndoData.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"
#include "screens/UIDlgRoomNames.h"
#include "ui/UIEltTextHyperlink.h"

namespace {

// Works each dialog through its laid-out elements: a helper opens it, pick finds a printed name
// and presses at its centre, and the test then looks at the model, at whether a dialog is still
// open and at the undo steps. This table is the expected text and order of the room names,
// compared entry by entry. Step counts are taken just before the action under test, so they show
// whether it recorded anything. The balcony test also saves the plan, reads it back and compares
// the two, since a name can change how walls are cut.
const wchar_t* const kRoomNames[] = {
    L"Balcony", L"Basement", L"Bathroom", L"Bedroom", L"Bedroom Area", L"Bedroom 1", L"Bedroom 2", L"Bedroom 3",
    L"Bedroom 4", L"Bedroom 5", L"Bedroom 6", L"Boot Room", L"Breakfast Area", L"Breakfast Room", L"Cellar",
    L"Cloakroom", L"Closet", L"Conservatory", L"Cupboard", L"Dining Area", L"Dining Room", L"Double Garage",
    L"Downstairs Shower", L"Drawing Room", L"Dressing Area", L"Dressing Room", L"Eaves", L"Entrance Hall",
    L"Entrance Vestibule", L"En-suite", L"En-suite Bathroom", L"En-suite Shower Room", L"Family Bathroom",
    L"Family Room", L"Fitted Kitchen", L"Galleried Landing", L"Garage", L"Garden Room", L"Garden Room Extension",
    L"Hall", L"Hallway", L"Inner Hallway", L"Inner Porch", L"Jack and Jill Bathroom", L"Jack and Jill En-suite",
    L"Kitchen", L"Kitchen Area", L"Kitchen/Breakfast Room", L"Kitchen/Diner", L"Kitchen/Dining Room", L"Landing",
    L"Laundry Room", L"Lean-to", L"Living Room", L"Lobby", L"Loft Room", L"Lounge", L"Lounge Area", L"Lounge/Diner",
    L"Lounge/Dining Room", L"Master Bedroom", L"Office", L"Open Plan Living", L"Pantry", L"Play Room", L"Porch",
    L"Rear Lobby", L"Rear Porch", L"Reception", L"Reception Hall", L"Reception Room", L"Separate Toilet",
    L"Separate WC", L"Shed", L"Shower Room", L"Sitting/Dining Room", L"Sitting Room", L"Snug", L"Storage", L"Store",
    L"Store Room", L"Study", L"Sun Room", L"Toilet", L"Utility", L"Utility Area", L"Utility Room",
    L"Walk in Wardrobe", L"WC", L"Wet Room", L"Workshop"};

// Walks depth first and adds a link before anything inside it, so the list follows the page's own
// order, which the name table relies on. It appends to links without clearing it, and pContainer
// must not be null.
void CollectLinks(UIEltContainer* pContainer, std::vector<CUIEltObject*>& links)
{
    for (int i = 0; i < pContainer->m_GetChildCount(); ++i) {
        CUIEltObject* pChild = pContainer->m_GetChild(i);
        if (pChild->m_IsHyperlink())
            links.push_back(pChild);
        CollectLinks(pChild, links);
    }
}

class NamesDialogs : public DialogFixture {
protected:
    // Looked up afresh on each call, and it needs a room: once the room has been removed, neither
    // this nor title() may be used.
    CNamedArea* area() { return room()->m_GetFirstNamedArea(); }
    CRoomItemTitleRoom* title() { return area()->m_GetTitleItem(); }
    void openRoomNames()
    {
        area()->m_ShowNamesDialog(&m_Interface());
        layOut();
        // A failed ASSERT leaves only this helper, not the test that called it. The test goes on,
        // and a following pick then reports the link it cannot find.
        ASSERT_NE(dynamic_cast<CUIDlgRoomNames*>(front()), nullptr);
    }
    // A missing grid gives an empty list, not a failure, so callers must check the size before
    // they take front() or back().
    std::vector<CUIEltObject*> links(const wchar_t* pszGrid)
    {
        std::vector<CUIEltObject*> found;
        if (CUIEltObject* pGrid = element(pszGrid))
            CollectLinks(pGrid, found);
        return found;
    }
    // Clicks the printed name at its laid-out place.
    void pick(const wchar_t* pszGrid, const wchar_t* pszName)
    {
        // Laid out again so that the rectangle pressed below is current even if the page has
        // changed since it opened.
        layOut();
        for (CUIEltObject* pLink : links(pszGrid)) {
            // The whole text must match, so "Bedroom" does not pick "Bedroom 1". The first match
            // wins.
            if (pLink->m_GetDisplayText() == pszName) {
                pressAt(pLink->m_GetRect().CenterPoint());
                // Leaves at once: the press can close the dialog, after which the remaining link
                // pointers must not be touched.
                return;
            }
        }
        ADD_FAILURE() << "no link " << Text::m_ToUtf8(CString(pszName));
    }
    void rename(const wchar_t* pszName)
    {
        openRoomNames();
        pick(L"AreaNames", pszName);
    }
    // A single section with a balcony value of 0 is enough for false. Walls without a normal wall
    // are passed over, and a room with no sections at all would count as hollow.
    bool sectionsHollow()
    {
        for (const auto& pWall : room()->m_GetWalls())
            if (CNormalWall* pNormal = pWall->m_GetNormalWall())
                for (int i = 0; i < pNormal->m_GetSectionCount(); ++i)
                    if (pNormal->m_GetSection(i)->m_GetBalcony() == 0)
                        return false;
        return true;
    }
};

TEST_F(NamesDialogs, TheRoomNamesArePrintedInOrderTheMainOnesBold)
{
    openRoomNames();
    const std::vector<CUIEltObject*> found = links(L"AreaNames");
    // Stops here on a wrong count, because the loop uses one index for both lists and would run
    // past the end of the shorter one.
    ASSERT_EQ(found.size(), std::size(kRoomNames));
    int nBold = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i]->m_GetDisplayText(), CString(kRoomNames[i])) << i;
        nBold += found[i]->m_GetFontWeight() == L"Bold" ? 1 : 0;
    }
    EXPECT_EQ(nBold, 17);
    EXPECT_EQ(element(L"Cancel")->m_GetKey(), CString(L"Esc"));
    EXPECT_EQ(element(L"Cancel")->m_GetToolTip(), CString(L"Cancel (Esc)"));
}

TEST_F(NamesDialogs, ABalconyNameHollowsTheRoomAndTakesItOutOfTheTotalLaterNamesPutItBack)
{
    // The balcony name must turn this 1 into 0 and the next name must turn it back, so the
    // starting value is made certain first.
    ASSERT_EQ(room()->m_IsInSquareArea(), 1);
    rename(L"Balcony");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(title()->m_GetName(), CString(L"Balcony"));
    EXPECT_TRUE(area()->m_IsTitleOnPlan());
    EXPECT_TRUE(room()->m_IsHollowWalls());
    EXPECT_EQ(room()->m_IsInSquareArea(), 0);
    EXPECT_TRUE(sectionsHollow());
    EXPECT_EQ(lastStep(), CString(L"Changed room name"));

    rename(L"Bedroom");
    EXPECT_EQ(title()->m_GetName(), CString(L"Bedroom"));
    EXPECT_FALSE(room()->m_IsHollowWalls());
    EXPECT_EQ(room()->m_IsInSquareArea(), 1);
    EXPECT_EQ(area()->m_GetKind(), CNamedArea::kKindBedroom);

    // Between two other names the flags stay as they are.
    room()->m_SetInSquareArea(3);
    const size_t nSteps = steps().size();
    rename(L"Study");
    EXPECT_EQ(title()->m_GetName(), CString(L"Study"));
    // 3 is neither the 0 that a balcony name sets nor the 1 that leaving it restores, so finding
    // it unchanged shows that the flag was not written at all.
    EXPECT_EQ(room()->m_IsInSquareArea(), 3);
    EXPECT_FALSE(room()->m_IsHollowWalls());
    EXPECT_EQ(steps().size(), nSteps + 1);
    EXPECT_EQ(lastStep(), CString(L"Changed room name"));
    // The same name again records nothing.
    rename(L"Study");
    // Still counted from before the first "Study": that rename added one step and the repeat added
    // none.
    EXPECT_EQ(steps().size(), nSteps + 1);
}

// Each wall's sections as start, end, own thickness and the wall they lie
// against, in the plan's order.
std::vector<std::vector<int32_t>> SectionsOf(CZORData& plan)
{
    std::vector<std::vector<int32_t>> sections;
    for (CFloor* pFloor : plan.m_GetFloors())
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
            for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
                    const CWallSection* pSection = pWall->m_GetSection(i);
                    const CWall* pAgainst = pSection->m_GetAdjoiningWall();
                    // The row begins with the wall's id, and -1 stands for no wall alongside. Ids
                    // are used instead of pointers so that two separate copies of a plan can be
                    // compared.
                    sections.push_back({pWall->m_GetId(), pSection->m_GetStart(), pSection->m_GetEnd(),
                                        pSection->m_GetThicknessOverride(), pAgainst ? pAgainst->m_GetId() : -1});
                }
    return sections;
}

TEST_F(NamesDialogs, ABalconyNameCutsTheWallsForTheirNewThicknessAsThePlanReadBackCutsThem)
{
    // A second room 200 from the first, as thick as an outside wall: the
    // walls that face each other across it become one wall between them.
    CFloor* pFloor = room()->m_GetFloor();
    CRoom* pFirst = room();
    // The second room starts at rc.right + 200, level with rc.top, so the gap holds whatever size
    // the first room has.
    const CMRect rc = pFirst->m_GetCornerRect();
    CRoom* pSecond = pFloor->m_AddNewRoom();
    pSecond->m_MakeSquare(&m_Data(), m_Interface().m_GetMapping(), CMPoint(rc.right + 200, rc.top),
                          CMVector(3000, 0));
    // The second room was put straight into the model, so the floors are worked out again before
    // the first step is saved.
    m_Data().m_RecalculateFloors();
    // A plan made on the start page has its serial; read back, a shorter
    // one becomes unknown.
    m_Data().m_SetSerial(CString(L"SERIAL-0123"));
    m_Interface().m_SaveUndo();
    m_App().m_Update();

    rename(L"Balcony");
    m_App().m_Update();
    ASSERT_TRUE(pFirst->m_IsHollowWalls());
    CUndoData* pUndo = m_Interface().m_GetUndoData();
    // Reads the count at each call, so it follows the list as steps come and go. It needs at least
    // one step, which the save above provides; with none, the index would fall before the first.
    const auto newestStep = [pUndo] { return CUndoData::m_ReadBytes(*pUndo->m_GetSnapshot(pUndo->m_GetCount() - 1)); };
    const std::vector<unsigned char> balcony = newestStep();
    // Declared outside the block because the comparisons below need the plan after the archive and
    // its file are gone.
    fuzzplan::Plan readBack;
    {
        CXMemFile file;
        file.m_SetContents(balcony.data(), static_cast<unsigned int>(balcony.size()));
        // The archive is declared after the file it reads from, so it is destroyed first and never
        // outlives it.
        CArchive ar(&file, 1);
        // An empty text returned from the load means that it succeeded.
        ASSERT_TRUE(readBack.m_LoadPlan(ar, CString(), true, true).IsEmpty());
    }
    // Read back, the balcony's walls are hollow (100) and no longer face the
    // other room's across the gap: the plan in memory is cut the same way.
    EXPECT_EQ(SectionsOf(m_Data()), SectionsOf(readBack));
    // Taken now, while the plan still holds the balcony, as the pattern that undo has to bring
    // back.
    const std::vector<unsigned char> inMemory = fuzzplan::PlanBytesWithSelectionOf(m_Data(), readBack);

    // Undo from a later step gives back the plan as it was in memory.
    rename(L"Bedroom");
    m_App().m_Update();
    // Shows that the second rename really made a different step; without it, the match after the
    // undo could hold even if nothing had been undone.
    ASSERT_NE(newestStep(), balcony);
    m_Interface().m_Undo();
    m_App().m_Update();
    ASSERT_EQ(newestStep(), balcony);
    // The step's bytes matching is not enough: the live plan is written out again, to prove that
    // its walls are cut as they were before the undo.
    EXPECT_EQ(fuzzplan::PlanBytesWithSelectionOf(m_Data(), readBack), inMemory);
}

TEST_F(NamesDialogs, TheTypedNameRenamesAnEmptyOneUnnamesAndADefaultShowsAsEmpty)
{
    title()->m_SetUserName(CString(CNamedArea::kNewRoomTitle));
    openRoomNames();
    EXPECT_EQ(box(L"txtCustom")->m_GetDisplayText(), CString()) << "a name in brackets is a default";
    type(L"txtCustom", L"Games room");
    press(L"OK");
    EXPECT_EQ(title()->m_GetName(), CString(L"Games room"));
    EXPECT_FALSE(pRoot->m_HasDialog());

    openRoomNames();
    EXPECT_EQ(box(L"txtCustom")->m_GetDisplayText(), CString(L"Games room"));
    type(L"txtCustom", L"");
    press(L"OK");
    EXPECT_EQ(title()->m_GetName(), CString());
    // Pressing OK with an empty box is a change, not a cancel: the kind and the title on the plan
    // go along with the name, and a step is recorded.
    EXPECT_EQ(area()->m_GetKind(), CNamedArea::kKindNone);
    EXPECT_FALSE(area()->m_IsTitleOnPlan());
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(lastStep(), CString(L"Changed room name"));
    EXPECT_EQ(m_Data().m_GetCurrentRoom(), room());
}

TEST_F(NamesDialogs, LeaveUnnamedAndCancel)
{
    // A name is given first so that Cancel has something to keep and the unnamed choice has
    // something to clear.
    rename(L"Kitchen");
    const size_t nSteps = steps().size();
    openRoomNames();
    press(L"Cancel");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(title()->m_GetName(), CString(L"Kitchen"));
    EXPECT_EQ(steps().size(), nSteps);

    openRoomNames();
    press(L"txtUnNamed");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(title()->m_GetName(), CString());
    EXPECT_EQ(area()->m_GetKind(), CNamedArea::kKindNone);
    // The same result as an empty typed name, but recorded under its own step title.
    EXPECT_EQ(lastStep(), CString(L"Leave unnamed"));
}

TEST_F(NamesDialogs, WorkForAnAreaThatIsGoneClosesTheDialogAndChangesNothing)
{
    openRoomNames();
    layOut();
    const size_t nSteps = steps().size();
    CFloor* pFloor = m_Data().m_GetCurrentFloor();
    // Removed behind the open dialog's back, so the dialog is left with an area that no longer
    // belongs to the plan. From here on the test asks only about the dialog and the steps.
    pFloor->m_GetFloorEdit()->m_RemoveRoom(room());
    pick(L"AreaNames", L"Study");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(steps().size(), nSteps);
}

TEST_F(NamesDialogs, TheRoomNamesPanelIsAtMostTheScreenAndAtMost1024By770)
{
    struct Case {
        CRect rcScreen;
        int nWidth;
        int nHeight;
    };
    // Each side is limited separately: 800 by 600 is below both limits and is used whole, while
    // 1600 by 1200 is cut to 1024 by 770.
    for (const Case& c : {Case{CRect(0, 0, 800, 600), 800, 600}, Case{CRect(0, 0, 1600, 1200), 1024, 770}}) {
        // A new application: the page is laid out for the screen when first
        // loaded.
        SetScreenRect(c.rcScreen);
        m_pApp = m_MakeApp();
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        // The root belonged to the application just replaced, so it is fetched again before a
        // helper uses it.
        pRoot = UIHostInterface::m_RootOf(&m_Interface());
        openRoomNames();
        CUIEltObject* pPanel = element(L"dlgRoomNames");
        ASSERT_NE(pPanel, nullptr);
        EXPECT_EQ(pPanel->m_GetWidth(), CString(std::to_wstring(c.nWidth)));
        EXPECT_EQ(pPanel->m_GetHeight(), CString(std::to_wstring(c.nHeight)));
    }
}

TEST_F(NamesDialogs, TheFloorNamesOpenFromTheFloorAndRenameTheCurrentFloor)
{
    CFloor_Edit* pFloor = m_Data().m_GetCurrentFloor()->m_GetFloorEdit();
    pFloor->m_SetFloorName(CString(L"Ground Floor"));
    pFloor->m_ShowFloorNames();
    layOut();
    ASSERT_EQ(front()->m_GetName(), CString(L"dialogs/floornames"));
    EXPECT_EQ(box(L"txtCustom")->m_GetDisplayText(), CString(L"Ground Floor"));
    // The count and the two end names stand for the whole list; the names between them are not
    // compared.
    EXPECT_EQ(links(L"FloorNames").size(), 27u);
    EXPECT_EQ(links(L"FloorNames").front()->m_GetDisplayText(), CString(L"Attic"));
    EXPECT_EQ(links(L"FloorNames").back()->m_GetDisplayText(), CString(L"Upper Ground Floor"));

    pick(L"FloorNames", L"Mezzanine");
    EXPECT_EQ(pFloor->m_GetTitle(), CString(L"Mezzanine"));
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(lastStep(), CString(L"Changed floor name"));

    // An empty typed name clears the title and the dialog stays.
    pFloor->m_ShowFloorNames();
    layOut();
    type(L"txtCustom", L"");
    // This button is named Ok, while the one in the room-names dialog is OK.
    press(L"Ok");
    EXPECT_EQ(pFloor->m_GetTitle(), CString());
    // Unlike the room-names dialog, which closes on an empty name, this one stays open, so the
    // next name is typed without opening it again.
    EXPECT_TRUE(pRoot->m_HasDialog());
    EXPECT_EQ(lastStep(), CString(L"Changed floor name"));
    type(L"txtCustom", L"Top flat");
    press(L"Ok");
    EXPECT_EQ(pFloor->m_GetTitle(), CString(L"Top flat"));
    EXPECT_FALSE(pRoot->m_HasDialog());

    // Counted after the renames above, so the comparison covers only opening and cancelling.
    const size_t nSteps = steps().size();
    pFloor->m_ShowFloorNames();
    press(L"Cancel");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(steps().size(), nSteps);
}

} // namespace
