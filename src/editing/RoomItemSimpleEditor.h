#pragma once

// A room item editor whose kind answers only two numbers of its own: the
// smallest width an item may have and the gap it keeps from a wall end when
// it fills a stretch of wall. The door editors build on it.

#include "editing/RoomItemEditor.h"

#include <cstdint>

namespace Quorin {

class RoomItemSimpleEditor : public RoomItemEditor {
public:
    RoomItemSimpleEditor(int32_t nMinimumWidth, int32_t nDefaultGap)
        : RoomItemEditor(10, nMinimumWidth), m_nDefaultGap(nDefaultGap)
    {
    }

    // m_GetMinimumWidth answers the first number (the base keeps it).
    int32_t m_GetDefaultGap(const CRoomItem& /*item*/) const override { return m_nDefaultGap; }

protected:
    int32_t m_nDefaultGap;
};

} // namespace Quorin
