#pragma once

// "Failed to connect": the upload could not reach the web service, so the
// plan was kept offline. "Close" ends editing through the offline save.

#include "screens/UIDlgOkCancel.h"

class UIDlgSaveFailed : public CUIDlgOkCancel {
public:
    UIDlgSaveFailed()
        : CUIDlgOkCancel(CString(L"dialogs/save_failed"))
    {
    }

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};
