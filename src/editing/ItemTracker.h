#pragma once

// The tracker that drags a room item, and the link through which it reaches
// the item. The item's editor owns the link: when the item (and with it its
// editor) goes during a drag, the tracker simply loses its item and does
// nothing more.

#include "app/Tracker.h"

#include "geometry/MPoint.h"

#include <cstdint>

class CWall;

namespace Quorin {
class ItemTrackerLink;
}

class CItemTracker : public CTracker {
public:
    // The item pressed at the plan point; its editor links the two.
    CItemTracker(CRoomItem* pItem, const CMPoint& pt);
    ~CItemTracker() noexcept(false) override;

    void m_Draw(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    void m_DrawExtras(CZORDrawing& drawing, CZORMapping* pMapping, bool bFlag, CZORInterface* pInterface) override;
    void m_OnAfterDraw() override {}
    // The pointer router's item drag step.
    int m_OnDrag(CZORInterface* pInterface, Quorin::EditorOverlayView* pOverlay, Quorin::EditorMainView* pMain,
                 const CMPoint& pt, int nFlag) override;
    // The drop: the add-item mode's while an item is added, else the end
    // of the move.
    int m_OnEnd(CZORInterface* pInterface, const CMPoint& pt) override;
    CRoomItem* m_GetItem() override;
    CMPoint m_GetStartPoint() override { return m_ptItemStart; }

    // The end of the move: the item's editor is told where the drag began,
    // ends the move ("Move item") and shows the item's menu unless the
    // click only closes the menu that was open.
    void m_FinishMove(CZORInterface* pInterface, const CMPoint& ptStart, const CMPoint& pt);
    // Whether the item stands elsewhere or has another size than at the
    // press.
    bool m_HasChangedItem() const;
    bool m_HasMoved() const { return m_bMoved; }
    void m_SetMoved() { m_bMoved = true; }

private:
    friend class Quorin::ItemTrackerLink;

    // Where and how big the item was at the press.
    struct Placement {
        CWall* pWall = nullptr;
        int32_t nWallPos = 0;
        int32_t nWallOffset = 0;
        int32_t nWidth = 0;
        int32_t nDepth = 0;
        int32_t nSwingSide = 0;
        int32_t nHinge = 0;
        CMPoint ptPos;
        double dRotation = 0.0;
        bool operator==(const Placement&) const = default;
    };
    static Placement PlacementOf(const CRoomItem& item);

    Quorin::ItemTrackerLink* m_pLink = nullptr;
    CMPoint m_ptStart;
    CMPoint m_ptItemStart;
    bool m_bMoved = false;
    Placement m_Start;
};

namespace Quorin {

class ItemTrackerLink {
public:
    // The tracker points at the link from now on.
    ItemTrackerLink(CItemTracker* pTracker, CRoomItem* pItem);
    // The tracker loses its link.
    ~ItemTrackerLink();

    ItemTrackerLink(const ItemTrackerLink&) = delete;
    ItemTrackerLink& operator=(const ItemTrackerLink&) = delete;

    CItemTracker* m_GetTracker() const { return m_pTracker; }
    CRoomItem* m_GetItem() const { return m_pItem; }

private:
    CItemTracker* m_pTracker;
    CRoomItem* m_pItem;
};

} // namespace Quorin

// Makes the interfaces start CItemTracker for a pressed item.
void RegisterItemTracker();
