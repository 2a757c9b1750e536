// The records of room items, read on their own by an item of a square room
// with one named area. The input is one byte that picks the record (its
// value modulo the record count) and the walls' thickness (the rest, see
// kThicknesses), then
// the plan archive's version (four bytes, see LoadVersioned) and the record:
//   0  the common record of an item: the item kind (an int32, as the room's
//      list of kinds gives it), then the record as the room stores it;
//   1  a hyper item, 2 a size label, 3 a room title, 4 a floor title;
//   5  the legacy records that are read and dropped: kinds 16 and 30 (the
//      common record and a vector), 6 kind 34, 7 an old display list;
//   8  the plan's compass.
// A record that loads must save, and what it saved must load again, and a
// loaded item of the common record must draw; the items made on the way
// take ids from the process-wide counters.

#include "FuzzInput.h"
#include "FuzzPlan.h"

#include "items/RoomItemCompass.h"
#include "items/RoomItemSize.h"
#include "model/RoomItemHeaders.h"

#include <iterator>

namespace {

enum Record : unsigned char {
    kCommon,
    kHyper,
    kSizeLabel,
    kRoomTitle,
    kFloorTitle,
    kLegacyCommon,
    kLegacyShape,
    kLegacyDisplayList,
    kCompass,
    kRecordCount
};

// The thicknesses the room's walls are given: the plan's default first, then
// the ends and the inside of the range the plan allows.
constexpr int32_t kThicknesses[] = {0, 50, 51, 333, 999, 1000};

struct SquareRoom {
    fuzzplan::Plan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoom* pRoom = pFloor->m_AddNewRoom();

    explicit SquareRoom(int32_t nThickness = 0)
    {
        pRoom->m_MakeSquare(&plan, &plan.m_Mapping, CMPoint(0, 0), CMVector(3000, 0));
        if (nThickness != 0)
            plan.m_SetExternalWallThickness(nThickness);
    }

    // The common record of an item of the kind, made as the room makes it.
    bool m_LoadCommon(CArchive& ar, int32_t nVersion, int32_t nKind, std::unique_ptr<CRoomItem>& pItem)
    {
        LoadRoomItem header;
        header.PreLoadItem(ar, nVersion);
        std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
        pItem = pFactory->m_CreateRoomItemOrExternal(nKind, header.m_nSubType, CString(), pRoom,
                                                     pRoom->m_GetCurrentWall(), CMPoint(0, 0));
        if (!pItem)
            return false;
        if (!pItem->m_HasStandardRecord())
            return pItem->m_Load(ar, pRoom, header, nullptr, nVersion);
        InitialLoader body;
        body.m_Load(ar, nVersion);
        return pItem->m_Load(ar, pRoom, header, &body, nVersion);
    }

    template<typename Hyper>
    std::unique_ptr<Hyper> m_NewHyper()
    {
        return std::make_unique<Hyper>(&plan, pRoom, 0, nullptr, nullptr, nullptr);
    }
    std::unique_ptr<CRoomItemTitleRoom> m_NewTitle()
    {
        return std::make_unique<CRoomItemTitleRoom>(pRoom->m_GetFirstNamedArea(), nullptr, nullptr, nullptr);
    }
};

template<typename Hyper>
bool LoadHyper(CArchive& ar, int32_t nVersion, SquareRoom& room, Hyper& item)
{
    HyperItemHeader header;
    return LoadHyperHeader(ar, header, nVersion) && item.m_LoadHyper(ar, room.pRoom, header, nVersion);
}

// A hyper record or a size label: loaded, saved and loaded again.
template<typename Hyper>
void HyperRoundTrip(const uint8_t* data, size_t size, const char* pszWhat)
{
    SquareRoom room;
    std::unique_ptr<Hyper> pItem = room.m_NewHyper<Hyper>();
    if (!fuzzinput::LoadVersioned(data, size, [&](CArchive& ar, int32_t nVersion) {
            return LoadHyper(ar, nVersion, room, *pItem);
        }))
        return;
    std::unique_ptr<Hyper> pAgain = room.m_NewHyper<Hyper>();
    fuzzinput::SavesAndLoadsAgain(
        pszWhat, [&](CArchive& ar) { return pItem->m_Save(ar); },
        [&](CArchive& ar) { return LoadHyper(ar, CZORData::kCurrentFileVersion, room, *pAgain); });
}

void CommonRoundTrip(const uint8_t* data, size_t size, int32_t nThickness)
{
    SquareRoom room(nThickness);
    std::unique_ptr<CRoomItem> pItem;
    int32_t nKind = 0;
    if (!fuzzinput::LoadVersioned(data, size, [&](CArchive& ar, int32_t nVersion) {
            ar >> nKind;
            return room.m_LoadCommon(ar, nVersion, nKind, pItem);
        }))
        return;
    std::unique_ptr<CRoomItem> pAgain;
    fuzzinput::SavesAndLoadsAgain(
        "item", [&](CArchive& ar) { return pItem->m_Save(ar); },
        [&](CArchive& ar) { return room.m_LoadCommon(ar, CZORData::kCurrentFileVersion, nKind, pAgain); });
    // What a loaded item draws comes from its record too.
    pItem->m_BuildMetaDraw(&room.plan, &room.plan.m_Mapping);
    pItem->m_BuildAltMetaDraw(&room.plan, &room.plan.m_Mapping);
}

void RoomTitleRoundTrip(const uint8_t* data, size_t size)
{
    SquareRoom room;
    std::unique_ptr<CRoomItemTitleRoom> pTitle = room.m_NewTitle();
    if (!fuzzinput::LoadVersioned(data, size, [&](CArchive& ar, int32_t nVersion) {
            room.plan.m_SetFileVersion(nVersion);
            return pTitle->m_LoadTitle(ar, &room.plan, room.pRoom);
        }))
        return;
    room.plan.m_SetFileVersion(CZORData::kCurrentFileVersion);
    std::unique_ptr<CRoomItemTitleRoom> pAgain = room.m_NewTitle();
    fuzzinput::SavesAndLoadsAgain(
        "room title", [&](CArchive& ar) { return pTitle->m_SaveTitle(ar); },
        [&](CArchive& ar) { return pAgain->m_LoadTitle(ar, &room.plan, room.pRoom); });
}

void FloorTitleRoundTrip(const uint8_t* data, size_t size)
{
    SquareRoom room;
    CRoomItemTitleFloor* pTitle = room.pFloor->m_GetTitleItem();
    if (!fuzzinput::LoadVersioned(data, size, [&](CArchive& ar, int32_t nVersion) {
            room.plan.m_SetFileVersion(nVersion);
            return pTitle->m_LoadForFloor(ar, room.pFloor);
        }))
        return;
    room.plan.m_SetFileVersion(CZORData::kCurrentFileVersion);
    CFloor* pOther = room.plan.m_AddFloor();
    fuzzinput::SavesAndLoadsAgain(
        "floor title", [&](CArchive& ar) { return pTitle->m_SaveRecord(ar); },
        [&](CArchive& ar) { return pOther->m_GetTitleItem()->m_LoadForFloor(ar, pOther); });
}

void CompassRoundTrip(const uint8_t* data, size_t size)
{
    SquareRoom room;
    CRoomItemCompass compass(&room.plan, nullptr, nullptr, nullptr);
    if (!fuzzinput::LoadVersioned(data, size, [&](CArchive& ar, int32_t) { return compass.m_LoadCompass(ar); }))
        return;
    CRoomItemCompass again(&room.plan, nullptr, nullptr, nullptr);
    fuzzinput::SavesAndLoadsAgain(
        "compass", [&](CArchive& ar) { return compass.m_Save(ar); },
        [&](CArchive& ar) { return again.m_LoadCompass(ar); });
}

// Records that are only read past: reading must end in an answer.
void Legacy(const uint8_t* data, size_t size, Record record)
{
    SquareRoom room;
    fuzzinput::LoadVersioned(data, size, [&](CArchive& ar, int32_t nVersion) {
        const int32_t nDrawVersion = room.plan.m_GetLegacyDrawVersion();
        LoadRoomItem header;
        CMVector v;
        switch (record) {
        case kLegacyCommon:
            header.PreLoadItem(ar, nVersion);
            if (!SkipLegacyItemBody(ar, nVersion, nDrawVersion))
                return false;
            v.m_Load(ar);
            return true;
        case kLegacyShape:
            header.m_LoadShort(ar);
            return SkipLegacyItemRecord(ar, nVersion);
        default:
            return SkipLegacyDisplayList(ar, nDrawVersion);
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto record = static_cast<Record>(data[0] % kRecordCount);
    const int32_t nThickness = kThicknesses[data[0] / kRecordCount % std::size(kThicknesses)];
    ++data;
    --size;
    switch (record) {
    case kCommon:
        CommonRoundTrip(data, size, nThickness);
        break;
    case kHyper:
        HyperRoundTrip<CRoomItemHyperRoom>(data, size, "hyper item");
        break;
    case kSizeLabel:
        HyperRoundTrip<CRoomItemSize>(data, size, "size label");
        break;
    case kRoomTitle:
        RoomTitleRoundTrip(data, size);
        break;
    case kFloorTitle:
        FloorTitleRoundTrip(data, size);
        break;
    case kCompass:
        CompassRoundTrip(data, size);
        break;
    default:
        Legacy(data, size, record);
        break;
    }
    return 0;
}
