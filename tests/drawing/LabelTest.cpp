/*
 * Checks how a label of one or two lines is laid out, coloured and drawn. The LabelLayout tests
 * read rectangles, colours and font sizes straight from CLabelLayout, while the drawing tests run
 * DrawLabel and DrawNumberLabel against a RecordingDrawing and compare the calls and texts it
 * kept. FixedMeasurer gives a character a fixed width, 6 normally and 7 in bold, so the expected
 * coordinates can be worked out by hand from kBox. Tests that expect the default font size of 14
 * first reset the global metrics and set a 1024 by 768 screen.
 */
#include "FixedMeasurer.h"
#include "RecordingDrawing.h"

#include "drawing/Label.h"
#include "drawing/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// 45 by 18 pixels. Integer halving puts the centre at (122, 109), from 245 / 2 and 218 / 2.
const CRect kBox(100, 100, 145, 118);

// Matches whole calls, arguments included; the drawing's own count is given just the start of a
// call.
int Count(const std::vector<std::string>& calls, const std::string& call)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST(LabelLayout, SecondLineGrowsTheBoxAndStacksTheLines)
{
    FixedMeasurer measurer;
    // "Kitchen" is 42 wide and 10 high, "3.00m" 30 by 10; the centre is (122, 109).
    const CLabelLayout layout(&measurer, CString(L"3.00m\rKitchen"), kBox, 0, 1, 12.0f, false);
    EXPECT_EQ(layout.m_strLine1, CString(L"3.00m"));
    EXPECT_EQ(layout.m_strLine2, CString(L"Kitchen"));
    // 7 pixels above and below; 45 is one short of 42 + 4, so one more each side.
    EXPECT_EQ(layout.m_rcBox, CRect(99, 93, 146, 125));
    // The first line's rectangle is 15 high for text 10 high, so it overlaps the second one from
    // 109 to 114.
    EXPECT_EQ(layout.m_rcLine1, CRect(107, 99, 137, 114));
    EXPECT_EQ(layout.m_rcLine2, CRect(101, 109, 143, 119));
    // The tick sits at the first line's right edge, 107 + 30 = 137, and at the top of the grown
    // box, 93 instead of 100.
    EXPECT_EQ(layout.m_ptTick, CPoint(137, 93));
    EXPECT_EQ(measurer.faces, (std::vector<std::string>{"Tahoma", "Tahoma"}));
}

TEST(LabelLayout, OneLineKeepsTheBoxAndOnlyTheFirstReturnSplits)
{
    FixedMeasurer measurer;
    const CLabelLayout plain(&measurer, CString(L"2.50m"), kBox, 8, 0, 12.0f, false);
    EXPECT_EQ(plain.m_rcBox, kBox);
    EXPECT_TRUE(plain.m_strLine2.IsEmpty());
    // 30 by 10 about the centre: 122 - 15 = 107 and 109 - 5 = 104.
    EXPECT_EQ(plain.m_rcLine1, CRect(107, 104, 137, 114));

    const CLabelLayout three(&measurer, CString(L"a\rb\rc"), kBox, 0, 0, 12.0f, false);
    EXPECT_EQ(three.m_strLine1, CString(L"a"));
    EXPECT_EQ(three.m_strLine2, CString(L"b\rc"));

    // Empty text still gets a rectangle, of no width, placed at the box's centre.
    const CLabelLayout empty(&measurer, CString(), kBox, 0, 0, 12.0f, false);
    EXPECT_EQ(empty.m_rcLine1.Width(), 0);
    EXPECT_EQ(empty.m_rcLine1.CenterPoint(), CPoint(122, 109));
}

TEST(LabelLayout, FontSizeZeroTakesTheDefaultLabelSize)
{
    ClearUIMetrics();
    SetScreenRect(CRect(0, 0, 1024, 768));
    FixedMeasurer measurer;
    EXPECT_EQ(CLabelLayout(&measurer, CString(L"x"), kBox, 0, 0, 0.0f, false).m_fFontSize, 14.0f);
    EXPECT_EQ(CLabelLayout(&measurer, CString(L"x"), kBox, 0, 0, 9.5f, false).m_fFontSize, 9.5f);
}

TEST(LabelLayout, ColoursByKind)
{
    struct Case {
        int kind;
        bool highlight;
        int fill, frame, text;
    };
    // Colours are 0x00BBGGRR, so 0x000080 is dark red and 0x800000 dark blue. For kinds 0 to 3 the
    // highlight brightens the fill from 0x80 to 0xC0 and leaves frame and text alone.
    const Case cases[] = {
        {0, false, 0x000080, 0x000000, 0xFFFFFF}, {0, true, 0x0000C0, 0x000000, 0xFFFFFF},
        {1, false, 0x800000, 0x000000, 0xFFFFFF}, {1, true, 0xC00000, 0x000000, 0xFFFFFF},
        {2, false, 0x008000, 0x000000, 0xFFFFFF}, {2, true, 0x00C000, 0x000000, 0xFFFFFF},
        {3, false, 0x808080, 0x404040, 0xFFFFFF}, {3, true, 0xC0C0C0, 0x404040, 0xFFFFFF},
        {8, true, 0x010000, 0x010000, 0xFFFFFF},  {10, false, 0x010000, 0x010000, 0xFFFFFF},
        {5, false, 0xFFFFFF, 0x808080, 0x808080}, {11, true, 0xFFFFFF, 0x808080, 0x808080},
    };
    FixedMeasurer measurer;
    for (const Case& c : cases) {
        const CLabelLayout layout(&measurer, CString(L"x"), kBox, c.kind, 0, 12.0f, c.highlight);
        EXPECT_EQ(layout.m_nFillColour, c.fill) << "kind " << c.kind;
        EXPECT_EQ(layout.m_nFrameColour, c.frame) << "kind " << c.kind;
        EXPECT_EQ(layout.m_nTextColour, c.text) << "kind " << c.kind;
    }
}

TEST(DrawLabel, WallLengthsAreTranslucentBoxesAndOtherKindsFramed)
{
    FixedMeasurer measurer;
    RecordingDrawing wall;
    EXPECT_EQ(DrawLabel(wall, &measurer, CString(L"3.00m"), kBox, 8, 0, 12.0f, false), kBox);
    EXPECT_EQ(Count(wall.calls, "fillrect 100 100 145 118 11358505 100"), 1) << "0xAD5129 at alpha 100";
    // The trailing space and the match from the start of the call keep "fillrect" from being
    // counted here.
    EXPECT_EQ(wall.count("rect "), 0);
    EXPECT_EQ(wall.texts, (std::vector<std::string>{"3.00m"}));

    RecordingDrawing outOfScale;
    DrawLabel(outOfScale, &measurer, CString(L"3.00m"), kBox, 10, 0, 12.0f, false);
    EXPECT_EQ(Count(outOfScale.calls, "fillrect 100 100 145 118 255 150"), 1);

    RecordingDrawing framed;
    DrawLabel(framed, &measurer, CString(L"x"), kBox, 6, 0, 12.0f, false);
    EXPECT_EQ(Count(framed.calls, "brush 16777215 0 255"), 1);
    EXPECT_EQ(Count(framed.calls, "pen 8421504 2 0"), 1) << "kinds 6 and 7 are framed 2 pixels wide";
    EXPECT_EQ(Count(framed.calls, "rect 100 100 145 118"), 2);
}

TEST(DrawLabel, BoldKindAndUnderlinedSecondLine)
{
    ClearUIMetrics();
    SetScreenRect(CRect(0, 0, 1024, 768));
    FixedMeasurer measurer;
    RecordingDrawing drawing;
    DrawLabel(drawing, &measurer, CString(L"3.00m\rBed"), kBox, 9, 0, 12.0f, false);
    EXPECT_EQ(drawing.calls.front(), "font 12 0 0 0 2") << "kind 9 is bold";
    EXPECT_EQ(Count(drawing.calls, "font 14 0 0 0 4"), 1) << "the second line underlined at the default size";
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"3.00m", "Bed"}));
    // Lines stacked about the centre (122, 109), measured in bold (7 a character).
    EXPECT_EQ(Count(drawing.calls, "text 122,106"), 1);
    // The line rectangles have the same heights as in the first layout test: 99 to 114 halves to
    // 106, and 109 to 119 to 114.
    EXPECT_EQ(Count(drawing.calls, "text 122,114"), 1);
}

// Draws nothing, since the test needs just the picture's name. The inherited constructors let
// AnyPicture build one from a name.
class NamedPicture : public CZORPNG {
public:
    using CZORPNG::CZORPNG;
    void m_Draw(Quorin::IDrawing&, const CRect&, bool, bool) override {}
};

// Makes a picture for whatever name is asked, so the name DrawLabel requested can be read back
// from the store.
class AnyPicture : public CPNGCreator {
public:
    std::unique_ptr<CZORPNG> m_CreatePNG(const CString& strName) override
    {
        return std::make_unique<NamedPicture>(strName);
    }
};

TEST(DrawLabel, TickOneIsRedAnyOtherGrey)
{
    FixedMeasurer measurer;
    // std::pair decays the literals to pointers, which gives both entries one type despite their
    // different lengths.
    for (const auto& [tick, name] : {std::pair{1, L"smalltick_red"}, std::pair{2, L"smalltick_grey"}}) {
        CPNGStore store(std::make_unique<AnyPicture>());
        RecordingDrawing drawing(nullptr, &store);
        DrawLabel(drawing, &measurer, CString(L"3.00m"), kBox, 0, tick, 12.0f, false);
        // A fresh store for each tick holds exactly the one picture asked for, at index 0;
        // stopping here avoids reading from an empty store.
        ASSERT_EQ(store.m_GetCount(), 1);
        EXPECT_EQ(store.m_GetImageAt(0)->m_GetName(), CString(name));
        EXPECT_EQ(drawing.count("image 0 137 100 137 100"), 1) << "at the first line's right edge, the box's top";
    }
}

TEST(DrawNumberLabel, MetresOrFeetAndInches)
{
    FixedMeasurer measurer;
    RecordingDrawing drawing;
    DrawNumberLabel(drawing, &measurer, 3000, kBox, 8, 0, 12.0f, false, Quorin::Units::Metres);
    // 3000 mm is 118.11 inches, rounded to 118, which is 9 feet and 10 inches.
    DrawNumberLabel(drawing, &measurer, 3000, kBox, 8, 0, 12.0f, false, Quorin::Units::Feet);
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"3.00m", "9'10\""}));
}

} // namespace
