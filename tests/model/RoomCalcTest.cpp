// Room recalculation, derived lengths, the label list, the wall clean-up
// passes and the repair of a collapsed room.

#include "TestPlan.h"

#include "model/WallItemCreator.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ReportingPlan : public testplan::TestPlan {
public:
    void m_ReportProblem(const CString& strText) override { m_Reports.push_back(strText); }
    std::vector<CString> m_Reports;
};

class WallItem : public CRoomItem {
public:
    explicit WallItem(CRoom* pRoom)
        : CRoomItem(pRoom, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
    {
    }
    int32_t m_GetItemKind() const override { return 9; }
    bool m_IsHeating() const override { return false; }
};

class RoomCalcFixture : public ::testing::Test {
protected:
    ReportingPlan plan;
    CFloor* pFloor = plan.m_AddFloor();

    CRoom* AddRoom(const std::vector<CMPoint>& points)
    {
        CRoom* pRoom = pFloor->m_CreateRoom();
        for (const CMPoint& pt : points)
            pRoom->m_AppendWall(std::make_unique<CNormalWall>(pRoom, nullptr, nullptr))->m_SetStart(pt);
        pRoom->m_LinkWalls();
        pRoom->m_UpdateWallVectors();
        return pRoom;
    }
    CRoom* AddRect(int l, int t, int r, int b)
    {
        return AddRoom({CMPoint(l, t), CMPoint(r, t), CMPoint(r, b), CMPoint(l, b)});
    }
    static CNormalWall* Wall(CRoom* pRoom, int i) { return pRoom->m_GetChainWalls()[static_cast<size_t>(i)]; }
    static std::vector<CMPoint> Starts(CRoom* pRoom)
    {
        std::vector<CMPoint> starts;
        for (CNormalWall* pWall : pRoom->m_GetChainWalls())
            starts.push_back(pWall->m_GetStart());
        return starts;
    }
    static void Type(CNormalWall* pWall, int nLength) { pWall->m_SetEnteredLength(CMPoint(), nLength, 100, false, false); }
};

} // namespace

TEST_F(RoomCalcFixture, RoomCalcRunsOnlyWhenShapeChanged)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    CRoom* b = AddRect(4100, 0, 7000, 3000);
    EXPECT_TRUE(a->m_RunRecalculation(&plan, &plan.m_Mapping, true));
    EXPECT_FALSE(a->m_RunRecalculation(&plan, &plan.m_Mapping, true));
    EXPECT_TRUE(b->m_RunRecalculation(&plan, &plan.m_Mapping, true));
    // The full form always runs and now sees the neighbour.
    EXPECT_TRUE(a->m_RunRecalculation(&plan, &plan.m_Mapping, false));
    EXPECT_EQ(Wall(a, 1)->m_GetFirstSection()->m_GetAdjoiningWall(), Wall(b, 3));

    // Corners, outline and label list are in place.
    EXPECT_EQ(Wall(a, 0)->m_GetOuterStart(), CMPoint(-200, -200));
    EXPECT_EQ(Wall(a, 0)->m_GetCorner()->m_GetPoint(), CMPoint(-100, -100));
    EXPECT_FALSE(Wall(a, 0)->m_GetOutlinePoints().empty());
    EXPECT_TRUE(Wall(a, 0)->m_HitTest(&plan.m_Mapping, CMPoint(2000, -100), 0));
    EXPECT_EQ(a->m_GetWallIndexList(), (std::vector<int32_t>{0, 3}));

    Wall(a, 2)->m_SetStart(CMPoint(4000, 3500));
    EXPECT_TRUE(a->m_RunRecalculation(&plan, &plan.m_Mapping, true));
}

TEST_F(RoomCalcFixture, RoomCalcDerivedLengths)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    // One typed length per axis: the opposite walls are derived.
    Type(Wall(a, 0), 4100);
    Type(Wall(a, 1), 3050);
    a->m_DeriveLengths();
    EXPECT_EQ(Wall(a, 2)->m_GetEnteredLength(), 4100);
    EXPECT_TRUE(Wall(a, 2)->m_IsSizeEntered());
    EXPECT_EQ(Wall(a, 3)->m_GetEnteredLength(), 3050);

    // Two walls missing on one axis: nothing derived for that axis.
    CRoom* b = AddRect(0, 5000, 4000, 8000);
    Type(Wall(b, 1), 3000);
    b->m_DeriveLengths();
    EXPECT_EQ(Wall(b, 0)->m_GetEnteredLength(), 0);
    EXPECT_EQ(Wall(b, 2)->m_GetEnteredLength(), 0);
    EXPECT_EQ(Wall(b, 3)->m_GetEnteredLength(), 3000);

    // An oblique wall: no derived length, and former ones are cleared.
    Wall(a, 2)->m_SetStart(CMPoint(4000, 3500));
    a->m_UpdateWallVectors();
    a->m_DeriveLengths();
    EXPECT_EQ(Wall(a, 2)->m_GetEnteredLength(), 0);
    EXPECT_EQ(Wall(a, 3)->m_GetEnteredLength(), 0);
    EXPECT_EQ(Wall(a, 0)->m_GetEnteredLength(), 4100);
}

TEST_F(RoomCalcFixture, RoomCalcLabelListPrefersEnteredSizes)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    a->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    // The upper horizontal wall and, of the vertical pair, the later one.
    EXPECT_EQ(a->m_GetWallIndexList(), (std::vector<int32_t>{0, 3}));
    EXPECT_TRUE(a->m_IsWallInList(Wall(a, 3)));
    EXPECT_FALSE(a->m_IsWallInList(Wall(a, 1)));
    // A derived (size-entered) later partner gives way to the earlier one.
    Wall(a, 3)->m_SetEnteredLengthValue(3000);
    a->m_RebuildWallIndexListAndLabels(&plan.m_Mapping);
    EXPECT_EQ(a->m_GetWallIndexList(), (std::vector<int32_t>{0, 1}));
}

TEST_F(RoomCalcFixture, RoomCalcCleanUpMergesDegenerateWalls)
{
    // A zero-length wall between the top and the right wall.
    CRoom* a = AddRoom({CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    a->m_RemoveZeroLengthWalls(&plan, &plan.m_Mapping);
    EXPECT_EQ(Starts(a), (std::vector<CMPoint>{CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)}));
    EXPECT_NE(a->m_GetCurrentWall(), nullptr);

    // A collinear pair along the top, the second part 300 thick outside:
    // joined, the wall would hold a stretch of its own thickness that a plan
    // read back cannot place (its record holds no section's start), so the
    // pair stays apart, each piece with its thickness.
    CRoom* b = AddRoom({CMPoint(0, 5000), CMPoint(2000, 5000), CMPoint(4000, 5000), CMPoint(4000, 8000),
                        CMPoint(0, 8000)});
    b->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    Wall(b, 1)->m_GetFirstSection()->m_SetThickness(300);
    EXPECT_EQ(b->m_FindCollinearWall(), nullptr);
    EXPECT_FALSE(b->m_RemoveCollinearWalls(&plan, &plan.m_Mapping));
    ASSERT_EQ(b->m_GetWallCount(), 5);
    EXPECT_EQ(Wall(b, 1)->m_GetThicknessAt(1000, 100, 200), 300);
    EXPECT_EQ(Wall(b, 0)->m_GetThicknessAt(1000, 100, 200), 200);

    // Alike again, the pair joins into one wall of one section.
    Wall(b, 1)->m_GetFirstSection()->m_SetThickness(0);
    EXPECT_EQ(b->m_FindCollinearWall(), Wall(b, 0));
    EXPECT_TRUE(b->m_RemoveCollinearWalls(&plan, &plan.m_Mapping));
    ASSERT_EQ(b->m_GetWallCount(), 4);
    EXPECT_EQ(Wall(b, 1)->m_GetStart(), CMPoint(4000, 5000));
    EXPECT_EQ(b->m_FindCollinearWall(), nullptr);
    EXPECT_FALSE(b->m_RemoveCollinearWalls(&plan, &plan.m_Mapping));
    b->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    EXPECT_EQ(Wall(b, 0)->m_GetSectionCount(), 1);
    EXPECT_EQ(Wall(b, 0)->m_GetThicknessAt(3000, 100, 200), 200);
}

// A wall's own thickness survives a neighbour that cuts it in two and goes
// again: both pieces take it, and the whole wall takes it back from them.
TEST_F(RoomCalcFixture, AWallCutInTwoAndJoinedAgainKeepsItsOwnThickness)
{
    CRoom* a = AddRect(0, 0, 3000, 3000);
    a->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    Wall(a, 1)->m_GetFirstSection()->m_SetThickness(200);
    // A room beside the lower half of the right wall, 200 away.
    CRoom* b = AddRect(3200, 1500, 5000, 3000);
    b->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    a->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    CNormalWall* pRight = Wall(a, 1);
    ASSERT_EQ(pRight->m_GetSectionCount(), 2);
    EXPECT_EQ(pRight->m_GetSection(1)->m_GetAdjoiningWall(), Wall(b, 3));
    EXPECT_EQ(pRight->m_GetSection(0)->m_GetThicknessOverride(), 200);
    EXPECT_EQ(pRight->m_GetSection(1)->m_GetThicknessOverride(), 200);

    // The neighbour moves away.
    for (CNormalWall* pWall : b->m_GetChainWalls())
        pWall->m_SetStart(pWall->m_GetStart() + CMVector(10000, 0));
    b->m_UpdateWallVectors();
    b->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    a->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    ASSERT_EQ(pRight->m_GetSectionCount(), 1);
    EXPECT_EQ(pRight->m_GetFirstSection()->m_GetThicknessOverride(), 200);
}

// Sections side by side with one thickness and one neighbour (or none) are
// one section, as the plan read back holds them (its record keeps no
// section's start).
TEST_F(RoomCalcFixture, SectionsOfOneThicknessSideBySideBecomeOne)
{
    // A pair in line along the top, the second 300 thick outside, joined:
    // the wall carries that stretch as a section of its own.
    CRoom* b = AddRoom({CMPoint(0, 5000), CMPoint(2000, 5000), CMPoint(4000, 5000), CMPoint(4000, 8000),
                        CMPoint(0, 8000)});
    b->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    Wall(b, 1)->m_GetFirstSection()->m_SetThickness(300);
    ASSERT_TRUE(b->m_MergeNextWall(&plan, &plan.m_Mapping, Wall(b, 0)));
    b->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    CNormalWall* pTop = Wall(b, 0);
    ASSERT_EQ(pTop->m_GetSectionCount(), 2);
    EXPECT_EQ(pTop->m_GetThicknessAt(1000, 100, 200), 200);
    EXPECT_EQ(pTop->m_GetThicknessAt(3000, 100, 200), 300);

    // The first stretch given the same thickness: one section.
    pTop->m_GetSection(0)->m_SetThickness(300);
    b->m_MarkShapeChanged();
    b->m_RunRecalculation(&plan, &plan.m_Mapping, false);
    ASSERT_EQ(pTop->m_GetSectionCount(), 1);
    EXPECT_EQ(pTop->m_GetSection(0)->m_GetStart(), 0);
    EXPECT_EQ(pTop->m_GetSection(0)->m_GetEnd(), 4000);
    EXPECT_EQ(pTop->m_GetThicknessAt(1000, 100, 200), 300);
}

TEST_F(RoomCalcFixture, RoomCalcCleanUpRefusals)
{
    // Three walls are never merged, even with a zero-length wall.
    CRoom* tri = AddRoom({CMPoint(0, 0), CMPoint(0, 0), CMPoint(0, 3000)});
    tri->m_RemoveZeroLengthWalls(&plan, &plan.m_Mapping);
    tri->m_RemoveDegenerateWalls(&plan, &plan.m_Mapping);
    EXPECT_FALSE(tri->m_RemoveCollinearWalls(&plan, &plan.m_Mapping));
    EXPECT_EQ(tri->m_GetWallCount(), 3);

    // An attached item on the wall that would be absorbed stops the pass.
    CRoom* b = AddRoom({CMPoint(0, 5000), CMPoint(2000, 5000), CMPoint(4000, 5000), CMPoint(4000, 8000),
                        CMPoint(0, 8000)});
    CRoomItem* pItem = b->m_AppendItem(std::make_unique<WallItem>(b));
    pItem->m_SetWall(Wall(b, 1));
    pItem->m_SetAttachIndex(0);
    EXPECT_FALSE(b->m_RemoveCollinearWalls(&plan, &plan.m_Mapping));
    EXPECT_EQ(b->m_GetWallCount(), 5);

    // Without the attachment the item moves onto the absorbing wall.
    pItem->m_SetAttachIndex(-1);
    pItem->m_SetWallPos(500);
    EXPECT_TRUE(b->m_RemoveCollinearWalls(&plan, &plan.m_Mapping));
    EXPECT_EQ(pItem->m_GetWall(), Wall(b, 0));
    EXPECT_EQ(pItem->m_GetWallPos(), 2500);
}

TEST_F(RoomCalcFixture, RoomCalcRepairCollapsedRoom)
{
    CRoom* a = AddRoom({CMPoint(0, 100), CMPoint(1000, 100), CMPoint(3000, 100), CMPoint(2000, 100)});
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    a->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(L"Study"));
    EXPECT_TRUE(a->m_RepairShape(&plan));
    EXPECT_EQ(Starts(a), (std::vector<CMPoint>{CMPoint(0, 100), CMPoint(2000, 100), CMPoint(2000, 2100),
                                               CMPoint(0, 2100)}));
    ASSERT_EQ(plan.m_Reports.size(), 1u);
    // The room is named by its title, after the floor's.
    EXPECT_EQ(plan.m_Reports[0],
              CString(L"This room was corrupted and has been fixed: ") + pFloor->m_GetTitle() + CString(L" Study"));

    CRoom* five = AddRoom({CMPoint(0, 0), CMPoint(1000, 0), CMPoint(2000, 0), CMPoint(3000, 0), CMPoint(4000, 0)});
    EXPECT_FALSE(five->m_RepairShape(&plan));
    // A proper room needs no repair.
    CRoom* ok = AddRect(0, 0, 1000, 1000);
    EXPECT_TRUE(ok->m_RepairShape(&plan));
    EXPECT_EQ(plan.m_Reports.size(), 1u);
}

TEST_F(RoomCalcFixture, RoomCalcCheckAfterLoad)
{
    // A room without named areas gains one; a collapsed five-wall room is
    // not usable.
    CRoom* a = AddRect(0, 0, 4000, 3000);
    EXPECT_TRUE(a->m_CheckAfterLoad(&plan));
    EXPECT_EQ(a->m_GetNamedAreaCount(), 1);
    EXPECT_EQ(a->m_GetNamedArea(0)->m_GetKind(), 14);
    EXPECT_FALSE(Wall(a, 0)->m_GetOutlinePoints().empty());

    CRoom* five = AddRoom({CMPoint(0, 0), CMPoint(1000, 0), CMPoint(2000, 0), CMPoint(3000, 0), CMPoint(4000, 0)});
    EXPECT_FALSE(five->m_CheckAfterLoad(&plan));

    CRoom* four = AddRoom({CMPoint(0, 100), CMPoint(1000, 100), CMPoint(3000, 100), CMPoint(2000, 100)});
    EXPECT_TRUE(four->m_CheckAfterLoad(&plan));
    EXPECT_EQ(Wall(four, 2)->m_GetStart(), CMPoint(2000, 2100));
    EXPECT_EQ(plan.m_Reports.size(), 1u);
}

namespace {

class RelayoutItem : public WallItem {
public:
    using WallItem::WallItem;
    bool m_Relayout(CZORMapping*) override
    {
        ++m_nRelayouts;
        return true;
    }
    int m_nRelayouts = 0;
};

} // namespace

TEST_F(RoomCalcFixture, RoomCalcCheckAfterLoadLaysItemsOutAgain)
{
    CRoom* a = AddRect(0, 0, 4000, 3000);
    auto* pItem = static_cast<RelayoutItem*>(a->m_AppendItem(std::make_unique<RelayoutItem>(a)));
    pItem->m_SetWall(Wall(a, 0));
    EXPECT_TRUE(a->m_CheckAfterLoad(&plan));
    EXPECT_EQ(pItem->m_nRelayouts, 1);
}
