#pragma once

// The on-screen keypad "numpad" beside an open number pad: its keys become
// the key names the number pad understands, and its unit and separator
// keys follow the plan's units. And "save_done", the short notice after a
// save.

#include "ui/UIMain.h"

class CUINumpad : public CUIMain {
public:
    CUINumpad()
        : CUIMain(CString(L"numpad"))
    {
    }
    // The unit and separator keys' pictures for metres (14) or feet.
    void m_OnShow(CZORInterface* pInterface, bool bExtensionView) override;
    // A press over the keypad never reaches the plan below it.
    bool m_OnPressAt(CZORInterface*, const CPoint&) override { return true; }
    // Sends the key's name to the open number pad; a key with no pad open
    // is ignored (and still handled).
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // "Cancel", "Delete" and "Enter" while nothing is typed in the room
    // creator.
    bool m_IsDisabled(const CString& strName, CZORInterface* pInterface) const override;

    // The key name a handler sends; empty for any other handler.
    static CString m_KeyOf(const CString& strHandler, bool bMetric);
};

class CUISaveDone : public CUIMain {
public:
    CUISaveDone()
        : CUIMain(CString(L"save_done"))
    {
    }
};
