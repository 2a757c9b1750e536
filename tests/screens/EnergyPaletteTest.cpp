// The energy palette: its pictures and the symbol items they give, the
// typed codes that reach them in an energy survey, a symbol placed on a
// wall from it, and its page drawn under the main toolbar.

#include "screens/ScreensFixture.h"

#include "screens/RenderChecks.h"

#include "app/UndoData.h"
#include "foundation/KeyboardState.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "screens/ItemCodes.h"
#include "screens/UITTSubEPCMenu.h"
#include "ui/UILayout.h"

#include <cairo.h>

#include <filesystem>

using namespace screenstest;

namespace {

// Checks the palette at two levels. The table feeds the first test, which builds the page by
// itself and asks it for the item behind each picture. The other tests start from m_OpenSurvey,
// which must come first because it supplies the room, the energy mode and the plan scale; they
// then reach the palette by typed code, by taps or by page name. What they check is the pending
// item, the room's own item list, or the rectangles and pixels left by the last paint on the
// shared canvas.
struct Row {
    const wchar_t* name;
    const wchar_t* code;
    const wchar_t* tip;
    const wchar_t* image;
    const wchar_t* symbol;
    const wchar_t* caption;
};

// Image and symbol are separate columns because they can differ: energyBir draws energy_bir but
// places energy_boiler. The ";default=1" on energyPRG belongs to its code text, and it is the
// entry that P alone reaches.
const Row kRows[] = {
    {L"energyPRG", L"P,P;default=1", L"Programmer (P)", L"energy_prg", L"energy_prog", L"Programmer"},
    {L"energyStat", L"P,S", L"Room stats (P,S)", L"energy_stat", L"energy_stat", L"Stat"},
    {L"energyHatch", L"P,L", L"Loft hatch (P,L)", L"energy_hatch", L"energy_hatch", L"Loft"},
    {L"energyUFHM", L"P,U", L"UFHM (P,U)", L"energy_ufhm", L"energy_ufhm", L"UFHM"},
    {L"energyFlue", L"P,F", L"Boiler flue (P,F)", L"energy_flue", L"energy_flue", L"Flue"},
    {L"energyBir", L"P,B", L"Boiler (P,B)", L"energy_bir", L"energy_boiler", L"Boiler"},
    {L"energyCyl", L"P,C", L"Cylinder (P,C)", L"energy_cyl", L"energy_watercyl", L"Cylinder"},
    {L"energyGmtr", L"P,G", L"Gas meter (P,G)", L"energy_gmtr", L"energy_gasmeter", L"Gas"},
    {L"energyEmtr", L"P,E", L"Electric meter (P,E)", L"energy_emtr", L"energy_elecmeter", L"Electric"},
    {L"energyStopcock", L"P,K", L"Stop cock (P,K)", L"energy_stopcock", L"energy_stopcock", L"Stopcock"},
    {L"energyCU", L"P,N", L"Consumer unit (P,N)", L"energy_cu", L"energy_cu", L"Consumer"},
};

// The cast keeps one UTF-16 unit, enough for the plain letters typed here. A character above
// 0xFFFF would be cut where wchar_t has 32 bits.
KeyboardState Key(wchar_t c)
{
    return KeyboardState(KeyboardState::kCharacter, static_cast<char16_t>(c), 0);
}

class EnergyPaletteTest : public ScreensFixture {
protected:
    // An energy survey of the default room (a 2 m square from (0, 0) to
    // (-2000, -2000), its first wall along y = 0) at 10 mm a pixel: the plan
    // point (x, y) lies at (600 + x/10, 500 + y/10).
    void m_OpenSurvey()
    {
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        m_Advance(0);
        m_App().m_Update();
        m_Interface().m_RestoreLastStep();
        m_Data().m_SetEPCMode(true);
        // These settings and View describe the same scale, so they must change together. The
        // offset (600, 500) is the pixel where plan point (0, 0) falls.
        CZORMapping& mapping = *m_Interface().m_GetMapping();
        mapping.m_SetBaseScale(0.001);
        mapping.m_SetZoom(100);
        mapping.m_SetOrigin(CMPoint(0, 0));
        mapping.m_SetOffset(CPoint(600, 500));
        m_Interface().m_SetViewRect(CRect(0, 0, kWidth, kHeight));
        m_Interface().m_UpdateToolbars();
        m_Paint(canvas);
        // Saved last, once room, mode and view are in place, so that a step count read afterwards
        // starts from the finished survey.
        m_Interface().m_SaveUndo();
    }
    // View(-1000, 30) gives (500, 503). The division drops any remainder towards zero, so only
    // multiples of 10 map exactly.
    static CPoint View(int x, int y) { return CPoint(600 + x / 10, 500 + y / 10); }
    // Takes the first room without checking for one, so it may be called only after m_OpenSurvey
    // has added the default room.
    CRoom* m_Room() { return m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().front(); }
    // Keeps the room's order, which lets a test take back() as the symbol just added. The pointers
    // are borrowed: the room still owns the items, so the list must not be used after one is
    // removed.
    std::vector<CRoomItem*> m_Symbols()
    {
        std::vector<CRoomItem*> found;
        for (const auto& pItem : m_Room()->m_GetItems())
            if (pItem->m_GetItemKind() == 31)
                found.push_back(pItem.get());
        return found;
    }

    // m_OpenSurvey paints here too, so a pixel read later shows whatever the latest paint left.
    testsupport::TestCanvas canvas{kWidth, kHeight};
};

} // namespace

TEST_F(EnergyPaletteTest, EveryPictureGivesItsSizeableSymbolWithItsCaption)
{
    std::unique_ptr<CUIMain> pPage = CreateUIPage(CString(L"tt_sub_epcmenu"), pRoot);
    // The page is created by name, so the cast proves that the name leads to this class and not to
    // a plain page.
    ASSERT_NE(dynamic_cast<CUITTSubEPCMenu*>(pPage.get()), nullptr);
    pPage->m_ObtainLayout(true);
    ASSERT_TRUE(pPage->m_HasLayout());
    for (const Row& row : kRows) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(row.name)));
        CUIEltObject* pElement = pPage->m_FindElement(CString(row.name));
        ASSERT_NE(pElement, nullptr);
        EXPECT_EQ(pElement->m_GetShortcut(), row.code);
        EXPECT_EQ(pElement->m_GetToolTip(), row.tip);
        // The handler is the element's name with its first letter raised: energyPRG gives
        // EnergyPRG_MouseUp.
        CString strHandler(row.name);
        strHandler[0] = static_cast<wchar_t>(std::towupper(strHandler[0]));
        EXPECT_EQ(pElement->m_GetMouseUpHandler(), strHandler + L"_MouseUp");
        EXPECT_TRUE(pPage->m_IsItemButton(pElement));

        const std::unique_ptr<ItemToAdd> pItem = pPage->m_CreateItemToAddFor(pElement);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(pItem->m_nKind, 31);
        EXPECT_EQ(pItem->m_strPlacingPage, L"tt_additem_sizeable");
        EXPECT_EQ(pItem->m_strImage, row.image);
        EXPECT_EQ(pItem->m_strSymbol, row.symbol);
        EXPECT_TRUE(pItem->m_bEnergy);
        EXPECT_EQ(pItem->m_GetProperty(CString(L"caption")), row.caption);
        // The consumer unit alone carries an itemname. An absent property also reads as empty
        // text, so the property count below is what shows that the other items have no itemname at
        // all.
        const bool bConsumerUnit = CString(row.name) == L"energyCU";
        EXPECT_EQ(pItem->m_GetProperty(CString(L"itemname")), bConsumerUnit ? L"Cu" : L"");
        EXPECT_EQ(pItem->m_Properties.size(), bConsumerUnit ? 2u : 1u);
    }
    // The grid and the page give nothing.
    for (const wchar_t* name : {L"DraggableItems", L"tt_sub_epcmenu", L"energy", L""})
        EXPECT_EQ(pPage->m_CreateItemToAdd(CString(name)), nullptr) << Text::m_ToUtf8(CString(name));
}

TEST_F(EnergyPaletteTest, TypingPThenNStartsTheConsumerUnit)
{
    m_OpenSurvey();
    // The whole key sequence goes in at once. P is also a complete code by itself, so N has to be
    // taken into account before the default is chosen.
    ASSERT_TRUE(StartItemByCode(&m_Interface(), {Key(L'P'), Key(L'N')}));
    const ItemToAdd* pItem = m_Interface().m_GetItemToAdd();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->m_nKind, 31);
    EXPECT_EQ(pItem->m_strImage, L"energy_cu");
    EXPECT_EQ(pItem->m_GetProperty(CString(L"caption")), L"Consumer");
    EXPECT_EQ(pItem->m_GetProperty(CString(L"itemname")), L"Cu");
    EXPECT_TRUE(pItem->m_bEnergy);
    EXPECT_EQ(m_TopName(), L"tt_additem_sizeable");

    // "P" alone: the group's default, the programmer.
    ASSERT_TRUE(StartItemByCode(&m_Interface(), {Key(L'P')}));
    // The item is asked for again, since pItem came from the earlier start. The second code takes
    // over without the first item being placed or cancelled.
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_strSymbol, L"energy_prog");
}

TEST_F(EnergyPaletteTest, TheBoilerPictureThenAWallAddsACaptionedBoilerAsOneStep)
{
    m_OpenSurvey();
    // Both counts are taken before the palette opens, so the single step expected at the end
    // covers opening, picking and placing together.
    const size_t nSymbols = m_Symbols().size();
    const int nSteps = m_Interface().m_GetUndoStepCount();
    m_Tap(m_CentreOf(m_TopPage(), L"epcmenu"));
    m_Advance(0);
    m_Paint(canvas);
    CUIMain* pPalette = m_PaletteOf(L"epcmenu");
    ASSERT_NE(dynamic_cast<CUITTSubEPCMenu*>(pPalette), nullptr);
    // The palette is painted before this tap because the tap aims at the picture's place on the
    // screen.
    m_Tap(m_CentreOf(pPalette, L"energyBir"));
    m_Advance(0);
    m_Paint(canvas);
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);

    // The point is halfway along the first wall, which runs from x = 0 to -2000, and 30 mm off its
    // line: 3 pixels at this scale.
    m_Interface().m_OnMouseMove(View(-1000, 30), false);
    m_Tap(View(-1000, 30));
    m_Advance(0);
    const std::vector<CRoomItem*> symbols = m_Symbols();
    ASSERT_EQ(symbols.size(), nSymbols + 1);
    CRoomItem* pBoiler = symbols.back();
    EXPECT_EQ(pBoiler->m_GetSymbolName(), L"energy_boiler");
    EXPECT_EQ(pBoiler->m_GetExtraText(), L"Boiler");
    EXPECT_EQ(pBoiler->m_GetWall(), m_Room()->m_GetWalls().front().get());
    // The energy palette's symbols take the resizable placement.
    EXPECT_EQ(pBoiler->m_GetOptionBits(), 2);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
}

TEST_F(EnergyPaletteTest, ThePaletteOpensUnderTheEnergyButtonWithTheConsumerUnitAcrossItsLastRow)
{
    m_OpenSurvey();
    m_Top()->m_ShowPageByName(CString(L"tt_sub_epcmenu"));
    m_Top()->m_SetPagesRect(GetScreenRect());
    m_Paint(canvas);
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "pages";
    // Creating a folder that already exists is no error, so repeated runs work. The checks below
    // read the elements and the canvas, not the saved picture.
    std::filesystem::create_directories(dir);
    cairo_surface_write_to_png(cairo_get_target(canvas.context()), (dir / "tt_sub_epcmenu.png").string().c_str());

    CUIMain* pPage = m_TopPage();
    ASSERT_NE(dynamic_cast<CUITTSubEPCMenu*>(pPage), nullptr);
    // The rectangles are read after the paint, when the page has been laid out in the screen given
    // above.
    const CRect rcGrid = pPage->m_FindElement(CString(L"DraggableItems"))->m_GetRect();
    const CRect rcFirst = pPage->m_FindElement(CString(L"energyPRG"))->m_GetRect();
    const CRect rcFifth = pPage->m_FindElement(CString(L"energyFlue"))->m_GetRect();
    const CRect rcSixth = pPage->m_FindElement(CString(L"energyBir"))->m_GetRect();
    const CRect rcUnit = pPage->m_FindElement(CString(L"energyCU"))->m_GetRect();
    // Five pictures 48 high to a row; the consumer unit alone below them,
    // centred across the grid.
    EXPECT_EQ(rcFirst.Height(), 48);
    // With eleven pictures, five to a row, the first and fifth share a top, the sixth starts the
    // second row, and the eleventh is left over for the third.
    EXPECT_EQ(rcFirst.top, rcFifth.top);
    EXPECT_GT(rcFifth.left, rcFirst.left);
    EXPECT_EQ(rcSixth.left, rcFirst.left);
    EXPECT_GE(rcSixth.top, rcFirst.bottom);
    EXPECT_GE(rcUnit.top, rcSixth.bottom);
    // One pixel of slack, because halving an odd width in whole numbers loses half a pixel.
    EXPECT_LE(std::abs(rcUnit.CenterPoint().x - rcGrid.CenterPoint().x), 1);
    // Centred at the top, white behind the pictures.
    const CRect rc = pPage->m_GetBounds();
    EXPECT_LE(std::abs((rc.left + rc.right) / 2 - kWidth / 2), 1);
    EXPECT_EQ(canvas.pixel(rc.left + 2, rc.top + 2), 0xFFFFFF);
}
