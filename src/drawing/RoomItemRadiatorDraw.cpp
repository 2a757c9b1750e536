// The radiator's picture in its display list.

#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "geometry/MPointArith.h"
#include "items/RoomItemRadiator.h"
#include "model/InstanceData.h"
#include "model/ZORData.h"

#include <cstdint>

namespace {

constexpr int kBlack = 0x000000;
constexpr int kGrey = 0xC0C0C0;
constexpr int kWhite = 0xFFFFFF;

// The valve is drawn this far beyond the radiator's end, as two circles.
constexpr int64_t kValveGap = 60;
constexpr int64_t kValveOuter = 120;
constexpr int64_t kValveInner = 60;

// The radiator is worked out in 64 bits, so that a damaged size cannot
// overflow; what reaches the display list is kept in range.
struct Box {
    int64_t left, top, right, bottom;
    int64_t m_CentreY() const { return (top + bottom) / 2; }
    int64_t m_Height() const { return bottom - top; }
};

CMPoint Point(int64_t x, int64_t y)
{
    return CMPoint(GeomArith::Clamp(x), GeomArith::Clamp(y));
}

CMRect Rect(const Box& b)
{
    return CMRect(Point(b.left, b.top), Point(b.right, b.bottom));
}

// The marks along a radiator follow its depth; a damaged plan's huge width
// with a tiny depth would otherwise ask for millions of them.
constexpr int kMostMarks = 10000;

// Calls the mark for x = first, first + step, ... while x is below the end.
// A step of 0 or less draws no marks: it would never reach the end.
template<class Mark>
void StepMarks(int64_t nFirst, int64_t nStep, int64_t nEnd, Mark mark)
{
    if (nStep <= 0)
        return;
    int nCount = 0;
    for (int64_t x = nFirst; x < nEnd && nCount < kMostMarks; x += nStep, ++nCount)
        mark(x);
}

} // namespace

void CRoomItemRadiator::m_Draw(CZORMapping* /*pContext*/, CMetaDraw* pList)
{
    if (pList == nullptr)
        return;
    // Grey while the view shows one building part only.
    CZORData* pData = m_GetData();
    const ViewState* pView = pData != nullptr ? pData->m_GetViewState() : nullptr;
    pList->m_SetPen(0, pView != nullptr && pView->m_IsExtensionShown() ? kGrey : kBlack, 0);
    pList->m_SetFill(1, kWhite, 1);
    m_BeginMetaDraw(pList);
    CDrawTransform t;
    m_GetDrawTransform(t);
    auto line = [&](int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
        pList->m_AddLine(t, Point(x0, y0), Point(x1, y1));
    };

    const int64_t nWidth = m_GetDrawWidth();
    const int64_t nDepth = m_GetDrawDepth();
    const int64_t half = nWidth / 2;
    Box body {};
    // How far the wall brackets reach from the wall.
    int64_t nBracket = 2 * nDepth / 5;
    switch (m_GetSubType()) {
    case kStorageHeater: {
        // A deeper box with upright bars.
        const int64_t m = 4 * nDepth / 3;
        const int64_t o = 2 * m / 5;
        body = {-half, o, half, m + 2 * (o + m) / 5};
        pList->m_AddRect(t, Rect(body));
        const int64_t u = 2 * body.m_Height() / 3;
        StepMarks(u - half, u, half, [&](int64_t x) { line(x, body.top, x, body.bottom); });
        nBracket = 2 * m / 5;
        break;
    }
    case kDouble: {
        // Two panels, split by a line along the radiator.
        const int64_t o = 2 * nDepth / 5;
        body = {-half, o, half, nDepth + 2 * (o + nDepth) / 5};
        pList->m_AddRect(t, Rect(body));
        const int64_t y = body.bottom - 3 * nDepth / 5;
        line(body.left, y, body.left + nWidth, y);
        break;
    }
    case kSingle: {
        const int64_t o = 2 * nDepth / 5;
        body = {-half, o, half, nDepth + o};
        pList->m_AddRect(t, Rect(body));
        break;
    }
    default: {
        // Heaters, vents and rails: a box with a dashed line along it.
        const int64_t m = 4 * nDepth / 3;
        body = {-half, 0, half, m};
        pList->m_AddRect(t, Rect(body));
        const int64_t u = 2 * body.m_Height() / 3;
        const int64_t y = body.m_CentreY();
        StepMarks(u - half, 2 * u, half, [&](int64_t x) { line(x, y, x + u, y); });
        nBracket = 2 * m / 5;
        break;
    }
    }

    if (m_GetSubType() != kWarmAirVent) {
        const int64_t x = half * 4 / 5;
        line(-x, 0, -x, nBracket);
        line(x, 0, x, nBracket);
    }

    if (m_bTRV != 0) {
        const int64_t x = body.right + kValveGap;
        const int64_t y = body.m_CentreY();
        for (const int64_t nSide : {kValveOuter, kValveInner})
            pList->m_AddCircle(t, Rect({x - nSide / 2, y - nSide / 2, x + nSide / 2, y + nSide / 2}));
    }

    pList->m_AddSizeHandles(*this, t, 0, 0);
}
