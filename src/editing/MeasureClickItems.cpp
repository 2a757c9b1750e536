#include "editing/MeasureClickItems.h"

#include "drawing/Label.h"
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
                                                     int nLength, const CString& strCaption, int nUnitFlag)
{
    const CMPoint ptCentre = line.m_GetMidPoint();
    const CLabelLayout layout(pMeasurer, Quorin::Measures::m_FormatSizeLabel(nLength, nUnitFlag, strCaption),
                              MeasureLabelBox(mapping.m_WorldToScreen(ptCentre)), 0, 0, 0.0f, false);
    return std::make_unique<RoomItemSizeClickItem>(pSizeItem, ptCentre, layout.m_rcBox.Width(),
                                                   layout.m_rcBox.Height());
}

} // namespace

RoomItemSizeClickItem::RoomItemSizeClickItem(CRoomItemSize* pSizeItem, const CMPoint& ptCentre, int nWidth,
                                             int nHeight)
    : ClickItemHybrid(pSizeItem, -1, ptCentre, nWidth, nHeight), m_pSizeItem(pSizeItem)
{
}

bool RoomItemSizeClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    return m_IsInRect(mapping, ptView, mapping.m_ScreenToWorld(ptView));
}

void AddMeasureLabelClickItems(CNamedArea& area, CClickList& list, CZORMapping* pMapping,
                               CZORDrawTextMeasurer* pMeasurer, const CZORObject* pSelected, int nUnitFlag)
{
    Quorin::Measures* pMeasures = area.m_GetMeasures();
    if (pMeasures == nullptr || pMapping == nullptr)
        return;
    area.m_PlaceMeasures(pMapping, 1);
    CMeasurePair& pair = *pMeasures->m_GetMeasurePair();
    pair.m_LayoutLines(pSelected, pMapping, true);
    const CMRect& rcArea = area.m_GetRect();
    list.m_Add(MakeLabelItem(pMeasures->m_GetFirstSizeItem(), *pMapping, pMeasurer, pair.m_GetWidthLinePosition(),
                             pMeasures->m_GetWidth(rcArea), pMeasures->m_GetWidthCaption(), nUnitFlag));
    list.m_Add(MakeLabelItem(pMeasures->m_GetSecondSizeItem(), *pMapping, pMeasurer, pair.m_GetHeightLinePosition(),
                             pMeasures->m_GetHeight(rcArea), pMeasures->m_GetHeightCaption(), nUnitFlag));
}
