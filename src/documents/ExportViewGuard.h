#pragma once

// The export view around the writing of the property XML: in energy-survey
// mode the plan is shown by building part (part 4) while it is exported,
// and the shown part is put back afterwards, also when the writing throws.
// In energy-survey mode both ends recalculate every floor with a fresh
// mapping for the view they leave shown; without it only the entry does.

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

    CZORData_Edit& m_Plan;
    bool m_bEPC;
    int32_t m_nShownExtension = 0;
};
