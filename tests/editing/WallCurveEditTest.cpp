// Shaping a curved wall as the user does: "Edit curve" starts the edit, the
// click list then holds only the wall's curve controls, a drag on a control
// reshapes the curve, and a release that dragged no control ends the edit.
//
// The curved wall is the default room's first, (0,0) -> (-2000,0).

#include "DefaultRoomFixture.h"

#include "app/UndoData.h"
#include "drawing/ClickList.h"
#include "geometry/Curves.h"
#include "model/NormalWall.h"
#include "support/RoomCorners.h"
#include "support/TestUser.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class CurveEdit : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenRooms();
        m_TakeBaseStep();
        m_pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
    }
    virtual void m_OpenRooms()
    {
        m_OpenDefaultRoom(
            [this] { m_Wall()->m_MakeCurvedAndRecalculate(m_Interface().m_GetMapping(), &m_Data()); });
    }
    virtual CNormalWall* m_Wall() { return m_Room()->m_GetWall(0)->m_GetNormalWall(); }
    // The kinds of the click list's wall parts (curve controls 54 to 56,
    // corners 12), bottom first, after a layout, paint and rebuild; pages
    // and lists add items of their own.
    std::vector<int> m_Kinds()
    {
        m_pUser->layoutPaintRebuild();
        std::vector<int> kinds;
        const CClickList* pList = m_Interface().m_GetClickList();
        for (size_t i = 0; i < pList->m_GetCount(); ++i) {
            const int nKind = pList->m_GetAt(i)->m_GetKind();
            if (nKind == 12 || (nKind >= 54 && nKind <= 56))
                kinds.push_back(nKind);
        }
        return kinds;
    }
    CPoint m_ControlCentre(int nKind)
    {
        const CClickList* pList = m_Interface().m_GetClickList();
        for (size_t i = 0; i < pList->m_GetCount(); ++i)
            if (pList->m_GetAt(i)->m_GetKind() == nKind)
                return pList->m_GetAt(i)->m_GetRect(*m_Interface().m_GetMapping()).CenterPoint();
        ADD_FAILURE() << "no control " << nKind;
        return CPoint();
    }
    CMVector m_EndHandle()
    {
        return m_Wall()->m_GetEndHandle().m_Apply(m_Wall()->m_CalcCurveHandles().second);
    }

    std::unique_ptr<testsupport::TestUser> m_pUser;
};

// A room with a step in its side: the curved wall (2000,0) -> (2000,1000)
// runs between two walls that both run along x, so its curve aims at the
// line across the next wall's start, x = 2000, which the previous wall meets
// at the curved wall's own start: the start handle is nothing and the end
// handle runs back along the wall, (0,-1000) x 0.7238576250846, truncated:
// (0,-723).
class CurveEditOnAStep : public CurveEdit {
protected:
    void m_OpenRooms() override
    {
        m_OpenPlan(
            [this] {
                testsupport::AddRoomThroughCorners(m_Data(), m_Interface().m_GetMapping(),
                                                   m_Data().m_GetCurrentFloor(),
                                                   {CMPoint(0, 0), CMPoint(2000, 0), CMPoint(2000, 1000),
                                                    CMPoint(3000, 1000), CMPoint(3000, 2000), CMPoint(0, 2000)});
            },
            [this] { m_Wall()->m_MakeCurvedAndRecalculate(m_Interface().m_GetMapping(), &m_Data()); });
    }
    CNormalWall* m_Wall() override
    {
        for (CNormalWall* pWall : m_Room()->m_GetChainWalls())
            if (pWall->m_GetStart() == CMPoint(2000, 0))
                return pWall;
        return nullptr;
    }
    // The curve's four control points as it is drawn.
    CQuad m_Drawn()
    {
        CNormalWall* pWall = m_Wall();
        return pWall->m_GetCurve()->m_GetBezier(pWall->m_GetLine(), pWall->m_GetPrevWall()->m_GetLine(),
                                                pWall->m_GetNextWall()->m_GetLine());
    }
};

// A panel over the plan that takes every press and release on it (the
// number pad's page lends its layout).
class GreedyPage : public CUIMain {
public:
    GreedyPage() : CUIMain(CString(L"numpad")) {}
    bool m_OnPressAt(CZORInterface*, const CPoint&) override { return ++nPresses, true; }
    bool m_OnReleaseAt(CZORInterface*, const CPoint&) override { return ++nReleases, true; }
    bool m_OnDragAt(CZORInterface*, bool bPressed, const CPoint&) override { return nDrags += bPressed, true; }
    int nPresses = 0;
    int nDrags = 0;
    int nReleases = 0;
};

} // namespace

TEST_F(CurveEdit, TheControlsAreDraggedUntilAReleaseThatDraggedNone)
{
    ASSERT_TRUE(m_Wall()->m_HasCurves());
    m_Interface().m_EditCurve(m_Wall());
    ASSERT_TRUE(m_Interface().m_IsEditingCurve());
    // Untouched handles: both end handles and the middle control, and no
    // corners.
    EXPECT_EQ(m_Kinds(), (std::vector<int>{54, 55, 56}));

    // The end handle dragged 40 pixels sideways turns away from its default.
    const CMVector vBefore = m_EndHandle();
    const CPoint pt = m_ControlCentre(55);
    m_pUser->press(pt.x, pt.y);
    m_Advance(20);
    m_pUser->move(pt.x + 20, pt.y + 20, true);
    m_Advance(20);
    m_pUser->move(pt.x + 40, pt.y + 40, true);
    m_pUser->release(pt.x + 40, pt.y + 40);
    EXPECT_NE(m_EndHandle(), vBefore);
    EXPECT_TRUE(m_Interface().m_IsEditingCurve());
    // The drag is a step: the newest one holds the shaped curve.
    CUndoData* pUndo = m_Interface().m_GetUndoData();
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 2);
    EXPECT_EQ(pUndo->m_GetStepNames().back(), CString(L"Edit curve"));
    EXPECT_EQ(CUndoData::m_ReadBytes(*pUndo->m_GetSnapshot(pUndo->m_GetCount() - 1)), m_Data().m_WritePlanBytes());
    // A turned handle leaves no middle control.
    EXPECT_EQ(m_Kinds(), (std::vector<int>{54, 55}));

    // A click beside the controls ends the edit; the room's four corners
    // are back in place of the controls.
    m_pUser->click(700, 600);
    EXPECT_FALSE(m_Interface().m_IsEditingCurve());
    EXPECT_EQ(m_Kinds(), (std::vector<int>{12, 12, 12, 12}));

    // The snapshot the edit began with and the drag's step; one Undo takes
    // the plan back.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 2);
    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
}

// The room's bounds take in its curved walls' bands, and the floor's title
// is placed from them: a curve drawn out by its middle control 80 pixels
// (800 mm) beyond the room grows them with it while the drag goes on, not
// only at the room's next recalculation.
TEST_F(CurveEdit, TheRoomsBoundsFollowTheCurveAsItIsDragged)
{
    m_Interface().m_EditCurve(m_Wall());
    ASSERT_EQ(m_Kinds(), (std::vector<int>{54, 55, 56}));
    const int nBottomBefore = m_Room()->m_GetBounds().bottom;
    const CPoint pt = m_ControlCentre(56);
    m_pUser->press(pt.x, pt.y);
    m_Advance(20);
    m_pUser->move(pt.x, pt.y + 40, true);
    m_Advance(20);
    m_pUser->move(pt.x, pt.y + 80, true);
    const CMRect rcBand = m_Wall()->m_GetBandRect(-1);
    const CMRect rcBounds = m_Room()->m_GetBounds();
    EXPECT_GT(rcBand.bottom, nBottomBefore + 400);
    EXPECT_EQ(rcBounds.bottom, rcBand.bottom);
    m_pUser->release(pt.x, pt.y + 80);
    EXPECT_EQ(m_Room()->m_GetBounds().bottom, m_Wall()->m_GetBandRect(-1).bottom);
}

// A press beside the controls drags none: moved across the wall and
// released, it leaves the curve as it was (no step) and ends the edit.
TEST_F(CurveEdit, ADragFromBesideTheControlsLeavesTheCurve)
{
    m_Interface().m_EditCurve(m_Wall());
    ASSERT_EQ(m_Kinds(), (std::vector<int>{54, 55, 56}));
    const int nSteps = m_Interface().m_GetUndoStepCount();
    const CPoint pt = m_ControlCentre(56);
    m_pUser->press(700, 600);
    m_Advance(20);
    m_pUser->move(pt.x, pt.y + 40, true);
    m_Advance(20);
    m_pUser->move(pt.x, pt.y + 80, true);
    m_pUser->release(pt.x, pt.y + 80);
    EXPECT_FALSE(m_Interface().m_IsEditingCurve());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps);
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
}

TEST_F(CurveEdit, AnUndoDuringTheEditEndsItWithTheWallItShaped)
{
    m_Interface().m_EditCurve(m_Wall());
    ASSERT_TRUE(m_Interface().m_IsEditingCurve());
    // The undo puts back walls read from the snapshot: the edited wall and
    // its editor are gone, and the routing no longer holds their edit.
    m_Interface().m_Undo();
    EXPECT_FALSE(m_Interface().m_IsEditingCurve());
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    m_pUser->click(700, 600);
    EXPECT_EQ(m_Kinds(), (std::vector<int>{12, 12, 12, 12}));
}

TEST_F(CurveEdit, PagesGiveWayToARunningEdit)
{
    CUIRoot* pRoot = UIHostInterface::m_RootOf(&m_Interface());
    ASSERT_NE(pRoot, nullptr);
    auto pOwned = std::make_unique<GreedyPage>();
    GreedyPage* pPage = pOwned.get();
    pRoot->m_GetExtraToolbar()->m_ShowPage(std::move(pOwned));
    m_Interface().m_EditCurve(m_Wall());
    m_pUser->layoutPaintRebuild();
    ASSERT_EQ(pRoot->m_PageAtPoint(pPage->m_GetBounds().CenterPoint()), pPage);
    // A point of the panel that no click item covers.
    const CRect rcPage = pPage->m_GetBounds();
    const CClickList* pList = m_Interface().m_GetClickList();
    CPoint pt(-1, -1);
    for (int y = rcPage.top + 2; y < rcPage.bottom && pt.x < 0; y += 4)
        for (int x = rcPage.left + 2; x < rcPage.right && pt.x < 0; x += 4)
            if (pList->m_HitTest(*m_Interface().m_GetMapping(), CPoint(x, y)) == nullptr)
                pt = CPoint(x, y);
    ASSERT_GE(pt.x, 0);

    // The edit runs: the panel sees neither, and the click beside the
    // controls ends the edit.
    m_pUser->click(pt.x, pt.y);
    EXPECT_FALSE(m_Interface().m_IsEditingCurve());
    EXPECT_EQ(pPage->nPresses, 0);
    EXPECT_EQ(pPage->nReleases, 0);

    // Without an edit the panel takes both.
    m_pUser->layoutPaintRebuild();
    const CPoint ptOffset = m_Interface().m_GetMapping()->m_GetOffset();
    m_Advance(1000);
    m_pUser->press(pt.x, pt.y);
    m_pUser->move(pt.x + 2, pt.y + 2, true);
    m_pUser->release(pt.x + 2, pt.y + 2);
    EXPECT_EQ(pPage->nPresses, 1);
    EXPECT_EQ(pPage->nDrags, 1);
    EXPECT_EQ(pPage->nReleases, 1);
    EXPECT_TRUE(m_Interface().m_GetMapping()->m_GetOffset() == ptOffset) << "no pan under the panel";
}

// The controls stand at the ends of the handles the curve is drawn with, and
// a control dragged takes the curve's handle to the pointer.
TEST_F(CurveEditOnAStep, TheControlsStandOnTheCurvesOwnHandles)
{
    ASSERT_NE(m_Wall(), nullptr);
    ASSERT_TRUE(m_Wall()->m_HasCurves());
    const CQuad drawn = m_Drawn();
    ASSERT_EQ(drawn.m_pt[1], CMPoint(2000, 0));
    ASSERT_EQ(drawn.m_pt[2], CMPoint(2000, 277));
    m_Interface().m_EditCurve(m_Wall());
    ASSERT_TRUE(m_Interface().m_IsEditingCurve());
    m_Kinds();
    // (2000,277) at 10 mm a pixel from (400,300): (600,327.7).
    const CPoint ptEnd = m_ControlCentre(55);
    EXPECT_NEAR(ptEnd.x, 600, 1);
    EXPECT_NEAR(ptEnd.y, 328, 1);

    // Dragged 20 pixels along x, the end handle's control point follows the
    // pointer: (2200,277) give or take a pixel's rounding.
    m_pUser->press(ptEnd.x, ptEnd.y);
    m_Advance(20);
    m_pUser->move(ptEnd.x + 10, ptEnd.y, true);
    m_Advance(20);
    m_pUser->move(ptEnd.x + 20, ptEnd.y, true);
    m_pUser->release(ptEnd.x + 20, ptEnd.y);
    const CMPoint ptHandle = m_Drawn().m_pt[2];
    EXPECT_NEAR(ptHandle.x, 2200, 15);
    EXPECT_NEAR(ptHandle.y, 277, 15);
}
