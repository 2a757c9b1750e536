/*
 * Builds the click items that presses on the plan are tested against and handles the press on a
 * room's fill. Each room builder appends to the list it is given, and the floor's passes run those
 * builders over the rooms, some of them leaving out one room. A fill item acts in two steps: a hit
 * must pass the bounds and then the room's own test, and the press is only stored in the interface
 * as a tracker for later. Fill items keep a bare pointer to their room, so a list must not be used
 * after a room in it is gone.
 */
#include "editing/RoomClickItems.h"

#include "app/RoomTracker.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/HyperClickItems.h"
#include "editing/MeasureClickItems.h"
#include "editing/PointerEvents.h"
#include "editing/RoomItemClickItems.h"
#include "editing/WallClickItems.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemStairs.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <memory>

// ---- the room's fill ----

RoomFillClickItem::RoomFillClickItem(CRoom* pRoom) : ClickItemMetric(pRoom, -1, pRoom->m_GetBounds(), 0), m_pRoom(pRoom)
{
}

// The bounds are tried first and the room's own test decides. In an L-shaped room a point in the
// notch passes the bounds, so only the second test can turn it down. The cast is there because
// that test takes a mapping that is not const, while click items are handed a const one.
bool RoomFillClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    const CMPoint ptPlan = mapping.m_ScreenToWorld(ptView);
    return m_IsInRect(mapping, ptView, ptPlan) && m_pRoom->m_HitTest(const_cast<CZORMapping*>(&mapping), ptPlan);
}

// Nothing on the plan changes here: the press is turned into a tracker owned by the interface. An
// interface of another kind, or a null one, fails the cast and the press is ignored.
void RoomFillClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                                      const CPoint& ptView)
{
    auto* pZOR = dynamic_cast<CZORInterface*>(pInterface);
    if (!pZOR || pZOR->m_GetRoomPress())
        return;
    // If the pointer events are of another kind the cast gives null and the press counts as a
    // single click.
    if (auto* pEvents = dynamic_cast<PointerEvents*>(pZOR->m_GetPointerEvents()); pEvents && pEvents->m_IsDoubleClick())
        return;
    CZORData_Edit* pData = pZOR->m_GetDataEdit();
    // The current room and the open menu are read now, so the tracker knows how things stood at
    // the press even if they change before the release. Without plan data it gets no current room
    // and no menu.
    CRoom* pCurrent = pData ? pData->m_GetCurrentRoom() : nullptr;
    const bool bMenuOpen = pData && pData->m_GetMenu();
    pZOR->m_SetRoomPress(std::make_unique<CRoomTracker>(m_pRoom, pCurrent, mapping.m_ScreenToWorld(ptView), bMenuOpen));
}

// ---- the room's builders ----

namespace {

// A chain wall along an axis whose size label has its box (a wall whose
// label is not laid out shows no box to press).
bool IsSizeBoxWall(const CWall* pWall)
{
    // A null wall, or one that is not a normal wall, answers false here, so callers may pass what
    // they find without testing it first.
    const CNormalWall* pNormal = pWall ? pWall->m_GetNormalWall() : nullptr;
    return pNormal && pWall->m_GetDirection().m_IsAxisAligned() && !pNormal->m_GetSizeLabelRect().m_IsRectNull();
}

} // namespace

// Walls for which WallHasDragRange holds get no item from this builder.
void CRoom::m_AddWallClickItems(CClickList& list)
{
    for (const auto& pWall : m_Walls) {
        if (!WallHasDragRange(pWall.get()))
            list.m_Add(std::make_unique<NormalWallClickItem>(pWall.get()));
    }
}

// The pointers are copied and sorted, so the room's own item order stays as it is. With a null
// selection no item is left out.
void CRoom::m_AddItemClickItems(CClickList& list, const CRoomItem* pSelected)
{
    std::vector<CRoomItem*> items;
    for (const auto& pItem : m_Items) {
        if (pItem.get() != pSelected)
            items.push_back(pItem.get());
    }
    // An item without an editor counts as 50: editors with orders 10 and 70 put their items before
    // and after it.
    const auto order = [](const CRoomItem* pItem) {
        const Quorin::IRoomItemEditor* pEditor = pItem->m_GetEditor();
        return pEditor ? pEditor->m_GetStackOrder() : 50;
    };
    // The sort must be stable, so that items of equal order keep the order the room holds them in
    // and the list comes out the same at each build.
    std::stable_sort(items.begin(), items.end(),
                     [&](const CRoomItem* a, const CRoomItem* b) { return order(a) < order(b); });
    for (CRoomItem* pItem : items)
        AddRoomItemClickItem(*pItem, list, -1);
}

void CRoom::m_AddTitleClickItems(CClickList& list)
{
    if (m_IsSideOfHouse())
        return;
    // Each area's title gives up to two items, one for each handle part, and areas without a title
    // are passed over.
    for (const auto& pArea : m_NamedAreas) {
        CRoomItem* pTitle = pArea ? pArea->m_GetTitleItem() : nullptr;
        if (!pTitle)
            continue;
        // A handle the title has not laid out yet has nothing to press.
        for (const int nPart : {30, 31}) {
            if (!pTitle->m_GetPartRect(nPart).m_IsRectNull())
                AddRoomItemClickItem(*pTitle, list, nPart);
        }
    }
}

// Goes through the index list rather than the walls themselves, so a wall missing from that list
// gets no size box item.
void CRoom::m_AddWallSizeClickItems(CClickList& list)
{
    for (const int32_t nIndex : m_WallIndexList) {
        // An index may point past the walls: with four walls, -1 and 4 are both skipped and 0 to 3
        // are used.
        if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_Walls.size())
            continue;
        CWall* pWall = m_Walls[static_cast<size_t>(nIndex)].get();
        if (IsSizeBoxWall(pWall))
            list.m_Add(std::make_unique<WallSizeClickItem>(pWall));
    }
}

// The same walk as m_AddWallSizeClickItems, narrowed to walls marked out of scale.
void CRoom::m_AddMarkedWallSizeClickItems(CClickList& list)
{
    for (const int32_t nIndex : m_WallIndexList) {
        if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_Walls.size())
            continue;
        CWall* pWall = m_Walls[static_cast<size_t>(nIndex)].get();
        // The order of the tests matters: IsSizeBoxWall has shown that the normal wall exists
        // before it is asked for its scale.
        if (IsSizeBoxWall(pWall) && pWall->m_GetNormalWall()->m_IsOutOfScale())
            list.m_Add(std::make_unique<WallSizeClickItem>(pWall));
    }
}

void CRoom::m_AddFillClickItem(CClickList& list)
{
    list.m_Add(std::make_unique<RoomFillClickItem>(this));
}

// The item is made for the wall that holds the corner, and walls without a corner object add
// nothing.
void CRoom::m_AddCornerClickItems(CClickList& list)
{
    for (const auto& pWall : m_Walls) {
        const CNormalWall* pNormal = pWall->m_GetNormalWall();
        if (pNormal && pNormal->m_GetCorner())
            list.m_Add(std::make_unique<WallCornerClickItem>(pWall.get()));
    }
}

void CRoom::m_AddMenuClickItems(CClickList& list, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer,
                                const CZORObject* pSelected, Quorin::Units units)
{
    // Only the first named area gets measure items; a room without areas adds none.
    if (CNamedArea* pArea = m_GetFirstNamedArea())
        AddMeasureClickItems(*pArea, list, pMapping, pMeasurer, pSelected, units);
}

// ---- the floor's passes ----

void CFloor_Edit::m_AddRoomFillClickItems(CClickList& list)
{
    for (int i = 0; i < m_GetRoomCount(); ++i)
        m_GetRoom(i)->m_AddFillClickItem(list);
}

// A null exception matches no room, so then every room's walls are added.
void CFloor_Edit::m_AddWallClickItems(CClickList& list, const CRoom* pExcept)
{
    for (int i = 0; i < m_GetRoomCount(); ++i) {
        if (m_GetRoom(i) != pExcept)
            m_GetRoom(i)->m_AddWallClickItems(list);
    }
}

void CFloor_Edit::m_AddItemClickItems(CClickList& list, const CRoomItem* pSelected, const CRoom* pExcept)
{
    for (int i = 0; i < m_GetRoomCount(); ++i) {
        if (m_GetRoom(i) != pExcept)
            m_GetRoom(i)->m_AddItemClickItems(list, pSelected);
    }
}

void CFloor_Edit::m_AddRoomMenuClickItems(CClickList& list, CZORMapping* pMapping, CZORDrawTextMeasurer* pMeasurer,
                                          const CZORObject* pSelected, Quorin::Units units, const CRoom* pExcept)
{
    for (int i = 0; i < m_GetRoomCount(); ++i) {
        if (m_GetRoom(i) != pExcept)
            m_GetRoom(i)->m_AddMenuClickItems(list, pMapping, pMeasurer, pSelected, units);
    }
}

void CFloor_Edit::m_AddFloorItemClickItems(CClickList& list, const CRoomItem* pExcept)
{
    // Stairs are kept by the floor, so they are added here rather than by a room's item builder.
    for (CRoomItemStairs* pStairs : m_Stairs) {
        if (pStairs && pStairs != pExcept)
            AddRoomItemClickItem(*pStairs, list, -1);
    }
}

void CFloor_Edit::m_AddTitleClickItem(CClickList& list, bool bFlag)
{
    if (bFlag && m_pTitleItem)
        AddRoomItemClickItem(*m_pTitleItem, list, -1);
}

// Unlike m_AddClickItems this pass adds the stairs and leaves out the perimeter, and the plan's
// own setting decides about the floor title.
void CFloor_Edit::m_AddPlanClickItems(CClickList& list, CZORMapping* pMapping, CHyperList* pHyperList)
{
    m_AddRoomFillClickItems(list);
    m_AddFloorItemClickItems(list, nullptr);
    // Without plan data the setting cannot be read and the title is left out.
    m_AddTitleClickItem(list, m_GetData() && m_GetData()->m_GetShowFloorTitles() != 0);
    if (pHyperList)
        AddHyperListClickItems(*pHyperList, list, pMapping);
}

// Here the caller decides about the title, and the perimeter adds its items only when it has an
// editing form.
void CFloor_Edit::m_AddClickItems(CClickList& list, CZORMapping* pMapping, CHyperList* pHyperList, bool bWithTitle)
{
    m_AddRoomFillClickItems(list);
    m_AddTitleClickItem(list, bWithTitle);
    if (CPerimeter* pPerimeter = m_GetPerimeter()) {
        if (CPerimeter_Edit* pEdit = pPerimeter->m_GetEditPerimeter())
            pEdit->m_AddClickItems(list);
    }
    if (pHyperList)
        AddHyperListClickItems(*pHyperList, list, pMapping);
}
