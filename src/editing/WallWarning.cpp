#include "editing/WallWarning.h"

#include "drawing/Drawing.h"
#include "drawing/MessageBox.h"
#include "geometry/Mapping.h"
#include "model/NormalWall.h"

namespace Quorin {

namespace {
// The warning's frame: red (0x00BBGGRR), 80 pixels off the label.
constexpr int kWarningColour = 0x0000FF;
constexpr int kWarningOffset = 80;
} // namespace

void DrawInvalidSizeWarning(IDrawing& drawing, const CZORMapping& mapping, const CNormalWall& wall)
{
    const CRect rcLabel = mapping.m_WorldToScreenRect(wall.m_GetSizeLabelRect());
    const CPoint ptTarget = rcLabel.CenterPoint();
    DrawMessageBox(drawing, CString(kInvalidSizeWarning), CPoint(ptTarget.x, ptTarget.y - kWarningOffset), ptTarget,
                   kWarningColour, kMessagePointerDot, -1.0f);
}

} // namespace Quorin
