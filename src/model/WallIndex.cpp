#include "model/WallIndex.h"

#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/WallSection.h"
#include "model/WallSectionsCalc.h"


#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

namespace Quorin {

namespace {

// A search's bounds, in 64 bits: searches grow walls' bounds by sums of
// thicknesses.
struct IndexBox {
    int64_t m_nLeft = 0;
    int64_t m_nTop = 0;
    int64_t m_nRight = 0;
    int64_t m_nBottom = 0;
};

// Room for the rounding of the section cut's distances and offsets.
constexpr int64_t kSlack = 16;

// What the index keeps of a wall.
struct WallRecord {
    CNormalWall* m_pWall = nullptr;
    const CRoom* m_pRoom = nullptr;
    CMVector m_vDirection;
    // The room's position in the floor's list and the wall's in the room's
    // ring: the order in which the plain comparison met the walls.
    uint32_t m_nRoom = 0;
    uint32_t m_nRing = 0;
};

// A placed wall's bounds: its start and end, in the plan's 32 bits.
struct WallBox {
    int32_t m_nLeft = 0;
    int32_t m_nTop = 0;
    int32_t m_nRight = 0;
    int32_t m_nBottom = 0;

    IndexBox m_Widened() const { return IndexBox{m_nLeft, m_nTop, m_nRight, m_nBottom}; }
    bool operator==(const WallBox&) const = default;
};

// A cell of the grid holds only the bounds, the direction and where the
// wall's record is, in 32 bytes: the less a search reads, the less it waits
// for memory on a large floor. With the direction, the walls that do not run
// against the searched wall are passed over without reading anything else of
// them.
struct Entry {
    WallBox m_Box;
    CMVector m_vDirection;
    uint32_t m_nRecord = 0;
    // The first column and row of the cells that hold the entry: a search
    // over several cells takes it from one of them only.
    uint16_t m_nColumn = 0;
    uint16_t m_nRow = 0;
};
static_assert(sizeof(Entry) == 32);

// Every state of every index has a number of its own, so that a wall's kept
// search (WallCandidates) never matches an index other than the one that
// made it, nor a later state of it.
uint64_t NextGeneration()
{
    static std::atomic<uint64_t> s_nLast{0};
    return ++s_nLast;
}

bool FloorOrder(const WallRecord* a, const WallRecord* b)
{
    return a->m_nRoom != b->m_nRoom ? a->m_nRoom < b->m_nRoom : a->m_nRing < b->m_nRing;
}

IndexBox MakeBox(int64_t nLeft, int64_t nTop, int64_t nRight, int64_t nBottom)
{
    return IndexBox{nLeft, nTop, nRight, nBottom};
}

IndexBox Grown(const IndexBox& box, int64_t n)
{
    return MakeBox(box.m_nLeft - n, box.m_nTop - n, box.m_nRight + n, box.m_nBottom + n);
}

IndexBox Joined(const IndexBox& a, const IndexBox& b)
{
    return MakeBox(std::min(a.m_nLeft, b.m_nLeft), std::min(a.m_nTop, b.m_nTop), std::max(a.m_nRight, b.m_nRight),
                   std::max(a.m_nBottom, b.m_nBottom));
}

bool Covers(const IndexBox& outer, const IndexBox& inner)
{
    return outer.m_nLeft <= inner.m_nLeft && outer.m_nTop <= inner.m_nTop && inner.m_nRight <= outer.m_nRight
        && inner.m_nBottom <= outer.m_nBottom;
}

// Whether two boxes meet, edges included, worked out without branches:
// which of the entries near a room meet a wall's search box follows no
// pattern the processor could learn on a large floor, and a wrong guess
// costs more than the four comparisons.
bool BoxesMeet(const WallBox& a, const IndexBox& b)
{
    return (a.m_nLeft <= b.m_nRight) & (b.m_nLeft <= a.m_nRight) & (a.m_nTop <= b.m_nBottom)
         & (b.m_nTop <= a.m_nBottom);
}

bool IsWithinRange(int64_t n)
{
    return std::llabs(n) <= WallIndex::kMaxCoordinate;
}

// Where the walls that the wall's section cut can accept lie, for a wall of
// some direction within the coordinate range. In the wall's frame (t along
// it from its start, n across it), such a wall Q starts within the sum of
// the two thicknesses of the wall's line, past the internal thickness, and
// ends before the wall's end or within a thickness of its start. Q runs the
// other way: exactly when the wall is axis-parallel, so Q crosses the
// stretch below; within 5 degrees when it is oblique, so Q's start lies at
// most one wall length beyond it. nBound bounds Q's thickness and the
// neighbours' ones, nOwn is the wall's.
IndexBox SearchBox(const CNormalWall& wall, int nInternal, int64_t nBound, int64_t nOwn, int64_t nMaxLength)
{
    const CMPoint& s = wall.m_GetStart();
    const CMVector& v = wall.m_GetDirection();
    const int64_t nAcross = nBound + nOwn + kSlack;
    const int64_t nFrom = std::min<int64_t>(nInternal, 0) - kSlack;
    int64_t nTo = std::max<int64_t>(wall.m_GetLength(), nBound) + kSlack;
    if (!v.m_IsAxisAligned())
        nTo += nMaxLength;
    const double dLength = std::hypot(static_cast<double>(v.x), static_cast<double>(v.y));
    const double ux = v.x / dLength;
    const double uy = v.y / dLength;
    double dMinX = 0;
    double dMinY = 0;
    double dMaxX = 0;
    double dMaxY = 0;
    bool bFirst = true;
    for (const int64_t t : {nFrom, nTo}) {
        for (const int64_t n : {-nAcross, nAcross}) {
            const double x = s.x + ux * static_cast<double>(t) - uy * static_cast<double>(n);
            const double y = s.y + uy * static_cast<double>(t) + ux * static_cast<double>(n);
            dMinX = bFirst ? x : std::min(dMinX, x);
            dMinY = bFirst ? y : std::min(dMinY, y);
            dMaxX = bFirst ? x : std::max(dMaxX, x);
            dMaxY = bFirst ? y : std::max(dMaxY, y);
            bFirst = false;
        }
    }
    // Far beyond the 32-bit range only on a damaged plan's thicknesses;
    // no wall lies there.
    const double dLimit = 4.0 * std::numeric_limits<int32_t>::max();
    return MakeBox(static_cast<int64_t>(std::floor(std::clamp(dMinX, -dLimit, dLimit))) - 1,
                   static_cast<int64_t>(std::floor(std::clamp(dMinY, -dLimit, dLimit))) - 1,
                   static_cast<int64_t>(std::ceil(std::clamp(dMaxX, -dLimit, dLimit))) + 1,
                   static_cast<int64_t>(std::ceil(std::clamp(dMaxY, -dLimit, dLimit))) + 1);
}

bool IsSearchable(const CNormalWall& wall)
{
    const CMPoint& s = wall.m_GetStart();
    const CMVector& v = wall.m_GetDirection();
    return !v.m_IsZero() && IsWithinRange(s.x) && IsWithinRange(s.y) && IsWithinRange(v.x) && IsWithinRange(v.y);
}

// The entries in a grid of square cells over the bounds of the floor's walls
// as they were at the last rebuild; an entry is held by every cell its box
// meets. A search reads the few cells around its box, each a short run of
// entries side by side, so its cost does not grow with the floor and it
// takes no branch per entry. Positions beyond the grid fall in its border
// cells: both an entry's cells and a search's are clamped the same way, so
// boxes that meet still share a cell.
class CellGrid {
public:
    // Sized for the entries, which it then holds.
    void m_Build(std::vector<Entry>& entries)
    {
        m_Cells.clear();
        IndexBox bounds{};
        int64_t nExtent = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            const IndexBox box = entries[i].m_Box.m_Widened();
            bounds = i == 0 ? box : Joined(bounds, box);
            nExtent += std::max(box.m_nRight - box.m_nLeft, box.m_nBottom - box.m_nTop);
        }
        const int64_t nCount = static_cast<int64_t>(entries.size());
        const int64_t nWidth = bounds.m_nRight - bounds.m_nLeft + 1;
        const int64_t nHeight = bounds.m_nBottom - bounds.m_nTop + 1;
        // About a wall's length a side, and never more cells than twice the
        // entries (a few walls far from the rest make the cells larger).
        m_nCell = std::max<int64_t>(nCount > 0 ? nExtent / nCount : 1, 1);
        const int64_t nLimit = 2 * nCount + 16;
        const int64_t nMaxColumns = std::min<int64_t>(nLimit, std::numeric_limits<uint16_t>::max());
        while (Columns(nWidth) > nMaxColumns || Columns(nHeight) > nMaxColumns
               || Columns(nWidth) * Columns(nHeight) > nLimit)
            m_nCell *= 2;
        // A long wall lies in many cells; beyond some copies per entry the
        // cells are made larger.
        while (m_nCell < (int64_t{1} << 40) && m_Copies(entries, bounds) > 8 * nCount + 64)
            m_nCell *= 2;
        m_nLeft = bounds.m_nLeft;
        m_nTop = bounds.m_nTop;
        m_nColumns = static_cast<uint32_t>(Columns(nWidth));
        m_nRows = static_cast<uint32_t>(Columns(nHeight));
        m_Cells.assign(static_cast<size_t>(m_nColumns) * m_nRows, {});
        // The cells' entries are allocated in the order of the cells, so
        // that a search's cells along a row lie one after the other in
        // memory; each keeps room for a few walls that move in.
        std::vector<uint32_t> counts(m_Cells.size(), 0);
        for (const Entry& entry : entries)
            m_ForEachCell(m_SpanOf(entry.m_Box.m_Widened()), [&counts](size_t nCell, uint32_t, uint32_t) {
                ++counts[nCell];
            });
        for (size_t i = 0; i < m_Cells.size(); ++i)
            m_Cells[i].reserve(counts[i] + 4);
        for (Entry& entry : entries)
            m_Insert(entry);
    }

    // Sets the entry's first cell.
    void m_Insert(Entry& entry)
    {
        const Span span = m_SpanOf(entry.m_Box.m_Widened());
        entry.m_nColumn = static_cast<uint16_t>(span.m_nColumn0);
        entry.m_nRow = static_cast<uint16_t>(span.m_nRow0);
        m_ForEachCell(span, [this, &entry](size_t nCell, uint32_t, uint32_t) { m_Cells[nCell].push_back(entry); });
    }

    void m_Remove(const Entry& entry)
    {
        m_ForEachCell(m_SpanOf(entry.m_Box.m_Widened()), [this, &entry](size_t nCell, uint32_t, uint32_t) {
            std::vector<Entry>& cell = m_Cells[nCell];
            auto it = std::find_if(cell.begin(), cell.end(),
                                   [&entry](const Entry& e) { return e.m_nRecord == entry.m_nRecord; });
            if (it != cell.end()) {
                *it = cell.back();
                cell.pop_back();
            }
        });
    }

    // Appends every entry whose box meets the box, once each.
    void m_Collect(const IndexBox& box, std::vector<const Entry*>& out) const
    {
        if (m_Cells.empty())
            return;
        const Span span = m_SpanOf(box);
        m_ForEachCell(span, [this, &box, &span, &out](size_t nCell, uint32_t x, uint32_t y) {
            const std::vector<Entry>& cell = m_Cells[nCell];
            size_t n = out.size();
            out.resize(n + cell.size());
            for (const Entry& entry : cell) {
                out[n] = &entry;
                n += static_cast<size_t>(BoxesMeet(entry.m_Box, box)
                                         & (std::max<uint32_t>(entry.m_nColumn, span.m_nColumn0) == x)
                                         & (std::max<uint32_t>(entry.m_nRow, span.m_nRow0) == y));
            }
            out.resize(n);
        });
    }

private:
    struct Span {
        uint32_t m_nColumn0 = 0;
        uint32_t m_nRow0 = 0;
        uint32_t m_nColumn1 = 0;
        uint32_t m_nRow1 = 0;
    };

    // Visits the cells of the span row by row: visit(cell's index, column, row).
    template <class TVisit>
    void m_ForEachCell(const Span& span, TVisit visit) const
    {
        for (uint32_t y = span.m_nRow0; y <= span.m_nRow1; ++y)
            for (uint32_t x = span.m_nColumn0; x <= span.m_nColumn1; ++x)
                visit(static_cast<size_t>(y) * m_nColumns + x, x, y);
    }

    int64_t Columns(int64_t nLength) const { return (nLength + m_nCell - 1) / m_nCell; }

    // Copies the entries would take in cells of the present size.
    int64_t m_Copies(const std::vector<Entry>& entries, const IndexBox& bounds) const
    {
        int64_t nCopies = 0;
        for (const Entry& entry : entries) {
            const IndexBox box = entry.m_Box.m_Widened();
            const int64_t nColumns = (box.m_nRight - bounds.m_nLeft) / m_nCell - (box.m_nLeft - bounds.m_nLeft) / m_nCell + 1;
            const int64_t nRows = (box.m_nBottom - bounds.m_nTop) / m_nCell - (box.m_nTop - bounds.m_nTop) / m_nCell + 1;
            nCopies += nColumns * nRows;
        }
        return nCopies;
    }

    static uint32_t Clamped(int64_t n, uint32_t nCount)
    {
        return static_cast<uint32_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(nCount) - 1));
    }

    // Division rounds towards zero, which keeps the order of positions and,
    // with the clamp, puts everything left of the grid in its first column.
    Span m_SpanOf(const IndexBox& box) const
    {
        return Span{Clamped((box.m_nLeft - m_nLeft) / m_nCell, m_nColumns),
                    Clamped((box.m_nTop - m_nTop) / m_nCell, m_nRows),
                    Clamped((box.m_nRight - m_nLeft) / m_nCell, m_nColumns),
                    Clamped((box.m_nBottom - m_nTop) / m_nCell, m_nRows)};
    }

    int64_t m_nLeft = 0;
    int64_t m_nTop = 0;
    int64_t m_nCell = 1;
    uint32_t m_nColumns = 0;
    uint32_t m_nRows = 0;
    std::vector<std::vector<Entry>> m_Cells;
};
} // namespace

struct WallIndex::Impl {
    struct RoomRecord {
        uint32_t m_nOrdinal = 0;
        bool m_bChanged = false;
        std::vector<Entry> m_Placed;
    };

    const RoomList& m_Rooms;
    bool m_bBuilt = false;
    uint64_t m_nRevision = 0;
    CellGrid m_Grid;
    std::unordered_map<const CRoom*, RoomRecord> m_Records;
    // The floor's rooms by their position in its list.
    std::vector<CRoom*> m_ByOrdinal;
    // A room's mark is the current one once a search has taken it.
    std::vector<uint64_t> m_RoomMarks;
    uint64_t m_nRoomMark = 0;
    std::vector<const CRoom*> m_Changed;
    // Changes whenever the entries change.
    uint64_t m_nGeneration = 0;
    // The entries near the room whose walls were searched last, where the
    // grid holds them while the generation stays.
    const CRoom* m_pNearRoom = nullptr;
    uint64_t m_nNearGeneration = 0;
    IndexBox m_NearBox;
    std::vector<const Entry*> m_Near;
    // Those of them that meet the searched wall's box, kept for the next.
    std::vector<const Entry*> m_Meeting;
    // Kept between searches for its room.
    std::vector<const WallRecord*> m_Found;
    // The records of the walls in the grid, and the free places among them.
    std::vector<WallRecord> m_WallRecords;
    std::vector<uint32_t> m_FreeRecords;
    // Walls that every search takes (see the header).
    std::vector<WallRecord> m_Unplaced;
    // Bounds over everything read since the last rebuild; they only grow
    // between rebuilds, which keeps every search on the safe side.
    int32_t m_nMaxOwnThickness = 0;
    int64_t m_nMaxLength = 0;
    bool m_bOblique = false;
    bool m_bWide = false;

    explicit Impl(const RoomList& rooms)
        : m_Rooms(rooms)
    {
    }

    void m_Read(const CRoom& room, RoomRecord& record, std::vector<Entry>& placed)
    {
        const auto& walls = room.m_GetWalls();
        for (size_t j = 0; j < walls.size(); ++j) {
            CNormalWall* pWall = walls[j]->m_GetNormalWall();
            if (pWall == nullptr)
                continue;
            for (int i = 0; i < pWall->m_GetSectionCount(); ++i)
                m_nMaxOwnThickness = std::max(m_nMaxOwnThickness, pWall->m_GetSection(i)->m_GetThicknessOverride());
            // A wall not cut yet stands as thick as the sections read for it.
            for (const CNormalWall::PendingSection& pending : pWall->m_GetPendingSections())
                m_nMaxOwnThickness = std::max(m_nMaxOwnThickness, pending.first);
            const CMPoint& s = pWall->m_GetStart();
            const CMVector& v = pWall->m_GetDirection();
            const CMPoint e = pWall->m_GetEnd();
            if (!IsWithinRange(s.x) || !IsWithinRange(s.y) || !IsWithinRange(e.x) || !IsWithinRange(e.y))
                m_bWide = true;
            WallRecord wallRecord;
            wallRecord.m_pWall = pWall;
            wallRecord.m_pRoom = &room;
            wallRecord.m_vDirection = v;
            wallRecord.m_nRoom = record.m_nOrdinal;
            wallRecord.m_nRing = static_cast<uint32_t>(j);
            const bool bPlaced = !v.m_IsZero() && static_cast<int64_t>(s.x) + v.x == e.x
                              && static_cast<int64_t>(s.y) + v.y == e.y;
            if (!bPlaced) {
                m_Unplaced.push_back(wallRecord);
                continue;
            }
            m_nMaxLength = std::max(m_nMaxLength, static_cast<int64_t>(std::ceil(std::hypot(v.x, v.y))));
            if (!v.m_IsAxisAligned())
                m_bOblique = true;
            Entry entry;
            entry.m_Box = WallBox{std::min(s.x, e.x), std::min(s.y, e.y), std::max(s.x, e.x), std::max(s.y, e.y)};
            entry.m_vDirection = v;
            if (m_FreeRecords.empty()) {
                entry.m_nRecord = static_cast<uint32_t>(m_WallRecords.size());
                m_WallRecords.push_back(wallRecord);
            } else {
                entry.m_nRecord = m_FreeRecords.back();
                m_FreeRecords.pop_back();
                m_WallRecords[entry.m_nRecord] = wallRecord;
            }
            record.m_Placed.push_back(entry);
            placed.push_back(entry);
        }
    }

    void m_Rebuild()
    {
        m_Records.clear();
        m_ByOrdinal.clear();
        m_Changed.clear();
        m_Unplaced.clear();
        m_WallRecords.clear();
        m_FreeRecords.clear();
        m_nMaxOwnThickness = 0;
        m_nMaxLength = 0;
        m_bOblique = false;
        m_bWide = false;
        std::vector<Entry> placed;
        uint32_t nOrdinal = 0;
        for (const auto& pRoom : m_Rooms) {
            RoomRecord& record = m_Records[pRoom.get()];
            record.m_nOrdinal = nOrdinal++;
            m_ByOrdinal.push_back(pRoom.get());
            m_Read(*pRoom, record, placed);
        }
        m_Grid.m_Build(placed);
        m_RoomMarks.assign(m_ByOrdinal.size(), 0);
        m_nRevision = m_Rooms.m_GetRevision();
        m_bBuilt = true;
        m_nGeneration = NextGeneration();
    }

    // Brings the index up to the walls as they are now.
    void m_Sync()
    {
        if (!m_bBuilt || m_nRevision != m_Rooms.m_GetRevision()) {
            m_Rebuild();
            return;
        }
        if (!m_Changed.empty())
            m_nGeneration = NextGeneration();
        std::vector<Entry> placed;
        for (const CRoom* pRoom : m_Changed) {
            RoomRecord& record = m_Records.at(pRoom);
            record.m_bChanged = false;
            for (const Entry& entry : record.m_Placed) {
                m_Grid.m_Remove(entry);
                m_FreeRecords.push_back(entry.m_nRecord);
            }
            record.m_Placed.clear();
            m_Unplaced.erase(std::remove_if(m_Unplaced.begin(), m_Unplaced.end(),
                                            [pRoom](const WallRecord& r) { return r.m_pRoom == pRoom; }),
                             m_Unplaced.end());
            placed.clear();
            m_Read(*pRoom, record, placed);
            for (Entry& entry : placed)
                m_Grid.m_Insert(entry);
        }
        m_Changed.clear();
    }

    // The entries whose boxes meet the wall's search box, and every unplaced
    // one. A room's walls are cut one after the other: the first search
    // takes the entries near the whole room, and the others pick theirs from
    // those while the index stays as it is.
    void m_QueryNear(const CNormalWall& wall, int nInternal, int64_t nBound, const IndexBox& box,
                     std::vector<const WallRecord*>& found)
    {
        const CRoom* pRoom = wall.m_GetRoom();
        if (pRoom == nullptr || pRoom != m_pNearRoom || m_nNearGeneration != m_nGeneration
            || !Covers(m_NearBox, box)) {
            m_NearBox = box;
            if (pRoom != nullptr) {
                for (const auto& pWall : pRoom->m_GetWalls()) {
                    const CNormalWall* pNormal = pWall->m_GetNormalWall();
                    if (pNormal != nullptr && IsSearchable(*pNormal))
                        m_NearBox = Joined(m_NearBox, SearchBox(*pNormal, nInternal, nBound, nBound, m_nMaxLength));
                }
            }
            m_Near.clear();
            m_Grid.m_Collect(m_NearBox, m_Near);
            m_pNearRoom = pRoom;
            m_nNearGeneration = m_nGeneration;
        }
        // Every entry is written and only those that meet the box and may
        // run against the wall are kept: no branch on either test.
        const CMVector& v = wall.m_GetDirection();
        m_Meeting.resize(m_Near.size());
        size_t nMeeting = 0;
        for (const Entry* pEntry : m_Near) {
            m_Meeting[nMeeting] = pEntry;
            nMeeting += static_cast<size_t>(BoxesMeet(pEntry->m_Box, box) & MayWallsBeOpposite(v, pEntry->m_vDirection));
        }
        for (size_t i = 0; i < nMeeting; ++i) {
            if (AreWallsOpposite(v, m_Meeting[i]->m_vDirection))
                found.push_back(&m_WallRecords[m_Meeting[i]->m_nRecord]);
        }
        for (const WallRecord& record : m_Unplaced)
            found.push_back(&record);
    }

    void m_QueryAll(std::vector<const WallRecord*>& found) const
    {
        for (const auto& [pRoom, record] : m_Records)
            for (const Entry& entry : record.m_Placed)
                found.push_back(&m_WallRecords[entry.m_nRecord]);
        for (const WallRecord& record : m_Unplaced)
            found.push_back(&record);
    }

    // A thickness no section of the floor exceeds: its own thickness, or
    // one of the plan's two defaults.
    int64_t m_ThicknessBound(const CWall& wall, int nInternal) const
    {
        return std::max({static_cast<int64_t>(m_nMaxOwnThickness), static_cast<int64_t>(nInternal),
                         static_cast<int64_t>(wall.m_GetInternalThickness()),
                         static_cast<int64_t>(wall.m_GetExternalThickness()), int64_t{0}});
    }
};

WallIndex::WallIndex(const RoomList& rooms)
    : m_pImpl(std::make_unique<Impl>(rooms))
{
}

WallIndex::~WallIndex() = default;

void WallIndex::m_MarkRoomChanged(const CRoom* pRoom)
{
    if (!m_pImpl->m_bBuilt)
        return;
    auto it = m_pImpl->m_Records.find(pRoom);
    if (it == m_pImpl->m_Records.end() || it->second.m_bChanged)
        return;
    it->second.m_bChanged = true;
    m_pImpl->m_Changed.push_back(pRoom);
}

void WallIndex::m_NoteOwnThickness(int32_t nThickness)
{
    m_pImpl->m_nMaxOwnThickness = std::max(m_pImpl->m_nMaxOwnThickness, nThickness);
}

std::vector<CNormalWall*> WallIndex::m_FindCandidates(const CNormalWall& wall, int nInternal)
{
    return m_Search(wall, nInternal, -1);
}

std::vector<CNormalWall*> WallIndex::m_Search(const CNormalWall& wall, int nInternal, int64_t nOwnAtLeast)
{
    Impl& d = *m_pImpl;
    d.m_Sync();
    std::vector<const WallRecord*>& found = d.m_Found;
    found.clear();
    const CMVector& v = wall.m_GetDirection();
    if (d.m_bWide || !IsSearchable(wall)) {
        d.m_QueryAll(found);
    } else {
        // In the wall's frame (t along it from its start, n across it), a
        // wall Q that the cut accepts starts within the sum of the two
        // thicknesses of the wall's line, past the internal thickness, and
        // ends before the wall's end or within a thickness of its start. Q
        // runs the other way: exactly when the wall is axis-parallel, so Q
        // crosses the stretch below; within 5 degrees when it is oblique, so
        // Q's start lies at most one wall length beyond it.
        const int64_t nBound = d.m_ThicknessBound(wall, nInternal);
        const int64_t nOwn = std::max<int64_t>({wall.m_GetMaxThickness(), nOwnAtLeast, 0});
        const IndexBox box = SearchBox(wall, nInternal, nBound, nOwn, d.m_nMaxLength);
        d.m_QueryNear(wall, nInternal, nBound, box, found);
    }

    const CRoom* pOwn = wall.m_GetRoom();
    found.erase(std::remove_if(found.begin(), found.end(),
                               [pOwn, &v](const WallRecord* r) {
                                   return r->m_pRoom == pOwn || !AreWallsOpposite(v, r->m_vDirection);
                               }),
                found.end());
    std::sort(found.begin(), found.end(), FloorOrder);
    std::vector<CNormalWall*> walls;
    walls.reserve(found.size());
    for (const WallRecord* pRecord : found)
        walls.push_back(pRecord->m_pWall);
    return walls;
}

const std::vector<CNormalWall*>& WallIndex::m_FindCandidates(const CNormalWall& wall, int nInternal,
                                                             WallCandidates& kept)
{
    Impl& d = *m_pImpl;
    d.m_Sync();
    // What the search reads besides the index's entries: the wall's place,
    // room and thicknesses and the bound on the floor's thicknesses (which
    // can grow without the entries changing). The thicknesses only widen the
    // searched box: a search made with thicker ones holds every wall a
    // thinner one finds, and the few more it may hold the section cut
    // passes over as it passes over those of any search (a wall's own
    // thickness goes up and down as its cuts change).
    const CMPoint& s = wall.m_GetStart();
    const CMVector& v = wall.m_GetDirection();
    const int64_t nBound = d.m_ThicknessBound(wall, nInternal);
    const int64_t nOwn = std::max<int64_t>(wall.m_GetMaxThickness(), 0);
    if (kept.m_nGeneration == d.m_nGeneration && kept.m_pRoom == wall.m_GetRoom() && kept.m_nBound >= nBound
        && kept.m_nOwn >= nOwn && kept.m_nInternal == nInternal && kept.m_nStartX == s.x && kept.m_nStartY == s.y
        && kept.m_nDirectionX == v.x && kept.m_nDirectionY == v.y)
        return kept.m_Walls;
    // Searched as for a wall as thick as the thickest of the floor: a new
    // wall has no sections yet and is searched again once its cuts give it
    // its thickness.
    const int64_t nOwnAtLeast = std::max(nOwn, nBound);
    kept.m_Walls = m_Search(wall, nInternal, nOwnAtLeast);
    kept.m_nGeneration = d.m_nGeneration;
    kept.m_pRoom = wall.m_GetRoom();
    kept.m_nBound = nBound;
    kept.m_nOwn = nOwnAtLeast;
    kept.m_nInternal = nInternal;
    kept.m_nStartX = s.x;
    kept.m_nStartY = s.y;
    kept.m_nDirectionX = v.x;
    kept.m_nDirectionY = v.y;
    return kept.m_Walls;
}

std::vector<CRoom*> WallIndex::m_FindRoomsNear(const std::vector<CRoom*>& rooms, int nInternal)
{
    Impl& d = *m_pImpl;
    // Where the index last saw the rooms' walls, before it reads them again
    // (a room not marked changed is read where it was).
    std::vector<IndexBox> boxes;
    if (d.m_bBuilt && d.m_nRevision == d.m_Rooms.m_GetRevision()) {
        for (const CRoom* pRoom : rooms) {
            auto it = d.m_Records.find(pRoom);
            if (it == d.m_Records.end() || !it->second.m_bChanged)
                continue;
            for (const Entry& entry : it->second.m_Placed)
                boxes.push_back(entry.m_Box.m_Widened());
        }
    }
    d.m_Sync();

    // Each room is taken once.
    std::vector<uint32_t> ordinals;
    ++d.m_nRoomMark;
    const auto take = [&d, &ordinals](uint32_t nOrdinal) {
        if (d.m_RoomMarks[nOrdinal] != d.m_nRoomMark) {
            d.m_RoomMarks[nOrdinal] = d.m_nRoomMark;
            ordinals.push_back(nOrdinal);
        }
    };
    int64_t nBound = 0;
    for (const CRoom* pRoom : rooms) {
        auto it = d.m_Records.find(pRoom);
        if (it == d.m_Records.end())
            continue;
        take(it->second.m_nOrdinal);
        for (const Entry& entry : it->second.m_Placed) {
            boxes.push_back(entry.m_Box.m_Widened());
            nBound = std::max(nBound, d.m_ThicknessBound(*d.m_WallRecords[entry.m_nRecord].m_pWall, nInternal));
        }
        // The rooms of the walls they lie against now.
        for (const auto& pWall : pRoom->m_GetWalls()) {
            const CNormalWall* pNormal = pWall->m_GetNormalWall();
            if (pNormal == nullptr)
                continue;
            nBound = std::max(nBound, d.m_ThicknessBound(*pNormal, nInternal));
            for (int i = 0; i < pNormal->m_GetSectionCount(); ++i) {
                const CWall* pAdjoining = pNormal->m_GetSection(i)->m_GetAdjoiningWall();
                auto itOther = pAdjoining != nullptr ? d.m_Records.find(pAdjoining->m_GetRoom()) : d.m_Records.end();
                if (itOther != d.m_Records.end())
                    take(itOther->second.m_nOrdinal);
            }
        }
    }

    std::vector<const WallRecord*> found;
    if (d.m_bWide) {
        d.m_QueryAll(found);
    } else {
        // A wall that a cut accepts comes within twice the thickness bound
        // of the cut wall's line, and its stretch within the bound of the
        // cut wall's ends (see m_FindCandidates); an oblique one may start a
        // wall length further on.
        int64_t nReach = 3 * nBound + kSlack;
        if (d.m_bOblique)
            nReach += d.m_nMaxLength;
        std::vector<const Entry*> near;
        for (const IndexBox& box : boxes)
            d.m_Grid.m_Collect(Grown(box, nReach), near);
        for (const Entry* pEntry : near)
            found.push_back(&d.m_WallRecords[pEntry->m_nRecord]);
        // Walls not placed by their bounds may lie against anything.
        for (const WallRecord& record : d.m_Unplaced)
            found.push_back(&record);
    }
    for (const WallRecord* pRecord : found)
        take(pRecord->m_nRoom);
    std::sort(ordinals.begin(), ordinals.end());

    std::vector<CRoom*> result;
    result.reserve(ordinals.size());
    for (const uint32_t nOrdinal : ordinals)
        result.push_back(d.m_ByOrdinal[nOrdinal]);
    return result;
}

void WallIndex::m_SortInListOrder(std::vector<CRoom*>& rooms)
{
    Impl& d = *m_pImpl;
    d.m_Sync();
    std::vector<uint32_t> ordinals;
    ordinals.reserve(rooms.size());
    for (const CRoom* pRoom : rooms) {
        auto it = d.m_Records.find(pRoom);
        if (it != d.m_Records.end())
            ordinals.push_back(it->second.m_nOrdinal);
    }
    std::sort(ordinals.begin(), ordinals.end());
    ordinals.erase(std::unique(ordinals.begin(), ordinals.end()), ordinals.end());
    rooms.clear();
    for (const uint32_t nOrdinal : ordinals)
        rooms.push_back(d.m_ByOrdinal[nOrdinal]);
}

uint64_t WallIndex::m_GetCurrentGeneration() const
{
    const Impl& d = *m_pImpl;
    if (!d.m_bBuilt || !d.m_Changed.empty() || d.m_nRevision != d.m_Rooms.m_GetRevision())
        return 0;
    return d.m_nGeneration;
}

bool WallIndex::m_IsUnchangedSince(uint64_t nGeneration, const CRoom* pExcept) const
{
    const Impl& d = *m_pImpl;
    if (!d.m_bBuilt || d.m_nGeneration != nGeneration || d.m_nRevision != d.m_Rooms.m_GetRevision())
        return false;
    return std::all_of(d.m_Changed.begin(), d.m_Changed.end(),
                       [pExcept](const CRoom* pRoom) { return pRoom == pExcept; });
}

} // namespace Quorin
