#pragma once

// The editing behaviour a wall owns, as the plan and its drawing ask it. The
// editing build's wall editors implement it in their own folder; the plan
// knows them only through this.

namespace Quorin {

class IWallExtender {
public:
    virtual ~IWallExtender() = default;
    // The stretch of the wall a tracker is dragging, as two offsets along
    // the wall; false while none is. The plan leaves that stretch to the
    // tracker to draw.
    virtual bool m_GetDragRange(int& nStart, int& nEnd) const
    {
        (void)nStart;
        (void)nEnd;
        return false;
    }
};

} // namespace Quorin
