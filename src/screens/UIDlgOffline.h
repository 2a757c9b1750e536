#pragma once

// "dialogs/offline": the plans kept in the offline folder, so that a
// surveyor who is not connected can reopen one, in ten rows, newest first.
// When the folder holds no plans but holds files another survey application
// left there for upload, the explanation says so and, pressed, lists those
// files instead (shown, never opened). A pressed plan row opens that plan.

#include "ui/UIMain.h"

#include <vector>

class CUIDlgOffline : public CUIDialog {
public:
    static constexpr int kRows = 10;

    CUIDlgOffline();

    void m_Refresh(CZORData_Edit* pData, CZORMapping_Edit* pMapping, bool bExtensionView) override;
    // True for "Close_MouseUp" and "Explanation_MouseUp".
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;

    // The plans: the newest "*.zorxml" plain files, ties by name, at most
    // the limit.
    static std::vector<CString> m_ListPlans(const CString& strFolder, int nLimit);
    // Plain files "*." + the extension, by name, at most the limit.
    static std::vector<CString> m_ListFiles(const CString& strFolder, const CString& strExtension, int nLimit);
    // The waiting uploads: the "etech" files, then the "rdsapgo" ones up to
    // ten names in all.
    static std::vector<CString> m_ListWaitingUploads(const CString& strFolder);
    // The title a row shows for a file name: without its extension, before
    // the last "$", after the first "--" when something follows it.
    static CString m_TitleOf(const CString& strName);

    bool m_IsShowingWaiting() const { return m_bShowWaiting != 0; }
    const std::vector<CString>& m_GetPlans() const { return m_Plans; }

private:
    // The names into the rows from the first; plans are made openable.
    void m_FillRows(const std::vector<CString>& names, bool bOpenable);
    void m_SetRowTitle(int nRow, const CString& strName);
    void m_SetRowFile(int nRow, const CString& strName);
    void m_ShowWaiting(CZORBaseApp_Edit* pApp);
    void m_OpenRow(CUIEltObject* pElement, CZORBaseApp_Edit* pApp);

    uint8_t m_bShowWaiting = 0;
    // What the last refresh listed as plans: only these open.
    std::vector<CString> m_Plans;
};
