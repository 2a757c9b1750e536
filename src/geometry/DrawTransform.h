#pragma once

// Maps the local coordinates in which a room item or symbol is drawn (along
// and across its wall, in plan millimetres) into plan coordinates. Callers
// compose rotations, mirrors and an offset while they descend into the parts
// of a drawing; a snapshot of the placed item adds its wall direction, its
// swing and hinge sides and the wall thickness.

#include "geometry/MRect.h"

class CRoomItem;
class CMPolygon;
class CArcPoints;

class CDrawItemSnapshot {
public:
    const CRoomItem* m_pItem = nullptr;
    int m_bActive = 0;
    int m_bInWall = 0;
    int m_nSwingSide = 0;
    int m_nHinge = 0;
    double m_dWallAngle = 0.0;
    int m_nWallThickness = 0;
    CMPoint m_ptAnchor;

    CDrawItemSnapshot() = default;
    // Takes the item's placement as it is now; the thickness uses the plan's
    // default internal and external thicknesses for sections without their own.
    explicit CDrawItemSnapshot(const CRoomItem& item);
};

class CDrawTransform {
public:
    double m_dRotation = 0.0;
    double m_dRotationAfter = 0.0;
    int m_bMirrorX = 0;
    int m_bMirrorY = 0;
    CMVector m_vOffset;
    CDrawItemSnapshot m_snapshot;

    CDrawTransform() = default;
    explicit CDrawTransform(const CRoomItem& item);

    void m_Compose(const CMVector& vOffset, bool bToggleX, bool bToggleY, double dRotation, double dRotationAfter);

    // Item-local to plan coordinates relative to the item's anchor.
    CMPoint m_TransformPoint(const CMPoint& pt) const;
    // The same plus the anchor when a snapshot was taken.
    CMPoint m_TransformPointToPlan(const CMPoint& pt) const;
    // Transformed corners top-left, top-right, bottom-right, bottom-left.
    CMQuad m_TransformRect(const CMRect& rc) const;
    CMPolygon m_TransformPoints(const CMPolygon& polygon) const;
    int m_TransformArcDirection(int nDirection) const;
    CArcPoints m_TransformArc(const CArcPoints& arc) const;

    double m_GetRotation() const { return m_dRotation; }

private:
    // The turn of the last point transformed, kept for the next one, by the
    // angles it was worked out from (the members above are set directly).
    struct TurnMemo {
        bool m_bValid = false;
        bool m_bInWall = false;
        double m_dRotation = 0.0;
        double m_dWallAngle = 0.0;
        CMTurn m_Turn;
    };
    CMTurn m_TurnBefore(bool bInWall) const;
    CMTurn m_TurnAfter() const;
    mutable TurnMemo m_Before;
    mutable TurnMemo m_After;
};

// Euclidean distance; the coordinate differences are taken as 32-bit integers.
double DistanceBetween(const CMPoint& a, const CMPoint& b);
