/*
 * Stands in for the web page behind the bridge, answering scripts from tables that a test fills.
 * Each m_CallScript override records its call, leaves the function's name in m_strCalling and then
 * hands over to the base class. m_EvaluateScript uses that name to choose the failure and the
 * answer.
 */
#include "TestBrowser.h"

#include "TestApp.h"

#include "app/WebBridgeScript.h"

namespace testsupport {

TestBrowser::TestBrowser(TestApp& app) : m_App(app)
{
    m_App.pBrowser = this;
}

TestBrowser::~TestBrowser()
{
    // Another browser may have taken the slot since, and its registration must survive this
    // destructor.
    if (m_App.pBrowser == this)
        m_App.pBrowser = nullptr;
}

CZORBaseApp_Edit* TestBrowser::m_GetApp()
{
    return &m_App;
}

CString TestBrowser::m_Record(const CString& strName, std::vector<CString> arguments)
{
    calls.push_back({strName, std::move(arguments)});
    m_strCalling = strName;
    return CString();
}

CString TestBrowser::m_CallScript0(const CString& strName)
{
    m_Record(strName, {});
    return CZORBrowserBase::m_CallScript0(strName);
}

CString TestBrowser::m_CallScript1(const CString& strName, const CString& a)
{
    m_Record(strName, {a});
    return CZORBrowserBase::m_CallScript1(strName, a);
}

CString TestBrowser::m_CallScript2(const CString& strName, const CString& a, const CString& b)
{
    m_Record(strName, {a, b});
    return CZORBrowserBase::m_CallScript2(strName, a, b);
}

CString TestBrowser::m_CallScript3(const CString& strName, const CString& a, const CString& b, const CString& c)
{
    m_Record(strName, {a, b, c});
    return CZORBrowserBase::m_CallScript3(strName, a, b, c);
}

CString TestBrowser::m_CallScript4(const CString& strName, const CString& a, const CString& b, const CString& c,
                                   const CString& d)
{
    m_Record(strName, {a, b, c, d});
    return CZORBrowserBase::m_CallScript4(strName, a, b, c, d);
}

CString TestBrowser::m_EvaluateScript(const CString& strScript)
{
    scripts.push_back(strScript);
    // An element's script returns here without consuming m_strCalling, so a pending function name
    // stays for the next script.
    for (const auto& [strId, strHtml] : elements)
        if (strScript == WebBridgeScript::m_ElementHtmlScript(strId))
            return strHtml;
    // The name serves one evaluation only; otherwise a later script evaluated on its own would get
    // this function's answer.
    const CString strName = m_strCalling;
    m_strCalling = CString();
    // Failing does not end the evaluation: the answer is still looked up and returned. A name
    // listed twice is noted twice.
    for (const CString& strFailing : failing)
        if (strFailing == strName)
            m_NoteScriptFailed();
    const auto it = answers.find(strName);
    return it == answers.end() ? CString() : it->second;
}

std::vector<CString> TestBrowser::m_CalledNames() const
{
    std::vector<CString> names;
    for (const Call& call : calls)
        names.push_back(call.strName);
    return names;
}

} // namespace testsupport
