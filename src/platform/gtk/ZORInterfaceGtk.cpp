#include "platform/gtk/ZORInterfaceGtk.h"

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
    return CRect(0, nTop, m_GetDrawingArea().right, nTop + GetUIMetric(6) + 2);
}

std::unique_ptr<KeyboardInterpreter> CZORInterfaceGtk::m_CreateKeyboardInterpreter()
{
    return std::make_unique<KeyboardInterpreterGtk>();
}
