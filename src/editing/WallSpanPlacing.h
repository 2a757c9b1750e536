#pragma once

// What door and window editors share in placing an item on its wall: the
// projections of a drag's two points on the wall, and an item dropped
// without a drag sized from the span its editor gives it around its place
// (the whole free stretch, or the kind's standard width centred there on a
// long stretch).

#include <cstdint>
#include <cstdlib>

class CLineSpan;
class CRoomItem;
class CWall;

namespace Quorin {

class RoomItemEditor;

// Where the drag's two points fall along the wall.
struct SpanProjection {
    int32_t nFirst = 0;
    int32_t nSecond = 0;
    // Half-way between them.
    int32_t m_Centre() const { return nFirst + (nSecond - nFirst) / 2; }
    int32_t m_Distance() const { return std::abs(nSecond - nFirst); }
};

SpanProjection ProjectSpan(const CWall& wall, const CLineSpan& span);

// The item's width and place from its editor's span on the wall around its
// wall position, then kept inside its wall; nothing for an item off walls
// or an empty span.
void FillSpanOnWall(RoomItemEditor& editor, CRoomItem& item, bool bFlag);

} // namespace Quorin
