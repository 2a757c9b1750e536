/*
 * Gives plan items their general behaviour when selected, dragged, hit and drawn, which the
 * editors of single kinds override where they differ. A press starts the tracker and stores the
 * item's anchor in the view state, m_DragTo measures each move from that anchor, and m_EndMove
 * attaches a changed wall item to its wall, updates the room's measures and records the change.
 * m_UpdateDrawing builds the item's draw list when it has none and then lays it out, and m_HitTest
 * reads the same list. The editor also owns a selection token and a tracker link, each replaced or
 * cleared through a local so that the member is up to date before the old one is destroyed.
 */
#include "editing/RoomItemEditor.h"

#include "app/ZORInterface.h"
#include "documents/ItemSelection.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "drawing/MetaDraw.h"
#include "drawing/PlanMarks.h"
#include "drawing/ZORSymbol.h"
#include "editing/ItemTracker.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/InstanceData.h"
#include "model/NamedArea.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>

namespace Quorin {

RoomItemEditor* EditorOf(const CRoomItem* pItem)
{
    // The result is null for a null item and also when the item's extender is missing or is not an
    // editor, so callers have to test it.
    return pItem != nullptr ? dynamic_cast<RoomItemEditor*>(pItem->m_GetExtender()) : nullptr;
}

RoomItemEditor::RoomItemEditor(int32_t nMinimumOtherSize, int32_t nMinimumWidth, int32_t nMinimumHandleWidth)
    : m_nMinimumOtherSize(nMinimumOtherSize)
    , m_nMinimumWidth(nMinimumWidth)
    , m_nMinimumHandleWidth(nMinimumHandleWidth)
{
}

RoomItemEditor::~RoomItemEditor()
{
    // Both are released while the editor is still whole, because the selection's callback captures
    // this editor and must not outlive it.
    m_ClearTrackerLink();
    m_ClearSelection();
}

int32_t RoomItemEditor::m_GetMinimumSize(const CRoomItem& item, bool bUseFirst, bool bUseSecond) const
{
    return EditorOperations::GetMinimumSizeOf(item, *this, bUseFirst, bUseSecond);
}

CMPoint RoomItemEditor::m_GetDepthLinePoint(CRoomItem& item, bool bUseFirst, bool bUseSecond)
{
    CWall* pWall = item.m_GetWall();
    CZORData* pData = item.m_GetData();
    if (pWall == nullptr || pData == nullptr)
        return item.m_GetPos();
    const int32_t nOpening = std::max(item.m_GetWidth(), m_GetMinimumSize(item, bUseFirst, bUseSecond));
    // The point lies past the opening by two internal wall thicknesses. An opening that starts at
    // 1000, is 600 wide and has walls of 100 gives 1800 along the wall; if the minimum size is
    // larger than the width, it is used instead.
    const int32_t nAlong = item.m_GetOpeningStart() + nOpening + 2 * pData->m_GetInternalWallThickness();
    const CMVector& v = pWall->m_GetDirection();
    // At least 1, so that a wall without length does not cause a division by zero below.
    const int32_t nLength = std::max(1, pWall->m_GetLength());
    const CMPoint ptStart = pWall->m_GetLine().m_ptStart;
    // The product is taken in 64 bits, since a direction component of 50000 times an offset of
    // 50000 already exceeds 32 bits.
    CMPoint pt(ptStart.x + static_cast<int32_t>(static_cast<int64_t>(v.x) * nAlong / nLength),
               ptStart.y + static_cast<int32_t>(static_cast<int64_t>(v.y) * nAlong / nLength));
    const CMVector vOut = pWall->m_GetNormal(item.m_GetWallOffset());
    return CMPoint(pt.x + vOut.x, pt.y + vOut.y);
}

std::pair<int32_t, int32_t> RoomItemEditor::m_GetSpanOnWall(CRoomItem& item, CRoom* /*pRoom*/, int32_t nCentre)
{
    const CZORData* pData = item.m_GetData();
    const int32_t nLength =
        EditorOperations::GetPlacingLength(item, *this, pData ? pData->m_GetSymbolList() : nullptr);
    // The whole length, odd ones too: halving both ends would place a 375
    // basin 374 wide.
    const int32_t nFrom = nCentre - nLength / 2;
    // A length of 375 around a centre of 1000 gives 813 to 1188, with the odd unit going to the
    // far side.
    return {nFrom, nFrom + nLength};
}

int32_t RoomItemEditor::m_GetDepth(const CRoomItem& item)
{
    return item.m_GetDepth();
}

int32_t RoomItemEditor::m_GetDisplayDepth(const CRoomItem& item)
{
    return item.m_GetDisplayDepth();
}

bool RoomItemEditor::m_DrawWorktop(CRoomItem& /*item*/, CZORDrawing& /*drawing*/, bool& bVisible)
{
    // The flag is written even though nothing is drawn, so the caller does not go on with an old
    // value.
    bVisible = false;
    return false;
}

void RoomItemEditor::m_Refresh(CRoomItem& item, CNamedArea* /*pArea*/, CZORInterface* pInterface)
{
    if (pInterface == nullptr)
        return;
    // The old menu is closed before m_OnSelect, which may open a new one; the other way round the
    // new menu would be closed at once.
    pInterface->m_ClosePlanMenu();
    m_OnSelect(item, pInterface);
    pInterface->m_UpdateToolbars();
    pInterface->m_RedrawAll();
    item.m_InvalidateDrawing();
}

void RoomItemEditor::m_OnSelect(CRoomItem& item, CZORInterface* pInterface)
{
    CRoom* pRoom = item.m_GetRoom();
    // Items on a side of the house open no menu when selected, though a double click still shows
    // it. An item without a room does get its menu.
    if (pRoom == nullptr || !pRoom->m_IsSideOfHouse())
        m_ShowMenu(item, pInterface);
}

void RoomItemEditor::m_OnDoubleClick(CRoomItem& item, CZORInterface* pInterface)
{
    m_ShowMenu(item, pInterface);
    if (pInterface)
        pInterface->m_RedrawAll();
}

void RoomItemEditor::m_MoveAlongWallTo(CRoomItem& item, const CMPoint& pt, const CMPoint& /*ptPress*/)
{
    const CWall* pWall = item.m_GetWall();
    if (!item.m_IsWallItem() || pWall == nullptr)
        return;
    // An item 600 wide on a wall of 4000 can stand anywhere from -300 to 4300. The absolute width
    // keeps the lower bound below the upper one, which std::clamp requires.
    const int32_t nHalf = std::abs(item.m_GetWidth()) / 2;
    const int32_t nPos = pWall->m_GetProjectedOffset(pt);
    item.m_SetWallPos(std::clamp(nPos, -nHalf, pWall->m_GetLength() + nHalf));
}

void RoomItemEditor::m_DrawOverRoom(CRoomItem& item, IPlanInterface* pInterface, CZORDrawing& drawing,
                                    bool bRoomCounted)
{
    if (bRoomCounted && item.m_FollowsBuildingPart(drawing.m_GetMapping()))
        m_DrawItem(item, drawing, pInterface, true, true, 0);
}

void RoomItemEditor::m_EndMove(CRoomItem& item, CZORInterface* pInterface, bool bShowMenu,
                               const CMPoint& /*ptPress*/, const CMPoint& /*ptRelease*/)
{
    // A release that left the item as it was changes and records nothing:
    // its own walls stay as they are.
    const bool bChanged = m_pTrackerLink == nullptr || m_pTrackerLink->m_GetTracker() == nullptr ||
                          m_pTrackerLink->m_GetTracker()->m_HasChangedItem();
    // An item that was moved without a tracker counts as changed, so it is attached and recorded
    // too.
    if (item.m_IsWallItem() && bChanged)
        EditorOperations::AttachToWall(pInterface, item);
    item.m_InvalidateDrawing();
    // The room is read only after the attaching, so the measures are updated for the room the item
    // has by then.
    if (CRoom* pRoom = item.m_GetRoom()) {
        if (CNamedArea* pArea = pRoom->m_GetFirstNamedArea())
            pArea->m_RecalculateMeasures();
    }
    if (bShowMenu)
        m_ShowMenu(item, pInterface);
    if (pInterface && bChanged)
        pInterface->m_SetChanged(CString(L"Move item"));
}

bool RoomItemEditor::m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nPart)
{
    if (nPart < 0) {
        // The list's items take the item's anchor off themselves when the
        // list knows its item; only a list without one is given the point
        // relative to the anchor.
        if (const CMetaDraw* pList = item.m_GetMetaDraw(); pList != nullptr && pList->m_GetCount() > 0) {
            // A point at 1200 with the anchor at 1000 is passed as 200 when the owner offset is 0,
            // and as 1200 when that offset equals the anchor, so the anchor is taken off just
            // once.
            const CMVector vOwner = pList->m_GetOwnerOffset();
            return pList->m_HitTest(CMPoint(pt.x - item.m_GetAnchor().x + vOwner.x, pt.y - item.m_GetAnchor().y + vOwner.y),
                                    pMapping);
        }
    }
    // A numbered part, or an item with nothing drawn yet, is tested by its rectangle. It is
    // normalized first, because the comparisons would fail for one whose sides are swapped; its
    // edges count as inside.
    CMRect rc = item.m_GetPartRect(nPart);
    rc.m_NormalizeRect();
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

void RoomItemEditor::m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    item.m_Draw(pContext, pList);
}

void RoomItemEditor::m_DrawInWall(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList)
{
    item.m_DrawInWall(pContext, pList);
}

void RoomItemEditor::m_OnMouseDown(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt,
                                   const CPoint& /*ptScreen*/, int /*nPart*/)
{
    if (pInterface == nullptr)
        return;
    pInterface->m_StartItemTracker(&item, pt);
    // m_DragTo needs the anchor as it was at the press, because the item's own position changes
    // during the drag.
    if (ViewState* pState = pInterface->m_GetViewState())
        pState->m_SetDragAnchor(item.m_GetAnchor());
}

void RoomItemEditor::m_DragTo(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt, const CMPoint& ptPress)
{
    ViewState* pState = pInterface ? pInterface->m_GetViewState() : nullptr;
    if (pState != nullptr && pInterface->m_GetTrackerRoomItem() == &item) {
        const CMPoint& ptAnchor = pState->m_GetDragAnchor();
        // Each move is measured from the press, not from the last position, so the item keeps its
        // distance from the pointer. With the anchor at 1000 and the press at 1100, a pointer at
        // 1300 puts the item at 1200.
        item.m_SetPos(CMPoint(ptAnchor.x + (pt.x - ptPress.x), ptAnchor.y + (pt.y - ptPress.y)));
    } else {
        item.m_SetPos(pt);
    }
}

void RoomItemEditor::m_UpdateDrawing(CRoomItem& item, CZORData* pData, CZORInterface* pInterface,
                                     CZORMapping* pMapping, bool bDragging, bool /*bFlag*/)
{
    // An empty rectangle for the whole item counts as not built, like a missing list.
    if (item.m_GetMetaDraw() == nullptr || item.m_GetPartRect(-1).m_IsRectNull())
        item.m_BuildMetaDraw(pData, pMapping);
    // A wall item far off its wall comes back to the wall's middle.
    if (const CWall* pWall = item.m_GetWall(); pWall != nullptr && item.m_IsWallItem()) {
        constexpr int32_t kFarOff = 10000;
        // On a wall of 4000 the positions -10000 to 14000 are kept, and 14001 goes back to 2000.
        // The list was built for the old position, so it has to be invalidated and built again.
        if (item.m_GetWallPos() < -kFarOff || item.m_GetWallPos() > pWall->m_GetLength() + kFarOff) {
            item.m_SetWallPos(pWall->m_GetLength() / 2);
            item.m_InvalidateDrawing();
            item.m_BuildMetaDraw(pData, pMapping);
        }
    }
    if (const CMetaDraw* pList = item.m_GetMetaDraw(); pList != nullptr && pList->m_GetCount() > 0) {
        item.m_CalcAnchor();
        // A dragged item with an outline of its own for the drag has it
        // drawn again where the item now stands.
        if (bDragging && item.m_GetMetaDrawAlt() != nullptr && item.m_GetItemMetaDraw() != nullptr) {
            item.m_DeleteMetaDrawAlt();
            item.m_BuildAltMetaDraw(pData, pMapping);
        }
    }
    // The layout comes last, since it needs the list and the anchor settled above.
    EditorOperations::LayoutItemDrawing(item, pInterface, pMapping, nullptr, false);
}

void RoomItemEditor::m_RotateQuarter(CRoomItem& /*item*/, bool /*bClockwise*/) {}

void RoomItemEditor::m_DrawGhost(CRoomItem& /*item*/, CZORData* /*pData*/, CZORMapping* /*pMapping*/,
                                 CZORDrawing* /*pDrawing*/, bool /*bExtensionView*/, bool /*bHighlight*/)
{
}

int32_t RoomItemEditor::m_Relayout(CRoomItem& item, CZORData* pData, CZORMapping* pMapping,
                                   CZORDrawing* /*pDrawing*/, bool /*bPlace*/, bool /*bFlag*/)
{
    // Only a missing or empty drawing is built here; the item is not moved, whatever the placing
    // flag says.
    if (item.m_GetMetaDraw() == nullptr || item.m_GetPartRect(-1).m_IsRectNull())
        item.m_BuildMetaDraw(pData, pMapping);
    return 0;
}

// ---- selection and tracker link ----

void RoomItemEditor::m_SetSelection(CZORData_Edit* pData, CRoomItem* pItem)
{
    // The document releases the token held before, this editor's own
    // included, while the new one registers.
    auto pNew = std::make_unique<RoomItemSelection>(pData, pItem, [this] { m_ClearSelection(); });
    // If the document has already released this editor's token through the callback, the member is
    // null by now and there is nothing left to destroy.
    std::unique_ptr<RoomItemSelection> pOld = std::move(m_pSelection);
    m_pSelection = std::move(pNew);
}

void RoomItemEditor::m_ClearSelection()
{
    // The move empties the member before the token is destroyed, so a further call made during
    // that destruction finds nothing to clear.
    std::unique_ptr<RoomItemSelection> pOld = std::move(m_pSelection);
}

void RoomItemEditor::m_SetTrackerLink(CItemTracker* pTracker, CRoomItem* pItem)
{
    // The new link is made before the old one is let go, and the old one is destroyed on return,
    // when the member already holds its successor.
    auto pNew = std::make_unique<ItemTrackerLink>(pTracker, pItem);
    std::unique_ptr<ItemTrackerLink> pOld = std::move(m_pTrackerLink);
    m_pTrackerLink = std::move(pNew);
}

void RoomItemEditor::m_ClearTrackerLink()
{
    std::unique_ptr<ItemTrackerLink> pOld = std::move(m_pTrackerLink);
}

} // namespace Quorin
