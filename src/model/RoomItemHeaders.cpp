/*
 * Reads the headers of stored room items from an archive and steps over the records of legacy
 * items. Fields are read by position, so the order and type of each read, and the version tests
 * around them, have to match what was stored; one wrong read shifts everything after it. The
 * loaders first reset their record to defaults, which is what a field keeps when the version does
 * not have it. The skip functions nest, from item to wall records, and read values only to move
 * the archive on.
 */
#include "model/RoomItemHeaders.h"

#include "foundation/Archive.h"
#include "geometry/MRect.h"
#include "model/SmallRecords.h"

namespace {

// The constants ending in Last are the final versions that still hold a field and are tested with
// <=. The rest mark the first version with a field and are tested with >=, except the two ArcExtra
// ones, which are matched exactly.
constexpr int32_t kVersionMarker = 4004;
constexpr int32_t kVersionCustomDescription = 4011;
constexpr int32_t kVersionLinkedRoomLast = 4903;
constexpr int32_t kVersionWallTriplesLast = 4904;
constexpr int32_t kVersionSymbolName = 4907;
constexpr int32_t kVersionCurveTrailerLast = 4913;
constexpr int32_t kVersionWallPairLast = 4922;
constexpr int32_t kVersionProperties = 4925;
constexpr int32_t kVersionWallOffset = 4933;
constexpr int32_t kVersionWallFlag = 4935;
constexpr int32_t kVersionDisplayListFlag = 4938;
constexpr int32_t kVersionRotation = 4950;
constexpr int32_t kVersionHyperSubType = 4008;
constexpr int32_t kVersionHyperCustomDescription = 4941;
constexpr int32_t kVersionShapeDoubles = 530000;
constexpr int32_t kVersionArcBlock = 530001;
constexpr int32_t kVersionArcInt = 530002;
constexpr int32_t kVersionArcExtraA = 530400;
constexpr int32_t kVersionArcExtraB = 532000;
constexpr int32_t kVersionEPCValues = 7010100;

// A stored sub-type outside 0..20 (negative values included) reads as 0.
int32_t CheckedSubType(int32_t nSubType, bool* pbInRange = nullptr)
{
    // The unsigned cast covers both ends in one comparison: -1 becomes 4294967295 and fails like
    // 21 does.
    const bool bInRange = static_cast<uint32_t>(nSubType) <= kMaxItemSubType;
    if (pbInRange != nullptr)
        *pbInRange = bInRange;
    return bInRange ? nSubType : 0;
}

void SkipInts(CArchive& ar, int nCount)
{
    int32_t n = 0;
    for (int i = 0; i < nCount; ++i)
        ar >> n;
}

void SkipDoubles(CArchive& ar, int nCount)
{
    double d = 0.0;
    for (int i = 0; i < nCount; ++i)
        ar >> d;
}

void SkipText(CArchive& ar)
{
    CString str;
    ar >> str;
}

} // namespace

void LoadRoomItem::PreLoadItem(CArchive& ar, int32_t nVersion)
{
    *this = LoadRoomItem();
    m_bValid = 1;
    if (nVersion >= kVersionMarker)
        ar >> m_strMarker;
    ar >> m_nKind;
    ar >> m_bUseCustomDescription;
    ar >> m_nSwingSide;
    ar >> m_nHinge;
    ar >> m_bAutoCreated;
    ar >> m_strExtraText;
    ar >> m_strMarkers;
    ar >> m_strName;
    ar >> m_nSubType;
    m_nSubType = CheckedSubType(m_nSubType);
}

void LoadRoomItem::m_LoadShort(CArchive& ar)
{
    *this = LoadRoomItem();
    m_bValid = 1;
    ar >> m_nKind;
    // Stops before the sub-type is read, so in this case the archive has advanced by one integer
    // only.
    if (m_nKind <= 0) {
        m_bValid = 0;
        return;
    }
    ar >> m_nSubType;
    bool bInRange = true;
    m_nSubType = CheckedSubType(m_nSubType, &bInRange);
    // Here a sub-type out of range makes the item invalid, whereas PreLoadItem accepts it as 0.
    if (!bInRange)
        m_bValid = 0;
}

void InitialLoader::m_Load(CArchive& ar, int32_t nVersion)
{
    *this = InitialLoader();
    ar >> m_nNamedArea;
    ar >> m_nWallPos;
    ar >> m_nDisplayDepth;
    // The stored integer is not kept, but it must be read so that the gap length comes from the
    // right place.
    SkipInts(ar, 1);
    ar >> m_nGapLength;
    ar >> m_nGapStart;
    ar >> m_nWallId;
    ar >> m_nItemWallIndex;
    if (nVersion <= kVersionLinkedRoomLast)
        ar >> m_nLinkedRoomId;
    ar >> m_nWidth;
    ar >> m_nDepth;
    m_ptPos.m_Load(ar);
    if (nVersion >= kVersionCustomDescription)
        ar >> m_strCustomDescription;
    if (nVersion >= kVersionSymbolName)
        ar >> m_strSymbolName;
    if (nVersion >= kVersionProperties)
        ar >> m_nProperties;
    if (nVersion >= kVersionWallOffset)
        ar >> m_nWallOffset;
    if (nVersion >= kVersionRotation)
        ar >> m_dRotation;
}

bool LoadHyperHeader(CArchive& ar, HyperItemHeader& record, int32_t nVersion)
{
    record = HyperItemHeader();
    ar >> record.m_nKind;
    ar >> record.m_strMarkers;
    ar >> record.m_strName;
    ar >> record.m_strExtraText;
    if (nVersion >= kVersionHyperSubType) {
        ar >> record.m_nSubType;
        record.m_nSubType = CheckedSubType(record.m_nSubType);
    }
    if (nVersion >= kVersionHyperCustomDescription)
        ar >> record.m_strCustomDescription;
    return true;
}

bool SkipLegacyWallRecord(CArchive& ar, int32_t nVersion)
{
    if (nVersion >= kVersionMarker)
        SkipText(ar);
    SkipInts(ar, 2 + 2);
    if (nVersion <= kVersionWallTriplesLast) {
        int32_t nCount = 0;
        ar >> nCount;
        // A count of zero or less skips no triples.
        for (int32_t i = 0; i < nCount; ++i)
            SkipInts(ar, 3);
    }
    if (nVersion <= kVersionWallPairLast)
        SkipInts(ar, 2);
    if (nVersion >= kVersionWallFlag) {
        int32_t nFlag = 0;
        ar >> nFlag;
        // The arc values are stored only when the flag is set. Version 530002 with a set flag
        // skips four doubles and one integer; with a zero flag it skips neither.
        if (nVersion >= kVersionArcBlock && nFlag != 0) {
            SkipDoubles(ar, 4);
            if (nVersion >= kVersionArcInt)
                SkipInts(ar, 1);
            // An exact match: version 530401 does not have these two doubles.
            if (nVersion == kVersionArcExtraA || nVersion == kVersionArcExtraB)
                SkipDoubles(ar, 2);
        }
    }
    return true;
}

bool SkipLegacyItemRecord(CArchive& ar, int32_t nVersion)
{
    SkipPatternRecord(ar);
    SkipText(ar);
    int32_t nCount = 0;
    ar >> nCount;
    // A negative count is refused with the archive left in the middle of the record, so the caller
    // cannot go on reading after false.
    if (nCount < 0)
        return false;
    for (int32_t i = 0; i < nCount; ++i) {
        if (!SkipLegacyWallRecord(ar, nVersion))
            return false;
        if (nVersion <= kVersionCurveTrailerLast)
            SkipInts(ar, 1);
    }
    SkipInts(ar, 1);
    if (nVersion >= kVersionShapeDoubles)
        SkipDoubles(ar, 2);
    return true;
}

bool SkipLegacyItemBody(CArchive& ar, int32_t nVersion, int32_t nLoadOption)
{
    // Loaded into a throwaway record so that the version rules of m_Load are not repeated here.
    InitialLoader body;
    body.m_Load(ar, nVersion);
    if (nVersion >= kVersionDisplayListFlag) {
        int32_t nHasList = 0;
        ar >> nHasList;
        if (nHasList != 0 && !SkipLegacyDisplayList(ar, nLoadOption))
            return false;
    }
    if (nVersion >= kVersionEPCValues)
        SkipInts(ar, 4);
    return true;
}
