#pragma once

// The bathroom and kitchen fittings of the editing build: their editors
// and the makers by which the wall item creators make them. For now the
// editors behave as the plain room item editor; the polygon worktop's
// editor also orders its click items first and moves the worktop along its
// wall from where a drag began.

#include "editing/RoomItemEditor.h"
#include "items/ItemKinds.h"
#include "model/Forward.h"

#include <memory>

namespace Quorin {

class RoomItemBathEditor : public RoomItemEditor {};
class RoomItemShowerEditor : public RoomItemEditor {};
class RoomItemBasinEditor : public RoomItemEditor {};
class RoomItemToiletEditor : public RoomItemEditor {};
class RoomItemHobEditor : public RoomItemEditor {};
// A sink drawn by any symbol but "sink_butler".
class RoomItemSinkEditor : public RoomItemEditor {};
class RoomItemSinkButlerEditor : public RoomItemEditor {};
class RoomItemWorktopEditor : public RoomItemEditor {};

class RoomItemWorktop2Editor : public RoomItemEditor {
public:
    int32_t m_GetStackOrder() const override { return 0; }
    // A move of a drag along the wall, the distance counted from where the
    // drag began: the first move remembers the worktop's wall position.
    void m_DragAlongWall(CRoomItem& item, int32_t nDistance);
    // The next drag starts afresh.
    void m_OnDeselected(CRoomItem& item);
};

// The makers: each fitting with its editor, the editing display-list
// builder and its description (the plain one; the simple one for
// worktops). The basin takes the arguments' flag as its sub-type, the sink
// chooses its editor by the symbol name, and the polygon worktop is counted
// into its room first.
std::unique_ptr<CRoomItem> MakeBath(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeBasin(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeToilet(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeShower(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeSink(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeHob(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeWorktop(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);
std::unique_ptr<CRoomItem> MakeWorktop2(CWall* pWall, CRoom* pRoom, const ItemMakeArgs& args);

} // namespace Quorin
