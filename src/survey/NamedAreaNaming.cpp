// The named area, part: naming it from the room-names dialog. It lives with
// the room names because a name decides the room's category and whether the
// room is a balcony.

#include "model/NamedArea.h"

#include "items/RoomItemTitle.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/ZORData.h"
#include "survey/RoomNames.h"

namespace {

// The title and the area lose their name; answers whether anything changed.
bool Unname(CNamedArea& area)
{
    CRoomItemTitleRoom* pTitle = area.m_GetTitleItem();
    bool bChanged = area.m_IsTitleOnPlan() || area.m_GetKind() != CNamedArea::kKindNone;
    if (pTitle != nullptr) {
        bChanged = !pTitle->m_GetName().IsEmpty() || !pTitle->m_GetMarkers().IsEmpty() || bChanged;
        pTitle->m_SetUserName(CString());
        pTitle->m_SetMarkers(CString());
        pTitle->m_InvalidateDrawing();
    }
    area.m_SetTitleOnPlan(0);
    area.m_SetKind(CNamedArea::kKindNone);
    return bChanged;
}

void RecalculateWithNeighbours(CRoom& room, Quorin::IPlanInterface* pInterface)
{
    CZORData* pData = pInterface->m_GetData();
    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    std::unique_ptr<Quorin::RoomCalculator> pCalculator =
        pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;
    if (pCalculator == nullptr)
        return;
    // The first recalculation gives the walls their new outer corners, from
    // which the second takes the room's bounds.
    room.m_MarkShapeChanged();
    room.m_RecalculateIfChanged(pData, pInterface->m_GetMapping());
    pCalculator->m_CalculateRoom(&room, pData, pInterface->m_GetMapping(), false);
}

void InvalidateFloorTitle(CRoom* pRoom)
{
    CFloor* pFloor = pRoom != nullptr ? pRoom->m_GetFloor() : nullptr;
    if (pFloor != nullptr && pFloor->m_GetTitleItem() != nullptr)
        pFloor->m_GetTitleItem()->m_InvalidateDrawing();
}

} // namespace

void CNamedArea::m_RenameFromDialog(Quorin::IPlanInterface* pInterface, const CString& strName)
{
    CRoomItemTitleRoom* pTitle = m_GetTitleItem();
    if (pTitle == nullptr || pInterface == nullptr)
        return;
    const CString strCategory = ClassifyRoomName(strName);
    const CString strOldName = pTitle->m_GetName();
    const bool bChanged = !(strOldName == strName) || !m_IsTitleOnPlan();
    if (bChanged)
        pInterface->m_SetChanged(CString(L"Changed room name"));

    // A balcony stands outside the house: its walls are hollow and its area
    // does not count; a balcony renamed to anything else counts again.
    const bool bToBalcony = IsBalconyName(strName);
    const bool bFromBalcony = !bToBalcony && IsBalconyName(strOldName);
    if (bToBalcony) {
        m_pRoom->m_SetHollowWalls(1);
        m_pRoom->m_SetInSquareArea(0);
        m_pRoom->m_SetSectionsHollow(1);
    } else if (bFromBalcony) {
        m_pRoom->m_SetHollowWalls(0);
        m_pRoom->m_SetInSquareArea(1);
        m_pRoom->m_SetSectionsHollow(0);
    }
    // Hollow walls are thinner: the room's walls are cut into sections
    // again for their thickness, and the neighbours' walls that faced them,
    // as a reading of the plan cuts them.
    if (bToBalcony || bFromBalcony)
        RecalculateWithNeighbours(*m_pRoom, pInterface);

    pTitle->m_SetUserName(strName);
    pTitle->m_SetCustomDescription(CString());
    if (!strCategory.IsEmpty()) {
        CZORData* pData = pInterface->m_GetData();
        std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
        pTitle->m_ApplyRoomType(strCategory, pFactory.get());
    }
    m_SetTitleOnPlan(1);
    pTitle->m_InvalidateDrawing();
    // The measures cross at the title, which a longer name may make taller:
    // they follow it.
    m_FollowTitle(pInterface->m_GetMapping());
    InvalidateFloorTitle(m_pRoom);

    pInterface->m_ClosePlanMenu();
    pInterface->m_CloseDialogPages();
    pInterface->m_DeselectAll();
    pInterface->m_ShowRoomHyperList(m_pRoom);
    pInterface->m_UpdateToolbars();
    pInterface->m_RedrawAll();
}

void CNamedArea::m_ClearName(Quorin::IPlanInterface* pInterface)
{
    const bool bChanged = Unname(*this);
    if (pInterface == nullptr)
        return;
    if (bChanged)
        pInterface->m_SetChanged(CString(L"Changed room name"));
    m_pRoom->m_SelectRoom(pInterface);
}

void CNamedArea::m_LeaveUnnamed(Quorin::IPlanInterface* pInterface)
{
    const bool bChanged = Unname(*this);
    if (pInterface == nullptr)
        return;
    if (bChanged)
        pInterface->m_SetChanged(CString(L"Leave unnamed"));
    pInterface->m_ClosePlanMenu();
    pInterface->m_CloseDialogPages();
    pInterface->m_DeselectAll();
    pInterface->m_ShowRoomHyperList(m_pRoom);
    pInterface->m_UpdateToolbars();
    m_pRoom->m_SelectRoom(pInterface);
}
