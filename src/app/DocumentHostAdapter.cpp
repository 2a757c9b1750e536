/*
 * Passes the document's calls on to the application or to the interface, whichever can serve them.
 * Either pointer may be null: commands are then dropped, and questions get a neutral answer such
 * as 0, false, an empty text or the shared empty request. Nothing is queued for later, so a call
 * made without its receiver is lost. Rebuilding the groups and undoing both end in m_RedrawAll.
 */
#include "app/DocumentHostAdapter.h"

#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/CallingApp.h"
#include "documents/ZORDataEdit.h"

#include <utility>

DocumentHostAdapter::DocumentHostAdapter(CZORBaseApp_Edit* pApp, CZORInterface* pInterface)
    : m_pApp(pApp)
    , m_pInterface(pInterface)
{
}

void DocumentHostAdapter::m_PostAction(AnyWeakHandle target, std::function<void()> fnCallback)
{
    // Without an application the callback is dropped and never runs.
    if (m_pApp)
        m_pApp->m_PostAction(std::move(target), std::move(fnCallback));
}

int DocumentHostAdapter::m_MessageBox(const CString& strText, int nKind)
{
    return m_pApp ? m_pApp->m_MessageBox(strText, nKind, nullptr, nullptr) : 0;
}

void DocumentHostAdapter::m_ShowErrorText(const CString& strText, int nFlag)
{
    if (m_pApp)
        m_pApp->m_ShowErrorText(strText, nFlag);
}

void DocumentHostAdapter::m_ReportError(const CString& strMessage, const CString& strWord, bool bClose)
{
    if (m_pApp)
        m_pApp->m_ReportError(strMessage, strWord, bClose);
}

CString DocumentHostAdapter::m_GetPlanExtension()
{
    // Asked of the class and not of an object, so the answer does not depend on m_pApp.
    return CZORBaseApp::m_GetPlanExtension();
}

CString DocumentHostAdapter::m_NewGUID()
{
    // Without an application each call returns the same empty text, so the result is then not a
    // unique one.
    return m_pApp ? m_pApp->m_NewGUID() : CString();
}

bool DocumentHostAdapter::m_IsEPCEnabled()
{
    return m_pApp && m_pApp->m_IsEPCEnabled();
}

CString DocumentHostAdapter::m_GetStoredValue(const CString& strKey)
{
    return m_pApp ? m_pApp->m_GetStoredValue(strKey) : CString();
}

std::vector<CString> DocumentHostAdapter::m_GetConfiguredAppNames()
{
    // No further survey applications are configured on this platform.
    return {};
}

Quorin::CallingApp* DocumentHostAdapter::m_GetOrEmptyCaller()
{
    // Static, so the reference handed out stays valid after the call. All adapters share this one
    // object, and it reads as no request only while nobody writes to it.
    static Quorin::CallingApp s_empty;
    // Asked again on each call, so a request that the application gets later takes the place of
    // the empty one.
    Quorin::CallingApp* pCaller = m_pApp ? m_pApp->m_GetCallingApp() : nullptr;
    return pCaller ? pCaller : &s_empty;
}

Quorin::CallingApp& DocumentHostAdapter::m_GetCallingApp()
{
    // The pointer can be dereferenced untested because m_GetOrEmptyCaller falls back to its static
    // object.
    return *m_GetOrEmptyCaller();
}

void DocumentHostAdapter::m_SendCallingAppReply(const CString& strKey, const CString& strYourId,
                                                const CString& strQuorinId, const CString& strRequestId,
                                                const CString& strResult)
{
    if (m_pApp)
        m_pApp->m_SendCallingAppReply(strKey, strYourId, strQuorinId, strRequestId, strResult);
}

void DocumentHostAdapter::m_EnsureSettingsLoaded()
{
    // The test lets the document call this before each use without loading the settings again.
    if (m_pApp && !m_pApp->m_AreSettingsLoaded())
        m_pApp->m_LoadSettings();
}

void DocumentHostAdapter::m_PrepareUpdate()
{
    if (m_pApp)
        m_pApp->m_PrepareUpdate();
}

void DocumentHostAdapter::m_OnOpenOther(bool bCopyFromFile)
{
    if (m_pApp)
        m_pApp->m_OnOpenOther(bCopyFromFile);
}

void DocumentHostAdapter::m_SetOpenMode(int nMode)
{
    if (m_pInterface)
        m_pInterface->m_SetOpenMode(nMode);
}

void DocumentHostAdapter::m_ClearForDocument()
{
    if (m_pInterface)
        m_pInterface->m_ClearForDocument();
}

void DocumentHostAdapter::m_RecreateGroups()
{
    if (m_pInterface) {
        // The groups' pages go: no click item may outlive them.
        m_pInterface->m_ClearClickList();
        // Without a root no groups are made, but the click list has been emptied and the redraw
        // below still follows.
        if (CUIRootBase* pRoot = m_pInterface->m_GetUIRoot())
            pRoot->m_CreateGroups(m_pInterface->m_IsExtensionView());
    }
    m_RedrawAll();
}

void DocumentHostAdapter::m_RedrawAll()
{
    if (m_pInterface)
        m_pInterface->m_RedrawAll();
}

void DocumentHostAdapter::m_ResetView()
{
    if (m_pInterface)
        m_pInterface->m_ResetView();
}

void DocumentHostAdapter::m_UpdateToolbars()
{
    if (m_pInterface)
        m_pInterface->m_UpdateToolbars();
}

void DocumentHostAdapter::m_RefreshClickItemsAndRedraw()
{
    if (m_pInterface)
        m_pInterface->m_RefreshClickItemsAndRedraw();
}

void DocumentHostAdapter::m_UndoAndRedraw()
{
    // After a snapshot that failed: the plan goes back to the last step
    // kept, which stays the newest.
    if (m_pInterface)
        m_pInterface->m_RestoreLastStep();
    // Comes after the restore, so that the redraw is asked for the plan as restored.
    m_RedrawAll();
}

void DocumentHostAdapter::m_ApplyAddressAsTitle()
{
    // The adapter keeps no pointer to the document and reaches it through the interface; while
    // that has none, nothing happens.
    if (m_pInterface && m_pInterface->m_GetDataEdit())
        m_pInterface->m_GetDataEdit()->m_ApplyAddressAsTitle();
}
