// The room item editor's placing on walls, wall-gap filling and handle
// drags, on the shared editor operations.

#include "editing/RoomItemEditor.h"

#include "app/ItemToAdd.h"
#include "editing/EditorOperations.h"
#include "geometry/Mapping.h"
#include "geometry/MLine.h"
#include "items/RoomItem.h"
#include "model/PlanInterface.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <cstdlib>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// m_MoveHandle treats every id other than these two as a width handle.
constexpr int kDepthHandle = 2;
constexpr int kRotationHandle = 6;

const CZORSymbolList* SymbolsOf(const CRoomItem& item)
{
    const CZORData* pData = item.m_GetData();
    return pData ? pData->m_GetSymbolList() : nullptr;
}

CZORMapping* MappingOf(const CRoomItem& item)
{
    CZORData* pData = item.m_GetData();
    return pData ? pData->m_GetMapping() : nullptr;
}

// A width of the new length with the old width's sign: a mirrored item
// stays mirrored.
int32_t Signed(int32_t nOld, int32_t nLength)
{
    // For example, old width -900 and length 1200 give -1200; an old width of 0 counts as not
    // mirrored.
    return nOld < 0 ? -nLength : nLength;
}

} // namespace

// Places the item from a single point: m_PlaceFromSpan applies the kind's rules to a span of no
// length, then the kind's own wall span sets the final width and centre before the drawing is
// rebuilt and fitted to the wall.
void RoomItemEditor::m_PlaceAtPoint(CRoomItem& item, CZORData* pData, const CMPoint& pt, ItemToAdd* pItemToAdd,
                                    bool bFlag)
{
    // The old width must not survive: from 0, the minimum width in m_ApplyPlacementRules can take
    // effect when neither symbol nor kind gives a length.
    item.m_SetWidth(0);
    m_PlaceFromSpan(item, pt, pt, pItemToAdd, bFlag);
    CZORMapping* pMapping = pData ? pData->m_GetMapping() : MappingOf(item);
    if (item.m_GetMetaDraw() == nullptr && item.m_HasSymbolName())
        ops::FitSymbol(item, pData, pMapping, SymbolsOf(item));
    if (item.m_GetWall() != nullptr) {
        // Both ends are read before the width changes. A span from 1000 to 1900 gives width 900
        // and centre 1450.
        const auto [nFrom, nTo] = m_GetSpanOnWall(item, item.m_GetRoom(), item.m_GetWallPos());
        item.m_SetWidth(nTo - nFrom);
        item.m_SetWallPos(nFrom + (nTo - nFrom) / 2);
    }
    // A door placed from beyond its wall opens to that side.
    if (const CWall* pWall = item.m_GetWall(); pWall != nullptr && pData != nullptr)
        item.m_SetSwingSide(
            item.m_GetDoor() != nullptr &&
                    pWall->m_IsBeyondThickness(pt, pData->m_GetInternalWallThickness(),
                                               pData->m_GetExternalWallThickness())
                ? 1
                : 0);
    // Only a depth that placing left at 0 takes the kind's default.
    if (item.m_GetDepth() == 0)
        item.m_SetDepth(m_GetDefaultDepth(item));
    item.m_InvalidateDrawing();
    if (pMapping != nullptr)
        item.m_BuildMetaDraw(pData, pMapping);
    // The editor passes itself as the rules, so the kind's overrides of sizes and gaps are the
    // ones asked.
    ops::FitToWall(item, *this, ops::FitVariant::Placing);
}

void RoomItemEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/, const CLineSpan& span,
                                           ItemToAdd* /*pItemToAdd*/, bool bFlag)
{
    const auto [nSymbolWidth, nSymbolDepth] = ops::GetSymbolSize(item, SymbolsOf(item));
    // The symbol's width wins over the kind's default length; 0 from both means that the item has
    // no fixed length.
    const int32_t nLength = nSymbolWidth > 0 ? nSymbolWidth : m_GetDefaultLength(item);
    if (nSymbolDepth > 0)
        item.m_SetDepth(nSymbolDepth);
    // The flag reverses the choice: a forward span gives hinge 0, or 1 with the flag, and a
    // reversed span the opposite.
    if (m_HingeFollowsDrag())
        item.m_SetHinge(span.m_IsReversed() != bFlag ? 1 : 0);
    // A span long enough along the wall sets the place and size. Otherwise it counts as a click,
    // and only the width is adjusted: to the fixed length, or else up to the minimum, so with a
    // minimum of 100 a width of 0 becomes 100 and 250 stays.
    if (span.m_IsAlongAtLeast()) {
        ops::PlaceOnSpan(item, *this, span, span.m_ptFirst, span.m_ptSecond, nLength);
    } else if (nLength > 0 && nLength != item.m_GetWidth()) {
        item.m_SetWidth(nLength);
    } else if (const int32_t nMinimum = m_GetMinimumWidth(item); nMinimum > 0 && nMinimum > item.m_GetWidth()) {
        item.m_SetWidth(nMinimum);
    }
    // Replaces the symbol's depth set above, unless the span reaches far enough off the wall.
    if (const int32_t nPlaced = m_GetPlacedDepth(item); nPlaced > 0 && !span.m_IsOffsetAtLeast())
        item.m_SetDepth(nPlaced);
    // Runs last because it needs the final wall position, and it overrides the hinge taken from
    // the drag. On a wall of 4000, position 2500 gives 1 and 2000 gives 0.
    if (m_HingeFollowsWallHalf(item) && item.m_GetWall() != nullptr)
        item.m_SetHinge(item.m_GetWallPos() > item.m_GetWall()->m_GetLength() / 2 ? 1 : 0);
}

void RoomItemEditor::m_PlaceFromSpan(CRoomItem& item, const CMPoint& ptFrom, const CMPoint& ptTo,
                                     ItemToAdd* pItemToAdd, bool bFlag)
{
    // Done before the wall check, so an item without a wall still gets its name and the kind's
    // settings. An item that already has a name keeps both.
    if (item.m_GetName().IsEmpty() && pItemToAdd != nullptr) {
        item.m_SetName(pItemToAdd->m_strSymbol);
        m_InitFromItemToAdd(item, pItemToAdd);
    }
    const CWall* pWall = item.m_GetWall();
    CZORMapping* pMapping = MappingOf(item);
    if (pWall == nullptr || pMapping == nullptr)
        return;
    // The tolerance is a screen distance turned into plan units, so it follows the zoom.
    const int nTolerance = pMapping->m_ScreenToWorldLength(IPlanInterface::m_ScaleUI(4));
    const CLineSpan span(pWall->m_GetLine(), ptFrom, ptTo, nTolerance);
    m_ApplyPlacementRules(item, pMapping, span, pItemToAdd, bFlag);
}

void RoomItemEditor::m_FillWallGap(CRoomItem& item, CRoom* pRoom, CZORMapping* /*pMapping*/, bool bFlag)
{
    // An item with a length of its own, from its kind or its symbol, is not stretched.
    if (m_GetDefaultLength(item) != 0 || ops::GetSymbolSize(item, SymbolsOf(item)).first != 0 ||
        !item.m_IsWallItem() || pRoom == nullptr)
        return;
    const auto [nLow, nHigh] = ops::GetFreeWallStretch(*pRoom, item, *this, item.m_GetWallPos());
    if (nHigh <= nLow)
        return;
    item.m_InvalidateDrawing();
    // A free stretch from 500 to 2500 gives width 2000, negative if the item was mirrored, and
    // centre 1500.
    item.m_SetWidth(Signed(item.m_GetWidth(), nHigh - nLow));
    item.m_SetWallPos(nLow + (nHigh - nLow) / 2);
    ops::FitToWall(item, *this, ops::FitVariant::Placing, bFlag);
    item.m_CalcAnchor();
}

// Changes the item according to the handle's id, then fits it to its wall again. The result
// compares position and width with those from before, so a drag that changes only depth or
// rotation returns false.
bool RoomItemEditor::m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId, const CMPoint& pt,
                                  int32_t nInternalThickness)
{
    const int32_t nPos = item.m_GetWallPos();
    const int32_t nWidth = item.m_GetWidth();
    if (nHandleId == kRotationHandle)
        ops::RotateToPoint(item, pt);
    else if (nHandleId == kDepthHandle)
        ops::SetDepthFromPoint(item, pt);
    else
        ops::DragWidthHandle(item, *this, pt, nHandleId);
    // Kinds placed by their wall have it find their position again after the resize and before the
    // fit.
    if (m_UsesWallPlacement()) {
        if (CWall* pWall = item.m_GetWall())
            pWall->m_FindItemPosition(pMapping, &item, nInternalThickness);
    }
    item.m_InvalidateDrawing();
    ops::FitToWall(item, *this, ops::FitVariant::Resizing);
    return item.m_GetWallPos() != nPos || item.m_GetWidth() != nWidth;
}

} // namespace Quorin
