/*
 * Turns a hyper list into click items and carries out a click on an entry. The list's frame is
 * added before its entries, and each click item is given its rectangle at that moment, so a list
 * laid out anew needs new click items. A clicked entry runs its own action if it has one;
 * otherwise the hyper editor of its room item takes the click.
 */
#include "editing/HyperClickItems.h"

#include "drawing/Drawing.h"
#include "drawing/HyperList.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "editing/RoomItemHyperEditor.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"

#include <memory>

HyperListClickItem::HyperListClickItem(CHyperList* pList, const CRect& rcFrame)
    : ClickItemPixels(pList, -1, rcFrame)
{
}

bool HyperListClickItem::m_IsHit(const CZORMapping& /*mapping*/, const CPoint& ptView) const
{
    return m_rcPixels.PtInRect(ptView);
}

HyperItemClickItem::HyperItemClickItem(CHyperItem* pItem, const CRect& rcEntry)
    : ClickItemPixels(pItem, -1, rcEntry)
    , m_pItem(pItem)
{
}

bool HyperItemClickItem::m_IsHit(const CZORMapping& /*mapping*/, const CPoint& ptView) const
{
    return m_rcPixels.PtInRect(ptView);
}

// The entry's action runs once the click is over (a copy is posted, so the
// entry keeps it); an entry without one asks its item's hyper editor.
void HyperItemClickItem::m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                                   const CPoint& ptView)
{
    auto* pZOR = dynamic_cast<CZORInterface*>(pInterface);
    CZORBaseApp_Edit* pApp = pZOR != nullptr ? pZOR->m_GetApp() : nullptr;
    // Without an app there is nothing to post to, so the action runs at once, inside the click.
    if (pApp == nullptr) {
        m_pItem->m_RunAction();
        return;
    }
    if (const CAction* pAction = m_pItem->m_GetAction()) {
        pAction->m_PostCopy(*pApp);
        return;
    }
    CRoomItem* pRoomItem = m_pItem->m_GetRoomItem();
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(pRoomItem);
    // The room item is dereferenced only after an editor has been found for it; with no hyper
    // editor the click does nothing.
    if (Quorin::RoomItemHyperEditor* pHyper = pEditor != nullptr ? pEditor->m_AsHyperEditor() : nullptr)
        pHyper->m_OnClick(*pRoomItem, pZOR, mapping.m_ScreenToWorld(ptView));
}

void AddHyperListClickItems(CHyperList& list, CClickList& clickList, CZORMapping* pMapping)
{
    if (list.m_GetCount() == 0)
        return;
    if (list.m_GetFrameMode() == 1)
        clickList.m_Add(std::make_unique<HyperListClickItem>(&list, list.m_GetFrameRect()));
    // This test follows the frame's, so the frame can take presses even when the entries are left
    // out.
    if (list.m_GetListRect().IsRectNull() || !IntersectsScreenRect(list.m_GetListRect()))
        return;
    for (int i = 0; i < list.m_GetCount(); ++i) {
        CHyperItem* pItem = list.m_GetItem(i);
        clickList.m_Add(std::make_unique<HyperItemClickItem>(pItem, pItem->m_GetScreenRect(pMapping, -1)));
    }
}
