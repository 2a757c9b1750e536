/*
 * Checks the shared drawing logic by recording the primitive calls it ends in: arcs, flattened
 * curves, rotated text, shorthand settings and the background become strings that are compared in
 * order. Tests clear the log after their setup so that the setup's own calls do not count. Free
 * functions for screen metrics, colours, line splitting and picture fitting are compared by value.
 * The picture store is fed by a counting fake creator, which shows when a name is loaded and when
 * it is found again.
 */
#include "drawing/Drawing.h"

#include "RecordingDrawing.h"
#include "drawing/Picture.h"
#include "geometry/Mapping.h"
#include "geometry/MPoint.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One arc and its log entry: the bounding box, then start angle and sweep in radians. A chord also
// lists its two end points.
struct ArcCase {
    const char* what;
    CMPoint from, to;
    bool chord, direction;
    CMVector offset;
    const char* expected;
};

TEST(Drawing, ArcWorldAnglesBoxAndDirection)
{
    // Both points lie 100 from the centre, which gives the box 0 0 200 200. Y grows downwards, so
    // south has the larger y.
    const CMPoint east(200, 100), south(100, 200), centre(100, 100);
    // East counts as pi here: 3.1416 + 1.5708 = 4.7124 is south. Going on from south to east takes
    // three quarters of a turn, 4.7124. Clearing the direction swaps the ends, so south to east
    // then equals east to south. The offset shifts the box and leaves the angles alone.
    const ArcCase cases[] = {
        {"east to south", east, south, false, true, CMVector(), "arc 0 0 200 200 3.1416 1.5708"},
        {"the same reversed", south, east, false, false, CMVector(), "arc 0 0 200 200 3.1416 1.5708"},
        {"south to east", south, east, false, true, CMVector(), "arc 0 0 200 200 4.7124 4.7124"},
        {"chord", east, south, true, true, CMVector(), "chord 0 0 200 200 200,100 100,200 3.1416 1.5708"},
        {"offset", east, south, false, true, CMVector(10, -5), "arc 10 -5 210 195 3.1416 1.5708"},
    };
    for (const ArcCase& c : cases) {
        CZORMapping mapping;
        RecordingDrawing d;
        d.m_ArcWorld(nullptr, c.offset, &mapping, c.from, c.to, centre, c.chord, c.direction);
        ASSERT_EQ(d.calls.size(), 1u) << c.what;
        EXPECT_EQ(d.calls[0], c.expected) << c.what;
    }
}

TEST(Drawing, BezierPathAcceptsChainsOfSegments)
{
    struct Case {
        int count;
        bool accepted;
        // Each segment gives 17 lines and starts at the end point of the one before, so n segments
        // use 3n + 1 points. For 11 points that is three segments, 10 points used, and 3 * 17 = 51
        // lines.
        int lines;
    };
    // 15 points are four whole segments: a fifth would need a 16th point.
    const Case cases[] = {{0, false, 0}, {3, false, 0}, {4, true, 17},  {5, false, 0},
                          {6, false, 0}, {7, true, 34}, {11, true, 51}, {15, true, 68}};
    for (const Case& c : cases) {
        RecordingDrawing d;
        // A hollow brush means no fan is filled, so no polygon may appear. Setting it is logged as
        // well, hence the clearing afterwards.
        d.m_SetBrush(0, kBrushHollow, 255);
        d.calls.clear();
        const std::vector<CDPoint> points(static_cast<size_t>(c.count), CDPoint(1, 2));
        EXPECT_EQ(d.m_BezierPath(points, CPoint()), c.accepted) << c.count;
        EXPECT_EQ(d.count("line"), c.lines) << c.count;
        EXPECT_EQ(d.count("poly"), 0) << c.count;
    }
}

TEST(Drawing, BezierPathFlattensAndFillsItsFanAsOnePolygon)
{
    RecordingDrawing d;
    d.m_SetPen(0x0000FF, 2, kPenDashed);
    d.m_SetBrush(0x00FF00, kBrushSolid, 255);
    d.calls.clear();
    const std::vector<CDPoint> points = {CDPoint(0, 0), CDPoint(0, 0), CDPoint(32, 32), CDPoint(32.9, 32.9)};
    ASSERT_TRUE(d.m_BezierPath(points, CPoint(100, 0)));

    // The order is outline pen, polygon, own pen, then the lines. The pen has to be back before
    // the curve is drawn, or the curve would get the fill's outline pen.
    ASSERT_EQ(d.calls.size(), 3u + 17u);
    // The fan as one outline-less polygon, its tip set back from the centre
    // (100, 0) by a quarter of the way to the chord's middle (16, 16); the
    // pen again, then the curve's 17 lines.
    EXPECT_EQ(d.calls[0], "pen 0 1 3");
    // From the middle (16, 16) to the centre (100, 0) is (84, -16); a quarter of that further on
    // gives (100 + 21, 0 - 4) = (121, -4).
    EXPECT_EQ(d.calls[1].substr(0, 19), "poly 121,-4 0,0 0,0");
    EXPECT_EQ(d.calls[1].substr(d.calls[1].size() - 17), " 32,32 32,32 fill") << d.calls[1];
    EXPECT_EQ(d.calls[2], "pen 255 2 1");
    EXPECT_EQ(d.calls[3], "line 0,0 0,0");
    // Halfway the curve passes (16, 16); the end is truncated to integers.
    const std::string& halfway = d.calls[3 + 8];
    EXPECT_EQ(halfway.substr(halfway.size() - 6), " 16,16") << halfway;
    EXPECT_EQ(d.calls.back(), "line 32,32 32,32");
    EXPECT_EQ(d.m_GetPen().m_GetStyle(), kPenDashed);
}

TEST(Drawing, TextOutRotatedKeepsUprightTextsAndTurnsUpsideDownOnes)
{
    CZORMapping mapping;
    RecordingDrawing d(&mapping);
    d.m_TextOutRotated(CMPoint(500, 400), CString(L"A"), 100, true, false, kGeomHalfPi, false);
    ASSERT_EQ(d.calls.size(), 2u);
    // Font angles are in tenths of a degree and turn the other way: a quarter turn becomes 360 -
    // 90 = 270 degrees, logged as 2700.
    EXPECT_EQ(d.calls[0], "font 100 1 2700 2700 2");
    EXPECT_EQ(d.calls[1], "text 500,400");

    d.calls.clear();
    d.m_TextOutRotated(CMPoint(500, 400), CString(L"A"), 100, false, true, 3.0, true);
    const CMPoint moved = CMPoint(500, 400) + CMVector(0, 100, 3.0);
    ASSERT_EQ(d.calls.size(), 2u);
    // 3.0 radians are 171.9 degrees, which would put the text upside down. Turned by half a circle
    // it stands at 180 - 171.9 = 8.1 degrees, logged as 81, and its anchor moves to make up for
    // the turn.
    EXPECT_EQ(d.calls[0], "font 100 1 81 81 5");
    EXPECT_EQ(d.calls[1], "text " + std::to_string(moved.x) + "," + std::to_string(moved.y));
    EXPECT_NE(moved, CMPoint(500, 400));
}

TEST(Drawing, SettingsShorthandsAndPictureCalls)
{
    RecordingDrawing d;
    d.m_SetPen(5, 2, kPenDotted);
    const CZORDrawItemPen copy(d);
    EXPECT_EQ(copy.m_GetColour(), 5);
    EXPECT_EQ(copy.m_GetWidth(), 2);
    EXPECT_EQ(copy.m_GetStyle(), kPenDotted);

    d.calls.clear();
    // The shorthand does not keep the earlier width 2 and dotted style: the log shows width 1 and
    // style 0.
    d.m_SetPenColour(7);
    d.m_SetBrushColourStyle(9, kBrushHollow);
    d.m_SetFontSize(12, kFontBold);
    d.m_FillRect(CRect(1, 2, 3, 4), 0x123456);
    // The centre and radius become a bounding box: 10 - 5, 20 - 5, 10 + 5, 20 + 5.
    d.m_Circle(CPoint(10, 20), true, 5);
    const std::vector<std::string> expected = {"pen 7 1 0", "brush 9 1 255", "font 12 0 0 0 2",
                                               "fillrect 1 2 3 4 1193046 255", "ellipse 5 15 15 25 1"};
    EXPECT_EQ(d.calls, expected);
    EXPECT_EQ(d.m_GetBrush().m_GetStyle(), kBrushHollow);

    d.m_SetTextColourCentred(0xFF);
    EXPECT_EQ(d.m_GetTextSettings().m_GetAlign(), 6);
    EXPECT_EQ(d.m_GetTextSettings().m_GetColour(), 0xFF);
    EXPECT_EQ(d.m_CalcTextRect(CString(L"x"), CRect()), CRect(0, 0, 40, 12));
}

TEST(Drawing, ScreenRectAndMetricTable)
{
    // The screen rectangle and the metric cache are shared by the whole program, so each change of
    // size is followed by clearing the cache before metrics are read.
    SetScreenRect(CRect(0, 0, 1024, 768));
    ClearUIMetrics();
    EXPECT_EQ(GetUIMetric(9), 32);
    EXPECT_EQ(GetUIMetric(0), 14);
    // Indices outside the table answer 0 instead of reading past it.
    EXPECT_EQ(GetUIMetric(-1), 0);
    EXPECT_EQ(GetUIMetric(15), 0);

    SetScreenRect(CRect(0, 0, 800, 400));
    EXPECT_EQ(GetUIMetric(9), 32) << "the row stays until the cache is cleared";
    ClearUIMetrics();
    EXPECT_EQ(GetUIMetric(9), 40);
    // Index 14 is the last one in the table; 15 already answers 0.
    EXPECT_EQ(GetUIMetric(14), 8);

    SetScreenRect(CRect(0, 0, 1024, 768));
    ClearUIMetrics();
    // A rectangle that merely touches the screen edge counts as intersecting: left 1024 equals the
    // screen's right side.
    EXPECT_TRUE(IntersectsScreenRect(CRect(1024, 10, 1100, 20)));
    EXPECT_FALSE(IntersectsScreenRect(CRect(1025, 10, 1100, 20)));
    EXPECT_TRUE(IntersectsScreenRect(CRect(-10, -10, 0, 0)));

    RecordingDrawing d;
    DrawBackground(&d, false);
    const std::vector<std::string> expected = {"fillrect 0 0 1024 768 15461355 255", "pen 8421504 1 0",
                                               "line 0,0 1024,0"};
    EXPECT_EQ(d.calls, expected);
}

TEST(Drawing, SpecialColours)
{
    // A colour that is neither a marker nor white comes out as 0 here, whereas white passes
    // through unchanged. The foreground and room fill markers take the second and third argument.
    EXPECT_EQ(ResolveSpecialColour(0x123456, 0xAB, 0), 0);
    EXPECT_EQ(ResolveSpecialColour(kColourForeground, 0xAB, 0), 0xAB);
    EXPECT_EQ(ResolveSpecialColour(kColourLightGreyMarker, 0xAB, 0), 0xC0C0C0);
    EXPECT_EQ(ResolveSpecialColour(0xFFFFFF, 0xAB, 0), 0xFFFFFF);
    EXPECT_EQ(ResolveSpecialColour(kColourRoomFillMarker, 0xAB, 7), 7);
}

TEST(Drawing, SplitTextLines)
{
    // Every character measures 10, so a limit of 75 holds seven characters and 35 holds three.
    const auto width = [](const CString& s) { return 10.0f * static_cast<float>(s.GetLength()); };
    using Lines = std::vector<SplitLine>;
    struct Case {
        const wchar_t* text;
        float limit;
        Lines expected;
    };
    // The blank at a break is dropped and empty lines leave no entry. \"one two\" is 70 wide and
    // fits 75; adding the next word would not.
    const Case cases[] = {
        {L"one two three", 75, {{CString(L"one two"), 70}, {CString(L"three"), 50}}},
        {L"one\r\n\r\ntwo", 75, {{CString(L"one"), 30}, {CString(L"two"), 30}}},
        {L"", 75, {}},
        // A word wider than the limit is cut; every line takes a character.
        {L"abcdefghij xy",
         35,
         {{CString(L"abc"), 30}, {CString(L"def"), 30}, {CString(L"ghi"), 30}, {CString(L"j"), 10},
          {CString(L"xy"), 20}}},
        {L"ab", 5, {{CString(L"a"), 10}, {CString(L"b"), 10}}},
        {L"a bcdef", 35, {{CString(L"a"), 10}, {CString(L"bcd"), 30}, {CString(L"ef"), 20}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitTextLines(CString(c.text), c.limit, width), c.expected) << CString(c.text).GetLength();
}

// ---- pictures ----

class FakePicture : public CZORPNG {
public:
    FakePicture(const CString& name, int w, int h)
        : CZORPNG(name)
    {
        // The size is set without loading anything, which is enough for the store's size queries.
        m_SetSize(w, h);
    }
    void m_Draw(Quorin::IDrawing&, const CRect&, bool, bool) override {}
};

class FakeCreator : public CPNGCreator {
public:
    explicit FakeCreator(int* pAsked)
        : m_pAsked(pAsked)
    {
    }
    std::unique_ptr<CZORPNG> m_CreatePNG(const CString& name) override
    {
        ++*m_pAsked;
        // A copy is lowered for the comparison, so the picture keeps the spelling it was asked for
        // with.
        CString lower = name;
        lower.MakeLower();
        if (lower == L"missing.png")
            return nullptr;
        return std::make_unique<FakePicture>(name, 200, 100);
    }
    // Points at the test's counter because the store takes over the creator, and the test could
    // not ask the creator itself.
    int* m_pAsked;
};

TEST(Pictures, StoreFindsNamesIgnoringCaseAndForgetsMissingOnes)
{
    int asked = 0;
    CPNGStore store(std::make_unique<FakeCreator>(&asked));
    EXPECT_EQ(store.m_GetImageIndex(CString(L"Stairs.png")), 0);
    EXPECT_EQ(store.m_GetImageIndex(CString(L"tick.png")), 1);
    // An index is the order of first loading and does not change. The third request differs in
    // case alone, so it finds entry 0 and leaves the counter at 2.
    EXPECT_EQ(store.m_GetImageIndex(CString(L"stairs.PNG")), 0);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(store.m_GetImageAt(0)->m_GetName(), CString(L"Stairs.png"));

    EXPECT_EQ(store.m_GetImageIndex(CString(L"missing.png")), -1);
    EXPECT_EQ(store.m_GetImageIndex(CString(L"Missing.png")), -1);
    EXPECT_EQ(asked, 4) << "a missing picture is asked for again";
    // Failed names take no place in the store, so later indices stay dense.
    EXPECT_EQ(store.m_GetCount(), 2);

    EXPECT_EQ(store.m_GetImageAt(-1), nullptr);
    EXPECT_EQ(store.m_GetImageAt(2), nullptr);
    EXPECT_EQ(store.m_GetImageSize(CString(L"TICK.png")), CSize(200, 100));
    EXPECT_EQ(store.m_GetImageSize(CString(L"missing.png")), CSize(0, 0));
    EXPECT_EQ(store.m_GetImage(CString(L"missing.png")), nullptr);
}

TEST(Pictures, FitPictureRect)
{
    // The picture keeps its proportions and is centred: 200 by 100 shrinks to 100 by 50, leaving
    // 25 above and below.
    EXPECT_EQ(FitPictureRect(CRect(0, 0, 100, 100), 200, 100), CRect(0, 25, 100, 75));
    EXPECT_EQ(FitPictureRect(CRect(0, 0, 300, 100), 200, 100), CRect(50, 0, 250, 100));
    // A target without height gives no scale, so the picture keeps its own size from the top left
    // corner. A picture without height yields an empty rectangle.
    EXPECT_EQ(FitPictureRect(CRect(10, 10, 300, 10), 200, 100), CRect(10, 10, 210, 110));
    EXPECT_EQ(FitPictureRect(CRect(0, 0, 100, 100), 200, 0), CRect(0, 0, 0, 0));
    EXPECT_EQ(FitPictureRect(CRect(-100, -50, 0, 50), 100, 100), CRect(-100, -50, 0, 50));
}

TEST(Pictures, DrawingAsksTheStoreByName)
{
    int asked = 0;
    CPNGStore store(std::make_unique<FakeCreator>(&asked));
    RecordingDrawing d(nullptr, &store);
    EXPECT_FALSE(d.m_DrawPNG(CString(L"a.png"), CRect(1, 2, 3, 4), true, false));
    EXPECT_FALSE(d.m_DrawPNGAt(CString(L"A.PNG"), CPoint(5, 6)));
    d.m_DrawPNG(CString(L"missing.png"), CRect(1, 2, 3, 4), false, true);
    // The drawing receives the store's index, so both spellings give 0 and an unknown name still
    // arrives as -1. A point becomes a rectangle whose corners coincide.
    const std::vector<std::string> expected = {"image 0 1 2 3 4 1 0", "image 0 5 6 5 6 0 0", "image -1 1 2 3 4 0 1"};
    EXPECT_EQ(d.calls, expected);
}

} // namespace
