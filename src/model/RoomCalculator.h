#pragma once

// The room calculator cuts the chain walls of rooms into sections against
// their neighbours and the outside and builds the wall outlines. The plan's
// factory makes one for every operation that recalculates rooms; the editing
// build's factory makes a variant that also tidies the room and its floor.

#include "model/Forward.h"

class CZORMapping;

namespace Quorin {

class RoomCalculator {
public:
    RoomCalculator() = default;
    virtual ~RoomCalculator();

    RoomCalculator(const RoomCalculator&) = delete;
    RoomCalculator& operator=(const RoomCalculator&) = delete;

    // Recalculates the room when its shape changed.
    virtual void m_CalculateRoom(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool bCountedOnly);
    // Nothing here; the editing variant re-fits wall items and named areas.
    virtual void m_UpdateItemsAndAreas(CRoom* pRoom, CZORMapping* pMapping);
    // Rebuilds the sections of every chain wall (against counted rooms only
    // when asked) and their outlines; answers whether any wall's sections
    // changed.
    virtual bool m_UpdateWalls(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool bCountedOnly);
    // A floor's pass hands every room to m_CalculateRoom between these two;
    // a calculator whose per-room step brings the whole floor up to date can
    // leave that to the end of the pass. Nothing here.
    virtual void m_BeginFloorPass() {}
    virtual void m_EndFloorPass(CFloor* /*pFloor*/, CZORMapping* /*pMapping*/, bool /*bCountedOnly*/) {}
};

} // namespace Quorin
