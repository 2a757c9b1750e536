#pragma once

// The plan-wide record of the property's features that the property export
// reports: the description markers collected from rooms and items, and the
// phrases for the kitchen, an en-suite, a conservatory and a garage. Rooms
// and their items fill it; the export reads it.

#include "foundation/CString.h"

class PropertySummary {
public:
    // Marker codes of the description phrases, each "{Table!Group!Phrase}".
    CString m_strMarkers;
    CString m_strKitchen;
    CString m_strEnSuite;
    CString m_strConservatory;
    CString m_strGarage;
};
