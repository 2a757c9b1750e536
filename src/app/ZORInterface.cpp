#include "app/ZORInterface.h"

#include "app/EditorViews.h"
#include "app/ZORAnimation.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORTimer.h"
#include "documents/ZORDataEdit.h"
#include "drawing/MappingEdit.h"
#include "model/InstanceData.h"

#include <utility>

CZORInterface::CZORInterface(CZORBaseApp_Edit* pApp, CZORInstanceData_Edit* pInstance, CPNGStore* pPNGStore,
                             CUIFactory* /*pUIFactory*/, const std::map<CString, CString>* /*pPages*/)
    : m_pApp(pApp)
    , m_pInstanceData(pInstance)
    , m_pMapping(std::make_unique<CZORMapping_Edit>())
    , m_pPNGStore(pPNGStore)
{
}

CZORInterface::~CZORInterface()
{
    m_DeleteAnimations();
    m_Timers.clear();
    m_pData.reset();
}

CZORBaseApp* CZORInterface::m_GetBaseApp() const
{
    return m_pApp;
}

ViewState* CZORInterface::m_GetViewState() const
{
    return m_pInstanceData ? m_pInstanceData->m_GetViewState() : nullptr;
}

void CZORInterface::m_SetDocument(std::unique_ptr<CZORData_Edit> pData)
{
    m_pData = std::move(pData);
    if (m_pData && m_pApp)
        m_pData->m_SetEPCMode(m_pApp->m_IsEPCEnabled());
}

CZORData* CZORInterface::m_GetData()
{
    return m_pData.get();
}

CZORMapping* CZORInterface::m_GetMapping()
{
    return m_pMapping.get();
}

bool CZORInterface::m_IsExtensionView()
{
    const ViewState* pView = m_GetViewState();
    return pView && pView->m_IsExtensionShown();
}

void CZORInterface::m_CommitAngledWall(CRoom* /*pRoom*/, CZORData* /*pData*/, CZORMapping* /*pMapping*/)
{
    m_SetChanged(CString(L"Add angled wall"));
    m_RedrawAll();
}

void CZORInterface::m_SetChanged(const CString& strUndoName)
{
    m_strLastAction = strUndoName;
    if (m_pApp)
        m_pApp->m_SetPendingUndo(strUndoName);
    if (m_pData)
        m_pData->m_SetModified(true);
}

void CZORInterface::m_RedrawAll()
{
    if (m_pApp) {
        Quorin::EditorMainView* pMain = m_pApp->m_GetEditorViews()->m_GetMainView();
        for (int nLayer = 1; nLayer <= Quorin::EditorMainView::kLayers; ++nLayer)
            pMain->m_GetLayer(nLayer).m_SetAll();
    }
    m_RequestRedraw(CRect(), true);
}

void CZORInterface::m_SaveUndo()
{
    if (m_bUndoSuspended != 0)
        return;
    if (m_pApp && !m_pApp->m_CanSaveUndo(CString()))
        return;
    if (m_pData && (m_pData->m_GetSavingState() != 0 || m_pData->m_GetLoadingState() != 0))
        return;
    ++m_nUndoSteps;
}

void CZORInterface::m_RequestRedraw(const CRect& rect, bool bPlan)
{
    if (!m_pRedrawRequest) {
        m_pRedrawRequest = std::make_unique<RedrawRequest>();
        m_pRedrawRequest->m_rect = rect;
    } else if (!rect.IsRectNull() && !m_pRedrawRequest->m_rect.IsRectNull()) {
        m_pRedrawRequest->m_rect.UnionRect(rect);
    } else {
        m_pRedrawRequest->m_rect = CRect();
    }
    m_pRedrawRequest->m_bPlan = m_pRedrawRequest->m_bPlan || bPlan;
    m_pRedrawRequest->m_bPending = true;
}
