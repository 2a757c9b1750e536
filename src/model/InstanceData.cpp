#include "model/InstanceData.h"

#include "geometry/Mapping.h"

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
