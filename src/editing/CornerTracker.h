#pragma once

// The tracker that drags one corner of a room: the start of a wall W, which
// is also the end of the wall V before it. The corner follows the pointer
// with snapping (back to its start, onto the far ends, onto the axes of the
// far ends and of other rooms' corners) and only to places that keep the
// room sound; the release writes it into the room as "Move corner".

#include "app/Tracker.h"

#include "geometry/MLine.h"
#include "geometry/UITypes.h"
#include "geometry/MPoint.h"

#include <array>
#include <cstddef>

class CNormalWall;
class CWall;
class CZORData;
class Factory;

class CCornerTracker : public CTracker {
public:
    // Colours (0x00BBGGRR) of the two wall bands.
    static constexpr int kBlue = 0xFF0000;
    static constexpr int kGreen = 0x00FF00;
    static constexpr int kRed = 0x0000FF;
    // Shortest wall the drag may leave.
    static constexpr int kMinimumLength = 250;
    // A wall of another room whose start lies this near a dragged line
    // running the other way lines the line up with it on release.
    static constexpr int kLineUpDistance = 300;

    // The press at the plan point on W's start corner; the snapping distance
    // is 6 pixels of the mapping.
    CCornerTracker(CNormalWall* pWall, const CMPoint& ptPress, CZORMapping* pMapping, int nInternalThickness);
    // Without a commit the drag ranges set for the drag are cleared.
    ~CCornerTracker() noexcept(false) override;

    void m_Draw(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    void m_DrawExtras(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    // The plan under the tracker: the two walls filled, then the corner
    // handles of V, W and N.
    void m_DrawLayer(CZORInterface* pInterface, CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                     RedrawFlags& layer) override;
    void m_OnAfterDraw() override {}
    bool m_NeedsRoomRedraw() override { return true; }
    int m_OnDrag(CZORInterface* pInterface, Quorin::EditorOverlayView* pOverlay, Quorin::EditorMainView* pMain,
                 const CMPoint& pt, int nFlag) override;
    int m_OnEnd(CZORInterface* pInterface, const CMPoint& pt) override;

    // The corner dragged to the candidate (pointer minus the grab offset)
    // with snapping and the validity test; the floor gives the corner snap.
    void m_DragTo(CZORData* pData, const CMPoint& ptPointer);
    // Writes the corner into the room; false when it refuses (a triangle
    // would lose a wall), leaving the plan as it was.
    bool m_Commit(CZORData* pData, CZORMapping* pMapping, bool bExtensionView);
    bool m_IsValidCorner(const CMPoint& pt) const;
    // Bit 0: V no longer matches its typed length; bit 8: W.
    int m_GetOutOfScaleFlags() const;
    static int m_GetBandColour(const CMPoint& a, const CMPoint& b, bool bCollinear, int nPixelTolerance);
    // The line-up with another room on release: a wall on the line's axis
    // running the other way with its start near the line, and the line
    // moved to one internal thickness from it (the wall after the corner
    // and the corner following).
    bool m_IsOppositeWall(const CWall* pWall, const CLine& line) const;
    CLine m_SnapToWall(CWall* pWall, const CLine& line);
    // Whether the point lies on the side of the wall's line its normal
    // points to.
    static bool m_IsOnInnerSide(const CWall& wall, const CMPoint& pt);

    const CMPoint& m_GetCorner() const { return m_ptCorner; }
    const CMPoint& m_GetDragStart() const { return m_ptDragStart; }
    CWall* m_GetSnapWall() const { return m_pSnapWall; }
    int m_GetSnapDistance() const { return m_nSnapDistance; }
    int m_GetBandColourOf(int nBand) const { return m_nBandColours[static_cast<std::size_t>(nBand)]; }

private:
    void m_SetUpRanges(const CMPoint& ptPress, int nInternal);
    void m_SnapToCorners(CZORData* pData, CMPoint& pt, bool bSnappedX, bool bSnappedY);
    void m_SquareCorner(CZORData* pData);
    void m_LineUpWithRooms(CZORData* pData);
    void m_SplitWall(Factory* pFactory);
    void m_SplitPrevWall(Factory* pFactory);
    CMPoint m_OffsetAlongSection(const CMPoint& ptSplit) const;
    CMPoint m_OffsetAlongPrevSection(CNormalWall* pPrev, const CMPoint& ptSplit) const;
    void m_ClearRanges();
    void m_WarnIfOutOfScale(CZORDrawing& drawing, CZORMapping* pMapping, CZORInterface* pInterface,
                            const CMPoint& a, const CMPoint& b);

    int m_nState = 0;
    CMVector m_vGrabOffset;
    CNormalWall* m_pWall;
    CMPoint m_ptDragStart;
    CMPoint m_ptCorner;
    CMPoint m_ptWallFar;
    CMPoint m_ptPrevFar;
    int m_nSnapDistance = 0;
    int m_nInternal = 0;
    CMPoint m_ptPrevStart;
    CMPoint m_ptWallEnd;
    CMVector m_vBeforeDirection;
    CMVector m_vAfterDirection;
    CWall* m_pSnapWall = nullptr;
    CMPoint m_ptRawCorner;
    // The bands of V and W in screen pixels, for drawing.
    bool m_bCollinear = false;
    std::array<std::array<CPoint, 4>, 2> m_Bands{};
    std::array<int, 2> m_nBandColours{kBlue, kBlue};
};

// Makes the interfaces start CCornerTracker for a pressed corner.
void RegisterCornerTracker();
