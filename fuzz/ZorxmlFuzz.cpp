// The document container as a file holds it, and the same text as a
// calling application's pending "<zoropen>" request, each opened into a
// fresh document. Every input must be answered; a plan that opens must
// save and load again.

#include "FuzzInput.h"
#include "FuzzPlan.h"
#include "FuzzText.h"
#include "documents/FakeHost.h"

#include "documents/ZORDataEdit.h"

namespace {

using Document = fuzzplan::Plan;

void SavesAndLoadsAgain(Document& plan)
{
    if (!plan.m_IsDocumentOpen())
        return;
    const std::vector<unsigned char> saved =
        fuzzinput::Saved("zorxml", [&](CArchive& ar) { return plan.m_SavePlan(ar, false); });
    std::unique_ptr<CXMemFile> pSaved = fuzzinput::MemoryFile(saved);
    Document again;
    CArchive ar(pSaved.get(), 1);
    if (!again.m_LoadPlan(ar, CString(), true, false).IsEmpty())
        fuzzinput::Finding("an opened plan does not load after saving");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = FuzzText(data, size);
    {
        fakehost::Host host;
        Document plan;
        plan.m_SetHost(&host);
        fuzzinput::Answered([&] { return plan.m_OpenContainerText(CString(L"fuzz.zorxml"), text, true); });
        SavesAndLoadsAgain(plan);
    }
    {
        fakehost::Host host;
        host.m_NewRequest(CString(L"new?") + text);
        Document plan;
        plan.m_SetHost(&host);
        fuzzinput::Answered([&] {
            return plan.m_OpenFile(CString(L"auto"), CString(L"<zoropen>") + text + L"</zoropen>");
        });
        SavesAndLoadsAgain(plan);
    }
    return 0;
}
