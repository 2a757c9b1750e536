#pragma once

// Guessing the kind of a room from the words of its name: "Master Bedroom"
// is a bedroom, "Kitchen/Diner" a kitchen that counts as habitable,
// "Cloakroom" a WC. Names are compared in a normalised form (lower case,
// separators as blanks, one blank at each end) against keywords written
// with blanks around them, so that whole words match.

#include "foundation/CString.h"

#include <vector>

// One category of the classification and the keywords that select it.
struct RoomNameCategory {
    CString m_strName;
    std::vector<CString> m_Keywords;
};

// Lower case; "/", "." and "-" become blanks; runs of blanks are halved once;
// a blank in front and one behind.
CString NormaliseRoomName(const CString& strName);
// Whether the text contains one of the keywords (case-sensitive).
bool ContainsAnyKeyword(const std::vector<CString>& keywords, const CString& strText);
// The first category, in table order, with a keyword in the name; empty
// when none matches.
CString ClassifyRoomName(const CString& strName);
bool IsBalconyName(const CString& strName);
bool IsFittedKitchenName(const CString& strName);
bool IsEnSuiteName(const CString& strName);
