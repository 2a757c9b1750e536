#pragma once

// "Light count": a room's standard and low-energy bulbs, each chosen by
// ticking a number from 0 to 19 (a count above 19 ticks no box). The dialog
// keeps the room's id; once the room is gone the next tick closes it and
// changes nothing.

#include "ui/UIMain.h"

#include <cstdint>

class CRoom;

class CUIDlgEPCLights : public CUIDialog {
public:
    explicit CUIDlgEPCLights(int32_t nRoomId);

    void m_Refresh(CZORData_Edit* pData, CZORMapping_Edit* pMapping, bool bExtensionView) override;
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;

    int32_t m_GetRoomId() const { return m_nRoomId; }

private:
    CRoom* m_FindRoom(CZORBaseApp_Edit* pApp) const;
    // Ticks the box of each column whose number is the room's count.
    void m_ShowCounts(const CRoom& room);

    int32_t m_nRoomId;
};
