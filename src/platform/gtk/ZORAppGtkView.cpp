// The application's side of the drawing view: painting, invalidation, the
// drawing area's size, the start of the plan view and closing the window.

#include "platform/gtk/ZORAppGtk.h"
#include "platform/gtk/ZORBrowserGtk.h"

#include "app/EditorView.h"
#include "app/EditorViews.h"
#include "app/EditorMainView.h"
#include "app/EditorOverlayView.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "platform/cairo/DrawCairo.h"

#include <gtk/gtk.h>

void CZORAppGtk::m_AttachView(GtkWidget* pDrawingArea, GtkWidget* pFieldLayer, GtkWindow* pWindow)
{
    m_pDrawingArea = pDrawingArea;
    m_pFieldLayer = pFieldLayer;
    m_pWindow = pWindow;
}

void CZORAppGtk::m_InvalidateMainRect(const CRect& rect)
{
    if (m_pDrawingArea == nullptr)
        return;
    // The window's y runs downwards like the plan's: the rectangle as it is.
    if (rect.Width() <= 0)
        gtk_widget_queue_draw(m_pDrawingArea);
    else
        gtk_widget_queue_draw_area(m_pDrawingArea, rect.left, rect.top, rect.Width(), rect.Height());
}

namespace {

// The cursor of an id, from the theme by name or else from the cursor font;
// null for the arrow, which the window's default is.
GdkCursor* NewCursor(GdkDisplay* pDisplay, int nCursor)
{
    const char* pszName = nullptr;
    GdkCursorType fallback = GDK_ARROW;
    if (nCursor == 3) {
        pszName = "copy";
        fallback = GDK_PLUS;
    } else if (nCursor == 12) {
        pszName = "grab";
        fallback = GDK_HAND1;
    } else {
        return nullptr;
    }
    GdkCursor* pCursor = gdk_cursor_new_from_name(pDisplay, pszName);
    return pCursor != nullptr ? pCursor : gdk_cursor_new_for_display(pDisplay, fallback);
}

} // namespace

void CZORAppGtk::m_SetCursor(int nCursor)
{
    const bool bChanged = nCursor != m_GetCursor();
    CZORBaseApp_Edit::m_SetCursor(nCursor);
    // Every hover step sets it: only a change reaches the window.
    if (bChanged)
        m_ShowCursor();
}

void CZORAppGtk::m_ShowCursor()
{
    GdkWindow* pWindow = m_pDrawingArea != nullptr ? gtk_widget_get_window(m_pDrawingArea) : nullptr;
    if (pWindow == nullptr)
        return;
    GdkCursor* pCursor = NewCursor(gdk_window_get_display(pWindow), m_GetCursor());
    gdk_window_set_cursor(pWindow, pCursor);
    if (pCursor != nullptr)
        g_object_unref(pCursor);
}

void CZORAppGtk::m_Draw(cairo_t* pContext)
{
    if (m_IsDocumentReady()) {
        // Nothing runs while the view paints.
        const auto held = m_HoldActions();
        m_PaintDocument(pContext);
    }
    if (m_bFirstPaintDone && !m_bFirstFrameNoted) {
        m_bFirstFrameNoted = true;
        if (m_fnFirstFrame)
            m_fnFirstFrame();
    }
}

void CZORAppGtk::m_PaintDocument(cairo_t* pContext)
{
    CZORInterface* pInterface = m_GetInterface();
    CZORDrawCairo drawing(pContext, pInterface->m_GetMapping(), m_GetPNGStore(), pInterface->m_GetDrawingUnits(),
                          &m_ScreenPicture);
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
    if (!m_bFirstPaintDone) {
        // The pages are laid out and the click list built before anything
        // is drawn, so the first press finds its items.
        pInterface->m_PrepareToDraw(pMeasurer.get());
        pInterface->m_RebuildClickItems(pMeasurer.get());
        m_bFirstPaintDone = true;
    }
    drawing.m_FillRectColour(GetScreenRect(), 0xFFFFFF, 255);
    pInterface->m_DrawPlanView(drawing, pMeasurer.get());
    m_bPaintedSinceClickItems = true;
    if (EditorViews* pViews = m_GetEditorViews()) {
        pViews->m_GetMainView()->m_ClearUpdateRects();
        pViews->m_GetOverlayView()->m_ClearUpdateRects();
    }
}

void CZORAppGtk::m_RefreshClickItemsAfterPaint()
{
    CZORInterface* pInterface = m_GetInterface();
    if (!m_bPaintedSinceClickItems || pInterface == nullptr || !m_IsDocumentReady())
        return;
    m_bPaintedSinceClickItems = false;
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_CreateTextMeasurer();
    pInterface->m_RebuildClickItems(pMeasurer.get());
}

void CZORAppGtk::m_OnSetExtent(int nWidth, int nHeight)
{
    SetScreenRect(CRect(0, 0, nWidth > 0 ? nWidth : 0, nHeight > 0 ? nHeight : 0));
    if (m_IsDocumentReady())
        m_GetInterface()->m_ResetView();
    if (m_bExtentSeen)
        m_UpdateViews();
    else
        m_bExtentSeen = true;
}

void CZORAppGtk::m_OnFirstMap()
{
    if (m_bStarted)
        return;
    m_bStarted = true;
    // The plan view starts for a calling application's request kept until
    // now, or as for an empty one: a left-over autosave is recovered, else
    // the start dialog is offered. With the web bridge its start (the start
    // page) comes first.
    m_StartPlanView();
    m_Update();
    m_InvalidateMainRect(CRect());
}

void CZORAppGtk::m_OnWindowClose()
{
    // Nothing is asked or saved: the plan's autosave files stay as the last
    // step left them, and the next start offers the plan from them.
    m_CancelCallingAppRequest();
}
