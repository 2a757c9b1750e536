// CRoomCreator_Edit, part: presses on the creator's handles, drags, hovers
// and releases, which turn into corners.

#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCGeometry.h"

#include "app/ZORInterface.h"
#include "geometry/Mapping.h"
#include "model/NormalWall.h"
#include "model/Wall.h"
#include "model/WallSection.h"

#include <algorithm>
#include <cmath>

namespace {

using RCGeometry::Perpendicular;

// A release this close to its press on a handle is a tap (pixels).
constexpr int kTapPixels = 3;
// The dragger keeps to the last corner within this (pixels), at least.
constexpr int kNearStartPixels = 16;
// The moving corner trails the pointer by this (pixels).
constexpr int kTrailPixels = 60;
// A plain click counts on a grabber's line within this (pixels).
constexpr int kLinePixels = 49;
// A plain click acts on a line only beyond this along it.
constexpr int kBeyondGrabber = 200;
// A grabber's line reaches this beyond the thickness.
constexpr int kGrabberLine = 900;
// An offered corner is hit within this of its point (pixels; 20 when menus
// dock).
constexpr int kCornerPixels = 8;
constexpr int kCornerPixelsDocked = 20;
// The snap history forgets a kind after this long (ms) and records it only
// at this speed (pixels per ms) or faster.
constexpr uint64_t kSnapMemory = 250;
constexpr double kFastPointer = 1.5;
// The start on the main wall proposes its first wall this long.
constexpr int kStartProposal = 1000;

double PixelDistance(const CPoint& a, const CPoint& b)
{
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

} // namespace

// Notes what m_OnDrag and m_OnRelease need: the kind of press, and its place in pixels to tell a
// tap from a drag. With a single real corner and no main wall, a grabber press settles the side of
// the first wall and then counts as a press on the dragger.
void CRoomCreator_Edit::m_OnPress(const CMPoint& pt, const CPoint& ptView, int nCode)
{
    // Only the grabbers and the dragger are pressed; a size label's press
    // changes nothing.
    if (nCode != kPressMainGrabber && nCode != kPressReverseGrabber && nCode != kPressDragger)
        return;
    const int nThickness = m_GetThickness();
    m_ptPressView = ptView;
    m_bSnapHasLine = false;
    CRCChosenCornerList& list = m_ChosenCorners;
    if (nCode == kPressMainGrabber || nCode == kPressReverseGrabber) {
        if (list.m_CountReal() == 1 && m_pMainWall == nullptr) {
            CRCChosenCorner& first = list.m_GetAt(list.m_GetFirstRealIndex());
            if (nCode == kPressMainGrabber) {
                m_bPositiveTurn = true;
            } else {
                // The other face becomes the main one, and the first corner is rebuilt from that
                // line's end. At a thickness of 100 the corner lies 50 off the face and its inner
                // point 100.
                m_lineMainFace = m_lineMainOtherFace;
                m_bPositiveTurn = false;
                const CMVector vHalf = Perpendicular(m_lineMainFace.m_vDir, nThickness / 2);
                first.m_ptCorner = m_lineMainFace.m_GetEndPoint() + vHalf;
                first.m_ptInner = first.m_ptCorner + vHalf;
            }
            // The span is read from the corners, so it has to follow the rebuilding above.
            m_SpanStart.m_SetDisplayPoint(first.m_GetPoint());
            m_SpanEnd.m_SetDisplayPoint(list.m_GetNext(list.m_GetFirstRealIndex()).m_GetPoint());
            m_nPressKind = kPressDragger;
            m_ptPointer = pt;
            m_UpdateAfterMove();
        } else {
            m_nPressKind = nCode;
        }
        m_bShowHint = false;
        // The side page and the pad keys stand aside while a grabber is
        // dragged; the release shows them again for the new last wall.
        if (m_pInterface)
            m_pInterface->m_ResetExtraToolbar();
        return;
    }
    if (nCode != kPressDragger)
        return;
    list.m_PopTrailingNonReal();
    m_nPressKind = kPressDragger;
    m_bChanged = true;
    m_bExplodeArmed = false;
    if (m_pInterface)
        m_pInterface->m_SetRoomCreatorUsed(true);
    // The first corner's mark is cleared before the span corners and trial lines are worked out
    // again, so that they start from the changed corner.
    if (list.m_CountReal() == 1 && list.m_GetFirst().m_bOnMainWall) {
        list.m_GetAt(list.m_GetFirstIndex()).m_bOnMainWall = false;
        m_SetSpanCorners(false);
        m_UpdateTrialLines();
    }
    if (m_pInterface)
        m_pInterface->m_ResetExtraToolbar();
}

// Works in three steps: picks the corner that moves, ages the last snap, and sets the point the
// search starts from. The recompute comes last because it builds on all three.
void CRoomCreator_Edit::m_OnDrag(const CMPoint& pt, uint64_t nTime, double dSpeed)
{
    CRCChosenCornerList& list = m_ChosenCorners;
    // The first drag finds no temporary corner yet, so the last one left after the potential ones
    // are dropped becomes the moving one. A size on the last real corner is reset unless the user
    // typed it.
    if (m_nPressKind == kPressDragger && list.m_GetSize() > 2 && list.m_GetTemporaryIndex() < 0) {
        list.m_PopTrailingPotential();
        list.m_GetLast().m_bTemp = true;
        const int nReal = list.m_GetLastRealIndex();
        if (nReal >= 0 && !list.m_GetAt(nReal).m_bUserTyped)
            list.m_GetAt(nReal).m_nUserSize = 0;
    }
    // The snap ages only while the pointer is off the snapped point. The first such move stamps
    // the time. Stamped at 1000, a move at 1251 clears the kind; an earlier one faster than 1.5
    // pixels per ms files the snap in the history, unless it is there already, and clears the kind
    // too.
    if (m_nPressKind != 0 && pt != m_LastSnap.m_ptSnapped) {
        if (m_LastSnap.m_nStamp == 0) {
            m_LastSnap.m_nStamp = nTime;
        } else if (nTime - m_LastSnap.m_nStamp > kSnapMemory) {
            m_LastSnap.m_nKind = 0;
        } else if (dSpeed > kFastPointer && !CRCSnap::m_IsInHistory(m_LastSnap, m_SnapHistory)) {
            m_SnapHistory.push_back(m_LastSnap);
            m_LastSnap.m_nKind = 0;
        }
    }
    m_ptDragger = pt;
    const CRCChosenCorner* pLast = list.m_GetLastReal();
    if (pLast != nullptr && m_nPressKind != 0) {
        const CZORMapping& mapping = m_GetMapping();
        // The larger of the two counts: at a thickness of 100 the radius is at least 200, even
        // when zoomed in so far that 16 pixels cover less.
        const int nNear = std::max(mapping.m_ScreenToWorldLength(kNearStartPixels), 2 * m_GetThickness());
        if (pLast->m_GetPoint().m_DistanceTo(pt) <= nNear) {
            m_ptDragger = m_ptSearchFrom = pLast->m_GetPoint();
        } else {
            const CMVector v = pt - pLast->m_GetPoint();
            // If 60 pixels stand for 300, a pointer 1000 from the corner puts the dragger at 700.
            // A pointer 250 away would give -50, which is raised to 0, so the dragger does not
            // fall behind the corner.
            const int nBack = mapping.m_ScreenToWorldLength(kTrailPixels);
            m_ptDragger = m_ptSearchFrom = pLast->m_GetPoint() + CMVector(v, std::max(0, v.m_GetLength() - nBack));
        }
    }
    m_Recompute(m_GetFloorCount() == 0);
}

// A hover asks for a redraw only before the first real corner, and then only within four
// thicknesses of the trial line.
void CRoomCreator_Edit::m_OnHover(const CMPoint& pt)
{
    if (m_ChosenCorners.m_CountReal() == 0 && m_lineTrial.m_GetDistanceTo(pt) < 4 * m_GetThickness())
        m_Redraw();
}

// Takes the first case that fits: no real corner yet, a tap on a handle, a return to the first
// corner, a click with no handle pressed, and last the end of a drag. Each path finishes with
// m_EndRelease, here or in the method it calls. That resets the press kind, so the kind must be
// read before.
void CRoomCreator_Edit::m_OnRelease(const CMPoint& pt, const CPoint& ptView, int nCode)
{
    const int nThickness = m_GetThickness();
    CRCChosenCornerList& list = m_ChosenCorners;
    m_SnapHistory.clear();
    m_Snap.m_nKind = 0;
    if (list.m_CountReal() == 0) {
        m_StartAtRelease(pt, ptView, nCode);
        return;
    }
    if (m_nPressKind != 0 && PixelDistance(m_ptPressView, ptView) <= kTapPixels) {
        m_OnHandleTap(pt);
        return;
    }
    const CRCChosenCorner* pMoving = list.m_GetTemporary();
    // During a drag the moving corner trails the pointer, so its own point is searched from when
    // there is one.
    const CMPoint s = m_Search(pMoving ? pMoving->m_GetPoint() : pt, list.m_GetLastRealIndex()).m_ptSnapped;
    const CRCChosenCorner* pFirst = list.m_GetFirstReal();
    // Closing takes at least three real corners and a point nearer to the first than two
    // thicknesses, which is 200 at a thickness of 100. The last corner is placed before completion
    // is asked for.
    if (list.m_CountReal() > 2 && pFirst && s.m_DistanceTo(pFirst->m_GetPoint()) < 2 * nThickness) {
        m_MoveCurrentCorner(s);
        m_Redraw();
        if (m_pInterface)
            m_pInterface->m_PostCreatorCommand(this, &CZORInterface::m_ForceCompleteRoom);
        m_EndRelease();
        return;
    }
    if (m_nPressKind == 0) {
        const int nPixels = m_bDocked ? kCornerPixelsDocked : kCornerPixels;
        CRCAvailableCorner* pCorner = nCode == 58 ? m_FindAvailableCornerAt(pt, nPixels) : nullptr;
        if (pCorner != nullptr) {
            // A starting corner has no use once the room has begun, so a click on one moves
            // nothing.
            if (!pCorner->m_IsStartingCorner()) {
                m_MoveCurrentCorner(s);
                m_Redraw();
            }
        } else {
            if (m_OnPlainClick(pt))
                m_Redraw();
            if (m_pInterface)
                m_pInterface->m_SetRoomCreatorUsed(true);
            m_bChanged = true;
        }
        m_EndRelease();
        return;
    }
    // With one real corner the drag sets the second in any case. Later the point must leave the
    // last wall, by a full thickness sideways or by more than that back past its start. At a
    // thickness of 100, a point 60 off the wall and 500 along it sets no corner.
    bool bMove = list.m_CountReal() == 1;
    if (!bMove) {
        const int nLast = list.m_GetLastRealIndex();
        const CLine lastWall(list.m_GetPrevious(nLast).m_GetPoint(), list.m_GetAt(nLast).m_GetPoint());
        bMove = lastWall.m_GetDistanceTo(s) >= nThickness || lastWall.m_GetDistanceAlong(s) < -nThickness;
    }
    if (bMove) {
        m_MoveCurrentCorner(s);
        m_Redraw();
    }
    m_EndRelease();
}

// The press kind goes back to 0 first, so that the recompute and the pages shown after it find no
// drag in progress.
void CRoomCreator_Edit::m_EndRelease()
{
    m_nPressKind = 0;
    m_Recompute(m_GetFloorCount() == 0);
    // The side page and the pad for the new last wall.
    if (m_pInterface) {
        m_pInterface->m_ShowRoomCreatorPages();
        m_pInterface->m_ShowExtraToolbar();
    }
}

// Starts the room in one of three ways: by copying a room, from an available corner on another
// floor, or from a point on the main centre line. The second half tells from the changed size of
// the list that a start was made, so a way that fails must leave the list as it was.
void CRoomCreator_Edit::m_StartAtRelease(const CMPoint& pt, const CPoint& /*ptView*/, int nCode)
{
    const int nThickness = m_GetThickness();
    CRCChosenCornerList& list = m_ChosenCorners;
    const int nBefore = list.m_GetSize();
    CRCAvailableCorner* pCorner =
        nCode == 58 ? m_FindAvailableCornerAt(pt, m_bDocked ? kCornerPixelsDocked : kCornerPixels) : nullptr;
    if (m_bCopyMode) {
        // A click without a drag leaves the dragger where it was: the room
        // copied is the one under the click.
        m_ptDragger = pt;
        m_PickRoomToCopy(m_pFloor, &m_GetMapping(), m_ptDragger);
    } else if (pCorner != nullptr) {
        if (pCorner->m_IsOtherFloor()) {
            // Copied, because the call changes the corner list and reports it through
            // m_OnCornersChanged while still using the corner.
            CRCAvailableCorner corner = *pCorner;
            m_StartFromAvailableCorner(corner);
        }
    } else {
        const CRCSnap snap = m_Search(pt, -1);
        m_ptPointer = snap.m_ptSnapped;
        // The point must lie within a thickness of the centre line; a line without direction
        // cannot carry a start.
        if (m_lineMainCentre.m_GetDistanceTo(m_ptPointer) < nThickness && !m_lineMainCentre.m_vDir.m_IsZero()) {
            // The potential corner goes in ahead of the real one, 1000 from it at right angles to
            // the main face.
            CRCChosenCorner potential(this,
                                      m_ptPointer + Perpendicular(m_lineMainFace.m_vDir, kStartProposal), nThickness);
            potential.m_bPot = true;
            list.m_Append(potential);
            list.m_Append(CRCChosenCorner(this, m_ptPointer, nThickness));
        }
    }
    if (list.m_GetSize() != nBefore) {
        m_bPositiveTurn = m_GetTurnSense();
        m_OnCornersChanged();
        if (m_GetSpanEnd() >= 0 && list.m_CountReal() >= 1) {
            const int nFirst = list.m_GetFirstRealIndex();
            const CRCChosenCorner& first = list.m_GetAt(nFirst);
            const CMVector v = list.m_GetNext(nFirst).m_GetPoint() - first.m_GetPoint();
            if (!v.m_IsZero()) {
                // A further corner is proposed from the first real one towards its neighbour, 1100
                // away at a thickness of 100. Two equal points give no direction, hence the test
                // above.
                list.m_Append(CRCChosenCorner(this, first.m_GetPoint() + CMVector(v, nThickness + kStartProposal),
                                              nThickness));
                m_OnCornersChanged();
                m_Recompute(m_GetFloorCount() == 0);
                m_WorkOutCompletion(nullptr);
            }
        }
        m_Redraw();
    }
    if (m_pInterface)
        m_pInterface->m_UpdateToolbars();
    m_EndRelease();
}

// Sets the main lines along the two perimeter sections that meet at the corner, then adds a
// potential corner where the two faces cross and a real one on the centre line. Without a normal
// wall, a valid section or a section before it, the list stays untouched, which m_StartAtRelease
// reads as no start.
void CRoomCreator_Edit::m_StartFromAvailableCorner(CRCAvailableCorner& corner)
{
    const int nThickness = m_GetThickness();
    m_ptPointer = corner.m_GetPoint();
    CWall* pWall = corner.m_GetWall();
    const CNormalWall* pNormal = pWall ? pWall->m_GetNormalWall() : nullptr;
    const int nSection = corner.m_GetSection();
    if (pNormal == nullptr || nSection < 0 || nSection >= pNormal->m_GetSectionCount())
        return;
    // The corner lies where the perimeter turns from the section before it
    // onto its own section: the room starts along both.
    const CWallSection* pSection = pNormal->m_GetSection(nSection);
    const CWallSection* pBefore = pSection->m_GetPrevPerimeterSection();
    if (pBefore == nullptr)
        return;
    const int nHalf = nThickness / 2;
    const auto inwards = [nHalf](const CLine& line) { return line + Perpendicular(line.m_vDir, -nHalf); };
    m_lineMainFace = inwards(pSection->m_GetLine());
    m_lineMainOtherFace = inwards(pBefore->m_GetLine());
    m_lineMainCentre = inwards(m_lineMainFace);
    CRCChosenCorner inner(this, m_lineMainFace.m_Intersection(m_lineMainOtherFace), nThickness);
    inner.m_bPot = true;
    m_ChosenCorners.m_Append(inner);
    m_ChosenCorners.m_Append(CRCChosenCorner(this, RCGeometry::FootOn(m_lineMainCentre, m_ptPointer), nThickness));
    m_OnCornersChanged();
}

// Turns a tap into a whole wall added by step, 1 for the main grabber and 2 for the other. A tap
// on the dragger, or one without a span end, fixes the moving corner where it stands instead.
void CRoomCreator_Edit::m_OnHandleTap(const CMPoint& pt)
{
    const CZORMapping& mapping = m_GetMapping();
    if (m_IsFloorRemovable() && m_ChosenCorners.m_CountReal() == 1) {
        // The press kind cannot tell the grabbers apart here, since m_OnPress may have turned it
        // into the dragger's; the tap's place decides.
        m_AddWallByStep(m_rcMainGrabber.PtInRect(mapping.m_WorldToScreen(pt)) ? 1 : 2, true);
    } else if (m_nPressKind == kPressDragger || m_GetSpanEnd() < 0) {
        if (const CRCChosenCorner* pMoving = m_ChosenCorners.m_GetTemporary()) {
            // Kept as a value of its own, since m_MoveCurrentCorner takes a reference and changes
            // the corners.
            const CMPoint ptAt = pMoving->m_GetPoint();
            m_MoveCurrentCorner(ptAt);
            m_Redraw();
        }
        m_EndRelease();
        return;
    } else {
        m_AddWallByStep(m_nPressKind == kPressMainGrabber ? 1 : 2, m_IsFloorRemovable());
    }
    m_Redraw();
    m_EndRelease();
}

// Tests the click against the main grabber's line, then the reverse one's, then the last wall, and
// the first match gives the target. Returns true when the corners were changed; otherwise the
// dragger goes back to the last real corner.
bool CRoomCreator_Edit::m_OnPlainClick(const CMPoint& pt)
{
    const int nThickness = m_GetThickness();
    const CZORMapping& mapping = m_GetMapping();
    CRCChosenCornerList& list = m_ChosenCorners;
    const int nLast = list.m_GetLastRealIndex();
    if (nLast < 0)
        return false;
    const CMPoint ptLast = list.m_GetAt(nLast).m_GetPoint();
    const int nLineLength = nThickness + kGrabberLine;
    const int nNear = mapping.m_ScreenToWorldLength(kLinePixels);
    const int nTrail = mapping.m_ScreenToWorldLength(kTrailPixels);
    const CMPoint ptMain = mapping.m_ScreenToWorld(m_rcMainGrabber.CenterPoint());
    const CMPoint ptReverse = mapping.m_ScreenToWorld(m_rcReverseGrabber.CenterPoint());
    const CMPoint ptMitre = list.m_GetAt(nLast).m_lineMitre.m_GetMidPoint();
    const CMVector vMain = ptMain - ptLast;
    const CMVector vReverse = ptReverse - ptMitre;
    const CLine lineMain(ptMain, CMVector(vMain, nLineLength));
    const CLine lineReverse(ptReverse, CMVector(vReverse, nLineLength));
    const int d1 = vMain.m_IsZero() ? 0 : lineMain.m_GetDistanceAlong(pt);
    const int d2 = vReverse.m_IsZero() ? 0 : lineReverse.m_GetDistanceAlong(pt);
    std::optional<CMPoint> target;
    if (!vMain.m_IsZero() && d1 > kBeyondGrabber && lineMain.m_GetDistanceTo(pt) <= nNear) {
        m_nPressKind = kPressMainGrabber;
        // The distance is measured from the grabber but laid off from the corner: 700 along with a
        // trail of 300 puts the target 1000 from the corner.
        target = ptLast + CMVector(vMain, d1 + nTrail);
    } else if (!vReverse.m_IsZero() && d2 > kBeyondGrabber && lineReverse.m_GetDistanceTo(pt) <= nNear) {
        m_nPressKind = kPressReverseGrabber;
        target = ptMitre + CMVector(vReverse, d2 + nTrail);
        // The reverse wall leaves from the middle of the mitre, so the corner moves there before
        // the search runs from it.
        list.m_GetAt(nLast).m_ptCorner = ptMitre;
    } else if (list.m_CountReal() >= 2) {
        const CLine lastWall(list.m_GetPrevious(nLast).m_GetPoint(), ptLast);
        const int h = lastWall.m_GetDistanceAlong(pt);
        if (lastWall.m_GetDistanceTo(pt) <= nNear) {
            // Further than 200 from the wall's start the click sets a new end for the wall.
            // Nearer, or behind the start, it takes the last corner back, provided more than two
            // real corners or a main wall are there.
            if (h > kBeyondGrabber) {
                m_nPressKind = kPressDragger;
                list.m_PopTrailingPotential();
                list.m_GetLast().m_bTemp = true;
                const int nReal = list.m_GetLastRealIndex();
                if (nReal >= 0 && !list.m_GetAt(nReal).m_bUserTyped)
                    list.m_GetAt(nReal).m_nUserSize = 0;
                const CMPoint ptFrom = nReal >= 0 ? list.m_GetAt(nReal).m_GetPoint() : ptLast;
                target = ptFrom + CMVector(lastWall.m_vDir, h);
            } else if (list.m_CountReal() > 2 || m_pMainWall != nullptr) {
                // Marking the corner as temporary lets m_DropLastCorner remove it with the
                // trailing corners that are not real.
                list.m_GetAt(nLast).m_bTemp = true;
                m_DropLastCorner();
                return true;
            }
        }
    }
    if (!target) {
        m_ptDragger = m_ptSearchFrom = ptLast;
        return false;
    }
    const CRCSnap snap = m_Search(*target, list.m_GetLastRealIndex());
    m_ptPointer = snap.m_ptSnapped;
    m_UpdateAfterMove();
    // The corner stands where the click put it: the release's end must not
    // take it away as a corner still following the pointer.
    if (CRCChosenCorner* pMoving = list.m_GetTemporary()) {
        pMoving->m_nMethod = snap.m_nKind;
        pMoving->m_bTemp = false;
    }
    if (const CRCChosenCorner* pReal = list.m_GetLastReal())
        m_ptDragger = m_ptSearchFrom = pReal->m_GetPoint();
    m_bPositiveTurn = m_GetTurnSense();
    m_OnCornersChanged();
    return true;
}

// Fixes the moving corner with the kind of snap that placed it. The press kind is left set to a
// grabber's, so callers have to finish with m_EndRelease. The temporary mark is cleared after the
// update, since m_GetTemporary finds the corner by it.
void CRoomCreator_Edit::m_MoveCurrentCorner(const CMPoint& pt)
{
    m_nPressKind = kPressMainGrabber;
    const CRCSnap snap = m_Search(pt, m_ChosenCorners.m_GetLastRealIndex());
    m_ptPointer = snap.m_ptSnapped;
    m_UpdateAfterMove();
    if (CRCChosenCorner* pMoving = m_ChosenCorners.m_GetTemporary()) {
        pMoving->m_bTemp = false;
        pMoving->m_nMethod = snap.m_nKind;
    }
    m_bPositiveTurn = m_GetTurnSense();
    m_OnCornersChanged();
    m_bChanged = true;
}

// Removes the trailing corners that are not real and moves the pointer to the new last one; an
// emptied list leaves the pointer as it was.
void CRoomCreator_Edit::m_DropLastCorner()
{
    m_nPressKind = 0;
    m_ChosenCorners.m_PopTrailingNonReal();
    if (!m_ChosenCorners.m_IsEmpty())
        m_ptPointer = m_ChosenCorners.m_GetLast().m_GetPoint();
    m_UpdateAfterMove();
    m_bPositiveTurn = m_GetTurnSense();
    m_OnCornersChanged();
}
