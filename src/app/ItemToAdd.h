#pragma once

// The room item a palette button adds: made by the palette page, handed to
// the interface, and read by the add-item mode and the room-item creation.

#include "foundation/CString.h"

#include <cstdint>
#include <map>

struct ItemToAdd {
    // Room-item kind to create (2 radiators, 3 stairs, 6 doors, ...).
    int32_t m_nKind = 0;
    // Subtype within the kind (doors: 0 single ... 5 folding); -1 none.
    int32_t m_nSubType = -1;
    // Picture name of the item.
    CString m_strImage;
    // Page shown in the top toolbar while the item is placed.
    CString m_strPlacingPage;
    // Symbol or shape of the symbol library.
    CString m_strSymbol;
    // Side of a shaped staircase ("rear", "left", ...).
    CString m_strStairsSide;
    // Above 0 it replaces the stairs' default count (2 or 3 for T-shapes).
    int32_t m_nStairsCount = 1;
    bool m_bStairsOptionA = false;
    bool m_bStairsOptionB = false;
    // Above 0: the created item's property flags word becomes 1.
    int32_t m_nFlag = 0;
    // Set by the energy-survey palette.
    bool m_bEnergy = false;
    // Option flags of the palette entry; a custom symbol item takes its mode
    // from them (2 with the first, else 1 with the second, else 3).
    bool m_bOption4 = false;
    bool m_bOption5 = false;
    // Placed at once at the pointer instead of showing a ghost.
    bool m_bPlaceAtOnce = false;
    std::map<CString, CString> m_Properties;

    // The value of the property, or an empty text.
    CString m_GetProperty(const CString& strName) const
    {
        const auto it = m_Properties.find(strName);
        return it == m_Properties.end() ? CString() : it->second;
    }
};
