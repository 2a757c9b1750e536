#pragma once

// One laid-out copy of each UI page per page name and variant, so that a
// page is loaded and measured only once.

#include "foundation/CString.h"

#include <map>
#include <memory>
#include <utility>

class CPNGStore;
class CUIRoot;
class CZORDrawTextMeasurer;
class UILayout;

class CPageCache {
public:
    CPageCache();
    CPageCache(const CPageCache&) = delete;
    CPageCache& operator=(const CPageCache&) = delete;
    ~CPageCache();

    // The cached layout of the page; the variant is kept apart only for a
    // page whose class allows one. Built, prepared for the screen rectangle
    // and measured (unless its page skips that) on first request.
    UILayout* m_GetPage(CUIRoot* pUIRoot, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                        const CString& strName, bool bWantVariant);
    int m_GetCount() const { return static_cast<int>(m_pages.size()); }

private:
    std::map<std::pair<CString, bool>, std::unique_ptr<UILayout>> m_pages;
};
