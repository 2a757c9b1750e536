#include "TestPlatformFactory.h"

#include "TestDocument.h"

#include "app/ZORInterface.h"

namespace testsupport {

std::unique_ptr<CZORData_Edit> TestPlatformFactory::m_CreateDocument(CZORInterface* pInterface,
                                                                     CZORSymbolList* pSymbols)
{
    return std::make_unique<TestDocument>(pInterface, pSymbols);
}

} // namespace testsupport
