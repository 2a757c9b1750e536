#pragma once

// The in-band markup of phrase texts and composed descriptions, rewritten
// between the forms a text takes: as written in a table, as shown in the
// phrase panel, as handed to the sentence composer, and as drawn on the plan.
//
//   "(s)"  plural ending as written     "~s~"  plural ending, shown as "(s)"
//   "*s*"  plural ending for composing  "*o*" "*c*"  parentheses for composing
//   "*p*"  plural phrase                "*w*"  phrase heading a list
//   "*1*" to "*9*"  number placeholders  "<+b>" "<-b>"  bold text

#include "foundation/CString.h"

#include "items/Forward.h"
#include "model/Forward.h"
#include "survey/Forward.h"

#include <cstdint>

// The phrase as the panel shows it: its sub-link text when it has one, else
// its text, without markup; a one-character text gets a blank either side.
CString PhrasePanelText(const CContentsItemBase& item);

// The text measured to lay a phrase out: the phrase text (never the sub-link
// text) without markup, followed by one blank.
CString PhraseMeasureText(const CContentsItemBase& item);

// A composed description ready to draw on the plan: list, plural and bold
// marks removed, "~s~" shown as "(s)", the first letter capitalised.
CString StripDescriptionMarkup(const CString& strText);

// "*1*" removed, "*2*" to "*9*" written as words.
CString ReplaceNumberPlaceholders(const CString& strText);

// Adds the item's reference "(name)" to a room description text, or counts
// up the one already there. Returns whether the item gave no name and is a
// door (the room builder then falls back on a plain "door to").
bool AddItemReference(const CRoomItem& item, CString& strText, CRoom* pNextRoom, int32_t nFlag);
