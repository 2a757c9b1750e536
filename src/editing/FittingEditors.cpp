/*
 * Gives the bathroom and kitchen fittings, the clear space and the freehand wall their own answers
 * to the base editor's questions. Many answers depend on the item's symbol name, which is compared
 * as a whole string. The placement rules turn a dragged span into a wall position, a width and,
 * for the freehand wall, a depth, and they write these straight into the item. The editors here
 * keep no state between calls, so what they decide comes from the item, its document and the span.
 */
#include "editing/FittingEditors.h"

#include "editing/ItemMetaDrawEditor.h"
#include "geometry/MLine.h"
#include "items/RoomItemBathroom.h"
#include "items/RoomItemKitchen.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"
#include "survey/ItemDescription.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

bool SymbolIs(const CRoomItem& item, const wchar_t* pszName)
{
    return item.m_GetSymbolName() == CString(pszName);
}

const CZORSymbolList* SymbolsOf(const CRoomItem& item)
{
    const CZORData* pData = item.m_GetData();
    return pData ? pData->m_GetSymbolList() : nullptr;
}

int32_t InternalThicknessOf(const CRoomItem& item)
{
    const CZORData* pData = item.m_GetData();
    // An item without a document falls back to a thickness of 100.
    return pData ? pData->m_GetInternalWallThickness() : 100;
}

// The stretch of the given length centred on the point.
std::pair<int32_t, int32_t> Centred(int32_t nCentre, int32_t nLength)
{
    // Each half is rounded down: centre 1200 and length 500 give 950 to 1450, while a length of
    // 501 gives the same stretch.
    return {nCentre - nLength / 2, nCentre + nLength / 2};
}

// The sinks' minimum widths by symbol: when placed, and with a handle.
struct SinkMinimum {
    const wchar_t* pszName;
    int32_t nPlaced;
    int32_t nHandle;
};
// Names are matched exactly, so the order of the rows does not matter and "sink" does not catch
// "sink_drain".
constexpr SinkMinimum kSinkMinimums[] = {
    {L"sink", 1000, 700},
    {L"sink_drain", 1000, 800},
    {L"sink_dbl_drain", 1400, 1300},
    {L"sink_dbl_end_drain", 1400, 1100},
};

const SinkMinimum* FindSinkMinimum(const CRoomItem& item)
{
    for (const SinkMinimum& row : kSinkMinimums) {
        if (SymbolIs(item, row.pszName))
            return &row;
    }
    // Null tells both width methods to use the base editor's minimum.
    return nullptr;
}

} // namespace

// ---- shower, bath, basin, toilet ----

int32_t RoomItemShowerEditor::m_GetDisplayDepth(const CRoomItem& item)
{
    return item.m_GetDepth();
}

bool RoomItemShowerEditor::m_HingeFollowsWallHalf(const CRoomItem& item)
{
    return SymbolIs(item, L"corner_shower");
}

int32_t RoomItemBathEditor::m_GetDisplayDepth(const CRoomItem& item)
{
    return item.m_GetDepth();
}

bool RoomItemBathEditor::m_HingeFollowsWallHalf(const CRoomItem& item)
{
    return SymbolIs(item, L"corner_bath") || SymbolIs(item, L"bath_horizontal");
}

bool RoomItemBathEditor::m_CanMoveToOtherWall(const CRoomItem& item, const CMPoint& /*pt*/)
{
    return item.m_GetSubType() != -1;
}

bool RoomItemBasinEditor::m_HingeFollowsWallHalf(const CRoomItem& item)
{
    return SymbolIs(item, L"basin_corner");
}

std::pair<int32_t, int32_t> RoomItemToiletEditor::m_GetSpanOnWall(CRoomItem& /*item*/, CRoom* /*pRoom*/,
                                                                  int32_t nCentre)
{
    return Centred(nCentre, 500);
}

// ---- sinks ----

int32_t RoomItemSinkEditor::m_GetMinimumWidth(const CRoomItem& item) const
{
    const SinkMinimum* pRow = FindSinkMinimum(item);
    return pRow ? pRow->nPlaced : RoomItemEditor::m_GetMinimumWidth(item);
}

int32_t RoomItemSinkEditor::m_GetMinimumHandleWidth(const CRoomItem& item) const
{
    const SinkMinimum* pRow = FindSinkMinimum(item);
    return pRow ? pRow->nHandle : RoomItemEditor::m_GetMinimumHandleWidth(item);
}

void RoomItemSinkEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/, const CLineSpan& span,
                                               ItemToAdd* /*pItemToAdd*/, bool bFlag)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    // bFlag swaps the side the drag direction gives: a reversed span sets hinge 1 without the flag
    // and 0 with it.
    item.m_SetHinge(span.m_IsReversed() != bFlag ? 1 : 0);
    item.m_SetWallPos(ops::SpanCentreOnWall(*pWall, span.m_ptFirst, span.m_ptSecond));
    int32_t nWidth = ops::GetSpanLength(item, span.m_ptFirst, span.m_ptSecond);
    // A minimum of zero or less sets no limit. If the minimum is 1400, a drag of 900 becomes 1400
    // wide, while the position set above stays at the span's centre.
    if (const int32_t nMinimum = ops::GetMinimumSizeOf(item, *this, true, false); nMinimum > 0 && nMinimum > nWidth)
        nWidth = nMinimum;
    item.m_SetWidth(nWidth);
}

void RoomItemSinkButlerEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/,
                                                     const CLineSpan& span, ItemToAdd* /*pItemToAdd*/,
                                                     bool /*bFlag*/)
{
    // Only the span's second point counts here; the length of the drag does not affect the size.
    ops::SizeFromSymbol(item, span.m_ptSecond, SymbolsOf(item));
}

// ---- space and freehand wall ----

std::pair<int32_t, int32_t> RoomItemSpaceEditor::m_GetSpanOnWall(CRoomItem& /*item*/, CRoom* /*pRoom*/,
                                                                 int32_t nCentre)
{
    return Centred(nCentre, 500);
}

int32_t RoomItemSpaceEditor::m_GetDisplayDepth(const CRoomItem& item)
{
    return item.m_GetDepth();
}

std::pair<int32_t, int32_t> RoomItemWallEditor::m_GetSpanOnWall(CRoomItem& item, CRoom* /*pRoom*/, int32_t nCentre)
{
    // The stretch uses the same thickness that m_ApplyPlacementRules stores as the width, so the
    // two must change together.
    return Centred(nCentre, InternalThicknessOf(item));
}

int32_t RoomItemWallEditor::m_GetDisplayDepth(const CRoomItem& item)
{
    return item.m_GetDepth();
}

void RoomItemWallEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/, const CLineSpan& span,
                                               ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    // The wall stands where the drag ends: a span from offset 1000 to 1300 puts it at 1300. The
    // length dragged along the wall does not change its width.
    item.m_SetWallPos(pWall->m_GetProjectedOffset(span.m_ptSecond));
    item.m_SetWidth(InternalThicknessOf(item));
    // Reaching the least distance in either direction counts as a drag, and the depth then comes
    // from the side distance. Anything smaller is treated as a click and gets a depth of 500.
    const bool bDragged = span.m_IsAlongAtLeast() || span.m_IsOffsetAtLeast();
    item.m_SetDepth(bDragged ? span.m_GetSideDistance() : 500);
}

} // namespace Quorin
