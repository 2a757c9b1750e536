#pragma once

// What the page render tests share: the texts of a laid-out tree, a
// colour compared within a tolerance, and the contrast of two colours.

#include "ui/UIEltContainer.h"
#include "ui/UIEltObject.h"

#include <algorithm>
#include <cmath>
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

// Relative luminance of a drawing colour (0x00BBGGRR), as the web's
// accessibility guidelines define it.
inline double Luminance(int nColour)
{
    auto channel = [](int n) {
        const double c = n / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(nColour & 0xFF) + 0.7152 * channel((nColour >> 8) & 0xFF) +
           0.0722 * channel((nColour >> 16) & 0xFF);
}

// The contrast ratio of two drawing colours, 1 to 21.
inline double Contrast(int nA, int nB)
{
    const double a = Luminance(nA), b = Luminance(nB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace screenstest
