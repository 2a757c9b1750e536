// Chain walls: the "<NW>" record across its versions, typed lengths, moving
// corners, the axis tidy step, reversal and the drag out-of-scale rule.

#include "ArchiveBytes.h"
#include "TestPlan.h"

#include "editing/WallEditor.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/XFile.h"
#include "model/NormalWall.h"
#include "model/PlanIds.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr int kCurrentVersion = 2018042701;

using testplan::Bytes;

// A ring of chain walls through the corners, without a room.
struct Ring {
    std::vector<std::unique_ptr<CNormalWall>> walls;

    explicit Ring(const std::vector<CMPoint>& corners, bool bOutsideSections = true)
    {
        for (const CMPoint& pt : corners) {
            walls.push_back(std::make_unique<CNormalWall>(nullptr, nullptr, nullptr));
            walls.back()->m_SetStart(pt);
        }
        const size_t n = walls.size();
        for (size_t i = 0; i < n; ++i) {
            walls[i]->m_SetNextWall(walls[(i + 1) % n].get());
            walls[i]->m_SetPrevWall(walls[(i + n - 1) % n].get());
        }
        m_Update();
        if (bOutsideSections)
            for (auto& w : walls)
                w->m_CreateSection(nullptr, 0, w->m_GetLength());
    }
    void m_Update()
    {
        for (auto& w : walls)
            w->m_SetDirectionToNext();
    }
    CNormalWall& operator[](size_t i) { return *walls[i]; }
};

Ring Rectangle() { return Ring({CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)}); }

// Writes the flag fields of a "<NW>" record as the version lays them out.
void WriteFlags(CArchive& ar, int v, int nEntered, int nSize, int nOutOfScale, int nCurve)
{
    if (v <= 3100)
        ar << 0 << 0 << 0 << nEntered << nSize << 0 << 0;
    else if (v <= 3102)
        ar << nEntered << nSize << 0 << 0;
    else if (v <= 4906)
        ar << nEntered << nSize << 0 << 0 << 0 << 5 << 6;
    else if (v <= 4908)
        ar << nEntered << nSize << 0 << 0 << 0 << 5 << 6;
    else if (v <= 4915)
        ar << nEntered << nSize << 0 << 0 << 0 << nOutOfScale << 5 << 6;
    else if (v <= 4923)
        ar << nEntered << nSize << 0 << 0 << nOutOfScale;
    else {
        ar << nEntered << nSize << nOutOfScale;
        if (v >= 4935)
            ar << nCurve;
    }
}

void WriteWall(CArchive& ar, int v, int nId, int nEntered, int nSize, int nOutOfScale)
{
    if (v >= 4004)
        ar << CString(L"<NW>");
    ar << nId;
    WriteFlags(ar, v, nEntered, nSize, nOutOfScale, 0);
    if (v >= 4004)
        ar << CString(L"<WL>");
    ar << 100 << 200 << 3000 << 0;
    if (v <= 4904)
        ar << 0;
}

TEST(ChainWallRecord, EveryVersionLayoutReadsToTheEnd)
{
    struct Case {
        int v;
        int nSize;
        int nExpectSize;
        int nOutOfScale;
        int nExpectOutOfScale;
    };
    const Case cases[] = {
        {3100, 7, 1, 1, 0},   {3102, -2, 0, 1, 0},  {4003, 3, 1, 1, 0},  {4906, 5, 1, 1, 0}, {4907, 5, 5, 1, 0},
        {4909, 1, 1, 1, 1},   {4915, 0, 0, 1, 1},   {4916, 1, 1, 1, 1},  {4923, 1, 1, 0, 0}, {4924, 1, 1, 1, 1},
        {4934, 1, 1, 1, 1},   {4935, 1, 1, 1, 1},   {530001, 1, 1, 1, 1}};
    for (const Case& c : cases) {
        Bytes bytes;
        WriteWall(*bytes.store, c.v, 42, 3500, c.nSize, c.nOutOfScale);
        CArchive& in = bytes.Load();
        CNormalWall wall(nullptr, nullptr, nullptr);
        ASSERT_TRUE(wall.m_Load(in, nullptr, c.v)) << c.v;
        EXPECT_EQ(in.GetBytesAvailable(), 0) << c.v;
        EXPECT_EQ(wall.m_GetId(), 42) << c.v;
        EXPECT_EQ(wall.m_GetEnteredLength(), 3500) << c.v;
        EXPECT_EQ(wall.m_IsSizeEntered(), c.nExpectSize != 0) << c.v;
        EXPECT_EQ(wall.m_IsOutOfScale(), c.nExpectOutOfScale != 0) << c.v;
        EXPECT_EQ(wall.m_GetStart(), CMPoint(100, 200)) << c.v;
        EXPECT_FALSE(wall.m_IsCurved()) << c.v;
    }
}

TEST(ChainWallRecord, LoadedSectionThicknessesAreClampedToTheSettersRange)
{
    // 0 means "the plan's default" and stays; the rest is kept within
    // 50..1000 mm, so that nothing drawn from a wall can overflow.
    const int32_t stored[] = {0, INT32_MAX, INT32_MIN, -7, 49, 50, 275, 1000, 1001};
    const int32_t expected[] = {0, 1000, 50, 50, 50, 50, 275, 1000, 1000};
    Bytes bytes;
    WriteWall(*bytes.store, kCurrentVersion, 9, 2500, 1, 1);
    *bytes.store << static_cast<int>(std::size(stored));
    for (const int32_t n : stored)
        *bytes.store << n << 0u;
    CNormalWall wall(nullptr, nullptr, nullptr);
    ASSERT_TRUE(wall.m_Load(bytes.Load(), nullptr, kCurrentVersion));
    ASSERT_EQ(wall.m_GetPendingSections().size(), std::size(stored));
    for (size_t i = 0; i < std::size(stored); ++i)
        EXPECT_EQ(wall.m_GetPendingSections()[i].first, expected[i]) << stored[i];
}

TEST(ChainWallRecord, RoundTripKeepsPendingSections)
{
    Bytes bytes;
    WriteWall(*bytes.store, kCurrentVersion, 9, 2500, 1, 1);
    *bytes.store << 2 << 0 << 0u << 250 << 1u;
    CArchive& in = bytes.Load();
    CNormalWall wall(nullptr, nullptr, nullptr);
    ASSERT_TRUE(wall.m_Load(in, nullptr, kCurrentVersion));
    ASSERT_EQ(wall.m_GetPendingSections().size(), 2u);
    EXPECT_EQ(wall.m_GetPendingSections()[1], CNormalWall::PendingSection(250, 1u));

    // Saved before the sections are built, the stored pairs are written back.
    Bytes again;
    ASSERT_TRUE(wall.m_Save(*again.store));
    CArchive& in2 = again.Load();
    CNormalWall copy(nullptr, nullptr, nullptr);
    ASSERT_TRUE(copy.m_Load(in2, nullptr, kCurrentVersion));
    EXPECT_EQ(in2.GetBytesAvailable(), 0);
    EXPECT_EQ(copy.m_GetPendingSections(), wall.m_GetPendingSections());
    EXPECT_EQ(copy.m_GetEnteredLength(), 2500);
    EXPECT_TRUE(copy.m_IsOutOfScale());

    // A count of 0 leaves no pending pairs.
    Bytes none;
    WriteWall(*none.store, kCurrentVersion, 9, 0, 0, 0);
    *none.store << 0;
    CNormalWall empty(nullptr, nullptr, nullptr);
    ASSERT_TRUE(empty.m_Load(none.Load(), nullptr, kCurrentVersion));
    EXPECT_TRUE(empty.m_GetPendingSections().empty());
}

TEST(ChainWallRecord, TagIdsAndDamage)
{
    // From 4004 on the tag must be there.
    Bytes bad;
    *bad.store << CString(L"<XW>") << 1;
    CNormalWall wall(nullptr, nullptr, nullptr);
    EXPECT_FALSE(wall.m_Load(bad.Load(), nullptr, 4004));

    // An id of 0 or less takes the counter of loaded walls.
    const int32_t nNext = PlanIds::m_PeekLoadedWallId();
    for (int i = 0; i < 2; ++i) {
        Bytes bytes;
        WriteWall(*bytes.store, 4924, i == 0 ? 0 : -5, 0, 0, 0);
        CNormalWall loaded(nullptr, nullptr, nullptr);
        ASSERT_TRUE(loaded.m_Load(bytes.Load(), nullptr, 4924));
        EXPECT_EQ(loaded.m_GetId(), nNext + i);
    }

    // A wall without a valid id writes its tag and fails.
    CNormalWall noId(nullptr, nullptr, nullptr);
    noId.m_SetId(0);
    Bytes out;
    EXPECT_FALSE(noId.m_Save(*out.store));
    CString strTag;
    out.Load() >> strTag;
    EXPECT_EQ(strTag, CString(L"<NW>"));

    // A record cut short raises the stream's failure and never reads past it.
    Bytes cut;
    *cut.store << CString(L"<NW>") << 5 << 1000;
    CNormalWall truncated(nullptr, nullptr, nullptr);
    EXPECT_ANY_THROW(truncated.m_Load(cut.Load(), nullptr, kCurrentVersion));
}

TEST(ChainWallLength, SmallChangeOnATieMovesTheStart)
{
    Ring ring = Rectangle();
    ring[0].m_SetEnteredLength(CMPoint(10000, 0), 4200, 100, false, true);
    ring.m_Update();
    EXPECT_EQ(ring[0].m_GetStart(), CMPoint(-200, 0));
    EXPECT_EQ(ring[3].m_GetStart(), CMPoint(-200, 3000));
    EXPECT_EQ(ring[0].m_GetLength(), 4200);
    EXPECT_EQ(ring[3].m_GetLength(), 3000);
    EXPECT_FALSE(ring[0].m_IsOutOfScale());
}

TEST(ChainWallLength, BigChangeMovesTheEndNearTheReferencePoint)
{
    Ring ring = Rectangle();
    ring[0].m_SetEnteredLength(CMPoint(10000, 0), 4201, 100, false, true);
    ring.m_Update();
    EXPECT_EQ(ring[0].m_GetStart(), CMPoint(0, 0));
    EXPECT_EQ(ring[1].m_GetStart(), CMPoint(4201, 0));
    EXPECT_EQ(ring[2].m_GetStart(), CMPoint(4201, 3000));
    EXPECT_EQ(ring[0].m_GetLength(), 4201);

    Ring other = Rectangle();
    other[0].m_SetEnteredLength(CMPoint(-10000, 0), 4201, 100, false, true);
    other.m_Update();
    EXPECT_EQ(other[0].m_GetStart(), CMPoint(-201, 0));
    EXPECT_EQ(other[0].m_GetLength(), 4201);
}

// A 4 x 3 m rectangle whose first wall is split at 1 m: a typed piece
// trades length with the other piece, so the corners beyond stay square;
// a length the two pieces cannot hold together moves nothing.
TEST(ChainWallLength, APieceOfASplitWallTradesLengthWithTheOtherPiece)
{
    struct Case {
        size_t nPiece;
        int nReferenceX;
        int nLength;
        CMPoint ptSplit;
        bool bOutOfScale;
    };
    for (const Case& c : {Case{0, 10000, 1500, CMPoint(1500, 0), false},   // first piece, its end moves
                          Case{1, -10000, 2500, CMPoint(1500, 0), false},  // second piece, its start moves
                          Case{0, 10000, 4000, CMPoint(1000, 0), true}}) {
        SCOPED_TRACE(c.nLength);
        Ring ring({CMPoint(0, 0), CMPoint(1000, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
        ring[c.nPiece].m_SetEnteredLength(CMPoint(c.nReferenceX, 0), c.nLength, 100, false, true);
        ring.m_Update();
        std::vector<CMPoint> corners;
        for (const auto& pWall : ring.walls)
            corners.push_back(pWall->m_GetStart());
        EXPECT_EQ(corners, (std::vector<CMPoint>{CMPoint(0, 0), c.ptSplit, CMPoint(4000, 0), CMPoint(4000, 3000),
                                                 CMPoint(0, 3000)}));
        EXPECT_EQ(ring[c.nPiece].m_IsOutOfScale(), c.bOutOfScale);
    }
}

TEST(ChainWallLength, NeighboursAgainstOtherRoomsStayAndMarkOutOfScale)
{
    // Both neighbours of wall 0 lie against another room: nothing moves.
    CNormalWall neighbour(nullptr, nullptr, nullptr);
    Ring blocked({CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)}, false);
    for (size_t i = 0; i < 4; ++i)
        blocked[i].m_CreateSection(i == 0 || i == 2 ? nullptr : &neighbour, 0, blocked[i].m_GetLength());
    blocked[0].m_SetEnteredLength(CMPoint(10000, 0), 4500, 100, false, true);
    EXPECT_TRUE(blocked[0].m_IsOutOfScale());
    EXPECT_EQ(blocked[0].m_GetStart(), CMPoint(0, 0));
    EXPECT_EQ(blocked[1].m_GetStart(), CMPoint(4000, 0));
    EXPECT_EQ(blocked[0].m_GetEnteredLength(), 4500);

    // Without applying, only the typed length is stored.
    Ring plain = Rectangle();
    plain[0].m_SetEnteredLength(CMPoint(0, 0), 5000, 100, false, false);
    EXPECT_EQ(plain[0].m_GetEnteredLength(), 5000);
    EXPECT_FALSE(plain[0].m_IsSizeEntered());
    EXPECT_EQ(plain[1].m_GetStart(), CMPoint(4000, 0));
}

TEST(ChainWallCorner, MoveStartKeepsFiveHundredFromThePreviousCorner)
{
    Ring ring = Rectangle();
    // 499 from the previous wall's start (0, 3000): nothing moves.
    EXPECT_FALSE(ring[0].m_MoveStartTo(CMPoint(0, 2501)));
    EXPECT_EQ(ring[0].m_GetStart(), CMPoint(0, 0));
    // Exactly 500 moves; the horizontal wall carries its end along.
    EXPECT_TRUE(ring[0].m_MoveStartTo(CMPoint(0, 2500)));
    EXPECT_EQ(ring[0].m_GetStart(), CMPoint(0, 2500));
    EXPECT_EQ(ring[1].m_GetStart(), CMPoint(4000, 2500));
}

TEST(ChainWallCorner, MoveCarriesTypedLengthsAlongTheRing)
{
    Ring ring = Rectangle();
    ring[1].m_SetEnteredLengthValue(3000);
    ring[0].m_MoveStartTo(CMPoint(0, -600));
    // Wall 1 keeps its 3000: its end (wall 2's start) moves too, and wall 2,
    // being axis-parallel, carries wall 3's start.
    EXPECT_EQ(ring[1].m_GetStart(), CMPoint(4000, -600));
    EXPECT_EQ(ring[2].m_GetStart(), CMPoint(4000, 2400));
    EXPECT_EQ(ring[3].m_GetStart(), CMPoint(0, 2400));
}

TEST(ChainWallTidy, AlmostAxisParallelWallsAreStraightened)
{
    struct Case {
        CMPoint ptEnd;
        int nAnswer;
    };
    const Case cases[] = {{CMPoint(5, 1000), 0}, {CMPoint(4, 11), 0x101}, {CMPoint(4, 10), 0}, {CMPoint(0, 1000), 0}};
    for (const Case& c : cases) {
        Ring ring({CMPoint(0, 0), c.ptEnd, CMPoint(-3000, c.ptEnd.y)});
        EXPECT_EQ(ring[0].m_TidyAxis(), c.nAnswer) << c.ptEnd.x << "," << c.ptEnd.y;
        if (c.nAnswer != 0) {
            EXPECT_EQ(ring[0].m_GetDirection().x, 0);
            EXPECT_EQ(ring[0].m_GetStart(), CMPoint(c.ptEnd.x, 0));
        }
    }
}

TEST(ChainWallShape, ReverseSwapsLinksAndMirrorsSections)
{
    // The neighbour outlives the ring: a section reaches its adjoining wall
    // when it is destroyed.
    CNormalWall neighbour(nullptr, nullptr, nullptr);
    Ring ring({CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)}, false);
    ring[0].m_CreateSection(nullptr, 0, 1000);
    ring[0].m_CreateSection(&neighbour, 1000, 4000);
    ring[0].m_Reverse();
    EXPECT_EQ(ring[0].m_GetStart(), CMPoint(4000, 0));
    EXPECT_EQ(ring[0].m_GetNextWall(), &ring[3]);
    EXPECT_EQ(ring[0].m_GetPrevWall(), &ring[1]);
    ASSERT_EQ(ring[0].m_GetSectionCount(), 2);
    EXPECT_EQ(ring[0].m_GetSection(0)->m_GetIndex(), 0);
    EXPECT_EQ(ring[0].m_GetSection(0)->m_GetStart(), 0);
    EXPECT_EQ(ring[0].m_GetSection(0)->m_GetEnd(), 3000);
    EXPECT_EQ(ring[0].m_GetSection(0)->m_GetAdjoiningWall(), &neighbour);
    EXPECT_EQ(ring[0].m_GetSection(1)->m_GetStart(), 3000);
    EXPECT_EQ(ring[0].m_GetSection(1)->m_GetEnd(), 4000);
}

TEST(ChainWallShape, CornerTurns)
{
    Ring square = Rectangle();
    EXPECT_TRUE(square[0].m_HasSquareCornersBothEnds());
    EXPECT_FALSE(square[0].m_HasReflexCorner());
    EXPECT_NEAR(square[0].m_GetStartTurn(), kGeomHalfPi, 1e-9);

    // An L-shaped room has one reflex corner.
    Ring ell({CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 2000), CMPoint(2000, 2000), CMPoint(2000, 4000),
              CMPoint(0, 4000)});
    EXPECT_TRUE(ell[3].m_HasReflexCorner());
    EXPECT_FALSE(ell[0].m_HasReflexCorner());
}

TEST(ChainWallDrag, OutOfScaleBeyondFourHundred)
{
    CNormalWall a(nullptr, nullptr, nullptr);
    CNormalWall b(nullptr, nullptr, nullptr);
    a.m_SetEnteredLength(CMPoint(), 3000, 100, false, false);
    b.m_SetEnteredLength(CMPoint(), 3000, 100, false, false);
    const CLine l400(CMPoint(0, 0), CMVector(3400, 0));
    const CLine l401(CMPoint(0, 0), CMVector(0, 2599));
    EXPECT_EQ(WallDragOutOfScaleFlags(&a, &b, l400, l401), 0x100);
    EXPECT_EQ(WallDragOutOfScaleFlags(&a, &b, l401, l400), 0x1);
    // A wall whose size was entered is left alone.
    b.m_SetEnteredLengthValue(3000);
    EXPECT_EQ(WallDragOutOfScaleFlags(&a, &b, l401, l401), 0x1);
    EXPECT_EQ(WallDragOutOfScaleFlags(nullptr, nullptr, l401, l401), 0);
}

} // namespace

namespace {

std::vector<CMPoint> Starts(const CRoom* pRoom)
{
    std::vector<CMPoint> starts;
    for (const CNormalWall* pWall : pRoom->m_GetChainWalls())
        starts.push_back(pWall->m_GetStart());
    return starts;
}

} // namespace

TEST(ChainWallLength, TakingATypedLengthAwayDerivesTheRoomsLengthsAgain)
{
    using testplan::ChainWall;
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    // Walls 0 and 1 typed; the room derives 2 and 3 from them.
    const auto typedRoom = [&]() {
        CRoom* pRoom = testplan::AddRoomWithCorners(
            pFloor, {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
        ChainWall(pRoom, 0)->m_SetEnteredLength(CMPoint(), 4100, 100, false, false);
        ChainWall(pRoom, 1)->m_SetEnteredLength(CMPoint(), 3050, 100, false, false);
        pRoom->m_DeriveLengths();
        EXPECT_EQ(ChainWall(pRoom, 2)->m_GetEnteredLength(), 4100);
        EXPECT_EQ(ChainWall(pRoom, 3)->m_GetEnteredLength(), 3050);
        return pRoom;
    };

    // Cleared: two horizontal walls now lack a length, so none is derived
    // for that axis; the vertical one still is.
    CRoom* pCleared = typedRoom();
    ChainWall(pCleared, 0)->m_ClearEnteredLength();
    EXPECT_EQ(ChainWall(pCleared, 0)->m_GetEnteredLength(), 0);
    EXPECT_EQ(ChainWall(pCleared, 2)->m_GetEnteredLength(), 0);
    EXPECT_FALSE(ChainWall(pCleared, 2)->m_IsSizeEntered());
    EXPECT_EQ(ChainWall(pCleared, 3)->m_GetEnteredLength(), 3050);

    // Typing 0 clears the out-of-scale mark and derives again only when
    // asked to recompute; no corner moves.
    for (const bool bRecompute : {true, false}) {
        CRoom* pRoom = typedRoom();
        ChainWall(pRoom, 1)->m_SetOutOfScale(1);
        ChainWall(pRoom, 1)->m_SetEnteredLength(CMPoint(), 0, 100, bRecompute, true);
        EXPECT_FALSE(ChainWall(pRoom, 1)->m_IsOutOfScale());
        EXPECT_EQ(ChainWall(pRoom, 1)->m_GetEnteredLength(), 0);
        EXPECT_EQ(ChainWall(pRoom, 3)->m_GetEnteredLength(), bRecompute ? 0 : 3050) << bRecompute;
        EXPECT_EQ(ChainWall(pRoom, 2)->m_GetEnteredLength(), 4100) << bRecompute;
        EXPECT_EQ(Starts(pRoom)[2], CMPoint(4000, 3000));
    }
}

TEST(ChainWallMerge, MergeNextAndPreviousIntoThis)
{
    using testplan::ChainWall;
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    const std::vector<CMPoint> corners = {CMPoint(0, 0), CMPoint(2000, 0), CMPoint(4000, 0), CMPoint(4000, 3000),
                                          CMPoint(0, 3000)};

    CRoom* pNext = testplan::AddRoomWithCorners(pFloor, corners);
    EXPECT_TRUE(ChainWall(pNext, 0)->m_MergeNextIntoThis(&plan, &plan.m_Mapping));
    EXPECT_EQ(Starts(pNext), (std::vector<CMPoint>{CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000),
                                                   CMPoint(0, 3000)}));

    CRoom* pPrev = testplan::AddRoomWithCorners(pFloor, corners);
    EXPECT_TRUE(ChainWall(pPrev, 1)->m_MergePrevIntoThis(&plan, &plan.m_Mapping));
    EXPECT_EQ(Starts(pPrev), Starts(pNext));

    // A room of three walls is never merged.
    CRoom* pTriangle = testplan::AddRoomWithCorners(pFloor, {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(0, 3000)});
    EXPECT_FALSE(ChainWall(pTriangle, 0)->m_MergeNextIntoThis(&plan, &plan.m_Mapping));
    EXPECT_FALSE(ChainWall(pTriangle, 0)->m_MergePrevIntoThis(&plan, &plan.m_Mapping));
    EXPECT_EQ(pTriangle->m_GetWallCount(), 3);
}

TEST(ChainWallMerge, CollinearNeighbours)
{
    // Walls 0, 1 and 2 of the six run straight on along the top; the room
    // then turns at (3000, 0), (3000, 3000) and (0, 3000).
    const std::vector<CMPoint> six = {CMPoint(0, 0),       CMPoint(1000, 0),    CMPoint(2000, 0),
                                      CMPoint(3000, 0),    CMPoint(3000, 3000), CMPoint(0, 3000)};
    const std::vector<CMPoint> square = {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 3000), CMPoint(0, 3000)};
    struct Case {
        int nWall;
        bool bKeepPrev;
        std::vector<CMPoint> expected;
    };
    const Case cases[] = {
        // The next wall goes into wall 1, then wall 1 into the previous one.
        {1, false, square},
        // The same, but wall 1 stays.
        {1, true, {CMPoint(0, 0), CMPoint(1000, 0), CMPoint(3000, 0), CMPoint(3000, 3000), CMPoint(0, 3000)}},
        // The previous wall goes into the one before it; wall 2 itself then
        // stays, although it runs on from it.
        {2, false, {CMPoint(0, 0), CMPoint(2000, 0), CMPoint(3000, 0), CMPoint(3000, 3000), CMPoint(0, 3000)}},
        // Nothing runs straight on at a corner of the room.
        {4, false, six},
    };
    for (const Case& c : cases) {
        testplan::TestPlan plan;
        CRoom* pRoom = testplan::AddRoomWithCorners(plan.m_AddFloor(), six);
        testplan::ChainWall(pRoom, c.nWall)->m_MergeCollinearNeighbours(&plan, &plan.m_Mapping, c.bKeepPrev);
        EXPECT_EQ(Starts(pRoom), c.expected) << c.nWall << " " << c.bKeepPrev;
    }
}

namespace {

// A wall-mounted item that counts for every heat-loss type.
class CountingItem : public CRoomItem {
public:
    CountingItem(CRoom* pRoom, int32_t nCount)
        : CRoomItem(pRoom, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
        , m_nCount(nCount)
    {
    }
    int32_t m_GetCountForType(int32_t) const override { return m_nCount; }
    int32_t m_nCount;
};

} // namespace

TEST(ChainWallCount, SumsTheCountsOfTheItemsOnTheWall)
{
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = testplan::AddRoomWithCorners(
        pFloor, {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 3000), CMPoint(0, 3000)});
    CNormalWall* pFirst = testplan::ChainWall(pRoom, 0);
    CNormalWall* pSecond = testplan::ChainWall(pRoom, 1);
    for (int32_t n : {2, 3}) {
        CRoomItem* pItem = pRoom->m_AppendItem(std::make_unique<CountingItem>(pRoom, n));
        pItem->m_SetWall(pFirst);
    }
    pRoom->m_AppendItem(std::make_unique<CountingItem>(pRoom, 7))->m_SetWall(pSecond);

    EXPECT_EQ(pFirst->m_CountWallItems(&plan.m_Mapping, -1), 5);
    EXPECT_EQ(pSecond->m_CountWallItems(&plan.m_Mapping, -1), 7);
    EXPECT_EQ(testplan::ChainWall(pRoom, 2)->m_CountWallItems(&plan.m_Mapping, -1), 0);
}
