/*
 * Lets presses on an open menu reach its rows. A row's click item holds a plain pointer to the
 * row, so it must not be used after the row is deleted.
 */
#include "menus/MenuClickItems.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "menus/ItemMenu.h"
#include "menus/ItemMenuBar.h"

MenuTextClickItem::MenuTextClickItem(CItemMenuBar* pRow, const CRect& rcRow)
    : ClickItemPixels(pRow, -1, rcRow)
    , m_pRow(pRow)
{
}

bool MenuTextClickItem::m_IsHit(const CZORMapping& /*mapping*/, const CPoint& ptView) const
{
    // The rectangle stored when the item was made and the row's present one must both contain the
    // point.
    return m_rcPixels.PtInRect(ptView) && m_pRow->m_HitTest(ptView);
}

void MenuTextClickItem::m_OnClick(Quorin::IPlanInterface* pInterface, const CZORMapping& /*mapping*/,
                                  const CPoint& /*ptView*/)
{
    // For another kind of interface the app is null, and a command then posts nothing.
    auto* pCentral = dynamic_cast<CZORInterface*>(pInterface);
    m_pRow->m_Run(pCentral ? pCentral->m_GetApp() : nullptr);
}

ItemMenuClickItem::ItemMenuClickItem(CItemMenu* pMenu, const CRect& rcMenu)
    : ClickItemPixels(pMenu, -1, rcMenu)
{
}

bool ItemMenuClickItem::m_IsHit(const CZORMapping& /*mapping*/, const CPoint& ptView) const
{
    return m_rcPixels.PtInRect(ptView);
}
