#include "ui/UIHostInterface.h"

#include "app/EditorMainView.h"
#include "app/EditorViews.h"
#include "app/ItemToAdd.h"
#include "app/MouseTarget.h"
#include "app/TopToolbarBase.h"
#include "app/Tracker.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "drawing/MappingEdit.h"
#include "ui/UIEltObject.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "ui/UIFactory.h"
#include "drawing/Drawing.h"
#include "ui/UIGroup.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIRoot.h"

UIHostInterface::UIHostInterface(CZORInterface* pInterface, std::unique_ptr<CUIFactory> pFactory,
                                 std::map<CString, CString>* pPages)
    : m_pInterface(pInterface)
{
    m_pRoot = std::make_unique<CUIRoot>(this, std::move(pFactory), pPages);
}

UIHostInterface::~UIHostInterface() = default;

CUIRoot* UIHostInterface::m_RootOf(const CZORInterface* pInterface)
{
    auto* pUI = pInterface ? dynamic_cast<UIHostInterface*>(pInterface->m_GetUIRoot()) : nullptr;
    return pUI ? pUI->m_GetRoot() : nullptr;
}

// ---- the root, as the interface asks it ----

void UIHostInterface::m_EnsureGeneratedData()
{
    m_pRoot->m_GetPageStore()->m_EnsureGeneratedData();
}

void UIHostInterface::m_CreateGroups(bool bExtensionView)
{
    m_pRoot->m_CreateGroups(bExtensionView);
}

void UIHostInterface::m_PrepareToDraw(CZORDrawTextMeasurer* pMeasurer, bool bExtensionView)
{
    const bool bEPCMode = m_IsEPCMode();
    m_pRoot->m_PrepareToolbars(pMeasurer, m_pInterface, bEPCMode, bExtensionView);
    m_pRoot->m_PrepareDialogs(pMeasurer, m_pInterface, bEPCMode, bExtensionView);
    m_pRoot->m_PrepareNotifications(pMeasurer, m_pInterface, bEPCMode, bExtensionView);
}

void UIHostInterface::m_AddClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer, bool bExtensionView)
{
    const bool bEPCMode = m_IsEPCMode();
    m_pRoot->m_AddToolbarClickItems(clickList, pMeasurer, m_pInterface, bEPCMode, bExtensionView);
    m_pRoot->m_AddDialogClickItems(clickList, pMeasurer, m_pInterface, bEPCMode, bExtensionView);
}

void UIHostInterface::m_ShowToolbars()
{
    m_pRoot->m_ShowToolbars();
}

void UIHostInterface::m_CloseDialogs()
{
    if (CUIGroupDialogs* pDialogs = m_pRoot->m_GetDialogs())
        pDialogs->m_CloseAllPages(m_GetClickList());
}

bool UIHostInterface::m_HasDialog() const
{
    return m_pRoot->m_HasDialog();
}

// ---- the interface, as the root asks it ----

CZORBaseApp_Edit* UIHostInterface::m_GetApp()
{
    return m_pInterface->m_GetApp();
}

CClickList* UIHostInterface::m_GetClickList()
{
    return m_pInterface->m_GetClickList();
}

CPNGStore* UIHostInterface::m_GetPNGStore()
{
    return m_pInterface->m_GetPNGStore();
}

CRect UIHostInterface::m_GetDrawingArea()
{
    return m_pInterface->m_GetDrawingArea();
}

CZORData_Edit* UIHostInterface::m_GetData()
{
    return m_pInterface->m_GetDataEdit();
}

CZORMapping_Edit* UIHostInterface::m_GetMapping()
{
    // The interface makes its mapping as the editing kind.
    return static_cast<CZORMapping_Edit*>(m_pInterface->m_GetMapping());
}

bool UIHostInterface::m_IsEPCMode()
{
    return m_pInterface->m_IsEPCMode();
}

bool UIHostInterface::m_IsExtensionView()
{
    return m_pInterface->m_IsExtensionView();
}

CZORObject* UIHostInterface::m_GetSelectedRoomItem()
{
    return m_pInterface->m_GetSelectedRoomItem();
}

void UIHostInterface::m_RedrawAll()
{
    m_pInterface->m_RedrawAll();
}

namespace {

EditorViews* ViewsOf(CZORBaseApp_Edit* pApp)
{
    return pApp ? pApp->m_GetEditorViews() : nullptr;
}

// Every toolbar's open flag goes, and the root forgets the attached pop-up.
void ForgetAttachedPopup(CUIRoot& root)
{
    for (CUIGroup* pGroup :
         {static_cast<CUIGroup*>(root.m_GetTopToolbar()), static_cast<CUIGroup*>(root.m_GetBottomToolbar())})
        if (pGroup)
            pGroup->m_ClearAttachedFlags();
    root.m_ClearAttached();
}

} // namespace

bool UIHostInterface::m_IsUILayerInvalid()
{
    // Without views nothing keeps the pass from running: always prepare.
    EditorViews* pViews = ViewsOf(m_GetApp());
    return !pViews || pViews->m_GetMainView()->m_GetUILayer().m_IsChanged();
}

void UIHostInterface::m_ValidateUILayer()
{
    if (EditorViews* pViews = ViewsOf(m_GetApp()))
        pViews->m_GetMainView()->m_GetUILayer().m_SetChanged(false);
}

void UIHostInterface::m_InvalidateUILayer()
{
    if (EditorViews* pViews = ViewsOf(m_GetApp()))
        pViews->m_GetMainView()->m_GetUILayer().m_SetAll();
}

void UIHostInterface::m_InvalidateOverlay()
{
    if (EditorViews* pViews = ViewsOf(m_GetApp())) {
        pViews->m_GetOverlayView()->m_SetChanged(true);
        pViews->m_GetOverlayView()->m_SetRedraw(true);
    }
}

void UIHostInterface::m_ResetSelection()
{
    m_pInterface->m_ResetSelection();
}

void UIHostInterface::m_DeselectAll()
{
    m_pInterface->m_DeselectAll();
}

void UIHostInterface::m_CancelItemToAdd()
{
    m_pInterface->m_SetItemToAdd(nullptr);
    m_pInterface->m_SetTracker(nullptr);
    m_pInterface->m_UpdateToolbars();
}

void UIHostInterface::m_StartAddItem(std::unique_ptr<ItemToAdd> pItem)
{
    const bool bKeepPage = pItem && pItem->m_bPlaceAtOnce;
    m_StartAddingItem(std::move(pItem), bKeepPage);
}

void UIHostInterface::m_StartAddingItem(std::unique_ptr<ItemToAdd> pItem, bool bKeepPage)
{
    if (!pItem)
        return;
    const CString strHint = bKeepPage ? CString() : pItem->m_strPlacingPage;
    m_pInterface->m_SetItemToAdd(std::move(pItem));
    m_pInterface->m_SetTracker(nullptr);
    // The pointer router's add-item mode takes over; the page follows.
    if (CMouseTarget* pPointer = m_pInterface->m_GetPointerEvents())
        pPointer->m_OnAddItemStarted();
    // The add-item help has done its work once a picture is chosen (not
    // the family's default item that comes with the palette): the toolbars
    // are brought up to date, the hint's pages and the attached pop-up's
    // hold go, and the main bar comes back, and with it the plan behind the
    // help's veil and panel.
    if (!bKeepPage)
        m_ClearForAdding();
    CUIGroupTopToolbar* pTop = m_pRoot->m_GetTopToolbar();
    if (strHint.IsEmpty() || !pTop || pTop->m_GetFrontPageName() == strHint)
        return;
    pTop->m_ShowPageByName(strHint);
    pTop->m_SetPagesRect(GetScreenRect());
    m_pInterface->m_RedrawAll();
}

void UIHostInterface::m_ClearForAdding()
{
    if (CTopToolbarBase* pTop = m_pInterface->m_GetTopToolbar())
        pTop->m_Update();
    CUIGroupHint* pHint = m_pRoot->m_GetHintGroup();
    if (pHint)
        pHint->m_CloseAllPages(m_pInterface->m_GetClickList());
    m_pRoot->m_ClearAttached();
    if (pHint)
        pHint->m_CloseAllPages(m_pInterface->m_GetClickList());
    ShowMainBottomToolbar(m_pRoot.get());
}

bool UIHostInterface::m_ShouldOfferPaletteTip(const CString& strPage)
{
    return m_pInterface->m_ShouldOfferPaletteTip(strPage);
}

// ---- the toolbars' and hint's state ----

bool UIHostInterface::m_TopToolbarHolds(const CString& strName) const
{
    const CUIGroupTopToolbar* pTop = m_pRoot->m_GetTopToolbar();
    return pTop && pTop->m_FindPage(strName) != nullptr;
}

void UIHostInterface::m_ShowHint(const CRect& rc, bool bShow)
{
    if (m_pRoot->m_GetHintGroup())
        m_pRoot->m_ShowHint(rc, bShow);
}

bool UIHostInterface::m_ReleaseAttachedAt(const CPoint& pt, bool bDockedMenus)
{
    CUIGroup* pAttached = m_pRoot->m_GetAttachedGroup();
    if (m_pRoot->m_GetAttachedName().IsEmpty() || !pAttached || pAttached->m_KeepsOpenAt(pt))
        return false;
    pAttached->m_ClearAttachedFlags();
    if (bDockedMenus)
        return true;
    // The palette closes: every open flag goes, and with it the click items
    // of its pictures.
    if (CClickList* pClickList = m_GetClickList())
        pClickList->m_RemoveAll();
    ForgetAttachedPopup(*m_pRoot);
    CUIGroupBottomToolbar* pBottom = m_pRoot->m_GetBottomToolbar();
    if (pBottom && pBottom->m_GetFrontPageName() == L"bt_additem_help")
        ShowMainBottomToolbar(m_pRoot.get());
    return true;
}

void UIHostInterface::m_DropAddItemHelpWithoutPalette()
{
    // A palette of the main toolbar whose toolbar has been replaced (a flight
    // dragged out of it, then "Go upstairs..." showing the new floor's tip)
    // is no longer shown: it is let go here, so that the next tap reaches
    // what was tapped.
    if (m_pRoot->m_GetAttachedName().Left(7) == L"tt_sub_" && !m_TopToolbarHolds(CString(L"tt_main")))
        ForgetAttachedPopup(*m_pRoot);
    // The help explains the open palette. A palette can go by other roads
    // than a press beside it (its toolbar replaced when the room creator
    // opens, a drag from it that keeps it while the item is placed), and the
    // help left behind would cover Save and Finish with nothing to take it
    // away.
    CUIGroupBottomToolbar* pBottom = m_pRoot->m_GetBottomToolbar();
    if (!pBottom || pBottom->m_GetFrontPageName() != L"bt_additem_help")
        return;
    if (m_pRoot->m_GetAttachedName().Left(7) == L"tt_sub_" && m_TopToolbarHolds(CString(L"tt_main")))
        return;
    ShowMainBottomToolbar(m_pRoot.get());
}

void UIHostInterface::m_SetExtraToolbarHidden(bool bHidden)
{
    if (CUIGroupExtraToolbar* pExtra = m_pRoot->m_GetExtraToolbar())
        pExtra->m_SetHidden(bHidden);
}

bool UIHostInterface::m_IsExtraToolbarHidden() const
{
    const CUIGroupExtraToolbar* pExtra = m_pRoot->m_GetExtraToolbar();
    return !pExtra || pExtra->m_IsHidden();
}

CUIEltObject* UIHostInterface::m_FindExtraToolbarElement(const CString& strName) const
{
    const CUIGroupExtraToolbar* pExtra = m_pRoot->m_GetExtraToolbar();
    return pExtra ? pExtra->m_FindElement(strName) : nullptr;
}

bool UIHostInterface::m_GetExtraToolbarElementRect(const CString& strName, CRect* pRect) const
{
    const CUIEltObject* pElement = m_FindExtraToolbarElement(strName);
    if (pElement == nullptr)
        return false;
    if (pRect != nullptr)
        *pRect = pElement->m_GetRect();
    return true;
}

void UIHostInterface::m_SetAllPagesRect(const CRect& rc)
{
    if (m_pRoot)
        m_pRoot->m_SetAllPagesRect(rc);
}

bool UIHostInterface::m_GetToolbarHeights(int* pnTop, int* pnBottom)
{
    return m_pRoot && m_pRoot->m_GetToolbarHeights(pnTop, pnBottom);
}

void UIHostInterface::m_ResetExtraPagesRect()
{
    if (CUIGroupExtraToolbar* pExtra = m_pRoot->m_GetExtraToolbar())
        pExtra->m_SetPagesRect(GetScreenRect());
}

void RegisterUIRoot()
{
    CZORInterface::m_SetUIRootMaker(
        [](CZORInterface* pInterface, CUIFactory* pFactory, std::map<CString, CString>* pPages) {
            return std::make_unique<UIHostInterface>(pInterface, std::unique_ptr<CUIFactory>(pFactory), pPages);
        });
}

void UIHostInterface::m_DrawGroup(int nGroup, CZORDrawing& drawing, bool bEPCMode, bool bExtensionView)
{
    if (!m_pRoot)
        return;
    CUIGroup* pGroup = nullptr;
    switch (nGroup) {
    case 0: pGroup = m_pRoot->m_GetTopToolbar(); break;
    case 1: pGroup = m_pRoot->m_GetBottomToolbar(); break;
    case 2: pGroup = m_pRoot->m_GetExtraToolbar(); break;
    case 3: pGroup = m_pRoot->m_GetHintGroup(); break;
    case 4: pGroup = m_pRoot->m_GetDialogs(); break;
    case 5: pGroup = m_pRoot->m_GetNotifications(); break;
    default: break;
    }
    if (pGroup)
        pGroup->m_Draw(drawing, m_pInterface, bEPCMode, bExtensionView);
}

void UIHostInterface::m_ShowItemOutsideWall()
{
    if (m_pRoot)
        m_pRoot->m_ShowItemOutsideWall();
}

// ---- dialogs the plan's commands open ----

void UIHostInterface::m_ShowDialogPage(const CString& strName, int nValue, const CString& strText)
{
    if (!m_pRoot)
        return;
    UIPageArgs args;
    args.m_nValue1 = nValue;
    args.m_strText = strText;
    m_pRoot->m_ShowDialog(strName, args);
}

void UIHostInterface::m_ShowFloorTotalsPage(int nPart, CFloor* pFloor)
{
    if (!m_pRoot)
        return;
    if (nPart < 0)
        m_pRoot->m_ShowEPCFloorTotals(pFloor);
    else
        m_pRoot->m_ShowEPCExtensionTotals(nPart, pFloor);
}
