#pragma once

// What the start screen's tests share: the screens' fixture with no plan
// open, a user who paints the plan view and presses at the laid-out pixels
// of the front dialog's elements, and plans and uploads written into the
// offline folder.

#include "screens/ScreensFixture.h"

#include "screens/UIDlgOffline.h"
#include "screens/UIDlgStart.h"
#include "support/TestUser.h"
#include "ui/UIEltText.h"

#include "foundation/FileSystem.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace screenstest {

class StartFixture : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        m_pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        std::filesystem::create_directories(m_OfflinePath());
    }
    void TearDown() override
    {
        m_pUser.reset();
        ScreensFixture::TearDown();
    }

    testsupport::TestUser& user() { return *m_pUser; }
    CUIDlgStart* start() { return CUIDlgStart::m_Find(&m_Interface()); }
    CUIDlgOffline* offline() const
    {
        return dynamic_cast<CUIDlgOffline*>(pRoot->m_GetDialogs()->m_FindPage(CString(L"dialogs/offline")));
    }
    CString dialogs() const { return pRoot->m_GetDialogs()->m_GetPageNames(); }

    // The start screen with a connection result at the clock's time.
    void result(bool bWorkOffline, bool bConnected, const wchar_t* pszEmail = L"")
    {
        m_App().m_UpdateStartDialog(nullptr, CString(pszEmail), m_App().m_GetTickCount(), bWorkOffline, bConnected);
        m_Advance(0);
    }
    // The element of the open page of that name.
    CUIEltObject* element(const wchar_t* pszPage, const wchar_t* pszName) const
    {
        CUIMain* pPage = pRoot->m_GetDialogs()->m_FindPage(CString(pszPage));
        return pPage ? pPage->m_FindElement(CString(pszName)) : nullptr;
    }
    CString text(const wchar_t* pszName, const wchar_t* pszPage = L"start") const
    {
        CUIEltObject* pElement = element(pszPage, pszName);
        return pElement ? pElement->m_GetTextOf() : CString(L"(none)");
    }
    CString visibility(const wchar_t* pszName, const wchar_t* pszPage = L"start") const
    {
        CUIEltObject* pElement = element(pszPage, pszName);
        return pElement ? pElement->m_GetVisibility() : CString(L"(none)");
    }
    int foreground(const wchar_t* pszName, const wchar_t* pszPage = L"start") const
    {
        CUIEltObject* pElement = element(pszPage, pszName);
        return pElement && pElement->m_AsText() ? pElement->m_AsText()->m_GetForeground() : -1;
    }
    // Paints the view, then presses and releases at the element's centre
    // and lets what that posted run.
    void tap(const wchar_t* pszPage, const wchar_t* pszName)
    {
        user().layoutPaintRebuild();
        CUIEltObject* pElement = element(pszPage, pszName);
        ASSERT_NE(pElement, nullptr) << Text::m_ToUtf8(CString(pszName));
        const CPoint pt = pElement->m_GetRect().CenterPoint();
        user().click(pt.x, pt.y);
        m_Advance(0);
    }

    // ---- the offline folder ----
    std::filesystem::path m_OfflinePath() const
    {
        return std::filesystem::path(Text::m_ToUtf8(FileSystem::m_GetOfflineFolder()));
    }
    // A file of the folder whose last change lies the seconds back.
    void offlineFile(const std::wstring& name, int nSecondsAgo = 0, const std::string& text = "x")
    {
        const std::filesystem::path path = m_OfflinePath() / Text::m_ToUtf8(CString(name.c_str()));
        std::ofstream(path) << text;
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::seconds(nSecondsAgo));
    }

    std::unique_ptr<testsupport::TestUser> m_pUser;
};

} // namespace screenstest
