#pragma once

// An area as one signed 64-bit count of square millimetres. Its texts (square
// metres) are Text::m_Area2String and Text::m_AddSquareMetres.

#include <cstdint>

class CArea {
public:
    constexpr CArea() = default;
    constexpr explicit CArea(int64_t squareMM)
        : m_llSquareMM(squareMM)
    {
    }

    constexpr int64_t m_GetSquareMM() const { return m_llSquareMM; }

private:
    int64_t m_llSquareMM = 0;
};
