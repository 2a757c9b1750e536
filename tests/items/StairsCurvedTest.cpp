// Curved stairs: the band fitted to the wall's curve, the tread lines along
// its inner edge, the break, the narrowing on a tight curve, the drags and
// the record.

#include "StairsTestPlan.h"

#include "drawing/MetaDraw.h"
#include "items/RoomItemStairsCurved.h"
#include "items/RoomItemTestSupport.h"
#include "model/RoomItemHeaders.h"

#include <gtest/gtest.h>

namespace {

using stairstest::CountItems;

struct Curved : ::testing::Test {
    testplan::TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    CRoom* pHall = stairstest::AddRoom(pGround, CMPoint(0, 0), CMPoint(4000, 3000));
    CRoomItemStairsCurved* pStairs = stairstest::AddStairs<CRoomItemStairsCurved>(plan, pHall, 38, 0);

    void SetUp() override
    {
        ASSERT_NE(pStairs, nullptr);
        pStairs->m_SetPos(pHall->m_GetWall(0)->m_GetStart());
        pStairs->m_SetDepth(900);
        plan.m_SetCurrentFloor(pGround);
    }

    // A straight band 900 long and 900 deep along x: both edges 900.
    void m_MakeStraightBand()
    {
        CWallCurve& curve = pStairs->m_GetCurve();
        curve.m_SetBezier(CQuad(CMPoint(0, 0), CMPoint(300, 0), CMPoint(600, 0), CMPoint(900, 0)));
        CCurves* pCurves = curve.m_GetCurves();
        for (int i = 0; i < CCurves::kCurvePoints; ++i)
            pCurves->m_SetCurve2Point(i, CMPoint(pCurves->m_GetCurve1Point(i).x, 900));
        curve.m_UpdatePolygon();
    }

    CString m_Draw()
    {
        pStairs->m_InvalidateDrawing();
        CMetaDraw* pList = pStairs->m_GetMainMetaDraw(&plan, plan.m_GetMapping());
        return pList != nullptr ? pList->m_Dump() : CString();
    }

    CMPoint m_HandleOf(int32_t nId) const
    {
        const int i = pStairs->m_FindHandle(nId);
        return i >= 0 ? pStairs->m_GetHandle(i).m_ptOffset : CMPoint(-1, -1);
    }
};

} // namespace

TEST_F(Curved, BandAveraging900HasFourStepsBrokenAtTheMiddleLine)
{
    m_MakeStraightBand();
    const CString strDump = m_Draw();
    const std::vector<CLine>& lines = pStairs->m_GetTreadLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].m_ptStart, CMPoint(225, 0));
    EXPECT_EQ(lines[2].m_ptStart, CMPoint(450, 0));
    EXPECT_EQ(lines[2].m_GetEndPoint(), CMPoint(450, 900));
    // The band's outline, the part below the break with its notch, and the
    // rail along lines 1 and 2.
    EXPECT_EQ(CountItems(strDump, L"startpoly"), 3);
    EXPECT_NE(strDump.Find(CString(L"450,0 450,338 380,394 520,506 450,562 450,900 385,900")), -1);
    EXPECT_NE(strDump.Find(CString(L"startpoly:{poly:'225,870 450,870 450,930 225,930")), -1);
    EXPECT_EQ(m_HandleOf(CRoomItemStairs::kHandleBreak), CMPoint(450, 450));
    EXPECT_EQ(m_HandleOf(1), CMPoint(900, 0));
    EXPECT_EQ(pStairs->m_GetPlacedLine().m_ptStart, CMPoint(900, 0));
    EXPECT_EQ(pStairs->m_GetPlacedLine().m_GetEndPoint(), CMPoint(900, 900));
    EXPECT_DOUBLE_EQ(pStairs->m_GetShrinkFactor(), 1.0);

    // A break past the last line is taken at the last: no notch.
    pStairs->m_SetBreakOwn(20);
    EXPECT_EQ(CountItems(m_Draw(), L"startpoly"), 3);
    EXPECT_EQ(m_HandleOf(CRoomItemStairs::kHandleBreak), CMPoint(900, 450));
}

TEST_F(Curved, OtherFloorShowsTheStairsFromTheBreakOn)
{
    m_MakeStraightBand();
    CMetaDraw* pList = pStairs->m_PrepareOtherFloorDrawing(plan.m_GetMapping());
    ASSERT_NE(pList, nullptr);
    const CString strDump = pList->m_Dump();
    EXPECT_NE(strDump.Find(CString(L"450,0 514,0 578,0")), -1);
    EXPECT_NE(strDump.Find(CString(L"450,900 450,562 520,506 380,394 450,338")), -1);
    EXPECT_EQ(pStairs->m_GetHandleCount(), 1);
    EXPECT_EQ(m_HandleOf(CRoomItemStairs::kHandleBreak), CMPoint(450, 450));
}

TEST_F(Curved, RefitFollowsTheWallAndNarrowsWhereTheTreadsWouldCross)
{
    // The first wall's curve bows out of the room by about 2200; the band
    // lies inside the bow.
    pStairs->m_Refit(plan.m_GetMapping());
    const CCurves* pCurves = pStairs->m_GetCurve().m_GetCurves();
    ASSERT_NE(pCurves, nullptr);
    EXPECT_EQ(pCurves->m_GetCurve1Point(0), CMPoint(0, 0));
    EXPECT_EQ(pCurves->m_GetCurve1Point(14), CMPoint(4000, 0));
    EXPECT_EQ(pCurves->m_GetCurve2Point(0), CMPoint(900, 0));
    EXPECT_EQ(pStairs->m_GetTreadLines().size(), 16u);
    EXPECT_EQ(pStairs->m_GetDepth(), 900);
    EXPECT_DOUBLE_EQ(pStairs->m_GetShrinkFactor(), 1.0);

    // Deeper than the bow is round, the treads cross near its top.
    pStairs->m_SetDepth(2500);
    pStairs->m_Refit(plan.m_GetMapping());
    const double dShrink = pStairs->m_GetShrinkFactor();
    EXPECT_LT(dShrink, 1.0);
    EXPECT_EQ(pStairs->m_GetDepth(), static_cast<int32_t>(dShrink * 2500));
}

TEST_F(Curved, WithoutItsBandNothingIsDrawn)
{
    EXPECT_FALSE(pStairs->m_GetCurve().m_HasCurves());
    EXPECT_TRUE(m_Draw().IsEmpty());
    EXPECT_TRUE(pStairs->m_GetTreadLines().empty());
}

TEST_F(Curved, DraggedWidthAndBreak)
{
    pStairs->m_Refit(plan.m_GetMapping());
    pStairs->m_DragWidth(plan.m_GetMapping(), CMPoint(9000, 9000));
    EXPECT_EQ(pStairs->m_GetDepth(), CRoomItemStairsCurved::kWidest);
    pStairs->m_DragWidth(plan.m_GetMapping(), CMPoint(0, 0));
    EXPECT_EQ(pStairs->m_GetDepth(), CRoomItemStairsCurved::kNarrowest);

    m_MakeStraightBand();
    m_Draw();
    // Nearest to the line at 675; the first line is never the break on the
    // own floor, the last never on the other.
    pStairs->m_DragBreak(CMPoint(660, 300));
    EXPECT_EQ(pStairs->m_GetBreakOwn(), 3);
    pStairs->m_DragBreak(CMPoint(-50, 300));
    EXPECT_EQ(pStairs->m_GetBreakOwn(), 1);
    CFloor* pFirst = plan.m_AddFloor();
    plan.m_SetCurrentFloor(pFirst);
    pStairs->m_DragBreak(CMPoint(950, 300));
    EXPECT_EQ(pStairs->m_GetBreakOther(), 3);
}

TEST_F(Curved, RecordKeepsBreaksAndHandlesAndRefitsAfterLoading)
{
    pStairs->m_SetBreakOwn(2);
    pStairs->m_SetBreakOther(5);
    pStairs->m_GetCurve().m_startHandle = CHandleTransform(0.25, 1.5);
    auto* pRead = stairstest::SaveAndLoad<CRoomItemStairsCurved>(plan, pHall, 38, *pStairs);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->m_GetBreakOwn(), 2);
    EXPECT_EQ(pRead->m_GetBreakOther(), 5);
    EXPECT_DOUBLE_EQ(pRead->m_GetCurve().m_startHandle.m_dScale, 1.5);
    EXPECT_EQ(pRead->m_GetDescription(), nullptr) << "curved stairs are not described";
    ASSERT_TRUE(pRead->m_CheckAfterLoad());
    EXPECT_EQ(pRead->m_GetCurve().m_GetCurves()->m_GetCurve1Point(14), CMPoint(4000, 0));
    EXPECT_FALSE(pRead->m_GetTreadLines().empty());

    pStairs->m_SetWall(nullptr);
    plan.m_AddErrorPath(CString(), -1);
    itemtest::MemArchive failed;
    EXPECT_FALSE(pStairs->m_Save(failed.m_Store()));
    EXPECT_NE(plan.m_GetErrorPath().Find(CString(L"CurvedStairs")), -1);
}

// On a step in the outline (the walls before and after run the same way,
// the next one square to this one), the wall's curve leaves its start with
// no direction: the band's end there gets no width rather than a point
// worked out from a tangent of length 0.
TEST(CurvedOnAStep, AZeroTangentGivesTheBandNoWidthAtThatEnd)
{
    testplan::TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    plan.m_SetCurrentFloor(pGround);
    CRoom* pRoom = testplan::AddRoomWithCorners(
        pGround,
        {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 2000), CMPoint(6000, 2000), CMPoint(6000, 4000),
         CMPoint(0, 4000)},
        [] { return std::make_unique<Quorin::EditorNormalWallItemCreator>(); });
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CWall* pStep = pRoom->m_GetWall(1);
    auto* pStairs = dynamic_cast<CRoomItemStairsCurved*>(pRoom->m_AppendItem(
        pFactory->m_CreateRoomItemOrExternal(38, 0, CString(), pRoom, pStep, CMPoint())));
    ASSERT_NE(pStairs, nullptr);
    pStairs->m_SetPos(pStep->m_GetStart());
    pStairs->m_SetDepth(900);

    pStairs->m_Refit(plan.m_GetMapping());
    const CCurves* pCurves = pStairs->m_GetCurve().m_GetCurves();
    ASSERT_NE(pCurves, nullptr);
    // The step runs 2000 down from its start; the band follows it.
    EXPECT_EQ(pCurves->m_GetCurve1Point(0), CMPoint(0, 0));
    EXPECT_EQ(pCurves->m_GetCurve1Point(CCurves::kCurvePoints - 1), CMPoint(0, 2000));
    EXPECT_EQ(pCurves->m_GetCurve2Point(0), CMPoint(0, 0)) << "no width where the curve has no direction";
    EXPECT_NE(pCurves->m_GetCurve2Point(CCurves::kCurvePoints - 1), CMPoint(0, 2000)) << "the other end has width";
    for (const CLine& tread : pStairs->m_GetTreadLines()) {
        for (const CMPoint& pt : {tread.m_ptStart, tread.m_GetEndPoint()}) {
            EXPECT_GT(pt.x, -5000);
            EXPECT_LT(pt.x, 5000);
            EXPECT_GT(pt.y, -5000);
            EXPECT_LT(pt.y, 5000);
        }
    }
}
