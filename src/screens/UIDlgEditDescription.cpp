/*
 * Edits an item's description as plain text and posts the result as work on the interface.
 * m_OnShow fills the box through m_ShownText, and OK turns the typed text back through
 * m_StoredText. The posted work carries the item's id and text by value and finds the item again
 * when it runs, since neither the page nor the item can be counted on by then. OK and Reset record
 * a change only when something differs.
 */
#include "screens/UIDlgEditDescription.h"

#include "app/ZORInterface.h"
#include "items/RoomItem.h"
#include "screens/DescriptionContentsHost.h"
#include "survey/ItemDescription.h"
#include "ui/UIEltObject.h"

#include <string>

namespace {

const wchar_t kBox[] = L"txtCustom";
const wchar_t kStepName[] = L"Change description";

} // namespace

CUIDlgEditDescription::CUIDlgEditDescription(int32_t nItemId)
    : CUIDialog(CString(L"dialogs/editdescription"))
    , m_nItemId(nItemId)
{
}

// Markup goes first, then line breaks: "*p*Oak door\r\n<+b>white" becomes "Oak door white". The
// stripped markup is not put back by m_StoredText.
CString CUIDlgEditDescription::m_ShownText(const CString& strDescription)
{
    CString str = strDescription;
    for (const wchar_t* pszMark : {L"*p*", L"*w*", L"<+b>", L"<-b>"})
        str.Replace(CString(pszMark), CString());
    str.Replace(CString(L"\r\n"), CString(L" "));
    // A description that was only a line break has become one blank by now and is shown as an
    // empty box.
    return str == L" " ? CString() : str;
}

CString CUIDlgEditDescription::m_StoredText(const CString& strTyped)
{
    std::wstring out;
    const std::wstring& in = strTyped.imp;
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == L'\r' || in[i] == L'\n') {
            out += L"\r\n";
            // The "\n" of a "\r\n" pair is skipped so that the pair gives one break: "a\rb\r\nc"
            // is stored as "a\r\nb\r\nc", not with an extra empty line.
            if (in[i] == L'\r' && i + 1 < in.size() && in[i + 1] == L'\n')
                ++i;
        } else {
            out += in[i];
        }
    }
    return CString(out);
}

void CUIDlgEditDescription::m_OnShow(CZORInterface* pInterface, bool bExtensionView)
{
    CUIDialog::m_OnShow(pInterface, bExtensionView);
    CUIEltObject* pBox = m_FindElement(CString(kBox));
    CZORInterface* pCentral = PageInterface(this);
    CRoomItem* pItem =
        pCentral != nullptr ? DescriptionContentsHost::m_FindItem(pCentral->m_GetData(), m_nItemId) : nullptr;
    // Without the box or the item the page stays as the layout made it.
    if (pBox == nullptr || pItem == nullptr)
        return;
    const Quorin::IItemDescription* pDescription = pItem->m_GetDescription();
    pBox->m_SetText(m_ShownText(pDescription != nullptr ? pDescription->m_GetDescription(*pItem) : CString()));
}

bool CUIDlgEditDescription::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    const int32_t nItemId = m_nItemId;
    if (strHandler == L"OK_MouseUp") {
        CUIEltObject* pBox = m_FindElement(CString(kBox));
        const CString strText = m_StoredText(pBox != nullptr ? pBox->m_GetDisplayText() : CString());
        PostForInterface(this, pApp, [nItemId, strText](CZORInterface* pInterface) {
            CRoomItem* pItem = DescriptionContentsHost::m_FindItem(pInterface->m_GetData(), nItemId);
            if (pItem != nullptr) {
                // The flag must be read before it is set, or the switch from phrases to custom
                // text would go unnoticed.
                bool bChanged = pItem->m_GetUseCustomDescription() != 1;
                pItem->m_SetUseCustomDescription(1);
                // The setter stands on the left of || so that it runs even when bChanged is
                // already true; swapped round, the text would not be stored on the first switch to
                // custom text.
                bChanged = pItem->m_SetUserName(strText) || bChanged;
                if (bChanged)
                    pInterface->m_SetChanged(CString(kStepName));
            }
            pInterface->m_RefreshClickItemsAndRedraw();
        });
        return true;
    }
    if (strHandler == L"Reset_MouseUp") {
        PostForInterface(this, pApp, [nItemId](CZORInterface* pInterface) {
            // The refresh comes first here, unlike in OK: it also has to happen when the item is
            // gone, and the description page opened at the end must come after it.
            pInterface->m_RefreshClickItemsAndRedraw();
            CRoomItem* pItem = DescriptionContentsHost::m_FindItem(pInterface->m_GetData(), nItemId);
            if (pItem == nullptr)
                return;
            bool bChanged = pItem->m_GetUseCustomDescription() != 0;
            pItem->m_SetUseCustomDescription(0);
            bChanged = pItem->m_SetUserName(CString()) || bChanged;
            if (bChanged)
                pInterface->m_SetChanged(CString(kStepName));
            pInterface->m_ShowItemDescription(pItem, CString());
        });
        return true;
    }
    if (strHandler == L"BtnCancel_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) { pInterface->m_RefreshClickItemsAndRedraw(); });
        return true;
    }
    return false;
}
