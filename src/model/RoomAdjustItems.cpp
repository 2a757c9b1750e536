// Moving a wall's items when a move of the walls beside it changes its
// length.

#include "model/Room.h"

#include "items/RoomItem.h"
#include "model/Wall.h"

#include <algorithm>
#include <cstdint>

void CRoom::m_AdjustItemsToLength(const CWall* pWall, int nNewLength)
{
    const int nOld = pWall != nullptr ? pWall->m_GetLength() : 0;
    if (nOld <= 0 || nNewLength <= 0 || nOld == nNewLength)
        return;
    for (CRoomItem* pItem : m_GetItemsOnWall(pWall)) {
        const int nPos = pItem->m_GetWallPos();
        const int nNew = 2 * nPos > nOld ? nNewLength - (nOld - nPos)
                                         : static_cast<int>(static_cast<int64_t>(nPos) * nNewLength / nOld);
        pItem->m_SetWallPos(std::clamp(nNew, 0, nNewLength));
    }
}
