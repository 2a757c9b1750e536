/*
 * Draws the plan's plain shapes by sending a pen, a fill, one figure and the size handles to the
 * draw list. The short constructors at the end pick a look and, for clamped shapes, a form and a
 * default size; two shared m_Build methods do the rest. A clamped shape first fits the item, which
 * changes the item itself, and only then reads the size to draw. A circle reads the width alone
 * and has no fitting step. Figures are centred on x = 0 and start at y = 0.
 */
#include "drawing/symbols/Shapes.h"

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "geometry/MRect.h"
#include "items/RoomItem.h"

#include <algorithm>
#include <vector>

namespace Quorin::symbols {

namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
// The drawing pass's foreground colour, for solid dark fills.
constexpr int kForeground = 0x010101;
constexpr int kSolid = 0;
constexpr int kDashed = 1;

constexpr int kMinSize = 50;
constexpr int kMaxSize = 9000;

constexpr ShapeLook kOutlinedWhite = {kBlack, kSolid, true, kWhite};
constexpr ShapeLook kDashedWhite = {kBlack, kDashed, true, kWhite};
// The border is still drawn, but in the colour of the fill, so it does not stand out against it.
constexpr ShapeLook kBorderlessWhite = {kWhite, kSolid, true, kWhite};
constexpr ShapeLook kSolidBlack = {kBlack, kSolid, true, kForeground};
constexpr ShapeLook kOutline = {kBlack, kSolid, false, 0};
constexpr ShapeLook kDashedOutline = {kBlack, kDashed, false, 0};

void SetLook(CMetaDraw& list, const ShapeLook& look)
{
    list.m_SetPen(0, look.nPenColour, look.nPenStyle);
    // Both flags follow bFilled, so the colour 0 of an unfilled look is a filler value and not a
    // request for black.
    list.m_SetFill(look.bFilled ? 1 : 0, look.nFillColour, look.bFilled ? 1 : 0);
}

} // namespace

ClampedShape::ClampedShape(Form form, const ShapeLook& look, int nDefaultWidth, int nDefaultDepth)
    : m_form(form)
    , m_look(look)
    , m_nDefaultWidth(nDefaultWidth)
    , m_nDefaultDepth(nDefaultDepth)
{
}

void ClampedShape::m_FitItem(CRoomItem& item)
{
    // Rectangles and triangles show the depth the item had before clamping.
    // A depth already clamped to a limit keeps the depth it was clamped
    // from, so that fitting again, or drawing again, leaves the item as the
    // first fit did.
    const int nDepth = item.m_GetDepth();
    const int nShown = item.m_GetDisplayDepth();
    // A depth of 12000 is recorded as shown and clamped to 9000; the next fit finds 9000 with
    // 12000 shown and keeps the 12000. Likewise 30 becomes 50 and still shows 30. A negative shown
    // depth does not count as an earlier clamp.
    const bool bClampedBefore = (nDepth == kMaxSize && nShown > kMaxSize) ||
                                (nDepth == kMinSize && nShown >= 0 && nShown < kMinSize);
    if (m_form != Form::Ellipse && !bClampedBefore)
        item.m_SetDisplayDepth(nDepth);
    item.m_SetWidth(std::clamp(item.m_GetWidth(), kMinSize, kMaxSize));
    item.m_SetDepth(std::clamp(item.m_GetDepth(), kMinSize, kMaxSize));
}

void ClampedShape::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    m_FitItem(item);
    const int w = item.m_GetWidth();
    const int d = item.m_GetDepth();

    SetLook(list, m_look);
    switch (m_form) {
    case Form::Rectangle:
        // Both halves round towards zero, so an odd width loses one unit: 501 is drawn from -250
        // to 250.
        list.m_AddRect(transform, CMRect(-w / 2, 0, w / 2, d));
        break;
    case Form::Ellipse:
        list.m_AddEllipse(transform, CMRect(-w / 2, 0, w / 2, d));
        break;
    case Form::BlackRectangle:
        list.m_AddPolygonPoints(transform, {CMPoint(-w / 2, 0), CMPoint(w / 2, 0), CMPoint(w / 2, d),
                                            CMPoint(-w / 2, d)});
        break;
    case Form::RightTriangle:
        // The right angle is at the left end of the wall line, and the long side runs from its
        // right end to the front left.
        list.m_AddPolygonPoints(transform, {CMPoint(-w / 2, 0), CMPoint(w / 2, 0), CMPoint(-w / 2, d)});
        break;
    }
    list.m_AddSizeHandles(item, transform, 1, 6);
}

CircleShape::CircleShape(const ShapeLook& look)
    : m_look(look)
{
}

void CircleShape::m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform)
{
    const int w = item.m_GetWidth();
    SetLook(list, m_look);
    // The width also serves as the depth: an item 600 wide gets a circle from y = 0 to 600 even if
    // its own depth is 200.
    list.m_AddCircle(transform, CMRect(-w / 2, 0, w / 2, w));
    list.m_AddSizeHandles(item, transform, 0, 6);
}

circle::circle() : CircleShape(kOutlinedWhite) {}
circle_black::circle_black() : CircleShape(kSolidBlack) {}
circle_white_no_outline::circle_white_no_outline() : CircleShape(kBorderlessWhite) {}
ellipse_white::ellipse_white() : ClampedShape(Form::Ellipse, kOutlinedWhite, 500, 1000) {}
ellipse_white_no_outline::ellipse_white_no_outline() : ClampedShape(Form::Ellipse, kBorderlessWhite, 500, 1000) {}
shape_black::shape_black() : ClampedShape(Form::BlackRectangle, kSolidBlack, 1000, 1000) {}
shape_transparent::shape_transparent() : ClampedShape(Form::Rectangle, kOutline, 1000, 1000) {}
shape_transparent_dashed::shape_transparent_dashed() : ClampedShape(Form::Rectangle, kDashedOutline, 1000, 1000) {}
shape_white::shape_white() : ClampedShape(Form::Rectangle, kOutlinedWhite, 1000, 1000) {}
shape_white_dashed::shape_white_dashed() : ClampedShape(Form::Rectangle, kDashedWhite, 1000, 1000) {}
shape_white_no_outline::shape_white_no_outline() : ClampedShape(Form::Rectangle, kBorderlessWhite, 1000, 1000) {}
triangle_black::triangle_black() : ClampedShape(Form::RightTriangle, kSolidBlack, 1000, 1000) {}
triangle_white::triangle_white() : ClampedShape(Form::RightTriangle, kOutlinedWhite, 1000, 1000) {}
triangle_white_no_outline::triangle_white_no_outline()
    : ClampedShape(Form::RightTriangle, kBorderlessWhite, 1000, 1000)
{
}

} // namespace Quorin::symbols
