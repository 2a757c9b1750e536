#pragma once

// The embedded page descriptions of the user interface by name, as the UI
// root hands them to page loading.

#include "foundation/CString.h"

#include <map>

class CUIRoot;

class CPageStore {
public:
    // Neither is owned; a null table holds no pages.
    CPageStore(CUIRoot* pUIRoot, std::map<CString, CString>* pPages)
        : m_pUIRoot(pUIRoot)
        , m_pPages(pPages)
    {
    }

    // The page text stored under the exact name, or the empty text.
    CString m_GetPageText(const CString& strName) const;
    bool m_HasPage(const CString& strName) const;
    // Enters the pages built into the program when the table is empty;
    // otherwise, or without a table, nothing. Only inserts: the first text
    // for a name stays.
    void m_EnsureGeneratedData();
    CUIRoot* m_GetUIRoot() const { return m_pUIRoot; }

private:
    CUIRoot* m_pUIRoot;
    std::map<CString, CString>* m_pPages;
};
