/*
 * Stateless helpers for dragging walls, which measure lengths, sections and angles or ask a floor
 * for a nearby wall start.
 */
#include "editing/WallSnapping.h"

#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

#include <cstdlib>
#include <numbers>

namespace Quorin {

namespace {
// A typed length further than this from the drawn one flags the wall.
constexpr int kOutOfScaleTolerance = 400;
} // namespace

bool IsOutOfTypedSize(const CNormalWall& wall, const CMPoint& a, const CMPoint& b)
{
    // The bound is exclusive: with 3000 typed, 3400 passes and 3401 is out of scale.
    return a != b && !wall.m_IsSizeEntered() && wall.m_GetEnteredLength() >= 1 &&
           std::abs(wall.m_GetEnteredLength() - (b - a).m_GetLength()) > kOutOfScaleTolerance;
}

int CountSectionRuns(const CNormalWall& wall)
{
    int nRuns = 0;
    const CWall* pLast = nullptr;
    for (int i = 0; i < wall.m_GetSectionCount(); ++i) {
        const CWall* pAdjoining = wall.m_GetSection(i)->m_GetAdjoiningWall();
        // The first section is counted by its index, since a null neighbour would equal the
        // initial pLast: none, none, A, none gives 3.
        if (i == 0 || pAdjoining != pLast)
            ++nRuns;
        pLast = pAdjoining;
    }
    return nRuns;
}

std::pair<CWall*, CMPoint> SnapToWallCorners(CFloor* pFloor, const CWall* pExcept, const CMPoint& pt, int nDistance,
                                             bool bFreeX, bool bFreeY, bool bCornerMode)
{
    // The given floor wins; its neighbour is asked only when nothing was found there, and further
    // floors not at all.
    for (int i = 0; i < 2 && pFloor != nullptr; ++i, pFloor = pFloor->m_GetNeighbourFloor()) {
        CFloor_Edit* pEdit = pFloor->m_GetFloorEdit();
        if (pEdit == nullptr)
            continue;
        auto found = pEdit->m_SnapToWallStarts(pExcept, pt, nDistance, bFreeX, bFreeY, bCornerMode);
        if (found.first != nullptr)
            return found;
    }
    return {nullptr, pt};
}

double TurnBetween(const CMVector& a, const CMVector& b)
{
    double d = a.m_GetAngle() - b.m_GetAngle();
    // A raw difference of -pi/2 becomes 3 pi/2.
    while (d < 0)
        d += 2 * std::numbers::pi;
    while (d >= 2 * std::numbers::pi)
        d -= 2 * std::numbers::pi;
    return d;
}

} // namespace Quorin
