/*
 * Shows the menus about a room title and makes their rows' actions able to run later without
 * holding the title itself. An action keeps a room id and an area index, and looks the title up in
 * the current document when it runs. Showing a menu empties its content, builds the rows, hands
 * the content over to the document and redraws. The remaining functions are steps that the
 * family's actions share, such as working a room out again after a change or rebuilding the open
 * menu.
 */
#include "menus/RoomItemTitleRoomMenu.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "editing/RoomItemTitleRoomEditor.h"
#include "foundation/Action.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"
#include "menus/Menu.h"
#include "menus/MenuLayout.h"
#include "menus/RoomTitleMainMenu.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/ZORData.h"

#include <memory>
#include <utility>

namespace Quorin {

namespace {

// Where a title lives: its room's id and its area's place in the room.
struct TitlePlace {
    int32_t m_nRoomId = -1;
    int m_nAreaIndex = -1;
};

// Walks from title to area to room. If a link is missing, both numbers stay -1, and FindTitle then
// finds nothing.
TitlePlace PlaceOf(const CRoomItemTitleRoom* pTitle)
{
    TitlePlace place;
    CNamedArea* pArea = pTitle != nullptr ? pTitle->m_GetNamedArea() : nullptr;
    CRoom* pRoom = pArea != nullptr ? pArea->m_GetRoom() : nullptr;
    if (pRoom == nullptr)
        return place;
    place.m_nRoomId = pRoom->m_GetId();
    // The index is the area's position in this room's list, so it means something only together
    // with the room id stored above.
    place.m_nAreaIndex = pRoom->m_GetNamedAreaIndex(pArea);
    return place;
}

CRoomItemTitleRoom* FindTitle(CZORData* pData, const TitlePlace& place)
{
    if (pData == nullptr)
        return nullptr;
    for (CFloor* pFloor : pData->m_GetFloors()) {
        CRoom* pRoom = pFloor->m_GetRoomById(place.m_nRoomId);
        // The index is checked against the list as it is now, since areas may have gone since the
        // place was taken: index 1 is refused once the room has a single area. The default index
        // of -1 is refused whatever the id finds.
        if (pRoom != nullptr && place.m_nAreaIndex >= 0 && place.m_nAreaIndex < pRoom->m_GetNamedAreaCount())
            return pRoom->m_GetNamedArea(place.m_nAreaIndex)->m_GetTitleItem();
    }
    return nullptr;
}

} // namespace

RoomItemTitleRoomMenu::RoomItemTitleRoomMenu(CRoomItemTitleRoom* pTitle)
    : RoomItemMenu(pTitle)
    , m_pTitle(pTitle)
{
}

bool RoomItemTitleRoomMenu::m_IsSubjectClickItem(const ClickItem* pClickItem) const
{
    if (pClickItem == nullptr)
        return false;
    // With no title there is nothing to compare against, so a click item counts as the subject's
    // when its object serial is 0.
    if (m_pTitle == nullptr)
        return pClickItem->m_GetObjectSerial() == 0;
    return m_StandsForSubject(*pClickItem) && pClickItem->m_IsForItem(m_pTitle);
}

CRect RoomItemTitleRoomMenu::m_GetSubjectRect(CZORMapping* pMapping, Quorin::Menu* /*pMenu*/, int /*nInternal*/,
                                              int /*nExternal*/)
{
    if (pMapping == nullptr || m_pTitle == nullptr)
        return CRect();
    CRect rc = pMapping->m_WorldToScreenRect(m_pTitle->m_GetPartRect(-1));
    rc.NormalizeRect();
    return rc;
}

void RoomItemTitleRoomMenu::m_ShowMainMenu(CRoomItemTitleRoom* pTitle, CZORInterface* pInterface)
{
    if (pTitle != nullptr)
        m_ShowMenu(std::make_unique<RoomTitleMainMenu>(pTitle), pInterface);
}

void RoomItemTitleRoomMenu::m_ShowMenu(std::unique_ptr<RoomItemTitleRoomMenu> pContent, CZORInterface* pInterface)
{
    // A document found here also proves that the interface is not null, which the calls below rely
    // on.
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    if (pData == nullptr || pContent == nullptr)
        return;
    // Emptied before building, so content that already has rows does not end up with them twice.
    pContent->m_Clear();
    pContent->m_BuildRows(pInterface);
    // The document's menu takes ownership of the content here; pContent is null afterwards and
    // must not be used.
    pData->m_SetMenu(std::make_unique<Menu>(std::move(pContent), pInterface->m_CreateMenuLayout()));
    pInterface->m_RedrawAll();
}

std::unique_ptr<CAction> RoomItemTitleRoomMenu::m_MakeTitleAction(CZORInterface* pInterface,
                                                                  TitleFunction fnAction) const
{
    return MakeTitleAction(pInterface, m_pTitle, std::move(fnAction));
}

// ---- shared by the actions ----

std::unique_ptr<CAction> MakeTitleAction(CZORInterface* pInterface, const CRoomItemTitleRoom* pTitle,
                                         RoomItemTitleRoomMenu::TitleFunction fnAction)
{
    // The place is taken now, while the title pointer is still good. Capturing the pointer instead
    // would leave it dangling if the title were replaced before the action ran.
    const TitlePlace place = PlaceOf(pTitle);
    return std::make_unique<CAction>([pInterface, place, fnAction] {
        // The document is also asked for at this moment, so the search covers its floors and rooms
        // as they are when the row is chosen.
        if (CRoomItemTitleRoom* pTitle = FindTitle(pInterface->m_GetData(), place))
            fnAction(pInterface, *pTitle);
    });
}

CRoomItemTitleRoom* OwnTitleOf(CRoom* pRoom)
{
    CNamedArea* pArea = pRoom != nullptr ? pRoom->m_GetFirstNamedArea() : nullptr;
    return pArea != nullptr ? pArea->m_GetTitleItem() : nullptr;
}

void FixAndRecalculateRoom(CZORInterface* pInterface, CRoom& room, CNamedArea& area)
{
    CZORData* pData = pInterface->m_GetData();
    CZORMapping* pMapping = pInterface->m_GetMapping();
    if (pData == nullptr)
        return;
    // The order matters: the lengths are entered first so that the recalculation works from them,
    // and the area is measured last so that it sees the finished room. Without a factory or
    // calculator that one step is skipped and the area is still measured.
    room.m_EnterListedLengths(pData, pMapping, pData->m_GetInternalWallThickness());
    room.m_RecalculateIfChanged(pData, pMapping);
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    std::unique_ptr<RoomCalculator> pCalculator = pFactory != nullptr ? pFactory->m_CreateRoomCalculator() : nullptr;
    if (pCalculator != nullptr)
        pCalculator->m_CalculateRoom(&room, pData, pMapping, false);
    area.m_RecalculateMeasures();
}

void RebuildOpenMenu(CZORInterface* pInterface)
{
    CZORData_Edit* pData = pInterface != nullptr ? pInterface->m_GetDataEdit() : nullptr;
    // Casting a null pointer gives null, so having no open menu ends here just as having one of
    // another kind does.
    if (auto* pMenu = pData != nullptr ? dynamic_cast<Menu*>(pData->m_GetMenu()) : nullptr)
        pMenu->m_Rebuild(pInterface);
}

// ---- the title editor's click ----

void RoomItemTitleRoomEditor::m_ShowTitleMenu(CRoomItemTitleRoom& title, CZORInterface* pInterface)
{
    // The editor's member is defined here, so a click on a title opens the same main menu as the
    // other callers get.
    RoomItemTitleRoomMenu::m_ShowMainMenu(&title, pInterface);
}

} // namespace Quorin
