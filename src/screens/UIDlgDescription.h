#pragma once

// The description page: the phrase panel of the application's description
// contents drawn inside "rectDescription", where presses tick phrases, open
// links and sub-descriptions; OK closes an open sub-description, else
// commits the ticked phrases to the item; "Edit" (dimmed and inert while a
// sub-description is open) commits them and opens the free-text page. The
// page keeps its item by id; the contents are the application's.

#include "screens/DialogSupport.h"
#include "ui/UIMain.h"

#include <cstdint>

class CContents;

class CUIDlgDescription : public CUIDialog {
public:
    // The panel lies this far inside "rectDescription" on every side.
    static constexpr int kPanelInset = 13;

    explicit CUIDlgDescription(int32_t nItemId);

    // Every section is laid out afresh for the page's present size.
    void m_OnShow(CZORInterface* pInterface, bool bExtensionView) override;
    // A press goes to the phrase panel and is not swallowed, so the
    // buttons still receive it.
    bool m_OnPressAt(CZORInterface* pInterface, const CPoint& pt) override;
    // Movement with the button down drags over the phrases.
    bool m_OnDragAt(CZORInterface* pInterface, bool bPressed, const CPoint& pt) override;
    bool m_OnReleaseAt(CZORInterface* pInterface, const CPoint& pt) override;
    void m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool bEPCMode,
                bool bExtensionView, int nDPI) override;
    void m_PrepareToDrawUIMain(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                               CZORInterface* pInterface, bool bModal, bool bEPCMode, bool bExtensionView,
                               int nDPI) override;
    void m_SetRect(const CRect& rc) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // "edit" while a sub-description is open.
    bool m_IsDisabled(const CString& strName, CZORInterface* pInterface) const override;

    int32_t m_GetItemId() const { return m_nItemId; }
    // "rectDescription" less kPanelInset; empty before the layout.
    CRect m_GetPanelRect() const;

private:
    CContents* m_GetContents() const;
    void m_PressPanel(CZORInterface* pInterface, const CPoint& pt);

    int32_t m_nItemId;
};
