// The actions every item menu offers, and the stable binding of a menu
// row's action to its item.

#include "editing/EditorOperations.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/RoomItemEditor.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <cmath>
#include <numbers>

namespace Quorin {

namespace EditorOperations {

namespace {

// How far a detached item stands out from its wall.
constexpr int kDetachedOffset = -200;

// The item refreshed by its editor (its menu opened again on its new
// state, the item selected) and drawn again, and the change recorded.
void Refreshed(CZORInterface* pInterface, CRoomItem& item, const wchar_t* pszUndoName)
{
    item.m_InvalidateDrawing();
    if (pInterface) {
        if (RoomItemEditor* pEditor = EditorOf(&item))
            pEditor->m_Refresh(item, nullptr, pInterface);
        pInterface->m_SetChanged(CString(pszUndoName));
        pInterface->m_RedrawAll();
    }
}

} // namespace

bool ChangeSubType(CZORInterface* pInterface, CRoomItem& item, int nSubType)
{
    if (item.m_GetSubType() == nSubType)
        return false;
    item.m_SetSubType(nSubType);
    item.m_InvalidateDrawing();
    if (CZORData* pData = item.m_GetData()) {
        if (CZORMapping* pMapping = pData->m_GetMapping())
            item.m_BuildMetaDraw(pData, pMapping);
        pData->m_RecalculateFloors();
        // Stairs that now lead up or down show on another floor, whose
        // extent (and the title above it) they join.
        if (item.m_GetStairs() != nullptr)
            for (CFloor* pFloor : pData->m_GetFloors())
                pFloor->m_GatherStairwells();
    }
    Refreshed(pInterface, item, L"Change item subtype");
    return true;
}

bool SwapHinge(CZORInterface* pInterface, CRoomItem& item)
{
    item.m_SetHinge(item.m_GetHinge() != 0 ? 0 : 1);
    Refreshed(pInterface, item, L"Swap item hinge");
    return true;
}

bool ToggleAttachToWall(CZORInterface* pInterface, CRoomItem& item)
{
    const bool bAttach = item.m_GetWallOffset() != 0;
    item.m_SetWallOffset(bAttach ? 0 : kDetachedOffset);
    item.m_CalcAnchor();
    Refreshed(pInterface, item, bAttach ? L"Attach item to wall" : L"Detach item from wall");
    return true;
}

bool SetMixerType(CZORInterface* pInterface, CRoomItem& item, int nMixerType)
{
    if (item.m_GetMixerType() == nMixerType)
        return false;
    item.m_SetMixerType(nMixerType);
    Refreshed(pInterface, item, L"setMixerType");
    return true;
}

bool NudgeAlongWall(CZORInterface* pInterface, CRoomItem& item, const EditorRules& rules, bool bBackwards)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr || !item.m_IsWallItem())
        return false;
    const CZORData* pData = item.m_GetData();
    int nStep = pData ? pData->m_GetInternalWallThickness() : 100;
    // A wall running right to left on the screen steps back along itself.
    const double dAngle = NormaliseAngleTurn(pWall->m_GetAngleAt(pWall->m_GetLength() / 2));
    if (dAngle > 3 * std::numbers::pi / 4 && dAngle < 5 * std::numbers::pi / 4)
        nStep = -nStep;
    item.m_SetWallPos(item.m_GetWallPos() + (bBackwards ? -nStep : nStep));
    Refit(item, rules);
    item.m_CalcAnchor();
    Refreshed(pInterface, item, L"Move item");
    return true;
}

CRoomItem* FindItem(CZORData* pData, int nItemId)
{
    if (pData == nullptr)
        return nullptr;
    for (int i = 0; i < pData->m_GetFloorCount(); ++i) {
        for (CRoom* pRoom : pData->m_GetFloor(i)->m_GetRooms().m_GetRooms()) {
            for (const auto& pItem : pRoom->m_GetItems()) {
                if (pItem->m_GetID() == nItemId)
                    return pItem.get();
            }
        }
    }
    return nullptr;
}

std::unique_ptr<CAction> MakeItemAction(CZORInterface* pInterface, const CRoomItem& item,
                                        std::function<void(CZORInterface*, CRoomItem&)> fnAction)
{
    const int nItemId = item.m_GetID();
    return std::make_unique<CAction>([pInterface, nItemId, fnAction] {
        if (CRoomItem* pItem = FindItem(pInterface->m_GetDataEdit(), nItemId))
            fnAction(pInterface, *pItem);
    });
}

} // namespace EditorOperations

} // namespace Quorin
