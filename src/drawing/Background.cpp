/*
 * Fills the whole screen rectangle first and draws the top line afterwards, because the fill would
 * otherwise paint over it.
 */
#include "drawing/Background.h"

#include "drawing/Drawing.h"

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kNoRoom = 0xEBEBEB;
constexpr int kTopLine = 0x808080;

} // namespace

void DrawBackground(CZORDrawing& drawing, bool bWhite)
{
    const CRect rcScreen = GetScreenRect();
    drawing.m_FillRect(rcScreen, bWhite ? kWhite : kNoRoom);
    drawing.m_SetPen(kTopLine, 1, kPenSolid);
    drawing.m_Line(CPoint(0, 0), CPoint(rcScreen.right, 0));
}
