/*
 * Previews the item being added while the pointer hovers. Each hover move starts afresh: a
 * temporary item of the kind looks for a wall, and the add-item mode then makes the ghost on that
 * wall. Where no wall is found the ghost is dropped and the screen point is stored instead. The
 * drawing methods read that state, so what appears depends on the last hover move. The end of the
 * gesture posts the cancelling of the item to add.
 */
#include "editing/GhostTracker.h"

#include "app/EditorOverlayView.h"
#include "app/ItemToAdd.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "drawing/Picture.h"
#include "editing/AddItemMode.h"
#include "editing/EditorOperations.h"
#include "editing/RoomItemEditor.h"
#include "geometry/Mapping.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/Room.h"

#include <utility>

namespace {

// Kinds that never stand as a ghost on a wall (the external room and the
// add-title marker).
bool HasNoGhost(int32_t nKind)
{
    return nKind == ItemKind::kExternalRoom || nKind == ItemKind::kAddTitle;
}

} // namespace

CGhostTracker::CGhostTracker(int32_t nKind, int32_t nSubType, const CString& strDescription, int32_t nImage)
    : m_nKind(nKind)
    , m_nSubType(nSubType)
    , m_strDescription(strDescription)
    , m_nImage(nImage)
{
}

CGhostTracker::~CGhostTracker() noexcept(false) = default;

void CGhostTracker::m_Draw(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface)
{
    // The palette picture further down is reached only when no editor is found for the ghost,
    // which includes having no ghost.
    if (Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(m_pGhost.get())) {
        pEditor->m_DrawItem(*m_pGhost, drawing, pInterface, bFlag, true, 0);
        CZORData* pData = pInterface ? pInterface->m_GetData() : nullptr;
        // pData can be set only when pInterface is, so this test also covers the pInterface call
        // among the arguments.
        if (pMapping != nullptr && pData != nullptr)
            Quorin::EditorOperations::DrawDragSizes(drawing, nullptr, *pMapping, *m_pGhost, pInterface->m_IsMetric(),
                                                    pData->m_GetInternalWallThickness(),
                                                    pData->m_GetExternalWallThickness());
        return;
    }
    CPNGStore* pStore = drawing.m_GetPNGStore();
    // The index is tested before the lookup because -1 stands for an item without a picture.
    CZORPNG* pImage = pStore != nullptr && m_nImage >= 0 ? pStore->m_GetImageAt(m_nImage) : nullptr;
    if (pImage == nullptr)
        return;
    const int w = pImage->m_GetWidth();
    const int h = pImage->m_GetHeight();
    // Centres the picture on the pointer. The right and bottom edges are built from the top left
    // plus the full size, so an odd size loses nothing: width 33 at x 100 gives 84 to 117.
    const CPoint ptTopLeft(m_ptScreen.x - w / 2, m_ptScreen.y - h / 2);
    drawing.m_DrawImage(m_nImage, CRect(ptTopLeft.x, ptTopLeft.y, ptTopLeft.x + w, ptTopLeft.y + h), true, false);
}

void CGhostTracker::m_DrawExtras(CZORDrawing& /*drawing*/, CZORMapping* pMapping, bool bFlag,
                                 CZORInterface* pInterface)
{
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(m_pGhost.get());
    if (pEditor != nullptr && pInterface != nullptr)
        pEditor->m_UpdateDrawing(*m_pGhost, pInterface->m_GetData(), pInterface, pMapping, true, bFlag);
}

int CGhostTracker::m_OnHoverMove(CZORInterface* pInterface, const CMPoint& pt)
{
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    AddItemMode* pMode = AddItemModeOf(pInterface);
    CZORMapping* pMapping = pInterface->m_GetMapping();
    const CPoint s = pMapping->m_WorldToScreen(pt);
    CFloor* pFloor = pData ? pData->m_GetCurrentFloor() : nullptr;
    CRoom* pRoom = pFloor ? pFloor->m_GetFirstNonCupboardRoom() : nullptr;
    CWall* pWall = nullptr;
    // A kind without a ghost, or a plan without a current floor or suitable room, leaves pWall
    // null and so ends in the picture branch below.
    if (!HasNoGhost(m_nKind) && pRoom != nullptr && pMode != nullptr) {
        // A stand-in of the kind asks its editor for the wall under the point.
        std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
        std::unique_ptr<CRoomItem> pProbe =
            pFactory ? pFactory->m_CreateRoomItemOrExternal(m_nKind, m_nSubType, m_strDescription, pRoom,
                                                             pRoom->m_GetCurrentWall(), pt)
                     : nullptr;
        if (Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pProbe.get()))
            pWall = pEditor->m_FindDropWall(*pProbe, pInterface, pMapping, *pMode, pt);
    }
    // Marked before the branches below, so the overlay redraws whether a ghost or the picture
    // results.
    if (Quorin::EditorOverlayView* pOverlay = pInterface->m_GetOverlayView()) {
        pOverlay->m_SetChanged(true);
        pOverlay->m_SetRedraw(true);
    }
    const ItemToAdd* pToAdd = pInterface->m_GetItemToAdd();
    // A wall can have been found only with pMode set, which is why pMode is used below without
    // another test.
    if (pWall == nullptr || pToAdd == nullptr) {
        m_pGhost.reset();
        m_ptScreen = s;
        return 1;
    }
    const ItemToAdd copy = *pToAdd;
    // The ghost is made from a local copy, so the call does not read through the interface's own
    // pointer. m_ptScreen is not updated here and is current only while the picture is shown.
    m_pGhost = pMode->m_DropGhostOnWall(pInterface, pWall, copy, pt);
    return 1;
}

int CGhostTracker::m_OnEnd(CZORInterface* pInterface, const CMPoint& /*pt*/)
{
    // The posted call captures pInterface and not this, so it does not need the tracker to be
    // alive when it runs. Without an app nothing is posted.
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
        pApp->m_PostAction(WeakHandle(pInterface), [pInterface] { pInterface->m_CancelItemToAdd(); });
    return 1;
}
