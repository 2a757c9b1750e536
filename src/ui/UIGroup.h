#pragma once

// A screen region of the plan view's user interface that shows pages: the
// top, bottom and extra toolbars, the hint, the dialogs, the notifications,
// and the pop-ups toolbar buttons own. A group owns its pages in the order
// they were added (the first is the front page), can be hidden, and runs
// them through the three passes: preparation, drawing and click items.
// Every road that deletes a page empties the interface's click list first,
// so no click item outlives its page.

#include "foundation/CString.h"
#include "geometry/UITypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class CClickList;
class CPNGStore;
class CUIDialog;
class CUIEltObject;
class CUIMain;
class CUIRoot;
class CZORDrawTextMeasurer;
class CZORInterface;
class CZORMapping_Edit;
class IUIHost;

namespace Quorin {
class IDrawing;
}

class CUIGroup {
public:
    // Shows the named page at once; an empty name shows nothing.
    explicit CUIGroup(CUIRoot* pRoot = nullptr, const CString& strPage = CString(), bool bEPCMode = false,
                      bool bFlag = false);
    CUIGroup(const CUIGroup&) = delete;
    CUIGroup& operator=(const CUIGroup&) = delete;
    virtual ~CUIGroup();

    // ---- the passes ----
    // The click items within the interface's drawing area; none when hidden.
    virtual void m_AddViewClickItems(CClickList& clickList, CZORDrawTextMeasurer* pMeasurer,
                                     CZORInterface* pInterface, bool bEPCMode, bool bExtensionView);
    virtual void m_OnEPCModeChanged(bool /*bEPCMode*/, bool /*bExtensionView*/) {}
    // Every page's click items, whether hidden or not.
    virtual void m_AddClickItems(CClickList& clickList, const CRect& rcArea, CPNGStore* pPNGStore,
                                 CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface, bool bEPCMode,
                                 bool bExtensionView);
    virtual bool m_IsModal() const { return false; }
    void m_PrepareToDraw(const CRect& rcArea, CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer,
                         CZORInterface* pInterface, bool bEPCMode, bool bExtensionView);
    void m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bEPCMode, bool bExtensionView);

    // ---- showing and closing ----
    void m_ShowPageByName(const CString& strName);
    void m_CloseAllPages(CClickList* pClickList);
    bool m_CloseIfOpen();
    void m_CloseLastPage(CZORInterface* pInterface);
    void m_AddPage(std::unique_ptr<CUIMain> pPage);
    // Shows the page alone, or keeps a held page of its name (the new one
    // is then deleted); answers the page used as a dialog.
    CUIDialog* m_ShowPage(std::unique_ptr<CUIMain> pPage);
    // Appends the page unless one of its name is held.
    CUIDialog* m_AppendDialog(std::unique_ptr<CUIMain> pPage);
    void m_SetPagesRect(const CRect& rc);
    void m_SetHidden(bool bHidden) { m_bHidden = bHidden; }
    bool m_IsHidden() const { return m_bHidden; }
    void m_RefreshPages(CZORMapping_Edit* pMapping, bool bExtensionView);

    // ---- queries ----
    bool m_IsEmpty() const { return m_Pages.empty(); }
    int m_GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    // The first page; none when the group is empty.
    CUIMain* m_GetFrontPage() const;
    CUIMain* m_GetPage(int nIndex) const;
    CString m_GetFrontPageName() const;
    // The names joined by ",", front first.
    CString m_GetPageNames() const;
    CUIMain* m_FindPage(const CString& strName) const;
    // The first element of that name in the pages' trees, with its page.
    CUIEltObject* m_FindElement(const CString& strName, CUIMain** ppPage = nullptr) const;
    CUIEltObject* m_Contains(const CUIEltObject* pElement) const;
    CUIEltObject* m_FindBySerial(std::uint64_t nSerial) const;
    // The first laid-out page whose bounds hold the point; none when hidden.
    CUIMain* m_PageAtPoint(const CPoint& pt) const;
    bool m_KeepsOpenAt(const CPoint& pt) const;
    // The union of the laid-out pages' bounds.
    CRect m_GetPagesBounds() const;
    // The rectangle an element reports for its open pop-up.
    virtual CRect m_GetRect() const { return m_GetPagesBounds(); }
    std::vector<CUIGroup*> m_CollectAttachedGroups() const;
    void m_ClearAttachedFlags();
    void m_CloseAttached();
    CUIRoot* m_GetRoot() const { return m_pRoot; }
    bool m_GetEPCMode() const { return m_bEPCMode; }

    // ---- what an owning element asks of its pop-up ----
    void m_PrepareAttached(CPNGStore* pPNGStore, CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                           bool bExtensionView);

protected:
    IUIHost* m_GetHost() const;
    CClickList* m_GetClickList() const;
    int m_GetDPI() const;
    // The plan view drops a palette picture it keeps for a drag when the
    // picture's page closes.
    void m_ForgetPaletteSourceIn(const CUIMain* pPage);

    CUIRoot* m_pRoot;
    bool m_bEPCMode;
    bool m_bHidden = false;
    std::vector<std::unique_ptr<CUIMain>> m_Pages;
};
