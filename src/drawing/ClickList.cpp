/*
 * Decides which click item a pointer position or a key belongs to. The item classes differ in what
 * they store: view pixels, a plan rectangle, or a plan centre with a pixel size, the last two
 * converted through the mapping at each query. CClickList owns the items, so a pointer it returns
 * lasts only until m_RemoveAll; m_KeyOf must take a key before that, and m_Find resolves it once
 * the list is refilled.
 */
#include "drawing/ClickList.h"

#include "foundation/KeyboardState.h"
#include "geometry/Mapping.h"

bool ClickItemPixels::m_IsInRect(const CZORMapping& /*mapping*/, const CPoint& ptView, const CMPoint& /*ptPlan*/) const
{
    return m_rcPixels.PtInRect(ptView);
}

CRect ClickItemPixels::m_GetRect(const CZORMapping& /*mapping*/) const
{
    return m_rcPixels;
}

bool ClickItemMetric::m_IsInRect(const CZORMapping& mapping, const CPoint& ptView, const CMPoint& ptPlan) const
{
    // Without a minimum the test is made in plan units and ptView is not used.
    if (m_nMinPixels == 0)
        return m_rcPlan.m_PtInRect(ptPlan);
    CRect rc = mapping.m_WorldToScreenRect(m_rcPlan);
    if (rc.Width() < m_nMinPixels) {
        // Half the width is subtracted because the centre line already has that much on each side:
        // with a minimum of 10, edges 100 and 104 grow by 8 to 92 and 112.
        const int nGrow = m_nMinPixels - rc.Width() / 2;
        rc.left -= nGrow;
        rc.right += nGrow;
    }
    if (rc.Height() < m_nMinPixels) {
        const int nGrow = m_nMinPixels - rc.Height() / 2;
        rc.top -= nGrow;
        rc.bottom += nGrow;
    }
    return rc.PtInRect(ptView);
}

CRect ClickItemMetric::m_GetRect(const CZORMapping& mapping) const
{
    // The widening in m_IsInRect is not included, so a thin item can be hit outside this
    // rectangle.
    return mapping.m_WorldToScreenRect(m_rcPlan);
}

bool ClickItemHybrid::m_IsInRect(const CZORMapping& mapping, const CPoint& ptView, const CMPoint& /*ptPlan*/) const
{
    return m_GetRect(mapping).PtInRect(ptView);
}

CRect ClickItemHybrid::m_GetRect(const CZORMapping& mapping) const
{
    const CPoint c = mapping.m_WorldToScreen(m_ptCentre);
    return CRect(c.x - m_nWidth / 2, c.y - m_nHeight / 2, c.x + m_nWidth / 2, c.y + m_nHeight / 2);
}

CClickList::CClickList(Quorin::IPlanInterface* pInterface) : m_pInterface(pInterface)
{
    // The usual rebuild fits without growing the vector.
    m_Items.reserve(300);
}

CClickList::~CClickList()
{
    m_RemoveAll();
}

void CClickList::m_Add(std::unique_ptr<ClickItem> pItem)
{
    // Null is dropped here because the walks over m_Items dereference every entry unchecked.
    if (pItem)
        m_Items.push_back(std::move(pItem));
}

void CClickList::m_RemoveAll()
{
    // Popped one by one, since vector::clear does not promise an order of destruction.
    while (!m_Items.empty())
        m_Items.pop_back();
}

ClickItem* CClickList::m_HitTest(const CZORMapping& mapping, const CPoint& ptView) const
{
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        if ((*it)->m_IsHit(mapping, ptView))
            return it->get();
    }
    return nullptr;
}

bool CClickList::m_OfferKey(Quorin::IPlanInterface* pInterface, const Quorin::KeyboardState& key)
{
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        // An m_OnKey that returns false must leave m_Items unchanged, as the loop goes on with the
        // same iterators.
        if ((*it)->m_OnKey(pInterface, key))
            return true;
    }
    return false;
}

ClickItem* CClickList::m_FindFor(const CWall* pWall) const
{
    for (const auto& pItem : m_Items) {
        if (pItem->m_IsForWall(pWall))
            return pItem.get();
    }
    return nullptr;
}

ClickItem* CClickList::m_FindForItem(const CRoomItem* pItem) const
{
    for (const auto& p : m_Items) {
        if (p->m_IsForItem(pItem))
            return p.get();
    }
    return nullptr;
}

namespace {

bool IsAlike(const ClickItem& item, std::uint64_t nObject, int nKind, const std::type_index& type)
{
    // typeid on the reference gives the item's actual derived class.
    return item.m_GetObjectSerial() == nObject && item.m_GetKind() == nKind && std::type_index(typeid(item)) == type;
}

} // namespace

ClickItemKey CClickList::m_FirstKeyOf(const ClickItem& item)
{
    ClickItemKey key;
    key.nObject = item.m_GetObjectSerial();
    key.nKind = item.m_GetKind();
    key.type = typeid(item);
    return key;
}

ClickItemKey CClickList::m_KeyOf(const ClickItem& item) const
{
    ClickItemKey key = m_FirstKeyOf(item);
    // The place among the items alike, counted up to the item itself; the
    // walk stops there by the item's own identity, which holds while it is
    // alive, and it is alive while the caller holds it.
    int nOrdinal = 0;
    for (const auto& p : m_Items) {
        if (p.get() == &item) {
            key.nOrdinal = nOrdinal;
            return key;
        }
        if (IsAlike(*p, key.nObject, key.nKind, key.type))
            ++nOrdinal;
    }
    return key;
}

ClickItem* CClickList::m_Find(const ClickItemKey& key) const
{
    if (key.m_IsEmpty())
        return nullptr;
    int nOrdinal = 0;
    for (const auto& p : m_Items) {
        // The count advances only on alike items: ordinal 2 passes over two of them and returns
        // the third.
        if (IsAlike(*p, key.nObject, key.nKind, key.type) && nOrdinal++ == key.nOrdinal)
            return p.get();
    }
    return nullptr;
}
