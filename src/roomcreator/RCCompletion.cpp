/*
 * Decides how the drawn corners close into a room and keeps the added corners and the wall
 * outlines for the caller. m_Complete drives the steps in a fixed order: clear, check the last
 * corner, decide, validate, build outlines. The decision depends mainly on the number of real
 * corners and on whether the first corner lies on the main wall. Each branch adds its reason to a
 * running message that goes out with the result.
 */
#include "roomcreator/RCCompletion.h"

#include "roomcreator/RCGeometry.h"

#include "roomcreator/RCTurnPlan.h"
#include "roomcreator/RoomCreatorEdit.h"

#include "model/Wall.h"

namespace {

using RCGeometry::Perpendicular;

CRCCompletionResult Result(bool bSuccess, const CString& strMessage)
{
    return CRCCompletionResult{bSuccess, strMessage};
}

} // namespace

// "A" and "B" give "A. B"; an empty part adds no separator, so a message can be passed on
// unchanged by joining it with nothing.
CString CRCCompletion::m_JoinMessages(const CString& strFirst, const CString& strSecond)
{
    if (strFirst.IsEmpty())
        return strSecond;
    if (strSecond.IsEmpty())
        return strFirst;
    return strFirst + L". " + strSecond;
}

void CRCCompletion::m_Clear()
{
    m_aWallOutlines.clear();
    m_aAddedCorners.clear();
}

CRCCompletionResult CRCCompletion::m_Complete(const CRoomCreator_Edit& creator, CZORMapping& mapping, CFloor* pFloor,
                                              int nTolerance)
{
    m_Clear();
    if (!creator.m_IsLastCornerValid(mapping, nTolerance))
        return Result(false, L"Last corner is invalid");
    CRCCompletionResult result = m_Decide(creator, pFloor, nTolerance);
    if (!result.m_bSuccess)
        return result;
    // The decision's message is kept in front of the problem, so the text shows which way of
    // closing was tried.
    const CString strProblem = m_Validate(creator, mapping, pFloor, nTolerance);
    if (!strProblem.IsEmpty())
        return Result(false, result.m_strMessage + L" - " + strProblem);
    m_BuildWallOutlines(creator, nTolerance);
    return result;
}

CString CRCCompletion::m_GetAddedCornersText(const CRoomCreator_Edit& creator, CZORMapping& mapping, CFloor* pFloor,
                                             int nTolerance)
{
    // The result is not looked at: corners that were decided on are listed even when validation
    // then refused the outline, as m_Complete does not take them back.
    m_Complete(creator, mapping, pFloor, nTolerance);
    CString text;
    for (const CMPoint& pt : m_aAddedCorners) {
        if (!text.IsEmpty())
            text += L" ";
        text += pt.m_ToString();
    }
    return text;
}

// Works through the cases in order and returns at the first that fits. Distance tests against the
// drawn walls use the corner points, while added corners are worked out from the inner points Li,
// Ri and F's, so they continue the inner faces.
CRCCompletionResult CRCCompletion::m_Decide(const CRoomCreator_Edit& creator, CFloor* pFloor, int T)
{
    const CRCChosenCornerList& list = creator.m_ChosenCorners;
    const int n = list.m_CountReal();
    // Must come before the corners are fetched: without a real corner there is no valid first or
    // last real index.
    if (n < 2)
        return Result(false, L"Not enough real corners");

    const int nF = list.m_GetFirstIndex();
    const CRCChosenCorner& F = list.m_GetAt(nF);
    const CRCChosenCorner& F2 = list.m_GetNext(nF);
    const int nR = list.m_GetFirstRealIndex();
    const CRCChosenCorner& R = list.m_GetAt(nR);
    const CRCChosenCorner& R2 = list.m_GetNext(nR);
    const int nL = list.m_GetLastRealIndex();
    const CRCChosenCorner& L = list.m_GetAt(nL);
    const CRCChosenCorner& L0 = list.m_GetPrevious(nL);
    const CMPoint Li = L.m_ptInner;
    const CMPoint Ri = R.m_ptInner;
    const CMVector v = L.m_vToNext;
    const CLine& D = creator.m_lineTrialInner;
    const CLine& M = creator.m_lineMainFace;
    const CMVector& m = M.m_vDir;
    const bool bMainWall = creator.m_pMainWall != nullptr;

    CString msg;
    // The helpers capture msg by reference, so each returns whatever has been appended by the time
    // it is called.
    auto succeed = [&](const wchar_t* part) { return Result(true, m_JoinMessages(msg, part)); };
    auto fail = [&](const wchar_t* part) { return Result(false, m_JoinMessages(msg, part)); };
    auto append = [&](const wchar_t* part) { msg = m_JoinMessages(msg, part); };
    // The crossing of the main direction through the first inner point and
    // the last wall's direction through the last one.
    auto crossingWithMain = [&]() { return CLine(Ri, m).m_Intersection(CLine(Li, v)); };
    // With the main wall along x, F's inner point at (0,0) and a last wall running along x at y =
    // 2000, the new corner is (0,2000).
    auto squareToStart = [&]() { return CLine(F.m_ptInner, Perpendicular(m, 1000)).m_Intersection(CLine(Li, v)); };

    // Exact equality has to be tested before the tolerance below, which would otherwise report a
    // closed room as not quite snapped.
    if (L.m_GetPoint() == R.m_GetPoint()) {
        if (list.m_TurnsPositively() == creator.m_bPositiveTurn)
            return succeed(L"Room already finished and is the right way round");
        return fail(L"Room already finished but wrong way round");
    }
    if (L.m_GetPoint().m_DistanceTo(R.m_GetPoint()) < T)
        return fail(L"Very close to finishing, but not quite snapped");

    if (!F.m_bOnMainWall) {
        msg = L"Using the whole main wall";
        const CLine K(L.m_GetPoint(), v);
        if (n == 3) {
            if (K.m_IsParallel(M)) {
                CRCTurnPlan::m_FromMainAndTrial(D, m, Li).m_AddCorners(m_aAddedCorners, Li);
                return succeed(L"Potential is parallel to main, use two walls, plus the main wall, to finish");
            }
            // With Ri at (0,100), the main wall along x and the last wall running down x = 3000,
            // the corner lands at (3000,100).
            const CMPoint P = crossingWithMain();
            if (bMainWall && !m_IsEndThicknessConsistent(creator, pFloor, P, T))
                return fail(L"Don't support ending on multiple thicknesses yet");
            m_aAddedCorners.push_back(P);
            return succeed(L"Add one new corner");
        }
        if (n == 2) {
            // With a main wall the turn is planned from the inner trial line, without one from the
            // first inner point along the main direction.
            const CRCTurnPlan plan = bMainWall ? CRCTurnPlan::m_FromMainAndTrial(D, m, Li)
                                               : CRCTurnPlan::m_FromStartAlongMain(Ri, M, Li);
            plan.m_AddCorners(m_aAddedCorners, Li);
            return succeed(L"Two corners, create two more");
        }
        append(L"Four or more corners");
        if (!bMainWall && CLine(R.m_GetPoint(), R2.m_GetPoint()).m_GetDistanceTo(L.m_GetPoint()) < T)
            return succeed(L"In line with first wall");
        if (creator.m_lineMainCentre.m_GetDistanceTo(L.m_GetPoint()) < T)
            return succeed(L"Back on the main wall");
        append(L"Not back on the main wall");
        if (!K.m_IsParallel(M)) {
            const CMPoint X = K.m_Intersection(M);
            // The crossing must lie on the proper side of the span end. With a main face 5000 long
            // and a tolerance of 50, end 0 needs an offset above 50 and end 1 one below 5050. Near
            // neither end the room is refused.
            const int t = M.m_GetDistanceAlong(X);
            const int s = creator.m_GetSpanEndNear(T);
            if ((t > T && s == 0) || (s == 1 && t < m.m_GetLength() + T)) {
                m_aAddedCorners.push_back(crossingWithMain());
                return succeed(L"Potential joins up with main, add one corner");
            }
            return fail(L"Potential doesn't join up, can't create");
        }
        // Parallel lines have no crossing to use as a corner, so the way back has to be planned as
        // a turn.
        if (!bMainWall) {
            CRCTurnPlan::m_FromStartAlongMain(Ri, M, Li).m_AddCorners(m_aAddedCorners, Li);
        } else {
            const CWall* pMain = creator.m_pMainWall;
            const int nMainThickness =
                pMain->m_GetThicknessAt(pMain->m_GetProjectedOffset(creator.m_SpanStart.m_GetPoint()), T, T);
            // The new stretch would join the main wall at the span start, so its thickness there
            // must equal the last wall's exactly.
            if (nMainThickness != L.m_nThickness)
                return fail(L"Don't support ending on multiple thicknesses yet");
            CRCTurnPlan::m_FromMainAndTrial(D, m, Li).m_AddCorners(m_aAddedCorners, Li);
        }
        return succeed(L"Potential is parallel to main, add two corners");
    }

    if (n == 2) {
        m_aAddedCorners.push_back(squareToStart());
        return succeed(L"User defined start of main wall. Only two points, need one corner");
    }
    msg = L"User defined start of main wall. Three or more points";
    // The first corner is on the main wall from here on. With F at (0,0), F2 at (0,3000) and a
    // tolerance of 50, a last corner at (20,4000) is in line with the first wall and one at
    // (2000,30) with the first corner; neither needs another corner.
    const CLine firstWall(F.m_GetPoint(), F2.m_GetPoint());
    if (firstWall.m_GetDistanceTo(L.m_GetPoint()) < T)
        return succeed(L"In line with the first wall");
    if (CLine(F.m_GetPoint(), Perpendicular(firstWall.m_vDir, 1000)).m_GetDistanceTo(L.m_GetPoint()) < T)
        return succeed(L"In line with the first corner");
    if (!CLine(L.m_GetPoint(), L0.m_GetPoint()).m_IsParallel(D)) {
        append(L"Not parallel to main, add a corner to square off back to the start");
        m_aAddedCorners.push_back(squareToStart());
        // The empty part leaves the message as appended above.
        return succeed(L"");
    }
    append(L"Parallel to main");
    const CLine& centre = creator.m_lineMainCentre;
    const int t = centre.m_GetDistanceAlong(R2.m_GetPoint());
    if (t >= 0 && t <= centre.m_vDir.m_GetLength()) {
        CRCTurnPlan::m_FromTrialLine(D, Li, creator.m_bPositiveTurn).m_AddCorners(m_aAddedCorners, Li);
        return succeed(L"Defined is within main wall, use two walls, plus the main wall, to finish");
    }
    append(L"The defined wall is NOT within the main wall");
    const CLine& trial = creator.m_lineTrial;
    const int u = trial.m_GetDistanceAlong(L.m_GetPoint());
    // Before the start of the trial line, or at its end and beyond, the last wall is carried on to
    // the main direction; between them the turn is planned from the trial line.
    if (u < 0 || u >= trial.m_vDir.m_GetLength()) {
        m_aAddedCorners.push_back(crossingWithMain());
        return succeed(L"Crossing with the main direction");
    }
    CRCTurnPlan::m_FromTrialLine(D, Li, creator.m_bPositiveTurn).m_AddCorners(m_aAddedCorners, Li);
    return succeed(L"Turn off the trial line");
}
