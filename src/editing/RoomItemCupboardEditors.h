#pragma once

// The editors of cupboards. Both kinds read the door kind the palette asks
// for and stay on the wall they were put on. A normal cupboard is drawn as
// a box with its own thin walls and a door in its front (or two outward
// arrows when no door fits), and keeps its door in step when resized; a
// cupboard room is never drawn nor hit, and selecting it opens its room
// title's menu. Their menus are made with the menus (CupboardMenus.cpp).

#include "editing/RoomItemEditor.h"

#include "foundation/CString.h"

#include <cstdint>
#include <memory>

class CRoomItemCupboard;

namespace Quorin {

class RoomItemCupboardEditor : public RoomItemEditor {
public:
    using RoomItemEditor::RoomItemEditor;

    // The depth dimension beside a selected cupboard shows its depth.
    int32_t m_GetDisplayDepth(const CRoomItem& item) override;
    bool m_CanMoveToOtherWall(const CRoomItem& /*item*/, const CMPoint& /*pt*/) override { return false; }
    bool m_SearchesOtherRooms() override { return false; }
    bool m_UsesWallPlacement() override { return true; }
    // The door kind from the palette entry's "door" property.
    void m_InitFromItemToAdd(CRoomItem& item, ItemToAdd* pItemToAdd) override;

    // "single" 0, "double" 1, "patio" 2, "opening" 3, "sliding" 4,
    // "folding" 5 whatever their case; -1 for anything else.
    static int32_t m_DoorKindFromName(const CString& strName);
};

class RoomItemCupboardNormalEditor : public RoomItemCupboardEditor {
public:
    // Never narrower than 200 when placed.
    RoomItemCupboardNormalEditor() : RoomItemCupboardEditor(10, 200, 500) {}

    bool m_FitsInCupboard(const CRoomItem& /*item*/) const override { return false; }
    // The door's opening and a frame each side, centred: 600 for a single
    // door, 1200 for any other kind.
    std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre) override;
    // A cupboard holding its own default door is not narrowed past that
    // door and its frames; otherwise past 500.
    int32_t m_GetMinimumHandleWidth(const CRoomItem& item) const override;
    // Room for the frames and a 250 door.
    int32_t m_GetMinimumOtherSize(const CRoomItem& item) const override;
    // A cupboard with its walls lays them out again.
    void m_OnWallItemsReattached(CRoomItem& item) override;
    // The first drag of a handle finds out whether the door is still the
    // cupboard's own default one.
    bool m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId, const CMPoint& pt,
                      int32_t nInternalThickness) override;
    // Once placed, moved or resized the cupboard stands in its own walls:
    // put up the first time, laid along its outline after.
    void m_EndMove(CRoomItem& item, CZORInterface* pInterface, bool bShowMenu, const CMPoint& ptPress,
                   const CMPoint& ptRelease) override;
    // The gap filled holds the cupboard's default door.
    void m_FillWallGap(CRoomItem& item, CRoom* pRoom, CZORMapping* pMapping, bool bFlag) override;
    // Over the dragged span (at least 200 along the wall), or 200 by 500
    // for a click; never less than 500 deep.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;
    // A door of the cupboard's kind on the cupboard's wall with the width,
    // without frame; it never joins the plan (the caller owns it).
    std::unique_ptr<CRoomItem> m_CreateCupboardDoor(CRoomItem& item) override;
    std::unique_ptr<CRoomItem> m_CreateCupboardDoor(CRoomItem& item, int32_t nWidth);
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;

    using RoomItemEditor::m_PlaceFromSpan;
    // The run dragged along the wall: from its lower end, at least the
    // minimum width long and within the wall; as deep as the drag reached.
    void m_PlaceFromSpan(CRoomItem& item, const CLineSpan& span);
};

class RoomItemCupboardRoomEditor : public RoomItemCupboardEditor {
public:
    bool m_FitsInCupboard(const CRoomItem& /*item*/) const override { return false; }
    // It marks the whole room: never outside its wall.
    bool m_IsWithinWall(const CRoomItem& /*item*/) const override { return true; }
    bool m_DrawItem(CRoomItem& /*item*/, CZORDrawing& /*drawing*/, IPlanInterface* /*pInterface*/,
                    bool /*bExtensionView*/, bool /*bHighlight*/, int /*nFillMode*/) override
    {
        return false;
    }
    bool m_HitTest(CRoomItem& /*item*/, CZORMapping* /*pMapping*/, const CMPoint& /*pt*/, int /*nPart*/) override
    {
        return false;
    }
    // The room title's menu; the cupboard kind follows the description
    // section on show when that names a cupboard ("Change item subtype").
    void m_OnSelect(CRoomItem& item, CZORInterface* pInterface) override;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;
};

} // namespace Quorin
