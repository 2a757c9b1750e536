/*
 * Writes the floors, house sides and rooms of the property export. WriteFloorElement takes the
 * internal rooms of a floor and leaves out the external ones, which WriteSideOfHouse writes under
 * the side they belong to; both hand each room to WriteRoomElement. The energy elements are added
 * only when bEPC is set, and the perimeter of a floor is rebuilt before its lengths are read. Item
 * choices arrive as "{value}" groups and are split by WriteBraceList. Lengths, areas and heights
 * are kept in millimetres or square millimetres and turned into metres when they are written as
 * text.
 */
#include "documents/PropertyXmlFloors.h"

#include "documents/EPCTotalsXml.h"
#include "documents/XmlDocument.h"
#include "foundation/Area.h"
#include "foundation/Text.h"
#include "items/RoomItem.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Perimeter.h"
#include "model/Room.h"
#include "survey/EPCTotals.h"
#include "survey/HeatLoss.h"
#include "survey/RoomDescription.h"

#include <string>
#include <vector>

namespace {

// The building parts of "FLOOREPC" in their order; part 3 (alternative
// walls) has no element of its own.
constexpr int32_t kFloorEpcParts[] = {0, 1, 2, 4, 5, 6, 7};
// The heat-loss types written under "PERIMETERS"; type 5 (excluded) has none.
constexpr int32_t kPerimeterTypes[] = {0, 1, 2, 3, 4, 6};
// Indexed by the side number, the same number that m_GetHouseSide of the floor and of a room uses,
// so the order must not change.
const wchar_t* const kSideTypes[] = {L"Front", L"Left", L"Right", L"Rear"};

// Makes the text of an opening tag with one attribute, such as ROOM id="12". The element is closed
// with the bare name, ROOM, without the attribute. The value goes in as given.
CString Quoted(const wchar_t* pszTag, const CString& strValue)
{
    return CString(pszTag) + L"=\"" + strValue + L"\"";
}

// "Excl" for the excluded part, else the part's name.
CString ExtensionName(int32_t nPart)
{
    return nPart == 4 ? CString(L"Excl") : CRoom::m_GetBuildingPartName(nPart);
}

CString AreaText(int64_t nSquareMM) { return Text::m_Area2String(CArea(nSquareMM)); }

// A heat-loss type's element name: its display text in capitals without
// blanks, "/", "." and "+".
CString HeatLossElementName(int32_t nType)
{
    // Blanks, "/" and "+" cannot stand in an XML element name, so the display text has to lose
    // them. A text "a b/c" would give "ABC". A changed display text therefore changes the element
    // name that readers see.
    CString strName = CHeatLossSection::m_GetTypeName(nType);
    strName.MakeUpper();
    for (const wchar_t* pszDrop : {L" ", L"/", L".", L"+"})
        strName.Replace(CString(pszDrop), CString());
    return strName;
}

CString SquareMetresText(const wchar_t* pszFormat, int64_t nSquareMM)
{
    // A square metre has 1,000,000 square millimetres: 12,340,000 with the format "%2.1f" gives
    // "12.3".
    return Text::m_Format(pszFormat, static_cast<double>(nSquareMM) / 1000000.0);
}

// Picks the rooms that WriteFloorElement passes over. They keep the order of m_GetRoomsInOrder, so
// the OUTSIDE text and the side's ROOM elements list them alike.
std::vector<CRoom*> ExternalRoomsOnSide(CFloor& floor, int nSide)
{
    std::vector<CRoom*> rooms;
    for (CRoom* pRoom : floor.m_GetRoomsInOrder()) {
        if (pRoom->m_IsExternalRoom() && pRoom->m_GetHouseSide() == nSide)
            rooms.push_back(pRoom);
    }
    return rooms;
}

// Writes the SIZE element and completes the heading, which comes in holding the room's title. The
// title is put in capitals before the label is added, so the label keeps its case: "Kitchen" with
// the label "3.0m x 2.0m" gives "KITCHEN 3.0m x 2.0m". A side of the house gets only ": " and no
// SIZE.
void WriteRoomSize(const CRoom& room, CXmlWriter& writer, CString& strHeading)
{
    if (room.m_IsSideOfHouse()) {
        strHeading += L": ";
        return;
    }
    strHeading.MakeUpper();
    if (!room.m_IsExternalRoom())
        strHeading += L" ";
    const CString strLabel = room.m_GetName();
    // A room with a user text has its label written as USERSIZE and gets no LENGTH or WIDTH, even
    // when it has a named area to measure.
    if (!room.m_GetUserText().IsEmpty()) {
        strHeading += strLabel;
        writer.m_OpenElement(CString(L"SIZE"));
        writer.m_WriteElement(CString(L"USERSIZE"), strLabel);
        writer.m_CloseElement(CString(L"SIZE"));
    } else if (!strLabel.IsEmpty()) {
        strHeading += strLabel;
        writer.m_OpenElement(CString(L"SIZE"));
        writer.m_WriteElement(CString(L"SIZETEXT"), strLabel);
        if (const CNamedArea* pArea = room.m_GetFirstNamedArea()) {
            // LENGTH is the height of the first named area and WIDTH its width; further areas are
            // not measured here.
            writer.m_WriteElement(CString(L"LENGTH"), Text::m_Length2String(pArea->m_GetHeight(), 1, false));
            writer.m_WriteElement(CString(L"WIDTH"), Text::m_Length2String(pArea->m_GetWidth(), 1, false));
        }
        writer.m_CloseElement(CString(L"SIZE"));
    }
}

} // namespace

void WriteBraceList(CXmlWriter& writer, const CString& strListName, const CString& strText,
                    const CString& strItemName)
{
    if (strText.IsEmpty())
        return;
    writer.m_OpenElement(strListName);
    CString strRest = strText;
    while (!strRest.IsEmpty()) {
        // Takes one group per turn. For "{Gas}{Oil}" the brace is found at 4, the three characters
        // from 1 on give "Gas", and "{Oil}" is left for the next turn. The first character is
        // dropped without a check that it is "{".
        const int nClose = strRest.Find(L'}');
        if (nClose < 0)
            break;
        // The test keeps the length from going below zero when the text starts with "}"; such a
        // group, like "{}", is written as an empty element.
        writer.m_WriteElement(strItemName, nClose >= 1 ? strRest.Mid(1, static_cast<size_t>(nClose - 1)) : CString());
        strRest = strRest.Mid(static_cast<size_t>(nClose) + 1);
    }
    writer.m_CloseElement(strListName);
}

void WriteAreaAttributes(const CNamedArea& area, CXmlWriter& writer)
{
    for (const CRoomItem* pItem : area.m_GetItems()) {
        const CString strChoices = pItem->m_GetVisibleCustomDescription();
        if (strChoices.IsEmpty())
            continue;
        CString strKind = pItem->m_GetDescriptionKind();
        strKind.MakeUpper();
        WriteBraceList(writer, CString(L"ATTRIBS"), strChoices, strKind);
    }
}

void WriteRoomEpcElement(const CRoom& room, CXmlWriter& writer)
{
    writer.m_OpenElement(CString(L"ROOMEPC"));
    writer.m_WriteElement(CString(L"EXTENSION"), ExtensionName(room.m_GetBuildingPart()));
    // The argument is a set of bits. INTERNALAREA asks for 1 and 2 together, and the share of bit
    // 2 is then written by itself when it is above zero, so readers must not add the two figures.
    writer.m_WriteElement(CString(L"INTERNALAREA"), SquareMetresText(L"%2.1f", room.m_GetArea(1 | 2)));
    const int64_t nItemsArea = room.m_GetArea(2);
    if (nItemsArea > 0)
        writer.m_WriteElement(CString(L"INCLUDESWINDOWAREA"), SquareMetresText(L"%2.1f", nItemsArea));
    writer.m_WriteElement(CString(L"INTWALLAREA"), SquareMetresText(L"%2.1f", room.m_GetArea(4)));
    // Held in millimetres: 2400 is written as "2.40". A height of zero or less leaves the element
    // out.
    const int32_t nCeiling = room.m_GetCeilingHeight(0);
    if (nCeiling > 0)
        writer.m_WriteElement(CString(L"CEILINGHEIGHT"), Text::m_Format(L"%4.2f", nCeiling / 1000.0));
    if (room.m_IsHabitable())
        writer.m_WriteElement(CString(L"HABITABLE"), CString(room.m_IsHeated() ? L"heated" : L"unheated"));
    const int32_t nStandard = room.m_GetStandardLights();
    const int32_t nLow = room.m_GetLowEnergyLights();
    // Opened only when there is a light to report, and a kind with none is left out: 3 standard
    // and 0 low-energy lights give STD alone.
    if (nStandard + nLow > 0) {
        writer.m_OpenElement(CString(L"LIGHTING"));
        if (nStandard > 0)
            writer.m_WriteElement(CString(L"STD"), CString(std::to_wstring(nStandard)));
        if (nLow > 0)
            writer.m_WriteElement(CString(L"LOW"), CString(std::to_wstring(nLow)));
        writer.m_CloseElement(CString(L"LIGHTING"));
    }
    writer.m_WriteElement(CString(L"WALLSIZES"), room.m_GetWallLengthsText());
    writer.m_CloseElement(CString(L"ROOMEPC"));
}

void WriteRoomElement(const CRoom& room, CXmlWriter& writer, const CString& strPosition, bool bEPC)
{
    writer.m_OpenElement(Quoted(L"ROOM id", CString(std::to_wstring(room.m_GetId()))));
    const CString strDescription = room.m_GetDescription();
    if (!strDescription.IsEmpty())
        writer.m_WriteElement(CString(L"PREROOM"), strDescription + L" to:");
    CString strTitle = room.m_GetTitleText();
    // A title that starts with "(" counts as no title: ROOMTITLE is still written, but empty, and
    // the heading below starts empty too. The test for an empty text must come first, as it guards
    // the look at the first character.
    if (!strTitle.IsEmpty() && strTitle[0] == L'(')
        strTitle.Empty();
    writer.m_WriteElement(CString(L"ROOMTITLE"), strTitle);

    const CNamedArea* pArea = room.m_GetFirstNamedArea();
    if (pArea != nullptr) {
        // "%2d" without its leading blanks.
        writer.m_WriteElement(CString(L"ROOMTYPE"), CString(std::to_wstring(pArea->m_GetKind())));
        const CRoomItemTitleRoom* pTitle = pArea->m_GetTitleItem();
        if (pTitle != nullptr)
            WriteBraceList(writer, CString(L"CUSTOMROOMTYPE"), pTitle->m_GetVisibleCustomDescription(),
                           CString(L"ROOMINFO"));
    }

    CString strHeading = strTitle;
    // Must run before ROOMHEADING is written, because it both writes SIZE and adds the size label
    // to strHeading.
    WriteRoomSize(room, writer, strHeading);
    writer.m_WriteElement(CString(L"ROOMHEADING"), strHeading);

    const CString strContents = GetRoomExportBody(room);
    if (!strContents.IsEmpty())
        writer.m_WriteElement(CString(L"CONTENTS"), strContents);
    // The groups of all the room's own items are joined into one ITEMS list. The items of the
    // named areas are handled apart below, with one ATTRIBS list each.
    CString strItems;
    for (const auto& pItem : room.m_GetItems())
        strItems += pItem->m_GetVisibleCustomDescription();
    WriteBraceList(writer, CString(L"ITEMS"), strItems, CString(L"ITEMINFO"));
    for (const auto& pNamedArea : room.m_GetNamedAreas())
        WriteAreaAttributes(*pNamedArea, writer);
    writer.m_WriteElement(CString(L"ROOMPOS"), strPosition);
    if (bEPC)
        WriteRoomEpcElement(room, writer);
    writer.m_CloseElement(CString(L"ROOM"));
}

void WriteFloorEpcElement(CXmlWriter& writer, CFloor& floor, CZORMapping* pMapping)
{
    writer.m_OpenElement(CString(L"FLOOREPC"));
    // The rebuild must come before the pointer is fetched and before any length or area is read
    // from it. If the floor has no perimeter even then, the elements are still written, with zero
    // lengths.
    floor.m_RebuildPerimeter(pMapping, 1);
    const CPerimeter* pPerimeter = floor.m_GetPerimeter();
    int64_t nAltWallArea = 0;
    for (int32_t nPart : kFloorEpcParts) {
        writer.m_OpenElement(Quoted(L"EXTENSION type", ExtensionName(nPart)));
        writer.m_WriteElement(CString(L"AREA"), AreaText(floor.m_GetFloorArea(nPart)));
        writer.m_WriteElement(CString(L"ROOMINROOF"), AreaText(floor.m_GetRoomInRoofArea(nPart)));
        writer.m_WriteElement(CString(L"HEIGHT"), Text::m_Metres2String(floor.m_GetAverageHeight(nPart)));
        writer.m_OpenElement(CString(L"PERIMETERS"));
        writer.m_WriteElement(CString(L"TOTALHEATLOSS"),
                              Text::m_Metres2String(pPerimeter ? pPerimeter->m_GetHeatLossLength(pMapping, nPart) : 0));
        for (int32_t nType : kPerimeterTypes)
            writer.m_WriteElement(HeatLossElementName(nType),
                                  Text::m_Metres2String(pPerimeter ? pPerimeter->m_GetSectionLength(nPart, nType, false)
                                                                   : 0));
        writer.m_CloseElement(CString(L"PERIMETERS"));
        // The wall area of the part is written as it stands, with its window and door openings in
        // elements of their own. Only the floor's sum takes them off: 10,000,000 with openings of
        // 2,000,000 and 1,500,000 adds 6,500,000. Each of these elements is left out when its
        // value is not above zero.
        const int64_t nAltArea = pPerimeter ? pPerimeter->m_GetAlternativeWallArea(nPart) : 0;
        const std::pair<int64_t, int64_t> openings =
            pPerimeter ? pPerimeter->m_GetAlternativeOpenings(nPart) : std::pair<int64_t, int64_t>(0, 0);
        if (nAltArea > 0)
            writer.m_WriteElement(CString(L"EXTALTWALLAREA"), AreaText(nAltArea));
        if (openings.first > 0)
            writer.m_WriteElement(CString(L"EXTALTWINDOWAREA"), AreaText(openings.first));
        if (openings.second > 0)
            writer.m_WriteElement(CString(L"EXTALTDOORAREA"), AreaText(openings.second));
        nAltWallArea += nAltArea - openings.first - openings.second;
        writer.m_CloseElement(CString(L"EXTENSION"));
    }
    if (nAltWallArea > 0)
        writer.m_WriteElement(CString(L"ALTWALLAREA"), AreaText(nAltWallArea));
    EPCTotals totals;
    floor.m_FillTotals(pMapping, totals);
    m_WriteEPCTotals(totals, writer);
    writer.m_CloseElement(CString(L"FLOOREPC"));
}

void WriteFloorElement(CXmlWriter& writer, CZORMapping* pMapping, CFloor& floor, int nPosition, int nLevel,
                       bool bEPC)
{
    writer.m_OpenElement(Quoted(L"FLOOR id", Text::m_Int2String(floor.m_GetFloorNumber())));
    CString strTitle = floor.m_GetTitle();
    // A floor without a title of its own is named after its level relative to the main floor, not
    // after its position in the list.
    if (strTitle.IsEmpty())
        strTitle = CFloor::m_GetFloorName(nLevel);
    writer.m_WriteElement(CString(L"FLOORTITLE"), strTitle);
    for (CRoom* pRoom : floor.m_GetRoomsInOrder()) {
        if (pRoom->m_IsExternalRoom())
            continue;
        // Position of the floor, a slash and the room's index on it: index 4 on the second floor
        // of the list gives "1/4". External rooms, written by WriteSideOfHouse, get an empty
        // ROOMPOS instead.
        const std::wstring position = std::to_wstring(nPosition) + L"/" + std::to_wstring(pRoom->m_GetIndexOnFloor());
        WriteRoomElement(*pRoom, writer, CString(position), bEPC);
    }
    if (bEPC)
        WriteFloorEpcElement(writer, floor, pMapping);
    writer.m_CloseElement(CString(L"FLOOR"));
}

void WriteSideOfHouse(CXmlWriter& writer, CFloor& floor, int nSide, bool bEPC)
{
    // May be null. The side is then written for its external rooms alone, with empty CONTENTS and
    // no CUSTOMINFO.
    const CRoom* pSide = floor.m_GetHouseSide(nSide);
    const CString strContents = pSide ? GetRoomBodyText(*pSide) : CString();
    const std::vector<CRoom*> rooms = ExternalRoomsOnSide(floor, nSide);
    if (rooms.empty() && strContents.IsEmpty())
        return;
    writer.m_OpenElement(CString(L"SIDEOFHOUSE"));
    // The mask keeps the index within the four names; for the sides 0 to 3 it changes nothing.
    writer.m_WriteElement(CString(L"SIDETYPE"), CString(kSideTypes[nSide & 3]));
    writer.m_WriteElement(CString(L"CONTENTS"), strContents);
    const CNamedArea* pArea = pSide ? pSide->m_GetFirstNamedArea() : nullptr;
    if (pArea != nullptr && pArea->m_GetFirstItem() != nullptr)
        WriteBraceList(writer, CString(L"CUSTOMINFO"), pArea->m_GetFirstItem()->m_GetVisibleCustomDescription(),
                       CString(L"SIDEINFO"));
    for (const CRoom* pRoom : rooms)
        WriteRoomElement(*pRoom, writer, CString(), bEPC);
    writer.m_CloseElement(CString(L"SIDEOFHOUSE"));
}

CString BuildSideOutsideText(CFloor& floor, int nSide)
{
    const CRoom* pSide = floor.m_GetHouseSide(nSide);
    if (pSide == nullptr)
        return CString();
    CString strText = BuildRoomDescription(*pSide);
    // Sets the side's own text off from the rooms that follow; without such a text nothing is put
    // in front of them.
    if (!strText.IsEmpty())
        strText += L". ";
    for (const CRoom* pRoom : ExternalRoomsOnSide(floor, nSide))
        strText += BuildRoomDescription(*pRoom);
    // The order matters, as each step clears up after the ones before. "Lawn\r\n\r\nShed" becomes
    // "Lawn. . Shed" and then "Lawn. Shed"; "Lawn.\r\nShed" becomes "Lawn.. Shed", which the last
    // step turns into "Lawn. Shed".
    strText.Replace(CString(L"\r\n"), CString(L". "));
    strText.Replace(CString(L"  "), CString(L" "));
    strText.Replace(CString(L". . "), CString(L". "));
    strText.Replace(CString(L".."), CString(L"."));
    return strText;
}
