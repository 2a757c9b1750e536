// CRoomCreator_Edit, part: copy mode, in which clicks copy the rooms of the
// neighbouring floor onto an empty upper floor one by one.

#include "roomcreator/RoomCreatorEdit.h"

#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"

namespace {

// The cursor over a room a copy-mode click would copy, and the arrow.
constexpr int kCursorCopy = 3;
constexpr int kCursorArrow = 0;

// The room of the neighbouring floor under the point, when no room of the
// floor itself lies there.
CRoom* RoomToCopy(CFloor& floor, CZORMapping* pMapping, const CMPoint& pt)
{
    if (floor.m_GetRoomAt(pMapping, pt) != nullptr)
        return nullptr;
    CFloor* pNeighbour = floor.m_GetNeighbourFloor();
    return pNeighbour != nullptr ? pNeighbour->m_GetRoomAt(pMapping, pt) : nullptr;
}

} // namespace

void CRoomCreator_Edit::m_StartCopyMode()
{
    m_bCopyMode = true;
    if (m_pInterface == nullptr)
        return;
    if (CUIRootBase* pRoot = m_pInterface->m_GetUIRoot())
        pRoot->m_HideExtraToolbar();
    m_pInterface->m_UpdateToolbars();
    m_pInterface->m_RedrawAll();
}

bool CRoomCreator_Edit::m_PickRoomToCopy(CFloor* pFloor, CZORMapping* pMapping, const CMPoint& pt)
{
    CFloor_Edit* pFloorEdit = pFloor != nullptr ? pFloor->m_GetFloorEdit() : nullptr;
    CRoom* pSource = pFloorEdit != nullptr ? RoomToCopy(*pFloor, pMapping, pt) : nullptr;
    if (pSource == nullptr)
        return false;
    // The copy is added while the creator stays open for the next one.
    m_bCanClose = false;
    CRoom* pCopy = pFloorEdit->m_CopyRoom(pMapping, *pSource);
    if (pCopy != nullptr) {
        pFloor->m_RecalculateRooms(pFloor->m_GetData()->m_CreateRoomCalculator().get(), pMapping, false);
        if (m_pInterface != nullptr) {
            m_pInterface->m_SetChanged(CString(L"Create room"));
            m_pInterface->m_RedrawAll();
        }
    }
    m_bCanClose = true;
    return pCopy != nullptr;
}

int CRoomCreator_Edit::m_SetCopyCursor(bool bDialogOpen)
{
    int nCursor = kCursorArrow;
    if (m_bCopyMode && !bDialogOpen && m_pFloor != nullptr &&
        RoomToCopy(*m_pFloor, &m_GetMapping(), m_ptDragger) != nullptr)
        nCursor = kCursorCopy;
    if (CZORBaseApp_Edit* pApp = m_pInterface != nullptr ? m_pInterface->m_GetApp() : nullptr)
        pApp->m_SetCursor(nCursor);
    return nCursor;
}
