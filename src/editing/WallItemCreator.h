#pragma once

// Every wall carries a wall item creator, which makes the room items of
// each class for that wall with their editors and parts. A null answer
// means that the wall carries no item of that class. The caller owns what is
// made. The plan's factory decides the class from the item kind and
// sub-type (items/ItemKinds.h).

#include "items/ItemKinds.h"

#include <memory>

class CRoomItem;
class CWall;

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

// The editing build's creators: each class is made by its row of the
// editing kind table (editing/EditorItemKinds.cpp). A chain wall's creator
// makes every class; an extra wall's makes no stairs, cupboards, worktops,
// splitters or action items.
class EditorWallItemCreator : public WallItemCreator {
public:
    ~EditorWallItemCreator() override;
    std::unique_ptr<CRoomItem> m_CreateItemOfClass(ItemClass cls, CWall* pWall, const ItemMakeArgs& args) override;

protected:
    virtual bool m_MakesChainWallClasses() const = 0;
};

class EditorNormalWallItemCreator : public EditorWallItemCreator {
public:
    ~EditorNormalWallItemCreator() override;

protected:
    bool m_MakesChainWallClasses() const override { return true; }
};

class EditorExtraWallItemCreator : public EditorWallItemCreator {
public:
    ~EditorExtraWallItemCreator() override;

protected:
    bool m_MakesChainWallClasses() const override { return false; }
};

} // namespace Quorin
