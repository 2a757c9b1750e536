#pragma once

// The click items of the energy view: one over the length label of every
// heat-loss section.

#include "drawing/ClickList.h"

class CHeatLossSection_Edit;

// The label of a heat-loss section, as laid out for the last drawing. A tap
// on it stands for a tap on the section, so that a tap on the label of the
// section whose menu is open counts as a tap on that menu's subject.
class HeatLossSectionMeasurePointClickItem : public ClickItemPixels {
public:
    HeatLossSectionMeasurePointClickItem(CHeatLossSection_Edit* pSection, const CRect& rcLabel);

    // Inside the label; a section without a label (its wall is not shown)
    // has nothing to tap.
    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    // Opens the section's menu.
    void m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& ptView) override;
    bool m_IsForHeatLossSection(const CHeatLossSection* pSection) const override;

    CHeatLossSection_Edit* m_GetSection() const { return m_pSection; }

private:
    CHeatLossSection_Edit* m_pSection;
};
