/*
 * Builds a room's text from the outside in: BuildRoomDescription puts the entry and title lines
 * around a body that is either the stored text or a generated one. Generated bodies collect raw
 * item references and topic texts, tidy each part by itself, join the parts with commas and finish
 * with one pass of sentence tidying. Items are walked with flag 1 for the body and once more with
 * flag 0 for the closing door, so the next room must be the same in both walks.
 */
#include "survey/RoomDescription.h"

#include "foundation/Text.h"
#include "items/RoomItem.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/ZORData.h"
#include "survey/PhraseMarkup.h"

namespace {

// Doors come last in the part table and are asked for once more, alone, to close the body.
constexpr int32_t kDoorKind = 6;

// A part of an area's description: the room's items of a kind, or the texts
// chosen for a topic.
struct AreaPart {
    bool bItems;
    int32_t nNumber;
};

// The parts of a named area, always in this order.
constexpr AreaPart kAreaParts[] = {
    {true, 28}, {false, 6}, {false, 8}, {false, 0},  {false, 1},  {false, 9},  {false, 10},
    {true, 0},  {false, 5}, {false, 7}, {true, 1},   {true, 4},   {true, 2},   {true, 7},
    {false, 2}, {false, 3}, {false, 4}, {false, 15}, {true, 3},   {true, kDoorKind},
};

const wchar_t kNewLine[] = L"\r\n";

bool BeginsWith(const CString& str, wchar_t c)
{
    return !str.IsEmpty() && str[0] == c;
}

// For a room of one area: the first later room of the floor that is not an
// external room, else the last of the external rooms after it; none at the
// end of the floor or for a room not in its floor's list.
CRoom* SingleAreaNextRoom(const CRoom& room)
{
    const CFloor* pFloor = room.m_GetFloor();
    const int nIndex = room.m_GetIndexOnFloor();
    if (pFloor == nullptr || nIndex < 0)
        return nullptr;
    // With only external rooms at indexes 3 and 4 after room 2, the answer is room 4; an ordinary
    // room at 5 would win over both.
    CRoom* pLast = nullptr;
    for (int i = nIndex + 1; i < pFloor->m_GetRoomCount(); ++i) {
        pLast = pFloor->m_GetRoom(i);
        if (pLast != nullptr && !pLast->m_IsExternalRoom())
            return pLast;
    }
    return pLast;
}

CString TopicPart(const CNamedArea& area, int32_t nTopic)
{
    return TidyDescriptionPart(area.m_GetSectionCodeText(nTopic));
}

// Adds the references of the room's items of the kind in the area; answers
// whether a door gave no name.
bool AddItemReferences(const CRoom& room, int32_t nKind, int32_t nFlag, CRoom* pNextRoom, const CNamedArea* pArea,
                       CString& strText)
{
    bool bUnnamedDoor = false;
    for (const auto& pItem : room.m_GetItems()) {
        // Areas are compared by address, so a null area selects just the items that belong to no
        // area.
        if (pItem->m_GetNamedArea() != pArea || pItem->m_GetItemKind() != nKind || pItem->m_IsAutoCreated())
            continue;
        if (AddItemReference(*pItem, strText, pNextRoom, nFlag))
            bUnnamedDoor = true;
    }
    return bUnnamedDoor;
}

// The fallback must see the text before it is judged finished: "door to:" stands in only when a
// next room is known, the flag is 0 and no reference was written at all.
CString FinishItemPart(const CString& strText, bool bUnnamedDoor, int32_t nFlag, const CRoom* pNextRoom)
{
    return TidyDescriptionPart(DoorToFallback(strText, pNextRoom != nullptr && bUnnamedDoor && nFlag == 0));
}

CString TidyText(CString str, bool bFullStop)
{
    CRoom::m_TidySentence(str, bFullStop);
    return str;
}

} // namespace

// An entry "Hall" and a title "Lounge" give "Hall to:", a blank line, "<+b>LOUNGE<-b>" with the
// room's name after it, then the body. A side of the house gets no title line, which is why it may
// lack a title. Every non-empty result ends with a line break.
CString BuildRoomDescription(const CRoom& room)
{
    CString strTitle = room.m_GetTitleText();
    const bool bSide = room.m_IsSideOfHouse();
    if (!bSide && (strTitle.IsEmpty() || BeginsWith(strTitle, L'(')))
        return CString();
    const CString strEntry = room.m_GetDescription();
    const CString strBody = GetRoomBodyText(room);

    CString str;
    if (!strEntry.IsEmpty())
        str = strEntry + L" to:" + kNewLine + kNewLine;
    if (!bSide) {
        // Capitals come before the bold tags are put round the title, so the tags keep their small
        // letters.
        strTitle.MakeUpper();
        if (!room.m_IsExternalRoom())
            strTitle = CString(L"<+b>") + strTitle + L"<-b>";
        str += strTitle + L" " + room.m_GetName() + kNewLine;
    }
    if (!strBody.IsEmpty())
        str += strBody + kNewLine;
    return str;
}

CString GetRoomBodyText(const CRoom& room)
{
    const CString& strStored = room.m_GetDetailsText();
    return strStored.IsEmpty() ? BuildSideOfHouseBody(room) : strStored;
}

CString GetRoomExportBody(const CRoom& room)
{
    const CString& strStored = room.m_GetDetailsText();
    return strStored.IsEmpty() ? BuildRoomBody(room) : strStored;
}

CString BuildRoomBody(const CRoom& room)
{
    // A room without areas also takes the single-area way, where a null area yields no parts and
    // at most a closing door.
    return room.m_GetNamedAreaCount() < 2 ? BuildSingleAreaBody(room) : BuildMultiAreaBody(room);
}

CString BuildSideOfHouseBody(const CRoom& room)
{
    const CNamedArea* pArea = room.m_GetFirstNamedArea();
    if (pArea == nullptr)
        return CString();
    std::vector<CString> parts;
    // Topics 11 to 14 are not in kAreaParts, so these texts do not turn up in the ordinary bodies.
    for (int32_t nTopic = 11; nTopic <= 14; ++nTopic)
        parts.push_back(TopicPart(*pArea, nTopic));
    return TidyText(JoinDescriptionParts(parts), true);
}

CString BuildSingleAreaBody(const CRoom& room)
{
    CRoom* pNext = SingleAreaNextRoom(room);
    const CNamedArea* pArea = room.m_GetFirstNamedArea();
    // Flag 1 holds back the door to the next room here, so that the flag 0 call below can put it
    // at the end without naming it twice.
    CString str = BuildAreaParts(room, 1, pNext, pArea);
    if (pNext != nullptr) {
        const CString strDoors = BuildItemKindPart(room, kDoorKind, 0, pNext, pArea);
        // If the area gave no parts the text now starts with a comma, which the sentence tidying
        // drops; "door to:" alone becomes "Door to:".
        if (!strDoors.IsEmpty())
            str += CString(L", ") + strDoors;
    }
    return TidyText(str, true);
}

// Each area becomes its own sentence, and the closing door is looked for across all areas, since
// it may belong to any of them.
CString BuildMultiAreaBody(const CRoom& room)
{
    const CFloor* pFloor = room.m_GetFloor();
    CRoom* pNext = pFloor != nullptr ? pFloor->m_GetNextRoom(&room) : nullptr;
    const CZORData* pData = room.m_GetData();
    const bool bCoarse = pData != nullptr && pData->m_GetSizeTextOption() != 0;

    CString str;
    const auto& areas = room.m_GetNamedAreas();
    for (size_t i = 0; i < areas.size(); ++i) {
        const CNamedArea& area = *areas[i];
        // The order matters: the commas left by joining would otherwise stand where the capital
        // belongs, and a number at the start has to be a word before it can take one.
        const CString strParts = WithoutLeadingCommas(BuildAreaParts(room, 1, pNext, &area));
        CString strPart = Text::m_CapitaliseFirst(ReplaceNumberPlaceholders(strParts));
        // The first area goes without a label; later ones start like "DINING AREA: ". A title in
        // brackets keeps its case. The title item is used directly, so every area after the first
        // must have one.
        if (i > 0) {
            CString strLabel = area.m_GetTitleItem()->m_GetTitleText();
            if (!strLabel.IsEmpty() && !BeginsWith(strLabel, L'('))
                strLabel.MakeUpper();
            if (area.m_IsSizesInDescription())
                strLabel += CString(L" ") + area.m_GetSizeText(bCoarse);
            strPart = strLabel + L": " + strPart;
        }
        // A part that already ends in a full stop gets a second one here, which the final tidying
        // reduces to one.
        if (!str.IsEmpty()) {
            str.TrimRight();
            str += L". ";
        }
        str += strPart;
    }
    bool bFullStop = true;
    if (pNext != nullptr) {
        const CString strDoors = BuildItemKindPartAllAreas(room, kDoorKind, 0, pNext);
        if (!strDoors.IsEmpty()) {
            str += CString(L", ") + strDoors;
            // The door text leads on into the next room's description, so the sentence stays open.
            bFullStop = false;
        }
    }
    return TidyText(str, bFullStop);
}

CString BuildAreaParts(const CRoom& room, int32_t nFlag, CRoom* pNextRoom, const CNamedArea* pArea)
{
    if (pArea == nullptr)
        return CString();
    std::vector<CString> parts;
    // Empty parts are collected too; the join skips them, so no part needs a check here.
    for (const AreaPart& part : kAreaParts)
        parts.push_back(part.bItems ? BuildItemKindPart(room, part.nNumber, nFlag, pNextRoom, pArea)
                                    : TopicPart(*pArea, part.nNumber));
    return JoinDescriptionParts(parts);
}

CString BuildItemKindPart(const CRoom& room, int32_t nKind, int32_t nFlag, CRoom* pNextRoom,
                          const CNamedArea* pArea)
{
    CString str;
    // All items are added to the same raw text before it is tidied, because tidying strips the
    // markup that marks a reference and its count.
    const bool bUnnamedDoor = AddItemReferences(room, nKind, nFlag, pNextRoom, pArea, str);
    return FinishItemPart(str, bUnnamedDoor, nFlag, pNextRoom);
}

CString BuildItemKindPartAllAreas(const CRoom& room, int32_t nKind, int32_t nFlag, CRoom* pNextRoom)
{
    // One text runs through all areas, so the "door to:" fallback applies only if none of them
    // wrote a reference.
    CString str;
    bool bUnnamedDoor = false;
    for (const auto& pArea : room.m_GetNamedAreas())
        if (AddItemReferences(room, nKind, nFlag, pNextRoom, pArea.get(), str))
            bUnnamedDoor = true;
    return FinishItemPart(str, bUnnamedDoor, nFlag, pNextRoom);
}

CString BuildTopicPartAllAreas(const CRoom& room, int32_t nTopic)
{
    CString str;
    for (const auto& pArea : room.m_GetNamedAreas())
        str += pArea->m_GetSectionCodeText(nTopic);
    return TidyDescriptionPart(str);
}

CString BuildRoomPartsAllAreas(const CRoom& room)
{
    std::vector<CString> parts;
    // Without a next room the "door to:" fallback cannot occur. The result still starts with ", "
    // when it is not empty.
    for (const AreaPart& part : kAreaParts)
        parts.push_back(part.bItems ? BuildItemKindPartAllAreas(room, part.nNumber, 0, nullptr)
                                    : BuildTopicPartAllAreas(room, part.nNumber));
    return JoinDescriptionParts(parts);
}

CString BuildRoomPartsText(const CRoom& room)
{
    return BuildRoomPartsAllAreas(room);
}

// "a", "" and "b" give ", a, b". The comma in front is kept, so callers that start a sentence with
// the result must remove it.
CString JoinDescriptionParts(const std::vector<CString>& parts)
{
    CString str;
    for (const CString& strPart : parts)
        if (!strPart.IsEmpty())
            str += CString(L", ") + strPart;
    return str;
}

// "*2*(radiator*p*" becomes "*2* radiators", with the count left in place, while "*1*(radiator*p*"
// becomes "radiator".
CString TidyDescriptionPart(const CString& strText)
{
    if (strText.IsEmpty())
        return strText;
    CString str = strText;
    // A count of one goes together with its bracket. This must happen before the plural loop,
    // which takes a remaining bracket as the sign of a higher count.
    str.Replace(CString(L"*1*("), CString());
    str.Replace(CString(L")"), CString());
    // Repeated until nothing matches, so that longer runs of stars also shrink to one.
    while (str.Replace(CString(L"**"), CString(L"*")) > 0) {
    }
    str += L" ";
    // "(name*p*" of a reference counted above one takes the plural ending;
    // a plural mark anywhere else just goes.
    for (size_t nAt = str.imp.find(L"*p*"); nAt != std::wstring::npos; nAt = str.imp.find(L"*p*")) {
        CString strLeft = str.Mid(0, nAt);
        const CString strRight = str.Mid(nAt + 3);
        if (strLeft.imp.find(L'(') != std::wstring::npos) {
            // Blanking the bracket also marks this reference as done, so a later plural mark does
            // not take its ending from it.
            strLeft.Replace(CString(L"("), CString(L" "));
            str = strLeft + L"s" + strRight;
        } else {
            str = strLeft + strRight;
        }
    }
    // A reference counted above one whose name holds no plural mark keeps a
    // blank between its count and its name.
    str.Replace(CString(L"*("), CString(L"* "));
    str.Replace(CString(L"("), CString());
    // Comes after the bracket removal, which would otherwise strip the "(s)" again.
    str.Replace(CString(L"~s~"), CString(L"(s)"));
    str.TrimLeftSpaces();
    str.TrimRight();
    return str;
}

CString DoorToFallback(const CString& strText, bool bFlag)
{
    return bFlag && strText.IsEmpty() ? CString(L"door to:") : strText;
}

CString WithoutLeadingCommas(CString strText)
{
    strText.TrimLeftSpaces();
    // Blanks are trimmed again after every comma, so ", , a" comes out as "a".
    while (BeginsWith(strText, L',')) {
        strText = strText.Mid(1);
        strText.TrimLeftSpaces();
    }
    return strText;
}
