#pragma once

// The room calculator of the editing build: before a room is calculated its
// walls are tidied and the other rooms of its floor brought up to date, and
// a recalculation re-measures the room's named areas and redraws the items
// drawn by symbol as well.

#include "model/RoomCalculator.h"

namespace Quorin {

class RoomCalculatorEditor : public RoomCalculator {
public:
    RoomCalculatorEditor() = default;
    ~RoomCalculatorEditor() override;

    // Tidies the room's walls, recalculates it and the other rooms of the
    // floor whose shapes changed, then every room of the floor with this
    // calculator; outside a pass, on a floor nothing else changed since it
    // was brought up to date, only the rooms near the room, to the same end
    // (CFloor::m_RecalculateNearEdit). The floor's pass hands each room back
    // here; inside it a room gets the plain calculation, so the pass does
    // not start itself again for every room without end.
    void m_CalculateRoom(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool bCountedOnly) override;
    // The items fitted to walls re-fit through their editors; each named
    // area anchors and measures its measure lines again.
    void m_UpdateItemsAndAreas(CRoom* pRoom, CZORMapping* pMapping) override;
    // The plain update, then the items drawn by symbol drop their drawings.
    bool m_UpdateWalls(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool bCountedOnly) override;

    // A floor's pass with this calculator brings the floor up to date once
    // at its start and again at its end when a room was left to it, rather
    // than after every room (see m_CalculateRoom).
    void m_BeginFloorPass() override;
    void m_EndFloorPass(CFloor* pFloor, CZORMapping* pMapping, bool bCountedOnly) override;

private:
    void m_RecalculateFloor(CFloor* pFloor, CZORMapping* pMapping, bool bCountedOnly);

    bool m_bInFloorPass = false;
    // Inside a floor's pass: the floor brought up to date by this pass, and
    // a room left to its end.
    bool m_bInPass = false;
    bool m_bFloorCurrent = false;
    bool m_bFloorPending = false;
    CFloor* m_pPassFloor = nullptr;
};

} // namespace Quorin
