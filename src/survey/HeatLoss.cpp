#include "survey/HeatLoss.h"

#include "foundation/Archive.h"
#include "geometry/MLine.h"
#include "model/NormalWall.h"
#include "model/PerimeterWall.h"
#include "model/Room.h"

CHeatLossSection::CHeatLossSection(CPerimeterWall* pOwner)
    : m_Outline(4)
    , m_pOwner(pOwner)
{
}

CHeatLossSection::CHeatLossSection(CPerimeterWall* pOwner, int32_t nStart, int32_t nEnd, int32_t nType)
    : CHeatLossInfo(nStart, nEnd, nType)
    , m_Outline(4)
    , m_pOwner(pOwner)
{
}

CHeatLossSection::~CHeatLossSection() = default;

CString CHeatLossSection::m_GetTypeName(int32_t nType)
{
    switch (nType) {
    case HLT_HEATLOSS:
        return CString(L"Heat Loss");
    case HLT_PARTYWALL:
        return CString(L"Party Wall");
    case HLT_ALTERNATIVE:
        return CString(L"Alternative");
    case HLT_HEATEDCORRIDOR:
        return CString(L"Heated corridor");
    case HLT_UNHEATEDCORRIDOR:
        return CString(L"U/H corr. + alt wall");
    case HLT_EXCLUDED:
        return CString(L"(Excluded)");
    case HLT_GLAZED:
        return CString(L"Glazed");
    default:
        return CString(L"(Unknown)");
    }
}

int32_t CHeatLossSection::m_ResolveHeatLossType(int32_t nStored, bool bRoomInRoof, int32_t nBuildingPart,
                                                bool bExcludeAltInRoof)
{
    if (bRoomInRoof)
        return (nStored == HLT_ALTERNATIVE && !bExcludeAltInRoof) ? HLT_ALTERNATIVE : HLT_EXCLUDED;
    if (nStored == HLT_GLAZED)
        return nBuildingPart == 7 ? HLT_GLAZED : HLT_HEATLOSS;
    return nStored;
}

int32_t CHeatLossSection::m_LengthOnWall(const CHeatLossInfo& info, int32_t nWallLength)
{
    const int64_t nEnd = info.m_GetEnd() != 0 ? info.m_GetEnd() : nWallLength;
    // A damaged plan may hold any offsets: the difference is formed wide and
    // wraps like the 32-bit sums it goes into.
    return static_cast<int32_t>(nEnd - info.m_GetStart());
}

int32_t CHeatLossSection::m_GetHeatLossType(bool bExcludeAltInRoof) const
{
    const CWall* pRoomWall = m_pOwner != nullptr ? m_pOwner->m_GetFirstRoomWall() : nullptr;
    const CRoom* pRoom = pRoomWall != nullptr ? pRoomWall->m_GetRoom() : nullptr;
    const bool bRoomInRoof = pRoom != nullptr && pRoom->m_IsRoomInRoof();
    const int32_t nPart = m_pOwner != nullptr ? m_pOwner->m_GetBuildingPart() : -1;
    return m_ResolveHeatLossType(m_nType, bRoomInRoof, nPart, bExcludeAltInRoof);
}

int32_t CHeatLossSection::m_GetBuildingPart() const
{
    if (m_GetHeatLossType(false) == HLT_ALTERNATIVE)
        return 3;
    return m_pOwner != nullptr ? m_pOwner->m_GetBuildingPart() : -1;
}

int32_t CHeatLossSection::m_GetLength() const
{
    return m_LengthOnWall(*this, m_pOwner != nullptr ? m_pOwner->m_GetRunLength() : 0);
}

double CHeatLossSection::m_GetLabelLength() const
{
    const CWall* pRoomWall = m_pOwner != nullptr ? m_pOwner->m_GetFirstRoomWall() : nullptr;
    const CNormalWall* pChain = pRoomWall != nullptr ? pRoomWall->m_GetNormalWall() : nullptr;
    if (pChain != nullptr && pChain->m_IsCurved())
        return pChain->m_GetCurveLength();
    if (m_Outline.m_GetCount() < 4)
        return 0.0;
    return m_Outline.m_GetPoint(3).m_DistanceTo(m_Outline.m_GetPoint(2));
}

void CHeatLossSection::m_SetStart(int32_t n)
{
    m_nStart = n;
    m_StoreInOwner();
}

void CHeatLossSection::m_SetEnd(int32_t n)
{
    m_nEnd = n;
    m_StoreInOwner();
}

void CHeatLossSection::m_SetType(int32_t n)
{
    m_nType = n;
    m_StoreInOwner();
}

void CHeatLossSection::m_StoreInOwner()
{
    if (m_pOwner != nullptr)
        m_pOwner->m_StoreHeatLossInfos();
}

void CHeatLossSection::m_SetOutline(const CLine& first, const CLine& second)
{
    m_Outline.m_RemoveAll(4);
    m_Outline.m_AddPoint(second.m_ptStart);
    m_Outline.m_AddPoint(second.m_GetEndPoint());
    m_Outline.m_AddPoint(first.m_GetEndPoint());
    m_Outline.m_AddPoint(first.m_ptStart);
}

bool CHeatLossSection::m_Save(CArchive& ar) const
{
    ar << static_cast<int>(m_nStart) << static_cast<int>(m_nEnd) << static_cast<int>(m_nType);
    return true;
}

bool CHeatLossSection::m_Load(CArchive& ar)
{
    int nStart = 0;
    int nEnd = 0;
    int nType = 0;
    ar >> nStart >> nEnd >> nType;
    m_nStart = nStart;
    m_nEnd = nEnd;
    m_nType = nType;
    return true;
}
