// A plan whose walls the read mends. No wall is over 30 m: the pad refuses
// such a length, and a read shortens such a wall in a file to 10 m and moves
// the walls after it. Here that takes the quick room's wall away from the
// first room it lay against; the plan read back, saved and read again must
// save to the same bytes.

#include "screens/SurveyorRoadFixture.h"

#include "FuzzPlan.h"

#include "foundation/Archive.h"
#include "foundation/XFile.h"

#include "model/Floor.h"

using namespace screenstest;

namespace {

using Bytes = std::vector<unsigned char>;

// The bytes of a plan as the document saves it into a file.
Bytes SavedBytes(CZORData_Edit& plan)
{
    CXMemFile file;
    {
        CArchive ar(&file, 0);
        EXPECT_TRUE(plan.m_SavePlan(ar, false));
    }
    Bytes bytes(static_cast<size_t>(file.m_GetLength()));
    file.m_SeekToBegin();
    if (!bytes.empty())
        file.m_Read(bytes.data(), static_cast<unsigned int>(bytes.size()));
    return bytes;
}

bool ReadInto(fuzzplan::Plan& plan, const Bytes& bytes)
{
    CXMemFile file;
    file.m_Write(bytes.data(), static_cast<unsigned int>(bytes.size()));
    file.m_SeekToBegin();
    CArchive ar(&file, 1);
    return plan.m_LoadPlan(ar, CString(), true, false).IsEmpty();
}

std::vector<CMPoint> Corners(CRoom* pRoom)
{
    std::vector<CMPoint> result;
    for (CNormalWall* pWall : pRoom->m_GetChainWalls())
        result.push_back(pWall->m_GetStart());
    return result;
}

class SurveyorRoadLongWall : public SurveyorRoadFixture {};

} // namespace

TEST_F(SurveyorRoadLongWall, AWallTheReadShortensTakesItsRoomAwayAndTheNeighbourIsCutAsTheNextReadCutsIt)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    // The quick room, current since it was made, runs (2100, 0) ->
    // (2100, -3000) -> (5100, -3000) -> (5100, 0): its first wall lies
    // against the first room's right wall (x 2000, y -3000 to 0).
    CRoom* pQuick = floor()->m_GetRoom(1);
    ASSERT_EQ(Corners(pQuick), (std::vector<CMPoint>{CMPoint(2100, 0), CMPoint(2100, -3000), CMPoint(5100, -3000),
                                                     CMPoint(5100, 0)}));

    // A diagonal at the corner (2100, -3000), a third of the shorter wall
    // (1 m) along either wall.
    m_Interface().m_ClosePlanMenu();
    pressTop(L"angle");
    m_Advance(1000);
    clickAt(view(CMPoint(2400, -2700)));
    ASSERT_EQ(lastStep(), "Add diagonal");
    m_Interface().m_ClosePlanMenu();
    settle();
    ASSERT_EQ(Corners(pQuick), (std::vector<CMPoint>{CMPoint(2100, 0), CMPoint(2100, -2000), CMPoint(3100, -3000),
                                                     CMPoint(5100, -3000), CMPoint(5100, 0)}));

    // "31" on the pad of the wall along y 0, which ends at the first wall,
    // is refused: no wall is over 30 m, and the plan stays as it was.
    CWall* pAlong = wallAt(pQuick, false, 0);
    ASSERT_NE(pAlong, nullptr);
    look();
    pQuick->m_CalcSizeLabelRects(m_Interface().m_GetMapping(), m_Data().m_GetInternalWallThickness(),
                                 m_Data().m_GetExternalWallThickness());
    clickAt(view(pAlong->m_GetNormalWall()->m_GetSizeLabelRect().m_CenterPoint()));
    ASSERT_NE(m_Interface().m_GetMenu(), nullptr) << "the wall's pad";
    typeKeys(u"31");
    enter();
    EXPECT_EQ(lastStep(), "Add diagonal");
    pQuick = floor()->m_GetRoom(1);
    ASSERT_EQ(Corners(pQuick), (std::vector<CMPoint>{CMPoint(2100, 0), CMPoint(2100, -2000), CMPoint(3100, -3000),
                                                     CMPoint(5100, -3000), CMPoint(5100, 0)}));
    pAlong = wallAt(pQuick, false, 0);
    ASSERT_NE(pAlong, nullptr);

    // A plan file may still hold one (written by another program, or
    // damaged): made here as the unchecked length made it, its start, the
    // far wall with it, moved to x 33100.
    CNormalWall* pLong = pAlong->m_GetNormalWall();
    pLong->m_SetEnteredLength(m_Data().m_GetBounds().m_CenterPoint(), 31000, m_Data().m_GetInternalWallThickness(),
                              true, true);
    pQuick->m_UpdateWallVectors();
    pQuick->m_Recalculate(&m_Data(), m_Interface().m_GetMapping());
    m_Data().m_RecalculateFloors();
    ASSERT_EQ(Corners(pQuick), (std::vector<CMPoint>{CMPoint(2100, 0), CMPoint(2100, -2000), CMPoint(3100, -3000),
                                                     CMPoint(33100, -3000), CMPoint(33100, 0)}));
    snapshot("longwall-typed");

    // The read shortens the 31 m wall to 10 m from its start: its end, and
    // the first wall with it, moves 21 m to x 23100, away from the first
    // room. The first room's right wall then lies against no wall.
    fuzzplan::Plan loaded;
    ASSERT_TRUE(ReadInto(loaded, SavedBytes(m_Data())));
    CFloor* pFloor = loaded.m_GetCurrentFloor();
    ASSERT_EQ(pFloor->m_GetRoomCount(), 2);
    EXPECT_EQ(Corners(pFloor->m_GetRoom(1)),
              (std::vector<CMPoint>{CMPoint(23100, 0), CMPoint(23100, -2000), CMPoint(3100, -3000),
                                    CMPoint(33100, -3000), CMPoint(33100, 0)}));
    CWall* pRight = wallAt(pFloor->m_GetRoom(0), true, 2000);
    ASSERT_NE(pRight, nullptr);
    const CNormalWall* pRightWall = pRight->m_GetNormalWall();
    ASSERT_EQ(pRightWall->m_GetSectionCount(), 1);
    EXPECT_EQ(pRightWall->m_GetSection(0)->m_GetAdjoiningWall(), nullptr);

    // Saved and read again, it saves to the same bytes.
    const Bytes again = SavedBytes(loaded);
    fuzzplan::Plan reloaded;
    ASSERT_TRUE(ReadInto(reloaded, again));
    EXPECT_TRUE(SavedBytes(reloaded) == again) << "the plan read back saves to other bytes when read again";
}
