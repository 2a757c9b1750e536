// The XML text layer's readers over any text: the element search and both
// attribute-list readers. The first line of the input is the element name.

#include "FuzzText.h"

#include "documents/XmlDocument.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString input = FuzzText(data, size);
    const int lineEnd = input.Find(L'\n');
    const CString name = lineEnd < 0 ? CString(L"a") : input.LeftChars(lineEnd);
    const CString text = lineEnd < 0 ? input : input.Mid(static_cast<size_t>(lineEnd) + 1);

    CString content;
    CString attributes;
    const int pos = CXmlDocument::m_FindElement(text, name, content, attributes);
    if (pos >= text.GetLength() || (pos < 0 && !(content.IsEmpty() && attributes.IsEmpty())))
        std::abort();
    if (content.GetLength() > text.GetLength() || attributes.GetLength() > text.GetLength())
        std::abort();

    XmlAttributes list;
    CXmlDocument::m_ReadAttributes(attributes, list);
    CXmlDocument::m_ReadAttributes(text, list);
    XmlAttributes tagList;
    if (CXmlDocument::m_ReadTagAttributes(content, tagList) != static_cast<int>(tagList.size()))
        std::abort();

    CXmlDocument doc(text);
    if (doc.m_GetElementText(name) != content)
        std::abort();
    return 0;
}
