// The stairs editors: how each kind is placed from its palette entry and
// the drag, the spiral's handle, the stairwell's width, and a drag seen from
// the floor the stairs lead to.

#include "editing/DoorWindowFixture.h"

#include "app/ItemToAdd.h"
#include "app/UndoData.h"
#include "editing/RoomItemStairsEditor.h"
#include "geometry/MLine.h"
#include "items/ItemKinds.h"
#include "items/RoomItemTitle.h"
#include "items/RoomItemStairsNormal.h"
#include "items/RoomItemStairsSpiral.h"
#include "model/Floor.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// A 3 m square room (the first wall along y = 0, the room above it), shown
// at 10 mm a pixel.
class StairsEditor : public DoorWindowFixture {
protected:
    // Creates the stairs on the first wall at the middle of the 3000 square. Tests that need an
    // exact place or flight set it afterwards.
    CRoomItem* m_MakeStairs(int nKind)
    {
        return m_Room()->m_CreateItem(nKind, 0, CString(), m_Wall(0), CMPoint(-1500, -1500));
    }
    // Dereferences the result unchecked, so the item must be of a kind that has an editor.
    static Quorin::RoomItemEditor& EditorFor(CRoomItem& item) { return *Quorin::EditorOf(&item); }
    // Placing as a drop from P to Q does it.
    void m_Place(CRoomItem& item, const ItemToAdd& entry, const CMPoint& P, const CMPoint& Q)
    {
        // The rules take a pointer they may write through, so they get a copy and the caller's
        // entry stays as it was.
        ItemToAdd copy = entry;
        EditorFor(item).m_ApplyPlacementRules(item, m_Interface().m_GetMapping(),
                                              CLineSpan(m_Wall(0)->m_GetLine(), P, Q, 0), &copy, false);
    }
    // The room with straight stairs of one 2 m flight leading up, and the
    // same room on the floor above, shown.
    void m_OpenTwoFloors()
    {
        // The plan is built inside the callback, and nothing made there is carried out of it: the
        // floors and the stairs are looked up again in the opened document. The flight runs from x
        // = -2500 to -500, and the upper room has the same outline as the lower one.
        m_OpenSquareRoom(3000, [&] {
            CRoomItem* pItem = m_MakeStairs(ItemKind::kStairsNormal);
            pItem->m_SetPos(CMPoint(-2500, -1500));
            pItem->m_GetStairs()->m_GetStairsNormal()->m_SetSegment(0, CMVector(2000, 0));
            pItem->m_SetWidth(2000);
            CFloor* pUpper = m_Data().m_InsertFloor(m_Data().m_GetCurrentFloor(), false);
            CRoom* pRoom = pUpper->m_AddNewRoom();
            pRoom->m_MakeSquare(&m_Data(), m_Data().m_GetMapping(), CMPoint(0, 0), CMVector(-3000, 0));
            m_Data().m_AddRoom(pRoom, false, false);
        });
        CFloor* pGround = m_Data().m_GetCurrentFloor();
        m_pUpper = m_Data().m_GetAdjacentFloor(pGround, false);
        // A fatal check here leaves only this helper, not the test that called it; m_pStairs is
        // then still null.
        ASSERT_NE(m_pUpper, nullptr);
        // The stairs are the only item the callback adds, so the first item of the first room is
        // the one wanted.
        m_pStairs = pGround->m_GetRooms().m_GetAt(0)->m_GetItems().front().get();
        m_Data().m_SetCurrentFloor(m_pUpper);
    }

    // Both point into the open plan without owning anything. Once a step has made the app read the
    // plan again, the tests fetch floors and stairs afresh instead of using these.
    CFloor* m_pUpper = nullptr;
    CRoomItem* m_pStairs = nullptr;
};

// The image name does more than pick a picture: stairsrearright and stairsrearleft below share
// side, flights and span, yet their second flights run in opposite directions.
ItemToAdd StraightEntry(const wchar_t* pszImage, const wchar_t* pszSide, int nFlights)
{
    ItemToAdd entry;
    entry.m_nKind = ItemKind::kStairsNormal;
    entry.m_strImage = CString(pszImage);
    entry.m_strStairsSide = CString(pszSide);
    entry.m_nStairsCount = nFlights;
    return entry;
}

} // namespace

TEST_F(StairsEditor, StraightStairsTakeTheirFlightsFromTheEntryAndTheSpan)
{
    const CMPoint P(-1500, -1500);
    const struct {
        const char* name;
        const wchar_t* pszImage;
        const wchar_t* pszSide;
        int nFlights;
        // The distance from P to Q decides the length of a single flight. Q.x = -1101 is 399 away
        // and falls back to 3000, while -1100 is 400 away and is kept as drawn.
        CMPoint Q;
        // The start is shifted 430 sideways from P, across the first flight. A flight towards +x
        // starts at y = -1930, and its mirrored form on the other side at -1070.
        CMPoint pos;
        std::vector<CMVector> flights;
        int nDepth;
    } cases[] = {
        {"one flight, short span: 3000", L"stairsrightstraightr", L"right", 1, CMPoint(-1101, -1500),
         CMPoint(-1500, -1930), {CMVector(3000, 0)}, 0},
        {"one flight, span of 400 kept", L"stairsrightstraightr", L"right", 1, CMPoint(-1100, -1500),
         CMPoint(-1500, -1930), {CMVector(400, 0)}, 0},
        {"one flight mirrored: a stub turned back", L"stairsrightstraightf", L"right", 1, CMPoint(-1000, -1500),
         CMPoint(-1500, -1070), {CMVector(500, 0), CMVector(0, -10)}, 0},
        {"two flights, short span: 2400 and 3860 less it", L"stairsrearright", L"rear", 2, P,
         CMPoint(-1930, -1500), {CMVector(0, -2400), CMVector(1460, 0)}, 1460},
        {"two flights turning left: mirrored", L"stairsrearleft", L"rear", 2, P, CMPoint(-1070, -1500),
         {CMVector(0, -2400), CMVector(-1460, 0)}, 1460},
        {"three flights: 2320 across, 1260 back", L"stairsrearright2", L"rear", 3, P, CMPoint(-1930, -1500),
         {CMVector(0, -2400), CMVector(2320, 0), CMVector(0, 1260)}, 2320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh room, so no flight or position is left over from the one before.
        m_OpenSquareRoom(3000);
        CRoomItem* pItem = m_MakeStairs(ItemKind::kStairsNormal);
        m_Place(*pItem, StraightEntry(c.pszImage, c.pszSide, c.nFlights), P, c.Q);
        const CRoomItemStairsNormal& stairs = *pItem->m_GetStairs()->m_GetStairsNormal();
        EXPECT_EQ(stairs.m_GetPos(), c.pos);
        std::vector<CMVector> flights;
        for (int i = 0; i < stairs.m_GetSegmentCount(); ++i)
            flights.push_back(stairs.m_GetSegment(i));
        EXPECT_EQ(flights, c.flights);
        // The width here is the length of the first flight, not the breadth of the steps. The
        // depth is the length of the second flight, 1460 or 2320, but stays 0 for a single flight,
        // even when mirroring adds the stub of 10.
        EXPECT_EQ(stairs.m_GetWidth(), c.flights.front().m_GetLength());
        EXPECT_EQ(stairs.m_GetDepth(), c.nDepth);
        EXPECT_EQ(stairs.m_GetThirdLength(), c.nFlights == 3 ? 1260 : 0);
    }
}

TEST_F(StairsEditor, AStartNearTheWallGoesOntoItAndATShapeDividesWithoutAnAngledTurn)
{
    m_OpenSquareRoom(3000);
    // 30 px off the wall: onto it.
    CRoomItem* pItem = m_MakeStairs(ItemKind::kStairsNormal);
    // At 10 mm a pixel, y = -300 is 30 px from the wall and snaps to y = 0. The x of -1500 shifts
    // by 430 to -1070, which is wall position 1070.
    m_Place(*pItem, StraightEntry(L"stairsfrontstraightr", L"front", 1), CMPoint(-1500, -300), CMPoint(-1500, -300));
    EXPECT_EQ(pItem->m_GetPos(), CMPoint(-1070, 0));
    EXPECT_EQ(pItem->m_GetWallPos(), 1070);
    // 40 px off: where the drop puts it.
    m_Place(*pItem, StraightEntry(L"stairsfrontstraightr", L"front", 1), CMPoint(-1500, -400), CMPoint(-1500, -400));
    EXPECT_EQ(pItem->m_GetPos(), CMPoint(-1070, -400));

    CRoomItemStairsNormal& stairs = *pItem->m_GetStairs()->m_GetStairsNormal();
    // The angled turn has to be on beforehand; otherwise finding it off after the T shape is
    // placed would prove nothing.
    ASSERT_TRUE(stairs.m_GetAngledTurn());
    m_Place(*pItem, StraightEntry(L"stairstshaperear", L"rear", 2), CMPoint(-1500, -1500), CMPoint(-1500, -1500));
    EXPECT_TRUE(stairs.m_GetSplit());
    EXPECT_FALSE(stairs.m_GetAngledTurn());
}

TEST_F(StairsEditor, TheSpiralHandleSnapsToQuartersAndToAMetre)
{
    const struct {
        double dDegrees;
        int nLength;
        // The expected angle is the handle's direction, after any snapping, plus a quarter turn.
        // For -95 degrees the direction snaps to 270, and 270 + 90 makes a full turn, hence 0.
        double dAngle;
        // The width follows the handle's distance from the centre, between 500 and 2000. 1040 is 4
        // px from 1000 and snaps to it; 1110 is 11 px away and is kept.
        int nWidth;
    } cases[] = {
        {5, 1040, kPi / 2, 1000},         // within 10 degrees of 0 and 10 px of 1000
        {15, 1110, 15 * kPi / 180 + kPi / 2, 1110},
        {-95, 1000, 0.0, 1000},           // within 10 degrees of three quarters
        {181, 300, 3 * kPi / 2, 500},     // the smallest
        {89, 3000, kPi, 2000},            // the largest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dDegrees);
        m_OpenSquareRoom(3000);
        CRoomItem* pItem = m_MakeStairs(ItemKind::kStairsSpiral);
        m_Place(*pItem, ItemToAdd(), CMPoint(-1500, -1500), CMPoint(-1500, -1500));
        ASSERT_EQ(pItem->m_GetWidth(), 1000);
        // The snapping distance is in pixels, so the lengths in the table hold only at this scale,
        // where 10 px are 100 mm.
        ASSERT_EQ(m_Interface().m_GetMapping()->m_WorldToScreenLength(1000), 100);
        const CMPoint pos = pItem->m_GetPos();
        EXPECT_EQ(pos, CMPoint(-1500, -1930));
        const double d = c.dDegrees * kPi / 180;
        // Rounding to whole millimetres moves the point slightly off the exact direction and
        // length, which is why the angle and the width are compared with a tolerance.
        const CMPoint pt(pos.x + static_cast<int>(std::lround(c.nLength * std::cos(d))),
                         pos.y + static_cast<int>(std::lround(c.nLength * std::sin(d))));
        EditorFor(*pItem).m_MoveHandle(*pItem, m_Interface().m_GetMapping(), 1, pt, 0);
        EXPECT_NEAR(pItem->m_GetStairs()->m_GetStairsSpiral()->m_GetOwnFloorAngle(), c.dAngle, 0.01);
        EXPECT_NEAR(pItem->m_GetWidth(), c.nWidth, 1);
    }
}

TEST_F(StairsEditor, TheStairwellKeepsAtLeast800AcrossAndNoNegativeExtensions)
{
    m_OpenSquareRoom(3000);
    CRoomItem* pItem = m_MakeStairs(ItemKind::kStairsNormal);
    CRoomItemStairs& stairs = *pItem->m_GetStairs();
    m_Place(*pItem, StraightEntry(L"stairsrightstraightr", L"right", 1), CMPoint(-2500, -1500), CMPoint(-500, -1500));
    // The drawing data is built before the placed line is read, as the handle positions below are
    // all measured along that line.
    pItem->m_BuildMetaDraw(&m_Data(), m_Interface().m_GetMapping());
    const CLine line = stairs.m_GetPlacedLine();
    // The points below are taken along the line's direction, which a zero vector does not have.
    ASSERT_FALSE(line.m_vDir.m_IsZero());
    using Quorin::RoomItemStairsNormalEditor;
    // Close to the line, and behind both ends.
    RoomItemStairsNormalEditor::m_MoveStairwellHandle(stairs, 2, line.m_GetMidPoint());
    RoomItemStairsNormalEditor::m_MoveStairwellHandle(stairs, 1, line.m_GetPointAt(line.m_vDir.m_GetLength() - 300));
    RoomItemStairsNormalEditor::m_MoveStairwellHandle(stairs, 0, line.m_GetPointAt(300));
    // The fields are the extension before the start, the extension past the end, and the width
    // across. Handles 0 and 1 were put 300 inside the line, which counts as 0 and not -300; handle
    // 2 on the line itself asks for no width and gets 800.
    EXPECT_EQ(stairs.m_GetStoredStairwell(), (CStairwell{0, 0, 800}));
    // Beyond both ends.
    RoomItemStairsNormalEditor::m_MoveStairwellHandle(stairs, 1, line.m_GetPointAt(line.m_vDir.m_GetLength() + 250));
    RoomItemStairsNormalEditor::m_MoveStairwellHandle(stairs, 0, line.m_GetPointAt(-150));
    // Handle 0 at -150 gives a start extension of 150, and handle 1 at 250 past the end gives 250.
    // Neither touches the width.
    EXPECT_EQ(stairs.m_GetStoredStairwell(), (CStairwell{150, 250, 800}));
}

TEST_F(StairsEditor, DraggedOnTheUpperFloorTheStairsStayAndThatFloorMovesTheOtherWay)
{
    m_OpenTwoFloors();
    CFloor* pUpper = m_pUpper;
    CRoomItem* pItem = m_pStairs;
    ASSERT_NE(pUpper, nullptr);
    // Copied by value, so it still holds the old corner after the floor has moved.
    const CMPoint corner = pUpper->m_GetRooms().m_GetAt(0)->m_GetWalls()[0]->m_GetStart();

    pItem->m_SetPos(CMPoint(-2000, -1200));
    // The stairs must already be at their new place; the last argument is where they stood before.
    // The move of (500, 300) is taken back from the stairs and given to the upper floor as (-500,
    // -300), so the two end up in the same relation as the drag showed.
    EditorFor(*pItem).m_OnMoved(*pItem, &m_Interface(), CMPoint(-2500, -1500));
    EXPECT_EQ(pItem->m_GetPos(), CMPoint(-2500, -1500));
    EXPECT_EQ(pUpper->m_GetRooms().m_GetAt(0)->m_GetWalls()[0]->m_GetStart(),
              CMPoint(corner.x - 500, corner.y - 300));

    // The plan read again: the moved floor kept, nothing selected.
    m_Advance(0);
    m_App().m_Update();
    // Looked up again instead of reusing pUpper, since reading the plan may have replaced the
    // floor objects.
    CFloor* pShown = m_Data().m_GetCurrentFloor();
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->m_GetRooms().m_GetAt(0)->m_GetWalls()[0]->m_GetStart(),
              CMPoint(corner.x - 500, corner.y - 300));
    EXPECT_EQ(m_Interface().m_GetSelectedRoomItem(), nullptr);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    EXPECT_EQ(m_LastStepName(), L"Move item");
}

TEST_F(StairsEditor, ADragOnTheirOwnFloorMovesNoRooms)
{
    m_OpenSquareRoom(3000);
    CRoomItem* pItem = m_MakeStairs(ItemKind::kStairsSpiral);
    const CMPoint corner = m_Wall(0)->m_GetStart();
    pItem->m_SetPos(CMPoint(-1000, -1000));
    // The floor shown is the stairs' own, so the old position passed here has no effect: the
    // stairs stay at (-1000, -1000), and this call records no undo step.
    EditorFor(*pItem).m_OnMoved(*pItem, &m_Interface(), CMPoint(-1500, -1500));
    EXPECT_EQ(pItem->m_GetPos(), CMPoint(-1000, -1000));
    EXPECT_EQ(m_Wall(0)->m_GetStart(), corner);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(StairsEditor, StraightStairsDraggedNearAParallelWallLieAlongIt)
{
    const struct {
        // The drag in pixels. The edge starts 150 px from the far wall at y = -3000, so -147 and
        // -146 leave 3 and 4 px and snap onto it. With -145, 5 px remain and the stairs stay at
        // -1500 - 1450 = -2950.
        int nDy;
        int nY;
    } cases[] = {{-147, -3000}, {-146, -3000}, {-145, -2950}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDy);
        // The flight lies parallel to the far wall and leaves 500 mm, or 50 px, free at either
        // end, so the side walls are too far away to affect the result.
        m_OpenSquareRoom(3000, [&] {
            CRoomItem* pItem = m_MakeStairs(ItemKind::kStairsNormal);
            pItem->m_SetPos(CMPoint(-2500, -1500));
            pItem->m_GetStairs()->m_GetStairsNormal()->m_SetSegment(0, CMVector(2000, 0));
            pItem->m_SetWidth(2000);
        });
        CRoomItem* pItem = m_Room()->m_GetItems().front().get();
        // The part rectangle read next comes from the drawing, so a paint has to come first.
        m_PaintAndRebuild();
        const CMRect rc = pItem->m_GetPartRect(-1);
        const CPoint from = View((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        // The flight's edge through the start ends 3, 4, then 5 px from the
        // far wall.
        m_Drag(from, CPoint(from.x, from.y + c.nDy));
        m_App().m_Update();
        EXPECT_EQ(pItem->m_GetPos(), CMPoint(-2500, c.nY));
        EXPECT_EQ(m_LastStepName(), L"Move item");
        m_ExpectOneUndoableStep();
    }
}

TEST_F(StairsEditor, OnTheUpperFloorTheStairsShowTheEndMenuAndADragMovesThatFloorInOneStep)
{
    m_OpenTwoFloors();
    CFloor* pUpper = m_pUpper;
    CRoomItem* pItem = m_pStairs;
    ASSERT_NE(pUpper, nullptr);
    m_Data().m_SetCurrentRoom(pUpper->m_GetRooms().m_GetAt(0), 0, 0, false);
    // Making the room current moves the view, so painting comes after it and before any screen
    // point is worked out.
    m_PaintAndRebuild();
    // The view follows the room made current: points through its mapping.
    const CMRect rc = pItem->m_GetPartRect(-1);
    const CZORMapping& mapping = *m_Interface().m_GetMapping();
    const CPoint from = mapping.m_WorldToScreen(CMPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
    m_Tap(from);
    m_PaintAndRebuild();
    EXPECT_EQ(m_Texts(), (Texts{L"Go downstairs...", L"Edit 3D Stairwell"}));
    // The menu opened by the tap is closed and the view painted again, so the press that follows
    // starts a drag on the stairs.
    m_Interface().m_CloseAllMenus();
    m_PaintAndRebuild();

    const CMPoint corner = pUpper->m_GetRooms().m_GetAt(0)->m_GetWalls()[0]->m_GetStart();
    const int nPixels = 50;
    // The world distance of 50 px is measured through the mapping, because the scale of this view
    // is not taken to be 10 mm a pixel.
    const int nMove = mapping.m_ScreenToWorld(CPoint(from.x + nPixels, from.y)).x - mapping.m_ScreenToWorld(from).x;
    m_Drag(from, CPoint(from.x + nPixels, from.y));
    m_Advance(0);
    m_App().m_Update();
    CFloor* pShown = m_Data().m_GetCurrentFloor();
    ASSERT_EQ(pShown->m_GetRoomCount(), 1);
    // The drag is purely horizontal, so only x changes, and the floor goes left by as much as the
    // pointer went right.
    EXPECT_EQ(pShown->m_GetRooms().m_GetAt(0)->m_GetWalls()[0]->m_GetStart(), CMPoint(corner.x - nMove, corner.y));
    // Passing true asks for the floor below, false for the one above. The stairs are found again
    // through the floor now shown, not through the earlier pointer.
    CRoomItem* pStairs = m_Data().m_GetAdjacentFloor(pShown, true)->m_GetRooms().m_GetAt(0)->m_GetItems().front().get();
    EXPECT_EQ(pStairs->m_GetPos(), CMPoint(-2500, -1500));
    EXPECT_EQ(m_Interface().m_GetSelectedRoomItem(), nullptr);
    EXPECT_EQ(m_OpenMenu(), nullptr);
    EXPECT_EQ(m_Interface().m_GetTracker(), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    EXPECT_EQ(m_LastStepName(), L"Move item");
}

// Stairs reaching the floor above widen that floor's extent, and with it
// the place of its title. With the upper floor shown, a step read back by
// Undo places the title where the plan in memory had it in the step: the
// stairs of the floor below are measured drawn, before the paint that
// draws that floor under this one has drawn them.
TEST_F(StairsEditor, UndoPlacesTheUpperTitleBesideTheStairsFromBelowAsTheStepHasIt)
{
    m_OpenTwoFloors();
    // The flight runs from x = -6500 to -4500, beyond the upper room, whose
    // walls span x = -3000 to 0.
    m_pStairs->m_SetPos(CMPoint(-6500, -1500));
    // The position was set directly, so the old drawing is dropped and the paint that follows
    // measures the flight in its new place.
    m_pStairs->m_InvalidateDrawing();
    m_PaintAndRebuild();
    m_Interface().m_SaveUndo();
    // Plan and title position are taken right after the undo step is saved, so both describe the
    // state that Undo must bring back.
    const std::vector<unsigned char> memory = m_Data().m_WritePlanBytes();
    const int nTitleX = m_pUpper->m_GetTitleItem()->m_GetPos().x;
    // Room and stairs together reach from about -6500 to 0, with the middle near -3250. The room
    // alone could not put the title left of -3000.
    EXPECT_LT(nTitleX, -3000) << "centred over the room and the stairs, not over the room alone (-1500)";

    // A change on top, undone: Undo reads the step back and shows it.
    m_pUpper->m_GetRooms().m_GetAt(0)->m_SetHabitable(0);
    // The changed plan becomes a step of its own, and the update runs before Undo, so that Undo
    // leads back to the step saved above.
    m_Interface().m_SetChanged(CString(L"Change room"));
    m_Advance(0);
    m_App().m_Update();
    m_Interface().m_Undo();
    // One paint, as the window paints after the key.
    m_Interface().m_RedrawAll();
    m_App().m_Update();
    // Only one paint is made before checking. A second would find the lower floor's stairs already
    // drawn, and a title placed without them could correct itself unnoticed.
    testsupport::TestCanvas canvas(1000, 700);
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_App().m_CreateTextMeasurer();
    canvas.paint(
        m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, pMeasurer.get()); },
        m_Interface().m_GetMapping());
    CFloor* pUpper = m_Data().m_GetCurrentFloor();
    ASSERT_NE(m_Data().m_GetAdjacentFloor(pUpper, true), nullptr) << "the upper floor is shown";
    EXPECT_EQ(pUpper->m_GetTitleItem()->m_GetPos().x, nTitleX);
    // Compares the whole written plan, so a difference outside the title fails as well.
    EXPECT_TRUE(m_Data().m_WritePlanBytes() == memory);
}
