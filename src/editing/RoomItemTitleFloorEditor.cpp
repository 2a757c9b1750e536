#include "editing/RoomItemTitleFloorEditor.h"

#include "app/ZORInterface.h"
#include "geometry/MPolygon.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/ZORData.h"

#include <vector>

namespace Quorin {

RoomItemTitleFloorEditor::~RoomItemTitleFloorEditor() = default;

bool RoomItemTitleFloorEditor::m_IsTitleOutsideBuilding(CFloor& floor, CRoomItemTitleFloor& title,
                                                        CZORMapping* pMapping)
{
    CZORData* pData = floor.m_GetData();
    if (pData == nullptr || pData->m_GetShowFloorTitles() == 0)
        return true;
    // The perimeter of the kind the floor keeps, made when it has none: an
    // energy survey's heat-loss perimeter is not traded for a plain one.
    const CPerimeter* pStored = floor.m_GetPerimeter();
    CPerimeter* pPerimeter = floor.m_GetPerimeter(pMapping, true, pStored != nullptr ? pStored->m_nKind : 0);
    if (pPerimeter == nullptr)
        return true;
    std::vector<CMPolygon> outlines;
    pPerimeter->m_GetFarFacePolygons(pPerimeter->m_GetLoops(), outlines);
    const CMPoint ptCentre = title.m_GetPartRect(-1).m_CenterPoint();
    for (const CMPolygon& outline : outlines) {
        if (outline.m_GetCount() > 2 && outline.m_PtInPolygon(ptCentre, true))
            return false;
    }
    return true;
}

void RoomItemTitleFloorEditor::m_OnMouseDown(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt,
                                             const CPoint& ptScreen, int nPart)
{
    m_bWasUserPlaced = item.m_GetTitle() != nullptr && item.m_GetTitle()->m_IsUserPlaced();
    RoomItemTitleEditor::m_OnMouseDown(item, pInterface, pt, ptScreen, nPart);
}

void RoomItemTitleFloorEditor::m_OnMoved(CRoomItem& item, CZORInterface* pInterface, const CMPoint& ptStart)
{
    CRoomItemTitleFloor* pTitle = item.m_GetTitle() != nullptr ? item.m_GetTitle()->m_GetTitleFloor() : nullptr;
    CFloor* pFloor = pTitle != nullptr ? pTitle->m_GetFloor() : nullptr;
    if (pFloor == nullptr || pInterface == nullptr)
        return;
    // The rectangle follows the dropped title.
    item.m_InvalidateDrawing();
    item.m_BuildMetaDraw(pFloor->m_GetData(), pInterface->m_GetMapping());
    if (m_IsTitleOutsideBuilding(*pFloor, *pTitle, pInterface->m_GetMapping()))
        return;
    item.m_SetPos(ptStart);
    pTitle->m_SetUserPlaced(m_bWasUserPlaced);
    item.m_InvalidateDrawing();
    pInterface->m_RedrawOverlays();
}

} // namespace Quorin
