// The energy-survey dialogs: the lights of a room, the wall construction of
// a building part, and the totals of a floor or of one building part of it,
// opened as the plan opens them and pressed at their laid-out pixels.

#include "DialogFixture.h"

#include "model/ZORData.h"
#include "platform/generated/GeneratedDataIpad.h"
#include "screens/UIDlgEPCConstruction.h"
#include "screens/UIDlgEPCExtensionTotals.h"
#include "screens/UIDlgEPCFloorTotals.h"
#include "screens/UIDlgEPCLights.h"
#include "support/TestCanvas.h"
#include "ui/UIEltCheckBox.h"
#include "ui/UILayout.h"

#include <cairo.h>

#include <filesystem>

namespace {

// Exercises the energy-survey dialogs against live model data: a test sets counts or wall records,
// opens a dialog, presses its boxes, then compares the model, the ticks and the list of undo
// steps. The helpers read from the front page, so they depend on the dialog under test being on
// top. Closing and other posted work takes effect only when the fixture's clock is advanced, which
// its press helpers do and which tests that press nothing do themselves. One test fills a totals
// page that is never shown, and the last draws the pages and reads their pixels.
class EPCDialogs : public DialogFixture {
protected:
    // With the program's pictures, so that the tick boxes draw.
    std::unique_ptr<testsupport::TestApp> m_MakeApp() override
    {
        // The application held so far is destroyed before the new one is built, so the two don't
        // exist at the same time.
        m_pApp.reset();
        return std::make_unique<testsupport::TestApp>(std::make_unique<CGeneratedData_ipad>());
    }
    // The mode is set on the document's data, which is ready only after the base set-up has made
    // the new plan.
    void SetUp() override
    {
        DialogFixture::SetUp();
        m_Data().m_SetEPCMode(true);
    }
    // An absent element gives a marker, so a test that expects an empty text can't pass because of
    // a misspelt name.
    CString text(const wchar_t* name) const
    {
        CUIEltObject* pElement = element(name);
        return pElement ? pElement->m_GetDisplayText() : CString(L"<missing>");
    }
    // The names of the ticked boxes "<prefix>0", "<prefix>1", ...
    std::vector<int> ticked(const wchar_t* pszPrefix) const
    {
        std::vector<int> found;
        // Counts up until a number has no element, so the boxes must be numbered from 0 without
        // gaps, and each must be a check box. The result is in rising order, and is also empty
        // when box 0 doesn't exist.
        for (int n = 0;; ++n) {
            CUIEltObject* pElement = element((std::wstring(pszPrefix) + std::to_wstring(n)).c_str());
            if (pElement == nullptr)
                return found;
            if (pElement->m_AsCheckBox()->m_IsTicked())
                found.push_back(n);
        }
    }
    CFloor* floor() { return m_Data().m_GetCurrentFloor(); }
    // An empty part opens the totals of the whole floor; a number as text, such as "3", opens
    // those of that building part. The layout follows at once, since the tests read the rows
    // straight afterwards.
    void showTotals(const wchar_t* pszPart)
    {
        floor()->m_GetFloorEdit()->m_ShowTotalsDialog(CString(pszPart));
        layOut();
    }
};

TEST_F(EPCDialogs, LightsTickTheRoomsCountsAndATickChangesOneCountWithOneStep)
{
    // The two counts differ so that a mix-up of the columns would show, and 25 has no box of its
    // own.
    room()->m_SetStandardLights(25);
    room()->m_SetLowEnergyLights(2);
    pRoot->m_ShowEPCLights(room()->m_GetId());
    layOut();
    ASSERT_NE(dynamic_cast<CUIDlgEPCLights*>(front()), nullptr);
    EXPECT_EQ(text(L"chkStd19"), L"19");
    EXPECT_EQ(ticked(L"chkStd"), std::vector<int>{}) << "25 is beyond the boxes";
    EXPECT_EQ(ticked(L"chkLow"), std::vector<int>{2});
    // Taken after the dialog is open, so the later comparisons count just the steps the presses
    // add.
    const size_t nSteps = steps().size();

    press(L"chkLow7");
    EXPECT_EQ(room()->m_GetLowEnergyLights(), 7);
    // The other column's count has to survive, even though no box displays it.
    EXPECT_EQ(room()->m_GetStandardLights(), 25);
    EXPECT_EQ(ticked(L"chkLow"), std::vector<int>{7});
    EXPECT_EQ(lastStep(), L"Change light count");
    EXPECT_EQ(steps().size(), nSteps + 1);

    // The ticked box again changes and records nothing.
    press(L"chkLow7");
    EXPECT_EQ(steps().size(), nSteps + 1);

    // Box 0 stores a real count of zero: 25 becomes 0, which is a change and so the second new
    // step.
    press(L"chkStd0");
    EXPECT_EQ(room()->m_GetStandardLights(), 0);
    EXPECT_EQ(ticked(L"chkStd"), std::vector<int>{0});
    EXPECT_EQ(steps().size(), nSteps + 2);
}

TEST_F(EPCDialogs, LightsDoneShowsTheRoomsEnergySettingsMenuAgain)
{
    std::vector<CRoom*> shown;
    auto fnKept = DialogCommands().fnShowRoomEPCSettings;
    // The callback holds a reference to the local list, so it must not outlive this test; the kept
    // one is put back at the end.
    DialogCommands().fnShowRoomEPCSettings = [&shown](CZORInterface*, CRoom* pRoom) { shown.push_back(pRoom); };
    pRoot->m_ShowEPCLights(room()->m_GetId());
    layOut();
    EXPECT_EQ(element(L"BtnCancel")->m_GetToolTip(), L"Done (Enter)");
    EXPECT_EQ(element(L"BtnCancel")->m_GetKey(), L"Enter");
    press(L"BtnCancel");
    EXPECT_FALSE(pRoot->m_HasDialog());
    // Equality with a list of one proves that the menu was asked for exactly once, and for this
    // room.
    EXPECT_EQ(shown, std::vector<CRoom*>{room()});
    DialogCommands().fnShowRoomEPCSettings = fnKept;
}

TEST_F(EPCDialogs, LightsOfARoomThatIsGoneCloseUnchanged)
{
    // Gone before the dialog is first laid out.
    pRoot->m_ShowEPCLights(9999);
    layOut();
    // No press happens here, so the posted close has to be run by hand before the dialog is looked
    // for.
    m_Advance(0);
    EXPECT_FALSE(pRoot->m_HasDialog());

    // Gone while open: the next tick closes it.
    CRoom* pOther = floor()->m_AddNewRoom();
    pOther->m_SetLowEnergyLights(3);
    pRoot->m_ShowEPCLights(pOther->m_GetId());
    layOut();
    // Counted before the room is deleted, so neither the deletion nor the press after it may add a
    // step.
    const size_t nSteps = steps().size();
    CUIEltObject* pBox = element(L"chkLow7");
    ASSERT_NE(pBox, nullptr);
    // The point is taken while the room still exists. The press helper would lay the pages out
    // again first, whereas this press has to meet the click items made before the deletion.
    const CPoint pt = pBox->m_GetRect().CenterPoint();
    ASSERT_TRUE(floor()->m_GetFloorEdit()->m_DeleteRoom(pOther));
    pressAt(pt);
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(steps().size(), nSteps);
}

TEST_F(EPCDialogs, ConstructionTicksThePartsRecordAndStoresEachColumnWithItsStep)
{
    // Only the insulation of part 3 is set, to 2, so the dialog must tick insulation box 2 and
    // leave construction at box 0.
    m_Data().m_SetWallInsulation(3, 2);
    m_Interface().m_ShowEPCConstruction(3);
    layOut();
    auto* pDialog = dynamic_cast<CUIDlgEPCConstruction*>(front());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->m_GetBuildingPart(), 3);
    EXPECT_EQ(text(L"txtTitle"), L"Main House") << "whatever the part";
    EXPECT_EQ(text(L"chkCon4"), L"Cavity");
    EXPECT_EQ(text(L"chkIns2"), L"Filled cavity");
    EXPECT_EQ(ticked(L"chkCon"), std::vector<int>{0});
    EXPECT_EQ(ticked(L"chkIns"), std::vector<int>{2});

    press(L"chkCon4");
    EXPECT_EQ(m_Data().m_GetWallConstruction(3), 4);
    // Part 0 also started at zero, so a press stored under the wrong part would show here.
    EXPECT_EQ(m_Data().m_GetWallConstruction(0), 0) << "only its own part";
    EXPECT_EQ(ticked(L"chkCon"), std::vector<int>{4});
    EXPECT_EQ(lastStep(), L"Change wall construction");
    press(L"chkIns4");
    EXPECT_EQ(m_Data().m_GetWallInsulation(3), 4);
    EXPECT_EQ(lastStep(), L"Change wall insulation");
    const size_t nSteps = steps().size();
    // Pressing the box that is already ticked is no change, so no step is recorded.
    press(L"chkIns4");
    EXPECT_EQ(steps().size(), nSteps);

    press(L"BtnCancel");
    EXPECT_FALSE(pRoot->m_HasDialog());
}

TEST_F(EPCDialogs, FloorTotalsWriteTheirRowsOnceWithBlanksAndNone)
{
    showTotals(L"");
    auto* pDialog = dynamic_cast<CUIDlgEPCFloorTotals*>(front());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(text(L"txtTitle"), L"Floor totals");
    EXPECT_EQ(text(L"label1"), L"Floor area:");
    // Row 9 is a spacer: with an empty label the value stays empty too, where a labelled row would
    // read "(none)".
    EXPECT_EQ(text(L"label9"), L"");
    EXPECT_EQ(text(L"value9"), L"");
    EXPECT_EQ(text(L"label10"), L"Lighting:");
    EXPECT_EQ(text(L"value10"), L"(none)");
    // No fireplaces: an empty list.
    EXPECT_EQ(text(L"label12"), L"Fireplaces:");
    EXPECT_EQ(text(L"value12"), L"(none)");
    EXPECT_EQ(text(L"label18"), L"External openings:");
    EXPECT_NE(text(L"value18"), L"n/a");
    // The row left over is blanked.
    EXPECT_EQ(text(L"label19"), L"");
    EXPECT_EQ(text(L"value19"), L"");
    // The rows run from 1 to 19, so 20 means that the page is full.
    EXPECT_EQ(pDialog->m_GetNextRow(), 20);

    // A second refresh writes only the title.
    element(L"label1")->m_SetText(CString(L"kept"));
    // Both texts are replaced by markers: the refresh must overwrite the title's and leave the
    // row's, which shows that the rows are not written again.
    element(L"txtTitle")->m_SetText(CString(L"x"));
    pDialog->m_Refresh(nullptr, nullptr, false);
    EXPECT_EQ(text(L"label1"), L"kept");
    EXPECT_EQ(text(L"txtTitle"), L"Floor totals");

    press(L"BtnCancel");
    EXPECT_FALSE(pRoot->m_HasDialog());
}

TEST_F(EPCDialogs, FloorTotalsJoinLinesIntoRowsAndDropWhatPassesTheLast)
{
    // The page is made but not shown, so no refresh has filled its rows and the first one added
    // lands in row 1. The layout must be obtained by hand, as the fixture lays out shown pages
    // only.
    std::unique_ptr<CUIMain> pPage = CreateUIPage(CString(L"dialogs/epc_floor_totals_all"), pRoot);
    pPage->m_ObtainLayout(true);
    ASSERT_TRUE(pPage->m_HasLayout());
    auto& totals = dynamic_cast<CUIDlgEPCFloorTotals&>(*pPage);
    // Searches this page directly, since the fixture's lookup goes through the front page. The
    // name must exist, as the result is used unchecked.
    auto shown = [&](const wchar_t* pszName) { return pPage->m_FindElement(CString(pszName))->m_GetDisplayText(); };

    // The window lines of 3 single and 1 double, 2 draft proofed and 2 not.
    EXPECT_TRUE(totals.m_AddRowLines(CString(L"Windows:"),
                                     {CString(L"3 single (75%)"), CString(L"1 double (25%)"),
                                      CString(L"of which 2 draft proofed (50%)"), CString(L"2 not draft proofed (50%)"),
                                      CString(L"0 ignored")}));
    EXPECT_EQ(shown(L"label1"), L"Windows:");
    // A row closes once its text has passed 45 characters: 14, then 30 with the second line and
    // its comma, then 62 with the third.
    EXPECT_EQ(shown(L"value1"), L"3 single (75%), 1 double (25%), of which 2 draft proofed (50%)");
    EXPECT_EQ(shown(L"label2"), L"");
    // The two lines left over make 36 characters, under the limit, and are still written when the
    // list ends. A continued row has an empty label.
    EXPECT_EQ(shown(L"value2"), L"2 not draft proofed (50%), 0 ignored");

    // Four lines of 20: the third passes 45 characters.
    const CString twenty(L"abcdefghijklmnopqrst");
    EXPECT_TRUE(totals.m_AddRowLines(CString(L"Doors:"), {twenty, twenty, twenty, twenty}));
    // The lengths run 20, 42, 64, so the third line is still joined and the fourth starts row 4.
    EXPECT_EQ(shown(L"value3"), twenty + L", " + twenty + L", " + twenty);
    EXPECT_EQ(shown(L"label4"), L"");
    EXPECT_EQ(shown(L"value4"), twenty);
    EXPECT_EQ(totals.m_GetNextRow(), 5);

    // A value's leading ", " goes; an empty value beside a label is "(none)".
    EXPECT_TRUE(totals.m_AddRow(CString(L"A:"), CString(L", b")));
    EXPECT_EQ(shown(L"value5"), L"b");
    EXPECT_TRUE(totals.m_AddRow(CString(L"C:"), CString()));
    EXPECT_EQ(shown(L"value6"), L"(none)");

    // Rows 5 and 6 are taken by now, so this fills 7 to 18 and leaves just the last one free.
    while (totals.m_GetNextRow() < 19)
        totals.m_AddRow(CString(L"x"), CString(L"y"));
    // Row 19 takes the first three lines; the fourth is dropped.
    EXPECT_FALSE(totals.m_AddRowLines(CString(L"Last:"), {twenty, twenty, twenty, twenty}));
    EXPECT_EQ(shown(L"value19"), twenty + L", " + twenty + L", " + twenty);
    // A full page refuses both ways of adding, and the next row stays at 20 instead of counting
    // on.
    EXPECT_FALSE(totals.m_AddRow(CString(L"Beyond:"), CString(L"z")));
    EXPECT_FALSE(totals.m_AddRowText(CString(L"Beyond:"), CString(L"z")));
    EXPECT_EQ(totals.m_GetNextRow(), 20);
}

TEST_F(EPCDialogs, ExtensionTotalsAreTitledWithTheirPartsName)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"0", L"Main House"}, {L"3", L"Alternative"}, {L"4", L"Exclude"}, {L"7", L"N/S Conservatory"}};
    for (const auto& [pszPart, pszTitle] : cases) {
        showTotals(pszPart);
        ASSERT_NE(dynamic_cast<CUIDlgEPCExtensionTotals*>(front()), nullptr) << Text::m_ToUtf8(CString(pszPart));
        EXPECT_EQ(text(L"txtTitle"), pszTitle);
        // The default room is of the main house; another part has none of it.
        const bool bMain = CString(pszPart) == L"0";
        // Compares two truth values: part 0 must show an area other than zero, and the other parts
        // exactly zero.
        EXPECT_EQ(text(L"txtFloorArea") == L"0.00m\u00B2", !bMain) << Text::m_ToUtf8(text(L"txtFloorArea"));
        EXPECT_EQ(text(L"txtPartyWallLength"), L"0.00m");
        // Closed before the next part is opened, so that each title is read from its own dialog.
        press(L"BtnCancel");
        EXPECT_FALSE(pRoot->m_HasDialog());
    }
}

TEST_F(EPCDialogs, TotalsOfAFloorThatIsGoneCloseUnchanged)
{
    CFloor* pOther = m_Data().m_AddFloor();
    ASSERT_NE(pOther, nullptr);
    m_Interface().m_ShowFloorTotals(pOther);
    // Two dialogs are open on the same floor when it is deleted, before either has been laid out;
    // both must close for the last check to hold.
    m_Interface().m_ShowExtensionTotals(0, pOther);
    m_Data().m_DeleteFloor(pOther);
    layOut();
    m_Advance(0);
    EXPECT_FALSE(pRoot->m_HasDialog());
}

// The dark pixels inside the white square of a check box's tick picture.
int DarkInsideTick(testsupport::TestCanvas& canvas, CUIMain& page, const wchar_t* pszName)
{
    CUIEltObject* pBox = page.m_FindElement(CString(pszName));
    const CRect rc = pBox->m_GetRect();
    // The drawn box lies 8 pixels right and 16 below the pressable rectangle.
    const int nLeft = rc.left + 8;
    const int nTop = rc.top + 16;
    int nDark = 0;
    // Samples the inner 8 by 8 pixels, so the result lies between 0 and 64 and the box's border is
    // left out. With the rectangle at (100, 200) the box starts at (108, 216) and the samples run
    // from (112, 220) to (119, 227). A pixel is dark when its lowest colour byte is under half.
    for (int y = nTop + 4; y < nTop + 12; ++y)
        for (int x = nLeft + 4; x < nLeft + 12; ++x)
            nDark += (canvas.pixel(x, y) & 0xFF) < 0x80 ? 1 : 0;
    return nDark;
}

TEST_F(EPCDialogs, EachPageIsLaidOutAndDrawnIntoItsRender)
{
    const wchar_t* const kNames[] = {L"dialogs/epc_lights", L"dialogs/epc_construction",
                                     L"dialogs/epc_floor_totals_all", L"dialogs/epc_floor_totals_one"};
    // The pictures must be unpacked before the first paint, or the boxes and ticks checked below
    // could not be drawn.
    ASSERT_TRUE(m_App().m_UnpackImages(m_App().m_GetImagesFolder()));
    room()->m_SetStandardLights(3);
    for (const wchar_t* pszName : kNames) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(pszName)));
        UIPageArgs args;
        // The lights page needs a room's id here; the other three get 0. The floor is passed to
        // all four.
        args.m_nValue1 = CString(pszName) == L"dialogs/epc_lights" ? room()->m_GetId() : 0;
        args.m_pObject = floor();
        CUIDialog* pDialog = pRoot->m_ShowDialog(CString(pszName), args);
        ASSERT_NE(pDialog, nullptr);
        layOut();
        ASSERT_TRUE(pDialog->m_HasLayout());
        testsupport::TestCanvas canvas(1024, 768);
        // Paints directly instead of through the fixture's render helper, because the third
        // argument here is true where the helper passes false.
        canvas.paint(m_App(), [&](CZORDrawing& drawing) { pRoot->m_DrawDialogs(drawing, &m_Interface(), true, false); });
        const std::filesystem::path path =
            std::filesystem::path(QUORIN_RENDER_DIR) / "pages" / (Text::m_ToUtf8(CString(pszName)) + ".png");
        std::filesystem::create_directories(path.parent_path());
        cairo_surface_write_to_png(cairo_get_target(canvas.context()), path.c_str());

        // The panel on screen in the dialogs' dark grey, the "Done" button's
        // grey at its inside corner.
        const CRect rcPanel = pDialog->m_FindElement(CString(L"dlgPanel"))->m_GetRect();
        // Right and bottom are one past the last pixel, so 1024 and 768 still lie on the screen.
        EXPECT_TRUE(rcPanel.left >= 0 && rcPanel.top >= 0 && rcPanel.right <= 1024 && rcPanel.bottom <= 768);
        EXPECT_EQ(canvas.pixel(rcPanel.left + 4, rcPanel.bottom - 4), 0x1F1F1F);
        const CRect rcDone = pDialog->m_FindElement(CString(L"BtnCancel"))->m_GetRect();
        EXPECT_TRUE(rcPanel.left <= rcDone.left && rcDone.bottom <= rcPanel.bottom);
        EXPECT_EQ(canvas.pixel(rcDone.left + 3, rcDone.top + 3), 0x4A4A4A);
        // The button whole, 44 high, with the panel's dark grey below it
        // before the panel's bottom edge.
        EXPECT_EQ(rcDone.Height(), 44);
        EXPECT_GE(rcPanel.bottom - rcDone.bottom, 8);
        // Four pixels below the button is inside the gap of at least 8 just checked, so this reads
        // the panel and not its edge.
        EXPECT_EQ(canvas.pixel(rcDone.CenterPoint().x, rcDone.bottom + 4), 0x1F1F1F);
        if (CString(pszName) == L"dialogs/epc_lights") {
            // The tick of "3" is drawn inside its box; "4" has a white box.
            EXPECT_GT(DarkInsideTick(canvas, *pDialog, L"chkStd3"), 6);
            // Box 4 is the control: with no tick its inside must hold no dark pixel at all, so the
            // dark ones in box 3 come from the tick.
            EXPECT_EQ(DarkInsideTick(canvas, *pDialog, L"chkStd4"), 0);
        }
        // Each page is closed before the next is shown, so no earlier dialog is left in the next
        // picture.
        m_Interface().m_CloseDialogPages();
    }
}

} // namespace
