/*
 * Keeps the list of owned pages and runs the passes, rectangles and queries over it in list order.
 * The host is looked up through the root on each call, so a group without root or host still
 * works, with an empty-handed click list and the default DPI. Closing follows a fixed path: the
 * click list is emptied, the root forgets pop-ups attached in this group, the palette source is
 * dropped, and only then are the pages deleted, since the earlier steps let go of what refers to
 * them. New pages enter through m_AddPage, which gives them their root first.
 */
#include "ui/UIGroup.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "ui/UIEltContainer.h"
#include "ui/UIHost.h"
#include "ui/UIGroupKinds.h"
#include "ui/UILayout.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

#include <algorithm>

CUIGroup::CUIGroup(CUIRoot* pRoot, const CString& strPage, bool bEPCMode, bool)
    : m_pRoot(pRoot)
    , m_bEPCMode(bEPCMode)
{
    // Even with an empty name this runs the closing steps, so building a group that has a host
    // invalidates the UI layer, empties the click list and resets the selection.
    m_ShowPageByName(strPage);
}

CUIGroup::~CUIGroup()
{
    // A group goes with its pages also when the element that holds it goes
    // (a palette with its toolbar's page).
    for (const auto& pPage : m_Pages)
        m_ForgetPaletteSourceIn(pPage.get());
}

IUIHost* CUIGroup::m_GetHost() const
{
    return m_pRoot ? m_pRoot->m_GetHost() : nullptr;
}

CClickList* CUIGroup::m_GetClickList() const
{
    IUIHost* pHost = m_GetHost();
    return pHost ? pHost->m_GetClickList() : nullptr;
}

int CUIGroup::m_GetDPI() const
{
    IUIHost* pHost = m_GetHost();
    CZORBaseApp_Edit* pApp = pHost ? pHost->m_GetApp() : nullptr;
    const int nDPI = pApp ? pApp->m_GetDPI() : 0;
    // No host, no application or a DPI of zero or less all fall back to the default, so pages get
    // a positive scale as long as kDPI is one.
    return nDPI > 0 ? nDPI : UIEltContainer::kDPI;
}

// ---- the passes ----

void CUIGroup::m_AddViewClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer,
                                   CZORInterface* pInterface, bool bEPCMode, bool bExtensionView)
{
    if (m_bHidden)
        return;
    IUIHost* pHost = m_GetHost();
    // The call is virtual, so a modal group adds its top page alone although the hidden test is
    // shared.
    m_AddClickItems(clickList, pHost ? pHost->m_GetDrawingArea() : CRect(), pHost ? pHost->m_GetPNGStore() : nullptr,
                    pMeasurer, pInterface, bEPCMode, bExtensionView);
}

void CUIGroup::m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                               CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                               bool bExtensionView)
{
    const int nDPI = m_GetDPI();
    for (size_t i = 0; i < m_Pages.size(); ++i)
        m_Pages[i]->m_AddClickItems(clickList, rcArea, pPNGStore, pMeasurer, pInterface, m_IsModal(), bEPCMode,
                                    bExtensionView, nDPI);
}

void CUIGroup::m_PrepareToDraw(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                               CZORInterface* pInterface, bool bEPCMode, bool bExtensionView)
{
    // A hidden group returns before it compares modes, so a mode change made meanwhile is noticed
    // at the first preparation after it is shown again.
    if (m_bHidden)
        return;
    if (bEPCMode != m_bEPCMode) {
        m_bEPCMode = bEPCMode;
        // The hook may replace the pages, as the bottom toolbar does, so it has to run before the
        // loop below; the new page is then prepared in this same pass.
        m_OnEPCModeChanged(bEPCMode, bExtensionView);
        if (IUIHost* pHost = m_GetHost())
            pHost->m_ResetSelection();
    }
    const int nDPI = m_GetDPI();
    // The index and a size read anew each turn keep the loop valid if a page's pass appends to
    // m_Pages, which could invalidate the iterators of a range loop.
    for (size_t i = 0; i < m_Pages.size(); ++i)
        m_Pages[i]->m_PrepareToDrawUIMain(rcArea, pPNGStore, pMeasurer, pInterface, m_IsModal(), bEPCMode,
                                          bExtensionView, nDPI);
}

void CUIGroup::m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bEPCMode, bool bExtensionView)
{
    if (m_bHidden)
        return;
    const int nDPI = m_GetDPI();
    for (const auto& pPage : m_Pages)
        if (pPage->m_IsDrawable())
            pPage->m_Draw(drawing, pInterface, m_IsModal(), bEPCMode, bExtensionView, nDPI);
}

void CUIGroup::m_PrepareAttached(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                                 bool bExtensionView)
{
    IUIHost* pHost = m_GetHost();
    // Passing the group's own m_bEPCMode means no mode change is seen, so neither the hook nor the
    // selection reset runs from here.
    m_PrepareToDraw(pHost ? pHost->m_GetDrawingArea() : CRect(), pPNGStore, pMeasurer, pInterface, m_bEPCMode,
                    bExtensionView);
}

// ---- showing and closing ----

void CUIGroup::m_ShowPageByName(const CString& strName)
{
    // Only the front page counts. With pages "a" and "b" held, asking for "a" leaves both as they
    // are, while asking for "b" closes both and creates "b" anew.
    if (!m_Pages.empty() && m_Pages.front()->m_GetName() == strName)
        return;
    if (IUIHost* pHost = m_GetHost())
        pHost->m_InvalidateUILayer();
    m_CloseAllPages(m_GetClickList());
    if (!strName.IsEmpty())
        m_AddPage(CreateUIPage(strName, m_pRoot));
}

void CUIGroup::m_CloseAllPages(CClickList* pClickList)
{
    if (pClickList)
        pClickList->m_RemoveAll();
    IUIHost* pHost = m_GetHost();
    if (pHost)
        pHost->m_ResetSelection();
    // The pages must be asked before they are deleted: over an empty list any_of is false, and a
    // hint hidden for one of them would stay hidden.
    const bool bRestoresHint =
        std::any_of(m_Pages.begin(), m_Pages.end(), [](const auto& pPage) { return pPage->m_RestoresHint(); });
    if (bRestoresHint && m_pRoot && m_pRoot->m_GetHintGroup())
        m_pRoot->m_GetHintGroup()->m_SetHidden(false);
    if (m_pRoot)
        m_pRoot->m_ForgetAttachedIn(this);
    for (const auto& pPage : m_Pages)
        m_ForgetPaletteSourceIn(pPage.get());
    m_Pages.clear();
}

void CUIGroup::m_ForgetPaletteSourceIn(const CUIMain* pPage)
{
    // A palette picture pressed on a page that closes (a queued action
    // shows another page while the pointer is still down) can no longer be
    // dragged out: the plan view forgets it with its page.
    IUIHost* pHost = m_GetHost();
    CZORInterface* pInterface = pHost ? pHost->m_GetInterface() : nullptr;
    // Only a source on this very page is dropped; closing another page leaves a drag in progress
    // alone.
    if (pInterface != nullptr && pInterface->m_GetPalettePage() == pPage)
        pInterface->m_SetPaletteSource(nullptr, nullptr);
}

bool CUIGroup::m_CloseIfOpen()
{
    // Read before the close empties the list. The closing steps run for an empty group as well;
    // only the result differs.
    const bool bHeld = !m_Pages.empty();
    m_CloseAllPages(m_GetClickList());
    return bHeld;
}

void CUIGroup::m_CloseLastPage(CZORInterface*)
{
    if (m_Pages.empty())
        return;
    // The whole list goes, including items of the pages that stay; those get theirs back from
    // their next click-item pass. Unlike m_CloseAllPages, this neither resets the selection nor
    // shows the hint group again.
    if (CClickList* pClickList = m_GetClickList())
        pClickList->m_RemoveAll();
    if (m_pRoot)
        m_pRoot->m_ForgetAttachedIn(this);
    m_ForgetPaletteSourceIn(m_Pages.back().get());
    m_Pages.pop_back();
    if (IUIHost* pHost = m_GetHost())
        pHost->m_RedrawAll();
}

void CUIGroup::m_AddPage(std::unique_ptr<CUIMain> pPage)
{
    if (!pPage)
        return;
    pPage->m_SetRoot(m_pRoot);
    m_Pages.push_back(std::move(pPage));
}

CUIDialog* CUIGroup::m_ShowPage(std::unique_ptr<CUIMain> pPage)
{
    if (!pPage)
        return nullptr;
    // A page of that name anywhere in the list ends the call before the close, so the other held
    // pages stay too.
    if (CUIMain* pHeld = m_FindPage(pPage->m_GetName()))
        return pHeld->m_GetDialog();
    m_CloseAllPages(m_GetClickList());
    return m_AppendDialog(std::move(pPage));
}

CUIDialog* CUIGroup::m_AppendDialog(std::unique_ptr<CUIMain> pPage)
{
    if (!pPage)
        return nullptr;
    if (CUIMain* pHeld = m_FindPage(pPage->m_GetName()))
        return pHeld->m_GetDialog();
    // The raw pointer is taken before the move, which leaves pPage null. It stays good if the
    // vector reallocates, because only the owning pointers move, not the page.
    CUIMain* pAdded = pPage.get();
    m_AddPage(std::move(pPage));
    m_Pages.front()->m_StoreRect(CRect());
    if (m_pRoot)
        m_pRoot->m_FitDialogsToScreen();
    if (IUIHost* pHost = m_GetHost())
        pHost->m_RedrawAll();
    return pAdded->m_GetDialog();
}

void CUIGroup::m_SetPagesRect(const CRect& rc)
{
    for (const auto& pPage : m_Pages)
        pPage->m_SetRect(rc);
}

void CUIGroup::m_RefreshPages(CZORMapping_Edit* pMapping, bool bExtensionView)
{
    IUIHost* pHost = m_GetHost();
    for (const auto& pPage : m_Pages)
        pPage->m_Refresh(pHost ? pHost->m_GetData() : nullptr, pMapping, bExtensionView);
}

// ---- queries ----

CUIMain* CUIGroup::m_GetFrontPage() const
{
    return m_Pages.empty() ? nullptr : m_Pages.front().get();
}

CUIMain* CUIGroup::m_GetPage(int nIndex) const
{
    // The range is tested before the cast, since -1 as a size_t would be a huge index. With two
    // pages, 0 and 1 answer a page, -1 and 2 give null.
    return nIndex >= 0 && nIndex < m_GetPageCount() ? m_Pages[static_cast<size_t>(nIndex)].get() : nullptr;
}

CString CUIGroup::m_GetFrontPageName() const
{
    return m_Pages.empty() ? CString() : m_Pages.front()->m_GetName();
}

CString CUIGroup::m_GetPageNames() const
{
    CString names;
    for (size_t i = 0; i < m_Pages.size(); ++i) {
        if (i > 0)
            names += CString(L",");
        // Pages "a" and "b" give "a,b". The extra toolbar compares this string with the list it is
        // asked to show, so order and separator matter.
        names += m_Pages[i]->m_GetName();
    }
    return names;
}

CUIMain* CUIGroup::m_FindPage(const CString& strName) const
{
    for (const auto& pPage : m_Pages)
        if (pPage->m_GetName() == strName)
            return pPage.get();
    return nullptr;
}

CUIEltObject* CUIGroup::m_FindElement(const CString& strName, CUIMain** ppPage) const
{
    for (const auto& pPage : m_Pages)
        if (CUIEltObject* pElement = pPage->m_FindElement(strName)) {
            if (ppPage)
                *ppPage = pPage.get();
            return pElement;
        }
    // Cleared on failure, so the caller's variable does not keep a page from an earlier search.
    if (ppPage)
        *ppPage = nullptr;
    return nullptr;
}

CUIEltObject* CUIGroup::m_FindBySerial(std::uint64_t nSerial) const
{
    for (const auto& pPage : m_Pages)
        if (CUIEltObject* pFound = pPage->m_FindBySerial(nSerial))
            return pFound;
    return nullptr;
}

CUIEltObject* CUIGroup::m_Contains(const CUIEltObject* pElement) const
{
    for (const auto& pPage : m_Pages)
        if (CUIEltObject* pFound = pPage->m_Contains(pElement))
            return pFound;
    return nullptr;
}

CUIMain* CUIGroup::m_PageAtPoint(const CPoint& pt) const
{
    if (m_bHidden)
        return nullptr;
    // Pages are tried front first, so where two overlap the one added earlier answers.
    for (const auto& pPage : m_Pages)
        if (pPage->m_HasLayout() && pPage->m_GetBounds().PtInRect(pt))
            return pPage.get();
    return nullptr;
}

bool CUIGroup::m_KeepsOpenAt(const CPoint& pt) const
{
    return std::any_of(m_Pages.begin(), m_Pages.end(), [&pt](const auto& pPage) { return pPage->m_KeepsOpenAt(pt); });
}

CRect CUIGroup::m_GetPagesBounds() const
{
    CRect bounds;
    bool bFirst = true;
    for (const auto& pPage : m_Pages) {
        if (!pPage->m_HasLayout())
            continue;
        // The first laid-out page sets the bounds instead of being joined to the starting
        // rectangle. A page spanning 100 to 200 gives just that, and a second spanning 300 to 400
        // widens it to 100 to 400.
        if (bFirst)
            bounds = pPage->m_GetBounds();
        else
            bounds.UnionRect(bounds, pPage->m_GetBounds());
        bFirst = false;
    }
    return bounds;
}

std::vector<CUIGroup*> CUIGroup::m_CollectAttachedGroups() const
{
    std::vector<CUIGroup*> groups;
    for (const auto& pPage : m_Pages)
        pPage->m_CollectAttachedGroups(groups);
    return groups;
}

void CUIGroup::m_ClearAttachedFlags()
{
    for (const auto& pPage : m_Pages)
        pPage->m_ClearAttachedFlags();
}

// Closes the pop-ups the pages' elements own, while this group's pages stay. The click items and
// the root's hold go first, so neither outlasts a pop-up.
void CUIGroup::m_CloseAttached()
{
    if (CClickList* pClickList = m_GetClickList())
        pClickList->m_RemoveAll();
    if (m_pRoot)
        m_pRoot->m_ForgetAttachedIn(this);
    for (const auto& pPage : m_Pages)
        pPage->m_CloseAttached();
}
