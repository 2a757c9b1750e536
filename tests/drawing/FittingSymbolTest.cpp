// The symbols of the bathroom and kitchen fittings, the heaters, the letter
// marks and the black ellipse: each drawn at two item sizes, with the
// figures their drawings are known by.

#include "drawing/MetaDraw.h"
#include "drawing/ZORSymbol.h"
#include "drawing/symbols/BathsShowers.h"
#include "drawing/symbols/HobsMarks.h"
#include "drawing/symbols/SinksBasins.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using itemtest::TestItem;

namespace {

using itemtest::Narrow;

// An item of the size and property flags drawn by the named symbol.
struct Drawn {
    TestItem item;
    CMetaDraw list;
    std::string dump;

    // The size and flags are set before the build, which reads them and may change the size;
    // afterwards item holds the size the symbol settled on. For a name no symbol answers to, the
    // build is skipped and the dump shows the list as it stands, so a test that only counts to 0
    // would not notice a misspelt name.
    Drawn(const wchar_t* pszName, int nWidth, int nDepth, int nProperties = 0)
    {
        item.m_SetWidth(nWidth);
        item.m_SetDepth(nDepth);
        item.m_SetProperties(nProperties);
        item.m_BeginMetaDraw(&list);
        std::unique_ptr<CCustomMetaDraw> pSymbol = CreateSymbolByName(CString(pszName));
        if (pSymbol)
            pSymbol->m_Build(item, list, CDrawTransform());
        dump = Narrow(list.m_Dump());
    }

    // A plain substring search. A fragment of several records therefore also pins their order and
    // that nothing stands between them, one ending in "}]" pins the end of the list, and one cut
    // off inside a record leaves the rest of that record open.
    bool Has(const std::string& fragment) const { return dump.find(fragment) != std::string::npos; }
    int Count(const std::string& fragment) const
    {
        int n = 0;
        // The search goes on one character after the last hit and ends at npos, so an empty list
        // or an absent fragment gives 0.
        for (size_t at = dump.find(fragment); at != std::string::npos; at = dump.find(fragment, at + 1))
            ++n;
        return n;
    }
    // Read from the item at the time of the call, not kept from the build like the dump. Each
    // entry is the handle's number and its position: "0:-600,400" is handle 0 at x -600, y 400.
    std::vector<std::string> Handles() const { return itemtest::Handles(item); }
};

// One row of the size table. The shape has to be written for the new size, not the given one:
// bath_doubleend at 100 by 200 settles at 1680 by 700, so its rect runs from -840 to 840 and from
// 0 to 700, with x centred on the item and y counted from the wall.
struct SizedCase {
    const wchar_t* name;
    int width, depth;
    // The size the symbol leaves the item with, and a shape it draws there.
    int newWidth, newDepth;
    const char* shape;
};

} // namespace

TEST(FittingSymbols, SizedSymbolsFollowTheItemWithinTheirLimits)
{
    // A size that is too small need not stop at the nearest limit: bath_p_shape keeps a depth of
    // 800 but turns 500 into 900, and the shower turns 100 into 700. Shapes that scale are pinned
    // at two sizes: the corner_bath square starts 150 in from the edge at width 1200 and 100 in at
    // width 800, an eighth each time, with sides of 342 and 228.
    const SizedCase cases[] = {
        {L"bath_doubleend", 2000, 600, 2000, 600, "rect:{-1000,0 1000,0 1000,600 -1000,600}"},
        {L"bath_doubleend", 100, 200, 1680, 700, "rect:{-840,0 840,0 840,700 -840,700}"},
        {L"bath_p_shape", 1200, 800, 1200, 800, "rect:{-600,0 600,0 600,644 -600,644}"},
        {L"bath_p_shape", 1500, 3000, 1500, 2700, "rect:{-750,0 750,0 750,2171 -750,2171}"},
        {L"bath_p_shape", 1500, 500, 1500, 900, "rect:{-750,0 750,0 750,724 -750,724}"},
        {L"bath_round", 1200, 800, 1200, 800, "rect:{-208,0 208,0 208,780 -208,780}"},
        // The depth first becomes 700, then no more than the width.
        {L"bath_round", 400, 250, 400, 400, "rect:{-14,0 14,0 14,390 -14,390}"},
        {L"corner_bath", 1200, 300, 1200, 1200, "rect:{-450,150 -108,150 -108,492 -450,492}"},
        {L"corner_bath", 800, 100, 800, 800, "rect:{-300,100 -72,100 -72,328 -300,328}"},
        {L"corner_shower", 300, 700, 500, 500, "arc:{f:250,0,t:-250,500,c:-250,0,ch:0d:0}"},
        {L"corner_shower", 1000, 10, 1000, 1000, "arc:{f:500,0,t:-500,1000,c:-500,0,ch:0d:0}"},
        // The width rises to 200 and the depth is cut to twice the width it came with.
        {L"shower", 100, 900, 200, 200, "rect:{-100,0 100,0 100,200 -100,200}"},
        {L"shower", 900, 100, 900, 700, "rect:{-450,0 450,0 450,700 -450,700}"},
        // Cut to 60 by the width it came with, the depth would rise again at
        // the next drawing: it is settled at once, 700 cut to twice 200.
        {L"shower", 30, 9500, 200, 400, "rect:{-100,0 100,0 100,400 -100,400}"},
        {L"heated_towelrail", 1000, 50, 1000, 50, "rect:{-425,30 425,30 425,100 -425,100}"},
        {L"heated_towelrail", 600, 900, 600, 900, "rect:{-225,30 225,30 225,100 -225,100}"},
        {L"radiator_electric_heater", 1000, 50, 1000, 50, "rect:{-500,28 500,28 500,100 -500,100}"},
        {L"radiator_electric_heater", 600, 50, 600, 50, "rect:{-300,28 300,28 300,100 -300,100}"},
        {L"radiator_oilwater_filled", 1000, 50, 1000, 50, "rect:{-384,100 384,100 384,64 -384,64}"},
        {L"radiator_oilwater_filled", 600, 50, 600, 50, "rect:{-230,100 230,100 230,64 -230,64}"},
        {L"sink", 300, 200, 700, 500, "rect:{-350,0 350,0 350,500 -350,500}"},
        {L"sink", 1600, 900, 1600, 500, "rect:{-800,0 800,0 800,500 -800,500}"},
        {L"sink_drain", 300, 200, 800, 500, "rect:{-400,0 400,0 400,500 -400,500}"},
        {L"sink_drain", 1600, 900, 1600, 900, "rect:{-800,0 800,0 800,900 -800,900}"},
        {L"sink_dbl_drain", 1299, 200, 1300, 500, "rect:{-650,0 0,0 0,500 -650,500}"},
        {L"sink_dbl_drain", 1300, 900, 1300, 500, "rect:{0,0 650,0 650,500 0,500}"},
        {L"sink_dbl_end_drain", 300, 200, 1100, 500, "rect:{-550,0 0,0 0,500 -550,500}"},
        {L"sink_dbl_end_drain", 1600, 900, 1600, 900, "rect:{-800,0 0,0 0,900 -800,900}"},
        // Not narrower than 500, 300 to 1740 deep, never deeper than wide.
        {L"bath_horizontal", 300, 200, 500, 500, "rect:{-250,0 250,0 250,500 -250,500}"},
        {L"bath_horizontal", 2000, 1800, 2000, 1740, "rect:{-1000,0 1000,0 1000,1740 -1000,1740}"},
        {L"bath_horizontal", 1200, 250, 1200, 700, "rect:{-600,0 600,0 600,700 -600,700}"},
        {L"basin_corner", 300, 200, 470, 470, "arc:{f:235,0,t:-235,470,c:-235,0,ch:0d:0}"},
        {L"basin_corner", 2000, 100, 470, 470, "arc:{f:235,0,t:-235,470,c:-235,0,ch:0d:0}"},
        {L"basin_corner_small", 300, 200, 352, 352, "arc:{f:176,0,t:-176,352,c:-176,0,ch:0d:0}"},
        {L"basin_corner_small", 2000, 100, 352, 352, "arc:{f:176,0,t:-176,352,c:-176,0,ch:0d:0}"},
        {L"ellipse_black", 20, 12000, 50, 9000, "ellipse:{r:'-25,0 25,0 25,9000 -25,9000'}"},
        {L"ellipse_black", 600, 400, 600, 400, "ellipse:{r:'-300,0 300,0 300,400 -300,400'}"},
    };
    for (const SizedCase& c : cases) {
        // A fresh item for each row, since the drawing changes the item's size and a shared one
        // would carry the result of one row into the next.
        const Drawn drawn(c.name, c.width, c.depth);
        // Names repeat in the table, so the message adds the width the row came with to tell its
        // rows apart.
        EXPECT_EQ(drawn.item.m_GetWidth(), c.newWidth) << Narrow(CString(c.name)) << " " << c.width;
        EXPECT_EQ(drawn.item.m_GetDepth(), c.newDepth) << Narrow(CString(c.name)) << " " << c.width;
        EXPECT_TRUE(drawn.Has(c.shape)) << drawn.dump;
    }
}

// The counterpart of the sized table: these symbols ignore the item's size when drawing and leave
// it as it was.
TEST(FittingSymbols, FixedSymbolsDrawTheSameAtEverySize)
{
    struct Case {
        const wchar_t* name;
        const char* shape;
    };
    // The rounded corners can be checked from the arcs: sink_butler goes from (333,470) to
    // (303,500) about (303,470), a radius of 30, and its double from (426,464) to (390,500) about
    // (390,464), a radius of 36. The two letter marks end without a closing brace because a
    // further v field follows in the record.
    const Case cases[] = {
        {L"basin_sqr", "rect:{-250,0 250,0 250,370 -250,370}"},
        {L"sink_butler", "arc:{f:333,470,t:303,500,c:303,470,ch:0d:0}"},
        {L"sink_butler_double", "arc:{f:426,464,t:390,500,c:390,464,ch:0d:0}"},
        {L"basin", "arc:{f:-250,126,t:250,126,c:0,126,ch:0d:1}"},
        {L"basin_small", "arc:{f:-187,94,t:187,94,c:0,94,ch:0d:1}"},
        {L"basin_oval", "circle:{r:'-270 0 100 370'}"},
        {L"basin_oval_small", "line:{s:-75,277,e:78,277}"},
        {L"basin_sqr_small", "rect:{-187,0 187,0 187,277 -187,277}"},
        {L"bidet", "arc:{f:-200,305,t:200,305,c:0,320,ch:0d:1}"},
        {L"toilet", "rect:{-250,0 250,0 250,182 -250,182}"},
        {L"hob_fourring", "rect:{-250,0 250,0 250,500 -250,500}"},
        {L"hob_fivering", "rect:{-365,0 365,0 365,500 -365,500}"},
        {L"hob_aga", "rect:{-449,0 451,0 451,500 -449,500}"},
        {L"hob_agafiveoven", "rect:{-611,75 -313,75 -313,414 -611,414}"},
        {L"cpd", "text:{t:'CPD',b:1,i:0,c:0,a:6,tt:32,m:'0,300'"},
        {L"w", "text:{t:'W',b:1,i:0,c:0,a:6,tt:32,m:'0,230'"},
    };
    for (const Case& c : cases) {
        // Flags of 1 bring out the taps of the basins, so both values are tried: the parts that
        // depend on the flags must not follow the size either.
        for (const int nProperties : {0, 1}) {
            const Drawn small(c.name, 300, 200, nProperties);
            const Drawn large(c.name, 2000, 1500, nProperties);
            // Looking in the small drawing is enough, as the next check makes the large one equal
            // to it character by character.
            EXPECT_TRUE(small.Has(c.shape)) << small.dump;
            EXPECT_EQ(small.dump, large.dump) << Narrow(CString(c.name));
            EXPECT_EQ(small.Handles(), large.Handles()) << Narrow(CString(c.name));
            // The item keeps its size.
            EXPECT_EQ(large.item.m_GetWidth(), 2000);
            EXPECT_EQ(large.item.m_GetDepth(), 1500);
        }
    }
}

TEST(FittingSymbols, BathsWithTheirEndsAndTaps)
{
    // Round ends about the rim's and the basin's end centres; taps, drain
    // and tap heads at a tenth of the depth from the wall.
    const Drawn round(L"bath_round", 1200, 800, 1);
    // The whole dump, so order and fill changes are pinned as well. The outer ends are half
    // circles of radius 390 about (±188,390), spanning the rim's depth of 780; the basin's have
    // radius 300 about (±200,400), from 100 to 700.
    EXPECT_EQ(round.dump, "[fill:{c:16777215,s:1},rect:{-208,0 208,0 208,780 -208,780},"
                          "arc:{f:188,0,t:188,780,c:188,390,ch:0d:0},arc:{f:-188,0,t:-188,780,c:-188,390,ch:0d:1},"
                          "arc:{f:200,100,t:200,700,c:200,400,ch:0d:0},arc:{f:-200,100,t:-200,700,c:-200,400,ch:0d:1},"
                          "line:{s:-200,100,e:200,100},line:{s:-200,700,e:200,700},line:{s:-188,0,e:188,0},"
                          "line:{s:-188,780,e:188,780},rect:{-60,45 -30,45 -30,155 -60,155},"
                          "rect:{60,45 30,45 30,155 60,155},circle:{r:'-20 255 20 295'},fill:{c:0,s:1},"
                          "circle:{r:'-60 34 -28 66'},circle:{r:'30 34 62 66'}]");
    // For 1200 by 800, handles 0 and 1 sit at the middle of the two ends, 2 at the far edge and 6
    // at the depth mirrored to the other side of the wall line, -800.
    EXPECT_EQ(round.Handles(), (std::vector<std::string>{"0:-600,400", "1:600,400", "2:0,800", "6:0,-800"}));
    EXPECT_EQ(round.item.m_GetMinSize(), 500);
    // Without the toolbar's flags (or with other flags) no taps.
    for (const int nProperties : {0, 2}) {
        const Drawn plain(L"bath_round", 1200, 800, nProperties);
        // The drain belongs to the taps here: with the flags there are three circles, the drain
        // and two tap heads, and without them none.
        EXPECT_EQ(plain.Count("circle:"), 0);
        // The one rect left is the bath's own; the other two of the full drawing are the taps.
        EXPECT_EQ(plain.Count("rect:"), 1);
    }

    const Drawn doubleEnded(L"bath_doubleend", 2000, 600);
    // Halves are cut, not rounded up: the ends run from 100 to 525, whose middle of 312.5 becomes
    // 312.
    EXPECT_TRUE(doubleEnded.Has("arc:{f:712,100,t:712,525,c:712,312,ch:0d:0},"
                                "arc:{f:-712,100,t:-712,525,c:-712,312,ch:0d:1}"));

    // The P-shaped bath draws its taps whatever the flags.
    const Drawn pShape(L"bath_p_shape", 1200, 800);
    // The basin's outline must close: the inner arc ends at (-66,612), where the first line
    // starts, and the five lines lead round to (-534,612), where that arc began.
    EXPECT_TRUE(pShape.Has("arc:{f:-600,644,t:0,644,c:-300,306,ch:0d:1},arc:{f:-534,612,t:-66,612,c:-300,306,ch:0d:1},"
                           "line:{s:-66,612,e:-66,578},line:{s:-66,578,e:534,578},line:{s:534,578,e:534,133},"
                           "line:{s:534,133,e:-534,133},line:{s:-534,133,e:-534,612}"));
    EXPECT_EQ(pShape.Count("circle:"), 3);

    // The corner bath's basin and the taps on its diagonal, about (154, 754).
    const Drawn corner(L"corner_bath", 1200, 500, 1);
    // Given 500 deep, this bath is drawn 1200 by 1200. Three corners have a radius of 171, such as
    // -450 to -279 and 150 to 321; the fourth is the wide curve from (334,321) to (-279,934), of
    // radius 613 about (-279,321).
    EXPECT_TRUE(corner.Has("arc:{f:-450,321,t:-279,150,c:-279,321,ch:0d:0},arc:{f:163,150,t:334,321,c:163,321,ch:0d:0},"
                           "arc:{f:-450,763,t:-279,934,c:-279,763,ch:0d:1},arc:{f:334,321,t:-279,934,c:-279,321,ch:0d:0}"));
    // Only the first four points are pinned; the fragment stops before the polygon's end.
    EXPECT_TRUE(corner.Has("startpoly:{poly:'120,826 36,747 59,724 138,802"));
    EXPECT_TRUE(corner.Has("fill:{c:0,s:1},circle:{r:'114 799 144 829'},circle:{r:'204 714 234 744'}"));
    // The handles follow the settled size: 600 is half the depth of 1200, not of the 500 the item
    // came with. There is no handle 2 on this bath.
    EXPECT_EQ(corner.Handles(), (std::vector<std::string>{"0:-600,600", "1:600,600", "6:0,-1200"}));

    // The plain bath: taps at the square left end whatever the flags, the
    // round end about (500, 350).
    const Drawn plain(L"bath_horizontal", 1700, 700);
    // The centre's x of 500 is half the width less half the depth, 850 - 350. The radius of 280
    // gives 70 and 630, and the lines run from the arc's start along the square end back to its
    // finish.
    EXPECT_TRUE(plain.Has("arc:{f:500,70,t:500,630,c:500,350,ch:0d:0},line:{s:500,70,e:-734,70},"
                          "line:{s:-734,70,e:-734,630},line:{s:-734,630,e:500,630},"
                          "rect:{-764,290 -659,290 -659,320 -764,320},rect:{-764,410 -659,410 -659,380 -764,380},"
                          "circle:{r:'-559 330 -519 370'},fill:{c:0,s:1}"));
    EXPECT_EQ(plain.Handles(), (std::vector<std::string>{"0:-850,350", "1:850,350", "2:0,700", "6:0,-700"}));
}

TEST(FittingSymbols, ShowersAndHeaters)
{
    const Drawn tray(L"shower", 1200, 900);
    // Inset 75, corners rounded about the centres of squares of 257, the
    // drain and the falls under it.
    EXPECT_TRUE(tray.Has("circle:{r:'-20 125 20 165'},arc:{f:-525,203,t:-396,75,c:-396,203,ch:0d:0}"));
    // The corner opposite the first one: 600 - 75 = 525 and 900 - 75 = 825. Half of 257 falls
    // between two whole numbers, so this arc has a radius of 129 both ways, while the first one
    // has 129 across and 128 down.
    EXPECT_TRUE(tray.Has("arc:{f:396,825,t:525,696,c:396,696,ch:0d:1}"));
    // The falls keep clear of both ends: the middle line starts 50 beyond the drain's edge, at 215
    // after 165, and stops 50 short of the inset edge, at 775 before 825.
    EXPECT_TRUE(tray.Has("line:{s:-60,180,e:-475,696},line:{s:60,180,e:475,696},line:{s:0,215,e:0,775}"));
    EXPECT_EQ(tray.Handles(), (std::vector<std::string>{"0:-600,450", "1:600,450", "2:0,900", "6:0,-900"}));

    const Drawn corner(L"corner_shower", 1000, 10);
    // The depth of 10 is raised to the width first. The tray's arc has a radius of 634 about the
    // drain at (-300,200); the two straight falls start 100 from that centre and end 200 short of
    // the arc, at y 634 and x 134. The third runs diagonally, 249 each way.
    EXPECT_TRUE(corner.Has("arc:{f:334,200,t:-300,834,c:-300,200,ch:0d:0},circle:{r:'-320 180 -280 220'},"
                           "line:{s:-300,300,e:-300,634},line:{s:-200,200,e:134,200},line:{s:-200,300,e:49,549}"));

    // The heater's knob only with the flags, right of its body.
    const Drawn heater(L"radiator_electric_heater", 1000, 50, 1);
    // The exact list, since the feet are drawn both before and after the body and the fill changes
    // in between. The knob's outer circle starts at x 500, just where the body ends, and is 124
    // across; the inner one is 68 across.
    EXPECT_EQ(heater.dump, "[line:{s:-400,0,e:-400,28},line:{s:400,0,e:400,28},pen:{c:0,s:0,w:0},"
                           "fill:{c:16777215,s:1},rect:{-500,28 500,28 500,100 -500,100},pen:{c:0,s:0,w:0},"
                           "fill:{c:0,s:1},line:{s:-400,0,e:-400,28},line:{s:400,0,e:400,28},"
                           "fill:{c:16777215,s:0},rect:{-500,52 500,52 500,76 -500,76},fill:{c:16777215,s:1},"
                           "circle:{r:'500 0 624 124'},circle:{r:'528 30 596 98'}]");
    // The end handles stand at half the item's own depth, 25, although the body is drawn from 28
    // to 100. The heater has only these two.
    EXPECT_EQ(heater.Handles(), (std::vector<std::string>{"0:-500,25", "1:500,25"}));
    EXPECT_EQ(Drawn(L"radiator_electric_heater", 1000, 50).Count("circle:"), 0);
    // The rail shares the heater's outer knob circle, but its inner circle lies one unit further
    // from the wall, 31 to 99 instead of 30 to 98.
    EXPECT_TRUE(Drawn(L"heated_towelrail", 1000, 50, 1).Has("circle:{r:'500 0 624 124'},circle:{r:'528 31 596 99'}"));
    // The front is three rects nested about the middle. They scale with the width: 384 of the half
    // width 500 here, 230 of 300 in the size table.
    EXPECT_TRUE(Drawn(L"radiator_oilwater_filled", 1000, 50).Has(
        "rect:{-500,28 500,28 500,64 -500,64},rect:{-384,100 384,100 384,64 -384,64},"
        "rect:{-250,100 250,100 250,64 -250,64},rect:{-102,100 102,100 102,64 -102,64}"));
}

TEST(FittingSymbols, SinksWithBowlsSlotsAndDrainers)
{
    const Drawn drain(L"sink_drain", 1000, 600, 1);
    // A bowl of radius 110 at the right, a slot left of it, the drainer.
    EXPECT_TRUE(drain.Has("arc:{f:90,80,t:-20,190,c:90,190,ch:0d:1},arc:{f:310,80,t:420,190,c:310,190,ch:0d:0},"
                          "arc:{f:-20,410,t:90,520,c:90,410,ch:0d:1},arc:{f:310,520,t:420,410,c:310,410,ch:0d:1},"
                          "arc:{f:-170,190,t:-50,190,c:-110,190,ch:0d:0},arc:{f:-170,415,t:-50,415,c:-110,415,ch:0d:1},"
                          "line:{s:90,80,e:310,80}"));
    // The drainer's lines are pinned in the order they are drawn, which is not from top to bottom.
    // The first two, at 80 and 520, are level with the top and bottom of the bowl; the others lie
    // between them.
    EXPECT_TRUE(drain.Has("line:{s:-420,80,e:-250,80},line:{s:-420,520,e:-250,520},line:{s:-420,300,e:-250,300},"
                          "line:{s:-420,400,e:-250,400},line:{s:-420,460,e:-250,460},line:{s:-420,190,e:-250,190},"
                          "line:{s:-420,140,e:-250,140}"));
    // The tap reaches from 45 to 150 and so crosses the bowl's near edge at 80.
    EXPECT_TRUE(drain.Has("rect:{180,45 210,45 210,150 180,150}"));
    EXPECT_EQ(drain.Handles(), (std::vector<std::string>{"0:-500,300", "1:500,300", "6:0,-600"}));
    EXPECT_EQ(Drawn(L"sink_drain", 1000, 600).Count("circle:"), 0);

    // Two bowls drawn corner by corner, and a white line over the seam.
    const Drawn twin(L"sink_dbl_drain", 1300, 500, 1);
    // The two bowls are drawn in turn, not one after the other: the left bowl's outer corner, the
    // right bowl's inner corner at 40, then the left bowl's inner corner at -40. Each has a radius
    // of 85, as from -380 to -295.
    EXPECT_TRUE(twin.Has("arc:{f:-295,80,t:-380,165,c:-295,165,ch:0d:1},arc:{f:125,80,t:40,165,c:125,165,ch:0d:1},"
                         "arc:{f:-125,80,t:-40,165,c:-125,165,ch:0d:0}"));
    EXPECT_TRUE(twin.Has("arc:{f:410,365,t:530,365,c:470,365,ch:0d:1}"));
    // The closing bracket makes this the last record. It has to be: the rects of the two halves
    // share the side at x 0, and a white line drawn before them would be covered again.
    EXPECT_TRUE(twin.Has("pen:{c:16777215,s:0,w:0},line:{s:0,0,e:0,500}]"));
    EXPECT_EQ(twin.Count("circle:"), 6);

    // The butler sinks draw their tap whatever the flags.
    const Drawn butler(L"sink_butler", 665, 500);
    EXPECT_TRUE(butler.Has("pen:{c:0,s:0,w:0},rect:{-23,17 32,17 32,35 -23,35},circle:{r:'-62 6 -20 48'}"));
    EXPECT_TRUE(butler.Has("line:{s:288,80,e:288,434},line:{s:288,434,e:288,434}"));
    // Handle 6 stands at -400 although the sink is 500 deep. The symbols of a fixed drawing keep
    // it there, as the bidet and the four-ring hob do, where the sized ones put it at minus the
    // depth.
    EXPECT_EQ(butler.Handles(), (std::vector<std::string>{"6:0,-400"}));
    EXPECT_EQ(Drawn(L"sink_butler_double", 851, 500).Count("startpoly:"), 3);
}

TEST(FittingSymbols, BasinsToiletAndBidet)
{
    // Taps only when the flags are exactly 1.
    for (const wchar_t* pszName : {L"basin", L"basin_small", L"basin_oval", L"basin_oval_small", L"basin_sqr",
                                   L"basin_sqr_small", L"basin_corner", L"basin_corner_small"}) {
        // 2 rather than 0, so that a test for any flag at all, instead of the value 1, would be
        // caught.
        const Drawn none(pszName, 500, 350, 2);
        const Drawn taps(pszName, 500, 350, 1);
        // The taps have to add at least four records; the exact number is left open because the
        // basins differ.
        EXPECT_GT(taps.list.m_GetCount(), none.list.m_GetCount() + 3) << Narrow(CString(pszName));
    }
    EXPECT_TRUE(Drawn(L"basin", 500, 350, 1).Has("pen:{c:0,s:0,w:0},circle:{r:'-15 200 15 230'},fill:{c:16777215,s:1},"
                                                 "rect:{-80,25 -50,25 -50,130 -80,130}"));

    // The corner basin: its bowl, diagonal taps and no handles.
    const Drawn corner(L"basin_corner", 100, 100, 1);
    // The bowl is a quarter circle of radius 241, from (131,125) to (-110,366). Its centre
    // (-110,125) lies 125 in from both walls of the corner at (-235,0), the item being drawn at
    // 470 by 470.
    EXPECT_TRUE(corner.Has("arc:{f:131,125,t:-110,366,c:-110,125,ch:0d:0},fill:{c:16777215,s:1},"
                           "startpoly:{poly:'-145,55 -70,105 -55,85 -130,35"));
    EXPECT_TRUE(corner.Has("fill:{c:16777215,s:0},circle:{r:'-40 182 -10 212'}]"));
    EXPECT_TRUE(corner.Handles().empty());

    // The order matters: the rect comes after the two ellipses and lies over the pan where they
    // overlap, from 105 to 182.
    EXPECT_EQ(Drawn(L"toilet", 500, 626).dump,
              "[fill:{c:16777215,s:1},pen:{c:0,s:0,w:0},ellipse:{r:'-191,105 191,105 191,625 -191,625'},"
              "ellipse:{r:'-108,217 108,217 108,553 -108,553'},rect:{-250,0 250,0 250,182 -250,182}]");
    const Drawn bidet(L"bidet", 400, 500);
    EXPECT_TRUE(bidet.Has("arc:{f:-200,305,t:200,305,c:0,320,ch:0d:1},arc:{f:-100,300,t:100,300,c:0,300,ch:0d:1}]"));
    EXPECT_EQ(bidet.Handles(), (std::vector<std::string>{"6:0,-400"}));
}

TEST(FittingSymbols, HobsCookersAndMarks)
{
    const Drawn four(L"hob_fourring", 800, 800);
    EXPECT_EQ(four.Count("circle:"), 12);
    // A ring is a pair of circles about nearly one centre: 148 across about (-116,121) and 56
    // across about (-117,121).
    EXPECT_TRUE(four.Has("circle:{r:'-190 47 -42 195'},circle:{r:'-145 93 -89 149'}"));
    EXPECT_EQ(four.Handles(), (std::vector<std::string>{"6:0,-400"}));
    EXPECT_EQ(Drawn(L"hob_fivering", 730, 500).Count("circle:"), 14);

    // Two lids of 23 small ellipses each, stepping by 3 or 4, the last five
    // one lower.
    const Drawn aga(L"hob_aga", 898, 535);
    EXPECT_EQ(aga.Count("ellipse:"), 46);
    // The ellipses are 6 wide and start at -251, -247 and -244, steps of 4 and then 3, so each
    // overlaps its neighbour by 2 or 3.
    EXPECT_TRUE(aga.Has("ellipse:{r:'-251,430 -245,430 -245,446 -251,446'},"
                        "ellipse:{r:'-247,430 -241,430 -241,446 -247,446'},"
                        "ellipse:{r:'-244,430 -238,430 -238,446 -244,446'}"));
    // The change of row falls between the 18th and the 19th ellipse: -191 is still at 430, -188
    // already at 431.
    EXPECT_TRUE(aga.Has("ellipse:{r:'-191,430 -185,430 -185,446 -191,446'},"
                        "ellipse:{r:'-188,431 -182,431 -182,447 -188,447'}"));
    // The last of the first lid, pinned by the fill that follows it. From -251 to -174 is 77,
    // which is 22 steps of 3.5 on average.
    EXPECT_TRUE(aga.Has("ellipse:{r:'-174,431 -168,431 -168,447 -174,447'},fill:{c:16777215,s:0}"));
    EXPECT_TRUE(aga.Has("ellipse:{r:'257,431 263,431 263,447 257,447'}"));

    // The five-oven cooker's plates keep a solid pen.
    const Drawn fiveOven(L"hob_agafiveoven", 1478, 535);
    EXPECT_EQ(fiveOven.Count("ellipse:"), 46);
    // The fragment is matched anywhere in the dump, so a line starting at an x that begins with 2
    // would be counted too, not just a pen of style 2.
    EXPECT_EQ(fiveOven.Count("s:2"), 0);
    EXPECT_TRUE(fiveOven.Has("fill:{c:16777215,s:1},pen:{c:0,s:0,w:0},circle:{r:'315 66 655 406'}"));
    EXPECT_TRUE(fiveOven.Has("line:{s:-367,108,e:-367,386}]"));

    // The letter marks: a pen, one or two fills and the text; on the wall line.
    EXPECT_EQ(Drawn(L"cpd", 10, 10).dump,
              "[pen:{c:0,s:0,w:0},fill:{c:0,s:1},text:{t:'CPD',b:1,i:0,c:0,a:6,tt:32,m:'0,300',v:'0 250'}]");
    // One record more than the three of the cpd mark.
    EXPECT_EQ(Drawn(L"w", 10, 10).list.m_GetCount(), 4);
    // 65793 is 0x010101, one step off pure black, and differs from the 0 used for the black fills
    // elsewhere.
    EXPECT_TRUE(Drawn(L"ellipse_black", 600, 400).Has("fill:{c:65793,s:1}"));
}

TEST(FittingSymbols, DefaultSizesAndPlacementFlags)
{
    struct Case {
        const wchar_t* name;
        int width, depth;
    };
    // These are the sizes the list's entries offer, not those the drawing settles on: basin_corner
    // is listed as 470 by 128 but drawn 470 by 470, and corner_bath as 1100 by 700 although its
    // depth is made equal to its width.
    const Case cases[] = {
        {L"basin_sqr", 500, 370},        {L"bath_doubleend", 1680, 700},   {L"bath_p_shape", 1680, 900},
        {L"bath_round", 1680, 700},      {L"corner_bath", 1100, 700},      {L"corner_shower", 0, 0},
        {L"heated_towelrail", 500, 50},  {L"radiator_electric_heater", 500, 50},
        {L"radiator_oilwater_filled", 500, 50}, {L"shower", 700, 700},     {L"sink", 0, 0},
        {L"sink_drain", 0, 0},           {L"sink_dbl_drain", 0, 0},        {L"sink_dbl_end_drain", 0, 0},
        {L"sink_butler", 665, 500},      {L"sink_butler_double", 851, 500}, {L"basin", 500, 350},
        {L"basin_small", 375, 96},       {L"basin_oval", 500, 350},        {L"basin_oval_small", 375, 0},
        {L"basin_corner", 470, 128},     {L"basin_corner_small", 352, 96}, {L"basin_sqr_small", 375, 277},
        {L"bidet", 400, 500},            {L"toilet", 500, 626},            {L"bath_horizontal", 1680, 700},
        {L"hob_fourring", 503, 499},     {L"hob_fivering", 730, 500},      {L"hob_aga", 898, 535},
        {L"hob_agafiveoven", 1478, 535}, {L"cpd", 350, 350},               {L"w", 350, 350},
        {L"ellipse_black", 500, 1000},
    };
    CZORSymbolList list;
    FillSymbolNames(list);
    for (const Case& c : cases) {
        const CZORSymbol* pEntry = GetSymbolAt(list, FindSymbolIndex(list, CString(c.name)));
        // Fatal, as the next lines go through the pointer; the remaining rows are then not tried.
        ASSERT_NE(pEntry, nullptr);
        ASSERT_NE(pEntry->m_GetDrawing(), nullptr) << Narrow(CString(c.name));
        EXPECT_EQ(pEntry->m_GetDefaultWidth(), c.width) << Narrow(CString(c.name));
        EXPECT_EQ(pEntry->m_GetDefaultDepth(), c.depth) << Narrow(CString(c.name));
        // This holds even for the symbols that draw the same at every size: their entries do not
        // mark the size as fixed.
        EXPECT_FALSE(pEntry->m_IsFixedWidth() || pEntry->m_IsFixedDepth());
        // Compared as CString, by content; comparing the bare pointers would not do. The check
        // works both ways: the two letter marks must be on the wall and the rest must not.
        const bool bLetter = CString(c.name) == CString(L"cpd") || CString(c.name) == CString(L"w");
        EXPECT_EQ(pEntry->m_IsOnWall(), bLetter) << Narrow(CString(c.name));
    }
    // The temporary owner lives until the end of the statement, so the pointer is still good when
    // compared. An unknown name and a symbol of another class both give null and fail here.
    EXPECT_NE(dynamic_cast<Quorin::symbols::sink_butler*>(CreateSymbolByName(CString(L"sink_butler")).get()), nullptr);
    EXPECT_NE(dynamic_cast<Quorin::symbols::hob_aga*>(CreateSymbolByName(CString(L"hob_aga")).get()), nullptr);
    EXPECT_NE(dynamic_cast<Quorin::symbols::shower*>(CreateSymbolByName(CString(L"shower")).get()), nullptr);
}
