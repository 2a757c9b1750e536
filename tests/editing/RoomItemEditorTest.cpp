// The room item editor base: its sizes, its moves along the wall, the one
// fill-colour rule of every item, and the colours a door is drawn in on
// the plan.

#include "DefaultRoomFixture.h"
#include "support/AppFixture.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"

#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "editing/RoomItemEditor.h"
#include "geometry/Mapping.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "items/RoomItemRadiator.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The three channels differ, so a swapped channel order would show up. Each is divisible by three,
// which makes the darkened 0x224466 expected below exact: 51, 102 and 153 become 34, 68 and 102.
constexpr int kRoomColour = 0x336699;

// The default room (2 m square, its first wall from (0, 0) towards -x) with
// a door on its first wall, 1000 along it.
class EditorBase : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        // The order matters: the instance comes before the document, the document before its room,
        // and the room before the door. Colour and solid walls are set outright, so no test rests
        // on the defaults of a new room.
        DefaultRoomFixture::SetUp();
        m_CreateInstance();
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        m_pRoom = m_Room();
        m_pRoom->m_SetColour(kRoomColour);
        m_pRoom->m_SetHollowWalls(0);
        // The wall runs towards -x, so the world point (-1000, 0) is wall position 1000. That
        // position is the door's centre: at its width of 600 the door covers 700 to 1300.
        m_pDoor = m_pRoom->m_CreateItem(ItemKind::kDoor, 0, CString(), m_pRoom->m_GetWall(0), CMPoint(-1000, 0));
        m_pEditor = Quorin::EditorOf(m_pDoor);
    }

    CRoom* m_pRoom = nullptr;
    CRoomItem* m_pDoor = nullptr;
    Quorin::RoomItemEditor* m_pEditor = nullptr;
};

} // namespace

TEST_F(EditorBase, MinimumSizesWidthChangesAndMovesAlongTheWall)
{
    ASSERT_NE(m_pEditor, nullptr);
    ASSERT_EQ(m_pDoor->m_GetWidth(), 600);
    // Without a fixed minimum: the handle width, the width, the other size.
    Quorin::RoomItemEditor plain;
    // With the first flag on, the answer is 100 whatever the second flag says; with both off it is
    // 10. A minimum stored in the item is read with the first off and the second on, and comes
    // back unchanged.
    EXPECT_EQ(plain.m_GetMinimumSize(*m_pDoor, true, true), 100);
    EXPECT_EQ(plain.m_GetMinimumSize(*m_pDoor, true, false), 100);
    EXPECT_EQ(plain.m_GetMinimumSize(*m_pDoor, false, false), 10);
    m_pDoor->m_SetMinSize(250);
    EXPECT_EQ(plain.m_GetMinimumSize(*m_pDoor, false, true), 250);
    // Zero means no fixed minimum, so the 250 has no part in the width changes below.
    m_pDoor->m_SetMinSize(0);

    // Shrinking keeps the far end (1300), growing the near end (700).
    m_pEditor->m_ShrinkWidth(*m_pDoor, 200, 100);
    // The far end holds at 1300, so the near end moves from 700 to 900 and the centre to 1100.
    EXPECT_EQ(m_pDoor->m_GetWidth(), 400);
    EXPECT_EQ(m_pDoor->m_GetWallPos(), 1100);
    // The last argument is the smallest width allowed. Taking 1000 from 400 would go below zero,
    // so the width stops at 300 and the centre lands at 1300 - 150 = 1150.
    m_pEditor->m_ShrinkWidth(*m_pDoor, 1000, 300);
    EXPECT_EQ(m_pDoor->m_GetWidth(), 300);
    EXPECT_EQ(m_pDoor->m_GetWallPos(), 1150);
    // Growing is worked out from the starting ends again, 700 and 1300.
    m_pDoor->m_SetWidth(600);
    m_pDoor->m_SetWallPos(1000);
    // Now the near end holds at 700: the far end goes to 1500 and the centre to 1100. The door
    // keeps the width of 800 for the moves below, which sets their limits.
    m_pEditor->m_GrowWidth(*m_pDoor, 200, 100);
    EXPECT_EQ(m_pDoor->m_GetWidth(), 800);
    EXPECT_EQ(m_pDoor->m_GetWallPos(), 1100);

    // Along the wall within [-width/2, length + width/2].
    struct Case {
        int x, expected;
    };
    // With width 800 on a wall of 2000 the centre may lie from -400 to 2400. The position is the
    // negated x, so x = 500 asks for -500 and stops at -400, while -2500 asks for 2500 and stops
    // at 2400. The y of -300 does not count.
    for (const Case& c : {Case{-1500, 1500}, Case{500, -400}, Case{-2500, 2400}, Case{-5000, 2400}}) {
        m_pEditor->m_MoveAlongWallTo(*m_pDoor, CMPoint(c.x, -300), CMPoint(c.x, -300));
        EXPECT_EQ(m_pDoor->m_GetWallPos(), c.expected) << c.x;
    }
}

TEST_F(EditorBase, AnItemOnItsWallIsWithinItUnlessItsCentreLeavesTheOpenSpan)
{
    struct Case {
        int nPos, nOffset;
        bool bWithin;
    };
    const Case cases[] = {
        {1000, 0, true}, {-299, 0, true}, {-300, 0, false}, {2299, 0, true}, {2300, 0, false}, {5000, 200, true},
    };
    // Half the width, 300, is allowed past either end of the 2000 wall, with the limits themselves
    // outside: -299 and 2299 pass, -300 and 2300 do not. In the last case the door is 200 off the
    // wall's line, and there even position 5000 is accepted.
    for (const Case& c : cases) {
        m_pDoor->m_SetWallPos(c.nPos);
        m_pDoor->m_SetWallOffset(c.nOffset);
        EXPECT_EQ(m_pEditor->m_IsWithinWall(*m_pDoor), c.bWithin) << c.nPos << " " << c.nOffset;
    }
}

TEST_F(EditorBase, TheFillColourRuleByCodeStateModeAndBuildingPart)
{
    // The room is of building part 1 (palette entry 5 when part 1 or all
    // parts are shown).
    m_pRoom->m_SetBuildingPart(1);
    struct Case {
        int nCode;
        bool bDragged, bSelected, bExt;
        int nFill, nShown, nExpected;
    };
    // Colours hold red in the low byte, so 0x0000FF is red. Where an item is both dragged and
    // selected, dragged wins. The rows with the extension flag on show the room's part 1 under
    // different values of nShown: 1 and 4 include it, 2 does not.
    const Case cases[] = {
        {0xFFFFFF, false, false, false, 0, 8, 0xFFFFFF},
        {0xFFFFFF, true, false, false, 1, 8, 0xC0C0C0},
        // Room fill codes: the room's colour whatever the state.
        {0x10000, true, true, false, 0, 8, kRoomColour},
        {0x70000, false, false, false, 1, 8, 0xC0C0C0},
        {0x80000, false, false, false, 2, 8, 0x224466},
        {0x10000, false, false, true, 0, 1, 0xFDEDD5},
        {0x10000, false, false, true, 0, 4, 0xFDEDD5},
        {0x10000, false, false, true, 0, 2, 0xFFFFFF},
        // Other codes: dragged red, selected green, then resolved.
        {0x010101, true, true, false, 0, 8, 0x0000FF},
        {0x010101, false, true, false, 0, 8, 0x00C000},
        {0x010101, false, false, false, 0, 8, 0x123456},
        {0x20000, false, false, false, 0, 8, 0xC0C0C0},
        {0x000000, false, false, false, 0, 8, 0x000000},
        {0x000000, false, false, true, 0, 2, 0x808080},
        {0x000000, false, false, true, 0, 4, 0x000000},
        {0x000000, false, false, true, 0, 1, 0x000000},
        {0x123456, false, false, false, 0, 8, 0x000000},
    };
    for (const Case& c : cases) {
        // The final argument is the colour that code 0x010101 resolves to when the item is neither
        // dragged nor selected. The last row passes the same number as the code instead, and an
        // unlisted code gives black.
        EXPECT_EQ(m_pEditor->m_GetFillColour(*m_pDoor, nullptr, c.nCode, c.bDragged, c.bSelected, c.bExt, c.nFill,
                                             c.nShown, 0x123456),
                  c.nExpected)
            << std::hex << c.nCode << " " << c.bDragged << c.bSelected << c.bExt << " " << c.nFill << " " << c.nShown;
    }

    // Parts 3, 4 and 7 are grey in the extension view; a hollow-walled room
    // is white outside it.
    for (int nPart : {0, 2, 3, 4, 5, 6, 7}) {
        m_pRoom->m_SetBuildingPart(nPart);
        // Indexed by building part. The loop leaves out part 1, already covered by the table
        // above, so the 0 at index 1 is just a filler that keeps the later entries in place.
        const int kExpected[] = {0xD5EDFD, 0, 0x9BFBD5, 0x808080, 0x808080, 0xFCC7E7, 0xEDFDD5, 0x808080};
        EXPECT_EQ(m_pEditor->m_GetFillColour(*m_pDoor, nullptr, 0x10000, false, false, true, 0, 4, 0),
                  kExpected[nPart])
            << nPart;
    }
    m_pRoom->m_SetHollowWalls(1);
    EXPECT_EQ(m_pEditor->m_GetFillColour(*m_pDoor, nullptr, 0x10000, false, false, false, 0, 8, 0), 0xFFFFFF);
    // White also wins over fill 2, which darkened the room's colour while the walls were solid.
    EXPECT_EQ(m_pEditor->m_GetFillColour(*m_pDoor, nullptr, 0x10000, false, false, false, 2, 8, 0), 0xFFFFFF);

    // A hidden radiator draws its plain code in grey.
    CRoomItem* pRadiator =
        m_pRoom->m_CreateItem(ItemKind::kRadiator, 0, CString(), m_pRoom->m_GetWall(1), CMPoint(-2000, -1000));
    ASSERT_NE(Quorin::EditorOf(pRadiator), nullptr);
    // The flag is static, shared by every radiator, so it is put back at the end for the tests
    // that run later. The fatal check comes before the change, so failing it cannot leave the flag
    // altered.
    const bool bShown = CRoomItemRadiator::m_GetShowRads();
    CRoomItemRadiator::m_SetShowRads(false);
    EXPECT_EQ(Quorin::EditorOf(pRadiator)->m_GetFillColour(*pRadiator, nullptr, 0, false, false, false, 0, 8, 0),
              0x808080);
    CRoomItemRadiator::m_SetShowRads(bShown);
}

TEST_F(EditorBase, ADoorSwingAndItsWallGapDrawInTheRoomsColourNotBlack)
{
    CZORMapping& mapping = *m_Interface().m_GetMapping();
    m_Advance(0);
    m_App().m_Update();
    m_SetView();
    m_Interface().m_RedrawAll();
    testsupport::TestCanvas canvas(600, 400);
    // Held in a local because the drawing callback gets only a raw pointer, which has to stay
    // valid until the paint is over.
    const std::unique_ptr<CZORDrawTextMeasurer> pMeasurer = m_App().m_CreateTextMeasurer();
    canvas.paint(
        m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, pMeasurer.get()); }, &mapping);
    canvas.write();
    // Inside the swing, 150 into the room in front of the door's middle,
    // and in the wall gap under the door.
    const CPoint ptSwing = mapping.m_WorldToScreen(CMPoint(-1000, -150));
    // Checked apart from the exact colour, so that a failure tells a black swing from one in some
    // other wrong colour.
    EXPECT_NE(canvas.pixel(ptSwing.x, ptSwing.y), 0x000000);
    EXPECT_EQ(canvas.pixel(ptSwing.x, ptSwing.y), kRoomColour);
    // The room lies towards negative y, so y = 100 is on the other side of the wall's line, within
    // the wall's thickness.
    const CPoint ptGap = mapping.m_WorldToScreen(CMPoint(-1000, 100));
    EXPECT_EQ(canvas.pixel(ptGap.x, ptGap.y), kRoomColour);
    // The wall beside the door stays black.
    const CPoint ptWall = mapping.m_WorldToScreen(CMPoint(-1600, 100));
    // Position 1600 is 300 past the door's far end at 1300 and still short of the wall's end at
    // 2000.
    EXPECT_EQ(canvas.pixel(ptWall.x, ptWall.y), 0x000000);
}

TEST_F(EditorBase, HandlesDrawRedAndTheHeldOneGreen)
{
    m_SetView();
    CZORMapping& mapping = *m_Interface().m_GetMapping();
    // Handles are stored as offsets from the anchor, so the drawing data and the anchor are
    // brought up to date before any handle is read or drawn.
    m_pDoor->m_BuildMetaDraw(&m_Data(), &mapping);
    m_pDoor->m_CalcAnchor();
    ASSERT_GT(m_pDoor->m_GetHandleCount(), 1);
    auto screenOf = [&](int i) {
        const CMPoint& a = m_pDoor->m_GetAnchor();
        const CMPoint& o = m_pDoor->m_GetHandle(i).m_ptOffset;
        return mapping.m_WorldToScreen(CMPoint(a.x + o.x, a.y + o.y));
    };
    testsupport::TestCanvas canvas(600, 400);
    canvas.paint(
        m_App(), [&](CZORDrawing& drawing) { m_pEditor->m_DrawHandles(*m_pDoor, drawing, m_pDoor, -1); }, &mapping);
    const CPoint pt0 = screenOf(0);
    EXPECT_EQ(canvas.pixel(pt0.x, pt0.y), 0x0000FF);
    testsupport::TestCanvas held(600, 400);
    // The held handle is named by its id, not by its index; the -1 passed above matches none. A
    // second canvas keeps the first painting out of this result.
    const int nId = m_pDoor->m_GetHandle(1).m_nId;
    held.paint(
        m_App(), [&](CZORDrawing& drawing) { m_pEditor->m_DrawHandles(*m_pDoor, drawing, m_pDoor, nId); }, &mapping);
    held.write();
    const CPoint pt1 = screenOf(1);
    EXPECT_EQ(held.pixel(pt1.x, pt1.y), 0x00FF00);
    EXPECT_EQ(held.pixel(pt0.x, pt0.y), 0x0000FF);
}

TEST_F(EditorBase, ThePlacedDepthIsTheSymbolsDefaultDepthElseFiveHundred)
{
    EXPECT_EQ(m_pEditor->m_GetPlacedDepth(*m_pDoor), 500);
    // Without a symbol list the lookup below could not find 370, and the failure would look like a
    // wrong depth.
    ASSERT_NE(m_Data().m_GetSymbolList(), nullptr);
    // The stored name may hold several parts split by a bar, and a depth is still found. An
    // unknown name falls back to 500, the same as no name at all.
    m_pDoor->m_SetSymbolName(CString(L"basin_sqr|other"));
    EXPECT_EQ(m_pEditor->m_GetPlacedDepth(*m_pDoor), 370);
    m_pDoor->m_SetSymbolName(CString(L"no such symbol"));
    EXPECT_EQ(m_pEditor->m_GetPlacedDepth(*m_pDoor), 500);
}
