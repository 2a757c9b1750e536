#pragma once

// The click item of a room's fill. A press on it becomes the pending press
// on the room, which its release or a drag decides on (the room becomes
// current, its title menu opens, or the view pans). The room's and the
// floor's builders of click items are defined beside it.

#include "drawing/ClickList.h"

class CRoom;

class RoomFillClickItem : public ClickItemMetric {
public:
    explicit RoomFillClickItem(CRoom* pRoom);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    // Once per gesture: not while a press on a room is held, and not on
    // the second press of a double click, so a double click reaches the
    // press of its first click.
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;

private:
    CRoom* m_pRoom;
};
