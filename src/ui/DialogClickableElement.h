#pragma once

// A dialog element pressed by a click or by its key ("Enter", "Esc"): a
// press posts a copy of its action, so the work runs from the action queue,
// never at once; a disabled element posts nothing.

#include "ui/DialogElement.h"

#include "foundation/Action.h"

#include <functional>
#include <memory>

class IActionQueueHost;

namespace Quorin {

class DialogClickableElement : public DialogElement {
public:
    using EnabledTest = std::function<bool()>;

    DialogClickableElement(UICppDialog* pOwner, const CRect& rc, std::unique_ptr<CAction> pAction,
                           EnabledTest fnEnabled, const CString& strKey)
        : DialogElement(pOwner, rc)
        , m_pAction(std::move(pAction))
        , m_fnEnabled(std::move(fnEnabled))
        , m_strKey(strKey)
    {
    }

    // The test's answer; enabled without one.
    bool m_IsEnabled() const override { return !m_fnEnabled || m_fnEnabled(); }
    void m_Press(IActionQueueHost* pQueue);
    const CString& m_GetKey() const { return m_strKey; }

private:
    std::unique_ptr<CAction> m_pAction;
    EnabledTest m_fnEnabled;
    CString m_strKey;
};

} // namespace Quorin
