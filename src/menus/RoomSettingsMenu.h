#pragma once

// The energy-survey settings of a room that are not drawn: its building
// part, habitable and heated overrides, ceiling height, lights and room in
// roof. The menus have no content class of their own: the anchor item's
// menu (the side list's "EPC Settings" entry, else the room's own title) is
// emptied and filled with these rows, above the anchor. A second menu picks
// the ceiling height among those used on the floor.

#include "foundation/CString.h"

#include <cstdint>
#include <vector>

class CFloor;
class CRoom;
class CRoomItem;
class CZORInterface;

namespace Quorin {

class RoomSettingsMenu {
public:
    // 0 "Main House" ... 7 "N/S Conservatory"; any other number
    // "Alternative".
    static CString m_GetExtensionName(int32_t nPart);
    // The floor's positive heights, counted in the floor's order; beyond
    // five distinct ones the five most used (a tie: the larger) remain;
    // smallest first.
    static std::vector<int32_t> m_GetCommonHeights(const CFloor& floor);
    // The side list's "EPC Settings" entry's item, else the room's own
    // title; null when there is neither.
    static CRoomItem* m_FindAnchor(CRoom* pRoom, CZORInterface* pInterface);

    static void m_ShowRoomSettingsMenu(CRoom* pRoom, CZORInterface* pInterface);
    static void m_ShowCeilingHeightMenu(CRoom* pRoom, CZORInterface* pInterface);

    // ---- the rows' actions ----
    // The part set; the whole house shows the menu again, a single part's
    // view is applied again (so that a room moved away leaves it); "Set
    // extension".
    static void m_SetExtension(CRoom* pRoom, CZORInterface* pInterface, int32_t nPart);
    // The effective value negated and stored, recorded under the row's
    // text, and the menu shown again.
    static void m_ToggleHabitable(CRoom* pRoom, CZORInterface* pInterface);
    static void m_ToggleHeated(CRoom* pRoom, CZORInterface* pInterface);
    static void m_ToggleRoomInRoof(CRoom* pRoom, CZORInterface* pInterface);
    // The room's height pad; its Enter shows the menu again.
    static void m_ShowCeilingHeightPad(CRoom* pRoom, CZORInterface* pInterface);
    // The lights dialog for the room (by the room's id).
    static void m_ShowLightsDialog(CRoom* pRoom, CZORInterface* pInterface);
    // The whole house shown, the room made current.
    static void m_GoToRoom(CRoom* pRoom, CZORInterface* pInterface);
    // The room takes the height, rooms of the floor without one its copy;
    // "Change ceiling height"; the height menu shown again (posted).
    static void m_ChooseCeilingHeight(CRoom* pRoom, CZORInterface* pInterface, int32_t nHeight);
};

} // namespace Quorin
