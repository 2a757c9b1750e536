// A floor record, as the plan loader reads it, into a fresh plan (a version
// and a record, see LoadVersioned). A floor that loads and passes its check
// must save, and what it saved must load and pass again.

#include "FuzzInput.h"
#include "FuzzPlan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzplan::Plan plan;
    CFloor* pFloor = plan.m_AddFloor();
    const bool bLoaded = fuzzinput::LoadVersioned(data, size, [&](CArchive& ar, int32_t nVersion) {
        plan.m_SetFileVersion(nVersion);
        return pFloor->m_Load(ar, &plan, nVersion).m_IsOK();
    });
    if (!bLoaded || !pFloor->m_CheckAfterLoad(&plan, false))
        return 0;

    fuzzplan::Plan again;
    CFloor* pAgain = again.m_AddFloor();
    fuzzinput::SavesAndLoadsAgain(
        "floor", [&](CArchive& ar) { return pFloor->m_GetFloorEdit()->m_Save(ar); },
        [&](CArchive& ar) {
            return pAgain->m_Load(ar, &again, CZORData::kCurrentFileVersion).m_IsOK()
                && pAgain->m_CheckAfterLoad(&again, false);
        });
    return 0;
}
