#pragma once

// The base of the item palettes and of the main toolbar: a tap on one of its
// pictures starts adding that picture's item, and a press on one records the
// picture so that a drag from it can add the item. A page class only maps its
// element names to items (m_CreateItemToAdd).

#include "ui/UIMain.h"

class CUITTDraggableItems : public CUIMain {
public:
    using CUIMain::CUIMain;

    // Starts adding the element's item; false when the page gives none for
    // it (the base page then answers, "IfcCancel_MouseUp" among others).
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // Every picture but the debug buttons.
    bool m_IsItemButton(CUIEltObject* pElement) const override;
    bool m_IsDraggable() const override { return true; }
    // A palette picture's click item records its press for dragging; the
    // debug buttons get the plain one.
    std::unique_ptr<ClickItem> m_CreateClickItem(CUIEltObject* pElement) override;

    // The debug buttons are neither items nor draggable.
    static bool m_IsDebugButton(const CString& strName);
};

// Hands the item to the plan view's add-item start from the action queue:
// starting shows the item's hint page in the top toolbar, which deletes the
// page (and the click item) that is handling the tap.
// With bKeepPage the top toolbar keeps its page (a palette just opened).
void PostStartAddingItem(CZORBaseApp_Edit* pApp, std::unique_ptr<ItemToAdd> pItem, bool bKeepPage = false);
