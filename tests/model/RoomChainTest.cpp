// Rooms building and reshaping their chains of walls, placing, deleting and
// finding their items, the opening and section-label queries, and deleting
// named areas.

#include "RoomOpsFixture.h"

#include "geometry/MLine.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using roomops::Fixture;
using roomops::Starts;

const std::vector<CMPoint> kRect = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};

// Every wall links to the following one of the list and points at its start.
void ExpectRing(const CRoom& room)
{
    const int n = room.m_GetWallCount();
    for (int i = 0; i < n; ++i) {
        const CNormalWall* pWall = room.m_GetWall(i)->m_GetNormalWall();
        const CNormalWall* pNext = room.m_GetWall((i + 1) % n)->m_GetNormalWall();
        EXPECT_EQ(pWall->m_GetNextWall(), pNext) << i;
        EXPECT_EQ(pNext->m_GetPrevWall(), pWall) << i;
        EXPECT_EQ(pWall->m_GetStart() + pWall->m_GetDirection(), pNext->m_GetStart()) << i;
    }
}

TEST(RoomChain, MakeSquareTurnsAQuarterAtEveryCornerAndDropsTheOldWalls)
{
    const CMPoint s(1000, 2000);
    const struct {
        CMVector v;
        std::vector<CMVector> offsets;
    } cases[] = {
        {CMVector(300, 0), {{0, 0}, {500, 0}, {500, 500}, {0, 500}}},
        {CMVector(499, 0), {{0, 0}, {500, 0}, {500, 500}, {0, 500}}},
        {CMVector(500, 0), {{0, 0}, {500, 0}, {500, 500}, {0, 500}}},
        {CMVector(0, -800), {{0, 0}, {0, -800}, {800, -800}, {800, 0}}},
        // An oblique side keeps its length.
        {CMVector(300, 300), {{0, 0}, {300, 300}, {0, 600}, {-300, 300}}},
    };
    for (const auto& c : cases) {
        Fixture f;
        CRoom* pRoom = f.m_Room(kRect);
        f.m_Item(pRoom, pRoom->m_GetWall(1), 500);
        pRoom->m_MakeSquare(&f.plan, &f.plan.m_Mapping, s, c.v);
        std::vector<CMPoint> expected;
        for (const CMVector& v : c.offsets)
            expected.push_back(s + v);
        EXPECT_EQ(Starts(*pRoom), expected) << c.v.x << "," << c.v.y;
        EXPECT_EQ(pRoom->m_GetCurrentWall(), pRoom->m_GetWall(0));
        EXPECT_TRUE(pRoom->m_GetItems().empty());
        ExpectRing(*pRoom);
    }
}

TEST(RoomChain, AppendedAndInsertedWallsJoinTheRing)
{
    Fixture f;
    CRoom* pRoom = f.pFloor->m_CreateRoom();
    CNormalWall* a = pRoom->m_AppendWall(f.pFactory.get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_GetNextWall(), a);
    EXPECT_EQ(a->m_GetPrevWall(), a);
    CNormalWall* b = pRoom->m_AppendWall(f.pFactory.get());
    // Without a factory the plan root's is used.
    CNormalWall* c = pRoom->m_AppendWall(nullptr);
    ASSERT_NE(c, nullptr);
    CNormalWall* d = pRoom->m_InsertWallAfter(a, f.pFactory.get());
    ASSERT_NE(d, nullptr);
    const std::vector<CWall*> order = {a, d, b, c};
    std::vector<CWall*> walls;
    pRoom->m_CollectWalls(walls);
    EXPECT_EQ(walls, order);
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i]->m_GetNormalWall()->m_GetNextWall(), order[(i + 1) % 4]) << i;
        EXPECT_EQ(order[(i + 1) % 4]->m_GetNormalWall()->m_GetPrevWall(), order[i]) << i;
    }

    // Only a chain wall of the room itself can be cut into.
    CRoom* pOther = f.m_Room(kRect);
    EXPECT_EQ(pRoom->m_InsertWallAfter(pOther->m_GetWall(0), f.pFactory.get()), nullptr);
    EXPECT_EQ(pRoom->m_InsertWallAfter(nullptr, f.pFactory.get()), nullptr);
    EXPECT_EQ(pRoom->m_GetWallCount(), 4);
}

TEST(RoomChain, ReversedWallsRunTheOtherWayRound)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect);
    CWall* pFirst = pRoom->m_GetWall(0);
    pRoom->m_ReverseWalls();
    EXPECT_EQ(Starts(*pRoom), (std::vector<CMPoint>{{0, 0}, {0, 3000}, {4000, 3000}, {4000, 0}}));
    EXPECT_EQ(pRoom->m_GetWall(3), pFirst);
    EXPECT_EQ(pFirst->m_GetDirection(), CMVector(-4000, 0));
    ExpectRing(*pRoom);
}

// p mirrored about the y axis, or the x axis with bY.
CMPoint Mirrored(CMPoint p, bool bY)
{
    p.m_Mirror(bY);
    return p;
}

TEST(RoomChain, MirroringTakesTheCupboardWallsAndEveryItemAlong)
{
    for (const bool bY : {false, true}) {
        Fixture f;
        CRoom* pRoom = f.m_Room(kRect);
        roomops::FakeItem* pDoor = f.m_Item(pRoom, pRoom->m_GetWall(0), 1000);
        roomops::FakeItem* pFree = f.m_Item(pRoom, nullptr, 0);
        pFree->m_SetPos(CMPoint(500, 600));
        // A cupboard's wall with a shelf standing on it.
        roomops::FakeItem* pCupboard = f.m_Item(pRoom, pRoom->m_GetWall(0), 3000);
        CExtraWall* pExtra = f.m_ExtraWall(pRoom, CMPoint(3000, 0), CMPoint(3000, 1000));
        pExtra->m_SetAnchor(pCupboard);
        pCupboard->m_SetAttachIndex(pExtra->m_GetId());
        roomops::FakeItem* pShelf = f.m_Item(pRoom, pExtra, 200);
        pShelf->m_SetPos(CMPoint(50, 70));
        const CMVector vThickness = pExtra->m_GetThicknessNormal();

        if (bY)
            pRoom->m_MirrorY();
        else
            pRoom->m_MirrorX();
        pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);

        std::vector<CMPoint> starts = Starts(*pRoom);
        std::vector<CMPoint> expected;
        for (const CMPoint& pt : kRect)
            expected.push_back(Mirrored(pt, bY));
        std::sort(starts.begin(), starts.end(), [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        std::sort(expected.begin(), expected.end(),
                  [](auto a, auto b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        EXPECT_EQ(starts, expected);
        ExpectRing(*pRoom);

        EXPECT_EQ(pDoor->m_GetWall()->m_GetPointAt(pDoor->m_GetWallPos()), Mirrored(CMPoint(1000, 0), bY));
        EXPECT_EQ(pFree->m_GetPos(), Mirrored(CMPoint(500, 600), bY));
        // The cupboard's wall moved with the room, its thickness on the
        // mirrored side, and the shelf stayed on it where it was.
        EXPECT_EQ(pExtra->m_GetStart(), Mirrored(CMPoint(3000, 1000), bY));
        EXPECT_EQ(pExtra->m_GetEnd(), Mirrored(CMPoint(3000, 0), bY));
        EXPECT_EQ(pExtra->m_GetThicknessNormal(), CMVector(bY ? vThickness.x : -vThickness.x,
                                                           bY ? -vThickness.y : vThickness.y));
        EXPECT_EQ(pShelf->m_GetWall(), pExtra);
        EXPECT_EQ(pExtra->m_GetPointAt(pShelf->m_GetWallPos()), Mirrored(CMPoint(3000, 200), bY));
        EXPECT_EQ(pShelf->m_GetPos(), Mirrored(CMPoint(50, 70), bY));
    }
}

TEST(RoomItemsOps, NewItemAtAPointGoesToTheWallEndWithinTheWallThickness)
{
    // Wall 0 runs from (0, 0) to (4000, 0); the internal thickness is 100.
    const struct {
        int x;
        int nPos; // -1: no item
    } cases[] = {
        {2000, 2000}, {-50, 0}, {-100, -1}, {-150, -1}, {4050, 4000}, {4100, -1}, {4150, -1},
    };
    for (const auto& c : cases) {
        Fixture f;
        // Walls made by the plan's factory, whose item creators make doors.
        CRoom* pRoom = f.pFloor->m_CreateRoom();
        pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindNone, CString(L"Hall"));
        pRoom->m_MakeSquare(&f.plan, &f.plan.m_Mapping, CMPoint(0, 0), CMVector(4000, 0));
        CWall* pWall = pRoom->m_GetWall(0);
        CRoomItem* pItem = pRoom->m_AddItemAtPoint(&f.plan, Factory::kKindDoor, 0, CMPoint(c.x, 300), pWall,
                                                   CString());
        if (c.nPos < 0) {
            EXPECT_EQ(pItem, nullptr) << c.x;
            EXPECT_TRUE(pRoom->m_GetItems().empty()) << c.x;
            continue;
        }
        ASSERT_NE(pItem, nullptr) << c.x;
        EXPECT_EQ(pItem->m_GetWall(), pWall);
        EXPECT_EQ(pItem->m_GetWallPos(), c.nPos) << c.x;
        EXPECT_EQ(pRoom->m_GetFirstItemOn(pWall), pItem);
        EXPECT_EQ(pRoom->m_GetItemsOnWall(pWall), std::vector<CRoomItem*>{pItem});
    }
}

TEST(RoomItemsOps, DeletingTheMiddleAreaKeepsEveryItemOnItsOwnArea)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect);
    pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindBedroom, CString(L"Nook"));
    pRoom->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindKitchen, CString(L"Galley"));
    CNamedArea* pFirst = pRoom->m_GetNamedArea(0);
    CNamedArea* pMiddle = pRoom->m_GetNamedArea(1);
    CNamedArea* pLast = pRoom->m_GetNamedArea(2);
    pRoom->m_SetCurrentNamedArea(pMiddle);
    std::vector<roomops::FakeItem*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(f.m_Item(pRoom, pRoom->m_GetWall(i), 500));
        items.back()->m_SetNamedAreaIndex(i);
    }

    ASSERT_TRUE(pRoom->m_DeleteNamedArea(pMiddle));
    EXPECT_EQ(pRoom->m_GetNamedAreaCount(), 2);
    EXPECT_EQ(items[0]->m_GetNamedArea(), pFirst);
    EXPECT_EQ(items[1]->m_GetNamedArea(), nullptr);
    EXPECT_EQ(items[1]->m_GetNamedAreaIndex(), -1);
    EXPECT_EQ(items[2]->m_GetNamedArea(), pLast);
    EXPECT_EQ(pRoom->m_GetCurrentNamedArea(), pFirst);

    // An area of another room is not this room's to delete.
    CRoom* pOther = f.m_Room(kRect);
    EXPECT_FALSE(pRoom->m_DeleteNamedArea(pOther->m_GetNamedArea(0)));
    EXPECT_EQ(pRoom->m_GetNamedAreaCount(), 2);
    EXPECT_EQ(pOther->m_GetNamedAreaCount(), 1);
}

TEST(RoomItemsOps, OpeningsOnALineCountEachItemOnce)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect);
    CWall* pWall = pRoom->m_GetWall(0);
    const auto opening = [&](CWall* pOn, int nPos, int64_t nArea, bool bWindow) {
        roomops::FakeItem* pItem = f.m_Item(pRoom, pOn, nPos);
        pItem->nOpeningArea = nArea;
        pItem->bWindow = bWindow;
        return pItem;
    };
    roomops::FakeItem* pWindow = opening(pWall, 500, 1000, true);
    roomops::FakeItem* pDoor = opening(pWall, 2000, 3000, false);
    roomops::FakeItem* pAtEnd = opening(pWall, 3000, 500, true);
    opening(pWall, 3500, 700, true);  // beyond the stretch
    opening(pWall, 1000, 0, true);    // no opening
    opening(pRoom->m_GetWall(2), 1000, 800, true);
    // A bay's wall 1 mm in front of the line.
    CExtraWall* pBay = f.m_ExtraWall(pRoom, CMPoint(0, 1), CMPoint(4000, 1));
    opening(pBay, 1500, 900, true);

    std::vector<int32_t> counted;
    const CLine line(CMPoint(0, 0), CMPoint(4000, 0));
    const auto first = pRoom->m_GetOpeningsOnLine(counted, line, 0, 3000);
    EXPECT_EQ(first.first, 1500);
    EXPECT_EQ(first.second, 3000);
    EXPECT_EQ(counted, (std::vector<int32_t>{pWindow->m_GetID(), pDoor->m_GetID(), pAtEnd->m_GetID()}));
    const auto second = pRoom->m_GetOpeningsOnLine(counted, line, 0, 3000);
    EXPECT_EQ(second.first, 0);
    EXPECT_EQ(second.second, 0);
    EXPECT_EQ(counted.size(), 3U);
}

TEST(RoomItemsOps, SectionLabelMovesToTheLongerStretchBesideAnOpening)
{
    // Wall 0 runs from (0, 0) to (4000, 0); the room lies on the +y side.
    const struct {
        int nPos;     // of a 1000 wide window covering the middle; 0: none
        bool bBlocks; // whether it moves the label
        CMPoint expected;
    } cases[] = {
        {0, false, CMPoint(2000, 75)},
        {1500, true, CMPoint(3000, 75)},
        {2500, true, CMPoint(1000, 75)},
        {1500, false, CMPoint(2000, 75)},
    };
    for (const auto& c : cases) {
        Fixture f;
        CRoom* pRoom = f.m_Room({{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}});
        CWall* pWall = pRoom->m_GetWall(0);
        const CWallSection* pSection = pWall->m_GetNormalWall()->m_GetFirstSection();
        ASSERT_NE(pSection, nullptr);
        ASSERT_EQ(pSection->m_GetStart(), 0);
        ASSERT_EQ(pSection->m_GetEnd(), 4000);
        if (c.nPos != 0) {
            roomops::FakeItem* pItem = f.m_Item(pRoom, pWall, c.nPos);
            pItem->m_SetWidth(1000);
            pItem->nOptionBits = 3;
            pItem->bBlocksLabel = c.bBlocks;
            pItem->m_SetCachedRect(CMRect(1000, 0, 3000, 500));
        }
        EXPECT_EQ(pRoom->m_GetSectionLabelPos(pWall, pSection), c.expected) << c.nPos;
    }
}

namespace {

// A cupboard at the wall position (x 3000 on the wall whose line is y),
// with the two walls it puts up to the line y2 and the room's right wall, and
// an item on its front.
roomops::FakeItem* AddCupboard(Fixture& f, CRoom* pRoom, CWall* pWall, int nPos, int y, int y2)
{
    roomops::FakeItem* pCupboard = f.m_Item(pRoom, pWall, nPos);
    CExtraWall* pSide = f.m_ExtraWall(pRoom, CMPoint(3000, y), CMPoint(3000, y2));
    CExtraWall* pFront = f.m_ExtraWall(pRoom, CMPoint(3000, y2), CMPoint(4000, y2));
    pSide->m_SetAnchor(pCupboard);
    pFront->m_SetAnchor(pCupboard);
    pCupboard->m_SetAttachIndex(pSide->m_GetId());
    f.m_Item(pRoom, pFront, 500);
    return pCupboard;
}

} // namespace

TEST(RoomItemsOps, DeletingACupboardTakesItsWallsAndRepairsTheRoom)
{
    Fixture f;
    // A zero-length wall after the first one, left for the repair.
    CRoom* pRoom = f.m_Room({{0, 0}, {4000, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    roomops::FakeItem* pCupboard = AddCupboard(f, pRoom, pRoom->m_GetWall(0), 3000, 0, 1000);
    roomops::FakeItem* pKept = f.m_Item(pRoom, pRoom->m_GetWall(3), 1000);
    CRoom* pOther = f.m_Room(kRect);
    roomops::FakeItem* pForeign = f.m_Item(pOther, pOther->m_GetWall(0), 1000);

    pRoom->m_DeleteItems(&f.plan, &f.plan.m_Mapping, {pCupboard, pForeign});
    EXPECT_TRUE(pRoom->m_GetExtraWalls().empty());
    ASSERT_EQ(pRoom->m_GetItems().size(), 1U);
    EXPECT_EQ(pRoom->m_GetItems().front().get(), pKept);
    EXPECT_EQ(pRoom->m_GetWallCount(), 4);
    EXPECT_EQ(pOther->m_GetItems().size(), 1U);
}

TEST(RoomItemsOps, RemovingAWallDeletesItsItemsAndRepairsTheRoom)
{
    // A cupboard with its two walls on the top wall, and a zero-length wall
    // after the first one; the top wall goes with the cupboard, its walls
    // and the item on them, and the room is repaired as after a deletion.
    Fixture f;
    CRoom* pRoom = f.m_Room({{0, 0}, {4000, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    CWall* pTop = pRoom->m_GetWall(3);
    AddCupboard(f, pRoom, pTop, 1000, 3000, 2000);
    roomops::FakeItem* pKept = f.m_Item(pRoom, pRoom->m_GetWall(0), 1000);

    pRoom->m_RemoveWall(&f.plan, pTop, &f.plan.m_Mapping);
    EXPECT_TRUE(pRoom->m_GetExtraWalls().empty());
    ASSERT_EQ(pRoom->m_GetItems().size(), 1U);
    EXPECT_EQ(pRoom->m_GetItems().front().get(), pKept);
    // Five walls, less the one removed and the zero-length one.
    EXPECT_EQ(pRoom->m_GetWallCount(), 3);
}

TEST(RoomChain, WallQueries)
{
    Fixture f;
    CRoom* pEmpty = f.pFloor->m_CreateRoom();
    EXPECT_TRUE(pEmpty->m_AllLengthsEntered());
    EXPECT_EQ(pEmpty->m_GetCornerRect(), CMRect());

    // Corner cuts: a third of the shorter of a wall and the next one.
    CRoom* pThin = f.m_Room({{0, 0}, {3000, 0}, {3000, 1000}, {0, 1000}});
    EXPECT_EQ(pThin->m_GetCornerCutLength(pThin->m_GetWall(0)), 333);
    EXPECT_EQ(pThin->m_GetCornerCutLength(pThin->m_GetWall(1)), 333);
    CRoom* pSquare = f.m_Room({{0, 0}, {1500, 0}, {1500, 1500}, {0, 1500}});
    EXPECT_EQ(pSquare->m_GetCornerCutLength(pSquare->m_GetWall(0)), 500);

    CRoom* pRoom = f.m_Room({{5000, 1000}, {9000, 1000}, {9000, 4000}, {5000, 4000}});
    EXPECT_EQ(pRoom->m_GetCornerRect(), CMRect(5000, 1000, 9000, 4000));
    EXPECT_EQ(pRoom->m_CountWallStartsAtX(9000), 2);
    EXPECT_EQ(pRoom->m_CountWallStartsAtY(4000), 2);
    EXPECT_EQ(pRoom->m_GetWallById(pRoom->m_GetWall(2)->m_GetId()), pRoom->m_GetWall(2));
    EXPECT_EQ(pRoom->m_GetWallById(-1), nullptr);
    EXPECT_EQ(pRoom->m_GetWallOutlines().size(), 4U);

    // Within 500 of the bounds, touching included; nowhere near otherwise.
    EXPECT_TRUE(pRoom->m_IsNear(CMRect(9500, 1000, 9600, 1100)));
    EXPECT_FALSE(pRoom->m_IsNear(CMRect(9501, 1000, 9600, 1100)));
    EXPECT_FALSE(pRoom->m_IsNear(CMRect(100000, 100000, 100100, 100100)));

    // Typed lengths: a negative one counts as entered, 0 does not.
    EXPECT_FALSE(pRoom->m_AllLengthsEntered());
    for (CNormalWall* pWall : pRoom->m_GetChainWalls())
        pWall->m_SetEnteredLengthValue(-5);
    EXPECT_TRUE(pRoom->m_AllLengthsEntered());
    testplan::ChainWall(pRoom, 0)->m_SetEnteredLengthValue(4000);
    testplan::ChainWall(pRoom, 1)->m_SetEnteredLength(CMPoint(), 3000, 100, false, false);
    EXPECT_EQ(pRoom->m_CountSizeEnteredWalls(), 1);
    EXPECT_EQ(pRoom->m_CountTypedOnlyWalls(), 1);
}

TEST(RoomChain, ListedWallsTakeTheirDrawnLengthsAsTyped)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect);
    testplan::ChainWall(pRoom, 0)->m_SetEnteredLengthValue(1234);
    pRoom->m_EnterListedLengths(&f.plan, &f.plan.m_Mapping, 100);
    const std::vector<int32_t> listed = pRoom->m_GetWallIndexList();
    ASSERT_FALSE(listed.empty());
    for (int i = 0; i < pRoom->m_GetWallCount(); ++i) {
        const CNormalWall* pWall = testplan::ChainWall(pRoom, i);
        const bool bListed = std::find(listed.begin(), listed.end(), i) != listed.end();
        const int nExpected = i == 0 ? 1234 : (bListed ? pWall->m_GetLength() : 0);
        EXPECT_EQ(pWall->m_GetEnteredLength(), nExpected) << i;
    }
}

TEST(RoomItemsOps, TitleOrSizesOfTheFirstArea)
{
    Fixture f;
    EXPECT_FALSE(f.pFloor->m_CreateRoom()->m_HasTitleOrSizes());
    CRoom* pRoom = f.m_Room(kRect);
    EXPECT_TRUE(pRoom->m_HasTitleOrSizes());
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    pArea->m_SetTitleText(CString(CNamedArea::kNewRoomTitle));
    pArea->m_SetSizesOnPlan(0);
    EXPECT_FALSE(pRoom->m_HasTitleOrSizes());
    pArea->m_SetSizesOnPlan(1);
    EXPECT_TRUE(pRoom->m_HasTitleOrSizes());
}

} // namespace
