#pragma once

// Percent-decoding of the text of an address: "%XX" escapes become bytes,
// and the bytes are read as UTF-8.

#include "foundation/CString.h"

#include <string>

class PercentDecoding {
public:
    enum class Result { Ok, BadEscape, NotUtf8 };
    // The bytes from nFrom on, decoded; strOut is empty unless Ok. A "%"
    // not followed by two hex digits is a bad escape.
    static Result m_Decode(const std::string& strBytes, size_t nFrom, CString& strOut);
};
