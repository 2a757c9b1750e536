#include "items/RoomItemSize.h"

#include "foundation/Archive.h"
#include "items/ItemIds.h"
#include "model/RoomItemHeaders.h"

namespace {

// Files above this version store the show-max flag.
constexpr int32_t kVersionShowMaxLast = 7010399;

} // namespace

CRoomItemSize::CRoomItemSize(CZORData* pData, CRoom* pRoom, int32_t nSubType, Quorin::IRoomItemExtender* pEditor,
                             Quorin::ItemMetaDraw* pItemMetaDraw, Quorin::IItemDescription* pDescription)
    : CRoomItemHyper(pData, pRoom, nSubType, CString(), pEditor, pItemMetaDraw, pDescription)
{
}

CRoomItemSize::~CRoomItemSize() = default;

bool CRoomItemSize::m_Save(CArchive& ar)
{
    const bool bSaved = CRoomItemHyper::m_Save(ar);
    ar << m_bShowMax;
    return bSaved;
}

bool CRoomItemSize::m_LoadHyper(CArchive& ar, CRoom* pRoom, const HyperItemHeader& record, int32_t nVersion)
{
    (void)pRoom;
    if (nVersion > kVersionShowMaxLast)
        ar >> m_bShowMax;
    // The label keeps the id it was saved with, so that saving it again
    // writes the same bytes.
    m_nID = ItemIds::m_IdForLoaded(record.m_nKind);
    m_TakeTexts(record);
    return true;
}

CString CRoomItemSize::m_GetMaxText() const
{
    if (m_bIsMax != 0 && m_bShowMax != 0)
        return CString(L"max");
    return CString();
}
