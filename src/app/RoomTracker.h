#pragma once

// A pending press on a room's fill, kept from the press to its release: the
// release decides whether it selects the room, opens its title menu or
// closes an open menu, and a move turns it into a pan. Despite its name it
// is no tracker. None of the objects it names is owned; the interface
// deletes the press before their plan goes.

#include "geometry/MPoint.h"
#include "model/ZORObject.h"

class CRoom;

class CRoomTracker : public CZORObject {
public:
    CRoomTracker(CRoom* pRoom, CRoom* pCurrentRoom, const CMPoint& ptPress, bool bMenuWasOpen)
        : m_bMenuWasOpen(bMenuWasOpen), m_ptPress(ptPress), m_pRoom(pRoom), m_pCurrentRoom(pCurrentRoom)
    {
    }

    CRoom* m_GetRoom() const { return m_pRoom; }
    // The plan's current room at the press.
    CRoom* m_GetCurrentRoom() const { return m_pCurrentRoom; }
    // Whether the plan's menu was open at the press.
    bool m_WasMenuOpen() const { return m_bMenuWasOpen; }
    const CMPoint& m_GetPressPoint() const { return m_ptPress; }

private:
    bool m_bMenuWasOpen;
    CMPoint m_ptPress;
    CRoom* m_pRoom;
    CRoom* m_pCurrentRoom;
};
