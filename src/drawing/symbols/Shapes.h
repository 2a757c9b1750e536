#pragma once

// The plain shape symbols: rectangles, ellipses and right triangles that
// follow the item's size within 50..9000 (written back to the item), and
// circles that follow its width only, in white, black, outlined, dashed or
// borderless forms. None sets a placement flag or a minimum size.

#include "drawing/CustomMetaDraw.h"

namespace Quorin::symbols {

// Pen colour and style, and the fill (none when not filled).
struct ShapeLook {
    int nPenColour;
    int nPenStyle;
    bool bFilled;
    int nFillColour;
};

// A shape clamped to the item's size.
class ClampedShape : public CCustomMetaDraw {
public:
    enum class Form { Rectangle, Ellipse, BlackRectangle, RightTriangle };

    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    void m_FitItem(CRoomItem& item) override;
    int m_GetDefaultWidth() const override { return m_nDefaultWidth; }
    int m_GetDefaultDepth() const override { return m_nDefaultDepth; }

protected:
    ClampedShape(Form form, const ShapeLook& look, int nDefaultWidth, int nDefaultDepth);

private:
    Form m_form;
    ShapeLook m_look;
    int m_nDefaultWidth;
    int m_nDefaultDepth;
};

// A circle as wide as the item, touching the wall line; the depth plays no part.
class CircleShape : public CCustomMetaDraw {
public:
    void m_Build(CRoomItem& item, CMetaDraw& list, const CDrawTransform& transform) override;
    int m_GetDefaultWidth() const override { return 500; }
    int m_GetDefaultDepth() const override { return 500; }

protected:
    explicit CircleShape(const ShapeLook& look);

private:
    ShapeLook m_look;
};

// The classes are named after their symbols.
class circle : public CircleShape {
public:
    circle();
};
class circle_black : public CircleShape {
public:
    circle_black();
};
class circle_white_no_outline : public CircleShape {
public:
    circle_white_no_outline();
};
class ellipse_white : public ClampedShape {
public:
    ellipse_white();
};
class ellipse_white_no_outline : public ClampedShape {
public:
    ellipse_white_no_outline();
};
class shape_black : public ClampedShape {
public:
    shape_black();
};
class shape_transparent : public ClampedShape {
public:
    shape_transparent();
};
class shape_transparent_dashed : public ClampedShape {
public:
    shape_transparent_dashed();
};
class shape_white : public ClampedShape {
public:
    shape_white();
};
class shape_white_dashed : public ClampedShape {
public:
    shape_white_dashed();
};
class shape_white_no_outline : public ClampedShape {
public:
    shape_white_no_outline();
};
class triangle_black : public ClampedShape {
public:
    triangle_black();
};
class triangle_white : public ClampedShape {
public:
    triangle_white();
};
class triangle_white_no_outline : public ClampedShape {
public:
    triangle_white_no_outline();
};

} // namespace Quorin::symbols
