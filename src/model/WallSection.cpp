/*
 * Keeps a section's face line, its registration with the adjoining wall and its paired chain links
 * in step as offsets, neighbours and thicknesses change. m_LinkForward follows the outside of the
 * building, asking the seek methods for each step, and writes the links that m_StartsPerimeterRun
 * and m_WalkPerimeter read, so linking has to come before the perimeter walk. The seek methods go
 * by section order, adjoining walls and, unless told to take them as set, the perimeter flags.
 * Links and registrations are raw pointers held on both sides, so the setters undo an old tie
 * before they make a new one.
 */
#include "model/WallSection.h"

#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/Room.h"

#include <cmath>

namespace {

// Guards the walk along an outside chain of a damaged plan.
constexpr int kMaxChainSteps = 100000;

// The floor's neighbour search reaches as far as the thickest wall, and the
// floor's passes over every room give the walls their corners for it.
void NoteOwnThickness(const CNormalWall* pWall, int32_t nThickness)
{
    const CRoom* pRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    if (CFloor* pFloor = pRoom != nullptr ? pRoom->m_GetFloor() : nullptr)
        pFloor->m_NoteOwnThickness(nThickness);
}

// A perimeter wall follows at most this many wall sections.
constexpr int kMaxRunSections = 100;

// Sections of the two rooms may share a perimeter wall.
bool SameRunRooms(const CRoom* pA, const CRoom* pB)
{
    // A missing room matches nothing, not even another missing one. The run's start test and the
    // walk both use this, so they agree on where the rooms break a run.
    return pA != nullptr && pB != nullptr && pA->m_GetBuildingPart() == pB->m_GetBuildingPart()
        && pA->m_IsRoomInRoof() == pB->m_IsRoomInRoof();
}

} // namespace

// ---- CWallCorner ----

CMRect CWallCorner::m_GetRect() const
{
    return CMRect(m_ptPosition.x - m_nHalfSize, m_ptPosition.y - m_nHalfSize, m_ptPosition.x + m_nHalfSize,
                  m_ptPosition.y + m_nHalfSize);
}

bool CWallCorner::m_HitTest(const CMPoint& pt) const
{
    // The hit area is the circle inside the square of m_GetRect: with a half-size of 10, a point 8
    // off in both x and y lies in the square but about 11.3 away, so it misses.
    return m_ptPosition.m_DistanceTo(pt) <= static_cast<double>(m_nHalfSize);
}

// ---- CWallSection ----

CWallSection::CWallSection(CNormalWall* pWall, int32_t nIndex, CWall* pAdjoiningWall, int32_t nStart, int32_t nEnd,
                           int32_t nThickness)
    : m_nIndex(nIndex)
    , m_nStart(nStart)
    , m_nEnd(nEnd)
    , m_nThickness(nThickness)
    , m_pWall(pWall)
    , m_pAdjoiningWall(nullptr)
{
    // The member starts as null so that the setter sees a change and registers the section with
    // the wall; had it been initialised with pAdjoiningWall, the setter would return early.
    m_SetAdjoiningWall(pAdjoiningWall);
    m_UpdateLine();
    NoteOwnThickness(m_pWall, m_nThickness);
}

CWallSection::~CWallSection()
{
    // This has to run while the adjoining wall is still set, as it is the only way from here to
    // the wall on the other side.
    if (m_pAdjoiningWall != nullptr) {
        if (CNormalWall* pOther = m_pAdjoiningWall->m_GetNormalWall())
            pOther->m_ForgetOppositeSection(this);
    }
    m_SetAdjoiningWall(nullptr);
    // The outside chain must not lead into a deleted section: the sections
    // on either side lose their links to it and are linked again by the
    // next thickness-defaults pass.
    m_ClearLinks();
}

void CWallSection::m_SetNextPerimeterSection(CWallSection* p)
{
    if (m_pNextPerimeterSection == p)
        return;
    // The old next section lets go only if it still names this one as its previous; otherwise its
    // back link belongs to another pair and must stay.
    if (m_pNextPerimeterSection != nullptr && m_pNextPerimeterSection->m_pPrevPerimeterSection == this)
        m_pNextPerimeterSection->m_pPrevPerimeterSection = nullptr;
    m_pNextPerimeterSection = p;
    if (p != nullptr) {
        // The new next section is taken away from its former previous one. With links A-B and C-D,
        // setting A's next to D clears B's previous and C's next, and leaves the single pair A-D.
        if (p->m_pPrevPerimeterSection != nullptr && p->m_pPrevPerimeterSection != this &&
            p->m_pPrevPerimeterSection->m_pNextPerimeterSection == p)
            p->m_pPrevPerimeterSection->m_pNextPerimeterSection = nullptr;
        p->m_pPrevPerimeterSection = this;
    }
}

void CWallSection::m_SetPrevPerimeterSection(CWallSection* p)
{
    // The pairing work is left to the other section's m_SetNextPerimeterSection, which also frees
    // this section from its former previous one. Only clearing is done here.
    if (p != nullptr) {
        p->m_SetNextPerimeterSection(this);
        return;
    }
    if (m_pPrevPerimeterSection != nullptr && m_pPrevPerimeterSection->m_pNextPerimeterSection == this)
        m_pPrevPerimeterSection->m_pNextPerimeterSection = nullptr;
    m_pPrevPerimeterSection = nullptr;
}

void CWallSection::m_UpdateLine()
{
    if (m_pWall != nullptr)
        m_Line = CLine(m_pWall->m_GetPointAt(m_nStart), m_pWall->m_GetPointAt(m_nEnd));
}

void CWallSection::m_SetStart(int32_t n)
{
    m_nStart = n;
    m_UpdateLine();
}

void CWallSection::m_SetEnd(int32_t n)
{
    m_nEnd = n;
    m_UpdateLine();
}

CRoom* CWallSection::m_GetRoom() const
{
    return m_pWall != nullptr ? m_pWall->m_GetRoom() : nullptr;
}

int32_t CWallSection::m_GetVisibleLength() const
{
    // Widened to 64 bits so that the differences cannot overflow. For a last section from 300 to
    // 1000 on a wall drawn 1000 long with an effective length of 1050, this gives 700 + 50 = 750.
    int64_t n = static_cast<int64_t>(m_nEnd) - m_nStart;
    if (m_pWall != nullptr && m_pWall->m_GetLastSection() == this)
        n += static_cast<int64_t>(m_pWall->m_GetEffectiveLength()) - m_pWall->m_GetLength();
    return n < 0 ? 0 : static_cast<int32_t>(n);
}

int32_t CWallSection::m_GetThickness(int32_t nInternal, int32_t nExternal) const
{
    // An own thickness of 0 means that none is set, so a section cannot be given a thickness of 0
    // of its own.
    if (m_nThickness != 0)
        return m_nThickness;
    return m_pAdjoiningWall != nullptr ? nInternal : nExternal;
}

CMVector CWallSection::m_GetThicknessNormal(int32_t nInternal, int32_t nExternal) const
{
    CMVector v;
    v.m_MakePerpendicular(m_Line.m_vDir, m_GetThickness(nInternal, nExternal));
    return v;
}

void CWallSection::m_SetThickness(int32_t n)
{
    // An unchanged value leaves the wall's cache alone.
    if (n == m_nThickness)
        return;
    m_nThickness = n;
    if (m_pWall != nullptr)
        m_pWall->m_ResetThicknessCache();
    NoteOwnThickness(m_pWall, n);
}

CWallSection* CWallSection::m_GetOppositeSection() const
{
    if (m_pAdjoiningWall == nullptr)
        return nullptr;
    const CNormalWall* pOther = m_pAdjoiningWall->m_GetNormalWall();
    if (pOther == nullptr)
        return nullptr;
    // The point comes from the outer line, not the face line, so the outer line must have been set
    // since the last m_Reset, which empties it.
    return pOther->m_GetSectionAt(pOther->m_GetProjectedOffset(m_OuterLine.m_GetMidPoint()));
}

bool CWallSection::m_IsAdjoiningWallClose() const
{
    if (m_pAdjoiningWall == nullptr || m_pWall == nullptr)
        return false;
    // Without a thickness of its own, the section counts with the wall's internal default. With
    // 100, an adjoining wall that starts 200 from the wall line is close and one at 201 is not.
    // The 64-bit type keeps the doubling from overflowing.
    const int64_t nThickness = m_nThickness != 0 ? m_nThickness : m_pWall->m_GetInternalThickness();
    return 2 * nThickness >= m_pWall->m_GetDistanceTo(m_pAdjoiningWall->m_GetStart());
}

void CWallSection::m_SetAdjoiningWall(CWall* pWall)
{
    if (pWall == m_pAdjoiningWall)
        return;
    // The old wall drops the section before the new one notes it, so that at most one wall lists
    // it through this setter. Passing null only drops it.
    if (m_pAdjoiningWall != nullptr)
        m_pAdjoiningWall->m_DropSectionAgainst(this);
    m_pAdjoiningWall = pWall;
    if (pWall != nullptr)
        pWall->m_NoteSectionAgainst(this);
}

void CWallSection::m_Reset(CWall* pAdjoiningWall, int32_t nStart, int32_t nEnd)
{
    // Goes through the setter so that the old and the new wall update their lists; the index also
    // stays as it was.
    m_SetAdjoiningWall(pAdjoiningWall);
    m_nStart = nStart;
    m_nEnd = nEnd;
    m_bOnPerimeter = true;
    m_ClearLinks();
    m_OuterLine = CLine();
    // Comes after the offsets are stored, because the face line is computed from them.
    m_UpdateLine();
}

void CWallSection::m_Mirror(int32_t nLastIndex, int32_t nLength)
{
    m_nIndex = nLastIndex - m_nIndex;
    // Both offsets are worked out before either is stored, since each needs the other's old value.
    // On a wall of length 1000, a section from 200 to 500 becomes 500 to 800, and with a last
    // index of 2, index 0 becomes 2.
    const int32_t nStart = nLength - m_nEnd;
    const int32_t nEnd = nLength - m_nStart;
    m_nStart = nStart;
    m_nEnd = nEnd;
    // Only this section's own two links change places, so a pair matches again once the section at
    // its other end is mirrored too.
    std::swap(m_pPrevPerimeterSection, m_pNextPerimeterSection);
}

bool CWallSection::m_CanMergeWith(const CWallSection& other) const
{
    return m_pAdjoiningWall == other.m_pAdjoiningWall && m_nThickness == other.m_nThickness
        && m_nBalcony == other.m_nBalcony;
}

CMPolygon CWallSection::m_GetArrowPolygon(const CZORMapping& mapping) const
{
    // Sizes are given in screen pixels and converted to plan lengths, so the arrow's size on
    // screen follows these numbers rather than the plan's scale. It starts 10 pixels off the outer
    // line, its shaft is 12 wide, the head begins at 46 and is 36 wide, and the tip lies at 70.
    const auto px = [&mapping](int n) { return mapping.m_ScreenToWorldLength(n); };
    const CMVector& d = m_OuterLine.m_vDir;
    CMVector n;
    n.m_MakePerpendicular(d, px(10));
    const CMPoint B = m_OuterLine.m_GetMidPoint() + n;
    const auto D = [&](int k) { return d.m_GetScaled(px(k)); };
    const auto N = [&](int k) {
        CMVector v;
        v.m_MakePerpendicular(d, px(k));
        return v;
    };
    CMPolygon polygon;
    polygon.m_AddPoint(B - D(6));
    polygon.m_AddPoint(B - D(6) + N(36));
    polygon.m_AddPoint(B - D(18) + N(36));
    polygon.m_AddPoint(B + N(60));
    polygon.m_AddPoint(B + D(18) + N(36));
    polygon.m_AddPoint(B + D(6) + N(36));
    polygon.m_AddPoint(B + D(6));
    return polygon;
}

int32_t CWallSection::m_AddToHash(int32_t nHash) const
{
    // Unsigned arithmetic lets the products wrap around, where signed overflow would be undefined.
    uint32_t h = static_cast<uint32_t>(nHash);
    h = h * 33u + static_cast<uint32_t>(m_nStart);
    h = h * 33u + static_cast<uint32_t>(m_nEnd);
    h = h * 33u + static_cast<uint32_t>(m_nThickness);
    h = h * 33u + (m_IsOnPerimeter() ? 2u : 1u);
    return static_cast<int32_t>(h);
}

// ---- outside chains ----

bool CWallSection::m_LinkForward()
{
    CWallSection* pSection = this;
    for (int nStep = 0; nStep < kMaxChainSteps; ++nStep) {
        const CNormalWall* pWall = pSection->m_pWall;
        // The last section of a wall has nothing after it there, so the search moves on to the
        // next wall; other sections look along their own wall first.
        CWallSection* pNext = (pWall == nullptr || pWall->m_GetLastSection() == pSection)
                                  ? pSection->m_FindNextOnNextWall()
                                  : pSection->m_FindNextOnSameWall();
        // The chain breaks here. The section it got to loses its next link and its perimeter flag,
        // so it no longer counts as outside and later searches that heed the flags pass it over;
        // sections linked earlier in this walk keep theirs.
        if (pNext == nullptr || !pNext->m_bOnPerimeter || pNext->m_pAdjoiningWall != nullptr) {
            pSection->m_SetNextPerimeterSection(nullptr);
            pSection->m_bOnPerimeter = false;
            return false;
        }
        pSection->m_SetNextPerimeterSection(pNext);
        // A next section that already leads on is either one linked in this walk or part of a
        // chain linked before, so following it further would only repeat those links.
        const bool bClosed = pNext->m_pNextPerimeterSection != nullptr;
        if (bClosed)
            return true;
        pSection = pNext;
    }
    return false;
}

CWallSection* CWallSection::m_SeekNextOnSameWall(bool bEveryOnPerimeter) const
{
    const CNormalWall* pWall = m_pWall;
    if (pWall == nullptr)
        return nullptr;
    const int n = pWall->m_GetSectionCount();
    // The nearest later section against another room decides the step, even if outside sections
    // lie between: the outside then goes on along the wall that follows the adjoining one.
    for (int i = m_nIndex + 1; i < n; ++i) {
        const CWallSection* pLater = pWall->m_GetSection(i);
        if (pLater->m_pAdjoiningWall != nullptr) {
            const CNormalWall* pAdjoining = pLater->m_pAdjoiningWall->m_GetNormalWall();
            const CNormalWall* pNextWall = pAdjoining != nullptr ? pAdjoining->m_GetNextWall() : nullptr;
            return pNextWall != nullptr ? pNextWall->m_GetFirstSection() : nullptr;
        }
    }
    if (m_nIndex < n - 1) {
        CWallSection* pFollowing = pWall->m_GetSection(m_nIndex + 1);
        // Only a change of thickness makes the following section a step of its own. Otherwise the
        // search goes on from the wall's last section, so the sections between are not visited.
        if (pFollowing->m_pAdjoiningWall == nullptr && pFollowing->m_nThickness != m_nThickness)
            return pFollowing;
    }
    const CWallSection* pLast = pWall->m_GetLastSection();
    return pLast != nullptr ? pLast->m_SeekNextOnNextWall(bEveryOnPerimeter) : nullptr;
}

CWallSection* CWallSection::m_SeekNextOnNextWall(bool bEveryOnPerimeter) const
{
    const CNormalWall* pNextWall = m_pWall != nullptr ? m_pWall->m_GetNextWall() : nullptr;
    CWallSection* pFirst = pNextWall != nullptr ? pNextWall->m_GetFirstSection() : nullptr;
    if (pFirst == nullptr)
        return nullptr;
    if (pFirst->m_pAdjoiningWall == nullptr)
        return (bEveryOnPerimeter || pFirst->m_bOnPerimeter) ? pFirst : nullptr;
    // The next wall starts against another room, so the outside goes round that room. The search
    // finds the section of the adjoining wall that lies against the next wall and takes what comes
    // after it; only the first such section is tried.
    const CNormalWall* pA = pFirst->m_pAdjoiningWall->m_GetNormalWall();
    if (pA == nullptr)
        return nullptr;
    const int n = pA->m_GetSectionCount();
    for (int i = 0; i < n; ++i) {
        if (pA->m_GetSection(i)->m_pAdjoiningWall != pNextWall)
            continue;
        if (i < n - 1)
            return pA->m_GetSection(i + 1);
        const CNormalWall* pANext = pA->m_GetNextWall();
        CWallSection* pG = pANext != nullptr ? pANext->m_GetFirstSection() : nullptr;
        if (pG == nullptr)
            return nullptr;
        const bool bOnPerimeter = bEveryOnPerimeter || pG->m_bOnPerimeter;
        if (bOnPerimeter && pG->m_pAdjoiningWall == nullptr)
            return pG;
        // At a junction where the following wall also starts against a room, one more hop is made
        // round that room. What it finds is returned unchecked here; m_LinkForward tests its flag
        // and adjoining wall before linking.
        if (bOnPerimeter && pG->m_pAdjoiningWall != nullptr) {
            const CNormalWall* pGAdjoining = pG->m_pAdjoiningWall->m_GetNormalWall();
            const CNormalWall* pAfter = pGAdjoining != nullptr ? pGAdjoining->m_GetNextWall() : nullptr;
            return pAfter != nullptr ? pAfter->m_GetFirstSection() : nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

CWallSection* CWallSection::m_FindChainTarget() const
{
    // Makes the same choice between the two searches as m_LinkForward, so the two must be changed
    // together.
    return (m_pWall == nullptr || m_pWall->m_GetLastSection() == this) ? m_SeekNextOnNextWall(true)
                                                                         : m_SeekNextOnSameWall(true);
}

bool CWallSection::m_StartsPerimeterRun() const
{
    if (!m_IsOnPerimeter())
        return false;
    const CWallSection* pPrev = m_pPrevPerimeterSection;
    if (pPrev == nullptr)
        return true;
    const CRoom* pPrevRoom = pPrev->m_GetRoom();
    // A run also starts afresh after a room that is not counted, even where the walls are
    // parallel.
    if (pPrevRoom == nullptr || !pPrevRoom->m_IsCountedRoom() || !SameRunRooms(pPrevRoom, m_GetRoom()))
        return true;
    return !pPrev->m_Line.m_IsParallel(m_Line);
}

bool CWallSection::m_WalkPerimeter(CPerimeter* pPerimeter)
{
    const CWallSection* pStartWallLast = m_pWall != nullptr ? m_pWall->m_GetLastSection() : nullptr;
    // Sections are recorded by wall and index, and the search for a wall already holding one uses
    // the same pair, so the wall's sections must not be renumbered during the walk.
    bool bPassedLast = false;
    bool bFirstWalk = true;
    // Where one run breaks, the next starts from the section it broke at,
    // until the chain reaches a section the perimeter already holds.
    CWallSection* pWalkStart = this;
    while (pWalkStart != nullptr) {
        CPerimeterWall* pRun = pPerimeter->m_AddWall();
        if (pRun == nullptr)
            break;
        CWallSection* pSection = pWalkStart;
        pWalkStart = nullptr;
        for (;;) {
            pRun->m_AddSection(pSection->m_pWall, pSection->m_nIndex);
            if (bFirstWalk && pSection == pStartWallLast)
                bPassedLast = true;
            CWallSection* pNext = pSection->m_pNextPerimeterSection;
            if (pNext == nullptr)
                break;
            // The limit on the count also ends this loop on a closed chain whose sections are all
            // parallel.
            if (pNext->m_IsOnPerimeter() && pNext->m_Line.m_IsParallel(pSection->m_Line)
                && SameRunRooms(pNext->m_GetRoom(), pSection->m_GetRoom())
                && pRun->m_GetSectionCount() < kMaxRunSections) {
                pSection = pNext;
                continue;
            }
            // Checking that no perimeter wall holds the section yet is what stops the walk on a
            // closed chain: going round a rectangular building, the fourth run breaks at the
            // section where the first began.
            if (pNext->m_StartsPerimeterRun() && pPerimeter->m_FindWallHolding(pNext->m_pWall, pNext->m_nIndex) == nullptr)
                pWalkStart = pNext;
            break;
        }
        bFirstWalk = false;
    }
    return bPassedLast;
}
