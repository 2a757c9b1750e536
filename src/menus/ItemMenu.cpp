#include "menus/ItemMenu.h"

void CItemMenu::m_AddCommand(const CString& text, std::unique_ptr<CAction> pAction)
{
    Row row;
    row.m_nKind = kCommand;
    row.m_strText = text;
    row.m_pAction = std::move(pAction);
    m_Rows.push_back(std::move(row));
}

void CItemMenu::m_AddSeparator()
{
    if (m_Rows.empty() || m_Rows.back().m_nKind == kSeparator)
        return;
    m_Rows.push_back(Row());
}

const CItemMenu::Row* CItemMenu::m_GetRow(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_GetRowCount())
        return nullptr;
    return &m_Rows[static_cast<size_t>(nIndex)];
}

bool CItemMenu::m_Choose(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_GetRowCount())
        return false;
    Row& row = m_Rows[static_cast<size_t>(nIndex)];
    if (row.m_nKind != kCommand || !row.m_pAction)
        return false;
    return row.m_pAction->m_Execute(0);
}
