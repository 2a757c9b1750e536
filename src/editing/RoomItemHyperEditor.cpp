/*
 * Answers clicks on hyper items and the selection of items that describe a room or area. A click
 * posts work to the application's queue instead of doing it at once: a copy of the held action or,
 * for an unnamed item, the opening of its description section. Selecting a describing item passes
 * the refresh on to another item, found through the item's room and named area index.
 */
#include "editing/RoomItemHyperEditor.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/HyperList.h"
#include "foundation/Action.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"

#include <utility>

namespace Quorin {

// Constructor and destructor are defined here because the header merely declares CAction, and the
// owning pointer needs the complete type to delete it.
RoomItemHyperEditor::RoomItemHyperEditor() = default;
RoomItemHyperEditor::~RoomItemHyperEditor() = default;

void RoomItemHyperEditor::m_SetAction(std::unique_ptr<CAction> pAction)
{
    m_pAction = std::move(pAction);
}

void RoomItemHyperEditor::m_OnClick(CRoomItem& item, CZORInterface* pInterface, const CMPoint& /*pt*/)
{
    CZORBaseApp_Edit* pApp = pInterface != nullptr ? pInterface->m_GetApp() : nullptr;
    if (pApp == nullptr)
        return;
    if (m_pAction) {
        // A copy is posted, so the held action remains for the next click.
        m_pAction->m_PostCopy(*pApp);
        return;
    }
    if (!item.m_GetName().IsEmpty())
        return;
    // The description item is found again by its area's room and its
    // caption when the action runs.
    CRoom* pRoom = item.m_GetRoom();
    CFloor* pFloor = pRoom != nullptr ? pRoom->m_GetFloor() : nullptr;
    if (pFloor == nullptr)
        return;
    // The room's id, area index and caption are captured by value; room and index are checked
    // again when the action runs, as the plan may have changed by then.
    pApp->m_PostAction(WeakHandle(pFloor), [pInterface, pFloor, nRoom = pRoom->m_GetId(),
                                            nArea = item.m_GetNamedAreaIndex(), strSection = item.m_GetExtraText()] {
        CRoom* pFound = pFloor->m_GetRoomById(nRoom);
        if (pFound != nullptr && nArea >= 0 && nArea < pFound->m_GetNamedAreaCount())
            m_OpenSection(pInterface, pFound->m_GetNamedArea(nArea), strSection);
    });
}

void RoomItemHyperRoomEditor::m_OnSelect(CRoomItem& item, CZORInterface* pInterface)
{
    CRoom* pRoom = item.m_GetRoom();
    const int nArea = item.m_GetNamedAreaIndex();
    if (pInterface == nullptr || pRoom == nullptr || nArea < 0 || nArea >= pRoom->m_GetNamedAreaCount())
        return;
    CNamedArea* pArea = pRoom->m_GetNamedArea(nArea);
    CRoomItem* pTarget = nullptr;
    if (pArea == pRoom->m_GetFirstNamedArea()) {
        // The list's title stands for a plain item without editor: its
        // first entry with one ("Description") is the target.
        CHyperList* pList = pInterface->m_GetRoomHyperList();
        // The search stops at the first entry with an editor; a missing list leaves no target.
        for (int i = 0; pList != nullptr && i < pList->m_GetCount() && pTarget == nullptr; ++i) {
            if (EditorOf(pList->m_GetItem(i)->m_GetRoomItem()) != nullptr)
                pTarget = pList->m_GetItem(i)->m_GetRoomItem();
        }
    } else {
        pTarget = pArea->m_GetFirstItem();
    }
    if (RoomItemEditor* pEditor = EditorOf(pTarget))
        pEditor->m_Refresh(*pTarget, pArea, pInterface);
}

} // namespace Quorin
