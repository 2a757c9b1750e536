/*
 * Owns a floor's rooms in a linked list and finds them by position, id or address. Each change
 * steps a revision number, and the lookup vectors by position and by address are rebuilt at the
 * first question after it. Saving writes the ids of the rooms ahead of their records; loading
 * reads the ids, makes the rooms and then fills them in the same order. The check after a load
 * goes through the filled list and drops rooms that fail, except the main room, whose failure ends
 * the check.
 */
#include "model/RoomList.h"

#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "model/Factory.h"
#include "model/RoomItemHeaders.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>

namespace {

// The fewest bytes a room's record takes: its id and the counts of its
// walls, extra walls, items and named areas.
constexpr int64_t kMinRoomRecordBytes = 20;

} // namespace

RoomList::RoomList() = default;

RoomList::~RoomList()
{
    m_Clear();
}

// pList is only handed to the factory; the room is appended to the list the call is made on. A
// factory that makes nothing leads to null through m_Append.
CRoom* RoomList::m_CreateRoom(Factory* pFactory, CFloor* pFloor, RoomList* pList)
{
    if (!pFactory)
        return nullptr;
    return m_Append(pFactory->m_CreateHyperRoomShape(pFloor, pList));
}

// Entries, count and revision must change together, since the lookup vectors trust the revision
// alone. A null room changes none of them.
CRoom* RoomList::m_Append(std::unique_ptr<CRoom> pRoom)
{
    if (!pRoom)
        return nullptr;
    m_Entries.push_back(std::move(pRoom));
    ++m_nCount;
    ++m_nRevision;
    return m_Entries.back().get();
}

CRoom* RoomList::m_GetAt(int nPosition) const
{
    if (nPosition < 0 || nPosition >= m_nCount)
        return nullptr;
    return m_CurrentPositions()[static_cast<size_t>(nPosition)];
}

// Goes through the list one by one; if an id occurs twice, the first room wins.
CRoom* RoomList::m_FindById(int32_t nId) const
{
    for (const auto& pRoom : m_Entries)
        if (pRoom->m_GetId() == nId)
            return pRoom.get();
    return nullptr;
}

// Counts in list order, so the answer can be used with m_GetAt. -1 when no room has the id.
int RoomList::m_IndexOfId(int32_t nId) const
{
    int index = 0;
    for (const auto& pRoom : m_Entries) {
        if (pRoom->m_GetId() == nId)
            return index;
        ++index;
    }
    return -1;
}

// The stored revision starts at the highest value and the list's at 0, so the first call always
// fills the vector. The method is const but writes the cache, so calls after a change must not run
// side by side.
const std::vector<CRoom*>& RoomList::m_CurrentPositions() const
{
    // Callers walk the list by position, and a floor's passes take its rooms
    // again and again: the list is walked once per change of it.
    if (m_nPositionsRevision != m_nRevision) {
        m_Positions.clear();
        m_Positions.reserve(m_Entries.size());
        for (const auto& pRoom : m_Entries)
            m_Positions.push_back(pRoom.get());
        m_nPositionsRevision = m_nRevision;
    }
    return m_Positions;
}

// Only addresses are compared, so a pointer to a deleted room may be asked about. std::less is
// used because it orders pointers to unrelated objects reliably, which plain < does not promise.
bool RoomList::m_Contains(const CRoom* pRoom) const
{
    if (m_nSortedRevision != m_nRevision) {
        const std::vector<CRoom*>& positions = m_CurrentPositions();
        m_Sorted.assign(positions.begin(), positions.end());
        std::sort(m_Sorted.begin(), m_Sorted.end(), std::less<const CRoom*>());
        m_nSortedRevision = m_nRevision;
    }
    return std::binary_search(m_Sorted.begin(), m_Sorted.end(), pRoom, std::less<const CRoom*>());
}

// Returns a copy, so a caller can add or remove rooms while walking it, though the pointers of
// removed rooms no longer hold.
std::vector<CRoom*> RoomList::m_GetRooms() const
{
    return m_CurrentPositions();
}

void RoomList::m_RemoveById(int32_t nId)
{
    for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        if ((*it)->m_GetId() == nId) {
            m_Erase(it);
            // Erasing has made the iterator invalid, so the loop must end here.
            return;
        }
    }
}

RoomList::Entry RoomList::m_Erase(Entry entry)
{
    std::unique_ptr<CRoom> pRoom = std::move(*entry);
    Entry next = m_Entries.erase(entry);
    --m_nCount;
    ++m_nRevision;
    // Entries, count and revision already agree without the room, should its destructor ask the
    // list.
    pRoom.reset();
    return next;
}

void RoomList::m_Clear()
{
    Entries entries;
    entries.swap(m_Entries);
    m_nCount = 0;
    ++m_nRevision;
    while (!entries.empty()) {
        std::unique_ptr<CRoom> pRoom = std::move(entries.front());
        entries.pop_front();
        pRoom.reset();
    }
}

void RoomList::m_ForgetId(int32_t nId)
{
    for (const auto& pRoom : m_Entries)
        if (pRoom->m_GetId() != nId)
            pRoom->m_ForgetLinkedRoom(nId);
}

// Writes the count, then id and skip flag of each room, then the room records in the same order.
// On a failed record the room's id is noted in the plan data and saving stops, with what was
// written before still in the archive.
bool RoomList::m_Save(RoomList* pList, CZORData* pData, CArchive& ar)
{
    ar << static_cast<int32_t>(pList->m_nCount);
    for (const auto& pRoom : pList->m_Entries)
        ar << static_cast<int32_t>(pRoom->m_GetId()) << static_cast<int32_t>(pRoom->m_GetSkipFlag());
    for (const auto& pRoom : pList->m_Entries) {
        if (!pRoom->m_Save(ar)) {
            pData->m_AddErrorPath(CString(L"Room"), pRoom->m_GetId());
            return false;
        }
    }
    return true;
}

namespace {

// The optional item block that follows a record with skipped rooms: a block
// version (0 empty, 1 two values and one legacy item record).
bool ReadOptionalBlock(CArchive& ar, int nVersion);

} // namespace

// All rooms are made with their ids before the first record is read, so a record that names
// another room by id can find it even if it comes later. On an error the rooms made so far stay in
// pList.
LoadResult RoomList::m_Load(CArchive& ar, CFloor* pFloor, RoomList* pList, CZORData* pData, int nVersion)
{
    int32_t nCount = 0;
    ar >> nCount;
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    if (!pFactory)
        return LoadResult(CString(L"RoomList: no factory"), -1);

    // The list is read first: a damaged count runs into the end of the data
    // before any room is made.
    std::vector<int32_t> ids;
    bool bSkipped = false;
    for (int32_t i = 0; i < nCount; ++i) {
        int32_t nId = 0;
        ar >> nId;
        int32_t nSkip = 0;
        // Before version 4920 an entry is the id alone. Reading a flag there would shift
        // everything that follows.
        if (nVersion >= 4920)
            ar >> nSkip;
        if (nSkip != 0) {
            bSkipped = true;
            continue;
        }
        ids.push_back(nId);
    }
    // Each room's record follows the list; rooms that the bytes left cannot
    // hold are never made.
    if (static_cast<int64_t>(ids.size()) * kMinRoomRecordBytes > ar.GetBytesAvailable())
        return LoadResult(CString(L"RoomList: more rooms than the record holds"), static_cast<int>(ids.size()));

    // Kept apart from pList, which may hold rooms from before; only the new ones have a record
    // waiting.
    std::vector<CRoom*> created;
    created.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        CRoom* pRoom = pList->m_CreateRoom(pFactory.get(), pFloor, pList);
        if (!pRoom)
            return LoadResult(CString(L"RoomList: room not created"), static_cast<int>(i));
        pRoom->m_SetId(ids[i]);
        created.push_back(pRoom);
    }

    for (CRoom* pRoom : created) {
        LoadResult result = pRoom->m_Load(ar, pData, nVersion);
        if (!result.m_IsOK())
            return result;
    }
    if (!bSkipped)
        return LoadResult::m_Success(1);

    // Entries skipped when the file was written leave one room record and an
    // optional item block behind; both are read and thrown away.
    std::unique_ptr<CRoom> pTemporary = pFactory->m_CreateHyperRoomShape(pFloor, pList);
    if (!pTemporary)
        return LoadResult(CString(L"RoomList: room not created"), -1);
    // Never appended to the list; reading it only brings the archive to the item block.
    LoadResult result = pTemporary->m_Load(ar, pData, nVersion);
    if (!result.m_IsOK())
        return result;
    if (!ReadOptionalBlock(ar, nVersion))
        return LoadResult(CString(L"LoadPlot::Load failed"), -1);
    return LoadResult::m_Success(1);
}

// Each round accepts a room, passes over an accepted id or removes a room, so the loop ends. It
// answers false only when the main room fails.
bool RoomList::m_Check(CZORData* pData, RoomList* pList, int32_t nMainId)
{
    std::unordered_set<int32_t> accepted;
    auto isAccepted = [&accepted](int32_t nId) { return accepted.count(nId) != 0; };
    auto it = pList->m_Entries.begin();
    while (it != pList->m_Entries.end()) {
        CRoom* pRoom = it->get();
        const int32_t nId = pRoom->m_GetId();
        if (isAccepted(nId)) {
            ++it;
            continue;
        }
        if (pRoom->m_CheckAfterLoad(pData)) {
            accepted.insert(nId);
            ++it;
            continue;
        }
        if (nId == nMainId) {
            pData->m_AddErrorPath(CString(L"KnownLoadIssue-TestVarious-MainRoomCorrupted"), -1);
            return false;
        }
        // The room cannot be used: it is dropped and noted among the load's
        // issues.
        pData->m_AddLoadIssue(LoadResult(CString(L"KnownLoadIssue-TestVarious-RoomDropped"), nId));
        // Ids of earlier entries are all accepted by now, so the first room with this id is the
        // failed one. The removal invalidates the iterator and pRoom, hence the fresh start from
        // the front, where accepted ids are skipped without another check.
        pList->m_RemoveById(nId);
        it = pList->m_Entries.begin();
    }
    return true;
}

std::vector<CRoom*> RoomList::m_GetOrdered(RoomList* pList, bool bMainFloor)
{
    std::vector<CRoom*> ordered;
    if (pList->m_Entries.empty())
        return ordered;
    auto it = pList->m_Entries.begin();
    if (bMainFloor) {
        ordered.push_back(it->get());
        ++it;
    }
    std::vector<std::pair<int64_t, CRoom*>> keyed;
    int64_t nKey = 90000;
    for (; it != pList->m_Entries.end(); ++it) {
        CRoom* pRoom = it->get();
        const int32_t nSort = pRoom->m_GetSortNumber();
        // A room without a sort number follows the room before it in the list: numbers 2, 0, 1, 0
        // give keys 2000, 2001, 1000, 1001, so the third and fourth rooms come before the first
        // and second. Ahead of any numbered room the keys start at 90001, behind sort numbers up
        // to 90.
        nKey = nSort > 0 ? static_cast<int64_t>(nSort) * 1000 : nKey + 1;
        keyed.emplace_back(nKey, pRoom);
    }
    // Must be stable, so that rooms with equal keys keep their list order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : keyed)
        ordered.push_back(entry.second);
    return ordered;
}

namespace {

bool ReadOptionalBlock(CArchive& ar, int nVersion)
{
    int32_t nBlockVersion = 0;
    ar >> nBlockVersion;
    if (nBlockVersion == 0)
        return true;
    // The layout of other block versions is not known here, so the record cannot be skipped and
    // the load fails.
    if (nBlockVersion != 1)
        return false;
    int32_t nValue = 0;
    // Both values go into the same variable, because only moving past them matters.
    ar >> nValue >> nValue;
    return SkipLegacyItemRecord(ar, nVersion);
}

} // namespace
