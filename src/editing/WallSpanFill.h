#pragma once

// Door and window editors size an item dropped without a drag from the span
// their editor gives it around its place on the wall (the whole free
// stretch, or the kind's standard width centred there on a long stretch).

class CRoomItem;

namespace Quorin {

class RoomItemEditor;

// The item's width and place from its editor's span on the wall around its
// wall position, then kept inside its wall; nothing for an item off walls
// or an empty span.
void FillSpanOnWall(RoomItemEditor& editor, CRoomItem& item, bool bFlag);

} // namespace Quorin
