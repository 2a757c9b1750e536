/*
 * Loads small page texts and checks how their background brushes are read and drawn.
 * drawBackground() parses one element named "e", gives it a 20 by 10 rectangle and returns the
 * recorded drawing calls; gradient() builds such an element from a template. The expected strings
 * show colours with red and blue exchanged.
 */
#include "ui/UITestPage.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> drawBackground(const std::wstring& element)
{
    TestPage page;
    page.load(L"<Page>" + element + L"</Page>");
    CUIEltObject* pElement = page.find(L"e");
    pElement->m_SetRect(CRect(0, 0, 20, 10));
    UIRecordingDrawing drawing;
    pElement->m_DrawBackground(drawing);
    return drawing.calls;
}

const wchar_t* const kGradient = L"<Box.Background><LinearGradientBrush StartPoint='%S' EndPoint='0.5,1'>"
                                 L"<GradientStop Color='#FFACC0EB' Offset='0'/>%M"
                                 L"<GradientStop Color='White' Offset='1'/></LinearGradientBrush></Box.Background>";

std::wstring gradient(const wchar_t* start, const wchar_t* middle)
{
    std::wstring text = kGradient;
    // Both placeholders must be present in the template: a failed search would make replace()
    // throw.
    text.replace(text.find(L"%S"), 2, start);
    text.replace(text.find(L"%M"), 2, middle);
    return L"<Box Name='e'>" + text + L"</Box>";
}

// In the plain fill, #DBB646 becomes 0x46B6DB, which is 4634331 in decimal, followed by alpha 255.
// An empty list means that nothing is drawn, as for the diagonal gradient or an empty picture
// name.
TEST(UIBrush, Cases)
{
    struct Case {
        std::wstring element;
        std::vector<std::string> calls;
    } cases[] = {
        {gradient(L"0.5,0", L""), {"gradrect 0 0 20 10 ebc0ac ffffff"}},
        {gradient(L"0,0", L""), {}},
        // The middle stop has no effect: the last one wins.
        {gradient(L"0.5,0", L"<GradientStop Color='#FF000000' Offset='0.5'/>"), {"gradrect 0 0 20 10 ebc0ac ffffff"}},
        {L"<Box Name='e'><Box.Background><ImageBrush ImageSource='C:/Work/App/Images/Button_Cancel.png'/>"
         L"</Box.Background></Box>",
         {"png button_cancel.png 0 0 20 10 1 0"}},
        {L"<Box Name='e' Background='#DBB646'/>", {"fillrect 0 0 20 10 4634331 255"}},
        {L"<Box Name='e'><Box.Background><ImageBrush ImageSource=''/></Box.Background></Box>", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawBackground(c.element), c.calls) << Text::m_ToUtf8(c.element);
}

TEST(UIBrush, GradientColoursAreKeptEvenWhenNotDrawn)
{
    TestPage page;
    page.load(L"<Page>" + gradient(L"0,0", L"") + L"</Page>");
    const UIBrush& brush = page.find(L"e")->m_GetBackground();
    // Kind 0 draws nothing, yet both stops have been read; the named White carries no alpha byte,
    // unlike the first colour.
    EXPECT_EQ(brush.m_nKind, 0);
    EXPECT_EQ(brush.m_nColour1, 0xFFACC0EBu);
    EXPECT_EQ(brush.m_nColour2, 0x00FFFFFFu);
}

TEST(UIBrush, ColourHelpersAndPictureNames)
{
    EXPECT_EQ(UIColourToDrawing(0xFFDBB646u), 0x46B6DB);
    EXPECT_EQ(UIColourAlpha(0x65000000u), 0x65);
    // Everything up to the Images folder is dropped; without such a folder the path stays, in
    // lower case and with backslashes.
    EXPECT_EQ(UIPictureName(CString(L"C:\\Dev\\Images\\Tick.PNG")), L"tick.png");
    EXPECT_EQ(UIPictureName(CString(L"Pics/Sub/A.png")), L"pics\\sub\\a.png");
}

} // namespace
