/*
 * Joins the picture pack's pieces, in order, into one wide text for the caller.
 */
#include "platform/generated/GeneratedDataIpad.h"

#include "platform/generated/ImagePackData.h"

#include <cstring>

CString CGeneratedData_ipad::m_GetImagePackText() const
{
    // The lengths are added up first, so the text gets its memory in one reservation before the
    // copying starts.
    size_t nLength = 0;
    for (size_t i = 0; i < kImagePackPieceCount; ++i)
        nLength += std::strlen(kImagePackPieces[i]);
    std::wstring text;
    text.reserve(nLength);
    // The pack text is ASCII (a digit header and base64).
    for (size_t i = 0; i < kImagePackPieceCount; ++i)
        for (const char* p = kImagePackPieces[i]; *p; ++p)
            text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    return CString(std::move(text));
}
