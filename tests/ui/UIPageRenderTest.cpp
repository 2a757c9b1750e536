// A page of every element kind laid out with the Cairo back end's text
// measurer and drawn into an image.

#include "ui/UITestPage.h"

#include "platform/CairoCanvas.h"
#include "platform/cairo/PictureCairo.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// One picture, a 20 x 20 magenta square written as a PNG file at start.
class SwatchPictures : public CPNGCreator {
public:
    SwatchPictures()
    {
        std::filesystem::create_directories(QUORIN_RENDER_DIR);
        m_path = std::string(QUORIN_RENDER_DIR) + "/swatch-source.png";
        cairo_surface_t* pSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
        cairo_t* pContext = cairo_create(pSurface);
        cairo_set_source_rgb(pContext, 1, 0, 1);
        cairo_paint(pContext);
        cairo_destroy(pContext);
        cairo_surface_write_to_png(pSurface, m_path.c_str());
        cairo_surface_destroy(pSurface);
    }
    std::unique_ptr<CZORPNG> m_CreatePNG(const CString& strName) override
    {
        if (strName != L"swatch.png")
            return nullptr;
        return std::make_unique<CZORPNGCairo>(strName, Text::m_FromUtf8(m_path));
    }

private:
    std::string m_path;
};

class UIPageRender : public CairoCanvas {
protected:
    CSize m_GetCanvasSize() const override { return CSize(320, 240); }
    CPNGStore* m_StorePointer() override { return &m_store; }

    CPNGStore m_store{std::make_unique<SwatchPictures>()};
};

const wchar_t* const kPage =
    L"<Page Width='320' Height='240' Title='Every kind' x:Class='Test'>"
    L"<Grid Name='root'>"
    L"<Grid.Background><LinearGradientBrush StartPoint='0.5,0' EndPoint='0.5,1'>"
    L"<GradientStop Color='#FF4060C0' Offset='0'/><GradientStop Color='White' Offset='1'/>"
    L"</LinearGradientBrush></Grid.Background>"
    L"<Grid.RowDefinitions><RowDefinition Height='60'/><RowDefinition Height='*'/></Grid.RowDefinitions>"
    L"<Grid.ColumnDefinitions><ColumnDefinition Width='160'/><ColumnDefinition Width='*'/>"
    L"</Grid.ColumnDefinitions>"
    L"<Border Name='frame' Grid.Row='0' BorderBrush='#FFFF0000' BorderThickness='0,0,0,3' Width='140' Height='40' "
    L"Background='#FFFFFF00'/>"
    L"<TextBlock Name='label' Grid.Row='0' Grid.Column='1' FontSize='14' Foreground='Black' "
    L"HorizontalAlignment='Left' VerticalAlignment='Top' Margin='4,4'>Survey <Hyperlink Name='help' "
    L"Click='help_Click'>help</Hyperlink></TextBlock>"
    L"<CheckBox Name='granite' Grid.Row='0' Grid.Column='1' HorizontalAlignment='Left' VerticalAlignment='Bottom' "
    L"Margin='4,4'>Granite</CheckBox>"
    L"<StackPanel Name='shapes' Grid.Row='1' Orientation='Horizontal' HorizontalAlignment='Left' "
    L"VerticalAlignment='Top' Margin='10,10'>"
    L"<Rectangle Name='red' Width='40' Height='40' Fill='#FFFF0000' Stroke='#000000' StrokeThickness='1'/>"
    L"<Ellipse Name='green' Width='40' Height='40' Fill='#FF00A000'/>"
    L"<Canvas Name='canvas' Width='50' Height='40'><Image Name='pic' Canvas.Left='15' Canvas.Top='10' "
    L"Source='D:\\Art\\Images\\Swatch.png'/></Canvas></StackPanel>"
    L"<TextBox Name='box' Grid.Row='1' Grid.Column='1' Width='120' Height='24' BorderBrush='#FF000000' "
    L"HorizontalAlignment='Left' VerticalAlignment='Bottom' Margin='4,4'/>"
    L"</Grid></Page>";

TEST_F(UIPageRender, EveryKindDrawsWhereItWasLaidOut)
{
    TestPage page;
    page.load(kPage);
    CZORDrawTextMeasurerCairo measurer;
    page.layout(CRect(0, 0, 320, 240), &m_store, &measurer);
    page.m_Draw(*m_pDrawing, nullptr, false, false, false, 72);

    const CRect rcRed = page.find(L"red")->m_GetRect();
    // The panel's rectangle holds its margins; a fixed-size child is
    // centred in its slot.
    EXPECT_TRUE(rcRed == CRect(10, 80, 50, 120));
    EXPECT_EQ(pixel(30, 100), kRed);
    // The ellipse one pixel after the rectangle; its corner shows the
    // gradient behind.
    EXPECT_EQ(page.find(L"green")->m_GetRect().left, 51);
    EXPECT_EQ(pixel(71, 100), 0x00A000);
    EXPECT_NE(pixel(52, 81), 0x00A000);
    // The picture at its canvas offset.
    EXPECT_TRUE(page.find(L"pic")->m_GetRect() == CRect(107, 90, 127, 110));
    EXPECT_EQ(pixel(117, 100), 0xFF00FF);
    // The border's yellow background and its red bottom line.
    const CRect rcFrame = page.find(L"frame")->m_GetRect();
    EXPECT_EQ(pixel(rcFrame.left + 5, rcFrame.top + 5), 0x00FFFF);
    EXPECT_EQ(pixel(rcFrame.left + 5, rcFrame.bottom), kRed);
    // The gradient darker at the top than at the bottom.
    EXPECT_LT(red(pixel(300, 2)), red(pixel(300, 237)));
    // The text box is white inside its black frame.
    const CRect rcBox = page.find(L"box")->m_GetRect();
    EXPECT_TRUE(rcBox == CRect(164, 204, 292, 236));
    EXPECT_EQ(pixel(rcBox.left + 60, rcBox.top + 12), kWhite);
    // The label's runs stand next to each other, the link after the text.
    EXPECT_GT(page.find(L"help")->m_GetRect().left, page.find(L"label")->m_GetChild(0)->m_GetRect().right);
}

} // namespace
