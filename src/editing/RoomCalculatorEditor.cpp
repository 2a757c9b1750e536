#include "editing/RoomCalculatorEditor.h"

#include "editing/RoomItemEditor.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/ZORData.h"

namespace Quorin {

namespace {

// A plan being read is given back as it was saved: its walls are not
// tidied and its measure lines stay where they were.
bool IsBeingRead(const CRoom& room)
{
    const CZORData* pData = room.m_GetData();
    return pData != nullptr && pData->m_GetLoadingState() != 0;
}

} // namespace

RoomCalculatorEditor::~RoomCalculatorEditor() = default;

void RoomCalculatorEditor::m_CalculateRoom(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool bCountedOnly)
{
    if (pRoom == nullptr)
        return;
    if (m_bInFloorPass || IsBeingRead(*pRoom)) {
        RoomCalculator::m_CalculateRoom(pRoom, pData, pMapping, bCountedOnly);
        return;
    }
    pRoom->m_TidyWalls(pData, pMapping);
    pRoom->m_Recalculate(pData, pMapping);
    if (CFloor* pFloor = pRoom->m_GetFloor()) {
        pFloor->m_RecalculateRoomsIfChanged(pMapping, pRoom);
        m_bInFloorPass = true;
        pFloor->m_RecalculateRooms(this, pMapping, bCountedOnly);
        m_bInFloorPass = false;
    }
}

void RoomCalculatorEditor::m_UpdateItemsAndAreas(CRoom* pRoom, CZORMapping* pMapping)
{
    if (pRoom == nullptr)
        return;
    // Items that fit themselves to the walls (cupboards) follow the walls'
    // new places through their editors; the others keep theirs.
    for (const auto& pItem : pRoom->m_GetItems()) {
        if (auto* pEditor = dynamic_cast<RoomItemEditor*>(pItem->m_GetExtender()))
            pEditor->m_OnWallItemsReattached(*pItem);
    }
    if (pMapping == nullptr || IsBeingRead(*pRoom))
        return;
    for (const auto& pArea : pRoom->m_GetNamedAreas())
        pArea->m_UpdateMeasures(pMapping, false);
}

bool RoomCalculatorEditor::m_UpdateWalls(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool bCountedOnly)
{
    const bool bChanged = RoomCalculator::m_UpdateWalls(pRoom, pData, pMapping, bCountedOnly);
    if (pRoom != nullptr) {
        for (const auto& pItem : pRoom->m_GetItems()) {
            if (pItem->m_HasSymbolName())
                pItem->m_InvalidateDrawing();
        }
    }
    return bChanged;
}

} // namespace Quorin
