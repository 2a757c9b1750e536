#pragma once

// The test platform's browser: the bridge with a page made of scripted
// element contents. It records every address loaded, every page function
// called (its name and the arguments as the bridge was given them), every
// script evaluated, the addresses opened and the switches between the web
// view and the plan view.

#include "app/WebBridgeCommand.h"
#include "app/ZORBrowserBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class TestApp;

class TestBrowser : public CZORBrowserBase {
public:
    // The bridge of the application; the application's browser commands
    // reach it from now on, until it goes.
    explicit TestBrowser(TestApp& app);
    ~TestBrowser() override;

    struct Call {
        CString strName;
        std::vector<CString> arguments;
    };

    // The contents of the page's elements by id; an id not here is missing.
    std::map<CString, CString> elements;
    // What a page function answers, by name ("" when not here).
    std::map<CString, CString> answers;

    // Page functions whose calls fail, as a missing function or an
    // exception in the page does (the bridge is told).
    std::vector<CString> failing;

    std::vector<CString> loads;
    std::vector<Call> calls;
    std::vector<CString> scripts;
    std::vector<CString> openedURLs;
    std::vector<CString> openedIE;
    // "web" for each m_BackToWebView, "plan" for each m_ShowZORView.
    std::vector<CString> views;

    void m_LoadURL(const CString& strAddress) override { loads.push_back(strAddress); }
    CString m_CallScript0(const CString& strName) override;
    CString m_CallScript1(const CString& strName, const CString& a) override;
    CString m_CallScript2(const CString& strName, const CString& a, const CString& b) override;
    CString m_CallScript3(const CString& strName, const CString& a, const CString& b, const CString& c) override;
    CString m_CallScript4(const CString& strName, const CString& a, const CString& b, const CString& c,
                          const CString& d) override;
    void m_BackToWebView() override { views.push_back(CString(L"web")); }
    void m_ShowZORView() override { views.push_back(CString(L"plan")); }
    CZORBaseApp_Edit* m_GetApp() override;
    CString m_GetPlatformName() override { return CString(L"Linux"); }
    void m_OpenURL(const CString& strAddress) override { openedURLs.push_back(strAddress); }
    void m_OpenIE(const CString& strAddress) override { openedIE.push_back(strAddress); }
    // Answers the content of a scripted element, else the function's answer.
    CString m_EvaluateScript(const CString& strScript) override;

    // The names of the page functions called, in order.
    std::vector<CString> m_CalledNames() const;

    // The bytes of command addresses handed to the decoder, and the
    // characters of command texts handed to the parser.
    size_t nDecodedBytes = 0;
    size_t nParsedCharacters = 0;
    CString m_DecodeCommandAddress(const std::string& strAddress) override
    {
        nDecodedBytes += strAddress.size();
        return CZORBrowserBase::m_DecodeCommandAddress(strAddress);
    }
    std::unique_ptr<WebBridgeCommand> m_ParseCommand(const CString& strCommand) override
    {
        nParsedCharacters += strCommand.imp.size();
        return CZORBrowserBase::m_ParseCommand(strCommand);
    }

private:
    CString m_Record(const CString& strName, std::vector<CString> arguments);

    TestApp& m_App;
    CString m_strCalling;
};

} // namespace testsupport
