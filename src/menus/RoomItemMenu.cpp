/*
 * Gives a menu about one item on the plan its subject: where the item lies on the screen, which
 * clicks belong to it, its label, and the arrow-key move along a wall. The overrides work from a
 * borrowed item pointer. The shared rows pair a caption with an action whose function receives the
 * interface and the item as arguments, so the plan is changed when the row's action runs, not
 * while the menu is built.
 */
#include "menus/RoomItemMenu.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "editing/EditorOperations.h"
#include "editing/ItemLabel.h"
#include "editing/RoomItemClickItems.h"
#include "foundation/KeyboardState.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "menus/Menu.h"
#include "model/Room.h"
#include "survey/Contents.h"

#include <vector>

namespace Quorin {

RoomItemMenu::RoomItemMenu(CRoomItem* pItem) : m_pItem(pItem)
{
    m_SetSubject(pItem);
}

bool RoomItemMenu::m_IsSubjectClickItem(const ClickItem* pClickItem) const
{
    return pClickItem && m_StandsForSubject(*pClickItem) && pClickItem->m_IsForItem(m_pItem);
}

CRect RoomItemMenu::m_GetSubjectRect(CZORMapping* pMapping, Quorin::Menu* /*pMenu*/, int /*nInternal*/,
                                     int /*nExternal*/)
{
    if (!pMapping || !m_pItem)
        return CRect();
    CRect rc = pMapping->m_WorldToScreenRect(m_pItem->m_GetPartRect(-1));
    // NormalizeRect swaps edges that come out crossed, for example left 80 and right 20 become 20
    // and 80, so callers get a width and height that are not negative.
    rc.NormalizeRect();
    return rc;
}

void RoomItemMenu::m_AddSubjectClickItems(CClickList& clickList, CZORMapping* pMapping)
{
    if (pMapping && m_pItem)
        AddHandleClickItems(*m_pItem, clickList, *pMapping);
}

void RoomItemMenu::m_DrawSubject(CZORDrawing& drawing, CItemMenu* pContent, const CRect* pViewRect)
{
    // Without a content menu the label is still drawn, with an empty rectangle in place of the
    // menu's.
    if (m_pItem != nullptr && pViewRect != nullptr)
        DrawItemLabel(drawing, *m_pItem, *pViewRect, pContent ? pContent->m_GetMenuRect() : CRect());
}

void RoomItemMenu::m_OnArrowKey(CZORInterface* pInterface, int nKey)
{
    if (!pInterface || !m_pItem)
        return;
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    // The layout is reset whatever the key and whether or not the item is on a wall; those tests
    // come later. No menu, or one of another kind, fails the cast and is left alone, yet the nudge
    // below can still be queued.
    if (auto* pMenu = pData ? dynamic_cast<Quorin::Menu*>(pData->m_GetMenu()) : nullptr)
        pMenu->m_ResetLayout();
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    if (pApp == nullptr || !m_pItem->m_IsWallItem() || (nKey != KeyboardState::kLeft && nKey != KeyboardState::kRight))
        return;
    const bool bBackwards = nKey == KeyboardState::kLeft;
    // The direction is captured by value because nKey is gone when the queued action runs: Left
    // gives true, Right gives false.
    pApp->m_QueueAction(EditorOperations::MakeItemAction(
        pInterface, *m_pItem, [bBackwards](CZORInterface* p, CRoomItem& item) {
            EditorOperations::NudgeAlongWall(p, item, EditorOperations::RulesOf(item), bBackwards);
        }));
}

void RoomItemMenu::m_AddDescriptionRow(CZORInterface* pInterface, CRoomItem& item)
{
    CZORBaseApp_Edit* pApp = pInterface ? pInterface->m_GetApp() : nullptr;
    CContents* pContents = pApp ? pApp->m_GetContents() : nullptr;
    // A missing interface, app, contents or section leaves the row out altogether, so the menu
    // does not offer a description that has nowhere to go.
    if (pContents == nullptr || pContents->m_FindSection(item.m_GetDescriptionKind()) == nullptr)
        return;
    m_AddCommand(CString(L"Description"),
                 EditorOperations::MakeItemAction(pInterface, item, [](CZORInterface* pIfc, CRoomItem& target) {
                     ShowItemDescription(pIfc, target);
                 }));
}

void RoomItemMenu::m_AddDeleteRow(CZORInterface* pInterface, CRoomItem& item)
{
    m_AddCommand(CString(L"Delete"),
                 EditorOperations::MakeItemAction(pInterface, item, [](CZORInterface* pIfc, CRoomItem& target) {
                     DeleteItemFromPlan(pIfc, target);
                 }));
}

void RoomItemMenu::m_AddOnWallRow(CZORInterface* pInterface, CRoomItem& item)
{
    // The tick is worked out while the row is built: an offset of 0 gives a ticked box, 15 an
    // unticked one.
    m_AddCheckbox(CString(L"On wall"), item.m_GetWallOffset() == 0,
                  EditorOperations::MakeItemAction(pInterface, item, [](CZORInterface* pIfc, CRoomItem& target) {
                      EditorOperations::ToggleAttachToWall(pIfc, target);
                  }));
}

void ShowItemDescription(CZORInterface* pInterface, CRoomItem& item)
{
    if (pInterface != nullptr)
        pInterface->m_ShowItemDescription(&item, CString());
}

void DeleteItemFromPlan(CZORInterface* pInterface, CRoomItem& item)
{
    // The room is read up front, so the item need not be touched after its deletion. An item in no
    // room, or no document to edit, ends the call before the menu closes or a change is recorded.
    CRoom* pRoom = item.m_GetRoom();
    CZORData_Edit* pData = pInterface ? pInterface->m_GetDataEdit() : nullptr;
    if (!pRoom || !pData)
        return;
    // The menu goes first because it holds a plain pointer to the item, which it must not outlive.
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    pRoom->m_DeleteItems(pData, pInterface->m_GetMapping(), std::vector<CRoomItem*>{&item});
    pInterface->m_SetChanged(CString(L"Delete item"));
    pInterface->m_RedrawAll();
}

} // namespace Quorin
