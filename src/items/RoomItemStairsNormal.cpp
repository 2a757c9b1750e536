// CRoomItemStairsNormal: the record, the stairwell text, the operations the
// stairs editors call and the default stairwell. The layout and the drawing
// are in RoomItemStairsNormalDraw.cpp.

#include "items/RoomItemStairsNormal.h"

#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// Files above this version and up to the next, except one, hold a flag and
// two numbers after the breaks that are read and dropped.
constexpr int32_t kVersionDroppedFieldsAfter = 4362;
constexpr int32_t kVersionDroppedFieldsLast = 4942;
constexpr int32_t kVersionWithoutDroppedFields = 4397;
// Files from this version hold the options after the breaks.
constexpr int32_t kVersionOptions = 530000;
// A stored width of -1 is read as this.
constexpr int32_t kLoadedUnsetWidth = 1000;
// Lengths read from a file (widths, breaks, the walking path's segments) are
// kept within a kilometre, as the window layouts keep theirs, so that the
// drawing's sums of them stay within 32 bits.
constexpr int32_t kLengthLimit = 1000000;

int32_t LoadedLength(int32_t n)
{
    return std::clamp(n, 0, kLengthLimit);
}

// A break before the walking path's start (a drag can leave one there) is
// kept as written: it draws as none, as -1 does. One beyond a kilometre
// either way is damage: the far end, or none.
int32_t LoadedBreak(int32_t n)
{
    return n < -kLengthLimit ? -1 : std::min(n, kLengthLimit);
}

// The two components are limited separately, so a damaged vector can change its direction:
// (3000000, 500000) becomes (1000000, 500000).
CMVector LoadedSegment(const CMVector& v)
{
    return CMVector(std::clamp(v.x, -kLengthLimit, kLengthLimit), std::clamp(v.y, -kLengthLimit, kLengthLimit));
}

// The widths a drag gives, and the screen pixels within which it snaps to
// the standard width.
constexpr int32_t kDragWidthMin = 431;
constexpr int32_t kDragWidthMax = 1999;
constexpr int kWidthSnapPixels = 3;
// The shortest first flight the start handle leaves.
constexpr int32_t kShortestFirstFlight = 400;
// Within this of a quarter turn a dragged rotation snaps to it.
constexpr double kRotationSnap = 0.087266462599716;
// What a stretch leaves of a flight beyond the stair widths it needs.
constexpr int32_t kStretchReserve = 200;

// Default stairwell: the depth range, the reach of the side search, and how
// far the ends are searched.
constexpr int32_t kWellDepthMin = 800;
constexpr int32_t kWellDepthMax = 2500;
// Used twice: as the length of the side search, and as the most that is taken off the distances
// found at the two ends.
constexpr int32_t kWellSideReach = 1750;
constexpr int32_t kWellEndReach = 20000;

// Takes the vector by value because m_Rotate90 turns it in place; the caller's direction must stay
// as it is.
CMVector Turned90(CMVector v)
{
    v.m_Rotate90();
    return v;
}

// The distance to the first wall of the room that the segment from P along
// V crosses, measured from P across that wall's line.
std::optional<int32_t> DistanceToWall(const CRoom& room, const CMPoint& pt, const CMVector& v)
{
    // The length of V limits the search, so a wall beyond its end gives no value. For a slanting
    // wall the result is shorter than the way along V.
    const CWall* pWall = room.m_FindWallCrossing(CLine(pt, v));
    if (pWall == nullptr)
        return std::nullopt;
    return pWall->m_GetLine().m_GetDistanceTo(pt);
}

} // namespace

CRoomItemStairsNormal::CRoomItemStairsNormal(CWall* pWall, CRoom* pRoom, int32_t nSubType,
                                             Quorin::IRoomItemExtender* pEditor,
                                             Quorin::ItemMetaDraw* pItemMetaDraw,
                                             Quorin::IItemDescription* pDescription)
    : CRoomItemStairs(pWall, pRoom, nSubType, pEditor, pItemMetaDraw, pDescription)
{
}

CRoomItemStairsNormal::~CRoomItemStairsNormal() = default;

// ---- record ----

bool CRoomItemStairsNormal::m_Save(CArchive& ar)
{
    // The fields below follow the base record in the order m_Load reads them; a change here needs
    // the same change there. When the base fails, none of them is written.
    if (!CRoomItem::m_Save(ar)) {
        if (CZORData* pData = m_GetData())
            pData->m_AddErrorPath(CString(L"Stairs"), -1);
        return false;
    }
    ar << m_nThirdLength;
    // An unset width is written as the 860 the getter gives, so saving turns the default into a
    // stored width.
    ar << m_GetStairWidth();
    ar << static_cast<int32_t>(m_Path.size());
    for (const CMVector& v : m_Path)
        v.m_Save(ar);
    ar << m_nBreakOwn;
    ar << m_nBreakOther;
    // The four options are written without a version test, in the order m_Load reads them for
    // files from kVersionOptions on.
    ar << m_bAngledTurn;
    ar << m_bInnerRail;
    ar << m_nFirstStep;
    ar << m_bSplit;
    return true;
}

bool CRoomItemStairsNormal::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header,
                                   const InitialLoader* pBody, int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    int32_t nThird = 0;
    int32_t nWidth = 0;
    int32_t nCount = 0;
    ar >> nThird;
    ar >> nWidth;
    ar >> nCount;
    // A negative count ends the load before the path, the width or the breaks are changed. Zero is
    // accepted and leaves an empty path.
    if (nCount < 0)
        return false;
    // Read one by one: a damaged count runs into the end of the data before
    // it can ask for much memory.
    std::vector<CMVector> path;
    for (int32_t i = 0; i < nCount; ++i) {
        CMVector v;
        v.m_Load(ar);
        path.push_back(LoadedSegment(v));
    }
    int32_t nBreakOwn = -1;
    int32_t nBreakOther = -1;
    ar >> nBreakOwn;
    ar >> nBreakOther;
    // This holds for versions 4363 to 4942 except 4397. A wrong test here would shift whatever is
    // read from the archive next.
    if (nVersion > kVersionDroppedFieldsAfter && nVersion <= kVersionDroppedFieldsLast
        && nVersion != kVersionWithoutDroppedFields) {
        int32_t nFlag = 0;
        ar >> nFlag;
        // The two numbers are in the file only after a nonzero flag.
        if (nFlag != 0) {
            int32_t nDropped = 0;
            ar >> nDropped;
            ar >> nDropped;
        }
    }
    // With an older file the options keep what they hold, which in a new item is angled turn and
    // inner rail on, split off and first step 0.
    if (nVersion >= kVersionOptions) {
        ar >> m_bAngledTurn;
        ar >> m_bInnerRail;
        ar >> m_nFirstStep;
        ar >> m_bSplit;
    }
    m_nThirdLength = LoadedLength(nThird);
    // The -1 has to be caught before LoadedLength, which would make it 0. After a load the width
    // is therefore never -1, and m_GetStairWidth returns it as stored.
    m_nStairWidth = nWidth == -1 ? kLoadedUnsetWidth : LoadedLength(nWidth);
    m_Path = std::move(path);
    m_nBreakOwn = LoadedBreak(nBreakOwn);
    m_nBreakOther = LoadedBreak(nBreakOther);
    return true;
}

CString CRoomItemStairsNormal::m_GetExtraText() const
{
    // Depth 0 stands for no stairwell; back and forward are not written without a depth.
    if (m_stairwell.m_nDepth == 0)
        return CString();
    return m_stairwell.m_ToString();
}

void CRoomItemStairsNormal::m_SetExtraText(const CString& str)
{
    // An empty text keeps the present stairwell, it does not clear it.
    if (str.IsEmpty())
        return;
    const std::pair<CString, CString> parts = Text::m_SplitAtFirst(str, CString(L":"));
    if (!(parts.first == CString(L"Stairwell")))
        return;
    CString strValues = parts.second;
    strValues.Replace(CString(L"["), CString());
    strValues.Replace(CString(L"]"), CString());
    const std::vector<CString> values = Text::m_Split(strValues, CString(L","));
    // "Stairwell:[0,300,2500]" arrives here as the three values 0, 300 and 2500. With another
    // count nothing has been assigned yet, so the stairwell is replaced as a whole or not at all.
    if (values.size() != 3)
        return;
    m_stairwell.m_nBack = Text::m_String2Int(values[0].imp);
    m_stairwell.m_nForward = Text::m_String2Int(values[1].imp);
    m_stairwell.m_nDepth = Text::m_String2Int(values[2].imp);
}

// ---- path ----

CMVector CRoomItemStairsNormal::m_GetSegment(int i) const
{
    if (i < 0 || i >= m_GetSegmentCount())
        return CMVector();
    return m_Path[static_cast<size_t>(i)];
}

void CRoomItemStairsNormal::m_SetSegment(int i, const CMVector& v)
{
    // An index past the count is refused so that the path grows without gaps: with two segments,
    // index 2 appends and index 3 does nothing.
    if (i < 0 || i > m_GetSegmentCount())
        return;
    if (i == m_GetSegmentCount())
        m_Path.push_back(v);
    else
        m_Path[static_cast<size_t>(i)] = v;
}

bool CRoomItemStairsNormal::m_HasLanding() const
{
    // With the default width of 860 the limit is 688: a depth of 600 gives no landing, 700 gives
    // one. The layout, the dragged break and the other floor's stairwell rely on this test, so a
    // change of depth or width can switch them together.
    return m_nDepth > 0.8 * m_GetStairWidth();
}

CMPoint CRoomItemStairsNormal::m_GetPointAfterSegment(int n) const
{
    // A negative n gives the free position itself, and an n beyond the last segment gives the end
    // of the path.
    CMPoint pt = m_ptPos;
    for (int i = 0; i <= n && i < m_GetSegmentCount(); ++i)
        pt += m_Path[static_cast<size_t>(i)];
    return pt;
}

void CRoomItemStairsNormal::m_TurnQuarter(bool bClockwise)
{
    // The flights carry the stairs' direction: the angle stays.
    m_ptPos.m_RotateQuarter(bClockwise);
    for (CMVector& v : m_Path) {
        if (bClockwise)
            v.m_Rotate270();
        else
            v.m_Rotate90();
    }
}

int32_t CRoomItemStairsNormal::m_Flip(bool bAxis)
{
    // The segments are directions, not positions, so changing one sign mirrors them wherever the
    // item stands. The base's result is passed on unchanged.
    const int32_t nHinge = CRoomItemStairs::m_Flip(bAxis);
    for (CMVector& v : m_Path) {
        if (bAxis)
            v.y = -v.y;
        else
            v.x = -v.x;
    }
    return nHinge;
}

// ---- drags ----

int32_t CRoomItemStairsNormal::m_WidthFromDrag(const CMPoint& ptStart, const CMVector& vDir, const CMPoint& pt,
                                               int32_t nCurrent) const
{
    // The foot is where the line across the flight at its start meets the line through the dragged
    // point parallel to the flight. Its distance from the start is the sideways distance alone;
    // how far along the flight the point lies does not matter.
    const CMPoint ptFoot = CLine(ptStart, Turned90(vDir)).m_Intersection(CLine(pt, vDir));
    const auto d = static_cast<int32_t>(ptFoot.m_DistanceTo(ptStart));
    // A distance outside the range is not moved to its nearer end but refused: 2100 with a current
    // width of 900 gives 900.
    int32_t nWidth = d >= kDragWidthMin && d <= kDragWidthMax ? d : nCurrent;
    CZORData* pData = m_GetData();
    const CZORMapping* pMapping = pData != nullptr ? pData->m_GetMapping() : nullptr;
    if (pMapping != nullptr) {
        // The current width comes from the caller without a limit, so the difference is taken in
        // 64 bits and tested before it is narrowed for the mapping.
        const int64_t nApart = std::llabs(static_cast<int64_t>(nWidth) - kDefaultWidth);
        // The snap is measured on the screen, so it reaches further in a small-scale plan: at 10
        // units to the pixel, 880 is two pixels away and becomes 860. Without a mapping nothing
        // snaps.
        if (nApart <= INT32_MAX && std::abs(pMapping->m_WorldToScreenLength(static_cast<int>(nApart))) < kWidthSnapPixels)
            nWidth = kDefaultWidth;
    }
    return nWidth;
}

int32_t CRoomItemStairsNormal::m_DistanceAlong(const CMPoint& ptStart, const CMVector& vDir, const CMPoint& pt)
{
    return CLine(ptStart, vDir).m_GetDistanceAlong(pt);
}

int32_t CRoomItemStairsNormal::m_DistanceAlongAtLeast(const CMPoint& ptStart, const CMVector& vDir,
                                                      const CMPoint& pt, int32_t nLimit, int nMode)
{
    const int32_t d = m_DistanceAlong(ptStart, vDir, pt);
    // With a limit of 860, a distance of 500 becomes 861 in mode 2 and 1721 in mode 3. Other modes
    // return the distance without a lower limit.
    if (nMode == 2)
        return d > nLimit ? d : nLimit + 1;
    if (nMode == 3)
        return d > 2 * nLimit ? d : 2 * nLimit + 1;
    return d;
}

int32_t CRoomItemStairsNormal::m_DistanceAlongAbove(const CMPoint& ptStart, const CMVector& vDir, const CMPoint& pt,
                                                    int32_t nLimit)
{
    return m_DistanceAlongAtLeast(ptStart, vDir, pt, nLimit, 2);
}

void CRoomItemStairsNormal::m_DragStart(const CMPoint& pt)
{
    if (m_Path.empty())
        return;
    const CMVector& vFirst = m_Path[0];
    // The dragged point is dropped at a right angle onto the line of the first flight, so that the
    // drag changes its length but not its direction.
    const CMPoint ptStart = CLine(pt, Turned90(vFirst)).m_Intersection(CLine(m_ptPos, vFirst));
    const CMPoint ptEnd = m_ptPos + vFirst;
    const auto nLength = static_cast<int32_t>(ptStart.m_DistanceTo(ptEnd));
    // Too short a flight leaves the item untouched, since nothing has been assigned yet.
    if (nLength < kShortestFirstFlight)
        return;
    // Position and first segment change together so that the far end stays put, and with it the
    // later segments. For a flight from (0, 0) to (3000, 0), a drag to (500, 200) gives the start
    // (500, 0) and the length 2500.
    m_ptPos = ptStart;
    m_Path[0] = CMVector(vFirst, nLength);
    m_nWidth = nLength;
}

void CRoomItemStairsNormal::m_DragRotation(const CMPoint& pt)
{
    const CMVector v = pt - m_ptAnchor;
    const double dWall = m_GetWallAngle();
    // The turn angle does not depend on the floor, so either layout would serve here.
    const bool bRightTurn = std::fabs(NormaliseAngle(m_ComputeLayout(false).m_dTurnAngle - kGeomThreeHalfPi))
                            < kGeomQuarterTurnTolerance;
    // A right-turning stair is drawn mirrored, so its rotation is counted in the opposite sense
    // from the same dragged angle.
    double dRotation = bRightTurn ? NormaliseAngle(kGeomHalfPi - dWall - v.m_GetAngle())
                                  : NormaliseAngle(v.m_GetAngle() + kGeomHalfPi - dWall);
    // The difference is normalised before the comparison, so a rotation just below a full turn
    // also snaps to 0. The first match ends the search; the quarters are much further apart than
    // the snap range.
    for (const double dQuarter : {kGeomHalfPi, kGeomPi, kGeomThreeHalfPi, 0.0}) {
        if (std::fabs(NormaliseAngle(dRotation - dQuarter)) < kRotationSnap) {
            dRotation = dQuarter;
            break;
        }
    }
    m_dRotation = dRotation;
}

void CRoomItemStairsNormal::m_DragBreak(const CMPoint& pt)
{
    const int32_t nBreak = m_BreakFromPoint(pt);
    // Own and other floor keep separate breaks; a drag in one plan must not move the break in the
    // other.
    if (m_IsOwnFloorCurrent())
        m_nBreakOwn = nBreak;
    else
        m_nBreakOther = nBreak;
    m_InvalidateDrawing();
}

int32_t CRoomItemStairsNormal::m_BreakFromPoint(const CMPoint& pt) const
{
    const int64_t w = m_GetStairWidth();
    const int nCount = m_GetSegmentCount();
    // The minimum lengths equal those of ComputeStairsLayout. If they differed, a break dragged on
    // a short stair would be drawn away from the pointer.
    const int64_t nFirst = std::max(m_GetSegment(0).m_GetLength(), 400);
    const int64_t nSecond = nCount >= 2 ? std::max(m_GetSegment(1).m_GetLength(), 200) : 200;
    // The upper landing takes one stair width of the third segment; what remains is the upper
    // flight. At zero or less there is no upper flight.
    const int64_t e = nCount >= 3 ? m_GetSegment(2).m_GetLength() - w : 0;
    const CMPoint ptHandle = m_nHandles > 0 ? m_Handles[0].m_ptOffset : CMPoint();
    const CMPoint ptStart = m_ptPos + CMVector(ptHandle.x, ptHandle.y);
    const CMVector vFar(10000, 10000);

    // The three lines follow the middle of the stairs and meet at the centres of the landings, so
    // the first ends half a width early. With width 860 and segments of 3000, 2000 and 2500 they
    // measure 2570, 1140 and 2070. Their sum, 5780, equals the lengths m_Draw adds up: 2140 + 860
    // + 280 + 860 + 1640.
    const CLine lineA(ptStart, CMVector(m_GetSegment(0), StairsCoord(m_HasLanding() ? nFirst - w / 2 : nFirst)));
    const CMPoint ptEndA = lineA.m_GetEndPoint();
    // With an upper flight this comes to the second length less one width, from landing centre to
    // landing centre; without one, to the second length less half a width.
    const int64_t nB = (e > 0 ? w : w / 2) + nSecond - (e > 0 ? 2 * w : w);
    const CLine lineB = nCount >= 2 ? CLine(ptEndA, CMVector(m_GetSegment(1), StairsCoord(nB)))
                                    : CLine(ptEndA + vFar, ptEndA);
    const CMPoint ptEndB = lineB.m_GetEndPoint();
    const CLine lineC = nCount >= 3 ? CLine(ptEndB, CMVector(m_GetSegment(2), StairsCoord(e + w / 2)))
                                    : CLine(ptEndB + vFar, ptEndB);

    const int dA = lineA.m_GetDistanceTo(pt);
    const int dB = lineB.m_GetDistanceTo(pt);
    const int dC = lineC.m_GetDistanceTo(pt);
    // On a tie the later line wins, as both comparisons are strict.
    if (dA < dB && dA < dC)
        return lineA.m_GetDistanceAlong(pt);
    // The lengths already walked are added, so the break counts from the bottom start. In the
    // example above, 600 along the second line gives 3170, which is 170 beyond the end of the
    // first landing at 3000.
    const int64_t nLengthA = lineA.m_vDir.m_GetLength();
    if (dB < dC)
        return StairsCoord(lineB.m_GetDistanceAlong(pt) + nLengthA);
    return StairsCoord(lineC.m_GetDistanceAlong(pt) + nLengthA + lineB.m_vDir.m_GetLength());
}

// ---- stretching ----

void CRoomItemStairsNormal::m_Stretch(const CMVector& v)
{
    // The move is split into its two axes because a segment accepts only a vector along or against
    // its own direction.
    m_StretchAlong(CMVector(0, v.y));
    m_StretchAlong(CMVector(v.x, 0));
    m_InvalidateDrawing();
}

void CRoomItemStairsNormal::m_StretchAlong(const CMVector& v)
{
    if (v.m_IsZero() || m_Path.empty())
        return;
    const int64_t w = m_GetStairWidth();
    const int64_t nMove = v.m_GetLength();
    // A segment takes the vector along it, or against it while that leaves
    // the reserve beyond the given stair widths.
    const auto takes = [&](const CMVector& segment, int64_t nWidths) {
        // Lengthening is always accepted. Shortening by 500 with one width of 860 needs a segment
        // longer than 500 + 860 + 200 = 1560.
        return v.m_IsSameDirection(segment)
               || (v.m_IsOppositeDirection(segment) && nMove + nWidths + kStretchReserve < segment.m_GetLength());
    };
    CMVector& first = m_Path[0];
    if (m_Path.size() >= 3) {
        CMVector& second = m_Path[1];
        CMVector& third = m_Path[2];
        if (v.m_IsSameDirection(third) || v.m_IsOppositeDirection(third)) {
            // The third segment is tried first, keeping one width for the upper landing. When it
            // refuses, the first segment is changed, and the item width has to follow it.
            if (takes(third, w)) {
                third += v;
            } else {
                first -= v;
                m_nWidth = first.m_GetLength();
            }
        } else if (takes(second, 2 * w)) {
            // The second segment spans both landings, hence two widths: at width 860 it gives up
            // 300 only when longer than 2220.
            second += v;
        }
        // Depth and third length are copies of the segment lengths. m_HasLanding reads the depth,
        // so a stale copy could add or drop the landing.
        m_nDepth = second.m_GetLength();
        m_nThirdLength = third.m_GetLength();
    } else if (m_Path.size() == 2) {
        CMVector& second = m_Path[1];
        if (takes(first, w))
            first += v;
        else if (takes(second, w))
            second += v;
        m_nDepth = second.m_GetLength();
    } else if (takes(first, 0)) {
        // A single flight has no landing to keep room for, so the reserve alone remains.
        first += v;
        m_nWidth = first.m_GetLength();
    }
}

// ---- stairwell ----

int CRoomItemStairsNormal::m_GetStairwellGeometry(CMPoint& p0, CMPoint& p1, CMPoint& p2, CMPoint& p3) const
{
    const std::vector<CMPoint> corners = m_GetStairwell().m_GetCorners(m_GetPlacedLine());
    p0 = corners[0];
    p1 = corners[1];
    p2 = corners[2];
    p3 = corners[3];
    return 1;
}

CStairwell CRoomItemStairsNormal::m_GetStairwellOnOtherFloor() const
{
    const CRoom* pRoom = m_FindRoomOnOtherFloor();
    if (pRoom == nullptr)
        return CStairwell();
    const CLine line = m_GetPlacedLine();
    const CMPoint ptStart = line.m_ptStart;
    const CMPoint ptEnd = line.m_GetEndPoint();
    const CMVector& vDir = line.m_vDir;
    const CMPoint ptMiddle = line.m_GetMidPoint();

    CStairwell well;
    const CMVector vAcross = Turned90(vDir);
    // The search depth starts from the item's width, within 800 to 2500. A wall met sooner at the
    // middle reduces it, but not below 800.
    int32_t nDepth = std::clamp(m_nWidth, kWellDepthMin, kWellDepthMax);
    if (const auto e = DistanceToWall(*pRoom, ptMiddle, CMVector(vAcross, nDepth)))
        nDepth = std::max(*e, kWellDepthMin);
    if (!m_HasLanding()) {
        // Without a landing the smallest depth is used, and back and forward keep their initial
        // values; the searches at the ends are not run.
        well.m_nDepth = kWellDepthMin;
        return well;
    }
    CMVector vSide = vDir;
    vSide.m_Rotate270();
    const auto side = DistanceToWall(*pRoom, ptMiddle, CMVector(vSide, kWellSideReach));
    // The free width on the side away from the well, at most 1750, also when no wall is found
    // there.
    const int32_t r = side ? std::min(*side, kWellSideReach) : kWellSideReach;

    CMVector vBack = -vDir;
    const auto back = DistanceToWall(*pRoom, ptStart, CMVector(vBack, kWellEndReach));
    // The well reaches back until a space as wide as the side space remains before the wall: a
    // wall 3000 behind with 1000 at the side gives 2000. No wall within 20000, or one nearer than
    // the side space, gives 0.
    well.m_nBack = back ? std::max(*back - r, 0) : 0;
    // The depth is measured again at the moved corner, this time without the lower limit of 800.
    // The search at the forward end starts from this result, so it can only reduce it further.
    if (const auto e = DistanceToWall(*pRoom, ptStart + CMVector(vBack, well.m_nBack), CMVector(vAcross, nDepth)))
        nDepth = *e;
    const auto forward = DistanceToWall(*pRoom, ptEnd, CMVector(vDir, kWellEndReach));
    well.m_nForward = forward ? std::max(*forward - r, 0) : 0;
    if (const auto e = DistanceToWall(*pRoom, ptEnd + CMVector(vDir, well.m_nForward), CMVector(vAcross, nDepth)))
        nDepth = *e;
    well.m_nDepth = nDepth;
    return well;
}
