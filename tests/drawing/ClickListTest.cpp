/*
 * Checks how clickable areas are tested against a mouse point and how a list of them picks the one
 * that answers. Points arrive in pixels and the mapping turns them into plan millimetres, so
 * pixel, metric and hybrid items are compared under one fixed scale. The list searches from the
 * last item added to the first, for hits and for keys alike.
 */
#include "drawing/ClickList.h"
#include "foundation/KeyboardState.h"
#include "geometry/Mapping.h"

#include <gtest/gtest.h>

namespace {

// Ten millimetres to the pixel, origin at the top left of the view.
CZORMapping TenMillimetresAPixel()
{
    // The scale is refreshed after both factors are set. At 0.1 pixel per millimetre, 1000 mm lies
    // at pixel 100.
    CZORMapping m;
    m.m_SetBaseScale(0.1);
    m.m_SetZoom(1.0);
    m.m_UpdateScale();
    return m;
}

// Makes each item type testable by passing its own rectangle test both the pixel point and the
// same point in the plan.
template<class TBase>
class Hit : public TBase {
public:
    using TBase::TBase;
    bool m_IsHit(const CZORMapping& mapping, const CPoint& pt) const override
    {
        return this->m_IsInRect(mapping, pt, mapping.m_ScreenToWorld(pt));
    }
};

class KeyTaker : public Hit<ClickItemPixels> {
public:
    KeyTaker(int nKind, wchar_t cTakes, int* pCalls) : Hit(nullptr, nKind, CRect()), m_cTakes(cTakes), m_pCalls(pCalls) {}
    bool m_OnKey(Quorin::IPlanInterface*, const Quorin::KeyboardState& key) override
    {
        // Counted before the comparison, so a key that is offered and declined counts too.
        ++*m_pCalls;
        return key.m_GetChar() == m_cTakes;
    }

private:
    wchar_t m_cTakes;
    // Both takers share one counter, which therefore totals the offers over the whole list.
    int* m_pCalls;
};

} // namespace

TEST(ClickList, TheItemAddedLaterLiesOnTopAndEdgesBelongToPixelRectangles)
{
    const CZORMapping m = TenMillimetresAPixel();
    CClickList list;
    EXPECT_EQ(list.m_HitTest(m, CPoint(5, 5)), nullptr);
    list.m_Add(std::make_unique<Hit<ClickItemPixels>>(nullptr, 1, CRect(0, 0, 100, 100)));
    list.m_Add(std::make_unique<Hit<ClickItemPixels>>(nullptr, 2, CRect(50, 50, 150, 150)));
    // Both rectangles contain (60, 60); the second was added later and wins.
    EXPECT_EQ(list.m_HitTest(m, CPoint(60, 60))->m_GetKind(), 2);
    EXPECT_EQ(list.m_HitTest(m, CPoint(10, 10))->m_GetKind(), 1);
    EXPECT_EQ(list.m_HitTest(m, CPoint(150, 150))->m_GetKind(), 2); // right and bottom edges
    EXPECT_EQ(list.m_HitTest(m, CPoint(151, 150)), nullptr);
    EXPECT_TRUE(list.m_HasItems());
    list.m_RemoveAll();
    EXPECT_FALSE(list.m_IsNotEmpty());
}

TEST(ClickList, AThinMetricItemIsWidenedToItsMinimumOnEachSideOfItsCentreLine)
{
    const CZORMapping m = TenMillimetresAPixel();
    // 4 pixels wide (1000..1040 mm, 100..104 px), centre line at 102 px.
    Hit<ClickItemMetric> thin(nullptr, -1, CMRect(1000, 0, 1040, 2000), 24);
    EXPECT_TRUE(thin.m_IsHit(m, CPoint(102 - 24, 50)));
    EXPECT_TRUE(thin.m_IsHit(m, CPoint(102 + 24, 50)));
    EXPECT_FALSE(thin.m_IsHit(m, CPoint(102 - 25, 50)));
    EXPECT_FALSE(thin.m_IsHit(m, CPoint(102 + 25, 50)));
    EXPECT_EQ(thin.m_GetRect(m), CRect(100, 0, 104, 200)); // without the minimum

    // 30 pixels wide keeps its own width.
    Hit<ClickItemMetric> wide(nullptr, -1, CMRect(1000, 0, 1300, 2000), 24);
    // The minimum is compared with the full width, 30 against 24, yet applied to each side: the
    // thin item reacts over 102 - 24 to 102 + 24, while this one stays at 100 to 130.
    EXPECT_TRUE(wide.m_IsHit(m, CPoint(130, 50)));
    EXPECT_FALSE(wide.m_IsHit(m, CPoint(131, 50)));

    // Minimum 0 tests the plan point; an all-zero rectangle holds nothing.
    Hit<ClickItemMetric> none(nullptr, -1, CMRect(), 0);
    EXPECT_FALSE(none.m_IsHit(m, CPoint(0, 0)));
}

TEST(ClickList, AHybridItemIsItsScreenSizeAroundItsPlanCentre)
{
    const CZORMapping m = TenMillimetresAPixel();
    Hit<ClickItemHybrid> item(nullptr, 12, CMPoint(1000, 500), 21, 11);
    // The centre maps to (100, 50). Halving 21 and 11 in whole pixels gives 10 and 5, hence 90 to
    // 110 and 45 to 55, with both edges hit.
    EXPECT_EQ(item.m_GetRect(m), CRect(90, 45, 110, 55));
    EXPECT_TRUE(item.m_IsHit(m, CPoint(110, 55)));
    EXPECT_FALSE(item.m_IsHit(m, CPoint(111, 50)));
}

TEST(ClickList, KeysAreOfferedFromTheTopDownUntilOneIsUsed)
{
    CClickList list;
    int nCalls = 0;
    list.m_Add(std::make_unique<KeyTaker>(1, L'a', &nCalls));
    list.m_Add(std::make_unique<KeyTaker>(2, L'b', &nCalls));
    EXPECT_TRUE(list.m_OfferKey(nullptr, KeyboardState(KeyboardState::kCharacter, u'b', 0)));
    // The upper item uses 'b', so the lower one is not asked. For 'z' both are asked and decline,
    // which brings the count to 1 + 2 = 3.
    EXPECT_EQ(nCalls, 1);
    EXPECT_FALSE(list.m_OfferKey(nullptr, KeyboardState(KeyboardState::kCharacter, u'z', 0)));
    EXPECT_EQ(nCalls, 3);
}
