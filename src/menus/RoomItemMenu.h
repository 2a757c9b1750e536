#pragma once

// The common base of the menus about one room item (doors, windows,
// fittings, titles ...): the item is the subject, its rectangle on the
// screen the subject rectangle, its handles stay clickable while the menu
// is open, its description label is drawn beside it, and Left and Right
// slide a wall item along its wall. It also builds the rows many item menus
// share ("Description", "Delete", "On wall").

#include "menus/ItemMenu.h"

class CRoomItem;

namespace Quorin {

class RoomItemMenu : public CItemMenu {
public:
    // The item is not owned: the menu is closed before the item goes.
    explicit RoomItemMenu(CRoomItem* pItem);

    bool m_IsSubjectClickItem(const ClickItem* pClickItem) const override;
    CRect m_GetSubjectRect(CZORMapping* pMapping, Quorin::Menu* pMenu, int nInternal, int nExternal) override;
    void m_AddSubjectClickItems(CClickList& clickList, CZORMapping* pMapping) override;
    // The item's label beside it, off the menu's rectangle.
    void m_DrawSubject(CZORDrawing& drawing, CItemMenu* pContent, const CRect* pViewRect) override;
    // The open menu placed afresh at the next paint, and a wall item moved
    // one internal wall thickness along its wall (posted: the move reopens
    // the item's menu, which replaces this one).
    void m_OnArrowKey(CZORInterface* pInterface, int nKey) override;

    CRoomItem* m_GetItem() const { return m_pItem; }

    // "Description", when the description contents have a section for the
    // item's kind: it opens the item's description.
    void m_AddDescriptionRow(CZORInterface* pInterface, CRoomItem& item);
    // "Delete": the item leaves its room as one undo step ("Delete item").
    void m_AddDeleteRow(CZORInterface* pInterface, CRoomItem& item);
    // "On wall", ticked while the item stands on its wall (offset 0).
    void m_AddOnWallRow(CZORInterface* pInterface, CRoomItem& item);

private:
    CRoomItem* m_pItem;
};

// The open menu closed, the toolbars updated, the item deleted from its
// room, "Delete item" recorded and everything redrawn.
void DeleteItemFromPlan(CZORInterface* pInterface, CRoomItem& item);
// The item's description opened for editing on the description page (the
// plan's menu closes and the toolbars follow).
void ShowItemDescription(CZORInterface* pInterface, CRoomItem& item);

} // namespace Quorin
