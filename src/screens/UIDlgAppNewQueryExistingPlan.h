#pragma once

// "Existing Plan": another application asks for a new plan while this one
// has unsaved changes. Abandon closes the open plan and runs the request;
// "Use it" gives the request to the open plan; Return answers the caller
// "Cancelled" and keeps the plan.

#include "ui/UIMain.h"

class UIDlgAppNewQueryExistingPlan : public CUIDialog {
public:
    UIDlgAppNewQueryExistingPlan()
        : CUIDialog(CString(L"dialogs/appnewqueryexistingplan"))
    {
    }

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;

    static void m_Abandon(CZORBaseApp_Edit* pApp);
    static void m_UseAsNew(CZORBaseApp_Edit* pApp);
    static void m_Return(CZORBaseApp_Edit* pApp);
};
