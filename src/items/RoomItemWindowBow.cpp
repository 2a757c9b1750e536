// The bow window: a circular arc bulging out of its wall. Besides the bay
// walls every bay puts up, it keeps the area and wall length of a circular
// segment rather than of the polygon its walls span.

#include "items/RoomItemWindow.h"

#include "geometry/MPolygon.h"
#include "items/ItemSize.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int64_t PolygonArea(const std::vector<CMPoint>& points)
{
    CMPolygon polygon;
    polygon.m_points = points;
    return polygon.m_GetArea();
}

// Truncated toward zero; held within the 64-bit range.
int64_t TruncateToInt64(double d)
{
    constexpr double kLimit = 9.2e18;
    return static_cast<int64_t>(std::clamp(d, -kLimit, kLimit));
}

} // namespace

CRoomItemWindowBow::CRoomItemWindowBow(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                       Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::EPCWindowGlazingCount* pGlazingCount,
                                       Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 3, pEditor, new Quorin::ItemSizeDefault(), 0, pGlazingCount, pItemMetaDraw, pDescription, 0)
    , CRoomItemWindow(pWall)
{
}

CRoomItemWindowBow::~CRoomItemWindowBow() = default;

Quorin::LayoutWindowBow CRoomItemWindowBow::m_MakeLayout() const
{
    return Quorin::LayoutWindowBow(m_nWallPos, m_nWidth, m_nDepth, m_GetThicknessHere(), m_GetExternalThickness());
}

void CRoomItemWindowBow::m_UpdateBayPoints()
{
    m_SetBayPoints(m_MakeLayout().m_GetLayout());
}

bool CRoomItemWindowBow::m_CreateItemWalls(Factory* pFactory, CRoomItem* pItem)
{
    return m_CreateBayWallsOf(pFactory, pItem);
}

bool CRoomItemWindowBow::m_UpdateItemWalls(CRoomItem* pItem)
{
    return m_UpdateBayWallsOf(pItem);
}

int32_t CRoomItemWindowBow::m_GetAddedWallLength() const
{
    // Here the width is at least 300, not the layout's 1000.
    const int32_t D = std::max(Quorin::BoundWindowLength(m_nDepth), 250);
    const int32_t W = std::max(Quorin::BoundWindowLength(m_nWidth), 300);
    const double dHalfWidth = W * 0.5;
    const double dRadius =
        (static_cast<double>(static_cast<int64_t>(D) * D) + dHalfWidth * dHalfWidth) / (2.0 * D);
    const int32_t c = std::max(static_cast<int32_t>(dRadius) - D, 0);
    const CMVector v(c, W >> 1);
    const double dArc = v.m_GetLength() * 2.0 * v.m_GetAngle();
    const int64_t nArc = TruncateToInt64(dArc);
    const int64_t nAdded = std::max<int64_t>(nArc - m_nWidth, 0);
    return static_cast<int32_t>(std::min<int64_t>(nAdded, std::numeric_limits<int32_t>::max()));
}

int64_t CRoomItemWindowBow::m_GetAddedArea() const
{
    const std::vector<CMPoint> K = m_GetBayCorners();
    if (K.size() < kBayPointCount || m_pWall == nullptr)
        return 0;
    const Quorin::LayoutWindowBow layout = m_MakeLayout();
    // The bow's centre in the plan; the layout's centre lies at r - T - D.
    const CMPoint C = m_GetPlacedAnchor() + CMVector(0, layout.m_ptCentre.y, m_GetWallAngle());
    const double R = DistanceBetween(C, K[0]);
    const double dTurn = NormaliseAngleTurn((K[3] - C).m_GetAngle() - (K[0] - C).m_GetAngle());
    const int64_t nTriangle = PolygonArea({C, K[0], K[3]});
    // The strip across the external wall between the bay's two ends.
    const CMVector N(m_pWall->m_GetThicknessNormal(), m_GetExternalThickness());
    const int64_t nStrip = PolygonArea({K[0] - N, K[0], K[3], K[3] - N});
    return nStrip + TruncateToInt64(R * R * dTurn * 0.5) - nTriangle;
}

void CRoomItemWindowBow::m_LayOutOwnValues()
{
    const Quorin::LayoutWindowBow layout = m_MakeLayout();
    m_SetGapStart(layout.m_nArcStart);
    m_SetGapLength(layout.m_nArcLength);
    m_SetDisplayDepth(layout.m_nDisplayDepth);
    m_SetBayPoints(layout.m_BayPoints);
}
