// CRoom, part: making, placing, deleting and finding room items, the opening
// and section-label queries over them, and the named-area operations.

#include "model/Room.h"

#include "geometry/MLine.h"
#include "geometry/PolygonUnion.h"
#include "items/RoomItem.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/RoomCalculator.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>

namespace {

// Compares addresses only and never follows pItem, so it may be asked about an item that has
// already been deleted.
bool HoldsItem(const std::vector<std::unique_ptr<CRoomItem>>& items, const CRoomItem* pItem)
{
    return std::any_of(items.begin(), items.end(), [pItem](const auto& p) { return p.get() == pItem; });
}

} // namespace

// ---- making and placing items ----

CRoomItem* CRoom::m_CreateItem(int nKind, int nSubType, const CString& strText, CWall* pWall, const CMPoint& pt)
{
    CZORData* pData = m_GetData();
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    // Without plan data there is no factory, and the call then answers null and leaves the room as
    // it was.
    if (!pFactory)
        return nullptr;
    std::unique_ptr<CRoomItem> pItem = pFactory->m_CreateRoomItemOrExternal(nKind, nSubType, strText, this, pWall, pt);
    if (!pItem)
        return nullptr;
    // Only gaps are filled in: a room or a wall that the item already has when it leaves the
    // factory is kept, and a wall is given to wall items alone.
    if (!pItem->m_HasRoom())
        pItem->m_SetRoom(this);
    if (!pItem->m_HasWall() && pWall != nullptr && pItem->m_IsWallItem())
        pItem->m_SetWall(pWall);
    // The room takes over the item here. The pointer handed back is for use, not for deletion.
    return m_AppendItem(std::move(pItem));
}

// The item is created and appended first and only then works out its swing and area, so that step
// finds it with its room and wall set. A failed creation passes through as null.
CRoomItem* CRoom::m_AddItem(CWall* pWall, const CMPoint& pt, bool bOutside, int nKind, int nSubType,
                            const CString& strText)
{
    CRoomItem* pItem = m_CreateItem(nKind, nSubType, strText, pWall, pt);
    if (pItem != nullptr)
        pItem->m_UpdateSwingAndArea(bOutside);
    return pItem;
}

// Places an item at a point along the wall and forgives a small overshoot at either end. With a
// wall of length 3000 and a room thickness of 100, an offset of -60 is pulled to 0 and one of 3099
// to 3000, while -100 and 3100 are refused with null. A point between the ends is used as given,
// without being moved onto the wall line.
CRoomItem* CRoom::m_AddItemAtPoint(CZORData* pData, int nKind, int nSubType, const CMPoint& pt, CWall* pWall,
                                   const CString& strText)
{
    if (pWall == nullptr)
        return nullptr;
    const int nInternal = pData != nullptr ? pData->m_GetInternalWallThickness() : m_GetInternalWallThickness();
    const int nExternal = pData != nullptr ? pData->m_GetExternalWallThickness() : m_GetExternalWallThickness();
    // The side is judged from the point as given, before it is pulled to a wall end, where its
    // distance from the wall would be lost.
    const bool bOutside = pWall->m_IsBeyondThickness(pt, nInternal, nExternal);
    // The tolerance at the ends is this room's own internal thickness, even when the side test
    // above used the plan's values.
    const int e = m_GetInternalWallThickness();
    const int t = pWall->m_GetProjectedOffset(pt);
    const int nLength = pWall->m_GetLength();
    CMPoint ptItem = pt;
    if (t < 0) {
        // Widened before the sign is turned, because the smallest int has no positive counterpart.
        if (-static_cast<int64_t>(t) >= e)
            return nullptr;
        ptItem = pWall->m_GetPointAt(0);
    } else if (t > nLength) {
        if (static_cast<int64_t>(t) - nLength >= e)
            return nullptr;
        ptItem = pWall->m_GetPointAt(nLength);
    }
    return m_AddItem(pWall, ptItem, bOutside, nKind, nSubType, strText);
}

// ---- deleting items ----

void CRoom::m_DeleteItems(CZORData* pData, CZORMapping* pMapping, const std::vector<CRoomItem*>& items)
{
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    std::unique_ptr<Quorin::RoomCalculator> pCalculator =
        pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;

    // Items that put up walls around themselves take those walls, and the
    // items standing on them, down first.
    bool bWallsChanged = false;
    // The membership test must come before the item is touched: detaching one item's walls can
    // delete items that stand later in the same list. An attach index of -1 means that the item
    // has put up no walls.
    for (CRoomItem* pItem : items) {
        if (!HoldsItem(m_Items, pItem) || pItem->m_GetAttachIndex() == -1)
            continue;
        pItem->m_DetachItemWalls(pMapping, pCalculator.get(), true);
        bWallsChanged = true;
    }

    bool bStairs = false;
    bool bBayWindow = false;
    for (CRoomItem* pItem : items) {
        // Looked up afresh: the first pass may have taken listed items with
        // their walls.
        if (!HoldsItem(m_Items, pItem))
            continue;
        // Noted now, because after m_RemoveItems the items can no longer be asked what they were.
        bStairs = bStairs || pItem->m_GetStairs() != nullptr;
        bBayWindow = bBayWindow || pItem->m_IsBayWindow();
    }
    m_RemoveItems(items);

    // The search for zero-length walls goes by the stored lengths, so the room is recalculated
    // before it.
    if (bWallsChanged) {
        m_RecalculateIfChanged(pData, pMapping);
        m_RemoveZeroLengthWalls(pData, pMapping);
    }
    // All floors of the plan refresh, not just the floor of this room. Without plan data there is
    // no list of floors to go through.
    if (bStairs && pData != nullptr) {
        for (CFloor* pFloor : pData->m_GetFloors())
            pFloor->m_RefreshStairwells();
    }
    if (bBayWindow)
        m_RefreshTitlesAndRecalculate(pMapping);
}

// ---- finding items ----

std::vector<CRoomItem*> CRoom::m_GetItemsOnWall(const CWall* pWall) const
{
    // A null wall is not refused here: it collects the items that have no wall.
    std::vector<CRoomItem*> items;
    for (const auto& pItem : m_Items) {
        if (pItem->m_GetWall() == pWall)
            items.push_back(pItem.get());
    }
    return items;
}

// Differs from m_GetFirstItemOn for a null wall: this one answers null, the other answers the
// first item without a wall.
CRoomItem* CRoom::m_GetFirstItemOnWall(const CWall* pWall) const
{
    if (pWall == nullptr)
        return nullptr;
    for (const auto& pItem : m_Items) {
        if (pItem->m_GetWall() == pWall)
            return pItem.get();
    }
    return nullptr;
}

// Must be called while the wall still has its old length, which is read from the wall itself.
// Items in the first half scale with the wall, items beyond the middle keep their distance to the
// end. From 1000 to 1500, an item at 200 goes to 300, one at 500 to 750 and one at 800 to 1300.
// Nothing moves when either length is 0 or less.
void CRoom::m_AdjustItemsToLength(const CWall* pWall, int nNewLength)
{
    const int nOld = pWall != nullptr ? pWall->m_GetLength() : 0;
    if (nOld <= 0 || nNewLength <= 0 || nOld == nNewLength)
        return;
    for (CRoomItem* pItem : m_GetItemsOnWall(pWall)) {
        const int nPos = pItem->m_GetWallPos();
        const int nNew = 2 * nPos > nOld ? nNewLength - (nOld - nPos)
                                         : static_cast<int>(static_cast<int64_t>(nPos) * nNewLength / nOld);
        // Keeping the distance to the end can lead below 0 on a much shorter wall: from 1000 to
        // 100, an item at 600 would land at -300 and is held at 0.
        pItem->m_SetWallPos(std::clamp(nNew, 0, nNewLength));
    }
}

// Each item appends to one shared list, and the union is taken once at the end over the outlines
// of all items.
std::vector<CMPolygon> CRoom::m_GetItemOutlines(CZORMapping* pContext)
{
    std::vector<CMPolygon> outlines;
    for (const auto& pItem : m_Items)
        pItem->m_GetOutlines(pContext, outlines);
    return UnitePolygons(outlines);
}

// Null is compared like a wall here, so it finds the first item that stands on none.
CRoomItem* CRoom::m_GetFirstItemOn(const CWall* pWall) const
{
    for (const auto& pItem : m_Items) {
        if (pItem->m_GetWall() == pWall)
            return pItem.get();
    }
    return nullptr;
}

// Hands the wall items of one stretch to another wall and counts their positions from the start of
// the stretch: with nStart 1000 and nEnd 2500, an item at 1400 arrives at 400. Both ends belong to
// the stretch, so an item exactly on a boundary moves too. Other kinds of item keep pFrom, even
// within the stretch.
void CRoom::m_MoveWallItems(const CWall* pFrom, CWall* pTo, int nStart, int nEnd)
{
    for (const auto& pItem : m_Items) {
        if (!pItem->m_IsWallItem() || pItem->m_GetWall() != pFrom)
            continue;
        const int nPos = pItem->m_GetWallPos();
        if (nPos < nStart || nPos > nEnd)
            continue;
        pItem->m_SetWall(pTo);
        pItem->m_SetWallPos(nPos - nStart);
    }
}

// ---- openings and labels ----

std::pair<int64_t, int64_t> CRoom::m_GetOpeningsOnLine(std::vector<int32_t>& countedIds, const CLine& line,
                                                       int nFrom, int nTo) const
{
    // The first sum takes window openings, the second the remaining openings.
    std::pair<int64_t, int64_t> openings{0, 0};
    for (const auto& pItem : m_Items) {
        const int64_t nArea = pItem->m_GetOpeningArea();
        if (nArea <= 0)
            continue;
        const int32_t nId = pItem->m_GetID();
        // The caller's list carries over between calls: with the same list passed for several
        // rooms or lines, an opening is counted once per id.
        if (std::find(countedIds.begin(), countedIds.end(), nId) != countedIds.end())
            continue;
        const CWall* pWall = pItem->m_GetWall();
        if (pWall == nullptr)
            continue;
        // One point stands for the whole opening. If it lies on the line and within nFrom to nTo,
        // both included, the full area counts, however far the opening reaches past the range.
        const CMPoint pt = pWall->m_GetPointAt(pItem->m_GetWallPos());
        if (line.m_GetDistanceTo(pt) != 0)
            continue;
        const int nAlong = line.m_GetDistanceAlong(pt);
        if (nAlong < nFrom || nAlong > nTo)
            continue;
        if (pItem->m_IsWindowOpening())
            openings.first += nArea;
        else
            openings.second += nArea;
        // Entered only once the area has been added, so an opening turned down for this line can
        // still be counted for another.
        countedIds.push_back(nId);
    }
    return openings;
}

// The label goes to the middle of the section unless an opening covers that spot. For a section
// from 0 to 4000 the middle is 2000; an opening from 1800 to 2600 leaves 1800 before it and 1400
// after it, so the label moves to 900. Only the first covering item is considered.
CMPoint CRoom::m_GetSectionLabelPos(const CWall* pWall, const CWallSection* pSection) const
{
    const int64_t nStart = pSection->m_GetStart();
    const int64_t nEnd = pSection->m_GetEnd();
    int64_t m = nStart + pSection->m_GetLength() / 2;
    // Probed 400 inside the room, where an opening drawn across the wall
    // would cover the label.
    const CMPoint ptProbe = pWall->m_GetPointAt(static_cast<int>(m)) + pWall->m_GetNormal(-400);
    for (const auto& pItem : m_Items) {
        if (!pItem->m_HasOptionBit1() || !pItem->m_IsWallItem() || pItem->m_GetWall() != pWall
            || !pItem->m_BlocksWallLabel(true) || !pItem->m_GetPartRect(-1).m_PtInRect(ptProbe))
            continue;
        const int32_t w = pItem->m_GetWidth();
        const int64_t g = pItem->m_GetGapStart(false, false, w);
        const int64_t h = g + pItem->m_GetGapLength(false, false, w);
        // The middle of the longer free stretch; after the opening on a tie.
        m = g - nStart > nEnd - h ? (nStart + g) / 2 : (nEnd + h) / 2;
        break;
    }
    return pWall->m_GetPointAt(static_cast<int>(m)) + pWall->m_GetNormal(-75);
}

// Each item gathers what matches the sub-type, and of that only stairs are registered with the
// floor; other matches are passed over.
void CRoom::m_CollectItemsOfSubType(CFloor* pFloor, int nSubType)
{
    if (pFloor == nullptr)
        return;
    for (const auto& pItem : m_Items) {
        std::vector<CRoomItem*> collected;
        pItem->m_CollectIfSubType(collected, nSubType);
        for (CRoomItem* pCollected : collected) {
            if (CRoomItemStairs* pStairs = pCollected->m_GetStairs()) {
                pFloor->m_AddStairs(pStairs);
                pCollected->m_InvalidateDrawing();
            }
        }
    }
}

void CRoom::m_UpdateAreaTitles()
{
    for (const auto& pArea : m_NamedAreas)
        pArea->m_InvalidateTitle();
}

// Area titles are refreshed through the plan before this room is recalculated. Without plan data
// only the recalculation runs.
bool CRoom::m_RefreshTitlesAndRecalculate(CZORMapping* pMapping)
{
    CZORData* pData = m_GetData();
    if (pData != nullptr)
        pData->m_RefreshAreaTitles();
    return m_RecalculateIfChanged(pData, pMapping);
}

// ---- named areas ----

bool CRoom::m_DeleteNamedArea(CNamedArea* pArea)
{
    const int nIndex = m_GetNamedAreaIndex(pArea);
    if (pArea == nullptr || nIndex < 0)
        return false;
    // Items keep their area by its position in the list: those of the
    // deleted area lose it, those of later areas follow theirs down.
    const auto follow = [nIndex](CRoomItem& item) {
        // With area 1 deleted, items of area 0 stay, those of area 1 get -1, and those of areas 2
        // and 3 become 1 and 2. An index of -1 is left alone.
        const int32_t n = item.m_GetNamedAreaIndex();
        if (n == nIndex)
            item.m_SetNamedAreaIndex(-1);
        else if (n > nIndex)
            item.m_SetNamedAreaIndex(n - 1);
    };
    for (const auto& pItem : m_Items)
        follow(*pItem);
    // Covers the items held by the later areas themselves. An item reached by both loops would be
    // shifted twice, so the room's list and the area lists must not share items.
    for (size_t i = static_cast<size_t>(nIndex) + 1; i < m_NamedAreas.size(); ++i) {
        for (CRoomItem* pItem : m_NamedAreas[i]->m_GetItems())
            follow(*pItem);
    }
    // The area is kept alive until it is out of the list and the current area has been chosen
    // anew, so m_pCurrentNamedArea does not point at it when it is destroyed.
    std::unique_ptr<CNamedArea> pRemoved = std::move(m_NamedAreas[static_cast<size_t>(nIndex)]);
    m_NamedAreas.erase(m_NamedAreas.begin() + nIndex);
    m_pCurrentNamedArea = m_GetFirstNamedArea();
    pRemoved.reset();
    return true;
}

// Only the first named area is asked. Without plan data both metres and feet count as shown.
bool CRoom::m_HasTitleOrSizes() const
{
    const CNamedArea* pArea = m_GetFirstNamedArea();
    if (pArea == nullptr)
        return false;
    if (pArea->m_HasTitle())
        return true;
    const CZORData* pData = m_GetData();
    const bool bMetres = pData == nullptr || pData->m_GetFPShowsMetres() != 0;
    const bool bFeet = pData == nullptr || pData->m_GetFPShowsFeet() != 0;
    return pArea->m_IsSizesOnPlan(bMetres, bFeet);
}

void CRoom::m_EnterListedLengths(CZORData* pData, CZORMapping* pMapping, int nDefaultThickness)
{
    // Rebuilt first, because the indexes are positions in m_Walls and an older list may not fit
    // the walls of today.
    m_RebuildWallIndexList(pMapping);
    const CMPoint ptCentre = pData != nullptr ? pData->m_GetBounds().m_CenterPoint() : CMPoint();
    for (const int32_t nIndex : m_WallIndexList) {
        if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_Walls.size())
            continue;
        CNormalWall* pWall = m_Walls[static_cast<size_t>(nIndex)]->m_GetNormalWall();
        // A wall that already has an entered length keeps it; the others get their present length
        // entered.
        if (pWall != nullptr && !pWall->m_HasEnteredLength())
            pWall->m_SetEnteredLength(ptCentre, pWall->m_GetLength(), nDefaultThickness, true, false);
    }
}
