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
#include "support/TestUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class CurveEdit : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom(
            [this] { m_Wall()->m_MakeCurvedAndRecalculate(m_Interface().m_GetMapping(), &m_Data()); });
        m_TakeBaseStep();
        m_pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
    }
    CNormalWall* m_Wall() { return m_Room()->m_GetWall(0)->m_GetNormalWall(); }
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
    // A turned handle leaves no middle control.
    EXPECT_EQ(m_Kinds(), (std::vector<int>{54, 55}));

    // A click beside the controls ends the edit; the room's four corners
    // are back in place of the controls.
    m_pUser->click(700, 600);
    EXPECT_FALSE(m_Interface().m_IsEditingCurve());
    EXPECT_EQ(m_Kinds(), (std::vector<int>{12, 12, 12, 12}));

    // The edit's one undo snapshot takes the plan back.
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    m_Interface().m_Undo();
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
