// The menus of cupboards, fireplaces, radiators and the compass, driven as
// the surveyor drives them: the item selected, the click list rebuilt after
// a layout-and-paint pass, rows chosen by their pixels; each change of the
// plan one named step that one Undo takes back.

#include "editing/DoorWindowFixture.h"

#include "app/UndoData.h"
#include "documents/ZORDataEdit.h"
#include "editing/EditorOperations.h"
#include "editing/RoomItemEditor.h"
#include "items/ItemKinds.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemRadiator.h"
#include "menus/ItemMenu.h"
#include "menus/ItemMenuBar.h"
#include "menus/Menu.h"
#include "TestMenuContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens a room with one item, selects the item through its editor and reads or taps the rows of
// the resulting menu. Tests that count steps call m_TakeBaseStep once the menu is open, so that
// only the choice that follows is measured against m_nSteps and m_before.
class CupboardFireplaceMenus : public DoorWindowFixture {
protected:
    // The tests below expect the radiator display to be off at the start, for instance in the row
    // "(not on final plan)", so it is switched off whatever an earlier test left.
    void SetUp() override
    {
        DoorWindowFixture::SetUp();
        // The radiator display is one switch for the whole process.
        m_bShowRads = CRoomItemRadiator::m_GetShowRads();
        CRoomItemRadiator::m_SetShowRads(false);
    }
    // Undoes SetUp in reverse order: the switch gets its saved value back before the base fixture
    // is torn down.
    void TearDown() override
    {
        CRoomItemRadiator::m_SetShowRads(m_bShowRads);
        DoorWindowFixture::TearDown();
    }
    // The 3 m square room with one item of the kind and sub-type 1500 along
    // its first wall, set by the function, in the survey or not; then the
    // item selected as a tap selects it and the view laid out.
    void m_OpenAndSelect(int nKind, int nSubType, int nWidth, const std::function<void(CRoomItem&)>& fnSet,
                         bool bSurvey = false)
    {
        m_OpenWithItem(nKind, nSubType, nWidth, fnSet, bSurvey);
        m_SelectItem();
    }
    // Selects through the item's editor instead of a tap at a point. The paint that follows lays
    // out the menu and rebuilds the click list, which m_Choose needs to find rows by their pixels.
    // It stands apart from m_OpenAndSelect so that a test can select again after a choice has
    // closed the menu.
    void m_SelectItem()
    {
        Quorin::EditorOf(m_FirstItem())->m_OnSelect(*m_FirstItem(), &m_Interface());
        m_PaintAndRebuild();
    }
    // The stored setting, as opposed to the switch in memory; a setting never written reads as
    // off.
    bool m_ShownSetting() { return m_App().m_GetSettingBool(CString(L"Settings"), CString(L"ShowRads"), false); }

    // The value the switch had before the test, kept for TearDown.
    bool m_bShowRads = false;
};

} // namespace

// ---- cupboards ----

TEST_F(CupboardFireplaceMenus, ACupboardOffersItsKindsAndSelectsItsOwn)
{
    // Sub-type 7 has no row of its own, so the menu must show nothing selected rather than fall
    // back to the first row.
    const struct {
        int nSubType;
        Texts selected;
    } cases[] = {{0, {L"(Storage)"}}, {3, {L"Wardrobe"}}, {7, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSubType);
        // The cupboard is created with sub-type 0 and then given the one under test, so a number
        // without a row can be tried too.
        m_OpenAndSelect(ItemKind::kCupboardNormal, 0, 1000,
                        [&c](CRoomItem& item) { item.m_SetSubType(c.nSubType); });
        const Texts texts = m_Texts();
        // Five rows are compared from the front and one from the back, so at least six must exist.
        // Rows between them are left open.
        ASSERT_GE(texts.size(), 6u);
        EXPECT_EQ(Texts(texts.begin(), texts.begin() + 5), (Texts{L"(Storage)", L"Airing", L"Boiler", L"Wardrobe", L"-"}));
        EXPECT_EQ(texts.back(), L"Delete");
        EXPECT_EQ(m_Selected(), c.selected);
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(CupboardFireplaceMenus, ChoosingWardrobeIsOneStepWithTheMenuLeftOpen)
{
    m_OpenAndSelect(ItemKind::kCupboardNormal, 0, 1000, nullptr);
    m_TakeBaseStep();
    m_Choose(L"Wardrobe");
    // The sub-type equals the row's position: (Storage) 0, Airing 1, Boiler 2, Wardrobe 3.
    EXPECT_EQ(m_FirstItem()->m_GetSubType(), 3);
    ASSERT_NE(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_Selected(), Texts{L"Wardrobe"});
    EXPECT_EQ(m_LastStepName(), L"Change item subtype");
    m_ExpectOneUndoableStepAfterLayout();
}

TEST_F(CupboardFireplaceMenus, ACupboardRoomsOwnMenuIsItsTitle)
{
    m_OpenWithItem(ItemKind::kCupboardRoom, 0, 1000, nullptr, false);
    CRoomItem* pMarker = m_FirstItem();
    // The menu content is asked of the editor directly and owned by the test; nothing is selected
    // or laid out. Its rows are built by m_BuildRows, so that call has to come before they are
    // read.
    std::unique_ptr<CItemMenu> pMenu = Quorin::EditorOf(pMarker)->m_CreateMenuContent(*pMarker);
    pMenu->m_BuildRows(&m_Interface());
    EXPECT_EQ(RowTexts(*pMenu), std::vector<std::wstring>{L"Cupboard (Room)"});
}

// ---- fireplaces ----

TEST_F(CupboardFireplaceMenus, OutsideTheSurveyAFireplaceIsTitled)
{
    m_OpenAndSelect(ItemKind::kFireplace, 0, 1250, nullptr);
    Texts texts = m_Texts();
    // "Description" shows only where the contents have the section.
    std::erase(texts, std::wstring(L"Description"));
    EXPECT_EQ(texts, (Texts{L"Fireplace", L"-", L"Delete"}));
}

TEST_F(CupboardFireplaceMenus, InTheSurveyAFireplaceOffersItsTypesInTheirOrder)
{
    // Two rows read "- with boiler", at positions 6 and 8. The text cannot tell them apart, which
    // is why the loop below checks the rows by index.
    const Texts types = {L"Open", L"Closed", L"Gas fire", L"Stove", L"Fixed electric fire", L"Open fire in grate",
                         L"- with boiler", L"Closed room heater", L"- with boiler"};
    // The stored type is not the row position: type 9 is row 4, "Fixed electric fire", while type
    // 1 is row 0 and type 6 is row 6. Type 0 selects no row.
    const struct {
        int nType;
        int nSelected;
    } cases[] = {{9, 4}, {1, 0}, {6, 6}, {8, 8}, {0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        m_OpenAndSelect(ItemKind::kFireplace, 0, 1250,
                        [&c](CRoomItem& item) { item.m_GetFireplace()->m_SetEPCType(c.nType); }, true);
        const Texts texts = m_Texts();
        // Nine types, the separator and "Delete" make eleven rows, the fewest that the indexing
        // below can work with.
        ASSERT_GE(texts.size(), 11u);
        EXPECT_EQ(Texts(texts.begin(), texts.begin() + 9), types);
        EXPECT_EQ(texts[9], L"-");
        EXPECT_EQ(texts.back(), L"Delete");
        // For the case with -1 the comparison is false at every row, so all nine must be
        // unchecked.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(m_OpenMenu()->m_GetContent()->m_GetRow(i)->m_IsChecked(), i == c.nSelected) << i;
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(CupboardFireplaceMenus, ChoosingAFireplaceTypeIsOneStepNamedByItsRow)
{
    m_OpenAndSelect(ItemKind::kFireplace, 0, 1250, nullptr, true);
    m_TakeBaseStep();
    m_Choose(L"Stove");
    // "Stove" is row 3 but is stored as type 4.
    EXPECT_EQ(m_FirstItem()->m_GetFireplace()->m_GetEPCType(), 4);
    ASSERT_NE(m_OpenMenu(), nullptr) << "shown again";
    EXPECT_EQ(m_Selected(), Texts{L"Stove"});
    // The step takes the text of the chosen row, unlike a cupboard's, which is named "Change item
    // subtype" whatever the row.
    EXPECT_EQ(m_LastStepName(), L"Stove");
    m_ExpectOneUndoableStepAfterLayout();
}

// ---- radiators ----

TEST_F(CupboardFireplaceMenus, ARadiatorIsTitledByItsKind)
{
    const struct {
        int nSubType;
        const wchar_t* pszTitle;
    } cases[] = {{0, L"Single radiator"}, {3, L"Storage heater"}, {6, L"Water/Oil filled heater"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSubType);
        m_OpenAndSelect(ItemKind::kRadiator, c.nSubType, 600, nullptr);
        Texts texts = m_Texts();
        std::erase(texts, std::wstring(L"Description"));
        EXPECT_EQ(texts, (Texts{c.pszTitle, L"(not on final plan)", L"-", L"On wall", L"-", L"Delete"}));
        EXPECT_EQ(m_Selected(), Texts{L"On wall"});
        m_Interface().m_CloseAllMenus();
    }
}

TEST_F(CupboardFireplaceMenus, ShowOnFinalPlanTwiceRestoresTheFlagAndSettingWithoutSteps)
{
    m_OpenAndSelect(ItemKind::kRadiator, 0, 600, nullptr);
    m_TakeBaseStep();
    // The row's own text tells the state: in brackets while the display is off, and "Show on final
    // plan" with a check once it is on. Each choice changes the switch and the stored setting
    // together.
    m_Choose(L"(not on final plan)");
    EXPECT_TRUE(CRoomItemRadiator::m_GetShowRads());
    EXPECT_TRUE(m_ShownSetting());
    EXPECT_EQ(m_OpenMenu(), nullptr) << "the choice closes the menu";
    m_SelectItem();
    ASSERT_NE(m_Row(L"Show on final plan"), nullptr);
    EXPECT_TRUE(m_Row(L"Show on final plan")->m_IsChecked());
    m_Choose(L"Show on final plan");
    EXPECT_FALSE(CRoomItemRadiator::m_GetShowRads());
    EXPECT_FALSE(m_ShownSetting());
    // The display is not part of the plan, so after both choices the step count and the written
    // bytes are still those of the base step.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
}

TEST_F(CupboardFireplaceMenus, InTheSurveyTheRadiatorsValveIsOneStep)
{
    m_OpenAndSelect(ItemKind::kRadiator, 3, 600, nullptr, true);
    Texts texts = m_Texts();
    std::erase(texts, std::wstring(L"Description"));
    // In the survey the valve row is added, and the display row speaks of the EA plan instead of
    // the final plan.
    EXPECT_EQ(texts,
              (Texts{L"Storage heater", L"Has TRV", L"(not on EA plan)", L"-", L"On wall", L"-", L"Delete"}));
    m_TakeBaseStep();
    m_Choose(L"Has TRV");
    EXPECT_TRUE(m_FirstItem()->m_GetRadiator()->m_HasTRV());
    EXPECT_EQ(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_LastStepName(), L"Has TRV");
    m_ExpectOneUndoableStepAfterLayout();
}

// ---- the compass ----

TEST_F(CupboardFireplaceMenus, TheCompassMenuEditsOrDeletesTheCompass)
{
    // The compass is fetched with m_GetCompass rather than m_FirstItem, so these tests select it
    // themselves instead of calling m_SelectItem.
    m_OpenSquareRoom(3000, [this] { m_Data().m_CreateCompass(); });
    CRoomItem* pCompass = m_Data().m_GetCompass();
    ASSERT_NE(pCompass, nullptr);
    Quorin::EditorOf(pCompass)->m_OnSelect(*pCompass, &m_Interface());
    m_PaintAndRebuild();
    EXPECT_EQ(m_Texts(), (Texts{L"Compass", L"-", L"Edit direction", L"Delete"}));
    m_Choose(L"Edit direction");
    EXPECT_TRUE(m_Interface().m_IsSettingCompass());
    EXPECT_EQ(m_OpenMenu(), nullptr);

    m_Interface().m_PlaceCompass(false);
    // The compass is fetched again after it has been placed, and selected again because the choice
    // closed its menu.
    pCompass = m_Data().m_GetCompass();
    ASSERT_NE(pCompass, nullptr);
    Quorin::EditorOf(pCompass)->m_OnSelect(*pCompass, &m_Interface());
    m_PaintAndRebuild();
    // The base is taken only now, so that placing the compass is not counted with its deletion.
    m_TakeBaseStep();
    m_Choose(L"Delete");
    EXPECT_EQ(m_Data().m_GetCompass(), nullptr);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    m_ExpectOneUndoableStep();
    // The check before this one has already undone the step, so the compass is back. Anything to
    // be checked about the changed plan has to come before that call.
    EXPECT_NE(m_Data().m_GetCompass(), nullptr);
}

TEST_F(CupboardFireplaceMenus, WithItsMenuOpenTheCompassHandleSizesIt)
{
    m_OpenSquareRoom(3000, [this] { m_Data().m_CreateCompass(); });
    CRoomItem* pCompass = m_Data().m_GetCompass();
    ASSERT_NE(pCompass, nullptr);
    // A known position, so that the end point of the drag can be worked out from it.
    pCompass->m_SetPos(CMPoint(-1500, -1500));
    Quorin::EditorOf(pCompass)->m_OnSelect(*pCompass, &m_Interface());
    m_PaintAndRebuild();
    ASSERT_NE(m_OpenMenu(), nullptr);
    // The argument is the handle's number and the result its index, which HandleScreenPoint takes;
    // a negative result means there is no such handle.
    const int nIndex = pCompass->m_FindHandle(1);
    ASSERT_GE(nIndex, 0);
    const CPoint ptHandle =
        Quorin::EditorOperations::HandleScreenPoint(*pCompass, *m_Interface().m_GetMapping(), nIndex);
    // Dragged to 600 right and 800 down of the centre: 1000 from it.
    m_Drag(ptHandle, View(-1500 + 600, -1500 + 800));
    // The width becomes the distance itself, the root of 600 squared plus 800 squared, and not
    // twice that.
    EXPECT_EQ(m_Data().m_GetCompass()->m_GetWidth(), 1000);
}
