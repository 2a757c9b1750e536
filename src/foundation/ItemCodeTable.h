#pragma once

// The two-key shortcuts that pick a button of an item palette: the first key
// chooses the palette (B the basins, D the doors), the second its button. A
// row's keys are the two key texts joined by ","; the row taken when only the
// first key has been typed carries ";default=1" after its second key. Its
// target is the palette page's name, "/" and the button's element name.

#include <span>

struct ItemCodeRow {
    const wchar_t* pszKeys;
    const wchar_t* pszTarget;
};

class ItemCodeTable {
public:
    ItemCodeTable() = delete;

    // Every row, palette by palette.
    static std::span<const ItemCodeRow> m_GetRows();
};
