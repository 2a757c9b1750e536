/*
 * Maps releases on an on-screen keypad to key names and hands them to the open number pad. The
 * plan's units decide both which pictures the unit and separator keys show and which unit the unit
 * key asks for.
 */
#include "screens/UINumpad.h"

#include "app/NumberPadBase.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "screens/DialogSupport.h"
#include "ui/UIEltObject.h"

namespace {

bool IsMetric(CZORInterface* pInterface)
{
    // Without an interface or a plan the keypad falls back to metres.
    CZORData_Edit* pData = pInterface ? pInterface->m_GetDataEdit() : nullptr;
    return !pData || pData->m_GetUnits() == Quorin::Units::Metres;
}

// The image of the element's own picture, set only when it changes.
void SetPicture(CUIMain* pPage, const wchar_t* pszElement, const wchar_t* pszPicture)
{
    CUIEltObject* pKey = pPage->m_FindElement(CString(pszElement));
    // An element the page lacks is skipped.
    if (pKey && pKey->m_GetImageSource() != pszPicture)
        pKey->m_SetImageSource(CString(pszPicture));
}

} // namespace

void CUINumpad::m_OnShow(CZORInterface* pInterface, bool)
{
    const bool bMetric = IsMetric(pInterface);
    SetPicture(this, L"Units", bMetric ? L"num_m.png" : L"num_f.png");
    // Only the picture depends on the units: m_KeyOf sends "." for this key in feet as well.
    SetPicture(this, L"Decimal", bMetric ? L"num_decimal.png" : L"num_apostrophe.png");
}

CString CUINumpad::m_KeyOf(const CString& strHandler, bool bMetric)
{
    struct Row {
        const wchar_t* pszHandler;
        const wchar_t* pszKey;
    };
    // The key names must be spelled as the number pad expects them, since m_OnMouseUp passes them
    // on unchanged.
    static const Row rows[] = {
        {L"NumCancel_MouseUp", L"Esc"},       {L"Num1_MouseUp", L"1"}, {L"Num2_MouseUp", L"2"},
        {L"Num3_MouseUp", L"3"},              {L"Num4_MouseUp", L"4"}, {L"Num5_MouseUp", L"5"},
        {L"Num6_MouseUp", L"6"},              {L"Num7_MouseUp", L"7"}, {L"Num8_MouseUp", L"8"},
        {L"Num9_MouseUp", L"9"},              {L"Num0_MouseUp", L"0"}, {L"NumDec_MouseUp", L"."},
        {L"NumDelete_MouseUp", L"Backspace"}, {L"NumEnter_MouseUp", L"Enter"}};
    // The unit key switches to the other unit.
    if (strHandler == L"Units_MouseUp")
        return CString(bMetric ? L"f" : L"m");
    for (const Row& row : rows)
        if (strHandler == row.pszHandler)
            return CString(row.pszKey);
    return CString();
}

bool CUINumpad::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    CZORInterface* pInterface = PageInterface(this, pApp);
    const CString strKey = m_KeyOf(HandlerOf(pElement), IsMetric(pInterface));
    // An empty name marks a handler that is not a keypad key, so the release is reported as
    // unhandled.
    if (strKey.IsEmpty())
        return false;
    if (CNumberPadBase* pPad = pInterface ? pInterface->m_GetMenu() : nullptr)
        pPad->m_OnKey(strKey);
    return true;
}

bool CUINumpad::m_IsDisabled(const CString& strName, CZORInterface* pInterface) const
{
    // Digits, the separator and the unit key are never disabled here.
    if (strName != L"Cancel" && strName != L"Delete" && strName != L"Enter")
        return false;
    CNumberPadBase* pPad = pInterface ? pInterface->m_GetMenu() : nullptr;
    // With no pad open the three keys stay enabled.
    return pPad && pPad->m_IsEmptyInRoomCreator();
}
