#pragma once

// What the drawing view hands to the plan editor, in view pixels (x from the
// left, y from the top, truncated toward zero). The window turns GDK's
// events into these calls; the calls decide double presses, wheel and pinch
// factors and key codes, pass them to the interface's entry points and end
// with the application's update. No GTK here, so the tests drive it as the
// window does.

#include "editing/DoubleClickFilter.h"
#include "geometry/UITypes.h"

#include <cairo.h>

#include <map>

class CZORAppGtk;

class CDrawingViewAdapter {
public:
    explicit CDrawingViewAdapter(CZORAppGtk* pApp);
    virtual ~CDrawingViewAdapter() = default;
    CDrawingViewAdapter(const CDrawingViewAdapter&) = delete;
    CDrawingViewAdapter& operator=(const CDrawingViewAdapter&) = delete;

    static CPoint m_ViewPoint(double x, double y);

    // ---- from the window (primary button only) ----
    void m_Press(double x, double y);
    void m_Release(double x, double y);
    // A move with the button held is a drag; without, it needs a ready
    // document.
    void m_Move(double x, double y, bool bPressed);
    // The vertical scroll delta (smooth, or -1 up and 1 down): up zooms in
    // by 1.2, down out by 0.8; a delta within 2^-23 of 0 does nothing.
    void m_Wheel(double x, double y, double dDeltaY);
    // A pinch: its scale since it began; each step zooms by the scale over
    // the one before.
    void m_PinchBegin();
    void m_Pinch(double x, double y, double dScale);
    // A key pressed: only the modifiers held then are kept, by the key's
    // hardware code, for its release.
    void m_KeyPress(unsigned int nHardwareCode, unsigned int nMask);
    // A key released, as GDK's key value, hardware code and modifier mask.
    // The key acts now, once, with the modifiers that were held when it went
    // down: fingers often lift Ctrl before Z, and Ctrl+Z must still undo. A
    // release without a press seen (focus came with the key held) keeps the
    // release's own modifiers.
    void m_KeyRelease(unsigned int nKeyval, unsigned int nHardwareCode, unsigned int nMask);
    // The view lost the keyboard (another window, or a field of this one):
    // the releases of the keys held now go elsewhere, so none of them is
    // kept; a key pressed later starts afresh with its own modifiers.
    void m_ForgetHeldKeys() { m_PressedKeyMasks.clear(); }
    void m_Paint(cairo_t* pContext);

    static double m_WheelFactor(double dDeltaY);

protected:
    // ---- the interface's entry points ----
    virtual void m_OnMouseDown(const CPoint& pt);
    virtual void m_OnDoublePress(const CPoint& pt);
    virtual void m_OnMouseUp(const CPoint& pt);
    virtual void m_OnMouseDrag(const CPoint& pt, bool bPressed);
    // The zoom the view asks for: the mapping's zoom times the factor.
    virtual void m_ZoomAtPoint(const CPoint& pt, double dZoom);
    // The key's 16-bit code, its GDK key value and modifier mask (16 bits).
    virtual void m_OnKeyDown(unsigned int nCode, unsigned int nKeyval, unsigned int nMask);
    virtual bool m_IsWallMenuOpen();

    CZORAppGtk* m_GetApp() const { return m_pApp; }

private:
    void m_Zoom(double x, double y, double dFactor);
    void m_Update();

    CZORAppGtk* m_pApp;
    DoubleClickFilter m_DoubleClick;
    double m_dPinchScale = 1.0;
    // The modifiers held at each key's press, by hardware code, until its
    // release.
    std::map<unsigned int, unsigned int> m_PressedKeyMasks;
};
