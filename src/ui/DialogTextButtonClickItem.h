#pragma once

// The click item of a button of a dialog built in code: a click, or its key
// ("Enter", "Esc") without modifiers the key does not name, presses the
// button, which posts a copy of its action to the application's queue.

#include "drawing/ClickList.h"

#include "foundation/CString.h"

namespace Quorin {

class DialogClickableElement;

class DialogTextButtonClickItem : public ClickItemPixels {
public:
    DialogTextButtonClickItem(DialogClickableElement* pButton, const CRect& rcPixels, const CString& strKey);

    bool m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const override;
    void m_OnClick(IPlanInterface* pInterface, const CZORMapping& mapping, const CPoint& ptView) override;
    bool m_OnKey(IPlanInterface* pInterface, const KeyboardState& key) override;

    DialogClickableElement* m_GetButton() const { return m_pButton; }
    const CString& m_GetKey() const { return m_strKey; }
    const CRect& m_GetButtonRect() const { return m_rcButton; }

private:
    void m_Press(IPlanInterface* pInterface);

    DialogClickableElement* m_pButton;
    CRect m_rcButton;
    CString m_strKey;
};

} // namespace Quorin
