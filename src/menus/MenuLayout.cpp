/*
 * Works out the size and rectangle of a pop-up menu, either docked at the view's right edge,
 * floating beside its subject or centred above it. The width comes from the widest row, so the
 * rows must have been stacked and measured first. The floating layout remembers the corner it
 * ended at and starts from there next time, while the other two are computed afresh on each call.
 * The undocked layouts also give a seven-point outline, a rectangle with an arrow towards the
 * subject.
 */
#include "menus/MenuLayout.h"

#include "menus/ItemMenu.h"
#include "menus/ItemMenuBar.h"
#include "model/PlanInterface.h"

#include <algorithm>

namespace Quorin {

namespace {

// The gap between a floating menu and its subject, and the least distance
// it keeps from the view's edges.
constexpr int kSubjectGap = 20;
constexpr int kEdgeGap = 10;
// Half the arrow's base, its length, and how far its tip keeps from a
// floating menu's corners.
constexpr int kArrowHalf = 8;
constexpr int kArrowLength = 16;
constexpr int kArrowCornerGap = 32;
// How far a menu above its subject keeps from the subject's top.
constexpr int kAboveGap = 36;
constexpr int kDockedMinWidth = 150;

int CentreX(const CRect& rc)
{
    return rc.left + rc.Width() / 2;
}

int CentreY(const CRect& rc)
{
    return rc.top + rc.Height() / 2;
}

} // namespace

int MenuLayout::m_GetMenuWidth(const CItemMenu& content, bool bHasTickRows) const
{
    const CItemMenuBar* pWidest = content.m_GetWidestRow();
    const int nSide = IPlanInterface::m_ScaleUI(3);
    // If the scaled 3 is 4, a widest row with indent 4 and text 100 wide gives 4 + 100 + 8 = 112,
    // and a tick column of 24 makes it 136. A menu without rows keeps just the two side margins.
    int nWidth = pWidest ? pWidest->m_GetIndent() + pWidest->m_nWidth + 2 * nSide : 2 * nSide;
    if (bHasTickRows)
        nWidth += m_GetTickWidth();
    return nWidth;
}

int MenuLayout::m_GetMenuHeight(const CItemMenu& content, CZORDrawTextMeasurer* pMeasurer) const
{
    return content.m_GetTotalHeight(pMeasurer, m_GetFontSize(), m_GetMinRowHeight()) + 2 * m_GetMargin();
}

// ---- docked ----

CRect MenuLayoutDocked::m_Place(const CItemMenu& content, CZORDrawTextMeasurer* /*pMeasurer*/, const CRect& rcFree,
                                const CRect& rcView, const CRect& /*rcSubject*/, bool bHasTickRows)
{
    const int nWidth = std::max(m_GetMenuWidth(content, bHasTickRows), kDockedMinWidth);
    // If the free area reaches the view's right edge, the menu starts at the free area's top;
    // otherwise it takes the right side from the view's top down.
    const int nTop = rcFree.right == rcView.right ? rcFree.top : rcView.top;
    return CRect(rcView.right - nWidth, nTop, rcView.right, rcFree.bottom);
}

// ---- floating ----

CRect MenuLayoutFloating::m_Place(const CItemMenu& content, CZORDrawTextMeasurer* pMeasurer,
                                  const CRect& /*rcFree*/, const CRect& rcView, const CRect& rcSubject,
                                  bool bHasTickRows)
{
    const int nWidth = m_GetMenuWidth(content, bHasTickRows);
    const int nHeight = m_GetMenuHeight(content, pMeasurer);
    // The subject counts only for the first placement; afterwards the menu stays put even if the
    // subject moves. A subject from (100, 200) to (200, 300) puts a menu 120 high at left 220 and
    // top 250 - 60 = 190.
    const int nLeft = m_bPlaced ? m_ptPlaced.x : rcSubject.right + kSubjectGap;
    const int nTop = m_bPlaced ? m_ptPlaced.y : CentreY(rcSubject) - nHeight / 2;
    CRect rc(nLeft, nTop, nLeft + nWidth, nTop + nHeight);
    // In a view from 0 to 600, a menu 120 high with its top at 550 would end at 670, past the
    // limit of 590, and moves up to 470.
    if (rc.top < rcView.top + kEdgeGap)
        rc.OffsetRect(0, rcView.top + kEdgeGap - rc.top);
    else if (rc.bottom > rcView.bottom - kEdgeGap)
        rc.OffsetRect(0, rcView.bottom - kEdgeGap - rc.bottom);
    // Too near the right edge: the menu goes to the subject's other side.
    if (rc.right > rcView.right - kEdgeGap)
        rc.OffsetRect(rcSubject.left - kSubjectGap - nWidth - rc.left, 0);
    // The corner is saved after the corrections, so the next layout starts from the place actually
    // shown. The size is not saved: a menu that grows keeps this corner until it meets an edge.
    m_bPlaced = true;
    m_ptPlaced = rc.TopLeft();
    return rc;
}

std::vector<CPoint> MenuLayoutFloating::m_GetOutline(const CRect& rcMenu, const CRect& rcSubject) const
{
    const int nLow = rcMenu.top + kArrowCornerGap;
    const int nHigh = rcMenu.bottom - kArrowCornerGap;
    // std::clamp requires its lower bound not to exceed the upper, so a menu less than 64 high has
    // its arrow at mid-height. For a menu from 100 to 300 the limits are 132 and 268, and a
    // subject centred at 290 gets the arrow at 268.
    const int nArrowY = nLow > nHigh ? CentreY(rcMenu) : std::clamp(CentreY(rcSubject), nLow, nHigh);
    const int l = rcMenu.left, t = rcMenu.top, r = rcMenu.right, b = rcMenu.bottom;
    // The arrow leaves the side facing the subject; equal centres use the right side. Its three
    // points are listed where they fall on the way round, so the outline does not cross itself.
    if (CentreX(rcMenu) > CentreX(rcSubject)) {
        return {{l, t}, {r, t}, {r, b}, {l, b}, {l, nArrowY + kArrowHalf}, {l - kArrowLength, nArrowY},
                {l, nArrowY - kArrowHalf}};
    }
    return {{l, t}, {r, t}, {r, nArrowY - kArrowHalf}, {r + kArrowLength, nArrowY}, {r, nArrowY + kArrowHalf},
            {r, b}, {l, b}};
}

// ---- above the subject ----

CRect MenuLayoutBottomRight::m_Place(const CItemMenu& content, CZORDrawTextMeasurer* pMeasurer,
                                     const CRect& /*rcFree*/, const CRect& rcView, const CRect& rcSubject,
                                     bool bHasTickRows)
{
    const int nWidth = m_GetMenuWidth(content, bHasTickRows);
    const int nHeight = m_GetMenuHeight(content, pMeasurer);
    const int nLeft = CentreX(rcSubject) - nWidth / 2;
    // The gap leaves room for the arrow: with the subject's top at 400 the menu ends at 364 and
    // the arrow's tip at 380.
    const int nBottom = rcSubject.top - kAboveGap;
    CRect rc(nLeft, nBottom - nHeight, nLeft + nWidth, nBottom);
    // In a view ending at 1200, a menu 200 wide over a subject centred at 1150 would reach 1250,
    // so it moves left to span 990 to 1190.
    if (rc.right > rcView.right - kEdgeGap)
        rc.OffsetRect(rcView.right - kEdgeGap - nWidth - rc.left, 0);
    return rc;
}

std::vector<CPoint> MenuLayoutBottomRight::m_GetOutline(const CRect& rcMenu, const CRect& rcSubject) const
{
    // Taken from the subject and not the menu, so the arrow still points at the subject after the
    // menu was pushed left.
    const int nArrowX = CentreX(rcSubject);
    const int l = rcMenu.left, t = rcMenu.top, r = rcMenu.right, b = rcMenu.bottom;
    return {{l, t},
            {r, t},
            {r, b},
            {nArrowX + kArrowHalf, b},
            {nArrowX, b + kArrowLength},
            {nArrowX - kArrowHalf, b},
            {l, b}};
}

} // namespace Quorin
