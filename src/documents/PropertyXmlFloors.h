#pragma once

// The floors, sides of the house and rooms of the property XML: one "FLOOR"
// per floor with its rooms and, in energy-survey mode, its energy data
// ("FLOOREPC"), one "SIDEOFHOUSE" per side of the main floor with the
// external rooms on that side, and the "ROOM" element with its energy data
// ("ROOMEPC"). Item choices are written as brace lists.

#include "foundation/CString.h"

#include "documents/Forward.h"
#include "model/Forward.h"

class CZORMapping;

// nPosition counts the floors from 0; nLevel is the floor's level relative to
// the main floor (the property export passes it on; the title needs it).
void WriteFloorElement(CXmlWriter& writer, CZORMapping* pMapping, CFloor& floor, int nPosition, int nLevel,
                       bool bEPC);
void WriteFloorEpcElement(CXmlWriter& writer, CFloor& floor, CZORMapping* pMapping);
// Writes nothing when the floor has no external room on the side and the
// side's contents are empty.
void WriteSideOfHouse(CXmlWriter& writer, CFloor& floor, int nSide, bool bEPC);
// The side's part of the "OUTSIDE" text: the side's description and those of
// the floor's external rooms on that side, tidied.
CString BuildSideOutsideText(CFloor& floor, int nSide);
void WriteRoomElement(const CRoom& room, CXmlWriter& writer, const CString& strPosition, bool bEPC);
void WriteRoomEpcElement(const CRoom& room, CXmlWriter& writer);
// One "ATTRIBS" brace list per item of the area whose choices are not empty,
// its values named after the item's description kind in capitals.
void WriteAreaAttributes(const CNamedArea& area, CXmlWriter& writer);
// A text of "{value}" groups as a list element holding one item element per
// group; nothing for an empty text. A last group without its "}" ends the
// list.
void WriteBraceList(CXmlWriter& writer, const CString& strListName, const CString& strText,
                    const CString& strItemName);
