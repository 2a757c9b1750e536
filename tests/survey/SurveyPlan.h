/*
 * Sets up a one-floor plan in memory and fills it through short calls. Fixture holds the plan and
 * a factory; the factory gives areas their topic and title items, while KindItem stands for the
 * doors, radiators and other items added by hand. Rooms come first, because areas and items are
 * added to a room and a door stores the id of the room it leads to. The order of the m_Room calls
 * is the order of the rooms on the floor.
 */
#pragma once

// A small plan for the description tests: rooms whose named areas carry
// their description topics and titles with their item descriptions, and
// free-standing items of any kind, doors among them.

#include "model/TestPlan.h"

#include "items/RoomItemHyper.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"
#include "model/RoomList.h"
#include "survey/ItemDescriptionKinds.h"

#include <memory>
#include <vector>

namespace surveyplan {

class TopicFactory : public testplan::TestFactory {
public:
    std::unique_ptr<CRoomItemHyper> m_CreateHyperRoom(CRoom* pRoom, int nCode) override
    {
        return std::make_unique<CRoomItemHyperRoom>(nullptr, pRoom, nCode, nullptr, nullptr,
                                                    new Quorin::RoomItemHyperRoomDescription());
    }
    std::unique_ptr<CRoomItemTitleRoom> m_CreateTitleRoom(CNamedArea* pArea) override
    {
        return std::make_unique<CRoomItemTitleRoom>(pArea, nullptr, nullptr,
                                                    new Quorin::RoomItemTitleRoomDescription());
    }
};

class Plan : public testplan::TestPlan {
public:
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<TopicFactory>(); }
};

// An item of the kind with its description; doors (kind 6) take the name
// they are listed under from the room they lead to, as doors do.
class KindItem : public CRoomItem {
public:
    KindItem(int32_t nKind, int32_t nSubType, Quorin::IItemDescription* pDescription)
        : CRoomItem(nullptr, nSubType, nullptr, nullptr, 0, nullptr, nullptr, pDescription, 0)
        , m_nKind(nKind)
    {
    }
    int32_t m_GetItemKind() const override { return m_nKind; }
    bool m_IsWallItem() const override { return false; }
    int32_t m_GetGlazing() const override { return m_nGlazing; }
    int32_t m_GetLinkedRoomId() const override { return m_nLinkedRoomId; }
    void m_SetLinkedRoomId(int32_t nId) override { m_nLinkedRoomId = nId; }

    // With a next room given, nFlag picks the doors: 0 empties the name of a door that leads
    // elsewhere, 1 that of a door to the next room. In a hall followed by the kitchen, a door to
    // the lounge keeps its name under 1 and loses it under 0.
    void m_AdjustDescriptionName(CString& strName, CRoom* pNextRoom, int32_t nFlag) const override
    {
        if (m_nKind != 6)
            return;
        const CFloor* pFloor = m_GetRoom()->m_GetFloor();
        const CRoom* pLinked = m_nLinkedRoomId < 0 ? nullptr : pFloor->m_GetRoomById(m_nLinkedRoomId);
        if (pNextRoom != nullptr) {
            if ((pLinked != pNextRoom && nFlag == 0) || (pLinked == pNextRoom && nFlag == 1)) {
                strName.Empty();
                return;
            }
        } else if (pLinked == nullptr) {
            return;
        }
        // The default phrase counts as no name. Once emptied, it can be replaced by the "door to:"
        // of DoorToFallback.
        if (strName == L"door*p*")
            strName.Empty();
        // A name that already says where it leads is not extended. "Oak door" becomes "Oak door
        // to:" when the next room is to follow, otherwise "Oak door to Lounge".
        if (!strName.IsEmpty() && pLinked != nullptr && strName.Find(CString(L" to ")) < 0)
            strName += pNextRoom != nullptr && nFlag == 0 ? CString(L" to:")
                                                          : CString(L" to ") + pLinked->m_GetTitleText();
    }

    int32_t m_nKind;
    int32_t m_nGlazing = 0;
    int32_t m_nLinkedRoomId = -1;
};

struct Fixture {
    // Declared first because pFloor and pFactory are made from it, and members are initialised in
    // the order they are declared.
    Plan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    // A 3 x 2.5 m room at the end of the floor's list with its first area
    // of the kind and title, and that area's topics.
    CRoom* m_Room(const wchar_t* pszTitle, int32_t nKind = CNamedArea::kKindNone)
    {
        RoomList& list = pFloor->m_GetRooms();
        auto pShape = std::make_unique<CRoomItemHyperRoomShape>(&plan, nullptr, nullptr, nullptr);
        CRoom* pRoom = list.m_Append(std::make_unique<CRoom>(pFloor, &list, std::move(pShape), 0));
        // Corners in millimetres. Each wall gets only its start, so all four have to be in before
        // the walls are linked.
        for (const CMPoint& pt : std::vector<CMPoint>{{0, 0}, {3000, 0}, {3000, 2500}, {0, 2500}})
            pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(pt);
        pRoom->m_LinkWalls();
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        m_Area(pRoom, nKind, pszTitle);
        pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        return pRoom;
    }
    CNamedArea* m_Area(CRoom* pRoom, int32_t nKind, const wchar_t* pszTitle)
    {
        // The kind is set before the description items are created, so that their creation sees it
        // and not kKindNone.
        CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(pszTitle));
        pArea->m_SetKind(nKind);
        pArea->m_CreateDescriptionItems(pFactory.get());
        return pArea;
    }
    KindItem* m_Item(CRoom* pRoom, int32_t nKind, Quorin::IItemDescription* pDescription, int32_t nSubType = 0)
    {
        auto pItem = std::make_unique<KindItem>(nKind, nSubType, pDescription);
        pItem->m_SetRoom(pRoom);
        // The room takes over the item. The cast holds because the object was made as a KindItem
        // just above.
        return static_cast<KindItem*>(pRoom->m_AppendItem(std::move(pItem)));
    }
    // A single door ("door*p*") from the room into the other.
    KindItem* m_Door(CRoom* pRoom, const CRoom* pTo, const wchar_t* pszName = L"")
    {
        auto pName = std::make_unique<Quorin::SubTypeDescriptionSimple>(CString(L"door*p*"));
        auto pMarks = std::make_unique<Quorin::DescriptionAutoMarkerSimple>(CString(L"{Door!Type!Door}"));
        KindItem* pDoor =
            m_Item(pRoom, 6, new Quorin::RoomItemDoorDescription(std::move(pName), std::move(pMarks)));
        pDoor->m_SetLinkedRoomId(pTo != nullptr ? pTo->m_GetId() : -1);
        pDoor->m_SetName(CString(pszName));
        return pDoor;
    }
    // The sub type picks the name: in RoomDescriptionTest.cpp 0 gives "radiator", 1 "Double
    // radiator" and 4 "heated towel rail".
    KindItem* m_Radiator(CRoom* pRoom, int32_t nRadiatorKind = 0)
    {
        auto pNames = std::make_unique<Quorin::SubTypeDescriptionRadiator>();
        auto pMarks = std::make_unique<Quorin::DescriptionAutoMarkerRadiator>();
        return m_Item(pRoom, 2, new Quorin::RoomItemRadiatorDescription(std::move(pNames), std::move(pMarks)),
                      nRadiatorKind);
    }
    // Gives the area's topic item of the name its chosen sentence.
    static void m_SetTopic(CNamedArea* pArea, const wchar_t* pszTopic, const wchar_t* pszSentence)
    {
        // A topic the area does not have is skipped without a failure, so a misspelt one shows
        // only as a missing sentence.
        if (CRoomItem* pItem = pArea->m_FindSectionItem(CString(pszTopic)))
            pItem->m_SetName(CString(pszSentence));
    }
};

} // namespace surveyplan
