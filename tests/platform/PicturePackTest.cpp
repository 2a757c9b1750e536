// The picture pack built into the program: its text and byte format, the
// pictures against their list, every picture the program names being in
// it, and a contact sheet of all of them for a person to look at.

#include "app/ImagesFolder.h"
#include "documents/XmlDocument.h"
#include "drawing/Drawing.h"
#include "foundation/Archive.h"
#include "foundation/EmbeddedPages.h"
#include "foundation/ItemCodeTable.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"
#include "geometry/Mapping.h"
#include "platform/cairo/DrawCairo.h"
#include "platform/generated/GeneratedDataIpad.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <map>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct PackEntry {
    CString name;
    std::vector<unsigned char> data;
};

struct Listed {
    std::string name;
    int width = 0, height = 0;
    std::string source;
};

// The pack as the images check reads it: the tag buffer decoded, then the
// count and the entries read with the archive's formats. False when an
// entry ends early; nLeft is what follows the last entry.
bool DecodePack(const CString& text, std::vector<PackEntry>& entries, int64_t& nLeft)
{
    CXmlDocument doc(text);
    CXMemFile file;
    if (!doc.m_Tag2File(file, CString()))
        return false;
    CArchive ar(&file, 1);
    unsigned int nCount = 0;
    try {
        ar >> nCount;
        for (unsigned int i = 0; i < nCount; ++i) {
            PackEntry entry;
            unsigned int nSize = 0;
            ar >> entry.name >> nSize;
            entry.data.resize(nSize);
            if (nSize != 0 && ar.Read(entry.data.data(), nSize) != nSize)
                return false;
            entries.push_back(std::move(entry));
        }
    } catch (const std::exception&) {
        return false;
    }
    nLeft = ar.GetBytesAvailable();
    return true;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<Listed> ReadList()
{
    std::vector<Listed> list;
    std::istringstream in(ReadFile(QUORIN_SOURCE_DIR "/ui/pictures/pictures.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Listed entry;
        std::string size;
        if (!(words >> entry.name) || entry.name[0] == '#')
            continue;
        words >> size >> entry.source;
        entry.width = std::stoi(size);
        entry.height = std::stoi(size.substr(size.find('x') + 1));
        list.push_back(entry);
    }
    return list;
}

std::string Narrow(const CString& text)
{
    return Text::m_ToUtf8(text);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

uint32_t BigEndian(const std::vector<unsigned char>& data, size_t at)
{
    return (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) | (uint32_t(data[at + 2]) << 8) | data[at + 3];
}

// The picture of a pack entry as an image surface (the caller destroys it).
cairo_surface_t* DecodePng(const PackEntry& entry)
{
    struct Reader {
        const std::vector<unsigned char>* pData;
        size_t at;
    } reader{&entry.data, 0};
    return cairo_image_surface_create_from_png_stream(
        [](void* pClosure, unsigned char* pOut, unsigned int nLength) {
            auto* r = static_cast<Reader*>(pClosure);
            if (r->pData->size() - r->at < nLength)
                return CAIRO_STATUS_READ_ERROR;
            std::copy_n(r->pData->data() + r->at, nLength, pOut);
            r->at += nLength;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
}

class PicturePack : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_text = new CString(CGeneratedData_ipad().m_GetImagePackText());
        s_entries = new std::vector<PackEntry>();
        s_bDecoded = DecodePack(*s_text, *s_entries, s_nLeft);
    }
    static void TearDownTestSuite()
    {
        delete s_text;
        delete s_entries;
    }

    static CString* s_text;
    static std::vector<PackEntry>* s_entries;
    static bool s_bDecoded;
    static int64_t s_nLeft;
};

CString* PicturePack::s_text = nullptr;
std::vector<PackEntry>* PicturePack::s_entries = nullptr;
bool PicturePack::s_bDecoded = false;
int64_t PicturePack::s_nLeft = -1;

} // namespace

TEST_F(PicturePack, TextIsAnUncompressedTagBufferAndTheOtherPacksAreEmpty)
{
    ASSERT_GT(s_text->GetLength(), 8);
    EXPECT_EQ(s_text->imp.substr(0, 8), L"09999999");
    // Base64 fills to a whole number of four-character groups.
    EXPECT_EQ((s_text->GetLength() - 8) % 4, 0);
    EXPECT_EQ(s_text->imp.find_first_not_of(
                  L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=", 8),
              std::wstring::npos);
    // Joined anew at each call, always the same.
    EXPECT_EQ(CGeneratedData_ipad().m_GetImagePackText(), *s_text);

    CGeneratedData_ipad data;
    const CGeneratedDataBase& base = data;
    EXPECT_TRUE(base.m_GetPackText2().IsEmpty());
    EXPECT_TRUE(base.m_GetPackText3().IsEmpty());
    EXPECT_TRUE(base.m_GetPackText4().IsEmpty());
}

TEST_F(PicturePack, BytesStartWithTheCountAndAWideArchiveName)
{
    CXmlDocument doc(*s_text);
    ASSERT_GT(doc.m_Tag2Buffer(CString()), 8u);
    const std::vector<unsigned char>& bytes = doc.m_GetBuffer();
    // 345 little-endian, then 0xFF 0xFE 0xFF, 17 characters, "s" "e" in UTF-16LE.
    const std::vector<unsigned char> start = {0x59, 0x01, 0, 0, 0xFF, 0xFE, 0xFF, 17, 's', 0, 'e', 0};
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 12), start);
}

TEST_F(PicturePack, HoldsEveryListedPictureInOrderAsAPngOfItsSize)
{
    ASSERT_TRUE(s_bDecoded);
    EXPECT_EQ(s_nLeft, 0) << "bytes after the last entry";
    const std::vector<Listed> list = ReadList();
    ASSERT_EQ(list.size(), 345u);
    ASSERT_EQ(s_entries->size(), 345u);
    EXPECT_EQ(Narrow(s_entries->front().name), "seperator_1px.png");

    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        const PackEntry& entry = (*s_entries)[i];
        SCOPED_TRACE(list[i].name);
        EXPECT_EQ(Narrow(entry.name), list[i].name);
        EXPECT_TRUE(names.insert(Lower(Narrow(entry.name))).second) << "the name differs from another only by case";
        ASSERT_GE(entry.data.size(), 24u);
        EXPECT_EQ(std::vector<unsigned char>(entry.data.begin(), entry.data.begin() + 8),
                  (std::vector<unsigned char>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
        EXPECT_EQ(BigEndian(entry.data, 16), uint32_t(list[i].width));
        EXPECT_EQ(BigEndian(entry.data, 20), uint32_t(list[i].height));
    }
}

TEST(PictureList, EveryPictureIsDrawnFromASourceOfItsOwn)
{
    // No picture is left as the generator's placeholder tile.
    for (const Listed& entry : ReadList())
        EXPECT_TRUE(entry.source == "svg" || entry.source == "item") << entry.name << ": " << entry.source;
}

TEST_F(PicturePack, SizesThePagesRelyOnAreKept)
{
    struct Size {
        const char* name;
        uint32_t width, height;
    };
    const Size sizes[] = {{"bt_separator.png", 1, 48}, {"spacer.png", 8, 48},        {"cancel.png", 48, 48},
                          {"BigHelp.png", 64, 64},     {"bg_saving.png", 354, 142},  {"bt_floortext.png", 35, 12},
                          {"add_room_background.png", 140, 60}};
    for (const Size& size : sizes) {
        const auto it = std::find_if(s_entries->begin(), s_entries->end(),
                                     [&](const PackEntry& entry) { return Narrow(entry.name) == size.name; });
        ASSERT_NE(it, s_entries->end()) << size.name;
        EXPECT_EQ(BigEndian(it->data, 16), size.width) << size.name;
        EXPECT_EQ(BigEndian(it->data, 20), size.height) << size.name;
    }
    // Labels of tick boxes start 17 pixels in.
    for (const char* name : {"TickboxTicked.png", "TickboxUnticked.png", "RadioSelected.png", "RadioUnselected.png"}) {
        const auto it = std::find_if(s_entries->begin(), s_entries->end(),
                                     [&](const PackEntry& entry) { return Narrow(entry.name) == name; });
        ASSERT_NE(it, s_entries->end()) << name;
        EXPECT_LE(BigEndian(it->data, 16), 16u) << name;
    }
}

TEST_F(PicturePack, EveryPictureTheProgramNamesIsInIt)
{
    std::set<std::string> packed;
    for (const PackEntry& entry : *s_entries)
        packed.insert(Lower(Narrow(entry.name)));

    // ".png" names written in the code, and the pictures the pages show.
    const std::regex literal("\"([A-Za-z0-9_.-]+\\.png)\"");
    const std::regex source("(?:Source|ImageSource)\\s*=\\s*[\"']([^\"']+\\.png)[\"']", std::regex::icase);
    std::set<std::string> named;
    for (const auto& file : std::filesystem::recursive_directory_iterator(QUORIN_SOURCE_DIR)) {
        const std::string ext = file.path().extension().string();
        const bool bCode = ext == ".cpp" || ext == ".h";
        if (!bCode && ext != ".xaml")
            continue;
        const std::string text = ReadFile(file.path());
        const std::regex& pattern = bCode ? literal : source;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
            named.insert((*it)[1].str());
    }
    // A page names its pictures by a path ("/Images/door_single.png"); the
    // pack holds the file names.
    for (const std::string& name : named)
        EXPECT_EQ(packed.count(Lower(name.substr(name.find_last_of('/') + 1))), 1u)
            << name << " is named but not in the pack";
}

// Every palette button a typed item code picks has its picture in the pack:
// the picture its page shows, or, for a palette the program does not carry
// yet, the one the list draws from that button. A picture the list draws
// from a button is the one its page shows.
TEST_F(PicturePack, EveryItemCodeButtonHasItsPicture)
{
    std::set<std::string> packed;
    for (const PackEntry& entry : *s_entries)
        packed.insert(Lower(Narrow(entry.name)));
    std::map<std::string, std::string> drawnFrom; // "page/element" -> picture
    std::istringstream in(ReadFile(QUORIN_SOURCE_DIR "/ui/pictures/pictures.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, size, source, target;
        if ((words >> name >> size >> source >> target) && source == "item")
            drawnFrom[target] = name;
    }
    std::map<CString, CString> pages;
    InsertEmbeddedPages(pages, kEmbeddedPages, kEmbeddedPagesCount);

    ASSERT_FALSE(ItemCodeTable::m_GetRows().empty());
    for (const ItemCodeRow& row : ItemCodeTable::m_GetRows()) {
        const std::string target = Narrow(row.pszTarget);
        SCOPED_TRACE(target);
        const size_t nSlash = target.find('/');
        const auto page = pages.find(Text::m_FromUtf8(target.substr(0, nSlash)));
        const auto drawn = drawnFrom.find(target);
        std::string picture;
        if (page != pages.end()) {
            // The button's element in the page text, and the picture it shows.
            const std::string text = Narrow(page->second);
            const std::regex element("<Image [^>]*Name=\"" + target.substr(nSlash + 1) +
                                     "\"[^>]*Source=\"[^\"]*/([^\"/]+)\"");
            std::smatch match;
            ASSERT_TRUE(std::regex_search(text, match, element)) << "the page lacks the button";
            picture = match[1].str();
            if (drawn != drawnFrom.end()) {
                EXPECT_EQ(Lower(picture), Lower(drawn->second));
            }
        } else {
            ASSERT_NE(drawn, drawnFrom.end()) << "neither a page nor a picture drawn from the button";
            picture = drawn->second;
        }
        EXPECT_EQ(packed.count(Lower(picture)), 1u) << picture;
    }
}

TEST_F(PicturePack, TheImagesCheckUnpacksEveryPictureOnceWithTheHashLast)
{
    ASSERT_TRUE(s_bDecoded);
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("quorin-images-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    const std::filesystem::path images = base / "images";
    const CString strImages = Text::m_FromUtf8(images.string());

    ASSERT_TRUE(ImagesFolder::m_Check(strImages, *s_text));
    size_t nFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(images))
        nFiles += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(nFiles, s_entries->size() + 1) << "every picture and hash.txt";
    EXPECT_EQ(s_entries->size(), 345u);
    EXPECT_TRUE(std::filesystem::exists(images / "hash.txt"));
    EXPECT_EQ(ImagesFolder::m_StoredHash(strImages), ImagesFolder::m_PackHash(*s_text));
    // A picture as the pack holds it, byte for byte.
    const PackEntry& first = s_entries->front();
    std::ifstream in(images / Text::m_ToUtf8(first.name.imp), std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, first.data);

    // The next start finds the same hash and writes nothing.
    const auto stamp = std::filesystem::last_write_time(images / "hash.txt");
    EXPECT_FALSE(ImagesFolder::m_Check(strImages, *s_text));
    EXPECT_EQ(std::filesystem::last_write_time(images / "hash.txt"), stamp);
    std::filesystem::remove_all(base);
}

TEST_F(PicturePack, ContactSheet)
{
    // Every picture at its size with its name beneath, in rows.
    constexpr int kSheetWidth = 1400, kCell = 150, kGap = 8, kLabel = 14;
    struct Placed {
        cairo_surface_t* pSurface;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, nRowHeight = 0;
    for (const PackEntry& entry : *s_entries) {
        cairo_surface_t* pSurface = DecodePng(entry);
        ASSERT_EQ(cairo_surface_status(pSurface), CAIRO_STATUS_SUCCESS) << Narrow(entry.name);
        const int w = std::max(kCell, cairo_image_surface_get_width(pSurface));
        if (x + w > kSheetWidth) {
            x = kGap;
            y += nRowHeight + kGap;
            nRowHeight = 0;
        }
        placed.push_back({pSurface, x, y});
        nRowHeight = std::max(nRowHeight, cairo_image_surface_get_height(pSurface) + kLabel);
        x += w + kGap;
    }
    const int nHeight = y + nRowHeight + kGap;

    cairo_surface_t* pSheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, nHeight);
    cairo_t* pContext = cairo_create(pSheet);
    // A light grey ground, so that white fills show.
    cairo_set_source_rgb(pContext, 0.85, 0.85, 0.85);
    cairo_paint(pContext);
    SetScreenRect(CRect(0, 0, kSheetWidth, nHeight));
    CZORMapping mapping;
    {
        CZORDrawCairo drawing(pContext, &mapping, nullptr, Quorin::Units::Metres);
        drawing.m_SetFontSize(10, 0);
        for (size_t i = 0; i < placed.size(); ++i) {
            const int w = cairo_image_surface_get_width(placed[i].pSurface);
            const int h = cairo_image_surface_get_height(placed[i].pSurface);
            drawing.m_PaintSurface(placed[i].pSurface, w, h, CRect(placed[i].x, placed[i].y, placed[i].x + w,
                                                                      placed[i].y + h), 1.0);
            drawing.m_TextOutD(CDPoint(placed[i].x, placed[i].y + h + 1), (*s_entries)[i].name);
            cairo_surface_destroy(placed[i].pSurface);
        }
    }
    SetScreenRect(CRect(0, 0, 1024, 768));
    std::filesystem::create_directories(QUORIN_RENDER_DIR);
    EXPECT_EQ(cairo_surface_write_to_png(pSheet, QUORIN_RENDER_DIR "/picture-contact-sheet.png"),
              CAIRO_STATUS_SUCCESS);
    cairo_destroy(pContext);
    cairo_surface_destroy(pSheet);
}

namespace {

// A palette picture as the palette shows it: drawn 48 high over the
// palette's white ground, as 0xRRGGBB per pixel, row by row.
std::vector<uint32_t> AtPaletteSize(cairo_surface_t* pPicture, int& nWidth)
{
    const int w = cairo_image_surface_get_width(pPicture), h = cairo_image_surface_get_height(pPicture);
    nWidth = std::max(1, (w * 48 + h / 2) / h);
    cairo_surface_t* pTile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, nWidth, 48);
    cairo_t* pContext = cairo_create(pTile);
    cairo_set_source_rgb(pContext, 1, 1, 1);
    cairo_paint(pContext);
    cairo_scale(pContext, double(nWidth) / w, 48.0 / h);
    cairo_set_source_surface(pContext, pPicture, 0, 0);
    cairo_paint(pContext);
    cairo_destroy(pContext);
    cairo_surface_flush(pTile);
    std::vector<uint32_t> pixels;
    const unsigned char* pData = cairo_image_surface_get_data(pTile);
    const int nStride = cairo_image_surface_get_stride(pTile);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < nWidth; ++x)
            pixels.push_back(reinterpret_cast<const uint32_t*>(pData + y * nStride)[x] & 0xFFFFFF);
    cairo_surface_destroy(pTile);
    return pixels;
}

// The bounds of the pixels a tile draws darker than the palette's white
// ground (a channel below 0xC0).
CRect InkSpan(const std::vector<uint32_t>& pixels, int nWidth)
{
    int l = nWidth, t = 48, r = 0, b = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < nWidth; ++x) {
            const uint32_t c = pixels[size_t(y * nWidth + x)];
            if (((c >> 16) & 0xFF) < 0xC0 || ((c >> 8) & 0xFF) < 0xC0 || (c & 0xFF) < 0xC0) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x + 1);
                b = std::max(b, y + 1);
            }
        }
    return r > l ? CRect(l, t, r, b) : CRect();
}

// The share of pixels where two tiles of one size differ visibly (a
// channel by more than 48 of 255).
double DifferingShare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    size_t nDiffering = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) > 48) {
                ++nDiffering;
                break;
            }
    return double(nDiffering) / double(a.size());
}

} // namespace

// The buttons of one palette are told apart at a glance: drawn as the
// palette shows them, any two differ in at least a tenth of their pixels.
// Every palette's pictures are also drawn row by row, palette by palette,
// into renders/palette-contact-sheet.png.
TEST_F(PicturePack, NoTwoPicturesOfOnePaletteAreAlike)
{
    ASSERT_TRUE(s_bDecoded);
    std::map<std::string, const PackEntry*> byName;
    for (const PackEntry& entry : *s_entries)
        byName[Lower(Narrow(entry.name))] = &entry;
    std::map<CString, CString> pages;
    InsertEmbeddedPages(pages, kEmbeddedPages, kEmbeddedPagesCount);

    struct Tile {
        std::string name;
        int width;
        std::vector<uint32_t> pixels;
    };
    std::vector<std::pair<std::string, std::vector<Tile>>> palettes;
    const std::regex source("<Image [^>]*Source=\"[^\"]*/([^\"/]+\\.png)\"", std::regex::icase);
    for (const auto& [name, text] : pages) {
        if (name.Left(7) != L"tt_sub_")
            continue;
        std::vector<Tile> tiles;
        const std::string markup = Narrow(text);
        for (auto it = std::sregex_iterator(markup.begin(), markup.end(), source); it != std::sregex_iterator(); ++it) {
            const auto found = byName.find(Lower((*it)[1].str()));
            ASSERT_NE(found, byName.end()) << (*it)[1].str();
            cairo_surface_t* pPicture = DecodePng(*found->second);
            ASSERT_EQ(cairo_surface_status(pPicture), CAIRO_STATUS_SUCCESS) << (*it)[1].str();
            Tile tile{(*it)[1].str(), 0, {}};
            tile.pixels = AtPaletteSize(pPicture, tile.width);
            cairo_surface_destroy(pPicture);
            tiles.push_back(std::move(tile));
        }
        palettes.emplace_back(Narrow(name), std::move(tiles));
    }
    ASSERT_GE(palettes.size(), 18u);

    for (const auto& [palette, tiles] : palettes) {
        SCOPED_TRACE(palette);
        EXPECT_GE(tiles.size(), 2u);
        for (size_t i = 0; i < tiles.size(); ++i)
            for (size_t j = i + 1; j < tiles.size(); ++j) {
                if (tiles[i].name == tiles[j].name)
                    continue; // two buttons the palette gives one picture on purpose
                // Tiles of different widths differ at least in their extra columns.
                if (tiles[i].width != tiles[j].width)
                    continue;
                const double share = DifferingShare(tiles[i].pixels, tiles[j].pixels);
                EXPECT_GE(share, 0.10) << tiles[i].name << " and " << tiles[j].name << " differ in only "
                                       << int(share * 100) << " % of their pixels";
            }
    }

    // Every palette picture is legible at the palette's size: what each
    // draws spans at least half of its 48 pixel cell across and down.
    for (const auto& [palette, tiles] : palettes)
        for (const Tile& tile : tiles) {
            const CRect rcInk = InkSpan(tile.pixels, tile.width);
            EXPECT_TRUE(rcInk.Width() >= tile.width / 2 && rcInk.Height() >= 24)
                << palette << ": " << tile.name << " draws only " << rcInk.Width() << " x " << rcInk.Height()
                << " pixels";
            if (palette != "tt_sub_bath")
                continue;
            // A bath's rim along its wall side: the top of what it draws is
            // one run across a third of it or more, not the heads of its taps.
            int nLongest = 0;
            for (int y = rcInk.top; y <= rcInk.top + 1; ++y) {
                int nRun = 0;
                for (int x = rcInk.left; x < rcInk.right; ++x) {
                    const uint32_t c = tile.pixels[size_t(y * tile.width + x)];
                    nRun = ((c >> 8) & 0xFF) < 0xC0 ? nRun + 1 : 0;
                    nLongest = std::max(nLongest, nRun);
                }
            }
            EXPECT_GE(rcInk.Width(), 36) << tile.name << ": the bath across the picture";
            EXPECT_GE(nLongest * 3, rcInk.Width()) << tile.name << ": the bath's outline along its wall";
        }

    // The contact sheet: one row per palette, its name in front.
    constexpr int kLabelWidth = 130, kGap = 4, kRow = 48 + 2 * kGap;
    int nSheetWidth = 0;
    for (const auto& [palette, tiles] : palettes) {
        int w = kLabelWidth;
        for (const Tile& tile : tiles)
            w += tile.width + kGap;
        nSheetWidth = std::max(nSheetWidth, w + kGap);
    }
    const int nSheetHeight = int(palettes.size()) * kRow;
    cairo_surface_t* pSheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, nSheetWidth, nSheetHeight);
    cairo_t* pContext = cairo_create(pSheet);
    cairo_set_source_rgb(pContext, 0.85, 0.85, 0.85);
    cairo_paint(pContext);
    cairo_select_font_face(pContext, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pContext, 11);
    int y = 0;
    for (const auto& [palette, tiles] : palettes) {
        cairo_set_source_rgb(pContext, 0, 0, 0);
        cairo_move_to(pContext, kGap, y + kRow / 2 + 4);
        cairo_show_text(pContext, palette.c_str());
        int x = kLabelWidth;
        for (const Tile& tile : tiles) {
            cairo_surface_t* pTile = cairo_image_surface_create_for_data(
                const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(tile.pixels.data())),
                CAIRO_FORMAT_RGB24, tile.width, 48, tile.width * 4);
            cairo_set_source_surface(pContext, pTile, x, y + kGap);
            cairo_paint(pContext);
            cairo_surface_destroy(pTile);
            x += tile.width + kGap;
        }
        y += kRow;
    }
    std::filesystem::create_directories(QUORIN_RENDER_DIR);
    EXPECT_EQ(cairo_surface_write_to_png(pSheet, QUORIN_RENDER_DIR "/palette-contact-sheet.png"), CAIRO_STATUS_SUCCESS);
    cairo_destroy(pContext);
    cairo_surface_destroy(pSheet);
}
