#include "model/NamedArea.h"

#include "foundation/Archive.h"
#include "items/RoomItemTitle.h"

CNamedArea::CNamedArea(CRoom* pRoom, std::unique_ptr<CRoomItemTitleRoom> pTitleItem)
    : m_pRoom(pRoom)
    , m_pTitleItem(std::move(pTitleItem))
{
}

CNamedArea::~CNamedArea() = default;

void CNamedArea::m_LoadTitleTextSize(CArchive& ar)
{
    if (m_pTitleItem) {
        m_pTitleItem->m_LoadTextSize(ar);
    } else {
        int32_t nSize = 0;
        ar >> nSize;
    }
}

void CNamedArea::m_SaveTitleTextSize(CArchive& ar) const
{
    if (m_pTitleItem)
        m_pTitleItem->m_SaveTextSize(ar);
    else
        ar << 0;
}
