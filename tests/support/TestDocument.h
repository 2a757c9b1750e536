#pragma once

// The editable document as the test platform's interface owns it (with the
// editing build's factory, which the test application registers); it counts
// the recalculations of its floors and can be made to fail a reload.

#include "documents/ZORDataEdit.h"

#include <memory>

namespace testsupport {

class TestDocument : public CZORData_Edit {
public:
    TestDocument(Quorin::IPlanInterface* pInterface, CZORSymbolList* pSymbols);
    ~TestDocument() override;

    void m_RecalculateFloors() override;
    // With bFailNextReload set, the next reload leaves a fresh plan and
    // fails as a damaged archive would.
    CString m_ReloadFromStream(CXFile& file) override;

    int m_nRecalculations = 0;
    bool bFailNextReload = false;
};

} // namespace testsupport
