/*
 * Ties the interface to its click list and its UI root, and passes drawing and dialog requests on
 * to that root. The root comes from a maker function that must be set before
 * m_CreateClickListAndUIRoot runs; with none set, the interface works without a root and the
 * forwarding calls do nothing. For a paint, the root is prepared with a text measurer, adds its
 * click items to the shared list and draws its groups by kind.
 */
#include "app/ZORInterface.h"

#include "app/UIRootBase.h"
#include "app/ZORBaseAppEdit.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "model/Floor.h"

#include <utility>

namespace {

// The maker is kept here and not in an interface, so it can be set before the first interface
// exists.
CZORInterface::UIRootMaker& UIRootMakerSlot()
{
    static CZORInterface::UIRootMaker s_fnMaker;
    return s_fnMaker;
}

} // namespace

void CZORInterface::m_SetUIRootMaker(UIRootMaker fnMaker)
{
    UIRootMakerSlot() = std::move(fnMaker);
}

void CZORInterface::m_CreateClickListAndUIRoot(CUIFactory* pUIFactory)
{
    m_pClickList = std::make_unique<CClickList>(this);
    // The root's groups ask the click list and the mode while they are
    // made, so the list comes first; nothing virtual of a platform's
    // interface is asked yet.
    if (const UIRootMaker& fnMaker = UIRootMakerSlot())
        m_pUIRoot = fnMaker(this, pUIFactory, m_pApp ? m_pApp->m_GetPages() : nullptr);
}

// The palette source and the selection go together with the items, so that neither outlives the
// list it was chosen from.
void CZORInterface::m_ClearClickList()
{
    if (m_pClickList)
        m_pClickList->m_RemoveAll();
    m_SetPaletteSource(nullptr, nullptr);
    m_ResetSelection();
}

// Page and button are kept as plain pointers and always replaced as a pair; passing two nulls
// forgets them.
void CZORInterface::m_SetPaletteSource(CUIMain* pPage, CUIEltObject* pButton)
{
    m_pPalettePage = pPage;
    m_pPaletteButton = pButton;
}

// Compares objects by address, going through the list from the start. A null object is turned away
// first, or it would match items that stand for no object.
bool CZORInterface::m_HasClickItemFor(const CZORObject* pObject)
{
    if (!m_pClickList || !pObject)
        return false;
    for (size_t i = 0; i < m_pClickList->m_GetCount(); ++i) {
        if (m_pClickList->m_GetAt(i)->m_GetObject() == pObject)
            return true;
    }
    return false;
}

void CZORInterface::m_EnsureGeneratedData()
{
    if (m_pUIRoot)
        m_pUIRoot->m_EnsureGeneratedData();
}

void CZORInterface::m_CloseDialogPages()
{
    if (m_pUIRoot)
        m_pUIRoot->m_CloseDialogs();
}

void CZORInterface::m_PrepareUI(CZORDrawTextMeasurer* pMeasurer)
{
    if (m_pUIRoot)
        m_pUIRoot->m_PrepareToDraw(pMeasurer, m_IsExtensionView());
}

void CZORInterface::m_AddUIClickItems(CZORDrawTextMeasurer* pMeasurer)
{
    if (m_pUIRoot && m_pClickList)
        m_pUIRoot->m_AddClickItems(*m_pClickList, pMeasurer, m_IsExtensionView());
}

// ---- the plan view's questions to the UI root ----

void CZORInterface::m_PrepareToolbars(CZORDrawTextMeasurer* pMeasurer, bool /*bExtensionView*/)
{
    // The flag passed in is not used: m_PrepareUI asks m_IsExtensionView itself, as
    // m_AddUIClickItems does, so both work from the same answer.
    m_PrepareUI(pMeasurer);
}

void CZORInterface::m_ShowToolbars()
{
    if (m_pUIRoot)
        m_pUIRoot->m_ShowToolbars();
}

bool CZORInterface::m_HasDialogPage()
{
    return m_pUIRoot && m_pUIRoot->m_HasDialog();
}

void CZORInterface::m_DrawUIGroup(UIGroupKind kind, CZORDrawing& drawing, bool bEPC, bool bFlag)
{
    // The root takes the group as a plain number, so the values of UIGroupKind must agree with the
    // root's numbering.
    if (m_pUIRoot)
        m_pUIRoot->m_DrawGroup(static_cast<int>(kind), drawing, bEPC, bFlag);
}

void CZORInterface::m_DrawModalDialogs(CZORDrawing& drawing)
{
    if (m_HasDialogPage())
        m_DrawUIGroup(UIGroupKind::Dialogs, drawing, m_IsEPCMode(), m_IsExtensionView());
}
