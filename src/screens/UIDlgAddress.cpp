/*
 * Shows a stored address in four line boxes with town, postcode and reference, and writes them
 * back on OK. m_OnShow has to run first: it looks up the page's elements and keeps raw pointers to
 * them, null where one is absent, which the other methods test and use. OK runs m_ApplyAddress,
 * which stores the fields and then asks m_CanClose to colour the boxes and decide whether a
 * follow-up action is posted. m_bValidate stays 0 until the first OK, so a newly opened page shows
 * no errors.
 */
#include "screens/UIDlgAddress.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "foundation/Text.h"
#include "screens/DialogCommands.h"
#include "screens/DialogSupport.h"
#include "ui/UIEltText.h"
#include "ui/UIEltTextBoxBase.h"
#include "ui/UIHost.h"

#include <cstdio>
#include <cwchar>
#include <random>
#include <string>

namespace {

// Also fixes the element names looked up on the page, txtAddress0 to txtAddress3, and the vector
// size m_CanClose insists on.
constexpr int kAddressBoxes = 4;
const wchar_t* const kLineBreak = L"\r\n";

struct CountryWording {
    const wchar_t* pszNote;
    const wchar_t* pszLabel;
};

// Gives wording only. Whatever the note says, m_CanClose still passes the postcode and country
// code to the validity check. An unlisted or empty code gets the general text at the end.
CountryWording WordingFor(const CString& strCountry)
{
    if (strCountry == L"GB" || strCountry == L"AU" || strCountry == L"NZ")
        return {L"Full postcode and first line of address are required.", L"Postcode"};
    if (strCountry == L"US")
        return {L"Zip code and first line of address are required.", L"Zip code"};
    if (strCountry == L"CA")
        return {L"Postal code and first line of address are required.", L"Postal code"};
    return {L"First line of address is required.", L"Zip/Postcode"};
}

CUIEltTextBoxBase* TextBoxOf(CUIEltObject* pElement)
{
    return pElement != nullptr ? pElement->m_AsTextBox() : nullptr;
}

// A draw from 0 to nMax of a minimal-standard generator seeded anew, so
// every fill gives the same address.
int TestNumber(int nMax)
{
    std::minstd_rand engine(1);
    // Seed 1 makes the first draw 48271, so nMax 999 gives 271, nMax 99 gives 71 and nMax 9 gives
    // 1.
    return static_cast<int>(engine() % static_cast<unsigned>(nMax + 1));
}

// A drawing colour (0x00BBGGRR) as a page's colour text, "#RRGGBB".
CString ForegroundText(int nColour)
{
    // Room for "#", six hex digits and the terminating null. The low byte is written first:
    // kFailedNote, 0x0000FF, becomes "#FF0000".
    wchar_t text[8];
    std::swprintf(text, 8, L"#%02X%02X%02X", nColour & 0xFF, (nColour >> 8) & 0xFF, (nColour >> 16) & 0xFF);
    return CString(text);
}

} // namespace

CUIDlgAddress::CUIDlgAddress(int32_t bRefreshOnOK, int32_t nMode, const CString& strCountryCode)
    : CUIDialog(CString(L"dialogs/address"))
    , m_bRefreshOnOK(bRefreshOnOK)
    , m_nMode(nMode)
    , m_strCountryCode(strCountryCode)
{
}

std::vector<CString> CUIDlgAddress::m_SplitIntoBoxes(const CString& strAddress)
{
    const CString strTidy = Text::m_TidyLineBreaks(strAddress);
    std::vector<CString> lines;
    if (!strTidy.IsEmpty())
        lines = Text::m_Split(strTidy, CString(kLineBreak));
    // Nothing is lost: lines past the last box join it.
    while (lines.size() > static_cast<size_t>(kAddressBoxes)) {
        // Six lines A to F take two passes: the fourth becomes "D, E", then "D, E, F", with the
        // joined line erased each time.
        lines[kAddressBoxes - 1] = lines[kAddressBoxes - 1] + L", " + lines[kAddressBoxes];
        lines.erase(lines.begin() + kAddressBoxes);
    }
    // Pads a short or empty address with empty strings, so callers can index all four boxes.
    lines.resize(kAddressBoxes);
    return lines;
}

void CUIDlgAddress::m_OnShow(CZORInterface* pInterface, bool bExtensionView)
{
    CUIDialog::m_OnShow(pInterface, bExtensionView);
    // The page can be shown more than once; without this the vector would grow past four entries
    // and m_CanClose would stop checking. Absent boxes are pushed as null to keep each index
    // matched to its box number.
    m_vecAddressLines.clear();
    for (int i = 0; i < kAddressBoxes; ++i)
        m_vecAddressLines.push_back(TextBoxOf(m_FindElement(CString(L"txtAddress") + std::to_wstring(i).c_str())));
    m_pTown = TextBoxOf(m_FindElement(CString(L"txtTown")));
    m_pPostcode = TextBoxOf(m_FindElement(CString(L"txtPostcode")));
    m_pReference = TextBoxOf(m_FindElement(CString(L"txtReference")));
    CUIEltObject* pNote = m_FindElement(CString(L"txtRequired"));
    m_pRequiredNote = pNote != nullptr ? pNote->m_AsText() : nullptr;

    IUIHost* pHost = m_GetHost();
    if (CZORData_Edit* pData = pHost != nullptr ? pHost->m_GetData() : nullptr) {
        // Shown again on a new rectangle (the window's size changed), a
        // field already being typed in keeps its text.
        const auto fill = [](CUIEltTextBoxBase* pBox, const CString& text) {
            if (pBox != nullptr && !pBox->m_IsEditing())
                pBox->m_SetText(text);
        };
        const std::vector<CString> lines = m_SplitIntoBoxes(pData->m_GetAddress());
        for (int i = 0; i < kAddressBoxes; ++i)
            fill(m_vecAddressLines[i], lines[i]);
        fill(m_pTown, pData->m_GetTown());
        fill(m_pPostcode, pData->m_GetPostcode());
        // "0" stands for no reference in the data and is shown as a blank box; m_ApplyAddress
        // turns a blank back into "0".
        fill(m_pReference, pData->m_GetExternalRef() == L"0" ? CString() : pData->m_GetExternalRef());
    }
    if (m_vecAddressLines[0] != nullptr)
        m_vecAddressLines[0]->m_NotifyPage(pInterface, this);

    const CountryWording wording = WordingFor(m_strCountryCode);
    if (m_pRequiredNote != nullptr)
        m_pRequiredNote->m_SetText(CString(wording.pszNote));
    if (CUIEltObject* pLabel = m_FindElement(CString(L"lblPostcode")))
        pLabel->m_SetText(CString(wording.pszLabel));
    // Does nothing before the first OK. After a failed one, showing the page again puts the error
    // colours back on the elements just looked up.
    m_CanClose(pInterface);
}

// Returns true for the handlers named here and false for the rest. Cancel restores nothing, so
// values stored by an earlier OK that failed the check remain in the data.
bool CUIDlgAddress::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"QuickFillUk_MouseUp")
        m_QuickFillUK();
    else if (strHandler == L"QuickFillAus_MouseUp")
        m_QuickFillAustralia();
    else if (strHandler == L"QuickFillUsa_MouseUp")
        m_QuickFillUSA();
    else if (strHandler == L"QuickFillCad_MouseUp")
        m_QuickFillCanada();
    else if (strHandler == L"BtnOK_MouseUp")
        m_ApplyAddress(pApp);
    else if (strHandler == L"BtnCancel_MouseUp")
        PostForInterface(this, pApp, [](CZORInterface* pInterface) { pInterface->m_RefreshClickItemsAndRedraw(); });
    else
        return false;
    return true;
}

CString CUIDlgAddress::m_BoxText(CUIEltTextBoxBase* pBox) const
{
    return pBox != nullptr ? pBox->m_GetDisplayText() : CString();
}

void CUIDlgAddress::m_ApplyAddress(CZORBaseApp_Edit* pApp)
{
    // Switches m_CanClose from passing everything to real checking. Nothing in the class sets it
    // back, so later calls keep checking for as long as the dialog object lives.
    m_bValidate = 1;
    IUIHost* pHost = m_GetHost();
    CZORData_Edit* pData = pHost != nullptr ? pHost->m_GetData() : nullptr;
    CZORInterface* pInterface = PageInterface(this, pApp);
    if (pData == nullptr || pInterface == nullptr)
        return;

    CString strAddress;
    for (int i = 0; i < kAddressBoxes; ++i) {
        if (i > 0)
            strAddress += kLineBreak;
        strAddress += m_BoxText(m_vecAddressLines[i]);
    }
    // The joined text gets the same tidying as m_SplitIntoBoxes applies, before it is compared and
    // stored.
    strAddress = Text::m_TidyLineBreaks(strAddress);
    CString strPostcode = m_BoxText(m_pPostcode);
    // Other countries' postcodes are stored as typed. The box itself is not rewritten, so
    // m_CanClose checks the typed text and not this normalised form.
    if (m_strCountryCode == L"GB")
        strPostcode = Text::m_NormaliseGBPostcode(strPostcode);
    CString strReference = m_BoxText(m_pReference);
    if (strReference.IsEmpty())
        strReference = CString(L"0");
    const CString strTown = m_BoxText(m_pTown);

    // Compared before the setters below run, since they overwrite the old values. Four changed
    // fields still give a single "Change address".
    const bool bChanged = !(pData->m_GetAddress() == strAddress) || !(pData->m_GetTown() == strTown) ||
                          !(pData->m_GetPostcode() == strPostcode) || !(pData->m_GetExternalRef() == strReference);
    pData->m_SetAddress(strAddress);
    pData->m_SetTown(strTown);
    pData->m_SetPostcode(strPostcode);
    pData->m_SetExternalRef(strReference);
    if (bChanged)
        pInterface->m_SetChanged(CString(L"Change address"));

    // On failure nothing is posted, which leaves the page open with its fields marked.
    if (!m_CanClose(pInterface))
        return;
    // Modes 1 and 2 take precedence over m_bRefreshOnOK, which counts only in other modes. With
    // neither a mode nor the flag, a valid OK posts no action here.
    if (m_nMode == 1)
        PostForInterface(this, pApp, [](CZORInterface* p) { RunDialogCommand(p, DialogCommands().fnSave); });
    else if (m_nMode == 2)
        PostForInterface(this, pApp, [](CZORInterface* p) { RunDialogCommand(p, DialogCommands().fnFinish); });
    else if (m_bRefreshOnOK != 0)
        PostForInterface(this, pApp, [](CZORInterface* p) { p->m_RefreshClickItemsAndRedraw(); });
}

bool CUIDlgAddress::m_CanClose(CZORInterface* pInterface)
{
    // The size test covers a call made before m_OnShow has filled the vector, when indexing it
    // below would be out of range.
    if (m_bValidate == 0 || m_vecAddressLines.size() != static_cast<size_t>(kAddressBoxes))
        return true;
    // Read once, before the note is first turned red. Reading it on a later pass could pick up the
    // red as the normal colour.
    if (m_pRequiredNote != nullptr && m_nNoteColour == kColourUnread)
        m_nNoteColour = m_pRequiredNote->m_GetForeground();

    bool bRecoloured = false;
    // The second line's border serves as the normal colour because this check never recolours that
    // box; the first line's own border may already be red from an earlier pass.
    const std::uint32_t nNormal = m_vecAddressLines[1] != nullptr ? m_vecAddressLines[1]->m_GetBorderColour() : 0;
    auto colourBorder = [&](CUIEltTextBoxBase* pBox, bool bGood) {
        if (pBox == nullptr)
            return;
        const std::uint32_t nColour = bGood ? nNormal : kFailedBorder;
        // Remembers whether any colour really differs, so that repeating a check with the same
        // outcome causes no redraw.
        bRecoloured = bRecoloured || pBox->m_GetBorderColour() != nColour;
        pBox->m_SetBorderColour(nColour);
    };
    // Both checks run before any colouring, so two bad fields are marked together rather than one
    // per OK.
    const bool bFirstLine = Text::m_HasUsableFirstLine(m_BoxText(m_vecAddressLines[0]));
    const bool bPostcode = Text::m_IsValidPostcode(m_BoxText(m_pPostcode), m_strCountryCode);
    colourBorder(m_vecAddressLines[0], bFirstLine);
    colourBorder(m_pPostcode, bPostcode);
    if (m_pRequiredNote != nullptr) {
        const int nColour = bFirstLine && bPostcode ? m_nNoteColour : kFailedNote;
        bRecoloured = bRecoloured || m_pRequiredNote->m_GetForeground() != nColour;
        // Through the attribute, so that the note's text runs take it too.
        m_pRequiredNote->m_SetAttribute(CString(L"Foreground"), ForegroundText(nColour));
    }
    if (bRecoloured && pInterface != nullptr)
        pInterface->m_RedrawAll();
    return bFirstLine && bPostcode;
}

// Fills the first line, town and postcode boxes only; other lines and the reference keep their
// text. The data is untouched until OK. The first line comes out as "271 The Street".
void CUIDlgAddress::m_QuickFill(const CString& strPostcode)
{
    if (!m_vecAddressLines.empty() && m_vecAddressLines[0] != nullptr)
        m_vecAddressLines[0]->m_SetText(CString(std::to_wstring(TestNumber(999)).c_str()) + L" The Street");
    if (m_pTown != nullptr)
        m_pTown->m_SetText(CString(L"Testington"));
    if (m_pPostcode != nullptr)
        m_pPostcode->m_SetText(strPostcode);
    if (IUIHost* pHost = m_GetHost())
        pHost->m_RedrawAll();
}

void CUIDlgAddress::m_QuickFillUK()
{
    // With the fixed draws this is "PR71 1RP".
    m_QuickFill(CString(L"PR") + std::to_wstring(TestNumber(99)).c_str() + L" " +
                std::to_wstring(TestNumber(9)).c_str() + L"RP");
}

void CUIDlgAddress::m_QuickFillAustralia()
{
    m_QuickFill(CString(L"1234"));
}

void CUIDlgAddress::m_QuickFillUSA()
{
    m_QuickFill(CString(L"12345"));
}

void CUIDlgAddress::m_QuickFillCanada()
{
    m_QuickFill(CString(L"A1A 1A1"));
}
