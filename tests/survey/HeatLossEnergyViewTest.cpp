#include "drawing/FixedMeasurer.h"
#include "drawing/RecordingDrawing.h"
#include "model/PerimeterPlan.h"
#include "model/StubInterface.h"

#include "editing/HeatLossClickItems.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testplan;

namespace {

// A 6000 x 3000 room alone on its floor, its perimeter built; the view at a
// tenth of a pixel per millimetre with the plan's origin at (100, 100).
struct EnergyFloor {
    explicit EnergyFloor(int32_t nPart = 0, bool bRoomInRoof = false)
    {
        plan.m_Mapping.m_SetBaseScale(0.1);
        plan.m_Mapping.m_SetOffset(CPoint(100, 100));
        pRoom = f.m_Room({{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}});
        pRoom->m_SetBuildingPart(nPart);
        pRoom->m_SetRoomInRoof(bRoomInRoof ? 1 : 0);
        f.m_Recalculate();
        pPerimeter = f.m_Rebuild().m_GetEditPerimeter();
    }
    // The perimeter wall along the room wall.
    CPerimeterWall_Edit* Wall(int nRoomWall) const
    {
        return WallStartingOn(*pPerimeter, pRoom->m_GetWall(nRoomWall))->m_GetEditWall();
    }
    CHeatLossSection_Edit* Section(int nRoomWall, int nIndex) const
    {
        return Wall(nRoomWall)->m_GetHeatLossSection(nIndex)->m_GetEdit();
    }

    PerimeterFloor f;
    TestPlan& plan = f.plan;
    CRoom* pRoom = nullptr;
    CPerimeter_Edit* pPerimeter = nullptr;
};

// Records what a section command asks of the application.
class RecordingInterface : public StubInterface {
public:
    using StubInterface::StubInterface;
    void m_SetChanged(const CString& strUndoName) override { calls.push_back("changed " + Narrow(strUndoName)); }
    void m_ClosePlanMenu() override { calls.emplace_back("close menu"); }
    void m_UpdateToolbars() override { calls.emplace_back("toolbars"); }
    void m_RedrawAll() override { calls.emplace_back("redraw"); }

    static std::string Narrow(const CString& text) { return std::string(text.imp.begin(), text.imp.end()); }

    std::vector<std::string> calls;
};

// A rectangle's four edges, readable in failure messages.
std::string Edges(const CRect& rc)
{
    return std::to_string(rc.left) + " " + std::to_string(rc.top) + " " + std::to_string(rc.right) + " " +
           std::to_string(rc.bottom);
}

} // namespace

TEST(HeatLossEnergyView, LabelTextAndStyleByTypePartAndShownExtension)
{
    const std::string metres = RecordingInterface::Narrow(Text::m_Length2String(6000, 1, false));
    const std::string feet = RecordingInterface::Narrow(Text::m_Length2String(6000, 0, false));
    constexpr Quorin::Units M = Quorin::Units::Metres;
    constexpr Quorin::Units F = Quorin::Units::Feet;
    const struct {
        int32_t nPart;
        bool bRoomInRoof;
        int32_t nType;
        int32_t nShown;
        Quorin::Units units;
        std::string text;
        int nStyle;
    } cases[] = {
        {0, false, HLT_HEATLOSS, 4, M, metres, 0},
        {0, false, HLT_PARTYWALL, 0, M, metres, 1},
        {0, false, HLT_ALTERNATIVE, 0, M, metres, 2},
        {0, false, HLT_HEATEDCORRIDOR, 4, M, metres, 3},
        {0, false, HLT_UNHEATEDCORRIDOR, 4, F, feet, 4},
        // Glazing counts only in building part 7.
        {0, false, HLT_GLAZED, 4, M, metres, 0},
        {7, false, HLT_GLAZED, 7, M, metres, 4},
        {0, false, HLT_EXCLUDED, 4, M, "n/a", 3},
        {0, false, 9, 0, M, "n/a", 3},
        // In a room in the roof a party wall counts as excluded.
        {0, true, HLT_PARTYWALL, 4, M, "n/a", 3},
        {0, true, HLT_ALTERNATIVE, 4, M, metres, 2},
        // The whole house, or another building part: no label.
        {0, false, HLT_HEATLOSS, 8, M, "", 3},
        {0, false, HLT_PARTYWALL, 2, M, "", 3},
    };
    FixedMeasurer measurer;
    for (const auto& c : cases) {
        EnergyFloor e(c.nPart, c.bRoomInRoof);
        CHeatLossSection_Edit* pSection = e.Section(0, 0);
        pSection->m_SetType(c.nType);
        int nStyle = -1;
        EXPECT_EQ(RecordingInterface::Narrow(pSection->m_GetLabel(c.nShown, c.units, nStyle)), c.text)
            << c.nPart << " " << c.nType << " " << c.nShown;
        EXPECT_EQ(nStyle, c.nStyle) << c.nPart << " " << c.nType << " " << c.nShown;
        const CRect rc = pSection->m_LayoutLabel(&e.plan.m_Mapping, c.units, &measurer, c.nShown,
                                                 CRect(0, 0, 1024, 768));
        EXPECT_EQ(rc.IsRectNull(), c.text.empty()) << c.nPart << " " << c.nType << " " << c.nShown;
    }
}

TEST(HeatLossEnergyView, TheLabelsPrintTheLengthInThePlansUnits)
{
    // The drawing carries the plan's units: the labels are laid out
    // and printed in the same units, a 6 m wall as 6.00m in a metric plan
    // and as 19'8" in feet (236.2 inches).
    const struct {
        Quorin::Units units;
        const char* pszText;
    } cases[] = {{Quorin::Units::Metres, "6.00m"}, {Quorin::Units::Feet, "19'8\""}};
    for (const auto& c : cases) {
        EnergyFloor e;
        FixedMeasurer measurer;
        e.pPerimeter->m_LayoutHeatLossLabels(&e.plan.m_Mapping, c.units, &measurer, 4,
                                             CRect(0, 0, 1024, 768));
        RecordingDrawing drawing(&e.plan.m_Mapping, nullptr, c.units);
        e.Wall(0)->m_DrawHeatLossLabels(drawing, &measurer, 4);
        ASSERT_FALSE(drawing.texts.empty()) << Quorin::StoredUnits(c.units);
        EXPECT_EQ(drawing.texts.front(), c.pszText) << Quorin::StoredUnits(c.units);
    }
}

TEST(HeatLossEnergyView, LabelsSitOnTheirBandsInsideTheViewAndAnswerTaps)
{
    EnergyFloor e;
    e.Wall(0)->m_SplitSection(0);
    FixedMeasurer measurer;
    // The top wall's band runs from y = -200 to 0 mm (80 to 100 pixels),
    // its outer line reaching the corners 200 mm beyond the room: the
    // labels, 44 by 18 pixels, are centred on the bands' centroids, x 1450
    // and 4550 mm (245 and 555 pixels).
    e.pPerimeter->m_LayoutHeatLossLabels(&e.plan.m_Mapping, Quorin::Units::Metres, &measurer, 4, CRect(0, 0, 1024, 768));
    CHeatLossSection_Edit* pFirst = e.Section(0, 0);
    CHeatLossSection_Edit* pSecond = e.Section(0, 1);
    EXPECT_EQ(Edges(pSecond->m_GetLabelRect()), "533 81 577 99");
    EXPECT_EQ(Edges(pFirst->m_GetLabelRect()), "223 81 267 99");
    // A view that starts lower keeps the whole box inside it.
    e.pPerimeter->m_LayoutHeatLossLabels(&e.plan.m_Mapping, Quorin::Units::Metres, &measurer, 4, CRect(0, 95, 1024, 768));
    EXPECT_EQ(Edges(pSecond->m_GetLabelRect()), "533 95 577 113");

    CClickList list;
    e.pPerimeter->m_AddClickItems(list);
    EXPECT_EQ(list.m_GetCount(), 5u) << "one per heat-loss section of the four walls";
    ClickItem* pHit = list.m_HitTest(e.plan.m_Mapping, CPoint(555, 99));
    ASSERT_NE(pHit, nullptr);
    EXPECT_EQ(pHit->m_GetKind(), -1);
    EXPECT_TRUE(pHit->m_IsForHeatLossSection(pSecond));
    EXPECT_FALSE(pHit->m_IsForHeatLossSection(pFirst));
    EXPECT_EQ(list.m_HitTest(e.plan.m_Mapping, CPoint(400, 100)), nullptr) << "between the labels";
    // A tap does nothing until the section menu exists.
    pHit->m_OnClick(nullptr, e.plan.m_Mapping, CPoint(555, 99));

    // With the whole house shown no section has a label, and the empty
    // rectangles take no tap, not even at the view's corner.
    e.pPerimeter->m_LayoutHeatLossLabels(&e.plan.m_Mapping, Quorin::Units::Metres, &measurer, 8, CRect(0, 0, 1024, 768));
    EXPECT_TRUE(pSecond->m_GetLabelRect().IsRectNull());
    list.m_RemoveAll();
    e.pPerimeter->m_AddClickItems(list);
    EXPECT_EQ(list.m_HitTest(e.plan.m_Mapping, CPoint(0, 0)), nullptr);
    EXPECT_EQ(list.m_HitTest(e.plan.m_Mapping, CPoint(555, 90)), nullptr);
}

TEST(HeatLossEnergyView, NumberPadSetsTheLengthOfASection)
{
    EnergyFloor e;
    CPerimeterWall_Edit* pWall = e.Wall(0);
    ASSERT_EQ(pWall->m_GetRunLength(), 6000);
    pWall->m_SplitSection(0);
    pWall->m_SplitSection(1);
    ASSERT_EQ(Sections(*pWall), (SectionList{{0, 3000, 0}, {3000, 4500, 0}, {4500, 0, 0}}));
    testplan::TestApp* pApp = &e.plan.m_App;

    // 2000 for the last of three: it starts 2000 before the end, and the
    // second ends there.
    EXPECT_FALSE(e.Section(0, 2)->m_SetLength(2000));
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 3000, 0}, {3000, 4000, 0}, {4000, 0, 0}}));
    EXPECT_EQ(ChainWall(e.pRoom, 0)->m_GetHeatLossInfos()[2].m_GetStart(), 4000) << "the room wall's copy";

    // Any other section moves its end; the next one follows once the
    // posted layout runs.
    EXPECT_FALSE(e.Section(0, 0)->m_SetLength(1000));
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 1000, 0}, {3000, 4000, 0}, {4000, 0, 0}}));
    ASSERT_TRUE(pApp->m_HasPostedActions());
    pApp->m_ProcessActionQueue();
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 1000, 0}, {1000, 4000, 0}, {4000, 0, 0}}));
    // The outlines follow.
    EXPECT_EQ(e.Section(0, 1)->m_GetLabelLength(), 3000.0);

    // A length past the end of the run drops the sections pushed out.
    EXPECT_FALSE(e.Section(0, 0)->m_SetLength(7000));
    pApp->m_ProcessActionQueue();
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 0, 0}}));
    // A lone section keeps the whole run.
    EXPECT_FALSE(e.Section(0, 0)->m_SetLength(2000));
    pApp->m_ProcessActionQueue();
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 0, 0}}));
}

TEST(HeatLossEnergyView, SettingTheTypeRecordsTheChangeAndKeepsTheData)
{
    EnergyFloor e;
    RecordingInterface iface(&e.plan);
    ASSERT_EQ(e.pPerimeter->m_bHasHeatLossData, 0);
    CHeatLossSection_Edit* pSection = e.Section(1, 0);
    pSection->m_SetHeatLossType(&iface, HLT_PARTYWALL);
    EXPECT_EQ(pSection->m_GetType(), HLT_PARTYWALL);
    EXPECT_TRUE(pSection->m_IsHeatLossType(HLT_PARTYWALL));
    EXPECT_EQ(e.pPerimeter->m_bHasHeatLossData, 1);
    EXPECT_EQ(ChainWall(e.pRoom, 1)->m_GetHeatLossInfos().at(0).m_GetType(), HLT_PARTYWALL);
    EXPECT_EQ(iface.calls,
              (std::vector<std::string>{"changed Set HeatLossType", "close menu", "toolbars", "redraw"}));

    // A rebuilt perimeter takes the type over.
    e.pPerimeter = e.f.m_Rebuild().m_GetEditPerimeter();
    EXPECT_EQ(e.Section(1, 0)->m_GetType(), HLT_PARTYWALL);
}
