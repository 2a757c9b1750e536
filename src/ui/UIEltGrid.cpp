/*
 * Lays out children in a table of rows and columns. Loading gathers the definitions, m_Measure
 * finds what each cell, row and column needs, and m_Arrange splits the real rectangle with m_Share
 * and hands the cells' rectangles to the children. The measured sizes are the link between the two
 * passes, so m_Measure has to run before m_Arrange and again after a change of content. The cells
 * lie in one flat vector, row after row, whose length must stay rows times columns.
 */
#include "ui/UIEltGrid.h"

#include "documents/MarkupNode.h"
#include "foundation/Text.h"

#include <algorithm>

namespace {

// The size text of a row or column: empty counts as one star.
CString sizeText(const CString& strSize)
{
    return strSize.IsEmpty() ? CString(L"*") : strSize;
}

} // namespace

int CUIEltGrid::m_StarWeight(const CString& strSize)
{
    // The empty test comes first because the index of the last character would wrap around on an
    // empty text.
    if (strSize.IsEmpty() || strSize[strSize.size() - 1] != L'*')
        return 0;
    // The clamp keeps a star's weight apart from the 0 that means "no star": "2*" gives 2, "0*"
    // gives 1 and "5000*" gives 1000.
    const int weight = Text::m_String2Int(strSize.Left(strSize.GetLength() - 1).imp);
    return std::clamp(weight, 1, kMaxWeight);
}

void CUIEltGrid::m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode)
{
    // The base reads the markup and calls m_LoadChildDefinitions on the way, so whether
    // definitions are lacking is known only afterwards.
    CUIEltObject::m_Load(pUIRoot, node, pPage, bEPCMode);
    // With no definitions the grid is a single star cell, reached as row 0, column 0; the cell
    // vector is thus not empty.
    if (m_Rows.empty())
        m_Rows.push_back(RowDefinition{CString(L"*"), CString(), CString(), 0});
    if (m_Columns.empty())
        m_Columns.emplace_back();
    m_Cells.assign(m_Rows.size() * m_Columns.size(), Cell());
}

void CUIEltGrid::m_LoadChildDefinitions(const CString& strProperty, const MarkupNode& node)
{
    // Other element names are passed over. The brace lists follow the member order of the structs;
    // in ColumnDefinition the pixel width stands before the width text, so reordering members
    // breaks them.
    for (const auto& pChild : node.m_Children) {
        if (strProperty == L"RowDefinitions" && pChild->m_strName == L"RowDefinition")
            m_Rows.push_back(RowDefinition{pChild->m_GetAttribute(CString(L"Height")),
                                           pChild->m_GetAttribute(CString(L"MinHeight")),
                                           pChild->m_GetAttribute(CString(L"MaxHeight")), 0});
        else if (strProperty == L"ColumnDefinitions" && pChild->m_strName == L"ColumnDefinition")
            m_Columns.push_back(ColumnDefinition{pChild->m_GetAttribute(CString(L"MinWidth")),
                                                 pChild->m_GetAttribute(CString(L"MaxWidth")), 0,
                                                 pChild->m_GetAttribute(CString(L"Width"))});
    }
}

const CUIEltGrid::Cell& CUIEltGrid::m_GetCell(int nRow, int nColumn) const
{
    // With 3 columns, row 1 and column 2 give index 5. The indices are not checked here; callers
    // stay within the counts or ask m_HasCell first.
    return m_Cells[static_cast<size_t>(nRow) * m_Columns.size() + static_cast<size_t>(nColumn)];
}

bool CUIEltGrid::m_HasCell(const CUIEltObject& child) const
{
    // A child that names neither row nor column keeps -1 for both and has no cell. The span plays
    // no part in this test.
    return child.m_GetGridRow() >= 0 && child.m_GetGridColumn() >= 0 && child.m_GetGridRow() < m_GetRowCount() &&
           child.m_GetGridColumn() < m_GetColumnCount();
}

CString CUIEltGrid::m_GetHorizontalAlignment() const
{
    // Replaces the base rule, which would centre an element of fixed width: a grid without an
    // alignment of its own stretches.
    return m_strHorizontalAlignment.IsEmpty() ? CString(L"Stretch") : m_strHorizontalAlignment;
}

CString CUIEltGrid::m_GetVerticalAlignment() const
{
    return m_strVerticalAlignment.IsEmpty() ? CString(L"Stretch") : m_strVerticalAlignment;
}

CRect CUIEltGrid::m_GetContentOffset() const
{
    return m_Children.empty() ? CRect() : m_Children.front()->m_GetContentOffset();
}

CSize CUIEltGrid::m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool, bool)
{
    // The recursing call goes first and its result is dropped, since the loop below reads the
    // children's measured sizes. The second call supplies the grid's own size.
    UIEltContainer::m_Measure(pPNGStore, pMeasurer, false, true);
    CSize own = UIEltContainer::m_Measure(pPNGStore, pMeasurer, false, false);
    // Every measure starts afresh.
    m_Cells.assign(m_Rows.size() * m_Columns.size(), Cell());
    m_RowSizes.clear();
    m_ColumnSizes.clear();
    for (const auto& pChild : m_Children) {
        const CSize sz = pChild->m_GetMeasuredSize();
        if (m_HasCell(*pChild)) {
            // Children sharing a cell do not add up; the largest width and height count. A child
            // spanning columns counts with its whole width in its first column.
            Cell& cell = m_Cells[static_cast<size_t>(pChild->m_GetGridRow()) * m_Columns.size() +
                                 static_cast<size_t>(pChild->m_GetGridColumn())];
            cell.m_nWidth = std::max(cell.m_nWidth, sz.cx);
            cell.m_nHeight = std::max(cell.m_nHeight, sz.cy);
        } else {
            // A child without a cell widens only the grid as a whole, not a row or column.
            own.cx = std::max(own.cx, sz.cx);
            own.cy = std::max(own.cy, sz.cy);
        }
    }
    long long sumHeights = 0;
    for (int r = 0; r < m_GetRowCount(); ++r) {
        CSize row;
        for (int c = 0; c < m_GetColumnCount(); ++c) {
            row.cx = m_AddPixels(row.cx, m_GetCell(r, c).m_nWidth);
            row.cy = std::max(row.cy, m_GetCell(r, c).m_nHeight);
        }
        const CString height = sizeText(m_Rows[static_cast<size_t>(r)].m_strHeight);
        // A fixed height is a lower bound: a row of "40" whose tallest cell needs 55 becomes 55. A
        // star row enters with its content height alone.
        if (m_StarWeight(height) == 0)
            row.cy = std::max(row.cy, m_ReadPixels(height));
        m_RowSizes.push_back(row);
        sumHeights += row.cy;
    }
    long long sumWidths = 0;
    for (int c = 0; c < m_GetColumnCount(); ++c) {
        CSize column;
        for (int r = 0; r < m_GetRowCount(); ++r) {
            column.cy = m_AddPixels(column.cy, m_GetCell(r, c).m_nHeight);
            column.cx = std::max(column.cx, m_GetCell(r, c).m_nWidth);
        }
        const CString width = sizeText(m_Columns[static_cast<size_t>(c)].m_strWidth);
        if (m_StarWeight(width) == 0)
            column.cx = std::max(column.cx, m_ReadPixels(width));
        m_ColumnSizes.push_back(column);
        sumWidths += column.cx;
    }
    // The cells and the children outside them overlie one another, so the larger extent counts,
    // not their sum; the margins are added once.
    m_szMeasured = CSize(m_AddPixels(std::max<long long>(own.cx, sumWidths), m_nMargin[kLeft] + m_nMargin[kRight]),
                         m_AddPixels(std::max<long long>(own.cy, sumHeights), m_nMargin[kTop] + m_nMargin[kBottom]));
    return m_szMeasured;
}

// Fixed entries get their measured size first, stars split the rest by weight. For length 300,
// desired 200 and sizes "100", "*", "2*" with the first measured at 100, the unit is 200 / 3 = 66;
// the results are 100, 66 and 134.
void CUIEltGrid::m_Share(int nLength, int nDesired, const std::vector<CString>& sizes,
                         const std::vector<CSize>& measured, bool bWidths, std::vector<int>& result)
{
    const size_t n = sizes.size();
    result.assign(n, 0);
    const auto measuredOf = [&](size_t i) { return i < measured.size() ? (bWidths ? measured[i].cx : measured[i].cy) : 0; };
    // Too little room: stars are ignored and entries keep their measured sizes, so the total may
    // exceed the length.
    if (nLength < nDesired) {
        for (size_t i = 0; i < n; ++i)
            result[i] = measuredOf(i);
        return;
    }
    long long totalWeight = 0;
    long long fixedTotal = 0;
    for (size_t i = 0; i < n; ++i) {
        const int weight = m_StarWeight(sizes[i]);
        if (weight > 0) {
            totalWeight += weight;
        } else {
            result[i] = measuredOf(i);
            fixedTotal += result[i];
        }
    }
    // Without stars the surplus stays unused, and the division below would be by zero.
    if (totalWeight <= 0)
        return;
    const long long unit = (nLength - fixedTotal) / totalWeight;
    long long given = 0;
    for (size_t i = 0; i < n; ++i) {
        const int weight = m_StarWeight(sizes[i]);
        if (weight == 0)
            continue;
        // Rounding loss goes to the last entry only if that is a star. In 151 pixels, "*", "*",
        // "50" give 50 each and one pixel stays free.
        const long long share = i + 1 == n ? nLength - fixedTotal - given : weight * unit;
        result[i] = m_AddPixels(share, 0);
        given += share;
    }
}

CRect CUIEltGrid::m_Arrange(UIEltContainer*, const CRect& rcAvailable, bool, bool, CPNGStore* pPNGStore, int nDPI)
{
    const CRect result = m_ArrangeBase(rcAvailable, true, false, pPNGStore, nDPI);
    // A grid that is not visible stops here, before its cells and children are placed.
    if (m_GetVisibility() != L"Visible")
        return result;
    std::vector<CString> widths;
    for (const ColumnDefinition& column : m_Columns)
        widths.push_back(sizeText(column.m_strWidth));
    std::vector<CString> heights;
    for (const RowDefinition& row : m_Rows)
        heights.push_back(sizeText(row.m_strHeight));
    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
    m_Share(m_rc.Width(), m_szMeasured.cx, widths, m_ColumnSizes, true, columnWidths);
    m_Share(m_rc.Height(), m_szMeasured.cy, heights, m_RowSizes, false, rowHeights);
    // The shares are kept in the definitions too, where m_GetColumn and m_GetRow show them to
    // callers.
    for (size_t c = 0; c < m_Columns.size(); ++c)
        m_Columns[c].m_nWidth = columnWidths[c];
    for (size_t r = 0; r < m_Rows.size(); ++r)
        m_Rows[r].m_nHeight = rowHeights[r];

    int y = m_rc.top;
    for (size_t r = 0; r < m_Rows.size(); ++r) {
        int x = m_rc.left;
        for (size_t c = 0; c < m_Columns.size(); ++c) {
            m_Cells[r * m_Columns.size() + c].m_rc =
                CRect(x, y, m_AddPixels(x, columnWidths[c]), m_AddPixels(y, rowHeights[r]));
            x = m_AddPixels(x, columnWidths[c]);
        }
        y = m_AddPixels(y, rowHeights[r]);
    }
    for (const auto& pChild : m_Children) {
        // Without a cell, the child is offered the grid's whole rectangle.
        CRect rcChild = m_rc;
        if (m_HasCell(*pChild)) {
            const int row = pChild->m_GetGridRow();
            const int column = pChild->m_GetGridColumn();
            rcChild = m_GetCell(row, column).m_rc;
            // The span is cut at the last column, and a span below 1 counts as 1: with 4 columns,
            // column 2 and span 5 end at column 3.
            const int last = std::min(m_GetColumnCount() - 1, column + std::max(pChild->m_GetGridColumnSpan(), 1) - 1);
            for (int c = column + 1; c <= last; ++c)
                rcChild.right = m_AddPixels(rcChild.right, columnWidths[static_cast<size_t>(c)]);
        }
        pChild->m_Arrange(this, rcChild, true, true, pPNGStore, nDPI);
    }
    // When the base gave no rectangle of its own or just the offered one, a sole child's rectangle
    // is the closer answer.
    if (m_Children.size() == 1 && (result.IsRectNull() || result == rcAvailable))
        return m_Children.front()->m_GetRect();
    return result;
}
