#pragma once

// The base of the small one-question dialogs, and the plain dialog of
// pages that only need closing ("dialogs/save_error",
// "dialogs/addaroomhelp"): "Cancel_MouseUp" closes the dialogs and changes
// nothing. A derived dialog answers its own handlers first and passes every
// other name here.

#include "ui/UIMain.h"

class CUIDlgOkCancel : public CUIDialog {
public:
    using CUIDialog::CUIDialog;

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};
