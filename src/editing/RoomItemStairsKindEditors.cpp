// The stairs kinds' placement and handles: spiral, straight and curved.

#include "editing/RoomItemStairsEditor.h"

#include "app/ItemToAdd.h"
#include "app/ZORInterface.h"
#include "geometry/MLine.h"
#include "geometry/Mapping.h"
#include "items/RoomItemStairsCurved.h"
#include "items/RoomItemStairsNormal.h"
#include "items/RoomItemStairsSpiral.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace Quorin {

namespace {

constexpr double kPi = std::numbers::pi;
// How far the stairs' start stands from the drop point, across the stairs.
constexpr int32_t kHalfStairs = 430;
// A start this close to the wall's line, in screen pixels, goes onto it.
constexpr int kWallPullPixels = 39;
// Ten degrees in radians, the reach of the quarter snap on either side.
constexpr double kQuarterSnap = 0.174532925199432;

// A plan length on the screen, unrounded: a length just over a limit is
// not within it.
double ScreenLength(const CZORMapping* pMapping, int64_t nLength)
{
    // The sign is dropped, so the side of a wall plays no part, and the clamp keeps the narrowing
    // to int in range. Without a mapping the plan length itself is compared with the pixel limits.
    const auto n = static_cast<int>(std::clamp<int64_t>(std::llabs(nLength), 0, INT32_MAX));
    return pMapping != nullptr ? std::fabs(pMapping->m_WorldToScreenLengthF(n)) : n;
}

// The unit direction of a quarter-turn angle, exact.
CMVector QuarterDirection(double dAngle)
{
    // Rounding removes the residue of cos and sin, so pi / 2 gives (0, 1) and 3 * pi / 2 gives (0,
    // -1). It holds for quarter turns only: 45 degrees would give (1, 1), which is no unit vector.
    return CMVector(static_cast<int>(std::lround(std::cos(dAngle))), static_cast<int>(std::lround(std::sin(dAngle))));
}

// Gives a vector of length n only when v is one of the unit directions.
CMVector Scaled(const CMVector& v, int32_t n)
{
    return CMVector(v.x * n, v.y * n);
}

// (x, y) to (y, -x): the quarter turn a mirrored stair makes.
CMVector TurnedBack(const CMVector& v)
{
    return CMVector(v.y, -v.x);
}

// (1, 0) becomes (0, 1), the side an unmirrored second flight runs to; TurnedBack gives the
// opposite side.
CMVector TurnedOn(const CMVector& v)
{
    return CMVector(-v.y, v.x);
}

// (0, 430) turned by the angle.
CMVector StartOffset(double dAngle)
{
    // This is the direction turned on a quarter, 430 long: angle 0 gives (0, 430), pi / 2 gives
    // (-430, 0).
    return CMVector(static_cast<int>(std::lround(-kHalfStairs * std::sin(dAngle))),
                    static_cast<int>(std::lround(kHalfStairs * std::cos(dAngle))));
}

// The point, moved onto the item's wall line when it lies close to it; the
// wall position and the anchor follow.
void PlaceStartNearWall(CRoomItem& item, CZORMapping* pMapping, CMPoint pt)
{
    // The wall position is taken from the point after the pull, so it agrees with the position
    // stored. Without a wall only the position changes, and the anchor is worked out last in both
    // cases.
    if (const CWall* pWall = item.m_GetWall()) {
        const CLine line = pWall->m_GetLine();
        if (ScreenLength(pMapping, line.m_GetDistanceTo(pt)) <= kWallPullPixels)
            pt = line.m_GetPointAt(line.m_GetDistanceAlong(pt));
        item.m_SetPos(pt);
        item.m_SetWallPos(pWall->m_GetProjectedOffset(pt));
    } else {
        item.m_SetPos(pt);
    }
    item.m_CalcAnchor();
}

// The angle of a direction word.
double DirectionAngle(const CString& strWord)
{
    if (strWord == L"rear")
        return 3 * kPi / 2;
    if (strWord == L"front")
        return kPi / 2;
    if (strWord == L"left")
        return kPi;
    // "right" ends here, and so does an empty or unknown word.
    return 0.0;
}

// What the palette entry of straight stairs says.
struct StairsEntry {
    // These defaults are also the answer for a null entry: one unmirrored flight to the right.
    double dAngle = 0.0;
    int nFlights = 1;
    bool bSplit = false;
    bool bMirrored = false;
};

// The first direction word in the text from the position on; empty for
// none.
CString DirectionWordAt(const CString& strText, size_t nFrom)
{
    // The word must begin exactly at nFrom; one further on is not found. The comparison is with
    // lower case words, so the caller lowers the text first. No word begins another, so their
    // order here does not matter.
    for (const wchar_t* pszWord : {L"right", L"left", L"front", L"rear"}) {
        const CString word(pszWord);
        if (strText.Mid(nFrom).Left(word.GetLength()) == word)
            return word;
    }
    return CString();
}

// The image names the whole shape: "stairs<way><turn>" turns towards its
// second word (mirrored when that is a quarter turn back from the first),
// "stairs<way>straight<side>" stands to the right of its line only with
// side "r", and a T-shape divides at its landing.
StairsEntry ReadStairsEntry(const ItemToAdd* pEntry)
{
    StairsEntry entry;
    if (pEntry == nullptr)
        return entry;
    // The angle comes from the entry's side word, not from the image name, which serves only the
    // split and the mirroring. A flight count of zero or less becomes 1.
    entry.dAngle = DirectionAngle(pEntry->m_strStairsSide);
    entry.nFlights = pEntry->m_nStairsCount > 0 ? pEntry->m_nStairsCount : 1;
    CString strImage = pEntry->m_strImage;
    strImage.MakeLower();
    const CString prefix(L"stairs");
    const CString tshape(L"stairstshape");
    entry.bSplit = pEntry->m_bStairsOptionA || strImage.Left(tshape.GetLength()) == tshape;
    entry.bMirrored = pEntry->m_bStairsOptionB;
    // A divided stair returns before the direction words are read, so only the entry's own option
    // can mirror it.
    if (strImage.Left(prefix.GetLength()) != prefix || entry.bSplit)
        return entry;
    const size_t nAfter = static_cast<size_t>(prefix.GetLength());
    const CString first = DirectionWordAt(strImage, nAfter);
    if (first.IsEmpty())
        return entry;
    const size_t nRest = nAfter + static_cast<size_t>(first.GetLength());
    const CString straight(L"straight");
    if (strImage.Mid(nRest).Left(straight.GetLength()) == straight) {
        // "stairsrightstraightr" leaves the flag as the entry set it, while any other last letter
        // mirrors. The image can switch mirroring on but never off.
        entry.bMirrored = entry.bMirrored || strImage.Right(1) != L"r";
        return entry;
    }
    const CString second = DirectionWordAt(strImage, nRest);
    if (!second.IsEmpty()) {
        // With "stairsrightrear" the first direction is (1, 0), which turned back is (0, -1), the
        // same as rear, so the stairs are mirrored. With "stairsrightfront" the second is (0, 1)
        // and they are not.
        const CMVector vFirst = QuarterDirection(DirectionAngle(first));
        entry.bMirrored = entry.bMirrored || QuarterDirection(DirectionAngle(second)) == TurnedBack(vFirst);
    }
    return entry;
}

} // namespace

// ---- spiral stairs ----

void RoomItemStairsSpiralEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span,
                                                       ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
    CRoomItemStairsSpiral* pSpiral = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsSpiral() : nullptr;
    if (pSpiral == nullptr)
        return;
    item.m_SetSubType(0);
    // The width tells a first placing from a later one, so it must be tested before it is set to
    // 1000 below. Stairs already wider than 499 keep their position and both angles, but still go
    // back to the standard width.
    if (item.m_GetWidth() <= 499) {
        pSpiral->m_SetOwnFloorAngle(0.0);
        pSpiral->m_SetOtherFloorAngle(0.0);
        // With the angle at 0 the offset is (0, 430), so the stairs start 430 before the drop
        // point in y, unless the wall pulls them.
        PlaceStartNearWall(item, pMapping, span.m_ptFirst - StartOffset(pSpiral->m_GetOwnFloorAngle()));
    }
    item.m_SetWidth(1000);
    item.m_SetDepth(0);
}

bool RoomItemStairsSpiralEditor::m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int /*nHandleId*/,
                                              const CMPoint& pt, int32_t /*nInternalThickness*/)
{
    CRoomItemStairsSpiral* pSpiral = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsSpiral() : nullptr;
    if (pSpiral == nullptr)
        return false;
    // One handle sets both values: the pointer's distance from the item's position is the
    // diameter, its direction gives the start angle. The diameter stays within 500 to 2000 and
    // goes to 1000 when it is within 10 screen pixels of it.
    const CMVector v = pt - item.m_GetPos();
    int32_t nDiameter = std::clamp(v.m_GetLength(), 500, 2000);
    if (ScreenLength(pMapping, static_cast<int64_t>(nDiameter) - 1000) <= 10)
        nDiameter = 1000;
    item.m_SetWidth(nDiameter);
    // Within 10 degrees of a quarter the stairs start exactly a quarter on.
    const double dPointer = v.m_GetAngle();
    // The start angle is a quarter on from the pointer: a pointer at 40 degrees gives 130.
    double dAngle = dPointer + kPi / 2;
    for (int q = 0; q <= 4; ++q) {
        const double dQuarter = q * kPi / 2;
        // The second test catches negative angles, and q = 4 catches those just below a full turn.
        // At 355 degrees q = 4 matches, and 360 + 90 is reduced to 90; at -175 the second test
        // sees 185, matches q = 2 and gives 270.
        if (std::fabs(dPointer - dQuarter) < kQuarterSnap || std::fabs(dPointer + 2 * kPi - dQuarter) < kQuarterSnap) {
            dAngle = std::fmod(dQuarter + kPi / 2, 2 * kPi);
            break;
        }
    }
    // Each floor has its own start angle, so a drag changes only that of the floor shown.
    if (m_IsOnOwnFloor(item))
        pSpiral->m_SetOwnFloorAngle(dAngle);
    else
        pSpiral->m_SetOtherFloorAngle(dAngle);
    item.m_InvalidateDrawing();
    return true;
}

// ---- curved stairs ----

void RoomItemStairsCurvedEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping,
                                                       const CLineSpan& /*span*/, ItemToAdd* /*pItemToAdd*/,
                                                       bool /*bFlag*/)
{
    // The depth is set for every placing; the rest applies only on a curved wall, where the stairs
    // take the wall's start and whole length in place of the drag span. Position and width are set
    // before the refit.
    item.m_SetDepth(860);
    CWall* pWall = item.m_GetWall();
    CRoomItemStairsCurved* pCurved = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsCurved() : nullptr;
    if (pWall == nullptr || pCurved == nullptr || !pWall->m_IsCurved())
        return;
    item.m_SetPos(pWall->m_GetStart());
    item.m_SetWallPos(0);
    item.m_SetWidth(pWall->m_GetLength());
    pCurved->m_Refit(pMapping);
}

bool RoomItemStairsCurvedEditor::m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId,
                                              const CMPoint& pt, int32_t /*nInternalThickness*/)
{
    CRoomItemStairsCurved* pCurved = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsCurved() : nullptr;
    if (pCurved == nullptr)
        return false;
    // An unknown handle returns false before the drawing is invalidated.
    if (nHandleId == 2)
        pCurved->m_DragWidth(pMapping, pt);
    else if (nHandleId == CRoomItemStairs::kHandleBreak)
        pCurved->m_DragBreak(pt);
    else
        return false;
    item.m_InvalidateDrawing();
    return true;
}

// ---- straight stairs ----

void RoomItemStairsNormalEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span,
                                                       ItemToAdd* pItemToAdd, bool /*bFlag*/)
{
    CRoomItemStairsNormal* pStairs = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsNormal() : nullptr;
    if (pStairs == nullptr)
        return;
    const StairsEntry entry = ReadStairsEntry(pItemToAdd);
    item.m_SetSubType(0);
    // Cleared first because the branches below write only the segments they need: a single
    // unmirrored flight writes none after the first.
    pStairs->m_ClearPath();
    if (entry.bSplit) {
        pStairs->m_SetSplit(true);
        pStairs->m_SetAngledTurn(false);
    }
    const CMPoint& P = span.m_ptFirst;
    const CMPoint& Q = span.m_ptSecond;
    const CMVector vOffset = StartOffset(entry.dAngle);
    // The start is set off to the side away from the second flight. Dropped at (2000, 3000) with
    // direction right, it stands at (2000, 2570), or mirrored at (2000, 3430), before any pull to
    // the wall.
    PlaceStartNearWall(item, pMapping, entry.bMirrored ? P + vOffset : P - vOffset);
    pStairs->m_SetSegment(0, CMVector());

    const CMVector vDir = QuarterDirection(entry.dAngle);
    // The first flight is as long as the drag along its direction. A click, a short drag or one
    // backwards gives 399 or less and takes the default: 3000 for a single flight, else 2400.
    int32_t c = CLine(P, Scaled(vDir, 1000)).m_GetDistanceAlong(Q);
    if (c <= 399)
        c = entry.nFlights == 1 ? 3000 : 2400;
    pStairs->m_SetSegment(0, Scaled(vDir, c));
    item.m_SetWidth(c);
    if (entry.nFlights == 1) {
        // The mirrored side of a single flight is kept in the path as a short second segment:
        // direction right gives (0, -10). The depth stays 0, so it does not count as a flight
        // there.
        if (entry.bMirrored)
            pStairs->m_SetSegment(1, Scaled(TurnedBack(vDir), 10));
        item.m_SetDepth(0);
        pStairs->m_SetThirdLength(0);
        return;
    }
    const CMVector vSecond = entry.bMirrored ? TurnedBack(vDir) : TurnedOn(vDir);
    // Measured from the placed start, not from P, so the offset and any pull to the wall are
    // included.
    int32_t e = CLine(item.m_GetPos(), Scaled(vDir, 1000)).m_GetDistanceTo(Q);
    // Two flights share 3860 by default: c = 2400 leaves 1460. A first flight of 4000 would leave
    // -140, which the max below turns into 0. Three or more flights take 2320 when the drag gives
    // less than 1720.
    if (entry.nFlights == 2 && e <= 644)
        e = 3860 - c;
    else if (entry.nFlights >= 3 && e < 1720)
        e = 2320;
    e = std::max(e, 0);
    pStairs->m_SetSegment(1, Scaled(vSecond, e));
    item.m_SetDepth(e);
    if (entry.nFlights >= 3) {
        pStairs->m_SetThirdLength(1260);
        // The third flight runs back against the first, which makes a U; counts above three are
        // laid out as three.
        pStairs->m_SetSegment(2, Scaled(vDir, -1260));
    } else {
        pStairs->m_SetThirdLength(0);
    }
}

void RoomItemStairsNormalEditor::m_MoveStairwellHandle(CRoomItemStairs& stairs, int nHandleId, const CMPoint& pt)
{
    const CLine line = stairs.m_GetPlacedLine();
    CStairwell stairwell = stairs.m_GetStairwell();
    // The sample stairwell is asked only for its direction, so the pointer is measured on the side
    // the stairwell opens to. A drag to the other side gives a negative distance and ends at the
    // least depth, 800.
    if (nHandleId == 2) {
        // Across the line from its middle, on the side the stairwell opens.
        const CMVector vNormal = CStairwell{0, 0, 1000}.m_GetDepthVector(line.m_vDir);
        const int32_t d = CLine(line.m_GetMidPoint(), vNormal).m_GetDistanceAlong(pt);
        stairwell.m_nDepth = std::max(d, 800);
    } else if (nHandleId == 1) {
        // Forward is measured on from the line's end, back from its start the opposite way, so a
        // pointer inside the line gives 0 for either.
        stairwell.m_nForward = std::max(CLine(line.m_GetEndPoint(), line.m_vDir).m_GetDistanceAlong(pt), 0);
    } else if (nHandleId == 0) {
        stairwell.m_nBack = std::max(CLine(line.m_ptStart, -line.m_vDir).m_GetDistanceAlong(pt), 0);
    } else {
        return;
    }
    stairs.m_SetStairwell(stairwell);
    stairs.m_InvalidateDrawing();
}

namespace {

// Every wall of the item's room.
template<class Fn>
void ForEachRoomWall(CRoomItem& item, Fn fn)
{
    // The walk stops at the first wall for which fn returns true; without a room fn is not called.
    if (CRoom* pRoom = item.m_GetRoom()) {
        for (const auto& pWall : pRoom->m_GetWalls())
            if (pWall != nullptr && fn(*pWall))
                return;
    }
}

// The segment's new length so that its end lies on the first parallel
// wall within the snapping distance; the length unchanged without one.
int32_t LengthToNearWall(CRoomItem& item, CZORMapping* pMapping, const CMPoint& ptFrom, const CMVector& vSegment)
{
    // The wall must run across the segment, hence the test against a line at right angles through
    // its end. A segment (2000, 0) from the origin with such a wall at x = 2010 becomes 2010 long,
    // if those 10 units are within 3 scaled pixels. The first match in the room's order wins, not
    // the nearest.
    const CMPoint ptEnd = ptFrom + vSegment;
    CMVector vAcross = vSegment;
    vAcross.m_Rotate90();
    const CLine end(ptEnd, vAcross);
    int32_t nLength = vSegment.m_GetLength();
    ForEachRoomWall(item, [&](const CWall& wall) {
        const CLine line = wall.m_GetLine();
        if (!line.m_IsParallel(end) || ScreenLength(pMapping, line.m_GetDistanceTo(ptEnd)) > IPlanInterface::m_ScaleUI(3))
            return false;
        nLength = CLine(ptFrom, vSegment).m_GetDistanceAlong(line.m_GetPointAt(line.m_GetDistanceAlong(ptEnd)));
        return true;
    });
    return nLength;
}

} // namespace

bool RoomItemStairsNormalEditor::m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId,
                                              const CMPoint& pt, int32_t /*nInternalThickness*/)
{
    CRoomItemStairsNormal* pStairs = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsNormal() : nullptr;
    if (pStairs == nullptr)
        return false;
    // While the stairwell is edited the same handle numbers mean its sides, so the flights must
    // not see them.
    if (pStairs->m_IsEditingStairwell()) {
        m_MoveStairwellHandle(*pStairs, nHandleId, pt);
        return true;
    }
    const CMPoint ptPos = item.m_GetPos();
    // The segment keeps its direction and changes length only. A length below 1 is ignored, since
    // it would turn the flight round or leave no direction for the next drag. The pointer's length
    // is set first, then corrected to a near wall; both start from the old vector v.
    const auto setSegment = [&](int i, const CMPoint& ptFrom, int32_t nLength) {
        const CMVector v = pStairs->m_GetSegment(i);
        if (nLength < 1 || v.m_IsZero())
            return;
        pStairs->m_SetSegment(i, CMVector(v, static_cast<int>(nLength)));
        const CMVector vNew = pStairs->m_GetSegment(i);
        const int32_t nSnapped = LengthToNearWall(item, pMapping, ptFrom, vNew);
        if (nSnapped >= 1)
            pStairs->m_SetSegment(i, CMVector(v, static_cast<int>(nSnapped)));
    };
    switch (nHandleId) {
    case 0:
        // From the other floor the start stays put, though the handle still counts as handled.
        if (m_IsOnOwnFloor(item))
            pStairs->m_DragStart(pt);
        break;
    case 1:
        setSegment(0, ptPos, CLine(ptPos, pStairs->m_GetSegment(0)).m_GetDistanceAlong(pt));
        // The item's width repeats the first segment's length and its depth the second's, so each
        // is read back after the snap.
        item.m_SetWidth(pStairs->m_GetSegment(0).m_GetLength());
        break;
    case 2: {
        const CMPoint ptFrom = pStairs->m_GetPointAfterSegment(0);
        setSegment(1, ptFrom, CLine(ptFrom, pStairs->m_GetSegment(1)).m_GetDistanceAlong(pt));
        item.m_SetDepth(pStairs->m_GetSegment(1).m_GetLength());
        break;
    }
    case 3:
        pStairs->m_SetStairWidth(
            pStairs->m_WidthFromDrag(ptPos, pStairs->m_GetSegment(0), pt, pStairs->m_GetStairWidth()));
        break;
    case 4: {
        const CMPoint ptFrom = pStairs->m_GetPointAfterSegment(1);
        const int32_t n = CLine(ptFrom, pStairs->m_GetSegment(2)).m_GetDistanceAlong(pt);
        // The third flight has its length in two places, which must change together. It does not
        // snap to walls.
        if (n >= 1 && pStairs->m_GetSegmentCount() >= 3) {
            pStairs->m_SetSegment(2, CMVector(pStairs->m_GetSegment(2), static_cast<int>(n)));
            pStairs->m_SetThirdLength(n);
        }
        break;
    }
    case 5:
        pStairs->m_DragBreak(pt);
        break;
    case 6:
        pStairs->m_DragRotation(pt);
        break;
    default:
        return false;
    }
    item.m_InvalidateDrawing();
    // Built at once, as the flight lines are read from the drawing; without data or mapping it
    // only stays invalidated.
    if (CZORData* pData = item.m_GetData(); pData != nullptr && pMapping != nullptr)
        item.m_BuildMetaDraw(pData, pMapping);
    return true;
}

void RoomItemStairsNormalEditor::m_DragTo(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt,
                                          const CMPoint& ptPress)
{
    RoomItemStairsEditor::m_DragTo(item, pInterface, pt, ptPress);
    CRoomItemStairsNormal* pStairs = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsNormal() : nullptr;
    CZORData* pData = item.m_GetData();
    CZORMapping* pMapping = pData != nullptr ? pData->m_GetMapping() : nullptr;
    if (pStairs == nullptr || pMapping == nullptr)
        return;
    // The flights' edges as the stairs stand now (the drawing keeps them
    // from the free position).
    item.m_InvalidateDrawing();
    item.m_BuildMetaDraw(pData, pMapping);
    const CMVector vPos(item.m_GetPos().x, item.m_GetPos().y);
    // The flight lines are relative to the item, so its position is added before they are compared
    // with walls.
    const CLine edges[] = {pStairs->m_GetLowerFlightLine() + vPos, pStairs->m_GetMiddleFlightLine() + vPos,
                           pStairs->m_GetUpperFlightLine() + vPos};
    CMVector vMove;
    for (const CLine& edge : edges) {
        if (edge.m_vDir.m_IsZero())
            continue;
        // Each edge is tested where the earlier ones have already moved it. One edge can so pull
        // the stairs in x and the next in y, which settles them into a corner.
        const CMPoint ptEdge = edge.m_ptStart + vMove;
        ForEachRoomWall(item, [&](const CWall& wall) {
            const CLine line = wall.m_GetLine();
            if (!line.m_IsParallel(edge) ||
                ScreenLength(pMapping, line.m_GetDistanceTo(ptEdge)) > IPlanInterface::m_ScaleUI(3))
                return false;
            vMove -= line.m_GetPerpendicularTo(ptEdge);
            return true;
        });
    }
    if (vMove.m_IsZero())
        return;
    // The edges were built for the free position, so a move needs a second build.
    item.m_SetPos(item.m_GetPos() + vMove);
    item.m_InvalidateDrawing();
    item.m_BuildMetaDraw(pData, pMapping);
}

void RoomItemStairsNormalEditor::m_RotateQuarter(CRoomItem& item, bool /*bClockwise*/)
{
    // The stairs turned their flights with their own points; the drawing
    // follows them.
    item.m_InvalidateDrawing();
}

void RoomItemStairsNormalEditor::m_OptionChanged(CRoomItem& item, CZORInterface* pInterface,
                                                 const wchar_t* pszUndoName)
{
    // Callers change the option first, so the step recorded here holds the new value and the menu
    // opened after it can show it. Without an interface only the drawing is invalidated.
    item.m_InvalidateDrawing();
    if (pInterface == nullptr)
        return;
    pInterface->m_SetChanged(CString(pszUndoName));
    m_ShowOptionsMenu(item, pInterface);
}

void RoomItemStairsNormalEditor::m_ToggleAngledTurn(CRoomItem& item, CZORInterface* pInterface)
{
    if (CRoomItemStairsNormal* pStairs = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsNormal() : nullptr) {
        pStairs->m_SetAngledTurn(!pStairs->m_GetAngledTurn());
        m_OptionChanged(item, pInterface, L"Toggle angled turn");
    }
}

void RoomItemStairsNormalEditor::m_ToggleInnerRail(CRoomItem& item, CZORInterface* pInterface)
{
    if (CRoomItemStairsNormal* pStairs = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsNormal() : nullptr) {
        pStairs->m_SetInnerRail(!pStairs->m_GetInnerRail());
        m_OptionChanged(item, pInterface, L"Toggle inner rail");
    }
}

// One undo name serves every kind of first step.
void RoomItemStairsNormalEditor::m_SetFirstStep(CRoomItem& item, CZORInterface* pInterface, int32_t nKind)
{
    if (CRoomItemStairsNormal* pStairs = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsNormal() : nullptr) {
        pStairs->m_SetFirstStep(nKind);
        m_OptionChanged(item, pInterface, L"Toggle first step");
    }
}

} // namespace Quorin
