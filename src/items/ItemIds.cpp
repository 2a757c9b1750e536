#include "items/ItemIds.h"

#include <cstdint>

namespace {

int32_t g_nNextItemId = 1;
int32_t g_nNextTitleId = 100000;

// The counter's value; the counter then moves on, but never past the
// largest int: ids stay positive (a plan refuses to save an item whose id is
// 0 or less), at the cost of repeating the last id once it is reached.
int32_t TakeFrom(int32_t& nCounter)
{
    const int32_t nId = nCounter;
    if (nCounter < INT32_MAX)
        ++nCounter;
    return nId;
}

} // namespace

int32_t ItemIds::m_TakeItemId()
{
    return TakeFrom(g_nNextItemId);
}

int32_t ItemIds::m_TakeTitleId()
{
    return TakeFrom(g_nNextTitleId);
}

int32_t ItemIds::m_PeekItemId()
{
    return g_nNextItemId;
}

int32_t ItemIds::m_PeekTitleId()
{
    return g_nNextTitleId;
}

void ItemIds::m_RaiseItemIdPast(int32_t nId)
{
    if (nId >= g_nNextItemId)
        g_nNextItemId = nId < INT32_MAX ? nId + 1 : INT32_MAX;
}
