// A damaged plan must fail to load with a message or the archive's failure,
// never crash or read freed memory: floors of real rooms are saved, then
// read back with bytes cut off or overwritten.

#include "ArchiveBytes.h"
#include "TestPlan.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <random>
#include <vector>

namespace {

// A floor of 2 x 2 adjoining rooms with a door, saved.
std::vector<unsigned char> SavedFloor()
{
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const int l = col * 3100;
            const int t = row * 3100;
            CRoom* pRoom = pFloor->m_CreateRoom();
            for (const CMPoint& pt :
                 {CMPoint(l, t), CMPoint(l + 3000, t), CMPoint(l + 3000, t + 3000), CMPoint(l, t + 3000)})
                pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(pt);
            pRoom->m_LinkWalls();
            pRoom->m_UpdateWallVectors();
            pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        }
    }
    // A door on the first room's first wall, so item records are damaged too.
    CRoom* pFirst = pFloor->m_GetRoom(0);
    CRoomItem* pDoor = pFirst->m_AppendItem(std::make_unique<testplan::TestDoor>(0));
    pDoor->m_SetRoom(pFirst);
    pDoor->m_SetWall(pFirst->m_GetWall(0));
    pDoor->m_SetWallPos(1500);
    for (int i = 0; i < pFloor->m_GetRoomCount(); ++i)
        pFloor->m_GetRoom(i)->m_RunRecalculation(&plan, &plan.m_Mapping, false);

    testplan::Bytes bytes;
    EXPECT_TRUE(pFloor->m_GetFloorEdit()->m_Save(*bytes.store));
    return bytes.Contents();
}

// Loads the bytes into a fresh plan: the number of rooms and items loaded, or
// -1 when the load failed; the rooms the check dropped (and reported) are
// counted in pnDropped when given.
int LoadFloor(const std::vector<unsigned char>& data, int* pnDropped = nullptr)
{
    testplan::TestPlan plan;
    const int version = CZORData::m_GetCurrentFileVersion();
    plan.m_SetFileVersion(version);
    CFloor* pFloor = plan.m_AddFloor();
    CXMemFile file;
    if (!data.empty())
        file.m_Write(data.data(), static_cast<unsigned int>(data.size()));
    file.m_AppendTerminator();
    file.m_SeekToBegin();
    try {
        CArchive ar(&file, 1);
        if (!pFloor->m_Load(ar, &plan, version).m_IsOK() || !pFloor->m_CheckAfterLoad(&plan, false))
            return -1;
    } catch (const std::exception&) {
        return -1;
    }
    if (pnDropped != nullptr) {
        *pnDropped = 0;
        for (const LoadResult& issue : plan.m_GetLoadIssues())
            *pnDropped += issue.m_strMessage == CString(L"KnownLoadIssue-TestVarious-RoomDropped") ? 1 : 0;
    }
    int nCount = pFloor->m_GetRoomCount();
    for (int i = 0; i < pFloor->m_GetRoomCount(); ++i)
        nCount += static_cast<int>(pFloor->m_GetRoom(i)->m_GetItems().size());
    return nCount;
}

} // namespace

TEST(DamagedFloor, IntactFloorLoads)
{
    EXPECT_EQ(LoadFloor(SavedFloor()), 4 + 1);
}

TEST(DamagedFloor, EveryCutFailsCleanly)
{
    const std::vector<unsigned char> data = SavedFloor();
    ASSERT_GT(data.size(), 100u);
    for (size_t cut = 0; cut < data.size(); cut += 3) {
        const std::vector<unsigned char> part(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(cut));
        // Every record is needed: a floor cut short anywhere fails.
        EXPECT_EQ(LoadFloor(part), -1) << "cut at " << cut << " of " << data.size();
    }
}

TEST(DamagedFloor, OverwrittenBytesNeverCrash)
{
    const std::vector<unsigned char> data = SavedFloor();
    std::mt19937 random(20261214);
    std::uniform_int_distribution<size_t> position(0, data.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    const unsigned char extremes[] = {0x00, 0x7F, 0x80, 0xFF};
    int nFailed = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<unsigned char> damaged = data;
        const int changes = 1 + round % 4;
        for (int i = 0; i < changes; ++i) {
            const size_t at = position(random);
            damaged[at] = round % 2 ? static_cast<unsigned char>(value(random)) : extremes[value(random) % 4];
        }
        // A damaged floor fails, or it holds what was saved: four rooms and
        // the door, never more, never a part of them; a room the check finds
        // unusable (a corner thrown far out) is left out whole and reported.
        int nDropped = 0;
        const int n = LoadFloor(damaged, &nDropped);
        EXPECT_TRUE(n == -1 || n == 4 + 1 || (nDropped > 0 && n >= 4 + 1 - 2 * nDropped && n <= 4 + 1 - nDropped))
            << "round " << round << " gives " << n << " with " << nDropped << " rooms dropped";
        nFailed += n == -1 ? 1 : 0;
    }
    // Both outcomes occur, so that the check above is not an empty one.
    EXPECT_GT(nFailed, 0);
    EXPECT_LT(nFailed, 400);
}
