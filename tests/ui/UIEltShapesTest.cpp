/*
 * Follows image, rectangle and ellipse elements from their attributes to the calls they draw with.
 * For images this goes from the source path to a picture key, then to the size the store reports
 * for that key, the place in a grid cell and the final image call. Shapes skip layout: they get a
 * fixed rectangle and are drawn from a copy. The picture store is shared by the image tests.
 */
#include "ui/UITestPage.h"

#include <gtest/gtest.h>

namespace {

CPNGStore& pictures()
{
    // Built on the first call and kept for the whole run. It knows two sizes, so "missing.png"
    // stands for a picture that cannot be found.
    static CPNGStore s_store(std::make_unique<SizedPictures>(
        std::map<std::wstring, CSize>{{L"tile.png", CSize(48, 48)}, {L"wide.png", CSize(40, 20)}}));
    return s_store;
}

TEST(UIEltImage, SourceBecomesThePictureKey)
{
    // Everything up to and including a folder called "images", in any case, is dropped; the rest
    // is put in lower case with backslashes. "Pictures/Door.png" has no such folder and keeps its
    // whole path.
    struct Case {
        const wchar_t* source;
        const wchar_t* name;
    } cases[] = {{L"C:\\Work\\Quarry\\Images\\Tile.PNG", L"tile.png"},
                 {L"/home/u/images/Sub/A.png", L"sub\\a.png"},
                 {L"Pictures/Door.png", L"pictures\\door.png"},
                 {L"", L""}};
    for (const Case& c : cases) {
        TestPage page;
        page.load(std::wstring(L"<Page><Image Name='i' Source='") + c.source + L"'/></Page>");
        EXPECT_EQ(page.find(L"i")->m_GetImageSource(), c.name) << Text::m_ToUtf8(c.source);
    }
}

TEST(UIEltImage, PlacementInACell)
{
    // A picture keeps its own size and is centred in the 60 x 60 cell: 48 leaves (60 - 48) / 2 = 6
    // on each side, and 40 x 20 leaves 10 and 20. With Fill, or when the picture is not found, the
    // element takes the whole cell.
    struct Case {
        const wchar_t* attributes;
        CRect expected;
    } cases[] = {
        {L"Source='tile.png' Height='48'", CRect(6, 6, 54, 54)},
        {L"Source='wide.png' Stretch='None'", CRect(10, 20, 50, 40)},
        {L"Source='wide.png' Stretch='Fill'", CRect(0, 0, 60, 60)},
        {L"Source='missing.png'", CRect(0, 0, 60, 60)},
    };
    for (const Case& c : cases) {
        TestPage page;
        page.load(std::wstring(L"<Page><Grid Name='g'><Grid.ColumnDefinitions><ColumnDefinition Width='60'/>"
                               L"</Grid.ColumnDefinitions><Grid.RowDefinitions><RowDefinition Height='60'/>"
                               L"</Grid.RowDefinitions><Image Name='i' Grid.Row='0' ") +
                  c.attributes + L"/></Grid></Page>");
        page.layout(CRect(0, 0, 60, 60), &pictures());
        EXPECT_EQ(page.find(L"i")->m_GetRect(), c.expected) << Text::m_ToUtf8(c.attributes);
    }
}

TEST(UIEltImage, MissingPicturesMeasureNothingAndDrawNothing)
{
    TestPage page;
    page.load(L"<Page><Image Name='gone' Source='missing.png'/><Image Name='i' Source='tile.png'/></Page>");
    EXPECT_EQ(page.find(L"gone")->m_GetDesiredSize(nullptr, &pictures()), CSize(0, 0));
    EXPECT_EQ(page.find(L"i")->m_GetDesiredSize(nullptr, &pictures()), CSize(48, 48));
    UIRecordingDrawing drawing(&pictures());
    page.find(L"gone")->m_DrawSelf(drawing, &page, page.m_GetLayout(), nullptr);
    EXPECT_TRUE(drawing.calls.empty());
    page.find(L"i")->m_SetRect(CRect(1, 2, 49, 50));
    page.find(L"i")->m_DrawSelf(drawing, &page, page.m_GetLayout(), nullptr);
    // The index is asked of the store because it is shared between tests, so the number should not
    // be written down here.
    const int index = pictures().m_GetImageIndex(CString(L"tile.png"));
    // The last number of the call is the dimmed flag, 0 here and 1 in the two checks below. The
    // recording keeps growing, hence back().
    EXPECT_EQ(drawing.calls.back(), "image " + std::to_string(index) + " 1 2 49 50 0 0");
    // Dimmed while its name is disabled or its page inactive.
    page.disabled = CString(L"i");
    page.find(L"i")->m_DrawSelf(drawing, &page, page.m_GetLayout(), nullptr);
    EXPECT_EQ(drawing.calls.back(), "image " + std::to_string(index) + " 1 2 49 50 0 1");
    // Cleared first, so that the inactive page alone accounts for the dimming checked next.
    page.disabled = CString();
    page.inactive = true;
    page.find(L"i")->m_DrawSelf(drawing, &page, page.m_GetLayout(), nullptr);
    EXPECT_EQ(drawing.calls.back(), "image " + std::to_string(index) + " 1 2 49 50 0 1");
}

// Draws the element named "s" at 30 x 20 and returns its calls. The drawing is done by a copy, so
// each case also proves that copying keeps the fill, the stroke and the rectangle.
std::vector<std::string> drawShape(const std::wstring& element)
{
    TestPage page;
    page.load(L"<Page>" + element + L"</Page>");
    page.find(L"s")->m_SetRect(CRect(0, 0, 30, 20));
    UIRecordingDrawing drawing;
    page.find(L"s")->m_Clone()->m_DrawSelf(drawing, &page, page.m_GetLayout(), nullptr);
    return drawing.calls;
}

TEST(UIEltShapes, RectanglesAndEllipses)
{
    // Colours are recorded as numbers with red in the lowest byte: #80FF0000 gives 255. For a
    // filled rectangle the alpha byte becomes the opacity, 0x65 being 101, and six digits mean
    // 255. A rectangle sets its pen before its brush, an ellipse the other way round, and the
    // comparison depends on that order.
    struct Case {
        std::wstring element;
        std::vector<std::string> calls;
    } cases[] = {
        {L"<Rectangle Name='s' Stroke='#696969' StrokeThickness='1'/>",
         {"pen 6908265 1 0", "brush 0 1 255", "rect 0 0 30 20"}},
        {L"<Rectangle Name='s' Fill='#000000'/>", {"fillrect 0 0 30 20 0 255"}},
        {L"<Rectangle Name='s' Fill='#65000000'/>", {"fillrect 0 0 30 20 0 101"}},
        // A colour name carries alpha 0: nothing shows.
        {L"<Rectangle Name='s' Fill='White'/>", {"fillrect 0 0 30 20 16777215 0"}},
        {L"<Ellipse Name='s' Stroke='#FFBDBDBD' StrokeThickness='2'/>",
         {"brush 0 1 255", "pen 12434877 2 0", "ellipse 0 0 30 20 0"}},
        {L"<Ellipse Name='s' Fill='#80FF0000'/>", {"brush 255 0 255", "ellipse 0 0 30 20 1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawShape(c.element), c.calls) << Text::m_ToUtf8(c.element);
}

} // namespace
