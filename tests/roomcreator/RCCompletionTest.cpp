// Room completion: each decision with its message, the checks of the closed
// outline, the last-corner test and the added corners as text.

#include "CreatorFixture.h"

#include "model/WallSection.h"
#include "roomcreator/RCCompletion.h"

#include <gtest/gtest.h>

using namespace rctest;

namespace {

class Completion : public ::testing::Test, public CreatorFloor {
protected:
    struct Setup {
        std::vector<CMPoint> corners;
        // The last corner is followed by a potential corner here.
        bool bPotential = false;
        CMPoint ptPotential;
        bool bMainWall = false;
        bool bPositiveTurn = true;
        CLine lineMainFace = CLine(CMPoint(0, 0), CMPoint(4000, 0));
        CLine lineTrialInner;
        CLine lineMainCentre = CLine(CMPoint(0, -50), CMPoint(4000, -50));
        // The first corner marks the start of the used part of the main wall.
        bool bFirstOnMainWall = false;
        // The leading corners are potential ones (not yet placed); with two,
        // the second is the one that may mark the main wall's start.
        int nLeadingPotential = 0;
        CMPoint ptSpanStart = CMPoint(-50000, -50000);
    };

    // A room far away whose wall stands in for the main wall.
    CRoom* pFar = nullptr;

    CRCCompletionResult m_Run(const Setup& s)
    {
        m_pCreator = std::make_unique<CRoomCreator_Edit>(pFloor, s.bMainWall ? m_Wall(pFar, 0) : nullptr, nullptr, 0,
                                                         false, kThickness);
        CRoomCreator_Edit& c = *m_pCreator;
        for (const CMPoint& pt : s.corners)
            c.m_ChosenCorners.m_Append(Corner(&c, pt.x, pt.y));
        if (s.bPotential) {
            c.m_ChosenCorners.m_Append(Corner(&c, s.ptPotential.x, s.ptPotential.y));
            c.m_ChosenCorners.m_GetLast().m_bPot = true;
        }
        for (int i = 0; i < s.nLeadingPotential; ++i)
            c.m_ChosenCorners.m_GetAt(i).m_bPot = true;
        c.m_ChosenCorners.m_GetAt(s.nLeadingPotential > 1 ? 1 : 0).m_bOnMainWall = s.bFirstOnMainWall;
        c.m_ChosenCorners.m_UpdateVectorsToNext();
        c.m_bPositiveTurn = s.bPositiveTurn;
        c.m_lineMainFace = s.lineMainFace;
        c.m_lineTrialInner = s.lineTrialInner;
        c.m_lineMainCentre = s.lineMainCentre;
        c.m_SpanStart.m_SetDisplayPoint(s.ptSpanStart);
        c.m_SpanEnd.m_SetDisplayPoint(CMPoint(-50000, -50000));
        return c.m_GetCompletion().m_Complete(c, mapping, pFloor, kThickness);
    }
    std::string m_Added() const
    {
        std::string s;
        for (const CMPoint& pt : m_pCreator->m_GetCompletion().m_GetAddedCorners())
            s += (s.empty() ? "" : " ") + Text(pt);
        return s;
    }

    std::unique_ptr<CRoomCreator_Edit> m_pCreator;
};

} // namespace

TEST_F(Completion, Decisions)
{
    pFar = m_AddRect(-30000, -30000, -26000, -27000);
    m_Build();

    Setup one;
    one.corners = {CMPoint(0, 0)};
    Setup closed;
    closed.corners = {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000), CMPoint(0, 2000), CMPoint(0, 0)};
    Setup closedWrong = closed;
    closedWrong.bPositiveTurn = false;
    Setup nearly = closed;
    nearly.corners.back() = CMPoint(0, 60);
    // Down, right, then back along the main direction: two corners to the
    // main wall at the trial line's start.
    Setup parallel;
    parallel.corners = {CMPoint(0, 0), CMPoint(0, 3000), CMPoint(3000, 3000)};
    parallel.bPotential = true;
    parallel.ptPotential = CMPoint(1000, 3000);
    parallel.bMainWall = true;
    parallel.bPositiveTurn = false;
    parallel.lineTrialInner = CLine(CMPoint(4000, 0), CMPoint(4000, 1000));
    // The trial line starts level with the last corner: its crossing is the
    // last corner itself and only the target is added.
    Setup parallelOnLast = parallel;
    parallelOnLast.lineTrialInner = CLine(CMPoint(3000, 0), CMPoint(3000, 1000));
    // Without a main wall, three corners: the last wall's line meets the main
    // direction through the first corner.
    Setup three;
    three.corners = {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000)};
    three.bPotential = true;
    three.ptPotential = CMPoint(2000, 2000);
    three.lineMainFace = CLine(CMPoint(0, 0), CMPoint(0, 1000));
    // Two corners without a main wall, the last one level with the first
    // along the main line: 1000 along it, then square back.
    Setup two;
    two.corners = {CMPoint(0, 0), CMPoint(0, 3000)};
    two.bPositiveTurn = false;

    // Four or more corners without a main wall, ending on the first wall's
    // line: nothing to add.
    Setup inLine;
    inLine.corners = {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000), CMPoint(-1000, 2000),
                      CMPoint(-1000, 50)};
    // Four or more corners from the main wall's start: the last wall heads
    // back to the main wall beyond the start and is met there.
    Setup joins;
    joins.corners = {CMPoint(0, 0), CMPoint(0, 3000), CMPoint(2000, 3000), CMPoint(2000, 1000), CMPoint(3000, 1000)};
    joins.bPotential = true;
    joins.ptPotential = CMPoint(3000, 500);
    joins.bMainWall = true;
    joins.bPositiveTurn = false;
    joins.ptSpanStart = CMPoint(0, 0);
    Setup noJoin = joins;
    noJoin.ptSpanStart = CMPoint(-50000, -50000);
    // The user marked the main wall's start with the first corner.
    Setup userTwo;
    userTwo.corners = {CMPoint(0, 0), CMPoint(3000, 0), CMPoint(3000, 2000)};
    userTwo.bFirstOnMainWall = true;
    userTwo.bPotential = true;
    userTwo.ptPotential = CMPoint(2000, 2000);
    Setup userInLine = userTwo;
    userInLine.corners.push_back(CMPoint(1000, 50));
    userInLine.bPotential = false;

    const struct {
        const char* pszName;
        const Setup& setup;
        bool bSuccess;
        const char* pszMessage;
        const char* pszAdded;
    } cases[] = {
        {"one corner", one, false, "Not enough real corners", ""},
        {"closed the right way", closed, true, "Room already finished and is the right way round", ""},
        {"closed the wrong way", closedWrong, false, "Room already finished but wrong way round", ""},
        {"within T", nearly, false, "Very close to finishing, but not quite snapped", ""},
        {"three, last wall parallel", parallel, true,
         "Using the whole main wall. Potential is parallel to main, use two walls, plus the main wall, to finish",
         "4000,3000 4000,0"},
        {"three, crossing on the last corner", parallelOnLast, true,
         "Using the whole main wall. Potential is parallel to main, use two walls, plus the main wall, to finish",
         "3000,0"},
        {"three, one corner", three, true, "Using the whole main wall. Add one new corner", "0,2000"},
        {"two", two, true, "Using the whole main wall. Two corners, create two more", "1000,3000 1000,0"},
        {"four, in line with the first wall", inLine, true,
         "Using the whole main wall. Four or more corners. In line with first wall", ""},
        {"four, joining the main wall", joins, true,
         "Using the whole main wall. Four or more corners. Not back on the main wall. Potential joins up with "
         "main, add one corner",
         "3000,0"},
        {"four, not at a span end", noJoin, false,
         "Using the whole main wall. Four or more corners. Not back on the main wall. Potential doesn't join up, "
         "can't create",
         ""},
        {"user's start, two corners", userTwo, true,
         "User defined start of main wall. Only two points, need one corner", "0,2000"},
        {"user's start, in line with the first wall", userInLine, true,
         "User defined start of main wall. Three or more points. In line with the first wall", ""},
    };
    for (const auto& c : cases) {
        const CRCCompletionResult result = m_Run(c.setup);
        EXPECT_EQ(result.m_bSuccess, c.bSuccess) << c.pszName;
        EXPECT_EQ(Narrow(result.m_strMessage), c.pszMessage) << c.pszName;
        EXPECT_EQ(m_Added(), c.pszAdded) << c.pszName;
    }

    // A closed outline adds nothing and has no walls left to build.
    m_Run(closed);
    EXPECT_EQ(m_pCreator->m_GetCompletion().m_GetWallOutlineCount(), 0);
    // The added corners as text, joined by single blanks.
    m_Run(parallel);
    // From the last corner through the two added corners to the first.
    EXPECT_EQ(m_pCreator->m_GetCompletion().m_GetWallOutlineCount(), 3);
    // The first runs along the bottom, 100 thick on the outside (y > 3000),
    // mitred at the added corner.
    EXPECT_EQ(Narrow(m_pCreator->m_GetCompletion().m_GetWallOutlines()[0].m_ToString()),
              "3000,3000 4000,3000 4100,3100 3000,3100");
    EXPECT_EQ(Narrow(m_pCreator->m_GetCompletion().m_GetAddedCornersText(*m_pCreator, mapping, pFloor, kThickness)),
              "4000,3000 4000,0");
}

TEST_F(Completion, OppositeEdgesThatCrossFail)
{
    pFar = m_AddRect(-30000, -30000, -26000, -27000);
    m_Build();
    Setup bowTie;
    bowTie.corners = {CMPoint(0, 0), CMPoint(3000, 2000), CMPoint(3000, 0), CMPoint(0, 2000), CMPoint(0, 0)};
    CRCChosenCornerList list;
    for (const CMPoint& pt : bowTie.corners)
        list.m_Append(Corner(nullptr, pt.x, pt.y));
    bowTie.bPositiveTurn = list.m_TurnsPositively();
    const CRCCompletionResult result = m_Run(bowTie);
    EXPECT_FALSE(result.m_bSuccess);
    EXPECT_EQ(Narrow(result.m_strMessage), "Room already finished and is the right way round - Walls cross over");
}

TEST_F(Completion, AnOutlineRunningBackAlongItselfFails)
{
    pFar = m_AddRect(-30000, -30000, -26000, -27000);
    m_Build();
    // The start marked on a vertical main wall, then two corners down and
    // back up along the same line: the corner the decision adds lies on it
    // too, and the three walls would enclose nothing.
    Setup fold;
    fold.corners = {CMPoint(-1000, 50), CMPoint(0, 50), CMPoint(0, 0), CMPoint(0, 600)};
    fold.nLeadingPotential = 2;
    fold.bFirstOnMainWall = true;
    fold.bPotential = true;
    fold.ptPotential = CMPoint(0, 800);
    fold.lineMainFace = CLine(CMPoint(0, 0), CMPoint(0, 4000));
    fold.lineMainCentre = CLine(CMPoint(-50, 0), CMPoint(-50, 4000));
    for (const bool bPositive : {true, false}) {
        fold.bPositiveTurn = bPositive;
        const CRCCompletionResult result = m_Run(fold);
        EXPECT_FALSE(result.m_bSuccess) << bPositive;
        EXPECT_EQ(m_Added(), "0,50") << bPositive;
        EXPECT_NE(Narrow(result.m_strMessage).find("User defined start of main wall. Only two points, need one corner - "),
                  std::string::npos)
            << Narrow(result.m_strMessage);
    }
    // Heading one way, with the turn the outline makes, it fails as crossing
    // over itself.
    CMPolygon outline;
    for (const CMPoint& pt : {CMPoint(0, 0), CMPoint(0, 600), CMPoint(0, 50)})
        outline.m_AddPoint(pt);
    fold.bPositiveTurn = outline.m_IsPositiveTurning();
    EXPECT_EQ(Narrow(m_Run(fold).m_strMessage),
              "User defined start of main wall. Only two points, need one corner - Walls cross over");
}

TEST_F(Completion, AttachingToAThickWall)
{
    CRoom* pExisting = m_AddRect(0, 0, 4000, 3000);
    pFar = m_AddRect(-30000, -30000, -26000, -27000);
    m_Build();
    // Above the existing room, the last wall runs back along its top wall.
    Setup above;
    above.corners = {CMPoint(100, -3000), CMPoint(3900, -3000), CMPoint(3900, -400)};
    above.bPotential = true;
    above.ptPotential = CMPoint(100, -400);
    above.lineMainFace = CLine(CMPoint(100, -3000), CMPoint(100, -2000));

    for (int nThickness : {1000, 1001}) {
        m_Wall(pExisting, 0)->m_GetFirstSection()->m_SetThickness(nThickness);
        const CRCCompletionResult result = m_Run(above);
        ASSERT_NE(m_pCreator->m_GetAttachSection(mapping), nullptr);
        EXPECT_EQ(result.m_bSuccess, nThickness == 1000) << nThickness;
        EXPECT_EQ(Narrow(result.m_strMessage),
                  nThickness == 1000 ? "Using the whole main wall. Add one new corner"
                                     : "Using the whole main wall. Add one new corner - Attaching to too-thick wall");
    }
}

TEST_F(Completion, LastCornerOnAWallAtAShallowAngleIsInvalid)
{
    m_AddRect(0, 0, 4000, 3000);
    pFar = m_AddRect(-30000, -30000, -26000, -27000);
    m_Build();
    // Into the existing room's top wall at about 10 degrees.
    Setup shallow;
    shallow.corners = {CMPoint(-1000, -600), CMPoint(2000, -50)};
    const CRCCompletionResult result = m_Run(shallow);
    EXPECT_FALSE(result.m_bSuccess);
    EXPECT_EQ(Narrow(result.m_strMessage), "Last corner is invalid");
    EXPECT_FALSE(m_pCreator->m_IsLastCornerValid(mapping, kThickness));

    // Square to it the wall may end there.
    Setup steep;
    steep.corners = {CMPoint(2000, -3000), CMPoint(2000, -50)};
    m_Run(steep);
    EXPECT_TRUE(m_pCreator->m_IsLastCornerValid(mapping, kThickness));

    // Inside the room never.
    Setup inside;
    inside.corners = {CMPoint(2000, -3000), CMPoint(2000, 500)};
    m_Run(inside);
    EXPECT_FALSE(m_pCreator->m_IsLastCornerValid(mapping, kThickness));
}

TEST(RCCompletion, JoinsMessages)
{
    EXPECT_EQ(Narrow(CRCCompletion::m_JoinMessages(CString(L"A"), CString(L"B"))), "A. B");
    EXPECT_EQ(Narrow(CRCCompletion::m_JoinMessages(CString(), CString(L"B"))), "B");
    EXPECT_EQ(Narrow(CRCCompletion::m_JoinMessages(CString(L"A"), CString())), "A");
}
