// Measure lines: how their lengths follow the walls, anchor validation, the
// cross laid around an area's title, the drawn positions and the record.

#include "ArchiveBytes.h"
#include "TestPlan.h"

#include "geometry/Mapping.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"
#include "items/RoomItemSize.h"
#include "model/Measures.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A straight wall whose chain distances to other walls are set by the test.
class ChainWall : public CWall {
public:
    // The three null base arguments leave the wall without a room, so its geometry rests on the
    // start and direction stored here.
    ChainWall(const CMPoint& ptStart, const CMVector& vDir)
        : CWall(nullptr, nullptr, nullptr)
    {
        m_ptStart = ptStart;
        m_vDirection = vDir;
    }
    // The end is start plus direction: a wall at (4000,0) with direction (0,3000) ends at
    // (4000,3000), with no following wall linked to supply it.
    CMPoint m_GetEnd() const override { return m_ptStart + m_vDirection; }
    int m_IsChainWall() const override { return 1; }
    int m_IsOutsideAt(int) const override { return 0; }
    int32_t m_GetThicknessAt(int, int, int) const override { return 100; }
    // The arguments are ignored: whichever wall is asked about, the answer is the pair the test
    // stored last. m_GetTurnAngleTo does the same with m_Backward.
    std::pair<bool, int> m_GetOffsetOnWall(CWall*, CRoom*, double) const override { return m_Forward; }
    std::pair<bool, int> m_GetTurnAngleTo(CWall*, double) const override { return m_Backward; }

    // The bool says whether a chain distance exists, the int is that distance and may be negative.
    // Both start as not found, so a wall no test has set up yields no chain distance.
    std::pair<bool, int> m_Forward{false, 0};
    std::pair<bool, int> m_Backward{false, 0};
};

// Moves both ends without asking for a new length; the tests call m_Recalculate or
// m_ValidateAnchors afterwards to get one.
void SetLine(CMeasureLine& line, const CMPoint& a, const CMPoint& b)
{
    line.m_GetStart()->m_SetPos(a);
    line.m_GetEnd()->m_SetPos(b);
}

TEST(MeasuresLine, LengthComesFromTheChainOfWallsElseFromTheDrawing)
{
    // The walls stand 4000 apart, a figure none of the chain distances below uses, so the
    // resulting length tells which source it came from.
    ChainWall left(CMPoint(0, 0), CMVector(0, 3000));
    ChainWall right(CMPoint(4000, 0), CMVector(0, 3000));

    struct Case {
        const char* pszName;
        std::pair<bool, int> forward;
        std::pair<bool, int> backward;
        bool bSameWall;
        int nExpected;
    };
    // The 999 in the first case is a decoy: a result of 4150 shows that the backward answer is not
    // used once a forward one exists. In the last case both distances are available and still lose
    // to the drawn 4000, because both ends lie on one wall.
    const Case cases[] = {
        {"forward chain distance, made positive", {true, -4150}, {true, 999}, false, 4150},
        {"backward when there is no forward one", {false, 0}, {true, 4120}, false, 4120},
        {"no chain distance: the drawn distance", {false, 0}, {false, 0}, false, 4000},
        {"one wall at both ends: the drawn distance", {true, 4150}, {true, 4150}, true, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        left.m_Forward = c.forward;
        left.m_Backward = c.backward;
        // A fresh line for each case, so that no length is carried over from the case before.
        CMeasureLine line;
        // Anchoring places the point on the wall by itself, so the positions have to be set after
        // it, not before.
        line.m_AnchorToWalls(&left, c.bSameWall ? &left : &right);
        SetLine(line, CMPoint(0, 1500), CMPoint(4000, 1500));
        line.m_Recalculate();
        EXPECT_EQ(line.m_GetLength(), c.nExpected);
    }

    // A wall that is destroyed leaves the point measured by distance.
    left.m_Forward = {true, 4150};
    // The left wall still offers 4150 here. Getting 3000, the drawn distance, shows that the chain
    // is not used once one end has lost its wall.
    CMeasureLine line;
    line.m_AnchorToWalls(&left, &right);
    SetLine(line, CMPoint(0, 1500), CMPoint(3000, 1500));
    line.m_ForgetWall(&right);
    EXPECT_EQ(line.m_GetEnd()->m_GetWall(), nullptr);
    // The kind stays anchored although the wall is gone, so the kind alone does not promise a wall
    // pointer; code that follows it has to check for null.
    EXPECT_EQ(line.m_GetEnd()->m_GetKind(), CMeasurePoint::kKindAnchored);
    line.m_Recalculate();
    EXPECT_EQ(line.m_GetLength(), 3000);
}

TEST(MeasuresLine, StoredLengthOrFallBack)
{
    // With no length stored yet the fallback is returned, but a fixed end turns that into 0. The
    // flag is cleared again before the last step, where the stored 2750 wins over the fallback.
    CMeasureLine line;
    EXPECT_EQ(line.m_GetLengthOr(3600), 3600);
    line.m_GetEnd()->m_SetFixed(true);
    EXPECT_EQ(line.m_GetLengthOr(3600), 0);
    line.m_GetEnd()->m_SetFixed(false);
    line.m_SetLength(2750);
    EXPECT_EQ(line.m_GetLengthOr(3600), 2750);
}

TEST(MeasuresLine, AnchorsNearTheirWallSnapBackAndFarOnesAreInvalid)
{
    ChainWall wall(CMPoint(0, 0), CMVector(4000, 0));
    CMeasureLine line;
    // The second end gets no wall, so the lengths below are drawn distances. The first end lands
    // on the middle of the 4000 long wall, at (2000,0).
    line.m_AnchorToWalls(&wall, nullptr);
    EXPECT_EQ(line.m_GetStart()->m_GetPos(), CMPoint(2000, 0));

    // At 499 from the wall the start drops straight onto it, from (1000,499) to (1000,0). The
    // length is taken after that move: 3000, not the 2501 between the points as set.
    SetLine(line, CMPoint(1000, 499), CMPoint(1000, 3000));
    EXPECT_TRUE(line.m_ValidateAnchors());
    EXPECT_EQ(line.m_GetStart()->m_GetPos(), CMPoint(1000, 0));
    EXPECT_EQ(line.m_GetLength(), 3000);

    // The limit is exclusive: at exactly 500 the anchor is refused, and the point is left where it
    // was instead of being snapped.
    SetLine(line, CMPoint(1000, 500), CMPoint(1000, 3000));
    EXPECT_FALSE(line.m_ValidateAnchors());
    EXPECT_EQ(line.m_GetStart()->m_GetPos(), CMPoint(1000, 500));
}

TEST(MeasuresPair, PlacedAsACrossThroughTheCentre)
{
    CMeasurePair pair;
    // The height line keeps its extent, moved onto the axis across the angle.
    SetLine(*pair.m_GetHeightLine(), CMPoint(700, 200), CMPoint(900, 3200));
    // The width line was given no ends and comes out 1000 to either side of the centre. The height
    // line takes x = 2000 from the centre but keeps its own y values, 200 and 3200, so the centre
    // need not be its middle.
    pair.m_PlaceAroundPoint(nullptr, CMPoint(2000, 1500), false, 0.0);

    EXPECT_EQ(pair.m_GetWidthLine()->m_GetStart()->m_GetPos(), CMPoint(1000, 1500));
    EXPECT_EQ(pair.m_GetWidthLine()->m_GetEnd()->m_GetPos(), CMPoint(3000, 1500));
    EXPECT_EQ(pair.m_GetHeightLine()->m_GetStart()->m_GetPos(), CMPoint(2000, 200));
    EXPECT_EQ(pair.m_GetHeightLine()->m_GetEnd()->m_GetPos(), CMPoint(2000, 3200));

    // Ends that project to almost one point are opened out by 1000 each way.
    SetLine(*pair.m_GetHeightLine(), CMPoint(100, 1000), CMPoint(3000, 1050));
    // The rectangle's centre gives the axis x = 2000. The ends project to y = 1000 and 1050, only
    // 50 apart, so the start goes back to 0 and the end on to 2050.
    pair.m_PlaceAroundRect(nullptr, CMRect(0, 0, 4000, 3000), false, 0.0);
    EXPECT_EQ(pair.m_GetHeightLine()->m_GetStart()->m_GetPos(), CMPoint(2000, 0));
    EXPECT_EQ(pair.m_GetHeightLine()->m_GetEnd()->m_GetPos(), CMPoint(2000, 2050));
}

// Placed again about the same centre, a slanted pair stays where it is: the
// crossings, truncated toward zero, moved each end a unit or two toward the
// origin at every placing, and a paint places the pair before it draws.
TEST(MeasuresPair, PlacedAgainAboutTheSameCentreASlantedPairStays)
{
    for (const double dAngle : {0.3, 1.1, 2.5, -0.7}) {
        SCOPED_TRACE(dAngle);
        CMeasurePair pair;
        SetLine(*pair.m_GetHeightLine(), CMPoint(3700, 2900), CMPoint(2900, 5200));
        SetLine(*pair.m_GetWidthLine(), CMPoint(1500, 1900), CMPoint(4700, 2300));
        // This first placing may move the ends onto the slanted axes; its result, not the
        // positions set above, is what later placings must reproduce.
        pair.m_PlaceAroundPoint(nullptr, CMPoint(3137, 2871), false, dAngle);
        std::vector<CMPoint> placed;
        for (const CMeasureLine* pLine : {pair.m_GetWidthLine(), pair.m_GetHeightLine()})
            for (const CMeasurePoint* pPoint : {pLine->m_GetStart(), pLine->m_GetEnd()})
                placed.push_back(pPoint->m_GetPos());
        // Repeated so that a drift of even one unit per placing would add up, and the comparison
        // below is exact.
        for (int i = 0; i < 5; ++i)
            pair.m_PlaceAroundPoint(nullptr, CMPoint(3137, 2871), false, dAngle);
        size_t k = 0;
        // Walks the points in the same order as when they were recorded, since k pairs them by
        // position alone.
        for (const CMeasureLine* pLine : {pair.m_GetWidthLine(), pair.m_GetHeightLine()})
            for (const CMeasurePoint* pPoint : {pLine->m_GetStart(), pLine->m_GetEnd()})
                EXPECT_EQ(pPoint->m_GetPos(), placed[k++]);
    }
}

TEST(MeasuresPair, LayoutKeepsTheLinesApartAndInsetsTheirEnds)
{
    // The default mapping draws 1 mm per pixel: 50 pixels are 50 mm.
    CZORMapping mapping;
    struct Case {
        const char* pszName;
        int nWidthY;
        int nExpectedY;
    };
    // The height line's middle is at y = 0. A width line closer to it than the 50 is shifted by
    // the whole 50, not just up to that distance: 20 becomes 70 and -20 becomes -70, while 60
    // stays.
    const Case cases[] = {
        {"nearer the height line's end: moved towards it", 20, 70},
        {"nearer its start: moved towards the start", -20, -70},
        {"exactly in the middle: towards the end", 0, 50},
        {"far enough apart: not moved", 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CMeasurePair pair;
        SetLine(*pair.m_GetHeightLine(), CMPoint(0, -2000), CMPoint(0, 2000));
        SetLine(*pair.m_GetWidthLine(), CMPoint(-1000, c.nWidthY), CMPoint(1000, c.nWidthY));
        // The first argument is the selected point, here the height line's start. It is inset by
        // 10, from -2000 to -1990, where the other ends are inset by 8, such as 2000 to 1992.
        pair.m_LayoutLines(pair.m_GetHeightLine()->m_GetStart(), &mapping, false);

        EXPECT_EQ(pair.m_GetWidthLine()->m_GetStart()->m_GetDrawPos(), CMPoint(-992, c.nExpectedY));
        EXPECT_EQ(pair.m_GetWidthLine()->m_GetEnd()->m_GetDrawPos(), CMPoint(992, c.nExpectedY));
        // The selected point is inset further; anchors do not move.
        EXPECT_EQ(pair.m_GetHeightLine()->m_GetStart()->m_GetDrawPos(), CMPoint(0, -1990));
        EXPECT_EQ(pair.m_GetHeightLine()->m_GetEnd()->m_GetDrawPos(), CMPoint(0, 1992));
        // Layout writes the draw positions and leaves the anchor positions alone, so drawing does
        // not alter what is measured.
        EXPECT_EQ(pair.m_GetWidthLine()->m_GetStart()->m_GetPos(), CMPoint(-1000, c.nWidthY));
    }
}

TEST(MeasuresSet, CaptionsAndLabels)
{
    Quorin::Measures set;
    EXPECT_EQ(set.m_GetWidthCaption(), CString());
    set.m_GetFirstSizeItem()->m_SetMax(true);
    EXPECT_EQ(set.m_GetWidthCaption(), CString(L"max"));
    // The max flag is still set at this point, so the name takes precedence over it. The height
    // caption stays empty because just the first size item was touched.
    set.m_GetFirstSizeItem()->m_SetName(CString(L"into bay"));
    EXPECT_EQ(set.m_GetWidthCaption(), CString(L"into bay"));
    EXPECT_EQ(set.m_GetHeightCaption(), CString());

    EXPECT_EQ(set.m_GetWidth(CMRect(0, 0, 4100, 3200)), 4100);
    EXPECT_EQ(set.m_GetHeight(CMRect(0, 0, 4100, 3200)), 3200);

    // An empty caption still produces a second line after the carriage return, filled with dots; a
    // given caption takes their place.
    EXPECT_EQ(Quorin::Measures::m_FormatSizeLabel(3200, Quorin::Units::Metres, CString()),
              Text::m_Length2String(3200, 1, false) + CString(L"\r..."));
    EXPECT_EQ(Quorin::Measures::m_FormatSizeLabel(3200, Quorin::Units::Feet, CString(L"max")),
              Text::m_Length2String(3200, 0, false) + CString(L"\rmax"));
}

TEST(MeasuresRecord, RoundTripFindsWallsByIdInTheRoom)
{
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = testplan::AddRoomWithCorners(
        pFloor, {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    // Wall i starts at corner i, so wall 3 is the left side at x = 0 and wall 1 the right side at
    // x = 4000. Their middles give the anchors (0,1500) and (4000,1500) expected in the record.
    CWall* pLeft = pRoom->m_GetWall(3);
    CWall* pRight = pRoom->m_GetWall(1);

    Quorin::Measures set;
    set.m_AnchorToWalls(pLeft, pRight, pRoom->m_GetWall(0), pRoom->m_GetWall(2));
    set.m_GetMeasurePair()->m_GetWidthLine()->m_SetLength(4000);
    set.m_GetMeasurePair()->m_GetHeightLine()->m_GetEnd()->m_SetAtPoint(CMPoint(2100, 2900), true);

    auto pFile = testplan::WriteBytes([&](CArchive& ar) { EXPECT_TRUE(set.m_Save(ar)); });
    {
        CArchive ar(pFile.get(), 1);
        // One line takes 11 values: its length and five for each end. The twelfth is therefore the
        // start of the height line's record, its length, which was never set and is 0.
        int32_t values[12] = {};
        for (int32_t& n : values)
            ar >> n;
        // Length; each end: fixed flag, kind, anchor x and y, wall id.
        const int32_t expected[12] = {4000, 0, 0, 0, 1500, pLeft->m_GetId(), 0, 0, 4000, 1500, pRight->m_GetId(), 0};
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(values[i], expected[i]) << i;
    }

    Quorin::Measures back;
    {
        // The record holds wall ids rather than pointers, so loading needs the room to look them
        // up in.
        CArchive ar(pFile.get(), 1);
        EXPECT_TRUE(back.m_Load(ar, pRoom));
    }
    const CMeasurePair& pair = *back.m_GetMeasurePair();
    EXPECT_EQ(pair.m_GetWidthLine()->m_GetLength(), 4000);
    EXPECT_EQ(pair.m_GetWidthLine()->m_GetStart()->m_GetWall(), pLeft);
    EXPECT_EQ(pair.m_GetWidthLine()->m_GetEnd()->m_GetWall(), pRight);
    EXPECT_EQ(pair.m_GetHeightLine()->m_GetStart()->m_GetWall(), pRoom->m_GetWall(0));
    const CMeasurePoint& fixed = *pair.m_GetHeightLine()->m_GetEnd();
    EXPECT_TRUE(fixed.m_IsFixed());
    EXPECT_EQ(fixed.m_GetKind(), CMeasurePoint::kKindAtPoint);
    EXPECT_EQ(fixed.m_GetPos(), CMPoint(2100, 2900));
    EXPECT_EQ(fixed.m_GetWall(), nullptr);

    // A wall id the room no longer has loads as a point without a wall.
    auto pStale = testplan::WriteBytes([](CArchive& ar) {
        // The width line's start carries the unknown id 987654 and the position (5,5); the two
        // rows are the two lines, 11 values each.
        ar << 0 << 0 << 0 << 5 << 5 << 987654 << 0 << 2 << 0 << 0 << -1;
        ar << 0 << 0 << 2 << 0 << 0 << -1 << 0 << 2 << 0 << 0 << -1;
    });
    CArchive ar(pStale.get(), 1);
    Quorin::Measures stale;
    // Anchored to real walls beforehand, so that a null wall after loading proves the old pointer
    // was replaced and not merely never set.
    stale.m_AnchorToWalls(pLeft, pRight, pLeft, pRight);
    EXPECT_TRUE(stale.m_Load(ar, pRoom));
    EXPECT_EQ(stale.m_GetMeasurePair()->m_GetWidthLine()->m_GetStart()->m_GetWall(), nullptr);
    EXPECT_EQ(stale.m_GetMeasurePair()->m_GetWidthLine()->m_GetStart()->m_GetPos(), CMPoint(5, 5));
}

} // namespace

// A measure line must not keep a deleted wall: the next save would read it.
TEST(MeasuresRecord, RemovingAWallDropsItFromTheMeasures)
{
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    // The corner at (4000,1500) splits the straight right side, so wall 2 can be taken out and a
    // four-walled room remains.
    CRoom* pRoom = testplan::AddRoomWithCorners(
        pFloor, {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 1500), CMPoint(4000, 3000), CMPoint(0, 3000)});
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory.get(), 14, CString(L"(New_Room)"));
    ASSERT_NE(pArea, nullptr);
    CWall* pGoing = pRoom->m_GetWall(2);
    pArea->m_GetMeasures()->m_AnchorToWalls(pRoom->m_GetWall(4), pGoing, pRoom->m_GetWall(0), pRoom->m_GetWall(3));
    // Held across the removal, so the checks below look at the very point that referred to the
    // wall.
    const CMeasurePoint* pEnd = pArea->m_GetMeasures()->m_GetMeasurePair()->m_GetWidthLine()->m_GetEnd();
    // Without this the null check after the removal could pass for a point that never had the
    // wall.
    ASSERT_EQ(pEnd->m_GetWall(), pGoing);

    // The measures are not told separately: removing the wall from its room has to reach the
    // room's named areas and clear the pointer there. From here on pGoing must not be followed.
    pRoom->m_RemoveWall(&plan, pGoing, &plan.m_Mapping);
    EXPECT_EQ(pRoom->m_GetWallCount(), 4);
    EXPECT_EQ(pEnd->m_GetWall(), nullptr);
    // Saving writes the wall's id, so it would go through a pointer left behind; an end without a
    // wall must still save successfully.
    auto pFile = testplan::WriteBytes([&](CArchive& ar) { EXPECT_TRUE(pArea->m_GetMeasures()->m_Save(ar)); });
    EXPECT_GT(pFile->m_GetLength(), 0);
}
