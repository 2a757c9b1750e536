#pragma once

// The root of the plan view's user interface: the six screen-region groups,
// the store of embedded page descriptions and the element factory, and the
// one pop-up page that is open. Every pass that prepares, draws or hit-tests
// the user interface goes through it in a fixed order of groups, and every
// dialog opened from code is made here (by name, through the page factory)
// and handed to the dialogs group. It reaches the interface through the
// host seam.

#include "foundation/PageStore.h"
#include "ui/UIFactory.h"
#include "ui/UIMain.h"

#include <cstdint>
#include <map>
#include <memory>

class CUIGroup;
class CUIGroupBottomToolbar;
class CUIGroupDialogs;
class CUIGroupExtraToolbar;
class CUIGroupHint;
class CUIGroupNotifications;
class CUIGroupTopToolbar;
class CUIEltText;
class CZORObject;

class CUIRoot {
public:
    // Neither the host nor the page table is owned; the factory is. The
    // table is filled with the built-in pages when it is empty, then the
    // groups are made.
    CUIRoot(IUIHost* pHost, std::unique_ptr<CUIFactory> pFactory, std::map<CString, CString>* pPages);
    CUIRoot(const CUIRoot&) = delete;
    CUIRoot& operator=(const CUIRoot&) = delete;
    ~CUIRoot();

    // Makes the six groups anew (a plan opened, made or left): the bottom
    // toolbar follows the energy-survey mode.
    void m_CreateGroups(bool bFlag);

    // ---- parts ----
    IUIHost* m_GetHost() const { return m_pHost; }
    // The interface that owns the root; none without a host or under a
    // host that stands in for it.
    CZORInterface* m_GetInterface() const;
    // The interface's plan document; none without a host.
    CZORData_Edit* m_GetData() const;
    CPageStore* m_GetPageStore() { return &m_pageStore; }
    CUIFactory* m_GetUIFactory() const { return m_pUIFactory.get(); }
    CUIGroupTopToolbar* m_GetTopToolbar() const { return m_pTopToolbarGroup.get(); }
    CUIGroupBottomToolbar* m_GetBottomToolbar() const { return m_pBottomToolbarGroup.get(); }
    CUIGroupExtraToolbar* m_GetExtraToolbar() const { return m_pExtraToolbarGroup.get(); }
    CUIGroupHint* m_GetHintGroup() const { return m_pHintGroup.get(); }
    CUIGroupDialogs* m_GetDialogs() const { return m_pDialogsGroup.get(); }
    CUIGroupNotifications* m_GetNotifications() const { return m_pNotificationsGroup.get(); }

    // ---- the open pop-up ----
    const CString& m_GetAttachedName() const { return m_strAttachedName; }
    CUIGroup* m_GetAttachedGroup() const { return m_pAttachedGroup; }
    void m_SetAttached(const CString& strName, CUIGroup* pGroup);
    void m_ClearAttached();
    // Forgets the pop-up when the group is it, or owns it through a page.
    void m_ForgetAttachedIn(const CUIGroup* pGroup);
    // Closes the open pop-up of another page than the named one: empties
    // the click list, clears the pages' open flags, forgets the pop-up and
    // shows the bottom toolbar's main page again, unless the add-item help
    // is shown and the point lies in its "Border".
    void m_CloseAttachedPopup(const CString& strPage, const CPoint& pt);

    // ---- passes ----
    void m_PrepareToolbars(CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                           bool bExtensionView);
    void m_PrepareDialogs(CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                          bool bExtensionView);
    void m_PrepareNotifications(CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                                bool bExtensionView);
    // The toolbar and extra-toolbar draws clear the layer's redraw flag
    // through the callback given (none: nothing to clear).
    void m_DrawToolbars(Quorin::IDrawing& drawing, CZORInterface* pInterface, const std::function<void()>& fnDrawn,
                        bool bEPCMode, bool bExtensionView);
    void m_DrawExtraToolbar(Quorin::IDrawing& drawing, CZORInterface* pInterface,
                            const std::function<void()>& fnDrawn, bool bEPCMode, bool bExtensionView);
    void m_DrawDialogs(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bEPCMode, bool bExtensionView);
    void m_DrawNotifications(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bEPCMode,
                             bool bExtensionView);
    void m_AddToolbarClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                                bool bEPCMode, bool bExtensionView);
    void m_AddDialogClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                               bool bEPCMode, bool bExtensionView);

    // ---- queries over the groups ----
    // The first page under the point: the dialogs first (they stand over
    // the toolbars), then the groups in name order (bottom toolbar first,
    // top toolbar last); pop-ups are not searched.
    CUIMain* m_PageAtPoint(const CPoint& pt) const;
    // The element of the serial in any group's pages, or null.
    CUIEltObject* m_FindBySerial(std::uint64_t nSerial) const;
    // One open dialog makes every other page inactive; otherwise the
    // page's own answer.
    bool m_IsPageInactive(const CUIMain* pPage, CZORInterface* pInterface) const;
    CUIGroup* m_FindGroupOfPage(const CUIMain* pPage) const;
    void m_SetAllPagesRect(const CRect& rc);
    void m_RefreshAllPages(bool bFlag);
    bool m_HasDialog() const;
    bool m_IsStartDialogFront() const;
    CUIMain* m_GetStartDialog() const;
    // Between the toolbars; the drawing area while either has no laid-out
    // page.
    CRect m_GetFreeArea() const;
    // The heights of the main top and bottom toolbar pages (the tallest
    // each group shows while a plan is edited), measured from their
    // descriptions, so that the plan can be fitted between them before
    // they are first laid out.
    bool m_GetToolbarHeights(int* pnTop, int* pnBottom);
    // Every dialog page gets the screen when the front one lacks it.
    void m_FitDialogsToScreen();

    // ---- opening dialogs and pages ----
    // Makes the named dialog with the arguments and shows it alone (a
    // shown dialog of that name is kept).
    CUIDialog* m_ShowDialog(const CString& strName, const UIPageArgs& args);
    CUIDialog* m_ShowStartDialog(int nMode);
    CUIDialog* m_ShowAddressDialog(int nValue1, int nValue2, const CString& strText);
    // The description pages for the item with the id (the pages keep the
    // id, never the item).
    CUIDialog* m_ShowDescriptionDialog(int nItemId);
    CUIDialog* m_ShowEditDescription(int nItemId);
    CUIDialog* m_ShowEPCConstruction(int nNumber);
    CUIDialog* m_ShowEPCFloorTotals(CZORObject* pFloor);
    CUIDialog* m_ShowEPCExtensionTotals(int nNumber, CZORObject* pFloor);
    // The lights of the room of that id.
    CUIDialog* m_ShowEPCLights(int nRoomId = -1);
    CUIDialog* m_ShowItemOutsideWall();
    CUIDialog* m_ShowAppNewQueryExistingPlan();
    void m_ShowToolbars();
    // Posted by the start dialog: the offline dialog opens over it, its
    // tree is fetched and its explanation text handed to the animation
    // maker (the start screen's status animation).
    using OfflineAnimator = std::function<void(CUIMain* pDialog, CUIEltText* pExplanation)>;
    void m_ShowOfflineDialog(const OfflineAnimator& fnAnimate);
    // Posted by the application: the start dialog begins its work, shown
    // first by the application's own opener (which closes an open plan)
    // when it is missing.
    void m_StartDialogAction(CZORBaseApp_Edit* pApp, const std::function<void()>& fnShowStart);
    // A connection result (the e-mail, the time, the work-offline and
    // connected flags) handed to the start dialog, which is made first
    // when there is none.
    void m_UpdateStartDialog(CZORDrawTextMeasurer* pMeasurer, const CString& strEmail, uint64_t nTime,
                             bool bWorkOffline, bool bConnected);
    // The account's plan count for the start dialog, when one is open.
    void m_ShowStartAccountInfo(int nTotalPlans, const CString& strEmail, uint64_t nTime, bool bReturnToStart);
    // Shows "save_started" unless a notification is shown already; closes
    // the address dialog first.
    bool m_ShowSaveStarted(const CRect& rc);
    void m_ShowHint(const CRect& rc, bool bShow);
    void m_RemoveNumpad(CZORInterface* pInterface, bool bFlag);
    CUIMain* m_GetNumpadPage() const;
    // Appends a number pad to the extra toolbar, whatever it shows, and
    // shows the group with the rectangle.
    void m_ShowNumpad(const CRect& rc);

private:
    void m_DeleteGroups();
    std::vector<CUIGroup*> m_GroupsInOrder() const;

    IUIHost* m_pHost;
    std::unique_ptr<CUIGroupTopToolbar> m_pTopToolbarGroup;
    std::unique_ptr<CUIGroupBottomToolbar> m_pBottomToolbarGroup;
    std::unique_ptr<CUIGroupExtraToolbar> m_pExtraToolbarGroup;
    std::unique_ptr<CUIGroupHint> m_pHintGroup;
    std::unique_ptr<CUIGroupDialogs> m_pDialogsGroup;
    std::unique_ptr<CUIGroupNotifications> m_pNotificationsGroup;
    std::map<CString, CUIGroup*> m_Groups;
    CPageStore m_pageStore;
    std::unique_ptr<CUIFactory> m_pUIFactory;
    CString m_strAttachedName;
    CUIGroup* m_pAttachedGroup = nullptr;
    // The toolbars' heights by energy-survey mode, with the screen rectangle
    // and DPI they were laid out for: another window size or DPI lays them
    // out again. Heights of 0 until measured.
    struct ToolbarHeights {
        CRect rcScreen;
        int nDPI = 0;
        int nTop = 0;
        int nBottom = 0;
    };
    ToolbarHeights m_ToolbarHeights[2];
};
