#include "model/Floor.h"

#include "geometry/Mapping.h"
#include "geometry/PlanTurn.h"
#include "foundation/Archive.h"
#include "foundation/TextTrace.h"
#include "items/RoomItemTitle.h"
#include "model/ChainWalls.h"
#include "model/Factory.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/PlanIds.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/InstanceData.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Wall.h"
#include "model/WallIndex.h"
#include "model/WallSection.h"
#include "model/ZORData.h"
#include "model/RoomCalculator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace {
// Rooms a floor record of the oldest layout can hold: the main room and its
// four house sides. One more is made so that the record fails on it.
constexpr int32_t kPre4911RoomsMade = 6;

// How a room's walls are cut: each section's stretch and the wall it lies
// against.
uint64_t CutsOf(const CRoom& room)
{
    uint64_t nHash = 1469598103934665603ull;
    const auto mix = [&nHash](uint64_t n) { nHash = (nHash ^ n) * 1099511628211ull; };
    ForEachChainWall(room, [&](CNormalWall* pWall) {
        mix(static_cast<uint64_t>(pWall->m_GetSectionCount()));
        for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
            const CWallSection* pSection = pWall->m_GetSection(i);
            mix(static_cast<uint32_t>(pSection->m_GetStart()));
            mix(static_cast<uint32_t>(pSection->m_GetEnd()));
            mix(reinterpret_cast<uintptr_t>(pSection->m_GetAdjoiningWall()));
        }
    });
    return nHash;
}

// Rounds of recutting a pass may add before it stops: each round settles the
// rooms one wall farther from a change, and two are all a plan has needed.
constexpr int kMostRecutRounds = 4;

// ---- outside chains near an edit ----
//
// The walk that links the outside chains steps from an outside section to
// the section its cuts name (CWallSection::m_FindChainTarget). Which of two
// sections stepping onto one keeps the link, and which sections a dead end
// takes off the perimeter, follow the order in which the floor's walk meets
// them: the links of a chain depend on every section that steps into it, and
// on nothing else. A chain part is such a set: the outside sections joined
// by steps either way.

using SectionSet = std::unordered_set<CWallSection*>;

// The outside section the walk steps on to from the section; null where the
// chain ends.
CWallSection* ChainStep(const CWallSection& section)
{
    CWallSection* pTarget = section.m_FindChainTarget();
    return pTarget != nullptr && pTarget->m_HasNoAdjoiningWall() ? pTarget : nullptr;
}

template <typename Fn>
void ForEachOutsideSection(const CRoom& room, Fn&& fn)
{
    ForEachChainWall(room, [&fn](CNormalWall* pWall) {
        for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
            CWallSection* pSection = pWall->m_GetSection(i);
            if (pSection->m_HasNoAdjoiningWall())
                fn(pSection);
        }
    });
}

// The rooms with the rooms their sections lie against.
std::vector<CRoom*> WithNeighbours(const std::vector<CRoom*>& rooms)
{
    std::vector<CRoom*> result = rooms;
    std::unordered_set<const CRoom*> seen(rooms.begin(), rooms.end());
    for (const CRoom* pRoom : rooms)
        ForEachChainWall(*pRoom, [&](const CNormalWall* pWall) {
            for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
                const CWall* pAdjoining = pWall->m_GetSection(i)->m_GetAdjoiningWall();
                CRoom* pOther = pAdjoining != nullptr ? pAdjoining->m_GetRoom() : nullptr;
                if (pOther != nullptr && seen.insert(pOther).second)
                    result.push_back(pOther);
            }
        });
    return result;
}

// The chain parts holding the given sections. A step leads into the
// section's room, a room one of its sections lies against, or a room one of
// that room's sections lies against: the sections that step onto a section
// are found in the rooms within two neighbour searches of its room.
SectionSet ChainPartsOf(std::vector<CWallSection*> pending, Quorin::WallIndex& index, int nInternal)
{
    SectionSet reached;
    std::unordered_set<const CRoom*> searched;
    std::unordered_set<const CRoom*> scanned;
    std::unordered_map<const CWallSection*, std::vector<CWallSection*>> steppingOnto;
    const auto scan = [&scanned, &steppingOnto](const CRoom* pRoom) {
        if (!scanned.insert(pRoom).second)
            return;
        ForEachOutsideSection(*pRoom, [&steppingOnto](CWallSection* pSection) {
            if (CWallSection* pTarget = ChainStep(*pSection))
                steppingOnto[pTarget].push_back(pSection);
        });
    };
    while (!pending.empty()) {
        std::vector<CRoom*> rooms;
        // Only outside sections take part.
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [](const CWallSection* pSection) { return !pSection->m_HasNoAdjoiningWall(); }),
                      pending.end());
        for (CWallSection* pSection : pending) {
            CRoom* pRoom = pSection->m_GetRoom();
            if (pRoom != nullptr && reached.count(pSection) == 0 && searched.insert(pRoom).second)
                rooms.push_back(pRoom);
        }
        if (!rooms.empty()) {
            for (CRoom* pRoom : index.m_FindRoomsNear(index.m_FindRoomsNear(rooms, nInternal), nInternal))
                scan(pRoom);
        }
        std::vector<CWallSection*> next;
        for (CWallSection* pSection : pending) {
            if (!reached.insert(pSection).second)
                continue;
            if (CWallSection* pTarget = ChainStep(*pSection))
                next.push_back(pTarget);
            const auto it = steppingOnto.find(pSection);
            if (it != steppingOnto.end())
                next.insert(next.end(), it->second.begin(), it->second.end());
        }
        pending.swap(next);
    }
    return reached;
}

// One pass of the floor's walk over the sections of the set, in floor order:
// rooms in list order (the rooms given), walls in ring order, sections in
// wall order.
void LinkChainParts(const std::vector<CRoom*>& rooms, const SectionSet& sections)
{
    for (CRoom* pRoom : rooms)
        ForEachChainWall(*pRoom, [&sections](CNormalWall* pWall) {
            if (pWall->m_GetOutsideSectionCount() <= 0)
                return;
            for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
                CWallSection* pSection = pWall->m_GetSection(i);
                if (sections.count(pSection) != 0 && pSection->m_IsOnPerimeter()
                    && pSection->m_GetNextPerimeterSection() == nullptr)
                    pSection->m_LinkForward();
            }
        });
}

// Before the given rooms are recalculated: a step reads the cuts of the
// section's room, of the rooms its sections lie against and of the rooms
// theirs lie against, so the steps of the rooms two neighbours from them may
// change. The chain parts they leave lose them: where they stepped to, and
// what they were linked to, is kept (in the rooms not given, whose sections
// stay).
std::vector<CWallSection*> SectionsLeftBy(const std::vector<CRoom*>& rooms)
{
    const std::unordered_set<const CRoom*> recalculated(rooms.begin(), rooms.end());
    std::vector<CWallSection*> left;
    const auto keep = [&recalculated, &left](CWallSection* pSection) {
        if (pSection != nullptr && recalculated.count(pSection->m_GetRoom()) == 0)
            left.push_back(pSection);
    };
    for (CRoom* pRoom : WithNeighbours(WithNeighbours(rooms)))
        ForEachChainWall(*pRoom, [&keep](CNormalWall* pWall) {
            for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
                CWallSection* pSection = pWall->m_GetSection(i);
                keep(pSection->m_GetPrevPerimeterSection());
                keep(pSection->m_GetNextPerimeterSection());
                if (pSection->m_HasNoAdjoiningWall()) {
                    keep(pSection);
                    keep(ChainStep(*pSection));
                }
            }
        });
    return left;
}

// After the rooms were recalculated: the chain parts that hold the sections
// left, or the outside sections near the recalculated rooms now, are linked
// again as the floor's walk links them, twice as a recalculation of the
// whole floor does (the walk when it relinks, then its thickness pass); the
// others keep their links. A section whose adjoining wall went with the
// recalculation lies outside now. The corners that follow the chains are
// worked out again where they may have changed. Answers the rooms whose
// corners or chains were worked out again, in list order.
std::vector<CRoom*> RelinkNear(Quorin::WallIndex& index, const std::vector<CRoom*>& recalculated,
                               std::vector<CWallSection*> seeds, int nInternal, int nExternal)
{
    const std::vector<CRoom*> near = index.m_FindRoomsNear(recalculated, nInternal);
    for (CRoom* pRoom : WithNeighbours(near))
        ForEachOutsideSection(*pRoom, [&seeds](CWallSection* pSection) { seeds.push_back(pSection); });
    const SectionSet parts = ChainPartsOf(std::move(seeds), index, nInternal);
    std::vector<CRoom*> linked;
    for (CWallSection* pSection : parts) {
        pSection->m_ClearLinks();
        pSection->m_SetPerimeterFlag(true);
        linked.push_back(pSection->m_GetRoom());
    }
    index.m_SortInListOrder(linked);
    LinkChainParts(linked, parts);
    LinkChainParts(linked, parts);
    for (CRoom* pRoom : near)
        ForEachChainWall(*pRoom, [=](CNormalWall* pWall) { pWall->m_CalcOuterCorner(nInternal, nExternal); });
    linked.insert(linked.end(), near.begin(), near.end());
    index.m_SortInListOrder(linked);
    return linked;
}

// What a wall's labels take from the mapping: its scale.
int64_t ScaleOf(const CZORMapping* pMapping)
{
    return pMapping != nullptr ? pMapping->m_GetIntScale() : CZORMapping().m_GetIntScale();
}
} // namespace

CFloor::CFloor(CZORData* pData, bool bMainFloor, int32_t nFloorNumber)
    : m_pData(pData)
    , m_nFloorNumber(nFloorNumber)
    , m_bMainFloor(bMainFloor)
{
}

CFloor::~CFloor()
{
    m_DestroyContents();
}

void CFloor::m_DestroyContents()
{
    m_pPerimeter.reset();
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_ClearSectionLinks();
    m_Rooms.m_Clear();
    m_HouseSides.m_Clear();
    m_pCurrentRoom = nullptr;
}

void CFloor::m_SetDefaultTitle(int nLevel)
{
    if (CRoomItemTitleFloor* pTitle = m_GetTitleItem())
        pTitle->m_SetName(m_GetFloorName(nLevel));
}

int CFloor::m_GetExternalWallThickness(bool bFlag, CPerimeter* pPerimeter)
{
    const int nThickness = m_pData->m_GetExternalWallThickness();
    if (bFlag && pPerimeter)
        return pPerimeter->m_RebuildHeatLossSections(nThickness);
    return nThickness;
}

void CFloor::m_RecalculateRooms(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping, bool bCountedOnly)
{
    m_RecalculateAllRooms(pCalculator, bCountedOnly, pMapping);
    // Only once every room is recalculated: the index lists look at the
    // neighbours' walls.
    m_RefreshWallIndexes(pMapping);
    if (bCountedOnly)
        m_bSettled = false;
    else
        m_NoteSettled(pMapping);
}

void CFloor::m_SettleOutsideChains()
{
    // An edit that recalculates some rooms (or none: a merge of collinear
    // walls, a room marked as a cupboard) leaves chains linked as those
    // rooms found them; the perimeter is walked along chains linked as the
    // pass over every room links them, which a plan read back walks.
    m_RelinkOutsideChains();
    const int nInternal = m_pData->m_GetInternalWallThickness();
    const int nExternal = m_pData->m_GetExternalWallThickness();
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_ApplyThicknessDefaults(nInternal, nExternal);
}

void CFloor::m_UpdatePerimeter()
{
    std::unique_ptr<CPerimeter> pNew = m_CreatePerimeter(1);
    if (!pNew)
        return;
    m_SettleOutsideChains();
    CZORMapping mapping;
    pNew->m_Rebuild(&mapping);
    const int nThickness = m_pData->m_GetExternalWallThickness();
    if (m_pPerimeter)
        pNew->m_TakeOver(*m_pPerimeter, nThickness);
    m_pPerimeter = std::move(pNew);
    m_pPerimeter->m_ApplyThickness(nThickness);
}

void CFloor::m_RebuildPerimeter(CZORMapping* pMapping, int nKind)
{
    std::unique_ptr<CPerimeter> pNew = m_CreatePerimeter(nKind);
    if (!pNew)
        return;
    m_SettleOutsideChains();
    pNew->m_Rebuild(pMapping);
    if (m_pPerimeter && m_pPerimeter->m_IsDetached()) {
        // Read from the file and never rebuilt: the surveyor's sections are
        // only in it, none in the room walls' copies yet.
        pNew->m_TakeOver(*m_pPerimeter, m_pData->m_GetExternalWallThickness());
    } else if (m_pPerimeter) {
        m_GetExternalWallThickness(nKind != 0, pNew.get());
    }
    m_pPerimeter = std::move(pNew);
    m_pPerimeter->m_ApplyThickness(m_pData->m_GetExternalWallThickness());
}

CPerimeter* CFloor::m_GetPerimeter(CZORMapping* pMapping, bool bRebuild, int nKind)
{
    // A perimeter whose lengths are being summed stays: its walls ask for
    // their heat-loss sections through here.
    if (m_pPerimeter && m_pPerimeter->m_IsInUse())
        return m_pPerimeter.get();
    if (bRebuild && (!m_pPerimeter || m_pPerimeter->m_nKind != nKind || m_pPerimeter->m_IsDetached()))
        m_RebuildPerimeter(pMapping, nKind);
    return m_pPerimeter.get();
}

void CFloor::m_RecalculateWithPerimeter(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping, bool bFlag)
{
    m_RecalculateAllRooms(pCalculator, bFlag, pMapping);
    if (CRoomItemTitleFloor* pTitle = m_GetTitleItem())
        pTitle->m_InvalidateDrawing();
    m_RebuildPerimeter(pMapping, bFlag ? 1 : 0);
}

int64_t CFloor::m_GetAlternativeWallArea(CZORMapping* pMapping)
{
    CPerimeter* pPerimeter = m_GetPerimeter(pMapping, true, 1);
    return pPerimeter != nullptr ? pPerimeter->m_GetAlternativeWallArea(-1) : 0;
}

bool CFloor::m_IsTitleOutside(CZORMapping* pMapping, int nKind)
{
    CRoomItemTitleFloor* pTitle = m_GetTitleItem();
    if (m_Rooms.m_IsEmpty() || pTitle == nullptr)
        return true;
    const CMPoint ptCentre = pTitle->m_GetPartRect(-1).m_CenterPoint();
    CPerimeter* pPerimeter = m_GetPerimeter(pMapping, true, nKind);
    if (pPerimeter == nullptr)
        return true;
    std::vector<CMPolygon> outlines;
    pPerimeter->m_GetFarFacePolygons(pPerimeter->m_GetLoops(), outlines);
    return std::none_of(outlines.begin(), outlines.end(),
                        [&](const CMPolygon& outline) { return outline.m_ContainsPoint(ptCentre); });
}

bool CFloor::m_IsTitleOutsideBuilding(CZORMapping* pMapping, bool bExtensionView)
{
    if (m_pData == nullptr || m_pData->m_GetShowFloorTitles() == 0)
        return true;
    const int nKind = m_pPerimeter ? m_pPerimeter->m_nKind : (bExtensionView ? 1 : 0);
    return m_IsTitleOutside(pMapping, nKind);
}

void CFloor::m_UpdateTitleItem(CZORMapping* pMapping, int nKind)
{
    CRoomItemTitleFloor* pTitle = m_GetTitleItem();
    if (pTitle == nullptr || !pTitle->m_IsUserPlaced() || m_IsTitleOutside(pMapping, nKind))
        return;
    pTitle->m_SetUserPlaced(false);
    pTitle->m_InvalidateDrawing();
}

CWall* CFloor::m_FindWallAt(CZORMapping* /*pMapping*/, const CMPoint& /*pt*/)
{
    return nullptr;
}

CWall* CFloor::m_FindWallAtWithin(CZORMapping* /*pMapping*/, const CMPoint& /*pt*/, int /*nTolerance*/)
{
    return nullptr;
}

CMRect CFloor::m_GetExtent(CZORMapping* pMapping, int nAllowance)
{
    CMRect rc = m_GetExtentWithTitle(pMapping, nAllowance);
    if (m_pData->m_GetMainFloor() == this && m_pData->m_HasCompass())
        rc.m_UnionRect(m_pData->m_GetCompassRect());
    return rc;
}

CFloor* CFloor::m_GetNeighbourFloor()
{
    if (m_bMainFloor)
        return nullptr;
    return m_pData->m_GetAdjacentFloor(this, m_pData->m_IsAboveMainFloor(this));
}

void CFloor::m_ReportProblem(const CString& strText)
{
    TraceText(CString(L"\r\n*** ") + strText + L"\r\n");
}

CZORInterface* CFloor::m_GetInterface() const
{
    return m_pData->m_GetInterface();
}

Quorin::IPlanInterface* CFloor::m_GetPlanInterface() const
{
    CZORInstanceData* pInstance = m_pData != nullptr ? m_pData->m_GetInstanceData() : nullptr;
    return pInstance != nullptr ? pInstance->m_GetPlanInterface() : nullptr;
}

int CFloor::m_GetRoomIndex(const CRoom* pRoom) const
{
    return pRoom ? m_Rooms.m_IndexOfId(pRoom->m_GetId()) : -1;
}

CRoom* CFloor::m_GetNextRoom(const CRoom* pRoom) const
{
    const std::vector<CRoom*> rooms = m_Rooms.m_GetRooms();
    auto it = std::find(rooms.begin(), rooms.end(), pRoom);
    if (it == rooms.end() || it + 1 == rooms.end())
        return nullptr;
    return *(it + 1);
}

int32_t CFloor::m_GetAverageHeight(int32_t nPart) const
{
    int64_t nWeighted = 0;
    int64_t nArea = 0;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_IsExternalRoom() || pRoom->m_IsHollowWalls())
            continue;
        if (nPart != -1 && pRoom->m_GetBuildingPart() != nPart)
            continue;
        const int64_t nRoomArea = pRoom->m_GetArea(3);
        nWeighted += nRoomArea * pRoom->m_GetCeilingHeight(0);
        nArea += nRoomArea;
    }
    return nArea > 0 ? static_cast<int32_t>(nWeighted / nArea) : 0;
}

CRoom* CFloor::m_CreateRoom()
{
    std::unique_ptr<Factory> pFactory = m_pData->m_CreateFactory();
    return pFactory ? m_Rooms.m_CreateRoom(pFactory.get(), this, &m_Rooms) : nullptr;
}

CRoom* CFloor::m_AddNewRoom()
{
    CRoom* pRoom = m_CreateRoom();
    if (!pRoom)
        return nullptr;
    std::unique_ptr<Factory> pFactory = m_pData->m_CreateFactory();
    CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString());
    if (CRoomItemTitleRoom* pTitle = pArea->m_GetTitleItem())
        pTitle->m_SetName(CString(L"(New_Room)"));
    return pRoom;
}

void CFloor::m_ClearRooms()
{
    m_Rooms.m_Clear();
}

void CFloor::m_ForgetRoom(const CRoom* pRoom)
{
    if (m_pCurrentRoom == pRoom)
        m_pCurrentRoom = nullptr;
    m_Rooms.m_ForgetId(pRoom->m_GetId());
}

bool CFloor::m_IsHouseSidesList(const RoomList* pList) const
{
    if (!pList)
        return false;
    if (pList == &m_HouseSides)
        return true;
    return pList->m_GetCount() == m_HouseSides.m_GetCount() && pList->m_GetRooms() == m_HouseSides.m_GetRooms();
}

CRoom* CFloor::m_GetRoomAt(CZORMapping* pMapping, const CMPoint& pt)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        if (pRoom->m_HitTest(pMapping, pt))
            return pRoom;
    return nullptr;
}

std::vector<CRoom*> CFloor::m_GetRoomsInOrder()
{
    return RoomList::m_GetOrdered(&m_Rooms, m_bMainFloor);
}

void CFloor::m_CreateHouseSides(Factory* pFactory)
{
    struct Side {
        int32_t nKind;
        const wchar_t* pTitle;
        int32_t nSubType;
    };
    static const Side kSides[] = {
        {9, L"(Front_of_House)", 11},
        {10, L"(Side_of_House)", 12},
        {11, L"(Side_of_House)", 13},
        {12, L"(Rear_of_House)", 14},
    };
    for (const Side& side : kSides) {
        CRoom* pRoom = m_HouseSides.m_CreateRoom(pFactory, this, &m_HouseSides);
        if (!pRoom)
            return;
        CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory, side.nKind, CString(side.pTitle));
        if (CRoomItem* pFirst = pArea->m_GetFirstItem())
            pFirst->m_SetSubType(side.nSubType);
    }
}

CRoom* CFloor::m_GetHouseSideByName(const CString& strName) const
{
    static const wchar_t* const kNames[] = {L"front", L"left", L"right", L"rear"};
    for (int i = 0; i < 4; ++i)
        if (strName.CompareNoCase(CString(kNames[i])) == 0)
            return m_HouseSides.m_GetAt(i);
    return nullptr;
}

CString CFloor::m_GetTitle() const
{
    CRoomItemTitleFloor* pTitle = m_GetTitleItem();
    return pTitle ? pTitle->m_GetName() : CString();
}

CString CFloor::m_GetFloorName(int nLevel)
{
    static const wchar_t* const kAbove[] = {L"Ground Floor", L"First Floor",   L"Second Floor",
                                            L"Third Floor",  L"Fourth Floor",  L"Fifth Floor",
                                            L"Sixth Floor",  L"Seventh Floor", L"Eighth Floor"};
    if (nLevel >= 9)
        return CString(L"Top Floor");
    if (nLevel >= 0)
        return CString(kAbove[nLevel]);
    if (nLevel == -1)
        return CString(L"Basement");
    if (nLevel == -2)
        return CString(L"Sub-basement");
    return CString(L"Lower Floor");
}

// ---- stairs ----

void CFloor::m_RefreshStairwells()
{
    CFloor* pPrevious = m_pData->m_GetCurrentFloor();
    const bool bChanged = pPrevious != this;
    if (bChanged)
        m_pData->m_SetCurrentFloor(this);
    CFloor* pAbove = m_pData->m_GetAdjacentFloor(this, false);
    CFloor* pBelow = m_pData->m_GetAdjacentFloor(this, true);
    m_Stairs.clear();
    m_pData->m_RegisterStairsOf(pAbove, true);
    m_pData->m_RegisterStairsOf(pBelow, false);
    if (bChanged)
        m_pData->m_SetCurrentFloor(pPrevious);
}

void CFloor::m_GatherStairwells()
{
    m_Stairs.clear();
    if (CFloor* pAbove = m_pData->m_GetAdjacentFloor(this, false))
        pAbove->m_OfferToItems(this, 1);
    if (CFloor* pBelow = m_pData->m_GetAdjacentFloor(this, true))
        pBelow->m_OfferToItems(this, 0);
}

void CFloor::m_RemoveStairs(const CRoomItemStairs* pStairs)
{
    m_Stairs.erase(std::remove(m_Stairs.begin(), m_Stairs.end(), pStairs), m_Stairs.end());
}

void CFloor::m_OfferToItems(CFloor* pCurrentFloor, int nSubType)
{
    if (!pCurrentFloor)
        return;
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_CollectItemsOfSubType(pCurrentFloor, nSubType);
}

// ---- bounds ----

void CFloor::m_UpdateBounds(CZORData* pData, bool bForce)
{
    const CMRect previous = m_rcRoomBounds;
    m_rcRoomBounds.m_SetRectEmpty();
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        if (!pRoom->m_IsExternalRoom())
            m_rcRoomBounds.m_UnionRect(pRoom->m_GetBounds());
    if (!bForce && previous == m_rcRoomBounds)
        return;
    pData->m_SetBounds(pData->m_ComputeBounds());
    pData->m_UpdateLabelScale(pData->m_GetBounds(), 0, 0);
    m_RefreshTitles();
}

void CFloor::m_InvalidateTitleDrawing()
{
    if (CRoomItemTitleFloor* pTitle = m_GetTitleItem())
        pTitle->m_InvalidateDrawing();
}

void CFloor::m_RefreshTitles()
{
    m_InvalidateTitleDrawing();
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        for (const auto& pArea : pRoom->m_GetNamedAreas())
            pArea->m_InvalidateTitle();
}

namespace {

// The single point at the start of the first wall of the first room, the
// seed that the floor's extents grow from.
CMRect FirstWallStart(const RoomList& rooms)
{
    CRoom* pFirst = rooms.m_GetAt(0);
    if (!pFirst || pFirst->m_GetWallCount() == 0)
        return CMRect();
    const CMPoint pt = pFirst->m_GetWall(0)->m_GetStart();
    return CMRect(pt, pt);
}

} // namespace

CMRect CFloor::m_GetRoomExtent()
{
    if (m_Rooms.m_IsEmpty()) {
        CFloor* pNeighbour = m_GetNeighbourFloor();
        return pNeighbour ? pNeighbour->m_GetRoomExtent() : CMRect();
    }
    CMRect rc = FirstWallStart(m_Rooms);
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        rc.m_UnionRect(pRoom->m_GetWallBounds());
    return rc;
}

CMRect CFloor::m_ComputeExtent(CZORMapping* pMapping, int nAllowance)
{
    CRoomItemTitleFloor* pTitle = m_GetTitleItem();
    if (pTitle)
        pTitle->m_SetCachedRect(CMRect());
    CMRect rc;
    if (!m_Rooms.m_IsEmpty()) {
        rc = FirstWallStart(m_Rooms);
        for (CRoom* pRoom : m_Rooms.m_GetRooms())
            rc.m_UnionRect(pRoom->m_GetExtent(pMapping, nAllowance));
        // The stairs that reach this floor from above or below are shown on
        // it too.
        m_AddStairsRects(rc, pMapping);
    } else if (CFloor* pNeighbour = m_GetNeighbourFloor()) {
        rc = pNeighbour->m_GetCachedExtent(pMapping, nAllowance);
    }
    m_rcExtent = rc;
    return m_rcExtent;
}

CMRect CFloor::m_GetCachedExtent(CZORMapping* pMapping, int nAllowance)
{
    if (m_rcExtent.m_IsRectNull())
        m_ComputeExtent(pMapping, nAllowance);
    return m_rcExtent;
}

void CFloor::m_ClearExtent()
{
    m_rcExtent.m_SetRectEmpty();
    if (!m_bRoomExtentsCached)
        return;
    for (const auto& pRoom : m_Rooms)
        pRoom->m_ClearExtent();
    m_bRoomExtentsCached = false;
}

CMPoint CFloor::m_GetAutoTitlePlace(CZORMapping* pMapping)
{
    CRoomItemTitleFloor* pTitle = m_GetTitleItem();
    if (pTitle == nullptr)
        return CMPoint();
    if (pTitle->m_IsUserPlaced() || m_pData == nullptr || m_pData->m_GetShowFloorTitles() == 0)
        return pTitle->m_GetPos();
    // A room's kept extent does not follow every change of its items: the
    // title is placed from extents measured now, as a plan read back
    // measures them.
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_ClearExtent();
    m_rcExtent.m_SetRectEmpty();
    return pTitle->m_GetAutoPlace(pMapping);
}

void CFloor::m_PlaceAutoTitle(CZORMapping* pMapping)
{
    CRoomItemTitleFloor* pTitle = m_GetTitleItem();
    if (pTitle == nullptr)
        return;
    const CMPoint pt = m_GetAutoTitlePlace(pMapping);
    if (pt != pTitle->m_GetPos()) {
        pTitle->m_SetPos(pt);
        pTitle->m_InvalidateDrawing();
    }
}

CMRect CFloor::m_GetExtentWithTitle(CZORMapping* pMapping, int nAllowance)
{
    CRoomItemTitleFloor* pTitle = m_GetTitleItem();
    // The title is measured where the next paint places it; the plan keeps
    // the place it holds until then.
    const CMPoint ptTitle = m_GetAutoTitlePlace(pMapping);
    CMRect rc = m_GetCachedExtent(pMapping, nAllowance);
    if (pTitle != nullptr) {
        const CMPoint ptHeld = pTitle->m_GetPos();
        if (ptTitle != ptHeld) {
            pTitle->m_SetPos(ptTitle);
            pTitle->m_InvalidateDrawing();
        }
        pTitle->m_BuildMetaDraw(m_pData, pMapping);
        rc.m_UnionRect(pTitle->m_GetPartRect(-1));
        if (ptTitle != ptHeld) {
            pTitle->m_SetPos(ptHeld);
            pTitle->m_InvalidateDrawing();
        }
    }
    return rc;
}

// ---- passes over all rooms ----

void CFloor::m_RecalculateAllRooms(Quorin::RoomCalculator* pCalculator, bool bCountedOnly, CZORMapping* pMapping)
{
    // Each pass completes over all rooms before the next begins: a room's
    // sections look at its neighbours' walls as the previous pass left them.
    std::unique_ptr<Quorin::RoomCalculator> pDefault;
    if (!pCalculator) {
        pDefault = std::make_unique<Quorin::RoomCalculator>();
        pCalculator = pDefault.get();
    }
    const int nInternal = m_pData->m_GetInternalWallThickness();
    const int nExternal = m_pData->m_GetExternalWallThickness();
    const std::vector<CRoom*> rooms = m_Rooms.m_GetRooms();
    for (CRoom* pRoom : rooms)
        pRoom->m_CalcCorners(nInternal, nExternal);
    std::vector<uint64_t> cuts;
    cuts.reserve(rooms.size());
    for (CRoom* pRoom : rooms)
        cuts.push_back(CutsOf(*pRoom));
    pCalculator->m_BeginFloorPass();
    for (CRoom* pRoom : rooms)
        if (!bCountedOnly || pRoom->m_IsCountedRoom())
            pCalculator->m_CalculateRoom(pRoom, m_pData, pMapping, bCountedOnly);
    pCalculator->m_EndFloorPass(this, pMapping, bCountedOnly);
    // Where a wall meets the corner of a neighbour, its cut there follows
    // the neighbour's cuts as they stood when it was recalculated: a room
    // recalculated before its neighbour was cut would keep a cut that the
    // next pass (a turn, a load) gives otherwise. The rooms lying against a
    // room whose cuts changed are recalculated again until none changes.
    for (int nRound = 0; nRound < kMostRecutRounds; ++nRound) {
        std::vector<CRoom*> recut;
        for (size_t i = 0; i < rooms.size(); ++i) {
            const uint64_t nCuts = CutsOf(*rooms[i]);
            if (nCuts != cuts[i])
                recut.push_back(rooms[i]);
            cuts[i] = nCuts;
        }
        if (recut.empty() || !m_MarkNeighboursChanged(recut, false))
            break;
        for (CRoom* pRoom : rooms)
            if (!bCountedOnly || pRoom->m_IsCountedRoom())
                pRoom->m_RecalculateIfChanged(m_pData, pMapping);
    }
    m_SettleOutsideChains();
}

void CFloor::m_RelinkOutsideChains()
{
    // A room's recalculation links its chains into neighbours not yet
    // recalculated, and a dead end found there takes a section off the
    // perimeter for good: what the chains became would depend on the order
    // of the rooms and on the pass before. Every section starts afresh and
    // the chains are walked once more, now that every room's walls are cut.
    const std::vector<CRoom*> rooms = m_Rooms.m_GetRooms();
    for (CRoom* pRoom : rooms)
        ForEachChainWall(*pRoom, [](CNormalWall* pWall) {
            for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
                CWallSection* pSection = pWall->m_GetSection(i);
                pSection->m_ClearLinks();
                pSection->m_SetPerimeterFlag(true);
            }
        });
    for (CRoom* pRoom : rooms)
        ForEachChainWall(*pRoom, [](CNormalWall* pWall) { pWall->m_LinkPerimeterSections(); });
}

namespace {

#ifndef NDEBUG
// Debug builds check the walls' kept lists against a scan of every section
// of the floor: a room lying against a given one, or one a given room lies
// against, that the lists missed (or named wrongly) stops the program.
void CheckAgainstScan(const std::vector<CRoom*>& floorRooms, const std::vector<CRoom*>& rooms,
                      const std::vector<CRoom*>& found)
{
    const auto isGiven = [&rooms](const CRoom* pRoom) {
        return std::find(rooms.begin(), rooms.end(), pRoom) != rooms.end();
    };
    std::vector<CRoom*> scanned;
    for (CRoom* pRoom : floorRooms) {
        const bool bGiven = isGiven(pRoom);
        ForEachChainWall(*pRoom, [&](CNormalWall* pWall) {
            for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
                const CWall* pAdjoining = pWall->m_GetSection(i)->m_GetAdjoiningWall();
                CRoom* pOther = pAdjoining != nullptr ? pAdjoining->m_GetRoom() : nullptr;
                if (pOther == nullptr || pOther == pRoom)
                    continue;
                if (isGiven(pOther))
                    scanned.push_back(pRoom);
                if (bGiven)
                    scanned.push_back(pOther);
            }
        });
    }
    std::vector<CRoom*> listed = found;
    for (std::vector<CRoom*>* pList : {&listed, &scanned}) {
        std::sort(pList->begin(), pList->end());
        pList->erase(std::unique(pList->begin(), pList->end()), pList->end());
    }
    if (listed != scanned) {
        std::fprintf(stderr, "rooms lying against the given ones: %zu listed, %zu scanned\n", listed.size(),
                     scanned.size());
        std::abort();
    }
}
#endif

} // namespace

bool CFloor::m_MarkNeighboursChanged(const std::vector<CRoom*>& rooms, bool bNear)
{
    // The rooms of this floor with a section against a wall of one of the
    // given rooms, and those the given rooms' sections lie against: two
    // given rooms lying against each other are both marked. Each wall keeps
    // the sections lying against it, so only the given rooms are walked.
    const auto onFloor = [this](const CRoom* pRoom) { return m_Rooms.m_Contains(pRoom); };
    const auto isGiven = [&rooms](const CRoom* pRoom) {
        return std::find(rooms.begin(), rooms.end(), pRoom) != rooms.end();
    };
    std::vector<CRoom*> neighbours;
    const auto markAgainst = [&](const CWall& wall, const CRoom* pGiven) {
        for (const CWallSection* pSection : wall.m_GetSectionsAgainst()) {
            CNormalWall* pOwner = pSection->m_GetWall();
            CRoom* pOther = pOwner != nullptr ? pOwner->m_GetRoom() : nullptr;
            if (pOther == nullptr || pOther == pGiven || !onFloor(pOther))
                continue;
            const auto& walls = pOther->m_GetWalls();
            if (std::any_of(walls.begin(), walls.end(), [pOwner](const auto& p) { return p.get() == pOwner; }))
                neighbours.push_back(pOther);
        }
    };
    for (auto it = rooms.begin(); it != rooms.end(); ++it) {
        CRoom* pGiven = *it;
        if (std::find(rooms.begin(), it, pGiven) != it)
            continue;
        // A given room's own sections count only for a room of this floor.
        if (onFloor(pGiven)) {
            ForEachChainWall(*pGiven, [&](CNormalWall* pWall) {
                for (int i = 0; i < pWall->m_GetSectionCount(); ++i) {
                    const CWall* pAdjoining = pWall->m_GetSection(i)->m_GetAdjoiningWall();
                    CRoom* pOther = pAdjoining != nullptr ? pAdjoining->m_GetRoom() : nullptr;
                    if (pOther != nullptr && pOther != pGiven)
                        neighbours.push_back(pOther);
                }
            });
        }
        for (const auto& pWall : pGiven->m_GetWalls())
            if (pWall->m_GetRoom() == pGiven)
                markAgainst(*pWall, pGiven);
        for (const auto& pWall : pGiven->m_GetExtraWalls())
            if (pWall->m_GetRoom() == pGiven)
                markAgainst(*pWall, pGiven);
    }
#ifndef NDEBUG
    CheckAgainstScan(m_Rooms.m_GetRooms(), rooms, neighbours);
#endif
    if (bNear) {
        for (CRoom* pRoom : m_GetWallIndex().m_FindRoomsNear(rooms, m_pData->m_GetInternalWallThickness()))
            if (!isGiven(pRoom))
                neighbours.push_back(pRoom);
    }
    for (CRoom* pRoom : neighbours)
        pRoom->m_MarkShapeChanged();
    return !neighbours.empty();
}

void CFloor::m_RecalculateRoomsIfChanged(CZORMapping* pMapping, const CRoom* pExcept)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        if (pRoom != pExcept)
            pRoom->m_RecalculateIfChanged(m_pData, pMapping);
}

// ---- neighbour search ----

Quorin::WallIndex& CFloor::m_GetWallIndex()
{
    if (!m_pWallIndex)
        m_pWallIndex = std::make_unique<Quorin::WallIndex>(m_Rooms);
    return *m_pWallIndex;
}

void CFloor::m_NoteWallsChanged(const CRoom* pRoom)
{
    if (m_pWallIndex)
        m_pWallIndex->m_MarkRoomChanged(pRoom);
}

void CFloor::m_NoteOwnThickness(int32_t nThickness)
{
    // The whole road's passes give every wall its corners again for it.
    m_bSettled = false;
    if (m_pWallIndex)
        m_pWallIndex->m_NoteOwnThickness(nThickness);
}

void CFloor::m_RecalculateEditedRooms(const std::vector<CRoom*>& rooms, CZORMapping* pMapping)
{
    const int nInternal = m_pData->m_GetInternalWallThickness();
    const int nExternal = m_pData->m_GetExternalWallThickness();
    Quorin::WallIndex& index = m_GetWallIndex();
    const std::vector<CRoom*> affected = index.m_FindRoomsNear(rooms, nInternal);
    std::vector<CWallSection*> left = SectionsLeftBy(affected);
    for (CRoom* pRoom : affected)
        pRoom->m_Recalculate(m_pData, pMapping);
    RelinkNear(index, affected, std::move(left), nInternal, nExternal);
}

void CFloor::m_NoteSettled(const CZORMapping* pMapping)
{
    m_nSettledGeneration = m_pWallIndex != nullptr ? m_pWallIndex->m_GetCurrentGeneration() : 0;
    m_nSettledScale = ScaleOf(pMapping);
    m_bSettled = m_nSettledGeneration != 0;
}

CFloor::NearEdit CFloor::m_RecalculateNearEdit(CRoom* pRoom, CZORMapping* pMapping,
                                               const std::function<void()>& calculateRoom)
{
    bool bHasWalls = false;
    if (pRoom != nullptr)
        ForEachChainWall(*pRoom, [&bHasWalls](const CNormalWall*) { bHasWalls = true; });
    if (!m_bSettled || !bHasWalls || m_pWallIndex == nullptr || pRoom->m_GetFloor() != this
        || ScaleOf(pMapping) != m_nSettledScale || !m_pWallIndex->m_IsUnchangedSince(m_nSettledGeneration, pRoom))
        return NearEdit::NotTaken;
    Quorin::WallIndex& index = *m_pWallIndex;
    const int nInternal = m_pData->m_GetInternalWallThickness();
    const int nExternal = m_pData->m_GetExternalWallThickness();
    // The index has not read the room since the floor settled: the rooms
    // near where its walls were then, which every room lying against it is,
    // and near where they are now.
    const std::vector<CRoom*> reach = index.m_FindRoomsNear({pRoom}, nInternal);
    if (std::find(reach.begin(), reach.end(), pRoom) == reach.end())
        return NearEdit::NotTaken;
    m_bSettled = false;
    std::vector<CWallSection*> left = SectionsLeftBy(reach);
    const uint64_t nRevision = m_Rooms.m_GetRevision();
    calculateRoom();
    if (m_Rooms.m_GetRevision() != nRevision) {
        // The room list changed under the calculation: the whole road goes
        // on.
        m_MarkNeighboursChanged({pRoom}, true);
        return NearEdit::RoomCalculated;
    }

    // The rooms the whole road marks: those with a section against the
    // room, those its sections lie against, and those near it.
    const std::unordered_set<const CRoom*> inReach(reach.begin(), reach.end());
    std::vector<CRoom*> marked;
    for (CRoom* pOther : reach) {
        if (pOther == pRoom)
            continue;
        bool bAgainst = false;
        ForEachChainWall(*pOther, [&](const CNormalWall* pWall) {
            for (int i = 0; i < pWall->m_GetSectionCount() && !bAgainst; ++i) {
                const CWall* pAdjoining = pWall->m_GetSection(i)->m_GetAdjoiningWall();
                bAgainst = pAdjoining != nullptr && pAdjoining->m_GetRoom() == pRoom;
            }
        });
        if (bAgainst)
            marked.push_back(pOther);
    }
    for (CRoom* pOther : WithNeighbours({pRoom}))
        if (pOther != pRoom)
            marked.push_back(pOther);
    for (CRoom* pOther : index.m_FindRoomsNear({pRoom}, nInternal))
        if (pOther != pRoom)
            marked.push_back(pOther);
    const bool bWithin = std::all_of(marked.begin(), marked.end(),
                                     [&inReach](const CRoom* pOther) { return inReach.count(pOther) != 0; });
    if (!bWithin) {
        // A room beyond what was taken: the whole road goes on from the
        // rooms marked as it marks them.
        m_MarkNeighboursChanged({pRoom}, false);
        for (CRoom* pOther : marked)
            pOther->m_MarkShapeChanged();
        return NearEdit::RoomCalculated;
    }
    index.m_SortInListOrder(marked);
    for (CRoom* pOther : marked) {
        pOther->m_MarkShapeChanged();
        pOther->m_RecalculateIfChanged(m_pData, pMapping);
    }
    if (m_GetFloorEdit() != nullptr)
        if (Quorin::IPlanInterface* pInterface = m_GetPlanInterface())
            pInterface->m_ResetRoomHyperListRect();
    std::vector<CRoom*> recalculated = marked;
    recalculated.push_back(pRoom);
    index.m_SortInListOrder(recalculated);
    // The rooms near the room's walls as the floor settled and not
    // recalculated kept their sections, which the sections left were not
    // taken from: their chains are linked again too.
    std::vector<CRoom*> kept;
    const std::unordered_set<const CRoom*> done(recalculated.begin(), recalculated.end());
    for (CRoom* pOther : reach)
        if (done.count(pOther) == 0)
            kept.push_back(pOther);
    for (CRoom* pOther : kept)
        ForEachOutsideSection(*pOther, [&left](CWallSection* pSection) { left.push_back(pSection); });
    for (CRoom* pOther : RelinkNear(index, recalculated, std::move(left), nInternal, nExternal))
        pOther->m_RebuildWallIndexList(pMapping);
    m_NoteSettled(pMapping);
    return NearEdit::Done;
}

void CFloor::m_ComputeRoomExtents(CZORMapping* pMapping, int nMargin)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_ComputeExtent(pMapping, nMargin);
}

void CFloor::m_UpdateItems(bool bAll)
{
    if (CRoomItemTitleFloor* pTitle = m_GetTitleItem())
        pTitle->m_InvalidateDrawing();
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_UpdateItems(bAll);
}

void CFloor::m_RefreshCurvedWalls()
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_RefreshCurvedWalls();
}

void CFloor::m_MergeWallSections()
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_MergeWallSections();
}

void CFloor::m_ForgetWall(const CWall* pWall)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_ForgetWallInSections(pWall);
}

void CFloor::m_RefreshAreaTitles()
{
    if (CRoomItemTitleFloor* pTitle = m_GetTitleItem())
        pTitle->m_InvalidateDrawing();
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_UpdateAreaTitles();
}

void CFloor::m_CollectFeatures(PropertySummary& summary) const
{
    for (const CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_AddToSummary(summary);
}

void CFloor::m_MirrorX(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping)
{
    m_MirrorRooms(&CRoom::m_MirrorX, pCalculator, pMapping);
}

void CFloor::m_MirrorY(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping)
{
    m_MirrorRooms(&CRoom::m_MirrorY, pCalculator, pMapping);
}

void CFloor::m_MirrorRooms(void (CRoom::*pMirror)(), Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping)
{
    // The surveyor's heat-loss stretches are kept on the room wall each run
    // starts on; mirrored, a run starts where it ended. Each run's
    // stretches, turned end for end, go to that wall first (a perimeter
    // only read from the file is walked first, to lay them on its walls),
    // and the perimeter is walked again once the rooms are recalculated.
    const bool bHeatLoss = m_pPerimeter != nullptr && m_pPerimeter->m_bHasHeatLossData != 0;
    if (bHeatLoss) {
        if (m_pPerimeter->m_IsDetached())
            m_RebuildPerimeter(pMapping, 1);
        for (CRoom* pRoom : m_Rooms.m_GetRooms())
            ForEachChainWall(*pRoom, [](CNormalWall* pWall) { pWall->m_SetHeatLossInfos({}); });
        for (int i = 0; i < m_pPerimeter->m_GetWallCount(); ++i)
            m_pPerimeter->m_GetWall(i)->m_StoreMirroredHeatLossInfos();
    }
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        (pRoom->*pMirror)();
    m_TransformTitle(CPlanTurn::m_Mirror(pMirror == &CRoom::m_MirrorY));
    // The rooms are recalculated for their mirrored walls, which are not
    // tidied again; their measures stay where the mirror put them.
    const bool bWasTurned = m_pData != nullptr && m_pData->m_IsBeingTurned();
    if (m_pData != nullptr)
        m_pData->m_SetBeingTurned(true);
    m_RecalculateRooms(pCalculator, pMapping, false);
    m_RecalculateRoomsIfChanged(pMapping, nullptr);
    if (m_pData != nullptr)
        m_pData->m_SetBeingTurned(bWasTurned);
    if (bHeatLoss)
        m_RebuildPerimeter(pMapping, 1);
}

void CFloor::m_TransformTitle(const CPlanTurn& turn)
{
    // The title keeps its place on the plan, placed by the user or not: it
    // is placed again only when what it stands above changes.
    if (CRoomItemTitleFloor* pTitle = m_GetTitleItem()) {
        pTitle->m_SetPos(turn(pTitle->m_GetPos()));
        pTitle->m_InvalidateDrawing();
    }
}

// ---- archive ----

LoadResult CFloor::m_LoadPre4911(CArchive& ar, CZORData* pData, int nVersion, int32_t& nCurrentRoom)
{
    int32_t nCount = 0;
    ar >> nCount;
    if (nCount <= 0)
        return LoadResult(CString(L"pre-4911: room count out of bounds"), -1);

    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    if (!pFactory)
        return LoadResult(CString(L"pre-4911: room count out of bounds"), -1);
    const bool bMain = pData->m_GetMainFloor() == this;
    for (int32_t i = 0; i < nCount; ++i) {
        // Older records hold no id per room: past the rooms that are made,
        // nothing is read or made, and a huge count must not spin on.
        if (nVersion < 3014 && i >= kPre4911RoomsMade)
            break;
        CRoom* pRoom = nullptr;
        if (i < kPre4911RoomsMade) {
            RoomList& list = (bMain && i >= 1 && i <= 4) ? m_HouseSides : m_Rooms;
            pRoom = list.m_CreateRoom(pFactory.get(), this, &list);
        }
        if (nVersion >= 3014) {
            int32_t nId = 0;
            ar >> nId;
            if (pRoom)
                pRoom->m_SetId(nId);
        }
    }
    pFactory.reset();

    for (int32_t j = 0; j < nCount; ++j) {
        if (!bMain)
            return LoadResult(CString(L"pre-4911: not main floor"), -1);
        if (j >= 5)
            return LoadResult(CString(L"pre-4911: Too many rooms"), j);
        CRoom* pRoom = j == 0 ? m_Rooms.m_GetAt(0) : m_HouseSides.m_GetAt(j - 1);
        if (!pRoom)
            return LoadResult(CString(L"pre-4911: room count out of bounds"), -1);
        LoadResult result = pRoom->m_Load(ar, pData, nVersion);
        if (!result.m_IsOK())
            return result.m_Prefixed(L"pre-4911: ");
    }
    ar >> nCurrentRoom;
    if (nCurrentRoom > 0)
        return LoadResult(CString(L"pre-4911: current room out of bounds"), nCurrentRoom);
    return LoadResult::m_Success();
}

LoadResult CFloor::m_Load(CArchive& ar, CZORData* pData, int nVersion)
{
    if (nVersion > 4003) {
        CString strMarker;
        ar >> strMarker;
    }

    int32_t nCurrentRoom = -1;
    if (nVersion > 4910) {
        LoadResult result = RoomList::m_Load(ar, this, &m_Rooms, pData, nVersion);
        if (!result.m_IsOK())
            return result.m_Prefixed(L"RoomList::m_Load: ");
        result = RoomList::m_Load(ar, this, &m_HouseSides, pData, nVersion);
        if (!result.m_IsOK())
            return result.m_Prefixed(L"HouseSides::m_Load: ");
        ar >> nCurrentRoom;
    } else {
        LoadResult result = m_LoadPre4911(ar, pData, nVersion, nCurrentRoom);
        if (!result.m_IsOK())
            return result;
    }

    if (nCurrentRoom < -1 || nCurrentRoom >= m_Rooms.m_GetCount())
        return LoadResult(CString(L"Current room out of bounds"), nCurrentRoom);
    m_pCurrentRoom = nCurrentRoom == -1 ? nullptr : m_Rooms.m_GetAt(nCurrentRoom);

    if (nVersion <= 4905) {
        int32_t nHypers = 0;
        ar >> nHypers;
        if (nHypers > 0)
            return LoadResult(CString(L"pre-4906: hypers out of bounds"), nHypers);
    }

    // Without a title item the title record cannot be read, and nothing after
    // it would be read in its place.
    CRoomItemTitleFloor* pTitle = m_GetTitleItem();
    if (!pTitle)
        return LoadResult(CString(L"Floor title failed to load"), -1);
    if (!pTitle->m_LoadForFloor(ar, this))
        pData->m_AddErrorPath(CString(L"Floor title failed to load"), -1);

    int32_t nLevel = 0;
    int32_t nMainFloor = 0;
    ar >> nLevel >> nMainFloor;
    m_bMainFloor = nMainFloor != 0;

    if (nVersion >= 510302) {
        int32_t nPerimeter = 0;
        ar >> nPerimeter;
        if (nPerimeter != 0) {
            m_pPerimeter = m_CreatePerimeter(1);
            if (!m_pPerimeter || !m_pPerimeter->m_LoadRecord(ar))
                return LoadResult(CString(L"Perimeter failed to load"), -1);
        }
        if (nVersion >= 510308 && nVersion <= 7010099) {
            int32_t nOldRoomInRoof = 0;
            ar >> nOldRoomInRoof;
            if (nOldRoomInRoof != 0)
                return LoadResult(CString(L"KnownLoadIssue-TestVarious-OldRoomInRoof"), -1);
        }
        if (nVersion >= 7010100)
            ar >> m_nFloorNumber;
    }
    return LoadResult::m_Success();
}

bool CFloor::m_CheckAfterLoad(CZORData* pData, bool bCountedOnly)
{
    if (!m_Rooms.m_IsEmpty()) {
        const int32_t nMainId = pData->m_GetMainFloor() == this ? m_Rooms.m_GetAt(0)->m_GetId() : -1;
        if (!RoomList::m_Check(pData, &m_Rooms, nMainId))
            return false;
    }
    if (!RoomList::m_Check(pData, &m_HouseSides, 0))
        return false;

    if (!m_Rooms.m_IsEmpty()) {
        int32_t nHighest = m_Rooms.m_GetAt(0)->m_GetId();
        for (CRoom* pRoom : m_Rooms.m_GetRooms())
            nHighest = std::max(nHighest, pRoom->m_GetId());
        PlanIds::m_RaiseRoomIdPast(nHighest);
    }

    CZORMapping mapping;
    if (CRoom* pFirst = m_Rooms.m_GetAt(0))
        pFirst->m_Recalculate(pData, &mapping);
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    m_RecalculateRooms(pCalculator.get(), &mapping, bCountedOnly);
    // The title is laid out for the recalculated rooms where the plan holds
    // it, and the rooms are recalculated once more around it.
    if (CRoomItemTitleFloor* pTitle = m_GetTitleItem())
        pTitle->m_Relayout(&mapping);
    m_RecalculateAllRooms(pCalculator.get(), bCountedOnly, &mapping);
    if (CRoomItemTitleFloor* pTitle = m_GetTitleItem())
        pTitle->m_InvalidateDrawing();
    m_UpdateBounds(pData, true);
    return true;
}

std::vector<RoomAsRead> CFloor::m_GetRoomsAsRead() const
{
    std::vector<RoomAsRead> rooms;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms())
        rooms.push_back({pRoom->m_GetSerial(), pRoom->m_GetNamedAreaCount()});
    return rooms;
}

void CFloor::m_LoadTitleSizes(CArchive& ar, const std::vector<RoomAsRead>& asRead)
{
    int32_t nUnused = 0;
    if (CRoomItemTitleFloor* pTitle = m_GetTitleItem())
        pTitle->m_LoadTextSize(ar);
    else
        ar >> nUnused;
    // The first room of the list with the serial, as a search along it finds.
    std::unordered_map<uint64_t, CRoom*> bySerial;
    bySerial.reserve(static_cast<size_t>(m_Rooms.m_GetCount()));
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        bySerial.emplace(pRoom->m_GetSerial(), pRoom);
    for (const RoomAsRead& read : asRead) {
        const auto it = bySerial.find(read.nRoomSerial);
        if (it != bySerial.end()) {
            it->second->m_LoadTitleTextSizes(ar);
            continue;
        }
        for (int i = 0; i < read.nAreas; ++i)
            ar >> nUnused;
    }
}

bool CFloor::m_LoadPerimeterKeys(CArchive& ar)
{
    return CPerimeter::m_LoadKeys(ar, m_pPerimeter.get());
}

// ---- the editing floor ----

CFloor_Edit::CFloor_Edit(CZORData* pData, bool bMainFloor, int32_t nFloorNumber)
    : CFloor(pData, bMainFloor, nFloorNumber)
{
}

CFloor_Edit::~CFloor_Edit()
{
    // Rooms and perimeter go first; the title item is the last part deleted.
    m_DestroyContents();
    m_pTitleItem.reset();
}

std::unique_ptr<CPerimeter> CFloor_Edit::m_CreatePerimeter(int nKind)
{
    return std::make_unique<CPerimeter_Edit>(this, nKind);
}

void CFloor_Edit::m_AddRoomsToPerimeter(CPerimeter* pPerimeter)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_IsCountedRoom())
            pRoom->m_AddToPerimeter(pPerimeter);
    }
}

void CFloor_Edit::m_CreateTitleItem()
{
    // The plan's factory makes the title with the parts of its build.
    if (std::unique_ptr<Factory> pFactory = m_pData != nullptr ? m_pData->m_CreateFactory() : nullptr)
        m_pTitleItem = pFactory->m_CreateTitleFloor(this);
}

bool CFloor_Edit::m_Save(CArchive& ar)
{
    ar << CString(L"<FL>");
    if (!RoomList::m_Save(&m_Rooms, m_pData, ar))
        return false;
    if (!RoomList::m_Save(&m_HouseSides, m_pData, ar))
        return false;

    int32_t nCurrentRoom = -1;
    if (m_pData->m_HasCurrentRoom())
        nCurrentRoom = m_Rooms.m_IndexOfId(m_pData->m_GetCurrentRoom()->m_GetId());
    ar << nCurrentRoom;

    if (!m_pTitleItem || !m_pTitleItem->m_SaveRecord(ar))
        return false;

    ar << static_cast<int32_t>(m_pData->m_GetFloorLevel(this));
    ar << static_cast<int32_t>(m_bMainFloor ? 1 : 0);

    int32_t nPerimeter = m_pPerimeter ? m_pPerimeter->m_bHasHeatLossData : 0;
    if (nPerimeter == 0 && m_pPerimeter && m_pPerimeter->m_nKind == 0 && m_pData->m_GetEPCMode()) {
        // An energy survey keeps its heat-loss perimeter: the outline is
        // made one before it is written.
        CZORMapping mapping;
        m_RebuildPerimeter(&mapping, 1);
        nPerimeter = m_pPerimeter ? m_pPerimeter->m_bHasHeatLossData : 0;
    }
    ar << nPerimeter;
    if (nPerimeter != 0 && !m_pPerimeter->m_Save(ar))
        return false;

    ar << m_nFloorNumber;
    return true;
}

CWall* CFloor_Edit::m_FindWallAt(CZORMapping* pMapping, const CMPoint& pt)
{
    return m_FindWallAtWithin(pMapping, pt, 200);
}

CWall* CFloor_Edit::m_FindWallAtWithin(CZORMapping* pMapping, const CMPoint& pt, int nTolerance)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        const auto found = pRoom->m_FindNearestChainWallWithin(pMapping, pt, 1, nullptr, 0, nTolerance);
        if (found.first && found.second >= 0)
            return found.first;
    }
    return nullptr;
}

void CFloor_Edit::m_MoveRooms(const CMVector& v)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_MoveBy(v);
}

void CFloor_Edit::m_RotateQuarter(int nDirection)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_RotateQuarter(nDirection);
    m_TransformTitle(CPlanTurn::m_Quarter(nDirection != 0));
}

void CFloor_Edit::m_CalcWallLabelPositions(CZORData* /*pData*/, CZORMapping* pMapping, const CRoom* pExcept,
                                           bool /*bFlag*/)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom != pExcept)
            pRoom->m_CalcLabelPositions(pMapping);
    }
}

void CFloor_Edit::m_DrawRoomItemGhosts(Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                                       CZORDrawing* pDrawing, const CRoom* pExcept)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom != pExcept)
            pRoom->m_DrawItemGhosts(pInterface, pMapping, pDrawing);
    }
}

void CFloor_Edit::m_SavePerimeterKeys(CArchive& ar)
{
    // As m_Save decided: the record is written while the perimeter holds
    // the surveyor's data.
    if (m_pPerimeter && m_pPerimeter->m_bHasHeatLossData != 0)
        m_pPerimeter->m_SaveKeys(ar);
    else
        ar << int32_t{0};
}

void CFloor_Edit::m_SaveTitleSizes(CArchive& ar)
{
    if (m_pTitleItem)
        m_pTitleItem->m_SaveTextSize(ar);
    else
        ar << 0;
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_SaveTitleTextSizes(ar);
}
