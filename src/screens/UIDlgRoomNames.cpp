/*
 * Opens a page for naming an area of a room and turns its clicks into changes of the plan.
 * m_ShowFor hands the page the area's reference (room id and index) and the name to show. A click
 * on OK, on a printed name or on "Leave unnamed" works through that reference and not through a
 * pointer: the area is looked up again when the work runs, and if it is gone the interface is just
 * refreshed. m_ApplyName decides between renaming the area and clearing its name.
 */
#include "screens/UIDlgRoomNames.h"

#include "app/ZORInterface.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"
#include "screens/UIEltAreaNameClickItem.h"
#include "ui/UIEltObject.h"
#include "ui/UIEltTextBoxBase.h"
#include "ui/UIHostInterface.h"
#include "ui/UILayout.h"
#include "ui/UIRoot.h"

#include <algorithm>
#include <string>

CUIDlgRoomNames::CUIDlgRoomNames(const AreaRef& area, const CString& strName)
    : CUIDialog(CString(L"dialogs/roomnames"))
    , m_area(area)
    , m_strName(strName)
{
}

void CUIDlgRoomNames::m_OnShow(CZORInterface* pInterface, bool bExtensionView)
{
    CUIDialog::m_OnShow(pInterface, bExtensionView);
    // Shown again on a new rectangle (the window's size changed), a field
    // already being typed in keeps its text.
    CUIEltObject* pBox = m_FindElement(CString(L"txtCustom"));
    // An element that is not a text box counts as not being edited, so it gets the stored name
    // again at each showing.
    CUIEltTextBoxBase* pField = pBox ? pBox->m_AsTextBox() : nullptr;
    if (pBox && !(pField && pField->m_IsEditing()))
        pBox->m_SetText(m_strName);
}

void CUIDlgRoomNames::m_OnLayoutLoaded(UILayout& layout, const CRect& rcScreen)
{
    CUIDialog::m_OnLayoutLoaded(layout, rcScreen);
    CUIEltObject* pPanel = layout.m_FindElement(CString(L"dlgRoomNames"));
    if (pPanel == nullptr)
        return;
    // The smaller of screen and limit wins, for each side by itself: a 1920 x 1080 screen gives a
    // panel of 1024 x 770, an 800 x 600 screen one of 800 x 600.
    pPanel->m_SetAttribute(CString(L"Width"), CString(std::to_wstring(std::min(rcScreen.Width(), kMaxWidth))));
    pPanel->m_SetAttribute(CString(L"Height"), CString(std::to_wstring(std::min(rcScreen.Height(), kMaxHeight))));
}

bool CUIDlgRoomNames::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    if (strHandler == L"OK_MouseUp") {
        CUIEltObject* pBox = m_FindElement(CString(L"txtCustom"));
        // Without the text box the name is empty, which m_ApplyName takes as clearing the area's
        // name.
        m_PostName(pApp, pBox != nullptr ? pBox->m_GetDisplayText() : CString());
        return true;
    }
    if (strHandler == L"LeaveUnnamed_MouseUp") {
        // The lambda holds a copy of the reference and not the page, because the page may be
        // deleted before the posted work runs.
        const AreaRef area = m_area;
        PostForInterface(this, pApp, [area](CZORInterface* pInterface) {
            if (CNamedArea* pArea = FindNamedArea(pInterface->m_GetData(), area))
                pArea->m_LeaveUnnamed(pInterface);
            else
                pInterface->m_RefreshClickItemsAndRedraw();
        });
        return true;
    }
    if (strHandler == L"Cancel_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) { pInterface->m_RefreshClickItemsAndRedraw(); });
        return true;
    }
    return false;
}

std::unique_ptr<ClickItem> CUIDlgRoomNames::m_CreateClickItem(CUIEltObject* pElement)
{
    // If the page has no "AreaNames" element, links fall through to the base's click item like
    // other elements.
    CUIEltObject* pNames = m_FindElement(CString(L"AreaNames"));
    // Only the printed names: "Leave unnamed" is a link too, and has its
    // own handler.
    if (pElement->m_IsHyperlink() && pNames != nullptr && pNames->m_Contains(pElement) != nullptr)
        return std::make_unique<UIEltAreaNameClickItem>(this, pElement, pElement->m_GetRect(),
                                                        pElement->m_GetTextOf());
    return CUIDialog::m_CreateClickItem(pElement);
}

void CUIDlgRoomNames::m_ApplyName(CZORInterface* pInterface, const AreaRef& area, const CString& strName)
{
    // The lookup comes first because the area may have gone since the click; the empty name is
    // tested before renaming, so m_RenameFromDialog gets a name with at least one character.
    CNamedArea* pArea = FindNamedArea(pInterface->m_GetData(), area);
    if (pArea == nullptr)
        pInterface->m_RefreshClickItemsAndRedraw();
    else if (strName.IsEmpty())
        pArea->m_ClearName(pInterface);
    else
        pArea->m_RenameFromDialog(pInterface, strName);
}

void CUIDlgRoomNames::m_PostName(CZORBaseApp_Edit* pApp, const CString& strName)
{
    const AreaRef area = m_area;
    PostForInterface(this, pApp,
                     [area, strName](CZORInterface* pInterface) { m_ApplyName(pInterface, area, strName); });
}

void CUIDlgRoomNames::m_ShowFor(CZORInterface* pInterface, CNamedArea* pArea)
{
    CUIRoot* pRoot = UIHostInterface::m_RootOf(pInterface);
    if (pRoot == nullptr || pArea == nullptr)
        return;
    CString strName;
    if (CRoomItemTitleRoom* pTitle = pArea->m_GetTitleItem())
        strName = pTitle->m_GetName();
    // "(Kitchen)" opens with an empty box, "Kitchen" is kept. Left(1) of an empty name is empty
    // too and does not match.
    if (strName.Left(1) == L"(")
        strName = CString();
    const AreaRef area = RefOf(pArea);
    // The page is opened by its name, so the area travels as two numbers and a text.
    UIPageArgs args;
    args.m_nValue1 = area.m_nRoomId;
    args.m_nValue2 = area.m_nIndex;
    args.m_strText = strName;
    pRoot->m_ShowDialog(CString(L"dialogs/roomnames"), args);
    pInterface->m_CloseMenu();
    pInterface->m_RedrawAll();
}

void CNamedArea::m_ShowNamesDialog(Quorin::IPlanInterface* pInterface)
{
    // An interface of another kind fails the cast, and then no dialog opens.
    if (auto* pCentral = dynamic_cast<CZORInterface*>(pInterface))
        CUIDlgRoomNames::m_ShowFor(pCentral, this);
}
