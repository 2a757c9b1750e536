/*
 * Turns a click inside the button's rectangle, or its shortcut key, into a press of the button.
 * Both routes end in m_Press, which hands the button the application found through the interface.
 * The button is held by a plain pointer and must outlive the item.
 */
#include "ui/DialogTextButtonClickItem.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "foundation/KeyboardState.h"
#include "ui/DialogClickableElement.h"

namespace Quorin {

DialogTextButtonClickItem::DialogTextButtonClickItem(DialogClickableElement* pButton, const CRect& rcPixels,
                                                     const CString& strKey)
    : ClickItemPixels(pButton, -1, rcPixels)
    , m_pButton(pButton)
    , m_rcButton(rcPixels)
    , m_strKey(strKey)
{
}

bool DialogTextButtonClickItem::m_IsHit(const CZORMapping&, const CPoint& ptView) const
{
    return m_rcPixels.PtInRect(ptView);
}

void DialogTextButtonClickItem::m_OnClick(IPlanInterface* pInterface, const CZORMapping&, const CPoint&)
{
    m_Press(pInterface);
}

bool DialogTextButtonClickItem::m_OnKey(IPlanInterface* pInterface, const KeyboardState& key)
{
    // False leaves the key unhandled; a match returns true even when the press finds no
    // application.
    if (!KeyboardState::m_MatchesShortcut(m_strKey, key))
        return false;
    m_Press(pInterface);
    return true;
}

void DialogTextButtonClickItem::m_Press(IPlanInterface* pInterface)
{
    // The cast gives null for a null interface or one of another class; the button is then pressed
    // with a null application.
    auto* pCentral = dynamic_cast<CZORInterface*>(pInterface);
    m_pButton->m_Press(pCentral ? pCentral->m_GetApp() : nullptr);
}

} // namespace Quorin
