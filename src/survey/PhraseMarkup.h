#pragma once

// The in-band markup of description phrases. A phrase chosen for several
// things carries a number placeholder, "*2*" to "*9*", where the count
// goes, and "*1*" for one.

#include "foundation/CString.h"

// "*1*" is removed; "*2*" to "*9*" become "two" to "nine"; other numbers
// stay.
CString ReplaceNumberPlaceholders(const CString& strText);
