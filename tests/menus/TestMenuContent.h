#pragma once

// A menu content for tests: no subject of its own but the rectangle the
// test gives it, and the arrow keys it was told of.

#include "menus/ItemMenu.h"
#include "menus/ItemMenuBar.h"

#include <string>
#include <vector>

class TestMenuContent : public CItemMenu {
public:
    bool m_IsSubjectClickItem(const ClickItem* /*pClickItem*/) const override { return false; }
    CRect m_GetSubjectRect(CZORMapping* /*pMapping*/, Quorin::Menu* /*pMenu*/, int /*nInternal*/,
                           int /*nExternal*/) override
    {
        return rcSubject;
    }
    void m_OnArrowKey(CZORInterface* /*pInterface*/, int nKey) override { arrowKeys.push_back(nKey); }

    CRect rcSubject;
    std::vector<int> arrowKeys;
};

// Each row as its text, a separator as "-".
inline std::vector<std::wstring> RowTexts(const CItemMenu& menu)
{
    std::vector<std::wstring> rows;
    for (int i = 0; i < menu.m_GetRowCount(); ++i) {
        const CItemMenuBar* pRow = menu.m_GetRow(i);
        rows.push_back(pRow->m_IsSeparator() ? std::wstring(L"-") : pRow->m_GetText().imp);
    }
    return rows;
}
