// The address dialog opened as the bottom toolbar and the save commands
// open it (the UI root's m_ShowAddressDialog), typed into and pressed at its
// laid-out buttons.

#include "DialogFixture.h"

#include "documents/ZORDataEdit.h"
#include "screens/UIDlgAddress.h"
#include "support/TestCanvas.h"
#include "ui/UIEltText.h"

namespace {

// Holds the steps the tests share: open() shows the dialog and returns it, fill() types into its
// boxes and note() gives the required-fields text. The tests then press a button and compare
// m_Data(), steps() and the box colours with what they expect.
class AddressDialog : public DialogFixture {
protected:
    // The dialog is laid out before it is fetched. The cast gives null when the front dialog is of
    // another type or there is none. In these tests nRefresh 1 with nMode 0 stores on OK, nMode 1
    // runs the save command, nMode 2 runs the finish command, and 0 with 0 does neither.
    CUIDlgAddress* open(int nRefresh, int nMode, const wchar_t* pszCountry)
    {
        pRoot->m_ShowAddressDialog(nRefresh, nMode, CString(pszCountry));
        layOut();
        return dynamic_cast<CUIDlgAddress*>(front());
    }
    // Entry i goes to the box txtAddress<i>, so lines should hold no more entries than there are
    // address boxes. Boxes past the end of the list keep their text, while the postcode and
    // reference are typed on each call, the reference as empty by default.
    void fill(const std::vector<const wchar_t*>& lines, const wchar_t* pszPostcode, const wchar_t* pszRef = L"")
    {
        for (size_t i = 0; i < lines.size(); ++i)
            type((L"txtAddress" + std::to_wstring(i)).c_str(), lines[i]);
        type(L"txtPostcode", pszPostcode);
        type(L"txtReference", pszRef);
    }
    // element() returns null for a name it can't find, so call this only while the dialog is open.
    CUIEltText* note() { return element(L"txtRequired")->m_AsText(); }
};

TEST_F(AddressDialog, AValidGBAddressIsStoredTidiedWithItsPostcodeSpacedAndTheDialogCloses)
{
    ASSERT_NE(open(1, 0, L"GB"), nullptr);
    // The second and fourth lines are left empty on purpose: storing drops them and joins the rest
    // with \r\n, giving two lines. The postcode goes in without its space and is stored with one
    // before its last three characters.
    fill({L"12 High Street", L"", L"Flat 2", L""}, L"PR12RP");
    type(L"txtTown", L"preston");
    press(L"btnOK");
    EXPECT_EQ(m_Data().m_GetAddress(), CString(L"12 High Street\r\nFlat 2"));
    EXPECT_EQ(m_Data().m_GetPostcode(), CString(L"PR1 2RP"));
    EXPECT_EQ(m_Data().m_GetTown(), CString(L"Preston")) << "the town's first letter upper case";
    // An empty reference box is stored as "0", which the second opening below shows as empty
    // again.
    EXPECT_EQ(m_Data().m_GetExternalRef(), CString(L"0"));
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(lastStep(), CString(L"Change address"));

    // The same address again changes nothing and records nothing.
    const size_t nSteps = steps().size();
    open(1, 0, L"GB");
    // "Flat 2" was typed into the third box but comes back in the second, because the boxes are
    // refilled from the stored address, where the gap is gone.
    EXPECT_EQ(box(L"txtAddress1")->m_GetDisplayText(), CString(L"Flat 2"));
    EXPECT_EQ(box(L"txtReference")->m_GetDisplayText(), CString()) << "a stored \"0\" shows empty";
    press(L"btnOK");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(steps().size(), nSteps);
}

TEST_F(AddressDialog, AShortFirstLineTurnsItsBorderAndTheNoteRedKeepsTheDialogAndStoresTheValues)
{
    CUIDlgAddress* pDialog = open(1, 0, L"GB");
    ASSERT_NE(pDialog, nullptr);
    // The normal colours are read before anything is typed, so the later checks compare against
    // the dialog's own values and not fixed ones.
    const std::uint32_t nNormal = box(L"txtAddress0")->m_GetBorderColour();
    const int nNoteColour = note()->m_GetForeground();
    fill({L"1 A"}, L"nonsense");
    // Before the first OK nothing is checked, whatever the boxes hold.
    pDialog->m_CanClose(&m_Interface());
    EXPECT_EQ(box(L"txtAddress0")->m_GetBorderColour(), nNormal);
    EXPECT_EQ(note()->m_GetForeground(), nNoteColour);

    press(L"btnOK");
    // Comparing the pointer shows that the same dialog object is still in front, not a new one
    // opened in its place.
    ASSERT_EQ(front(), pDialog) << "the dialog stays";
    EXPECT_EQ(box(L"txtAddress0")->m_GetBorderColour(), 0xFF0000u);
    EXPECT_EQ(box(L"txtPostcode")->m_GetBorderColour(), 0xFF0000u);
    EXPECT_EQ(note()->m_GetForeground(), CUIDlgAddress::kFailedNote);
    // Failing the checks does not hold back the store: the short line and the upper-cased bad
    // postcode both reach the data, and the step is recorded.
    EXPECT_EQ(m_Data().m_GetAddress(), CString(L"1 A"));
    EXPECT_EQ(m_Data().m_GetPostcode(), CString(L"NONSENSE"));
    EXPECT_EQ(lastStep(), CString(L"Change address"));

    // Drawn: the first box's frame red, the second's as it was.
    testsupport::TestCanvas canvas(1024, 768);
    canvas.paint(m_App(), [&](CZORDrawing& drawing) { pRoot->m_DrawDialogs(drawing, &m_Interface(), false, false); });
    canvas.write();
    const CRect rcFirst = box(L"txtAddress0")->m_GetRect();
    const CRect rcSecond = box(L"txtAddress1")->m_GetRect();
    // Canvas pixels carry red in the low byte, unlike the border colour 0xFF0000 above. Pure red
    // reads as 0x0000FF and passes; white, 0xFFFFFF, fails on its green. The loose limits also let
    // in the blended edges of letters.
    auto isRed = [](int nPixel) {
        return (nPixel & 0xFF) >= 0x80 && ((nPixel >> 8) & 0xFF) < 0x40 && ((nPixel >> 16) & 0xFF) < 0x40;
    };
    // The frame is drawn just outside the box, so the sample lies one pixel above its top edge,
    // and 20 pixels in to keep clear of the corner. Five pixels below the top is the white inside.
    EXPECT_TRUE(isRed(canvas.pixel(rcFirst.left + 20, rcFirst.top - 1)));
    EXPECT_FALSE(isRed(canvas.pixel(rcSecond.left + 20, rcSecond.top - 1)));
    EXPECT_EQ(canvas.pixel(rcFirst.left + 20, rcFirst.top + 5), 0xFFFFFF);
    // Some of the note's letters are drawn red.
    const CRect rcNote = note()->m_GetRect();
    // Both loop conditions test the flag, so the search ends at the first red pixel.
    bool bRedText = false;
    for (int x = rcNote.left; x < rcNote.right && !bRedText; ++x)
        for (int y = rcNote.top; y < rcNote.bottom && !bRedText; ++y)
            bRedText = isRed(canvas.pixel(x, y));
    EXPECT_TRUE(bRedText);

    // Mended, the colours go back and OK closes.
    type(L"txtAddress0", L"12 High Street");
    type(L"txtPostcode", L"PR1 2RP");
    press(L"btnOK");
    EXPECT_FALSE(pRoot->m_HasDialog());
    // With the dialog closed the lookup finds no box, so pDialog must not be used from here on.
    EXPECT_EQ(box(L"txtAddress0"), nullptr);
}

TEST_F(AddressDialog, TheCountryDecidesTheWordingThePostcodeRuleAndItsFormat)
{
    struct Case {
        const wchar_t* pszCountry;
        const wchar_t* pszNote;
        const wchar_t* pszLabel;
    };
    // The country code is matched by exact case: "gb" gets the same wording as "FR" and the empty
    // code, not that of "GB".
    const Case cases[] = {
        {L"GB", L"Full postcode and first line of address are required.", L"Postcode"},
        {L"AU", L"Full postcode and first line of address are required.", L"Postcode"},
        {L"NZ", L"Full postcode and first line of address are required.", L"Postcode"},
        {L"US", L"Zip code and first line of address are required.", L"Zip code"},
        {L"CA", L"Postal code and first line of address are required.", L"Postal code"},
        {L"FR", L"First line of address is required.", L"Zip/Postcode"},
        {L"", L"First line of address is required.", L"Zip/Postcode"},
        {L"gb", L"First line of address is required.", L"Zip/Postcode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(c.pszCountry)));
        open(0, 0, c.pszCountry);
        EXPECT_EQ(note()->m_GetDisplayText(), CString(c.pszNote));
        EXPECT_EQ(element(L"lblPostcode")->m_GetDisplayText(), CString(c.pszLabel));
        // Cancelling closes the dialog, so each country starts with none open.
        press(L"btnCancel");
        EXPECT_FALSE(pRoot->m_HasDialog());
    }
    // Elsewhere the postcode is stored as typed (upper-cased by its box),
    // and any postcode passes.
    open(1, 0, L"FR");
    fill({L"3 Rue Haute"}, L"75001 x");
    press(L"btnOK");
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(m_Data().m_GetPostcode(), CString(L"75001 X"));
}

TEST_F(AddressDialog, AnAddressOfMoreThanFourLinesKeepsTheRestInTheFourthBox)
{
    // Six lines meet four boxes: A, B and C take one each, and D, E and F are joined with ", " in
    // the last.
    m_Data().m_SetAddress(CString(L"A\r\nB\r\nC\r\nD\r\nE\r\nF"));
    open(1, 0, L"");
    EXPECT_EQ(box(L"txtAddress2")->m_GetDisplayText(), CString(L"C"));
    EXPECT_EQ(box(L"txtAddress3")->m_GetDisplayText(), CString(L"D, E, F"));
    type(L"txtPostcode", L"X");
    type(L"txtAddress0", L"Alpha");
    press(L"btnOK");
    // The joined text is not split again on saving, so the six stored lines become four.
    EXPECT_EQ(m_Data().m_GetAddress(), CString(L"Alpha\r\nB\r\nC\r\nD, E, F"));
}

TEST_F(AddressDialog, TheSaveAndFinishModesHandOnOnceTheAddressIsGood)
{
    // The handlers below hold a reference to this local vector, so they may run only while the
    // test body does.
    std::vector<std::string> posted;
    // Each command, once the address passes, closes the address dialog.
    DialogCommands().fnSave = [&](CZORInterface* p) {
        posted.push_back("save");
        p->m_RefreshClickItems();
    };
    DialogCommands().fnFinish = [&](CZORInterface* p) {
        posted.push_back("finish");
        p->m_RefreshClickItems();
    };
    open(0, 1, L"GB");
    fill({L"12 High Street"}, L"PR12RP");
    press(L"btnOK");
    // Nothing is typed this time: OK passes on the address the first dialog stored, which shows
    // that mode 1 stores it even with nRefresh 0.
    open(0, 2, L"GB");
    press(L"btnOK");
    EXPECT_EQ(posted, (std::vector<std::string>{"save", "finish"}));
    // Mode 0 without the refresh flag stores and posts nothing.
    open(0, 0, L"GB");
    press(L"btnOK");
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_TRUE(pRoot->m_HasDialog());
}

TEST_F(AddressDialog, TheDebugQuickFillsAreNotInThisBuildButFillTheSameAddressEachTime)
{
    CUIDlgAddress* pDialog = open(1, 0, L"GB");
    for (const wchar_t* name : {L"QuickFillUk", L"QuickFillAus", L"QuickFillUsa", L"QuickFillCad"})
        EXPECT_EQ(element(name), nullptr);
    // The fills are called directly because their buttons are absent. The postcode is copied after
    // the first call and compared after the second, so a fill that varied between calls would fail
    // here.
    pDialog->m_QuickFillUK();
    const CString strFirst = box(L"txtPostcode")->m_GetDisplayText();
    pDialog->m_QuickFillUK();
    EXPECT_EQ(box(L"txtPostcode")->m_GetDisplayText(), strFirst);
    EXPECT_TRUE(Text::m_IsValidPostcode(strFirst, CString(L"GB")));
    EXPECT_TRUE(Text::m_HasUsableFirstLine(box(L"txtAddress0")->m_GetDisplayText()));
    // The dialog was opened for GB, but OK is not pressed, so the Canadian postcode is read
    // straight from the box without meeting the GB rule.
    pDialog->m_QuickFillCanada();
    EXPECT_EQ(box(L"txtPostcode")->m_GetDisplayText(), CString(L"A1A 1A1"));
}

} // namespace
