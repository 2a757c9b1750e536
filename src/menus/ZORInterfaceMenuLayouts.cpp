// The interface's makers of menu layouts live with the layouts, which the
// application core only names.

#include "app/ZORInterface.h"
#include "menus/MenuLayout.h"

std::unique_ptr<Quorin::MenuLayout> CZORInterface::m_CreateMenuLayout() const
{
    if (m_UseDockedMenus())
        return std::make_unique<Quorin::MenuLayoutDocked>();
    return std::make_unique<Quorin::MenuLayoutFloating>();
}

std::unique_ptr<Quorin::MenuLayout> CZORInterface::m_CreateCornerMenuLayout() const
{
    if (m_UseDockedMenus())
        return std::make_unique<Quorin::MenuLayoutDocked>();
    return std::make_unique<Quorin::MenuLayoutBottomRight>();
}
