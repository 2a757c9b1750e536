// The room item editor's placing on walls, wall-gap filling, handle drags
// and menu. They rest on the shared editor operations and the menus, which
// are not part of this build yet: until then placing and handle drags change
// nothing, and showing the menu only selects the item.

#include "editing/RoomItemEditor.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "items/RoomItem.h"

namespace Quorin {

void RoomItemEditor::m_PlaceAtPoint(CRoomItem& /*item*/, CZORData* /*pData*/, const CMPoint& /*pt*/,
                                    ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
}

void RoomItemEditor::m_ApplyPlacementRules(CRoomItem& /*item*/, CZORMapping* /*pMapping*/, const CLineSpan& /*span*/,
                                           ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
}

void RoomItemEditor::m_PlaceFromSpan(CRoomItem& /*item*/, const CMPoint& /*ptFrom*/, const CMPoint& /*ptTo*/,
                                     ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
}

void RoomItemEditor::m_FillWallGap(CRoomItem& /*item*/, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool /*bFlag*/)
{
}

bool RoomItemEditor::m_MoveHandle(CRoomItem& /*item*/, CZORMapping* /*pMapping*/, int /*nHandleId*/,
                                  const CMPoint& /*pt*/, int32_t /*nInternalThickness*/)
{
    return false;
}

void RoomItemEditor::m_ShowMenu(CRoomItem& item, CZORInterface* pInterface)
{
    if (pInterface == nullptr)
        return;
    m_SetSelection(pInterface->m_GetDataEdit(), &item);
}

} // namespace Quorin
