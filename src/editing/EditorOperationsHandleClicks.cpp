// The handles of a selected item as the pointer meets them: their click
// items, the press that starts a handle drag, the held handle drawn in
// green, and the dragged item drawn with its dimension lines.

#include "editing/EditorOperations.h"

#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "editing/ItemLabel.h"
#include "editing/RoomItemEditor.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/ZORData.h"

#include <memory>

namespace Quorin {

namespace EditorOperations {

namespace {

// Half the side of a handle's click square, in pixels.
constexpr int kHandleClickHalf = 24;

// A press on a handle of the item starts dragging that handle. The item is
// found by its id when pressed, so a list that outlives its item does
// nothing.
class HandleDragItem : public ClickItemPixels {
public:
    HandleDragItem(CRoomItem& item, int nHandleId, const CRect& rc)
        : ClickItemPixels(&item, nHandleId, rc), m_nItemId(item.m_GetID()), m_pItem(&item)
    {
    }
    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override
    {
        if (!m_rcPixels.PtInRect(ptView))
            return false;
        RoomItemEditor* pEditor = EditorOf(m_pItem);
        return pEditor != nullptr &&
               pEditor->m_HitTest(*m_pItem, const_cast<CZORMapping*>(&mapping), mapping.m_ScreenToWorld(ptView),
                                  m_GetKind());
    }
    bool m_IsForItem(const CRoomItem* pItem) const override { return pItem == m_pItem; }
    void m_OnMouseDown(IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& ptView) override
    {
        auto* pZOR = dynamic_cast<CZORInterface*>(pInterface);
        CRoomItem* pItem = pZOR ? FindItem(pZOR->m_GetData(), m_nItemId) : nullptr;
        if (pItem != nullptr)
            StartHandleDrag(*pItem, pZOR, mapping.m_ScreenToWorld(ptView), m_GetKind());
    }

private:
    int m_nItemId;
    CRoomItem* m_pItem;
};

} // namespace

void StartHandleDrag(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt, int nHandleId)
{
    if (pInterface == nullptr)
        return;
    pInterface->m_StartItemTracker(&item, pt);
    pInterface->m_SetDragHandle(nHandleId);
}

void AddHandleClickItems(CRoomItem& item, CClickList& clickList, const CZORMapping& mapping)
{
    for (int i = 0; i < item.m_GetHandleCount(); ++i) {
        const CPoint pt = HandleScreenPoint(item, mapping, i);
        const CRect rc(pt.x - kHandleClickHalf, pt.y - kHandleClickHalf, pt.x + kHandleClickHalf,
                       pt.y + kHandleClickHalf);
        clickList.m_Add(std::make_unique<HandleDragItem>(item, item.m_GetHandle(i).m_nId, rc));
    }
}

CPoint HandleScreenPoint(const CRoomItem& item, const CZORMapping& mapping, int nIndex)
{
    const CMPoint& ptAnchor = item.m_GetAnchor();
    const CMPoint& ptOffset = item.m_GetHandle(nIndex).m_ptOffset;
    return mapping.m_WorldToScreen(CMPoint(ptAnchor.x + ptOffset.x, ptAnchor.y + ptOffset.y));
}

void DrawHeldHandle(const CRoomItem& item, CZORDrawing& drawing, int nHandleId)
{
    const int nIndex = item.m_FindHandle(nHandleId);
    if (nIndex < 0 || drawing.m_GetMapping() == nullptr)
        return;
    const int nHalf = GetUIMetric(11) + 1;
    drawing.m_SetPen(0x008000, 1, 0);
    drawing.m_SetBrush(0x00FF00, 0, 255);
    const CPoint pt = HandleScreenPoint(item, *drawing.m_GetMapping(), nIndex);
    drawing.m_Rectangle(CRect(pt.x - nHalf, pt.y - nHalf, pt.x + nHalf, pt.y + nHalf));
}

void DrawSelectedHandle(const CRoomItem& item, CZORInterface* pInterface, CZORDrawing& drawing)
{
    if (pInterface == nullptr || pInterface->m_GetTrackerRoomItem() != &item)
        return;
    if (const int nHandle = pInterface->m_GetDragHandle(); nHandle != -1)
        DrawHeldHandle(item, drawing, nHandle);
}

void DrawTracked(CRoomItem& item, CZORInterface* pInterface, CZORDrawing& drawing, bool bExtensionView)
{
    RoomItemEditor* pEditor = EditorOf(&item);
    if (pEditor == nullptr)
        return;
    pEditor->m_DrawItem(item, drawing, pInterface, bExtensionView, true, 0);
    const CZORMapping* pMapping = drawing.m_GetMapping();
    const CZORData* pData = item.m_GetData();
    if (pMapping != nullptr && pData != nullptr) {
        const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
        const bool bMetric = pInterface == nullptr || pInterface->m_IsMetric();
        DrawDragSizes(drawing, pMeasurer.get(), *pMapping, item, bMetric, pData->m_GetInternalWallThickness(),
                      pData->m_GetExternalWallThickness());
        // A wall item showing its depth measures it too.
        if (item.m_IsWallItem() && item.m_GetWall() != nullptr && pEditor->m_GetDisplayDepth(item) >= 0)
            pEditor->m_DrawSizes(item, drawing, pMeasurer.get(), *pMapping, bMetric);
    }
    pEditor->m_DrawTrackedExtras(item, drawing);
    // The dragged item is named beside itself, as a selected one is.
    if (pInterface != nullptr)
        DrawItemLabel(drawing, item, pInterface->m_GetViewRect(), CRect());
}

} // namespace EditorOperations

} // namespace Quorin
