/*
 * Keeps the element's own action for further presses, as only a copy is posted.
 */
#include "ui/DialogClickableElement.h"

#include "foundation/Action.h"
#include "foundation/ActionQueueHost.h"

namespace Quorin {

void DialogClickableElement::m_Press(IActionQueueHost* pQueue)
{
    if (pQueue && m_pAction && m_IsEnabled())
        m_pAction->m_PostCopy(*pQueue);
}

} // namespace Quorin
