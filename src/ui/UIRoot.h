#pragma once

// The root of the user interface. So far it holds only what page loading
// needs of it: the store of embedded page descriptions.

#include "foundation/PageStore.h"

class CUIRoot {
public:
    // The page table is not owned.
    explicit CUIRoot(const std::map<CString, CString>* pPages)
        : m_pageStore(this, pPages)
    {
    }
    CUIRoot(const CUIRoot&) = delete;
    CUIRoot& operator=(const CUIRoot&) = delete;

    CPageStore* m_GetPageStore() { return &m_pageStore; }

private:
    CPageStore m_pageStore;
};
