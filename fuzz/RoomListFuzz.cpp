// A room-list record into the rooms of a fresh plan's floor, checked as the
// floor checks its lists after a load (a version and a record, see
// LoadVersioned). A list that loads and passes its check must save, and what
// it saved must load and pass again.

#include "FuzzInput.h"
#include "FuzzPlan.h"

namespace {

// The load and the check, with the first room as the main room.
bool LoadList(CArchive& ar, fuzzplan::Plan& plan, int32_t nVersion)
{
    plan.m_SetFileVersion(nVersion);
    CFloor* pFloor = plan.m_GetFloor(0);
    RoomList& rooms = pFloor->m_GetRooms();
    if (!RoomList::m_Load(ar, pFloor, &rooms, &plan, nVersion).m_IsOK())
        return false;
    const int32_t nMainId = rooms.m_IsEmpty() ? -1 : rooms.m_GetAt(0)->m_GetId();
    return RoomList::m_Check(&plan, &rooms, nMainId);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzplan::Plan plan;
    CFloor* pFloor = plan.m_AddFloor();
    if (!fuzzinput::LoadVersioned(data, size,
                                  [&](CArchive& ar, int32_t nVersion) { return LoadList(ar, plan, nVersion); }))
        return 0;

    fuzzplan::Plan again;
    again.m_AddFloor();
    fuzzinput::SavesAndLoadsAgain(
        "room list", [&](CArchive& ar) { return RoomList::m_Save(&pFloor->m_GetRooms(), &plan, ar); },
        [&](CArchive& ar) { return LoadList(ar, again, CZORData::kCurrentFileVersion); });
    return 0;
}
