// A floor record, as the plan loader reads it, into a fresh plan (a version
// and a record, see LoadVersioned). A floor that loads and passes its check
// rebuilds its perimeter, taking over the stored heat-loss sections, and
// must save; what it saved must load and pass again.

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
    // The perimeter is rebuilt from the rooms and takes over the stored
    // heat-loss sections; the energy totals then read its lengths.
    if (const CPerimeter* pPerimeter = pFloor->m_GetPerimeter(plan.m_GetMapping(), true, 1)) {
        for (int32_t nType = HLT_HEATLOSS; nType <= HLT_GLAZED; ++nType)
            pPerimeter->m_GetSectionLength(-1, nType, false);
        pPerimeter->m_GetHeatLossLength(plan.m_GetMapping(), -1);
    }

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
