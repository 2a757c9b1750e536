#pragma once

// The central interface: the one object through which editing, menus,
// pages and the platform reach the plan while it is on screen. One per
// instance; it owns the plan document, the mapping, the timers and the
// running animations. So far it holds what the application's update, the
// timers and the undo recording read of it.

#include "foundation/Action.h"
#include "foundation/CString.h"
#include "geometry/MPoint.h"
#include "geometry/UITypes.h"

#include "drawing/ClickList.h"
#include "drawing/ClickListHost.h"
#include "drawing/Forward.h"
#include "foundation/KeyboardState.h"
#include "foundation/Units.h"
#include "foundation/WeakHandle.h"
#include "model/PlanInterface.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class DocumentHostAdapter;
class CHyperList;
class CMouseTarget;
class CNumberPadBase;
class CPlanMenuBase;
class CRoomCreatorBase;
class CTopToolbarBase;
class PrepareToDraw;
class CTracker;
class CUIEltObject;
class CUIFactory;
class CUIMain;
class CUIRootBase;
class CUndoData;
class CFloor;
class CRoomItem;
class CWall;
class CWallSection;
class CZORAnimation;
struct ItemToAdd;
class CZORBaseApp;
class CZORBaseApp_Edit;
class CZORData_Edit;
class CZORDrawTextMeasurer;
class CZORMapping_Edit;
class CZORTimer;
class KeyboardInterpreter;
class ClickItem;
class RedrawFlags;
class CZORDrawing;
// Used by the plan commands.
class CNamedArea;
class CRoom;
class CRoomItem;

namespace Quorin {
class EditorMainView;
class EditorOverlayView;
class MenuLayout;
struct KeyboardState;
}

class CRoomTracker;

class CZORInterface : public Quorin::IPlanInterface, public IClickListHost {
public:
    // The picture store, the element factory and the page table are not
    // owned; the document comes with m_SetDocument.
    CZORInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance, CPNGStore* pPNGStore,
                  CUIFactory* pUIFactory, const std::map<CString, CString>* pPages);
    ~CZORInterface() override;

    // ---- the platform's slots ----
    virtual bool m_IsEditable() { return true; }
    // A new keyboard interpreter, owned by the caller.
    virtual std::unique_ptr<KeyboardInterpreter> m_CreateKeyboardInterpreter() = 0;
    virtual void m_OnPointerFeedback(const CPoint& /*ptView*/, int /*nValue*/) {}
    // Draws the active tracker over the plan.
    virtual void m_DrawTracker(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, CTracker* pTracker) = 0;
    // Draws the main view's layers that need it while a tracker is active.
    virtual void m_DrawTrackerView(CZORDrawing& drawing, Quorin::EditorMainView* pView,
                                   CZORDrawTextMeasurer* pMeasurer, CTracker* pTracker) = 0;
    // The screen rectangle of the plan, and of the toolbar strip above it.
    virtual CRect m_GetDrawingArea() = 0;
    virtual CRect m_GetToolbarArea() = 0;
    // While true the prepare-to-draw pass is skipped.
    virtual bool m_HasPendingClick() { return false; }
    virtual void m_ClearPendingClick() {}
    // While true the plan, tracker and UI layers are marked for redrawing
    // and the tracker is not drawn.
    virtual bool m_IsPointerBusy() { return false; }

    // ---- what the plan model asks ----
    CZORData* m_GetData() override;
    CZORMapping* m_GetMapping() override;
    CRoomItem* m_GetTrackerRoomItem() override;
    bool m_IsExtensionView() override;
    void m_CommitAngledWall(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping) override;
    // Records a change: the name becomes the last action and the
    // application's pending step, and the plan is marked modified.
    void m_SetChanged(const CString& strUndoName) override;
    void m_RedrawAll() override;

    // ---- what the editable document asks ----
    CZORInstanceData* m_GetInstanceData() override;
    Quorin::IAppHost* m_GetAppHost() override;
    void m_ClearAfterLoad() override;
    void m_DeleteTrackerAndAnimations() override;
    // Around opening or making a plan: busy, the click list, room creator,
    // timers, selection, the document's floors and titles and the undo
    // data go; an open mode of 4 returns to 0.
    void m_ClearForDocument() override;
    bool m_HasRoomCreator() override { return m_pRoomCreator != nullptr; }
    bool m_IsViewFitted() override { return m_bViewFitted != 0; }
    // The selection forgotten and both hyper lists emptied.
    void m_DeselectAll() override;
    void m_ResetSelection() override;
    void m_SetViewRect(const CRect& rect) override;
    CRect m_GetViewRect() override { return m_rcView; }
    bool m_IsAtRest() override;
    // Every layer but the plan's (ZORInterfaceRedraw.cpp).
    void m_RedrawOverlays() override;
    // The wall construction dialog of the building part (ZORInterfaceDialogs.cpp).
    void m_ShowEPCConstruction(int nPart) override;
    int m_GetShownConstruction() const { return m_nShownConstruction; }
    CRoomItem* m_GetSelectedRoomItem() override { return m_selectedItem.m_Get(); }
    int m_GetSelectedHandle() override { return m_nSelectedHandle; }
    // The hover hint: the text of the current click item the pointer rests
    // on, shown below the pointer until the pointer leaves the item or a
    // tracker starts.
    CString m_GetHintText() override { return m_strSelectionHint; }
    bool m_IsHintShown() override { return m_bHoverHint != 0; }
    void m_SetHoverHintText(const CString& strText);

    // ---- hyper lists (ZORInterfaceHyper.cpp) ----
    // An entry of the main list that runs the action when clicked.
    void m_AddHyperActionRow(const CString& strText, std::unique_ptr<CAction> pAction);
    // What the plan asks of the main list (the floor's energy totals).
    void m_SetMainHyperListStyle(int nPosition, int nFrameMode, int nEmphasis, int nExtra) override;
    void m_AddHyperTitle(const CString& strText) override;
    void m_AddHyperActionRow(const CString& strText, std::function<void()> fnAction) override;
    // Fills the lists for the room by its menu mode: 0 its title and
    // entries, 1 none, 2 only "Back to Main...".
    void m_ShowRoomHyperList(CRoom* pRoom) override;
    // The room's menu mode becomes 1 (2), and its lists are shown again.
    void m_BackToMain(CRoom* pRoom);
    void m_ShowRoomEPCMode(CRoom* pRoom);
    // True when every item of the room lies within its wall (a room without
    // items: true).
    bool m_CheckItemsInsideWalls(CRoom* pRoom);
    void m_PrepareMainHyperList(CZORDrawTextMeasurer* pMeasurer);
    // What the room list's "Description" and "EPC Settings" entries open:
    // the description section menu of the room's own area, anchored on the
    // entry, and the room's energy-survey settings menu (defined with the
    // menus, menus/RoomSettingsMenu.cpp).
    void m_ShowRoomDescriptionMenu(CRoom* pRoom);
    void m_ShowRoomSettingsMenu(CRoom* pRoom);
    // The plan menu closed when its subject is an entry of a hyper list,
    // before the lists let their entries go.
    void m_CloseMenuOnHyperEntry();

    // ---- resets ----
    // Leaving the plan view: a new document, mapping and state, nothing
    // owned kept (timers, animations, tracker, menu, room creator, undo
    // data).
    void m_ResetForNextPlan();
    void m_ClearTimers();

    // ---- parts ----
    CZORBaseApp_Edit* m_GetApp() const { return m_pApp; }
    CZORBaseApp* m_GetBaseApp() const;
    CZORInstanceData_Edit* m_GetInstanceData() const { return m_pInstanceData; }
    ViewState* m_GetViewState() const;
    CZORData_Edit* m_GetDataEdit() const { return m_pData.get(); }
    void m_SetDocument(std::unique_ptr<CZORData_Edit> pData);
    CPNGStore* m_GetPNGStore() const { return m_pPNGStore; }
    CHyperList* m_GetMainHyperList() const { return m_pMainHyperList.get(); }
    CHyperList* m_GetRoomHyperList() const { return m_pRoomHyperList.get(); }
    CTracker* m_GetTracker() const { return m_pTracker.get(); }
    bool m_HasTracker() const { return m_pTracker != nullptr; }
    void m_SetTracker(std::unique_ptr<CTracker> pTracker);
    CRoomCreatorBase* m_GetRoomCreator() const { return m_pRoomCreator.get(); }
    // The open creator when it is the one with this serial; none otherwise.
    CRoomCreatorBase* m_FindRoomCreator(uint64_t nSerial) const;
    CNumberPadBase* m_GetMenu() const { return m_pMenu.get(); }
    ItemToAdd* m_GetItemToAdd() const { return m_pItemToAdd.get(); }
    void m_SetItemToAdd(std::unique_ptr<ItemToAdd> pItem);
    CUndoData* m_GetUndoData() const { return m_pUndoData.get(); }

    // ---- selection ----
    // Selects the item's handle (-1 for none) on the wall.
    void m_SetSelection(CRoomItem* pItem, int nHandle, CWall* pWall);
    // The selected wall; none while handle 10 or 12 is selected.
    CWall* m_GetSelectedWall() const;
    bool m_IsSelected(const CRoomItem* pItem, int nHandle) const;
    const CString& m_GetSelectionHint() const { return m_strSelectionHint; }
    void m_SetSelectionHint(const CString& s) { m_strSelectionHint = s; }

    // ---- plain state ----
    bool m_IsDraggingItem() const { return m_bDraggingItem != 0; }
    void m_SetDraggingItem(bool b) { m_bDraggingItem = b ? 1 : 0; }
    bool m_GetHoverHint() const { return m_bHoverHint != 0; }
    void m_SetHoverHint(bool b) { m_bHoverHint = b ? 1 : 0; }
    bool m_IsSettingCompass() const { return m_bSettingCompass != 0; }
    bool m_IsSaveIdle() const { return m_bSaveIdle != 0; }
    void m_SetSaveIdle(bool b) { m_bSaveIdle = b ? 1 : 0; }
    void m_SetViewFitted(bool b) { m_bViewFitted = b ? 1 : 0; }
    bool m_IsHelpShown() const { return m_bHelpShown != 0; }
    void m_SetHelpShown(bool b) { m_bHelpShown = b ? 1 : 0; }
    int32_t m_GetModifiers() const { return m_nModifiers; }
    void m_SetModifiers(int32_t n) { m_nModifiers = n; }
    bool m_IsShiftDown() const { return (m_nModifiers & 1) != 0; }
    bool m_IsQuickRoom() const { return m_bQuickRoom != 0; }
    void m_SetQuickRoom(bool b) { m_bQuickRoom = b ? 1 : 0; }
    CWallSection* m_GetWallSection() const { return m_pWallSection; }
    void m_SetWallSection(CWallSection* p) { m_pWallSection = p; }
    void m_CountTip() { ++m_nTipCount; }
    int32_t m_GetTipCount() const { return m_nTipCount; }
    void m_SetSavedExternalThickness(int32_t n) { m_nSavedExternalThickness = n; }
    CRect m_GetScreenRect() const { return m_rcScreen; }
    bool m_IsMetric() const;
    // The units a paint of the plan view draws its lengths in: the plan's
    // (metres without a plan).
    Quorin::Units m_GetDrawingUnits() const;
    bool m_IsEPCMode() const;
    bool m_UseDockedMenus() const;
    static int m_GetViewOption(const CString& /*strName*/) { return 0; }

    // ---- state the update reads ----
    const CString& m_GetLastAction() const { return m_strLastAction; }
    void m_SetActionName(const CString& strName) { m_strLastAction = strName; }
    bool m_IsUndoSuspended() const { return m_bUndoSuspended != 0; }
    void m_SuspendUndo(bool b) { m_bUndoSuspended = b ? 1 : 0; }
    int32_t m_GetOpenMode() const { return m_nOpenMode; }
    void m_SetOpenMode(int32_t n) { m_nOpenMode = n; }
    int32_t m_GetDragPart() const { return m_nDragPart; }
    void m_SetDragPart(int32_t n) { m_nDragPart = n; }

    // ---- undo steps (ZORInterfaceUndo.cpp) ----
    // Takes an undo step holding the whole plan under the last action's
    // name ("Initial load" for the first of a plan), in the undo data made
    // by the first one; nothing while undo is suspended, the application
    // refuses or the plan is being read or written. The step's autosave
    // copy is written inside the step. A step that cannot be kept (its
    // snapshot or its autosave copy failing) is logged, and shown once
    // until a step is kept again.
    void m_SaveUndo() override;
    // True while a step would be refused for now (undo suspended, the
    // application refusing, the plan being read or written): a change
    // waiting to become a step keeps its name until it can.
    bool m_RefusesUndoStep();
    void m_SaveUndoAndSetModified();
    // What became of a step's snapshot and its autosave copy: a failure is
    // logged and shown once until a step is kept again; empty clears that.
    void m_ReportStepSaved(const CString& strError);
    // The room creator's own undo while it is open; otherwise one step back.
    void m_Undo();
    void m_UndoAndRedraw();
    // After a pointer release, and after a wall's typed length: when the
    // rooms of the floor (the current one unless named) fail their
    // check and the document rolls back on errors, the plan is read back
    // from the newest step (no step dropped or added) and the last action
    // becomes "After error". The edited flag is cleared in every case.
    // Answers whether the plan was read back.
    bool m_RollBackAfterError(CFloor* pEditedFloor = nullptr);
    // The plan read back from the newest step, as after a failed snapshot.
    void m_RestoreLastStep();
    // The steps held (the plan as opened or made counts as one).
    int m_GetUndoStepCount() const;

    // ---- redraw requests and preparation ----
    // A request for the rectangle (empty: the whole view), with or without
    // the plan layer.
    void m_RequestRedraw(const CRect& rect, bool bPlan);
    bool m_HasRedrawRequest() const { return m_pRedrawRequest != nullptr; }
    // Deletes the request; the update calls it after each pass.
    void m_TakeRedrawRequest() { m_pRedrawRequest.reset(); }
    // The hyper lists laid out, then the platform's pass over the plan;
    // nothing while a click is pending.
    virtual void m_PrepareToDraw(CZORDrawTextMeasurer* pMeasurer);
    void m_SetPrepareToDraw(std::unique_ptr<PrepareToDraw> pPrepare);
    PrepareToDraw* m_GetPrepareToDraw() const { return m_pPrepareToDraw.get(); }
    // The click list rebuilt, or while a tracker runs the pages' items
    // appended (ZORInterfaceClicks.cpp).
    virtual void m_RebuildClickItems(CZORDrawTextMeasurer* pMeasurer);
    // The hyper lists are laid out again at the next preparation.
    void m_ResetView() override;
    // Made through the object factory and refreshed once on first use;
    // none when the factory makes none.
    CTopToolbarBase* m_GetTopToolbar();
    void m_DeleteTopToolbar();

    // ---- timers and animations ----
    // The map takes a repeating timer under its id unless the id is in use
    // (the timer offered is then deleted) and asks the platform to call
    // back.
    void m_AddTimer(std::unique_ptr<CZORTimer> pTimer, int32_t nInterval);
    // A one-shot timer with its action, under the timer's id; one offered
    // under an id in use gets a free id from 1000 up, so no such timer drops
    // another. Answers the id it runs under.
    int32_t m_AddTimerWithAction(std::unique_ptr<CZORTimer> pTimer, int32_t nInterval,
                                 std::unique_ptr<CAction> pAction);
    // Deletes the timer; a timer firing now goes once its call returned.
    void m_RemoveTimer(int32_t nID);
    bool m_HasTimer(int32_t nID) const { return m_Timers.count(nID) != 0; }
    size_t m_GetTimerCount() const { return m_Timers.size(); }
    // The platform's call for the id: the timer fires when it is still in
    // the map, then the application's update runs.
    void m_OnTimerFired(int32_t nID, uint64_t nNow);

    // Starts the animation; the animation timer runs while any does.
    void m_AddAnimation(std::unique_ptr<CZORAnimation> pAnimation);
    // One step of every animation; all are deleted once all are done, and
    // the animation timer with them.
    void m_StepAnimations(uint64_t nNow);
    void m_StopAnimations();
    size_t m_GetAnimationCount() const { return m_Animations.size(); }
    uint64_t m_GetAnimationTime() const { return m_nAnimationTime; }


    // ==== the plan view: redraw requests and preparation
    // (ZORInterfaceRedraw.cpp), selection, view mode, view rectangle and zoom
    // (ZORInterfaceView.cpp), the paint (ZORInterfacePaint.cpp) ====

    // ---- redraw requests ----
    // A request for the whole view: every layer of the main view marked,
    // the plan layer only with the flag.
    void m_InvalidateAll(bool bPlan);
    // Every layer but the UI layer, the plan layer among them: for
    // animations that leave the pages alone.
    void m_RedrawPlanLayers();
    // As m_InvalidateAll for the rectangle (none: the whole view); every
    // layer but the plan's is marked, the plan's only with the flag.
    void m_InvalidateRect(const CRect* pRect, bool bPlan = false);
    // Everything redrawn; with the flag the address, the extra toolbar, the
    // open menu and the top toolbar are refreshed too.
    void m_RefreshView(bool bReset) override;
    // While set the compass is being placed.
    void m_SetSettingCompass(bool b) { m_bSettingCompass = b ? 1 : 0; }
    bool m_RequestIncludesPlan() const { return m_pRedrawRequest && m_pRedrawRequest->m_bPlan; }
    CRect m_GetRequestRect() const { return m_pRedrawRequest ? m_pRedrawRequest->m_rect : CRect(); }

    // ---- prepare-to-draw passes ----
    // The plan and its overlays laid out before a paint: through the
    // prepare object while a tracker runs, else exactly one plan pass.
    void m_PrepareToDraw(PrepareToDraw* pPrepare, CZORDrawTextMeasurer* pMeasurer);
    // The first paint's preparation, with the interface's own object.
    void m_PrepareFirstDraw(CZORDrawTextMeasurer* pMeasurer);
    void m_PreparePasses(CZORDrawTextMeasurer* pMeasurer);
    // The current floor's first room becomes its current room, and the
    // floor's current room the document's, where none is set.
    void m_EnsureCurrentRoom();
    // The four plan passes; m_PreparePasses runs one.
    virtual void m_PrepareCompassPass(CZORDrawTextMeasurer* pMeasurer);
    virtual void m_PrepareExtensionPass(CZORDrawTextMeasurer* pMeasurer);
    virtual void m_PrepareRoomCreatorPass(CZORDrawTextMeasurer* pMeasurer);
    virtual void m_PrepareNormalPass(CZORDrawTextMeasurer* pMeasurer);
    // The current room in plain editing, in drawing order: the labels'
    // places, its extra walls, the items' previews, the marked walls' length
    // labels, the title's measures while its size handle is selected, and
    // its areas' titles.
    void m_PrepareRoomForEditing(CFloor_Edit* pFloor, CRoom* pRoom);
    // The plan's compass laid out by its editor, on the main floor only and
    // never while a room is drawn.
    void m_PrepareCompass(bool bExtensionView);

    // ---- selection ----
    // Stores the selection; a change redraws the plan, or tells the front
    // dialog when it keeps the selection to itself.
    void m_SelectClickItem(ClickItem* pClickItem, CRoomItem* pItem, int nHandle);
    bool m_CanSelectInPlan();
    // The selection is kept as the click item's key, so a rebuild of the
    // list cannot leave it naming a deleted item: the item the key names in
    // the list in use, or null once nothing there stands for it.
    ClickItem* m_GetSelectedClickItem();
    const ClickItemKey& m_GetSelectedClickKey() const { return m_SelectedClickKey; }
    // The serial of the object the selected click item stands for (0 for
    // none), to recognise the pressed row or element while drawing.
    std::uint64_t m_GetSelectedClickObject() const { return m_SelectedClickKey.nObject; }
    CRect m_GetSelectionRect() const { return m_rcSelection; }
    bool m_IsWallClickable(const CWall* pWall);
    bool m_IsItemClickable(const CRoomItem* pItem);
    // The selected item's editor's answer about the pointer; 0 for any
    // other item.
    int m_AskSelectedItemAtPointer(CRoomItem* pItem, int nFlags);
    // The plan's click items made again after a dialog closed.
    void m_RefreshClickItems();
    void m_RefreshClickItemsAndRedraw() override;

    // ---- view mode, view rectangle, zoom ----
    // One building part (0 to 7) or the whole house (8).
    void m_SetViewMode(int nPart);
    // The dialogs' pages take the screen rectangle when the front one has
    // another.
    void m_RelayoutDialogs();
    // Zooms about the view point; refused beyond 15 to 500 pixels a metre,
    // and zooming out of a small plan well inside the view.
    void m_ZoomAt(const CPoint& ptView, double dZoom);

    // ---- the paint ----
    // One paint of the plan view; every redraw flag is clear afterwards.
    void m_DrawPlanView(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer);
    // The document's selected room item highlighted by its editor, over the
    // plan and under the notifications.
    void m_DrawSelectionHighlight(CZORDrawing& drawing);
    // The main view's dirty layers while a tracker runs; whether any was
    // drawn.
    bool m_DrawDirtyLayers(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::EditorMainView* pView,
                           CTracker* pTracker);
    // The current floor's plan; clears the layer's redraw flag.
    void m_DrawPlanLayer(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, RedrawFlags& layer);
    void m_DrawOverlayPass(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::EditorMainView* pMain,
                           Quorin::EditorOverlayView* pOverlay);
    void m_DrawFullPass(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::EditorMainView* pMain);
    void m_DrawFloorEditing(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, bool bDialogOpen);
    void m_DrawCompassPlacing(CZORDrawing& drawing, RedrawFlags& layer);
    void m_DrawExtensionView(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::EditorMainView* pMain);
    void m_DrawRoomCreatorView(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                               Quorin::EditorMainView* pMain);
    void m_DrawNeighbourFloor(CZORDrawing& drawing);
    void m_DrawMenuAndDraggedWall(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer);
    void m_DrawPlanMenu(CZORDrawing& drawing);
    void m_DrawToolbars(CZORDrawing& drawing, RedrawFlags& layer, bool bFlag);
    void m_DrawExtraToolbar(CZORDrawing& drawing, RedrawFlags& layer, bool bFlag);
    void m_DrawSelectedWallMarks(CZORDrawing& drawing, CRoom* pRoom);
    void m_DrawMainHyperList(CZORDrawing& drawing);
    void m_DrawPlanExtras(CZORDrawing& drawing) override { m_DrawMainHyperList(drawing); }
    bool m_IsDialogOpen() { return m_HasDialogPage(); }
    bool m_IsMenuOpen() const;

    // ---- what these ask of the UI root, the dialogs and the platform;
    // nothing until they are there ----
    enum class UIGroupKind { TopToolbar, BottomToolbar, ExtraToolbar, Hint, Dialogs, Notifications };
    // The UI root prepares its toolbars and dialogs in one pass.
    virtual void m_PrepareToolbars(CZORDrawTextMeasurer* pMeasurer, bool bExtensionView);
    virtual void m_PrepareDialogs(CZORDrawTextMeasurer* /*pMeasurer*/, bool /*bExtensionView*/) {}
    virtual void m_PrepareNotifications(CZORDrawTextMeasurer* /*pMeasurer*/, bool /*bEPC*/, bool /*bExtension*/) {}
    // The dialogs group prepared with the drawing area.
    virtual void m_PrepareDialogGroup(CZORDrawTextMeasurer* /*pMeasurer*/) {}
    // The open number pad placed into the extra toolbar's "numpad" page.
    virtual void m_PlaceNumberPad(CZORDrawTextMeasurer* /*pMeasurer*/) {}
    virtual void m_HideExtraToolbar() {}
    virtual void m_ShowToolbars();
    virtual void m_RefreshAllPages() {}
    // Every page of the UI root's groups gets the rectangle.
    void m_SetAllPagesRect(const CRect& rect);
    // Whether the dialogs group holds a page, and its front page's
    // rectangle (empty with none).
    virtual bool m_HasDialogPage();
    virtual CRect m_GetFrontDialogRect() { return CRect(); }
    virtual void m_SetDialogPagesRect(const CRect& /*rect*/) {}
    // The front dialog's say on the plan's selection.
    virtual bool m_FrontDialogAllowsSelection() { return true; }
    virtual void m_OnFrontDialogSelectionChanged() {}
    // The shown extra toolbar holds the element; its rectangle when asked.
    virtual bool m_HasExtraToolbarElement(const CString& strName, CRect* pRect);
    virtual void m_DrawUIGroup(UIGroupKind kind, CZORDrawing& drawing, bool bEPC, bool bFlag);
    // An open dialog drawn over everything as a modal group: the screen
    // dimmed under it in every mode of the view.
    virtual void m_DrawModalDialogs(CZORDrawing& drawing);
    // The hover hint's box below the pointer, while it is shown and the
    // plan has a current click item.
    virtual void m_DrawHoverHint(CZORDrawing& drawing);
    // Whether the platform is saving the screen under a tracker.
    virtual bool m_IsSavingScreen() { return false; }
    // The editor's answer about the pointer for the selected item.
    virtual int m_AskEditorAtPointer(CRoomItem* /*pItem*/, int /*nFlags*/) { return 0; }
    // Whether a wall's curve is being edited, and the wall.
    virtual CWall* m_GetPointerCurveWall();
    // The wall under the pointer (none while it rests elsewhere).
    virtual CWall* m_GetPointerWall() { return nullptr; }
    // ==== end of the plan view block ====

private:
    struct RedrawRequest {
        CRect m_rect;
        bool m_bPlan = false;
        bool m_bPending = false;
    };

    void m_DeleteAnimations();

    void m_ResetPlainMembers();

    std::unique_ptr<CTracker> m_pTracker;
    std::unique_ptr<CNumberPadBase> m_pMenu;
    std::unique_ptr<CRoomCreatorBase> m_pRoomCreator;
    std::unique_ptr<ItemToAdd> m_pItemToAdd;
    std::unique_ptr<CUndoData> m_pUndoData;
    std::unique_ptr<CTopToolbarBase> m_pTopToolbar;
    std::unique_ptr<PrepareToDraw> m_pPrepareToDraw;
    std::unique_ptr<CHyperList> m_pMainHyperList;
    std::unique_ptr<CHyperList> m_pRoomHyperList;
    CZORBaseApp_Edit* m_pApp;
    CZORInstanceData_Edit* m_pInstanceData;
    std::unique_ptr<CZORMapping_Edit> m_pMapping;
    // Before the document, so that it outlives it.
    std::unique_ptr<DocumentHostAdapter> m_pDocumentHost;
    std::unique_ptr<CZORData_Edit> m_pData;
    // The compass shown large in the middle of the view while it is being
    // placed; made for the document, so it goes before it.
    std::unique_ptr<CRoomItem> m_pPlacingCompass;
    int32_t m_nOpenMode = 0;
    int32_t m_bSettingCompass = 0;
    int32_t m_bHoverHint = 0;
    CString m_strSelectionHint;
    // The selection, kept across events: nothing once its object is gone.
    WeakHandle<CRoomItem> m_selectedItem;
    int32_t m_nSelectedHandle = -1;
    WeakHandle<CWall> m_selectedWall;
    int32_t m_bSaveIdle = 1;
    int32_t m_bDraggingItem = 0;
    CRect m_rcView;
    CRect m_rcScreen;
    int32_t m_bViewFitted = 0;
    // Set while the view is laid out again for a window of another size: an
    // open dialog stays open through it, with what was typed into it.
    bool m_bResettingView = false;
    int32_t m_bHelpShown = 0;
    int32_t m_nModifiers = 0;
    int32_t m_bQuickRoom = 0;
    CWallSection* m_pWallSection = nullptr;
    int32_t m_nTipCount = 0;
    int32_t m_nSavedExternalThickness = 0;
    int32_t m_nShownConstruction = -1;
    CString m_strLastAction;
    int32_t m_bUndoSuspended = 0;
    // Whether the autosave copy's failure was shown since the last copy
    // that succeeded.
    bool m_bAutoSaveFailureShown = false;
    int32_t m_nDragPart = -1;
    std::vector<std::unique_ptr<CZORAnimation>> m_Animations;
    uint64_t m_nAnimationTime = 0;
    CPNGStore* m_pPNGStore;
    std::map<int32_t, std::unique_ptr<CZORTimer>> m_Timers;
    // The timer whose call runs now (0: none), and whether it was removed
    // meanwhile.
    int32_t m_nFiringID = 0;
    bool m_bFiringRemoved = false;
    bool m_bSteppingAnimations = false;
    bool m_bStopAfterStep = false;
    std::unique_ptr<RedrawRequest> m_pRedrawRequest;
    // The plan view's selection besides the item, handle and wall.
    ClickItemKey m_SelectedClickKey;
    CRect m_rcSelection;

public:
    // ---- click list and user interface (ZORInterfaceUI.cpp) ----
    // The root of the pages, made by the user interface's layer with the
    // interface, the element factory (the root owns it from then on) and
    // the application's page table.
    using UIRootMaker = std::function<std::unique_ptr<CUIRootBase>(CZORInterface* pInterface, CUIFactory* pFactory,
                                                                  std::map<CString, CString>* pPages)>;
    static void m_SetUIRootMaker(UIRootMaker fnMaker);
    CClickList* m_GetClickList() override { return m_pClickList.get(); }
    // Empties the click list, then forgets the selection.
    void m_ClearClickList() override;
    bool m_HasClickItemFor(const CZORObject* pObject) override;
    // None while no maker is registered.
    CUIRootBase* m_GetUIRoot() const { return m_pUIRoot.get(); }
    // The UI root's page store holds the embedded pages.
    virtual void m_EnsureGeneratedData();
    void m_CloseDialogPages() override;
    // The toolbars and dialogs prepared for drawing; their click items
    // added to the click list (after the plan's, so they lie on top).
    void m_PrepareUI(CZORDrawTextMeasurer* pMeasurer);
    void m_AddUIClickItems(CZORDrawTextMeasurer* pMeasurer);
    // The add-item mode's palette source: the page and the picture of the
    // palette button last pressed. Forgotten with the click list, since
    // pages go only after their click items.
    void m_SetPaletteSource(CUIMain* pPage, CUIEltObject* pButton);
    CUIMain* m_GetPalettePage() const { return m_pPalettePage; }
    CUIEltObject* m_GetPaletteButton() const { return m_pPaletteButton; }

private:
    void m_CreateClickListAndUIRoot(CUIFactory* pUIFactory);

    // Made before the UI root and deleted after it: pages empty it.
    std::unique_ptr<CClickList> m_pClickList;
    std::unique_ptr<CUIRootBase> m_pUIRoot;
    CUIMain* m_pPalettePage = nullptr;
    CUIEltObject* m_pPaletteButton = nullptr;
    // ---- end of click list and user interface ----

public:
    // ---- dialogs the plan's commands ask for (ZORInterfaceDialogs.cpp) ----
    // The floor names with the floor's name; a new floor above (0) or
    // below (1).
    void m_ShowFloorNames(const CString& strName) override;
    void m_ShowNewFloor(int nDirection) override;
    // The energy totals of the floor, or of one building part of it.
    void m_ShowFloorTotals(CFloor* pFloor) override;
    void m_ShowExtensionTotals(int nPart, CFloor* pFloor) override;
    // A calling application's "new" over another property's unsaved plan.
    void m_ShowAppNewQueryExistingPlan();
    // The plan's problem in the application's message box, without buttons.
    void m_ShowMessage(const CString& strText) override;
    // ---- end of the dialogs the commands ask for ----

public:
    // ---- descriptions (ZORInterfaceDescriptions.cpp) ----
    // The item becomes the described one and its phrases show on the
    // description page (the edit page while its own text is its
    // description); nothing without a section for it or the group.
    void m_ShowItemDescription(CRoomItem* pItem, const CString& strGroupName) override;
    // The page choosing a side of the house to describe.
    void m_ShowDescribeOutside() override;
    // After every recalculation of the floors: the main list offers
    // "Describe outside" on a main floor of two or more rooms with 30 px
    // of view below the plan, and drops the entry otherwise. The room's
    // side list and the selection stay as they are (a recalculation must
    // not change the plan or what is selected).
    void m_OfferDescribeOutside() override;
    // ---- end of descriptions ----

public:
    // ---- pointer routing (ZORInterfacePointer.cpp) ----
    // The pointer's receiver is made by the editing layer's registered maker
    // on first use; none while no maker is registered, and then the entry
    // points do nothing.
    using MouseTargetMaker = std::function<std::unique_ptr<CMouseTarget>(CZORInterface* pInterface)>;
    static void m_SetMouseTargetMaker(MouseTargetMaker fnMaker);
    CMouseTarget* m_GetPointerEvents();
    // The platform's entry points, in integer view pixels (y from the top).
    void m_OnMouseDown(const CPoint& pt);
    // The second press of a double click (only while a wall menu is open).
    void m_OnDoublePress(const CPoint& pt);
    void m_OnMouseUp(const CPoint& pt);
    void m_OnMouseMove(const CPoint& pt, bool bPressed);
    // The "+" (positive step) and "-" keys' zoom about the point.
    void m_OnZoomStep(int nStep, const CPoint& pt);

private:
    std::unique_ptr<CMouseTarget> m_pPointerEvents;
    // ---- end of pointer routing ----

public:
    // ---- the plan's pop-up menus (ZORInterfacePlanMenu.cpp; the layouts are
    // made in menus/ZORInterfaceMenuLayouts.cpp) ----
    // A new layout for a menu being opened: docked when the application
    // docks its menus (never on the desktop), else floating beside its
    // subject; the corner variant gives the layout above the subject.
    std::unique_ptr<Quorin::MenuLayout> m_CreateMenuLayout() const;
    std::unique_ptr<Quorin::MenuLayout> m_CreateCornerMenuLayout() const;
    // The document's open menu; none when it holds none.
    CPlanMenuBase* m_GetPlanMenu() const;
    // Before a paint: the open menu with rows laid out.
    void m_LayoutPlanMenu(CZORDrawTextMeasurer* pMeasurer);
    // The click list's rebuild: the open menu's click items.
    void m_AddPlanMenuClickItems(CClickList& clickList);
    // A key offered to the open menu; whether it used it.
    bool m_OfferKeyToPlanMenu(const Quorin::KeyboardState& key);
    // ---- end of the plan's pop-up menus ----

    // ---- trackers (ZORInterfaceTrackers.cpp) ----
    // The editing layer registers the maker of the item tracker (none until
    // it does: then no tracker starts).
    using ItemTrackerMaker = std::function<std::unique_ptr<CTracker>(CRoomItem* pItem, const CMPoint& pt)>;
    static void m_SetItemTrackerMaker(ItemTrackerMaker fnMaker);
    // An item tracker for the item pressed at the plan point becomes the
    // tracker; the plan, edit and UI layers are marked in full.
    void m_StartItemTracker(CRoomItem* pItem, const CMPoint& pt);
    // All three flags of the plan layer, the edit layer and the UI layer,
    // as starting any tracker asks.
    void m_MarkTrackerStartLayers();
    Quorin::EditorOverlayView* m_GetOverlayView() const;
    Quorin::EditorMainView* m_GetMainView() const;
    // The handle being dragged (-1: none).
    int m_GetDragHandle() const { return m_nDragHandle; }
    void m_SetDragHandle(int n) { m_nDragHandle = n; }
    void m_DeleteItemToAdd();

private:
    int m_nDragHandle = -1;
    // ---- end of trackers ----

public:
    // ---- corner and wall trackers (ZORInterfaceWallTrackers.cpp) ----
    // The editing layer registers the makers of the corner tracker (wall,
    // press point) and of the wall tracker (wall, press point, section kept
    // out of pairing, press time); none until it does.
    using CornerTrackerMaker =
        std::function<std::unique_ptr<CTracker>(CZORInterface* pInterface, CWall* pWall, const CMPoint& pt)>;
    using WallTrackerMaker = std::function<std::unique_ptr<CTracker>(
        CZORInterface* pInterface, CWall* pWall, const CMPoint& pt, CWallSection* pSection, uint64_t nPressTime, int32_t nModifiers,
        int nInternalThickness)>;
    static void m_SetCornerTrackerMaker(CornerTrackerMaker fnMaker);
    static void m_SetWallTrackerMaker(WallTrackerMaker fnMaker);
    // With no tracker running, a corner tracker on the wall's start corner
    // becomes the tracker; then one drag step to the point.
    void m_TrackCorner(CWall* pWall, const CMPoint& pt);
    // The same, with the plan, edit and UI layers marked, so that the corner
    // follows the pointer at once (after a wall was put in).
    void m_StartCornerTrackerAt(CWall* pWall, const CMPoint& pt);
    // With no tracker running, a wall tracker (begun with the remembered
    // modifiers) becomes the tracker; with bDrag one drag step follows.
    void m_TrackWall(CWall* pWall, const CMPoint& pt, bool bDrag, int nInternalThickness);
    // After a corner moved: toolbars, no selected item, wall or handle,
    // everything invalidated, and the change "Move corner".
    void m_OnCornerMoved();
    // Ctrl is bit 1 of the remembered modifiers.
    bool m_IsCtrlDown() const { return (m_nModifiers & 2) != 0; }
    // After a wall or corner moved: when an item of the room no longer fits
    // its wall (its editor's answer), the room's hyper list is refreshed,
    // the open menu closed and everything redrawn.
    void m_CheckRoomItems(CRoom* pRoom);
    // Shaping a curved wall: an undo snapshot, then the pointer routing
    // drags the wall's curve controls until a release that dragged none.
    bool m_IsEditingCurve() { return m_GetPointerCurveWall() != nullptr; }
    void m_EditCurve(CWall* pWall);
    // ---- end of corner and wall trackers ----


public:
    // ---- toolbars and hints (ZORInterfaceToolbars.cpp) ----
    // With a plan open: the top toolbar shows the state's page, and the hint
    // group shows the add-room hint exactly in the main toolbar state.
    void m_UpdateToolbars() override;
    // The current floor has one room, the top toolbar holds "tt_main", and
    // no menu or number pad is open.
    bool m_IsMainToolbarState();
    // Whether an item palette just opened attached (its page name given)
    // brings the add-item help: the main toolbar in front, no menu open and
    // fewer than three items placed so far (m_CountTip).
    bool m_ShouldOfferPaletteTip(const CString& strAttachedPage);
    // A press that hit nothing: an open palette beside it lets go (see
    // CUIRootBase::m_ReleaseAttachedAt) and everything is redrawn.
    void m_RefreshAddItemHelp(const CPoint& ptView);
    void m_ShowExtraToolbar();
    bool m_IsExtraToolbarHidden() const;
    void m_ResetExtraPagesRect();
    // The extra toolbar's rectangle the room creator draws its preview in.
    CUIEltObject* m_GetRCPreviewElement() const;
    // Starts (true) or ends (false) placing the compass: the plan's compass
    // is made when it has none, a large one stands in the middle of the
    // view, and presses and drags turn it; ending records "Place compass".
    void m_PlaceCompass(bool bPlace);
    // The name the compass pages and menu used before; it places as above.
    void m_SetCompassMode(int nMode) { m_PlaceCompass(nMode == 1); }
    CRoomItem* m_GetPlacingCompass() const { return m_pPlacingCompass.get(); }
    // While placing: the plan's compass turns so that north points from the
    // middle of the view towards the plan point.
    void m_TurnCompassTowards(const CMPoint& pt);
    // ---- end of toolbars and hints ----

    // ==== keys, menus and number pads, the room creator's hand-off, the
    // room press and the click list's rebuild (ZORInterfaceKeys.cpp,
    // ZORInterfaceMenus.cpp, ZORInterfaceClicks.cpp) ====

    // ---- keys ----
    // The platform's key entry point: the key as the platform's keyboard
    // interpreter reads it (character, key code, modifier flags). It goes to
    // the open pad, else the plan's open menu or the room creator, then the
    // Undo and zoom keys, the click items and the shortcut pages.
    void m_OnKeyDown(unsigned int nPlatformChar, unsigned int nPlatformKeyCode, unsigned int nModifiers);
    // Undo (taken), Ctrl with "+" or "-" (a zoom step, not taken).
    bool m_OnShortcutKey(const KeyboardState& key);
    // The keys typed so far offered to the item shortcut pages.
    void m_OfferKeyToPages(const KeyboardState& key);
    const KeyboardState& m_GetLastKey() const { return m_LastKey; }
    void m_SetKeyState(const KeyboardState& key) { m_LastKey = key; }
    // What the item shortcut pages answer for the keys: whether they chose
    // an item to add (and started adding it), and whether a longer sequence
    // could pick another.
    struct ShortcutOffer {
        bool bItemChosen = false;
        bool bLongerMatches = false;
    };
    using ShortcutPagesHook = std::function<ShortcutOffer(CZORInterface* pInterface, const std::vector<KeyboardState>& keys)>;
    // The item shortcut pages register it; without one no key picks an item.
    static void m_SetShortcutPagesHook(ShortcutPagesHook fnHook);

    // ---- menus and number pads ----
    // The new pad or menu replaces the open one and is shown: over the room
    // creator's pages when one is open, else with the number pad's page.
    void m_SetMenu(std::unique_ptr<CNumberPadBase> pMenu);
    // As m_SetMenu without showing it: the caller shows its page.
    void m_SetNumberPad(std::unique_ptr<CNumberPadBase> pPad);
    // The interface's pad or menu (the model's seam closes the document's
    // menu: m_CloseDocumentMenu).
    void m_CloseMenu();
    void m_CloseDocumentMenu() override;
    void m_ClosePlanMenu() override;
    void m_CloseAllMenus() override;
    // A pad or menu is open and its text is not empty.
    bool m_HasMenuText() const;
    // With a pad or menu open: the corner given opens the room creator's pad
    // for it, none closes the pad.
    void m_CloseMenuOrShowPad(CZORObject* pCorner);
    void m_ShowCornerPad(CZORObject* pCorner);
    // With a pad or menu open: closed, the current room's side list shown
    // again (flag 1: its energy-survey entries), a full redraw.
    void m_CloseMenuAndShowRoom(int nFlag);
    void m_PostCloseMenu();
    void m_ResetExtraToolbar() override;
    void m_CloseMenuAfterNumPad(int nAfter) override;

    // ---- the room creator's hand-off ----
    // The new creator replaces the open one (the saved external thickness
    // given back first) and its pages are shown.
    void m_SetRoomCreator(std::unique_ptr<CRoomCreatorBase> pRoomCreator);
    void m_ShowRoomCreatorPages();
    // The extra toolbar shows the page with the number pad's, the page
    // alone, or nothing.
    void m_ShowExtraPages(const CString& strPage);
    void m_ShowExtraPage(const CString& strPage);
    void m_ClearExtraPages();
    // Stays open while the plan's main floor has no rooms.
    void m_CloseRoomCreator() override;
    bool m_IsRoomCreatorAtStart();
    bool m_IsRoomCreatorOrNotice();
    // The Done command and the room's making are the creator's commands
    // (ZORInterfaceCreator.cpp).

    // ---- the tracker's hand-off and the last press ----
    // Deletes the tracker; the overlay view goes and everything is redrawn.
    void m_EndTracker();
    // The kind of the last press: 1 a room item, 2 a wall.
    void m_RecordPress(int nKind);
    void m_RecordItemPress(int nKind, CRoomItem* pItem);
    struct LastPress {
        uint64_t nTime = 0;
        int nKind = 0;
        CWall* pWall = nullptr;
        CRoomItem* pItem = nullptr;
        // The pressed wall's room and own id, to find it again.
        int32_t nRoomId = -1;
        int32_t nWallId = -1;
    };
    const LastPress& m_GetLastPress() const { return m_LastPress; }
    // ---- the double click (ZORInterfaceDoubleClick.cpp) ----
    // The second release of a double click, less than 500 ms after the
    // remembered press: a room item on a wall is widened to its free
    // stretch and shows its menu; a wall is split at the point where it
    // lies on the perimeter. Whether it was handled; otherwise the
    // remembered press is forgotten.
    bool m_OnDoubleClick(const CPoint& pt, uint64_t nTime);
    // A plan menu is open and it is a wall's.
    bool m_IsWallMenuOpen() const;
    // What the editing layer does for the double click: the item widened,
    // the tracker ended and the item's menu shown; the wall editor's
    // pending drag cleared before its wall is split.
    struct DoubleClickHooks {
        std::function<void(CZORInterface* pInterface, CRoomItem* pItem)> fnItem;
        std::function<void(CWall* pWall)> fnClearWallEditor;
    };
    static void m_SetDoubleClickHooks(DoubleClickHooks hooks);
    // A press on the wall, kind 2, remembered now.
    void m_RecordWallPress(CWall* pWall);
    // ---- the number pad's measuring commands (ZORInterfacePlanCommands.cpp) ----
    // Posted: the open menu or pad closes, the current room's side list
    // shows again, all is redrawn.
    void m_CancelMeasure();
    // The side list's choice of a named area: menus close, the area becomes
    // its room's current one and its items take its place in the room's
    // area list.
    void m_SelectNamedArea(CNamedArea* pArea);
    void m_CancelItemToAdd();

    // ---- the pending press on a room's fill ----
    CRoomTracker* m_GetRoomPress() const { return m_pRoomTracker.get(); }
    void m_SetRoomPress(std::unique_ptr<CRoomTracker> pPress);
    void m_DeleteRoomPress();

    // ---- the click list's rebuild ----
    ClickListState m_GetClickListState() override;
    Quorin::IPlanInterface* m_GetPlanInterface() override { return this; }
    void m_AddGroupClickItems(CClickList& list, ClickGroup group, CZORObject* pOwner,
                              CZORDrawTextMeasurer* pMeasurer) override;
    // The editing layer registers the builder of the plan's click items
    // (hyper lists, measures, walls, items); without one those groups add
    // nothing.
    using ClickItemBuilder = std::function<void(CZORInterface* pInterface, CClickList& list, ClickGroup group,
                                                CZORObject* pOwner, CZORDrawTextMeasurer* pMeasurer)>;
    static void m_SetClickItemBuilder(ClickItemBuilder fnBuilder);

private:
    // After the creator closed: the view takes over the creator's when the
    // floor lies (nearly) outside it.
    void m_KeepFloorInViewAfterCreator(CFloor* pFloor);

    KeyboardState m_LastKey;
    LastPress m_LastPress;
    std::unique_ptr<CRoomTracker> m_pRoomTracker;
    // ==== end of keys, menus, room creator and click list ====

public:
    // ---- the room creator's commands (ZORInterfaceCreator.cpp) ----
    // The room creator's layer makes the creator: for the floor, on the
    // wall (none for a free start) through the item, at the offset along
    // the wall, prepared for its start.
    using RoomCreatorMaker = std::function<std::unique_ptr<CRoomCreatorBase>(
        CZORInterface* pInterface, CFloor* pFloor, CWall* pWall, CRoomItem* pItem, int nOffset)>;
    static void m_SetRoomCreatorMaker(RoomCreatorMaker fnMaker);
    // A free creator on the current floor.
    void m_StartRoomCreator() override;
    // A creator on the wall at the offset (through a door, when given).
    void m_StartRoomCreatorAtWall(CWall* pWall, CRoomItem* pItem, int nOffset);
    bool m_CanCloseRoomCreator() override;
    void m_DropRoomCreator() override;
    // Enter and the side page's "Complete": the quick room while it is
    // offered, else the room when the corners close.
    void m_OnRoomCreatorComplete(CRoomCreatorBase* pCreator);
    void m_AutoCompleteRoom(CRoomCreatorBase* pCreator);
    // The dragger dropped on the first corner: the room whatever the
    // completion says, unless its walls cross or meet existing rooms.
    void m_ForceCompleteRoom(CRoomCreatorBase* pCreator);
    void m_CreateRoomFromCreator(CRoomCreatorBase* pCreator);
    void m_CancelRoomCreator();
    // Posts the command for the creator; it does nothing once that creator
    // is closed or replaced.
    void m_PostCreatorCommand(CRoomCreatorBase* pCreator, void (CZORInterface::*pCommand)(CRoomCreatorBase*));
    void m_PostCancelRoomCreator(CRoomCreatorBase* pCreator);
    void m_SetRoomCreatorUsed(bool b) { m_bRoomCreatorUsed = b; }
    bool m_IsRoomCreatorUsed() const { return m_bRoomCreatorUsed; }
    // Moving to another floor: the open creator closes when the floor has
    // rooms; a free one starts when it has none.
    void m_OnCurrentFloorChanged() override;
    // The completion's message of the last room that could not be made.
    const CString& m_GetCreatorMessage() const { return m_strCreatorMessage; }
    // A room on the far side of the wall at the offset along it; the change
    // "Create room" is recorded after the event that asked for it, so that
    // what the caller still does (a door linking the room) is in the same
    // step. The room made, or null.
    CRoom* m_CreateRoomFromWall(CWall* pWall, int nOffset);
    // A copy, on the wall's floor, of the neighbouring floor's room that
    // lies 500 mm beyond the wall at the offset: one step "Create room".
    // Null, and nothing changed, when there is no such room.
    CRoom* m_CopyRoomFromOtherFloor(CWall* pWall, int nOffset);
    // A room filling the empty space that the rooms of the wall's floor
    // close in on every side, 500 mm beyond the wall at the offset
    // (ZORInterfaceBesideWall.cpp); it takes the wall's room's external
    // flag and, inherited, its height, becomes the current room, and is one
    // step "Create room". Null, and nothing changed, when that point lies
    // in a room or in space open to the outside.
    CRoom* m_CreateRoomBesideWall(CWall* pWall, int nOffset);

private:
    // The creator made for the floor (on the wall, through the item, at the
    // offset) replaces any open one.
    void m_MakeRoomCreator(CFloor* pFloor, CWall* pWall, CRoomItem* pItem, int nOffset);
    bool m_bRoomCreatorUsed = false;
    CString m_strCreatorMessage;
    // ---- end of the room creator's commands ----


public:
    // ---- plan commands (ZORInterfacePlanCommands.cpp) ----
    // The address check of the save commands: a first line of more than 3
    // characters and a postcode valid for the stored "CountryCode".
    bool m_HasUsableAddress();
    // Saves and goes on editing: the address dialog first when the address
    // is incomplete; nothing while a save notice shows.
    void m_Save();
    // Saves and leaves the plan ("save_started" while the page saves).
    void m_Finish();
    // Saves into the offline folder; a mode of "continue" keeps the plan
    // open, any other leaves it (replying to a calling application first).
    void m_cmd_saveoffline(const CString& strMode);
    // "save_done" for a second ("Done.", or the text given); nothing while
    // it shows already.
    void m_ShowSaveDone(const CString& strText = CString());
    void m_HideNotifications();
    void m_ShowSaveFailed();
    void m_ShowSaveError();
    // Leaves the plan, asking first when it has unsaved changes.
    void m_Abandon();
    // The question asked before a changed plan is left: shorter when the plan
    // was saved before (to the web service or offline), so nothing is lost
    // beyond the changes.
    CString m_AbandonQuestion() const;
    enum class AboveOrBelow { Above = 0, Below = 1 };
    // Moves to the floor on that side, adding it when there is none.
    void m_AddFloor(AboveOrBelow eSide);
    // The floor made current, its room cleared; an empty floor opens the
    // room creator, a floor of one room shows that room at zoom 0.8.
    void m_ShowFloor(CFloor* pFloor);
    // Metres and feet swapped; the choice is kept in the settings.
    void m_ToggleUnits();
    void m_DeleteItem(CRoom* pRoom, CRoomItem* pItem);
    // A named area taken out of its room, the menus and pad closed first;
    // the caller records the step.
    void m_DeleteNamedArea(CNamedArea* pArea);
    void m_AfterCornerMoved();
    void m_ShowAddRoomHelp();
    void m_CloseFrontDialog();
    // Over a wall dragged to a size it cannot have: its length label and a
    // red-framed warning from the view's centre to the label; answers the
    // warning's box.
    CRect m_DrawSizeInvalid(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, CWall* pWall);
    // The room's measurements are done: it is drawn plainly and selected.
    void m_FinishRoomSizing(CRoom* pRoom);
    // ---- end of plan commands ----

public:
    // ---- window menus ----
    // Whether a normal window's menu offers "Panels..."; off when the
    // interface is made.
    bool m_ShowsWindowPanels() const { return m_bShowWindowPanels; }
    void m_SetShowWindowPanels(bool b) { m_bShowWindowPanels = b; }

private:
    bool m_bShowWindowPanels = false;
    // ---- end of window menus ----
};
