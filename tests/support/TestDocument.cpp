#include "TestDocument.h"

#include "FuzzPlan.h"

namespace testsupport {

TestDocument::TestDocument(Quorin::IPlanInterface* pInterface, CZORSymbolList* pSymbols)
    : CZORData_Edit(pInterface, pSymbols)
{
    m_SetFileVersion(kCurrentFileVersion);
}

TestDocument::~TestDocument()
{
    m_DeleteFloors();
}

std::unique_ptr<Factory> TestDocument::m_CreateFactory()
{
    return std::make_unique<fuzzplan::PlanFactory>();
}

void TestDocument::m_RecalculateFloors()
{
    ++m_nRecalculations;
    CZORData_Edit::m_RecalculateFloors();
}

} // namespace testsupport
