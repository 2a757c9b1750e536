#pragma once

// The editable document's host while it opens and saves plans: the
// application and the interface that shows the document answer through
// this one object, which the interface owns and hands to its document.

#include "documents/DocumentHost.h"

class CZORBaseApp_Edit;
class CZORInterface;

class DocumentHostAdapter : public Quorin::IDocumentHost {
public:
    // Neither is owned; the interface outlives its document.
    DocumentHostAdapter(CZORBaseApp_Edit* pApp, CZORInterface* pInterface);

    void m_PostAction(AnyWeakHandle target, std::function<void()> fnCallback) override;
    int m_MessageBox(const CString& strText, int nKind) override;
    void m_ShowErrorText(const CString& strText, int nFlag) override;
    void m_ReportError(const CString& strMessage, const CString& strWord, bool bClose) override;
    CString m_GetPlanExtension() override;
    CString m_NewGUID() override;
    bool m_IsEPCEnabled() override;
    CString m_GetStoredValue(const CString& strKey) override;
    std::vector<CString> m_GetConfiguredAppNames() override;
    Quorin::CallingApp& m_GetCallingApp() override;
    void m_SendCallingAppReply(const CString& strKey, const CString& strYourId, const CString& strQuorinId,
                               const CString& strRequestId, const CString& strResult) override;
    void m_EnsureSettingsLoaded() override;
    void m_PrepareUpdate() override;
    void m_OnOpenOther(bool bCopyFromFile) override;

    void m_SetOpenMode(int nMode) override;
    void m_ClearForDocument() override;
    void m_RecreateGroups() override;
    void m_RedrawAll() override;
    void m_ResetView() override;
    void m_UpdateToolbars() override;
    void m_RefreshClickItemsAndRedraw() override;
    void m_UndoAndRedraw() override;
    void m_ApplyAddressAsTitle() override;

private:
    CZORBaseApp_Edit* m_pApp;
    CZORInterface* m_pInterface;
    // Stands in for the application's request when it has none.
    Quorin::CallingApp* m_GetOrEmptyCaller();
};
