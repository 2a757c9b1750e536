#pragma once

// Naming the current floor: one of the printed floor names (each a link
// that takes effect with one click) or a typed one. The floor named is the
// plan's current floor when the work runs. An empty typed name clears the
// floor's title and leaves the dialog open.

#include "ui/UIMain.h"

class CUIDlgFloorNames : public CUIDialog {
public:
    explicit CUIDlgFloorNames(const CString& strName);

    void m_OnShow(CZORInterface* pInterface, bool bExtensionView) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // A printed name's link renames the floor; any other element clicks as
    // usual.
    std::unique_ptr<ClickItem> m_CreateClickItem(CUIEltObject* pElement) override;

    const CString& m_GetShownName() const { return m_strName; }

private:
    CString m_strName;
};
