/*
 * Owns the six page groups of the screen (top, bottom and extra toolbar, hint, dialogs,
 * notifications) and passes the prepare, draw and click-item steps on to them in a set order.
 * m_CreateGroups builds the groups and fills m_Groups, a name map of plain pointers to them, which
 * the lookups by point, serial or page walk. The host supplies the drawing area, image store,
 * click list and app; without a host the area falls back to the screen and the rest to null. The
 * open pop-up is shared state: a name and a group pointer that must be cleared before the group
 * they refer to goes. Dialogs are made by page name with a small argument record and handed to the
 * dialogs group, which owns them.
 */
#include "ui/UIRoot.h"

#include "app/ZORBaseAppEdit.h"
#include "drawing/Drawing.h"
#include "drawing/ClickList.h"
#include "ui/UIEltContainer.h"
#include "ui/UIEltObject.h"
#include "ui/UIFactory.h"
#include "ui/UIGroupKinds.h"
#include "ui/PageCache.h"
#include "ui/UIHost.h"
#include "ui/UILayout.h"

#include <algorithm>

// The page store is made ready before the groups, because the toolbar groups are constructed with
// the names of their main pages.
CUIRoot::CUIRoot(IUIHost* pHost, std::unique_ptr<CUIFactory> pFactory, std::map<CString, CString>* pPages)
    : m_pHost(pHost)
    , m_pageStore(this, pPages)
    , m_pUIFactory(std::move(pFactory))
{
    m_pageStore.m_EnsureGeneratedData();
    m_CreateGroups(false);
}

// Runs m_DeleteGroups rather than leaving the work to the members, because the click list belongs
// to the host and would keep items of pages that are gone. The host must therefore still be alive
// here, or m_pHost be null.
CUIRoot::~CUIRoot()
{
    m_DeleteGroups();
}

// Afterwards the group pointers are null, and the prepare, draw and dialog-opening methods use
// them without a test, so m_CreateGroups has to follow before the next pass.
void CUIRoot::m_DeleteGroups()
{
    // The pop-up belongs to an element of a page going now, and no click
    // item may outlive its page.
    m_ClearAttached();
    if (m_pHost && m_pHost->m_GetClickList())
        m_pHost->m_GetClickList()->m_RemoveAll();
    // The map goes before the owners, so that it does not hold pointers to destroyed groups.
    m_Groups.clear();
    m_pTopToolbarGroup.reset();
    m_pBottomToolbarGroup.reset();
    m_pExtraToolbarGroup.reset();
    m_pHintGroup.reset();
    m_pDialogsGroup.reset();
    m_pNotificationsGroup.reset();
}

// Starts from nothing: open dialogs, notifications and the pop-up are dropped with the old groups.
// The survey mode is read once here and handed to each group; with it on, the bottom toolbar
// starts as "bt_main_epc", otherwise, or without a host, as "bt_main_std".
void CUIRoot::m_CreateGroups(bool bFlag)
{
    const bool bEPCMode = m_pHost && m_pHost->m_IsEPCMode();
    m_DeleteGroups();
    m_pTopToolbarGroup = std::make_unique<CUIGroupTopToolbar>(this, CString(L"tt_main"), bEPCMode, bFlag);
    m_pBottomToolbarGroup = std::make_unique<CUIGroupBottomToolbar>(
        this, CString(bEPCMode ? L"bt_main_epc" : L"bt_main_std"), bEPCMode, bFlag);
    m_pExtraToolbarGroup = std::make_unique<CUIGroupExtraToolbar>(this, CString(), bEPCMode, bFlag);
    m_pHintGroup = std::make_unique<CUIGroupHint>(this, CString(), bEPCMode, bFlag);
    m_pDialogsGroup = std::make_unique<CUIGroupDialogs>(this, CString(), bEPCMode, bFlag);
    m_pNotificationsGroup = std::make_unique<CUIGroupNotifications>(this, CString(), bEPCMode, bFlag);
    // Plain pointers to the groups owned by the members above. A group missing here would still be
    // drawn, but m_FindBySerial, m_FindGroupOfPage, m_SetAllPagesRect and m_RefreshAllPages would
    // pass it over.
    m_Groups[CString(L"TopToolbar")] = m_pTopToolbarGroup.get();
    m_Groups[CString(L"BottomToolbar")] = m_pBottomToolbarGroup.get();
    m_Groups[CString(L"ExtraToolbar")] = m_pExtraToolbarGroup.get();
    m_Groups[CString(L"Hint")] = m_pHintGroup.get();
    m_Groups[CString(L"ModalDialogs")] = m_pDialogsGroup.get();
    m_Groups[CString(L"Notifications")] = m_pNotificationsGroup.get();
}

// A snapshot in the map's iteration order. Drawing does not use this order but names its groups
// one by one. The pointers hold until the next m_DeleteGroups.
std::vector<CUIGroup*> CUIRoot::m_GroupsInOrder() const
{
    std::vector<CUIGroup*> groups;
    for (const auto& entry : m_Groups)
        groups.push_back(entry.second);
    return groups;
}

CZORData_Edit* CUIRoot::m_GetData() const
{
    return m_pHost ? m_pHost->m_GetData() : nullptr;
}

CZORInterface* CUIRoot::m_GetInterface() const
{
    return m_pHost ? m_pHost->m_GetInterface() : nullptr;
}

// ---- the open pop-up ----

void CUIRoot::m_SetAttached(const CString& strName, CUIGroup* pGroup)
{
    // Name and group are set and cleared as a pair: m_CloseAttachedPopup tests the name,
    // m_ForgetAttachedIn the group. The group is not owned here.
    m_strAttachedName = strName;
    m_pAttachedGroup = pGroup;
}

void CUIRoot::m_ClearAttached()
{
    m_strAttachedName = CString();
    m_pAttachedGroup = nullptr;
}

// Drops the pop-up record when the open pop-up is the given group or one of the attached groups
// collected from it, so that m_pAttachedGroup does not outlive its group. It closes nothing
// itself; a pop-up belonging elsewhere stays recorded.
void CUIRoot::m_ForgetAttachedIn(const CUIGroup* pGroup)
{
    if (!m_pAttachedGroup || !pGroup)
        return;
    const std::vector<CUIGroup*> owned = pGroup->m_CollectAttachedGroups();
    if (m_pAttachedGroup == pGroup || std::find(owned.begin(), owned.end(), m_pAttachedGroup) != owned.end())
        m_ClearAttached();
}

// Closes the open pop-up after a press at pt on the page strPage. A press on the pop-up's own page
// changes nothing, nor does a call with no pop-up recorded.
void CUIRoot::m_CloseAttachedPopup(const CString& strPage, const CPoint& pt)
{
    if (m_strAttachedName.IsEmpty() || m_strAttachedName == strPage)
        return;
    // Click items may refer to elements of the pop-up, so the list is emptied before the pop-up is
    // taken down.
    if (m_pHost && m_pHost->m_GetClickList())
        m_pHost->m_GetClickList()->m_RemoveAll();
    for (CUIGroup* pGroup : m_GroupsInOrder())
        pGroup->m_ClearAttachedFlags();
    m_ClearAttached();
    if (m_pHost)
        m_pHost->m_InvalidateOverlay();
    // The add-item help stays while the press lies on its own panel.
    if (m_pBottomToolbarGroup && m_pBottomToolbarGroup->m_GetFrontPageName() == L"bt_additem_help") {
        // The front page is not tested for null, since its name has just matched. Without a tree
        // the page yields no "Border", and the main toolbar comes back.
        CUIEltObject* pBorder = m_pBottomToolbarGroup->m_GetFrontPage()->m_FindElement(CString(L"Border"));
        if (pBorder && pBorder->m_GetRect().PtInRect(pt))
            return;
    }
    ShowMainBottomToolbar(this);
}

// ---- passes ----

void CUIRoot::m_PrepareToolbars(CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                                bool bExtensionView)
{
    const CRect rcArea = m_pHost ? m_pHost->m_GetDrawingArea() : GetScreenRect();
    CPNGStore* pStore = m_pHost ? m_pHost->m_GetPNGStore() : nullptr;
    // The three toolbars are prepared again only while the UI layer is marked invalid, or on each
    // call without a host to ask. The mark is cleared after they are prepared, so later passes
    // skip them until something invalidates the layer again. The hint stands outside this test and
    // is prepared each time.
    if (!m_pHost || m_pHost->m_IsUILayerInvalid()) {
        m_pBottomToolbarGroup->m_PrepareToDraw(rcArea, pStore, pMeasurer, pInterface, bEPCMode, bExtensionView);
        m_pExtraToolbarGroup->m_PrepareToDraw(rcArea, pStore, pMeasurer, pInterface, bEPCMode, bExtensionView);
        m_pTopToolbarGroup->m_PrepareToDraw(rcArea, pStore, pMeasurer, pInterface, bEPCMode, bExtensionView);
        if (m_pHost)
            m_pHost->m_ValidateUILayer();
    }
    m_pHintGroup->m_PrepareToDraw(rcArea, pStore, pMeasurer, pInterface, bEPCMode, bExtensionView);
}

void CUIRoot::m_PrepareDialogs(CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                               bool bExtensionView)
{
    // Not tied to the UI layer's invalid mark: dialogs are prepared on each call.
    m_pDialogsGroup->m_PrepareToDraw(m_pHost ? m_pHost->m_GetDrawingArea() : GetScreenRect(),
                                     m_pHost ? m_pHost->m_GetPNGStore() : nullptr, pMeasurer, pInterface, bEPCMode,
                                     bExtensionView);
}

void CUIRoot::m_PrepareNotifications(CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                                     bool bExtensionView)
{
    m_pNotificationsGroup->m_PrepareToDraw(m_pHost ? m_pHost->m_GetDrawingArea() : GetScreenRect(),
                                           m_pHost ? m_pHost->m_GetPNGStore() : nullptr, pMeasurer, pInterface,
                                           bEPCMode, bExtensionView);
}

void CUIRoot::m_DrawToolbars(Quorin::IDrawing& drawing, CZORInterface* pInterface,
                             const std::function<void()>& fnDrawn, bool bEPCMode, bool bExtensionView)
{
    // Later groups paint over earlier ones, so the top toolbar covers the hint where they overlap,
    // and the hint covers the bottom toolbar. The callback runs once, after the three are drawn;
    // an empty one is skipped.
    m_pBottomToolbarGroup->m_Draw(drawing, pInterface, bEPCMode, bExtensionView);
    m_pHintGroup->m_Draw(drawing, pInterface, bEPCMode, bExtensionView);
    m_pTopToolbarGroup->m_Draw(drawing, pInterface, bEPCMode, bExtensionView);
    if (fnDrawn)
        fnDrawn();
}

// Prepared together with the other toolbars but drawn in a pass of its own, so the caller decides
// what lies beneath it.
void CUIRoot::m_DrawExtraToolbar(Quorin::IDrawing& drawing, CZORInterface* pInterface,
                                 const std::function<void()>& fnDrawn, bool bEPCMode, bool bExtensionView)
{
    m_pExtraToolbarGroup->m_Draw(drawing, pInterface, bEPCMode, bExtensionView);
    if (fnDrawn)
        fnDrawn();
}

void CUIRoot::m_DrawDialogs(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bEPCMode,
                            bool bExtensionView)
{
    m_pDialogsGroup->m_Draw(drawing, pInterface, bEPCMode, bExtensionView);
}

void CUIRoot::m_DrawNotifications(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bEPCMode,
                                  bool bExtensionView)
{
    m_pNotificationsGroup->m_Draw(drawing, pInterface, bEPCMode, bExtensionView);
}

void CUIRoot::m_AddToolbarClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer,
                                     CZORInterface* pInterface, bool bEPCMode, bool bExtensionView)
{
    // The casts give the list one element type; the groups are of different classes and would not
    // deduce to a common one.
    for (CUIGroup* pGroup : {static_cast<CUIGroup*>(m_pBottomToolbarGroup.get()),
                             static_cast<CUIGroup*>(m_pExtraToolbarGroup.get()),
                             static_cast<CUIGroup*>(m_pHintGroup.get()),
                             static_cast<CUIGroup*>(m_pTopToolbarGroup.get())})
        pGroup->m_AddViewClickItems(clickList, pMeasurer, pInterface, bEPCMode, bExtensionView);
}

// Serves dialogs and notifications in one call, although the two are prepared and drawn by
// separate methods.
void CUIRoot::m_AddDialogClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer,
                                    CZORInterface* pInterface, bool bEPCMode, bool bExtensionView)
{
    m_pDialogsGroup->m_AddViewClickItems(clickList, pMeasurer, pInterface, bEPCMode, bExtensionView);
    m_pNotificationsGroup->m_AddViewClickItems(clickList, pMeasurer, pInterface, bEPCMode, bExtensionView);
}

// ---- queries ----

CUIMain* CUIRoot::m_PageAtPoint(const CPoint& pt) const
{
    // A dialog stands over every toolbar.
    if (m_pDialogsGroup)
        if (CUIMain* pPage = m_pDialogsGroup->m_PageAtPoint(pt))
            return pPage;
    // The map includes the dialogs group too, so it is asked a second time here after finding
    // nothing. Among the other groups the first match in map order wins.
    for (const auto& entry : m_Groups)
        if (CUIMain* pPage = entry.second->m_PageAtPoint(pt))
            return pPage;
    return nullptr;
}

CUIEltObject* CUIRoot::m_FindBySerial(std::uint64_t nSerial) const
{
    for (const auto& entry : m_Groups)
        if (CUIEltObject* pFound = entry.second->m_FindBySerial(nSerial))
            return pFound;
    return nullptr;
}

// With exactly one dialog page open, a page other than that dialog is inactive whatever it answers
// itself. With no dialog, or with two or more, the page's own m_IsInactive decides, and a null
// page counts as active.
bool CUIRoot::m_IsPageInactive(const CUIMain* pPage, CZORInterface* pInterface) const
{
    if (m_pDialogsGroup && m_pDialogsGroup->m_GetPageCount() == 1 && m_pDialogsGroup->m_GetFrontPage() != pPage)
        return true;
    return pPage && pPage->m_IsInactive(pInterface);
}

// Pages are matched by name, not by address, so with two pages of one name the first group found
// is the answer. A group's own pages are tried first, then the pop-up groups attached within it,
// then the next group.
CUIGroup* CUIRoot::m_FindGroupOfPage(const CUIMain* pPage) const
{
    if (!pPage)
        return nullptr;
    for (const auto& entry : m_Groups) {
        if (entry.second->m_FindPage(pPage->m_GetName()))
            return entry.second;
        for (CUIGroup* pAttached : entry.second->m_CollectAttachedGroups())
            if (pAttached->m_FindPage(pPage->m_GetName()))
                return pAttached;
    }
    return nullptr;
}

void CUIRoot::m_SetAllPagesRect(const CRect& rc)
{
    for (const auto& entry : m_Groups)
        entry.second->m_SetPagesRect(rc);
}

void CUIRoot::m_RefreshAllPages(bool bFlag)
{
    for (const auto& entry : m_Groups)
        entry.second->m_RefreshPages(m_pHost ? m_pHost->m_GetMapping() : nullptr, bFlag);
}

bool CUIRoot::m_HasDialog() const
{
    return m_pDialogsGroup && !m_pDialogsGroup->m_IsEmpty();
}

bool CUIRoot::m_IsStartDialogFront() const
{
    return m_pDialogsGroup && m_pDialogsGroup->m_IsStartDialogFront();
}

// Finding a page named "start" is not enough: the page must also answer m_GetStartDialog, which a
// plain CUIMain does with null.
CUIMain* CUIRoot::m_GetStartDialog() const
{
    CUIMain* pPage = m_pDialogsGroup ? m_pDialogsGroup->m_FindPage(CString(L"start")) : nullptr;
    return pPage ? pPage->m_GetStartDialog() : nullptr;
}

// The strip between the two toolbars, as wide as the top toolbar's right edge. With top bounds
// ending at 60 and bottom bounds starting at 700 it runs from 61 to 699. Until both front pages
// have a tree there are no bounds to use, and the whole drawing area is returned.
CRect CUIRoot::m_GetFreeArea() const
{
    const CUIMain* pTop = m_pTopToolbarGroup ? m_pTopToolbarGroup->m_GetFrontPage() : nullptr;
    const CUIMain* pBottom = m_pBottomToolbarGroup ? m_pBottomToolbarGroup->m_GetFrontPage() : nullptr;
    if (!pTop || !pBottom || !pTop->m_HasLayout() || !pBottom->m_HasLayout())
        return m_pHost ? m_pHost->m_GetDrawingArea() : GetScreenRect();
    const CRect& rcTop = pTop->m_GetBounds();
    const CRect& rcBottom = pBottom->m_GetBounds();
    return CRect(0, rcTop.bottom + 1, rcTop.right, rcBottom.top - 1);
}

// Measures the main toolbars from cached pages, so the groups need not have been laid out yet. The
// result is kept separately for the two modes. On false the outputs are left untouched.
bool CUIRoot::m_GetToolbarHeights(int* pnTop, int* pnBottom)
{
    if (!m_pHost)
        return false;
    const bool bEPCMode = m_pHost->m_IsEPCMode();
    CZORBaseApp_Edit* pApp = m_pHost->m_GetApp();
    const int nDPI = pApp && pApp->m_GetDPI() > 0 ? pApp->m_GetDPI() : UIEltContainer::kDPI;
    const CRect rcScreen = GetScreenRect();
    ToolbarHeights& kept = m_ToolbarHeights[bEPCMode ? 1 : 0];
    // A height of zero or less marks an empty slot. Heights kept for the same screen and DPI are
    // returned at once; a change of either measures anew.
    if (kept.nTop <= 0 || kept.nBottom <= 0 || kept.rcScreen != rcScreen || kept.nDPI != nDPI) {
        // Emptied before measuring, so that an early return below leaves no stale heights and the
        // next call tries again.
        kept = ToolbarHeights();
        CPageCache* pCache = pApp ? pApp->m_GetPageCache() : nullptr;
        if (!pCache)
            return false;
        // pApp is not null here, because the cache was obtained through it.
        const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = pApp->m_CreateTextMeasurer();
        const CString strNames[2] = {CString(L"tt_main"), CString(bEPCMode ? L"bt_main_epc" : L"bt_main_std")};
        int nHeights[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            // A copy of the cached page laid out on the screen, as its group
            // will lay out its own copy.
            const UILayout* pCached =
                pCache->m_GetPage(this, m_pHost->m_GetPNGStore(), pMeasurer.get(), strNames[i], bEPCMode);
            if (!pCached)
                return false;
            const std::unique_ptr<UILayout> pPage = pCached->m_Clone();
            pPage->m_SetRect(rcScreen);
            pPage->m_Layout(m_pHost->m_GetPNGStore(), pMeasurer.get(), rcScreen, nDPI);
            nHeights[i] = pPage->m_GetContentRect().Height();
        }
        if (nHeights[0] <= 0 || nHeights[1] <= 0)
            return false;
        // Stored only once both heights are positive, so a kept slot is complete.
        kept = ToolbarHeights{rcScreen, nDPI, nHeights[0], nHeights[1]};
    }
    *pnTop = kept.nTop;
    *pnBottom = kept.nBottom;
    return true;
}

// The front dialog's rectangle stands for the whole group. The comparison avoids setting an
// unchanged rectangle, which would make the next layout step show and lay out the pages again.
void CUIRoot::m_FitDialogsToScreen()
{
    CUIMain* pFront = m_pDialogsGroup ? m_pDialogsGroup->m_GetFrontPage() : nullptr;
    if (pFront && pFront->m_GetRect() != GetScreenRect())
        m_pDialogsGroup->m_SetPagesRect(GetScreenRect());
}

// ---- opening dialogs ----

CUIDialog* CUIRoot::m_ShowDialog(const CString& strName, const UIPageArgs& args)
{
    // The arguments are passed by address and live in the calling method, so a page maker must
    // copy what it needs and not keep the pointer.
    return m_pDialogsGroup->m_ShowPage(CreateUIPage(strName, this, &args));
}

// Clears the plan selection first and hides both main toolbars once the dialog is up;
// m_ShowToolbars brings them back. The mode travels in m_nValue1, a slot that other dialogs use
// for other numbers.
CUIDialog* CUIRoot::m_ShowStartDialog(int nMode)
{
    if (m_pHost)
        m_pHost->m_DeselectAll();
    UIPageArgs args;
    args.m_nValue1 = nMode;
    CUIDialog* pDialog = m_ShowDialog(CString(L"start"), args);
    m_pTopToolbarGroup->m_SetHidden(true);
    m_pBottomToolbarGroup->m_SetHidden(true);
    return pDialog;
}

CUIDialog* CUIRoot::m_ShowAddressDialog(int nValue1, int nValue2, const CString& strText)
{
    UIPageArgs args;
    args.m_nValue1 = nValue1;
    args.m_nValue2 = nValue2;
    args.m_strText = strText;
    return m_ShowDialog(CString(L"dialogs/address"), args);
}

CUIDialog* CUIRoot::m_ShowDescriptionDialog(int nItemId)
{
    if (m_pHost)
        m_pHost->m_DeselectAll();
    UIPageArgs args;
    args.m_nValue1 = nItemId;
    return m_ShowDialog(CString(L"dialogs/description"), args);
}

CUIDialog* CUIRoot::m_ShowEditDescription(int nItemId)
{
    UIPageArgs args;
    args.m_nValue1 = nItemId;
    return m_ShowDialog(CString(L"dialogs/editdescription"), args);
}

CUIDialog* CUIRoot::m_ShowEPCConstruction(int nNumber)
{
    UIPageArgs args;
    args.m_nValue1 = nNumber;
    return m_ShowDialog(CString(L"dialogs/epc_construction"), args);
}

// The floor is passed on as a plain pointer in m_pObject; ownership does not move.
CUIDialog* CUIRoot::m_ShowEPCFloorTotals(CZORObject* pFloor)
{
    UIPageArgs args;
    args.m_pObject = pFloor;
    return m_ShowDialog(CString(L"dialogs/epc_floor_totals_all"), args);
}

CUIDialog* CUIRoot::m_ShowEPCExtensionTotals(int nNumber, CZORObject* pFloor)
{
    UIPageArgs args;
    args.m_nValue1 = nNumber;
    args.m_pObject = pFloor;
    return m_ShowDialog(CString(L"dialogs/epc_floor_totals_one"), args);
}

CUIDialog* CUIRoot::m_ShowEPCLights(int nRoomId)
{
    UIPageArgs args;
    args.m_nValue1 = nRoomId;
    return m_ShowDialog(CString(L"dialogs/epc_lights"), args);
}

// An empty record still reaches the maker as a non-null pointer, unlike a page made by name alone.
CUIDialog* CUIRoot::m_ShowItemOutsideWall()
{
    return m_ShowDialog(CString(L"dialogs/itemoutsidewall"), UIPageArgs());
}

CUIDialog* CUIRoot::m_ShowAppNewQueryExistingPlan()
{
    return m_ShowDialog(CString(L"dialogs/appnewqueryexistingplan"), UIPageArgs());
}

// Undoes the hiding done by m_ShowStartDialog, but does not close the start dialog.
void CUIRoot::m_ShowToolbars()
{
    m_pTopToolbarGroup->m_SetHidden(false);
    m_pBottomToolbarGroup->m_SetHidden(false);
}

void CUIRoot::m_ShowOfflineDialog(const OfflineAnimator& fnAnimate)
{
    const CString name(L"dialogs/offline");
    m_pDialogsGroup->m_AppendDialog(CreateUIPage(name, this));
    // The page was moved into the group, so it is looked up again by name.
    CUIMain* pDialog = m_pDialogsGroup->m_FindPage(name);
    if (!pDialog)
        return;
    // The tree is normally fetched during the layout step, which has not run yet; without it
    // m_FindElement would find no text to animate.
    pDialog->m_ObtainLayout(m_pHost && m_pHost->m_IsEPCMode());
    CUIEltObject* pElement = pDialog->m_FindElement(CString(L"txtExplanation"));
    CUIEltText* pText = pElement ? pElement->m_AsText() : nullptr;
    // The callback gets plain pointers into the dialog, valid while that page and its tree exist.
    // If the text is not found, the dialog stays open without animation.
    if (pText && fnAnimate)
        fnAnimate(pDialog, pText);
}

// Looks the page up again after fnShowStart, since the callback may or may not have opened it.
// With no start page in the end, nothing happens.
void CUIRoot::m_StartDialogAction(CZORBaseApp_Edit* pApp, const std::function<void()>& fnShowStart)
{
    CUIMain* pStart = m_pDialogsGroup->m_FindPage(CString(L"start"));
    if (!pStart && fnShowStart) {
        fnShowStart();
        pStart = m_pDialogsGroup->m_FindPage(CString(L"start"));
    }
    if (pStart)
        pStart->m_OnStart(pApp);
}

// Opens the start dialog in mode 0 if none is there, then passes the result on. The second test is
// needed because the page opened may not answer as a start dialog. The measurer is not used.
void CUIRoot::m_UpdateStartDialog(CZORDrawTextMeasurer*, const CString& strEmail, uint64_t nTime,
                                  bool bWorkOffline, bool bConnected)
{
    CUIMain* pStart = m_GetStartDialog();
    if (!pStart) {
        m_ShowStartDialog(0);
        pStart = m_GetStartDialog();
    }
    if (pStart)
        pStart->m_SetConnectionResult(m_GetInterface(), strEmail, nTime, bWorkOffline, bConnected);
}

// Unlike m_UpdateStartDialog this opens nothing: without a start dialog the account information is
// dropped.
void CUIRoot::m_ShowStartAccountInfo(int nTotalPlans, const CString& strEmail, uint64_t nTime, bool bReturnToStart)
{
    if (CUIMain* pStart = m_GetStartDialog())
        pStart->m_SetAccountInfo(m_GetInterface(), nTotalPlans, strEmail, nTime, bReturnToStart);
}

// Answers false and changes nothing while a notification is already showing, so a second call does
// not stack another one.
bool CUIRoot::m_ShowSaveStarted(const CRect& rc)
{
    if (!m_pNotificationsGroup->m_IsEmpty())
        return false;
    // With the address dialog in front the whole dialogs group is closed, including pages behind
    // it. Other front dialogs stay.
    if (m_pDialogsGroup->m_IsAddressDialogFront())
        m_pDialogsGroup->m_CloseAllPages(m_pHost ? m_pHost->m_GetClickList() : nullptr);
    m_pNotificationsGroup->m_ShowPageByName(CString(L"save_started"));
    // Set after the page is added, because the rectangle goes to the pages the group holds at that
    // moment.
    m_pNotificationsGroup->m_SetPagesRect(rc);
    return true;
}

void CUIRoot::m_ShowHint(const CRect& rc, bool bShow)
{
    m_pHintGroup->m_ShowHint(rc, bShow);
}

void CUIRoot::m_RemoveNumpad(CZORInterface* pInterface, bool bFlag)
{
    m_pExtraToolbarGroup->m_RemoveNumpad(pInterface, bFlag);
}

CUIMain* CUIRoot::m_GetNumpadPage() const
{
    return m_pExtraToolbarGroup->m_GetNumpadPage();
}

void CUIRoot::m_ShowNumpad(const CRect& rc)
{
    std::unique_ptr<CUIMain> pNumpad = CreateUIPage(CString(L"numpad"), this);
    // Called by hand before the page joins its group, with no interface, so the numpad's m_OnShow
    // must cope with null.
    pNumpad->m_OnShow(nullptr, false);
    m_pExtraToolbarGroup->m_AddPage(std::move(pNumpad));
    m_pExtraToolbarGroup->m_SetHidden(false);
    m_pExtraToolbarGroup->m_SetPagesRect(rc);
}
