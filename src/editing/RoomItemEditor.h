#pragma once

// The room item editor every kind's editor builds on: how an item is sized,
// hit-tested, selected, dragged, coloured and drawn with its handles while
// it is edited. An editor serves exactly one item (which every operation
// receives) and lives as long as it.

#include "editing/EditorOperations.h"
#include "items/RoomItemEditorInterface.h"

#include "geometry/MPoint.h"

#include <cstdint>
#include <memory>
#include <utility>

class CDrawTransform;
class CItemMenu;
class CZORDrawTextMeasurer;

class AddItemMode;
class CItemTracker;
class CLineSpan;
class CNamedArea;
class CWall;
class CZORData_Edit;
class CZORInterface;
class ItemSelection;
struct ItemToAdd;

namespace Quorin {

struct DoorDrawArgs;
class EditorRules;
class ItemTrackerLink;
class RoomItemDoorEditor;
class RoomItemHyperEditor;
class RoomItemStairsEditor;
class RoomItemWindowEditor;

// The selection token an editor holds while its item is the selected one.
using RoomItemSelection = ItemSelection;

class RoomItemEditor;
// The item's editor when it is one of this build's (null otherwise).
RoomItemEditor* EditorOf(const CRoomItem* pItem);

// It is the rules the shared editor operations ask (EditorRules), so they
// hear the kind's own answers.
class RoomItemEditor : public IRoomItemEditor, public EditorRules {
public:
    // The smallest other size, width and handle width the editor answers
    // when the item has no fixed minimum of its own.
    explicit RoomItemEditor(int32_t nMinimumOtherSize = 10, int32_t nMinimumWidth = 100,
                            int32_t nMinimumHandleWidth = 100);
    // The tracker link goes first, then the selection: the item is no
    // longer selected.
    ~RoomItemEditor() override;

    RoomItemEditor(const RoomItemEditor&) = delete;
    RoomItemEditor& operator=(const RoomItemEditor&) = delete;

    // ---- the slots, in their order ----
    RoomItemEditor* m_AsRoomItemEditor() override { return this; }
    // The item's own fixed minimum when positive; else the handle width with
    // the second flag, the width with the first, the other size without.
    int32_t m_GetMinimumSize(const CRoomItem& item, bool bUseFirst, bool bUseSecond) const override;
    // The one colour rule of every item (RoomItemEditorColours.cpp).
    int m_GetFillColour(const CRoomItem& item, const CZORMapping* pMapping, int nCode, bool bDragged, bool bSelected,
                        bool bExtensionView, int nFillMode, int nShownPart, int nAltColour) const override;
    virtual RoomItemStairsEditor* m_AsStairsEditor() { return nullptr; }
    virtual RoomItemWindowEditor* m_AsWindowEditor() { return nullptr; }
    virtual RoomItemHyperEditor* m_AsHyperEditor() { return nullptr; }
    virtual RoomItemDoorEditor* m_AsDoorEditor() { return nullptr; }
    // Whether the item may be dropped on a wall of a cupboard room.
    bool m_FitsInCupboard(const CRoomItem& /*item*/) const override { return true; }
    bool m_IsFreeStanding(const CRoomItem& /*item*/) const override { return false; }
    int32_t m_GetStackOrder() const override { return 50; }
    // Where the depth dimension starts: the wall point past the opening and
    // twice the internal wall thickness, moved out by the wall offset.
    virtual CMPoint m_GetDepthLinePoint(CRoomItem& item, bool bUseFirst, bool bUseSecond);
    int32_t m_GetDefaultLength(const CRoomItem& /*item*/) const override { return 0; }
    // The span the item takes on its wall around the centre.
    virtual std::pair<int32_t, int32_t> m_GetSpanOnWall(CRoomItem& item, CRoom* pRoom, int32_t nCentre);
    virtual int32_t m_GetDepth(const CRoomItem& item);
    bool m_UsesInnerWallSpan() const override { return false; }
    // -1: no depth dimension.
    virtual int32_t m_GetDisplayDepth(const CRoomItem& item);
    int32_t m_GetMinimumWidth(const CRoomItem& /*item*/) const override { return m_nMinimumWidth; }
    int32_t m_GetMinimumHandleWidth(const CRoomItem& /*item*/) const override { return m_nMinimumHandleWidth; }
    int32_t m_GetMinimumOtherSize(const CRoomItem& /*item*/) const override { return m_nMinimumOtherSize; }
    // The distance the item keeps from a wall end when it fills a stretch.
    int32_t m_GetDefaultGap(const CRoomItem& /*item*/) const override { return 0; }
    // A corner item turns its corner towards the nearer end of its wall.
    virtual bool m_HingeFollowsWallHalf(const CRoomItem& /*item*/) { return false; }
    virtual int32_t m_GetDefaultDepth(const CRoomItem& /*item*/) { return 0; }
    // m_GetPlacedDepth: the shared rule (EditorRules).
    // Only the worktop editor draws here: it answers whether it handled the
    // item and sets whether the worktop is visible. The base handles none.
    bool m_DrawWorktop(CRoomItem& item, CZORDrawing& drawing, bool& bVisible) override;
    // m_IsWithinWall: the plan's rule (IRoomItemEditor), which a kind that
    // cannot leave its wall overrides.
    // The plan menu closed, the item selected again, the toolbars and the
    // view refreshed.
    virtual void m_Refresh(CRoomItem& item, CNamedArea* pArea, CZORInterface* pInterface);
    // The menu, unless the item's room is a side of the house.
    virtual void m_OnSelect(CRoomItem& item, CZORInterface* pInterface);
    virtual void m_OnMoved(CRoomItem& /*item*/, CZORInterface* /*pInterface*/, const CMPoint& /*ptStart*/) {}
    void m_OnWallItemsReattached(CRoomItem& /*item*/) override {}
    virtual bool m_CanMove(const CRoomItem& /*item*/) { return true; }
    virtual bool m_CanMoveToOtherWall(const CRoomItem& /*item*/, const CMPoint& /*pt*/) { return true; }
    bool m_DepthFollowsDrag() const override { return false; }
    virtual bool m_HingeFollowsDrag() { return false; }
    virtual bool m_SearchesOtherRooms() { return true; }
    virtual bool m_UsesWallPlacement() { return false; }
    virtual void m_OnDoubleClick(CRoomItem& item, CZORInterface* pInterface);
    // The content of the item's menu; the kinds bring their own rows
    // (defined with the menus, RoomItemEditorMenu.cpp).
    virtual std::unique_ptr<CItemMenu> m_CreateMenuContent(CRoomItem& item);
    // A handle drag step; whether position or width changed
    // (RoomItemEditorPlacing.cpp).
    virtual bool m_MoveHandle(CRoomItem& item, CZORMapping* pMapping, int nHandleId, const CMPoint& pt,
                              int32_t nInternalThickness);
    // m_ShrinkWidth, m_GrowWidth: narrower or wider by d (not below the
    // minimum), the far or near end kept (EditorRules).
    // A wall item's centre to the point's place along its wall, within
    // [-width/2, wall length + width/2]; the press point is where the drag
    // began.
    virtual void m_MoveAlongWallTo(CRoomItem& item, const CMPoint& pt, const CMPoint& ptPress);
    void m_DrawOverRoom(CRoomItem& item, IPlanInterface* pInterface, CZORDrawing& drawing,
                        bool bRoomCounted) override;
    // The item's handles in red, the held one of the dragged item in green.
    virtual void m_DrawHandles(CRoomItem& item, CZORDrawing& drawing, const CRoomItem* pTrackedItem,
                               int nSelectedHandle);
    // The selection's highlight: the item's handles, the selected one in
    // green while the item is the selected one.
    void m_DrawHighlight(CRoomItem& item, CZORDrawing& drawing, const CRoomItem* pSelectedItem,
                         int nSelectedHandle) override;
    bool m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface, bool bExtensionView,
                    bool bHighlight, int nFillMode) override;
    // The item's depth dimension, from the depth line's point off the wall
    // by the display depth.
    virtual void m_DrawSizes(CRoomItem& item, CZORDrawing& drawing, const CZORMapping& mapping,
                             CZORDrawTextMeasurer* pMeasurer, bool bMetric);
    virtual void m_DrawTrackedExtras(CRoomItem& /*item*/, CZORDrawing& /*drawing*/) {}
    // Fills the free stretch of wall around the item (RoomItemEditorPlacing.cpp).
    virtual void m_FillWallGap(CRoomItem& item, CRoom* pRoom, CZORMapping* pMapping, bool bFlag);
    // The end of a move: attached, redrawn, measured, the menu with the
    // flag, and "Move item" recorded.
    virtual void m_EndMove(CRoomItem& item, CZORInterface* pInterface, bool bShowMenu, const CMPoint& ptPress,
                           const CMPoint& ptRelease);
    // The part's rectangle holds the point (edges included); for the whole
    // item (part < 0) with a display list, the list decides.
    virtual bool m_HitTest(CRoomItem& item, CZORMapping* pMapping, const CMPoint& pt, int nPart);
    // Whether a press at the point on a handle of the kind may drag the
    // item (titles drag only by their name or size block).
    virtual bool m_CanDrag(CRoomItem& /*item*/, CZORMapping* /*pMapping*/, const CMPoint& /*pt*/, int /*nHandleKind*/)
    {
        return true;
    }
    // Placing on the wall at a point (RoomItemEditorPlacing.cpp).
    virtual void m_PlaceAtPoint(CRoomItem& item, CZORData* pData, const CMPoint& pt, ItemToAdd* pItemToAdd,
                                bool bFlag);
    virtual void m_ApplyPlacementRules(CRoomItem& item, CZORMapping* pMapping, const CLineSpan& span,
                                       ItemToAdd* pItemToAdd, bool bFlag);
    // A door's leaf drawn into the list with the transform (doors only).
    virtual void m_DrawDoorLeaf(CRoomItem& /*item*/, CMetaDraw& /*list*/, const CDrawTransform& /*transform*/,
                                const DoorDrawArgs& /*args*/)
    {
    }
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;
    void m_DrawInWall(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;
    // The item tracker starts; the item's anchor is kept as the drag anchor.
    virtual void m_OnMouseDown(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt,
                               const CPoint& ptScreen, int nPart);
    // A free item follows the pointer from where its anchor was at the press.
    virtual void m_DragTo(CRoomItem& item, CZORInterface* pInterface, const CMPoint& pt, const CMPoint& ptPress);
    // The display list made ready for drawing.
    virtual void m_UpdateDrawing(CRoomItem& item, CZORData* pData, CZORInterface* pInterface, CZORMapping* pMapping,
                                 bool bDragging, bool bFlag);
    virtual void m_InitFromItemToAdd(CRoomItem& /*item*/, ItemToAdd* /*pItemToAdd*/) {}
    void m_RotateQuarter(CRoomItem& item, bool bClockwise) override;
    virtual void m_RunItemAction(CRoomItem& /*item*/, CZORInterface* /*pInterface*/) {}
    virtual bool m_IsAtDefaultPlace(const CRoomItem& /*item*/, int32_t /*nWidth*/) { return false; }
    virtual std::unique_ptr<CRoomItem> m_CreateCupboardDoor(CRoomItem& /*item*/) { return nullptr; }
    virtual void m_ShowGlazingMenu(CRoomItem& /*item*/, CZORInterface* /*pInterface*/) {}
    virtual void m_SetGlazing(CRoomItem& /*item*/, CZORInterface* /*pInterface*/, int32_t /*nGlazing*/) {}

    // ---- what the plan asks besides (RoomItemEditorInterface.h) ----
    void m_DrawGhost(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                     bool bExtensionView, bool bHighlight) override;
    int32_t m_Relayout(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                       bool bPlace, bool bFlag) override;

    // ---- non-virtual ----
    // The item's menu opened in the document, and the item selected
    // (RoomItemEditorMenu.cpp).
    void m_ShowMenu(CRoomItem& item, CZORInterface* pInterface);
    // Placing over the span between two points (RoomItemEditorPlacing.cpp).
    void m_PlaceFromSpan(CRoomItem& item, const CMPoint& ptFrom, const CMPoint& ptTo, ItemToAdd* pItemToAdd,
                         bool bFlag);
    // A new token or link replaces the held one, which goes once the new
    // one is in place; clearing destroys it.
    void m_SetSelection(CZORData_Edit* pData, CRoomItem* pItem);
    void m_ClearSelection();
    RoomItemSelection* m_GetSelection() const { return m_pSelection.get(); }
    void m_SetTrackerLink(CItemTracker* pTracker, CRoomItem* pItem);
    void m_ClearTrackerLink();
    ItemTrackerLink* m_GetTrackerLink() const { return m_pTrackerLink.get(); }

    // ---- adding a new item (RoomItemEditorAdding.cpp) ----
    // The pending new item (the editor serves it) taken into the room of the
    // wall it is dropped on at the point, placed there and dragged from the
    // point. False, the item destroyed and adding cancelled, unless adding
    // is under way (or forced) and a wall takes the item.
    virtual bool m_AddNewItem(std::unique_ptr<CRoomItem> pItem, AddItemMode& mode, CZORInterface* pInterface,
                              CZORMapping* pMapping, const CPoint& ptView, const CMPoint& pt, const CMPoint& ptFrom,
                              bool bForce);
    // The sizing rules the shared editor operations use for the item: the
    // editor's own when it gives them, else the plain editor's.
    const EditorRules& m_GetRules() const;
    // The wall the item is dropped on at the point; the mode remembers it.
    virtual CWall* m_FindDropWall(CRoomItem& item, CZORInterface* pInterface, CZORMapping* pMapping,
                                  AddItemMode& mode, const CMPoint& pt);
    // ---- end of adding a new item ----

protected:
    int32_t m_nMinimumOtherSize;
    int32_t m_nMinimumWidth;
    int32_t m_nMinimumHandleWidth;

private:
    std::unique_ptr<RoomItemSelection> m_pSelection;
    std::unique_ptr<ItemTrackerLink> m_pTrackerLink;
};

} // namespace Quorin
