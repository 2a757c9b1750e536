#pragma once

// The "EPCTOTALS" element of the property XML: the energy totals of a floor
// (inside its "FLOOREPC") or of the whole house (near the end of "PROPERTY").

#include "documents/Forward.h"
#include "survey/Forward.h"

// Writes the element with its 42 counts, zeros included, in the order the
// receiving survey software reads them.
void m_WriteEPCTotals(const EPCTotals& totals, CXmlWriter& writer);
