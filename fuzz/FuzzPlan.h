#pragma once

// The plan the record targets load into: the plan-model tests' plan with
// the editing build's factory, which makes everything a record can hold
// (chain and extra walls with their editors and item creators, an item of
// every kind that has one, hyper room items and measures), so that no record
// stops early because a part could not be made.

#include "model/TestPlan.h"

#include "documents/ZORDataEdit.h"

#include "editing/FactoryEditor.h"
#include "model/ExtraWall.h"
#include "model/Measures.h"

#include <memory>

namespace fuzzplan {

using PlanFactory = FactoryEditor;

// The editable document, so that whole plans can be written too.
class Plan : public testplan::TestPlanOf<CZORData_Edit> {
public:
    Plan() { m_SetFileVersion(kCurrentFileVersion); }
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<PlanFactory>(); }
};

} // namespace fuzzplan
