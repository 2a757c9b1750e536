#pragma once

// A dialog whose content is built by program code rather than loaded from
// a page text: a shadowed, framed gradient panel over the dimmed screen,
// holding an ordered list of dialog elements (texts, a text box, buttons).

#include "ui/UIMain.h"

#include "foundation/Action.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quorin {

class DialogElement;

class UICppDialog : public CUIDialog {
public:
    static constexpr int kSideMargin = 25;
    static constexpr int kButtonRowGap = 25;
    static constexpr int kButtonGap = 40;

    UICppDialog();
    // A dialog made by page name, so that the dialogs group finds it again.
    explicit UICppDialog(const CString& strName);
    ~UICppDialog() override;

    // ---- the page operations ----
    void m_Draw(IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool bEPCMode, bool bExtensionView,
                int nDPI) override;
    void m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                         CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bModal, bool bEPCMode,
                         bool bExtensionView, int nDPI) override;
    bool m_AllowsSelection() const override { return false; }
    // Its content is made in code: it has no tree to wait for.
    bool m_IsDrawable() const override { return true; }
    // Every press goes to the elements' own click items.
    bool m_OnMouseUp(CUIEltObject*, CZORBaseApp_Edit*) override { return false; }
    // The pointer router's last point, which the buttons are lit by; it
    // comes through the interface, so without one no button is lit.
    virtual CPoint m_GetPointerPoint(CZORInterface* pInterface) const;

    // ---- building ----
    const CRect& m_GetDialogRect() const { return m_rcDialog; }
    // Width x height centred on the rectangle's centre point.
    void m_CentreIn(const CRect& rc, int nWidth, int nHeight);
    // The same height, its top at half the rectangle's centre less half
    // the dialog's height.
    void m_MoveToUpperHalf(const CRect& rc);
    // White bold 16-point text centred on (half the width, 25).
    void m_AddTitle(const CString& text, CZORDrawTextMeasurer* pMeasurer);
    // A text of its measured size (Arial) centred on the point.
    void m_AddText(const CPoint& ptCentre, const CString& text, int nColour, int nSize, int nStyle,
                   CZORDrawTextMeasurer* pMeasurer);
    void m_AddTextButton(const CRect& rc, const CString& strCaption, int nFrameColour, int nFillColour,
                         int nTextColour, std::unique_ptr<CAction> pAction, std::function<bool()> fnEnabled,
                         const CString& strKey);
    void m_AddElement(std::unique_ptr<DialogElement> pElement);
    // The first element of that name; none when no element bears it.
    DialogElement* m_FindElement(const CString& strName) const;
    // The elements go from the last to the first.
    void m_ClearElements();
    void m_PlaceElements(CZORInterface* pInterface);
    // 25 below the last element; 25 without elements.
    int m_GetNextTop() const;
    int m_GetElementCount() const { return static_cast<int>(m_Elements.size()); }
    DialogElement* m_GetElement(int nIndex) const { return m_Elements[static_cast<size_t>(nIndex)].get(); }

private:
    CRect m_rcDialog;
    std::vector<std::unique_ptr<DialogElement>> m_Elements;
};

} // namespace Quorin
