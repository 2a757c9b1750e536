#include "model/ZORData.h"

#include "items/RoomItemRadiator.h"

#include "model/AppHost.h"
#include "geometry/Mapping.h"
#include "foundation/TextTrace.h"
#include "geometry/UITypes.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/WallThickness.h"

#include <algorithm>
#include <limits>
#include <chrono>
#include <cstdio>

CZORData::CZORData(CZORSymbolList* pSymbolList)
    : m_strDocumentsFolder(L"\\My Documents\\")
    , m_pSymbolList(pSymbolList)
{
    // A plan made here is of the writer's version; only a file being read
    // is read by its own.
    m_nFileVersion = kCurrentFileVersion;
}

CZORData::~CZORData()
{
    // Highest floor first, as the floors were stacked.
    while (!m_Floors.empty())
        m_Floors.pop_back();
    m_pCurrentFloor = nullptr;
    m_pCurrentRoom = nullptr;
    m_pLastShownRoom = nullptr;
}

// ---- floors ----

std::vector<CFloor*> CZORData::m_GetFloors() const
{
    std::vector<CFloor*> floors;
    floors.reserve(m_Floors.size());
    for (const auto& floor : m_Floors)
        floors.push_back(floor.get());
    return floors;
}

int CZORData::m_IndexOfFloor(const CFloor* pFloor) const
{
    for (size_t i = 0; i < m_Floors.size(); ++i)
        if (m_Floors[i].get() == pFloor)
            return static_cast<int>(i);
    return static_cast<int>(m_Floors.size());
}

int CZORData::m_IndexOfFirstMainFloor() const
{
    for (size_t i = 0; i < m_Floors.size(); ++i)
        if (m_Floors[i]->m_IsMainFloor())
            return static_cast<int>(i);
    return static_cast<int>(m_Floors.size());
}

CFloor* CZORData::m_GetMainFloor() const
{
    if (m_Floors.empty())
        return nullptr;
    for (const auto& floor : m_Floors)
        if (floor->m_IsMainFloor())
            return floor.get();
    return m_Floors.back().get();
}

void CZORData::m_SetDefaultTitleFor(CFloor* pFloor)
{
    pFloor->m_SetDefaultTitle(m_IndexOfFloor(pFloor) - m_IndexOfFloor(m_GetMainFloor()));
}

CFloor* CZORData::m_AddFloor()
{
    m_Floors.push_back(m_CreateFloor());
    CFloor* pFloor = m_Floors.back().get();
    m_SetDefaultTitleFor(pFloor);
    return pFloor;
}

CFloor* CZORData::m_InsertFloor(CFloor* pFloor, bool bBelow)
{
    std::unique_ptr<CFloor> pNew = m_CreateFloor();
    const int index = m_IndexOfFloor(pFloor);
    const int count = static_cast<int>(m_Floors.size());
    size_t position = 0;
    if (!bBelow) {
        // A floor that is not in the plan gets nothing inserted after it.
        if (index >= count)
            return nullptr;
        position = static_cast<size_t>(index) + 1;
    } else {
        if (count == 0 || index != 0)
            return nullptr;
        position = 0;
    }
    CFloor* pResult = pNew.get();
    m_Floors.insert(m_Floors.begin() + static_cast<std::ptrdiff_t>(position), std::move(pNew));
    m_SetDefaultTitleFor(pResult);
    return pResult;
}

void CZORData::m_DeleteFloor(CFloor* pFloor)
{
    auto it = std::find_if(m_Floors.begin(), m_Floors.end(), [pFloor](const auto& p) { return p.get() == pFloor; });
    if (it == m_Floors.end())
        return;
    std::unique_ptr<CFloor> pOwned = std::move(*it);
    m_Floors.erase(it);
    if (m_pCurrentFloor == pFloor)
        m_pCurrentFloor = nullptr;
    pOwned.reset();
}

void CZORData::m_DeleteFloors()
{
    m_SetCurrentFloor(nullptr);
    while (!m_Floors.empty()) {
        std::unique_ptr<CFloor> pOwned = std::move(m_Floors.back());
        m_Floors.pop_back();
        pOwned.reset();
    }
    m_pCurrentRoom = nullptr;
}

int CZORData::m_GetNextFloorNumber() const
{
    int highest = 0;
    for (const auto& floor : m_Floors)
        highest = std::max(highest, static_cast<int>(floor->m_GetFloorNumber()));
    // A damaged file can hold the largest number: the count stops there, as
    // the id counters do.
    return highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
}

int CZORData::m_GetFloorLevel(const CFloor* pFloor) const
{
    return m_IndexOfFloor(pFloor) - m_IndexOfFirstMainFloor();
}

bool CZORData::m_IsAboveMainFloor(const CFloor* pFloor) const
{
    return m_IndexOfFloor(pFloor) > m_IndexOfFirstMainFloor();
}

bool CZORData::m_IsCurrentFloorRemovable() const
{
    return m_Floors.size() >= 2 && m_pCurrentFloor && m_pCurrentFloor != m_GetMainFloor() &&
           m_pCurrentFloor->m_GetRoomCount() == 0;
}

CFloor* CZORData::m_GetAdjacentFloor(const CFloor* pFloor, bool bBefore) const
{
    const int index = m_IndexOfFloor(pFloor);
    const int count = static_cast<int>(m_Floors.size());
    if (index >= count)
        return nullptr;
    const int other = bBefore ? index - 1 : index + 1;
    if (other < 0 || other >= count)
        return nullptr;
    return m_Floors[static_cast<size_t>(other)].get();
}

void CZORData::m_RegisterStairsOf(CFloor* pFloor, bool bAbove)
{
    if (pFloor)
        pFloor->m_OfferToItems(m_pCurrentFloor, bAbove ? 1 : 0);
}

void CZORData::m_SetCurrentFloor(CFloor* pFloor)
{
    m_pCurrentFloor = pFloor;
    if (!pFloor)
        return;
    m_SetCurrentRoom(nullptr, 0, 0, false);
    m_pCurrentFloor->m_RefreshStairwells();
    m_pCurrentFloor->m_RefreshTitles();
}

// ---- rooms and selection ----

void CZORData::m_SetCurrentRoomOnly(CRoom* pRoom)
{
    m_pCurrentRoom = pRoom;
    if (pRoom)
        pRoom->m_GetFloor()->m_SetCurrentRoom(pRoom);
}

void CZORData::m_SetCurrentRoom(CRoom* pRoom, int nWidth, int nHeight, bool bFlag)
{
    CRoom* pPrevious = m_pCurrentRoom;
    m_SetCurrentRoomOnly(pRoom);
    if (m_pCurrentFloor)
        m_pCurrentFloor->m_UpdateBounds(this, false);
    if (!m_bReadingPlan && m_CanShowSelection())
        m_ShowInView(nWidth, nHeight, bFlag, pRoom != pPrevious, true, false);
    m_pLastShownRoom = pRoom;
}

void CZORData::m_ClearCurrentRoom()
{
    m_SetCurrentRoom(nullptr, 0, 0, false);
    m_RecalculateFloors();
    if (m_pCurrentFloor)
        m_pCurrentFloor->m_RefreshStairwells();
}

void CZORData::m_RefreshCurrentRoom()
{
    m_SetCurrentRoom(m_pCurrentRoom, 0, 0, false);
}

void CZORData::m_ForgetRoom(const CRoom* pRoom)
{
    if (m_pCurrentRoom == pRoom)
        m_pCurrentRoom = nullptr;
    if (m_pLastShownRoom == pRoom)
        m_pLastShownRoom = nullptr;
}

CRect CZORData::m_InvalidateRect(const CRect& rect)
{
    return rect;
}

namespace {

bool IsViewFitted(CZORInstanceData* pInstance)
{
    Quorin::IPlanInterface* pInterface = pInstance ? pInstance->m_GetPlanInterface() : nullptr;
    return pInterface != nullptr && pInterface->m_IsViewFitted();
}

} // namespace

CRect CZORData::m_GetWholeView()
{
    CZORInstanceData* pInstance = m_GetInstanceData();
    Quorin::IPlanInterface* pInterface = pInstance ? pInstance->m_GetPlanInterface() : nullptr;
    return pInterface != nullptr ? pInterface->m_GetViewRect() : CRect();
}

void CZORData::m_ShowInView(int nWidth, int nHeight, bool bAroundFloor, bool bForce, bool bFlag, bool bFitWhole)
{
    CRect target;
    CRect rcShow;
    if (nWidth == kWholeView && nHeight == kWholeView) {
        target = m_GetWholeView();
        rcShow = CRect(0, 0, target.Width(), target.Height());
    } else {
        const CRect rect(0, 0, nWidth, nHeight);
        target = m_InvalidateRect(rect);
        rcShow = (rect.Width() != 0 || rect.Height() != 0) ? rect : target;
    }
    CZORMapping* pMapping = m_GetMapping();
    if (!pMapping)
        return;
    CRoom* pRoom = m_GetCurrentRoom();
    if (!pMapping->m_ShouldFitPlan(false, pRoom != nullptr)) {
        // A selected room is scrolled into view; a zoomed-in view is left
        // alone unless the selection changed.
        if (!pRoom || (!bForce && pMapping->m_GetZoom() > 1.0))
            return;
        // The same room again leaves a view that was fitted to the whole
        // plan (or moved by the user) as it is: only a new room is brought
        // into view.
        if (!bForce && IsViewFitted(m_GetInstanceData()))
            return;
        // A floor's only room is the floor: it is shown with the floor's
        // title above it, which would otherwise lie outside the view.
        CMRect rcRoom = pRoom->m_GetBounds();
        if (m_pCurrentFloor && pRoom->m_GetFloor() == m_pCurrentFloor && m_pCurrentFloor->m_GetRoomCount() == 1)
            rcRoom.m_UnionRect(m_pCurrentFloor->m_GetExtentWithTitle(pMapping, m_nExternalWallThickness));
        pMapping->m_FitRoom(pRoom, rcRoom, target, rcShow, bForce, bFlag);
        return;
    }
    // The floor is fitted with its title, around the floor or not: the title
    // belongs to what the user sees of the plan.
    CMRect rcExtent;
    if (!bFitWhole && m_pCurrentFloor)
        rcExtent = m_pCurrentFloor->m_GetExtentWithTitle(pMapping, m_nExternalWallThickness);
    bool bSingleRoom = false;
    bool bNoRoom = false;
    if (m_Floors.size() == 1) {
        const int nRooms = m_GetMainFloor()->m_GetRoomCount();
        bSingleRoom = nRooms == 1;
        bNoRoom = nRooms == 0;
    }
    pMapping->m_FitExtent(rcExtent, target, rcShow, bAroundFloor, bForce, m_pCurrentFloor, bSingleRoom, bNoRoom);
}

void CZORData::m_ZoomToFit(const CRect& rect)
{
    CZORMapping* pMapping = m_GetMapping();
    if (!pMapping || !m_pCurrentFloor)
        return;
    const CRect target = m_InvalidateRect(rect);
    const CRect rcFit = (rect.Width() != 0 || rect.Height() != 0) ? rect : target;
    pMapping->m_SetZoom(1.0);
    // The plan as it is now fills the rectangle: its extent is measured
    // afresh (a plan just read has rooms the kept extent never saw), and it
    // is not widened for a plan of one room. Without rooms here or on a
    // neighbouring floor the extent is the title alone; fitting that would
    // blow the title up to fill the view.
    const bool bNothingToFit = m_pCurrentFloor->m_ComputeExtent(pMapping, m_nExternalWallThickness).m_IsRectNull();
    const CMRect rcExtent = m_pCurrentFloor->m_GetExtent(pMapping, m_nExternalWallThickness);
    pMapping->m_FitExtent(rcExtent, target, rcFit, false, true, m_pCurrentFloor, false, bNothingToFit);
}

void CZORData::m_ShowRect(int nWidth, int nHeight, bool bAroundFloor, bool bForce, bool bFlag, bool bFitWhole)
{
    m_ShowInView(nWidth, nHeight, bAroundFloor, bForce, bFlag, bFitWhole);
}

void CZORData::m_AddRoom(CRoom* pRoom, bool bFlag, bool bEntrance)
{
    if (!pRoom || !pRoom->m_GetFloor())
        return;
    CFloor* pFloor = pRoom->m_GetFloor();
    for (const auto& pWall : pRoom->m_GetWalls())
        if (CNormalWall* pNormal = pWall->m_GetNormalWall())
            pNormal->m_CopyThicknessFromOpposite();
    // A new room shows its sizes as the plan decides.
    if (CNamedArea* pArea = pRoom->m_GetFirstNamedArea()) {
        pArea->m_SetSizesInDescription(-1);
        pArea->m_SetSizesOnPlan(-1);
    }

    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    pFloor->m_RecalculateRooms(pCalculator.get(), m_GetMapping(), bFlag);
    m_ClearCurrentRoom();

    pFloor->m_SetCurrentRoom(pRoom);
    if (bEntrance && pFactory && pRoom->m_GetWallCount() > 0) {
        // The entrance door stands in the middle of the room's first wall.
        CWall* pWall = pRoom->m_GetWall(0);
        std::unique_ptr<CRoomItem> pDoor = pFactory->m_CreateRoomItemOrExternal(
            Factory::kKindDoor, 0, CString(), pRoom, pWall, pWall->m_GetLine().m_GetMidPoint());
        if (pDoor) {
            if (!pDoor->m_GetWall())
                pDoor->m_SetWall(pWall);
            if (!pDoor->m_GetRoom())
                pDoor->m_SetRoom(pRoom);
            pDoor->m_SetAutoCreated(1);
            pRoom->m_AppendItem(std::move(pDoor));
        }
    }
    pFloor->m_UpdateBounds(this, true);
    m_SetCurrentRoom(pRoom, 0, 0, bFlag);
}

void CZORData::m_AddDefaultRoom(bool bFlag)
{
    if (!m_pCurrentFloor)
        return;
    CRoom* pRoom = m_pCurrentFloor->m_AddNewRoom();
    if (!pRoom)
        return;
    pRoom->m_MakeSquare(this, m_GetMapping(), CMPoint(0, 0), CMVector(-2000, 0));
    m_AddRoom(pRoom, bFlag, true);
}

// ---- settings ----

void CZORData::m_ReadDisplaySettings()
{
    Quorin::IAppHost* pApp = m_GetApp();
    if (!pApp)
        return;
    const CString section(L"Settings");
    m_nFPShowsFeet = static_cast<unsigned char>(pApp->m_GetSettingBool(section, CString(L"FPShowsFeet"), true));
    m_nFPShowsMetres = pApp->m_GetSettingInt(section, CString(L"FPShowsMetres"), 1) != 0 ? 1 : 0;
    if (ViewState* pView = m_GetViewState())
        pView->m_SetShowFloorTitles(pApp->m_GetSettingInt(section, CString(L"ShowFloorTitles"), 1) != 0 ? 1 : 0);
    m_nLargestSizeFirst = pApp->m_GetSettingInt(section, CString(L"LargestSizeFirst"), 0) != 0 ? 1 : 0;
    m_SetMetresOrFeet(
        pApp->m_GetSettingInt(section, CString(L"MetresOrFeet"), Quorin::StoredUnits(Quorin::Units::Metres)));
    CRoomItemRadiator::m_SetShowRads(pApp->m_GetSettingInt(section, CString(L"ShowRads"), 0) != 0);
}

int CZORData::m_GetShowFloorTitles()
{
    ViewState* pView = m_GetViewState();
    return pView ? pView->m_GetShowFloorTitles() : 1;
}

void CZORData::m_SetShowFloorTitles(int n)
{
    if (ViewState* pView = m_GetViewState())
        pView->m_SetShowFloorTitles(static_cast<unsigned char>(n));
}

void CZORData::m_RefreshEPCMode()
{
    Quorin::IAppHost* pApp = m_GetApp();
    m_nEPCMode = (pApp && pApp->m_IsEPCEnabled()) ? 1 : 0;
}

CMRect CZORData::m_GetCompassRect()
{
    CRoomItem* pCompass = m_GetCompass();
    return pCompass ? pCompass->m_GetPartRect(-1) : CMRect();
}

// ---- walls ----

namespace {

// One stretching pass. The walls are taken in the order of their start
// coordinate; a wall that faces the next room along the axis (its direction
// given by bPushes) moves every later wall that starts beyond it. The marker
// keeps walls on a line that has already pushed from pushing again.
void StretchPass(std::vector<CNormalWall*> walls, bool bAlongX, const CMVector& vMove)
{
    auto coord = [bAlongX](const CNormalWall* pWall) {
        return bAlongX ? pWall->m_GetStart().x : pWall->m_GetStart().y;
    };
    auto pushes = [bAlongX](const CNormalWall* pWall) {
        const CMVector& v = pWall->m_GetDirection();
        return bAlongX ? (v.x == 0 && v.y > 0) : (v.y == 0 && v.x < 0);
    };
    if (walls.empty())
        return;
    std::stable_sort(walls.begin(), walls.end(),
                     [&coord](const CNormalWall* a, const CNormalWall* b) { return coord(a) < coord(b); });
    int64_t nMarker = static_cast<int64_t>(coord(walls.front())) - 1;
    for (size_t i = 0; i < walls.size(); ++i) {
        CNormalWall* pWall = walls[i];
        const int nAt = coord(pWall);
        if (nAt <= nMarker || pWall->m_IsSingleOutsideSection() || pWall->m_HasOwnThickness() || !pushes(pWall))
            continue;
        bool bMoved = false;
        for (size_t j = i + 1; j < walls.size(); ++j) {
            if (coord(walls[j]) > nAt) {
                walls[j]->m_MoveStartBy(vMove);
                bMoved = true;
            }
        }
        if (bMoved)
            nMarker = nAt;
    }
}

} // namespace

void CZORData::m_SetInternalWallThickness(int nThickness)
{
    if (!WallThickness::IsInRange(nThickness))
        return;
    const int nOld = m_nInternalWallThickness;
    m_nInternalWallThickness = nThickness;

    // The plan is stretched so that every room keeps its inner size.
    std::vector<CNormalWall*> walls;
    for (const auto& floor : m_Floors)
        for (CRoom* pRoom : floor->m_GetRooms().m_GetRooms())
            for (const auto& pWall : pRoom->m_GetWalls())
                if (CNormalWall* pNormal = pWall->m_GetNormalWall())
                    walls.push_back(pNormal);
    StretchPass(walls, true, CMVector(nThickness - nOld, 0));
    StretchPass(walls, false, CMVector(0, nThickness - nOld));

    CZORMapping* pMapping = m_GetMapping();
    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    for (const auto& floor : m_Floors) {
        floor->m_RecalculateRoomsIfChanged(pMapping, nullptr);
        floor->m_RecalculateRooms(pCalculator.get(), pMapping, false);
    }
    m_RecalculateFloors();
}

void CZORData::m_SetExternalWallThickness(int nThickness)
{
    if (!WallThickness::IsInRange(nThickness))
        return;
    m_nExternalWallThickness = nThickness;
    m_nOwnExternalWallThickness.reset();
    CZORMapping* pMapping = m_GetMapping();
    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    for (const auto& floor : m_Floors) {
        // No room changed its shape, but which walls face each other across
        // a gap depends on the thickness: every room cuts its walls into
        // sections again, from thicknesses worked out anew, as a reading of
        // the plan cuts them.
        const std::vector<CRoom*> rooms = floor->m_GetRooms().m_GetRooms();
        for (CRoom* pRoom : rooms) {
            pRoom->m_MarkShapeChanged();
            for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                pWall->m_ResetThicknessCache();
        }
        floor->m_RecalculateRooms(pCalculator.get(), pMapping, false);
        floor->m_RecalculateRoomsIfChanged(pMapping, nullptr);
        floor->m_UpdateItems(true);
        floor->m_ClearExtent();
    }
    m_RecalculateFloors();
}

void CZORData::m_StoreExternalWallThickness(int nThickness)
{
    if (nThickness != m_nExternalWallThickness)
        for (const auto& floor : m_Floors)
            floor->m_ClearExtent();
    m_nExternalWallThickness = nThickness;
    m_nOwnExternalWallThickness.reset();
}

void CZORData::m_LendExternalWallThickness(int nThickness)
{
    const int32_t nOwn = m_GetOwnExternalWallThickness();
    m_StoreExternalWallThickness(nThickness);
    m_nOwnExternalWallThickness = nOwn;
}

void CZORData::m_ApplyExternalThickness(CZORMapping* pMapping)
{
    for (const auto& floor : m_Floors)
        floor->m_ComputeRoomExtents(pMapping, m_nExternalWallThickness);
}

void CZORData::m_ReportProblem(const CString& strText)
{
    TraceText(CString(L"\r\n*** ") + strText + L"\r\n");
}

// ---- building parts ----

BuildingPartRecord* CZORData::m_GetBuildingPart(int nPart)
{
    return (nPart >= 0 && nPart < 8) ? &m_BuildingParts[nPart] : nullptr;
}

void CZORData::m_CountBuildingPart(int nPart, int nDelta)
{
    if (BuildingPartRecord* pPart = m_GetBuildingPart(nPart))
        pPart->m_AddRooms(nDelta);
}

int CZORData::m_GetWallConstruction(int nPart) const
{
    return (nPart >= 0 && nPart < 8) ? m_BuildingParts[nPart].m_GetConstruction() : 0;
}

int CZORData::m_GetWallInsulation(int nPart) const
{
    return (nPart >= 0 && nPart < 8) ? m_BuildingParts[nPart].m_GetInsulation() : 0;
}

void CZORData::m_SetWallConstruction(int nPart, int nValue)
{
    if (BuildingPartRecord* pPart = m_GetBuildingPart(nPart))
        pPart->m_SetConstruction(nValue);
}

void CZORData::m_SetWallInsulation(int nPart, int nValue)
{
    if (BuildingPartRecord* pPart = m_GetBuildingPart(nPart))
        pPart->m_SetInsulation(nValue);
}

// ---- recalculation and extent ----

void CZORData::m_RecalculateAllFloors(CZORMapping* pMapping, bool bFlag)
{
    if (!m_bDocumentOpen)
        return;
    if (m_pCurrentFloor)
        m_pCurrentFloor->m_ComputeExtent(pMapping, m_nExternalWallThickness);
    CRoom* pRemembered = m_GetCurrentRoom();
    m_SetCurrentRoom(nullptr, 0, 0, bFlag);
    // The floors' sections and outlines for the view or the export only: an
    // editing calculator would lay out measure lines and fit items again,
    // changing the plan without a step (after a flip the measures stand
    // mirrored with their walls, not where laying them out puts them).
    Quorin::RoomCalculator calculator;
    for (const auto& floor : m_Floors)
        floor->m_RecalculateRooms(&calculator, pMapping, false);
    m_SetCurrentRoom(pRemembered, 0, 0, bFlag);
}

void CZORData::m_RefreshAreaTitles()
{
    for (const auto& floor : m_Floors)
        floor->m_RefreshTitles();
}

CMRect CZORData::m_ComputeBounds() const
{
    CMRect bounds;
    for (const auto& floor : m_Floors)
        bounds.m_UnionRect(floor->m_GetBounds());
    return bounds;
}

int CZORData::m_UpdateLabelScale(const CMRect& rcExtent, int nWidth, int nHeight)
{
    if (nWidth == 0 && nHeight == 0) {
        const int64_t width = rcExtent.m_Width();
        m_nLabelScale = (7 * width < 60000) ? 2500 : static_cast<int32_t>(7 * width / 24);
    }
    return m_nLabelScale;
}

// ---- document state ----

void CZORData::m_ResetDocument()
{
    m_RefreshEPCMode();
    m_bShowSelectionSuppressed = 0;
    m_bDocumentOpen = 0;
    m_DeleteFloors();
    m_ReadDisplaySettings();
    for (int i = 0; i < 8; ++i)
        m_BuildingParts[i].m_Reset(i);
    m_nChangeMarker = 0;
    m_strPrice.Empty();
    m_strPropertyType.Empty();
    // A new plan holds the serial it reads back with, so that its steps and
    // its saved file give back the plan it is.
    m_strSerial = CString(kUnknownSerial);
    m_pCurrentFloor = m_AddFloor();
    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    {
        CZORMapping mapping;
        ViewState* pView = m_GetViewState();
        m_pCurrentFloor->m_RecalculateRooms(pCalculator.get(), &mapping, pView && pView->m_IsExtensionShown());
    }
    m_ClearCurrentRoom();
    m_UpdateTotals();
    if (pFactory)
        m_pCurrentFloor->m_CreateHouseSides(pFactory.get());
    m_pCurrentFloor->m_UpdateBounds(this, true);
}

void CZORData::m_FinishNewDocument()
{
    m_bShowSelectionSuppressed = 0;
    m_OnStartup();
    m_nChangeMarker = 0;
    m_bPristine = 1;
}

void CZORData::m_SetModified(bool bModified)
{
    if (!bModified) {
        m_nChangeMarker = 0;
        return;
    }
    m_bPristine = 0;
    if (m_nChangeMarker == 0) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        m_nChangeMarker = std::max<int64_t>(1, std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
}

void CZORData::m_AdjustMessageCount(bool bShowing)
{
    if (bShowing)
        ++m_nMessageCount;
    else if (m_nMessageCount > 0)
        --m_nMessageCount;
}

void CZORData::m_AddErrorPath(const CString& strText, int nIndex)
{
    if (strText.IsEmpty()) {
        m_strErrorPath.Empty();
        return;
    }
    CString entry = strText;
    if (nIndex >= 0) {
        wchar_t buffer[32];
        std::swprintf(buffer, 32, L"(%d)", nIndex);
        entry += buffer;
    }
    if (!m_strErrorPath.IsEmpty())
        entry += L".";
    m_strErrorPath = entry + m_strErrorPath;
}

