#pragma once

// "Image": one picture of the image store, centred at its own size where
// the page asks for it, dimmed while its page is inactive or its name is
// disabled.

#include "ui/UIEltObject.h"

class CUIEltImage : public CUIEltObject {
public:
    CUIEltImage() = default;
    CUIEltImage(const CUIEltImage&) = default;

    // The picture's size; 0, 0 without one.
    CSize m_GetDesiredSize(CZORDrawTextMeasurer* pMeasurer, CPNGStore* pPNGStore) override;
    CRect m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                    CPNGStore* pPNGStore, int nDPI) override;
    // "Source" is stored as the picture store's key.
    bool m_SetAttribute(const CString& strName, const CString& strValue) override;
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltImage>(*this); }
    void m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer* pParent,
                    CZORInterface* pInterface) override;
    void m_SetImageSource(const CString& strName) override { m_strImage = strName; }
    CString m_GetImageSource() const override { return m_strImage; }

private:
    CString m_strImage;
};
