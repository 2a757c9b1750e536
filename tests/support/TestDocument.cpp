#include "TestDocument.h"

#include "FuzzPlan.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "model/InstanceData.h"

namespace testsupport {

TestDocument::TestDocument(CZORInterface* pInterface, CZORSymbolList* pSymbols)
    : CZORData_Edit(pSymbols)
    , m_pInterface(pInterface)
{
    m_SetFileVersion(kCurrentFileVersion);
}

TestDocument::~TestDocument()
{
    m_DeleteFloors();
}

CZORInstanceData* TestDocument::m_GetInstanceData()
{
    return m_pInterface->m_GetInstanceData();
}

Quorin::IAppHost* TestDocument::m_GetApp()
{
    return m_pInterface->m_GetApp();
}

ViewState* TestDocument::m_GetViewState()
{
    return m_pInterface->m_GetViewState();
}

CZORMapping* TestDocument::m_GetMapping()
{
    return m_pInterface->m_GetMapping();
}

std::unique_ptr<CFloor> TestDocument::m_CreateFloor()
{
    auto pFloor = std::make_unique<testplan::TestFloor>(this, m_GetFloorCount() == 0, m_GetNextFloorNumber());
    pFloor->m_CreateTitleItem();
    return pFloor;
}

std::unique_ptr<Factory> TestDocument::m_CreateFactory()
{
    return std::make_unique<fuzzplan::PlanFactory>();
}

} // namespace testsupport
