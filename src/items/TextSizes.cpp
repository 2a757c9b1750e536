#include "items/TextSizes.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t kTitleHeights[CTextSizes::kSizeCount] = {118, 178, 235, 356, 475};

// The height of a label size code.
int32_t CodeHeight(int32_t nCode)
{
    switch (nCode) {
    case 5:
        return 178;
    case 6:
        return 214;
    case 8:
        return 283;
    default:
        return nCode * 214 / 6;
    }
}

} // namespace

CTextSizes::CTextSizes()
{
    m_Recalculate();
}

int32_t CTextSizes::m_GetTextHeight(int nKind) const
{
    if (m_nCustomHeight > 0) {
        // In 64 bits: a custom height read from a damaged plan may be huge.
        const int64_t c = m_nCustomHeight;
        if (nKind == 0)
            return static_cast<int32_t>(std::min<int64_t>(c * 4 / 3, INT32_MAX));
        if (nKind == 2)
            return static_cast<int32_t>(c * 5 / 6);
        return m_nCustomHeight;
    }
    // The setter keeps the index in range; the check guards the tables.
    const int i = std::clamp<int32_t>(m_nSizeIndex, 0, kSizeCount - 1);
    if (nKind == 0)
        return kTitleHeights[i];
    if (nKind == 2)
        return CodeHeight(m_SmallLabelCodes[i]);
    return CodeHeight(m_LabelCodes[i]);
}

void CTextSizes::m_SetSizeIndex(int32_t nIndex)
{
    m_nSizeIndex = std::clamp<int32_t>(nIndex, 0, kSizeCount - 1);
    m_Recalculate();
}

void CTextSizes::m_Recalculate()
{
    m_nTitleHeight = m_GetTextHeight(0);
    // In 64 bits: the title height follows a custom height of any size.
    m_nTitleHeight2 = static_cast<int32_t>(int64_t{m_nTitleHeight} * 3 / 5);
    m_nTitleHeight3 = static_cast<int32_t>(int64_t{m_nTitleHeight2} * 3 / 5);
}
