// CZORInterface, part: a room made in the empty space beside a wall.

#include "app/ZORInterface.h"

#include "documents/ZORDataEdit.h"
#include "drawing/MappingEdit.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// How far beyond the wall the space is looked for.
constexpr int kSpaceBeyondWall = 500;

double DistanceToEdge(const CMPoint& pt, const CMPoint& a, const CMPoint& b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double dLength2 = dx * dx + dy * dy;
    double t = dLength2 > 0 ? ((pt.x - a.x) * dx + (pt.y - a.y) * dy) / dLength2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - pt.x, a.y + t * dy - pt.y);
}

// The corners turned so that the first wall is the one nearest the point:
// the new room's current wall faces the wall it was made from.
CRoom::CornerList StartNearest(const std::vector<CMPoint>& corners, const CMPoint& pt)
{
    size_t nFirst = 0;
    double dBest = -1.0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const double d = DistanceToEdge(pt, corners[i], corners[(i + 1) % corners.size()]);
        if (dBest < 0 || d < dBest) {
            dBest = d;
            nFirst = i;
        }
    }
    CRoom::CornerList turned;
    for (size_t i = 0; i < corners.size(); ++i)
        turned.emplace_back(corners[(nFirst + i) % corners.size()], 0);
    return turned;
}

} // namespace

CRoom* CZORInterface::m_CreateRoomBesideWall(CWall* pWall, int nOffset)
{
    CRoom* pWallRoom = pWall != nullptr ? pWall->m_GetRoom() : nullptr;
    CFloor* pFloor = pWallRoom != nullptr ? pWallRoom->m_GetFloor() : nullptr;
    if (pFloor == nullptr || !m_pData)
        return nullptr;
    const CMPoint ptWall = pWall->m_GetPointAt(nOffset);
    const std::vector<CMPoint> outline = pFloor->m_GetRoomOutlineAt(ptWall + pWall->m_GetNormal(kSpaceBeyondWall));
    if (outline.empty())
        return nullptr;

    CRoom* pRoom = pFloor->m_AddNewRoom();
    if (pRoom == nullptr)
        return nullptr;
    pRoom->m_SetExternalRoom(pWallRoom->m_IsExternalRoom());
    // A negative height marks one taken over from another room.
    pRoom->m_SetCeilingHeight(-pWallRoom->m_GetCeilingHeight(0));
    pRoom->m_BuildFromCorners(m_pData.get(), m_pMapping.get(), StartNearest(outline, ptWall));

    m_ClosePlanMenu();
    m_UpdateToolbars();
    // The rooms around have a new neighbour to cut their walls against.
    pFloor->m_RecalculateRooms(m_pData->m_CreateRoomCalculator().get(), m_pMapping.get(), false);
    m_pData->m_SelectAndRecalculateRoom(m_pMapping.get(), pFloor, pRoom);
    m_SetChanged(CString(L"Create room"));
    m_RedrawAll();
    return pRoom;
}
