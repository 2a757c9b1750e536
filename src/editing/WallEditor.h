#pragma once

// The editing behaviour every wall carries. A wall owns its extender; the
// wall editor is the extender the editing build's factory hands to a wall,
// one kind for chain walls and one for extra walls.

#include "geometry/MLine.h"
#include "model/Forward.h"

namespace Quorin {

class WallEditor;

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
};

// The editor of a chain wall.
class WallNormalEditor : public WallEditor {
public:
    ~WallNormalEditor() override;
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
