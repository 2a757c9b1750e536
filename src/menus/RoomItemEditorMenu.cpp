// Opening a room item's menu: the item's editor makes the content, the
// interface the layout, and the document holds the menu open. Defined with
// the menus, which the editing layer only names.

#include "editing/RoomItemEditor.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "editing/EditorOperations.h"
#include "foundation/KeyboardState.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "menus/ItemMenu.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"
#include "menus/RoomItemMenu.h"

#include <memory>

namespace Quorin {

namespace {

// The plain item menu: a wall item can be attached to its wall or
// detached from it.
class ItemEditorMenu : public RoomItemMenu {
public:
    explicit ItemEditorMenu(CRoomItem& item) : RoomItemMenu(&item) {}

    void m_BuildRows(CZORInterface* pInterface) override
    {
        // The item's refresh opens the menu again, its box showing the new
        // state.
        if (pInterface != nullptr && m_GetItem()->m_IsWallItem())
            m_AddOnWallRow(pInterface, *m_GetItem());
    }
};

} // namespace

std::unique_ptr<CItemMenu> RoomItemEditor::m_CreateMenuContent(CRoomItem& item)
{
    return std::make_unique<ItemEditorMenu>(item);
}

void RoomItemEditor::m_ShowMenu(CRoomItem& item, CZORInterface* pInterface)
{
    if (pInterface == nullptr)
        return;
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    if (std::unique_ptr<CItemMenu> pContent = m_CreateMenuContent(item); pContent != nullptr && pData != nullptr) {
        pContent->m_Clear();
        pContent->m_BuildRows(pInterface);
        pData->m_SetMenu(std::make_unique<Menu>(std::move(pContent), pInterface->m_CreateMenuLayout()));
    }
    m_SetSelection(pData, &item);
}

} // namespace Quorin
