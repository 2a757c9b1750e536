// The markup tree parser over any text, and the tree's writer, copy and
// searches over whatever it built.

#include "FuzzText.h"

#include "documents/MarkupNode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = FuzzText(data, size);
    MarkupNode root;
    const int32_t consumed = root.m_Parse(text, nullptr);
    if (consumed < 0 || static_cast<size_t>(consumed) > size)
        std::abort();

    const CString written = root.m_Write();
    std::unique_ptr<MarkupNode> pCopy = root.m_Clone();
    if (pCopy->m_Write() != written)
        std::abort();
    root.m_FindDescendant(L"TextBlock");
    root.m_FindDescendantWith(L"Grid", L"Name", L"");
    root.m_GetText();
    pCopy->m_RemoveFirstChild();

    // What the writer gives parses again, with a parent taking leading text.
    MarkupNode parent;
    MarkupNode again;
    again.m_Parse(written, &parent);
    return 0;
}
