#pragma once

// What the plan, its rooms and floors, and the items' display-list builders
// ask of an item's editor: drawing the item in the views, its preview, its
// turn with the plan, and its layout again. The editing folder's
// RoomItemEditor implements it; the folders below know the editor only
// through this.

#include "items/RoomItemExtender.h"

#include "model/Forward.h"

#include <cstdint>

class CMetaDraw;
class CZORDrawing;

namespace Quorin {

class IRoomItemEditor : public IRoomItemExtender {
public:
    ~IRoomItemEditor() override = default;

    IRoomItemEditor* m_AsRoomItemEditor() override { return this; }

    // The order in which the items of a room are listed for hit testing,
    // ascending.
    virtual int32_t m_GetStackOrder() const = 0;

    // The drawing of an item without a symbol into its main and its in-wall
    // display list.
    virtual void m_DrawSymbol(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) = 0;
    virtual void m_DrawInWall(CRoomItem& item, CZORMapping* pContext, CMetaDraw* pList) = 0;
    // The item's preview form, drawn for the rooms around a dragged wall and
    // in the energy-survey view.
    virtual void m_DrawGhost(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                             bool bExtensionView, bool bHighlight) = 0;
    // Draws the item's display list in the plan view; answers true.
    virtual bool m_DrawItem(CRoomItem& item, CZORDrawing& drawing, IPlanInterface* pInterface, bool bExtensionView,
                            bool bHighlight, int nFillMode) = 0;
    // Whether the editor drew the item as a worktop, and whether it is visible.
    virtual bool m_DrawWorktop(CRoomItem& item, CZORDrawing& drawing, bool& bVisible) = 0;
    // The item over its room's fill in the building-part drawing of a floor.
    virtual void m_DrawOverRoom(CRoomItem& item, IPlanInterface* pInterface, CZORDrawing& drawing,
                                bool bRoomCounted) = 0;
    // The plan turns a quarter about the origin after the rooms turned their
    // walls; items that keep points of their own turn them.
    virtual void m_RotateQuarter(CRoomItem& item, bool bClockwise) = 0;
    // Lays the item out again; answers 0.
    virtual int32_t m_Relayout(CRoomItem& item, CZORData* pData, CZORMapping* pMapping, CZORDrawing* pDrawing,
                               bool bPlace, bool bFlag) = 0;
    // The radiator display setting was switched; only the radiator's editor
    // acts on it.
    virtual void m_OnRadiator(CRoomItem& item) { (void)item; }
    // The walls the item's room was recalculated with moved: items that fit
    // themselves to the walls (cupboards) follow them; others keep their
    // places.
    virtual void m_OnWallItemsReattached(CRoomItem& item) { (void)item; }
    // The selection's highlight over the plan view: the selected item's
    // handles, the selected handle marked. Editors without handles draw
    // nothing.
    virtual void m_DrawHighlight(CRoomItem& item, CZORDrawing& drawing, const CRoomItem* pSelectedItem,
                                 int nSelectedHandle)
    {
        (void)item, (void)drawing, (void)pSelectedItem, (void)nSelectedHandle;
    }

    // Whether the item lies within its wall: a wall item standing on its
    // wall (offset 0) needs its wall position strictly between minus half
    // its width and the wall's length plus half its width. Editors of items
    // that cannot leave their wall answer true.
    virtual bool m_IsWithinWall(const CRoomItem& item) const;
};

} // namespace Quorin
