// The spiral stairs' picture in its display list.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemStairsSpiral.h"

#include <cmath>

namespace {

// These turns are in radians: 30, 60 and here below 15 degrees.
constexpr double kTwelfthTurn = 0.523598775598299;
constexpr double kSixthTurn = 1.0471975511965976;
constexpr double kTwentyFourthTurn = 0.2617993877991495;

// Turns a point about the origin, which is the stairs' centre in their own coordinates.
CMPoint Turned(const CMPoint& pt, double dAngle)
{
    const CMVector v(CMVector(pt.x, pt.y), dAngle);
    return CMPoint(v.x, v.y);
}

// Compares through the normalised difference, so the two angles need not lie in the same turn.
bool IsNear(double dAngle, double dTarget)
{
    return std::fabs(NormaliseAngle(dAngle - dTarget)) < kGeomQuarterTurnTolerance;
}

} // namespace

void CRoomItemStairsSpiral::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    CMetaDraw& list = *pList;
    const bool g = m_IsOtherFloorList(pList);
    m_CalcAnchor();
    m_BeginMetaDraw(pList);
    // The raised width is stored in the item itself, so drawing stairs that are too narrow changes
    // them for later code as well.
    if (m_nWidth < kSmallestRadius)
        m_nWidth = kSmallestRadius;
    const int a = m_nWidth;

    // One routine draws both floors' pictures; the list passed in decides which start angle turns
    // the whole picture.
    const double dStart = g ? m_dOtherFloorAngle : m_dOwnFloorAngle;
    CDrawTransform t;
    m_GetDrawTransform(t);
    if (std::fabs(NormaliseAngle(dStart)) >= kGeomQuarterTurnTolerance)
        t.m_Compose(CMVector(), false, false, 0.0, dStart);
    if (m_AreHandlesEnabled())
        list.m_AddHandle(t, CMPoint(0, -a), 1);

    m_SelectSolidStyle(list);
    const CMPoint c(0, 0);
    const CMPoint s(0, -a);
    const CMPoint e(a, 0);
    const CMPoint n(0, a);
    const CMPoint w(-a, 0);
    list.m_AddArc(t, s, e, c, 0);
    list.m_AddArc(t, e, n, c, 0);
    list.m_AddArc(t, n, w, c, 0);

    // Nine treads of 30 degrees from S round to W.
    for (const CMPoint& quarter : {s, e, n}) {
        // Each quarter gives the lines at 0, 30 and 60 degrees; its 90 degree line is the next
        // quarter's first. The line to w closes the last tread, so ten lines bound the nine
        // treads.
        list.m_AddLine(t, c, quarter);
        list.m_AddLine(t, c, Turned(quarter, kTwelfthTurn));
        list.m_AddLine(t, c, Turned(quarter, kSixthTurn));
    }
    list.m_AddLine(t, w, c);

    // The walking line, and the arrow at its end.
    list.m_SetFill(0, 0xFFFFFF, 1);
    const int r = a / 2;
    // Starts 15 degrees on, in the middle of the first tread.
    list.m_AddArc(t, Turned(CMPoint(0, -r), kTwentyFourthTurn), CMPoint(r, 0), c, 0);
    list.m_AddArc(t, CMPoint(r, 0), CMPoint(0, r), c, 0);
    list.m_AddArc(t, CMPoint(0, r), CMPoint(-r, 0), c, 0);
    // For a = 1000, r is 500 and k is 100: the shaft ends at (-500, -100) and the arrow's tip is
    // at (-500, -200).
    const int k = a / 10;
    list.m_AddLine(t, CMPoint(-r, -k), CMPoint(-r, 0));
    list.m_SetFill(1, 0, 1);
    list.m_AddPolygonPoints(t, {CMPoint(-r, -2 * k), CMPoint(-r + k, -k), CMPoint(-r - k, -k)});

    // The stairs arrive at the other floor where its start angle says.
    const double dOther = NormaliseAngleTurn(m_dOtherFloorAngle);
    // Angles near 0, 90 and 180 degrees choose w, s and e; every other angle keeps n.
    CMPoint rim = n;
    if (IsNear(dOther, 0.0))
        rim = w;
    else if (IsNear(dOther, kGeomHalfPi))
        rim = s;
    else if (IsNear(dOther, kGeomPi))
        rim = e;
    m_SetTopEdgeLine(CLine(rim, c));

    m_SelectSolidStyle(list);
}
