/*
 * Keeps the factors of a plan-to-view mapping and converts points, rectangles and lengths with
 * them. Base scale and zoom meet in m_UpdateScale, which refreshes the derived scales that the
 * conversions then read. A fit of an extent has two steps: m_PrepareExtent settles the rectangle
 * and perhaps the origin, then m_ApplyFit sets the offset and hands over to the m_FitToView hook.
 * The fitting hooks here are empty or pass values through, so without an override a fit leaves the
 * scale as it was.
 */
#include "geometry/Mapping.h"

#include "geometry/MPointArith.h"
#include "geometry/MPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>

namespace {

// The integer scale counts in this unit: 12500 stands for 0.125 pixels per millimetre.
constexpr int64_t kScaleUnit = 100000;

// Narrows a 64-bit result to a 32-bit coordinate, wrapping like the 32-bit
// arithmetic of the drawing code.
int Narrow(int64_t v)
{
    return GeomArith::Wrap(v);
}

} // namespace

// ---- CZORMapping: hooks ----

void CZORMapping::m_FitToView(CRoom*, int, int, bool, bool, CRect, CRect)
{
}

void CZORMapping::m_AddNeighbourExtent(CFloor*, CMRect&)
{
}

void CZORMapping::m_DoubleExtent(CMRect&)
{
}

bool CZORMapping::m_ShouldFitPlan(bool, bool)
{
    return true;
}

CRect CZORMapping::m_GetFitRect(const CMRect&, bool, const CRect& rc, const CRect&)
{
    return rc;
}

void CZORMapping::m_SetBaseScale(double dScale)
{
    // The cap holds for the base scale alone; a zoom above 1 can still take the product past it.
    m_dBaseScale = std::min(dScale, kMaxBaseScale);
    m_UpdateScale();
}

// ---- conversions ----

CPoint CZORMapping::m_WorldToScreen(const CMPoint& pt) const
{
    // Widened before subtracting, so far-apart coordinates cannot overflow. With integer scale
    // 12500, origin x 1000 and offset x 400, x 3000 gives 2000 * 12500 / 100000 + 400 = 650.
    const int64_t dx = static_cast<int64_t>(pt.x) - m_ptOrigin.x;
    const int64_t dy = static_cast<int64_t>(pt.y) - m_ptOrigin.y;
    return CPoint(Narrow(dx * m_nIntScale / kScaleUnit + m_ptOffset.x),
                  Narrow(dy * m_nIntScale / kScaleUnit + m_ptOffset.y));
}

CMPoint CZORMapping::m_ScreenToWorld(const CPoint& pt) const
{
    if (m_nIntScale == 0)
        return CMPoint(pt.x, pt.y);
    // Not an exact inverse: at scale 12500 a point 9 mm from the origin is drawn 1 pixel from the
    // offset, and that pixel comes back as 8 mm.
    const int64_t dx = static_cast<int64_t>(pt.x) - m_ptOffset.x;
    const int64_t dy = static_cast<int64_t>(pt.y) - m_ptOffset.y;
    return CMPoint(Narrow(dx * kScaleUnit / m_nIntScale + m_ptOrigin.x),
                   Narrow(dy * kScaleUnit / m_nIntScale + m_ptOrigin.y));
}

CRect CZORMapping::m_WorldToScreenRect(const CMRect& rc) const
{
    // Each corner is truncated by itself, so the width can differ by a pixel from the converted
    // length.
    return CRect(m_WorldToScreen(rc.m_TopLeft()), m_WorldToScreen(rc.m_BottomRight()));
}

CMRect CZORMapping::m_ScreenToWorldRect(const CRect& rc) const
{
    return CMRect(m_ScreenToWorld(rc.TopLeft()), m_ScreenToWorld(rc.BottomRight()));
}

int CZORMapping::m_WorldToScreenLength(int nLength) const
{
    return Narrow(static_cast<int64_t>(nLength) * m_nIntScale / kScaleUnit);
}

int CZORMapping::m_ScreenToWorldLength(int nLength) const
{
    if (m_nIntScale == 0)
        return 0;
    return Narrow(static_cast<int64_t>(nLength) * kScaleUnit / m_nIntScale);
}

float CZORMapping::m_WorldToScreenLengthF(int nLength) const
{
    // Keeps the fraction: 100 mm at scale 12500 gives 12.5, where the integer version gives 12.
    return static_cast<float>(m_nIntScale) * static_cast<float>(nLength) / 100000.0f;
}

CDPoint CZORMapping::m_WorldToScreenD(const CMPoint& pt) const
{
    const float fScale = static_cast<float>(m_nIntScale);
    const float fx = static_cast<float>(static_cast<int64_t>(pt.x) - m_ptOrigin.x) * fScale / 100000.0f;
    const float fy = static_cast<float>(static_cast<int64_t>(pt.y) - m_ptOrigin.y) * fScale / 100000.0f;
    return CDPoint(m_ptOffset.x + static_cast<double>(fx), m_ptOffset.y + static_cast<double>(fy));
}

std::vector<CDPoint> CZORMapping::m_WorldToScreenPoints(const CMPolygon& polygon) const
{
    std::vector<CDPoint> points;
    points.reserve(polygon.m_points.size());
    for (const CMPoint& pt : polygon.m_points)
        points.push_back(m_WorldToScreenD(pt));
    return points;
}

std::array<CPoint, 4> CZORMapping::m_WorldToScreenQuad(const CMQuad& quad) const
{
    return {m_WorldToScreen(quad.m_ptCorners[0]), m_WorldToScreen(quad.m_ptCorners[1]),
            m_WorldToScreen(quad.m_ptCorners[2]), m_WorldToScreen(quad.m_ptCorners[3])};
}

int CZORMapping::m_GetPickTolerance() const
{
    if (m_nIntScale == 0)
        return 0;
    // The numerator is 20 pixels times the scale unit; at scale 12500 the radius is 160 mm.
    return Narrow(2000000 / m_nIntScale);
}

// ---- state ----

void CZORMapping::m_SetZoom(double dZoom)
{
    m_dZoom = dZoom;
    m_UpdateScale();
}

void CZORMapping::m_UpdateScale()
{
    // Must run after a change of either factor, or the conversions go on with the old scale.
    m_dScale = m_dBaseScale * m_dZoom;
    // Formed in 32 bits: a scale beyond that range takes the overflow value.
    m_nIntScale = DoubleToCoord(m_dScale * 100000.0);
}

CString CZORMapping::m_ToString() const
{
    wchar_t buffer[256];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%d,%d %d,%d %f %f", m_ptOffset.x, m_ptOffset.y,
                  m_ptOrigin.x, m_ptOrigin.y, m_dBaseScale, m_dZoom);
    return CString(buffer);
}

// ---- fitting ----

CMRect CZORMapping::m_PrepareExtent(const CMRect& rcExtent, CFloor* pFloor, bool bDoubleIt, bool bUseDefault)
{
    CMRect rc = rcExtent;
    // Runs before the doubling, so that the doubling hook sees the extent with its neighbours. The
    // default below replaces the result of both.
    m_AddNeighbourExtent(pFloor, rc);
    if (bDoubleIt)
        m_DoubleExtent(rc);
    if (bUseDefault)
        rc = CMRect(-2500, -3000, 2500, 2000); // five by five metres
    // The origin moves to the middle of the extent only at zoom 1; at any other zoom the present
    // origin stays.
    if (std::fabs(m_dZoom - 1.0) <= kZoomTolerance)
        m_ptOrigin = rc.m_CenterPoint();
    return rc;
}

void CZORMapping::m_ApplyFit(CRoom* pRoom, const CRect& rcCentre, const CRect& rcFit, const CMRect& rcExtent,
                             bool bFitScale, bool bKeepRoom)
{
    // Set before the hook runs, so an override of m_FitToView finds the new offset in place.
    m_ptOffset = rcCentre.CenterPoint();
    m_FitToView(pRoom, rcExtent.m_Width(), rcExtent.m_Height(), bFitScale, bKeepRoom, rcFit, rcCentre);
}

void CZORMapping::m_FitExtent(const CMRect& rcExtent, const CRect& rcCentre, const CRect& rcFit, bool bKeepRoom,
                              bool bFitScale, CFloor* pFloor, bool bDoubleIt, bool bUseDefault)
{
    const CMRect rc = m_PrepareExtent(rcExtent, pFloor, bDoubleIt, bUseDefault);
    m_ApplyFit(nullptr, rcCentre, rcFit, rc, bFitScale, bKeepRoom);
}

void CZORMapping::m_FitRoom(CRoom* pRoom, const CMRect& rcRoomExtent, const CRect& rcCentre, const CRect& rcFit,
                            bool bResetZoom, bool bFitScale)
{
    // Unlike m_FitExtent, this path leaves the origin alone unless a hook moves it.
    const CRect rcFitted = m_GetFitRect(rcRoomExtent, bResetZoom, rcFit, rcCentre);
    m_ApplyFit(pRoom, rcCentre, rcFitted, rcRoomExtent, bFitScale, bResetZoom);
}

CRect MoveRectInside(CRect r, const CRect& rcBounds)
{
    // The checks run in order and a later one wins: with bounds from 0 to 100, a rectangle from
    // -10 to 110 moves to 0 to 120, then to -20 to 100.
    if (r.left < 0)
        r.OffsetRect(-r.left, 0);
    if (rcBounds.right - r.right < 0)
        r.OffsetRect(rcBounds.right - r.right, 0);
    if (rcBounds.top - r.top > 0)
        r.OffsetRect(0, rcBounds.top - r.top);
    if (rcBounds.bottom - r.bottom < 0)
        r.OffsetRect(0, rcBounds.bottom - r.bottom);
    return r;
}

int InchesToMillimetres(double dInches)
{
    return DoubleToCoord(dInches * 25.4);
}
