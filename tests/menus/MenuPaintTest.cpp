// An open menu through the interface: laid out by the prepare pass,
// painted into the Cairo test drawing by the plan view's paint, and chosen
// with the pointer at its row's pixels.

#include "app/PlanViewFixture.h"

#include "support/TestCanvas.h"

#include "app/PlanMenuBase.h"
#include "foundation/KeyboardState.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"
#include "menus/TestMenuContent.h"

#include <gtest/gtest.h>

using testsupport::TestCanvas;

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 500;

class MenuPaintTest : public planview::PlanViewFixture {
protected:
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        SetScreenRect(CRect(0, 0, kWidth, kHeight));
        pIfc->rcScreen = CRect(0, 0, kWidth, kHeight);
        m_OpenPlan(0);
        auto pContent = std::make_unique<TestMenuContent>();
        pContent->m_AddTitle(CString(L"Window"));
        pContent->m_AddCommand(CString(L"Swap hinge"), std::make_unique<CAction>([this] { runs.push_back("swap"); }));
        pContent->m_AddSeparator();
        pContent->m_AddCommand(CString(L"Delete"), std::make_unique<CAction>([this] { runs.push_back("delete"); }));
        pContent->rcSubject = CRect(200, 200, 260, 260);
        pContent_ = pContent.get();
        m_Doc().m_SetMenu(std::make_unique<Quorin::Menu>(std::move(pContent), pIfc->m_CreateMenuLayout()));
    }
    void m_Paint(TestCanvas& canvas)
    {
        pIfc->m_PrepareToDraw(pMeasurer.get());
        pIfc->m_RedrawAll();
        canvas.paint(m_App(), [&](CZORDrawing& drawing) { pIfc->m_DrawPlanView(drawing, pMeasurer.get()); },
                     pIfc->m_GetMapping());
    }
    void m_Click(const CPoint& pt)
    {
        pIfc->m_OnMouseDown(pt);
        pIfc->m_OnMouseUp(pt);
    }

    TestMenuContent* pContent_ = nullptr;
    std::vector<std::string> runs;
};

} // namespace

TEST_F(MenuPaintTest, ThePaintDrawsTheMenuBesideItsSubjectWithItsArrow)
{
    TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    canvas.write();
    const CRect rc = pContent_->m_GetMenuRect();
    ASSERT_FALSE(rc.IsRectNull()) << "laid out by the prepare pass";
    EXPECT_EQ(rc.left, 280) << "20 pixels right of the subject";
    EXPECT_EQ(pContent_->m_GetRowCount(), 4);
    const int nArrowY = 230;
    EXPECT_EQ(canvas.pixel(rc.right - 3, rc.top + 2), 0xFFF0F0) << "the menu's fill";
    EXPECT_EQ(canvas.pixel(rc.left - 4, nArrowY), 0xFFF0F0) << "inside the arrow";
    EXPECT_EQ(canvas.pixel(rc.left - 14, nArrowY - 6), 0xEBEBEB) << "beside the arrow's tip";
    EXPECT_EQ(canvas.pixel(rc.right + 5, rc.top + 5), 0xEBEBEB) << "outside the menu";
    // The separator's grey line across the middle of its 8 pixels; a line
    // on a pixel edge covers half of the rows on either side.
    const CRect rcSeparator = pContent_->m_GetRowRect(2);
    EXPECT_EQ(rcSeparator.Height(), 8);
    EXPECT_EQ(canvas.pixel(rcSeparator.left + 10, rcSeparator.top + 4), 0xDFD8D8) << "0xC0C0C0 over 0xFFF0F0";
}

TEST_F(MenuPaintTest, APressOnARowRunsItsActionAfterTheEventAndTheEscKeyClosesTheMenu)
{
    TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    pIfc->m_AddPlanMenuClickItems(pIfc->clickList);
    const CRect rcDelete = pContent_->m_GetRowRect(3);
    m_Click(rcDelete.CenterPoint());
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(runs, (std::vector<std::string>{"delete"}));
    // A press between the rows is absorbed by the menu and runs nothing.
    m_Click(CPoint(pContent_->m_GetMenuRect().left + 2, pContent_->m_GetRowRect(2).top + 4));
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_NE(m_Doc().m_GetMenu(), nullptr);

    EXPECT_TRUE(pIfc->m_OfferKeyToPlanMenu(KeyboardState(KeyboardState::kEscape, 0, 0)));
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(m_Doc().m_GetMenu(), nullptr);
    EXPECT_FALSE(pIfc->m_OfferKeyToPlanMenu(KeyboardState(KeyboardState::kEnter, 0, 0))) << "no menu";
}
