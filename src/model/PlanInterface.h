#pragma once

// What the plan model asks of the application's central interface while a
// plan is edited: the document and view it works on, the item a tracker is
// dragging, whether rooms are shown by building part, and the commit that
// ends a corner cut. The central interface implements it; rooms and floors
// reach the application only through it, so the model never includes the
// application layer.

#include "model/Forward.h"

#include "geometry/UITypes.h"
#include "foundation/CString.h"
#include "foundation/WeakHandle.h"

#include <functional>

class CClickList;
class CRoomItem;
class CZORDrawing;
class CZORMapping;
class CZORObject;

namespace Quorin {

class IAppHost;

// Work posted for the interface passes its WeakHandle.
class IPlanInterface : public WeakTarget {
public:
    IPlanInterface() = default;
    virtual ~IPlanInterface() = default;

    IPlanInterface(const IPlanInterface&) = delete;
    IPlanInterface& operator=(const IPlanInterface&) = delete;

    // The plan being edited and the view's mapping.
    virtual CZORData* m_GetData() = 0;
    virtual CZORMapping* m_GetMapping() = 0;
    // The item the active tracker moves, or null.
    virtual CRoomItem* m_GetTrackerRoomItem() = 0;
    // True while the plan shows its rooms coloured by building part.
    virtual bool m_IsExtensionView() = 0;
    // What the plan's drawing asks: the selected item (none), the kind of
    // the selected handle (-1 for none), and whether the click list holds a
    // click item for the object.
    virtual CRoomItem* m_GetSelectedRoomItem() { return nullptr; }
    virtual int m_GetSelectedHandle() { return -1; }
    virtual bool m_HasClickItemFor(const CZORObject* /*pObject*/) { return false; }
    // The visible screen rectangle of the plan view (empty: none known).
    virtual CRect m_GetViewRect() { return CRect(); }
    // The click list the plan view's pointer tests use (none: nothing to add).
    virtual CClickList* m_GetClickList() { return nullptr; }
    // The hover hint: its text and whether it is to be shown.
    virtual CString m_GetHintText() { return CString(); }
    virtual bool m_IsHintShown() { return false; }
    // The enlargement of on-screen sizes of marks, handles and label boxes.
    static int m_ScaleUI(int n) { return n * 3 / 2; }
    // Ends a corner cut of the room: area titles refreshed, zero-length
    // walls removed, the plan marked edited, the current room refreshed, the
    // floors recalculated, the change recorded as "Add angled wall", a full
    // redraw, and the floor's rooms recalculated with a room calculator.
    virtual void m_CommitAngledWall(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping) = 0;
    // Records a change of the plan under the undo name. The base does
    // nothing.
    virtual void m_SetChanged(const CString& /*strUndoName*/) {}
    // What the interface adds over a floor's plan, drawn after the floor,
    // and over its preview layer; the base adds nothing.
    virtual void m_DrawPlanExtras(CZORDrawing& /*drawing*/) {}
    virtual void m_DrawOverlayPasses(CZORDrawing* /*pDrawing*/, CZORMapping* /*pMapping*/) {}
    // After a plan command: the open plan menu closes (ending an in-place
    // item edit), the toolbars follow the change, the whole view is drawn
    // again. The base does nothing.
    virtual void m_ClosePlanMenu() {}
    virtual void m_UpdateToolbars() {}
    virtual void m_RedrawAll() {}

    // ---- what the floor's commands ask (the base does nothing) ----
    // Closes the pages of the dialogs group, empties the click list, forgets
    // the selection and empties both hyper lists.
    virtual void m_DeselectAll() {}
    // Closes every page of the dialogs group.
    virtual void m_CloseDialogPages() {}
    // Closes the document's open menu (which empties the click list and
    // resets its hover and press state).
    virtual void m_CloseDocumentMenu() {}
    // The room creator: whether one is open, and closing it.
    virtual bool m_HasRoomCreator() { return false; }
    virtual void m_CloseRoomCreator() {}
    // Whether a room added by another road may close the open creator (not
    // while the creator adds its own room).
    virtual bool m_CanCloseRoomCreator() { return true; }
    // The floors are about to go: the creator, which points into them, goes
    // first without any of its closing steps.
    virtual void m_DropRoomCreator() {}
    // The user moved to another floor: the open creator closes when that
    // floor has rooms, a free one starts when it has none.
    virtual void m_OnCurrentFloorChanged() {}
    // When the click list holds click items, the tracker layer of the main
    // editor view is marked for redraw.
    virtual void m_RefreshTrackerLayer() {}
    // The room hyper list's frame is computed again at its next preparation.
    virtual void m_ResetRoomHyperListRect() {}
    // A message box with the text and no buttons.
    virtual void m_ShowMessage(const CString& /*strText*/) {}
    // The item's description editing; an empty group name takes the item's
    // own description kind.
    virtual void m_ShowItemDescription(CRoomItem* /*pItem*/, const CString& /*strGroupName*/) {}
    // Pages shown in the dialogs group: the floor names (with the floor's
    // name), a new floor (direction 0 above, 1 below), the outside
    // description, the energy totals of the floor or of one building part of
    // it, and the wall construction of a building part.
    virtual void m_ShowFloorNames(const CString& /*strName*/) {}
    virtual void m_ShowNewFloor(int /*nDirection*/) {}
    virtual void m_ShowDescribeOutside() {}
    virtual void m_ShowFloorTotals(CFloor* /*pFloor*/) {}
    virtual void m_ShowExtensionTotals(int /*nPart*/, CFloor* /*pFloor*/) {}
    virtual void m_ShowEPCConstruction(int /*nPart*/) {}
    // The main hyper list: its four display settings, a title row, and a row
    // whose owned action runs the callback when the row is chosen.
    virtual void m_SetMainHyperListStyle(int /*nPosition*/, int /*nFrameMode*/, int /*nEmphasis*/, int /*nExtra*/) {}
    virtual void m_AddHyperTitle(const CString& /*strText*/) {}
    virtual void m_AddHyperActionRow(const CString& /*strText*/, std::function<void()> /*fnAction*/) {}

    // ---- what the editable document asks (documents/ZORDataEdit*.cpp) ----
    // The bases do nothing and answer nothing; the central interface
    // implements them.
    virtual CZORInstanceData* m_GetInstanceData() { return nullptr; }
    virtual IAppHost* m_GetAppHost() { return nullptr; }
    // After a plan was loaded or made: no item dragged, the click list
    // empty, no selection, the pointer router's pressed item forgotten.
    virtual void m_ClearAfterLoad() {}
    // The active tracker and all animations go.
    virtual void m_DeleteTrackerAndAnimations() {}
    // Before a plan is opened or made: the click list, room creator, timers,
    // selection, the document's floors and titles and the undo data go.
    virtual void m_ClearForDocument() {}
    virtual void m_RefreshView(bool /*bFull*/) {}
    virtual void m_ResetView() {}
    virtual void m_StartRoomCreator() {}
    virtual bool m_IsViewFitted() { return false; }
    virtual void m_OfferDescribeOutside() {}
    virtual void m_CloseAllMenus() {}
    virtual void m_ClearClickList() {}
    virtual void m_ResetSelection() {}
    virtual void m_SetViewRect(const CRect& /*rect*/) {}
    // True between gestures: nothing dragged, tracked or open.
    virtual bool m_IsAtRest() { return true; }
    // Takes an undo step at once.
    virtual void m_SaveUndo() {}
    virtual void m_OnAddressChanged() {}
    virtual void m_RedrawOverlays() {}
    virtual void m_RefreshClickItemsAndRedraw() {}
    // Shows the room's hyper list beside the plan.
    virtual void m_ShowRoomHyperList(CRoom* /*pRoom*/) {}

    // ---- what a press beside an open number pad posts (the base does
    // nothing) ----
    // The extra toolbar shows no page set, laid over the screen again.
    virtual void m_ResetExtraToolbar() {}
    // Closes the open number pad; with a current room its side list is shown
    // again (the value 1 also reopens the room's settings, the value 2 asks
    // the room's items again whether they fit their walls, so that the wall
    // size problem outlives the pad's closing); a full redraw.
    virtual void m_CloseMenuAfterNumPad(int /*nAfter*/) {}
};

} // namespace Quorin
