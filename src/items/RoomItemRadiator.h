#pragma once

// Radiators. For now only the process-wide switch that says whether
// radiators are drawn on the plan (it does not belong to any one plan) and
// the names of the radiator kinds.

#include "foundation/CString.h"

#include <cstdint>

class CRoomItemRadiator {
public:
    static void m_SetShowRads(bool bShow);
    static bool m_GetShowRads();
    // "Single radiator" to "Water/Oil filled heater" for the kinds 0 to 6,
    // "(Unknown)" for any other.
    static CString m_GetTypeName(int32_t nKind);
};
