#pragma once

// The embedded description tables as the build makes them from the table
// files: each table's key and its UTF-8 bytes, in alphabetical order of keys.

#include <cstddef>

struct DescriptionTableData {
    const char* pszKey;
    const unsigned char* pBytes;
    size_t nSize;
};

extern const DescriptionTableData kDescriptionTableData[];
extern const size_t kDescriptionTableDataCount;
