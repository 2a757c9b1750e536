/*
 * Lists the square-area groups as radio buttons and puts the title's room in the chosen one. A
 * group's number is its place in the list of built-in names followed by the plan's own names,
 * counted from 1. Choosing a group rebuilds the open menu, while "Other..." calls a dialog
 * function set from outside and then closes the menu.
 */
#include "menus/RoomTitleSquareAreaGroup.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "foundation/Action.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <utility>
#include <vector>

namespace Quorin {

namespace {

RoomTitleSquareAreaGroup::GroupNamesDialog& GroupNamesDialogSlot()
{
    // One function for the whole program, made empty on first use. The reference lets
    // m_SetGroupNamesDialog replace it in place.
    static RoomTitleSquareAreaGroup::GroupNamesDialog fnShow;
    return fnShow;
}

} // namespace

void RoomTitleSquareAreaGroup::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItemTitleRoom* pTitle = m_GetTitle();
    CRoom* pRoom = pTitle != nullptr ? pTitle->m_GetRoom() : nullptr;
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    if (pRoom == nullptr || pData == nullptr)
        return;
    m_AddTitle(CString(L"Square Area Group:"));
    // The built-in names must come first, as the position gives the number: with six of them, the
    // plan's first own name is group 7.
    std::vector<CString> names = CZORData::m_GetBuiltInAreaNames();
    for (const CString& strName : pData->m_GetCustomAreaNames())
        names.push_back(strName);
    for (size_t i = 0; i < names.size(); ++i) {
        // Copied into the action by value, since i moves on before any row runs. 0 is left free to
        // mean no group.
        const auto nGroup = static_cast<int32_t>(i + 1);
        m_AddRadioButton(names[i], pRoom->m_IsInSquareArea() == nGroup,
                         m_MakeTitleAction(pInterface, [nGroup](CZORInterface* p, CRoomItemTitleRoom& title) {
                             if (CRoom* pTitleRoom = title.m_GetRoom())
                                 m_SetGroup(p, *pTitleRoom, nGroup);
                         }));
    }
    // Starts the dialog and stands for no group, so it is never ticked.
    m_AddRadioButton(CString(L"Other..."), false,
                     m_MakeTitleAction(pInterface, [](CZORInterface* p, CRoomItemTitleRoom& title) {
                         if (CRoom* pTitleRoom = title.m_GetRoom())
                             m_ShowGroupNames(p, *pTitleRoom);
                     }));
    m_AddSeparator();
    m_AddCommand(CString(L"< Back"), m_MakeTitleAction(pInterface, [](CZORInterface* p, CRoomItemTitleRoom& title) {
                     m_ShowMainMenu(&title, p);
                 }));
}

void RoomTitleSquareAreaGroup::m_SetGroup(CZORInterface* pInterface, CRoom& room, int32_t nGroup)
{
    room.m_SetInSquareArea(nGroup);
    if (CFloor* pFloor = room.m_GetFloor(); pFloor != nullptr && pFloor->m_GetTitleItem() != nullptr)
        pFloor->m_GetTitleItem()->m_InvalidateDrawing();
    // Keeps this menu open, with the tick moved to the group just stored.
    RebuildOpenMenu(pInterface);
    // The step is named after the group, so the name has to come from the plan's data.
    if (CZORData* pData = pInterface->m_GetData())
        pInterface->m_SetChanged(pData->m_GetAreaName(nGroup));
    pInterface->m_RedrawAll();
}

void RoomTitleSquareAreaGroup::m_ShowGroupNames(CZORInterface* pInterface, CRoom& room)
{
    // Calling an empty std::function throws, so it is tested first.
    if (const GroupNamesDialog& fnShow = GroupNamesDialogSlot())
        fnShow(pInterface, &room);
    if (CZORData_Edit* pData = pInterface->m_GetDataEdit())
        pData->m_CloseMenu();
    pInterface->m_RedrawAll();
}

void RoomTitleSquareAreaGroup::m_SetGroupNamesDialog(GroupNamesDialog fnShow)
{
    GroupNamesDialogSlot() = std::move(fnShow);
}

} // namespace Quorin
