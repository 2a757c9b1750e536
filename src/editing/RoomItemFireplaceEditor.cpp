/*
 * Sizes, moves and hit-tests a fireplace on its wall, keeping two linked widths in step: the
 * item's own and that of its chimney breast. The hearth and chimney flags are taken from the
 * palette entry first, because the placement rules read them to choose both widths. Later drags
 * either carry the breast along with the item's width or, without a hearth, move one breast edge
 * and derive the item's width from it. The external wall thickness enters the sums twice, once for
 * each side of the breast.
 */
#include "editing/RoomItemFireplaceEditor.h"

#include "app/ItemToAdd.h"
#include "app/ZORInterface.h"
#include "editing/EditorOperations.h"
#include "geometry/DrawTransform.h"
#include "geometry/MLine.h"
#include "items/FireplaceLayout.h"
#include "items/RoomItemFireplace.h"
#include "model/Wall.h"

#include <algorithm>
#include <cstdint>

namespace Quorin {

namespace {

namespace ops = EditorOperations;

// These two handles take the shared resizing path even without a hearth; other handles of a
// hearthless fireplace move a breast edge.
constexpr int kDepthHandle = 2;
constexpr int kRotationHandle = 6;
constexpr int32_t kHearthWidth = 1250;
// The narrowest breast that is drawn, and the narrowest a hearth is kept
// when it was wider.
constexpr int32_t kBreast = 1000;
constexpr int32_t kNarrowHearth = 500;
// Lower limit for an item width derived from the breast: without a breast the sum would fall below
// zero.
constexpr int32_t kNarrowest = 100;

// Without a wall a thickness of 200 stands in, so the sums still work for an unattached item.
int32_t ExternalThickness(const CRoomItem& item)
{
    const CWall* pWall = item.m_GetWall();
    return pWall ? pWall->m_GetExternalThickness() : 200;
}

// Whether the point lies inside the convex quadrilateral (edges included).
bool InsideQuad(const CMPoint (&q)[4], const CMPoint& pt)
{
    // The cross product tells on which side of each edge the point lies. Inside, the sides agree,
    // so two opposite signs end the test. Either winding order works, which matters for corners
    // that went through a transform.
    int nSign = 0;
    for (int i = 0; i < 4; ++i) {
        const CMPoint& a = q[i];
        const CMPoint& b = q[(i + 1) % 4];
        const int64_t nCross = int64_t{b.x - a.x} * (pt.y - a.y) - int64_t{b.y - a.y} * (pt.x - a.x);
        const int nThis = nCross > 0 ? 1 : (nCross < 0 ? -1 : 0);
        if (nThis != 0 && nSign != 0 && nThis != nSign)
            return false;
        // A point on an edge's line gives 0 and leaves the remembered sign alone, so edges count
        // as inside.
        if (nThis != 0)
            nSign = nThis;
    }
    return true;
}

} // namespace

std::pair<int32_t, int32_t> RoomItemFireplaceEditor::m_GetSpanOnWall(CRoomItem& item, CRoom* /*pRoom*/,
                                                                     int32_t nCentre)
{
    const CRoomItemFireplace* pFireplace = item.m_GetFireplace();
    // With a hearth and a centre of 2000 the span is 1375 to 2625; without one both ends are the
    // centre.
    if (pFireplace != nullptr && pFireplace->m_HasHearth())
        return {nCentre - kHearthWidth / 2, nCentre + kHearthWidth / 2};
    return {nCentre, nCentre};
}

void RoomItemFireplaceEditor::m_InitFromItemToAdd(CRoomItem& item, ItemToAdd* pItemToAdd)
{
    CRoomItemFireplace* pFireplace = item.m_GetFireplace();
    if (pFireplace == nullptr || pItemToAdd == nullptr)
        return;
    // Both flags are written either way, so any other text turns them off.
    pFireplace->m_SetHearth(pItemToAdd->m_GetProperty(CString(L"hearth")) == CString(L"1"));
    pFireplace->m_SetChimney(pItemToAdd->m_GetProperty(CString(L"chimney")) == CString(L"1"));
}

void RoomItemFireplaceEditor::m_ApplyPlacementRules(CRoomItem& item, CZORMapping* /*pMapping*/,
                                                    const CLineSpan& span, ItemToAdd* /*pItemToAdd*/,
                                                    bool /*bFlag*/)
{
    CRoomItemFireplace* pFireplace = item.m_GetFireplace();
    const CWall* pWall = item.m_GetWall();
    if (pFireplace == nullptr || pWall == nullptr)
        return;
    const int32_t E = ExternalThickness(item);
    const bool bChimney = pFireplace->m_HasChimney();
    item.m_SetWallPos(ops::SpanCentreOnWall(*pWall, span.m_ptFirst, span.m_ptSecond));
    int32_t t = 0;
    int32_t nBreast = 0;
    // A dragged span sets the width itself. With E = 200 and a length of 1500 the breast is 1500 +
    // 400 - 650 = 1250; a length of 1100 would give 850 and is raised to 1000.
    if (span.m_IsAlongAtLeast()) {
        t = ops::GetSpanLength(item, span.m_ptFirst, span.m_ptSecond);
        nBreast = bChimney ? std::max(kBreast, t + 2 * E - 650) : 0;
    } else {
        // A click has no length to go by, so the sizes come from the wall: E = 200 gives a width
        // of 1250 and a breast of 1000.
        t = 2 * E + 850;
        nBreast = bChimney ? 2 * E + 600 : 0;
    }
    pFireplace->m_SetBreastWidth(nBreast);
    // Without a hearth the width is the opening between the breast's side walls: 1000 - 400 = 600.
    // Without a chimney either, 0 - 400 is raised to 100.
    item.m_SetWidth(pFireplace->m_HasHearth() ? t : std::max(kNarrowest, nBreast - 2 * E));
}

void RoomItemFireplaceEditor::m_PlaceAtPoint(CRoomItem& item, CZORData* pData, const CMPoint& pt,
                                             ItemToAdd* pItemToAdd, bool bFlag)
{
    RoomItemEditor::m_PlaceAtPoint(item, pData, pt, pItemToAdd, bFlag);
    const CRoomItemFireplace* pFireplace = item.m_GetFireplace();
    // A fireplace with a hearth already has a real span on the wall, so the base placing stands.
    if (pFireplace == nullptr || pFireplace->m_HasHearth() || item.m_GetWall() == nullptr)
        return;
    // Its span on the wall is empty, and the fit raised that to a hearth's
    // width: it takes the clicked width again, kept within the wall but
    // not widened to the hearth's minimum.
    m_PlaceFromSpan(item, pt, pt, pItemToAdd, bFlag);
    item.m_InvalidateDrawing();
    ops::FitToWall(item, *this, ops::FitVariant::Placing, false);
}

bool RoomItemFireplaceEditor::m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId,
                                           const CMPoint& pt, int32_t nInternalThickness)
{
    CRoomItemFireplace* pFireplace = item.m_GetFireplace();
    if (pFireplace == nullptr)
        return RoomItemEditor::m_MoveHandle(item, pMapping, nHandleId, pt, nInternalThickness);
    // Position and width are read before the drag; the answer compares them with what remains
    // after the limits below, not with the base's own result.
    const int32_t nPos = item.m_GetWallPos();
    const int32_t w0 = item.m_GetWidth();
    if (nHandleId == kDepthHandle || nHandleId == kRotationHandle || pFireplace->m_HasHearth()) {
        // The difference between item and breast is read before the base changes the width, so the
        // breast can follow. Width 1250 and breast 1000 give 250; a drag to 1500 then makes the
        // breast 1250, while one to 1200 would make it 950 and is turned back to 1250 and 1000.
        const int32_t r = w0 - pFireplace->m_GetBreastWidth();
        RoomItemEditor::m_MoveHandle(item, pMapping, nHandleId, pt, nInternalThickness);
        // Holds just for a drag that crosses 500; an item that was narrower beforehand is not
        // widened here.
        if (w0 >= kNarrowHearth && item.m_GetWidth() < kNarrowHearth) {
            item.m_SetWidth(kNarrowHearth);
            pFireplace->m_SetBreastWidth(kNarrowHearth - r);
        } else if (pFireplace->m_GetBreastWidth() > 0) {
            pFireplace->m_SetBreastWidth(item.m_GetWidth() - r);
            if (pFireplace->m_GetBreastWidth() < kBreast) {
                // Too narrow for its breast: the drag is undone for the width.
                pFireplace->m_SetBreastWidth(kBreast);
                item.m_SetWidth(w0);
            }
        }
        item.m_InvalidateDrawing();
    } else {
        m_MoveBreastEdge(*pFireplace, nHandleId, pt);
    }
    return item.m_GetWallPos() != nPos || item.m_GetWidth() != w0;
}

void RoomItemFireplaceEditor::m_MoveBreastEdge(CRoomItemFireplace& fireplace, int nHandleId, const CMPoint& pt)
{
    CRoomItem& item = fireplace;
    const CWall* pWall = item.m_GetWall();
    const int nIndex = item.m_FindHandle(nHandleId);
    if (pWall == nullptr || nIndex < 0)
        return;
    // The handle's place must be read before breast and position change, as the drag distance is
    // measured from it.
    const CMPoint ptHandle = item.m_GetAnchor() + CMVector(item.m_GetHandle(nIndex).m_ptOffset.x,
                                                           item.m_GetHandle(nIndex).m_ptOffset.y);
    // Both points are projected on the wall, so movement across the wall does not count.
    const int32_t d = pWall->m_GetProjectedOffset(pt) - pWall->m_GetProjectedOffset(ptHandle);
    const bool bHinged = item.m_GetHinge() != 0;
    // A set hinge swaps the ends: handle 0 is the start edge without it and the end edge with it.
    const bool bStartEdge = (nHandleId == 0) != bHinged;
    const int32_t nOld = fireplace.m_GetBreastWidth();
    const int32_t nMinimum = m_GetMinimumHandleWidth(item);
    int32_t nBreast = std::max(bStartEdge ? nOld - d : nOld + d, nMinimum);
    // The edge that stays, and the middle of the new breast from it.
    const int32_t nPos = item.m_GetWallPos();
    // With position 3000 and breast 1000, pulling the start edge by d = -200 gives a breast of
    // 1200 and a position of 3000 + 500 - 600 = 2900. The end edge stays at 3500.
    const int32_t nNewPos = bStartEdge ? nPos + nOld / 2 - nBreast / 2 : nPos - nOld / 2 + nBreast / 2;
    fireplace.m_SetBreastWidth(nBreast);
    item.m_SetWallPos(nNewPos);
    const int32_t E = ExternalThickness(item);
    // The opening follows from the breast: 1200 with E = 200 leaves 800, while 450 would leave 50
    // and becomes 100.
    item.m_SetWidth(std::max(nBreast - 2 * E, kNarrowest));
    item.m_InvalidateDrawing();
    ops::FitToWall(item, *this, ops::FitVariant::Resizing);
}

bool RoomItemFireplaceEditor::m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nPart)
{
    if (const CRoomItemFireplace* pFireplace = item.m_GetFireplace()) {
        // The layout is worked out from the item's present sizes in its own coordinates; the
        // corners are then taken to the plan, so a turned fireplace is tested against its turned
        // outline.
        const FireplaceLayout layout =
            FireplaceGeometry(item.m_GetWidth(), item.m_GetWallThicknessInPlan(), pFireplace->m_HasHearth(),
                              pFireplace->m_HasChimney(), pFireplace->m_GetBreastWidth());
        if (layout.m_bBreastShown) {
            CDrawTransform t;
            item.m_GetDrawTransform(t);
            const CMRect& rc = layout.m_rcBreast;
            const CMPoint q[4] = {t.m_TransformPointToPlan(CMPoint(rc.left, rc.top)),
                                  t.m_TransformPointToPlan(CMPoint(rc.right, rc.top)),
                                  t.m_TransformPointToPlan(CMPoint(rc.right, rc.bottom)),
                                  t.m_TransformPointToPlan(CMPoint(rc.left, rc.bottom))};
            if (InsideQuad(q, pt))
                return true;
        }
    }
    return RoomItemEditor::m_HitTest(item, pMapping, pt, nPart);
}

void RoomItemFireplaceEditor::m_SetEPCType(CRoomItemFireplace& fireplace, CZORInterface* pInterface, int32_t nType)
{
    // The type is set and the drawing invalidated even without an interface; recording, menu and
    // redraw need one.
    fireplace.m_SetEPCType(nType);
    fireplace.m_InvalidateDrawing();
    if (pInterface == nullptr)
        return;
    pInterface->m_SetChanged(CString(m_GetEPCTypeText(nType)));
    m_ShowMenu(fireplace, pInterface);
    pInterface->m_RedrawAll();
}

const wchar_t* RoomItemFireplaceEditor::m_GetEPCTypeText(int32_t nType)
{
    // Types 6 and 8 share a text, so a text cannot be turned back into a type. In the order of
    // kEPCTypes they follow 5 and 7, whose boiler variants they read as.
    switch (nType) {
    case 1: return L"Open";
    case 2: return L"Closed";
    case 3: return L"Gas fire";
    case 4: return L"Stove";
    case 5: return L"Open fire in grate";
    case 6: return L"- with boiler";
    case 7: return L"Closed room heater";
    case 8: return L"- with boiler";
    case 9: return L"Fixed electric fire";
    default: return L"";
    }
}

} // namespace Quorin
