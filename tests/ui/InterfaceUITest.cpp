// The interface's own click list and UI root: made with the interface over
// the application's page table, emptied and rebuilt by the interface, and
// pages clicked end to end through the interface's click list.

#include "ui/UIRootFixture.h"

#include "app/UIRootBase.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "editing/RoomItemEditor.h"
#include "items/RoomItemRadiator.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/InstanceData.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"
#include "ui/UIEltClickItem.h"
#include "ui/UIHostInterface.h"

#include <gtest/gtest.h>

namespace {

// Fixture that has the interface built over a small page table of its own. SetUp registers the
// page factories, fills the application's table and then creates the interface, so the toolbars
// come up with recording pages. A test opens or closes pages through pRoot, calls
// prepareAndRebuild() to lay them out and list their elements, and then presses points taken from
// centreOf(). After each change of pages the rebuild has to run again, because neither rectangles
// nor click items follow by themselves.
class InterfaceUITest : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Each factory keeps a copy of the name pointer. It points to a string literal, so it
        // stays valid when the page is made long after this loop has ended.
        for (const wchar_t* name : {L"tt_main", L"bt_main_std", L"plain"})
            RegisterUIPage(CString(name), [name](CUIRoot*, const UIPageArgs*) {
                return std::make_unique<RecordingPage>(CString(name));
            });
        // The dialog is a RecordingDialog, not a RecordingPage; the tests cast the front dialog to
        // that type to read what it handled.
        RegisterUIPage(CString(L"dialogs/one"), [](CUIRoot*, const UIPageArgs*) {
            return std::make_unique<RecordingDialog>(CString(L"dialogs/one"));
        });
        // A reference to the application's own map, not a copy: what is entered here is what the
        // interface finds. With the two pages below the table holds four, the count the first test
        // checks.
        std::map<CString, CString>& pages = *m_App().m_GetPages();
        AddToolbarTestPages(pages);
        // The button is filled white so that the modal drawing test can recognise it by its pixel,
        // and MouseUp gives the name the page records when the button is clicked.
        pages[CString(L"dialogs/one")] =
            CString(L"<Page><Grid Name='panel' Width='300' Height='200'><Rectangle Name='ok' Width='50' "
                    L"Height='20' Fill='#FFFFFFFF' Tag='Clickable=1' MouseUp='ok_MouseUp'/></Grid></Page>");
        pages[CString(L"plain")] = CString(L"<Page><Rectangle Name='door' Width='40' Height='40' "
                                           L"HorizontalAlignment='Left' VerticalAlignment='Top' "
                                           L"Margin='0,100,0,0' Tag='Clickable=1' MouseUp='door_MouseUp'/></Page>");
        // Creation comes after the table is filled, since the toolbars take their front pages from
        // it and an already filled table keeps the built-in pages out.
        m_CreateInstance();
        pRoot = UIHostInterface::m_RootOf(&m_Interface());
        // A fatal failure in SetUp keeps the test body from running, so the tests may use pRoot
        // without checking it.
        ASSERT_NE(pRoot, nullptr);
    }

    // The interface's prepare pass over its pages, then its click list
    // rebuilt from them.
    void prepareAndRebuild()
    {
        // Preparing comes first because it gives the elements their rectangles, from which the
        // click items are made. The list is emptied before the new items go in; otherwise items of
        // pages closed since the last pass would stay and repeated passes would pile up
        // duplicates.
        m_Interface().m_PrepareUI(&measurer);
        m_Interface().m_GetClickList()->m_RemoveAll();
        m_Interface().m_AddUIClickItems(&measurer);
    }
    // A press and release at the view point, as the pointer router hands
    // them to the item under the pointer; false when nothing is hit.
    bool press(const CPoint& pt)
    {
        CZORInterface& ifc = m_Interface();
        const CZORMapping& mapping = *ifc.m_GetMapping();
        ClickItem* pItem = ifc.m_GetClickList()->m_HitTest(mapping, pt);
        if (!pItem)
            return false;
        // Down and up go to the same item at the same point, in the order the pointer would cause
        // them.
        pItem->m_OnMouseDown(&ifc, mapping, pt);
        pItem->m_OnMouseUp(&ifc, pt);
        // The release may close a pop-up and empty the list: the click goes
        // only to an item still there.
        if (ifc.m_GetClickList()->m_HitTest(mapping, pt) == pItem)
            pItem->m_OnClick(&ifc, mapping, pt);
        // True means that an item was under the point when the press began. It does not say that
        // the click was delivered, so tests look at the page's handled list for that.
        return true;
    }
    // The element must exist, as the result of the search is used unchecked, and the page must
    // have been prepared, or its rectangle is not yet laid out. The point is a copy and can still
    // be pressed after the page has closed.
    CPoint centreOf(CUIMain* pPage, const wchar_t* name) const
    {
        return pPage->m_FindElement(CString(name))->m_GetRect().CenterPoint();
    }

    // One measurer serves preparing, listing and painting, so all three work from the same text
    // sizes.
    FixedMeasurer measurer;
    CUIRoot* pRoot = nullptr;
};

TEST_F(InterfaceUITest, TheInterfaceOwnsItsClickListAndUIRoot)
{
    CZORInterface& ifc = m_Interface();
    ASSERT_NE(ifc.m_GetClickList(), nullptr);
    EXPECT_EQ(ifc.m_GetClickList()->m_GetInterface(), &ifc);
    EXPECT_EQ(pRoot->m_GetHost()->m_GetClickList(), ifc.m_GetClickList());
    EXPECT_EQ(pRoot->m_GetTopToolbar()->m_GetFrontPageName(), CString(L"tt_main"));
    EXPECT_EQ(pRoot->m_GetBottomToolbar()->m_GetFrontPageName(), CString(L"bt_main_std"));
    // The table held pages already, so the built-in ones were not entered.
    EXPECT_EQ(m_App().m_GetPages()->size(), 4u);

    prepareAndRebuild();
    // One item for "add" on the top toolbar and one for "rotate" on the bottom one; the dialog and
    // the "plain" page are in the table but not open, so they add none.
    EXPECT_EQ(ifc.m_GetClickList()->m_GetCount(), 2u);
    CUIEltObject* pAdd = pRoot->m_GetTopToolbar()->m_GetFrontPage()->m_FindElement(CString(L"add"));
    EXPECT_TRUE(ifc.m_HasClickItemFor(pAdd));
    // Handle 3 differs from the cleared value -1, so the check after m_ClearClickList() proves
    // that clearing reset it.
    ifc.m_SetSelection(nullptr, 3, nullptr);
    ifc.m_ClearClickList();
    EXPECT_FALSE(ifc.m_GetClickList()->m_HasItems());
    EXPECT_EQ(ifc.m_GetSelectedHandle(), -1) << "the selection goes with the list";
    EXPECT_FALSE(ifc.m_HasClickItemFor(pAdd));
}

TEST_F(InterfaceUITest, LeavingThePlanMakesTheGroupsAnewAndClosesDialogs)
{
    CZORInterface& ifc = m_Interface();
    pRoot->m_ShowDialog(CString(L"dialogs/one"), UIPageArgs());
    EXPECT_TRUE(ifc.m_GetUIRoot()->m_HasDialog());
    // The list is filled while the dialog is open, so that the reset has both a dialog to close
    // and items to drop.
    prepareAndRebuild();
    EXPECT_TRUE(ifc.m_GetClickList()->m_HasItems());
    ifc.m_ResetForNextPlan();
    EXPECT_FALSE(ifc.m_GetUIRoot()->m_HasDialog());
    EXPECT_FALSE(ifc.m_GetClickList()->m_HasItems()) << "no item outlives its page";

    // The root outlives the reset, which is why pRoot can open the dialog again. This second round
    // checks m_CloseDialogPages() by itself: it too must empty the list along with closing the
    // dialog.
    pRoot->m_ShowDialog(CString(L"dialogs/one"), UIPageArgs());
    prepareAndRebuild();
    ifc.m_CloseDialogPages();
    EXPECT_FALSE(ifc.m_GetUIRoot()->m_HasDialog());
    EXPECT_FALSE(ifc.m_GetClickList()->m_HasItems());
}

TEST_F(InterfaceUITest, ClosingADialogRefreshesTheClickItemsAndShowsTheToolbars)
{
    CZORInterface& ifc = m_Interface();
    m_Data().m_NewDocument(false);
    // Hidden on purpose beforehand, so that a visible toolbar afterwards can come only from the
    // refresh.
    pRoot->m_GetTopToolbar()->m_SetHidden(true);
    pRoot->m_ShowDialog(CString(L"dialogs/one"), UIPageArgs());
    prepareAndRebuild();
    ifc.m_RefreshClickItemsAndRedraw();
    EXPECT_FALSE(ifc.m_GetUIRoot()->m_HasDialog());
    EXPECT_FALSE(pRoot->m_GetTopToolbar()->m_IsHidden());
    EXPECT_TRUE(ifc.m_HasRedrawRequest());
    // The button can be hit again after this rebuild; with the dialog still open the same press
    // would find nothing.
    prepareAndRebuild();
    EXPECT_TRUE(press(centreOf(pRoot->m_GetTopToolbar()->m_GetFrontPage(), L"add")));
}

TEST_F(InterfaceUITest, APressAtAPageElementsCentreReachesItsHandlerUnlessADialogIsOpen)
{
    prepareAndRebuild();
    // The casts give null if a toolbar shows a page that did not come from the fixture's
    // factories, which the assertion below catches before the lists are read.
    auto* pTop = dynamic_cast<RecordingPage*>(pRoot->m_GetTopToolbar()->m_GetFrontPage());
    auto* pBottom = dynamic_cast<RecordingPage*>(pRoot->m_GetBottomToolbar()->m_GetFrontPage());
    ASSERT_TRUE(pTop && pBottom);
    // Both points are taken before the dialog opens, so exactly the same places are pressed with
    // and without it.
    const CPoint ptAdd = centreOf(pTop, L"add");
    const CPoint ptRotate = centreOf(pBottom, L"rotate");
    EXPECT_TRUE(press(ptAdd));
    EXPECT_TRUE(press(ptRotate));
    // The whole list is compared, so a handler run by both the release and the click of one press
    // would show up as a second entry.
    EXPECT_EQ(pTop->handled, std::vector<std::string>{"add_MouseUp"});
    EXPECT_EQ(pBottom->handled, std::vector<std::string>{"rotate_MouseUp"});

    // An open dialog takes the pointer: only its own items remain.
    pRoot->m_ShowDialog(CString(L"dialogs/one"), UIPageArgs());
    // The toolbars' items disappear with this rebuild, not with the opening of the dialog.
    prepareAndRebuild();
    EXPECT_FALSE(press(ptAdd));
    EXPECT_FALSE(press(ptRotate));
    EXPECT_EQ(pTop->handled.size(), 1u);
    auto* pDialog = dynamic_cast<RecordingDialog*>(pRoot->m_GetDialogs()->m_GetFrontPage());
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(press(centreOf(pDialog, L"ok")));
    EXPECT_EQ(pDialog->handled, std::vector<std::string>{"ok_MouseUp"});
}

TEST_F(InterfaceUITest, APressWhereAClosedPopupsButtonWasDoesNothing)
{
    prepareAndRebuild();
    CUIMain* pTop = pRoot->m_GetTopToolbar()->m_GetFrontPage();
    CUIEltObject* pButton = pTop->m_FindElement(CString(L"add"));
    // The pop-up is first named on the button and then opened for the toolbar within the drawing
    // area. The rebuild that follows gives its elements their rectangles and items; centreOf()
    // needs that for "door".
    pButton->m_ShowAttached(pRoot, CString(L"plain"), false, false);
    pButton->m_OpenAttached(pRoot, pRoot->m_GetTopToolbar(), m_Interface().m_GetDrawingArea());
    prepareAndRebuild();
    auto* pPopup = dynamic_cast<RecordingPage*>(pButton->m_GetAttachedGroup()->m_GetFrontPage());
    ASSERT_NE(pPopup, nullptr);
    // Kept by value, since the same spot is pressed again once the pop-up has gone.
    const CPoint ptDoor = centreOf(pPopup, L"door");
    EXPECT_TRUE(press(ptDoor));
    EXPECT_EQ(pPopup->handled, std::vector<std::string>{"door_MouseUp"});

    // A press and release on another page closes the pop-up.
    auto* pBottom = dynamic_cast<RecordingPage*>(pRoot->m_GetBottomToolbar()->m_GetFrontPage());
    // True although the pop-up closes during this press: the hit on "rotate" was found before the
    // release.
    EXPECT_TRUE(press(centreOf(pBottom, L"rotate")));
    // An empty name means that no attached pop-up is open.
    EXPECT_EQ(pRoot->m_GetAttachedName(), CString());
    prepareAndRebuild();
    EXPECT_FALSE(press(ptDoor));
    // Still the one entry from the first press. The read also relies on the page object outliving
    // the closing of its pop-up.
    EXPECT_EQ(pPopup->handled.size(), 1u);
}

} // namespace

namespace {

// The same pages pressed as the window presses them: through the
// interface's pointer entry points in view pixels.
TEST_F(InterfaceUITest, APressAndReleaseThroughTheInterfaceReachTheElementsHandler)
{
    // The toolbars take presses with a plan open (without one only the
    // dialogs and notifications do).
    m_Data().m_NewDocument(false);
    prepareAndRebuild();
    auto* pTop = dynamic_cast<RecordingPage*>(pRoot->m_GetTopToolbar()->m_GetFrontPage());
    ASSERT_NE(pTop, nullptr);
    const CPoint ptAdd = centreOf(pTop, L"add");
    m_Interface().m_OnMouseDown(ptAdd);
    EXPECT_TRUE(pTop->handled.empty()) << "the handler runs on release";
    m_Interface().m_OnMouseUp(ptAdd);
    EXPECT_EQ(pTop->handled, std::vector<std::string>{"add_MouseUp"});

    // A release off the element after pressing it clicks nothing there.
    m_Interface().m_OnMouseDown(ptAdd);
    // The release keeps the x of the press but lies at y 600, away from the button, so press and
    // release do not fall on the same element and the count stays at 1.
    m_Interface().m_OnMouseUp(CPoint(ptAdd.x, 600));
    EXPECT_EQ(pTop->handled.size(), 1u);
}

} // namespace

TEST_F(InterfaceUITest, ThePlanViewPaintDrawsTheToolbarPages)
{
    m_Data().m_NewDocument(false);
    m_Data().m_AddDefaultRoom(false);
    // The pending work of the new plan is run before the pages are prepared, so the layout and the
    // paint see the finished plan.
    m_App().m_Update();
    prepareAndRebuild();
    CUIMain* pTop = pRoot->m_GetTopToolbar()->m_GetFrontPage();
    ASSERT_NE(pTop, nullptr);
    const CPoint pt = centreOf(pTop, L"add");

    testsupport::TestCanvas canvas(1025, 685);
    m_Interface().m_RedrawAll();
    canvas.paint(
        m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, &measurer); },
        m_Interface().m_GetMapping());
    canvas.write();
    // Pure green reads the same whichever of red and blue comes first in the pixel value, so the
    // check does not depend on that order.
    EXPECT_EQ(canvas.pixel(pt.x, pt.y), 0x00FF00) << "the top toolbar's green button";
}

TEST_F(InterfaceUITest, TheRootKnowsItsInterface)
{
    EXPECT_EQ(pRoot->m_GetInterface(), &m_Interface());
}

// In the building-part view the paint draws no dialogs group of its own:
// an open dialog reaches the screen only as the modal group drawn last,
// which dims everything under it (black at alpha 50 of 255).
TEST_F(InterfaceUITest, AnOpenDialogIsDrawnModalOverTheBuildingPartView)
{
    m_Data().m_NewDocument(false);
    m_Data().m_AddDefaultRoom(false);
    m_Interface().m_GetViewState()->m_SetShownExtension(4);
    // Without this the test could pass or fail in the ordinary plan view, where the dialogs are
    // drawn in another way.
    ASSERT_TRUE(m_Interface().m_IsExtensionView());
    m_App().m_Update();
    // A point near the right edge of the 1025 pixel wide canvas, away from the dialog's button; it
    // is compared before and after to measure the dimming.
    const CPoint ptFar(1000, 400);

    // The first picture gets a canvas of its own, because its pixel is read again after the second
    // one has been painted.
    testsupport::TestCanvas before(1025, 685);
    prepareAndRebuild();
    m_Interface().m_RedrawAll();
    before.paint(
        m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, &measurer); },
        m_Interface().m_GetMapping());

    pRoot->m_ShowDialog(CString(L"dialogs/one"), UIPageArgs());
    prepareAndRebuild();
    CUIMain* pDialog = pRoot->m_GetDialogs()->m_GetFrontPage();
    ASSERT_NE(pDialog, nullptr);
    const CPoint ptOK = centreOf(pDialog, L"ok");
    ASSERT_FALSE(ptOK == ptFar);
    testsupport::TestCanvas after(1025, 685);
    m_Interface().m_RedrawAll();
    after.paint(
        m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, &measurer); },
        m_Interface().m_GetMapping());
    after.write("-modal");

    EXPECT_EQ(after.pixel(ptOK.x, ptOK.y), 0xFFFFFF) << "the dialog's white button, drawn over the dimming";
    // One channel, the lowest byte, is enough, since black dims all three by the same factor.
    const int nBefore = before.pixel(ptFar.x, ptFar.y) & 0xFF;
    const int nAfter = after.pixel(ptFar.x, ptFar.y) & 0xFF;
    // Black at alpha 50 leaves 255 - 50 = 205 parts of 255. A white pixel goes from 255 to 205;
    // dimmed twice it would be about 164, far outside the tolerance of 2 that allows for rounding.
    EXPECT_NEAR(nAfter, nBefore * 205 / 255, 2) << "dimmed once";
}

namespace {

// A dialog that records the text boxes it is told about.
class TypedDialog : public RecordingDialog {
public:
    using RecordingDialog::RecordingDialog;
    void m_OnTextEdited(CZORInterface* pInterface, CUIEltTextBoxBase* pBox) override
    {
        // Stores the bare pointers for comparison; the box stays the caller's and has to outlive
        // the checks.
        edited.emplace_back(pInterface, pBox);
    }
    std::vector<std::pair<CZORInterface*, CUIEltTextBoxBase*>> edited;
};

// The font call of the element's text, drawn with the interface.
std::string fontOf(CUIEltObject* pElement, TestPage& page, UIEltContainer* pParent, CZORInterface* pInterface)
{
    UIRecordingDrawing drawing;
    pElement->m_DrawSelf(drawing, &page, pParent, pInterface);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The first font call wins, and an element that sets no font gives an empty string.
    for (const std::string& call : drawing.calls)
        if (call.rfind("font", 0) == 0)
            return call;
    return std::string();
}

} // namespace

TEST_F(InterfaceUITest, TypingEndedTellsTheFrontDialog)
{
    // Page and factory are entered after the interface was made; they are looked up by name when
    // the dialog is shown.
    RegisterUIPage(CString(L"dialogs/typed"), [](CUIRoot*, const UIPageArgs*) {
        return std::make_unique<TypedDialog>(CString(L"dialogs/typed"));
    });
    (*m_App().m_GetPages())[CString(L"dialogs/typed")] = CString(L"<Page><Grid Width='100' Height='50'/></Page>");
    // The box belongs to no page, so the dialog can learn of the edit only through the interface
    // passed to m_OnEditDone().
    MemoryTextBox box;
    box.m_SetAttribute(CString(L"CharacterCasing"), CString(L"Upper"));
    box.m_OnEditDone(&m_Interface(), CString(L"ab1 2cd"));
    EXPECT_EQ(box.m_GetDisplayText(), L"AB1 2CD") << "no dialog open: only stored";

    // A different dialog is opened first, so that the typed one has to be found as the front page
    // and not merely as the only one.
    pRoot->m_ShowDialog(CString(L"dialogs/one"), UIPageArgs());
    auto* pDialog = dynamic_cast<TypedDialog*>(pRoot->m_ShowDialog(CString(L"dialogs/typed"), UIPageArgs()));
    ASSERT_NE(pDialog, nullptr);
    ASSERT_EQ(pRoot->m_GetDialogs()->m_GetFrontPage(), pDialog);
    box.m_OnEditDone(&m_Interface(), CString(L"ba1 9ab"));
    ASSERT_EQ(pDialog->edited.size(), 1u);
    EXPECT_EQ(pDialog->edited[0].first, &m_Interface());
    EXPECT_EQ(pDialog->edited[0].second, &box);
    EXPECT_EQ(box.m_GetDisplayText(), L"BA1 9AB") << "stored before the dialog hears of it";
}

// The link the pointer is on (the interface's current click item) is
// underlined; its own decorations, when it has any, decide instead.
TEST_F(InterfaceUITest, APressedLinkIsUnderlined)
{
    TestPage page;
    // Four texts for the four cases: a link inside a text block, whose text is a child run; a link
    // with decorations of its own; a link that carries its text itself; and a text that is no
    // link.
    page.load(L"<Page><TextBlock Name='t'><Hyperlink Name='lnk' MouseUp='lnk_MouseUp'>support</Hyperlink>"
              L"</TextBlock><Hyperlink Name='plain' TextDecorations='None' MouseUp='x_MouseUp' Text='no'/>"
              L"<Hyperlink Name='solo' MouseUp='solo_MouseUp' Text='go'/>"
              L"<TextBlock Name='other'>other</TextBlock></Page>");
    CUIEltObject* pLink = page.find(L"lnk");
    // The run inside the link does the drawing, so the underline has to be found from the child's
    // parent link.
    CUIEltObject* pRun = pLink->m_GetChild(0);
    ASSERT_NE(pRun, nullptr);
    CZORInterface& ifc = m_Interface();
    // The state with nothing selected. The last number of the call is the decoration: 0 here, 4
    // once the text is underlined.
    EXPECT_EQ(fontOf(pRun, page, pLink->m_AsText(), &ifc), "font 12 1 2700 0 0");

    UIEltClickItem linkItem(&page, pLink, CRect(0, 0, 40, 20));
    ifc.m_SelectClickItem(&linkItem, nullptr, -1);
    EXPECT_EQ(fontOf(pRun, page, pLink->m_AsText(), &ifc), "font 12 1 2700 0 4") << "the link's run, underlined";
    CUIEltObject* pOther = page.find(L"other")->m_GetChild(0);
    EXPECT_EQ(fontOf(pOther, page, page.find(L"other"), &ifc), "font 12 1 2700 0 0") << "another text";

    UIEltClickItem plainItem(&page, page.find(L"plain"), CRect(0, 0, 40, 20));
    ifc.m_SelectClickItem(&plainItem, nullptr, -1);
    EXPECT_EQ(fontOf(page.find(L"plain"), page, page.m_GetLayout(), &ifc), "font 12 1 2700 0 0")
        << "decorations of its own";

    // A link its page disables is not underlined.
    CUIEltObject* pSolo = page.find(L"solo");
    UIEltClickItem soloItem(&page, pSolo, CRect(0, 0, 40, 20));
    ifc.m_SelectClickItem(&soloItem, nullptr, -1);
    // Checked as underlined first, so that the 0 after setting page.disabled is due to the
    // disabling alone.
    EXPECT_EQ(fontOf(pSolo, page, page.m_GetLayout(), &ifc), "font 12 1 2700 0 4");
    page.disabled = CString(L"solo");
    EXPECT_EQ(fontOf(pSolo, page, page.m_GetLayout(), &ifc), "font 12 1 2700 0 0");
    // The selected items live on this function's stack, so the interface has to let go of them
    // before they are destroyed.
    ifc.m_ResetSelection();
}

// A room whose item stands beyond the end of its wall shows the dialog
// that says so, and the check answers false; back on the wall it passes.
TEST_F(InterfaceUITest, AnItemOutsideItsWallShowsTheDialog)
{
    RegisterUIPage(CString(L"dialogs/itemoutsidewall"), [](CUIRoot*, const UIPageArgs*) {
        return std::make_unique<RecordingDialog>(CString(L"dialogs/itemoutsidewall"));
    });
    (*m_App().m_GetPages())[CString(L"dialogs/itemoutsidewall")] =
        CString(L"<Page><Grid Width='200' Height='100'/></Page>");
    m_Data().m_NewDocument(false);
    m_Data().m_AddDefaultRoom(false);
    CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_GetRoom(0);
    ASSERT_NE(pRoom, nullptr);
    // The room takes ownership of the item; pItem is just a way to reach it and is valid as long
    // as the room keeps it.
    CRoomItem* pItem = pRoom->m_AppendItem(
        std::make_unique<CRoomItemRadiator>(pRoom, 0, new Quorin::RoomItemEditor(), nullptr, nullptr));
    pItem->m_SetWall(pRoom->m_GetWall(0));
    pItem->m_SetWidth(900);
    // The middle of the wall is the passing case, and it must not open a dialog.
    pItem->m_SetWallPos(pRoom->m_GetWall(0)->m_GetLength() / 2);
    EXPECT_TRUE(m_Interface().m_CheckItemsInsideWalls(pRoom));
    EXPECT_FALSE(pRoot->m_HasDialog());

    // With a width of 900 the item lies wholly before the wall's start at 0, whether the position
    // marks its beginning (-2000 to -1100), its middle or its end.
    pItem->m_SetWallPos(-2000);
    m_App().m_Update();
    // The update has used up earlier redraw requests, so the one found after the check must come
    // from the check itself.
    ASSERT_FALSE(m_Interface().m_HasRedrawRequest());
    EXPECT_FALSE(m_Interface().m_CheckItemsInsideWalls(pRoom));
    EXPECT_EQ(pRoot->m_GetDialogs()->m_GetFrontPageName(), CString(L"dialogs/itemoutsidewall"));
    EXPECT_TRUE(m_Interface().m_HasRedrawRequest());
    // No room counts as a failed check, not as a passed one.
    EXPECT_FALSE(m_Interface().m_CheckItemsInsideWalls(nullptr));
}
