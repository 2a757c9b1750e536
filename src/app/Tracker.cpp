/*
 * Passes a tracker's default layer drawing to the interface; without one, the layer's flags stay
 * untouched.
 */
#include "app/Tracker.h"

#include "app/ZORInterface.h"

void CTracker::m_DrawLayer(CZORInterface* pInterface, CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                           RedrawFlags& layer)
{
    if (pInterface)
        pInterface->m_DrawPlanLayer(drawing, pMeasurer, layer);
}
