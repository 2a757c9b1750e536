// The surveyor's road, stage 4 continued: after a perimeter wall was split
// with the splitter, its heat-loss band split from the section's menu and
// the sections' lengths typed on their pad in the energy view.

#include "screens/SurveyorRoadFixture.h"

#include "model/Floor.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "survey/HeatLoss.h"

using namespace screenstest;

namespace {

class SurveyorRoadSection : public SurveyorRoadFixture {
protected:
    // The perimeter wall that runs along the room wall.
    CPerimeterWall* perimeterWallOn(const CWall* pRoomWall)
    {
        CPerimeter* pPerimeter = floor()->m_GetPerimeter();
        for (int i = 0; pPerimeter != nullptr && i < pPerimeter->m_GetWallCount(); ++i)
            if (pPerimeter->m_GetWall(i)->m_HoldsSectionOn(pRoomWall))
                return pPerimeter->m_GetWall(i);
        return nullptr;
    }
    std::vector<int> lengths(const CWall* pRoomWall)
    {
        std::vector<int> result;
        const CPerimeterWall* pWall = perimeterWallOn(pRoomWall);
        for (int i = 0; pWall != nullptr && i < pWall->m_GetHeatLossSectionCount(); ++i)
            result.push_back(pWall->m_GetHeatLossSection(i)->m_GetLength());
        return result;
    }
    // A tap on the section's length label, then on the menu's row.
    void tapSectionRow(const CWall* pRoomWall, int nSection, const wchar_t* pszRow)
    {
        look();
        const CPerimeterWall* pWall = perimeterWallOn(pRoomWall);
        ASSERT_NE(pWall, nullptr);
        ASSERT_LT(nSection, pWall->m_GetHeatLossSectionCount());
        clickAt(pWall->m_GetHeatLossSection(nSection)->m_GetEdit()->m_GetLabelRect().CenterPoint());
        tapRow(pszRow);
    }
};

} // namespace

TEST_F(SurveyorRoadSection, SectionLengthsTypedOnThePadAfterTheWallWasSplit)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pFirst = floor()->m_GetRoom(0);
    m_App().m_SetEPCEnabled(true);
    m_Data().m_SetEPCMode(true);
    settle();
    CWall* pLeft = wallAt(pFirst, true, Bounds(*pFirst).left);
    ASSERT_NE(pLeft, nullptr);
    m_Interface().m_ClosePlanMenu();
    pressTop(L"splitter");
    m_Advance(1000);
    tapWall(pLeft, 1000);
    ASSERT_EQ(lastStep(), "Split wall");
    m_Interface().m_ClosePlanMenu();
    pressBottom(L"EpcView");
    settle();
    // The 3 m wall's band is one section until it is split in its middle.
    EXPECT_EQ(lengths(pLeft), (std::vector<int>{3000}));
    tapSectionRow(pLeft, 0, L"Split");
    EXPECT_EQ(lengths(pLeft), (std::vector<int>{1500, 1500}));

    // The first section grows into the next; the last grows back into the
    // one before it.
    tapSectionRow(pLeft, 0, L"Measure...");
    typeKeys(u"1");
    enter();
    EXPECT_EQ(lengths(pLeft), (std::vector<int>{1000, 2000}));
    EXPECT_EQ(lastStep(), "Measure");
    tapSectionRow(pLeft, 1, L"Measure...");
    typeKeys(u"2.5");
    enter();
    EXPECT_EQ(lengths(pLeft), (std::vector<int>{500, 2500}));
    // A length that leaves the one before nothing is refused.
    tapSectionRow(pLeft, 1, L"Measure...");
    typeKeys(u"3");
    enter();
    EXPECT_EQ(lengths(pLeft), (std::vector<int>{500, 2500}));
    snapshot("4-section-lengths");
}
