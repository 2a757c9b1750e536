// The JSON reader over UTF-8 text (options blocks and command arguments
// arrive as UTF-8), and the lookups its consumers make in the tree.

#include "FuzzInput.h"

#include "foundation/Json.h"
#include "foundation/Text.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CString text;
    const bool bText = fuzzinput::Answered([&] {
        text = Text::m_FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
        return true;
    });
    if (!bText)
        return 0;
    std::unique_ptr<CJsonNode> pRoot = std::make_unique<CJsonNode>();
    ParseJsonText(pRoot, text);

    // Every node is visited without recursion, as the consumers walk it.
    std::vector<const CJsonNode*> pending = {pRoot.get()};
    while (!pending.empty()) {
        const CJsonNode* pNode = pending.back();
        pending.pop_back();
        FindJsonChild(*pNode, CString(L"index"));
        FindJsonChildInt(*pNode, CString(L"id"));
        for (const auto& pChild : pNode->m_Children)
            pending.push_back(pChild.get());
    }
    return 0;
}
