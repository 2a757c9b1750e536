#pragma once

// What the editable document asks of the application and of the interface
// that shows it while it opens and saves plans: posting deferred steps,
// messages and error reports, the calling application's request, and the
// interface's reactions to a plan opened or closed. The application side
// implements it and hands it to the document (CZORData_Edit::m_SetHost).

#include "foundation/CString.h"
#include "foundation/WeakHandle.h"

#include <functional>
#include <vector>

namespace Quorin {

class CallingApp;

// Work posted for the host passes its WeakHandle.
class IDocumentHost : public WeakTarget {
public:
    virtual ~IDocumentHost() = default;

    // ---- the application ----
    // Runs the callback after the current event, from the action queue, and
    // only while the handle still answers the object the callback works on.
    virtual void m_PostAction(AnyWeakHandle target, std::function<void()> fnCallback) = 0;
    // A message with a button kind (0: OK; 4: No and Yes); the button chosen.
    virtual int m_MessageBox(const CString& strText, int nKind) = 0;
    virtual void m_ShowErrorText(const CString& strText, int nFlag) = 0;
    // The failure report of a save or load: the message, the word naming
    // the failed action, and whether the application closes afterwards.
    virtual void m_ReportError(const CString& strMessage, const CString& strWord, bool bClose) = 0;
    // The plan archive's extension, "zor".
    virtual CString m_GetPlanExtension() = 0;
    virtual CString m_NewGUID() = 0;
    virtual bool m_IsEPCEnabled() = 0;
    // A stored value of "settings.txt" ("CountryCode", ...).
    virtual CString m_GetStoredValue(const CString& strKey) = 0;
    // The configured identifiers of further survey applications that may
    // call this one (besides "etech" and "appraisal").
    virtual std::vector<CString> m_GetConfiguredAppNames() = 0;
    // The current request of a calling application; never null.
    virtual CallingApp& m_GetCallingApp() = 0;
    virtual void m_SendCallingAppReply(const CString& strKey, const CString& strYourId,
                                       const CString& strQuorinId, const CString& strRequestId,
                                       const CString& strResult) = 0;
    // Loads the settings when they are not loaded yet.
    virtual void m_EnsureSettingsLoaded() = 0;
    // The update preparation after a deferred open.
    virtual void m_PrepareUpdate() = 0;
    // The hook for opening a plan from elsewhere (nothing on this platform).
    virtual void m_OnOpenOther(bool bCopyFromFile) = 0;

    // ---- the interface ----
    virtual void m_SetOpenMode(int nMode) = 0;
    // Clears the interface for the document and closes the document.
    virtual void m_ClearForDocument() = 0;
    // The UI root re-creates its screen-region groups for the current view.
    virtual void m_RecreateGroups() = 0;
    virtual void m_RedrawAll() = 0;
    virtual void m_ResetView() = 0;
    virtual void m_UpdateToolbars() = 0;
    virtual void m_RefreshClickItemsAndRedraw() = 0;
    // Undoes the last step and redraws (after an undo snapshot failed).
    virtual void m_UndoAndRedraw() = 0;
    // The title is made from the address again and the interface told.
    virtual void m_ApplyAddressAsTitle() = 0;
};

} // namespace Quorin
