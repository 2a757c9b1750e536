// Placement of items on their walls, the size policies that give door
// openings and the label text sizes.

#include "RoomItemTestSupport.h"

#include "geometry/DrawTransform.h"
#include "geometry/MPolygon.h"
#include "items/ItemSize.h"
#include "items/TextSizes.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

using itemtest::TestItem;
using itemtest::TestWall;

namespace {

// An item that stands free in the room.
class FreeItem : public TestItem {
public:
    bool m_IsWallItem() const override { return false; }
};

// A door as the size policies see it: its frame flag, drawn width and plan.
class PolicyItem : public CRoomItem {
public:
    PolicyItem(Quorin::ItemSize* pPolicy, CZORData* pData, int32_t nShowFrame, int32_t nDrawWidth)
        : CRoomItem(nullptr, 0, nullptr, pPolicy, 0, nullptr, nullptr, nullptr, 0)
        , m_pData(pData)
        , m_nShowFrame(nShowFrame)
        , m_nDrawWidth(nDrawWidth)
    {
    }
    CZORData* m_GetData() const override { return m_pData; }
    int32_t m_GetShowFrame() const override { return m_nShowFrame; }
    int32_t m_GetDrawWidth() const override { return m_nDrawWidth; }

    CZORData* m_pData;
    int32_t m_nShowFrame;
    int32_t m_nDrawWidth;
};

} // namespace

TEST(Placement, OpeningAndExtentsWithoutPolicy)
{
    TestWall wall(CMPoint(0, 0), CMVector(4000, 0));
    TestItem item;
    item.m_SetWall(&wall);
    item.m_SetWallPos(1000);
    item.m_SetWidth(800);
    EXPECT_EQ(item.m_GetOpeningStart(), 600);
    EXPECT_EQ(item.m_GetOpeningEnd(), 1400);
    EXPECT_EQ(item.m_GetLeftExtent(false, false), 400);
    EXPECT_EQ(item.m_GetRightExtent(false, false), 400);

    // The overrides decide when there is no policy.
    item.m_SetGapStart(500);
    item.m_SetGapLength(700);
    EXPECT_EQ(item.m_GetOpeningStart(), 500);
    EXPECT_EQ(item.m_GetOpeningEnd(), 1200);
    EXPECT_EQ(item.m_GetLeftExtent(false, false), 500);
    EXPECT_EQ(item.m_GetRightExtent(false, false), 200);

    // The wall draws the opening's outline, thickness 100 + 10 either side.
    CMPolygon outline;
    item.m_GetOpeningPolyline(outline, 100, 200);
    ASSERT_EQ(outline.m_GetCount(), 4);
    EXPECT_EQ(outline.m_GetPoint(0).x, 500);
    EXPECT_EQ(outline.m_GetPoint(1).x, 1200);
}

TEST(Placement, MovingAlongAWallKeepsTheItemWithinItsSpan)
{
    struct Case {
        int32_t pos, width, wanted, lo, hi;
        bool moved;
        int32_t newPos, newWidth;
    };
    const Case cases[] = {
        {100, 1000, 1000, 0, 3000, true, 500, 1000},    // left end to the span start
        {2800, 1000, 1000, 0, 3000, true, 2500, 1000},  // right end to the span end
        {1500, 1000, 1000, 0, 3000, false, 1500, 1000}, // inside: stays
        {1500, 1000, 1000, 0, 800, true, 400, 800},     // shrinks by the excess, centred
        {1500, 1000, 1000, 1200, 3000, true, 1700, 1000}, // the span need not start at 0
        // The extents come from the stored width as it is; the wanted width
        // takes the stored width's sign.
        {1500, -1000, 800, 0, 3000, true, 1500, -800},
    };
    for (const Case& c : cases) {
        TestWall wall(CMPoint(0, 0), CMVector(4000, 0));
        TestItem item;
        item.m_SetWall(&wall);
        item.m_SetWallPos(c.pos);
        item.m_SetWidth(c.width);
        EXPECT_EQ(item.m_MoveAlongWall(c.wanted, c.lo, c.hi, false), c.moved) << c.pos << " " << c.hi;
        EXPECT_EQ(item.m_GetWallPos(), c.newPos) << c.pos << " " << c.hi;
        EXPECT_EQ(item.m_GetWidth(), c.newWidth) << c.pos << " " << c.hi;
    }
}

TEST(Placement, ItemsThatIgnoreWallLimitsStayPut)
{
    class Free : public TestItem {
    public:
        bool m_IgnoresWallLimits() const override { return true; }
    };
    Free item;
    item.m_SetWallPos(100);
    item.m_SetWidth(1000);
    EXPECT_FALSE(item.m_MoveAlongWall(1000, 0, 500, false));
    EXPECT_EQ(item.m_GetWallPos(), 100);
}

TEST(Placement, AnchorCachedRectAndDistances)
{
    TestWall wall(CMPoint(1000, 0), CMVector(0, 4000));
    TestItem item;
    item.m_SetWall(&wall);
    item.m_SetWallPos(1000);
    EXPECT_EQ(item.m_CalcAnchor(), CMPoint(1000, 1000)) << "offset 0: on the wall line";
    item.m_SetWallOffset(250);
    // The normal of direction (0, 1) is (1, 0).
    EXPECT_EQ(item.m_CalcAnchor(), CMPoint(1250, 1000));
    item.m_SetCachedRectFromBounds(CMRect(-100, 0, 100, 50));
    EXPECT_EQ(item.m_GetPartRect(-1), CMRect(1150, 1000, 1350, 1050));

    // Along the wall only: points apart across the wall are near.
    EXPECT_EQ(item.m_GetWallProjectedOffset(CMPoint(5000, 1500)), 1500);
    EXPECT_FALSE(item.m_IsFarFrom(CMPoint(0, 1000), CMPoint(9000, 1100), 100));
    EXPECT_TRUE(item.m_IsFarFrom(CMPoint(0, 1000), CMPoint(0, 1101), 100));

    FreeItem free;
    free.m_SetPos(CMPoint(300, 400));
    EXPECT_EQ(free.m_CalcAnchor(), CMPoint(300, 400));
    EXPECT_FALSE(free.m_IsFarFrom(CMPoint(0, 0), CMPoint(300, 400), 500));
    EXPECT_TRUE(free.m_IsFarFrom(CMPoint(0, 0), CMPoint(300, 401), 500));
    free.m_SetCachedRectFromBounds(CMRect(-10, -10, 10, 10));
    EXPECT_EQ(free.m_GetPartRect(-1), CMRect(290, 390, 310, 410));
}

TEST(Placement, ZeroRotationAndTheDrawingTransform)
{
    struct Case {
        double rotation;
        bool zero;
    };
    for (const Case& c : {Case{6.28318, true}, Case{0.011, false}, Case{-3.14159, false}, Case{0.0, true}}) {
        TestItem item;
        item.m_SetRotation(c.rotation);
        EXPECT_EQ(item.m_IsRotationZero(), c.zero) << c.rotation;
    }
    TestItem offset;
    offset.m_SetWallOffset(10);
    EXPECT_FALSE(offset.m_IsRotationZero()) << "only on the wall line";
    FreeItem free;
    EXPECT_FALSE(free.m_IsRotationZero()) << "a free item never counts as zero";

    TestItem item;
    CDrawTransform transform;
    item.m_SetRotation(1e-8);
    item.m_GetDrawTransform(transform);
    EXPECT_EQ(transform.m_GetRotation(), 0.0);
    item.m_SetRotation(0.5);
    item.m_GetDrawTransform(transform);
    EXPECT_DOUBLE_EQ(transform.m_GetRotation(), 0.5);
}

TEST(SizePolicy, OpeningsOfDefaultPatioAndDoors)
{
    testplan::TestPlan plan;
    struct Case {
        const char* what;
        Quorin::ItemSize* policy;
        int32_t thickness, showFrame, pos, width, drawWidth, overrideStart, overrideLength;
        int32_t start, length;
    };
    const Case cases[] = {
        {"default", new Quorin::ItemSizeDefault(), 100, 0, 2000, 900, 900, -1, -1, 1550, 900},
        {"default, length override", new Quorin::ItemSizeDefault(), 100, 0, 2000, 900, 900, -1, 700, 1550, 700},
        {"patio ignores overrides", new Quorin::ItemSizeDoorPatio(), 100, 0, 1000, 300, 320, 10, -1, 850, 320},
        {"single, frame, 100 wall", new Quorin::ItemSizeDoorSingle(), 100, 1, 3000, 762, 762, -1, -1, 2519, 962},
        {"single, no frame", new Quorin::ItemSizeDoorSingle(), 100, 0, 3000, 762, 762, -1, -1, 2594, 812},
        {"single, frame, 75 wall", new Quorin::ItemSizeDoorSingle(), 75, 1, 3000, 762, 762, -1, -1, 2519, 896},
        {"double, frame", new Quorin::ItemSizeDoorDouble(), 100, 1, 3000, 1200, 1200, -1, -1, 2600, 1400},
        // Narrow doubles take leaves of 250; the rule switches at 250.
        {"double 200", new Quorin::ItemSizeDoorDouble(), 100, 1, 3000, 200, 200, -1, -1, 2850, 625},
        {"double 300", new Quorin::ItemSizeDoorDouble(), 100, 1, 3000, 300, 300, -1, -1, 2825, 500},
    };
    for (const Case& c : cases) {
        plan.m_SetInternalWallThickness(c.thickness);
        PolicyItem item(c.policy, &plan, c.showFrame, c.drawWidth);
        item.m_SetWallPos(c.pos);
        item.m_SetWidth(c.width);
        item.m_SetGapStart(c.overrideStart);
        item.m_SetGapLength(c.overrideLength);
        EXPECT_EQ(item.m_GetOpeningStart(), c.start) << c.what;
        EXPECT_EQ(item.m_GetOpeningEnd() - item.m_GetOpeningStart(), c.length) << c.what;
    }
}

TEST(SizePolicy, OpeningsNearTheIntLimitsStayWithinThem)
{
    // Widths and positions of a damaged item: the openings are worked out in
    // 64 bits and the results kept within 32 bits.
    constexpr int32_t kMin = INT32_MIN;
    constexpr int32_t kMax = INT32_MAX;
    testplan::TestPlan plan;
    plan.m_SetInternalWallThickness(100);
    struct Case {
        const char* what;
        Quorin::ItemSize* policy;
        int32_t pos, width;
        int32_t start, end;
    };
    const Case cases[] = {
        // min - max / 2 lies below the range; the end is min + max.
        {"default", new Quorin::ItemSizeDefault(), kMin, kMax, kMin, -1},
        {"patio", new Quorin::ItemSizeDoorPatio(), kMin, kMax, kMin, -1},
        // min - 100 - max / 2; the length max + 2 * 100 is kept at max.
        {"single", new Quorin::ItemSizeDoorSingle(), kMin, kMax, kMin, -1},
        // max - 100 - max / 4 = 1610612636; its length runs past the range.
        {"double", new Quorin::ItemSizeDoorDouble(), kMax, kMax, 1610612636, kMax},
    };
    for (const Case& c : cases) {
        PolicyItem item(c.policy, &plan, 1, c.width);
        item.m_SetWallPos(c.pos);
        item.m_SetWidth(c.width);
        EXPECT_EQ(item.m_GetOpeningStart(), c.start) << c.what;
        EXPECT_EQ(item.m_GetOpeningEnd(), c.end) << c.what;
    }

    // Without a policy: the extents either side of the position.
    TestWall wall(CMPoint(0, 0), CMVector(4000, 0));
    TestItem item;
    item.m_SetWall(&wall);
    item.m_SetWidth(kMax);
    item.m_SetWallPos(kMin);
    EXPECT_EQ(item.m_GetOpeningStart(), kMin);
    EXPECT_EQ(item.m_GetOpeningEnd(), -1);
    EXPECT_EQ(item.m_GetLeftExtent(false, false), 0);
    EXPECT_EQ(item.m_GetRightExtent(false, false), kMax);
    item.m_SetWallPos(kMax);
    EXPECT_EQ(item.m_GetOpeningStart(), 1073741824); // max - max / 2
    EXPECT_EQ(item.m_GetOpeningEnd(), kMax);
    EXPECT_EQ(item.m_GetLeftExtent(false, false), 1073741823);
    EXPECT_EQ(item.m_GetRightExtent(false, false), 1073741824);
}

TEST(TextSizes, HeightsByKindIndexAndCustomHeight)
{
    CTextSizes sizes;
    EXPECT_EQ(sizes.m_GetTextHeight(0), 356);
    EXPECT_EQ(sizes.m_GetTextHeight(1), 321);
    EXPECT_EQ(sizes.m_GetTextHeight(2), 249);
    EXPECT_EQ(sizes.m_GetTitleHeight(), 356);
    EXPECT_EQ(sizes.m_GetTitleHeight2(), 213);
    EXPECT_EQ(sizes.m_GetTitleHeight3(), 127);

    const int32_t labels[] = {71, 142, 214, 321, 428};
    const int32_t small[] = {71, 107, 178, 249, 356};
    const int32_t titles[] = {118, 178, 235, 356, 475};
    for (int i = 0; i < CTextSizes::kSizeCount; ++i) {
        sizes.m_SetSizeIndex(i);
        EXPECT_EQ(sizes.m_GetTextHeight(0), titles[i]) << i;
        EXPECT_EQ(sizes.m_GetTextHeight(1), labels[i]) << i;
        EXPECT_EQ(sizes.m_GetTextHeight(2), small[i]) << i;
        EXPECT_EQ(sizes.m_GetTitleHeight(), titles[i]) << i;
    }

    // A custom height counts at once but the derived heights only after a
    // recalculation.
    sizes.m_SetSizeIndex(3);
    sizes.m_SetCustomHeight(300);
    EXPECT_EQ(sizes.m_GetTextHeight(0), 400);
    EXPECT_EQ(sizes.m_GetTextHeight(1), 300);
    EXPECT_EQ(sizes.m_GetTextHeight(2), 250);
    EXPECT_EQ(sizes.m_GetTitleHeight(), 356);
    sizes.m_Recalculate();
    EXPECT_EQ(sizes.m_GetTitleHeight(), 400);
    EXPECT_EQ(sizes.m_GetTitleHeight2(), 240);
    EXPECT_EQ(sizes.m_GetTitleHeight3(), 144);
}

TEST(TextSizes, IndexFromADamagedPlanIsClamped)
{
    CTextSizes sizes;
    sizes.m_SetSizeIndex(9);
    EXPECT_EQ(sizes.m_GetSizeIndex(), 4);
    EXPECT_EQ(sizes.m_GetTextHeight(1), 428);
    EXPECT_EQ(sizes.m_GetTextHeight(2), 356);
    sizes.m_SetSizeIndex(-3);
    EXPECT_EQ(sizes.m_GetSizeIndex(), 0);
    EXPECT_EQ(sizes.m_GetTextHeight(1), 71);

    // A huge custom height does not overflow.
    sizes.m_SetCustomHeight(INT32_MAX);
    EXPECT_EQ(sizes.m_GetTextHeight(0), INT32_MAX);
    EXPECT_EQ(sizes.m_GetTextHeight(2), 1789569705);
}
