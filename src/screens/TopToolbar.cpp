/*
 * Keeps the top toolbar in step with the editing state. m_Update passes on to m_SelectPage only
 * while a document is open; that makes sure of a current room, asks m_ChoosePage for a name and
 * shows that page in the group. An empty name means no page and closes the group.
 */
#include "screens/TopToolbar.h"

#include "app/RoomCreatorBase.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

CZORData* CTopToolbar::m_GetData() const
{
    return m_pInterface ? m_pInterface->m_GetData() : nullptr;
}

void CTopToolbar::m_Update()
{
    CZORData* pData = m_GetData();
    if (pData && pData->m_IsDocumentOpen())
        m_SelectPage();
}

CString CTopToolbar::m_ChoosePage() const
{
    CZORData_Edit* pData = m_pInterface ? m_pInterface->m_GetDataEdit() : nullptr;
    if (!pData)
        return CString();
    // The tests run from the most specific state to the plainest, and the first match wins. The
    // room creator outranks the compass and the energy view.
    if (m_pInterface->m_HasRoomCreator()) {
        CRoomCreatorBase* pCreator = m_pInterface->m_GetRoomCreator();
        if (pCreator->m_IsCopyingRooms())
            return CString(L"tt_copyroombelow");
        const CFloor* pFloor = pData->m_GetCurrentFloor();
        // With two floors, no rooms on the current one and no corners chosen, the new floor tip
        // shows; on a plan's only floor the same state gives the room creator tip.
        if (pData->m_GetFloorCount() >= 2 && pFloor && pFloor->m_GetRoomCount() == 0 &&
            pCreator->m_HasNoChosenCorners())
            return CString(L"tt_newfloor");
        return CString(L"tt_roomcreator");
    }
    if (m_pInterface->m_IsSettingCompass())
        return CString(L"tt_compass");
    if (m_pInterface->m_IsExtensionView())
        return CString(L"tt_floorviewenergy");
    const CRoom* pRoom = pData->m_GetCurrentRoom();
    if (!pRoom)
        return CString(L"tt_emptyfloor");
    if (pRoom->m_GetViewMode() != 0)
        return CString(L"tt_checksizes");
    return CString(L"tt_main");
}

void CTopToolbar::m_SelectPage()
{
    if (!m_pInterface)
        return;
    // Has to come before m_ChoosePage, which takes a missing current room as an empty floor.
    m_pInterface->m_EnsureCurrentRoom();
    CString strName = m_ChoosePage();
    CUIRoot* pRoot = UIHostInterface::m_RootOf(m_pInterface);
    CUIGroupTopToolbar* pGroup = pRoot ? pRoot->m_GetTopToolbar() : nullptr;
    if (!pGroup)
        return;
    if (!pRoot->m_GetPageStore()->m_HasPage(strName))
        strName.Empty();
    if (strName.IsEmpty()) {
        pGroup->m_CloseIfOpen();
        return;
    }
    // Leaving early avoids a full redraw on updates that change nothing.
    if (pGroup->m_GetFrontPageName() == strName)
        return;
    pGroup->m_ShowPageByName(strName);
    pGroup->m_SetPagesRect(GetScreenRect());
    m_pInterface->m_RedrawAll();
}
