// CRoom, part: operations over the whole room for the floor's editing, the
// room creator and the editing views: corner cuts, the quarter turn,
// squaring up, building from corners, moving and copying, and the label
// and preview passes run while walls are dragged.

#include "model/Room.h"

#include "geometry/PlanTurn.h"
#include "items/RoomItem.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/PlanInterface.h"
#include "model/RoomCalculator.h"
#include "model/ZORData.h"

#include <algorithm>

namespace {

// The plan data decides when there is any and the room answers otherwise, so callers may pass a
// null pData.
int PlanInternal(const CRoom& room, const CZORData* pData)
{
    return pData != nullptr ? pData->m_GetInternalWallThickness() : room.m_GetInternalWallThickness();
}

int PlanExternal(const CRoom& room, const CZORData* pData)
{
    return pData != nullptr ? pData->m_GetExternalWallThickness() : room.m_GetExternalWallThickness();
}

// The result is never null: a plain RoomCalculator stands in when there is no factory or the
// factory makes none, so callers use it without a test.
std::unique_ptr<Quorin::RoomCalculator> MakeCalculator(Factory* pFactory)
{
    std::unique_ptr<Quorin::RoomCalculator> pCalculator =
        pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;
    if (pCalculator == nullptr)
        pCalculator = std::make_unique<Quorin::RoomCalculator>();
    return pCalculator;
}

// A new wall after the given chain wall cuts the corner at its end: it runs
// from a third of the shorter of the two walls before the corner to as far
// along the next wall. Null when the wall is not a chain wall of the room
// with a neighbour to cut towards.
CNormalWall* CutCorner(CRoom& room, CWall* pWall, Factory* pFactory)
{
    CNormalWall* pNormal = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    // A wall of another room is refused, because the new wall is inserted into this room's chain.
    if (pNormal == nullptr || pNormal->m_GetRoom() != &room)
        return nullptr;
    CNormalWall* pNext = pNormal->m_GetNextWall();
    // A wall that is its own successor has no second wall to cut towards.
    if (pNext == nullptr || pNext == pNormal)
        return nullptr;
    // Both cut points are taken before the insertion and before a start moves, as they are
    // measured along the walls as they stand. With a cut length of 500 on a wall of 3000, the cut
    // leaves the wall at 2500 and meets the next wall 500 along it.
    const int c = room.m_GetCornerCutLength(pWall);
    const CMPoint ptCut = pWall->m_GetPointAt(pWall->m_GetLength() - c);
    const CMPoint ptNext = pNext->m_GetPointAt(c);
    CNormalWall* pNew = room.m_InsertWallAfter(pWall, pFactory);
    if (pNew == nullptr)
        return nullptr;
    // Two starts are enough to place the cut: in the chain a wall ends where the next one starts,
    // so the given wall now ends at ptCut and the new one at ptNext. Both callers recalculate the
    // room right after this.
    pNew->m_SetStart(ptCut);
    pNext->m_SetStart(ptNext);
    return pNew;
}

// Whether the room still holds the wall: a commit may have removed it as a
// zero-length wall.
bool HoldsWall(const CRoom& room, const CNormalWall* pWall)
{
    const auto& walls = room.m_GetWalls();
    return std::any_of(walls.begin(), walls.end(), [pWall](const auto& p) { return p.get() == pWall; });
}

} // namespace

// ---- corner cuts ----

CNormalWall* CRoom::m_AddAngledCorner(Quorin::IPlanInterface* pInterface, CZORData* pData, CZORMapping* pMapping,
                                      CWall* pWall)
{
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    CNormalWall* pNew = CutCorner(*this, pWall, pFactory.get());
    if (pNew == nullptr)
        return nullptr;
    // The room is calculated with the cut in place before the interface commits it.
    m_Recalculate(pData, pMapping);
    if (pInterface != nullptr)
        pInterface->m_CommitAngledWall(this, pData, pMapping);
    // The pointer is compared by address and not followed, since the commit may have deleted the
    // wall. Callers get null then, although the cut itself was made.
    return HoldsWall(*this, pNew) ? pNew : nullptr;
}

// Works like m_AddAngledCorner up to the commit, while the new wall is still straight, and then
// bends that wall. One calculator serves both passes, with bCountedOnly handed to each.
CNormalWall* CRoom::m_AddCurvedCorner(Quorin::IPlanInterface* pInterface, CZORData* pData, CZORMapping* pMapping,
                                      CWall* pWall, bool bCountedOnly)
{
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    CNormalWall* pNew = CutCorner(*this, pWall, pFactory.get());
    if (pNew == nullptr)
        return nullptr;
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = MakeCalculator(pFactory.get());
    pCalculator->m_CalculateRoom(this, pData, pMapping, bCountedOnly);
    if (pInterface != nullptr)
        pInterface->m_CommitAngledWall(this, pData, pMapping);
    // This test has to come before the bending, which follows the pointer.
    if (!HoldsWall(*this, pNew))
        return nullptr;
    pNew->m_MakeCurved(PlanInternal(*this, pData), PlanExternal(*this, pData));
    // The first pass saw a straight wall, so the room is calculated again now that the wall is
    // curved.
    pCalculator->m_CalculateRoom(pNew->m_GetRoom(), pData, pMapping, bCountedOnly);
    return pNew;
}

// ---- turning, squaring, building and copying ----

void CRoom::m_RotateQuarter(int nDirection)
{
    // Zero is the one value that turns anticlockwise; any other number turns clockwise.
    const bool bClockwise = nDirection != 0;
    for (const auto& pWall : m_Walls)
        pWall->m_RotateQuarter(bClockwise);
    for (const auto& pWall : m_ExtraWalls) {
        CExtraWall* pExtra = pWall->m_GetExtraWall();
        if (pExtra == nullptr)
            continue;
        // An extra wall keeps its own end, which must turn with it: the
        // direction is taken from the end again on the next recalculation.
        CMPoint ptEnd = pExtra->m_GetEnd();
        // The end was copied before the wall turns and is written back afterwards, so it is turned
        // exactly once, whatever the wall's own turn does to it.
        ptEnd.m_RotateQuarter(bClockwise);
        pExtra->m_RotateQuarter(bClockwise);
        pExtra->m_SetEnd(ptEnd);
        pExtra->m_DropDisplayList();
    }
    for (const auto& pItem : m_Items) {
        pItem->m_TurnQuarter(bClockwise);
        pItem->m_RotateQuarterByEditor(bClockwise);
        pItem->m_InvalidateDrawing();
    }
    for (int i = 0; i < m_GetNamedAreaCount(); ++i)
        m_GetNamedArea(i)->m_Transform(CPlanTurn::m_Quarter(bClockwise));
}

// Makes the four walls a square on the first wall: the starts of walls 0 and 1 stay, and the other
// two are set from wall 0's direction, its length included. With starts at (0, 0) and (4000, 0)
// and a turn taking (4000, 0) to (0, 4000), wall 2 starts at (4000, 4000) and wall 3 at (0, 4000).
void CRoom::m_SquareUpWalls(CZORData* pData, CZORMapping* pMapping)
{
    // A room with any other number of walls is left as it is, without a recalculation.
    if (m_Walls.size() != 4)
        return;
    // The directions are brought up to date first, because both new corners are derived from the
    // first wall's.
    m_UpdateWallVectors();
    m_UpdateExtraWallDirections();
    CMVector d = m_Walls[0]->m_GetDirection();
    d.m_Rotate90();
    m_Walls[2]->m_SetStart(m_Walls[1]->m_GetStart() + d);
    d.m_Rotate90();
    m_Walls[3]->m_SetStart(m_Walls[2]->m_GetStart() + d);
    m_Recalculate(pData, pMapping);
}

// Each corner gives a wall's start and its entered length. The walls are appended to those the
// room already has; nothing is removed here.
void CRoom::m_BuildFromCorners(CZORData* pData, CZORMapping* pMapping, const CornerList& corners)
{
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    const CMPoint ptCentre = pData != nullptr ? pData->m_GetBounds().m_CenterPoint() : CMPoint();
    const int nThickness = PlanInternal(*this, pData);
    for (const auto& corner : corners) {
        CNormalWall* pWall = m_AppendWall(pFactory.get());
        // A failed append ends the loop but not the method: the walls made so far are still linked
        // and calculated.
        if (pWall == nullptr)
            break;
        pWall->m_SetStart(corner.first);
        pWall->m_SetEnteredLength(ptCentre, corner.second, nThickness, false, false);
    }
    // A current wall already chosen is kept. One is needed, as m_CheckShape returns 7 for a room
    // without it.
    if (m_pCurrentWall == nullptr && !m_Walls.empty())
        m_pCurrentWall = m_Walls.front().get();
    // Linked once all walls are in, since m_FollowCurvedNeighbours below walks the chain.
    m_LinkWalls();

    if (m_pFloor != nullptr)
        m_pFloor->m_SetCurrentRoom(this);
    if (pData != nullptr)
        pData->m_SetCurrentRoom(this, 0, 0, false);
    MakeCalculator(pFactory.get())->m_CalculateRoom(this, pData, pMapping, false);
    m_DeriveLengths();
    // The named areas come after the calculation, so that their measures are taken from the
    // finished walls.
    for (const auto& pArea : m_NamedAreas) {
        pArea->m_RecalculateMeasures();
        pArea->m_ClearScreenRect();
        pArea->m_InvalidateTitle();
    }

    m_FollowCurvedNeighbours(pData, pMapping, false);
    // The removal stands first in the condition so that it runs even for a room without a floor;
    // the perimeter is rebuilt just when it reports a change.
    if (m_RemoveCollinearWalls(pData, pMapping) && m_pFloor != nullptr)
        m_pFloor->m_RebuildPerimeter(pMapping, 1);
}

// Fits this room's walls to curved walls of adjoining rooms. Of each wall, the first section alone
// is asked for its neighbour.
void CRoom::m_FollowCurvedNeighbours(CZORData* pData, CZORMapping* pMapping, bool bCountedOnly)
{
    const int nInternal = PlanInternal(*this, pData);
    const int nExternal = PlanExternal(*this, pData);
    for (CNormalWall* pWall : m_GetChainWalls()) {
        const CWallSection* pSection = pWall->m_GetFirstSection();
        // A wall without a section ends the whole pass, so the walls after it are not looked at
        // either.
        if (pSection == nullptr)
            break;
        CWall* pAdjoining = pSection->m_GetAdjoiningWall();
        CNormalWall* pOther = pAdjoining != nullptr ? pAdjoining->m_GetNormalWall() : nullptr;
        if (pOther == nullptr || pOther->m_GetRoom() == this || !pOther->m_IsCurved())
            continue;
        // The neighbour's curve is settled first, because this room's wall is then aligned with
        // it.
        pOther->m_SyncCurveWithPartner(nInternal, nExternal);
        pWall->m_AlignWithWall(pData, pOther, pMapping, bCountedOnly);
    }
}

void CRoom::m_MoveItemsBy(const CMVector& v)
{
    for (const auto& pItem : m_Items) {
        // Wall items keep their stored position here; m_MoveBy shifts the walls they belong to.
        if (pItem->m_IsWallItem())
            continue;
        pItem->m_SetPos(pItem->m_GetPos() + v);
        pItem->m_InvalidateDrawing();
    }
    for (const auto& pArea : m_NamedAreas)
        pArea->m_MoveUserPlacedTitleBy(v);
}

bool CRoom::m_MoveBy(const CMVector& v)
{
    // False means that nothing was touched: neither the edited mark nor the cached values change.
    if (v.x == 0 && v.y == 0)
        return false;
    // A move keeps a room as valid as it was: only a room that passed its
    // shape check counts as checked afterwards.
    const bool bWasValidated = m_GetWallStartHash() == m_nValidatedHash;
    for (const auto& pWall : m_Walls)
        pWall->m_SetStart(pWall->m_GetStart() + v);
    for (const auto& pWall : m_ExtraWalls) {
        pWall->m_SetStart(pWall->m_GetStart() + v);
        // An extra wall stores its own end, so moving its start alone would stretch or turn it.
        if (CExtraWall* pExtra = pWall->m_GetExtraWall())
            pExtra->m_SetEnd(pExtra->m_GetEnd() + v);
    }
    m_MoveItemsBy(v);
    m_UpdateWallVectors();
    m_UpdateExtraWallDirections();
    m_ComputeTitleAreas();
    if (CZORData* pData = m_GetData())
        pData->m_SetEdited(1);
    m_ComputeBounds();
    for (const auto& pArea : m_NamedAreas)
        pArea->m_MoveMeasures(v);
    m_nShapeHash = m_GetShapeHash();
    // The hash is built from the wall starts, so a move changes it: a single start at (1, 2) gives
    // 1 * 33 + 2 = 35, and moved by (10, 0) it gives 365. Storing the new value lets m_CheckShape
    // return 0 early again.
    if (bWasValidated)
        m_nValidatedHash = m_GetWallStartHash();
    return true;
}

// Takes over the wall starts and the curves, replacing the walls this room had. No recalculation
// is run here.
void CRoom::m_CopyWallsFrom(CZORData* pData, CZORMapping* pMapping, const CRoom& source)
{
    // Copying a room onto itself would delete the source walls before they are read.
    if (&source == this)
        return;
    m_RemoveAllWalls(pData, pMapping);
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    for (const CMPoint& pt : source.m_GetWallStarts()) {
        CNormalWall* pWall = m_AppendWall(pFactory.get());
        if (pWall == nullptr)
            break;
        pWall->m_SetStart(pt);
    }
    if (m_pCurrentWall == nullptr && !m_Walls.empty())
        m_pCurrentWall = m_Walls.front().get();
    m_LinkWalls();
    m_UpdateWallVectors();
    const int nInternal = PlanInternal(*this, pData);
    const int nExternal = PlanExternal(*this, pData);
    // An append that failed above leaves fewer walls than the source has, so the pairing stops at
    // the shorter list.
    const size_t n = std::min(m_Walls.size(), source.m_Walls.size());
    for (size_t i = 0; i < n; ++i) {
        const CNormalWall* pFrom = source.m_Walls[i]->m_GetNormalWall();
        CNormalWall* pTo = m_Walls[i]->m_GetNormalWall();
        if (pFrom != nullptr && pTo != nullptr && pFrom->m_IsCurved())
            pTo->m_CopyCurveFrom(*pFrom, nInternal, nExternal);
    }
}

// ---- labels, titles and previews for the editing views ----

void CRoom::m_DrawItemGhosts(Quorin::IPlanInterface* pInterface, CZORMapping* pMapping, CZORDrawing* pDrawing)
{
    // The tracked item, the plan data and the kind of view all come from the interface.
    if (pInterface == nullptr)
        return;
    const CRoomItem* pTracked = pInterface->m_GetTrackerRoomItem();
    CZORData* pData = pInterface->m_GetData();
    const bool bExtensionView = pInterface->m_IsExtensionView();
    for (const auto& pItem : m_Items) {
        if (pItem.get() == pTracked)
            continue;
        pItem->m_DrawGhostByEditor(pData, pMapping, pDrawing, bExtensionView, true);
    }
}

void CRoom::m_CalcSizeLabelRects(CZORMapping* pMapping, int nInternal, int nExternal)
{
    for (const int32_t nIndex : m_WallIndexList) {
        // An entry outside the wall list is passed over: with four walls, -1 and 4 are skipped.
        if (nIndex >= 0 && static_cast<size_t>(nIndex) < m_Walls.size())
            m_Walls[static_cast<size_t>(nIndex)]->m_CalcSizeLabelRect(pMapping, nInternal, nExternal);
    }
}

void CRoom::m_CalcLabelPositions(CZORMapping* pMapping)
{
    for (const auto& pWall : m_Walls)
        pWall->m_CalcLabelPosition(pMapping);
}

void CRoom::m_DrawWhileWallDragged(Quorin::IPlanInterface* pInterface, CZORData* pData, CZORMapping* pMapping,
                                   CZORDrawing* pDrawing, bool bFlag)
{
    CFloor_Edit* pFloor = m_pFloor != nullptr ? m_pFloor->m_GetFloorEdit() : nullptr;
    // The floor's edit part goes before the room both for the labels and for the ghosts. Without
    // it the room still does its own share.
    if (pFloor != nullptr)
        pFloor->m_CalcWallLabelPositions(pData, pMapping, this, bFlag);
    m_CalcLabelPositions(pMapping);
    if (pFloor != nullptr)
        pFloor->m_DrawRoomItemGhosts(pInterface, pMapping, pDrawing, this);
    m_DrawItemGhosts(pInterface, pMapping, pDrawing);
}

void CRoom::m_DrawEnergyItems(CZORMapping* pMapping, CZORData* pData, CZORDrawing* pDrawing)
{
    if (!m_IsCountedRoom())
        return;
    for (const auto& pItem : m_Items) {
        if (!pItem->m_HasOptionBit1())
            continue;
        // The extension view is fixed to true here, where m_DrawItemGhosts asks the interface for
        // it.
        pItem->m_DrawGhostByEditor(pData, pMapping, pDrawing, true, true);
    }
}
