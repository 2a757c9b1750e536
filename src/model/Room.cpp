#include "model/Room.h"

#include "drawing/Mapping.h"
#include "foundation/Archive.h"
#include "items/RoomItem.h"
#include "items/RoomItemHyper.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/PlanIds.h"
#include "model/Wall.h"
#include "model/ZORData.h"

namespace {
constexpr uint32_t kPalette[7] = {0xFFFFC8, 0xFFC8FF, 0xC8FFFF, 0xFFD2D2, 0xC8FFC8, 0xC8C8FF, 0xDFCDE4};
} // namespace

CRoom::CRoom(CFloor* pFloor, RoomList* pList, std::unique_ptr<CRoomItemHyperRoomShape> pShapeItem,
             int nPaletteIndex)
    : m_ShapeItem(std::move(pShapeItem))
    , m_pFloor(pFloor)
    , m_nId(PlanIds::m_TakeRoomId())
    , m_nColour(m_PaletteColour(nPaletteIndex))
    , m_pList(pList)
{
    if (m_ShapeItem)
        m_ShapeItem->m_SetDefaultSize();
    if (CZORData* pData = m_GetData())
        pData->m_CountBuildingPart(0, 1);
}

CRoom::~CRoom()
{
    m_ExtraWalls.clear();
    if (m_pFloor)
        m_pFloor->m_ForgetRoom(this);
    if (CZORData* pData = m_GetData()) {
        pData->m_ForgetRoom(this);
        pData->m_CountBuildingPart(m_nBuildingPart, -1);
    }
    m_pCurrentWall = nullptr;
    while (!m_NamedAreas.empty())
        m_NamedAreas.pop_back();
    while (!m_Items.empty())
        m_Items.pop_back();
    m_ShapeItem.reset();
    m_pCurrentNamedArea = nullptr;
    while (!m_Walls.empty())
        m_Walls.pop_back();
}

int32_t CRoom::m_NextId()
{
    return PlanIds::m_TakeRoomId();
}

uint32_t CRoom::m_PaletteColour(int nPaletteIndex)
{
    return kPalette[static_cast<unsigned int>(nPaletteIndex) % 7u];
}

CZORData* CRoom::m_GetData() const
{
    return m_pFloor ? m_pFloor->m_GetData() : nullptr;
}

bool CRoom::m_IsSideOfHouse() const
{
    return m_pFloor && m_pFloor->m_IsHouseSidesList(m_pList);
}

bool CRoom::m_IsCountedRoom() const
{
    return m_nBuildingPart != 4 && !m_bExternalRoom && !m_IsSideOfHouse();
}

CNamedArea* CRoom::m_GetNamedArea(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_NamedAreas.size()))
        return nullptr;
    return m_NamedAreas[static_cast<size_t>(nIndex)].get();
}

void CRoom::m_SetBuildingPart(int32_t nPart)
{
    CZORData* pData = m_GetData();
    if (pData)
        pData->m_CountBuildingPart(m_nBuildingPart, -1);
    m_nBuildingPart = nPart;
    if (pData)
        pData->m_CountBuildingPart(m_nBuildingPart, 1);
}

int CRoom::m_GetInternalWallThickness() const
{
    CZORData* pData = m_GetData();
    return pData ? pData->m_GetInternalWallThickness() : 100;
}

int CRoom::m_GetExternalWallThickness() const
{
    CZORData* pData = m_GetData();
    return pData ? pData->m_GetExternalWallThickness() : 200;
}

int CRoom::m_GetIndexOnFloor() const
{
    return m_pFloor ? m_pFloor->m_GetRoomIndex(this) : -1;
}

CMRect CRoom::m_GetBounds()
{
    if (m_rcBounds.m_IsRectNull() && !m_Walls.empty()) {
        m_rcBounds.m_SetRect(m_Walls.front()->m_GetStart(), m_Walls.front()->m_GetStart());
        for (const auto& pWall : m_Walls)
            m_rcBounds.m_ExtendTo(pWall->m_GetStart());
    }
    return m_rcBounds;
}

void CRoom::m_ForgetLinkedRoom(int32_t nRoomId)
{
    for (const auto& pItem : m_Items)
        if (pItem->m_GetLinkedRoomId() == nRoomId)
            pItem->m_SetLinkedRoomId(-1);
}

void CRoom::m_ClearSectionLinks()
{
    // Sections live on chain walls, which clear their own links.
}

bool CRoom::m_Save(CArchive& ar)
{
    ar << CString(L"<RM>");
    ar << m_nId;
    if (m_Walls.empty() && !m_IsSideOfHouse())
        return false;
    // The rest of the record (walls, items, named areas, shape item and the
    // room's values) is written by the room writer, which is not part of
    // this build: no room is reported as saved while its record is missing.
    return false;
}

LoadResult CRoom::m_Load(CArchive& ar, CZORData* /*pData*/, int nVersion)
{
    if (nVersion >= 4004) {
        CString strTag;
        ar >> strTag;
    }
    ar >> m_nId;
    // The room reader is not part of this build: a plan that holds rooms is
    // refused rather than half read.
    return LoadResult(CString(L"Room record not supported"), m_nId);
}

bool CRoom::m_CheckAfterLoad(CZORData* pData)
{
    const bool bSide = m_IsSideOfHouse();
    // A usable room has a closed ring of at least three walls; a side of the
    // house has none.
    bool bOk = bSide || m_Walls.size() > 2;
    if (bOk && !bSide && m_Walls.empty())
        bOk = false;
    if (m_bCupboard && m_Items.empty())
        m_bCupboard = 0;
    if (pData) {
        CZORMapping mapping;
        pData->m_OnCheckRoom(this, &mapping);
    }
    return bOk;
}

void CRoom::m_LoadTitleTextSizes(CArchive& ar)
{
    for (const auto& pArea : m_NamedAreas)
        pArea->m_LoadTitleTextSize(ar);
}

void CRoom::m_SaveTitleTextSizes(CArchive& ar) const
{
    for (const auto& pArea : m_NamedAreas)
        pArea->m_SaveTitleTextSize(ar);
}
