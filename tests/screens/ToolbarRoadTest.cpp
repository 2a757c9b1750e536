// The toolbars driven as a surveyor does, through the interface's pointer
// entry points after a layout-and-paint pass: palettes opening under their
// buttons with the add-item help, items chosen from them with their hint
// pages, cancelling, the stairs' second palettes, the compass; and the
// add-room hint.

#include "screens/ScreensFixture.h"

#include "documents/DocumentMenu.h"
#include "documents/ZORDataEdit.h"

#include <cairo.h>

#include <filesystem>

using namespace screenstest;

namespace {

// Taps through the main toolbar, its palettes and the hint pages, and checks which pages come up
// and which item waits to be placed. Each test starts on a painted plan with one room and the main
// page in front. A tap is followed by the posted steps and a new paint, so that the next tap is
// aimed at the current layout. The waiting item is held by the interface and is read again after
// each action that may change it.
class ToolbarRoadTest : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        // One room is the least that brings up tt_main, since an empty floor would get
        // tt_emptyfloor. It is also the number for which the add-room hint is shown.
        m_OpenPlan(1);
        m_Interface().m_UpdateToolbars();
        ASSERT_EQ(m_TopName(), L"tt_main");
        m_Paint(canvas);
    }
    // Taps the element of the page, then lets the posted steps run and
    // paints again.
    void m_TapOn(CUIMain* pPage, const wchar_t* pszName)
    {
        // A fatal assertion leaves only this helper and the test runs on, so a test that keeps
        // using the page has to check it too.
        ASSERT_NE(pPage, nullptr);
        m_Tap(m_CentreOf(pPage, pszName));
        m_Advance(0);
        m_Paint(canvas);
    }
    CString m_BottomName() const { return pRoot->m_GetBottomToolbar()->m_GetFrontPageName(); }
    void m_Write(const char* pszName)
    {
        const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "pages";
        std::filesystem::create_directories(dir);
        // The context still owns the surface returned by cairo_get_target, so nothing is destroyed
        // here.
        cairo_surface_write_to_png(cairo_get_target(canvas.context()), (dir / pszName).string().c_str());
    }

    // One canvas serves the whole test, so a pixel read or a written picture shows the state of
    // the latest paint.
    testsupport::TestCanvas canvas{kWidth, kHeight};
};

} // namespace

TEST_F(ToolbarRoadTest, AFamilyButtonOpensItsPaletteAndAPaletteTapChoosesTheItem)
{
    m_TapOn(m_TopPage(), L"door_single");
    CUIMain* pPalette = m_PaletteOf(L"door_single");
    ASSERT_NE(pPalette, nullptr);
    EXPECT_EQ(pPalette->m_GetName(), L"tt_sub_doors");
    EXPECT_EQ(pRoot->m_GetAttachedName(), L"tt_sub_doors");
    EXPECT_EQ(m_BottomName(), L"bt_additem_help") << "fewer than three items placed";
    // The family's default item waits, and the strip stays for the palette.
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_strImage, L"door_single");
    EXPECT_EQ(m_TopName(), L"tt_main");
    // Placed at the left under the toolbar's bottom edge.
    const CRect rcBorder = m_TopPage()->m_FindElement(CString(L"tt_main_border"))->m_GetRect();
    const CRect rcButton = m_TopPage()->m_FindElement(CString(L"door_single"))->m_GetRect();
    // As wide as the palette, so that its background is whole: white round
    // its last picture.
    const CRect rcPalette = pPalette->m_GetRect();
    // Unlike the radiator palette, this one is not centred under its button: it is pinned to the
    // left and starts two pixels outside the screen.
    EXPECT_EQ(rcPalette.left, -2);
    EXPECT_EQ(rcPalette.top, rcBorder.bottom);
    EXPECT_EQ(rcPalette.bottom, kHeight);
    EXPECT_GT(rcPalette.right, rcButton.Width() * 10);
    const CRect rcLast = pPalette->m_FindElement(CString(L"door_double_bifold"))->m_GetRect();
    // The right and bottom of a rectangle lie just outside it, so this point is diagonally clear
    // of the last picture and shows the palette's background.
    EXPECT_EQ(canvas.pixel(rcLast.right + 1, rcLast.bottom + 1), 0xFFFFFF);
    m_Write("road-doors-open.png");

    m_TapOn(pPalette, L"door_patio");
    // Read again after the tap, because the chosen patio door takes the place of the default
    // single door that the family button had set.
    const ItemToAdd* pItem = m_Interface().m_GetItemToAdd();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->m_nKind, 6);
    EXPECT_EQ(pItem->m_nSubType, 2);
    EXPECT_EQ(m_TopName(), L"tt_additem_fillswall") << "the item's hint page";
    m_Write("road-patio-hint.png");

    // The hint page's Cancel drops the item and brings the toolbar back.
    m_TapOn(m_TopPage(), L"Cancel");
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_EQ(m_TopName(), L"tt_main");
}

TEST_F(ToolbarRoadTest, APaletteOpensCentredUnderItsButton)
{
    m_TapOn(m_TopPage(), L"radiator");
    CUIMain* pPalette = m_PaletteOf(L"radiator");
    ASSERT_NE(pPalette, nullptr);
    const CRect rcButton = m_TopPage()->m_FindElement(CString(L"radiator"))->m_GetRect();
    // The palette is as wide as the screen and centred on the button, so part of it may lie
    // outside. With a screen 1024 wide and a button from 200 to 260, left is 230 - 512 = -282 and
    // right is 742.
    const int nLeft = (rcButton.left + rcButton.right) / 2 - kWidth / 2;
    EXPECT_EQ(pPalette->m_GetRect().left, nLeft);
    EXPECT_EQ(pPalette->m_GetRect().right, nLeft + kWidth);

    // The palette's pictures are laid out and can be tapped.
    m_TapOn(pPalette, L"radDouble");
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_nSubType, 1);
}

TEST_F(ToolbarRoadTest, TheAddItemHelpComesUntilThreeItemsArePlacedAndNotWithAMenuOpen)
{
    // Each pass starts with nPlaced tips counted: passes 0, 1 and 2 show the help and pass 3 keeps
    // the standard bar.
    for (int nPlaced = 0; nPlaced < 4; ++nPlaced) {
        SCOPED_TRACE(nPlaced);
        // The strip dims while an item waits: drop it and lay out again.
        m_Interface().m_SetItemToAdd(nullptr);
        ShowMainBottomToolbar(pRoot);
        m_Paint(canvas);
        m_TapOn(m_TopPage(), L"toilet");
        EXPECT_EQ(m_BottomName(), nPlaced < 3 ? L"bt_additem_help" : L"bt_main_std");
        m_Tap(CPoint(900, 700)); // beside the palette: it closes
        m_Advance(0);
        m_Paint(canvas);
        EXPECT_TRUE(pRoot->m_GetAttachedName().IsEmpty());
        EXPECT_EQ(m_BottomName(), L"bt_main_std");
        // No item is really placed in this test, so the count is raised by hand, and only after
        // the pass has been checked.
        m_Interface().m_CountTip();
    }
    m_Interface().m_SetItemToAdd(nullptr);
    m_Paint(canvas);
    EXPECT_FALSE(m_Interface().m_ShouldOfferPaletteTip(CString(L"tt_sub_toilet")));
}

TEST_F(ToolbarRoadTest, NoHelpWhileAMenuIsOpen)
{
    // An empty menu is enough, since its mere presence suppresses the help. Once it is removed,
    // the same question for the same palette is answered with yes.
    m_Data().m_SetMenu(std::make_unique<DocumentMenu>());
    EXPECT_FALSE(m_Interface().m_ShouldOfferPaletteTip(CString(L"tt_sub_toilet")));
    m_Data().m_SetMenu(nullptr);
    EXPECT_TRUE(m_Interface().m_ShouldOfferPaletteTip(CString(L"tt_sub_toilet")));
    // Asked with no menu open and no tips counted, so the refusal can come only from the page
    // name.
    EXPECT_FALSE(m_Interface().m_ShouldOfferPaletteTip(CString(L"tt_main_navigate")));
}

TEST_F(ToolbarRoadTest, TheStairsPalettesFirstPictureOpensItsSecondPaletteBelowItsBorder)
{
    m_TapOn(m_TopPage(), L"stairs");
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr) << "stairs choose no item";
    CUIMain* pStairs = m_PaletteOf(L"stairs");
    ASSERT_NE(pStairs, nullptr);
    m_TapOn(pStairs, L"stairs1");
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
    // The second palette hangs on the picture that opens it, not on the toolbar button, so it is
    // reached through that picture's attached group.
    CUIEltObject* pFirst = pStairs->m_FindElement(CString(L"stairs1"));
    ASSERT_NE(pFirst->m_GetAttachedGroup(), nullptr);
    CUIMain* pSecond = pFirst->m_GetAttachedGroup()->m_GetFrontPage();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->m_GetName(), L"tt_sub_stairs_1");
    const CRect rcBorder = pStairs->m_FindElement(CString(L"borderStairs"))->m_GetRect();
    EXPECT_EQ(pSecond->m_GetRect().top, rcBorder.bottom);
    // Centred on the border of the first palette and not on the tapped picture, by the same sum as
    // for a palette under its button.
    EXPECT_EQ(pSecond->m_GetRect().left, (rcBorder.left + rcBorder.right) / 2 - kWidth / 2);
    m_Write("road-stairs-second.png");

    m_TapOn(pSecond, L"stairsRearStraightL");
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_strStairsSide, L"rear");
    EXPECT_EQ(m_TopName(), L"tt_additem_sizeable");
}

TEST_F(ToolbarRoadTest, TheCompassStartsPlacingTheCompass)
{
    m_TapOn(m_TopPage(), L"more");
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
    // Choosing the compass starts a mode and leaves no item waiting, so the page that follows is
    // the compass tip and not an item's hint page.
    m_TapOn(m_PaletteOf(L"more"), L"compass");
    EXPECT_TRUE(m_Interface().m_IsSettingCompass());
    EXPECT_EQ(m_TopName(), L"tt_compass");
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
}

TEST_F(ToolbarRoadTest, TheAddRoomHintShowsBesideAOneRoomFloorInTheMainToolbar)
{
    CUIGroupHint* pHint = pRoot->m_GetHintGroup();
    EXPECT_EQ(pHint->m_GetFrontPageName(), L"hint_addroom");
    EXPECT_TRUE(m_Interface().m_IsMainToolbarState());

    m_Data().m_SetMenu(std::make_unique<DocumentMenu>());
    // The hint is decided again during a toolbar update, so each change of menu or room count in
    // this test is followed by one.
    m_Interface().m_UpdateToolbars();
    EXPECT_TRUE(pHint->m_IsEmpty()) << "closed with a menu open";
    m_Data().m_SetMenu(nullptr);
    m_Interface().m_UpdateToolbars();
    EXPECT_EQ(pHint->m_GetFrontPageName(), L"hint_addroom");

    m_Data().m_GetCurrentFloor()->m_AddNewRoom();
    m_Interface().m_UpdateToolbars();
    EXPECT_TRUE(pHint->m_IsEmpty()) << "closed with two rooms";

    // With no plan open nothing changes, not even the top toolbar.
    m_Top()->m_ShowPageByName(CString(L"tt_compass"));
    // The compass page shown above serves as a marker: no compass is being set, so an update that
    // did its work would replace it with another page.
    m_Data().m_SetDocumentOpen(0);
    m_Interface().m_UpdateToolbars();
    EXPECT_EQ(m_TopName(), L"tt_compass");
}

TEST_F(ToolbarRoadTest, WithDockedMenusAFamilyButtonOnlyOpensItsPaletteAndAPressBesideKeepsIt)
{
    // Set after the fixture has opened the plan but before the first tap, so it governs both how
    // the button behaves and what a press beside the palette does.
    m_App().bDockedMenus = true;
    m_TapOn(m_TopPage(), L"toilet");
    EXPECT_EQ(pRoot->m_GetAttachedName(), L"tt_sub_toilet");
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr) << "no default item with docked menus";
    EXPECT_EQ(m_BottomName(), L"bt_additem_help");
    // The same point closes the palette when menus are not docked, so the different outcome comes
    // from the docked setting.
    m_Tap(CPoint(900, 700));
    m_Advance(0);
    EXPECT_EQ(pRoot->m_GetAttachedName(), L"tt_sub_toilet");
    EXPECT_EQ(m_BottomName(), L"bt_additem_help");
}

TEST_F(ToolbarRoadTest, ADragOfMoreThanSixPixelsOutOfAPaletteStartsItsItemWithoutTheHintPage)
{
    m_TapOn(m_TopPage(), L"radiator");
    CUIMain* pPalette = m_PaletteOf(L"radiator");
    ASSERT_NE(pPalette, nullptr);
    const CPoint pt = m_CentreOf(pPalette, L"radDouble");
    m_Interface().m_OnMouseDown(pt);
    // The move is 6 pixels on each axis, about 8.5 in a straight line, and still starts nothing.
    // The limit therefore applies to each axis separately, and the later move of 7 pixels down
    // alone is enough.
    m_Interface().m_OnMouseMove(CPoint(pt.x + 6, pt.y + 6), true);
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_nSubType, 0) << "6 pixels: still the family's default";
    m_Interface().m_OnMouseMove(CPoint(pt.x, pt.y + 7), true);
    const ItemToAdd* pItem = m_Interface().m_GetItemToAdd();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->m_nSubType, 1);
    EXPECT_TRUE(pItem->m_bPlaceAtOnce);
    EXPECT_EQ(m_TopName(), L"tt_main") << "no hint page";
    // The drag starts its item once.
    m_Interface().m_SetItemToAdd(nullptr);
    // The item was cleared, yet going 20 pixels from the press point brings none back: one press
    // starts at most one item.
    m_Interface().m_OnMouseMove(CPoint(pt.x, pt.y + 20), true);
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
}

TEST_F(ToolbarRoadTest, TheExtraToolbarIsShownAndItsPreviewRectangleFound)
{
    // A minimal page with a named rectangle, so that the lookup has something to find. Its width
    // of 171 differs from the grid's 176, which lets the last check tell the two apart.
    m_App().m_GetPages()->emplace(
        L"roomcreator_preview",
        CString(L"<Page><Grid Width='176' Height='180'><Rectangle Name='rectRCPreview' Width='171' Height='150'/>"
                L"</Grid></Page>"));
    CUIGroupExtraToolbar* pExtra = pRoot->m_GetExtraToolbar();
    // Hidden by hand first, so that the call to show the toolbar has a state to change.
    pExtra->m_SetHidden(true);
    EXPECT_TRUE(m_Interface().m_IsExtraToolbarHidden());
    EXPECT_EQ(m_Interface().m_GetRCPreviewElement(), nullptr);
    m_Interface().m_ShowExtraToolbar();
    EXPECT_FALSE(m_Interface().m_IsExtraToolbarHidden());
    pExtra->m_ShowPages(CString(L"roomcreator_preview"), &m_Interface(), false);
    m_Interface().m_ResetExtraPagesRect();
    EXPECT_EQ(pExtra->m_GetFrontPage()->m_GetRect(), CRect(0, 0, kWidth, kHeight));
    // The element's width is read only after this paint, because resetting the page's rectangle
    // sets the outer bounds and the layout pass places what is inside.
    m_Paint(canvas);
    CUIEltObject* pPreview = m_Interface().m_GetRCPreviewElement();
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(pPreview->m_GetRect().Width(), 171);
}
