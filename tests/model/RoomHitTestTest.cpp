// Rooms answer which of them a point lies in, which wall is under or nearest
// to it, corners, crossings and walls by direction, on a floor of adjoining
// rooms with pixel tolerances taken through the view's mapping.

#include "RoomOpsFixture.h"

#include "drawing/MetaDraw.h"
#include "geometry/Curves.h"
#include "geometry/Mapping.h"
#include "model/ExtraWall.h"
#include "model/SmallRecords.h"
#include "model/WallSectionsCalc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using roomops::Fixture;

// A and B share A's right wall; L is an L-shape; K gets a curved wall.
const std::vector<CMPoint> kA = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
const std::vector<CMPoint> kB = {{4100, 0}, {7000, 0}, {7000, 3000}, {4100, 3000}};
const std::vector<CMPoint> kL = {{10000, 0}, {14000, 0}, {14000, 1500}, {12000, 1500}, {12000, 3000}, {10000, 3000}};
const std::vector<CMPoint> kK = {{0, 5000}, {4000, 5000}, {4000, 8000}, {0, 8000}};

struct Floorplan {
    Fixture f;
    CZORMapping mapping;
    CRoom* pA = f.m_Room(kA);
    CRoom* pB = f.m_Room(kB);

    // The mapping shows zoom pixels per millimetre.
    explicit Floorplan(double dZoom = 1.0)
    {
        mapping.m_SetZoom(dZoom);
        f.m_RecalculateAll(&mapping);
    }
    int Px(int nPixels) const { return mapping.m_ScreenToWorldLength(nPixels); }
};

CWall* W(CRoom* pRoom, int i) { return pRoom->m_GetWall(i); }

using Found = std::pair<CWall*, int32_t>;

// Gives the room's first title a drawn box of 600 x 200 around the point.
void PlaceTitleBox(CRoom* pRoom, const CMPoint& pt)
{
    CRoomItemTitleRoom* pTitle = pRoom->m_GetFirstNamedArea()->m_GetTitleItem();
    pTitle->m_SetPos(pt);
    pTitle->m_CalcAnchor();
    auto pList = new CMetaDraw();
    pList->m_SetOwner(pTitle);
    pList->m_AddRect(CDrawTransform(), CMRect(-300, -100, 300, 100));
    pTitle->m_SetMetaDraw(pList);
    pTitle->m_SetCachedRect(CMRect(pt.x - 425, pt.y - 225, pt.x + 425, pt.y + 225));
}

TEST(RoomHitTest, APlainRoomTakesItsWholeBoundsAnLShapeOnlyItsOutlineOrTitle)
{
    Floorplan p;
    CRoom* pL = p.f.m_Room(kL);
    EXPECT_TRUE(p.pA->m_HitTest(&p.mapping, CMPoint(0, 0)));
    EXPECT_TRUE(p.pA->m_HitTest(&p.mapping, CMPoint(4000, 3000)));
    EXPECT_FALSE(p.pA->m_HitTest(&p.mapping, CMPoint(4001, 1500)));
    EXPECT_EQ(p.f.pFloor->m_GetRoomAt(&p.mapping, CMPoint(4050, 1500)), nullptr);
    EXPECT_EQ(p.f.pFloor->m_GetRoomAt(&p.mapping, CMPoint(4100, 1500)), p.pB);

    const CMPoint ptNotch(13000, 2500);
    EXPECT_FALSE(pL->m_HitTest(&p.mapping, ptNotch));
    EXPECT_TRUE(pL->m_HitTest(&p.mapping, CMPoint(11000, 2500)));
    EXPECT_TRUE(pL->m_ContainsPoint(CMPoint(11000, 2500)));

    // The title takes taps where it is drawn, even outside the walls.
    PlaceTitleBox(pL, ptNotch);
    EXPECT_TRUE(pL->m_HitTest(&p.mapping, ptNotch));
    EXPECT_FALSE(pL->m_HitTest(&p.mapping, ptNotch + CMVector(0, 200)));
    EXPECT_FALSE(pL->m_ContainsPoint(ptNotch));
}

TEST(RoomHitTest, ACurvedWallsBulgeBelongsToTheRoom)
{
    Floorplan p;
    CRoom* pK = p.f.m_Room(kK);
    CNormalWall* pBottom = testplan::ChainWall(pK, 2);
    pBottom->m_MakeCurvedAndRecalculate(&p.mapping, &p.f.plan);
    const CMPoint ptCurve = pBottom->m_GetCurvePoint(CCurves::kCurvePoints / 2);
    ASSERT_GT(ptCurve.y, 8100) << "the curve bulges out of the room";

    const CMPoint ptBulge(2000, (8000 + ptCurve.y) / 2);
    EXPECT_TRUE(pK->m_HitTest(&p.mapping, ptBulge));
    EXPECT_TRUE(pK->m_ContainsPoint(ptBulge));
    EXPECT_FALSE(pK->m_HitTest(&p.mapping, CMPoint(150, ptCurve.y - 20)));

    // The band rectangle and the screen rectangle take in the curve.
    EXPECT_TRUE(pBottom->m_GetBandRect(-1).m_PtInRect(ptCurve));
    EXPECT_TRUE(pBottom->m_GetScreenRect(&p.mapping, -1).PtInRect(p.mapping.m_WorldToScreen(ptCurve)));
    EXPECT_TRUE(pK->m_GetBounds().m_PtInRect(ptCurve));
    // The size label answers its own box.
    pBottom->m_CalcSizeLabelRect(&p.mapping, 100, 200);
    ASSERT_FALSE(pBottom->m_GetSizeLabelRect().m_IsRectNull());
    EXPECT_EQ(pBottom->m_GetScreenRect(&p.mapping, 10), p.mapping.m_WorldToScreenRect(pBottom->m_GetSizeLabelRect()));

    // A new direction brings the curve along.
    testplan::ChainWall(pK, 3)->m_SetStart(CMPoint(-500, 8000));
    ASSERT_TRUE(pBottom->m_UpdateDirection());
    EXPECT_EQ(pBottom->m_GetCurvePoint(CCurves::kCurvePoints - 1), CMPoint(-500, 8000));
}

TEST(RoomHitTest, TheStickyWallHoldsWithinTenPixelsAtEveryZoom)
{
    for (const double dZoom : {1.0, 0.1}) {
        SCOPED_TRACE(dZoom);
        Floorplan p(dZoom);
        CRoom* pA = p.pA;
        // Found on its band, then kept off it within 10 pixels of its line.
        EXPECT_EQ(pA->m_FindWallSticky(&p.mapping, CMPoint(2000, -100), 0, 0), W(pA, 0));
        EXPECT_EQ(pA->m_FindWallSticky(&p.mapping, CMPoint(-1000, p.Px(9)), 0, 0), W(pA, 0));
        EXPECT_EQ(pA->m_GetLastWallId(), W(pA, 0)->m_GetId());
        EXPECT_EQ(pA->m_FindWallSticky(&p.mapping, CMPoint(-1000, p.Px(11)), 0, 0), nullptr);
        EXPECT_EQ(pA->m_GetLastWallId(), -1);
        // Without the memory the same point finds nothing.
        EXPECT_EQ(pA->m_FindWallSticky(&p.mapping, CMPoint(-1000, p.Px(9)), 0, 0), nullptr);
        // Inside the room, within 10 pixels of a wall, that wall answers.
        EXPECT_EQ(pA->m_FindWallSticky(&p.mapping, CMPoint(2000, 3000 - p.Px(9)), 0, 0), W(pA, 2));
        // Nowhere near a room the floor's nearest wall answers within the
        // limit.
        EXPECT_EQ(pA->m_FindWallSticky(&p.mapping, CMPoint(2000, -5000), 0, 99999), W(pA, 0));
    }
}

TEST(RoomHitTest, NearestWallsMeasureAgainstTheLimitAndPixelMargins)
{
    Floorplan p;
    const CMPoint pt(2000, 60);
    EXPECT_EQ(p.pA->m_FindNearestWall(&p.mapping, pt, 0, nullptr, 0, 50), Found(nullptr, 60));
    EXPECT_EQ(p.pA->m_FindNearestWall(&p.mapping, pt, 0, nullptr, 0, 100).first, W(p.pA, 0));
    EXPECT_EQ(p.pA->m_FindNearestWall(&p.mapping, CMPoint(-5000, -5000), 0, nullptr, 0, 50),
              Found(nullptr, -1));
    EXPECT_EQ(p.pA->m_FindNearestWall(&p.mapping, pt, 0, W(p.pA, 0), 0, 99999).first, W(p.pA, 1));
    // A shift moves the point across the wall before it is measured.
    EXPECT_EQ(p.pA->m_FindNearestChainWall(&p.mapping, pt, 0, nullptr, 40, 99999999).second, 20);

    // An extra wall must be strictly nearer than the chain wall.
    CExtraWall* pExtra = p.f.m_ExtraWall(p.pA, CMPoint(3000, 120), CMPoint(1000, 120));
    EXPECT_EQ(p.pA->m_FindNearestWall(&p.mapping, pt, 0, nullptr, 0, 99999).first, W(p.pA, 0));
    EXPECT_EQ(p.pA->m_FindNearestWall(&p.mapping, CMPoint(2000, 70), 0, nullptr, 0, 99999),
              Found(pExtra, 50));
    EXPECT_EQ(p.pA->m_FindNearestChainWallWithin(&p.mapping, CMPoint(2000, 70), 0, nullptr, 0, 99999).first,
              W(p.pA, 0));

    // Mode 1 measures a foot up to 10 pixels past the wall's end; mode 0 none.
    for (const double dZoom : {1.0, 0.1}) {
        SCOPED_TRACE(dZoom);
        CZORMapping mapping;
        mapping.m_SetZoom(dZoom);
        const int n9 = mapping.m_ScreenToWorldLength(9);
        const int n11 = mapping.m_ScreenToWorldLength(11);
        const CWall& top = *W(p.pA, 0);
        EXPECT_EQ(CRoom::m_MeasureWallDistance(top, &mapping, CMPoint(4000 + n9, 30), 99999999, 1, 0), 30);
        EXPECT_EQ(CRoom::m_MeasureWallDistance(top, &mapping, CMPoint(-n9, 30), 99999999, 1, 0), 30);
        EXPECT_EQ(CRoom::m_MeasureWallDistance(top, &mapping, CMPoint(4000 + n11, 30), 99999999, 1, 0), -1);
        EXPECT_EQ(CRoom::m_MeasureWallDistance(top, &mapping, CMPoint(4000 + n9, 30), 99999999, 0, 0), -1);
        EXPECT_EQ(CRoom::m_MeasureWallDistance(top, &mapping, CMPoint(2000, 30), 30, 0, 0), -1);
        EXPECT_EQ(CRoom::m_MeasureWallDistance(top, &mapping, CMPoint(2000, 30), 99999999, 2, 0), -1);
    }
}

TEST(RoomHitTest, CornersAreFoundWithinTenPixelsOrTheExternalThickness)
{
    CWall* pWall = nullptr;
    Floorplan p;
    CRoom* pEmpty = p.f.pFloor->m_CreateRoom();
    EXPECT_EQ(pEmpty->m_FindNearestWallStart(CMPoint(), pWall), -1);
    EXPECT_EQ(pWall, nullptr);
    // Two starts equally near: the earlier wall.
    EXPECT_EQ(p.pA->m_FindNearestWallStart(CMPoint(2000, -10), pWall), 2000);
    EXPECT_EQ(pWall, W(p.pA, 0));

    // 212 from the corner, outside every room: beyond the external
    // thickness at zoom 1, within 10 pixels at zoom 0.01.
    const CMPoint ptOff(-150, -150);
    EXPECT_EQ(p.pA->m_FindCornerAt(&p.mapping, CMPoint(-140, -140)), W(p.pA, 0));
    EXPECT_EQ(p.pA->m_FindCornerAt(&p.mapping, ptOff), nullptr);
    CZORMapping far;
    far.m_SetZoom(0.01);
    EXPECT_EQ(p.pA->m_FindCornerAt(&far, ptOff), W(p.pA, 0));
    // A point in another room finds that room's corner.
    EXPECT_EQ(p.pA->m_FindCornerAt(&p.mapping, CMPoint(6900, 100)), W(p.pB, 1));
}

TEST(RoomHitTest, WallsUnderAPointSharedAndOutsideBands)
{
    Floorplan p;
    const CMPoint ptShared(4050, 1500);
    const CMPoint ptOutside(2000, -100);
    EXPECT_EQ(p.pA->m_FindWallAt(ptShared), W(p.pA, 1));
    EXPECT_EQ(p.pA->m_FindWallAt(ptOutside), W(p.pA, 0));
    EXPECT_EQ(p.pA->m_FindWallAt(CMPoint(2000, 1500)), nullptr);
    EXPECT_EQ(p.pA->m_FindWallAtWithin(ptOutside, false, 100), nullptr);
    EXPECT_EQ(p.pA->m_FindWallAtPreferring(ptShared, true, 99999999, W(p.pA, 0)), W(p.pA, 1));
    EXPECT_EQ(p.pA->m_GetWallsHit(&p.mapping, ptOutside), std::vector<CWall*>{W(p.pA, 0)});
    EXPECT_EQ(p.pA->m_GetWallsHit(&p.mapping, CMPoint(-100, -100)).size(), 2u);
    EXPECT_EQ(p.pA->m_GetWallsInSquaredBand(ptShared), std::vector<CWall*>{W(p.pA, 1)});

    // A shared band counts only inside the room's stored extent.
    EXPECT_TRUE(p.pA->m_IsOnOutsideWall(ptOutside));
    EXPECT_FALSE(p.pA->m_IsOnOutsideWall(ptShared));
    p.pA->m_ClearExtent();
    EXPECT_FALSE(p.pA->m_IsOnSharedWall(ptShared));
    p.pA->m_ComputeExtent(&p.mapping, 200);
    EXPECT_TRUE(p.pA->m_IsOnSharedWall(ptShared));
    EXPECT_FALSE(p.pA->m_IsOnSharedWall(ptOutside));
}

TEST(RoomHitTest, CrossingsDirectionsAndAdjoiningWalls)
{
    Floorplan p;
    CExtraWall* pExtra = p.f.m_ExtraWall(p.pA, CMPoint(1000, 1000), CMPoint(3000, 1000));
    EXPECT_EQ(p.pA->m_FindWallCrossing(CLine(CMPoint(2000, -500), CMPoint(2000, 500))), W(p.pA, 0));
    EXPECT_EQ(p.pA->m_FindWallCrossing(CLine(CMPoint(2000, 500), CMPoint(2000, 1500))), pExtra);
    EXPECT_EQ(p.pA->m_FindWallCrossing(CLine(CMPoint(500, 500), CMPoint(600, 600))), nullptr);
    EXPECT_TRUE(p.pA->m_IsCrossedBy(CLine(CMPoint(2000, -500), CMPoint(2000, 500))));
    EXPECT_FALSE(p.pA->m_IsCrossedBy(CLine(CMPoint(2000, 500), CMPoint(2000, 1500))));

    EXPECT_EQ(p.pA->m_GetWallsAtAngle(0.0), std::vector<CWall*>{W(p.pA, 0)});
    // Walls facing outside along their whole length are no opposite walls.
    EXPECT_TRUE(p.pA->m_GetOppositeWalls(W(p.pA, 0), 0.0).empty());
    EXPECT_EQ(p.pA->m_GetOppositeWalls(W(p.pA, 3), -kGeomHalfPi), std::vector<CWall*>{W(p.pA, 1)});

    std::vector<Quorin::SectionRange> adjoining;
    p.pB->m_CollectAdjoiningWalls(adjoining, testplan::ChainWall(p.pA, 1), 100, 200);
    ASSERT_EQ(adjoining.size(), 1u);
    EXPECT_EQ(adjoining[0], (Quorin::SectionRange{0, 3000, W(p.pB, 3)}));
    adjoining.clear();
    p.pB->m_CollectAdjoiningWalls(adjoining, testplan::ChainWall(p.pA, 0), 100, 200);
    EXPECT_TRUE(adjoining.empty());

    // Outside section ends of the walls whose line passes near the point.
    std::vector<CWall*> walls;
    p.pA->m_CollectWalls(walls);
    std::vector<CMPoint> ends;
    CRoom::m_CollectOutsideEnds(walls, ends);
    EXPECT_EQ(ends.size(), 3u);
    ends.clear();
    CRoom::m_CollectOutsideEndsNear(walls, ends, CMPoint(2000, 50), 100);
    EXPECT_EQ(ends.size(), 1u);
    std::vector<WallAndIndex> unmatched;
    CRoom::m_CollectUnmatchedSectionsNear(walls, unmatched, {}, CMPoint(2000, 50), 100);
    ASSERT_EQ(unmatched.size(), 1u);
    EXPECT_EQ(unmatched[0].m_pWall, W(p.pA, 0));
    unmatched.clear();
    // A point near a section's start matches it.
    CRoom::m_CollectUnmatchedSections(walls, unmatched, {CMPoint(-100, -100)});
    EXPECT_EQ(unmatched.size(), 2u);
}

} // namespace
