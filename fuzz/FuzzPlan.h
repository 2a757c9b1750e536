#pragma once

// The plan the record targets load into: the plan-model tests' plan with
// the editing build's factory, which makes everything a record can hold
// (chain and extra walls with their editors and item creators, an item of
// every kind that has one, hyper room items and measures), so that no record
// stops early because a part could not be made. Below it, the floor
// builder and the four-room plan that the seed generator and the session
// soak start from.

#include "model/TestPlan.h"

#include "documents/ZORDataEdit.h"

#include "editing/FactoryEditor.h"
#include "model/ExtraWall.h"
#include "model/Floor.h"
#include "model/RoomList.h"
#include "model/Measures.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/NormalWall.h"
#include "items/RoomItem.h"

#include <memory>
#include <utility>
#include <vector>

namespace fuzzplan {

using PlanFactory = FactoryEditor;

// The editable document, so that whole plans can be written too.
class Plan : public testplan::TestPlanOf<CZORData_Edit> {
public:
    Plan() { m_SetFileVersion(kCurrentFileVersion); }
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<PlanFactory>(); }
    // The document's own compass: a plan that has one (a user's undo step,
    // say) must read back here as it does in the program.
    CRoomItem* m_GetCompass() override { return CZORData_Edit::m_GetCompass(); }
    void m_CreateCompass() override { CZORData_Edit::m_CreateCompass(); }
};

// A floor of the plan's first floor (with its house sides) and rooms on it.
struct Floor {
    fuzzplan::Plan plan;
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    CFloor* pFloor;

    Floor()
    {
        plan.m_ResetDocument();
        pFloor = plan.m_GetCurrentFloor();
    }

    CRoom* m_Square(const CMPoint& ptCorner, int nSide, int nAreaKind, const wchar_t* pszTitle)
    {
        CRoom* pRoom = pFloor->m_AddNewRoom();
        pRoom->m_MakeSquare(&plan, &plan.m_Mapping, ptCorner, CMVector(nSide, 0));
        CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
        pArea->m_SetKind(nAreaKind);
        pArea->m_CreateDescriptionItems(pFactory.get());
        pArea->m_SetTitleText(CString(pszTitle));
        return pRoom;
    }

    CRoomItem* m_AddItem(CRoom* pRoom, int nWall, int nKind, int nSubType, const CMPoint& pt)
    {
        CWall* pWall = pRoom->m_GetWall(nWall);
        std::unique_ptr<CRoomItem> pItem = pFactory->m_CreateItem(nKind, nSubType, CString(), pWall, pt);
        pItem->m_SetRoom(pRoom);
        pItem->m_SetWall(pWall);
        pItem->m_SetWidth(900);
        return pRoom->m_AppendItem(std::move(pItem));
    }

    void m_Recalculate() { pFloor->m_CheckAfterLoad(&plan, false); }
};

// Four rooms of 3 m in a square with 100 mm between them: a curved wall,
// a door, a window and a radiator, an extra wall anchored to a fitting,
// and a second named area.
inline void BuildFourRooms(Floor& f)
{
    CRoom* pHall = f.m_Square(CMPoint(0, 0), 3000, CNamedArea::kKindHall, L"Hall");
    CRoom* pKitchen = f.m_Square(CMPoint(3100, 0), 3000, CNamedArea::kKindKitchen, L"Kitchen");
    CRoom* pBedroom = f.m_Square(CMPoint(0, 3100), 3000, CNamedArea::kKindBedroom, L"Bedroom");
    f.m_Square(CMPoint(3100, 3100), 3000, CNamedArea::kKindBathroom, L"Bath\r\nroom");
    f.m_Recalculate();

    f.m_AddItem(pHall, 0, Factory::kKindDoor, 2, CMPoint(1500, 0));
    f.m_AddItem(pHall, 3, 9, 1, CMPoint(0, 1500));
    CRoomItem* pUnit = f.m_AddItem(pKitchen, 1, 13, 0, CMPoint(6100, 1000));
    std::unique_ptr<CExtraWall> pExtra(f.pFactory->m_CreateExtraWall(pKitchen));
    pExtra->m_SetStart(CMPoint(4000, 500));
    pExtra->m_SetEnd(CMPoint(4000, 2000));
    pExtra->m_UpdateDirectionFromEnd();
    pExtra->m_SetAnchor(pUnit);
    pUnit->m_SetAttachIndex(pExtra->m_GetId());
    pKitchen->m_AppendExtraWall(std::move(pExtra));
    // Named as the room-names dialog names it: with the sections of its kind.
    pBedroom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindBathroom, CString(L"En-suite"))
        ->m_CreateDescriptionItems(f.pFactory.get());
    pBedroom->m_GetWall(2)->m_GetNormalWall()->m_MakeCurvedAndRecalculate(&f.plan.m_Mapping, &f.plan);
    f.m_Recalculate();
}

// The plan's bytes written with the current floor, the current room (and
// each room's current named area) of a plan read back from one of its undo
// steps. The selection is the session's, not the plan's: Undo keeps the
// selected item selected, and with it its room and named area current,
// where the step was taken with none; a tap changes them without a step,
// and going to another floor records none.
inline std::vector<unsigned char> PlanBytesWithSelectionOf(CZORData_Edit& plan, CZORData& step)
{
    // A plan is written with its current room's place on each floor; read
    // back, the floors hold it.
    int32_t nStepRoom = -1;
    for (CFloor* pFloor : step.m_GetFloors())
        if (pFloor->m_GetCurrentRoom() != nullptr && nStepRoom == -1)
            nStepRoom = pFloor->m_GetCurrentRoom()->m_GetId();
    CRoom* pSelected = nullptr;
    std::vector<std::pair<CFloor*, CRoom*>> floorCurrent;
    for (CFloor* pFloor : plan.m_GetFloors()) {
        floorCurrent.emplace_back(pFloor, pFloor->m_GetCurrentRoom());
        if (pSelected == nullptr && nStepRoom != -1)
            pSelected = pFloor->m_GetRooms().m_FindById(nStepRoom);
    }
    std::vector<std::pair<CRoom*, CNamedArea*>> roomAreas;
    const std::vector<CFloor*> stepFloors = step.m_GetFloors();
    for (CFloor* pFloor : plan.m_GetFloors()) {
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
            roomAreas.emplace_back(pRoom, pRoom->m_GetCurrentNamedArea());
            for (CFloor* pStepFloor : stepFloors) {
                CRoom* pStepRoom = pStepFloor->m_GetRooms().m_FindById(pRoom->m_GetId());
                if (pStepRoom == nullptr)
                    continue;
                const int n = pStepRoom->m_GetNamedAreaIndex(pStepRoom->m_GetCurrentNamedArea());
                const auto& areas = pRoom->m_GetNamedAreas();
                pRoom->m_SetCurrentNamedArea(n >= 0 && n < static_cast<int>(areas.size()) ? areas[n].get() : nullptr);
                break;
            }
        }
    }
    CFloor* const pCurrentFloor = plan.m_GetCurrentFloor();
    const std::vector<CFloor*> planFloors = plan.m_GetFloors();
    for (size_t i = 0; i < stepFloors.size() && i < planFloors.size(); ++i)
        if (stepFloors[i] == step.m_GetCurrentFloor())
            plan.m_SetCurrentFloorOnly(planFloors[i]);
    CRoom* const pCurrent = plan.m_GetCurrentRoom();
    plan.m_SetCurrentRoomOnly(pSelected);
    std::vector<unsigned char> bytes = plan.m_WritePlanBytes();
    plan.m_SetCurrentRoomOnly(pCurrent);
    plan.m_SetCurrentFloorOnly(pCurrentFloor);
    for (const auto& [pRoom, pArea] : roomAreas)
        pRoom->m_SetCurrentNamedArea(pArea);
    for (const auto& [pFloor, pRoom] : floorCurrent)
        pFloor->m_SetCurrentRoom(pRoom);
    return bytes;
}

} // namespace fuzzplan
