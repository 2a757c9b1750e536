#include "items/ItemIds.h"

#include "foundation/IdCounter.h"

namespace {

constexpr int32_t kFirstTitleId = 100000;

IdCounter g_ItemIds(1);
IdCounter g_TitleIds(kFirstTitleId);

} // namespace

int32_t ItemIds::m_TakeItemId() { return g_ItemIds.m_Take(); }
int32_t ItemIds::m_TakeTitleId() { return g_TitleIds.m_Take(); }
int32_t ItemIds::m_PeekItemId() { return g_ItemIds.m_Peek(); }
int32_t ItemIds::m_PeekTitleId() { return g_TitleIds.m_Peek(); }
void ItemIds::m_RaiseItemIdPast(int32_t nId) { g_ItemIds.m_RaisePast(nId); }

int32_t ItemIds::m_IdForLoaded(int32_t nStoredId)
{
    if (nStoredId <= 0)
        return m_TakeTitleId();
    // An id from the title range (an item once read with id 0) raises the
    // title counter, so that the item counter stays below that range.
    if (nStoredId >= kFirstTitleId)
        g_TitleIds.m_RaisePast(nStoredId);
    else
        m_RaiseItemIdPast(nStoredId);
    return nStoredId;
}
