#include "drawing/MappingEdit.h"

#include "geometry/MPointArith.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/Room.h"

#include <cmath>

void CZORMapping_Edit::m_FitToView(CRoom* pRoom, int nExtentWidth, int nExtentHeight, bool bFitScale,
                                   bool bKeepRoom, CRect rcFit, CRect rcCentre)
{
    if (pRoom == nullptr) {
        m_FitToViewBounds(nullptr, nullptr, nExtentWidth, nExtentHeight, bFitScale, bKeepRoom, rcFit, rcCentre);
        return;
    }
    // The room's floor, with its title, is steered into sight, then the
    // room itself.
    const CMRect rcRoom = pRoom->m_GetBounds();
    CFloor* pFloor = pRoom->m_GetFloor();
    CMRect rcFloor = pFloor->m_GetBounds();
    if (CRoomItemTitleFloor* pTitle = pFloor->m_GetTitleItem())
        rcFloor.m_UnionRect(pTitle->m_GetPartRect(-1));
    m_FitToViewBounds(&rcFloor, &rcRoom, nExtentWidth, nExtentHeight, bFitScale, bKeepRoom, rcFit, rcCentre);
    if (!bKeepRoom && m_GetZoom() > 1.0)
        return;
    // A floor that fits the view is brought wholly into it, its title too;
    // steering alone leaves it short when the view has little to spare.
    const CRect rc = m_WorldToScreenRect(rcFloor);
    CMPoint o = m_GetOrigin();
    if (rc.Height() <= rcCentre.Height()) {
        if (rc.top < rcCentre.top)
            o.y = GeomArith::Sub(o.y, m_ScreenToWorldLength(rcCentre.top - rc.top));
        else if (rc.bottom > rcCentre.bottom)
            o.y = GeomArith::Sub(o.y, m_ScreenToWorldLength(rcCentre.bottom - rc.bottom));
    }
    if (rc.Width() <= rcCentre.Width()) {
        if (rc.left < rcCentre.left)
            o.x = GeomArith::Sub(o.x, m_ScreenToWorldLength(rcCentre.left - rc.left));
        else if (rc.right > rcCentre.right)
            o.x = GeomArith::Sub(o.x, m_ScreenToWorldLength(rcCentre.right - rc.right));
    }
    if (o != m_GetOrigin())
        m_SetOrigin(o);
}

void CZORMapping_Edit::m_AddNeighbourExtent(CFloor* pFloor, CMRect& rcExtent)
{
    if (pFloor == nullptr)
        return;
    // An upper floor or a basement is fitted together with the floor towards
    // the main floor, so that switching floors keeps the house in place.
    if (CFloor* pNeighbour = pFloor->m_GetNeighbourFloor())
        rcExtent.m_UnionRect(pNeighbour->m_GetBounds());
}

void CZORMapping_Edit::m_DoubleExtent(CMRect& rcExtent)
{
    rcExtent.m_InflateRect(rcExtent.m_Width(), rcExtent.m_Height());
}

bool CZORMapping_Edit::m_ShouldFitPlan(bool bForce, bool bHasCurrentRoom)
{
    return bForce || !bHasCurrentRoom;
}

CRect CZORMapping_Edit::m_GetFitRect(const CMRect& rcExtent, bool bResetZoom, const CRect& rc,
                                     const CRect& rcReference)
{
    CRect result = rc;
    const int d = m_GetFitDivisor(bResetZoom, rcExtent);
    if (d >= 2) {
        const int nMargin = rcReference.Height() / d;
        result.DeflateRect(nMargin, nMargin);
    }
    return result;
}

void CZORMapping_Edit::m_SetBaseScale(double dScale)
{
    CZORMapping::m_SetBaseScale(dScale);
}

int CZORMapping_Edit::m_GetFitDivisor(bool bResetZoom, const CMRect& rcExtent)
{
    if (bResetZoom && std::fabs(m_GetZoom() - 1.0) > CZORMapping::kZoomTolerance)
        m_SetZoom(1.0);
    m_SetOrigin(rcExtent.m_CenterPoint());
    const int e = std::max(rcExtent.m_Width(), rcExtent.m_Height());
    if (e >= 3000)
        return 1;
    if (e < 1000)
        return 8;
    // Small extents get a margin that grows as they shrink.
    return 16000 / (3000 - e);
}

void CZORMapping_Edit::m_FitToViewBounds(const CMRect* pFloorBounds, const CMRect* pRoomBounds, int nExtentWidth,
                                         int nExtentHeight, bool bFitScale, bool bKeepRoom, const CRect& rcFit,
                                         const CRect& rcCentre)
{
    const int mv = kMarginDown;
    const int mh = kMarginAcross;
    const double W = nExtentWidth;
    const double H = nExtentHeight;

    if (bFitScale) {
        const double sy = nExtentHeight > 0 ? std::fabs(static_cast<double>(rcFit.Height() - mv)) / H : 1.0;
        const double sx = nExtentWidth > 0 ? std::fabs(static_cast<double>(rcFit.Width() - mh)) / W : 1.0;
        m_SetBaseScale(std::min(sx, sy));
        if (m_WorldToScreenLength(nExtentWidth) > rcFit.Width() - mh) {
            // A width of 0 has no ratio: 1.0 stands in, as above.
            m_SetBaseScale(nExtentWidth > 0 ? std::fabs(static_cast<double>(rcFit.Width() - mh)) / W : 1.0);
        }
    }

    if (!pFloorBounds || !pRoomBounds)
        return;
    if (rcFit.Width() < kMinSteerWidth || rcFit.Height() < kMinSteerHeight)
        return;

    CMRect f = *pFloorBounds;
    const int nGrow = m_ScreenToWorldLength(2 * mh);
    f.m_InflateRect(nGrow, nGrow);
    const CSize s(m_WorldToScreenLength(f.m_Width()), m_WorldToScreenLength(f.m_Height()));
    const CMPoint c = f.m_CenterPoint();
    CMPoint o = m_GetOrigin();

    if (rcFit.Width() >= s.cx && rcFit.Height() >= s.cy) {
        m_SetOrigin(c);
        return;
    }

    // Steer towards the floor's centre in proportion to the room the view
    // has beyond its smallest size.
    const CMVector d = c - o;
    if (rcFit.Width() < s.cx)
        o.x = GeomArith::Add(o.x, GeomArith::Div(GeomArith::Mul(d.x, rcFit.Width() - kMinSteerWidth), s.cx - kMinSteerWidth));
    else
        o.x = c.x;
    if (rcFit.Height() < s.cy)
        o.y = GeomArith::Add(o.y, GeomArith::Div(GeomArith::Mul(d.y, rcFit.Height() - kMinSteerHeight), s.cy - kMinSteerHeight));
    else
        o.y = c.y;
    m_SetOrigin(o);

    if (!bKeepRoom && m_GetZoom() > 1.0)
        return;

    // Scroll the room into the centre rectangle less half the margins.
    const CRect r = m_WorldToScreenRect(*pRoomBounds);
    CRect inner = rcCentre;
    inner.DeflateRect(mh / 2, mv / 2);

    const int nAbove = GeomArith::Sub(inner.top, r.top);
    const int nBelow = GeomArith::Sub(inner.bottom, r.bottom);
    if (nAbove > 0) {
        o.y = GeomArith::Sub(o.y, m_ScreenToWorldLength(nAbove));
        m_SetOrigin(o);
    } else if (nBelow < 0) {
        o.y = GeomArith::Sub(o.y, m_ScreenToWorldLength(nBelow));
        m_SetOrigin(o);
    }

    const int nLeft = GeomArith::Sub(inner.left, r.left);
    const int nRight = GeomArith::Sub(inner.right, r.right);
    if (nLeft > 0)
        o.x = GeomArith::Sub(o.x, m_ScreenToWorldLength(nLeft));
    else if (nRight < 0)
        o.x = GeomArith::Sub(o.x, m_ScreenToWorldLength(nRight));
    else
        return;
    m_SetOrigin(o);
}

// ---- free functions ----
