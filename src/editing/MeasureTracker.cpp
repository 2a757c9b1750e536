/*
 * Drags one end point of a measure. The constructor keeps how the point was held at the press, and
 * the angle across the measure. Each drag step then ties the point to a nearby wall that runs
 * across, or sets it at the pointer, and asks for a redraw. The end of the drag brings measures
 * and titles up to date and compares the point with the kept state to decide whether a step is
 * recorded. The two drawing methods pick the measure set by the room's view mode.
 */
#include "editing/MeasureTracker.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "geometry/MPoint.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"
#include "model/Measures.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/Wall.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// A wall runs across the measure when its direction is within this of the
// cross angle, either way.
constexpr double kAcross = 0.01;
// The point attaches to a wall nearer than this, in screen pixels.
constexpr int kAttachPixels = 8;
// The view mode of a room whose energy-survey settings are shown.
constexpr int kEPCSettingsMode = 2;

// A wall may run in either direction, so the cross angle and its opposite both count. With a cross
// angle of pi/2, walls at pi/2 + 0.005 and at 3 pi/2 pass, while one at pi/2 + 0.02 does not.
bool RunsAcross(const CWall& wall, double dCross)
{
    const double dAngle = wall.m_GetAngleAt(0);
    return std::abs(NormaliseAngle(dAngle - dCross)) < kAcross ||
           std::abs(NormaliseAngle(dAngle - (dCross + std::numbers::pi))) < kAcross;
}

} // namespace

// A null point or line is accepted: the start values fall back to defaults and m_OnDrag then does
// nothing. A measure lying along angle 0 gets a cross angle of pi/2.
CMeasureTracker::CMeasureTracker(CNamedArea* pArea, CMeasureLine* pLine, CMeasurePoint* pPoint)
    : m_ptStartPoint(pPoint ? pPoint->m_GetPos() : CMPoint())
    , m_pArea(pArea)
    , m_pLine(pLine)
    , m_pPoint(pPoint)
    , m_pStartWall(pPoint ? pPoint->m_GetWall() : nullptr)
    , m_nStartKind(pPoint ? pPoint->m_GetKind() : 0)
    , m_bStartFixed(pPoint ? pPoint->m_IsFixed() : false)
{
    // The walls across the measure are judged by the measure as it lay at
    // the press: the dragged point itself would tilt it step by step.
    if (pLine != nullptr)
        m_dCross = NormaliseAngle(pLine->m_GetLine().m_vDir.m_GetAngle() + std::numbers::pi / 2);
}

template<typename Walls>
bool CMeasureTracker::m_AttachToWallIn(const Walls& walls, double dCross, const CMPoint& pt,
                                       const CZORMapping& mapping)
{
    for (const auto& pWall : walls) {
        if (!RunsAcross(*pWall, dCross))
            continue;
        // The plan distance is turned into pixels first, so the limit holds on screen whatever the
        // zoom: 7 pixels attaches, 8 does not.
        if (mapping.m_WorldToScreenLength(pWall->m_GetLine().m_GetDistanceTo(pt)) < kAttachPixels) {
            m_pPoint->m_AnchorToWall(pWall.get());
            // On the wall it was held by at the press the point is not fixed; on a different wall
            // it is.
            m_pPoint->m_SetFixed(pWall.get() != m_pStartWall);
            return true;
        }
    }
    return false;
}

int CMeasureTracker::m_OnDrag(CZORInterface* pInterface, Quorin::EditorOverlayView* /*pOverlay*/,
                              Quorin::EditorMainView* /*pMain*/, const CMPoint& pt, int /*nFlag*/)
{
    CRoom* pRoom = m_pArea ? m_pArea->m_GetRoom() : nullptr;
    CZORMapping* pMapping = pInterface ? pInterface->m_GetMapping() : nullptr;
    if (pRoom == nullptr || m_pLine == nullptr || m_pPoint == nullptr || pMapping == nullptr)
        return 0;
    // The room's own walls are tried before the extra ones, and the first match wins even if a
    // later wall is nearer. With no match the point goes to the pointer, fixed unless that is
    // exactly where it started.
    if (!m_AttachToWallIn(pRoom->m_GetWalls(), m_dCross, pt, *pMapping) &&
        !m_AttachToWallIn(pRoom->m_GetExtraWalls(), m_dCross, pt, *pMapping))
        m_pPoint->m_SetAtPoint(pt, !(pt == m_ptStartPoint));
    pInterface->m_RedrawAll();
    return 0;
}

// Position alone is not enough: a point can lie where it did and yet be tied to another wall or
// held in another way.
bool CMeasureTracker::m_HasChangedPoint() const
{
    return m_pPoint->m_GetWall() != m_pStartWall || m_pPoint->m_GetKind() != m_nStartKind ||
           m_pPoint->m_IsFixed() != m_bStartFixed || !(m_pPoint->m_GetPos() == m_ptStartPoint);
}

int CMeasureTracker::m_OnEnd(CZORInterface* pInterface, const CMPoint& /*pt*/)
{
    if (pInterface == nullptr || m_pArea == nullptr || m_pPoint == nullptr)
        return 0;
    pInterface->m_RedrawAll();
    // This refresh runs even for an unchanged point; only the recorded step depends on the
    // comparison.
    m_pArea->m_RecalculateMeasures();
    if (CRoom* pRoom = m_pArea->m_GetRoom())
        pRoom->m_ComputeTitleAreas();
    if (CRoomItemTitleRoom* pTitle = m_pArea->m_GetTitleItem())
        pTitle->m_InvalidateDrawing();
    // A release that left the point as it was records nothing.
    if (m_HasChangedPoint())
        pInterface->m_SetChanged(CString(L"Move measure"));
    return 0;
}

void CMeasureTracker::m_Draw(CZORDrawing& drawing, CZORMapping* /*pMapping*/, bool /*bFlag*/,
                             CZORInterface* pInterface)
{
    CRoom* pRoom = m_pArea ? m_pArea->m_GetRoom() : nullptr;
    if (pRoom == nullptr)
        return;
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = drawing.m_CreateTextMeasurer();
    // Mode 2 draws the second measure set and other modes the first, the same split that
    // m_DrawExtras makes.
    const int nSet = pRoom->m_GetViewMode() == kEPCSettingsMode ? 2 : 1;
    m_pArea->m_DrawMeasures(drawing, pMeasurer.get(), true, nSet,
                            pInterface ? pInterface->m_GetSelectedRoomItem() : nullptr);
}

void CMeasureTracker::m_DrawExtras(CZORDrawing& /*drawing*/, CZORMapping* pMapping, bool /*bFlag*/,
                                   CZORInterface* pInterface)
{
    CRoom* pRoom = m_pArea ? m_pArea->m_GetRoom() : nullptr;
    if (pRoom == nullptr || pMapping == nullptr)
        return;
    const CZORObject* pSelected = pInterface ? pInterface->m_GetSelectedRoomItem() : nullptr;
    if (pRoom->m_GetViewMode() == kEPCSettingsMode) {
        m_pArea->m_UpdateItemMeasures2(pMapping, false, pSelected);
    } else {
        // The first set is placed before its item measures are updated; the branch above makes no
        // such call.
        m_pArea->m_PlaceMeasures(pMapping, 1);
        m_pArea->m_UpdateItemMeasures1(pMapping, false, pSelected);
    }
}
