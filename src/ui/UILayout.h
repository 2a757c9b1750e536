#pragma once

// The laid-out element tree of one page. So far it keeps what the page cache
// needs: its page name, the energy-survey variant it was loaded for, the
// page text it was loaded from and whether it has been measured.

#include "foundation/CString.h"

class CPageStore;
class CPNGStore;
class CUIMain;
class CUIRoot;
class CZORDrawTextMeasurer;

class UILayout {
public:
    // The page is only consulted while it exists, during loading.
    UILayout(CUIMain*, const CString& strName, bool bVariant)
        : m_strName(strName)
        , m_bVariant(bVariant)
    {
    }
    UILayout(const UILayout&) = delete;
    UILayout& operator=(const UILayout&) = delete;
    virtual ~UILayout() = default;

    // Takes the page text of the layout's name from the store.
    void m_Load(CUIRoot* pUIRoot, CUIMain* pPage, CPageStore* pPageStore, bool bVariant);
    void m_Measure(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, int nStore, int nRecurse);

    const CString& m_GetName() const { return m_strName; }
    bool m_IsVariant() const { return m_bVariant; }
    const CString& m_GetSource() const { return m_strSource; }
    bool m_IsMeasured() const { return m_bMeasured; }

private:
    CString m_strName;
    bool m_bVariant;
    CString m_strSource;
    bool m_bMeasured = false;
};
