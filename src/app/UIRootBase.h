#pragma once

// What the central interface asks of the user interface it owns: the
// screen-region groups, their pages and the page store live above the
// application core, so the interface holds them through this base and the
// user interface's layer registers the maker (CZORInterface::m_SetUIRootMaker).

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <cstdint>

class CClickList;
class CFloor;
class CZORBaseApp_Edit;
class CUIEltObject;
class CZORDrawTextMeasurer;
class CZORDrawing;

class CUIRootBase {
public:
    CUIRootBase() = default;
    CUIRootBase(const CUIRootBase&) = delete;
    CUIRootBase& operator=(const CUIRootBase&) = delete;
    virtual ~CUIRootBase() = default;

    // The page table holds the pages built into the program.
    virtual void m_EnsureGeneratedData() = 0;
    // The six groups made anew (a plan left or made).
    virtual void m_CreateGroups(bool bExtensionView) = 0;
    // The toolbar and dialog groups laid out and prepared for drawing.
    virtual void m_PrepareToDraw(CZORDrawTextMeasurer* pMeasurer, bool bExtensionView) = 0;
    // The click items of the toolbars, then of the dialogs (a modal group
    // holding a page empties the list first).
    virtual void m_AddClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer, bool bExtensionView) = 0;
    // The top and bottom toolbar groups shown again.
    virtual void m_ShowToolbars() = 0;
    // Closes every page of the dialogs group.
    virtual void m_CloseDialogs() = 0;
    virtual bool m_HasDialog() const = 0;
    // Draws one screen-region group: 0 top toolbar, 1 bottom toolbar, 2
    // extra toolbar, 3 hint, 4 dialogs, 5 notifications.
    virtual void m_DrawGroup(int nGroup, CZORDrawing& drawing, bool bEPCMode, bool bExtensionView) = 0;

    // ---- what the interface's toolbar steps ask ----
    // Whether the top toolbar group holds a page of that name.
    virtual bool m_TopToolbarHolds(const CString& /*strName*/) const { return false; }
    // The hint group shows "hint_addroom" (or closes) in the rectangle.
    virtual void m_ShowHint(const CRect& /*rc*/, bool /*bShow*/) {}
    // A press at the point beside the open palette lets it go: false when
    // no palette is open or the press lies on it. Without docked menus the
    // palette closes and the add-item help gives way to the main bottom bar.
    virtual bool m_ReleaseAttachedAt(const CPoint& /*pt*/, bool /*bDockedMenus*/) { return false; }
    // The add-item help gives way to the main bottom bar once no item
    // palette hangs under the main toolbar.
    virtual void m_DropAddItemHelpWithoutPalette() {}
    virtual void m_SetExtraToolbarHidden(bool /*bHidden*/) {}
    virtual bool m_IsExtraToolbarHidden() const { return true; }
    // The extra toolbar's pages get the screen rectangle.
    virtual void m_ResetExtraPagesRect() {}
    // Every group's pages get the rectangle (the window's size changed).
    virtual void m_SetAllPagesRect(const CRect& /*rc*/) {}
    // The heights of the top and bottom toolbars the plan is edited
    // between; false while they cannot be measured.
    virtual bool m_GetToolbarHeights(int* /*pnTop*/, int* /*pnBottom*/) { return false; }
    // The element of that name in the extra toolbar's pages; none without.
    virtual CUIEltObject* m_FindExtraToolbarElement(const CString& /*strName*/) const { return nullptr; }
    // The screen rectangle of that element of the extra toolbar's pages,
    // when they hold one (the room creator draws its preview into it).
    virtual bool m_GetExtraToolbarElementRect(const CString& /*strName*/, CRect* /*pRect*/) const { return false; }

    // ---- dialogs the interface opens itself ----
    // The dialog telling that an item stands outside its wall.
    virtual void m_ShowItemOutsideWall() {}

    // ---- dialogs the plan's commands open ----
    // Shows the named dialog alone in the dialogs group, made with the
    // number and the text. The base shows nothing.
    virtual void m_ShowDialogPage(const CString& /*strName*/, int /*nValue*/, const CString& /*strText*/) {}
    // The energy totals of the floor, or with a building part of 0 or more
    // the figures of that part of it.
    virtual void m_ShowFloorTotalsPage(int /*nPart*/, CFloor* /*pFloor*/) {}

    // ---- the click list's groups and the extra toolbar, as the interface's
    // menus, pads and room creator ask them; none of them does anything
    // by default ----
    // The click items of the screen-region groups (toolbars and hint), of
    // the two remaining groups (dialogs, notifications), and of the dialogs
    // group's front page when it holds one.
    virtual void m_AddToolbarClickItems(CClickList& /*list*/, CZORDrawTextMeasurer* /*pMeasurer*/,
                                        bool /*bExtensionView*/)
    {
    }
    virtual void m_AddLateClickItems(CClickList& /*list*/, CZORDrawTextMeasurer* /*pMeasurer*/,
                                     bool /*bExtensionView*/)
    {
    }
    virtual void m_AddDialogClickItems(CClickList& /*list*/, CZORDrawTextMeasurer* /*pMeasurer*/,
                                       bool /*bExtensionView*/)
    {
    }
    // The extra toolbar shows the comma-separated set of pages; false when
    // that set is shown already. Its pages take the rectangle.
    virtual bool m_ShowExtraPageSet(const CString& /*strNames*/) { return false; }
    virtual CString m_GetExtraPageSet() const { return CString(); }
    virtual void m_SetExtraPagesRect(const CRect& /*rect*/) {}
    virtual void m_HideExtraToolbar() {}
    // The number pad's page added to the extra toolbar, laid over the
    // rectangle; taken out again.
    virtual void m_ShowNumpad(const CRect& /*rect*/) {}
    virtual void m_RemoveNumpad(bool /*bExtensionView*/) {}
    // Whether the notifications group shows a page.
    virtual bool m_HasNotification() const { return false; }

    // ---- what the plan commands ask (save notices, address, number pad) ----
    virtual void m_ShowAddressDialogFor(int /*nValue1*/, int /*nValue2*/, const CString& /*strCountry*/) {}
    // "save_started" over the rectangle; false (nothing shown) while a
    // notification shows.
    virtual bool m_ShowSaveStarted(const CRect& /*rc*/) { return false; }
    virtual CString m_GetNotificationName() const { return CString(); }
    // The named page alone in the notifications group; a text given
    // replaces the page's own notice "txtNotice".
    virtual void m_ShowNotification(const CString& /*strName*/, const CRect& /*rc*/, const CString& /*strText*/) {}
    virtual void m_CloseNotifications() {}
    // The number-pad page shown again (new units); nothing without one.
    virtual void m_RefreshNumpadPage(bool /*bExtensionView*/) {}
    // The bottom toolbar's main page for the mode.
    virtual void m_ShowMainBottomToolbar() {}
    // The front dialog closed; whether dialogs remain.
    virtual bool m_CloseFrontDialog() { return false; }
    // ---- end of what the plan commands ask ----

    // ---- the start screen (the application's start-dialog operations) ----
    // The start dialog shown alone in the dialogs group, the toolbars hidden.
    virtual void m_ShowStartDialog(int /*nMode*/) {}
    // The start dialog, shown first through the application when missing,
    // goes online.
    virtual void m_StartDialogAction(CZORBaseApp_Edit* /*pApp*/) {}
    virtual bool m_IsStartDialogFront() const { return false; }
    // A connection result for the start dialog, made when missing.
    virtual void m_UpdateStartDialog(CZORDrawTextMeasurer* /*pMeasurer*/, const CString& /*strEmail*/,
                                     uint64_t /*nTime*/, bool /*bWorkOffline*/, bool /*bConnected*/)
    {
    }
    // The account's plan count for the open start dialog, which then shows
    // the offline state (return-to-start set) or the online one.
    virtual void m_ShowStartAccountInfo(int /*nTotalPlans*/, const CString& /*strEmail*/, uint64_t /*nTime*/,
                                        bool /*bReturnToStart*/)
    {
    }
    // ---- end of the start screen ----
};
