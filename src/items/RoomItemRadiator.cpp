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
