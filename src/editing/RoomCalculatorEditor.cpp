#include "editing/RoomCalculatorEditor.h"

#include "editing/RoomItemEditor.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <vector>

namespace Quorin {

namespace {

// A plan being read is given back as it was saved, and one being turned or
// mirrored as the turn left it: its walls are not tidied and its measure
// lines stay where they were.
bool IsBeingRead(const CRoom& room)
{
    const CZORData* pData = room.m_GetData();
    return pData != nullptr && (pData->m_GetLoadingState() != 0 || pData->m_IsBeingTurned());
}

// Where a room's walls lie: what tidying the walls may change.
struct WallPlace {
    CMPoint ptStart;
    CMVector vDir;
    bool operator==(const WallPlace&) const = default;
};

std::vector<WallPlace> PlacesOf(const CRoom& room)
{
    std::vector<WallPlace> places;
    places.reserve(room.m_GetWalls().size());
    for (const auto& pWall : room.m_GetWalls())
        places.push_back({pWall->m_GetStart(), pWall->m_GetDirection()});
    return places;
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
    CFloor* pFloor = pRoom->m_GetFloor();
    const auto calculate = [&] {
        pRoom->m_TidyWalls(pData, pMapping);
        pRoom->m_Recalculate(pData, pMapping);
    };
    // Outside a pass, a floor that nothing else changed since it was last
    // brought up to date is brought up to date near the room only.
    CFloor::NearEdit near = CFloor::NearEdit::NotTaken;
    if (pFloor != nullptr && !m_bInPass && !bCountedOnly)
        near = pFloor->m_RecalculateNearEdit(pRoom, pMapping, calculate);
    if (near == CFloor::NearEdit::Done)
        return;
    const std::vector<WallPlace> before = m_bFloorCurrent ? PlacesOf(*pRoom) : std::vector<WallPlace>();
    if (near == CFloor::NearEdit::NotTaken) {
        calculate();
        pFloor = pRoom->m_GetFloor();
        if (pFloor == nullptr)
            return;
        // The rooms it lay against and those it lies against now are cut
        // again, whether or not their own shape changed.
        pFloor->m_MarkNeighboursChanged({pRoom}, true);
    }
    // Inside a floor's pass, once the floor was brought up to date, a room
    // whose walls stayed as they were leaves the floor's recalculation to
    // the end of the pass: bringing the floor up to date after every room
    // would recalculate every room once for each room of the floor.
    if (m_bFloorCurrent && pFloor == m_pPassFloor && PlacesOf(*pRoom) == before) {
        m_bFloorPending = true;
        return;
    }
    pFloor->m_RecalculateRoomsIfChanged(pMapping, pRoom);
    m_RecalculateFloor(pFloor, pMapping, bCountedOnly);
    if (m_bInPass) {
        m_pPassFloor = pFloor;
        m_bFloorCurrent = true;
    }
}

void RoomCalculatorEditor::m_RecalculateFloor(CFloor* pFloor, CZORMapping* pMapping, bool bCountedOnly)
{
    m_bInFloorPass = true;
    pFloor->m_RecalculateRooms(this, pMapping, bCountedOnly);
    m_bInFloorPass = false;
    m_bFloorPending = false;
}

void RoomCalculatorEditor::m_BeginFloorPass()
{
    if (m_bInFloorPass)
        return;
    m_bInPass = true;
    m_bFloorCurrent = false;
    m_bFloorPending = false;
    m_pPassFloor = nullptr;
}

void RoomCalculatorEditor::m_EndFloorPass(CFloor* pFloor, CZORMapping* pMapping, bool bCountedOnly)
{
    if (m_bInFloorPass)
        return;
    if (m_bFloorPending && pFloor != nullptr)
        m_RecalculateFloor(pFloor, pMapping, bCountedOnly);
    m_bInPass = false;
    m_bFloorCurrent = false;
    m_pPassFloor = nullptr;
}

void RoomCalculatorEditor::m_UpdateItemsAndAreas(CRoom* pRoom, CZORMapping* pMapping)
{
    if (pRoom == nullptr)
        return;
    // Items that fit themselves to the walls (cupboards) follow the walls'
    // new places through their editors; the others keep theirs.
    for (const auto& pItem : pRoom->m_GetItems()) {
        if (IRoomItemEditor* pEditor = pItem->m_GetEditor())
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
