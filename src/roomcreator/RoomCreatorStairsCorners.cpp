// CRoomCreator_Edit, part: the corners of the rooms under the stairs that
// the current floor shows, so that a stairwell's room can be drawn over
// the room the stairs stand in.

#include "roomcreator/RoomCreatorEdit.h"

#include "editing/RoomItemStairsEditor.h"
#include "geometry/MLine.h"
#include "items/RoomItemStairs.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/WallSection.h"

#include <algorithm>
#include <vector>

namespace {

// Once corners are placed, walls farther from the search point than this
// give none.
constexpr int kNearWalls = 4000;

} // namespace

void CRoomCreator_Edit::m_CollectCornersUnderStairs(const CMPoint& ptFrom, CFloor* pRecalculated)
{
    if (m_pFloor == nullptr)
        return;
    std::vector<CRoom*> rooms;
    for (int s = 0; s < m_pFloor->m_GetStairsCount(); ++s) {
        CRoomItemStairs* pStairs = m_pFloor->m_GetStairs(s);
        CFloor* pStairsFloor = pStairs != nullptr ? pStairs->m_GetOwnFloor() : nullptr;
        if (pStairsFloor == nullptr)
            continue;
        // The sections tell the perimeter once the rooms are worked out (their
        // sections and outlines only: the look changes nothing saved).
        if (pStairsFloor != pRecalculated && pStairsFloor != m_pFloor) {
            Quorin::RoomCalculator calculator;
            pStairsFloor->m_RecalculateAllRooms(&calculator, false, &m_GetMapping());
        }
        CRoom* pRoom = Quorin::RoomItemStairsEditor::m_GetRoomUnderStairs(*pStairs);
        if (pRoom != nullptr && std::find(rooms.begin(), rooms.end(), pRoom) == rooms.end())
            rooms.push_back(pRoom);
    }
    const bool bNothingDrawn = m_ChosenCorners.m_CountReal() == 0;
    const bool bStartFlags = m_pMainWall == nullptr && m_ChosenCorners.m_IsEmpty();
    for (CRoom* pRoom : rooms) {
        for (const auto& pWall : pRoom->m_GetWalls()) {
            if (!bNothingDrawn && pWall->m_GetLine().m_GetDistanceTo(ptFrom) >= kNearWalls)
                continue;
            const CNormalWall* pNormal = pWall->m_GetNormalWall();
            for (int i = 0; pNormal != nullptr && i < pNormal->m_GetSectionCount(); ++i) {
                const CWallSection* pSection = pNormal->m_GetSection(i);
                if (pSection->m_IsOnPerimeter() && pSection->m_GetPrevPerimeterSection() != nullptr)
                    m_AddAvailableCorner(ptFrom, pWall.get(), i, bStartFlags, bStartFlags, true);
            }
        }
    }
}
