#include "foundation/PageStore.h"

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

void CPageStore::m_EnsureGeneratedData()
{
    if (m_pPages && m_pPages->empty())
        InsertEmbeddedPages(*m_pPages, kEmbeddedPages, kEmbeddedPagesCount);
}
