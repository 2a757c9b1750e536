// The click items of page elements and of dialog buttons, driven as the
// pointer router drives them.

#include "ui/UIRootFixture.h"

#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "foundation/KeyboardState.h"
#include "foundation/ManualActionQueue.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "support/TestDocument.h"
#include "ui/DialogTextButton.h"
#include "ui/DialogTextButtonClickItem.h"
#include "ui/UICppDialog.h"
#include "ui/UIEltDraggableImageClickItem.h"
#include "ui/UIEltFloorNameClickItem.h"

#include <gtest/gtest.h>

namespace {

using Quorin::KeyboardState;

// A page that may report its elements disabled.
class SwitchPage : public RecordingPage {
public:
    using RecordingPage::RecordingPage;
    bool m_IsDisabled(const CString&, CZORInterface*) const override { return bDisabled; }
    bool m_HasSubToolbar(CUIEltObject*) const override { return bSubToolbar; }
    // Counts the request and reports it as taken, without opening anything.
    bool m_OpenSubToolbar(CZORInterface*, CUIEltObject*) override
    {
        ++nOpened;
        return true;
    }
    bool bDisabled = false;
    bool bSubToolbar = false;
    int nOpened = 0;
};

// Fixture with an interface, a page whose answers a test can switch, and a box at (10,20)-(50,40).
// The tests make click items over the two and call them directly, without putting them in the
// interface's list.
class UIClickItemsTest : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_CreateInstance();
        box.m_SetRect(CRect(10, 20, 50, 40));
        box.m_SetMouseUpHandler(CString(L"box_MouseUp"));
    }

    CZORInterface& ifc() { return m_Interface(); }
    const CZORMapping& mapping() { return *m_Interface().m_GetMapping(); }

    SwitchPage page{CString(L"plain")};
    TestBox box;
};

TEST_F(UIClickItemsTest, AnElementIsHitWhereItsOldAndNewRectanglesOverlapEdgesIncluded)
{
    UIEltClickItem item(&page, &box, box.m_GetRect());
    const struct {
        CPoint pt;
        bool hit;
    } cases[] = {
        {{10, 20}, true}, {{50, 40}, true}, {{50, 30}, true}, {{30, 40}, true},
        {{51, 30}, false}, {{30, 41}, false}, {{9, 30}, false},
    };
    // Points on the right and bottom edges count as hits, and one pixel further does not.
    // CRect::PtInRect would leave those edges out.
    for (const auto& c : cases)
        EXPECT_EQ(item.m_IsHit(mapping(), c.pt), c.hit) << c.pt.x << "," << c.pt.y;

    // Moved 30 to the right since the list was built: only the overlap.
    box.m_SetRect(CRect(40, 20, 80, 40));
    // The old rectangle spans x 10 to 50 and the new one 40 to 80, so 40 to 50 is left. Of the
    // three points, 20 lies in the old one alone, 45 in both and 70 in the new one alone.
    EXPECT_FALSE(item.m_IsHit(mapping(), CPoint(20, 30)));
    EXPECT_TRUE(item.m_IsHit(mapping(), CPoint(45, 30)));
    EXPECT_FALSE(item.m_IsHit(mapping(), CPoint(70, 30)));
    EXPECT_EQ(item.m_GetObject(), &box);
    EXPECT_EQ(item.m_GetKind(), -1);
}

TEST_F(UIClickItemsTest, ADisabledElementIgnoresReleasesAndAPressLeavesMenusOpen)
{
    UIEltClickItem item(&page, &box, box.m_GetRect());
    EXPECT_FALSE(item.m_ClosesPopup()) << "an open item menu stays open";
    // The item asks the page at each event, so the switch takes effect on an item that already
    // exists.
    page.bDisabled = true;
    item.m_OnMouseUp(&ifc(), CPoint(20, 30));
    item.m_OnClick(&ifc(), mapping(), CPoint(20, 30));
    EXPECT_TRUE(page.handled.empty());
    page.bDisabled = false;
    item.m_OnClick(&ifc(), mapping(), CPoint(20, 30));
    EXPECT_EQ(page.handled, std::vector<std::string>{"box_MouseUp"});
}

TEST_F(UIClickItemsTest, WithDockedMenusAButtonOpensItsPopupOnReleaseInsteadOfItsHandler)
{
    page.bSubToolbar = true;
    UIEltClickItem item(&page, &box, box.m_GetRect());
    // Without docked menus the click goes to the page's handler even though the page has a pop-up
    // for the button.
    item.m_OnClick(&ifc(), mapping(), CPoint(20, 30));
    EXPECT_EQ(page.nOpened, 0);
    EXPECT_EQ(page.handled.size(), 1u);
    m_App().bDockedMenus = true;
    item.m_OnClick(&ifc(), mapping(), CPoint(20, 30));
    EXPECT_EQ(page.nOpened, 1);
    EXPECT_EQ(page.handled.size(), 1u) << "the page's handler is not asked";
    // The release after a press opens it whatever the menus.
    m_App().bDockedMenus = false;
    item.m_OnMouseUp(&ifc(), CPoint(20, 30));
    EXPECT_EQ(page.nOpened, 2);
}

TEST_F(UIClickItemsTest, TheHintIsTheToolTipWithALineBreak)
{
    box.m_SetAttribute(CString(L"ToolTip"), CString(L"Add a room//from a shape"));
    UIEltClickItem item(&page, &box, box.m_GetRect());
    // The double slash in the attribute stands for the line break and does not appear in the hint.
    EXPECT_EQ(item.m_GetHintText(-1), CString(L"Add a room\r\nfrom a shape"));
}

TEST_F(UIClickItemsTest, APressOnAPalettePictureRecordsItsPageAndElement)
{
    UIEltDraggableImageClickItem item(&page, &box, box.m_GetRect());
    item.m_OnMouseDown(&ifc(), mapping(), CPoint(20, 30));
    EXPECT_EQ(ifc().m_GetPalettePage(), &page);
    EXPECT_EQ(ifc().m_GetPaletteButton(), &box);
    // Clearing the list also drops the recorded page, so no pointer to it is left when pages are
    // destroyed.
    ifc().m_ClearClickList();
    EXPECT_EQ(ifc().m_GetPalettePage(), nullptr) << "forgotten before pages may go";
}

TEST_F(UIClickItemsTest, PickingAFloorNameChangesNothingUntilTheQueueRuns)
{
    m_Data().m_NewDocument(false);
    m_App().m_Update();
    CFloor* pFloor = m_Data().m_GetCurrentFloor();
    ASSERT_NE(pFloor, nullptr);
    const CString strOld = pFloor->m_GetTitleItem()->m_GetName();
    // Emptied first, so that the checks below see the name set by this change and not an earlier
    // one.
    ifc().m_SetActionName(CString());

    UIEltFloorNameClickItem item(&page, &box, box.m_GetRect(), CString(L"Loft"));
    item.m_OnClick(&ifc(), mapping(), CPoint(20, 30));
    EXPECT_EQ(pFloor->m_GetTitleItem()->m_GetName(), strOld) << "the click itself changes nothing";
    EXPECT_TRUE(ifc().m_GetLastAction().IsEmpty());
    // Counted before the queue runs; the queued change and the update after it must together add
    // exactly one step.
    const int nSteps = ifc().m_GetUndoStepCount();
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(pFloor->m_GetTitleItem()->m_GetName(), CString(L"Loft"));
    EXPECT_EQ(ifc().m_GetLastAction(), CString(L"Changed floor name"));
    m_App().m_Update();
    EXPECT_EQ(ifc().m_GetUndoStepCount(), nSteps + 1) << "one step";
    EXPECT_TRUE(page.handled.empty()) << "the page is not asked";

    // One Undo gives the floor its old name back.
    ifc().m_Undo();
    // The floor is fetched again, because the undo may have replaced the object pFloor points to.
    CFloor* pRestored = m_Data().m_GetCurrentFloor();
    ASSERT_NE(pRestored, nullptr);
    EXPECT_EQ(pRestored->m_GetTitleItem()->m_GetName(), strOld);
}

TEST_F(UIClickItemsTest, AFloorNamePickedWithoutAPlanDoesNothing)
{
    // With no document there is no floor to rename; the click and the update must both cope with
    // that.
    m_Data().m_CloseDocument();
    UIEltFloorNameClickItem item(&page, &box, box.m_GetRect(), CString(L"Loft"));
    item.m_OnClick(&ifc(), mapping(), CPoint(20, 30));
    m_App().m_Update();
    EXPECT_NE(ifc().m_GetLastAction(), CString(L"Changed floor name"));
}

// A dialog's button is pressed by a click or its key through the dialog's
// click items; the press posts to the application's queue.
TEST_F(UIClickItemsTest, ADialogButtonPostsByClickOrKeyUnlessDisabled)
{
    bool bEnabled = true;
    int nRuns = 0;
    Quorin::UICppDialog dialog;
    // The left edge is (1024 - 250) / 2 = 387. The top is (768 - 165) / 2 = 301.5, taken as 302;
    // the button's expected rectangle below adds its own offsets to these.
    dialog.m_CentreIn(CRect(0, 0, 1024, 768), 250, 165);
    dialog.m_AddTextButton(CRect(145, 120, 225, 145), CString(L"Cancel"), 0x808080, 0x808080, 0xFFFFFF,
                           std::make_unique<CAction>([&nRuns] { ++nRuns; }), [&bEnabled] { return bEnabled; },
                           CString(L"Esc"));
    // Placing comes before the click items are added, as they take the buttons' final rectangles.
    dialog.m_PlaceElements(nullptr);
    CClickList list(&ifc());
    dialog.m_AddClickItems(list, CRect(), nullptr, nullptr, &ifc(), true, false, false, 96);
    ASSERT_EQ(list.m_GetCount(), 1u);
    auto* pItem = dynamic_cast<Quorin::DialogTextButtonClickItem*>(list.m_GetAt(0));
    ASSERT_NE(pItem, nullptr);
    const CRect rc = pItem->m_GetButtonRect();
    EXPECT_EQ(rc, CRect(387 + 145, 302 + 120, 387 + 225, 302 + 145));
    EXPECT_EQ(list.m_HitTest(mapping(), rc.BottomRight()), pItem) << "edges included";
    EXPECT_EQ(list.m_HitTest(mapping(), rc.BottomRight() + CSize(1, 0)), nullptr);

    pItem->m_OnClick(&ifc(), mapping(), rc.CenterPoint());
    EXPECT_EQ(nRuns, 0) << "posted, not run";
    m_App().m_Update();
    EXPECT_EQ(nRuns, 1);
    // The key has to match without modifiers: Escape is taken, while Shift+Escape and Enter are
    // refused. The count therefore rises by one, to 2, after the update.
    EXPECT_TRUE(list.m_OfferKey(&ifc(), KeyboardState(KeyboardState::kEscape, 0, 0)));
    EXPECT_FALSE(list.m_OfferKey(&ifc(), KeyboardState(KeyboardState::kEscape, 0, KeyboardState::kShift)));
    EXPECT_FALSE(list.m_OfferKey(&ifc(), KeyboardState(KeyboardState::kEnter, 0, 0)));
    m_App().m_Update();
    EXPECT_EQ(nRuns, 2);

    // The button's condition refers to this variable, so it is asked again at each press and the
    // existing item obeys the change.
    bEnabled = false;
    pItem->m_OnClick(&ifc(), mapping(), rc.CenterPoint());
    list.m_OfferKey(&ifc(), KeyboardState(KeyboardState::kEscape, 0, 0));
    EXPECT_FALSE(m_App().m_HasPostedActions()) << "a disabled button posts nothing";
    m_App().m_Update();
    EXPECT_EQ(nRuns, 2);
}

} // namespace
