#pragma once

// The content of a pop-up menu: its rows, top to bottom, and what it knows
// of its subject (the item, wall or title it is about). A Quorin::Menu
// wraps it with a layout and is what the document holds open; the content
// builds its rows, lays them out for the menu, draws them and makes their
// click items.

#include "drawing/ClickList.h"
#include "foundation/Action.h"
#include "foundation/CString.h"
#include "geometry/UITypes.h"
#include "model/ZORObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class CClickList;
class CItemMenuBar;
class CZORDrawTextMeasurer;
class CZORDrawing;
class CZORInterface;
class CZORMapping;
class IActionQueueHost;

namespace Quorin {
class Menu;
}

class CItemMenu : public CZORObject {
public:
    CItemMenu();
    ~CItemMenu() override;

    CItemMenu(const CItemMenu&) = delete;
    CItemMenu& operator=(const CItemMenu&) = delete;

    // ---- what the kinds of menu answer ----
    // The click item's owner is this menu or one of its rows.
    virtual bool m_OwnsClickItem(const ClickItem* pClickItem) const;
    virtual bool m_IsSubjectClickItem(const ClickItem* pClickItem) const = 0;
    virtual bool m_IsWallMenu() const { return false; }
    // The menus that fill themselves add their rows here.
    virtual void m_BuildRows(CZORInterface* /*pInterface*/) {}
    // The subject's screen rectangle (null when it has none now); the two
    // numbers are the plan's internal and external wall thickness.
    virtual CRect m_GetSubjectRect(CZORMapping* pMapping, Quorin::Menu* pMenu, int nInternal, int nExternal) = 0;
    virtual void m_DrawSubject(CZORDrawing& /*drawing*/, CItemMenu* /*pContent*/, const CRect* /*pViewRect*/) {}
    // Drawn before the rows.
    virtual void m_DrawExtra(CZORDrawing& /*drawing*/, CZORMapping* /*pMapping*/) {}
    virtual void m_AddSubjectClickItems(CClickList& /*clickList*/, CZORMapping* /*pMapping*/) {}
    virtual void m_AddExtraClickItems(CClickList& /*clickList*/, CZORMapping* /*pMapping*/) {}
    // The Left and Right keys.
    virtual void m_OnArrowKey(CZORInterface* /*pInterface*/, int /*nKey*/) {}
    virtual void m_AddSpecificRows(CZORInterface* /*pInterface*/) {}

    // ---- row builders; each appends one row the menu owns ----
    void m_AddTitle(const CString& strText);
    void m_AddText(const CString& strText);
    void m_AddCommand(const CString& strText, std::unique_ptr<CAction> pAction);
    void m_AddCheckbox(const CString& strText, bool bChecked, std::unique_ptr<CAction> pAction);
    void m_AddRadioButton(const CString& strText, bool bSelected, std::unique_ptr<CAction> pAction);
    // Only after a row that is not a separator.
    void m_AddSeparator();

    // ---- rows ----
    // Deletes the rows, last first, and forgets the rectangle.
    void m_Clear();
    // The rows built again; the rectangle stays.
    void m_RebuildRows(CZORInterface* pInterface);
    int m_GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    // Null outside the range.
    CItemMenuBar* m_GetRow(int nIndex) const;
    CItemMenuBar* m_GetLastRow() const { return m_Rows.empty() ? nullptr : m_Rows.back().get(); }
    // The row's screen rectangle; the menu's for an index outside the rows.
    CRect m_GetRowRect(int nIndex) const;
    // The rows whose text is exactly the text.
    std::vector<CItemMenuBar*> m_FindRows(const CString& strText) const;
    bool m_HasTickRows() const;
    const CRect& m_GetMenuRect() const { return m_rcMenu; }
    void m_SetMenuRect(const CRect& rc) { m_rcMenu = rc; }

    // ---- choosing ----
    // Runs the rows in order until one does something; whether one did.
    bool m_RunFirstCommand(IActionQueueHost* pApp);
    // Runs the first "Delete" row; false when there is none.
    bool m_RunDeleteRow(IActionQueueHost* pApp);

    // ---- the subject, known by its serial ----
    // Whether the click item stands for the subject given last (never when
    // none was): a click item made for another object at the subject's old
    // address does not count.
    bool m_StandsForSubject(const ClickItem& item) const
    {
        return m_nSubjectSerial != 0 && item.m_GetObjectSerial() == m_nSubjectSerial;
    }

    // ---- layout (the menu object and its layouts call these) ----
    void m_RemoveTrailingSeparator();
    // The row height: the height of "A", at least the minimum, and smaller
    // (the available height shared by the rows) when the rows would not fit.
    int m_GetRowHeight(CZORDrawTextMeasurer* pMeasurer, int nAvailable, int nFontSize, int nMinRowHeight) const;
    // All rows at the uncompressed row height.
    int m_GetTotalHeight(CZORDrawTextMeasurer* pMeasurer, int nFontSize, int nMinRowHeight) const;
    // Rows stacked down from the top; each holds its text width meanwhile.
    void m_StackRows(CZORDrawTextMeasurer* pMeasurer, int nRowHeight, int nFontSize, int nTop);
    void m_SetRowExtents(const CRect& rcMenu, bool bHasTickRows);
    // The first row with the widest text; null without rows.
    CItemMenuBar* m_GetWidestRow() const;
    int m_GetTextOffset(int nTickWidth) const;

    // ---- drawing and click items ----
    void m_DrawRows(CZORDrawing& drawing, std::uint64_t nHotRow, int nCentreHeight, int nTextHeight,
                    int nTextOffset, const CRect& rcMenu, int nFontSize);
    // The menu's own click item, its rows' and its subject's.
    void m_AddClickItems(CClickList& clickList, CZORMapping* pMapping, const CRect& rcMenu);

protected:
    void m_SetSubject(const CZORObject* pSubject) { m_nSubjectSerial = pSubject ? pSubject->m_GetSerial() : 0; }

private:
    void m_AddRow(std::unique_ptr<CItemMenuBar> pRow);

    std::vector<std::unique_ptr<CItemMenuBar>> m_Rows;
    CRect m_rcMenu;
    std::uint64_t m_nSubjectSerial = 0;
};
