#include "app/ZORInterface.h"

#include "app/RoomCreatorBase.h"
#include "app/RoomTracker.h"
#include "app/UIRootBase.h"
#include "documents/DocumentMenu.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "drawing/HyperList.h"
#include "drawing/MappingEdit.h"
#include "model/InstanceData.h"

#include <utility>

namespace {

CZORInterface::ClickItemBuilder& ClickItemBuilderSlot()
{
    static CZORInterface::ClickItemBuilder s_fnBuilder;
    return s_fnBuilder;
}

} // namespace

void CZORInterface::m_SetClickItemBuilder(ClickItemBuilder fnBuilder)
{
    ClickItemBuilderSlot() = std::move(fnBuilder);
}

void CZORInterface::m_RebuildClickItems(CZORDrawTextMeasurer* pMeasurer)
{
    CClickList* pList = m_GetClickList();
    if (pList == nullptr)
        return;
    if (m_pData && m_pData->m_IsDocumentOpen()) {
        pList->m_RebuildOrTrack(this, pMeasurer, m_pMapping.get());
        return;
    }
    // Without a plan only the last two UI groups answer. The list is
    // emptied first: items of a plan closed since would point at nothing,
    // and every rebuild would add the groups again.
    pList->m_RemoveAll();
    pList->m_AddLateUIItems(this, pMeasurer);
}

ClickListState CZORInterface::m_GetClickListState()
{
    ClickListState state;
    state.bSettingCompass = m_bSettingCompass != 0;
    state.bExtensionView = m_IsExtensionView();
    const ViewState* pView = m_GetViewState();
    state.bTitleClickable = pView && pView->m_GetShowFloorTitles() != 0;
    state.bRoomCreator = m_pRoomCreator != nullptr;
    state.bDialogOpen = m_IsDialogOpen();
    state.bMenuOpen = m_IsMenuOpen();
    state.bItemMenuOrPad = m_pMenu != nullptr || m_IsMenuOpen();
    state.bTracking = m_pTracker != nullptr;
    state.bCurveEdit = m_GetPointerCurveWall() != nullptr;
    state.pMainHyperList = m_pMainHyperList.get();
    state.pRoomHyperList = m_pRoomHyperList.get();
    return state;
}

void CZORInterface::m_AddGroupClickItems(CClickList& list, ClickGroup group, CZORObject* pOwner,
                                         CZORDrawTextMeasurer* pMeasurer)
{
    const bool bExtension = m_IsExtensionView();
    switch (group) {
    case ClickGroup::UI:
        if (m_pUIRoot)
            m_pUIRoot->m_AddToolbarClickItems(list, pMeasurer, bExtension);
        return;
    case ClickGroup::LateUI:
        if (m_pUIRoot)
            m_pUIRoot->m_AddLateClickItems(list, pMeasurer, bExtension);
        return;
    case ClickGroup::Dialog:
        if (m_pUIRoot)
            m_pUIRoot->m_AddDialogClickItems(list, pMeasurer, bExtension);
        return;
    case ClickGroup::Menu:
        // The pop-up menus lay out their own rows; other document menus
        // answer for themselves.
        if (m_GetPlanMenu())
            m_AddPlanMenuClickItems(list);
        else if (DocumentMenu* pMenu = m_pData ? m_pData->m_GetMenu() : nullptr)
            pMenu->m_AddClickItems(list, this, m_pMapping.get());
        return;
    case ClickGroup::RoomCreator:
        if (m_pRoomCreator)
            m_pRoomCreator->m_AddClickItems(list, pMeasurer);
        return;
    default:
        break;
    }
    // The plan's owners make their items in the editing layer.
    if (const ClickItemBuilder& fnBuilder = ClickItemBuilderSlot())
        fnBuilder(this, list, group, pOwner, pMeasurer);
}

// ---- the pending press on a room's fill ----

void CZORInterface::m_SetRoomPress(std::unique_ptr<CRoomTracker> pPress)
{
    m_pRoomTracker = std::move(pPress);
}

void CZORInterface::m_DeleteRoomPress()
{
    m_pRoomTracker.reset();
}
