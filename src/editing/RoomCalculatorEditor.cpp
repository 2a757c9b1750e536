#include "editing/RoomCalculatorEditor.h"

#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"

namespace Quorin {

RoomCalculatorEditor::~RoomCalculatorEditor() = default;

void RoomCalculatorEditor::m_CalculateRoom(CRoom* pRoom, CZORData* pData, CZORMapping* pMapping, bool bCountedOnly)
{
    if (pRoom == nullptr)
        return;
    if (m_bInFloorPass) {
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
    if (pRoom == nullptr || pMapping == nullptr)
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
