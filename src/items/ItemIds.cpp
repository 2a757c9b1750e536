#include "items/ItemIds.h"

#include "foundation/IdCounter.h"

namespace {

IdCounter g_ItemIds(1);
IdCounter g_TitleIds(100000);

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
    m_RaiseItemIdPast(nStoredId);
    return nStoredId;
}
