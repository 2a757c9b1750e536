// CRoomCreator_Edit, part: the starts, the recompute that runs after every
// change of the corners or the pointer, and the plain answers.

#include "roomcreator/RoomCreatorEdit.h"

#include "roomcreator/RCCompletion.h"
#include "roomcreator/RCGeometry.h"

#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "editing/RoomCalculatorEditor.h"
#include "geometry/Mapping.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

#include <cstdlib>

namespace {

using RCGeometry::Perpendicular;

// The thickness without a plan.
constexpr int kDefaultThickness = 100;
// The proposal beyond the thickness of a wall of the first corner.
constexpr int kProposalBeyond = 900;

// The plain mapping when the creator has neither an interface nor a saved one.
CZORMapping& FallbackMapping()
{
    // Built on the first call and shared by every creator that falls back to it, so a change made
    // through the returned reference stays for later callers.
    static CZORMapping s_mapping;
    return s_mapping;
}

} // namespace

// Fills the hook table with calls back into this creator. The lambdas hold a bare this, so the
// hooks may be called only while the creator lives. The interface may be null, which is why the
// hook that uses it tests it at the time of the call.
void CRoomCreator_Edit::m_Attach(CZORInterface* pInterface)
{
    m_pInterface = pInterface;
    m_Hooks.m_TakeBackCornerAt = [this](const CMPoint& pt) { return m_TakeBackCornerAt(pt); };
    m_Hooks.m_ReleaseAt = [this](const CMPoint& pt, const CPoint& ptView, int nCode) {
        m_OnRelease(pt, ptView, nCode);
    };
    // With no floor the recompute is forced, so the available corners are collected even when
    // there is neither a main wall nor a chosen corner.
    m_Hooks.m_Recompute = [this]() { m_Recompute(m_pFloor == nullptr); };
    m_Hooks.m_CornersChanged = [this]() { m_OnCornersChanged(); };
    m_Hooks.m_AfterMove = [this]() { m_UpdateAfterMove(); };
    m_Hooks.m_ClearPending = [this]() { m_nPressKind = 0; };
    m_Hooks.m_StartFromAvailableCorner = [this](CRCAvailableCorner& corner) { m_StartFromAvailableCorner(corner); };
    m_Hooks.m_MarkUsed = [this]() {
        if (m_pInterface)
            m_pInterface->m_SetRoomCreatorUsed(true);
    };
    // The animations run on the interface's animation timer.
    m_Hooks.m_StartGrabberAnimation = [this]() { m_StartGrabberAnimation(); };
    m_Hooks.m_StartExplode = [this]() { m_StartExplode(); };
}

// ---- plain answers ----

int CRoomCreator_Edit::m_GetThickness() const
{
    const CZORData_Edit* pData = m_pInterface ? m_pInterface->m_GetDataEdit() : nullptr;
    return pData ? pData->m_GetInternalWallThickness() : kDefaultThickness;
}

// The live mapping of the interface wins over the copy saved at a start, and the shared plain one
// comes last. There is thus always a mapping to return, and the reference can point to a different
// object once an interface is set or a start saves a new copy.
CZORMapping& CRoomCreator_Edit::m_GetMapping() const
{
    if (m_pInterface && m_pInterface->m_GetMapping())
        return *m_pInterface->m_GetMapping();
    return m_pSavedMapping ? *m_pSavedMapping : FallbackMapping();
}

bool CRoomCreator_Edit::m_IsOnMainFloor() const
{
    // A creator without a floor counts as being on the main floor.
    return m_pFloor == nullptr || m_pFloor->m_IsMainFloor();
}

bool CRoomCreator_Edit::m_IsFloorRemovable() const
{
    const CZORData_Edit* pData = m_pInterface ? m_pInterface->m_GetDataEdit() : nullptr;
    return pData && pData->m_IsCurrentFloorRemovable();
}

int CRoomCreator_Edit::m_GetFloorCount() const
{
    const CZORData_Edit* pData = m_pInterface ? m_pInterface->m_GetDataEdit() : nullptr;
    return pData ? pData->m_GetFloorCount() : 0;
}

bool CRoomCreator_Edit::m_CanUndo() const
{
    // Without a main wall and with a floor that can't be removed, it takes a third real corner:
    // two real corners answer false, three answer true.
    return m_pMainWall != nullptr || m_IsFloorRemovable() || m_ChosenCorners.m_CountReal() > 2;
}

CMRect CRoomCreator_Edit::m_GetExtent() const
{
    CMRect rc;
    bool bAny = false;
    for (int i = 0; i < m_ChosenCorners.m_GetSize(); ++i) {
        const CRCChosenCorner& c = m_ChosenCorners.m_GetAt(i);
        if (!c.m_IsReal())
            continue;
        // The first real corner starts the rectangle by itself, so the place of a default
        // rectangle never enters the extent. Moving and proposed corners are left out above.
        if (bAny)
            rc.m_ExtendTo(c.m_GetPoint());
        else
            rc = CMRect(c.m_GetPoint(), c.m_GetPoint());
        bAny = true;
    }
    // Before the first real corner the main wall's band stands in. With no band points either, the
    // caller gets a default rectangle.
    if (!bAny && m_pMainWall != nullptr && m_MainWallBand.m_GetCount() > 0)
        return m_MainWallBand.m_rcBounds;
    return rc;
}

void CRoomCreator_Edit::m_Redraw() const
{
    if (m_pInterface)
        m_pInterface->m_RedrawAll();
}

CRCSnap CRoomCreator_Edit::m_Search(const CMPoint& pt, int nIndex) const
{
    return CRCSnap::m_Search(*this, m_GetMapping(), pt, nIndex, m_IsOnMainFloor(), m_GetThickness());
}

// Gives the corner the matched wall's direction only when the snap is of the slanted kind or the
// corner is nearer to the wall's start than one thickness. Otherwise the corner's old direction
// stays, so the caller has to clear it first, as m_Recompute does.
void CRoomCreator_Edit::m_TakeSnapDirection(CRCChosenCorner& corner, const CRCSnap& snap) const
{
    const CWall* pWall = snap.m_pMatched != nullptr ? snap.m_pMatched->m_GetWall() : nullptr;
    if (pWall == nullptr || snap.m_nKind == 0)
        return;
    if (snap.m_nKind == CRCSnap::kSlantedWall ||
        corner.m_GetPoint().m_DistanceTo(pWall->m_GetStart()) < m_GetThickness())
        corner.m_vSnappedTo = pWall->m_GetDirection();
}

// ---- starts ----

void CRoomCreator_Edit::m_Prepare()
{
    // Without plan data the count is 0 and neither start runs. One floor gets the preset room, and
    // two or more get the empty start.
    const int nFloors = m_GetFloorCount();
    if (nFloors == 1)
        m_StartWithPresetRoom();
    else if (nFloors > 1)
        m_StartEmpty();
}

void CRoomCreator_Edit::m_StartEmpty()
{
    const int nThickness = m_GetThickness();
    m_ChosenCorners.m_Clear();
    // The new copy is built before the old one is released, so this holds even when m_GetMapping
    // returns the saved mapping itself.
    m_pSavedMapping = std::make_unique<CZORMapping>(m_GetMapping());
    m_bChanged = true;
    m_lineMainCentre = CLine();
    m_lineTrial = m_lineTrialInner = m_lineTrialOuter = CLine();
    m_bSnapHasLine = false;
    m_nCurrentWallLength = 0;
    m_bCopyMode = false;
    m_nPressKind = 0;
    m_bPositiveTurn = true;
    m_bCanClose = true;
    m_SpanStart = CRCAvailableCorner(this, nullptr, 0, true, false, false, false, nThickness);
    m_SpanEnd = CRCAvailableCorner(this, nullptr, 0, false, true, false, false, nThickness);
    m_AvailableCorners.clear();
    m_Snap = CRCSnap();
    m_LastSnap = CRCSnap();
    // Has to come last: it collects corners and recomputes, and so reads the corners, snaps, span
    // ends and press kind reset above. The zero lines tell it to keep the stored faces.
    m_SetMainWallBand(false, CLine(), CLine());
}

// Lays out a first wall in fixed coordinates with no wall of the plan behind it. The corners lie
// on centre lines, 2100 apart from (2050, 50) to (-50, 50), while their inner points (2000, 0) and
// (0, 0) are 2000 apart. The difference is half of a thickness of 100 at either end.
void CRoomCreator_Edit::m_StartWithPresetRoom()
{
    const int nThickness = m_GetThickness();
    m_ChosenCorners.m_Clear();
    m_pSavedMapping = std::make_unique<CZORMapping>(m_GetMapping());
    // A wall standing in for the main wall, from x = 2000 to 2100.
    m_lineMainFace = CLine(CMPoint(2100, 0), CMPoint(2100, -2000));
    // The centre line lies 50 inside the face at x = 2100 and runs 50 past both its ends.
    m_lineMainCentre = CLine(CMPoint(2050, 50), CMPoint(2050, -2050));
    // This leading corner goes in first, so that the first real corner has a predecessor. It
    // stands 1000 from (2050, 50), the same as a thickness of 100 plus kProposalBeyond.
    CRCChosenCorner potential(this, CMPoint(2050, -950), nThickness);
    potential.m_bPot = true;
    CRCChosenCorner first(this, CMPoint(2050, 50), nThickness);
    first.m_ptInner = CMPoint(2000, 0);
    CRCChosenCorner second(this, CMPoint(-50, 50), nThickness);
    second.m_ptInner = CMPoint(0, 0);
    m_ChosenCorners.m_Append(potential);
    m_ChosenCorners.m_Append(first);
    m_ChosenCorners.m_Append(second);
    m_SpanStart.m_SetDisplayPoint(CMPoint(2050, 50));
    m_SpanEnd.m_SetDisplayPoint(CMPoint(2050, -950));
    m_ptDragger = CMPoint(2050, 50);
    m_ptSearchFrom = CMPoint(2050, 50);
    // Moves m_ptSearchFrom on to the last real corner, so the band set next collects its corners
    // from there and not from the point assigned just above.
    m_OnCornersChanged();
    m_SetMainWallBand(true, CLine(), CLine());
}

void CRoomCreator_Edit::m_StartFromWall()
{
    const int nThickness = m_GetThickness();
    m_ChosenCorners.m_Clear();
    m_pSavedMapping = std::make_unique<CZORMapping>(m_GetMapping());
    CZORData_Edit* pData = m_pInterface ? m_pInterface->m_GetDataEdit() : nullptr;
    if (pData)
        pData->m_LendExternalWallThickness(nThickness);
    m_bChanged = true;
    m_bExplodeArmed = false;
    m_bShowHint = false;
    // Without a chain wall the start ends here: the corners are cleared and the mapping is saved,
    // but the lines, span ends and band keep their former values.
    CNormalWall* pNormal = m_pMainWall ? m_pMainWall->m_GetNormalWall() : nullptr;
    if (pNormal == nullptr)
        return;
    // Done before the main wall's line, normal and thickness are read, because the lines below are
    // copies that don't follow a later recalculation.
    if (m_pFloor) {
        Quorin::RoomCalculatorEditor calculator;
        m_pFloor->m_RecalculateAllRooms(&calculator, false, &m_GetMapping());
    }
    m_lineMainFace = m_pMainWall->m_GetLine();
    // The wall's thickness lies on the side of its normal, where the new
    // room goes.
    const CMVector vHalf = m_pMainWall->m_GetNormal(m_pMainWall->m_GetThickness() / 2);
    m_lineMainCentre = CLine(m_lineMainFace.m_ptStart + vHalf, m_lineMainFace.m_GetEndPoint() + vHalf);
    // The corner list is empty here, so this only reads the two span ends from the section at
    // m_nMainWallOffset; there is nothing to trim to yet.
    m_SetSpanCorners(false);
    if (CFloor_Edit* pFloorEdit = dynamic_cast<CFloor_Edit*>(m_pFloor)) {
        auto [outlines, rcBounds] = pFloorEdit->m_PreviewRoomBeside(pNormal, m_nMainWallOffset, &m_GetMapping(),
                                                                    nThickness);
        m_TrialOutlines = std::move(outlines);
        m_rcTrialBounds = rcBounds;
        pFloorEdit->m_RebuildPerimeter(&m_GetMapping(), 1);
    }
    const CMVector vFull = m_pMainWall->m_GetNormal(m_pMainWall->m_GetThickness());
    m_SetMainWallBand(false, m_lineMainFace, m_lineMainFace + vFull);
}

// A face line without direction means "keep the faces already stored". The four points go out
// along one face and back along the other, so the outline goes round the wall without crossing
// itself.
void CRoomCreator_Edit::m_SetMainWallBand(bool bForce, const CLine& lineFace, const CLine& lineOtherFace)
{
    if (!lineFace.m_vDir.m_IsZero()) {
        m_lineMainFace = lineFace;
        m_lineMainOtherFace = lineOtherFace;
    }
    m_MainWallBand = CMPolygon();
    m_MainWallBand.m_AddPoint(m_lineMainFace.m_ptStart);
    m_MainWallBand.m_AddPoint(m_lineMainFace.m_GetEndPoint());
    m_MainWallBand.m_AddPoint(m_lineMainOtherFace.m_GetEndPoint());
    m_MainWallBand.m_AddPoint(m_lineMainOtherFace.m_ptStart);
    // Collected here in any case, since m_Recompute leaves the collecting out when there is no
    // main wall, no chosen corner and no force.
    m_CollectAvailableCorners(m_ptSearchFrom);
    m_Recompute(bForce);
}

// Counts the room's corners from the main wall on. A first corner marked as lying on the main wall
// isn't real but still counts, so one marked and one real corner give 2. A marked corner alone in
// the list adds nothing.
int CRoomCreator_Edit::m_CountCornersFromMainWall() const
{
    const CRCChosenCornerList& list = m_ChosenCorners;
    const bool bMarked = list.m_GetSize() > 1 && list.m_GetFirst().m_bOnMainWall;
    return list.m_CountReal() + (bMarked ? 1 : 0);
}

// Finds the two ends of the stretch of main wall that the room can use and, with bTrim, fits them
// to the first two corners. Once more than two corners count, the ends stay as they are.
void CRoomCreator_Edit::m_SetSpanCorners(bool bTrim)
{
    if (m_CountCornersFromMainWall() > 2)
        return;
    const int nThickness = m_GetThickness();
    CNormalWall* pNormal = m_pMainWall ? m_pMainWall->m_GetNormalWall() : nullptr;
    if (pNormal != nullptr) {
        int nSection = 0;
        for (int i = 0; i < pNormal->m_GetSectionCount(); ++i)
            if (pNormal->m_GetSection(i) == pNormal->m_GetSectionAt(m_nMainWallOffset))
                nSection = i;
        // The span runs from the start of the section at the offset to the start of the next one.
        // With three sections and the offset in section 1, the ends are at sections 1 and 2; for
        // section 2, the far end is section 0 of the next wall in the chain.
        m_SpanStart = CRCAvailableCorner(this, m_pMainWall, nSection, true, false, false, false, nThickness);
        if (nSection + 1 < pNormal->m_GetSectionCount())
            m_SpanEnd = CRCAvailableCorner(this, m_pMainWall, nSection + 1, false, true, false, false, nThickness);
        else
            m_SpanEnd = CRCAvailableCorner(this, pNormal->m_GetNextWall(), 0, false, true, false, false,
                                           nThickness);
    }
    // The mark is cleared before the count below, which would otherwise include it when it stands
    // on the first corner.
    if (!m_ChosenCorners.m_IsEmpty() && m_ChosenCorners.m_GetLast().m_bOnMainWall)
        m_ChosenCorners.m_GetLast().m_bOnMainWall = false;
    if (!bTrim || m_CountCornersFromMainWall() != 2)
        return;
    // The first corner may already mark the start of the part of the main
    // wall the room uses (a size typed for the first wall moves the second).
    const int nFirst = m_ChosenCorners.m_GetFirstIndex();
    const int nSecond = m_ChosenCorners.m_GetNextRealIndex(nFirst);
    const CLine& line = m_lineMainFace;
    // Positions are measured along the main face, so the ends can come in either order. The low
    // and high values make the test below independent of that order.
    const int nStart = line.m_GetDistanceAlong(m_SpanStart.m_GetPoint());
    const int nEnd = line.m_GetDistanceAlong(m_SpanEnd.m_GetPoint());
    const int nLow = std::min(nStart, nEnd);
    const int nHigh = std::max(nStart, nEnd);
    int aFeet[2] = {line.m_GetDistanceAlong(m_ChosenCorners.m_GetAt(nFirst).m_GetPoint()),
                    line.m_GetDistanceAlong(m_ChosenCorners.m_GetAt(nSecond).m_GetPoint())};
    // Puts a span end on the centre line, or on the face when there is no centre line, opposite
    // the given position. The end then no longer belongs to a wall, as it may lie off every
    // section corner.
    const auto moveEnd = [&](CRCAvailableCorner& end, int nAlong) {
        end.m_SetDisplayPoint(RCGeometry::FootOn(m_lineMainCentre.m_vDir.m_IsZero() ? line : m_lineMainCentre,
                                                 line.m_GetPointAt(nAlong)));
        end.m_SetWall(nullptr);
    };
    bool bMoved = false;
    // Only a corner strictly beyond the span moves an end here. With a span from 0 to 3000 and
    // corners at 500 and 3400, the end at 3000 moves to 3400 and the one at 0 stays.
    for (const int nFoot : aFeet) {
        if (nFoot < nLow) {
            moveEnd(nStart <= nEnd ? m_SpanStart : m_SpanEnd, nFoot);
            bMoved = true;
        } else if (nFoot > nHigh) {
            moveEnd(nStart <= nEnd ? m_SpanEnd : m_SpanStart, nFoot);
            bMoved = true;
        }
    }
    if (bMoved) {
        m_ChosenCorners.m_GetAt(nFirst).m_bOnMainWall = true;
        return;
    }
    // Both corners lie within the span, so it shrinks to them. With a span from 0 to 3000 and
    // corners at 500 and 2000, the start moves to 500 and the end to 2000. A first corner midway
    // counts as near the start.
    const bool bFirstNearStart = std::abs(aFeet[0] - nStart) <= std::abs(aFeet[0] - nEnd);
    moveEnd(bFirstNearStart ? m_SpanStart : m_SpanEnd, aFeet[0]);
    moveEnd(bFirstNearStart ? m_SpanEnd : m_SpanStart, aFeet[1]);
    // The first two corners, both on the main wall, are the part of it the
    // room uses, as when the second lies beyond a span end: the room keeps
    // the turning sense its first wall was dragged with and is squared off
    // back to the first corner.
    m_ChosenCorners.m_GetAt(nFirst).m_bOnMainWall = true;
}

// The thickness of the main wall's section at the offset, which can differ from that of the walls
// being drawn. Without a section it is the drawn walls' thickness.
int CRoomCreator_Edit::m_GetMainSectionThickness() const
{
    const int nThickness = m_GetThickness();
    const CNormalWall* pNormal = m_pMainWall ? m_pMainWall->m_GetNormalWall() : nullptr;
    const CWallSection* pSection = pNormal ? pNormal->m_GetSectionAt(m_nMainWallOffset) : nullptr;
    if (pSection == nullptr)
        return nThickness;
    const CZORData_Edit* pData = m_pInterface ? m_pInterface->m_GetDataEdit() : nullptr;
    return pSection->m_GetThickness(nThickness, pData ? pData->m_GetExternalWallThickness() : nThickness);
}

// ---- recompute ----

void CRoomCreator_Edit::m_Recompute(bool bForce)
{
    // The order matters from here on: the snap search needs fresh available corners,
    // m_UpdateAfterMove needs the snapped pointer, and the moving corner can be looked up only
    // after that call, which may add or drop it.
    m_bSnappedToOtherCorner = false;
    if (m_pMainWall != nullptr || !m_ChosenCorners.m_IsEmpty() || bForce)
        m_CollectAvailableCorners(m_ptSearchFrom);
    m_Snap = m_Search(m_ptDragger, m_ChosenCorners.m_GetLastRealIndex());
    m_ptPointer = m_Snap.m_ptSnapped;
    // Keeps the last snap that caught something, while m_Snap itself goes back to none.
    if (m_Snap.m_nKind != 0)
        m_LastSnap = m_Snap;
    m_UpdateAfterMove();
    CRCChosenCorner* pMoving = m_ChosenCorners.m_GetTemporary();
    if (pMoving == nullptr)
        return;
    // Cleared on each pass, because m_TakeSnapDirection leaves the direction alone when no wall
    // fits.
    pMoving->m_vSnappedTo = CMVector();
    m_bSnapHasLine = m_Snap.m_bGuide;
    if (m_Snap.m_pMatched != nullptr && dynamic_cast<const CRCAvailableCorner*>(m_Snap.m_pMatched) != nullptr) {
        m_bSnappedToOtherCorner = true;
        m_ptSnappedCorner = m_Snap.m_pMatched->m_GetPoint();
        m_TakeSnapDirection(*pMoving, m_Snap);
    }
    // Read after m_UpdateAfterMove, which sets the kind to 0 when it has just added the moving
    // corner. The next pass uses this value: only a moving corner with method 0 gets its wall
    // length snapped.
    pMoving->m_nMethod = m_Snap.m_nKind;
}

// Brings the corner list in line with the pointer: the old proposal goes, the moving corner is
// added, moved or dropped, and then thicknesses, face points, a new proposal, inner lines and size
// labels are worked out in that order. It doesn't search for snaps, so m_ptPointer has to be
// current.
void CRoomCreator_Edit::m_UpdateAfterMove()
{
    const int nThickness = m_GetThickness();
    CRCChosenCornerList& list = m_ChosenCorners;
    // The proposal of the last pass has to go first. Otherwise proposals would pile up, and the
    // last entry tested below would not be the moving corner.
    list.m_PopTrailingPotential();
    if (m_nPressKind == 0 && !list.m_IsEmpty() && list.m_GetLast().m_bTemp)
        list.m_PopTrailingNonReal();
    const CRCChosenCorner* pLastReal = list.m_GetLastReal();
    // A moving corner is made only while something is pressed and the pointer is off the last real
    // corner, so no wall of zero length begins.
    if (pLastReal != nullptr && m_nPressKind != 0 && m_ptPointer != pLastReal->m_GetPoint()) {
        if (list.m_GetLast().m_IsReal()) {
            CRCChosenCorner moving(this, m_ptPointer, nThickness);
            moving.m_bTemp = true;
            list.m_Append(moving);
            // The corner stands on the searched point already.
            m_Snap.m_nKind = 0;
        } else if (list.m_GetLast().m_bTemp) {
            list.m_GetLast().m_ptCorner = m_ptPointer;
            list.m_GetLast().m_ptInner = m_ptPointer;
        }
        if (list.m_GetSize() >= 2)
            list.m_GetAt(list.m_GetSize() - 2).m_bOnMainWall = false;
        list.m_GetLast().m_ptOrig = m_ptPointer;
        // Taken only now, since the turning sense compares the first corner with the one after it,
        // which may be the moving corner just placed.
        m_bPositiveTurn = m_GetTurnSense();
        if (list.m_CountReal() == 1 && m_pMainWall != nullptr && m_GetSpanEnd() >= 0)
            m_UpdateTrialLines();
    }
    // Places the leading proposed corner, which gives the first corner a wall to come from.
    // m_GetSpanEnd answers 0 for the span's start, 1 for its end and a negative value for neither.
    if (m_pMainWall != nullptr && list.m_GetSize() > 1 && list.m_GetAt(0).m_bPot) {
        const CRCChosenCorner& first = list.m_GetFirst();
        const int nSpan = m_GetSpanEnd();
        const int nSecond = list.m_GetNextRealIndex(list.m_GetFirstIndex());
        const bool bSecondOnCentre = list.m_CountReal() > 2 &&
                                     m_lineMainCentre.m_GetDistanceTo(list.m_GetAt(nSecond).m_GetPoint()) < 99;
        CRCChosenCorner& lead = list.m_GetAt(0);
        // Here the main wall can't serve as the wall before the first corner, so the lead stands
        // square off it, 1000 away for a thickness of 100.
        if (nSpan < 0 || first.m_bOnMainWall || bSecondOnCentre) {
            lead.m_ptCorner = first.m_GetPoint() + Perpendicular(m_lineMainFace.m_vDir, nThickness + kProposalBeyond);
            lead.m_nThickness = nThickness;
        } else {
            // The wall from the other span end to the first corner is the
            // main wall: the first corner's face lies on the main wall's face.
            lead.m_ptCorner = nSpan == 0 ? m_SpanEnd.m_GetPoint() : m_SpanStart.m_GetPoint();
            lead.m_nThickness = m_GetMainSectionThickness();
        }
        lead.m_ptInner = lead.m_ptCorner;
    }
    // The main wall's thickness has to be on its corners before the face points and inner lines
    // are worked out from the list.
    m_TakeMainWallThickness();
    list.m_UpdateFacePoints(m_GetClosingInputs(nThickness));
    m_AppendProposedCorner();
    list.m_UpdateVectorsToNext();
    if (list.m_GetSize() >= 2) {
        list.m_UpdateInnerLines(nThickness, true, m_lineMainFace, 0, m_bPositiveTurn);
        const int nMoving = list.m_GetTemporaryIndex();
        if (nMoving >= 0 && list.m_GetAt(nMoving).m_nMethod == 0)
            m_SnapWallLength(nMoving, m_GetMapping(), m_ptPointer);
        // Asked for again, because the list may have grown since pLastReal was taken.
        if (const CRCChosenCorner* pReal = list.m_GetLastReal()) {
            const int nAfter = list.m_GetNextIndex(list.m_GetLastRealIndex());
            const auto [nLength, bAtEnd] = list.m_LayoutSizeLabels(
                m_GetMapping(), m_ptPointer == pReal->m_GetPoint(), m_IsWideTurn(nAfter, nThickness));
            if (bAtEnd)
                m_nCurrentWallLength = nLength;
        }
    }
    if (list.m_GetSize() >= 3) {
        // The last corner but one is the latest with a neighbour on both sides, which a mitre
        // needs. It is the corner before the proposal whenever one was added.
        const int n = list.m_GetSize() - 2;
        CRCChosenCorner& c = list.m_GetAt(n);
        c.m_lineMitre = c.m_GetMitreLine(nThickness, list.m_GetAt(n - 1), list.m_GetAt(n + 1));
    }
}

void CRoomCreator_Edit::m_TakeMainWallThickness()
{
    if (m_pMainWall == nullptr || m_lineMainCentre.m_vDir.m_IsZero())
        return;
    CRCChosenCornerList& list = m_ChosenCorners;
    const int nMain = m_GetMainSectionThickness();
    const auto onCentre = [this](const CRCChosenCorner& c) {
        return m_lineMainCentre.m_GetDistanceTo(c.m_GetPoint()) < 1;
    };
    // A wall drawn along the main wall is the main wall: its face lies on
    // the main wall's face.
    for (int i = 0; i + 1 < list.m_GetSize(); ++i) {
        CRCChosenCorner& c = list.m_GetAt(i);
        const CRCChosenCorner& next = list.m_GetAt(i + 1);
        if (!c.m_bPot && onCentre(c) && onCentre(next) && c.m_GetPoint() != next.m_GetPoint())
            c.m_nThickness = nMain;
    }
}

// Adds the corner that shows where the next wall could go, starting from the moving corner or else
// the last real one. A zero direction means there is nothing to propose.
void CRoomCreator_Edit::m_AppendProposedCorner()
{
    const int nThickness = m_GetThickness();
    CRCChosenCornerList& list = m_ChosenCorners;
    const int nFrom = list.m_GetTemporaryIndex() >= 0 ? list.m_GetTemporaryIndex() : list.m_GetLastRealIndex();
    if (nFrom < 0)
        return;
    CMVector v;
    if (list.m_CountReal() == 1 && list.m_GetTemporaryIndex() < 0 && m_pMainWall != nullptr) {
        // A lone first corner away from both span ends gets its proposal along the main wall; one
        // at a span end gets it square to the wall. Either way it is 1000 long for a thickness of
        // 100.
        v = m_GetSpanEnd() < 0 ? CMVector(m_lineMainFace.m_vDir, nThickness + kProposalBeyond)
                               : Perpendicular(m_lineMainFace.m_vDir, nThickness + kProposalBeyond);
    } else {
        v = list.m_GetClosingDirection(m_GetClosingInputs(nThickness));
    }
    if (v.m_IsZero())
        return;
    // A copy, and the corner is fetched anew after the append, so no reference into the list is
    // held while it grows.
    const CRCChosenCorner from = list.m_GetAt(nFrom);
    CRCChosenCorner proposal(this, from.m_GetPoint() + v, nThickness);
    proposal.m_bPot = true;
    list.m_Append(proposal);
    CRCChosenCorner& c = list.m_GetAt(nFrom);
    // The first real corner and those the closing must keep hold their centre point, and the inner
    // point follows from it. For the others the inner point holds and the corner follows.
    const bool bFixed = nFrom == list.m_GetFirstRealIndex() || m_GetClosingInputs(nThickness).m_KeepsPoint(c);
    c.m_DeriveFacePoint(list.m_GetPrevious(nFrom), v, m_bPositiveTurn,
                        bFixed ? CRCChosenCorner::kInnerFromCorner : CRCChosenCorner::kCornerFromInner);
    c.m_SetVectorToNext(list.m_GetLast());
    const CWallSection* pSection = m_GetAttachSection(m_GetMapping());
    const CZORData_Edit* pData = m_pInterface ? m_pInterface->m_GetDataEdit() : nullptr;
    c.m_nThickness = pSection != nullptr && pData != nullptr
                         ? pSection->m_GetThickness(nThickness, pData->m_GetExternalWallThickness())
                         : nThickness;
}

void CRoomCreator_Edit::m_OnCornersChanged()
{
    const int nThickness = m_GetThickness();
    CRCChosenCornerList& list = m_ChosenCorners;
    if (m_pMainWall != nullptr && m_CountCornersFromMainWall() >= 2) {
        const int nSecond = list.m_GetNextRealIndex(list.m_GetFirstIndex());
        // A second corner less than one thickness from the main centre line means the first wall
        // runs along the main wall. The span is then fitted to the two corners, and everything
        // that depends on its ends is worked out again.
        if (m_lineMainCentre.m_GetDistanceTo(list.m_GetAt(nSecond).m_GetPoint()) < nThickness) {
            m_SetSpanCorners(true);
            m_CollectAvailableCorners(m_ptPointer);
            m_UpdateAfterMove();
            // Set here as well, because m_UpdateAfterMove takes the turning sense only while a
            // corner is being moved.
            m_bPositiveTurn = m_GetTurnSense();
        }
    }
    if (const CRCChosenCorner* pLast = list.m_GetLastReal())
        m_ptSearchFrom = pLast->m_GetPoint();
    m_UpdateTrialLines();
    list.m_UpdateVectorsToNext();
    // While a corner is still moving, neither the completion nor the number pad is brought up to
    // date.
    if (list.m_GetTemporaryIndex() >= 0)
        return;
    if (m_pFloor != nullptr || m_pInterface != nullptr)
        m_pCompletion->m_Complete(*this, m_GetMapping(), m_pFloor, nThickness);
    // An open pad follows the corners: it sizes the new last wall, with the
    // side page the corners now ask for; with no wall to size it closes.
    if (m_pInterface && m_pInterface->m_GetMenu()) {
        if (m_CountCornersFromMainWall() >= 2)
            m_ShowNumberPadIfAllowed();
        else
            m_pInterface->m_CloseAllMenus();
    }
}

void CRoomCreator_Edit::m_UpdateTrialLines()
{
    const int nThickness = m_GetThickness();
    const CRCChosenCornerList& list = m_ChosenCorners;
    const int nReal = list.m_CountReal();
    if (nReal == 0)
        return;
    const int nFirst = list.m_GetFirstRealIndex();
    // The trial wall is the main wall when there is one, so half of that section's thickness
    // applies: 50 for 100, with an odd unit dropped.
    const int nHalf = (m_pMainWall != nullptr ? m_GetMainSectionThickness() : nThickness) / 2;
    if (nReal > 1 && m_pMainWall != nullptr && !list.m_GetFirst().m_bOnMainWall && m_GetSpanEnd() >= 0) {
        // The room comes back to the main wall at the span end the first
        // corner does not lie at and closes along it to the first corner.
        // The completion builds the room's last corners on the inner line:
        // it lies on the main wall's face on the room's side, and it ends
        // on the first wall's inner face, where the room's first corner is.
        const bool bFirstAtEnd = m_GetSpanEnd() == 1;
        m_lineTrial = bFirstAtEnd ? CLine(m_SpanStart.m_GetPoint(), m_SpanEnd.m_GetPoint())
                                  : CLine(m_SpanEnd.m_GetPoint(), m_SpanStart.m_GetPoint());
        // The wall that brings the room back stands on the span end: the
        // lines start at its face, half the thickness on.
        const CMVector vRoom = Perpendicular(m_lineMainFace.m_vDir, nHalf);
        // Uses the drawn walls' thickness, not the main wall's. With a trial line from 3000 back
        // to 0 and a thickness of 100, both side lines start at 2950.
        const CMVector vBack(m_lineTrial.m_vDir, nThickness / 2);
        m_lineTrialInner = CLine(m_lineTrial.m_ptStart + vRoom + vBack, m_lineTrial.m_GetEndPoint() + vRoom);
        m_lineTrialOuter = CLine(m_lineTrial.m_ptStart - vRoom + vBack, m_lineTrial.m_GetEndPoint() - vRoom);
        const CRCChosenCorner& first = list.m_GetAt(nFirst);
        // Moves a line's end to where it meets the first wall's face. A face not yet worked out or
        // parallel to the line gives no crossing, and the end stays.
        const auto extend = [&first](CLine& line, const CLine& face) {
            if (face.m_vDir.m_IsZero() || line.m_IsParallel(face))
                return;
            line = CLine(line.m_ptStart, line.m_Intersection(face));
        };
        extend(m_lineTrialInner, first.m_lineInner);
        extend(m_lineTrialOuter, first.m_lineOuter);
        return;
    }
    if (nReal == 1) {
        m_lineTrial = CLine(m_SpanStart.m_GetPoint(), m_SpanEnd.m_GetPoint());
    } else if (m_pMainWall != nullptr) {
        const int nSpan = m_GetSpanEnd();
        const CMPoint ptFrom = nSpan == 1 ? m_SpanEnd.m_GetPoint() : m_SpanStart.m_GetPoint();
        m_lineTrial = CLine(ptFrom, list.m_GetAt(list.m_GetLastRealIndex()).m_GetPoint());
    } else {
        m_lineTrial = CLine(list.m_GetPrevious(nFirst).m_GetPoint(), list.m_GetAt(nFirst).m_GetPoint());
    }
    // The turning sense decides which side is inside: with a negative turn the offset changes sign
    // and the two lines swap sides.
    const CMVector vSide = Perpendicular(m_lineTrial.m_vDir, m_bPositiveTurn ? nHalf : -nHalf);
    m_lineTrialInner = m_lineTrial + vSide;
    m_lineTrialOuter = m_lineTrial - vSide;
}

// Removes only the last entry, and only on an exact match of the point. The follow-up work runs
// either way; the result tells whether a corner went.
bool CRoomCreator_Edit::m_TakeBackCornerAt(const CMPoint& pt)
{
    bool bRemoved = false;
    if (!m_ChosenCorners.m_IsEmpty() && m_ChosenCorners.m_GetLast().m_GetPoint() == pt) {
        m_ChosenCorners.m_PopBack();
        bRemoved = true;
    }
    m_OnCornersChanged();
    return bRemoved;
}

// Tells which way round the room is drawn. Without a real corner or a main wall there is nothing
// to judge by, and the present sense stays.
bool CRoomCreator_Edit::m_GetTurnSense() const
{
    const CRCChosenCornerList& list = m_ChosenCorners;
    if (list.m_CountReal() == 0 || m_pMainWall == nullptr)
        return m_bPositiveTurn;
    // A first corner that marks the start of the main wall's used part is
    // not real, but it is the first corner of the room.
    const bool bMarked = list.m_GetSize() > 1 && list.m_GetFirst().m_bOnMainWall;
    const int nFirst = bMarked ? list.m_GetFirstIndex() : list.m_GetFirstRealIndex();
    const CRCChosenCorner& first = list.m_GetAt(nFirst);
    const CRCChosenCorner& after = list.m_GetNext(nFirst);
    // A single moving corner less than 10 from the trial line counts as drawn along the main wall.
    const bool bOneMoving = list.m_CountReal() == 1 && list.m_GetTemporaryIndex() >= 0 &&
                            m_lineTrial.m_GetDistanceTo(after.m_GetPoint()) < 10;
    // Along the main wall the order of the two corners decides: first at 2500 and next at 1000
    // gives true, the reverse gives false.
    if (first.m_bOnMainWall || bOneMoving)
        return m_lineMainFace.m_GetDistanceAlong(first.m_GetPoint()) >=
               m_lineMainFace.m_GetDistanceAlong(after.m_GetPoint());
    // Away from the main wall the span end decides: true at its start, false at its end or at
    // neither.
    return m_GetSpanEnd() == 0;
}
