// The bridge, part: handlers of the account, upload, file and save
// commands. The dispatcher calls them already (the page gets its
// acknowledgement); what each does comes with the account, upload and
// save hand-off work.

#include "app/ZORBrowserBase.h"

#include "foundation/Json.h"

void CZORBrowserBase::m_OnSetNLID(const CString& /*strUserId*/) {}
void CZORBrowserBase::m_OnLoginNow(const CJsonNode& /*json*/) {}
void CZORBrowserBase::m_OnGetLastLogin() {}
void CZORBrowserBase::m_OnNewAccount(const CJsonNode& /*json*/) {}
void CZORBrowserBase::m_OnLogout() {}
void CZORBrowserBase::m_OnLogin() {}
void CZORBrowserBase::m_OnSetAccountInfo(const CJsonNode& /*json*/) {}
void CZORBrowserBase::m_OnGetAppInfo() {}

void CZORBrowserBase::m_OnOfflineUploadFailed() {}
void CZORBrowserBase::m_OnOffline2Online(const CString& /*strArguments*/) {}
void CZORBrowserBase::m_OnExtAppUpload() {}
void CZORBrowserBase::m_OnExtAppEdit() {}
void CZORBrowserBase::m_OnCheckOfflineFiles() {}
void CZORBrowserBase::m_OnUploadToCurrent() {}
void CZORBrowserBase::m_OnCancelUpload() {}

void CZORBrowserBase::m_OnClearErrorLog() {}
void CZORBrowserBase::m_OnGetDirectory() {}
void CZORBrowserBase::m_OnGetTextFile(const CString& /*strPath*/) {}
void CZORBrowserBase::m_OnGetOtherFile(const CString& /*strPath*/) {}

void CZORBrowserBase::m_SaveAndFinish(const CString& /*strContainer*/) {}
void CZORBrowserBase::m_SaveAndContinue(const CString& /*strContainer*/) {}
void CZORBrowserBase::m_OnCancelEditor() {}
