// Room creator corners: which corners are real, which directions are fixed,
// the face points and mitre of a corner, where an available corner is shown,
// its hit test and click, and the text forms of both kinds read back.

#include "CreatorFixture.h"

#include "model/WallSection.h"
#include "roomcreator/RCAvailableCorner.h"
#include "roomcreator/RCChosenCorner.h"

#include <gtest/gtest.h>

using namespace rctest;

TEST(RCChosenCorner, OnlyPlacedCornersAreReal)
{
    const struct {
        bool bTemp, bPot, bOnMainWall, bReal;
    } cases[] = {
        {false, false, false, true},
        {true, false, false, false},
        {false, true, false, false},
        {false, false, true, false},
    };
    for (const auto& c : cases) {
        CRCChosenCorner corner(nullptr, CMPoint(10, 20), 100);
        corner.m_bTemp = c.bTemp;
        corner.m_bPot = c.bPot;
        corner.m_bOnMainWall = c.bOnMainWall;
        EXPECT_EQ(corner.m_IsReal(), c.bReal) << c.bTemp << c.bPot << c.bOnMainWall;
    }
}

TEST(RCChosenCorner, ConstructionSetsAllFourPoints)
{
    const CRCChosenCorner corner(nullptr, CMPoint(10, 20), 150);
    for (const CMPoint& pt : {corner.m_ptCorner, corner.m_ptInner, corner.m_ptOuter, corner.m_ptOrig})
        EXPECT_EQ(pt, CMPoint(10, 20));
    EXPECT_EQ(corner.m_nThickness, 150);
    EXPECT_EQ(corner.m_GetPoint(), CMPoint(10, 20));
    EXPECT_TRUE(corner.m_GetScreenRect(TenMillimetrePixels(), -1).IsRectNull());
}

TEST(RCChosenCorner, FixedDirectionByMethodSnapAndMainWall)
{
    for (int nMethod = 0; nMethod <= 11; ++nMethod) {
        CRCChosenCorner corner(nullptr, CMPoint(), 100);
        corner.m_nMethod = nMethod;
        const bool bFixed = nMethod == 1 || nMethod == 2 || nMethod == 3 || nMethod == 4 || nMethod == 6
                            || nMethod == 9 || nMethod == 10;
        EXPECT_EQ(corner.m_HasFixedDirection(), bFixed) << nMethod;
        corner.m_vSnappedTo = CMVector(0, 10);
        EXPECT_TRUE(corner.m_HasFixedDirection()) << nMethod;
        corner.m_vSnappedTo = CMVector();
        corner.m_bOnMainWall = true;
        EXPECT_TRUE(corner.m_HasFixedDirection()) << nMethod;
    }
}

TEST(RCChosenCorner, InnerPointFromCornerLiesHalfAThicknessIn)
{
    // Walls of 100 along y = 0 to the right, then down; turn flag clear, so
    // the inner face lies on the (y, -x) side of each wall: half of 100 up
    // from the first wall (y = -50) and to the right of the second (x = 3050).
    const CRCChosenCorner prev(nullptr, CMPoint(0, 0), 100);
    CRCChosenCorner corner(nullptr, CMPoint(3000, 0), 100);
    corner.m_DeriveFacePoint(prev, CMVector(0, 2000), false, CRCChosenCorner::kInnerFromCorner);
    EXPECT_EQ(Text(corner.m_ptInner), "3050,-50");
    EXPECT_EQ(corner.m_ptCorner, CMPoint(3000, 0));

    // With the turn flag the inner face lies on the other side.
    corner.m_DeriveFacePoint(prev, CMVector(0, 2000), true, CRCChosenCorner::kInnerFromCorner);
    EXPECT_EQ(Text(corner.m_ptInner), "2950,50");

    // And back: from that inner point the middle corner is found again.
    CRCChosenCorner prevInner(nullptr, CMPoint(0, 0), 100);
    prevInner.m_ptInner = CMPoint(0, 50);
    corner.m_ptCorner = CMPoint(0, 0);
    corner.m_DeriveFacePoint(prevInner, CMVector(0, 2000), true, CRCChosenCorner::kCornerFromInner);
    EXPECT_EQ(Text(corner.m_ptCorner), "3000,0");
}

TEST(RCChosenCorner, MitreLineOfAFixedCornerJoinsItsFaces)
{
    CRCChosenCorner prev(nullptr, CMPoint(0, 0), 100);
    prev.m_lineInner = CLine(CMPoint(0, 50), CMPoint(2950, 50));
    prev.m_lineOuter = CLine(CMPoint(0, -50), CMPoint(3050, -50));
    CRCChosenCorner corner(nullptr, CMPoint(3000, 0), 100);
    corner.m_ptInner = CMPoint(2950, 50);
    corner.m_ptOuter = CMPoint(3050, -50);
    const CRCChosenCorner next(nullptr, CMPoint(3000, 2000), 100);

    corner.m_nMethod = 1;
    const CLine fixed = corner.m_GetMitreLine(100, prev, next);
    EXPECT_EQ(Text(fixed.m_ptStart), "3050,-50");
    EXPECT_EQ(Text(fixed.m_GetEndPoint()), "2950,50");

    // A free corner: from the end of the previous inner face, 100 back, in
    // the direction away from the next corner, to the outer face.
    corner.m_nMethod = 0;
    const CLine free = corner.m_GetMitreLine(100, prev, next);
    EXPECT_EQ(Text(free.m_GetEndPoint()), "2950,50");
    EXPECT_EQ(Text(free.m_ptStart), "2850,-50");

    // None at a corner on its next corner, nor after a slanted wall.
    EXPECT_TRUE(corner.m_GetMitreLine(100, prev, corner).m_vDir.m_IsZero());
    prev.m_lineInner = CLine(CMPoint(0, 50), CMPoint(2950, 60));
    EXPECT_TRUE(corner.m_GetMitreLine(100, prev, next).m_vDir.m_IsZero());
}

TEST(RCChosenCorner, AngleLabelLiesBetweenTheFaceEndsTowardsTheNextCorner)
{
    CRCChosenCorner prev(nullptr, CMPoint(0, 0), 100);
    prev.m_lineInner = CLine(CMPoint(0, 50), CMPoint(2950, 50));
    prev.m_lineOuter = CLine(CMPoint(0, -50), CMPoint(3050, -50));
    const CRCChosenCorner corner(nullptr, CMPoint(3000, 0), 100);
    const CRCChosenCorner next(nullptr, CMPoint(3000, 2000), 100);
    // Ends (2950, 50) and (3050, -50), 300 towards the next corner: (2950,
    // 350) and level with it on the other line (3050, 350).
    EXPECT_EQ(Text(corner.m_GetAngleLabelPoint(300, prev, next)), "3000,350");
    EXPECT_EQ(Text(corner.m_GetAngleLabelPoint(300, prev, corner)), "0,0");
}

TEST(RCChosenCorner, WallMidPointJoinsTheFaceEnds)
{
    CRCChosenCorner corner(nullptr, CMPoint(), 100);
    corner.m_lineInner = CLine(CMPoint(0, 50), CMPoint(2950, 50));
    corner.m_lineOuter = CLine(CMPoint(0, -50), CMPoint(3051, -50));
    EXPECT_EQ(Text(corner.m_GetWallMidPoint()), "3000,0");
}

TEST(RCCornerText, ChosenCornerRoundTrip)
{
    CRCChosenCorner corner(nullptr, CMPoint(1, 2), 100);
    corner.m_ptInner = CMPoint(-3, 4);
    corner.m_ptOuter = CMPoint(5, -6);
    corner.m_ptOrig = CMPoint(7, 8);
    corner.m_nMethod = 6;
    corner.m_bUserTyped = true;
    corner.m_nUserSize = 2500;
    corner.m_bTemp = true;
    corner.m_vSnappedTo = CMVector(-9, 10);
    const CString text = corner.m_ToText();
    EXPECT_EQ(Narrow(text), "corner:'1,2', inner:'-3,4', outer:'5,-6', orig:'7,8', method:6, usertyped:1, "
                            "usersize:2500, temp:1, pot:0, snappedto:'-9,10'");

    CRCChosenCorner read(nullptr, CMPoint(0, 0), 100);
    ASSERT_TRUE(read.m_ReadFromText(text));
    EXPECT_EQ(Narrow(read.m_ToText()), Narrow(text));

    // A zero snapped vector writes no key and reads back as zero.
    corner.m_vSnappedTo = CMVector();
    EXPECT_EQ(Narrow(corner.m_ToText()).find("snappedto"), std::string::npos);
    CRCChosenCorner fresh(nullptr, CMPoint(0, 0), 100);
    ASSERT_TRUE(fresh.m_ReadFromText(corner.m_ToText()));
    EXPECT_TRUE(fresh.m_vSnappedTo.m_IsZero());
    EXPECT_EQ(fresh.m_ptOuter, CMPoint(5, -6));
}

TEST(RCCornerText, AvailableCornerRoundTrip)
{
    CRCAvailableCorner corner;
    corner.m_SetDisplayPoint(CMPoint(-120, 3400));
    corner.m_SetChosen(true);
    const CString text = corner.m_ToText();
    EXPECT_EQ(Narrow(text), "section:'0', chosen:'1', startingcorner:'0', otherfloor:'0', display:'-120,3400'");
    CRCAvailableCorner read;
    ASSERT_TRUE(read.m_ReadFromText(
        CString(L"section:'2', chosen:'1', startingcorner:'1', otherfloor:'7', display:'-120,3400'")));
    EXPECT_EQ(read.m_GetSection(), 2);
    EXPECT_TRUE(read.m_IsChosen());
    EXPECT_TRUE(read.m_IsStartingCorner());
    EXPECT_TRUE(read.m_IsOtherFloor());
    EXPECT_EQ(read.m_GetPoint(), CMPoint(-120, 3400));
}

TEST(RCCornerText, DamagedTextsFailAndLeaveTheCornerAlone)
{
    const wchar_t* texts[] = {
        L"",
        L"corner:'1,2', colour:'red'",       // unknown key
        L"corner:'1,x'",                     // not a number
        L"corner:'1'",                       // one coordinate
        L"corner:'1,2,3'",                   // three
        L"corner:'1,2000000'",               // beyond a kilometre
        L"usersize:99999999999999999999",    // beyond any integer
        L"method:11",                        // no such kind
        L"method:'3",                        // unclosed quote
        L"corner:{x:1}",                     // nested object
        L"corner:'1,2'}, {corner:'3,4'",     // two objects
        L"temp:1.5",
    };
    for (const wchar_t* pText : texts) {
        CRCChosenCorner corner(nullptr, CMPoint(5, 5), 100);
        EXPECT_FALSE(corner.m_ReadFromText(CString(pText))) << Narrow(CString(pText));
        EXPECT_EQ(Narrow(corner.m_ToText()), Narrow(CRCChosenCorner(nullptr, CMPoint(5, 5), 100).m_ToText()));
    }
    CRCAvailableCorner available;
    EXPECT_FALSE(available.m_ReadFromText(CString(L"section:'-1'")));
    EXPECT_FALSE(available.m_ReadFromText(CString(L"display:'1,2', inner:'1'")));
    EXPECT_EQ(available.m_GetPoint(), CMPoint());
}

TEST(RCAvailableCorner, HitTestIncludesRightAndBottomEdges)
{
    const CZORMapping mapping = TenMillimetrePixels();
    CRCAvailableCorner corner;
    corner.m_SetScreenRect(CRect(10, 20, 30, 40));
    EXPECT_TRUE(corner.m_IsHitAt(mapping, CMPoint(300, 400)));  // (30, 40)
    EXPECT_TRUE(corner.m_IsHitAt(mapping, CMPoint(100, 200)));  // (10, 20)
    EXPECT_FALSE(corner.m_IsHitAt(mapping, CMPoint(310, 400))); // (31, 40)
    EXPECT_FALSE(corner.m_IsHitAt(mapping, CMPoint(300, 410))); // (30, 41)
}

TEST(RCAvailableCorner, ClickChoosesThenTakesBackOnlyTheLastCorner)
{
    CRoomCreator_Edit creator(nullptr, nullptr, nullptr, 0, false, 100);
    HookRecorder recorder;
    recorder.m_Install(creator);
    CRCAvailableCorner corner(&creator, nullptr, 0, false, false, false, false, 100);

    corner.m_OnClick(CMPoint(100, 200), CPoint(10, 20), 1);
    EXPECT_TRUE(corner.m_IsChosen());
    // A chosen corner that is not the last one drawn stays chosen.
    recorder.bTakeBack = false;
    corner.m_OnClick(CMPoint(100, 200), CPoint(10, 20), 1);
    EXPECT_TRUE(corner.m_IsChosen());
    recorder.bTakeBack = true;
    corner.m_OnClick(CMPoint(100, 200), CPoint(10, 20), 1);
    EXPECT_FALSE(corner.m_IsChosen());
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"release 100,200 10,20 1", "takeback 100,200", "takeback 100,200"}));
}

namespace {

class DisplayPoint : public ::testing::Test, public CreatorFloor {};

} // namespace

TEST_F(DisplayPoint, FourCases)
{
    // a: 0..4000 x 0..3000; b against a's right wall from y 1000 to 2000.
    CRoom* a = m_AddRect(0, 0, 4000, 3000);
    CRoom* b = m_AddRect(4100, 1000, 6000, 2000);
    m_Build();
    CNormalWall* pRightA = m_Wall(a, 1);
    ASSERT_EQ(pRightA->m_GetSectionCount(), 3);

    const struct {
        const char* pszName;
        CWall* pWall;
        int nSection;
        bool bStart, bEnd, bInner;
        const char* pszPoint;
    } cases[] = {
        // A span end after an outside section of another wall: the crossing of
        // the two face lines, moved out to the middle of the walls.
        {"end after another wall", m_Wall(a, 0), 0, false, true, false, "-50,-50"},
        {"end after another wall, inner", m_Wall(a, 0), 0, false, true, true, "0,0"},
        {"start after another wall", m_Wall(a, 0), 0, true, false, false, "-50,-50"},
        // A later section: after the shared section, at the neighbour's wall.
        {"later section", pRightA, 2, false, false, true, "4000,2000"},
        // The first section of a wall that follows a shared wall.
        {"off the perimeter", m_Wall(b, 0), 0, false, false, true, "4100,1000"},
        {"off the perimeter, middle", m_Wall(b, 0), 0, false, false, false, "4050,950"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(CRCAvailableCorner::m_CalcDisplayPoint(c.pWall, c.nSection, c.bInner, c.bStart, c.bEnd, 100)),
                  c.pszPoint)
            << c.pszName;
}
