#pragma once

// The container in which a floor keeps its rooms: one list for the rooms
// proper and one for the four sides of the house. It owns its rooms, keeps
// them in insertion order, writes and reads the room-list record of the plan
// archive and checks the rooms after a load.

#include "model/Forward.h"
#include "model/LoadResult.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class CArchive;

class RoomList {
public:
    using Entries = std::list<std::unique_ptr<CRoom>>;
    using Entry = Entries::iterator;

    RoomList();
    ~RoomList();

    RoomList(const RoomList&) = delete;
    RoomList& operator=(const RoomList&) = delete;

    int m_GetCount() const { return m_nCount; }
    // Changes whenever a room is added or removed.
    uint64_t m_GetRevision() const { return m_nRevision; }
    bool m_IsEmpty() const { return m_nCount == 0; }

    // Asks the factory for a new room of that floor and list and appends it.
    CRoom* m_CreateRoom(Factory* pFactory, CFloor* pFloor, RoomList* pList);
    // Takes ownership of a room made elsewhere and appends it.
    CRoom* m_Append(std::unique_ptr<CRoom> pRoom);

    // Null when the position is negative or not below the count.
    CRoom* m_GetAt(int nPosition) const;
    CRoom* m_FindById(int32_t nId) const;
    int m_IndexOfId(int32_t nId) const;
    // The rooms in list order.
    std::vector<CRoom*> m_GetRooms() const;
    // Whether the room is in the list (looked up in the rooms kept sorted
    // by address since the list's last change).
    bool m_Contains(const CRoom* pRoom) const;

    // Deletes the first room with the id (nothing when absent).
    void m_RemoveById(int32_t nId);
    // Unlinks one entry, then deletes its room; answers the next entry.
    Entry m_Erase(Entry entry);
    // Empties the list, then deletes the rooms one by one, so that no room's
    // destructor sees itself in a list.
    void m_Clear();

    // Every room whose id differs drops its items' links to the room with the id.
    void m_ForgetId(int32_t nId);

    static bool m_Save(RoomList* pList, CZORData* pData, CArchive& ar);
    static LoadResult m_Load(CArchive& ar, CFloor* pFloor, RoomList* pList, CZORData* pData, int nVersion);
    static bool m_Check(CZORData* pData, RoomList* pList, int32_t nMainId);
    // Report order: the main floor's first room first, then by sort number.
    static std::vector<CRoom*> m_GetOrdered(RoomList* pList, bool bMainFloor);

    Entries::const_iterator begin() const { return m_Entries.begin(); }
    Entries::const_iterator end() const { return m_Entries.end(); }

private:
    // The rooms by position, taken again after each change of the list.
    const std::vector<CRoom*>& m_CurrentPositions() const;

    Entries m_Entries;
    int32_t m_nCount = 0;
    uint64_t m_nRevision = 0;
    // The rooms by position as the list stood at m_nPositionsRevision.
    mutable std::vector<CRoom*> m_Positions;
    mutable uint64_t m_nPositionsRevision = ~uint64_t{0};
    // The same rooms by address, as the list stood at m_nSortedRevision.
    mutable std::vector<const CRoom*> m_Sorted;
    mutable uint64_t m_nSortedRevision = ~uint64_t{0};
};
