/*
 * Checks how text is named, measured and drawn through Cairo and Pango. Expected sizes come from a
 * separate Pango layout built here, so the drawing, its measurer and the free measuring functions
 * are compared with a result that does not pass through them. The drawing tests first measure a
 * text, derive from that size where its box or lines must lie, and then probe pixels at and just
 * outside the edges. The results depend on the Liberation and DejaVu fonts being installed on the
 * machine.
 */
#include "CairoCanvas.h"

#include "foundation/Text.h"

#include <pango/pangocairo.h>

#include <limits>

namespace {

using CairoText = CairoCanvas;

// The size Pango itself gives the text in that family, laid out on its own
// context at 72 dots per inch with unhinted metrics.
CSize PangoMeasure(const char* family, double size, bool bold, const CString& text)
{
    // The context is a new reference and is released at the end; the default font map belongs to
    // Pango and must not be released.
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(context, 72.0);
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted metrics leave the letter advances unrounded, so that widths do not drift by a
    // fraction of a pixel per letter.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    // The context keeps its own copy of the options, so they can be freed at once.
    cairo_font_options_destroy(options);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string(family);
    // Pango counts 1024 units to the pixel, so size 14 is passed as 14336.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    if (bold)
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    const std::string utf8 = Text::m_ToUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    // The division drops fractions: a width of 62000 units is 60.5 pixels and is returned as 60.
    // Exact comparisons with this result rely on the measured code cutting off in the same way.
    return CSize(logical.width / PANGO_SCALE, logical.height / PANGO_SCALE);
}

// The family Pango picks for the font description of a name.
std::string ResolvedFamily(const CString& fontName)
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, PangoFamilyFor(fontName));
    pango_font_description_set_absolute_size(wanted, 12 * PANGO_SCALE);
    // Pango loads the closest match when a family is missing, so only the description of the
    // loaded font tells whether the wanted face is really there.
    PangoFont* font = pango_context_load_font(context, wanted);
    PangoFontDescription* got = pango_font_describe(font);
    // The name belongs to the description, so it is copied into the string before the description
    // is freed.
    std::string family = pango_font_description_get_family(got);
    pango_font_description_free(got);
    pango_font_description_free(wanted);
    g_object_unref(font);
    g_object_unref(context);
    return family;
}

TEST(CairoFonts, NamesByFaceAndStyle)
{
    struct Case {
        int face, style;
        const wchar_t* name;
    };
    // Faces 0, 1 and 7 all give Arial. Underline leaves the name unchanged, Courier says Oblique
    // where Arial says Italic, and only a plain Arial carries the bare MT ending.
    const Case cases[] = {
        {0, 0, L"ArialMT"},
        {1, kFontBold, L"Arial-BoldMT"},
        {1, kFontItalic, L"Arial-ItalicMT"},
        {1, kFontBold | kFontItalic, L"Arial-BoldItalicMT"},
        {7, kFontUnderline, L"ArialMT"},
        {kFaceCourier, kFontItalic, L"Courier-Oblique"},
        {kFaceCourier, kFontBold | kFontItalic, L"Courier-BoldOblique"},
        {kFaceGillSans, 0, L"Gill Sans"},
        {kFaceGillSans, kFontBold, L"Gill Sans-Bold"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZORDrawItemFontCairo(c.style, c.face, 0, 0, 10.0f).m_GetFontName(), CString(c.name))
            << c.face << " " << c.style;
}

TEST(CairoFonts, NamesMapOntoInstalledFaces)
{
    struct Case {
        const wchar_t* name;
        const char* family;
    };
    // Style endings do not affect the family, and an unknown name falls back to Liberation Sans.
    const Case cases[] = {{L"ArialMT", "Liberation Sans"},    {L"Arial-BoldItalicMT", "Liberation Sans"},
                          {L"Courier-Oblique", "Liberation Mono"}, {L"Gill Sans-Bold", "Liberation Sans"},
                          {L"Tahoma", "DejaVu Sans"},           {L"NoSuchFont", "Liberation Sans"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(PangoFamilyFor(CString(c.name)), c.family);
        EXPECT_EQ(ResolvedFamily(CString(c.name)), c.family) << "the face is installed";
    }
}

TEST_F(CairoText, MeasuresAsPangoDoesWithAndWithoutADrawing)
{
    const CString text(L"Kitchen 3.45 m");
    const auto measurer = m_pDrawing->m_CreateTextMeasurer();
    ASSERT_TRUE(measurer);
    EXPECT_EQ(measurer->m_GetDPI(), 72);
    EXPECT_EQ(measurer->m_GetDefaultFontName(), CString(L"ArialMT"));

    m_pDrawing->m_SetFontSize(14, 0);
    const CSize size = m_pDrawing->m_MeasureText(text);
    EXPECT_EQ(size, PangoMeasure("Liberation Sans", 14, false, text));
    EXPECT_EQ(size, measurer->m_MeasureText(text, CString(L"ArialMT"), false, false, 0, 14.0f));
    // A lower bound, since the equalities above would also hold if every way of measuring returned
    // zero.
    EXPECT_GT(size.cx, 60);

    m_pDrawing->m_SetFontSize(14, kFontBold);
    const CSize bold = m_pDrawing->m_MeasureText(text);
    EXPECT_EQ(bold, PangoMeasure("Liberation Sans", 14, true, text));
    EXPECT_GT(bold.cx, size.cx);
    // The plain family name with the bold flag must measure the same as the drawing's own bold
    // style.
    EXPECT_EQ(bold, measurer->m_MeasureText(text, CString(L"Arial"), true, false, 0, 14.0f));

    EXPECT_EQ(measurer->m_MeasureText(text, CString(L"Tahoma"), false, false, 0, 14.0f),
              PangoMeasure("DejaVu Sans", 14, false, text));
    // Only the width of an empty text is checked, not its height.
    EXPECT_EQ(m_pDrawing->m_MeasureText(CString()).cx, 0);
}

// Sizes and layouts are kept by the text, the font and the size: a size
// that is not a number (a damaged plan's scale) is kept apart from every
// other, and the texts measured after it measure at their own sizes.
TEST(CairoFonts, KeptSizesAndLayoutsOfANotANumberSizeStandApart)
{
    const CString text(L"Landing 2.10 m");
    const CString font(L"ArialMT");
    const CSize expected = PangoMeasure("Liberation Sans", 14, false, text);
    // NaN compares unequal even to itself and is neither less nor greater than any number, so a
    // lookup by plain comparison could miss its entry or confuse it with another.
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    // The NaN size is measured before size 14, so that an entry wrongly shared between them would
    // show up in the checks that follow.
    const CSize tiny = MeasureTextSize(text, font, fNaN);
    EXPECT_LT(tiny.cx, expected.cx) << "drawn as one pixel";
    EXPECT_EQ(MeasureTextSize(text, font, 14.0f), expected);
    EXPECT_EQ(KeptTextLayout(text, font, fNaN).m_GetSize(), tiny);
    EXPECT_EQ(KeptTextLayout(text, font, 14.0f).m_GetSize(), expected);
}

TEST_F(CairoText, TextBoxAfterTheAlignmentShift)
{
    m_pDrawing->m_SetFontSize(20, 0);
    m_pDrawing->m_SetTextBackground(0, kGreen);
    const CString text(L"Hall");
    const CSize size = m_pDrawing->m_MeasureText(text);

    // Left aligned: the box starts at the point, a quarter height lower.
    m_pDrawing->m_TextOut(CPoint(10, 60), text);
    // The quarter is a whole number: a height of 23 moves the box down by 5, from 60 to 65.
    const int top = 60 + size.cy / 4;
    // Two opposite corner pixels must be green and the pixels one step outside each of the four
    // sides white, which pins the box to the exact measured size.
    EXPECT_EQ(pixel(10, top), kGreen);
    EXPECT_EQ(pixel(10 + size.cx - 1, top + size.cy - 1), kGreen);
    EXPECT_EQ(pixel(9, top), kWhite);
    EXPECT_EQ(pixel(10, top - 1), kWhite);
    EXPECT_EQ(pixel(10 + size.cx, top + 1), kWhite);
    EXPECT_EQ(pixel(10, top + size.cy), kWhite);
    int ink = 0;
    for (int y = top; y < top + size.cy; ++y)
        for (int x = 10; x < 10 + size.cx; ++x)
            ink += red(pixel(x, y)) < 0x80 ? 1 : 0;
    EXPECT_GT(ink, 20) << "black text on the box";

    // Centred: half the width to the left, a quarter height up.
    m_pDrawing->m_SetTextColourCentred(kRed);
    m_pDrawing->m_TextOut(CPoint(100, 150), text);
    // With a width of 37 the half is cut to 18 and the box starts at 82; a height of 23 puts its
    // top at 145.
    const int left = 100 - size.cx / 2;
    const int top2 = 150 - size.cy / 4;
    EXPECT_EQ(pixel(left, top2), kGreen);
    EXPECT_EQ(pixel(left - 1, top2), kWhite);
    EXPECT_EQ(pixel(left, top2 - 1), kWhite);
    int redInk = 0;
    for (int y = top2; y < top2 + size.cy; ++y)
        for (int x = left; x < left + size.cx; ++x)
            redInk += red(pixel(x, y)) > 0xC0 && green(pixel(x, y)) < 0x40 ? 1 : 0;
    EXPECT_GT(redInk, 20);
}

TEST_F(CairoText, TransparentBackgroundAndUnderline)
{
    m_pDrawing->m_SetFontSize(20, kFontUnderline);
    const CString text(L"Hall");
    const CSize size = m_pDrawing->m_MeasureText(text);
    m_pDrawing->m_TextOut(CPoint(10, 60), text);
    const int top = 60 + size.cy / 4;
    EXPECT_EQ(pixel(10, top), kWhite) << "no box in the default transparent mode";

    // The underline runs across the whole measured width near the box's
    // bottom, also under the gaps between the letters.
    int darkest = 0xFF;
    // The probe stays in the last measured column and keeps the darkest of eight rows around the
    // bottom edge, so the exact row of the underline does not matter. The limit of 0xC0 also
    // accepts a line that smoothing has spread over two rows.
    for (int y = top + size.cy - 6; y <= top + size.cy + 1; ++y)
        darkest = std::min(darkest, red(pixel(10 + size.cx - 1, y)));
    EXPECT_LT(darkest, 0xC0);
}

TEST_F(CairoText, WrappedTextAndItsRectangle)
{
    m_pDrawing->m_SetFontSize(16, 0);
    // The longer second line sets the width and the line break doubles the height, while the empty
    // rectangle passed in puts the result at (0, 0).
    const CDRect two = m_pDrawing->m_CalcTextRectD(CString(L"W\nWW"), CDRect());
    const CSize one = m_pDrawing->m_MeasureText(CString(L"WW"));
    EXPECT_EQ(two.m_Left(), 0.0);
    EXPECT_EQ(two.m_Top(), 0.0);
    // The rectangle keeps fractions and the measured size does not, so the width is cut to a whole
    // number before comparing.
    EXPECT_EQ(static_cast<int>(two.m_Width()), one.cx);
    EXPECT_NEAR(two.m_Height(), 2.0 * m_pDrawing->m_CalcTextRectD(CString(L"WW"), CDRect()).m_Height(), 0.01);
    EXPECT_EQ(m_pDrawing->m_CalcTextRect(CString(L"W\nWW"), CRect()),
              CRect(0, 0, static_cast<int>(two.m_Width()), static_cast<int>(two.m_Height())));
    EXPECT_EQ(pixel(20, 10), kWhite) << "measuring draws nothing";

    // Word wrapping inside the rectangle, and nothing drawn outside it.
    m_pDrawing->m_SetTextAlign(kBlack, 0);
    // At size 16 about two words fit into 80 pixels, so twelve words need about six lines, more
    // than the height of 60 holds. This tests the bottom edge as well as the wrapping.
    m_pDrawing->m_DrawTextInRect(CRect(20, 20, 100, 80),
                                 CString(L"wall wall wall wall wall wall wall wall wall wall wall wall"));
    // Counts dark pixels with the right and bottom edges left out, so neighbouring areas share no
    // pixel.
    const auto inkIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += red(pixel(x, y)) < 0x80 ? 1 : 0;
        return n;
    };
    EXPECT_GT(inkIn(20, 20, 100, 20 + one.cy), 10);
    EXPECT_GT(inkIn(20, 20 + one.cy, 100, 20 + 2 * one.cy), 10) << "a second line";
    EXPECT_EQ(inkIn(100, 0, kSize, kSize), 0);
    EXPECT_EQ(inkIn(0, 80, kSize, kSize), 0);
}

TEST_F(CairoText, MeasurerSplitsLines)
{
    const auto measurer = m_pDrawing->m_CreateTextMeasurer();
    const CString font(L"ArialMT");
    const float w1 = static_cast<float>(measurer->m_MeasureText(CString(L"alpha beta"), font, false, false, 0, 12).cx);
    const float w2 = static_cast<float>(measurer->m_MeasureText(CString(L"gamma"), font, false, false, 0, 12).cx);
    const std::vector<SplitLine> expected = {{CString(L"alpha beta"), w1}, {CString(L"gamma"), w2}};
    // Measured widths have lost their fraction, so a line of 53.7 reports 53 and needs the extra
    // pixel to fit. The space at the break belongs to neither line.
    EXPECT_EQ(measurer->m_SplitLines(CString(L"alpha beta gamma"), font, false, false, 12, w1 + 1, 0), expected);
    // An empty text gives no lines at all, not one empty line.
    EXPECT_TRUE(measurer->m_SplitLines(CString(), font, false, false, 12, 50, 0).empty());
    EXPECT_EQ(measurer->m_MeasureTextInWidth(CString(L"a\nbb"), font, false, false, 0, 12),
              measurer->m_MeasureText(CString(L"a\nbb"), font, false, false, 0, 12));
}

} // namespace
