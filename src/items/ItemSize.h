#pragma once

// The size policy of a room item: where the item's opening in the wall
// starts and how long it is, for a given width. An item holds at most one;
// without one its overrides or its width decide. The two flags come from
// the callers and are passed through; no policy looks at them.

#include "items/Forward.h"

#include <cstdint>

namespace Quorin {

class ItemSize {
public:
    virtual ~ItemSize() = default;
    virtual int32_t m_GetOpeningStart(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const = 0;
    virtual int32_t m_GetOpeningLength(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const = 0;
};

// Bow and angled-bay windows: the overrides when set, else the width about
// the position.
class ItemSizeDefault : public ItemSize {
public:
    int32_t m_GetOpeningStart(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const override;
    int32_t m_GetOpeningLength(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const override;
};

// Single doors: the leaf and its frame on both sides.
class ItemSizeDoorSingle : public ItemSize {
public:
    int32_t m_GetOpeningStart(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const override;
    int32_t m_GetOpeningLength(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const override;
};

// Double doors, whose position is the middle of their first leaf.
class ItemSizeDoorDouble : public ItemSize {
public:
    int32_t m_GetOpeningStart(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const override;
    int32_t m_GetOpeningLength(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const override;
};

// Patio doors, door openings and bifold doors: their drawn width.
class ItemSizeDoorPatio : public ItemSize {
public:
    int32_t m_GetOpeningStart(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const override;
    int32_t m_GetOpeningLength(const CRoomItem& item, bool bFlagA, bool bFlagB, int32_t nWidth) const override;
};

} // namespace Quorin
