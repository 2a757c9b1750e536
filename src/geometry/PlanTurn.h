#pragma once

// A quarter turn or a mirror of the whole plan about its origin: the one
// transform that every owner of placed things (a room's points and walls, a
// named area's titles, labels and measures, a floor's title) applies to all
// of them alike, so that four quarter turns or two flips give every point
// back.

#include "geometry/MPoint.h"

class CPlanTurn {
public:
    // A quarter turn: clockwise gives (y, -x), the other way (-y, x).
    static CPlanTurn m_Quarter(bool bClockwise) { return CPlanTurn(bClockwise ? kClockwise : kAnticlockwise); }
    // A mirror: about the x axis (y negated) with bY, else about the y axis.
    static CPlanTurn m_Mirror(bool bY) { return CPlanTurn(bY ? kMirrorY : kMirrorX); }

    bool m_IsMirror() const { return m_kind == kMirrorX || m_kind == kMirrorY; }
    // For a quarter turn, whether it is clockwise; for a mirror, whether y is
    // negated.
    bool m_GetFlag() const { return m_kind == kClockwise || m_kind == kMirrorY; }

    void m_Apply(CMPoint& pt) const
    {
        if (m_IsMirror())
            pt.m_Mirror(m_GetFlag());
        else
            pt.m_RotateQuarter(m_GetFlag());
    }
    CMPoint operator()(CMPoint pt) const
    {
        m_Apply(pt);
        return pt;
    }

private:
    enum Kind { kClockwise, kAnticlockwise, kMirrorX, kMirrorY };
    explicit CPlanTurn(Kind kind)
        : m_kind(kind)
    {
    }
    Kind m_kind;
};
