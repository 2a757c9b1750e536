#pragma once

// The editors of the palette's action entries: while dragged they stand for
// an action, and dropping them runs it where they land instead of adding an
// item (a corner cut straight or curved, a titled area, an external room, a
// wall split). Nothing joins the room: the editor lets the item go.

#include "editing/RoomItemEditor.h"

class CNormalWall;
class CZORMapping;

namespace Quorin {

class ActionItemEditor : public RoomItemEditor {
public:
    // The mode ends first (so that what the action starts, such as the
    // corner tracker after a split, keeps running), then the action runs at
    // the point; the item is destroyed and false answered.
    bool m_AddNewItem(std::unique_ptr<CRoomItem> pItem, AddItemMode& mode, CZORInterface* pInterface,
                      CZORMapping* pMapping, const CPoint& ptView, const CMPoint& pt, const CMPoint& ptFrom,
                      bool bForce) override;
    bool m_SearchesOtherRooms() override { return false; }
    // The item's place is the span's first point, nothing else.
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;

    using RoomItemEditor::m_RunItemAction;
    // The entry's action at the drop point.
    virtual void m_RunItemAction(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                                 const CMPoint& pt) = 0;
};

// The action items that stand on a wall while dragged (the corner tools and
// the splitter): their label follows their place along the wall
// (ActionItemPreviews.cpp).
class WallActionItemEditor : public ActionItemEditor {
public:
    void m_UpdateDrawing(CRoomItem& item, CZORData* pData, CZORInterface* pInterface, CZORMapping* pMapping,
                         bool bDragging, bool bFlag) override;
};

class RoomItemAddDiagEditor : public WallActionItemEditor {
public:
    // The corner the new wall would cut off and the new wall's band, at the
    // corner nearest the item (ActionItemPreviews.cpp).
    bool m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface, bool bExtensionView,
                    bool bHighlight, int nFillMode) override;
    void m_RunItemAction(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                         const CMPoint& pt) override;
};

class RoomItemAddCurveEditor : public WallActionItemEditor {
public:
    // The corner the new wall would cut off and the new wall's band, at the
    // corner nearest the item (ActionItemPreviews.cpp).
    bool m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface, bool bExtensionView,
                    bool bHighlight, int nFillMode) override;
    void m_RunItemAction(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                         const CMPoint& pt) override;
};

class RoomItemAddTitleEditor : public ActionItemEditor {
public:
    bool m_CanMoveToOtherWall(const CRoomItem& /*item*/, const CMPoint& /*pt*/) override { return false; }
    // The room under the point becomes the floor's current room, and adding
    // its title is posted (by the room's id).
    void m_RunItemAction(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                         const CMPoint& pt) override;
    // A room that shows no title yet gets the before-add-title page and
    // nothing else; otherwise a new unnamed area whose title stands at the
    // pointer's last place, then the names dialog for it ("Add title").
    static void m_AddTitle(CRoom* pRoom, CZORInterface* pInterface);
};

class RoomItemExternalRoomEditor : public ActionItemEditor {
public:
    // An external room on the main floor at the point ("Add external room").
    void m_RunItemAction(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                         const CMPoint& pt) override;
};

class RoomItemSplitterEditor : public WallActionItemEditor {
public:
    // A white mark 3 pixels wide across the wall where the split falls
    // (ActionItemPreviews.cpp).
    bool m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface, bool bExtensionView,
                    bool bHighlight, int nFillMode) override;
    // The shared wall search, taken only where the wall is outside at the
    // point (an extra wall never is).
    CWall* m_FindDropWall(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping, AddItemMode& mode,
                          const CMPoint& pt) override;
    std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre) override;
    int32_t m_GetMinimumWidth(const CRoomItem& /*item*/) const override { return 0; }
    void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span, ItemToAdd* pItemToAdd,
                               bool bFlag) override;
    void m_RunItemAction(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                         const CMPoint& pt) override;
    // The wall under the point split there ("Split wall"), and the new
    // corner made to follow the pointer.
    void m_SplitAt(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping, const CMPoint& pt);
};

// The wall split at the point's offset into two walls: nothing closer than
// 250 to either end. The room's walls lose their marks, the wall its typed
// length; the part beyond the point with its items becomes a new wall after
// it, and the floor is recalculated. The new wall, or null.
CNormalWall* SplitWallAt(CNormalWall* pWall, CZORMapping* pMapping, CZORData_Edit* pData, const CMPoint& pt,
                         bool bExtensionView);

} // namespace Quorin
