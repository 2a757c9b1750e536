/*
 * Lays out the drawing area and the toolbar below the top band, supplies the keyboard interpreter,
 * and draws the tracker over layers marked for a full redraw.
 */
#include "platform/gtk/ZORInterfaceGtk.h"

#include "app/EditorMainView.h"
#include "app/Tracker.h"
#include "drawing/Drawing.h"
#include "platform/gtk/KeyboardInterpreterGtk.h"

CRect CZORInterfaceGtk::m_GetDrawingArea()
{
    CRect rc = GetScreenRect();
    rc.top += GetUIMetric(8);
    return rc;
}

CRect CZORInterfaceGtk::m_GetToolbarArea()
{
    const int nTop = GetUIMetric(8);
    // With metrics 8 and 6 at 30 and 40, the band runs from y 30 to 72. It therefore covers the
    // top of the drawing area, which also begins at 30.
    return CRect(0, nTop, m_GetDrawingArea().right, nTop + GetUIMetric(6) + 2);
}

std::unique_ptr<KeyboardInterpreter> CZORInterfaceGtk::m_CreateKeyboardInterpreter()
{
    return std::make_unique<KeyboardInterpreterGtk>();
}

void CZORInterfaceGtk::m_DrawTracker(CZORDrawing& drawing, CZORDrawTextMeasurer* /*pMeasurer*/, CTracker* pTracker)
{
    if (pTracker)
        pTracker->m_Draw(drawing, m_GetMapping(), m_IsExtensionView(), this);
}

void CZORInterfaceGtk::m_DrawTrackerView(CZORDrawing& drawing, Quorin::EditorMainView* pView,
                                         CZORDrawTextMeasurer* pMeasurer, CTracker* pTracker)
{
    // The marks must be set before m_DrawDirtyLayers is called, and pView must not be null.
    pView->m_GetPlanLayer().m_SetRedraw(true);
    pView->m_GetTrackerLayer().m_SetRedraw(true);
    pView->m_GetUILayer().m_SetRedraw(true);
    m_DrawDirtyLayers(drawing, pMeasurer, pView, pTracker);
}
