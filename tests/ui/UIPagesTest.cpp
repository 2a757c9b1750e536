// Page loading, the element factory and the page base, on the tests' own
// page table.

#include "UIRootFixture.h"

#include "ui/PageCache.h"
#include "ui/UIEltClickItem.h"

#include <gtest/gtest.h>

namespace {

// Shares the root, the host and the table of page markup with the fixture, and adds the two steps
// a group would take: creating a page by name and preparing it for drawing.
class UIPages : public UIRootFixture {
protected:
    // A page of the table under the root, outside any group, prepared as
    // a group would.
    RecordingPage& make(const wchar_t* name)
    {
        // Each call destroys the page made before it, so a reference or element pointer from an
        // earlier call must not be used afterwards.
        m_page = std::make_unique<RecordingPage>(CString(name));
        m_page->m_SetRoot(pRoot.get());
        return *m_page;
    }
    void prepare(CUIMain& page, bool bEPCMode = false)
    {
        // Loads the tree when needed, lays it out in the host's area and shows the page. Tests
        // call it before looking for elements, because a new page has no tree yet.
        page.m_PrepareToDrawUIMain(host.rcArea, host.pStore, &measurer, nullptr, false, bEPCMode, false, 72);
    }
    // Owns the current page. As a member of the derived fixture it is destroyed before the members
    // inherited from the base.
    std::unique_ptr<RecordingPage> m_page;
};

TEST_F(UIPages, TheRootsSizesApplyAndItsOtherAttributesAreIgnored)
{
    // The key in the table is the name the page is made with. The markup begins with a byte-order
    // mark, as a file saved with one would.
    pages[CString(L"sized")] = CString(L"\xFEFF<Page x:Class='Q.Sized' Title='T' Width='1024' Height='748' "
                                       L"Name='sized'><Box Name='a'/></Page>");
    RecordingPage& page = make(L"sized");
    prepare(page);
    // Stops the test here if loading failed, since the layout pointer is followed next.
    ASSERT_TRUE(page.m_HasLayout());
    const UILayout* pLayout = page.m_GetLayout();
    EXPECT_EQ(pLayout->m_GetWidth(), CString(L"1024"));
    EXPECT_EQ(pLayout->m_GetHeight(), CString(L"748"));
    // The byte-order mark changes nothing: the child is there.
    EXPECT_NE(page.m_FindElement(CString(L"a")), nullptr);
}

TEST_F(UIPages, DebugOnlyIsNeverBuiltAndEPCOnlyOnlyInItsVariant)
{
    pages[CString(L"marks")] = CString(L"<Page><Box Name='dbg' Tag=\"debugonly='1'\"/>"
                                       L"<Box Name='epc' Tag=\"epconly='1'\"/><Box Name='all'/></Page>");
    // The debug box is expected in neither mode, so the column gives the expectation for the
    // epconly box alone.
    struct Case {
        bool bEPC;
        bool bEPCShown;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        // A new page for each case, so the second mode builds its tree from the markup and does
        // not start from the first one's.
        RecordingPage& page = make(L"marks");
        prepare(page, c.bEPC);
        EXPECT_EQ(page.m_FindElement(CString(L"dbg")), nullptr);
        EXPECT_EQ(page.m_FindElement(CString(L"epc")) != nullptr, c.bEPCShown);
        EXPECT_NE(page.m_FindElement(CString(L"all")), nullptr);
    }
}

TEST_F(UIPages, PropertyElementsReachTheirOwnerButNotThePageRoot)
{
    // Two property elements with different fates: the page's Resources are dropped with their
    // content, while the grid's Background becomes its brush without counting as a child.
    pages[CString(L"props")] = CString(L"<Page><Page.Resources><Box Name='res'/></Page.Resources>"
                                       L"<Grid Name='g'><Grid.Background><ImageBrush ImageSource='a.png'/></Grid.Background>"
                                       L"</Grid></Page>");
    RecordingPage& page = make(L"props");
    prepare(page);
    EXPECT_EQ(page.m_FindElement(CString(L"res")), nullptr);
    EXPECT_EQ(page.m_GetLayout()->m_GetChildCount(), 1);
    EXPECT_NE(page.m_FindElement(CString(L"g"))->m_GetBackground().m_nKind, UIBrush::kNone);
}

TEST_F(UIPages, TheLayoutPassRunsOnlyWhenTheRectangleChanges)
{
    TestPage page;
    page.load(L"<Page><Box Name='a' Width='30' Height='20' HorizontalAlignment='Left' VerticalAlignment='Top'/></Page>");
    UILayout* pLayout = page.m_GetLayout();
    pLayout->m_SetRect(CRect(0, 0, 100, 100));
    pLayout->m_Layout(nullptr, &measurer, CRect(0, 0, 1024, 768), 72);
    EXPECT_EQ(pLayout->m_GetContentRect(), CRect(0, 0, 30, 20));
    // Moved by hand: an unchanged rectangle arranges nothing.
    CUIEltObject* pBox = page.find(L"a");
    // The rectangle acts as a marker: a pass that did run would put the box back to 0, 0, 30, 20.
    pBox->m_SetRect(CRect(5, 5, 6, 6));
    pLayout->m_Layout(nullptr, &measurer, CRect(0, 0, 1024, 768), 72);
    EXPECT_EQ(pBox->m_GetRect(), CRect(5, 5, 6, 6));
    // Same size, different origin: moving alone has to trigger the pass, and the box follows to
    // 10, 10 with its 30 x 20 kept.
    pLayout->m_SetRect(CRect(10, 10, 110, 110));
    pLayout->m_Layout(nullptr, &measurer, CRect(0, 0, 1024, 768), 72);
    EXPECT_EQ(pBox->m_GetRect(), CRect(10, 10, 40, 30));
    EXPECT_EQ(pLayout->m_GetContentRect(), CRect(10, 10, 40, 30));
}

TEST_F(UIPages, TabAndShiftTabWrapAroundTheTextBoxes)
{
    TestPage page;
    // The second box sits inside a grid, so the order has to follow the markup through nested
    // containers and not just the page's direct children.
    page.load(L"<Page><TextBox Name='t1'/><Grid><TextBox Name='t2'/></Grid><TextBox Name='t3'/></Page>");
    UILayout* pLayout = page.m_GetLayout();
    auto box = [&](const wchar_t* name) { return page.find(name)->m_AsTextBox(); };
    EXPECT_EQ(pLayout->m_NextTextBox(box(L"t1")), box(L"t2"));
    EXPECT_EQ(pLayout->m_NextTextBox(box(L"t3")), box(L"t1"));
    EXPECT_EQ(pLayout->m_PreviousTextBox(box(L"t1")), box(L"t3"));
    // A foreign text box or none: none.
    MemoryTextBox foreign;
    EXPECT_EQ(pLayout->m_NextTextBox(&foreign), nullptr);
    EXPECT_EQ(pLayout->m_PreviousTextBox(nullptr), nullptr);
}

TEST(UIFactory, TagsAreComparedExactly)
{
    TestUIFactory factory;
    // The qualified calls below bypass the virtual override and reach the portable factory alone.
    // That one does not know TextBox; the test factory adds it.
    CUIFactory& portable = factory;
    EXPECT_NE(dynamic_cast<CUIEltGrid*>(portable.CUIFactory::m_CreateElement(nullptr, nullptr, CString(L"Grid")).get()),
              nullptr);
    EXPECT_EQ(portable.CUIFactory::m_CreateElement(nullptr, nullptr, CString(L"grid")), nullptr);
    EXPECT_EQ(portable.CUIFactory::m_CreateElement(nullptr, nullptr, CString(L"TextBox")), nullptr);
    EXPECT_NE(factory.m_CreateElement(nullptr, nullptr, CString(L"TextBox")), nullptr);
    // "[text]" is the tag used for inline text, and the parent decides the class: inside a link
    // the run is a link's inner text, inside a block it is plain text.
    CUIEltTextHyperlink link;
    CUIEltTextBlock block;
    EXPECT_NE(dynamic_cast<CUIEltTextHyperlinkInner*>(
                  portable.CUIFactory::m_CreateElement(&link, nullptr, CString(L"[text]")).get()),
              nullptr);
    auto pPlain = portable.CUIFactory::m_CreateElement(&block, nullptr, CString(L"[text]"));
    EXPECT_NE(dynamic_cast<CUIEltPlainText*>(pPlain.get()), nullptr);
    // Needed besides the check above, because a cast to a base class also succeeds for a class
    // derived from it.
    EXPECT_EQ(dynamic_cast<CUIEltTextHyperlinkInner*>(pPlain.get()), nullptr);
}

TEST_F(UIPages, CreateUIPageGivesTheRegisteredClassElseAPlainPage)
{
    for (const wchar_t* name : {L"save_started", L"no_such_page", L""}) {
        std::unique_ptr<CUIMain> pPage = CreateUIPage(CString(name), pRoot.get());
        // typeid asks for exactly CUIMain; a dynamic_cast would also accept a page derived from
        // it. An unknown or empty name still gives a usable page that keeps the name it was asked
        // for.
        EXPECT_EQ(typeid(*pPage), typeid(CUIMain)) << Text::m_ToUtf8(CString(name));
        EXPECT_EQ(pPage->m_GetName(), CString(name));
        EXPECT_EQ(pPage->m_GetRoot(), pRoot.get());
    }
    // The root may be left out when a page is created.
    EXPECT_NE(dynamic_cast<RecordingPage*>(CreateUIPage(CString(L"plain")).get()), nullptr);
}

TEST_F(UIPages, APageIsShownOncePerRectangleAndAgainAfterSetRect)
{
    pages[CString(L"plain")] = CString(L"<Page><Box Name='a' Width='10' Height='10'/></Page>");
    RecordingPage& page = make(L"plain");
    prepare(page);
    // Same rectangle and same mode, so this call shows nothing and the counters stay at 1.
    prepare(page);
    EXPECT_EQ(page.nShown, 1);
    EXPECT_EQ(page.nRefreshed, 1);
    EXPECT_EQ(page.m_GetRect(), CRect(0, 0, 1024, 768));
    // Setting the rectangle makes the next preparation show the page again, even when the value is
    // the same as before.
    page.m_SetRect(CRect(0, 0, 1024, 768));
    prepare(page);
    EXPECT_EQ(page.nShown, 2);
    EXPECT_EQ(page.nRefreshed, 2);

    // Another mode replaces the tree, empties the click list first and
    // shows the page again.
    const UILayout* pBefore = page.m_GetLayout();
    CUIEltObject* pA = page.m_FindElement(CString(L"a"));
    // The click item points at an element of the current tree, so the list has to be emptied
    // before that tree is destroyed. The pointer pA is not valid after the mode change either.
    host.clickList.m_Add(std::make_unique<UIEltClickItem>(&page, pA, pA->m_GetRect()));
    prepare(page, true);
    EXPECT_FALSE(host.clickList.m_HasItems());
    EXPECT_NE(page.m_GetLayout(), pBefore);
    EXPECT_TRUE(page.m_GetLayout()->m_GetEPCMode());
    EXPECT_EQ(page.nShown, 3);
}

TEST_F(UIPages, APageWithoutAVariantKeepsTheStandardTree)
{
    // Registers a page that declares it has no energy variant. CreateUIPage then builds it like
    // any other, which make could not do, as it always creates a plain RecordingPage.
    RegisterUIPage(CString(L"single"), [](CUIRoot*, const UIPageArgs*) {
        auto pPage = std::make_unique<RecordingPage>(CString(L"single"));
        pPage->bVariant = false;
        return pPage;
    });
    pages[CString(L"single")] = CString(L"<Page><Box Name='a' Tag=\"epconly='1'\"/><Box Name='b'/></Page>");
    std::unique_ptr<CUIMain> pPage = CreateUIPage(CString(L"single"), pRoot.get());
    CUIMain& page = *pPage;
    // The energy mode is asked for but not taken: the epconly box is left out and the layout
    // reports the standard mode.
    prepare(page, true);
    EXPECT_EQ(page.m_FindElement(CString(L"a")), nullptr);
    EXPECT_FALSE(page.m_GetLayout()->m_GetEPCMode());
    // It keeps that tree from step to step, so what was typed stays.
    const UILayout* pTree = page.m_GetLayout();
    CUIEltObject* pChild = page.m_GetLayout()->m_GetChild(0);
    // Since the tree is kept, its elements stay valid and the click list may stay filled. The item
    // would be gone if the page had reloaded.
    host.clickList.m_Add(std::make_unique<UIEltClickItem>(&page, pChild, pChild->m_GetRect()));
    prepare(page, true);
    EXPECT_EQ(page.m_GetLayout(), pTree);
    EXPECT_TRUE(host.clickList.m_HasItems());
}

TEST_F(UIPages, AModalPageDimsTheScreenFirst)
{
    pages[CString(L"plain")] = CString(L"<Page><Rectangle Width='10' Height='10' Fill='#FF000000'/></Page>");
    RecordingPage& page = make(L"plain");
    prepare(page);
    // The same page is drawn both ways. The first call has to be the dimming exactly when the page
    // is modal, so the comparison is matched against the flag itself.
    for (bool bModal : {true, false}) {
        UIRecordingDrawing drawing;
        page.m_Draw(drawing, nullptr, bModal, false, false, 72);
        // The first call is read next, which needs at least one to exist.
        ASSERT_FALSE(drawing.calls.empty());
        EXPECT_EQ(drawing.calls.front() == "fillrect 0 0 1024 768 0 50", bModal);
    }
    // A collapsed root draws nothing.
    pages[CString(L"hidden")] = CString(L"<Page Visibility='Collapsed'><Rectangle Width='10' Height='10' "
                                        L"Fill='#FF000000'/></Page>");
    // This replaces the plain page, so the reference "page" above is dead from here on.
    RecordingPage& hidden = make(L"hidden");
    prepare(hidden);
    UIRecordingDrawing drawing;
    hidden.m_Draw(drawing, nullptr, false, false, false, 72);
    EXPECT_TRUE(drawing.calls.empty());
}

TEST_F(UIPages, IfcCancelPostsTheCancelAndOtherCaseDoesNot)
{
    // The two handler names differ in case alone. The lower-case one is not recognised, and its
    // release is reported as unhandled.
    pages[CString(L"plain")] =
        CString(L"<Page><Box Name='a' MouseUp='IfcCancel_MouseUp'/><Box Name='b' MouseUp='ifccancel_MouseUp'/></Page>");
    RecordingPage& page = make(L"plain");
    prepare(page);
    EXPECT_FALSE(page.m_OnMouseUp(page.m_FindElement(CString(L"b")), &m_App()));
    EXPECT_TRUE(page.m_OnMouseUp(page.m_FindElement(CString(L"a")), &m_App()));
    // The release is answered at once, but the cancel is only posted. It reaches the host when the
    // queue runs, which m_Advance(0) brings about without moving the time on.
    EXPECT_EQ(host.nCancels, 0);
    m_Advance(0);
    EXPECT_EQ(host.nCancels, 1);
}

TEST_F(UIPages, OnlyTheAddItemHelpLetsPressesThrough)
{
    EXPECT_FALSE(CUIMain(CString(L"bt_additem_help")).m_CapturesPointer());
    // One letter short of the exempt name, which shows that the whole name is compared.
    EXPECT_TRUE(CUIMain(CString(L"bt_additem_hel")).m_CapturesPointer());
    EXPECT_TRUE(CUIMain(CString(L"tt_main")).m_CapturesPointer());
}

TEST_F(UIPages, APaletteButtonStartsAddingItsItemAtOnce)
{
    class Palette : public RecordingPage {
    public:
        using RecordingPage::RecordingPage;
        // Gives an item for "door" alone; null tells the caller that the button adds nothing.
        std::unique_ptr<ItemToAdd> m_CreateItemToAdd(const CString& strButton) override
        {
            if (strButton != L"door")
                return nullptr;
            auto pItem = std::make_unique<ItemToAdd>();
            // Only the kind is set here, so the other values checked at the end do not come from
            // this page.
            pItem->m_nKind = 6;
            return pItem;
        }
        bool m_IsDisabled(const CString& strName, CZORInterface*) const override { return strName == L"off"; }
    };
    pages[CString(L"palette")] = CString(L"<Page><Box Name='door' MouseUp='door_MouseUp'/><Box Name='wall'/>"
                                         L"<Box Name='off' MouseUp='off_MouseUp'/></Page>");
    // Built directly, because make can create nothing but a RecordingPage; the root therefore has
    // to be set by hand.
    Palette page(CString(L"palette"));
    page.m_SetRoot(pRoot.get());
    prepare(page);
    // "wall" has no item and "off" is disabled, so neither may reach the host. The door comes last
    // and must be the only entry.
    for (const wchar_t* name : {L"wall", L"off", L"door"})
        page.m_FindElement(CString(name))->m_StartAddingItem(nullptr, &page);
    ASSERT_EQ(host.started.size(), 1u);
    EXPECT_EQ(host.started[0]->m_nKind, 6);
    EXPECT_TRUE(host.started[0]->m_bPlaceAtOnce);
    EXPECT_EQ(host.started[0]->m_nSubType, -1);
    EXPECT_EQ(host.started[0]->m_nStairsCount, 1);
}

} // namespace

namespace {

TEST_F(UIPages, TheContentRectangleStartsAtTheLeftEdgeAtTheLeast)
{
    pages[CString(L"plain")] = CString(L"<Page><Box Width='50' Height='20' Margin='-20,0,0,0' "
                                       L"HorizontalAlignment='Left' VerticalAlignment='Top'/></Page>");
    RecordingPage& page = make(L"plain");
    // Asked before the page is prepared, when there is no layout to measure.
    EXPECT_EQ(page.m_GetContentRect(), CRect()) << "no tree: empty";
    prepare(page);
    // The measured width holds the margin: 50 - 20 from x = -20.
    EXPECT_EQ(page.m_GetBounds(), CRect(-20, 0, 10, 20));
    // Only the left edge is moved to 0. The right edge stays at 10, so the width shrinks from 30
    // to 10 and the rectangle is not shifted.
    EXPECT_EQ(page.m_GetContentRect(), CRect(0, 0, 10, 20));
}

} // namespace
