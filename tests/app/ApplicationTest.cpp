// The application object: its folders, the instance and its order of
// construction and destruction, the images check once per process, error
// texts.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "documents/CallingApp.h"
#include "app/EditorViews.h"
#include "app/ZORInterface.h"
#include "app/ZORTimer.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "model/InstanceData.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using testsupport::AppFixture;
using testsupport::TestApp;

namespace {

// A timer that notes, when it goes with the instance, whether the
// application still counted the instance as alive.
class WitnessTimer : public CZORTimer {
public:
    // The timer keeps both pointers without owning them. The int has to outlive the timer, because
    // the destructor writes through it, which is why the destruction test passes a local that is
    // still in scope when the application goes.
    WitnessTimer(TestApp* pApp, int* pReadyAtEnd)
        : CZORTimer(pApp)
        , m_pApp(pApp)
        , m_pReadyAtEnd(pReadyAtEnd)
    {
    }
    // Runs while the application is being torn down, so it may ask only what still answers then.
    // It writes 0 or 1, which leaves any other starting value as proof that it did not run.
    ~WitnessTimer() override { *m_pReadyAtEnd = m_pApp->m_IsDocumentReady() ? 1 : 0; }

private:
    TestApp* m_pApp;
    int* m_pReadyAtEnd;
};

// Regular expressions and stream output below work on std::string, so wide texts are turned into
// UTF-8 first.
std::string Narrow(const CString& s)
{
    return Text::m_ToUtf8(s);
}

} // namespace

TEST_F(AppFixture, AFreshApplicationHasItsFoldersAndNoInstance)
{
    TestApp& app = m_App();
    EXPECT_TRUE(FileSystem::m_FolderExists(m_DataFolder(), false)) << "made by the constructor";
    // The data and offline folders come back with a closing slash and the images folder without
    // one. Code that joins a file name to them has to allow for that difference.
    EXPECT_EQ(app.m_GetDataFolder(), m_DataFolder() + L"/");
    EXPECT_EQ(app.m_GetOfflineFolder(), m_DataFolder() + L"/offline/");
    EXPECT_EQ(app.m_GetImagesFolder(), m_DataFolder() + L"/images");
    EXPECT_EQ(app.getInstanceData(), nullptr);
    EXPECT_EQ(app.m_GetInterface(), nullptr);
    EXPECT_FALSE(app.m_IsDocumentReady());
    EXPECT_EQ(app.m_GetEditApp(), &app);
    EXPECT_EQ(app.m_GetUserID(), L"undefined");
    EXPECT_TRUE(app.m_IsWorkingOffline());
    EXPECT_FALSE(app.m_GetStartDialogFlag());
    EXPECT_TRUE(app.m_GetStartMode());
    EXPECT_TRUE(app.m_GetCallingApp()->m_strVerb.IsEmpty());
    EXPECT_FALSE(app.m_GetEditorViews()->m_GetOverlayView()->m_IsVisible());
    EXPECT_EQ(CZORBaseApp::m_GetPlanExtension(), L"zor");
    // The base of the portable classes answers the defaults.
    EXPECT_EQ(app.CZORBaseApp::m_GetSettingInt(L"Settings", L"MetresOrFeet", 14), 14);
}

TEST_F(AppFixture, TheInstanceMakesItsInterfaceAndDocumentAndIsKeptWhenAskedAgain)
{
    TestApp& app = m_App();
    // Set before the instance exists, so that the check of the document's mode below shows it was
    // handed over during creation.
    app.m_SetEPCEnabled(true);
    CZORInterface& ifc = m_CreateInstance();
    CZORInstanceData* pInstance = app.getInstanceData();
    ASSERT_NE(pInstance, nullptr);
    EXPECT_TRUE(app.m_IsDocumentReady());
    EXPECT_EQ(app.m_GetData(), ifc.m_GetDataEdit());
    EXPECT_EQ(pInstance->getdata(), ifc.m_GetData());
    EXPECT_TRUE(ifc.m_GetData()->m_GetEPCMode()) << "the application's mode reaches the document";
    EXPECT_FALSE(app.symbols.empty()) << "the symbol names were filled";
    EXPECT_EQ(ifc.m_GetApp(), &app);

    // Asked again: the same instance, its mode and open mode set anew.
    ifc.m_SetOpenMode(4);
    // Flipped from true, as the open mode was moved to 4, so that a second call that merely
    // returned the old instance would fail the checks for mode false and open mode 0.
    app.m_SetEPCEnabled(false);
    EXPECT_EQ(app.m_CreateInstance(), pInstance);
    EXPECT_EQ(app.m_GetInterface(), &ifc);
    EXPECT_EQ(ifc.m_GetOpenMode(), 0);
    EXPECT_FALSE(ifc.m_GetData()->m_GetEPCMode());
    app.m_EnsureInstance();
    EXPECT_EQ(app.getInstanceData(), pInstance);
}

TEST_F(AppFixture, DestructionMarksTheInstanceNotAliveBeforeItGoes)
{
    m_CreateInstance();
    // Starts at -1, a value the destructor of WitnessTimer does not write: a final 0 means it ran
    // and found the document not ready, and -1 would mean it did not run at all.
    int nReadyAtEnd = -1;
    auto pTimer = std::make_unique<WitnessTimer>(&m_App(), &nReadyAtEnd);
    // The interface takes ownership. The test clock is not advanced afterwards, so the timer is
    // still pending when the application is destroyed and can only go together with the instance.
    m_Interface().m_AddTimer(std::move(pTimer), 100);
    EXPECT_EQ(m_App().clock.pending(), 1u);
    m_pApp.reset();
    EXPECT_EQ(nReadyAtEnd, 0);
}

// The mark is kept per process and not per object, so an earlier test may already have set it. For
// that reason the test asserts nothing about the unpack calls of its first application, only about
// those of the second.
TEST_F(AppFixture, OnlyTheFirstInstanceOfTheProcessChecksTheImagesFolder)
{
    m_CreateInstance();
    EXPECT_TRUE(TestApp::m_WereImagesChecked());
    // However many application objects follow, none checks again.
    m_pApp = m_MakeApp();
    m_CreateInstance();
    // Counted on the new application object, whose own count starts afresh, so 0 means that making
    // its first instance unpacked nothing.
    EXPECT_EQ(m_App().nUnpackCalls, 0);
    m_App().m_CreateInstance();
    EXPECT_EQ(m_App().nUnpackCalls, 0);
}

TEST_F(AppFixture, ErrorTextsAreShownWithOneButtonAndLoggedUnchanged)
{
    TestApp& app = m_App();
    app.m_ShowErrorText(L"Could not save.\r\nThe disk is full.", 0);
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0].strText, L"Could not save.\r\nThe disk is full.");
    EXPECT_EQ(app.messages[0].nButtons, 0);

    // The source "Open" and the request to close go to the log in brackets after the message,
    // while the box shows the bare message.
    app.m_ReportError(L"Load failed.", L"Open", true);
    ASSERT_EQ(app.messages.size(), 2u);
    EXPECT_EQ(app.messages[1].strText, L"Load failed.");

    const std::string log = Narrow(m_ErrorLog());
    const std::regex entry("\r\n\r\n[0-9]{8} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n");
    // The pattern ends with the blank line that opens the second entry. This proves that the first
    // message is followed directly by the next entry, with nothing added to its text.
    EXPECT_TRUE(std::regex_search(log, std::regex("^\r\n\r\n[0-9]{8} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n"
                                                  "Could not save.\r\nThe disk is full.\r\n\r\n")))
        << log;
    EXPECT_NE(log.find("Load failed.\r\n(Open: the report asked to close)"), std::string::npos) << log;
    // Counts entry headings, so the two reports must have made two entries, neither doubled nor
    // merged.
    EXPECT_EQ(std::distance(std::sregex_iterator(log.begin(), log.end(), entry), std::sregex_iterator()), 2);
}

TEST_F(AppFixture, TheErrorLogEntryIsABlankLineTheLocalTimeAndTheMessage)
{
    CZORBaseApp::m_LogError(L"first");
    CZORBaseApp::m_LogError(L"second");
    const std::string log = Narrow(m_ErrorLog());
    // regex_match has to consume the whole log, unlike regex_search: the file begins with the
    // blank line and ends right after "second", with no closing line break.
    EXPECT_TRUE(std::regex_match(log, std::regex("\r\n\r\n[0-9]{8} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\nfirst"
                                                 "\r\n\r\n[0-9]{8} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\nsecond")))
        << log;
}

TEST_F(AppFixture, ThePlatformSlotsOfTheTestPlatform)
{
    TestApp& app = m_App();
    // The test platform counts its identifiers up from 1, which lets tests expect exact values.
    EXPECT_EQ(app.m_NewGUID(), L"00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(app.m_NewGUID(), L"00000000-0000-0000-0000-000000000002");
    app.m_SetSettingBool(L"Settings", L"ShowRads", true);
    app.m_SetSettingString(L"Settings", L"Name", L"x");
    EXPECT_TRUE(app.m_GetSettingBool(L"Settings", L"ShowRads", false));
    // A setting stored as a bool reads back as the integer 1, so both accessors share one stored
    // value.
    EXPECT_EQ(app.m_GetSettingInt(L"Settings", L"ShowRads", 0), 1);
    EXPECT_EQ(app.m_GetSettingString(L"Settings", L"Name", L""), L"x");
    // The section is part of the key: the same name under "Other" is not found and gives the
    // default 7.
    EXPECT_EQ(app.m_GetSettingInt(L"Other", L"ShowRads", 7), 7);
    EXPECT_EQ(app.m_GetTimestamp().GetLength(), 14);

    // A scripted box answers and runs the chosen button's action.
    int nRan = 0;
    // The answer is a button index counted from 0. Here 1 picks the second action, which sets nRan
    // to 2, and the same index is returned.
    app.messageAnswers.push_back(1);
    EXPECT_EQ(app.m_MessageBox(L"Delete?", 4, std::make_unique<CAction>([&] { nRan = 1; }),
                               std::make_unique<CAction>([&] { nRan = 2; })),
              1);
    EXPECT_EQ(nRan, 2);
}
