// The energy and safety symbols: labelled boxes that raise the item to
// their default size, labelled circles and the fireplace box that leave it
// alone, and every symbol's defaults and placement flags.

#include "drawing/MetaDraw.h"
#include "drawing/ZORSymbol.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using itemtest::TestItem;

namespace {

// Cuts each wide character down to one char, which keeps the plain ASCII of labels and dumps
// intact.
std::string Narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

// What a symbol leaves behind: the drawing as dump text, and each handle as its id and its offset
// from the item.
struct Built {
    std::string strDump;
    std::vector<std::string> handles;
};

// Building works on the caller's item, so a test can read changed sizes from it afterwards. The
// item is attached to the list before the symbol draws, and the handles are read after building
// because that is when they are added.
Built Build(const wchar_t* pszName, TestItem& item)
{
    CMetaDraw list;
    item.m_BeginMetaDraw(&list);
    CreateSymbolByName(CString(pszName))->m_Build(item, list, CDrawTransform());
    Built built {Narrow(list.m_Dump()), {}};
    for (int i = 0; i < item.m_GetHandleCount(); ++i) {
        const RoomItemHandle& h = item.m_GetHandle(i);
        built.handles.push_back(std::to_string(h.m_nId) + ":" + Narrow(h.m_ptOffset.m_ToString()));
    }
    return built;
}

// Each expected drawing in this file starts with this: a black pen of width 0 and a solid white
// fill, 16777215 being 0xFFFFFF.
const char* const kWhiteBox = "[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},";

} // namespace

// The item's size is settled before anything is drawn, so the rectangle, the text position and the
// handles all follow the raised size and not the one set by the test.
TEST(EnergySymbols, LabelledBoxesRaiseTheItemToTheirDefaults)
{
    struct Case {
        const wchar_t* pszName;
        int nWidth, nDepth;
        // The size and minimum expected afterwards. Where the minimum changes it equals the
        // default width, as in 480 for a default of 480 by 300.
        int nNewWidth, nNewDepth, nMinSize;
        const char* pszDrawing;
        std::vector<std::string> handles;
    };
    // For 300 by 300 the gas meter grows to 500 by 500: x runs from -250 to 250, the text sits at
    // half the depth, 250, and handle 6 at minus the full depth. At 800 by 600 nothing is raised
    // and the same rules give 400, 300 and -600.
    const Case cases[] = {
        {L"energy_gasmeter", 300, 300, 500, 500, 500,
         "rect:{-250,0 250,0 250,500 -250,500},text:{t:'GMtr',b:1,i:0,c:0,a:6,tt:32,m:'0,250',v:'0 150'}]",
         {"0:-250,250", "1:250,250", "6:0,-500"}},
        {L"energy_gasmeter", 800, 600, 800, 600, 500,
         "rect:{-400,0 400,0 400,600 -400,600},text:{t:'GMtr',b:1,i:0,c:0,a:6,tt:32,m:'0,300',v:'0 150'}]",
         {"0:-400,300", "1:400,300", "6:0,-600"}},
        // Only a size below the default is raised, the width and depth apart.
        {L"energy_boiler", 500, 499, 500, 500, 500,
         "rect:{-250,0 250,0 250,500 -250,500},text:{t:'BLR',b:1,i:0,c:0,a:6,tt:32,m:'0,250',v:'0 200'}]",
         {"0:-250,250", "1:250,250", "6:0,-500"}},
        {L"boiler_b_sqr", 100, 100, 480, 300, 480,
         "rect:{-240,0 240,0 240,300 -240,300},text:{t:'B',b:1,i:0,c:0,a:6,tt:32,m:'0,150',v:'0 200'}]",
         {"0:-240,150", "1:240,150", "2:0,300", "6:0,-300"}},
        // The fire exit leaves the minimum size as it was.
        {L"fire_exit", 100, 100, 550, 550, 77,
         "rect:{-275,0 275,0 275,550 -275,550},text:{t:'Fire Exit',b:1,i:0,c:0,a:6,tt:32,m:'0,275',v:'0 130'}]",
         {"0:-275,275", "1:275,275", "2:0,550", "6:0,-550"}},
    };
    for (const Case& c : cases) {
        TestItem item;
        item.m_SetWidth(c.nWidth);
        item.m_SetDepth(c.nDepth);
        // A value that is no symbol's default, so a minimum size still at 77 afterwards proves
        // that the symbol did not write it.
        item.m_SetMinSize(77);
        const Built built = Build(c.pszName, item);
        EXPECT_EQ(item.m_GetWidth(), c.nNewWidth) << Narrow(CString(c.pszName));
        EXPECT_EQ(item.m_GetDepth(), c.nNewDepth) << Narrow(CString(c.pszName));
        EXPECT_EQ(item.m_GetMinSize(), c.nMinSize) << Narrow(CString(c.pszName));
        EXPECT_EQ(built.strDump, std::string(kWhiteBox) + c.pszDrawing);
        EXPECT_EQ(built.handles, c.handles) << Narrow(CString(c.pszName));
    }
}

// These drawings do not take the item's size as it is. The smoke detector's circle is 300 across
// for widths 20 and 5000 alike, and the fireplace box is 500 wide for 301 and 3000 wide for 4001,
// with a depth of 500 although the item has 40.
TEST(EnergySymbols, CirclesAndTheFireplaceBoxLeaveTheItemAlone)
{
    struct Case {
        const wchar_t* pszName;
        int nWidth;
        const char* pszDrawing;
        // The circles add no handles, so a count is enough here; the fireplace box adds three.
        size_t nHandles;
    };
    const Case cases[] = {
        {L"smoke_detector", 20,
         "circle:{r:'-150 0 150 300'},text:{t:'S/D',b:1,i:0,c:0,a:6,tt:32,m:'10,160',v:'0 130'}]", 0},
        {L"smoke_detector", 5000,
         "circle:{r:'-150 0 150 300'},text:{t:'S/D',b:1,i:0,c:0,a:6,tt:32,m:'10,160',v:'0 130'}]", 0},
        {L"boiler_hwc", 100,
         "circle:{r:'-250 0 250 500'},text:{t:'HWC',b:1,i:0,c:0,a:6,tt:32,m:'10,250',v:'0 170'}]", 0},
        {L"cod_detector", 100,
         "circle:{r:'-150 0 150 300'},text:{t:'CO/D',b:1,i:0,c:0,a:6,tt:32,m:'7,160',v:'0 100'}]", 0},
        {L"energy_fireplace", 301,
         "rect:{-250,0 250,0 250,500 -250,500},text:{t:'FP',b:1,i:0,c:0,a:6,tt:32,m:'0,250',v:'0 300'}]", 3},
        {L"energy_fireplace", 4001,
         "rect:{-1500,0 1500,0 1500,500 -1500,500},text:{t:'FP',b:1,i:0,c:0,a:6,tt:32,m:'0,250',v:'0 300'}]", 3},
    };
    for (const Case& c : cases) {
        TestItem item;
        item.m_SetWidth(c.nWidth);
        item.m_SetDepth(40);
        const Built built = Build(c.pszName, item);
        EXPECT_EQ(built.strDump, std::string(kWhiteBox) + c.pszDrawing);
        EXPECT_EQ(built.handles.size(), c.nHandles) << Narrow(CString(c.pszName));
        EXPECT_EQ(item.m_GetWidth(), c.nWidth);
        EXPECT_EQ(item.m_GetDepth(), 40);
        // The minimum was not set on this item, so 0 is its starting value and shows that building
        // left it alone.
        EXPECT_EQ(item.m_GetMinSize(), 0);
    }
}

// Reads the properties from the symbol list without building anything. A symbol's default size and
// what it does to an item are separate matters: the fireplace has defaults of 0 by 0 and still
// draws a box.
TEST(EnergySymbols, DefaultsAndPlacementFlags)
{
    struct Case {
        const wchar_t* pszName;
        int nWidth, nDepth;
        // Fixed width, fixed depth, on the wall.
        const char* pszFlags;
    };
    const Case cases[] = {
        {L"boiler_b", 500, 500, "---"},        {L"boiler_b_sqr", 480, 300, "---"},
        {L"boiler_hwc", 500, 500, "---"},      {L"boiler_wc", 500, 500, "---"},
        {L"dry_extinguisher", 400, 400, "---"}, {L"energy_boiler", 500, 500, "WDO"},
        {L"energy_cu", 500, 500, "WDO"},       {L"energy_elecmeter", 500, 500, "WDO"},
        {L"energy_fireplace", 0, 0, "---"},    {L"energy_flue", 500, 500, "WDO"},
        {L"energy_gasmeter", 500, 500, "WDO"}, {L"energy_hatch", 500, 500, "WD-"},
        {L"energy_prog", 500, 500, "WDO"},     {L"energy_stat", 500, 500, "WDO"},
        {L"energy_stopcock", 500, 500, "WDO"}, {L"energy_ufhm", 500, 500, "WDO"},
        {L"energy_watercyl", 500, 500, "WDO"}, {L"fire_blanket", 400, 400, "---"},
        {L"fire_exit", 550, 550, "WDO"},       {L"foam_extinguisher", 400, 400, "---"},
        {L"heat_detector", 400, 400, "---"},   {L"smoke_detector", 400, 400, "---"},
        {L"water_extinguisher", 400, 400, "---"}, {L"cod_detector", 400, 400, "---"},
    };
    CZORSymbolList list;
    FillSymbolNames(list);
    for (const Case& c : cases) {
        const std::string name = Narrow(CString(c.pszName));
        const int nIndex = FindSymbolIndex(list, CString(c.pszName));
        // A negative index means the name is not in the list, and the test stops before using it
        // to fetch an entry.
        ASSERT_GE(nIndex, 0) << name;
        const CZORSymbol* pEntry = GetSymbolAt(list, nIndex);
        // A listed name must also have a drawing behind it, since an entry could carry sizes and
        // flags without one.
        ASSERT_NE(pEntry->m_GetDrawing(), nullptr) << name;
        EXPECT_EQ(pEntry->m_GetDefaultWidth(), c.nWidth) << name;
        EXPECT_EQ(pEntry->m_GetDefaultDepth(), c.nDepth) << name;
        const std::string flags = std::string(pEntry->m_IsFixedWidth() ? "W" : "-") +
                                  (pEntry->m_IsFixedDepth() ? "D" : "-") + (pEntry->m_IsOnWall() ? "O" : "-");
        EXPECT_EQ(flags, c.pszFlags) << name;
    }
}
