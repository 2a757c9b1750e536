// The bottom bars, their sub-bars, the add-item help, the tips, the add-room
// hint, the keypad and the save notices laid out at 1024 x 768 and drawn
// through the Cairo back end into renders/pages/<name>.png; a few pixels
// and texts checked.

#include "screens/PlanCommandsFixture.h"

#include "screens/RenderChecks.h"

#include "ui/UIEltText.h"
#include "ui/UILayout.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <filesystem>

using namespace screenstest;

namespace {

// Gives the tests a page drawn on a canvas they own, plus the rectangles of its named elements, so
// that layout and pixels can be checked against each other.
class BottomPagesRenderTest : public PlanCommandsFixture {
protected:
    // The page shown alone in the top toolbar group over the screen, drawn
    // and written as renders/pages/<name>.png.
    CUIMain* m_Render(testsupport::TestCanvas& canvas, const wchar_t* pszName)
    {
        // The page is chosen and given the whole screen as its area before painting, so pages that
        // sit at the bottom or right edge land there. The page returned is the one on top after
        // the paint, and its rectangles match the pixels on the canvas.
        m_Top()->m_ShowPageByName(CString(pszName));
        m_Top()->m_SetPagesRect(GetScreenRect());
        m_Paint(canvas);
        const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "pages";
        std::filesystem::create_directories(dir);
        const std::string file = Text::m_ToUtf8(pszName) + ".png";
        // cairo_get_target returns the surface the context draws on without passing ownership, so
        // it must not be destroyed here. An existing picture of the same name is replaced.
        cairo_surface_write_to_png(cairo_get_target(canvas.context()), (dir / file).string().c_str());
        return m_TopPage();
    }
    // A missing name marks the test as failed but returns an empty rectangle, so the remaining
    // checks still run. ASSERT_NE can't be used here, since it needs a function returning void.
    // The page itself must not be null.
    static CRect m_RectOf(CUIMain* pPage, const wchar_t* pszName)
    {
        CUIEltObject* pElement = pPage->m_FindElement(CString(pszName));
        EXPECT_NE(pElement, nullptr) << Text::m_ToUtf8(pszName);
        return pElement ? pElement->m_GetRect() : CRect();
    }
};

} // namespace

TEST_F(BottomPagesRenderTest, EveryPageIsLaidOutOnScreenAndDrawn)
{
    m_OpenAddressedPlan(1);
    const wchar_t* const pages[] = {L"bt_main_std", L"bt_main_epc", L"bt_sub_rotateclockwise", L"bt_sub_fliphorizontal",
                                    L"bt_sub_flipvertical", L"bt_additem_help", L"tt_newfloor", L"tt_copyroombelow",
                                    L"tt_checksizes", L"tt_compass", L"tt_floorviewenergy", L"tt_emptyfloor",
                                    L"hint_addroom", L"numpad", L"save_done", L"save_started"};
    for (const wchar_t* name : pages) {
        SCOPED_TRACE(Text::m_ToUtf8(name));
        // A new canvas for each page keeps the drawing of one from showing in the picture of the
        // next.
        testsupport::TestCanvas canvas(kWidth, kHeight);
        CUIMain* pPage = m_Render(canvas, name);
        // These two asserts leave the whole test, so after a failure the pages later in the list
        // are not drawn.
        ASSERT_NE(pPage, nullptr);
        ASSERT_TRUE(pPage->m_HasLayout());
        const CRect rc = pPage->m_GetBounds();
        // Right and bottom lie one past the last pixel, so they may equal the screen size. The
        // size checks are needed because an empty rectangle at 0,0 would pass the other four.
        EXPECT_TRUE(rc.left >= 0 && rc.right <= kWidth && rc.top >= 0 && rc.bottom <= kHeight && rc.Width() > 0 && rc.Height() > 0);
    }
}

TEST_F(BottomPagesRenderTest, TheBottomBarIsAGradientStripOfFortyFourPixels)
{
    m_OpenAddressedPlan(1);
    testsupport::TestCanvas canvas(kWidth, kHeight);
    CUIMain* pBar = m_Render(canvas, L"bt_main_std");
    const CRect rcBorder = m_RectOf(pBar, L"bt_main_border");
    EXPECT_EQ(rcBorder.Height(), 44);
    EXPECT_EQ(rcBorder.bottom, kHeight);
    // Two samples near the left edge, one close to the top and one close to the bottom, show the
    // gradient. With red in the low byte, 0xEBC0AC is red 0xAC, green 0xC0 and blue 0xEB, a light
    // blue that runs down to white.
    EXPECT_TRUE(Near(canvas.pixel(2, rcBorder.top + 1), 0xEBC0AC)) << std::hex << canvas.pixel(2, rcBorder.top + 1);
    EXPECT_TRUE(Near(canvas.pixel(2, rcBorder.bottom - 2), 0xFFFFFF));
    for (const wchar_t* name : {L"Cancel", L"Undo", L"Save", L"Address", L"Help", L"Rotate", L"FloorUp", L"Finish"}) {
        const CRect rc = m_RectOf(pBar, name);
        // The buttons are 48 pixels high against the strip's 44, so they can't fit inside it; only
        // their left and right edges are checked against the screen.
        EXPECT_EQ(rc.Height(), 48) << Text::m_ToUtf8(name);
        EXPECT_TRUE(rc.left >= 0 && rc.right <= kWidth) << Text::m_ToUtf8(name);
    }
    EXPECT_LT(m_RectOf(pBar, L"Cancel").right, m_RectOf(pBar, L"Undo").left);
    EXPECT_LT(m_RectOf(pBar, L"FloorUp").right, m_RectOf(pBar, L"Finish").left);
}

TEST_F(BottomPagesRenderTest, TheAddItemHelpVeilsThePlanAboveItsDarkPanel)
{
    m_OpenAddressedPlan(1);
    testsupport::TestCanvas canvas(kWidth, kHeight);
    CUIMain* pHelp = m_Render(canvas, L"bt_additem_help");
    const CRect rcVeil = m_RectOf(pHelp, L"rectModal");
    const CRect rcBorder = m_RectOf(pHelp, L"Border");
    EXPECT_EQ(rcBorder.Height(), 50);
    // The veil ends exactly where the panel starts, with neither a gap nor an overlap that would
    // darken the panel's first rows.
    EXPECT_EQ(rcVeil.bottom, rcBorder.top);
    // "#65000000" over white: 255 * (1 - 0x65 / 255) = 154.
    EXPECT_TRUE(Near(canvas.pixel(5, rcVeil.top + 100), 0x9A9A9A, 6)) << std::hex << canvas.pixel(5, rcVeil.top + 100);
    // Blue is the high byte, so this is a very dark blue. The tolerance of 6 matches the veil's
    // check above.
    EXPECT_TRUE(Near(canvas.pixel(5, rcBorder.top + 2), 0x1F0000, 6));
    std::vector<CString> texts;
    CollectTexts(*pHelp->m_GetLayout(), texts);
    EXPECT_EQ(texts.front(), L"There are three ways to add a symbol.");
    // The search compares whole strings, so the two spaces after "will" are part of the expected
    // text and must stay.
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString(L"Others will  automatically fill the wall.")), texts.end());
}

TEST_F(BottomPagesRenderTest, TipsShareTheirLayoutWithTheirOwnWidths)
{
    m_OpenAddressedPlan(1);
    // A null button marks a tip whose button checks are skipped; its width and position are still
    // tested.
    struct Case {
        const wchar_t* page;
        int nWidth;
        const wchar_t* button;
    };
    const Case cases[] = {{L"tt_newfloor", 650, L"Cancel"},       {L"tt_copyroombelow", 450, L"Finish"},
                          {L"tt_checksizes", 650, L"Done"},       {L"tt_compass", 600, L"floorCompassDone"},
                          {L"tt_floorviewenergy", 600, L"floorEnergyDone"}, {L"tt_emptyfloor", 600, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(c.page));
        testsupport::TestCanvas canvas(kWidth, kHeight);
        CUIMain* pTip = m_Render(canvas, c.page);
        const CRect rc = pTip->m_GetBounds();
        EXPECT_EQ(rc.Width(), c.nWidth);
        EXPECT_EQ(rc.top, 0);
        // Halving whole numbers can lose a pixel, hence the allowance of 1. On the 1024 screen a
        // 650 wide tip centred exactly runs from 187 to 837, and its middle, 512, equals half the
        // width.
        EXPECT_LE(std::abs((rc.left + rc.right) / 2 - kWidth / 2), 1);
        if (!c.button)
            continue;
        const CRect rcButton = m_RectOf(pTip, c.button);
        EXPECT_EQ(rcButton.Width(), 60);
        EXPECT_EQ(rcButton.Height(), 25);
        // The button shades from light at the top to dark at the bottom. The lower sample gets a
        // much wider tolerance, 40, than the default used for the upper one.
        EXPECT_TRUE(Near(canvas.pixel(rcButton.left + 3, rcButton.top + 2), 0xCBB6BC));
        EXPECT_TRUE(Near(canvas.pixel(rcButton.left + 3, rcButton.bottom - 3), 0x2B1617, 40));
    }
}

TEST_F(BottomPagesRenderTest, TheKeypadStandsAtTheRightAboveTheBottomEdge)
{
    m_OpenAddressedPlan(1);
    testsupport::TestCanvas canvas(kWidth, kHeight);
    CUIMain* pPad = m_Render(canvas, L"numpad");
    const CRect rcGrid = m_RectOf(pPad, L"numpad_grid");
    EXPECT_EQ(rcGrid.Width(), 215);
    EXPECT_EQ(rcGrid.Height(), 422);
    EXPECT_EQ(rcGrid.right, kWidth);
    // On a 768 high screen the keypad ends at 635, and with its height of 422 it starts at 213;
    // the top is printed on failure.
    EXPECT_EQ(rcGrid.bottom, kHeight - 133) << rcGrid.top;
    for (const wchar_t* key : {L"Number1", L"Number5", L"Number0", L"Units", L"Cancel"}) {
        const CRect rc = m_RectOf(pPad, key);
        // Edges may touch the grid's own, but no key may reach past them.
        EXPECT_TRUE(rc.left >= rcGrid.left && rc.right <= rcGrid.right && rc.top >= rcGrid.top && rc.bottom <= rcGrid.bottom) << Text::m_ToUtf8(key);
    }
    EXPECT_GT(m_RectOf(pPad, L"Enter").Width(), m_RectOf(pPad, L"Delete").Width());
    EXPECT_EQ(m_RectOf(pPad, L"numpad_sizebox").Width(), 120);
}

TEST_F(BottomPagesRenderTest, TheSaveNoticesSayDoneAndSaving)
{
    m_OpenAddressedPlan(1);
    for (const wchar_t* page : {L"save_done", L"save_started"}) {
        SCOPED_TRACE(Text::m_ToUtf8(page));
        testsupport::TestCanvas canvas(kWidth, kHeight);
        CUIMain* pNotice = m_Render(canvas, page);
        const CRect rc = pNotice->m_GetBounds();
        EXPECT_EQ(rc.Width(), 354);
        EXPECT_EQ(rc.Height(), 142);
        std::vector<CString> texts;
        CollectTexts(*pNotice->m_GetLayout(), texts);
        // Must be an assert, because texts[0] is read next and would be out of range on an empty
        // list.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], CString(page) == L"save_done" ? L"Done." : L"Saving...");
        // The white text reads against the picture behind it: the ground of
        // the text's own box, its commonest pixel, is dark enough.
        const CRect rcText = m_RectOf(pNotice, L"txtNotice");
        // Counts how often each exact pixel value occurs in the text's box. Letter edges blend
        // into many different values, so the plain ground behind them gathers the highest count.
        std::map<int, int> counts;
        for (int y = rcText.top; y < rcText.bottom; ++y)
            for (int x = rcText.left; x < rcText.right; ++x)
                ++counts[canvas.pixel(x, y)];
        // On an empty map max_element returns end(), which must not be dereferenced, so a text box
        // without area stops the test here.
        ASSERT_FALSE(counts.empty());
        // Picks the entry with the highest count and takes its key, the pixel value. On a tie the
        // lowest value wins, since the map is ordered and the first maximum is kept.
        const int nGround = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
        EXPECT_GE(Contrast(0xFFFFFF, nGround), 4.5) << std::hex << nGround;
    }
}
