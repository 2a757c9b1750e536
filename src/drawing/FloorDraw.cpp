// The floor's drawing passes: one room or stairs operation applied to every
// room, or every stairs item that reaches the floor, in list order, often
// leaving out the room or item being edited. Later calls paint over earlier
// ones.

#include "drawing/Drawing.h"
#include "geometry/Mapping.h"
#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemStairs.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <vector>

namespace {

// The wall lines of every room of the floor.
constexpr int kOutlineColour = 0x808080;

// The room's screen rectangle meets the screen.
bool MeetsScreen(const CRoom& room)
{
    return IntersectsScreenRect(room.m_GetScreenRect());
}

// The drawing shows the room's screen rectangle.
bool IsDrawable(const CRoom& room, const CZORDrawing& drawing)
{
    return drawing.m_IsVisible(room.m_GetScreenRect());
}

// The drawing shows the room's plan bounds mapped by the mapping.
bool ShowsBounds(CRoom& room, const CZORDrawing& drawing, const CZORMapping* pMapping)
{
    // Without a mapping no room counts as shown, so m_DrawVisibleRooms and m_DrawVisibleRoomItems
    // then draw nothing.
    if (pMapping == nullptr)
        return false;
    // The plan bounds are mapped afresh here, whereas MeetsScreen and IsDrawable take the room's
    // own screen rectangle and need no mapping.
    CRect rc = pMapping->m_WorldToScreenRect(room.m_GetBounds());
    // A mapping that flips an axis gives a rectangle with its edges swapped, such as top 300 and
    // bottom 100. Normalizing makes that top 100 and bottom 300, so the visibility test gets
    // ordered edges.
    rc.NormalizeRect();
    return drawing.m_IsVisible(rc);
}

// The rooms in list order, the first one also ahead of them all: the whole
// plan passes visit it twice.
std::vector<CRoom*> FirstRoomTwice(const RoomList& list)
{
    // This is a copy of the pointers, so the extra entry never reaches the floor's own room list.
    // The rooms stay owned elsewhere.
    std::vector<CRoom*> rooms = list.m_GetRooms();
    // An empty list has no front element to repeat and stays empty. Rooms A, B, C come back as A,
    // A, B, C, and a single room A as A, A.
    if (!rooms.empty())
        rooms.insert(rooms.begin(), rooms.front());
    return rooms;
}

// The title's editor while the plan shows floor titles, else null.
Quorin::IRoomItemEditor* ShownTitleEditor(CRoomItem* pTitle, CZORData* pData)
{
    // The data pointer is tested before the setting is read through it. A null result also covers
    // a missing title, so callers may dereference the title item once they hold an editor.
    if (pTitle == nullptr || pData == nullptr || pData->m_GetShowFloorTitles() == 0)
        return nullptr;
    return pTitle->m_GetEditor();
}

} // namespace

// Paints in layers: fills and outlines of the rooms, then stairs, then items and areas, then the
// title, and last the interface's extras. Moving a step changes what covers what. The interface
// may be null; the rooms and stairs are then handed the null pointer and the extras are left out.
void CFloor_Edit::m_DrawPlan(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, bool bAreaFlag, bool bDimmed)
{
    const int nColour = bDimmed ? kOutlineColour : 0x000000;
    // Fill and outline are drawn room by room, so where two rooms overlap the later one's fill
    // covers the earlier one's outline.
    for (CRoom* pRoom : FirstRoomTwice(m_Rooms)) {
        if (!MeetsScreen(*pRoom))
            continue;
        pRoom->m_DrawFillAuto(drawing, bDimmed, false);
        pRoom->m_DrawOutline(drawing, pInterface, nColour, nColour);
    }
    for (CRoomItemStairs* pStairs : m_Stairs)
        pStairs->m_DrawOnFloor(drawing, pInterface, false);
    // The second pass takes the plain list, so the first room's items and areas are drawn once
    // although its fill was drawn twice. Being a separate loop, it keeps a later room's fill from
    // hiding an earlier room's items.
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (!MeetsScreen(*pRoom))
            continue;
        pRoom->m_DrawItems(pInterface, drawing, bDimmed, false);
        pRoom->m_DrawAreas(pInterface, drawing, bAreaFlag);
    }
    m_DrawTitle(drawing, pInterface, bAreaFlag);
    if (pInterface != nullptr)
        pInterface->m_DrawPlanExtras(drawing);
}

// Works with or without a drawing. When it is null the extra walls and labels are skipped, but the
// stairs are still updated and the ghost and title steps still run with the null pointer.
void CFloor_Edit::m_DrawPlanOverlay(CZORDrawing* pDrawing, CZORMapping* pMapping, Quorin::IPlanInterface* pInterface,
                                    bool bFlag)
{
    if (pDrawing != nullptr) {
        for (CRoom* pRoom : FirstRoomTwice(m_Rooms))
            pRoom->m_DrawExtraWallsAndLabels(*pDrawing, pMapping, pInterface);
    }
    m_UpdateFloorItems(pMapping);
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        pRoom->m_DrawItemGhosts(pInterface, pMapping, pDrawing);
        pRoom->m_RefreshAreaTitleDrawings(m_pData, pMapping, pDrawing, bFlag);
    }
    // The interface's mapping wins over the one passed in, but for the title alone; the rooms and
    // stairs above use pMapping.
    m_DrawTitleGhost(pInterface != nullptr ? pInterface->m_GetMapping() : pMapping, pDrawing, bFlag);
    if (pInterface != nullptr)
        pInterface->m_DrawOverlayPasses(pDrawing, pMapping);
}

void CFloor_Edit::m_DrawRoomFills(CZORDrawing& drawing, const CRoom* pExcept, bool bGrey, bool bDimmed)
{
    // A null pExcept matches no room, so nothing is left out. The same holds for the other passes
    // that take pExcept.
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom != pExcept && MeetsScreen(*pRoom))
            pRoom->m_DrawFillAuto(drawing, bGrey, bDimmed);
    }
}

void CFloor_Edit::m_DrawRoomWalls(CZORDrawing& drawing, const CRoom* pExcept, int nBrushColour, int nPenColour)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        // Visibility is judged against the given drawing here, not against the screen as in
        // m_DrawRoomFills, so the two passes can choose different rooms.
        if (pRoom != pExcept && IsDrawable(*pRoom, drawing))
            pRoom->m_DrawWalls(drawing, nBrushColour, nPenColour);
    }
}

void CFloor_Edit::m_DrawRoomItems(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, const CRoom* pExcept,
                                  bool bGrey, bool bDimmed)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom != pExcept && IsDrawable(*pRoom, drawing))
            pRoom->m_DrawItems(pInterface, drawing, bGrey, bDimmed);
    }
}

void CFloor_Edit::m_DrawRoomAreas(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                                  const CRect& rcClip, const CRoom* pExcept, bool bExtensionView, bool bSizeLabels,
                                  bool bLengthLabels, bool bOutOfScaleLabels)
{
    // No visibility test is made in this loop; each room gets rcClip instead, along with the
    // switches for the label kinds.
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom != pExcept)
            pRoom->m_DrawAreasAndLabels(drawing, pInterface, pMapping, rcClip, bExtensionView, bSizeLabels,
                                        bLengthLabels, bOutOfScaleLabels);
    }
}

void CFloor_Edit::m_DrawRoomOutlines(CZORDrawing& drawing)
{
    // m_DrawPenOutline is given no colour, so the pen has to be set before the loop. It is not put
    // back afterwards: a caller that draws next must set its own pen.
    drawing.m_SetPen(kOutlineColour, 1, kPenSolid);
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_DrawPenOutline(drawing);
}

void CFloor_Edit::m_DrawVisibleRoomItems(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface,
                                         CZORMapping* pMapping)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (ShowsBounds(*pRoom, drawing, pMapping))
            pRoom->m_DrawItems(pInterface, drawing, false, true);
    }
}

void CFloor_Edit::m_DrawVisibleRooms(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                                     int nColour)
{
    // Each room is finished before the next begins, unlike in m_DrawPlan, so a later room that
    // overlaps an earlier one also covers its items.
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (!ShowsBounds(*pRoom, drawing, pMapping))
            continue;
        pRoom->m_FillOutline(drawing, static_cast<int>(pRoom->m_GetDimmedFillColour()), 0x000000);
        pRoom->m_DrawWallLines(drawing, nColour, nColour);
        pRoom->m_DrawItems(pInterface, drawing, false, true);
    }
}

void CFloor_Edit::m_UpdateScreenRects(CZORMapping* pMapping)
{
    // The passes that test a room's screen rectangle are given no mapping for it, so run this with
    // the current mapping before them.
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_UpdateScreenRect(pMapping);
}

void CFloor_Edit::m_RefreshRoomAreaTitles(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                                          const CRoom* pExcept, bool bFlag)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom != pExcept)
            pRoom->m_RefreshVisibleAreaTitles(pData, pMapping, pDrawing, bFlag);
    }
}

void CFloor_Edit::m_PrepareRoomPreviews(Quorin::IPlanInterface* pInterface, CZORMapping* pMapping,
                                        CZORDrawing* pDrawing)
{
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        // Label positions are worked out before the same room's ghosts are drawn, with the same
        // mapping for both steps.
        pRoom->m_CalcLabelPositions(pMapping);
        pRoom->m_DrawItemGhosts(pInterface, pMapping, pDrawing);
    }
}

void CFloor_Edit::m_DrawTitle(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, bool bFlag)
{
    // The item is dereferenced only when an editor came back, which ShownTitleEditor never gives
    // for a null title.
    if (Quorin::IRoomItemEditor* pEditor = ShownTitleEditor(m_pTitleItem.get(), m_pData))
        pEditor->m_DrawItem(*m_pTitleItem, drawing, pInterface, bFlag, true, 0);
}

void CFloor_Edit::m_DrawTitleGhost(CZORMapping* pMapping, CZORDrawing* pDrawing, bool bFlag)
{
    if (Quorin::IRoomItemEditor* pEditor = ShownTitleEditor(m_pTitleItem.get(), m_pData))
        pEditor->m_DrawGhost(*m_pTitleItem, m_pData, pMapping, pDrawing, bFlag, true);
}

void CFloor_Edit::m_UpdateFloorItems(CZORMapping* pMapping)
{
    for (CRoomItemStairs* pStairs : m_Stairs)
        pStairs->m_UpdateOnFloor(pMapping);
}

void CFloor_Edit::m_DrawFloorItems(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, const CRoomItem* pExcept,
                                   bool bWithSelection, bool bFlag)
{
    // With no interface nothing is selected, and the null pointer matches no stairs item below.
    const CRoomItem* pSelected = pInterface != nullptr ? pInterface->m_GetSelectedRoomItem() : nullptr;
    for (CRoomItemStairs* pStairs : m_Stairs) {
        // The two tests are independent: an item that is both pExcept and selected is not drawn
        // itself but still gets its selection mark.
        if (pStairs != pExcept)
            pStairs->m_DrawOnFloor(drawing, pInterface, bFlag);
        // The selected item keeps its mark while a tracker draws it.
        if (bWithSelection && pStairs == pSelected)
            pStairs->m_DrawSelectionOnFloor(drawing);
    }
}

void CFloor_Edit::m_DrawWallLines(CZORDrawing& drawing)
{
    // This overload of m_DrawWallLines takes no colours, unlike the one in m_DrawVisibleRooms, so
    // the dashed pen set here must come before the loop. It stays set afterwards.
    drawing.m_SetPen(0x808080, 0, kPenDashed);
    for (CRoom* pRoom : m_Rooms.m_GetRooms())
        pRoom->m_DrawWallLines(drawing);
}
