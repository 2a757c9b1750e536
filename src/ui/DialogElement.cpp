/*
 * Moves an element's dialog-relative rectangle to the screen; without an owner it is returned as
 * stored.
 */
#include "ui/DialogElement.h"

#include "ui/UICppDialog.h"

namespace Quorin {

CRect DialogElement::m_GetScreenRect() const
{
    return m_pOwner ? m_rc + m_pOwner->m_GetDialogRect().TopLeft() : m_rc;
}

} // namespace Quorin
