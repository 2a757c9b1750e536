#pragma once

// Naming a named area of a room: one of the printed names (each a link
// that takes effect with one click), a typed name, or none. The dialog
// keeps the area by its room's id and its place in the room; work for an
// area that is gone closes the dialogs and changes nothing.

#include "screens/DialogSupport.h"
#include "ui/UIMain.h"

class CNamedArea;

class CUIDlgRoomNames : public CUIDialog {
public:
    static constexpr int kMaxWidth = 1024;
    static constexpr int kMaxHeight = 770;

    CUIDlgRoomNames(const AreaRef& area, const CString& strName);

    void m_OnShow(CZORInterface* pInterface, bool bExtensionView) override;
    // The panel takes the screen, at most 1024 x 770.
    void m_OnLayoutLoaded(UILayout& layout, const CRect& rcScreen) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // A printed name's link names the area; any other element clicks as
    // usual.
    std::unique_ptr<ClickItem> m_CreateClickItem(CUIEltObject* pElement) override;

    const AreaRef& m_GetArea() const { return m_area; }
    const CString& m_GetShownName() const { return m_strName; }

    // A name renames the area, an empty one clears its name.
    static void m_ApplyName(CZORInterface* pInterface, const AreaRef& area, const CString& strName);
    // Posts m_ApplyName for the page's area.
    void m_PostName(CZORBaseApp_Edit* pApp, const CString& strName);
    // Shows the dialog for the area (a name in brackets, a default, shows
    // as an empty box), closes the plan menu and redraws.
    static void m_ShowFor(CZORInterface* pInterface, CNamedArea* pArea);

private:
    AreaRef m_area;
    CString m_strName;
};
