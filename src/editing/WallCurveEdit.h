#pragma once

// The running shaping of a curved wall: which of its three controls the
// pointer drags (the start handle, the end handle or the middle control),
// and what a drag step does to the wall's handle transforms.

#include "geometry/MPoint.h"

class CNormalWall;
class CZORInterface;
class PointerEvents;

namespace Quorin {

class WallCurveEdit {
public:
    // Control kinds as the click items name them.
    static constexpr int kNone = -1;
    static constexpr int kStartHandle = 54;
    static constexpr int kEndHandle = 55;
    static constexpr int kMiddle = 56;

    // The pointer routing (may be null) drives the edit until it ends; it
    // forgets the edit when the edit goes.
    WallCurveEdit(CNormalWall* pWall, PointerEvents* pRouter) : m_pWall(pWall), m_pRouter(pRouter) {}
    ~WallCurveEdit();
    // The routing goes first: the edit no longer tells it.
    void m_ForgetRouter() { m_pRouter = nullptr; }

    WallCurveEdit(const WallCurveEdit&) = delete;
    WallCurveEdit& operator=(const WallCurveEdit&) = delete;

    CNormalWall* m_GetWall() const { return m_pWall; }
    int m_GetHandle() const { return m_nHandle; }
    void m_SetHandle(int nKind) { m_nHandle = nKind; }
    // The dragged control follows the plan point; the curve, its outline and
    // the drawings of the wall's items follow it.
    void m_OnDrag(CZORInterface* pInterface, const CMPoint& pt);
    // After a handle drag the curve is worked out once more; a release that
    // dragged no handle ends the edit (answers true: the caller ends it).
    bool m_OnRelease(CZORInterface* pInterface);

    // The proposed handle q turned more than 5 degrees from the default p,
    // or its end further than the tolerance from p stretched to q's length.
    static bool m_DirectionDiffers(const CMVector& p, const CMVector& q, int nTolerance);
    static bool m_LengthDiffers(const CMVector& p, const CMVector& q, int nTolerance);
    // q kept when it turns away from p; otherwise p's direction, with q's
    // length only when that differs from p's by the tolerance or more.
    static CMVector m_SnapHandle(const CMVector& p, const CMVector& q, int nTolerance);

private:
    CNormalWall* m_pWall;
    PointerEvents* m_pRouter;
    int m_nHandle = kNone;
};

} // namespace Quorin
