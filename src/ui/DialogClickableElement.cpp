#include "ui/DialogClickableElement.h"

#include "app/ZORBaseApp.h"

namespace Quorin {

void DialogClickableElement::m_Press(CZORBaseApp* pApp)
{
    if (pApp && m_pAction && m_IsEnabled())
        pApp->m_PostAction(m_pAction->m_GetCallback());
}

} // namespace Quorin
