// CRoomCreator_Edit, part: the completion of the drawn corners and the room
// built from them.

#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCCompletion.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"

CRCCompletionResult CRoomCreator_Edit::m_GetCompletion(CZORMapping& mapping, CFloor* pFloor, int nThickness)
{
    return m_pCompletion->m_Complete(*this, mapping, pFloor, nThickness);
}

namespace {

// Two walls of the drawn outline that are not neighbours cross.
bool OutlineCrosses(const std::vector<CMPoint>& points)
{
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const CLine a(points[i], points[(i + 1) % n]);
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            const CLine b(points[j], points[(j + 1) % n]);
            CMPoint pt;
            if (a.m_IntersectSegment(b, pt, 1))
                return true;
        }
    }
    return false;
}

} // namespace

bool CRoomCreator_Edit::m_WorkOutCompletion(CString* pMessage)
{
    CRCCompletionResult result = m_GetCompletion(m_GetMapping(), m_pFloor, m_GetThickness());
    // An outline the completion gave up on before its checks is still
    // checked for crossing walls, which no room may have.
    std::vector<CMPoint> points;
    for (int i = 0; i < m_ChosenCorners.m_GetSize(); ++i)
        if (m_ChosenCorners.m_GetAt(i).m_IsReal() || m_ChosenCorners.m_GetAt(i).m_bTemp)
            points.push_back(m_ChosenCorners.m_GetAt(i).m_GetPoint());
    // A last corner dropped onto the first one closes the outline there.
    if (points.size() > 1 && points.back().m_DistanceTo(points.front()) < 2 * m_GetThickness())
        points.pop_back();
    if (!result.m_bSuccess && points.size() > 3 && OutlineCrosses(points))
        result.m_strMessage = CRCCompletion::m_JoinMessages(result.m_strMessage, CString(L"Walls cross over"));
    if (pMessage)
        *pMessage = result.m_strMessage;
    return result.m_bSuccess;
}

CRoom* CRoomCreator_Edit::m_CreateRoom(CZORInterface* /*pInterface*/, CZORMapping* /*pMapping*/)
{
    const int nThickness = m_GetThickness();
    CRCChosenCornerList& list = m_ChosenCorners;
    list.m_PopTrailingNonReal();
    if (list.m_GetSize() >= 2 && list.m_GetFirst().m_bOnMainWall)
        list.m_GetAt(list.m_GetFirstIndex()).m_bOnMainWall = false;
    CZORData_Edit* pData = m_pInterface ? m_pInterface->m_GetDataEdit() : nullptr;
    CFloor_Edit* pFloor = dynamic_cast<CFloor_Edit*>(m_pFloor);
    if (list.m_CountReal() < 2 || pData == nullptr || pFloor == nullptr)
        return nullptr;
    m_bCanClose = false;
    const std::vector<CMPoint> added = m_pCompletion->m_GetAddedCorners();
    const CRCChosenCorner* pFirst = list.m_GetFirstReal();
    // A corner dropped onto the first one closes the room there, also when
    // it lies a little off it: kept, it would make a wall of a millimetre or
    // two.
    const bool bClosesAtFirst = pFirst != nullptr && list.m_CountReal() > 3 &&
                                list.m_GetLast().m_GetPoint().m_DistanceTo(pFirst->m_GetPoint()) < 2 * nThickness;
    if (bClosesAtFirst) {
        list.m_PopBack();
    } else if (m_pCompletion->m_GetWallOutlineCount() > 1) {
        for (const CMPoint& pt : added)
            list.m_Append(CRCChosenCorner(this, pt, nThickness));
    }
    list.m_ClearUnneededSizes();
    std::vector<std::pair<CMPoint, int32_t>> corners;
    for (const CRCChosenCornerList::WallForRoom& wall : list.m_GetWallsForRoom())
        corners.emplace_back(wall.corner.m_ptInner, wall.nLength);
    CRoom* pNeighbour = m_pMainWall != nullptr ? m_pMainWall->m_GetRoom() : nullptr;
    CRoom* pRoom = pFloor->m_AddNewRoom();
    if (pRoom != nullptr) {
        if (pNeighbour != nullptr)
            pRoom->m_SetCeilingHeight(-pNeighbour->m_GetCeilingHeight(0));
        pRoom->m_BuildFromCorners(pData, &m_GetMapping(), corners);
        pData->m_AddRoom(pRoom, false, false);
        m_pInterface->m_SetChanged(CString(L"Create room"));
    }
    m_bCanClose = true;
    return pRoom;
}
