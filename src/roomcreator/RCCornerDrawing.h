#pragma once

// The decorations the room creator draws at each corner of the room being
// drawn: the band of each wall, the ruler along the wall being dragged, the
// dimensions of slanted walls and the distances to the reference lines, the
// wall size labels, the angle sectors and labels and the corner dots. Plan
// points are millimetres; sizes given in pixels go through the drawing's
// mapping. Colours are 0x00BBGGRR.

#include "foundation/Units.h"
#include "foundation/CString.h"
#include "geometry/DPoint.h"
#include "geometry/MLine.h"
#include "geometry/UITypes.h"

class CRCChosenCorner;
class CRoomCreator_Edit;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORMapping;

// What a drawing pass needs besides the creator: where it draws and what
// the interface knows (whether the pointer is near the room's first
// corner, whether the open number pad holds a typed entry, whether the quick
// room is being offered, how many floors the plan has). nThickness is the
// plan's internal wall thickness.
struct RCDrawContext {
    CZORDrawing& drawing;
    const CZORMapping& mapping;
    CZORDrawTextMeasurer* pMeasurer = nullptr;
    int nThickness = 100;
    bool bNearStart = false;
    bool bTypedEntry = false;
    bool bQuickRoomStage = false;
    int nFloorCount = 1;

    int m_ToPlan(int nPixels) const;
    int m_ToPixels(int nLength) const;
    CDPoint m_ToScreen(const CMPoint& pt) const;
    // The units the drawing shows lengths in.
    Quorin::Units m_GetUnits() const;
};

class CRCCornerDrawing {
public:
    // Colours of the decorations.
    static constexpr int kBandColour = 0x2B2B1A;
    static constexpr int kTemporaryBandColour = 0x2222E0;
    static constexpr int kCrossedBandColour = 0x2020A0;
    static constexpr int kSizeDimensionColour = 0x4040FF;
    static constexpr int kRulerColour = 0x666666;
    static constexpr int kRulerMatchColour = 0x0000AA;
    static constexpr int kRulerMarkerColour = 0x666600;
    static constexpr int kDimensionColour = 0x808080;
    static constexpr int kSectorColour = 0xC04030;
    static constexpr int kCornerDotColour = 0x00C000;

    // Corner i of the creator's list with its neighbours (wrapping); bCurrent
    // marks the corner the dragged wall starts at. Potential corners draw
    // nothing.
    static void m_DrawCorner(const RCDrawContext& ctx, const CRoomCreator_Edit& creator, int i, bool bCurrent);

    // The wall from the corner as a band between its inner and outer lines
    // (red towards the temporary corner); only its inner line, thick, when
    // the two lines cross.
    static void m_DrawWallBand(const RCDrawContext& ctx, const CRCChosenCorner& corner, bool bNextTemporary);
    // The ruler along the corner's inner line, 50 pixels (and the thickness
    // when asked) to its side.
    static void m_DrawRulerForWall(const RCDrawContext& ctx, const CRCChosenCorner& corner, bool bOffsetByThickness);
    // The ruler along the line with metre (or foot) ticks; the tick whose
    // length text equals the given one is highlighted, and so is the line
    // from the marker to the ruler then. Answers whether a tick matched.
    static bool m_DrawLengthRuler(const RCDrawContext& ctx, const CLine& line, const CString& strLength,
                                  const CMPoint* pMarker);
    // The dimensions of the slanted wall from C to N after the axis-parallel
    // wall from P to C, against the reference line.
    static void m_DrawOffsetDimensions(const RCDrawContext& ctx, const CRCChosenCorner& P, const CRCChosenCorner& C,
                                       const CLine& reference, bool bTurn, int nOffset);
    // The distance of the point along the reference line from its start.
    static void m_DrawDistanceToLine(const RCDrawContext& ctx, const CMPoint& pt, const CLine& reference);
    // The distance from the corner's inner line to the trial inner line.
    static void m_DrawDistanceToTrial(const RCDrawContext& ctx, const CLine& lineInner, const CLine& lineTrial);
    // The red dimension along the inner line with the shown length.
    static void m_DrawSizeDimension(const RCDrawContext& ctx, const CRCChosenCorner& corner);

    // The sector from the edge a-b along the vector, cut at the length in
    // pixels; answers the middle of its far edge (a zero vector draws
    // nothing and answers a).
    static CMPoint m_FillAngleSector(const RCDrawContext& ctx, const CMPoint& a, const CMPoint& b,
                                     const CMVector& v, int nPixels);
    static CMPoint m_DrawAngleAtInner(const RCDrawContext& ctx, const CRCChosenCorner& prev,
                                      const CRCChosenCorner& corner, int nPixels);
    // Only when the previous inner line is horizontal or vertical.
    static CMPoint m_DrawAngleAtMitre(const RCDrawContext& ctx, const CRCChosenCorner& prev,
                                      const CRCChosenCorner& corner, int nPixels);
    // The sector in grey under the coloured one, with the wall's length 40
    // pixels along the wall.
    static void m_DrawAngleFill(const RCDrawContext& ctx, const CRCChosenCorner& prev, const CRCChosenCorner& corner,
                                int nPixels);
    static void m_DrawCornerDot(const RCDrawContext& ctx, const CMPoint& pt);

    // The red circled cross that marks a corner the room cannot turn at.
    static void m_DrawInvalidCornerCross(const RCDrawContext& ctx, const CMPoint& pt);

    // The box of the size centred on the screen point.
    static CRect m_BoxAround(const CDPoint& pt, int nWidth, int nHeight);
    // A grey dimension from a to b with end ticks and its length.
    static void m_DrawDimension(const RCDrawContext& ctx, const CMPoint& a, const CMPoint& b, int nColour);
};
