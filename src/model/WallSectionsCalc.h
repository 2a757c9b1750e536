#pragma once

// The geometry behind a room's recalculation: which walls of neighbouring
// rooms lie against a chain wall and the stretches they cut it into, the
// outer corner at a wall's start, the hit quadrilateral, the size-label line
// and box, the outline of a curved wall, and the room-level passes over the
// ring of chain walls (shape fingerprint, derived lengths, label list,
// repair of a collapsed room).

#include "geometry/MLine.h"
#include "geometry/MRect.h"

#include <cstdint>
#include <vector>

class CWall;
class CNormalWall;
class CZORMapping;

namespace Quorin {

// A stretch [start, end] of a chain wall and the wall of another room that
// lies against it (null for a stretch facing outside).
struct SectionRange {
    int32_t m_nStart = 0;
    int32_t m_nEnd = 0;
    CWall* m_pWall = nullptr;
    // Where stretches overlap, the lower rank takes the overlap: the
    // neighbour's room id, then its wall's id, which neither a turn nor a
    // flip of the plan changes.
    int64_t m_nRank = 0;

    bool operator==(const SectionRange& o) const
    {
        return m_nStart == o.m_nStart && m_nEnd == o.m_nEnd && m_pWall == o.m_pWall;
    }
};

// Opposite directions: within 0.01 rad when both are axis-parallel, within
// 5 degrees when neither is; one of each never.
bool AreWallsOpposite(const CMVector& vThis, const CMVector& vOther);

// False when AreWallsOpposite is sure to be false without its angles: two
// non-zero directions at most a right angle apart are never within the
// (small) opposite tolerance. Worked out without branches, for loops over
// many walls whose outcomes follow no pattern.
inline bool MayWallsBeOpposite(const CMVector& vThis, const CMVector& vOther)
{
    const bool bThisZero = (vThis.x == 0) & (vThis.y == 0);
    const bool bOtherZero = (vOther.x == 0) & (vOther.y == 0);
    const double dDot = static_cast<double>(vThis.x) * vOther.x + static_cast<double>(vThis.y) * vOther.y;
    return bThisZero | bOtherZero | (dDot < 0.0);
}

// Whether the other wall runs against this one and its start lies within the
// sum of their thicknesses from this wall's line.
bool DoesWallLieAgainst(const CWall& wall, const CWall& other);

// The stretch of the wall that the other chain wall (lying against it)
// covers. The thicknesses of the other wall's neighbours at the ends that
// touch this wall (the first section of its next wall, the last section of
// its previous wall) are read only where they decide. False when it covers
// nothing.
bool GetAdjoiningOverlap(const CWall& wall, const CNormalWall& other, int nInternal, int32_t& nStart, int32_t& nEnd);

// Every chain wall of the candidates that lies against the wall with the
// stretch it covers, sorted by start, then end. The candidates are the walls
// of the other rooms that take part.
std::vector<SectionRange> CollectAdjoiningRanges(const CNormalWall& wall, const std::vector<CNormalWall*>& candidates,
                                                 int nInternal);

// Turns the sorted stretches into ranges that cover the wall from 0 to its
// length, filling the gaps with outside ranges; an inner outside gap shorter
// than the external thickness is closed up. A bit of the wall that several
// stretches cover goes to the one of lowest rank, of equal ranks to the
// first in order.
std::vector<SectionRange> MakeSectionRanges(const std::vector<SectionRange>& entries, int nLength, int nExternal);

// The outer corner at a chain wall's start and the corner marker around it.
struct OuterCorner {
    CMPoint m_ptOuterStart;
    CMPoint m_ptMarker;
    int m_nHalfSize = 0;
};
OuterCorner ComputeOuterStartCorner(const CNormalWall& wall, int nInternal, int nExternal);

// The hit quadrilateral of a wall from its outer start and outer end corners,
// at least nMinSize wide and high.
CMQuad ComputeOutlineQuad(const CWall& wall, const CMPoint& ptOuterStart, const CMPoint& ptOuterEnd, int nMinSize);

// The wall line moved sideways by nSide (to the thickness side when positive)
// and shortened by nTrim at each end.
CLine ComputeShiftedWallLine(const CWall& wall, int nSide, int nTrim);

// The line along which the wall's size label is drawn.
CLine ComputeLabelLine(const CNormalWall& wall, const CZORMapping& mapping);

// The box of the wall's size label.
CMRect ComputeSizeLabelRect(const CNormalWall& wall, const CZORMapping& mapping, int nInternal, int nExternal);

// The far side of a curved wall: points 1..13 follow the face at the
// thickness, the two ends are given.
std::vector<CMPoint> ComputeCurveFarSide(const std::vector<CMPoint>& face, const CMPoint& ptFirst,
                                         const CMPoint& ptLast, int nThickness);

// Folds one wall's start and direction into a shape fingerprint.
int32_t AddWallToHash(int32_t nHash, const CMPoint& ptStart, const CMVector& vDirection);
// The fingerprint of no walls, which AddWallToHash folds each chain wall
// into in turn.
int32_t ShapeHashSeed();

// Clears derived lengths, then, in a room of axis-parallel walls, gives the
// one wall without a typed length on each axis the length that closes it.
void DeriveWallLengths(const std::vector<CNormalWall*>& walls);

// The indices of the walls that show their size label: of two walls facing
// each other along the same line only one does.
std::vector<int32_t> BuildWallIndexList(const std::vector<CNormalWall*>& walls);

// Checks the extent of the wall starts. A room whose corners have collapsed
// onto a line is usable only with four walls, which then become a
// 2000 x 2000 square at the top-left of that extent (bRepaired is set, so
// that the caller can report it). Answers false for a collapsed room of any
// other wall count, true otherwise.
bool RepairCollapsedShape(const std::vector<CNormalWall*>& walls, bool& bRepaired);

} // namespace Quorin
