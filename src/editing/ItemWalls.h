#pragma once

// An item that stands in walls of its own (a normal cupboard's sides and
// front) puts them up the first time it is placed and lays them along its
// outline again whenever it has moved or changed size.

class CRoomItem;
class CZORData;
class CZORMapping;

namespace Quorin::EditorOperations {

// Walls made through a factory of the plan when the item has none yet,
// else laid out again; after either, the item's room and the floors are
// recalculated. Whether the walls were put up or laid out.
bool AttachItemWalls(CRoomItem& item, CZORData* pData, CZORMapping* pMapping);

} // namespace Quorin::EditorOperations
