#pragma once

// Straight and turning stairs: a single flight, an L-shaped stair with one
// landing, a U-shaped stair with two, and the split stair that divides at
// its first landing into two mirrored branches. The walking path is kept as
// up to three segment vectors from the item's free position; the stairs are
// drawn as treads, landings (optionally as three winder treads), a
// protruding bottom step, an inner handrail with its newel post, an arrow
// up the first flight and a break, the parts on either side of the break in
// the two looks of the stairs. The user's stairwell is kept in the item's
// extra text.

#include "items/RoomItemStairs.h"

#include "geometry/MPolygon.h"
#include "geometry/MRect.h"

#include <cstdint>
#include <vector>

class CDrawTransform;

// What one drawing of the stairs is laid out from.
struct StairsLayout {
    int32_t m_nBreak = 0;
    int32_t m_nWidth = 0;
    int32_t m_nFirstLength = 0;
    int32_t m_nSecondLength = 0;
    int32_t m_nUpperRun = 0;
    double m_dTurnAngle = 0.0;
    bool m_bHasLanding = false;
    bool m_bHasUpperFlight = false;
    bool m_bHasMiddleFlight = false;
    int32_t m_nFirstRun = 0;
    int32_t m_nMiddleRun = 0;
    int32_t m_nSegmentCount = 0;
};

// The inputs of ComputeStairsLayout.
struct StairsLayoutInput {
    bool m_bOtherFloor = false;
    int32_t m_nBreakOwn = -1;
    int32_t m_nBreakOther = -1;
    int32_t m_nWidth = 0;
    bool m_bHasLanding = false;
    bool m_bSplit = false;
};

StairsLayout ComputeStairsLayout(const StairsLayoutInput& in, const std::vector<CMVector>& path);

// The treads of one flight, in flight coordinates: x along the flight from
// its start, y across it from 0 (outer side) to the width (inner side).
struct TreadLayout {
    std::vector<CMRect> m_Treads;
    std::vector<CMRect> m_BreakTreads;
    std::vector<CMRect> m_TreadsAfter;
    std::vector<CMRect> m_TreadsBefore;
    std::vector<CMPoint> m_BreakOutline;
    CMRect m_rcBreakBox;
    CMRect m_rcHandrail;
    CMRect m_rcNewel;
    CMPolygon m_Arrow;
    int32_t m_nTreadLength = 0;
};

// The inputs of LayoutTreads.
struct FlightInput {
    int32_t m_nRun = 0;
    int32_t m_nWidth = 0;
    // Position of the break along the flight; -1 for none.
    int32_t m_nBreak = -1;
    // The flight starts at the bottom of the stairs / ends there.
    bool m_bUpStart = false;
    bool m_bDownEnd = false;
    int32_t m_nFirstStep = 0;
    int32_t m_nFlightIndex = 0;
    int32_t m_nProperties = 0;
    bool m_bInnerRail = true;
    bool m_bOtherFloor = false;
};

TreadLayout LayoutTreads(const FlightInput& in);

class CRoomItemStairsNormal : public CRoomItemStairs {
public:
    static constexpr int32_t kDefaultWidth = 860;
    // The bottom step kinds.
    enum STAIRS_BOTTOMSTEP { kStepStandard = 0, kStepBothSides = 1, kStepNone = 2 };

    CRoomItemStairsNormal(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                          Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemStairsNormal() override;

    CRoomItemStairsNormal* m_GetStairsNormal() override { return this; }
    const CRoomItemStairsNormal* m_GetStairsNormal() const override { return this; }
    int32_t m_GetItemKind() const override { return 3; }
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    // The stored stairwell: "Stairwell:[back,forward,depth]", empty while
    // its depth is 0. Any other text is ignored.
    CString m_GetExtraText() const override;
    void m_SetExtraText(const CString& str) override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    // The base flip, then every segment mirrored: x for axis 0, y otherwise.
    int32_t m_Flip(bool bAxis) override;
    void m_Stretch(const CMVector& v) override;
    int m_GetStairwellGeometry(CMPoint& p0, CMPoint& p1, CMPoint& p2, CMPoint& p3) const override;
    CStairwell m_GetStairwellOnOtherFloor() const override;

    // ---- accessors ----
    int32_t m_GetStairWidth() const { return m_nStairWidth == -1 ? kDefaultWidth : m_nStairWidth; }
    void m_SetStairWidth(int32_t n) { m_nStairWidth = n; }
    int32_t m_GetThirdLength() const { return m_nThirdLength; }
    void m_SetThirdLength(int32_t n) { m_nThirdLength = n; }
    bool m_GetAngledTurn() const { return m_bAngledTurn != 0; }
    void m_SetAngledTurn(bool b) { m_bAngledTurn = b ? 1 : 0; }
    bool m_GetInnerRail() const { return m_bInnerRail != 0; }
    void m_SetInnerRail(bool b) { m_bInnerRail = b ? 1 : 0; }
    bool m_GetSplit() const { return m_bSplit != 0; }
    void m_SetSplit(bool b) { m_bSplit = b ? 1 : 0; }
    int32_t m_GetFirstStep() const { return m_nFirstStep; }
    void m_SetFirstStep(int32_t n) { m_nFirstStep = n; }
    int32_t m_GetBreakOwn() const { return m_nBreakOwn; }
    void m_SetBreakOwn(int32_t n) { m_nBreakOwn = n; }
    int32_t m_GetBreakOther() const { return m_nBreakOther; }
    void m_SetBreakOther(int32_t n) { m_nBreakOther = n; }
    int m_GetSegmentCount() const { return static_cast<int>(m_Path.size()); }
    // A copy of segment i; the zero vector outside the path.
    CMVector m_GetSegment(int i) const;
    // Sets segment i; an index equal to the count appends.
    void m_SetSegment(int i, const CMVector& v);
    void m_ClearPath() { m_Path.clear(); }
    const CLine& m_GetLowerFlightLine() const { return m_lineLower; }
    const CLine& m_GetMiddleFlightLine() const { return m_lineMiddle; }
    const CLine& m_GetUpperFlightLine() const { return m_lineUpper; }

    // ---- operations of the editors ----
    // The landings may be drawn as winder treads only with a landing.
    bool m_CanTurnAngled() const { return m_HasLanding(); }
    // The free position plus segments 0..n.
    CMPoint m_GetPointAfterSegment(int n) const;
    // Turns the free position about the origin and every segment a quarter:
    // (x, y) to (y, -x) with the flag, else to (-y, x).
    void m_TurnQuarter(bool bClockwise) override;
    // The width the drag gives, kept between 431 and 1999 and snapped to
    // 860 within 3 screen pixels.
    int32_t m_WidthFromDrag(const CMPoint& ptStart, const CMVector& vDir, const CMPoint& pt,
                            int32_t nCurrent) const;
    static int32_t m_DistanceAlong(const CMPoint& ptStart, const CMVector& vDir, const CMPoint& pt);
    // Mode 2: above the limit; mode 3: above twice the limit.
    static int32_t m_DistanceAlongAtLeast(const CMPoint& ptStart, const CMVector& vDir, const CMPoint& pt,
                                          int32_t nLimit, int nMode);
    static int32_t m_DistanceAlongAbove(const CMPoint& ptStart, const CMVector& vDir, const CMPoint& pt,
                                        int32_t nLimit);
    void m_DragStart(const CMPoint& pt);
    void m_DragRotation(const CMPoint& pt);
    // The break of the floor the plan shows, from the dragged point.
    void m_DragBreak(const CMPoint& pt);
    // The break position along the unrolled path nearest to the point.
    int32_t m_BreakFromPoint(const CMPoint& pt) const;

private:
    bool m_HasLanding() const;
    StairsLayout m_ComputeLayout(bool bOtherFloor) const;
    // One flight or landing in the current frame of the transform.
    void m_DrawFlight(CMetaDraw& list, const CDrawTransform& t, const FlightInput& in, bool bVisible,
                      bool bHandles);
    void m_DrawLanding(CMetaDraw& list, const CDrawTransform& t, int32_t nWidth, int32_t nBreak, bool bVisible,
                       bool bOtherFloor, bool bHandles);
    void m_StretchAlong(const CMVector& v);

    std::vector<CMVector> m_Path;
    int32_t m_nBreakOwn = -1;
    int32_t m_nBreakOther = -1;
    int32_t m_nStairWidth = -1;
    int32_t m_nThirdLength = 0;
    int32_t m_bAngledTurn = 1;
    int32_t m_bInnerRail = 1;
    int32_t m_bSplit = 0;
    int32_t m_nFirstStep = 0;
    CLine m_lineLower;
    CLine m_lineMiddle;
    CLine m_lineUpper;
};
