// CRoom and CFloor, part: what rooms and floors give the survey and take
// from it. The tidy rules for description texts (with the number words),
// what a room adds to the property summary by its room-name class, the
// energy-survey counts of rooms and the totals of floors, and the floors'
// external descriptions. They live with the survey, whose classes they use;
// the plan model only declares them.

#include "foundation/Text.h"
#include "items/RoomItem.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Perimeter.h"
#include "model/PropertySummary.h"
#include "model/Room.h"
#include "survey/EPCTotals.h"
#include "survey/HeatLossInfo.h"
#include "survey/PhraseMarkup.h"
#include "survey/RoomDescription.h"
#include "survey/RoomNames.h"

namespace {

bool Contains(const CString& strText, const wchar_t* pszPart)
{
    return strText.Find(CString(pszPart)) >= 0;
}

void TrimBlanks(CString& str)
{
    str.TrimLeftSpaces();
    str.TrimRight();
}

// Removes the leading commas, each with the blanks after it.
void DropLeadingCommas(CString& str)
{
    // Only a comma at the very start is seen, so callers trim blanks first; ", , hall" then gives
    // "hall".
    while (!str.IsEmpty() && str[0] == L',') {
        str = str.Mid(1);
        str.TrimLeftSpaces();
    }
}

// The garage phrase the markers of a garage's description choose, or
// nothing when they choose none.
bool GarageText(const CString& strMarkers, CString& strGarage)
{
    // Size and position markers count only beside this one. The closing brace in each marker keeps
    // "Double" from matching "DoubleLength".
    if (Contains(strMarkers, L"{Garage!Size!Garage}")) {
        static const wchar_t* const kSizes[][2] = {
            {L"{Garage!Size!Double}", L"Double "},
            {L"{Garage!Size!Triple}", L"Triple "},
            {L"{Garage!Size!Tandem}", L"Tandem "},
            {L"{Garage!Size!DoubleLength}", L"Double Length "},
            {L"{Garage!Size!TripleLength}", L"Triple Length "},
        };
        static const wchar_t* const kPositions[][2] = {
            {L"{Garage!Position!Detached}", L"Detached "},
            {L"{Garage!Position!Attached}", L"Attached "},
            {L"{Garage!Position!Integral}", L"Integral "},
        };
        strGarage = CString(L"Garage");
        for (const auto& size : kSizes) {
            if (Contains(strMarkers, size[0])) {
                strGarage = CString(size[1]) + strGarage;
                break;
            }
        }
        // The position is put on after the size and so lands in front of it: Double and Detached
        // give "Detached Double Garage". In each table the first match wins.
        for (const auto& position : kPositions) {
            if (Contains(strMarkers, position[0])) {
                strGarage = CString(position[1]) + strGarage;
                break;
            }
        }
        return true;
    }
    // A car port is reported only when the garage marker is absent.
    if (Contains(strMarkers, L"{Garage!Carport!Carport}")) {
        strGarage = CString(L"Car Port");
        return true;
    }
    return false;
}

} // namespace

void CRoom::m_TidyDescription(CString& strText)
{
    TrimBlanks(strText);
    strText.Replace(CString(L"*p*"), CString());
    strText.Replace(CString(L"*w*"), CString());
    // Follows the removal of the marks, since a mark in front of a comma would hide it: "*p*,
    // hall" becomes ", hall" and then "hall".
    DropLeadingCommas(strText);
    // Made once: the loop below runs for every room of every export.
    static const CString kReplacements[][2] = {
        {CString(L")."), CString(L")")},   {CString(L" ."), CString(L".")},   {CString(L":,"), CString(L":")},
        {CString(L":."), CString(L".")},   {CString(L"\r\n."), CString(L"\r\n")}, {CString(L".."), CString(L".")},
        {CString(L".,"), CString(L". ")},  {CString(L" ,"), CString(L",")},   {CString(L"  "), CString(L" ")},
        {CString(L",,"), CString(L",")},   {CString(L", with"), CString(L" with")},
        {CString(L"with with"), CString(L"with")},
    };
    // Every replacement shortens the text or takes a comma out of it, so
    // the repetition ends.
    for (;;) {
        int nChanges = 0;
        // Takes trailing commas together with the blanks before them: "sink, ," becomes "sink,"
        // and then "sink". The empty check comes first because the text may vanish completely and
        // then has no last character.
        while (!strText.IsEmpty() && strText[static_cast<size_t>(strText.GetLength() - 1)] == L',') {
            strText = strText.Left(strText.GetLength() - 1);
            strText.TrimRight();
            ++nChanges;
        }
        for (const auto& replacement : kReplacements)
            nChanges += strText.Replace(replacement[0], replacement[1]);
        // Only a round without changes ends the loop, as a later rule can create a match for an
        // earlier one: "to: ,x" becomes "to:,x" in one round and "to:x" in the next.
        if (nChanges == 0)
            break;
    }
}

// Works in place: numbers and the capital first, then the punctuation rules, then the full stop. A
// text that tidies away to nothing stays empty and gets no stop.
void CRoom::m_TidySentence(CString& strText, bool bAddFullStop)
{
    TrimBlanks(strText);
    // A text of a single character skips the number and capital steps but is still tidied, so a
    // lone comma disappears.
    if (strText.GetLength() >= 2) {
        DropLeadingCommas(strText);
        strText = ReplaceNumberPlaceholders(strText);
        strText = Text::m_CapitaliseFirst(strText);
    }
    m_TidyDescription(strText);
    // Added after the tidying, whose rule for ")." would take the stop off again. A text ending in
    // a colon, such as "door to:", stays open for what follows.
    if (bAddFullStop && !strText.IsEmpty()) {
        const wchar_t cLast = strText[static_cast<size_t>(strText.GetLength() - 1)];
        if (cLast != L'.' && cLast != L':')
            strText += L".";
    }
}

// Kitchen, en suite, conservatory and garage texts are assigned, so a later room replaces an
// earlier one's, while markers are appended.
void CRoom::m_AddToSummary(PropertySummary& summary) const
{
    for (const auto& pItem : m_Items)
        pItem->m_GetAutoMarkers(summary);

    // Only the first area decides the room's class, and only the markers of that area's first item
    // are read.
    if (const CNamedArea* pArea = m_GetFirstNamedArea()) {
        const CString strTitle = m_GetTitleText();
        const CRoomItem* pFirst = pArea->m_GetFirstItem();
        const CString strMarkers = pFirst != nullptr ? pFirst->m_GetMarkers() : CString();
        switch (pArea->m_GetKind()) {
        case CNamedArea::kKindKitchen:
            summary.m_strMarkers += strMarkers;
            // A title that already says "fitted kitchen" is used as it stands; otherwise "Kitchen"
            // with a fitted marker would become "Fitted Kitchen". Fitted is tried before refitted,
            // and with neither the summary keeps what it had.
            if (IsFittedKitchenName(strTitle))
                summary.m_strKitchen = strTitle;
            else if (Contains(strMarkers, L"{KitchenUnits!CommonPhrases!Fitted}")
                     || Contains(strMarkers, L"{KitchenUnits!Units!Fitted}"))
                summary.m_strKitchen = CString(L"Fitted ") + strTitle;
            else if (Contains(strMarkers, L"{KitchenUnits!Units!Refitted}"))
                summary.m_strKitchen = CString(L"Refitted ") + strTitle;
            break;
        case CNamedArea::kKindBathroom:
        case CNamedArea::kKindShowerRoom:
            if (IsEnSuiteName(strTitle))
                summary.m_strEnSuite = strTitle;
            break;
        case CNamedArea::kKindConservatory:
            summary.m_strConservatory = strTitle;
            break;
        case CNamedArea::kKindGarage: {
            CString strGarage;
            // The summary's garage text is left alone when the markers choose no phrase.
            if (GarageText(strMarkers, strGarage))
                summary.m_strGarage = strGarage;
            break;
        }
        default:
            break;
        }
    }

    // Decided apart from the area's kind. The check for items comes first because front() needs a
    // non-empty list.
    if (m_IsCupboard() && !m_Items.empty())
        summary.m_strMarkers += m_Items.front()->m_GetMarkers();
}

// Answers whether an item in the room has a mixer, which m_FillTotals uses to count bath and
// shower rooms.
bool CRoom::m_AddEPCCounts(CZORMapping* pOptions, EPCTotals& totals)
{
    // Rooms of building part 4 add only their items' excluded counts. Returning false also keeps
    // them out of the bath and shower rooms.
    if (m_nBuildingPart == 4) {
        for (const auto& pItem : m_Items)
            totals.m_AddExcludedItems(pItem->m_GetExcludedCount(pOptions, totals));
        return false;
    }
    // Only habitable rooms count as heated.
    if (m_IsHabitable() != 0) {
        totals.m_AddHabitableRoom();
        if (m_IsHeated() == 1)
            totals.m_AddHeatedRoom();
    }
    totals.m_AddLowEnergyLights(m_nLowEnergyLights);
    totals.m_AddStandardLights(m_nStandardLights);
    bool bMixer = false;
    for (const auto& pItem : m_Items) {
        // The item's own answer is not used; the mixer is asked for separately, and several mixers
        // still make one true for the room.
        pItem->m_AddEPCCounts(pOptions, totals);
        if (pItem->m_HasMixer())
            bMixer = true;
    }
    return bMixer;
}

void CFloor::m_FillTotals(CZORMapping* pMapping, EPCTotals& totals)
{
    totals.m_SetFloorArea(m_GetTotalArea(-1));
    totals.m_SetRoomInRoofArea(m_GetRoomInRoofArea(-1));
    totals.m_SetAverageHeight(m_GetAverageHeight(-1));
    // The lengths come from a heat-loss perimeter, made one first when it is
    // not.
    if (const CPerimeter* pPerimeter = m_GetPerimeter(pMapping, true, 1)) {
        totals.m_SetHeatLossPerimeter(pPerimeter->m_GetHeatLossLength(pMapping, -1));
        totals.m_SetUHCorrAltWallLength(pPerimeter->m_GetUnheatedCorridorLength(pMapping, -1));
        totals.m_SetGlazedPerimeter(pPerimeter->m_GetGlazedLength(-1));
        totals.m_SetPartyWallLength(pPerimeter->m_GetSectionLength(-1, HLT_PARTYWALL, false));
    }
    for (CRoom* pRoom : m_Rooms.m_GetRooms()) {
        if (pRoom->m_AddEPCCounts(pMapping, totals))
            totals.m_AddBathShowerRoom();
    }
}

CString CFloor::m_GetExternalDescriptions() const
{
    CString strText;
    for (const CRoom* pRoom : m_Rooms.m_GetRooms()) {
        // The texts need no separator, because each non-empty description ends with its own line
        // break.
        if (pRoom->m_IsExternalRoom())
            strText += BuildRoomDescription(*pRoom);
    }
    return strText;
}
