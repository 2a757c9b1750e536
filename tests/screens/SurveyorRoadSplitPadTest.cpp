// The surveyor's road: a wall of the 4 x 3 m room split with the splitter,
// then "1.5" typed on one piece's size pad. The pad joins the pieces again
// afterwards; the room must stay square whichever piece was measured.

#include "screens/SurveyorRoadFixture.h"

#include "model/Floor.h"
#include "model/PlanIds.h"

#include <algorithm>

using namespace screenstest;

namespace {

struct SplitCase {
    const char* name;
    bool bLeftWall;  // else the top wall
    int nPiece;      // 0: the piece the wall starts with
    // The corners after the entry, in the room's order from the top wall's
    // start; a negative x is measured from the split point (see below).
    std::vector<CMPoint> corners;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

// The room runs (2000,0) -> (-2000,0) -> (-2000,-3000) -> (2000,-3000), its
// right wall against the quick room beside it.
const CMPoint kTopRight(2000, 0), kTopLeft(-2000, 0), kBottomLeft(-2000, -3000), kBottomRight(2000, -3000);

class SplitPadFixture : public SurveyorRoadFixture {
protected:
    std::vector<CMPoint> corners(CRoom* pRoom)
    {
        std::vector<CMPoint> result;
        for (CNormalWall* pWall : pRoom->m_GetChainWalls())
            result.push_back(pWall->m_GetStart());
        return result;
    }
    // The pieces of the split wall, in the room's order.
    std::vector<CNormalWall*> pieces(CRoom* pRoom, bool bLeftWall)
    {
        std::vector<CNormalWall*> result;
        for (CNormalWall* pWall : pRoom->m_GetChainWalls()) {
            const CMPoint a = pWall->m_GetStart(), b = pWall->m_GetEnd();
            if (bLeftWall ? a.x == -2000 && b.x == -2000 : a.y == 0 && b.y == 0)
                result.push_back(pWall);
        }
        return result;
    }
    // The first room's left (or top) wall split with the splitter 1 m from
    // its start.
    void splitWall(bool bLeftWall)
    {
        CWall* pWall = wallAt(floor()->m_GetRoom(0), bLeftWall, bLeftWall ? -2000 : 0);
        ASSERT_NE(pWall, nullptr);
        m_Interface().m_ClosePlanMenu();
        pressTop(L"splitter");
        m_Advance(1000);
        tapWall(pWall, 1000);
        ASSERT_EQ(lastStep(), "Split wall");
        m_Interface().m_ClosePlanMenu();
        settle();
    }
    std::vector<int32_t> wallIds()
    {
        std::vector<int32_t> ids;
        for (int i = 0; i < floor()->m_GetRoomCount(); ++i)
            for (const auto& pWall : floor()->m_GetRoom(i)->m_GetWalls())
                ids.push_back(pWall->m_GetId());
        return ids;
    }
};

class SurveyorRoadSplitPad : public SplitPadFixture, public ::testing::WithParamInterface<SplitCase> {};

class SurveyorRoadSplitIds : public SplitPadFixture {};

} // namespace

TEST_F(SurveyorRoadSplitIds, AfterTwentyUndoReloadsTheSplitPieceHasItsOwnIdAndItsPadChangesOnlyIt)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    // How far one split and its Undo move the wall-id counter.
    const int32_t nBefore = PlanIds::m_PeekWallId();
    splitWall(false);
    ASSERT_FALSE(HasFatalFailure());
    pressBottom(L"Undo");
    settle();
    const int32_t nPerRound = PlanIds::m_PeekWallId() - nBefore;
    ASSERT_GT(nPerRound, 0);

    // The plan as a file from another run gives it: the room's other walls
    // carry ids the counter has not reached, just where twenty rounds would
    // bring it.
    const int32_t nLanding = PlanIds::m_PeekWallId() + 20 * nPerRound;
    CRoom* pRoom = floor()->m_GetRoom(0);
    int32_t nId = nLanding;
    for (const auto& pWall : pRoom->m_GetWalls())
        if (pWall.get() != wallAt(pRoom, false, 0))
            pWall->m_SetId(nId++);
    m_Interface().m_SetChanged(CString(L"Ids from another run"));
    settle();

    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        splitWall(false);
        ASSERT_FALSE(HasFatalFailure());
        pressBottom(L"Undo");
        settle();
        ASSERT_EQ(lastStep(), "Ids from another run");
    }

    const std::vector<int32_t> before = wallIds();
    splitWall(false);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<int32_t> ids = wallIds();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "a wall id twice";

    // The piece the split made is the wall whose id is new.
    pRoom = floor()->m_GetRoom(0);
    const std::vector<CNormalWall*> split = pieces(pRoom, false);
    ASSERT_EQ(split.size(), 2U);
    const int nNew = std::find(before.begin(), before.end(), split[0]->m_GetId()) == before.end() ? 0 : 1;
    ASSERT_EQ(std::find(before.begin(), before.end(), split[nNew]->m_GetId()), before.end());
    const CMPoint ptSplit = split[1]->m_GetStart();

    look();
    pRoom->m_CalcSizeLabelRects(m_Interface().m_GetMapping(), m_Data().m_GetInternalWallThickness(),
                                m_Data().m_GetExternalWallThickness());
    clickAt(view(split[nNew]->m_GetSizeLabelRect().m_CenterPoint()));
    ASSERT_NE(m_Interface().m_GetMenu(), nullptr);
    typeKeys(u"1.5");
    enter();
    EXPECT_EQ(lastStep(), "Change wall size");

    // The top wall's pieces as the pad leaves them: the first piece (1 m)
    // grows into the second; the second (3 m) moves its end, the left wall
    // with it, to 1.5 m from the split. No other wall moves.
    const std::vector<CMPoint> expected =
        nNew == 0 ? std::vector<CMPoint>{kTopRight, kTopLeft, kBottomLeft, kBottomRight}
                  : std::vector<CMPoint>{kTopRight, CMPoint(ptSplit.x - 1500, 0), CMPoint(ptSplit.x - 1500, -3000),
                                         kBottomRight};
    EXPECT_EQ(corners(pRoom), expected);
}

TEST_P(SurveyorRoadSplitPad, ALengthTypedOnOnePieceKeepsTheRoomSquare)
{
    const SplitCase& c = GetParam();
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pRoom = floor()->m_GetRoom(0);
    ASSERT_EQ(corners(pRoom), (std::vector<CMPoint>{kTopRight, kTopLeft, kBottomLeft, kBottomRight}));
    splitWall(c.bLeftWall);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<CNormalWall*> split = pieces(pRoom, c.bLeftWall);
    ASSERT_EQ(split.size(), 2U);
    // The tap lands within a few millimetres of 1 m along the wall.
    const CMPoint ptSplit = split[1]->m_GetStart();
    ASSERT_NEAR(split[0]->m_GetLength(), 1000, 10);

    // The piece's size label opens its pad.
    look();
    pRoom->m_CalcSizeLabelRects(m_Interface().m_GetMapping(), m_Data().m_GetInternalWallThickness(),
                                m_Data().m_GetExternalWallThickness());
    clickAt(view(split[c.nPiece]->m_GetSizeLabelRect().m_CenterPoint()));
    ASSERT_NE(m_Interface().m_GetMenu(), nullptr);
    typeKeys(u"1.5");
    enter();
    EXPECT_EQ(lastStep(), "Change wall size");

    std::vector<CMPoint> expected = c.corners;
    for (CMPoint& pt : expected)
        if (pt.x < -5000)
            pt.x = ptSplit.x - 1500;
    EXPECT_EQ(corners(pRoom), expected);
    // The joined wall no longer carries the one piece's 1.5 m.
    for (CNormalWall* pJoined : pRoom->m_GetChainWalls())
        EXPECT_TRUE(pJoined->m_GetEnteredLength() <= 0 || pJoined->m_GetEnteredLength() == pJoined->m_GetLength())
            << pJoined->m_GetEnteredLength() << " on " << pJoined->m_GetLength();
}

// The first piece (1 m) grows to 1.5 m into the other piece; the second
// piece of the left wall (2 m) shrinks to 1.5 m by giving its start to the
// first piece: the walls stay where they were. The top wall's second piece
// (3 m) moves its end, the left wall with it, to 1.5 m from the split.
INSTANTIATE_TEST_SUITE_P(
    Pieces, SurveyorRoadSplitPad,
    ::testing::Values(SplitCase{"LeftFirst", true, 0, {kTopRight, kTopLeft, kBottomLeft, kBottomRight}},
                      SplitCase{"LeftSecond", true, 1, {kTopRight, kTopLeft, kBottomLeft, kBottomRight}},
                      SplitCase{"TopFirst", false, 0, {kTopRight, kTopLeft, kBottomLeft, kBottomRight}},
                      SplitCase{"TopSecond",
                                false,
                                1,
                                {kTopRight, CMPoint(-9999, 0), CMPoint(-9999, -3000), kBottomRight}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });
