#pragma once

// The base of the text elements: one line of text with its font, colour
// and alignment, measured with the face it is drawn with. Colours here are
// the drawing's (0x00BBGGRR); the marker 0x010000 means "no colour of its
// own" and draws black.

#include "ui/UIEltObject.h"

class CUIEltText : public CUIEltObject {
public:
    static constexpr int kNoColour = 0x010000;

    CUIEltText() = default;
    CUIEltText(const CUIEltText&) = default;

    CSize m_GetDesiredSize(CZORDrawTextMeasurer* pMeasurer, CPNGStore* pPNGStore) override;
    CRect m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                    CPNGStore* pPNGStore, int nDPI) override;
    void m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode) override;
    // The font and colour attributes go to the children first, so that runs
    // inherit them; the element's own come after.
    bool m_SetAttribute(const CString& strName, const CString& strValue) override;
    CUIEltText* m_AsText() override { return this; }
    CString m_GetDisplayText() const override { return m_strText; }
    void m_DrawSelf(Quorin::IDrawing& drawing, CUIMain* pPage, UIEltContainer* pParent,
                    CZORInterface* pInterface) override;
    int m_GetFontSize() const override { return m_nFontSize == 0 ? 12 : m_nFontSize; }
    CString m_GetFontFamily() const override;
    CString m_GetFontWeight() const override;
    void m_SetText(const CString& text) override { m_strText = text; }
    virtual int m_GetTextColour(CZORInterface* pInterface, CUIMain* pPage, int nInherited) const;
    virtual bool m_IsItalic() const { return false; }

    void m_SetForeground(int nColour) { m_nForeground = nColour; }
    int m_GetForeground() const { return m_nForeground; }
    const CString& m_GetTextDecorations() const { return m_strTextDecorations; }

    // A "Foreground" text as a drawing colour: the last six characters as
    // red, green and blue pairs; a shorter text white for "White", else
    // black.
    static int m_ReadForeground(const CString& strValue);
    // The family a text is measured with: the face it is drawn with.
    static CString m_MeasuringFamily(const CString& strFamily);
    // The drawing's face code of a family: 0 Tahoma, 2 Segoe UI, else 1.
    static int m_FaceCode(const CString& strFamily);

protected:
    // Sets the font and colour and draws the text at the point, as every
    // text element and the check box's label do.
    void m_DrawTextAt(Quorin::IDrawing& drawing, CZORInterface* pInterface, CUIMain* pPage,
                      UIEltContainer* pParent, const CPoint& pt) const;
    // The element's rectangle narrowed about its centre to its measured
    // width.
    CRect m_NarrowedRect() const;
    // Whether the interface's current click item is this element or one
    // that contains it, and this element is enabled: a pressed link is
    // underlined.
    bool m_IsPressedSelection(CZORInterface* pInterface, CUIMain* pPage) const;

    CString m_strText;
    CString m_strFontFamily;
    CString m_strFontStyle;
    CString m_strTextDecorations;
    int m_nFontSize = 0;
    CString m_strFontWeight;
    int m_nForeground = kNoColour;
    CString m_strTextAlignment;
};
