#pragma once

// The test platform's object factory: the central interface with a
// TestDocument.

#include "app/QuorinObjectFactory.h"

namespace testsupport {

class TestPlatformFactory : public CQuorinObjectFactory {
public:
    std::unique_ptr<CZORData_Edit> m_CreateDocument(CZORInterface* pInterface, CZORSymbolList* pSymbols) override;
    std::unique_ptr<CTopToolbarBase> m_CreateTopToolbar(CZORInterface* pInterface) override;
};

} // namespace testsupport
