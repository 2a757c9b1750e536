#pragma once

// A small plan for the property-export tests: the description tests' rooms
// (titled areas with their topics, items of any kind) in an editable
// document, so that the export, the container and the saves see the same
// plan.

#include "survey/SurveyPlan.h"

#include "documents/ZORDataEdit.h"
#include "model/Floor.h"

#include <memory>
#include <vector>

namespace exportplan {

class Plan : public testplan::TestPlanOf<CZORData_Edit> {
public:
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<surveyplan::TopicFactory>(); }
};

struct Fixture {
    Plan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    // A room of the given size at (x, 0) at the end of the floor's list,
    // with its first area of the kind and title.
    CRoom* m_Room(CFloor* pOn, const wchar_t* pszTitle, int32_t nKind, int x = 0, int nWidth = 3000,
                  int nHeight = 2500)
    {
        RoomList& list = pOn->m_GetRooms();
        auto pShape = std::make_unique<CRoomItemHyperRoomShape>(&plan, nullptr, nullptr, nullptr);
        CRoom* pRoom = list.m_Append(std::make_unique<CRoom>(pOn, &list, std::move(pShape), 0));
        for (const CMPoint& pt :
             std::vector<CMPoint>{{x, 0}, {x + nWidth, 0}, {x + nWidth, nHeight}, {x, nHeight}})
            pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(pt);
        pRoom->m_LinkWalls();
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(pszTitle));
        pArea->m_SetKind(nKind);
        pArea->m_CreateDescriptionItems(pFactory.get());
        pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        return pRoom;
    }
    CRoom* m_Room(const wchar_t* pszTitle, int32_t nKind, int x = 0) { return m_Room(pFloor, pszTitle, nKind, x); }

    surveyplan::KindItem* m_Item(CRoom* pRoom, int32_t nKind, const wchar_t* pszChoices)
    {
        auto pItem = std::make_unique<surveyplan::KindItem>(nKind, 0, new Quorin::ItemDescription());
        pItem->m_SetRoom(pRoom);
        pItem->m_SetCustomDescription(CString(pszChoices));
        return static_cast<surveyplan::KindItem*>(pRoom->m_AppendItem(std::move(pItem)));
    }
};

} // namespace exportplan
