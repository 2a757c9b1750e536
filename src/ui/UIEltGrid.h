#pragma once

// "Grid": rows and columns of fixed, content ("Auto") or star sizes, each
// child in the cell named by its Grid.Row and Grid.Column, optionally over
// several columns. A fixed size is a lower bound; star rows and columns
// share what the fixed ones leave.

#include "ui/UIEltObject.h"

#include <vector>

class CUIEltGrid : public CUIEltObject {
public:
    struct RowDefinition {
        CString m_strHeight;
        CString m_strMinHeight;
        CString m_strMaxHeight;
        int m_nHeight = 0;
    };
    struct ColumnDefinition {
        CString m_strMinWidth;
        CString m_strMaxWidth;
        int m_nWidth = 0;
        CString m_strWidth;
    };
    struct Cell {
        int m_nWidth = 0;
        int m_nHeight = 0;
        CRect m_rc;
    };
    // Star weights are kept within this bound.
    static constexpr int kMaxWeight = 1000;

    CUIEltGrid() = default;
    CUIEltGrid(const CUIEltGrid&) = default;

    CSize m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, bool bStore, bool bRecurse) override;
    CRect m_Arrange(UIEltContainer* pParent, const CRect& rcAvailable, bool bPlace, bool bRecurse,
                    CPNGStore* pPNGStore, int nDPI) override;
    CString m_GetHorizontalAlignment() const override;
    CString m_GetVerticalAlignment() const override;
    void m_Load(CUIRoot* pUIRoot, const MarkupNode& node, CUIMain* pPage, bool bEPCMode) override;
    void m_LoadChildDefinitions(const CString& strProperty, const MarkupNode& node) override;
    bool m_HasVisibleArea() const override { return m_background.m_nKind != UIBrush::kNone; }
    std::unique_ptr<CUIEltObject> m_Clone() const override { return std::make_unique<CUIEltGrid>(*this); }
    CRect m_GetContentOffset() const override;

    int m_GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    int m_GetColumnCount() const { return static_cast<int>(m_Columns.size()); }
    const Cell& m_GetCell(int nRow, int nColumn) const;
    const RowDefinition& m_GetRow(int nRow) const { return m_Rows[static_cast<size_t>(nRow)]; }
    const ColumnDefinition& m_GetColumn(int nColumn) const { return m_Columns[static_cast<size_t>(nColumn)]; }

    // A size text: a star answers its weight (1 to kMaxWeight), anything
    // else 0.
    static int m_StarWeight(const CString& strSize);

private:
    bool m_HasCell(const CUIEltObject& child) const;
    // Shares the length between star entries; the last entry takes the
    // remainder when it is a star.
    static void m_Share(int nLength, int nDesired, const std::vector<CString>& sizes,
                        const std::vector<CSize>& measured, bool bWidths, std::vector<int>& result);

    std::vector<RowDefinition> m_Rows;
    std::vector<ColumnDefinition> m_Columns;
    std::vector<Cell> m_Cells;
    std::vector<CSize> m_RowSizes;
    std::vector<CSize> m_ColumnSizes;
};
