#include "editing/RoomItemEditor.h"

#include "drawing/Drawing.h"
#include "drawing/MetaDraw.h"
#include "drawing/PlanMarks.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/PlanInterface.h"

namespace Quorin {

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

bool RoomItemEditor::m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface,
                                bool bExtensionView, bool bHighlight, int nFillMode)
{
    CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return true;
    CZORData* pData = item.m_GetData();
    if (item.m_GetMetaDraw() == nullptr || item.m_GetPartRect(-1).m_IsRectNull())
        item.m_BuildMetaDraw(pData, pMapping);
    CMetaDraw* pList = item.m_GetMetaDraw();
    if (pList == nullptr || pList->m_GetCount() == 0)
        return true;
    const CMRect rcItem = item.m_GetPartRect(-1);
    if (!rcItem.m_IsRectNull()) {
        CRect rc = pMapping->m_WorldToScreenRect(rcItem);
        rc.NormalizeRect();
        if (!IntersectsScreenRect(rc) || !drawing.m_IsVisible(rc))
            return true;
    }
    const bool bSelected = pInterface != nullptr && pInterface->m_GetSelectedRoomItem() == &item;
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
    pList->m_Layout(pMapping, pMeasurer.get(), false, bSelected, false);
    pList->m_Draw(drawing, 0, bHighlight, nFillMode, bExtensionView, ShownBuildingPart(pData));
    return true;
}

bool RoomItemEditor::m_DrawWorktop(CRoomItem& /*item*/, CZORDrawing& /*drawing*/, bool& bVisible)
{
    bVisible = false;
    return false;
}

void RoomItemEditor::m_DrawInBuildingPartView(CRoomItem& item, IPlanInterface* pInterface, CZORDrawing& drawing,
                                              bool bRoomCounted)
{
    if (bRoomCounted)
        m_DrawItem(item, drawing, pInterface, true, true, 0);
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
