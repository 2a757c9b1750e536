/*
 * Checks text blocks, their inline runs and hyperlinks: how text is cleaned, which colour and font
 * a run ends up with, and where it is placed. A block holds its text in child runs, so most tests
 * fetch child 0 and draw it with the block or link as its parent, since unset values come from
 * there. Drawing is observed through the draw helper, measuring through WideMeasurer, whose fixed
 * character width lets positions be worked out by hand.
 */
#include "ui/UITestPage.h"

#include "drawing/FixedMeasurer.h"

#include <gtest/gtest.h>

namespace {

// Ten pixels a character, twenty high.
class WideMeasurer : public FixedMeasurer {
public:
    // The width depends on the number of characters alone, so font and size never alter the
    // geometry. They are noted on each call instead, giving faces and sizes one entry per
    // measurement, in the same order.
    CSize m_MeasureText(const CString& text, const CString& font, bool, bool, int, float size) override
    {
        faces.push_back(Text::m_ToUtf8(font));
        sizes.push_back(size);
        return CSize(text.GetLength() * 10, 20);
    }
    std::vector<float> sizes;
};

// The drawing colour and the font the element's text is drawn with.
struct Drawn {
    // Stays -1 when the element drew no text, which no expected colour equals.
    int colour = -1;
    std::string font;
    std::vector<std::string> texts;
};

// Reads the colour after drawing, so it is the last one set. The parent is passed on because a run
// takes what it lacks from it.
Drawn draw(TestPage& page, CUIEltObject* pElement, UIEltContainer* pParent)
{
    UIRecordingDrawing drawing;
    pElement->m_DrawSelf(drawing, &page, pParent, nullptr);
    Drawn drawn;
    drawn.texts = drawing.texts;
    if (!drawing.texts.empty())
        drawn.colour = drawing.m_GetTextSettings().m_GetColour();
    // Keeps the last call that begins with "font", the one in force when drawing ended.
    for (const std::string& call : drawing.calls)
        if (call.rfind("font", 0) == 0)
            drawn.font = call;
    return drawn;
}

TEST(UIEltText, InlineTextLosesItsLineBreaksAndIndentation)
{
    TestPage page;
    // The white space on each side of the word, line breaks and tab included, shrinks to one
    // space. It is not trimmed away, because a neighbouring run may need the gap.
    page.load(L"<Page><TextBlock Name='t'>\r\n      Word\t \r\n  </TextBlock></Page>");
    CUIEltObject* pBlock = page.find(L"t");
    ASSERT_EQ(pBlock->m_GetChildCount(), 1);
    EXPECT_EQ(pBlock->m_GetChild(0)->m_GetDisplayText(), L" Word ");
    EXPECT_EQ(pBlock->m_GetTextOf(), L" Word ");
}

TEST(UIEltText, ForegroundColours)
{
    // The text colour has blue in the high byte, so #7AE8A4 turns into 0xA4E87A. White and Black
    // are understood as names; Red is not and falls back to black.
    struct Case {
        const wchar_t* value;
        int colour;
    } cases[] = {{L"White", 0xFFFFFF}, {L"Black", 0}, {L"Red", 0}, {L"#FF878787", 0x878787}, {L"#7AE8A4", 0xA4E87A}};
    for (const Case& c : cases) {
        TestPage page;
        page.load(std::wstring(L"<Page><TextBlock Name='t' Foreground='") + c.value + L"'>x</TextBlock></Page>");
        CUIEltObject* pRun = page.find(L"t")->m_GetChild(0);
        EXPECT_EQ(draw(page, pRun, page.find(L"t")).colour, c.colour) << Text::m_ToUtf8(c.value);
    }
}

TEST(UIEltText, RunsInheritTheBlocksFontAndFaces)
{
    TestPage page;
    page.load(L"<Page><TextBlock Name='t' FontSize='20' FontWeight='Bold'>x</TextBlock>"
              L"<Hyperlink Name='tahoma' FontFamily='Tahoma' Text='y'/>"
              L"<Hyperlink Name='segoe' FontFamily='Segoe UI' Text='z'/></Page>");
    CUIEltObject* pRun = page.find(L"t")->m_GetChild(0);
    EXPECT_EQ(pRun->m_GetFontSize(), 20);
    // Size 20, face 1, 2700, 0, bold.
    EXPECT_EQ(draw(page, pRun, page.find(L"t")).font, "font 20 1 2700 0 2");
    EXPECT_EQ(draw(page, page.find(L"tahoma"), page.m_GetLayout()).font, "font 12 0 2700 0 0");
    EXPECT_EQ(draw(page, page.find(L"segoe"), page.m_GetLayout()).font, "font 12 2 2700 0 0");
    // A block with runs draws nothing itself.
    EXPECT_TRUE(draw(page, page.find(L"t"), page.m_GetLayout()).texts.empty());

    // Measuring and drawing choose faces separately. The unnamed face and Tahoma are both measured
    // as Arial but drawn with faces 1 and 0; Segoe UI is measured as Gill Sans and drawn with face
    // 2.
    WideMeasurer measurer;
    page.find(L"t")->m_Measure(nullptr, &measurer, true, true);
    page.find(L"tahoma")->m_Measure(nullptr, &measurer, true, true);
    page.find(L"segoe")->m_Measure(nullptr, &measurer, true, true);
    EXPECT_EQ(measurer.faces, (std::vector<std::string>{"Arial", "Arial", "Gill Sans"}));
    EXPECT_EQ(measurer.sizes.front(), 20.0f);
}

TEST(UIEltText, LinkColours)
{
    TestPage page;
    page.load(L"<Page><TextBlock Name='plain'><Hyperlink Name='a' Click='a_Click'>support</Hyperlink></TextBlock>"
              L"<TextBlock Name='coloured'><Hyperlink Name='b' Foreground='#FF7AE8A4'>x</Hyperlink></TextBlock>"
              L"<TextBlock Name='grey' Foreground='#FF878787'><Hyperlink Name='c'>x</Hyperlink></TextBlock></Page>");
    // Draws the text run inside a link, with the link as parent, since the link's colour shows on
    // its run.
    const auto inner = [&](const wchar_t* name) { return draw(page, page.find(name)->m_GetChild(0), page.find(name)); };
    // Blue is the default for a link. Its own Foreground replaces it, and so does one set on the
    // enclosing block.
    EXPECT_EQ(inner(L"a").colour, 0xFF0000);
    EXPECT_EQ(inner(L"b").colour, 0xA4E87A);
    EXPECT_EQ(inner(L"c").colour, 0x878787);
    page.disabled = CString(L"a");
    // The page disables the link by name, and the run inside turns grey with it.
    EXPECT_EQ(inner(L"a").colour, 0xC0C0C0);
    // This link has no Click attribute: being a hyperlink is enough to be clickable.
    EXPECT_TRUE(page.find(L"c")->m_IsClickable());
    EXPECT_TRUE(page.find(L"c")->m_Clone()->m_IsHyperlink());
    // Setting the link's text sets its run's.
    page.find(L"a")->m_SetText(CString(L"help"));
    EXPECT_EQ(page.find(L"a")->m_GetChild(0)->m_GetDisplayText(), L"help");
}

TEST(UIEltText, BlockLaysItsRunsOnOneLine)
{
    TestPage page;
    page.load(L"<Page><TextBlock Name='t' Margin='3,1' HorizontalAlignment='Left' VerticalAlignment='Top'>"
              L"0123456789<Hyperlink Name='h'>abcdef</Hyperlink></TextBlock>"
              L"<TextBlock Name='gone' Visibility='Collapsed'>abc</TextBlock></Page>");
    WideMeasurer measurer;
    page.layout(CRect(0, 0, 400, 100), nullptr, &measurer);
    CUIEltObject* pBlock = page.find(L"t");
    // The runs stand a pixel apart and the block counts that pixel, so
    // its measured width (less the margins) ends where the link ends.
    EXPECT_EQ(pBlock->m_GetMeasuredSize(), CSize(160 + 1 + 6, 20 + 2));
    // The margin puts the first run at 3, and ten characters end it at 103. After the one-pixel
    // gap the link's six characters run from 104 to 164.
    EXPECT_EQ(pBlock->m_GetChild(0)->m_GetRect(), CRect(3, 1, 103, 21));
    EXPECT_EQ(page.find(L"h")->m_GetRect(), CRect(104, 1, 164, 21));
    EXPECT_EQ(page.find(L"gone")->m_GetMeasuredSize(), CSize(0, 0));
}

TEST(UIEltText, CentredAcrossTheBlocksWidth)
{
    TestPage page;
    page.load(L"<Page><TextBlock Name='t' Width='550' TextAlignment='Center' HorizontalAlignment='Left' "
              L"VerticalAlignment='Top'>abcdefghij</TextBlock></Page>");
    WideMeasurer measurer;
    page.layout(CRect(0, 0, 1000, 100), nullptr, &measurer);
    // The run of 100 pixels centred across 550 from the block's left.
    EXPECT_EQ(page.find(L"t")->m_GetChild(0)->m_GetRect().left, 275 - 50);
}

} // namespace
