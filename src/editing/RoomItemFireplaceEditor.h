#pragma once

// The fireplace's editor: it sizes the hearth and the chimney breast
// together as the fireplace is placed and resized (a breast is wide enough
// for its two side walls, at least 1000), and owns the action of the
// survey-type radios of its menu (FireplaceMenus.cpp).

#include "editing/RoomItemEditor.h"

#include <cstdint>

class CRoomItemFireplace;

namespace Quorin {

class RoomItemFireplaceEditor : public RoomItemEditor {
public:
    // Placed at least 1250 wide; a breast is never narrowed below 100.
    RoomItemFireplaceEditor() : RoomItemEditor(10, 1250, 100) {}

    // With a hearth 1250 centred there; without, nothing of the wall.
    std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre) override;
    int32_t m_GetDefaultGap(const CRoomItem& /*item*/) const override { return 100; }
    // Hearth and chimney when the palette entry's "hearth" and "chimney"
    // are exactly "1".
    void m_InitFromItemToAdd(CRoomItem& item, ItemToAdd* pItemToAdd) override;
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    // The base placing; a fireplace without hearth, which spans no wall,
    // then takes its width from the placement rules as a click gives it.
    void m_PlaceAtPoint(CRoomItem& item, CZORData* pData, const CMPoint& pt, ItemToAdd* pItemToAdd,
                        bool bFlag) override;
    // The depth and rotation handles and the width ends of a hearth resize
    // hearth and breast together; the width ends of a fireplace without
    // hearth move the breast's edges.
    bool m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId, const CMPoint& pt,
                      int32_t nInternalThickness) override;
    // Inside the breast's outline, else the plain test.
    bool m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nPart) override;
    std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item) override;

    // The menu's survey radio: the type set, recorded by the radio's text,
    // the menu shown again and everything redrawn.
    void m_SetEPCType(CRoomItemFireplace& fireplace, CZORInterface* pInterface, int32_t nType);

    // The survey radios' values in their order, and each one's text.
    static constexpr int32_t kEPCTypes[] = {1, 2, 3, 4, 9, 5, 6, 7, 8};
    static const wchar_t* m_GetEPCTypeText(int32_t nType);

private:
    // A width end of a fireplace without hearth moves one breast edge.
    void m_MoveBreastEdge(CRoomItemFireplace& fireplace, int nHandleId, const CMPoint& pt);
};

} // namespace Quorin
