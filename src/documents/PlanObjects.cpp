/*
 * Flattens the object tree of a plan into vectors of plain pointers. The plan overloads call the
 * floor overloads for each floor in turn, and the item walk of a floor goes on to the room
 * overload, so a change to one inner walk changes the order in the outer ones too. The vectors own
 * nothing: the objects stay with the model, and a pointer is good only while its object lives.
 */
#include "documents/PlanObjects.h"

#include "items/RoomItem.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"
#include "model/ZORData.h"

namespace {

template<typename T>
void Append(std::vector<T*>& to, const std::vector<T*>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

std::vector<CWall*> PlanObjects::m_ChainWalls(CFloor& floor)
{
    std::vector<CWall*> walls;
    for (const CRoom* pRoom : floor.m_GetRooms().m_GetRooms())
        pRoom->m_CollectWalls(walls);
    return walls;
}

std::vector<CWall*> PlanObjects::m_Walls(CFloor& floor)
{
    std::vector<CWall*> walls;
    for (const CRoom* pRoom : floor.m_GetRooms().m_GetRooms()) {
        // Adds to the same vector for every room, so the extra walls pushed next follow the chain
        // walls of their own room.
        pRoom->m_CollectWalls(walls);
        for (const auto& pWall : pRoom->m_GetExtraWalls())
            walls.push_back(pWall.get());
    }
    return walls;
}

std::vector<CWall*> PlanObjects::m_Walls(const CZORData& plan)
{
    std::vector<CWall*> walls;
    for (CFloor* pFloor : plan.m_GetFloors())
        Append(walls, m_Walls(*pFloor));
    return walls;
}

std::vector<CRoom*> PlanObjects::m_Rooms(CFloor& floor)
{
    // A copy of the floor's list, so that adding the house sides leaves the floor itself
    // unchanged.
    std::vector<CRoom*> rooms = floor.m_GetRooms().m_GetRooms();
    Append(rooms, floor.m_GetHouseSides().m_GetRooms());
    return rooms;
}

std::vector<CRoom*> PlanObjects::m_Rooms(const CZORData& plan)
{
    std::vector<CRoom*> rooms;
    for (CFloor* pFloor : plan.m_GetFloors())
        Append(rooms, m_Rooms(*pFloor));
    return rooms;
}

std::vector<CRoomItem*> PlanObjects::m_Items(const CRoom& room)
{
    std::vector<CRoomItem*> items;
    for (const auto& pItem : room.m_GetItems())
        items.push_back(pItem.get());
    for (const auto& pArea : room.m_GetNamedAreas()) {
        Append(items, pArea->m_GetItems());
        // Any of these five may be null. Nulls are dropped, so an area with only a title adds one
        // entry here, not five.
        CRoomItem* own[] = {pArea->m_GetTitleItem(), pArea->m_GetWidthSizeItem(), pArea->m_GetHeightSizeItem(),
                            pArea->m_GetWidthSizeItem2(), pArea->m_GetHeightSizeItem2()};
        for (CRoomItem* pItem : own)
            if (pItem != nullptr)
                items.push_back(pItem);
    }
    return items;
}

std::vector<CRoomItem*> PlanObjects::m_Items(CFloor& floor)
{
    std::vector<CRoomItem*> items;
    if (CRoomItem* pTitle = floor.m_GetTitleItem())
        items.push_back(pTitle);
    // Taken from m_Rooms and not from the floor's room list, because the items of the house sides
    // belong to the result as well.
    for (const CRoom* pRoom : m_Rooms(floor))
        Append(items, m_Items(*pRoom));
    return items;
}

std::vector<CRoomItem*> PlanObjects::m_Items(CZORData& plan)
{
    std::vector<CRoomItem*> items;
    for (CFloor* pFloor : plan.m_GetFloors())
        Append(items, m_Items(*pFloor));
    if (CRoomItem* pCompass = plan.m_GetCompass())
        items.push_back(pCompass);
    return items;
}
