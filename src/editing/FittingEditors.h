#pragma once

// The bathroom and kitchen fittings and the other plain wall items (space,
// freehand wall) of the editing build: their editors and the makers by
// which the wall item creators make them. Each editor answers a few of the
// base editor's questions with its family's values; everything else is the
// plain editor's. Their menus are made with the menus (FittingMenus.cpp).

#include "editing/RoomItemEditor.h"
#include "items/ItemKinds.h"
#include "model/Forward.h"

#include <memory>

namespace Quorin {

class RoomItemShowerEditor : public RoomItemEditor {
public:
    // Placed 1100 wide by a click; never narrower than 500.
    RoomItemShowerEditor() : RoomItemEditor(10, 500, 500) {}
    int32_t m_GetDefaultLength(const CRoomItem& /*item*/) const override { return 1100; }
    int32_t m_GetDisplayDepth(const CRoomItem& item) override;
    // A corner shower turns its corner towards the nearer wall end.
    bool m_HingeFollowsWallHalf(const CRoomItem& item) override;
    bool m_CanMoveToOtherWall(const CRoomItem& /*item*/, const CMPoint& /*pt*/) override { return false; }
    bool m_DepthFollowsDrag() const override { return true; }
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

class RoomItemBathEditor : public RoomItemEditor {
public:
    int32_t m_GetDisplayDepth(const CRoomItem& item) override;
    bool m_HingeFollowsWallHalf(const CRoomItem& item) override;
    // A bath of sub-type -1 stays on its wall.
    bool m_CanMoveToOtherWall(const CRoomItem& item, const CMPoint& pt) override;
    bool m_DepthFollowsDrag() const override { return true; }
    bool m_HingeFollowsDrag() override { return true; }
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

class RoomItemBasinEditor : public RoomItemEditor {
public:
    bool m_HingeFollowsWallHalf(const CRoomItem& item) override;
    // A basin keeps its width after a move.
    void m_FillWallGap(CRoomItem& /*item*/, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool /*bFlag*/) override {}
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

// Toilets and bidets.
class RoomItemToiletEditor : public RoomItemEditor {
public:
    int32_t m_GetDefaultLength(const CRoomItem& /*item*/) const override { return 500; }
    // 500 centred on the point.
    std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre) override;
    void m_FillWallGap(CRoomItem& /*item*/, CRoom* /*pRoom*/, CZORMapping* /*pMapping*/, bool /*bFlag*/) override {}
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

class RoomItemHobEditor : public RoomItemEditor {
public:
    int32_t m_GetDefaultLength(const CRoomItem& /*item*/) const override { return 500; }
    bool m_DepthFollowsDrag() const override { return true; }
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

// A sink drawn by any symbol but "sink_butler": its minimum widths come
// from its symbol.
class RoomItemSinkEditor : public RoomItemEditor {
public:
    int32_t m_GetMinimumWidth(const CRoomItem& item) const override;
    int32_t m_GetMinimumHandleWidth(const CRoomItem& item) const override;
    bool m_DepthFollowsDrag() const override { return true; }
    // Over the dragged span, at least its minimum wide; the hinge follows
    // the drag's direction.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

class RoomItemSinkButlerEditor : public RoomItemEditor {
public:
    // The symbol's size at the span's second point.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

// The plain worktop keeps the plain editor and its menu.
class RoomItemWorktopEditor : public RoomItemEditor {};

// The polygon worktop (a worktop run) is measured from its start: its wall
// position is where the run begins, and it grows away from there.
class RoomItemWorktop2Editor : public RoomItemEditor {
public:
    // Runs come first when a room's items are listed for hit testing.
    int32_t m_GetStackOrder() const override { return 0; }
    // The depth dimension starts at the middle of the run.
    CMPoint m_GetDepthLinePoint(CRoomItem& item, bool bUseFirst, bool bUseSecond) override;
    int32_t m_GetDisplayDepth(const CRoomItem& item) override;
    // The run's outline is drawn merged with its room's other runs: handled
    // always, visible when its screen rectangle meets the drawn area.
    bool m_DrawWorktop(CRoomItem& item, CZORDrawing& drawing, bool& bVisible) override;
    // The next drag starts afresh.
    void m_OnMoved(CRoomItem& item, CZORInterface* pInterface, const CMPoint& ptStart) override;
    bool m_CanMoveToOtherWall(const CRoomItem& /*item*/, const CMPoint& /*pt*/) override { return false; }
    bool m_DepthFollowsDrag() const override { return true; }
    // Narrower from the start (which moves by the whole amount, also when
    // the width stops at the minimum); wider at the end.
    void m_ShrinkWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const override;
    void m_GrowWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const override;
    // The start follows the pointer from where the drag began.
    void m_MoveAlongWallTo(CRoomItem& item, const CMPoint& pt, const CMPoint& ptPress) override;
    // The free stretch of wall around the start, without the base's
    // conditions.
    void m_FillWallGap(CRoomItem& item, CRoom* pRoom, CZORMapping* pMapping, bool bFlag) override;
    void m_PlaceAtPoint(CRoomItem& item, CZORData* pData, const CMPoint& pt, ItemToAdd* pItemToAdd,
                        bool bFlag) override;
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;

    // An attached run asks its wall to clamp (start, width); a detached one
    // keeps its start and takes its drawn width.
    static void m_ClampRun(CRoomItem& item);
};

// A clear space: 500 wide centred where it is placed.
class RoomItemSpaceEditor : public RoomItemEditor {
public:
    RoomItemSpaceEditor() : RoomItemEditor(10, 500, 200) {}
    std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre) override;
    int32_t m_GetDisplayDepth(const CRoomItem& item) override;
    int32_t m_GetPlacedDepth(const CRoomItem& /*item*/) const override { return 500; }
    bool m_CanMoveToOtherWall(const CRoomItem& /*item*/, const CMPoint& /*pt*/) override { return false; }
    bool m_DepthFollowsDrag() const override { return true; }
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

// A freehand wall: a block as wide as the plan's internal walls, as deep
// as it is dragged out.
class RoomItemWallEditor : public RoomItemEditor {
public:
    std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre) override;
    int32_t m_GetDisplayDepth(const CRoomItem& item) override;
    bool m_CanMoveToOtherWall(const CRoomItem& /*item*/, const CMPoint& /*pt*/) override { return false; }
    bool m_DepthFollowsDrag() const override { return true; }
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

} // namespace Quorin
