#pragma once

// Every wall carries a wall item creator, which makes the room items of
// each class for that wall with their editors and parts. A null answer
// means that the wall carries no item of that class. The caller owns what is
// made. The plan's factory decides the class from the item kind and
// sub-type (items/ItemKinds.h). The editing build's creators derive from
// this base in their own folder.

#include <memory>

class CRoomItem;
class CWall;
// The item classes and the maker's arguments (items/ItemKinds.h).
enum class ItemClass;
struct ItemMakeArgs;

namespace Quorin {

class WallItemCreator {
public:
    WallItemCreator() = default;
    virtual ~WallItemCreator();

    WallItemCreator(const WallItemCreator&) = delete;
    WallItemCreator& operator=(const WallItemCreator&) = delete;

    // An item of the class on the wall; none in the base.
    virtual std::unique_ptr<CRoomItem> m_CreateItemOfClass(ItemClass cls, CWall* pWall, const ItemMakeArgs& args);
};

} // namespace Quorin
