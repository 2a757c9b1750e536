#pragma once

// The extender interface every item editor implements. An item owns its
// extender; the display lists ask it for the minimum size of an item's
// handles and the colour of every code they draw, and the plan reaches the
// item's editor through it. The editors themselves live in a folder above
// this one.

#include "geometry/Forward.h"
#include "items/Forward.h"

#include <cstdint>

class CZORMapping;

namespace Quorin {

class IRoomItemEditor;

class IRoomItemExtender {
public:
    virtual ~IRoomItemExtender() = default;
    virtual IRoomItemEditor* m_AsRoomItemEditor() { return nullptr; }
    // The smallest size the item may take: its width when the first flag is
    // set, the width a handle drag may reach with the second.
    virtual int32_t m_GetMinimumSize(const CRoomItem& item, bool bUseFirst, bool bUseSecond) const
    {
        (void)item;
        (void)bUseFirst;
        (void)bUseSecond;
        return 0;
    }
    // The colour a code of the item's display list is drawn in, given
    // whether the item is dragged or selected, whether the plan shows rooms
    // by building part, the fill mode (0 as it is, 1 grey, 2 dimmed), the
    // building part shown and the list's alternative colour. Colours are
    // 0x00BBGGRR.
    virtual int m_GetFillColour(const CRoomItem& item, const CZORMapping* pMapping, int nCode, bool bDragged,
                                bool bSelected, bool bExtensionView, int nFillMode, int nShownPart,
                                int nAltColour) const
    {
        (void)item;
        (void)pMapping;
        (void)nCode;
        (void)bDragged;
        (void)bSelected;
        (void)bExtensionView;
        (void)nFillMode;
        (void)nShownPart;
        (void)nAltColour;
        return 0;
    }
};

} // namespace Quorin
