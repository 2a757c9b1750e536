/*
 * Builds and tears down the per-document object that joins the application, view state, mapping
 * and plan interface. On destruction the editing part lowers the ready flag and releases its
 * interface first, while the base's view state and mapping still exist. The base then releases
 * those.
 */
#include "model/InstanceData.h"

#include "model/AppHost.h"
#include "geometry/Mapping.h"
#include "model/PlanInterface.h"

#include <utility>

ViewState::~ViewState()
{
    m_pReference = nullptr;
}

CZORInstanceData::CZORInstanceData(Quorin::IAppHost* pApp, std::unique_ptr<CZORMapping> pMapping)
    : m_pApp(pApp)
    , m_pViewState(std::make_unique<ViewState>())
    , m_pMapping(std::move(pMapping))
    , m_bDocumentReady(1)
{
}

CZORInstanceData::~CZORInstanceData()
{
    m_bDocumentReady = 0;
    m_pViewState.reset();
    m_pApp = nullptr;
    m_pMapping.reset();
}

void CZORInstanceData::m_ResetViewState()
{
    m_pViewState = std::make_unique<ViewState>();
}

CZORInstanceData_Edit::CZORInstanceData_Edit(Quorin::IAppHost* pApp, CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                             void* /*pPlatform*/, std::unique_ptr<CZORMapping> pMapping)
    : CZORInstanceData(pApp, std::move(pMapping))
{
    if (pApp != nullptr)
        m_pInterface = pApp->m_CreatePlanInterface(this, pPNGStore, pUIFactory, pApp->m_GetSymbolNames());
    // The base constructor has already set the flag to 1, so a null application or a failed
    // creation must lower it here.
    m_SetDocumentReady(m_pInterface != nullptr);
}

CZORInstanceData_Edit::~CZORInstanceData_Edit()
{
    m_ClearDocumentReady();
    m_pInterface.reset();
}

CZORData* CZORInstanceData_Edit::getdata()
{
    return m_pInterface ? m_pInterface->m_GetData() : nullptr;
}
