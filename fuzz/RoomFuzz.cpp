// A room record, as a room list reads it, into a new room on a fresh plan's
// floor (a version and a record, see LoadVersioned). A room that loads and
// passes its check must save, and what it saved must load and pass again.

#include "FuzzInput.h"
#include "FuzzPlan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzplan::Plan plan;
    CRoom* pRoom = plan.m_AddFloor()->m_CreateRoom();
    const bool bLoaded = fuzzinput::LoadVersioned(data, size, [&](CArchive& ar, int32_t nVersion) {
        plan.m_SetFileVersion(nVersion);
        return pRoom->m_Load(ar, &plan, nVersion).m_IsOK();
    });
    if (!bLoaded || !pRoom->m_CheckAfterLoad(&plan))
        return 0;

    fuzzplan::Plan again;
    CRoom* pAgain = again.m_AddFloor()->m_CreateRoom();
    fuzzinput::SavesAndLoadsAgain(
        "room", [&](CArchive& ar) { return pRoom->m_Save(ar); },
        [&](CArchive& ar) {
            return pAgain->m_Load(ar, &again, CZORData::kCurrentFileVersion).m_IsOK()
                && pAgain->m_CheckAfterLoad(&again);
        });
    return 0;
}
