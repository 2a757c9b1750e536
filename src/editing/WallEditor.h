#pragma once

// The editing behaviour every wall carries. A wall owns its extender
// (model/WallExtender.h); the wall editor is the extender the editing
// build's factory hands to a wall, one kind for chain walls and one for
// extra walls.

#include "model/WallExtender.h"

namespace Quorin {

class WallNormalEditor;

class WallEditor : public IWallExtender {
public:
    WallEditor() = default;
    ~WallEditor() override;

    virtual WallNormalEditor* m_AsNormalWallEditor() { return nullptr; }
};

// The editor of a chain wall. While a tracker drags part of the wall it
// holds the stretch being dragged as two offsets along the wall, and the
// plan leaves that stretch to the tracker to draw.
class WallNormalEditor : public WallEditor {
public:
    ~WallNormalEditor() override;

    WallNormalEditor* m_AsNormalWallEditor() override { return this; }
    void m_SetDragRange(int nStart, int nEnd)
    {
        m_nDragRangeStart = nStart;
        m_nDragRangeEnd = nEnd;
    }
    void m_ClearDragRange() { m_SetDragRange(0, 0); }
    bool m_HasDragRange() const { return m_nDragRangeStart != 0 || m_nDragRangeEnd != 0; }
    int m_GetDragRangeStart() const { return m_nDragRangeStart; }
    int m_GetDragRangeEnd() const { return m_nDragRangeEnd; }
    bool m_GetDragRange(int& nStart, int& nEnd) const override
    {
        nStart = m_nDragRangeStart;
        nEnd = m_nDragRangeEnd;
        return m_HasDragRange();
    }

private:
    int m_nDragRangeStart = 0;
    int m_nDragRangeEnd = 0;
};

// The editor of an extra wall.
class WallExtraEditor : public WallEditor {
public:
    ~WallExtraEditor() override;
};

} // namespace Quorin
