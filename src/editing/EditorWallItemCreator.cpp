/*
 * Makes wall items by finding the class's row in the editing kind table and calling its maker; the
 * two derived creators differ only in whether they allow classes flagged for chain walls.
 */
#include "editing/EditorWallItemCreator.h"

#include "editing/EditorItemKinds.h"
#include "items/RoomItem.h"
#include "model/Wall.h"

namespace Quorin {

EditorWallItemCreator::~EditorWallItemCreator() = default;

std::unique_ptr<CRoomItem> EditorWallItemCreator::m_CreateItemOfClass(ItemClass cls, CWall* pWall,
                                                                      const ItemMakeArgs& args)
{
    const EditorItemClassRow* pRow = FindEditorItemClass(cls);
    // A null wall has to stop here, because the maker call below reads the wall's room.
    if (pRow == nullptr || pRow->m_pMake == nullptr || pWall == nullptr)
        return nullptr;
    if (pRow->m_bChainWallsOnly && !m_MakesChainWallClasses())
        return nullptr;
    return pRow->m_pMake(pWall, pWall->m_GetRoom(), args);
}

EditorNormalWallItemCreator::~EditorNormalWallItemCreator() = default;
EditorExtraWallItemCreator::~EditorExtraWallItemCreator() = default;

} // namespace Quorin
