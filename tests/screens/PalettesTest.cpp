// The item palettes and the main toolbar's items: the items their pictures
// give, their shortcut tags against the item-code table, the typed codes,
// and the wall tools' keys.

#include "screens/ScreensFixture.h"

#include "foundation/ItemCodeTable.h"
#include "foundation/KeyboardState.h"
#include "foundation/PageStore.h"
#include "screens/ItemCodes.h"
#include "screens/UIItemAdder.h"
#include "screens/UITTDraggableItems.h"
#include "ui/UIEltDraggableImageClickItem.h"
#include "ui/UIEltImage.h"
#include "ui/UILayout.h"

#include <algorithm>
#include <vector>

using namespace screenstest;

namespace {

// Checks how a button or a typed code becomes an ItemToAdd. The tests work at three levels: pages
// made on their own and asked for an item by button name, the shortcut rows that lead from keys to
// a "page/button" target, and the running interface, where starting an item also swaps the toolbar
// for the item's hint page. The interface tests need an open plan. One test adds a palette and
// shortcut rows of its own, to reach cases the real palettes do not offer.
class PalettesTest : public ScreensFixture {
protected:
    // The page of that name with its element tree.
    std::unique_ptr<CUIMain> m_LoadPage(const CString& strName, bool bEPCMode = false)
    {
        std::unique_ptr<CUIMain> pPage = CreateUIPage(strName, pRoot);
        // The tree is built for one mode: with bEPCMode true the main toolbar also gets its
        // "epcmenu" element.
        pPage->m_ObtainLayout(bEPCMode);
        EXPECT_TRUE(pPage->m_HasLayout()) << Text::m_ToUtf8(strName);
        return pPage;
    }
    std::unique_ptr<ItemToAdd> m_Item(const wchar_t* pszPage, const wchar_t* pszButton)
    {
        // No layout is obtained here, so the item has to come from the page and button names
        // alone. The page is destroyed at the end of this statement and the item outlives it.
        return CreateUIPage(CString(pszPage), pRoot)->m_CreateItemToAdd(CString(pszButton));
    }
};

// Every element of the tree carrying the tag "shortcut".
void CollectShortcuts(UIEltContainer& container, std::vector<CUIEltObject*>& found)
{
    for (int i = 0; i < container.m_GetChildCount(); ++i) {
        CUIEltObject* pChild = container.m_GetChild(i);
        // An element with a tag is still searched for tagged children, and the result is in tree
        // order, parents first.
        if (!pChild->m_GetShortcut().IsEmpty())
            found.push_back(pChild);
        CollectShortcuts(*pChild, found);
    }
}

KeyboardState Key(wchar_t c)
{
    return KeyboardState(KeyboardState::kCharacter, static_cast<char16_t>(c), 0);
}

// A palette whose "locked" picture counts as no item button; any other
// picture adds an item named after it.
class LockedPalette : public CUITTDraggableItems {
public:
    LockedPalette()
        : CUITTDraggableItems(CString(L"tt_sub_locked"))
    {
    }
    bool m_IsItemButton(CUIEltObject* pElement) const override
    {
        // A null element is no item button either, so the check comes before the name is read.
        return pElement && pElement->m_GetName() != L"locked";
    }
    std::unique_ptr<ItemToAdd> m_CreateItemToAdd(const CString& strButton) override
    {
        // Counted before anything is made, so a request shows even if its result is thrown away.
        ++nMade;
        auto pItem = std::make_unique<ItemToAdd>();
        pItem->m_strImage = strButton;
        return pItem;
    }
    // Static because the lookup makes the page itself and the test never holds the object. It has
    // to be set to 0 before each lookup that is to be counted.
    static inline int nMade = 0;
};

} // namespace

TEST_F(PalettesTest, ThePalettesItemsAreThoseOfTheirPictures)
{
    // What one button must give: the item's kind and sub-type, its picture, its symbol, the hint
    // page shown while placing it, its flag and its exact set of properties.
    struct Row {
        const wchar_t *page, *button;
        int nKind, nSubType;
        const wchar_t *image, *symbol, *hint;
        int nFlags;
        std::map<CString, CString> properties;
    };
    // Button, picture and symbol names need not agree: "bath_oval" gives the picture "bath_round",
    // and "sinkDouble" gives the picture "sink_double" with the symbol "sink_dbl_end_drain". The
    // page matters as well: "fireplace" has a chimney of "1" on its palette but "0" on the main
    // toolbar, with another hint page.
    const Row rows[] = {
        {L"tt_sub_doors", L"door_patio", 6, 2, L"door_patio", L"", L"tt_additem_fillswall", 0, {}},
        {L"tt_sub_doors", L"garagedoor", 7, -1, L"garagedoor", L"", L"tt_additem_fillswall", 0, {}},
        {L"tt_sub_doors", L"arrow_in", 31, -1, L"arrow_in", L"arrow_in", L"tt_additem_fixed", 0, {{L"caption", L"Door"}}},
        {L"tt_sub_doors", L"door_trifold", 6, 6, L"door_tri-fold", L"", L"tt_additem_fillswall", 0,
         {{L"leftPanels", L"3"}, {L"rightPanels", L"0"}}},
        {L"tt_sub_windows", L"windowSkylight", 0, 4, L"window_skylight", L"", L"tt_additem_roomsizable", 0, {}},
        {L"tt_sub_bath", L"bath_doubleend", 9, 2, L"bath_doubleend", L"bath_doubleend",
         L"tt_additem_doubletap_fillswall_no_drag", 1, {}},
        {L"tt_sub_bath", L"bath_oval", 9, 2, L"bath_round", L"bath_round", L"tt_additem_doubletap_fillswall_no_drag", 1, {}},
        {L"tt_sub_bath", L"bath_pshape", 9, 0, L"bath_pshape", L"bath_p_shape", L"tt_additem_doubletap_fillswall_no_drag",
         1, {}},
        {L"tt_sub_toilet", L"toilet2", 11, -1, L"toilet2", L"", L"tt_additem_fixed", 0, {}},
        {L"tt_sub_toilet", L"bidet", 11, -1, L"bidet", L"bidet", L"tt_additem_fixed", 0, {}},
        {L"tt_sub_basin", L"basin_corner_small", 10, -1, L"basin_corner_small", L"basin_corner_small",
         L"tt_additem_fixed", 1, {}},
        {L"tt_sub_sink", L"sinkButler", 13, -1, L"sink_butler", L"sink_butler", L"tt_additem_fixed", 1, {}},
        {L"tt_sub_sink", L"sinkDouble", 13, -1, L"sink_double", L"sink_dbl_end_drain", L"tt_additem_fillswall_doubletap",
         1, {}},
        {L"tt_sub_shower", L"showerCorner", 12, -1, L"corner_shower", L"corner_shower",
         L"tt_additem_doubletap_fillswall_no_drag", 0, {}},
        {L"tt_sub_radiators", L"radElectHeater", 2, 5, L"rad_elect_heater", L"radiator_electric_heater",
         L"tt_additem_fillswall_doubletap", 0, {}},
        {L"tt_sub_cupboard", L"cupboardFolding", 4, -1, L"cupboard_folding", L"", L"tt_additem_fillswall_doubletap", 0,
         {{L"door", L"folding"}}},
        {L"tt_sub_cupboard", L"cupboardW", 31, -1, L"w", L"w", L"tt_additem_fixed", 0, {{L"caption", L"Wardrobe"}}},
        {L"tt_sub_worktop", L"space", 18, -1, L"space", L"", L"tt_additem_sizeable", 0, {}},
        {L"tt_sub_hob", L"hob5RingOriginal", 14, 1, L"hob_5_ring", L"", L"tt_additem_fixed", 0, {}},
        {L"tt_sub_hob", L"hobAgaOven", 14, -1, L"aga_5_oven", L"hob_agafiveoven", L"tt_additem_fixed", 0,
         {{L"caption", L"Aga"}}},
        {L"tt_sub_fireplace", L"fireplace", 1, -1, L"fireplace", L"", L"tt_additem_fillswall_iOS_no_fill", 0,
         {{L"chimney", L"1"}, {L"hearth", L"1"}}},
        {L"tt_sub_fireplace", L"FP", 31, -1, L"fp", L"fp", L"tt_additem_fillswall", 0, {{L"caption", L"Fireplace"}}},
        {L"tt_sub_more", L"addroom", 24, -1, L"add_room", L"", L"tt_additem_external", 0, {}},
        {L"tt_sub_more", L"title", 39, -1, L"title_add", L"", L"tt_additem_roomfixed", 0, {}},
        {L"tt_sub_more", L"shapeTriangleWhite", 31, -1, L"shape_triangle_white", L"triangle_white", L"tt_additem_fixed",
         0, {{L"wallfill", L"1"}, {L"caption", L"Triangle"}}},
        {L"tt_sub_more", L"ellipseWhiteNoOutline", 31, -1, L"ellipse_white", L"ellipse_white_no_outline",
         L"tt_additem_fixed", 0, {{L"caption", L"Ellipse"}}},
        {L"tt_sub_more", L"boiler", 31, -1, L"boiler", L"circle", L"tt_additem_fixed", 0, {{L"caption", L"Circle"}}},
        {L"tt_sub_more", L"codDetector", 31, -1, L"cod_detector", L"cod_detector", L"tt_additem_fixed", 0,
         {{L"caption", L"CO detector"}}},
        {L"tt_sub_stairs", L"stairs6", 37, -1, L"stairsspiral", L"", L"tt_additem_roomfixed", 0, {{L"spiral", L"rear"}}},
        // The main toolbar's buttons stand for their families' defaults.
        {L"tt_main", L"fireplace", 1, -1, L"fireplace", L"", L"tt_additem_sizeable", 0,
         {{L"chimney", L"0"}, {L"hearth", L"1"}}},
        {L"tt_main", L"cupboard", 4, -1, L"cupboard_double", L"", L"tt_additem_fillswall_doubletap", 0,
         {{L"door", L"double"}}},
        {L"tt_main", L"door_single", 6, 0, L"door_single", L"", L"tt_additem_fixed", 0, {}},
        {L"tt_main", L"window_normal", 0, 0, L"window_normal", L"", L"tt_additem_fillswall", 0, {}},
        {L"tt_main", L"radiator", 2, 0, L"rad_single", L"", L"tt_additem_fillswall_doubletap", 0, {}},
        {L"tt_main", L"toilet", 11, -1, L"toilet", L"toilet", L"tt_additem_fixed", 0, {}},
        {L"tt_main", L"basin", 10, -1, L"basin", L"basin", L"tt_additem_fixed", 1, {}},
        {L"tt_main", L"bath", 9, 0, L"bath", L"bath_horizontal", L"tt_additem_doubletap_fillswall_no_drag", 1, {}},
        {L"tt_main", L"shower", 12, -1, L"shower", L"shower", L"tt_additem_doubletap_fillswall_no_drag", 0, {}},
        {L"tt_main", L"worktop", 32, -1, L"worktop", L"", L"tt_additem_singletap_fillswall", 0, {}},
        {L"tt_main", L"hob", 14, -1, L"hob_4_ring", L"hob_fourring", L"tt_additem_fixed", 0, {}},
        {L"tt_main", L"sink", 13, -1, L"sink_single", L"sink", L"tt_additem_fixed", 1, {}},
        {L"tt_main", L"splitter", 25, -1, L"splitter", L"", L"tt_splitter", 0, {}},
        {L"tt_main", L"angle", 27, -1, L"diagonal", L"", L"tt_diagonal", 0, {}},
        {L"tt_main", L"curve", 40, -1, L"curvedwall", L"", L"tt_curvedwall", 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(row.page) + L"/" + row.button));
        const std::unique_ptr<ItemToAdd> pItem = m_Item(row.page, row.button);
        // The item is read through this pointer below, so a missing one ends the whole test
        // instead of only its row.
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->m_nKind, row.nKind);
        EXPECT_EQ(pItem->m_nSubType, row.nSubType);
        EXPECT_EQ(pItem->m_strImage, row.image);
        EXPECT_EQ(pItem->m_strSymbol, row.symbol);
        EXPECT_EQ(pItem->m_strPlacingPage, row.hint);
        EXPECT_EQ(pItem->m_nFlag, row.nFlags);
        // The maps must be equal, so a property the row does not list fails the test just as a
        // missing one does.
        EXPECT_EQ(pItem->m_Properties, row.properties);
        // An item asked for by button name waits for a tap on the plan; items started by a typed
        // code have this flag set.
        EXPECT_FALSE(pItem->m_bPlaceAtOnce);
    }
}

TEST_F(PalettesTest, ShapedStairsTakeTheirPictureSideAndFlightsFromTheirName)
{
    struct Row {
        const wchar_t *page, *button, *image, *side;
        int nFlights;
    };
    // The picture is the button's name in lower case. The side is the first one named after
    // "stairs" or, for the T shapes, the one at the end: "stairsRightRear" is right,
    // "stairsTShapeBendRear" is rear. The flights follow the shape: one when straight, two for
    // "RightRear", three for "LeftFront2", and a T shape has two, or three with a bend.
    const Row rows[] = {
        {L"tt_sub_stairs_1", L"stairsFrontStraightR", L"stairsfrontstraightr", L"front", 1},
        {L"tt_sub_stairs_2", L"stairsRightRear", L"stairsrightrear", L"right", 2},
        {L"tt_sub_stairs_3", L"stairsLeftFront2", L"stairsleftfront2", L"left", 3},
        {L"tt_sub_stairs_4", L"stairsTShapeBendRear", L"stairstshapebendrear", L"rear", 3},
        {L"tt_sub_stairs_4", L"stairsTShapeLeft", L"stairstshapeleft", L"left", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Text::m_ToUtf8(row.button));
        const std::unique_ptr<ItemToAdd> pItem = m_Item(row.page, row.button);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->m_nKind, 3);
        EXPECT_EQ(pItem->m_strPlacingPage, L"tt_additem_sizeable");
        EXPECT_EQ(pItem->m_strImage, row.image);
        EXPECT_EQ(pItem->m_strStairsSide, row.side);
        EXPECT_EQ(pItem->m_nStairsCount, row.nFlights);
        // The name sets neither option, so a fresh staircase starts with both off.
        EXPECT_FALSE(pItem->m_bStairsOptionA || pItem->m_bStairsOptionB);
    }
    EXPECT_EQ(m_Item(L"tt_sub_stairs_1", L"stairsRearLeft"), nullptr) << "a picture of another palette";
}

TEST_F(PalettesTest, NamesWithoutAnItemGiveNone)
{
    // Each of these, the empty name included, must give a null item and not a half-filled one.
    // "btnLocalSave" is asked for on a doors palette, where names of real items are accepted.
    for (const auto& [page, button] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"tt_main", L"stairs"}, {L"tt_main", L"more"}, {L"tt_main", L"epcmenu"}, {L"tt_main", L"spacer"},
             {L"tt_main", L""}, {L"tt_sub_stairs", L"stairs1"}, {L"tt_sub_more", L"compass"},
             {L"tt_sub_doors", L"door_unknown"}, {L"tt_sub_doors", L"btnLocalSave"}}) {
        EXPECT_EQ(m_Item(page, button), nullptr) << Text::m_ToUtf8(CString(page) + L"/" + button);
    }
}

TEST_F(PalettesTest, ShortcutTagsAreTheItemCodeTableAndEachGivesAnItem)
{
    std::map<CString, std::vector<CString>> tagged; // page -> "element=keys"
    std::map<CString, std::vector<CString>> listed;
    for (const ItemCodeRow& row : ItemCodeTable::m_GetRows()) {
        // A target reads "page/button" and is split at its first slash. For
        // "tt_sub_doors/door_patio" the page is "tt_sub_doors", and the entry becomes
        // "door_patio=" followed by the row's keys, the same form the tags are given below.
        const CString target(row.pszTarget);
        const int nSlash = target.Find(L'/');
        const CString page = target.Left(nSlash);
        if (page == L"tt_sub_epcmenu")
            continue; // the energy palette comes with the energy survey
        listed[page].push_back(target.Mid(static_cast<size_t>(nSlash) + 1) + L"=" + row.pszKeys);
    }
    // Counted without the energy palette skipped above. A page that appears or goes missing in the
    // table is caught here, before the pages are loaded.
    ASSERT_EQ(listed.size(), 13u);
    // Only pages named in the table are loaded, so a tag on some other page would not be noticed
    // here.
    for (const auto& entry : listed) {
        std::unique_ptr<CUIMain> pPage = m_LoadPage(entry.first);
        ASSERT_TRUE(pPage->m_HasLayout());
        std::vector<CUIEltObject*> found;
        CollectShortcuts(*pPage->m_GetLayout(), found);
        for (CUIEltObject* pElement : found) {
            tagged[entry.first].push_back(pElement->m_GetName() + L"=" + pElement->m_GetShortcut());
            EXPECT_TRUE(pPage->m_IsItemButton(pElement));
            // A tag is of no use on an element that gives no item, so each tagged one is also
            // asked for its item.
            EXPECT_NE(pPage->m_CreateItemToAddFor(pElement), nullptr) << Text::m_ToUtf8(pElement->m_GetName());
            // The tool tip shows the code.
            EXPECT_EQ(pElement->m_GetToolTip(), L"(" + pElement->m_GetShortcut().Left(3) + L")");
        }
    }
    // The table's order and the tree's order may differ, so both lists are sorted before they are
    // compared. Indexing tagged also adds an empty list for a page without tags, which then
    // differs from the table's.
    for (auto& entry : listed) {
        std::sort(entry.second.begin(), entry.second.end());
        std::sort(tagged[entry.first].begin(), tagged[entry.first].end());
    }
    // The comparison works both ways: a row without its tag fails, and so does a tag without its
    // row.
    EXPECT_EQ(tagged, listed);
}

TEST_F(PalettesTest, TypedCodesPickAPaletteButtonAndItsItem)
{
    CPageStore& store = *pRoot->m_GetPageStore();
    const CPageStore::Shortcut patio = store.m_FindShortcut({Key(L'D'), Key(L'P')});
    EXPECT_EQ(patio.strTarget, L"tt_sub_doors/door_patio");
    // A single "D" is only the beginning of codes such as D, P. The lookup settles on the family's
    // default row and says so through bByDefault.
    const CPageStore::Shortcut doors = store.m_FindShortcut({Key(L'D')});
    EXPECT_EQ(doors.strTarget, L"tt_sub_doors/door_single");
    EXPECT_TRUE(doors.bByDefault);

    // The page made by name for the lookup, then its button's item.
    std::unique_ptr<CUIMain> pPage = m_LoadPage(CString(L"tt_sub_doors"));
    CUIEltObject* pButton = pPage->m_FindElement(CString(L"door_patio"));
    ASSERT_NE(pButton, nullptr);
    ASSERT_TRUE(pPage->m_IsItemButton(pButton));
    // Asked by element here and not by name, yet the item must be the same one the name
    // "door_patio" gives.
    const std::unique_ptr<ItemToAdd> pItem = pPage->m_CreateItemToAddFor(pButton);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->m_nKind, 6);
    EXPECT_EQ(pItem->m_nSubType, 2);
    EXPECT_EQ(pItem->m_strImage, L"door_patio");
    EXPECT_EQ(pItem->m_strPlacingPage, L"tt_additem_fillswall");
}

TEST_F(PalettesTest, DebugButtonsAreNeitherItemsNorDraggable)
{
    std::unique_ptr<CUIMain> pPage = CreateUIPage(CString(L"tt_sub_doors"), pRoot);
    for (const wchar_t* name : {L"bt_debug_simulate_offline", L"btnLocalOpen", L"btnLocalSave"}) {
        // An element made by hand with nothing but a name, so the refusal can only rest on that
        // name.
        CUIEltImage element;
        element.m_SetName(CString(name));
        EXPECT_FALSE(pPage->m_IsItemButton(&element)) << Text::m_ToUtf8(name);
        std::unique_ptr<ClickItem> pClick = pPage->m_CreateClickItem(&element);
        // The check is on the kind of click item; a null one would satisfy it as well.
        EXPECT_EQ(dynamic_cast<UIEltDraggableImageClickItem*>(pClick.get()), nullptr);
    }
    // The loader never makes them on the main toolbar.
    std::unique_ptr<CUIMain> pMain = m_LoadPage(CString(L"tt_main"));
    EXPECT_EQ(pMain->m_FindElement(CString(L"btnLocalSave")), nullptr);
    CUIEltObject* pDoor = pMain->m_FindElement(CString(L"door_single"));
    ASSERT_NE(pDoor, nullptr);
    // The counterpart to the refusals above: an ordinary item button does get the draggable kind,
    // so the earlier checks cannot pass merely because no button ever does.
    std::unique_ptr<ClickItem> pClick = pMain->m_CreateClickItem(pDoor);
    EXPECT_NE(dynamic_cast<UIEltDraggableImageClickItem*>(pClick.get()), nullptr);
    // This asks about the page as a whole, not its buttons: the toolbar stays put although its
    // door button can be dragged.
    EXPECT_FALSE(pMain->m_IsDraggable()) << "only the palettes";
    EXPECT_TRUE(pPage->m_IsDraggable());
}

TEST_F(PalettesTest, TheEnergyButtonIsOnlyOnTheEnergySurveysToolbar)
{
    // The page lives only until the end of the statement, so the element found is compared with
    // null and not kept.
    EXPECT_EQ(m_LoadPage(CString(L"tt_main"), false)->m_FindElement(CString(L"epcmenu")), nullptr);
    EXPECT_NE(m_LoadPage(CString(L"tt_main"), true)->m_FindElement(CString(L"epcmenu")), nullptr);
}

TEST_F(PalettesTest, TheWallToolsStartByTheirKeysAsByTheirTaps)
{
    m_OpenPlan(1);
    m_Interface().m_UpdateToolbars();
    ASSERT_EQ(m_TopName(), L"tt_main");
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    struct Tool {
        const wchar_t* name;
        wchar_t key;
        int nKind;
        const wchar_t* hint;
    };
    // The kind and hint page are written out here, while the picture and sub-type are checked
    // against the item a tap would make.
    for (const Tool& tool : {Tool{L"splitter", L'X', 25, L"tt_splitter"}, Tool{L"angle", L'/', 27, L"tt_diagonal"},
                             Tool{L"curve", L'U', 40, L"tt_curvedwall"}}) {
        SCOPED_TRACE(Text::m_ToUtf8(tool.name));
        // The tool of the round before has put its hint page in place of the toolbar. Clearing the
        // item and updating brings tt_main back; without this the name check below would fail from
        // the second tool on.
        m_Interface().m_SetItemToAdd(nullptr);
        m_Interface().m_UpdateToolbars();
        // Fetched anew each round, since the top page changed when the last tool started.
        CUIMain* pMain = m_TopPage();
        ASSERT_EQ(pMain->m_GetName(), L"tt_main");
        m_Paint(canvas);
        auto* pAdder = dynamic_cast<Quorin::UIItemAdder*>(pMain->m_FindElement(CString(tool.name)));
        ASSERT_NE(pAdder, nullptr);
        // A key that is not the tool's own has to be refused, or one tool would swallow the keys
        // meant for the others.
        EXPECT_FALSE(pAdder->m_OnKey(&m_Interface(), pMain, Key(L'Q')));
        // Made straight from the page, as for a tap, without starting it; it serves only for
        // comparison.
        const std::unique_ptr<ItemToAdd> pTapped = pMain->m_CreateItemToAdd(CString(tool.name));
        ASSERT_TRUE(pAdder->m_OnKey(&m_Interface(), pMain, Key(tool.key)));
        // The item is looked for only after this zero step, so it need not be in place the moment
        // m_OnKey returns.
        m_Advance(0);
        const ItemToAdd* pItem = m_Interface().m_GetItemToAdd();
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->m_nKind, tool.nKind);
        EXPECT_EQ(pItem->m_strPlacingPage, tool.hint);
        EXPECT_EQ(pItem->m_strImage, pTapped->m_strImage);
        EXPECT_EQ(pItem->m_nSubType, pTapped->m_nSubType);
        EXPECT_EQ(m_TopName(), tool.hint) << "the tool's hint page replaces the toolbar";
    }
}

TEST_F(PalettesTest, TypedCodesStartTheirItemAtThePointerWithItsHintPage)
{
    m_OpenPlan(1);
    m_Interface().m_UpdateToolbars();
    // Unlike the lookup in the page store, this both finds the item and starts it, so the toolbar
    // changes to the hint page at once.
    ASSERT_TRUE(StartItemByCode(&m_Interface(), {Key(L'D'), Key(L'P')}));
    const ItemToAdd* pItem = m_Interface().m_GetItemToAdd();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->m_nKind, 6);
    EXPECT_EQ(pItem->m_nSubType, 2);
    EXPECT_TRUE(pItem->m_bPlaceAtOnce);
    EXPECT_EQ(m_TopName(), L"tt_additem_fillswall");

    ASSERT_TRUE(StartItemByCode(&m_Interface(), {Key(L'D')}));
    // Fetched again, because the second code has replaced the item pItem pointed to.
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_strImage, L"door_single") << "the family's default";
    // A code that finds nothing returns false and leaves the item being added alone, so the door
    // started by "D" is still there afterwards.
    EXPECT_FALSE(StartItemByCode(&m_Interface(), {Key(L'Z')}));
    EXPECT_FALSE(StartItemByCode(&m_Interface(), {Key(L'Q'), Key(L'Q')})) << "a code of no palette";
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_strImage, L"door_single");
}

TEST_F(PalettesTest, ShortcutItemsComeOnlyFromActiveButtonsOfOneRow)
{
    // The class, the page's text and the shortcut rows are tied together by the name
    // "tt_sub_locked", and all three have to be in place before the first lookup.
    RegisterUIPage(CString(L"tt_sub_locked"), [](CUIRoot*, const UIPageArgs*) { return std::make_unique<LockedPalette>(); });
    (*m_App().m_GetPages())[CString(L"tt_sub_locked")] = CString(
        L"<Page Name=\"tt_sub_locked\"><Canvas><Grid Name=\"tt_sub_locked\">"
        L"<Image Name=\"locked\" Source=\"/Images/hob_4_ring.png\" Height=\"48\" />"
        L"<Image Name=\"open\" Source=\"/Images/hob_5_ring.png\" Height=\"48\" />"
        L"</Grid></Canvas></Page>");
    // The rows cover a target whose button is inactive, a default among two rows with the same
    // first key, two such rows without a default, a page that does not exist and a button its page
    // does not have.
    pRoot->m_GetPageStore()->m_SetShortcuts({
        {CString(L"L,L"), CString(L"tt_sub_locked/locked")},
        {CString(L"L,O;default=1"), CString(L"tt_sub_locked/open")},
        {CString(L"K,A"), CString(L"tt_sub_locked/open")},
        {CString(L"K,B"), CString(L"tt_sub_locked/locked")},
        {CString(L"M,M"), CString(L"tt_sub_missing/open")},
        {CString(L"N,N"), CString(L"tt_sub_locked/absent")},
    });
    struct Case {
        std::vector<KeyboardState> keys;
        const wchar_t* pszItem; // null: none
        bool bByDefault;
        int nMade;
    };
    // For "K" alone there is no item even though only one of its two rows leads to an active
    // button: the choice between rows comes before the buttons are looked at, so nMade stays 0.
    // With "K", "A" a single row is left and its item is made once.
    const Case cases[] = {
        {{Key(L'L'), Key(L'L')}, nullptr, false, 0}, // the page reports the button inactive: never asked for its item
        {{Key(L'L')}, L"open", true, 1},             // the default row decides between the two L rows
        {{Key(L'K')}, nullptr, false, 0},            // two K rows and no default among them
        {{Key(L'K'), Key(L'A')}, L"open", false, 1},
        {{Key(L'Z')}, nullptr, false, 0},            // no row
        {{Key(L'M'), Key(L'M')}, nullptr, false, 0}, // a palette the program lacks
        {{Key(L'N'), Key(L'N')}, nullptr, false, 0}, // a button the palette lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(c.keys[0].m_GetKeyName()) + std::to_string(c.keys.size()));
        // The counter is shared by all LockedPalette objects, so it would otherwise carry over
        // from the case before.
        LockedPalette::nMade = 0;
        const ShortcutItem found = FindShortcutItem(pRoot, c.keys, false);
        // A dash stands for "no item" on both sides, so a missing item and an unexpected one both
        // show up as a plain difference of texts.
        EXPECT_EQ(found.pItem ? found.pItem->m_strImage.imp : L"-", c.pszItem ? c.pszItem : L"-");
        EXPECT_EQ(found.bByDefault, c.bByDefault);
        EXPECT_EQ(LockedPalette::nMade, c.nMade);
    }
    // An offer that starts nothing leaves adding as it was.
    m_OpenPlan(1);
    EXPECT_FALSE(OfferItemShortcut(&m_Interface(), {Key(L'L'), Key(L'L')}).bItemChosen);
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
    // "L" alone starts the default item "open" straight away, but both L rows have two keys, so a
    // second key may still follow and the offer has to report that.
    const CZORInterface::ShortcutOffer offer = OfferItemShortcut(&m_Interface(), {Key(L'L')});
    EXPECT_TRUE(offer.bItemChosen);
    EXPECT_TRUE(offer.bLongerMatches) << "the default's key may begin a two-key code";
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_TRUE(m_Interface().m_GetItemToAdd()->m_bPlaceAtOnce);
}
