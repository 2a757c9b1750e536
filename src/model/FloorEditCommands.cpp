// The commands that menus, pages and dialogs call on a floor of the edited
// plan: its title, going up and down, deleting and copying rooms, the sides
// of the house, the energy-survey totals dialogs and the ceiling heights (the
// totals list, whose rows are document commands, is in documents/). They
// reach the application only through the plan interface; without one (a
// plan that is not edited) they change the plan and show nothing.

#include "model/Floor.h"

#include "foundation/Text.h"
#include "model/InstanceData.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/ZORData.h"

#include <algorithm>
#include <map>

namespace {

// At most this many common heights are offered.
constexpr size_t kMaxCommonHeights = 5;
// The side of an external room, in millimetres.
constexpr int kExternalRoomSide = 2000;

} // namespace

// ---- the floor title ----

void CFloor_Edit::m_ShowFloorNames()
{
    Quorin::IPlanInterface* pInterface = m_GetPlanInterface();
    if (pInterface == nullptr)
        return;
    pInterface->m_ShowFloorNames(m_GetTitle());
    pInterface->m_CloseDocumentMenu();
    pInterface->m_RedrawAll();
}

// ---- going to the floor above or below ----

CFloor* CFloor_Edit::m_GoUp()
{
    return m_GoTo(false);
}

CFloor* CFloor_Edit::m_GoDown()
{
    return m_GoTo(true);
}

// Serves both m_GoUp and m_GoDown. Returns the floor that is now current, or null when the current
// floor did not change, either because this floor has no rooms or because there is no floor that
// way.
CFloor* CFloor_Edit::m_GoTo(bool bBelow)
{
    // A floor without rooms is not left: nothing is switched, and no new floor is offered above or
    // below it.
    if (m_GetRoomCount() == 0)
        return nullptr;
    Quorin::IPlanInterface* pInterface = m_GetPlanInterface();
    CFloor* pNext = m_pData->m_GetAdjacentFloor(this, bBelow);
    if (pNext != nullptr) {
        m_pData->m_SetCurrentFloor(pNext);
        m_pData->m_ClearCurrentRoom();
        // The plan has already switched when the interface is told, so what it reads from the plan
        // in answer is the new floor.
        if (pInterface != nullptr) {
            // Here rather than in every change of the current floor: loading
            // and the stairs' refresh switch floors for a moment.
            pInterface->m_OnCurrentFloorChanged();
            pInterface->m_UpdateToolbars();
        }
    } else if (pInterface != nullptr) {
        // There is no floor that way. The current floor stays, and the interface is asked to show
        // a new floor, with 1 for below and 0 for above. The caller still gets null.
        pInterface->m_DeselectAll();
        pInterface->m_ShowNewFloor(bBelow ? 1 : 0);
    }
    if (pInterface != nullptr)
        pInterface->m_RedrawAll();
    return pNext;
}

// ---- rooms ----

bool CFloor_Edit::m_DeleteRoom(CRoom* pRoom)
{
    const int nIndex = m_GetRoomIndex(pRoom);
    // The room found at the index is compared with the one asked for, so a room that does not
    // belong to this floor is refused before the menu closes or the list changes.
    if (nIndex < 0 || m_Rooms.m_GetAt(nIndex) != pRoom)
        return false;
    // The menu closes while the room is still in the list, so it does not stay open over a room
    // that has gone.
    if (Quorin::IPlanInterface* pInterface = m_GetPlanInterface())
        pInterface->m_CloseDocumentMenu();
    // The id is read before the removal; pRoom is not used after this line.
    m_Rooms.m_RemoveById(pRoom->m_GetId());
    m_pData->m_OnRoomsChanged(this);
    return true;
}

// Takes the room out and does nothing else: unlike m_DeleteRoom it does not compare the room with
// the list, close the menu or call m_OnRoomsChanged. A caller that needs those steps has to take
// them itself. Null is ignored.
void CFloor_Edit::m_RemoveRoom(CRoom* pRoom)
{
    if (pRoom != nullptr)
        m_Rooms.m_RemoveById(pRoom->m_GetId());
}

// A null floor gives an empty list, so the callers can pass on the neighbour floor without testing
// it first. The rooms keep the order they have on their floor.
std::vector<CRoom*> CFloor_Edit::m_GetCopyableRooms(CFloor* pFloor)
{
    std::vector<CRoom*> rooms;
    if (pFloor == nullptr)
        return rooms;
    for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
        if (!pRoom->m_IsExternalRoom() && !pRoom->m_IsHollowWalls())
            rooms.push_back(pRoom);
    }
    return rooms;
}

// Uses the same selection as m_CopyRoomsFromNeighbour, so the answer is true just when that
// command has at least one room to try.
bool CFloor_Edit::m_CanCopyRoomsFromNeighbour()
{
    return !m_GetCopyableRooms(m_GetNeighbourFloor()).empty();
}

// Returns how many rooms were copied, 0 when there is no neighbour floor or it has nothing to
// copy. A room that cannot be added is passed over and the rest are still tried.
int CFloor_Edit::m_CopyRoomsFromNeighbour()
{
    Quorin::IPlanInterface* pInterface = m_GetPlanInterface();
    // An edited plan works with the mapping of its interface; a plan without an interface falls
    // back on its own.
    CZORMapping* pMapping = pInterface != nullptr ? pInterface->m_GetMapping() : m_pData->m_GetMapping();
    ViewState* pView = m_pData->m_GetViewState();
    // Without a view state the extension counts as not shown. The flag goes to m_RecalculateRooms
    // as bCountedOnly and to m_SetCurrentRoom.
    const bool bExtensionShown = pView != nullptr && pView->m_IsExtensionShown();
    if (pInterface != nullptr)
        pInterface->m_DeselectAll();

    int nCopied = 0;
    CRoom* pLast = nullptr;
    // The list of sources is complete before the first copy is made, so the rooms added in the
    // loop cannot change what is walked over.
    for (CRoom* pSource : m_GetCopyableRooms(m_GetNeighbourFloor())) {
        if (CRoom* pCopy = m_CopyRoom(pMapping, *pSource)) {
            pLast = pCopy;
            ++nCopied;
        }
    }
    if (pLast != nullptr) {
        // m_CopyRoom has recalculated each copy when it was added, before the later ones existed;
        // this run takes them together. The calculator is a temporary that lives until the end of
        // this statement, so its pointer must not be kept.
        m_RecalculateRooms(m_pData->m_CreateRoomCalculator().get(), pMapping, bExtensionShown);
        m_pData->m_SetCurrentRoom(pLast, 0, 0, bExtensionShown);
        if (pInterface != nullptr)
            pInterface->m_RedrawAll();
    }
    // Done even when nothing was copied, so the room creator closes either way.
    if (pInterface != nullptr) {
        if (pInterface->m_HasRoomCreator())
            pInterface->m_CloseRoomCreator();
        pInterface->m_UpdateToolbars();
        pInterface->m_RedrawAll();
    }
    return nCopied;
}

// Adds one room with the walls of the source and returns it, or null when no room could be added.
// Making it current and redrawing are left to m_CopyRoomsFromNeighbour.
CRoom* CFloor_Edit::m_CopyRoom(CZORMapping* pMapping, const CRoom& source)
{
    CRoom* pRoom = m_AddNewRoom();
    if (pRoom == nullptr)
        return nullptr;
    pRoom->m_CopyWallsFrom(m_pData, pMapping, source);
    pRoom->m_Recalculate(m_pData, pMapping);
    const int nCount = m_GetRoomCount();
    // The copy is itself the last room, so the one before it is at nCount - 2. With three rooms
    // the copy is at 2 and the height comes from 1: 2400 there is set as -2400 here. When the copy
    // is the first room there is none to inherit from, and this function sets no height.
    if (nCount >= 2) {
        // Inherited: the height of the room before it, negated.
        pRoom->m_SetCeilingHeight(-m_GetRoom(nCount - 2)->m_GetCeilingHeight(0));
    }
    m_pData->m_RecalculateFloors();
    return pRoom;
}

CRoom* CFloor_Edit::m_AddExternalRoom(CZORMapping* pMapping, const CMPoint& pt)
{
    CRoom* pRoom = m_AddNewRoom();
    if (pRoom == nullptr)
        return nullptr;
    pRoom->m_MakeSquare(m_pData, pMapping, pt, CMVector(kExternalRoomSide, 0));
    // Both marks are set before the calculator runs, so it works on a room that is already
    // external. Area group 0 is neither the main group 1 nor one of the groups above 1 that
    // m_GetAreaGroups lists.
    pRoom->m_SetExternalRoom(true);
    pRoom->m_SetInSquareArea(0);
    m_pData->m_CreateRoomCalculator()->m_CalculateRoom(pRoom, m_pData, pMapping, false);
    m_pData->m_RefreshCurrentRoom();
    m_pData->m_RecalculateFloors();
    return pRoom;
}

// The model is optional and gives only the external mark and the ceiling height, negated as in
// m_CopyRoom; the shape comes from the corners. Unlike m_CopyRoom and m_AddExternalRoom, this does
// not call m_RecalculateFloors.
CRoom* CFloor_Edit::m_AddRoomLike(const CRoom* pModel, CZORMapping* pMapping,
                                  const std::vector<std::pair<CMPoint, int32_t>>& corners)
{
    CRoom* pRoom = m_AddNewRoom();
    if (pRoom == nullptr)
        return nullptr;
    if (pModel != nullptr) {
        pRoom->m_SetExternalRoom(pModel->m_IsExternalRoom());
        pRoom->m_SetCeilingHeight(-pModel->m_GetCeilingHeight(0));
    }
    pRoom->m_BuildFromCorners(m_pData, pMapping, corners);
    m_InvalidateTitleDrawing();
    return pRoom;
}

// Finds the outlines by really building the room on this floor and taking it out again, so the
// floor is changed for the length of the call. A null wall, or a room that cannot be added, gives
// an empty pair.
std::pair<std::vector<CMPolygon>, CMRect> CFloor_Edit::m_PreviewRoomBeside(CNormalWall* pWall, int nOffset,
                                                                          CZORMapping* pMapping, int nThickness)
{
    if (pWall == nullptr)
        return {};
    CRoom* pTemporary = m_AddNewRoom();
    if (pTemporary == nullptr)
        return {};
    std::vector<CMPolygon> outlines = pWall->m_CreateRoomBeside(m_pData, pTemporary, pMapping, nOffset, nThickness);
    // The bounds are copied here because the room must not be read after its removal in the next
    // statement.
    const CMRect rcBounds = pTemporary->m_GetBounds();
    m_Rooms.m_RemoveById(pTemporary->m_GetId());
    // The rooms the temporary one lay against forget it.
    Quorin::RoomCalculator calculator;
    // The flag comes before the mapping here, the other way round from m_RecalculateRooms.
    m_RecalculateAllRooms(&calculator, false, pMapping);
    return {std::move(outlines), rcBounds};
}

// ---- the sides of the house ----

void CFloor_Edit::m_DescribeHouseSide(Quorin::IPlanInterface* pInterface, const CString& strName)
{
    // The description belongs to the first item of the side's first named area. If the side, the
    // area or the item is missing, nothing is shown.
    CRoom* pSide = m_GetHouseSideByName(strName);
    CNamedArea* pArea = pSide != nullptr ? pSide->m_GetFirstNamedArea() : nullptr;
    CRoomItem* pItem = pArea != nullptr ? pArea->m_GetFirstItem() : nullptr;
    if (pItem != nullptr && pInterface != nullptr)
        pInterface->m_ShowItemDescription(pItem, CString());
}

void CFloor_Edit::m_ShowDescribeOutside()
{
    if (Quorin::IPlanInterface* pInterface = m_GetPlanInterface()) {
        pInterface->m_DeselectAll();
        pInterface->m_ShowDescribeOutside();
        pInterface->m_RedrawAll();
    }
}

// ---- the energy-survey totals list ----

void CFloor_Edit::m_ShowTotalsDialog(const CString& strPart)
{
    Quorin::IPlanInterface* pInterface = m_GetPlanInterface();
    if (pInterface == nullptr)
        return;
    // An empty part stands for the floor as a whole; other text is read as the number of an
    // extension.
    if (strPart.IsEmpty())
        pInterface->m_ShowFloorTotals(this);
    else
        pInterface->m_ShowExtensionTotals(Text::m_String2Int(strPart.imp), this);
}

// ---- extent and ceiling heights ----

CMRect CFloor_Edit::m_RecomputeExtent(CZORMapping* pMapping)
{
    m_ComputeExtent(pMapping, m_pData->m_GetExternalWallThickness());
    // The compass widens the extent of the main floor only. m_rcExtent itself is widened, so later
    // readers of the field get the compass too.
    if (m_pData->m_GetMainFloor() == this && m_pData->m_HasCompass())
        m_rcExtent.m_UnionRect(m_pData->m_GetCompassRect());
    return m_rcExtent;
}

// Gives pairs of a height and the number of rooms that have it, lowest height first, at most
// kMaxCommonHeights of them.
std::vector<std::pair<int32_t, int32_t>> CFloor_Edit::m_GetCommonHeights() const
{
    std::vector<std::pair<int32_t, int32_t>> heights;
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        const int32_t nHeight = pRoom->m_GetCeilingHeight(0);
        // Zero is a height not set and a negative one is inherited, so neither counts as a room's
        // own choice.
        if (nHeight <= 0)
            continue;
        auto it = std::find_if(heights.begin(), heights.end(), [&](const auto& e) { return e.first == nHeight; });
        if (it != heights.end())
            ++it->second;
        else
            heights.emplace_back(nHeight, 1);
    }
    if (heights.size() > kMaxCommonHeights) {
        // The heights of most rooms, the larger height first among equals.
        std::sort(heights.begin(), heights.end(), [](const auto& a, const auto& b) {
            // Example: 2400 in two rooms and 2100, 2200, 2300, 2500 and 2600 in one each. The
            // order becomes 2400, 2600, 2500, 2300, 2200, 2100, and the cut to five drops 2100.
            return a.second != b.second ? a.second > b.second : a.first > b.first;
        });
        heights.resize(kMaxCommonHeights);
    }
    // Puts the heights back in rising order after the sort by count. Each height occurs once in
    // the list, so the counts never decide the order here.
    std::sort(heights.begin(), heights.end());
    return heights;
}

// Fills in only rooms whose height is still 0. The value is stored negated, which marks it as
// inherited, so a default of 2400 is set as -2400.
void CFloor_Edit::m_SetDefaultHeight(int32_t nHeight)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_GetCeilingHeight(0) == 0)
            pRoom->m_SetCeilingHeight(-nHeight);
    }
}

// ---- the editing floor's overrides ----

int CFloor_Edit::m_GetExternalWallThickness(bool bFlag, CPerimeter* pPerimeter)
{
    // The value is that of the base class. The override exists for its side effect: asking an
    // edited floor for the thickness also refreshes the tracker layer.
    const int nThickness = CFloor::m_GetExternalWallThickness(bFlag, pPerimeter);
    if (Quorin::IPlanInterface* pInterface = m_GetPlanInterface())
        pInterface->m_RefreshTrackerLayer();
    return nThickness;
}

void CFloor_Edit::m_RecalculateRooms(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping, bool bCountedOnly)
{
    // The rectangle is reset before the base class recalculates, so it does not outlast the room
    // shapes it was made for.
    if (Quorin::IPlanInterface* pInterface = m_GetPlanInterface())
        pInterface->m_ResetRoomHyperListRect();
    CFloor::m_RecalculateRooms(pCalculator, pMapping, bCountedOnly);
}

// The wall check in CFloor reports through this method, so on an edited floor its text becomes a
// message of the interface.
void CFloor_Edit::m_ReportProblem(const CString& strText)
{
    if (Quorin::IPlanInterface* pInterface = m_GetPlanInterface())
        pInterface->m_ShowMessage(strText);
    else
        CFloor::m_ReportProblem(strText);
}
