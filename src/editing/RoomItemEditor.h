#pragma once

// The room item editor that the kinds' editors build on: the plain editing
// behaviour a room item holds.

#include "items/RoomItemEditorInterface.h"

#include <cstdint>

namespace Quorin {

class RoomItemEditor : public IRoomItemEditor {
public:
    // The three default sizes: the plain one, and the ones the two flags ask for.
    explicit RoomItemEditor(int32_t nDefaultSize = 0, int32_t nDefaultSizeA = 0, int32_t nDefaultSizeB = 0);
    ~RoomItemEditor() override;

    RoomItemEditor* m_AsRoomItemEditor() override { return this; }
    // The item's minimum size when it has one, else a default size.
    int32_t m_GetItemSize(const CRoomItem& item, bool bFlagA, bool bFlagB) const override;
    // The item's fill.
    int32_t m_PlaceItem(CRoomItem& item) override;

    // The order in which an item's click item is tried.
    int32_t m_GetClickOrder() const override { return 50; }

    // The editing build's drawing of an item without a symbol into its main
    // and its in-wall display list; the base forwards to the item's own.
    void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;
    void m_DrawInWall(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) override;

    // The item's preview form, drawn for the rooms around a dragged wall and
    // in the energy-survey view. The base draws nothing; the editors of the
    // kinds draw their items.
    void m_DrawGhost(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                     bool bExtensionView, bool bHighlight) override;
    // Draws the item's display list, built first when it has none, when the
    // item's screen rectangle is visible: with the view's shown building
    // part, fill mode 0 (as it is), 1 (grey) or 2 (dimmed), and, without the
    // highlight, the parts after a ghost or room-fill pen left out. Answers
    // true.
    bool m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface, bool bExtensionView,
                    bool bHighlight, int nFillMode) override;
    // Only the worktop editor draws here: it answers whether it handled the
    // item and sets whether the worktop is visible. The base handles none.
    bool m_DrawWorktop(CRoomItem& item, CZORDrawing& drawing, bool& bVisible) override;
    // The building-part view: the base draws the item of a counted room as
    // highlighted; kinds that do not follow their room's building part
    // answer otherwise.
    void m_DrawInBuildingPartView(CRoomItem& item, IPlanInterface* pInterface, CZORDrawing& drawing,
                                  bool bRoomCounted) override;
    // The plan turns a quarter about the origin (clockwise: (x, y) to
    // (y, -x), else to (-y, x)) after the rooms turned their walls; items
    // that keep points of their own turn them. The base keeps none.
    void m_RotateQuarter(CRoomItem& item, bool bClockwise) override;
    // Builds the item's display list again when it has none or no cached
    // rectangle; answers 0.
    int32_t m_Relayout(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                       bool bPlace, bool bFlag) override;

protected:
    int32_t m_nDefaultSize = 0;
    int32_t m_nDefaultSizeA = 0;
    int32_t m_nDefaultSizeB = 0;
};

} // namespace Quorin
