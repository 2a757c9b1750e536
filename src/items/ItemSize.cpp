#include "items/ItemSize.h"

#include "geometry/MPointArith.h"
#include "items/RoomItem.h"
#include "model/ZORData.h"

namespace Quorin {

namespace {

// Openings are worked out in 64 bits and kept within 32: a damaged item may
// have a width or position near the limits.
using GeomArith::Clamp;

// The plan's default internal wall thickness; an item not yet in a plan
// takes the plan default.
int32_t DefaultThickness(const CRoomItem& item)
{
    const CZORData* pData = item.m_GetData();
    return pData != nullptr ? pData->m_GetInternalWallThickness() : 100;
}

// The frame allowance on each side of a door's leaves: the frame depth
// (100, or 0.9 of a thinner default wall when the frame is shown) when the
// frame is shown, else a quarter of it.
int32_t FrameAllowance(const CRoomItem& item)
{
    const bool bFrame = item.m_GetShowFrame() != 0;
    const int32_t nThickness = DefaultThickness(item);
    const int32_t nDepth = (bFrame && nThickness < 100) ? static_cast<int32_t>(nThickness * 0.9) : 100;
    return bFrame ? nDepth : nDepth / 4;
}

} // namespace

int32_t ItemSizeDefault::m_GetOpeningStart(const CRoomItem& item, bool, bool, int32_t nWidth) const
{
    if (item.m_GetGapStartOverride() != -1)
        return item.m_GetGapStartOverride();
    return Clamp(int64_t{item.m_GetWallPos()} - nWidth / 2);
}

int32_t ItemSizeDefault::m_GetOpeningLength(const CRoomItem& item, bool, bool, int32_t nWidth) const
{
    if (item.m_GetGapLengthOverride() != -1)
        return item.m_GetGapLengthOverride();
    return nWidth;
}

int32_t ItemSizeDoorSingle::m_GetOpeningStart(const CRoomItem& item, bool, bool, int32_t) const
{
    const int32_t nAllowance = item.m_GetShowFrame() != 0 ? 100 : DefaultThickness(item) / 4;
    return Clamp(int64_t{item.m_GetWallPos()} - nAllowance - item.m_GetWidth() / 2);
}

int32_t ItemSizeDoorSingle::m_GetOpeningLength(const CRoomItem& item, bool, bool, int32_t) const
{
    return Clamp(int64_t{item.m_GetDrawWidth()} + 2 * FrameAllowance(item));
}

int32_t ItemSizeDoorDouble::m_GetOpeningStart(const CRoomItem& item, bool, bool, int32_t) const
{
    const int32_t nThickness = DefaultThickness(item);
    const int32_t nAllowance = item.m_GetShowFrame() != 0 ? nThickness : nThickness / 4;
    return Clamp(int64_t{item.m_GetWallPos()} - nAllowance - item.m_GetWidth() / 4);
}

int32_t ItemSizeDoorDouble::m_GetOpeningLength(const CRoomItem& item, bool bFlagA, bool bFlagB,
                                               int32_t nWidth) const
{
    const int32_t nWidthStored = item.m_GetWidth();
    const int64_t nLeaf = nWidthStored >= 250 ? nWidthStored / 2 : 250;
    const int32_t nStart = m_GetOpeningStart(item, bFlagA, bFlagB, nWidth);
    return Clamp(int64_t{item.m_GetWallPos()} + FrameAllowance(item) + (3 * nLeaf) / 2 - nStart);
}

int32_t ItemSizeDoorPatio::m_GetOpeningStart(const CRoomItem& item, bool, bool, int32_t) const
{
    return Clamp(int64_t{item.m_GetWallPos()} - item.m_GetWidth() / 2);
}

int32_t ItemSizeDoorPatio::m_GetOpeningLength(const CRoomItem& item, bool, bool, int32_t) const
{
    return item.m_GetDrawWidth();
}

} // namespace Quorin
