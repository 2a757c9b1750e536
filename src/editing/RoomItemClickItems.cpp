/*
 * Connects presses on room items to their editors. Both kinds of click item share one hit test,
 * which asks the click area first and then the item's editor about the same part or handle. A
 * press on an item is passed to its editor, while a press on a handle starts the item's tracker in
 * the interface and then names the held handle. The items point at the room item without owning
 * it.
 */
#include "editing/RoomItemClickItems.h"

#include "app/ZORInterface.h"
#include "editing/RoomItemEditor.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"

#include <memory>

namespace {

CZORInterface* AsInterface(Quorin::IPlanInterface* pInterface)
{
    return dynamic_cast<CZORInterface*>(pInterface);
}

// In the item's own area and on the item's part of the item's kind, as
// the item's editor tests it.
bool HitsItemPart(const ClickItem& clickItem, CRoomItem& item, const CZORMapping& mapping, const CPoint& ptView)
{
    const CMPoint ptPlan = mapping.m_ScreenToWorld(ptView);
    if (!clickItem.m_IsInRect(mapping, ptView, ptPlan))
        return false;
    // An item without an editor cannot be hit, even inside its rectangle.
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(&item);
    return pEditor && pEditor->m_HitTest(item, const_cast<CZORMapping*>(&mapping), ptPlan, clickItem.m_GetKind());
}

} // namespace

// ---- the item ----

RoomItemClickItem::RoomItemClickItem(CRoomItem* pItem, int nKind, const CMRect& rcPart)
    : ClickItemMetric(pItem, nKind, rcPart, 0), m_pItem(pItem)
{
}

bool RoomItemClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    return HitsItemPart(*this, *m_pItem, mapping, ptView);
}

// The editor gets the point both in plan units and in pixels, together with the pressed part. The
// interface it receives is null when the cast fails.
void RoomItemClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                                      const CPoint& ptView)
{
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(m_pItem);
    if (pEditor)
        pEditor->m_OnMouseDown(*m_pItem, AsInterface(pInterface), mapping.m_ScreenToWorld(ptView), ptView,
                               m_GetKind());
}

void AddRoomItemClickItem(CRoomItem& item, CClickList& list, int nPart)
{
    CMRect rc = item.m_GetPartRect(nPart);
    // Puts the corners in order, since a part rectangle may come with its sides swapped and the
    // click area is tested as a plain rectangle.
    rc.m_NormalizeRect();
    list.m_Add(std::make_unique<RoomItemClickItem>(&item, nPart, rc));
}

// ---- the selected item's handles ----

ItemHandleClickItem::ItemHandleClickItem(CRoomItem* pItem, int nHandleId, const CRect& rcHandle)
    : ClickItemPixels(pItem, nHandleId, rcHandle), m_pItem(pItem)
{
}

bool ItemHandleClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    return HitsItemPart(*this, *m_pItem, mapping, ptView);
}

void ItemHandleClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                                        const CPoint& ptView)
{
    CZORInterface* pZOR = AsInterface(pInterface);
    if (!pZOR)
        return;
    // The tracker is started first and the handle's id is then set on the same interface.
    pZOR->m_StartItemTracker(m_pItem, mapping.m_ScreenToWorld(ptView));
    pZOR->m_SetDragHandle(m_GetKind());
}

void AddHandleClickItems(CRoomItem& item, CClickList& list, const CZORMapping& mapping)
{
    const int s = ItemHandleClickItem::kHalfSize;
    for (int i = 0; i < item.m_GetHandleCount(); ++i) {
        const RoomItemHandle& handle = item.m_GetHandle(i);
        // Handle offsets count from the item's anchor. The result is in pixels of this mapping, so
        // the handles must be added again after a zoom or scroll. A handle at pixel (100, 200)
        // gets the square from (76, 176) to (124, 224).
        const CPoint pt = mapping.m_WorldToScreen(item.m_GetAnchor() + CMVector(handle.m_ptOffset.x, handle.m_ptOffset.y));
        list.m_Add(std::make_unique<ItemHandleClickItem>(&item, handle.m_nId, CRect(pt.x - s, pt.y - s, pt.x + s, pt.y + s)));
    }
}
