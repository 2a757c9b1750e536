/*
 * Gives the base creator's behaviour: whatever the class, wall or arguments, no item results
 * unless a derived creator overrides the method.
 */
#include "model/WallItemCreator.h"

#include "items/RoomItem.h"

namespace Quorin {

WallItemCreator::~WallItemCreator() = default;

std::unique_ptr<CRoomItem> WallItemCreator::m_CreateItemOfClass(ItemClass /*cls*/, CWall* /*pWall*/,
                                                                const ItemMakeArgs& /*args*/)
{
    return nullptr;
}

} // namespace Quorin
