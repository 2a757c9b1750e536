// The surveyor's road: the top wall of the 4 x 3 m room made curved from its
// menu, then cut with the splitter. The curve becomes two curved walls that
// keep its shape, as one undo step.

#include "screens/SurveyorRoadFixture.h"

#include "geometry/Curves.h"
#include "model/Floor.h"

#include <cmath>
#include <limits>

using namespace screenstest;

namespace {

class SurveyorRoadCurveSplit : public SurveyorRoadFixture {
protected:
    // The curved walls of the room.
    static std::vector<CNormalWall*> curved(CRoom* pRoom)
    {
        std::vector<CNormalWall*> result;
        for (CNormalWall* pWall : pRoom->m_GetChainWalls())
            if (pWall->m_IsCurved())
                result.push_back(pWall);
        return result;
    }
};

// The distance from the point to the curve, found along the curve finely.
double DistanceToCurve(const CBezier& curve, const CMPoint& pt)
{
    double dBest = std::numeric_limits<double>::max();
    for (int i = 0; i <= 4000; ++i) {
        const CDPoint p = curve.m_GetPointAt(i / 4000.0);
        dBest = std::min(dBest, std::hypot(p.x - pt.x, p.y - pt.y));
    }
    return dBest;
}

} // namespace

TEST_F(SurveyorRoadCurveSplit, TheSplitterCutsACurvedWallIntoTwoCurvesOfTheSameShape)
{
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    drawFirstRoom();
    ASSERT_EQ(floor()->m_GetRoomCount(), 1);
    CRoom* pRoom = floor()->m_GetRoom(0);
    settle();
    look();
    const CMRect rc = Bounds(*pRoom);
    CWall* pTop = wallAt(pRoom, false, rc.top);
    ASSERT_NE(pTop, nullptr);
    ASSERT_EQ(pTop->m_GetLength(), 4000);
    tapWall(pTop, 2000);
    tapRow(L"Make curve");
    settle();
    ASSERT_EQ(curved(pRoom).size(), 1U);
    CNormalWall* pCurve = curved(pRoom).front();
    const CBezier before = pCurve->m_GetCurves()->m_GetBezier();
    const size_t nWalls = pRoom->m_GetChainWalls().size();
    const CMPoint ptStart = pCurve->m_GetStart(), ptEnd = pCurve->m_GetEnd();
    m_Interface().m_ClosePlanMenu();
    look();

    pressTop(L"splitter");
    m_Advance(1000);
    look();
    tapWall(pCurve, 1000);
    settle();
    snapshot("curve-split");
    ASSERT_EQ(lastStep(), "Split wall");
    ASSERT_EQ(pRoom->m_GetChainWalls().size(), nWalls + 1);
    const std::vector<CNormalWall*> pieces = curved(pRoom);
    ASSERT_EQ(pieces.size(), 2U) << "both pieces stay curved";
    // The pieces run from the old ends to a corner on the old curve, a
    // quarter of the way along it.
    EXPECT_EQ(pieces[0]->m_GetStart(), ptStart);
    EXPECT_EQ(pieces[1]->m_GetEnd(), ptEnd);
    const CMPoint ptSplit = pieces[1]->m_GetStart();
    EXPECT_EQ(pieces[0]->m_GetEnd(), ptSplit);
    EXPECT_LT(DistanceToCurve(before, ptSplit), 2.0);
    EXPECT_NEAR(ptSplit.m_DistanceTo(ptStart), 1000, 350) << "about a quarter of the way along";
    // Each piece's curve lies on the old one.
    for (CNormalWall* pPiece : pieces)
        for (int i = 0; i < CCurves::kCurvePoints; ++i)
            EXPECT_LT(DistanceToCurve(before, pPiece->m_GetCurvePoint(i)), 3.0) << i;

    m_Interface().m_Undo();
    settle();
    pRoom = floor()->m_GetRoom(0);
    EXPECT_EQ(pRoom->m_GetChainWalls().size(), nWalls);
    EXPECT_EQ(curved(pRoom).size(), 1U);
}
