#pragma once

// The plan outlines of a fireplace, in its item's coordinates: x along the
// wall with 0 at the item's centre, y across it with 0 on the room-side face
// of the wall (negative into the wall). The hearth lies in front of the
// wall; the chimney breast is built into the wall around the fire opening.
// A pure computation of the sizes: nothing is read from the plan.

#include "geometry/MRect.h"

#include <cstdint>

// Hearths this wide keep their width in the wall view and cover the wall's
// length label; narrower ones are drawn this wide there.
constexpr int32_t kWideHearth = 500;

struct FireplaceLayout {
    // Whether the hearth and the breast are drawn at all.
    bool m_bHearthShown = false;
    bool m_bBreastShown = false;
    CMRect m_rcHearth;
    CMRect m_rcBreast;
    CMRect m_rcOpening;

    // From the item's width (the hearth's), the wall thickness at the item,
    // the hearth and breast flags and the breast width. A hearth between 251
    // and 499 wide is drawn 500 wide; a breast too narrow for its two side
    // walls and a 600 opening is widened to hold them.
    void m_Build(int32_t nWidth, int32_t nWallThickness, bool bHearth, bool bBreast, int32_t nBreastWidth);
};

// Sizes come from plan records; sums worked out in 64 bits from damaged ones
// are kept in range rather than wrapped.
CMRect ClampedRect(int64_t l, int64_t t, int64_t r, int64_t b);

// The layout built from those sizes.
FireplaceLayout FireplaceGeometry(int32_t nWidth, int32_t nWallThickness, bool bHearth, bool bBreast,
                                  int32_t nBreastWidth);
