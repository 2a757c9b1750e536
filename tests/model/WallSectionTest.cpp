#include "model/WallSectionsCalc.h"

#include "TestPlan.h"
#include "geometry/Mapping.h"
#include "model/WallItemCreator.h"
#include "foundation/Archive.h"
#include "foundation/XFile.h"
#include "geometry/Curves.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"
#include "model/RoomCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Quorin::SectionRange;

namespace {

// A closed ring of chain walls through the points, without a room. With y
// pointing down, a ring running clockwise on screen has its thickness side
// outside.
struct Ring {
    std::vector<std::unique_ptr<CNormalWall>> m_Owned;
    std::vector<CNormalWall*> m_Walls;

    explicit Ring(const std::vector<CMPoint>& points)
    {
        for (const CMPoint& pt : points) {
            m_Owned.push_back(std::make_unique<CNormalWall>(nullptr, nullptr, nullptr));
            m_Owned.back()->m_SetStart(pt);
            m_Walls.push_back(m_Owned.back().get());
        }
        const size_t n = m_Walls.size();
        for (size_t i = 0; i < n; ++i)
            m_Walls[i]->m_InsertBetween(m_Walls[(i + n - 1) % n], m_Walls[(i + 1) % n]);
        for (CNormalWall* pWall : m_Walls)
            pWall->m_SetDirectionToNext();
        // Every wall starts as one outside section, as after a first build.
        for (CNormalWall* pWall : m_Walls)
            pWall->m_CreateSection(nullptr, 0, pWall->m_GetLength());
    }
    CNormalWall* operator[](size_t i) const { return m_Walls[i]; }
};

Ring Rect(int l, int t, int r, int b)
{
    return Ring({CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)});
}

// One pixel is 10 mm.
CZORMapping TenMillimetrePixels()
{
    CZORMapping mapping;
    mapping.m_SetBaseScale(0.1);
    mapping.m_SetZoom(1.0);
    return mapping;
}

CMVector Polar(int nLength, double dDegrees)
{
    const double d = dDegrees * kGeomPi / 180.0;
    return CMVector(static_cast<int>(std::lround(nLength * std::cos(d))),
                    static_cast<int>(std::lround(nLength * std::sin(d))));
}

} // namespace

TEST(WallSectionCutting, OppositeDirections)
{
    const struct {
        CMVector a;
        CMVector b;
        bool bOpposite;
    } cases[] = {
        {CMVector(1000, 0), CMVector(-500, 0), true},
        {CMVector(0, 1000), CMVector(0, -2000), true},
        {CMVector(1000, 0), CMVector(1000, 0), false},
        // A horizontal wall and one at 1 degree never lie against each other.
        {CMVector(1000, 0), -Polar(10000, 1.0), false},
        // Two oblique walls 3 degrees apart do, 6 degrees apart do not.
        {Polar(10000, 30.0), -Polar(10000, 33.0), true},
        {Polar(10000, 30.0), -Polar(10000, 36.0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quorin::AreWallsOpposite(c.a, c.b), c.bOpposite) << c.a.x << "," << c.a.y << " " << c.b.x << ","
                                                                      << c.b.y;
}

// The quick test the neighbour search filters with never turns away a pair
// that the full test accepts, zero directions included, and turns away
// directions at most a right angle apart.
TEST(WallSectionCutting, QuickOppositeTestKeepsEveryOppositePair)
{
    const CMVector directions[] = {
        CMVector(1000, 0),     CMVector(-500, 0),     CMVector(0, 1000),      CMVector(0, -2000),
        CMVector(0, 0),        Polar(10000, 30.0),    -Polar(10000, 33.0),    -Polar(10000, 36.0),
        -Polar(10000, 1.0),    Polar(10000, 90.0),    CMVector(-1000, -1),    CMVector(1, -1000),
    };
    for (const CMVector& a : directions) {
        for (const CMVector& b : directions) {
            if (Quorin::AreWallsOpposite(a, b)) {
                EXPECT_TRUE(Quorin::MayWallsBeOpposite(a, b)) << a.x << "," << a.y << " " << b.x << "," << b.y;
            }
        }
    }
    EXPECT_FALSE(Quorin::MayWallsBeOpposite(CMVector(1000, 0), CMVector(1000, 0)));
    EXPECT_FALSE(Quorin::MayWallsBeOpposite(CMVector(1000, 0), CMVector(0, -1000)));
    EXPECT_FALSE(Quorin::MayWallsBeOpposite(Polar(10000, 30.0), Polar(10000, 100.0)));
    EXPECT_TRUE(Quorin::MayWallsBeOpposite(CMVector(1000, 0), CMVector(-1000, 1)));
}

TEST(WallSectionCutting, NeighbourCoversWholeWall)
{
    const Ring a = Rect(0, 0, 4000, 3000);
    const Ring b = Rect(4100, 0, 7000, 3000);
    // a's right wall runs down x = 4000; b's left wall runs up x = 4100.
    const auto entries = Quorin::CollectAdjoiningRanges(*a[1], b.m_Walls, 100);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (SectionRange{0, 3000, b[3]}));
    const auto ranges = Quorin::MakeSectionRanges(entries, a[1]->m_GetLength(), 200);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0], (SectionRange{0, 3000, b[3]}));
}

TEST(WallSectionCutting, ShorterNeighbourLeavesOutsideEnds)
{
    const Ring a = Rect(0, 0, 4000, 3000);
    const Ring c = Rect(4100, 1000, 6000, 2000);
    const auto ranges = Quorin::MakeSectionRanges(Quorin::CollectAdjoiningRanges(*a[1], c.m_Walls, 100), 3000, 200);
    const std::vector<SectionRange> expected = {{0, 1000, nullptr}, {1000, 2000, c[3]}, {2000, 3000, nullptr}};
    EXPECT_EQ(ranges, expected);
}

TEST(WallSectionCutting, WallsThatDoNotCount)
{
    const Ring a = Rect(0, 0, 4000, 3000);
    // Reaches only 50 past a's start: less than the internal thickness.
    const Ring d = Rect(4100, -2000, 6000, 50);
    EXPECT_TRUE(Quorin::CollectAdjoiningRanges(*a[1], d.m_Walls, 100).empty());
    // The same 50 before a's end: the wall read from its other end (a flip
    // reverses it) finds the same neighbours.
    const Ring e = Rect(4100, 2950, 6000, 5000);
    EXPECT_TRUE(Quorin::CollectAdjoiningRanges(*a[1], e.m_Walls, 100).empty());
    // 150 before a's end is more than the internal thickness: it lies against
    // that last stretch.
    const Ring f = Rect(4100, 2850, 6000, 5000);
    const std::vector<SectionRange> last = {{2850, 3000, f[3]}};
    EXPECT_EQ(Quorin::CollectAdjoiningRanges(*a[1], f.m_Walls, 100), last);
    // Too far away: 400 from the line, thicknesses 100 + 200.
    const Ring far = Rect(4400, 0, 7000, 3000);
    EXPECT_TRUE(Quorin::CollectAdjoiningRanges(*a[1], far.m_Walls, 100).empty());
    // A wall with no neighbour is one outside range over its whole length.
    const std::vector<SectionRange> whole = {{0, 3000, nullptr}};
    EXPECT_EQ(Quorin::MakeSectionRanges({}, 3000, 200), whole);
}

// Whether two walls lie against each other does not hang on which of them
// was cut first. A wall with no sections yet (its room is read or rebuilt
// after the other) counts as thick as its sections will be: the own
// thickness read for them, else the default (internal 100 as the
// neighbour, external 200 where it faces out).
TEST(WallSectionCutting, AWallNotCutYetCountsAsThickAsItsSectionsWillBe)
{
    const Ring a = Rect(0, 0, 4000, 3000);
    const struct {
        int nGap;
        int nOwn; // -1: never read, no thickness for its sections
        bool bAgainst; // a's right wall against the uncut one
        bool bBack;    // and the other way round
    } cases[] = {
        {250, -1, true, true},    // 250 <= 100 + 200 either way
        {350, -1, false, false},  // 350 > 300
        {240, 50, true, false},   // 240 <= 50 + 200, > 100 + 50
        {260, 50, false, false},  // 260 > 250
        {400, 300, true, true},   // 400 <= 300 + 200, <= 100 + 300
        {450, 300, true, false},  // 450 <= 500, > 400
        {250, 0, true, true},     // read with no own thickness: the defaults
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nGap) + " apart, own " + std::to_string(c.nOwn));
        const Ring b = Rect(4000 + c.nGap, 0, 7000 + c.nGap, 3000);
        CNormalWall read(nullptr, nullptr, nullptr);
        CNormalWall* pUncut = b[3];
        if (c.nOwn < 0) {
            pUncut->m_RebuildSections({});
        } else {
            b[3]->m_GetFirstSection()->m_SetThickness(c.nOwn);
            CXMemFile file;
            {
                CArchive ar(&file, 0);
                ASSERT_TRUE(b[3]->m_Save(ar));
            }
            file.m_AppendTerminator();
            CArchive ar(&file, 1);
            ASSERT_TRUE(read.m_Load(ar, nullptr, 2018042701));
            pUncut = &read;
        }
        ASSERT_EQ(pUncut->m_GetSectionCount(), 0);
        ASSERT_EQ(pUncut->m_GetDirection(), b[3]->m_GetDirection());
        EXPECT_EQ(!Quorin::CollectAdjoiningRanges(*a[1], {pUncut}, 100).empty(), c.bAgainst);
        EXPECT_EQ(!Quorin::CollectAdjoiningRanges(*pUncut, a.m_Walls, 100).empty(), c.bBack);
    }
}

TEST(WallSectionCutting, NeighbourEndNearCornerSnapsToStart)
{
    const Ring a = Rect(0, 0, 4000, 3000);
    // b's left wall ends 80 below a's right wall start: within the thickness
    // of b's next wall, so the stretch starts at the corner.
    const Ring b = Rect(4100, 80, 7000, 3000);
    const auto entries = Quorin::CollectAdjoiningRanges(*a[1], b.m_Walls, 100);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].m_nStart, 0);
}

TEST(WallSectionCutting, RangesFromEntries)
{
    int x = 0;
    int y = 0;
    CWall* X = reinterpret_cast<CWall*>(&x);
    CWall* Y = reinterpret_cast<CWall*>(&y);
    const struct {
        const char* pszName;
        std::vector<SectionRange> entries;
        int nLength;
        std::vector<SectionRange> expected;
    } cases[] = {
        {"short inner gap closed", {{0, 1000, X}, {1150, 3000, Y}}, 3000, {{0, 1000, X}, {1000, 3000, Y}}},
        {"long inner gap kept",
         {{0, 1000, X}, {1300, 3000, Y}},
         3000,
         {{0, 1000, X}, {1000, 1300, nullptr}, {1300, 3000, Y}}},
        {"short gap at the start kept", {{100, 3000, X}}, 3000, {{0, 100, nullptr}, {100, 3000, X}}},
        {"short gap at the end kept", {{0, 2900, X}}, 3000, {{0, 2900, X}, {2900, 3000, nullptr}}},
        {"overlap clipped", {{0, 2000, X}, {1500, 3000, Y}}, 3000, {{0, 2000, X}, {2000, 3000, Y}}},
        {"covered entry skipped", {{0, 3000, X}, {1000, 2000, Y}}, 3000, {{0, 3000, X}}},
        {"zero-length wall", {}, 0, {{0, 0, nullptr}}},
        {"overlap to the lower rank", {{0, 2000, X, 2}, {1500, 3000, Y, 1}}, 3000, {{0, 1500, X}, {1500, 3000, Y}}},
        {"lower rank inside a higher",
         {{0, 3000, X, 2}, {1000, 2000, Y, 1}},
         3000,
         {{0, 1000, X}, {1000, 2000, Y}, {2000, 3000, X}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quorin::MakeSectionRanges(c.entries, c.nLength, 200), c.expected) << c.pszName;
}

// Two neighbours overlapping along a wall: the wall read from its other end
// (a flip reverses it) is cut at the same place.
TEST(WallSectionCutting, OverlapIsCutAlikeFromEitherEnd)
{
    int x = 0;
    int y = 0;
    CWall* X = reinterpret_cast<CWall*>(&x);
    CWall* Y = reinterpret_cast<CWall*>(&y);
    const int nLength = 5000;
    const auto reversed = [nLength](std::vector<SectionRange> ranges) {
        for (SectionRange& r : ranges)
            r = SectionRange{nLength - r.m_nEnd, nLength - r.m_nStart, r.m_pWall, r.m_nRank};
        std::reverse(ranges.begin(), ranges.end());
        return ranges;
    };
    // X from 500 to 3500, Y (the lower rank) from 2000 to 4000.
    const std::vector<SectionRange> forward = {{500, 3500, X, 7}, {2000, 4000, Y, 3}};
    const std::vector<SectionRange> backward = {{1000, 3000, Y, 3}, {1500, 4500, X, 7}};
    const std::vector<SectionRange> expected = {{0, 500, nullptr}, {500, 2000, X}, {2000, 4000, Y}, {4000, 5000, nullptr}};
    EXPECT_EQ(Quorin::MakeSectionRanges(forward, nLength, 200), expected);
    EXPECT_EQ(reversed(Quorin::MakeSectionRanges(backward, nLength, 200)), expected);
}

TEST(WallSectionOutline, OuterCornerOfRightAngle)
{
    const Ring a = Rect(0, 0, 4000, 3000);
    // The top wall is 100 thick, the right wall 200.
    a[0]->m_GetFirstSection()->m_SetThickness(100);
    a[1]->m_GetFirstSection()->m_SetThickness(200);
    const Quorin::OuterCorner corner = Quorin::ComputeOuterStartCorner(*a[1], 100, 200);
    EXPECT_EQ(corner.m_ptOuterStart, CMPoint(4200, -100));
    EXPECT_EQ(corner.m_ptMarker, CMPoint(4100, -50));
    EXPECT_EQ(corner.m_nHalfSize, 50);
}

TEST(WallSectionOutline, OuterCornerOfCollinearWalls)
{
    const Ring r({CMPoint(0, 0), CMPoint(2000, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    const Quorin::OuterCorner corner = Quorin::ComputeOuterStartCorner(*r[1], 100, 200);
    EXPECT_EQ(corner.m_ptOuterStart, CMPoint(2000, -200));
}

TEST(WallSectionOutline, OutlineQuad)
{
    const Ring a = Rect(0, 0, 4000, 3000);
    // Outer side shorter than the wall: the quad spans the wall on the
    // thickness side.
    const CMQuad concave = Quorin::ComputeOutlineQuad(*a[0], CMPoint(100, -100), CMPoint(3900, -100), 0);
    EXPECT_EQ(concave.m_ptCorners[0], CMPoint(4000, 0));
    EXPECT_EQ(concave.m_ptCorners[1], CMPoint(0, 0));
    EXPECT_EQ(concave.m_ptCorners[2], CMPoint(0, -100));
    EXPECT_EQ(concave.m_ptCorners[3], CMPoint(4000, -100));
    // Outer side longer: the quad runs between the projections of the corners.
    const CMQuad convex = Quorin::ComputeOutlineQuad(*a[0], CMPoint(-200, -100), CMPoint(4200, -100), 0);
    EXPECT_EQ(convex.m_ptCorners[0], CMPoint(4200, 0));
    EXPECT_EQ(convex.m_ptCorners[1], CMPoint(-200, 0));
    EXPECT_EQ(convex.m_ptCorners[2], CMPoint(-200, -100));
    EXPECT_EQ(convex.m_ptCorners[3], CMPoint(4200, -100));

    // A very short wall still gets a hit area of the minimum size.
    const Ring tiny({CMPoint(0, 0), CMPoint(10, 0), CMPoint(10, 3000), CMPoint(0, 3000)});
    const CMQuad small = Quorin::ComputeOutlineQuad(*tiny[0], CMPoint(0, -100), CMPoint(10, -100), 240);
    const CMRect rc = small.m_GetBoundingRect();
    EXPECT_GE(rc.m_Width(), 240);
    EXPECT_GE(rc.m_Height(), 240);
}

TEST(WallSectionOutline, LabelBoxOutsideOrInside)
{
    const CZORMapping mapping = TenMillimetrePixels();
    const Ring a = Rect(0, 0, 4000, 3000);
    a[0]->m_GetFirstSection()->m_SetThickness(300);
    // 7 pixels beyond the middle section's thickness.
    const CMRect rc = Quorin::ComputeSizeLabelRect(*a[0], mapping, 100, 200);
    EXPECT_EQ(rc.m_CenterPoint(), CMPoint(2000, -370));
    EXPECT_EQ(rc.m_Width(), 440);
    EXPECT_EQ(rc.m_Height(), 180);

    // An L-shaped room: the wall after the reflex corner labels inside.
    const Ring l({CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 2000), CMPoint(2000, 2000), CMPoint(2000, 4000),
                  CMPoint(0, 4000)});
    ASSERT_TRUE(l[3]->m_HasReflexCorner());
    // Wall 3 runs down x = 2000 from y 2000 to 4000; its thickness side is +x,
    // so 8 pixels inside is x = 1920.
    const CMRect rcReflex = Quorin::ComputeSizeLabelRect(*l[3], mapping, 100, 200);
    EXPECT_EQ(rcReflex.m_CenterPoint(), CMPoint(1920, 3000));
    const CLine line = Quorin::ComputeLabelLine(*l[3], mapping);
    EXPECT_EQ(line.m_ptStart, CMPoint(1920, 2010));
    EXPECT_EQ(line.m_vDir, CMVector(0, 1980));
}

TEST(WallSectionOutline, CurveFarSideFollowsFace)
{
    std::vector<CMPoint> face;
    for (int i = 0; i < 15; ++i)
        face.emplace_back(i * 100, 0);
    const auto far = Quorin::ComputeCurveFarSide(face, CMPoint(-5, -100), CMPoint(1405, -100), 100);
    ASSERT_EQ(far.size(), 15u);
    EXPECT_EQ(far.front(), CMPoint(-5, -100));
    EXPECT_EQ(far.back(), CMPoint(1405, -100));
    for (int i = 1; i < 14; ++i)
        EXPECT_EQ(far[static_cast<size_t>(i)], CMPoint(i * 100, -100)) << i;
}

// ---- sections of rooms on a floor ----

namespace {

class WallSectionFloor : public ::testing::Test {
protected:
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    Quorin::RoomCalculator calculator;

    CRoom* AddRoom(const std::vector<CMPoint>& points)
    {
        CRoom* pRoom = pFloor->m_CreateRoom();
        for (const CMPoint& pt : points)
            pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(pt);
        pRoom->m_LinkWalls();
        for (const auto& pWall : pRoom->m_GetWalls())
            pWall->m_GetNormalWall()->m_SetDirectionToNext();
        return pRoom;
    }
    CRoom* AddRect(int l, int t, int r, int b)
    {
        return AddRoom({CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)});
    }
    static CNormalWall* Wall(CRoom* pRoom, int i) { return pRoom->m_GetWalls()[static_cast<size_t>(i)]->m_GetNormalWall(); }
    // Walls only find neighbours that have sections: two passes settle them.
    void Build(const std::vector<CRoom*>& rooms)
    {
        for (int nPass = 0; nPass < 2; ++nPass)
            for (CRoom* pRoom : rooms)
                calculator.m_UpdateWalls(pRoom, &plan, &plan.m_Mapping, false);
    }
};

} // namespace

TEST_F(WallSectionFloor, AgainstNeighbour)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    CRoom* b = AddRect(4100, 0, 7000, 3000);
    Build({a, b});
    CNormalWall* pRight = Wall(a, 1);
    CNormalWall* pLeft = Wall(b, 3);
    ASSERT_EQ(pRight->m_GetSectionCount(), 1);
    EXPECT_EQ(pRight->m_GetFirstSection()->m_GetAdjoiningWall(), pLeft);
    EXPECT_TRUE(pRight->m_IsFullyShared());
    EXPECT_EQ(pRight->m_GetFirstSection()->m_GetOppositeSection(), pLeft->m_GetFirstSection());
    EXPECT_EQ(pRight->m_GetThicknessAt(1500, 100, 200), 100);
    EXPECT_EQ(pRight->m_GetAdjoiningRoomAt(1500), b);
    EXPECT_FALSE(pRight->m_IsOutsideAt(1500));
    // The other walls face outside with the external thickness.
    EXPECT_TRUE(Wall(a, 0)->m_IsSingleOutsideSection());
    EXPECT_EQ(Wall(a, 0)->m_GetThicknessAt(10, 100, 200), 200);
}

TEST_F(WallSectionFloor, AgainstShorterNeighbourKeepOwnThickness)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    Build({a});
    CNormalWall* pRight = Wall(a, 1);
    ASSERT_EQ(pRight->m_GetSectionCount(), 1);
    pRight->m_GetFirstSection()->m_SetThickness(300);

    CRoom* c = AddRect(4100, 1000, 6000, 2000);
    Build({a, c});
    ASSERT_EQ(pRight->m_GetSectionCount(), 3);
    const int32_t offsets[][2] = {{0, 1000}, {1000, 2000}, {2000, 3000}};
    for (int i = 0; i < 3; ++i) {
        const CWallSection* pSection = pRight->m_GetSection(i);
        EXPECT_EQ(pSection->m_GetIndex(), i);
        EXPECT_EQ(pSection->m_GetStart(), offsets[i][0]);
        EXPECT_EQ(pSection->m_GetEnd(), offsets[i][1]);
        // The single section's own thickness carries over to all three.
        EXPECT_EQ(pSection->m_GetThicknessOverride(), 300) << i;
    }
    EXPECT_EQ(pRight->m_GetSection(1)->m_GetAdjoiningWall(), Wall(c, 3));
    EXPECT_EQ(pRight->m_GetOutsideSectionCount(), 2);
    EXPECT_TRUE(pRight->m_IsOutsideAt(500));
    EXPECT_FALSE(pRight->m_IsOutsideAt(1500));
    EXPECT_EQ(pRight->m_GetOutsideSectionIndices(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(pRight->m_HasAdjoiningSection());
    EXPECT_FALSE(pRight->m_HasMixedThickness());
    pRight->m_GetSection(1)->m_SetThickness(150);
    EXPECT_TRUE(pRight->m_HasMixedThickness());
    EXPECT_EQ(pRight->m_GetMaxThickness(), 300);
}

// Two rooms side by side with their facing walls' lines apart by the gap:
// they lie against each other when the gap is at most a wall's outside
// thickness (200) plus the other's internal one (100), whatever the cuts
// give them now, so passes in either order, again and again, keep the same
// cuts. (Judged by the thickness the cut gives, both walls joined would be
// thin enough to part at the next pass, and parted thick enough to join.)
TEST_F(WallSectionFloor, WallsAGapApartLieAgainstEachOtherAtEveryPassInEitherOrder)
{
    for (const auto& [nGap, bAgainst] : {std::pair{100, true}, {202, true}, {300, true}, {302, false}}) {
        SCOPED_TRACE(nGap);
        pFloor = plan.m_AddFloor(); // a floor of its own for each gap
        CRoom* a = AddRect(0, 0, 3000, 3000);
        CRoom* b = AddRect(3000 + nGap, 0, 6000 + nGap, 3000);
        CNormalWall* pRight = Wall(a, 1);
        CNormalWall* pLeft = Wall(b, 3);
        Build({a, b});
        for (const auto& order : {std::vector<CRoom*>{}, {b, a}, {a, b}, {a}, {b}, {a}}) {
            for (CRoom* pRoom : order)
                calculator.m_UpdateWalls(pRoom, &plan, &plan.m_Mapping, false);
            ASSERT_EQ(pRight->m_GetSectionCount(), 1);
            ASSERT_EQ(pLeft->m_GetSectionCount(), 1);
            EXPECT_EQ(pRight->m_GetFirstSection()->m_GetAdjoiningWall(), bAgainst ? pLeft : nullptr);
            EXPECT_EQ(pLeft->m_GetFirstSection()->m_GetAdjoiningWall(), bAgainst ? pRight : nullptr);
        }
    }
}

// Four rooms meeting round a junction, each one's wall at the junction
// ending 164 or 184 mm past its neighbour's corner: within the 200 the
// neighbour's next wall stands outside, so each stretch starts at the
// corner. Each wall's cut hangs on no other's, so the rooms built in any
// order, two passes each, cut alike.
TEST_F(WallSectionFloor, FourRoomsMeetingAtAJunctionAreCutAlikeInEveryOrder)
{
    std::vector<int> order = {0, 1, 2, 3};
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        pFloor = plan.m_AddFloor();
        CRoom* rooms[] = {AddRect(0, 2465, 3000, 2836), AddRect(3100, 0, 6100, 3000), AddRect(0, 2936, 2816, 6100),
                          AddRect(2916, 3100, 6100, 6100)};
        std::vector<CRoom*> built;
        for (int i : order)
            built.push_back(rooms[i]);
        Build(built);
        const auto expect = [](CNormalWall* pWall, CNormalWall* pAgainst, int32_t nEnd) {
            ASSERT_EQ(pWall->m_GetSectionCount(), nEnd == pWall->m_GetLength() ? 1 : 2);
            EXPECT_EQ(pWall->m_GetFirstSection()->m_GetStart(), 0);
            EXPECT_EQ(pWall->m_GetFirstSection()->m_GetEnd(), nEnd);
            EXPECT_EQ(pWall->m_GetFirstSection()->m_GetAdjoiningWall(), pAgainst);
        };
        expect(Wall(rooms[0], 2), Wall(rooms[2], 0), 3000); // against the room below, 184 past its corner
        expect(Wall(rooms[1], 3), Wall(rooms[0], 1), 535);  // the thin room's 371 mm side, 164 past its corner
        expect(Wall(rooms[2], 1), Wall(rooms[3], 3), 3164);
        expect(Wall(rooms[3], 0), Wall(rooms[1], 2), 3184);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(WallSectionFloor, HollowWallsAreThin)
{
    plan.m_SetExternalWallThickness(350);
    CRoom* a = AddRect(0, 0, 4000, 3000);
    a->m_SetHollowWalls(1);
    Build({a});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Wall(a, i)->m_GetFirstSection()->m_GetThicknessOverride(), 100) << i;
        EXPECT_EQ(Wall(a, i)->m_GetThicknessAt(0, 100, 350), 100) << i;
    }
}

TEST_F(WallSectionFloor, OutsideChainCloses)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    CRoom* b = AddRect(4100, 0, 7000, 3000);
    Build({a, b});
    for (CRoom* pRoom : {a, b})
        for (const auto& pWall : pRoom->m_GetWalls())
            pWall->m_GetNormalWall()->m_ApplyThicknessDefaults(100, 200);

    // Around the two rooms: three outside walls of each, and the chain leads
    // from a's top wall back to it.
    const CWallSection* pStart = Wall(a, 0)->m_GetFirstSection();
    const CWallSection* pSection = pStart;
    std::vector<const CWallSection*> visited;
    do {
        ASSERT_NE(pSection, nullptr);
        EXPECT_TRUE(pSection->m_IsOnPerimeter());
        visited.push_back(pSection);
        pSection = pSection->m_GetNextPerimeterSection();
    } while (pSection != pStart && visited.size() < 20);
    EXPECT_EQ(visited.size(), 6u);
    EXPECT_EQ(pStart->m_GetPrevPerimeterSection(), Wall(a, 3)->m_GetFirstSection());
    // The shared walls are not part of it.
    EXPECT_EQ(Wall(a, 1)->m_GetFirstSection()->m_GetNextPerimeterSection(), nullptr);
    EXPECT_TRUE(Wall(a, 0)->m_GetFirstSection()->m_StartsPerimeterRun());
}

TEST(WallSectionBuild, PendingSettingsNeedMatchingCount)
{
    // A wall saved with two sections, 300 thick and a balcony, then 0.
    const Ring ring = Rect(0, 0, 4000, 3000);
    CNormalWall* pSaved = ring[1];
    pSaved->m_GetFirstSection()->m_SetEnd(1000);
    pSaved->m_GetFirstSection()->m_SetThickness(300);
    pSaved->m_GetFirstSection()->m_SetBalcony(1);
    pSaved->m_AddSection(nullptr, 1000, 3000);
    CXMemFile file;
    {
        CArchive ar(&file, 0);
        ASSERT_TRUE(pSaved->m_Save(ar));
    }
    file.m_AppendTerminator();

    const auto load = [&file](CNormalWall& wall) {
        CArchive ar(&file, 1);
        ASSERT_TRUE(wall.m_Load(ar, nullptr, 2018042701));
    };
    const std::vector<SectionRange> two = {{0, 1000, nullptr}, {1000, 3000, nullptr}};
    const std::vector<SectionRange> one = {{0, 3000, nullptr}};

    CNormalWall matching(nullptr, nullptr, nullptr);
    load(matching);
    matching.m_RebuildSections(two);
    EXPECT_EQ(matching.m_GetSection(0)->m_GetThicknessOverride(), 300);
    EXPECT_EQ(matching.m_GetSection(0)->m_GetBalcony(), 1);
    EXPECT_EQ(matching.m_GetSection(1)->m_GetThicknessOverride(), 0);
    EXPECT_TRUE(matching.m_GetPendingSections().empty());

    CNormalWall differing(nullptr, nullptr, nullptr);
    load(differing);
    differing.m_RebuildSections(one);
    EXPECT_EQ(differing.m_GetSection(0)->m_GetThicknessOverride(), 0);
    EXPECT_EQ(differing.m_GetPendingSections().size(), 2u);
}

TEST(WallSectionBuild, SingleSectionThicknessIgnoresOffset)
{
    const Ring ring = Rect(0, 0, 4000, 3000);
    ring[0]->m_GetFirstSection()->m_SetThickness(250);
    EXPECT_EQ(ring[0]->m_GetThicknessAt(-500, 100, 200), 250);
    EXPECT_EQ(ring[0]->m_GetThicknessAt(99999, 100, 200), 250);
    // With two sections the offset decides; beyond both the internal default.
    ring[0]->m_GetFirstSection()->m_SetEnd(1000);
    ring[0]->m_AddSection(nullptr, 2000, 4000);
    EXPECT_EQ(ring[0]->m_GetThicknessAt(500, 100, 200), 250);
    EXPECT_EQ(ring[0]->m_GetThicknessAt(3000, 100, 200), 200);
    EXPECT_EQ(ring[0]->m_GetThicknessAt(1500, 100, 200), 100);
}

TEST(WallSectionBuild, MergeEqualLeadingSections)
{
    const Ring ring = Rect(0, 0, 4000, 3000);
    CNormalWall* pWall = ring[0];
    pWall->m_GetFirstSection()->m_SetEnd(1000);
    pWall->m_AddSection(nullptr, 1000, 2500);
    pWall->m_AddSection(nullptr, 2500, 4000)->m_SetThickness(300);
    EXPECT_TRUE(pWall->m_GetSection(0)->m_CanMergeWith(*pWall->m_GetSection(1)));
    EXPECT_TRUE(pWall->m_MergeEqualSections());
    ASSERT_EQ(pWall->m_GetSectionCount(), 2);
    EXPECT_EQ(pWall->m_GetSection(0)->m_GetEnd(), 2500);
    EXPECT_EQ(pWall->m_GetSection(0)->m_GetLine().m_GetEndPoint(), CMPoint(2500, 0));
    EXPECT_EQ(pWall->m_GetSection(1)->m_GetIndex(), 1);
    EXPECT_EQ(pWall->m_GetOutsideSectionCount(), 2);
    EXPECT_FALSE(pWall->m_MergeEqualSections());
}

TEST(WallSectionBuild, BandAndCornerHitTests)
{
    const Ring ring = Rect(0, 0, 4000, 3000);
    for (CNormalWall* pWall : ring.m_Walls)
        pWall->m_ApplyThicknessDefaults(100, 200);
    for (CNormalWall* pWall : ring.m_Walls)
        pWall->m_BuildOutline(100, 200);
    const CNormalWall& top = *ring[0];
    EXPECT_EQ(top.m_GetOutlinePoints(),
              (std::vector<CMPoint>{CMPoint(0, 0), CMPoint(-200, -200), CMPoint(4200, -200), CMPoint(4000, 0)}));
    EXPECT_EQ(top.m_GetFirstSection()->m_GetOuterLine().m_ptStart, CMPoint(-200, -200));
    EXPECT_EQ(top.m_GetOuterStart(), CMPoint(-200, -200));
    EXPECT_EQ(top.m_GetOuterEnd(), CMPoint(4200, -200));
    EXPECT_TRUE(top.m_HitTestBand(CMPoint(2000, -100)));
    EXPECT_TRUE(top.m_HitTestBand(CMPoint(2000, -202)));
    EXPECT_FALSE(top.m_HitTestBand(CMPoint(2000, -203)));
    // The squared band ends square to the outer line.
    EXPECT_EQ(top.m_GetSquaredOutlinePoints().front(), CMPoint(-200, 0));
    EXPECT_EQ(top.m_GetSquaredOutlinePoints().back(), CMPoint(4200, 0));

    CWallCorner corner;
    corner.m_Set(CMPoint(100, 100), 0);
    EXPECT_TRUE(corner.m_HitTest(CMPoint(100, 100)));
    EXPECT_FALSE(corner.m_HitTest(CMPoint(101, 100)));
    EXPECT_TRUE(corner.m_GetRect().m_IsRectNull() == false);
    corner.m_Set(CMPoint(100, 100), 10);
    EXPECT_TRUE(corner.m_HitTest(CMPoint(106, 108)));
    EXPECT_EQ(corner.m_GetRect().left, 90);
    EXPECT_EQ(corner.m_GetRect().bottom, 110);
}

// ---- curved walls ----

namespace {
class WallSectionCurve : public WallSectionFloor {};
} // namespace

TEST_F(WallSectionCurve, CurveEndsAtCornersAndKeepsStraightStartAngle)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    Build({a});
    CNormalWall* pTop = Wall(a, 0);
    pTop->m_MakeCurved(100, 200);
    ASSERT_TRUE(pTop->m_IsCurved());
    ASSERT_TRUE(pTop->m_HasCurves());
    EXPECT_EQ(pTop->m_GetPointAt(0), CMPoint(0, 0));
    EXPECT_EQ(pTop->m_GetPointAt(4000), CMPoint(4000, 0));
    EXPECT_EQ(pTop->m_GetCurvePoint(0), CMPoint(0, 0));
    EXPECT_EQ(pTop->m_GetCurvePoint(14), CMPoint(4000, 0));
    EXPECT_DOUBLE_EQ(pTop->m_GetAngleAt(0), 0.0);
    EXPECT_GE(pTop->m_GetCurveLength(), 4000);
    // The far side starts and ends on the neighbours' outer faces.
    EXPECT_EQ(pTop->m_GetCurves()->m_GetCurve2Point(0), CMPoint(-200, 0));
    EXPECT_EQ(pTop->m_GetCurves()->m_GetCurve2Point(14), CMPoint(4200, 0));
    pTop->m_DeleteCurve();
    EXPECT_FALSE(pTop->m_IsCurved());
    EXPECT_EQ(pTop->m_GetCurveLength(), 0);
}

TEST_F(WallSectionCurve, SharedCurveHasOneOwner)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    CRoom* b = AddRect(4100, 0, 7000, 3000);
    Build({a, b});
    CNormalWall* pRight = Wall(a, 1);
    CNormalWall* pLeft = Wall(b, 3);
    ASSERT_TRUE(pRight->m_IsFullyShared());
    pRight->m_MakeCurvedAndRecalculate(&plan.m_Mapping, &plan);
    EXPECT_TRUE(pRight->m_IsCurved());
    EXPECT_TRUE(pLeft->m_IsCurved());
    EXPECT_TRUE(pRight->m_GetCurveOwnerFlag());
    EXPECT_FALSE(pLeft->m_GetCurveOwnerFlag());
    EXPECT_TRUE(pLeft->m_IsCurveOwnedByPartner());
    EXPECT_FALSE(pRight->m_IsCurveOwnedByPartner());

    // Mirrored, the partner's curve follows the same path the other way.
    pRight->m_MirrorCurveTo(*pLeft, 100, 200);
    const CMPoint ptMiddle = pRight->m_GetCurvePoint(7);
    const CMPoint ptPartner = pLeft->m_GetCurvePoint(7);
    EXPECT_NEAR(ptMiddle.x, ptPartner.x - 100, 5);
    EXPECT_NEAR(ptMiddle.y, ptPartner.y, 5);
}

TEST_F(WallSectionCurve, WallCutIntoSectionsBecomesStraight)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    Build({a});
    Wall(a, 1)->m_MakeCurved(100, 200);
    CRoom* c = AddRect(4100, 1000, 6000, 2000);
    Build({c, a});
    EXPECT_EQ(Wall(a, 1)->m_GetSectionCount(), 3);
    EXPECT_FALSE(Wall(a, 1)->m_IsCurved());
}

TEST_F(WallSectionCurve, AlignMovesNextCornerUnlessTooClose)
{
    CRoom* other = AddRect(4000, -1000, 6000, 4000);
    CNormalWall* pOther = Wall(other, 3);
    // The right wall leans out by 100 from a start on the other wall's line.
    CRoom* a = AddRoom({CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4100, 3000), CMPoint(0, 3000)});
    Wall(a, 1)->m_AlignWithWall(&plan, pOther, &plan.m_Mapping, false);
    EXPECT_EQ(Wall(a, 2)->m_GetStart(), CMPoint(4000, 3000));

    // The next wall is too short to take the corner: nothing moves.
    CRoom* b = AddRoom({CMPoint(0, 5000), CMPoint(4000, 5000), CMPoint(4100, 8000), CMPoint(4005, 8000),
                        CMPoint(0, 8100)});
    Wall(b, 1)->m_AlignWithWall(&plan, pOther, &plan.m_Mapping, false);
    EXPECT_EQ(Wall(b, 2)->m_GetStart(), CMPoint(4100, 8000));
}

TEST(WallSectionBuild, SectionValueOperations)
{
    const Ring ring = Rect(0, 0, 4000, 3000);
    CNormalWall* pWall = ring[0];
    CWallSection* pSection = pWall->m_GetFirstSection();
    pSection->m_Reset(nullptr, 1000, 3000);
    EXPECT_EQ(pSection->m_GetLine().m_ptStart, CMPoint(1000, 0));
    EXPECT_EQ(pSection->m_GetLine().m_GetEndPoint(), CMPoint(3000, 0));
    EXPECT_EQ(pSection->m_GetLength(), 2000);
    EXPECT_EQ(pSection->m_GetThicknessNormal(100, 200), CMVector(0, -200));
    EXPECT_TRUE(pSection->m_IsOnPerimeter());
    EXPECT_FALSE(pSection->m_IsAdjoiningWallClose());

    // start, end, own thickness and 2 for an outside section, folded by 33.
    uint32_t h = 7u;
    for (const uint32_t v : {1000u, 3000u, 0u, 2u})
        h = h * 33u + v;
    EXPECT_EQ(pSection->m_AddToHash(7), static_cast<int32_t>(h));

    CWallSection other(pWall, 1, nullptr, 3000, 4000, 0);
    EXPECT_TRUE(pSection->m_CanMergeWith(other));
    other.m_SetBalcony(1);
    EXPECT_FALSE(pSection->m_CanMergeWith(other));
    other.m_SetBalcony(0);
    other.m_SetThickness(300);
    EXPECT_FALSE(pSection->m_CanMergeWith(other));

    // Reversal measures from the other end and swaps the chain links.
    pSection->m_SetNextPerimeterSection(&other);
    pSection->m_Mirror(2, 4000);
    EXPECT_EQ(pSection->m_GetIndex(), 2);
    EXPECT_EQ(pSection->m_GetStart(), 1000);
    EXPECT_EQ(pSection->m_GetEnd(), 3000);
    EXPECT_EQ(pSection->m_GetPrevPerimeterSection(), &other);
    EXPECT_EQ(pSection->m_GetNextPerimeterSection(), nullptr);
    pSection->m_ClearLinks();

    // The thickness arrow: seven points, its tip 70 pixels out from the
    // outer line's middle.
    const CZORMapping mapping = TenMillimetrePixels();
    pSection->m_SetOuterLine(CMPoint(1000, -200), CMPoint(3000, -200));
    const CMPolygon arrow = pSection->m_GetArrowPolygon(mapping);
    ASSERT_EQ(arrow.m_GetCount(), 7);
    EXPECT_EQ(arrow.m_GetPoint(3), CMPoint(2000, -900));
    EXPECT_EQ(arrow.m_GetPoint(0), CMPoint(1940, -300));
}

TEST(WallSectionBuild, VisibleLengthOfLastSectionFollowsTypedLength)
{
    const Ring ring = Rect(0, 0, 4000, 3000);
    CNormalWall* pWall = ring[0];
    pWall->m_GetFirstSection()->m_SetEnd(1000);
    pWall->m_AddSection(nullptr, 1000, 4000);
    pWall->m_SetEnteredLength(CMPoint(), 4250, 100, false, false);
    EXPECT_EQ(pWall->m_GetSection(0)->m_GetVisibleLength(), 1000);
    EXPECT_EQ(pWall->m_GetSection(1)->m_GetVisibleLength(), 3250);
    pWall->m_SetEnteredLength(CMPoint(), 500, 100, false, false);
    EXPECT_EQ(pWall->m_GetSection(1)->m_GetVisibleLength(), 0);

    // Copying sections measures from the first one copied.
    CNormalWall copy(nullptr, nullptr, nullptr);
    copy.m_SetStart(CMPoint(0, 0));
    copy.m_CopySectionsFrom(*pWall, {1});
    ASSERT_EQ(copy.m_GetSectionCount(), 1);
    EXPECT_EQ(copy.m_GetFirstSection()->m_GetStart(), 0);
    EXPECT_EQ(copy.m_GetFirstSection()->m_GetEnd(), 3000);
    pWall->m_TruncateToFirstSection();
    ASSERT_EQ(pWall->m_GetSectionCount(), 1);
    EXPECT_EQ(pWall->m_GetFirstSection()->m_GetEnd(), 4000);
}

TEST_F(WallSectionFloor, RemovedNeighbourLeavesNoDanglingWall)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    CRoom* b = AddRect(4100, 0, 7000, 3000);
    Build({a, b});
    ASSERT_EQ(Wall(a, 1)->m_GetFirstSection()->m_GetAdjoiningWall(), Wall(b, 3));
    pFloor->m_GetRooms().m_RemoveById(b->m_GetId());
    EXPECT_EQ(Wall(a, 1)->m_GetFirstSection()->m_GetAdjoiningWall(), nullptr);
    Build({a});
    EXPECT_TRUE(Wall(a, 1)->m_IsSingleOutsideSection());
}

TEST_F(WallSectionFloor, OutsideStretchBesideNeighbourMeetsItsOuterFace)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    CRoom* c = AddRect(4100, 1000, 6000, 2000);
    // Outlines use the outer corners of the previous pass.
    for (int nPass = 0; nPass < 2; ++nPass)
        for (CRoom* pRoom : {a, c, a})
            pRoom->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    const CNormalWall* pRight = Wall(a, 1);
    ASSERT_EQ(pRight->m_GetSectionCount(), 3);
    // Below the neighbour the outside stretch starts on the neighbour's
    // bottom outer face (y = 2200) and ends on this room's bottom outer face.
    EXPECT_EQ(pRight->m_GetSection(2)->m_GetOuterLine().m_ptStart, CMPoint(4200, 2200));
    EXPECT_EQ(pRight->m_GetSection(2)->m_GetOuterLine().m_GetEndPoint(), CMPoint(4200, 3200));
    // Above it, the stretch ends on the neighbour's top outer face.
    EXPECT_EQ(pRight->m_GetSection(0)->m_GetOuterLine().m_ptStart, CMPoint(4200, -200));
    EXPECT_EQ(pRight->m_GetSection(0)->m_GetOuterLine().m_GetEndPoint(), CMPoint(4200, 800));
    // Against the neighbour the internal thickness applies.
    EXPECT_EQ(pRight->m_GetSection(1)->m_GetOuterLine().m_ptStart, CMPoint(4100, 1000));
}

// A deleted section takes its place in the outside chain with it: the
// sections before and after it must not keep pointing at it.
TEST(WallSectionChain, DeletedSectionLeavesNoLinkBehind)
{
    CNormalWall a(nullptr, nullptr, nullptr);
    CNormalWall b(nullptr, nullptr, nullptr);
    CWallSection* pA = a.m_CreateSection(nullptr, 0, 1000);
    CWallSection* pB = b.m_CreateSection(nullptr, 0, 1000);
    pA->m_SetNextPerimeterSection(pB);
    pB->m_SetPrevPerimeterSection(pA);
    pB->m_SetNextPerimeterSection(pA);
    pA->m_SetPrevPerimeterSection(pB);
    b.m_RemoveLastSection();
    EXPECT_EQ(pA->m_GetNextPerimeterSection(), nullptr);
    EXPECT_EQ(pA->m_GetPrevPerimeterSection(), nullptr);
}
