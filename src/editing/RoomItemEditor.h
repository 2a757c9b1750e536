#pragma once

// The editing behaviour a room item holds: the extender interface every item
// editor implements, and the room item editor that the kinds' editors build
// on.

#include "drawing/Forward.h"
#include "geometry/Forward.h"
#include "items/Forward.h"
#include "model/Forward.h"

#include <cstdint>

class CZORMapping;

namespace Quorin {

class RoomItemEditor;

class IRoomItemExtender {
public:
    virtual ~IRoomItemExtender() = default;
    virtual RoomItemEditor* m_AsRoomItemEditor() { return nullptr; }
    // Two slots that no implementation fills.
    virtual void* m_GetReserved1() { return nullptr; }
    virtual void* m_GetReserved2() { return nullptr; }
    virtual int32_t m_GetItemSize(const CRoomItem& item, bool bFlagA, bool bFlagB) const
    {
        (void)item;
        (void)bFlagA;
        (void)bFlagB;
        return 0;
    }
    virtual int32_t m_PlaceItem(CRoomItem& item)
    {
        (void)item;
        return 0;
    }
    // The colour a code of the owner's display list is drawn in, given the
    // owner's selection and highlight and the draw pass's flags. Here only
    // the codes every drawing knows are resolved (others give black).
    virtual int m_GetItemColour(const CRoomItem& owner, const CZORMapping* pMapping, int nCode, bool bSelected,
                                bool bHighlighted, bool b, int a, int c) const;
};

class RoomItemEditor : public IRoomItemExtender {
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
    virtual int32_t m_GetClickOrder() const { return 50; }

    // The editing build's drawing of an item without a symbol into its main
    // and its in-wall display list; the base forwards to the item's own.
    virtual void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList);
    virtual void m_DrawInWall(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList);

    // The item's preview form, drawn for the rooms around a dragged wall and
    // in the energy-survey view. The base draws nothing; the editors of the
    // kinds draw their items.
    virtual void m_DrawGhost(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                             bool bExtensionView, bool bHighlight);
    // Draws the item's display list, built first when it has none, when the
    // item's screen rectangle is visible: with the view's shown building
    // part, fill mode 0 (as it is), 1 (grey) or 2 (dimmed), and, without the
    // highlight, the parts after a ghost or room-fill pen left out. Answers
    // true.
    virtual bool m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface, bool bExtensionView,
                            bool bHighlight, int nFillMode);
    // Only the worktop editor draws here: it answers whether it handled the
    // item and sets whether the worktop is visible. The base handles none.
    virtual bool m_DrawWorktop(CRoomItem& item, CZORDrawing& drawing, bool& bVisible);
    // The building-part view: the base draws the item of a counted room as
    // highlighted; kinds that do not follow their room's building part
    // answer otherwise.
    virtual void m_DrawInBuildingPartView(CRoomItem& item, IPlanInterface* pInterface, CZORDrawing& drawing,
                                          bool bRoomCounted);
    // The plan turns a quarter about the origin (clockwise: (x, y) to
    // (y, -x), else to (-y, x)) after the rooms turned their walls; items
    // that keep points of their own turn them. The base keeps none.
    virtual void m_RotateQuarter(CRoomItem& item, bool bClockwise);
    // Builds the item's display list again when it has none or no cached
    // rectangle; answers 0.
    virtual int32_t m_Relayout(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                               bool bPlace, bool bFlag);
    // The radiator display setting was switched; only the radiator's editor
    // acts on it.
    virtual void m_OnRadiator(CRoomItem& item) { (void)item; }

protected:
    int32_t m_nDefaultSize = 0;
    int32_t m_nDefaultSizeA = 0;
    int32_t m_nDefaultSizeB = 0;
};

} // namespace Quorin
