/*
 * Handles releases on the pages opened from the bottom toolbar. A handler name read from the
 * element selects a rotation, a flip or the help page, and the work is posted rather than run
 * during the mouse event. The rotate and flip pages share PostOnData, which looks up the plan data
 * only when the posted work runs.
 */
#include "screens/UIBTSubBars.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "screens/DialogSupport.h"
#include "screens/UIBottomToolbar.h"
#include "ui/UIEltObject.h"

namespace {

// Posts the work on the plan data; handled when the name is one of ours.
bool PostOnData(const CUIMain* pPage, CZORBaseApp_Edit* pApp, std::function<void(CZORData_Edit*)> fnWork)
{
    // The work is moved into the posted function because it outlives this call. If there is no
    // plan data by the time it runs, it is dropped.
    PostForInterface(pPage, pApp, [fnWork = std::move(fnWork)](CZORInterface* p) {
        if (CZORData_Edit* pData = p->m_GetDataEdit())
            fnWork(pData);
    });
    // Tells that the release was recognised, not that the plan has changed.
    return true;
}

} // namespace

bool CUIBTSubRotate::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    // Direction 0 clockwise, 1 anti-clockwise; the flag turns every floor.
    struct Row {
        const wchar_t* pszHandler;
        int nDirection;
        bool bAll;
    };
    // For example, "btnRotateAllAnti_OnMouseUp" matches the last row and leads to m_RotatePlan(1,
    // true). The names have to match the elements' handler names exactly.
    static const Row rows[] = {{L"BtnRotateClock_OnMouseUp", 0, false},
                               {L"btnRotateAllClock_OnMouseUp", 0, true},
                               {L"btnRotateAnti_OnMouseUp", 1, false},
                               {L"btnRotateAllAnti_OnMouseUp", 1, true}};
    const CString strHandler = HandlerOf(pElement);
    for (const Row& row : rows)
        if (strHandler == row.pszHandler)
            return PostOnData(this, pApp, [row](CZORData_Edit* p) { p->m_RotatePlan(row.nDirection, row.bAll); });
    return false;
}

// Axis 0 left-to-right, 1 top-to-bottom.
static bool FlipHandler(const CUIMain* pPage, CZORBaseApp_Edit* pApp, const CString& strHandler,
                        const wchar_t* pszOne, const wchar_t* pszAll, int nAxis)
{
    // The two names differ only in scope: pszOne flips the current floor, pszAll every floor, both
    // about the same axis.
    if (strHandler == pszOne)
        return PostOnData(pPage, pApp, [nAxis](CZORData_Edit* p) { p->m_FlipCurrentFloor(nAxis); });
    if (strHandler == pszAll)
        return PostOnData(pPage, pApp, [nAxis](CZORData_Edit* p) { p->m_FlipAllFloors(nAxis); });
    return false;
}

bool CUIBTSubFlipHorizontal::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    return FlipHandler(this, pApp, HandlerOf(pElement), L"btnFlipH_MouseUp", L"btnFlipAllH_MouseUp", 0);
}

bool CUIBTSubFlipVertical::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    return FlipHandler(this, pApp, HandlerOf(pElement), L"btnFlipV_MouseUp", L"btnFlipAllV_MouseUp", 1);
}

// ---- the add-item help ----

bool CUIBTAddItemHelp::m_OnPressAt(CZORInterface*, const CPoint& pt)
{
    const CUIEltObject* pVeil = m_FindElement(CString(L"rectModal"));
    // True swallows the press. If the page has no veil element, every press is swallowed.
    return !(pVeil && pVeil->m_GetRect().PtInRect(pt));
}

bool CUIBTAddItemHelp::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    if (!pElement)
        return false;
    // Two kinds of element lead to the help, one through its mouse-up handler and one through its
    // click handler, so a match on either is enough.
    if (pElement->m_GetMouseUpHandler() != L"Support_MouseUp" && pElement->m_GetClickHandler() != L"urlTutorial_Click")
        return false;
    PostForInterface(this, pApp, [](CZORInterface* p) { OpenHelp(p->m_GetApp()); });
    return true;
}
