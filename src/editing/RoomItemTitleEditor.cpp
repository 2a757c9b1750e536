/*
 * Lets the base editor drag the title, then marks it as placed by the user; an item that is no
 * title only moves.
 */
#include "editing/RoomItemTitleEditor.h"

#include "items/RoomItemTitle.h"

namespace Quorin {

RoomItemTitleEditor::~RoomItemTitleEditor() = default;

void RoomItemTitleEditor::m_DragTo(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt,
                                   const CMPoint& ptPress)
{
    RoomItemEditor::m_DragTo(item, pInterface, pt, ptPress);
    if (CRoomItemTitle* pTitle = item.m_GetTitle())
        pTitle->m_SetUserPlaced(1);
}

} // namespace Quorin
