#pragma once

// Window layouts: the points, rectangles and polygons from which a window is
// drawn and from which a bay's walls are made, worked out from the window's
// few numbers (position along the wall, width, depth, the thickness T of the
// wall at the window and the plan's external wall thickness E). A layout is
// built on the stack whenever a window draws, refreshes its bay points or
// tests a pointer, and is dropped again; nothing is cached or saved.
//
// Item coordinates: the origin is the window's centre on the room-side face
// of its wall, x along the wall, y across it; the wall lies at -T <= y <= 0
// and a bay projects to more negative y. Bay points are wall coordinates
// instead (x from the wall's start). The curved layout works in plan
// coordinates. Halves truncate toward zero unless a shift is written.

#include "geometry/DrawTransform.h"
#include "geometry/MPolygon.h"
#include "geometry/MRect.h"

#include <cstdint>
#include <vector>

class CCurves;
class CNormalWall;
class CWall;

namespace Quorin {

// Lengths are held within a kilometre either way before a layout works with
// them: only a damaged plan holds more, and the layouts' arithmetic then
// stays within 32 bits.
int32_t BoundWindowLength(int32_t n);

// The inner arc of a bow: where it meets the wall on either side and its
// centre. The bow keeps one in plan coordinates for its editor's pointer
// tests.
struct BowArc {
    CMPoint m_ptStart;
    CMPoint m_ptEnd;
    CMPoint m_ptCentre;
    // Always 0 from the layouts.
    int32_t m_nFlag = 0;

    // Moves the three points.
    void m_Offset(const CMVector& v);
    // Inside the circular segment between the arc and its chord.
    bool m_Contains(const CMPoint& pt) const;
};

class LayoutWindow {
public:
    LayoutWindow() = default;
    LayoutWindow(const LayoutWindow&) = default;
    LayoutWindow& operator=(const LayoutWindow&) = default;
    virtual ~LayoutWindow();

    // A copy of the bay points; empty for the layouts of normal windows.
    virtual std::vector<CMPoint> m_GetLayout() const = 0;
};

// The two layouts of a normal window share where it starts and how wide it is.
class LayoutWindowNormal : public LayoutWindow {
public:
    // The width is at least 300; the start is the position less half of it.
    LayoutWindowNormal(int32_t nPosition, int32_t nWidth);

    // The window starts at the wall's start and a normal window on the
    // previous wall of the chain runs past that wall's end: the two are one
    // window round the corner.
    bool m_ContinuesFromPreviousWall(const CNormalWall& wall) const;
    // A normal window on the next wall of the chain starts at or before that
    // wall's start.
    bool m_ContinuesOntoNextWall(const CNormalWall& wall) const;

    int32_t m_nStart = 0;
    int32_t m_nWidth = 0;
};

// A normal window in a straight wall: the frame across the wall with its two
// end blocks and the glass between them. Where the window turns a corner
// into a window on the neighbouring wall, its end is cut along the corner's
// mitre instead of closed by a block.
class LayoutWindowNormalStraight : public LayoutWindowNormal {
public:
    // The wall may be null: then no end is cut.
    LayoutWindowNormalStraight(const CWall* pWall, int32_t nPosition, int32_t nWidth, int32_t nThickness,
                               int32_t nExternal, bool bRunsPastEnd);
    std::vector<CMPoint> m_GetLayout() const override { return {}; }

    CMPolygon m_Outline;
    // 80 x 80; all zero where the end is cut.
    CMRect m_rcBlockStart;
    CMRect m_rcBlockEnd;
    CMPolygon m_Glass;
    CMPoint m_ptGlassStart;
    CMPoint m_ptGlassEnd;
};

// A normal window in a curved wall: a band along the curve's samples that
// the window covers, with the glass inside it and jambs at ends that are
// not continued on a neighbouring wall. Plan coordinates; the transform
// brings them to the item.
class LayoutWindowNormalCurved : public LayoutWindowNormal {
public:
    // The anchor is the wall's point at the window's position.
    LayoutWindowNormalCurved(const CWall* pWall, int32_t nPosition, int32_t nWidth, int32_t nThickness,
                             int32_t nWallLength, const CCurves& curves, const CMPoint& ptAnchor);
    std::vector<CMPoint> m_GetLayout() const override { return {}; }

    // The window covers at least one sample of the curve; otherwise every
    // point is (0, 0) and the polygons are empty.
    bool m_bVisible = false;
    CDrawTransform m_Transform;
    CMPolygon m_Band;
    CMPolygon m_Glass;
    CMPoint m_ptJambStartIn;
    CMPoint m_ptJambStartOut;
    CMPoint m_ptJambEndIn;
    CMPoint m_ptJambEndOut;
    CMPoint m_ptFirst;
    CMPoint m_ptLast;
};

// A bow: a circular arc bulging out of the wall through the wall's outer
// face at the bow's ends and the apex at the bow's depth beyond it.
class LayoutWindowBow : public LayoutWindow {
public:
    // The width is at least 1000, the depth 250 to half the width.
    LayoutWindowBow(int32_t nPosition, int32_t nWidth, int32_t nDepth, int32_t nThickness, int32_t nExternal);
    std::vector<CMPoint> m_GetLayout() const override { return m_BayPoints; }

    int32_t m_nStart = 0;
    int32_t m_nWidth = 0;
    int32_t m_nDepth = 0;
    // The wall position where the inner arc meets the wall, and the length
    // of the opening between its two ends.
    int32_t m_nArcStart = 0;
    int32_t m_nArcLength = 0;
    int32_t m_nDisplayDepth = 0;
    // The outer arc's radius less the inner arc's.
    int32_t m_nBulge = 0;
    CMPoint m_ptOuterStart;
    CMPoint m_ptOuterEnd;
    CMPoint m_ptCentre;
    CMPoint m_ptInnerStart;
    CMPoint m_ptInnerEnd;
    CMRect m_rcOpening;
    BowArc m_Arc;
    std::vector<CMPoint> m_BayPoints;
};

// An angled bay: two side walls slanted at 45 degrees and a front wall
// parallel to the main wall. A1 to D3 are the corners of the three walls
// (B1, B2, D2, D1 their room-side faces, A2, B3, D3, C2 their outer faces,
// A1 and C1 where the side walls meet the main wall's centre line); M1 to
// M6 and Q1 to Q14 place the centre lines and the glazing bars.
class LayoutWindowAngledBay : public LayoutWindow {
public:
    // The width is at least 1000, the depth 250 to 7/16 of the width.
    LayoutWindowAngledBay(int32_t nPosition, int32_t nWidth, int32_t nDepth, int32_t nThickness, int32_t nExternal);
    std::vector<CMPoint> m_GetLayout() const override { return m_BayPoints; }

    int32_t m_nWidth = 0;
    int32_t m_nDepth = 0;
    int32_t m_nFrontY = 0;
    CMRect m_rcOpening;
    CMPoint m_ptB1, m_ptB2, m_ptD2, m_ptD1, m_ptP2, m_ptP1, m_ptA2, m_ptB3, m_ptD3, m_ptC2, m_ptA1, m_ptM1, m_ptM2,
        m_ptC1, m_ptM3, m_ptM5, m_ptM6, m_ptM4, m_ptQ2, m_ptQ1, m_ptQ4, m_ptQ3, m_ptQ6, m_ptQ5, m_ptQ8, m_ptQ7,
        m_ptQ10, m_ptQ9, m_ptQ13, m_ptQ12, m_ptQ11, m_ptQ14;
    // The bay's floor together with the wall opening: B1, B2, D2, D1, P2, P1.
    CMPolygon m_Outline;
    std::vector<CMPoint> m_BayPoints;
};

// A square bay: two side walls at right angles to the main wall and a front
// wall, all as thick as the plan's external walls, with frame blocks at the
// bay's corners and glazing bands between them.
class LayoutWindowSquareBay : public LayoutWindow {
public:
    // The width and depth are taken as they are. The outside flag tells
    // whether the outside lies at the window's position on its wall; the
    // bay's front then lies 100 nearer the wall.
    LayoutWindowSquareBay(int32_t nPosition, int32_t nWidth, int32_t nDepth, int32_t nExternal, bool bOutside);
    std::vector<CMPoint> m_GetLayout() const override { return m_BayPoints; }

    // O1 to O4 the outer faces of the bay walls, O5 to O8 the room side.
    CMPoint m_ptO[8];
    // R0 to R3 the corner blocks, R4 to R6 the glazing bands of the two
    // sides and the front.
    CMRect m_rcR[7];
    CMPoint m_ptL1a, m_ptL1b, m_ptL2a, m_ptL2b, m_ptL3a, m_ptL3b;
    // The bay's floor.
    CMRect m_rcOpening;
    // H1 and H2 the ends of the window line, H3 to H5 the handles.
    CMPoint m_ptH[5];
    std::vector<CMPoint> m_BayPoints;
};

} // namespace Quorin
