/*
 * Checks how a picture store finds PNG files by name, how a Cairo drawing paints them, and how a
 * screen save puts a view back. The picture tests ask for names, which the store looks up in an
 * images folder written to disk for each test, and then read back pixels, sizes, the store's count
 * or the error log. Indices depend on the order in which a test first asks for names, so its
 * requests cannot be reordered freely. The screen save test needs no files and runs on the plain
 * canvas fixture.
 */
#include "CairoCanvas.h"

#include "app/ZORBaseApp.h"
#include "drawing/Picture.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "platform/cairo/PictureCairo.h"
#include "platform/cairo/ScreenSaveCairo.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// An images folder in a fresh application data folder, holding a red
// 200 x 100 "Stairs.png", a green 10 x 10 "Sub/Tick.png" and a file that is
// not a picture; and a picture outside the images folder.
class CairoPictures : public CairoCanvas {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so pattern holds the real folder name
        // only after the call.
        std::string pattern = (fs::temp_directory_path() / "picturesXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        FileSystem::m_SetAppSupportFolder(CString(m_root.wstring()));
        const fs::path images = m_root / "AppData" / "images";
        fs::create_directories(images / "Sub");
        writePNG(images / "Stairs.png", 200, 100, 1, 0, 0);
        writePNG(images / "Sub" / "Tick.png", 10, 10, 0, 1, 0);
        writePNG(m_root / "AppData" / "secret.png", 10, 10, 0, 0, 1);
        std::ofstream(images / "notes.png") << "not a picture";
        // The store is made before the base set-up and freed after the base tear-down, because
        // m_StorePointer lends it out as a raw pointer.
        m_pStore = std::make_unique<CPNGStore>(std::make_unique<CPNGCreatorCairo>());
        CairoCanvas::SetUp();
    }

    void TearDown() override
    {
        CairoCanvas::TearDown();
        m_pStore.reset();
        // This setting belongs to no fixture object, so without the call it would still name the
        // deleted folder when later tests run.
        FileSystem::m_SetAppSupportFolder(CString());
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    CPNGStore* m_StorePointer() override { return m_pStore.get(); }

    // The colour parts run from 0 to 1, as Cairo takes them, not from 0 to 255.
    static void writePNG(const fs::path& path, int w, int h, double r, double g, double b)
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* c = cairo_create(s);
        cairo_set_source_rgb(c, r, g, b);
        cairo_paint(c);
        cairo_destroy(c);
        cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
    }

    // Gives an empty text when no log has been written.
    std::string errorLog() const
    {
        std::ifstream in(m_root / "AppData" / "errorlog.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static int occurrences(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    fs::path m_root;
    std::unique_ptr<CPNGStore> m_pStore;
};

TEST_F(CairoPictures, FoundIgnoringCaseAndSeparators)
{
    const int stairs = m_pStore->m_GetImageIndex(CString(L"stairs.PNG"));
    ASSERT_EQ(stairs, 0);
    // The entry keeps the spelling it was first asked for, not that of the file on disk.
    EXPECT_EQ(m_pStore->m_GetImageAt(stairs)->m_GetName(), CString(L"stairs.PNG"));
    EXPECT_EQ(m_pStore->m_GetImageSize(CString(L"Stairs.png")), CSize(200, 100));
    EXPECT_EQ(m_pStore->m_GetImageSize(CString(L"sub\\TICK.png")), CSize(10, 10));
    EXPECT_EQ(m_pStore->m_GetImageSize(CString(L"Sub/Tick.png")), CSize(10, 10)) << "the same name with '/'";
    // The store tells names apart by their text: with a backslash and with
    // "/" they are two names of one file.
    EXPECT_EQ(m_pStore->m_GetCount(), 3);
    EXPECT_EQ(CZORPNGCairo::m_GetPath(CString(L"Sub\\Tick.png")),
              CString((m_root / "AppData" / "images" / "Sub" / "Tick.png").wstring()));
}

TEST_F(CairoPictures, FittedDimmedAndStretched)
{
    // 200 x 100 fitted into 100 x 100 at (0, 0): 100 x 50 about (50, 50).
    m_pDrawing->m_DrawPNG(CString(L"Stairs.png"), CRect(0, 0, 100, 100), false, false);
    // Half scale leaves the picture on rows 25 to 74, so row 26 is red while rows 24 and 76 stay
    // white.
    EXPECT_EQ(pixel(50, 50), kRed);
    EXPECT_EQ(pixel(50, 26), kRed);
    EXPECT_EQ(pixel(50, 24), kWhite);
    EXPECT_EQ(pixel(50, 76), kWhite);

    // Dimmed: 0.4 of red over white.
    m_pDrawing->m_DrawPNG(CString(L"Stairs.png"), CRect(100, 0, 200, 100), false, true);
    const int dimmed = pixel(150, 50);
    EXPECT_EQ(red(dimmed), 0xFF);
    // Green and blue are 0 in the picture, so only the white beneath shows: 0.6 x 255 = 153.
    EXPECT_NEAR(green(dimmed), 153, 2);
    EXPECT_NEAR(blue(dimmed), 153, 2);

    // Stretched: the whole rectangle, dimmed or not.
    m_pDrawing->m_DrawPNG(CString(L"Stairs.png"), CRect(0, 100, 50, 200), true, true);
    // Fitted, the picture would be 50 x 25 and cover only the rows around 150; red at 102 and 197
    // shows it fills the height. Pure red also shows that the dimming flag has no effect here.
    EXPECT_EQ(pixel(25, 102), kRed);
    EXPECT_EQ(pixel(25, 197), kRed);
    EXPECT_EQ(pixel(51, 150), kWhite);

    // At a point: its own size from the corner.
    m_pDrawing->m_DrawPNGAt(CString(L"sub/tick.png"), CPoint(150, 150));
    EXPECT_EQ(pixel(155, 155), kGreen);
    EXPECT_EQ(pixel(161, 155), kWhite);
}

TEST_F(CairoPictures, MissingAndRefusedPicturesAreLoggedOnce)
{
    EXPECT_EQ(m_pStore->m_GetImageIndex(CString(L"nothere.png")), -1);
    // Differs from the name before only in case, so it must not add a second log entry.
    EXPECT_EQ(m_pStore->m_GetImageIndex(CString(L"NotHere.png")), -1);
    EXPECT_FALSE(m_pDrawing->m_DrawPNG(CString(L"nothere.png"), CRect(0, 0, 100, 100), true, false));
    // All three lead to a file that exists, so -1 comes from refusing the name and not from a
    // failed search. Each is asked for twice to show that the repeat is not logged.
    for (const wchar_t* outside : {L"../secret.png", L"..\\secret.png", L"Sub/../../secret.png"}) {
        EXPECT_EQ(m_pStore->m_GetImageIndex(CString(outside)), -1) << CString(outside).GetLength();
        EXPECT_EQ(m_pStore->m_GetImageIndex(CString(outside)), -1);
    }
    const std::string absolute = Text::m_ToUtf8(CString((m_root / "AppData" / "secret.png").wstring()));
    EXPECT_EQ(m_pStore->m_GetImageIndex(Text::m_FromUtf8(absolute)), -1);
    EXPECT_EQ(m_pStore->m_GetCount(), 0);
    EXPECT_EQ(pixel(50, 50), kWhite);

    const std::string log = errorLog();
    EXPECT_EQ(occurrences(log, "Picture not found: nothere.png"), 1) << log;
    EXPECT_EQ(occurrences(log, "Picture not found: "), 1) << log;
    // Three relative names and the absolute one, each logged once.
    EXPECT_EQ(occurrences(log, "Picture name refused"), 4) << log;
    EXPECT_EQ(log.substr(0, 4), "\r\n\r\n");
}

TEST_F(CairoPictures, AFileThatIsNotAPictureDrawsNothing)
{
    const int index = m_pStore->m_GetImageIndex(CString(L"notes.png"));
    // The file exists, so it gets an index even though it cannot be read as a picture; its size is
    // then 0 x 0.
    ASSERT_EQ(index, 0);
    EXPECT_EQ(m_pStore->m_GetImageSize(CString(L"notes.png")), CSize(0, 0));
    m_pDrawing->m_DrawImage(index, CRect(0, 0, 100, 100), true, false);
    m_pDrawing->m_DrawImage(index, CRect(0, 0, 100, 100), false, false);
    // Only index 0 exists, so 5 is out of range and must draw nothing.
    m_pDrawing->m_DrawImage(5, CRect(0, 0, 100, 100), false, false);
    EXPECT_EQ(pixel(50, 50), kWhite);
}

TEST_F(CairoCanvas, ScreenSaveKeepsThePictureOfTheView)
{
    CCairoScreenPicture picture;
    // Shares the fixture's context, so pixel() sees what it paints, but unlike m_pDrawing it has a
    // place to keep the picture.
    CZORDrawCairo drawing(m_pContext, &m_mapping, nullptr, Quorin::Units::Metres, &picture);
    drawing.m_FillRect(CRect(0, 0, kSize, kSize), kRed);
    const auto save = drawing.m_CreateScreenSave();
    save->m_SaveScreen();
    ASSERT_TRUE(picture.m_HasPicture());
    drawing.m_FillRect(CRect(0, 0, kSize, kSize), kBlue);
    drawing.m_FillRect(CRect(10, 10, 20, 20), kGreen);
    EXPECT_EQ(pixel(15, 15), kGreen);
    save->m_RestoreScreen();
    EXPECT_EQ(pixel(15, 15), kRed);
    // Far from the green square, this pixel was only blue, so red here shows that the whole view
    // came back.
    EXPECT_EQ(pixel(150, 150), kRed);

    // Without a place to keep the picture nothing is saved or restored.
    m_pDrawing->m_FillRect(CRect(0, 0, kSize, kSize), kBlue);
    const auto none = m_pDrawing->m_CreateScreenSave();
    none->m_SaveScreen();
    none->m_RestoreScreen();
    EXPECT_EQ(pixel(15, 15), kBlue);
}

} // namespace
