// Uploads of offline plans through the page, one at a time, and a calling
// application's upload job with its status reply; the page's reports that
// are refused.

#include "WebBridgeFixture.h"

using namespace webbridgetest;

namespace {

// Plays the page's side of an upload: a test writes offline files, sends a page command, and reads
// which plan was handed over by "jsSave". The page's "offline2online" report then deletes that
// file and brings the next one, until the page is told that all are done or a calling application
// gets its status reply. A job can also end early, by a cancel, a failure or the start screen.
// SetUp goes online because the hand-over needs the page.
class WebBridgeUploadTest : public WebBridgeFixture {
protected:
    void SetUp() override
    {
        WebBridgeFixture::SetUp();
        m_Online();
    }
    // The jsSave calls' second and third arguments.
    std::vector<std::pair<CString, CString>> m_Handed() const
    {
        std::vector<std::pair<CString, CString>> handed;
        for (const auto& call : m_CallsOf(L"jsSave"))
            handed.emplace_back(call.arguments.at(1), call.arguments.at(2));
        return handed;
    }
    void m_UploadRequest(const wchar_t* pId)
    {
        // The pointer passed on belongs to a temporary text and is valid only until this statement
        // ends.
        m_Request((CString(L"upload?<appname>etech</appname><id>") + pId + L"</id>")
                      .imp.c_str());
    }
    // The name carries what the job needs: the caller's id before the double hyphen, the web id
    // after the dollar sign, and the application's name as the extension. A request for "P1" from
    // "etech" finds the file by these.
    static constexpr const char* kCallerFile = "P1 -- My Plan $ 1-2-3-4.etech";
};

TEST(WebBridgeUploadArgsTest, TheReportGivesFilePlanAndRequest)
{
    // A key is split off only if it has a value. With "&reqid=" left empty the text stays attached
    // to the plan id, and with "&wuvo=" empty it stays on the file name. The file name is also
    // percent-decoded, as the first row shows.
    const struct {
        const wchar_t* pArguments;
        const wchar_t* pFile;
        const wchar_t* pPlan;
        const wchar_t* pRequest;
    } cases[] = {
        {L"My%20Plan $ 1-2-3-4.zorxml&wuvo=1-2-3-4&reqid=9", L"My Plan $ 1-2-3-4.zorxml", L"1-2-3-4", L"9"},
        {L"a.zorxml&wuvo=5-6-7-8", L"a.zorxml", L"5-6-7-8", L""},
        {L"a.zorxml&wuvo=5-6-7-8&reqid=", L"a.zorxml", L"5-6-7-8&reqid=", L""},
        {L"a.zorxml&wuvo=", L"a.zorxml&wuvo=", L"", L""},
        {L"a.zorxml", L"a.zorxml", L"", L""},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so a result left from the row before cannot pass for one of
        // this row.
        CString strFile, strPlan, strRequest;
        CZORBrowserBase::m_ParseOffline2OnlineArgs(c.pArguments, strFile, strPlan, strRequest);
        EXPECT_EQ(strFile, c.pFile) << Narrow(c.pArguments);
        EXPECT_EQ(strPlan, c.pPlan) << Narrow(c.pArguments);
        EXPECT_EQ(strRequest, c.pRequest) << Narrow(c.pArguments);
    }
}

TEST_F(WebBridgeUploadTest, OfflinePlansGoOneByOneThenThePageIsTold)
{
    m_Write(m_Offline(L"A $ 1-2-3-4.zorxml"), "<zorfile>a</zorfile>");
    m_Write(m_Offline(L"B $ -0F3A-77.zorxml"), "<zorfile>b</zorfile>");
    m_Browser().m_OnPageCommand(L"CheckOfflineFiles");
    ASSERT_EQ(m_Handed().size(), 1u);
    // The second argument is the command the page sends back as its report, and the third is the
    // id read from the file name.
    EXPECT_EQ(m_Handed()[0], std::make_pair(CString(L"offline2online?A $ 1-2-3-4.zorxml"), CString(L"1-2-3-4")));
    EXPECT_EQ(m_CallsOf(L"jsSave")[0].arguments.at(0), L"<zorfile>a</zorfile>");

    // The report names the file in escaped form and adds the ids; it still matches the plan handed
    // over. Only now is the file deleted, and the same command hands over the next plan.
    m_Browser().m_OnPageCommand(L"offline2online?A%20$%201-2-3-4.zorxml&wuvo=1-2-3-4&reqid=9");
    EXPECT_FALSE(m_Exists(m_Offline(L"A $ 1-2-3-4.zorxml")));
    ASSERT_EQ(m_Handed().size(), 2u);
    EXPECT_EQ(m_Handed()[1], std::make_pair(CString(L"offline2online?B $ -0F3A-77.zorxml"), CString()))
        << "a plan without id (a GUID after the dollar) goes with none";
    EXPECT_TRUE(m_CallsOf(L"finishedUploadingOfflineFiles").empty());

    // A report without any id is enough to finish a plan.
    m_Browser().m_OnPageCommand(L"offline2online?B $ -0F3A-77.zorxml");
    EXPECT_FALSE(m_Exists(m_Offline(L"B $ -0F3A-77.zorxml")));
    EXPECT_EQ(m_Handed().size(), 2u);
    EXPECT_EQ(m_CallsOf(L"finishedUploadingOfflineFiles").size(), 1u);
}

TEST_F(WebBridgeUploadTest, ReportsOfOtherFilesDeleteNothing)
{
    m_Write(m_Offline(L"A $ 1-2-3-4.zorxml"), "a");
    // A real offile plan, but not the one handed over; existing in the folder does not entitle a
    // report to delete it.
    m_Write(m_Offline(L"C.zorxml"), "c");
    m_Write(m_DataPath(L"settings.txt"), "ID=1\r\n");
    m_Browser().m_OnPageCommand(L"CheckOfflineFiles");
    for (const wchar_t* pBad : {L"C.zorxml", L"../settings.txt", L"offline/../A $ 1-2-3-4.zorxml", L"a\\b.zorxml",
                                L"/etc/passwd", L""}) {
        m_Browser().m_OnPageCommand(CString(L"offline2online?") + pBad);
        EXPECT_TRUE(m_Exists(m_Offline(L"A $ 1-2-3-4.zorxml"))) << Narrow(pBad);
        EXPECT_TRUE(m_Exists(m_Offline(L"C.zorxml"))) << Narrow(pBad);
    }
    EXPECT_TRUE(m_Exists(m_DataPath(L"settings.txt")));
    EXPECT_EQ(m_Handed().size(), 1u) << "a refused report hands nothing further over";
    EXPECT_NE(m_ErrorLog().Find(CString(L"not the offline file handed over")), -1);
}

TEST_F(WebBridgeUploadTest, CallersJobIsAskedForThenUploadedWithItsIds)
{
    // An ordinary offline plan beside the caller's, there to show which goes first and that the
    // reply waits for both.
    m_Write(m_Offline(L"Z.zorxml"), "z");
    m_Write(m_Offline(Text::m_FromUtf8(kCallerFile)), "<x><FILENAME>My Plan</FILENAME></x>");
    m_UploadRequest(L"P1");
    m_Browser().m_OnPageCommand(L"ExtAppUpload");
    const auto asked = m_CallsOf(L"showAccountForUpload");
    ASSERT_EQ(asked.size(), 1u);
    // The page is asked with the name from the FILENAME tag in the plan. Nothing is handed over
    // until "UploadToCurrent" answers the question.
    EXPECT_EQ(asked[0].arguments.at(0), L"My Plan");
    EXPECT_EQ(m_Browser().views.back(), L"web");
    EXPECT_TRUE(m_Handed().empty());

    m_Browser().m_OnPageCommand(L"UploadToCurrent");
    ASSERT_EQ(m_Handed().size(), 1u) << "the caller's plan first";
    EXPECT_EQ(m_Handed()[0], std::make_pair(CString(L"offline2online?P1 -- My Plan $ 1-2-3-4.etech"),
                                            CString(L"1-2-3-4")));
    // The page reports another id, 5-6-7-8, than the 1-2-3-4 in the file name. The reply below
    // carries the reported id and the request id, so both have to outlive the deleted file.
    m_Browser().m_OnPageCommand(L"offline2online?P1%20--%20My%20Plan%20$%201-2-3-4.etech&wuvo=5-6-7-8&reqid=9");
    EXPECT_FALSE(m_Exists(m_Offline(Text::m_FromUtf8(kCallerFile))));
    EXPECT_TRUE(m_Exists(m_Offline(L"P1.etech-uploaded"))) << "the marker waits while other plans go";
    ASSERT_EQ(m_Handed().size(), 2u);
    EXPECT_TRUE(m_Replies().empty());

    m_Browser().m_OnPageCommand(L"offline2online?Z.zorxml");
    EXPECT_EQ(m_Replies(), std::vector<CString>{L"upload-result=<quorin><yourid>P1</yourid><result>Uploaded</result>"
                                                L"<quorinid>5-6-7-8</quorinid><requestid>9</requestid></quorin>"});
    EXPECT_FALSE(m_Exists(m_Offline(L"P1.etech-uploaded")));
    // With a caller's job the status reply ends the upload, and the page is not told separately.
    EXPECT_TRUE(m_CallsOf(L"finishedUploadingOfflineFiles").empty());
}

TEST_F(WebBridgeUploadTest, JobEndsWithItsStatus)
{
    m_Write(m_Offline(Text::m_FromUtf8(kCallerFile)), "<x/>");
    // Not found: answered by the first step.
    m_UploadRequest(L"P404");
    m_Browser().m_OnPageCommand(L"CheckOfflineFiles");
    ASSERT_EQ(m_Replies().size(), 1u);
    EXPECT_EQ(m_Replies()[0], L"upload-result=<quorin><yourid>P404</yourid><result>IDNotFound</result></quorin>");
    // The job is gone once it has been answered, so the next request starts afresh.
    EXPECT_EQ(m_App().m_GetCallingApp()->m_GetUploadJob(), nullptr);

    // Cancelled on the page: the file stays.
    m_UploadRequest(L"P1");
    m_Browser().m_OnPageCommand(L"CheckOfflineFiles");
    m_Browser().m_OnPageCommand(L"CancelUpload");
    ASSERT_EQ(m_Replies().size(), 2u);
    EXPECT_EQ(m_Replies()[1], L"upload-result=<quorin><yourid>P1</yourid><result>CancelledByUser</result></quorin>");
    EXPECT_TRUE(m_Exists(m_Offline(Text::m_FromUtf8(kCallerFile))));
    m_Browser().m_OnPageCommand(L"CancelUpload");
    EXPECT_EQ(m_Replies().size(), 2u) << "without a job nothing";

    // Failed after the hand-over.
    m_UploadRequest(L"P1");
    m_Browser().m_OnPageCommand(L"UploadToCurrent");
    // One hand-over in the whole test so far: the two "CheckOfflineFiles" before it sent no plan,
    // the first because the id was unknown, the second because it only asked for the account.
    EXPECT_EQ(m_Handed().size(), 1u);
    m_Browser().m_OnPageCommand(L"OfflineUploadFailed");
    ASSERT_EQ(m_Replies().size(), 3u);
    EXPECT_EQ(m_Replies()[2], L"upload-result=<quorin><yourid>P1</yourid><result>Failed</result></quorin>");
    EXPECT_TRUE(m_Exists(m_Offline(Text::m_FromUtf8(kCallerFile))));

    // The start screen drops a job: nothing is asked or answered.
    m_UploadRequest(L"P1");
    m_Browser().m_OnPageCommand(L"showstart");
    m_Browser().m_OnPageCommand(L"CheckOfflineFiles");
    // The unknown id was answered before any question, the third request went straight to
    // "UploadToCurrent", and the fourth was dropped by the start screen.
    EXPECT_EQ(m_CallsOf(L"showAccountForUpload").size(), 1u) << "only the second request asked";
    EXPECT_EQ(m_Replies().size(), 3u);
}

TEST_F(WebBridgeUploadTest, NothingLeftForAnEditRequestThePageGetsItsPlanId)
{
    m_Request(L"edit?<appname>etech</appname><quorinid>1-2-3-4</quorinid>");
    m_Browser().m_OnPageCommand(L"CheckOfflineFiles");
    const auto calls = m_CallsOf(L"extappEditNow");
    ASSERT_EQ(calls.size(), 1u);
    // With no offline plan to send first, the check goes straight on to the waiting edit request
    // and gives the page its plan id.
    EXPECT_EQ(calls[0].arguments.at(0), L"1-2-3-4");
}

TEST_F(WebBridgeUploadTest, OfflineTheUploadWaitsForTheStartScreen)
{
    m_Write(m_Offline(Text::m_FromUtf8(kCallerFile)), "<x/>");
    // Undoes the online state from SetUp; the request then leads to the start dialog instead of to
    // the page.
    m_App().m_SetWorkingOffline(true);
    m_UploadRequest(L"P1");
    m_Browser().m_OnPageCommand(L"ExtAppUpload");
    m_Advance(0);
    EXPECT_EQ(m_StartApp().nStartDialogActions, 1);
    EXPECT_TRUE(m_Browser().calls.empty()) << "no page, no calls";
}

} // namespace
