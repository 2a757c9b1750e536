#pragma once

// The kinds of screen-region groups. They differ from the plain group in a
// few answers: the modal kinds (dialogs, notifications) let only their top
// page be clicked and dim the screen under their pages; the bottom toolbar
// follows the energy-survey mode; the hint and the extra toolbar have
// operations of their own. Small enough to live together.

#include "ui/UIGroup.h"

class CUIGroupTopToolbar : public CUIGroup {
public:
    using CUIGroup::CUIGroup;
};

// The pop-up group a toolbar button owns for its palette.
class CUIGroupAttached : public CUIGroup {
public:
    using CUIGroup::CUIGroup;
};

class CUIGroupBottomToolbar : public CUIGroup {
public:
    using CUIGroup::CUIGroup;
    // Shows "bt_main_epc" or "bt_main_std" for the mode unless it is in
    // front already; the pages get the screen rectangle in either case.
    void m_OnEPCModeChanged(bool bEPCMode, bool bExtensionView) override;
};

// Shows the bottom toolbar's main page for the interface's mode; the pages
// get the screen rectangle.
void ShowMainBottomToolbar(CUIRoot* pRoot);
// Shows the add-item help "bt_additem_help" in the bottom toolbar with the
// screen rectangle, the hint group hidden meanwhile.
void ShowAddItemHelp(CUIGroupBottomToolbar* pBottom, CUIRoot* pRoot);

class CUIGroupModal : public CUIGroup {
public:
    using CUIGroup::CUIGroup;
    bool m_IsModal() const override { return true; }
    // Only the top page is clickable: the list is emptied first. An empty
    // group leaves the list alone.
    void m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                         CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                         bool bExtensionView) override;
};

class CUIGroupNotifications : public CUIGroupModal {
public:
    using CUIGroupModal::CUIGroupModal;
};

class CUIGroupDialogs : public CUIGroupModal {
public:
    using CUIGroupModal::CUIGroupModal;
    bool m_IsAddressDialogFront() const { return m_GetFrontPageName() == L"dialogs/address"; }
    bool m_IsStartDialogFront() const { return m_GetFrontPageName() == L"start"; }
};

class CUIGroupHint : public CUIGroup {
public:
    using CUIGroup::CUIGroup;
    // Shows "hint_addroom" or closes; a changed front page gets the
    // rectangle.
    void m_ShowHint(const CRect& rc, bool bShow);
};

class CUIGroupExtraToolbar : public CUIGroup {
public:
    using CUIGroup::CUIGroup;
    CUIMain* m_GetNumpadPage() const { return m_FindPage(CString(L"numpad")); }
    // Shows the comma-separated pages in order ("numpad" through the UI
    // root); false when they are shown already.
    bool m_ShowPages(const CString& strNames, CZORInterface* pInterface, bool bFlag);
    // Takes the number pad out; the group hides when nothing is left.
    void m_RemoveNumpad(CZORInterface* pInterface, bool bFlag);
};
