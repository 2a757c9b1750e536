// The hyper editors' menus: the description section menu of a named area,
// opened from a room's "Description" entry and by refreshing a hyper item.

#include "editing/RoomItemHyperEditor.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "items/RoomItem.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"
#include "menus/RoomItemMenu.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"

#include <memory>

namespace Quorin {

namespace {

// The sections offered to every kind after its own.
const wchar_t* const kCommonSections[] = {L"Floor", L"Walls", L"Ceiling", L"Shape", L"Other"};

// Docked menus use the interface's ordinary layout; otherwise the section menu goes to the corner
// layout.
std::unique_ptr<MenuLayout> SectionMenuLayout(CZORInterface* pInterface)
{
    return pInterface->m_UseDockedMenus() ? pInterface->m_CreateMenuLayout() : pInterface->m_CreateCornerMenuLayout();
}

} // namespace

// The kind's own sections come first, then the common ones. A kitchen gets Units, Appliances,
// Floor, Walls, Ceiling, Shape and Other; a garage gets Garage, Walls, Ceiling, Shape and Other.
std::vector<CString> RoomItemHyperEditor::m_GetSectionNames(int32_t nAreaKind)
{
    std::vector<CString> names;
    bool bFloor = true;
    switch (nAreaKind) {
    case CNamedArea::kKindBedroom:
    case CNamedArea::kKindBathroom:
    case CNamedArea::kKindShowerRoom:
    case CNamedArea::kKindWC:
        names.emplace_back(L"Suite");
        break;
    case CNamedArea::kKindGarage:
        names.emplace_back(L"Garage");
        bFloor = false;
        break;
    case CNamedArea::kKindKitchen:
        names.emplace_back(L"Units");
        names.emplace_back(L"Appliances");
        break;
    case CNamedArea::kKindConservatory:
        names.emplace_back(L"Conservatory");
        break;
    default:
        break;
    }
    for (const wchar_t* pszName : kCommonSections) {
        // Wrapped in CString to compare the text; comparing the bare pointers would compare
        // addresses.
        if (bFloor || CString(pszName) != CString(L"Floor"))
            names.emplace_back(pszName);
    }
    return names;
}

// Uses a plain RoomItemMenu as content and finds the area from the item, whereas m_Refresh asks
// the editor for its content and is handed the area.
void RoomItemHyperEditor::m_ShowSectionMenu(CRoomItem& item, CZORInterface* pInterface)
{
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    RoomItemEditor* pEditor = EditorOf(&item);
    if (pData == nullptr || pEditor == nullptr)
        return;
    auto pContent = std::make_unique<RoomItemMenu>(&item);
    pContent->m_Clear();
    pContent->m_BuildRows(pInterface);
    CRoom* pRoom = item.m_GetRoom();
    // A negative index falls back to the first area. The count is checked next, so a room with no
    // named areas gets a menu without section rows.
    const int nArea = item.m_GetNamedAreaIndex() > 0 ? item.m_GetNamedAreaIndex() : 0;
    if (pRoom != nullptr && nArea < pRoom->m_GetNamedAreaCount())
        m_AddSectionRows(pInterface, *pContent, pRoom->m_GetNamedArea(nArea));
    // The rows must be complete by now, because the content is moved into the menu here.
    pData->m_SetMenu(std::make_unique<Menu>(std::move(pContent), SectionMenuLayout(pInterface)));
    pEditor->m_SetSelection(pData, &item);
}

void RoomItemHyperEditor::m_Refresh(CRoomItem& item, CNamedArea* pArea, CZORInterface* pInterface)
{
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr)
        return;
    std::unique_ptr<CItemMenu> pContent = m_CreateMenuContent(item);
    if (pContent) {
        pContent->m_Clear();
        pContent->m_BuildRows(pInterface);
        if (pArea != nullptr)
            m_AddSectionRows(pInterface, *pContent, pArea);
        pData->m_SetMenu(std::make_unique<Menu>(std::move(pContent), pInterface->m_CreateMenuLayout()));
    }
    // Runs even when the editor made no content, so the item is still selected.
    m_SetSelection(pData, &item);
}

void RoomItemHyperEditor::m_AddSectionRows(CZORInterface* pInterface, CItemMenu& menu, CNamedArea* pArea)
{
    if (pArea == nullptr)
        return;
    // Building the rows also makes this area the room's current one, which is why the function
    // ends with a redraw.
    if (CRoom* pRoom = pArea->m_GetRoom())
        pRoom->m_SetCurrentNamedArea(pArea);
    for (const CString& strSection : m_GetSectionNames(pArea->m_GetKind()))
        m_AddSectionRow(pInterface, menu, pArea, strSection);
    pInterface->m_RedrawAll();
}

void RoomItemHyperEditor::m_AddSectionRow(CZORInterface* pInterface, CItemMenu& menu, CNamedArea* pArea,
                                          const CString& strSection)
{
    // The tick tells whether the section already has text. Choosing the row opens the section and
    // does not itself change that text.
    const bool bHasText = !pArea->m_GetSectionText(strSection).IsEmpty();
    CRoom* pRoom = pArea->m_GetRoom();
    CFloor* pFloor = pRoom != nullptr ? pRoom->m_GetFloor() : nullptr;
    // Without a floor the row could not find its area again, so it is listed with an action that
    // does nothing. Past this point pRoom is not null, since the floor was reached through it.
    if (pFloor == nullptr) {
        menu.m_AddCheckbox(strSection, bHasText, std::make_unique<CAction>([] {}));
        return;
    }
    // The row finds its area again by the room's id and the area's place.
    menu.m_AddCheckbox(strSection, bHasText,
                       std::make_unique<CAction>([pInterface, floor = WeakHandle(pFloor), nRoom = pRoom->m_GetId(),
                                                  nArea = pRoom->m_GetNamedAreaIndex(pArea), strSection] {
                           // Each step is looked up anew when the row is chosen, and the index is
                           // checked against the room's present count. If the floor, the room or
                           // the place has gone, nothing opens.
                           CFloor* pNow = floor.m_Get();
                           CRoom* pFound = pNow == nullptr ? nullptr : pNow->m_GetRoomById(nRoom);
                           if (pFound != nullptr && nArea >= 0 && nArea < pFound->m_GetNamedAreaCount())
                               m_OpenSection(pInterface, pFound->m_GetNamedArea(nArea), strSection);
                       }));
}

void RoomItemHyperEditor::m_OpenSection(CZORInterface* pInterface, CNamedArea* pArea, const CString& strSection)
{
    // A missing area or a section without an item opens nothing.
    CRoomItem* pItem = pArea != nullptr ? pArea->m_FindSectionItem(strSection) : nullptr;
    if (pItem != nullptr)
        ShowItemDescription(pInterface, *pItem);
}

} // namespace Quorin
