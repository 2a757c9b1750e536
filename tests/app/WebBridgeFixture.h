#pragma once

// The fixture of the bridge's handler tests: the test application on its
// own data folder (the start screen's state recorded), a recording browser
// over it, an offline folder, and helpers for offline files, a waiting
// calling application and the replies it received.

#include "support/AppFixture.h"
#include "support/TestBrowser.h"
#include "support/TestDocument.h"

#include "app/UIRootBase.h"
#include "app/ZORInterface.h"
#include "documents/CallingApp.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace webbridgetest {

inline std::string Narrow(const CString& s)
{
    return Text::m_ToUtf8(s);
}

// The test application with the start screen in front when asked, and a
// record of what the start screen was told.
class StartScreenApp : public testsupport::TestApp {
public:
    bool bStartFront = false;
    struct Update {
        CString strEmail;
        bool bPageLoaded = false;
    };
    std::vector<Update> startUpdates;
    int nStartDialogActions = 0;

    bool m_IsStartDialogFront() override { return bStartFront; }
    void m_UpdateStartDialog(CZORDrawTextMeasurer* /*pMeasurer*/, const CString& strEmail, uint64_t /*nTicks*/,
                             bool /*bFlag*/, bool bPageLoaded) override
    {
        startUpdates.push_back({strEmail, bPageLoaded});
    }
    void m_StartDialogAction() override { ++nStartDialogActions; }
    // The plan counts the account information handed to the start screen.
    std::vector<int> planCounts;
    void m_ShowStartAccountInfo(int nTotalPlans) override { planCounts.push_back(nTotalPlans); }
};

class WebBridgeFixture : public testsupport::AppFixture {
protected:
    std::unique_ptr<testsupport::TestApp> m_MakeApp() override { return std::make_unique<StartScreenApp>(); }
    void SetUp() override
    {
        AppFixture::SetUp();
        m_CreateInstance();
        m_pBrowser = std::make_unique<testsupport::TestBrowser>(m_App());
        std::filesystem::create_directories(Narrow(m_App().m_GetOfflineFolder()));
    }
    void TearDown() override
    {
        m_pBrowser.reset();
        AppFixture::TearDown();
    }
    testsupport::TestBrowser& m_Browser() { return *m_pBrowser; }
    StartScreenApp& m_StartApp() { return static_cast<StartScreenApp&>(m_App()); }
    void m_Online() { m_App().m_SetWorkingOffline(false); }

    // ---- files ----
    std::string m_Offline(const CString& strName) const
    {
        return Narrow(FileSystem::m_JoinPath(m_pApp->m_GetOfflineFolder(), strName));
    }
    std::string m_DataPath(const CString& strName) const
    {
        return Narrow(FileSystem::m_JoinPath(m_DataFolder(), strName));
    }
    static void m_Write(const std::string& strPath, const std::string& strText)
    {
        std::ofstream(strPath, std::ios::binary) << strText;
    }
    static bool m_Exists(const std::string& strPath) { return std::filesystem::exists(strPath); }
    CString m_Settings() const
    {
        return FileSystem::m_ReadTextFile(FileSystem::m_JoinPath(m_DataFolder(), CString(L"settings.txt")));
    }

    // ---- calling applications ----
    void m_Request(const wchar_t* pText) { m_App().m_GetCallingApp()->m_ParseRequest(pText); }
    // The replies sent, decoded, by key ("upload-result=<reply>").
    std::vector<CString> m_Replies() const
    {
        std::vector<CString> replies;
        for (const CString& strAddress : m_pApp->sentAddresses) {
            const int nSep = strAddress.Find(CString(L"://quorin?"));
            const CString strQuery = strAddress.Mid(static_cast<size_t>(nSep) + 10);
            const int nEq = strQuery.Find(L'=');
            CString strReply;
            CString strError;
            Quorin::CallingApp::m_DecodeAddress("quorin:" + Narrow(strQuery.Mid(static_cast<size_t>(nEq) + 1)),
                                                strReply, strError);
            replies.push_back(strQuery.LeftChars(nEq) + L"=" + strReply);
        }
        return replies;
    }

    // ---- the page ----
    // The calls of the page function, in order (acknowledgements left out).
    std::vector<testsupport::TestBrowser::Call> m_CallsOf(const wchar_t* pName) const
    {
        std::vector<testsupport::TestBrowser::Call> calls;
        for (const auto& call : m_pBrowser->calls)
            if (call.strName == pName)
                calls.push_back(call);
        return calls;
    }
    // The page in front of the dialogs group, "" when none.
    CString m_FrontDialog()
    {
        CUIRoot* pRoot = UIHostInterface::m_RootOf(&m_Interface());
        return pRoot && pRoot->m_GetDialogs() ? pRoot->m_GetDialogs()->m_GetFrontPageName() : CString();
    }

    std::unique_ptr<testsupport::TestBrowser> m_pBrowser;
};

} // namespace webbridgetest
