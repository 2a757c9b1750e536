/*
 * Lays out and draws boxes with one or two lines of text. The layout constructor does all the
 * measuring and picks the colours without drawing, so other code can learn a label's rectangles
 * from the same arithmetic. DrawLabel builds such a layout, paints box, tick and text from it in
 * that order, and answers the box. Section lengths go another way: they are written straight at a
 * plan position, without box or measuring.
 */
#include "drawing/Label.h"

#include "drawing/Drawing.h"
#include "foundation/Text.h"
#include "geometry/MPoint.h"

#include <cfloat>

namespace {

// The face label texts are measured in.
const wchar_t* const kLabelFace = L"Tahoma";

// The translucent boxes of wall lengths.
constexpr int kWallBoxColour = 0xAD5129;
constexpr int kWallBoxAlpha = 100;
constexpr int kOutOfScaleBoxColour = 0x0000FF;
constexpr int kOutOfScaleBoxAlpha = 150;

// The height of a perimeter section's length text in millimetres.
constexpr int kSectionTextHeight = 178;

struct LabelColours {
    int m_nFill;
    int m_nFrame;
    int m_nText;
};

// Highlighting brightens kinds 0 to 3 only; the other kinds look the same either way. The wall
// kinds' fill is not what paints their box, since DrawLabel uses the translucent colours for that.
LabelColours ColoursOfKind(int nKind, bool bHighlight)
{
    switch (nKind) {
    case 0:
        return {bHighlight ? 0x0000C0 : 0x000080, 0x000000, 0xFFFFFF};
    case 1:
        return {bHighlight ? 0xC00000 : 0x800000, 0x000000, 0xFFFFFF};
    case 2:
        return {bHighlight ? 0x00C000 : 0x008000, 0x000000, 0xFFFFFF};
    case 3:
        return {bHighlight ? 0xC0C0C0 : 0x808080, 0x404040, 0xFFFFFF};
    case kLabelWallLength:
    case kLabelWallLengthBold:
    case kLabelOutOfScale:
        return {kColourRoomFillMarker, kColourRoomFillMarker, 0xFFFFFF};
    default:
        return {0xFFFFFF, 0x808080, 0x808080};
    }
}

CSize Measure(CZORDrawTextMeasurer* pMeasurer, const CString& text, bool bBold, float fSize)
{
    if (pMeasurer == nullptr)
        return CSize();
    return pMeasurer->m_MeasureText(text, CString(kLabelFace), bBold, false, 0, fSize);
}

} // namespace

CLabelLayout::CLabelLayout(CZORDrawTextMeasurer* pMeasurer, const CString& text, const CRect& rcBox, int nKind,
                           int nTick, float fFontSize, bool bHighlight)
    : m_fFontSize(fFontSize < FLT_EPSILON ? static_cast<float>(GetUIMetric(0)) : fFontSize)
    , m_rcBox(rcBox)
{
    const LabelColours colours = ColoursOfKind(nKind, bHighlight);
    m_nFillColour = colours.m_nFill;
    m_nFrameColour = colours.m_nFrame;
    m_nTextColour = colours.m_nText;
    const bool bBold = nKind == kLabelWallLengthBold;
    const CPoint c = rcBox.CenterPoint();

    // Only the first carriage return splits the text; a later one stays in the second line. A text
    // that ends with its first return counts as a single line.
    const int nBreak = text.Find(L'\r');
    m_strLine1 = nBreak >= 0 ? text.Left(nBreak) : text;
    m_strLine2 = nBreak >= 0 ? text.Mid(static_cast<size_t>(nBreak) + 1) : CString();

    CSize size2;
    if (!m_strLine2.IsEmpty()) {
        size2 = Measure(pMeasurer, m_strLine2, bBold, m_fFontSize);
        m_rcBox.InflateRect(0, size2.cy / 2 + 2);
        const int nShort = size2.cx + 4 - m_rcBox.Width();
        if (nShort > 0)
            m_rcBox.InflateRect(nShort, 0);
    }

    const CSize size1 = Measure(pMeasurer, m_strLine1, bBold, m_fFontSize);
    m_rcLine1 = CRect(c.x - size1.cx / 2, c.y - size1.cy / 2, c.x + size1.cx / 2, c.y + size1.cy / 2);
    // Sits at the right end of the first line and the top of the box, so it has to come after the
    // box has grown.
    if (nTick != 0)
        m_ptTick = CPoint(m_rcLine1.right, m_rcBox.top);
    if (!m_strLine2.IsEmpty()) {
        // Raises the first line so that the second begins at the box's centre. With the centre at
        // 50 and a line height of 14, the top goes from 43 to 36 and the second line starts at 36
        // + 14 = 50.
        m_rcLine1.top -= size1.cy / 2;
        const int nTop = m_rcLine1.top + size1.cy;
        m_rcLine2 = CRect(c.x - size2.cx / 2, nTop, c.x + size2.cx / 2, nTop + size2.cy);
    }
}

CRect DrawLabel(Quorin::IDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, const CString& text, const CRect& rcBox,
                int nKind, int nTick, float fFontSize, bool bHighlight)
{
    const CLabelLayout layout(pMeasurer, text, rcBox, nKind, nTick, fFontSize, bHighlight);
    drawing.m_SetFontStyleSize(nKind == kLabelWallLengthBold ? kFontBold : 0, layout.m_fFontSize);

    if (nKind == kLabelWallLength || nKind == kLabelWallLengthBold) {
        drawing.m_FillRectColour(layout.m_rcBox, kWallBoxColour, kWallBoxAlpha);
    } else if (nKind == kLabelOutOfScale) {
        drawing.m_FillRectColour(layout.m_rcBox, kOutOfScaleBoxColour, kOutOfScaleBoxAlpha);
    } else {
        // Unlike the wall kinds, these get an opaque box with a frame, two pixels wide for kinds 6
        // and 7 and one for the rest.
        drawing.m_SetBrushColour(layout.m_nFillColour);
        drawing.m_Rectangle(layout.m_rcBox);
        drawing.m_SetPenColourWidth(layout.m_nFrameColour, nKind == 6 || nKind == 7 ? 2 : 1);
        drawing.m_Rectangle(layout.m_rcBox);
    }

    if (nTick != 0)
        drawing.m_DrawPNGAt(CString(nTick == kLabelTickRed ? L"smalltick_red" : L"smalltick_grey"), layout.m_ptTick);

    drawing.m_SetTextBackground(1, layout.m_nFillColour);
    // The alignment set here holds for both lines, which are placed by the centres of their
    // rectangles.
    drawing.m_SetTextAlign(layout.m_nTextColour, 6);
    drawing.m_TextOut(layout.m_rcLine1.CenterPoint(), layout.m_strLine1);
    if (!layout.m_strLine2.IsEmpty()) {
        drawing.m_SetFontSize(GetUIMetric(0), kFontUnderline);
        drawing.m_TextOut(layout.m_rcLine2.CenterPoint(), layout.m_strLine2);
    }
    // May be larger than the rectangle passed in, when a second line made the box grow.
    return layout.m_rcBox;
}

CRect DrawNumberLabel(Quorin::IDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, int nLength, const CRect& rcBox,
                      int nKind, int nTick, float fFontSize, bool bHighlight, Quorin::Units units)
{
    return DrawLabel(drawing, pMeasurer, Text::m_Length2String(nLength, units, false), rcBox, nKind, nTick,
                     fFontSize, bHighlight);
}

// The unit is fixed here, so section lengths do not follow the units that callers choose for
// DrawNumberLabel.
void DrawSectionLength(Quorin::IDrawing& drawing, const CMPoint& ptWorld, int nLength, double dAngle)
{
    drawing.m_SetTextBkMode(1);
    drawing.m_SetTextColourCentred(0x000000);
    drawing.m_TextOutRotated(ptWorld, Text::m_Length2String(nLength, 1, false), kSectionTextHeight, false, true,
                             dAngle, false);
}
