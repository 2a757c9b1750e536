#pragma once

// The menus about one chain wall: the wall, and the offset along it at
// which the menu was opened. Rows find their wall again by its room's and
// its own id when they run, so a row whose wall has gone does nothing, and
// a row reaches its menu only while that menu is still the open one.

#include "foundation/WeakHandle.h"
#include "menus/ItemMenu.h"

#include <cstdint>
#include <functional>
#include <memory>

class CNormalWall;
class CFloor;
class CRoom;
class CWallSection;
class CZORMapping;

namespace Quorin {

// A chain wall named by its room's id and its own.
struct WallRef {
    int32_t nRoomId = -1;
    int32_t nWallId = -1;
};
WallRef RefOf(const CNormalWall& wall);
// The wall of the interface's plan, or null once it is gone.
CNormalWall* FindWall(CZORInterface* pInterface, const WallRef& ref);
// The effective thickness of the section at the offset, or 0 without one.
int SectionThickness(const CNormalWall& wall, int nOffset);
// The angle between the next wall's direction and the previous wall's,
// brought into (-pi, pi].
double NeighbourTurn(const CNormalWall& wall);

// The content shown as the open menu with the interface's layout, in place
// of the open one (which the document deletes).
void ShowMenuContent(CZORInterface* pInterface, std::unique_ptr<CItemMenu> pContent);
// The UI root's attached pop-up page let go.
void ClearAttachedPage(CZORInterface* pInterface);

// Work that can close the menu (every recalculation of the floors deselects,
// which closes a menu over a selected item) holds the menu's WeakHandle and
// touches the menu again only while it answers.
class NormalWallMenu : public CItemMenu {
public:
    NormalWallMenu(CNormalWall* pWall, CZORMapping* pMapping, int nOffset);
    ~NormalWallMenu() override;

    bool m_IsSubjectClickItem(const ClickItem* pClickItem) const override;
    bool m_IsWallMenu() const override { return true; }
    // A 20 pixel square around the middle of the wall's band at the offset.
    CRect m_GetSubjectRect(CZORMapping* pMapping, Menu* pMenu, int nInternal, int nExternal) override;

    CNormalWall* m_GetWall() const { return m_pWall; }
    int m_GetOffset() const { return m_nOffset; }

protected:
    // The menu's wall while it is in the plan (once the rows know the
    // interface), else null: a wall taken away while the menu is open is
    // neither drawn nor asked.
    CNormalWall* m_GetLiveWall() const;
    // The menu is about this wall from now on.
    void m_SetWall(CNormalWall* pWall, int nOffset);
    using WallCommand = std::function<void(CZORInterface* pInterface, CNormalWall& wall, NormalWallMenu* pMenu)>;
    // A row action: the command runs with the wall found again, and with
    // this menu while it is still alive (else null).
    std::unique_ptr<CAction> m_MakeAction(CZORInterface* pInterface, WallCommand fnCommand);
    // The section at the menu's offset, or null.
    CWallSection* m_GetSection() const;

    CNormalWall* m_pWall;
    int m_nOffset;

private:
    WallRef m_ref;
    CZORInterface* m_pInterface = nullptr;
};

// The menu a click on a wall opens.
class NormalWallMainMenu : public NormalWallMenu {
public:
    using NormalWallMenu::NormalWallMenu;
    ~NormalWallMainMenu() override;

    // Appends the rows for the wall of the room at the offset.
    void m_AddRows(CZORInterface* pInterface, CRoom* pRoom, int nOffset);

private:
    void m_AddExteriorRows(CZORInterface* pInterface, CRoom* pRoom, int nOffset);
    void m_AddInteriorRows(CZORInterface* pInterface, CRoom* pRoom, int nOffset, CWallSection* pSection);
    void m_AddMakeCurveRow(CZORInterface* pInterface);
    void m_AddCurveRows(CZORInterface* pInterface);
    // "Thickness:" and the one-wall, all-interior and all-exterior rows.
    void m_AddThicknessRows(CZORInterface* pInterface, int nOffset, bool bExterior);
};

// The heat-loss type of the floor-perimeter section on the wall.
class NormalWallHeatLossMenu : public NormalWallMenu {
public:
    using NormalWallMenu::NormalWallMenu;
    ~NormalWallHeatLossMenu() override;

    void m_AddRows(CZORInterface* pInterface, CRoom* pRoom, int nOffset);

private:
    void m_AddTypeRow(CZORInterface* pInterface, int32_t nType, int32_t nSelected, int nOffset);
};

} // namespace Quorin

// The heat-loss menu of the wall at the offset in place of the open menu;
// nothing while no menu is open. The caller redraws.
void ShowNormalWallHeatLossMenu(CZORInterface* pInterface, CNormalWall* pWall, int nOffset);
// The wall's size pad as the interface's open pad, with the room's side
// list.
void ShowWallSizePad(CZORInterface* pInterface, CNormalWall* pWall);
// A wall with a typed length loses it (unless its size was worked out
// from the other walls: the wall-is-deduced page then says so).
void RemeasureWall(CZORInterface* pInterface, CNormalWall* pWall);
// The heat-loss type stored on the wall's section of the floor perimeter;
// the heat-loss menu shown again.
void SetHeatLossType(CZORInterface* pInterface, CNormalWall* pWall, int32_t nType, int nOffset);
// A heat-loss type's row text: its name without brackets ("(Excluded)" is
// offered as Excluded).
CString HeatLossTypeRowText(int32_t nType);
