// The worktop run's editor: a run is measured from its start, so its
// placing, sizing and dragging keep the start where the other items keep
// their centre.

#include "editing/FittingEditors.h"

#include "drawing/Drawing.h"
#include "geometry/MLine.h"
#include "geometry/Mapping.h"
#include "items/RoomItemKitchen.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "model/ZORData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// A run dragged along its wall at least this much further becomes as long
// as the drag; a click makes it this long.
constexpr int32_t kClickedLength = 500;
constexpr int32_t kDefaultDepth = 500;
constexpr int32_t kShallowDepth = 200;

int32_t Clamped(int64_t n)
{
    // Callers add and subtract in 64 bits and narrow the result here, so a sum beyond the 32-bit
    // range stops at its limit and does not wrap round to the other sign.
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

} // namespace

CMPoint RoomItemWorktop2Editor::m_GetDepthLinePoint(CRoomItem& item, bool bUseFirst, bool bUseSecond)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return item.m_GetPos();
    // The middle is taken over at least the minimum size, so a run with a smaller or negative
    // stored width still gets a usable point. A start of 1000 and a width of 1200 give offset
    // 1600.
    const int64_t nOpening = std::max(item.m_GetWidth(), m_GetMinimumSize(item, bUseFirst, bUseSecond));
    const CMPoint pt = pWall->m_GetPointAt(Clamped(item.m_GetOpeningStart() + nOpening / 2));
    const CMVector vOut = pWall->m_GetNormal(item.m_GetWallOffset());
    return CMPoint(pt.x + vOut.x, pt.y + vOut.y);
}

int32_t RoomItemWorktop2Editor::m_GetDisplayDepth(const CRoomItem& item)
{
    return item.m_GetDrawDepth();
}

bool RoomItemWorktop2Editor::m_DrawWorktop(CRoomItem& item, CZORDrawing& drawing, bool& bVisible)
{
    bVisible = false;
    CZORMapping* pMapping = drawing.m_GetMapping();
    if (pMapping != nullptr) {
        // The drawing is dropped and rebuilt for this mapping before its rectangle is read, so the
        // visibility test uses the item's present shape. Without a mapping the run counts as
        // handled but not visible.
        item.m_InvalidateDrawing();
        item.m_BuildMetaDraw(item.m_GetData(), pMapping);
        CRect rc = pMapping->m_WorldToScreenRect(item.m_GetPartRect(-1));
        rc.NormalizeRect();
        bVisible = drawing.m_IsVisible(rc);
    }
    return true;
}

void RoomItemWorktop2Editor::m_OnMoved(CRoomItem& item, CZORInterface* /*pInterface*/, const CMPoint& /*ptStart*/)
{
    if (CRoomItemWorktop2* pRun = item.m_GetWorktop2())
        pRun->m_SetDragStarted(false);
}

void RoomItemWorktop2Editor::m_ShrinkWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const
{
    // The size is worked out without its sign, which is put back at the end. At start 1000, a
    // width of 800 shrunk by 200 with a minimum of 500 becomes 600 from start 1200, and -800
    // becomes -600.
    const int32_t nNew = std::max(Clamped(int64_t{std::abs(item.m_GetWidth())} - nBy), nMinimum);
    item.m_SetWallPos(Clamped(int64_t{item.m_GetWallPos()} + nBy));
    item.m_SetWidth(item.m_GetWidth() < 0 ? -nNew : nNew);
}

void RoomItemWorktop2Editor::m_GrowWidth(CRoomItem& item, int32_t nBy, int32_t nMinimum) const
{
    const int32_t nNew = std::max(Clamped(int64_t{std::abs(item.m_GetWidth())} + nBy), nMinimum);
    item.m_SetWidth(item.m_GetWidth() < 0 ? -nNew : nNew);
}

void RoomItemWorktop2Editor::m_MoveAlongWallTo(CRoomItem& item, const CMPoint& pt, const CMPoint& ptPress)
{
    CRoomItemWorktop2* pRun = item.m_GetWorktop2();
    const CWall* pWall = item.m_GetWall();
    if (pRun == nullptr || pWall == nullptr)
        return;
    // The first move of a drag records the run's start. m_OnMoved clears the flag; if it stayed
    // set, the next drag would begin from the old start.
    if (!pRun->m_IsDragStarted()) {
        pRun->m_SetDragStartPos(pRun->m_GetWallPos());
        pRun->m_SetDragStarted(true);
    }
    // Each move is measured from the recorded start, not from the last position, so repeated calls
    // do not add up. With start 400, a press at 700 and the pointer at 900, the run starts at 600.
    const int64_t nStart = int64_t{pWall->m_GetProjectedOffset(pt)} + pRun->m_GetDragStartPos() -
                           pWall->m_GetProjectedOffset(ptPress);
    pRun->m_SetWallPos(Clamped(nStart));
    pRun->m_InvalidateDrawing();
}

void RoomItemWorktop2Editor::m_FillWallGap(CRoomItem& item, CRoom* pRoom, CZORMapping* /*pMapping*/, bool /*bFlag*/)
{
    if (pRoom == nullptr)
        return;
    const auto [nLow, nHigh] = ops::GetFreeWallStretch(*pRoom, item, *this, item.m_GetWallPos());
    // With no free stretch the run keeps its place and width. Otherwise a stretch from 300 to 2100
    // gives start 300 and width 1800, which FitToWall then adjusts, so it must come last.
    if (nHigh <= nLow)
        return;
    item.m_InvalidateDrawing();
    item.m_SetWallPos(nLow);
    item.m_SetWidth(nHigh - nLow);
    ops::FitToWall(item, *this, ops::FitVariant::Placing);
}

void RoomItemWorktop2Editor::m_PlaceAtPoint(CRoomItem& item, CZORData* pData, const CMPoint& pt,
                                            ItemToAdd* pItemToAdd, bool bFlag)
{
    // The base placing has to come first, because the gap is looked for around the position and in
    // the room it leaves on the item.
    RoomItemEditor::m_PlaceAtPoint(item, pData, pt, pItemToAdd, bFlag);
    m_FillWallGap(item, item.m_GetRoom(), pData ? pData->m_GetMapping() : nullptr, bFlag);
}

void RoomItemWorktop2Editor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/, const CLineSpan& span,
                                                   ItemToAdd* /*pItemToAdd*/, bool /*bFlag*/)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    const bool bAlong = span.m_IsAlongAtLeast();
    const int32_t nFrom = pWall->m_GetProjectedOffset(span.m_ptFirst);
    const int32_t nTo = bAlong ? pWall->m_GetProjectedOffset(span.m_ptSecond) : Clamped(int64_t{nFrom} + kClickedLength);
    // The smaller offset is the start, so dragging backwards works: from 2000 to 1200 the run
    // starts at 1200 and is 800 wide if that exceeds the minimum.
    item.m_SetWallPos(std::min(nFrom, nTo));
    const int64_t nAlong = std::llabs(int64_t{pWall->m_GetProjectedOffset(span.m_ptSecond)} - nFrom);
    // A click, or a drag no longer than the minimum, stores width 0. After a drag, m_ClampRun
    // below replaces it with one based on the drawn width.
    item.m_SetWidth(bAlong && nAlong > m_GetMinimumWidth(item) ? Clamped(nAlong) : 0);
    const int32_t nAcross = span.m_GetOffsetDifference();
    // A difference of 99 or less gives the default depth. Above that, the difference is used only
    // when the side distance is at least 200: 450 for both gives 450, while 150 for both gives
    // 200.
    if (nAcross > 99)
        item.m_SetDepth(span.m_GetSideDistance() > 199 ? nAcross : kShallowDepth);
    else
        item.m_SetDepth(kDefaultDepth);
    // Clamping comes after the depth is set, because the wall is given the drawn depth along with
    // the start and width.
    if (bAlong)
        m_ClampRun(item);
}

void RoomItemWorktop2Editor::m_ClampRun(CRoomItem& item)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    if (item.m_GetWallOffset() != 0) {
        item.m_SetWidth(item.m_GetDrawWidth());
        return;
    }
    // The start and width are both read before either is written, so the wall judges the run as it
    // stood.
    const auto [nStart, nWidth] = pWall->m_ClampItemSpan(item.m_GetWallPos(), item.m_GetDrawWidth(),
                                                         item.m_GetDrawDepth());
    item.m_SetWallPos(nStart);
    item.m_SetWidth(nWidth);
}

} // namespace Quorin
