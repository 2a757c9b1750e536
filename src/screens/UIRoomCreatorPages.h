#pragma once

// The room creator's pages: its top toolbar ("Undo last corner", "Cancel
// room") and the side pages beside a room being drawn (the quick room, the
// auto-complete preview and copying rooms). A handler never changes the
// plan itself: it posts the step for the creator open at the release, which
// does nothing when that creator has closed meanwhile.

#include "ui/UIMain.h"

class CUITTRoomCreator : public CUIMain {
public:
    CUITTRoomCreator()
        : CUIMain(CString(L"tt_roomcreator"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // On a new plan (one floor, no room yet) "Cancel room" cancels the plan.
    void m_Refresh(CZORData_Edit* pData, CZORMapping_Edit* pMapping, bool bExtensionView) override;
    // Laid out when first shown, not when the page cache loads it.
    bool m_SkipsInitialMeasure() const override { return true; }
    // One floor whose main floor has no room: cancelling leaves the plan.
    static bool m_IsNewPlan(const CZORData_Edit* pData);
};

// Any release completes: the quick room, or the drawn room auto-completed.
class CUIRoomCreatorQuickRoom : public CUIMain {
public:
    CUIRoomCreatorQuickRoom()
        : CUIMain(CString(L"roomcreator_quickroom"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

// Any release auto-completes the drawn room when it can.
class CUIRoomCreatorPreview : public CUIMain {
public:
    CUIRoomCreatorPreview()
        : CUIMain(CString(L"roomcreator_preview"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};

// "Choose" starts copying rooms of the neighbouring floor.
class CUIRoomCreatorCopyRoom : public CUIMain {
public:
    CUIRoomCreatorCopyRoom()
        : CUIMain(CString(L"roomcreator_copyroom"))
    {
    }
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
};
