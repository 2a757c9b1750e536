/*
 * Builds small pages from markup, looks elements up by name and checks either the state taken from
 * their attributes or the calls they make on a recording drawing. The recording keeps each call as
 * one line of text, so order, coordinates and opacity are compared as strings. Where coordinates
 * matter, the rectangle is set by hand or by a layout pass beforehand. PopupPage and CountingGroup
 * replace parts of the page and of an attached group, so that openings and destructions can be
 * counted.
 */
#include "ui/UITestPage.h"

#include "ui/UIGroup.h"

#include <gtest/gtest.h>

namespace {

TEST(UIEltObject, AttributesApplyInKeyOrderAndUnhandledOnesStay)
{
    TestPage page;
    page.load(L"<Page><Box Name='a' Grid.Row='1' Grid.Column='2' Canvas.Left='15' Width='90' Odd='x'/>"
              L"<Box Name='r' Grid.Row='3'/><Box Name='c' Grid.Column='4'/></Page>");
    CUIEltObject* pA = page.find(L"a");
    EXPECT_EQ(pA->m_GetGridColumn(), 2);
    EXPECT_EQ(pA->m_GetGridRow(), 1);
    // An attribute the element has no use for can still be read by name, while Width, which it
    // consumes, reads back empty here and is reached through its own getter.
    EXPECT_EQ(pA->m_GetAttribute(CString(L"Canvas.Left")), L"15");
    EXPECT_EQ(pA->m_GetAttribute(CString(L"Odd")), L"x");
    EXPECT_EQ(pA->m_GetAttribute(CString(L"Width")), L"");
    EXPECT_EQ(pA->m_GetWidth(), L"90");
    // A box that names just a row or just a column gets 0 for the other.
    EXPECT_EQ(page.find(L"r")->m_GetGridColumn(), 0);
    EXPECT_EQ(page.find(L"c")->m_GetGridRow(), 0);
}

TEST(UIEltObject, EffectiveAlignment)
{
    // Without a Stretch attribute, a size on one axis centres both axes: Height='48' alone gives
    // Center twice. With Stretch present each axis looks at its own size, so Height='48'
    // Stretch='None' stretches across and centres down. A size also overrides an explicit Stretch
    // alignment, but not Left, and '*' counts as a size.
    struct Case {
        const wchar_t* attributes;
        const wchar_t* horizontal;
        const wchar_t* vertical;
    } cases[] = {
        {L"Height='48'", L"Center", L"Center"},
        {L"Height='48' Stretch='None'", L"Stretch", L"Center"},
        {L"Width='90' HorizontalAlignment='Stretch'", L"Center", L"Center"},
        {L"Width='90' Stretch='Fill'", L"Center", L"Stretch"},
        {L"", L"Stretch", L"Stretch"},
        {L"Width='*' HorizontalAlignment='Left'", L"Left", L"Center"},
    };
    for (const Case& c : cases) {
        TestPage page;
        page.load(std::wstring(L"<Page><Box Name='e' ") + c.attributes + L"/></Page>");
        EXPECT_EQ(page.find(L"e")->m_GetHorizontalAlignment(), c.horizontal) << Text::m_ToUtf8(c.attributes);
        EXPECT_EQ(page.find(L"e")->m_GetVerticalAlignment(), c.vertical) << Text::m_ToUtf8(c.attributes);
    }
}

TEST(UIEltObject, ToolTipTagAndHandlers)
{
    TestPage page;
    // The Tag holds its own list of key=value pairs. A value in single quotes may contain '=', ','
    // and ';', so the shortcut must come back whole and not be cut at "default=1". In the tooltip
    // "//" stands for a line break.
    page.load(L"<Page><Box Name='e' ToolTip='Add a room//then walls' Tag=\"Clickable=1 key='Esc' "
              L"shortcut='B,B;default=1' group='x'\"/><Box Name='m' MouseUp='m_MouseUp'/>"
              L"<Box Name='n' Tag='Clickable=2'/></Page>");
    CUIEltObject* pE = page.find(L"e");
    EXPECT_EQ(pE->m_GetToolTip(), L"Add a room\r\nthen walls");
    EXPECT_TRUE(pE->m_IsClickable());
    EXPECT_EQ(pE->m_GetKey(), L"Esc");
    EXPECT_EQ(pE->m_GetShortcut(), L"B,B;default=1");
    // A MouseUp handler makes a box clickable without any Tag, whereas Clickable=2 does not: the
    // value has to be 1.
    EXPECT_TRUE(page.find(L"m")->m_IsClickable());
    EXPECT_EQ(page.find(L"m")->m_GetMouseUpHandler(), L"m_MouseUp");
    EXPECT_FALSE(page.find(L"n")->m_IsClickable());
}

TEST(UIEltObject, KeepAttachedOpenWithinEightPixelsEdgesIncluded)
{
    TestPage page;
    page.load(L"<Page><Box Name='e' Tag=\"KeepAttachedOpen='1'\"/><Box Name='f'/></Page>");
    // Grown by 8 on each side this is 92..158 across and 92..128 down. Both corners of that area
    // count as inside, unlike the right and bottom edges of an ordinary CRect hit test.
    page.find(L"e")->m_SetRect(CRect(100, 100, 150, 120));
    // This box covers all the tested points but has no KeepAttachedOpen tag, so the two points
    // expected to fail also show that an untagged box keeps nothing open.
    page.find(L"f")->m_SetRect(CRect(0, 0, 500, 500));
    UILayout* pLayout = page.m_GetLayout();
    EXPECT_TRUE(pLayout->m_KeepsOpenAt(CPoint(92, 92)));
    EXPECT_TRUE(pLayout->m_KeepsOpenAt(CPoint(158, 128)));
    EXPECT_FALSE(pLayout->m_KeepsOpenAt(CPoint(91, 100)));
    EXPECT_FALSE(pLayout->m_KeepsOpenAt(CPoint(150, 129)));
}

TEST(UIEltObject, DropShadowStepsFadeOutward)
{
    TestPage page;
    // The value reads as steps, a dash, then the starting opacity: 8 steps from 100. With nothing
    // before the dash there is no depth, and no shadow is drawn.
    page.load(L"<Page><Box Name='e' Tag=\"DropShadow='8-100'\"/><Box Name='none' Tag=\"DropShadow='-8100'\"/>"
              L"</Page>");
    CUIEltObject* pE = page.find(L"e");
    pE->m_SetRect(CRect(10, 10, 50, 30));
    UIRecordingDrawing drawing;
    pE->m_DrawElement(drawing, nullptr, &page, page.m_GetLayout(), nullptr, false);
    ASSERT_EQ(drawing.calls.size(), 16u);
    // Each step draws the strip along the right edge first and the one along the bottom second, so
    // even indices are right strips and odd ones bottom strips. The right strip starts the full
    // depth below the element's top: 10 + 8 = 18.
    EXPECT_EQ(drawing.calls[0], "fillrect 50 18 51 30 0 100");
    EXPECT_EQ(drawing.calls[1], "fillrect 18 30 50 31 0 100");
    const int opacities[] = {100, 88, 75, 63, 50, 38, 25, 13};
    // The opacity is the last number of a call. Step i has 100 - i * 100 / 8, rounded to nearest
    // with halves going up: 87.5 gives 88 and 12.5 gives 13.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(drawing.calls[2 * i + 1].substr(drawing.calls[2 * i + 1].rfind(' ') + 1),
                  std::to_string(opacities[i]));
    // Step 7 lies 7 pixels further out, at 30 + 7 = 37 down and 50 + 7 = 57 across, while its left
    // end has moved in by half the step, rounded down: 18 + 3 = 21.
    EXPECT_EQ(drawing.calls[15], "fillrect 21 37 57 38 0 13");

    UIRecordingDrawing none;
    page.find(L"none")->m_DrawElement(none, nullptr, &page, page.m_GetLayout(), nullptr, false);
    EXPECT_TRUE(none.calls.empty());
}

TEST(UIEltObject, AHugeDropShadowIsDrawnSixtyFourStepsDeep)
{
    // Each step is two one-pixel strips; a page's shadow of a hundred
    // thousand steps would cost every paint two hundred thousand of them.
    TestPage page;
    page.load(L"<Page><Box Name='e' Tag=\"DropShadow='99999999-160'\"/></Page>");
    CUIEltObject* pE = page.find(L"e");
    EXPECT_EQ(pE->m_GetShadowDepth(), 64);
    pE->m_SetRect(CRect(10, 10, 50, 30));
    UIRecordingDrawing drawing;
    pE->m_DrawElement(drawing, nullptr, &page, page.m_GetLayout(), nullptr, false);
    ASSERT_EQ(drawing.calls.size(), 128u);
    // The first step at the full opacity, the last at 160 - 63 * 160 / 64.
    EXPECT_EQ(drawing.calls[0], "fillrect 50 74 51 30 0 160");
    // The left end is 10 + 64 + 31 = 105, the right end 50 + 63 = 113, and the opacity of 2.5
    // rounds up to 3.
    EXPECT_EQ(drawing.calls[127], "fillrect 105 93 113 94 0 3");
}

TEST(UIEltObject, EPCOnlyAndDebugOnlyChildren)
{
    // The epconly mark is tried both inside another box and directly under the page, because both
    // levels have to filter their children. The second argument of load switches the energy mode
    // on; debugonly boxes are left out in either mode.
    const std::wstring text = L"<Page><Box Name='root'><Box Name='epc' Tag=\"epconly='1'\"/>"
                              L"<Box Name='debug' Tag=\"debugonly='1'\"/></Box>"
                              L"<Box Name='top' Tag=\"epconly='1'\"/></Page>";
    TestPage standard;
    standard.load(text, false);
    EXPECT_EQ(standard.find(L"epc"), nullptr);
    EXPECT_EQ(standard.find(L"top"), nullptr);
    EXPECT_EQ(standard.find(L"debug"), nullptr);
    TestPage energy;
    energy.load(text, true);
    EXPECT_NE(energy.find(L"epc"), nullptr);
    EXPECT_NE(energy.find(L"top"), nullptr);
    EXPECT_EQ(energy.find(L"debug"), nullptr);
}

TEST(UIEltObject, UnknownTagsDropTheirSubtree)
{
    TestPage page;
    // An unknown element and an unknown property element are both skipped with everything inside
    // them. Parsing goes on after them, so the root ends up with "kept" as its one child.
    page.load(L"<Page><Box Name='root'><Unknown Name='u'><Box Name='lost'/></Unknown>"
              L"<Box.Unknown><Box Name='lost2'/></Box.Unknown><Box Name='kept'/></Box></Page>");
    EXPECT_EQ(page.find(L"lost"), nullptr);
    EXPECT_EQ(page.find(L"lost2"), nullptr);
    EXPECT_EQ(page.find(L"root")->m_GetChildCount(), 1);
}

TEST(UIEltObject, EnabledAndReleases)
{
    TestPage page;
    page.load(L"<Page><Box Name='b' MouseUp='b_MouseUp'/><Box Name='plain'/></Page>");
    CUIEltObject* pB = page.find(L"b");
    // Without a page there is nobody to disable the element, so it counts as enabled.
    EXPECT_TRUE(pB->m_IsEnabled(nullptr, nullptr));
    page.disabled = CString(L"b");
    EXPECT_FALSE(pB->m_IsEnabled(nullptr, &page));
    // A disabled element refuses the release before the page's handler runs, which is why nothing
    // is recorded as handled.
    EXPECT_FALSE(pB->m_OnMouseUp(nullptr, &page, CPoint()));
    EXPECT_TRUE(page.handled.empty());
    page.disabled = CString(L"plain");
    // The page names this box as disabled, yet it stays enabled because it has no MouseUp handler
    // to switch off.
    EXPECT_TRUE(page.find(L"plain")->m_IsEnabled(nullptr, &page));
    EXPECT_TRUE(pB->m_OnMouseUp(nullptr, &page, CPoint()));
    EXPECT_EQ(page.handled, std::vector<std::string>{"b_MouseUp"});
}

class PopupPage : public TestPage {
public:
    bool m_KeepsPopupOpen() const override { return keeps; }
    // The button "btn" alone has a popup, so a release on any other box falls through to the
    // remaining rules.
    bool m_HasSubToolbar(CUIEltObject* p) const override { return p->m_GetName() == L"btn"; }
    bool m_OpenSubToolbar(CZORInterface*, CUIEltObject*) override
    {
        ++opened;
        return true;
    }
    bool keeps = false;
    int opened = 0;
};

TEST(UIEltObject, ReleaseOpensTheButtonsPopupUnlessThePageKeepsOneOpen)
{
    PopupPage page;
    page.load(L"<Page><Box Name='btn' MouseUp='btn_MouseUp'/><Box Name='other'/></Page>");
    EXPECT_TRUE(page.find(L"btn")->m_OnRelease(nullptr, &page, CPoint()));
    EXPECT_FALSE(page.find(L"other")->m_OnRelease(nullptr, &page, CPoint()));
    page.disabled = CString(L"btn");
    // Disabling the button stops the popup as well as the handler, so the count below stays at the
    // one opening from the first release.
    EXPECT_FALSE(page.find(L"btn")->m_OnRelease(nullptr, &page, CPoint()));
    EXPECT_EQ(page.opened, 1);
    page.keeps = true;
    // While the page keeps a popup open, a release counts as handled even on a box with neither
    // handler nor popup.
    EXPECT_TRUE(page.find(L"other")->m_OnRelease(nullptr, &page, CPoint()));
}

// Reports its destruction through a counter that the test owns, and returns a fixed rectangle that
// is easy to recognise in the layout's bounds.
class CountingGroup : public CUIGroup {
public:
    explicit CountingGroup(int* pDestroyed)
        : m_pDestroyed(pDestroyed)
    {
    }
    ~CountingGroup() override { ++*m_pDestroyed; }
    CRect m_GetRect() const override { return CRect(1, 2, 3, 4); }

private:
    int* m_pDestroyed;
};

TEST(UIEltObject, AttachedGroupIsOwnedNeverClonedAndClosedWithTheSubtree)
{
    // Declared before the page because locals are destroyed in reverse order: a group still
    // attached when the page goes would otherwise write to a dead counter.
    int destroyed = 0;
    TestPage page;
    page.load(L"<Page><Box Name='outer'><Box Name='btn'/></Box></Page>");
    CUIEltObject* pBtn = page.find(L"btn");
    pBtn->m_SetAttachedGroup(std::make_unique<CountingGroup>(&destroyed));
    pBtn->m_SetAttachedOpen(true);
    EXPECT_EQ(page.m_GetLayout()->m_GetBounds(), CRect(1, 2, 3, 4));
    std::vector<CUIGroup*> groups;
    page.m_GetLayout()->m_CollectAttachedGroups(groups);
    EXPECT_EQ(groups.size(), 1u);
    // The group has a single owner, so a copy of the button starts without one.
    EXPECT_EQ(pBtn->m_Clone()->m_GetAttachedGroup(), nullptr);
    // Closing from the layout reaches the button two levels down and destroys its group at once.
    // The pointers collected in "groups" dangle from here on and must not be followed.
    page.m_GetLayout()->m_CloseAttached();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(pBtn->m_IsAttachedOpen());
    EXPECT_EQ(pBtn->m_GetAttachedGroup(), nullptr);
}

TEST(UIEltObject, APageDrawsItsTreeAfterDimmingWhenModal)
{
    TestPage page;
    page.load(L"<Page><Box Name='e' Background='White' Canvas.Left='5' Canvas.Top='5' Width='10' Height='10'/>"
              L"<Box Name='gone' Background='Black' Visibility='Collapsed'/></Page>");
    page.layout(CRect(0, 0, 100, 100));
    UIRecordingDrawing modal;
    page.m_Draw(modal, nullptr, true, false, false, 72);
    // The dimming covers 1024 x 768 although the page was laid out in 100 x 100, and it comes
    // first so that the page itself is not darkened. The collapsed box adds no call.
    EXPECT_EQ(modal.calls, (std::vector<std::string>{"fillrect 0 0 1024 768 0 50", "fillrect 5 5 15 15 16777215 255"}));
    UIRecordingDrawing plain;
    page.m_GetLayout()->m_SetVisibility(CString(L"Collapsed"));
    page.m_Draw(plain, nullptr, false, false, false, 72);
    EXPECT_TRUE(plain.calls.empty());
}

TEST(UIEltObject, CloneCopiesTheSubtree)
{
    TestPage page;
    page.load(L"<Page><Box Name='outer' Background='#DBB646' ToolTip='a//b'><Box Name='inner'/></Box></Page>");
    const auto pCopy = page.find(L"outer")->m_Clone();
    EXPECT_EQ(pCopy->m_GetChildCount(), 1);
    // A copy that shared its child with the source would return the same pointer here.
    EXPECT_NE(pCopy->m_FindElement(CString(L"inner")), page.find(L"inner"));
    EXPECT_EQ(pCopy->m_GetToolTip(), L"a\r\nb");
    // Six digits carry no alpha, so the brush gets FF in the top byte.
    EXPECT_EQ(pCopy->m_GetBackground().m_nColour1, 0xFFDBB646u);
}

} // namespace
