/*
 * Covers the curved band of a wall, from the Bezier arithmetic up to the drawn outline. A quad of
 * control points is sampled into 15 points per face, and the two faces are joined into one closed
 * polygon used for hit tests, bounds and drawing. The wall curve derives its two handles from the
 * wall and its neighbours, then turns and stretches them by stored transforms, which are also what
 * the archive keeps. The last tests fix the text form of the display list that receives the
 * polygons.
 */
#include "geometry/Curves.h"

#include "geometry/Mapping.h"
#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// A curve whose first face runs straight along +x in steps of 100 (0 .. 1400).
CCurves StraightCurves()
{
    CCurves curves;
    curves.m_SampleBezier(CQuad(CMPoint(0, 0), CMPoint(467, 0), CMPoint(933, 0), CMPoint(1400, 0)), 15);
    // Overwrites the sampled points: the control points only come near the thirds of 1400 and
    // sampling truncates, while the tests need exact multiples of 100.
    for (int i = 0; i < CCurves::kCurvePoints; ++i)
        curves.m_SetCurve1Point(i, CMPoint(100 * i, 0));
    return curves;
}

} // namespace

TEST(CurvesBezier, SamplesAStraightCurveByTruncation)
{
    CBezier bezier;
    const auto points = bezier.m_SetAndSample(CQuad(CMPoint(0, 0), CMPoint(1000, 0), CMPoint(2000, 0), CMPoint(3000, 0)), 15);
    // Sample i lies at 3000 * i / 14 with the fraction dropped, so i = 6 gives 1285.7 and is
    // stored as 1285.
    const int expected[] = {0, 214, 428, 642, 857, 1071, 1285, 1500, 1714, 1928, 2142, 2357, 2571, 2785, 3000};
    ASSERT_EQ(points.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(points[static_cast<size_t>(i)].x, expected[i]) << i;
        EXPECT_EQ(points[static_cast<size_t>(i)].y, 0) << i;
    }
}

TEST(CurvesBezier, CoefficientsPassThroughEndsWithHandleTangents)
{
    const CBezier bezier(CQuad(CMPoint(100, 200), CMPoint(400, 200), CMPoint(700, 500), CMPoint(700, 800)));
    EXPECT_EQ(bezier.m_GetPointAt(0.0), CDPoint(100.0, 200.0));
    EXPECT_EQ(bezier.m_GetPointAt(1.0), CDPoint(700.0, 800.0));
    // The tangent at each end is three times the handle.
    EXPECT_EQ(bezier.m_GetDerivativeAt(0.0), CDPoint(900.0, 0.0));
    // The end handle runs from (700, 500) to (700, 800), which is (0, 300), and three times that
    // is (0, 900).
    EXPECT_EQ(bezier.m_GetDerivativeAt(1.0), CDPoint(0.0, 900.0));

    // No samples give an empty result, and a single one gives the start point, since one sample
    // has no step to the next.
    EXPECT_TRUE(bezier.m_Sample(0).empty());
    const auto one = bezier.m_Sample(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], CMPoint(100, 200));
}

TEST(CurvesBand, DefaultsAndOutlineOrder)
{
    CCurves curves;
    // The outline has its 30 points, 15 for each face, before any point is set.
    EXPECT_EQ(curves.m_GetPolygon().m_GetCount(), 30);
    EXPECT_EQ(curves.m_GetT0(), 0.0);
    EXPECT_EQ(curves.m_GetT1(), 1.0);
    EXPECT_FALSE(curves.m_GetOwnerFlag());
    EXPECT_EQ(curves.m_GetCurve2Point(14), CMPoint());

    for (int i = 0; i < 15; ++i) {
        curves.m_SetCurve1Point(i, CMPoint(100 * i, 0));
        curves.m_SetCurve2Point(i, CMPoint(100 * i, 50));
    }
    // The outline is a separate polygon, so it is brought up to date after the face points change
    // and before it is read.
    curves.m_UpdatePolygon();
    const CMPolygon& outline = curves.m_GetPolygon();
    EXPECT_EQ(outline.m_GetPoint(14), CMPoint(1400, 0));
    // The second face runs backwards.
    EXPECT_EQ(outline.m_GetPoint(15), CMPoint(1400, 50));
    // Outline index i from 15 on holds point 29 - i of the second face, so 29 is its point 0 and
    // the outline runs round the band without crossing itself.
    EXPECT_EQ(outline.m_GetPoint(29), CMPoint(0, 50));
    EXPECT_EQ(curves.m_GetBoundingRect(), CMRect(0, 0, 1400, 50));
    EXPECT_TRUE(curves.m_PtInCurves(CMPoint(700, 25)));
    EXPECT_TRUE(curves.m_PtInCurves(CMPoint(700, 50))); // on the edge
    EXPECT_FALSE(curves.m_PtInCurves(CMPoint(700, 51)));
    // Fourteen segments of 100 each.
    EXPECT_EQ(curves.m_GetLength1(), 1400);
    EXPECT_EQ(curves.m_GetLength2(), 1400);

    CMPolygon copy;
    curves.m_GetPolygonCopy(copy);
    EXPECT_EQ(copy.m_points, outline.m_points);

    // Copies are deep.
    CCurves other(curves);
    // Changes the source after the copy was made; a shared polygon would show (-5, -5) in the
    // copy.
    curves.m_SetCurve1Point(0, CMPoint(-5, -5));
    curves.m_UpdatePolygon();
    EXPECT_EQ(other.m_GetPolygon().m_GetPoint(0), CMPoint(0, 0));
}

TEST(CurvesBand, PointIndexOutsideTheFaceIsRefused)
{
    CCurves curves;
    // Valid indexes run from 0 to 14, and 15 is the first one past the face.
    EXPECT_THROW(curves.m_GetCurve1Point(15), std::out_of_range);
    EXPECT_THROW(curves.m_GetCurve2Point(-1), std::out_of_range);
    EXPECT_THROW(curves.m_SetCurve1Point(-1, CMPoint()), std::out_of_range);
}

TEST(CurvesBand, NearestSegment)
{
    const CCurves curves = StraightCurves();
    struct Case {
        CMPoint pt;
        int index;
        int distance;
    };
    // The distances are whole numbers: 30 and 40 give 50 before the start, and beyond the end the
    // last segment starts at (1300, 0), so 130 and 40 give 136.01, kept as 136. A point 200000000
    // away lies beyond the limit of 99999999, so the index stays -1 and the limit itself is
    // answered.
    const Case cases[] = {
        {CMPoint(150, 50), 1, 50},       // the foot lies on segment 1
        {CMPoint(-30, 40), 0, 50},       // before the start: distance to the first point
        {CMPoint(1430, 40), 13, 136},    // beyond the end: distance to the last segment's start
        {CMPoint(700, -200000000), -1, 99999999}, // too far for any segment
    };
    for (const Case& c : cases) {
        int nDistance = 0;
        int nIndex = 0;
        curves.m_FindNearestSegment(c.pt, nDistance, nIndex);
        EXPECT_EQ(nIndex, c.index) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(nDistance, c.distance) << c.pt.x << "," << c.pt.y;
    }
    const CLine seg = curves.m_GetNearestSegment(CMPoint(150, 50));
    EXPECT_EQ(seg.m_ptStart, CMPoint(100, 0));
    EXPECT_EQ(seg.m_GetEndPoint(), CMPoint(200, 0));
    EXPECT_EQ(curves.m_GetDistanceTo(CMPoint(150, 50)), 50);
    // Nothing found: the first segment stands in.
    EXPECT_EQ(curves.m_GetNearestSegment(CMPoint(700, -200000000)).m_ptStart, CMPoint(0, 0));
}

TEST(CurvesBand, NormalChordPositionAndSegmentAngles)
{
    CCurves curves = StraightCurves();
    // For a face running along +x the normal points to -y, scaled to the length asked for.
    EXPECT_EQ(curves.m_GetNormalAt(CMPoint(150, 50), 10), CMVector(0, -10));
    // The point is projected onto the chord from (0, 0) to (1400, 0), so its 30 sideways drop out.
    EXPECT_EQ(curves.m_GetChordPosition(CMPoint(730, 30)), 730);

    // A bend after point 7: the second half runs straight down.
    for (int i = 8; i < 15; ++i)
        curves.m_SetCurve1Point(i, CMPoint(700, 100 * (i - 7)));
    // Indexes outside the face are brought to the nearest segment: -3 gives the first, which is
    // flat, and 99 gives the last, which runs down.
    EXPECT_EQ(curves.m_GetSegmentAngle(-3), 0.0);
    // Segment 7 goes from (700, 0) to (700, 100) and is the first one after the bend.
    EXPECT_DOUBLE_EQ(curves.m_GetSegmentAngle(7), kGeomHalfPi);
    EXPECT_DOUBLE_EQ(curves.m_GetSegmentAngle(99), kGeomHalfPi);
    // The length follows the bend: 700 along x plus 700 down.
    EXPECT_EQ(curves.m_GetLength1(), 1400);
}

TEST(CurvesBand, BezierPointAndTangent)
{
    CCurves curves;
    curves.m_SampleBezier(CQuad(CMPoint(0, 0), CMPoint(1000, 0), CMPoint(2000, 0), CMPoint(3000, 0)), 15);
    EXPECT_EQ(curves.m_GetCurve1Point(1), CMPoint(214, 0));
    EXPECT_EQ(curves.m_GetCurve1Point(14), CMPoint(3000, 0));
    EXPECT_EQ(curves.m_GetBezierPoint(0.5), CMPoint(1500, 0));
    // The control points are evenly spaced by 1000, so the derivative is 3 * 1000 at any
    // parameter.
    EXPECT_EQ(curves.m_GetTangentAt(0.25), CDPoint(3000.0, 0.0));
}

TEST(CurvesBand, DrawsTheOutlineAsOneClosedPolygon)
{
    CCurves curves = StraightCurves();
    for (int i = 0; i < 15; ++i)
        curves.m_SetCurve2Point(i, CMPoint(100 * i, 50));
    curves.m_UpdatePolygon();
    CMetaDraw list;
    curves.m_Draw(list, CDrawTransform());
    // Start, 29 edges, the closing zero-length line, end.
    EXPECT_EQ(list.m_GetCount(), 32);
    EXPECT_TRUE(list.m_GetItem(0)->m_IsStartPolygon());
    EXPECT_EQ(list.m_GetItem(31)->m_Dump(), L"endpoly");
    // The 30 outline points plus the last vertex, which the closing line adds a second time.
    EXPECT_EQ(list.m_GetFirstPolygon().m_GetCount(), 31);
}

TEST(CurvesHandleTransform, IdentityFromVectorsAndApply)
{
    CHandleTransform t;
    // The first vector is the wanted one and the second the base; the transform is what carries
    // the base onto the first.
    t.m_FromVectors(CMVector(300, 400), CMVector(300, 400));
    EXPECT_EQ(t.m_dAngle, 0.0);
    EXPECT_EQ(t.m_dScale, 1.0);
    EXPECT_TRUE(t.m_IsIdentity());
    EXPECT_EQ(t.m_Apply(CMVector()), CMVector());
    EXPECT_EQ(t.m_Apply(CMVector(3, 4)), CMVector(3, 4));

    // Near the identity counts as it.
    t.m_FromVectors(CMVector(1005, 0), CMVector(1000, 0));
    // The plain ratio would be 1.005; it is snapped to exactly 1.
    EXPECT_EQ(t.m_dScale, 1.0);

    t.m_FromVectors(CMVector(0, 200), CMVector(100, 0));
    EXPECT_DOUBLE_EQ(t.m_dAngle, kGeomHalfPi);
    // The lengths are 200 and 100, so the scale is 2, beside the quarter turn from +x to +y.
    EXPECT_EQ(t.m_dScale, 2.0);
    EXPECT_FALSE(t.m_IsIdentity());
    EXPECT_EQ(t.m_Apply(CMVector(100, 0)), CMVector(0, 200));
    // The quarter turn takes (0, 50) to (-50, 0), and the scale doubles it.
    EXPECT_EQ(t.m_Apply(CMVector(0, 50)), CMVector(-100, 0));

    // A zero base has no length to stretch.
    t.m_FromVectors(CMVector(0, 200), CMVector());
    EXPECT_EQ(t.m_dScale, 1.0);
    // A zero vector has no direction either, yet the angle must stay a usable number.
    EXPECT_TRUE(std::isfinite(t.m_dAngle));
}

TEST(CurvesWallCurve, HandlesTowardsTheCornerOrAlongTheNeighbours)
{
    struct Case {
        const char* name;
        CLine wall, a, b;
        CMVector h1, h2;
    };
    // In the first case the corner is 1000 from both wall ends, and 1000 * 0.7238576250846 =
    // 723.86 is truncated to 723. The second handle points against the run of its neighbour: b
    // goes towards -x in the U-turn, so its handle is (723, 0).
    const Case cases[] = {
        // A right-angled corner at (1000, 0): both handles aim at it.
        {"corner", CLine(CMPoint(0, 0), CMPoint(1000, 1000)), CLine(CMPoint(-500, 0), CMVector(1000, 0)),
         CLine(CMPoint(1000, 1000), CMVector(0, 1000)), CMVector(723, 0), CMVector(0, -723)},
        // A U-turn: the neighbours run opposite ways; the handles follow them,
        // each 0.7238576250846 of the wall length.
        {"along", CLine(CMPoint(0, 0), CMPoint(0, 1000)), CLine(CMPoint(-500, 0), CMVector(500, 0)),
         CLine(CMPoint(0, 1000), CMVector(-500, 0)), CMVector(723, 0), CMVector(723, 0)},
    };
    for (const Case& c : cases) {
        const auto [h1, h2] = CWallCurve::m_CalcHandles(c.wall, c.a, c.b);
        EXPECT_EQ(h1, c.h1) << c.name;
        EXPECT_EQ(h2, c.h2) << c.name;
        // The free function has to agree with the wall curve in both cases.
        const auto [g1, g2] = CalcCurveHandles(c.wall, c.a, c.b);
        EXPECT_EQ(g1, c.h1) << c.name;
        EXPECT_EQ(g2, c.h2) << c.name;
    }

    // Nearly parallel neighbours: the wall curve aims at the line across the
    // end, and the free function gives the handles the curve is drawn with.
    const CLine wall(CMPoint(0, 0), CMPoint(1000, 0));
    // Both neighbours lie on the wall's own line. The target is the wall's end at (1000, 0), 1000
    // from the start and nothing from the end, hence 723 and a zero handle.
    const CLine a(CMPoint(-1000, 0), CMVector(1000, 0));
    const CLine b(CMPoint(1000, 0), CMVector(1000, 0));
    const auto [w1, w2] = CWallCurve::m_CalcHandles(wall, a, b);
    EXPECT_EQ(w1, CMVector(723, 0));
    EXPECT_EQ(w2, CMVector(0, 0));
    const auto [f1, f2] = CalcCurveHandles(wall, a, b);
    EXPECT_EQ(f1, CMVector(723, 0));
    EXPECT_EQ(f2, CMVector(0, 0));
}

TEST(CurvesWallCurve, TransformsApplyOnceTheBandExists)
{
    const CLine wall(CMPoint(0, 0), CMPoint(1000, 1000));
    const CLine a(CMPoint(-500, 0), CMVector(1000, 0));
    const CLine b(CMPoint(1000, 1000), CMVector(0, 1000));
    const CHandleTransform doubled(0.0, 2.0);

    CWallCurve bare;
    // The transform is stored but has no effect until the band exists, so the first handle is
    // still the plain 723.
    bare.m_startHandle = doubled;
    EXPECT_FALSE(bare.m_HasCurves());
    EXPECT_EQ(bare.m_GetHandles(wall, a, b).first, CMVector(723, 0));
    bare.m_CreateCurves();
    // The stretch works on the truncated handle: 2 * 723 = 1446, whereas doubling 723.86 first
    // would give 1447.
    EXPECT_EQ(bare.m_GetHandles(wall, a, b).first, CMVector(1446, 0));

    CWallCurve curve(wall, a, b, doubled, CHandleTransform());
    ASSERT_TRUE(curve.m_HasCurves());
    const CQuad q = curve.m_GetBezier(wall, a, b);
    EXPECT_EQ(q.m_pt[0], CMPoint(0, 0));
    EXPECT_EQ(q.m_pt[1], CMPoint(1446, 0));
    // The second handle (0, -723) is added to the wall's end point: 1000 - 723 = 277.
    EXPECT_EQ(q.m_pt[2], CMPoint(1000, 277));
    EXPECT_EQ(q.m_pt[3], CMPoint(1000, 1000));
    EXPECT_EQ(q.m_Reversed().m_pt[0], CMPoint(1000, 1000));
    EXPECT_EQ(CWallCurve::m_GetCurve1Point(curve, 0), CMPoint(0, 0));
    EXPECT_EQ(CWallCurve::m_GetCurve1Point(curve, 14), CMPoint(1000, 1000));
    // A wall curve without a band has no face points to answer, so asking for one raises.
    EXPECT_THROW(CWallCurve::m_GetCurve2Point(CWallCurve(), 0), std::logic_error);
}

TEST(CurvesWallCurve, ArchiveRecordByVersion)
{
    struct Case {
        int version;
        bool ownerRead;
        bool extraDoubles;
    };
    // The four transform values are in every record. The owner field is present from 530002 on in
    // these cases, and the two further doubles only at 530400 and 532000; they are absent again at
    // 532001.
    const Case cases[] = {
        {530000, false, false}, {530002, true, false}, {530400, true, true},
        {532000, true, true},   {532001, true, false}, {2018042701, true, false},
    };
    for (const Case& c : cases) {
        CXMemFile file;
        {
            CArchive ar(&file, 0);
            ar << 0.5 << 2.0 << -0.25 << 1.5;
            if (c.ownerRead)
                ar << 1;
            if (c.extraDoubles)
                ar << 7.0 << 8.0;
            // A marker behind the record: it reads back as 4242 only if loading consumed exactly
            // the fields of that version.
            ar << 4242; // the next record
        }
        CArchive ar(&file, 1);
        CWallCurve curve;
        curve.m_Load(ar, c.version);
        // Loading creates the band even though the wall curve started without one.
        ASSERT_TRUE(curve.m_HasCurves()) << c.version;
        EXPECT_EQ(curve.m_startHandle.m_dAngle, 0.5) << c.version;
        EXPECT_EQ(curve.m_startHandle.m_dScale, 2.0) << c.version;
        EXPECT_EQ(curve.m_endHandle.m_dAngle, -0.25) << c.version;
        EXPECT_EQ(curve.m_endHandle.m_dScale, 1.5) << c.version;
        // A record without the owner field leaves the flag false; the others carry a 1.
        EXPECT_EQ(curve.m_GetCurves()->m_GetOwnerFlag(), c.ownerRead) << c.version;
        int next = 0;
        ar >> next;
        EXPECT_EQ(next, 4242) << c.version;
    }
}

TEST(CurvesWallCurve, SaveWritesFiveFieldsAndReadsBack)
{
    CWallCurve curve;
    curve.m_startHandle = CHandleTransform(0.25, 1.25);
    curve.m_CreateCurves();
    curve.m_GetCurves()->m_SetOwnerFlag(true);

    CXMemFile file;
    {
        CArchive ar(&file, 0);
        curve.m_Save(ar);
    }
    // Four doubles of 8 bytes and one 4-byte integer make 36 bytes.
    EXPECT_EQ(file.m_GetLength(), 4 * 8 + 4);

    CArchive ar(&file, 1);
    CWallCurve loaded;
    // The version passed must match the layout just saved, which is five fields with no further
    // doubles.
    loaded.m_Load(ar, 2018042701);
    EXPECT_EQ(loaded.m_startHandle.m_dAngle, 0.25);
    EXPECT_EQ(loaded.m_startHandle.m_dScale, 1.25);
    EXPECT_EQ(loaded.m_endHandle.m_dScale, 1.0);
    EXPECT_TRUE(loaded.m_GetCurves()->m_GetOwnerFlag());
}

TEST(CurvesWallCurve, HandlePickRectangle)
{
    CZORMapping mapping;
    mapping.m_SetBaseScale(0.1);
    mapping.m_SetOffset(CPoint(100, 50));
    // A zero handle is picked at the fall-back.
    EXPECT_EQ(GetCurveHandleRect(mapping, CMPoint(1000, 1000), CMVector(), CMVector(500, 0)),
              CRect(244, 144, 256, 156));
    EXPECT_EQ(GetCurveHandleRect(mapping, CMPoint(1000, 1000), CMVector(0, 1000), CMVector(500, 0)),
              CRect(194, 244, 206, 256));
}

// The display list as the curved band and the items fill it.
TEST(CurvesDisplayList, BuildersAndTextForm)
{
    CMetaDraw list;
    EXPECT_EQ(list.m_Dump(), L"metadraw:[]");
    EXPECT_NE(list.m_GetTransform(), nullptr);

    list.m_SetPen(5, 0xFF, 1);
    list.m_SetPen(1, 0, 2);
    list.m_SetFill(0, 0xC0C0C0, 1);
    list.m_SetFill(1, 0xC0C0C0, 1);
    list.m_AddGhostPen(); // no ghost pen was drawn: nothing to restore
    // Colours are written in decimal, 0xFF as 255 and 0xC0C0C0 as 12632256, and exactly four items
    // show that the ghost pen call added none.
    EXPECT_EQ(list.m_Dump(), L"[pen:{c:255,s:1,w:0},pen:{c:0,s:2,w:1},fill:{c:12632256,s:0},fill:{c:12632256,s:1}]");
    EXPECT_FALSE(list.m_GetItem(0)->m_IsShape());
    EXPECT_TRUE(list.m_GetItem(0)->m_IsStyleItem());
}

TEST(CurvesDisplayList, PolygonsThroughTheTransform)
{
    CDrawTransform t;
    t.m_Compose(CMVector(100, 0), false, false, 0.0, 0.0);
    CMetaDraw list;
    CMPolygon triangle;
    triangle.m_AddPoint(CMPoint(0, 0));
    triangle.m_AddPoint(CMPoint(10, 0));
    triangle.m_AddPoint(CMPoint(0, 10));
    list.m_AddPolygon(t, triangle);
    // Start, three lines (the last one zero-length), end; the last vertex twice.
    EXPECT_EQ(list.m_Dump(), L"[startpoly:{poly:'100,0 110,0 100,10 100,10'},line:{s:100,0,e:110,0},"
                             L"line:{s:110,0,e:100,10},line:{s:100,10,e:100,10},endpoly]");
    EXPECT_EQ(list.m_GetItem(0)->m_GetBounds(nullptr), CMRect(100, 0, 110, 10));
    // The end item has no points of its own in the dump, yet it answers the bounds of the whole
    // polygon.
    EXPECT_EQ(list.m_GetItem(4)->m_GetBounds(nullptr), CMRect(100, 0, 110, 10));
    EXPECT_EQ(list.m_GetItem(2)->m_GetBounds(nullptr), CMRect(100, 0, 110, 10));

    // A line outside a polygon leaves the polygon alone.
    list.m_AddLine(t, CMPoint(1, 2), CMPoint(3, 4));
    list.m_AddHitPolygon(t, triangle);
    EXPECT_EQ(list.m_GetItem(5)->m_Dump(), L"line:{s:101,2,e:103,4}");
    // A hit polygon keeps its three vertices without repeating the last one.
    EXPECT_EQ(list.m_GetItem(6)->m_Dump(), L"hitpoly:{p:'100,0 110,0 100,10'}");
    // Still the triangle's four vertices: neither the line nor the hit polygon was added to it.
    EXPECT_EQ(list.m_GetFirstPolygon().m_GetCount(), 4);

    // A polygon needs at least one point, and ending one needs one that was started.
    EXPECT_THROW(list.m_AddPolygon(t, CMPolygon()), std::invalid_argument);
    EXPECT_THROW(list.m_EndPolygon(t), std::logic_error);

    // A single point still makes a closed polygon.
    CMetaDraw dot;
    CMPolygon one;
    one.m_AddPoint(CMPoint(5, 5));
    dot.m_AddPolygon(CDrawTransform(), one);
    EXPECT_EQ(dot.m_Dump(), L"[startpoly:{poly:'5,5 5,5'},line:{s:5,5,e:5,5},endpoly]");
}
