#pragma once

// A corner of the room being drawn, kept by value in drawing order in the
// chosen-corner list. Besides the corner on the middle of the wall it
// carries its points on the inner and outer faces and the geometry of the
// wall that starts at it.

#include "roomcreator/RCCorner.h"

#include "foundation/CString.h"
#include "geometry/MLine.h"

#include <cstdint>

class CJsonNode;

class CRCChosenCorner : public CRCCorner {
public:
    // How m_DeriveFacePoint works: the middle corner from the inner point, or
    // the inner point from the middle corner.
    enum FaceMode { kCornerFromInner, kInnerFromCorner };

    CRCChosenCorner() = default;
    // All four points at the point; everything else zero, false or empty.
    CRCChosenCorner(CRoomCreator_Edit* pCreator, const CMPoint& pt, int32_t nThickness);

    CMPoint m_GetPoint() const override { return m_ptCorner; }
    bool m_IsCorner() const override { return true; }
    CRect m_GetScreenRect(const CZORMapping& /*mapping*/, int /*nPart*/) const override { return CRect(); }

    // Neither temporary, nor potential, nor marking the main wall's start:
    // the corners counted as the room's own.
    bool m_IsReal() const { return !m_bTemp && !m_bPot && !m_bOnMainWall; }
    // The direction of the wall at this corner was decided by a snap.
    bool m_HasFixedDirection() const;

    void m_SetVectorToNext(const CRCChosenCorner& other) { m_vToNext = other.m_GetPoint() - m_GetPoint(); }
    // The middle of the joint between the ends of the inner and outer lines.
    CMPoint m_GetWallMidPoint() const;
    // The missing face point from the previous corner, the direction of the
    // wall leaving this corner and the turning sense.
    void m_DeriveFacePoint(const CRCChosenCorner& prev, const CMVector& vOut, bool bTurn, FaceMode mode);
    // The line across the wall joint at this corner (zero line when there is
    // none).
    CLine m_GetMitreLine(int nThickness, const CRCChosenCorner& prev, const CRCChosenCorner& next) const;
    // Where the angle label goes: between the ends of the previous wall's
    // faces (variant 1), or across this corner's mitre line (variant 2).
    CMPoint m_GetAngleLabelPoint(int nDistance, const CRCChosenCorner& prev, const CRCChosenCorner& next) const;
    CMPoint m_GetAngleLabelPointAtMitre(int nDistance, const CRCChosenCorner& prev,
                                        const CRCChosenCorner& next) const;

    // The keyed text: corner, inner, outer, orig, method, usertyped,
    // usersize, temp, pot, and snappedto only when it is not zero.
    CString m_ToText() const;
    // From the key/value children of a node; every key must be known and
    // every value a number in range. On failure the corner is unchanged.
    bool m_ReadFromJson(const CJsonNode& node);
    bool m_ReadFromText(const CString& text);

    CMPoint m_ptCorner;
    CMPoint m_ptInner;
    CMPoint m_ptOuter;
    CMPoint m_ptOrig;
    int32_t m_nMethod = 0;
    CMVector m_vSnappedTo;
    int32_t m_nUserSize = 0;
    bool m_bTemp = false;
    bool m_bPot = false;
    bool m_bUserTyped = false;
    int32_t m_nShownLength = 0;
    bool m_bOnMainWall = false;
    CRect m_rcDragger;
    CRect m_rcSizeLabel;
    CLine m_lineInner;
    CLine m_lineOuter;
    CLine m_lineMitre;
    int32_t m_nThickness = 0;
    CMVector m_vToNext;

private:
    // A snapped vector or a method whose snap fixes the direction.
    bool m_IsSnapFixed() const;
};
