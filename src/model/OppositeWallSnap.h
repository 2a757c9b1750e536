#pragma once

// What a corner tracker offers the floor while its corner is dragged near
// the walls of other rooms: whether a wall runs opposite the dragged line,
// and the line snapped onto such a wall.

#include "model/Forward.h"

class CLine;

namespace Quorin {

class IOppositeWallSnap {
public:
    IOppositeWallSnap() = default;
    virtual ~IOppositeWallSnap() = default;

    IOppositeWallSnap(const IOppositeWallSnap&) = delete;
    IOppositeWallSnap& operator=(const IOppositeWallSnap&) = delete;

    virtual bool m_IsOppositeWall(const CWall* pWall, const CLine& line) = 0;
    virtual CLine m_SnapToWall(CWall* pWall, const CLine& line) = 0;
};

} // namespace Quorin
