#include "survey/ItemDescriptionKinds.h"

#include "items/RoomItem.h"
#include "items/RoomItemDoorKinds.h"
#include "items/RoomItemFireplace.h"
#include "items/RoomItemHyper.h"
#include "items/RoomItemSize.h"
#include "items/RoomItemTitle.h"
#include "items/RoomItemWindow.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "survey/RoomDescription.h"

namespace Quorin {

namespace {

// The entry of a table indexed from 0, or the fallback outside it.
template<size_t N>
const wchar_t* Entry(const wchar_t* const (&table)[N], int32_t nIndex, const wchar_t* pszOther)
{
    return nIndex >= 0 && static_cast<size_t>(nIndex) < N ? table[nIndex] : pszOther;
}

// The room on the other side of a door: the room of the door's linked id
// on the door's floor.
const CRoom* LinkedRoomOf(const CRoomItem& item)
{
    const int32_t nId = item.m_GetLinkedRoomId();
    const CRoom* pRoom = item.m_GetRoom();
    if (nId < 0 || pRoom == nullptr || pRoom->m_GetFloor() == nullptr)
        return nullptr;
    return pRoom->m_GetFloor()->m_GetRoomById(nId);
}

bool IsOpenFire(const CRoomItem& item)
{
    const CRoomItemFireplace* pFireplace = item.m_GetFireplace();
    return pFireplace != nullptr && pFireplace->m_IsOpen();
}

// Whether the text ends with the tail once the phrase marks that the edit
// page leaves out ("*p*", "*w*") are taken out of both.
bool EndsWithoutMarks(CString strText, CString strTail)
{
    for (const wchar_t* pszMark : {L"*p*", L"*w*"}) {
        strText.Replace(CString(pszMark), CString());
        strTail.Replace(CString(pszMark), CString());
    }
    const std::wstring& text = strText.imp;
    const std::wstring& tail = strTail.imp;
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

const CRoomItemSize* SizeItemOf(const CRoomItem& item)
{
    const CRoomItemHyper* pHyper = item.m_GetHyper();
    return pHyper != nullptr ? pHyper->m_GetSize() : nullptr;
}

} // namespace

// ---- windows ----

namespace {

// The side of the house a window faces, by its wall's direction turned by
// an eighth of a turn: 0 rear, 1 and 3 side, 2 front; -1 for a window that
// does not stand in its wall.
int WindowFacing(const CRoomItem& item)
{
    const CRoomItemWindow* pWindow = item.m_GetWindow();
    if (pWindow == nullptr || !pWindow->m_OpensInWall())
        return -1;
    // The eighth of a turn is the geometry's rounded one, so that the
    // quarters' bounds fall where they always have.
    const double dDegrees = NormaliseAngleTurn(item.m_GetWallAngle() + kGeomQuarterPi) * 360.0 / kGeomTwoPi;
    if (dDegrees < 90.0)
        return 0;
    if (dDegrees < 180.0)
        return 1;
    if (dDegrees < 270.0)
        return 2;
    return 3;
}

} // namespace

CString RoomItemWindowDescription::m_GetItemText(const CRoomItem& item) const
{
    // Single glazing has no words.
    static const wchar_t* const kGlazings[] = {L"", L"", L"double glazed ", L"triple glazed ", L"secondary glazed "};
    static const wchar_t* const kFacings[] = {L" to rear", L" to side", L" to front", L" to side"};
    return CString(Entry(kGlazings, item.m_GetGlazing(), L"")) + m_GetSubTypeName(item.m_GetSubType())
        + Entry(kFacings, WindowFacing(item), L"");
}

CString RoomItemWindowDescription::m_GetAutoMarkerText(const CRoomItem& item) const
{
    static const wchar_t* const kGlazings[] = {
        L"",
        L"",
        L"{Window!Glazing!Double}{Window!Glazing!Glazed}",
        L"{Window!Glazing!Triple}{Window!Glazing!Glazed}",
        L"{Window!Glazing!Secondary}{Window!Glazing!Glazed}",
    };
    static const wchar_t* const kFacings[] = {L"{Window!To!Rear}", L"{Window!To!Side}", L"{Window!To!Front}",
                                              L"{Window!To!Side}"};
    return CString(Entry(kGlazings, item.m_GetGlazing(), L"")) + ItemDescription::m_GetAutoMarkerText(item)
        + Entry(kFacings, WindowFacing(item), L"");
}

CString RoomItemWindowDescription::m_GetKindName(const CRoomItem& /*item*/) const
{
    return CString(L"Window");
}

// ---- doors ----

CString RoomItemDoorDescription::m_GetItemText(const CRoomItem& item) const
{
    // Door glazings: 1 half, 2 single, 3 double, 4 part, 5 secondary.
    static const wchar_t* const kGlazings[] = {L"", L"Half glazed ", L"Single glazed ", L"Double glazed ",
                                               L"Part glazed ", L"Secondary glazed "};
    CString str(Entry(kGlazings, item.m_GetGlazing(), L""));
    str.MakeLower();
    return str + m_GetSubTypeName(item.m_GetSubType());
}

CString RoomItemDoorDescription::m_GetAutoMarkerText(const CRoomItem& item) const
{
    // The door table has no single-glazing phrase, so glazing 2 has no code.
    static const wchar_t* const kGlazings[] = {
        L"",
        L"{Door!Glazing!Half}{Door!Glazing!Glazed}",
        L"",
        L"{Door!Glazing!Double} {Door!Glazing!Glazed}",
        L"{Door!Glazing!Part}{Door!Glazing!Glazed}",
        L"{Door!Glazing!Secondary}{Door!Glazing!Glazed}",
    };
    return CString(Entry(kGlazings, item.m_GetGlazing(), L"")) + ItemDescription::m_GetAutoMarkerText(item);
}

CString RoomItemDoorDescription::m_GetDescription(const CRoomItem& item) const
{
    CString str = item.m_GetName();
    if (str.IsEmpty())
        str = m_GetItemText(item);
    const CRoom* pLinked = LinkedRoomOf(item);
    if (pLinked == nullptr || !pLinked->m_IsCupboard())
        return str;
    // A door into a cupboard reads "door to airing cupboard with ...".
    const CString strCupboard = BuildRoomPartsText(*pLinked);
    if (strCupboard.IsEmpty())
        return str;
    if (str.IsEmpty())
        return strCupboard;
    str.Replace(CString(L"*p*"), CString());
    const CString strWay = CString(L" to ") + WithoutLeadingCommas(strCupboard);
    // A text of the door's own that already ends with the way into this
    // cupboard (the whole description, stored from the edit page) names the
    // cupboard once, however often it is stored.
    if (EndsWithoutMarks(str, strWay))
        return str;
    return str + strWay;
}

CString RoomItemDoorDescription::m_GetKindName(const CRoomItem& /*item*/) const
{
    return CString(L"Door");
}

// ---- the other kinds ----

CString RoomItemFireplaceDescription::m_GetItemText(const CRoomItem& item) const
{
    const CString strName = m_GetSubTypeName(item.m_GetSubType());
    return IsOpenFire(item) ? CString(L"open ") + strName : strName;
}

CString RoomItemFireplaceDescription::m_GetAutoMarkerText(const CRoomItem& item) const
{
    const CString strMarkers = ItemDescription::m_GetAutoMarkerText(item);
    return IsOpenFire(item) ? CString(L"{Fireplace!Main!Open}") + strMarkers : strMarkers;
}

CString RoomItemFireplaceDescription::m_GetKindName(const CRoomItem& /*item*/) const
{
    return CString(L"Fireplace");
}

CString RoomItemSizeDescription::m_GetItemText(const CRoomItem& item) const
{
    const CRoomItemSize* pSize = SizeItemOf(item);
    return pSize != nullptr ? pSize->m_GetMaxText() : CString();
}

CString RoomItemSizeDescription::m_GetAutoMarkerText(const CRoomItem& item) const
{
    return m_GetItemText(item).IsEmpty() ? CString() : CString(L"{Size!MaxMin!Max}");
}

CString RoomItemSizeDescription::m_GetKindName(const CRoomItem& /*item*/) const
{
    return CString(L"Size");
}

CString RoomItemCupboardDescription::m_GetKindName(const CRoomItem& item) const
{
    // Cupboard kinds: 1 airing, 2 boiler, 3 wardrobe, any other storage.
    static const wchar_t* const kTables[] = {L"StorageCupboard", L"AiringCupboard", L"BoilerCupboard",
                                             L"Wardrobe"};
    return CString(Entry(kTables, item.m_GetSubType(), L"StorageCupboard"));
}

CString RoomItemHyperRoomDescription::m_GetKindName(const CRoomItem& item) const
{
    // The topics of a named area; any other number (16 is the area's shape)
    // opens the room shape table.
    static const wchar_t* const kTables[] = {
        L"KitchenUnits", L"KitchenAppliances", L"Flooring",    L"Walls",        L"Ceilings",    L"Bedroom",
        L"Bathroom",     L"Cloakroom",         L"ShowerRoom",  L"Garage",       L"Conservatory", L"FrontOfHouse",
        L"SideOfHouse",  L"SideOfHouse",       L"RearOfHouse", L"Other",
    };
    return CString(Entry(kTables, item.m_GetSubType(), L"RoomShape"));
}

CString RoomItemGarageDoorDescription::m_GetKindName(const CRoomItem& /*item*/) const
{
    return CString(L"GarageDoor");
}

CString RoomItemStairsDescription::m_GetKindName(const CRoomItem& /*item*/) const
{
    return CString(L"Stairs");
}

CString RoomItemRadiatorDescription::m_GetKindName(const CRoomItem& /*item*/) const
{
    return CString(L"Radiator");
}

CString RoomItemTitleRoomDescription::m_GetTitleText(const CRoomItem& item) const
{
    const CString strName = item.m_GetName();
    if (!strName.IsEmpty() && strName[0] == L'(')
        return CString();
    const CRoomItemTitle* pTitle = item.m_GetTitle();
    const CRoomItemTitleRoom* pTitleRoom = pTitle != nullptr ? pTitle->m_GetTitleRoom() : nullptr;
    const CRoom* pRoom = item.m_GetRoom();
    if (pTitleRoom == nullptr || pRoom == nullptr || pTitleRoom->m_GetNamedArea() == nullptr ||
        pTitleRoom->m_GetNamedArea() != pRoom->m_GetFirstNamedArea())
        return CString();
    return BuildRoomDescription(*pRoom);
}

CString RoomItemTitleFloorDescription::m_GetTitleText(const CRoomItem& /*item*/) const
{
    return CString();
}

bool RoomItemTitleFloorDescription::m_IsDescribable(const CRoomItem& /*item*/) const
{
    return false;
}

// ---- sub-type names and default markers ----

CString SubTypeDescriptionRadiator::m_GetName(int32_t nSubType) const
{
    static const wchar_t* const kNames[] = {L"radiator*p*", L"double radiator*p*", L"warm air vent*p*",
                                            L"electric storage heater*p*", L"heated towel rail*p*"};
    return CString(Entry(kNames, nSubType, L""));
}

CString SubTypeDescriptionCupboard::m_GetName(int32_t nSubType) const
{
    static const wchar_t* const kNames[] = {L"Storage cupboard", L"Airing cupboard", L"Boiler cupboard",
                                            L"wardrobe*p*"};
    return CString(Entry(kNames, nSubType, L"Storage cupboard"));
}

CString DescriptionAutoMarkerRadiator::m_GetMarks(const CRoomItem& /*item*/, int32_t nSubType) const
{
    static const wchar_t* const kMarks[] = {L"{Radiator!Quick!Single}", L"{Radiator!Quick!Double}",
                                            L"{Radiator!Quick!WarmAirVent}", L"{Radiator!Quick!StorageHeater}",
                                            L"{Radiator!Quick!HeatedTowelRail}"};
    return CString(Entry(kMarks, nSubType, L""));
}

CString DescriptionAutoMarkerCupboard::m_GetMarks(const CRoomItem& /*item*/, int32_t nSubType) const
{
    static const wchar_t* const kMarks[] = {L"{StorageCupboard!Main!Cupboard}",
                                            L"{AiringCupboard!Location!AiringCupboard}",
                                            L"{BoilerCupboard!Location!BoilerCupboard}", L"{Wardrobe!Main!Wardrobe}"};
    return CString(Entry(kMarks, nSubType, L"{StorageCupboard!Main!Cupboard}"));
}

CString RoomItemDoorBifoldDescriptionAutoMarker::m_GetMarks(const CRoomItem& item, int32_t /*nSubType*/) const
{
    const CRoomItemDoor* pDoor = item.m_GetDoor();
    const RoomItemDoorBifold* pBifold = pDoor != nullptr ? pDoor->m_GetBifold() : nullptr;
    const int32_t nPanels = pBifold != nullptr ? pBifold->m_GetLeftPanels() + pBifold->m_GetRightPanels() : 0;
    return CString(nPanels < 3 ? L"{Door!Type!Bifold}{Door!Type!Door}" : L"{Door!Type!Trifold}{Door!Type!Door}");
}

} // namespace Quorin
