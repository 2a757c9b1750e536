#pragma once

// The room calculator cuts the chain walls of rooms into sections against
// their neighbours and the outside and builds the wall outlines. The plan's
// factory makes one for every operation that recalculates rooms.

namespace Quorin {

class RoomCalculator {
public:
    RoomCalculator() = default;
    virtual ~RoomCalculator() = default;

    RoomCalculator(const RoomCalculator&) = delete;
    RoomCalculator& operator=(const RoomCalculator&) = delete;
};

} // namespace Quorin
