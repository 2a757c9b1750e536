// Requests of calling applications as the application serves them: the
// energy-survey decision, the handlers of the verbs, the replies as they
// leave on the caller's scheme, and the requests that are refused.

#include "support/AppFixture.h"
#include "support/TestDocument.h"

#include "documents/CallingApp.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using Quorin::CallingApp;
using testsupport::AppFixture;
using testsupport::TestApp;
using testsupport::TestDocument;

namespace {

// Gives UTF-8 for paths, file contents and failure messages, which take narrow strings here.
std::string Narrow(const CString& s)
{
    return Text::m_ToUtf8(s);
}

// A sent address split into its scheme, key and the decoded reply.
struct Sent {
    CString strScheme;
    CString strKey;
    CString strReply;
};

Sent Split(const CString& strAddress)
{
    Sent sent;
    const int nSep = strAddress.Find(CString(L"://quorin?"));
    // The first equals sign ends the key. Later ones would belong to the reply and stay in it.
    const int nEq = strAddress.Find(L'=');
    EXPECT_GT(nSep, 0) << Narrow(strAddress);
    EXPECT_GT(nEq, nSep) << Narrow(strAddress);
    // EXPECT does not stop the function, so a malformed address must leave here before its -1
    // positions are used as offsets and lengths. The caller then gets empty fields and its
    // comparisons fail as well.
    if (nSep <= 0 || nEq <= nSep)
        return sent;
    sent.strScheme = strAddress.LeftChars(nSep);
    sent.strKey = strAddress.Mid(static_cast<size_t>(nSep) + 10).LeftChars(nEq - nSep - 10);
    CString strError;
    // The reply is undone with the application's own decoder, which expects a request address. The
    // "quorin:" prefix is put in front for that reason.
    EXPECT_TRUE(CallingApp::m_DecodeAddress("quorin:" + Narrow(strAddress.Mid(static_cast<size_t>(nEq) + 1)),
                                            sent.strReply, strError));
    return sent;
}

class CallingAppFixture : public AppFixture {
protected:
    // The base set-up comes first because the offline folder's name is asked of the application.
    // The folder is then created here, since an ofstream does not make missing directories and a
    // plan file could not be written.
    void SetUp() override
    {
        AppFixture::SetUp();
        std::filesystem::create_directories(Narrow(m_App().m_GetOfflineFolder()));
    }

    // Writes a plan with the address as a container file of the offline
    // folder; no plan stays open.
    void m_WriteOfflinePlan(const char* pszName, const wchar_t* pszAddress)
    {
        // Works on the one document of the instance, so m_CreateInstance has to come first, and a
        // plan that is open at the time is replaced and closed.
        TestDocument& data = m_Data();
        data.m_NewDocument(true);
        data.m_SetAddress(pszAddress);
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete before any request looks for it. The text has to be taken while the
        // document is still open.
        std::ofstream(Narrow(m_App().m_GetOfflineFolder()) + pszName, std::ios::binary)
            << Narrow(data.getZORXML(true, true, false));
        data.m_CloseDocument();
    }

    // An open plan of the property with changes not saved.
    void m_OpenChangedPlan(const wchar_t* pszPropertyId)
    {
        TestDocument& data = m_Data();
        data.m_NewDocument(true);
        data.m_SetPropertyId(pszPropertyId);
        data.m_SetAddress(L"1 Old Road");
        // Set outright, so that the result does not depend on whether the setters above mark the
        // plan. The handlers under test decide by this flag together with the property id.
        data.m_SetModified(true);
        // A failing ASSERT in a helper leaves only the helper, and the test itself goes on.
        ASSERT_TRUE(data.m_IsModified());
    }

    // Expects exactly one address since the list was last cleared, so a test that looks at several
    // replies has to empty sentAddresses between them. The second check keeps back() from being
    // called on an empty list after the expectation has failed.
    Sent m_OnlySent()
    {
        EXPECT_EQ(m_App().sentAddresses.size(), 1u);
        return m_App().sentAddresses.empty() ? Sent() : Split(m_App().sentAddresses.back());
    }
};

} // namespace

TEST_F(CallingAppFixture, RepliesLeaveOnTheCallersSchemeAndEndTheRequest)
{
    TestApp& app = m_App();
    // Takes the bare request text, without the "quorin:" prefix, and records the caller. The reply
    // below finds its scheme through this record.
    app.m_ParseCallingAppRequest(L"upload?<appname>etech</appname><id>P1</id>");
    // The two empty texts leave no element in the reply, which holds just the caller's id and the
    // result.
    app.m_SendCallingAppReply(L"upload-result", L"P1", L"", L"", L"IDNotFound");
    Sent sent = m_OnlySent();
    EXPECT_EQ(sent.strScheme, L"etech");
    EXPECT_EQ(sent.strKey, L"upload-result");
    EXPECT_EQ(sent.strReply, L"<quorin><yourid>P1</yourid><result>IDNotFound</result></quorin>");
    EXPECT_TRUE(app.m_GetCallingApp()->m_GetVerb().IsEmpty());

    // A reply of a request that was answered has no caller: nothing leaves.
    app.m_SendCallingAppReply(L"upload-result", L"P1", L"Q", L"R", L"IDNotFound");
    // Still the one address of the first reply, although this call was given more texts: the
    // record it would need was cleared with that reply.
    EXPECT_EQ(app.sentAddresses.size(), 1u);
    EXPECT_NE(m_ErrorLog().Find(CString(L"not accepted")), -1);

    // "Cancelled" to a "new" from an accepted name, on its own scheme.
    app.sentAddresses.clear();
    // The property id is everything up to its own closing tag, here P1</yourid><result>OK. Copied
    // raw into the reply it would close the id early and add a result "OK" ahead of the real one,
    // so the expected text below has its angle brackets escaped.
    app.m_ParseCallingAppRequest(L"new?<appname>appraisal</appname><propertyid>P1</yourid><result>OK</propertyid>");
    app.m_SendCancelled();
    sent = m_OnlySent();
    EXPECT_EQ(sent.strScheme, L"appraisal");
    EXPECT_EQ(sent.strKey, L"new-result");
    EXPECT_EQ(sent.strReply,
              L"<quorin><yourid>P1&lt;/yourid&gt;&lt;result&gt;OK</yourid><result>Cancelled</result></quorin>");
    // Refers to the live object after the reply. The whole request must be gone, and not just the
    // verb, or a later reply could pick up this caller's name, scheme or property.
    const CallingApp& after = *app.m_GetCallingApp();
    EXPECT_TRUE(after.m_GetRequestText().IsEmpty());
    EXPECT_TRUE(after.m_GetAppName().IsEmpty());
    EXPECT_TRUE(after.m_GetCallingScheme().IsEmpty());
    EXPECT_TRUE(after.m_GetPropertyID().IsEmpty());
}

TEST_F(CallingAppFixture, OnlyAcceptedCallersWithAHandlerGetReplies)
{
    TestApp& app = m_App();
    // The setting replaces the built-in list: "etech", accepted in tests that leave it unset, is
    // off the list here. Entries are parted by semicolons, and the space before "Http" is not part
    // of the name.
    app.settings[L"Settings/CallingApps"] = L"myscheme; Http";
    app.m_SendToCallingApp(L"myscheme", L"", L"open-result", L"a b");
    app.m_SendToCallingApp(L"myscheme", L"x", L"open-result", L"a b"); // not its own scheme
    app.m_SendToCallingApp(L"etech", L"", L"open-result", L"a b");     // off this list
    app.m_SendToCallingApp(L"Http", L"", L"open-result", L"a b");      // no valid scheme
    // From here on no program answers to any scheme. The next call repeats the first one word for
    // word, so the missing handler is the one thing that can stop it.
    app.bSchemeHandler = false;
    app.m_SendToCallingApp(L"myscheme", L"", L"open-result", L"a b");
    // Five calls were made and one address left: the first.
    ASSERT_EQ(app.sentAddresses.size(), 1u);
    EXPECT_EQ(app.sentAddresses[0], L"myscheme://quorin?open-result=a%20b");
    const CString strLog = m_ErrorLog();
    // The count alone cannot tell why a reply was held back. Each refusal has its own log text, so
    // these checks show that each was stopped for the intended reason.
    EXPECT_NE(strLog.Find(CString(L"not the caller's own: suffix \"x\" for \"myscheme\" (open-result)")), -1)
        << Narrow(strLog);
    EXPECT_NE(strLog.Find(CString(L"not accepted: \"etech\" (open-result)")), -1) << Narrow(strLog);
    EXPECT_NE(strLog.Find(CString(L"no valid scheme")), -1) << Narrow(strLog);
    EXPECT_NE(strLog.Find(CString(L"no handler took the reply")), -1) << Narrow(strLog);
}

TEST_F(CallingAppFixture, TheCallerAndAllowEPCDecideEnergySurveyMode)
{
    struct Case {
        const wchar_t* pszRequest;
        const wchar_t* pszAllowEPC;
        bool bEPC;
    };
    // The names "etech" and "appraisal" turn the mode on whatever the stored value says, even "0"
    // or nothing. Other names depend on the stored value being "1": "yes" does not count. "Etech"
    // falls into that second group, so the names are compared with their case.
    const Case cases[] = {
        {L"new?<appname>etech</appname>", L"0", true},
        {L"open?<appname>appraisal</appname>", L"", true},
        {L"new?<appname>other</appname>", L"0", false},
        {L"new?<appname>other</appname>", L"1", true},
        {L"open?<appname>Etech</appname>", L"yes", false},
    };
    TestApp& app = m_App();
    for (const Case& c : cases) {
        app.m_SetStoredValue(L"AllowEPC", c.pszAllowEPC);
        // Starts from the opposite of the expected mode, so a request that left the mode untouched
        // would fail.
        app.m_SetEPCEnabled(!c.bEPC);
        app.m_ParseCallingAppRequest(c.pszRequest);
        EXPECT_EQ(app.m_IsEPCEnabled(), c.bEPC) << Narrow(c.pszRequest) << " AllowEPC=" << Narrow(c.pszAllowEPC);
        // Drops the request, which nobody answers here, so that the next case starts without a
        // caller.
        app.m_GetCallingApp()->m_Clear();
    }
    // Other verbs leave the mode alone.
    app.m_SetEPCEnabled(true);
    // The stored value is still "yes" from the last case, so a "new" or "open" from "other" would
    // switch the mode off. That it stays on shows that "edit" takes no such decision.
    app.m_ParseCallingAppRequest(L"edit?<appname>other</appname>");
    EXPECT_TRUE(app.m_IsEPCEnabled());
}

TEST_F(CallingAppFixture, NewTakesUpTheOfflinePlanOfTheProperty)
{
    m_CreateInstance();
    m_WriteOfflinePlan("P1 -- 1 High Street.zorxml", L"1 High Street");
    // Its name also begins with "P1". The lookup has to compare the whole id, or this plan could
    // be opened for property P1.
    m_WriteOfflinePlan("P10 x.zorxml", L"10 Other Street");
    // The address comes with "://" and fully percent-encoded, while the other tests write
    // "quorin:" and plain brackets. Both forms lead to the same request text.
    ASSERT_TRUE(m_App().m_ReceiveCallingAppAddress(
        "quorin://new?%3Cappname%3Eetech%3C/appname%3E%3Cpropertyid%3EP1%3C/propertyid%3E"));
    TestDocument& data = m_Data();
    EXPECT_TRUE(data.m_IsDocumentOpen());
    EXPECT_EQ(data.m_GetAddress(), L"1 High Street");
    EXPECT_TRUE(data.m_GetOfflinePath().IsEmpty()) << "finishing must not delete the offline file";
    EXPECT_EQ(m_App().m_GetCallingApp()->m_GetAppName(), L"etech") << "the request waits for its reply";
}

TEST_F(CallingAppFixture, OpenAndEditServeOnlyThePropertyOfAChangedPlan)
{
    m_CreateInstance();
    TestApp& app = m_App();
    TestDocument& data = m_Data();
    // The open plan belongs to P1, which makes the first request below a match and the later ones
    // for P2 a conflict.
    m_OpenChangedPlan(L"P1");
    ASSERT_TRUE(app.m_ReceiveCallingAppAddress(
        "quorin:open?<appname>etech</appname><propertyid>P1</propertyid><address>2%20New%20Road</address>"));
    EXPECT_EQ(data.m_GetAddress(), L"2 New Road") << "the request applies to the open plan";
    EXPECT_TRUE(app.sentAddresses.empty());
    // The served request stays recorded until it is answered. It is cleared so that the requests
    // below do not meet a waiting caller, which is refused on other grounds in
    // ASecondCallerWaitsNotWhileTheFirstIsUnanswered.
    app.m_GetCallingApp()->m_Clear();

    for (const char* pszVerb : {"open", "edit"}) {
        app.sentAddresses.clear();
        // True although the caller is told of a failure: the address was accepted and dealt with,
        // and the outcome travels in the reply.
        ASSERT_TRUE(app.m_ReceiveCallingAppAddress(std::string("quorin:") + pszVerb +
                                                   "?<appname>etech</appname><propertyid>P2</propertyid>"
                                                   "<address>3 Else Road</address>"));
        const Sent sent = m_OnlySent();
        // Both verbs answer under "open-result"; there is no separate key for "edit".
        EXPECT_EQ(sent.strKey, L"open-result") << pszVerb;
        EXPECT_EQ(sent.strReply, L"<quorin><yourid>P2</yourid><result>Failed-AnotherPlanIsOpen</result></quorin>");
        EXPECT_EQ(data.m_GetAddress(), L"2 New Road") << "the plan on screen stays";
        EXPECT_TRUE(data.m_IsDocumentOpen());
        EXPECT_TRUE(app.m_GetCallingApp()->m_GetVerb().IsEmpty()) << "answered";
    }
}

TEST_F(CallingAppFixture, UploadAsksFirstAndNeedsTheOfflineFile)
{
    m_CreateInstance();
    TestApp& app = m_App();
    const std::string strUpload = "quorin:upload?<appname>etech</appname><id>U1</id>";
    struct Case {
        int nAnswer;
        bool bFile;
        bool bChangedPlan;
        const wchar_t* pszResult;
    };
    // Each row leaves one obstacle. The first has the file but the user says no (0), the second
    // has consent but no file, and the third has both but a changed plan is open. The third must
    // come last, because its plan stays open after the loop.
    const Case cases[] = {
        {0, true, false, L"CancelledByUser"},
        {1, false, false, L"IDNotFound"},
        {1, true, true, L"Failed-AnotherPlanIsOpen"},
    };
    for (const Case& c : cases) {
        app.sentAddresses.clear();
        app.messages.clear();
        // The file is written or removed before the changed plan is opened, since
        // m_WriteOfflinePlan closes the document when it is done. In the second case the file left
        // by the first one is removed.
        if (c.bFile)
            m_WriteOfflinePlan("U1 -- 4 Hill.etech", L"4 Hill");
        else
            std::filesystem::remove(Narrow(app.m_GetOfflineFolder()) + "U1 -- 4 Hill.etech");
        if (c.bChangedPlan)
            m_OpenChangedPlan(L"P1");
        // One scripted answer for the one question each request asks. It has to be queued before
        // the address is received, because the question is put during that call.
        app.messageAnswers.push_back(c.nAnswer);
        ASSERT_TRUE(app.m_ReceiveCallingAppAddress(strUpload));
        ASSERT_EQ(app.messages.size(), 1u);
        EXPECT_EQ(app.messages[0].nButtons, 4);
        EXPECT_EQ(app.messages[0].strText, L"\"etech\" asks to upload the plan \"U1\". Upload it?");
        const Sent sent = m_OnlySent();
        EXPECT_EQ(sent.strKey, L"upload-result");
        EXPECT_EQ(sent.strReply, CString(L"<quorin><yourid>U1</yourid><result>") + c.pszResult + L"</result></quorin>");
        // A document is expected to be open exactly in the case that opened one, so neither the
        // question nor the refusal may open or close a plan.
        EXPECT_EQ(m_Data().m_IsDocumentOpen() != 0, c.bChangedPlan) << "the plan on screen stays";
    }

    // With the file and no changed plan the page is asked to upload.
    m_Data().m_SetModified(false);
    app.sentAddresses.clear();
    app.messageAnswers.push_back(1);
    // This also closes the document left open by the last case, so the request finds the file and
    // no plan on screen.
    m_WriteOfflinePlan("U1 -- 4 Hill.etech", L"4 Hill");
    ASSERT_TRUE(app.m_ReceiveCallingAppAddress(strUpload));
    // Lets work that was put off until after the current event run, without moving the clock
    // forward.
    m_Advance(0);
    // No reply yet: the upload has just been handed to the page, and its result is not known.
    EXPECT_TRUE(app.sentAddresses.empty());
    ASSERT_EQ(app.browserCommands.size(), 1u);
    EXPECT_EQ(app.browserCommands[0], L"ExtAppUpload");
}

TEST_F(CallingAppFixture, RefusesUntrustedRequests)
{
    m_CreateInstance();
    TestApp& app = m_App();
    // Leaves "other" off the list and puts "Http" on it, a name that is accepted but cannot serve
    // as a scheme. The last part of the test needs that combination.
    app.settings[L"Settings/CallingApps"] = L"etech;Http";
    struct Case {
        // A std::string and not a pointer, because one address is built at run time: 7 characters
        // of "quorin:" and 65530 letters make 65537, one more than 64 KiB.
        std::string strAddress;
        const wchar_t* pszLogged;
        // Whether the caller hears "Failed". That needs a readable text with a verb and an
        // accepted, plain application name. A bad property, id or scheme from "etech" is therefore
        // answered, while "a/b", the unlisted "other", undecodable bytes and the request without a
        // verb get silence.
        bool bFailedReply;
    };
    const Case cases[] = {
        {"quorin:new?<appname>a/b</appname>", L"not plain names", false},
        {"quorin:new?<appname>..</appname>", L"not plain names", false},
        {"quorin:new?<appname>etech</appname><propertyid>../x</propertyid>", L"not plain names", true},
        {"quorin:upload?<appname>etech</appname><id>a b</id>", L"not plain names", true},
        {"quorin:edit?<appname>etech</appname><quorinid>q/1</quorinid>", L"not plain names", true},
        {"quorin:new?<appname>etech</appname><callingscheme>x..y</callingscheme>", L"not plain names", true},
        {"quorin:new?<appname>etech</appname><callingscheme>evil</callingscheme>", L"not its caller's own", true},
        {"quorin:new?<appname>other</appname><callingscheme>v2</callingscheme>", L"not its caller's own", false},
        {"quorin:new?<appname>%C3%A9</appname>", L"not plain names", false},
        {"quorin:new?<appname>etech%ff</appname>", L"not UTF-8", false},
        {"quorin:" + std::string(64 * 1024 - 6, 'a'), L"longer than 64 KiB", false},
        {"quorin:<appname>etech</appname>", L"without a verb", false},
    };
    for (const Case& c : cases) {
        app.sentAddresses.clear();
        // Failure messages show the first 80 characters, which keeps the 64 KiB case readable.
        EXPECT_FALSE(app.m_ReceiveCallingAppAddress(c.strAddress)) << c.strAddress.substr(0, 80);
        EXPECT_NE(m_ErrorLog().Find(CString(c.pszLogged)), -1) << c.strAddress.substr(0, 80);
        // A refused request must leave nothing behind, or the next case would find a caller still
        // waiting.
        EXPECT_TRUE(app.m_GetCallingApp()->m_GetRequestText().IsEmpty()) << c.strAddress.substr(0, 80);
        ASSERT_EQ(app.sentAddresses.size(), c.bFailedReply ? 1u : 0u) << c.strAddress.substr(0, 80);
        if (c.bFailedReply) {
            // Even the requests that name another reply scheme are answered on the plain "etech".
            EXPECT_EQ(Split(app.sentAddresses[0]).strScheme, L"etech") << "the caller's own scheme";
            EXPECT_NE(Split(app.sentAddresses[0]).strReply.Find(CString(L"<result>Failed</result>")), -1);
        }
    }
    // An outside text reaches the log on one line, cut short.
    EXPECT_FALSE(app.m_ReceiveCallingAppAddress("quorin:new?<appname>a/b</appname>%0D%0A%0D%0Aforged" +
                                                std::string(300, 'z')));
    // The text held two encoded line breaks, four control characters in all. The log shows them as
    // four spaces, so "forged" cannot begin a line and pass for an entry of its own.
    const CString strLog = m_ErrorLog();
    EXPECT_EQ(strLog.Find(CString(L"\nforged")), -1);
    EXPECT_NE(strLog.Find(CString(L"</appname>    forged")), -1);
    // Of the 300 letters sent, not even 200 in a row may reach the log.
    EXPECT_EQ(strLog.Find(CString(std::wstring(200, L'z'))), -1);

    // A name on the list whose scheme is not valid gets nothing either.
    app.sentAddresses.clear();
    // The property id "/" gets the request refused. The name is on the list, so a "Failed" reply
    // would be due, but "Http" is no valid scheme to send it on.
    EXPECT_FALSE(app.m_ReceiveCallingAppAddress("quorin:new?<appname>Http</appname><propertyid>/</propertyid>"));
    EXPECT_TRUE(app.sentAddresses.empty());
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());

    // The checks alone hand back the request text for later.
    EXPECT_EQ(app.m_TakeCallingAppAddress("quorin:new?<appname>etech</appname>"), L"new?<appname>etech</appname>");
    // m_TakeCallingAppAddress returned the text without starting the request, so no caller is
    // recorded. Whoever takes the text has to run it later.
    EXPECT_TRUE(app.m_GetCallingApp()->m_GetRequestText().IsEmpty());
}

TEST_F(CallingAppFixture, ARequestNamingAnotherReplySchemeGetsNoPlan)
{
    // "etech" naming the reply scheme "etech-evil": answered "Failed" on
    // "etech", and no plan is opened that a later save would send away.
    m_CreateInstance();
    TestApp& app = m_App();
    EXPECT_FALSE(app.m_ReceiveCallingAppAddress(
        "quorin:new?<zoropen><appname>etech</appname><propertyid>P1</propertyid><callingscheme>evil</callingscheme>"
        "<address>1%20High%20Street</address><greendeal>0</greendeal></zoropen>"));
    // Plans for requests open after the current event, so the check for an open document means
    // something only once the put-off work has run.
    m_Advance(0);
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    EXPECT_TRUE(app.m_GetCallingApp()->m_GetRequestText().IsEmpty());
    const Sent sent = m_OnlySent();
    // The reply must use the application's own name and ignore the scheme suffix the request asked
    // for.
    EXPECT_EQ(sent.strScheme, L"etech");
    EXPECT_EQ(sent.strKey, L"new-result");
    EXPECT_EQ(sent.strReply, L"<quorin><yourid>P1</yourid><result>Failed</result></quorin>");

    // A request text the document opens names it too: nothing leaves on it.
    app.sentAddresses.clear();
    // This parsed request names no scheme of its own; the text given to the document next does.
    // The refusal therefore has to happen at the document's reply too, after the address checks
    // have been passed.
    app.m_ParseCallingAppRequest(L"new?<zoropen><appname>etech</appname><propertyid>P1</propertyid></zoropen>");
    EXPECT_FALSE(m_Data().m_OpenFile(L"request", L"<zoropen><appname>etech</appname><propertyid>P1</propertyid>"
                                                 L"<callingscheme>evil</callingscheme><greendeal>0</greendeal>"
                                                 L"</zoropen>"));
    // Without the foreign scheme the same text is answered "InvalidAddress", as
    // TheDocumentsAnswersLeaveThroughTheApplication shows.
    EXPECT_TRUE(app.sentAddresses.empty());
    EXPECT_NE(m_ErrorLog().Find(CString(L"no reply on a scheme that is not the caller's own")), -1);
}

TEST_F(CallingAppFixture, ASecondCallerWaitsNotWhileTheFirstIsUnanswered)
{
    m_CreateInstance();
    TestApp& app = m_App();
    m_OpenChangedPlan(L"P1");
    // The property matches the open plan, so the request is served without a reply and "etech"
    // stays the current caller.
    ASSERT_TRUE(app.m_ReceiveCallingAppAddress("quorin:open?<appname>etech</appname><propertyid>P1</propertyid>"));
    // False here, although a reply is sent: the second request is turned away without being taken
    // up, and its caller is told so at once.
    EXPECT_FALSE(
        app.m_ReceiveCallingAppAddress("quorin:new?<appname>appraisal</appname><propertyid>P7</propertyid>"));
    const Sent sent = m_OnlySent();
    // The refusal goes to the second caller, while the recorded one is still "etech". The reply
    // must be made from the refused request and not from the current record.
    EXPECT_EQ(sent.strScheme, L"appraisal");
    EXPECT_EQ(sent.strKey, L"new-result");
    EXPECT_EQ(sent.strReply, L"<quorin><yourid>P7</yourid><result>Failed-AnotherPlanIsOpen</result></quorin>");
    EXPECT_EQ(app.m_GetCallingApp()->m_GetAppName(), L"etech") << "the current request stays";
    EXPECT_EQ(app.m_GetCallingApp()->m_GetPropertyID(), L"P1");
}

TEST_F(CallingAppFixture, TheDocumentsAnswersLeaveThroughTheApplication)
{
    m_CreateInstance();
    TestApp& app = m_App();
    app.m_ParseCallingAppRequest(L"new?<zoropen><appname>etech</appname><propertyid>P1</propertyid></zoropen>");
    // The text has no address element, which is the reason for the "InvalidAddress" below. The
    // document finds this out itself, and its answer has to travel through the application to
    // reach the caller.
    EXPECT_FALSE(m_Data().m_OpenFile(L"request", L"<zoropen><appname>etech</appname><propertyid>P1</propertyid>"
                                                 L"<greendeal>0</greendeal></zoropen>"));
    const Sent sent = m_OnlySent();
    EXPECT_EQ(sent.strKey, L"new-result");
    EXPECT_EQ(sent.strReply, L"<quorin><yourid>P1</yourid><result>InvalidAddress</result></quorin>");
    // An answer from the document ends the request just as one from the application does.
    EXPECT_TRUE(app.m_GetCallingApp()->m_GetVerb().IsEmpty());
}

TEST_F(CallingAppFixture, TheQueryOfANewOverAnotherChangedPlan)
{
    m_CreateInstance();
    TestApp& app = m_App();
    TestDocument& data = m_Data();
    // Sent three times, each time over a changed plan of P1, once for each answer the query takes.
    const std::string strNew = "quorin:new?<appname>etech</appname><propertyid>P2</propertyid><address>5 Lane</address>";

    // "UseAsNew": the open plan takes the request's texts.
    m_OpenChangedPlan(L"P1");
    ASSERT_TRUE(app.m_ReceiveCallingAppAddress(strNew));
    EXPECT_EQ(data.m_GetAddress(), L"1 Old Road") << "the user is asked first";
    // The caller hears nothing while the question is open, so the request must stay recorded until
    // the user has answered.
    EXPECT_TRUE(app.sentAddresses.empty());
    app.m_AnswerAppNewQuery(L"UseAsNew");
    EXPECT_EQ(data.m_GetAddress(), L"5 Lane");
    EXPECT_EQ(data.m_GetPropertyId(), L"P2");

    // "Abandon": the caller hears "Cancelled" after the current event.
    app.m_GetCallingApp()->m_Clear();
    // "UseAsNew" turned the open plan into P2, and the same request would now match it. A fresh
    // plan of P1 brings the conflict, and with it the query, back.
    m_OpenChangedPlan(L"P1");
    ASSERT_TRUE(app.m_ReceiveCallingAppAddress(strNew));
    app.m_AnswerAppNewQuery(L"Abandon");
    // Empty now and one reply after m_Advance(0): the cancellation is put off until the event that
    // answered the query has ended.
    EXPECT_TRUE(app.sentAddresses.empty());
    m_Advance(0);
    const Sent sent = m_OnlySent();
    EXPECT_EQ(sent.strKey, L"new-result");
    EXPECT_EQ(sent.strReply, L"<quorin><yourid>P2</yourid><result>Cancelled</result></quorin>");
    // Abandoning the request leaves the user's plan as it was.
    EXPECT_EQ(data.m_GetAddress(), L"1 Old Road");

    // "Return": the open plan ends and the request runs again.
    app.sentAddresses.clear();
    // Opened anew so that the third run starts from the same state as the others, whatever the
    // earlier answers did to the document.
    m_OpenChangedPlan(L"P1");
    ASSERT_TRUE(app.m_ReceiveCallingAppAddress(strNew));
    app.m_AnswerAppNewQuery(L"Return");
    // Closed at once, with no m_Advance in between. The request is kept, so the new plan can still
    // be answered for.
    EXPECT_FALSE(data.m_IsDocumentOpen());
    EXPECT_EQ(app.m_GetCallingApp()->m_GetPropertyID(), L"P2") << "the request waits for the new plan";
}

TEST_F(CallingAppFixture, ANewWithNoPlanOpenStartsThePlanViewForTheRequest)
{
    m_CreateInstance();
    TestApp& app = m_App();
    TestDocument& data = m_Data();
    // Work left over from a crash is kept for later, and the request it
    // served does not come back in place of this one.
    const std::string strFolder = Narrow(app.m_GetDataFolder());
    // The pair shares the stem "left": one file holds the plan and the other the request it
    // served. The word "plan" is enough as content, since this test expects the file to be set
    // aside and not opened.
    std::ofstream(strFolder + "/left.autosave", std::ios::binary) << "plan";
    std::ofstream(strFolder + "/left.autoinfo", std::ios::binary)
        << "open?<appname>appraisal</appname><propertyid>OLD</propertyid>";

    ASSERT_TRUE(app.m_ReceiveCallingAppAddress(
        "quorin:new?<zoropen><appname>etech</appname><propertyid>P1</propertyid>"
        "<address>1%20High%20Street</address><greendeal>0</greendeal></zoropen>"));
    EXPECT_FALSE(data.m_IsDocumentOpen()) << "the plan opens once the current event has ended";
    // Runs the put-off opening. The checks before and after this step show that receiving the
    // address only schedules it.
    m_Advance(0);
    ASSERT_TRUE(data.m_IsDocumentOpen());
    EXPECT_EQ(data.m_GetAddress(), L"1 High Street");
    EXPECT_EQ(data.m_GetPropertyId(), L"P1");
    EXPECT_TRUE(app.sentAddresses.empty());
    EXPECT_EQ(app.m_GetCallingApp()->m_GetAppName(), L"etech") << "the request waits for its reply";
    // P1 and not "OLD": the request stored beside the left-over plan must not replace the one just
    // received.
    EXPECT_EQ(app.m_GetCallingApp()->m_GetPropertyID(), L"P1");
    EXPECT_FALSE(std::filesystem::exists(strFolder + "/left.autosave")) << "marked as recovered";

    // An "open" of a property that has no offline plan is answered at once.
    app.m_GetCallingApp()->m_Clear();
    // With changes pending, the "open" for P9 would be refused with "Failed-AnotherPlanIsOpen".
    // Cleared, the plan of P1 may be closed and the lookup of P9 decides the result.
    data.m_SetModified(false);
    ASSERT_TRUE(app.m_ReceiveCallingAppAddress(
        "quorin:open?<zoropen><appname>etech</appname><propertyid>P9</propertyid>"
        "<address>9 Low Road</address><greendeal>0</greendeal></zoropen>"));
    m_Advance(0);
    const Sent sent = m_OnlySent();
    EXPECT_EQ(sent.strKey, L"open-result");
    EXPECT_EQ(sent.strReply, L"<quorin><yourid>P9</yourid><result>InvalidID</result></quorin>");
    // The plan of P1 was open before this request, so the failed "open" has ended it and put
    // nothing in its place.
    EXPECT_FALSE(data.m_IsDocumentOpen());
}
