/*
 * Treats the main view and the overlay as one for the update. Preparing and rebuilding let the
 * interface work first and clear the flags afterwards, so flags raised during that work are
 * cleared too. Without an interface the flags are cleared all the same.
 */
#include "app/EditorViews.h"

#include "app/ZORInterface.h"


EditorViews::EditorViews()
    : m_pMainView(std::make_unique<Quorin::EditorMainView>())
    , m_pOverlayView(std::make_unique<Quorin::EditorOverlayView>())
{
    // Needed because a new EditorView starts out visible.
    m_pOverlayView->m_SetVisible(false);
}

bool EditorViews::m_IsChanged() const
{
    return m_pMainView->m_IsChanged() || m_pOverlayView->m_IsChanged();
}

bool EditorViews::m_NeedsRedraw() const
{
    return m_pMainView->m_NeedsRedraw() || m_pOverlayView->m_NeedsRedraw();
}

bool EditorViews::m_NeedsClickItems() const
{
    return m_pMainView->m_NeedsClickItems() || m_pOverlayView->m_NeedsClickItems();
}

void EditorViews::m_Prepare(CZORInterface* pInterface, CZORDrawTextMeasurer* pMeasurer)
{
    if (pInterface)
        pInterface->m_PrepareToDraw(pMeasurer);
    m_pMainView->m_ClearChanged();
    m_pOverlayView->m_ClearChanged();
}

void EditorViews::m_RebuildClickItems(CZORInterface* pInterface, CZORDrawTextMeasurer* pMeasurer)
{
    if (pInterface)
        pInterface->m_RebuildClickItems(pMeasurer);
    m_pMainView->m_ClearClickItems();
    m_pOverlayView->m_ClearClickItems();
}

void EditorViews::m_ResetBoth()
{
    m_pMainView->m_Reset();
    m_pOverlayView->m_Reset();
}
