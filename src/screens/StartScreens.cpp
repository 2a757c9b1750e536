#include "screens/StartScreens.h"

#include "screens/UIDlgOffline.h"
#include "screens/UIDlgSquareAreaGroupNames.h"
#include "screens/UIDlgStart.h"

#include "app/UIRootBase.h"
#include "app/ZORInterface.h"
#include "menus/RoomTitleSquareAreaGroup.h"
#include "model/Room.h"

void RegisterStartScreens()
{
    // The start screen keeps the mode it is shown with.
    RegisterUIPage(CString(L"start"), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<CUIDlgStart>(pArgs ? pArgs->m_nValue1 : 0);
    });
    RegisterUIPage(CString(L"dialogs/offline"),
                   [](CUIRoot*, const UIPageArgs*) { return std::make_unique<CUIDlgOffline>(); });
    // The room's id is the first value.
    RegisterUIPage(CString(Quorin::UIDlgSquareAreaGroupNames::kPageName), [](CUIRoot*, const UIPageArgs* pArgs) {
        return std::make_unique<Quorin::UIDlgSquareAreaGroupNames>(pArgs ? pArgs->m_nValue1 : -1);
    });
    // The room title menu's "Other..." names a new group in it.
    Quorin::RoomTitleSquareAreaGroup::m_SetGroupNamesDialog([](CZORInterface* pInterface, CRoom* pRoom) {
        if (pInterface->m_GetUIRoot() && pRoom)
            pInterface->m_GetUIRoot()->m_ShowDialogPage(CString(Quorin::UIDlgSquareAreaGroupNames::kPageName),
                                                        pRoom->m_GetId(), CString());
    });
}
