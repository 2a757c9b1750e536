#pragma once

// Radiators. For now only the process-wide switch that says whether
// radiators are drawn on the plan; it does not belong to any one plan.
class CRoomItemRadiator {
public:
    static void m_SetShowRads(bool bShow);
    static bool m_GetShowRads();
};
