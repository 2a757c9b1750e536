/*
 * Provides the common base of plan walls: a start point and a direction vector, from which the
 * end, offsets, normals and rectangles are derived on demand. The methods here that change either
 * one call m_NoteMoved afterwards, which tells the floor through the room that its walls changed;
 * a wall without a room changes silently. Sections lying against the wall are held as plain
 * pointers and must be released before it goes. Many methods give only a neutral answer, such as
 * false, null or the input unchanged, for walls that have nothing to add. m_SaveBase and
 * m_LoadBase must keep the same field order.
 */
#include "model/Wall.h"

#include "geometry/Mapping.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "geometry/MPolygon.h"
#include "geometry/UITypes.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/PlanIds.h"
#include "model/Room.h"
#include "model/WallExtender.h"
#include "model/WallItemCreator.h"
#include "model/WallSection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Plan defaults used by a wall that has no room yet.
constexpr int32_t kDefaultInternalThickness = 100;
constexpr int32_t kDefaultExternalThickness = 200;

} // namespace

// Every construction takes a new wall id. The room may be null; thicknesses then come from the
// defaults above.
CWall::CWall(CRoom* pRoom, std::unique_ptr<Quorin::IWallExtender> pExtender,
             std::unique_ptr<Quorin::WallItemCreator> pItemCreator)
    : m_pExtender(std::move(pExtender))
    , m_nId(PlanIds::m_TakeWallId())
    , m_pRoom(pRoom)
    , m_pItemCreator(std::move(pItemCreator))
{
}

// The loop runs over a copy, so it holds even if the calls change m_SectionsAgainst. The floor is
// told and the room's items on this wall are removed while the item creator and extender still
// exist; those two are released last.
CWall::~CWall()
{
    // A section still lying against this wall is left against none.
    for (CWallSection* pSection : std::vector<CWallSection*>(m_SectionsAgainst))
        pSection->m_ForgetWall(this);
    m_NoteMoved();
    if (m_pRoom != nullptr)
        m_pRoom->m_RemoveWallItems(this);
    m_pItemCreator.reset();
    m_pExtender.reset();
}

void CWall::m_DropSectionAgainst(const CWallSection* pSection)
{
    const auto it = std::find(m_SectionsAgainst.begin(), m_SectionsAgainst.end(), pSection);
    if (it == m_SectionsAgainst.end())
        return;
    *it = m_SectionsAgainst.back();
    // The last entry takes the place of the removed one, so order is not kept: dropping B from A B
    // C D leaves A D C. A section that is not listed is ignored.
    m_SectionsAgainst.pop_back();
}

void CWall::m_SetStart(const CMPoint& pt)
{
    // An unchanged start does not report a change to the floor.
    if (pt == m_ptStart)
        return;
    m_ptStart = pt;
    m_NoteMoved();
}

void CWall::m_NoteMoved() const
{
    if (CFloor* pFloor = m_pRoom != nullptr ? m_pRoom->m_GetFloor() : nullptr)
        pFloor->m_NoteWallsChanged(m_pRoom);
}

int CWall::m_GetProjectedOffset(const CMPoint& pt) const
{
    return m_GetLine().m_GetDistanceAlong(pt);
}

CMVector CWall::m_GetOffsetTo(const CMPoint& pt) const
{
    return m_GetLine().m_GetPerpendicularTo(pt);
}

CMVector CWall::m_GetNormal(int nLength) const
{
    CMVector v;
    v.m_MakePerpendicular(m_vDirection, nLength);
    return v;
}

// Here v.x runs along the wall and v.y across it. Example: start (100,200), direction (0,1000) and
// v (300,50) give x = 100 - 50 and y = 200 + 300, so (50,500). A wall without length has no
// direction, and v is then added as a plain plan offset.
CMPoint CWall::m_GetFramePoint(const CMVector& v) const
{
    const int nLength = m_vDirection.m_GetLength();
    if (nLength <= 0)
        return m_ptStart + v;
    // Along the line: (start * length + direction * x) / length, exact in
    // 64 bits, so that it changes sign exactly with a mirror of the wall.
    // Across it: the unit normal (-dy, dx) / |d| times y, whose parts a
    // mirror or a quarter turn of the direction only swaps or negates.
    const double dx = m_vDirection.x;
    const double dy = m_vDirection.y;
    const double dNorm = std::sqrt(dx * dx + dy * dy);
    const auto coord = [&](int nStart, int nAlong, double dAcross) {
        const long long nNumerator =
            static_cast<long long>(nStart) * nLength + static_cast<long long>(nAlong) * v.x;
        return DoubleToCoord(static_cast<double>(nNumerator) / nLength + dAcross * v.y / dNorm);
    };
    return CMPoint(coord(m_ptStart.x, m_vDirection.x, -dy), coord(m_ptStart.y, m_vDirection.y, dx));
}

int32_t CWall::m_GetInternalThickness() const
{
    return m_pRoom != nullptr ? m_pRoom->m_GetInternalWallThickness() : kDefaultInternalThickness;
}

int32_t CWall::m_GetExternalThickness() const
{
    return m_pRoom != nullptr ? m_pRoom->m_GetExternalWallThickness() : kDefaultExternalThickness;
}

// Each component must be 0 or larger than 10 in size: (1000,0) and (1000,11) pass, (1000,7) does
// not. The widening keeps abs defined for the smallest int.
bool CWall::m_IsWellAligned() const
{
    if (m_vDirection.x != 0 && std::abs(static_cast<long long>(m_vDirection.x)) <= 10)
        return false;
    if (m_vDirection.y != 0 && std::abs(static_cast<long long>(m_vDirection.y)) <= 10)
        return false;
    return true;
}

bool CWall::m_IsSameDirectionAs(const CWall& other) const
{
    return m_vDirection.m_IsSameDirection(other.m_vDirection);
}

void CWall::m_TakeItemsFrom(CWall& other, int nFrom, int nTo)
{
    if (m_pRoom != nullptr)
        m_pRoom->m_MoveWallItems(&other, this, nFrom, nTo);
}

void CWall::m_RotateQuarter(bool bClockwise)
{
    // Start and direction must turn the same way, or the end would swing away from the start.
    // Clockwise, the direction (1000,0) becomes (0,-1000); otherwise it becomes (0,1000).
    m_ptStart.m_RotateQuarter(bClockwise);
    if (bClockwise)
        m_vDirection = CMVector(m_vDirection.y, -m_vDirection.x);
    else
        m_vDirection = CMVector(-m_vDirection.y, m_vDirection.x);
    m_NoteMoved();
}

// The start remains the start, so after a mirror m_GetNormal points to the opposite side of the
// wall from before. m_Reverse turns it back by exchanging the ends.
void CWall::m_MirrorX()
{
    m_ptStart.x = -m_ptStart.x;
    m_vDirection = CMVector(-m_vDirection.x, m_vDirection.y);
    m_NoteMoved();
}

void CWall::m_MirrorY()
{
    m_ptStart.y = -m_ptStart.y;
    m_vDirection = CMVector(m_vDirection.x, -m_vDirection.y);
    m_NoteMoved();
}

int CWall::m_GetMidOffset(const CMPoint& a, const CMPoint& b) const
{
    const int nLength = m_GetLength();
    // Clamping first keeps the middle on the wall: with length 1000, offsets -200 and 600 become 0
    // and 600 and give 300.
    const long long nA = std::clamp(m_GetProjectedOffset(a), 0, nLength);
    const long long nB = std::clamp(m_GetProjectedOffset(b), 0, nLength);
    return static_cast<int>((nA + nB) / 2);
}

void CWall::m_AddSpanOutline(CMPolygon& polygon, int nFrom, int nTo, int nInternal, int nExternal) const
{
    const int nMiddle = static_cast<int>((static_cast<long long>(nFrom) + nTo) / 2);
    // The thickness is sampled once, at the middle of the span, and the outline reaches that far
    // plus 10 to both sides of the line. A thickness of 100 thus gives a band 220 wide.
    const CMVector n = m_GetNormal(m_GetThicknessAt(nMiddle, nInternal, nExternal) + 10);
    const CMPoint ptFrom = m_GetPointAt(nFrom);
    const CMPoint ptTo = m_GetPointAt(nTo);
    // The four points go round the quad; another order would make its sides cross.
    polygon.m_AddPoint(ptFrom - n);
    polygon.m_AddPoint(ptTo - n);
    polygon.m_AddPoint(ptTo + n);
    polygon.m_AddPoint(ptFrom + n);
}

CRect CWall::m_GetLineScreenRect(const CZORMapping* pMapping, const CLine& line) const
{
    const CPoint a = pMapping->m_WorldToScreen(line.m_ptStart);
    const CPoint b = pMapping->m_WorldToScreen(line.m_GetEndPoint());
    CRect rc(a.x, a.y, b.x, b.y);
    // The line may run in any direction on screen, so the sides are put in order before the
    // rectangle is grown outwards.
    rc.NormalizeRect();
    const int nGrow = pMapping->m_WorldToScreenLength(m_GetInternalThickness()) / 2;
    rc.left -= nGrow;
    rc.top -= nGrow;
    rc.right += nGrow;
    rc.bottom += nGrow;
    // At small scales the growth can be 0, and an upright or level line would leave an empty
    // rectangle; it gets at least one unit each way.
    if (rc.right == rc.left)
        rc.right = rc.left + 1;
    if (rc.bottom == rc.top)
        rc.bottom = rc.top + 1;
    return rc;
}

bool CWall::m_SaveBase(CArchive& ar) const
{
    ar << CString(L"<WL>");
    ar << m_ptStart.x << m_ptStart.y;
    ar << m_vDirection.x << m_vDirection.y;
    return true;
}

bool CWall::m_LoadBase(CArchive& ar, CRoom* pRoom, int nVersion)
{
    // The tag is read only to move past it and is not compared. Versions from 4004 to 4904 carry
    // both the tag and the list further down.
    if (nVersion >= 4004) {
        CString strTag;
        ar >> strTag;
    }
    // Set before m_NoteMoved, which finds the floor through this room.
    m_pRoom = pRoom;
    int x = 0;
    int y = 0;
    ar >> x >> y;
    m_ptStart = CMPoint(x, y);
    ar >> x >> y;
    m_vDirection = CMVector(x, y);
    m_NoteMoved();
    if (nVersion <= 4904) {
        // A list that older files carry; nothing uses it any more.
        int nCount = 0;
        // The count and its triples must still be read, or the fields that follow would be taken
        // from the wrong place.
        ar >> nCount;
        for (int i = 0; i < nCount; ++i) {
            int a = 0;
            int b = 0;
            int c = 0;
            ar >> a >> b >> c;
        }
    }
    return true;
}

CRect CWall::m_GetScreenRect(const CZORMapping* pMapping, int /*nPart*/) const
{
    return pMapping->m_WorldToScreenRect(m_GetBandRect(-1));
}

void CWall::m_FindItemPosition(CZORMapping* /*pMapping*/, CRoomItem* /*pItem*/, int /*nDefaultThickness*/) {}

void CWall::m_GetOutline(CMPolygon& /*polygon*/) const {}

CMPoint CWall::m_GetPointAt(int nOffset) const
{
    // Both ends are answered exactly, because scaling the direction to a length can round and miss
    // the end by a unit. Other offsets are not limited to the wall and may lie beyond it.
    if (nOffset == 0)
        return m_ptStart;
    if (nOffset == m_GetLength())
        return m_ptStart + m_vDirection;
    return m_ptStart + CMVector(m_vDirection, nOffset);
}

int CWall::m_HitTestOffset(const CMPoint& pt) const
{
    // A hit gives the distance of the point from the wall's line, not its offset along the wall;
    // -1 means it lies outside the outline.
    return m_Outline.m_PtInQuad(pt) ? m_GetDistanceTo(pt) : -1;
}

bool CWall::m_HitTest(const CZORMapping* /*pMapping*/, const CMPoint& /*pt*/, int /*nPart*/) const
{
    return false;
}

bool CWall::m_Load(CArchive& /*ar*/, CRoom* /*pRoom*/, int /*nVersion*/)
{
    return false;
}

bool CWall::m_Save(CArchive& /*ar*/)
{
    return false;
}

bool CWall::m_AcceptsDoor() const
{
    return false;
}

int CWall::m_GetDistanceTo(const CMPoint& pt) const
{
    return m_GetLine().m_GetDistanceTo(pt);
}

CMRect CWall::m_GetBandRect(int /*nPart*/) const
{
    CMRect rc(m_ptStart, m_GetEnd() + m_GetThicknessNormal());
    // A direction or normal with negative parts gives sides in the wrong order, hence the
    // normalising.
    rc.m_NormalizeRect();
    return rc;
}

double CWall::m_GetAngleAt(int /*nOffset*/) const
{
    return m_vDirection.m_GetAngle();
}

void CWall::m_ContinueItemOnNextWall(int /*nStart*/, CMPoint& /*ptA*/, CMPoint& /*ptQ*/, CMPoint& /*ptB*/) const {}

bool CWall::m_CountItemOpenings(CZORMapping* /*pOptions*/, EPCTotals& /*totals*/, CRoomItem* /*pItem*/)
{
    return false;
}

CRoom* CWall::m_GetAdjoiningRoomAt(int /*nOffset*/) const
{
    return nullptr;
}

CHeatLossSection* CWall::m_GetHeatLossSection(CZORMapping* /*pMapping*/)
{
    return nullptr;
}

std::pair<int, int> CWall::m_ClampItemSpan(int nStart, int nWidth, int /*nDepth*/) const
{
    return {nStart, nWidth};
}

void CWall::m_PlaceItemAroundStart(int /*nStart*/, int /*nWidth*/, CMPoint& /*ptP*/, CMPoint& /*ptQ*/,
                                   CMPoint& /*ptA*/, CMPoint& /*ptB*/) const
{
}

CWall* CWall::m_GetNeighbourNear(const CMPoint& /*ptA*/, const CMPoint& /*ptB*/, bool& bNext) const
{
    // Set even though nothing is found, so the caller does not read an undefined value.
    bNext = false;
    return nullptr;
}

std::vector<CNormalWall*> CWall::m_CreateItemWalls(CWall* /*pWall*/, CRoomItem* /*pItem*/,
                                                   const ItemWallShape& /*shape*/, Factory* /*pFactory*/)
{
    return {};
}

// Tests whether the wall lies close to a search line parallel to it and, if so, answers this wall
// with the line moved onto it. Only the coordinate across the search changes; on a miss the wall
// is null and the line is returned as given.
WallMatch CWall::m_MatchWallPosition(bool bHorizontal, const CMVector& vSearch, const CLine& line, int nTolerance,
                                     int nDefaultThickness)
{
    WallMatch match{nullptr, line};
    // Across the search: a horizontal search compares y, a vertical one x.
    if ((bHorizontal ? m_vDirection.y : m_vDirection.x) != 0)
        return match;
    const CNormalWall* pNormal = m_GetNormalWall();
    const CWallSection* pFirst = pNormal != nullptr ? pNormal->m_GetFirstSection() : nullptr;
    const long long th =
        pFirst != nullptr ? pFirst->m_GetThickness(nDefaultThickness, nDefaultThickness) : nDefaultThickness;
    const long long c = bHorizontal ? line.m_ptStart.y : line.m_ptStart.x;
    const long long g = bHorizontal ? m_ptStart.y : m_ptStart.x;
    const int v = bHorizontal ? vSearch.x : vSearch.y;
    const int w = bHorizontal ? m_vDirection.x : m_vDirection.y;

    long long nSnap = 0;
    // A wall running in the sense of the search is matched on its own line. A search vector of 0
    // goes with walls of negative or zero direction here and matches no others.
    if ((v > 0 && w > 0) || (v <= 0 && w <= 0)) {
        nSnap = g;
    } else if (v == 0) {
        return match;
    } else {
        // A wall running the other way faces the search with its far side;
        // which way that lies from its line depends on the search's sense.
        const bool bBeyond = bHorizontal ? v > 0 : v < 0;
        // Example: for a horizontal search, a wall at y = 5000 with thickness 100 running the
        // other way snaps to 5100 when the search runs towards larger x, and to 4900 when it runs
        // towards smaller. For a vertical search the two are exchanged.
        nSnap = bBeyond ? g + th : g - th;
    }
    // The tolerance itself is already a miss: with 50, a gap of 49 matches and one of 50 does not.
    if (std::llabs(nSnap - c) >= nTolerance)
        return match;
    match.m_pWall = this;
    (bHorizontal ? match.m_Line.m_ptStart.y : match.m_Line.m_ptStart.x) = static_cast<int>(nSnap);
    return match;
}

bool CWall::m_IsOutsideAtPoint(const CMPoint& /*pt*/) const
{
    return false;
}

void CWall::m_Reverse()
{
    // The end is computed from the old start and direction, so both must be intact until it is
    // taken. Start (0,0) with direction (500,0) becomes start (500,0) with direction (-500,0).
    const CMPoint ptOldStart = m_ptStart;
    m_ptStart = m_GetEnd();
    m_vDirection = ptOldStart - m_ptStart;
    m_NoteMoved();
}

std::pair<bool, int> CWall::m_GetOffsetOnWall(CWall* /*pOther*/, CRoom* /*pRoom*/, double /*dAngle*/) const
{
    return {false, 0};
}

std::pair<bool, int> CWall::m_GetTurnAngleTo(CWall* /*pOther*/, double /*dAngle*/) const
{
    return {false, 0};
}

bool CWall::m_IsBeyondThickness(const CMPoint& pt, int nInternal, int nExternal) const
{
    // The offset is not clamped, so a point past either end is measured against the extended line
    // of the wall.
    const int t = m_GetProjectedOffset(pt);
    const CMPoint ptFoot = m_GetPointAt(t);
    // The distance is signed along the normal: with a thickness of 100, 101 is beyond, 100 is not,
    // and a point on the other side of the line is negative and never beyond. The normal's length
    // of 1000 only serves to fix its direction.
    const int d = CLine(ptFoot, m_GetNormal(1000)).m_GetDistanceAlong(pt);
    return m_GetThicknessAt(t, nInternal, nExternal) < d;
}
