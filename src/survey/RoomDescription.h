#pragma once

// The description of a room in the style of a property particulars sheet:
// how the room is entered ("Hall to:"), its title in bold capitals with its
// size, then the body, which walks the room's named areas through the topics
// chosen for them and the room's fixtures, counted and pluralised, and ends
// with the door to the next room ("door to:"), so that the descriptions of
// consecutive rooms read as one text. Free functions over a room; nothing is
// kept between calls.

#include "foundation/CString.h"

#include "model/Forward.h"

#include <cstdint>
#include <vector>

// Entry line, title line and body; empty for a room without a title or with
// a placeholder title "(...)", unless it is a side of the house.
CString BuildRoomDescription(const CRoom& room);

// The stored body text, else the side-of-house topics (empty for other
// rooms): the body shown with the room's title on the plan.
CString GetRoomBodyText(const CRoom& room);
// The stored body text, else the body built from the room's areas: the
// body of the property export.
CString GetRoomExportBody(const CRoom& room);
CString BuildRoomBody(const CRoom& room);
CString BuildSideOfHouseBody(const CRoom& room);
CString BuildSingleAreaBody(const CRoom& room);
CString BuildMultiAreaBody(const CRoom& room);

// The twenty parts of one named area in their fixed order, joined.
CString BuildAreaParts(const CRoom& room, int32_t nFlag, CRoom* pNextRoom, const CNamedArea* pArea);
// The room's items of the kind in the area (or in every area), not made
// with the room, counted and pluralised. With flag 1 the door to the next
// room is left out; with flag 0 only that door is named.
CString BuildItemKindPart(const CRoom& room, int32_t nKind, int32_t nFlag, CRoom* pNextRoom,
                          const CNamedArea* pArea);
CString BuildItemKindPartAllAreas(const CRoom& room, int32_t nKind, int32_t nFlag, CRoom* pNextRoom);
// The texts chosen for the topic in every named area of the room.
CString BuildTopicPartAllAreas(const CRoom& room, int32_t nTopic);
// The twenty parts over all areas together, joined, untidied; what a door
// into a cupboard room adds to its own description.
CString BuildRoomPartsAllAreas(const CRoom& room);
CString BuildRoomPartsText(const CRoom& room);

// ", " + text for every non-empty text in order.
CString JoinDescriptionParts(const std::vector<CString>& parts);
// Item references and topic texts made readable: counts before their
// names, plural endings placed, leftover markup removed.
CString TidyDescriptionPart(const CString& strText);
// "door to:" when the flag is set and the text is empty, else the text.
CString DoorToFallback(const CString& strText, bool bFlag);
// The text without the leading blanks and commas that joined parts leave.
CString WithoutLeadingCommas(CString strText);
