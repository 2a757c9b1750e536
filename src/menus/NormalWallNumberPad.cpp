#include "menus/NormalWallNumberPad.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "editing/RoomCalculatorEditor.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"

namespace Quorin {

NormalWallNumberPad::NormalWallNumberPad(CZORInterface* pInterface, CNormalWall* pWall)
    : CNumberPad(pInterface)
    , m_ref(pWall != nullptr ? RefOf(*pWall) : WallRef())
{
}

NormalWallNumberPad::~NormalWallNumberPad() = default;

CNormalWall* NormalWallNumberPad::m_FindWall() const
{
    return FindWall(m_GetInterface(), m_ref);
}

void NormalWallNumberPad::m_OnShow(CZORInterface* pInterface)
{
    if (pInterface != nullptr)
        pInterface->m_UpdateToolbars();
    if (CNormalWall* pWall = m_FindWall())
        pWall->m_GetRoom()->m_SetWallsMarked(true);
}

int NormalWallNumberPad::m_OnEnter(CZORInterface* pInterface, CZORMapping* /*pMapping*/, int /*nFlag*/,
                                   int /*nInternalThickness*/)
{
    CNormalWall* pWall = m_FindWall();
    if (pWall == nullptr)
        return 0;
    const int nTyped = m_GetValue();
    const int nLength = nTyped > 0 ? nTyped : pWall->m_GetEffectiveLength();
    if (pInterface == nullptr || pWall == nullptr || nLength <= 0)
        return 0;
    // A refused length reads the plan back, which closes this pad: past the
    // change only what is kept here is used.
    const WallRef ref = m_ref;
    const WeakHandle pad(this);
    const bool bItemsFit = ApplyWallSize(pInterface, *pWall, nLength);
    if (pad.m_Get() == nullptr)
        return 0;
    if (FindWall(pInterface, ref) == nullptr) {
        // Only this pad closes, should another have taken its place.
        if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
            pApp->m_PostAction(pad, [pInterface, this] {
                if (pInterface->m_GetMenu() == this)
                    pInterface->m_CloseMenu();
            });
    }
    // The pad's closing shows the room's list, which closes dialogs: the
    // wall size problem is shown again after it.
    return bItemsFit ? 0 : 2;
}

bool NormalWallNumberPad::ApplyWallSize(CZORInterface* pInterface, CNormalWall& wall, int nLength)
{
    CZORData* pData = pInterface->m_GetData();
    CZORMapping* pMapping = pInterface->m_GetMapping();
    CRoom* pRoom = wall.m_GetRoom();
    wall.m_SetEnteredLength(pData->m_GetBounds().m_CenterPoint(), nLength, pData->m_GetInternalWallThickness(), true,
                            true);
    pRoom->m_UpdateWallVectors();
    pData->m_SetEdited(1);
    pRoom->m_Recalculate(pData, pMapping);
    pRoom->m_RemoveDegenerateWalls(pData, pMapping);
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        RoomCalculatorEditor calculator;
        pFloor->m_RecalculateRooms(&calculator, pMapping, pInterface->m_IsExtensionView());
    }
    for (int i = 0; i < pRoom->m_GetNamedAreaCount(); ++i) {
        if (CNamedArea* pArea = pRoom->m_GetNamedArea(i)) {
            pArea->m_RecalculateMeasures();
            pArea->m_InvalidateTitle();
        }
    }
    pData->m_RecalculateFloors();
    pInterface->m_RedrawAll();
    pInterface->m_SetChanged(CString(L"Change wall size"));
    // A length the room's walls cannot take (the room turned inside out by
    // a corner snapped across the opposite wall, a wall too short or too
    // long) is refused as a change released on the plan is: the problem is
    // shown and the plan read back from its last step, and no step is
    // recorded. Its items stand as they stood. The pad stays open while the
    // user goes to another floor: the wall's own floor is the one checked.
    if (pInterface->m_RollBackAfterError(pRoom->m_GetFloor()))
        return true;
    return pInterface->m_CheckItemsInsideWalls(pRoom);
}

void NormalWallNumberPad::m_OnCancel(CZORInterface* pInterface)
{
    CNormalWall* pWall = m_FindWall();
    if (pInterface != nullptr && pWall != nullptr)
        pInterface->m_ShowRoomHyperList(pWall->m_GetRoom());
    m_SetActive(false);
}

int NormalWallNumberPad::m_GetCurrentValue()
{
    CNormalWall* pWall = m_FindWall();
    return pWall != nullptr ? pWall->m_GetEffectiveLength() : 0;
}

CRect NormalWallNumberPad::m_GetTargetRect(CZORMapping* pMapping)
{
    CNormalWall* pWall = m_FindWall();
    if (pWall == nullptr || pMapping == nullptr)
        return CRect();
    CRect rc = pMapping->m_WorldToScreenRect(pWall->m_GetSizeLabelRect());
    rc.NormalizeRect();
    return rc;
}

} // namespace Quorin
