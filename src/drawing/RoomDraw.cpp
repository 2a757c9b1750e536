// The drawing members of rooms: fills in their colours, walls, extra walls,
// items, corner dots, the curve-editing view and the named areas. They live
// with the drawing so that the plan model keeps to its data.

#include "drawing/Drawing.h"
#include "drawing/MetaDraw.h"
#include "drawing/PlanMarks.h"
#include "geometry/Curves.h"
#include "geometry/Mapping.h"
#include "geometry/MPolygon.h"
#include "items/RoomItem.h"
#include "items/RoomItemEditorInterface.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/WallExtender.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGreyFill = 0xC0C0C0;
// For building parts that have no entry in the table of coloured parts.
constexpr uint32_t kNoPartColour = 0x808080;
// The hollow brush code of the wall passes.
constexpr int kHollowBrushCode = 0x10000;
constexpr int kCornerDotColour = 0xC0C0C0;
// Corner dots grow with the internal wall thickness up to this.
constexpr int kCornerDotThickness = 100;
// The curve-editing view: other rooms' walls grey, the edited wall dark
// blue.
constexpr int kCurveEditGrey = 0x808080;
// The colour codes hold blue in the third byte, as a Windows COLORREF does, so this is blue 64
// with no red or green.
constexpr int kEditedWallBrush = 0x400000;

// The building-part palette.
constexpr std::array<uint32_t, 7> kPartPalette = {0xD5EDFD, 0xFFFFFF, 0xEDD5FD, 0x9BFBD5, 0xFCC7E7, 0xFDEDD5, 0xEDFDD5};

// An index outside the palette gives white instead of reading past the array.
uint32_t PaletteEntry(int nIndex)
{
    return nIndex >= 0 && nIndex < static_cast<int>(kPartPalette.size()) ? kPartPalette[static_cast<size_t>(nIndex)]
                                                                         : kWhite;
}

// The room's outline for one fill: each wall's start, or the 15 points of
// the first face of a curved wall's curve.
class RoomOutline {
public:
    explicit RoomOutline(const CRoom& room)
    {
        // Only starts are taken, because each wall ends where the next begins. A wall counts as
        // curved only if it is a normal wall, says so and has its curves; otherwise its start is
        // used. Three straight walls and one curved wall give 3 + 15 = 18 points.
        for (int i = 0; i < room.m_GetWallCount(); ++i) {
            const CWall* pWall = room.m_GetWall(i);
            const CNormalWall* pNormal = pWall->m_GetNormalWall();
            const CCurves* pCurves = pNormal != nullptr && pNormal->m_IsCurved() ? pNormal->m_GetCurves() : nullptr;
            if (pCurves == nullptr) {
                m_polygon.m_AddPoint(pWall->m_GetStart());
                continue;
            }
            for (int k = 0; k < CCurves::kCurvePoints; ++k)
                m_polygon.m_AddPoint(pCurves->m_GetCurve1Point(k));
        }
    }

    const CMPolygon& m_GetPolygon() const { return m_polygon; }

private:
    CMPolygon m_polygon;
};

void SetWallBrushAndPen(CZORDrawing& drawing, const CRoom& room, int nBrushColour, int nPenColour)
{
    // Either the brush code or the room itself can ask for hollow walls. The pen is set in both
    // cases, so hollow walls still show their outline.
    if (nBrushColour == kHollowBrushCode || room.m_IsHollowWalls())
        drawing.m_SetBrushColourStyle(static_cast<int>(kWhite), kBrushHollow);
    else
        drawing.m_SetBrushColour(nBrushColour);
    drawing.m_SetPenColour(nPenColour);
}

// A wall without an extender has no drag range. The two ends are needed for the call only and are
// dropped.
bool HasDragRange(const CWall& wall)
{
    const Quorin::IWallExtender* pExtender = wall.m_GetExtender();
    int nStart = 0;
    int nEnd = 0;
    return pExtender != nullptr && pExtender->m_GetDragRange(nStart, nEnd);
}

void DrawChainWalls(CRoom& room, CZORDrawing& drawing, int nBrushColour, int nPenColour, bool bSkipDragged)
{
    // Set once for the whole chain; the loop relies on it, since it sets no colours between the
    // walls.
    SetWallBrushAndPen(drawing, room, nBrushColour, nPenColour);
    CZORMapping* pMapping = drawing.m_GetMapping();
    for (const auto& pWall : room.m_GetWalls()) {
        // With bSkipDragged, walls that are being dragged are left out; all others are drawn in
        // the order of the chain.
        if (!bSkipDragged || !HasDragRange(*pWall))
            pWall->m_DrawWithWarning(drawing, pMapping);
    }
}

// Null without an interface. Callers compare each item's pointer with the result, and then no item
// matches and all are drawn.
CRoomItem* TrackedItem(Quorin::IPlanInterface* pInterface)
{
    return pInterface != nullptr ? pInterface->m_GetTrackerRoomItem() : nullptr;
}

bool IsExtensionView(Quorin::IPlanInterface* pInterface)
{
    return pInterface != nullptr && pInterface->m_IsExtensionView();
}

// The extra walls in the colour, for the interface's view and shown part.
void DrawExtraWallsInView(CRoom& room, CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, int nColour)
{
    // The interface's data decides the shown part; a drawing made without an interface falls back
    // to the room's own data.
    const int nShownPart = ShownBuildingPart(pInterface != nullptr ? pInterface->m_GetData() : room.m_GetData());
    room.m_DrawExtraWalls(drawing, nColour, IsExtensionView(pInterface), nShownPart);
}

// The area's title after its room changed: a title whose middle no longer
// lies in the room's screen rectangle stops counting as placed by the user;
// then the title's editor lays it out again.
void RefreshAreaTitle(CNamedArea* pArea, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing, bool bFlag)
{
    CRoomItemTitleRoom* pTitle = pArea != nullptr ? pArea->m_GetTitleItem() : nullptr;
    if (pTitle == nullptr)
        return;
    // The title's drawing is built first, because the count of its list and its rectangle are read
    // just below.
    pTitle->m_BuildMetaDraw(pData, pMapping);
    const CMetaDraw* pList = pTitle->m_GetMetaDraw();
    const CMRect rc = pTitle->m_GetPartRect(-1);
    const CRoom* pRoom = pArea->m_GetRoom();
    // A room whose screen rectangle is not worked out yet (null) leaves its
    // title where it is: every title the user placed would otherwise go
    // back to its automatic place at each preparation.
    if (pList != nullptr && pList->m_GetCount() > 0 && !rc.m_IsRectNull() && pMapping != nullptr
        && pRoom != nullptr && !pRoom->m_GetScreenRect().IsRectNull()
        && !pRoom->m_GetScreenRect().PtInRect(pMapping->m_WorldToScreen(rc.m_CenterPoint()))) {
        // A title left outside its room by the change is placed
        // automatically again.
        pTitle->m_SetUserPlaced(0);
        // Follows the change of the flag, as the present drawing still belongs to the place the
        // user chose.
        pTitle->m_InvalidateDrawing();
    }
    // Runs for every title that has an editor, not just for those that were reset.
    if (Quorin::IRoomItemEditor* pEditor = pTitle->m_GetEditor())
        pEditor->m_Relayout(*pTitle, pData, pMapping, pDrawing, bFlag, true);
}

} // namespace

// ---- colours ----

uint32_t CRoom::m_GetFillColour() const
{
    // A room with hollow walls is filled white whatever colour it holds.
    return m_IsHollowWalls() ? kWhite : m_nColour;
}

uint32_t CRoom::m_GetDimmedFillColour() const
{
    if (m_IsHollowWalls())
        return kWhite;
    uint32_t nColour = 0;
    // Takes two thirds of each of the three colour bytes on its own, so nothing carries from one
    // into the next: 0xFF becomes 2 * 255 / 3 = 170, and white turns into 0xAAAAAA. A room with
    // hollow walls stays undimmed.
    for (int nShift = 0; nShift < 24; nShift += 8) {
        const uint32_t nChannel = (m_nColour >> nShift) & 0xFF;
        nColour |= (2 * nChannel / 3) << nShift;
    }
    return nColour;
}

// The room's own part chooses the colour and the shown part decides whether it appears. A room of
// part 2 gets palette entry 3, 0x9BFBD5, when part 2 or 4 is shown, and white otherwise. Parts
// missing from the table, such as 3, are grey whatever is shown.
uint32_t CRoom::m_GetKindFillColour(int nShownPart) const
{
    // Each coloured part: the shown part that colours it besides the whole
    // of the parts (4), and its palette entry.
    struct PartColour {
        int m_nPart;
        int m_nPaletteIndex;
    };
    static constexpr std::array<PartColour, 5> kColouredParts = {
        PartColour{0, 0}, PartColour{1, 5}, PartColour{2, 3}, PartColour{5, 4}, PartColour{6, 6}};
    constexpr int kAllParts = 4;
    for (const PartColour& part : kColouredParts) {
        if (part.m_nPart == m_nBuildingPart)
            return nShownPart == part.m_nPart || nShownPart == kAllParts ? PaletteEntry(part.m_nPaletteIndex) : kWhite;
    }
    return kNoPartColour;
}

// ---- area titles ----

void CRoom::m_RefreshAreaTitleDrawings(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing, bool bFlag)
{
    // Rooms that are a side of the house are passed over here and in both area drawing methods
    // below, so their titles are neither refreshed nor drawn.
    if (m_IsSideOfHouse())
        return;
    for (const auto& pArea : m_NamedAreas)
        RefreshAreaTitle(pArea.get(), pData, pMapping, pDrawing, bFlag);
}


void CRoom::m_RefreshVisibleAreaTitles(CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing, bool bFlag)
{
    // Saves the layout work for rooms off the screen; the method above refreshes them regardless
    // of where they lie.
    if (IntersectsScreenRect(m_rcScreen))
        m_RefreshAreaTitleDrawings(pData, pMapping, pDrawing, bFlag);
}

// ---- fills ----

void CRoom::m_FillOutline(CZORDrawing& drawing, int nFillColour, int nPenColour)
{
    // Built anew from the walls at each fill, so a moved wall needs no separate update. A room
    // without walls gives no points, and the pen and brush are then left untouched.
    const RoomOutline outline(*this);
    if (outline.m_GetPolygon().m_GetCount() == 0)
        return;
    drawing.m_SetPenColour(nPenColour);
    drawing.m_SetBrushColour(nFillColour);
    drawing.m_PolygonWorld(drawing.m_GetMapping(), outline.m_GetPolygon(), true);
}

void CRoom::m_DrawFill(CZORDrawing& drawing, bool bGrey, bool bDimmed)
{
    if (!IntersectsScreenRect(m_rcScreen) || !drawing.m_IsVisible(m_rcScreen))
        return;
    // Grey wins when both flags are set; the room's own colour is used only when neither is.
    const uint32_t nColour = bGrey ? kGreyFill : bDimmed ? m_GetDimmedFillColour() : m_GetFillColour();
    m_FillOutline(drawing, static_cast<int>(nColour), 0x000000);
}

// ---- walls ----

void CRoom::m_DrawWalls(CZORDrawing& drawing, int nBrushColour, int nPenColour)
{
    // Leaves out walls with a drag range; m_DrawAllWalls differs only in drawing those too.
    DrawChainWalls(*this, drawing, nBrushColour, nPenColour, true);
}

void CRoom::m_DrawAllWalls(CZORDrawing& drawing, int nBrushColour, int nPenColour)
{
    DrawChainWalls(*this, drawing, nBrushColour, nPenColour, false);
}

void CRoom::m_DrawExtraWalls(CZORDrawing& drawing, int nColour, bool bExtensionView, int nShownPart)
{
    for (const auto& pWall : m_ExtraWalls) {
        // Entries that do not answer as an extra wall are passed over. View and shown part are
        // handed on, and each wall decides for itself whether it is visible.
        if (CExtraWall* pExtra = pWall->m_GetExtraWall())
            pExtra->m_DrawIfVisible(drawing, nColour, bExtensionView, nShownPart);
    }
}

void CRoom::m_DrawExtraWalls(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface)
{
    // The interface's mapping is preferred to the drawing's own, which serves when there is no
    // interface.
    CZORMapping* pMapping = pInterface != nullptr ? pInterface->m_GetMapping() : drawing.m_GetMapping();
    for (const auto& pWall : m_ExtraWalls) {
        if (CExtraWall* pExtra = pWall->m_GetExtraWall())
            pExtra->m_Draw(pInterface, drawing, pMapping);
    }
}

void CRoom::m_DrawExtraWallsAndLabels(CZORDrawing& drawing, CZORMapping* pMapping,
                                      Quorin::IPlanInterface* pInterface)
{
    m_DrawExtraWalls(drawing, pInterface);
    // Works out where the labels go; no label is drawn by this method itself.
    m_CalcLabelPositions(pMapping);
}

void CRoom::m_DrawWallsWithExtras(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, int nBrushColour,
                                  int nPenColour)
{
    // The extra walls come first, so the room's own walls lie on top where the two meet. The pen
    // colour applies to the room's walls only.
    DrawExtraWallsInView(*this, drawing, pInterface, nBrushColour);
    m_DrawWalls(drawing, nBrushColour, nPenColour);
}

void CRoom::m_DrawOutline(CZORDrawing& drawing, Quorin::IPlanInterface* pInterface, int nBrushColour,
                          int nPenColour)
{
    // The extra walls are drawn in full first, then a line along every wall, extra walls included.
    DrawExtraWallsInView(*this, drawing, pInterface, nBrushColour);
    m_DrawWallLines(drawing, nBrushColour, nPenColour);
}

void CRoom::m_DrawWallLines(CZORDrawing& drawing, int nBrushColour, int nPenColour)
{
    SetWallBrushAndPen(drawing, *this, nBrushColour, nPenColour);
    m_DrawWallLines(drawing);
}

// Uses the pen that is already set, so the caller chooses the colour; the overload above does that
// and then calls this one.
void CRoom::m_DrawWallLines(CZORDrawing& drawing)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    // Both wall lists go through the same loop, each wall as a straight line from start to end,
    // curved walls too.
    for (const auto* pWalls : {&m_Walls, &m_ExtraWalls}) {
        for (const auto& pWall : *pWalls)
            drawing.m_Line(pMapping->m_WorldToScreen(pWall->m_GetStart()), pMapping->m_WorldToScreen(pWall->m_GetEnd()));
    }
}

// ---- items ----

void CRoom::m_DrawWorktops(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bGrey, bool bDimmed)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    // Only a negative count stops here; with 0 the method goes on and simply finds no worktop.
    if (m_nWorktopCount < 0 || pMapping == nullptr)
        return;
    // Grey and dimmed look the same for worktops: grey lines and a grey inside, instead of black
    // and white.
    const bool bPale = bGrey || bDimmed;
    drawing.m_SetPen(bPale ? static_cast<int>(kGreyFill) : 0x000000, 2, kPenSolid);
    drawing.m_SetBrushColourStyle(0x000000, kBrushHollow);
    // The item held by the tracker is left out, here and in m_DrawItems.
    const CRoomItem* pTracked = TrackedItem(pInterface);
    std::vector<CMPolygon> outlines;
    for (const auto& pItem : m_Items) {
        Quorin::IRoomItemEditor* pEditor = pItem->m_GetEditor();
        // Reset for each item, so an editor that does not set it cannot pass on the answer for the
        // item before.
        bool bVisible = false;
        if (pItem.get() == pTracked || pEditor == nullptr || !pEditor->m_DrawWorktop(*pItem, drawing, bVisible)
            || !bVisible)
            continue;
        CMPolygon outline;
        // The worktop lays out its outline for the mapping; it only reads it.
        pItem->m_GetHitPolygon(outline, const_cast<CZORMapping*>(pMapping));
        // Converted to screen points once; both the lines and the later fills use this same
        // outline.
        outline.m_MapToScreen(*pMapping);
        drawing.m_PolygonEx(outline, false);
        // Kept for a second pass: filling each worktop at once would leave the line of the next
        // one visible inside the joined area.
        outlines.push_back(outline);
    }
    // The insides become one plain area: only the outer edge of touching
    // worktops stays.
    drawing.m_SetBrushColour(static_cast<int>(bPale ? kGreyFill : kWhite));
    drawing.m_SetPen(0x000000, 1, kPenNone);
    for (CMPolygon& outline : outlines) {
        // Drawn in by one pixel, so the fill covers the lines between touching worktops but keeps
        // off the outer edge.
        outline.m_Expand(-1);
        drawing.m_PolygonEx(outline, true);
    }
}

void CRoom::m_DrawItems(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bGrey, bool bDimmed)
{
    // Worktops go first, so the other items of the room are painted over them and not hidden
    // beneath.
    m_DrawWorktops(pInterface, drawing, bGrey, bDimmed);
    // The editors take one number instead of two flags: 1 for grey, 2 for dimmed, 0 for normal.
    // Grey wins if both are set.
    const int nFillMode = bGrey ? 1 : bDimmed ? 2 : 0;
    const bool bExtensionView = IsExtensionView(pInterface);
    const CRoomItem* pTracked = TrackedItem(pInterface);
    for (const auto& pItem : m_Items) {
        Quorin::IRoomItemEditor* pEditor = pItem->m_GetEditor();
        if (pItem.get() == pTracked || pEditor == nullptr)
            continue;
        // A worktop's editor has drawn it again.
        bool bVisible = false;
        // A true answer alone marks the item as a worktop; bVisible is not looked at here, so a
        // hidden worktop is not drawn as an ordinary item either.
        if (pEditor->m_DrawWorktop(*pItem, drawing, bVisible))
            continue;
        pEditor->m_DrawItem(*pItem, drawing, pInterface, bExtensionView, true, nFillMode);
    }
}

void CRoom::m_DrawItemsForEnergy(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing)
{
    // Asked once, as it holds for the whole room. Unlike m_DrawItems, this pass does not leave out
    // the tracked item.
    const bool bCounted = m_IsCountedRoom();
    for (const auto& pItem : m_Items) {
        if (Quorin::IRoomItemEditor* pEditor = pItem->m_GetEditor())
            pEditor->m_DrawOverRoom(*pItem, pInterface, drawing, bCounted);
    }
}

// ---- marks and views ----

void CRoom::m_DrawCornerDots(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing)
{
    const CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping == nullptr)
        return;
    // The limit applies to the plan length before the mapping, so the dots still grow with the
    // zoom: a thickness of 70 is used as it is, one of 300 counts as 100.
    const int nSize = pMapping->m_WorldToScreenLength(std::min(m_GetInternalWallThickness(), kCornerDotThickness));
    for (const auto& pWall : m_Walls)
        pWall->m_DrawCornerDot(pInterface, drawing, kCornerDotColour, nSize);
}

void CRoom::m_DrawForCurveEdit(CZORMapping* pMapping, Quorin::IPlanInterface* pInterface, CZORDrawing& drawing,
                               CWall* pEditedWall, bool bGrey)
{
    // Without an editable floor only this room is drawn, and the steps for its surroundings are
    // skipped.
    CFloor_Edit* pFloor = m_pFloor != nullptr ? m_pFloor->m_GetFloorEdit() : nullptr;
    if (pFloor != nullptr) {
        // The order of this view matters, as later steps paint over earlier ones: walls, then
        // fills, then the floor's items, then the edited wall, the room's own items and the
        // handles.
        pFloor->m_DrawRoomWalls(drawing, this, kCurveEditGrey, kCurveEditGrey);
        pFloor->m_DrawRoomFills(drawing, nullptr, bGrey, true);
    }
    m_DrawWalls(drawing, kCurveEditGrey, kCurveEditGrey);
    m_DrawFill(drawing, bGrey, false);
    if (pFloor != nullptr) {
        pFloor->m_DrawRoomItems(drawing, pInterface, this, bGrey, true);
        pFloor->m_DrawFloorItems(drawing, pInterface, nullptr, false, true);
    }
    // Drawn a second time over its grey version, after the fills so that they cannot cover it. The
    // mapping is the caller's, not the drawing's.
    if (pEditedWall != nullptr) {
        drawing.m_SetBrushColour(kEditedWallBrush);
        drawing.m_SetPenColour(0x000000);
        pEditedWall->m_Draw(drawing, pMapping);
    }
    // The room being edited shows its items in normal colours, even when bGrey is set for the
    // fills and the other rooms.
    m_DrawItems(pInterface, drawing, false, false);
    // Last of all, so that nothing covers the handles.
    if (pEditedWall != nullptr)
        pEditedWall->m_DrawCurveHandles(pMapping, drawing);
}

void CRoom::m_DrawNamedAreas(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bExtensionView)
{
    if (m_IsSideOfHouse() || !drawing.m_IsVisible(m_rcScreen))
        return;
    for (const auto& pArea : m_NamedAreas)
        pArea->m_DrawTitle(pInterface, drawing, bExtensionView);
}

void CRoom::m_DrawAreas(Quorin::IPlanInterface* pInterface, CZORDrawing& drawing, bool bExtensionView)
{
    if (m_IsSideOfHouse() || !drawing.m_IsVisible(m_rcScreen))
        return;
    for (const auto& pArea : m_NamedAreas) {
        // The measures go before the title, so the title stays readable on top. They are drawn
        // without a measurer, labels or a chosen item.
        pArea->m_DrawMeasures(drawing, nullptr, false, m_nViewMode, nullptr);
        pArea->m_DrawTitle(pInterface, drawing, bExtensionView);
    }
}

void CRoom::m_DrawTitleMeasures(CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer, bool bLabels,
                                const CZORObject* pItem)
{
    // Only the current area is measured, with the caller's measurer and label choice; without a
    // current area nothing is drawn. Visibility is not tested here.
    if (m_pCurrentNamedArea != nullptr)
        m_pCurrentNamedArea->m_DrawMeasures(drawing, pMeasurer, bLabels, m_nViewMode, pItem);
}
