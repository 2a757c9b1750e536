/*
 * Draws the red warning box that points at a wall's size label, and picks a wall's layer colour by
 * whether its room is the current one.
 */
#include "editing/WallWarning.h"

#include "drawing/Drawing.h"
#include "drawing/MessageBox.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"

namespace Quorin {

namespace {
// The warning's frame: red (0x00BBGGRR), 80 pixels off the label.
constexpr int kWarningColour = 0x0000FF;
constexpr int kWarningOffset = 80;
constexpr int kOtherRoomWall = 0x303030;
} // namespace

void DrawInvalidSizeWarning(IDrawing& drawing, const CZORMapping& mapping, const CNormalWall& wall)
{
    const CRect rcLabel = mapping.m_WorldToScreenRect(wall.m_GetSizeLabelRect());
    const CPoint ptTarget = rcLabel.CenterPoint();
    // Screen y grows downwards, so subtracting puts the box above the label, at the same gap
    // whatever the zoom.
    DrawMessageBox(drawing, CString(kInvalidSizeWarning), CPoint(ptTarget.x, ptTarget.y - kWarningOffset), ptTarget,
                   kWarningColour, kMessagePointerDot, -1.0f);
}

// Gives black only for the current room; a missing floor, wall or room falls back to the grey.
int WallLayerColour(CZORData* pData, const CWall* pWall)
{
    const CFloor* pFloor = pData != nullptr ? pData->m_GetCurrentFloor() : nullptr;
    const CRoom* pRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    return pFloor != nullptr && pRoom != nullptr && pFloor->m_GetCurrentRoom() == pRoom ? 0 : kOtherRoomWall;
}

} // namespace Quorin
