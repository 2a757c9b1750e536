#pragma once

// Keeps the images folder in step with the picture pack: the folder is
// written anew when it is missing or its "hash.txt" does not hold the
// pack's hash. "hash.txt" is written only once every picture is in place,
// so an unpack that fails is logged and tried again at the next start.

#include "foundation/CString.h"

#include <cstdint>

class ImagesFolder {
public:
    ImagesFolder() = delete;

    // True when the folder was written (false also when unpacking failed).
    static bool m_Check(const CString& strFolder, const CString& strPackText);
    // h = h * 33 + code over the text, read as a signed 32-bit number.
    static int32_t m_PackHash(const CString& strPackText);
    // The number in the folder's "hash.txt" (decimal, or hexadecimal after
    // "0x"); 0 when it is missing or empty.
    static int32_t m_StoredHash(const CString& strFolder);
};
