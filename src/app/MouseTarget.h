#pragma once

// The receiver of pointer input on the plan view. The interface owns one
// and forwards its entry points to it; the receiver itself lives with the
// editing code above the application core, which registers a maker
// (CZORInterface::m_SetMouseTargetMaker), so the core never includes it.

#include "geometry/UITypes.h"

class CWall;
class CZORBaseApp_Edit;

class CMouseTarget {
public:
    virtual ~CMouseTarget() = default;

    // Points are integer view pixels, y from the top of the view.
    virtual void m_OnMouseDown(const CPoint& pt) = 0;
    virtual void m_OnMouseUp(CZORBaseApp_Edit* pApp, const CPoint& pt) = 0;
    // The flag is set while the button is held.
    virtual void m_OnMouseMove(const CPoint& pt, bool bPressed) = 0;
    // The second press of a double click, passed on while a wall menu is
    // open.
    virtual void m_OnDoublePress(const CPoint& pt) = 0;
    // A zoom step about the point: a positive step zooms in by 1.2, any
    // other out by 0.8.
    virtual void m_OnZoomStep(int nStep, const CPoint& pt) = 0;

    // ---- what the interface's key routing asks ----
    // The view point of the pointer's last event.
    virtual CPoint m_GetLastPoint() const { return CPoint(); }
    // The hover judged again at the unchanged pointer position, so that an
    // item being added follows the modifier keys.
    virtual void m_RefreshHover() {}
    // The interface has taken an item to add: adding starts.
    virtual void m_OnAddItemStarted() {}

    // ---- shaping a curved wall ----
    // The wall's editor starts a curve edit that the pointer drives; the
    // wall whose curve is being shaped, or null.
    virtual void m_StartCurveEdit(CWall* /*pWall*/) {}
    virtual CWall* m_GetCurveWall() const { return nullptr; }
};
