#pragma once

// The drawings of the door kinds: each writes its door's symbol into the
// door's display list in item-local millimetres (x along the wall from the
// door's position, y across it, the wall occupying -t <= y <= 0): the
// cleared gap in the wall, the frame jambs, the leaves with their swings,
// sliding panes or folded panels, and the drag handles. The bifold door's
// folded panels are laid out by LayoutDoorBifold. The glazing-label placers
// answer where a door's glazing label would sit.
//
// Colour codes 0x10000, 0x70000 and 0x80000 stand for the fill colour of
// the room that holds the door and are resolved when the list is painted.

#include "geometry/MLine.h"
#include "geometry/MPolygon.h"
#include "geometry/MRect.h"

#include <cstdint>
#include <utility>
#include <vector>

class CDrawTransform;
class CMetaDraw;
class CRoomItemDoor;

namespace Quorin {

// What a door hands its drawing besides itself and the list.
struct DoorDrawArgs {
    // The draw width and the wall thickness at the door.
    int32_t w = 0;
    int32_t t = 0;
    bool bOnExtra = false;
    // The wall faces outside at the door.
    bool bOutside = false;
    bool bHandles = true;
    // The door's floor is the plan's main floor.
    bool bMainFloor = false;
    // The drawing inside the wall rather than on the plan.
    bool bInWall = false;
    // The mapping's pick tolerance in plan units.
    int32_t nTolerance = 0;
};

// Shared sizes of the door drawings.
struct DoorMetrics {
    // How far the gap reaches past the wall's far face.
    static int32_t m_GetGapMargin(bool bOnExtra) { return bOnExtra ? 12 : 4; }
    // The frame depth of single and double doors: 100, or 0.9 of a thinner
    // internal default for a framed door in an inside wall.
    static int32_t m_GetFrameDepth(const CRoomItemDoor& door, bool bOutside);
    // The jamb width: the frame depth when the frame shows, else a quarter.
    static int32_t m_GetJambWidth(const CRoomItemDoor& door, int32_t nFrameDepth);
};

class MetaDrawDoor {
public:
    virtual ~MetaDrawDoor() = default;
    virtual void m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                        const DoorDrawArgs& args) const = 0;
    // The extents (before, after) of the leaves about the wall position.
    virtual std::pair<int32_t, int32_t> m_GetLeafWidths(int32_t w) const { return {w / 2, w / 2}; }
    // Sets the opening the kind holds in its door, where it holds one.
    virtual void m_LayOutOpening(CRoomItemDoor& /*door*/) const {}
};

class MetaDrawDoorSingle : public MetaDrawDoor {
public:
    void m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                const DoorDrawArgs& args) const override;
};

// Two leaves; the wall position is the middle of the first.
class MetaDrawDoorDouble : public MetaDrawDoor {
public:
    // 250 below a width of 250, else half the width.
    static int32_t m_GetLeafLength(int32_t nWidth) { return nWidth < 250 ? 250 : nWidth / 2; }
    void m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                const DoorDrawArgs& args) const override;
    std::pair<int32_t, int32_t> m_GetLeafWidths(int32_t w) const override;
    // The wall position is the middle of the first leaf, so the opening
    // starts there.
    void m_LayOutOpening(CRoomItemDoor& door) const override;
};

class MetaDrawDoorPatio : public MetaDrawDoor {
public:
    void m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                const DoorDrawArgs& args) const override;
};

class MetaDrawDoorBifold : public MetaDrawDoor {
public:
    void m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                const DoorDrawArgs& args) const override;
};

class MetaDrawDoorFolding : public MetaDrawDoor {
public:
    void m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                const DoorDrawArgs& args) const override;
};

class MetaDrawDoorSliding : public MetaDrawDoor {
public:
    void m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                const DoorDrawArgs& args) const override;
};

class MetaDrawDoorOpening : public MetaDrawDoor {
public:
    void m_Draw(CRoomItemDoor& door, CMetaDraw& list, const CDrawTransform& transform,
                const DoorDrawArgs& args) const override;
};

// The folded panels of a bifold door for one drawing: the gap, the jambs
// (empty without a frame) and, for each side, one cut line per panel end
// across the panel band, each running from the band's one edge to its
// other.
class LayoutDoorBifold {
public:
    virtual ~LayoutDoorBifold() = default;
    virtual int32_t m_GetLeafThickness() const { return 50; }

    // Lays out a door of the width in a wall of the thickness with the panel
    // counts (each taken as 0 to 3), its panels the thickness thick.
    void m_Layout(int32_t w, int32_t t, bool bShowFrame, int32_t nLeft, int32_t nRight, int32_t nThickness);
    // The end points of the side's lines in order, then their start points
    // in reverse order; empty for a side without panels.
    CMPolygon m_GetPolygon(bool bRight) const;

    CMRect m_rcGap;
    CMRect m_rcLeftJamb;
    CMRect m_rcRightJamb;
    std::vector<CLine> m_LeftEdges;
    std::vector<CLine> m_RightEdges;
    // The clear width between the jambs and each side's share of it.
    int32_t m_nClearWidth = 0;
    int32_t m_nLeftLength = 0;
    int32_t m_nRightLength = 0;

private:
    // The cut lines of one side's panels folding from the hinge at x;
    // nSign is 1 for the left side, -1 for the right.
    static std::vector<CLine> m_LayoutSide(int32_t nHingeX, int32_t t, int32_t nPanels, int32_t nLength,
                                           int32_t nSign, int32_t nThickness);
};

// Where a door's glazing label would sit, for the label size s and the
// label wall thickness t2.
class MetaDrawGlazingDoor {
public:
    virtual ~MetaDrawGlazingDoor() = default;
    virtual CMPoint m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const = 0;
};

class MetaDrawGlazingDoorSingle : public MetaDrawGlazingDoor {
public:
    CMPoint m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const override;
};

class MetaDrawGlazingDoorDouble : public MetaDrawGlazingDoor {
public:
    CMPoint m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const override;
};

class MetaDrawGlazingDoorPatio : public MetaDrawGlazingDoor {
public:
    CMPoint m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const override;
};

class MetaDrawGlazingDoorFoldingSliding : public MetaDrawGlazingDoor {
public:
    CMPoint m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const override;
};

class MetaDrawGlazingDoorOpening : public MetaDrawGlazingDoor {
public:
    CMPoint m_GetLabelPoint(const CRoomItemDoor& door, int32_t s, int32_t t2) const override;
};

} // namespace Quorin
