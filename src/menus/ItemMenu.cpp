/*
 * Holds the rows of a pop-up menu and does the work on them: building, finding, running, laying
 * out, drawing and making click items. The rows are owned in one vector whose order is the order
 * on screen. Layout goes in steps: m_GetRowHeight picks a height, m_StackRows places the rows and
 * leaves their text widths in them, and m_SetRowExtents then replaces those with the final left
 * edges and widths. Drawing and click items use the rectangles that result.
 */
#include "menus/ItemMenu.h"

#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "menus/ItemMenuBar.h"
#include "menus/MenuClickItems.h"

#include <algorithm>

CItemMenu::CItemMenu() = default;

CItemMenu::~CItemMenu()
{
    // Goes through m_Clear so that the rows are deleted last first, an order std::vector does not
    // promise for its own elements.
    m_Clear();
}

bool CItemMenu::m_OwnsClickItem(const ClickItem* pClickItem) const
{
    // By the owner's serial: the item may be older than a row now at its
    // owner's address.
    if (pClickItem == nullptr)
        return false;
    // The menu's own click item, covering its whole rectangle, counts as well as those of the
    // rows.
    if (pClickItem->m_StandsFor(this))
        return true;
    return std::any_of(m_Rows.begin(), m_Rows.end(),
                       [pClickItem](const auto& pRow) { return pClickItem->m_StandsFor(pRow.get()); });
}

// ---- row builders ----

void CItemMenu::m_AddRow(std::unique_ptr<CItemMenuBar> pRow)
{
    m_Rows.push_back(std::move(pRow));
}

void CItemMenu::m_AddTitle(const CString& strText)
{
    m_AddRow(std::make_unique<CItemMenuTitle>(this, strText));
}

void CItemMenu::m_AddText(const CString& strText)
{
    m_AddRow(std::make_unique<CItemMenuText>(this, strText));
}

void CItemMenu::m_AddCommand(const CString& strText, std::unique_ptr<CAction> pAction)
{
    m_AddRow(std::make_unique<CItemMenuCommand>(this, strText, std::move(pAction)));
}

void CItemMenu::m_AddCheckbox(const CString& strText, bool bChecked, std::unique_ptr<CAction> pAction)
{
    m_AddRow(std::make_unique<CItemMenuCheckbox>(this, strText, bChecked, std::move(pAction)));
}

void CItemMenu::m_AddRadioButton(const CString& strText, bool bSelected, std::unique_ptr<CAction> pAction)
{
    m_AddRow(std::make_unique<CItemMenuRadioButton>(this, strText, bSelected, std::move(pAction)));
}

void CItemMenu::m_AddSeparator()
{
    // Dropped at the top and after another separator, so callers can end each optional group with
    // one without checking what came before.
    if (m_Rows.empty() || m_Rows.back()->m_IsSeparator())
        return;
    m_AddRow(std::make_unique<CItemMenuSeparator>(this));
}

// ---- rows ----

void CItemMenu::m_Clear()
{
    while (!m_Rows.empty())
        m_Rows.pop_back();
    m_rcMenu = CRect();
}

// Pointers from m_GetRow, m_FindRows or m_GetWidestRow are invalid after this, as the old rows are
// deleted. The menu rectangle and the subject are kept.
void CItemMenu::m_RebuildRows(CZORInterface* pInterface)
{
    while (!m_Rows.empty())
        m_Rows.pop_back();
    m_BuildRows(pInterface);
}

CItemMenuBar* CItemMenu::m_GetRow(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_GetRowCount())
        return nullptr;
    return m_Rows[static_cast<size_t>(nIndex)].get();
}

CRect CItemMenu::m_GetRowRect(int nIndex) const
{
    const CItemMenuBar* pRow = m_GetRow(nIndex);
    // An index outside the rows falls back to the whole menu's rectangle, so callers always get
    // one.
    return pRow ? pRow->m_GetScreenRect() : m_rcMenu;
}

// Several rows may share a text, so all matches are returned, in row order. The menu still owns
// them.
std::vector<CItemMenuBar*> CItemMenu::m_FindRows(const CString& strText) const
{
    std::vector<CItemMenuBar*> rows;
    for (const auto& pRow : m_Rows) {
        if (pRow->m_GetText() == strText)
            rows.push_back(pRow.get());
    }
    return rows;
}

bool CItemMenu::m_HasTickRows() const
{
    return std::any_of(m_Rows.begin(), m_Rows.end(), [](const auto& pRow) { return pRow->m_HasTickBox(); });
}

// ---- choosing ----

bool CItemMenu::m_RunFirstCommand(IActionQueueHost* pApp)
{
    for (int i = 0; i < m_GetRowCount(); ++i) {
        // A row that does nothing returns false, and the search goes on to the next one.
        if (m_Rows[static_cast<size_t>(i)]->m_Run(pApp))
            return true;
    }
    return false;
}

bool CItemMenu::m_RunDeleteRow(IActionQueueHost* pApp)
{
    for (const auto& pRow : m_Rows) {
        if (pRow->m_IsDeleteRow()) {
            pRow->m_Run(pApp);
            // True because a "Delete" row was found, whatever its run returned; m_RunFirstCommand
            // goes by the result instead.
            return true;
        }
    }
    return false;
}

// ---- layout ----

void CItemMenu::m_RemoveTrailingSeparator()
{
    // One removal is enough, since m_AddSeparator refuses to put two in a row.
    if (!m_Rows.empty() && m_Rows.back()->m_IsSeparator())
        m_Rows.pop_back();
}

int CItemMenu::m_GetRowHeight(CZORDrawTextMeasurer* pMeasurer, int nAvailable, int nFontSize,
                              int nMinRowHeight) const
{
    // Without a measurer the minimum is used as it stands.
    int nHeight = nMinRowHeight;
    if (pMeasurer != nullptr) {
        const int nText =
            pMeasurer->m_MeasureText(CString(L"A"), CString(L"Arial"), false, false, 1, static_cast<float>(nFontSize)).cy;
        nHeight = std::max(nText, nMinRowHeight);
    }
    // An available height of 0 or less means no limit, which m_GetTotalHeight relies on.
    if (nAvailable > 0 && !m_Rows.empty()) {
        int nTotal = 0;
        for (const auto& pRow : m_Rows)
            nTotal += pRow->m_GetHeight(nHeight);
        if (nTotal > nAvailable)
            nHeight = nAvailable / m_GetRowCount();
    }
    return nHeight;
}

int CItemMenu::m_GetTotalHeight(CZORDrawTextMeasurer* pMeasurer, int nFontSize, int nMinRowHeight) const
{
    // Passing 0 as the available height skips the squeezing, so this is the height the menu would
    // like to have.
    const int nRowHeight = m_GetRowHeight(pMeasurer, 0, nFontSize, nMinRowHeight);
    int nTotal = 0;
    for (const auto& pRow : m_Rows)
        nTotal += pRow->m_GetHeight(nRowHeight);
    return nTotal;
}

void CItemMenu::m_StackRows(CZORDrawTextMeasurer* pMeasurer, int nRowHeight, int nFontSize, int nTop)
{
    int nY = nTop;
    for (const auto& pRow : m_Rows) {
        pRow->m_nTop = nY;
        pRow->m_nHeight = pRow->m_GetHeight(nRowHeight);
        pRow->m_nLeft = pRow->m_GetIndent();
        // Only the text width for now, which is what m_GetWidestRow compares. It must be asked
        // before m_SetRowExtents overwrites these values.
        pRow->m_nWidth = pRow->m_GetTextWidth(pMeasurer, nFontSize);
        nY += pRow->m_nHeight;
    }
}

// Changes the left edge and width only; the tops and heights from m_StackRows stay.
void CItemMenu::m_SetRowExtents(const CRect& rcMenu, bool bHasTickRows)
{
    for (const auto& pRow : m_Rows) {
        const std::pair<int, int> extent = pRow->m_GetHorizontalExtent(rcMenu, bHasTickRows);
        pRow->m_nLeft = extent.first;
        pRow->m_nWidth = extent.second;
    }
}

CItemMenuBar* CItemMenu::m_GetWidestRow() const
{
    CItemMenuBar* pWidest = nullptr;
    for (const auto& pRow : m_Rows) {
        // Strictly greater, so the first of several equally wide rows wins. The comparison finds
        // the widest text only between m_StackRows and m_SetRowExtents.
        if (pWidest == nullptr || pRow->m_nWidth > pWidest->m_nWidth)
            pWidest = pRow.get();
    }
    return pWidest;
}

// The largest offset asked for by a row, and never below 0. Using one value for the whole menu
// lets the texts line up when only some rows need room for a tick.
int CItemMenu::m_GetTextOffset(int nTickWidth) const
{
    int nOffset = 0;
    for (const auto& pRow : m_Rows)
        nOffset = std::max(nOffset, pRow->m_GetTextOffset(nTickWidth));
    return nOffset;
}

// ---- drawing and click items ----

void CItemMenu::m_DrawRows(CZORDrawing& drawing, std::uint64_t nHotRow, int nCentreHeight, int nTextHeight,
                           int nTextOffset, const CRect& rcMenu, int nFontSize)
{
    drawing.m_SetPenColour(0);
    drawing.m_SetBrushColour(0xFAFAFA);
    for (const auto& pRow : m_Rows) {
        // The hot row is known by serial, with 0 meaning none. A serial left over from a deleted
        // row matches nothing, where a kept pointer could dangle.
        if (drawing.m_IsVisible(pRow->m_GetScreenRect()))
            pRow->m_Draw(drawing, nHotRow != 0 && pRow->m_GetSerial() == nHotRow, nCentreHeight, nTextHeight, nTextOffset, rcMenu, nFontSize);
    }
}

void CItemMenu::m_AddClickItems(CClickList& clickList, CZORMapping* pMapping, const CRect& rcMenu)
{
    // Added first and over the whole menu, so the gaps between rows and the disabled rows, which
    // add no click item below, still belong to the menu.
    clickList.m_Add(std::make_unique<ItemMenuClickItem>(this, rcMenu));
    for (const auto& pRow : m_Rows) {
        if (!pRow->m_IsDisabled())
            pRow->m_AddClickItems(clickList, rcMenu);
    }
    // The subject's click items come last, after the menu's and the rows'. A menu kind that does
    // not override this adds none.
    m_AddSubjectClickItems(clickList, pMapping);
}
