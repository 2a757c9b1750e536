// The surveyor's road in the energy survey: a heat-loss type set on a wall
// stays on that wall, with the same lengths, whenever the plan is read back
// (an undo step, a reopened file) and its perimeter rebuilt.

#include "screens/SurveyorRoadFixture.h"

#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "survey/HeatLoss.h"

#include <map>
#include <tuple>

using namespace screenstest;

namespace {

// A perimeter wall's heat-loss sections as (start, end, stored type), by the
// room and wall the wall starts on.
using SectionList = std::vector<std::tuple<int, int, int>>;
using PerimeterPicture = std::map<std::pair<int, int>, SectionList>;

class SurveyorRoadHeatLoss : public SurveyorRoadFixture {
protected:
    void energySurvey()
    {
        m_App().m_SetEPCEnabled(true);
        m_Data().m_SetEPCMode(true);
        settle();
        m_Interface().m_ClosePlanMenu();
    }
    // The wall's type chosen from its menu: "Heat loss..." then the type.
    void setType(CWall* pWall, const wchar_t* pszType)
    {
        m_Advance(1000);
        tapWall(pWall, 1000);
        // A wall of a room that is not the current one: the first tap makes
        // its room current, the second opens the wall's menu.
        if (menu() == nullptr) {
            m_Advance(1000);
            tapWall(pWall, 1000);
        }
        tapRow(L"Heat loss...");
        tapRow(pszType);
        m_Interface().m_ClosePlanMenu();
    }
    CPerimeter* perimeter() { return floor()->m_GetPerimeter(m_Interface().m_GetMapping(), true, 1); }
    // Each perimeter wall's sections by the room wall it starts on.
    PerimeterPicture picture()
    {
        PerimeterPicture result;
        CPerimeter* pPerimeter = perimeter();
        for (int i = 0; pPerimeter != nullptr && i < pPerimeter->m_GetWallCount(); ++i) {
            const CPerimeterWall* pWall = pPerimeter->m_GetWall(i);
            const CWall* pRoomWall = pWall->m_GetFirstRoomWall();
            SectionList sections;
            for (int j = 0; j < pWall->m_GetHeatLossSectionCount(); ++j) {
                const CHeatLossSection* p = pWall->m_GetHeatLossSection(j);
                sections.emplace_back(p->m_GetStart(), p->m_GetEnd(), p->m_GetType());
            }
            result[{pRoomWall->m_GetRoom()->m_GetId(), pRoomWall->m_GetId()}] = sections;
        }
        return result;
    }
    // The floor's heat-loss and unheated-corridor lengths.
    std::pair<int, int> lengths()
    {
        CPerimeter* pPerimeter = perimeter();
        return {pPerimeter->m_GetHeatLossLength(m_Interface().m_GetMapping(), -1),
                pPerimeter->m_GetUnheatedCorridorLength(m_Interface().m_GetMapping(), -1)};
    }
};

} // namespace

TEST_F(SurveyorRoadHeatLoss, ATypeStaysOnItsWallThroughReadBackRebuildAndReopening)
{
    // The 4 x 3 m room and the 3 x 3 m quick room beside it, 100 mm apart:
    // runs of 7100 along the top and the bottom, 3000 at each end.
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    energySurvey();
    CRoom* pFirst = floor()->m_GetRoom(0);
    CWall* pLeft = wallAt(pFirst, true, Bounds(*pFirst).left);
    ASSERT_NE(pLeft, nullptr);
    const std::pair<int, int> leftKey{pFirst->m_GetId(), pLeft->m_GetId()};
    setType(pLeft, L"U/H corr. + alt wall");
    EXPECT_EQ(lastStep(), "Set HeatLossType");
    const PerimeterPicture set = picture();
    ASSERT_EQ(set.size(), 4u);
    EXPECT_EQ(set.at(leftKey), (SectionList{{0, 0, HLT_UNHEATEDCORRIDOR}}));
    // Every run loses heat, 2 x 7100 + 2 x 3000; the left run through the
    // unheated corridor.
    EXPECT_EQ(lengths(), std::make_pair(20200, 3000));

    // Read back from its undo step, as an undo or a recovery reads it, then
    // rebuilt once more by the next command that asks for the perimeter.
    m_Interface().m_RestoreLastStep();
    settle();
    EXPECT_EQ(picture(), set);
    EXPECT_EQ(lengths(), std::make_pair(20200, 3000));
    floor()->m_RebuildPerimeter(m_Interface().m_GetMapping(), 1);
    EXPECT_EQ(picture(), set);
    EXPECT_EQ(lengths(), std::make_pair(20200, 3000));
    EXPECT_TRUE(m_Data().m_GetLoadIssues().empty());

    // Saved offline, closed and reopened from the offline list.
    m_Advance(1000);
    saveCloseAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(picture(), set);
    EXPECT_EQ(lengths(), std::make_pair(20200, 3000));
}
