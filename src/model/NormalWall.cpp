// CNormalWall: the ring of chain walls, the "<NW>" record, typed lengths,
// direction updates, corner angles, reversal and merges. Its other parts:
// NormalWallSections.cpp (sections, outlines, hit tests) and
// NormalWallCurve.cpp (curved walls).

#include "model/NormalWall.h"

#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "geometry/Curves.h"
#include "geometry/Mapping.h"
#include "geometry/MPolygon.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/PlanIds.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/WallExtender.h"
#include "model/WallItemCreator.h"
#include "model/ZORData.h"
#include "model/WallThickness.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// A typed length this much away from the drawn one is a big change.
constexpr int kBigLengthChange = 200;
// A corner moved by a typed length snaps to a wall face this near.
constexpr int kTypedLengthSnap = 200;
// A corner does not move closer than this to the previous corner.
constexpr double kMinCornerDistance = 500.0;
// Guards the walks along the ring of a damaged room.
constexpr int kMaxRingSteps = 100000;

// The difference of two angles brought into (-pi, pi].
double AngleDifference(double a, double b)
{
    // fmod keeps the sign of the difference and leaves it within one turn, so a single correction
    // is enough: 0.1 - 6.2 = -6.1 becomes about 0.18.
    double d = std::fmod(a - b, kGeomTwoPi);
    if (d <= -kGeomPi)
        d += kGeomTwoPi;
    else if (d > kGeomPi)
        d -= kGeomTwoPi;
    return d;
}

// The angle brought into [0, 2 pi) by whole turns.
double WholeTurns(double a)
{
    // A negative angle stays negative after fmod, so it needs one more turn: -pi/2 becomes 3 pi/2.
    double d = std::fmod(a, kGeomTwoPi);
    if (d < 0)
        d += kGeomTwoPi;
    return d;
}

double WallAngle(const CWall* pWall)
{
    return pWall->m_GetAngleAt(0);
}

bool IsAxisParallel(const CWall* pWall)
{
    return pWall->m_GetDirection().m_IsAxisAligned();
}

// How a wall on the way between two measured walls counts towards the
// distance along the angle: +1 along it, -1 against it, 0 across it, and
// nullopt when it runs any other way.
std::optional<int> ChainDirectionSign(const CWall& wall, double dAngle)
{
    const double a = wall.m_GetDirection().m_GetAngle();
    // Comparing through AngleDifference keeps the test right across the 0 / 2 pi seam. With dAngle
    // 0, a wall at pi gives -1 and one at 3 pi/2 gives 0.
    const auto near = [a](double b) { return std::fabs(AngleDifference(a, b)) < kGeomQuarterTurnTolerance; };
    if (near(dAngle))
        return 1;
    if (near(dAngle + kGeomPi))
        return -1;
    if (near(dAngle + kGeomHalfPi) || near(dAngle + kGeomThreeHalfPi))
        return 0;
    return std::nullopt;
}

// Walls visited at most on the way to the other wall of a measure line.
constexpr int kMaxChainSteps = 100;

// The number of wall starts of the floor's rooms with x (or y) equal to the value.
int CountWallStartsAt(const CFloor* pFloor, bool bX, int nValue)
{
    if (pFloor == nullptr)
        return 0;
    int nCount = 0;
    // The cast is there to reach the room list of a const floor; the walls are only read.
    for (CRoom* pRoom : const_cast<CFloor*>(pFloor)->m_GetRooms().m_GetRooms()) {
        if (pRoom == nullptr)
            continue;
        // The comparison is exact, and the wall being tidied is counted along with the others when
        // its room belongs to this floor.
        for (const auto& pOther : pRoom->m_GetWalls()) {
            const CMPoint& pt = pOther->m_GetStart();
            if ((bX ? pt.x : pt.y) == nValue)
                ++nCount;
        }
    }
    return nCount;
}

} // namespace

// ---- CNormalWall ----

CNormalWall::CNormalWall(CRoom* pRoom, std::unique_ptr<Quorin::IWallExtender> pExtender,
                         std::unique_ptr<Quorin::WallItemCreator> pItemCreator)
    : CWall(pRoom, std::move(pExtender), std::move(pItemCreator))
    , m_pCorner(std::make_unique<CWallCorner>())
{
}

// The neighbours' links to this wall are not touched here, so the ring has to be relinked by the
// code that takes the wall out.
CNormalWall::~CNormalWall()
{
    // The base destructor runs last, but the room must drop the items on this
    // wall while the wall is still whole.
    if (m_pRoom != nullptr) {
        m_pRoom->m_RemoveWallItems(this);
        if (m_pRoom->m_GetCurrentWall() == this)
            m_pRoom->m_SetCurrentWall(nullptr);
    }
    // The perimeter walls that follow this wall go with it. Each perimeter
    // leaves the list as it does so; one that left it meanwhile is done.
    const std::vector<CPerimeter*> perimeters = m_Perimeters;
    for (CPerimeter* pPerimeter : perimeters) {
        if (std::find(m_Perimeters.begin(), m_Perimeters.end(), pPerimeter) != m_Perimeters.end())
            pPerimeter->m_RemoveWallsOn(this);
    }
    m_pNextWall = nullptr;
    m_pPrevWall = nullptr;
    // Out of the vector first: a section's destructor reaches the walls it
    // lies against, which may look back at this wall's sections.
    std::vector<std::unique_ptr<CWallSection>> sections;
    sections.swap(m_Sections);
    // The sections go one at a time from the last to the first while m_Sections is already empty,
    // so a look back at this wall finds no half-destroyed section.
    while (!sections.empty())
        sections.pop_back();
    m_PendingSections.clear();
    m_OutlinePoints.clear();
    m_SquaredOutlinePoints.clear();
    m_Perimeters.clear();
    m_pCurve.reset();
    m_pCorner.reset();
}

// Sets one side of the link only; the other wall's previous pointer has to be set as well, or
// m_InsertBetween used, which does both sides. Setting the same wall again reports no move.
void CNormalWall::m_SetNextWall(CNormalWall* pWall)
{
    if (pWall == m_pNextWall)
        return;
    m_pNextWall = pWall;
    m_NoteMoved();
}

void CNormalWall::m_SetPrevWall(CNormalWall* pWall)
{
    if (pWall == m_pPrevWall)
        return;
    m_pPrevWall = pWall;
    m_NoteMoved();
}

// Links both sides at once, and either neighbour may be null. The stored directions are not
// recomputed, so m_UpdateDirection or m_SetDirectionToNext has to follow once the corners are in
// place.
void CNormalWall::m_InsertBetween(CNormalWall* pPrev, CNormalWall* pNext)
{
    m_pPrevWall = pPrev;
    m_pNextWall = pNext;
    if (pNext != nullptr)
        pNext->m_pPrevWall = this;
    if (pPrev != nullptr)
        pPrev->m_pNextWall = this;
    m_NoteMoved();
}

// Stores the value and its mark without moving a corner. Zero or a negative length means that
// nothing is typed. m_SetEnteredLength is the one that changes the drawing.
void CNormalWall::m_SetEnteredLengthValue(int32_t nLength)
{
    m_nEnteredLength = nLength;
    m_bSizeEntered = nLength > 0 ? 1 : 0;
}

// A missing neighbour counts as free. Both fields are tested because a wall can carry the size
// mark without a typed length of its own.
bool CNormalWall::m_AreNeighboursFree() const
{
    const auto isFree = [](const CNormalWall* p) {
        return p == nullptr || (p->m_nEnteredLength <= 0 && p->m_bSizeEntered == 0);
    };
    return isFree(m_pNextWall) && isFree(m_pPrevWall);
}

int32_t CNormalWall::m_GetEffectiveLength() const
{
    return m_nEnteredLength >= 1 ? m_nEnteredLength : m_GetLength();
}

void CNormalWall::m_UpdateNeighboursOutOfScale()
{
    if (m_pNextWall == nullptr || m_pPrevWall == nullptr)
        return;
    if (!m_pNextWall->m_HasEnteredLength() && !m_pPrevWall->m_HasEnteredLength())
        return;
    // The two results come packed in one int, the low byte for the previous wall and the next byte
    // for the next wall: 0x0100 clears the mark of the previous wall and sets 1 on the next.
    const int nFlags =
        WallDragOutOfScaleFlags(m_pPrevWall, m_pNextWall, m_pPrevWall->m_GetLine(), m_pNextWall->m_GetLine());
    m_pPrevWall->m_SetOutOfScale(nFlags & 0xFF);
    m_pNextWall->m_SetOutOfScale((nFlags >> 8) & 0xFF);
}

void CNormalWall::m_ClearEnteredLength()
{
    m_nEnteredLength = 0;
    if (m_pRoom != nullptr)
        m_pRoom->m_DeriveLengths();
}

bool CNormalWall::m_MergeNextIntoThis(CZORData* pData, CZORMapping* pMapping)
{
    return m_pRoom != nullptr && m_pRoom->m_MergeNextWall(pData, pMapping, this);
}

bool CNormalWall::m_MergePrevIntoThis(CZORData* pData, CZORMapping* pMapping)
{
    return m_pRoom != nullptr && m_pRoom->m_MergePrevWall(pData, pMapping, this);
}

// Looks at the corner between the two walls: the last section here against the outside sections of
// the next wall. A last section that is not on the perimeter, or a next wall shorter than 1, never
// keeps the walls apart.
bool CNormalWall::m_CarriesOtherThicknessThan(const CNormalWall& next) const
{
    const CWallSection* pLast = m_GetLastSection();
    return pLast != nullptr && pLast->m_IsOnPerimeter() && next.m_GetLength() >= 1
           && !next.m_AllOutsideSectionsHave(pLast->m_GetThicknessOverride());
}

void CNormalWall::m_MergeCollinearNeighbours(CZORData* pData, CZORMapping* pMapping, bool bKeepPrev)
{
    // Every merge relinks the ring, so the neighbours are read afresh each
    // time; after the last merge this wall may no longer exist. Walls in
    // line of other thicknesses stay apart.
    CRoom* pRoom = m_pRoom;
    if (pRoom == nullptr)
        return;
    const auto joins = [](const CNormalWall& wall, const CNormalWall& next) {
        return wall.m_IsSameDirectionAs(next) && !wall.m_CarriesOtherThicknessThan(next);
    };
    if (m_pNextWall != nullptr && joins(*this, *m_pNextWall))
        pRoom->m_MergeNextWall(pData, pMapping, this);
    CNormalWall* pPrev = m_pPrevWall;
    CNormalWall* pBeforePrev = pPrev != nullptr ? pPrev->m_pPrevWall : nullptr;
    // This pair lies wholly before this wall. pPrev may be gone once it is merged, so the method
    // returns rather than test that pointer again below.
    if (pBeforePrev != nullptr && joins(*pBeforePrev, *pPrev)) {
        pRoom->m_MergeNextWall(pData, pMapping, pBeforePrev);
        return;
    }
    // This merge can remove this very wall, so it must stay the last step and no member may be
    // touched after it.
    if (!bKeepPrev && pPrev != nullptr && joins(*pPrev, *this))
        pRoom->m_MergeNextWall(pData, pMapping, pPrev);
}

CHeatLossSection* CNormalWall::m_GetHeatLossSection(CZORMapping* pMapping)
{
    CFloor* pFloor = m_pRoom != nullptr ? m_pRoom->m_GetFloor() : nullptr;
    CPerimeter* pPerimeter = pFloor != nullptr ? pFloor->m_GetPerimeter(pMapping, true, 1) : nullptr;
    return pPerimeter != nullptr ? pPerimeter->m_FindHeatLossSection(this) : nullptr;
}

void CNormalWall::m_AddToPerimeter(CPerimeter* pPerimeter)
{
    for (size_t i = 0; i < m_Sections.size(); ++i) {
        CWallSection* pSection = m_Sections[i].get();
        // A section is taken up when it starts a run and the perimeter does not hold it yet;
        // without the second test a section reached by an earlier run would be walked twice.
        if (!pSection->m_StartsPerimeterRun()
            || pPerimeter->m_FindWallHolding(this, static_cast<int32_t>(i)) != nullptr)
            continue;
        // Once a run passed this wall's last section, the rest is walked.
        if (pSection->m_WalkPerimeter(pPerimeter))
            break;
    }
}

int32_t CNormalWall::m_CountWallItems(CZORMapping* pMapping, int nHeatLossType)
{
    return m_pRoom != nullptr ? m_pRoom->m_CountWallItems(pMapping, this, nHeatLossType) : 0;
}

// Both corners must make a quarter turn in the same sense along the ring. For a wall at angle 0
// the next must run at pi/2 and the previous at 3 pi/2; a next wall at 3 pi/2 is square too but
// turns the other way and fails.
bool CNormalWall::m_HasSquareCornersBothEnds() const
{
    if (m_pNextWall == nullptr || m_pPrevWall == nullptr)
        return false;
    const double a = WallAngle(this);
    return std::fabs(AngleDifference(WallAngle(m_pNextWall), a + kGeomHalfPi)) < kGeomQuarterTurnTolerance
        && std::fabs(AngleDifference(WallAngle(m_pPrevWall), a + kGeomThreeHalfPi)) < kGeomQuarterTurnTolerance;
}

double CNormalWall::m_GetStartTurn() const
{
    if (m_pPrevWall == nullptr)
        return kGeomPi;
    // Two walls in line differ by 0 and so give pi, the same value as for a wall with no previous
    // one.
    return NormaliseAngle(WallAngle(m_pPrevWall) - WallAngle(this) + kGeomPi);
}

bool CNormalWall::m_HasReflexCorner() const
{
    if (m_pNextWall == nullptr || m_pPrevWall == nullptr)
        return false;
    const double a = WallAngle(this);
    // Each turn is brought into [0, 2 pi), so a turn the other way shows up as more than pi: going
    // from 0 to pi/2 gives pi/2, going from 0 to 3 pi/2 gives 3 pi/2 and counts as reflex.
    const double b = WholeTurns(a - WallAngle(m_pPrevWall));
    const double f = WholeTurns(WallAngle(m_pNextWall) - a);
    return b > kGeomPi || f > kGeomPi;
}

CWallSection* CNormalWall::m_GetSection(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_GetSectionCount())
        return nullptr;
    return m_Sections[static_cast<size_t>(nIndex)].get();
}

// An offset beyond either end is pulled back onto the wall. Where two sections meet the earlier
// one wins: with 0-2000 and 2000-5000, offset 2000 gives the first. The result is null when there
// are no sections or the offset falls into a gap.
CWallSection* CNormalWall::m_GetSectionAt(int nOffset) const
{
    if (m_Sections.empty())
        return nullptr;
    const int nAt = std::min(std::max(nOffset, 0), m_GetLength());
    for (const auto& pSection : m_Sections) {
        if (pSection->m_GetStart() <= nAt && nAt <= pSection->m_GetEnd())
            return pSection.get();
    }
    return nullptr;
}

CWallSection* CNormalWall::m_CreateSection(CWall* pAdjoiningWall, int32_t nStart, int32_t nEnd)
{
    // The count is read before the vector grows, so the new section's index equals its place in
    // m_Sections. The wall owns the section, and the returned pointer is valid only as long as it
    // stays there.
    m_Sections.push_back(
        std::make_unique<CWallSection>(this, m_GetSectionCount(), pAdjoiningWall, nStart, nEnd, 0));
    if (pAdjoiningWall == nullptr)
        ++m_nOutsideSections;
    // Zero marks the cached maximum as unknown; m_GetMaxThickness works it out again with the new
    // section.
    m_nMaxThickness = 0;
    return m_Sections.back().get();
}

bool CNormalWall::m_IsCurrentWallOfRoom(const CNormalWall* pWall) const
{
    return pWall != nullptr && m_pRoom != nullptr && m_pRoom->m_GetCurrentWall() == pWall;
}

// Stores the typed length and, with bApply, moves one corner so that the drawn wall takes that
// length. Where the neighbour may not move, the typed length stays and m_bOutOfScale becomes 1.
// m_bSizeEntered is not changed here.
void CNormalWall::m_SetEnteredLength(const CMPoint& ptReference, int32_t nLength, int nDefaultThickness,
                                     bool bRecompute, bool bApply)
{
    m_nEnteredLength = nLength;
    if (!bApply)
        return;
    if (m_pNextWall == nullptr || m_pPrevWall == nullptr)
        return;

    // The end moves by default. The choice of side below is made only when the typed length
    // differs from the drawn one.
    const int nDrawn = m_GetLength();
    bool bMoveEnd = true;
    bool bMoveStart = false;
    if (nLength != nDrawn) {
        m_bOutOfScale = 0;
        if (m_nEnteredLength <= 0) {
            // The typed length was taken away: the lengths the room derived
            // from it no longer hold.
            if (bRecompute && m_pRoom != nullptr)
                m_pRoom->m_DeriveLengths();
            return;
        }
        // The subtraction is done in 64 bits so that it cannot overflow. From 3000, a typed 3200
        // is still a small change and 3201 is a big one.
        const long long nChange = std::llabs(static_cast<long long>(nDrawn) - nLength);
        const bool bSide = m_ChooseSideToMove(ptReference, nChange > kBigLengthChange);
        bMoveStart = bSide;
        bMoveEnd = !bSide;
    }
    if (m_nEnteredLength <= 0)
        return;
    // The wall's direction at the typed length. With direction (3000, 0) and 3500 typed, the end
    // goes to the start plus (3500, 0), or else the start shifts by (3000, 0) - (3500, 0) = (-500,
    // 0).
    const CMVector s(m_vDirection, static_cast<int>(m_nEnteredLength));

    // A square neighbour next to the oblique wall the user is working on
    // keeps that wall as it is: move the other end instead.
    if (bMoveEnd && IsAxisParallel(m_pNextWall) && m_pNextWall->m_pNextWall != nullptr
        && !IsAxisParallel(m_pNextWall->m_pNextWall) && m_IsCurrentWallOfRoom(m_pNextWall->m_pNextWall)) {
        bMoveEnd = false;
        bMoveStart = true;
    } else if (bMoveStart && IsAxisParallel(m_pPrevWall) && m_pPrevWall->m_pPrevWall != nullptr
               && !IsAxisParallel(m_pPrevWall->m_pPrevWall) && m_IsCurrentWallOfRoom(m_pPrevWall->m_pPrevWall)) {
        bMoveStart = false;
        bMoveEnd = true;
    }

    // A neighbour that lies against another room stays where it is.
    if (bMoveEnd) {
        // The section that touches the shared corner decides. A neighbour without sections is
        // treated as fixed as well.
        const CWallSection* pFirst = m_pNextWall->m_GetFirstSection();
        if (pFirst == nullptr || !pFirst->m_IsOnPerimeter()) {
            m_bOutOfScale = 1;
            return;
        }
    }
    if (bMoveStart) {
        const CWallSection* pLast = m_pPrevWall->m_GetLastSection();
        if (pLast == nullptr || !pLast->m_IsOnPerimeter()) {
            m_bOutOfScale = 1;
            return;
        }
    }

    // A piece of a split wall next to the other piece: moving that piece
    // along the line would pull the corner beyond it off square, so the
    // other piece takes up the change, as long as some of it is left.
    CNormalWall* pPiece = bMoveEnd ? m_pNextWall : (bMoveStart ? m_pPrevWall : nullptr);
    if (pPiece != nullptr && m_IsSameDirectionAs(*pPiece) && !m_IsCurved() && !pPiece->m_IsCurved()) {
        // With pieces of 2000 and 1500, typing 2500 leaves 1000 for the other piece, while 3500
        // would leave nothing and is refused. The sum is taken in 64 bits.
        if (m_nEnteredLength >= static_cast<long long>(m_GetLength()) + pPiece->m_GetLength()) {
            m_bOutOfScale = 1;
            return;
        }
        // Only the corner between the pieces moves; the far end of each piece stays, so the line
        // as a whole keeps its length.
        if (bMoveEnd)
            m_pNextWall->m_SetStart(m_ptStart + s);
        else
            m_SetStart(m_ptStart + (m_vDirection - s));
        return;
    }

    // A corner that comes to lie near the face of another wall snaps to it,
    // so that the moved neighbour lines up with that wall.
    if (bMoveEnd) {
        CMPoint ptNewEnd = m_ptStart + s;
        if (IsAxisParallel(m_pNextWall)) {
            const CMVector& v = m_pNextWall->m_GetDirection();
            // The search runs along the neighbour's line through the new end. A match replaces
            // that end, so the drawn length can then differ from the typed one.
            const WallMatch match = m_pNextWall->m_FindWallPosition(m_pRoom, v, CLine(ptNewEnd, v),
                                                                    kTypedLengthSnap, nDefaultThickness, false);
            if (match.m_pWall != nullptr)
                ptNewEnd = match.m_Line.m_ptStart;
            // An axis-parallel neighbour is shifted as a whole and keeps its direction. This wall
            // is passed as the stop, so its own start stays put if the shift runs all the way
            // round the ring.
            m_pNextWall->m_MoveStartAlong(ptNewEnd, this);
        } else {
            // An oblique neighbour keeps its far end and takes up the change by altering its angle
            // and length.
            m_pNextWall->m_SetStart(ptNewEnd);
        }
    } else if (bMoveStart) {
        const CMVector delta = m_vDirection - s;
        CMPoint ptNewStart = m_ptStart + delta;
        if (IsAxisParallel(m_pPrevWall)) {
            // The previous wall is moved by the same amount before the search, since the match is
            // looked for from its new place.
            const CMPoint ptPrevStart = m_pPrevWall->m_GetStart() + delta;
            m_pPrevWall->m_SetStart(ptPrevStart);
            const CMVector& v = m_pPrevWall->m_GetDirection();
            const WallMatch match = m_pPrevWall->m_FindWallPosition(m_pRoom, v, CLine(ptPrevStart, v),
                                                                    kTypedLengthSnap, nDefaultThickness, false);
            if (match.m_pWall != nullptr) {
                m_pPrevWall->m_SetStart(match.m_Line.m_ptStart);
                // This wall's start is also the previous wall's end, so it is set one wall vector
                // beyond the snapped start.
                ptNewStart = match.m_Line.m_ptStart + v;
            }
        }
        m_SetStart(ptNewStart);
    }
}

// Returns true to move the start and false to move the end. a says how firmly the previous wall is
// held and b the next; the corner at the weaker one moves. Each weaker criterion is consulted only
// while both scores are still 0.
bool CNormalWall::m_ChooseSideToMove(const CMPoint& ptReference, bool bBigChange)
{
    if (m_pNextWall == nullptr || m_pPrevWall == nullptr)
        return true;
    int a = m_GetAnchorScore(m_pPrevWall, false);
    int b = m_GetAnchorScore(m_pNextWall, false);
    if (a == 0 && b == 0) {
        // A next wall without a typed length can give way, which counts in favour of keeping the
        // previous one. When neither neighbour has a typed length both get 3, and the tie is
        // settled by the reference point below.
        if (!m_pNextWall->m_HasEnteredLength())
            a = 3;
        if (!m_pPrevWall->m_HasEnteredLength())
            b = 3;
    }
    if (a == 0 && b == 0) {
        a = m_GetAnchorScore(m_pPrevWall, true);
        b = m_GetAnchorScore(m_pNextWall, true);
    }
    if (a == 0 && b == 0) {
        if (m_IsCurrentWallOfRoom(m_pNextWall))
            b = 2;
        if (m_IsCurrentWallOfRoom(m_pPrevWall))
            a = 2;
    }
    if (a == 0 && b == 0) {
        // An oblique previous wall speaks for moving the start, an oblique next wall for moving
        // the end.
        if (!IsAxisParallel(m_pPrevWall))
            b = 1;
        if (!IsAxisParallel(m_pNextWall))
            a = 1;
    }
    // Two zeros give false here, so the end moves. Only a tie of positive scores goes on, and a
    // small change then moves the start.
    if (a != b || a <= 0 || b <= 0)
        return a < b;

    if (!bBigChange)
        return true;
    if (m_pRoom != nullptr && m_pRoom->m_GetFloor() != nullptr)
        m_pRoom->m_GetFloor()->m_UpdateBounds(m_pRoom->m_GetData(), true);

    const CMPoint ptMid = m_GetLine().m_GetMidPoint();
    const int dx = m_vDirection.x;
    const int dy = m_vDirection.y;
    bool bNearEnd = true;
    // Finds which half of the wall the reference point lies in, along the wall's own direction.
    // For a wall from x = 0 to 4000, x = 3000 is near the end, and the end is then the side to
    // move. For an oblique wall it stays at the end.
    if (dx != 0 && dy == 0)
        bNearEnd = dx > 0 ? ptReference.x >= ptMid.x : ptReference.x < ptMid.x;
    else if (dx == 0)
        bNearEnd = dy > 0 ? ptReference.y >= ptMid.y : ptReference.y < ptMid.y;

    const bool bNextOblique = !IsAxisParallel(m_pNextWall);
    const bool bPrevOblique = !IsAxisParallel(m_pPrevWall);
    if (dx == 0) {
        if (bNearEnd && bNextOblique) {
            if (m_IsCurrentWallOfRoom(m_pNextWall))
                bNearEnd = false;
        } else if (!bNearEnd && bPrevOblique) {
            if (m_IsCurrentWallOfRoom(m_pPrevWall))
                bNearEnd = true;
        }
    }
    // The room's current wall, if oblique, keeps its corner even when the reference point is
    // beside it: near the end this moves the start, and in the case below, near the start, it
    // moves the end.
    if (bNearEnd && bNextOblique && m_IsCurrentWallOfRoom(m_pNextWall))
        return true;
    if (!bNearEnd && bPrevOblique)
        return !m_IsCurrentWallOfRoom(m_pPrevWall);
    return !bNearEnd;
}

// Scores how firmly a wall is held, from 7 down to 4, or 0 if nothing holds it. A wall lying
// wholly against one other wall beats one that touches another in some section, and that beats one
// merely lined up with walls on the floor. m_ChooseSideToMove fills in its marks 3 to 1 only where
// both walls score 0.
int CNormalWall::m_GetAnchorScore(const CNormalWall* pWall, bool bAlsoFloorBelow)
{
    if (pWall == nullptr)
        return 0;
    const int nSections = pWall->m_GetSectionCount();
    if (nSections == 1) {
        const CWall* pAdjoining = pWall->m_GetFirstSection()->m_GetAdjoiningWall();
        if (pAdjoining != nullptr) {
            const CNormalWall* pOther = pAdjoining->m_GetNormalWall();
            if (pOther != nullptr && pOther->m_GetSectionCount() == 1
                && pOther->m_GetFirstSection()->m_GetAdjoiningWall() != nullptr)
                return 7;
            return 6;
        }
    }
    for (const auto& pSection : pWall->m_Sections) {
        if (pSection->m_GetAdjoiningWall() != nullptr)
            return 5;
    }
    const CRoom* pRoom = pWall->m_GetRoom();
    if (pRoom == nullptr)
        return 0;
    const bool bHorizontal = pWall->m_GetDirection().y == 0;
    const CFloor* pFloor = pRoom->m_GetFloor();
    if (pFloor != nullptr && pFloor->m_IsLinedUp(pWall, pWall->m_GetStart(), bHorizontal) != 0)
        return 4;
    // The floor below is consulted only on the second pass of m_ChooseSideToMove, after typed
    // lengths have failed to decide.
    if (bAlsoFloorBelow && pFloor != nullptr && pFloor->m_GetData() != nullptr) {
        const CFloor* pBelow = pFloor->m_GetData()->m_GetAdjacentFloor(pFloor, true);
        if (pBelow != nullptr && pBelow->m_IsLinedUp(pWall, pWall->m_GetStart(), bHorizontal) != 0)
            return 4;
    }
    return 0;
}

bool CNormalWall::m_MoveStartTo(const CMPoint& pt)
{
    // A point exactly 500 from the previous corner is still accepted. A refusal here leaves the
    // wall untouched.
    if (m_pPrevWall != nullptr && m_pPrevWall->m_GetStart().m_DistanceTo(pt) < kMinCornerDistance)
        return false;
    return m_MoveStartAlong(pt, this);
}

// Moves the start and, for an axis-parallel wall, the end by the same amount, so that it shifts
// sideways or along itself without tilting. A false result does not mean nothing moved: it is also
// returned after an oblique wall's start was moved, and when the walk comes round to pStop.
bool CNormalWall::m_MoveStartAlong(const CMPoint& pt, const CNormalWall* pStop)
{
    // Must be taken before the start is overwritten.
    const CMVector delta = pt - m_ptStart;
    m_SetStart(pt);
    const bool bAxis = IsAxisParallel(this);
    if (bAxis && m_pNextWall != nullptr)
        m_pNextWall->m_SetStart(m_pNextWall->m_ptStart + delta);
    if (delta.m_IsZero())
        return true;
    if (!bAxis)
        return false;
    // A next wall without a typed length simply becomes longer or shorter, and the change ends
    // there.
    if (m_pNextWall == nullptr || m_pNextWall->m_nEnteredLength <= 0)
        return true;
    if (m_pRoom != nullptr) {
        bool bAllTyped = true;
        for (const auto& pWall : m_pRoom->m_GetWalls()) {
            const CNormalWall* pNormal = pWall->m_GetNormalWall();
            if (pNormal != nullptr && pNormal->m_nEnteredLength <= 0) {
                bAllTyped = false;
                break;
            }
        }
        // With a typed length on every wall there is none left to take up the change, so it is not
        // passed on round the ring.
        if (bAllTyped)
            return true;
    }
    // The next wall keeps its typed length: its end moves too, and so on
    // along the ring while the walls are axis-parallel.
    CNormalWall* pWall = m_pNextWall->m_pNextWall;
    for (int nStep = 0; pWall != nullptr && nStep < kMaxRingSteps; ++nStep) {
        // Tested before the move, so the start of the stop wall is left where it is.
        if (pWall == pStop)
            return false;
        pWall->m_SetStart(pWall->m_ptStart + delta);
        // An oblique wall absorbs the shift, as its start moves while its end stays.
        if (!IsAxisParallel(pWall))
            return true;
        pWall = pWall->m_pNextWall;
    }
    return true;
}

// The direction is stored apart from the corners, so it goes stale whenever this wall's or the
// next wall's start moves. An unchanged vector reports no move.
void CNormalWall::m_SetDirectionToNext()
{
    if (m_pNextWall == nullptr)
        return;
    const CMVector v = m_pNextWall->m_ptStart - m_ptStart;
    if (v == m_vDirection)
        return;
    m_vDirection = v;
    m_NoteMoved();
}

// Straightens a wall that is off its axis by at most 4 and longer than 10 along it: (3, 2000) gets
// equal x at both ends, while (4, 10) is left alone. Returns 0 for no change, 0x100 if the end
// moved and 0x101 if the start did.
int CNormalWall::m_TidyAxis()
{
    const int dx = m_vDirection.x;
    const int dy = m_vDirection.y;
    if (dx == 0 || dy == 0 || m_pNextWall == nullptr || m_pPrevWall == nullptr)
        return 0;
    const long long ax = std::llabs(dx);
    const long long ay = std::llabs(dy);
    const CFloor* pFloor = m_pRoom != nullptr ? m_pRoom->m_GetFloor() : nullptr;
    const CMPoint ptEnd = m_GetEnd();
    bool bX;
    if (ax <= 4 && ay > 10)
        bX = true;
    else if (ay <= 4 && ax > 10)
        bX = false;
    else
        return 0;

    // The corner whose coordinate is shared by fewer wall starts gives way, which keeps lines of
    // walls together. With 5 starts at the start's x and 1 at the end's, the end moves; on a tie,
    // or without a floor, the start does.
    const int nAtStart = CountWallStartsAt(pFloor, bX, bX ? m_ptStart.x : m_ptStart.y);
    const int nAtEnd = CountWallStartsAt(pFloor, bX, bX ? ptEnd.x : ptEnd.y);
    if (nAtEnd < nAtStart) {
        CMPoint pt = m_pNextWall->m_ptStart;
        (bX ? pt.x : pt.y) = bX ? m_ptStart.x : m_ptStart.y;
        m_pNextWall->m_SetStart(pt);
        // Both walls that meet at the moved corner need their directions again, here this wall and
        // the next, further down this wall and the previous.
        m_SetDirectionToNext();
        m_pNextWall->m_SetDirectionToNext();
        return 0x100;
    }
    CMPoint ptStart = m_ptStart;
    (bX ? ptStart.x : ptStart.y) = bX ? ptEnd.x : ptEnd.y;
    m_SetStart(ptStart);
    m_SetDirectionToNext();
    m_pPrevWall->m_SetDirectionToNext();
    return 0x101;
}

// Reads the fields in exactly the order the given version wrote them. A false result leaves the
// wall partly filled and the archive in the middle of a record.
bool CNormalWall::m_Load(CArchive& ar, CRoom* pRoom, int nVersion)
{
    if (nVersion >= 4004) {
        CString strTag;
        ar >> strTag;
        if (strTag != L"<NW>") {
            if (pRoom != nullptr && pRoom->m_GetData() != nullptr)
                pRoom->m_GetData()->m_AddErrorPath(CString(L"KnownLoadIssue-TestVarious-CorruptedNormalWall"), -1);
            return false;
        }
    }
    int nId = 0;
    ar >> nId;
    m_nId = PlanIds::m_WallIdForLoaded(nId);

    int x = 0;
    int s = 0;
    int nCurve = 0;
    CMPoint ptDiscard;
    if (nVersion <= 3100) {
        // Values read into x are dropped, but they must be read to keep the archive in step.
        ar >> x >> x >> x >> m_nEnteredLength >> s >> x >> x;
        m_bSizeEntered = s > 0 ? 1 : 0;
    } else if (nVersion <= 3102) {
        ar >> m_nEnteredLength >> s >> x >> x;
        m_bSizeEntered = s > 0 ? 1 : 0;
    } else if (nVersion <= 4906) {
        ar >> m_nEnteredLength >> s >> x >> x >> x;
        m_bSizeEntered = s > 0 ? 1 : 0;
        ptDiscard.m_Load(ar);
    } else if (nVersion <= 4908) {
        // From here on the size mark is read straight into its field; the older branches reduce it
        // to 0 or 1.
        ar >> m_nEnteredLength >> m_bSizeEntered >> x >> x >> x;
        ptDiscard.m_Load(ar);
    } else if (nVersion <= 4915) {
        ar >> m_nEnteredLength >> m_bSizeEntered >> x >> x >> x >> m_bOutOfScale;
        ptDiscard.m_Load(ar);
    } else if (nVersion <= 4923) {
        ar >> m_nEnteredLength >> m_bSizeEntered >> x >> x >> m_bOutOfScale;
    } else {
        ar >> m_nEnteredLength >> m_bSizeEntered >> m_bOutOfScale;
        if (nVersion >= 4935)
            ar >> nCurve;
    }

    if (!m_LoadBase(ar, pRoom, nVersion))
        return false;

    // The flag is read from version 4935 on, but a curve record follows only from 530001 on. It
    // comes after the base data, as in m_Save.
    if (nVersion >= 530001 && nCurve != 0) {
        m_pCurve = std::make_unique<CWallCurve>(CLine(), CLine(), CLine(), CHandleTransform(), CHandleTransform());
        m_pCurve->m_Load(ar, nVersion);
    }

    if (nVersion >= 2018042701) {
        int nCount = 0;
        ar >> nCount;
        // The sections themselves are not built here. Their thickness and balcony values wait in
        // this list, in section order, and m_Save writes them back if the sections are still
        // missing.
        m_PendingSections.clear();
        for (int i = 0; i < nCount; ++i) {
            int nThickness = 0;
            unsigned int nBalcony = 0;
            ar >> nThickness >> nBalcony;
            m_PendingSections.emplace_back(WallThickness::ClampedOwn(nThickness), nBalcony);
        }
    }
    return true;
}

CMRect CNormalWall::m_GetBandRect(int nPart) const
{
    const CCurves* pCurves = m_GetCurves();
    if (nPart == -1 && pCurves != nullptr)
        return pCurves->m_GetBoundingRect();
    CMRect rc(m_ptStart, m_GetEnd() + m_GetNormal(m_GetMaxThickness()));
    // The corners come in the wall's own direction, so a wall running towards smaller x or y would
    // otherwise give a rectangle with swapped sides.
    rc.m_NormalizeRect();
    return rc;
}

CRect CNormalWall::m_GetScreenRect(const CZORMapping* pMapping, int nPart) const
{
    // The size label is a box of its own beside the band.
    if (nPart == 10)
        return pMapping->m_WorldToScreenRect(m_SizeLabelRect);
    return CWall::m_GetScreenRect(pMapping, nPart);
}

CMPoint CNormalWall::m_GetEnd() const
{
    // A wall not yet linked into its ring ends where its direction points.
    return m_pNextWall != nullptr ? m_pNextWall->m_ptStart : m_ptStart + m_vDirection;
}

int CNormalWall::m_IsOutsideAt(int nOffset) const
{
    // Spares the search when every section is outside. A wall with no sections and an outside
    // count of 0 also counts as outside along its whole length.
    if (m_nOutsideSections == m_GetSectionCount())
        return 1;
    const CWallSection* pSection = m_GetSectionAt(nOffset);
    return pSection != nullptr && pSection->m_IsOnPerimeter() ? 1 : 0;
}

int32_t CNormalWall::m_GetMaxThickness() const
{
    // Any positive value is the cached result, so code that changes sections or thicknesses must
    // set it back to 0. A wall with one section is answered directly and not cached, and one
    // without sections gives 0.
    if (m_nMaxThickness > 0)
        return m_nMaxThickness;
    const int32_t nInternal = m_GetInternalThickness();
    const int32_t nExternal = m_GetExternalThickness();
    if (m_Sections.size() == 1)
        return m_Sections.front()->m_GetThickness(nInternal, nExternal);
    int32_t nMax = 0;
    for (const auto& pSection : m_Sections)
        nMax = std::max(nMax, pSection->m_GetThickness(nInternal, nExternal));
    m_nMaxThickness = nMax;
    return nMax;
}

// Unlike m_GetMaxThickness, this never uses the external thickness: a section without its own
// value counts with the internal one. With internal 100 and own values 0 and 250 the result is
// 250.
int32_t CNormalWall::m_GetThickness() const
{
    const int32_t nInternal = m_GetInternalThickness();
    int32_t nMax = 0;
    for (const auto& pSection : m_Sections) {
        const int32_t nOwn = pSection->m_GetThicknessOverride();
        nMax = std::max(nMax, nOwn != 0 ? nOwn : nInternal);
    }
    return nMax;
}

bool CNormalWall::m_UpdateDirection()
{
    if (m_pNextWall == nullptr)
        return true;
    m_SetDirectionToNext();
    // A wall shrunk to a point takes half of the next wall: with a next vector of (3000, 0) the
    // shared corner moves on by 1500. If the next wall has no length either, there is nothing to
    // share and the update fails.
    if (m_vDirection.m_GetLength() == 0) {
        m_pNextWall->m_SetDirectionToNext();
        const CMVector& vNext = m_pNextWall->m_vDirection;
        if (vNext.m_GetLength() == 0)
            return false;
        m_pNextWall->m_SetStart(m_pNextWall->m_ptStart + CMVector(vNext.x / 2, vNext.y / 2));
    }
    m_RefreshCurve();
    return true;
}

int32_t CNormalWall::m_GetThicknessAt(int nOffset, int nInternal, int nExternal) const
{
    // A single section answers for any offset, even one off the wall. Otherwise an offset with no
    // section falls back to the internal thickness.
    if (m_Sections.size() == 1)
        return m_Sections.front()->m_GetThickness(nInternal, nExternal);
    const CWallSection* pSection = m_GetSectionAt(nOffset);
    return pSection != nullptr ? pSection->m_GetThickness(nInternal, nExternal) : nInternal;
}

bool CNormalWall::m_Save(CArchive& ar)
{
    // The order must match the newest branch of m_Load: tag, id, lengths and marks, curve flag,
    // base data, curve, sections. After a false result the record is incomplete, so the save has
    // to be treated as failed.
    ar << CString(L"<NW>");
    if (m_nId <= 0)
        return false;
    ar << m_nId << m_nEnteredLength << m_bSizeEntered << m_bOutOfScale;
    ar << (m_pCurve != nullptr ? 1 : 0);
    if (!m_SaveBase(ar))
        return false;
    if (m_pCurve != nullptr && !m_pCurve->m_Save(ar))
        return false;
    if (!m_Sections.empty()) {
        ar << static_cast<int>(m_Sections.size());
        for (const auto& pSection : m_Sections)
            ar << pSection->m_GetThicknessOverride() << static_cast<unsigned int>(pSection->m_GetBalcony());
    } else {
        // Sections not built since the load: keep what was read.
        ar << static_cast<int>(m_PendingSections.size());
        for (const PendingSection& pending : m_PendingSections)
            ar << pending.first << pending.second;
    }
    return true;
}

CRoom* CNormalWall::m_GetAdjoiningRoomAt(int nOffset) const
{
    const CWallSection* pSection = m_GetSectionAt(nOffset);
    if (pSection == nullptr || pSection->m_GetAdjoiningWall() == nullptr)
        return nullptr;
    return pSection->m_GetAdjoiningWall()->m_GetRoom();
}

bool CNormalWall::m_AcceptsDoor() const
{
    return m_pRoom == nullptr || m_pRoom->m_IsNotCupboard();
}

bool CNormalWall::m_IsOutsideAtPoint(const CMPoint& pt) const
{
    return m_IsOutsideAt(m_GetProjectedOffset(pt)) != 0;
}

void CNormalWall::m_Reverse()
{
    // Taken before the base class turns the wall round, because the sections need the length their
    // offsets were measured on.
    const int nLength = m_GetLength();
    CWall::m_Reverse();
    // Only this wall's links are swapped, so the ring is consistent again once the other walls
    // have been reversed too.
    std::swap(m_pNextWall, m_pPrevWall);
    const int32_t nLast = m_GetSectionCount() - 1;
    for (auto& pSection : m_Sections)
        pSection->m_Mirror(nLast, nLength);
    // Mirroring gives the first section the last place and the reverse, so the vector is turned
    // round as well to keep index and position in agreement.
    std::reverse(m_Sections.begin(), m_Sections.end());
}

// ---- distances in typed lengths ----

std::pair<bool, int> CNormalWall::m_GetOffsetOnWall(CWall* pOther, CRoom* /*pRoom*/, double dAngle) const
{
    return m_GetChainDistanceTo(pOther, dAngle, true);
}

std::pair<bool, int> CNormalWall::m_GetTurnAngleTo(CWall* pOther, double dAngle) const
{
    // The result is a distance, not an angle: the same walk as in m_GetOffsetOnWall, but backwards
    // along the ring.
    return m_GetChainDistanceTo(pOther, dAngle, false);
}

std::pair<bool, int> CNormalWall::m_GetChainDistanceTo(CWall* pOther, double dAngle, bool bForward) const
{
    if (pOther == nullptr)
        return {false, 0};
    // An extra wall is not reached by walking the ring, so the distance is measured directly from
    // the middle of this wall and always succeeds.
    if (pOther->m_IsExtraWall())
        return {true, pOther->m_GetDistanceTo(m_GetLine().m_GetMidPoint())};
    int64_t nSum = 0;
    const CNormalWall* pWall = bForward ? m_pNextWall : m_pPrevWall;
    for (int nStep = 0; pWall != nullptr && nStep < kMaxChainSteps; ++nStep) {
        // The sum covers only the walls in between, neither this one nor the other; direct
        // neighbours give 0. Walls of 2000 along the angle, 1500 across it and 500 against it give
        // 1500. The 64-bit sum is clamped to fit the int result.
        if (pWall == pOther)
            return {true, static_cast<int>(std::clamp<int64_t>(nSum, INT_MIN, INT_MAX))};
        // The sign comes from the wall's own direction, whichever way the ring is walked. One wall
        // that is neither along nor across the angle makes the distance unknown.
        const std::optional<int> nSign = ChainDirectionSign(*pWall, dAngle);
        if (!nSign)
            return {false, 0};
        // Walls across the angle add nothing, so they need no known length. A wall that does count
        // must have a typed length or the size mark, in which case its drawn length is used;
        // otherwise the whole distance is unknown.
        if (*nSign != 0) {
            int nLength = 0;
            if (pWall->m_nEnteredLength > 0)
                nLength = pWall->m_nEnteredLength;
            else if (pWall->m_bSizeEntered != 0)
                nLength = pWall->m_GetLength();
            else
                return {false, 0};
            nSum += *nSign * static_cast<int64_t>(nLength);
        }
        pWall = bForward ? pWall->m_pNextWall : pWall->m_pPrevWall;
    }
    // Reached when the ring is open or the other wall was not met within the step limit.
    return {false, 0};
}
