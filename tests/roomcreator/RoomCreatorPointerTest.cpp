// The room creator's pointer handling: taps and drags of the handles, the
// dragger near the last corner, and plain clicks along a grabber's line.

#include "CreatorAppFixture.h"

#include "drawing/RecordingDrawing.h"

#include <gtest/gtest.h>

using rcapp::CreatorAppFixture;
using rcapp::Text;
using Strings = std::vector<std::string>;

namespace {

class CreatorPointer : public CreatorAppFixture {
protected:
    // A 20-pixel square about the view point.
    static CRect Square(const CPoint& pt) { return CRect(pt.x - 10, pt.y - 10, pt.x + 10, pt.y + 10); }
    // The main grabber 55 mm (pixels) straight up from the preset's last
    // corner, as the drawing lays it out; the reverse grabber far away.
    void m_PlaceGrabbers()
    {
        // The sizes below are worked out at a millimetre a pixel; a new
        // plan is fitted to its view at another scale. The base scale goes
        // no finer than an eighth: the zoom makes up the rest.
        m_Mapping().m_SetBaseScale(CZORMapping::kMaxBaseScale);
        m_Mapping().m_SetZoom(1.0 / CZORMapping::kMaxBaseScale);
        m_Creator()->m_SetGrabberRects(Square(m_View(CMPoint(-50, -5))), Square(CPoint(-5000, -5000)));
    }
};

} // namespace

TEST_F(CreatorPointer, AReleaseWithinThreePixelsOfThePressIsATap)
{
    for (const int nPixels : {3, 4}) {
        m_NewPlan();
        m_PlaceGrabbers();
        CRoomCreator_Edit& c = *m_Creator();
        const CMPoint ptLast(-50, 50);
        const CPoint ptPress = m_View(ptLast);
        const CPoint ptRelease(ptPress.x + nPixels, ptPress.y);
        c.m_OnPress(ptLast, ptPress, CRoomCreator_Edit::kPressMainGrabber);
        c.m_OnRelease(m_Mapping().m_ScreenToWorld(ptRelease), ptRelease, -1);
        EXPECT_EQ(c.m_nPressKind, 0);
        const Strings corners = m_Corners();
        if (nPixels == 3) {
            // A wall of a fixed length: the thickness and a metre.
            ASSERT_EQ(corners.size(), 3u);
            const CMPoint ptNew = c.m_ChosenCorners.m_GetLastReal()->m_GetPoint();
            EXPECT_EQ(static_cast<int>(ptNew.m_DistanceTo(ptLast) + 0.5), 1100) << Text(ptNew);
        } else {
            EXPECT_EQ(corners, (Strings{"2050,50", "-50,50"})) << "a drag that went nowhere";
        }
    }
}

TEST_F(CreatorPointer, TheDraggerKeepsToTheLastCornerWithinSixteenPixels)
{
    m_NewPlan();
    // 25 mm to the pixel: twice the thickness is 8 pixels, below 16.
    m_Mapping().m_SetBaseScale(0.04);
    m_Mapping().m_SetZoom(1.0);
    CRoomCreator_Edit& c = *m_Creator();
    c.m_OnPress(CMPoint(-50, 50), m_View(CMPoint(-50, 50)), CRoomCreator_Edit::kPressDragger);
    c.m_OnDrag(CMPoint(-50, 50), 1000, 0.5);
    // The dragged corner is the last one now; the wall starts at the first.
    const CMPoint ptStart = c.m_ChosenCorners.m_GetLastReal()->m_GetPoint();
    ASSERT_EQ(Text(ptStart), "2050,50");
    c.m_OnDrag(ptStart + CMVector(0, -250), 1010, 0.5); // 10 pixels
    EXPECT_EQ(Text(c.m_ptDragger), "2050,50");
    c.m_OnDrag(ptStart + CMVector(0, -2500), 1020, 0.5); // 100 pixels: 60 short
    EXPECT_EQ(Text(c.m_ptDragger), "2050,-950");
}

TEST_F(CreatorPointer, APlainClickAlongTheMainGrabberLinePlacesTheNextCorner)
{
    const struct {
        int nBeyond;
        bool bPlaced;
    } cases[] = {{250, true}, {200, false}};
    for (const auto& k : cases) {
        m_NewPlan();
        m_PlaceGrabbers();
        CRoomCreator_Edit& c = *m_Creator();
        // Along the line from the grabber's centre, straight up.
        const CMPoint ptClick(-50, -5 - k.nBeyond);
        c.m_OnRelease(ptClick, m_View(ptClick), -1);
        if (k.bPlaced) {
            // 250 mm plus 60 pixels (60 mm here) from the last corner.
            EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50", "-50,-260"}));
        } else {
            EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50"}));
        }
    }
}

TEST_F(CreatorPointer, TheInterfacesPaintLaysOutTheHandlesThePointerUses)
{
    m_NewPlan();
    CRoomCreator_Edit& c = *m_Creator();
    c.m_bLastCornerValid = true;
    RecordingDrawing drawing(&m_Mapping());
    // Through the base the interface holds, as its paint calls it.
    CRoomCreatorBase& base = c;
    base.m_Draw(drawing, nullptr, true);
    EXPECT_FALSE(drawing.calls.empty());
    EXPECT_TRUE(c.m_rcMainGrabber.Width() > 0 || c.m_rcDraggerHandle.Width() > 0);
}

TEST_F(CreatorPointer, AClickOnNothingReachesTheCreatorThroughThePointerRouting)
{
    m_NewPlan();
    m_PlaceGrabbers();
    const CPoint pt = m_View(CMPoint(-50, -255));
    m_Interface().m_OnMouseDown(pt);
    m_Interface().m_OnMouseUp(pt);
    m_Settle();
    ASSERT_NE(m_Creator(), nullptr);
    EXPECT_EQ(m_Corners(), (Strings{"2050,50", "-50,50", "-50,-260"}));
}

TEST_F(CreatorPointer, ACornerOfTheFloorBelowStartsTheRoomAlongItsWall)
{
    m_NewPlan();
    m_Data().m_AddDefaultRoom(false);
    CFloor* pUpper = m_Data().m_AddFloor();
    m_Data().m_SetCurrentFloor(pUpper);
    m_Interface().m_OnCurrentFloorChanged();
    CRoomCreator_Edit* c = m_Creator();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(m_Corners().empty());
    c->m_Recompute(true);
    CRCAvailableCorner* pBelow = nullptr;
    for (CRCAvailableCorner& corner : c->m_AvailableCorners)
        if (corner.m_IsOtherFloor() && pBelow == nullptr)
            pBelow = &corner;
    ASSERT_NE(pBelow, nullptr) << c->m_AvailableCorners.size();
    const CMPoint pt = pBelow->m_GetDisplayPoint();
    c->m_OnRelease(pt, m_View(pt), 58);
    ASSERT_EQ(m_Corners().size(), 1u);
    // On the floor below's room, (-2000, -2000) to (0, 0), close to the
    // corner clicked.
    const CMPoint ptStart = c->m_ChosenCorners.m_GetLastReal()->m_GetPoint();
    const CMRect rcBelow = m_Data().m_GetMainFloor()->m_GetRoom(0)->m_GetBounds();
    EXPECT_TRUE(rcBelow.m_PtInRect(ptStart)) << Text(ptStart);
    EXPECT_LE(ptStart.m_DistanceTo(pt), 2 * m_Data().m_GetInternalWallThickness()) << Text(ptStart);
}
