/*
 * Places, sizes and draws cupboards built against a wall, and handles the selection of cupboard
 * rooms. For a normal cupboard the dragged span sets position, width and depth, the handles then
 * change them, and the end of a move attaches the cupboard's own walls. Until those walls exist
 * the symbol draws them itself, with a door made only for the drawing. The cupboard's door state
 * is shared by the handle, gap and minimum width code: it tells whether the door in the front wall
 * still has its default place.
 */
#include "editing/RoomItemCupboardEditors.h"

#include "app/ItemToAdd.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/MetaDraw.h"
#include "editing/EditorOperations.h"
#include "editing/ItemWalls.h"
#include "geometry/DrawTransform.h"
#include "geometry/MLine.h"
#include "items/MetaDrawDoor.h"
#include "items/RoomItemCupboard.h"
#include "items/RoomItemDoor.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"
#include "survey/Contents.h"
#include "survey/PhraseTree.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
// A cupboard whose width and depth are both below this is drawn this wide.
constexpr int32_t kDrawnMinimum = 500;
// Placement raises smaller depths to this.
constexpr int32_t kSmallestDepth = 500;
// The door state starts its life here as undecided: the first handle move turns it into one of the
// two below. Only the default state ties the cupboard's minimum handle width to its door.
constexpr int32_t kUntestedDoor = -1;
constexpr int32_t kUserDoor = 0;
constexpr int32_t kDefaultDoor = 1;

int32_t InternalThickness(const CRoomItem& item)
{
    // Without plan data a thickness of 100 stands in.
    const CZORData* pData = item.m_GetData();
    return pData ? pData->m_GetInternalWallThickness() : 100;
}

// The front is the second of the extra walls the room holds for the item, so this depends on the
// order of that list. With no room or fewer than two such walls there is no front.
CWall* FrontWall(const CRoomItem& item)
{
    const CRoom* pRoom = item.m_GetRoom();
    if (pRoom == nullptr)
        return nullptr;
    const std::vector<CExtraWall*> walls = pRoom->m_GetExtraWallsAt(&item);
    return walls.size() >= 2 ? walls[1] : nullptr;
}

// A door of the kind made through the wall's own item creator, only to be
// asked questions.
std::unique_ptr<CRoomItem> DoorOfKind(const CRoomItem& item, CWall* pWall, int32_t nDoorKind)
{
    CZORData* pData = item.m_GetData();
    if (pData == nullptr || pWall == nullptr)
        return nullptr;
    // The factory lives only for this call, and the door belongs to the caller. Both the plan data
    // and a wall are needed, the wall because its item creator is handed on to the factory.
    std::unique_ptr<Factory> pFactory = pData->m_CreateFactory();
    return pFactory ? pFactory->m_CreateDoorOfKind(pWall->m_GetItemCreator(), pWall, nDoorKind) : nullptr;
}

// The width a door of the cupboard's kind takes in an opening of the
// length; 0 when no door of that kind fits or none can be made.
int32_t DoorWidthFor(const CRoomItemCupboard& cupboard, CWall* pWall, int32_t nLength)
{
    // The trial door is dropped on return and never joins the room; only its answer about the
    // width is kept.
    const std::unique_ptr<CRoomItem> pDoor = DoorOfKind(cupboard, pWall, cupboard.m_GetDoorKind());
    if (!pDoor)
        return 0;
    return pDoor->m_GetInnerWidth(nLength, InternalThickness(cupboard), cupboard.m_GetFrameThickness());
}

// The polygon closed over the points.
void AddPolygon(CMetaDraw& list, const CDrawTransform& t, const std::vector<CMPoint>& points)
{
    list.m_AddPolygonPoints(t, points);
}

// An arrow pointing out of the side at x (towards the sign), across the
// middle y0.
std::vector<CMPoint> Arrow(int32_t x, int32_t nSign, int32_t y0)
{
    // With x 500, sign 1 and y0 250, the shaft leaves the side at x 500, the head begins at 740
    // and the tip is at (900, 250). Sign -1 points the arrow the other way.
    return {CMPoint(x, y0 + 80),           CMPoint(x + nSign * 240, y0 + 80), CMPoint(x + nSign * 240, y0 + 160),
            CMPoint(x + nSign * 400, y0), CMPoint(x + nSign * 240, y0 - 120), CMPoint(x + nSign * 240, y0 - 40),
            CMPoint(x, y0 - 40)};
}

// One side of the walls and front around the door's gap of width m; the
// sign mirrors it to the right.
std::vector<CMPoint> WallPart(int32_t D, int32_t B, int32_t d, int32_t w, int32_t m, int32_t nSign)
{
    // What the door leaves free is shared between both sides. With w 1000, D 500 and m 600, the
    // edge is -500 + 200 = -300; the mirrored part ends at 300, which leaves the gap of 600.
    const int32_t nGapEdge = -D + (w - m) / 2;
    return {CMPoint(nSign * (-D - B), 0), CMPoint(nSign * (-D - B), d), CMPoint(nSign * nGapEdge, d),
            CMPoint(nSign * nGapEdge, d - B), CMPoint(nSign * -D, d - B), CMPoint(nSign * -D, 0)};
}

// The door's leaf drawn into the cupboard's list, moved out from the wall
// by the depth.
void DrawDoorLeaf(CRoomItem& door, CMetaDraw& list, const CDrawTransform& t, int32_t nDepth, int32_t nWidth,
                  int32_t nThickness)
{
    auto* pDoor = dynamic_cast<CRoomItemDoor*>(&door);
    if (pDoor == nullptr)
        return;
    CDrawTransform moved = t;
    // The shift has to be given in drawn coordinates. Subtracting the transformed origin from the
    // transformed point at the depth removes the plan position and leaves only the turned and
    // scaled step outwards.
    const CMPoint ptOrigin = t.m_TransformPoint(CMPoint(0, 0));
    const CMPoint ptOut = t.m_TransformPoint(CMPoint(0, nDepth));
    moved.m_Compose(CMVector(ptOut.x - ptOrigin.x, ptOut.y - ptOrigin.y), false, false, 0.0, 0.0);
    DoorDrawArgs args;
    args.w = nWidth;
    args.t = nThickness;
    args.bOnExtra = true;
    args.bHandles = false;
    pDoor->m_DrawLeaf(list, moved, args);
}

} // namespace

// ---- both kinds ----

int32_t RoomItemCupboardEditor::m_GetDisplayDepth(const CRoomItem& item)
{
    return item.m_GetDepth();
}

void RoomItemCupboardEditor::m_InitFromItemToAdd(CRoomItem& item, ItemToAdd* pItemToAdd)
{
    // A name that is not in the table stores -1 as the door kind.
    CRoomItemCupboard* pCupboard = item.m_GetCupboard();
    if (pCupboard != nullptr && pItemToAdd != nullptr)
        pCupboard->m_SetDoorKind(m_DoorKindFromName(pItemToAdd->m_GetProperty(CString(L"door"))));
}

int32_t RoomItemCupboardEditor::m_DoorKindFromName(const CString& strName)
{
    // The position in this table is the door kind, so the order must not change: "sliding" gives
    // 4, in upper or lower case.
    static constexpr std::array<const wchar_t*, 6> kNames = {L"single",  L"double",  L"patio",
                                                             L"opening", L"sliding", L"folding"};
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (strName.CompareNoCase(CString(kNames[i])) == 0)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// ---- normal cupboard ----

std::pair<int32_t, int32_t> RoomItemCupboardNormalEditor::m_GetSpanOnWall(CRoomItem& item, CRoom* /*pRoom*/,
                                                                          int32_t nCentre)
{
    const CRoomItemCupboard* pCupboard = item.m_GetCupboard();
    const int32_t nKind = pCupboard ? pCupboard->m_GetDoorKind() : 0;
    const int32_t nFrame = pCupboard ? pCupboard->m_GetFrameThickness() : 160;
    // Kind 0 takes an opening of 600 and other kinds 1200, with a frame on both sides. For kind 0
    // and a frame of 160 the length is 920, so a centre of 2000 gives 1540 to 2460. The span is
    // not cut to the wall here.
    const int32_t nLength = (nKind == 0 ? 600 : 1200) + 2 * nFrame;
    return {nCentre - nLength / 2, nCentre + nLength / 2};
}

// A door in its default state keeps the cupboard from being dragged narrower than the door with
// its frame. In the other states, or with no door in the front wall, 500 is enough.
int32_t RoomItemCupboardNormalEditor::m_GetMinimumHandleWidth(const CRoomItem& item) const
{
    const CRoomItemCupboard* pCupboard = item.m_GetCupboard();
    if (pCupboard == nullptr || pCupboard->m_GetDoorState() != kDefaultDoor)
        return 500;
    const CWall* pFront = FrontWall(item);
    // The room can be used without a test because FrontWall finds a wall only when the item has
    // one.
    const CRoomItem* pDoor = pFront ? item.m_GetRoom()->m_GetFirstItemOnWall(pFront) : nullptr;
    if (pDoor == nullptr)
        return 500;
    return pDoor->m_GetFixedWidthWithFrame(pCupboard->m_GetFrameThickness());
}

int32_t RoomItemCupboardNormalEditor::m_GetMinimumOtherSize(const CRoomItem& item) const
{
    const CRoomItemCupboard* pCupboard = item.m_GetCupboard();
    // Two frames and 250 between them: 570 with a frame of 160.
    return 2 * (pCupboard ? pCupboard->m_GetFrameThickness() : 160) + 250;
}

void RoomItemCupboardNormalEditor::m_OnWallItemsReattached(CRoomItem& item)
{
    // Only a cupboard with its own walls attached, which has an index of 0 or more, has walls to
    // bring up to date.
    if (item.m_GetAttachIndex() >= 0)
        item.m_UpdateItemWalls(&item);
}

// The door state must be settled before the base class moves the handle, since the question is
// whether the door had its default place in the front wall as it was before the drag. Once
// settled, later moves skip the test.
bool RoomItemCupboardNormalEditor::m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId,
                                                const CMPoint& pt, int32_t nInternalThickness)
{
    CRoomItemCupboard* pCupboard = item.m_GetCupboard();
    if (pCupboard != nullptr && pCupboard->m_GetDoorState() == kUntestedDoor) {
        // Set first, so this answer stands when there is no front wall, door or editor to ask.
        pCupboard->m_SetDoorState(kUserDoor);
        CWall* pFront = FrontWall(item);
        CRoomItem* pDoor = pFront ? item.m_GetRoom()->m_GetFirstItemOnWall(pFront) : nullptr;
        RoomItemEditor* pDoorEditor = EditorOf(pDoor);
        if (pDoorEditor != nullptr) {
            // The width a fresh door of this kind would take in the whole front wall is what the
            // present door is compared with.
            const int32_t nWidth = DoorWidthFor(*pCupboard, pFront, pFront->m_GetLength());
            if (pDoorEditor->m_IsAtDefaultPlace(*pDoor, nWidth))
                pCupboard->m_SetDoorState(kDefaultDoor);
        }
    }
    return RoomItemCupboardEditor::m_MoveHandle(item, pMapping, nHandleId, pt, nInternalThickness);
}

void RoomItemCupboardNormalEditor::m_EndMove(CRoomItem& item, CZORInterface* pInterface, bool bShowMenu,
                                             const CMPoint& ptPress, const CMPoint& ptRelease)
{
    // The walls are attached before the base class ends the move and is told whether to show the
    // menu, so they match the final place by then. Without an interface there is no plan data to
    // attach them with.
    if (pInterface != nullptr)
        EditorOperations::AttachItemWalls(item, pInterface->m_GetData(), pInterface->m_GetMapping());
    RoomItemCupboardEditor::m_EndMove(item, pInterface, bShowMenu, ptPress, ptRelease);
}

void RoomItemCupboardNormalEditor::m_FillWallGap(CRoomItem& item, CRoom* pRoom, CZORMapping* pMapping, bool bFlag)
{
    // Filling the gap starts the door afresh. The state is set ahead of the base call, so any
    // minimum width asked for during it already counts the door as default.
    if (CRoomItemCupboard* pCupboard = item.m_GetCupboard())
        pCupboard->m_SetDoorState(kDefaultDoor);
    RoomItemCupboardEditor::m_FillWallGap(item, pRoom, pMapping, bFlag);
}

// Turns the two ends of a drag into a centre, width and depth. The ends may come in either order
// and may lie beyond the wall.
void RoomItemCupboardNormalEditor::m_PlaceFromSpan(CRoomItem& item, const CLineSpan& span)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    const int32_t nLength = pWall->m_GetLength();
    const int32_t a = pWall->m_GetProjectedOffset(span.m_ptFirst);
    const int32_t b = pWall->m_GetProjectedOffset(span.m_ptSecond);
    // The upper bound is kept at 0 or more because std::clamp needs its bounds in order.
    const int32_t nLow = std::clamp(std::min(a, b), 0, std::max(nLength, 0));
    const int32_t nHigh = std::clamp(std::max(a, b), 0, std::max(nLength, 0));
    // A short drag grows from its low end up to the minimum, cut at the wall's end. On a wall of
    // 3000, offsets 1000 and 1300 with a minimum of 800 end at 1800, which puts the centre at
    // 1400.
    const int32_t nEnd = std::min(std::max(nHigh, nLow + m_GetMinimumWidth(item)), nLength);
    item.m_SetWallPos(nLow + (nEnd - nLow) / 2);
    // The run is what the cupboard covers: never shorter than its minimum.
    item.m_SetWidth(std::max(ops::GetSpanLength(item, span.m_ptFirst, span.m_ptSecond), nEnd - nLow));
    // This may be less than the smallest depth; m_ApplyPlacementRules raises it afterwards.
    item.m_SetDepth(span.m_GetSideDistance());
}

void RoomItemCupboardNormalEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/,
                                                         const CLineSpan& span, ItemToAdd* /*pItemToAdd*/,
                                                         bool /*bFlag*/)
{
    // A long enough drag decides the place and size. Otherwise a cupboard that is still too narrow
    // gets its minimum width and the smallest depth, and one already wide enough keeps its width.
    if (span.m_IsAlongAtLeast()) {
        m_PlaceFromSpan(item, span);
    } else if (item.m_GetWidth() < m_GetMinimumWidth(item)) {
        item.m_SetWidth(m_GetMinimumWidth(item));
        item.m_SetDepth(kSmallestDepth);
    }
    // Runs after both cases, so a long but shallow drag also ends with a depth of at least 500.
    if (item.m_GetDepth() < kSmallestDepth)
        item.m_SetDepth(kSmallestDepth);
}

// Draws in one of two forms, depending on whether the cupboard has its own walls, and then
// refreshes the anchor and handles for both. Nothing is begun in the list unless the list and the
// cupboard both exist.
void RoomItemCupboardNormalEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    CRoomItemCupboard* pCupboard = item.m_GetCupboard();
    if (pList == nullptr || pCupboard == nullptr)
        return;
    item.m_BeginMetaDraw(pList);
    CDrawTransform t;
    item.m_GetDrawTransform(t);
    const int32_t B = InternalThickness(item);
    const int32_t d = item.m_GetDepth();
    int32_t w = item.m_GetWidth();
    // Both sizes must be small: 300 by 400 is drawn 500 wide, while 300 by 900 keeps its 300. The
    // stored width is not touched.
    if (w < kDrawnMinimum && d < kDrawnMinimum)
        w = kDrawnMinimum;
    const int32_t D = w / 2;

    if (item.m_GetAttachIndex() != -1) {
        // Its own walls are drawn as walls: only the outlines here.
        pList->m_SetPen(1, kBlack, 0);
        pList->m_SetFill(0, kWhite, 0);
        // The outer outline lies one wall thickness outside the inner one. With w 1000 and B 100
        // it runs from -600 to 600 and the inner from -500 to 500.
        pList->m_AddRect(t, CMRect(-D - B, -B, D + B, d));
        pList->m_AddRect(t, CMRect(-D, 0, D, d - B));
    } else {
        pList->m_SetPen(1, kBlack, 0);
        // The opening asked about includes the side walls: 1200 for a width of 1000 and walls of
        // 100. The answer m is the gap left in the front and the width of the drawn door.
        const int32_t m = DoorWidthFor(*pCupboard, item.m_GetWall(), w + 2 * B);
        // No door fits, or none could be made, so arrows to both sides are drawn instead of walls
        // and a leaf.
        if (m < 1) {
            const int32_t y0 = d / 2;
            AddPolygon(*pList, t, Arrow(-D, -1, y0));
            AddPolygon(*pList, t, Arrow(D, 1, y0));
        } else {
            pList->m_SetFill(1, kBlack, 1);
            AddPolygon(*pList, t, WallPart(D, B, d, w, m, 1));
            AddPolygon(*pList, t, WallPart(D, B, d, w, m, -1));
            if (const std::unique_ptr<CRoomItem> pDoor = m_CreateCupboardDoor(item, m))
                DrawDoorLeaf(*pDoor, *pList, t, d, m, B);
        }
    }
    // Both forms end here, so the handles are updated with the same transform the outlines were
    // drawn with.
    item.m_CalcAnchor();
    pCupboard->m_UpdateHandles(t, B);
}

std::unique_ptr<CRoomItem> RoomItemCupboardNormalEditor::m_CreateCupboardDoor(CRoomItem& item)
{
    return m_CreateCupboardDoor(item, item.m_GetWidth());
}

// The door is a loose copy for drawing or asking: it gets the cupboard's room, wall and position
// but is not added to the room, and the caller owns it. It is null when the item is no cupboard or
// no door can be made.
std::unique_ptr<CRoomItem> RoomItemCupboardNormalEditor::m_CreateCupboardDoor(CRoomItem& item, int32_t nWidth)
{
    const CRoomItemCupboard* pCupboard = item.m_GetCupboard();
    CWall* pWall = item.m_GetWall();
    if (pCupboard == nullptr)
        return nullptr;
    std::unique_ptr<CRoomItem> pDoor = DoorOfKind(item, pWall, pCupboard->m_GetDoorKind());
    if (!pDoor)
        return nullptr;
    pDoor->m_SetRoom(item.m_GetRoom());
    pDoor->m_SetWall(pWall);
    pDoor->m_SetWallPos(item.m_GetWallPos());
    pDoor->m_SetWidth(nWidth);
    pDoor->m_SetSubType(pCupboard->m_GetDoorKind());
    // Only a real door has a frame to hide; another item made for the kind is left as it is.
    if (auto* pAsDoor = dynamic_cast<CRoomItemDoor*>(pDoor.get()))
        pAsDoor->m_SetShowFrame(0);
    // Comes after the setters, so that the drawing is made from the values just set.
    pDoor->m_InvalidateDrawing();
    return pDoor;
}

// ---- cupboard room ----

void RoomItemCupboardRoomEditor::m_OnSelect(CRoomItem& item, CZORInterface* pInterface)
{
    CRoom* pRoom = item.m_GetRoom();
    if (pInterface == nullptr || pRoom == nullptr)
        return;
    // Selecting the cupboard opens the title menu of the room's first area. A room without areas
    // skips this but still goes on to the subtype.
    if (!pRoom->m_GetNamedAreas().empty()) {
        CRoomItem* pTitle = pRoom->m_GetNamedAreas().front()->m_GetTitleItem();
        if (RoomItemEditor* pTitleEditor = EditorOf(pTitle))
            pTitleEditor->m_ShowMenu(*pTitle, pInterface);
    }
    CZORBaseApp_Edit* pApp = pInterface->m_GetApp();
    const CContents* pContents = pApp ? pApp->m_GetContents() : nullptr;
    // Read after the menu was shown, so a section made active by it would be the one compared
    // below.
    const CContentsSection* pSection = pContents ? pContents->m_GetActiveSection() : nullptr;
    if (pSection == nullptr)
        return;
    // The position in this table is the subtype: an active section named "AiringCupboard" gives 1.
    static constexpr std::array<const wchar_t*, 3> kSections = {L"StorageCupboard", L"AiringCupboard",
                                                                L"BoilerCupboard"};
    for (size_t i = 0; i < kSections.size(); ++i) {
        const auto nKind = static_cast<int32_t>(i);
        // An equal subtype is left alone, so selecting the same cupboard again does not mark the
        // plan as changed.
        if (pSection->m_GetName() == CString(kSections[i]) && item.m_GetSubType() != nKind) {
            item.m_SetSubType(nKind);
            item.m_InvalidateDrawing();
            pInterface->m_SetChanged(CString(L"Change item subtype"));
        }
    }
}

} // namespace Quorin
