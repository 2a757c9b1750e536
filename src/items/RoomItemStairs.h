#pragma once

// Stairs: the free-standing items that join the floor of their room with the
// floor above (sub-type 0, they go up) or below (any other sub-type, they go
// down). Every kind is also shown on that other floor from a second display
// list, and keeps the stairwell: the opening in the other floor through which
// the stairs pass. The kinds (straight and turning, spiral, curved) draw
// themselves and write the line across the top end of the stairs, from which
// the stairwell and the floors' rays start.

#include "items/RoomItem.h"

#include "geometry/MLine.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class CRoomItemStairsNormal;
class CRoomItemStairsSpiral;
class CRoomItemStairsCurved;
class CZORDrawing;

namespace Quorin {
class IPlanInterface;
}

// A length the stairs work out in 64 bits, kept within 32: a damaged record
// can ask for lengths that do not fit.
inline int32_t StairsCoord(int64_t n)
{
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// The stairwell's extents relative to the top-edge line from S to E with
// direction D: back reaches behind S against D, forward beyond E along D,
// depth across D (D turned a quarter towards +y). Valid only with a depth of
// at least 1.
struct CStairwell {
    int32_t m_nBack = 0;
    int32_t m_nForward = 0;
    int32_t m_nDepth = 0;

    bool m_IsValid() const { return m_nDepth >= 1; }
    CMVector m_GetBackVector(const CMVector& vDir) const;
    CMVector m_GetForwardVector(const CMVector& vDir) const;
    CMVector m_GetDepthVector(const CMVector& vDir) const;
    // S + back, E + forward, E + forward + depth, S + back + depth.
    std::vector<CMPoint> m_GetCorners(const CLine& line) const;
    // "Stairwell:[back,forward,depth]".
    CString m_ToString() const;

    bool operator==(const CStairwell& o) const
    {
        return m_nBack == o.m_nBack && m_nForward == o.m_nForward && m_nDepth == o.m_nDepth;
    }
};

class CRoomItemStairs : public CRoomItem {
public:
    // The wall the stairs were made on and its room; the item owns the three
    // parts, any of which may be null. Stairs have no size policy.
    CRoomItemStairs(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                    Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    // Also takes the item out of every floor's stairs registry.
    ~CRoomItemStairs() override;

    // ---- overrides of the item ----
    CRoomItemStairs* m_GetStairs() override { return this; }
    const CRoomItemStairs* m_GetStairs() const override { return this; }
    bool m_LinksFloors() const override { return true; }
    // Stairs of the sub-type join the list, their drawing dropped.
    void m_CollectIfSubType(std::vector<CRoomItem*>& list, int32_t nSubType) override;
    bool m_IsWallItem() const override { return false; }
    void m_InvalidateDrawing() override;
    bool m_AllowedOnExtraWall() const override { return false; }

    // ---- the kinds ----
    virtual CRoomItemStairsNormal* m_GetStairsNormal() { return nullptr; }
    virtual const CRoomItemStairsNormal* m_GetStairsNormal() const { return nullptr; }
    virtual CRoomItemStairsCurved* m_GetStairsCurved() { return nullptr; }
    virtual const CRoomItemStairsCurved* m_GetStairsCurved() const { return nullptr; }
    virtual CRoomItemStairsSpiral* m_GetStairsSpiral() { return nullptr; }
    virtual const CRoomItemStairsSpiral* m_GetStairsSpiral() const { return nullptr; }
    // Grows or shrinks the stairs by a dragged vector; nothing here.
    virtual void m_Stretch(const CMVector& v) { (void)v; }
    // The room of the other floor under (or over) the middle of the placed
    // line; null without such a floor or room.
    virtual CRoom* m_FindRoomOnOtherFloor() const;
    // Four points of the stairwell; 0 and nothing written here.
    virtual int m_GetStairwellGeometry(CMPoint& p0, CMPoint& p1, CMPoint& p2, CMPoint& p3) const;
    // The stairwell worked out from the other floor; none here.
    virtual CStairwell m_GetStairwellOnOtherFloor() const { return CStairwell(); }
    // Whether a handle entry carries the break's id 5.
    virtual bool m_HasLandingHandle() const { return m_FindHandle(kHandleBreak) >= 0; }

    // ---- lines and the stairwell ----
    // The top-edge line moved by the free position, in plan coordinates.
    CLine m_GetPlacedLine() const { return m_lineTopEdge + CMVector(m_ptPos.x, m_ptPos.y); }
    const CLine& m_GetTopEdgeLine() const { return m_lineTopEdge; }
    CStairwell m_GetStoredStairwell() const { return m_stairwell; }
    void m_SetStairwell(const CStairwell& stairwell) { m_stairwell = stairwell; }
    // The stored stairwell when valid, else the kind's default.
    CStairwell m_GetStairwell() const;
    bool m_IsEditingStairwell() const { return m_bEditingStairwell != 0; }
    void m_SetEditingStairwell(int32_t b) { m_bEditingStairwell = b; }
    // Replaces the handles by the stairwell's: 0 at its back end, 1 at its
    // forward end, 2 at its far side.
    void m_AddStairwellHandles();
    bool m_AreHandlesEnabled() const { return m_bHandlesEnabled != 0; }

    // ---- the drawing on the other floor ----
    // Makes sure of the main display list (built without handles), then,
    // unless it exists, draws the other-floor list; true when it exists.
    bool m_BuildOtherFloorDrawing(CZORMapping* pContext);
    CMetaDraw* m_GetOtherFloorDrawing() const { return m_pOtherFloorDraw.get(); }
    bool m_HasOtherFloorDrawing() const { return m_pOtherFloorDraw != nullptr; }
    // The other-floor list after building it, when it holds anything.
    CMetaDraw* m_PrepareOtherFloorDrawing(CZORMapping* pContext);
    // The floor that holds the stairs; null outside a plan.
    CFloor* m_GetOwnFloor() const;

    // ---- shown on a floor that registered them (drawing/StairsDraw.cpp) ----
    // The other-floor list, built first when missing, laid out and drawn
    // while the stairs' rectangle is on the screen; the flag draws the parts
    // after a ghost pen too.
    void m_DrawOnFloor(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, bool bFlag);
    // The selection mark: the stairwell's outline, dashed, or the stairs'
    // rectangle while no stairwell is known.
    void m_DrawSelectionOnFloor(CZORDrawing& drawing);
    // Builds the other-floor list for the mapping when it is missing.
    void m_UpdateOnFloor(CZORMapping* pMapping);

    static constexpr int32_t kHandleBreak = 5;

protected:
    // Whether the kind is drawing into the other-floor list.
    bool m_IsOtherFloorList(const CMetaDraw* pList) const
    {
        return pList != nullptr && pList == m_pOtherFloorDraw.get();
    }
    void m_SetTopEdgeLine(const CLine& line) { m_lineTopEdge = line; }
    // The two looks the kinds draw in: the outline look (pen of the light
    // grey marker, no fill), whose shapes the plan leaves out unless forced,
    // and the solid look (black pen, white fill).
    static void m_SelectOutlineStyle(CMetaDraw& list);
    static void m_SelectSolidStyle(CMetaDraw& list);
    // Whether the plan shows the stairs' own floor (no plan counts as yes).
    bool m_IsOwnFloorCurrent() const;

    std::unique_ptr<CMetaDraw> m_pOtherFloorDraw;
    CLine m_lineTopEdge;
    int32_t m_bHandlesEnabled = 1;
    CStairwell m_stairwell;
    int32_t m_bEditingStairwell = 0;
};
