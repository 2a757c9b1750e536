#pragma once

// The kitchen fittings: the hob, the worktop that can be a plain run, an L
// or a U in one item (only plans that hold one bring it in), and the
// polygon worktop that the user adds. Both worktops are measured from their
// start along the wall (x from 0 to the width, y from the wall into the
// room), not from their centre. The polygon worktop also gives its outline
// in plan coordinates, so that a room's worktops can be drawn and
// hit-tested as one counter.

#include "geometry/MPolygon.h"
#include "items/RoomItem.h"

#include <vector>

class CRoomItemHob : public virtual CRoomItem {
public:
    // Sub-type 1 draws a fifth ring; a symbol name draws a hob or cooker
    // symbol instead.
    CRoomItemHob(CWall* pWall, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                 Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);

    // 500 x 500.
    void m_SetDefaultSize() override;
    // Each side at least 500.
    int32_t m_GetDrawWidth() const override;
    int32_t m_GetDrawDepth() const override;
    // The top with four rings (five for sub-type 1) and its handles.
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    int32_t m_GetItemKind() const override;
};

class CRoomItemWorktop : public CRoomItem {
public:
    CRoomItemWorktop(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                     Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);

    // The common record, then the far run's start.
    bool m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                int32_t nVersion) override;
    bool m_Save(CArchive& ar) override;
    // The width at least 500, the depth at least 200.
    int32_t m_GetDrawWidth() const override;
    int32_t m_GetDrawDepth() const override;
    // Up to 400 deep a straight run; deeper an L with a return at the far
    // end, and a U when the far run's start lies between the start and the
    // return. The item covers its wall from its position on.
    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    int32_t m_GetItemKind() const override;
    bool m_AllowedOnExtraWall() const override { return false; }

    int32_t m_GetFarRunStart() const { return m_nFarRunStart; }
    void m_SetFarRunStart(int32_t n) { m_nFarRunStart = n; }

private:
    // Where the far run of a U ends, along the wall from the item's start.
    int32_t m_nFarRunStart = 0;
};

class CRoomItemWorktop2 : public CRoomItem {
public:
    // The wall item creator counts the worktop into the room before it makes
    // it; the worktop takes itself out of the count when it goes.
    CRoomItemWorktop2(CWall* pWall, CRoom* pRoom, Quorin::IRoomItemExtender* pEditor,
                      Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription);
    ~CRoomItemWorktop2() override;

    CRoomItemWorktop2* m_GetWorktop2() override { return this; }
    const CRoomItemWorktop2* m_GetWorktop2() const override { return this; }
    bool m_IgnoresWallLimits() const override { return true; }
    // Whether the point lies inside the plan outline grown by 5 (points
    // exactly on its edge do not count).
    bool m_GetOutline(CZORMapping* pContext, const CMPoint& pt) override;
    void m_OnOutlineChanged() override { m_InvalidateDrawing(); }
    // Appends the plan outline, its corners moved onto the corners of the
    // outlines already listed (and of its own) that lie 1 or 2 away in x or
    // y, so that neighbouring worktops meet exactly.
    void m_GetOutlines(CZORMapping* pContext, std::vector<CMPolygon>& outlines) override;
    // The outline in plan coordinates, written over the polygon's first
    // points; the display list is built first when there is none.
    void m_GetHitPolygon(CMPolygon& polygon, CZORMapping* pContext) override;
    bool m_UsesMetaDraw() const override { return false; }
    // The width at least 500; the depth 500 below 100, 200 from 100 to 199.
    int32_t m_GetDrawWidth() const override;
    int32_t m_GetDrawDepth() const override;
    // The outline, filled white; on its wall line it is cut where the
    // worktop reaches an end of its wall, so that it ends on the line of the
    // adjoining wall.
    void m_LayOutOwnValues() override;
    void m_Draw(CZORMapping* pContext, CMetaDraw* pList) override;
    int32_t m_GetItemKind() const override;
    bool m_IsFreeShape() const override { return true; }
    bool m_AllowedOnExtraWall() const override { return false; }
    // The mirror keeps the stretch of wall the worktop covers.
    int32_t m_Flip(bool bAxis) override;

    // The four corners in the item's own frame, as last drawn.
    const CMPolygon& m_GetOutlinePolygon() const { return m_Outline; }
    // The wall position at which the current drag along the wall began.
    int32_t m_GetDragStartPos() const { return m_nDragStartPos; }
    void m_SetDragStartPos(int32_t n) { m_nDragStartPos = n; }
    bool m_IsDragStarted() const { return m_bDragStarted; }
    void m_SetDragStarted(bool b) { m_bDragStarted = b; }

private:
    void m_BuildOutline();

    CMPolygon m_Outline;
    int32_t m_nDragStartPos = 0;
    bool m_bDragStarted = false;
};
