#pragma once

// The measure lines of a room: the width and height of a named area drawn
// as two dimension lines with arrowheads and, while the room is measured,
// with label boxes of the length and its caption that can be pressed.
// Lengths are plan millimetres; sizes of arrows and gaps are screen pixels
// converted with the mapping.

#include "foundation/Units.h"
#include "foundation/CString.h"
#include "geometry/MLine.h"
#include "geometry/UITypes.h"

class CMeasurePair;
class CMRect;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORMapping;
class CZORObject;

namespace Quorin {
class IDrawing;
class Measures;
}

// Arrow sizes in pixels: the default, and the size the second drawing of
// the measure lines uses.
inline constexpr int kArrowDefault = 6;
inline constexpr int kArrowEmphasised = 8;
// DrawDimensionLine: no enlarged end.
inline constexpr int kNoEnlargedEnd = -1;

// The line from its start along its direction: with extension lines dashed
// perpendiculars at both ends and the line pulled in by 2 pixels; width 1
// dashed, any other width solid; arrowheads of the size (-1: the default)
// at the wanted ends, 2 pixels larger at the enlarged end (0 start, 1 end).
// Answers the line between the arrowheads, the arrow size in millimetres in
// from each end with an arrow.
CLine DrawDimensionLine(Quorin::IDrawing& drawing, const CZORMapping& mapping, const CLine& line, int nColour,
                        int nWidth, bool bExtensionLines, bool bArrowStart, bool bArrowEnd, int nArrowSize,
                        int nEnlargedEnd);

// The pair's two lines, grey; with labels a line between two different
// walls is red (width) or green (height), the width line moves clear of the
// height line, and the measure points take the drawn ends as their drawn
// positions. The arrowhead at the selected object's point is enlarged.
void DrawMeasureLines(CMeasurePair& pair, Quorin::IDrawing& drawing, const CZORMapping& mapping,
                      const CZORObject* pSelected, bool bLabels);

// The width label (kind 0) and the height label (kind 1) at the middles of
// the lines, in the drawing's unit.
void DrawMeasureLabels(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::Measures& measures,
                       const CMRect& rcArea);

// The lines, then with labels the labels.
void DrawMeasures(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::Measures& measures, bool bLabels,
                  const CZORObject* pSelected, const CMRect& rcArea);

// The 45 x 18 box of a measure label centred on the screen point (half
// sizes truncated), before the label's layout grows it for its caption.
CRect MeasureLabelBox(const CPoint& pt);

// A 45 x 18 label of the length and caption ("..." when empty) centred on
// the screen point, or on the middle of the line; answers the box.
CRect DrawMeasureLabel(Quorin::IDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, Quorin::Units units, int nLength,
                       const CString& strCaption, const CPoint& pt, int nKind);
CRect DrawMeasureLabelAtLine(Quorin::IDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CZORMapping& mapping,
                             Quorin::Units units, const CLine& line, int nLength, const CString& strCaption, int nKind);
