#pragma once

// The stages of the corner search and the state they hand on: the working
// point, the best distances of the axis alignments, the matched corners and
// the matched orientation. It lives for one search only.

#include "roomcreator/RCSnap.h"

#include "roomcreator/RCGeometry.h"

class CRCAvailableCorner;
class CRCChosenCorner;

namespace RCSnapGeom {

// Two directions within this angle are one.
inline constexpr double kOrientationTolerance = 0.0873;

using RCGeometry::AngleGap;
using RCGeometry::FootOn;

} // namespace RCSnapGeom


class RCSnapSearch {
public:
    RCSnapSearch(const CRoomCreator_Edit& creator, const CZORMapping& mapping, const CMPoint& ptPointer,
                 int nLastIndex, int nThickness);

    CRCSnap m_Run(bool bMainFloor);

private:
    // No distance recorded yet.
    static constexpr int kNone = 9999999;

    int m_ToPixels(int nLength) const;
    int m_ToPlan(int nPixels) const;
    double m_ScreenDistance(const CMPoint& a, const CMPoint& b) const;
    bool m_IsAtSpanEnd(const CMPoint& pt) const;

    // The answer: the kind and point, matched to the available corner found
    // on the way, else the chosen one; a snap the history already holds
    // falls back to the given point as a free one.
    CRCSnap m_Make(int nKind, const CMPoint& ptSnapped, const CMPoint& ptFallback) const;
    CRCSnap m_Free(const CMPoint& pt) const;

    CRCSnap m_SnapToMainLine();
    void m_SnapAxis();
    const CRCAvailableCorner* m_FindAvailableCorner() const;
    CRCSnap m_SearchCandidates(bool bSpanOnly);
    void m_AlignWithAvailable(bool bSpanOnly);
    void m_AlignWithCorners();
    bool m_IsOnLineThrough(const CMPoint& pt) const;
    void m_FollowOrientation();
    void m_CrossGuideLines();
    // The available corner on a slanted wall, not parallel to the line,
    // whose wall line passes within the thickness of the point; null when
    // none.
    const CRCAvailableCorner* m_FindSlantedWallNear(const CMPoint& pt, const CMPoint& ptNear,
                                                   const CLine& line) const;

    const CRoomCreator_Edit& m_Creator;
    const CZORMapping& m_Mapping;
    const CMPoint m_ptPointer;
    const int m_nLastIndex;
    const int m_nThickness;
    const int m_nReal;
    const CRCChosenCorner* m_pLast = nullptr;
    const CRCChosenCorner* m_pFirstReal = nullptr;

    CMPoint m_ptWork;
    CMPoint m_ptCandidate;
    int m_nKind = 0;
    int m_nBestX = kNone;
    int m_nBestY = kNone;
    const CRCCorner* m_pMatchedAvailable = nullptr;
    const CRCCorner* m_pMatchedChosen = nullptr;
    RCOrientationMatch m_Orientation;
};
