// Screen-region groups and the UI root, headless on the test application:
// pages shown, prepared, drawn and clicked through the root's passes.

#include "UIRootFixture.h"

#include "support/TestCanvas.h"
#include "platform/cairo/DrawCairo.h"
#include "ui/UIEltClickItem.h"

#include <gtest/gtest.h>

namespace {

using UIGroups = UIRootFixture;
using UIRootTest = UIRootFixture;

// Asking for the name already in front must keep the page object, the click list and the
// invalidation count. A different name replaces the page, invalidates once and empties the list,
// since its items refer to elements of the page that went.
TEST_F(UIGroups, TheSameFrontNameChangesNothingAnotherReplacesThePages)
{
    CUIGroup* pTop = pRoot->m_GetTopToolbar();
    prepareAndRebuild();
    CUIMain* pBefore = pTop->m_GetFrontPage();
    // Taken as a baseline, because setting up and preparing may already have invalidated the
    // layer.
    const int nInvalidated = host.nUIInvalidated;
    const size_t nItems = host.clickList.m_GetCount();
    // Without items the later check for an equal count would prove nothing.
    ASSERT_GT(nItems, 0u);
    pTop->m_ShowPageByName(CString(L"tt_main"));
    EXPECT_EQ(pTop->m_GetFrontPage(), pBefore);
    EXPECT_EQ(host.nUIInvalidated, nInvalidated);
    EXPECT_EQ(host.clickList.m_GetCount(), nItems);

    pTop->m_ShowPageByName(CString(L"plain"));
    EXPECT_EQ(pTop->m_GetPageNames(), CString(L"plain"));
    EXPECT_EQ(host.nUIInvalidated, nInvalidated + 1);
    EXPECT_FALSE(host.clickList.m_HasItems());

    // An empty name takes all pages out, after which the front page is null and its name empty.
    pTop->m_ShowPageByName(CString());
    EXPECT_TRUE(pTop->m_IsEmpty());
    EXPECT_EQ(pTop->m_GetFrontPage(), nullptr);
    EXPECT_EQ(pTop->m_GetFrontPageName(), CString());
}

TEST_F(UIGroups, AHiddenGroupIsSkippedByEveryPass)
{
    CUIGroup* pBottom = pRoot->m_GetBottomToolbar();
    prepareAndRebuild();
    // The centre of the "rotate" button. The point must hit before the group is hidden, or the
    // null afterwards would say nothing about the flag.
    ASSERT_NE(pBottom->m_PageAtPoint(CPoint(512, 738)), nullptr);
    pBottom->m_SetHidden(true);
    EXPECT_EQ(pBottom->m_PageAtPoint(CPoint(512, 738)), nullptr);
    CClickList list;
    // The page was laid out above, so the missing items come from the flag and not from a missing
    // layout.
    pBottom->m_AddViewClickItems(list, &measurer, nullptr, false, false);
    EXPECT_FALSE(list.m_HasItems());
    // Called directly, the click items do not look at the flag.
    pBottom->m_AddClickItems(list, host.rcArea, host.pStore, &measurer, nullptr, false, false);
    EXPECT_TRUE(list.m_HasItems());
    UIRecordingDrawing drawing;
    pBottom->m_Draw(drawing, nullptr, false, false);
    EXPECT_TRUE(drawing.calls.empty());
}

TEST_F(UIGroups, AModalGroupOffersOnlyItsTopPage)
{
    // The two boxes sit in opposite corners, so the one that disappears cannot have been lost
    // through overlap.
    pages[CString(L"dialogs/one")] = CString(L"<Page><Rectangle Name='one' Width='50' Height='50' "
                                             L"HorizontalAlignment='Left' VerticalAlignment='Top' "
                                             L"Tag='Clickable=1' MouseUp='one_MouseUp'/></Page>");
    pages[CString(L"dialogs/two")] = CString(L"<Page><Rectangle Name='two' Width='50' Height='50' "
                                             L"HorizontalAlignment='Right' VerticalAlignment='Top' "
                                             L"Tag='Clickable=1' MouseUp='two_MouseUp'/></Page>");
    CUIGroupDialogs* pDialogs = pRoot->m_GetDialogs();
    CClickList list;
    TestBox box;
    // Stands for an item some other group had put in the list before the dialogs' turn.
    list.m_Add(std::make_unique<UIEltClickItem>(nullptr, &box, box.m_GetRect()));
    pDialogs->m_AddClickItems(list, host.rcArea, host.pStore, &measurer, nullptr, false, false);
    EXPECT_EQ(list.m_GetCount(), 1u) << "an empty modal group leaves the list alone";

    // Pages are listed from the back to the top, so "two", appended last, is the top one.
    pDialogs->m_AddPage(CreateUIPage(CString(L"dialogs/one"), pRoot.get()));
    pDialogs->m_AppendDialog(CreateUIPage(CString(L"dialogs/two"), pRoot.get()));
    EXPECT_EQ(pDialogs->m_GetPageNames(), CString(L"dialogs/one,dialogs/two"));
    pDialogs->m_AddClickItems(list, host.rcArea, host.pStore, &measurer, nullptr, false, false);
    // One item again, but not the same one: the outside box is dropped, "one" is never offered and
    // "two" is added.
    ASSERT_EQ(list.m_GetCount(), 1u);
    auto* pItem = dynamic_cast<UIEltClickItem*>(list.m_GetAt(0));
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->m_GetElement()->m_GetName(), CString(L"two"));
}

TEST_F(UIGroups, TheExtraToolbarShowsPageListsAndTakesTheNumberPadOut)
{
    CUIGroupExtraToolbar* pExtra = pRoot->m_GetExtraToolbar();
    // The result tells whether the shown pages changed: true for a new list, false when the same
    // list is asked for again.
    EXPECT_TRUE(pExtra->m_ShowPages(CString(L"roomcreator_quickroom,numpad"), nullptr, false));
    EXPECT_EQ(pExtra->m_GetPageNames(), CString(L"roomcreator_quickroom,numpad"));
    EXPECT_FALSE(pExtra->m_ShowPages(CString(L"roomcreator_quickroom,numpad"), nullptr, false));
    // Only the number pad goes; the quick room page remains, so the group stays visible.
    pExtra->m_RemoveNumpad(nullptr, false);
    EXPECT_EQ(pExtra->m_GetPageNames(), CString(L"roomcreator_quickroom"));
    EXPECT_FALSE(pExtra->m_IsHidden());

    pExtra->m_ShowPages(CString(L"numpad"), nullptr, false);
    ASSERT_NE(pExtra->m_GetNumpadPage(), nullptr);
    // Here the number pad was the last page, and a group left empty this way is also hidden.
    pExtra->m_RemoveNumpad(nullptr, false);
    EXPECT_TRUE(pExtra->m_IsEmpty());
    EXPECT_TRUE(pExtra->m_IsHidden());
}

TEST_F(UIGroups, ClosingTheAddItemHelpShowsTheHintAgain)
{
    // Hidden by hand first. Showing the help leaves it hidden; it is leaving the help page, which
    // answers true from m_RestoresHint, that brings the hint back.
    pRoot->m_GetHintGroup()->m_SetHidden(true);
    pRoot->m_GetBottomToolbar()->m_ShowPageByName(CString(L"bt_additem_help"));
    EXPECT_TRUE(pRoot->m_GetHintGroup()->m_IsHidden());
    pRoot->m_GetBottomToolbar()->m_ShowPageByName(CString(L"bt_main_std"));
    EXPECT_FALSE(pRoot->m_GetHintGroup()->m_IsHidden());
}

TEST_F(UIGroups, TheBottomToolbarFollowsTheModeAtItsNextPreparation)
{
    prepareAndRebuild();
    // The first pass may itself reset the selection, so only a rise above this reading counts.
    const int nResets = host.nResetSelection;
    host.bEPCMode = true;
    // The first pass validated the layer. Without this the next m_PrepareToolbars would skip the
    // toolbars and the new mode would not be taken up.
    host.bUIInvalid = true;
    prepareAndRebuild();
    EXPECT_EQ(pRoot->m_GetBottomToolbar()->m_GetFrontPageName(), CString(L"bt_main_epc"));
    EXPECT_GT(host.nResetSelection, nResets);
}

TEST_F(UIRootTest, AFreshRootShowsTheToolbarsOfItsMode)
{
    struct Case {
        bool bEPC;
        const wchar_t* pszBottom;
    } cases[] = {{false, L"bt_main_std"}, {true, L"bt_main_epc"}};
    for (const Case& c : cases) {
        host.bEPCMode = c.bEPC;
        // Builds the groups anew for the case's mode, which is why each group is fetched from the
        // root again inside the loop.
        pRoot->m_CreateGroups(false);
        EXPECT_EQ(pRoot->m_GetTopToolbar()->m_GetPageNames(), CString(L"tt_main"));
        EXPECT_EQ(pRoot->m_GetBottomToolbar()->m_GetPageNames(), CString(c.pszBottom));
        // The casts give the braced list one common element type; the getters return pointers to
        // different group classes.
        for (CUIGroup* pGroup : {static_cast<CUIGroup*>(pRoot->m_GetExtraToolbar()),
                                 static_cast<CUIGroup*>(pRoot->m_GetHintGroup()),
                                 static_cast<CUIGroup*>(pRoot->m_GetDialogs()),
                                 static_cast<CUIGroup*>(pRoot->m_GetNotifications())})
            EXPECT_TRUE(pGroup->m_IsEmpty());
    }
}

TEST_F(UIRootTest, TheBottomToolbarIsFoundBeforeTheTopAtASharedPoint)
{
    // Moves the bottom toolbar over the top one. The rectangle has to be set before the pass that
    // lays the page out in it.
    pRoot->m_GetBottomToolbar()->m_SetPagesRect(CRect(0, 0, 1024, 90));
    prepareAndRebuild();
    CUIMain* pTop = pRoot->m_GetTopToolbar()->m_GetFrontPage();
    CUIMain* pBottom = pRoot->m_GetBottomToolbar()->m_GetFrontPage();
    EXPECT_EQ(pTop->m_GetBounds(), CRect(0, 0, 1024, 48));
    // The page's bounds are its button's: a 60-high grid at the bottom of
    // 0..90, the 40 x 40 button centred in it.
    EXPECT_EQ(pBottom->m_GetBounds(), CRect(492, 40, 532, 80));
    // At (500, 45) the top strip 0..48 and the button 40..80 overlap, and the bottom toolbar wins.
    // At (10, 20) only the top strip is hit, and (10, 400) lies in neither.
    EXPECT_EQ(pRoot->m_PageAtPoint(CPoint(500, 45)), pBottom);
    EXPECT_EQ(pRoot->m_PageAtPoint(CPoint(10, 20)), pTop);
    EXPECT_EQ(pRoot->m_PageAtPoint(CPoint(10, 400)), nullptr);
}

TEST_F(UIRootTest, AValidUILayerPreparesOnlyTheHint)
{
    pRoot->m_ShowHint(CRect(0, 0, 1024, 768), true);
    // Cleared after the hint is shown, so that nothing done while showing it can leave the layer
    // invalid for the pass under test.
    host.bUIInvalid = false;
    pRoot->m_PrepareToolbars(&measurer, nullptr, false, false);
    EXPECT_FALSE(pRoot->m_GetTopToolbar()->m_GetFrontPage()->m_HasLayout());
    EXPECT_FALSE(pRoot->m_GetBottomToolbar()->m_GetFrontPage()->m_HasLayout());
    EXPECT_TRUE(pRoot->m_GetHintGroup()->m_GetFrontPage()->m_HasLayout());
    // The same call with the flag set now lays the toolbars out and validates the layer itself.
    host.bUIInvalid = true;
    pRoot->m_PrepareToolbars(&measurer, nullptr, false, false);
    EXPECT_TRUE(pRoot->m_GetTopToolbar()->m_GetFrontPage()->m_HasLayout());
    EXPECT_FALSE(host.bUIInvalid);
}

TEST_F(UIRootTest, OneDialogMakesOtherPagesInactiveTwoDoNot)
{
    CUIMain* pTop = pRoot->m_GetTopToolbar()->m_GetFrontPage();
    // With no dialog open the toolbar page is active, so the change below comes from the dialog.
    EXPECT_FALSE(pRoot->m_IsPageInactive(pTop, nullptr));
    pRoot->m_ShowAddressDialog(1, 2, CString(L"x"));
    CUIMain* pDialog = pRoot->m_GetDialogs()->m_GetFrontPage();
    EXPECT_TRUE(pRoot->m_IsPageInactive(pTop, nullptr));
    EXPECT_FALSE(pRoot->m_IsPageInactive(pDialog, nullptr));
    // The rule holds for exactly one dialog. With a second one the toolbar page no longer counts
    // as inactive, so this answer alone does not tell whether a modal dialog is open.
    pRoot->m_GetDialogs()->m_AppendDialog(CreateUIPage(CString(L"dialogs/one"), pRoot.get()));
    EXPECT_FALSE(pRoot->m_IsPageInactive(pTop, nullptr));
}

TEST_F(UIRootTest, SaveStartedIsShownOnceAndClosesTheAddressDialog)
{
    pRoot->m_ShowAddressDialog(0, 0, CString());
    // Opening the notice closes the address dialog, so the root has no dialog left although a
    // notification is showing.
    EXPECT_TRUE(pRoot->m_ShowSaveStarted(CRect(0, 0, 800, 600)));
    EXPECT_FALSE(pRoot->m_HasDialog());
    CUIMain* pShown = pRoot->m_GetNotifications()->m_GetFrontPage();
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->m_GetName(), CString(L"save_started"));
    EXPECT_EQ(pShown->m_GetRect(), CRect(0, 0, 800, 600));
    // The second call is refused while the notice is up: the page object stays and keeps its 800 x
    // 600 rectangle, not the 10 x 10 one passed here.
    EXPECT_FALSE(pRoot->m_ShowSaveStarted(CRect(0, 0, 10, 10)));
    EXPECT_EQ(pRoot->m_GetNotifications()->m_GetFrontPage(), pShown);
    EXPECT_EQ(pShown->m_GetRect(), CRect(0, 0, 800, 600));
}

TEST_F(UIRootTest, TheStartActionShowsTheStartDialogWhenMissing)
{
    int nShown = 0;
    // The action calls this only when no start dialog exists.
    auto fnShowStart = [&] {
        ++nShown;
        pRoot->m_ShowStartDialog(0);
    };
    pRoot->m_StartDialogAction(&m_App(), fnShowStart);
    pRoot->m_StartDialogAction(&m_App(), fnShowStart);
    EXPECT_EQ(nShown, 1);
    // On the first call the dialog is made and then started, on the second the existing one is
    // started again: one showing, two starts.
    EXPECT_EQ(front<RecordingDialog>(pRoot->m_GetDialogs())->nStarted, 2);
}

TEST_F(UIRootTest, TheOfflineDialogOpensOverTheStartDialogAndIsAnimated)
{
    // The callback is handed the text element found in this markup, so the element's name matters.
    pages[CString(L"dialogs/offline")] =
        CString(L"<Page><Grid><TextBlock Name='txtExplanation' Text='Working offline'/></Grid></Page>");
    pRoot->m_ShowStartDialog(0);
    std::vector<CUIMain*> animated;
    pRoot->m_ShowOfflineDialog([&](CUIMain* pDialog, CUIEltText* pText) {
        EXPECT_EQ(pText->m_GetName(), CString(L"txtExplanation"));
        animated.push_back(pDialog);
    });
    EXPECT_EQ(pRoot->m_GetDialogs()->m_GetPageNames(), CString(L"start,dialogs/offline"));
    ASSERT_EQ(animated.size(), 1u);
    // Page 0 is the start dialog and page 1 the offline dialog above it; only the new one is
    // passed on for animation.
    EXPECT_EQ(animated[0], pRoot->m_GetDialogs()->m_GetPage(1));
}

TEST_F(UIRootTest, TheStartDialogTwiceKeepsOneAndHidesBothToolbars)
{
    CUIDialog* pFirst = pRoot->m_ShowStartDialog(3);
    // A different mode is passed on purpose: nMode still being 3 shows that the existing dialog
    // was returned and not rebuilt.
    CUIDialog* pSecond = pRoot->m_ShowStartDialog(0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(dynamic_cast<RecordingDialog*>(pFirst)->nMode, 3);
    EXPECT_EQ(pRoot->m_GetDialogs()->m_GetPageCount(), 1);
    EXPECT_TRUE(pRoot->m_IsStartDialogFront());
    EXPECT_EQ(pRoot->m_GetStartDialog(), pFirst);
    EXPECT_TRUE(pRoot->m_GetTopToolbar()->m_IsHidden());
    EXPECT_TRUE(pRoot->m_GetBottomToolbar()->m_IsHidden());
    // Each call deselects, including the second one, which found the dialog already there.
    EXPECT_EQ(host.nDeselectAll, 2);
    pRoot->m_ShowToolbars();
    EXPECT_FALSE(pRoot->m_GetTopToolbar()->m_IsHidden());
}

TEST_F(UIRootTest, TheNumberPadJoinsTheQuickRoomPage)
{
    pRoot->m_GetExtraToolbar()->m_ShowPages(CString(L"roomcreator_quickroom"), nullptr, false);
    // Hidden beforehand to show that opening the number pad also makes the group visible.
    pRoot->m_GetExtraToolbar()->m_SetHidden(true);
    pRoot->m_ShowNumpad(CRect(0, 0, 640, 480));
    CUIGroupExtraToolbar* pExtra = pRoot->m_GetExtraToolbar();
    EXPECT_EQ(pExtra->m_GetPageNames(), CString(L"roomcreator_quickroom,numpad"));
    EXPECT_FALSE(pExtra->m_IsHidden());
    // The rectangle goes to both pages, not just to the number pad that was added.
    for (int i = 0; i < pExtra->m_GetPageCount(); ++i)
        EXPECT_EQ(pExtra->m_GetPage(i)->m_GetRect(), CRect(0, 0, 640, 480));
    EXPECT_EQ(pRoot->m_GetNumpadPage(), pExtra->m_GetPage(1));
}

TEST_F(UIRootTest, SafeAnswersWithoutLaidOutToolbars)
{
    // Before any pass no toolbar has a layout, and the answer falls back to the host's whole
    // drawing area.
    EXPECT_EQ(pRoot->m_GetFreeArea(), host.rcArea);
    prepareAndRebuild();
    // Below the top toolbar (0..48), above the bottom one's button (718).
    EXPECT_EQ(pRoot->m_GetFreeArea(), CRect(0, 49, 1024, 717));
    // Removing just the top page is enough for the fallback, even though the bottom toolbar is
    // still laid out.
    pRoot->m_GetTopToolbar()->m_ShowPageByName(CString());
    EXPECT_EQ(pRoot->m_GetFreeArea(), host.rcArea);
}

// The toolbars' heights are those of their pages laid out on the screen as
// it is now: a top toolbar page without a height of its own fills the
// screen, so it measures the screen's height at each window size; the
// bottom one's grid draws nothing, so it measures its 40-pixel button at
// every size.
TEST_F(UIRootTest, TheToolbarHeightsFollowTheWindowSize)
{
    // Without Height and VerticalAlignment the grid stretches over the screen.
    pages[CString(L"tt_main")] = CString(L"<Page><Grid Name='top' Background='#FF404040'/></Page>");
    // The first size comes back at the end, so a height kept from the larger window would be
    // noticed.
    const struct {
        CRect rcScreen;
        int nTop;
    } sizes[] = {{CRect(0, 0, 1024, 768), 768}, {CRect(0, 0, 1280, 900), 900}, {CRect(0, 0, 1024, 768), 768}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.nTop);
        SetScreenRect(size.rcScreen);
        int nTop = 0;
        int nBottom = 0;
        // No prepare pass runs here, and the host's rcArea stays at 768, so the heights must come
        // from the current screen rectangle.
        ASSERT_TRUE(pRoot->m_GetToolbarHeights(&nTop, &nBottom));
        EXPECT_EQ(nTop, size.nTop);
        EXPECT_EQ(nBottom, 40);
    }
}

// ---- as a user would: presses through the click list after a pass ----

TEST_F(UIRootTest, APressOnAToolbarButtonReachesItsHandlerUnlessADialogIsOpen)
{
    prepareAndRebuild();
    // These pointers stay good through the test, since the toolbar pages are not replaced when the
    // dialog opens.
    RecordingPage* pTop = front(pRoot->m_GetTopToolbar());
    RecordingPage* pBottom = front(pRoot->m_GetBottomToolbar());
    EXPECT_TRUE(click(20, 24));
    EXPECT_TRUE(click(512, 738));
    EXPECT_EQ(pTop->handled, std::vector<std::string>{"add_MouseUp"});
    EXPECT_EQ(pBottom->handled, std::vector<std::string>{"rotate_MouseUp"});

    pRoot->m_ShowAddressDialog(0, 0, CString());
    // The list still holds the toolbar items from before, so it is rebuilt with the dialog open
    // before pressing again.
    prepareAndRebuild();
    EXPECT_FALSE(click(20, 24));
    EXPECT_EQ(pTop->handled.size(), 1u);
    // The dialog's own button still answers.
    EXPECT_TRUE(click(512, 384));
    // The 300 x 200 panel is centred on the screen and the 50 x 20 button within it, 487..537 by
    // 374..394, which holds (512, 384).
    EXPECT_EQ(front<RecordingDialog>(pRoot->m_GetDialogs())->handled, std::vector<std::string>{"ok_MouseUp"});

    // Drawn over a dimmed screen onto a Cairo image.
    testsupport::TestCanvas canvas(1024, 768);
    canvas.paint(m_App(), [&](CZORDrawing& drawing) {
        // Toolbars are drawn first so that the dialogs' pass dims them and puts the dialog on top.
        pRoot->m_DrawToolbars(drawing, nullptr, nullptr, false, false);
        pRoot->m_DrawDialogs(drawing, nullptr, false, false);
    });
    canvas.write();
    EXPECT_EQ(canvas.pixel(512, 384), 0xFFFFFF) << "the dialog's button";
    // Red is in the lowest byte and green in the next. The button's fill has green 255, so a value
    // between 150 and 255 shows it darkened but still visible.
    const int nGreen = canvas.pixel(20, 24);
    EXPECT_EQ(nGreen & 0xFF, 0) << "red of the dimmed green button";
    EXPECT_GT((nGreen >> 8) & 0xFF, 150);
    EXPECT_LT((nGreen >> 8) & 0xFF, 255) << "dimmed";
}

TEST_F(UIRootTest, APressWhereAClosedPopupsButtonWasDoesNothing)
{
    // The margin puts this button at 0..40 by 100..140, clear of both toolbars, so a hit at (20,
    // 120) can only be the pop-up's.
    pages[CString(L"plain")] = CString(L"<Page><Rectangle Name='door' Width='40' Height='40' "
                                       L"HorizontalAlignment='Left' VerticalAlignment='Top' Margin='0,100,0,0' "
                                       L"Tag='Clickable=1' MouseUp='door_MouseUp'/></Page>");
    prepareAndRebuild();
    CUIMain* pTopPage = pRoot->m_GetTopToolbar()->m_GetFrontPage();
    CUIEltObject* pButton = pTopPage->m_FindElement(CString(L"add"));
    // Takes two steps: the page is attached to the button, then opened over the given area as
    // belonging to the top toolbar.
    pButton->m_ShowAttached(pRoot.get(), CString(L"plain"), false, false);
    pButton->m_OpenAttached(pRoot.get(), pRoot->m_GetTopToolbar(), CRect(0, 0, 1024, 768));
    EXPECT_EQ(pRoot->m_GetAttachedName(), CString(L"plain"));
    // The pop-up's group hangs on the button and is not one of the root's toolbars, yet the root
    // must find it from its page.
    EXPECT_EQ(pRoot->m_FindGroupOfPage(pButton->m_GetAttachedGroup()->m_GetFrontPage()),
              pButton->m_GetAttachedGroup());
    // The pop-up needs a pass of its own before it has a layout and items in the list.
    prepareAndRebuild();
    RecordingPage* pPopup = front(pButton->m_GetAttachedGroup());
    ASSERT_NE(pPopup, nullptr);
    EXPECT_TRUE(click(20, 120));
    EXPECT_EQ(pPopup->handled, std::vector<std::string>{"door_MouseUp"});

    // A release on another page closes the pop-up: the list is emptied and
    // the root forgets it.
    CUIMain* pBottom = pRoot->m_GetBottomToolbar()->m_GetFrontPage();
    // Called on the element directly and not through click, with the page it belongs to passed
    // along.
    pBottom->m_FindElement(CString(L"rotate"))->m_OnRelease(nullptr, pBottom, CPoint(512, 738));
    EXPECT_FALSE(host.clickList.m_HasItems());
    EXPECT_EQ(pRoot->m_GetAttachedName(), CString());
    EXPECT_FALSE(pButton->m_IsAttachedOpen());
    prepareAndRebuild();
    // Rebuilding the list must not bring the closed pop-up's button back.
    EXPECT_FALSE(click(20, 120));

    // Closing the owning element's pop-up deletes the group safely.
    pTopPage->m_CloseAttached();
    EXPECT_EQ(pButton->m_GetAttachedGroup(), nullptr);
}

TEST_F(UIRootTest, AnItemPaletteMayBringTheAddItemHelp)
{
    // The help depends on two answers, this page being draggable and the host offering the tip;
    // the test sets both.
    class Palette : public RecordingPage {
    public:
        using RecordingPage::RecordingPage;
        bool m_IsDraggable() const override { return true; }
    };
    RegisterUIPage(CString(L"tt_sub_doors"),
                   [](CUIRoot*, const UIPageArgs*) { return std::make_unique<Palette>(CString(L"tt_sub_doors")); });
    host.bOfferTip = true;
    prepareAndRebuild();
    CUIEltObject* pButton = pRoot->m_GetTopToolbar()->m_GetFrontPage()->m_FindElement(CString(L"add"));
    pButton->m_ShowAttached(pRoot.get(), CString(L"tt_sub_doors"), false, false);
    pButton->m_OpenAttached(pRoot.get(), pRoot->m_GetTopToolbar(), CRect(0, 0, 1024, 768));
    // The help takes the bottom toolbar's place as the palette opens, with no further prepare
    // pass, and the hint is hidden meanwhile.
    EXPECT_EQ(pRoot->m_GetBottomToolbar()->m_GetFrontPageName(), CString(L"bt_additem_help"));
    EXPECT_TRUE(pRoot->m_GetHintGroup()->m_IsHidden());
    // The registration is made outside the fixture's own objects, so the test takes its maker out
    // again itself.
    RegisterUIPage(CString(L"tt_sub_doors"), nullptr);
}

} // namespace
