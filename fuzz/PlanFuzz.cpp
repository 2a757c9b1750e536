// A whole plan archive, as a file, a document or an undo snapshot holds it,
// read into a fresh document. The reader must answer every input with a
// result and never throw; a plan it loads must hold no id twice and must
// save, what it saved must load again, and that plan must save to the very
// same bytes.

#include "FuzzInput.h"
#include "FuzzPlan.h"

namespace {

using Document = fuzzplan::Plan;

CString LoadInto(Document& plan, CXFile& file)
{
    CArchive ar(&file, 1);
    return plan.m_LoadPlan(ar, CString(), true, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<CXMemFile> pFile = fuzzinput::MemoryFile(data, size);
    Document plan;
    if (!LoadInto(plan, *pFile).IsEmpty())
        return 0;
    // Walls, rooms and items are found by their ids, floors by their
    // numbers: a loaded plan holds none twice.
    if (plan.m_FindDuplicateWalls() || plan.m_FindDuplicateRooms() || plan.m_FindDuplicateItems() ||
        plan.m_FindDuplicateFloors())
        fuzzinput::Finding("a loaded plan holds an id twice");

    const std::vector<unsigned char> saved =
        fuzzinput::Saved("plan", [&](CArchive& ar) { return plan.m_SavePlan(ar, false); });
    std::unique_ptr<CXMemFile> pSaved = fuzzinput::MemoryFile(saved);
    Document again;
    if (!LoadInto(again, *pSaved).IsEmpty())
        fuzzinput::Finding("a saved plan does not load");
    if (fuzzinput::Saved("plan", [&](CArchive& ar) { return again.m_SavePlan(ar, false); }) != saved)
        fuzzinput::Finding("a plan saved, loaded and saved again gives other bytes");
    return 0;
}
