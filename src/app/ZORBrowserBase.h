#pragma once

// The portable half of the bridge between the web application's page and
// the plan editor. The page sends commands (the text after "zorcmd:" of a
// navigation it makes), which m_OnPageCommand dispatches; the bridge calls
// functions of the page, reads page elements, loads the start page and
// switches between the web view and the plan view through the operations a
// platform fills. It reaches the application through m_GetApp each time.

#include "foundation/CString.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CJsonNode;
class WebBridgeCommand;
class CZORBaseApp_Edit;
class CZORData_Edit;

class CZORBrowserBase {
public:
    CZORBrowserBase() = default;
    virtual ~CZORBrowserBase();
    CZORBrowserBase(const CZORBrowserBase&) = delete;
    CZORBrowserBase& operator=(const CZORBrowserBase&) = delete;

    // ---- virtual operations ----
    // True when the page element "divWUVO" has content.
    virtual bool m_ReadWUVO();
    // A page finished loading in the main frame.
    virtual void m_OnPageLoaded(const CString& strAddress);
    virtual void m_LoadURL(const CString& strAddress) = 0;
    // Calls of page functions: the call text of WebBridgeScript, evaluated
    // in the page; the answer is the result's text. m_CallScript3 sends its
    // first argument translated (line breaks and quotes kept as escapes).
    virtual CString m_CallScript0(const CString& strName);
    virtual CString m_CallScript1(const CString& strName, const CString& a);
    virtual CString m_CallScript2(const CString& strName, const CString& a, const CString& b);
    virtual CString m_CallScript3(const CString& strName, const CString& a, const CString& b, const CString& c);
    virtual CString m_CallScript4(const CString& strName, const CString& a, const CString& b, const CString& c,
                                  const CString& d);
    virtual void m_OnWebAppPageLoaded(const CString& /*strAddress*/) {}
    // The HTML content of the page element with this id (one of the
    // program's own ids), "" when there is none.
    virtual CString m_GetElementHtml(const CString& strId);
    // Sets the content of the page element with this id; the html goes in
    // as a literal, so it cannot change the script around it.
    virtual void m_SetElementHtml(const CString& strId, const CString& strHtml);
    // The web view in front of the plan view, or gone from it.
    virtual void m_BackToWebView() = 0;
    virtual void m_ShowZORView() = 0;
    virtual CZORBaseApp_Edit* m_GetApp() = 0;
    virtual void m_EnsureAppInstance();
    virtual CZORData_Edit* m_GetData();
    virtual CString m_GetPlatformName() = 0;
    // The dispatcher: runs the command's handler, acknowledges the command
    // to the page and updates the application. Answers "".
    virtual CString m_OnPageCommand(const CString& strCommand);
    virtual void m_OnUpdateNotice(CZORBaseApp_Edit* /*pApp*/, const CString& /*strMandatory*/,
                                  const CString& /*strOptional*/)
    {
    }
    // Opens a web address in the user's browser.
    virtual void m_OpenURL(const CString& strAddress) = 0;
    virtual void m_OpenIE(const CString& /*strAddress*/) {}
    virtual void m_ShowEditorView() { m_ShowZORView(); }
    // Evaluates the script in the page; the result's text, "" when there is
    // none or the script failed.
    virtual CString m_EvaluateScript(const CString& strScript) = 0;

    // A platform tells that a script call failed (an exception, a missing
    // function, the time limit): a hand-off it carried did not arrive.
    void m_NoteScriptFailed() { ++m_nFailedScripts; }

    // ---- state ----
    bool m_IsReady() const { return m_bIsReady; }
    void m_SetReady(bool b) { m_bIsReady = b; }
    bool m_IsAboutToQuit() const { return m_isAboutToQuit; }
    // From now on every command is refused; there is no way back.
    void m_SetAboutToQuit() { m_isAboutToQuit = true; }
    const CString& m_GetURL() const { return m_strURL; }

    // ---- what the platform calls ----
    // Once, when the window is there: the stored account values, the
    // energy-survey mode, then the start page.
    void m_Start(bool bIgnoreUpdates, const CString& strUnused, bool bOpenAsAgent);
    // A calling application's request arrived, or the plan view starts.
    void m_StartEditor(const CString& strText, const CString& strWebId, bool bEPC, int nCopy, int nIdFlag);
    // The save hand-off and leaving the plan view; the container is the
    // plan's getZORXML.
    void m_SaveAndFinish(const CString& strContainer);
    void m_SaveAndContinue(const CString& strContainer);
    void m_OnCancelEditor();

    // ---- navigations of the web view ----
    // A navigation the web view is about to make while it shows the page at
    // strShownAddress; bExamined for link clicks and other navigations (a
    // form post is not examined). True when the view must not make it: a
    // command ("zorcmd:") or a link for the user's browser ("browser" and
    // "ie" for "http"). Both are obeyed only from a page of the service
    // origin, and a link only when it makes a web address with a host.
    bool m_TakeNavigation(const std::string& strAddress, const CString& strShownAddress, bool bExamined);
    // A command of the page; a platform may hold it until the one that
    // runs has finished. The base runs it at once.
    virtual void m_ReceivePageCommand(const CString& strCommand) { m_OnPageCommand(strCommand); }
    // The command text of a command address no longer than
    // WebBridgeCommand::kMaxAddressBytes: WebBridgeCommand::m_FromAddress.
    virtual CString m_DecodeCommandAddress(const std::string& strAddress);
    // The command word and arguments of a command text no longer than
    // WebBridgeCommand::kMaxAddressBytes.
    virtual std::unique_ptr<WebBridgeCommand> m_ParseCommand(const CString& strCommand);
    // A command too long to be decoded or read: logged, and acknowledged
    // to the page with its start alone.
    void m_RefusePageCommand(const CString& strShownStart);
    // "http://" or "https://" followed by a host.
    static bool m_IsWebAddressWithHost(const CString& strAddress);

    // ---- the web service ----
    // The user default "Settings"/"ServiceHost": "host" or "host:port"
    // (letters, digits, "." and "-"; a port of digits). Empty when unset or
    // not of that form: then nothing is loaded and the program is offline.
    CString m_GetServiceHost();
    // "https://" and the host; "http://" for the local host 127.0.0.1,
    // which only tests serve. Empty without a host.
    CString m_GetServiceOrigin();
    // Whether the address is a page of the service origin (the origin and
    // "/"): only such a page may send commands.
    bool m_IsServiceOrigin(const CString& strAddress);
    // The start page with its query; empty without a host.
    CString m_GetStartPageAddress(const CString& strExtra);
    // Loads the start page; nothing without a host.
    void m_LoadStartPage(const CString& strExtra);
    bool m_IsWebAppAddress(const CString& strAddress);
    // The version without its build number ("7.6.1").
    static CString m_GetAppVersion();

    // ---- calls into the page: nothing while working offline ----
    CString m_CallPage0(const CString& strName);
    CString m_CallPage1(const CString& strName, const CString& a);
    CString m_CallPage2(const CString& strName, const CString& a, const CString& b);
    CString m_CallPage3(const CString& strName, const CString& a, const CString& b, const CString& c);
    CString m_CallPage4(const CString& strName, const CString& a, const CString& b, const CString& c,
                        const CString& d);

    // ---- command handlers ----
    // "StartEdit": the plan of the element "zordata".
    void m_StartEdit(const CString& strText, const CString& strWebId, bool bEPC, bool bCopy);
    void m_OnFinishSucceeded();
    void m_OnFinishFailed();
    void m_OnListPlans();
    void m_ShowStartScreen();
    void m_OnDDFinish(const CString& strWebId);
    void m_OnCalledByExternalApp(const CString& strRequest);
    // Account, login and application information (ZORBrowserBaseAccounts.cpp).
    // Values from the page are kept only when sound (see m_IsSoundWUVO and
    // the checks there); a password is never kept, a login hash never logged.
    void m_OnSetNLID(const CString& strUserId);
    void m_OnLoginNow(const CJsonNode& json);
    void m_OnGetLastLogin();
    void m_OnNewAccount(const CJsonNode& json);
    void m_OnLogout();
    void m_OnLogin();
    void m_OnSetAccountInfo(const CJsonNode& json);
    void m_OnGetAppInfo();
    // Steps of the account information.
    void m_ApplyAccountInfo(const CJsonNode& json);
    void m_UpdateEPCFromAccount(const std::vector<CString>& parts);
    void m_AdoptAccountWUVO(const std::vector<CString>& parts, const CString& strWUVO);
    // Four decimal numbers separated by "-".
    static bool m_IsSoundWUVO(const CString& strWUVO);

    // Uploads and offline files (ZORBrowserBaseUploads.cpp).
    // One step of the upload loop: true when a file was handed to the page.
    bool m_UploadNextOfflineFile();
    static void m_ParseOffline2OnlineArgs(const CString& strArguments, CString& strFile, CString& strPlanId,
                                          CString& strRequestId);
    void m_OnOfflineUploadFailed();
    void m_OnOffline2Online(const CString& strArguments);
    void m_OnExtAppUpload();
    void m_OnExtAppEdit();
    void m_OnCheckOfflineFiles();
    void m_OnUploadToCurrent();
    void m_OnCancelUpload();
    // The page's file commands (ZORBrowserBaseFiles.cpp). A name must be
    // one the listing gives; anything else answers empty content.
    void m_OnClearErrorLog();
    void m_OnGetDirectory();
    void m_OnGetTextFile(const CString& strPath);
    void m_OnGetOtherFile(const CString& strPath);
    // The data folder's files ("(No address): " or the address before an
    // autosave backup; no address backups), then "offline/" and the
    // offline folder's; each name followed by CR LF.
    CString m_ListDataFiles();

    // ---- the save hand-off (ZORBrowserBaseSave.cpp) ----
    // The plan written into the offline folder for a waiting calling
    // application; false when none waits or the save failed.
    bool m_SaveForCallingApp();
    // Hands the offline file to the page ("jsSave" with "offline2online?").
    void m_RequestWebSave(const CString& strFolder, const CString& strFile, const CString& strPlanId);

private:
    // What the save for a waiting calling application came to.
    enum class CallerSave { None, Saved, Failed };
    CallerSave m_SaveForCaller();
    // "jsSave" with the plan's id; false when it did not arrive (offline,
    // or the page's script failed).
    bool m_HandToPage(const CString& strContainer, const wchar_t* pMode);

    // The handler of the command word; false when the word has none.
    bool m_RunHandler(const CString& strWord, const CString& strArguments, const std::map<CString, CString>& query,
                      const CJsonNode& json);
    bool m_IsWorkingOffline();
    // No page: the start state offline, the bridge ready.
    void m_StartOffline();

    // Upload helpers.
    void m_ReplyUpload(const CString& strId, const CString& strQuorinId, const CString& strRequestId,
                       const CString& strStatus);
    CString m_UploadMarkerPath(const CString& strId);
    // The path of a name as the listing gives it (a file of the data folder,
    // or "offline/" and a file of the offline folder); empty for any other
    // name and for the settings file.
    CString m_DataFilePath(const CString& strName);
    // Reads the named file as text or as a compressed tag buffer text; ""
    // when it is missing or not a plain file, and "" and a log entry when
    // the name is refused.
    CString m_ReadDataFile(const CString& strName, const wchar_t* pCommand, bool bBytes);

    int m_bIgnoreUpdates = 0;
    int m_bOpenWUVOAsAgent = 0;
    // The offline file last handed to the page with "jsSave".
    CString m_strLastSaved;
    // The calling application's offline file this plan view created (one
    // that was there before its first save is not its own).
    CString m_strWrittenOffline;
    CString m_strURL;
    size_t m_nFailedScripts = 0;
    bool m_bIsReady = false;
    bool m_isAboutToQuit = false;
};
