#include "items/FireplaceLayout.h"

#include "geometry/MPointArith.h"

#include <cstdint>

namespace {

// The hearth reaches this far into the room.
constexpr int64_t kHearthDepth = 500;
// Hearths wider than this are drawn; up to the next one they are drawn at it.
constexpr int64_t kNarrowestHearth = 250;
constexpr int64_t kSmallHearth = 500;
// The narrowest fire opening, and how far it reaches into the wall beyond
// the wall's thickness.
constexpr int64_t kNarrowestOpening = 600;
constexpr int64_t kOpeningReach = 100;

} // namespace

CMRect ClampedRect(int64_t l, int64_t t, int64_t r, int64_t b)
{
    return CMRect(GeomArith::Clamp(l), GeomArith::Clamp(t), GeomArith::Clamp(r), GeomArith::Clamp(b));
}

void FireplaceLayout::m_Build(int32_t nWidth, int32_t nWallThickness, bool bHearth, bool bBreast,
                              int32_t nBreastWidth)
{
    const int64_t nHearth = bHearth ? nWidth : 0;
    m_bHearthShown = bHearth && nHearth > kNarrowestHearth;
    m_bBreastShown = bBreast && nBreastWidth > 0;

    const int64_t nDrawn = nHearth > kNarrowestHearth && nHearth < kSmallHearth ? kSmallHearth : nHearth;
    m_rcHearth = ClampedRect(-nDrawn / 2, 0, nDrawn / 2, kHearthDepth);

    const int64_t t = nWallThickness;
    const int64_t nSides = 2 * t;
    int64_t nBreast = nBreastWidth;
    if (nBreast > 0 && nBreast <= nSides + kNarrowestOpening)
        nBreast = nSides + kNarrowestOpening;
    const int64_t k = (nBreast - nSides) / 2;
    m_rcOpening = ClampedRect(-k, -t - kOpeningReach, k, 0);
    m_rcBreast = ClampedRect(-k - t, -nSides - kOpeningReach, k + t, 0);
}

FireplaceLayout FireplaceGeometry(int32_t nWidth, int32_t nWallThickness, bool bHearth, bool bBreast,
                                  int32_t nBreastWidth)
{
    FireplaceLayout layout;
    layout.m_Build(nWidth, nWallThickness, bHearth, bBreast, nBreastWidth);
    return layout;
}
