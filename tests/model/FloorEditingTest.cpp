/*
 * Checks the editing layer of a floor: ceiling heights, copying, adding and deleting rooms, moving
 * between floors, titles, house sides and snapping. EditedFloor builds a plan whose ground floor
 * is current, m_Rect puts titled rectangles on a floor, and Edit reaches the floor's editing
 * object, which the tests then drive. The plan's recording interface keeps the calls it gets as
 * texts, so tests clear that list after their setup and compare, in order, what a single edit
 * caused. SnapFloor adds one fixed room, so that the expected points of the snapping tests can be
 * worked out from its corners.
 */
#include "RecordingInterface.h"

#include "items/RoomItemHyper.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"
#include "model/OppositeWallSnap.h"
#include "model/WallSection.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testplan;

namespace {

using Calls = std::vector<std::string>;

// An edited plan with its ground floor; rooms are titled rectangles.
struct EditedFloor {
    // The members below take their values from plan, so it has to stay first. It is also destroyed
    // last, after the factory it made.
    EditedPlan plan;
    CFloor* pGround = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();
    RecordingInterface& iface = plan.iface;

    // Tests that add a second floor start from the ground floor; FloorNavigation checks that it is
    // still the current one after pFirst was added.
    EditedFloor() { plan.m_SetCurrentFloor(pGround); }

    // The corners run top left, top right, bottom right, bottom left, with y growing downwards.
    // Wall i starts at corner i, so wall 0 is the top, 1 the right, 2 the bottom and 3 the left
    // one; the tests pick walls by these indices.
    CRoom* m_Rect(CFloor* pFloor, int l, int t, int r, int b)
    {
        return AddTitledRoom(plan, &plan.m_Mapping, pFloor, pFactory.get(), {{l, t}, {r, t}, {r, b}, {l, b}});
    }
    // The pointer is dereferenced without a test, so the floor passed in must have its editing
    // object.
    static CFloor_Edit& Edit(CFloor* pFloor) { return *pFloor->m_GetFloorEdit(); }
};

// Two equal lists mean the same corners in the same order, beginning at the same wall.
std::vector<CMPoint> StartsOf(const CRoom& room) { return room.m_GetWallStarts(); }

} // namespace

// ---- ceiling heights ----

TEST(FloorHeights, CommonHeightsKeepTheHeightsOfMostRooms)
{
    // The result is sorted by height, and both cases with six heights come back with five entries.
    // What goes is the smallest height held by a single room: 2500 in the first case, 2200 in the
    // last. In the first case 2400 is smaller still, but three rooms share it, so it stays.
    const struct {
        std::vector<int32_t> stored;
        std::vector<std::pair<int32_t, int32_t>> expected;
    } cases[] = {
        // Six heights: the four larger single ones stay beside 2400.
        {{2400, 2500, 2400, 2600, 2700, 2400, 2800, 2900},
         {{2400, 3}, {2600, 1}, {2700, 1}, {2800, 1}, {2900, 1}}},
        // An inherited height counts as its height; rooms without one do not.
        {{0, 2700, -2400, 2700, 0}, {{2400, 1}, {2700, 2}}},
        {{0, 0}, {}},
        // Six heights, two of them shared: the two shared and the three larger.
        {{2300, 2300, 2200, 2500, 2500, 2400, 2600, 2700}, {{2300, 2}, {2400, 1}, {2500, 2}, {2600, 1}, {2700, 1}}},
    };
    for (const auto& c : cases) {
        // Each case gets its own plan, since rooms left from one case would be counted in the
        // next.
        EditedFloor f;
        for (const int32_t nHeight : c.stored)
            f.pGround->m_CreateRoom()->m_SetCeilingHeight(nHeight);
        EXPECT_EQ(EditedFloor::Edit(f.pGround).m_GetCommonHeights(), c.expected) << c.stored.size();
    }
}

// The sign of a stored height tells where it came from: 0 is no height, a negative value is an
// inherited one. Setting 2400 as the default turns the two zeros into -2400. It leaves 2500 alone,
// and also -2600, which is inherited but already has a value.
TEST(FloorHeights, DefaultHeightIsInheritedByRoomsWithoutOne)
{
    EditedFloor f;
    for (const int32_t nHeight : {0, 2500, -2600, 0})
        f.pGround->m_CreateRoom()->m_SetCeilingHeight(nHeight);
    EditedFloor::Edit(f.pGround).m_SetDefaultHeight(2400);
    std::vector<int32_t> stored;
    for (CRoom* pRoom : f.pGround->m_GetRooms().m_GetRooms())
        stored.push_back(pRoom->m_GetStoredCeilingHeight());
    EXPECT_EQ(stored, (std::vector<int32_t>{-2400, 2500, -2600, -2400}));
}

// ---- rooms ----

TEST(FloorRooms, CopiesInheritTheHeightOfTheRoomBeforeThem)
{
    EditedFloor f;
    CRoom* pKitchen = f.m_Rect(f.pGround, 0, 0, 4000, 3000);
    f.m_Rect(f.pGround, 4100, 0, 8000, 3000);
    f.m_Rect(f.pGround, 0, 4000, 2000, 6000)->m_SetExternalRoom(true);
    // This room and the external one above are the two that the copy passes over, so two of the
    // four ground floor rooms are left to copy.
    f.m_Rect(f.pGround, 9000, 0, 11000, 3000)->m_SetHollowWalls(1);
    CFloor* pFirst = f.plan.m_AddFloor();
    // The height is stored as a positive 2400, the room's own. The copies that follow this room
    // must store it as -2400.
    f.m_Rect(pFirst, 0, 0, 3000, 3000)->m_SetCeilingHeight(2400);
    f.plan.m_SetCurrentFloor(pFirst);
    // The recording interface is told that there is a room creator, so that the copy has one to
    // close; CloseRoomCreator is looked for below.
    f.iface.bRoomCreator = true;

    EXPECT_FALSE(EditedFloor::Edit(f.pGround).m_CanCopyRoomsFromNeighbour()) << "the main floor has no neighbour";
    CFloor_Edit& first = EditedFloor::Edit(pFirst);
    ASSERT_TRUE(first.m_CanCopyRoomsFromNeighbour());
    // The setup has made calls of its own; without this, calls.front() below would not be the
    // first call of the copy.
    f.iface.calls.clear();
    EXPECT_EQ(first.m_CopyRoomsFromNeighbour(), 2) << "neither the external nor the hollow-walled room";

    // The floor's own room keeps index 0 and the two copies are appended after it, which the
    // indices below rely on.
    ASSERT_EQ(pFirst->m_GetRoomCount(), 3);
    EXPECT_EQ(pFirst->m_GetRoom(1)->m_GetStoredCeilingHeight(), -2400);
    // The room before this one is itself a copy that stores -2400. The result is again -2400, so
    // inheriting takes the size of the height and does not flip the sign a second time.
    EXPECT_EQ(pFirst->m_GetRoom(2)->m_GetStoredCeilingHeight(), -2400);
    EXPECT_EQ(StartsOf(*pFirst->m_GetRoom(1)), StartsOf(*pKitchen));
    // The copy made last becomes the current room.
    EXPECT_EQ(f.plan.m_GetCurrentRoom(), pFirst->m_GetRoom(2));
    const Calls& calls = f.iface.calls;
    // The order is fixed at both ends only: deselecting comes before the other calls and the
    // redraw after them. Closing the room creator may happen anywhere between.
    EXPECT_EQ(calls.front(), "DeselectAll");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "CloseRoomCreator"), calls.end());
    EXPECT_EQ(calls.back(), "RedrawAll");
    // A search with rfind from position 0 matches at the very start of the text only, so this
    // rejects calls that begin with SetChanged, whatever follows the word.
    for (const std::string& call : calls)
        EXPECT_EQ(call.rfind("SetChanged", 0), std::string::npos) << "the caller records the step";
}

TEST(FloorRooms, DeletingARoomTheFloorDoesNotHoldDoesNothing)
{
    EditedFloor f;
    CRoom* pRoom = f.m_Rect(f.pGround, 0, 0, 4000, 3000);
    CFloor* pFirst = f.plan.m_AddFloor();
    CRoom* pUpstairs = f.m_Rect(pFirst, 0, 0, 4000, 3000);
    CFloor_Edit& ground = EditedFloor::Edit(f.pGround);
    f.iface.calls.clear();

    // The room exists, but on the floor above. The ground floor must refuse it before it makes any
    // interface call, and treat a null pointer the same way.
    EXPECT_FALSE(ground.m_DeleteRoom(pUpstairs));
    EXPECT_FALSE(ground.m_DeleteRoom(nullptr));
    EXPECT_TRUE(f.iface.calls.empty());
    EXPECT_EQ(pFirst->m_GetRoomCount(), 1);

    EXPECT_TRUE(ground.m_DeleteRoom(pRoom));
    EXPECT_EQ(f.pGround->m_GetRoomCount(), 0);
    // A deletion that succeeds makes this one call and no redraw.
    EXPECT_EQ(f.iface.calls, Calls{"CloseMenu"});
}

TEST(FloorRooms, AnExternalRoomIsATwoMetreSquareOutsideTheSquareArea)
{
    EditedFloor f;
    CRoom* pRoom = EditedFloor::Edit(f.pGround).m_AddExternalRoom(&f.plan.m_Mapping, CMPoint(1000, 500));
    ASSERT_NE(pRoom, nullptr);
    EXPECT_TRUE(pRoom->m_IsExternalRoom());
    EXPECT_EQ(pRoom->m_IsInSquareArea(), 0);
    EXPECT_EQ(pRoom->m_GetWallCount(), 4);
    // The point given becomes the top left corner: 1000 + 2000 = 3000 for the right edge and 500 +
    // 2000 = 2500 for the bottom.
    EXPECT_EQ(pRoom->m_GetCornerRect(), CMRect(1000, 500, 3000, 2500));
}

// ---- going up and down ----

TEST(FloorNavigation, UpAndDownOrTheNewFloorPage)
{
    EditedFloor f;
    CFloor* pFirst = f.plan.m_AddFloor();
    CFloor_Edit& ground = EditedFloor::Edit(f.pGround);
    CFloor_Edit& first = EditedFloor::Edit(pFirst);

    // Without rooms nothing happens.
    f.iface.calls.clear();
    // The floor above already exists, so it is the lack of rooms that stops the move, not the lack
    // of a floor.
    EXPECT_EQ(ground.m_GoUp(), nullptr);
    EXPECT_TRUE(f.iface.calls.empty());
    EXPECT_EQ(f.plan.m_GetCurrentFloor(), f.pGround);

    f.m_Rect(f.pGround, 0, 0, 4000, 3000);
    f.m_Rect(pFirst, 0, 0, 4000, 3000);
    f.iface.calls.clear();
    EXPECT_EQ(ground.m_GoUp(), pFirst);
    EXPECT_EQ(f.plan.m_GetCurrentFloor(), pFirst);
    EXPECT_EQ(f.iface.calls, (Calls{"UpdateToolbars", "RedrawAll"}));

    // At either end of the house the new floor page is shown instead of a move. Its number tells
    // the direction: 0 for above, 1 for below.
    const struct {
        bool bUp;
        const char* pPage;
    } ends[] = {{true, "ShowNewFloor 0"}, {false, "ShowNewFloor 1"}};
    for (const auto& end : ends) {
        f.iface.calls.clear();
        // While pFirst is current, the ground floor is asked to go down. The editing object
        // answers for its own floor, not for the current one, and a move that fails must leave the
        // current floor as it was.
        CFloor_Edit& floor = end.bUp ? first : ground;
        EXPECT_EQ(end.bUp ? floor.m_GoUp() : floor.m_GoDown(), nullptr);
        EXPECT_EQ(f.iface.calls, (Calls{"DeselectAll", end.pPage, "RedrawAll"}));
        EXPECT_EQ(f.plan.m_GetCurrentFloor(), pFirst);
    }
    f.iface.calls.clear();
    EXPECT_EQ(first.m_GoDown(), f.pGround);
    EXPECT_EQ(f.plan.m_GetCurrentFloor(), f.pGround);
}

// ---- the floor title ----

TEST(FloorTitle, NamingTheFloor)
{
    EditedFloor f;
    CFloor_Edit& floor = EditedFloor::Edit(f.pGround);
    CRoomItemTitleFloor* pTitle = floor.m_GetTitleItem();
    pTitle->m_SetCustomDescription(CString(L"old"));
    f.iface.calls.clear();

    floor.m_SetFloorName(CString(L"Loft"));
    EXPECT_EQ(pTitle->m_GetName().imp, L"Loft");
    // The whole list is compared, so order and repeats count: UpdateToolbars is expected twice,
    // before and after the dialog pages are closed.
    EXPECT_EQ(f.iface.calls, (Calls{"ClosePlanMenu", "UpdateToolbars", "CloseDialogPages", "DeselectAll",
                                    "UpdateToolbars", "RedrawAll"}));

    // An empty name clears the names and leaves the dialog and view alone.
    f.iface.calls.clear();
    floor.m_SetFloorName(CString());
    EXPECT_TRUE(pTitle->m_GetName().IsEmpty());
    EXPECT_TRUE(pTitle->m_GetMarkers().IsEmpty());
    EXPECT_TRUE(f.iface.calls.empty());

    // The step above emptied the name, and ShowFloorNames is recorded together with the title's
    // name, so the title needs one again.
    pTitle->m_SetName(CString(L"Ground Floor"));
    f.iface.calls.clear();
    floor.m_ShowFloorNames();
    EXPECT_EQ(f.iface.calls, (Calls{"ShowFloorNames Ground Floor", "CloseMenu", "RedrawAll"}));

    pTitle->m_SetUserPlaced(true);
    // Resetting the position drops the mark that the user placed the title.
    floor.m_ResetTitlePosition();
    EXPECT_FALSE(pTitle->m_IsUserPlaced());
}

TEST(FloorHouseSides, DescribingASideOpensItsFirstItem)
{
    // The sides' areas get their section items.
    struct HyperFactory : TestFactory {
        // Items made by m_CreateHyperRoom are given this pointer, so it must be set before
        // m_CreateHouseSides runs.
        CZORData* pData = nullptr;
        std::unique_ptr<CRoomItemHyper> m_CreateHyperRoom(CRoom* pRoom, int nCode) override
        {
            return std::make_unique<CRoomItemHyper>(pData, pRoom, nCode, CString(), nullptr, nullptr, nullptr);
        }
    } factory;
    EditedFloor f;
    factory.pData = &f.plan;
    f.pGround->m_CreateHouseSides(&factory);
    CFloor_Edit& floor = EditedFloor::Edit(f.pGround);
    f.iface.calls.clear();

    // A name that belongs to no side is ignored without any interface call.
    floor.m_DescribeHouseSide(&f.iface, CString(L"porch"));
    EXPECT_TRUE(f.iface.calls.empty());

    floor.m_DescribeHouseSide(&f.iface, CString(L"Rear"));
    // Nothing follows the space in the recorded text, so the item pointer compared next is what
    // shows which item was opened.
    EXPECT_EQ(f.iface.calls, Calls{"ShowItemDescription "});
    EXPECT_EQ(f.iface.describedItem, f.pGround->m_GetHouseSide(3)->m_GetFirstNamedArea()->m_GetFirstItem());
}

// ---- snapping ----

namespace {

// The 4 m by 3 m room at the origin, walls clockwise on the screen from the
// top left corner; internal walls 100 thick.
struct SnapFloor : EditedFloor {
    // The base part is built first, so the plan, the ground floor and the factory already exist
    // when m_Rect runs here.
    CRoom* pRoom = m_Rect(pGround, 0, 0, 4000, 3000);
    CFloor_Edit& floor = Edit(pGround);
};

} // namespace

TEST(FloorSnapping, PointsSnapToWallStarts)
{
    SnapFloor f;
    // Wall 2 starts at (4000, 3000), the corner that the near-mode cases aim at; passing it as the
    // exception leaves them nothing to snap to.
    CWall* pBottomRight = f.pRoom->m_GetWall(2);
    const struct {
        CMPoint pt;
        int nTolerance;
        // bNear moves the point right onto the wall start, while bX and bY replace just their own
        // coordinate: with bX, (3950, 1500) becomes (4000, 1500).
        bool bX, bY, bNear;
        const CWall* pExcept;
        int nWall; // -1: none
        // When no wall is found, the point comes back unchanged. (4050, 2750) is such a case: it
        // lies 250 from the corner in y, more than the tolerance of 200.
        CMPoint expected;
    } cases[] = {
        // Near mode: within the tolerance one way and the thickness the other.
        {{4050, 2950}, 200, false, false, true, nullptr, 2, {4000, 3000}},
        {{4050, 2850}, 200, false, false, true, nullptr, 2, {4000, 3000}},
        {{4050, 2750}, 200, false, false, true, nullptr, -1, {4050, 2750}},
        {{4050, 2950}, 200, false, false, true, pBottomRight, -1, {4050, 2950}},
        // x only: both right-hand starts line up; the last one taken is kept.
        {{3950, 1500}, 100, true, false, false, nullptr, 2, {4000, 1500}},
        // y only.
        {{2000, 2960}, 100, false, true, false, nullptr, 3, {2000, 3000}},
        {{2000, 2960}, 100, true, false, false, nullptr, -1, {2000, 2960}},
    };
    for (const auto& c : cases) {
        const auto [pWall, pt] = f.floor.m_SnapToWallStarts(c.pExcept, c.pt, c.nTolerance, c.bX, c.bY, c.bNear);
        EXPECT_EQ(pWall, c.nWall < 0 ? nullptr : f.pRoom->m_GetWall(c.nWall)) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(pt, c.expected) << c.pt.x << "," << c.pt.y;
    }
    // External rooms are passed over.
    f.pRoom->m_SetExternalRoom(true);
    // The same point and tolerance found wall 2 in the first case above, so only the change to an
    // external room can make the result null.
    EXPECT_EQ(f.floor.m_SnapToWallStarts(nullptr, CMPoint(4050, 2950), 200, false, false, true).first, nullptr);
}

TEST(FloorSnapping, ADraggedWallSnapsOntoTheOppositeWallOfTheNextRoom)
{
    SnapFloor f;
    // The room to the right; its left wall runs up at x = 4150.
    CRoom* pRight = f.m_Rect(f.pGround, 4150, 0, 8000, 3000);
    // Wall 3 starts at the bottom left corner and runs up, against the direction of the first
    // room's right wall. That is what makes the two walls opposite.
    CWall* pLeft = pRight->m_GetWall(3);
    const CLine line = pLeft->m_GetLine();
    ASSERT_EQ(line.m_ptStart, CMPoint(4150, 3000));

    // 150 away from the other room's wall: moved to lie one internal wall
    // thickness (100) from it.
    const auto [snapped, bSnapped] = f.floor.m_SnapLineToOppositeWall(line, pRight, pRight->m_GetWall(0), 300);
    // The gap is 4150 - 4000 = 150, within the tolerance of 300. Leaving 100 between the walls
    // puts the line at x = 4100, a shift of 50.
    EXPECT_TRUE(bSnapped);
    EXPECT_EQ(snapped.m_ptStart, CMPoint(4100, 3000));
    EXPECT_EQ(snapped.m_vDir, line.m_vDir);
    // The moved wall's start slides along the wall before it onto the
    // moved line.
    EXPECT_EQ(pLeft->m_GetStart(), CMPoint(4100, 3000));

    // Beyond the tolerance, or already in place: nothing.
    EXPECT_FALSE(f.floor.m_SnapLineToOppositeWall(line, pRight, nullptr, 150).second);
    // At x = 4100 the line is exactly 100 from the other wall. No move is needed, and that is
    // reported as no snap.
    const CLine placed(CMPoint(4100, 3000), line.m_vDir);
    EXPECT_FALSE(f.floor.m_SnapLineToOppositeWall(placed, pRight, nullptr, 300).second);
    // A wall running the same way is no opposite wall.
    const CLine same(CMPoint(4150, 0), CMVector(0, 3000));
    // The first room's right wall runs down from (4000, 0) to (4000, 3000), and so does this line.
    // The distance is the same as in the snap that worked; only the direction differs.
    EXPECT_FALSE(f.floor.m_SnapLineToOppositeWall(same, pRight, nullptr, 300).second);
}

TEST(FloorSnapping, ACornerSnapsToTheFirstWallItsTrackerAccepts)
{
    SnapFloor f;
    // Notes each wall it is asked about and accepts the one in pAccepted. While that is null it
    // refuses the four walls of the room.
    struct Tracker : Quorin::IOppositeWallSnap {
        const CWall* pAccepted = nullptr;
        std::vector<const CWall*> offered;
        bool m_IsOppositeWall(const CWall* pWall, const CLine&) override
        {
            offered.push_back(pWall);
            return pWall == pAccepted;
        }
        // Returns a line through the wall's start, so a snap to wall 1 can be told by the start
        // point (4000, 0).
        CLine m_SnapToWall(CWall* pWall, const CLine& line) override { return CLine(pWall->m_GetStart(), line.m_vDir); }
    } tracker;
    const CLine line(CMPoint(4200, 500), CMVector(0, 1000));

    // With no wall accepted, the line passed in is returned as it was, after the four walls have
    // been offered.
    EXPECT_EQ(f.floor.m_SnapCornerToOppositeWall(tracker, nullptr, nullptr, nullptr, line).m_ptStart, line.m_ptStart);
    EXPECT_EQ(tracker.offered.size(), 4u);
    tracker.pAccepted = f.pRoom->m_GetWall(1);
    EXPECT_EQ(f.floor.m_SnapCornerToOppositeWall(tracker, nullptr, nullptr, nullptr, line).m_ptStart,
              CMPoint(4000, 0));
    tracker.offered.clear();
    // pAccepted is still set, so an empty list shows that the excepted room's walls are skipped
    // before the tracker is asked.
    f.floor.m_SnapCornerToOppositeWall(tracker, f.pRoom, nullptr, nullptr, line);
    EXPECT_TRUE(tracker.offered.empty()) << "the excepted room";
}

TEST(FloorSnapping, WallsCrossedAndNear)
{
    SnapFloor f;
    // This line passes through the top wall at (2000, 0). The next one lies wholly inside the room
    // and crosses nothing.
    EXPECT_EQ(f.floor.m_FindWallCrossing(CLine(CMPoint(2000, -1000), CMPoint(2000, 1000))), f.pRoom->m_GetWall(0));
    EXPECT_EQ(f.floor.m_FindWallCrossing(CLine(CMPoint(2000, 1000), CMPoint(2000, 2000))), nullptr);

    // A slanted wall within 4 m gives its angle; every wall within 4 m its
    // outside sections.
    CRoom* pSlanted = f.m_Rect(f.pGround, 10000, 0, 13000, 3000);
    // The right wall now runs from (14000, 0) to (13000, 3000), a direction of (-1000, 3000),
    // which gives the arguments of atan2 below.
    pSlanted->m_GetWall(1)->m_SetStart(CMPoint(14000, 0));
    // Moving a start point does not renew the stored directions. They are derived again here,
    // before the recalculation and the angle query.
    pSlanted->m_UpdateWallVectors();
    pSlanted->m_Recalculate(&f.plan, &f.plan.m_Mapping);
    const auto info = f.floor.m_GetNearbyWallInfo(f.pRoom, CMPoint(11000, 1500));
    // The room's left and top walls are also within 4 m of the point, but they run along the axes
    // and so give no angle.
    ASSERT_EQ(info.second.size(), 1u) << "only the slanted wall";
    EXPECT_EQ(info.second[0].first, 4);
    EXPECT_NEAR(info.second[0].second, std::atan2(3000.0, -1000.0), 1e-9);
    EXPECT_FALSE(info.first.empty());
    for (const WallAndIndex& entry : info.first)
        EXPECT_EQ(entry.m_pWall->m_GetRoom(), pSlanted);
    // The nearest corner is (0, 0), about 7071 away, well beyond 4 m.
    const auto far = f.floor.m_GetNearbyWallInfo(nullptr, CMPoint(-5000, -5000));
    EXPECT_TRUE(far.first.empty());
    EXPECT_TRUE(far.second.empty());
}

TEST(FloorRooms, APreviewBesideAWallLeavesTheFloorAsItWas)
{
    EditedFloor f;
    CRoom* pRoom = f.m_Rect(f.pGround, 0, 0, 4000, 3000);
    // Taken before the preview, to be compared with the room's outline after it.
    const std::vector<CMPoint> starts = StartsOf(*pRoom);
    CNormalWall* pRight = ChainWall(pRoom, 1);

    const auto [outlines, rcBounds] =
        EditedFloor::Edit(f.pGround).m_PreviewRoomBeside(pRight, 1500, &f.plan.m_Mapping, 100);
    EXPECT_EQ(outlines.size(), 4u) << "one outline for each wall of the square";
    // A 3 m square standing against the right wall, one wall thickness out.
    EXPECT_GE(rcBounds.left, 4000);
    // A square 3000 wide that starts at x = 4000 or further right must reach at least 7000.
    EXPECT_GE(rcBounds.right, 7000);
    EXPECT_EQ(f.pGround->m_GetRoomCount(), 1);
    EXPECT_EQ(StartsOf(*pRoom), starts);
    // A link to the previewed room left on any section would make this wall count as an inner one.
    for (int i = 0; i < pRight->m_GetSectionCount(); ++i)
        EXPECT_EQ(pRight->m_GetSection(i)->m_GetAdjoiningWall(), nullptr) << "the wall faces outside again";
}

TEST(FloorRooms, ARoomLikeAModelTakesItsKindAndInheritsItsHeight)
{
    EditedFloor f;
    CRoom* pModel = f.m_Rect(f.pGround, 0, 0, 4000, 3000);
    pModel->m_SetExternalRoom(true);
    pModel->m_SetCeilingHeight(2500);
    // Each entry pairs a corner with the length of the wall that starts there: from (5000, 0) to
    // (8000, 0) is 3000, from there to (8000, 2000) is 2000.
    const CRoom::CornerList corners = {{{5000, 0}, 3000}, {{8000, 0}, 2000}, {{8000, 2000}, 3000}, {{5000, 2000}, 2000}};

    CRoom* pRoom = EditedFloor::Edit(f.pGround).m_AddRoomLike(pModel, &f.plan.m_Mapping, corners);
    ASSERT_NE(pRoom, nullptr);
    EXPECT_TRUE(pRoom->m_IsExternalRoom());
    // The model's own height of 2500 is stored with a minus sign, as inherited.
    EXPECT_EQ(pRoom->m_GetStoredCeilingHeight(), -2500);
    EXPECT_EQ(StartsOf(*pRoom), (std::vector<CMPoint>{{5000, 0}, {8000, 0}, {8000, 2000}, {5000, 2000}}));

    CRoom* pPlain = EditedFloor::Edit(f.pGround).m_AddRoomLike(nullptr, &f.plan.m_Mapping, corners);
    EXPECT_FALSE(pPlain->m_IsExternalRoom());
    // The floor already holds rooms with heights, yet without a model the new room gets 0: here
    // the height comes from the model and not from the room before.
    EXPECT_EQ(pPlain->m_GetStoredCeilingHeight(), 0);
}

TEST(FloorOverrides, ProblemsShownAndTheTrackerLayerRefreshed)
{
    EditedFloor f;
    CFloor_Edit& floor = EditedFloor::Edit(f.pGround);
    f.iface.calls.clear();
    // The qualified name switches off virtual dispatch, so CFloor_Edit's own version runs even if
    // the object's class overrides it.
    floor.CFloor_Edit::m_ReportProblem(CString(L"Wall too short"));
    EXPECT_EQ(f.iface.calls, Calls{"ShowMessage Wall too short"});

    f.iface.calls.clear();
    // Asking for the thickness is not a plain read: it also refreshes the tracker layer, as the
    // recorded call shows.
    EXPECT_EQ(floor.m_GetExternalWallThickness(false, nullptr), 200);
    EXPECT_EQ(f.iface.calls, Calls{"RefreshTrackerLayer"});
}
