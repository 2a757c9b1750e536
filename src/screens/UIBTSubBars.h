#pragma once

// The pages that open from the bottom toolbar: the three transform sub-bars
// (the current floor or the whole plan, rotated or flipped) and the add-item
// help, the explanation of the three ways to add an item over a dark veil.

#include "ui/UIMain.h"

class CUIBTSubRotate : public CUIMain {
public:
    CUIBTSubRotate()
        : CUIMain(CString(L"bt_sub_rotateclockwise"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

class CUIBTSubFlipHorizontal : public CUIMain {
public:
    CUIBTSubFlipHorizontal()
        : CUIMain(CString(L"bt_sub_fliphorizontal"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

class CUIBTSubFlipVertical : public CUIMain {
public:
    CUIBTSubFlipVertical()
        : CUIMain(CString(L"bt_sub_flipvertical"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

class CUIBTAddItemHelp : public CUIMain {
public:
    CUIBTAddItemHelp()
        : CUIMain(CString(L"bt_additem_help"))
    {
    }
    // A press outside the veil "rectModal" goes no further (the panel
    // swallows it); one on the veil goes on to the plan.
    bool m_OnPressAt(CZORInterface* pInterface, const CPoint& pt) override;
    bool m_RestoresHint() const override { return true; }
    // "Support" and the "support" link open the help page.
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // A release here neither closes the palette nor opens a sub-bar.
    bool m_KeepsPopupOpen() const override { return true; }
};
