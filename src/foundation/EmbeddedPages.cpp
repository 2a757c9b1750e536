#include "foundation/EmbeddedPages.h"

#include "foundation/Text.h"

#include <stdexcept>
#include <string>

void InsertEmbeddedPages(std::map<CString, CString>& table, const EmbeddedPage* pPages, size_t nCount)
{
    for (size_t i = 0; i < nCount; ++i) {
        const EmbeddedPage& page = pPages[i];
        try {
            const std::string bytes(reinterpret_cast<const char*>(page.m_pBytes), page.m_nSize);
            table.emplace(CString(page.m_pszName), Text::m_FromUtf8(bytes));
        } catch (const std::range_error&) {
            // Not UTF-8: the page is left out, and asking for it gives the
            // empty page.
        }
    }
}
