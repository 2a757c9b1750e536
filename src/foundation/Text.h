#pragma once

// Static text utilities: string operations, number, length and area texts,
// colours, HTML entities, postcodes, dates and UTF-8.

#include "foundation/CString.h"

#include <cstdint>
#include <string>
#include <vector>

class Text {
public:
    Text() = delete;

    // ---- string operations, colours, entities, postcodes, dates, UTF-8 ----
    // ---- end string operations ----

    // ---- numbers, lengths and areas ----
    // ---- end numbers ----
};
