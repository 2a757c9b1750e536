// The display lists of the window kinds, in the plan view and in the wall
// view with its size, glazing and added-length labels.

#include "WindowTestPlan.h"

#include "drawing/MetaDraw.h"
#include "model/NormalWall.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Dump(CRoomItem& item, bool bInWall)
{
    CMetaDraw list;
    if (bInWall)
        item.m_DrawInWall(nullptr, &list);
    else
        item.m_Draw(nullptr, &list);
    return list.m_Dump().imp;
}

bool Has(const std::wstring& dump, const std::wstring& part)
{
    return dump.find(part) != std::wstring::npos;
}

// A small label as the plan's default text sizes make it (249 high).
std::wstring Label(const wchar_t* pszText, const wchar_t* pszAt, int nSize)
{
    return std::wstring(L"text:{t:'") + pszText + L"',b:0,i:0,c:0,a:64,tt:0,m:'" + pszAt + L"',v:'0 " +
           std::to_wstring(nSize) + L"'}";
}

// A second room against the first room's right wall makes that wall
// internal. Both are recalculated as the floor is, twice so that the walls
// find their neighbours, and linked into the outside chain the floor's
// perimeter follows; the floor's perimeter itself is left as it was.
void AddRightNeighbour(windowtest::WindowPlan& plan)
{
    CRoom* pNext = testplan::AddRoomWithCorners(
        plan.m_pFloor, {CMPoint(4100, 0), CMPoint(7000, 0), CMPoint(7000, 3000), CMPoint(4100, 3000)});
    pNext->m_SetCurrentWall(pNext->m_GetWall(0));
    for (int nPass = 0; nPass < 2; ++nPass) {
        for (CRoom* pRoom : {plan.m_pRoom, pNext})
            pRoom->m_Recalculate(&plan, &plan.m_Mapping);
    }
    for (CRoom* pRoom : {plan.m_pRoom, pNext})
        pRoom->m_ApplyThicknessDefaults(plan.m_GetInternalWallThickness(), plan.m_GetExternalWallThickness());
}

} // namespace

TEST(WindowDraw, NormalWindowAcrossAStraightWall)
{
    windowtest::WindowPlan plan;
    CRoomItemWindow* pWindow = plan.m_AddWindow(ItemClass::WindowNormal, 0, 2000, 1000);
    const std::wstring dump = Dump(*pWindow, false);
    EXPECT_EQ(dump.rfind(L"[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},startpoly:{poly:'-500,-233 500,-233 500,0 -500,0 -500,0'}",
                         0),
              0u)
        << dump;
    EXPECT_TRUE(Has(dump, L"rect:{-500,-180 -420,-180 -420,-100 -500,-100}"));
    EXPECT_TRUE(Has(dump, L"rect:{420,-180 500,-180 500,-100 420,-100}"));
    EXPECT_TRUE(Has(dump, L"startpoly:{poly:'-420,-180 420,-180 420,-100 -420,-100 -420,-100'}"));
    EXPECT_TRUE(Has(dump, L"line:{s:-420,-140,e:420,-140}]"));
    EXPECT_EQ(pWindow->m_GetGapStartOverride(), 1500);
    EXPECT_EQ(pWindow->m_GetGapLengthOverride(), 1000);
    EXPECT_EQ(pWindow->m_GetDisplayDepth(), -1);
    ASSERT_EQ(pWindow->m_GetHandleCount(), 2);
    EXPECT_EQ(pWindow->m_GetHandle(1).m_ptOffset, CMPoint(500, 0));
}

TEST(WindowDraw, NormalWindowLabelsInTheWall)
{
    windowtest::WindowPlan plan;
    AddRightNeighbour(plan);

    CRoomItemWindow* pOutside = plan.m_AddWindow(ItemClass::WindowNormal, 0, 2000, 1000);
    std::wstring dump = Dump(*pOutside, true);
    EXPECT_TRUE(Has(dump, L"pen:{c:0,s:2,w:0},fill:{c:16777215,s:1},rect:{-500,-233 500,-233 500,0 -500,0}"));
    // The size on the floor's outside walls, 2/3 of the label height; no
    // glazing label without a glazing.
    EXPECT_TRUE(Has(dump, Label(L"1.00 x 0.60", L"200,-733", 166))) << dump;
    EXPECT_FALSE(Has(dump, L"Dbl"));

    pOutside->m_SetGlazing(2);
    pOutside->m_SetHeight(1200);
    dump = Dump(*pOutside, true);
    EXPECT_TRUE(Has(dump, Label(L"1.00 x 1.20", L"200,-733", 166))) << dump;
    EXPECT_TRUE(Has(dump, Label(L"Dbl", L"0,-166", 166))) << dump;

    CRoomItemWindow* pInside = plan.m_AddWindow(ItemClass::WindowNormal, 1, 1500, 1000);
    pInside->m_SetHeight(1200);
    dump = Dump(*pInside, true);
    EXPECT_FALSE(Has(dump, L"text:")) << dump;
}

// The size label asks the floor's perimeter, not the wall's own outside
// stretches: while the perimeter still holds the room's right wall (built
// before the neighbour came and not yet rebuilt), a window there is labelled
// although the wall is now internal.
TEST(WindowDraw, NormalWindowSizeLabelFollowsTheFloorsPerimeter)
{
    windowtest::WindowPlan plan;
    plan.m_pFloor->m_RebuildPerimeter(&plan.m_Mapping, 1);
    ASSERT_NE(plan.m_pFloor->m_GetPerimeter(), nullptr);
    AddRightNeighbour(plan);
    ASSERT_EQ(plan.m_pRoom->m_GetWall(1)->m_IsOutsideAt(1500), 0);

    CRoomItemWindow* pRight = plan.m_AddWindow(ItemClass::WindowNormal, 1, 1500, 1000);
    pRight->m_SetHeight(1200);
    EXPECT_TRUE(Has(Dump(*pRight, true), L"1.00 x 1.20"));

    plan.m_pFloor->m_RebuildPerimeter(&plan.m_Mapping, 1);
    EXPECT_FALSE(Has(Dump(*pRight, true), L"text:"));
}

TEST(WindowDraw, NormalWindowAlongACurvedWall)
{
    windowtest::WindowPlan plan;
    testplan::ChainWall(plan.m_pRoom, 0)->m_MakeCurved(100, 200);
    plan.m_pRoom->m_Recalculate(&plan, &plan.m_Mapping);
    ASSERT_TRUE(plan.m_pRoom->m_GetWall(0)->m_IsCurved());

    CRoomItemWindow* pWindow = plan.m_AddWindow(ItemClass::WindowNormal, 0, 2000, 1000);
    const std::wstring dump = Dump(*pWindow, false);
    EXPECT_EQ(dump.rfind(L"[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},startpoly:", 0), 0u) << dump;
    EXPECT_TRUE(Has(dump, L"fill:{c:0,s:0},startpoly:")) << dump;
    EXPECT_EQ(pWindow->m_GetGapStartOverride(), 1500);
    EXPECT_EQ(pWindow->m_GetHandleCount(), 2);

    // In the wall: the band, the size out from the wall's point at the
    // window and the glazing just inside the wall, relative to that point.
    pWindow->m_SetGlazing(2);
    pWindow->m_SetHeight(1200);
    const std::wstring inWall = Dump(*pWindow, true);
    EXPECT_EQ(inWall.rfind(L"[pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},startpoly:", 0), 0u) << inWall;
    EXPECT_TRUE(Has(inWall, Label(L"1.00 x 1.20", L"0,500", 166))) << inWall;
    EXPECT_TRUE(Has(inWall, Label(L"Dbl", L"0,-50", 166))) << inWall;

    // Beyond the curve's end the window covers no sample: nothing is drawn.
    pWindow->m_SetWallPos(6000);
    EXPECT_EQ(Dump(*pWindow, false), L"metadraw:[]");
    EXPECT_EQ(pWindow->m_GetHandleCount(), 0);
}

TEST(WindowDraw, SkylightIsADashedRectangleInTheRoom)
{
    windowtest::WindowPlan plan;
    CRoomItemWindow* pSkylight = plan.m_AddWindow(ItemClass::WindowSkylight, 0, 2000, 1200, 600);
    EXPECT_EQ(Dump(*pSkylight, false), L"[pen:{c:0,s:1,w:0},fill:{c:16777215,s:1},"
                                       L"rect:{-600,0 600,0 600,600 -600,600},pen:{c:0,s:0,w:0}]");
    EXPECT_EQ(pSkylight->m_GetHandleCount(), 3);
    EXPECT_EQ(pSkylight->m_GetHandle(2).m_ptOffset, CMPoint(0, 600));

    pSkylight->m_SetGlazing(3);
    EXPECT_TRUE(Has(Dump(*pSkylight, true), L"pen:{c:0,s:2,w:0}," + Label(L"Trpl", L"0,300", 249)));
}

TEST(WindowDraw, BowInThePlanAndInTheWall)
{
    windowtest::WindowPlan plan;
    auto* pBow = plan.m_AddWindow<CRoomItemWindowBow>(ItemClass::WindowBow, 0, 2000, 2000, 500);
    EXPECT_EQ(Dump(*pBow, false), L"[pen:{c:65536,s:3,w:1},fill:{c:65536,s:1},"
                                  L"arc:{f:-894,-200,t:894,-200,c:0,550,ch:1d:0},"
                                  L"pen:{c:0,s:0,w:0},fill:{c:0,s:0},arc:{f:-1000,-200,t:1000,-200,c:0,550,ch:0d:0},"
                                  L"pen:{c:0,s:0,w:0},fill:{c:0,s:0},arc:{f:-894,-200,t:894,-200,c:0,550,ch:0d:0},"
                                  L"pen:{c:458752,s:0,w:0},fill:{c:458752,s:1},rect:{-894,-200 894,-200 894,0 -894,0}]");
    EXPECT_EQ(pBow->m_GetGapStartOverride(), 2000 - 894);
    EXPECT_EQ(pBow->m_GetGapLengthOverride(), 1788);
    EXPECT_EQ(pBow->m_GetDisplayDepth(), 616);
    EXPECT_EQ(pBow->m_GetBayPoints()[0], CMPoint(1100, -200));
    ASSERT_EQ(pBow->m_GetHandleCount(), 3);
    EXPECT_EQ(pBow->m_GetHandle(2).m_ptOffset, CMPoint(0, 66));

    // The window line: none, solid for 1, dashed for other values.
    const struct {
        int32_t nProperties;
        const wchar_t* pszLine;
    } lines[] = {{0, nullptr}, {1, L"pen:{c:0,s:0,w:0},line:{s:-1000,0,e:1000,0}"},
                 {2, L"pen:{c:0,s:1,w:0},line:{s:-1000,0,e:1000,0}"}};
    for (const auto& c : lines) {
        pBow->m_SetProperties(c.nProperties);
        const std::wstring dump = Dump(*pBow, false);
        EXPECT_EQ(Has(dump, L"line:"), c.pszLine != nullptr) << c.nProperties;
        if (c.pszLine != nullptr) {
            EXPECT_TRUE(Has(dump, c.pszLine)) << c.nProperties;
        }
    }
    pBow->m_SetProperties(0);

    // In the wall: dotted arcs, the glazing over the opening and the
    // length the bow adds below it.
    std::wstring dump = Dump(*pBow, true);
    EXPECT_EQ(dump.rfind(L"[pen:{c:0,s:2,w:0},fill:{c:0,s:0},arc:{f:-1000,-200", 0), 0u) << dump;
    EXPECT_FALSE(Has(dump, L"Dbl"));
    EXPECT_TRUE(Has(dump, Label(L"+0.32m for window", L"0,-1073", 249))) << dump;
    pBow->m_SetGlazing(2);
    EXPECT_TRUE(Has(Dump(*pBow, true), Label(L"Dbl", L"0,-349", 249)));
}

TEST(WindowDraw, AngledBayDepthsAndAddedLengthLabel)
{
    windowtest::WindowPlan plan;
    auto* pBay = plan.m_AddWindow<CRoomItemWindowAngledBay>(ItemClass::WindowAngledBay, 0, 2000, 2000, 600);
    const std::wstring dump = Dump(*pBay, false);
    EXPECT_TRUE(Has(dump, L"pen:{c:458752,s:0,w:0},fill:{c:458752,s:1},rect:{-1000,-200 1000,-200 1000,0 -1000,0}"));
    EXPECT_TRUE(Has(dump, L"pen:{c:65536,s:0,w:0},fill:{c:65536,s:1},"
                          L"startpoly:{poly:'-1000,-30 -400,-630 400,-630 1000,-30 1000,0 -1000,0 -1000,0'}"));
    EXPECT_TRUE(Has(dump, L"pen:{c:0,s:0,w:0},fill:{c:16777215,s:1},startpoly:{poly:'-1140,-170 -480,-830"));
    EXPECT_EQ(pBay->m_GetDisplayDepth(), 630);
    EXPECT_EQ(pBay->m_GetGapStartOverride(), 1000);
    EXPECT_EQ(pBay->m_GetHandleCount(), 3);

    // No walls yet: nothing added (not minus the width), no label.
    EXPECT_EQ(pBay->m_GetAddedWallLength(), 0);
    EXPECT_FALSE(Has(Dump(*pBay, true), L"for window"));
    // Drawn in the wall, the bay keeps the depth the plan shows it at.
    EXPECT_EQ(pBay->m_GetDisplayDepth(), 630);

    auto pFactory = plan.m_CreateFactory();
    ASSERT_TRUE(pBay->m_CreateItemWalls(pFactory.get(), pBay));
    // Two slanted walls of 870 and a front of 800 less the width.
    EXPECT_EQ(pBay->m_GetAddedWallLength(), 540);
    EXPECT_TRUE(Has(Dump(*pBay, true), Label(L"+0.54m for window", L"0,-1203", 249)));
    // Walls that add up to less than the width draw no label.
    pBay->m_SetWidth(4000);
    EXPECT_LT(pBay->m_GetAddedWallLength(), 0);
    EXPECT_FALSE(Has(Dump(*pBay, true), L"for window"));
}

TEST(WindowDraw, SquareBayGapAndDepths)
{
    windowtest::WindowPlan plan;
    auto* pBay = plan.m_AddWindow<CRoomItemWindowSquareBay>(ItemClass::WindowSquareBay, 0, 3000, 2000, 100);
    const std::wstring dump = Dump(*pBay, false);
    EXPECT_EQ(pBay->m_GetGapStartOverride(), 2100);
    EXPECT_EQ(pBay->m_GetGapLengthOverride(), 1800);
    // Drawn 250 deep, while the bay points keep the stored 100.
    EXPECT_EQ(pBay->m_GetDisplayDepth(), 250 - 100);
    EXPECT_TRUE(Has(dump, L"rect:{-900,-150 900,-150 900,105 -900,105}")) << dump;
    EXPECT_EQ(pBay->m_GetBayPoints()[1], CMPoint(2100, 0));
    ASSERT_EQ(pBay->m_GetHandleCount(), 3);
    EXPECT_EQ(pBay->m_GetHandle(2).m_ptOffset, CMPoint(0, -250));

    pBay->m_SetProperties(2);
    pBay->m_SetGlazing(4);
    const std::wstring inWall = Dump(*pBay, true);
    // The window line is solid here whatever the setting.
    EXPECT_TRUE(Has(inWall, L"pen:{c:0,s:0,w:0},line:{s:-1000,0,e:1000,0}")) << inWall;
    EXPECT_TRUE(Has(inWall, L"pen:{c:0,s:2,w:0},fill:{c:16777215,s:1},startpoly:{poly:'-1133,-200")) << inWall;
    EXPECT_TRUE(Has(inWall, Label(L"Sec", L"0,-146", 249))) << inWall;
}

TEST(WindowDraw, BayEditorsKeepTheirShapesInPlanCoordinates)
{
    windowtest::WindowPlan plan;
    auto* pBow = plan.m_AddWindow<CRoomItemWindowBow>(ItemClass::WindowBow, 0, 2000, 2000, 500);
    pBow->m_BuildMetaDraw(&plan, &plan.m_Mapping);
    EXPECT_EQ(pBow->m_GetOpening().m_ptCorners[0], CMPoint(2000 - 894, -200));
    EXPECT_EQ(pBow->m_GetArc().m_ptCentre, CMPoint(2000, 550));
    EXPECT_EQ(pBow->m_GetBulge(), 84);
    EXPECT_TRUE(pBow->m_GetArc().m_Contains(CMPoint(2000, -500)));

    auto* pBay = plan.m_AddWindow<CRoomItemWindowAngledBay>(ItemClass::WindowAngledBay, 2, 2000, 2000, 600);
    pBay->m_BuildMetaDraw(&plan, &plan.m_Mapping);
    // The third wall runs from (4000, 3000) to (0, 3000): its position 2000
    // is (2000, 3000) and the bay projects to +y.
    EXPECT_EQ(pBay->m_GetOutline().m_GetPoint(1), CMPoint(2400, 3630));
    EXPECT_EQ(pBay->m_GetOpening().m_GetBoundingRect(), CMRect(1000, 3000, 3000, 3200));
}
