/*
 * Switches the plan to the export view for as long as the object lives and recalculates the floors
 * to match. The constructor remembers the shown part before changing it, and the destructor
 * restores it.
 */
#include "documents/ExportViewGuard.h"

#include "documents/ZORDataEdit.h"
#include "geometry/Mapping.h"
#include "model/InstanceData.h"

namespace {

// The part shown while the energy-survey export is written.
constexpr int32_t kExportExtension = 4;

} // namespace

ExportViewGuard::ExportViewGuard(CZORData_Edit& plan, bool bEPC)
    : m_Plan(plan)
    , m_bEPC(bEPC)
{
    ViewState* pView = m_Plan.m_GetViewState();
    if (pView != nullptr) {
        m_nShownExtension = pView->m_GetShownExtension();
        if (m_bEPC)
            pView->m_SetShownExtension(kExportExtension);
    }
    // Must follow the switch above, because the recalculation reads the view state as it is now.
    m_RecalculateForView();
}

ExportViewGuard::~ExportViewGuard()
{
    // Without the mode the constructor changed no view state, so nothing needs restoring.
    if (!m_bEPC)
        return;
    if (ViewState* pView = m_Plan.m_GetViewState())
        pView->m_SetShownExtension(m_nShownExtension);
    m_RecalculateForView();
}

void ExportViewGuard::m_RecalculateForView()
{
    CZORMapping mapping;
    const ViewState* pView = m_Plan.m_GetViewState();
    m_Plan.m_RecalculateAllFloors(&mapping, pView != nullptr && pView->m_IsExtensionShown());
}
