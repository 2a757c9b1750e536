#pragma once

// The corner search: where the corner under the pointer really goes while
// the next wall of a room is dragged out. It snaps, in a fixed order, to the
// last corner, the first corner, the main wall, an available corner, the
// axes, the other corners, the room's orientations and slanted walls, and
// answers with a kind that the new corner keeps as its method.

#include "geometry/MPoint.h"

#include <cstdint>
#include <vector>

class CRCCorner;
class CRoomCreator_Edit;
class CZORMapping;

// A room orientation matched on the way: its angle, source and whether a
// quarter or three-quarter turn of it matched.
struct RCOrientationMatch {
    double dAngle = 0.0;
    int32_t nSource = 0;
    int32_t nQuarter = 0;
};

class CRCSnap {
public:
    // The kinds of snap.
    enum Kind {
        kFree = 0,
        kAvailableX = 1,
        kAvailableY = 2,
        kCornerX = 3,
        kCornerY = 4,
        kInLine = 5,
        kSlantedWall = 6,
        kOrientation = 7,
        kOrientationLine = 8,
        kOrientationCrossing = 9,
        kOnAvailable = 10,
    };

    CMPoint m_ptSnapped;
    // The corner snapped to or aligned with; it points into the creator's
    // lists, which live until the next recompute.
    const CRCCorner* m_pMatched = nullptr;
    int32_t m_nKind = 0;
    RCOrientationMatch m_MatchedOrientation;
    uint64_t m_nStamp = 0;
    CMPoint m_ptPointer;
    bool m_bGuide = false;

    // The search for the pointer point, from the last real corner (index, or
    // -1); bMainFloor is set on the plan's main floor or without a floor;
    // nThickness is the plan's internal wall thickness.
    static CRCSnap m_Search(const CRoomCreator_Edit& creator, const CZORMapping& mapping, const CMPoint& ptPointer,
                            int nLastIndex, bool bMainFloor, int nThickness);

    // A record of the history has the same matched corner and kind.
    static bool m_IsInHistory(const CRCSnap& snap, const std::vector<CRCSnap>& history);
};
