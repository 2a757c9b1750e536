// The creator's handles pressed in the window: after a layout-and-paint pass
// the dragger, the grabbers and the offered corners are click items that the
// pointer routing hands to the creator.

#include "CreatorAppFixture.h"

#include "app/UndoData.h"
#include "drawing/ClickList.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "support/TestUser.h"

#include <gtest/gtest.h>

#include <memory>

using rcapp::CreatorAppFixture;
using rcapp::Text;
using Strings = std::vector<std::string>;

namespace {

class CreatorClickItems : public CreatorAppFixture {
protected:
    void SetUp() override
    {
        CreatorAppFixture::SetUp();
        m_NewPlan();
        user = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        user->layoutPaintRebuild();
    }
    void TearDown() override
    {
        user.reset();
        CreatorAppFixture::TearDown();
    }
    // The kind of the creator item under the view point, or 0.
    int m_KindAt(const CPoint& pt)
    {
        const ClickItem* pItem = m_Interface().m_GetClickList()->m_HitTest(m_Mapping(), pt);
        return pItem != nullptr && pItem->m_IsRoomCreatorItem() ? pItem->m_GetKind() : 0;
    }
    void m_DragDraggerOn() { CreatorAppFixture::m_DragDraggerOn(*user); }
    int m_RealCount() { return m_Creator()->m_ChosenCorners.m_CountReal(); }
    std::unique_ptr<testsupport::TestUser> user;
};

} // namespace

TEST_F(CreatorClickItems, TheDraggerSetsTheWallThenAGrabberTapAddsOneAndEnterMakesOneStep)
{
    CRoomCreator_Edit& c = *m_Creator();
    ASSERT_EQ(m_Corners(), (Strings{"2050,50", "-50,50"}));
    ASSERT_TRUE(c.m_rcMainGrabber.IsRectNull()) << "no grabber before the first change";
    // The dragger lies beyond the preset wall's end; dragged on along the
    // wall it lengthens the wall.
    const CPoint ptDragger = c.m_rcDraggerHandle.CenterPoint();
    ASSERT_EQ(m_KindAt(ptDragger), 63);
    user->press(ptDragger.x, ptDragger.y);
    EXPECT_EQ(c.m_nPressKind, 63);
    user->move(ptDragger.x - 50, ptDragger.y, true);
    user->move(ptDragger.x - 100, ptDragger.y, true);
    user->release(ptDragger.x - 100, ptDragger.y);
    m_Settle();
    EXPECT_EQ(c.m_nPressKind, 0);
    ASSERT_EQ(m_RealCount(), 2);
    const CMPoint ptEnd = c.m_ChosenCorners.m_GetLastReal()->m_GetPoint();
    EXPECT_EQ(ptEnd.y, 50);
    EXPECT_LT(ptEnd.x, -50 - m_Mapping().m_ScreenToWorldLength(80)) << Text(ptEnd);

    // The change shows the main grabber: a tap adds the next wall.
    user->layoutPaintRebuild();
    ASSERT_FALSE(c.m_rcMainGrabber.IsRectNull());
    const CPoint ptGrabber = c.m_rcMainGrabber.CenterPoint();
    ASSERT_EQ(m_KindAt(ptGrabber), 61);
    user->click(ptGrabber.x, ptGrabber.y);
    m_Settle();
    ASSERT_EQ(m_RealCount(), 3) << testing::PrintToString(m_Corners());

    const int nSteps = m_Interface().m_GetUndoStepCount();
    user->layoutPaintRebuild();
    user->keyCode(TestKeys::kReturn);
    m_Settle();
    ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
    ASSERT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), CString(L"Create room"));
}

TEST_F(CreatorClickItems, AGrabberReleasedWithinThreePixelsIsATap)
{
    for (const int nPixels : {3, 4}) {
        SCOPED_TRACE(nPixels);
        TearDown();
        SetUp();
        m_DragDraggerOn();
        CRoomCreator_Edit& c = *m_Creator();
        const CMPoint ptLast = c.m_ChosenCorners.m_GetLastReal()->m_GetPoint();
        const CPoint pt = c.m_rcMainGrabber.CenterPoint();
        ASSERT_EQ(m_KindAt(pt), 61);
        user->press(pt.x, pt.y);
        EXPECT_EQ(c.m_nPressKind, 61);
        user->release(pt.x + nPixels, pt.y);
        m_Settle();
        EXPECT_EQ(c.m_nPressKind, 0);
        ASSERT_EQ(m_RealCount(), 3);
        const CMPoint ptNew = c.m_ChosenCorners.m_GetLastReal()->m_GetPoint();
        EXPECT_EQ(ptNew.x, ptLast.x) << "square to the wall before";
        const int nLength = static_cast<int>(ptNew.m_DistanceTo(ptLast) + 0.5);
        // A tap: a wall of a fixed length, the thickness and a metre; a
        // drag: the corner where the pointer left it.
        if (nPixels == 3)
            EXPECT_EQ(nLength, 1100) << Text(ptNew);
        else
            EXPECT_NE(nLength, 1100) << Text(ptNew);
    }
}

TEST_F(CreatorClickItems, TheToolbarsStayOnTopOfTheHandles)
{
    // Every creator item lies under the pages' items: the list ends with them.
    const CClickList& list = *m_Interface().m_GetClickList();
    bool bSeenPageItem = false;
    for (size_t i = 0; i < list.m_GetCount(); ++i) {
        const bool bCreator = list.m_GetAt(i)->m_IsRoomCreatorItem();
        EXPECT_FALSE(bCreator && bSeenPageItem) << i;
        bSeenPageItem = bSeenPageItem || !bCreator;
    }
    EXPECT_TRUE(bSeenPageItem);
}

TEST_F(CreatorClickItems, AnOfferedCornerClickedStartsTheRoomThere)
{
    m_Data().m_AddDefaultRoom(false);
    CFloor* pUpper = m_Data().m_AddFloor();
    m_Data().m_SetCurrentFloor(pUpper);
    m_Interface().m_OnCurrentFloorChanged();
    m_Settle();
    ASSERT_NE(m_Creator(), nullptr);
    user->layoutPaintRebuild();
    CRoomCreator_Edit& c = *m_Creator();
    ASSERT_EQ(m_RealCount(), 0);
    const CRCAvailableCorner* pOffered = nullptr;
    for (const CRCAvailableCorner& corner : c.m_AvailableCorners)
        if (pOffered == nullptr && !corner.m_GetScreenRectValue().IsRectNull())
            pOffered = &corner;
    ASSERT_NE(pOffered, nullptr);
    const CPoint pt = pOffered->m_GetScreenRectValue().CenterPoint();
    ASSERT_EQ(m_KindAt(pt), 58);
    // Beyond the 40-pixel square nothing of the corner is hit.
    EXPECT_NE(m_KindAt(CPoint(pt.x + 21, pt.y + 21)), 58);
    const CMPoint ptOffered = pOffered->m_GetDisplayPoint();
    user->click(pt.x, pt.y);
    m_Settle();
    ASSERT_EQ(m_RealCount(), 1) << testing::PrintToString(m_Corners());
    EXPECT_LE(c.m_ChosenCorners.m_GetLastReal()->m_GetPoint().m_DistanceTo(ptOffered),
              2 * m_Data().m_GetInternalWallThickness());
}
