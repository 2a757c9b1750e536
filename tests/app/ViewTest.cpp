// The plan view's selection, its rectangle, its zoom limits and its fit.

#include "PlanViewFixture.h"

#include "drawing/ClickList.h"
#include "drawing/MappingEdit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using ViewFixture = planview::PlanViewFixture;

namespace {

// A click item over a fixed screen rectangle.
class BoxItem : public ClickItem {
public:
    explicit BoxItem(const CRect& rc, CZORObject* pObject = nullptr, int nKind = -1)
        : ClickItem(pObject, nKind), rect(rc)
    {
    }
    bool m_IsInRect(const CZORMapping&, const CPoint& pt, const CMPoint&) const override { return rect.PtInRect(pt); }
    CRect m_GetRect(const CZORMapping&) const override { return rect; }
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return rect.PtInRect(pt); }
    CRect rect;
};

} // namespace

TEST_F(ViewFixture, SelectingAgainRedrawsNothingAndADialogKeepingTheSelectionIsTold)
{
    auto pItem = std::make_unique<BoxItem>(CRect(10, 10, 20, 20));
    BoxItem& item = *pItem;
    pIfc->m_GetClickList()->m_Add(std::move(pItem));
    pIfc->m_SelectClickItem(&item, nullptr, 3);
    EXPECT_TRUE(pIfc->m_HasRedrawRequest());
    EXPECT_TRUE(m_Main()->m_GetTrackerLayer().m_NeedsRedraw());
    EXPECT_EQ(pIfc->m_GetSelectedClickItem(), &item);
    EXPECT_EQ(pIfc->m_GetSelectionRect(), CRect(10, 10, 20, 20));

    pIfc->m_TakeRedrawRequest();
    pIfc->m_SelectClickItem(&item, nullptr, 3);
    EXPECT_FALSE(pIfc->m_HasRedrawRequest()) << "the same selection again";

    // The item moved: the rectangle differs.
    item.rect = CRect(30, 30, 40, 40);
    pIfc->bDialog = true;
    pIfc->bDialogAllowsSelection = false;
    pIfc->m_SelectClickItem(&item, nullptr, 3);
    EXPECT_FALSE(pIfc->m_HasRedrawRequest()) << "the plan is not redrawn behind the dialog";
    EXPECT_EQ(pIfc->nDialogToldOfSelection, 1);
    EXPECT_EQ(pIfc->m_GetSelectionRect(), CRect(30, 30, 40, 40)) << "stored all the same";

    pIfc->m_ResetSelection();
    EXPECT_EQ(pIfc->m_GetSelectedClickItem(), nullptr);
    EXPECT_EQ(pIfc->m_GetSelectedHandle(), -1);
    EXPECT_TRUE(pIfc->m_GetSelectionRect().IsRectNull());
}

TEST_F(ViewFixture, AnEmptyViewRectangleStartsBelowTheToolbars)
{
    pIfc->m_SetViewRect(CRect());
    EXPECT_EQ(pIfc->m_GetViewRect(), CRect(0, 41, 1025, 685));
    pIfc->m_SetViewRect(CRect(5, 6, 7, 8));
    EXPECT_EQ(pIfc->m_GetViewRect(), CRect(5, 6, 7, 8));
}

TEST_F(ViewFixture, ZoomStaysWithinItsLimits)
{
    m_OpenPlan(0);
    // One metre measures as many pixels as the zoom is.
    CZORMapping* pMapping = pIfc->m_GetMapping();
    pMapping->m_SetBaseScale(0.001);
    pIfc->m_SetViewRect(CRect(0, 0, 1000, 1000));
    const struct {
        const char* what;
        double dFrom, dTo;
        // Where the plan's 2 m room lies on the screen at the zoom before.
        CPoint ptRoom;
        bool bDialog;
        bool bTaken;
    } cases[] = {
        {"out to 14 px", 20, 14, CPoint(0, 0), false, false},
        {"out to 15 px", 20, 15, CPoint(0, 0), false, true},
        {"out to 15 px, small and inside the inner 60 %", 20, 15, CPoint(500, 500), false, false},
        {"in to 500 px", 400, 500, CPoint(0, 0), false, true},
        {"in to 501 px", 400, 501, CPoint(0, 0), false, false},
        {"a dialog shows", 20, 30, CPoint(0, 0), true, false},
    };
    bool bFirst = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (bFirst)
            m_AddRoom(0, 0, 2000, 2000);
        bFirst = false;
        pMapping->m_SetZoom(c.dFrom);
        pMapping->m_SetOrigin(CMPoint(0, 0));
        pMapping->m_SetOffset(c.ptRoom);
        pIfc->bDialog = c.bDialog;
        pIfc->m_TakeRedrawRequest();
        const CPoint ptPointer(400, 300);
        const CMPoint ptUnder = pMapping->m_ScreenToWorld(ptPointer);
        pIfc->m_ZoomAt(ptPointer, c.dTo);
        EXPECT_EQ(pMapping->m_GetZoom(), c.bTaken ? c.dTo : c.dFrom);
        EXPECT_EQ(pIfc->m_HasRedrawRequest(), c.bTaken);
        if (c.bTaken) {
            const CMPoint ptNow = pMapping->m_ScreenToWorld(ptPointer);
            EXPECT_NEAR(ptNow.x, ptUnder.x, 1000 / c.dTo + 1) << "the plan point stays under the pointer";
            EXPECT_NEAR(ptNow.y, ptUnder.y, 1000 / c.dTo + 1);
        }
    }
    EXPECT_TRUE(pIfc->m_IsViewFitted()) << "a zoom keeps the view from being fitted again";
}

TEST_F(ViewFixture, ResettingTheViewFitsThePlanUntilItWasFitted)
{
    m_OpenPlan(0);
    m_AddRoom(0, 0, 4000, 3000);
    m_Doc().m_SetCurrentRoomOnly(nullptr);
    CZORMapping* pMapping = pIfc->m_GetMapping();
    const double dBefore = pMapping->m_GetScale();
    pIfc->m_ResetView();
    EXPECT_NE(pMapping->m_GetScale(), dBefore) << "fitted";
    // A plan of one room fills the view below the toolbars (1025 x 644) as
    // any plan does: the 4 m room, its walls and the floor's title above
    // it fit the height less 105 pixels, so the room is drawn across more
    // than a third of the width, not in a third of the view in its middle.
    EXPECT_GT(pMapping->m_WorldToScreenLength(4000), 1025 / 3);
    // The toolbars' update made the floor's first room current, so the view
    // counts as fitted at once.
    EXPECT_EQ(m_Doc().m_GetCurrentRoom(), m_Doc().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().front());
    EXPECT_TRUE(pIfc->m_IsViewFitted());
    pMapping->m_SetZoom(pMapping->m_GetZoom() * 2);
    const double dZoomed = pMapping->m_GetScale();
    pIfc->m_ResetView();
    EXPECT_EQ(pMapping->m_GetScale(), dZoomed) << "not fitted again";
    EXPECT_TRUE(pIfc->m_GetViewRect() == CRect(0, 41, 1025, 685));
}

// The selection is the key of what the item stands for: after the list is
// made again it is the new item for the same object (the second of two
// alike stays the second), and nothing once no item stands for it, even
// when an item for a new object stands where the old one did.
TEST_F(ViewFixture, TheSelectionOutlivesARebuildOfTheListAndEndsWithItsObject)
{
    CClickList& list = *pIfc->m_GetClickList();
    auto pWall = std::make_unique<CZORObject>();
    CZORObject row;
    const auto add = [&](CZORObject* pObject, int nKind) {
        auto pItem = std::make_unique<BoxItem>(CRect(0, 0, 10, 10), pObject, nKind);
        BoxItem* p = pItem.get();
        list.m_Add(std::move(pItem));
        return p;
    };
    add(pWall.get(), 10);
    BoxItem* pSecond = add(pWall.get(), 10);
    add(&row, 10);
    pIfc->m_SelectClickItem(pSecond, nullptr, 10);
    EXPECT_EQ(pIfc->m_GetSelectedClickItem(), pSecond);
    EXPECT_EQ(pIfc->m_GetSelectedClickObject(), pWall->m_GetSerial());

    // Rebuilt in another order: the second item of the wall's kind again.
    list.m_RemoveAll();
    add(&row, 10);
    add(pWall.get(), 10);
    add(pWall.get(), 12);
    BoxItem* pAgain = add(pWall.get(), 10);
    EXPECT_EQ(pIfc->m_GetSelectedClickItem(), pAgain);
    pIfc->m_TakeRedrawRequest();
    pIfc->m_SelectClickItem(pAgain, nullptr, 10);
    EXPECT_FALSE(pIfc->m_HasRedrawRequest()) << "the same selection, made again";

    // Only one item of the wall's kind left: the second is gone.
    list.m_RemoveAll();
    add(pWall.get(), 10);
    EXPECT_EQ(pIfc->m_GetSelectedClickItem(), nullptr);

    // The wall replaced by another object: never the old one's selection.
    const std::uint64_t nOld = pWall->m_GetSerial();
    pWall.reset();
    pWall = std::make_unique<CZORObject>();
    EXPECT_NE(pWall->m_GetSerial(), nOld);
    list.m_RemoveAll();
    add(pWall.get(), 10);
    add(pWall.get(), 10);
    EXPECT_EQ(pIfc->m_GetSelectedClickItem(), nullptr);
    list.m_RemoveAll();
}
