#pragma once

// "tt_main", the main toolbar: a strip of the item families' buttons and the
// three wall tools. A tap on a family button chooses its default item and
// opens the family's palette under it; the wall tools also start by key.
// While an item waits to be placed the strip is drawn dimmed.

#include "screens/UITTPalette.h"

class CUITopToolbar : public CUITTPalette {
public:
    CUITopToolbar();

    // While an item waits to be placed and no palette of the strip is open.
    bool m_IsInactive(CZORInterface* pInterface) const override;
    // The wall tools are made as tool pictures that take their key.
    std::unique_ptr<CUIEltObject> m_CreateElement(CUIRoot* pUIRoot, UIEltContainer* pParent,
                                                  CZORInterface* pInterface, const CString& strTag,
                                                  const CString& strName) override;
    // Opens the button's palette below the toolbar: under the button's left
    // edge for doors, windows and stairs, centred on it for the others.
    bool m_OpenSubToolbar(CZORInterface* pInterface, CUIEltObject* pElement) override;
    bool m_HasSubToolbar(CUIEltObject* pElement) const override;
    // A family button chose its item when its palette opened; the other
    // buttons as the palettes' pictures.
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    bool m_IsDraggable() const override { return false; }

    // The palette a button opens and whether it opens at the left; empty
    // for a button without one.
    static CString m_GetPaletteOf(const CString& strButton, bool* pbLeft = nullptr);
};
