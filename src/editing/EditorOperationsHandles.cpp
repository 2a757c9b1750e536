// The handle drags of a selected item and the offsets of the dimension
// lines drawn while it is dragged.

#include "editing/EditorOperations.h"

#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/PlanInterface.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorin {

namespace EditorOperations {

namespace {

// Turns pointer positions into an item's width, rotation or depth, and sets how far each kind of
// dimension line stands off. Handle ids choose the drag: DragWidthHandle refuses the depth and
// rotation ids, whose work is done by SetDepthFromPoint and RotateToPoint. Width changes go
// through the editor's rules, which move the wall position together with the width.
constexpr int kDepthHandle = 2;
constexpr int kRotationHandle = 6;
// A rotation released this close to a quarter turn, or to none, lands on it.
constexpr double kRotationSnap = 0.0873;

} // namespace

bool DragWidthHandle(CRoomItem& item, const EditorRules& rules, const CMPoint& pt, int nHandleId)
{
    const CWall* pWall = item.m_GetWall();
    const int nIndex = item.m_FindHandle(nHandleId);
    if (pWall == nullptr || nIndex < 0 || nHandleId == kDepthHandle || nHandleId == kRotationHandle)
        return false;
    const CMPoint& ptOffset = item.m_GetHandle(nIndex).m_ptOffset;
    const CMPoint ptHandle(item.m_GetAnchor().x + ptOffset.x, item.m_GetAnchor().y + ptOffset.y);
    // Travel is measured from where the handle is now, along the wall only. A handle at 300 with
    // the pointer at 450 gives 150, and dragging back towards the wall's start gives a negative
    // travel.
    const int nTravel = pWall->m_GetProjectedOffset(pt) - pWall->m_GetProjectedOffset(ptHandle);
    const int nMinimum = GetMinimumSizeOf(item, rules, false, true);
    const int nPos = item.m_GetWallPos();
    const int nWidth = item.m_GetWidth();
    const bool bHinged = item.m_GetHinge() != 0;
    // A set hinge swaps which handle stands at the end nearer the wall's start. Moving that end
    // forwards narrows the item, while moving the other end forwards widens it.
    if ((nHandleId == 0 && !bHinged) || (nHandleId != 0 && bHinged))
        rules.m_ShrinkWidth(item, nTravel, nMinimum);
    else
        rules.m_GrowWidth(item, nTravel, nMinimum);
    return item.m_GetWallPos() != nPos || item.m_GetWidth() != nWidth;
}

void RotateToPoint(CRoomItem& item, const CMPoint& pt)
{
    const double dQuarter = std::numbers::pi / 2;
    const double dPointer = CMVector(pt, item.m_GetAnchor()).m_GetAngle();
    const double dTurn = dPointer + (item.m_GetHinge() != 0 ? 3 * dQuarter : dQuarter);
    const double dRotation = NormaliseAngle(dTurn - item.m_GetWallAngle());
    // Quarter turns compared on the whole turn, so that -pi/2 meets 3pi/2.
    const double dWhole = NormaliseAngleTurn(dRotation);
    // A rotation of -1.55 becomes 4.733 on the whole turn, 0.021 from 3pi/2, and snaps. None is
    // tested on the signed value below, since a small negative turn would read here as nearly 2pi.
    for (const double dSnap : {dQuarter, 2 * dQuarter, 3 * dQuarter}) {
        if (std::fabs(dWhole - dSnap) < kRotationSnap) {
            item.m_SetRotation(dSnap);
            return;
        }
    }
    item.m_SetRotation(std::fabs(dRotation) < kRotationSnap ? 0.0 : dRotation);
}

void SetDepthFromPoint(CRoomItem& item, const CMPoint& pt)
{
    const CWall* pWall = item.m_GetWall();
    if (pWall == nullptr)
        return;
    int nDepth = pWall->m_GetOffsetTo(pt).m_GetLength();
    // A detached item starts off the wall, so that gap is not depth: an offset of -200 and a
    // pointer 900 away give 700.
    if (item.m_GetWallOffset() < 0)
        nDepth += item.m_GetWallOffset();
    item.m_SetDepth(nDepth);
}

int DimensionShift(int nKind, const CRoomItem& item, const CZORMapping& mapping, int nInternal, int nExternal)
{
    const int nNine = mapping.m_ScreenToWorldLength(IPlanInterface::m_ScaleUI(9));
    switch (nKind) {
    case 0:
        return item.m_GetWallThickness(nInternal, nExternal) / 2;
    case 1:
        return nNine + nInternal;
    case 2:
        return -nNine;
    case 3:
        // With nNine at 50, a depth of 600 gives -650. A depth of 20 gives -100, which still keeps
        // this line clear of kind 2's at -50.
        return -(nNine + std::max(item.m_GetDepth(), nNine));
    default:
        return 0;
    }
}

} // namespace EditorOperations

} // namespace Quorin
