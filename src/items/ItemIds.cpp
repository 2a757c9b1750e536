#include "items/ItemIds.h"

#include <cstdint>

namespace {

int32_t g_nNextItemId = 1;
int32_t g_nNextTitleId = 100000;

} // namespace

int32_t ItemIds::m_TakeItemId()
{
    return g_nNextItemId++;
}

int32_t ItemIds::m_TakeTitleId()
{
    return g_nNextTitleId++;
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
    if (nId >= g_nNextItemId && nId < INT32_MAX)
        g_nNextItemId = nId + 1;
}
