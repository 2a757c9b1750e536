// The two lists beside the plan are made again whenever the floors are
// recalculated, a wheel's zoom included: the room's side list stays against
// the view's right edge inside its frame, and "Describe outside" stays below
// the plan, centred, while 30 pixels of the view are left under the plan.

#include "screens/SurveyorRoadFixture.h"

#include "drawing/HyperItem.h"
#include "drawing/HyperList.h"
#include "items/RoomItemTitle.h"

using namespace screenstest;

namespace {

class SideListsZoomRoad : public SurveyorRoadFixture {
protected:
    CHyperList& side() { return *m_Interface().m_GetRoomHyperList(); }
    CHyperList& mainList() { return *m_Interface().m_GetMainHyperList(); }
    // Where each entry is drawn, as the view stands.
    std::vector<CRect> drawnRects(CHyperList& list)
    {
        std::vector<CRect> rects;
        for (int i = 0; i < list.m_GetCount(); ++i)
            rects.push_back(list.m_GetItem(i)->m_GetScreenRect(m_Interface().m_GetMapping(), -1));
        return rects;
    }
    std::vector<std::wstring> texts(CHyperList& list)
    {
        std::vector<std::wstring> out;
        for (int i = 0; i < list.m_GetCount(); ++i)
            out.push_back(list.m_GetItem(i)->m_GetText().imp);
        return out;
    }
    void wheel(const CPoint& pt, double dDelta)
    {
        look();
        user().wheel(pt.x, pt.y, dDelta);
        settle();
        look();
    }
    // The side list as its layout places it: one row whose last entry ends
    // 16 pixels left of the view's right edge and whose entries end 45 + 14
    // pixels above the view's bottom, each entry after the one before it,
    // all inside the frame (the list grown by 4) that reaches the view's
    // right and bottom edges.
    void expectSideListInPlace()
    {
        const CRect v = m_Interface().m_GetViewRect();
        const std::vector<CRect> rects = drawnRects(side());
        ASSERT_GE(rects.size(), 2u) << testing::PrintToString(texts(side()));
        // Within a pixel: an entry is drawn from its rectangle in plan units.
        EXPECT_NEAR(rects.back().right, v.right - 16, 1);
        const CRect rcFrame = side().m_GetFrameRect();
        EXPECT_EQ(rcFrame.right, v.right + 4);
        EXPECT_EQ(rcFrame.bottom, v.bottom + 4);
        for (size_t i = 0; i < rects.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(rects[i].bottom, v.bottom - 59, 1);
            EXPECT_TRUE(rects[i].left >= rcFrame.left - 1 && rects[i].right <= rcFrame.right + 1 &&
                        rects[i].top >= rcFrame.top - 1 && rects[i].bottom <= rcFrame.bottom + 1)
                << "inside the frame";
            if (i > 0) {
                EXPECT_GT(rects[i].left, rects[i - 1].right) << "after the one before, a gap between";
            }
        }
    }
    // "Describe outside", the only entry of the main list: centred on the
    // view, ending 45 + 12 pixels above its bottom.
    void expectDescribeOutsideInPlace()
    {
        const CRect v = m_Interface().m_GetViewRect();
        ASSERT_EQ(texts(mainList()), std::vector<std::wstring>{L"Describe outside"});
        const CRect rc = drawnRects(mainList()).front();
        EXPECT_NEAR(rc.bottom, v.bottom - 57, 1);
        EXPECT_LE(std::abs((rc.left + rc.right) / 2 - (v.left + v.right) / 2), 2);
    }
    // The lowest view row of the floor's extent: its rooms grown by twice
    // the external wall thickness (both sides of their outer walls), and
    // the floor's title.
    int planBottom()
    {
        int nBottom = INT32_MIN;
        const int nGrow = 2 * m_Data().m_GetExternalWallThickness();
        for (int i = 0; i < floor()->m_GetRoomCount(); ++i) {
            const CMRect rc = floor()->m_GetRoom(i)->m_GetBounds();
            for (const int y : {rc.top - nGrow, rc.bottom + nGrow})
                nBottom = std::max(nBottom, view(CMPoint(rc.left, y)).y);
        }
        if (CRoomItemTitleFloor* pTitle = floor()->m_GetTitleItem()) {
            const CRect rc = m_Interface().m_GetMapping()->m_WorldToScreenRect(pTitle->m_GetPartRect(-1));
            nBottom = std::max({nBottom, rc.top, rc.bottom});
        }
        return nBottom;
    }
    // The lists after the zoom: the side list where it was, "Describe
    // outside" below the plan while 30 pixels are left there.
    void expectListsAfterZoom(const std::vector<CRect>& sideBefore, const CRect& frameBefore)
    {
        expectSideListInPlace();
        const std::vector<CRect> now = drawnRects(side());
        ASSERT_EQ(now.size(), sideBefore.size());
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_LE(std::abs(now[i].left - sideBefore[i].left), 1) << "as before the zoom, entry " << i;
            EXPECT_LE(std::abs(now[i].top - sideBefore[i].top), 1) << "as before the zoom, entry " << i;
        }
        EXPECT_TRUE(side().m_GetFrameRect() == frameBefore);
        const int nRoom = m_Interface().m_GetViewRect().bottom - planBottom();
        if (nRoom < 30) {
            EXPECT_EQ(mainList().m_GetCount(), 0) << nRoom << " px below the plan";
            return;
        }
        expectDescribeOutsideInPlace();
        if (nRoom > 80 && mainList().m_GetCount() == 1) {
            const CRect rc = drawnRects(mainList()).front();
            EXPECT_GT(darkPixels(rc), 10) << "its text is drawn there";
            EXPECT_GT(rc.top, planBottom()) << "below the plan";
        }
    }
    // How many pixels of the rectangle are darker than mid-grey.
    int darkPixels(const CRect& rc)
    {
        const std::vector<std::uint32_t> all = pixels();
        const int nStride = cairo_image_surface_get_stride(cairo_get_target(user().canvas().context())) / 4;
        int n = 0;
        for (int y = std::max(0, rc.top); y < rc.bottom; ++y)
            for (int x = std::max(0, rc.left); x < rc.right; ++x) {
                const std::uint32_t p = all[static_cast<size_t>(y) * nStride + x];
                if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 0x80)
                    ++n;
            }
        return n;
    }
};

} // namespace

TEST_F(SideListsZoomRoad, TheSideListAndDescribeOutsideKeepTheirPlacesThroughTheWheel)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    // In the energy survey the side list of an unnamed room has a title and
    // an entry.
    m_App().m_SetEPCEnabled(true);
    m_Data().m_SetEPCMode(true);
    CRoom* pFirst = floor()->m_GetRoom(0);
    const CMRect rc1 = Bounds(*pFirst);
    // Inside the first room, clear of its title.
    const CPoint ptFirst = view(CMPoint(rc1.left + 400, rc1.top + 400));
    for (int i = 0; i < 2 && m_Data().m_GetCurrentRoom() != pFirst; ++i) {
        m_Advance(1000);
        clickAt(ptFirst);
    }
    ASSERT_EQ(m_Data().m_GetCurrentRoom(), pFirst);
    look();
    expectSideListInPlace();
    const std::vector<CRect> sideBefore = drawnRects(side());
    const CRect frameBefore = side().m_GetFrameRect();
    snapshot("side-lists-0-before-zoom");

    // Notches down at the first room (the plan smaller) until the list has
    // room below the plan, then up at the top of the view until the plan
    // runs off the bottom: the side list stays where it was, the plan
    // does not, and "Describe outside" comes and goes with the room below.
    int nStage = 1;
    bool bOffered = false;
    for (int i = 0; i < 4 && !bOffered; ++i) {
        SCOPED_TRACE(nStage);
        const double dZoom = m_Interface().m_GetMapping()->m_GetZoom();
        wheel(ptFirst, 1.0);
        ASSERT_NE(m_Interface().m_GetMapping()->m_GetZoom(), dZoom) << "the notch zoomed";
        EXPECT_EQ(m_Data().m_GetCurrentRoom(), pFirst);
        expectListsAfterZoom(sideBefore, frameBefore);
        bOffered = mainList().m_GetCount() == 1;
        snapshot("side-lists-" + std::to_string(nStage++) + "-out");
    }
    ASSERT_TRUE(bOffered) << "the plan made small enough for the entry";
    ASSERT_GT(m_Interface().m_GetViewRect().bottom - planBottom(), 30);
    const CPoint ptTop(ptFirst.x, m_Interface().m_GetViewRect().top + 10);
    for (int i = 0; i < 8 && bOffered; ++i) {
        SCOPED_TRACE(nStage);
        wheel(ptTop, -1.0);
        expectListsAfterZoom(sideBefore, frameBefore);
        bOffered = mainList().m_GetCount() == 1;
        snapshot("side-lists-" + std::to_string(nStage++) + "-in");
    }
    EXPECT_FALSE(bOffered) << "the plan ran off the bottom";
}
