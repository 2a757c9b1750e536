/*
 * Answers the calls a document makes on its host with fixed or preset values, and keeps what it is
 * told in public lists and counters for a test to read. Posted actions run when m_RunActions is
 * called, oldest first, so a test can look at the state before and after them. Requests come in
 * through m_NewRequest, which fills the CallingApp that m_GetCallingApp hands out, and answers end
 * up in m_Replies. Recorded messages, reports and replies are not cleared here, so later steps on
 * the same host see the earlier entries too.
 */
#pragma once

// A recording stand-in for the application and interface behind the
// editable document: posted actions wait until the test runs them, and
// messages, reports, replies and the interface's calls are kept in order.

#include "documents/CallingApp.h"
#include "documents/DocumentHost.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fakehost {

struct Reply {
    CString strKey, strYourId, strResult;
};

struct Report {
    CString strMessage, strWord;
    bool bClose;
};

class Host : public Quorin::IDocumentHost {
public:
    // Kept as the application keeps it: run only while its target lives.
    void m_PostAction(AnyWeakHandle target, std::function<void()> fn) override
    {
        // The target is tested when the action runs, not when it is posted. If it has died in
        // between, the action still leaves the queue but does nothing.
        m_Actions.push_back([target, fn = std::move(fn)] {
            if (target.m_IsAlive())
                fn();
        });
    }
    int m_MessageBox(const CString& strText, int) override
    {
        m_Messages.push_back(strText);
        return 0;
    }
    void m_ShowErrorText(const CString& strText, int) override { m_Errors.push_back(strText); }
    void m_ReportError(const CString& strMessage, const CString& strWord, bool bClose) override
    {
        m_Reports.push_back({strMessage, strWord, bClose});
    }
    CString m_GetPlanExtension() override { return CString(L"zor"); }
    CString m_NewGUID() override { return CString(L"0A1B2C3D-0000-4000-8000-00000000C0DE"); }
    bool m_IsEPCEnabled() override { return m_bEPC; }
    CString m_GetStoredValue(const CString& strKey) override
    {
        auto it = m_Stored.find(strKey.imp);
        return it == m_Stored.end() ? CString() : CString(it->second);
    }
    std::vector<CString> m_GetConfiguredAppNames() override { return {CString(L"uk.example.surveypro")}; }
    Quorin::CallingApp& m_GetCallingApp() override { return *m_pCaller; }
    // A fresh request, as the application makes after every reply.
    Quorin::CallingApp& m_NewRequest(const CString& strRequest)
    {
        // The old CallingApp is destroyed here, so a reference taken from m_GetCallingApp or from
        // an earlier call must not be used afterwards.
        m_pCaller = std::make_unique<Quorin::CallingApp>();
        m_pCaller->m_ParseRequest(strRequest);
        return *m_pCaller;
    }
    void m_SendCallingAppReply(const CString& strKey, const CString& strYourId, const CString&, const CString&,
                               const CString& strResult) override
    {
        m_Replies.push_back({strKey, strYourId, strResult});
    }
    void m_EnsureSettingsLoaded() override {}
    void m_PrepareUpdate() override { ++m_nPrepares; }
    void m_OnOpenOther(bool bCopy) override { m_OpenOther.push_back(bCopy); }
    void m_SetOpenMode(int nMode) override { m_nOpenMode = nMode; }
    void m_ClearForDocument() override
    {
        ++m_nClears;
        // A mode set before the clear is lost; one that should last has to be set after it.
        m_nOpenMode = 0;
    }
    void m_RecreateGroups() override {}
    void m_RedrawAll() override {}
    void m_ResetView() override {}
    void m_UpdateToolbars() override {}
    void m_RefreshClickItemsAndRedraw() override {}
    void m_UndoAndRedraw() override { ++m_nUndos; }
    void m_ApplyAddressAsTitle() override { ++m_nTitles; }

    // Runs the posted actions, those they post included.
    void m_RunActions()
    {
        while (!m_Actions.empty()) {
            // The action is moved out and erased before it runs, because it may post others: that
            // grows the vector and could move its elements while one of them was executing.
            auto fn = std::move(m_Actions.front());
            m_Actions.erase(m_Actions.begin());
            fn();
        }
    }

    std::unique_ptr<Quorin::CallingApp> m_pCaller = std::make_unique<Quorin::CallingApp>();
    std::map<std::wstring, std::wstring> m_Stored{{L"CountryCode", L"GB"}};
    bool m_bEPC = false;
    std::vector<std::function<void()>> m_Actions;
    std::vector<CString> m_Messages;
    std::vector<CString> m_Errors;
    std::vector<Report> m_Reports;
    std::vector<Reply> m_Replies;
    std::vector<bool> m_OpenOther;
    int m_nOpenMode = 0;
    int m_nClears = 0;
    int m_nPrepares = 0;
    int m_nUndos = 0;
    int m_nTitles = 0;
};

} // namespace fakehost
