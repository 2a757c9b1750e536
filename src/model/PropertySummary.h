#pragma once

// The plan-wide record of the property's features that the property export
// reports: the windows counted with their glazing and frames, the
// description markers collected from rooms and items, and the phrases for
// the kitchen, an en-suite, a conservatory and a garage. Rooms and their
// items fill it; the export reads it.

#include "foundation/CString.h"

#include <cstdint>

class PropertySummary {
public:
    // Windows, and those of them whose markers say double or triple glazed
    // or a uPVC frame.
    int32_t m_nWindows = 0;
    int32_t m_nDoubleGlazed = 0;
    int32_t m_nTripleGlazed = 0;
    int32_t m_nPVCu = 0;
    // Marker codes of the description phrases, each "{Table!Group!Phrase}".
    CString m_strMarkers;
    CString m_strKitchen;
    CString m_strEnSuite;
    CString m_strConservatory;
    CString m_strGarage;
};
