#pragma once

// The click item of a room item over a rectangle of view pixels: a press
// reaches the item's editor as the plan's item click items do.

#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "editing/RoomItemEditor.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"

class ItemPress : public ClickItemPixels {
public:
    ItemPress(CRoomItem* pItem, const CRect& rc) : ClickItemPixels(pItem, -1, rc), m_pItem(pItem) {}
    bool m_IsHit(const CZORMapping&, const CPoint& pt) const override { return m_rcPixels.PtInRect(pt); }
    void m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& pt) override
    {
        Quorin::EditorOf(m_pItem)->m_OnMouseDown(*m_pItem, dynamic_cast<CZORInterface*>(pInterface),
                                                 mapping.m_ScreenToWorld(pt), pt, -1);
    }
    CRoomItem* m_pItem;
};
