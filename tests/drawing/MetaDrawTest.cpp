#include "drawing/MetaDraw.h"

#include "RecordingDrawing.h"
#include "editing/RoomItemEditor.h"
#include "geometry/DrawTransform.h"
#include "geometry/Mapping.h"
#include "geometry/MPolygon.h"
#include "items/RoomItemTestSupport.h"
#include "model/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using itemtest::TestItem;
using itemtest::TestWall;

namespace {

// Leaves points as they are, so items added with it hold the coordinates written in the test.
const CDrawTransform kIdentity;

// Cuts each wide character down to a char, which keeps the text intact only for plain ASCII such
// as the names and numbers used here.
std::string Narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

// Four corners, clockwise on the screen since y grows downwards; the first corner is not repeated
// at the end.
CMPolygon Square(int nSize)
{
    CMPolygon polygon;
    polygon.m_AddPoint(CMPoint(0, 0));
    polygon.m_AddPoint(CMPoint(nSize, 0));
    polygon.m_AddPoint(CMPoint(nSize, nSize));
    polygon.m_AddPoint(CMPoint(0, nSize));
    return polygon;
}

// Every text is as wide as the measurer is told.
class FixedMeasurer : public CZORDrawTextMeasurer {
public:
    explicit FixedMeasurer(int nWidth)
        : CZORDrawTextMeasurer(72)
        , m_nWidth(nWidth)
    {
    }
    // Notes the font, the bold flag and the size before answering, so a test can see what the
    // layout asked for. The italic flag is not noted, and std::to_string writes the size with six
    // decimals: 300 becomes "300.000000".
    CSize m_MeasureText(const CString&, const CString& strFont, bool bBold, bool, int, float fSize) override
    {
        m_strLast = Narrow(strFont) + (bBold ? " bold " : " ") + std::to_string(fSize);
        ++m_nCalls;
        return CSize(m_nWidth, 10);
    }
    // This and m_SplitLines answer with nothing and are not counted in m_nCalls.
    CSize m_MeasureTextInWidth(const CString&, const CString&, bool, bool, int, float) override { return CSize(); }
    std::vector<SplitLine> m_SplitLines(const CString&, const CString&, bool, bool, float, float, int) override
    {
        return {};
    }
    CString m_GetDefaultFontName() override { return CString(L"Arial"); }

    int m_nWidth;
    // A running total over all layouts, never set back: after one call in the first layout and two
    // in the forced one it stands at 3.
    int m_nCalls = 0;
    std::string m_strLast;
};

// An editor whose colour rule answers the code plus one and remembers what
// it was given.
class CodeEditor : public Quorin::RoomItemEditor {
public:
    explicit CodeEditor(int nDefaultSize = 0)
        : Quorin::RoomItemEditor(nDefaultSize)
    {
    }
    // Adding one makes a colour that went through the editor differ from its code: 0xFF comes back
    // as 0x100. The flags and numbers are joined without separators in the order dragged,
    // selected, b, a, c, so the record is clear only while a and c are single digits.
    int m_GetFillColour(const CRoomItem&, const CZORMapping*, int nCode, bool bDragged, bool bSelected, bool b,
                        int a, int c, int /*nAlt*/) const override
    {
        m_strLast = std::to_string(bDragged) + std::to_string(bSelected) + std::to_string(b) +
                    std::to_string(a) + std::to_string(c);
        return nCode + 1;
    }
    // Mutable because the colour rule that writes it is const.
    mutable std::string m_strLast;
};

// A room item that has an editor and nothing else: the other pointers are null and the numbers
// zero. The tests pass an editor made with new and do not delete it themselves, so give each item
// its own.
class EditedItem : public CRoomItem {
public:
    explicit EditedItem(Quorin::IRoomItemExtender* pEditor)
        : CRoomItem(nullptr, 0, pEditor, nullptr, 0, nullptr, nullptr, nullptr, 0)
    {
    }
    ~EditedItem() override = default;
};

// Records the Bezier segments of rotated ellipses.
class BezierRecorder : public RecordingDrawing {
public:
    using RecordingDrawing::RecordingDrawing;
    // Keeps the exact points at three decimals, which hides rounding noise in the curve, then
    // passes the call on so that the normal log is still written.
    bool m_BezierPath(const std::vector<CDPoint>& points, CPoint ptFan) override
    {
        std::string s = "bezier";
        for (const CDPoint& p : points) {
            char buffer[64];
            // The buffer takes one point at a time, and snprintf cuts off a longer text instead of
            // writing past the 64 characters.
            std::snprintf(buffer, sizeof buffer, " %.3f,%.3f", p.x, p.y);
            s += buffer;
        }
        segments.push_back(s + " fan " + std::to_string(ptFan.x) + "," + std::to_string(ptFan.y));
        return RecordingDrawing::m_BezierPath(points, ptFan);
    }
    std::vector<std::string> segments;
};

// Ten pixels for each character and the font size, without its fraction, as height: "Hall" at 30
// gives 40 x 30. It is a free function because the platform hook takes a function pointer.
CSize MeasureTenPerCharacter(const CString& text, const CString&, float fSize)
{
    return CSize(10 * text.GetLength(), static_cast<int>(fSize));
}

} // namespace

// Each case builds its own list, so the dump shows just the items its adder made. A polygon is not
// one item but a start item, lines and an end item.
TEST(MetaDrawDump, TextFormOfEachKind)
{
    struct Case {
        const char* what;
        std::function<void(CMetaDraw&)> build;
        const wchar_t* expected;
    };
    // Shifts by 100 to the right. The dumps that use it show that an adder transforms points
    // before it stores them: the corner at 0,0 is written as 100,0.
    CDrawTransform moved;
    moved.m_Compose(CMVector(100, 0), false, false, 0.0, 0.0);
    // The v field of a text holds its width and then its size; the width stays 0 until a layout
    // measures the text. Of the direction values, 1 is kept and 2 is stored as 0.
    const Case cases[] = {
        {"empty", [](CMetaDraw&) {}, L"metadraw:[]"},
        {"pen", [](CMetaDraw& l) { l.m_SetPen(0, 0, 1); }, L"[pen:{c:0,s:1,w:0}]"},
        {"rectangle", [](CMetaDraw& l) { l.m_AddRect(kIdentity, CMRect(0, 0, 1000, 500)); },
         L"[rect:{0,0 1000,0 1000,500 0,500}]"},
        // Only the width counts: a circle of diameter 100 about (50, 20).
        {"circle", [](CMetaDraw& l) { l.m_AddCircle(kIdentity, CMRect(0, 0, 100, 40)); },
         L"[circle:{r:'0 -30 100 70'}]"},
        {"ellipse", [&](CMetaDraw& l) { l.m_AddEllipse(moved, CMRect(0, 0, 400, 200)); },
         L"[ellipse:{r:'100,0 500,0 500,200 100,200'}]"},
        {"arc", [](CMetaDraw& l) { l.m_AddArc(kIdentity, CMPoint(1000, 0), CMPoint(0, 1000), CMPoint(0, 0), 0); },
         L"[arc:{f:1000,0,t:0,1000,c:0,0,ch:0d:0}]"},
        {"chord", [](CMetaDraw& l) { l.m_AddChord(kIdentity, CMPoint(1, 2), CMPoint(3, 4), CMPoint(5, 6), 1); },
         L"[arc:{f:1,2,t:3,4,c:5,6,ch:1d:1}]"},
        {"direction 2 is not 1", [](CMetaDraw& l) { l.m_AddArc(kIdentity, CMPoint(), CMPoint(), CMPoint(), 2); },
         L"[arc:{f:0,0,t:0,0,c:0,0,ch:0d:0}]"},
        {"polygon", [&](CMetaDraw& l) { l.m_AddPolygon(moved, Square(10)); },
         L"[startpoly:{poly:'100,0 110,0 110,10 100,10 100,10'},line:{s:100,0,e:110,0},line:{s:110,0,e:110,10},"
         L"line:{s:110,10,e:100,10},line:{s:100,10,e:100,10},endpoly]"},
        // The text goes in literally; bold and italic become 0 or 1.
        {"text", [](CMetaDraw& l) { l.m_AddText(kIdentity, CMPoint(10, 20), CString(L"It's"), 300, 5, 0, 0, 6, 0); },
         L"[text:{t:'It's',b:1,i:0,c:0,a:6,tt:0,m:'10,20',v:'0 300'}]"},
        {"text of kind 1",
         [&](CMetaDraw& l) { l.m_AddTextKind1(moved, CMPoint(0, 0), CString(L"W"), 250, 0, -1, 255, 64); },
         L"[text:{t:'W',b:0,i:1,c:255,a:64,tt:1,m:'100,0',v:'0 250'}]"},
        {"hit polygon", [&](CMetaDraw& l) { l.m_AddHitPolygon(moved, Square(10)); },
         L"[hitpoly:{p:'100,0 110,0 110,10 100,10'}]"},
    };
    for (const Case& c : cases) {
        CMetaDraw list;
        c.build(list);
        EXPECT_EQ(list.m_Dump(), c.expected) << c.what;
    }
}

TEST(MetaDrawDump, MeasuredTextAndLayout)
{
    CZORMapping mapping;
    FixedMeasurer measurer(900);
    CMetaDraw list;
    // The two texts differ in what matters to the layout: the first has an ordinary colour, the
    // second the ghost colour that is left out unless measuring is forced.
    list.m_AddText(kIdentity, CMPoint(10, 20), CString(L"Hall"), 300, 1, 0, 0, 6, 0);
    list.m_AddText(kIdentity, CMPoint(0, 0), CString(L"ghost"), 300, 0, 0, kColourLightGreyMarker, 6, 0);
    list.m_Layout(&mapping, &measurer, false);
    EXPECT_EQ(measurer.m_nCalls, 1) << "a ghost-coloured text is measured only when forced";
    EXPECT_EQ(measurer.m_strLast, "Arial bold 300.000000");
    // The 900 from the measurer has replaced the width of 0; the size of 300 is unchanged,
    // whatever height the measurer gave.
    EXPECT_EQ(list.m_GetItem(0)->m_Dump(), L"text:{t:'Hall',b:1,i:0,c:0,a:6,tt:0,m:'10,20',v:'900 300'}");
    list.m_Layout(&mapping, &measurer, true);
    // The forced layout measures both texts, also the one whose width is already known: 1 + 2 = 3.
    EXPECT_EQ(measurer.m_nCalls, 3);

    // The pass leaves values no item has; selection needs an owner.
    EXPECT_EQ(list.m_GetPenWidth(), -1);
    EXPECT_EQ(list.m_GetPenColour(), 0x030201);
    EXPECT_EQ(list.m_GetPenStyle(), 4);
    EXPECT_EQ(list.m_GetFillColour(), 0x030201);
    EXPECT_EQ(list.m_GetFillStyle(), 8);
    // Both flags are passed as true here, selected first and dragged second, and without an owner
    // the list does not take on the selection.
    list.m_Layout(&mapping, &measurer, false, true, true);
    EXPECT_FALSE(list.m_IsSelected());
    TestItem item;
    list.m_SetOwner(&item);
    list.m_Layout(&mapping, &measurer, false, true, false);
    EXPECT_TRUE(list.m_IsSelected());
    EXPECT_FALSE(list.m_IsDragged());

    // A zero scale gives no length: the text is measured at size 2.
    CZORMapping zero;
    zero.m_SetBaseScale(0.0);
    list.m_Layout(&zero, &measurer, false);
    EXPECT_EQ(measurer.m_strLast, "Arial bold 2.000000");
    // With a scale of zero the measured 900 cannot be turned back into a plan length, so the width
    // falls back to 0 and the earlier value is lost.
    EXPECT_EQ(list.m_GetItem(0)->m_Dump(), L"text:{t:'Hall',b:1,i:0,c:0,a:6,tt:0,m:'10,20',v:'0 300'}");
}

// The margin is a fixed 125 on each side, not a share of the size: it is the same for the square
// of 1000 and for the larger union with the line, where -500 becomes -625 and 2000 becomes 2125.
TEST(MetaDrawBounds, UnionOfItemsWithMargin)
{
    CMetaDraw list;
    list.m_SetPen(0, 0, 0);
    list.m_AddRect(kIdentity, CMRect(0, 0, 1000, 1000));
    // Calculating also stores the result, as the next check shows; no mapping is needed because
    // the list holds no text.
    EXPECT_EQ(list.m_CalcBounds(nullptr), CMRect(-125, -125, 1125, 1125));
    EXPECT_EQ(list.m_GetBounds(), CMRect(-125, -125, 1125, 1125));
    list.m_AddLine(kIdentity, CMPoint(-500, 2000), CMPoint(0, 1500));
    list.m_UpdateBounds(nullptr);
    EXPECT_EQ(list.m_GetBounds(), CMRect(-625, -125, 1125, 2125));
}

TEST(MetaDrawBounds, TextsMeasureThroughThePlatform)
{
    // The hook is global and would reach into later tests, so it is set back to null below. The
    // checks in between are EXPECTs, which do not leave the function, so a failed one cannot skip
    // that.
    SetPlatformTextMeasure(&MeasureTenPerCharacter);
    CZORMapping mapping;
    mapping.m_SetBaseScale(0.1);
    CMetaDraw list;
    list.m_AddText(kIdentity, CMPoint(1000, 2000), CString(L"Hall"), 300, 0, 0, 0, 6, 0);
    list.m_AddText(kIdentity, CMPoint(0, 0), CString(), 300, 0, 0, 0, 6, 0);
    // "Hall" at 30 pixels is 40 pixels wide: 400 in the plan.
    EXPECT_EQ(list.m_GetItem(0)->m_GetBounds(&mapping), CMRect(800, 1850, 1200, 2150));
    // An empty text has no width but still covers its height, half above and half below the point.
    EXPECT_EQ(list.m_GetItem(1)->m_GetBounds(&mapping), CMRect(0, -150, 0, 150));
    SetPlatformTextMeasure(nullptr);
    // Once measured the width is kept.
    EXPECT_EQ(list.m_GetItem(0)->m_GetBounds(&mapping), CMRect(800, 1850, 1200, 2150));
    CMetaDraw unmeasured;
    unmeasured.m_AddText(kIdentity, CMPoint(0, 0), CString(L"Hall"), 300, 0, 0, 0, 6, 0);
    // With no hook and no earlier measurement the width counts as 0, so the bounds shrink to a
    // vertical line at the text's point.
    EXPECT_EQ(unmeasured.m_GetItem(0)->m_GetBounds(&mapping), CMRect(0, -150, 0, 150));
}

TEST(MetaDrawBounds, ArcsCoverTheSideTheyAreDrawnOn)
{
    // A quarter from east to south (y grows downwards) stays in its box;
    // direction 1 with the ends exchanged is the same arc.
    CMetaDraw list;
    // Direction 0 runs clockwise on the screen from the first point to the second.
    list.m_AddArc(kIdentity, CMPoint(1000, 0), CMPoint(0, 1000), CMPoint(0, 0), 0);
    list.m_AddArc(kIdentity, CMPoint(0, 1000), CMPoint(1000, 0), CMPoint(0, 0), 1);
    EXPECT_EQ(list.m_GetItem(0)->m_GetBounds(nullptr), CMRect(0, 0, 1000, 1000));
    EXPECT_EQ(list.m_GetItem(1)->m_GetBounds(nullptr), CMRect(0, 0, 1000, 1000));

    // Three quarters from east round through south and west to north.
    list.m_AddArc(kIdentity, CMPoint(1000, 0), CMPoint(0, -1000), CMPoint(0, 0), 0);
    const CMRect rc = list.m_GetItem(2)->m_GetBounds(nullptr);
    EXPECT_EQ(rc.top, -1000);
    EXPECT_EQ(rc.right, 1000);
    // The two ends of the arc lie on its top and right extremes and are exact. The extremes to the
    // left and below lie between the ends, and there the test allows the bounds to fall short by
    // up to 20 of the radius of 1000.
    EXPECT_LE(rc.left, -980);
    EXPECT_GE(rc.bottom, 980);
}

TEST(MetaDrawHitTest, EachKindWithTheOwnerOffset)
{
    struct Case {
        const char* what;
        std::function<void(CMetaDraw&)> build;
        CMPoint pt; // item-local; the owner's anchor is added
        bool hit;
    };
    // Edges differ by kind: the point (1000, 500) on the right edge misses a hit polygon but hits
    // a rectangle. For the arc both the distance and the angle count: (300, 300) is about 424 from
    // the centre and in the right quarter, (900, 900) is about 1273 away, and (-300, -300) is near
    // enough but in the opposite quarter.
    const Case cases[] = {
        {"hit polygon inside", [](CMetaDraw& l) { l.m_AddHitPolygon(kIdentity, Square(1000)); }, {500, 500}, true},
        {"hit polygon edge", [](CMetaDraw& l) { l.m_AddHitPolygon(kIdentity, Square(1000)); }, {1000, 500}, false},
        {"hit polygon outside", [](CMetaDraw& l) { l.m_AddHitPolygon(kIdentity, Square(1000)); }, {1500, 500}, false},
        {"polygon inside", [](CMetaDraw& l) { l.m_AddPolygon(kIdentity, Square(1000)); }, {500, 500}, true},
        {"polygon outside", [](CMetaDraw& l) { l.m_AddPolygon(kIdentity, Square(1000)); }, {500, -1}, false},
        {"rectangle edge", [](CMetaDraw& l) { l.m_AddRect(kIdentity, CMRect(0, 0, 1000, 500)); }, {1000, 500}, true},
        {"rectangle outside", [](CMetaDraw& l) { l.m_AddRect(kIdentity, CMRect(0, 0, 1000, 500)); }, {1001, 0}, false},
        {"circle centre", [](CMetaDraw& l) { l.m_AddCircle(kIdentity, CMRect(0, 0, 1000, 1000)); }, {500, 500}, true},
        {"circle corner", [](CMetaDraw& l) { l.m_AddCircle(kIdentity, CMRect(0, 0, 1000, 1000)); }, {50, 50}, false},
        {"ellipse centre", [](CMetaDraw& l) { l.m_AddEllipse(kIdentity, CMRect(0, 0, 1000, 500)); }, {500, 250}, true},
        {"ellipse corner", [](CMetaDraw& l) { l.m_AddEllipse(kIdentity, CMRect(0, 0, 1000, 500)); }, {10, 10}, false},
        {"arc inside",
         [](CMetaDraw& l) { l.m_AddArc(kIdentity, CMPoint(1000, 0), CMPoint(0, 1000), CMPoint(0, 0), 0); },
         {300, 300}, true},
        {"arc beyond its radius",
         [](CMetaDraw& l) { l.m_AddArc(kIdentity, CMPoint(1000, 0), CMPoint(0, 1000), CMPoint(0, 0), 0); },
         {900, 900}, false},
        {"arc opposite quarter",
         [](CMetaDraw& l) { l.m_AddArc(kIdentity, CMPoint(1000, 0), CMPoint(0, 1000), CMPoint(0, 0), 0); },
         {-300, -300}, false},
        {"arc beyond its radius, further than an int reaches",
         [](CMetaDraw& l) {
             l.m_AddArc(kIdentity, CMPoint(2000000000, 0), CMPoint(0, 2000000000), CMPoint(0, 0), 0);
         },
         {1900000000, 1900000000}, false},
        {"pens and lines never hit",
         [](CMetaDraw& l) {
             l.m_SetPen(0, 0, 0);
             l.m_AddLine(kIdentity, CMPoint(0, 0), CMPoint(1000, 1000));
         },
         {500, 500}, false},
    };
    TestItem owner;
    owner.m_SetPos(CMPoint(5000, -2000));
    // The anchor is calculated from the position, so this has to follow m_SetPos; the hit test
    // works with the anchor.
    owner.m_CalcAnchor();
    for (const Case& c : cases) {
        CMetaDraw list;
        c.build(list);
        list.m_SetOwner(&owner);
        // The owner's position is added to the local point, and the hit test has to take it off
        // again. The unshifted point tried next lies thousands of units away from each shape once
        // the anchor is subtracted.
        EXPECT_EQ(list.m_HitTest(c.pt + CMVector(5000, -2000), nullptr), c.hit) << c.what;
        // Without the offset the same plan point misses.
        EXPECT_FALSE(list.m_HitTest(c.pt, nullptr)) << c.what;
    }
}

TEST(MetaDrawPass, PensAreSkippedWhenRememberedAndLinesDrawSolid)
{
    CZORMapping mapping;
    RecordingDrawing drawing(&mapping);
    CMetaDraw list;
    list.m_SetFill(0, 0, 0);
    // The arguments are width, colour and style, while the log writes colour, width and style:
    // this pen appears as "pen 0 0 1".
    list.m_SetPen(0, 0, kPenDashed);
    list.m_SetPen(0, 0, kPenDashed);
    list.m_AddLine(kIdentity, CMPoint(0, 0), CMPoint(10, 0));
    // Skipped, because it equals the pen remembered by the list. The line before it changed the
    // pen of the drawing but not the remembered one, so the next rectangle is drawn solid and one
    // pixel wide.
    list.m_SetPen(0, 0, kPenDashed);
    list.m_AddRect(kIdentity, CMRect(0, 0, 10, 10));
    list.m_SetPen(1, kColourForeground, kPenSolid);
    list.m_AddRect(kIdentity, CMRect(0, 0, 10, 10));
    list.m_Draw(drawing, 0x00FF00, false, 0, false, 0);
    // The line is solid and one pixel wide; the rectangle after the equal
    // pen keeps what the line left.
    const std::vector<std::string> expected = {
        "brush 0 1 255",
        "pen 0 0 1",
        "pen 0 1 0",
        "lineD 0,0 10,0",
        "poly 0,0 10,0 10,10 0,10",
        "pen 65280 1 0",
        "poly 0,0 10,0 10,10 0,10",
    };
    EXPECT_EQ(drawing.calls, expected);
    // The list remembers the colour code of the item, not the 0x00FF00 it was resolved to for this
    // pass.
    EXPECT_EQ(list.m_GetPenColour(), kColourForeground);

    // A new pass applies the first pen again; a zero scale gives no width.
    CZORMapping zero;
    zero.m_SetBaseScale(0.0);
    // A second recorder starts with an empty log, so the counts belong to the new pass alone. The
    // pen of width 1 is drawn with width 0 at this scale.
    RecordingDrawing flat(&zero);
    list.m_Draw(flat, 0x00FF00, false, 0, false, 0);
    EXPECT_EQ(flat.count("pen 0 0 1"), 1);
    EXPECT_EQ(flat.count("pen 65280 0 0"), 1);
}

TEST(MetaDrawPass, FillsAndTextBackgrounds)
{
    CZORMapping mapping;
    RecordingDrawing drawing(&mapping);
    CMetaDraw list;
    list.m_SetFill(1, kColourRoomFillMarker3, 1);
    // Equal to the fill before it, so the pass sets the brush only once.
    list.m_SetFill(1, kColourRoomFillMarker3, 1);
    list.m_Draw(drawing, 0, false, 0, false, 0);
    EXPECT_EQ(drawing.calls, std::vector<std::string>{"brush 0 0 255"});
    EXPECT_EQ(list.m_GetFillColour(), kColourRoomFillMarker3);

    // The room-fill code reaches the colour rule as 0x010000.
    CodeEditor* pEditor = new CodeEditor();
    EditedItem owner(pEditor);
    list.m_SetOwner(&owner);
    drawing.calls.clear();
    list.m_Draw(drawing, 0, false, 0, false, 0);
    // 0x010000 is 65536, and the editor adds one.
    EXPECT_EQ(drawing.calls, std::vector<std::string>{"brush 65537 0 255"});
    // The owner is declared after the list and so is destroyed before it; the list lets go of it
    // first.
    list.m_SetOwner(nullptr);

    struct Case {
        int colour;
        int mode;
        int background;
    };
    // Style 2: the clear-background code leaves text backgrounds
    // transparent, another colour makes them opaque in it.
    const Case cases[] = {{kColourFillMarker, 1, 0xFFFFFF}, {0xFFFFFF, 0, 0xFFFFFF}, {kColourForeground, 0, 0xFF}};
    for (const Case& c : cases) {
        RecordingDrawing d(&mapping);
        // Starts from an opaque background in a colour no case expects, so both a switch to
        // transparent and a change of colour can be seen.
        d.m_SetTextBackground(0, 0x123456);
        CMetaDraw styled;
        styled.m_SetFill(1, c.colour, 2);
        styled.m_Draw(d, 0xFF, false, 0, false, 0);
        EXPECT_EQ(d.m_GetTextBackground().m_GetMode(), c.mode) << c.colour;
        // The background colour is compared only in the opaque mode.
        if (c.mode == 0) {
            EXPECT_EQ(d.m_GetTextBackground().m_GetColour(), c.background) << c.colour;
        }
        EXPECT_EQ(d.m_GetBrush().m_GetStyle(), kBrushSolid);
        // A text of the list still draws on a transparent background.
        styled.m_AddText(kIdentity, CMPoint(), CString(L"x"), 100, 0, 0, 0, 0, 0);
        styled.m_Draw(d, 0xFF, false, 0, false, 0);
        EXPECT_EQ(d.m_GetTextBackground().m_GetMode(), 1);
    }

    RecordingDrawing hollow(&mapping);
    CMetaDraw none;
    // A first argument of 0 gives a hollow brush, whatever the colour and style say.
    none.m_SetFill(0, 0, 1);
    none.m_Draw(hollow, 0, false, 0, false, 0);
    EXPECT_EQ(hollow.calls, std::vector<std::string>{"brush 0 1 255"});
}

TEST(MetaDrawPass, PolygonIsCollectedAndDrawnOnce)
{
    CZORMapping mapping;
    RecordingDrawing drawing(&mapping);
    CMetaDraw list;
    list.m_SetPen(0, kColourForeground, kPenSolid);
    list.m_SetFill(1, 0xFFFFFF, 1);
    CMPolygon triangle;
    triangle.m_AddPoint(CMPoint(0, 0));
    triangle.m_AddPoint(CMPoint(100, 0));
    triangle.m_AddPoint(CMPoint(0, 100));
    list.m_AddPolygon(kIdentity, triangle);
    list.m_Draw(drawing, 0x00FF00, false, 0, false, 0);
    // There is no lineD entry: the lines between the start and the end of the polygon are
    // collected instead of being drawn one by one. The shape is logged whole, with " fill" where
    // the area is painted and without it for the outline, which uses a pen one pixel wide.
    const std::vector<std::string> expected = {
        "pen 65280 0 0",
        "brush 16777215 0 255",
        "polyD 0,0 100,0 0,100 fill",
        "pen 65280 1 0",
        "brush 16777215 0 255",
        "polyD 0,0 100,0 0,100 fill",
        "polyD 0,0 100,0 0,100",
    };
    EXPECT_EQ(drawing.calls, expected);
    // Collecting must be over after the end item, or lines that follow in the list would be
    // swallowed as well.
    EXPECT_FALSE(list.m_IsCollecting());
}

TEST(MetaDrawPass, GhostPenHidesShapesUnlessForced)
{
    CZORMapping mapping;
    CMetaDraw list;
    // A pen in the ghost colour still reaches the drawing, as light grey 0xC0C0C0 (12632256), but
    // the shapes after it are left out. Texts go by their own colour, so "a" is drawn under this
    // pen and "b" is not.
    list.m_SetPen(0, kColourLightGreyMarker, kPenSolid);
    list.m_AddRect(kIdentity, CMRect(0, 0, 10, 10));
    list.m_AddText(kIdentity, CMPoint(5, 5), CString(L"a"), 100, 0, 0, 0, 0, 0);
    list.m_AddText(kIdentity, CMPoint(5, 5), CString(L"b"), 100, 0, 0, kColourLightGreyMarker, 0, 0);
    RecordingDrawing plain(&mapping);
    list.m_Draw(plain, 0, false, 0, false, 0);
    EXPECT_EQ(plain.count("pen 12632256 0 0"), 1);
    EXPECT_EQ(plain.count("poly"), 0);
    EXPECT_EQ(plain.count("text"), 1) << "texts are not shapes; the ghost-coloured one stays hidden";
    // After a ghost pen was drawn, the builder restores a standard pen.
    list.m_AddGhostPen();
    EXPECT_EQ(list.m_GetItem(list.m_GetCount() - 1)->m_Dump(), L"pen:{c:0,s:0,w:1}");

    RecordingDrawing forced(&mapping);
    // The third argument forces ghost items to be drawn: the rectangle and both texts now appear.
    list.m_Draw(forced, 0, true, 0, false, 0);
    EXPECT_EQ(forced.count("poly"), 1);
    EXPECT_EQ(forced.count("text"), 2);
}

TEST(MetaDrawPass, EllipsesRotatedOnScreenAreBezierQuarters)
{
    CZORMapping mapping;
    // A square turned by 45 degrees about (100, 100).
    CMetaItemEllipse diamond(CMQuad(CMPoint(100, 0), CMPoint(200, 100), CMPoint(100, 200), CMPoint(0, 100)));
    EXPECT_NEAR(diamond.m_dAngle, kGeomQuarterPi, 1e-12);
    CMetaDraw list;
    BezierRecorder drawing(&mapping);
    // The item is drawn by itself, with no fill item before it, so the brush is set by hand.
    drawing.m_SetBrushColourStyle(0, kBrushHollow);
    diamond.m_Draw(drawing, list, &mapping, kIdentity, false, 0, 0, false, 0, 0, 100, 0);
    // Each quarter starts where the one before ended and the last returns to (50, 50), the middle
    // of the upper left side. The control points lie 0.5523 of the radius along the tangent: 70.71
    // * 0.5523 is about 39.05, or 27.614 in x and in y, which leads from (50, 50) to (77.614,
    // 22.386).
    const std::vector<std::string> expected = {
        "bezier 50.000,50.000 77.614,22.386 122.386,22.386 150.000,50.000 fan 100,100",
        "bezier 150.000,50.000 177.614,77.614 177.614,122.386 150.000,150.000 fan 100,100",
        "bezier 150.000,150.000 122.386,177.614 77.614,177.614 50.000,150.000 fan 100,100",
        "bezier 50.000,150.000 22.386,122.386 22.386,77.614 50.000,50.000 fan 100,100",
    };
    EXPECT_EQ(drawing.segments, expected);
    EXPECT_EQ(drawing.count("ellipse"), 0);

    struct Case {
        double degrees;
        bool beziers;
    };
    // After a quarter turn the axes are parallel to the screen again, so a plain ellipse call is
    // enough; at 30 degrees it cannot show the slant.
    const Case cases[] = {{30.0, true}, {90.0, false}, {0.0, false}};
    for (const Case& c : cases) {
        CDrawTransform turned;
        turned.m_Compose(CMVector(), false, false, c.degrees * kGeomPi / 180.0, 0.0);
        CMetaDraw turnedList;
        turnedList.m_SetFill(0, 0, 0);
        // The rectangle is centred on the origin, so the rotation turns the ellipse in place.
        turnedList.m_AddEllipse(turned, CMRect(-500, -250, 500, 250));
        BezierRecorder d(&mapping);
        turnedList.m_Draw(d, 0, false, 0, false, 0);
        EXPECT_EQ(d.segments.size(), c.beziers ? 4u : 0u) << c.degrees;
        EXPECT_EQ(d.count("ellipse"), c.beziers ? 0 : 1) << c.degrees;
    }
}

// The owner sits 1000 along a wall that starts at the origin, and its text is 100 below the
// anchor. That offset is not turned with the wall: for the downward wall the text lands at 1000 +
// 100. For the wall to the left the half turn lifts it by its size, 100 - 300 = -200. The 2700 is
// an angle of 270 degrees in tenths, text running downwards.
TEST(MetaDrawPass, FollowingTextsTurnWithTheirWall)
{
    struct Case {
        const char* what;
        CMVector wall;
        std::string font;
        std::string text;
    };
    // A text that would read upside down is turned by half a turn and moved
    // by its height so that it keeps its line.
    const Case cases[] = {
        {"wall to the right", CMVector(4000, 0), "font 300 1 0 0 2", "text 1000,100"},
        {"wall to the left", CMVector(-4000, 0), "font 300 1 0 0 2", "text -1000,-200"},
        {"wall downwards", CMVector(0, 4000), "font 300 1 2700 2700 2", "text 0,1100"},
    };
    for (const Case& c : cases) {
        CZORMapping mapping;
        TestWall wall(CMPoint(0, 0), c.wall);
        TestItem owner;
        owner.m_SetWall(&wall);
        owner.m_SetWallPos(1000);
        // Needs the wall and the position along it, so it comes after both.
        owner.m_CalcAnchor();
        CMetaDraw list;
        list.m_SetOwner(&owner);
        list.m_AddText(kIdentity, CMPoint(0, 100), CString(L"Hall"), 300, 1, 0, 0, CMetaItemText::kAlignFollowOwner, 0);
        RecordingDrawing drawing(&mapping);
        list.m_Draw(drawing, 0, false, 0, false, 0);
        // An ASSERT, because the checks below index the first two calls.
        ASSERT_EQ(drawing.calls.size(), 2u) << c.what;
        EXPECT_EQ(drawing.calls[0], c.font) << c.what;
        EXPECT_EQ(drawing.calls[1], c.text) << c.what;
        EXPECT_EQ(drawing.m_GetTextSettings().m_GetAlign(), 6) << c.what;
    }
}

TEST(MetaDrawPass, TextsScaleAboutTheOwnerAndHideByKind)
{
    CZORMapping mapping;
    TestItem owner;
    // The centre of this rectangle, (500, 500), is the fixed point of the scaling.
    owner.m_SetCachedRect(CMRect(0, 0, 1000, 1000));
    CMetaDraw list;
    list.m_SetOwner(&owner);
    CMetaItemText item(CString(L"Hall"), CMPoint(100, 100), 300, 0, 1, 0, 0, 4);
    RecordingDrawing drawing(&mapping);
    // The 50 is a percentage. The text point lies 400 left of and above the centre, half of that
    // is 200, so it is drawn at 500 - 200 = 300, and the size goes from 300 to 150.
    item.m_Draw(drawing, list, &mapping, kIdentity, false, 0, 0, false, 0, 0, 50, 0);
    // Half the size, and half as far from the owner's centre (500, 500).
    EXPECT_EQ(drawing.calls, (std::vector<std::string>{"font 150 1 0 0 1", "text 300,300"}));
    drawing.calls.clear();
    // The 4 equals the kind given to the item as its last constructor argument, so the text is
    // hidden even at full size.
    item.m_Draw(drawing, list, &mapping, kIdentity, false, 0, 0, false, 0, 4, 100, 0);
    EXPECT_TRUE(drawing.calls.empty());
}

TEST(MetaDrawColour, OwnerEditorDecides)
{
    CZORMapping mapping;
    CMetaDraw list;
    // Without an owner the list resolves codes itself: the foreground code gives the colour passed
    // in, the light grey code gives 0xC0C0C0, and the plain colour 0xFF gives 0.
    EXPECT_EQ(list.m_ResolveColour(&mapping, kColourForeground, 0x123456, 0, false, 0), 0x123456);
    EXPECT_EQ(list.m_ResolveColour(&mapping, kColourLightGreyMarker, 0, 0, false, 0), 0xC0C0C0);
    EXPECT_EQ(list.m_ResolveColour(&mapping, 0xFF, 0, 0, false, 0), 0);

    // An owner without an editor changes nothing.
    TestItem plain;
    list.m_SetOwner(&plain);
    EXPECT_EQ(list.m_ResolveColour(&mapping, kColourForeground, 0x123456, 0, false, 0), 0x123456);

    CodeEditor* pEditor = new CodeEditor();
    EditedItem owner(pEditor);
    list.m_SetOwner(&owner);
    // The selection state reaches the editor from the last layout, not from the arguments of
    // m_ResolveColour. The measurer may be null because the list has no text.
    list.m_Layout(&mapping, nullptr, false, true, false);
    EXPECT_EQ(list.m_ResolveColour(&mapping, 0xFF, 0x123456, 2, true, 7), 0x100);
    // Read digit by digit: not dragged, selected, then the true, 2 and 7 from the call above.
    EXPECT_EQ(pEditor->m_strLast, "01127");
    // The plain editor rule gives the list's own colour for its code.
    EditedItem standard(new Quorin::RoomItemEditor());
    list.m_SetOwner(&standard);
    // A further layout with both flags false clears the selection of the one before.
    list.m_Layout(&mapping, nullptr, false, false, false);
    EXPECT_EQ(list.m_ResolveColour(&mapping, kColourForeground, 0x123456, 0, false, 0), 0x123456);
    EXPECT_EQ(list.m_ResolveColour(&mapping, 0xFFFFFF, 0, 0, false, 0), 0xFFFFFF);
}

// The width of 600 is below the editor's 801, so the side handles sit at 801 / 2 = 400, rounded
// down, instead of 300. Their y is half the depth of 400. Mode 2 puts them on the negative side,
// and the extra 6 adds a handle with that id opposite handle 2.
TEST(MetaDrawHandles, SizeHandlesUseTheEditorsMinimumWidth)
{
    struct Case {
        int mode, extra;
        std::vector<std::string> handles;
    };
    const Case cases[] = {
        {0, 0, {"0:-400,200", "1:400,200"}},
        {1, 6, {"0:-400,200", "1:400,200", "2:0,400", "6:0,-400"}},
        {2, 0, {"0:-400,-200", "1:400,-200", "2:0,-400"}},
    };
    for (const Case& c : cases) {
        EditedItem item(new CodeEditor(801));
        item.m_SetWidth(600);
        item.m_SetDepth(400);
        CMetaDraw list;
        // Ties the list to the item; the handles are registered with the item through that tie,
        // and without it none arrive, as the end of this test shows.
        item.m_BeginMetaDraw(&list);
        list.m_AddSizeHandles(item, kIdentity, c.mode, c.extra);
        std::vector<std::string> handles;
        for (int i = 0; i < item.m_GetHandleCount(); ++i) {
            const RoomItemHandle& h = item.m_GetHandle(i);
            handles.push_back(std::to_string(h.m_nId) + ":" + Narrow(h.m_ptOffset.m_ToString()));
        }
        EXPECT_EQ(handles, c.handles) << c.mode << " " << c.extra;
    }

    // The most negative depth a damaged plan can hold has no negation: the
    // handles take it one nearer zero.
    {
        EditedItem item(new CodeEditor(801));
        item.m_SetDepth(std::numeric_limits<int32_t>::min());
        CMetaDraw list;
        item.m_BeginMetaDraw(&list);
        list.m_AddSizeHandles(item, kIdentity, 2, 6);
        // Stops here if handles are missing, since the next lines read numbers 2 and 3.
        ASSERT_EQ(item.m_GetHandleCount(), 4);
        EXPECT_EQ(item.m_GetHandle(2).m_ptOffset, CMPoint(0, std::numeric_limits<int32_t>::max()));
        EXPECT_EQ(item.m_GetHandle(3).m_ptOffset, CMPoint(0, -std::numeric_limits<int32_t>::max()));
    }

    // A list without an owner registers nothing.
    TestItem item;
    item.m_SetWidth(600);
    CMetaDraw list;
    list.m_AddSizeHandles(item, kIdentity, 1, 6);
    list.m_AddHandle(kIdentity, CMPoint(1, 1), 3);
    EXPECT_EQ(item.m_GetHandleCount(), 0);
}

// Writes one record of each kind, 0 to 9, in the stream's own field order: the number of records,
// then for each its kind and fields. From version 4949 on a text ends with one more number, its
// kind; in the older form the kind reads as 0.
TEST(MetaDrawLegacy, EveryKindReadsInOrder)
{
    for (const int32_t nVersion : {4948, 4949}) {
        testplan::Bytes bytes;
        CArchive& out = *bytes.store;
        out << int32_t(10);
        // After the kind come colour, style and width, another order than the width, colour, style
        // of m_SetPen.
        out << int32_t(0) << int32_t(255) << int32_t(1) << int32_t(0);
        out << int32_t(1) << int32_t(0x80000) << int32_t(1);
        out << int32_t(2) << int32_t(1) << int32_t(2) << int32_t(3) << int32_t(4);
        out << int32_t(3) << int32_t(0) << int32_t(0) << int32_t(10) << int32_t(0) << int32_t(10) << int32_t(5)
            << int32_t(0) << int32_t(5);
        out << int32_t(4) << int32_t(1000) << int32_t(0) << int32_t(0) << int32_t(1000) << int32_t(0) << int32_t(0)
            << int32_t(1);
        out << int32_t(5) << int32_t(0) << int32_t(0) << int32_t(10) << int32_t(0) << int32_t(10) << int32_t(5)
            << int32_t(0) << int32_t(5);
        // Top, left, bottom, right.
        out << int32_t(6) << int32_t(-30) << int32_t(0) << int32_t(70) << int32_t(100);
        // A start polygon stores a point count and its bounds, again top, left, bottom, right, but
        // no points; that is why its dump shows an empty list.
        out << int32_t(7) << int32_t(3) << int32_t(1) << int32_t(2) << int32_t(3) << int32_t(4);
        out << int32_t(8);
        out << int32_t(9) << int32_t(1) << int32_t(0) << int32_t(0) << int32_t(6) << CString(L"Hall") << int32_t(10)
            << int32_t(20) << int32_t(900) << int32_t(300);
        if (nVersion >= 4949)
            out << int32_t(2);
        // A marker behind the last record. Reading it back below shows that the loader took
        // exactly its own bytes, neither a field too many nor one too few, which matters because
        // other data can follow in the archive.
        out << int32_t(12345);

        CArchive& in = bytes.Load();
        CMetaDraw list;
        // Stops at a failed load, as the checks below index the items.
        ASSERT_TRUE(list.m_LoadLegacy(in, nVersion)) << nVersion;
        const std::wstring kind = nVersion >= 4949 ? L"2" : L"0";
        EXPECT_EQ(list.m_Dump().imp,
                  L"[pen:{c:255,s:1,w:0},fill:{c:524288,s:1},line:{s:1,2,e:3,4},rect:{0,0 10,0 10,5 0,5},"
                  L"arc:{f:1000,0,t:0,1000,c:0,0,ch:0d:1},ellipse:{r:'0,0 10,0 10,5 0,5'},circle:{r:'0 -30 100 70'},"
                  L"startpoly:{poly:''},endpoly,text:{t:'Hall',b:1,i:0,c:0,a:6,tt:" +
                      kind + L",m:'10,20',v:'900 300'}]")
            << nVersion;
        // The end polygon takes the bounds of the start read before it.
        EXPECT_EQ(list.m_GetItem(8)->m_GetBounds(nullptr), CMRect(2, 1, 4, 3));
        int32_t nNext = 0;
        in >> nNext;
        EXPECT_EQ(nNext, 12345) << nVersion;
    }
}

// A load fails on a negative count, a kind outside 0 to 9, or data that ends before the announced
// records do. An end polygon with no start before it is accepted.
TEST(MetaDrawLegacy, DamagedRecordsFail)
{
    struct Case {
        const char* what;
        std::function<void(CArchive&)> write;
        bool ok;
    };
    const Case cases[] = {
        {"empty", [](CArchive& ar) { ar << int32_t(0); }, true},
        {"negative count", [](CArchive& ar) { ar << int32_t(-1); }, false},
        {"unknown kind", [](CArchive& ar) { ar << int32_t(1) << int32_t(10) << int32_t(0) << int32_t(0); }, false},
        {"negative kind", [](CArchive& ar) { ar << int32_t(1) << int32_t(-1); }, false},
        {"count beyond the entries", [](CArchive& ar) { ar << int32_t(2) << int32_t(8); }, false},
        {"huge count", [](CArchive& ar) { ar << int32_t(0x7FFFFFFF) << int32_t(8) << int32_t(8); }, false},
        {"ends inside a pen", [](CArchive& ar) { ar << int32_t(1) << int32_t(0) << int32_t(1); }, false},
        {"ends inside a text",
         [](CArchive& ar) { ar << int32_t(1) << int32_t(9) << int32_t(1) << int32_t(0) << int32_t(0) << int32_t(6); },
         false},
        // The announced point count comes from the file: no room is made.
        {"huge polygon count",
         [](CArchive& ar) { ar << int32_t(2) << int32_t(7) << int32_t(0x7FFFFFFF) << int32_t(0) << int32_t(0) << int32_t(0)
                                   << int32_t(0) << int32_t(8); },
         true},
        {"end polygon without a start", [](CArchive& ar) { ar << int32_t(1) << int32_t(8); }, true},
    };
    for (const Case& c : cases) {
        // The archive reads through this pointer, so the file is declared first and outlives it.
        auto pFile = testplan::WriteBytes(c.write);
        CArchive ar(pFile.get(), 1);
        CMetaDraw list;
        EXPECT_EQ(list.m_LoadLegacy(ar, 4949), c.ok) << c.what;
        // Some cases leave the list empty, so the count is checked before the first item is asked
        // for. Only the case with the huge polygon count has a start polygon there.
        if (const auto* pStart = list.m_GetCount() > 0
                                     ? dynamic_cast<const CMetaItemStartPolygon*>(list.m_GetItem(0))
                                     : nullptr) {
            EXPECT_EQ(pStart->m_nCount, 0x7FFFFFFF);
            // The announced count is kept as a number, but a capacity of 0 shows that no memory
            // was set aside for it.
            EXPECT_EQ(pStart->m_Points.m_points.capacity(), 0u);
        }
    }
}
