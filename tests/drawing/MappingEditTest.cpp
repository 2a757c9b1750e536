#include "drawing/MappingEdit.h"

#include "geometry/MPolygon.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

TEST(Mapping, ScaleZoomAndTheirLimit)
{
    CZORMapping m;
    m.m_SetBaseScale(0.5);
    EXPECT_EQ(m.m_GetBaseScale(), 0.125);
    EXPECT_EQ(m.m_GetIntScale(), 12500);
    m.m_SetZoom(2.0);
    EXPECT_EQ(m.m_GetScale(), 0.25);
    EXPECT_EQ(m.m_GetIntScale(), 25000);

    CZORMapping_Edit e;
    e.m_SetBaseScale(3.0);
    EXPECT_EQ(e.m_GetBaseScale(), 0.125);

    m.m_SetOffset(CPoint(1, 2));
    m.m_SetOrigin(CMPoint(3, 4));
    EXPECT_EQ(m.m_ToString(), L"1,2 3,4 0.125000 2.000000");
}

TEST(Mapping, FitDivisorAndFitRect)
{
    struct Case {
        CMRect extent;
        int divisor;
    };
    const Case cases[] = {
        {CMRect(0, 0, 2000, 500), 16}, {CMRect(0, 0, 999, 999), 8},  {CMRect(0, 0, 3000, 10), 1},
        {CMRect(0, 0, 1000, 10), 8},   {CMRect(0, 0, 2999, 0), 16000}, {CMRect(500, 0, 0, 2500), 32},
    };
    for (const Case& c : cases) {
        CZORMapping_Edit m;
        EXPECT_EQ(m.m_GetFitDivisor(false, c.extent), c.divisor) << c.extent.m_Width() << "x" << c.extent.m_Height();
    }

    CZORMapping_Edit m;
    m.m_SetZoom(3.0);
    EXPECT_EQ(m.m_GetFitRect(CMRect(0, 0, 2000, 500), false, CRect(0, 0, 1000, 800), CRect(0, 0, 1000, 800)),
              CRect(50, 50, 950, 750));
    EXPECT_EQ(m.m_GetZoom(), 3.0);
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(1000, 250));
    // Resetting the zoom; no margin at three metres and above.
    EXPECT_EQ(m.m_GetFitRect(CMRect(0, 0, 4000, 500), true, CRect(0, 0, 1000, 800), CRect(0, 0, 1000, 800)),
              CRect(0, 0, 1000, 800));
    EXPECT_EQ(m.m_GetZoom(), 1.0);

    // The plain mapping leaves the rectangle alone.
    CZORMapping plain;
    EXPECT_EQ(plain.m_GetFitRect(CMRect(0, 0, 2000, 500), true, CRect(0, 0, 10, 10), CRect(0, 0, 10, 10)),
              CRect(0, 0, 10, 10));
}

TEST(Mapping, PrepareAndFitExtent)
{
    CZORMapping_Edit m;
    CMRect doubled(0, 0, 1000, 500);
    m.m_DoubleExtent(doubled);
    EXPECT_EQ(doubled, CMRect(-500, -250, 1500, 750));
    EXPECT_TRUE(m.m_ShouldFitPlan(false, false));
    EXPECT_TRUE(m.m_ShouldFitPlan(true, true));
    EXPECT_FALSE(m.m_ShouldFitPlan(false, true));

    EXPECT_EQ(m.m_PrepareExtent(CMRect(0, 0, 10, 10), nullptr, true, true), CMRect(-2500, -3000, 2500, 2000));
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(0, -500));
    EXPECT_EQ(m.m_PrepareExtent(CMRect(0, 0, 1000, 500), nullptr, true, false), CMRect(-500, -250, 1500, 750));
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(500, 250));
    // Zoomed in, the origin stays where the user scrolled.
    m.m_SetZoom(2.0);
    m.m_PrepareExtent(CMRect(0, 0, 4000, 4000), nullptr, false, false);
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(500, 250));

    // Fitting a 10 x 7 metre plan into 1075 x 805 pixels less the margins.
    CZORMapping_Edit fit;
    fit.m_FitExtent(CMRect(0, 0, 10000, 7000), CRect(0, 0, 1075, 805), CRect(0, 0, 1075, 805), false, true, nullptr,
                    false, false);
    EXPECT_EQ(fit.m_GetBaseScale(), 0.1);
    EXPECT_EQ(fit.m_GetOffset(), CPoint(537, 402));
    EXPECT_EQ(fit.m_GetOrigin(), CMPoint(5000, 3500));
    EXPECT_EQ(fit.m_WorldToScreen(CMPoint(0, 0)), CPoint(37, 52));

    // The plain mapping places but does not scale.
    CZORMapping plain;
    plain.m_FitExtent(CMRect(0, 0, 10000, 7000), CRect(0, 0, 1075, 805), CRect(0, 0, 1075, 805), false, true, nullptr,
                      false, false);
    EXPECT_EQ(plain.m_GetBaseScale(), 1.0);
    EXPECT_EQ(plain.m_GetOffset(), CPoint(537, 402));
}

TEST(Mapping, FitScaleWithoutExtent)
{
    struct Case {
        int w, h;
        double scale;
    };
    // A direction without extent counts 1.0 before the limit.
    const Case cases[] = {{0, 7000, 0.1}, {0, 0, 0.125}, {10000, 0, 0.1}, {100, 100, 0.125}};
    for (const Case& c : cases) {
        CZORMapping_Edit m;
        m.m_FitToView(nullptr, c.w, c.h, true, false, CRect(0, 0, 1075, 805), CRect(0, 0, 1075, 805));
        EXPECT_EQ(m.m_GetBaseScale(), c.scale) << c.w << "x" << c.h;
    }
    // Without the scale flag nothing changes.
    CZORMapping_Edit m;
    m.m_FitToView(nullptr, 10000, 7000, false, false, CRect(0, 0, 1075, 805), CRect(0, 0, 1075, 805));
    EXPECT_EQ(m.m_GetBaseScale(), 1.0);
}

TEST(Mapping, FitSteersTowardsTheFloorAndScrollsToTheRoom)
{
    const CMRect floor(0, 0, 20000, 10000);
    const CRect view(0, 0, 1000, 800);
    auto make = [] {
        CZORMapping_Edit m;
        m.m_SetBaseScale(0.1);
        m.m_SetOffset(CPoint(500, 400));
        return m;
    };

    // The floor (2150 x 1150 pixels with its margin) does not fit: the origin
    // moves towards its centre (10000, 5000) by 680/1830 and 450/800.
    CZORMapping_Edit m = make();
    const CMRect roomInView(0, 0, 2000, 2000);
    m.m_FitToViewBounds(&floor, &roomInView, 20000, 10000, false, true, view, view);
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(3715, 2812));

    // A room above and left of the inner rectangle is scrolled into it.
    m = make();
    const CMRect roomOff(-5000, -4000, -3000, -3500);
    m.m_FitToViewBounds(&floor, &roomOff, 20000, 10000, false, true, view, view);
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(-365, -518));

    // Zoomed in without keeping the room: the steering alone.
    m = make();
    m.m_SetBaseScale(0.05);
    m.m_SetZoom(2.0);
    ASSERT_EQ(m.m_GetIntScale(), 10000);
    m.m_FitToViewBounds(&floor, &roomOff, 20000, 10000, false, false, view, view);
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(3715, 2812));

    // A view the floor fits in centres it.
    m = make();
    m.m_FitToViewBounds(&floor, &roomOff, 20000, 10000, false, true, CRect(0, 0, 3000, 2000), view);
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(10000, 5000));

    // A view under 320 x 350 pixels is left alone.
    m = make();
    m.m_FitToViewBounds(&floor, &roomOff, 20000, 10000, false, true, CRect(0, 0, 319, 800), view);
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(0, 0));
}

TEST(Mapping, FitToViewUsesTheRoomAndItsFloor)
{
    // Two rooms at opposite corners make the floor's bounds (0, 0, 20000, 10000).
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pTopLeft = testplan::AddRoomWithCorners(pFloor, {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}});
    CRoom* pBottomRight =
        testplan::AddRoomWithCorners(pFloor, {{18000, 8000}, {20000, 8000}, {20000, 10000}, {18000, 10000}});
    pFloor->m_UpdateBounds(&plan, true);
    ASSERT_EQ(pFloor->m_GetBounds(), CMRect(0, 0, 20000, 10000));

    struct Case {
        CRoom* room;
        double baseScale, zoom;
        bool keepRoom;
        CMPoint origin;
    };
    const Case cases[] = {
        // Steered towards the floor's centre; the room is already inside.
        {pTopLeft, 0.1, 1.0, true, CMPoint(3715, 2812)},
        // Then scrolled up and left until the room touches the inner
        // rectangle's bottom right corner.
        {pBottomRight, 0.1, 1.0, true, CMPoint(15365, 6512)},
        // Zoomed in without keeping the room: the steering alone.
        {pBottomRight, 0.05, 2.0, false, CMPoint(3715, 2812)},
    };
    for (const Case& c : cases) {
        CZORMapping_Edit m;
        m.m_SetBaseScale(c.baseScale);
        m.m_SetZoom(c.zoom);
        m.m_SetOffset(CPoint(500, 400));
        m.m_FitToView(c.room, 20000, 10000, false, c.keepRoom, CRect(0, 0, 1000, 800), CRect(0, 0, 1000, 800));
        EXPECT_EQ(m.m_GetOrigin(), c.origin) << c.room->m_GetBounds().left << " keep " << c.keepRoom;
    }

    // The room ends inside the centre rectangle less half the margins.
    CZORMapping_Edit m;
    m.m_SetBaseScale(0.1);
    m.m_SetOffset(CPoint(500, 400));
    m.m_FitToView(pBottomRight, 20000, 10000, false, true, CRect(0, 0, 1000, 800), CRect(0, 0, 1000, 800));
    EXPECT_EQ(m.m_WorldToScreenRect(pBottomRight->m_GetBounds()), CRect(763, 548, 963, 748));
}

TEST(Mapping, NeighbourFloorWidensTheExtent)
{
    testplan::TestPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    CFloor* pFirst = plan.m_AddFloor();
    CFloor* pBasement = plan.m_InsertFloor(pGround, true);
    testplan::AddRoomWithCorners(pGround, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    pGround->m_UpdateBounds(&plan, true);

    const CMRect upstairs(1000, 1000, 2000, 5000);
    struct Case {
        CFloor* floor;
        CMRect extent;
    };
    // Floors away from the main floor take in its bounds; the main floor has
    // no neighbour, and a floor without one is left as it is.
    const Case cases[] = {
        {pFirst, CMRect(0, 0, 4000, 5000)},
        {pBasement, CMRect(0, 0, 4000, 5000)},
        {pGround, upstairs},
        {nullptr, upstairs},
    };
    for (const Case& c : cases) {
        CZORMapping_Edit m;
        CMRect rc = upstairs;
        m.m_AddNeighbourExtent(c.floor, rc);
        EXPECT_EQ(rc, c.extent) << (c.floor ? plan.m_GetFloorLevel(c.floor) : 99);
    }

    // A neighbour without rooms has no bounds to add.
    testplan::TestPlan empty;
    empty.m_AddFloor();
    CFloor* pEmptyFirst = empty.m_AddFloor();
    CZORMapping_Edit m;
    CMRect rc = upstairs;
    m.m_AddNeighbourExtent(pEmptyFirst, rc);
    EXPECT_EQ(rc, upstairs);

    // Fitting the first floor centres on both floors together; the plain
    // mapping fits the floor's own extent.
    EXPECT_EQ(m.m_PrepareExtent(upstairs, pFirst, false, false), CMRect(0, 0, 4000, 5000));
    EXPECT_EQ(m.m_GetOrigin(), CMPoint(2000, 2500));
    CZORMapping plain;
    EXPECT_EQ(plain.m_PrepareExtent(upstairs, pFirst, false, false), upstairs);
    EXPECT_EQ(plain.m_GetOrigin(), CMPoint(1500, 3000));
}
