/*
 * Turns pointer movement into the two handle transforms that shape a curved wall. A control must
 * first be chosen with m_SetHandle; each m_OnDrag then compares the pointer with the wall's
 * default handles, snaps to them when close, stores the transforms and rebuilds the curve, the
 * room's bounds and the display. m_OnRelease either rebuilds once more or tells the caller that
 * the edit is over.
 */
#include "editing/WallCurveEdit.h"

#include "app/ZORInterface.h"
#include "editing/PointerEvents.h"
#include "geometry/Curves.h"
#include "geometry/MLine.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "model/NormalWall.h"
#include "model/Room.h"
#include "model/ZORData.h"

#include <cmath>
#include <numbers>

namespace Quorin {

namespace {

// A handle within this angle of its default direction snaps onto it.
constexpr double kSnapAngle = 0.087266462599716;
// The snapping distance in screen pixels (as the interface scales it).
constexpr int kSnapPixels = 4;

// The signed turn from p to q in radians, brought into the range above -pi up to pi. From 170 to
// -170 degrees the raw difference is -340, which becomes 20, so directions either side of the wrap
// count as close.
double Turn(const CMVector& p, const CMVector& q)
{
    double d = q.m_GetAngle() - p.m_GetAngle();
    while (d <= -std::numbers::pi)
        d += 2 * std::numbers::pi;
    while (d > std::numbers::pi)
        d -= 2 * std::numbers::pi;
    return d;
}

CMVector Scaled(const CMVector& v, int nLength)
{
    CMVector r = v;
    r.m_SetLength(nLength);
    return r;
}

} // namespace

// The router keeps a plain pointer to this edit, which has to be withdrawn before the edit is
// gone. After m_ForgetRouter there is nothing left to tell.
WallCurveEdit::~WallCurveEdit()
{
    if (m_pRouter != nullptr)
        m_pRouter->m_ClearCurveEdit(this);
}

bool WallCurveEdit::m_DirectionDiffers(const CMVector& p, const CMVector& q, int nTolerance)
{
    if (std::fabs(Turn(p, q)) > kSnapAngle)
        return true;
    // The angle alone would let the end of a long handle jump far when it snaps. With a tolerance
    // of 40, a turn of 2 degrees moves the end of a 2000 long handle by about 70, which differs,
    // but that of a 300 long one by about 10, which does not.
    const CMVector d = q - Scaled(p, q.m_GetLength());
    return d.m_GetLength() > nTolerance;
}

bool WallCurveEdit::m_LengthDiffers(const CMVector& p, const CMVector& q, int nTolerance)
{
    return std::abs(p.m_GetLength() - q.m_GetLength()) >= nTolerance;
}

CMVector WallCurveEdit::m_SnapHandle(const CMVector& p, const CMVector& q, int nTolerance)
{
    if (m_DirectionDiffers(p, q, nTolerance))
        return q;
    // With p 1000 long and a tolerance of 40, a q of 1030 in p's direction becomes p itself, while
    // a q of 1060 keeps its length.
    return Scaled(p, m_LengthDiffers(p, q, nTolerance) ? q.m_GetLength() : p.m_GetLength());
}

void WallCurveEdit::m_OnDrag(CZORInterface* pInterface, const CMPoint& pt)
{
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    CZORMapping* pMapping = pInterface != nullptr ? pInterface->m_GetMapping() : nullptr;
    // A press off the controls drags none: the curve stays, and the release
    // ends the edit.
    if (m_pWall == nullptr || pData == nullptr || pMapping == nullptr || m_nHandle == kNone)
        return;
    const int nTolerance = pMapping->m_ScreenToWorldLength(pInterface->m_ScaleUI(kSnapPixels));
    const auto [vStart, vEnd] = m_pWall->m_CalcCurveHandles();
    CHandleTransform transform;
    if (m_nHandle == kEndHandle) {
        // The handle runs from the wall's end to the pointer and is stored relative to the default
        // vector, the same one AddCurveControls applies the transform to.
        transform.m_FromVectors(m_SnapHandle(vEnd, pt - m_pWall->m_GetEnd(), nTolerance), vEnd);
        m_pWall->m_SetEndHandle(transform);
    } else if (m_nHandle == kStartHandle) {
        transform.m_FromVectors(m_SnapHandle(vStart, pt - m_pWall->m_GetStart(), nTolerance), vStart);
        m_pWall->m_SetStartHandle(transform);
    } else {
        // The middle control gives both handles one depth, measured from the wall's line less the
        // external thickness: 900 away with a thickness of 300 gives 600 before snapping.
        const int nDepth = m_pWall->m_GetLine().m_GetDistanceTo(pt) - pData->m_GetExternalWallThickness();
        transform.m_FromVectors(m_SnapHandle(vStart, Scaled(vStart, nDepth), nTolerance), vStart);
        m_pWall->m_SetStartHandle(transform);
        transform.m_FromVectors(m_SnapHandle(vEnd, Scaled(vEnd, nDepth), nTolerance), vEnd);
        m_pWall->m_SetEndHandle(transform);
    }
    // Both transforms are read back from the wall, so a handle that was not dragged keeps its
    // shape. The items and bounds below depend on the new curve and must come after this.
    m_pWall->m_SetCurve(m_pWall->m_GetStartHandle(), m_pWall->m_GetEndHandle(), pData->m_GetInternalWallThickness(),
                        pData->m_GetExternalWallThickness());
    if (CRoom* pRoom = m_pWall->m_GetRoom()) {
        for (CRoomItem* pItem : pRoom->m_GetItemsOnWall(m_pWall))
            pItem->m_InvalidateDrawing();
        // The room's bounds take in the curve's band, and the floor's title
        // is placed from them.
        pRoom->m_ComputeBounds();
    }
    pInterface->m_RedrawAll();
}

// False means a control was dragged and the edit goes on, even if the data was missing and nothing
// was rebuilt. The chosen handle is left as it is.
bool WallCurveEdit::m_OnRelease(CZORInterface* pInterface)
{
    if (m_nHandle == kNone)
        return true;
    CZORData* pData = pInterface != nullptr ? pInterface->m_GetData() : nullptr;
    if (m_pWall != nullptr && pData != nullptr) {
        m_pWall->m_SetCurve(m_pWall->m_GetStartHandle(), m_pWall->m_GetEndHandle(),
                            pData->m_GetInternalWallThickness(), pData->m_GetExternalWallThickness());
        if (CRoom* pRoom = m_pWall->m_GetRoom())
            pRoom->m_ComputeBounds();
    }
    return false;
}

} // namespace Quorin
