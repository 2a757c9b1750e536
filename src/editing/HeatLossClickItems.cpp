#include "editing/HeatLossClickItems.h"

#include "geometry/Mapping.h"
#include "survey/HeatLoss.h"

#include <memory>

HeatLossSectionMeasurePointClickItem::HeatLossSectionMeasurePointClickItem(CHeatLossSection_Edit* pSection,
                                                                           const CRect& rcLabel)
    : ClickItemPixels(pSection, -1, rcLabel)
    , m_pSection(pSection)
{
}

bool HeatLossSectionMeasurePointClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    // The empty rectangle of an unlabelled section would otherwise take the
    // view's top-left pixel.
    if (m_rcPixels.IsRectNull())
        return false;
    return m_IsInRect(mapping, ptView, mapping.m_ScreenToWorld(ptView));
}

void HeatLossSectionMeasurePointClickItem::m_OnClick(Quorin::IPlanInterface* /*pInterface*/,
                                                     const CZORMapping& /*mapping*/, const CPoint& /*ptView*/)
{
}

bool HeatLossSectionMeasurePointClickItem::m_IsForHeatLossSection(const CHeatLossSection* pSection) const
{
    return pSection != nullptr && pSection == m_pSection;
}

void CHeatLossSection_Edit::m_AddClickItems(CClickList& list)
{
    list.m_Add(std::make_unique<HeatLossSectionMeasurePointClickItem>(this, m_GetLabelRect()));
}
