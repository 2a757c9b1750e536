#include "SurveyPlan.h"

#include "items/RoomItemTestSupport.h"
#include "platform/CairoCanvas.h"
#include "model/RoomItemHeaders.h"
#include "survey/Contents.h"
#include "survey/ContentsHost.h"
#include "survey/DescriptionComposer.h"
#include "survey/PhraseRows.h"
#include "survey/PhraseTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using itemtest::MemArchive;
using itemtest::TestItem;

namespace {

// Notes what the contents ask of the editor.
class RecordingHost : public IContentsHost {
public:
    void m_SetChanged(const CString& strUndoName) override { calls.push_back(L"changed " + strUndoName.imp); }
    void m_PostDescribeOutside(CFloor* pFloor) override
    {
        calls.push_back(L"outside");
        pOutsideFloor = pFloor;
    }
    void m_PostRefreshClickItemsAndRedraw() override { calls.push_back(L"refresh"); }

    std::vector<std::wstring> calls;
    CFloor* pOutsideFloor = nullptr;
};

CString Code(const CContentsItemBase& phrase)
{
    return CString(L"{") + phrase.m_GetKey() + L"}";
}

// The contents with the Walls table shown and its SubLink phrase into the
// MorePoints table.
struct WallsPage {
    CContents contents;
    CContentsSection* pWalls;
    CContentsItemBase* pMorePoints;
    CContentsItemBase* pPainted;
    CString strPainted;

    WallsPage()
    {
        contents.m_Load();
        pWalls = contents.m_FindSection(CString(L"walls"));
        pMorePoints = pWalls->m_FindItemByText(CString(L"More points, including power points..."));
        pPainted = pWalls->m_FindItemByText(CString(L"Painted walls"));
        strPainted = Code(*pPainted);
    }
    CContentsItemBase* m_TelPoint(const wchar_t* pszText) const
    {
        return contents.m_GetActiveSection()->m_FindGroupByName(CString(L"TelPoints"))->m_FindItemByText(
            CString(pszText));
    }
};

const wchar_t kSubDescription[] =
    L"{Walls!Points! 5}[Walls!Points! 5:{MorePoints!TelPoints! 6}{MorePoints!TelPoints! 2}:Walls!Points! 5]";

} // namespace

TEST(Contents, SectionsFoundInAnyCaseAndParsedOnce)
{
    CContents contents;
    EXPECT_EQ(contents.m_GetActiveSection(), nullptr);
    EXPECT_EQ(contents.m_FindSection(CString(L"radiator")), nullptr);
    contents.m_Load();
    CContentsSection* pRadiator = contents.m_FindSection(CString(L"RADIATOR"));
    ASSERT_NE(pRadiator, nullptr);
    const int nGroups = pRadiator->m_GetGroupCount();
    EXPECT_GT(nGroups, 0);
    EXPECT_EQ(contents.m_FindSection(CString(L"radiator")), pRadiator);
    EXPECT_EQ(pRadiator->m_GetGroupCount(), nGroups);
    EXPECT_EQ(contents.m_FindSection(CString(L"Unknown")), nullptr);
    EXPECT_EQ(contents.m_GetSection(-1), nullptr);
    EXPECT_EQ(contents.m_GetSection(contents.m_GetSectionCount()), nullptr);
    // Before any section is activated the page shows the first one.
    EXPECT_EQ(contents.m_GetActiveSection(), contents.m_GetSection(0));
}

// The radiator table on the page, pressed and dragged across.
class ContentsPage : public CairoCanvas {
protected:
    static constexpr int kLeft = 10;
    static constexpr int kTop = 20;
    CSize m_GetCanvasSize() const override { return CSize(kPhrasePanelWidth + 20, kPhrasePanelHeight + 40); }

    void SetUp() override
    {
        CairoCanvas::SetUp();
        contents.m_Load();
        contents.m_SetBaseText(CString(L"{Radiator!Main!Double}"));
        pSection = contents.m_FindSection(CString(L"Radiator"));
        contents.m_ActivateSection(pSection, true);
        contents.m_SetPanelRect(CRect(kLeft, kTop, kLeft + kPhrasePanelWidth, kTop + kPhrasePanelHeight));
        contents.m_ClearLayouts();
        contents.m_PrepareToDraw(*m_pDrawing);
    }

    // The screen point at the middle of the phrase.
    CPoint At(const CContentsItemBase& phrase) const
    {
        const CRect& rc = phrase.m_GetRect();
        return CPoint(kLeft + (rc.left + rc.right) / 2, kTop + (rc.top + rc.bottom) / 2);
    }
    CContentsItemBase& Phrase(const wchar_t* pszText) const
    {
        return *pSection->m_FindGroupByName(CString(L"Main"))->m_FindItemByText(CString(pszText));
    }

    // Pixels of the chosen phrases' blue inside a rectangle of the panel.
    int countBlue(const CRect& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += pixel(kLeft + x, kTop + y) == 0x800000 ? 1 : 0;
        return n;
    }

    CContents contents;
    CContentsSection* pSection = nullptr;
};

TEST_F(ContentsPage, ADragGivesEveryPhraseThePressedState)
{
    ASSERT_TRUE(pSection->m_IsLaidOut());
    CContentsItemBase& single = Phrase(L"Single");
    CContentsItemBase& twin = Phrase(L"Double");
    ASSERT_TRUE(twin.m_IsSelected());
    CContentsItemBase& third = Phrase(L"Radiator");

    // Press on an unchosen phrase, drag over a chosen one and another: all
    // end chosen. Moving inside the last phrase pressed changes nothing.
    contents.m_OnPress(At(single), false);
    contents.m_OnDrag(At(twin));
    contents.m_OnDrag(At(third));
    contents.m_OnDrag(CPoint(At(third).x + 1, At(third).y));
    EXPECT_TRUE(single.m_IsSelected() && twin.m_IsSelected() && third.m_IsSelected());
    EXPECT_EQ(contents.m_GetLevelText(), Code(twin) + Code(single) + Code(third));

    // Press on a chosen one and drag back: the crossed phrases end unchosen.
    contents.m_OnPress(At(third), false);
    contents.m_OnDrag(At(single));
    EXPECT_FALSE(third.m_IsSelected() || single.m_IsSelected());
    EXPECT_TRUE(twin.m_IsSelected());
    EXPECT_EQ(contents.m_GetLevelText(), Code(twin));

    // Presses outside every phrase, or on a title, change nothing.
    const CString strBefore = contents.m_GetLevelText();
    contents.m_OnPress(CPoint(kLeft + 1, kTop + kPhrasePanelHeight - 2), false);
    CContentsItemBase& title = Phrase(L"Radiator Options");
    ASSERT_NE(title.m_GetNoSelect(), 0);
    contents.m_OnPress(At(title), false);
    EXPECT_EQ(contents.m_GetLevelText(), strBefore);

    // Drawn at the panel's place: the chosen phrase on blue, the others not.
    contents.m_PrepareToDraw(*m_pDrawing);
    contents.m_Draw(*m_pDrawing);
    EXPECT_GT(countBlue(twin.m_GetRect()), twin.m_GetRect().Width() * twin.m_GetRect().Height() / 3);
    EXPECT_EQ(countBlue(single.m_GetRect()), 0);
}

TEST(Contents, SubDescriptionsOpenAndClose)
{
    WallsPage page;
    CContents& contents = page.contents;
    contents.m_SetBaseText(page.strPainted + kSubDescription);
    contents.m_ActivateSection(page.pWalls, true);
    EXPECT_TRUE(page.pMorePoints->m_IsSelected());

    // Opening takes the sub-description and the phrase's code out of the
    // parent level and edits it one level down, in the linked table.
    EXPECT_TRUE(contents.m_OnPhrasePressed(false, *page.pMorePoints));
    EXPECT_EQ(contents.m_GetLevel(), 1);
    EXPECT_EQ(contents.m_GetLevelPhrase(), page.pMorePoints);
    EXPECT_EQ(contents.m_GetLevelText(), L"{MorePoints!TelPoints! 6}{MorePoints!TelPoints! 2}");
    EXPECT_EQ(contents.m_GetActiveSection()->m_GetName(), L"MorePoints");
    EXPECT_TRUE(page.m_TelPoint(L"*2*")->m_IsSelected());

    // Three instead of two, then OK: the code stands before the first "["
    // and the sub-description comes last.
    TogglePhraseItem(contents, *page.m_TelPoint(L"*2*"));
    TogglePhraseItem(contents, *page.m_TelPoint(L"*3*"));
    contents.m_CloseSubDescription(*page.pMorePoints);
    EXPECT_EQ(contents.m_GetLevel(), 0);
    EXPECT_EQ(contents.m_GetLevelText(), page.strPainted + L"{Walls!Points! 5}"
                                                           L"[Walls!Points! 5:{MorePoints!TelPoints! 6}"
                                                           L"{MorePoints!TelPoints! 3}:Walls!Points! 5]");
    EXPECT_EQ(page.pMorePoints->m_GetSubLinkText(), L"three telephone points");
    EXPECT_EQ(contents.m_GetActiveSection(), page.pWalls);
    EXPECT_EQ(ComposeDescription(contents, contents.m_GetLevelText()), L"painted walls, three telephone points");

    // Emptied and closed: phrase and sub-description both go.
    contents.m_OpenSubDescription(*page.pMorePoints);
    TogglePhraseItem(contents, *page.m_TelPoint(L"*3*"));
    TogglePhraseItem(contents, *page.m_TelPoint(L"Telephone point(s)"));
    contents.m_CloseSubDescription(*page.pMorePoints);
    EXPECT_EQ(contents.m_GetLevelText(), page.strPainted);
    EXPECT_FALSE(page.pMorePoints->m_IsSelected());
    // OK at level 0 closes nothing.
    contents.m_CloseSubDescription(*page.pMorePoints);
    EXPECT_EQ(contents.m_GetLevelText(), page.strPainted);
}

TEST(Contents, LevelsAreBoundedAndStartAgainForEachItem)
{
    WallsPage page;
    CContents& contents = page.contents;
    contents.m_SetBaseText(CString(kSubDescription));
    contents.m_ActivateSection(page.pWalls, true);
    for (int n = 1; n < CContents::kLevels; ++n)
        ASSERT_TRUE(contents.m_PushLevel(CString(kSubDescription), page.pMorePoints));
    EXPECT_FALSE(contents.m_PushLevel(CString(), nullptr));
    EXPECT_EQ(contents.m_GetLevel(), 9);
    // At the last level a SubLink phrase does not open and its
    // sub-description stays in the text.
    contents.m_OpenSubDescription(*page.pMorePoints);
    EXPECT_EQ(contents.m_GetLevel(), 9);
    EXPECT_EQ(contents.m_GetLevelText(), kSubDescription);

    // A page closed with sub-levels open leaves nothing for the next item.
    contents.m_SetBaseText(CString(L"{Radiator!Main!Double}"));
    EXPECT_EQ(contents.m_GetLevel(), 0);
    EXPECT_EQ(contents.m_GetLevelPhrase(), nullptr);
    EXPECT_EQ(contents.m_GetLevelText(), L"{Radiator!Main!Double}");
}

TEST(Contents, SplittingSubDescriptions)
{
    const struct {
        const wchar_t* pszText;
        const wchar_t* pszRest;
        const wchar_t* pszInner;
    } cases[] = {
        {L"{a}{k}[k:{b}:k]", L"{a}", L"{b}"},
        // Nested sub-descriptions stay inside; other ones stay in the text.
        {L"{k}{j}[k:{b}[m:{c}:m]:k][j:{d}:j]", L"{j}[j:{d}:j]", L"{b}[m:{c}:m]"},
        // A repeated key in front of the inner text is dropped.
        {L"{k}[k:k:{b}:k]", L"", L"{b}"},
        // Without a sub-description only the code goes, not codes in others.
        {L"{a}{k}[j:{k}:j]", L"{a}[j:{k}:j]", L""},
        // A broken sub-description goes alone: the chosen phrases stay.
        {L"{a}{k}[k:{b}[j:{d}:j]", L"{a}[j:{d}:j]", L""},
        {L"{a}{k}[k:{b}", L"{a}", L""},
    };
    for (const auto& c : cases) {
        const auto [strRest, strInner] = SplitSubDescription(CString(c.pszText), CString(L"k"));
        EXPECT_EQ(strRest, c.pszRest) << c.pszText;
        EXPECT_EQ(strInner, c.pszInner) << c.pszText;
    }
}

TEST(Contents, CommitStoresMarkersAndSentence)
{
    CContents contents;
    contents.m_Load();
    RecordingHost host;
    TestItem radiator(new Quorin::RoomItemRadiatorDescription(
                          std::make_unique<Quorin::SubTypeDescriptionRadiator>(),
                          std::make_unique<Quorin::DescriptionAutoMarkerRadiator>()),
                      0, 1);
    // The item's default markers compose to its default name: both are
    // stored empty, and nothing changed.
    contents.m_SetBaseText(radiator.m_GetDescription()->m_GetAutoMarkerText(radiator));
    contents.m_ActivateSection(contents.m_FindSection(radiator.m_GetDescriptionKind()), true);
    contents.m_Commit(host, radiator);
    EXPECT_EQ(radiator.m_GetMarkers(), L"");
    EXPECT_EQ(radiator.m_GetName(), L"");
    EXPECT_EQ(host.calls, std::vector<std::wstring>{L"refresh"});

    // Another choice is stored with its sentence, as one undo step.
    host.calls.clear();
    contents.m_SetBaseText(CString(L"{Radiator!Quick!Double}{Radiator!Main!Radiator}"));
    contents.m_ApplyToItem(host, radiator);
    EXPECT_EQ(radiator.m_GetMarkers(), L"{Radiator!Quick!Double}{Radiator!Main!Radiator}");
    EXPECT_EQ(radiator.m_GetName(), ComposeDescription(contents, radiator.m_GetMarkers()));
    EXPECT_FALSE(radiator.m_GetName().IsEmpty());
    EXPECT_EQ(host.calls, std::vector<std::wstring>{L"changed Change description"});
    // The same again records no step.
    contents.m_ApplyToItem(host, radiator);
    EXPECT_EQ(host.calls.size(), 1u);

    // In an exclusive table, codes chosen before its first code are dropped.
    TestItem door(new Quorin::RoomItemDoorDescription());
    contents.m_SetBaseText(CString(L"{Door!Type!Door}{EntranceDoor!Main! 5}{EntranceDoor!Lobby! 1}"));
    contents.m_ActivateSection(contents.m_FindSection(CString(L"EntranceDoor")), true);
    contents.m_ApplyToItem(host, door);
    EXPECT_EQ(door.m_GetMarkers(), L"{EntranceDoor!Main! 5}{EntranceDoor!Lobby! 1}");
}

TEST(Contents, CommittingASideOfTheHouseReopensTheOutsidePage)
{
    surveyplan::Fixture f;
    f.pFloor->m_CreateHouseSides(f.pFactory.get());
    CRoom* pRear = f.pFloor->m_GetHouseSide(3);
    CRoomItem* pTopic = pRear->m_GetFirstNamedArea()->m_GetFirstItem();
    ASSERT_NE(pTopic, nullptr);

    CContents contents;
    contents.m_Load();
    RecordingHost host;
    contents.m_SetBaseText(CString());
    contents.m_ActivateSection(contents.m_FindSection(pTopic->m_GetDescriptionKind()), true);
    contents.m_Commit(host, *pTopic);
    EXPECT_EQ(host.calls, std::vector<std::wstring>{L"outside"});
    EXPECT_EQ(host.pOutsideFloor, f.pFloor);
}

TEST(Contents, SubDescriptionsSurviveSavingTheItem)
{
    WallsPage page;
    CContents& contents = page.contents;
    RecordingHost host;
    CRoomItemHyperRoom walls(nullptr, nullptr, 3, nullptr, nullptr, new Quorin::RoomItemHyperRoomDescription());
    ASSERT_EQ(walls.m_GetDescriptionKind(), L"Walls");
    const CString strSelection = page.strPainted + kSubDescription;
    contents.m_SetBaseText(strSelection);
    contents.m_ActivateSection(contents.m_FindSection(walls.m_GetDescriptionKind()), true);
    contents.m_Commit(host, walls);
    ASSERT_EQ(walls.m_GetMarkers(), strSelection);

    MemArchive mem;
    ASSERT_TRUE(walls.m_Save(mem.m_Store()));
    CArchive& ar = mem.m_Load();
    HyperItemHeader record;
    ASSERT_TRUE(LoadHyperHeader(ar, record, 2018042701));
    CRoomItemHyperRoom copy(nullptr, nullptr, 0, nullptr, nullptr, new Quorin::RoomItemHyperRoomDescription());
    ASSERT_TRUE(copy.m_LoadHyper(ar, nullptr, record, 2018042701));
    EXPECT_EQ(copy.m_GetMarkers(), strSelection);
    EXPECT_EQ(copy.m_GetName(), L"painted walls, two telephone points");

    // Shown again, the sub-description opens with what was chosen in it.
    contents.m_SetBaseText(copy.m_GetMarkers());
    contents.m_ActivateSection(contents.m_FindSection(copy.m_GetDescriptionKind()), true);
    contents.m_OpenSubDescription(*page.pMorePoints);
    EXPECT_EQ(contents.m_GetLevelText(), L"{MorePoints!TelPoints! 6}{MorePoints!TelPoints! 2}");
}
