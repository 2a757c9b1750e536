#pragma once

// Fuzz input as text: every byte becomes one character, so that every
// input is a text and no input is rejected by a UTF-8 decoder first.

#include "foundation/CString.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline CString FuzzText(const uint8_t* data, size_t size)
{
    return CString(std::wstring(data, data + size));
}
