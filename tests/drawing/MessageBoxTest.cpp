/*
 * Checks where DrawMessageBox and DrawHoverHint place their boxes, texts, shadows and pointers.
 * The functions draw into a RecordingDrawing, which logs calls as strings, and the tests compare
 * those strings and the returned box with numbers worked out by hand. A second recorder is used
 * where an earlier drawing's calls would blur the count.
 */
#include "RecordingDrawing.h"

#include "drawing/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every text measures 40 x 12 in the recording drawing.
class MessageBoxTest : public ::testing::Test {
protected:
    // The expected positions near the right and bottom edges hold only for this screen size.
    void SetUp() override { SetScreenRect(CRect(0, 0, 1024, 768)); }

    // Matches the whole recorded string, so each coordinate and colour in it must agree.
    bool has(const std::string& call) const
    {
        return std::find(drawing.calls.begin(), drawing.calls.end(), call) != drawing.calls.end();
    }

    RecordingDrawing drawing;
};

// The separator stands only between lines: n lines have n - 1 separators and no trailing one.
CString Lines(int n, const wchar_t* separator)
{
    CString text;
    for (int i = 0; i < n; ++i)
        text += (i > 0 ? CString(separator) : CString()) + CString(L"line");
    return text;
}

TEST_F(MessageBoxTest, TakesTwentyLinesAndKeepsEmptyOnes)
{
    DrawMessageBox(drawing, Lines(25, L"\r\n"), CPoint(500, 400), CPoint(-1, 0), 0x800000, -1, 14.0f);
    EXPECT_EQ(drawing.texts.size(), 20u);

    RecordingDrawing second;
    const CRect box = DrawMessageBox(second, CString(L"a\r\n\r\nb"), CPoint(500, 400), CPoint(-1, 0), 0, -1, 14.0f);
    // The empty line is drawn as one space, so it still takes up its 12 pixels of height.
    EXPECT_EQ(second.texts, (std::vector<std::string>{"a", " ", "b"}));
    EXPECT_EQ(box.Height(), 3 * 12 + 8);
}

TEST_F(MessageBoxTest, LineCodesMakeBoldAndCentredLines)
{
    // Codes and the spaces after them are removed, even for the unknown /x; a slash with nothing
    // behind it stays as text.
    DrawMessageBox(drawing, CString(L"/b/c  Title\r\n/x rest\r\n/"), CPoint(500, 400), CPoint(-1, 0), 0, -1, 14.0f);
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"Title", "rest", "/"}));
    // The text rectangle is (480, 382) to (520, 418); the centred line starts
    // at the centre less half its width.
    const auto title = std::find(drawing.calls.begin(), drawing.calls.end(), "text 480,382");
    ASSERT_NE(title, drawing.calls.end());
    // The font must be the call just before its text; its last field is 2 for bold and 0 for
    // plain.
    EXPECT_EQ(*(title - 1), "font 14 0 0 0 2") << "bold";
    const auto rest = std::find(drawing.calls.begin(), drawing.calls.end(), "text 480,394");
    ASSERT_NE(rest, drawing.calls.end());
    EXPECT_EQ(*(rest - 1), "font 14 0 0 0 0");
}

TEST_F(MessageBoxTest, StaysOnTheScreen)
{
    EXPECT_EQ(DrawMessageBox(drawing, CString(L"x"), CPoint(1, 1), CPoint(-1, 0), 0, -1, 14.0f), CRect(2, 2, 50, 22));
    EXPECT_TRUE(has("text 6,6"));
    EXPECT_EQ(DrawMessageBox(drawing, CString(L"x"), CPoint(0, 0), CPoint(-1, 0), 0, -1, 14.0f),
              CRect(2, 2, 50, 22))
        << "(0, 0) puts the text at (4, 4), which the screen margin moves to (6, 6)";
    // Centred on the point, the box would be (996, 750) to (1044, 770); it moves 22 left and 4 up
    // to stay 2 pixels inside the screen.
    EXPECT_EQ(DrawMessageBox(drawing, CString(L"x"), CPoint(1020, 760), CPoint(-1, 0), 0, -1, 14.0f),
              CRect(974, 746, 1022, 766));
}

TEST_F(MessageBoxTest, EmptyMessageIsAnEmptyBoxWithItsShadow)
{
    const CRect box = DrawMessageBox(drawing, CString(), CPoint(500, 400), CPoint(-1, 0), 0x008000, -1, 14.0f);
    // A text of no size still gets the 4 pixel margin on each side.
    EXPECT_EQ(box, CRect(496, 396, 504, 404));
    EXPECT_TRUE(drawing.texts.empty());
    // The shadow is two strips, below and to the right, offset by 2 pixels.
    EXPECT_TRUE(has("fillrect 498 404 506 406 8421504 255"));
    EXPECT_TRUE(has("fillrect 504 398 506 406 8421504 255"));
}

TEST_F(MessageBoxTest, PointerFromTheFacingEdge)
{
    // The box is (476, 390) to (524, 410).
    DrawMessageBox(drawing, CString(L"x"), CPoint(500, 400), CPoint(510, 300), 0x0000C0, -1, 14.0f);
    EXPECT_TRUE(has("line 500,390 510,300")) << "from the middle of the top edge";
    EXPECT_TRUE(has("ellipse 506 296 514 304 1")) << "a dot of radius 4";
    EXPECT_TRUE(has("brush 192 0 255"));

    RecordingDrawing gap;
    // The 10 is both the gap and the circle's radius: 700 - 10 = 690.
    DrawMessageBox(gap, CString(L"x"), CPoint(500, 400), CPoint(700, 400), 0x0000C0, 10, 14.0f);
    EXPECT_EQ(gap.count("line 524,400 690,400"), 1) << "from the right edge, stopping 10 short";
    EXPECT_EQ(gap.count("ellipse 690 390 710 410 1"), 1);
    EXPECT_EQ(gap.count("brush 0 1 255"), 1) << "a hollow brush: the circle is an outline";

    RecordingDrawing inside;
    // The target lies inside the box, so there is no pointer to draw.
    DrawMessageBox(inside, CString(L"x"), CPoint(500, 400), CPoint(505, 402), 0x0000C0, -1, 14.0f);
    EXPECT_EQ(inside.count("line"), 0);
    EXPECT_EQ(inside.count("ellipse"), 0);
}

TEST_F(MessageBoxTest, HoverHintBelowThePointerPushedOntoTheScreen)
{
    DrawHoverHint(drawing, CString(L"Drag to move"), CPoint(300, 200));
    // The text starts 40 below the pointer, and the frame lies 3 pixels outside its 40 x 12.
    EXPECT_TRUE(has("rect 297 237 343 255"));
    EXPECT_TRUE(has("brush 14811135 0 255")) << "0xE1FFFF";
    EXPECT_TRUE(has("text 300,240"));

    RecordingDrawing right;
    DrawHoverHint(right, CString(L"x"), CPoint(1000, 200));
    EXPECT_EQ(right.count("text 979,240"), 1) << "the text ends 5 pixels before the screen's width";

    RecordingDrawing bottom;
    DrawHoverHint(bottom, CString(L"x"), CPoint(100, 740));
    EXPECT_EQ(bottom.count("text 100,712"), 1) << "lifted by 768 - 32 - 12 - 792";

    // A lone carriage return also separates lines, and a hint stops at ten of them.
    RecordingDrawing many;
    DrawHoverHint(many, Lines(12, L"\r"), CPoint(100, 100));
    EXPECT_EQ(many.texts.size(), 10u);
}

} // namespace
