/*
 * Makes the click items of a room's measures and answers the pointer on them. AddMeasureClickItems
 * places the measures and lays out their lines, then reads that layout to build the end point
 * items and the two label items. Each item keeps a bare pointer to the size item, or to the area,
 * line and point, it was made for, and hands that to the editor later. A press on an end point
 * starts a drag through PointerEvents, while a release on a label opens the description of its
 * size item.
 */
#include "editing/MeasureClickItems.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "editing/PointerEvents.h"
#include "drawing/MeasureDraw.h"
#include "geometry/Mapping.h"
#include "items/RoomItemSize.h"
#include "model/Measures.h"
#include "model/NamedArea.h"

#include <memory>

namespace {

// The label's click item: the label laid out as the drawing lays it out
// around the middle of the line, its box giving the item's size.
std::unique_ptr<RoomItemSizeClickItem> MakeLabelItem(CRoomItemSize* pSizeItem, const CZORMapping& mapping,
                                                     CZORDrawTextMeasurer* pMeasurer, const CLine& line,
                                                     int nLength, const CString& strCaption, Quorin::Units units)
{
    const CMPoint ptCentre = line.m_GetMidPoint();
    // The text is formatted with its caption before it is laid out, so the click box is as large
    // as the finished label. Its size is in screen pixels, while the centre handed on with it
    // stays in plan coordinates.
    const CLabelLayout layout(pMeasurer, Quorin::Measures::m_FormatSizeLabel(nLength, units, strCaption),
                              MeasureLabelBox(mapping.m_WorldToScreen(ptCentre)), 0, 0, 0.0f, false);
    return std::make_unique<RoomItemSizeClickItem>(pSizeItem, ptCentre, layout.m_rcBox.Width(),
                                                   layout.m_rcBox.Height());
}

void AddMeasurePointItem(CClickList& list, CNamedArea& area, CMeasureLine* pLine, CMeasurePoint* pPoint,
                         const CZORMapping& mapping)
{
    // A missing end point adds no item; the line's other end still gets its own.
    if (!pLine || !pPoint)
        return;
    const int s = GetUIMetric(14);
    // The square is worked out in screen pixels: with a metric of 14 and the point drawn at (100,
    // 50) it runs from (86, 36) to (114, 64).
    const CPoint c = mapping.m_WorldToScreen(pPoint->m_GetDrawPos());
    list.m_Add(std::make_unique<MeasurePointClickItem>(&area, pLine, pPoint, CRect(c.x - s, c.y - s, c.x + s, c.y + s)));
}

void AddMeasurePointItems(CClickList& list, CNamedArea& area, CMeasurePair& pair, const CZORMapping& mapping)
{
    for (CMeasureLine* pLine : {pair.m_GetHeightLine(), pair.m_GetWidthLine()}) {
        if (!pLine)
            continue;
        AddMeasurePointItem(list, area, pLine, pLine->m_GetStart(), mapping);
        AddMeasurePointItem(list, area, pLine, pLine->m_GetEnd(), mapping);
    }
}

} // namespace

MeasurePointClickItem::MeasurePointClickItem(CNamedArea* pArea, CMeasureLine* pLine, CMeasurePoint* pPoint,
                                             const CRect& rc)
    : ClickItemPixels(pPoint, -1, rc), m_pArea(pArea), m_pLine(pLine), m_pPoint(pPoint)
{
}

bool MeasurePointClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    const CMPoint ptPlan = mapping.m_ScreenToWorld(ptView);
    // The reach goes through GetUIMetric just as the square's half side did, so the two tests stay
    // matched in size.
    return m_IsInRect(mapping, ptView, ptPlan) && m_pPoint->m_HitTest(&mapping, ptPlan, GetUIMetric(14));
}

void MeasurePointClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                                          const CPoint& ptView)
{
    // Both casts must succeed for the drag to start. A null interface, or one whose pointer events
    // are of another class, leaves the press without effect.
    auto* pZOR = dynamic_cast<CZORInterface*>(pInterface);
    auto* pEvents = pZOR ? dynamic_cast<PointerEvents*>(pZOR->m_GetPointerEvents()) : nullptr;
    if (pEvents)
        pEvents->m_StartMeasureTracker(m_pArea, m_pLine, m_pPoint, mapping.m_ScreenToWorld(ptView));
}

RoomItemSizeClickItem::RoomItemSizeClickItem(CRoomItemSize* pSizeItem, const CMPoint& ptCentre, int nWidth,
                                             int nHeight)
    : ClickItemHybrid(pSizeItem, -1, ptCentre, nWidth, nHeight), m_pSizeItem(pSizeItem)
{
}

bool RoomItemSizeClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    return m_IsInRect(mapping, ptView, mapping.m_ScreenToWorld(ptView));
}

void RoomItemSizeClickItem::m_OnMouseUp(Quorin::IPlanInterface* pInterface, const CPoint& /*ptView*/)
{
    if (pInterface == nullptr || m_pSizeItem == nullptr)
        return;
    // An unnamed label stops showing "max": a change of the saved plan,
    // kept as a step of its own before the description opens.
    if (m_pSizeItem->m_GetName().IsEmpty() && m_pSizeItem->m_GetShowMax()) {
        m_pSizeItem->m_SetShowMax(false);
        pInterface->m_SetChanged(CString(L"Change description"));
    }
    pInterface->m_ShowItemDescription(m_pSizeItem, CString());
}

void AddMeasureClickItems(CNamedArea& area, CClickList& list, CZORMapping* pMapping,
                               CZORDrawTextMeasurer* pMeasurer, const CZORObject* pSelected, Quorin::Units units)
{
    Quorin::Measures* pMeasures = area.m_GetMeasures();
    if (pMeasures == nullptr || pMapping == nullptr)
        return;
    // Placing and then laying out must come before the items are made, as they take their
    // positions from the points and lines these two calls leave behind.
    area.m_PlaceMeasures(pMapping, 1);
    CMeasurePair& pair = *pMeasures->m_GetMeasurePair();
    pair.m_LayoutLines(pSelected, pMapping, true);
    AddMeasurePointItems(list, area, pair, *pMapping);
    const CMRect& rcArea = area.m_GetRect();
    // The length in the text comes from the area's rectangle, while the label's place comes from
    // the laid out line.
    list.m_Add(MakeLabelItem(pMeasures->m_GetFirstSizeItem(), *pMapping, pMeasurer, pair.m_GetWidthLinePosition(),
                             pMeasures->m_GetWidth(rcArea), pMeasures->m_GetWidthCaption(), units));
    list.m_Add(MakeLabelItem(pMeasures->m_GetSecondSizeItem(), *pMapping, pMeasurer, pair.m_GetHeightLinePosition(),
                             pMeasures->m_GetHeight(rcArea), pMeasures->m_GetHeightCaption(), units));
}
