#include "foundation/PageStore.h"

#include "foundation/ItemCodeTable.h"
#include "foundation/Text.h"
#include "foundation/EmbeddedPages.h"

CString CPageStore::m_GetPageText(const CString& strName) const
{
    if (!m_pPages)
        return CString();
    const auto it = m_pPages->find(strName);
    return it == m_pPages->end() ? CString() : it->second;
}

bool CPageStore::m_HasPage(const CString& strName) const
{
    return m_pPages && m_pPages->count(strName) != 0;
}

CPageStore::Shortcut CPageStore::m_FindShortcut(const std::vector<KeyboardState>& keys)
{
    if (keys.empty() || keys.size() > 2)
        return {};
    if (m_Shortcuts.empty()) {
        for (const ItemCodeRow& row : ItemCodeTable::m_GetRows())
            m_Shortcuts.emplace(row.pszKeys, row.pszTarget);
    }

    // One key collects every row of its group; two keys take the first row
    // whose both keys match. A key text's first character is all that counts,
    // so ";default=1" after it does not disturb the match.
    std::vector<const std::pair<const CString, CString>*> found;
    for (const auto& entry : m_Shortcuts) {
        const std::vector<CString> parts = Text::m_Split(entry.first, CString(L","));
        if (!KeyboardState::m_MatchesShortcut(parts[0], keys[0]))
            continue;
        if (keys.size() == 1) {
            found.push_back(&entry);
        } else if (parts.size() > 1 && KeyboardState::m_MatchesShortcut(parts[1], keys[1])) {
            found.push_back(&entry);
            break;
        }
    }

    if (found.size() == 1)
        return {found[0]->second, false};
    for (const auto* pEntry : found) {
        if (pEntry->first.find(CString(L"default=1")) != std::wstring::npos)
            return {pEntry->second, true};
    }
    return {};
}

void CPageStore::m_EnsureGeneratedData()
{
    if (m_pPages && m_pPages->empty())
        InsertEmbeddedPages(*m_pPages, kEmbeddedPages, kEmbeddedPagesCount);
}
