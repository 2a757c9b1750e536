#pragma once

// The editing build's wall item creators: each class is made by its row of
// the editing kind table (editing/EditorItemKinds.cpp).

#include "items/ItemKinds.h"
#include "model/WallItemCreator.h"

namespace Quorin {

// A chain wall's creator makes every class; an extra wall's makes no stairs,
// cupboards, worktops, splitters or action items.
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
