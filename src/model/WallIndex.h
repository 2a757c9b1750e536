#pragma once

// The floor's spatial index over the bounds of its rooms' chain walls. When a
// chain wall is cut into sections, only the walls of other rooms that can
// lie against it are compared with it, instead of every wall of the floor.
//
// The index follows the walls as they move: a wall tells its floor when its
// start, direction, links or room change (CFloor::m_NoteWallsChanged), and
// the room is read again before the next search; a change of the floor's
// room list rebuilds the whole index. Walls whose end is not where their
// direction points (their room not recalculated since a corner moved) and
// walls of no length are not placed by their bounds: every search takes
// them. On a plan whose coordinates reach beyond kMaxCoordinate every search
// takes every wall, as the plain comparison did.

#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quorin {

// A wall's last search and what it was made with, kept by the wall: while
// the index holds the same walls and the search would be made the same way,
// its answer stands. A copy starts empty: the answer belongs to the wall
// it was found for.
struct WallCandidates {
    WallCandidates() = default;
    WallCandidates(const WallCandidates&) {}
    WallCandidates& operator=(const WallCandidates&) { return *this; }

    uint64_t m_nGeneration = 0;
    const CRoom* m_pRoom = nullptr;
    int64_t m_nBound = 0;
    int64_t m_nOwn = 0;
    int32_t m_nInternal = 0;
    int32_t m_nStartX = 0;
    int32_t m_nStartY = 0;
    int32_t m_nDirectionX = 0;
    int32_t m_nDirectionY = 0;
    std::vector<CNormalWall*> m_Walls;
};

class WallIndex {
public:
    // Coordinates up to this magnitude keep every difference the section
    // cut takes within 32 bits.
    static constexpr int32_t kMaxCoordinate = 1 << 29;

    explicit WallIndex(const RoomList& rooms);
    ~WallIndex();

    WallIndex(const WallIndex&) = delete;
    WallIndex& operator=(const WallIndex&) = delete;

    // A wall of the room moved, was added, removed or relinked.
    void m_MarkRoomChanged(const CRoom* pRoom);
    // A section of the floor was given this own thickness.
    void m_NoteOwnThickness(int32_t nThickness);

    // The chain walls of the floor's other rooms that may lie against the
    // wall: every wall that the wall's section cut can accept, and a few that
    // it will not; all of them run against it. In floor order: rooms in list
    // order, each room's walls in ring order. nInternal is the plan's
    // internal wall thickness.
    std::vector<CNormalWall*> m_FindCandidates(const CNormalWall& wall, int nInternal);
    // The same, answered from the wall's last search when nothing it
    // depends on changed since: a load cuts every wall several times over
    // an unchanged floor. The list stays valid until the next search.
    const std::vector<CNormalWall*>& m_FindCandidates(const CNormalWall& wall, int nInternal, WallCandidates& kept);

    // The given rooms and the other rooms of the floor whose chain walls come
    // close enough to theirs to lie against them or to share an outside
    // chain with them, where the walls are now or where they were when the
    // index last read them; rooms of the floor's list only, in list order.
    std::vector<CRoom*> m_FindRoomsNear(const std::vector<CRoom*>& rooms, int nInternal);
    // The rooms put in list order, those not of the floor's list left out.
    void m_SortInListOrder(std::vector<CRoom*>& rooms);

    // The generation the index is at while it holds every room as it is
    // (no room told of a change since it was read, the room list the
    // same); else 0.
    uint64_t m_GetCurrentGeneration() const;
    // Since the index answered the generation it read no room again, the
    // floor's room list stayed, and no room but the one given told of a
    // change.
    bool m_IsUnchangedSince(uint64_t nGeneration, const CRoom* pExcept) const;

private:
    // The search, its box as wide as for a wall of the given thickness at
    // least.
    std::vector<CNormalWall*> m_Search(const CNormalWall& wall, int nInternal, int64_t nOwnAtLeast);

    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

} // namespace Quorin
