#pragma once

// Free text in place of an item's composed description: the box shows the
// description without its markup; OK makes the typed text the item's
// description, Reset returns the item to its phrases and opens them again.
// The page keeps its item by id; work for an item that is gone closes the
// dialogs and changes nothing.

#include "screens/DialogSupport.h"
#include "ui/UIMain.h"

#include <cstdint>

class CUIDlgEditDescription : public CUIDialog {
public:
    explicit CUIDlgEditDescription(int32_t nItemId);

    void m_OnShow(CZORInterface* pInterface, bool bExtensionView) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;

    int32_t m_GetItemId() const { return m_nItemId; }

    // The description as the box shows it: no "*p*", "*w*", "<+b>" or
    // "<-b>", each "\r\n" a blank, a lone blank nothing.
    static CString m_ShownText(const CString& strDescription);
    // Every line break as "\r\n", whichever way it was typed.
    static CString m_StoredText(const CString& strTyped);

private:
    int32_t m_nItemId;
};
