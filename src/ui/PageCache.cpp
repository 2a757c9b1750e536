/*
 * Looks a layout up by page name and variant; on a miss it creates the page, loads the layout,
 * lets the page adjust it and measures it before storing it. The cache owns the layouts, and
 * callers get plain pointers.
 */
#include "ui/PageCache.h"

#include "drawing/Drawing.h"
#include "ui/UILayout.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

// Defined here because destroying the map's unique_ptrs needs the complete UILayout, which the
// header only declares.
CPageCache::CPageCache() = default;
CPageCache::~CPageCache() = default;

UILayout* CPageCache::m_GetPage(CUIRoot* pUIRoot, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                                const CString& strName, bool bWantVariant)
{
    std::pair<CString, bool> key(strName, false);
    std::unique_ptr<CUIMain> pPage;
    // Only the page object knows whether it has a variant, so it is made before the lookup. A page
    // without one falls back from (name, true) to (name, false) and shares that entry.
    if (bWantVariant) {
        pPage = CreateUIPage(strName, pUIRoot);
        key.second = pPage->m_HasEPCVariant();
    }
    if (const auto it = m_pages.find(key); it != m_pages.end())
        return it->second.get();

    if (!pPage)
        pPage = CreateUIPage(strName, pUIRoot);
    auto pLayout = std::make_unique<UILayout>(strName, key.second);
    LoadUIPage(*pLayout, pUIRoot, pPage.get(), pUIRoot ? pUIRoot->m_GetPageStore() : nullptr, key.second);
    pPage->m_OnLayoutLoaded(*pLayout, GetScreenRect());
    if (!pPage->m_SkipsInitialMeasure())
        pLayout->m_Measure(pPNGStore, pMeasurer, 1, 1);
    // Taken before the move, which leaves pLayout empty.
    UILayout* pResult = pLayout.get();
    m_pages[key] = std::move(pLayout);
    return pResult;
}
