/*
 * Saves and restores items whose record is an id and a few texts, and builds the three kinds based
 * on them. Loading takes its values from a record that has already been read, not from the
 * archive. Whether an item uses its custom description has no field of its own: it travels as a
 * prefix on the name, which m_GetRecordName adds and m_TakeTexts strips.
 */
#include "items/RoomItemHyper.h"

#include "foundation/Archive.h"
#include "items/ItemIds.h"
#include "items/ItemSize.h"
#include "items/RoomItemExtender.h"
#include "model/RoomItemHeaders.h"
#include "model/ZORData.h"

namespace {

const wchar_t kUserPrefix[] = L"(user)";
// Must equal the number of characters in kUserPrefix, because m_TakeTexts cuts this many off the
// name.
constexpr int kUserPrefixLength = 6;

} // namespace

CRoomItemHyper::CRoomItemHyper(CZORData* pData, CRoom* pRoom, int32_t nSubType, const CString& strExtraText,
                               Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                               Quorin::IItemDescription* pDescription)
    : CRoomItem(pRoom, nSubType, pEditor, nullptr, 0, nullptr, pItemMetaDraw, pDescription, 0)
    , m_pData(pData)
{
    m_SetExtraText(strExtraText);
}

CRoomItemHyper::~CRoomItemHyper()
{
    // Neither object is deleted here; the pointers are only cleared, before the base destructor
    // runs.
    m_pData = nullptr;
    m_pRoom = nullptr;
}

CString CRoomItemHyper::m_GetRecordName() const
{
    if (m_bUseCustomDescription != 0)
        return CString(kUserPrefix) + m_strName;
    return m_strName;
}

bool CRoomItemHyper::m_Save(CArchive& ar)
{
    // Without a positive id nothing is written, and the error is noted only if there is plan data
    // to hold it.
    if (m_nID <= 0) {
        if (m_pData != nullptr)
            m_pData->m_AddErrorPath(CString(L"Hyper"), -1);
        return false;
    }
    ar << m_nID;
    ar << m_strMarkers;
    ar << m_GetRecordName();
    ar << m_GetExtraText();
    ar << m_nSubType;
    ar << m_strCustomDescription;
    return true;
}

void CRoomItemHyper::m_TakeTexts(const HyperItemHeader& record)
{
    m_strMarkers = record.m_strMarkers;
    // A name saved as "(user)Lamp" comes back as "Lamp" with the flag set.
    if (record.m_strName.imp.starts_with(kUserPrefix)) {
        m_bUseCustomDescription = 1;
        m_strName = record.m_strName.Mid(kUserPrefixLength);
    } else {
        m_strName = record.m_strName;
    }
    m_SetExtraText(record.m_strExtraText);
    m_strCustomDescription = record.m_strCustomDescription;
}

bool CRoomItemHyper::m_LoadHyper(CArchive& ar, CRoom* pRoom, const HyperItemHeader& record, int32_t nVersion)
{
    (void)ar;
    (void)nVersion;
    // The id is derived from the record's kind; the sub-type stays as constructed.
    m_nID = ItemIds::m_IdForLoaded(record.m_nKind);
    m_TakeTexts(record);
    m_pRoom = pRoom;
    return true;
}

CRoomItemHyperRoom::CRoomItemHyperRoom(CZORData* pData, CRoom* pRoom, int32_t nSubType,
                                       Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                                       Quorin::IItemDescription* pDescription)
    : CRoomItemHyper(pData, pRoom, nSubType, CString(), pEditor, pItemMetaDraw, pDescription)
{
}

// Starts without a room; m_LoadHyper sets one.
CRoomItemHyperRoomShape::CRoomItemHyperRoomShape(CZORData* pData, Quorin::IRoomItemExtender* pEditor,
                                                 Quorin::ItemMetaDraw* pItemMetaDraw,
                                                 Quorin::IItemDescription* pDescription)
    : CRoomItemHyper(pData, nullptr, 0, CString(), pEditor, pItemMetaDraw, pDescription)
{
}

RoomItemHyperGeneral::RoomItemHyperGeneral(CZORData* pData, CRoom* pRoom, int32_t nSubType, const CString& strText,
                                           Quorin::IRoomItemExtender* pEditor, Quorin::ItemMetaDraw* pItemMetaDraw,
                                           Quorin::IItemDescription* pDescription)
    : CRoomItemHyper(pData, pRoom, nSubType, strText, pEditor, pItemMetaDraw, pDescription)
{
}
