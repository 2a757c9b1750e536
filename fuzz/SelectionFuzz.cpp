// The sentence composer and the splitting of sub-descriptions over any
// selection text, as a damaged plan may store one: both end, and the split
// never makes a text longer.

#include "FuzzText.h"

#include "survey/Contents.h"
#include "survey/DescriptionComposer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CContents contents;
    if (!contents.m_IsLoaded())
        contents.m_Load();
    const CString text = FuzzText(data, size);
    ComposeDescription(contents, text);
    for (const wchar_t* pszKey : {L"Walls!Points! 5", L"a", L""}) {
        const auto [rest, inner] = SplitSubDescription(text, CString(pszKey));
        if (rest.GetLength() > text.GetLength() || inner.GetLength() > text.GetLength())
            std::abort();
    }
    return 0;
}
