#pragma once

// The plan's item menu as the plan model fills it: command rows, each owning
// the action it runs when chosen, and separators between groups of rows.

#include "foundation/Action.h"
#include "foundation/CString.h"

#include <memory>
#include <vector>

class CItemMenu {
public:
    enum RowKind { kCommand, kSeparator };

    struct Row {
        RowKind m_nKind = kSeparator;
        CString m_strText;
        std::unique_ptr<CAction> m_pAction;
    };

    CItemMenu() = default;
    virtual ~CItemMenu() = default;

    CItemMenu(const CItemMenu&) = delete;
    CItemMenu& operator=(const CItemMenu&) = delete;

    // Appends a command row; the row owns the action.
    void m_AddCommand(const CString& text, std::unique_ptr<CAction> pAction);
    // Appends a separator unless the menu is empty or already ends with one.
    void m_AddSeparator();

    int m_GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    // Null outside the range.
    const Row* m_GetRow(int nIndex) const;
    // Runs the command row's action; false for a separator or a row that is
    // not there.
    bool m_Choose(int nIndex);

private:
    std::vector<Row> m_Rows;
};
