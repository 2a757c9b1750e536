#pragma once

// The application's central interface reduced to what drawing a plan asks
// of it: the plan, its mapping and the item a tracker drags (none unless a
// test sets one); the plan is never in the building-part view.

#include "model/PlanInterface.h"
#include "model/ZORData.h"

namespace testplan {

class StubInterface : public Quorin::IPlanInterface {
public:
    explicit StubInterface(CZORData* pData)
        : m_pData(pData)
    {
    }
    CZORData* m_GetData() override { return m_pData; }
    CZORMapping* m_GetMapping() override { return m_pData->m_GetMapping(); }
    CRoomItem* m_GetTrackerRoomItem() override { return pTracked; }
    bool m_IsExtensionView() override { return false; }
    void m_CommitAngledWall(CRoom*, CZORData*, CZORMapping*) override {}

    CRoomItem* pTracked = nullptr;

private:
    CZORData* m_pData;
};

} // namespace testplan
