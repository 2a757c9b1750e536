#pragma once

// The test platform's application: every platform slot of the editing
// application, headless. Time is the manual clock; timers and the action
// queue's update are calls scheduled on it. User settings live in memory,
// message boxes answer from a script and are recorded, GUIDs count up.

#include "TestClock.h"

#include "app/GeneratedDataBase.h"
#include "app/ZORBaseAppEdit.h"
#include "drawing/ZORSymbol.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

class CZORBrowserBase;
class CZORDrawTextMeasurer;

namespace testsupport {

class TestApp : public CZORBaseApp_Edit {
public:
    // With the test platform's factory (its interface and document) and the
    // generated data given (an empty picture pack when none).
    explicit TestApp(std::unique_ptr<CGeneratedDataBase> pGeneratedData = nullptr);
    ~TestApp() override;

    TestClock clock;

    // ---- message boxes ----
    struct Message {
        CString strText;
        int nButtons = 0;
    };
    std::vector<Message> messages;
    // The buttons the next boxes answer, first first; 0 (the first button)
    // when the script is empty.
    std::deque<int> messageAnswers;
    // Menus docked to the toolbars: buttons open their pop-ups on release.
    bool bDockedMenus = false;

    // ---- what the platform was asked ----
    std::vector<CString> browserCommands;
    // The web bridge the browser commands go to (a TestBrowser sets it).
    CZORBrowserBase* pBrowser = nullptr;
    std::vector<CString> localSaves;
    // The addresses handed to the scheme's handler; while bSchemeHandler is
    // false no handler takes them (nothing is recorded).
    std::vector<CString> sentAddresses;
    bool bSchemeHandler = true;
    std::vector<CRect> invalidatedMain;
    std::vector<CRect> invalidatedOverlay;
    int nUnpackCalls = 0;
    int nBusy = 0;
    int nCancelViews = 0;
    int nSaveAndContinue = 0;
    int nSaveAndFinish = 0;
    int nScheduledUpdates = 0;
    int nLoadContents = 0;
    // The user settings, under section + "/" + key.
    std::map<CString, CString> settings;
    // Whether a new text measurer measures with Pango (the platform's) or
    // with a fixed metric of 6 pixels a character, 10 high.
    bool bPangoMeasurer = false;
    CZORSymbolList symbols;

    // Paints with the guard held, as the platform does: no action runs
    // during the call.
    template<class F>
    void m_Paint(F&& fnPaint)
    {
        const auto held = this->m_HoldActions();
        fnPaint();
    }

    // ---- the platform slots ----
    uint64_t m_GetTickCount() override { return clock.now(); }
    bool m_UseDockedMenus() override { return bDockedMenus; }
    void m_BeginBusy() override { ++nBusy; }
    void m_EndBusy() override { --nBusy; }
    void m_InvalidateMainRect(const CRect& rect) override { invalidatedMain.push_back(rect); }
    void m_InvalidateOverlayRect(const CRect& rect) override { invalidatedOverlay.push_back(rect); }
    void m_StartTimer(CZORTimer* pTimer) override;
    void m_StopTimer(CZORTimer* pTimer) override;
    void m_RestartTimer(CZORTimer* pTimer) override { m_StartTimer(pTimer); }
    CZORSymbolList* m_GetSymbolNames() override { return &symbols; }
    int m_GetSettingInt(const CString& strSection, const CString& strKey, int nDefault) override;
    CString m_GetSettingString(const CString& strSection, const CString& strKey, const CString& strDefault) override;
    bool m_GetSettingBool(const CString& strSection, const CString& strKey, bool bDefault) override;
    void m_SetSettingInt(const CString& strSection, const CString& strKey, int nValue) override;
    void m_SetSettingString(const CString& strSection, const CString& strKey, const CString& strValue) override;
    void m_SetSettingBool(const CString& strSection, const CString& strKey, bool bValue) override;
    bool m_UnpackImages(const CString& strFolder) override;
    void m_CancelZORView() override { ++nCancelViews; }
    void m_SaveAndContinue() override { ++nSaveAndContinue; }
    void m_SaveAndFinish() override { ++nSaveAndFinish; }
    void m_LocalSave(const CString& strText) override { localSaves.push_back(strText); }
    // Recorded, and run at once by the browser when there is one.
    void m_BrowserCommand(const CString& strCommand) override;
    bool m_OpenCallingAppURL(const CString& strAddress) override
    {
        if (bSchemeHandler)
            sentAddresses.push_back(strAddress);
        return bSchemeHandler;
    }
    CString m_NewGUID() override;
    CString m_GetTimestamp() override;
    void m_ScheduleActionQueue() override;
    int m_MessageBox(const CString& strText, int nButtons, std::unique_ptr<CAction> pAction1,
                     std::unique_ptr<CAction> pAction2) override;
    CPageCache* m_GetPageCache() override { return m_pPageCache.get(); }
    std::unique_ptr<CZORDrawTextMeasurer> m_CreateTextMeasurer() override;
    int m_GetDPI() override { return 72; }
    void m_LoadContents() override
    {
        ++nLoadContents;
        CZORBaseApp_Edit::m_LoadContents();
    }

private:
    std::unique_ptr<CPageCache> m_pPageCache;
    int m_nGUIDs = 0;
    // As the window's loop keeps them: one pending call per timer id.
    std::map<int32_t, uint64_t> m_TimerTickets;
};

} // namespace testsupport
