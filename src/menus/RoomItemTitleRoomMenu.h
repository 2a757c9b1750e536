#pragma once

// The menus about one room title, which lead to each other: the main menu
// (name, sizes, text size, square area, solid walls, deleting), the plan's
// size options and the square-area groups. Each is rebuilt from nothing
// when shown; its rows find the title again by its room's id and its
// area's place when they run, and do nothing once it is gone.

#include "menus/RoomItemMenu.h"

#include <functional>
#include <memory>

class CAction;
class CNamedArea;
class CRoom;
class CRoomItemTitleRoom;

namespace Quorin {

class RoomItemTitleRoomMenu : public RoomItemMenu {
public:
    // The title is not owned: the menu is closed before its area goes.
    explicit RoomItemTitleRoomMenu(CRoomItemTitleRoom* pTitle);

    // The title's own click items (or, without a title, one without owner).
    bool m_IsSubjectClickItem(const ClickItem* pClickItem) const override;
    bool m_IsWallMenu() const override { return false; }
    // The title's screen rectangle.
    CRect m_GetSubjectRect(CZORMapping* pMapping, Quorin::Menu* pMenu, int nInternal, int nExternal) override;

    CRoomItemTitleRoom* m_GetTitle() const { return m_pTitle; }

    // The main menu for the title, built and handed to the document; all
    // is redrawn.
    static void m_ShowMainMenu(CRoomItemTitleRoom* pTitle, CZORInterface* pInterface);
    // Any menu of the family shown the same way.
    static void m_ShowMenu(std::unique_ptr<RoomItemTitleRoomMenu> pContent, CZORInterface* pInterface);

    using TitleFunction = std::function<void(CZORInterface*, CRoomItemTitleRoom&)>;

protected:
    // An action on this menu's title, found again when the action runs.
    std::unique_ptr<CAction> m_MakeTitleAction(CZORInterface* pInterface, TitleFunction fnAction) const;

private:
    CRoomItemTitleRoom* m_pTitle;
};

// ---- what the family's actions share ----
// An action on the title, found again by its room's id and its area's place
// when it runs; nothing once it is gone.
std::unique_ptr<CAction> MakeTitleAction(CZORInterface* pInterface, const CRoomItemTitleRoom* pTitle,
                                         RoomItemTitleRoomMenu::TitleFunction fnAction);
// The title of the room's own (first) area.
CRoomItemTitleRoom* OwnTitleOf(CRoom* pRoom);
// The room's wall sizes fixed at their drawn lengths, the room worked out
// again with the plan's room calculator and the area's measures measured.
void FixAndRecalculateRoom(CZORInterface* pInterface, CRoom& room, CNamedArea& area);
// The open menu's rows built again.
void RebuildOpenMenu(CZORInterface* pInterface);

} // namespace Quorin
