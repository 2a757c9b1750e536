#include "editing/RoomItemEditor.h"

#include "drawing/Drawing.h"
#include "items/RoomItem.h"

namespace Quorin {

int IRoomItemExtender::m_GetItemColour(const CRoomItem&, const CZORMapping*, int nCode, bool, bool, bool, int,
                                       int) const
{
    return ResolveSpecialColour(nCode, 0, 0);
}

RoomItemEditor::RoomItemEditor(int32_t nDefaultSize, int32_t nDefaultSizeA, int32_t nDefaultSizeB)
    : m_nDefaultSize(nDefaultSize)
    , m_nDefaultSizeA(nDefaultSizeA)
    , m_nDefaultSizeB(nDefaultSizeB)
{
}

RoomItemEditor::~RoomItemEditor() = default;

int32_t RoomItemEditor::m_GetItemSize(const CRoomItem& item, bool bFlagA, bool bFlagB) const
{
    if (item.m_GetMinSize() > 0)
        return item.m_GetMinSize();
    if (bFlagA)
        return m_nDefaultSizeA;
    if (bFlagB)
        return m_nDefaultSizeB;
    return m_nDefaultSize;
}

int32_t RoomItemEditor::m_PlaceItem(CRoomItem& item)
{
    return item.m_GetWallFill();
}

} // namespace Quorin
