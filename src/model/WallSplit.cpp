// Splitting a chain wall in two at a point along it.

#include "model/Wall.h"

#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/ZORData.h"

#include <limits>

namespace {

// Neither part may be shorter than this.
constexpr int kMinimumPart = 250;

} // namespace

CNormalWall* CWall::m_SplitAt(CZORMapping* pMapping, CZORData* pData, const CMPoint& pt, bool bExtensionView)
{
    CNormalWall* pWall = m_GetNormalWall();
    CRoom* pRoom = m_GetRoom();
    // A curve is one piece: two straight halves would change its shape.
    if (pWall == nullptr || pRoom == nullptr || pData == nullptr || pWall->m_IsCurved())
        return nullptr;
    const int nOffset = m_GetProjectedOffset(pt);
    if (nOffset < kMinimumPart || nOffset > m_GetLength() - kMinimumPart)
        return nullptr;
    const CMPoint ptSplit = m_GetPointAt(nOffset);
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    CNormalWall* pNew = pRoom->m_InsertWallAfter(this, pFactory.get());
    if (pNew == nullptr)
        return nullptr;
    // The typed length was the whole wall's.
    pWall->m_SetEnteredLengthValue(0);
    pNew->m_SetStart(ptSplit);
    pNew->m_TakeItemsFrom(*this, nOffset, std::numeric_limits<int>::max());
    pRoom->m_UpdateWallVectors();
    pRoom->m_Recalculate(pData, pMapping);
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
        pFloor->m_RecalculateRooms(pCalculator.get(), pMapping, bExtensionView);
    }
    pRoom->m_RebuildWallIndexListAndLabels(pMapping);
    pData->m_RefreshCurrentRoom();
    pData->m_UpdateInterface();
    return pNew;
}
