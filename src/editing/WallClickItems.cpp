/*
 * Hit testing and press handling for a wall's band, size box, start corner and curve controls. A
 * part is hit when the pointer lies in the item's own area and the wall's m_HitTest agrees for the
 * item's kind; a band that is thin on the screen is also found near its middle. Presses on the
 * band, size box and corner run through PressWallPart to PressWallHandle, which records them and
 * calls one shared handler. The curve controls bypass that path and choose the handle to drag in
 * the wall's running curve edit.
 */
#include "editing/WallClickItems.h"

#include "app/ZORInterface.h"
#include "editing/WallCurveEdit.h"
#include "editing/WallEditor.h"
#include "geometry/Curves.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "model/NormalWall.h"
#include "model/PlanInterface.h"
#include "model/Wall.h"
#include "model/WallSection.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// The middle control is offered while the two handles' lengths differ by
// no more than this.
constexpr int kMiddleLengthTolerance = 9;
// A handle turned from its default by more than this many pixels (as the
// interface scales 4) no longer counts as in its default direction.
constexpr int kHandleSnapPixels = 4;

// The function-local static is built on first use, so a handler can be registered even while other
// files' globals are still being initialised.
WallPressHandler& Handler()
{
    static WallPressHandler fnHandler;
    return fnHandler;
}

// Gives null for a null pointer or for another implementation of the plan interface; callers test
// for that and then leave out the interface's part of the press.
CZORInterface* AsInterface(Quorin::IPlanInterface* pInterface)
{
    return dynamic_cast<CZORInterface*>(pInterface);
}

// The size box's centre: the middle of the wall's size-label rectangle.
CMPoint SizeBoxCentre(const CWall* pWall)
{
    const CNormalWall* pNormal = pWall ? pWall->m_GetNormalWall() : nullptr;
    if (!pNormal)
        return CMPoint();
    const CMRect& rc = pNormal->m_GetSizeLabelRect();
    return CMPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

CMRect CornerRect(const CWall* pWall)
{
    const CNormalWall* pNormal = pWall ? pWall->m_GetNormalWall() : nullptr;
    // A wall with no chain part or no corner gets a default rectangle, so the item can still be
    // constructed.
    return pNormal && pNormal->m_GetCorner() ? pNormal->m_GetCorner()->m_GetRect() : CMRect();
}

// The screen distance from the point to the middle line of the wall's band
// (halfway across its thickness), between the wall's ends.
double DistanceToBandMiddle(const CZORMapping& mapping, const CWall& wall, const CPoint& ptView)
{
    const CMVector vHalf = wall.m_GetNormal(wall.m_GetMaxThickness() / 2);
    const CPoint a = mapping.m_WorldToScreen(wall.m_GetStart() + vHalf);
    const CPoint b = mapping.m_WorldToScreen(wall.m_GetEnd() + vHalf);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double dLength2 = dx * dx + dy * dy;
    // t is the point's projection along the line, 0 at a and 1 at b. When both ends fall on the
    // same pixel the length is 0, and t stays 0 instead of dividing by it.
    double t = dLength2 > 0 ? ((ptView.x - a.x) * dx + (ptView.y - a.y) * dy) / dLength2 : 0.0;
    // Past an end the distance is taken to that end. With a = (0, 0), b = (100, 0) and the point
    // (130, 40), t is 1.3, clamped to 1, and the distance is hypot(30, 40) = 50.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(ptView.x - (a.x + t * dx), ptView.y - (a.y + t * dy));
}

// In the item's own area and on the wall's part of the item's kind.
bool HitsWallPart(const ClickItem& item, const CWall& wall, const CZORMapping& mapping, const CPoint& ptView)
{
    const CMPoint ptPlan = mapping.m_ScreenToWorld(ptView);
    return item.m_IsInRect(mapping, ptView, ptPlan) && wall.m_HitTest(&mapping, ptPlan, item.m_GetKind());
}

void PressWallPart(const ClickItem& item, CWall* pWall, Quorin::IPlanInterface* pInterface,
                   const CZORMapping& mapping, const CPoint& ptView)
{
    // The drag range is looked up at the moment of the press, so the handler learns the state the
    // editor had before it acts.
    PressWallHandle(AsInterface(pInterface), pWall, mapping.m_ScreenToWorld(ptView), item.m_GetKind(),
                    WallHasDragRange(pWall));
}

} // namespace

void SetWallPressHandler(WallPressHandler fnHandler)
{
    // An empty function takes the handler away again; presses are then recorded and nothing more.
    Handler() = std::move(fnHandler);
}

void PressWallHandle(CZORInterface* pInterface, CWall* pWall, const CMPoint& pt, int nKind, bool bHasDragRange)
{
    if (!pInterface || !pWall)
        return;
    // Recorded before the handler is called, so the handler runs with the press already noted.
    pInterface->m_RecordPress(2);
    if (Handler())
        Handler()(pInterface, pWall, pt, nKind, bHasDragRange);
}

// False for a null wall, a wall without an editor and an extra wall, whose editor answers null to
// m_AsNormalWallEditor.
bool WallHasDragRange(const CWall* pWall)
{
    auto* pEditor = pWall ? dynamic_cast<Quorin::WallEditor*>(pWall->m_GetExtender()) : nullptr;
    Quorin::WallNormalEditor* pNormal = pEditor ? pEditor->m_AsNormalWallEditor() : nullptr;
    return pNormal && pNormal->m_HasDragRange();
}

// ---- the wall's band ----

NormalWallClickItem::NormalWallClickItem(CWall* pWall)
    : ClickItemMetric(pWall, -1, pWall->m_GetBandRect(-1), kMinimumPixels), m_pWall(pWall)
{
}

bool NormalWallClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    const CMPoint ptPlan = mapping.m_ScreenToWorld(ptView);
    if (!m_IsInRect(mapping, ptView, ptPlan))
        return false;
    if (m_pWall->m_HitTest(&mapping, ptPlan, -1))
        return true;
    // A band thinner than the minimum on the screen is found within the
    // minimum of its middle line, as its widened area promises.
    if (mapping.m_WorldToScreenLength(m_pWall->m_GetMaxThickness()) >= kMinimumPixels)
        return false;
    // A band 10 pixels thick reaches 5 pixels either side of its middle, yet a point 20 pixels
    // away still hits here. A band of 24 pixels or more never gets this far and relies on the
    // wall's own test.
    return DistanceToBandMiddle(mapping, *m_pWall, ptView) <= kMinimumPixels;
}

void NormalWallClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                                        const CPoint& ptView)
{
    PressWallPart(*this, m_pWall, pInterface, mapping, ptView);
}

// ---- the size box ----

WallSizeClickItem::WallSizeClickItem(CWall* pWall)
    : ClickItemHybrid(pWall, kKind, SizeBoxCentre(pWall), Quorin::IPlanInterface::m_ScaleUI(30),
                      Quorin::IPlanInterface::m_ScaleUI(12))
    , m_pWall(pWall)
{
}

bool WallSizeClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    return HitsWallPart(*this, *m_pWall, mapping, ptView);
}

void WallSizeClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                                      const CPoint& ptView)
{
    PressWallPart(*this, m_pWall, pInterface, mapping, ptView);
}

// nKind is the kind being asked about, which need not be this item's own. Kinds 9 and 12 have
// fixed answers, other foreign kinds report misalignment, and only kKind goes on to the state of
// the wall's size.
CString WallSizeClickItem::m_GetHintText(int nKind) const
{
    if (nKind == 9)
        return CString(L"Line-Up: Snap wall to next appropriate position.");
    if (nKind == 12)
        return CString();
    if (nKind != kKind) {
        if (m_pWall->m_IsWellAligned())
            return CString();
        return CString(L"This wall is slightly misaligned.\r\n"
                       L"Try changing the shape of the room slightly, then changing it back.");
    }
    // The order sets the priority: a stretched wall says so even if its length was entered.
    // Otherwise an entered length of 3500 gives the locked text, while 0 gives one of the two
    // prompts, chosen by m_IsSizeEntered. Without a chain part the length counts as 0 and the last
    // prompt is used.
    const CNormalWall* pNormal = m_pWall->m_GetNormalWall();
    if (pNormal && pNormal->m_IsOutOfScale())
        return CString(L"This wall has been stretched too\rfar and is no longer to scale.");
    const int nEntered = pNormal ? pNormal->m_GetEnteredLength() : 0;
    if (nEntered <= 0) {
        if (pNormal && pNormal->m_IsSizeEntered())
            return Text::m_ApplyWording(CString(L"Wall Size: %tap% to enter size."));
        return Text::m_ApplyWording(CString(L"%Tap% to specify the size of this wall"));
    }
    return CString(L"This wall is locked");
}

// ---- the corner ----

WallCornerClickItem::WallCornerClickItem(CWall* pWall)
    : ClickItemMetric(pWall, kKind, CornerRect(pWall), 0), m_pWall(pWall)
{
}

bool WallCornerClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    return HitsWallPart(*this, *m_pWall, mapping, ptView);
}

void WallCornerClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& mapping,
                                        const CPoint& ptView)
{
    PressWallPart(*this, m_pWall, pInterface, mapping, ptView);
}

// ---- the curve's controls ----

namespace Quorin {

CurveControlClickItem::CurveControlClickItem(CWall* pWall, int nKind, const CRect& rcControl)
    : ClickItemPixels(pWall, nKind, rcControl), m_pWall(pWall)
{
}

bool CurveControlClickItem::m_IsHit(const CZORMapping& mapping, const CPoint& ptView) const
{
    return HitsWallPart(*this, *m_pWall, mapping, ptView);
}

// Unlike the other items this records no press and calls no handler. The kind is stored in two
// places: the curve edit, whose m_OnDrag reads it to choose what to move, and the interface.
// Either is skipped on its own when it is not there.
void CurveControlClickItem::m_OnMouseDown(Quorin::IPlanInterface* pInterface, const CZORMapping& /*mapping*/,
                                          const CPoint& /*ptView*/)
{
    WallNormalEditor* pEditor = NormalEditorOf(m_pWall);
    if (WallCurveEdit* pEdit = pEditor != nullptr ? pEditor->m_GetCurveEdit() : nullptr)
        pEdit->m_SetHandle(m_GetKind());
    if (CZORInterface* pZOR = AsInterface(pInterface))
        pZOR->m_SetDragHandle(m_GetKind());
}

void AddCurveControls(CClickList& list, const CZORMapping& mapping, CWall* pWall)
{
    CNormalWall* pNormal = pWall != nullptr ? pWall->m_GetNormalWall() : nullptr;
    if (pNormal == nullptr || !pNormal->m_HasCurves())
        return;
    // vStart and vEnd are the default handles. The wall stores its shape as transforms of these,
    // so applying the transforms gives the handles as they now stand.
    const auto [vStart, vEnd] = pNormal->m_CalcCurveHandles();
    const CMVector vHandle1 = pNormal->m_GetStartHandle().m_Apply(vStart);
    const CMVector vHandle2 = pNormal->m_GetEndHandle().m_Apply(vEnd);
    list.m_Add(std::make_unique<CurveControl1ClickItem>(
        pWall, GetCurveHandleRect(mapping, pWall->m_GetStart(), vHandle1, vStart)));
    list.m_Add(std::make_unique<CurveControl2ClickItem>(
        pWall, GetCurveHandleRect(mapping, pWall->m_GetEnd(), vHandle2, vEnd)));
    // Converted to plan units, so the allowance covers the same distance on the screen at any
    // zoom. The length tolerance of 9 is compared with plan lengths directly and does not follow
    // the zoom.
    const int nTolerance = mapping.m_ScreenToWorldLength(IPlanInterface::m_ScaleUI(kHandleSnapPixels));
    // Dragging the middle control sets both handles to their default directions with one common
    // depth, so it is offered only while the curve already has nearly that shape. Lengths of 1000
    // and 1009 pass; 1000 and 1010 leave just the two end handles.
    if (std::abs(vHandle1.m_GetLength() - vHandle2.m_GetLength()) > kMiddleLengthTolerance ||
        WallCurveEdit::m_DirectionDiffers(vStart, vHandle1, nTolerance) ||
        WallCurveEdit::m_DirectionDiffers(vEnd, vHandle2, nTolerance))
        return;
    CMPoint ptCurve;
    CMVector vMiddle;
    // The wall fills in the point and the vector; if it answers false, no middle control is added.
    if (pWall->m_GetCurveMiddleControl(ptCurve, vMiddle))
        list.m_Add(std::make_unique<CurveControl3ClickItem>(
            pWall, GetCurveHandleRect(mapping, ptCurve, vMiddle, vStart + vEnd)));
}

} // namespace Quorin
