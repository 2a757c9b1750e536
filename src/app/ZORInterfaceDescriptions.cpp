// The interface, part: opening an item's description and the page choosing
// a side of the house. The pages themselves live in the screens layer and
// are made by name through the UI root; they keep the item by its id.

#include "app/ZORInterface.h"

#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "items/RoomItem.h"
#include "survey/Contents.h"
#include "survey/ItemDescription.h"

void CZORInterface::m_ShowItemDescription(CRoomItem* pItem, const CString& strGroupName)
{
    CContents* pContents = m_pApp != nullptr ? m_pApp->m_GetContents() : nullptr;
    if (pItem == nullptr || pContents == nullptr || !m_pUIRoot)
        return;
    CContentsSection* pSection =
        pContents->m_FindSection(strGroupName.IsEmpty() ? pItem->m_GetDescriptionKind() : strGroupName);
    const bool bOwnText = pItem->m_GetUseCustomDescription() != 0;
    if (pSection == nullptr && !bOwnText)
        return;
    if (m_pData)
        m_pData->m_SetDescriptionItem(pItem);
    m_ClosePlanMenu();
    m_UpdateToolbars();
    m_DeselectAll();
    // A page of the same name still open would be kept with its old item.
    m_pUIRoot->m_CloseDialogs();
    if (bOwnText) {
        m_pUIRoot->m_ShowDialogPage(CString(L"dialogs/editdescription"), pItem->m_GetID(), CString());
    } else {
        // An item never described starts from its default phrases.
        CString strMarkers = pItem->m_GetMarkers();
        if (strMarkers.IsEmpty() && pItem->m_GetDescription() != nullptr)
            strMarkers = pItem->m_GetDescription()->m_GetAutoMarkerText(*pItem);
        pContents->m_SetBaseText(strMarkers);
        pContents->m_ActivateSection(pSection, true);
        pContents->m_ClearLayouts();
        m_pUIRoot->m_ShowDialogPage(CString(L"dialogs/description"), pItem->m_GetID(), CString());
    }
    m_RedrawAll();
}

void CZORInterface::m_ShowDescribeOutside()
{
    if (!m_pUIRoot)
        return;
    m_pUIRoot->m_CloseDialogs();
    m_pUIRoot->m_ShowDialogPage(CString(L"dialogs/describeoutside"), 0, CString());
}
