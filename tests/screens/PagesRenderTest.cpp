// Every page of the top toolbar family laid out at 1024 x 768 and drawn
// through the Cairo back end into renders/pages/<name>.png, with the
// program's own pictures; a few pixels and texts checked.

#include "screens/ScreensFixture.h"

#include "screens/RenderChecks.h"

#include "screens/TopToolbar.h"
#include "screens/UITTPalettes.h"
#include "screens/UITopToolbar.h"
#include "ui/UIEltText.h"
#include "ui/UILayout.h"

#include <cairo.h>

#include <filesystem>
#include <string>

using namespace screenstest;

namespace {

// Shows the main toolbar, each palette and each hint page in turn, writes each one as a picture
// and checks its class or texts, its bounds and a few pixels. A single test runs them all: the
// toolbar with energy mode off and on, then the palettes named here, then the pages of Hints().
// m_Render does the showing, painting and writing for all three groups. The energy mode belongs to
// the shared document data, so it is set back to false before the palettes are drawn.
const wchar_t* const kPalettes[] = {
    L"tt_sub_doors",   L"tt_sub_windows", L"tt_sub_stairs", L"tt_sub_stairs_1",  L"tt_sub_stairs_2",
    L"tt_sub_stairs_3", L"tt_sub_stairs_4", L"tt_sub_bath",  L"tt_sub_toilet",    L"tt_sub_basin",
    L"tt_sub_sink",    L"tt_sub_shower",  L"tt_sub_radiators", L"tt_sub_cupboard", L"tt_sub_worktop",
    L"tt_sub_hob",     L"tt_sub_fireplace", L"tt_sub_more"};

// A hint page and the texts it must show, in the order of its element tree. The "Cancel" text is
// left out here, as the test appends it for every page.
struct Hint {
    const wchar_t* page;
    std::vector<const wchar_t*> texts;
};

const std::vector<Hint>& Hints()
{
    // The texts are compared exactly, so small differences count: tt_additem_sizeable says "for
    // custom size" where the others say "for a custom size".
    static const std::vector<Hint> hints = {
        {L"tt_additem_fixed", {L"Tap a wall to add at standard size"}},
        {L"tt_additem_fillswall",
         {L"Tap a wall to add at standard size", L"Double tap a wall to fill it", L"Drag along wall for a custom size"}},
        {L"tt_additem_fillswall_doubletap",
         {L"Tap a wall to add at standard size", L"Double tap a wall to fill it", L"Drag along wall for a custom size"}},
        {L"tt_additem_fillswall_iOS_no_fill",
         {L"Tap a wall to add at standard size", L"Double tap a wall to fill it", L"Drag along wall for a custom size"}},
        {L"tt_additem_doubletap_fillswall_no_drag",
         {L"Tap a wall to add at standard size", L"Double tap a wall to fill it"}},
        {L"tt_additem_singletap_fillswall", {L"Tap to fill wall", L"Drag along wall for a custom size"}},
        {L"tt_additem_sizeable", {L"Tap a wall to add at standard size", L"Drag along wall for custom size"}},
        {L"tt_additem_roomsizable", {L"Tap and drag to size in a room"}},
        {L"tt_additem_roomfixed", {L"Tap to add in a room"}},
        {L"tt_additem_external", {L"Tap outside the plan to add"}},
        {L"tt_splitter", {L"Tap a wall to split it in two - each half can then be dragged"}},
        {L"tt_diagonal", {L"Tap a corner of a room to create a 45 degree angled wall"}},
        {L"tt_curvedwall", {L"Tap a corner of a room to create a curved corner"}},
    };
    return hints;
}

class PagesRenderTest : public ScreensFixture {
protected:
    // The page shown alone in the top toolbar group, laid out and drawn;
    // the render is written as renders/pages/<file>.png.
    CUIMain* m_Render(testsupport::TestCanvas& canvas, const CString& strName, const std::string& file)
    {
        // The page has to be on top and have its rectangle before the paint, and the paint has to
        // come before the file is written. The picture is saved before the caller checks anything,
        // so a failing page can still be looked at.
        m_Top()->m_ShowPageByName(strName);
        m_Top()->m_SetPagesRect(GetScreenRect());
        m_Paint(canvas);
        const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "pages";
        std::filesystem::create_directories(dir);
        cairo_surface_write_to_png(cairo_get_target(canvas.context()), (dir / (file + ".png")).string().c_str());
        return m_TopPage();
    }
};

} // namespace

TEST_F(PagesRenderTest, EveryPageIsMadeByItsClassAndDrawnOnScreen)
{
    m_OpenPlan(1);
    for (bool bEPC : {false, true}) {
        // Set before the page is shown, because the mode decides whether the toolbar's tree holds
        // the "epcmenu" element.
        m_Data().m_SetEPCMode(bEPC);
        testsupport::TestCanvas canvas(kWidth, kHeight);
        CUIMain* pMain = m_Render(canvas, CString(L"tt_main"), bEPC ? "tt_main-epc" : "tt_main");
        ASSERT_NE(dynamic_cast<CUITopToolbar*>(pMain), nullptr);
        ASSERT_TRUE(pMain->m_HasLayout());
        EXPECT_EQ(pMain->m_FindElement(CString(L"epcmenu")) != nullptr, bEPC);
        // The strip's gradient runs from white to light blue above its grey
        // bottom line.
        const CRect rcBorder = pMain->m_FindElement(CString(L"tt_main_border"))->m_GetRect();
        EXPECT_EQ(rcBorder.Height(), 62);
        EXPECT_TRUE(Near(canvas.pixel(1000, rcBorder.top + 1), 0xFFFFFF)) << std::hex << canvas.pixel(1000, 1);
        // With blue in the high byte, 0xEBC0AC is blue EB, green C0 and red AC, the light blue at
        // the foot of the gradient.
        EXPECT_TRUE(Near(canvas.pixel(1000, rcBorder.bottom - 3), 0xEBC0AC));
        // The grey line lies on the bottom edge, half a pixel either side.
        const int nLine = canvas.pixel(1000, rcBorder.bottom);
        // The wide tolerance of 0x30 allows for a line that covers only half of this pixel row and
        // so blends with what lies beside it.
        EXPECT_TRUE(Near(nLine, 0xA0A0A0, 0x30)) << std::hex << nLine;
        // Every button is a 48-high picture inside the strip.
        for (const wchar_t* name : {L"door_single", L"stairs", L"hob", L"more", L"splitter", L"curve"}) {
            const CRect rc = pMain->m_FindElement(CString(name))->m_GetRect();
            EXPECT_EQ(rc.Height(), 48) << Text::m_ToUtf8(name);
            EXPECT_TRUE(rc.left >= 0 && rc.right <= kWidth && rc.top >= rcBorder.top && rc.bottom <= rcBorder.bottom);
        }
    }
    m_Data().m_SetEPCMode(false);

    // One canvas serves all the pages that follow; each page's pixels are read before the next
    // m_Render paints over them.
    testsupport::TestCanvas canvas(kWidth, kHeight);
    for (const wchar_t* name : kPalettes) {
        SCOPED_TRACE(Text::m_ToUtf8(name));
        CUIMain* pPage = m_Render(canvas, CString(name), Text::m_ToUtf8(name));
        EXPECT_NE(dynamic_cast<CUITTDraggableItems*>(pPage), nullptr);
        ASSERT_TRUE(pPage->m_HasLayout());
        const CRect rc = pPage->m_GetBounds();
        EXPECT_TRUE(rc.left >= 0 && rc.right <= kWidth && rc.top >= 0 && rc.Width() > 48) << "on screen";
        // Centred at the top, white behind the pictures.
        EXPECT_LE(std::abs((rc.left + rc.right) / 2 - kWidth / 2), 1);
        EXPECT_EQ(canvas.pixel(rc.left + 2, rc.top + 2), 0xFFFFFF);
    }
    for (const Hint& hint : Hints()) {
        SCOPED_TRACE(Text::m_ToUtf8(hint.page));
        CUIMain* pPage = m_Render(canvas, CString(hint.page), Text::m_ToUtf8(hint.page));
        ASSERT_TRUE(pPage->m_HasLayout());
        std::vector<CString> texts;
        CollectTexts(*pPage->m_GetLayout(), texts);
        std::vector<CString> expected(hint.texts.begin(), hint.texts.end());
        // "Cancel" is the last text in the tree, and the comparison covers the order as well as
        // the words.
        expected.push_back(CString(L"Cancel"));
        EXPECT_EQ(texts, expected);
        CUIEltObject* pCancel = pPage->m_FindElement(CString(L"Cancel"));
        ASSERT_NE(pCancel, nullptr);
        EXPECT_EQ(pCancel->m_GetMouseUpHandler(), L"IfcCancel_MouseUp");
        EXPECT_EQ(pCancel->m_GetKey(), L"Esc");
        // "tt_additem" is ten characters long, so this picks out tt_splitter, tt_diagonal and
        // tt_curvedwall. Those three name the Esc key in their tool tip; the tt_additem pages
        // answer to the same key but show no tip.
        const bool bTool = CString(hint.page).Left(10) != L"tt_additem";
        EXPECT_EQ(pCancel->m_GetToolTip(), bTool ? L"Cancel (Esc)" : L"");
        const CRect rcButton = pCancel->m_GetRect();
        EXPECT_EQ(rcButton.Width(), 60);
        EXPECT_EQ(rcButton.Height(), 25);
        // The button's gradient starts light and ends dark.
        EXPECT_TRUE(Near(canvas.pixel(rcButton.left + 3, rcButton.top + 2), 0xCBB6BC));
        EXPECT_TRUE(Near(canvas.pixel(rcButton.left + 3, rcButton.bottom - 3), 0x2B1617, 40));
        // A page with more than one hint text is 710 wide and a page with a single one 600;
        // "Cancel" does not count.
        EXPECT_EQ(pPage->m_GetBounds().Width(), hint.texts.size() > 1 ? 710 : 600);
    }
}
