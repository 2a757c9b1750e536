// The wall base: ids, points along the wall, hit offsets, reversal, the
// "<WL>" record and its older layout.

#include "ArchiveBytes.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "editing/WallEditor.h"
#include "model/WallItemCreator.h"
#include "foundation/XFile.h"
#include "model/ExtraWall.h"
#include "model/NormalWall.h"
#include "model/PlanIds.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A bare wall whose hit outline a test can set.
class OutlineWall : public CExtraWall {
public:
    OutlineWall(const CMPoint& ptStart, const CMVector& vDir)
        : CExtraWall(nullptr, nullptr, nullptr)
    {
        m_ptStart = ptStart;
        m_vDirection = vDir;
        m_SetEnd(ptStart + vDir);
    }
    void m_SetOutline(const CMQuad& quad) { m_Outline = quad; }
};

using testplan::Bytes;

TEST(WallBase, IdsOfConsecutiveWallsIncreaseByOne)
{
    const int32_t nNext = PlanIds::m_PeekWallId();
    CExtraWall a(nullptr, nullptr, nullptr);
    CNormalWall b(nullptr, nullptr, nullptr);
    EXPECT_EQ(a.m_GetId(), nNext);
    EXPECT_EQ(b.m_GetId(), nNext + 1);
}

TEST(WallBase, PointAtZeroLengthAndExactEnd)
{
    OutlineWall zero(CMPoint(10, 20), CMVector(0, 0));
    EXPECT_EQ(zero.m_GetLength(), 0);
    EXPECT_EQ(zero.m_GetPointAt(0), CMPoint(10, 20));
    // A zero direction scaled to t points to (0, -t).
    EXPECT_EQ(zero.m_GetPointAt(50), CMPoint(10, -30));

    OutlineWall oblique(CMPoint(0, 0), CMVector(1000, 333));
    const int nLength = oblique.m_GetLength();
    EXPECT_EQ(oblique.m_GetPointAt(nLength), CMPoint(1000, 333));
}

TEST(WallBase, HitTestOffsetInsideOutlineOnLineIsZero)
{
    OutlineWall wall(CMPoint(0, 0), CMVector(1000, 0));
    wall.m_SetOutline(CMQuad(CMPoint(0, -100), CMPoint(1000, -100), CMPoint(1000, 100), CMPoint(0, 100)));
    EXPECT_EQ(wall.m_HitTestOffset(CMPoint(500, 0)), 0);
    EXPECT_EQ(wall.m_HitTestOffset(CMPoint(500, 60)), 60);
    EXPECT_EQ(wall.m_HitTestOffset(CMPoint(500, 300)), -1);
    // Hidden or not, the wall still answers hit tests.
    wall.m_SetHidden(1);
    EXPECT_TRUE(wall.m_HitTest(nullptr, CMPoint(500, 0), -1));
}

TEST(WallBase, ReverseTwiceRestores)
{
    OutlineWall wall(CMPoint(100, 200), CMVector(300, -40));
    wall.m_Reverse();
    EXPECT_EQ(wall.m_GetStart(), CMPoint(400, 160));
    EXPECT_EQ(wall.m_GetDirection(), CMVector(-300, 40));
    EXPECT_EQ(wall.m_GetEnd(), CMPoint(100, 200));
    wall.m_Reverse();
    EXPECT_EQ(wall.m_GetStart(), CMPoint(100, 200));
    EXPECT_EQ(wall.m_GetDirection(), CMVector(300, -40));
}

TEST(WallBase, AlignmentThicknessSideAndMidOffset)
{
    struct Case {
        CMVector v;
        bool bAligned;
    };
    const Case cases[] = {{CMVector(1000, 0), true},  {CMVector(1000, 10), false}, {CMVector(1000, -11), true},
                          {CMVector(-10, 800), false}, {CMVector(11, 800), true}};
    for (const Case& c : cases)
        EXPECT_EQ(OutlineWall(CMPoint(0, 0), c.v).m_IsWellAligned(), c.bAligned) << c.v.x << "," << c.v.y;

    // The thickness side of a wall running +x is -y; extra walls are as
    // thick as the external argument.
    OutlineWall wall(CMPoint(0, 0), CMVector(1000, 0));
    EXPECT_FALSE(wall.m_IsBeyondThickness(CMPoint(500, -200), 100, 200));
    EXPECT_TRUE(wall.m_IsBeyondThickness(CMPoint(500, -201), 100, 200));
    EXPECT_FALSE(wall.m_IsBeyondThickness(CMPoint(500, 500), 100, 200));
    EXPECT_EQ(wall.m_GetMidOffset(CMPoint(-300, 0), CMPoint(401, 0)), 200);
    EXPECT_EQ(wall.m_GetMidOffset(CMPoint(600, 0), CMPoint(5000, 0)), 800);
}

TEST(WallBase, FramePointsFollowTheWallsMirrorAndQuarterTurnExactly)
{
    // Worked by hand: along a 3000 x 4000 wall (5000 long) 1000 along and
    // 500 across is (600, 800) + 500 (-0.8, 0.6); along the axes the frame
    // is the plain offset, across to the side (-dy, dx) points.
    EXPECT_EQ(OutlineWall(CMPoint(0, 0), CMVector(3000, 4000)).m_GetFramePoint(CMVector(1000, 500)), CMPoint(200, 1100));
    EXPECT_EQ(OutlineWall(CMPoint(1000, 2000), CMVector(3000, 0)).m_GetFramePoint(CMVector(500, 400)),
              CMPoint(1500, 2400));
    EXPECT_EQ(OutlineWall(CMPoint(1000, 2000), CMVector(0, -3000)).m_GetFramePoint(CMVector(500, 400)),
              CMPoint(1400, 1500));

    // A wall mirrored and turned round (it starts at the mirror image of its
    // old end) finds, for a point measured from that end, the mirror image
    // of the point it found before; a quarter-turned wall the turned point.
    // Slanting walls whose length is not whole, points across either way.
    const CMPoint starts[] = {CMPoint(1000, 1000), CMPoint(-2003, 517)};
    const CMVector dirs[] = {CMVector(2999, 1003), CMVector(-1117, 2311), CMVector(501, -997)};
    const CMVector points[] = {CMVector(1970, 400), CMVector(0, -100), CMVector(1031, 1), CMVector(-7, 333)};
    for (const CMPoint& ptStart : starts)
        for (const CMVector& vDir : dirs) {
            const OutlineWall wall(ptStart, vDir);
            const int nLength = wall.m_GetLength();
            const CMPoint ptEnd = ptStart + vDir;
            const OutlineWall mirroredY(CMPoint(ptEnd.x, -ptEnd.y), CMVector(-vDir.x, vDir.y));
            const OutlineWall mirroredX(CMPoint(-ptEnd.x, ptEnd.y), CMVector(vDir.x, -vDir.y));
            const OutlineWall turned(CMPoint(-ptStart.y, ptStart.x), CMVector(-vDir.y, vDir.x));
            for (const CMVector& v : points) {
                SCOPED_TRACE(testing::Message() << vDir.x << "," << vDir.y << " at " << v.x << "," << v.y);
                const CMPoint pt = wall.m_GetFramePoint(v);
                const CMVector vFromEnd(nLength - v.x, v.y);
                EXPECT_EQ(mirroredY.m_GetFramePoint(vFromEnd), CMPoint(pt.x, -pt.y));
                EXPECT_EQ(mirroredX.m_GetFramePoint(vFromEnd), CMPoint(-pt.x, pt.y));
                EXPECT_EQ(turned.m_GetFramePoint(v), CMPoint(-pt.y, pt.x));
            }
        }
}

// The "<WL>" record through an extra wall: files of version 4904 and earlier
// carry a list of triples after the direction.
TEST(WallBase, OlderRecordCarriesTriplesUpTo4904)
{
    for (const int nVersion : {4904, 4905}) {
        Bytes bytes;
        CArchive& ar = *bytes.store;
        ar << CString(L"<XW>") << 7 << 0;
        ar << CString(L"<WL>") << 10 << 20 << 300 << 0;
        if (nVersion <= 4904)
            ar << 2 << 1 << 2 << 3 << 4 << 5 << 6;
        ar << -1;
        CArchive& in = bytes.Load();
        CExtraWall wall(nullptr, nullptr, nullptr);
        ASSERT_TRUE(wall.m_Load(in, nullptr, nVersion));
        int nAnchor = 0;
        in >> nAnchor;
        EXPECT_EQ(nAnchor, -1) << nVersion;
        EXPECT_EQ(in.GetBytesAvailable(), 0) << nVersion;
        EXPECT_EQ(wall.m_GetStart(), CMPoint(10, 20));
        EXPECT_EQ(wall.m_GetEnd(), CMPoint(310, 20));
    }
}

} // namespace
