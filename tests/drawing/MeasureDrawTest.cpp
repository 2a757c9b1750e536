/*
 * Checks the drawing of dimension lines, their arrowheads and their labels by comparing the calls
 * a RecordingDrawing keeps. The first tests call DrawDimensionLine on a bare line; the
 * RoomMeasures tests build a room in a plan, tie its measures to the walls and draw them as a
 * pair, through the room or through its area. The fixtures share one mapping of 0.1 pixels per
 * millimetre, so 1000 mm in the model appears as 100 in the recorded calls. Lines and draw
 * positions handed back by the code are in millimetres, while label boxes are in pixels.
 */
#include "FixedMeasurer.h"
#include "RecordingDrawing.h"

#include "drawing/MeasureDraw.h"
#include "geometry/Mapping.h"
#include "model/Measures.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// At a tenth of a pixel per millimetre: 6 pixels are 60 millimetres.
class MeasureDrawTest : public ::testing::Test {
protected:
    // The screen rectangle is global and the scale decides the recorded coordinates, so both are
    // set before each test.
    void SetUp() override
    {
        SetScreenRect(CRect(0, 0, 1024, 768));
        mapping.m_SetBaseScale(0.1);
    }

    // Tells whether a call was recorded with exactly these arguments.
    bool has(const std::string& call) const
    {
        return std::find(drawing.calls.begin(), drawing.calls.end(), call) != drawing.calls.end();
    }

    CZORMapping mapping;
    // Keeps a pointer to mapping, which therefore has to be declared before it.
    RecordingDrawing drawing{&mapping};
};

TEST_F(MeasureDrawTest, DimensionLineWithArrowsAnswersTheLineBetweenThem)
{
    const CLine line(CMPoint(0, 0), CMVector(1000, 0));
    const CLine result = DrawDimensionLine(drawing, mapping, line, 0x808080, 2, false, true, true, -1, kNoEnlargedEnd);
    EXPECT_EQ(drawing.calls, (std::vector<std::string>{"pen 8421504 2 0", "line 0,0 100,0", "brush 8421504 0 255",
                                                        "poly 0,0 6,-6 6,6 fill", "poly 100,0 94,6 94,-6 fill"}));
    // The arrow size in millimetres in from each end.
    EXPECT_EQ(result.m_ptStart, CMPoint(6, 0));
    EXPECT_EQ(result.m_GetEndPoint(), CMPoint(994, 0));

    RecordingDrawing enlarged(&mapping);
    // Size 8 replaces the 6 that -1 gave above, and end 0 is the enlarged one, which makes 8 + 2 =
    // 10. With the second arrow switched off, the line's end stays at 1000.
    const CLine bigger = DrawDimensionLine(enlarged, mapping, line, 0, 2, false, true, false, 8, 0);
    EXPECT_EQ(enlarged.count("poly 0,0 10,-10 10,10 fill"), 1) << "8 pixels and 2 more at the enlarged start";
    EXPECT_EQ(enlarged.count("poly"), 1);
    EXPECT_EQ(bigger.m_ptStart, CMPoint(10, 0));
    EXPECT_EQ(bigger.m_GetEndPoint(), CMPoint(1000, 0));
}

TEST_F(MeasureDrawTest, ExtensionLinesAndThePullIn)
{
    const CLine line(CMPoint(0, 0), CMVector(1000, 0));
    DrawDimensionLine(drawing, mapping, line, 0x808080, 1, true, false, false, -1, kNoEnlargedEnd);
    EXPECT_EQ(drawing.calls, (std::vector<std::string>{"pen 8421504 1 1", "line 0,1000 0,-1000",
                                                        "line 100,1000 100,-1000", "pen 8421504 1 1",
                                                        "line 2,0 98,0"}));
}

// A 4 x 3 m room whose first area's measures run between its walls.
class RoomMeasures : public MeasureDrawTest {
protected:
    // Overrides the base SetUp, so it has to call it first: the scale must be in place before the
    // room is made and its measures are anchored through the mapping. The pair is fetched from the
    // first set of measures.
    void SetUp() override
    {
        MeasureDrawTest::SetUp();
        plan.m_pMappingOverride = &mapping;
        pRoom = testplan::AddTitledRoom(plan, &mapping, pFloor, pFactory.get(),
                                        {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
        pArea = pRoom->m_GetFirstNamedArea();
        pArea->m_AnchorMeasuresToWalls(&mapping, pArea->m_GetMeasures(), pArea->m_GetMeasures2());
        pPair = pArea->m_GetMeasures()->m_GetMeasurePair();
    }

    // The plan comes before the floor and factory made from it, because members are initialised in
    // this order. The base fixture's mapping, which the plan points to, outlives the plan.
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CRoom* pRoom = nullptr;
    CNamedArea* pArea = nullptr;
    CMeasurePair* pPair = nullptr;
};

TEST_F(RoomMeasures, ColouredWhileMeasuredBetweenTwoWalls)
{
    DrawMeasureLines(*pPair, drawing, mapping, nullptr, false);
    EXPECT_EQ(drawing.count("pen 8421504 2 0"), 4) << "two lines drawn twice, grey";
    EXPECT_EQ(drawing.count("pen 8421504 1 1"), 0) << "no extension lines";

    RecordingDrawing labelled(&mapping);
    // The last argument turns the colours on: 192 is 0x0000C0, red, and 32768 is 0x008000, green.
    DrawMeasureLines(*pPair, labelled, mapping, nullptr, true);
    EXPECT_EQ(labelled.count("pen 192 2 0"), 2) << "the width line red";
    EXPECT_EQ(labelled.count("pen 32768 2 0"), 2) << "the height line green";

    // Releasing one end is enough to turn the whole width line grey. The two grey pens are its two
    // passes; the height line, still tied at both ends, adds none.
    pPair->m_GetWidthLine()->m_ResetStart();
    RecordingDrawing free(&mapping);
    DrawMeasureLines(*pPair, free, mapping, nullptr, true);
    EXPECT_EQ(free.count("pen 192 2 0"), 0) << "a free end stays grey";
    EXPECT_EQ(free.count("pen 8421504 2 0"), 2);
}

TEST_F(RoomMeasures, AreasDrawTheirMeasureLinesWithoutLabels)
{
    pRoom->m_DrawAreas(nullptr, drawing, false);
    EXPECT_EQ(drawing.count("pen 8421504 2 0"), 4) << "both lines grey, drawn twice";
    EXPECT_EQ(drawing.count("rect"), 0) << "no label boxes";
    EXPECT_TRUE(drawing.texts.empty());
}

TEST_F(RoomMeasures, CrossingLinesArePulledApartAndTheirEndsDrawnInset)
{
    // The lines cross at (1000, 1000), the middle of both, so the width line is drawn lower down
    // while its anchors keep their place.
    CMeasureLine& width = *pPair->m_GetWidthLine();
    CMeasureLine& height = *pPair->m_GetHeightLine();
    width.m_GetStart()->m_SetAtPoint(CMPoint(0, 1000), false);
    width.m_GetEnd()->m_SetAtPoint(CMPoint(2000, 1000), false);
    height.m_GetStart()->m_SetAtPoint(CMPoint(1000, 0), false);
    height.m_GetEnd()->m_SetAtPoint(CMPoint(1000, 2000), false);

    // The selected start of the height line gets the larger arrowhead.
    DrawMeasureLines(*pPair, drawing, mapping, height.m_GetStart(), true);
    // 50 pixels (500) down the height line, pulled in by 2 pixels at each end.
    EXPECT_TRUE(has("line 2,150 198,150"));
    // 28 is the pull-in of 2 pixels, 20 mm, plus 8 for the arrowhead; the far end is 2000 - 28 =
    // 1972.
    EXPECT_EQ(width.m_GetStart()->m_GetDrawPos(), CMPoint(28, 1500));
    EXPECT_EQ(width.m_GetEnd()->m_GetDrawPos(), CMPoint(1972, 1500));
    // The selected end has 2 more for its larger arrowhead: 20 + 10 = 30.
    EXPECT_EQ(height.m_GetStart()->m_GetDrawPos(), CMPoint(1000, 30));
    EXPECT_EQ(height.m_GetEnd()->m_GetDrawPos(), CMPoint(1000, 1972));
    EXPECT_EQ(width.m_GetStart()->m_GetPos(), CMPoint(0, 1000)) << "the anchors stay";
}

TEST_F(RoomMeasures, LabelsOfTheAreaWithTheirKinds)
{
    FixedMeasurer measurer;
    RecordingDrawing metric(&mapping, nullptr);
    pArea->m_DrawMeasures(metric, &measurer, true, 1, nullptr);
    // 128 is 0x000080 and 8388608 is 0x800000, the fills LabelTest expects for kinds 0 and 1
    // without highlight.
    EXPECT_EQ(metric.count("brush 128 0 255"), 1) << "the width label, kind 0";
    EXPECT_EQ(metric.count("brush 8388608 0 255"), 1) << "the height label, kind 1";
    // Two labels with a length and a caption each. The check must stop the test, since indexing a
    // shorter vector is undefined.
    ASSERT_EQ(metric.texts.size(), 4u);
    EXPECT_EQ(metric.texts[1], "...") << "no caption";

    RecordingDrawing second(&mapping);
    pArea->m_DrawMeasures(second, &measurer, true, 2, nullptr);
    // Two sets of two labels with two texts each.
    EXPECT_EQ(second.texts.size(), 8u) << "the second set's labels, then the first set's";
}

TEST_F(RoomMeasures, LabelsInThePlansUnits)
{
    // The drawing holds the plan's units: 4000 by 3000 in metres,
    // then in feet and inches (157.48 and 118.11 inches, to the nearest inch).
    FixedMeasurer measurer;
    RecordingDrawing metres(&mapping, nullptr, Quorin::Units::Metres);
    pArea->m_DrawMeasures(metres, &measurer, true, 1, nullptr);
    ASSERT_EQ(metres.texts.size(), 4u);
    // Length and caption alternate, so index 0 is the width's length and index 2 the height's.
    EXPECT_EQ(metres.texts[0], "4.00m");
    EXPECT_EQ(metres.texts[2], "3.00m");

    RecordingDrawing feet(&mapping, nullptr, Quorin::Units::Feet);
    pArea->m_DrawMeasures(feet, &measurer, true, 1, nullptr);
    ASSERT_EQ(feet.texts.size(), 4u);
    // 157.48 inches round to 157, which is 13 feet (156) and 1 inch.
    EXPECT_EQ(feet.texts[0], "13'1\"");
    EXPECT_EQ(feet.texts[2], "9'10\"");
}

TEST(MeasureLabel, LengthAndCaptionInAGrownBox)
{
    FixedMeasurer measurer;
    RecordingDrawing drawing;
    // The empty caption is shown as "...", so the label has two lines and its box grows in height.
    // It keeps its width, because 30 + 4 for "3.00m" fits into 45. The left edge is 100 - 22 = 78,
    // with 45 / 2 cut to 22.
    const CRect box = DrawMeasureLabel(drawing, &measurer, Quorin::Units::Metres, 3000, CString(), CPoint(100, 100), 0);
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"3.00m", "..."}));
    EXPECT_EQ(box, CRect(78, 84, 123, 116)) << "45 x 18 about the point, 7 more above and below";
}

} // namespace
