#pragma once

// The editing mapping fits the plan, a floor or a room into the view; it
// reads floors and rooms, so it lives above the plan model, apart from the
// plain arithmetic of CZORMapping.

#include "geometry/Mapping.h"

// The editing mapping: fits a plan, a floor or a room into the view.
class CZORMapping_Edit : public CZORMapping {
public:
    // Margins kept free of the plan for the toolbars: the UI-scaled 50 pixels
    // across and 70 pixels down.
    static constexpr int kMarginAcross = 75;
    static constexpr int kMarginDown = 105;
    // The smallest view in which the floor is steered into sight.
    static constexpr int kMinSteerWidth = 320;
    static constexpr int kMinSteerHeight = 350;

    void m_FitToView(CRoom* pRoom, int nExtentWidth, int nExtentHeight, bool bFitScale, bool bKeepRoom, CRect rcFit,
                     CRect rcCentre) override;
    void m_AddNeighbourExtent(CFloor* pFloor, CMRect& rcExtent) override;
    void m_DoubleExtent(CMRect& rcExtent) override;
    bool m_ShouldFitPlan(bool bForce, bool bHasCurrentRoom) override;
    CRect m_GetFitRect(const CMRect& rcExtent, bool bResetZoom, const CRect& rc, const CRect& rcReference) override;
    void m_SetBaseScale(double dScale) override;
    virtual int m_GetFitDivisor(bool bResetZoom, const CMRect& rcExtent);

    // The fit of m_FitToView with the bounds of the room's floor and of the
    // room given in place of the room; null bounds fit the scale only.
    void m_FitToViewBounds(const CMRect* pFloorBounds, const CMRect* pRoomBounds, int nExtentWidth, int nExtentHeight,
                           bool bFitScale, bool bKeepRoom, const CRect& rcFit, const CRect& rcCentre);
};
