#pragma once

// The export view around the writing of the property XML: in energy-survey
// mode the plan is shown by building part (part 4) while it is exported,
// and the shown part is put back afterwards, also when the writing throws.
// The entry recalculates every floor with a fresh mapping for the view; the
// exit puts back what follows the shown part without recalculating again.

#include <cstdint>

class CZORData_Edit;

class ExportViewGuard {
public:
    ExportViewGuard(CZORData_Edit& plan, bool bEPC);
    ~ExportViewGuard();

    ExportViewGuard(const ExportViewGuard&) = delete;
    ExportViewGuard& operator=(const ExportViewGuard&) = delete;

private:
    void m_RecalculateForView();
    void m_RestoreView();

    CZORData_Edit& m_Plan;
    bool m_bEPC;
    int32_t m_nShownExtension = 0;
};
