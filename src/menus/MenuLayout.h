#pragma once

// Where an open menu is shown, how large its text and rows are, and the
// outline it is drawn with: docked at the right edge of the plan view,
// floating beside its subject with an arrow pointing at it, or above its
// subject with an arrow pointing down.

#include "geometry/UITypes.h"

#include <vector>

class CItemMenu;
class CZORDrawTextMeasurer;

namespace Quorin {

class MenuLayout {
public:
    MenuLayout() = default;
    virtual ~MenuLayout() = default;

    MenuLayout(const MenuLayout&) = delete;
    MenuLayout& operator=(const MenuLayout&) = delete;

    // The row texts' font size, the least row height, the width of the tick
    // column and the space above the first row and below the last.
    virtual int m_GetFontSize() const = 0;
    virtual int m_GetMinRowHeight() const = 0;
    virtual int m_GetTickWidth() const = 0;
    virtual int m_GetMargin() const = 0;
    // The menu rectangle for rows already stacked (each row's width holds
    // its text width), within the free area between the toolbars and the
    // view, beside the subject (possibly null).
    virtual CRect m_Place(const CItemMenu& content, CZORDrawTextMeasurer* pMeasurer, const CRect& rcFree,
                          const CRect& rcView, const CRect& rcSubject, bool bHasTickRows) = 0;
    virtual bool m_IsDocked() const = 0;
    // The polygon the menu is filled with; empty for the docked layout.
    virtual std::vector<CPoint> m_GetOutline(const CRect& rcMenu, const CRect& rcSubject) const = 0;
    // The next placement starts afresh.
    virtual void m_Reset() {}

protected:
    // The widest row's indent and text, the side gaps, and the tick column.
    int m_GetMenuWidth(const CItemMenu& content, bool bHasTickRows) const;
    // All rows uncompressed, with the margins.
    int m_GetMenuHeight(const CItemMenu& content, CZORDrawTextMeasurer* pMeasurer) const;
};

// At the right edge of the view, as tall as the free area (small screens).
class MenuLayoutDocked : public MenuLayout {
public:
    int m_GetFontSize() const override { return 16; }
    int m_GetMinRowHeight() const override { return 48; }
    int m_GetTickWidth() const override { return 20; }
    int m_GetMargin() const override { return 0; }
    CRect m_Place(const CItemMenu& content, CZORDrawTextMeasurer* pMeasurer, const CRect& rcFree,
                  const CRect& rcView, const CRect& rcSubject, bool bHasTickRows) override;
    bool m_IsDocked() const override { return true; }
    std::vector<CPoint> m_GetOutline(const CRect& /*rcMenu*/, const CRect& /*rcSubject*/) const override
    {
        return {};
    }
};

// Beside the subject, 20 pixels to its right (or left near the view's right
// edge), placed once and kept there while the menu stays open.
class MenuLayoutFloating : public MenuLayout {
public:
    int m_GetFontSize() const override { return 12; }
    int m_GetMinRowHeight() const override { return 23; }
    int m_GetTickWidth() const override { return 28; }
    int m_GetMargin() const override { return 4; }
    CRect m_Place(const CItemMenu& content, CZORDrawTextMeasurer* pMeasurer, const CRect& rcFree,
                  const CRect& rcView, const CRect& rcSubject, bool bHasTickRows) override;
    bool m_IsDocked() const override { return false; }
    std::vector<CPoint> m_GetOutline(const CRect& rcMenu, const CRect& rcSubject) const override;
    void m_Reset() override { m_bPlaced = false; }

protected:
    CPoint m_ptPlaced;
    bool m_bPlaced = false;
};

// Above the subject with the arrow pointing down at it; placed afresh at
// every layout.
class MenuLayoutBottomRight : public MenuLayoutFloating {
public:
    CRect m_Place(const CItemMenu& content, CZORDrawTextMeasurer* pMeasurer, const CRect& rcFree,
                  const CRect& rcView, const CRect& rcSubject, bool bHasTickRows) override;
    std::vector<CPoint> m_GetOutline(const CRect& rcMenu, const CRect& rcSubject) const override;
};

} // namespace Quorin
