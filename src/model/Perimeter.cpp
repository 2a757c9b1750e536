#include "model/Perimeter.h"

#include "foundation/Archive.h"
#include "foundation/Area.h"
#include "foundation/Text.h"
#include "model/Floor.h"
#include "model/LoadResult.h"
#include "model/NormalWall.h"
#include "model/PerimeterWall.h"
#include "model/WallSection.h"
#include "model/ZORData.h"

#include <algorithm>

namespace {

// Far more runs than any floor has: a count above it is damage, and walls
// without sections read nothing more, so nothing else would stop it.
constexpr int32_t kMaxLoadedWalls = 100000;

// Versions are never reused, so that a stale reference to a replaced
// perimeter never matches its successor.
uint64_t g_nNextVersion = 1;

CString AreaText(int64_t nArea)
{
    return Text::m_AddSquareMetres(Text::m_Area2String(CArea(nArea)));
}

bool InPart(const CPerimeterWall& wall, int32_t nPart)
{
    return nPart == -1 || wall.m_GetBuildingPart() == nPart;
}

} // namespace

CPerimeter::CPerimeter(CFloor* pFloor, int nKind)
    : m_pFloor(pFloor)
    , m_nKind(nKind)
{
    m_NoteChanged();
}

CPerimeter::~CPerimeter()
{
    m_DeleteWalls();
}

void CPerimeter::m_NoteChanged()
{
    m_nVersion = g_nNextVersion++;
}

void CPerimeter::m_DeleteWalls()
{
    // Out of the list first: a perimeter section leaving its room wall asks
    // whether another wall of this perimeter still follows that room wall.
    std::vector<std::unique_ptr<CPerimeterWall>> walls;
    walls.swap(m_Walls);
    m_NoteChanged();
    while (!walls.empty())
        walls.pop_back();
}

std::unique_ptr<CPerimeterWall> CPerimeter::m_NewWall()
{
    return std::make_unique<CPerimeterWall>(this);
}

bool CPerimeter::m_Load(CArchive& ar, int /*nVersion*/)
{
    int32_t nWalls = 0;
    ar >> nWalls;
    if (nWalls < 0 || nWalls > kMaxLoadedWalls)
        return false;
    for (int32_t i = 0; i < nWalls; ++i) {
        if (m_AddWall() == nullptr)
            return false;
    }
    return true;
}

CPerimeterWall* CPerimeter::m_GetWall(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_GetWallCount())
        return nullptr;
    return m_Walls[static_cast<size_t>(nIndex)].get();
}

CPerimeterWall* CPerimeter::m_AddWall()
{
    std::unique_ptr<CPerimeterWall> pWall = m_NewWall();
    if (!pWall)
        return nullptr;
    m_Walls.push_back(std::move(pWall));
    m_NoteChanged();
    return m_Walls.back().get();
}

bool CPerimeter::m_IsDetached() const
{
    if (m_bHasHeatLossData == 0 || m_Walls.empty())
        return false;
    return std::all_of(m_Walls.begin(), m_Walls.end(),
                       [](const auto& pWall) { return pWall->m_GetSectionCount() == 0; });
}

void CPerimeter::m_Rebuild(CZORMapping* /*pMapping*/)
{
    m_DeleteWalls();
    if (m_pFloor == nullptr)
        return;
    if (CFloor_Edit* pFloor = m_pFloor->m_GetFloorEdit())
        pFloor->m_AddRoomsToPerimeter(this);
}

int32_t CPerimeter::m_RebuildHeatLossSections(int nThickness)
{
    for (const auto& pWall : m_Walls)
        pWall->m_RebuildHeatLossSections(nThickness);
    // Every wall a rebuild walks has at least its plain stretch, which a
    // plan read back does not count as data: the flag counts the
    // surveyor's stretches only, as taking over an old perimeter does.
    m_NoteHeatLossData();
    return m_bHasHeatLossData;
}

void CPerimeter::m_NoteHeatLossData()
{
    m_bHasHeatLossData =
        std::any_of(m_Walls.begin(), m_Walls.end(), [](const auto& pWall) { return pWall->m_HasUserSections(); }) ? 1
                                                                                                                 : 0;
}

// ---- lookups ----

CPerimeterWall* CPerimeter::m_FindWallHolding(const CWall* pRoomWall, int32_t nIndex) const
{
    for (const auto& pWall : m_Walls) {
        if (pWall->m_HoldsSection(pRoomWall, nIndex))
            return pWall.get();
    }
    return nullptr;
}

CHeatLossSection* CPerimeter::m_FindHeatLossSection(const CWall* pRoomWall) const
{
    for (const auto& pWall : m_Walls) {
        if (pWall->m_HoldsSectionOn(pRoomWall))
            return pWall->m_GetFirstHeatLossSectionOn(pRoomWall);
    }
    return nullptr;
}

CPerimeterWall* CPerimeter::m_FindWallByStart(const CMPoint& pt) const
{
    for (const auto& pWall : m_Walls) {
        if (pWall->m_GetStart() == pt)
            return pWall.get();
    }
    return nullptr;
}

bool CPerimeter::m_HasWallOn(const CWall* pRoomWall) const
{
    return std::any_of(m_Walls.begin(), m_Walls.end(),
                       [&](const auto& pWall) { return pWall->m_HoldsSectionOn(pRoomWall); });
}

void CPerimeter::m_RemoveWallsOn(const CNormalWall* pRoomWall)
{
    std::vector<std::unique_ptr<CPerimeterWall>> removed;
    std::vector<std::unique_ptr<CPerimeterWall>> kept;
    for (auto& pWall : m_Walls) {
        if (pWall->m_HoldsSectionOn(pRoomWall))
            removed.push_back(std::move(pWall));
        else
            kept.push_back(std::move(pWall));
    }
    m_Walls.swap(kept);
    if (!removed.empty())
        m_NoteChanged();
    // The removed walls go now, out of the list (see m_DeleteWalls).
}

// ---- completing a rebuilt perimeter ----

void CPerimeter::m_ApplyThickness(int nThickness)
{
    for (const auto& pWall : m_Walls)
        pWall->m_UpdateLines(nThickness);
    // Each wall meets the next of its own loop, the last the first: joined
    // across loops, two buildings on one floor would stretch each other's
    // walls.
    for (const Loop& loop : m_GetLoops()) {
        for (size_t i = 0; i < loop.size(); ++i)
            loop[i]->m_JoinTo(*loop[(i + 1) % loop.size()]);
    }
    for (const auto& pWall : m_Walls)
        pWall->m_LayoutSections();
}

void CPerimeter::m_TakeOver(const CPerimeter& old, int nThickness)
{
    if (old.m_bHasHeatLossData == 0)
        return;
    std::vector<bool> taken(old.m_Walls.size(), false);
    std::vector<bool> filled(m_Walls.size(), false);
    const auto copy = [&](size_t nNew, size_t nOld) {
        m_Walls[nNew]->m_CopyFrom(*old.m_Walls[nOld], nThickness);
        taken[nOld] = true;
        filled[nNew] = true;
    };
    // Each new wall takes the sections of the old wall that started on the
    // same wall section, or failing that on the same room wall (its sections
    // were cut anew); a wall's place in the perimeter says nothing about
    // which room wall it runs along once the walk changed.
    const auto match = [&](auto same) {
        for (size_t i = 0; i < m_Walls.size(); ++i) {
            const std::optional<PerimeterWallKey> key = m_Walls[i]->m_GetKey();
            if (filled[i] || !key)
                continue;
            for (size_t j = 0; j < old.m_Walls.size(); ++j) {
                const std::optional<PerimeterWallKey> oldKey = old.m_Walls[j]->m_GetKey();
                if (!taken[j] && oldKey && same(*key, *oldKey)) {
                    copy(i, j);
                    break;
                }
            }
        }
    };
    const bool bKeyed = std::any_of(old.m_Walls.begin(), old.m_Walls.end(),
                                    [](const auto& pWall) { return pWall->m_GetKey().has_value(); });
    if (bKeyed) {
        match([](const PerimeterWallKey& a, const PerimeterWallKey& b) { return a == b; });
        match([](const PerimeterWallKey& a, const PerimeterWallKey& b) {
            return a.nRoomId == b.nRoomId && a.nWallId == b.nWallId;
        });
    } else if (m_Walls.size() == old.m_Walls.size()) {
        // An older plan's record names its walls by their place alone.
        for (size_t i = 0; i < m_Walls.size(); ++i)
            copy(i, i);
    }

    // The flag follows what the runs now hold: a surveyor's stretch that
    // no longer fits its run (a wall moved, the run shorter) is tidied away,
    // and a perimeter of plain runs holds no data, as the plan read back
    // finds.
    m_NoteHeatLossData();

    // What was read from the file and no run can take is reported, never
    // handed to another wall.
    CZORData* pData = m_pFloor != nullptr ? m_pFloor->m_GetData() : nullptr;
    if (pData == nullptr || !old.m_IsDetached())
        return;
    for (size_t j = 0; j < old.m_Walls.size(); ++j) {
        if (!taken[j] && old.m_Walls[j]->m_HasUserSections())
            pData->m_AddLoadIssue(
                LoadResult(CString(L"KnownLoadIssue-HeatLossSectionsDropped"), static_cast<int32_t>(j)));
    }
}

// ---- outlines ----

std::vector<CPerimeter::Loop> CPerimeter::m_GetLoops() const
{
    std::vector<Loop> loops(1);
    for (size_t i = 0; i < m_Walls.size(); ++i) {
        CPerimeterWall* pWall = m_Walls[i].get();
        loops.back().push_back(pWall);
        if (i + 1 == m_Walls.size())
            break;
        // The loop closes where this wall's last room wall leads into the
        // room wall the loop started on.
        const CPerimeterSection* pLast = pWall->m_GetSection(pWall->m_GetSectionCount() - 1);
        const CWall* pLastWall = pLast != nullptr ? pLast->m_GetRoomWall() : nullptr;
        const CNormalWall* pLastChain = pLastWall != nullptr ? pLastWall->m_GetNormalWall() : nullptr;
        const CWall* pLoopStart = loops.back().front()->m_GetFirstRoomWall();
        if (pLastChain != nullptr && pLoopStart != nullptr && pLastChain->m_GetNextWall() == pLoopStart)
            loops.emplace_back();
    }
    return loops;
}

void CPerimeter::m_GetFarFacePolygons(const std::vector<Loop>& loops, std::vector<CMPolygon>& polygons) const
{
    for (const Loop& loop : loops) {
        CMPolygon polygon;
        for (const CPerimeterWall* pWall : loop)
            pWall->m_AddFarFacePoints(polygon);
        polygons.push_back(polygon);
    }
}

// ---- lengths and areas ----
// Lengths are summed wide and wrap to 32 bits only at the end: a damaged
// plan's offsets must not overflow the sums.

int32_t CPerimeter::m_GetSectionLength(int32_t nPart, int32_t nType, bool bExcludeAltInRoof) const
{
    int64_t nLength = 0;
    for (const auto& pWall : m_Walls) {
        if (InPart(*pWall, nPart))
            nLength += pWall->m_GetTypeLength(nType, bExcludeAltInRoof);
    }
    return static_cast<int32_t>(nLength);
}

int32_t CPerimeter::m_GetHeatLossLength(CZORMapping* pMapping, int32_t nPart) const
{
    const ReadGuard guard(*this);
    int64_t nLength = 0;
    for (const auto& pWall : m_Walls) {
        if (!InPart(*pWall, nPart))
            continue;
        for (const auto& [nType, bExcludeAltInRoof] :
             {std::pair{HLT_HEATLOSS, false}, std::pair{HLT_ALTERNATIVE, true}, std::pair{HLT_UNHEATEDCORRIDOR, false}})
            nLength += pWall->m_GetTypeLength(nType, bExcludeAltInRoof);
        for (const int32_t nType : {HLT_HEATLOSS, HLT_ALTERNATIVE, HLT_UNHEATEDCORRIDOR})
            nLength += pWall->m_GetItemLength(pMapping, nType);
    }
    return static_cast<int32_t>(nLength);
}

int32_t CPerimeter::m_GetUnheatedCorridorLength(CZORMapping* pMapping, int32_t nPart) const
{
    const ReadGuard guard(*this);
    int64_t nLength = 0;
    for (const auto& pWall : m_Walls) {
        if (InPart(*pWall, nPart))
            nLength += static_cast<int64_t>(pWall->m_GetTypeLength(HLT_UNHEATEDCORRIDOR, false)) +
                       pWall->m_GetItemLength(pMapping, HLT_UNHEATEDCORRIDOR);
    }
    return static_cast<int32_t>(nLength);
}

int32_t CPerimeter::m_GetGlazedLength(int32_t nPart) const
{
    return m_GetSectionLength(nPart, HLT_GLAZED, false);
}

int64_t CPerimeter::m_GetAlternativeWallArea(int32_t nPart) const
{
    int64_t nArea = 0;
    for (const auto& pWall : m_Walls) {
        const int32_t nWallPart = pWall->m_GetBuildingPart();
        if (nPart == -1 ? nWallPart != 4 : nWallPart == nPart)
            nArea += pWall->m_GetTypeArea(HLT_ALTERNATIVE);
    }
    return nArea;
}

std::pair<int64_t, int64_t> CPerimeter::m_GetAlternativeOpenings(int32_t nPart) const
{
    std::pair<int64_t, int64_t> sums{0, 0};
    for (const auto& pWall : m_Walls) {
        if (!InPart(*pWall, nPart))
            continue;
        const std::pair<int64_t, int64_t> openings = pWall->m_GetAlternativeOpenings();
        sums.first += openings.first;
        sums.second += openings.second;
    }
    return sums;
}

CString CPerimeter::m_GetAlternativeWallText(int32_t nPart) const
{
    const int64_t nArea = m_GetAlternativeWallArea(nPart);
    if (nArea <= 0) {
        if (m_GetSectionLength(nPart, HLT_ALTERNATIVE, false) <= 0)
            return CString(L"(No alternative walls)");
        // Alternative walls whose rooms have no height have no area.
        return CString(L"** Please check room heights **");
    }
    CString strText = AreaText(nArea);
    const auto [nWindows, nDoors] = m_GetAlternativeOpenings(nPart);
    if (nWindows > 0 || nDoors > 0) {
        strText += L", less ";
        if (nWindows > 0)
            strText += AreaText(nWindows) + L" windows";
        if (nDoors > 0) {
            if (nWindows > 0)
                strText += L" and ";
            strText += AreaText(nDoors) + L" doors";
        }
        strText += CString(L" = ") + AreaText(nArea - nWindows - nDoors);
    }
    return strText;
}

// ---- the perimeter record ----

bool CPerimeter::m_Save(CArchive& ar) const
{
    ar << static_cast<unsigned int>(m_Walls.size());
    for (const auto& pWall : m_Walls) {
        if (!pWall->m_SaveSections(ar))
            return false;
    }
    return true;
}

void CPerimeter::m_SaveKeys(CArchive& ar) const
{
    ar << static_cast<int32_t>(m_Walls.size());
    for (const auto& pWall : m_Walls) {
        const PerimeterWallKey key = pWall->m_GetKey().value_or(PerimeterWallKey{});
        ar << key.nRoomId << key.nWallId << key.nSection;
    }
}

bool CPerimeter::m_LoadKeys(CArchive& ar, CPerimeter* pPerimeter)
{
    int32_t nWalls = 0;
    ar >> nWalls;
    if (nWalls < 0 || nWalls > kMaxLoadedWalls || int64_t{nWalls} * 12 > ar.GetBytesAvailable())
        return false;
    std::vector<PerimeterWallKey> keys(static_cast<size_t>(nWalls));
    for (PerimeterWallKey& key : keys)
        ar >> key.nRoomId >> key.nWallId >> key.nSection;
    // The keys name the walls of the record read with the floor; keys that
    // do not fit it leave its walls known by their place alone.
    if (pPerimeter == nullptr || !pPerimeter->m_IsDetached() || pPerimeter->m_GetWallCount() != nWalls)
        return true;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].nRoomId != 0)
            pPerimeter->m_Walls[i]->m_SetLoadedKey(keys[i]);
    }
    return true;
}

bool CPerimeter::m_LoadRecord(CArchive& ar)
{
    // Walls are appended as they are read, so that a damaged count runs
    // into the end of the data (and its failure) rather than into a huge
    // allocation.
    // Each wall's record holds at least its section count.
    int32_t nWalls = 0;
    ar >> nWalls;
    if (nWalls < 0 || nWalls > kMaxLoadedWalls || int64_t{nWalls} * 4 > ar.GetBytesAvailable())
        return false;
    for (int32_t i = 0; i < nWalls; ++i) {
        CPerimeterWall* pWall = m_AddWall();
        if (pWall == nullptr)
            return false;
        pWall->m_LoadSections(ar);
    }
    m_bHasHeatLossData = 1;
    return true;
}

// ---- the editing perimeter ----

std::unique_ptr<CPerimeterWall> CPerimeter_Edit::m_NewWall()
{
    return std::make_unique<CPerimeterWall_Edit>(this);
}

void CPerimeter_Edit::m_Rebuild(CZORMapping* pMapping)
{
    CPerimeter::m_Rebuild(pMapping);
    for (const auto& pWall : m_Walls)
        pWall->m_CalcSectionPositions(pMapping);
}

// ---- the energy view ----

template <class TVisit>
void CPerimeter_Edit::m_ForEachEditWall(TVisit visit)
{
    for (const auto& pWall : m_Walls) {
        if (CPerimeterWall_Edit* pEdit = pWall->m_GetEditWall())
            visit(*pEdit);
    }
}

void CPerimeter_Edit::m_DrawHeatLossSections(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface,
                                             CZORMapping* pMapping)
{
    m_ForEachEditWall(
        [&](CPerimeterWall_Edit& wall) { wall.m_DrawHeatLossSections(drawing, pInterface, pMapping); });
}

void CPerimeter_Edit::m_DrawHeatLossLabels(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                           int32_t nShownExtension)
{
    m_ForEachEditWall(
        [&](CPerimeterWall_Edit& wall) { wall.m_DrawHeatLossLabels(drawing, pMeasurer, nShownExtension); });
}

void CPerimeter_Edit::m_LayoutHeatLossLabels(CZORMapping* pMapping, Quorin::Units units, CZORDrawTextMeasurer* pMeasurer,
                                             int32_t nShownExtension, const CRect& rcBounds)
{
    m_ForEachEditWall([&](CPerimeterWall_Edit& wall) {
        wall.m_LayoutHeatLossLabels(pMapping, units, pMeasurer, nShownExtension, rcBounds);
    });
}
