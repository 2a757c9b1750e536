// The fixed marks (the "IN" arrow, the measurement arrowhead, the letters)
// and the compass rose drawn into display lists.

#include "drawing/MetaDraw.h"
#include "drawing/ZORSymbol.h"
#include "drawing/symbols/Marks.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using itemtest::TestItem;

namespace {

// Converts character by character, which is right for ASCII only; the symbol names and dumps
// compared here are ASCII.
std::string Narrow(const CString& text)
{
    return std::string(text.imp.begin(), text.imp.end());
}

// The symbol's display list for an item of the size. (A polygon's last
// point is repeated: the display list closes polygons with a zero-length
// line.)
std::string Build(const wchar_t* pszName, int nWidth, int nDepth, TestItem& item)
{
    // The size has to be on the item before m_Build, which receives the item and no separate
    // measurements. The caller owns the item, so it can check afterwards what the symbol changed
    // on it.
    item.m_SetWidth(nWidth);
    item.m_SetDepth(nDepth);
    CMetaDraw list;
    item.m_BeginMetaDraw(&list);
    std::unique_ptr<CCustomMetaDraw> pSymbol = CreateSymbolByName(CString(pszName));
    EXPECT_NE(pSymbol, nullptr) << Narrow(CString(pszName));
    // The expectation above records the failure but does not stop the test, so an unknown name
    // must leave here before the pointer is used. The empty string then fails the caller's
    // comparison as well.
    if (!pSymbol)
        return std::string();
    pSymbol->m_Build(item, list, CDrawTransform());
    return Narrow(list.m_Dump());
}

} // namespace

// Builds each mark at 100 by 50 and at 5000 by 2500 and expects the identical dump, so neither
// width nor depth may enter the coordinates. The checks after it make sure that the item's size,
// display depth and handle count are not touched by building.
TEST(MarkSymbols, FixedMarksDrawTheSameAtAnySizeAndChangeNothing)
{
    struct Case {
        const wchar_t* name;
        const char* dump;
    };
    // The dumps are compared as whole strings, so the order of pens and fills counts too,
    // including the repeated fill of "fp". The measurement arrow is filled with 65793, which is
    // 0x010101 and not the plain black 0 of the other marks.
    const Case cases[] = {
        {L"arrow_in",
         "[pen:{c:0,s:0,w:0},fill:{c:0,s:1},startpoly:{poly:'-100,-350 0,-150 100,-350 100,-350'},"
         "line:{s:-100,-350,e:0,-150},line:{s:0,-150,e:100,-350},line:{s:100,-350,e:100,-350},endpoly,"
         "line:{s:0,-350,e:0,-450},fill:{c:0,s:1},text:{t:'IN',b:1,i:0,c:0,a:6,tt:32,m:'0,-550',v:'0 200'}]"},
        {L"c", "[pen:{c:0,s:0,w:0},fill:{c:0,s:1},text:{t:'C',b:1,i:0,c:0,a:6,tt:32,m:'0,230',v:'0 300'}]"},
        {L"fp",
         "[pen:{c:0,s:0,w:0},fill:{c:0,s:1},fill:{c:0,s:1},"
         "text:{t:'FP',b:1,i:0,c:0,a:6,tt:32,m:'0,230',v:'0 300'}]"},
        {L"measurement_arrow",
         "[pen:{c:0,s:0,w:0},fill:{c:65793,s:1},startpoly:{poly:'-100,200 0,0 100,200 100,200'},"
         "line:{s:-100,200,e:0,0},line:{s:0,0,e:100,200},line:{s:100,200,e:100,200},endpoly]"},
    };
    for (const Case& c : cases) {
        for (const int nSize : {100, 5000}) {
            // A new item for each size keeps one build from influencing the next.
            TestItem item;
            EXPECT_EQ(Build(c.name, nSize, nSize / 2, item), c.dump) << Narrow(CString(c.name));
            EXPECT_EQ(item.m_GetWidth(), nSize);
            EXPECT_EQ(item.m_GetDepth(), nSize / 2);
            EXPECT_EQ(item.m_GetDisplayDepth(), -1);
            EXPECT_EQ(item.m_GetHandleCount(), 0);
        }
    }
}

// Looks the symbols up by name in the filled list and checks the flags and default sizes stored
// with each entry. The defaults belong to the list entry: the compass has 0 by 0 there, although
// it is drawn from the item's width in the next test.
TEST(MarkSymbols, DefaultsAndPlacementFlags)
{
    struct Case {
        const wchar_t* name;
        bool fixedWidth, fixedDepth, onWall;
        int width, depth;
    };
    const Case cases[] = {
        {L"arrow_in", true, true, true, 350, 350},       {L"c", false, false, true, 350, 350},
        {L"fp", false, false, true, 350, 350},           {L"measurement_arrow", false, false, false, 200, 200},
        {L"compass", false, false, false, 0, 0},
    };
    CZORSymbolList list;
    FillSymbolNames(list);
    for (const Case& c : cases) {
        const CZORSymbol* pEntry = GetSymbolAt(list, FindSymbolIndex(list, CString(c.name)));
        // Both pointers are checked with ASSERT because the lines below dereference the entry, and
        // a null one would crash the test run.
        ASSERT_NE(pEntry, nullptr);
        ASSERT_NE(pEntry->m_GetDrawing(), nullptr) << Narrow(CString(c.name));
        EXPECT_EQ(pEntry->m_IsFixedWidth(), c.fixedWidth) << Narrow(CString(c.name));
        EXPECT_EQ(pEntry->m_IsFixedDepth(), c.fixedDepth) << Narrow(CString(c.name));
        EXPECT_EQ(pEntry->m_IsOnWall(), c.onWall) << Narrow(CString(c.name));
        EXPECT_EQ(pEntry->m_GetDefaultWidth(), c.width) << Narrow(CString(c.name));
        EXPECT_EQ(pEntry->m_GetDefaultDepth(), c.depth) << Narrow(CString(c.name));
    }
    // The temporary owner lives until the end of the full expression, long enough for the cast to
    // look at the object.
    EXPECT_NE(dynamic_cast<Quorin::symbols::fp*>(CreateSymbolByName(CString(L"fp")).get()), nullptr);
    // Names are case-sensitive: "fp" finds the symbol, "FP" gives null.
    EXPECT_EQ(CreateSymbolByName(CString(L"FP")), nullptr);
}

TEST(MarkSymbols, CompassRoseOfWidth700)
{
    TestItem item;
    // The item is only 40 deep, yet the upward and the leftward points are both 933 long, so the
    // rose is not squashed to the item's depth. The parts are searched for one by one, which
    // leaves their order open except for the first and last: their brackets tie them to the two
    // ends of the dump, so the white disc must come last and lie on top of the black one.
    const std::string dump = Build(L"compass", 700, 40, item);
    // Points 933 long and 200 wide at the centre, a black disc of radius
    // 400 under a white one of 374, the letter N between -1050 and -1225.
    for (const char* part : {
             "[pen:{c:0,s:0,w:0},fill:{c:0,s:0},fill:{c:0,s:0},fill:{c:0,s:1},"
             "startpoly:{poly:'0,-933 200,0 0,0 0,0'}",
             "startpoly:{poly:'-933,0 0,200 0,0 0,0'}",
             "fill:{c:0,s:0},fill:{c:16777215,s:1},startpoly:{poly:'0,-933 -200,0 0,0 0,0'}",
             "startpoly:{poly:'-933,0 0,-200 0,0 0,0'}",
             "fill:{c:0,s:1},circle:{r:'-400 -400 400 400'}",
             "line:{s:0,0,e:0,-933},line:{s:0,-933,e:-200,0},line:{s:0,-933,e:200,0}",
             "line:{s:0,0,e:-933,0},line:{s:-933,0,e:0,-200},line:{s:-933,0,e:0,200}",
             "startpoly:{poly:'-100,-1050 -100,-1225 -62,-1225 62,-1092 62,-1225 100,-1225 100,-1050 62,-1050 "
             "-62,-1176 -62,-1050 -62,-1050'}",
             "fill:{c:16777215,s:1},circle:{r:'-374 -374 374 374'}]",
         })
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    EXPECT_EQ(item.m_GetWidth(), 700);
    EXPECT_EQ(item.m_GetDepth(), 40);
    EXPECT_EQ(item.m_GetHandleCount(), 0);

    // A width a damaged plan may hold draws without overflowing.
    TestItem huge;
    // INT32_MAX is the largest width an int can hold, so scaling it up in int arithmetic would
    // overflow. Just the presence of a circle is checked, not its coordinates.
    EXPECT_NE(Build(L"compass", INT32_MAX, 0, huge).find("circle"), std::string::npos);
}
