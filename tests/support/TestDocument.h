#pragma once

// The editable document as the test platform's interface owns it: floors
// with a title, the factory of the fuzz targets' plan (every item kind), the
// instance's view state and the interface's mapping.

#include "documents/ZORDataEdit.h"

#include <memory>

class CZORInterface;

namespace testsupport {

class TestDocument : public CZORData_Edit {
public:
    TestDocument(CZORInterface* pInterface, CZORSymbolList* pSymbols);
    ~TestDocument() override;

    CZORInstanceData* m_GetInstanceData() override;
    Quorin::IAppHost* m_GetApp() override;
    ViewState* m_GetViewState() override;
    CZORMapping* m_GetMapping() override;
    CRoomItem* m_GetCompass() override { return nullptr; }
    void m_CreateCompass() override {}
    std::unique_ptr<CFloor> m_CreateFloor() override;
    std::unique_ptr<Factory> m_CreateFactory() override;
    void m_RecalculateFloors() override { ++m_nRecalculations; }

    int m_nRecalculations = 0;

private:
    CZORInterface* m_pInterface;
};

} // namespace testsupport
