/*
 * Fills a fixed set of numbered label and value elements with a floor's energy figures. The first
 * refresh that finds the floor runs m_FillRows, which formats each figure and hands it to the row
 * methods from top to bottom. Those methods share m_nNextRow as the write position, so the order
 * of the calls is the order on screen. The same counter tells later refreshes that the rows have
 * been written.
 */
#include "screens/UIDlgEPCFloorTotals.h"

#include "app/ZORInterface.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "screens/DialogSupport.h"
#include "screens/EPCDialogSupport.h"
#include "survey/EPCFloorTotals.h"
#include "survey/EPCTotals.h"
#include "ui/UIEltObject.h"

namespace {

constexpr const wchar_t* kNone = L"(none)";
// A row's joined lines are shown once they pass this many characters.
constexpr int kRowLength = 45;

// Element names are the kind followed by the row number, counted from 1: RowName(L"label", 3)
// gives "label3".
CString RowName(const wchar_t* pszKind, int32_t nRow)
{
    return CString(pszKind) + std::to_wstring(nRow).c_str();
}

} // namespace

CUIDlgEPCFloorTotals::CUIDlgEPCFloorTotals(CFloor* pFloor)
    : CUIDialog(CString(L"dialogs/epc_floor_totals_all"))
    , m_floor(pFloor)
{
}

void CUIDlgEPCFloorTotals::m_SetElementText(const CString& strName, const CString& strText)
{
    if (CUIEltObject* pElement = m_FindElement(strName))
        pElement->m_SetText(strText);
}

// The layout decides how many rows there are: a row counts as present when its label element is
// found, and the value element is not looked at.
bool CUIDlgEPCFloorTotals::m_HasRow(int32_t nRow) const
{
    return m_FindElement(RowName(L"label", nRow)) != nullptr;
}

bool CUIDlgEPCFloorTotals::m_AddRow(const CString& strLabel, const CString& strValue)
{
    if (!m_HasRow(m_nNextRow))
        return false;
    // A value built by putting ", " before each part loses the first separator: ", A, B" is shown
    // as "A, B".
    CString strShown = strValue.Left(2) == L", " ? strValue.Mid(2) : strValue;
    // With neither label nor value the row stays blank, which is how m_FillRows makes its spacers
    // and clears the tail.
    if (strShown.IsEmpty() && !strLabel.IsEmpty())
        strShown = CString(kNone);
    m_SetElementText(RowName(L"label", m_nNextRow), strLabel);
    m_SetElementText(RowName(L"value", m_nNextRow), strShown);
    ++m_nNextRow;
    return true;
}

bool CUIDlgEPCFloorTotals::m_AddRowLines(const CString& strLabel, const std::vector<CString>& lines)
{
    // A single line goes through m_AddRow, so it is not wrapped whatever its length, and an empty
    // one becomes "(none)".
    if (lines.size() == 1)
        return m_AddRow(strLabel, lines.front());
    if (!m_HasRow(m_nNextRow))
        return false;
    m_SetElementText(RowName(L"label", m_nNextRow), strLabel);
    if (lines.empty()) {
        m_SetElementText(RowName(L"value", m_nNextRow), CString(kNone));
        ++m_nNextRow;
        return true;
    }
    // Each full row is shown without its leading ", "; the rows after the
    // first have a blank label.
    CString strJoined;
    bool bExists = true;
    // Writes the pending text, steps to the next row and records whether that row exists, which is
    // what ends the loop at the bottom of the layout.
    auto showRow = [&] {
        m_SetElementText(RowName(L"value", m_nNextRow), strJoined.Mid(2));
        ++m_nNextRow;
        strJoined = CString();
        bExists = m_HasRow(m_nNextRow);
    };
    for (const CString& strLine : lines) {
        if (!bExists)
            break;
        strJoined += CString(L", ") + strLine;
        // The length counts the leading ", " and is tested after a line is added, so a line is not
        // split and a row may run over the limit. Three lines of 20 characters give 22, 44 and 66:
        // the third passes 45, and the row shows 64 characters.
        if (strJoined.GetLength() > kRowLength) {
            showRow();
            if (bExists)
                m_SetElementText(RowName(L"label", m_nNextRow), CString());
        }
    }
    // Lines that did not fill a row are still pending here. Right after a shown row the text is
    // empty, so no blank row follows.
    if (bExists && !strJoined.IsEmpty())
        showRow();
    // This speaks of the row after the last one written, so it is also false when the lines were
    // shown in full and used up the layout.
    return bExists;
}

bool CUIDlgEPCFloorTotals::m_AddRowText(const CString& strLabel, const CString& strText)
{
    return m_AddRowLines(strLabel, {strText});
}

void CUIDlgEPCFloorTotals::m_FillRows(CFloor& floor, CZORMapping* pMapping)
{
    EPCTotals totals;
    floor.m_FillTotals(pMapping, totals);
    const CPerimeter* pPerimeter = floor.m_GetPerimeter(pMapping, true, 1);
    // Stands in when the floor yields no perimeter, so that the formatters below can take a
    // reference; it must live as long as that reference.
    const CPerimeter empty(&floor, 1);
    const CPerimeter& perimeter = pPerimeter != nullptr ? *pPerimeter : empty;

    m_AddRowText(CString(L"Floor area:"), m_FormatEPCFloorArea(totals));
    m_AddRowText(CString(L"Average room height:"), m_FormatEPCAverageHeight(floor));
    m_AddRowText(CString(L"Heat loss perimeter:"), m_FormatEPCHeatLossPerimeter(totals));
    m_AddRowText(CString(L"Glazed perimeter:"), m_FormatEPCGlazedPerimeter(totals));
    m_AddRowText(CString(L"Party wall and H/C:"), m_FormatEPCPartyWallAndHC(totals, perimeter));
    m_AddRowText(CString(L"U/H corr. + alt wall length:"), m_FormatEPCUHCorrAltWall(totals));
    m_AddRowText(CString(L"Habitable rooms:"), m_FormatEPCHabitableRooms(totals));
    m_AddRowText(CString(L"Alt wall area:"), m_FormatEPCAltWallArea(perimeter));
    m_AddRow(CString(), CString());
    m_AddRowText(CString(L"Lighting:"), m_FormatEPCLighting(totals));
    m_AddRowLines(CString(L"Radiators:"), m_FormatEPCRadiators(totals));
    m_AddRowLines(CString(L"Fireplaces:"), m_FormatEPCFireplaces(totals));
    m_AddRowLines(CString(L"Baths and showers:"), m_FormatEPCBathsAndShowers(totals));
    m_AddRowLines(CString(L"Other Heating:"), m_FormatEPCOtherHeating(totals));
    m_AddRow(CString(), CString());
    m_AddRowLines(CString(L"Windows:"), m_FormatEPCWindows(totals));
    m_AddRowLines(CString(L"Doors:"), m_FormatEPCDoors(totals));
    m_AddRowText(CString(L"External openings:"), m_FormatEPCOpenings(totals));
    // The rows left over are blanked.
    while (m_AddRow(CString(), CString())) {
    }
}

void CUIDlgEPCFloorTotals::m_Refresh(CZORData_Edit*, CZORMapping_Edit*, bool)
{
    CFloor* pFloor = m_floor.m_Get();
    if (pFloor == nullptr) {
        PostCloseDialogs(this, nullptr);
        return;
    }
    m_SetElementText(CString(L"txtTitle"), CString(L"Floor totals"));
    CZORInterface* pInterface = PageInterface(this);
    // Filling moves the counter past 1 as soon as one row exists, so a later refresh does not
    // write the figures a second time.
    if (m_nNextRow == 1)
        m_FillRows(*pFloor, pInterface != nullptr ? pInterface->m_GetMapping() : nullptr);
    if (pInterface != nullptr)
        pInterface->m_RedrawAll();
}

bool CUIDlgEPCFloorTotals::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (HandlerOf(pElement) != L"BtnCancel_MouseUp")
        return false;
    PostCloseDialogs(this, pApp);
    return true;
}
