/*
 * Lays out multi-line text in screen pixels and draws it in a framed box, either as a message with
 * a shadow and an optional pointer or as a plain hint. Both work in the same order: the text is
 * cut into lines, each line is measured, the block is placed against the screen rectangle, and
 * only then is anything painted, the frame before the text. Sizes found while measuring are reused
 * for drawing, so both steps must use the same font. The message box also reads formatting codes
 * at the start of its lines.
 */
#include "drawing/MessageBox.h"

#include "drawing/Drawing.h"
#include "geometry/MPoint.h"
#include "model/PlanInterface.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxMessageLines = 20;
constexpr int kMaxHintLines = 10;
// The message text keeps this far from the screen's edges; the box grows
// around it by the padding.
constexpr int kScreenMargin = 6;
constexpr int kBoxPadding = 4;
constexpr int kDotRadius = 4;
constexpr int kShadowColour = 0x808080;
constexpr int kShadowWidth = 2;
// The hover hint: below the pointer, clear of the screen's right edge.
constexpr int kHintDrop = 40;
constexpr int kHintRightMargin = 5;
constexpr int kHintLift = 32;
constexpr int kHintPadding = 3;
constexpr int kHintColour = 0xE1FFFF;

struct MessageLine {
    CString m_strText;
    bool m_bBold = false;
    bool m_bCentred = false;
    CSize m_size;
};

// At most nMax pieces between the separators; an empty piece becomes one
// blank so that it keeps its height. An empty text has no lines.
std::vector<CString> CutLines(const CString& text, const CString& separator, int nMax)
{
    std::vector<CString> lines;
    if (text.IsEmpty())
        return lines;
    int nFrom = 0;
    // Pieces beyond nMax are dropped, not joined to the last one. A text that ends in a separator
    // yields a closing blank line: "a" followed by the separator gives "a" and " ".
    while (static_cast<int>(lines.size()) < nMax) {
        const int nAt = text.Find(separator, nFrom);
        CString line = nAt >= 0 ? text.Mid(static_cast<size_t>(nFrom), static_cast<size_t>(nAt - nFrom))
                                : text.Mid(static_cast<size_t>(nFrom));
        lines.push_back(line.IsEmpty() ? CString(L" ") : line);
        if (nAt < 0)
            break;
        nFrom = nAt + separator.GetLength();
    }
    return lines;
}

MessageLine ReadCodes(CString text)
{
    MessageLine line;
    // Codes add up and are stripped one at a time with the blanks after them: "/b/c  Title" loses
    // "/b", then "/c" and two blanks, and comes out as "Title", bold and centred. A lone slash is
    // too short for a code and stays.
    while (text.GetLength() >= 2 && text.GetAt(0) == L'/') {
        const wchar_t code = text.GetAt(1);
        line.m_bBold = line.m_bBold || code == L'b';
        line.m_bCentred = line.m_bCentred || code == L'c';
        int n = 2;
        while (n < text.GetLength() && text.GetAt(n) == L' ')
            ++n;
        text = text.Mid(static_cast<size_t>(n));
    }
    line.m_strText = text.IsEmpty() ? CString(L" ") : text;
    return line;
}

// Moves the rectangle inside [low, high] on one axis: the start when it is
// at most low - 1, else the end when it is beyond high.
void KeepInside(int& nStart, int& nEnd, int nLow, int nHigh)
{
    int d = 0;
    if (nStart <= nLow - 1)
        d = nLow - nStart;
    else if (nEnd > nHigh)
        d = nHigh - nEnd;
    nStart += d;
    nEnd += d;
}

// Where the pointer leaves the box: the middle of the edge facing the target
// along the axis on which it lies farther away; false when the target is
// not beyond that edge.
bool PointerStart(const CRect& box, const CPoint& target, CPoint& pt)
{
    // Distances count from the edges and are 0 within the box's span; a tie goes to the sides. For
    // a box from (100, 100) to (200, 150) and a target at (220, 300), dv is 150 and dh 20, so the
    // pointer leaves at (150, 150).
    const int dv = box.top > target.y ? box.top - target.y : std::max(target.y - box.bottom, 0);
    const int dh = box.left > target.x ? box.left - target.x : std::max(target.x - box.right, 0);
    const CPoint c = box.CenterPoint();
    if (dv > dh) {
        if (box.top > target.y)
            pt = CPoint(c.x, box.top);
        else if (target.y > box.bottom)
            pt = CPoint(c.x, box.bottom);
        else
            return false;
    } else if (box.left > target.x) {
        pt = CPoint(box.left, c.y);
    } else if (target.x > box.right) {
        pt = CPoint(box.right, c.y);
    } else {
        return false;
    }
    return true;
}

void DrawPointer(Quorin::IDrawing& drawing, const CRect& box, const CPoint& target, int nGap)
{
    CPoint ptStart;
    if (!PointerStart(box, target, ptStart))
        return;
    CPoint ptEnd = target;
    if (nGap >= 0) {
        // The line keeps its direction and loses the gap from its length: a target 50 pixels away
        // with a gap of 10 gets a line of 40, which ends on the circle drawn round the target.
        const CMVector v(target.x - ptStart.x, target.y - ptStart.y);
        const CMVector shortened(v, v.m_GetLength() - nGap);
        ptEnd = CPoint(ptStart.x + shortened.x, ptStart.y + shortened.y);
    }
    drawing.m_Line(ptStart, ptEnd);
    const int r = nGap == kMessagePointerDot ? kDotRadius : nGap;
    // Whether this is a filled dot or an open ring depends on the brush that DrawMessageBox sets
    // before the call.
    drawing.m_Ellipse(CRect(target.x - r, target.y - r, target.x + r, target.y + r), true);
}

} // namespace

CRect DrawMessageBox(Quorin::IDrawing& drawing, const CString& text, const CPoint& ptAnchor, const CPoint& ptTarget,
                     int nColour, int nPointerGap, float fFontSize)
{
    const float fSize = fFontSize < 0.0f ? static_cast<float>(GetUIMetric(3)) : fFontSize;
    drawing.m_SetFontStyleSize(0, fSize);

    std::vector<MessageLine> lines;
    int nWidth = 0;
    int nHeight = 0;
    for (const CString& piece : CutLines(text, CString(L"\r\n"), kMaxMessageLines)) {
        MessageLine line = ReadCodes(piece);
        // Bold changes the size of a text, so each line is measured in the style in which it is
        // drawn further down.
        drawing.m_SetFontStyleSize(line.m_bBold ? kFontBold : 0, fSize);
        line.m_size = drawing.m_MeasureText(line.m_strText);
        nWidth = std::max(nWidth, line.m_size.cx);
        nHeight += line.m_size.cy;
        lines.push_back(line);
    }

    CRect rcText(0, 0, nWidth, nHeight);
    if (ptAnchor.x != 0 || ptAnchor.y != 0)
        rcText.OffsetRect(ptAnchor.x - nWidth / 2, ptAnchor.y - nHeight / 2);
    else
        rcText.OffsetRect(kBoxPadding, kBoxPadding);
    const CRect rcScreen = GetScreenRect();
    KeepInside(rcText.top, rcText.bottom, kScreenMargin, rcScreen.bottom - kScreenMargin);
    KeepInside(rcText.left, rcText.right, kScreenMargin, rcScreen.right - kScreenMargin);

    CRect box = rcText;
    box.InflateRect(kBoxPadding, kBoxPadding);

    drawing.m_SetPenColourWidth(nColour, 3);
    if (nPointerGap == kMessagePointerDot)
        drawing.m_SetBrushColour(nColour);
    else
        drawing.m_SetBrushColourStyle(0, kBrushHollow);
    // The pointer comes before the box, whose white rectangle then covers the start of the line. A
    // negative x means no target.
    if (ptTarget.x >= 0)
        DrawPointer(drawing, box, ptTarget, nPointerGap);

    drawing.m_SetPenColourWidth(nColour, 2);
    drawing.m_SetBrushColour(0xFFFFFF);
    drawing.m_Rectangle(box);
    // The shadow is two strips shifted by 2 pixels: a box from (0, 0) to (100, 40) gets one from
    // (2, 40) to (102, 42) below it and one from (100, 2) to (102, 42) at its right.
    drawing.m_FillRect(CRect(box.left + kShadowWidth, box.bottom, box.left + kShadowWidth + box.Width(),
                             box.bottom + kShadowWidth),
                       kShadowColour);
    drawing.m_FillRect(CRect(box.right, box.top + kShadowWidth, box.right + kShadowWidth,
                             box.top + kShadowWidth + box.Height()),
                       kShadowColour);

    drawing.m_SetTextAlign(0x000000, 0);
    drawing.m_SetTextBackground(0, 0xFFFFFF);
    int y = rcText.top;
    for (const MessageLine& line : lines) {
        drawing.m_SetTextAlign(0x000000, 0);
        drawing.m_SetFontStyleSize(line.m_bBold ? kFontBold : 0, fSize);
        const int x = line.m_bCentred ? rcText.CenterPoint().x - line.m_size.cx / 2 : rcText.left;
        drawing.m_TextOut(CPoint(x, y), line.m_strText);
        y += line.m_size.cy;
    }
    return box;
}

void DrawHoverHint(Quorin::IDrawing& drawing, const CString& text, const CPoint& ptPointer)
{
    const CRect rcScreen = GetScreenRect();
    drawing.m_SetFontSize(GetUIMetric(5), 0);

    // Hints break at a CR; some are written with CR LF, whose LF would
    // otherwise start the next line with a stray character.
    CString strLines = text;
    strLines.Replace(CString(L"\r\n"), CString(L"\r"));
    const std::vector<CString> lines = CutLines(strLines, CString(L"\r"), kMaxHintLines);
    std::vector<int> heights;
    int nWidth = 0;
    int nHeight = 0;
    for (const CString& line : lines) {
        const CSize size = drawing.m_MeasureText(line);
        nWidth = std::max(nWidth, size.cx);
        nHeight += size.cy;
        heights.push_back(size.cy);
    }

    CRect rc(0, 0, nWidth, nHeight);
    rc.OffsetRect(ptPointer.x, ptPointer.y + kHintDrop);
    if (rc.right > rcScreen.Width() - kHintRightMargin)
        rc.OffsetRect(rcScreen.Width() - kHintRightMargin - rc.right, 0);
    // A hint that would run past the lower edge is lifted until its bottom is at the screen height
    // less 32 and less its own height: on a screen 1000 high, a hint 40 high with its top at 970
    // moves up to 888.
    if (rc.top > rcScreen.Height() - rc.Height())
        rc.OffsetRect(0, rcScreen.Height() - kHintLift - rc.Height() - rc.bottom);

    CRect box = rc;
    box.InflateRect(kHintPadding, kHintPadding);
    drawing.m_SetPenColourWidth(0x000000, 1);
    drawing.m_SetBrushColour(kHintColour);
    drawing.m_Rectangle(box);

    drawing.m_SetTextAlign(0x000000, 0);
    drawing.m_SetTextBackground(0, 0xFFFFFF);
    int y = rc.top;
    // heights has one entry for each line in the same order, so the index serves both.
    for (size_t i = 0; i < lines.size(); ++i) {
        drawing.m_TextOut(CPoint(rc.left, y), lines[i]);
        y += heights[i];
    }
}

void DrawHoverHint(Quorin::IDrawing& drawing, Quorin::IPlanInterface& iface, const CPoint& ptPointer)
{
    if (!iface.m_IsHintShown() || iface.m_GetSelectedRoomItem() == nullptr)
        return;
    const CString text = iface.m_GetHintText();
    if (!text.IsEmpty())
        DrawHoverHint(drawing, text, ptPointer);
}
