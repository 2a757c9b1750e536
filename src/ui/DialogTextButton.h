#pragma once

// A framed button with a centred caption. Under the pointer its frame is
// lightened and drawn 2 wide over a darkened fill; disabled, its frame and
// caption are darkened.

#include "ui/DialogClickableElement.h"

namespace Quorin {

class DialogTextButton : public DialogClickableElement {
public:
    DialogTextButton(UICppDialog* pOwner, const CRect& rc, const CString& strCaption, int nFrameColour,
                     int nFillColour, int nTextColour, std::unique_ptr<CAction> pAction, EnabledTest fnEnabled,
                     const CString& strKey)
        : DialogClickableElement(pOwner, rc, std::move(pAction), std::move(fnEnabled), strKey)
        , m_strCaption(strCaption)
        , m_nFrameColour(nFrameColour)
        , m_nFillColour(nFillColour)
        , m_nTextColour(nTextColour)
    {
    }

    void m_DrawElement(IDrawing& drawing, CZORObject* pSelected, CZORInterface* pInterface, UICppDialog* pDialog,
                       const CPoint& ptOrigin) override;
    void m_Place(CZORInterface*, const CPoint& ptOrigin) override { m_rcScreen = m_rc + ptOrigin; }
    void m_AddClickItems(CClickList& clickList) override;
    CString m_GetName() const override { return m_strCaption; }

    const CRect& m_GetPlacedRect() const { return m_rcScreen; }

    // Each of red, green and blue moved toward 255 by the factor less 1, or
    // multiplied by the factor; truncated.
    static int m_Lighten(int nColour, double dFactor);
    static int m_Darken(int nColour, double dFactor);

private:
    CString m_strCaption;
    int m_nFrameColour;
    int m_nFillColour;
    int m_nTextColour;
    int m_nFontSize = 14;
    CRect m_rcScreen;
};

} // namespace Quorin
