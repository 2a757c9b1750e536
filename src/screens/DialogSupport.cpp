/*
 * Leads from a page or an application to the interface, and from stored ids back to live plan
 * objects. The lookups return null at the first missing link, so a caller tests the result instead
 * of each step. RefOf and FindNamedArea are a pair: one takes a reference down, the other resolves
 * it against the plan as it stands at that moment.
 */
#include "screens/DialogSupport.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/ZORData.h"
#include "ui/UIEltObject.h"
#include "ui/UIHost.h"
#include "ui/UIMain.h"

#include <utility>

namespace {

// An application passed in wins over the page's own; the page's host is asked only when none is
// given.
CZORBaseApp_Edit* AppOf(const CUIMain* pPage, CZORBaseApp_Edit* pApp)
{
    if (pApp != nullptr || pPage == nullptr)
        return pApp;
    IUIHost* pHost = pPage->m_GetHost();
    return pHost != nullptr ? pHost->m_GetApp() : nullptr;
}

} // namespace

CZORInterface* PageInterface(const CUIMain* pPage, CZORBaseApp_Edit* pApp)
{
    CZORBaseApp_Edit* pFound = AppOf(pPage, pApp);
    return pFound != nullptr ? pFound->m_GetInterface() : nullptr;
}

void PostForInterface(const CUIMain* pPage, CZORBaseApp_Edit* pApp, std::function<void(CZORInterface*)> fnWork)
{
    // Resolved now, so the posted work does not refer to the page, which may be closed by then.
    CZORBaseApp_Edit* pFound = AppOf(pPage, pApp);
    if (pFound == nullptr)
        return;
    // The application outlives its queue's actions; the interface is asked
    // for when the work runs.
    pFound->m_PostAction(WeakHandle(pFound), [pFound, fnWork = std::move(fnWork)] {
        if (CZORInterface* pInterface = pFound->m_GetInterface())
            fnWork(pInterface);
    });
}

CString HandlerOf(const CUIEltObject* pElement)
{
    if (pElement == nullptr)
        return CString();
    const CString& strMouseUp = pElement->m_GetMouseUpHandler();
    return strMouseUp.IsEmpty() ? pElement->m_GetClickHandler() : strMouseUp;
}

AreaRef RefOf(const CNamedArea* pArea)
{
    AreaRef ref;
    CRoom* pRoom = pArea != nullptr ? pArea->m_GetRoom() : nullptr;
    if (pRoom == nullptr)
        return ref;
    ref.m_nRoomId = pRoom->m_GetId();
    ref.m_nIndex = pRoom->m_GetNamedAreaIndex(pArea);
    return ref;
}

CRoom* FindRoom(CZORData* pData, int32_t nRoomId)
{
    if (pData == nullptr)
        return nullptr;
    for (CFloor* pFloor : pData->m_GetFloors()) {
        if (CRoom* pRoom = pFloor->m_GetRoomById(nRoomId))
            return pRoom;
    }
    return nullptr;
}

CNamedArea* FindNamedArea(CZORData* pData, const AreaRef& ref)
{
    CRoom* pRoom = FindRoom(pData, ref.m_nRoomId);
    // The stored place is checked against the present count: place 2 in a room that now has two
    // areas gives null.
    if (pRoom == nullptr || ref.m_nIndex < 0 || ref.m_nIndex >= pRoom->m_GetNamedAreaCount())
        return nullptr;
    return pRoom->m_GetNamedArea(ref.m_nIndex);
}

CRoom* CurrentRoom(CZORInterface* pInterface)
{
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    return pData != nullptr ? pData->m_GetCurrentRoom() : nullptr;
}
