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

#include <memory>

namespace Quorin {

namespace {

// The menu about one room item until its kind brings its own: the item is
// its subject, a wall item can be attached to its wall or detached from it,
// the item's handles stay clickable while it is open, and Left and Right
// slide a wall item along its wall. The menu is closed before its item goes.
class ItemEditorMenu : public CItemMenu {
public:
    explicit ItemEditorMenu(CRoomItem& item) : m_pItem(&item) {}

    void m_BuildRows(CZORInterface* pInterface) override
    {
        if (pInterface == nullptr || !m_pItem->m_IsWallItem())
            return;
        // The item's refresh opens the menu again, its box showing the new
        // state.
        m_AddCheckbox(CString(L"On wall"), m_pItem->m_GetWallOffset() == 0,
                      EditorOperations::MakeItemAction(pInterface, *m_pItem, [](CZORInterface* p, CRoomItem& item) {
                          EditorOperations::ToggleAttachToWall(p, item);
                      }));
    }
    bool m_IsSubjectClickItem(const ClickItem* pClickItem) const override
    {
        return pClickItem != nullptr && pClickItem->m_IsForItem(m_pItem);
    }
    CRect m_GetSubjectRect(CZORMapping* pMapping, Menu* /*pMenu*/, int /*nInternal*/, int /*nExternal*/) override
    {
        if (pMapping == nullptr)
            return CRect();
        CRect rc = pMapping->m_WorldToScreenRect(m_pItem->m_GetPartRect(-1));
        rc.NormalizeRect();
        return rc;
    }
    void m_AddSubjectClickItems(CClickList& clickList, CZORMapping* pMapping) override
    {
        if (pMapping != nullptr)
            EditorOperations::AddHandleClickItems(*m_pItem, clickList, *pMapping);
    }
    void m_OnArrowKey(CZORInterface* pInterface, int nKey) override
    {
        if (pInterface == nullptr)
            return;
        // A floating menu is placed afresh beside the moved item.
        if (auto* pMenu = dynamic_cast<Menu*>(pInterface->m_GetPlanMenu()))
            pMenu->m_ResetLayout();
        // Posted: the nudge refreshes the item, which replaces this menu.
        CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
        if (pApp == nullptr)
            return;
        const bool bBackwards = nKey == KeyboardState::kLeft;
        pApp->m_QueueAction(EditorOperations::MakeItemAction(
            pInterface, *m_pItem, [bBackwards](CZORInterface* p, CRoomItem& item) {
                EditorOperations::NudgeAlongWall(p, item, EditorOperations::RulesOf(item), bBackwards);
            }));
    }

private:
    CRoomItem* m_pItem;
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
