#pragma once

// The click items of room items: the item itself (or one of its parts, as
// a room title's two handles), and the handles of the selected item. A
// press reaches the item's editor: the item's tracker starts, for a handle
// with that handle held.

#include "drawing/ClickList.h"

class CRoomItem;

// The item's part rectangle in plan units; hit where the editor's own test
// of the part agrees.
class RoomItemClickItem : public ClickItemMetric {
public:
    RoomItemClickItem(CRoomItem* pItem, int nKind, const CMRect& rcPart);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;
    bool m_IsForItem(const CRoomItem* pItem) const override { return pItem != nullptr && pItem == m_pItem; }

private:
    CRoomItem* m_pItem;
};

// A handle of the selected item: 48 by 48 pixels around the handle, its
// kind the handle's id.
class ItemHandleClickItem : public ClickItemPixels {
public:
    static constexpr int kHalfSize = 24;
    ItemHandleClickItem(CRoomItem* pItem, int nHandleId, const CRect& rcHandle);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    // The item's tracker starts with the handle held.
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                       const CPoint& ptView) override;
    bool m_IsForItem(const CRoomItem* pItem) const override { return pItem != nullptr && pItem == m_pItem; }

private:
    CRoomItem* m_pItem;
};

// The item's click item for the part (-1 the whole item).
void AddRoomItemClickItem(CRoomItem& item, CClickList& list, int nPart);
// One handle click item per handle of the item.
void AddHandleClickItems(CRoomItem& item, CClickList& list, const CZORMapping& mapping);
