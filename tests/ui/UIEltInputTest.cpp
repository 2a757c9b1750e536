/*
 * Checks the text box and check box elements: how typed text is recased and stored, when the
 * editing field is shown, set or ended, and what is drawn. Pages come from markup, where a TextBox
 * is a MemoryTextBox whose asked list records the requests made to the editing field, in order.
 * The check box test follows the label from layout through drawing to the click list and a clone.
 */
#include "ui/UITestPage.h"

#include "drawing/FixedMeasurer.h"

#include <gtest/gtest.h>

namespace {

TEST(UIEltTextBox, CasingFromTheTagOrCharacterCasing)
{
    TestPage page;
    page.load(L"<Page><TextBox Name='first' Tag=\"ExtendedCasing='FirstUpper' key='Esc'\"/>"
              L"<TextBox Name='upper' CharacterCasing='Upper' TextWrapping='Wrap'/><TextBox Name='plain'/></Page>");
    auto* pFirst = static_cast<MemoryTextBox*>(page.find(L"first"));
    auto* pUpper = static_cast<MemoryTextBox*>(page.find(L"upper"));
    EXPECT_EQ(pFirst->m_GetCasing(), L"FirstUpper");
    EXPECT_EQ(pFirst->m_GetKey(), L"Esc");
    EXPECT_EQ(pUpper->m_GetWrapping(), L"Wrap");

    struct Case {
        MemoryTextBox* pBox;
        const wchar_t* typed;
        const wchar_t* stored;
    } cases[] = {{pFirst, L"high street", L"High street"}, {pFirst, L"", L""}, {pUpper, L"ab12 3cd", L"AB12 3CD"},
                 {static_cast<MemoryTextBox*>(page.find(L"plain")), L"mixed Case", L"mixed Case"}};
    for (const Case& c : cases) {
        // Ending an edit applies the casing before the text is stored: FirstUpper changes only the
        // first letter, Upper changes every letter and leaves digits alone, and an empty text
        // stays empty.
        c.pBox->m_OnEditDone(nullptr, CString(c.typed));
        EXPECT_EQ(c.pBox->m_GetAttribute(CString(L"Text")), c.stored);
        EXPECT_EQ(c.pBox->m_GetDisplayText(), c.stored);
    }
    UIRecordingDrawing drawing;
    pUpper->m_DrawSelf(drawing, &page, page.m_GetLayout(), nullptr);
    EXPECT_EQ(pUpper->asked.back(), "show upper");
}

TEST(UIEltTextBox, DrawsTheWhiteBoxAndItsFrameAndShowsTheFieldOnce)
{
    TestPage page;
    page.load(L"<Page><TextBox Name='t' BorderBrush='#FF102030' BorderThickness='2'/>"
              L"<TextBox Name='none' BorderThickness='0'/></Page>");
    auto* pBox = static_cast<MemoryTextBox*>(page.find(L"t"));
    pBox->m_SetRect(CRect(10, 10, 100, 30));
    UIRecordingDrawing drawing;
    pBox->m_DrawSelf(drawing, &page, page.m_GetLayout(), nullptr);
    // Drawn a second time, yet asked ends up with a single show, because the field is already
    // open.
    pBox->m_DrawSelf(drawing, &page, page.m_GetLayout(), nullptr);
    EXPECT_EQ(drawing.calls[0], "fillrect 10 10 100 30 16777215 255");
    // Red is in the lowest byte, so #102030 becomes 0x302010, which is 3153936.
    EXPECT_EQ(drawing.calls[1], "pen 3153936 2 0");
    EXPECT_EQ(drawing.calls[2], "brush 0 1 255");
    EXPECT_EQ(drawing.calls[3], "rect 9 9 100 30");
    EXPECT_EQ(pBox->asked, std::vector<std::string>{"show"});
    EXPECT_TRUE(pBox->m_IsEditing());

    UIRecordingDrawing frameless;
    page.find(L"none")->m_SetRect(CRect(0, 0, 5, 5));
    page.find(L"none")->m_DrawSelf(frameless, &page, page.m_GetLayout(), nullptr);
    // Thickness 0 drops the frame but not the white filling.
    EXPECT_EQ(frameless.count("rect"), 0);
    EXPECT_EQ(frameless.count("fillrect"), 1);
}

class ClosingPage : public TestPage {
public:
    bool m_CanClose(CZORInterface*) override { return canClose; }
    bool canClose = false;
};

TEST(UIEltTextBox, SameTextLeavesTheFieldAloneAndTheTreeListsItsBoxes)
{
    ClosingPage page;
    page.load(L"<Page><Box Name='outer'><TextBox Name='a'/></Box><TextBox Name='b'/></Page>");
    auto* pBox = static_cast<MemoryTextBox*>(page.find(L"a"));
    pBox->m_SetText(CString(L"12 High St"));
    pBox->m_SetText(CString(L"12 High St"));
    // The second m_SetText brings the same text and does not reach the field, so one set is
    // recorded.
    EXPECT_EQ(pBox->asked, std::vector<std::string>{"set 12 High St"});
    EXPECT_FALSE(pBox->m_NotifyPage(nullptr, &page));
    // The page refuses to close and m_NotifyPage gives false, but the field has been asked to end
    // all the same.
    EXPECT_EQ(pBox->asked.back(), "end");
    std::vector<CUIEltTextBoxBase*> boxes;
    page.m_GetLayout()->m_CollectTextBoxes(boxes);
    // Nested boxes are collected too, in the order of the markup.
    EXPECT_EQ(boxes, (std::vector<CUIEltTextBoxBase*>{pBox, page.find(L"b")->m_AsTextBox()}));
}

TEST(UIEltCheckBox, LabelAfterTheTickAndALargerTarget)
{
    TestPage page;
    page.load(L"<Page><CheckBox Name='c' HorizontalAlignment='Left' VerticalAlignment='Top' Canvas.Left='20' "
              L"Canvas.Top='40' MouseUp='c_MouseUp'>Granite</CheckBox></Page>");
    FixedMeasurer measurer;
    page.layout(CRect(0, 0, 400, 300), nullptr, &measurer);
    auto* pCheck = page.find(L"c")->m_AsCheckBox();
    ASSERT_NE(pCheck, nullptr);
    // Seven letters of 6 pixels plus 17 for the tick make 59; the label is therefore drawn at 20 +
    // 17 = 37.
    EXPECT_EQ(pCheck->m_GetMeasuredSize(), CSize(7 * 6 + 17, 10));
    EXPECT_EQ(pCheck->m_GetRectValue(), CRect(20, 40, 79, 50));
    // The target adds 8 pixels at left and right and 16 above and below: 20 - 8 = 12, 40 - 16 =
    // 24, 79 + 8 = 87 and 50 + 16 = 66.
    EXPECT_EQ(pCheck->m_GetRect(), CRect(12, 24, 87, 66));

    UIRecordingDrawing drawing;
    pCheck->m_SetTicked(true);
    pCheck->m_DrawElement(drawing, nullptr, &page, page.m_GetLayout(), nullptr, false);
    EXPECT_TRUE(drawing.has("pngat TickboxTicked.png 20,40"));
    EXPECT_TRUE(drawing.has("text 37,40"));
    // The run made from the label is drawn once, by the check box.
    EXPECT_EQ(drawing.texts, std::vector<std::string>{"Granite"});

    CClickList list;
    page.m_AddClickItems(list, CRect(), nullptr, nullptr, nullptr, false, false, false, 72);
    ASSERT_EQ(list.m_GetCount(), 1u);
    EXPECT_EQ(list.m_GetAt(0)->m_GetObject(), pCheck);

    const auto pCopy = pCheck->m_Clone();
    // A clone takes over the label but not the tick, although the original is ticked here.
    EXPECT_FALSE(pCopy->m_AsCheckBox()->m_IsTicked());
    EXPECT_EQ(pCopy->m_GetDisplayText(), L"Granite");
}

} // namespace
