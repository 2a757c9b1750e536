/*
 * Turns the drawing view's pointer, wheel, pinch and key input into calls on the interface, and
 * painting into the application's draw. Pointer positions first become whole view pixels; presses
 * then pass the double-click filter, while wheel and pinch steps become factors that meet in one
 * zoom step. Two states last between events here: the scale of the running pinch and the modifiers
 * of held keys. The virtual entry points fetch the interface at each call and do nothing when
 * there is none.
 */
#include "platform/gtk/DrawingViewAdapter.h"

#include "app/ZORInterface.h"
#include "geometry/Mapping.h"
#include "platform/gtk/KeyboardInterpreterGtk.h"
#include "platform/gtk/ZORAppGtk.h"

#include <cmath>

namespace {

// Scroll deltas this small are noise of smooth scrolling.
constexpr double kWheelThreshold = 1.1920928955078125e-7;

} // namespace

CDrawingViewAdapter::CDrawingViewAdapter(CZORAppGtk* pApp)
    : m_pApp(pApp)
{
}

CPoint CDrawingViewAdapter::m_ViewPoint(double x, double y)
{
    return CPoint(static_cast<int>(x), static_cast<int>(y));
}

void CDrawingViewAdapter::m_Press(double x, double y)
{
    const CPoint pt = m_ViewPoint(x, y);
    m_pApp->m_RefreshClickItemsAfterPaint();
    const auto nNow = static_cast<std::int64_t>(m_pApp->m_GetTickCount());
    // The filter judges by the place and time of the press and by whether a wall menu is open. A
    // dropped press reaches no entry point, yet the update below still runs.
    switch (m_DoubleClick.m_OnPress(pt, nNow, m_IsWallMenuOpen())) {
    case DoubleClickFilter::kPress:
        m_OnMouseDown(pt);
        break;
    case DoubleClickFilter::kDoublePress:
        m_OnDoublePress(pt);
        break;
    case DoubleClickFilter::kDropped:
        break;
    }
    m_Update();
}

void CDrawingViewAdapter::m_Release(double x, double y)
{
    m_OnMouseUp(m_ViewPoint(x, y));
    m_Update();
}

void CDrawingViewAdapter::m_Move(double x, double y, bool bPressed)
{
    // Before the document is ready a mere hover ends here, without an update; a drag still goes
    // through.
    if (!bPressed && !m_pApp->m_IsDocumentReady())
        return;
    m_OnMouseDrag(m_ViewPoint(x, y), bPressed);
    if (bPressed)
        m_pApp->m_InvalidateMainRect(CRect());
    m_Update();
}

double CDrawingViewAdapter::m_WheelFactor(double dDeltaY)
{
    if (std::fabs(dDeltaY) <= kWheelThreshold)
        return 1.0;
    // Only the sign counts, not the size: -0.1 and -3 both give 1.2, and 0.5 gives 0.8.
    return dDeltaY < 0 ? 1.2 : 0.8;
}

void CDrawingViewAdapter::m_Wheel(double x, double y, double dDeltaY)
{
    const double dFactor = m_WheelFactor(dDeltaY);
    if (dFactor != 1.0)
        m_Zoom(x, y, dFactor);
}

void CDrawingViewAdapter::m_PinchBegin()
{
    m_dPinchScale = 1.0;
}

void CDrawingViewAdapter::m_Pinch(double x, double y, double dScale)
{
    // Written as negated tests so that a NaN scale is refused too, and the division below never
    // meets a zero.
    if (!(dScale > 0) || !(m_dPinchScale > 0))
        return;
    // The reported scale counts from the pinch's start: after 1.5, a report of 1.8 zooms by 1.8 /
    // 1.5 = 1.2, not by 1.8 again.
    const double dFactor = dScale / m_dPinchScale;
    m_dPinchScale = dScale;
    m_Zoom(x, y, dFactor);
}

void CDrawingViewAdapter::m_Zoom(double x, double y, double dFactor)
{
    // Without a mapping the bare factor is passed on; with one, a zoom of 2 and a wheel step up
    // ask for 2 * 1.2 = 2.4.
    double dZoom = dFactor;
    if (CZORInterface* pInterface = m_pApp->m_GetInterface(); pInterface && pInterface->m_GetMapping())
        dZoom = pInterface->m_GetMapping()->m_GetZoom() * dFactor;
    m_ZoomAtPoint(m_ViewPoint(x, y), dZoom);
    m_Update();
}

void CDrawingViewAdapter::m_KeyPress(unsigned int nHardwareCode, unsigned int nMask)
{
    // An auto-repeated press keeps the first press's modifiers.
    m_PressedKeyMasks.try_emplace(nHardwareCode, nMask);
}

void CDrawingViewAdapter::m_KeyRelease(unsigned int nKeyval, unsigned int nHardwareCode, unsigned int nMask)
{
    if (const auto it = m_PressedKeyMasks.find(nHardwareCode); it != m_PressedKeyMasks.end()) {
        nMask = it->second;
        // The entry goes with the release; left behind, it would make try_emplace keep these old
        // modifiers at the key's next press.
        m_PressedKeyMasks.erase(it);
    }
    m_OnKeyDown(KeyboardInterpreterGtk::m_KeyCode(nKeyval) & 0xFFFF, nKeyval, nMask & 0xFFFF);
    m_Update();
}

void CDrawingViewAdapter::m_Paint(cairo_t* pContext)
{
    m_pApp->m_Draw(pContext);
}

void CDrawingViewAdapter::m_Update()
{
    m_pApp->m_Update();
}

// ---- the entry points: the interface's pointer routing ----

void CDrawingViewAdapter::m_OnMouseDown(const CPoint& pt)
{
    if (CZORInterface* pInterface = m_pApp->m_GetInterface())
        pInterface->m_OnMouseDown(pt);
}

void CDrawingViewAdapter::m_OnDoublePress(const CPoint& pt)
{
    if (CZORInterface* pInterface = m_pApp->m_GetInterface())
        pInterface->m_OnDoublePress(pt);
}

void CDrawingViewAdapter::m_OnMouseUp(const CPoint& pt)
{
    if (CZORInterface* pInterface = m_pApp->m_GetInterface())
        pInterface->m_OnMouseUp(pt);
}

void CDrawingViewAdapter::m_OnMouseDrag(const CPoint& pt, bool bPressed)
{
    if (CZORInterface* pInterface = m_pApp->m_GetInterface())
        pInterface->m_OnMouseMove(pt, bPressed);
}

void CDrawingViewAdapter::m_ZoomAtPoint(const CPoint& pt, double dZoom)
{
    // The interface keeps the plan point under the pointer and holds the
    // zoom within its limits.
    if (CZORInterface* pInterface = m_pApp->m_GetInterface())
        pInterface->m_ZoomAt(pt, dZoom);
}

void CDrawingViewAdapter::m_OnKeyDown(unsigned int nCode, unsigned int nKeyval, unsigned int nMask)
{
    // The interface reads the key with the window's keyboard interpreter.
    if (CZORInterface* pInterface = m_pApp->m_GetInterface())
        pInterface->m_OnKeyDown(nCode, nKeyval, nMask);
}

bool CDrawingViewAdapter::m_IsWallMenuOpen()
{
    // Only over an open wall menu does the second press mean something
    // (the double click that splits the wall).
    CZORInterface* pInterface = m_pApp->m_GetInterface();
    return pInterface != nullptr && pInterface->m_IsWallMenuOpen();
}
