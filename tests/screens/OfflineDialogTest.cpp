// The offline plans dialog over the start screen, opened by "Existing" and
// pressed at its laid-out pixels: row titles, ten rows newest first, the
// uploads other survey applications left waiting, closing, and the
// explanation's pulse.

#include "StartFixture.h"

using namespace screenstest;

namespace {

// Drives the offline plans dialog by simulated taps and reads back what its elements show. A test
// puts its files in the offline folder first and only then calls open(), so the dialog has them to
// list when it appears; after that it compares row texts, the explanation and the names of the
// open dialogs. The title rule and the list of waiting uploads are also called directly, with no
// dialog on screen. Rows count from 0 to 9, as in the element names txtFile0 and rect0.
class OfflineDialogTest : public StartFixture {
protected:
    // The start screen offline, then "Existing" pressed.
    void open()
    {
        m_App().m_ShowStartDialog(false);
        result(true, false);
        tap(L"start", L"Existing");
        // A failure here returns from open() only; the test that called it runs on.
        ASSERT_NE(offline(), nullptr);
        user().layoutPaintRebuild();
    }
    CString row(int n) const
    {
        // A row that is not visible reads as empty whatever text it still holds, so an empty
        // result means "nothing shown here".
        const std::wstring name = L"txtFile" + std::to_wstring(n);
        return visibility(name.c_str(), L"dialogs/offline") == L"Visible" ? text(name.c_str(), L"dialogs/offline")
                                                                           : CString();
    }
    CString explanation() const { return text(L"txtExplanation", L"dialogs/offline"); }
};

TEST(OfflineDialogTitles, ARowShowsTheAddressOfItsFileName)
{
    // The title is what follows "--" and precedes the last "$", trimmed and without the extension:
    // "a$b$c" keeps "a$b". Where nothing follows the "--", the whole name stays.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Survey--12 High Street$ABC.zorxml", L"12 High Street"},
        {L"12 High Street.zorxml", L"12 High Street"},
        {L"P7 -- 3 Low Road $ -1234.etech", L"3 Low Road"},
        {L"Flat 2 $ 5-6-7-8.zorxml", L"Flat 2"},
        {L"Nothing after--.zorxml", L"Nothing after--"},
        {L"a$b$c.zorxml", L"a$b"},
    };
    for (const auto& [pszName, pszTitle] : cases)
        EXPECT_EQ(CUIDlgOffline::m_TitleOf(CString(pszName)), pszTitle) << Text::m_ToUtf8(CString(pszName));
}

TEST_F(OfflineDialogTest, ElevenPlansFillTenRowsNewestFirst)
{
    // The larger the second argument, the older the file: Plan 0 gets 100 and Plan 10 gets 90.
    // Newest first, row 0 is Plan 10 and row 9 is Plan 1, and Plan 0 finds no row.
    for (int i = 0; i < 11; ++i)
        offlineFile(L"Plan " + std::to_wstring(i) + L".zorxml", 100 - i);
    offlineFile(L"Other.etech");
    open();
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(row(n), CString((L"Plan " + std::to_wstring(10 - n)).c_str())) << n;
    // The row's rectangle carries the full file name, extension included, while its text shows
    // only the title.
    EXPECT_EQ(element(L"dialogs/offline", L"rect9")->m_GetAttribute(CString(L"filename")), L"Plan 1.zorxml");
    EXPECT_EQ(explanation(), L"Any missing plans will be available when you go back online.")
        << "with plans, waiting uploads go unmentioned";
}

TEST_F(OfflineDialogTest, WithoutPlansTheWaitingUploadsAreOfferedAndListedOnAClick)
{
    for (int i = 0; i < 3; ++i)
        offlineFile(L"E" + std::to_wstring(i) + L".etech");
    // Twelve of these and three of the first kind make fifteen names for ten rows, so rows 3 to 9
    // hold R10 to R16 and the last five are dropped.
    for (int i = 10; i < 22; ++i)
        offlineFile(L"R" + std::to_wstring(i) + L".rdsapgo");
    open();
    EXPECT_EQ(explanation(), L"There are etech files waiting to be uploaded. Click here to view.");
    EXPECT_EQ(foreground(L"txtExplanation", L"dialogs/offline"), 0x0000FF);
    EXPECT_EQ(row(0), L"");

    tap(L"dialogs/offline", L"txtExplanation");
    EXPECT_TRUE(offline()->m_IsShowingWaiting());
    EXPECT_EQ(explanation(), L"These files are waiting to be uploaded. Please contact etech technical support.");
    EXPECT_EQ(row(0), L"E0");
    EXPECT_EQ(row(2), L"E2");
    EXPECT_EQ(row(3), L"R10");
    EXPECT_EQ(row(9), L"R16") << "three of the first kind and seven of the second";

    // A waiting row is shown, never opened; a second click changes nothing.
    tap(L"dialogs/offline", L"rect0");
    tap(L"dialogs/offline", L"txtExplanation");
    EXPECT_EQ(dialogs(), L"start,dialogs/offline");
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(row(9), L"R16");
}

TEST_F(OfflineDialogTest, AnEmptyFolderSaysNoPlanWasSavedYet)
{
    offlineFile(L"Notes.txt");
    open();
    EXPECT_EQ(explanation(), L"No plans have been saved on this computer yet.");
    EXPECT_EQ(row(0), L"");
    // With no upload waiting, a click on the explanation must not switch the dialog to the waiting
    // list.
    tap(L"dialogs/offline", L"txtExplanation");
    EXPECT_FALSE(offline()->m_IsShowingWaiting());
}

TEST_F(OfflineDialogTest, TenUploadsOfTheFirstKindLeaveNoRoomForTheSecond)
{
    for (int i = 0; i < 10; ++i)
        offlineFile(L"E" + std::to_wstring(i) + L".etech");
    offlineFile(L"R1.rdsapgo");
    const std::vector<CString> waiting = CUIDlgOffline::m_ListWaitingUploads(FileSystem::m_GetOfflineFolder());
    ASSERT_EQ(waiting.size(), 10u);
    for (const CString& name : waiting)
        EXPECT_EQ(FileSystem::m_GetExtension(name), L"etech");
}

TEST_F(OfflineDialogTest, AnEmptyRowDoesNothingAndCloseUncoversTheStartScreen)
{
    offlineFile(L"Only.zorxml");
    open();
    EXPECT_EQ(row(0), L"Only");
    tap(L"dialogs/offline", L"rect5");
    EXPECT_EQ(dialogs(), L"start,dialogs/offline");
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    tap(L"dialogs/offline", L"Close");
    EXPECT_EQ(dialogs(), L"start");
    // Opening starts the explanation's pulse, so closing has to remove that animation too.
    EXPECT_EQ(m_Interface().m_GetAnimationCount(), 0u);
}

TEST_F(OfflineDialogTest, TheExplanationPulsesWhiteAndBlueForFourSeconds)
{
    // Read before opening, so that the step to t0 + 250 falls 250 ms into the pulse. Blue half-way
    // is (255 + 206) / 2 = 230.5, cut down to 230, which is E6.
    const uint64_t t0 = m_App().m_GetTickCount();
    open();
    ASSERT_EQ(m_Interface().m_GetAnimationCount(), 1u);
    // Half-way from FF FF FF to 47 47 CE: A3 A3 E6.
    m_Interface().m_StepAnimations(t0 + 250);
    EXPECT_EQ(foreground(L"txtExplanation", L"dialogs/offline"), 0xA3A3E6);
    m_Advance(4100);
    EXPECT_EQ(foreground(L"txtExplanation", L"dialogs/offline"), 0xFFFFFF);
    EXPECT_EQ(m_Interface().m_GetAnimationCount(), 0u);
}

} // namespace
