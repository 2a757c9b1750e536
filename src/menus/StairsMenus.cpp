// The stairs menus' rows, and the stairs editors' menus. Defined with the
// menus, which the editing layer only names.

#include "menus/StairsMenus.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/EditorOperations.h"
#include "editing/RoomItemStairsEditor.h"
#include "items/RoomItemStairs.h"
#include "items/RoomItemStairsNormal.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"

#include <memory>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// A row's action: the item's stairs editor called when the row runs.
template<class Editor>
std::unique_ptr<CAction> StairsAction(CZORInterface* pInterface, CRoomItem& item,
                                      void (Editor::*fnAction)(CRoomItem&, CZORInterface*))
{
    // The editor is looked up from the item when the row runs, so the action keeps no editor
    // pointer. The cast to Editor makes a row for normal stairs do nothing on an item whose editor
    // is of another kind.
    return ops::MakeItemAction(pInterface, item, [fnAction](CZORInterface* p, CRoomItem& it) {
        RoomItemEditor* pEditor = EditorOf(&it);
        if (auto* pStairs = dynamic_cast<Editor*>(pEditor != nullptr ? pEditor->m_AsStairsEditor() : nullptr))
            (pStairs->*fnAction)(it, p);
    });
}

RoomItemStairsEditor* StairsEditorOf(CRoomItem& item)
{
    // Null both for an item without an editor and for one whose editor is not for stairs, so
    // callers test only once.
    RoomItemEditor* pEditor = EditorOf(&item);
    return pEditor != nullptr ? pEditor->m_AsStairsEditor() : nullptr;
}

} // namespace

void StairsStartMenu::m_BuildRows(CZORInterface* pInterface)
{
    // The item is used without a test, so the menu must have been made for a real one.
    CRoomItem& item = *m_GetItem();
    m_AddCommand(RoomItemStairsEditor::m_GoRowText(item, true),
                 StairsAction(pInterface, item, &RoomItemStairsEditor::m_GoToOtherFloor));
    // Lets the editor of this kind of stairs put in its own rows; RoomItemStairsNormalEditor adds
    // "More..." here.
    if (RoomItemStairsEditor* pEditor = StairsEditorOf(item))
        pEditor->m_AddMainMenuRows(item, pInterface, *this);
    m_AddSeparator();
    // Sub-type 0 leads up and 1 leads down; any other value would tick neither row.
    for (const int nSubType : {0, 1}) {
        m_AddRadioButton(CString(nSubType == 0 ? L"Stairs lead up" : L"Stairs lead down"),
                         item.m_GetSubType() == nSubType,
                         ops::MakeItemAction(pInterface, item, [nSubType](CZORInterface* p, CRoomItem& it) {
                             ops::ChangeSubType(p, it, nSubType);
                         }));
    }
    m_AddSeparator();
    // The arrow is ticked for a property value of exactly 1, not for every value other than 0.
    m_AddCheckbox(CString(L"Show arrow"), item.m_GetProperties() == 1,
                  StairsAction(pInterface, item, &RoomItemStairsEditor::m_ToggleItemProperty));
    m_AddSeparator();
}

void StairsEndMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem& item = *m_GetItem();
    // Can be null: the stairwell row is then unticked and there is no reset row.
    CRoomItemStairs* pStairs = item.m_GetStairs();
    m_AddCommand(RoomItemStairsEditor::m_GoRowText(item, false),
                 StairsAction(pInterface, item, &RoomItemStairsEditor::m_GoToOtherFloor));
    m_AddCheckbox(CString(L"Edit 3D Stairwell"), pStairs != nullptr && pStairs->m_IsEditingStairwell(),
                  StairsAction(pInterface, item, &RoomItemStairsEditor::m_ToggleEditStairwell));
    // A stored depth above 0 marks a stairwell that has been set, so only then is there something
    // to reset.
    if (pStairs != nullptr && pStairs->m_GetStoredStairwell().m_nDepth > 0)
        m_AddCommand(CString(L"Reset 3D Stairwell"),
                     StairsAction(pInterface, item, &RoomItemStairsEditor::m_ResetStairwell));
    m_AddSeparator();
}

// ---- the stairs editors' menus ----

std::unique_ptr<CItemMenu> RoomItemStairsEditor::m_CreateMenuContent(CRoomItem& item)
{
    // The same stairs get a different menu on each floor: the start menu, with direction and
    // arrow, on their own floor, and the end menu, with the stairwell rows, elsewhere.
    if (m_IsOnOwnFloor(item))
        return std::make_unique<StairsStartMenu>(&item);
    return std::make_unique<StairsEndMenu>(&item);
}

void RoomItemStairsEditor::m_ShowOptionsMenu(CRoomItem& item, CZORInterface* pInterface)
{
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr)
        return;
    // The rows go in while pContent is still held here; the next step moves it into the Menu,
    // which is handed to the plan's data. The rows come from the editor's own m_AddMoreMenuRows,
    // so each kind of stairs fills this menu itself.
    auto pContent = std::make_unique<RoomItemStairsMenu>(&item);
    m_AddMoreMenuRows(item, pInterface, *pContent);
    pData->m_SetMenu(std::make_unique<Menu>(std::move(pContent), pInterface->m_CreateMenuLayout()));
    m_SetSelection(pData, &item);
    pInterface->m_RedrawAll();
}

void RoomItemStairsNormalEditor::m_AddMainMenuRows(CRoomItem& item, CZORInterface* pInterface,
                                                   RoomItemStairsMenu& menu)
{
    // Leads to m_ShowOptionsMenu, which fills its menu through m_AddMoreMenuRows below.
    menu.m_AddCommand(CString(L"More..."), StairsAction(pInterface, item, &RoomItemStairsEditor::m_ShowOptionsMenu));
}

void RoomItemStairsNormalEditor::m_AddMoreMenuRows(CRoomItem& item, CZORInterface* pInterface,
                                                   RoomItemStairsMenu& menu)
{
    // Stairs that are missing or not of the normal kind give null, and the options menu then gets
    // no rows from here.
    const CRoomItemStairsNormal* pStairs = item.m_GetStairs() ? item.m_GetStairs()->m_GetStairsNormal() : nullptr;
    if (pStairs == nullptr)
        return;
    // An angled turn is offered only if the item is deeper than four fifths of the stair width:
    // with a width of 900, a depth of 721 has the row and 720 does not.
    if (item.m_GetDepth() > 0.8 * pStairs->m_GetStairWidth())
        menu.m_AddCheckbox(CString(L"Angled turn"), pStairs->m_GetAngledTurn(),
                           StairsAction(pInterface, item, &RoomItemStairsNormalEditor::m_ToggleAngledTurn));
    menu.m_AddCheckbox(CString(L"Inner rail"), pStairs->m_GetInnerRail(),
                       StairsAction(pInterface, item, &RoomItemStairsNormalEditor::m_ToggleInnerRail));
    menu.m_AddSeparator();
    // The three first-step kinds exclude one another, so they are radio buttons compared with the
    // one stored value.
    const struct {
        const wchar_t* pszText;
        int32_t nKind;
    } steps[] = {{L"Standard 1st step", CRoomItemStairsNormal::kStepStandard},
                 {L"Both sides", CRoomItemStairsNormal::kStepBothSides},
                 {L"No first step", CRoomItemStairsNormal::kStepNone}};
    for (const auto& step : steps) {
        // The action gets its own copy of the number, because the steps array is gone once this
        // method returns.
        const int32_t nKind = step.nKind;
        menu.m_AddRadioButton(CString(step.pszText), pStairs->m_GetFirstStep() == nKind,
                              ops::MakeItemAction(pInterface, item, [nKind](CZORInterface* p, CRoomItem& it) {
                                  // The editor is found again when the row runs, and
                                  // m_SetFirstStep is called only if it is the one for normal
                                  // stairs.
                                  RoomItemStairsEditor* pEditor = StairsEditorOf(it);
                                  if (auto* pNormal = dynamic_cast<RoomItemStairsNormalEditor*>(pEditor))
                                      pNormal->m_SetFirstStep(it, p, nKind);
                              }));
    }
    menu.m_AddSeparator();
    // Goes back by way of the item's double-click handler, so both ways in share the same code.
    menu.m_AddCommand(CString(L"Main menu..."),
                      StairsAction(pInterface, item, &RoomItemStairsEditor::m_OnDoubleClick));
}

} // namespace Quorin
