#pragma once

// The editing behaviour every wall carries. A wall owns its extender; the
// wall editor is the extender the editing build's factory hands to a wall,
// one kind for chain walls and one for extra walls.

#include "geometry/MLine.h"
#include "model/Forward.h"

namespace Quorin {

class WallEditor;
class WallNormalEditor;

// The wall's editing behaviour, owned by the wall.
class IWallExtender {
public:
    virtual ~IWallExtender() = default;
    virtual WallEditor* m_AsWallEditor() { return nullptr; }
};

class WallEditor : public IWallExtender {
public:
    WallEditor() = default;
    ~WallEditor() override;

    WallEditor* m_AsWallEditor() override { return this; }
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

// The out-of-scale flags of two walls after a drag moved an end of each: a
// wall that holds a typed length (and no size-entered flag) is out of scale
// when that length and the drawn length of its line differ by more than 400.
// Answers the first wall's flag in the low byte, the second's in the next;
// a null wall contributes 0.
int WallDragOutOfScaleFlags(const CNormalWall* pFirst, const CNormalWall* pSecond, const CLine& lineFirst,
                            const CLine& lineSecond);
