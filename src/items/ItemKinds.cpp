#include "items/ItemKinds.h"

namespace {

constexpr int32_t kAny = -1;

// Which class each kind makes; the first row that matches decides. The
// window kinds choose their class by sub-type, any other sub-type making a
// normal window.
constexpr ItemKindRow kKindTable[] = {
    {ItemKind::kWindow, 1, ItemClass::WindowSquareBay, false},
    {ItemKind::kWindow, 2, ItemClass::WindowAngledBay, false},
    {ItemKind::kWindow, 3, ItemClass::WindowBow, false},
    {ItemKind::kWindow, 4, ItemClass::WindowSkylight, false},
    {ItemKind::kWindow, kAny, ItemClass::WindowNormal, false},
    {ItemKind::kFireplace, kAny, ItemClass::Fireplace, false},
    {ItemKind::kRadiator, kAny, ItemClass::Radiator, false},
    {ItemKind::kStairsNormal, kAny, ItemClass::StairsNormal, false},
    {ItemKind::kCupboardNormal, kAny, ItemClass::CupboardNormal, false},
    {ItemKind::kGarageDoor, kAny, ItemClass::GarageDoor, false},
    {ItemKind::kBath, kAny, ItemClass::Bath, false},
    {ItemKind::kBasin, kAny, ItemClass::Basin, false},
    {ItemKind::kToilet, kAny, ItemClass::Toilet, false},
    {ItemKind::kShower, kAny, ItemClass::Shower, false},
    {ItemKind::kSink, kAny, ItemClass::Sink, false},
    {ItemKind::kHob, kAny, ItemClass::Hob, false},
    {ItemKind::kWorktop, kAny, ItemClass::Worktop, false},
    {ItemKind::kWallItem, kAny, ItemClass::WallItem, false},
    {ItemKind::kSpace, kAny, ItemClass::Space, false},
    // Plans may hold the external room's marker, so loading makes it too.
    {ItemKind::kExternalRoom, kAny, ItemClass::ExternalRoom, false},
    {ItemKind::kAddDiag, kAny, ItemClass::AddDiag, true},
    {ItemKind::kCupboardRoom, kAny, ItemClass::CupboardRoom, false},
    {ItemKind::kCustom, kAny, ItemClass::Custom, false},
    {ItemKind::kWorktop2, kAny, ItemClass::Worktop2, false},
    {ItemKind::kStairsSpiral, kAny, ItemClass::StairsSpiral, false},
    {ItemKind::kStairsCurved, kAny, ItemClass::StairsCurved, false},
    {ItemKind::kAddTitle, kAny, ItemClass::AddTitle, true},
    {ItemKind::kAddCurve, kAny, ItemClass::AddCurve, true},
};

struct DoorKindRow {
    ItemClass m_class;
    int32_t m_nAllowance;
};

constexpr DoorKindRow kDoorTable[kDoorKindCount] = {
    {ItemClass::DoorSingle, 70},   {ItemClass::DoorDouble, 70},   {ItemClass::DoorPatio, 160},
    {ItemClass::DoorOpening, 160}, {ItemClass::DoorSliding, 160}, {ItemClass::DoorFolding, 100},
    {ItemClass::DoorBifold, 160},
};

} // namespace

const ItemKindRow* FindItemKindRow(int32_t nKind, int32_t nSubType)
{
    for (const ItemKindRow& row : kKindTable) {
        if (row.m_nKind == nKind && (row.m_nSubType == kAny || row.m_nSubType == nSubType))
            return &row;
    }
    return nullptr;
}

ItemMakeArgs MakeItemArgs(int32_t nKind, int32_t nSubType, const CString& strName)
{
    ItemMakeArgs args;
    args.m_nSubType = nSubType;
    args.m_strName = strName;
    switch (nKind) {
    case ItemKind::kStairsNormal:
    case ItemKind::kStairsSpiral:
    case ItemKind::kStairsCurved:
        args.m_bFlag = nSubType == 0;
        break;
    case ItemKind::kBasin:
        args.m_bFlag = nSubType == 1;
        break;
    case ItemKind::kToilet:
    case ItemKind::kShower:
    case ItemKind::kSink:
    case ItemKind::kHob:
    case ItemKind::kSpace:
    case ItemKind::kCustom:
        // Their palette entries ask for none (-1), which a plan file cannot
        // hold: it reads back every sub-type outside 0..20 as 0. These kinds
        // draw and describe themselves alike for both (a hob's own four
        // rings included), so none is kept as 0 and reads back as placed.
        if (nSubType == -1)
            args.m_nSubType = 0;
        break;
    default:
        break;
    }
    return args;
}

bool GetDoorClass(int32_t nDoorKind, ItemClass& cls)
{
    if (nDoorKind < 0 || nDoorKind >= kDoorKindCount)
        return false;
    cls = kDoorTable[nDoorKind].m_class;
    return true;
}

int32_t GetDoorAllowance(int32_t nDoorKind)
{
    if (nDoorKind >= 0 && nDoorKind < kDoorKindCount)
        return kDoorTable[nDoorKind].m_nAllowance;
    return 160;
}
