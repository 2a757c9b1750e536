// The commands of the wall's main menu.

#include "menus/NormalWallCommands.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/RoomCalculatorEditor.h"
#include "editing/WallEditor.h"
#include "editing/WallMenus.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "menus/NormalWallMenu.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/Room.h"
#include "model/WallSection.h"
#include "model/ZORData.h"
#include "survey/HeatLoss.h"

#include <vector>

namespace {

// The perimeter of the energy survey.
constexpr int kHeatLossPerimeter = 1;

} // namespace

void CreateRoomAtWall(CZORInterface* pInterface, CNormalWall& wall, int nOffset)
{
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    CRoom* pRoom = wall.m_GetRoom();
    // The id and the point are taken before the tidying, since the wall reference may no longer be
    // valid after it and must not be used from there on.
    const int nId = wall.m_GetId();
    const CMPoint pt = wall.m_GetPointAt(nOffset);
    pRoom->m_RemoveDegenerateWalls(pInterface->m_GetData(), pInterface->m_GetMapping());
    // The tidying may have merged the wall away: the wall now holding the
    // point takes its place.
    CWall* pStart = pRoom->m_GetWallById(nId);
    if (pStart == nullptr) {
        // The first wall hit at the point is taken. If none is there, the command ends with the
        // menu closed and no creator started.
        const std::vector<CWall*> hit = pRoom->m_GetWallsHit(pInterface->m_GetMapping(), pt);
        if (hit.empty())
            return;
        pStart = hit.front();
    }
    // The offset is worked out afresh from the point, because the wall found may start elsewhere.
    // If it begins 500 further back on the same line, an offset of 300 becomes 800.
    pInterface->m_StartRoomCreatorAtWall(pStart, nullptr, pStart->m_GetProjectedOffset(pt));
}

void StraightenWall(CNormalWall& wall, CZORInterface* pInterface)
{
    wall.m_StraightenAndRecalculate(pInterface->m_GetMapping(), pInterface->m_GetData());
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
    pInterface->m_SetChanged(CString(L"Straighten wall"));
    pInterface->m_RedrawAll();
}

void MakeWallCurved(CZORInterface* pInterface, CNormalWall& wall)
{
    wall.m_MakeCurvedAndRecalculate(pInterface->m_GetMapping(), pInterface->m_GetData());
    pInterface->m_SetChanged(CString(L"Make wall curved"));
    // Recalculating can close the menu, and then this call shows nothing, as it only replaces an
    // open one. The length is read after the change, so the middle is that of the curved wall.
    ShowNormalWallMainMenu(pInterface, &wall, wall.m_GetLength() / 2);
    pInterface->m_RedrawAll();
}

void EditWallCurve(CZORInterface* pInterface, CNormalWall& wall)
{
    pInterface->m_ClosePlanMenu();
    // The pointer routing holds the edit, so the curve's controls are the
    // only click items until it ends.
    pInterface->m_EditCurve(&wall);
}

void SnapToOtherWall(CZORInterface* pInterface, CNormalWall& wall, int nOffset)
{
    const CWallSection* pSection = wall.m_GetSectionAt(nOffset);
    // Without a wall across there is nothing to snap to, so the command returns before any change
    // is recorded.
    if (pSection == nullptr || pSection->m_GetAdjoiningWall() == nullptr)
        return;
    wall.m_SnapToAdjoiningWall(pInterface->m_GetData(), pInterface->m_GetMapping(), pSection);
    pInterface->m_SetChanged(CString(L"Snap wall"));
    // The menu is built anew so that its rows fit the new gap; the snap row goes once the gap
    // equals the room's internal thickness.
    ShowNormalWallMainMenu(pInterface, &wall, nOffset);
}

void ToggleDragAway(CZORInterface* pInterface, CNormalWall& wall, int nOffset)
{
    CWallSection* pSection = wall.m_GetSectionAt(nOffset);
    if (pSection == nullptr)
        return;
    // A second choice on the same section clears it. Choosing a different section falls through
    // and replaces the remembered one, so at most one is held at a time.
    if (pInterface->m_GetWallSection() == pSection) {
        pInterface->m_SetWallSection(nullptr);
        ShowNormalWallMainMenu(pInterface, &wall, nOffset);
        return;
    }
    pInterface->m_SetWallSection(pSection);
    pInterface->m_ClosePlanMenu();
    pInterface->m_UpdateToolbars();
}

void ShowWallConstruction(CZORInterface* pInterface, CNormalWall& wall)
{
    CFloor* pFloor = wall.m_GetRoom()->m_GetFloor();
    CZORData_Edit* pData = pInterface->m_GetDataEdit();
    if (pFloor == nullptr || pData == nullptr)
        return;
    // The rebuild precedes the lookup, so the wall is sought among the current sections.
    pFloor->m_RebuildPerimeter(pInterface->m_GetMapping(), kHeatLossPerimeter);
    CPerimeter* pPerimeter = pFloor->m_GetPerimeter(pInterface->m_GetMapping(), true, kHeatLossPerimeter);
    if (pPerimeter == nullptr)
        return;
    // Later rebuilds keep the sections' types.
    pPerimeter->m_NoteHeatLossData();
    // The page is named by the building part's number as text, so part 2 asks for "2". A wall
    // without a section opens no page.
    if (const CHeatLossSection* pSection = pPerimeter->m_FindHeatLossSection(&wall))
        pData->m_ShowConstruction(Text::m_Int2String(pSection->m_GetBuildingPart()));
}
