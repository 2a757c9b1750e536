// The measure lines of named areas, and the named area's drawing members
// that use them.

#include "drawing/MeasureDraw.h"

#include "drawing/Drawing.h"
#include "drawing/Label.h"
#include "geometry/Mapping.h"
#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemTitle.h"
#include "model/Measures.h"
#include "model/NamedArea.h"

namespace {

// Extension lines reach this far to each side of the line's ends.
constexpr int kExtensionLength = 10000;
// With extension lines the line keeps this many pixels off them.
constexpr int kExtensionInset = 2;
// The enlarged arrowhead is this much larger.
constexpr int kEnlargement = 2;
// Measure lines whose middles are nearer than this many pixels are pulled
// apart so that their labels do not cover each other.
constexpr int kLineSeparation = 50;
constexpr int kGrey = 0x808080;
// The lowest byte of a colour is red, so 0x0000C0 is the dark red of the width line and 0x008000
// the green of the height line.
constexpr int kWidthColour = 0x0000C0;
constexpr int kHeightColour = 0x008000;
constexpr int kMeasureLineWidth = 2;

void LineOnScreen(Quorin::IDrawing& drawing, const CZORMapping& mapping, const CMPoint& a, const CMPoint& b)
{
    drawing.m_Line(mapping.m_WorldToScreen(a), mapping.m_WorldToScreen(b));
}

// The filled arrowhead with its tip at the point, opening along the
// direction: the tip and the point w further on, w to each side.
void DrawArrowHead(Quorin::IDrawing& drawing, const CZORMapping& mapping, const CMPoint& ptTip, int w, double dAngle,
                   bool bForward)
{
    // Subtracting the same two vectors turns the head round, so one angle serves both ends of a
    // line. With w 100 and an angle of 0 the base corners lie at (100, -100) and (100, 100) from a
    // start tip, and at (-100, 100) and (-100, -100) from an end tip.
    const CMVector a(w, -w, dAngle);
    const CMVector b(w, w, dAngle);
    const CPoint triangle[3] = {mapping.m_WorldToScreen(ptTip),
                                mapping.m_WorldToScreen(bForward ? ptTip + a : ptTip - a),
                                mapping.m_WorldToScreen(bForward ? ptTip + b : ptTip - b)};
    drawing.m_PolygonPoints(triangle, 3, true);
}

// Sizes are in pixels: -1 becomes 6, or 8 at the enlarged end, and the emphasised 8 becomes 10
// there. kNoEnlargedEnd matches neither end 0 nor end 1, so nothing grows.
int ArrowSize(int nArrowSize, int nEnlargedEnd, int nEnd)
{
    const int t = nArrowSize == -1 ? kArrowDefault : nArrowSize;
    return nEnlargedEnd == nEnd ? t + kEnlargement : t;
}

// Both measure points must exist, as they are read without a check; only their walls may be null.
// Two points on one and the same wall do not count.
bool AnchoredOnTwoWalls(const CMeasureLine& line)
{
    const CWall* pStart = line.m_GetStart()->m_GetWall();
    const CWall* pEnd = line.m_GetEnd()->m_GetWall();
    return pStart != nullptr && pEnd != nullptr && pStart != pEnd;
}

bool IsPoint(const CMeasurePoint* pPoint, const CZORObject* pSelected)
{
    // Compares identity, not position, through the common base type. Without a selection no point
    // matches.
    return pSelected != nullptr && static_cast<const CZORObject*>(pPoint) == pSelected;
}

} // namespace

CLine DrawDimensionLine(Quorin::IDrawing& drawing, const CZORMapping& mapping, const CLine& line, int nColour,
                        int nWidth, bool bExtensionLines, bool bArrowStart, bool bArrowEnd, int nArrowSize,
                        int nEnlargedEnd)
{
    drawing.m_SetTextBkMode(1);
    CLine drawn = line;
    if (bExtensionLines) {
        drawing.m_SetPen(nColour, 1, kPenDashed);
        CMVector across;
        across.m_MakePerpendicular(line.m_vDir, kExtensionLength);
        for (const CMPoint& pt : {line.m_ptStart, line.m_GetEndPoint()})
            LineOnScreen(drawing, mapping, pt - across, pt + across);
        // The start moves in by one inset and the vector loses two, one for each end: with an
        // inset of 20 mm a 1000 mm line runs from 20 to 980.
        const CMVector inset(line.m_vDir, mapping.m_ScreenToWorldLength(kExtensionInset));
        drawn = CLine(line.m_ptStart + inset, line.m_vDir - inset - inset);
    }

    if (nWidth == 1)
        drawing.m_SetPen(nColour, 1, kPenDashed);
    else
        drawing.m_SetPen(nColour, nWidth, kPenSolid);
    const CMPoint ptStart = drawn.m_ptStart;
    const CMPoint ptEnd = drawn.m_GetEndPoint();
    LineOnScreen(drawing, mapping, ptStart, ptEnd);

    if (bArrowStart || bArrowEnd)
        drawing.m_SetBrushColour(nColour);
    const double dAngle = drawn.m_vDir.m_GetAngle();
    CMPoint ptFrom = ptStart;
    CMPoint ptTo = ptEnd;
    if (bArrowStart) {
        const int t = ArrowSize(nArrowSize, nEnlargedEnd, 0);
        DrawArrowHead(drawing, mapping, ptStart, mapping.m_ScreenToWorldLength(t), dAngle, true);
        ptFrom = drawn.m_GetPointAt(t);
    }
    if (bArrowEnd) {
        const int t = ArrowSize(nArrowSize, nEnlargedEnd, 1);
        DrawArrowHead(drawing, mapping, ptEnd, mapping.m_ScreenToWorldLength(t), dAngle, false);
        ptTo = ptEnd - CMVector(drawn.m_vDir, t);
    }
    // An end without an arrowhead is answered as drawn, still carrying the inset of the extension
    // lines. For a 1000 mm line without them and with two heads of size 8 the answer runs from 8
    // to 992.
    return CLine(ptFrom, ptTo);
}

void DrawMeasureLines(CMeasurePair& pair, Quorin::IDrawing& drawing, const CZORMapping& mapping,
                      const CZORObject* pSelected, bool bLabels)
{
    CMeasureLine& width = *pair.m_GetWidthLine();
    CMeasureLine& height = *pair.m_GetHeightLine();
    const int nWidthColour = bLabels && AnchoredOnTwoWalls(width) ? kWidthColour : kGrey;
    const int nHeightColour = bLabels && AnchoredOnTwoWalls(height) ? kHeightColour : kGrey;

    CLine lineW = width.m_GetLine();
    const CLine lineH = height.m_GetLine();
    if (bLabels)
        lineW = CMeasurePair::m_MoveWidthLineClear(lineW, lineH, mapping.m_ScreenToWorldLength(kLineSeparation));

    // bLabels doubles as the switch for the extension lines, so an unlabelled line is drawn at its
    // full length, without the inset.
    const auto draw = [&](const CLine& line, int nColour, int nArrowSize, int nEnlargedEnd) {
        return DrawDimensionLine(drawing, mapping, line, nColour, kMeasureLineWidth, bLabels, true, true, nArrowSize,
                                 nEnlargedEnd);
    };
    // This first pass draws both lines with heads of the default size and drops the answers. The
    // second pass repeats them with larger heads on top, and its answers give the drawn positions
    // below.
    draw(lineW, nWidthColour, -1, kNoEnlargedEnd);
    draw(lineH, nHeightColour, -1, kNoEnlargedEnd);

    // The first of the four points that is the selected object decides.
    int nEnlargedW = kNoEnlargedEnd;
    int nEnlargedH = kNoEnlargedEnd;
    if (IsPoint(height.m_GetStart(), pSelected))
        nEnlargedH = 0;
    else if (IsPoint(height.m_GetEnd(), pSelected))
        nEnlargedH = 1;
    else if (IsPoint(width.m_GetStart(), pSelected))
        nEnlargedW = 0;
    else if (IsPoint(width.m_GetEnd(), pSelected))
        nEnlargedW = 1;
    const CLine drawnW = draw(lineW, nWidthColour, kArrowEmphasised, nEnlargedW);
    const CLine drawnH = draw(lineH, nHeightColour, kArrowEmphasised, nEnlargedH);

    // Without labels the measure points keep the drawn positions they had; such a drawing leaves
    // no trace in the pair.
    if (bLabels) {
        width.m_GetStart()->m_SetDrawPos(drawnW.m_ptStart);
        width.m_GetEnd()->m_SetDrawPos(drawnW.m_GetEndPoint());
        height.m_GetStart()->m_SetDrawPos(drawnH.m_ptStart);
        height.m_GetEnd()->m_SetDrawPos(drawnH.m_GetEndPoint());
    }
}

CRect MeasureLabelBox(const CPoint& pt)
{
    // The right and bottom edges are counted from the truncated left and top ones, so an odd size
    // keeps its full extent: 45 x 18 round (100, 50) gives 78 to 123 across and 41 to 59 down.
    // Halving on both sides would lose a pixel.
    const int w = Quorin::Measures::m_GetLabelWidth();
    const int h = Quorin::Measures::m_GetLabelHeight();
    return CRect(pt.x - w / 2, pt.y - h / 2, pt.x - w / 2 + w, pt.y - h / 2 + h);
}

CRect DrawMeasureLabel(Quorin::IDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::Units units, int nLength,
                       const CString& strCaption, const CPoint& pt, int nKind)
{
    return DrawLabel(drawing, pMeasurer, Quorin::Measures::m_FormatSizeLabel(nLength, units, strCaption),
                     MeasureLabelBox(pt), nKind, 0, 0.0f, false);
}

CRect DrawMeasureLabelAtLine(Quorin::IDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CZORMapping& mapping,
                             Quorin::Units units, const CLine& line, int nLength, const CString& strCaption, int nKind)
{
    return DrawMeasureLabel(drawing, pMeasurer, units, nLength, strCaption,
                            mapping.m_WorldToScreen(line.m_GetMidPoint()), nKind);
}

void DrawMeasureLabels(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::Measures& measures,
                       const CMRect& rcArea)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    const Quorin::Units units = drawing.m_GetUnits();
    const CMeasurePair& pair = *measures.m_GetMeasurePair();
    // The figures come from the measures and the area, not from the line handed over for the
    // position, so insets and a width line moved aside do not alter the lengths shown.
    DrawMeasureLabelAtLine(drawing, pMeasurer, *pMapping, units, pair.m_GetWidthLinePosition(),
                           measures.m_GetWidth(rcArea), measures.m_GetWidthCaption(), 0);
    DrawMeasureLabelAtLine(drawing, pMeasurer, *pMapping, units, pair.m_GetHeightLinePosition(),
                           measures.m_GetHeight(rcArea), measures.m_GetHeightCaption(), 1);
}

void DrawMeasures(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::Measures& measures, bool bLabels,
                  const CZORObject* pSelected, const CMRect& rcArea)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    // The lines go first, so that the label boxes lie on top of them and the points already have
    // their drawn positions.
    DrawMeasureLines(*measures.m_GetMeasurePair(), drawing, *pMapping, pSelected, bLabels);
    if (bLabels)
        DrawMeasureLabels(drawing, pMeasurer, measures, rcArea);
}

// ---- the named area's drawing ----

void CNamedArea::m_DrawTitle(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bExtensionView)
{
    if (m_pTitleItem == nullptr)
        return;
    if (Quorin::IRoomItemEditor* pEditor = m_pTitleItem->m_GetEditor())
        pEditor->m_DrawItem(*m_pTitleItem, drawing, pInterface, bExtensionView, true, 0);
}

void CNamedArea::m_DrawMeasures(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, bool bLabels, int nSet,
                                const CZORObject* pSelected)
{
    // Set 2 picks the second measures and any other number the first; a set that does not exist
    // draws nothing.
    Quorin::Measures* pSet = nSet == 2 ? m_pMeasures2.get() : m_pMeasures.get();
    if (pSet == nullptr)
        return;
    if (bLabels)
        pSet->m_Recalculate();
    DrawMeasures(drawing, pMeasurer, *pSet, bLabels, pSelected, m_rcArea);
    // The second set is labelled together with the sizes of the first, whose lines are not drawn
    // in this call.
    if (bLabels && nSet == 2)
        m_DrawSizeLabels(drawing, pMeasurer);
}

void CNamedArea::m_DrawSizeLabels(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer)
{
    if (m_pMeasures == nullptr)
        return;
    // m_DrawMeasures has refreshed only the second set when it calls this, so the first is brought
    // up to date here before its lengths are read.
    m_pMeasures->m_Recalculate();
    DrawMeasureLabels(drawing, pMeasurer, *m_pMeasures, m_rcArea);
}
