#include "items/RoomItemRadiator.h"

namespace {
bool g_bShowRads = false;
}

void CRoomItemRadiator::m_SetShowRads(bool bShow)
{
    g_bShowRads = bShow;
}

bool CRoomItemRadiator::m_GetShowRads()
{
    return g_bShowRads;
}

CString CRoomItemRadiator::m_GetTypeName(int32_t nKind)
{
    static const wchar_t* const kNames[] = {L"Single radiator", L"Double radiator",  L"Warm air vent",
                                            L"Storage heater",  L"Heated towel rail", L"Electric heater",
                                            L"Water/Oil filled heater"};
    constexpr int32_t kCount = static_cast<int32_t>(sizeof(kNames) / sizeof(kNames[0]));
    return CString(nKind >= 0 && nKind < kCount ? kNames[nKind] : L"(Unknown)");
}
