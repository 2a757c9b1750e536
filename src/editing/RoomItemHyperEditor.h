#pragma once

// The editors of hyper items: the entries of the hyper lists beside the
// plan and the description items of a named area's sections. A click on an
// entry runs its action through the queue; the description section menu
// offers one box per section of the area, ticked when it has text.

#include "editing/RoomItemEditor.h"

class CAction;
class CItemMenu;

namespace Quorin {

class RoomItemHyperEditor : public RoomItemEditor {
public:
    RoomItemHyperEditor();
    ~RoomItemHyperEditor() override;

    RoomItemHyperEditor* m_AsHyperEditor() override { return this; }
    // The item's menu as m_ShowMenu opens it, with the area's section rows
    // after its own (RoomItemHyperEditorMenu.cpp).
    void m_Refresh(CRoomItem& item, CNamedArea* pArea, CZORInterface* pInterface) override;
    void m_FillWallGap(CRoomItem& /*item*/, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool /*bFlag*/) override {}

    // Takes the action; the one held before goes.
    void m_SetAction(std::unique_ptr<CAction> pAction);
    const CAction* m_GetAction() const { return m_pAction.get(); }
    // A copy of the action is posted; without one, an unnamed item's
    // description opens once the event is over; a named item without action
    // does nothing.
    void m_OnClick(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt);

    // ---- the description section menu (RoomItemHyperEditorMenu.cpp) ----
    // The item's plain menu with the section rows of its area, in the
    // corner layout (docked when menus dock); the item becomes the selected
    // one.
    static void m_ShowSectionMenu(CRoomItem& item, CZORInterface* pInterface);
    // The area becomes its room's current area; one row per section its
    // kind offers; everything redrawn.
    static void m_AddSectionRows(CZORInterface* pInterface, CItemMenu& menu, CNamedArea* pArea);
    // A box with the section's name, ticked when the section has text; it
    // opens the section.
    static void m_AddSectionRow(CZORInterface* pInterface, CItemMenu& menu, CNamedArea* pArea,
                                const CString& strSection);
    // The section's description item opened for editing; nothing without
    // one.
    static void m_OpenSection(CZORInterface* pInterface, CNamedArea* pArea, const CString& strSection);
    // The section names of an area kind, in menu order.
    static std::vector<CString> m_GetSectionNames(int32_t nAreaKind);

private:
    std::unique_ptr<CAction> m_pAction;
};

// The editor of the item describing a room or one of its areas: selecting
// it refreshes the first entry of the room's side list (the room's own
// area) or the area's first description item.
class RoomItemHyperRoomEditor : public RoomItemHyperEditor {
public:
    void m_OnSelect(CRoomItem& item, CZORInterface* pInterface) override;
};

// A named area's size label: selecting it opens no menu.
class RoomItemSizeEditor : public RoomItemEditor {
public:
    void m_OnSelect(CRoomItem& /*item*/, CZORInterface* /*pInterface*/) override {}
};

} // namespace Quorin
