// CRoom: construction and destruction, accessors, and the "<RM>" record.
// Its other parts: RoomRecalc.cpp (recalculation and clean-up),
// RoomForItems.cpp (operations for room items), RoomForFloors.cpp (operations
// for floors and the plan root), RoomChain.cpp (building and reshaping the
// chain, wall passes and queries), RoomItemOps.cpp (item and area
// operations), RoomEditing.cpp (operations over the whole room for editing).

#include "model/Room.h"

#include "geometry/Mapping.h"
#include "foundation/Archive.h"
#include "geometry/MPoint.h"
#include "items/RoomItemHyper.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/WallIndex.h"
#include "model/PlanIds.h"
#include "model/RoomList.h"
#include "model/RoomItemHeaders.h"
#include "model/SmallRecords.h"
#include "model/ZORData.h"

#include <algorithm>
#include <climits>

namespace {

constexpr uint32_t kPalette[7] = {0xFFFFC8, 0xFFC8FF, 0xC8FFFF, 0xFFD2D2, 0xC8FFC8, 0xC8C8FF, 0xDFCDE4};

// Item kinds of legacy records that are read and dropped.
constexpr int kKindLegacyPattern = 35;
constexpr int kKindLegacyShape = 34;
constexpr int kKindLegacyA = 16;
constexpr int kKindLegacyB = 30;

// A room's walls and items are read into lists made this large at once;
// a count from a damaged file reserves no more than this.
constexpr int32_t kReservedPerRecord = 16;

LoadResult Fail(const wchar_t* pszMessage, int32_t nCode)
{
    return LoadResult(CString(pszMessage), nCode);
}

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
    // The walls of the floor's other rooms stop lying against this room's
    // walls before those go.
    if (m_pFloor != nullptr) {
        for (CRoom* pOther : m_pFloor->m_GetRooms().m_GetRooms()) {
            if (pOther == nullptr || pOther == this)
                continue;
            for (const auto& pWall : pOther->m_Walls) {
                CNormalWall* pNormal = pWall->m_GetNormalWall();
                if (pNormal == nullptr)
                    continue;
                for (const auto& pMine : m_Walls)
                    pNormal->m_ForgetWallInSections(pMine.get());
            }
        }
    }
    for (const auto& pWall : m_ExtraWalls)
        m_RemoveWallItems(pWall.get());
    while (!m_ExtraWalls.empty()) {
        // Out of the list first, so that nothing reached from the wall's
        // destructor finds it half destroyed.
        std::unique_ptr<CWall> pWall = std::move(m_ExtraWalls.back());
        m_ExtraWalls.pop_back();
        pWall.reset();
    }
    if (m_pFloor)
        m_pFloor->m_ForgetRoom(this);
    if (CZORData* pData = m_GetData()) {
        pData->m_ForgetRoom(this);
        pData->m_CountBuildingPart(m_nBuildingPart, -1);
    }
    m_pCurrentWall = nullptr;
    while (!m_NamedAreas.empty()) {
        std::unique_ptr<CNamedArea> pArea = std::move(m_NamedAreas.back());
        m_NamedAreas.pop_back();
        pArea.reset();
    }
    while (!m_Items.empty()) {
        std::unique_ptr<CRoomItem> pItem = std::move(m_Items.back());
        m_Items.pop_back();
        pItem.reset();
    }
    m_ShapeItem.reset();
    m_pCurrentNamedArea = nullptr;
    while (!m_Walls.empty()) {
        std::unique_ptr<CWall> pWall = std::move(m_Walls.back());
        m_Walls.pop_back();
        pWall.reset();
    }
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

int32_t CRoom::m_GetCeilingHeight(int32_t nDefault) const
{
    if (m_nCeilingHeight == 0)
        return nDefault;
    // Kept in 64 bits so that the smallest stored value has a magnitude.
    const int64_t nHeight = m_nCeilingHeight < 0 ? -static_cast<int64_t>(m_nCeilingHeight) : m_nCeilingHeight;
    return nHeight > INT32_MAX ? INT32_MAX : static_cast<int32_t>(nHeight);
}

int32_t CRoom::m_IsHabitable() const
{
    if (m_nHabitable != -1)
        return m_nHabitable;
    const CNamedArea* pArea = m_GetFirstNamedArea();
    if (pArea == nullptr)
        return 0;
    const int32_t nKind = pArea->m_GetKind();
    return nKind == 1 || nKind == 6 || nKind == 8 ? 1 : 0;
}

int32_t CRoom::m_IsHeated() const
{
    if (m_nHeated != -1)
        return m_nHeated;
    for (const auto& pItem : m_Items) {
        if (pItem->m_IsHeating())
            return 1;
    }
    return 0;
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

void CRoom::m_ForgetLinkedRoom(int32_t nRoomId)
{
    for (const auto& pItem : m_Items)
        if (pItem->m_GetLinkedRoomId() == nRoomId)
            pItem->m_SetLinkedRoomId(-1);
}

void CRoom::m_ClearSectionLinks()
{
    for (const auto& pWall : m_Walls) {
        const CNormalWall* pNormal = pWall->m_GetNormalWall();
        if (pNormal == nullptr)
            continue;
        for (int i = 0; i < pNormal->m_GetSectionCount(); ++i) {
            CWallSection* pSection = pNormal->m_GetSection(i);
            pSection->m_SetAdjoiningWall(nullptr);
            pSection->m_ClearLinks();
        }
    }
}

// ---- walls and items ----

CNormalWall* CRoom::m_AppendWall(std::unique_ptr<CNormalWall> pWall)
{
    CNormalWall* p = pWall.get();
    m_Walls.push_back(std::move(pWall));
    p->m_NoteMoved();
    return p;
}

CExtraWall* CRoom::m_AppendExtraWall(std::unique_ptr<CExtraWall> pWall)
{
    CExtraWall* p = pWall.get();
    m_ExtraWalls.push_back(std::move(pWall));
    return p;
}

CRoomItem* CRoom::m_AppendItem(std::unique_ptr<CRoomItem> pItem)
{
    CRoomItem* p = pItem.get();
    m_Items.push_back(std::move(pItem));
    return p;
}

void CRoom::m_LinkWalls()
{
    const size_t n = m_Walls.size();
    for (size_t i = 0; i < n; ++i) {
        CNormalWall* pWall = m_Walls[i]->m_GetNormalWall();
        if (pWall == nullptr)
            continue;
        pWall->m_SetNextWall(m_Walls[(i + 1) % n]->m_GetNormalWall());
        pWall->m_SetPrevWall(m_Walls[(i + n - 1) % n]->m_GetNormalWall());
    }
}

void CRoom::m_RemoveWallItems(const CWall* pWall)
{
    if (pWall == nullptr)
        return;
    // Collected first: an item's destructor may reach back into the room.
    std::vector<std::unique_ptr<CRoomItem>> removed;
    for (auto it = m_Items.begin(); it != m_Items.end();) {
        if ((*it)->m_IsWallItem() && (*it)->m_GetWall() == pWall) {
            removed.push_back(std::move(*it));
            it = m_Items.erase(it);
        } else {
            ++it;
        }
    }
    // Extra walls anchored to a removed item must not point at it any more.
    for (const auto& pItem : removed) {
        for (const auto& pWallEntry : m_ExtraWalls) {
            CExtraWall* pExtra = pWallEntry->m_GetExtraWall();
            if (pExtra != nullptr && pExtra->m_GetAnchor() == pItem.get())
                pExtra->m_SetAnchor(nullptr);
        }
    }
    removed.clear();
    // Nor may a measure line keep measuring from the wall.
    for (const auto& pArea : m_NamedAreas)
        pArea->m_ForgetWall(pWall);
}

// ---- archive ----

bool CRoom::m_SaveWalls(CArchive& ar)
{
    ar << static_cast<int32_t>(m_Walls.size());
    int32_t nCurrent = -1;
    for (size_t i = 0; i < m_Walls.size(); ++i) {
        if (!m_Walls[i]->m_Save(ar))
            return false;
        if (m_Walls[i].get() == m_pCurrentWall)
            nCurrent = static_cast<int32_t>(i);
    }
    // The loader refuses a room with walls but no current wall; name the
    // first one rather than write a plan that can never be opened again.
    if (nCurrent < 0 && !m_Walls.empty() && !m_IsSideOfHouse())
        nCurrent = 0;
    ar << nCurrent;
    return true;
}

bool CRoom::m_Save(CArchive& ar)
{
    ar << CString(L"<RM>");
    ar << m_nId;
    if (m_Walls.empty() && !m_IsSideOfHouse())
        return false;
    if (!m_SaveWalls(ar))
        return false;

    ar << static_cast<int32_t>(m_ExtraWalls.size());
    for (const auto& pWall : m_ExtraWalls) {
        if (!pWall->m_Save(ar))
            return false;
    }

    ar << static_cast<int32_t>(m_Items.size());
    for (const auto& pItem : m_Items)
        ar << pItem->m_GetItemKind();
    for (const auto& pItem : m_Items) {
        if (!pItem->m_Save(ar))
            return false;
    }

    ar << static_cast<int32_t>(m_NamedAreas.size());
    int32_t nCurrentArea = -1;
    for (const auto& pArea : m_NamedAreas) {
        if (!pArea->m_Save(ar))
            return false;
    }
    nCurrentArea = m_GetNamedAreaIndex(m_pCurrentNamedArea);
    ar << nCurrentArea;

    ar << m_bExternalRoom << m_nHouseSide;
    ar << static_cast<unsigned int>(m_nColour);
    ar << int32_t(-1) << int32_t(-1);
    ar << m_bCupboard;
    if (!m_ShapeItem || !m_ShapeItem->m_Save(ar))
        return false;
    ar << m_strDetails << m_strDescription << m_strName;
    ar << int32_t(0) << int32_t(0) << int32_t(0) << int32_t(1) << int32_t(1);
    ar << m_nSortNumber << m_bItemDropped << m_bAutoMeasures << m_bHouseSideFixed << m_nShapeHash;
    ar << m_nBuildingPart << m_nCeilingHeight;
    ar << static_cast<int32_t>(256 + 16 * (m_nHeated + 1) + (m_nHabitable + 1));
    ar << m_nStandardLights << m_nLowEnergyLights;
    ar << m_bHollowWalls << m_bRoomInRoof;
    ar << static_cast<unsigned int>(m_nSquareAreaGroup);
    return true;
}

bool CRoom::m_LoadWalls(CArchive& ar, Factory* pFactory, int nVersion, int32_t& nMainWall)
{
    nMainWall = -1;
    int32_t nCount = 0;
    ar >> nCount;
    if (nCount < 0)
        return false;
    m_Walls.reserve(static_cast<size_t>(std::min(nCount, kReservedPerRecord)));
    for (int32_t i = 0; i < nCount; ++i) {
        std::unique_ptr<CNormalWall> pWall(pFactory->m_CreateNormalWall(this));
        if (!pWall)
            return false;
        CNormalWall* p = m_AppendWall(std::move(pWall));
        if (!p->m_Load(ar, this, nVersion))
            return false;
        if (nVersion <= 4913) {
            int32_t nDiscard = 0;
            ar >> nDiscard;
        }
    }
    ar >> nMainWall;
    return true;
}

LoadResult CRoom::m_Load(CArchive& ar, CZORData* pData, int nVersion)
{
    if (nVersion >= 4004) {
        CString strTag;
        ar >> strTag;
    }
    ar >> m_nId;
    // Rooms made later never repeat a loaded id.
    PlanIds::m_RaiseRoomIdPast(m_nId);

    std::unique_ptr<Factory> pFactory = pData != nullptr ? pData->m_CreateFactory() : nullptr;
    if (!pFactory)
        return Fail(L"m_LoadWalls failed", -1);

    int32_t nMainWall = -1;
    if (!m_LoadWalls(ar, pFactory.get(), nVersion, nMainWall))
        return Fail(L"m_LoadWalls failed", -1);
    const bool bSide = m_IsSideOfHouse();
    if (!bSide && nMainWall < 0)
        return Fail(L"!m_IsSideOfHouse() && nMainWall < 0", -1);
    // A damaged file may name a wall the room does not have.
    if (!bSide && nMainWall >= m_GetWallCount())
        return Fail(L"nMainWall out of bounds", nMainWall);
    m_pCurrentWall = bSide || nMainWall < 0 ? nullptr : m_Walls[static_cast<size_t>(nMainWall)].get();

    int32_t nExtraCount = 0;
    ar >> nExtraCount;
    std::vector<int32_t> anchorIds;
    for (int32_t i = 0; i < nExtraCount; ++i) {
        std::unique_ptr<CExtraWall> pWall(pFactory->m_CreateExtraWall(this));
        if (!pWall)
            return Fail(L"ExtraWallLoadFailed", i);
        CExtraWall* p = m_AppendExtraWall(std::move(pWall));
        if (!p->m_Load(ar, this, nVersion))
            return Fail(L"ExtraWallLoadFailed", i);
        int32_t nAnchorId = -1;
        ar >> nAnchorId;
        anchorIds.push_back(nAnchorId);
    }

    std::vector<std::pair<int32_t, CRoomItem*>> loadedItems;
    const LoadResult itemsResult = m_LoadItems(ar, pData, pFactory.get(), nVersion, loadedItems);
    if (!itemsResult.m_IsOK())
        return itemsResult;

    for (size_t i = 0; i < m_ExtraWalls.size(); ++i) {
        CExtraWall* pWall = m_ExtraWalls[i]->m_GetExtraWall();
        CRoomItem* pAnchor = nullptr;
        // By the stored id: an item that took a fresh id stays the anchor.
        if (anchorIds[i] != -1) {
            for (const auto& [nStoredId, pItem] : loadedItems) {
                if (nStoredId == anchorIds[i]) {
                    pAnchor = pItem;
                    break;
                }
            }
        }
        pWall->m_SetAnchor(pAnchor);
        // A wall that took a fresh id keeps its item pointing at it.
        if (pAnchor != nullptr && pWall->m_GetId() != pWall->m_GetStoredId()
            && pAnchor->m_GetAttachIndex() == pWall->m_GetStoredId())
            pAnchor->m_SetAttachIndex(pWall->m_GetId());
    }

    m_LinkWalls();

    int32_t nAreaCount = 0;
    ar >> nAreaCount;
    for (int32_t i = 0; i < nAreaCount; ++i) {
        CNamedArea* pArea = m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString());
        try {
            if (!pArea->m_Load(ar, pFactory.get(), this, nVersion))
                return Fail(L"KnownLoadIssue-m_LoadNamedAreaFailed ", i);
        } catch (const std::runtime_error& e) {
            const CString strText = CNamedArea::m_GetFailureText(e.what());
            return LoadResult(CString(L"KnownLoadIssue-m_LoadNamedAreaFailed: ") + strText, i);
        }
    }

    int32_t nCurrentArea = -1;
    ar >> nCurrentArea;
    if (nCurrentArea < -1 || nCurrentArea >= m_GetNamedAreaCount())
        return Fail(L"nCurrentNamedArea out of bounds", -1);
    m_pCurrentNamedArea = nCurrentArea == -1 ? nullptr : m_NamedAreas[static_cast<size_t>(nCurrentArea)].get();

    int32_t nDiscard = 0;
    if (nVersion <= 4910)
        ar >> nDiscard;
    ar >> m_bExternalRoom;
    if (nVersion >= 4010) {
        ar >> m_nHouseSide;
        if (nVersion <= 4921)
            ar >> nDiscard;
    } else {
        ar >> nDiscard;
    }
    unsigned int nColour = 0;
    ar >> nColour;
    m_nColour = nColour;
    ar >> nDiscard >> nDiscard;
    if (nVersion >= 3104) {
        if (nVersion <= 4900)
            ar >> nDiscard;
        ar >> m_bCupboard;
    }

    HyperItemHeader header;
    if (!m_ShapeItem || !LoadHyperHeader(ar, header, nVersion)
        || !m_ShapeItem->m_LoadHyper(ar, this, header, nVersion))
        return Fail(L"m_ShapeItem->m_LoadHyper failed", -1);

    if (nVersion < 4006)
        return LoadResult::m_Success();
    m_LoadTail(ar, nVersion);
    return LoadResult::m_Success();
}

LoadResult CRoom::m_LoadItems(CArchive& ar, CZORData* pData, Factory* pFactory, int nVersion,
                              std::vector<std::pair<int32_t, CRoomItem*>>& loaded)
{
    int32_t nCount = 0;
    ar >> nCount;
    if (m_IsSideOfHouse() && nCount > 0)
        return Fail(L"KnownLoadIssue-TestVarious-SideOfHouseContainsItems", -1);
    std::vector<int32_t> kinds;
    kinds.reserve(static_cast<size_t>(std::clamp(nCount, 0, kReservedPerRecord)));
    for (int32_t i = 0; i < nCount; ++i) {
        int32_t nKind = 0;
        ar >> nKind;
        kinds.push_back(nKind);
    }
    m_Items.reserve(m_Items.size() + kinds.size());
    loaded.reserve(kinds.size());
    for (const int32_t nKind : kinds) {
        LoadRoomItem header;
        if (nKind == kKindLegacyPattern) {
            header.m_LoadShort(ar);
            if (!header.m_bValid)
                return Fail(L"KnownLoadIssue-TestVarious-FailedToLoadPattern", -1);
            SkipPatternRecord(ar);
            CMVector v;
            v.m_Load(ar);
            continue;
        }
        if (nKind == kKindLegacyShape) {
            header.m_LoadShort(ar);
            if (!SkipLegacyItemRecord(ar, nVersion))
                return Fail(L"LoadRoomItemShape2::LoadItem failed", -1);
            continue;
        }
        if (nKind == kKindLegacyA || nKind == kKindLegacyB) {
            header.PreLoadItem(ar, nVersion);
            if (!SkipLegacyItemBody(ar, nVersion, pData != nullptr ? pData->m_GetLegacyDrawVersion() : 0))
                return Fail(L"LoadRoomItem::LoadItem failed", -1);
            CMVector v;
            v.m_Load(ar);
            continue;
        }
        header.PreLoadItem(ar, nVersion);
        std::unique_ptr<CRoomItem> pItem = pFactory->m_CreateRoomItemOrExternal(
            nKind, header.m_nSubType, CString(), this, m_pCurrentWall, CMPoint(0, 0));
        if (!pItem)
            return Fail(L"Failed to create item", nKind);
        if (!pItem->m_HasRoom())
            pItem->m_SetRoom(this);
        if (pItem->m_HasStandardRecord()) {
            InitialLoader body;
            body.m_Load(ar, nVersion);
            if (!body.m_strSymbolName.IsEmpty()) {
                std::unique_ptr<CRoomItem> pNamed = pFactory->m_CreateRoomItemOrExternal(
                    nKind, header.m_nSubType, body.m_strSymbolName, this, m_pCurrentWall, CMPoint(0, 0));
                if (pNamed) {
                    pItem = std::move(pNamed);
                    if (!pItem->m_HasRoom())
                        pItem->m_SetRoom(this);
                }
            }
            if (!pItem->m_Load(ar, this, header, &body, nVersion))
                return Fail(L"item->m_LoadItem with InitialLoader", nKind);
        } else if (!pItem->m_Load(ar, this, header, nullptr, nVersion)) {
            return Fail(L"item->m_LoadItem without InitialLoader", nKind);
        }
        loaded.emplace_back(header.m_nKind, pItem.get());
        m_Items.push_back(std::move(pItem));
    }
    return LoadResult::m_Success();
}

void CRoom::m_LoadTail(CArchive& ar, int nVersion)
{
    ar >> m_strDetails >> m_strDescription >> m_strName;
    int32_t nDiscard = 0;
    if (nVersion >= 4907) {
        for (int i = 0; i < 5; ++i)
            ar >> nDiscard;
    }
    // Each field exists from the version given; the first one newer than the
    // file ends the list.
    bool bSquareAreaRead = false;
    do {
        if (nVersion < 4902)
            break;
        ar >> m_nSortNumber;
        if (nVersion < 4913)
            break;
        ar >> m_bItemDropped;
        if (nVersion < 4918)
            break;
        ar >> m_bAutoMeasures;
        if (nVersion < 4932)
            break;
        ar >> m_bHouseSideFixed;
        if (nVersion < 4936)
            break;
        ar >> m_nShapeHash;
        if (nVersion < 510301)
            break;
        int32_t nPart = 0;
        ar >> nPart;
        m_SetBuildingPart(nPart);
        if (nVersion < 510305)
            break;
        ar >> m_nCeilingHeight;
        if (nVersion < 510310)
            break;
        int32_t nOccupancy = 0;
        ar >> nOccupancy;
        if (nOccupancy >= 256) {
            m_nHeated = ((nOccupancy >> 4) & 15) - 1;
            m_nHabitable = (nOccupancy & 15) - 1;
        } else {
            // The record that follows writes the flag in four bits (-1 to
            // 14); a damaged value beyond them would read back as another
            // at every load, so it reads as not set.
            m_nHabitable = nOccupancy >= -1 && nOccupancy <= 14 ? nOccupancy : -1;
        }
        if (nVersion < 510311)
            break;
        ar >> m_nStandardLights >> m_nLowEnergyLights;
        if (nVersion < 530000)
            break;
        ar >> m_bHollowWalls;
        if (nVersion < 7010100)
            break;
        ar >> m_bRoomInRoof;
        if (nVersion < 2018042600)
            break;
        unsigned int nGroup = 0;
        ar >> nGroup;
        m_nSquareAreaGroup = static_cast<int32_t>(nGroup);
        bSquareAreaRead = true;
    } while (false);
    if (!bSquareAreaRead)
        m_nSquareAreaGroup = m_bHollowWalls == 0 ? 1 : 0;
}

namespace {

bool LiesFarOut(const CMPoint& pt)
{
    const auto far = [](int32_t n) {
        return n > Quorin::WallIndex::kMaxCoordinate || n < -Quorin::WallIndex::kMaxCoordinate;
    };
    return far(pt.x) || far(pt.y);
}

} // namespace

bool CRoom::m_CheckAfterLoad(CZORData* pData)
{
    CZORMapping mapping;
    for (const auto& pItem : m_Items)
        pItem->m_Relayout(&mapping);
    if (m_ShapeItem)
        m_ShapeItem->m_Relayout(&mapping);
    for (const auto& pArea : m_NamedAreas)
        pArea->m_CheckItems();
    if (pData != nullptr) {
        if (std::unique_ptr<Factory> pFactory = pData->m_CreateFactory()) {
            if (m_NamedAreas.empty()) {
                if (CNamedArea* pArea = m_AddNamedArea(pFactory.get(), 14, CString(L"(New_Room)")))
                    pArea->m_SetMadeAfterLoad(true);
            }
            // Every area of a room holds the description sections of its
            // kind, as listing the room would make them: what is read is what
            // is listed, saved and given back by Undo. A side of the house is
            // never listed, and its one section keeps the side's code.
            if (!m_IsSideOfHouse())
                for (const auto& pArea : m_NamedAreas)
                    pArea->m_CreateDescriptionItems(pFactory.get());
        }
    }

    const bool bSide = m_IsSideOfHouse();
    // A usable room has a closed ring of at least three walls whose
    // directions can be set up; a side of the house has none.
    bool bOk = bSide || m_Walls.size() > 2;
    for (size_t i = 0; bOk && i < m_Walls.size(); ++i)
        bOk = m_Walls[i]->m_UpdateDirection();
    if (bOk && !bSide && m_Walls.empty())
        bOk = false;
    // A damaged file can place a corner so far out that the room's sums
    // leave 32 bits: such a room would read back otherwise on every load.
    for (size_t i = 0; bOk && i < m_Walls.size(); ++i)
        bOk = !LiesFarOut(m_Walls[i]->m_GetStart());
    // A cupboard holds no item of its own (the door that opens into it
    // stands in the room in front): it stays a cupboard.
    if (pData)
        pData->m_OnCheckRoom(this, &mapping);
    if (bOk && !bSide) {
        m_RemoveZeroLengthWalls(pData, &mapping);
        bOk = m_RepairShape(pData);
        if (bOk)
            m_RecalculateIfChanged(pData, &mapping);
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
