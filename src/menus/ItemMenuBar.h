#pragma once

// The rows of a pop-up menu: texts, bold titles, commands, check boxes,
// radio buttons and separators. A row knows its menu and its place in it
// (offsets from the menu rectangle), measures its text, draws itself, makes
// the click item it is chosen through, and posts its action when chosen.
// The menu positions the rows; the rows only answer and paint.

#include "foundation/Action.h"
#include "foundation/CString.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"

#include <memory>
#include <utility>

class CClickList;
class CItemMenu;
class CZORDrawTextMeasurer;
class CZORDrawing;
class IActionQueueHost;

class CItemMenuBar : public CZORObject {
public:
    explicit CItemMenuBar(CItemMenu* pMenu) : m_pMenu(pMenu) {}
    ~CItemMenuBar() override = default;

    CItemMenuBar(const CItemMenuBar&) = delete;
    CItemMenuBar& operator=(const CItemMenuBar&) = delete;

    // ---- measuring, before the menu is placed ----
    virtual int m_GetHeight(int nRowHeight) const { return nRowHeight; }
    virtual int m_GetIndent() const { return 0; }
    virtual int m_GetTextWidth(CZORDrawTextMeasurer* /*pMeasurer*/, int /*nFontSize*/) const { return 0; }
    // (left offset, width) once the menu has its rectangle.
    virtual std::pair<int, int> m_GetHorizontalExtent(const CRect& rcMenu, bool bHasTickRows) const = 0;

    // ---- drawing and choosing ----
    // False, drawing nothing, when the row is not visible in the drawing.
    virtual bool m_Draw(CZORDrawing& drawing, bool bHot, int nCentreHeight, int nTextHeight, int nTextOffset,
                        const CRect& rcMenu, int nFontSize) = 0;
    virtual void m_AddClickItems(CClickList& clickList, const CRect& rcMenu) = 0;
    virtual int m_GetTextOffset(int nTickWidth) const = 0;
    // The screen point lies in the row's rectangle, edges included.
    virtual bool m_HitTest(const CPoint& pt) const = 0;
    virtual bool m_IsSeparator() const = 0;
    // The row's text is exactly "Delete".
    virtual bool m_IsDeleteRow() const = 0;
    // Posts a copy of the row's action to the queue and answers true; rows
    // without an action answer false.
    virtual bool m_Run(IActionQueueHost* /*pApp*/) { return false; }

    // ---- queries ----
    virtual CString m_GetText() const { return CString(); }
    virtual bool m_HasTickBox() const { return false; }
    virtual bool m_IsChecked() const { return false; }
    virtual void m_SetChecked(bool /*bChecked*/) {}

    void m_SetDisabled(bool b) { m_bDisabled = b; }
    bool m_IsDisabled() const { return m_bDisabled; }
    CItemMenu* m_GetMenu() const { return m_pMenu; }
    // The row on the screen: its offsets from the menu rectangle's corner.
    CRect m_GetScreenRect() const;

    // Set by the menu while it lays its rows out.
    int m_nTop = 0;
    int m_nLeft = 0;
    // The measured text width until the menu is placed, then the row's width.
    int m_nWidth = 0;
    int m_nHeight = 0;

protected:
    bool m_bDisabled = false;
    CItemMenu* m_pMenu;
};

// A row showing a text; it cannot be chosen.
class CItemMenuText : public CItemMenuBar {
public:
    CItemMenuText(CItemMenu* pMenu, const CString& strText) : CItemMenuBar(pMenu), m_strText(strText) {}

    // 4 pixels, 8 more when the text starts with a blank.
    int m_GetIndent() const override;
    // Measured as the rows are drawn: face "Tahoma", which draws as Arial.
    int m_GetTextWidth(CZORDrawTextMeasurer* pMeasurer, int nFontSize) const override;
    std::pair<int, int> m_GetHorizontalExtent(const CRect& rcMenu, bool bHasTickRows) const override;
    bool m_Draw(CZORDrawing& drawing, bool bHot, int nCentreHeight, int nTextHeight, int nTextOffset,
                const CRect& rcMenu, int nFontSize) override;
    void m_AddClickItems(CClickList& clickList, const CRect& rcMenu) override;
    int m_GetTextOffset(int /*nTickWidth*/) const override { return 6; }
    bool m_HitTest(const CPoint& pt) const override;
    bool m_IsSeparator() const override { return false; }
    bool m_IsDeleteRow() const override { return m_strText == L"Delete"; }
    CString m_GetText() const override { return m_strText; }

    virtual bool m_IsBold() const { return false; }
    virtual int m_GetTextColour() const { return 0x802020; }
    virtual int m_GetHotTextColour() const { return m_GetTextColour(); }
    virtual void m_SelectFont(CZORDrawing& drawing, int nFontSize, bool bHot) const;

protected:
    // Draws the text and answers its top, or -1 when the row is not visible.
    int m_DrawText(CZORDrawing& drawing, bool bHot, int nCentreHeight, int nTextHeight, int nTextOffset,
                   int nFontSize);

    CString m_strText;
};

class CItemMenuTitle : public CItemMenuText {
public:
    using CItemMenuText::CItemMenuText;
    bool m_IsBold() const override { return true; }
};

// A text row whose action runs when it is chosen; it owns the action.
class CItemMenuCommand : public CItemMenuText {
public:
    CItemMenuCommand(CItemMenu* pMenu, const CString& strText, std::unique_ptr<CAction> pAction)
        : CItemMenuText(pMenu, strText), m_pAction(std::move(pAction))
    {
    }

    bool m_Run(IActionQueueHost* pApp) override;
    bool m_IsBold() const override { return false; }
    int m_GetHotTextColour() const override { return 0x800000; }
    // Underlined while pressed.
    void m_SelectFont(CZORDrawing& drawing, int nFontSize, bool bHot) const override;

protected:
    std::unique_ptr<CAction> m_pAction;
};

// A command row with a tick box in the menu's left column.
class CItemMenuCheckbox : public CItemMenuCommand {
public:
    CItemMenuCheckbox(CItemMenu* pMenu, const CString& strText, bool bChecked, std::unique_ptr<CAction> pAction)
        : CItemMenuCommand(pMenu, strText, std::move(pAction)), m_bChecked(bChecked)
    {
    }

    std::pair<int, int> m_GetHorizontalExtent(const CRect& rcMenu, bool bHasTickRows) const override;
    bool m_Draw(CZORDrawing& drawing, bool bHot, int nCentreHeight, int nTextHeight, int nTextOffset,
                const CRect& rcMenu, int nFontSize) override;
    int m_GetTextOffset(int nTickWidth) const override { return nTickWidth; }
    bool m_HasTickBox() const override { return true; }
    bool m_IsChecked() const override { return m_bChecked; }
    void m_SetChecked(bool b) override { m_bChecked = b; }
    virtual CString m_GetTickImageName(bool bChecked) const;

private:
    bool m_bChecked;
};

class CItemMenuRadioButton : public CItemMenuCheckbox {
public:
    using CItemMenuCheckbox::CItemMenuCheckbox;
    CString m_GetTickImageName(bool bChecked) const override;
};

// A thin grey line between groups of rows, 8 pixels high.
class CItemMenuSeparator : public CItemMenuBar {
public:
    using CItemMenuBar::CItemMenuBar;

    int m_GetHeight(int /*nRowHeight*/) const override { return 8; }
    std::pair<int, int> m_GetHorizontalExtent(const CRect& rcMenu, bool /*bHasTickRows*/) const override
    {
        return {0, rcMenu.Width()};
    }
    bool m_Draw(CZORDrawing& drawing, bool bHot, int nCentreHeight, int nTextHeight, int nTextOffset,
                const CRect& rcMenu, int nFontSize) override;
    void m_AddClickItems(CClickList& /*clickList*/, const CRect& /*rcMenu*/) override {}
    int m_GetTextOffset(int /*nTickWidth*/) const override { return 6; }
    bool m_HitTest(const CPoint& /*pt*/) const override { return false; }
    bool m_IsSeparator() const override { return true; }
    bool m_IsDeleteRow() const override { return false; }
};
