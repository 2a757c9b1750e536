#pragma once

// The root of the user interface. So far it holds only what page loading
// needs of it: the store of embedded page descriptions, which it fills with
// the pages built into the program when it is made.

#include "foundation/PageStore.h"

class CUIRoot {
public:
    // The page table is not owned.
    explicit CUIRoot(std::map<CString, CString>* pPages)
        : m_pageStore(this, pPages)
    {
        m_pageStore.m_EnsureGeneratedData();
    }
    CUIRoot(const CUIRoot&) = delete;
    CUIRoot& operator=(const CUIRoot&) = delete;

    CPageStore* m_GetPageStore() { return &m_pageStore; }

private:
    CPageStore m_pageStore;
};
