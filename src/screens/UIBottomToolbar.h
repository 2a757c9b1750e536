#pragma once

// The bottom toolbars: the plan-level commands along the bottom edge
// ("bt_main_std"; "bt_main_epc" in energy-survey mode, with the energy view
// switch). Cancel, undo, save, address, help, the transform buttons (each
// opens a sub-bar above itself), floor up and down, finish. Every command
// runs later from the action queue; while an item waits to be placed the
// whole bar is dimmed.

#include "ui/UIMain.h"

class CUIBottomToolbar : public CUIMain {
public:
    using CUIMain::CUIMain;

    bool m_IsInactive(CZORInterface* pInterface) const override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // Opens the transform button's sub-bar centred above it.
    bool m_OpenSubToolbar(CZORInterface* pInterface, CUIEltObject* pElement) override;
    bool m_IsDisabled(const CString& strName, CZORInterface* pInterface) const override;
    bool m_HasSubToolbar(CUIEltObject* pElement) const override;

    // "Rotate", "FlipHorizontal" and "FlipVertical".
    static bool m_IsTransformButton(const CString& strName);
    // The sub-bar page of a transform button; empty for any other.
    static CString m_GetSubBarOf(const CString& strName);
    // "Help for " + word + " edition v" + the version without its build.
    void m_SetHelpToolTip(const CString& strWord);
};

class CUIBTStandard : public CUIBottomToolbar {
public:
    CUIBTStandard()
        : CUIBottomToolbar(CString(L"bt_main_std"))
    {
    }
    void m_OnShow(CZORInterface* pInterface, bool bExtensionView) override;
};

namespace Quorin {

class CUIBTEpc : public CUIBottomToolbar {
public:
    CUIBTEpc()
        : CUIBottomToolbar(CString(L"bt_main_epc"))
    {
    }
    void m_OnShow(CZORInterface* pInterface, bool bExtensionView) override;
    void m_Refresh(CZORData_Edit* pData, CZORMapping_Edit* pMapping, bool bExtensionView) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    bool m_IsDisabled(const CString& strName, CZORInterface* pInterface) const override;
    // The switch's picture follows the view as it is drawn.
    void m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool bEPCMode,
                bool bExtensionView, int nDPI) override;
    // "floorviewenergy.png" while one building part is shown, else
    // "floorviewstd.png".
    void m_SetEpcViewImage(bool bExtensionView);
};

} // namespace Quorin

// The help page's address: the user default "Settings"/"HelpURL" when it is
// an https address, else empty.
CString HelpAddress(CZORBaseApp_Edit* pApp);
// Opens the help page in the user's browser, or tells that no help address
// is set.
void OpenHelp(CZORBaseApp_Edit* pApp);
// The version text without its build part ("7.6.1").
CString VersionWithoutBuild();
