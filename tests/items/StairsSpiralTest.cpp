// Spiral stairs: the smallest radius, the start angles on the two floors,
// the top edge they arrive at, and their record.

#include "StairsTestPlan.h"

#include "drawing/MetaDraw.h"
#include "items/RoomItemStairsSpiral.h"
#include "items/RoomItemTestSupport.h"
#include "model/RoomItemHeaders.h"

#include <gtest/gtest.h>

namespace {

using stairstest::CountItems;

struct Spiral : ::testing::Test, stairstest::TwoFloorPlan {
    CRoomItemStairsSpiral* pSpiral = stairstest::AddStairs<CRoomItemStairsSpiral>(plan, pHall, 37, 0);

    void SetUp() override
    {
        ASSERT_NE(pSpiral, nullptr);
        pSpiral->m_SetPos(CMPoint(2000, 2000));
        plan.m_SetCurrentFloor(pGround);
    }

    // Drawn afresh, as the editors do after each change.
    CString m_Draw()
    {
        pSpiral->m_InvalidateDrawing();
        return pSpiral->m_GetMainMetaDraw(&plan, plan.m_GetMapping())->m_Dump();
    }
};

} // namespace

TEST(SpiralAngles, QuarterTurnsByIndex)
{
    EXPECT_DOUBLE_EQ(StairsSpiralAngle(1), kGeomHalfPi);
    EXPECT_DOUBLE_EQ(StairsSpiralAngle(2), kGeomPi);
    EXPECT_DOUBLE_EQ(StairsSpiralAngle(3), kGeomThreeHalfPi);
    EXPECT_DOUBLE_EQ(StairsSpiralAngle(0), 0.0);
    EXPECT_DOUBLE_EQ(StairsSpiralAngle(4), 0.0);
}

TEST_F(Spiral, SmallStairsAreDrawnWithTheSmallestRadiusAndKeepIt)
{
    pSpiral->m_SetWidth(100);
    const CString strDump = m_Draw();
    EXPECT_EQ(pSpiral->m_GetWidth(), 500);
    // Three quarters of the rim, nine treads and the closing line, the
    // walking line in three arcs, the arrow's shaft and its head.
    EXPECT_EQ(CountItems(strDump, L"arc:"), 6);
    EXPECT_EQ(CountItems(strDump, L"startpoly"), 1);
    EXPECT_EQ(CountItems(strDump, L"line:"), 10 + 1 + 3);
    EXPECT_NE(strDump.Find(CString(L"arc:{f:0,-500,t:500,0,c:0,0,ch:0d:0}")), -1);
    // The first tread after the start, 30 degrees on from (0, -500).
    EXPECT_NE(strDump.Find(CString(L"line:{s:0,0,e:250,-433}")), -1);
    EXPECT_NE(strDump.Find(CString(L"line:{s:-250,-50,e:-250,0}")), -1);
    ASSERT_EQ(pSpiral->m_GetHandleCount(), 1);
    EXPECT_EQ(pSpiral->m_GetHandle(0).m_ptOffset, CMPoint(0, -500));
}

TEST_F(Spiral, EachFloorTurnsByItsOwnStartAngle)
{
    pSpiral->m_SetWidth(1000);
    m_Draw();
    // With both angles 0 the stairs arrive at the left of the rim.
    EXPECT_EQ(pSpiral->m_GetTopEdgeLine().m_ptStart, CMPoint(-1000, 0));
    EXPECT_EQ(pSpiral->m_GetTopEdgeLine().m_GetEndPoint(), CMPoint(0, 0));
    EXPECT_EQ(pSpiral->m_GetPlacedLine().m_ptStart, CMPoint(1000, 2000));

    // The other floor's angle turns the other-floor drawing, not the own,
    // and moves the top edge.
    pSpiral->m_SetOtherFloorAngle(StairsSpiralAngle(1));
    EXPECT_NE(m_Draw().Find(CString(L"arc:{f:0,-1000,t:1000,0,")), -1);
    EXPECT_EQ(pSpiral->m_GetTopEdgeLine().m_ptStart, CMPoint(0, -1000));
    ASSERT_NE(pSpiral->m_PrepareOtherFloorDrawing(plan.m_GetMapping()), nullptr);
    EXPECT_NE(pSpiral->m_GetOtherFloorDrawing()->m_Dump().Find(CString(L"arc:{f:1000,0,t:0,1000,")), -1);
    EXPECT_EQ(pSpiral->m_GetHandle(0).m_ptOffset, CMPoint(1000, 0));

    for (const auto& [nIndex, ptRim] : {std::pair{2, CMPoint(1000, 0)}, std::pair{3, CMPoint(0, 1000)}}) {
        pSpiral->m_SetOtherFloorAngle(StairsSpiralAngle(nIndex));
        m_Draw();
        EXPECT_EQ(pSpiral->m_GetTopEdgeLine().m_ptStart, ptRim) << nIndex;
    }
}

TEST_F(Spiral, RecordKeepsBothAnglesAndNamesItselfWhenItCannotSave)
{
    pSpiral->m_SetOwnFloorAngle(kGeomPi);
    pSpiral->m_SetOtherFloorAngle(kGeomHalfPi);
    auto* pRead = stairstest::SaveAndLoad<CRoomItemStairsSpiral>(plan, pHall, 37, *pSpiral);
    ASSERT_NE(pRead, nullptr);
    EXPECT_DOUBLE_EQ(pRead->m_GetOwnFloorAngle(), kGeomPi);
    EXPECT_DOUBLE_EQ(pRead->m_GetOtherFloorAngle(), kGeomHalfPi);
    EXPECT_EQ(pRead->m_GetPos(), CMPoint(2000, 2000));

    pSpiral->m_SetWall(nullptr);
    plan.m_AddErrorPath(CString(), -1);
    itemtest::MemArchive failed;
    EXPECT_FALSE(pSpiral->m_Save(failed.m_Store()));
    EXPECT_NE(plan.m_GetErrorPath().Find(CString(L"SpiralStairs")), -1);
}
