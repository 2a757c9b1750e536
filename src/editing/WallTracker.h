#pragma once

// The tracker that drags a room's wall sideways, parallel to itself: the
// whole wall, or only the pressed section where neighbouring rooms cut the
// wall into sections. The walls before and after it slide along their
// guides so that the room stays closed. The main tracker takes the matching
// wall of the neighbouring room along (unless Ctrl was held at the press)
// until the wall is more than 1000 away from where it started.

#include "app/Tracker.h"

#include "geometry/MLine.h"
#include "geometry/MPoint.h"

#include <cstdint>
#include <memory>

class CNormalWall;
class CWall;
class CWallSection;
class CZORData;

class CWallTracker : public CTracker {
public:
    // Shortest piece a neighbour may keep in a room of four walls.
    static constexpr int kShortestNeighbour = 149;
    // Beyond this the partner stays behind.
    static constexpr int kPartnerDistance = 1000;

    CWallTracker(CNormalWall* pWall, const CMPoint& ptPress, CWallSection* pExcluded, uint64_t nPressTime);
    ~CWallTracker() noexcept(false) override;

    // Sets up the moving part, its guides and (main tracker) the partner.
    void m_BeginAt(const CMPoint& pt, int32_t nModifiers, int nInternal);
    void m_Draw(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    void m_DrawExtras(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    void m_OnAfterDraw() override {}
    bool m_NeedsRoomRedraw() override { return true; }
    int m_OnDrag(CZORInterface* pInterface, Quorin::EditorOverlayView* pOverlay, Quorin::EditorMainView* pMain,
                 const CMPoint& pt, int nFlag) override;
    int m_OnEnd(CZORInterface* pInterface, const CMPoint& pt) override;
    bool m_HoldsOnlyLiveObjects(const CZORData& data) const override;

    // One drag step; whether the line changed.
    bool m_DragTo(CZORInterface* pInterface, const CMPoint& pt);
    bool m_IsValidMove() const;
    // Bit 0: V no longer matches its typed length; bit 8: N.
    int m_GetOutOfScaleFlags() const;

    const CLine& m_GetStartLine() const { return m_lineStart; }
    const CLine& m_GetCurrentLine() const { return m_lineCurrent; }
    bool m_IsStarted() const { return m_bStarted; }
    bool m_IsSectionMode() const { return m_bSectionMode; }
    const CLine& m_GetStartGuide() const { return m_lineStartGuide; }
    const CLine& m_GetEndGuide() const { return m_lineEndGuide; }
    CWall* m_GetSnapWall() const { return m_pSnapWall; }
    bool m_IsCornerSnap() const { return m_bCornerSnap; }
    CNormalWall* m_GetWall() const { return m_pWall; }
    // Whether the release moved the wall (a move may be refused).
    bool m_WasMoveApplied() const { return m_bMoveApplied; }

    virtual bool m_IsPaired() const = 0;
    virtual void m_CheckPartnerDistance() = 0;
    // The partner's same drag step; false when its line could not follow.
    virtual bool m_DragPartner(CZORInterface* pInterface, const CMPoint& pt) = 0;
    virtual CWall* m_FindPartnerWall(int32_t nModifiers, int nOffset) = 0;
    virtual void m_OnClick(CZORInterface* pInterface, const CMPoint& pt) = 0;
    virtual void m_OnMoved(CZORInterface* pInterface) = 0;
    virtual void m_CreatePartner(CWall* pWall, int32_t nModifiers, int nInternal) = 0;
    virtual CWallTracker* m_GetPartner() const { return nullptr; }
    // The Ctrl hint (main tracker with a partner).
    virtual void m_DrawHint(CZORDrawing& /*drawing*/, CZORMapping& /*mapping*/) {}
    // Whether the wall is the partner's V or N.
    virtual bool m_IsPartnerNeighbour(const CWall* /*pWall*/) const { return false; }
    // The plan under the tracker: W filled.
    void m_DrawLayer(CZORInterface* pInterface, CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                     RedrawFlags& layer) override;
protected:
    void m_SetLine(const CLine& line);
    bool m_IsFarSide(const CMPoint& pt) const;
    void m_Snap(CZORInterface* pInterface);
    void m_SnapToCorner(int nDistance);
    void m_AlignToSnapWall();
    // The guides of a pressed section between two turns of the perimeter.
    CLine m_GetSectionStartGuide(const CWallSection& section) const;
    CLine m_GetSectionEndGuide(const CWallSection& section) const;
    void m_SetInnerGuides();
    // The main tracker before the wall has moved: W in red and its length.
    bool m_IsUntouched() const;
    void m_DrawBand(CZORDrawing& drawing, CZORMapping& mapping, CZORInterface* pInterface, int nBrush);
    void m_DrawSnap(CZORDrawing& drawing, CZORMapping& mapping);
    static void m_DrawSegmentLength(CZORDrawing& drawing, CZORMapping& mapping, CZORInterface* pInterface,
                                    const CMPoint& a, const CMPoint& b);
    bool m_CrossesRoomWalls(const CLine& moved, const CLine& prevPart, const CLine& nextPart) const;
    // The room's clean-up after the move; for the main tracker "Move wall".
    void m_Release(CZORInterface* pInterface);
    void m_RemoveEmptyWalls(CZORData* pData, CZORMapping* pMapping);

    CMVector m_vGrabOffset;
    bool m_bStarted = false;
    CNormalWall* m_pWall;
    CNormalWall* m_pPrevWall;
    CNormalWall* m_pNextWall;
    // The walls' serials: a wall found at a held address is the wall held
    // only with its serial.
    uint64_t m_nWallSerial = 0;
    uint64_t m_nPrevSerial = 0;
    uint64_t m_nNextSerial = 0;
    CLine m_lineStart;
    CLine m_lineCurrent;
    CLine m_lineStartGuide;
    CLine m_lineEndGuide;
    CLine m_lineStartGuideInner;
    CLine m_lineEndGuideInner;
    CMVector m_vThickness;
    CMPoint m_ptPress;
    bool m_bSectionMode = false;
    uint64_t m_dwPressTime;
    CWallSection* m_pExcludedSection;
    CWall* m_pSnapWall = nullptr;
    CMPoint m_ptLastPointer;
    bool m_bCornerSnap = false;
    bool m_bFarSide = false;
    bool m_bMoveApplied = false;
    int32_t m_nModifiers = 0;
    int m_nInternal = 0;
    int m_nThreshold = 4;
};

namespace Quorin {

class WallTrackerOther : public CWallTracker {
public:
    using CWallTracker::CWallTracker;
    bool m_IsPaired() const override { return true; }
    void m_CheckPartnerDistance() override {}
    bool m_DragPartner(CZORInterface*, const CMPoint&) override { return true; }
    CWall* m_FindPartnerWall(int32_t, int) override { return nullptr; }
    void m_OnClick(CZORInterface*, const CMPoint&) override {}
    void m_OnMoved(CZORInterface* pInterface) override;
    void m_CreatePartner(CWall*, int32_t, int) override {}
};

class WallTrackerMain : public CWallTracker {
public:
    using CWallTracker::CWallTracker;
    ~WallTrackerMain() noexcept(false) override;
    bool m_IsPaired() const override { return m_pPartner != nullptr; }
    void m_CheckPartnerDistance() override;
    bool m_DragPartner(CZORInterface* pInterface, const CMPoint& pt) override;
    CWall* m_FindPartnerWall(int32_t nModifiers, int nOffset) override;
    void m_OnClick(CZORInterface* pInterface, const CMPoint& pt) override;
    void m_OnMoved(CZORInterface* pInterface) override;
    void m_CreatePartner(CWall* pWall, int32_t nModifiers, int nInternal) override;
    CWallTracker* m_GetPartner() const override { return m_pPartner.get(); }
    int m_OnEnd(CZORInterface* pInterface, const CMPoint& pt) override;
    void m_DrawHint(CZORDrawing& drawing, CZORMapping& mapping) override;
    bool m_IsPartnerNeighbour(const CWall* pWall) const override;
    // Whether the hint is due: a partner, floating menus, and within 2000 ms
    // of the press.
    bool m_ShowsHint(CZORInterface* pInterface) const;

private:
    std::unique_ptr<WallTrackerOther> m_pPartner;
};

} // namespace Quorin

// Makes the interfaces start the wall tracker for a pressed wall.
void RegisterWallTracker();
