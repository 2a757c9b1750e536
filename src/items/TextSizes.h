#pragma once

// The label text-size record that the plan root holds by value. Room items
// read and change it; only the custom height is settled by the plan model,
// which gives every new record a custom height of 0 (the plan default).

#include <cstdint>

class CTextSizes {
public:
    CTextSizes() = default;

    int32_t m_GetCustomHeight() const { return m_nCustomHeight; }
    void m_SetCustomHeight(int32_t nHeight) { m_nCustomHeight = nHeight; }

private:
    int32_t m_nCustomHeight = 0;
};
