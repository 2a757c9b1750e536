// The heat-loss type of the floor-perimeter section on a wall.

#include "menus/NormalWallMenu.h"

#include "app/ZORInterface.h"
#include "editing/WallMenus.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/Room.h"
#include "survey/HeatLoss.h"

namespace {

// The perimeter of the energy survey.
constexpr int kHeatLossPerimeter = 1;
constexpr int32_t kGlazed = 6;
constexpr int32_t kExcluded = 5;
// The building part whose walls may be glazed.
constexpr int32_t kGlazedPart = 7;

// The floor's perimeter, rebuilt from the rooms' walls.
CPerimeter* RebuiltPerimeter(CZORInterface* pInterface, CRoom* pRoom)
{
    CFloor* pFloor = pRoom != nullptr ? pRoom->m_GetFloor() : nullptr;
    if (pFloor == nullptr)
        return nullptr;
    // The rebuild comes first so that the perimeter handed back reflects the walls as they stand
    // now. Both calls must name the same perimeter.
    pFloor->m_RebuildPerimeter(pInterface->m_GetMapping(), kHeatLossPerimeter);
    return pFloor->m_GetPerimeter(pInterface->m_GetMapping(), true, kHeatLossPerimeter);
}

} // namespace

// A type's row text: its name without brackets.
CString HeatLossTypeRowText(int32_t nType)
{
    CString strText = CHeatLossSection::m_GetTypeName(nType);
    strText.Replace(CString(L"("), CString());
    strText.Replace(CString(L")"), CString());
    return strText;
}

namespace Quorin {

NormalWallHeatLossMenu::~NormalWallHeatLossMenu() = default;

void NormalWallHeatLossMenu::m_AddRows(CZORInterface* pInterface, CRoom* pRoom, int nOffset)
{
    if (pInterface == nullptr || m_pWall == nullptr)
        return;
    const CPerimeter* pPerimeter = RebuiltPerimeter(pInterface, pRoom);
    const CHeatLossSection* pSection = pPerimeter != nullptr ? pPerimeter->m_FindHeatLossSection(m_pWall) : nullptr;
    // A wall without a section counts as losing heat.
    const int32_t nSelected = pSection != nullptr ? pSection->m_GetHeatLossType(false) : 0;
    // The row whose type equals the stored one is marked. A stored type with no row leaves them
    // all unmarked: type 6 on a building part other than 7 matches neither 0 to 4 nor 5.
    for (const int32_t nType : {0, 1, 2, 3, 4})
        m_AddTypeRow(pInterface, nType, nSelected, nOffset);
    if (pSection != nullptr && pSection->m_GetBuildingPart() == kGlazedPart)
        m_AddTypeRow(pInterface, kGlazed, nSelected, nOffset);
    // Type 5 goes last, after 6 where that is offered, so the rows do not follow the numeric
    // order.
    m_AddTypeRow(pInterface, kExcluded, nSelected, nOffset);
    m_AddSeparator();
    m_AddCommand(CString(L"< Back"), m_MakeAction(pInterface, [nOffset](CZORInterface* p, CNormalWall& wall,
                                                                        NormalWallMenu*) {
                     // Showing the main menu redraws by itself, so this action has no redraw of
                     // its own.
                     ShowNormalWallMainMenu(p, &wall, nOffset);
                 }));
}

void NormalWallHeatLossMenu::m_AddTypeRow(CZORInterface* pInterface, int32_t nType, int32_t nSelected, int nOffset)
{
    // The type and the offset are copied into the action, because it runs after this call has
    // returned.
    m_AddRadioButton(HeatLossTypeRowText(nType), nType == nSelected,
                     m_MakeAction(pInterface, [nType, nOffset](CZORInterface* p, CNormalWall& wall, NormalWallMenu*) {
                         SetHeatLossType(p, &wall, nType, nOffset);
                     }));
}

} // namespace Quorin

void SetHeatLossType(CZORInterface* pInterface, CNormalWall* pWall, int32_t nType, int nOffset)
{
    if (pInterface == nullptr || pWall == nullptr)
        return;
    // The section is looked up on a freshly rebuilt perimeter; the row keeps no pointer to the one
    // seen when the menu was built.
    CPerimeter* pPerimeter = RebuiltPerimeter(pInterface, pWall->m_GetRoom());
    if (pPerimeter == nullptr)
        return;
    if (CHeatLossSection* pSection = pPerimeter->m_FindHeatLossSection(pWall)) {
        pSection->m_SetType(nType);
        // Later rebuilds keep the sections' types.
        pPerimeter->m_NoteHeatLossData();
        // A change is recorded only when a section took the type.
        pInterface->m_SetChanged(CString(L"Set HeatLossType"));
    }
    // Building the new menu rebuilds the perimeter once more, so the type has to be noted before
    // this call for the new rows to mark it. Without a section the menu still comes back, with
    // type 0 marked.
    ShowNormalWallHeatLossMenu(pInterface, pWall, nOffset);
    pInterface->m_RedrawAll();
}
