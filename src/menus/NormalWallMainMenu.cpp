// The rows of the wall's main menu: starting or copying a room at the wall,
// its curve, lining it up with the wall across, the energy survey's pages
// and the thickness menus.

#include "menus/NormalWallMenu.h"

#include "app/ZORInterface.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "menus/NormalWallCommands.h"
#include "menus/NormalWallThicknessMenu.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

// A curved exterior wall whose neighbours turn this much or more offers no
// room beside it.
constexpr double kWidestTurnForRoom = 3.0 * M_PI / 4.0;

// Whole centimetres only, as the division drops the remainder: 100 gives "10", and so does 105.
CString Centimetres(int nMillimetres)
{
    return Text::m_Int2String(nMillimetres / 10);
}

// The thickness menu for the wall at the offset, shown in place of the
// open one.
template <class TMenu>
void ShowThicknessMenu(CZORInterface* pInterface, CNormalWall& wall, int nOffset)
{
    // The interface is used unchecked here because the callers are row actions, which run only
    // after the wall was found through a non-null interface. The rows go in before the menu is
    // handed over, since the pointer is empty after the move.
    auto pMenu = std::make_unique<TMenu>(&wall, pInterface->m_GetMapping(), nOffset);
    pMenu->m_AddThicknessRows(pInterface, nOffset);
    Quorin::ShowMenuContent(pInterface, std::move(pMenu));
    pInterface->m_RedrawAll();
}

} // namespace

namespace Quorin {

NormalWallMainMenu::~NormalWallMainMenu() = default;

void NormalWallMainMenu::m_AddRows(CZORInterface* pInterface, CRoom* pRoom, int nOffset)
{
    if (pInterface == nullptr || pRoom == nullptr || m_pWall == nullptr)
        return;
    // The section under the offset decides the set of rows, not the wall as a whole, so one wall
    // can offer different rows at different offsets. Without a section the interior rows are used,
    // and they accept a null section.
    CWallSection* pSection = m_pWall->m_GetSectionAt(nOffset);
    if (pSection != nullptr && pSection->m_IsOnPerimeter())
        m_AddExteriorRows(pInterface, pRoom, nOffset);
    else
        m_AddInteriorRows(pInterface, pRoom, nOffset, pSection);
}

void NormalWallMainMenu::m_AddExteriorRows(CZORInterface* pInterface, CRoom* pRoom, int nOffset)
{
    CZORData* pData = pInterface->m_GetData();
    // The sign of the turn does not matter here. The limit is about 2.36 radians, so a curved wall
    // with a turn of 2.0 or -2.0 keeps the row and one with 2.5 loses it. A straight wall has the
    // row whatever its neighbours do.
    if (!m_pWall->m_IsCurved() || std::fabs(NeighbourTurn(*m_pWall)) < kWidestTurnForRoom)
        m_AddCommand(CString(L"Create room"), m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall,
                                                                                  NormalWallMenu*) {
                         CreateRoomAtWall(p, wall, nOffset);
                     }));
    if (m_pWall->m_CanCopyRoomFromNeighbourFloor(pInterface->m_GetMapping(), nOffset)) {
        CFloor* pFloor = pRoom->m_GetFloor();
        // The label follows from comparing two floors: the neighbour floor the copy would come
        // from, and the adjacent floor asked for with true, which stands for the one below.
        // Without a floor or plan data the text falls back to "above".
        const bool bBelow = pFloor != nullptr && pData != nullptr &&
                            pFloor->m_GetNeighbourFloor() == pData->m_GetAdjacentFloor(pFloor, true);
        m_AddCommand(CString(bBelow ? L"Copy room below..." : L"Copy room above..."),
                     m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                         p->m_CopyRoomFromOtherFloor(&wall, nOffset);
                     }));
    }
    if (m_pWall->m_IsCurved())
        m_AddCurveRows(pInterface);
    else
        m_AddMakeCurveRow(pInterface);
    // The survey rows need the plan data in EPC mode; without data they are left out like the rows
    // of a plan in another mode.
    if (pData != nullptr && pData->m_GetEPCMode()) {
        m_AddSeparator();
        m_AddCommand(CString(L"Heat loss..."),
                     m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                         ShowNormalWallHeatLossMenu(p, &wall, nOffset);
                         // Showing the heat-loss menu leaves the redraw to its caller, unlike
                         // showing the main menu.
                         p->m_RedrawAll();
                     }));
        m_AddCommand(CString(L"Construction..."),
                     m_MakeAction(pInterface, [](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                         ShowWallConstruction(p, wall);
                     }));
    }
    // A room with hollow walls gets no thickness rows, here or among the interior rows.
    if (!pRoom->m_IsHollowWalls())
        m_AddThicknessRows(pInterface, nOffset, true);
}

void NormalWallMainMenu::m_AddInteriorRows(CZORInterface* pInterface, CRoom* pRoom, int nOffset,
                                           CWallSection* pSection)
{
    if (m_pWall->m_IsCurved()) {
        // When the partner wall owns the curve, neither straightening nor editing is offered from
        // this side, and no other curve row takes their place.
        if (!m_pWall->m_IsCurveOwnedByPartner())
            m_AddCurveRows(pInterface);
    } else {
        m_AddMakeCurveRow(pInterface);
        CWall* pAdjoining = pSection != nullptr ? pSection->m_GetAdjoiningWall() : nullptr;
        // Three things must hold: the wall has an adjoining section, the section at this offset
        // has a wall across, and the gap differs from the room's internal thickness. With a
        // thickness of 100, a gap of 120 offers the row and a gap of exactly 100 does not, as
        // there is nothing left to snap.
        if (m_pWall->m_HasAdjoiningSection() && pAdjoining != nullptr &&
            m_pWall->m_GetDistanceTo(pAdjoining->m_GetStart()) != pRoom->m_GetInternalWallThickness())
            m_AddCommand(CString(L"Snap to other wall"),
                         m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                             SnapToOtherWall(p, wall, nOffset);
                         }));
    }
    if (pSection != nullptr && pSection->m_GetAdjoiningWall() != nullptr && pSection->m_IsAdjoiningWallClose()) {
        m_AddSeparator();
        // The tick is not stored in the menu. It shows whether the interface's remembered section
        // is this very one, compared by pointer, so ticking another section of the same wall
        // leaves this box clear.
        m_AddCheckbox(CString(L"Drag away from other wall"), pInterface->m_GetWallSection() == pSection,
                      m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                          ToggleDragAway(p, wall, nOffset);
                      }));
    }
    // This asks for the section's perimeter flag, a separate test from the one that sent the
    // section to the interior rows. The false passed on makes the one-wall row open the interior
    // thickness menu.
    if (!pRoom->m_IsHollowWalls() && pSection != nullptr && pSection->m_GetPerimeterFlag())
        m_AddThicknessRows(pInterface, nOffset, false);
}

void NormalWallMainMenu::m_AddCurveRows(CZORInterface* pInterface)
{
    // The curve commands act on the whole wall, so their actions carry no offset.
    m_AddCommand(CString(L"Straighten"), m_MakeAction(pInterface, [](CZORInterface* p, CNormalWall& wall,
                                                                     NormalWallMenu*) { StraightenWall(wall, p); }));
    m_AddCommand(CString(L"Edit curve"), m_MakeAction(pInterface, [](CZORInterface* p, CNormalWall& wall,
                                                                     NormalWallMenu*) { EditWallCurve(p, wall); }));
}

void NormalWallMainMenu::m_AddMakeCurveRow(CZORInterface* pInterface)
{
    // A negative turn between the neighbours rules the curve out, as does any adjoining section. A
    // wall lacking a next or previous wall has a turn of 0 and so keeps the row.
    if (m_pWall->m_HasAdjoiningSection() || NeighbourTurn(*m_pWall) < 0.0)
        return;
    m_AddCommand(CString(L"Make curve"), m_MakeAction(pInterface, [](CZORInterface* p, CNormalWall& wall,
                                                                     NormalWallMenu*) { MakeWallCurved(p, wall); }));
}

void NormalWallMainMenu::m_AddThicknessRows(CZORInterface* pInterface, int nOffset, bool bExterior)
{
    CZORData* pData = pInterface->m_GetData();
    if (pData == nullptr)
        return;
    // The figures are read once and become fixed text in the labels, so a changed thickness shows
    // only in a newly built menu.
    const int nInternal = pData->m_GetInternalWallThickness();
    const int nExternal = pData->m_GetExternalWallThickness();
    m_AddSeparator();
    m_AddTitle(CString(L"Thickness:"));
    // The figure belongs to the section at the offset: 250 reads "This wall (25cm)...", and a spot
    // without a section reads 0cm.
    m_AddCommand(CString(L"This wall (") + Centimetres(SectionThickness(*m_pWall, nOffset)) + CString(L"cm)..."),
                 m_MakeAction(pInterface, [nOffset, bExterior](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                     if (bExterior) {
                         ShowThicknessMenu<NormalWallThicknessMenuOneExterior>(p, wall, nOffset);
                         return;
                     }
                     // A wall across with sections of several thicknesses
                     // is edited from its own side.
                     CWallSection* pSection = wall.m_GetSectionAt(nOffset);
                     // The section and the wall across are asked for when the row is clicked,
                     // because either may have changed since the menu was built.
                     CNormalWall* pOther = pSection != nullptr && pSection->m_GetAdjoiningWall() != nullptr
                                               ? pSection->m_GetAdjoiningWall()->m_GetNormalWall()
                                               : nullptr;
                     if (pOther != nullptr && pOther->m_HasMixedThickness()) {
                         // The menu is about to be on a wall of another room, so that room is made
                         // the only current one first.
                         p->m_GetData()->m_SetCurrentRoomOnly(pOther->m_GetRoom());
                         // An offset counts along its own wall, so it cannot be reused for the
                         // other one. It is turned into a point on this wall, and that point is
                         // projected onto the wall across.
                         ShowThicknessMenu<NormalWallThicknessMenuOneInterior>(
                             p, *pOther, pOther->m_GetProjectedOffset(wall.m_GetPointAt(nOffset)));
                         return;
                     }
                     ShowThicknessMenu<NormalWallThicknessMenuOneInterior>(p, wall, nOffset);
                 }));
    m_AddCommand(CString(L"All interior (") + Centimetres(nInternal) + CString(L"cm)..."),
                 m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                     // The wall and offset are still passed on, as they give the new menu the spot
                     // it points at, even though its rows concern more than this wall.
                     ShowThicknessMenu<NormalWallThicknessMenuAllInterior>(p, wall, nOffset);
                 }));
    m_AddCommand(CString(L"All exterior (") + Centimetres(nExternal) + CString(L"cm)..."),
                 m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                     ShowThicknessMenu<NormalWallThicknessMenuAllExterior>(p, wall, nOffset);
                 }));
}

} // namespace Quorin
