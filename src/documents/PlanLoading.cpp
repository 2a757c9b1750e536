// The plan root, part: reading a plan archive back into the plan, and the
// entry points that load plans from files, streams, document texts and undo
// snapshots. The fields are read in the order the writer
// (documents/PlanArchiveWriter.cpp) puts them, each only from the file
// version it first appeared in.
//
// A load that fails never leaves a partly read plan behind: the plan is
// reset to a new one and the caller gets the reason.

#include "model/ZORData.h"

#include "documents/PlanObjects.h"
#include "foundation/Archive.h"
#include "foundation/FileSystem.h"
#include "foundation/Json.h"
#include "foundation/ScopedAssign.h"
#include "foundation/Text.h"
#include "foundation/XFile.h"
#include "geometry/Mapping.h"
#include "items/ItemIds.h"
#include "items/RoomItemCompass.h"
#include "items/RoomItemRadiator.h"
#include "model/Factory.h"
#include "model/ChainWalls.h"
#include "model/Floor.h"
#include "model/NormalWall.h"
#include "model/Perimeter.h"
#include "model/InstanceData.h"
#include "model/Room.h"
#include "model/RoomCalculator.h"
#include "model/SmallRecords.h"
#include "model/PlanIds.h"
#include "model/Wall.h"
#include "model/WallThickness.h"

#include <algorithm>
#include <ios>
#include <map>
#include <numeric>
#include <limits>
#include <set>

namespace {

const wchar_t* const kEarlierVersion =
    L"This file was created using an earlier version of Quorin, and cannot be opened.";
const wchar_t* const kUnknownArchiveError = L"An unknown archive error occurred.";
const wchar_t* const kChecksumError = L"Checksum error during load - cannot open file.";
const wchar_t* const kNoFloors = L"There are no floors in this property.";
const wchar_t* const kAllFloorsDeleted = L"All floors were deleted during integrity checking.";
const wchar_t* const kLoadFailed = L"Load failed.";
const wchar_t* const kCouldNotLoad = L"Could not load ZOR file.";

// The oldest file version read, and the first version this reader refuses.
constexpr int32_t kOldestReadable = 4100;
constexpr int32_t kFirstTooNew = CZORData::kCurrentFileVersion + 1;
// The longest JSON part of the options text that is read: room options for
// thousands of rooms fit many times over.
constexpr int kMaxJsonOptionsLength = 256 * 1024;

int32_t ReadInt(CArchive& ar)
{
    int n = 0;
    ar >> n;
    return n;
}

void SkipInts(CArchive& ar, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        ReadInt(ar);
}

CString ReadText(CArchive& ar)
{
    CString s;
    ar >> s;
    return s;
}

bool BytesRemain(CArchive& ar) { return ar.GetBytesAvailable() > 0; }

// The end of the plan's main part: the archive's sentinel follows.
bool SentinelFollows(CArchive& ar)
{
    unsigned int nSentinel = 0;
    ar >> nSentinel;
    return nSentinel == CZORData::kArchiveSentinel;
}

// A count read from the file that cannot be right: more entries than bytes
// are left (every entry takes at least one byte), or below zero.
void CheckCount(CArchive& ar, int64_t nCount)
{
    if (nCount < 0 || nCount > ar.GetBytesAvailable())
        throw exceptionArchiveEOF();
}

// What a read failure says: a short read is "EOF" whichever stream raised it.
CString ExceptionText(const std::exception& e)
{
    if (dynamic_cast<const std::ios_base::failure*>(&e))
        return CString(L"EOF");
    return Text::m_FromUtf8(e.what());
}

// The shape repairs of the rooms' load checks, done again after the load's
// recalculation; answers whether a room changed.
bool RepairRoomsCollapsedByLoad(CZORData& plan)
{
    bool bChanged = false;
    for (CFloor* pFloor : plan.m_GetFloors()) {
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms()) {
            if (pRoom->m_IsSideOfHouse())
                continue;
            const auto corners = [pRoom] {
                std::vector<CMPoint> pts;
                for (const CNormalWall* pWall : pRoom->m_GetChainWalls())
                    pts.push_back(pWall->m_GetStart());
                return pts;
            };
            const std::vector<CMPoint> before = corners();
            CZORMapping mapping;
            pRoom->m_RemoveZeroLengthWalls(&plan, &mapping);
            pRoom->m_RepairShape(&plan);
            if (corners() != before) {
                pRoom->m_MarkShapeChanged();
                bChanged = true;
            }
        }
    }
    return bChanged;
}

} // namespace

// ---- the reader ----

void CZORData::m_ClearPlanTexts()
{
    m_strAddress.Empty();
    m_strTown.Empty();
    m_strPostcode.Empty();
    m_strPrice.Empty();
    m_strPropertyType.Empty();
    m_strExternalRef.Empty();
    m_strSerial.Empty();
    m_strHeaderText.Empty();
    m_strIdentityFingerprint.Empty();
    m_strSavedByVersion.Empty();
    m_strReservedText.Empty();
    m_strWebServiceId.Empty();
    m_strDocumentIdentifier.Empty();
    m_CustomAreaNames.clear();
    m_nInternalWallThickness = 100;
    m_nExternalWallThickness = 200;
    m_nOwnExternalWallThickness.reset();
    m_dCompassDirection = 0.0;
    m_nGreenDeal = 0;
}

CString CZORData::m_LoadPlan(CArchive& ar, const CString& strFileName, bool bSilent, bool bRestore)
{
    ViewState* pView = m_GetViewState();
    const int32_t nLoadingOnEntry = m_nLoadingState;
    if (m_nLoadingState == 0)
        m_nLoadingState = 1;
    m_bPristine = 0;
    // Nothing of the plan held before may leak into the plan being read.
    m_ClearPlanTexts();
    m_ClearLoadIssues();
    // A plan read back over itself (Undo, a rebuild) stays in its
    // energy-survey mode, which may not be the application's: a recovered
    // plan keeps the mode its file name gave it.
    const bool bEPCMode = m_GetEPCMode();
    m_ResetDocument();
    if (bRestore)
        m_SetEPCMode(bEPCMode);
    m_UpdateTotals();
    m_UpdateInterface();
    m_nLargestSizeFirst = 0;
    const bool bExtensionShown = pView && pView->m_IsExtensionShown();
    m_AddErrorPath(CString(), -1);
    // The half-read plan is not shown: making floors and rooms current while
    // reading does not move the view to them (the bounds are taken once at
    // the end). A successful load clears this, a failed one resets the plan.
    m_bShowSelectionSuppressed = 1;

    CString strResult;
    bool bLoaded = false;
    // Nothing of the plan is shown until it is whole: a floor shown while it
    // is read lays its items out from walls not yet cut into sections, and
    // the plan read back would then depend on whether the view had been
    // fitted (which keeps a plan from being shown).
    {
        const ScopedAssign reading(m_bReadingPlan, true);
        try {
            bLoaded = m_ReadPlan(ar, bExtensionShown, strResult);
        } catch (const std::exception&) {
            strResult = CString(kUnknownArchiveError);
            bLoaded = false;
        }
    }

    if (bLoaded) {
        m_ShowCurrentRoomMenu();
        m_bDocumentOpen = 1;
        m_RecalculateFloors();
        m_ShowReadPlan();
        if (!bRestore)
            m_FinishLoad(strFileName);
        m_bShowSelectionSuppressed = 0;
        if (m_pCurrentFloor)
            m_pCurrentFloor->m_UpdateBounds(this, true);
    } else {
        const bool bReport = strResult.IsEmpty() && !m_strErrorPath.IsEmpty();
        // A silent load shows nothing, but its caller still learns why.
        if (strResult.IsEmpty())
            strResult = CString(kLoadFailed);
        // The reset plan replaces whatever was read before the failure.
        m_ClearPlanTexts();
        m_ResetDocument();
        m_NewDocument(true);
        if (!bSilent) {
            m_StartRoomCreator();
            if (bReport)
                m_ReportLoadFailure();
        }
    }
    m_bLastLoadSucceeded = bLoaded ? 1 : 0;
    m_RefreshView(strResult.IsEmpty());
    m_nLoadingState = nLoadingOnEntry;
    return strResult;
}

bool CZORData::m_ReadPlan(CArchive& ar, bool bExtensionShown, CString& strResult)
{
    int32_t nVersion = 0;
    if (!m_ReadHeader(ar, nVersion, strResult))
        return false;
    // Records are read by the version of the file while it is read; the plan
    // read is then a plan like any other, whose records copied within it
    // (rooms, floors) are written and read back as the writer writes them.
    const ScopedAssign<int32_t> reading(m_nFileVersion, nVersion);
    if (!m_ReadSavedByVersion(ar, nVersion, strResult))
        return false;
    m_DeleteFloors();
    bool bFailed = !m_ReadPropertyTexts(ar);
    if (!bFailed) {
        m_ReadDisplaySettings(ar, nVersion);
        bFailed = !m_ReadFloors(ar, nVersion);
    }
    // Which floors of the file the checks keep, and the rooms each floor
    // read: the title sizes at the end of the archive are stored for every
    // floor and room of the file.
    std::vector<std::vector<RoomAsRead>> roomsAsRead;
    for (const auto& pFloor : m_Floors)
        roomsAsRead.push_back(pFloor->m_GetRoomsAsRead());
    std::vector<bool> kept;
    if (!m_CheckReadFloors(bExtensionShown, bFailed, kept))
        return false;
    m_ReadView(ar);
    if (!m_ReadReservedTextsAndCompass(ar, nVersion))
        return false;
    m_ReadPlanOptions(ar, nVersion);
    if (!SentinelFollows(ar)) {
        strResult = CString(kChecksumError);
        return false;
    }
    if (BytesRemain(ar))
        m_ReadTrailingSections(ar, kept, roomsAsRead);
    m_LayOutReadPlan();
    return true;
}

bool CZORData::m_ReadHeader(CArchive& ar, int32_t& nVersion, CString& strResult)
{
    m_strSerial = CString(kUnknownSerial);
    ReadInt(ar);
    nVersion = ReadInt(ar);
    if (nVersion >= 4007)
        ReadInt(ar);
    if (nVersion >= 4009)
        m_strHeaderText = ReadText(ar);
    else
        m_strHeaderText = CString(L"(Unknown)");
    if (nVersion < kOldestReadable) {
        strResult = CString(kEarlierVersion);
        return false;
    }
    if (nVersion <= 4102)
        ReadInt(ar);
    CString strSerial = ReadText(ar);
    m_strSerial = strSerial.GetLength() < 10 ? CString(kUnknownSerial) : strSerial;
    if (nVersion >= 4101)
        ReadInt(ar);
    if (nVersion >= 4945)
        SkipInts(ar, 2);
    if (nVersion >= 4948)
        m_strIdentityFingerprint = ReadText(ar);
    if (nVersion >= 4946)
        ReadInt(ar);
    return true;
}

bool CZORData::m_ReadSavedByVersion(CArchive& ar, int32_t nVersion, CString& strResult)
{
    m_strSavedByVersion = ReadText(ar);
    if (nVersion >= kFirstTooNew) {
        strResult = CString(L"This file was created using a later version of Quorin (") + m_strSavedByVersion +
                    CString(L"), and cannot be opened.");
        return false;
    }
    return true;
}

bool CZORData::m_ReadPropertyTexts(CArchive& ar)
{
    try {
        m_strAddress = ReadText(ar);
        m_strTown = ReadText(ar);
        m_strPostcode = ReadText(ar);
        m_strPrice = ReadText(ar);
        m_strPropertyType = ReadText(ar);
    } catch (const std::exception& e) {
        m_AddErrorPath(CString(L"KnownLoadIssue-StartStrings-") + ExceptionText(e), -1);
        return false;
    }
    return true;
}

void CZORData::m_ReadDisplaySettings(CArchive& ar, int32_t nVersion)
{
    ReadText(ar);
    ReadText(ar);
    m_strExternalRef = ReadText(ar);
    ReadInt(ar);
    m_nHeaderValue = ReadInt(ar);
    m_nFPShowsFeet = ReadInt(ar);
    m_nFPShowsMetres = ReadInt(ar);
    if (nVersion <= 4927)
        m_SetShowFloorTitles(ReadInt(ar));
    if (nVersion <= 4930)
        ReadInt(ar);
    const int32_t nSizeIndex = ReadInt(ar);
    m_TextSizes.m_SetSizeIndex(nSizeIndex < 1 ? 1 : nSizeIndex);
    if (nVersion >= 4926 || (nVersion >= 4397 && nVersion <= 4899))
        m_TextSizes.m_SetCustomHeight(ReadInt(ar));
    m_TextSizes.m_Recalculate();
    if (nVersion >= 4930 && nVersion <= 4946)
        ReadInt(ar);
    if (nVersion >= 4362 && nVersion <= 4930)
        ReadInt(ar);
    if (nVersion >= 4929)
        SkipInts(ar, nVersion >= 5101 ? 3 : 2);
    else
        ReadInt(ar);
    if (nVersion >= 4931)
        SkipInts(ar, 2);
    m_SetMetresOrFeet(ReadInt(ar));
    ReadInt(ar);
}

bool CZORData::m_ReadFloors(CArchive& ar, int32_t nVersion)
{
    m_pCurrentFloor = nullptr;
    const int32_t nFloors = ReadInt(ar);
    CheckCount(ar, nFloors);
    for (int32_t i = 0; i < nFloors; ++i) {
        std::unique_ptr<CFloor> pFloor = m_CreateFloor();
        if (!pFloor)
            return false;
        m_Floors.push_back(std::move(pFloor));
    }
    bool bRead = true;
    for (size_t i = 0; i < m_Floors.size() && bRead; ++i) {
        const LoadResult result = m_Floors[i]->m_Load(ar, this, nVersion);
        if (!result.m_IsOK()) {
            m_AddErrorPath(result.m_strMessage, result.m_nCode);
            bRead = false;
        }
    }
    m_nIdRepairWork = m_RenumberDuplicateIds();
    return bRead;
}

bool CZORData::m_CheckReadFloors(bool bExtensionShown, bool bFailed, std::vector<bool>& kept)
{
    if (m_Floors.empty() && m_strErrorPath.IsEmpty()) {
        m_AddErrorPath(CString(kNoFloors), -1);
        bFailed = true;
    }
    if (!m_pCurrentFloor && !m_Floors.empty())
        m_pCurrentFloor = m_Floors.front().get();
    kept.assign(m_Floors.size(), true);
    if (!bFailed && !m_Floors.empty())
        m_CheckFloorsAfterLoad(bExtensionShown, bFailed, kept);
    return !bFailed;
}

void CZORData::m_ReadView(CArchive& ar)
{
    int32_t nCurrentFloor = ReadInt(ar);
    if (nCurrentFloor < 0 || nCurrentFloor >= m_GetFloorCount())
        nCurrentFloor = 0;
    m_SetCurrentFloor(m_GetFloor(nCurrentFloor));
    m_ClearCurrentRoom();
    ReadInt(ar);
    double dZoom = 0.0;
    ar >> dZoom;
    const int32_t nRoomId = ReadInt(ar);
    CRoom* pRoom = m_pCurrentFloor->m_GetRoomById(nRoomId);
    if (!pRoom)
        pRoom = m_pCurrentFloor->m_GetCurrentRoom();
    m_SetCurrentRoom(pRoom, 0, 0, false);
    if (CZORMapping* pMapping = m_GetMapping())
        pMapping->m_SetZoom(dZoom);
}

bool CZORData::m_ReadReservedTextsAndCompass(CArchive& ar, int32_t nVersion)
{
    const int32_t nReservedTexts = ReadInt(ar);
    CheckCount(ar, nReservedTexts);
    for (int32_t i = 0; i < nReservedTexts; ++i)
        ReadText(ar);
    ReadInt(ar);
    if (nVersion >= 4915)
        ar >> m_dCompassDirection;
    if (nVersion >= 4921 && ReadInt(ar) != 0) {
        m_CreateCompass();
        if (!m_ReadCompass(ar))
            return false;
        // The compass comes after the floors, whose ids were made unique
        // before it was read: an id an item of theirs holds is mended now.
        m_nIdRepairWork += m_RenumberDuplicateItemIds();
    }
    return true;
}

void CZORData::m_ReadPlanOptions(CArchive& ar, int32_t nVersion)
{
    if (nVersion >= 4927)
        m_SetShowFloorTitles(ReadInt(ar) != 0 ? 1 : 0);
    if (nVersion >= 4927 && nVersion <= 4946)
        ReadInt(ar);
    if (nVersion >= 4927)
        SkipInts(ar, 2);
    CRoomItemRadiator::m_SetShowRads(nVersion >= 4939 && ReadInt(ar) != 0);
    if (nVersion >= 4940)
        ReadText(ar);
    if (nVersion >= 510303)
        ReadInt(ar);
    if (nVersion >= 510309) {
        const int nParts = nVersion >= 531800 ? 7 : 5;
        for (int nPart = 0; nPart < nParts; ++nPart)
            m_BuildingParts[nPart].m_Load(ar);
    }
    // The energy-survey mode comes from the calling application, not the file.
    if (nVersion >= 510501)
        ReadInt(ar);
    if (nVersion >= 7010100) {
        m_nLargestSizeFirst = ReadInt(ar);
        m_nGreenDeal = ReadInt(ar);
    }
}

void CZORData::m_LayOutReadPlan()
{
    for (const auto& pFloor : m_Floors)
        pFloor->m_RefreshStairwells();
    // The checks laid the items out from the rooms as read. When the checks
    // repair a room of a damaged file, a title placed automatically keeps
    // the place the broken room gave it and would take another at the next
    // load: such rooms lay their items out again.
    // A sound plan (an undo step among them) keeps its layout untouched.
    // Known by floor and id: the checks may remove a broken room.
    std::map<std::pair<size_t, int32_t>, CMRect> asRead;
    for (size_t nFloor = 0; nFloor < m_Floors.size(); ++nFloor) {
        for (CRoom* pRoom : m_Floors[nFloor]->m_GetRooms().m_GetRooms())
            asRead.emplace(std::make_pair(nFloor, pRoom->m_GetId()), pRoom->m_GetWallBounds());
    }
    m_RecalculateAfterLoad();
    CZORMapping fallback;
    CZORMapping* pLayout = m_GetMapping() != nullptr ? m_GetMapping() : &fallback;
    for (size_t nFloor = 0; nFloor < m_Floors.size(); ++nFloor) {
        for (CRoom* pRoom : m_Floors[nFloor]->m_GetRooms().m_GetRooms()) {
            const auto it = asRead.find(std::make_pair(nFloor, pRoom->m_GetId()));
            if (it != asRead.end() && pRoom->m_GetWallBounds() == it->second)
                continue;
            pRoom->m_UpdateItems(true);
            pRoom->m_ClearExtent();
            pRoom->m_GetExtent(pLayout, m_nExternalWallThickness);
            m_Floors[nFloor]->m_ClearExtent();
        }
    }
    m_LayOutItemsInWalls();
}

void CZORData::m_LayOutItemsInWalls()
{
    // An item's opening, a bay's shape and the like follow the thickness of
    // the wall where it stands. Laid out while the plan was read, before the
    // walls were cut into sections, every wall read as internal: they are
    // laid out again now that the sections are known.
    for (const auto& pFloor : m_Floors)
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
            for (const auto& pItem : pRoom->m_GetItems())
                pItem->m_LayOutInWall();
}

// Shown as the read would have shown it, now that it is whole: the floor
// first, then its current room, each only where the selection may be shown.
void CZORData::m_ShowReadPlan()
{
    CRoom* pRoom = m_pCurrentRoom;
    m_pCurrentRoom = nullptr;
    m_SetCurrentRoom(nullptr, 0, 0, false);
    if (pRoom != nullptr)
        m_SetCurrentRoom(pRoom, 0, 0, false);
}

bool CZORData::m_ReadCompass(CArchive& ar)
{
    auto* pCompass = dynamic_cast<CRoomItemCompass*>(m_GetCompass());
    return pCompass && pCompass->m_LoadCompass(ar);
}

void CZORData::m_ReadTrailingSections(CArchive& ar, const std::vector<bool>& kept,
                                      const std::vector<std::vector<RoomAsRead>>& roomsAsRead)
{
    const CString strOptions = ReadText(ar);
    const auto [strItems, strJson] = Text::m_SplitAtFirst(strOptions, CString(L"//JSON//"));
    for (const CString& item : Text::m_Split(strItems, CString(L";"))) {
        const std::vector<CString> keyValue = Text::m_Split(item, CString(L"="), 2);
        const CString key = keyValue.empty() ? CString() : keyValue[0];
        const CString value = keyValue.size() > 1 ? keyValue[1] : CString();
        if (key == L"wuvo" && m_strWebServiceId.IsEmpty())
            m_strWebServiceId = value;
        else if (key == L"guid" && m_strDocumentIdentifier.IsEmpty())
            m_strDocumentIdentifier = value;
    }
    // The options block is a few kilobytes even for large plans; a longer one
    // is damaged and its JSON part is left unread.
    if (!strJson.IsEmpty() && strJson.GetLength() <= kMaxJsonOptionsLength) {
        std::unique_ptr<CJsonNode> pRoot;
        ParseJsonText(pRoot, strJson);
        if (pRoot)
            m_ApplyJsonOptions(*pRoot);
    }
    m_EnsureDocumentId();

    if (!BytesRemain(ar))
        return;
    m_nInternalWallThickness = WallThickness::Clamped(ReadInt(ar));
    m_nExternalWallThickness = WallThickness::Clamped(ReadInt(ar));
    m_nOwnExternalWallThickness.reset();
    if (!BytesRemain(ar))
        return;
    size_t nLive = 0;
    static const std::vector<RoomAsRead> kNoRooms;
    for (size_t nRead = 0; nRead < kept.size(); ++nRead) {
        const std::vector<RoomAsRead>& rooms = nRead < roomsAsRead.size() ? roomsAsRead[nRead] : kNoRooms;
        if (kept[nRead] && nLive < m_Floors.size()) {
            m_Floors[nLive++]->m_LoadTitleSizes(ar, rooms);
        } else {
            // A floor dropped after loading: its title's size and its rooms'.
            ReadInt(ar);
            for (const RoomAsRead& room : rooms)
                SkipInts(ar, room.nAreas);
        }
    }
    if (!BytesRemain(ar))
        return;
    m_strReservedText = ReadText(ar);
    if (!BytesRemain(ar))
        return;
    unsigned int nNames = 0;
    ar >> nNames;
    CheckCount(ar, nNames);
    for (unsigned int i = 0; i < nNames; ++i)
        m_CustomAreaNames.push_back(ReadText(ar));
    // The perimeter records' keys, one block per floor written; a plan
    // without them, or with damaged ones, takes its heat-loss sections over
    // wall by wall.
    if (!BytesRemain(ar))
        return;
    size_t nFloor = 0;
    for (const bool bKept : kept) {
        CFloor* pFloor = bKept && nFloor < m_Floors.size() ? m_Floors[nFloor++].get() : nullptr;
        const bool bRead = pFloor != nullptr ? pFloor->m_LoadPerimeterKeys(ar) : CPerimeter::m_LoadKeys(ar, nullptr);
        if (!bRead)
            return;
    }
}

void CZORData::m_CheckFloorsAfterLoad(bool bExtensionShown, bool& bFailed, std::vector<bool>& kept)
{
    // The position in the file of each floor still in the list.
    std::vector<size_t> fileIndex(m_Floors.size());
    std::iota(fileIndex.begin(), fileIndex.end(), size_t{0});
    const auto drop = [&](int i) {
        kept[fileIndex[static_cast<size_t>(i)]] = false;
        fileIndex.erase(fileIndex.begin() + i);
        m_DeleteFloor(m_GetFloor(i));
    };
    for (int i = 0; i < m_GetFloorCount();) {
        CFloor* pFloor = m_GetFloor(i);
        CFloor* pMain = m_GetMainFloor();
        if (!pFloor->m_CheckAfterLoad(this, bExtensionShown)) {
            if (pFloor != pMain) {
                if (i == m_GetFloorCount() - 1) {
                    drop(i);
                } else {
                    pFloor->m_ClearRooms();
                    pFloor->m_AddNewRoom();
                }
            }
            bFailed = true;
            return;
        }
        if (pFloor != pMain && pFloor->m_GetRoomCount() == 0) {
            const int nLevel = m_GetFloorLevel(pFloor);
            const bool bKeepLast = i == m_GetFloorCount() - 1 && nLevel > 0;
            const bool bKeepFirst = i == 0 && nLevel < 0;
            if (!bKeepLast && !bKeepFirst) {
                drop(i);
                if (m_Floors.empty()) {
                    m_AddErrorPath(CString(kAllFloorsDeleted), -1);
                    bFailed = true;
                    return;
                }
                continue;
            }
        }
        ++i;
    }
    if (!m_pCurrentFloor && !m_Floors.empty())
        m_pCurrentFloor = m_Floors.front().get();
}

CString CZORData::m_ApplyJsonOptions(const CJsonNode& root)
{
    for (const auto& pChild : root.m_Children) {
        if (pChild->m_strName == L"largestsizefirst") {
            if (pChild->m_strValue == L"1") {
                m_nLargestSizeFirst = 1;
                m_RefreshAreaTitles();
            }
        } else if (pChild->m_strName == L"greendeal") {
            m_nGreenDeal = pChild->m_strValue == L"1" ? 1 : 0;
        } else if (pChild->m_strName == L"floors") {
            for (const auto& pEntry : pChild->m_Children) {
                const CString strIndex = FindJsonChild(*pEntry, CString(L"index"));
                if (strIndex.IsEmpty())
                    continue;
                const int nIndex = Text::m_String2Int(strIndex.imp);
                if (nIndex >= 0 && nIndex < m_GetFloorCount())
                    m_GetFloor(nIndex)->m_ApplyRoomOptions(*pEntry);
            }
        }
    }
    return CString();
}

// ---- duplicate ids ----

namespace {

// The first object whose key an earlier one in the list has, or null. Most
// plans have none: sorted keys show that without a set of all of them.
template<typename T, typename Key>
T* FirstDuplicate(const std::vector<T*>& objects, Key key)
{
    std::vector<int32_t> ids;
    ids.reserve(objects.size());
    for (const T* pObject : objects)
        ids.push_back(key(*pObject));
    std::sort(ids.begin(), ids.end());
    if (std::adjacent_find(ids.begin(), ids.end()) == ids.end())
        return nullptr;
    std::set<int32_t> seen;
    for (T* pObject : objects)
        if (!seen.insert(key(*pObject)).second)
            return pObject;
    return nullptr;
}

// One pass over the objects in list order: an object whose id an earlier
// one holds is given the id the counter gives, unless an object already
// holds that one (a damaged file can hold the largest id, where the
// counters stop, and an object given that id again would stay a duplicate
// for ever); then the lowest id above 0 that none holds. Every object
// after it is judged against the ids as they then stand, so one pass gives
// what repeating "renumber the first duplicate" until none is left gives.
// Answers the work done: the ids read and the ids tried.
template<typename T, typename Key, typename SetKey, typename Take>
int64_t RenumberInListOrder(const std::vector<T*>& objects, Key key, SetKey setKey, Take take)
{
    int64_t nWork = 0;
    // Most plans have no duplicate: sorted ids show that without a set.
    std::vector<int32_t> ids;
    ids.reserve(objects.size());
    for (const T* pObject : objects) {
        ids.push_back(key(*pObject));
        ++nWork;
    }
    std::sort(ids.begin(), ids.end());
    if (std::adjacent_find(ids.begin(), ids.end()) == ids.end())
        return nWork;
    std::set<int32_t> used(ids.begin(), ids.end());
    std::set<int32_t> seen;
    // The free ids are found in rising order, and ids are only ever added:
    // the search goes on from where it stopped.
    int32_t nLowestFree = 1;
    for (T* pObject : objects) {
        ++nWork;
        if (seen.insert(key(*pObject)).second)
            continue;
        int32_t nId = take();
        ++nWork;
        if (used.count(nId) != 0) {
            while (used.count(nLowestFree) != 0) {
                ++nLowestFree;
                ++nWork;
            }
            nId = nLowestFree;
        }
        used.insert(nId);
        seen.insert(nId);
        setKey(*pObject, nId);
    }
    return nWork;
}

} // namespace

CWall* CZORData::m_FindDuplicateWalls() const
{
    return FirstDuplicate(PlanObjects::m_Walls(*this), [](const CWall& wall) { return wall.m_GetId(); });
}

CRoom* CZORData::m_FindDuplicateRooms() const
{
    return FirstDuplicate(PlanObjects::m_Rooms(*this), [](const CRoom& room) { return room.m_GetId(); });
}

CRoomItem* CZORData::m_FindDuplicateItems()
{
    return FirstDuplicate(PlanObjects::m_Items(*this), [](const CRoomItem& item) { return item.m_GetID(); });
}

CFloor* CZORData::m_FindDuplicateFloors() const
{
    std::vector<CFloor*> floors;
    for (const auto& pFloor : m_Floors)
        floors.push_back(pFloor.get());
    return FirstDuplicate(floors, [](const CFloor& floor) { return floor.m_GetFloorNumber(); });
}

int64_t CZORData::m_RenumberDuplicateWallIds()
{
    return RenumberInListOrder(
        PlanObjects::m_Walls(*this), [](const CWall& wall) { return wall.m_GetId(); },
        [](CWall& wall, int32_t nId) { wall.m_SetId(nId); }, [] { return PlanIds::m_TakeWallId(); });
}

int64_t CZORData::m_RenumberDuplicateRoomIds()
{
    return RenumberInListOrder(
        PlanObjects::m_Rooms(*this), [](const CRoom& room) { return room.m_GetId(); },
        [](CRoom& room, int32_t nId) { room.m_SetId(nId); }, [] { return CRoom::m_NextId(); });
}

int64_t CZORData::m_RenumberDuplicateItemIds()
{
    return RenumberInListOrder(
        PlanObjects::m_Items(*this), [](const CRoomItem& item) { return item.m_GetID(); },
        [](CRoomItem& item, int32_t nId) { item.m_SetID(nId); }, [] { return ItemIds::m_TakeItemId(); });
}

int64_t CZORData::m_RenumberDuplicateFloorNumbers()
{
    std::vector<CFloor*> floors;
    for (const auto& pFloor : m_Floors)
        floors.push_back(pFloor.get());
    // Floors have no counter: the next number is one above the highest.
    int32_t nNext = 0;
    for (const CFloor* pFloor : floors)
        nNext = std::max(nNext, pFloor->m_GetFloorNumber());
    return RenumberInListOrder(
        floors, [](const CFloor& floor) { return floor.m_GetFloorNumber(); },
        [](CFloor& floor, int32_t nId) { floor.m_SetFloorNumber(nId); },
        [&nNext] { return nNext < std::numeric_limits<int32_t>::max() ? ++nNext : nNext; });
}

int64_t CZORData::m_RenumberDuplicateIds()
{
    return m_RenumberDuplicateWallIds() + m_RenumberDuplicateRoomIds() + m_RenumberDuplicateItemIds() +
           m_RenumberDuplicateFloorNumbers();
}

// ---- the steps after reading ----

void CZORData::m_RecalculateForLoad()
{
    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    // Rooms read from the file carry their shape's hash, so a calculator
    // that recalculates changed rooms only would pass them by and leave their
    // walls without sections: every room is marked changed first. The first
    // pass takes the counted rooms; those it passed by are still marked for
    // the second, which takes them and any room whose shape or neighbours'
    // cuts changed since.
    for (const auto& pFloor : m_Floors) {
        CZORMapping mapping;
        pFloor->m_ClearExtent();
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
            pRoom->m_MarkShapeChanged();
        pFloor->m_RecalculateAllRooms(pCalculator.get(), true, &mapping);
        pFloor->m_RecalculateAllRooms(pCalculator.get(), false, &mapping);
    }
}

CString CZORData::m_ValidateFloors(CZORMapping* pMapping, bool bCountedOnly, bool bAcceptInvalid)
{
    std::unique_ptr<Factory> pFactory = m_CreateFactory();
    std::unique_ptr<Quorin::RoomCalculator> pCalculator = pFactory ? pFactory->m_CreateRoomCalculator() : nullptr;
    for (const auto& pFloor : m_Floors) {
        CString strMessage = pFloor->m_ValidateAndRecalculate(pCalculator.get(), pMapping, bCountedOnly, bAcceptInvalid);
        if (!strMessage.IsEmpty())
            return strMessage;
    }
    return CString();
}

void CZORData::m_RecalculateAfterLoad()
{
    m_RecalculateForLoad();
    CZORMapping* pMapping = m_GetMapping();
    CString strMessage = m_ValidateFloors(pMapping, m_GetEPCMode(), m_AcceptsInvalidWalls());
    // A damaged file can hold a room that passes the checks as read but
    // that the recalculation draws onto a line or leaves with walls of no
    // length; the next load's checks would mend it. It is mended now, as
    // they would, so that the plan read back is the plan read the next time.
    if (RepairRoomsCollapsedByLoad(*this)) {
        m_RecalculateForLoad();
        strMessage = m_ValidateFloors(pMapping, m_GetEPCMode(), m_AcceptsInvalidWalls());
    }
    if (!strMessage.IsEmpty())
        m_AddLoadIssue(LoadResult(strMessage, -1));
    for (const auto& pFloor : m_Floors)
        for (CRoom* pRoom : pFloor->m_GetRooms().m_GetRooms())
            ForEachChainWall(*pRoom, [](CNormalWall* pWall) { pWall->m_DropUnmatchedPendingSections(); });
    // The perimeter is walked last, along the wall sections the rooms end
    // up with: walked between the passes, it would follow sections that the
    // last pass cuts differently, and the plan read back would not be the
    // plan that was saved.
    for (const auto& pFloor : m_Floors)
        pFloor->m_UpdatePerimeter();
}

CString CZORData::m_PlanNameFromPath(const CString& strPath)
{
    std::wstring name = strPath.imp;
    const size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return CString(name);
}

void CZORData::m_FinishLoad(const CString& strPath)
{
    m_bDocumentOpen = 0;
    m_SaveInitialUndo();
    m_bDocumentOpen = 1;
    m_strFileName = m_PlanNameFromPath(strPath);
}

// ---- entry points ----

bool CZORData::m_LoadFile(const CString& strPath, bool bQuiet)
{
    if (m_nLoadingState != 0)
        return false;
    m_nLoadingState = 1;
    m_bDocumentOpen = 0;
    m_strLastLoadMessage.Empty();

    CXFile file;
    bool bOpened = false;
    if (FileSystem::m_FileExists(strPath)) {
        try {
            bOpened = file.m_Open(strPath, 32);
        } catch (const std::exception&) {
            bOpened = false;
        }
    }
    if (!bOpened) {
        m_ReportFileLoadFailure();
        m_nLoadingState = 0;
        return false;
    }

    CString strError;
    {
        CArchive ar(&file, 1);
        strError = m_LoadPlan(ar, strPath, bQuiet, false);
    }
    try {
        file.m_Close();
    } catch (const std::exception&) {
        // Nothing was written; a failing close of a file that was read
        // changes nothing of the plan.
    }

    bool bLoaded = strError.IsEmpty();
    if (!bLoaded) {
        if (!bQuiet)
            m_ShowLoadMessage(CString(kCouldNotLoad) + CString(L"\r\n\r\n") + strError);
        else
            m_strLastLoadMessage = strError;
    } else {
        m_bDocumentOpen = 1;
    }
    m_nLoadingState = 0;
    return bLoaded;
}

CString CZORData::m_LoadFromFileObject(CXFile& file, const CString& strPath, bool bQuiet)
{
    file.m_SeekToBegin();
    CArchive ar(&file, 1);
    return m_LoadPlan(ar, strPath, bQuiet, false);
}

bool CZORData::m_LoadUndoSnapshot(CXFile& file, bool bUndo)
{
    if (m_nLoadingState != 0)
        return false;
    m_nLoadingState = bUndo ? 2 : 1;
    file.m_SeekToBegin();
    CString strError;
    {
        CArchive ar(&file, 1);
        strError = m_LoadPlan(ar, CString(), false, true);
    }
    if (!strError.IsEmpty())
        m_ShowLoadMessage(strError);
    m_nLoadingState = 0;
    m_bDocumentOpen = strError.IsEmpty() ? 1 : 0;
    return strError.IsEmpty();
}

void CZORData::m_RestoreUndo(CXFile& file)
{
    if (m_nLoadingState != 0)
        return;
    m_LoadUndoSnapshot(file, true);
    if (!m_bDocumentOpen)
        m_ShowLoadMessage(CString(L"The undo data is corrupted. Please reopen your file."));
}
