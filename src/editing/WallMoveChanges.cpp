/*
 * Carries out a wall's parallel move on the room's chain of walls. m_ApplyMove picks one of five
 * routines: m_MovePart when the editor holds a drag range, otherwise one of four according to
 * which neighbours run in the wall's own direction. A wall's end is the start of the next one, so
 * the routines move corners by setting starts and put in walls where a step appears. The walls
 * affected are gathered in m_Touched and m_Curved, which m_Finish works through once the starts
 * are in place.
 */
#include "editing/WallMoveChanges.h"

#include "app/ZORInterface.h"
#include "editing/WallEditor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A direction component this small (but not zero) makes an almost
// axis-aligned wall, which a move would leave crooked.
constexpr int kSmallestComponent = 5;
// The leading part's new wall keeps this much of the old one.
constexpr int kLeadingShift = 100;
constexpr int kAllItems = 999999;

bool IsNearlyAxisAligned(const CMVector& v)
{
    // Zero is excluded because an exact axis is fine: (0, 2000) and (5, 2000) are not caught,
    // while (3, 2000) counts as nearly aligned.
    auto small = [](int c) { return c != 0 && std::abs(c) < kSmallestComponent; };
    return small(v.x) || small(v.y);
}

void AddOnce(std::vector<CNormalWall*>& list, CNormalWall* pWall)
{
    if (pWall != nullptr && std::find(list.begin(), list.end(), pWall) == list.end())
        list.push_back(pWall);
}

} // namespace

void WallMoveChanges::m_Touch(CNormalWall* pWall)
{
    AddOnce(m_Touched, pWall);
    if (pWall != nullptr && pWall->m_IsCurved())
        AddOnce(m_Curved, pWall);
}

CNormalWall* WallMoveChanges::m_InsertWallAfter(CRoom* pRoom, CNormalWall* pWall, Factory* pFactory)
{
    // The old wall is noted as well, since its end now lies at the new wall's start.
    m_Touch(pWall);
    CNormalWall* pNew = pRoom->m_InsertWallAfter(pWall, pFactory);
    m_Touch(pNew);
    return pNew;
}

void WallMoveChanges::m_SetStart(CNormalWall* pWall, const CMPoint& pt)
{
    if (pWall->m_IsCurved())
        AddOnce(m_Curved, pWall);
    // Moving this start also moves the previous wall's end, so that wall's direction has to be
    // renewed too.
    m_Touch(pWall->m_GetPrevWall());
    m_Touch(pWall);
    pWall->m_SetStart(pt);
}

void WallMoveChanges::m_SetStartIfMoved(CNormalWall* pWall, const CMPoint& pt)
{
    if (pWall->m_GetStart() != pt)
        m_SetStart(pWall, pt);
}

void WallMoveChanges::m_Finish(int nInternal, int nExternal)
{
    // Directions come first, so that the curves are remade on walls whose starts and directions
    // agree.
    for (CNormalWall* pWall : m_Touched)
        pWall->m_UpdateDirection();
    for (CNormalWall* pWall : m_Curved) {
        if (!pWall->m_IsCurved())
            continue;
        pWall->m_DeleteCurve();
        pWall->m_MakeCurved(nInternal, nExternal);
    }
}

bool WallMoveChanges::m_ApplyMove(CNormalWall* pWall, CZORInterface* pInterface, const CLine& line,
                                  Factory* pFactory)
{
    const CMPoint s = line.m_ptStart;
    const CMPoint e = line.m_GetEndPoint();
    Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(pWall);
    bool bApplied = true;
    if (pEditor != nullptr && pEditor->m_HasDragRange()) {
        m_MovePart(pWall, s, e, pFactory);
        pEditor->m_ClearDragRange();
    } else {
        // A neighbour in the same direction cannot reach the shifted line by growing or shrinking,
        // so that side needs a new wall as a step. Both answers are taken before any wall is put
        // in, as that changes the neighbours.
        const bool bPrev = pWall->m_IsSameDirectionAs(*pWall->m_GetPrevWall());
        const bool bNext = pWall->m_IsSameDirectionAs(*pWall->m_GetNextWall());
        if (bPrev && bNext)
            m_MoveBetweenStraight(pWall, s, e, pFactory);
        else if (bPrev)
            m_MoveAfterStraight(pWall, s, e, pFactory);
        else if (bNext)
            m_MoveBeforeStraight(pWall, s, e, pFactory);
        else
            bApplied = m_MoveSimple(pWall, s, e);
    }
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    if (pData != nullptr)
        m_Finish(pData->m_GetInternalWallThickness(), pData->m_GetExternalWallThickness());
    if (bApplied && pInterface != nullptr)
        pInterface->m_RedrawAll();
    return bApplied;
}

bool WallMoveChanges::m_MoveSimple(CNormalWall* pWall, const CMPoint& s, const CMPoint& e)
{
    CNormalWall* pPrev = pWall->m_GetPrevWall();
    CNormalWall* pNext = pWall->m_GetNextWall();
    // Both refusals come before the first write, which is what lets false mean an untouched room.
    if (IsNearlyAxisAligned(e - s))
        return false;
    for (const CNormalWall* p : {pPrev, pNext})
        if (p->m_IsCurved() && p->m_HasAdjoiningSection())
            return false;
    CRoom* pRoom = pWall->m_GetRoom();
    // The items are fitted to the lengths the neighbours will have. Their outer corners do not
    // move, so these can be measured before the starts are set.
    pRoom->m_AdjustItemsToLength(pPrev, (s - pPrev->m_GetStart()).m_GetLength());
    pRoom->m_AdjustItemsToLength(pNext, (pNext->m_GetEnd() - e).m_GetLength());
    m_SetStartIfMoved(pWall, s);
    m_SetStartIfMoved(pNext, e);
    return true;
}

void WallMoveChanges::m_MoveBeforeStraight(CNormalWall* pWall, const CMPoint& s, const CMPoint& e, Factory* pFactory)
{
    CRoom* pRoom = pWall->m_GetRoom();
    CNormalWall* pNext = pWall->m_GetNextWall();
    // With W from (0, 0) to (1000, 0) moved to y = 200, the new wall runs from (1000, 200) back to
    // the next wall's start at (1000, 0).
    if (CNormalWall* pX = m_InsertWallAfter(pRoom, pWall, pFactory))
        m_SetStart(pX, e);
    m_SetStart(pWall, s);
    pWall->m_ClearEnteredLength();
    if (pRoom->m_GetCurrentWall() == pWall)
        pRoom->m_SetCurrentWall(pNext);
}

void WallMoveChanges::m_MoveAfterStraight(CNormalWall* pWall, const CMPoint& s, const CMPoint& e, Factory* pFactory)
{
    CRoom* pRoom = pWall->m_GetRoom();
    // Kept because W's start is overwritten below; the new wall steps from this old corner to s.
    const CMPoint w0 = pWall->m_GetStart();
    m_SetStart(pWall->m_GetNextWall(), e);
    if (CNormalWall* pX = m_InsertWallAfter(pRoom, pWall->m_GetPrevWall(), pFactory))
        m_SetStart(pX, w0);
    m_SetStart(pWall, s);
    pWall->m_ClearEnteredLength();
}

void WallMoveChanges::m_MoveBetweenStraight(CNormalWall* pWall, const CMPoint& s, const CMPoint& e,
                                            Factory* pFactory)
{
    CRoom* pRoom = pWall->m_GetRoom();
    // Read before the loop, since W's end follows whatever wall comes after it. The four starts
    // make a step to s, the moved wall, a step back and a wall without length at the old end.
    const CMPoint points[] = {pWall->m_GetStart(), s, e, pWall->m_GetEnd()};
    CNormalWall* pAfter = pWall;
    CNormalWall* pMoved = nullptr;
    for (int i = 0; i < 4; ++i) {
        CNormalWall* pX = m_InsertWallAfter(pRoom, pAfter, pFactory);
        if (pX == nullptr)
            return;
        m_SetStart(pX, points[i]);
        if (i == 1)
            pMoved = pX;
        pAfter = pX;
    }
    pWall->m_ClearEnteredLength();
    // The moved wall keeps the items, at their offsets; W and the last new
    // wall are left empty for the clean-up to merge away.
    pMoved->m_TakeItemsFrom(*pWall, 0, kAllItems);
}

namespace {

// The new wall of a moved part gets an outside section as long as the
// section the part was, with that section's thickness override.
void CarrySection(const CWallSection* pSection, CNormalWall& wall)
{
    if (pSection == nullptr)
        return;
    // Offsets count from the new wall's own start: a section from 400 to 1000 becomes 0 to 600.
    CWallSection* pNew = wall.m_AddSection(nullptr, 0, pSection->m_GetEnd() - pSection->m_GetStart());
    if (pNew != nullptr)
        pNew->m_SetThickness(pSection->m_GetThicknessOverride());
}

} // namespace

void WallMoveChanges::m_MovePart(CNormalWall* pWall, const CMPoint& s, const CMPoint& e, Factory* pFactory)
{
    Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(pWall);
    const int nStart = pEditor->m_GetDragRangeStart();
    const int nEnd = pEditor->m_GetDragRangeEnd();
    const int nLength = pWall->m_GetLength();
    const CMPoint a = pWall->m_GetPointAt(nStart);
    const CMPoint b = pWall->m_GetPointAt(nEnd);
    CRoom* pRoom = pWall->m_GetRoom();
    pWall->m_ClearEnteredLength();
    if (nStart != 0 && nEnd == nLength) {
        // The trailing part: N follows, two walls lead to the moved part.
        CNormalWall* pX1 = m_InsertWallAfter(pRoom, pWall, pFactory);
        CNormalWall* pX2 = pX1 ? m_InsertWallAfter(pRoom, pX1, pFactory) : nullptr;
        if (pX2 == nullptr)
            return;
        // W keeps what lies before a, the first new wall steps from a to s, the second runs from s
        // to e, and the old next wall begins at e.
        m_SetStart(pX2->m_GetNextWall(), e);
        m_SetStart(pX1, a);
        m_SetStart(pX2, s);
        pX2->m_TakeItemsFrom(*pWall, nStart, kAllItems);
        // The moved part keeps the thickness set on it.
        CarrySection(pWall->m_GetLastSection(), *pX2);
        // Only now may the section go, as its length and thickness were read just above.
        pWall->m_RemoveLastSection();
    } else if (nStart != 0) {
        // A middle part: five walls from the old one.
        const CMPoint points[] = {a, s, e, b};
        CNormalWall* walls[4] = {};
        CNormalWall* pAfter = pWall;
        for (int i = 0; i < 4; ++i) {
            walls[i] = m_InsertWallAfter(pRoom, pAfter, pFactory);
            if (walls[i] == nullptr)
                return;
            pAfter = walls[i];
        }
        // For a range of 1000 to 2000 on a wall 3000 long, W keeps 0 to 1000; then come the step
        // out, the moved part, the step back and the rest from 2000.
        for (int i = 0; i < 4; ++i)
            m_SetStart(walls[i], points[i]);
        walls[3]->m_TakeItemsFrom(*pWall, nEnd, kAllItems);
        walls[1]->m_TakeItemsFrom(*pWall, nStart, nEnd);
        // The moved part and the unchanged end keep their thicknesses.
        CarrySection(pWall->m_GetSection(1), *walls[1]);
        CarrySection(pWall->m_GetLastSection(), *walls[3]);
        pWall->m_TruncateToFirstSection();
    } else if (pRoom->m_GetCurrentWall() == pWall) {
        // The leading part of the current wall: it keeps the rest.
        CNormalWall* pPrev = pWall->m_GetPrevWall();
        CNormalWall* pX1 = m_InsertWallAfter(pRoom, pPrev, pFactory);
        CNormalWall* pX2 = pX1 ? m_InsertWallAfter(pRoom, pX1, pFactory) : nullptr;
        if (pX2 == nullptr)
            return;
        m_SetStart(pX1, s);
        const bool bBeyond = pPrev->m_GetLine().m_GetDistanceAlong(s) > pPrev->m_GetLength();
        // Where the previous wall does not have to grow past its end, the step is set 100 further
        // along W: with b at 1000 the rest begins at 1100 and the moved wall runs on by 100.
        const CMVector u = bBeyond ? CMVector(0, 0) : CMVector(pWall->m_GetDirection(), kLeadingShift);
        m_SetStart(pX2, e + u);
        m_SetStart(pWall, b + u);
        pX1->m_TakeItemsFrom(*pWall, 0, nEnd);
        pWall->m_TakeItemsFrom(*pWall, nEnd, kAllItems);
    } else {
        // The leading part of another wall: W moves, the rest follows it.
        CNormalWall* pX1 = m_InsertWallAfter(pRoom, pWall, pFactory);
        CNormalWall* pX2 = pX1 ? m_InsertWallAfter(pRoom, pX1, pFactory) : nullptr;
        if (pX2 == nullptr)
            return;
        // W itself becomes the moved part from s to e, the first new wall steps back from e to b,
        // and the second carries the rest to the old end.
        m_SetStart(pX1, e);
        m_SetStart(pX2, b);
        m_SetStart(pWall, s);
        pX2->m_TakeItemsFrom(*pWall, nEnd, kAllItems);
        // The rest takes the sections after the first, with their
        // thicknesses.
        std::vector<int> later;
        for (int i = 1; i < pWall->m_GetSectionCount(); ++i)
            later.push_back(i);
        pX2->m_CopySectionsFrom(*pWall, later);
        pWall->m_TruncateToFirstSection();
    }
}
