/*
 * Builds the rows of a room title's menu and carries out their actions on the title, its named
 * area and its room. m_BuildRows needs a title with an area and a room, and adds the rows in
 * groups; each action gets the title again when it runs and asks it for the area and room then. An
 * action changes the model, brings the open menu into line by ticking a row, rebuilding the menu
 * or showing it anew, records the change by name and redraws. Work that opens the names dialog for
 * a placeholder or deletes the room is queued on the application instead.
 */
#include "menus/RoomTitleMainMenu.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/RoomItemTitleRoomEditor.h"
#include "foundation/Action.h"
#include "items/RoomItemTitle.h"
#include "items/TextSizes.h"
#include "menus/ItemMenuBar.h"
#include "menus/Menu.h"
#include "menus/RoomTitleGlobalOptionsMenu.h"
#include "menus/RoomTitleSquareAreaGroup.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <memory>
#include <vector>

namespace Quorin {

namespace {

// Two rows can bear this text, the title's and below it the sizes'. SetOpenMenuRow tells them
// apart as first and last, so the name rows must stay above the size rows.
const wchar_t* const kShowOnPlan = L"Show on floorplan";

bool IsPlaceholderName(const CString& strName)
{
    // An empty name or one that starts with a bracket, such as "(Room)", counts as not yet chosen.
    return strName.IsEmpty() || strName.Left(1) == L"(";
}

bool ShowsSomeUnit(const CZORData* pData)
{
    // Missing plan data counts as no unit, so a true result also tells the caller that pData is
    // not null.
    return pData != nullptr && (pData->m_GetFPShowsMetres() != 0 || pData->m_GetFPShowsFeet() != 0);
}

// The open menu's first or last row of the text, ticked or not.
void SetOpenMenuRow(CZORInterface* pInterface, const wchar_t* pszText, bool bLast, bool bChecked)
{
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    // Gives null when no menu is open or the open one is of another type; the tick is then left
    // alone.
    auto* pMenu = pData != nullptr ? dynamic_cast<Menu*>(pData->m_GetMenu()) : nullptr;
    if (pMenu == nullptr)
        return;
    const std::vector<CItemMenuBar*> rows = pMenu->m_FindRows(CString(pszText));
    if (!rows.empty())
        (bLast ? rows.back() : rows.front())->m_SetChecked(bChecked);
}

// The change, its drawing and the open menu shown again.
void AfterTextSizeChange(CZORInterface* pInterface, CRoomItemTitleRoom& title, const wchar_t* pszChange)
{
    // The "Reset" row depends on the title's text size, so the rows are built again to let it
    // appear or go.
    RebuildOpenMenu(pInterface);
    // The measures cross at the title, which the new text size makes larger
    // or smaller: they follow it before the step is kept.
    title.m_InvalidateDrawing();
    if (CNamedArea* pArea = title.m_GetNamedArea())
        pArea->m_FollowTitle(pInterface->m_GetMapping());
    pInterface->m_SetChanged(CString(pszChange));
    title.m_InvalidateDrawing();
    pInterface->m_RedrawAll();
}

} // namespace

void RoomTitleMainMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItemTitleRoom* pTitle = m_GetTitle();
    // Each step passes null on, so the one test of pRoom below also covers pTitle and pArea, which
    // are used without further tests.
    CNamedArea* pArea = pTitle != nullptr ? pTitle->m_GetNamedArea() : nullptr;
    CRoom* pRoom = pArea != nullptr ? pArea->m_GetRoom() : nullptr;
    if (pInterface == nullptr || pRoom == nullptr)
        return;
    m_AddTitle(CString(L"Title:"));
    m_AddNameRows(pInterface, *pArea);
    // Only the room's first area has size rows; the menu of a further title goes straight on to
    // the text size.
    if (pArea == pRoom->m_GetFirstNamedArea())
        m_AddSizeRows(pInterface, *pArea);

    m_AddSeparator();
    m_AddCommand(CString(L"Larger"), m_MakeTitleAction(pInterface, &m_MakeTitleLarger));
    m_AddCommand(CString(L"Smaller"), m_MakeTitleAction(pInterface, &m_MakeTitleSmaller));
    // A text size of 0 means the title has none of its own to take back, so there is no "Reset".
    if (pTitle->m_GetTextSize() > 0)
        m_AddCommand(CString(L"Reset"), m_MakeTitleAction(pInterface, &m_ResetTitleSize));

    m_AddSeparator();
    m_AddSquareAreaRows(pInterface, *pRoom);

    m_AddSeparator();
    // The row is the reverse of what is stored: the room keeps a hollow flag, and the tick shows
    // when it is not set.
    m_AddCheckbox(CString(L"Solid walls"), !pRoom->m_IsHollowWalls(),
                  m_MakeTitleAction(pInterface, [](CZORInterface* p, CRoomItemTitleRoom& title) {
                      // The room is asked of the title when the row runs, not captured while the
                      // rows are built, so the action does not rely on an old room pointer.
                      if (CRoom* pTitleRoom = title.m_GetRoom())
                          m_ToggleSolidWalls(p, *pTitleRoom);
                  }));

    m_AddSeparator();
    m_AddCommand(CString(L"Global options..."),
                 m_MakeTitleAction(pInterface, [](CZORInterface* p, CRoomItemTitleRoom& title) {
                     m_ShowMenu(std::make_unique<RoomTitleGlobalOptionsMenu>(&title), p);
                 }));

    m_AddSeparator();
    m_AddCommand(CString(pRoom->m_GetNamedAreaCount() == 1 ? L"Delete room" : L"Delete title"),
                 m_MakeTitleAction(pInterface, &m_DeleteRoomOrTitle));
}

void RoomTitleMainMenu::m_AddNameRows(CZORInterface* pInterface, CNamedArea& area)
{
    // It captures nothing and takes the area from the title it is given, so "Choose..." and
    // "Change..." can share it.
    auto fnNames = [](CZORInterface* p, CRoomItemTitleRoom& title) {
        RoomItemTitleRoomEditor::m_ShowRoomNamesDialog(title.m_GetNamedArea(), p);
    };
    // An area without a title has nothing to show on the plan, so it gets "Choose..." and no
    // checkbox.
    if (!area.m_HasTitle()) {
        m_AddCommand(CString(L"Choose..."), m_MakeTitleAction(pInterface, fnNames));
        return;
    }
    m_AddCheckbox(CString(kShowOnPlan), area.m_IsTitleOnPlan(), m_MakeTitleAction(pInterface, &m_ToggleTitleOnPlan));
    m_AddCommand(CString(L"Change..."), m_MakeTitleAction(pInterface, fnNames));
}

void RoomTitleMainMenu::m_AddSizeRows(CZORInterface* pInterface, CNamedArea& area)
{
    const CZORData* pData = pInterface->m_GetData();
    const bool bUnits = ShowsSomeUnit(pData);
    bool bShown = false;
    // The tick shows if the area's mode is 1, or if the area reports its sizes on the plan for the
    // units in use. pData can be read here because bUnits is false when it is null.
    if (bUnits)
        bShown = area.m_GetSizesOnPlan() == 1 ||
                 area.m_IsSizesOnPlan(pData->m_GetFPShowsMetres() != 0, pData->m_GetFPShowsFeet() != 0);
    m_AddSeparator();
    m_AddTitle(CString(L"Sizes:"));
    m_AddCheckbox(CString(kShowOnPlan), bShown, m_MakeTitleAction(pInterface, &m_ToggleSizesOnPlan));
    // The stored flag is left as it is while no unit is shown; only the tick is held back.
    m_AddCheckbox(CString(L"Show in description"), bUnits && area.m_IsSizesInDescription(),
                  m_MakeTitleAction(pInterface, &m_ToggleSizesInDescription));
    m_AddCommand(CString(L"Check/Edit..."), m_MakeTitleAction(pInterface, &m_CheckEditSizes));
}

void RoomTitleMainMenu::m_AddSquareAreaRows(CZORInterface* pInterface, CRoom& room)
{
    const int32_t nGroup = room.m_IsInSquareArea();
    // The row's target is fixed while the rows are built: a room in group 3 goes to 0, and a room
    // in none goes to group 1. The earlier group is not remembered, so off and on again gives 1.
    // m_SetRoomInSquareArea shows the menu anew, which works out the next target.
    const int32_t nNewGroup = nGroup != 0 ? 0 : 1;
    m_AddCheckbox(CString(L"Include in square area"), nGroup != 0,
                  m_MakeTitleAction(pInterface, [nNewGroup](CZORInterface* p, CRoomItemTitleRoom& title) {
                      if (CRoom* pTitleRoom = title.m_GetRoom())
                          m_SetRoomInSquareArea(p, *pTitleRoom, nNewGroup);
                  }));
    // The group row below is for a room that is already counted; one that is not gets at most the
    // note for EPC mode.
    if (nGroup == 0) {
        if (pInterface->m_IsEPCMode())
            m_AddText(CString(L"(Marketing plan only)"));
        return;
    }
    const CZORData* pData = pInterface->m_GetData();
    const CString strName = pData != nullptr ? pData->m_GetAreaName(nGroup) : CString();
    // A group without a name, or missing plan data, leaves the row out.
    if (strName.IsEmpty())
        return;
    m_AddCommand(CString(L"Group: ") + strName + CString(L"..."),
                 m_MakeTitleAction(pInterface, [](CZORInterface* p, CRoomItemTitleRoom& title) {
                     m_ShowMenu(std::make_unique<RoomTitleSquareAreaGroup>(&title), p);
                 }));
}

// ---- the actions ----

void RoomTitleMainMenu::m_ToggleTitleOnPlan(CZORInterface* pInterface, CRoomItemTitleRoom& title)
{
    CNamedArea* pArea = title.m_GetNamedArea();
    CRoom* pRoom = title.m_GetRoom();
    if (pArea == nullptr || pRoom == nullptr)
        return;
    // Comes before the name test, so the area is the room's current one on the dialog's path too.
    pRoom->m_SetCurrentNamedArea(pArea);
    // A placeholder is not worth showing, so the flag stays as it was and the names dialog is
    // queued to open after this action. Nothing is recorded here in that case.
    if (IsPlaceholderName(title.m_GetName())) {
        if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
            pApp->m_QueueAction(MakeTitleAction(pInterface, &title, [](CZORInterface* p, CRoomItemTitleRoom& t) {
                RoomItemTitleRoomEditor::m_ShowRoomNamesDialog(t.m_GetNamedArea(), p);
            }));
        return;
    }
    const bool bShown = !pArea->m_IsTitleOnPlan();
    pArea->m_SetTitleOnPlan(bShown ? 1 : 0);
    pInterface->m_UpdateToolbars();
    title.m_InvalidateDrawing();
    // The title's row is the first of the two with this text. It is ticked in place, as no other
    // row depends on this flag.
    SetOpenMenuRow(pInterface, kShowOnPlan, false, bShown);
    pInterface->m_SetChanged(CString(kShowOnPlan));
    pInterface->m_RedrawAll();
}

void RoomTitleMainMenu::m_ToggleSizesOnPlan(CZORInterface* pInterface, CRoomItemTitleRoom& title)
{
    CNamedArea* pArea = title.m_GetNamedArea();
    CRoom* pRoom = title.m_GetRoom();
    if (pArea == nullptr || pRoom == nullptr || !ShowsSomeUnit(pInterface->m_GetData()))
        return;
    // The conditional binds last, so this reads (mode is 1 or sizes are shown) ? 0 : 1. Sizes that
    // are visible without mode 1 are therefore turned off by the first click, not set to 1.
    const int32_t nMode = pArea->m_GetSizesOnPlan() == 1 || title.m_AreSizesShown() ? 0 : 1;
    pArea->m_SetSizesOnPlan(nMode);
    // Only turning the sizes on needs the measures worked out and the room selected; turning them
    // off leaves both alone.
    if (nMode == 1) {
        FixAndRecalculateRoom(pInterface, *pRoom, *pArea);
        pRoom->m_SelectRoom(pInterface);
    }
    pInterface->m_ShowRoomHyperList(pRoom);
    title.m_InvalidateDrawing();
    RebuildOpenMenu(pInterface);
    // Follows the rebuild, since a tick set earlier would be on rows that are replaced. The sizes'
    // row is the last with this text, whether or not the title has one above it.
    SetOpenMenuRow(pInterface, kShowOnPlan, true, nMode == 1);
    pInterface->m_SetChanged(CString(kShowOnPlan));
    pInterface->m_RedrawAll();
}

void RoomTitleMainMenu::m_ToggleSizesInDescription(CZORInterface* pInterface, CRoomItemTitleRoom& title)
{
    CNamedArea* pArea = title.m_GetNamedArea();
    if (pArea == nullptr)
        return;
    // Any value other than 0 counts as on and becomes 0; 0 becomes 1.
    pArea->m_SetSizesInDescription(pArea->m_IsSizesInDescription() ? 0 : 1);
    pInterface->m_ShowRoomHyperList(title.m_GetRoom());
    RebuildOpenMenu(pInterface);
    pInterface->m_SetChanged(CString(L"Show in description"));
    pInterface->m_RedrawAll();
}

void RoomTitleMainMenu::m_CheckEditSizes(CZORInterface* pInterface, CRoomItemTitleRoom& title)
{
    CNamedArea* pArea = title.m_GetNamedArea();
    CRoom* pRoom = title.m_GetRoom();
    if (pArea == nullptr || pRoom == nullptr)
        return;
    // The menu is closed, not rebuilt, because the work goes on with the measures on the plan.
    if (CZORData_Edit* pData = pInterface->m_GetDataEdit())
        pData->m_CloseMenu();
    // The three room settings come before the recalculation, so that it already runs with view
    // mode 1 and without automatic measures.
    pRoom->m_SetViewMode(1);
    pRoom->m_SetAutoMeasures(0);
    pRoom->m_SetSizesInvalidated(false);
    FixAndRecalculateRoom(pInterface, *pRoom, *pArea);
    pRoom->m_SelectRoom(pInterface);
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    pInterface->m_SetChanged(CString(L"Check/Edit..."));
    pInterface->m_RedrawAll();
}

void RoomTitleMainMenu::m_MakeTitleLarger(CZORInterface* pInterface, CRoomItemTitleRoom& title)
{
    // The plan's text sizes are handed to the title, which works out its own next size from them;
    // the plan's custom height is not set here.
    if (CZORData* pData = pInterface->m_GetData())
        title.m_MakeTextLarger(pData->m_GetTextSizes());
    AfterTextSizeChange(pInterface, title, L"Made title text larger");
}

void RoomTitleMainMenu::m_MakeTitleSmaller(CZORInterface* pInterface, CRoomItemTitleRoom& title)
{
    if (CZORData* pData = pInterface->m_GetData())
        title.m_MakeTextSmaller(pData->m_GetTextSizes());
    AfterTextSizeChange(pInterface, title, L"Made title text smaller");
}

void RoomTitleMainMenu::m_ResetTitleSize(CZORInterface* pInterface, CRoomItemTitleRoom& title)
{
    // Unlike the larger and smaller steps, this needs nothing from the plan's text sizes.
    title.m_ResetTextSize();
    AfterTextSizeChange(pInterface, title, L"Reset title size");
}

void RoomTitleMainMenu::m_SetRoomInSquareArea(CZORInterface* pInterface, CRoom& room, int32_t nGroup)
{
    // nGroup is 0 to take the room out, or a group number from 1 up.
    room.m_SetInSquareArea(nGroup);
    // A room without a floor, or a floor without a title item, skips only this redrawing; the
    // change still counts.
    if (CFloor* pFloor = room.m_GetFloor(); pFloor != nullptr && pFloor->m_GetTitleItem() != nullptr)
        pFloor->m_GetTitleItem()->m_InvalidateDrawing();
    pInterface->m_SetChanged(CString(L"Include in square area"));
    // Only the room is known here, so the menu is shown for the room's own title, even when the
    // click came from a further one.
    m_ShowMainMenu(OwnTitleOf(&room), pInterface);
    pInterface->m_RedrawAll();
}

void RoomTitleMainMenu::m_ToggleSolidWalls(CZORInterface* pInterface, CRoom& room)
{
    room.m_SetHollowWalls(room.m_IsHollowWalls() ? 0 : 1);
    // Tests the value just set: walls that have become solid get their thickness reset, while
    // walls that have become hollow keep what they had.
    if (!room.m_IsHollowWalls()) {
        for (CNormalWall* pWall : room.m_GetChainWalls())
            pWall->m_ResetThickness();
    }
    // The walls keep their places but not their thickness: the room is
    // recalculated as changed, its outline and bounds (from which the
    // floor's title is placed) worked out anew.
    room.m_MarkShapeChanged();
    // The first area stands for the room in the recalculation; without one this step is left out.
    if (CNamedArea* pArea = room.m_GetFirstNamedArea())
        FixAndRecalculateRoom(pInterface, room, *pArea);
    if (CZORData* pData = pInterface->m_GetData())
        pData->m_SetCurrentRoom(&room, CZORData::kWholeView, CZORData::kWholeView, false);
    pInterface->m_SetChanged(CString(L"Solid walls"));
    m_ShowMainMenu(OwnTitleOf(&room), pInterface);
    pInterface->m_RedrawAll();
}

void RoomTitleMainMenu::m_DeleteRoomOrTitle(CZORInterface* pInterface, CRoomItemTitleRoom& title)
{
    CNamedArea* pArea = title.m_GetNamedArea();
    CRoom* pRoom = title.m_GetRoom();
    if (pArea == nullptr || pRoom == nullptr)
        return;
    // A further area is deleted at once, and neither it nor its title is used afterwards. The
    // first area stands for the room itself and takes the queued path below.
    if (pArea != pRoom->m_GetFirstNamedArea()) {
        pInterface->m_DeleteNamedArea(pArea);
        pInterface->m_SetChanged(CString(L"Delete title"));
        return;
    }
    // The room goes after the row's action: nothing of it is touched once
    // it is deleted.
    if (CZORBaseApp_Edit* pApp = pInterface->m_GetApp())
        pApp->m_QueueAction(MakeTitleAction(pInterface, &title, [](CZORInterface* p, CRoomItemTitleRoom& target) {
            // The room, floor and floor editor are looked up afresh when the queued action runs.
            // If one is missing, or m_DeleteRoom refuses, no step is recorded.
            CRoom* pTarget = target.m_GetRoom();
            CFloor* pFloor = pTarget != nullptr ? pTarget->m_GetFloor() : nullptr;
            CFloor_Edit* pEdit = pFloor != nullptr ? pFloor->m_GetFloorEdit() : nullptr;
            if (pEdit == nullptr || !pEdit->m_DeleteRoom(pTarget))
                return;
            p->m_SetChanged(CString(L"Delete room"));
            p->m_RedrawAll();
        }));
}

} // namespace Quorin
