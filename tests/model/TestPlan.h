#pragma once

// A small concrete plan for the plan-model tests: floors with a floor title,
// a factory that makes rooms with titled areas and chain walls whose item
// creator makes doors, and hooks that count room checks.

#include "drawing/MappingEdit.h"
#include "drawing/ZORSymbol.h"
#include "editing/EditorItemKinds.h"
#include "editing/WallEditor.h"
#include "model/WallItemCreator.h"
#include "items/RoomItem.h"
#include "items/RoomItemHyper.h"
#include "items/RoomItemTitle.h"
#include "model/Factory.h"
#include "model/AppHost.h"
#include "model/Floor.h"
#include "model/InstanceData.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/PerimeterWall.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"
#include "model/RoomCalculator.h"
#include "survey/HeatLoss.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace testplan {

class TestFloor : public CFloor_Edit {
public:
    TestFloor(CZORData* pData, bool bMain, int32_t nNumber)
        : CFloor_Edit(pData, bMain, nNumber)
    {
    }
    void m_CreateTitleItem() override
    {
        m_pTitleItem = std::make_unique<CRoomItemTitleFloor>(this, nullptr, nullptr, nullptr);
    }
    void m_SetPerimeter(std::unique_ptr<CPerimeter> p) { m_pPerimeter = std::move(p); }
    void m_ReportProblem(const CString& strText) override { m_Problems.push_back(strText); }
    // Counts the recalculations of all the floor's rooms.
    void m_RecalculateRooms(Quorin::RoomCalculator* pCalculator, CZORMapping* pMapping, bool bCountedOnly) override
    {
        ++m_nRoomRecalculations;
        CFloor_Edit::m_RecalculateRooms(pCalculator, pMapping, bCountedOnly);
    }

    std::vector<CString> m_Problems;
    int m_nRoomRecalculations = 0;
};

// A door that only records where it was made.
class TestDoor : public CRoomItem {
public:
    explicit TestDoor(int32_t nDoorKind)
        : CRoomItem(nullptr, nDoorKind, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
    {
    }
    ~TestDoor() override = default;
    int32_t m_GetItemKind() const override { return 6; }
};

class DoorCreator : public Quorin::WallItemCreator {
public:
    std::unique_ptr<CRoomItem> m_CreateItemOfClass(ItemClass cls, CWall*, const ItemMakeArgs&) override
    {
        for (int nDoorKind = 0; nDoorKind < kDoorKindCount; ++nDoorKind) {
            ItemClass door = ItemClass::DoorSingle;
            if (GetDoorClass(nDoorKind, door) && door == cls)
                return std::make_unique<TestDoor>(nDoorKind);
        }
        return nullptr;
    }
};

class TestFactory : public Factory {
public:
    std::unique_ptr<CRoomItemTitleRoom> m_CreateTitleRoom(CNamedArea* pArea) override
    {
        return std::make_unique<CRoomItemTitleRoom>(pArea, nullptr, nullptr, nullptr);
    }
    // The floor title as the editing build makes it.
    std::unique_ptr<CRoomItemTitleFloor> m_CreateTitleFloor(CFloor* pFloor) override
    {
        return Quorin::MakeEditorFloorTitle(pFloor);
    }
    std::unique_ptr<CRoomItemHyper> m_CreateHyperRoom(CRoom*, int) override { return nullptr; }
    Quorin::Measures* m_CreateItemSize() override { return nullptr; }
    CNormalWall* m_CreateNormalWall(CRoom* pRoom) override
    {
        return new CNormalWall(pRoom, nullptr, std::make_unique<DoorCreator>());
    }
    CExtraWall* m_CreateExtraWall(CRoom*) override { return nullptr; }
    std::unique_ptr<CRoom> m_CreateHyperRoomShape(CFloor* pFloor, RoomList* pList) override
    {
        return std::make_unique<CRoom>(
            pFloor, pList,
            std::make_unique<CRoomItemHyperRoomShape>(pFloor->m_GetData(), nullptr, nullptr, nullptr),
            pFloor->m_GetRoomCount());
    }
};

// The application as the plan model sees it: settings from a table and
// posted actions kept until a test runs them.
class TestApp : public Quorin::IAppHost {
public:
    std::map<std::wstring, int> m_Settings;
    bool m_bEPC = false;
    int m_GetSettingInt(const CString&, const CString& key, int def) override
    {
        auto it = m_Settings.find(key.imp);
        return it == m_Settings.end() ? def : it->second;
    }
    bool m_GetSettingBool(const CString& s, const CString& key, bool def) override
    {
        return m_GetSettingInt(s, key, def ? 1 : 0) != 0;
    }
    bool m_IsEPCEnabled() override { return m_bEPC; }
    // Kept as the application keeps it: run only while its target lives.
    void m_PostAction(AnyWeakHandle target, std::function<void()> fnCallback) override
    {
        m_Posted.push_back([target, fnCallback = std::move(fnCallback)] {
            if (target.m_IsAlive())
                fnCallback();
        });
    }
    bool m_HasPostedActions() const { return !m_Posted.empty(); }
    // Runs the posted actions, those they post included.
    void m_ProcessActionQueue()
    {
        while (!m_Posted.empty()) {
            std::function<void()> fnNext = std::move(m_Posted.front());
            m_Posted.pop_front();
            fnNext();
        }
    }

    std::deque<std::function<void()>> m_Posted;
};

// The plan root is the base given, so that the document tests can use the
// editable document with the same floors and factory.
template <class TBase>
class TestPlanOf : public TBase {
public:
    TestPlanOf()
        : TBase(&m_Symbols)
    {
    }
    ~TestPlanOf() override { this->m_DeleteFloors(); }

    CZORInstanceData* m_GetInstanceData() override { return nullptr; }
    Quorin::IAppHost* m_GetApp() override { return &m_App; }
    ViewState* m_GetViewState() override { return &m_View; }
    CZORMapping* m_GetMapping() override { return m_pMappingOverride ? m_pMappingOverride : &m_Mapping; }
    CRoomItem* m_GetCompass() override { return nullptr; }
    void m_CreateCompass() override {}
    std::unique_ptr<CFloor> m_CreateFloor() override
    {
        auto pFloor = std::make_unique<TestFloor>(this, this->m_GetFloorCount() == 0, this->m_GetNextFloorNumber());
        pFloor->m_CreateTitleItem();
        return pFloor;
    }
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<TestFactory>(); }
    void m_OnCheckRoom(CRoom*, CZORMapping*) override { ++m_nChecks; }

    CZORSymbolList m_Symbols;
    TestApp m_App;
    ViewState m_View;
    CZORMapping m_Mapping;
    CZORMapping* m_pMappingOverride = nullptr;
    int m_nChecks = 0;
};

using TestPlan = TestPlanOf<CZORData>;

// A room of the floor whose chain walls run through the corners in order,
// each with one section: outside, or against the given wall of another room.
// Each wall gets an item creator from the maker when one is given.
inline CRoom* AddRoomWithCorners(
    CFloor* pFloor, const std::vector<CMPoint>& corners,
    const std::function<std::unique_ptr<Quorin::WallItemCreator>()>& makeCreator = nullptr)
{
    CRoom* pRoom = pFloor->m_CreateRoom();
    for (const CMPoint& pt : corners) {
        auto pWall = std::make_unique<CNormalWall>(pRoom, nullptr, makeCreator ? makeCreator() : nullptr);
        pWall->m_SetStart(pt);
        pRoom->m_AppendWall(std::move(pWall));
    }
    pRoom->m_LinkWalls();
    for (const auto& pWall : pRoom->m_GetWalls()) {
        CNormalWall* pNormal = pWall->m_GetNormalWall();
        pNormal->m_SetDirectionToNext();
        pNormal->m_CreateSection(nullptr, 0, pNormal->m_GetLength());
    }
    return pRoom;
}

// A room like AddRoomWithCorners with a first area titled "Lounge", its
// first wall current, recalculated.
inline CRoom* AddTitledRoom(CZORData& plan, CZORMapping* pMapping, CFloor* pFloor, Factory* pFactory,
                            const std::vector<CMPoint>& corners)
{
    CRoom* pRoom = AddRoomWithCorners(pFloor, corners);
    pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
    pRoom->m_AddNamedArea(pFactory, CNamedArea::kKindNone, CString(L"Lounge"));
    pRoom->m_Recalculate(&plan, pMapping);
    return pRoom;
}

inline CNormalWall* ChainWall(CRoom* pRoom, int nIndex) { return pRoom->m_GetWall(nIndex)->m_GetNormalWall(); }

// The heat-loss sections of every wall of the perimeter, as values.
inline std::vector<std::vector<CHeatLossInfo>> HeatLossSectionsOf(const CPerimeter& perimeter)
{
    std::vector<std::vector<CHeatLossInfo>> walls;
    for (int i = 0; i < perimeter.m_GetWallCount(); ++i) {
        const CPerimeterWall* pWall = perimeter.m_GetWall(i);
        walls.emplace_back();
        for (int j = 0; j < pWall->m_GetHeatLossSectionCount(); ++j) {
            const CHeatLossSection* pSection = pWall->m_GetHeatLossSection(j);
            walls.back().emplace_back(pSection->m_GetStart(), pSection->m_GetEnd(), pSection->m_GetType());
        }
    }
    return walls;
}

} // namespace testplan
