// Compressed tag buffers: any text decodes without harm, a failure with its
// name, and any bytes come back unchanged from both encodings.

#include "FuzzText.h"

#include "documents/XmlDocument.h"
#include "foundation/XFile.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = FuzzText(data, size);
    CXmlDocument doc(text);
    // Every failure is named.
    if (doc.m_Tag2Buffer(L"zorfile") == 0 && doc.m_GetError().IsEmpty())
        std::abort();
    doc.m_Tag2Buffer(L"");
    CXMemFile file;
    doc.m_Tag2File(file, L"zorfile");

    const std::vector<unsigned char> bytes(data, data + size);
    for (bool bCompress : { true, false }) {
        CXmlDocument encoded(L"<zorfile>" + CXmlDocument::m_Buffer2Tag(data, size, bCompress) + L"</zorfile>");
        const size_t count = encoded.m_Tag2Buffer(L"zorfile");
        if (count != bytes.size() || (count > 0 && encoded.m_GetBuffer() != bytes))
            std::abort();
    }
    return 0;
}
