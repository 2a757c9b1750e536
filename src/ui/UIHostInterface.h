#pragma once

// The user interface of one central interface: it owns the UI root and
// answers the root's host seam over the interface, and it is the small base
// through which the interface holds its root. RegisterUIRoot makes every
// interface made from then on get one.

#include "app/UIRootBase.h"
#include "ui/UIHost.h"

#include <map>
#include <memory>

class CFloor;
class CUIFactory;
class CUIRoot;
class CZORInterface;

class UIHostInterface : public IUIHost, public CUIRootBase {
public:
    // The factory is owned from now on; the page table is the application's.
    UIHostInterface(CZORInterface* pInterface, std::unique_ptr<CUIFactory> pFactory,
                    std::map<CString, CString>* pPages);
    ~UIHostInterface() override;

    CUIRoot* m_GetRoot() const { return m_pRoot.get(); }
    // The root of the interface's user interface; none when it has none.
    static CUIRoot* m_RootOf(const CZORInterface* pInterface);

    // ---- the root, as the interface asks it ----
    void m_EnsureGeneratedData() override;
    void m_CreateGroups(bool bExtensionView) override;
    void m_PrepareToDraw(CZORDrawTextMeasurer* pMeasurer, bool bExtensionView) override;
    void m_AddClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer, bool bExtensionView) override;
    void m_ShowToolbars() override;
    void m_CloseDialogs() override;
    bool m_HasDialog() const override;
    void m_DrawGroup(int nGroup, CZORDrawing& drawing, bool bEPCMode, bool bExtensionView) override;
    bool m_TopToolbarHolds(const CString& strName) const override;
    void m_ShowHint(const CRect& rc, bool bShow) override;
    bool m_ReleaseAttachedAt(const CPoint& pt, bool bDockedMenus) override;
    void m_DropAddItemHelpWithoutPalette() override;
    void m_SetExtraToolbarHidden(bool bHidden) override;
    bool m_IsExtraToolbarHidden() const override;
    void m_ResetExtraPagesRect() override;
    void m_SetAllPagesRect(const CRect& rc) override;
    bool m_GetToolbarHeights(int* pnTop, int* pnBottom) override;
    CUIEltObject* m_FindExtraToolbarElement(const CString& strName) const override;
    bool m_GetExtraToolbarElementRect(const CString& strName, CRect* pRect) const override;

    void m_ShowItemOutsideWall() override;

    // ---- dialogs the plan's commands open ----
    void m_ShowDialogPage(const CString& strName, int nValue, const CString& strText) override;
    void m_ShowFloorTotalsPage(int nPart, CFloor* pFloor) override;

    // ---- what the plan commands ask (UIHostInterfacePlanCommands.cpp) ----
    void m_ShowAddressDialogFor(int nValue1, int nValue2, const CString& strCountry) override;
    bool m_ShowSaveStarted(const CRect& rc) override;
    bool m_HasNotification() const override;
    CString m_GetNotificationName() const override;
    void m_ShowNotification(const CString& strName, const CRect& rc, const CString& strText) override;
    void m_CloseNotifications() override;
    void m_RefreshNumpadPage(bool bExtensionView) override;
    void m_ShowMainBottomToolbar() override;
    bool m_CloseFrontDialog() override;

    // ---- the start screen (UIHostInterfaceStart.cpp) ----
    void m_ShowStartDialog(int nMode) override;
    void m_StartDialogAction(CZORBaseApp_Edit* pApp) override;
    bool m_IsStartDialogFront() const override;
    void m_UpdateStartDialog(CZORDrawTextMeasurer* pMeasurer, const CString& strEmail, uint64_t nTime,
                             bool bWorkOffline, bool bConnected) override;
    void m_ShowStartAccountInfo(int nTotalPlans, const CString& strEmail, uint64_t nTime,
                                bool bReturnToStart) override;

    // ---- the interface, as the root asks it ----
    CZORInterface* m_GetInterface() override { return m_pInterface; }
    CZORBaseApp_Edit* m_GetApp() override;
    CClickList* m_GetClickList() override;
    CPNGStore* m_GetPNGStore() override;
    CRect m_GetDrawingArea() override;
    CZORData_Edit* m_GetData() override;
    CZORMapping_Edit* m_GetMapping() override;
    bool m_IsEPCMode() override;
    bool m_IsExtensionView() override;
    CZORObject* m_GetSelectedRoomItem() override;
    void m_RedrawAll() override;
    bool m_IsUILayerInvalid() override;
    void m_ValidateUILayer() override;
    void m_InvalidateUILayer() override;
    void m_InvalidateOverlay() override;
    void m_ResetSelection() override;
    void m_DeselectAll() override;
    void m_CancelItemToAdd() override;
    // Until the add-item mode is there: the item becomes the pending one,
    // a running tracker ends, and unless the item is placed at once its
    // hint page replaces the top toolbar's page.
    void m_StartAddItem(std::unique_ptr<ItemToAdd> pItem) override;
    // As m_StartAddItem; with bKeepPage the top toolbar keeps its page.
    void m_StartAddingItem(std::unique_ptr<ItemToAdd> pItem, bool bKeepPage);
    // Adding begins: the top toolbar updated, the hint's pages closed (and
    // the click list emptied) around forgetting the attached pop-up, the
    // main bottom bar shown.
    void m_ClearForAdding();
    // The interface's answer (CZORInterface::m_ShouldOfferPaletteTip).
    bool m_ShouldOfferPaletteTip(const CString& strPage) override;

    // ---- the click list's groups and the extra toolbar
    // (UIHostInterfaceGroups.cpp) ----
    void m_AddToolbarClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer, bool bExtensionView) override;
    void m_AddLateClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer, bool bExtensionView) override;
    void m_AddDialogClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer, bool bExtensionView) override;
    bool m_ShowExtraPageSet(const CString& strNames) override;
    CString m_GetExtraPageSet() const override;
    void m_SetExtraPagesRect(const CRect& rect) override;
    void m_HideExtraToolbar() override;
    void m_ShowNumpad(const CRect& rect) override;
    void m_RemoveNumpad(bool bExtensionView) override;

private:
    CZORInterface* m_pInterface;
    std::unique_ptr<CUIRoot> m_pRoot;
};

// From now on every new central interface owns a UIHostInterface.
void RegisterUIRoot();
