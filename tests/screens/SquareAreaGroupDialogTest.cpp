// The square-area group dialog opened for a room by page name with the
// room's id, typed into as the window's field hands text over, and pressed
// at its laid-out pixels or by its keys.

#include "StartFixture.h"

#include "app/UIRootBase.h"
#include "app/UndoData.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "model/Room.h"
#include "screens/UIDlgSquareAreaGroupNames.h"
#include "menus/RoomTitleSquareAreaGroup.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"
#include "ui/DialogTextBox.h"
#include "ui/DialogTextButton.h"
#include "ui/UIEltTextBoxBase.h"

#include "support/TestTextBox.h"

using namespace screenstest;
using Quorin::UIDlgSquareAreaGroupNames;

namespace {

// Opens the dialog for one of two default rooms, commits a name to its text field, and checks the
// room's area index, the plan's list of custom names and the recorded steps. The dialog is looked
// up again on every use, so closing it shows as a null pointer. Buttons are clicked in the middle
// of their placed rectangles after a new layout, and Enter goes through the interface's key entry
// point. Further tests cover the native field, the highlight under the pointer and the dialog's
// position.
class SquareAreaGroupDialogTest : public StartFixture {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        m_Data().m_AddDefaultRoom(false);
        // These are plain pointers into the floor, so a test that deletes a room must not use its
        // entry afterwards.
        rooms = m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms();
        ASSERT_EQ(rooms.size(), 2u);
        m_App().m_Update();
        // Counted after the update, so adding the rooms is already included and each test compares
        // only with its own changes.
        nSteps = steps().size();
    }
    UIDlgSquareAreaGroupNames* dialog() { return UIDlgSquareAreaGroupNames::m_Find(&m_Interface()); }
    // The ASSERTs here leave only this helper. The calling test goes on, though it is marked as
    // failed.
    void openFor(CRoom* pRoom)
    {
        m_Interface().m_GetUIRoot()->m_ShowDialogPage(CString(UIDlgSquareAreaGroupNames::kPageName),
                                                     pRoom->m_GetId(), CString());
        user().layoutPaintRebuild();
        ASSERT_NE(dialog(), nullptr);
        ASSERT_NE(dialog()->m_GetNameBox(), nullptr);
    }
    // Hands over the whole text as a finished edit, which is what commits the name; no single keys
    // are sent.
    void type(const wchar_t* pszText)
    {
        dialog()->m_GetNameBox()->m_GetTextBox()->m_OnEditDone(&m_Interface(), CString(pszText));
    }
    Quorin::DialogTextButton* button(const wchar_t* pszCaption)
    {
        // Gives null when no element has the caption or when it is not a text button.
        return dynamic_cast<Quorin::DialogTextButton*>(dialog()->m_FindElement(CString(pszCaption)));
    }
    void press(const wchar_t* pszCaption)
    {
        user().layoutPaintRebuild();
        Quorin::DialogTextButton* pButton = button(pszCaption);
        ASSERT_NE(pButton, nullptr);
        const CPoint pt = pButton->m_GetPlacedRect().CenterPoint();
        user().click(pt.x, pt.y);
        m_Advance(0);
    }
    void enter()
    {
        user().layoutPaintRebuild();
        m_Interface().m_OnKeyDown(TestKeys::kReturn, TestKeys::kReturn, 0);
        m_Advance(0);
    }
    std::vector<CString> steps() { return m_Interface().m_GetUndoData()->m_GetStepNames(); }

    std::vector<CRoom*> rooms;
    size_t nSteps = 0;
};

TEST_F(SquareAreaGroupDialogTest, WithoutANameOKIsDisabledAndNothingChanges)
{
    openFor(rooms[0]);
    // The rectangle is 250 x 165 with its middle at x 512 and y 384.5, which is the centre of a
    // 1024 x 768 view to within half a pixel.
    EXPECT_EQ(dialog()->m_GetDialogRect(), CRect(387, 302, 637, 467)) << "floating menus: centred";
    // Blanks alone count as no name. For both texts a click on the disabled OK and the Enter key
    // must leave the dialog open and the room at its index of 1.
    for (const wchar_t* pszTyped : {L"", L"   "}) {
        type(pszTyped);
        EXPECT_FALSE(button(L"OK")->m_IsEnabled());
        press(L"OK");
        enter();
        EXPECT_NE(dialog(), nullptr);
        EXPECT_EQ(rooms[0]->m_IsInSquareArea(), 1);
        EXPECT_TRUE(m_Data().m_GetCustomAreaNames().empty());
        EXPECT_EQ(steps().size(), nSteps);
    }
    type(L"Sheds");
    EXPECT_TRUE(button(L"OK")->m_IsEnabled()) << "the committed name enables it";
    // "Sheds" was committed to the field, but Cancel drops it and the room keeps its index.
    press(L"Cancel");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rooms[0]->m_IsInSquareArea(), 1);
}

TEST_F(SquareAreaGroupDialogTest, ABuiltInNameGivesItsIndexAndANewNameIsAddedOnce)
{
    openFor(rooms[0]);
    type(L"Garages");
    press(L"OK");
    EXPECT_EQ(dialog(), nullptr) << "OK closes the dialog";
    // "Garages" is one of the built-in names with index 2, so the room takes that index and
    // nothing is added to the custom names.
    EXPECT_EQ(rooms[0]->m_IsInSquareArea(), 2);
    EXPECT_TRUE(m_Data().m_GetCustomAreaNames().empty());
    ASSERT_EQ(steps().size(), nSteps + 1);
    EXPECT_EQ(steps().back(), L"Add square area group");

    // A new name, entered for both rooms: 7 both times, listed once.
    for (CRoom* pRoom : rooms) {
        openFor(pRoom);
        type(L"  Workshop ");
        enter();
        EXPECT_EQ(pRoom->m_IsInSquareArea(), 7);
    }
    EXPECT_EQ(m_Data().m_GetCustomAreaNames(), std::vector<CString>{CString(L"Workshop")});
    // One step for "Garages" and one for each room given "Workshop", although the second room
    // added no new name.
    EXPECT_EQ(steps().size(), nSteps + 3);
}

TEST_F(SquareAreaGroupDialogTest, ARoomGoneMeanwhileClosesTheDialogUnchanged)
{
    openFor(rooms[1]);
    type(L"Annexe West");
    // From here on rooms[1] may not be dereferenced; the dialog knows its room only by the id it
    // was opened with.
    ASSERT_TRUE(m_Data().m_GetCurrentFloor()->m_GetFloorEdit()->m_DeleteRoom(rooms[1]));
    // The floors recalculated after the deletion deselect everything, which
    // may already have closed the dialog; else its OK finds the room gone.
    if (dialog() != nullptr)
        press(L"OK");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(m_Data().m_GetCustomAreaNames().empty());
    EXPECT_EQ(steps().size(), nSteps);
}

TEST_F(SquareAreaGroupDialogTest, TheNameFieldIsMadeOnceForTheApplicationAndKeepsWhatIsTyped)
{
    openFor(rooms[0]);
    auto* pField = dynamic_cast<testsupport::TestTextBox*>(dialog()->m_GetNameBox()->m_GetTextBox());
    ASSERT_NE(pField, nullptr);
    // The layout in openFor has already made the native field, so the count starts at 1 and must
    // not grow with later layouts.
    EXPECT_EQ(pField->nNativeMade, 1);
    EXPECT_EQ(pField->pNativeApp, m_Interface().m_GetBaseApp());
    // Typing still under way when the view is laid out and painted again.
    pField->field = CString(L"Shed");
    user().layoutPaintRebuild();
    user().layoutPaintRebuild();
    EXPECT_EQ(pField->nNativeMade, 1);
    EXPECT_EQ(pField->field, CString(L"Shed"));
}

TEST_F(SquareAreaGroupDialogTest, AButtonUnderThePointerIsLit)
{
    openFor(rooms[0]);
    const CRect rc = button(L"Cancel")->m_GetPlacedRect();
    // Four pixels in from the corner, to sample the button's fill well away from the caption in
    // the middle.
    const CPoint ptFill(rc.left + 4, rc.top + 4);
    // The pointer is first moved well outside the button, so the plain colour is read without the
    // highlight.
    user().move(rc.left - 40, rc.top - 40, false);
    user().layoutPaintRebuild();
    const int nPlain = user().canvas().pixel(ptFill.x, ptFill.y);
    user().move(rc.CenterPoint().x, rc.CenterPoint().y, false);
    user().layoutPaintRebuild();
    user().canvas().write();
    const int nLit = user().canvas().pixel(ptFill.x, ptFill.y);
    // Under the pointer the fill is darkened to half.
    for (int shift : {0, 8, 16}) {
        const int nPlainChannel = (nPlain >> shift) & 0xFF;
        // Half of a very dark channel would lie too close to the tolerance of 2 to prove anything.
        // A channel of 200, for example, has to read between 98 and 102 when lit.
        ASSERT_GT(nPlainChannel, 20) << "the fill must be light enough to see it darken";
        EXPECT_NEAR((nLit >> shift) & 0xFF, nPlainChannel / 2, 2) << "channel at bit " << shift;
    }
}

TEST_F(SquareAreaGroupDialogTest, WithDockedMenusTheDialogStandsInTheUpperHalf)
{
    // Set before the dialog is opened, because its place depends on it. The size stays 250 x 165,
    // but the top is at 110 instead of 302.
    m_App().bDockedMenus = true;
    openFor(rooms[0]);
    EXPECT_EQ(dialog()->m_GetDialogRect(), CRect(387, 110, 637, 275));
}

} // namespace

TEST_F(SquareAreaGroupDialogTest, TheTitleMenusOtherRowOpensTheDialogForItsRoom)
{
    CRoomItemTitleRoom* pTitle = rooms[1]->m_GetFirstNamedArea()->m_GetTitleItem();
    ASSERT_NE(pTitle, nullptr);
    // Opens the dialog through the title menu's own function instead of by page name; a name
    // committed there must be recorded as the same single step.
    Quorin::RoomTitleSquareAreaGroup::m_ShowGroupNames(&m_Interface(), *rooms[1]);
    user().layoutPaintRebuild();
    ASSERT_NE(dialog(), nullptr);
    type(L"Workshop");
    press(L"OK");
    EXPECT_EQ(steps().size(), nSteps + 1);
    EXPECT_EQ(steps().back(), CString(L"Add square area group"));
}
