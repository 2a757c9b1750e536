// Filling the hyper lists: the main list's action rows and the side list
// of the current room.

#include "app/UIRootBase.h"
#include "app/ZORInterface.h"

#include "documents/ZORDataEdit.h"
#include "drawing/HyperList.h"
#include "drawing/MappingEdit.h"
#include "drawing/PrepareToDraw.h"
#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemHyper.h"
#include "items/RoomItemTitle.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"

#include <utility>

namespace {

// The value the interface's hyper entries are made with.
constexpr int32_t kEntryValue = 17;

// An action for a room that finds the room again when it runs, and does
// nothing once the room (or its floor) is gone.
std::unique_ptr<CAction> ForRoom(CZORInterface* pInterface, CRoom* pRoom, void (CZORInterface::*pfnCommand)(CRoom*))
{
    return std::make_unique<CAction>(
        [pInterface, floor = WeakHandle(pRoom->m_GetFloor()), nId = pRoom->m_GetId(), pfnCommand] {
            CFloor* pFloor = floor.m_Get();
            if (pFloor == nullptr)
                return;
            if (CRoom* pFound = pFloor->m_GetRoomById(nId))
                (pInterface->*pfnCommand)(pFound);
        });
}

// The entry's item comes from the document's factory, which gives it its
// editor (the menus opened from the entry anchor on it).
void AddEntry(CHyperList& list, CZORData* pData, CRoom* pRoom, const CString& strText,
              std::unique_ptr<CAction> pAction)
{
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    std::unique_ptr<CRoomItemHyper> pItem(
        pFactory ? pFactory->m_CreateHyperEntry(pData, pRoom, kEntryValue, strText) : nullptr);
    if (!pItem)
        pItem = std::make_unique<RoomItemHyperGeneral>(pData, pRoom, kEntryValue, strText, nullptr, nullptr, nullptr);
    list.m_AddLink(pData, strText, std::move(pItem));
    list.m_GetItem(list.m_GetCount() - 1)->m_SetAction(std::move(pAction));
}

// The floor's extent with its title and the rooms' titles as they were last
// laid out, each room grown by its outer walls. Laying the titles and items
// out again, as the floor's own extent does, would change what the plan
// keeps of them, and this runs on every recalculation.
CMRect ShownExtent(CFloor& floor, int nExternalThickness)
{
    CMRect rc;
    bool bFirst = true;
    const auto add = [&](const CMRect& r) {
        if (r.m_IsRectNull())
            return;
        if (bFirst)
            rc = r;
        else
            rc.m_UnionRect(r);
        bFirst = false;
    };
    for (int i = 0; i < floor.m_GetRoomCount(); ++i) {
        CRoom* pRoom = floor.m_GetRoom(i);
        CMRect rcRoom = pRoom->m_GetBounds();
        rcRoom.m_InflateRect(2 * nExternalThickness, 2 * nExternalThickness);
        add(rcRoom);
        for (int n = 0; n < pRoom->m_GetNamedAreaCount(); ++n)
            if (CRoomItemTitleRoom* pTitle = pRoom->m_GetNamedArea(n)->m_GetTitleItem())
                add(pTitle->m_GetPartRect(-1));
    }
    if (CRoomItemTitleFloor* pTitle = floor.m_GetTitleItem())
        add(pTitle->m_GetPartRect(-1));
    return rc;
}

} // namespace

void CZORInterface::m_AddHyperActionRow(const CString& strText, std::unique_ptr<CAction> pAction)
{
    AddEntry(*m_pMainHyperList, m_pData.get(), nullptr, strText, std::move(pAction));
}

void CZORInterface::m_SetMainHyperListStyle(int nPosition, int nFrameMode, int nEmphasis, int nExtra)
{
    m_pMainHyperList->m_SetStyle(nPosition, nFrameMode, nEmphasis, nExtra);
}

void CZORInterface::m_AddHyperTitle(const CString& strText)
{
    m_pMainHyperList->m_AddTitle(m_pData.get(), strText);
}

void CZORInterface::m_AddHyperActionRow(const CString& strText, std::function<void()> fnAction)
{
    m_AddHyperActionRow(strText, std::make_unique<CAction>(std::move(fnAction)));
}

void CZORInterface::m_ShowRoomHyperList(CRoom* pRoom)
{
    if (pRoom == nullptr || !m_pData)
        return;
    std::unique_ptr<Factory> pFactory = m_pData->m_CreateFactory();
    m_DeselectAll();
    m_ClearClickList();
    m_pMainHyperList->m_SetStyle(0, 2, 0, 0);
    if (pRoom->m_AreSizesInvalidated()) {
        if (m_pUIRoot)
            m_pUIRoot->m_ShowDialogPage(CString(L"dialogs/sizesinvalidated"), 0, CString());
        return;
    }
    switch (pRoom->m_GetViewMode()) {
    case 1:
        return;
    case 2:
        m_AddHyperActionRow(CString(L"Back to Main..."), ForRoom(this, pRoom, &CZORInterface::m_BackToMain));
        return;
    default:
        break;
    }
    m_pRoomHyperList->m_SetStyle(1, 1, 1, 0);
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    const bool bUnnamed = pArea == nullptr || pArea->m_GetKind() == CNamedArea::kKindNone;
    const bool bEPC = m_pData->m_GetEPCMode();
    if (!bUnnamed || bEPC) {
        CString title(L"Unnamed");
        if (!bUnnamed && pArea->m_GetTitleItem())
            title = pArea->m_GetTitleItem()->m_GetTitleText();
        m_pRoomHyperList->m_AddTitle(m_pData.get(), title + L":");
    }
    if (!bUnnamed)
        AddEntry(*m_pRoomHyperList, m_pData.get(), pRoom, CString(L"Description"),
                 ForRoom(this, pRoom, &CZORInterface::m_ShowRoomDescriptionMenu));
    if (bEPC)
        AddEntry(*m_pRoomHyperList, m_pData.get(), pRoom, CString(L"EPC Settings"),
                 ForRoom(this, pRoom, &CZORInterface::m_ShowRoomSettingsMenu));
    for (int i = 0; i < pRoom->m_GetNamedAreaCount(); ++i)
        pRoom->m_GetNamedArea(i)->m_CreateDescriptionItems(pFactory.get());
}

void CZORInterface::m_OfferDescribeOutside()
{
    if (!m_pData || !m_pMapping)
        return;
    // The lists are made again for the floors as they now stand: entries
    // laid out for another zoom or place would sit over the plan.
    m_DeselectAll();
    if (CRoom* pRoom = m_pData->m_GetCurrentRoom())
        m_ShowRoomHyperList(pRoom);
    CFloor* pFloor = m_pData->m_GetCurrentFloor();
    if (pFloor == nullptr)
        return;
    // No room for the main list below the plan.
    const CRect rcPlan =
        m_pMapping->m_WorldToScreenRect(ShownExtent(*pFloor, m_pData->m_GetExternalWallThickness()));
    if (m_rcView.bottom - 30 < rcPlan.bottom)
        return;
    m_pMainHyperList->m_SetStyle(0, 0, 1, 0);
    m_pMainHyperList->m_ResetLayout();
    if (!pFloor->m_IsMainFloor() || pFloor->m_GetRoomCount() <= 1)
        return;
    m_AddHyperActionRow(CString(L"Describe outside"), std::make_unique<CAction>([pInterface = this] {
                            // Deselecting empties the list that holds this
                            // action: nothing of it is used afterwards.
                            CZORInterface* p = pInterface;
                            p->m_DeselectAll();
                            p->m_ShowDescribeOutside();
                            p->m_RedrawAll();
                        }));
}

void CZORInterface::m_CloseMenuOnHyperEntry()
{
    if (!m_pData || m_pData->m_GetMenu() == nullptr)
        return;
    const CRoomItem* pSelected = m_pData->m_GetSelectedItem();
    if (pSelected == nullptr)
        return;
    for (CHyperList* pList : {m_pRoomHyperList.get(), m_pMainHyperList.get()}) {
        for (int i = 0; pList != nullptr && i < pList->m_GetCount(); ++i) {
            if (pList->m_GetItem(i)->m_GetRoomItem() == pSelected) {
                m_ClosePlanMenu();
                return;
            }
        }
    }
}

void CZORInterface::m_BackToMain(CRoom* pRoom)
{
    pRoom->m_SetViewMode(1);
    m_DeselectAll();
    m_ShowRoomHyperList(pRoom);
    m_RedrawAll();
}

void CZORInterface::m_ShowRoomEPCMode(CRoom* pRoom)
{
    pRoom->m_SetViewMode(2);
    m_DeselectAll();
    m_ShowRoomHyperList(pRoom);
    m_RedrawAll();
}

bool CZORInterface::m_CheckItemsInsideWalls(CRoom* pRoom)
{
    if (pRoom == nullptr)
        return false;
    // Whether an item lies within its wall is its editor's question.
    for (const auto& pItem : pRoom->m_GetItems()) {
        const Quorin::IRoomItemEditor* pEditor = pItem->m_GetEditor();
        if (pEditor == nullptr || pEditor->m_IsWithinWall(*pItem))
            continue;
        if (m_pUIRoot)
            m_pUIRoot->m_ShowItemOutsideWall();
        if (m_pData)
            m_pData->m_CloseMenu();
        m_RedrawAll();
        return false;
    }
    return true;
}

void CZORInterface::m_PrepareMainHyperList(CZORDrawTextMeasurer* pMeasurer)
{
    m_pMainHyperList->m_Prepare(pMeasurer, m_pMapping.get(), m_pData ? m_pData->m_GetCurrentRoom() : nullptr);
}

void CZORInterface::m_SetPrepareToDraw(std::unique_ptr<PrepareToDraw> pPrepare)
{
    m_pPrepareToDraw = std::move(pPrepare);
}
