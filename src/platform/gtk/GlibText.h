#pragma once

// GLib's and GTK's texts are UTF-8; a text that is not (or none) becomes
// the empty text.

#include "foundation/CString.h"
#include "foundation/Text.h"

#include <exception>

inline CString TextFromGlib(const char* pText)
{
    try {
        return Text::m_FromUtf8(pText ? pText : "");
    } catch (const std::exception&) {
        return CString();
    }
}
