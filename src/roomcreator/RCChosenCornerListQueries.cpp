/*
 * Answers questions about the drawn outline, prepares its walls for the finished room and reads
 * the corner list from JSON. The plan queries keep to real corners and walls, while the screen
 * outlines leave out just the corners flagged m_bPot. The polygon of inner points gives the
 * turning sense, which decides the order in which m_GetWallsForRoom hands over the walls. Reading
 * empties the list first, then appends the corners one by one.
 */
#include "roomcreator/RCChosenCornerList.h"

#include "roomcreator/RCTextValues.h"

#include "foundation/Json.h"
#include "geometry/Mapping.h"

#include <memory>

bool CRCChosenCornerList::m_IsOnOutline(const CMPoint& pt) const
{
    // A point this near a wall's line lies on it.
    constexpr int kOnLine = 10;
    if (m_GetSize() < 2)
        return false;
    bool bOn = false;
    m_ForEachRealWall([&](int, const CRCChosenCorner& c, const CRCChosenCorner& n) {
        const CLine line(c.m_GetPoint(), n.m_GetPoint());
        // The distance to the line alone would also accept points beyond the wall's ends, so the
        // offset must lie between 0 and the wall's length.
        const int nAlong = line.m_GetDistanceAlong(pt);
        if (line.m_GetDistanceTo(pt) < kOnLine && nAlong >= 0 && nAlong <= line.m_vDir.m_GetLength())
            bOn = true;
    });
    return bOn;
}

bool CRCChosenCornerList::m_CrossesOutline(const CLine& segment) const
{
    bool bCrosses = false;
    // Tests the stored inner lines, so the answer is as current as the last m_UpdateInnerLines.
    // The callback cannot stop the walk; bCrosses just skips the tests after the first hit.
    m_ForEachRealWall([&](int, const CRCChosenCorner& c, const CRCChosenCorner&) {
        CMPoint pt;
        if (!bCrosses && segment.m_IntersectSegment(c.m_lineInner, pt, 1))
            bCrosses = true;
    });
    return bCrosses;
}

std::vector<CRCChosenCornerList::WallAngle> CRCChosenCornerList::m_CollectWallAngles(int nExcluded) const
{
    std::vector<WallAngle> angles;
    m_ForEachRealWall([&](int i, const CRCChosenCorner& c, const CRCChosenCorner& n) {
        const CMVector v = n.m_GetPoint() - c.m_GetPoint();
        if (i != nExcluded && !v.m_IsAxisAligned())
            angles.push_back(WallAngle{v.m_GetAngle(), 4});
    });
    return angles;
}

CMRect CRCChosenCornerList::m_GetExtent() const
{
    const CRCChosenCorner* pFirst = m_GetFirstReal();
    if (pFirst == nullptr)
        return CMRect();
    // Starting from a real corner rather than an empty rectangle keeps the origin out of the
    // extent.
    CMRect rc(pFirst->m_GetPoint(), pFirst->m_GetPoint());
    for (const CRCChosenCorner& c : m_Corners)
        if (c.m_IsReal())
            rc.m_ExtendTo(c.m_GetPoint());
    return rc;
}

CMPolygon CRCChosenCornerList::m_BuildPolygon() const
{
    CMPolygon polygon;
    for (const CRCChosenCorner& c : m_Corners)
        if (c.m_IsReal())
            polygon.m_AddPoint(c.m_ptInner);
    return polygon;
}

bool CRCChosenCornerList::m_TurnsPositively() const
{
    return m_BuildPolygon().m_IsPositiveTurning();
}

std::vector<CDPoint> CRCChosenCornerList::m_GetScreenInnerPoints(const CZORMapping& mapping) const
{
    std::vector<CDPoint> points;
    for (const CRCChosenCorner& c : m_Corners)
        if (!c.m_bPot)
            points.push_back(mapping.m_WorldToScreenD(c.m_ptInner));
    return points;
}

// Outer points run forwards and inner points backwards, so that together they form one ring around
// the walls; with both in the same order the ring would cross itself.
std::vector<CDPoint> CRCChosenCornerList::m_GetScreenBand(const CZORMapping& mapping) const
{
    std::vector<CDPoint> points;
    for (const CRCChosenCorner& c : m_Corners)
        if (!c.m_bPot)
            points.push_back(mapping.m_WorldToScreenD(c.m_ptOuter));
    for (auto it = m_Corners.rbegin(); it != m_Corners.rend(); ++it)
        if (!it->m_bPot)
            points.push_back(mapping.m_WorldToScreenD(it->m_ptInner));
    return points;
}

void CRCChosenCornerList::m_ClearUnneededSizes()
{
    struct Count {
        int nWalls = 0;
        int nTyped = 0;
        int nLastUntyped = -1;
    };
    Count vertical;
    Count horizontal;
    for (int i = 0; i < m_GetSize(); ++i) {
        const CRCChosenCorner& c = m_GetAt(i);
        if (!c.m_IsReal())
            continue;
        const CMVector v = m_GetNext(i).m_ptInner - c.m_ptInner;
        // Slanted walls belong to neither count. A wall of zero length counts as vertical, because
        // x is tested first.
        Count* pCount = v.x == 0 ? &vertical : v.y == 0 ? &horizontal : nullptr;
        if (pCount == nullptr)
            continue;
        ++pCount->nWalls;
        if (c.m_bUserTyped)
            ++pCount->nTyped;
        else
            pCount->nLastUntyped = i;
    }
    // With the other walls of a direction typed, the last one follows from
    // them; a size kept there could only disagree.
    for (const Count* pCount : {&vertical, &horizontal})
        if (pCount->nTyped > 0 && pCount->nTyped < pCount->nWalls && pCount->nLastUntyped >= 0)
            m_GetAt(pCount->nLastUntyped).m_nUserSize = 0;
}

std::vector<CRCChosenCornerList::WallForRoom> CRCChosenCornerList::m_GetWallsForRoom() const
{
    std::vector<WallForRoom> walls;
    if (m_TurnsPositively()) {
        for (const CRCChosenCorner& c : m_Corners)
            if (c.m_IsReal())
                walls.push_back(WallForRoom{c, c.m_nUserSize});
        return walls;
    }
    // The other way round the walls run backwards, and each wall's typed
    // size moves to the corner it now starts from.
    for (int n = m_GetSize() - 1; n >= 0; --n) {
        if (!m_GetAt(n).m_IsReal())
            continue;
        const int d = m_GetNextRealIndex(n);
        const int e = m_GetNextRealIndex(d);
        walls.push_back(WallForRoom{m_GetAt(e), m_GetAt(d).m_nUserSize});
    }
    return walls;
}

bool CRCChosenCornerList::m_ReadFromJson(const CJsonNode& node, CRoomCreator_Edit* pCreator,
                                         const std::function<void()>& recompute)
{
    // Corners a list could hold; more is no drawn room.
    constexpr size_t kMostCorners = 1000;
    // Cleared before any check, so a refused node leaves the list empty rather than with its old
    // corners.
    m_Corners.clear();
    if (node.m_bIsArray == 0 || node.m_Children.size() > kMostCorners)
        return false;
    // Every corner is read before the first is appended, so recompute never runs for a list that
    // turns out unreadable further on.
    std::vector<CRCChosenCorner> read;
    for (const auto& pChild : node.m_Children) {
        if (pChild->m_bIsArray != 0 || !pChild->m_strValue.IsEmpty() || pChild->m_Children.empty())
            return false;
        CRCChosenCorner corner(pCreator, CMPoint(0, 0), 100);
        if (!corner.m_ReadFromJson(*pChild))
            return false;
        read.push_back(corner);
    }
    // The callback sees the list grow by one corner at a time, so what it derives can build on the
    // corners before.
    for (const CRCChosenCorner& corner : read) {
        m_Corners.push_back(corner);
        if (recompute)
            recompute();
    }
    return true;
}

bool CRCChosenCornerList::m_ReadFromText(const CString& text, CRoomCreator_Edit* pCreator,
                                         const std::function<void()>& recompute)
{
    m_Corners.clear();
    CString trimmed = text;
    trimmed.TrimLeftSpaces();
    trimmed.TrimRight();
    // The text must be one bracketed array; a lone "[" fails as well, since its last character is
    // not the closing bracket.
    if (trimmed.IsEmpty() || trimmed[0] != L'[' || trimmed[trimmed.size() - 1] != L']')
        return false;
    std::unique_ptr<CJsonNode> pRoot;
    ParseJsonText(pRoot, trimmed);
    return pRoot != nullptr && m_ReadFromJson(*pRoot, pCreator, recompute);
}
