/*
 * Creates the compass with neither room nor wall and stores it as id, width and position. Loading
 * takes the same three values in the same order, so the two methods must change together.
 */
#include "items/RoomItemCompass.h"

#include "foundation/Archive.h"
#include "geometry/DrawTransform.h"
#include "items/ItemIds.h"
#include "items/ItemSize.h"
#include "items/RoomItemExtender.h"
#include "model/Floor.h"
#include "model/ZORData.h"

namespace {

constexpr int32_t kDefaultWidth = 500;

} // namespace

CRoomItemCompass::CRoomItemCompass(CZORData* pData, Quorin::IRoomItemExtender* pEditor,
                                   Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItem(nullptr, 0, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
    , m_pData(pData)
{
    m_SetPos(CMPoint(0, 0));
    m_SetWidth(kDefaultWidth);
}

CRoomItemCompass::~CRoomItemCompass() = default;

bool CRoomItemCompass::m_Save(CArchive& ar)
{
    // Tested before the first write, so a refused compass leaves nothing in the archive.
    if (m_nID <= 0) {
        if (m_pData != nullptr)
            m_pData->m_AddErrorPath(CString(L"CompassID"), -1);
        return false;
    }
    ar << m_nID;
    ar << m_nWidth;
    m_ptPos.m_Save(ar);
    return true;
}

bool CRoomItemCompass::m_LoadCompass(CArchive& ar)
{
    // This is the id the item already holds, not the stored one.
    if (m_nID <= 0)
        return false;
    int32_t nStoredId = 0;
    ar >> nStoredId;
    // The id that ItemIds answers for the stored number becomes the item's id, replacing the one
    // tested above.
    m_nID = ItemIds::m_IdForLoaded(nStoredId);
    ar >> m_nWidth;
    m_ptPos.m_Load(ar);
    return true;
}
