#include "model/NamedArea.h"

#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "items/RoomItemTitle.h"
#include "model/Factory.h"

CNamedArea::CNamedArea(CRoom* pRoom, std::unique_ptr<CRoomItemTitleRoom> pTitleItem)
    : m_pRoom(pRoom)
    , m_pTitleItem(std::move(pTitleItem))
{
}

CNamedArea::CNamedArea(CRoom* pRoom, Factory* pFactory)
    : m_pRoom(pRoom)
{
    if (pFactory)
        m_pTitleItem = pFactory->m_CreateTitleRoom(this);
}

CNamedArea::~CNamedArea()
{
    // The title first, then the description items, last first.
    m_pTitleItem.reset();
    while (!m_Items.empty())
        m_Items.pop_back();
}

void CNamedArea::m_SetTitleText(const CString& strTitle)
{
    if (m_pTitleItem)
        m_pTitleItem->m_SetName(strTitle);
}

void CNamedArea::m_InvalidateTitle()
{
    if (m_pTitleItem)
        m_pTitleItem->m_InvalidateDrawing();
}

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
