#include "model/WallSectionsCalc.h"

#include "geometry/Mapping.h"
#include "model/NormalWall.h"
#include "model/Room.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Quorin {

namespace {

// Two oblique walls within this angle of running against each other lie
// against each other (5 degrees).
constexpr double kObliqueOppositeTolerance = 0.087266462599716;

// Screen sizes of the labels and hit areas, in pixels.
constexpr int kLabelGapPixels = 7;
constexpr int kReflexLabelPixels = 8;
constexpr int kLabelTrimPixels = 1;
constexpr int kLabelHalfWidthPixels = 22;
constexpr int kLabelHalfHeightPixels = 9;

constexpr uint32_t kShapeHashSeed = 987654321u;
constexpr int kRepairSquareSide = 2000;

double AngleBetween(double a, double b)
{
    double d = std::fmod(a - b, kGeomTwoPi);
    if (d <= -kGeomPi)
        d += kGeomTwoPi;
    else if (d > kGeomPi)
        d -= kGeomTwoPi;
    return std::fabs(d);
}

// How thick a wall stands at one end where it lies against no other: the
// own thickness of its section there (for a wall not cut yet, the one read
// for it), else the wall's external default. Not the thickness its cut gives
// it now: where four rooms meet, each wall's cut at the corner would hang on
// the next one's round the junction, and the cuts would settle by the order
// the rooms were built in. A missing wall counts as the internal default.
int EndThickness(const CNormalWall* pWall, int nInternal, bool bFirst)
{
    if (pWall == nullptr)
        return nInternal;
    int32_t nOwn = 0;
    if (pWall->m_GetSectionCount() > 0) {
        nOwn = (bFirst ? pWall->m_GetFirstSection() : pWall->m_GetLastSection())->m_GetThicknessOverride();
    } else if (!pWall->m_GetPendingSections().empty()) {
        const std::vector<CNormalWall::PendingSection>& pending = pWall->m_GetPendingSections();
        nOwn = (bFirst ? pending.front() : pending.back()).first;
    }
    return nOwn != 0 ? nOwn : pWall->m_GetExternalThickness();
}

// The largest thickness of a wall's sections, each its own thickness or
// else the default given; for a wall not cut yet (a room read or rebuilt
// before the room of this wall) the own thicknesses read for its sections,
// which its first cut gives them. Asked of such a wall, the sections it
// has not got yet would make whether two walls lie against each other hang
// on the order the rooms are built in. A wall with neither answers the
// default.
int LargestThickness(const CNormalWall& wall, int nDefault)
{
    const auto thickness = [nDefault](int nOwn) { return nOwn != 0 ? nOwn : nDefault; };
    int nMost = 0;
    if (wall.m_GetSectionCount() > 0) {
        for (int i = 0; i < wall.m_GetSectionCount(); ++i)
            nMost = std::max(nMost, thickness(wall.m_GetSection(i)->m_GetThicknessOverride()));
        return nMost;
    }
    const std::vector<CNormalWall::PendingSection>& pending = wall.m_GetPendingSections();
    if (pending.empty())
        return nDefault;
    for (const CNormalWall::PendingSection& section : pending)
        nMost = std::max(nMost, thickness(section.first));
    return nMost;
}

// How thick a wall stands where it lies against no other: the largest of
// its sections' own thickness, else the external default. Two walls lie
// against each other by this, not by the thickness their cuts give them
// now: a wall that lies against another takes the internal default, so a
// test on that would undo the cut that made it, and two walls at such a
// distance would be cut and joined again at every recalculation.
int OutsideThickness(const CWall& wall)
{
    const CNormalWall* pWall = wall.m_GetNormalWall();
    return pWall != nullptr ? LargestThickness(*pWall, pWall->m_GetExternalThickness()) : wall.m_GetMaxThickness();
}

// How thick a neighbour counts when asked whether it lies against a wall:
// the largest of its sections' own thickness, else the internal default.
int NeighbourThickness(const CWall& other)
{
    const CNormalWall* pOther = other.m_GetNormalWall();
    return pOther != nullptr ? LargestThickness(*pOther, pOther->m_GetInternalThickness()) : other.m_GetThickness();
}

} // namespace

bool AreWallsOpposite(const CMVector& vThis, const CMVector& vOther)
{
    // Most walls compared are not opposite: skip the angles for them.
    if (!MayWallsBeOpposite(vThis, vOther))
        return false;
    const bool bThisAxis = vThis.m_IsAxisAligned();
    const bool bOtherAxis = vOther.m_IsAxisAligned();
    if (bThisAxis != bOtherAxis)
        return false;
    const double dDiff = AngleBetween(vOther.m_GetAngle(), vThis.m_GetAngle() + kGeomPi);
    return dDiff < (bThisAxis ? kGeomQuarterTurnTolerance : kObliqueOppositeTolerance);
}

bool DoesWallLieAgainst(const CWall& wall, const CWall& other)
{
    if (!AreWallsOpposite(wall.m_GetDirection(), other.m_GetDirection()))
        return false;
    const long long nDistance = wall.m_GetLine().m_GetDistanceTo(other.m_GetStart());
    return nDistance <= static_cast<long long>(NeighbourThickness(other)) + OutsideThickness(wall);
}

bool GetAdjoiningOverlap(const CWall& wall, const CNormalWall& other, int nInternal, int32_t& nStart, int32_t& nEnd)
{
    const int nLength = wall.m_GetLength();
    int s = wall.m_GetProjectedOffset(other.m_GetEnd());
    // A neighbour reaching no further than the internal thickness past
    // either end of the wall touches its corner and does not lie against
    // it: the same from the wall's end as from its start, so that a wall
    // turned the other way (a flip) finds the same neighbours.
    if (static_cast<long long>(s) >= static_cast<long long>(nLength) - nInternal)
        return false;
    // A start just past the corner is the corner: the neighbour's next wall
    // covers that bit.
    if (s < 0 || (s > 0 && s <= EndThickness(other.m_GetNextWall(), nInternal, true)))
        s = 0;
    if (s >= nLength)
        return false;
    const int g = wall.m_GetProjectedOffset(other.m_GetStart());
    if (g <= nInternal)
        return false;
    const long long nRest = std::llabs(static_cast<long long>(nLength) - g);
    nStart = s;
    nEnd = (g < nLength && EndThickness(other.m_GetPrevWall(), nInternal, false) < nRest) ? g : nLength;
    return true;
}

std::vector<SectionRange> CollectAdjoiningRanges(const CNormalWall& wall, const std::vector<CNormalWall*>& candidates,
                                                 int nInternal)
{
    std::vector<SectionRange> entries;
    // The same test as DoesWallLieAgainst, with what belongs to this wall
    // taken once rather than for each candidate. The other wall's thickness
    // (read from its sections) is needed only when its start is farther from
    // this wall's line than this wall's own thickness: on a large floor what
    // is not read need not be fetched from memory.
    const CMVector vDirection = wall.m_GetDirection();
    const CLine line = wall.m_GetLine();
    const long long nOwnMax = OutsideThickness(wall);
    for (CNormalWall* pOther : candidates) {
        if (pOther == nullptr || pOther == &wall || !AreWallsOpposite(vDirection, pOther->m_GetDirection()))
            continue;
        const long long nDistance = line.m_GetDistanceTo(pOther->m_GetStart());
        if (nDistance > nOwnMax && nDistance > static_cast<long long>(NeighbourThickness(*pOther)) + nOwnMax)
            continue;
        int32_t s = 0;
        int32_t e = 0;
        if (GetAdjoiningOverlap(wall, *pOther, nInternal, s, e)) {
            const CRoom* pRoom = pOther->m_GetRoom();
            const int64_t nRank = (static_cast<int64_t>(pRoom != nullptr ? pRoom->m_GetId() : 0) << 32) +
                                  static_cast<uint32_t>(pOther->m_GetId());
            entries.push_back(SectionRange{s, e, pOther, nRank});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const SectionRange& a, const SectionRange& b) {
        return a.m_nStart != b.m_nStart ? a.m_nStart < b.m_nStart : a.m_nEnd < b.m_nEnd;
    });
    return entries;
}

std::vector<SectionRange> MakeSectionRanges(const std::vector<SectionRange>& entries, int nLength, int nExternal)
{
    std::vector<SectionRange> ranges;
    // The ends of the stretches cut the wall into pieces; each piece goes to
    // the stretch of lowest rank (then first in order) that covers it, and
    // pieces of one stretch side by side are one range. Which neighbour
    // takes an overlap thus depends on neither end of the wall being its
    // start.
    std::vector<int32_t> cuts;
    cuts.reserve(2 * entries.size() + 1);
    cuts.push_back(0);
    for (const SectionRange& entry : entries) {
        if (entry.m_nStart < entry.m_nEnd && entry.m_nEnd > 0) {
            cuts.push_back(std::max(entry.m_nStart, 0));
            cuts.push_back(entry.m_nEnd);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    int32_t p = 0;
    size_t nLastOwner = entries.size();
    for (size_t c = 0; c + 1 < cuts.size(); ++c) {
        const int32_t a = cuts[c];
        const int32_t b = cuts[c + 1];
        size_t nOwner = entries.size();
        for (size_t i = 0; i < entries.size(); ++i) {
            const SectionRange& entry = entries[i];
            if (entry.m_nStart <= a && entry.m_nEnd >= b &&
                (nOwner == entries.size() || entry.m_nRank < entries[nOwner].m_nRank))
                nOwner = i;
        }
        if (nOwner == entries.size())
            continue;
        if (nOwner == nLastOwner && ranges.back().m_nEnd == a) {
            ranges.back().m_nEnd = b;
        } else {
            if (p < a)
                ranges.push_back(SectionRange{p, a, nullptr});
            ranges.push_back(SectionRange{a, b, entries[nOwner].m_pWall});
        }
        nLastOwner = nOwner;
        p = b;
    }
    if (nLength == 0 || p < nLength)
        ranges.push_back(SectionRange{p, nLength, nullptr});

    // An outside gap too short to be a wall of its own between two stretches
    // is closed up; gaps at the ends of the wall stay.
    while (ranges.size() >= 3) {
        size_t nGap = 0;
        for (size_t i = 1; i + 1 < ranges.size(); ++i) {
            const SectionRange& r = ranges[i];
            if (r.m_pWall == nullptr && r.m_nEnd - r.m_nStart < nExternal) {
                nGap = i;
                break;
            }
        }
        if (nGap == 0)
            break;
        const int32_t nJoin = ranges[nGap - 1].m_nEnd;
        ranges.erase(ranges.begin() + static_cast<std::ptrdiff_t>(nGap));
        ranges[nGap].m_nStart = nJoin;
    }
    return ranges;
}

OuterCorner ComputeOuterStartCorner(const CNormalWall& wall, int nInternal, int nExternal)
{
    const int t = wall.m_GetThicknessAt(0, nInternal, nExternal);
    CMPoint A = wall.m_GetStart() + wall.m_GetNormal(t);
    const CLine L1(A, wall.m_GetDirection());

    OuterCorner corner;
    const CNormalWall* pPrev = wall.m_GetPrevWall();
    CLine L2;
    if (pPrev != nullptr) {
        const int tp = pPrev->m_GetThicknessAt(pPrev->m_GetLength(), nInternal, nExternal);
        L2 = CLine(pPrev->m_GetStart() + pPrev->m_GetNormal(tp), pPrev->m_GetDirection());
        if (!L1.m_IsParallel(L2)) {
            if (wall.m_IsCurved())
                A = L2.m_GetEndPoint();
            else if (!pPrev->m_IsCurved())
                A = L1.m_Intersection(L2);
        }
    }
    corner.m_ptOuterStart = A;
    const CMPoint& S = wall.m_GetStart();
    corner.m_ptMarker = CMPoint(static_cast<int>((static_cast<long long>(S.x) + A.x) / 2),
                                static_cast<int>((static_cast<long long>(S.y) + A.y) / 2));
    int h = L1.m_GetDistanceTo(corner.m_ptMarker);
    if (pPrev != nullptr)
        h = std::min(h, L2.m_GetDistanceTo(corner.m_ptMarker));
    corner.m_nHalfSize = h;
    return corner;
}

CMQuad ComputeOutlineQuad(const CWall& wall, const CMPoint& ptOuterStart, const CMPoint& ptOuterEnd, int nMinSize)
{
    const CMVector n = wall.m_GetThicknessNormal();
    const CMPoint S = wall.m_GetStart();
    const CMPoint E = wall.m_GetEnd();
    CMQuad quad;
    if ((ptOuterEnd - ptOuterStart).m_GetLength() < (E - S).m_GetLength()) {
        quad = CMQuad(E, S, S + n, E + n);
    } else {
        const CMPoint P1 = wall.m_GetPointAt(wall.m_GetProjectedOffset(ptOuterStart));
        const CMPoint P2 = wall.m_GetPointAt(wall.m_GetProjectedOffset(ptOuterEnd));
        quad = CMQuad(P2, P1, P1 + n, P2 + n);
    }
    const CMRect rc = quad.m_GetBoundingRect();
    // Taken in 64 bits: the points of a damaged plan can be far apart.
    const long long nWidth = rc.m_Width();
    const long long nHeight = rc.m_Height();
    if (nWidth < nMinSize)
        quad.m_Grow(static_cast<int>((nMinSize - nWidth) / 2), 0);
    if (nHeight < nMinSize)
        quad.m_Grow(0, static_cast<int>((nMinSize - nHeight) / 2));
    return quad;
}

CLine ComputeShiftedWallLine(const CWall& wall, int nSide, int nTrim)
{
    CLine line = wall.m_GetLine();
    if (nSide != 0)
        line = line + wall.m_GetNormal(nSide);
    if (nTrim != 0 && !line.m_vDir.m_IsZero()) {
        line.m_ptStart = line.m_ptStart + line.m_vDir.m_GetScaled(nTrim);
        // In 64 bits: the length of a damaged plan's wall can be at the limit.
        const long long nLength = static_cast<long long>(line.m_vDir.m_GetLength()) - 2LL * nTrim;
        line.m_vDir.m_SetLength(static_cast<int>(
            std::clamp<long long>(nLength, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
    return line;
}

CLine ComputeLabelLine(const CNormalWall& wall, const CZORMapping& mapping)
{
    const int a = wall.m_HasReflexCorner() ? -mapping.m_ScreenToWorldLength(kReflexLabelPixels)
                                           : mapping.m_ScreenToWorldLength(kLabelGapPixels) + wall.m_GetMaxThickness();
    return ComputeShiftedWallLine(wall, a, mapping.m_ScreenToWorldLength(kLabelTrimPixels));
}

CMRect ComputeSizeLabelRect(const CNormalWall& wall, const CZORMapping& mapping, int nInternal, int nExternal)
{
    int nSide = 0;
    if (wall.m_HasReflexCorner()) {
        nSide = -mapping.m_ScreenToWorldLength(kReflexLabelPixels);
    } else if (const CWallSection* pMiddle = wall.m_GetSectionAt(wall.m_GetLength() / 2)) {
        nSide = mapping.m_ScreenToWorldLength(kLabelGapPixels) + pMiddle->m_GetThickness(nInternal, nExternal);
    }
    const CLine line = ComputeShiftedWallLine(wall, nSide, mapping.m_ScreenToWorldLength(kLabelTrimPixels));
    const CMPoint c = line.m_GetMidPoint();
    const int w = mapping.m_ScreenToWorldLength(kLabelHalfWidthPixels);
    const int h = mapping.m_ScreenToWorldLength(kLabelHalfHeightPixels);
    return CMRect(c.x - w, c.y - h, c.x + w, c.y + h);
}

std::vector<CMPoint> ComputeCurveFarSide(const std::vector<CMPoint>& face, const CMPoint& ptFirst,
                                         const CMPoint& ptLast, int nThickness)
{
    std::vector<CMPoint> far(face.size());
    if (face.empty())
        return far;
    far.front() = ptFirst;
    far.back() = ptLast;
    for (size_t i = 1; i + 1 < face.size(); ++i) {
        const CMVector u = (face[i] - face[i - 1]).m_GetScaled(nThickness);
        const CMVector v = (face[i + 1] - face[i]).m_GetScaled(nThickness);
        const int wx = static_cast<int>((static_cast<long long>(u.x) + v.x) / 2);
        const int wy = static_cast<int>((static_cast<long long>(u.y) + v.y) / 2);
        far[i] = face[i] + CMVector(wy, -wx);
    }
    return far;
}

int32_t AddWallToHash(int32_t nHash, const CMPoint& ptStart, const CMVector& vDirection)
{
    uint32_t h = static_cast<uint32_t>(nHash);
    for (const int nValue : {ptStart.x, ptStart.y, vDirection.x, vDirection.y})
        h = h * 33u + static_cast<uint32_t>(nValue);
    return static_cast<int32_t>(h);
}

int32_t ShapeHashSeed()
{
    return static_cast<int32_t>(kShapeHashSeed);
}

void DeriveWallLengths(const std::vector<CNormalWall*>& walls)
{
    for (CNormalWall* pWall : walls) {
        if (pWall->m_IsSizeEntered())
            pWall->m_SetEnteredLengthValue(0);
    }

    long long nSumX = 0;
    long long nSumY = 0;
    int nHorizontal = 0;
    int nVertical = 0;
    CNormalWall* pLastHorizontal = nullptr;
    CNormalWall* pLastVertical = nullptr;
    for (CNormalWall* pWall : walls) {
        if (!pWall->m_GetDirection().m_IsAxisAligned())
            return;
        const int32_t nLength = pWall->m_GetEnteredLength();
        if (nLength > 0) {
            const CMVector v(nLength, 0, pWall->m_GetAngleAt(0));
            nSumX += v.x;
            nSumY += v.y;
        } else if (pWall->m_GetDirection().y != 0) {
            ++nVertical;
            pLastVertical = pWall;
        } else {
            ++nHorizontal;
            pLastHorizontal = pWall;
        }
    }
    if (nHorizontal == 1)
        pLastHorizontal->m_SetEnteredLengthValue(static_cast<int32_t>(std::min<long long>(std::llabs(nSumX), INT32_MAX)));
    if (nVertical == 1)
        pLastVertical->m_SetEnteredLengthValue(static_cast<int32_t>(std::min<long long>(std::llabs(nSumY), INT32_MAX)));
}

std::vector<int32_t> BuildWallIndexList(const std::vector<CNormalWall*>& walls)
{
    std::vector<int32_t> list;
    std::vector<int32_t> hidden;
    const auto isHidden = [&hidden](int32_t nId) {
        return std::find(hidden.begin(), hidden.end(), nId) != hidden.end();
    };
    const size_t n = walls.size();
    for (size_t i = 0; i < n; ++i) {
        const CNormalWall* w = walls[i];
        if (isHidden(w->m_GetId()))
            continue;
        bool bKeep = true;
        const CMPoint e = w->m_GetEnd();
        const CMVector& dw = w->m_GetDirection();
        for (size_t j = i + 2; j < n; ++j) {
            const CNormalWall* v = walls[j];
            const CMPoint s = v->m_GetStart();
            const bool bPartner = v->m_GetDirection() == -dw && ((e.x == s.x && dw.x != 0) || (e.y == s.y && dw.y != 0));
            if (!bPartner)
                continue;
            if (v->m_IsSizeEntered() && !w->m_IsSizeEntered())
                hidden.push_back(v->m_GetId());
            else if (w->m_GetBandRect(-1).top < v->m_GetBandRect(-1).top)
                hidden.push_back(v->m_GetId());
            else
                bKeep = false;
        }
        if (bKeep)
            list.push_back(static_cast<int32_t>(i));
    }
    return list;
}

bool RepairCollapsedShape(const std::vector<CNormalWall*>& walls, bool& bRepaired)
{
    bRepaired = false;
    CMRect rc;
    for (size_t i = 0; i < walls.size(); ++i) {
        if (i == 0)
            rc.m_SetRect(walls[0]->m_GetStart(), walls[0]->m_GetStart());
        else
            rc.m_ExtendTo(walls[i]->m_GetStart());
    }
    if (rc.m_Width() != 0 && rc.m_Height() != 0)
        return true;
    if (walls.size() != 4)
        return false;
    CMVector v(kRepairSquareSide, 0);
    walls[0]->m_SetStart(rc.m_TopLeft());
    for (size_t i = 1; i < 4; ++i) {
        walls[i]->m_SetStart(walls[i - 1]->m_GetStart() + v);
        v.m_Rotate90();
    }
    bRepaired = true;
    return true;
}

} // namespace Quorin
