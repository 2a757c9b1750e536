#pragma once

// The single receiver of pointer input on the plan view. It decides who gets
// each press, move and release, in a fixed order: the click item under the
// pointer (the last one added to the click list lies on top), otherwise
// panning of the view. It also zooms the view about a point and keeps the
// last two pointer samples to know whether the pointer moves slowly enough
// for hover work.

#include "app/MouseTarget.h"
#include "drawing/ClickList.h"
#include "editing/AddItemMode.h"
#include "editing/PointerSpeed.h"
#include "geometry/MPoint.h"

class CItemTracker;
class CMeasureLine;
class CMeasurePoint;
class CNamedArea;
class CRoomItem;
class CUIMain;

class CRoom;
class CZORInterface;
class CZORMapping;
class CWall;
namespace Quorin {
class WallCurveEdit;
}

class PointerEvents : public CMouseTarget {
public:
    explicit PointerEvents(CZORInterface* pInterface) : m_pInterface(pInterface) {}
    ~PointerEvents() override;

    // ---- what the platform calls ----
    void m_OnMouseDown(const CPoint& pt) override;
    void m_OnMouseUp(CZORBaseApp_Edit* pApp, const CPoint& pt) override;
    void m_OnMouseMove(const CPoint& pt, bool bPressed) override;
    void m_OnDoublePress(const CPoint& pt) override;
    void m_OnZoomStep(int nStep, const CPoint& pt) override;

    // ---- the routing steps ----
    void m_EndUnreleasedPress();
    void m_OnPress(const CPoint& pt);
    void m_OnPointerMove(const CPoint& pt, bool bPressed);
    void m_OnRelease(const CPoint& pt);
    // The top-most item's click; whether an item was hit.
    bool m_ClickAt(const CPoint& pt);
    bool m_WantsHover(const CPoint& pt) const;
    // The hover over the item under the pointer; whether one was hit.
    bool m_HoverAt(const CPoint& pt);
    void m_EndGesture(const CPoint& pt);

    // ---- panning and zoom ----
    void m_StartPan(const CPoint& pt);
    void m_OnPanMove(const CPoint& pt);
    // Sets the mapping's offset, but keeps at least 100 pixels of the floor
    // in the view vertically and 20 horizontally, each axis on its own.
    void m_PanTo(const CPoint& ptOffset);
    void m_ZoomAt(const CPoint& pt, double dZoom);

    // ---- the pending press on a room's fill ----
    // A move that changes the plan point turns the press into a pan.
    void m_DragRoomPress(const CPoint& pt, const CMPoint& p);
    // The room becomes current; a click near the press on the room already
    // current (or a double click) opens its title menu, or closes the menu
    // open at the press.
    void m_ReleaseRoomPress(CRoom* pRoom, const CPoint& ptPress, const CPoint& ptRelease);

    // ---- what the interface's key routing asks ----
    void m_RefreshHover() override;
    // ---- adding an item ----
    void m_OnAddItemStarted() override { m_AddItemMode.m_Start(m_pInterface); }
    AddItemMode& m_GetAddItemMode() { return m_AddItemMode; }
    void m_SetDownPoint(const CMPoint& p) { m_ptWorldDown = p; }
    // A page lies under the point (its click item is hit, or it covers it).
    bool m_IsPageAt(const CPoint& pt) const { return m_IsPageHit(m_HitTest(pt), pt); }

    // ---- shaping a curved wall ----
    // The wall's editor starts the edit and hands it here; presses on the
    // curve controls pick the dragged control, drags move it, and a release
    // that dragged none ends the edit.
    void m_StartCurveEdit(CWall* pWall) override;
    CWall* m_GetCurveWall() const override;
    Quorin::WallCurveEdit* m_GetCurveEdit() const { return m_pCurveEdit; }
    void m_SetCurveEdit(Quorin::WallCurveEdit* pEdit) { m_pCurveEdit = pEdit; }
    // Forgets the edit when it is the one held.
    void m_ClearCurveEdit(const Quorin::WallCurveEdit* pEdit)
    {
        if (m_pCurveEdit == pEdit)
            m_pCurveEdit = nullptr;
    }

    // ---- state ----
    CPoint m_GetLastPoint() const override { return m_ptLast; }
    void m_SetLastPoint(const CPoint& pt) { m_ptLast = pt; }
    const CMPoint* m_GetDownPoint() const { return &m_ptWorldDown; }
    CPoint m_GetPressPoint() const { return m_ptDown; }
    void m_SetPressPoint(const CPoint& pt) { m_ptDown = pt; }
    bool m_IsPressed() const { return m_bPressed; }
    bool m_HasMoved() const { return m_bMoved != 0; }
    bool m_IsDoubleClick() const { return m_bDoubleClick != 0; }
    void m_SetDoubleClick(bool b) { m_bDoubleClick = b ? 1 : 0; }
    void m_SetPanning(bool b) { m_bPanning = b ? 1 : 0; }
    void m_SetPanMoved(bool b) { m_bPanMoved = b ? 1 : 0; }
    bool m_IsPanning() const { return m_bPanning != 0 && m_bPanMoved != 0; }
    bool m_HasMovedFromPress(const CPoint& pt) const;
    PointerSpeed& m_GetSpeed() { return m_Speed; }

    // ---- the trackers' steps (PointerEventsTrackers.cpp) ----
    // A drag step of the running tracker, and its release (then the
    // tracker ends); whether one ran.
    bool m_DragTracker(const CMPoint& p);
    bool m_ReleaseTracker(const CMPoint& p);
    // The item tracker's drag step: room items along their walls or freely,
    // other items freely.
    void m_DragItem(CItemTracker* pTracker, const CMPoint& p);
    void m_DragRoomItem(CItemTracker* pTracker, const CMPoint& p);
    void m_DragFreeItem(const CMPoint& p);
    void m_MoveFreeItem(const CMPoint& p, CZORMapping* pMapping, CRoomItem* pItem);
    // The measure tracker for the point of the area's measure line becomes
    // the tracker; the plan, edit and UI layers are marked in full.
    void m_StartMeasureTracker(CNamedArea* pArea, CMeasureLine* pLine, CMeasurePoint* pPoint, const CMPoint& p);

private:
    ClickItem* m_HitTest(const CPoint& pt) const;
    // The page of the UI groups under the point, or none.
    CUIMain* m_PageAt(const CPoint& pt) const;
    // A page lies under the point: the hit is a page's, or a page covers it.
    bool m_IsPageHit(const ClickItem* pHit, const CPoint& pt) const;
    // The item's key in the list in use, and the item a key names there.
    ClickItemKey m_KeyOf(const ClickItem& item) const;
    ClickItem* m_FindItem(const ClickItemKey& key) const;
    // Whether a press on the hit closes the open item menu once the press is
    // handled: a menu is open and the hit is neither the menu's (nor one of
    // its rows') nor its subject's.
    bool m_ClosesItemMenu(const ClickItem& hit) const;
    // An open pop-up let go at a press on the hit; the hit as the list holds
    // it afterwards (made again when letting go emptied the list), or null.
    ClickItem* m_ReleasePopupFor(const ClickItem& hit, const CPoint& pt);
    void m_OnPressedMove(const CPoint& pt, const CMPoint& p);
    // Nothing hit: a selected item is deselected.
    void m_HoverOutside();
    void m_HoverItem(ClickItem* pItem, const CPoint& pt);
    bool m_CanPan() const;
    void m_Finish();

    void m_ReleaseCurveEdit();

    CZORInterface* m_pInterface;
    Quorin::WallCurveEdit* m_pCurveEdit = nullptr;
    CMPoint m_ptWorldDown;
    int m_bMoved = 0;
    bool m_bPressed = false;
    CPoint m_ptDown;
    CPoint m_ptUp;
    CPoint m_ptLast;
    int m_bDoubleClick = 0;
    int m_bPanning = 0;
    CPoint m_ptPanStart;
    CPoint m_ptPanOffset;
    int m_bPanMoved = 0;
    PointerSpeed m_Speed;
    AddItemMode m_AddItemMode;
};

// Makes the interfaces made from now on route their pointer input through a
// PointerEvents of their own.
void RegisterPointerEvents();
