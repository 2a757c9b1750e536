#pragma once

// What the page render tests share: the texts of a laid-out tree and a
// colour compared within a tolerance.

#include "ui/UIEltContainer.h"
#include "ui/UIEltObject.h"

#include <cstdlib>
#include <vector>

namespace screenstest {

// The texts of the tree in page order.
inline void CollectTexts(UIEltContainer& container, std::vector<CString>& texts)
{
    for (int i = 0; i < container.m_GetChildCount(); ++i) {
        CUIEltObject* pChild = container.m_GetChild(i);
        if (pChild->m_AsText() && !pChild->m_GetDisplayText().IsEmpty())
            texts.push_back(pChild->m_GetDisplayText());
        CollectTexts(*pChild, texts);
    }
}

// Red, green and blue of a drawing colour (0x00BBGGRR) each within the
// tolerance of the expected one.
inline bool Near(int nColour, int nExpected, int nTolerance = 24)
{
    for (int shift : {0, 8, 16})
        if (std::abs(((nColour >> shift) & 0xFF) - ((nExpected >> shift) & 0xFF)) > nTolerance)
            return false;
    return true;
}

} // namespace screenstest
