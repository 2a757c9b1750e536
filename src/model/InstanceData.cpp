#include "model/InstanceData.h"

#include "app/ZORBaseApp.h"
#include "geometry/Mapping.h"
#include "model/PlanInterface.h"

#include <utility>

ViewState::~ViewState()
{
    m_pReference = nullptr;
}

CZORInstanceData::CZORInstanceData(CZORBaseApp* pApp, std::unique_ptr<CZORMapping> pMapping)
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

CZORInstanceData_Edit::CZORInstanceData_Edit(CZORBaseApp* pApp, CPNGStore* pPNGStore, CUIFactory* pUIFactory,
                                             void* /*pPlatform*/, std::unique_ptr<CZORMapping> pMapping)
    : CZORInstanceData(pApp, std::move(pMapping))
{
    if (pApp != nullptr)
        m_pInterface = pApp->m_CreateFactoryObject(this, pPNGStore, pUIFactory, pApp->m_GetSymbolNames());
}

CZORInstanceData_Edit::~CZORInstanceData_Edit()
{
    m_pInterface.reset();
}

CZORData* CZORInstanceData_Edit::getdata()
{
    return m_pInterface ? m_pInterface->m_GetData() : nullptr;
}
