#include "model/Factory.h"

#include "editing/WallItemCreator.h"
#include "foundation/CString.h"
#include "geometry/MPoint.h"
#include "items/RoomItem.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/RoomCalculator.h"

namespace {

// A door goes on any extra wall and on the chain walls of a room that is not
// a cupboard.
bool AcceptsDoor(CWall* pWall)
{
    if (!pWall->m_GetNormalWall())
        return true;
    CRoom* pRoom = pWall->m_GetRoom();
    return !pRoom || pRoom->m_IsNotCupboard();
}

// The kinds that have an item; the others (5, 8, 16, 19 to 27 but 25, ...) have none.
bool HasItemKind(int nKind)
{
    switch (nKind) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 7: case 9: case 10: case 11: case 12: case 13: case 14:
    case 15: case 17: case 18: case 28: case 31: case 32: case 37: case 38:
        return true;
    default:
        return false;
    }
}

} // namespace

Factory::~Factory() = default;

std::unique_ptr<CRoomItem> Factory::m_CreateItem(int nKind, int nSubType, const CString& strText, CWall* pWall,
                                                 const CMPoint& pt)
{
    if (!pWall)
        return nullptr;
    const int nOffset = pWall->m_GetProjectedOffset(pt);
    if (nKind == kKindSplitter) {
        Quorin::WallItemCreator* pCreator = pWall->m_GetItemCreator();
        if (!pCreator)
            return nullptr;
        std::unique_ptr<CRoomItem> pItem = pCreator->m_CreateItem(nKind, nSubType, strText, pWall);
        if (pItem)
            pItem->m_SetWallPos(nOffset);
        return pItem;
    }
    std::unique_ptr<CRoomItem> pItem = m_CreateItemOfKind(nKind, nSubType, strText, pWall);
    if (pItem)
        pItem->m_SetWallPos(nOffset);
    return pItem;
}

std::unique_ptr<Quorin::RoomCalculator> Factory::m_CreateRoomCalculator()
{
    return std::make_unique<Quorin::RoomCalculator>();
}

std::unique_ptr<CRoomItem> Factory::m_CreateItemOfKind(int nKind, int nSubType, const CString& strText,
                                                       CWall* pWall)
{
    Quorin::WallItemCreator* pCreator = pWall ? pWall->m_GetItemCreator() : nullptr;
    if (!pCreator || !HasItemKind(nKind))
        return nullptr;
    if (nKind == kKindDoor)
        return AcceptsDoor(pWall) ? m_CreateDoorOfKind(pCreator, pWall, nSubType) : nullptr;
    return pCreator->m_CreateItem(nKind, nSubType, strText, pWall);
}

std::unique_ptr<CRoomItem> Factory::m_CreateExternalRoom(CRoom* /*pRoom*/)
{
    return nullptr;
}

std::unique_ptr<CRoomItem> Factory::m_CreateRoomItemOrExternal(int nKind, int nSubType, const CString& strText,
                                                               CRoom* pRoom, CWall* pWall, const CMPoint& pt)
{
    if (nKind == kKindExternalRoom)
        return m_CreateExternalRoom(pRoom);
    std::unique_ptr<CRoomItem> pItem = m_CreateItem(nKind, nSubType, strText, pWall, pt);
    if (pItem)
        pItem->m_SetDefaultSize();
    return pItem;
}

std::unique_ptr<CRoomItem> Factory::m_CreateDoorOfKind(Quorin::WallItemCreator* pCreator, CWall* pWall,
                                                       int nDoorKind)
{
    if (!pCreator || nDoorKind < 0 || nDoorKind > 6)
        return nullptr;
    return pCreator->m_CreateDoor(pWall, nDoorKind);
}
