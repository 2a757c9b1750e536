// The interface's toolbar steps: the top toolbar and the add-room hint kept
// in line with the plan, the add-item help beside an open palette, the extra
// toolbar's visibility.

#include "app/ZORInterface.h"

#include "app/NumberPadBase.h"
#include "app/TopToolbarBase.h"
#include "app/UIRootBase.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "model/Floor.h"

// Does nothing until a document is open. The toolbar is brought up to date before
// m_IsMainToolbarState asks what the top toolbar holds.
void CZORInterface::m_UpdateToolbars()
{
    if (!m_pData || !m_pData->m_IsDocumentOpen())
        return;
    if (CTopToolbarBase* pToolbar = m_GetTopToolbar())
        pToolbar->m_Update();
    if (m_pUIRoot) {
        m_pUIRoot->m_ShowHint(GetScreenRect(), m_IsMainToolbarState());
        m_pUIRoot->m_DropAddItemHelpWithoutPalette();
    }
}

bool CZORInterface::m_IsMainToolbarState()
{
    const CFloor* pFloor = m_pData ? m_pData->m_GetCurrentFloor() : nullptr;
    // True only for a floor with exactly one room, with tt_main on the top toolbar and no menu of
    // either kind open; no room or two rooms give false.
    return pFloor && pFloor->m_GetRoomCount() == 1 && m_pUIRoot && m_pUIRoot->m_TopToolbarHolds(CString(L"tt_main")) &&
           !m_IsMenuOpen() && !m_pMenu;
}

bool CZORInterface::m_ShouldOfferPaletteTip(const CString& strAttachedPage)
{
    // The prefix is seven characters long, matching Left(7). The tip is offered at counts 0, 1 and
    // 2 and no longer from 3; the count itself is not raised here.
    return strAttachedPage.Left(7) == L"tt_sub_" && m_pUIRoot && m_pUIRoot->m_TopToolbarHolds(CString(L"tt_main")) &&
           !m_IsMenuOpen() && !m_pMenu && m_nTipCount < 3;
}

void CZORInterface::m_RefreshAddItemHelp(const CPoint& ptView)
{
    if (m_bHelpShown || !m_pUIRoot)
        return;
    // Nothing is redrawn unless the root reports that it released something at this point.
    if (!m_pUIRoot->m_ReleaseAttachedAt(ptView, m_UseDockedMenus()))
        return;
    m_RedrawAll();
    m_bHelpShown = 0;
}

void CZORInterface::m_ShowExtraToolbar()
{
    if (m_pUIRoot)
        m_pUIRoot->m_SetExtraToolbarHidden(false);
    m_RedrawAll();
}

bool CZORInterface::m_IsExtraToolbarHidden() const
{
    // Without a UI root the toolbar counts as hidden, so callers need no test of their own.
    return !m_pUIRoot || m_pUIRoot->m_IsExtraToolbarHidden();
}

void CZORInterface::m_ResetExtraPagesRect()
{
    if (m_pUIRoot)
        m_pUIRoot->m_ResetExtraPagesRect();
}

bool CZORInterface::m_HasExtraToolbarElement(const CString& strName, CRect* pRect)
{
    // pRect is handed on only once the root exists and the toolbar is showing; before that the
    // method returns false and leaves it untouched.
    return m_pUIRoot && !m_pUIRoot->m_IsExtraToolbarHidden() && m_pUIRoot->m_GetExtraToolbarElementRect(strName, pRect);
}

CUIEltObject* CZORInterface::m_GetRCPreviewElement() const
{
    return m_pUIRoot ? m_pUIRoot->m_FindExtraToolbarElement(CString(L"rectRCPreview")) : nullptr;
}
