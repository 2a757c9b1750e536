#include "documents/ExportViewGuard.h"

#include "documents/ZORDataEdit.h"
#include "geometry/Mapping.h"
#include "model/Floor.h"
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
    m_RecalculateForView();
}

ExportViewGuard::~ExportViewGuard()
{
    if (!m_bEPC)
        return;
    if (ViewState* pView = m_Plan.m_GetViewState())
        pView->m_SetShownExtension(m_nShownExtension);
    m_RestoreView();
}

void ExportViewGuard::m_RecalculateForView()
{
    CZORMapping mapping;
    const ViewState* pView = m_Plan.m_GetViewState();
    m_Plan.m_RecalculateAllFloors(&mapping, pView != nullptr && pView->m_IsExtensionShown());
}

void ExportViewGuard::m_RestoreView()
{
    // The plan was recalculated on entry and the export only reads it: a
    // second whole recalculation computes the same rooms again (the shown
    // part is not an input of the rooms' calculation). What does follow the
    // shown part is a radiator's drawing (grey while one part is shown),
    // which is made again at its next use, and the view's fit around the
    // current room, which the room's reselection redoes as the
    // recalculation's own reselection did, around the floor's extent
    // measured the same way.
    const ViewState* pView = m_Plan.m_GetViewState();
    const bool bExtensionShown = pView != nullptr && pView->m_IsExtensionShown();
    m_Plan.m_RefreshRadiators();
    if (CFloor* pFloor = m_Plan.m_GetCurrentFloor()) {
        CZORMapping mapping;
        pFloor->m_ComputeExtent(&mapping, m_Plan.m_GetExternalWallThickness());
    }
    CRoom* pRemembered = m_Plan.m_GetCurrentRoom();
    m_Plan.m_SetCurrentRoom(nullptr, 0, 0, bExtensionShown);
    m_Plan.m_SetCurrentRoom(pRemembered, 0, 0, bExtensionShown);
}
