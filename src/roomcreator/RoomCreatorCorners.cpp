// CRoomCreator_Edit, part: the corners offered on existing walls and the
// room orientations the corner search follows.

#include "roomcreator/RoomCreatorEdit.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/WallSection.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTurn = 6.283185307179586;
constexpr double kQuarter = 1.570796326794897;
// Orientations closer than five degrees are one.
constexpr double kSameOrientation = 0.087266462599716;
// A line within this of an orientation is aligned with it.
constexpr double kAligned = 0.01;
// Once the list is full later orientations are dropped, so the order in which they are added is
// their priority.
constexpr size_t kMostOrientations = 4;
// Walls farther from the search point than this give no corners.
constexpr int kNearWalls = 4000;
// A slanted wall of the main wall's room this long gives its orientation.
constexpr int kLongSlantedWall = 1000;
// Corners of the floor below or above this close to one already offered are
// left out while nothing is drawn.
constexpr int kOtherFloorSpacing = 200;
// Two offered corners this much closer than thickness + 900 line up.
constexpr int kAlignBeyond = 900;
constexpr int kAlignDistance = 99;

// Brings an angle in radians into the range from 0 up to, but not including, a full turn: minus a
// quarter turn becomes three quarters.
double ReduceAngle(double d)
{
    while (d < 0)
        d += kTurn;
    while (d >= kTurn)
        d -= kTurn;
    return d;
}

bool IsSlanted(const CMVector& v)
{
    return !v.m_IsAxisAligned();
}

// The distance of the point from the wall's segment line.
int WallDistance(const CWall& wall, const CMPoint& pt)
{
    const CLine line = wall.m_GetLine();
    return line.m_GetDistanceTo(pt);
}

} // namespace

void CRoomCreator_Edit::m_AddOrientation(int32_t nSource, double dAngle)
{
    if (m_Orientations.size() >= kMostOrientations)
        return;
    // A room's walls stand square to each other, so an orientation is kept only up to a quarter
    // turn: 200 degrees is stored as 20.
    double d = ReduceAngle(dAngle);
    while (d > kQuarter)
        d -= kQuarter;
    // The earlier entry stays, together with its source number: with 20 degrees stored, 24 adds
    // nothing.
    for (const RCOrientation& o : m_Orientations)
        if (std::fabs(o.dAngle - d) < kSameOrientation)
            return;
    m_Orientations.push_back(RCOrientation{d, nSource});
}

bool CRoomCreator_Edit::m_IsAlignedWithOrientation(const CLine& line) const
{
    const double d = ReduceAngle(line.m_vDir.m_GetAngle());
    // A stored 20 degrees stands for 20, 110, 200 and 290, so a line matches along or across the
    // orientation and in either direction.
    for (const RCOrientation& o : m_Orientations)
        for (int q = 0; q < 4; ++q)
            if (std::fabs(d - ReduceAngle(o.dAngle + q * kQuarter)) < kAligned)
                return true;
    return false;
}

// Offers one corner unless it is hidden from ptFrom or falls on one already offered, and lines it
// up with its neighbours in the list.
void CRoomCreator_Edit::m_AddAvailableCorner(const CMPoint& ptFrom, CWall* pWall, int32_t nSection, bool bStart,
                                             bool bInner, bool bOtherFloor)
{
    const int nThickness = m_GetThickness();
    CRCAvailableCorner corner(this, pWall, nSection, bStart, false, bInner, bOtherFloor, nThickness);
    CMPoint pt = corner.m_GetDisplayPoint();
    // The sight test needs a trial line with a direction, and it spares corners within one wall
    // thickness of that line. For the rest, neither the trial line nor the drawn outline may lie
    // between ptFrom and the corner.
    if (m_lineTrial.m_GetDistanceTo(pt) > nThickness && !m_lineTrial.m_vDir.m_IsZero()) {
        const CLine toCorner(ptFrom, pt);
        CMPoint ptCross;
        if (toCorner.m_IntersectSegment(m_lineTrial, ptCross, 1) || m_ChosenCorners.m_CrossesOutline(toCorner))
            return;
    }
    // The point may move during this walk, and later comparisons use the moved point. With a
    // thickness of 100, a corner at (2050, 500) near one at (2000, 0) takes x = 2000 and keeps its
    // y; one at (2050, 40) lands on the other and is dropped.
    for (const CRCAvailableCorner& other : m_AvailableCorners) {
        const CMPoint& q = other.m_GetDisplayPoint();
        if (pt == q)
            return;
        if (pt.m_DistanceTo(q) < nThickness + kAlignBeyond) {
            if (std::abs(pt.x - q.x) <= kAlignDistance)
                pt.x = q.x;
            if (std::abs(pt.y - q.y) <= kAlignDistance)
                pt.y = q.y;
            if (pt == q)
                return;
        }
    }
    // Stores the aligned point, so corners added later line up with it in turn.
    corner.m_SetDisplayPoint(pt);
    m_AvailableCorners.push_back(corner);
}

// Rebuilds the offered corners and the orientations together. Earlier entries win in both lists,
// so the drawn outline comes first, then the main wall and its room, the other rooms and at last
// the other floor.
void CRoomCreator_Edit::m_CollectAvailableCorners(const CMPoint& ptFrom)
{
    // The click items point at the corners about to go.
    if (m_pInterface)
        m_pInterface->m_ClearClickList();
    m_AvailableCorners.clear();
    m_Orientations.clear();
    if (!m_ChosenCorners.m_IsEmpty())
        for (const CRCChosenCornerList::WallAngle& angle : m_ChosenCorners.m_CollectWallAngles(-1))
            m_AddOrientation(angle.nKind, angle.dAngle);
    // Noted before the walls add theirs: the 45 degree default at the end depends on the drawn
    // outline alone.
    const bool bAddedAngles = !m_Orientations.empty();

    const auto offerRoom = [&](CRoom* pRoom, bool bMainRoom) {
        for (const auto& pWall : pRoom->m_GetWalls()) {
            if (WallDistance(*pWall, ptFrom) >= kNearWalls)
                continue;
            // The length limit applies to the main wall's room only; in other rooms a short
            // slanted wall counts as well.
            if (IsSlanted(pWall->m_GetDirection()) &&
                (!bMainRoom || pWall->m_GetDirection().m_GetLength() > kLongSlantedWall))
                m_AddOrientation(4, pWall->m_GetDirection().m_GetAngle());
            const CNormalWall* pNormal = pWall->m_GetNormalWall();
            // A wall that is no normal wall gives a null pointer and so no corners, though its
            // direction may have been added above.
            for (int i = 0; pNormal && i < pNormal->m_GetSectionCount(); ++i)
                if (pNormal->m_GetSection(i)->m_IsOnPerimeter())
                    m_AddAvailableCorner(ptFrom, pWall.get(), i, false, false, false);
        }
    };
    if (m_pMainWall != nullptr) {
        if (IsSlanted(m_lineMainFace.m_vDir))
            m_AddOrientation(2, m_lineMainFace.m_vDir.m_GetAngle());
        // The span ends skip the sight and duplicate tests, and being first they are what later
        // corners line up with.
        m_AvailableCorners.push_back(m_SpanStart);
        m_AvailableCorners.push_back(m_SpanEnd);
        CRoom* pMainRoom = m_pMainWall->m_GetRoom();
        if (pMainRoom)
            offerRoom(pMainRoom, true);
        // The main room was offered above, so it is passed over here; its corners are the ones
        // kept when another room has the same point.
        for (int i = 0; m_pFloor && i < m_pFloor->m_GetRoomCount(); ++i)
            if (m_pFloor->m_GetRoom(i) != pMainRoom)
                offerRoom(m_pFloor->m_GetRoom(i), false);
    }
    m_CollectOtherFloorCorners(ptFrom);
    // Still subject to the limit and to the five degree test, so it may add nothing.
    if (!bAddedAngles)
        m_AddOrientation(1, kPi / 4);
}

void CRoomCreator_Edit::m_CollectOtherFloorCorners(const CMPoint& ptFrom)
{
    CZORData_Edit* pData = m_pInterface ? m_pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr || m_pFloor == nullptr || m_pFloor->m_IsMainFloor())
        return;
    // The second neighbour is tried only when the first does not exist; corners never come from
    // both.
    CFloor* pOther = pData->m_GetAdjacentFloor(m_pFloor, false);
    if (pOther == nullptr)
        pOther = pData->m_GetAdjacentFloor(m_pFloor, true);
    if (pOther == nullptr)
        return;
    // Its sections and outlines only, as any look at a floor: the editing
    // calculator would tidy the floor's measures, a change with no step.
    Quorin::RoomCalculator calculator;
    // Must come before the loops, which read the sections and their perimeter links.
    pOther->m_RecalculateAllRooms(&calculator, false, &m_GetMapping());
    const bool bNothingDrawn = m_ChosenCorners.m_CountReal() == 0;
    const bool bStartFlags = m_pMainWall == nullptr && m_ChosenCorners.m_IsEmpty();
    // Marks where this floor's corners begin, so that crowding is measured among them and not
    // against those added earlier.
    const size_t nFirstOther = m_AvailableCorners.size();
    for (int r = 0; r < pOther->m_GetRoomCount(); ++r) {
        for (const auto& pWall : pOther->m_GetRoom(r)->m_GetWalls()) {
            // Before anything is drawn there is no near area to keep to, so walls at any distance
            // are considered.
            if (!bNothingDrawn && WallDistance(*pWall, ptFrom) >= kNearWalls)
                continue;
            const CNormalWall* pNormal = pWall->m_GetNormalWall();
            for (int i = 0; pNormal && i < pNormal->m_GetSectionCount(); ++i) {
                const CWallSection* pSection = pNormal->m_GetSection(i);
                if (!pSection->m_IsOnPerimeter() || pSection->m_GetPrevPerimeterSection() == nullptr)
                    continue;
                if (bNothingDrawn && m_pMainWall == nullptr) {
                    // Tested before the corner is built: one 150 from an earlier corner of this
                    // floor is left out, one exactly 200 away goes on.
                    const CMPoint pt = CRCAvailableCorner::m_CalcDisplayPoint(pWall.get(), i, bStartFlags, false,
                                                                              false, m_GetThickness());
                    bool bCrowded = false;
                    for (size_t k = nFirstOther; k < m_AvailableCorners.size(); ++k)
                        bCrowded = bCrowded ||
                                   m_AvailableCorners[k].m_GetDisplayPoint().m_DistanceTo(pt) < kOtherFloorSpacing;
                    if (bCrowded)
                        continue;
                }
                m_AddAvailableCorner(ptFrom, pWall.get(), i, bStartFlags, bStartFlags, true);
            }
        }
    }
    m_CollectCornersUnderStairs(ptFrom, pOther);
}

// Takes the first match in list order, not the nearest. The pointer leads into m_AvailableCorners
// and is good only until that list is next changed.
CRCAvailableCorner* CRoomCreator_Edit::m_FindAvailableCornerAt(const CMPoint& pt, int nPixels)
{
    // Converting from pixels keeps the reach the same on screen at every zoom.
    const int nTolerance = m_GetMapping().m_ScreenToWorldLength(nPixels);
    for (CRCAvailableCorner& corner : m_AvailableCorners)
        if (corner.m_GetDisplayPoint().m_DistanceTo(pt) <= nTolerance)
            return &corner;
    return nullptr;
}
