/*
 * Builds the walls of a floor's heat-loss outline and keeps the stretches of heat-loss type along
 * them. A wall holds two lists: perimeter sections, which point at sections of room walls and give
 * its geometry, and heat-loss sections, which are offsets along the run, where an end of 0 stands
 * for the end of the run. m_RebuildHeatLossSections and m_CopyFrom fill the second list and set
 * fresh lines; the walls of a loop must then be joined with m_JoinTo before m_LayoutSections turns
 * the offsets into outlines. A copy of the stretches is kept on the chain wall of the first room
 * wall, and a later rebuild reads it back. The editing wall adds splitting, undoing a split and
 * the passes of the energy view.
 */
#include "model/PerimeterWall.h"

#include "model/AppHost.h"
#include "foundation/Archive.h"
#include "geometry/MPoint.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/ZORData.h"
#include "survey/HeatLoss.h"

#include <memory>

namespace {

// The outer line lies on the thickness side of the walls: the inner line's
// direction turned to (y, -x).
constexpr double kToThicknessSide = 1.5 * kGeomPi;

// Null as soon as one link from perimeter to plan interface is absent; the callers then leave out
// the redraw or the menu work.
Quorin::IPlanInterface* PlanInterfaceOf(const CPerimeter* pPerimeter)
{
    CFloor* pFloor = pPerimeter != nullptr ? pPerimeter->m_GetFloor() : nullptr;
    CZORData* pData = pFloor != nullptr ? pFloor->m_GetData() : nullptr;
    CZORInstanceData* pInstance = pData != nullptr ? pData->m_GetInstanceData() : nullptr;
    return pInstance != nullptr ? pInstance->m_GetPlanInterface() : nullptr;
}

// Null both for no wall and for a wall that has no chain wall, so one test in the callers covers
// the two cases.
const CNormalWall* ChainWallOf(const CWall* pWall)
{
    return pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
}

// The two lines end where they meet and go on from there: at their crossing,
// or, when they are parallel, half way across the gap between them.
void JoinLines(CLine& line, CLine& next)
{
    // The joint is worked out before either line changes. With parallel lines, one ending at
    // (1000, 0) and the next starting at (1000, 200), it is (1000, 100).
    const CMPoint ptJoint =
        line.m_IsParallel(next) ? CLine(line.m_GetEndPoint(), next.m_ptStart).m_GetMidPoint() : line.m_Intersection(next);
    // Just the shared ends move: the first line keeps its start and the next its end, so the
    // neighbouring joints of a loop stay in place.
    line = CLine(line.m_ptStart, ptJoint);
    next = CLine(ptJoint, next.m_GetEndPoint());
}

} // namespace

// ---- perimeter sections ----

CPerimeterSection::CPerimeterSection(CWall* pRoomWall, int32_t nIndex, CPerimeterWall* pWall)
    : m_pWall(pWall)
    , m_pRoomWall(pRoomWall)
    , m_nIndex(nIndex)
{
    // Registers the perimeter with the chain wall, which reports its own destruction to the
    // perimeters it knows. Without this the section would be left pointing at a wall that is gone.
    CPerimeter* pPerimeter = m_pWall != nullptr ? m_pWall->m_GetPerimeter() : nullptr;
    CNormalWall* pChain = m_pRoomWall != nullptr ? m_pRoomWall->m_GetNormalWall() : nullptr;
    if (pPerimeter != nullptr && pChain != nullptr)
        pChain->m_AddPerimeter(pPerimeter);
}

// The room wall and the perimeter must both still be alive here, since both are asked before the
// section lets go of them. A chain wall being destroyed therefore has to have the perimeter delete
// the walls on it first.
CPerimeterSection::~CPerimeterSection()
{
    CPerimeter* pPerimeter = m_pWall != nullptr ? m_pWall->m_GetPerimeter() : nullptr;
    CNormalWall* pChain = m_pRoomWall != nullptr ? m_pRoomWall->m_GetNormalWall() : nullptr;
    // The room wall tells the perimeter when it is destroyed, so it stays
    // registered while any other wall of the perimeter still follows it.
    if (pPerimeter != nullptr && pChain != nullptr && !pPerimeter->m_HasWallOn(pChain))
        pChain->m_RemovePerimeter(pPerimeter);
    m_pWall = nullptr;
    m_pRoomWall = nullptr;
}

// A wall without a chain wall has no section points to offer, so its label goes to its start.
// Without a room wall the label point keeps its previous value.
void CPerimeterSection::m_CalcPosition(CZORMapping* pMapping)
{
    if (const CNormalWall* pChain = ChainWallOf(m_pRoomWall))
        m_ptLabel = pChain->m_GetSectionLabelPoint(pMapping, m_nIndex);
    else if (m_pRoomWall != nullptr)
        m_ptLabel = m_pRoomWall->m_GetStart();
}

// The section index counts only on a chain wall; another wall is taken whole, from its start to
// its end. Without a room wall the answer is a default point.
CMPoint CPerimeterSection::m_GetStart() const
{
    if (const CNormalWall* pChain = ChainWallOf(m_pRoomWall))
        return pChain->m_GetSectionStartPoint(m_nIndex);
    return m_pRoomWall != nullptr ? m_pRoomWall->m_GetStart() : CMPoint();
}

CMPoint CPerimeterSection::m_GetEnd() const
{
    if (const CNormalWall* pChain = ChainWallOf(m_pRoomWall))
        return pChain->m_GetSectionEndPoint(m_nIndex);
    return m_pRoomWall != nullptr ? m_pRoomWall->m_GetEnd() : CMPoint();
}

// On a chain wall this is the visible length of the one section, on another wall the whole length,
// and 0 without a room wall.
int32_t CPerimeterSection::m_GetLength() const
{
    if (const CNormalWall* pChain = ChainWallOf(m_pRoomWall))
        return pChain->m_GetSectionVisibleLength(m_nIndex);
    return m_pRoomWall != nullptr ? m_pRoomWall->m_GetLength() : 0;
}

// Taken from the whole room wall, whatever the section index.
double CPerimeterSection::m_GetAngle() const
{
    return m_pRoomWall != nullptr ? m_pRoomWall->m_GetAngleAt(0) : 0.0;
}

// ---- perimeter walls ----

CPerimeterWall::CPerimeterWall(CPerimeter* pPerimeter)
    : m_pPerimeter(pPerimeter)
{
}

// The lists are emptied here, while the wall is still whole, because the destructor of a perimeter
// section goes back through this wall to the perimeter and asks which walls still follow the room
// wall. The perimeter must therefore outlive its walls.
CPerimeterWall::~CPerimeterWall()
{
    m_ClearHeatLossSections();
    while (!m_Sections.empty())
        m_Sections.pop_back();
}

// The copy on the room wall is left alone, so a rebuild can clear the list and fill it again from
// that copy.
void CPerimeterWall::m_ClearHeatLossSections()
{
    while (!m_HeatLossSections.empty())
        m_HeatLossSections.pop_back();
}

// Loading and m_UpdateLines get their sections here; the editing wall has its own version that
// makes editing sections.
std::unique_ptr<CHeatLossSection> CPerimeterWall::m_NewHeatLossSection()
{
    return std::make_unique<CHeatLossSection>(this);
}

std::unique_ptr<CHeatLossSection> CPerimeterWall::m_NewHeatLossSectionOf(int32_t nStart, int32_t nEnd, int32_t nType)
{
    return std::make_unique<CHeatLossSection>(this, nStart, nEnd, nType);
}

std::unique_ptr<CPerimeterSection> CPerimeterWall::m_NewSection(CWall* pRoomWall, int32_t nIndex)
{
    return std::make_unique<CPerimeterSection>(pRoomWall, nIndex, this);
}

// The wall owns the new section; the pointer is good until the section is removed.
CPerimeterSection* CPerimeterWall::m_AddSection(CWall* pRoomWall, int32_t nIndex)
{
    m_Sections.push_back(m_NewSection(pRoomWall, nIndex));
    return m_Sections.back().get();
}

// A plain wall ignores the request; the editing wall does the splitting.
void CPerimeterWall::m_SplitSection(int /*nIndex*/)
{
}

// ---- heat-loss sections ----

CHeatLossSection* CPerimeterWall::m_GetHeatLossSection(int nIndex) const
{
    // An index outside the list gives null, which lets callers ask for section 0 of a wall that
    // has none.
    if (nIndex < 0 || nIndex >= m_GetHeatLossSectionCount())
        return nullptr;
    return m_HeatLossSections[static_cast<size_t>(nIndex)].get();
}

// The section must belong to this wall: for one that does not, the answer is 0, the same as for
// the first section.
int CPerimeterWall::m_GetHeatLossSectionIndex(const CHeatLossSection* pSection) const
{
    for (size_t i = 0; i < m_HeatLossSections.size(); ++i) {
        if (m_HeatLossSections[i].get() == pSection)
            return static_cast<int>(i);
    }
    return 0;
}

// Writes the stretches to the chain wall of the first room wall, the same place
// m_RebuildHeatLossSections reads them from. Without a chain wall there is nowhere to keep them
// and nothing happens.
void CPerimeterWall::m_StoreHeatLossInfos()
{
    CWall* pRoomWall = m_GetFirstRoomWall();
    CNormalWall* pChain = pRoomWall != nullptr ? pRoomWall->m_GetNormalWall() : nullptr;
    if (pChain == nullptr)
        return;
    std::vector<const CHeatLossInfo*> infos;
    for (const auto& pSection : m_HeatLossSections)
        infos.push_back(pSection.get());
    pChain->m_SetHeatLossInfos(infos);
}

// Stores the stretches as they read when the run is walked backwards. The copy goes to the last
// room wall, because that one comes first in the reversed walk and a rebuild looks at the first.
void CPerimeterWall::m_StoreMirroredHeatLossInfos() const
{
    CWall* pRoomWall = m_Sections.empty() ? nullptr : m_Sections.back()->m_GetRoomWall();
    CNormalWall* pChain = pRoomWall != nullptr ? pRoomWall->m_GetNormalWall() : nullptr;
    if (pChain == nullptr)
        return;
    // A stretch from s to e along a run of length L runs from L - e to
    // L - s the other way; the first starts at 0 and the last ends at 0
    // (the end of the run), as they do before.
    const int32_t nLength = m_GetRunLength();
    // On a run of 5000 with stretches 0 to 2000 of type A and 2000 to 0 of type B, B comes first
    // and becomes 0 to 3000, and A becomes 3000 to 5000, whose end is then set to 0.
    std::vector<CHeatLossInfo> mirrored;
    for (auto it = m_HeatLossSections.rbegin(); it != m_HeatLossSections.rend(); ++it) {
        const int32_t nEnd = (*it)->m_GetEnd() != 0 ? (*it)->m_GetEnd() : nLength;
        mirrored.emplace_back(nLength - nEnd, nLength - (*it)->m_GetStart(), (*it)->m_GetType());
    }
    // An empty list has no front or back to adjust. With a single stretch both lines below change
    // the same entry, which ends as 0 to 0, the whole run.
    if (!mirrored.empty()) {
        mirrored.front() = CHeatLossInfo(0, mirrored.front().m_GetEnd(), mirrored.front().m_GetType());
        mirrored.back() = CHeatLossInfo(mirrored.back().m_GetStart(), 0, mirrored.back().m_GetType());
    }
    // These pointers lead into the local list, so they are good only until this method returns.
    std::vector<const CHeatLossInfo*> infos;
    for (const CHeatLossInfo& info : mirrored)
        infos.push_back(&info);
    pChain->m_SetHeatLossInfos(infos);
}

// Stores the shortened list but leaves the gap in the offsets; m_RelayoutSections has to follow to
// close it. An index outside the list changes nothing.
void CPerimeterWall::m_DeleteHeatLossSection(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_GetHeatLossSectionCount())
        return;
    m_HeatLossSections.erase(m_HeatLossSections.begin() + nIndex);
    m_StoreHeatLossInfos();
}

// Use this wherever an offset is compared or summed, since the stored end of the last stretch is 0
// and not the run length.
int32_t CPerimeterWall::m_GetSectionEnd(const CHeatLossSection& section) const
{
    return section.m_GetEnd() != 0 ? section.m_GetEnd() : m_GetRunLength();
}

// Restores the rule that the stretches cover the run without gaps or overlaps: the first starts at
// 0, the last ends at 0, and the others start where the one before ends. The ends decide and the
// starts follow.
void CPerimeterWall::m_TidySections()
{
    const int32_t nLength = m_GetRunLength();
    bool bRestart = true;
    while (bRestart && !m_HeatLossSections.empty()) {
        // Erasing may have made another stretch the last one, whose end must become 0, so the pass
        // starts over. Each restart has removed one stretch, so the loop comes to an end.
        bRestart = false;
        m_HeatLossSections.front()->m_SetStart(0);
        m_HeatLossSections.back()->m_SetEnd(0);
        for (size_t i = 0; i + 1 < m_HeatLossSections.size(); ++i) {
            // On a run of 3000 with ends 2000, 4000 and 0, the second stretch reaches past the
            // run: the third is erased, and on the next pass the second, now last, gets end 0 and
            // covers 2000 to 3000.
            const int32_t nEnd = m_HeatLossSections[i]->m_GetEnd();
            if (nEnd < nLength) {
                m_HeatLossSections[i + 1]->m_SetStart(nEnd);
                continue;
            }
            // The section reaches the end of the run: the next has no room.
            m_HeatLossSections.erase(m_HeatLossSections.begin() + static_cast<std::ptrdiff_t>(i + 1));
            bRestart = true;
            break;
        }
    }
}

// Turns offsets into outlines and relies on m_TidySections having run. A lone stretch takes the
// two lines as they are, joined corners included.
void CPerimeterWall::m_LayoutSections()
{
    const size_t n = m_HeatLossSections.size();
    if (n == 1) {
        m_HeatLossSections.front()->m_SetOutline(m_InnerLine, m_OuterLine);
        return;
    }
    // Inner borders between stretches are cut square across the wall: the outer point is where a
    // line at right angles from the inner point meets the outer line. The first and last stretch
    // use the ends of the lines instead, so they keep the slanted corners made by m_JoinTo.
    const CMVector vAcross(m_InnerLine.m_vDir, kToThicknessSide);
    for (size_t i = 0; i < n; ++i) {
        CHeatLossSection& section = *m_HeatLossSections[i];
        const bool bFirst = i == 0;
        const bool bLast = i + 1 == n;
        const CMPoint ptInnerFrom = bFirst ? m_InnerLine.m_ptStart : m_InnerLine.m_GetPointAt(section.m_GetStart());
        const CMPoint ptInnerTo = bLast ? m_InnerLine.m_GetEndPoint() : m_InnerLine.m_GetPointAt(section.m_GetEnd());
        const CMPoint ptOuterFrom =
            bFirst ? m_OuterLine.m_ptStart : m_OuterLine.m_Intersection(CLine(ptInnerFrom, vAcross));
        const CMPoint ptOuterTo =
            bLast ? m_OuterLine.m_GetEndPoint() : m_OuterLine.m_Intersection(CLine(ptInnerTo, vAcross));
        section.m_SetOutline(CLine(ptInnerFrom, ptInnerTo), CLine(ptOuterFrom, ptOuterTo));
    }
}

// Tidying comes first because the layout uses the offsets as they stand. The joined lines are
// kept, so the neighbouring walls need no new joints after a change of stretches.
void CPerimeterWall::m_RelayoutSections()
{
    m_TidySections();
    m_LayoutSections();
    if (Quorin::IPlanInterface* pInterface = PlanInterfaceOf(m_pPerimeter))
        pInterface->m_RedrawAll();
}

// Reads the stretches from the first room wall's copy. The lines set here are not yet joined and
// the stretches not yet laid out; both are left to the caller.
bool CPerimeterWall::m_RebuildHeatLossSections(int nThickness)
{
    const CNormalWall* pChain = ChainWallOf(m_GetFirstRoomWall());
    const std::vector<CHeatLossInfo> copy = pChain != nullptr ? pChain->m_GetHeatLossInfos() : std::vector<CHeatLossInfo>();
    m_ClearHeatLossSections();
    for (const CHeatLossInfo& info : copy)
        m_HeatLossSections.push_back(m_NewHeatLossSectionOf(info.m_GetStart(), info.m_GetEnd(), info.m_GetType()));
    m_UpdateLines(nThickness);
    m_TidySections();
    // The copy is tested and not the list, because m_UpdateLines puts in a plain section when the
    // list is empty.
    return !copy.empty();
}

// A single stretch from 0 to 0 of type HLT_HEATLOSS is what a wall gets by default and does not
// count; the same stretch of another type does.
bool CPerimeterWall::m_HasUserSections() const
{
    if (m_HeatLossSections.size() > 1)
        return true;
    for (const auto& pSection : m_HeatLossSections) {
        if (pSection->m_GetStart() > 0 || pSection->m_GetEnd() > 0 || pSection->m_GetType() != HLT_HEATLOSS)
            return true;
    }
    return false;
}

// Makes new sections from the old wall's values, so the old perimeter can be deleted afterwards.
// The old wall must not be this one, whose list is emptied first.
void CPerimeterWall::m_CopyFrom(const CPerimeterWall& old, int nThickness)
{
    m_ClearHeatLossSections();
    for (const auto& pSection : old.m_HeatLossSections)
        m_HeatLossSections.push_back(
            m_NewHeatLossSectionOf(pSection->m_GetStart(), pSection->m_GetEnd(), pSection->m_GetType()));
    m_UpdateLines(nThickness);
    // Tidied before storing, so the copy fits the new run. Stretches 0 to 4000 and 4000 to 0
    // brought to a run of 3500 leave one stretch over the whole run, with the first one's type.
    m_TidySections();
    m_StoreHeatLossInfos();
}

// ---- perimeter sections ----

CPerimeterSection* CPerimeterWall::m_GetSection(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_GetSectionCount())
        return nullptr;
    return m_Sections[static_cast<size_t>(nIndex)].get();
}

// This room wall stands for the whole perimeter wall: its room gives the building part and the
// ceiling height, and its chain wall the curve and the stored stretches. Null for a wall without
// perimeter sections.
CWall* CPerimeterWall::m_GetFirstRoomWall() const
{
    return m_Sections.empty() ? nullptr : m_Sections.front()->m_GetRoomWall();
}

// A wall without a room belongs to no part and gives -1.
int32_t CPerimeterWall::m_GetBuildingPart() const
{
    const CWall* pRoomWall = m_GetFirstRoomWall();
    const CRoom* pRoom = pRoomWall != nullptr ? pRoomWall->m_GetRoom() : nullptr;
    return pRoom != nullptr ? pRoom->m_GetBuildingPart() : -1;
}

CMPoint CPerimeterWall::m_GetStart() const
{
    return m_Sections.empty() ? CMPoint() : m_Sections.front()->m_GetStart();
}

CMPoint CPerimeterWall::m_GetEnd() const
{
    return m_Sections.empty() ? CMPoint() : m_Sections.back()->m_GetEnd();
}

// A wall read from the plan file has no perimeter sections and answers with the key loaded for it;
// otherwise the key is taken afresh from the first section. It holds ids and an index, not
// pointers, so it can be compared between two perimeters.
std::optional<PerimeterWallKey> CPerimeterWall::m_GetKey() const
{
    if (m_Sections.empty())
        return m_LoadedKey;
    const CPerimeterSection& first = *m_Sections.front();
    const CWall* pRoomWall = first.m_GetRoomWall();
    const CRoom* pRoom = pRoomWall != nullptr ? pRoomWall->m_GetRoom() : nullptr;
    if (pRoom == nullptr)
        return std::nullopt;
    return PerimeterWallKey{pRoom->m_GetId(), pRoomWall->m_GetId(), first.m_GetIndex()};
}

bool CPerimeterWall::m_HoldsSection(const CWall* pRoomWall, int32_t nIndex) const
{
    for (const auto& pSection : m_Sections) {
        if (pSection->m_GetRoomWall() == pRoomWall && pSection->m_GetIndex() == nIndex)
            return true;
    }
    return false;
}

// Compares addresses and does not look into the room wall, so it can be asked about a wall that is
// being destroyed.
bool CPerimeterWall::m_HoldsSectionOn(const CWall* pRoomWall) const
{
    for (const auto& pSection : m_Sections) {
        if (pSection->m_GetRoomWall() == pRoomWall)
            return true;
    }
    return false;
}

// The answer is the first stretch of the whole perimeter wall, not the stretch that lies along the
// given room wall.
CHeatLossSection* CPerimeterWall::m_GetFirstHeatLossSectionOn(const CWall* pRoomWall) const
{
    return m_HoldsSectionOn(pRoomWall) ? m_GetHeatLossSection(0) : nullptr;
}

void CPerimeterWall::m_CalcSectionPositions(CZORMapping* pMapping)
{
    for (const auto& pSection : m_Sections)
        pSection->m_CalcPosition(pMapping);
}

// ---- lines ----

void CPerimeterWall::m_UpdateLines(int nThickness)
{
    // Guarantees at least one stretch, so a wall that found no stored data still counts as plain
    // heat loss.
    if (m_HeatLossSections.empty())
        m_HeatLossSections.push_back(m_NewHeatLossSection());
    // Replaces the lines, joints included, so the whole loop has to be joined again after this.
    m_InnerLine = CLine(m_GetStart(), m_GetEnd());
    // A wall running in direction (1, 0) with thickness 300 gets an outer line moved by (0, -300).
    CMVector vAcross(m_InnerLine.m_vDir, kToThicknessSide);
    vAcross.m_SetLength(nThickness);
    m_OuterLine = m_InnerLine + vAcross;
}

// Changes both walls, so the stretches of a loop can be laid out only when its last joint is made.
void CPerimeterWall::m_JoinTo(CPerimeterWall& next)
{
    // A loop of one wall joins the wall to itself: it keeps its lines.
    if (&next == this)
        return;
    // Inner and outer lines meet at different points. If the inner lines turn from (1, 0) to (0,
    // 1) at (4000, 0) and the thickness is 300, the outer lines meet at (4300, -300).
    JoinLines(m_InnerLine, next.m_InnerLine);
    JoinLines(m_OuterLine, next.m_OuterLine);
}

// Adds just the start of each outer line, since the following section supplies the next corner.
// Sections without a chain wall or wall section add no point.
void CPerimeterWall::m_AddFarFacePoints(CMPolygon& polygon) const
{
    for (const auto& pSection : m_Sections) {
        const CNormalWall* pChain = ChainWallOf(pSection->m_GetRoomWall());
        const CWallSection* pWallSection = pChain != nullptr ? pChain->m_GetSection(pSection->m_GetIndex()) : nullptr;
        if (pWallSection != nullptr)
            polygon.m_AddPoint(pWallSection->m_GetOuterLine().m_ptStart);
    }
}

// ---- lengths and areas ----

int32_t CPerimeterWall::m_GetTypeLength(int32_t nType, bool bExcludeAltInRoof) const
{
    // A straight chord would be too short for a curved wall, so its length comes from the chain
    // wall, and the first stretch decides the type for all of it.
    const CNormalWall* pChain = ChainWallOf(m_GetFirstRoomWall());
    if (pChain != nullptr && pChain->m_IsCurved()) {
        // A curved run has one section, counted along the curve.
        const CHeatLossSection* pFirst = m_GetHeatLossSection(0);
        return pFirst != nullptr && pFirst->m_GetHeatLossType(bExcludeAltInRoof) == nType ? pChain->m_GetCurveLength()
                                                                                          : 0;
    }
    int64_t nLength = 0;
    for (const auto& pSection : m_HeatLossSections) {
        if (pSection->m_GetHeatLossType(bExcludeAltInRoof) == nType)
            nLength += pSection->m_GetLength();
    }
    // Wide sums wrap to 32 bits only at the end: a damaged plan's offsets
    // must not overflow them.
    return static_cast<int32_t>(nLength);
}

// The length is widened before the multiplication: 1,000,000 by 2,500 is already more than 32 bits
// hold. The ceiling height of the first room serves for the whole run.
int64_t CPerimeterWall::m_GetTypeArea(int32_t nType) const
{
    const CWall* pRoomWall = m_GetFirstRoomWall();
    const CRoom* pRoom = pRoomWall != nullptr ? pRoomWall->m_GetRoom() : nullptr;
    if (pRoom == nullptr)
        return 0;
    return static_cast<int64_t>(m_GetTypeLength(nType, false)) * pRoom->m_GetCeilingHeight(0);
}

// Asks the chain wall of the first room wall only, so a wall without one adds 0.
int32_t CPerimeterWall::m_GetItemLength(CZORMapping* pMapping, int32_t nType) const
{
    CWall* pRoomWall = m_GetFirstRoomWall();
    CNormalWall* pChain = pRoomWall != nullptr ? pRoomWall->m_GetNormalWall() : nullptr;
    return pChain != nullptr ? pChain->m_CountWallItems(pMapping, nType) : 0;
}

std::pair<int64_t, int64_t> CPerimeterWall::m_GetAlternativeOpenings() const
{
    std::pair<int64_t, int64_t> sums{0, 0};
    // An item on several perimeter sections or stretches counts once.
    std::vector<int32_t> countedIds;
    // The rooms are asked about the full stretch for each perimeter section, so a room with two
    // sections on this wall is asked twice; the shared list of ids keeps its openings from being
    // added again.
    for (const auto& pStretch : m_HeatLossSections) {
        if (pStretch->m_GetHeatLossType(false) != HLT_ALTERNATIVE)
            continue;
        for (const auto& pSection : m_Sections) {
            const CWall* pRoomWall = pSection->m_GetRoomWall();
            const CRoom* pRoom = pRoomWall != nullptr ? pRoomWall->m_GetRoom() : nullptr;
            if (pRoom == nullptr)
                continue;
            const std::pair<int64_t, int64_t> openings = pRoom->m_GetOpeningsOnLine(
                countedIds, m_InnerLine, pStretch->m_GetStart(), m_GetSectionEnd(*pStretch));
            sums.first += openings.first;
            sums.second += openings.second;
        }
    }
    return sums;
}

// True only for points on the inner line within an alternative stretch, both ends included. With
// an alternative stretch from 2000 to 0 on a run of 5000, the points at 2000 and 5000 count and
// the one at 1999 does not.
bool CPerimeterWall::m_HoldsPoint(const CMPoint& pt) const
{
    if (m_InnerLine.m_GetDistanceTo(pt) != 0)
        return false;
    const int nAlong = m_InnerLine.m_GetDistanceAlong(pt);
    for (const auto& pStretch : m_HeatLossSections) {
        if (pStretch->m_GetHeatLossType(false) == HLT_ALTERNATIVE && pStretch->m_GetStart() <= nAlong &&
            nAlong <= m_GetSectionEnd(*pStretch))
            return true;
    }
    return false;
}

// ---- the perimeter record ----

bool CPerimeterWall::m_SaveSections(CArchive& ar) const
{
    // The count goes first because m_LoadSections reads exactly that many sections. A section that
    // fails to save ends the writing there.
    ar << static_cast<unsigned int>(m_HeatLossSections.size());
    for (const auto& pSection : m_HeatLossSections) {
        if (!pSection->m_Save(ar))
            return false;
    }
    return true;
}

bool CPerimeterWall::m_LoadSections(CArchive& ar)
{
    // Appended as read: a damaged count runs into the end of the data.
    int32_t nCount = 0;
    ar >> nCount;
    // The offsets stay as stored; they are fitted to a run when m_CopyFrom takes them over into a
    // rebuilt wall.
    for (int32_t i = 0; i < nCount; ++i) {
        std::unique_ptr<CHeatLossSection> pSection = m_NewHeatLossSection();
        pSection->m_Load(ar);
        m_HeatLossSections.push_back(std::move(pSection));
    }
    return true;
}

// ---- the editing perimeter wall ----

std::unique_ptr<CHeatLossSection> CPerimeterWall_Edit::m_NewHeatLossSection()
{
    // The drawing and label passes visit only sections with an editing side, so the editing wall
    // must make this kind.
    return std::make_unique<CHeatLossSection_Edit>(this);
}

std::unique_ptr<CHeatLossSection> CPerimeterWall_Edit::m_NewHeatLossSectionOf(int32_t nStart, int32_t nEnd,
                                                                                int32_t nType)
{
    return std::make_unique<CHeatLossSection_Edit>(this, nStart, nEnd, nType);
}

CPerimeterSection* CPerimeterWall_Edit::m_AddSection(CWall* pRoomWall, int32_t nIndex)
{
    m_Sections.push_back(std::make_unique<CPerimeterSection_Edit>(pRoomWall, nIndex, this));
    return m_Sections.back().get();
}

void CPerimeterWall_Edit::m_RelayoutSectionsLater()
{
    CFloor* pFloor = m_pPerimeter != nullptr ? m_pPerimeter->m_GetFloor() : nullptr;
    CZORData* pData = pFloor != nullptr ? pFloor->m_GetData() : nullptr;
    Quorin::IAppHost* pApp = pData != nullptr ? pData->m_GetApp() : nullptr;
    int nIndex = -1;
    // A wall does not know its own position, so it is looked up; -1 remains when the perimeter
    // does not hold it.
    for (int i = 0; m_pPerimeter != nullptr && i < m_pPerimeter->m_GetWallCount(); ++i) {
        if (m_pPerimeter->m_GetWall(i) == this)
            nIndex = i;
    }
    // Without an application to post to, or a position to find the wall by, the work is done at
    // once.
    if (pApp == nullptr || nIndex < 0) {
        m_RelayoutSections();
        return;
    }
    // Perimeters are replaced whole on every rebuild, and a chain wall that
    // goes takes perimeter walls with it: the action finds its wall again
    // through the floor, and only in the perimeter it was posted for.
    pApp->m_PostAction(WeakHandle(pFloor), [pFloor, nVersion = m_pPerimeter->m_GetVersion(), nIndex]() {
        const CPerimeter* pPerimeter = pFloor->m_GetPerimeter();
        // No two states of any perimeter share a version, so an equal one proves that the index
        // still means the same wall.
        if (pPerimeter == nullptr || pPerimeter->m_GetVersion() != nVersion)
            return;
        if (CPerimeterWall* pWall = pPerimeter->m_GetWall(nIndex))
            pWall->m_RelayoutSections();
    });
}

// Halves the section by its offsets. On a run of 5000 a last section from 2000 to 0 becomes 2000
// to 3500 and 3500 to 5000, and tidying turns the final end back into 0.
void CPerimeterWall_Edit::m_SplitSection(int nIndex)
{
    CHeatLossSection* pSection = m_GetHeatLossSection(nIndex);
    if (pSection == nullptr)
        return;
    // The sum is taken in 64 bits, since two large 32-bit offsets could overflow; the middle
    // itself fits 32 bits again.
    const int64_t nFrom = pSection->m_GetStart();
    const int64_t nTo = m_GetSectionEnd(*pSection);
    const auto nMiddle = static_cast<int32_t>((nFrom + nTo) / 2);
    // The new half takes the type the section counts as.
    m_HeatLossSections.insert(m_HeatLossSections.begin() + nIndex + 1,
                              m_NewHeatLossSectionOf(nMiddle, static_cast<int32_t>(nTo),
                                                     pSection->m_GetHeatLossType(false)));
    // The pointer is still good after the insertion: the list may move its owning pointers, but
    // not the sections they own.
    pSection->m_SetEnd(nMiddle);
    // The floor writes the perimeter record only when this mark is set, so a first split would
    // otherwise be missing from the plan file.
    if (m_pPerimeter != nullptr)
        m_pPerimeter->m_NoteHeatLossData();
    m_RelayoutSections();
    m_FinishMenuCommand();
}

void CPerimeterWall_Edit::m_UndoSplit(int nIndex)
{
    // A wall keeps at least one section: "Undo split" is offered only on
    // walls with more.
    if (m_GetHeatLossSectionCount() < 2)
        return;
    // The following section takes over the freed length, or the previous one if the last was
    // deleted: removing index 1 from 0 to 2000 and 2000 to 0 leaves 0 to 0.
    m_DeleteHeatLossSection(nIndex);
    m_RelayoutSections();
    m_FinishMenuCommand();
}

// Called last, when the new layout is in place.
void CPerimeterWall_Edit::m_FinishMenuCommand()
{
    if (Quorin::IPlanInterface* pInterface = PlanInterfaceOf(m_pPerimeter)) {
        pInterface->m_ClosePlanMenu();
        pInterface->m_UpdateToolbars();
    }
}

// ---- the energy view ----

namespace {

// Every heat-loss section's editing side in turn.
template <class TVisit>
void ForEachEditSection(const std::vector<std::unique_ptr<CHeatLossSection>>& sections, TVisit visit)
{
    // Sections without an editing side are passed over. The visitor must not add or remove
    // sections, as the list is being walked.
    for (const auto& pSection : sections) {
        if (CHeatLossSection_Edit* pEdit = pSection->m_GetEdit())
            visit(*pEdit);
    }
}

} // namespace

void CPerimeterWall_Edit::m_DrawHeatLossSections(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface,
                                                 CZORMapping* pMapping)
{
    ForEachEditSection(m_HeatLossSections,
                       [&](CHeatLossSection_Edit& section) { section.m_Draw(drawing, pInterface, pMapping); });
}

void CPerimeterWall_Edit::m_DrawHeatLossLabels(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                                               int32_t nShownExtension)
{
    ForEachEditSection(m_HeatLossSections, [&](CHeatLossSection_Edit& section) {
        section.m_DrawLabel(drawing, pMeasurer, nShownExtension);
    });
}

void CPerimeterWall_Edit::m_LayoutHeatLossLabels(CZORMapping* pMapping, Quorin::Units units, CZORDrawTextMeasurer* pMeasurer,
                                                 int32_t nShownExtension, const CRect& rcBounds)
{
    ForEachEditSection(m_HeatLossSections, [&](CHeatLossSection_Edit& section) {
        // The rectangle is kept in the section and holds for the mapping, units and bounds given
        // here; when they change, the labels need another layout pass.
        section.m_SetLabelRect(section.m_LayoutLabel(pMapping, units, pMeasurer, nShownExtension, rcBounds));
    });
}
