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
    // The plan turns a quarter about the origin (clockwise: (x, y) to
    // (y, -x), else to (-y, x)) after the rooms turned their walls; items
    // that keep points of their own turn them. The base keeps none.
    virtual void m_RotateQuarter(CRoomItem& item, bool bClockwise);
    // Builds the item's display list again when it has none or no cached
    // rectangle; answers 0.
    virtual int32_t m_Relayout(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                               bool bPlace, bool bFlag);

protected:
    int32_t m_nDefaultSize = 0;
    int32_t m_nDefaultSizeA = 0;
    int32_t m_nDefaultSizeB = 0;
};

} // namespace Quorin
