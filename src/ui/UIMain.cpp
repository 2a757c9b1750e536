/*
 * Gives a page its element tree and runs it through layout, preparation, click items and drawing.
 * The tree is a private clone of one from the application's page cache, replaced when the mode
 * calls for another. Preparing and collecting click items both go through m_LayoutStep, which
 * obtains the tree and lays it out if needed; drawing does neither and shows only what an earlier
 * pass left. A null rectangle on the layout is the signal that the page must be shown, refreshed
 * and laid out anew. The registry at the end makes pages by name.
 */
#include "ui/UIMain.h"

#include "app/ItemToAdd.h"
#include "app/ZORBaseAppEdit.h"
#include "drawing/Drawing.h"
#include "drawing/ClickList.h"
#include "ui/PageCache.h"
#include "ui/UIEltClickItem.h"
#include "ui/UIEltObject.h"
#include "ui/UIFactory.h"
#include "ui/UIHost.h"
#include "ui/UILayout.h"
#include "ui/UIRoot.h"

#include <algorithm>
#include <map>

CUIMain::CUIMain(const CString& strName)
    : m_strName(strName)
{
}

// Defined here, where UILayout is complete, as deleting it through the unique_ptr requires.
CUIMain::~CUIMain() = default;

IUIHost* CUIMain::m_GetHost() const
{
    return m_pRoot ? m_pRoot->m_GetHost() : nullptr;
}

bool CUIMain::m_IsBlocked(CZORInterface* pInterface) const
{
    // The root decides when there is one; a page without a root can judge only by itself.
    return m_pRoot ? m_pRoot->m_IsPageInactive(this, pInterface) : m_IsInactive(pInterface);
}

void CUIMain::m_SetLayout(std::unique_ptr<UILayout> pLayout)
{
    m_pLayout = std::move(pLayout);
}

// ---- the tree ----

void CUIMain::m_ObtainLayout(bool bEPCMode)
{
    // A page without an energy-survey variant is compared with the variant
    // it gets, so it keeps its tree (and what was typed into it).
    const bool bVariant = bEPCMode && m_HasEPCVariant();
    if (m_pLayout && (!m_pLayout->m_MayReload() || m_pLayout->m_GetEPCMode() == bVariant))
        return;
    IUIHost* pHost = m_GetHost();
    CZORBaseApp_Edit* pApp = pHost ? pHost->m_GetApp() : nullptr;
    CPageCache* pCache = pApp ? pApp->m_GetPageCache() : nullptr;
    // Without a root, host, application or cache the page keeps the tree it has, possibly none, so
    // callers test m_pLayout afterwards.
    if (!pCache)
        return;
    std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = pApp->m_CreateTextMeasurer();
    UILayout* pCached = pCache->m_GetPage(m_pRoot, pHost->m_GetPNGStore(), pMeasurer.get(), m_strName, bEPCMode);
    if (!pCached)
        return;
    // The cached tree serves as the pattern; the rectangle, native parts and later changes go to
    // this page's own copy.
    std::unique_ptr<UILayout> pClone = pCached->m_Clone();
    // No click item may outlive the tree it points into.
    if (m_pLayout && pHost->m_GetClickList())
        pHost->m_GetClickList()->m_RemoveAll();
    // The null rectangle marks the tree as new, so the next m_LayoutStep runs m_OnShow and
    // m_Refresh on it.
    pClone->m_SetRect(CRect());
    pClone->m_CreateNative(pApp, 0);
    m_pLayout = std::move(pClone);
    // A page never given a place takes the whole screen. With a null page rectangle the layout
    // would stay null too and count as new on every pass.
    if (m_rcPage.IsRectNull())
        m_rcPage = GetScreenRect();
}

void CUIMain::m_LayoutStep(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                           CZORInterface* pInterface, bool bEPCMode, bool bExtensionView, int nDPI)
{
    m_ObtainLayout(bEPCMode);
    if (!m_pLayout)
        return;
    // True for a fresh clone and after m_SetRect. The rectangle is set before the handlers run,
    // and clearing m_rcLaidOut forces the layout below even if the page rectangle is the same as
    // before.
    if (m_pLayout->m_GetRectValue().IsRectNull()) {
        m_pLayout->m_SetRect(m_rcPage);
        IUIHost* pHost = m_GetHost();
        // The show handler gets the host's view flag, while m_Refresh gets the one passed to this
        // step.
        m_OnShow(pInterface, pHost && pHost->m_IsExtensionView());
        m_Refresh(pHost ? pHost->m_GetData() : nullptr, pHost ? pHost->m_GetMapping() : nullptr, bExtensionView);
        m_rcLaidOut.SetRectEmpty();
    }
    // Compares the page rectangle with the one last laid out; a change in rcArea alone does not
    // start a new layout.
    if (m_rcPage != m_rcLaidOut) {
        m_pLayout->m_Layout(pPNGStore, pMeasurer, rcArea, nDPI);
        const CRect& rcContent = m_pLayout->m_GetContentRect();
        // Content of the same size as the area counts as filling it, so the bounds take the area's
        // position as well.
        m_rcBounds = rcContent.Width() == rcArea.Width() && rcContent.Height() == rcArea.Height() ? rcArea
                                                                                                  : rcContent;
        m_rcLaidOut = m_rcPage;
    }
}

CUIEltObject* CUIMain::m_FindElement(const CString& strName) const
{
    // Before the tree is obtained every search answers none, so code that needs an element early
    // must call m_ObtainLayout first.
    return m_pLayout ? m_pLayout->m_FindElement(strName) : nullptr;
}

CUIEltObject* CUIMain::m_FindBySerial(std::uint64_t nSerial) const
{
    return m_pLayout ? m_pLayout->m_FindBySerial(nSerial) : nullptr;
}

CUIEltObject* CUIMain::m_Contains(const CUIEltObject* pElement) const
{
    return m_pLayout ? m_pLayout->m_ContainsElement(pElement) : nullptr;
}

bool CUIMain::m_KeepsOpenAt(const CPoint& pt) const
{
    return m_pLayout && m_pLayout->m_KeepsOpenAt(pt);
}

void CUIMain::m_ClearAttachedFlags()
{
    if (m_pLayout)
        m_pLayout->m_ClearAttachedFlags();
}

void CUIMain::m_CloseAttached()
{
    if (m_pLayout)
        m_pLayout->m_CloseAttached();
}

void CUIMain::m_CollectAttachedGroups(std::vector<CUIGroup*>& groups) const
{
    if (m_pLayout)
        m_pLayout->m_CollectAttachedGroups(groups);
}

// ---- the passes ----

void CUIMain::m_PrepareToDrawUIMain(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                                    CZORInterface* pInterface, bool, bool bEPCMode, bool bExtensionView, int nDPI)
{
    // May replace the tree, so m_pLayout is tested only after it.
    m_LayoutStep(rcArea, pPNGStore, pMeasurer, pInterface, bEPCMode, bExtensionView, nDPI);
    if (!m_pLayout)
        return;
    IUIHost* pHost = m_GetHost();
    m_pLayout->m_PrepareTree(pPNGStore, pMeasurer, pInterface, this, pHost ? pHost->m_GetSelectedRoomItem() : nullptr,
                             bExtensionView);
}

void CUIMain::m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                              CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool, bool bEPCMode,
                              bool bExtensionView, int nDPI)
{
    IUIHost* pHost = m_GetHost();
    // The host's image store takes precedence here; the one passed in serves only a page without a
    // host.
    CPNGStore* pStore = pHost ? pHost->m_GetPNGStore() : pPNGStore;
    // Click items take their rectangles from the elements, so the layout must be current before
    // they are collected.
    m_LayoutStep(rcArea, pStore, pMeasurer, pInterface, bEPCMode, bExtensionView, nDPI);
    if (m_pLayout)
        m_pLayout->m_AddClickItems(clickList, pMeasurer, pInterface, this,
                                   pHost ? pHost->m_GetSelectedRoomItem() : nullptr, bExtensionView);
}

void CUIMain::m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool, bool bExtensionView,
                     int)
{
    // Filled before the tree is drawn, so it covers what lies behind the page and not the page
    // itself. It happens even when there is no tree yet.
    if (bModal)
        drawing.m_FillRectColour(GetScreenRect(), 0, 50);
    IUIHost* pHost = m_GetHost();
    if (m_pLayout)
        m_pLayout->m_DrawTree(drawing, pInterface, this, pHost ? pHost->m_GetSelectedRoomItem() : nullptr,
                              bExtensionView);
}

void CUIMain::m_SetRect(const CRect& rc)
{
    m_rcPage = rc;
    // Even an unchanged rectangle resets the layout, so the next pass shows, refreshes and lays
    // out the page again.
    if (m_pLayout)
        m_pLayout->m_SetRect(CRect());
}

CRect CUIMain::m_GetContentRect() const
{
    if (!m_pLayout)
        return CRect();
    CRect rc = m_pLayout->m_GetContentRect();
    const CRect rcTree = m_pLayout->m_GetBounds();
    // Widens the content by the tree's bounds, so elements reaching beyond the arranged area are
    // included.
    if (!rcTree.IsRectNull())
        rc.UnionRect(rc, rcTree);
    // Only the left edge moves: a span from -20 to 300 becomes 0 to 300, not 0 to 320.
    rc.left = std::max(rc.left, 0);
    return rc;
}

CRect CUIDialog::m_GetContentRect() const
{
    const UILayout* pLayout = m_GetLayout();
    if (!pLayout)
        return CRect();
    // With a single top-level element the dialog takes its rectangle from that element; otherwise
    // from the layout, without the widening and left limit of the base page.
    if (pLayout->m_GetChildCount() == 1)
        return pLayout->m_GetChild(0)->m_GetContentOffset();
    return pLayout->m_GetContentRect();
}

// ---- elements and handlers ----

bool CUIMain::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    // Only this one handler name is dealt with here; false tells the caller that the release was
    // not handled.
    if (!pElement || pElement->m_GetMouseUpHandler() != L"IfcCancel_MouseUp")
        return false;
    IUIHost* pHost = m_GetHost();
    if (!pApp && pHost)
        pApp = pHost->m_GetApp();
    // Cancelling deletes the item to add and may change the toolbars, so
    // it runs from the queue, not inside the click.
    if (pApp && pHost)
        pApp->m_PostAction(WeakHandle(pHost), [pHost] { pHost->m_CancelItemToAdd(); });
    // The handler name was recognised, so the answer is true even when no application or host was
    // there to queue the action.
    return true;
}

std::unique_ptr<ItemToAdd> CUIMain::m_CreateItemToAddFor(CUIEltObject* pButton)
{
    // The choice goes by the button's name alone; the base lookup below has no item for any name.
    return pButton ? m_CreateItemToAdd(pButton->m_GetName()) : nullptr;
}

std::unique_ptr<ItemToAdd> CUIMain::m_CreateItemToAdd(const CString&)
{
    return nullptr;
}

std::unique_ptr<CUIEltObject> CUIMain::m_CreateElement(CUIRoot* pUIRoot, UIEltContainer* pParent,
                                                       CZORInterface* pInterface, const CString& strTag,
                                                       const CString&)
{
    CUIFactory* pFactory = pUIRoot ? pUIRoot->m_GetUIFactory() : nullptr;
    return pFactory ? pFactory->m_CreateElement(pParent, pInterface, strTag) : nullptr;
}

std::unique_ptr<ClickItem> CUIMain::m_CreateClickItem(CUIEltObject* pElement)
{
    // The element's rectangle is read at this moment, so an item made before a new layout would
    // keep the old place.
    return std::make_unique<UIEltClickItem>(this, pElement, pElement->m_GetRect());
}

bool CUIMain::m_CapturesPointer() const
{
    return m_strName != L"bt_additem_help";
}

// ---- the page factory ----

namespace {

std::map<CString, UIPageMaker>& PageMakers()
{
    // Built on first use, so pages can register during static initialisation whatever the order of
    // the source files.
    static std::map<CString, UIPageMaker> s_makers;
    return s_makers;
}

} // namespace

void RegisterUIPage(const CString& strName, UIPageMaker maker)
{
    // A second registration under the same name replaces the first.
    PageMakers()[strName] = std::move(maker);
}

std::unique_ptr<CUIMain> CreateUIPage(const CString& strName, CUIRoot* pRoot, const UIPageArgs* pArgs)
{
    std::unique_ptr<CUIMain> pPage;
    const auto it = PageMakers().find(strName);
    if (it != PageMakers().end() && it->second)
        pPage = it->second(pRoot, pArgs);
    // An unregistered name, an empty maker and a maker that returns nothing all end in a plain
    // page, so the caller gets a page for any name.
    if (!pPage)
        pPage = std::make_unique<CUIMain>(strName);
    // Set for both kinds of page, so a maker need not do it. Until then m_GetHost has no root to
    // ask, which matters to code in a page's constructor.
    pPage->m_SetRoot(pRoot);
    return pPage;
}
