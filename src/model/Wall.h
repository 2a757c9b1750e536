#pragma once

// CWall: the abstract base of the walls a room owns, chain walls that form
// the room's closed outline and free-standing extra walls. A wall is a
// straight segment given by a start point and a direction vector; its end is
// the start plus the direction (for a chain wall also the next wall's start).
//
// The base holds the wall's id, geometry, room and its two editing
// collaborators, answers the geometric questions every wall shares, writes
// and reads the common "<WL>" record, and defines the protocol through which
// rooms, items, editors, perimeters and measures work with either kind.

#include "geometry/MLine.h"
#include "geometry/MRect.h"
#include "model/ZORObject.h"

#include "foundation/Forward.h"
#include "geometry/Forward.h"
#include "model/Forward.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// Of the folders above: the items a wall holds, the drawing its labels
// measure and draw into, and the energy survey it counts into.
class CRoomItem;
class CZORDrawing;
class CZORDrawTextMeasurer;
class EPCTotals;
class CHeatLossSection;

// The answer of the wall-position search: the wall whose face the line's
// start snaps to (null when none) and the line, its start moved onto that
// face when a wall was found.
struct WallMatch {
    CWall* m_pWall = nullptr;
    CLine m_Line;
};

// Where the walls an item puts into a chain wall go: the first new wall
// starts at a start offset along the wall and the fourth at an end offset;
// the second and third start at vectors from the wall's start, given in the
// wall's frame (x along the wall).
struct ItemWallShape {
    int32_t m_nStart = 0;
    CMVector m_vFirst;
    CMVector m_vSecond;
    int32_t m_nEnd = 0;
};

class CWall : public CZORObject {
public:
    // Takes the next wall id; ownership of the editor and the item creator
    // passes to the wall.
    CWall(CRoom* pRoom, std::unique_ptr<Quorin::IWallExtender> pExtender,
          std::unique_ptr<Quorin::WallItemCreator> pItemCreator);
    ~CWall() override;

    CWall(const CWall&) = delete;
    CWall& operator=(const CWall&) = delete;

    Quorin::IWallExtender* m_GetExtender() const { return m_pExtender.get(); }
    Quorin::WallItemCreator* m_GetItemCreator() const { return m_pItemCreator.get(); }
    CRoom* m_GetRoom() const { return m_pRoom; }
    void m_SetId(int32_t nId) { m_nId = nId; }
    // Marked while the room's size pad is open; an editing state only,
    // neither saved nor copied.
    bool m_IsMarked() const { return m_bMarked; }
    void m_SetMarked(bool bMarked) { m_bMarked = bMarked; }
    // The sections of walls that lie against this one, in no order; each
    // section keeps its own entry as it takes and leaves this wall.
    const std::vector<CWallSection*>& m_GetSectionsAgainst() const { return m_SectionsAgainst; }
    void m_NoteSectionAgainst(CWallSection* pSection) { m_SectionsAgainst.push_back(pSection); }
    void m_DropSectionAgainst(const CWallSection* pSection);
    const CMPoint& m_GetStart() const { return m_ptStart; }
    void m_SetStart(const CMPoint& pt);
    const CMVector& m_GetDirection() const { return m_vDirection; }
    CLine m_GetLine() const { return CLine(m_ptStart, m_vDirection); }
    // Signed distance from the start to the foot of the perpendicular from
    // the point (negative before the start, beyond the length past the end).
    int m_GetProjectedOffset(const CMPoint& pt) const;
    // The perpendicular from the wall line to the point.
    CMVector m_GetOffsetTo(const CMPoint& pt) const;
    // The direction turned to (y, -x) and scaled to the length; a negative
    // length points to the other side.
    CMVector m_GetNormal(int nLength) const;
    // The plan point of a vector in the frame of the wall line: x along the
    // line from the start, in the millimetres of the direction's whole length
    // (x = that length is the end), y across it, to the side the direction
    // turned to (-y, x) points. Worked out from exact integer products and
    // truncated once, so that the point a wall mirrored or turned round finds
    // for x measured from the other end (length - x) is the mirror image of
    // the one it found before, to the millimetre; the same holds for a
    // quarter turn.
    CMPoint m_GetFramePoint(const CMVector& v) const;
    CMVector m_GetThicknessNormal() const { return m_GetNormal(m_GetThickness()); }
    int32_t m_GetInternalThickness() const;
    int32_t m_GetExternalThickness() const;
    bool m_IsExtraWall() const { return m_IsChainWall() == 0; }
    // False when a direction component is not 0 but at most 10 in magnitude.
    bool m_IsWellAligned() const;
    bool m_IsSameDirectionAs(const CWall& other) const;
    // Every wall-mounted item of the room standing on the other wall at a
    // position from..to (both included) moves to this wall, its position
    // reduced by from.
    void m_TakeItemsFrom(CWall& other, int nFrom, int nTo);
    // A straight chain wall split at the point's projected offset: a new wall
    // starts there and takes the items beyond it; the floor is recalculated
    // and the plan re-selects its current room. Nothing happens (null) for
    // an extra or curved wall or a point within 250 mm of either end.
    // (WallSplit.cpp)
    CNormalWall* m_SplitAt(CZORMapping* pMapping, CZORData* pData, const CMPoint& pt, bool bExtensionView);
    // About the origin: true turns (x, y) to (y, -x), false to (-y, x).
    void m_RotateQuarter(bool bClockwise);
    void m_MirrorX();
    void m_MirrorY();
    // The projected offsets of a and b, each clamped to 0..length, averaged.
    int m_GetMidOffset(const CMPoint& a, const CMPoint& b) const;
    // Four points around the stretch from..to of the wall: from-minus,
    // to-minus, to-plus, from-plus, each moved by the thickness at the middle
    // of the stretch + 10.
    void m_AddSpanOutline(CMPolygon& polygon, int nFrom, int nTo, int nInternal, int nExternal) const;
    // The segment's screen rectangle grown by half the internal thickness.
    CRect m_GetLineScreenRect(const CZORMapping* pMapping, const CLine& line) const;
    // The per-wall test of the wall-position search: whether the line's
    // start lies within the tolerance of this wall's face (or, for a wall
    // running against the search direction, of its far face) across the
    // search direction. Only horizontal walls count for a horizontal search
    // and only vertical ones for a vertical search.
    WallMatch m_MatchWallPosition(bool bHorizontal, const CMVector& vSearch, const CLine& line, int nTolerance,
                                  int nDefaultThickness);
    // Tells the floor's wall index that the wall moved, was relinked, or
    // joined or left its room; every change of the start, the direction or
    // the ring links of a chain wall calls it.
    void m_NoteMoved() const;
    // The "<WL>" record.
    bool m_SaveBase(CArchive& ar) const;
    bool m_LoadBase(CArchive& ar, CRoom* pRoom, int nVersion);

    // ---- virtual operations ----
    virtual CNormalWall* m_GetNormalWall() { return nullptr; }
    virtual const CNormalWall* m_GetNormalWall() const { return nullptr; }
    virtual CExtraWall* m_GetExtraWall() { return nullptr; }
    virtual const CExtraWall* m_GetExtraWall() const { return nullptr; }
    // Part codes: 10 size label, 12 start corner, 54 and 55 wall-end
    // handles, 56 body handle, -1 the whole wall.
    virtual CRect m_GetScreenRect(const CZORMapping* pMapping, int nPart) const;
    virtual void m_FindItemPosition(CZORMapping* pMapping, CRoomItem* pItem, int nDefaultThickness);
    virtual void m_Update() {}
    virtual void m_GetOutline(CMPolygon& polygon) const;
    virtual bool m_IsCurved() const { return false; }
    virtual CMPoint m_GetPointAt(int nOffset) const;
    virtual int m_GetLength() const { return m_vDirection.m_GetLength(); }
    // The distance from the wall line when the point lies in the hit
    // outline, else -1.
    virtual int m_HitTestOffset(const CMPoint& pt) const;
    // Each kind answers the hit test, its record and whether it takes a door;
    // the base answers no and writes and reads nothing.
    virtual bool m_HitTest(const CZORMapping* pMapping, const CMPoint& pt, int nPart) const;
    virtual int m_GetDistanceTo(const CMPoint& pt) const;
    virtual bool m_Load(CArchive& ar, CRoom* pRoom, int nVersion);
    virtual CMRect m_GetBandRect(int nPart) const;
    virtual CMPoint m_GetEnd() const = 0;
    virtual double m_GetAngleAt(int nOffset) const;
    virtual int m_IsChainWall() const = 0;
    virtual int m_IsOutsideAt(int nOffset) const = 0;
    virtual int32_t m_GetMaxThickness() const { return m_GetInternalThickness(); }
    virtual int32_t m_GetThickness() const { return m_GetInternalThickness(); }
    virtual bool m_UpdateDirection() { return true; }
    virtual int32_t m_GetThicknessAt(int nOffset, int nInternal, int nExternal) const = 0;
    virtual bool m_Save(CArchive& ar);
    virtual int32_t m_GetId() const { return m_nId; }
    virtual bool m_IsChainWallStrict() const { return m_IsChainWall() == 1; }
    // Item services; the base leaves the values as they are.
    virtual void m_ContinueItemOnNextWall(int nStart, CMPoint& ptA, CMPoint& ptQ, CMPoint& ptB) const;
    // Asked by a wall-mounted item when it adds its energy-survey counts.
    virtual bool m_CountItemOpenings(CZORMapping* pOptions, EPCTotals& totals, CRoomItem* pItem);
    virtual CRoom* m_GetAdjoiningRoomAt(int nOffset) const;
    virtual CHeatLossSection* m_GetHeatLossSection(CZORMapping* pMapping);
    // Answers (start, width).
    virtual std::pair<int, int> m_ClampItemSpan(int nStart, int nWidth, int nDepth) const;
    virtual void m_PlaceItemAroundStart(int nStart, int nWidth, CMPoint& ptP, CMPoint& ptQ, CMPoint& ptA,
                                        CMPoint& ptB) const;
    // The neighbour an item between a and b touches; bNext tells which.
    virtual CWall* m_GetNeighbourNear(const CMPoint& ptA, const CMPoint& ptB, bool& bNext) const;
    // The four chain walls an item that reshapes the room puts in behind the
    // wall; the base puts in none.
    virtual std::vector<CNormalWall*> m_CreateItemWalls(CWall* pWall, CRoomItem* pItem, const ItemWallShape& shape,
                                                        Factory* pFactory);
    // Asked before a door is created on the wall.
    virtual bool m_AcceptsDoor() const;
    virtual bool m_IsOutsideAtPoint(const CMPoint& pt) const;
    // The wall runs the other way.
    virtual void m_Reverse();
    // Each answers (found, distance).
    virtual std::pair<bool, int> m_GetOffsetOnWall(CWall* pOther, CRoom* pRoom, double dAngle) const;
    virtual std::pair<bool, int> m_GetTurnAngleTo(CWall* pOther, double dAngle) const;
    // True when the point lies beyond the wall's thickness on its thickness
    // side.
    virtual bool m_IsBeyondThickness(const CMPoint& pt, int nInternal, int nExternal) const;
    // The box of the size label and the hit area; chain walls have them.
    virtual void m_CalcSizeLabelRect(const CZORMapping* /*pMapping*/, int /*nInternal*/, int /*nExternal*/) {}
    virtual void m_CalcLabelPosition(const CZORMapping* /*pMapping*/) {}

    // ---- drawing on the plan (drawing/WallDraw.cpp, drawing/WallLabels.cpp) ----
    // With the current pen and brush: the band (the curve of a curved wall)
    // over the stretch the editor's drag range holds, else the whole wall;
    // where the wall runs straight on from the previous one, the outline
    // across the thickness is wiped out in white.
    void m_Draw(CZORDrawing& drawing, CZORMapping* pMapping);
    // Drawn again in red over itself when a direction component is 1 to 10.
    void m_DrawWithWarning(CZORDrawing& drawing, CZORMapping* pMapping);
    bool m_DrawInColour(CZORDrawing& drawing, CZORMapping* pMapping, int nPenColour, int nBrushColour);
    void m_DrawOutline(CZORDrawing& drawing);
    void m_DrawCurve(CZORDrawing& drawing, bool bFill);
    // The wall in green and a line from the point to the nearer end.
    void m_DrawSnapGuide(CZORDrawing& drawing, const CMPoint& ptWorld);
    void m_DrawCornerDot(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, int nColour, int nSize);
    // The handles of a curved wall: red where turned, green where not.
    void m_DrawCurveHandles(CZORMapping* pMapping, CZORDrawing& drawing);
    // A curved wall's middle control: the point on the curve's middle and
    // the handle from there, which stands beyond the curve's far side.
    // False for a wall without curves.
    bool m_GetCurveMiddleControl(CMPoint& ptCurve, CMVector& vHandle) const;
    // The effective length in the size-label box; answers the box on the
    // screen (empty when nothing was drawn).
    CRect m_DrawLengthLabel(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                            CZORDrawTextMeasurer* pMeasurer);
    // The angle labels when the wall belongs to the room.
    void m_DrawSelectionMarks(CZORDrawing& drawing, const CRoom* pRoom, int nHandleKind);
    // A slanted wall's deviation from its nearer axis at its start, and the
    // angle to the other axis at its outer start corner.
    void m_DrawAngleLabels(CZORDrawing& drawing);

protected:
    std::unique_ptr<Quorin::IWallExtender> m_pExtender;
    int32_t m_nId = 0;
    CMQuad m_Outline;
    CMPoint m_ptStart;
    CMVector m_vDirection;
    CRoom* m_pRoom = nullptr;
    std::unique_ptr<Quorin::WallItemCreator> m_pItemCreator;
    bool m_bMarked = false;

private:
    std::vector<CWallSection*> m_SectionsAgainst;
};
