#include "model/Perimeter.h"

#include "foundation/Archive.h"
#include "items/RoomItem.h"
#include "model/Wall.h"
#include "survey/HeatLoss.h"
#include "survey/HeatLossInfo.h"

CPerimeter::CPerimeter(CFloor* pFloor, int32_t nKind)
    : m_pFloor(pFloor)
    , m_nKind(nKind)
{
}

CPerimeter::~CPerimeter() = default;

bool CPerimeter::m_Save(CArchive& ar) const
{
    ar << static_cast<unsigned int>(m_StoredSections.size());
    for (const auto& wall : m_StoredSections) {
        ar << static_cast<unsigned int>(wall.size());
        for (const auto& section : wall)
            ar << section.m_nStart << section.m_nEnd << section.m_nType;
    }
    return true;
}

bool CPerimeter::m_LoadRecord(CArchive& ar)
{
    // Entries are appended as they are read, so a damaged count runs into the
    // end of the data (and its failure) rather than into a huge allocation.
    m_StoredSections.clear();
    int32_t nWalls = 0;
    ar >> nWalls;
    for (int32_t i = 0; i < nWalls; ++i) {
        m_StoredSections.emplace_back();
        int32_t nSections = 0;
        ar >> nSections;
        for (int32_t j = 0; j < nSections; ++j) {
            StoredSection section;
            ar >> section.m_nStart >> section.m_nEnd >> section.m_nType;
            m_StoredSections.back().push_back(section);
        }
    }
    m_bHasHeatLossData = 1;
    return true;
}

void CPerimeter::m_Rebuild(CZORMapping* /*pMapping*/)
{
    // The perimeter walls are walked from the rooms' outside sections; what
    // this perimeter keeps of them is the heat-loss data, which a rebuilt
    // perimeter takes over (m_TakeOver) or rebuilds.
}

int32_t CPerimeter::m_RebuildHeatLossSections(int /*nThickness*/)
{
    if (m_StoredSections.empty())
        m_bHasHeatLossData = 0;
    return m_bHasHeatLossData;
}

void CPerimeter::m_TakeOver(const CPerimeter& old, int /*nThickness*/)
{
    if (old.m_bHasHeatLossData == 0)
        return;
    // The sections the surveyor set carry over whole, so that a rebuild
    // never loses them.
    m_StoredSections = old.m_StoredSections;
    m_bHasHeatLossData = old.m_bHasHeatLossData;
}

bool CPerimeter::m_IsInAlternativeWall(const CRoomItem& item, CZORMapping* pMapping) const
{
    CWall* pWall = item.m_GetWall();
    const CHeatLossSection* pSection = pWall != nullptr ? pWall->m_GetHeatLossSection(pMapping) : nullptr;
    return pSection != nullptr && pSection->m_GetType() == HLT_ALTERNATIVE;
}

void CPerimeter::m_ApplyThickness(int /*nThickness*/)
{
    // The walls' lines follow the thickness when they are drawn.
}
