#include "editing/HeatLossClickItems.h"

#include "app/ZORInterface.h"
#include "geometry/Mapping.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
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

void HeatLossSectionMeasurePointClickItem::m_OnClick(Quorin::IPlanInterface* pInterface,
                                                     const CZORMapping& /*mapping*/, const CPoint& /*ptView*/)
{
    if (auto* pZOR = dynamic_cast<CZORInterface*>(pInterface))
        m_pSection->m_ShowMenu(pZOR);
}

bool HeatLossSectionMeasurePointClickItem::m_IsForHeatLossSection(const CHeatLossSection* pSection) const
{
    return pSection != nullptr && pSection == m_pSection;
}

void CHeatLossSection_Edit::m_AddClickItems(CClickList& list)
{
    list.m_Add(std::make_unique<HeatLossSectionMeasurePointClickItem>(this, m_GetLabelRect()));
}

// The perimeter's and its walls' click items are the heat-loss sections'
// own: they are made here, with the click items, so that the plan model
// links without them.
void CPerimeterWall_Edit::m_AddClickItems(CClickList& list)
{
    for (const auto& pSection : m_HeatLossSections) {
        if (CHeatLossSection_Edit* pEdit = pSection->m_GetEdit())
            pEdit->m_AddClickItems(list);
    }
}

void CPerimeter_Edit::m_AddClickItems(CClickList& list)
{
    for (const auto& pWall : m_Walls) {
        if (CPerimeterWall_Edit* pEdit = pWall->m_GetEditWall())
            pEdit->m_AddClickItems(list);
    }
}
