// The save hand-off: to the page with "jsSave", or into the offline folder
// and a reply for a waiting calling application; failures show the
// save-error dialog after a second and are logged; leaving the plan view.

#include "WebBridgeFixture.h"

#include "documents/ZORDataEdit.h"

using namespace webbridgetest;

namespace {

// Hands a plan's container text to m_SaveAndContinue or m_SaveAndFinish and follows where it goes.
// Without a calling application it goes to the page as a jsSave script; after m_Caller it goes to
// a file in the offline folder, with the reply sent on finish or cancel. A failed save shows up in
// the front dialog, which opens on a timer, so the tests move the clock with m_Advance before they
// look. Each test starts online with an open plan that has an address and an id.
const wchar_t* const kSaveError = L"dialogs/save_error";

class WebBridgeSaveTest : public WebBridgeFixture {
protected:
    void SetUp() override
    {
        WebBridgeFixture::SetUp();
        m_Online();
        m_Data().m_NewDocument(true);
        m_Data().m_SetAddress(L"4 Quay");
        // The id is the third argument of jsSave, and address and id are both part of an offline
        // file's name, as in "P2 -- 4 Quay $ 1-2-3-4.etech".
        m_Data().m_SetWebServiceId(L"1-2-3-4");
    }
    void m_Caller(const wchar_t* pPropertyId)
    {
        m_Request((CString(L"open?<appname>etech</appname><propertyid>") +
                   pPropertyId + L"</propertyid>")
                      .imp.c_str());
    }
    std::vector<CString> m_CallerFiles() const
    {
        // The caller's appname is the extension of its files, so this leaves out plans that are
        // not the caller's.
        return FileSystem::m_ListFiles(m_pApp->m_GetOfflineFolder(), CString(L"*.etech"));
    }
};

TEST_F(WebBridgeSaveTest, ContinueHandsThePlanToThePage)
{
    m_Browser().m_SaveAndContinue(L"a\r\nb'c");
    ASSERT_FALSE(m_Browser().scripts.empty());
    // The line break and the apostrophe are percent-encoded, as either would break the quoted
    // script string, and the prefix marks the text as encoded. A container without such characters
    // goes out unchanged and without the prefix, as "<zor/>" does in the finish test.
    EXPECT_EQ(m_Browser().scripts.back(), L"jsSave('(AppleTranslated)a%0D%0Ab%27c', 'continue', '1-2-3-4')");
    // Waits out the second after which a save error would show; looking earlier would prove
    // nothing.
    m_Advance(1000);
    EXPECT_NE(m_FrontDialog(), kSaveError);
}

TEST_F(WebBridgeSaveTest, FailedContainerShowsTheSaveErrorAfterASecond)
{
    for (bool bFinish : {false, true}) {
        // The dialog of the first round would otherwise still be in front and fail the check at
        // 999 ms.
        m_Interface().m_GetUIRoot()->m_CloseDialogs();
        // Remembers the log's length, so the second round cannot find the entry of the first.
        const size_t nLog = static_cast<size_t>(m_ErrorLog().GetLength());
        if (bFinish)
            m_Browser().m_SaveAndFinish(L"<error>x</error>");
        else
            m_Browser().m_SaveAndContinue(L"<error>x</error>");
        m_Advance(999);
        EXPECT_NE(m_FrontDialog(), kSaveError) << bFinish;
        m_Advance(1);
        EXPECT_EQ(m_FrontDialog(), kSaveError) << bFinish;
        EXPECT_NE(m_ErrorLog().Mid(nLog).Find(CString(L"CZORBrowserBase::m_EditorSave\r\n<error>x</error>")), -1);
    }
    // An empty container reaches neither the page nor a caller, just like the two error
    // containers.
    m_Browser().m_SaveAndContinue(CString());
    EXPECT_TRUE(m_Browser().scripts.empty()) << "nothing reaches the page";
    EXPECT_TRUE(m_App().sentAddresses.empty());
}

TEST_F(WebBridgeSaveTest, ContinueThatDidNotArriveIsASaveError)
{
    m_Browser().failing.push_back(L"jsSave");
    m_Browser().m_SaveAndContinue(L"<zor/>");
    m_Advance(1000);
    EXPECT_EQ(m_FrontDialog(), kSaveError);

    m_Interface().m_GetUIRoot()->m_CloseDialogs();
    // From here on jsSave would succeed again, so being offline is the only reason left for the
    // errors that follow.
    m_Browser().failing.clear();
    m_App().m_SetWorkingOffline(true);
    m_Browser().m_SaveAndContinue(L"<zor/>");
    m_Advance(1000);
    EXPECT_EQ(m_FrontDialog(), kSaveError) << "offline there is no page to take it";

    m_Interface().m_GetUIRoot()->m_CloseDialogs();
    m_Browser().m_SaveAndFinish(L"<zor/>");
    m_Advance(1000);
    EXPECT_EQ(m_FrontDialog(), kSaveError) << "nor a finish";
    // A failing call is recorded too, which is why the count is 1 and not 0.
    EXPECT_EQ(m_CallsOf(L"jsSave").size(), 1u) << "only the failing call online reached the page";
}

TEST_F(WebBridgeSaveTest, FinishGoesToThePageOrToTheWaitingCaller)
{
    m_Browser().m_SaveAndFinish(L"<zor/>");
    EXPECT_EQ(m_Browser().scripts.back(), L"jsSave('<zor/>', 'finish', '1-2-3-4')");

    // Clears the records of the page's save, so that the checks below see only what the caller's
    // save does.
    m_Browser().scripts.clear();
    m_Browser().calls.clear();
    m_Browser().views.clear();
    m_Caller(L"P1");
    const CString strContainer = m_Data().getZORXML(true, true, false);
    m_Browser().m_SaveAndFinish(strContainer);
    EXPECT_TRUE(m_CallsOf(L"jsSave").empty());
    const auto replies = m_Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(Text::m_StartsWith(replies[0], L"open-result=<quorin>")) << Narrow(replies[0]);
    EXPECT_NE(replies[0].Find(CString(L"<yourid>P1</yourid>")), -1);
    EXPECT_NE(replies[0].Find(CString(L"<result>OK</result>")), -1);
    EXPECT_EQ(m_Browser().views, (std::vector<CString>{L"web", L"plan"})) << "finished, then the start screen";
    EXPECT_EQ(m_CallerFiles().size(), 1u) << "the plan stays in the offline folder";
    // Lets the work that is already due run; the end of the plan view is counted only after that.
    m_Advance(0);
    EXPECT_EQ(m_App().nCancelViews, 1) << "the plan view ends";
}

TEST_F(WebBridgeSaveTest, CallersSaveThatFailedSendsNoReply)
{
    // The property id begins the name of the offline file, and one with a path separator cannot,
    // so the save fails before a reply is sent. The plan stays open and the view is not cancelled,
    // so nothing is lost.
    m_Caller(L"../x");
    m_Browser().m_SaveAndFinish(m_Data().getZORXML(true, true, false));
    m_Advance(1000);
    EXPECT_EQ(m_FrontDialog(), kSaveError);
    EXPECT_TRUE(m_App().sentAddresses.empty());
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_App().nCancelViews, 0);
    EXPECT_NE(m_ErrorLog().Find(CString(L"The property id cannot name a file.")), -1);
}

TEST_F(WebBridgeSaveTest, FinishSendsNoPlanToAReplySchemeNotTheCallersOwn)
{
    // A request that names its own reply scheme, as an opened request file
    // can: the plan is saved for the caller, but its property XML does not
    // leave on that scheme.
    m_Request(L"open?<appname>etech</appname><callingscheme>evil</callingscheme><propertyid>P1</propertyid>");
    m_Browser().m_SaveAndFinish(m_Data().getZORXML(true, true, false));
    EXPECT_TRUE(m_App().sentAddresses.empty());
    // The caller still counts as waiting, so the plan does not go to the page instead.
    EXPECT_TRUE(m_CallsOf(L"jsSave").empty());
    EXPECT_NE(m_ErrorLog().Find(CString(L"no reply on a scheme that is not the caller's own: suffix \"evil\"")), -1);
}

TEST_F(WebBridgeSaveTest, FinishFailedShowsTheSaveError)
{
    // The plan view as the page finds it: its first update (which fits the
    // view and shows the plan's lists afresh) has run.
    m_App().m_Update();
    m_Browser().m_OnPageCommand(L"FinishFailed");
    // No time has to pass here: when the page itself reports the failure, the dialog shows at
    // once.
    EXPECT_EQ(m_FrontDialog(), kSaveError);
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
}

TEST_F(WebBridgeSaveTest, CancelDeletesOnlyTheCallersFileThisViewMade)
{
    m_Caller(L"P1");
    // Continuing writes the caller's file but sends no reply; the only reply after the cancel is
    // the cancelled one.
    m_Browser().m_SaveAndContinue(m_Data().getZORXML(true, true, false));
    ASSERT_EQ(m_CallerFiles().size(), 1u);
    m_Browser().m_OnCancelEditor();
    EXPECT_TRUE(m_CallerFiles().empty());
    ASSERT_EQ(m_Replies().size(), 1u);
    EXPECT_EQ(m_Replies()[0], L"open-result=<quorin><yourid>P1</yourid><result>Cancelled</result></quorin>");

    // The plan an "open" request asked to edit was there before.
    m_Write(m_Offline(L"P2 -- 4 Quay $ 1-2-3-4.etech"), "<x/>");
    // The file was there before this request and no save follows, so the cancel must leave it, yet
    // the caller still gets its reply.
    m_Caller(L"P2");
    m_Browser().m_OnCancelEditor();
    EXPECT_EQ(m_CallerFiles(), std::vector<CString>{L"P2 -- 4 Quay $ 1-2-3-4.etech"});
    EXPECT_EQ(m_Replies().size(), 2u);
}

TEST_F(WebBridgeSaveTest, CancelOfflineReloadsTheStartPageOrStaysOffline)
{
    m_App().settings[L"Settings/ServiceHost"] = L"plans.example.com";
    m_App().m_SetWorkingOffline(true);
    // Offline without the user's choice, the cancel tries the start page again, which needs the
    // host set above.
    m_Browser().m_OnCancelEditor();
    ASSERT_EQ(m_Browser().loads.size(), 1u);
    EXPECT_TRUE(Text::m_StartsWith(m_Browser().loads[0], L"https://plans.example.com/start.aspx?"));

    m_App().m_SetStartDialogFlag(true);
    // With the flag set nothing is loaded: the count stays at 1, the address is empty and the
    // browser is ready without a page.
    m_Browser().m_OnCancelEditor();
    EXPECT_EQ(m_Browser().loads.size(), 1u) << "the user chose to work offline";
    EXPECT_EQ(m_Browser().m_GetURL(), L"");
    EXPECT_TRUE(m_Browser().m_IsReady());
}

} // namespace
