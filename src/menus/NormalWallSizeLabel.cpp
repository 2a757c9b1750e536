// A click on a wall's size label: the size pad, or the wall remeasured.

#include "editing/WallMenus.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "geometry/Mapping.h"
#include "menus/NormalWallMenu.h"
#include "menus/NormalWallNumberPad.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

#include <memory>

namespace {

CUIRoot* RootOf(CZORInterface* pInterface)
{
    // The UI root may be of a class other than UIHostInterface; the cast then gives null, and
    // callers must check the result before using it.
    auto* pHost = dynamic_cast<UIHostInterface*>(pInterface->m_GetUIRoot());
    return pHost != nullptr ? pHost->m_GetRoot() : nullptr;
}

void CloseDialogPages(CZORInterface* pInterface)
{
    CUIRoot* pRoot = RootOf(pInterface);
    if (pRoot != nullptr && pRoot->m_GetDialogs() != nullptr)
        pRoot->m_GetDialogs()->m_CloseAllPages(pInterface->m_GetClickList());
}

// An open pad's typed text is applied before another pad takes its place;
// an entry the pad cannot read changes nothing, as on Enter.
void ApplyPendingEntry(CZORInterface* pInterface)
{
    auto* pPad = dynamic_cast<CNumberPad*>(pInterface->m_GetMenu());
    // An empty or zero entry must stop here: NormalWallNumberPad::m_OnEnter would take the wall's
    // effective length instead and fix it as the entered length.
    if (pPad == nullptr || pPad->m_GetEntry().IsEmpty() || pPad->m_GetValue() <= 0)
        return;
    CZORData* pData = pInterface->m_GetData();
    // The pad may be gone when this returns, and the room's walls recalculated, so pPad is not
    // touched again and callers find their wall anew.
    pPad->m_OnEnter(pInterface, pInterface->m_GetMapping(), 0, pData->m_GetInternalWallThickness());
}

// Nothing to measure again: the wall's length was worked out from the
// other walls, or no wall's was and every wall holds a typed length.
bool IsSizeDeduced(const CNormalWall& wall)
{
    if (wall.m_IsSizeEntered())
        return true;
    // One wall flagged by m_IsSizeEntered, or one without a length, is enough to allow a new
    // measurement. Unflagged walls of 4000, 3000, 4000 and 3000 give true; with one of them at 0
    // the answer is false.
    for (const CNormalWall* pWall : wall.m_GetRoom()->m_GetChainWalls())
        if (pWall->m_IsSizeEntered() || pWall->m_GetEnteredLength() <= 0)
            return false;
    return true;
}

} // namespace

void ShowWallSizePad(CZORInterface* pInterface, CNormalWall* pWall)
{
    if (pInterface == nullptr || pWall == nullptr)
        return;
    CRoom* pRoom = pWall->m_GetRoom();
    // The pad keeps the wall as a WallRef and looks it up at each use, so it may outlive the wall.
    pInterface->m_SetMenu(std::make_unique<Quorin::NormalWallNumberPad>(pInterface, pWall));
    pInterface->m_ShowRoomHyperList(pRoom);
}

void OnWallSizeLabelClick(CZORInterface* pInterface, CNormalWall* pWall)
{
    if (pInterface == nullptr || pWall == nullptr)
        return;
    if (pWall->m_GetEnteredLength() > 0) {
        RemeasureWall(pInterface, pWall);
        return;
    }
    // Applying the pending entry can remove degenerate walls, this one among them; the ids survive
    // that, the pointer may not.
    const Quorin::WallRef ref = Quorin::RefOf(*pWall);
    ApplyPendingEntry(pInterface);
    // The typed text may have changed the room.
    pWall = Quorin::FindWall(pInterface, ref);
    if (pWall == nullptr || !pWall->m_GetDirection().m_IsAxisAligned() || !pWall->m_GetRoom()->m_IsWallInList(pWall))
        return;
    ShowWallSizePad(pInterface, pWall);
}

void RemeasureWall(CZORInterface* pInterface, CNormalWall* pWall)
{
    if (pInterface == nullptr || pWall == nullptr)
        return;
    const Quorin::WallRef ref = Quorin::RefOf(*pWall);
    ApplyPendingEntry(pInterface);
    pWall = Quorin::FindWall(pInterface, ref);
    if (pWall == nullptr)
        return;
    ShowWallSizePad(pInterface, pWall);
    // Must come before the dialog below is shown, or it would close that one too.
    CloseDialogPages(pInterface);
    if (IsSizeDeduced(*pWall)) {
        if (CUIRoot* pRoot = RootOf(pInterface)) {
            UIPageArgs args;
            args.m_nValue1 = ref.nRoomId;
            args.m_nValue2 = ref.nWallId;
            pRoot->m_ShowDialog(CString(L"dialogs/wallisdeduced"), args);
        }
        return;
    }
    CZORData* pData = pInterface->m_GetData();
    // A length of 0 is what OnWallSizeLabelClick takes for no entered length.
    pWall->m_SetEnteredLength(pData->m_GetBounds().m_CenterPoint(), 0, pData->m_GetInternalWallThickness(), false,
                              true);
    pInterface->m_SetChanged(CString(L"Remeasure"));
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    if (pApp == nullptr)
        return;
    // The recalculation is left to a posted action. The wall may have gone by the time it runs, so
    // the action carries the ids and looks the wall up again.
    pApp->m_PostAction(WeakHandle(pInterface), [pInterface, ref] {
        CNormalWall* pFound = Quorin::FindWall(pInterface, ref);
        if (pFound == nullptr)
            return;
        pFound->m_GetRoom()->m_RecalculateIfChanged(pInterface->m_GetData(), pInterface->m_GetMapping());
        pInterface->m_GetData()->m_RecalculateFloors();
        CloseDialogPages(pInterface);
        pInterface->m_RedrawAll();
    });
}
