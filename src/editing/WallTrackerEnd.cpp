// The wall tracker's release, its partner, its drawing and its maker.

#include "editing/WallTracker.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/WallEditor.h"
#include "editing/WallMenus.h"
#include "editing/WallMoveChanges.h"
#include "editing/WallWarning.h"
#include "geometry/Mapping.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <vector>

// Start point and direction decide between a move and a click, so a wall dragged away and brought
// back exactly to its start counts as a click. m_OnClick is virtual and does nothing for a
// partner.
int CWallTracker::m_OnEnd(CZORInterface* pInterface, const CMPoint& pt)
{
    if (pInterface == nullptr)
        return 0;
    if (m_lineCurrent.m_ptStart != m_lineStart.m_ptStart || m_lineCurrent.m_vDir != m_lineStart.m_vDir)
        m_Release(pInterface);
    else
        m_OnClick(pInterface, pt);
    pInterface->m_RedrawAll();
    return 0;
}

void CWallTracker::m_Release(CZORInterface* pInterface)
{
    CZORData* pData = pInterface->m_GetData();
    CZORMapping* pMapping = pInterface->m_GetMapping();
    CRoom* pRoom = m_pWall->m_GetRoom();
    // Read before m_ApplyMove changes the walls, since the flags are needed afterwards for the
    // neighbours.
    const int nFlags = m_GetOutOfScaleFlags();
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    pInterface->m_SetWallSection(nullptr);
    WallMoveChanges changes;
    // A refused move leaves m_bMoveApplied false, which WallTrackerMain::m_OnEnd reads to learn
    // what happened to each face. Nothing below runs, so the room is not marked as edited.
    if (!changes.m_ApplyMove(m_pWall, pInterface, m_lineCurrent, pFactory.get())) {
        if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(m_pWall))
            pEditor->m_ClearDragRange();
        return;
    }
    m_bMoveApplied = true;
    // The neighbours' flags follow only a move that was made.
    if (m_pPrevWall->m_HasEnteredLength() || m_pNextWall->m_HasEnteredLength()) {
        // Both flags are written when either neighbour has a typed length, so an old mark is also
        // cleared. With nFlags 0x100 the previous wall gets 0 and the next gets 1.
        m_pPrevWall->m_SetOutOfScale(nFlags & 1);
        m_pNextWall->m_SetOutOfScale((nFlags >> 8) & 1);
    }
    pData->m_SetEdited(1);
    pRoom->m_UpdateWallVectors();
    m_RemoveEmptyWalls(pData, pMapping);
    // Size arrows the surveyor placed that no longer hold to the moved walls
    // go back on the walls, and the room's side list says so.
    if (pRoom->m_RecalculateIfChanged(pData, pMapping))
        pRoom->m_UpdateNamedAreas(pMapping, true);
    if (CFloor* pFloor = pRoom->m_GetFloor())
        pFloor->m_UpdateBounds(pData, true);
    // The virtual step: the main tracker recalculates the floors and records the change, while a
    // partner only tidies its own room.
    m_OnMoved(pInterface);
    pInterface->m_CheckRoomItems(pRoom);
}

// The floors are recalculated only when the wall count shows that something was removed, which
// spares the work after an ordinary move.
void CWallTracker::m_RemoveEmptyWalls(CZORData* pData, CZORMapping* pMapping)
{
    CRoom* pRoom = m_pWall->m_GetRoom();
    const int nBefore = pRoom->m_GetWallCount();
    pRoom->m_RemoveZeroLengthWalls(pData, pMapping);
    if (pRoom->m_GetWallCount() != nBefore)
        pData->m_RecalculateFloors();
}

namespace Quorin {

void WallTrackerOther::m_OnMoved(CZORInterface* pInterface)
{
    m_RemoveEmptyWalls(pInterface->m_GetData(), pInterface->m_GetMapping());
    m_pWall->m_GetRoom()->m_RemoveDegenerateWalls(pInterface->m_GetData(), pInterface->m_GetMapping());
}

WallTrackerMain::~WallTrackerMain() noexcept(false) = default;

// Bit 2 of the modifiers is Ctrl, which drags the wall alone. Otherwise the pressed section must
// exist, differ from the excluded one and have its adjoining wall close by. Null means no partner.
CWall* WallTrackerMain::m_FindPartnerWall(int32_t nModifiers, int nOffset)
{
    if ((nModifiers & 2) != 0)
        return nullptr;
    CWallSection* pSection = m_pWall->m_GetSectionAt(nOffset);
    if (pSection == nullptr || pSection == m_pExcludedSection || !pSection->m_IsAdjoiningWallClose())
        return nullptr;
    return pSection->m_GetAdjoiningWall();
}

// The partner starts from the same press point, excluded section and press time, so both faces
// take the drag from one origin. A wall without a chain or a previous wall gets no partner.
void WallTrackerMain::m_CreatePartner(CWall* pWall, int32_t nModifiers, int nInternal)
{
    CNormalWall* pChain = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    if (pChain == nullptr || pChain->m_GetPrevWall() == nullptr)
        return;
    m_pPartner = std::make_unique<WallTrackerOther>(pChain, m_ptPress, m_pExcludedSection, m_dwPressTime);
    m_pPartner->m_BeginAt(m_ptPress, nModifiers, nInternal);
}

void WallTrackerMain::m_CheckPartnerDistance()
{
    // The distance is taken from the current line to the original start point. At exactly 1000 the
    // partner still follows; beyond that it is dropped for the rest of the drag.
    if (m_pPartner == nullptr || m_lineCurrent.m_GetDistanceTo(m_lineStart.m_ptStart) <= kPartnerDistance)
        return;
    // Has to come before the reset, because the wall is reached through the partner.
    if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(m_pPartner->m_GetWall()))
        pEditor->m_ClearDragRange();
    m_pPartner.reset();
    m_SetLine(m_lineCurrent);
}

bool WallTrackerMain::m_DragPartner(CZORInterface* pInterface, const CMPoint& pt)
{
    // Having no partner counts as success, so a wall dragged alone is not held back.
    if (m_pPartner == nullptr)
        return true;
    return m_pPartner->m_DragTo(pInterface, pt);
}

int WallTrackerMain::m_OnEnd(CZORInterface* pInterface, const CMPoint& pt)
{
    bool bPartnerMoved = false;
    if (m_pPartner != nullptr) {
        // The partner is released first, so that the floor recalculation and the change record in
        // this tracker's m_OnMoved cover both faces. Its outcome must be read before the reset
        // destroys it.
        m_pPartner->m_OnEnd(pInterface, pt);
        bPartnerMoved = m_pPartner->m_WasMoveApplied();
        m_pPartner.reset();
    }
    const int nResult = CWallTracker::m_OnEnd(pInterface, pt);
    // The other face moved though this wall's move was refused (a new line
    // almost along an axis): the floors are recalculated and the move is
    // recorded all the same, or the rooms by the moved face keep their old
    // cuts and the change goes unrecorded.
    if (pInterface != nullptr && bPartnerMoved && !m_bMoveApplied) {
        m_OnMoved(pInterface);
        pInterface->m_RedrawAll();
    }
    return nResult;
}

// The menu is chosen by where the button went down, the size label by where it came up. The two
// tests are independent, so one click can trigger both.
void WallTrackerMain::m_OnClick(CZORInterface* pInterface, const CMPoint& pt)
{
    const int nOffset = m_pWall->m_GetLine().m_GetDistanceAlong(m_ptPress);
    if (m_pWall->m_GetSectionAt(nOffset) != nullptr)
        OpenNormalWallMainMenu(pInterface, m_pWall, nOffset);
    if (Quorin::WallNormalEditor* pEditor = Quorin::NormalEditorOf(m_pWall))
        pEditor->m_ClearDragRange();
    if (m_pWall->m_GetSizeLabelRect().m_PtInRect(pt))
        OnWallSizeLabelClick(pInterface, m_pWall);
}

// Also called straight from m_OnEnd when only the partner moved. In that case m_Release has not
// cleaned this room, so the empty walls are removed here too.
void WallTrackerMain::m_OnMoved(CZORInterface* pInterface)
{
    CZORData* pData = pInterface->m_GetData();
    CZORMapping* pMapping = pInterface->m_GetMapping();
    CRoom* pRoom = m_pWall->m_GetRoom();
    pData->m_RecalculateFloors();
    m_RemoveEmptyWalls(pData, pMapping);
    pInterface->m_ShowRoomHyperList(pRoom);
    pInterface->m_UpdateToolbars();
    // Only the main tracker records the change, so moving two faces together gives one entry.
    pInterface->m_SetChanged(CString(L"Move wall"));
    pRoom->m_RemoveDegenerateWalls(pData, pMapping);
    // The rooms are recalculated last, once the empty and degenerate walls are gone.
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        RoomCalculatorEditor calculator;
        pFloor->m_RecalculateRooms(&calculator, pMapping, false);
    }
}

} // namespace Quorin

void RegisterWallTracker()
{
    CZORInterface::m_SetWallTrackerMaker([](CZORInterface* /*pInterface*/, CWall* pWall, const CMPoint& pt,
                                            CWallSection* pSection, uint64_t nPressTime, int32_t nModifiers,
                                            int nInternal) -> std::unique_ptr<CTracker> {
        CNormalWall* pChain = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
        // Returning null means no tracker for this press. The room and the previous wall are
        // checked here because the release uses both without testing them.
        if (pChain == nullptr || pChain->m_GetRoom() == nullptr || pChain->m_GetPrevWall() == nullptr)
            return nullptr;
        auto pTracker = std::make_unique<Quorin::WallTrackerMain>(pChain, pt, pSection, nPressTime);
        // Kept apart from construction because virtual calls such as m_CreatePartner reach
        // WallTrackerMain only once the object is complete.
        pTracker->m_BeginAt(pt, nModifiers, nInternal);
        return pTracker;
    });
}
