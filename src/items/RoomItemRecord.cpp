// CRoomItem, part: the common record "<RI>" that room items write into the
// plan archive, and the reading of it back.

#include "items/RoomItem.h"

#include "foundation/Archive.h"
#include "items/ItemIds.h"
#include "model/Room.h"
#include "model/RoomItemHeaders.h"
#include "model/SmallRecords.h"
#include "model/Wall.h"
#include "model/ZORData.h"

namespace {

constexpr int32_t kVersionLinkedRoomLast = 4903;
constexpr int32_t kVersionDisplayListFlag = 4938;
constexpr int32_t kVersionEPCValues = 7010100;

void AddErrorPath(CZORData* pData, const wchar_t* pszText)
{
    if (pData != nullptr)
        pData->m_AddErrorPath(CString(pszText), -1);
}

} // namespace

bool CRoomItem::m_Save(CArchive& ar)
{
    ar << CString(L"<RI>");
    if (m_nID <= 0) {
        AddErrorPath(m_GetData(), L"ItemID");
        return false;
    }
    // Every reader expects the whole record, so an item without a wall
    // cannot be written in a form that loads again.
    if (m_pWall == nullptr) {
        AddErrorPath(m_GetData(), L"ItemWall");
        return false;
    }

    ar << m_nID;
    ar << m_bUseCustomDescription;
    ar << m_nSwingSide;
    ar << m_nHinge;
    ar << m_bAutoCreated;
    ar << m_GetExtraText();
    ar << m_strMarkers;
    ar << m_strName;
    ar << m_nSubType;
    ar << m_nNamedArea;
    ar << m_nWallPos;
    ar << m_nDisplayDepth;
    ar << int32_t(0);
    ar << m_nGapLength;
    ar << m_nGapStart;

    ar << m_pWall->m_GetId();
    ar << (m_nItemWallIndex < -1 ? int32_t(-1) : m_nItemWallIndex);
    ar << m_nWidth;
    ar << m_nDepth;
    m_ptPos.m_Save(ar);
    ar << m_strCustomDescription;
    ar << m_strSymbolName;
    ar << m_nProperties;
    ar << m_nWallOffset;
    ar << m_dRotation;
    ar << int32_t(0);
    ar << m_nHeight;
    ar << m_nMixerType;
    ar << m_nDraftProofing;
    ar << m_nEPCOpenings;
    return true;
}

bool CRoomItem::m_Load(CArchive& ar, CRoom* pRoom, const LoadRoomItem& header, const InitialLoader* pBody,
                       int32_t nVersion)
{
    m_nSwingSide = header.m_nSwingSide;
    m_nHinge = header.m_nHinge;
    m_bAutoCreated = header.m_bAutoCreated;
    m_bUseCustomDescription = header.m_bUseCustomDescription;
    m_strMarkers = header.m_strMarkers;
    m_strName = header.m_strName;
    m_nID = ItemIds::m_IdForLoaded(header.m_nKind);
    m_SetExtraText(header.m_strExtraText);

    if (pBody == nullptr)
        return true;

    m_nNamedArea = pBody->m_nNamedArea;
    m_nWallPos = pBody->m_nWallPos;
    m_nDisplayDepth = pBody->m_nDisplayDepth;
    m_nGapLength = pBody->m_nGapLength;
    // The opening start is taken as stored, like its length: the item's next
    // layout sets it afresh, and until then the plan writes what it read.
    m_nGapStart = pBody->m_nGapStart;

    CRoom* pOwner = pRoom != nullptr ? pRoom : m_pRoom;
    if (pOwner != nullptr) {
        CWall* pWall = pOwner->m_GetWallOrExtraById(pBody->m_nWallId);
        if (pWall == nullptr && pOwner->m_GetWallCount() > 0)
            pWall = pOwner->m_GetWalls().front().get();
        m_pWall = pWall;
    }

    m_nItemWallIndex = pBody->m_nItemWallIndex;
    if (nVersion <= kVersionLinkedRoomLast)
        m_SetLinkedRoomId(pBody->m_nLinkedRoomId);
    m_nWidth = pBody->m_nWidth;
    m_nDepth = pBody->m_nDepth;
    m_ptPos = pBody->m_ptPos;
    m_strCustomDescription = pBody->m_strCustomDescription;
    m_strSymbolName = pBody->m_strSymbolName;
    m_nProperties = pBody->m_nProperties;
    m_nWallOffset = pBody->m_nWallOffset;
    m_dRotation = pBody->m_dRotation;

    CZORData* pData = pOwner != nullptr ? pOwner->m_GetData() : nullptr;
    return m_LoadTail(ar, nVersion, pData != nullptr ? pData->m_GetLegacyDrawVersion() : 0);
}

bool CRoomItem::m_LoadTail(CArchive& ar, int32_t nVersion, int32_t nDrawVersion)
{
    if (nVersion >= kVersionDisplayListFlag) {
        int32_t nHasList = 0;
        ar >> nHasList;
        // The stored list is dropped: the item draws itself afresh.
        if (nHasList != 0 && !SkipLegacyDisplayList(ar, nDrawVersion))
            return false;
    }
    if (nVersion >= kVersionEPCValues) {
        ar >> m_nHeight;
        ar >> m_nMixerType;
        ar >> m_nDraftProofing;
        ar >> m_nEPCOpenings;
    }
    return true;
}
