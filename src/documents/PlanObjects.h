#pragma once

// The objects of a plan that carry ids, walked in one order: floor by floor,
// room by room. Whatever walks a plan's walls, rooms or items (the load's
// renumbering of ids read twice, the search for a duplicate, the checks that
// ids stay unique) takes them from here, so that all of them meet the
// objects in the same order.

#include <vector>

class CFloor;
class CRoom;
class CRoomItem;
class CWall;
class CZORData;

class PlanObjects {
public:
    PlanObjects() = delete;

    // The chain walls of the floor's rooms, room by room.
    static std::vector<CWall*> m_ChainWalls(CFloor& floor);
    // Every wall of the floor: each room's chain walls, then its extra
    // walls, room by room. House sides have none.
    static std::vector<CWall*> m_Walls(CFloor& floor);
    // Every wall of the plan, floor by floor.
    static std::vector<CWall*> m_Walls(const CZORData& plan);

    // The floor's rooms, then its house sides.
    static std::vector<CRoom*> m_Rooms(CFloor& floor);
    // Every room and house side of the plan, floor by floor.
    static std::vector<CRoom*> m_Rooms(const CZORData& plan);

    // Every item of the room that carries an id: its items, then each named
    // area's description items, title and four size labels.
    static std::vector<CRoomItem*> m_Items(const CRoom& room);
    // The floor's title, then the items of its rooms and house sides.
    static std::vector<CRoomItem*> m_Items(CFloor& floor);
    // Every item of the plan that carries an id: floor by floor, then the
    // compass.
    static std::vector<CRoomItem*> m_Items(CZORData& plan);
};
