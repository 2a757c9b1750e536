#pragma once

// The guides of the room creator: vectors 2000 long that suggest the
// direction of the next wall while a room is drawn corner by corner, and the
// test whether the room is about to close.

#include "geometry/MLine.h"

// The guide length.
inline constexpr int kGuideLength = 2000;

// Square to the line from b to a: to its (y, -x) side, or to the other side
// with bOtherSide.
CMVector PerpendicularGuide(const CMPoint& ptA, const CMPoint& ptB, bool bOtherSide);

// From a towards b.
CMVector GuideTowards(const CMPoint& ptA, const CMPoint& ptB);

// With more than two corners, the point p lies within 500 of the first
// corner r; when the last wall (q to p) runs parallel to the reference
// line, only p on r itself closes the room.
bool IsRoomClosing(int nCorners, const CMPoint& ptP, const CMPoint& ptQ, const CMPoint& ptR, const CLine& reference);

// The direction of the wall after the last wall (Q to P), given the
// reference line L: back square to L when the last wall runs parallel to it
// some way off, along L once the last wall meets it, else square to the last
// wall.
CMVector NextWallGuide(const CMPoint& ptP, const CMPoint& ptQ, bool bReverse, const CLine& reference, bool bKeep);

// The guide at a corner A reached from B, towards the start L2 of the room's
// reference walls or square to L3, by the creator's mode, the corner's kind
// and type and the tolerance e.
CMVector CornerGuide(const CMPoint& ptA, const CMPoint& ptB, bool bTurn, int nMode, int nKind, const CMPoint& ptQ,
                     const CMPoint& ptR, int nType, const CLine& line2, const CLine& line3, int nIndex,
                     bool bUseLine, const CMVector& vS, int nTolerance);

// A guide within 30 degrees of the last wall (r to q) or of its reverse is
// turned a quarter, unless the last wall is axis-parallel or q lies on the
// reference line (M with bUseLine, else s to t) within the tolerance.
CMVector SnapGuideToLine(const CMVector& v, const CMPoint& ptQ, const CMPoint& ptR, const CMPoint& ptS,
                         const CMPoint& ptT, bool bUseLine, const CLine& lineM, bool bDirection, int nTolerance);
