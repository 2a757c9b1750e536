/*
 * Holds what the kinds of stairs share: the corner arithmetic of the opening in the other floor,
 * the lookup of that floor and its room, and the second display list shown there. A kind's m_Draw
 * writes the top-edge line, and the placed line, the room lookup and the stairwell handles start
 * from it, so they are as current as the last drawing. m_InvalidateDrawing drops both display
 * lists together; m_BuildOtherFloorDrawing makes them again on demand, the main list first.
 */
#include "items/RoomItemStairs.h"

#include "drawing/MetaDraw.h"
#include "foundation/Text.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/ZORData.h"

namespace {

// The display lists' light-grey marker: a pen of it leaves the shapes after
// it out of the plan unless the drawing is forced.
constexpr int kOutlineMarker = 0x020000;
constexpr int kSolidPen = 0;
constexpr int kWhite = 0xFFFFFF;

} // namespace

// ---- CStairwell ----

CMVector CStairwell::m_GetBackVector(const CMVector& vDir) const
{
    CMVector v(vDir, m_nBack);
    v.m_Rotate180();
    return v;
}

CMVector CStairwell::m_GetForwardVector(const CMVector& vDir) const
{
    return CMVector(vDir, m_nForward);
}

CMVector CStairwell::m_GetDepthVector(const CMVector& vDir) const
{
    CMVector v(vDir, m_nDepth);
    v.m_Rotate90();
    return v;
}

// The corners run round the opening, and m_AddStairwellHandles relies on that order. For a line
// from (0,0) to (1000,0) with back 100, forward 200 and depth 900 they are (-100,0), (1200,0),
// (1200,900) and (-100,900).
std::vector<CMPoint> CStairwell::m_GetCorners(const CLine& line) const
{
    const CMPoint ptBack = line.m_ptStart + m_GetBackVector(line.m_vDir);
    const CMPoint ptForward = line.m_GetEndPoint() + m_GetForwardVector(line.m_vDir);
    const CMVector vDepth = m_GetDepthVector(line.m_vDir);
    return {ptBack, ptForward, ptForward + vDepth, ptBack + vDepth};
}

CString CStairwell::m_ToString() const
{
    return Text::m_Format(L"Stairwell:[%d,%d,%d]", m_nBack, m_nForward, m_nDepth);
}

// ---- CRoomItemStairs ----

CRoomItemStairs::CRoomItemStairs(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                                 Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_pWall = pWall;
}

CRoomItemStairs::~CRoomItemStairs()
{
    m_pOtherFloorDraw.reset();
    // The floors above and below keep plain pointers to the stairs that
    // reach them; none may outlive the item.
    if (CZORData* pData = m_GetData()) {
        for (CFloor* pFloor : pData->m_GetFloors())
            pFloor->m_RemoveStairs(this);
    }
}

void CRoomItemStairs::m_CollectIfSubType(std::vector<CRoomItem*>& list, int32_t nSubType)
{
    if (m_GetSubType() != nSubType)
        return;
    list.push_back(this);
    m_InvalidateDrawing();
}

void CRoomItemStairs::m_InvalidateDrawing()
{
    CRoomItem::m_InvalidateDrawing();
    m_pOtherFloorDraw.reset();
}

CFloor* CRoomItemStairs::m_GetOwnFloor() const
{
    CRoom* pRoom = m_GetRoom();
    return pRoom != nullptr ? pRoom->m_GetFloor() : nullptr;
}

bool CRoomItemStairs::m_IsOwnFloorCurrent() const
{
    CZORData* pData = m_GetData();
    return pData == nullptr || pData->m_GetCurrentFloor() == m_GetOwnFloor();
}

// The plan is reached through the room and its floor, so stairs that lack any of these give null
// before a neighbouring floor is looked up.
CRoom* CRoomItemStairs::m_FindRoomOnOtherFloor() const
{
    CFloor* pFloor = m_GetOwnFloor();
    CZORData* pData = pFloor != nullptr ? pFloor->m_GetData() : nullptr;
    if (pData == nullptr)
        return nullptr;
    // Stairs going down lead to the floor before theirs in the list.
    CFloor* pOther = pData->m_GetAdjacentFloor(pFloor, m_GetSubType() != 0);
    if (pOther == nullptr)
        return nullptr;
    return pOther->m_GetRoomAt(pData->m_GetMapping(), m_GetPlacedLine().m_GetMidPoint());
}

int CRoomItemStairs::m_GetStairwellGeometry(CMPoint& /*p0*/, CMPoint& /*p1*/, CMPoint& /*p2*/,
                                            CMPoint& /*p3*/) const
{
    return 0;
}

// A stored depth below 1 means that nothing was set, and the kind is asked instead. The base
// answer has zero extents too, so callers must be ready for an invalid stairwell.
CStairwell CRoomItemStairs::m_GetStairwell() const
{
    return m_stairwell.m_IsValid() ? m_stairwell : m_GetStairwellOnOtherFloor();
}

// Handle positions are stored relative to the anchor. With zero extents the corners collapse onto
// the placed line, and the three handles land on its start, end and middle.
void CRoomItemStairs::m_AddStairwellHandles()
{
    m_nHandles = 0;
    const CLine line = m_GetPlacedLine();
    const std::vector<CMPoint> corners = m_GetStairwell().m_GetCorners(line);
    const auto midpoint = [this](const CMPoint& a, const CMPoint& b) {
        const CMPoint pt = CLine(a, b).m_GetMidPoint();
        return CMPoint(pt.x - m_ptAnchor.x, pt.y - m_ptAnchor.y);
    };
    m_AddHandle(midpoint(corners[0], corners[3]), 0);
    m_AddHandle(midpoint(corners[1], corners[2]), 1);
    m_AddHandle(midpoint(corners[2], corners[3]), 2);
}

bool CRoomItemStairs::m_BuildOtherFloorDrawing(CZORMapping* pContext)
{
    // The flag is down only while the main list is built. It must be up again before m_Draw fills
    // the other-floor list, which is the one meant to carry handles here.
    m_bHandlesEnabled = 0;
    m_BuildMetaDraw(m_GetData(), pContext);
    m_bHandlesEnabled = 1;
    if (m_pOtherFloorDraw)
        return true;
    // The member has to hold the new list before m_Draw runs, because m_IsOtherFloorList compares
    // against it to choose the other floor's look.
    m_pOtherFloorDraw = std::make_unique<CMetaDraw>();
    m_Draw(pContext, m_pOtherFloorDraw.get());
    m_pOtherFloorDraw->m_AddGhostPen();
    m_CalcAnchor();
    return true;
}

CMetaDraw* CRoomItemStairs::m_PrepareOtherFloorDrawing(CZORMapping* pContext)
{
    m_BuildOtherFloorDrawing(pContext);
    return m_pOtherFloorDraw && m_pOtherFloorDraw->m_GetCount() > 0 ? m_pOtherFloorDraw.get() : nullptr;
}

void CRoomItemStairs::m_SelectOutlineStyle(CMetaDraw& list)
{
    list.m_SetPen(0, kOutlineMarker, kSolidPen);
    list.m_SetFill(0, kWhite, 1);
}

void CRoomItemStairs::m_SelectSolidStyle(CMetaDraw& list)
{
    list.m_SetPen(0, 0, kSolidPen);
    list.m_SetFill(1, kWhite, 1);
}
