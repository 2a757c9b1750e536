/*
 * Checks a dialog built in code: where it and its elements are placed, how elements are found by
 * their text, how a button press becomes a queued action, and what is drawn. Each test builds a
 * GroupNamesDialog, whose constructor adds four elements and then places them, so screen positions
 * can be read at once. Presses go to a ManualActionQueue and run only when the test drains it.
 * Drawing goes to a UIRecordingDrawing, whose recorded calls are compared as text.
 */
#include "ui/UITestPage.h"

#include "foundation/ManualActionQueue.h"
#include "drawing/FixedMeasurer.h"
#include "ui/DialogTextBox.h"
#include "ui/DialogTextButton.h"
#include "ui/UICppDialog.h"

#include <gtest/gtest.h>

namespace {

class PointerDialog : public Quorin::UICppDialog {
public:
    CPoint m_GetPointerPoint(CZORInterface*) const override { return pointer; }
    // Starts far outside the dialog, so no button is under the pointer until a test moves it.
    CPoint pointer{-1000, -1000};
};

// The square-area group-names dialog's layout: a title, a text box, "OK"
// (Enter) and "Cancel" (Esc).
struct GroupNamesDialog {
    explicit GroupNamesDialog(bool* pEnabled = nullptr)
    {
        dialog.m_CentreIn(CRect(0, 0, 1024, 768), 250, 165);
        dialog.m_AddTitle(CString(L"Add a square area group"), &measurer);
        const int top = dialog.m_GetNextTop();
        auto pBox = std::make_unique<MemoryTextBox>();
        // Taken before std::move empties pBox; after that the element owns the box and this
        // pointer only borrows it.
        textBox = pBox.get();
        dialog.m_AddElement(std::make_unique<Quorin::DialogTextBox>(&dialog, CRect(25, top, 225, top + 25),
                                                                    std::move(pBox)));
        // Reads through the pointer at each call, so a test can switch OK off after building the
        // dialog; the bool must outlive the fixture. Without a pointer OK stays enabled.
        const auto enabled = [pEnabled] { return !pEnabled || *pEnabled; };
        // The actions capture this, so the fixture must stay at one address while a button or a
        // queued copy can still run them.
        dialog.m_AddTextButton(CRect(25, 120, 105, 145), CString(L"OK"), 0x808080, 0x808080, 0xFFFFFF,
                               std::make_unique<CAction>([this] { ++okRuns; }), enabled, CString(L"Enter"));
        dialog.m_AddTextButton(CRect(145, 120, 225, 145), CString(L"Cancel"), 0x808080, 0x808080, 0xFFFFFF,
                               std::make_unique<CAction>([this] { ++cancelRuns; }), nullptr, CString(L"Esc"));
        dialog.m_PlaceElements(nullptr);
    }
    Quorin::DialogTextButton& button(const wchar_t* caption)
    {
        // The cast is unchecked: the caption must be that of a button in the dialog, since
        // m_FindElement also matches titles and text boxes and gives nullptr when nothing fits.
        return *static_cast<Quorin::DialogTextButton*>(dialog.m_FindElement(CString(caption)));
    }

    FixedMeasurer measurer;
    PointerDialog dialog;
    MemoryTextBox* textBox = nullptr;
    int okRuns = 0;
    int cancelRuns = 0;
};

TEST(UICppDialog, PlacingAndTitle)
{
    GroupNamesDialog d;
    // Centring 250 by 165 on (512, 384) gives left 512 - 125 = 387 and top 384 - 82 = 302, with
    // half of 165 cut to 82.
    EXPECT_EQ(d.dialog.m_GetDialogRect(), CRect(387, 302, 637, 467));
    EXPECT_EQ(d.dialog.m_GetDialog(), &d.dialog);
    EXPECT_FALSE(d.dialog.m_AllowsSelection());
    // 23 bold characters of 7 pixels, 10 high, centred on (125, 25).
    const Quorin::DialogElement* pTitle = d.dialog.m_GetElement(0);
    EXPECT_EQ(pTitle->m_GetRect(), CRect(45, 20, 206, 30));
    EXPECT_EQ(pTitle->m_GetRect().CenterPoint(), CPoint(125, 25));
    EXPECT_EQ(pTitle->m_GetScreenRect(), CRect(432, 322, 593, 332));
    EXPECT_EQ(d.dialog.m_GetElement(1)->m_GetRect().top, 55);
    EXPECT_EQ(d.button(L"OK").m_GetPlacedRect(), CRect(412, 422, 492, 447));
    // The text box is arranged where its element lies on the screen.
    EXPECT_EQ(d.textBox->m_GetRect(), CRect(412, 357, 612, 382));

    d.dialog.m_MoveToUpperHalf(CRect(0, 0, 1024, 768));
    // Centred in the upper 384 pixels: 192 - 82 = 110. The left edge does not change.
    EXPECT_EQ(d.dialog.m_GetDialogRect(), CRect(387, 110, 637, 275));
    Quorin::UICppDialog empty;
    EXPECT_EQ(empty.m_GetNextTop(), 25);
}

TEST(UICppDialog, FindingElementsByName)
{
    GroupNamesDialog d;
    EXPECT_EQ(d.dialog.m_FindElement(CString(L"OK")), d.dialog.m_GetElement(2));
    EXPECT_EQ(d.dialog.m_FindElement(CString(L"Add a square area group")), d.dialog.m_GetElement(0));
    EXPECT_EQ(d.dialog.m_FindElement(CString(L"Absent")), nullptr);
    d.textBox->m_OnEditDone(nullptr, CString(L"Ground floor"));
    EXPECT_EQ(d.dialog.m_FindElement(CString(L"Ground floor")), d.dialog.m_GetElement(1));
    d.dialog.m_ClearElements();
    EXPECT_EQ(d.dialog.m_GetElementCount(), 0);
}

TEST(UICppDialog, PressPostsACopyOfTheActionUnlessDisabled)
{
    bool bEnabled = true;
    GroupNamesDialog d(&bEnabled);
    ManualActionQueue app;
    d.button(L"OK").m_Press(&app);
    EXPECT_EQ(d.okRuns, 0);
    app.m_RunAll();
    EXPECT_EQ(d.okRuns, 1);
    // The action is the button's still: it can be pressed again.
    d.button(L"OK").m_Press(&app);
    app.m_RunAll();
    EXPECT_EQ(d.okRuns, 2);
    bEnabled = false;
    d.button(L"OK").m_Press(&app);
    EXPECT_FALSE(app.m_HasActions());
    EXPECT_EQ(d.button(L"OK").m_GetKey(), L"Enter");
    EXPECT_EQ(d.button(L"Cancel").m_GetKey(), L"Esc");
}

std::vector<std::string> buttonCalls(GroupNamesDialog& d, const CPoint& pointer)
{
    d.dialog.pointer = pointer;
    UIRecordingDrawing drawing;
    d.button(L"OK").m_DrawElement(drawing, nullptr, nullptr, &d.dialog, d.dialog.m_GetDialogRect().TopLeft());
    // Pen, brush and rectangle come first, so the drawing must have recorded at least three calls.
    std::vector<std::string> calls(drawing.calls.begin(), drawing.calls.begin() + 3);
    calls.push_back(UIRecordingDrawing::hex(drawing.m_GetTextSettings().m_GetColour()));
    return calls;
}

TEST(UICppDialog, ButtonsLightUnderThePointerAndDarkenWhenDisabled)
{
    bool bEnabled = true;
    GroupNamesDialog d(&bEnabled);
    // Edges belong to the button.
    EXPECT_EQ(buttonCalls(d, CPoint(492, 447)),
              (std::vector<std::string>{"pen 12566463 2 0", "brush 4210752 0 255", "rect 412 422 492 447", "ffffff"}));
    EXPECT_EQ(buttonCalls(d, CPoint(493, 447)),
              (std::vector<std::string>{"pen 8421504 1 0", "brush 8421504 0 255", "rect 412 422 492 447", "ffffff"}));
    bEnabled = false;
    // The pointer is inside, but being disabled wins: pen 4210752 is 0x404040, half of 0x808080,
    // and the white text halves to 7f7f7f.
    EXPECT_EQ(buttonCalls(d, CPoint(450, 430)),
              (std::vector<std::string>{"pen 4210752 1 0", "brush 8421504 0 255", "rect 412 422 492 447", "7f7f7f"}));
    // Lightening by 1.5 moves each channel half of the way to 255, cut to whole numbers: 0 gives
    // 127, 128 gives 191, and 255 stays.
    EXPECT_EQ(Quorin::DialogTextButton::m_Lighten(0x00FF80, 1.5), 0x7FFFBF);
    EXPECT_EQ(Quorin::DialogTextButton::m_Darken(0xFF0101, 0.5), 0x7F0000);
}

TEST(UICppDialog, DrawingDimsShadowsFramesThenDrawsItsElements)
{
    GroupNamesDialog d;
    UIRecordingDrawing drawing;
    d.dialog.m_Draw(drawing, nullptr, true, false, false, 72);
    // Stops the test if there are too few calls, since indexes up to 20 are read below.
    ASSERT_GT(drawing.calls.size(), 21u);
    EXPECT_EQ(drawing.calls[0], "fillrect 0 0 1024 768 0 50");
    EXPECT_EQ(drawing.calls[1], "fillrect 637 310 638 467 0 100");
    EXPECT_EQ(drawing.calls[17], "gradrect 387 302 637 467 404040 000000");
    EXPECT_EQ(drawing.calls[18], "pen 16448250 2 0");
    EXPECT_EQ(drawing.calls[19], "brush 0 1 255");
    EXPECT_EQ(drawing.calls[20], "rect 387 302 637 467");
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"Add a square area group", "OK", "Cancel"}));
    EXPECT_TRUE(drawing.has("text 512,327"));
    EXPECT_TRUE(drawing.has("fillrect 412 357 612 382 16777215 255"));
}

} // namespace
