// CRoom, part: room recalculation after wall changes, the clean-up of zero-
// length and collinear chain walls, and the repair of a collapsed room.

#include "model/Room.h"

#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/ChainWalls.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/RoomList.h"
#include "model/WallSectionsCalc.h"
#include "model/ZORData.h"
#include "model/RoomCalculator.h"
#include "model/WallSection.h"

#include <algorithm>

namespace {

// A clean-up merge needs at least this many chain walls.
constexpr size_t kMinWallsToMerge = 4;

// Both merges ask this about the wall they would remove and refuse if it is true. An attach index
// of -1 marks an item without walls of its own.
bool HasAttachedItemOn(const std::vector<std::unique_ptr<CRoomItem>>& items, const CWall* pWall)
{
    return std::any_of(items.begin(), items.end(), [pWall](const auto& pItem) {
        return pItem->m_IsWallItem() && pItem->m_GetWall() == pWall && pItem->m_GetAttachIndex() != -1;
    });
}

// What of a room item its recalculation reads.
constexpr size_t kItemBytes = 128;
constexpr size_t kCacheLine = 64;

// Only hints to the processor, so results do not depend on them. An item's 128 bytes take two, at
// offsets 0 and 64.
void Prefetch(const void* p, size_t nBytes)
{
    if (p == nullptr)
        return;
    for (size_t i = 0; i < nBytes; i += kCacheLine)
        __builtin_prefetch(static_cast<const char*>(p) + i);
}

// On a large floor most of what a room's recalculation reads is no longer in
// the processor's caches when the room's turn comes, and read one object
// after the other it would be fetched one after the other: these ask for it
// all at once. First the chain walls, which even an unchanged room reads.
void PrefetchWalls(const CRoom& room)
{
    for (const auto& pWall : room.m_GetWalls())
        Prefetch(pWall.get(), sizeof(CNormalWall));
}

// Then, once the room is to be recalculated, the walls' sections, the walls
// of other rooms they lay against last time and those rooms, and the items.
void PrefetchForRecalculation(const CRoom& room)
{
    for (const auto& pWall : room.m_GetWalls()) {
        const CNormalWall* pNormal = pWall->m_GetNormalWall();
        if (pNormal == nullptr)
            continue;
        for (int i = 0; i < pNormal->m_GetSectionCount(); ++i) {
            const CWallSection* pSection = pNormal->m_GetSection(i);
            Prefetch(pSection, sizeof(CWallSection));
            // The neighbour is followed to its room here, so a section must not keep a pointer to
            // a deleted wall. m_RemoveWall sees to that by making the other walls forget a wall
            // before it goes.
            if (const CWall* pOther = pSection->m_GetAdjoiningWall()) {
                Prefetch(pOther, sizeof(CNormalWall));
                Prefetch(pOther->m_GetRoom(), sizeof(CRoom));
            }
        }
    }
    for (const auto& pItem : room.m_GetItems())
        Prefetch(pItem.get(), kItemBytes);
}

} // namespace

// A snapshot of plain pointers: removing a wall leaves its entry dangling, which is why the
// merging loops take a new one each round.
std::vector<CNormalWall*> CRoom::m_GetChainWalls() const
{
    std::vector<CNormalWall*> walls;
    walls.reserve(m_Walls.size());
    for (const auto& pWall : m_Walls) {
        if (CNormalWall* pNormal = pWall->m_GetNormalWall())
            walls.push_back(pNormal);
    }
    return walls;
}

// Reuses one member vector, so that repeated calls need no new memory. The next call overwrites
// it, so the reference must not be kept.
const std::vector<CNormalWall*>& CRoom::m_FillChainWallScratch()
{
    m_ChainWallScratch.clear();
    ForEachChainWall(*this, [this](CNormalWall* pWall) { m_ChainWallScratch.push_back(pWall); });
    return m_ChainWallScratch;
}

void CRoom::m_UpdateWallVectors()
{
    ForEachChainWall(*this, [](CNormalWall* pWall) { pWall->m_SetDirectionToNext(); });
}

void CRoom::m_DeriveLengths()
{
    Quorin::DeriveWallLengths(m_FillChainWallScratch());
}

// Only the start and direction of the chain walls go in. A change of thickness or of items alone
// leaves the hash as it was and does not count as a changed shape.
int32_t CRoom::m_GetShapeHash() const
{
    // Folded wall by wall where the walls lie: no list is needed.
    int32_t nHash = Quorin::ShapeHashSeed();
    ForEachChainWall(*this, [&nHash](const CNormalWall* pWall) {
        nHash = Quorin::AddWallToHash(nHash, pWall->m_GetStart(), pWall->m_GetDirection());
    });
    return nHash;
}

// Brings the room's own geometry up to date, directions first, then lengths, then bounds, title
// areas and angle. It runs before the shape hash is taken, because the hash reads the directions
// set here.
void CRoom::m_PrepareWalls()
{
    m_UpdateWallVectors();
    for (const auto& pWall : m_ExtraWalls) {
        if (CExtraWall* pExtra = pWall->m_GetExtraWall())
            pExtra->m_UpdateDirectionFromEnd();
    }
    m_DeriveLengths();
    for (const auto& pWall : m_ExtraWalls) {
        if (CExtraWall* pExtra = pWall->m_GetExtraWall())
            pExtra->m_DropDisplayList();
    }
    // Happens even if the shape turns out unchanged. Wall items are left out of this step.
    for (const auto& pItem : m_Items) {
        if (!pItem->m_IsWallItem())
            pItem->m_InvalidateDrawing();
    }
    m_ComputeBounds();
    m_ComputeTitleAreas();
    m_UpdateMaxMarks();
    m_ComputeAngle();
}

// Answers whether the full recalculation ran. The preparation runs in either case, so directions,
// lengths and bounds are fresh even after false.
bool CRoom::m_RunRecalculation(CZORData* pData, CZORMapping* pMapping, bool bOnlyIfChanged)
{
    PrefetchWalls(*this);
    m_PrepareWalls();
    const int32_t nHash = m_GetShapeHash();
    if (bOnlyIfChanged && nHash == m_nShapeHash)
        return false;
    // Stored before the work starts, so a call made from within it that asks for changes only
    // finds the same hash and returns early.
    m_nShapeHash = nHash;
    PrefetchForRecalculation(*this);

    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    std::unique_ptr<Quorin::RoomCalculator> pCalculator =
        pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;
    // Without plan data or a factory the plain calculator does the work, so a changed room is
    // still recalculated.
    if (pCalculator == nullptr)
        pCalculator = std::make_unique<Quorin::RoomCalculator>();
    pCalculator->m_UpdateItemsAndAreas(this, pMapping);
    pCalculator->m_UpdateWalls(this, pData, pMapping, false);

    // The plan's thicknesses come first; the room's own serve when there is no plan data.
    const int nInternal = pData != nullptr ? pData->m_GetInternalWallThickness() : m_GetInternalWallThickness();
    const int nExternal = pData != nullptr ? pData->m_GetExternalWallThickness() : m_GetExternalWallThickness();
    // Neither pass adds or removes walls: they are visited where they lie.
    ForEachChainWall(*this, [=](CNormalWall* pWall) { pWall->m_ApplyThicknessDefaults(nInternal, nExternal); });
    // A loop of its own, so that every chain wall has its thickness before the first outline is
    // worked out.
    ForEachChainWall(*this, [pMapping](CNormalWall* pWall) { pWall->m_CalcOutlineQuad(pMapping); });
    m_RebuildWallIndexListAndLabels(pMapping);
    return true;
}

// The index list is replaced as a whole, so indexes kept from before a recalculation must not be
// used afterwards.
void CRoom::m_RebuildWallIndexListAndLabels(CZORMapping* pMapping)
{
    const std::vector<CNormalWall*> walls = m_GetChainWalls();
    m_WallIndexList = Quorin::BuildWallIndexList(walls);
    for (CNormalWall* pWall : walls)
        pWall->m_CalcLabelLine(pMapping);
}

// Indexes that do not fit m_Walls are passed over, so a list older than the last wall change gives
// no bad access.
bool CRoom::m_IsWallInList(const CWall* pWall) const
{
    return std::any_of(m_WallIndexList.begin(), m_WallIndexList.end(), [&](int32_t nIndex) {
        return nIndex >= 0 && static_cast<size_t>(nIndex) < m_Walls.size()
            && m_Walls[static_cast<size_t>(nIndex)].get() == pWall;
    });
}

// ---- removing and merging walls ----

void CRoom::m_RemoveWall(CZORData* pData, CWall* pWall, CZORMapping* pMapping)
{
    if (pWall == nullptr)
        return;
    // Taken before the items are deleted, since that can take the wall itself away.
    const int32_t nId = pWall->m_GetId();
    std::vector<CRoomItem*> items;
    // Gathered into a list of its own, because the deletion changes m_Items.
    for (const auto& pItem : m_Items) {
        if (pItem->m_GetWall() == pWall)
            items.push_back(pItem.get());
    }
    bool bGone = false;
    if (!items.empty()) {
        // Every item standing on the wall goes with it, mounted or not, and
        // is deleted as the user deletes items: stairwells, titles and the
        // walls of attached items are brought up to date.
        m_DeleteItems(pData, pMapping, items);
        // Looks the id up again and compares addresses, without touching pWall, which may no
        // longer exist.
        bGone = m_GetWallOrExtraById(nId) != pWall;
    }

    if (!bGone) {
        // The current wall must not point at the removed one. The next wall takes over only if it
        // has a length and runs in the same direction, as when two pieces of one straight wall are
        // joined; otherwise the previous wall does. With fewer than two walls or no next wall
        // there is no current wall.
        if (m_pCurrentWall == pWall) {
            CNormalWall* pNormal = pWall->m_GetNormalWall();
            CNormalWall* pNext = pNormal != nullptr ? pNormal->m_GetNextWall() : nullptr;
            CNormalWall* pPrev = pNormal != nullptr ? pNormal->m_GetPrevWall() : nullptr;
            if (m_Walls.size() < 2 || pNext == nullptr)
                m_pCurrentWall = nullptr;
            else if (pNext->m_GetLength() < 1)
                m_pCurrentWall = pPrev;
            else if (pNext->m_GetDirection().m_IsSameDirection(pWall->m_GetDirection()))
                m_pCurrentWall = pNext;
            else
                m_pCurrentWall = pPrev;
        }
        // No wall of the floor may keep lying against the wall once it is
        // gone; the pointers are dropped while it is still whole.
        std::vector<CRoom*> rooms;
        if (m_pFloor != nullptr)
            rooms = m_pFloor->m_GetRooms().m_GetRooms();
        // A room that is not in its floor's list, or has no floor, still has to clear its own
        // walls.
        if (std::find(rooms.begin(), rooms.end(), this) == rooms.end())
            rooms.push_back(this);
        for (CRoom* pRoom : rooms) {
            for (CNormalWall* pOther : pRoom->m_GetChainWalls()) {
                if (pOther != pWall)
                    pOther->m_ForgetWallInSections(pWall);
            }
        }
        auto it = std::find_if(m_Walls.begin(), m_Walls.end(), [pWall](const auto& p) { return p.get() == pWall; });
        if (it != m_Walls.end()) {
            std::unique_ptr<CWall> pRemoved = std::move(*it);
            // Taken out of m_Walls before it is deleted, so its destructor does not find it there.
            m_Walls.erase(it);
            pRemoved.reset();
        }
    }
    // Runs even if the wall went with its items, because the neighbours have to be linked past the
    // gap.
    m_LinkWalls();
}

// pWall survives and takes over pNext with its items, sections and entered length. On false
// nothing has been changed. The room is not recalculated here; callers do that once through
// m_FinishWallChange.
bool CRoom::m_MergeNextWall(CZORData* pData, CZORMapping* pMapping, CNormalWall* pWall)
{
    if (pWall == nullptr || m_Walls.size() < kMinWallsToMerge)
        return false;
    CNormalWall* pNext = pWall->m_GetNextWall();
    if (pNext == nullptr || pNext == pWall || HasAttachedItemOn(m_Items, pNext))
        return false;
    const int nLength = pWall->m_GetLength();
    for (const auto& pItem : m_Items) {
        // Positions count from the wall's start, so they grow by the length of pWall: with 1200 in
        // front, an item at 300 goes to 1500. Items have to be moved before m_RemoveWall, which
        // deletes whatever still stands on the wall.
        if (pItem->m_GetWall() == pNext) {
            pItem->m_SetWallPos(pItem->m_GetWallPos() + nLength);
            pItem->m_SetWall(pWall);
        }
    }
    // The typed length of one piece no longer measures the joined wall:
    // two typed pieces add up and stay typed, a length worked out from the
    // other walls is worked out again; otherwise the wall is left to be
    // measured.
    if (pNext->m_GetLength() > 0 && pWall->m_GetEnteredLength() > 0) {
        // Entered lengths of 1200 and 800 give 2000; 1200 joined to a piece without one gives 0. A
        // next wall of length 0 never gets here, so joining it leaves the entered length alone.
        if (pNext->m_GetEnteredLength() <= 0)
            pWall->m_SetEnteredLengthValue(0);
        else if (pWall->m_IsSizeEntered() || pNext->m_IsSizeEntered())
            pWall->m_SetEnteredLengthValue(pWall->m_GetEnteredLength() + pNext->m_GetEnteredLength());
        else
            pWall->m_SetTypedLengthValue(pWall->m_GetEnteredLength() + pNext->m_GetEnteredLength());
    }
    // Has to run while pNext is still linked behind pWall, since the sections are taken from it.
    pWall->m_AppendNextWallSections();
    m_RemoveWall(pData, pNext, pMapping);
    return true;
}

// The counterpart of m_MergeNextWall: pWall survives again but is extended backwards, to the start
// of the wall before it.
bool CRoom::m_MergePrevWall(CZORData* pData, CZORMapping* pMapping, CNormalWall* pWall)
{
    if (pWall == nullptr || m_Walls.size() < kMinWallsToMerge)
        return false;
    CNormalWall* pPrev = pWall->m_GetPrevWall();
    if (pPrev == nullptr || pPrev == pWall || HasAttachedItemOn(m_Items, pPrev))
        return false;
    const bool bPrevCarriesItem = std::any_of(m_Items.begin(), m_Items.end(), [pPrev](const auto& pItem) {
        return pItem->m_IsWallItem() && pItem->m_GetWall() == pPrev;
    });
    if (bPrevCarriesItem) {
        const int nLength = pPrev->m_GetLength();
        // Shifting comes before handing over. The other way round, items arriving from pPrev,
        // whose positions already count from the new start, would be shifted too. With a previous
        // wall of 1000, an item at 200 on pWall goes to 1200, and one at 300 on pPrev stays at
        // 300.
        for (const auto& pItem : m_Items) {
            if (pItem->m_GetWall() == pWall)
                pItem->m_SetWallPos(pItem->m_GetWallPos() + nLength);
        }
        for (const auto& pItem : m_Items) {
            if (pItem->m_GetWall() == pPrev)
                pItem->m_SetWall(pWall);
        }
    }
    // Read from pPrev while it still exists; the removal follows.
    pWall->m_SetStart(pPrev->m_GetStart());
    m_RemoveWall(pData, pPrev, pMapping);
    return true;
}

// Called once after a series of merges, not after each. It gives the room a current wall again if
// the removals left none, marks the plan as edited and recalculates.
void CRoom::m_FinishWallChange(CZORData* pData, CZORMapping* pMapping)
{
    if (m_pCurrentWall == nullptr && !m_Walls.empty())
        m_pCurrentWall = m_Walls.front().get();
    if (pData != nullptr)
        pData->m_SetEdited(1);
    m_RecalculateIfChanged(pData, pMapping);
}

// Joins each wall of length 0 to the wall before it. The size test is repeated after every merge,
// so a room of four walls can come down to three but no further.
void CRoom::m_RemoveZeroLengthWalls(CZORData* pData, CZORMapping* pMapping)
{
    if (m_Walls.size() < kMinWallsToMerge)
        return;
    bool bMerged = false;
    for (;;) {
        CNormalWall* pZero = nullptr;
        for (CNormalWall* pWall : m_GetChainWalls()) {
            if (pWall->m_GetLength() == 0) {
                pZero = pWall;
                break;
            }
        }
        // A refused merge has to end the loop, because the next search would find the same wall
        // again.
        if (pZero == nullptr || !m_MergeNextWall(pData, pMapping, pZero->m_GetPrevWall()))
            break;
        bMerged = true;
        if (m_Walls.size() < kMinWallsToMerge)
            break;
    }
    if (bMerged)
        m_FinishWallChange(pData, pMapping);
}

// Answers the first wall of a pair that can become one: both straight, in the same direction and
// without differing thickness, which a single wall could not keep. The answer is the piece that
// stays, ready for m_MergeNextWall.
CNormalWall* CRoom::m_FindCollinearWall() const
{
    for (CNormalWall* pWall : m_GetChainWalls()) {
        const CNormalWall* pNext = pWall->m_GetNextWall();
        if (pNext != nullptr && pNext != pWall && pWall->m_IsSameDirectionAs(*pNext) && !pWall->m_IsCurved()
            && !pNext->m_IsCurved() && !pWall->m_CarriesOtherThicknessThan(*pNext))
            return pWall;
    }
    return nullptr;
}

// Answers whether any pair was joined; if not, the plan is neither marked as edited nor
// recalculated. A refused merge ends the search, which would only come back to the same pair.
bool CRoom::m_RemoveCollinearWalls(CZORData* pData, CZORMapping* pMapping)
{
    if (m_Walls.size() < kMinWallsToMerge)
        return false;
    bool bMerged = false;
    for (;;) {
        CNormalWall* pWall = m_FindCollinearWall();
        if (pWall == nullptr || !m_MergeNextWall(pData, pMapping, pWall))
            break;
        bMerged = true;
        if (m_Walls.size() < kMinWallsToMerge)
            break;
    }
    if (!bMerged)
        return false;
    m_FinishWallChange(pData, pMapping);
    return true;
}

// Does both clean-ups in one loop, zero-length walls first. Taking one out can bring two walls of
// the same direction together: of east, zero, east, the first round removes the zero wall and the
// next joins the two that now meet.
void CRoom::m_RemoveDegenerateWalls(CZORData* pData, CZORMapping* pMapping)
{
    if (m_Walls.size() < kMinWallsToMerge)
        return;
    bool bMerged = false;
    while (m_Walls.size() >= kMinWallsToMerge) {
        CNormalWall* pZero = nullptr;
        for (CNormalWall* pWall : m_GetChainWalls()) {
            if (pWall->m_GetLength() == 0) {
                pZero = pWall;
                break;
            }
        }
        bool bOk = false;
        if (pZero != nullptr) {
            bOk = m_MergeNextWall(pData, pMapping, pZero->m_GetPrevWall());
        } else if (CNormalWall* pCollinear = m_FindCollinearWall()) {
            bOk = m_MergeNextWall(pData, pMapping, pCollinear);
        }
        if (!bOk)
            break;
        bMerged = true;
    }
    if (bMerged)
        m_FinishWallChange(pData, pMapping);
}

// Goes over the walls again while the last wall's answer has bit 1 set, with one extra pass per
// wall at most: four walls get up to five passes. The limit ends the loop even if the walls never
// settle.
void CRoom::m_TidyWalls(CZORData* pData, CZORMapping* pMapping)
{
    m_UpdateWallVectors();
    int n = static_cast<int>(m_Walls.size());
    bool bCornerMoved = false;
    const auto pass = [&]() {
        int nLast = 0;
        for (CNormalWall* pWall : m_GetChainWalls()) {
            nLast = pWall->m_TidyAxis();
            // Collected over all walls and passes, unlike nLast, which keeps only the answer of
            // the last wall.
            if ((nLast & 0x100) != 0)
                bCornerMoved = true;
        }
        return nLast;
    };
    int nLast = pass();
    while ((nLast & 1) != 0 && n > 0) {
        --n;
        nLast = pass();
    }
    // Moved corners can leave walls without length or in line with their neighbour, so the
    // clean-up is run only after such a move.
    if (bCornerMoved)
        m_RemoveDegenerateWalls(pData, pMapping);
}

// Answers false if the shape could not be repaired, and true both for a repaired room and for one
// that needed nothing. Only an actual repair is reported, and only with plan data to report to.
// The room is not recalculated here.
bool CRoom::m_RepairShape(CZORData* pData)
{
    bool bRepaired = false;
    if (!Quorin::RepairCollapsedShape(m_GetChainWalls(), bRepaired))
        return false;
    if (bRepaired && pData != nullptr) {
        CString strText(L"This room was corrupted and has been fixed: ");
        if (m_pFloor != nullptr)
            strText += m_pFloor->m_GetTitle();
        strText += CString(L" ");
        strText += m_GetTitleText();
        pData->m_ReportProblem(strText);
    }
    return true;
}
