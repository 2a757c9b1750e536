// CNormalWall, part: sections, outside chains, outlines and hit tests of chain
// walls.

#include "model/NormalWall.h"

#include "geometry/Mapping.h"
#include "geometry/Curves.h"
#include "geometry/MPolygon.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/WallIndex.h"
#include "model/ZORData.h"
#include "model/RoomCalculator.h"

#include <algorithm>

namespace {

// Outside sections of a room with hollow walls are this thick.
constexpr int32_t kHollowWallThickness = 100;
// Face starts closer than this to a given point match it.
constexpr double kMatchDistance = 200.0;
// Length of the perpendiculars that square off the band's ends.
constexpr int kSquareOffLength = 1000;
// Hit areas are at least this many pixels wide and high.
constexpr int kMinHitPixels = 24;
// A point this near a band edge still hits the band.
constexpr int kBandTolerance = 2;

// The plan's setting wins when there is a plan; a wall handled without one falls back on the
// thickness it reports itself.
int PlanInternal(const CZORData* pData, const CWall& wall)
{
    return pData != nullptr ? pData->m_GetInternalWallThickness() : wall.m_GetInternalThickness();
}

int PlanExternal(const CZORData* pData, const CWall& wall)
{
    return pData != nullptr ? pData->m_GetExternalWallThickness() : wall.m_GetExternalThickness();
}

// Shifts the section's own line sideways by its thickness normal, which gives the outer face
// before any corner is cut. m_BuildOutline then moves the two ends to where this face meets its
// neighbours.
CLine MovedFace(const CWallSection& section, int nInternal, int nExternal)
{
    return section.m_GetLine() + section.m_GetThicknessNormal(nInternal, nExternal);
}

} // namespace

// ---- queries ----

bool CNormalWall::m_HasAdjoiningSection() const
{
    // m_nOutsideSections counts the sections without a neighbour, so a count below the total means
    // that at least one lies against another wall. A wall without sections gives 0 < 0 and so
    // false.
    return m_nOutsideSections < m_GetSectionCount();
}

// True only if the sharing holds from both sides: this wall is one shared section and so is the
// wall it lies against. If the neighbour is cut in two because it is longer, or faces a second
// room, the answer is false although this wall alone is shared along its length.
bool CNormalWall::m_IsFullyShared() const
{
    if (m_Sections.size() != 1 || m_nOutsideSections != 0)
        return false;
    const CWall* pAdjoining = m_Sections.front()->m_GetAdjoiningWall();
    const CNormalWall* pOther = pAdjoining != nullptr ? pAdjoining->m_GetNormalWall() : nullptr;
    return pOther != nullptr && pOther->m_GetSectionCount() == 1 && pOther->m_nOutsideSections == 0;
}

bool CNormalWall::m_IsSingleOutsideSection() const
{
    return m_Sections.size() == 1 && m_nOutsideSections == 1;
}

bool CNormalWall::m_IsSingleSharedSection() const
{
    return m_Sections.size() == 1 && m_nOutsideSections == 0;
}

// Looks from the start of the wall and stops at the first neighbour, so a wall that faces several
// rooms reports just the one nearest its start. Null means that no section has a neighbour.
CWall* CNormalWall::m_GetFirstAdjoiningWall() const
{
    for (const auto& pSection : m_Sections) {
        if (pSection->m_GetAdjoiningWall() != nullptr)
            return pSection->m_GetAdjoiningWall();
    }
    return nullptr;
}

// Comparing each section with the one before it is enough: if two thicknesses differ anywhere in
// the wall, some pair side by side differs too. Walls of no or one section are never mixed.
bool CNormalWall::m_HasMixedThickness() const
{
    for (size_t i = 1; i < m_Sections.size(); ++i) {
        if (m_Sections[i]->m_GetThicknessOverride() != m_Sections[i - 1]->m_GetThicknessOverride())
            return true;
    }
    return false;
}

// An override of 0 stands for no thickness of its own, which is why the test is for values above
// 0.
bool CNormalWall::m_HasOwnThickness() const
{
    return std::any_of(m_Sections.begin(), m_Sections.end(),
                       [](const auto& p) { return p->m_GetThicknessOverride() > 0; });
}

// Sections off the perimeter are passed over, so a wall with no outside section answers true for
// whatever thickness is asked. m_AppendNextWallSections relies on this to leave early when the
// next wall has nothing different to give.
bool CNormalWall::m_AllOutsideSectionsHave(int32_t nThickness) const
{
    return std::all_of(m_Sections.begin(), m_Sections.end(), [nThickness](const auto& p) {
        return !p->m_IsOnPerimeter() || p->m_GetThicknessOverride() == nThickness;
    });
}

std::vector<int> CNormalWall::m_GetOutsideSectionIndices() const
{
    std::vector<int> indices;
    if (m_nOutsideSections == 0)
        return indices;
    for (size_t i = 0; i < m_Sections.size(); ++i) {
        if (m_Sections[i]->m_IsOnPerimeter())
            indices.push_back(static_cast<int>(i));
    }
    return indices;
}

// Gives the points in wall order, one for each perimeter section, and takes them from the
// section's own line and not from the outer face.
std::vector<CMPoint> CNormalWall::m_GetOutsideSectionEnds() const
{
    std::vector<CMPoint> points;
    if (m_nOutsideSections == 0)
        return points;
    for (const auto& pSection : m_Sections) {
        if (pSection->m_IsOnPerimeter())
            points.push_back(pSection->m_GetLine().m_GetEndPoint());
    }
    return points;
}

std::vector<int> CNormalWall::m_GetLinkedSectionIndices() const
{
    std::vector<int> indices;
    for (size_t i = 0; i < m_Sections.size(); ++i) {
        if (m_Sections[i]->m_GetPrevPerimeterSection() != nullptr)
            indices.push_back(static_cast<int>(i));
    }
    return indices;
}

// Lists the linked perimeter sections whose start has no given point close by. A point equal to
// the start does not count as a match, so a list that holds the start itself cannot hide the
// section. With the limit of 200, a point 150 away matches, while one at 0 or at exactly 200 does
// not.
std::vector<int> CNormalWall::m_GetUnmatchedOutsideSectionIndices(const std::vector<CMPoint>& points) const
{
    std::vector<int> indices;
    for (size_t i = 0; i < m_Sections.size(); ++i) {
        const CWallSection& section = *m_Sections[i];
        if (!section.m_IsOnPerimeter() || section.m_GetPrevPerimeterSection() == nullptr)
            continue;
        const CMPoint& ptStart = section.m_GetLine().m_ptStart;
        const bool bMatched = std::any_of(points.begin(), points.end(), [&ptStart](const CMPoint& pt) {
            return pt != ptStart && pt.m_DistanceTo(ptStart) < kMatchDistance;
        });
        if (!bMatched)
            indices.push_back(static_cast<int>(i));
    }
    return indices;
}

// Adds up half the thickness of each shared stretch over its visible length: 3000 long and 100
// thick gives 3000 * 100 / 2 = 150000. The cast comes before the multiplication so that the
// product is formed in 64 bits and a long wall cannot overflow an int. The halving is done per
// section, so an odd product loses its half there.
int64_t CNormalWall::m_GetSharedWallArea() const
{
    const int nInternal = m_GetInternalThickness();
    const int nExternal = m_GetExternalThickness();
    int64_t nArea = 0;
    for (const auto& pSection : m_Sections) {
        if (pSection->m_IsOnPerimeter())
            continue;
        nArea += static_cast<int64_t>(pSection->m_GetVisibleLength()) * pSection->m_GetThickness(nInternal, nExternal)
               / 2;
    }
    return nArea;
}

// Covers only where the wall starts and how it runs. Changes to its sections do not show up here;
// m_AddSectionsToHash takes those in.
int32_t CNormalWall::m_AddToHash(int32_t nHash) const
{
    return Quorin::AddWallToHash(nHash, m_ptStart, m_vDirection);
}

// Each section's result is the input for the next, so the sections have to be visited in wall
// order for the same wall to give the same value.
int32_t CNormalWall::m_AddSectionsToHash(int32_t nHash) const
{
    for (const auto& pSection : m_Sections)
        nHash = pSection->m_AddToHash(nHash);
    return nHash;
}

// ---- edits ----

void CNormalWall::m_ResetThickness()
{
    for (const auto& pSection : m_Sections)
        pSection->m_SetThickness(0);
    m_nMaxThickness = 0;
}

void CNormalWall::m_SetBalconyAll(int32_t nFlag)
{
    for (const auto& pSection : m_Sections)
        pSection->m_SetBalcony(nFlag);
}

// Only an opposite section with a thickness of its own is copied. One that stands at 0 leaves this
// wall's value alone, so the call can set a thickness but never clear one.
void CNormalWall::m_CopyThicknessFromOpposite()
{
    for (const auto& pSection : m_Sections) {
        const CWallSection* pOpposite = pSection->m_GetOppositeSection();
        if (pOpposite != nullptr && pOpposite->m_GetThicknessOverride() > 0)
            pSection->m_SetThickness(pOpposite->m_GetThicknessOverride());
    }
}

// Works on the one section at nOffset, and only if the section facing it belongs to pRoom; other
// rooms stay untouched. Unlike m_CopyThicknessFromOpposite it hands over a 0 as well, so clearing
// the thickness here clears it on the other side.
void CNormalWall::m_CopyThicknessToOpposite(const CRoom* pRoom, int nOffset)
{
    const CWallSection* pSection = m_GetSectionAt(nOffset);
    if (pSection == nullptr)
        return;
    CWallSection* pOpposite = pSection->m_GetOppositeSection();
    if (pOpposite != nullptr && pOpposite->m_GetRoom() == pRoom)
        pOpposite->m_SetThickness(pSection->m_GetThicknessOverride());
}

void CNormalWall::m_ClearSectionLinks()
{
    for (const auto& pSection : m_Sections)
        pSection->m_ClearLinks();
}

namespace {

// Destroys the sections outside the vector, so that a section's destructor,
// which reaches the walls it lies against, never sees it half changed.
void DestroySections(std::vector<std::unique_ptr<CWallSection>>& removed)
{
    while (!removed.empty())
        removed.pop_back();
}

} // namespace

// Throws away the present sections and makes one per range, in order. Links go first, while the
// sections still exist; then the vector is swapped into a local one, so that m_Sections is already
// empty when the destructors run. Both totals start again from 0 before the new sections are
// added. Returns true only if settings read with the wall were put on the new sections, which
// tells m_BuildSections not to lay the old common thickness over them.
bool CNormalWall::m_RebuildSections(const std::vector<Quorin::SectionRange>& ranges)
{
    m_ClearSectionLinks();
    std::vector<std::unique_ptr<CWallSection>> removed;
    removed.swap(m_Sections);
    DestroySections(removed);
    m_nOutsideSections = 0;
    m_nMaxThickness = 0;
    for (const Quorin::SectionRange& range : ranges)
        m_AddSection(range.m_pWall, range.m_nStart, range.m_nEnd);

    // Settings read with the wall apply to the first build that gives as
    // many sections as were saved. A load builds the first room once before
    // its neighbours are laid out, so its walls may first come out whole:
    // the settings wait for the build that cuts them as they were saved.
    if (m_PendingSections.empty() || m_PendingSections.size() != m_Sections.size())
        return false;
    // Both lists have the same size here, so setting i belongs to section i. A saved thickness of
    // 0 means none was set and leaves the new section as built, while the balcony flag is written
    // in either case.
    for (size_t i = 0; i < m_Sections.size(); ++i) {
        const PendingSection& pending = m_PendingSections[i];
        if (pending.first != 0)
            m_Sections[i]->m_SetThickness(pending.first);
        m_Sections[i]->m_SetBalcony(static_cast<int32_t>(pending.second));
    }
    // The settings serve once. If they stayed, a later rebuild with the same number of sections
    // would overwrite what has been edited since.
    m_PendingSections.clear();
    return true;
}

// A wall that has no sections yet keeps its settings, as its first build is still to come. Once
// there are sections, settings still waiting did not fit their number and are given up.
void CNormalWall::m_DropUnmatchedPendingSections()
{
    if (!m_Sections.empty())
        m_PendingSections.clear();
}

// Replaces this wall's sections with copies of the chosen ones, moved so that the first begins at
// 0. Sections 300 to 500 and 500 to 900 become 0 to 200 and 200 to 600. The copies name the same
// adjoining walls as their sources. No indices leave the wall without sections, and an index
// without a section is skipped. The old sections are destroyed before the source is read, so wall
// must be another wall than this one.
void CNormalWall::m_CopySectionsFrom(const CNormalWall& wall, const std::vector<int>& indices)
{
    m_ClearSectionLinks();
    std::vector<std::unique_ptr<CWallSection>> removed;
    removed.swap(m_Sections);
    DestroySections(removed);
    m_nOutsideSections = 0;
    m_nMaxThickness = 0;
    if (indices.empty())
        return;
    const CWallSection* pFirst = wall.m_GetSection(indices.front());
    const int32_t b = pFirst != nullptr ? pFirst->m_GetStart() : 0;
    for (const int nIndex : indices) {
        const CWallSection* pSource = wall.m_GetSection(nIndex);
        if (pSource == nullptr)
            continue;
        CWallSection* pSection =
            m_AddSection(pSource->m_GetAdjoiningWall(), pSource->m_GetStart() - b, pSource->m_GetEnd() - b);
        pSection->m_SetThickness(pSource->m_GetThicknessOverride());
        pSection->m_SetBalcony(pSource->m_GetBalcony());
    }
}

// Keeps the first section, with its neighbour and thickness, and stretches it over the whole wall:
// 0 to 1000 followed by 1000 to 2500 becomes 0 to 2500.
void CNormalWall::m_TruncateToFirstSection()
{
    if (m_Sections.size() < 2)
        return;
    // Read before the others are removed, because the last section is the one that knows where the
    // wall ends.
    const int32_t nEnd = m_Sections.back()->m_GetEnd();
    std::vector<std::unique_ptr<CWallSection>> removed(std::make_move_iterator(m_Sections.begin() + 1),
                                                       std::make_move_iterator(m_Sections.end()));
    // The vector holds only emptied pointers past the first by now, so shrinking it destroys no
    // section. That happens in the next step, when the wall already shows a single one.
    m_Sections.resize(1);
    DestroySections(removed);
    m_Sections.front()->m_SetEnd(nEnd);
    m_nOutsideSections = m_Sections.front()->m_HasNoAdjoiningWall() ? 1 : 0;
    m_nMaxThickness = 0;
}

// The section leaves the vector and the outside count before it is destroyed, so its destructor
// finds the wall in its final state. The section before it is not stretched, so the sections then
// end short of where they did.
void CNormalWall::m_RemoveLastSection()
{
    if (m_Sections.empty())
        return;
    std::unique_ptr<CWallSection> pLast = std::move(m_Sections.back());
    m_Sections.pop_back();
    if (pLast->m_HasNoAdjoiningWall() && m_nOutsideSections > 0)
        --m_nOutsideSections;
    m_nMaxThickness = 0;
    pLast.reset();
}

void CNormalWall::m_ForgetWallInSections(const CWall* pWall)
{
    for (const auto& pSection : m_Sections)
        pSection->m_ForgetWall(pWall);
}

// Used with the address of a section of another wall: whichever own section faces it loses its
// neighbour altogether, not just the reference to that section.
void CNormalWall::m_ForgetOppositeSection(const CWallSection* pSection)
{
    for (const auto& pOwn : m_Sections) {
        if (pOwn->m_GetOppositeSection() == pSection)
            pOwn->m_SetAdjoiningWall(nullptr);
    }
}

// Folds the second section into the first for as long as the two can merge, so three alike become
// one in two rounds. Only the front pair is compared: if sections 0 and 1 differ, a pair further
// on stays as it is. Returns whether anything was merged.
bool CNormalWall::m_MergeEqualSections()
{
    bool bMerged = false;
    while (m_Sections.size() >= 2 && m_Sections[0]->m_CanMergeWith(*m_Sections[1])) {
        std::unique_ptr<CWallSection> pSecond = std::move(m_Sections[1]);
        m_Sections.erase(m_Sections.begin() + 1);
        if (pSecond->m_HasNoAdjoiningWall() && m_nOutsideSections > 0)
            --m_nOutsideSections;
        // The first section still lies against the same wall: the sections
        // of that wall keep facing this one.
        pSecond->m_SetAdjoiningWall(nullptr);
        m_Sections[0]->m_SetEnd(pSecond->m_GetEnd());
        pSecond.reset();
        bMerged = true;
    }
    if (!bMerged)
        return false;
    // Removing a section moves those behind it forward, so each gets its position in the vector
    // again as its index.
    for (size_t i = 0; i < m_Sections.size(); ++i)
        m_Sections[i]->m_SetIndex(static_cast<int32_t>(i));
    m_nMaxThickness = 0;
    // Done last, when the sections, their indices and the outside count agree again, since the
    // room is worked out from its walls.
    if (m_pRoom != nullptr) {
        if (CZORData* pData = m_pRoom->m_GetData())
            m_pRoom->m_RecalculateIfChanged(pData, pData->m_GetMapping());
    }
    return true;
}

// Continues this wall with the outside sections at the start of the next one, keeping their
// differing thicknesses. It needs a last section on the perimeter, and does nothing if the next
// wall has length 0 or if its outside sections all have the thickness this wall ends with. The
// next wall itself is only read.
void CNormalWall::m_AppendNextWallSections()
{
    CWallSection* pLast = m_GetLastSection();
    const CNormalWall* pNext = m_pNextWall;
    if (pLast == nullptr || pNext == nullptr || !pLast->m_IsOnPerimeter())
        return;
    const int32_t t = pLast->m_GetThicknessOverride();
    if (pNext->m_GetLength() < 1 || pNext->m_AllOutsideSectionsHave(t))
        return;
    // Each carried piece begins where the last one ended: after an end at 4000, a piece 500 long
    // runs to 4500. If its thickness equals that of the piece before, that piece just grows;
    // otherwise a new section is made and tied into the perimeter chain. The first section with a
    // neighbour ends the run, as what follows it would no longer join up.
    for (const auto& pCarried : pNext->m_Sections) {
        if (!pCarried->m_HasNoAdjoiningWall())
            break;
        const int32_t nFrom = pLast->m_GetEnd();
        const int32_t nTo = nFrom + pCarried->m_GetLength();
        if (pCarried->m_GetThicknessOverride() == pLast->m_GetThicknessOverride()) {
            pLast->m_SetEnd(nTo);
            continue;
        }
        CWallSection* pNew = m_AddSection(nullptr, nFrom, nTo);
        pNew->m_SetThickness(pCarried->m_GetThicknessOverride());
        pNew->m_SetPrevPerimeterSection(pLast);
        pLast->m_SetNextPerimeterSection(pNew);
        // Only a link that leaves the next wall is taken over. A link to another section inside it
        // is dropped, because that section gets its own copy here and is linked in the next round.
        CWallSection* pCarriedNext = pCarried->m_GetNextPerimeterSection();
        if (pCarriedNext != nullptr && pCarriedNext->m_GetWall() != pNext)
            pNew->m_SetNextPerimeterSection(pCarriedNext);
        pLast = pNew;
    }
}

// Replaces the list with copies of start, end and type, so the wall does not hold on to the
// objects passed in. Null entries are left out, and positions in the list may therefore differ
// from those in sections.
void CNormalWall::m_SetHeatLossInfos(const std::vector<const CHeatLossInfo*>& sections)
{
    m_HeatLossInfos.clear();
    for (const CHeatLossInfo* pInfo : sections) {
        if (pInfo != nullptr)
            m_HeatLossInfos.emplace_back(pInfo->m_GetStart(), pInfo->m_GetEnd(), pInfo->m_GetType());
    }
}

// A perimeter is entered once however often it is added, so a single removal is enough. The wall
// keeps plain pointers and does not own them.
void CNormalWall::m_AddPerimeter(CPerimeter* pPerimeter)
{
    if (std::find(m_Perimeters.begin(), m_Perimeters.end(), pPerimeter) == m_Perimeters.end())
        m_Perimeters.push_back(pPerimeter);
}

void CNormalWall::m_RemovePerimeter(CPerimeter* pPerimeter)
{
    m_Perimeters.erase(std::remove(m_Perimeters.begin(), m_Perimeters.end(), pPerimeter), m_Perimeters.end());
}

// ---- building ----

bool CNormalWall::m_BuildSections(CZORData* pData, CZORMapping* pMapping, bool bCountedOnly)
{
    // The stretches are worked out afresh from the walls nearby, then fitted onto the sections
    // that exist. Sections are reused where possible, so that thickness and balcony settings
    // survive a move of the wall; only a different pattern of neighbours leads to
    // m_RebuildSections. Afterwards equal sections are joined, hollow walls get their thickness
    // and a curve on a cut wall is dropped. The result says whether the cuts, neighbours or curve
    // changed.
    const int nInternal = PlanInternal(pData, *this);
    const int nExternal = PlanExternal(pData, *this);
    m_ClearSectionLinks();

    // The walls of the floor's other rooms that can lie against this one.
    // Of their rooms, those with hollow walls never take part, and those
    // that are not counted only when asked; they are left out once the
    // stretches are known, which spares reading the rooms of the walls that
    // turn out not to lie against this one.
    std::vector<Quorin::SectionRange> entries;
    // Without a room on a floor there is nothing to search, and the ranges are made from an empty
    // list of neighbours.
    CFloor* pFloor = m_pRoom != nullptr ? m_pRoom->m_GetFloor() : nullptr;
    if (pFloor != nullptr)
        entries = Quorin::CollectAdjoiningRanges(*this, pFloor->m_GetWallIndex().m_FindCandidates(*this, nInternal, m_Candidates),
                                                 nInternal);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [bCountedOnly](const Quorin::SectionRange& entry) {
                                     const CRoom* pRoom = entry.m_pWall->m_GetRoom();
                                     return pRoom->m_IsHollowWalls() || (bCountedOnly && !pRoom->m_IsCountedRoom());
                                 }),
                  entries.end());
    const std::vector<Quorin::SectionRange> ranges = Quorin::MakeSectionRanges(entries, m_GetLength(), nExternal);

    // Set by the steps below as they change something; the thickness given to hollow walls near
    // the end does not set it.
    bool bChanged = false;
    const auto countOutside = [this]() {
        return static_cast<int32_t>(std::count_if(m_Sections.begin(), m_Sections.end(),
                                                  [](const auto& p) { return p->m_HasNoAdjoiningWall(); }));
    };
    // A room with hollow walls gives its outside sections their thickness;
    // a section that comes to lie against a neighbour gives it back, as a
    // section built against that neighbour never had it (a load builds a
    // room before its neighbours are cut, the editor after).
    const bool bHollow = m_pRoom != nullptr && m_pRoom->m_IsHollowWalls();
    const auto holdsHollowThickness = [bHollow](const CWallSection& section) {
        return bHollow && section.m_GetThicknessOverride() == kHollowWallThickness;
    };
    // Compares before it overwrites, since m_Reset replaces the values the tests need.
    // m_nMaxThickness is put back to 0 only when the section turns from outside to shared or back,
    // not when it merely moves or changes neighbour.
    const auto resetSection = [&](CWallSection& section, CWall* pWall, int32_t nStart, int32_t nEnd) {
        if (section.m_GetAdjoiningWall() != pWall || section.m_GetStart() != nStart || section.m_GetEnd() != nEnd)
            bChanged = true;
        if ((section.m_GetAdjoiningWall() == nullptr) != (pWall == nullptr))
            m_nMaxThickness = 0;
        if (section.m_GetAdjoiningWall() == nullptr && pWall != nullptr && holdsHollowThickness(section))
            section.m_SetThickness(0);
        section.m_Reset(pWall, nStart, nEnd);
    };

    // With equal numbers, section i simply takes range i, even if its neighbour is now another
    // wall.
    if (m_Sections.size() == ranges.size()) {
        for (size_t i = 0; i < ranges.size(); ++i)
            resetSection(*m_Sections[i], ranges[i].m_pWall, ranges[i].m_nStart, ranges[i].m_nEnd);
        m_nOutsideSections = countOutside();
    } else {
        // Runs of consecutive sections with the same adjoining wall.
        std::vector<std::pair<size_t, size_t>> runs;
        // Sections against walls A, A and none give the runs 0 to 1 and 2 to 2. Two runs match two
        // ranges, so the extra cut within A, made for a change of thickness, does not force a
        // rebuild.
        for (size_t i = 0; i < m_Sections.size(); ++i) {
            if (i == 0 || m_Sections[i]->m_GetAdjoiningWall() != m_Sections[i - 1]->m_GetAdjoiningWall())
                runs.emplace_back(i, i);
            else
                runs.back().second = i;
        }
        if (runs.size() != ranges.size()) {
            // The own thickness that every section of the wall holds carries
            // over to its new cuts, unless the cuts are those the settings
            // were read for: a wall cut in two and joined again keeps it.
            const bool bCommon =
                !m_Sections.empty() &&
                std::all_of(m_Sections.begin(), m_Sections.end(), [this](const auto& pSection) {
                    return pSection->m_GetThicknessOverride() == m_Sections.front()->m_GetThicknessOverride();
                });
            // Read before the rebuild, which destroys the sections it comes from.
            const int32_t nOwn = bCommon ? m_Sections.front()->m_GetThicknessOverride() : 0;
            if (!m_RebuildSections(ranges) && bCommon) {
                for (const auto& pSection : m_Sections) {
                    if (bHollow && nOwn == kHollowWallThickness && !pSection->m_HasNoAdjoiningWall())
                        continue;
                    pSection->m_SetThickness(nOwn);
                }
            }
            bChanged = true;
        } else if (ranges.size() == 1 && ranges.front().m_pWall == nullptr && m_Sections.size() >= 2) {
            // The whole wall is outside and stays cut by thickness. The inner cuts keep their
            // places and only the last section follows the wall's new end, so a longer or shorter
            // wall changes in its last piece.
            for (size_t i = 0; i < m_Sections.size(); ++i) {
                CWallSection& section = *m_Sections[i];
                const int32_t nEnd = i + 1 == m_Sections.size() ? ranges.front().m_nEnd : section.m_GetEnd();
                resetSection(section, nullptr, section.m_GetStart(), nEnd);
            }
            m_nOutsideSections = static_cast<int32_t>(m_Sections.size());
        } else {
            // Run r takes range r: its first section gets the range's start, its last the range's
            // end, and the cuts between stay. Sections 0 to 1000 and 1000 to 2000 on a range of
            // 200 to 2600 become 200 to 1000 and 1000 to 2600.
            for (size_t r = 0; r < runs.size(); ++r) {
                const Quorin::SectionRange& range = ranges[r];
                for (size_t i = runs[r].first; i <= runs[r].second; ++i) {
                    CWallSection& section = *m_Sections[i];
                    const int32_t nStart = i == runs[r].first ? range.m_nStart : section.m_GetStart();
                    const int32_t nEnd = i == runs[r].second ? range.m_nEnd : section.m_GetEnd();
                    resetSection(section, range.m_pWall, nStart, nEnd);
                }
            }
            m_nOutsideSections = countOutside();
        }
    }

    // Sections side by side against one neighbour (or none) with one
    // thickness are one section, as a plan read back holds them: its record
    // keeps no section's start, and the cut between them was left by a
    // neighbour that has gone or a wall joined to this one.
    bool bJoined = false;
    // Runs from the back so that erasing section i does not shift the pairs still to be compared.
    // Three alike collapse in one pass: the third goes into the second, and that into the first.
    // The condition also ends the loop at once for no or one section.
    for (size_t i = m_Sections.size(); i-- > 1;) {
        CWallSection& before = *m_Sections[i - 1];
        const CWallSection& after = *m_Sections[i];
        if (before.m_GetAdjoiningWall() != after.m_GetAdjoiningWall() ||
            before.m_GetThicknessOverride() != after.m_GetThicknessOverride())
            continue;
        before.m_Reset(before.m_GetAdjoiningWall(), before.m_GetStart(), after.m_GetEnd());
        m_Sections.erase(m_Sections.begin() + static_cast<std::ptrdiff_t>(i));
        bJoined = true;
    }
    if (bJoined) {
        for (size_t i = 0; i < m_Sections.size(); ++i)
            m_Sections[i]->m_SetIndex(static_cast<int32_t>(i));
        m_nOutsideSections = countOutside();
        m_nMaxThickness = 0;
        bChanged = true;
    }

    // Comes after the joining, and overwrites any other thickness on the outside sections of such
    // a room. Sections against a neighbour keep theirs.
    if (m_pRoom != nullptr && m_pRoom->m_IsHollowWalls()) {
        for (const auto& pSection : m_Sections) {
            if (pSection->m_HasNoAdjoiningWall())
                pSection->m_SetThickness(kHollowWallThickness);
        }
        m_nMaxThickness = 0;
    }

    // A curve follows one wall of one neighbour at most: a wall cut into
    // several sections becomes straight.
    if (m_pCurve != nullptr && m_Sections.size() >= 2) {
        // The curve is gone before the room's walls are updated, so if that update builds this
        // wall again, it does not come back into this branch.
        m_pCurve.reset();
        bChanged = true;
        if (pData != nullptr && m_pRoom != nullptr) {
            std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
            std::unique_ptr<Quorin::RoomCalculator> pCalculator =
                pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;
            if (pCalculator != nullptr)
                pCalculator->m_UpdateWalls(m_pRoom, pData, pMapping, bCountedOnly);
        }
    }
    return bChanged;
}

// Fills in missing links only. A section without a next one looks for it; one whose next section
// has lost the way back restores that link; where the next section already names a previous one,
// nothing is changed, even if it names another section.
void CNormalWall::m_LinkPerimeterSections()
{
    if (m_nOutsideSections <= 0)
        return;
    for (const auto& pSection : m_Sections) {
        if (!pSection->m_IsOnPerimeter())
            continue;
        CWallSection* pNext = pSection->m_GetNextPerimeterSection();
        if (pNext == nullptr)
            pSection->m_LinkForward();
        else if (pNext->m_GetPrevPerimeterSection() == nullptr)
            // The section before it was rebuilt and lost its link back.
            pNext->m_SetPrevPerimeterSection(pSection.get());
    }
}

// ---- outline ----

void CNormalWall::m_ApplyThicknessDefaults(int nInternal, int nExternal)
{
    // Sets no thickness on any section: the two values only stand in where a section has none of
    // its own. Missing perimeter links are completed before the corner is worked out.
    m_LinkPerimeterSections();
    m_CalcOuterCorner(nInternal, nExternal);
}

// Works out where the outer face starts, at the corner with the previous wall, and keeps the
// result for as long as its inputs are the same. The thicknesses compared are those that meet at
// the corner: this wall's at offset 0 and the previous wall's at its end. Anything further that
// ComputeOuterStartCorner comes to depend on must be added to OuterCornerInputs, or an outdated
// corner would be used.
void CNormalWall::m_CalcOuterCorner(int nInternal, int nExternal)
{
    OuterCornerInputs inputs;
    inputs.m_ptStart = m_GetStart();
    inputs.m_vDirection = m_GetDirection();
    inputs.m_nThickness = m_GetThicknessAt(0, nInternal, nExternal);
    inputs.m_bCurved = m_IsCurved();
    if (const CNormalWall* pPrev = m_pPrevWall) {
        inputs.m_bPrev = true;
        inputs.m_ptPrevStart = pPrev->m_GetStart();
        inputs.m_vPrevDirection = pPrev->m_GetDirection();
        // A wall of one section is as thick all along: its length, a root
        // to work out, is needed only to find the last of several.
        const int nPrevEnd = pPrev->m_GetSectionCount() == 1 ? 0 : pPrev->m_GetLength();
        inputs.m_nPrevThickness = pPrev->m_GetThicknessAt(nPrevEnd, nInternal, nExternal);
        inputs.m_bPrevCurved = pPrev->m_IsCurved();
    }
    if (!m_bOuterCornerKept || !(inputs == m_OuterCornerInputs)) {
        m_OuterCorner = Quorin::ComputeOuterStartCorner(*this, nInternal, nExternal);
        m_OuterCornerInputs = inputs;
        m_bOuterCornerKept = true;
    }
    const Quorin::OuterCorner& corner = m_OuterCorner;
    // Handed out on each call, also when the corner was kept, so that the start point and the
    // corner marker match it again if they were changed in between.
    m_ptOuterStart = corner.m_ptOuterStart;
    if (m_pCorner != nullptr)
        m_pCorner->m_Set(corner.m_ptMarker, corner.m_nHalfSize);
    // Not covered by the kept inputs, which record only that the wall is curved and not its shape,
    // so the curve's far side is redone each time.
    if (m_IsCurved())
        m_UpdateCurveOutline(m_GetThicknessAt(0, nInternal, nExternal));
}

// At the wall's two ends the line uses the corners shared with the neighbours, and at offsets in
// between the point on the wall moved out by nThickness. It therefore needs m_CalcOuterCorner to
// have run for this wall and the next one. A curved or absent next wall offers no such corner, and
// the end is moved out straight instead.
CLine CNormalWall::m_GetOuterFaceLine(int nFrom, int nTo, int nThickness) const
{
    const CMVector n = m_GetNormal(nThickness);
    const CMPoint ptStart = nFrom == 0 ? m_ptOuterStart : m_GetPointAt(nFrom) + n;
    const CMPoint ptEnd = (nTo == m_GetLength() && m_pNextWall != nullptr && !m_pNextWall->m_IsCurved())
                              ? m_pNextWall->m_ptOuterStart
                              : m_GetPointAt(nTo) + n;
    return CLine(ptStart, ptEnd);
}

void CNormalWall::m_BuildOutline(int nInternal, int nExternal)
{
    m_OutlinePoints.clear();
    m_SquaredOutlinePoints.clear();
    if (m_Sections.empty())
        return;
    // The outline goes from the wall's start across to the outer faces, along them, and back to
    // the wall's end. Each section adds two points, so a wall of two sections has 1 + 4 + 1 = 6.
    m_OutlinePoints.push_back(m_Sections.front()->m_GetLine().m_ptStart);
    const int nLength = m_GetLength();
    for (size_t k = 0; k < m_Sections.size(); ++k) {
        CWallSection& S = *m_Sections[k];
        const CWallSection* P = k > 0 ? m_Sections[k - 1].get() : nullptr;
        const CWallSection* N = k + 1 < m_Sections.size() ? m_Sections[k + 1].get() : nullptr;
        const CLine face = MovedFace(S, nInternal, nExternal);
        CMPoint A = face.m_ptStart;
        CMPoint B = face.m_GetEndPoint();
        const CLine ab(A, B);

        // At the wall's start the face is lengthened or shortened to meet the outer face of the
        // previous wall's last section. Parallel faces have no crossing and a curved wall has no
        // straight face to cross, so in both cases A stays straight out from the section's start.
        if (S.m_GetStart() == 0) {
            const CWallSection* T = m_pPrevWall != nullptr ? m_pPrevWall->m_GetLastSection() : nullptr;
            if (T != nullptr) {
                const CLine M = MovedFace(*T, nInternal, nExternal);
                if (!m_pPrevWall->m_IsCurved() && !ab.m_IsParallel(M))
                    A = ab.m_Intersection(M);
            }
        } else if (S.m_GetPerimeterFlag() && P != nullptr && S.m_HasNoAdjoiningWall() && P->m_GetAdjoiningWall()) {
            // Here an outside section follows a shared one within the wall. The neighbour's room
            // has a wall that leaves this one at the cut, taken as the one before the adjoining
            // wall in its chain, and the outer face starts where it meets that wall's outer face.
            const CNormalWall* Q = P->m_GetAdjoiningWall()->m_GetNormalWall();
            const CNormalWall* R = Q != nullptr ? Q->m_pPrevWall : nullptr;
            if (R != nullptr)
                A = ab.m_Intersection(R->m_GetOuterFaceLine(0, R->m_GetLength(), nExternal));
        }

        // The same for the section's end: at the wall's end it meets the next wall's first
        // section.
        if (S.m_GetEnd() == nLength) {
            const CWallSection* F = m_pNextWall != nullptr ? m_pNextWall->m_GetFirstSection() : nullptr;
            if (F != nullptr) {
                const CLine M = MovedFace(*F, nInternal, nExternal);
                if (!m_pNextWall->m_IsCurved() && !ab.m_IsParallel(M))
                    B = ab.m_Intersection(M);
            }
        } else if (S.m_GetPerimeterFlag() && N != nullptr && S.m_HasNoAdjoiningWall() && N->m_GetAdjoiningWall()) {
            // The mirror case, an outside section followed by a shared one, so the neighbour's
            // wall after the adjoining one is used.
            const CNormalWall* Q = N->m_GetAdjoiningWall()->m_GetNormalWall();
            const CNormalWall* R = Q != nullptr ? Q->m_pNextWall : nullptr;
            if (R != nullptr)
                B = ab.m_Intersection(R->m_GetOuterFaceLine(0, R->m_GetLength(), nExternal));
        }

        // The section keeps the cut line as well, because the squared outline below is built from
        // the outer lines of the first and last section.
        S.m_SetOuterLine(A, B);
        m_OutlinePoints.push_back(A);
        m_OutlinePoints.push_back(B);
    }
    m_OutlinePoints.push_back(m_Sections.back()->m_GetLine().m_GetEndPoint());

    // The squared variant ends square to the outer lines instead of at the
    // wall's corners.
    m_SquaredOutlinePoints = m_OutlinePoints;
    // Only the first and last points are replaced, by dropping a perpendicular from each end of
    // the outer face onto the wall's line. If the wall starts at (0, 0) along x and its outer face
    // starts at x = -100, the plain outline begins at (0, 0) and the squared one at (-100, 0).
    const CLine& firstOuter = m_Sections.front()->m_GetOuterLine();
    const CLine& lastOuter = m_Sections.back()->m_GetOuterLine();
    CMVector across;
    across.m_MakePerpendicular(firstOuter.m_vDir, kSquareOffLength);
    m_SquaredOutlinePoints.front() =
        m_Sections.front()->m_GetLine().m_Intersection(CLine(firstOuter.m_ptStart, across));
    across.m_MakePerpendicular(lastOuter.m_vDir, kSquareOffLength);
    m_SquaredOutlinePoints.back() =
        m_Sections.back()->m_GetLine().m_Intersection(CLine(lastOuter.m_GetEndPoint(), across));
}

// Where this wall's outer face ends is where the next one's starts, so the corner is stored once,
// with the next wall. The last wall of an open chain falls back on its own end point.
CMPoint CNormalWall::m_GetOuterEnd() const
{
    return m_pNextWall != nullptr ? m_pNextWall->m_ptOuterStart : m_GetEnd();
}

// The least size is given in pixels and turned into plan units, so it grows in the plan as the
// view is zoomed out. Without a mapping there is no least size. The outer corners of this wall and
// the next must be up to date.
void CNormalWall::m_CalcOutlineQuad(const CZORMapping* pMapping)
{
    const int nMin = pMapping != nullptr ? pMapping->m_ScreenToWorldLength(kMinHitPixels) : 0;
    m_Outline = Quorin::ComputeOutlineQuad(*this, m_ptOuterStart, m_GetOuterEnd(), nMin);
}

void CNormalWall::m_CalcLabelLine(const CZORMapping* pMapping)
{
    // A default mapping takes the place of a missing one, so the line can be worked out without a
    // view.
    const CZORMapping fallback;
    m_LabelLine = Quorin::ComputeLabelLine(*this, pMapping != nullptr ? *pMapping : fallback);
}

void CNormalWall::m_CalcSizeLabelRect(const CZORMapping* pMapping, int nInternal, int nExternal)
{
    const CZORMapping fallback;
    m_SizeLabelRect =
        Quorin::ComputeSizeLabelRect(*this, pMapping != nullptr ? *pMapping : fallback, nInternal, nExternal);
}

// ---- hit tests ----

bool CNormalWall::m_HitTestBand(const CMPoint& pt) const
{
    if (m_OutlinePoints.empty())
        return false;
    return PtInPointList(m_OutlinePoints, pt) || IsNearPointListEdge(m_OutlinePoints, pt, kBandTolerance);
}

bool CNormalWall::m_HitTestSquaredBand(const CMPoint& pt) const
{
    if (m_SquaredOutlinePoints.empty())
        return false;
    return PtInPointList(m_SquaredOutlinePoints, pt)
        || IsNearPointListEdge(m_SquaredOutlinePoints, pt, kBandTolerance);
}

// Gives the distance along the wall for a hit and -1 for a miss. As 0 is a proper hit at the
// wall's start, callers have to compare with -1 and not test for zero. A curved wall is hit
// through its curve or through its straight band.
int CNormalWall::m_HitTestOffset(const CMPoint& pt) const
{
    const CCurves* pCurves = m_pCurve != nullptr ? m_pCurve->m_GetCurves() : nullptr;
    if ((pCurves != nullptr && pCurves->m_PtInCurves(pt)) || m_HitTestBand(pt))
        return m_GetDistanceTo(pt);
    return -1;
}

// On a curved wall the curve measures the distance, as the straight measure of CWall would not
// follow the bend.
int CNormalWall::m_GetDistanceTo(const CMPoint& pt) const
{
    const CCurves* pCurves = m_pCurve != nullptr ? m_pCurve->m_GetCurves() : nullptr;
    if (pCurves != nullptr)
        return pCurves->m_GetDistanceTo(pt);
    return CWall::m_GetDistanceTo(pt);
}

bool CNormalWall::m_HitTest(const CZORMapping* /*pMapping*/, const CMPoint& pt, int nPart) const
{
    // Parts 54 to 56 count as hit wherever the point is. The corner marker and the size label have
    // areas of their own, and any other part number is tested against the wall itself.
    switch (nPart) {
    case 54:
    case 55:
    case 56:
        return true;
    case 12:
        return m_pCorner != nullptr && m_pCorner->m_HitTest(pt);
    case 10:
        return m_SizeLabelRect.m_PtInRect(pt);
    default:
        return m_HitTestOffset(pt) != -1;
    }
}

// A curved wall hands out the polygon of its curve. A straight one copies the points of the last
// m_BuildOutline, so it gives an empty polygon if none has been built. What the polygon held
// before is replaced.
void CNormalWall::m_GetOutline(CMPolygon& polygon) const
{
    const CCurves* pCurves = m_pCurve != nullptr ? m_pCurve->m_GetCurves() : nullptr;
    if (pCurves != nullptr) {
        pCurves->m_GetPolygonCopy(polygon);
        return;
    }
    polygon.m_RemoveAll(static_cast<int>(m_OutlinePoints.size()));
    for (const CMPoint& pt : m_OutlinePoints)
        polygon.m_AddPoint(pt);
}

// ---- curve outline ----

void CNormalWall::m_UpdateCurveOutline(int nThickness)
{
    CCurves* pCurves = m_pCurve != nullptr ? m_pCurve->m_GetCurves() : nullptr;
    if (pCurves == nullptr)
        return;
    // The curve's first side is the given one; the second is derived from it at distance
    // nThickness and written back point by point. Both sides have kCurvePoints points.
    std::vector<CMPoint> face;
    for (int i = 0; i < CCurves::kCurvePoints; ++i)
        face.push_back(pCurves->m_GetCurve1Point(i));
    // The far side begins and ends at the neighbouring walls' corners, moved out along their
    // normals, so that it runs into their outer faces. Where the chain is open, the curve's own
    // end point and this wall's normal are used.
    const CMPoint ptFirst = m_pPrevWall != nullptr ? m_pPrevWall->m_GetEnd() + m_pPrevWall->m_GetNormal(nThickness)
                                                   : face.front() + m_GetNormal(nThickness);
    const CMPoint ptLast = m_pNextWall != nullptr ? m_pNextWall->m_GetStart() + m_pNextWall->m_GetNormal(nThickness)
                                                  : face.back() + m_GetNormal(nThickness);
    const std::vector<CMPoint> far = Quorin::ComputeCurveFarSide(face, ptFirst, ptLast, nThickness);
    for (int i = 0; i < CCurves::kCurvePoints; ++i)
        pCurves->m_SetCurve2Point(i, far[static_cast<size_t>(i)]);
    // Must follow the loop above, as the polygon is made from both sides and would otherwise keep
    // the old far side.
    m_pCurve->m_UpdatePolygon();
}
