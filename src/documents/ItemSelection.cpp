/*
 * Ties a document's pointer to the current item selection to this object's lifetime.
 */
#include "documents/ItemSelection.h"

#include "documents/ZORDataEdit.h"

#include <utility>

ItemSelection::ItemSelection(CZORData_Edit* pData, CRoomItem* pItem, std::function<void()> fnRelease)
    : m_pData(pData)
    , m_pItem(pItem)
    , m_fnRelease(std::move(fnRelease))
{
    if (m_pData)
        m_pData->m_SetItemSelection(this);
}

ItemSelection::~ItemSelection()
{
    // A newer selection may have registered meanwhile; its registration must stay.
    if (m_pData && m_pData->m_GetItemSelection() == this)
        m_pData->m_SetItemSelection(nullptr);
}

void ItemSelection::m_Release()
{
    // The owner's release destroys this object: nothing is touched after.
    if (m_fnRelease) {
        // Moved to a local first, since the call destroys the member and a function must not be
        // destroyed while it runs.
        std::function<void()> fnRelease = std::move(m_fnRelease);
        fnRelease();
    } else if (m_pData) {
        m_pData->m_SetItemSelection(nullptr);
    }
}
