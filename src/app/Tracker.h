#pragma once

// The single drag operation that runs while the button is held: moving a
// corner, a wall, a measure or a room item, or placing a new item. The
// interface owns at most one; the pointer router feeds it the drag steps
// and the release, and the plan view draws it over the plan.

#include "geometry/MPoint.h"

class CClickList;
class CRoomItem;
class CZORData;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORInterface;
class CZORMapping;
class RedrawFlags;

namespace Quorin {
class EditorMainView;
class EditorOverlayView;
}

class CTracker {
public:
    CTracker() = default;
    // A tracker puts back what its drag changed when it goes, which may
    // fail; the interface's destructor reports such a failure and goes on.
    virtual ~CTracker() noexcept(false) {}

    CTracker(const CTracker&) = delete;
    CTracker& operator=(const CTracker&) = delete;

    // What the maker runs once the tracker is the interface's; nothing here.
    virtual void m_Begin() {}
    // The tracker's own marks over the plan, and what it prepares before
    // the plan's layers are drawn and after.
    virtual void m_Draw(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) = 0;
    virtual void m_DrawExtras(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) = 0;
    virtual void m_OnAfterDraw() = 0;
    // One drag step at the plan point; 0.
    virtual int m_OnDrag(CZORInterface* /*pInterface*/, Quorin::EditorOverlayView* /*pOverlay*/,
                         Quorin::EditorMainView* /*pMain*/, const CMPoint& /*pt*/, int /*nFlag*/)
    {
        return 0;
    }
    // The pointer moved without the button; 0.
    virtual int m_OnHoverMove(CZORInterface* /*pInterface*/, const CMPoint& /*pt*/) { return 0; }
    // The release at the plan point; 0. The pointer router ends the tracker
    // afterwards.
    virtual int m_OnEnd(CZORInterface* /*pInterface*/, const CMPoint& /*pt*/) { return 0; }
    // The room item the tracker moves; none by default.
    virtual CRoomItem* m_GetItem() { return nullptr; }
    virtual CMPoint m_GetStartPoint() { return CMPoint(0, 0); }
    virtual bool m_NeedsRoomRedraw() { return false; }
    // The edit layer under the drag: the current floor as the interface
    // draws it, which clears the layer's redraw flag.
    virtual void m_DrawLayer(CZORInterface* pInterface, CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                             RedrawFlags& layer);
    // Whether the neighbouring floor's outline follows the edit layer.
    virtual bool m_ShowsNeighbourFloor() { return false; }
    // Whether everything the tracker holds is still in the plan. Between two
    // events a key, a pad or a posted action may take away what a drag
    // began on; such a tracker is dropped before it is drawn or moved.
    virtual bool m_HoldsOnlyLiveObjects(const CZORData& /*data*/) const { return true; }
};

// Drops the interface's tracker when it holds something no longer in the
// plan.
void DropTrackerHoldingLostObjects(CZORInterface& ifc);
