/*
 * Gives the wall item creators their destructors and the base class its two answers: asked for an
 * item or a door, it ignores every argument and hands back an empty pointer, so nothing is built
 * or owned.
 */
#include "editing/WallItemCreator.h"

#include "foundation/CString.h"
#include "items/RoomItem.h"

namespace Quorin {

WallItemCreator::~WallItemCreator() = default;

std::unique_ptr<CRoomItem> WallItemCreator::m_CreateItem(int32_t /*nKind*/, int32_t /*nSubType*/,
                                                         const CString& /*strText*/, CWall* /*pWall*/)
{
    return nullptr;
}

std::unique_ptr<CRoomItem> WallItemCreator::m_CreateDoor(CWall* /*pWall*/, int32_t /*nDoorKind*/)
{
    return nullptr;
}

EditorWallItemCreator::~EditorWallItemCreator() = default;
EditorNormalWallItemCreator::~EditorNormalWallItemCreator() = default;
EditorExtraWallItemCreator::~EditorExtraWallItemCreator() = default;

} // namespace Quorin
