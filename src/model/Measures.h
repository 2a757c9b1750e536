#pragma once

// The measures of a named area: a width line and a height line that cross at
// the area's title, each running from one wall of the room to the opposite
// one, with a size label per line. A line's length is the size the area
// reports; it follows the walls its ends are anchored to.
//
//   Quorin::Measures  one set: the two size labels and a CMeasurePair
//   CMeasurePair      the width line and the height line
//   CMeasureLine      one line: its stored length and its two ends
//   CMeasurePoint     one end: how it is held, its wall, anchor and drawn position

#include "foundation/Units.h"
#include "geometry/MLine.h"
#include "model/Forward.h"
#include "model/ZORObject.h"

#include <cstdint>
#include <functional>
#include <memory>

class CArchive;
class CMRect;
class CRect;
class CRoomItemSize;
class CString;
class CZORMapping;
class CMeasureLine;

class CMeasurePoint : public virtual CZORObject {
public:
    // How a point is held.
    static constexpr int32_t kKindAnchored = 0;
    static constexpr int32_t kKindAtPoint = 1;
    static constexpr int32_t kKindFree = 2;

    CMeasurePoint() = default;
    ~CMeasurePoint() override;

    CMeasurePoint(const CMeasurePoint&) = delete;
    CMeasurePoint& operator=(const CMeasurePoint&) = delete;

    // Anchored at the middle of the wall; the fixed flag stays.
    void m_AnchorToWall(CWall* pWall);
    // Free, without wall, not fixed, both positions at the origin.
    void m_Reset();
    void m_SetAtPoint(const CMPoint& pt, bool bFixed);
    const CMPoint& m_GetPos() const { return m_ptPos; }
    // The drawn position stays.
    void m_SetPos(const CMPoint& pt) { m_ptPos = pt; }
    const CMPoint& m_GetDrawPos() const { return m_ptDraw; }
    void m_SetDrawPos(const CMPoint& pt) { m_ptDraw = pt; }
    int32_t m_GetKind() const { return m_nKind; }
    CWall* m_GetWall() const { return m_pWall; }
    bool m_IsFixed() const { return m_bFixed != 0; }
    void m_SetFixed(bool b) { m_bFixed = b ? 1 : 0; }
    // Kind and positions stay when the point loses its wall.
    void m_ForgetWall(const CWall* pWall);
    // Both positions moved by the function (the plan turned or mirrored).
    void m_TransformPoints(const std::function<void(CMPoint&)>& fnMove)
    {
        fnMove(m_ptPos);
        fnMove(m_ptDraw);
    }
    // Within the given screen pixels of the drawn position.
    bool m_HitTest(const CZORMapping* pMapping, const CMPoint& pt, int nPixels) const;
    CRect m_GetHitRect(const CZORMapping* pMapping, int nPixels) const;
    // False when the point has drifted 500 or more off its wall; a point
    // nearer than that is put back onto the wall and the line re-measured.
    bool m_Validate(CMeasureLine& line);
    // Fixed flag, kind, anchor x and y, wall id (-1 without a wall). The
    // wall is looked up among the room's chain walls.
    bool m_Save(CArchive& ar) const;
    bool m_Load(CArchive& ar, CRoom* pRoom);

private:
    int32_t m_nKind = kKindFree;
    int32_t m_bFixed = 0;
    CWall* m_pWall = nullptr;
    CMPoint m_ptPos;
    CMPoint m_ptDraw;
};

class CMeasureLine {
public:
    CMeasureLine();
    virtual ~CMeasureLine();

    CMeasureLine(const CMeasureLine&) = delete;
    CMeasureLine& operator=(const CMeasureLine&) = delete;

    CMeasurePoint* m_GetStart() const { return m_pStart.get(); }
    CMeasurePoint* m_GetEnd() const { return m_pEnd.get(); }
    // From the start's anchor position to the end's.
    CLine m_GetLine() const;
    int32_t m_GetLength() const { return m_nLength; }
    void m_SetLength(int32_t n) { m_nLength = n; }
    bool m_HasFixedPoint() const;
    // The stored length when a point is fixed or a length was measured,
    // else the fall-back.
    int32_t m_GetLengthOr(int32_t nFallback) const;
    void m_AnchorToWalls(CWall* pStartWall, CWall* pEndWall);
    void m_ResetStart();
    // Both anchor positions; the drawn positions stay.
    void m_Move(const CMVector& v);
    void m_ForgetWall(const CWall* pWall);
    // Between two different walls the length is the chain distance the walls
    // give; otherwise the distance of the two anchor positions.
    void m_Recalculate();
    // The start, and the end only when the start is valid.
    bool m_ValidateAnchors();
    bool m_Save(CArchive& ar) const;
    bool m_Load(CArchive& ar, CRoom* pRoom);

private:
    int32_t m_nLength = 0;
    std::unique_ptr<CMeasurePoint> m_pStart;
    std::unique_ptr<CMeasurePoint> m_pEnd;
};

class CMeasurePair {
public:
    CMeasurePair();
    ~CMeasurePair();

    CMeasurePair(const CMeasurePair&) = delete;
    CMeasurePair& operator=(const CMeasurePair&) = delete;

    CMeasureLine* m_GetWidthLine() const { return m_pWidthLine.get(); }
    CMeasureLine* m_GetHeightLine() const { return m_pHeightLine.get(); }
    int32_t m_GetWidthOr(int32_t nFallback) const { return m_pWidthLine->m_GetLengthOr(nFallback); }
    int32_t m_GetHeightOr(int32_t nFallback) const { return m_pHeightLine->m_GetLengthOr(nFallback); }
    CLine m_GetWidthLinePosition() const { return m_pWidthLine->m_GetLine(); }
    CLine m_GetHeightLinePosition() const { return m_pHeightLine->m_GetLine(); }
    bool m_HasFixedPoint() const;
    void m_Recalculate();
    bool m_ValidateAnchors();
    void m_Move(const CMVector& v);
    void m_ForgetWall(const CWall* pWall);
    void m_ResetStarts();
    // Width line from a to b, height line from c to d.
    void m_AnchorToWalls(CWall* a, CWall* b, CWall* c, CWall* d);
    // Lays the two lines out as a cross through the centre (or 50 screen
    // pixels beside it with bOffset): the width line along the angle, the
    // height line across it, each keeping the extent of its ends; a line
    // whose ends lie less than 100 apart is opened out. Only anchor
    // positions change.
    void m_PlaceAroundPoint(const CZORMapping* pMapping, const CMPoint& ptCentre, bool bOffset, double dAngle);
    // The same about the rectangle's centre, or about the view's offset when
    // the rectangle is all zero.
    void m_PlaceAroundRect(const CZORMapping* pMapping, const CMRect& rc, bool bOffset, double dAngle);
    // The drawn positions: the ends inset along their lines, the width line
    // moved clear of the height line when their middles nearly meet. The
    // selected point (or null) is inset a little further.
    void m_LayoutLines(const CZORObject* pSelected, const CZORMapping* pMapping, bool bShrink);
    // A width line whose middle lies nearer than the distance to the height
    // line's middle moves by the distance along the height line, away from
    // the height line's nearer end.
    static CLine m_MoveWidthLineClear(const CLine& lineW, const CLine& lineH, int nDistance);
    bool m_Save(CArchive& ar) const;
    bool m_Load(CArchive& ar, CRoom* pRoom);

private:
    std::unique_ptr<CMeasureLine> m_pWidthLine;
    std::unique_ptr<CMeasureLine> m_pHeightLine;
};

namespace Quorin {

class Measures : public CZORObject {
public:
    // The size-label box, in drawing units.
    static constexpr int kLabelWidth = 45;
    static constexpr int kLabelHeight = 18;

    // Takes ownership of the two labels; a missing label is made plain.
    Measures(std::unique_ptr<CRoomItemSize> pWidthLabel, std::unique_ptr<CRoomItemSize> pHeightLabel);
    // A set with two plain labels.
    Measures();
    ~Measures() override;

    Measures(const Measures&) = delete;
    Measures& operator=(const Measures&) = delete;

    virtual Measures* m_GetEditMeasures() { return nullptr; }

    static int m_GetLabelWidth() { return kLabelWidth; }
    static int m_GetLabelHeight() { return kLabelHeight; }
    // The length as text, a line break, then the caption ("..." when empty).
    static CString m_FormatSizeLabel(int nMillimetres, Quorin::Units units, const CString& strCaption);

    CMeasurePair* m_GetMeasurePair() const { return m_pPair.get(); }
    CRoomItemSize* m_GetFirstSizeItem() const { return m_pWidthLabel.get(); }
    CRoomItemSize* m_GetSecondSizeItem() const { return m_pHeightLabel.get(); }
    // The rectangle's width or height stands in for a line not measured.
    int32_t m_GetWidth(const CMRect& rcFallback) const;
    int32_t m_GetHeight(const CMRect& rcFallback) const;
    int32_t m_GetWidthOr(int32_t nFallback) const { return m_pPair->m_GetWidthOr(nFallback); }
    int32_t m_GetHeightOr(int32_t nFallback) const { return m_pPair->m_GetHeightOr(nFallback); }
    // The label's own name, else "max" when the label is marked so.
    CString m_GetWidthCaption() const;
    CString m_GetHeightCaption() const;
    bool m_HasFixedPoint() const { return m_pPair->m_HasFixedPoint(); }
    void m_Recalculate() { m_pPair->m_Recalculate(); }
    bool m_ValidateAnchors() { return m_pPair->m_ValidateAnchors(); }
    void m_Move(const CMVector& v) { m_pPair->m_Move(v); }
    void m_ForgetWall(const CWall* pWall) { m_pPair->m_ForgetWall(pWall); }
    // Every point of both lines moved by the function.
    void m_TransformPoints(const std::function<void(CMPoint&)>& fnMove)
    {
        for (CMeasureLine* pLine : {m_pPair->m_GetWidthLine(), m_pPair->m_GetHeightLine()}) {
            pLine->m_GetStart()->m_TransformPoints(fnMove);
            pLine->m_GetEnd()->m_TransformPoints(fnMove);
        }
    }
    void m_ResetStarts() { m_pPair->m_ResetStarts(); }
    void m_AnchorToWalls(CWall* a, CWall* b, CWall* c, CWall* d) { m_pPair->m_AnchorToWalls(a, b, c, d); }
    void m_PlaceAroundRect(const CZORMapping* pMapping, const CMRect& rc, bool bOffset, double dAngle)
    {
        m_pPair->m_PlaceAroundRect(pMapping, rc, bOffset, dAngle);
    }
    void m_PlaceAroundPoint(const CZORMapping* pMapping, const CMPoint& pt, bool bOffset, double dAngle)
    {
        m_pPair->m_PlaceAroundPoint(pMapping, pt, bOffset, dAngle);
    }
    // The measure record: the width line, then the height line. The labels
    // are written by the area that owns the set.
    bool m_Save(CArchive& ar) const { return m_pPair->m_Save(ar); }
    bool m_Load(CArchive& ar, CRoom* pRoom) { return m_pPair->m_Load(ar, pRoom); }

private:
    std::unique_ptr<CRoomItemSize> m_pWidthLabel;
    std::unique_ptr<CRoomItemSize> m_pHeightLabel;
    std::unique_ptr<CMeasurePair> m_pPair;
};

} // namespace Quorin
