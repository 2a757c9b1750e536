// What the creator draws while a room is drawn: the start hints, the
// grabber or the cross of an invalid last corner, the dragger and its hint,
// the hit squares its click items use and the extent the preview fits.

#include "CreatorFixture.h"

#include "drawing/RecordingDrawing.h"
#include "roomcreator/RCCornerDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace rctest;

namespace {

// Three real corners of a room drawn clockwise from (0, 0), nothing pressed.
struct StartedRoom {
    CreatorFloor floor;
    CRoomCreator_Edit creator{floor.pFloor, nullptr, nullptr, 0, false, CreatorFloor::kThickness};
    RecordingDrawing drawing{&floor.mapping};
    RCDrawContext ctx{drawing, floor.mapping};
    RCDrawState state;

    StartedRoom()
    {
        CRCChosenCornerList& list = creator.m_ChosenCorners;
        list.m_Append(WallCorner(&creator, CMPoint(0, 0), CMPoint(3000, 0), 3000));
        list.m_Append(WallCorner(&creator, CMPoint(3000, 0), CMPoint(3000, 2000), 2000));
        list.m_Append(WallCorner(&creator, CMPoint(3000, 2000), CMPoint(0, 0), 3600));
        creator.m_bChanged = true;
        creator.m_bLastCornerValid = true;
        state.rcView = CRect(0, 0, 800, 600);
    }
    bool m_Drew(const std::string& prefix) const
    {
        return std::any_of(drawing.texts.begin(), drawing.texts.end(),
                           [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    }
};

} // namespace

TEST(RoomCreatorDrawing, NoStartHintInCopyModeOnAnUpperFloor)
{
    for (const bool bCopyMode : {false, true}) {
        StartedRoom room;
        room.creator.m_ChosenCorners.m_Clear();
        room.creator.m_bCopyMode = bCopyMode;
        room.creator.m_DrawCreator(room.ctx, room.state);
        EXPECT_EQ(room.m_Drew("Choose a corner"), !bCopyMode);
    }
    // On the main floor the start points are offered instead.
    StartedRoom room;
    room.creator.m_ChosenCorners.m_Clear();
    room.state.bMainFloor = true;
    room.creator.m_DrawCreator(room.ctx, room.state);
    EXPECT_TRUE(room.m_Drew("Choose a start point,"));
}

TEST(RoomCreatorDrawing, AnInvalidLastCornerGetsTheCrossInPlaceOfTheGrabber)
{
    for (const bool bValid : {true, false}) {
        SCOPED_TRACE(bValid);
        StartedRoom room;
        // The last wall ends inside an existing room: the completion refuses
        // its last corner. The drawing asks for itself, whatever the last
        // pass found.
        if (!bValid) {
            room.floor.m_AddRect(2500, 1500, 3500, 2500);
            room.floor.m_Build();
        }
        room.creator.m_bLastCornerValid = !bValid;
        room.creator.m_DrawCreator(room.ctx, room.state);
        EXPECT_EQ(room.creator.m_bLastCornerValid, bValid);
        EXPECT_EQ(room.m_Drew("Drag to add"), bValid);
        // The cross's ring: red, 6 wide.
        EXPECT_EQ(room.drawing.count("pen 255 6 0"), bValid ? 0 : 1);
    }
}

TEST(RoomCreatorDrawing, TheDraggerAndItsHintWaitForTheDialogToClose)
{
    for (const bool bDialog : {false, true}) {
        SCOPED_TRACE(bDialog);
        StartedRoom room;
        room.state.bDialogOpen = bDialog;
        room.creator.m_DrawCreator(room.ctx, room.state);
        EXPECT_EQ(room.m_Drew("Drag to set the"), !bDialog);
        EXPECT_EQ(room.drawing.count("polyD") > 0 && room.creator.m_OffersDragger(bDialog), !bDialog);
    }
}

TEST(RoomCreatorDrawing, HitSquaresOfTheDraggerTheGrabberAndTheOfferedCorners)
{
    StartedRoom room;
    // At 10 mm a pixel the last corner (3000, 2000) is at (300, 200); the
    // last wall runs down, so the handle is 55 pixels below it.
    room.creator.m_LayoutDragger(room.ctx);
    EXPECT_EQ(room.creator.m_ChosenCorners.m_GetAt(2).m_rcDragger, CRect(290, 190, 310, 210));
    EXPECT_EQ(room.creator.m_rcDraggerHandle, CRect(280, 235, 320, 275));
    room.creator.m_LayoutGrabbers(room.ctx);
    EXPECT_EQ(room.creator.m_rcMainGrabber.Width(), 40);

    CRCAvailableCorner offered;
    offered.m_SetDisplayPoint(CMPoint(1000, 500));
    room.creator.m_AvailableCorners.push_back(offered);
    room.creator.m_LayoutAvailableCorners(room.floor.mapping, CreatorFloor::kThickness);
    EXPECT_EQ(room.creator.m_AvailableCorners[0].m_GetScreenRectValue(), CRect(90, 40, 110, 60));
}

TEST(RoomCreatorDrawing, TheDrawExtentHoldsTheRealCorners)
{
    StartedRoom room;
    const CMRect rc = room.creator.m_GetDrawExtent();
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, 3000);
    EXPECT_EQ(rc.bottom, 2000);
}

TEST(RoomCreatorDrawing, ThePreviewFitsALongThinRoomByItsLongerSide)
{
    // A closed 6 m by 1 m room drawn corner by corner.
    CreatorFloor floor;
    CRoomCreator_Edit creator(floor.pFloor, nullptr, nullptr, 0, false, CreatorFloor::kThickness);
    const std::vector<CMPoint> points = {{0, 0}, {6000, 0}, {6000, 1000}, {0, 1000}, {0, 0}};
    for (size_t i = 0; i + 1 < points.size(); ++i)
        creator.m_ChosenCorners.m_Append(WallCorner(&creator, points[i], points[i + 1], 1000));
    creator.m_ChosenCorners.m_Append(Corner(&creator, 0, 0));
    ASSERT_TRUE(creator.m_HasPreview());

    CZORMapping view = TenMillimetrePixels();
    RecordingDrawing drawing(&view);
    creator.m_DrawPreview(drawing, CRect(0, 0, 300, 300), 1.0, 1.0);
    // The band of the drawn walls: its outer points span 200 of the 300
    // pixels (a sixth left free on either side), centred.
    const auto itBand = std::find_if(drawing.calls.rbegin(), drawing.calls.rend(),
                                     [](const std::string& c) { return c.rfind("polyD", 0) == 0; });
    ASSERT_NE(itBand, drawing.calls.rend());
    double dMin = 1e9;
    double dMax = -1e9;
    std::istringstream in(itBand->substr(6));
    std::string point;
    while (in >> point && point != "fill") {
        const double x = std::stod(point.substr(0, point.find(',')));
        dMin = std::min(dMin, x);
        dMax = std::max(dMax, x);
    }
    EXPECT_NEAR(dMin, 50.0, 1.0);
    EXPECT_NEAR(dMax, 250.0, 1.0);
    // The view's own mapping is put back.
    EXPECT_EQ(view.m_ToString(), TenMillimetrePixels().m_ToString());
    EXPECT_EQ(drawing.count("clip"), 1);
    EXPECT_EQ(drawing.count("restore"), 1);

    // Nothing to preview for an open room without a main wall.
    creator.m_ChosenCorners.m_PopBack();
    creator.m_ChosenCorners.m_PopBack();
    EXPECT_FALSE(creator.m_HasPreview());
}

TEST(RoomCreatorDrawing, AfterThePagesTheHitSquaresAreLaidOutAndTheDraggerAnimatesOnce)
{
    StartedRoom room;
    int nExplodes = 0;
    room.creator.m_GetHooks().m_StartExplode = [&] { ++nExplodes; };
    room.creator.m_Draw(room.ctx, room.state);
    room.creator.m_Draw(room.ctx, room.state);
    EXPECT_EQ(nExplodes, 1);
    EXPECT_EQ(room.creator.m_rcDraggerHandle, CRect(280, 235, 320, 275));
    EXPECT_EQ(room.creator.m_rcMainGrabber.Width(), 40);

    // A pressed handle lays out neither.
    StartedRoom pressed;
    pressed.creator.m_nPressKind = CRoomCreator_Edit::kPressDragger;
    pressed.creator.m_Draw(pressed.ctx, pressed.state);
    EXPECT_TRUE(pressed.creator.m_rcDraggerHandle.IsRectNull());
    EXPECT_TRUE(pressed.creator.m_rcMainGrabber.IsRectNull());
}

TEST(RoomCreatorDrawing, TheReverseGrabberNeedsANextCornerAndMoreThanTwoCornersOnAPlainPlan)
{
    StartedRoom room;
    const CRCChosenCorner& last = room.creator.m_ChosenCorners.m_GetAt(2);
    EXPECT_TRUE(room.creator.m_ShowsReverseGrabber(last, 1));
    room.creator.m_ChosenCorners.m_PopBack();
    const CRCChosenCorner& second = room.creator.m_ChosenCorners.m_GetAt(1);
    EXPECT_FALSE(room.creator.m_ShowsReverseGrabber(second, 1));
    EXPECT_TRUE(room.creator.m_ShowsReverseGrabber(second, 2));
    CRCChosenCorner still = second;
    still.m_vToNext = CMVector();
    EXPECT_FALSE(room.creator.m_ShowsReverseGrabber(still, 2));
}

TEST(RoomCreatorDrawing, AWideTurnNeedsASnappedSlantedWallAwayFromTheTrialLine)
{
    // The wall from (3000, 0) to the temporary corner at (1000, 2000); the
    // trial line runs down x = 0 and the pointer lies on its start's y.
    StartedRoom room;
    CRCChosenCornerList& list = room.creator.m_ChosenCorners;
    list.m_Clear();
    list.m_Append(Corner(&room.creator, 0, 0));
    list.m_Append(Corner(&room.creator, 3000, 0));
    CRCChosenCorner temporary = Corner(&room.creator, 1000, 2000);
    temporary.m_bTemp = true;
    temporary.m_nMethod = CRCSnap::kSlantedWall;
    list.m_Append(temporary);
    room.creator.m_lineTrial = CLine(CMPoint(0, 0), CMVector(0, 1000));
    room.creator.m_ptPointer = CMPoint(1000, 0);
    EXPECT_TRUE(room.creator.m_IsWideTurn(2, CreatorFloor::kThickness));
    // Not for a free corner, nor with the pointer off the trial start's
    // lines, nor for a level wall.
    list.m_GetAt(2).m_nMethod = 0;
    EXPECT_FALSE(room.creator.m_IsWideTurn(2, CreatorFloor::kThickness));
    list.m_GetAt(2).m_nMethod = CRCSnap::kSlantedWall;
    room.creator.m_ptPointer = CMPoint(1000, 10);
    EXPECT_FALSE(room.creator.m_IsWideTurn(2, CreatorFloor::kThickness));
    room.creator.m_ptPointer = CMPoint(1000, 0);
    list.m_GetAt(2).m_ptCorner = CMPoint(1000, 0);
    EXPECT_FALSE(room.creator.m_IsWideTurn(2, CreatorFloor::kThickness));
}
