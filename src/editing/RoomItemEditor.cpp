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

void RoomItemEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    item.m_Draw(pContext, pList);
}

void RoomItemEditor::m_DrawInWall(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    item.m_DrawInWall(pContext, pList);
}

void RoomItemEditor::m_DrawGhost(CRoomItem& /*item*/, CZORData* /*pData*/, CZORMapping* /*pMapping*/,
                                 CZORDrawing* /*pDrawing*/, bool /*bExtensionView*/, bool /*bHighlight*/)
{
}

void RoomItemEditor::m_RotateQuarter(CRoomItem& /*item*/, bool /*bClockwise*/) {}

int32_t RoomItemEditor::m_Relayout(CRoomItem& item, CZORData* pData, CZORMapping* pMapping,
                                   CZORDrawing* /*pDrawing*/, bool /*bPlace*/, bool /*bFlag*/)
{
    if (item.m_GetMetaDraw() == nullptr || item.m_GetPartRect(-1).m_IsRectNull())
        item.m_BuildMetaDraw(pData, pMapping);
    return 0;
}

} // namespace Quorin
