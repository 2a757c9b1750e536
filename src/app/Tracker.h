#pragma once

// The single active tracker of a drag: press, move and release. So far the
// interface only owns one and asks it for the item it moves.

class CClickList;
class CRoomItem;
class CZORDrawing;
class CZORDrawTextMeasurer;
class CZORInterface;
class RedrawFlags;

class CTracker {
public:
    CTracker() = default;
    // A tracker puts back what its drag changed when it goes, which may
    // fail; the interface's destructor reports such a failure and goes on.
    virtual ~CTracker() noexcept(false) {}

    CTracker(const CTracker&) = delete;
    CTracker& operator=(const CTracker&) = delete;

    // The room item the tracker moves; none by default.
    virtual CRoomItem* m_GetItem() { return nullptr; }

    // The plan layer under the drag; by default the plan as the interface
    // draws it.
    virtual void m_DrawLayer(CZORInterface* pInterface, CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                             RedrawFlags& layer);
    // Whether the neighbouring floor's outline follows the plan layer.
    virtual bool m_ShowsNeighbourFloor() { return false; }
    // The tracker's own marks over the plan.
    virtual void m_Draw(CZORDrawing& /*drawing*/, CZORDrawTextMeasurer* /*pMeasurer*/, bool /*bExtensionView*/,
                        CZORInterface* /*pInterface*/, CClickList* /*pClickList*/)
    {
    }
};
