// Lining a dragged wall up with the walls of the other rooms of the floor.

#include "model/Floor.h"

#include "geometry/MLine.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <cstdlib>

namespace {

// Rooms whose grown bounds miss the line's box grown by this are not asked.
constexpr int kSearchBoxGrowth = 100;

int Sign(int n)
{
    return (n > 0) - (n < 0);
}

} // namespace

std::pair<CWall*, CLine> CFloor_Edit::m_AlignWallLine(const CRoom* pRoom, const CWall* pWall, const CMVector& vDir,
                                                      const CLine& line, int nTolerance, int nThickness)
{
    if (!vDir.m_IsAxisAligned() || vDir.m_IsZero())
        return {nullptr, line};
    CMRect rcBox(line.m_ptStart, line.m_GetEndPoint());
    rcBox.m_NormalizeRect();
    rcBox.m_InflateRect(kSearchBoxGrowth + nTolerance, kSearchBoxGrowth + nTolerance);
    const bool bVertical = vDir.x == 0;
    CWall* pBest = nullptr;
    CMVector vBest;
    int nBest = nTolerance;
    for (CRoom* pOther : m_Rooms.m_GetRooms()) {
        if (pOther == pRoom || !pOther->m_IsNear(rcBox))
            continue;
        for (const auto& pCandidate : pOther->m_GetWalls()) {
            const CMVector v = pCandidate->m_GetDirection();
            if (pCandidate.get() == pWall || v.m_IsZero() || (bVertical ? v.x != 0 : v.y != 0))
                continue;
            const bool bSame = bVertical ? Sign(v.y) == Sign(vDir.y) : Sign(v.x) == Sign(vDir.x);
            // From where the line is to where it would be: on the wall's
            // line, or one thickness off it on its normal side.
            const CMVector vTarget = bSame ? CMVector() : pCandidate->m_GetNormal(nThickness);
            const CMVector vMove = vTarget - pCandidate->m_GetOffsetTo(line.m_ptStart);
            const int nDistance = std::abs(bVertical ? vMove.x : vMove.y);
            if (nDistance < nBest) {
                nBest = nDistance;
                pBest = pCandidate.get();
                vBest = vMove;
            }
        }
    }
    if (pBest == nullptr)
        return {nullptr, line};
    return {pBest, line + vBest};
}
