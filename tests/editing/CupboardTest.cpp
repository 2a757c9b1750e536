// Cupboards made by the editing build: the outline, the three walls a
// cupboard puts up and keeps along its outline as it moves and changes
// size, the door in its front wall, the record, and the cupboard room.

#include "editing/EditorItemKinds.h"
#include "editing/EditorWallItemCreator.h"
#include "editing/RoomItemEditor.h"
#include "editing/WallEditor.h"
#include "drawing/MetaDraw.h"
#include "geometry/Mapping.h"
#include "items/RoomItemCupboard.h"
#include "items/RoomItemDoor.h"
#include "items/RoomItemTestSupport.h"
#include "items/WindowTestPlan.h"
#include "model/ExtraWall.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A plan whose walls carry the editing build's item creators.
class EditingPlan : public testplan::TestPlan {
public:
    std::unique_ptr<Factory> m_CreateFactory() override { return std::make_unique<windowtest::WindowFactory>(); }
};

// A 4 m by 3 m room with a cupboard on its first wall (along x, the room
// on its +y side).
class Cupboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pRoom = testplan::AddRoomWithCorners(
            m_plan.m_AddFloor(), {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)},
            [] { return std::make_unique<Quorin::EditorNormalWallItemCreator>(); });
        CRoomItem* pItem = m_pRoom->m_CreateItem(ItemKind::kCupboardNormal, 0, CString(), m_pRoom->m_GetWall(0),
                                                 CMPoint(2000, 0));
        m_pCupboard = pItem->m_GetCupboard();
    }

    bool m_MakeWalls(int32_t nWidth, int32_t nDepth, int32_t nDoorKind)
    {
        m_pCupboard->m_SetWidth(nWidth);
        m_pCupboard->m_SetDepth(nDepth);
        m_pCupboard->m_SetDoorKind(nDoorKind);
        std::unique_ptr<Factory> pFactory = m_plan.m_CreateFactory();
        return m_pCupboard->m_CreateItemWalls(pFactory.get(), m_pCupboard);
    }

    std::vector<CExtraWall*> m_Walls() const { return m_pRoom->m_GetExtraWallsAt(m_pCupboard); }

    // The cupboard's walls as "start-end" of each.
    std::vector<std::pair<CMPoint, CMPoint>> m_WallEnds() const
    {
        std::vector<std::pair<CMPoint, CMPoint>> ends;
        for (const CExtraWall* pWall : m_Walls())
            ends.emplace_back(pWall->m_GetStart(), pWall->m_GetEnd());
        return ends;
    }

    CRoomItemDoor* m_Door() const
    {
        const std::vector<CExtraWall*> walls = m_Walls();
        if (walls.size() < 2)
            return nullptr;
        const std::vector<CRoomItem*> items = m_pRoom->m_GetItemsOnWall(walls[1]);
        return items.size() == 1 ? items.front()->m_GetDoor() : nullptr;
    }

    using Ends = std::vector<std::pair<CMPoint, CMPoint>>;

    EditingPlan m_plan;
    CRoom* m_pRoom = nullptr;
    CRoomItemCupboard* m_pCupboard = nullptr;
};

} // namespace

TEST(CupboardOutline, BoxOnTheSwingSideOfTheWall)
{
    struct Case {
        int32_t nWidth, nDepth, nPos, nSwing;
        CMVector corners[4];
    };
    const Case cases[] = {
        // Inside the room the front wall's 100 is part of the depth.
        {1200, 600, 2000, 0, {CMVector(2600, 0), CMVector(2600, 500), CMVector(1400, 500), CMVector(1400, 0)}},
        {1200, 600, 2000, 1, {CMVector(1400, 0), CMVector(1400, -600), CMVector(2600, -600), CMVector(2600, 0)}},
        // Below 500 both ways the box is 500 wide whatever the width.
        {300, 300, 1000, 1, {CMVector(750, 0), CMVector(750, -300), CMVector(1250, -300), CMVector(1250, 0)}},
        {300, 600, 1000, 0, {CMVector(1150, 0), CMVector(1150, 500), CMVector(850, 500), CMVector(850, 0)}},
    };
    itemtest::TestWall wall(CMPoint(0, 0), CMVector(5000, 0));
    for (const Case& c : cases) {
        CRoomItemCupboardNormal cupboard(&wall, nullptr, 0, nullptr, nullptr, nullptr);
        cupboard.m_SetWidth(c.nWidth);
        cupboard.m_SetDepth(c.nDepth);
        cupboard.m_SetWallPos(c.nPos);
        cupboard.m_SetSwingSide(c.nSwing);
        cupboard.m_CalcOutline();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(cupboard.m_GetOutlinePoint(i), c.corners[i]) << c.nWidth << "x" << c.nDepth << " " << i;
    }
}

TEST_F(Cupboard, PutsUpThreeWallsAndADoorInTheFront)
{
    ASSERT_NE(m_pCupboard, nullptr);
    EXPECT_EQ(m_pCupboard->m_GetItemKind(), 4);
    EXPECT_EQ(m_pCupboard->m_GetSwingSide(), 0);
    ASSERT_TRUE(m_MakeWalls(1200, 600, 0));

    // Two sides outside the outline and a front that runs across them.
    EXPECT_EQ(m_WallEnds(), (Ends {{CMPoint(2600, 0), CMPoint(2600, 500)},
                                   {CMPoint(2700, 500), CMPoint(1300, 500)},
                                   {CMPoint(1400, 500), CMPoint(1400, 0)}}));
    EXPECT_EQ(m_pCupboard->m_GetAttachIndex(), m_Walls().front()->m_GetId());

    // A single door: 1400 of front less two walls and two allowances of 70
    // leave 1060, which takes the standard 600, placed in the middle.
    CRoomItemDoor* pDoor = m_Door();
    ASSERT_NE(pDoor, nullptr);
    EXPECT_EQ(pDoor->m_GetSubType(), 0);
    EXPECT_EQ(pDoor->m_GetWallPos(), 700);
    EXPECT_EQ(pDoor->m_GetWidth(), 600);
    EXPECT_EQ(pDoor->m_GetShowFrame(), 0);
    EXPECT_EQ(pDoor->m_GetHinge(), 1);
    EXPECT_EQ(pDoor->m_GetSwingSide(), 1);
}

TEST_F(Cupboard, SmallCupboardIsEnlargedBeforeItsWallsGoUp)
{
    ASSERT_TRUE(m_MakeWalls(300, 300, 1));
    EXPECT_EQ(m_pCupboard->m_GetWidth(), 500);
    EXPECT_EQ(m_pCupboard->m_GetDepth(), 500);
    EXPECT_EQ(m_Walls().size(), 3u);
    // A front of 700 has room for no double door (700 - 340 is below 500).
    EXPECT_EQ(m_Door(), nullptr);
    EXPECT_EQ(m_pRoom->m_GetItems().size(), 1u);
}

TEST_F(Cupboard, WallsFollowTheCupboardWhenItMovesOrChangesSize)
{
    ASSERT_TRUE(m_MakeWalls(1200, 600, 0));

    m_pCupboard->m_SetWallPos(1000);
    ASSERT_TRUE(m_pCupboard->m_UpdateItemWalls(m_pCupboard));
    EXPECT_EQ(m_WallEnds(), (Ends {{CMPoint(1600, 0), CMPoint(1600, 500)},
                                   {CMPoint(1700, 500), CMPoint(300, 500)},
                                   {CMPoint(400, 500), CMPoint(400, 0)}}));
    EXPECT_EQ(m_Walls()[1]->m_GetDirection(), CMVector(-1400, 0));

    // Wider and deeper; the door is sized for the new front when asked.
    m_pCupboard->m_SetWidth(2000);
    m_pCupboard->m_SetDepth(900);
    m_pCupboard->m_SetDoorPending(1);
    ASSERT_TRUE(m_pCupboard->m_UpdateItemWalls(m_pCupboard));
    EXPECT_EQ(m_WallEnds(), (Ends {{CMPoint(2000, 0), CMPoint(2000, 800)},
                                   {CMPoint(2100, 800), CMPoint(-100, 800)},
                                   {CMPoint(0, 800), CMPoint(0, 0)}}));
    EXPECT_FALSE(m_pCupboard->m_IsDoorPending());
    CRoomItemDoor* pDoor = m_Door();
    ASSERT_NE(pDoor, nullptr);
    // Centred on the 2200 of front.
    EXPECT_EQ(pDoor->m_GetWidth(), 600);
    EXPECT_EQ(pDoor->m_GetWallPos(), 1100);

    // The door stays where it is unless a new size is asked for.
    m_pCupboard->m_SetWidth(600);
    ASSERT_TRUE(m_pCupboard->m_UpdateItemWalls(m_pCupboard));
    EXPECT_EQ(m_Walls()[1]->m_GetLength(), 800);
    EXPECT_EQ(pDoor->m_GetWallPos(), 1100);
    m_pCupboard->m_SetDoorPending(1);
    ASSERT_TRUE(m_pCupboard->m_UpdateItemWalls(m_pCupboard));
    EXPECT_EQ(pDoor->m_GetWidth(), 400);
    EXPECT_EQ(pDoor->m_GetWallPos(), 400);
}

TEST_F(Cupboard, TooSmallOrWithoutItsWallsItLaysNothing)
{
    ASSERT_TRUE(m_MakeWalls(1200, 600, 0));
    const Ends before = m_WallEnds();
    m_pCupboard->m_SetWidth(400);
    m_pCupboard->m_SetDepth(400);
    m_pCupboard->m_SetWallPos(500);
    EXPECT_FALSE(m_pCupboard->m_UpdateItemWalls(m_pCupboard));
    EXPECT_EQ(m_WallEnds(), before);

    // A cupboard whose walls went answers false too.
    CRoomItem* pOther = m_pRoom->m_CreateItem(ItemKind::kCupboardNormal, 0, CString(), m_pRoom->m_GetWall(2),
                                              CMPoint(2000, 3000));
    pOther->m_SetWidth(800);
    EXPECT_FALSE(pOther->m_UpdateItemWalls(pOther));
}

TEST_F(Cupboard, NoDoorWhereNoneFits)
{
    std::unique_ptr<Factory> pFactory = m_plan.m_CreateFactory();
    CExtraWall* pShort = m_pRoom->m_AddExtraWall(pFactory.get());
    pShort->m_SetStart(CMPoint(100, 100));
    pShort->m_SetEnd(CMPoint(230, 100));
    pShort->m_UpdateDirectionFromEnd();
    // 130 less twice 100 of wall and twice 70 of allowance.
    EXPECT_EQ(m_pCupboard->m_GetDoorWidth(pShort, 130, 0), 0);
    m_pCupboard->m_PlaceDoor(m_pRoom, pShort);
    EXPECT_TRUE(m_pRoom->m_GetItemsOnWall(pShort).empty());
    // Each kind answers for itself with its allowance; a number that is no
    // kind keeps the span less an allowance of 160.
    EXPECT_EQ(m_pCupboard->m_GetDoorWidth(pShort, 900, 0), 400);
    EXPECT_EQ(m_pCupboard->m_GetDoorWidth(pShort, 900, 4), 0);
    EXPECT_EQ(m_pCupboard->m_GetDoorWidth(pShort, 900, 5), 700);
    EXPECT_EQ(m_pCupboard->m_GetDoorWidth(pShort, 900, 2), 580);
    EXPECT_EQ(m_pCupboard->m_GetDoorWidth(pShort, 900, 9), 580);
}

TEST_F(Cupboard, DeletingTheCupboardTakesItsWallsAndDoor)
{
    ASSERT_TRUE(m_MakeWalls(1200, 600, 0));
    ASSERT_EQ(m_pRoom->m_GetItems().size(), 2u);
    m_pRoom->m_DeleteItems(&m_plan, &m_plan.m_Mapping, {m_pCupboard});
    EXPECT_TRUE(m_pRoom->m_GetItems().empty());
    EXPECT_TRUE(m_pRoom->m_GetExtraWalls().empty());
}

TEST_F(Cupboard, RecordKeepsTheOutlineFromVersion3009)
{
    ASSERT_TRUE(m_MakeWalls(1200, 600, 0));
    itemtest::MemArchive mem;
    ASSERT_TRUE(m_pCupboard->m_Save(mem.m_Store()));
    CArchive& ar = mem.m_Load();
    CRoomItemCupboardNormal copy(m_pRoom->m_GetWall(0), m_pRoom, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(itemtest::LoadRecord(ar, copy, itemtest::kCurrent));
    EXPECT_EQ(ar.GetBytesAvailable(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy.m_GetOutlinePoint(i), m_pCupboard->m_GetOutlinePoint(i)) << i;

    // Older records end with the item record.
    itemtest::MemArchive old;
    itemtest::OldRecord record;
    record.nVersion = 3008;
    record.m_Write(old.m_Store());
    CArchive& in = old.m_Load();
    CRoomItemCupboardNormal oldCopy(m_pRoom->m_GetWall(0), m_pRoom, 0, nullptr, nullptr, nullptr);
    ASSERT_TRUE(itemtest::LoadRecord(in, oldCopy, 3008));
    EXPECT_EQ(in.GetBytesAvailable(), 0);
    EXPECT_EQ(oldCopy.m_GetOutlinePoint(1), CMVector(0, 0));
}

TEST_F(Cupboard, UnsavableCupboardNamesItsRecord)
{
    m_pCupboard->m_SetWall(nullptr);
    itemtest::MemArchive mem;
    EXPECT_FALSE(m_pCupboard->m_Save(mem.m_Store()));
    EXPECT_EQ(m_plan.m_GetErrorPath(), CString(L"BaseCupboard.ItemWall"));
}

TEST_F(Cupboard, CupboardRoomMarksTheRoomAndDrawsNothing)
{
    CRoomItem* pMarker = m_pRoom->m_CreateItem(ItemKind::kCupboardRoom, kCupboardAiring, CString(),
                                               m_pRoom->m_GetWall(1), CMPoint(4000, 1500));
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->m_GetItemKind(), 28);
    EXPECT_NE(pMarker->m_GetCupboard(), nullptr);
    EXPECT_EQ(pMarker->m_GetSubType(), kCupboardAiring);
    EXPECT_EQ(pMarker->m_GetDescriptionKind(), CString(L"AiringCupboard"));
    pMarker->m_BuildMetaDraw(&m_plan, &m_plan.m_Mapping);
    pMarker->m_BuildAltMetaDraw(&m_plan, &m_plan.m_Mapping);
    EXPECT_EQ(pMarker->m_GetMetaDraw(), nullptr);
    EXPECT_EQ(pMarker->m_GetMetaDrawAlt(), nullptr);
}

TEST_F(Cupboard, TheFrameFollowsTheDoorKind)
{
    const std::pair<int32_t, int32_t> cases[] = {{0, 70},  {1, 70},  {2, 160}, {3, 160}, {4, 160},
                                                 {5, 100}, {6, 160}, {-1, 160}, {99, 160}};
    for (const auto& [nKind, nFrame] : cases) {
        m_pCupboard->m_SetDoorKind(nKind);
        EXPECT_EQ(m_pCupboard->m_GetFrameThickness(), nFrame) << nKind;
    }
}

TEST_F(Cupboard, TheDoorOnTheFrontWallIsTheFirstItemThere)
{
    ASSERT_TRUE(m_MakeWalls(1200, 600, 0));
    ASSERT_NE(m_Door(), nullptr);
    EXPECT_EQ(m_pRoom->m_GetFirstItemOnWall(m_Walls()[1]), m_Door());
    EXPECT_EQ(m_pRoom->m_GetFirstItemOnWall(m_Walls()[0]), nullptr);
    EXPECT_EQ(m_pRoom->m_GetFirstItemOnWall(nullptr), nullptr);
    // The host wall holds the cupboard itself.
    EXPECT_EQ(m_pRoom->m_GetFirstItemOnWall(m_pRoom->m_GetWall(0)), m_pCupboard);
}

TEST_F(Cupboard, AHandleDragFindsOutWhetherTheDoorIsStillTheCupboardsOwn)
{
    // A front of 1200 holds the standard 600 door in its middle: the
    // cupboard's own default door. Until a handle drag tests it the handle
    // minimum is 500; after, the door and its two frames (600 + 2 x 70).
    ASSERT_TRUE(m_MakeWalls(1200, 600, 0));
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(m_pCupboard);
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(m_pCupboard->m_GetDoorState(), -1);
    EXPECT_EQ(pEditor->m_GetMinimumHandleWidth(*m_pCupboard), 500);
    pEditor->m_MoveHandle(*m_pCupboard, &m_plan.m_Mapping, 2, CMPoint(2000, 700), 100);
    EXPECT_EQ(m_pCupboard->m_GetDoorState(), 1);
    EXPECT_EQ(pEditor->m_GetMinimumHandleWidth(*m_pCupboard), 740);
    // The door mirrored (its width negative) is as wide.
    m_Door()->m_SetWidth(-600);
    EXPECT_EQ(pEditor->m_GetMinimumHandleWidth(*m_pCupboard), 740);
    m_Door()->m_SetWidth(600);

    // A door the user moved off the middle is left alone.
    m_pCupboard->m_SetDoorState(-1);
    m_Door()->m_SetWallPos(m_Door()->m_GetWallPos() + 100);
    pEditor->m_MoveHandle(*m_pCupboard, &m_plan.m_Mapping, 2, CMPoint(2000, 700), 100);
    EXPECT_EQ(m_pCupboard->m_GetDoorState(), 0);
    EXPECT_EQ(pEditor->m_GetMinimumHandleWidth(*m_pCupboard), 500);
}

TEST_F(Cupboard, WhileDraggedItsWallsFollowTheirEndsUnlessHidden)
{
    ASSERT_TRUE(m_MakeWalls(1000, 600, 1));
    const std::vector<CExtraWall*> walls = m_Walls();
    ASSERT_EQ(walls.size(), 3u);
    CZORMapping mapping;
    for (CExtraWall* pWall : walls)
        pWall->m_BuildDisplayList(&m_plan, &mapping);
    // The cupboard moved: the ends of two of its walls were set without the
    // walls being brought up to date; the second of them is hidden.
    CExtraWall& shown = *walls[0];
    CExtraWall& hidden = *walls[2];
    const CMVector vShownBefore = shown.m_GetDirection();
    const CMVector vHiddenBefore = hidden.m_GetDirection();
    shown.m_SetEnd(shown.m_GetStart() + CMVector(0, 900));
    hidden.m_SetHidden(1);
    hidden.m_SetEnd(hidden.m_GetStart() + CMVector(0, 900));
    for (CExtraWall* pWall : {&shown, &hidden}) {
        auto* pEditor = dynamic_cast<Quorin::WallEditor*>(pWall->m_GetExtender());
        ASSERT_NE(pEditor, nullptr);
        pEditor->m_PrepareDisplay(*pWall, nullptr, nullptr, nullptr, &mapping);
    }
    EXPECT_EQ(shown.m_GetDirection(), CMVector(0, 900));
    ASSERT_NE(shown.m_GetDisplayList(), nullptr);
    const CMRect rcBand = shown.m_GetDisplayList()->m_CalcBounds(nullptr);
    EXPECT_GE(std::abs(rcBand.m_Height()), 900) << "the band drawn along the wall's new length";
    EXPECT_NE(vShownBefore, CMVector(0, 900));
    EXPECT_EQ(hidden.m_GetDirection(), vHiddenBefore) << "a hidden wall is left as it was";
}
