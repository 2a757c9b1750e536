/*
 * Checks the passes a floor makes over its rooms: area sums, survey totals, counts, alignment,
 * rays, wall checks and moves. Floor sets up a plan with one floor and adds titled rooms to it,
 * and the tests compare the floor's answers with values from the rooms or with coordinates that
 * can be worked out by hand. Expected areas come from the rooms themselves, so the area tests
 * check which rooms are summed and not how one room is measured. The wall checks also read
 * m_Problems, which grows over the calls made on one floor, so the counts there depend on the
 * calls before.
 */
#include "TestPlan.h"

#include "foundation/Json.h"
#include "documents/PlanObjects.h"
#include "survey/EPCTotals.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace testplan;

namespace {

struct Floor {
    TestPlan plan;
    // The cast is not checked, so TestPlan has to make its floors as TestFloor. The wall checks
    // read m_Problems through this type.
    TestFloor* pFloor = static_cast<TestFloor*>(plan.m_AddFloor());
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    CRoom* m_Room(const std::vector<CMPoint>& corners)
    {
        return AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(), corners);
    }
    CRoom* m_Rect(int l, int t, int r, int b) { return m_Room({{l, t}, {r, t}, {r, b}, {l, b}}); }
};

constexpr int kFullArea = 7;

} // namespace

TEST(FloorAreas, RoomsTakenByPartGroupAndKind)
{
    Floor f;
    CRoom* pMain = f.m_Rect(0, 0, 4000, 3000);
    CRoom* pLoft = f.m_Rect(5000, 0, 8000, 3000);
    CRoom* pGarage = f.m_Rect(9000, 0, 12000, 3000);
    CRoom* pAnnex = f.m_Rect(13000, 0, 15000, 3000);
    CRoom* pPatio = f.m_Rect(0, 4000, 2000, 6000);
    // The loft lies in the roof and in building part 1, the garage is in area group 2, the annex
    // in group 4 and part 4, and the patio is external. The main room keeps the defaults, so that
    // the sums below differ by known rooms.
    pLoft->m_SetRoomInRoof(1);
    pLoft->m_SetBuildingPart(1);
    pGarage->m_SetInSquareArea(2);
    pAnnex->m_SetInSquareArea(4);
    pAnnex->m_SetBuildingPart(4);
    pPatio->m_SetExternalRoom(true);
    const auto area = [](const CRoom* p) { return p->m_GetArea(kFullArea); };
    ASSERT_GT(area(pMain), 0);

    // Counted: not building part 4, not external.
    EXPECT_EQ(f.pFloor->m_GetTotalArea(-1), area(pMain) + area(pLoft) + area(pGarage));
    // A part number restricts the sum to that part, while -1 takes the parts together.
    EXPECT_EQ(f.pFloor->m_GetTotalArea(1), area(pLoft));
    // The main square-area group, external rooms left out, part 4 kept.
    EXPECT_EQ(f.pFloor->m_GetFloorArea(-1), area(pMain) + area(pLoft));
    EXPECT_EQ(f.pFloor->m_GetRoomInRoofArea(-1), area(pLoft));
    // The only room in the roof belongs to part 1, so part 0 has none.
    EXPECT_EQ(f.pFloor->m_GetRoomInRoofArea(0), 0);
    // The annex is missing from the total because of its building part, but its area group still
    // counts it.
    EXPECT_EQ(f.pFloor->m_GetAreaGroupArea(4), area(pAnnex));

    EXPECT_EQ(f.pFloor->m_GetAreaGroups(), (std::vector<int32_t>{2, 4}));
    // The first custom name belongs to group 7, which the annex is moved to next. With just one
    // name in the list, group 8 has none and gives an empty text, as group 0 does.
    f.plan.m_GetCustomAreaNames().push_back(CString(L"Stables"));
    pAnnex->m_SetInSquareArea(7);
    const auto totals = f.pFloor->m_GetAreaGroupTotals(&f.plan);
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0], std::make_pair(CString(L"Garages"), area(pGarage)));
    EXPECT_EQ(totals[1], std::make_pair(CString(L"Stables"), area(pAnnex)));
    EXPECT_EQ(f.plan.m_GetAreaName(0), CString());
    EXPECT_EQ(f.plan.m_GetAreaName(8), CString());

    // Groups 0 and 1 are not listed as separate area groups, so moving the two rooms there empties
    // the list.
    pGarage->m_SetInSquareArea(0);
    pAnnex->m_SetInSquareArea(1);
    EXPECT_TRUE(f.pFloor->m_GetAreaGroups().empty());
}

TEST(FloorTotals, FillTakesAreasHeightsLengthsAndRoomCounts)
{
    Floor f;
    CRoom* pRoom = f.m_Rect(0, 0, 4000, 3000);
    pRoom->m_SetCeilingHeight(2400);
    pRoom->m_SetLowEnergyLights(2);
    // The outline has to exist before the totals are filled, since the wall lengths are read from
    // it.
    f.pFloor->m_RebuildPerimeter(&f.plan.m_Mapping, 0);

    // The outline is made a heat-loss perimeter before its lengths are read;
    // the right wall becomes a party wall.
    EPCTotals totals;
    f.pFloor->m_FillTotals(&f.plan.m_Mapping, totals);
    const CPerimeter* pPerimeter = f.pFloor->m_GetPerimeter();
    ASSERT_EQ(pPerimeter->m_nKind, 1);
    EXPECT_EQ(totals.m_GetFloorArea(), pRoom->m_GetArea(kFullArea));
    EXPECT_EQ(totals.m_GetAverageHeight(), 2400);
    // The room's walls add up to 4000 + 3000 + 4000 + 3000 = 14000.
    EXPECT_EQ(totals.m_GetHeatLossPerimeter(), 14000);
    EXPECT_EQ(totals.m_GetLowEnergyLights(), 2);

    pRoom->m_GetWall(1)->m_GetHeatLossSection(&f.plan.m_Mapping)->m_SetType(HLT_PARTYWALL);
    // A fresh object keeps the figures of the first pass out of the second: 3000 of the 14000 now
    // counts as party wall and 11000 is left.
    EPCTotals again;
    f.pFloor->m_FillTotals(&f.plan.m_Mapping, again);
    EXPECT_EQ(again.m_GetHeatLossPerimeter(), 11000);
    EXPECT_EQ(again.m_GetPartyWallLength(), 3000);
    EXPECT_EQ(again.m_GetGlazedPerimeter(), 0);
}

TEST(FloorTexts, CountsAndRoomOptions)
{
    Floor f;
    CRoom* pBed = f.m_Rect(0, 0, 4000, 3000);
    CRoom* pLounge = f.m_Rect(5000, 0, 9000, 3000);
    pBed->m_GetFirstNamedArea()->m_SetKind(CNamedArea::kKindBedroom);
    pLounge->m_GetFirstNamedArea()->m_SetKind(CNamedArea::kKindReception);
    // The bedroom is now a cupboard too. It still counts as a bedroom, but the search for the
    // first room that is no cupboard must pass over it.
    pBed->m_SetCupboard(1);
    EXPECT_EQ(f.pFloor->m_CountBedrooms(), 1);
    EXPECT_EQ(f.pFloor->m_CountReceptions(), 1);
    EXPECT_EQ(f.pFloor->m_GetFirstNonCupboardRoom(), pLounge);
    // The floor's text is the rooms' fingerprints joined in room order, so a change of order
    // changes it.
    EXPECT_EQ(f.pFloor->m_GetRoomFingerprints(), pBed->m_GetShapeFingerprintText() + pLounge->m_GetShapeFingerprintText());
    EXPECT_FALSE(f.pFloor->m_FindExternalRoom(pLounge->m_GetHouseSide()));

    // Entries without an id, or naming no room, are passed over.
    const std::wstring json = L"{\"rooms\":[{\"RIR\":\"1\"},{\"id\":\"99999\",\"RIR\":\"1\"},{\"id\":\"" +
                              std::to_wstring(pLounge->m_GetId()) + L"\",\"RIR\":\"1\"}]}";
    std::unique_ptr<CJsonNode> pRoot = std::make_unique<CJsonNode>();
    ParseJsonText(pRoot, CString(json.c_str()));
    // An empty text is returned although two of the three entries were skipped: an entry that
    // matches no room is not an error.
    EXPECT_EQ(f.pFloor->m_ApplyRoomOptions(*pRoot), CString());
    EXPECT_TRUE(pLounge->m_IsRoomInRoof());
    EXPECT_FALSE(pBed->m_IsRoomInRoof());
}

TEST(FloorGeometry, LinedUpWallsAndWallStarts)
{
    Floor f;
    CRoom* pA = f.m_Rect(0, 0, 4000, 3000);
    f.m_Rect(5000, 0, 9000, 2000);
    // A horizontal wall of the other room starts at y 2000; a's own walls
    // count too, but not the wall asked about.
    EXPECT_EQ(f.pFloor->m_IsLinedUp(nullptr, CMPoint(100, 2000), true), 4);
    EXPECT_EQ(f.pFloor->m_IsLinedUp(nullptr, CMPoint(100, 2500), true), 0);
    EXPECT_EQ(f.pFloor->m_IsLinedUp(nullptr, CMPoint(4000, 100), false), 4);
    // Wall 1 is the only vertical wall that starts at x = 4000, so excepting it leaves no match.
    EXPECT_EQ(f.pFloor->m_IsLinedUp(pA->m_GetWall(1), CMPoint(4000, 100), false), 0);
    EXPECT_EQ(f.pFloor->m_CountWallStartsAtX(0), 2);
    // The starts at y = 0 are those at x = 0, 4000, 5000 and 9000, two for each room.
    EXPECT_EQ(f.pFloor->m_CountWallStartsAtY(0), 4);
    EXPECT_EQ(PlanObjects::m_ChainWalls(*f.pFloor).size(), 8u);
}

TEST(FloorGeometry, RaysAndTheNearestWall)
{
    Floor f;
    CRoom* pA = f.m_Rect(0, 0, 4000, 3000);
    f.m_Rect(5000, 0, 9000, 3000);
    const CLine ray(CMPoint(2000, 1500), CMPoint(12000, 1500));
    using Hit = std::pair<CMPoint, bool>;

    // Walls: the nearest crossing at or beyond the minimum; a negative
    // minimum is none. The rooms' rectangle: its far edge.
    EXPECT_EQ(f.pFloor->m_CastRay(ray, nullptr, false, -1), Hit(CMPoint(4000, 1500), true));
    EXPECT_EQ(f.pFloor->m_CastRay(ray, nullptr, false, -500), Hit(CMPoint(4000, 1500), true));
    // The ray starts at x = 2000, so the wall at 4000 is 2000 away and falls below the minimum of
    // 2500. The next one, at 5000, is 3000 away.
    EXPECT_EQ(f.pFloor->m_CastRay(ray, nullptr, false, 2500), Hit(CMPoint(5000, 1500), true));
    EXPECT_EQ(f.pFloor->m_CastRay(ray, pA, false, -1), Hit(CMPoint(5000, 1500), true));
    // This ray ends at x = 3000, before the wall at 4000: its length limits the search.
    EXPECT_FALSE(f.pFloor->m_CastRay(CLine(CMPoint(2000, 1500), CMPoint(3000, 1500)), nullptr, false, -1).second);
    EXPECT_EQ(f.pFloor->m_CastRay(ray, nullptr, true, -1), Hit(CMPoint(9000, 1500), true));

    // The nearest wall; a limit below its distance keeps the distance but
    // not the wall.
    const auto [pWall, nDistance] = f.pFloor->m_FindNearestWall(&f.plan.m_Mapping, CMPoint(2000, 2900), 0, 99999);
    ASSERT_NE(pWall, nullptr);
    // The point lies 100 above the bottom wall at y = 3000; the other walls are 2000 or more away.
    EXPECT_EQ(pWall, pA->m_GetWall(2));
    EXPECT_EQ(f.pFloor->m_FindNearestWall(&f.plan.m_Mapping, CMPoint(2000, 2900), 0, nDistance - 1),
              std::make_pair(static_cast<CWall*>(nullptr), nDistance));
    // Without walls the distance is -1, which cannot be mistaken for a measured one.
    Floor empty;
    EXPECT_EQ(empty.pFloor->m_FindNearestWall(&empty.plan.m_Mapping, CMPoint(0, 0), 0, 99999),
              std::make_pair(static_cast<CWall*>(nullptr), -1));
}

TEST(FloorWallCheck, ReportsTheRoomAndItsProblem)
{
    Floor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {10, 0}, {10, 3000}, {0, 3000}});
    const CString strHead = CString(L"There is a problem with the walls in this room:\r\n\r\nGround Floor - ");

    // The first flag asks for a report, the second adds the sentence about undoing the change, and
    // the third asks for a repair.
    EXPECT_FALSE(f.pFloor->m_CheckRoomWalls(&f.plan.m_Mapping, true, true, false));
    ASSERT_EQ(f.pFloor->m_Problems.size(), 1u);
    EXPECT_EQ(f.pFloor->m_Problems[0], strHead + pRoom->m_GetTitleText() +
                                           L"\r\n\r\nOne or more walls are too small.\r\n\r\nThe last change will be undone.");

    // With repair the wall becomes 500 long and a second pass finds the room
    // valid.
    EXPECT_TRUE(f.pFloor->m_CheckRoomWalls(&f.plan.m_Mapping, true, false, true));
    EXPECT_EQ(pRoom->m_GetWall(0)->m_GetLength(), 500);
    // The count is still 1, so a problem that could be repaired is not reported.
    EXPECT_EQ(f.pFloor->m_Problems.size(), 1u);

    // A room without a titled area, and codes without a problem text.
    Floor g;
    CRoom* pBare = AddRoomWithCorners(g.pFloor, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    EXPECT_FALSE(g.pFloor->m_CheckRoomWalls(&g.plan.m_Mapping, true, false, false));
    ASSERT_EQ(g.pFloor->m_Problems.size(), 1u);
    EXPECT_EQ(g.pFloor->m_Problems[0], strHead + L"Room (untitled)\r\n\r\nNo such problem!") << "no current wall";
    // With a current wall the bare room passes, so the check goes on to the room with two corners
    // added next.
    pBare->m_SetCurrentWall(pBare->m_GetWall(0));
    AddRoomWithCorners(g.pFloor, {{0, 0}, {3000, 0}});
    EXPECT_FALSE(g.pFloor->m_CheckRoomWalls(&g.plan.m_Mapping, true, false, false));
    EXPECT_EQ(g.pFloor->m_Problems.back(), strHead + L"Room (untitled)\r\n\r\nThe room has no walls.");
    // The check still fails, but with reporting off the list of problems stays as it was.
    EXPECT_FALSE(g.pFloor->m_CheckRoomWalls(&g.plan.m_Mapping, false, false, false));
    EXPECT_EQ(g.pFloor->m_Problems.size(), 2u) << "not reported";
}

TEST(FloorWallCheck, ValidateRecalculatesOnlyValidOrAcceptedWalls)
{
    Floor f;
    // The second and fourth walls cross at (1500, 1500), so the outline is not valid.
    f.m_Room({{0, 0}, {3000, 0}, {0, 3000}, {3000, 3000}});
    EXPECT_EQ(f.pFloor->m_ValidateAndRecalculate(nullptr, &f.plan.m_Mapping, false, false),
              CString(L"The walls were not valid."));
    EXPECT_EQ(f.pFloor->m_Problems.size(), 1u);
    // The last flag accepts walls that are not valid. An empty text means success.
    EXPECT_EQ(f.pFloor->m_ValidateAndRecalculate(nullptr, &f.plan.m_Mapping, false, true), CString());
    Floor g;
    EXPECT_EQ(g.pFloor->m_ValidateAndRecalculate(nullptr, &g.plan.m_Mapping, false, false), CString()) << "no rooms";
}

TEST(FloorPasses, MovingRoomsByAVectorAndByNone)
{
    Floor f;
    CRoom* pA = f.m_Rect(0, 0, 4000, 3000);
    CRoom* pB = f.m_Rect(5000, 0, 8000, 3000);
    f.pFloor->m_MoveRooms(CMVector(0, 0));
    EXPECT_EQ(pA->m_GetWall(0)->m_GetStart(), CMPoint(0, 0));
    EXPECT_EQ(pB->m_GetWall(0)->m_GetStart(), CMPoint(5000, 0));
    // The vector is added to the present position, so both rooms shift alike and keep the distance
    // between them.
    f.pFloor->m_MoveRooms(CMVector(100, -200));
    EXPECT_EQ(pA->m_GetWall(0)->m_GetStart(), CMPoint(100, -200));
    EXPECT_EQ(pB->m_GetWall(0)->m_GetStart(), CMPoint(5100, -200));
}
