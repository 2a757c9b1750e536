#pragma once

// Label boxes: a small coloured box with one or two centred lines of text
// and, on request, a tick picture. Wall lengths, room measures, number pads
// and the click items that must match the drawn boxes lay labels out with
// CLabelLayout; DrawLabel draws one. Sizes are screen pixels, colours
// 0x00BBGGRR.

#include "foundation/Units.h"
#include "foundation/CString.h"
#include "geometry/UITypes.h"

class CMPoint;
class CZORDrawTextMeasurer;

namespace Quorin {
class IDrawing;
}

// Label kinds with their own colours: 0 red, 1 blue, 2 green, 3 grey; 8 the
// length of a wall and 9 the same in bold, drawn over a translucent blue;
// 10 the length of an out-of-scale wall over translucent red. Any other
// kind is a white box with grey frame and text.
inline constexpr int kLabelWallLength = 8;
inline constexpr int kLabelWallLengthBold = 9;
inline constexpr int kLabelOutOfScale = 10;

// Tick pictures: 1 the red tick, any other non-zero value the grey one.
inline constexpr int kLabelTickRed = 1;

class CLabelLayout {
public:
    // The text is split at its first carriage return; a second line grows
    // the box around the given rectangle's centre. A font size below the
    // float epsilon takes the default label size (UI metric 0).
    CLabelLayout(CZORDrawTextMeasurer* pMeasurer, const CString& text, const CRect& rcBox, int nKind, int nTick,
                 float fFontSize, bool bHighlight);

    float m_fFontSize;
    int m_nFillColour;
    int m_nFrameColour;
    int m_nTextColour;
    CString m_strLine1;
    CString m_strLine2;
    CRect m_rcLine1;
    CPoint m_ptTick;
    CRect m_rcLine2;
    CRect m_rcBox;
};

// Lays the label out and draws it; answers the box.
CRect DrawLabel(Quorin::IDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CString& text, const CRect& rcBox,
                int nKind, int nTick, float fFontSize, bool bHighlight);

// The length in metres or feet and inches, as a label.
CRect DrawNumberLabel(Quorin::IDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, int nLength, const CRect& rcBox,
                      int nKind, int nTick, float fFontSize, bool bHighlight, Quorin::Units units);

// The length of a perimeter section in metres, in black italics 178 mm
// high along the angle at the plan position, kept upright.
void DrawSectionLength(Quorin::IDrawing& drawing, const CMPoint& ptWorld, int nLength, double dAngle);
