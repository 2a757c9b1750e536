/*
 * Holds the sizes, records, outlines and hit tests of the hob and the two worktops. The drawn
 * sizes put a floor under the stored width and depth without changing them. For the polygon
 * worktop, m_BuildOutline sets the four corners in the item's own frame and m_GetHitPolygon
 * carries them into plan coordinates. Both m_GetOutline and m_GetOutlines start from that plan
 * polygon and alter only their own copy of it.
 */
#include "items/RoomItemKitchen.h"

#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "items/ItemKinds.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Sizes from a damaged record may lie near the int limits.
int32_t ClampedSum(int64_t n)
{
    // The caller must form the sum in 64 bits, or it has overflowed before it gets here.
    // 2147483647 + 500 comes back as 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// Moves each coordinate of the point onto the other point's when they lie
// 1 or 2 apart.
void SnapNear(CMPoint& v, const CMPoint& u)
{
    // Widened before the subtraction, since two int coordinates can lie further apart than an int
    // holds.
    const int64_t dx = std::llabs(static_cast<int64_t>(v.x) - u.x);
    if (dx == 1 || dx == 2)
        v.x = u.x;
    // x and y are judged separately, so (101, 50) against (100, 300) becomes (100, 50), and a
    // corner may take its x from one point and its y from another.
    const int64_t dy = std::llabs(static_cast<int64_t>(v.y) - u.y);
    if (dy == 1 || dy == 2)
        v.y = u.y;
}

} // namespace

// ---- hob ----

CRoomItemHob::CRoomItemHob(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                           Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

void CRoomItemHob::m_SetDefaultSize()
{
    m_nWidth = 500;
    m_nDepth = 500;
}

int32_t CRoomItemHob::m_GetDrawWidth() const
{
    return std::max(m_nWidth, 500);
}

int32_t CRoomItemHob::m_GetDrawDepth() const
{
    return std::max(m_nDepth, 500);
}

int32_t CRoomItemHob::m_GetItemKind() const
{
    return ItemKind::kHob;
}

// ---- worktop ----

CRoomItemWorktop::CRoomItemWorktop(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                   Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

bool CRoomItemWorktop::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                              int32_t nVersion)
{
    if (!CRoomItem::m_Load(ar, pRoom, header, pBody, nVersion))
        return false;
    // Must stay directly behind the common record, where m_Save puts it.
    ar >> m_nFarRunStart;
    return true;
}

bool CRoomItemWorktop::m_Save(CArchive& ar)
{
    if (!CRoomItem::m_Save(ar)) {
        // The common record has already noted its own reason, such as "ItemWall"; this adds which
        // kind of item failed. Without plan data only the return value tells of the failure.
        if (CZORData* pData = m_GetData())
            pData->m_AddErrorPath(CString(L"Worktop"), -1);
        return false;
    }
    ar << m_nFarRunStart;
    return true;
}

int32_t CRoomItemWorktop::m_GetDrawWidth() const
{
    return std::max(m_nWidth, 500);
}

int32_t CRoomItemWorktop::m_GetDrawDepth() const
{
    return std::max(m_nDepth, 200);
}

int32_t CRoomItemWorktop::m_GetItemKind() const
{
    return ItemKind::kWorktop;
}

// ---- polygon worktop ----

CRoomItemWorktop2::CRoomItemWorktop2(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                                     Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
{
    m_SetWall(pWall);
}

CRoomItemWorktop2::~CRoomItemWorktop2()
{
    if (m_pRoom != nullptr)
        m_pRoom->m_RemoveWorktop();
}

int32_t CRoomItemWorktop2::m_GetDrawWidth() const
{
    return std::max(m_nWidth, 500);
}

int32_t CRoomItemWorktop2::m_GetDrawDepth() const
{
    // The drawn depth does not rise evenly with the stored one: 99 gives 500, 100 gives 200 and
    // 350 gives 350.
    if (m_nDepth < 100)
        return 500;
    return std::max(m_nDepth, 200);
}

void CRoomItemWorktop2::m_BuildOutline()
{
    const int W = m_GetDrawWidth();
    const int D = m_GetDrawDepth();
    CMPoint topLeft(0, 0);
    CMPoint topRight(W, 0);
    CMPoint bottomRight(W, D);
    CMPoint bottomLeft(0, D);
    // Only a worktop on the wall line follows the walls round the corners.
    if (m_nWallOffset == 0 && m_pWall != nullptr)
        m_pWall->m_PlaceItemAroundStart(m_nWallPos, W, topLeft, topRight, bottomLeft, bottomRight);
    m_Outline.m_RemoveAll(4);
    // The corners go in along the edge, for 600 by 500 uncut (600,0), (0,0), (0,500), (600,500).
    // Swapping two neighbours would make the sides cross.
    m_Outline.m_AddPoint(topRight);
    m_Outline.m_AddPoint(topLeft);
    m_Outline.m_AddPoint(bottomLeft);
    m_Outline.m_AddPoint(bottomRight);
}

void CRoomItemWorktop2::m_GetHitPolygon(CMPolygon& polygon, CZORMapping* pContext)
{
    // m_Outline holds the corners as last drawn, so the drawing has to be there before they are
    // read.
    m_BuildMetaDraw(m_GetData(), pContext);
    CDrawTransform transform;
    m_GetDrawTransform(transform);
    const CMVector vAnchor(m_ptAnchor.x, m_ptAnchor.y);
    // Points beyond the outline's count stay in the polygon, so callers that want just the outline
    // pass an empty one, as both methods below do.
    for (int i = 0; i < m_Outline.m_GetCount(); ++i)
        polygon.m_SetPoint(i, transform.m_TransformPoint(m_Outline.m_GetPoint(i)) + vAnchor);
}

bool CRoomItemWorktop2::m_GetOutline(CZORMapping* pContext, const CMPoint& pt)
{
    CMPolygon outline;
    m_GetHitPolygon(outline, pContext);
    if (outline.m_GetCount() < 3)
        return false;
    outline.m_Expand(5);
    return outline.m_PtInPolygon(pt, false);
}

void CRoomItemWorktop2::m_GetOutlines(CZORMapping* pContext, std::vector<CMPolygon>& outlines)
{
    CMPolygon outline;
    m_GetHitPolygon(outline, pContext);
    if (outline.m_GetCount() == 0)
        return;
    std::vector<CMPoint>& points = outline.m_points;
    // The corners move one at a time and each match changes what the next comparison sees: x 1002
    // goes to 1000 beside a corner at 1000, then to 998 beside one at 998. Outlines already listed
    // stay put, so their order in the list decides which worktop gives way.
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = 0; j < points.size(); ++j) {
            if (j != i)
                SnapNear(points[i], points[j]);
        }
        for (const CMPolygon& other : outlines) {
            for (const CMPoint& u : other.m_points)
                SnapNear(points[i], u);
        }
    }
    // The loop wrote to the points directly, so the bounds still describe the corners before they
    // moved.
    outline.m_RecalcBounds();
    outlines.push_back(outline);
}

int32_t CRoomItemWorktop2::m_GetItemKind() const
{
    return ItemKind::kWorktop2;
}

int32_t CRoomItemWorktop2::m_Flip(bool bAxis)
{
    CRoomItem::m_Flip(bAxis);
    // The position is the worktop's start, not its centre, so the mirrored start lies one stored
    // width further on: 1000 with width 600 becomes 1600.
    m_nWallPos = ClampedSum(static_cast<int64_t>(m_nWallPos) + m_nWidth);
    return m_nHinge;
}

// The worktops' opening starts at their place and runs their drawn width.
void CRoomItemWorktop::m_LayOutOwnValues()
{
    // No half width is taken off here, as it is for a radiator: position 1200 with stored width
    // 300 gives an opening from 1200, 500 long.
    m_SetGapStart(m_nWallPos);
    m_SetGapLength(m_GetDrawWidth());
}

void CRoomItemWorktop2::m_LayOutOwnValues()
{
    m_SetGapStart(m_nWallPos);
    m_SetGapLength(m_GetDrawWidth());
}
