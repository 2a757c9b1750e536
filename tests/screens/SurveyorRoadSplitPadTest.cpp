// The surveyor's road: a wall of the 4 x 3 m room split with the splitter,
// then "1.5" typed on one piece's size pad. The pad joins the pieces again
// afterwards; the room must stay square whichever piece was measured.

#include "screens/SurveyorRoadFixture.h"

#include "model/Floor.h"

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

class SurveyorRoadSplitPad : public SurveyorRoadFixture, public ::testing::WithParamInterface<SplitCase> {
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
};

} // namespace

TEST_P(SurveyorRoadSplitPad, ALengthTypedOnOnePieceKeepsTheRoomSquare)
{
    const SplitCase& c = GetParam();
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pRoom = floor()->m_GetRoom(0);
    ASSERT_EQ(corners(pRoom), (std::vector<CMPoint>{kTopRight, kTopLeft, kBottomLeft, kBottomRight}));
    CWall* pWall = wallAt(pRoom, c.bLeftWall, c.bLeftWall ? -2000 : 0);
    ASSERT_NE(pWall, nullptr);
    m_Interface().m_ClosePlanMenu();
    pressTop(L"splitter");
    m_Advance(1000);
    tapWall(pWall, 1000);
    ASSERT_EQ(lastStep(), "Split wall");
    m_Interface().m_ClosePlanMenu();
    settle();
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
