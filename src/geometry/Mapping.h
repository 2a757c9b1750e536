#pragma once

// World-to-screen mapping: plan millimetres to pixels of the drawing view by
// an origin, a scale and a screen offset, without rotation or mirroring. All
// integer conversions go through the integer scale (scale x 100000,
// truncated), so the per-point work is 64-bit integer arithmetic.

#include "geometry/DPoint.h"
#include "foundation/CString.h"
#include "geometry/MRect.h"

#include <array>
#include <cstdint>
#include <vector>

class CMPolygon;
class CRoom;
class CFloor;

class CZORMapping {
public:
    // The largest base scale, in pixels per millimetre at zoom 1.
    static constexpr double kMaxBaseScale = 0.125;
    // A zoom this close to 1 is 1 (2^-23).
    static constexpr double kZoomTolerance = 1.1920928955078125e-7;

    CZORMapping() = default;
    virtual ~CZORMapping() = default;

    // Fitting hooks; the plain mapping does not fit.
    virtual void m_FitToView(CRoom* pRoom, int nExtentWidth, int nExtentHeight, bool bFitScale, bool bKeepRoom,
                             CRect rcFit, CRect rcCentre);
    virtual void m_AddNeighbourExtent(CFloor* pFloor, CMRect& rcExtent);
    virtual void m_DoubleExtent(CMRect& rcExtent);
    virtual bool m_ShouldFitPlan(bool bForce, bool bHasCurrentRoom);
    virtual CRect m_GetFitRect(const CMRect& rcExtent, bool bResetZoom, const CRect& rc, const CRect& rcReference);
    // The base scale, at most kMaxBaseScale.
    virtual void m_SetBaseScale(double dScale);

    // Conversions; truncation rounds towards zero.
    CPoint m_WorldToScreen(const CMPoint& pt) const;
    // With a zero scale the point comes back unchanged.
    CMPoint m_ScreenToWorld(const CPoint& pt) const;
    CRect m_WorldToScreenRect(const CMRect& rc) const;
    CMRect m_ScreenToWorldRect(const CRect& rc) const;
    int m_WorldToScreenLength(int nLength) const;
    // 0 with a zero scale.
    int m_ScreenToWorldLength(int nLength) const;
    // In single precision, as the platform drawing uses it.
    float m_WorldToScreenLengthF(int nLength) const;
    CDPoint m_WorldToScreenD(const CMPoint& pt) const;
    std::vector<CDPoint> m_WorldToScreenPoints(const CMPolygon& polygon) const;
    std::array<CPoint, 4> m_WorldToScreenQuad(const CMQuad& quad) const;
    // 20 screen pixels in millimetres: the radius within which a click hits.
    int m_GetPickTolerance() const;

    // State.
    CPoint m_GetOffset() const { return m_ptOffset; }
    void m_SetOffset(const CPoint& pt) { m_ptOffset = pt; }
    CMPoint m_GetOrigin() const { return m_ptOrigin; }
    void m_SetOrigin(const CMPoint& pt) { m_ptOrigin = pt; }
    double m_GetBaseScale() const { return m_dBaseScale; }
    double m_GetZoom() const { return m_dZoom; }
    void m_SetZoom(double dZoom);
    double m_GetScale() const { return m_dScale; }
    int64_t m_GetIntScale() const { return m_nIntScale; }
    void m_UpdateScale();
    // "offset.x,offset.y origin.x,origin.y baseScale zoom".
    CString m_ToString() const;

    // Fitting, built on the hooks above.
    CMRect m_PrepareExtent(const CMRect& rcExtent, CFloor* pFloor, bool bDoubleIt, bool bUseDefault);
    void m_ApplyFit(CRoom* pRoom, const CRect& rcCentre, const CRect& rcFit, const CMRect& rcExtent, bool bFitScale,
                    bool bKeepRoom);
    void m_FitExtent(const CMRect& rcExtent, const CRect& rcCentre, const CRect& rcFit, bool bKeepRoom, bool bFitScale,
                     CFloor* pFloor, bool bDoubleIt, bool bUseDefault);
    void m_FitRoom(CRoom* pRoom, const CMRect& rcRoomExtent, const CRect& rcCentre, const CRect& rcFit,
                   bool bResetZoom, bool bFitScale);

private:
    CPoint m_ptOffset;
    CMPoint m_ptOrigin;
    double m_dBaseScale = 1.0;
    double m_dZoom = 1.0;
    double m_dScale = 1.0;
    int64_t m_nIntScale = 100000;
};

// Moves r without resizing so that it stays inside the bounds (its left edge
// is kept at 0 or more).
CRect MoveRectInside(CRect r, const CRect& rcBounds);

int InchesToMillimetres(double dInches);
