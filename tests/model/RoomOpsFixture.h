#pragma once

// A plan for the tests of the room operations: items whose answers the test
// sets, an editor that records what the room asks of it, a stand-in for the
// application's central interface, and a factory that also makes extra
// walls and titles that draw.

#include "TestPlan.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "editing/RoomItemEditor.h"
#include "geometry/DrawTransform.h"
#include "model/ExtraWall.h"
#include "model/PlanInterface.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace roomops {

// What the editors were asked, in order.
struct EditorLog {
    std::vector<std::pair<const CRoomItem*, bool>> ghosts;
    std::vector<std::pair<const CRoomItem*, bool>> turns;
    int nRelayouts = 0;
};

class RecordingEditor : public Quorin::RoomItemEditor {
public:
    explicit RecordingEditor(EditorLog* pLog)
        : m_pLog(pLog)
    {
    }
    void m_DrawGhost(CRoomItem& item, CZORData*, CZORMapping*, CZORDrawing*, bool bExtensionView, bool) override
    {
        m_pLog->ghosts.emplace_back(&item, bExtensionView);
    }
    void m_RotateQuarter(CRoomItem& item, bool bClockwise) override { m_pLog->turns.emplace_back(&item, bClockwise); }
    int32_t m_Relayout(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing, bool bPlace,
                       bool bFlag) override
    {
        ++m_pLog->nRelayouts;
        return Quorin::RoomItemEditor::m_Relayout(item, pData, pMapping, pDrawing, bPlace, bFlag);
    }

private:
    EditorLog* m_pLog;
};

// An item whose kind answers the test sets.
class FakeItem : public CRoomItem {
public:
    FakeItem(CRoom* pRoom, EditorLog* pLog)
        : CRoomItem(pRoom, 0, pLog != nullptr ? new RecordingEditor(pLog) : nullptr, nullptr, 0, nullptr, nullptr,
                    nullptr, 0)
    {
    }
    bool m_IsWallItem() const override { return bWallItem; }
    int64_t m_GetOpeningArea() const override { return nOpeningArea; }
    bool m_IsWindowOpening() const override { return bWindow; }
    int32_t m_GetOptionBits() const override { return nOptionBits; }
    bool m_BlocksWallLabel(bool) const override { return bBlocksLabel; }
    bool m_IsBayWindow() const override { return bBayWindow; }

    bool bWallItem = true;
    int64_t nOpeningArea = 0;
    bool bWindow = false;
    int32_t nOptionBits = 1;
    bool bBlocksLabel = false;
    bool bBayWindow = false;
};

// A title picture: one line across the anchor, so that the cached
// rectangle is centred on the title's position.
class TitleDraw : public Quorin::ItemMetaDraw {
public:
    void m_BuildMain(CZORData*, CZORMapping*, CRoomItem& item) override
    {
        auto pList = new CMetaDraw();
        pList->m_AddLine(CDrawTransform(), CMPoint(-100, 0), CMPoint(100, 0));
        item.m_SetMetaDraw(pList);
    }
    void m_BuildAlt(CZORData*, CZORMapping*, CRoomItem&) override {}
};

class OpsFactory : public testplan::TestFactory {
public:
    explicit OpsFactory(EditorLog* pLog)
        : m_pLog(pLog)
    {
    }
    CExtraWall* m_CreateExtraWall(CRoom* pRoom) override { return new CExtraWall(pRoom, nullptr, nullptr); }
    std::unique_ptr<CRoomItemTitleRoom> m_CreateTitleRoom(CNamedArea* pArea) override
    {
        return std::make_unique<CRoomItemTitleRoom>(pArea, new RecordingEditor(m_pLog), new TitleDraw(), nullptr);
    }

private:
    EditorLog* m_pLog;
};

class OpsPlan : public testplan::TestPlan {
public:
    // The floors go while the log their editors write to is still there.
    ~OpsPlan() override { m_DeleteFloors(); }
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<OpsFactory>(&log); }

    EditorLog log;
};

// The application's central interface as the rooms see it.
class FakeInterface : public Quorin::IPlanInterface {
public:
    explicit FakeInterface(CZORData* pData)
        : m_pData(pData)
    {
    }
    CZORData* m_GetData() override { return m_pData; }
    CZORMapping* m_GetMapping() override { return m_pData->m_GetMapping(); }
    CRoomItem* m_GetTrackerRoomItem() override { return pTracked; }
    bool m_IsExtensionView() override { return bExtensionView; }
    void m_CommitAngledWall(CRoom* pRoom, CZORData*, CZORMapping*) override
    {
        commits.push_back(pRoom);
        if (onCommit)
            onCommit(pRoom);
    }

    CRoomItem* pTracked = nullptr;
    bool bExtensionView = false;
    std::vector<CRoom*> commits;
    std::function<void(CRoom*)> onCommit;

private:
    CZORData* m_pData;
};

struct Fixture {
    OpsPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    // A room of chain walls through the corners with a titled first area,
    // its first wall current, recalculated.
    CRoom* m_Room(const std::vector<CMPoint>& corners)
    {
        return testplan::AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(), corners);
    }

    // An item of the room standing on the wall at the position (free when
    // the wall is null).
    FakeItem* m_Item(CRoom* pRoom, CWall* pWall, int nPos)
    {
        auto pItem = std::make_unique<FakeItem>(pRoom, &plan.log);
        pItem->m_SetWall(pWall);
        pItem->m_SetWallPos(nPos);
        pItem->bWallItem = pWall != nullptr;
        return static_cast<FakeItem*>(pRoom->m_AppendItem(std::move(pItem)));
    }

    // An extra wall of the room from a to b.
    CExtraWall* m_ExtraWall(CRoom* pRoom, const CMPoint& a, const CMPoint& b)
    {
        CExtraWall* pWall = pRoom->m_AddExtraWall(pFactory.get());
        pWall->m_SetStart(a);
        pWall->m_SetEnd(b);
        pWall->m_UpdateDirectionFromEnd();
        return pWall;
    }
};

inline std::vector<CMPoint> Starts(const CRoom& room) { return room.m_GetWallStarts(); }

} // namespace roomops
