#pragma once

// The description tables embedded in the program: the fixed list of table
// keys and the lookup of a table's text by key.

#include "foundation/CString.h"

#include <vector>

// The 96 lower-case keys in alphabetical order; the description contents
// create one section per key.
std::vector<CString> GetDescriptionTableKeys();

// The table text for the key, compared after lower-casing it; an empty text
// for a key without a table (11 keys of the list have none).
CString GetDescriptionTableText(const CString& strKey);
