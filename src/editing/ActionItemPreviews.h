#pragma once

// What the palette's action items show while they are dragged: the corner a
// diagonal or a curved wall would cut off with the band of the new wall, and
// the mark across the wall where a split would fall. The shapes are worked
// out here in plan units; the action editors draw them.

#include "geometry/MPolygon.h"

#include <cstdint>

class CDrawTransform;
class CNormalWall;
class CRoomItem;
class CZORDrawing;
class CZORMapping;

namespace Quorin {

struct ActionItemState {
    // The item is on show (or its drawing was forced).
    bool bShown = false;
    // The mapping's scale.
    double dScale = 0.0;
    // 255 for the subject item, else 0.
    uint8_t nAlpha = 0;
};

namespace EditorOperations {

// Whether an action item is to be drawn, and how.
ActionItemState GetActionItemState(const CRoomItem& item, CZORDrawing& drawing, const CZORMapping& mapping,
                                   const CRoomItem* pSubject, bool bForced);
// A wall item's place for its label follows its position along its wall:
// the wall's point at the same share of the wall's length on screen.
void UpdateActionItemLabel(CRoomItem& item, const CZORMapping& mapping, bool bForced);

} // namespace EditorOperations

// The corner at the start of a chain wall N, cut a third of the shorter of
// N and the wall before it from the corner on both walls.
struct CornerPreview {
    // The part of the corner the new wall cuts off, out to the outer faces.
    CMPolygon region;
    // The new wall's band: room-side edge first, then back along its outer
    // edge.
    CMPolygon band;
};

// Empty polygons when the wall has no wall before it or no length.
CornerPreview MakeDiagonalPreview(const CNormalWall& wall, int32_t nInternal, int32_t nExternal);
CornerPreview MakeCurvePreview(const CNormalWall& wall, int32_t nInternal, int32_t nExternal);
// The mark across the item's wall at its wall position: the width of the
// given length along the wall, out to the wall's thickness there. Empty for
// an item on no wall.
CMPolygon MakeSplitterPreview(const CRoomItem& item, int32_t nWidth, int32_t nInternal, int32_t nExternal);

} // namespace Quorin
