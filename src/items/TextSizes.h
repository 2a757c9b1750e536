#pragma once

// The plan-wide record of label text heights, held by the plan root and
// stored in the plan header (size index, then custom height). Room and floor
// titles, window and door labels ask it for the height of their text in plan
// units. The user picks one of five standard sizes (the size index) or sets
// a custom height.

#include <cstdint>

class CTextSizes {
public:
    // Label kinds: 0 titles, 1 labels, 2 small labels.
    static constexpr int kSizeCount = 5;

    CTextSizes();

    // The height of a label kind in plan units.
    int32_t m_GetTextHeight(int nKind) const;
    int32_t m_GetCustomHeight() const { return m_nCustomHeight; }
    // Stores the value only; the derived heights stay until m_Recalculate.
    void m_SetCustomHeight(int32_t nHeight) { m_nCustomHeight = nHeight; }
    int32_t m_GetSizeIndex() const { return m_nSizeIndex; }
    // Stores the index, brought into 0..4 (a damaged plan may hold any
    // number), and recomputes the derived heights.
    void m_SetSizeIndex(int32_t nIndex);
    void m_Recalculate();
    int32_t m_GetTitleHeight() const { return m_nTitleHeight; }
    int32_t m_GetTitleHeight2() const { return m_nTitleHeight2; }
    int32_t m_GetTitleHeight3() const { return m_nTitleHeight3; }

private:
    int32_t m_LabelCodes[kSizeCount] = {2, 4, 6, 9, 12};
    int32_t m_SmallLabelCodes[kSizeCount] = {2, 3, 5, 7, 10};
    int32_t m_nCustomHeight = 0;
    int32_t m_nSizeIndex = 3;
    int32_t m_nTitleHeight = 0;
    int32_t m_nTitleHeight2 = 0;
    int32_t m_nTitleHeight3 = 0;
};
