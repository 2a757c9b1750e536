/*
 * Offers a text box and a list of printed names for naming the current floor. Both ways end in
 * UIEltFloorNameClickItem: a typed name through the work posted by OK, a printed one through the
 * click item made for its link. The name given at construction only fills the box and is not
 * updated by a rename.
 */
#include "screens/UIDlgFloorNames.h"

#include "app/ZORInterface.h"
#include "screens/DialogSupport.h"
#include "ui/UIEltFloorNameClickItem.h"
#include "ui/UIEltObject.h"
#include "ui/UIEltTextBoxBase.h"

CUIDlgFloorNames::CUIDlgFloorNames(const CString& strName)
    : CUIDialog(CString(L"dialogs/floornames"))
    , m_strName(strName)
{
}

void CUIDlgFloorNames::m_OnShow(CZORInterface* pInterface, bool bExtensionView)
{
    CUIDialog::m_OnShow(pInterface, bExtensionView);
    // Shown again on a new rectangle (the window's size changed), a field
    // already being typed in keeps its text.
    CUIEltObject* pBox = m_FindElement(CString(L"txtCustom"));
    CUIEltTextBoxBase* pField = pBox ? pBox->m_AsTextBox() : nullptr;
    // An element that is not a text box gives a null pField and counts as not being edited, so its
    // text is set.
    if (pBox && !(pField && pField->m_IsEditing()))
        pBox->m_SetText(m_strName);
}

bool CUIDlgFloorNames::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"Ok_MouseUp") {
        CUIEltObject* pBox = m_FindElement(CString(L"txtCustom"));
        // The text is read now and copied into the posted work, which therefore does not need the
        // page or its box when it runs.
        const CString strName = pBox != nullptr ? pBox->m_GetDisplayText() : CString();
        PostForInterface(this, pApp, [strName](CZORInterface* pInterface) {
            UIEltFloorNameClickItem::m_RenameCurrentFloor(pInterface, strName);
        });
        return true;
    }
    if (strHandler == L"Cancel_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) { pInterface->m_RefreshClickItemsAndRedraw(); });
        return true;
    }
    return false;
}

std::unique_ptr<ClickItem> CUIDlgFloorNames::m_CreateClickItem(CUIEltObject* pElement)
{
    CUIEltObject* pNames = m_FindElement(CString(L"FloorNames"));
    // Only links inside the "FloorNames" element become names; a link elsewhere on the page, or a
    // layout without that element, falls through to the usual click item.
    if (pElement->m_IsHyperlink() && pNames != nullptr && pNames->m_Contains(pElement) != nullptr)
        return std::make_unique<UIEltFloorNameClickItem>(this, pElement, pElement->m_GetRect(),
                                                         pElement->m_GetTextOf());
    return CUIDialog::m_CreateClickItem(pElement);
}
