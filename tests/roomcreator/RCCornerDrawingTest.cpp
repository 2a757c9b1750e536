// The corner decorations of the room being drawn: size labels from 201 mm,
// the ruler along the dragged wall with the wall's own tick, the angle
// labels of a slanted new wall, and in Cairo pixels the red band towards
// the temporary corner and the red cross of a corner the room cannot turn
// at.

#include "CreatorFixture.h"

#include "drawing/RecordingDrawing.h"
#include "platform/CairoCanvas.h"
#include "roomcreator/RCCornerDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace rctest;

namespace {

struct DrawnRoom {
    CreatorFloor floor;
    CRoomCreator_Edit creator{floor.pFloor, nullptr, nullptr, 0, false, CreatorFloor::kThickness};
    RecordingDrawing drawing{&floor.mapping};
    RCDrawContext ctx{drawing, floor.mapping};

    void m_Add(const CRCChosenCorner& corner) { creator.m_ChosenCorners.m_Append(corner); }
    int m_Count(const std::string& text) const
    {
        return static_cast<int>(std::count(drawing.texts.begin(), drawing.texts.end(), text));
    }
};

} // namespace

TEST(RCCornerDrawing, AWallOf200mmHasNoSizeLabel)
{
    for (const int nShown : {200, 201}) {
        SCOPED_TRACE(nShown);
        DrawnRoom room;
        room.m_Add(WallCorner(&room.creator, CMPoint(0, 0), CMPoint(3000, 0), nShown));
        room.m_Add(WallCorner(&room.creator, CMPoint(3000, 0), CMPoint(3000, 2000), 1900));
        room.m_Add(WallCorner(&room.creator, CMPoint(3000, 2000), CMPoint(0, 0), 3500));
        CRCCornerDrawing::m_DrawCorner(room.ctx, room.creator, 0, false);
        EXPECT_EQ(room.drawing.texts.size(), nShown == 200 ? 0u : 1u);
        EXPECT_EQ(room.m_Count("0.20m"), nShown == 200 ? 0 : 1);
        // A typed entry in the number pad hides the label.
        room.drawing.texts.clear();
        room.ctx.bTypedEntry = true;
        CRCCornerDrawing::m_DrawCorner(room.ctx, room.creator, 0, false);
        EXPECT_TRUE(room.drawing.texts.empty());
    }
}

TEST(RCCornerDrawing, TheRulerOfA5200mmWallIs12mLongWithTheWallsOwnTickHighlighted)
{
    // 12 m is 5200 rounded down to 4 m, plus 8 m.
    for (const int nShown : {5200, 5250}) {
        SCOPED_TRACE(nShown);
        DrawnRoom room;
        const CRCChosenCorner corner = WallCorner(&room.creator, CMPoint(0, 0), CMPoint(5200, 0), nShown);
        CRCCornerDrawing::m_DrawRulerForWall(room.ctx, corner, false);
        // The base line first, 1200 pixels at 10 mm a pixel.
        const auto& calls = room.drawing.calls;
        const auto itBase = std::find_if(calls.begin(), calls.end(),
                                         [](const std::string& c) { return c.rfind("lineD", 0) == 0; });
        ASSERT_NE(itBase, calls.end());
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_EQ(std::sscanf(itBase->c_str(), "lineD %lf,%lf %lf,%lf", &x1, &y1, &x2, &y2), 4);
        EXPECT_DOUBLE_EQ(x2 - x1, 1200.0);
        EXPECT_DOUBLE_EQ(y2 - y1, 0.0);
        // Labelled ticks every metre: 1.00m to 12.00m.
        EXPECT_EQ(room.m_Count("1.00m"), 1);
        EXPECT_EQ(room.m_Count("12.00m"), 1);
        // The highlight pen (0x0000AA, 2 wide): the tick with the wall's own
        // text and the marker line. A length between the ticks has none,
        // and its marker line is thin.
        EXPECT_EQ(room.drawing.count("pen 170 2 0"), nShown == 5250 ? 2 : 0);
        EXPECT_EQ(room.drawing.count("pen 6710784 1 0"), nShown == 5250 ? 0 : 1);
    }
}

TEST(RCCornerDrawing, ARightAngleBetweenSlantedWallsIsLabelledTwice)
{
    // P at (2000, 2000) after a wall from (0, 0); the new wall to the
    // temporary corner turns a right angle (slanted) or runs level.
    for (const bool bSlanted : {true, false}) {
        SCOPED_TRACE(bSlanted);
        DrawnRoom room;
        room.m_Add(Corner(&room.creator, 0, 0));
        room.m_Add(Corner(&room.creator, 2000, 2000));
        CRCChosenCorner temporary = Corner(&room.creator, 4000, bSlanted ? 0 : 2000);
        temporary.m_bTemp = true;
        room.m_Add(temporary);
        room.creator.m_ChosenCorners.m_DrawAngleLabels(room.ctx, room.creator);
        EXPECT_EQ(room.m_Count("90.0\xC2\xB0"), bSlanted ? 2 : 0);
        EXPECT_EQ(room.drawing.texts.size(), bSlanted ? 2u : 0u);
    }
    // Not while the quick room is offered.
    DrawnRoom room;
    room.m_Add(Corner(&room.creator, 0, 0));
    room.m_Add(Corner(&room.creator, 2000, 2000));
    CRCChosenCorner temporary = Corner(&room.creator, 4000, 0);
    temporary.m_bTemp = true;
    room.m_Add(temporary);
    room.ctx.bQuickRoomStage = true;
    room.creator.m_ChosenCorners.m_DrawAngleLabels(room.ctx, room.creator);
    EXPECT_TRUE(room.drawing.texts.empty());
}

namespace {

class RCCornerCairo : public CairoCanvas {
protected:
    CZORMapping m_TenMm = TenMillimetrePixels();
};

} // namespace

TEST_F(RCCornerCairo, TheWallTowardsTheTemporaryCornerIsARedBand)
{
    CRoomCreator_Edit creator(nullptr, nullptr, nullptr, 0, false, 100);
    RCDrawContext ctx{*m_pDrawing, m_TenMm};
    // A band 10 pixels deep below y = 50 from x = 20 to 180 for the red
    // wall, and one below y = 150 for a wall to a real corner.
    const CRCChosenCorner redWall = WallCorner(&creator, CMPoint(200, 500), CMPoint(1800, 500), 1600);
    const CRCChosenCorner plainWall = WallCorner(&creator, CMPoint(200, 1500), CMPoint(1800, 1500), 1600);
    ASSERT_EQ(redWall.m_ptInner, CMPoint(200, 600));
    CRCCornerDrawing::m_DrawWallBand(ctx, redWall, true);
    CRCCornerDrawing::m_DrawWallBand(ctx, plainWall, false);
    const int band = pixel(100, 55);
    EXPECT_EQ(band, CRCCornerDrawing::kTemporaryBandColour);
    EXPECT_GT(red(band), 0xC0);
    EXPECT_LT(blue(band), 0x40);
    EXPECT_EQ(pixel(100, 155), CRCCornerDrawing::kBandColour);
    EXPECT_EQ(pixel(100, 100), kWhite);
}

TEST_F(RCCornerCairo, ACornerTheRoomCannotTurnAtGetsARedCircledCross)
{
    CRoomCreator_Edit creator(nullptr, nullptr, nullptr, 0, false, 100);
    RCDrawContext ctx{*m_pDrawing, m_TenMm};
    CRCCornerDrawing::m_DrawInvalidCornerCross(ctx, CMPoint(1000, 1000));
    // The ring of radius 20 around (100, 100), the strokes through the
    // centre at 45 and 135 degrees; white between them.
    for (const CPoint& pt : {CPoint(120, 100), CPoint(100, 80), CPoint(100, 100), CPoint(107, 107), CPoint(92, 107)})
        EXPECT_EQ(pixel(pt.x, pt.y), kRed) << pt.x << "," << pt.y;
    EXPECT_EQ(pixel(100, 110), kWhite);
    EXPECT_EQ(pixel(150, 100), kWhite);
}

TEST(RCCornerDrawing, TheDraggedWallGetsARulerOrTheDimensionsOfASlantedWall)
{
    // Three real corners and the temporary one; the wall being dragged
    // starts at (3000, 2000), level or slanted.
    for (const bool bSlanted : {false, true}) {
        SCOPED_TRACE(bSlanted);
        DrawnRoom room;
        const CMPoint ptTemporary(bSlanted ? 1000 : 0, bSlanted ? 3500 : 2000);
        room.m_Add(WallCorner(&room.creator, CMPoint(0, 0), CMPoint(3000, 0), 3000));
        room.m_Add(WallCorner(&room.creator, CMPoint(3000, 0), CMPoint(3000, 2000), 2000));
        room.m_Add(WallCorner(&room.creator, CMPoint(3000, 2000), ptTemporary, 2500));
        CRCChosenCorner temporary = WallCorner(&room.creator, ptTemporary, CMPoint(0, 0), 2000);
        temporary.m_bTemp = true;
        room.m_Add(temporary);
        room.creator.m_ptDragger = ptTemporary;
        room.creator.m_lineTrialInner = CLine(CMPoint(100, 2000), CMPoint(100, 100));
        room.creator.m_ChosenCorners.m_DrawCorners(room.ctx, room.creator);
        // The ruler's labels only along a level wall; grey dimensions for
        // both.
        EXPECT_EQ(room.m_Count("1.00m") > 0, !bSlanted);
        EXPECT_GT(room.drawing.count("pen 8421504 1 0"), 0);
        // The wall ending at the temporary corner is drawn red.
        EXPECT_EQ(room.drawing.count("brush " + std::to_string(CRCCornerDrawing::kTemporaryBandColour) + " 0 255"), 1);
    }
}

TEST_F(RCCornerCairo, AStartedRoomWithTheWallBeingDragged)
{
    // Two walls drawn, the third dragged towards (200, 1500); a render for
    // a person to look at, and the red band of the dragged wall.
    CreatorFloor floor;
    CRoomCreator_Edit creator(floor.pFloor, nullptr, nullptr, 0, false, CreatorFloor::kThickness);
    CRCChosenCornerList& list = creator.m_ChosenCorners;
    list.m_Append(WallCorner(&creator, CMPoint(200, 200), CMPoint(1600, 200), 1400));
    list.m_Append(WallCorner(&creator, CMPoint(1600, 200), CMPoint(1600, 1500), 1300));
    list.m_Append(WallCorner(&creator, CMPoint(1600, 1500), CMPoint(200, 1500), 1400));
    CRCChosenCorner temporary = WallCorner(&creator, CMPoint(200, 1500), CMPoint(200, 200), 1300);
    temporary.m_bTemp = true;
    list.m_Append(temporary);
    creator.m_ptDragger = CMPoint(200, 1500);
    creator.m_bChanged = true;
    creator.m_bLastCornerValid = true;
    RCDrawContext ctx{*m_pDrawing, m_TenMm};
    RCDrawState state;
    state.rcView = CRect(0, 0, 200, 200);
    creator.m_DrawCreator(ctx, state);
    // The wall from (160, 150) to (20, 150) on the screen, 10 pixels deep
    // above its corner line.
    const int band = pixel(90, 145);
    EXPECT_GT(red(band), 0xC0);
    EXPECT_LT(green(band), 0x60);
    EXPECT_EQ(pixel(90, 25), CRCCornerDrawing::kBandColour);
}
