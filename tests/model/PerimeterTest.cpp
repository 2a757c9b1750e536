#include "ArchiveBytes.h"
#include "PerimeterPlan.h"
#include "TestPlan.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace testplan;

namespace {

// An L: a wide room with a narrower one below its left part.
const Corners kTop = {{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}};
const Corners kLeg = {{0, 3100}, {3000, 3100}, {3000, 6000}, {0, 6000}};

// A window or door with an opening area, standing on a wall.
class Opening : public CRoomItem {
public:
    Opening(bool bWindow, int64_t nArea)
        : CRoomItem(nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
        , m_bWindow(bWindow)
        , m_nArea(nArea)
    {
    }
    bool m_IsWallItem() const override { return true; }
    int64_t m_GetOpeningArea() const override { return m_nArea; }
    bool m_IsWindowOpening() const override { return m_bWindow; }
    // A wall-mounted item adds to the length of its wall's heat-loss type.
    int32_t m_GetCountForType(int32_t /*nHeatLossType*/) const override { return 700; }

private:
    bool m_bWindow;
    int64_t m_nArea;
};

CRoomItem* AddOpening(CRoom* pRoom, int nWall, int nPos, bool bWindow, int64_t nArea)
{
    auto pItem = std::make_unique<Opening>(bWindow, nArea);
    pItem->m_SetWall(pRoom->m_GetWall(nWall));
    pItem->m_SetWallPos(nPos);
    return pRoom->m_AppendItem(std::move(pItem));
}

} // namespace

TEST(Perimeter, RunsAroundAnL)
{
    PerimeterFloor f;
    CRoom* pTop = f.m_Room(kTop);
    CRoom* pLeg = f.m_Room(kLeg);
    f.m_Recalculate();
    const CPerimeter& perimeter = f.m_Rebuild();

    // Top, right, the free part of the top room's bottom, the leg's right
    // and bottom, and one run up both left walls.
    ASSERT_EQ(perimeter.m_GetWallCount(), 6);
    const std::vector<int> sectionCounts = {1, 1, 1, 1, 1, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(perimeter.m_GetWall(i)->m_GetSectionCount(), sectionCounts[static_cast<size_t>(i)]) << i;
    const CPerimeterWall* pLeft = perimeter.m_GetWall(5);
    EXPECT_EQ(pLeft->m_GetFirstRoomWall(), pLeg->m_GetWall(3));
    EXPECT_EQ(pLeft->m_GetSection(1)->m_GetRoomWall(), pTop->m_GetWall(3));
    // The joined lines: the inner corners meet, the outer line lies outside.
    EXPECT_EQ(pLeft->m_GetInnerLine().m_ptStart, CMPoint(0, 6000));
    EXPECT_EQ(pLeft->m_GetInnerLine().m_GetEndPoint(), CMPoint(0, 0));
    EXPECT_EQ(perimeter.m_GetWall(2)->m_GetInnerLine().m_GetEndPoint(), CMPoint(3000, 3000));
    EXPECT_EQ(perimeter.m_GetWall(0)->m_GetOuterLine().m_ptStart, CMPoint(-200, -200));

    // Every wall got one plain section; all of it is heat loss.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Sections(*perimeter.m_GetWall(i)), (SectionList{{0, 0, 0}})) << i;
    EXPECT_EQ(perimeter.m_GetHeatLossLength(&f.plan.m_Mapping, -1), 24000);
    EXPECT_EQ(perimeter.m_GetHeatLossLength(&f.plan.m_Mapping, 1), 0);
    EXPECT_EQ(perimeter.m_GetSectionLength(-1, HLT_PARTYWALL, false), 0);
    EXPECT_EQ(perimeter.m_bHasHeatLossData, 0);

    // One closed loop around both rooms.
    const auto loops = perimeter.m_GetLoops();
    ASSERT_EQ(loops.size(), 1u);
    std::vector<CMPolygon> outlines;
    perimeter.m_GetFarFacePolygons(loops, outlines);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].m_GetCount(), 7);
    EXPECT_TRUE(outlines[0].m_ContainsPoint(CMPoint(1000, 5000)));
    EXPECT_FALSE(outlines[0].m_ContainsPoint(CMPoint(5000, 5000)));

    // Each room wall on the perimeter knows it; the chain wall finds its
    // heat-loss section through it.
    EXPECT_EQ(ChainWall(pTop, 3)->m_GetPerimeters().size(), 1u);
    EXPECT_EQ(pTop->m_GetWall(3)->m_GetHeatLossSection(&f.plan.m_Mapping), pLeft->m_GetHeatLossSection(0));
    EXPECT_EQ(pTop->m_GetWall(0)->m_GetHeatLossSection(&f.plan.m_Mapping),
              perimeter.m_GetWall(0)->m_GetHeatLossSection(0));
}

TEST(Perimeter, TwoBuildingsMakeTwoLoops)
{
    PerimeterFloor f;
    f.m_Room({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    // Set lower, so that a join across the two buildings would show.
    f.m_Room({{10000, 1000}, {14000, 1000}, {14000, 4000}, {10000, 4000}});
    CRoom* pShed = f.m_Room({{20000, 0}, {22000, 0}, {22000, 2000}, {20000, 2000}});
    pShed->m_SetBuildingPart(4);
    f.m_Recalculate();
    const CPerimeter& perimeter = f.m_Rebuild();

    // The shed of building part "n/a" is not counted and walks nothing.
    ASSERT_EQ(perimeter.m_GetWallCount(), 8);
    const auto loops = perimeter.m_GetLoops();
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].size(), 4u);
    EXPECT_EQ(loops[1].size(), 4u);
    // Each loop closes on itself: its last wall meets its own first.
    EXPECT_EQ(loops[0].back()->m_GetInnerLine().m_GetEndPoint(), CMPoint(0, 0));
    EXPECT_EQ(loops[1].front()->m_GetInnerLine().m_ptStart, CMPoint(10000, 1000));
    EXPECT_EQ(loops[1].back()->m_GetInnerLine().m_GetEndPoint(), CMPoint(10000, 1000));
    std::vector<CMPolygon> outlines;
    perimeter.m_GetFarFacePolygons(loops, outlines);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_TRUE(outlines[1].m_ContainsPoint(CMPoint(12000, 1500)));
    EXPECT_FALSE(outlines[0].m_ContainsPoint(CMPoint(12000, 1500)));
    EXPECT_EQ(perimeter.m_GetHeatLossLength(&f.plan.m_Mapping, -1), 28000);

    // The floor title is outside when its centre lies in no loop.
    CRoomItemTitleFloor* pTitle = f.pFloor->m_GetTitleItem();
    pTitle->m_SetCachedRect(CMRect(11000, 1000, 13000, 2000));
    EXPECT_FALSE(f.pFloor->m_IsTitleOutside(&f.plan.m_Mapping, 1));
    pTitle->m_SetUserPlaced(true);
    f.pFloor->m_UpdateTitleItem(&f.plan.m_Mapping, 1);
    EXPECT_FALSE(pTitle->m_IsUserPlaced());
    pTitle->m_SetCachedRect(CMRect(6000, 1000, 8000, 2000));
    EXPECT_TRUE(f.pFloor->m_IsTitleOutside(&f.plan.m_Mapping, 1));

    // A title dropped over the building may stay only while the plan hides
    // floor titles; the perimeter kind the floor keeps is the one asked.
    pTitle->m_SetCachedRect(CMRect(11000, 1000, 13000, 2000));
    EXPECT_FALSE(f.pFloor->m_IsTitleOutsideBuilding(&f.plan.m_Mapping, false));
    EXPECT_EQ(f.pFloor->m_GetPerimeter()->m_nKind, 1) << "not traded for a plain one";
    f.plan.m_SetShowFloorTitles(0);
    EXPECT_TRUE(f.pFloor->m_IsTitleOutsideBuilding(&f.plan.m_Mapping, false));
}

TEST(Perimeter, EmptyWhenNoRoomIsCounted)
{
    PerimeterFloor f;
    CRoom* pShed = f.m_Room(kTop);
    pShed->m_SetBuildingPart(4);
    CRoom* pPatio = f.m_Room({{10000, 0}, {12000, 0}, {12000, 2000}, {10000, 2000}});
    pPatio->m_SetExternalRoom(true);
    f.m_Recalculate();
    const CPerimeter& perimeter = f.m_Rebuild();
    EXPECT_EQ(perimeter.m_GetWallCount(), 0);
    EXPECT_EQ(perimeter.m_GetHeatLossLength(&f.plan.m_Mapping, -1), 0);
    EXPECT_EQ(perimeter.m_GetAlternativeWallArea(-1), 0);
    EXPECT_EQ(perimeter.m_GetAlternativeWallText(-1), CString(L"(No alternative walls)"));
    // One empty loop, one empty outline.
    const auto loops = perimeter.m_GetLoops();
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(loops[0].empty());
    std::vector<CMPolygon> outlines;
    perimeter.m_GetFarFacePolygons(loops, outlines);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].m_GetCount(), 0);
}

TEST(PerimeterWall, SplitUndoSplitAndTidy)
{
    PerimeterFloor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    f.m_Recalculate();
    CPerimeter& perimeter = f.m_Rebuild();
    CPerimeterWall_Edit* pWall = WallStartingOn(perimeter, pRoom->m_GetWall(0))->m_GetEditWall();
    ASSERT_NE(pWall, nullptr);
    ASSERT_EQ(pWall->m_GetRunLength(), 3000);

    pWall->m_SplitSection(0);
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 1500, 0}, {1500, 0, 0}}));
    EXPECT_EQ(perimeter.m_bHasHeatLossData, 1);
    // Splitting a section with an open end halves up to the end of the run.
    pWall->m_SplitSection(1);
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 1500, 0}, {1500, 2250, 0}, {2250, 0, 0}}));
    // The room wall keeps a copy of the sections.
    const auto& infos = ChainWall(pRoom, 0)->m_GetHeatLossInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[1].m_GetEnd(), 2250);
    // The outlines follow the stretches along the run, on the outside.
    const CMPolygon outline = pWall->m_GetHeatLossSection(1)->m_GetOutline();
    EXPECT_EQ(outline.m_GetPoint(3), CMPoint(1500, 0));
    EXPECT_EQ(outline.m_GetPoint(2), CMPoint(2250, 0));
    EXPECT_EQ(outline.m_GetPoint(0), CMPoint(1500, -200));
    EXPECT_EQ(pWall->m_GetHeatLossSection(1)->m_GetLabelLength(), 750.0);

    // Undoing the last split closes the gap to the end of the run.
    pWall->m_UndoSplit(2);
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 1500, 0}, {1500, 0, 0}}));
    pWall->m_UndoSplit(0);
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 0, 0}}));
    pWall->m_UndoSplit(0);
    EXPECT_EQ(pWall->m_GetHeatLossSectionCount(), 1) << "the last section stays";

    // A section reaching the end of the run leaves no room for the next
    // ones, which go one per pass.
    pWall->m_SplitSection(0);
    pWall->m_SplitSection(1);
    pWall->m_GetHeatLossSection(0)->m_SetEnd(3000);
    pWall->m_RelayoutSections();
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 0, 0}}));
}

TEST(PerimeterWall, TypesLengthsAndAlternativeArea)
{
    PerimeterFloor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    f.m_Recalculate();
    CPerimeter& perimeter = f.m_Rebuild();
    CPerimeterWall_Edit* pWall = WallStartingOn(perimeter, pRoom->m_GetWall(0))->m_GetEditWall();
    pWall->m_SplitSection(0);
    pWall->m_GetHeatLossSection(1)->m_SetType(HLT_ALTERNATIVE);

    EXPECT_EQ(perimeter.m_GetSectionLength(-1, HLT_ALTERNATIVE, false), 2000);
    EXPECT_EQ(perimeter.m_GetHeatLossLength(&f.plan.m_Mapping, -1), 14000) << "alternative walls lose heat too";
    // Without a ceiling height the alternative wall has no area.
    EXPECT_EQ(perimeter.m_GetAlternativeWallText(-1), CString(L"** Please check room heights **"));
    pRoom->m_SetCeilingHeight(2500);
    EXPECT_EQ(perimeter.m_GetAlternativeWallArea(-1), 5000000LL);
    EXPECT_EQ(perimeter.m_GetAlternativeWallText(-1), CString(L"5.00m\u00B2"));
    EXPECT_EQ(f.pFloor->m_GetAlternativeWallArea(&f.plan.m_Mapping), 5000000LL);
    EXPECT_EQ(pWall->m_GetHeatLossSection(1)->m_GetBuildingPart(), 3);
    EXPECT_EQ(pWall->m_GetHeatLossSection(0)->m_GetBuildingPart(), 0);

    // Openings in the alternative stretch (its start included) are taken
    // off; one beside it is not.
    const CRoomItem* pWindow = AddOpening(pRoom, 0, 2000, true, 1200000);
    AddOpening(pRoom, 0, 3500, false, 1500000);
    const CRoomItem* pBeside = AddOpening(pRoom, 0, 1000, true, 1000000);
    EXPECT_EQ(perimeter.m_GetAlternativeWallText(-1),
              CString(L"5.00m\u00B2, less 1.20m\u00B2 windows and 1.50m\u00B2 doors = 2.30m\u00B2"));
    EXPECT_TRUE(perimeter.m_IsInAlternativeWall(*pWindow));
    EXPECT_FALSE(perimeter.m_IsInAlternativeWall(*pBeside));

    // In a room in the roof everything but alternative walls is excluded;
    // with the flag those too.
    pRoom->m_SetRoomInRoof(1);
    EXPECT_EQ(pWall->m_GetHeatLossSection(0)->m_GetHeatLossType(false), HLT_EXCLUDED);
    EXPECT_EQ(perimeter.m_GetSectionLength(-1, HLT_ALTERNATIVE, false), 2000);
    EXPECT_EQ(perimeter.m_GetSectionLength(-1, HLT_ALTERNATIVE, true), 0);
    pRoom->m_SetRoomInRoof(0);
    // Glazing counts only in building part 7.
    pWall->m_GetHeatLossSection(0)->m_SetType(HLT_GLAZED);
    EXPECT_EQ(perimeter.m_GetGlazedLength(-1), 0);
    pRoom->m_SetBuildingPart(7);
    EXPECT_EQ(perimeter.m_GetGlazedLength(-1), 2000);
    EXPECT_EQ(perimeter.m_GetGlazedLength(0), 0);
}

TEST(PerimeterRecord, SectionsSurviveSaveLoadAndARebuild)
{
    // The surveyor splits the top room's top run and makes its second half
    // a party wall.
    PerimeterFloor f;
    f.plan.m_SetEPCMode(true);
    f.m_Room(kTop);
    f.m_Room(kLeg);
    f.m_Recalculate();
    CPerimeter& perimeter = f.m_Rebuild();
    CPerimeterWall* pTopRun = perimeter.m_GetWall(0);
    pTopRun->m_SplitSection(0);
    pTopRun->m_GetHeatLossSection(1)->m_SetType(HLT_PARTYWALL);

    Bytes bytes;
    ASSERT_TRUE(f.pFloor->m_GetFloorEdit()->m_Save(*bytes.store));
    const auto load = [&](PerimeterFloor& g) {
        g.plan.m_SetFileVersion(CZORData::kCurrentFileVersion);
        ASSERT_TRUE(g.pFloor->m_Load(bytes.Load(), &g.plan, CZORData::kCurrentFileVersion).m_IsOK());
        ASSERT_TRUE(g.pFloor->m_CheckAfterLoad(&g.plan, false));
    };

    // Read back, the perimeter holds only the sections until the floor
    // rebuilds it; its runs then take them over wall by wall.
    PerimeterFloor g;
    load(g);
    const CPerimeter* pLoaded = g.pFloor->m_GetPerimeter();
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_TRUE(pLoaded->m_IsDetached());
    EXPECT_EQ(HeatLossSectionsOf(*pLoaded)[0].size(), 2u);
    g.m_Recalculate();
    CPerimeter* pRebuilt = g.pFloor->m_GetPerimeter(&g.plan.m_Mapping, true, 1);
    ASSERT_EQ(pRebuilt->m_GetWallCount(), 6);
    CRoom* pTop = g.pFloor->m_GetRoom(0);
    CRoom* pLeg = g.pFloor->m_GetRoom(1);
    EXPECT_EQ(Sections(*WallStartingOn(*pRebuilt, pTop->m_GetWall(0))), (SectionList{{0, 3000, 0}, {3000, 0, 1}}));
    EXPECT_EQ(pRebuilt->m_GetSectionLength(-1, HLT_PARTYWALL, false), 3000);
    EXPECT_TRUE(g.plan.m_GetLoadIssues().empty());

    // The leg moves right: its left wall no longer runs on from the top
    // room's, so there is one run more. The top run keeps its sections.
    pLeg->m_MoveBy(CMVector(500, 0));
    g.m_Recalculate();
    const CPerimeter& moved = g.m_Rebuild();
    ASSERT_EQ(moved.m_GetWallCount(), 8);
    EXPECT_EQ(Sections(*WallStartingOn(moved, pTop->m_GetWall(0))), (SectionList{{0, 3000, 0}, {3000, 0, 1}}));
    EXPECT_EQ(moved.m_bHasHeatLossData, 1);

    // Saved again, the sections are there.
    Bytes again;
    ASSERT_TRUE(g.pFloor->m_GetFloorEdit()->m_Save(*again.store));
}

TEST(PerimeterRecord, SectionsThatNoRunCanTakeAreReportedNotMisplaced)
{
    PerimeterFloor f;
    f.m_Room(kTop);
    f.m_Room(kLeg);
    f.m_Recalculate();
    f.m_Rebuild().m_GetWall(0)->m_SplitSection(0);
    Bytes bytes;
    ASSERT_TRUE(f.pFloor->m_GetFloorEdit()->m_Save(*bytes.store));

    // Read back, and the leg moves before the perimeter is rebuilt: the
    // stored runs no longer match the new ones, and a start point is no
    // help, as stored runs have none.
    PerimeterFloor g;
    g.plan.m_SetFileVersion(CZORData::kCurrentFileVersion);
    ASSERT_TRUE(g.pFloor->m_Load(bytes.Load(), &g.plan, CZORData::kCurrentFileVersion).m_IsOK());
    ASSERT_TRUE(g.pFloor->m_CheckAfterLoad(&g.plan, false));
    g.pFloor->m_GetRoom(1)->m_MoveBy(CMVector(500, 0));
    g.m_Recalculate();
    const CPerimeter& rebuilt = g.m_Rebuild();
    ASSERT_EQ(rebuilt.m_GetWallCount(), 8);
    for (int i = 0; i < rebuilt.m_GetWallCount(); ++i)
        EXPECT_EQ(Sections(*rebuilt.m_GetWall(i)), (SectionList{{0, 0, 0}})) << i;
    ASSERT_EQ(g.plan.m_GetLoadIssues().size(), 1u);
    EXPECT_EQ(g.plan.m_GetLoadIssues()[0].m_strMessage, CString(L"KnownLoadIssue-HeatLossSectionsDropped"));
    EXPECT_EQ(g.plan.m_GetLoadIssues()[0].m_nCode, 0);
}

TEST(PerimeterRecord, UpdateTakesOverByPosition)
{
    PerimeterFloor f;
    f.m_Room(kTop);
    f.m_Recalculate();
    // As read from a file: four walls, the second with a party wall.
    auto pOld = std::make_unique<CPerimeter_Edit>(f.pFloor, 1);
    auto pRecord = WriteBytes([](CArchive& ar) { ar << 4 << 1 << 0 << 0 << 0 << 1 << 0 << 0 << 1 << 0 << 0; });
    CArchive ar(pRecord.get(), 1);
    ASSERT_TRUE(pOld->m_LoadRecord(ar));
    static_cast<TestFloor*>(f.pFloor)->m_SetPerimeter(std::move(pOld));

    f.pFloor->m_UpdatePerimeter();
    const CPerimeter* pNew = f.pFloor->m_GetPerimeter();
    ASSERT_EQ(pNew->m_GetWallCount(), 4);
    EXPECT_EQ(pNew->m_bHasHeatLossData, 1);
    EXPECT_EQ(Sections(*pNew->m_GetWall(1)), (SectionList{{0, 0, 1}}));
    EXPECT_EQ(pNew->m_GetSectionLength(-1, HLT_PARTYWALL, false), 3000);
    EXPECT_EQ(pNew->m_GetWall(3)->m_GetHeatLossSectionCount(), 1) << "the one the stored wall lacked";
}

TEST(PerimeterRecord, WallCountReadsWallsWithoutSections)
{
    PerimeterFloor f;
    CPerimeter_Edit perimeter(f.pFloor, 1);
    auto pRecord = WriteBytes([](CArchive& ar) { ar << 3; });
    CArchive ar(pRecord.get(), 1);
    ASSERT_TRUE(perimeter.m_Load(ar, CZORData::kCurrentFileVersion));
    ASSERT_EQ(perimeter.m_GetWallCount(), 3);
    EXPECT_EQ(perimeter.m_GetWall(2)->m_GetSectionCount(), 0);
    EXPECT_EQ(perimeter.m_GetWall(2)->m_GetStart(), CMPoint(0, 0));

    // A damaged count reads no further data, so it fails at once instead of
    // making walls without end.
    for (const int32_t nCount : {-1, 0x7fffffff}) {
        CPerimeter_Edit damaged(f.pFloor, 1);
        auto pBad = WriteBytes([&](CArchive& out) { out << nCount; });
        CArchive in(pBad.get(), 1);
        EXPECT_FALSE(damaged.m_Load(in, CZORData::kCurrentFileVersion)) << nCount;
        EXPECT_EQ(damaged.m_GetWallCount(), 0) << nCount;
    }
}

TEST(PerimeterRecord, TheFloorsReaderRefusesAWallCountBeyondItsRecord)
{
    // Each wall's record holds at least its section count: three walls need
    // twelve bytes, and a count past the largest never reads on.
    PerimeterFloor f;
    for (const int32_t nCount : {-1, 3, 100001, 0x7fffffff}) {
        CPerimeter_Edit damaged(f.pFloor, 1);
        auto pBad = WriteBytes([&](CArchive& out) { out << nCount << 0 << 0; });
        CArchive in(pBad.get(), 1);
        EXPECT_FALSE(damaged.m_LoadRecord(in)) << nCount;
        EXPECT_EQ(damaged.m_GetWallCount(), 0) << nCount;
    }
    CPerimeter_Edit good(f.pFloor, 1);
    auto pGood = WriteBytes([&](CArchive& out) { out << 2 << 0 << 0 << 0; });
    CArchive in(pGood.get(), 1);
    EXPECT_TRUE(good.m_LoadRecord(in));
    EXPECT_EQ(good.m_GetWallCount(), 2);
}

TEST(PerimeterRecord, AWallThatIsItsOwnNeighbourKeepsItsLines)
{
    // A loop of one wall: joined to itself, its lines stay as they are.
    PerimeterFloor f;
    f.m_Room({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    f.m_Recalculate();
    CPerimeterWall* pWall = f.m_Rebuild().m_GetWall(0);
    ASSERT_NE(pWall, nullptr);
    pWall->m_UpdateLines(200);
    const CLine inner = pWall->m_GetInnerLine();
    ASSERT_EQ(inner.m_vDir.m_GetLength(), 4000);
    pWall->m_JoinTo(*pWall);
    EXPECT_EQ(pWall->m_GetInnerLine().m_ptStart, inner.m_ptStart);
    EXPECT_EQ(pWall->m_GetInnerLine().m_GetEndPoint(), inner.m_GetEndPoint());
    EXPECT_EQ(pWall->m_GetRunLength(), 4000);
}

TEST(PerimeterRelayout, PostedRelayoutRunsOnlyOnItsOwnPerimeter)
{
    PerimeterFloor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    f.m_Recalculate();
    TestApp* pApp = &f.plan.m_App;

    // Posted, nothing happens before the queue runs; then the sections are
    // tidied and laid out.
    CPerimeterWall* pWall = f.m_Rebuild().m_GetWall(0);
    pWall->m_SplitSection(0);
    pWall->m_GetHeatLossSection(0)->m_SetEnd(1000);
    pWall->m_RelayoutSectionsLater();
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 1000, 0}, {1500, 0, 0}}));
    ASSERT_TRUE(pApp->m_HasPostedActions());
    pApp->m_ProcessActionQueue();
    EXPECT_EQ(Sections(*pWall), (SectionList{{0, 1000, 0}, {1000, 0, 0}}));

    // The perimeter is replaced before the queue runs: the action finds the
    // perimeter it was posted for gone and does nothing.
    pWall->m_GetHeatLossSection(0)->m_SetEnd(500);
    pWall->m_RelayoutSectionsLater();
    CPerimeter& replaced = f.m_Rebuild();
    pApp->m_ProcessActionQueue();
    EXPECT_FALSE(pApp->m_HasPostedActions());

    // A room wall under it goes: its perimeter walls go with it.
    replaced.m_GetWall(1)->m_RelayoutSectionsLater();
    const int nBefore = replaced.m_GetWallCount();
    pRoom->m_RemoveWall(&f.plan, pRoom->m_GetWall(1), &f.plan.m_Mapping);
    EXPECT_LT(replaced.m_GetWallCount(), nBefore);
    pApp->m_ProcessActionQueue();

    // The floor goes.
    f.pFloor->m_GetPerimeter()->m_GetWall(0)->m_RelayoutSectionsLater();
    f.plan.m_DeleteFloor(f.pFloor);
    pApp->m_ProcessActionQueue();
    EXPECT_FALSE(pApp->m_HasPostedActions());
}

TEST(PerimeterSection, AStaleIndexAnswersTheWallItself)
{
    PerimeterFloor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    f.m_Recalculate();
    CPerimeter& perimeter = f.m_Rebuild();
    CPerimeterWall* pWall = perimeter.m_GetWall(0);
    CPerimeterSection* pStale = pWall->m_AddSection(pRoom->m_GetWall(0), 7);
    EXPECT_EQ(pStale->m_GetStart(), CMPoint(0, 0));
    EXPECT_EQ(pStale->m_GetEnd(), CMPoint(3000, 0));
    EXPECT_EQ(pStale->m_GetLength(), 3000);
    pStale->m_CalcPosition(&f.plan.m_Mapping);
    EXPECT_EQ(pStale->m_GetLabelPos(), CMPoint(0, 0));
    // Registered once however many sections follow the wall.
    EXPECT_EQ(ChainWall(pRoom, 0)->m_GetPerimeters().size(), 1u);
}

TEST(PerimeterSection, ARoomWallStaysRegisteredWhileAnotherWallFollowsIt)
{
    // Two perimeter walls follow room wall 0; the second also follows room
    // wall 1. When room wall 1 goes, the second perimeter wall goes with it,
    // but room wall 0 must still tell the perimeter when it goes in turn:
    // else the first perimeter wall would keep pointing at a freed wall.
    PerimeterFloor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    CPerimeter_Edit perimeter(f.pFloor, 1);
    perimeter.m_AddWall()->m_AddSection(pRoom->m_GetWall(0), 0);
    CPerimeterWall* pShared = perimeter.m_AddWall();
    pShared->m_AddSection(pRoom->m_GetWall(1), 0);
    pShared->m_AddSection(pRoom->m_GetWall(0), 1);

    perimeter.m_RemoveWallsOn(ChainWall(pRoom, 1));
    ASSERT_EQ(perimeter.m_GetWallCount(), 1);
    EXPECT_EQ(ChainWall(pRoom, 1)->m_GetPerimeters().size(), 0u);
    ASSERT_EQ(ChainWall(pRoom, 0)->m_GetPerimeters().size(), 1u);

    pRoom->m_RemoveWall(&f.plan, pRoom->m_GetWall(0), &f.plan.m_Mapping);
    EXPECT_EQ(perimeter.m_GetWallCount(), 0);
}

TEST(Perimeter, LengthsOfAnOutlineWithItemsOnItsWalls)
{
    PerimeterFloor f;
    CRoom* pRoom = f.m_Room({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    AddOpening(pRoom, 0, 1000, true, 1000000);
    f.m_Recalculate();
    f.pFloor->m_RebuildPerimeter(&f.plan.m_Mapping, 0);
    const CPerimeter* pOutline = f.pFloor->m_GetPerimeter();
    ASSERT_EQ(pOutline->m_nKind, 0);
    // The window's wall asks the floor for its heat-loss section while the
    // outline sums: the outline answers it and is not replaced meanwhile.
    EXPECT_EQ(pOutline->m_GetHeatLossLength(&f.plan.m_Mapping, -1), 10700);
    EXPECT_EQ(f.pFloor->m_GetPerimeter(), pOutline);
    // Once the sums are done, a heat-loss perimeter replaces it as before.
    EXPECT_EQ(f.pFloor->m_GetPerimeter(&f.plan.m_Mapping, true, 1)->m_nKind, 1);
}
