// The chosen-corner list: lookups with wrap-around, the outgoing directions
// of the face points, size labels, the outline tests, typed sizes, the walls
// a room is built from, the proposed closing direction and reading a list.

#include "CreatorFixture.h"

#include "roomcreator/RCChosenCornerList.h"

#include <gtest/gtest.h>

using namespace rctest;

namespace {

CRCChosenCornerList ListOf(const std::vector<CMPoint>& points)
{
    CRCChosenCornerList list;
    for (const CMPoint& pt : points)
        list.m_Append(CRCChosenCorner(nullptr, pt, 100));
    return list;
}

} // namespace

TEST(RCChosenCornerList, NeighboursWrapAround)
{
    const CRCChosenCornerList list = ListOf({CMPoint(0, 0), CMPoint(1, 0), CMPoint(2, 0)});
    EXPECT_EQ(list.m_GetNextIndex(2), 0);
    EXPECT_EQ(list.m_GetPreviousIndex(0), 2);
    EXPECT_EQ(list.m_GetPrevious(0).m_GetPoint(), CMPoint(2, 0));
    EXPECT_EQ(list.m_GetNextIndex(0), 1);
}

TEST(RCChosenCornerList, PotentialAndTemporaryCorners)
{
    CRCChosenCornerList list = ListOf({CMPoint(0, -1000), CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 500),
                                       CMPoint(3000, 2000)});
    list.m_GetAt(0).m_bPot = true;
    list.m_GetAt(3).m_bTemp = true;
    list.m_GetAt(4).m_bPot = true;
    EXPECT_EQ(list.m_GetFirstIndex(), 1);
    EXPECT_EQ(list.m_GetLeadingPotentialVector(), CMVector(0, 1000));
    EXPECT_EQ(list.m_GetTrailingPotentialVector(), CMVector(0, 1500));
    EXPECT_EQ(list.m_CountReal(), 2);
    EXPECT_EQ(list.m_CountLeadingNonReal(), 1);
    EXPECT_EQ(list.m_GetLastRealIndex(), 2);
    EXPECT_EQ(list.m_GetLastNonPotentialIndex(), 3);
    EXPECT_EQ(list.m_GetTemporaryIndex(), 3);
    // Index 2 is followed by the temporary corner, which is skipped once.
    EXPECT_EQ(list.m_GetNextRealIndex(2), 4);
    list.m_PopTrailingPotential();
    EXPECT_EQ(list.m_GetSize(), 4);
    EXPECT_EQ(list.m_GetTemporaryIndex(), 3);
    list.m_PopTrailingNonReal();
    EXPECT_EQ(list.m_GetSize(), 3);
    EXPECT_EQ(list.m_GetTemporaryIndex(), -1);
    EXPECT_EQ(ListOf({}).m_GetFirstReal(), nullptr);
}

TEST(RCChosenCornerList, SmallDirectionComponentsAreDropped)
{
    // The first corner's inner point follows the direction of its wall; a
    // component of 3 is dropped (the same point as with 0), one of 4 is not.
    auto innerOfFirst = [](int dy) {
        CRCChosenCornerList list = ListOf({CMPoint(0, 0), CMPoint(3000, dy), CMPoint(3000, 2000)});
        RCClosingInputs inputs;
        list.m_UpdateFacePoints(inputs);
        return list.m_GetAt(0).m_ptInner;
    };
    const CMPoint ptLevel = innerOfFirst(0);
    EXPECT_EQ(ptLevel.y, 50);
    EXPECT_EQ(innerOfFirst(3), ptLevel);
    EXPECT_NE(innerOfFirst(4), ptLevel);
}

TEST(RCChosenCornerList, SizeLabelsFromAbove200)
{
    const CZORMapping mapping = TenMillimetrePixels();
    CRCChosenCornerList list = ListOf({CMPoint(0, 0), CMPoint(200, 0), CMPoint(400, 0), CMPoint(0, 500)});
    const CRect rcOld(1, 2, 3, 4);
    for (int i = 0; i < 2; ++i) {
        CRCChosenCorner& c = list.m_GetAt(i);
        c.m_rcSizeLabel = rcOld;
        c.m_lineInner = CLine(CMPoint(0, 0), CMPoint(200 + i, 0));
        c.m_nShownLength = 200 + i;
    }
    list.m_LayoutSizeLabels(mapping, true, false);
    EXPECT_EQ(list.m_GetAt(0).m_rcSizeLabel, rcOld);
    // The middle (100, 0), 10 px (100 mm) back from the wall: (100, 100),
    // on the screen (10, 10).
    EXPECT_EQ(list.m_GetAt(1).m_rcSizeLabel, CRect(-14, 0, 34, 20));
}

TEST(RCChosenCornerList, LastWallLabelSitsNearItsEndWhileDragging)
{
    const CZORMapping mapping = TenMillimetrePixels();
    CRCChosenCornerList list = ListOf({CMPoint(0, 0), CMPoint(3000, 0)});
    list.m_GetAt(0).m_lineInner = CLine(CMPoint(0, 0), CMPoint(3000, 0));
    list.m_GetAt(0).m_nShownLength = 3000;
    list.m_GetAt(1).m_bTemp = true;
    const auto [nLength, bAtEnd] = list.m_LayoutSizeLabels(mapping, false, false);
    EXPECT_EQ(nLength, 3000);
    EXPECT_TRUE(bAtEnd);
    // 40 px (400 mm) back from the end, on the line: (2600, 0).
    EXPECT_EQ(list.m_GetAt(0).m_rcSizeLabel, CRect(236, -10, 284, 10));
}

TEST(RCChosenCornerList, PointsOnTheOutline)
{
    const CRCChosenCornerList list = ListOf({CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000)});
    EXPECT_TRUE(list.m_IsOnOutline(CMPoint(1500, 9)));
    EXPECT_FALSE(list.m_IsOnOutline(CMPoint(1500, 10)));
    EXPECT_TRUE(list.m_IsOnOutline(CMPoint(3000, 0)));
    EXPECT_FALSE(list.m_IsOnOutline(CMPoint(3005, -500)));
    EXPECT_FALSE(ListOf({CMPoint(0, 0)}).m_IsOnOutline(CMPoint(0, 0)));
}

TEST(RCChosenCornerList, CrossingsAnglesAndExtent)
{
    CRCChosenCornerList list = ListOf({CMPoint(0, 0), CMPoint(3000, 0), CMPoint(4000, 1000), CMPoint(0, 1000)});
    list.m_UpdateInnerLines(100, true, CLine(), 0, true);
    EXPECT_TRUE(list.m_CrossesOutline(CLine(CMPoint(1000, -500), CMPoint(1000, 500))));
    EXPECT_FALSE(list.m_CrossesOutline(CLine(CMPoint(1000, 100), CMPoint(1000, 500))));
    const auto angles = list.m_CollectWallAngles(-1);
    ASSERT_EQ(angles.size(), 1u);
    EXPECT_DOUBLE_EQ(angles[0].dAngle, kGeomQuarterPi);
    EXPECT_TRUE(list.m_CollectWallAngles(1).empty());
    EXPECT_EQ(list.m_GetExtent(), CMRect(0, 0, 4000, 1000));
    EXPECT_EQ(list.m_GetAt(1).m_nShownLength, 1414);
}

TEST(RCChosenCornerList, TypedSizesOfOneDirectionLeaveTheLastOneOpen)
{
    // Walls: right (h), down (v), left (h), down (v), left (h), up (v).
    const std::vector<CMPoint> points = {CMPoint(0, 0),       CMPoint(3000, 0),    CMPoint(3000, 1000),
                                         CMPoint(2000, 1000), CMPoint(2000, 2000), CMPoint(0, 2000)};
    const struct {
        std::vector<int> typed;
        std::vector<int> cleared;
    } cases[] = {
        {{1, 3}, {5}},
        {{1}, {5}},
        {{}, {}},
        {{1, 3, 5}, {}},
    };
    for (const auto& c : cases) {
        CRCChosenCornerList list = ListOf(points);
        for (int i = 0; i < list.m_GetSize(); ++i)
            list.m_GetAt(i).m_nUserSize = 777;
        for (int i : c.typed)
            list.m_GetAt(i).m_bUserTyped = true;
        list.m_ClearUnneededSizes();
        for (int i = 0; i < list.m_GetSize(); ++i) {
            const bool bCleared = std::find(c.cleared.begin(), c.cleared.end(), i) != c.cleared.end();
            EXPECT_EQ(list.m_GetAt(i).m_nUserSize, bCleared ? 0 : 777) << i;
        }
    }
}

TEST(RCChosenCornerList, WallsForTheRoom)
{
    // Positive turning (y down: clockwise on the screen): in order.
    CRCChosenCornerList positive = ListOf({CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000), CMPoint(0, 2000)});
    for (int i = 0; i < 4; ++i)
        positive.m_GetAt(i).m_nUserSize = 10 * (i + 1);
    const auto walls = positive.m_GetWallsForRoom();
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_EQ(walls[1].corner.m_GetPoint(), CMPoint(3000, 0));
    EXPECT_EQ(walls[1].nLength, 20);

    // The other way: backwards, each entry the corner two on with the size
    // of the corner one on.
    CRCChosenCornerList negative = ListOf({CMPoint(0, 0), CMPoint(0, 2000), CMPoint(3000, 2000), CMPoint(3000, 0)});
    for (int i = 0; i < 4; ++i)
        negative.m_GetAt(i).m_nUserSize = 10 * (i + 1);
    const auto reversed = negative.m_GetWallsForRoom();
    ASSERT_EQ(reversed.size(), 4u);
    const struct {
        CMPoint pt;
        int nLength;
    } expected[] = {
        {CMPoint(0, 2000), 10}, // n = 3: d = 0, e = 1
        {CMPoint(0, 0), 40},    // n = 2: d = 3, e = 0
        {CMPoint(3000, 0), 30}, // n = 1: d = 2, e = 3
        {CMPoint(3000, 2000), 20},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(reversed[i].corner.m_GetPoint(), expected[i].pt) << i;
        EXPECT_EQ(reversed[i].nLength, expected[i].nLength) << i;
    }
}

TEST(RCChosenCornerList, ClosingDirection)
{
    RCClosingInputs inputs;
    inputs.bPositiveTurn = true;
    inputs.lineMainFace = CLine(CMPoint(0, -50), CMPoint(3000, -50));

    // Two corners: square to the last wall, on the turning side.
    EXPECT_EQ(ListOf({CMPoint(0, 0), CMPoint(3000, 0)}).m_GetClosingDirection(inputs), CMVector(0, 2000));

    // The last corner within 500 of the first: along the first wall.
    const CRCChosenCornerList closing =
        ListOf({CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000), CMPoint(0, 2000), CMPoint(0, 300)});
    EXPECT_EQ(closing.m_GetClosingDirection(inputs), CMVector(2000, 0));

    // After a slanted wall the corner's guide runs back along the trial line
    // (-1000, 900), away from where the last wall meets the trial inner line:
    // (1487, -1338), within 30 degrees of the wall's reverse, so turned a
    // quarter: (-1338, -1487).
    inputs.lineTrial = CLine(CMPoint(0, 0), CMVector(-1000, 900));
    inputs.lineTrialInner = CLine(CMPoint(0, 0), CMPoint(1000, 0));
    const CRCChosenCornerList slanted =
        ListOf({CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000), CMPoint(2000, 3000)});
    const CMVector v = slanted.m_GetClosingDirection(inputs);
    EXPECT_NEAR(v.x, -1338, 2);
    EXPECT_NEAR(v.y, -1487, 2);
}

TEST(RCChosenCornerList, ReadsAListAndRecomputesAfterEachCorner)
{
    CRoomCreator_Edit creator(nullptr, nullptr, nullptr, 0, false, 100);
    HookRecorder recorder;
    recorder.m_Install(creator);
    CRCChosenCornerList list;
    ASSERT_TRUE(list.m_ReadFromText(CString(L"[{corner:'0,0', method:3}, {corner:'3000,0', pot:1, outer:'1,2'}]"),
                                    &creator, creator.m_GetHooks().m_Recompute));
    ASSERT_EQ(list.m_GetSize(), 2);
    EXPECT_EQ(list.m_GetAt(0).m_nMethod, 3);
    EXPECT_EQ(list.m_GetAt(0).m_nThickness, 100);
    EXPECT_EQ(list.m_GetAt(0).m_GetCreator(), &creator);
    EXPECT_TRUE(list.m_GetAt(1).m_bPot);
    EXPECT_EQ(list.m_GetAt(1).m_ptOuter, CMPoint(1, 2));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"recompute", "recompute"}));
    ASSERT_TRUE(list.m_ReadFromText(CString(L"[]"), &creator, nullptr));
    EXPECT_TRUE(list.m_IsEmpty());
}

TEST(RCChosenCornerList, DamagedListsReadAsNothing)
{
    const wchar_t* texts[] = {
        L"",
        L"{corner:'0,0'}",
        L"[{corner:'0,0'}, 5]",
        L"[{corner:'0,0'}, {corner:'1,1', wall:3}]",
        L"[{corner:'0,0'}, {corner:'1,99999999'}]",
        L"[{corner:'0,0'}, {method:'x'}]",
        L"[{corner:'0,0'}",
        L"[{}]",
        L"[[1,2]]",
    };
    for (const wchar_t* pText : texts) {
        CRCChosenCornerList list = ListOf({CMPoint(1, 1)});
        int nCalls = 0;
        EXPECT_FALSE(list.m_ReadFromText(CString(pText), nullptr, [&] { ++nCalls; })) << Narrow(CString(pText));
        EXPECT_TRUE(list.m_IsEmpty());
        EXPECT_EQ(nCalls, 0);
    }
}
