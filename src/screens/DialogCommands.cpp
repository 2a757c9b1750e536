#include "screens/DialogCommands.h"

#include "app/ZORInterface.h"

DialogCommandSlots& DialogCommands()
{
    static DialogCommandSlots s_slots;
    return s_slots;
}

void CloseDialogsAndRedraw(CZORInterface* pInterface)
{
    if (pInterface != nullptr)
        pInterface->m_RefreshClickItemsAndRedraw();
}
