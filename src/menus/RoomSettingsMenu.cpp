/*
 * Builds the settings and ceiling height menus of a room and carries out their rows. Both menus
 * borrow the content of an anchor item's own menu, empty it and fill it with their rows. A row's
 * action keeps the floor by weak handle and the room by id, finds the room again when chosen, and
 * calls one of the static functions here. Those functions change the room, record the change and
 * then, depending on the row, show a menu again, close it or open a pad or dialog. The last two
 * functions are the interface's entry points from the side list.
 */
#include "menus/RoomSettingsMenu.h"

#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/HyperList.h"
#include "editing/RoomItemEditor.h"
#include "editing/RoomItemHyperEditor.h"
#include "items/RoomItem.h"
#include "foundation/Action.h"
#include "foundation/Text.h"
#include "items/RoomItemTitle.h"
#include "menus/ItemMenu.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"
#include "menus/RoomNumberPad.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/NamedArea.h"
#include "model/Room.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Quorin {

namespace {

const wchar_t* const kLightsPage = L"dialogs/epc_lights";
constexpr size_t kMaxHeights = 5;
// The building parts the menu offers, in its order (3 is not offered).
constexpr int32_t kOfferedParts[] = {0, 1, 2, 5, 6, 7, 4};

using RoomCommand = void (*)(CRoom*, CZORInterface*);

// An action that finds the room again by its floor and id when it runs, and
// does nothing once either is gone.
template <class Fn>
std::unique_ptr<CAction> ForRoom(CRoom* pRoom, Fn fn)
{
    // A room without a floor could not be found again later, so its rows get an action that does
    // nothing; the row itself still appears.
    CFloor* pFloor = pRoom->m_GetFloor();
    if (pFloor == nullptr)
        return std::make_unique<CAction>([] {});
    // Only the handle, the id and fn are kept, not the room pointer. A function passed in should
    // therefore work on the room it is given and not capture one of its own.
    return std::make_unique<CAction>([floor = WeakHandle(pFloor), nId = pRoom->m_GetId(), fn] {
        CFloor* pNow = floor.m_Get();
        if (pNow == nullptr)
            return;
        if (CRoom* pFound = pNow->m_GetRoomById(nId))
            fn(pFound);
    });
}

// Fits a plain function of room and interface to ForRoom, so rows that need no further value can
// name their function directly. Rows that carry a number, such as a part or a height, call ForRoom
// with a lambda.
std::unique_ptr<CAction> Command(CRoom* pRoom, CZORInterface* pInterface, RoomCommand pfn)
{
    return ForRoom(pRoom, [pInterface, pfn](CRoom* p) { pfn(p, pInterface); });
}

// The counting, the ticks and the choice of rows all read the height through here, so they compare
// like with like. Callers treat 0 or less as no height.
int32_t OwnHeight(const CRoom& room)
{
    return room.m_GetCeilingHeight(0);
}

// The anchor's menu emptied, filled by the builder and shown above it.
template <class Build>
void ShowOnAnchor(CRoom* pRoom, CZORInterface* pInterface, Build build)
{
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    CRoomItem* pAnchor = pRoom != nullptr ? RoomSettingsMenu::m_FindAnchor(pRoom, pInterface) : nullptr;
    RoomItemEditor* pEditor = EditorOf(pAnchor);
    if (pData == nullptr || pEditor == nullptr)
        return;
    // The anchor is selected before its content is asked for, and this happens even if the editor
    // then creates none and no menu opens.
    pEditor->m_SetSelection(pData, pAnchor);
    std::unique_ptr<CItemMenu> pContent = pEditor->m_CreateMenuContent(*pAnchor);
    if (!pContent)
        return;
    // The editor's content may arrive with the anchor item's own rows, which must not be mixed
    // with these. The builder runs right here, before the function returns, so it may capture the
    // room pointer; the actions it adds may not.
    pContent->m_Clear();
    build(*pContent);
    pData->m_SetMenu(std::make_unique<Menu>(std::move(pContent), pInterface->m_CreateCornerMenuLayout()));
    pInterface->m_RedrawAll();
}

void ReopenSettings(CRoom* pRoom, CZORInterface* pInterface)
{
    RoomSettingsMenu::m_ShowRoomSettingsMenu(pRoom, pInterface);
}

} // namespace

// The numbers do not follow the names: 4 is "Exclude", so "Extension 3" is 5 and "Extension 4" is
// 6. Part 3 has no case and falls to "Alternative".
CString RoomSettingsMenu::m_GetExtensionName(int32_t nPart)
{
    switch (nPart) {
    case 0:
        return CString(L"Main House");
    case 1:
        return CString(L"Extension 1");
    case 2:
        return CString(L"Extension 2");
    case 4:
        return CString(L"Exclude");
    case 5:
        return CString(L"Extension 3");
    case 6:
        return CString(L"Extension 4");
    case 7:
        return CString(L"N/S Conservatory");
    default:
        return CString(L"Alternative");
    }
}

std::vector<int32_t> RoomSettingsMenu::m_GetCommonHeights(const CFloor& floor)
{
    // Pairs of height and number of rooms. A plain list searched from the front is enough for the
    // rooms of one floor.
    std::vector<std::pair<int32_t, int>> counts;
    for (int i = 0; i < floor.m_GetRoomCount(); ++i) {
        const CRoom* pRoom = floor.m_GetRoom(i);
        const int32_t h = pRoom != nullptr ? OwnHeight(*pRoom) : 0;
        if (h <= 0)
            continue;
        auto it = std::find_if(counts.begin(), counts.end(), [h](const auto& c) { return c.first == h; });
        if (it == counts.end())
            counts.emplace_back(h, 1);
        else
            ++it->second;
    }
    // Sorting by use is needed only to decide what to drop. Take 240 three times, 230 twice, and
    // 250, 260, 270 and 280 once each: the order becomes 240, 230, 280, 270, 260, 250, so 250 is
    // dropped and the answer is 230, 240, 260, 270, 280.
    if (counts.size() > kMaxHeights) {
        std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second > b.second : a.first > b.first;
        });
        counts.resize(kMaxHeights);
    }
    std::vector<int32_t> heights;
    for (const auto& c : counts)
        heights.push_back(c.first);
    // The counts are in order of use or of first appearance by now, so the heights are sorted
    // again for the menu.
    std::sort(heights.begin(), heights.end());
    return heights;
}

CRoomItem* RoomSettingsMenu::m_FindAnchor(CRoom* pRoom, CZORInterface* pInterface)
{
    // The list entry is looked up by its text, so this string must match the entry's caption
    // exactly. The search does not compare the entry's room with pRoom.
    if (CHyperList* pList = pInterface->m_GetRoomHyperList()) {
        if (CRoomItem* pEntry = pList->m_FindRoomItemByText(CString(L"EPC Settings")))
            return pEntry;
    }
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    return pArea != nullptr ? pArea->m_GetTitleItem() : nullptr;
}

void RoomSettingsMenu::m_ShowRoomSettingsMenu(CRoom* pRoom, CZORInterface* pInterface)
{
    ShowOnAnchor(pRoom, pInterface, [pRoom, pInterface](CItemMenu& menu) {
        // One button is ticked when the room's part is among those offered. A room with part 3
        // shows all the buttons unticked until one is chosen.
        for (int32_t nPart : kOfferedParts)
            menu.m_AddRadioButton(m_GetExtensionName(nPart), pRoom->m_GetBuildingPart() == nPart,
                                  ForRoom(pRoom, [pInterface, nPart](CRoom* p) { m_SetExtension(p, pInterface, nPart); }));
        menu.m_AddSeparator();
        const bool bHabitable = pRoom->m_IsHabitable() != 0;
        menu.m_AddCheckbox(CString(bHabitable ? L"Habitable" : L"(not habitable)"), bHabitable,
                           Command(pRoom, pInterface, &m_ToggleHabitable));
        // The heated row exists only for a habitable room, which is one reason the toggles build
        // the whole menu again.
        if (bHabitable) {
            const bool bHeated = pRoom->m_IsHeated() != 0;
            menu.m_AddCheckbox(CString(bHeated ? L"Heated" : L"(unheated)"), bHeated,
                               Command(pRoom, pInterface, &m_ToggleHeated));
        }
        menu.m_AddSeparator();
        const int32_t nOwn = OwnHeight(*pRoom);
        const bool bCommon = pRoom->m_GetFloor() != nullptr && !m_GetCommonHeights(*pRoom->m_GetFloor()).empty();
        // Three cases: a room with its own height shows it and offers a change; one without, on a
        // floor where heights are in use, goes to the list; otherwise the number pad opens
        // directly, since the list would have no heights to offer.
        if (nOwn > 0) {
            menu.m_AddText(CString(L"Ceiling height: ") +
                           Text::m_Length2String(nOwn, pInterface->m_IsMetric() ? 1 : 0, false));
            menu.m_AddCommand(CString(L"Change..."), Command(pRoom, pInterface, &m_ShowCeilingHeightMenu));
        } else if (bCommon) {
            menu.m_AddCommand(CString(L"Ceiling height..."), Command(pRoom, pInterface, &m_ShowCeilingHeightMenu));
        } else {
            menu.m_AddCheckbox(CString(L"Ceiling height..."), false,
                               Command(pRoom, pInterface, &m_ShowCeilingHeightPad));
        }
        menu.m_AddSeparator();
        menu.m_AddCommand(CString(L"Lights..."), Command(pRoom, pInterface, &m_ShowLightsDialog));
        menu.m_AddCheckbox(CString(L"Room in roof"), pRoom->m_IsRoomInRoof(),
                           Command(pRoom, pInterface, &m_ToggleRoomInRoof));
        // Outside the extension view this row is left out; its action switches to the whole house.
        if (pInterface->m_IsExtensionView()) {
            menu.m_AddSeparator();
            menu.m_AddCommand(CString(L"Go to room"), Command(pRoom, pInterface, &m_GoToRoom));
        }
    });
}

void RoomSettingsMenu::m_ShowCeilingHeightMenu(CRoom* pRoom, CZORInterface* pInterface)
{
    ShowOnAnchor(pRoom, pInterface, [pRoom, pInterface](CItemMenu& menu) {
        menu.m_AddTitle(CString(L"Ceiling height:"));
        const int32_t nOwn = OwnHeight(*pRoom);
        // Without a floor there are no heights to list, and the menu offers just "Other..." and
        // the way back.
        if (pRoom->m_GetFloor() != nullptr) {
            for (int32_t h : m_GetCommonHeights(*pRoom->m_GetFloor()))
                menu.m_AddCheckbox(Text::m_Length2String(h, pInterface->m_IsMetric() ? 1 : 0, false), h == nOwn,
                                   ForRoom(pRoom, [pInterface, h](CRoom* p) { m_ChooseCeilingHeight(p, pInterface, h); }));
        }
        menu.m_AddCheckbox(CString(L"Other..."), false, Command(pRoom, pInterface, &m_ShowCeilingHeightPad));
        menu.m_AddSeparator();
        menu.m_AddCommand(CString(L"< Back"), Command(pRoom, pInterface, &ReopenSettings));
    });
}

void RoomSettingsMenu::m_SetExtension(CRoom* pRoom, CZORInterface* pInterface, int32_t nPart)
{
    pRoom->m_SetBuildingPart(nPart);
    ViewState* pView = pInterface->m_GetViewState();
    // Without a view state the view counts as the whole house, so the menu is shown again.
    const int32_t nShown = pView != nullptr ? pView->m_GetShownExtension() : ViewState::kWholeHouse;
    if (nShown == ViewState::kWholeHouse) {
        m_ShowRoomSettingsMenu(pRoom, pInterface);
    } else {
        pInterface->m_ClosePlanMenu();
        pInterface->m_UpdateToolbars();
        // Applying the same mode again makes the view sort its rooms afresh. With extension 1
        // shown, a room moved to extension 2 no longer belongs there, so the menu is closed rather
        // than reopened on it.
        pInterface->m_SetViewMode(nShown);
    }
    // Runs after either branch, once the new part is stored and the view settled; the change is
    // recorded last.
    pRoom->m_UpdateItems(true);
    pInterface->m_SetChanged(CString(L"Set extension"));
}

void RoomSettingsMenu::m_ToggleHabitable(CRoom* pRoom, CZORInterface* pInterface)
{
    const bool bHabitable = pRoom->m_IsHabitable() != 0;
    // The effective value is read and its opposite stored as an explicit 0 or 1. The menu must
    // then be built again, as the row's text and the heated row both depend on it.
    pRoom->m_SetHabitable(bHabitable ? 0 : 1);
    pInterface->m_SetChanged(CString(bHabitable ? L"Habitable" : L"(not habitable)"));
    m_ShowRoomSettingsMenu(pRoom, pInterface);
}

void RoomSettingsMenu::m_ToggleHeated(CRoom* pRoom, CZORInterface* pInterface)
{
    const bool bHeated = pRoom->m_IsHeated() != 0;
    pRoom->m_SetHeated(bHeated ? 0 : 1);
    pInterface->m_SetChanged(CString(bHeated ? L"Heated" : L"(unheated)"));
    m_ShowRoomSettingsMenu(pRoom, pInterface);
}

void RoomSettingsMenu::m_ToggleRoomInRoof(CRoom* pRoom, CZORInterface* pInterface)
{
    // Unlike the two toggles above, this one records the same text in both directions.
    pRoom->m_SetRoomInRoof(pRoom->m_IsRoomInRoof() ? 0 : 1);
    pInterface->m_SetChanged(CString(L"Room in roof"));
    m_ShowRoomSettingsMenu(pRoom, pInterface);
}

void RoomSettingsMenu::m_ShowCeilingHeightPad(CRoom* pRoom, CZORInterface* pInterface)
{
    // The plan's menu is closed before the pad takes over. The height is not changed here: the pad
    // stores and records it on Enter, so opening the pad alone records nothing.
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    pInterface->m_SetMenu(std::make_unique<RoomNumberPad>(pInterface, pRoom));
}

void RoomSettingsMenu::m_ShowLightsDialog(CRoom* pRoom, CZORInterface* pInterface)
{
    // The page receives the room's id rather than a pointer. Without a UI root no dialog appears,
    // but the menu still closes.
    if (CUIRootBase* pRoot = pInterface->m_GetUIRoot())
        pRoot->m_ShowDialogPage(CString(kLightsPage), pRoom->m_GetId(), CString());
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
}

void RoomSettingsMenu::m_GoToRoom(CRoom* pRoom, CZORInterface* pInterface)
{
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    // The whole house is shown before the room is made current, and the redraw comes after both so
    // that it paints the final state.
    pInterface->m_SetViewMode(ViewState::kWholeHouse);
    if (CZORData_Edit* pData = pInterface->m_GetDataEdit())
        pData->m_SetCurrentRoom(pRoom, 0, 0, false);
    pInterface->m_RedrawAll();
}

void RoomSettingsMenu::m_ChooseCeilingHeight(CRoom* pRoom, CZORInterface* pInterface, int32_t nHeight)
{
    // Shares the pad's way of storing, so a height picked from the list spreads to rooms without
    // one just as a typed one does.
    RoomNumberPad::m_SetHeightAndCopies(pRoom, nHeight);
    pInterface->m_SetChanged(CString(L"Change ceiling height"));
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    // Without an app there is nothing to post to; the height is already stored and recorded, and
    // just the menu stays away.
    if (pApp == nullptr)
        return;
    // The menu comes back for this room only, if it is still the current
    // one when the action runs.
    pApp->m_PostAction(WeakHandle(pInterface), [pInterface, nRoomId = pRoom->m_GetId()] {
        CZORData_Edit* pData = pInterface->m_GetDataEdit();
        if (pData != nullptr && pData->m_HasCurrentRoom() && pData->m_GetCurrentRoom()->m_GetId() == nRoomId)
            m_ShowCeilingHeightMenu(pData->m_GetCurrentRoom(), pInterface);
    });
}

// ---- the interface's side-list openers ----

} // namespace Quorin

void CZORInterface::m_ShowRoomSettingsMenu(CRoom* pRoom)
{
    Quorin::RoomSettingsMenu::m_ShowRoomSettingsMenu(pRoom, this);
}

void CZORInterface::m_ShowRoomDescriptionMenu(CRoom* pRoom)
{
    CRoomItem* pEntry = m_pRoomHyperList ? m_pRoomHyperList->m_FindRoomItemByText(CString(L"Description")) : nullptr;
    // The side list may hold the entry of another room, so the menu opens only if the entry found
    // belongs to the room asked for.
    if (pEntry != nullptr && pEntry->m_GetRoom() == pRoom)
        Quorin::RoomItemHyperEditor::m_ShowSectionMenu(*pEntry, this);
}
