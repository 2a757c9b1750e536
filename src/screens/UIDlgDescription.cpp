/*
 * Hosts the application's phrase contents inside a panel of the page and passes presses, drags,
 * layout and drawing on to them. The contents are fetched anew for each use and may be absent, so
 * each method tests for null. Whether a sub-description is open is asked of the contents through
 * m_GetLevelPhrase; that state decides what OK does and whether "edit" works. Button work is
 * posted with the item's id, and the item is looked up again when the action runs.
 */
#include "screens/UIDlgDescription.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "items/RoomItem.h"
#include "screens/DescriptionContentsHost.h"
#include "survey/Contents.h"
#include "ui/UIEltObject.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"


namespace {

const wchar_t kPanel[] = L"rectDescription";
const wchar_t kEdit[] = L"edit";

} // namespace

CUIDlgDescription::CUIDlgDescription(int32_t nItemId)
    : CUIDialog(CString(L"dialogs/description"))
    , m_nItemId(nItemId)
{
}

CContents* CUIDlgDescription::m_GetContents() const
{
    return DescriptionContentsHost::m_ContentsOf(PageInterface(this));
}

CRect CUIDlgDescription::m_GetPanelRect() const
{
    CUIEltObject* pRect = m_FindElement(CString(kPanel));
    if (pRect == nullptr)
        return CRect();
    // A 200 by 100 element gives a panel of 174 by 74, as the inset comes off both sides.
    CRect rc = pRect->m_GetRect();
    rc.DeflateRect(kPanelInset, kPanelInset);
    return rc;
}

void CUIDlgDescription::m_OnShow(CZORInterface* pInterface, bool bExtensionView)
{
    CUIDialog::m_OnShow(pInterface, bExtensionView);
    if (CContents* pContents = m_GetContents())
        pContents->m_ClearLayouts();
}

// ---- the pointer ----

void CUIDlgDescription::m_PressPanel(CZORInterface* pInterface, const CPoint& pt)
{
    CContents* pContents = m_GetContents();
    // A missing panel yields an empty rectangle, which contains no point, so the press is dropped
    // here.
    if (pContents == nullptr || !m_GetPanelRect().PtInRect(pt))
        return;
    pContents->m_OnPress(pt, false);
    // A tick changes the panel's drawing even when nothing moved.
    if (pInterface != nullptr)
        pInterface->m_RedrawAll();
}

bool CUIDlgDescription::m_OnPressAt(CZORInterface* pInterface, const CPoint& pt)
{
    m_PressPanel(pInterface, pt);
    return false;
}

bool CUIDlgDescription::m_OnDragAt(CZORInterface* pInterface, bool bPressed, const CPoint& pt)
{
    // Plain pointer movement is not ours. With the button down the drag is claimed even when the
    // contents report no change; only the redraw depends on their answer.
    if (!bPressed)
        return false;
    CContents* pContents = m_GetContents();
    if (pContents != nullptr && pContents->m_OnDrag(pt) && pInterface != nullptr)
        pInterface->m_RedrawAll();
    return true;
}

bool CUIDlgDescription::m_OnReleaseAt(CZORInterface*, const CPoint&)
{
    return false;
}

// ---- layout and drawing ----

void CUIDlgDescription::m_PrepareToDrawUIMain(const CRect& rcArea, CPNGStore* pPNGStore,
                                              CZORDrawTextMeasurer* pMeasurer, CZORInterface* pInterface,
                                              bool bModal, bool bEPCMode, bool bExtensionView, int nDPI)
{
    // The base class goes first so that the panel element is read after its preparation.
    CUIDialog::m_PrepareToDrawUIMain(rcArea, pPNGStore, pMeasurer, pInterface, bModal, bEPCMode, bExtensionView,
                                     nDPI);
    CContents* pContents = m_GetContents();
    if (pContents == nullptr || m_FindElement(CString(kPanel)) == nullptr)
        return;
    // The contents need their rectangle before they are prepared with the measurer.
    pContents->m_SetPanelRect(m_GetPanelRect());
    if (pMeasurer != nullptr)
        pContents->m_PrepareToDraw(*pMeasurer);
}

void CUIDlgDescription::m_Draw(Quorin::IDrawing& drawing, CZORInterface* pInterface, bool bModal, bool bEPCMode,
                               bool bExtensionView, int nDPI)
{
    // The page is drawn first, since the veil and the phrase panel are painted over it.
    CUIDialog::m_Draw(drawing, pInterface, bModal, bEPCMode, bExtensionView, nDPI);
    // The toolkit dims only pictures: the text button is veiled here.
    if (m_IsDisabled(CString(kEdit), pInterface)) {
        if (CUIEltObject* pEdit = m_FindElement(CString(kEdit)))
            drawing.m_FillRectColour(pEdit->m_GetRect(), 0x1F1F1F, 160);
    }
    CUIEltObject* pRect = m_FindElement(CString(kPanel));
    CContents* pContents = m_GetContents();
    if (pRect == nullptr || pContents == nullptr)
        return;
    CRect rc = pRect->m_GetRect();
    // One pixel is left uncovered around the white fill, so the element's edge still shows.
    rc.DeflateRect(1, 1);
    drawing.m_FillRectColour(rc, 0xFFFFFF, 255);
    // Adds the rest of the inset: a left edge at 100 moves to 101 and then to 113, the 13 in all
    // that m_GetPanelRect uses. Drawing and hit testing must agree, or presses would land on the
    // wrong phrase.
    rc.DeflateRect(kPanelInset - 1, kPanelInset - 1);
    pContents->m_SetPanelRect(rc);
    pContents->m_Draw(drawing);
}

void CUIDlgDescription::m_SetRect(const CRect& rc)
{
    CUIDialog::m_SetRect(rc);
}

bool CUIDlgDescription::m_IsDisabled(const CString& strName, CZORInterface*) const
{
    if (strName != kEdit)
        return false;
    CContents* pContents = m_GetContents();
    // Without contents the button stays enabled; the posted Edit action then deals with their
    // absence.
    return pContents != nullptr && pContents->m_GetLevelPhrase() != nullptr;
}

// ---- the buttons ----

bool CUIDlgDescription::m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp)
{
    const CString strHandler = HandlerOf(pElement);
    // The lambdas capture this copy and not the page, which need not exist when they run.
    const int32_t nItemId = m_nItemId;
    if (strHandler == L"DescriptionsOK_MouseUp") {
        PostForInterface(this, pApp, [nItemId](CZORInterface* pInterface) {
            CContents* pContents = DescriptionContentsHost::m_ContentsOf(pInterface);
            // An open sub-description takes the OK for itself: it is closed and the page stays, so
            // a further OK is needed to commit.
            if (pContents != nullptr && pContents->m_GetLevelPhrase() != nullptr) {
                pContents->m_CloseSubDescription(*pContents->m_GetLevelPhrase());
                pInterface->m_RedrawAll();
                return;
            }
            CRoomItem* pItem = DescriptionContentsHost::m_FindItem(pInterface->m_GetData(), nItemId);
            // The item or the contents may have gone since the click; there is then nothing to
            // commit to, and the page is refreshed instead.
            if (pContents == nullptr || pItem == nullptr) {
                pInterface->m_RefreshClickItemsAndRedraw();
                return;
            }
            DescriptionContentsHost host(pInterface);
            pContents->m_Commit(host, *pItem);
        });
        return true;
    }
    if (strHandler == L"DescriptionsCancel_MouseUp") {
        PostForInterface(this, pApp, [](CZORInterface* pInterface) { pInterface->m_RefreshClickItemsAndRedraw(); });
        return true;
    }
    if (strHandler == L"Edit_MouseUp") {
        // Returns true so that a click on the veiled button is consumed without effect.
        if (m_IsDisabled(CString(kEdit), PageInterface(this, pApp)))
            return true;
        PostForInterface(this, pApp, [nItemId](CZORInterface* pInterface) {
            CContents* pContents = DescriptionContentsHost::m_ContentsOf(pInterface);
            CRoomItem* pItem = DescriptionContentsHost::m_FindItem(pInterface->m_GetData(), nItemId);
            CUIRoot* pRoot = UIHostInterface::m_RootOf(pInterface);
            if (pContents == nullptr || pItem == nullptr || pRoot == nullptr) {
                pInterface->m_RefreshClickItemsAndRedraw();
                return;
            }
            DescriptionContentsHost host(pInterface);
            // The ticked phrases must reach the item before the free-text page opens for the same
            // id, otherwise that page would open on an item lacking them.
            pContents->m_ApplyToItem(host, *pItem);
            pRoot->m_ShowEditDescription(nItemId);
            pInterface->m_RedrawAll();
        });
        return true;
    }
    return false;
}
