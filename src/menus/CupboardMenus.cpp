/*
 * Builds the menu rows of the two cupboard menus and joins each cupboard editor to its menu. An
 * editor's m_CreateMenuContent makes the menu around the item, and m_BuildRows then fills it from
 * that item. Choosing a kind's radio row passes that kind to ChangeSubType.
 */
#include "menus/CupboardMenus.h"

#include "editing/EditorOperations.h"
#include "editing/RoomItemCupboardEditors.h"
#include "items/RoomItem.h"

#include <array>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// The cupboard kinds (sub-types 0 to 3) in their order.
constexpr std::array<const wchar_t*, 4> kKinds = {L"(Storage)", L"Airing", L"Boiler", L"Wardrobe"};

} // namespace

void RoomItemCupboardNormalMenu::m_BuildRows(CZORInterface* pInterface)
{
    CRoomItem* pItem = m_GetItem();
    if (pItem == nullptr)
        return;
    // The array index is the sub-type, so 2 marks "Boiler"; reordering kKinds would relabel
    // existing cupboards. A sub-type outside 0 to 3 leaves all the radios unmarked.
    for (size_t i = 0; i < kKinds.size(); ++i) {
        const int nKind = static_cast<int>(i);
        m_AddRadioButton(CString(kKinds[i]), pItem->m_GetSubType() == nKind,
                         ops::MakeItemAction(pInterface, *pItem, [nKind](CZORInterface* p, CRoomItem& target) {
                             ops::ChangeSubType(p, target, nKind);
                         }));
    }
    m_AddSeparator();
    m_AddDescriptionRow(pInterface, *pItem);
    m_AddDeleteRow(pInterface, *pItem);
}

void RoomItemCupboardRoomMenu::m_BuildRows(CZORInterface* /*pInterface*/)
{
    m_AddTitle(CString(L"Cupboard (Room)"));
}

// The cupboard editors' menus, defined with the menus.

std::unique_ptr<CItemMenu> RoomItemCupboardNormalEditor::m_CreateMenuContent(CRoomItem& item)
{
    return std::make_unique<RoomItemCupboardNormalMenu>(&item);
}

std::unique_ptr<CItemMenu> RoomItemCupboardRoomEditor::m_CreateMenuContent(CRoomItem& item)
{
    return std::make_unique<RoomItemCupboardRoomMenu>(&item);
}

} // namespace Quorin
