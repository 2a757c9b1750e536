#pragma once

// "No need to re-measure": the wall's size was worked out from other
// measured walls. "Unlock walls" lets the number pad unlock the others;
// "Cancel measure" closes the pad. The wall is kept by its room's id and
// its own.

#include "screens/UIDlgOkCancel.h"

#include <cstdint>

class CWall;

class CUIDlgWallIsDeduced : public CUIDlgOkCancel {
public:
    CUIDlgWallIsDeduced(int32_t nRoomId, int32_t nWallId);

    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override;
    // The wall, when it is still in the plan.
    CWall* m_FindWall(CZORInterface* pInterface) const;

private:
    int32_t m_nRoomId;
    int32_t m_nWallId;
};
