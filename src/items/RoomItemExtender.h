#pragma once

// The extender interface every item editor implements. An item owns its
// extender; the display lists ask it for colours and the minimum width of an
// item's handles, and the plan reaches the item's editor through it. The
// editors themselves live in a folder above this one.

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
    // the codes every drawing knows are resolved (others give black); the
    // display lists define it beside their own colour resolution.
    virtual int m_GetItemColour(const CRoomItem& owner, const CZORMapping* pMapping, int nCode, bool bSelected,
                                bool bHighlighted, bool b, int a, int c) const;
};

} // namespace Quorin
