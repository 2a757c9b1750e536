// Extra walls: the "<XW>" record, the anchor item, drawing and reversal.

#include "ArchiveBytes.h"
#include "TestPlan.h"

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/XFile.h"
#include "items/RoomItem.h"
#include "model/ExtraWall.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testplan::Bytes;

class AnchorItem : public CRoomItem {
public:
    AnchorItem()
        : CRoomItem(nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
    {
    }
};

std::unique_ptr<CExtraWall> MakeWall(const CMPoint& ptStart, const CMPoint& ptEnd)
{
    auto pWall = std::make_unique<CExtraWall>(nullptr, nullptr, nullptr);
    pWall->m_SetStart(ptStart);
    pWall->m_SetEnd(ptEnd);
    pWall->m_UpdateDirectionFromEnd();
    return pWall;
}

TEST(ExtraWallRecord, Version3100HiddenFlagIsInverted)
{
    for (const int nStored : {0, 1}) {
        Bytes bytes;
        // No tag before 4004; the first value is the inverted flag, six more follow.
        *bytes.store << 12 << nStored << 1 << 2 << 3 << 4 << 5 << 6;
        *bytes.store << 50 << 60 << 0 << 700 << 0;
        CExtraWall wall(nullptr, nullptr, nullptr);
        CArchive& in = bytes.Load();
        ASSERT_TRUE(wall.m_Load(in, nullptr, 3100));
        EXPECT_EQ(in.GetBytesAvailable(), 0);
        EXPECT_EQ(wall.m_IsHidden(), nStored == 0);
        EXPECT_EQ(wall.m_GetEnd(), CMPoint(50, 760));
    }
}

TEST(ExtraWallRecord, RoundTripWritesTheAnchorId)
{
    AnchorItem item;
    auto pWall = MakeWall(CMPoint(100, 100), CMPoint(100, 900));
    pWall->m_SetHidden(1);
    pWall->m_SetAnchor(&item);
    Bytes bytes;
    ASSERT_TRUE(pWall->m_Save(*bytes.store));
    CArchive& in = bytes.Load();
    CExtraWall copy(nullptr, nullptr, nullptr);
    ASSERT_TRUE(copy.m_Load(in, nullptr, 2018042701));
    int nAnchor = 0;
    in >> nAnchor;
    EXPECT_EQ(nAnchor, item.m_GetID());
    EXPECT_EQ(in.GetBytesAvailable(), 0);
    EXPECT_EQ(copy.m_GetId(), pWall->m_GetId());
    EXPECT_TRUE(copy.m_IsHidden());
    EXPECT_EQ(copy.m_GetEnd(), CMPoint(100, 900));
    // The room resolves the anchor; the wall leaves it to the room.
    EXPECT_EQ(copy.m_GetAnchor(), nullptr);
    pWall->m_SetAnchor(nullptr);
}

TEST(ExtraWallRecord, IdOfZeroCannotBeSavedButLoadsWithAFreshOne)
{
    auto pWall = MakeWall(CMPoint(0, 0), CMPoint(500, 0));
    pWall->m_SetId(0);
    Bytes bytes;
    EXPECT_FALSE(pWall->m_Save(*bytes.store));

    Bytes stored;
    *stored.store << CString(L"<XW>") << 0 << 0 << CString(L"<WL>") << 0 << 0 << 500 << 0;
    CExtraWall loaded(nullptr, nullptr, nullptr);
    ASSERT_TRUE(loaded.m_Load(stored.Load(), nullptr, 2018042701));
    EXPECT_EQ(loaded.m_GetStoredId(), 0);
    EXPECT_GT(loaded.m_GetId(), 0);
    Bytes again;
    EXPECT_TRUE(loaded.m_Save(*again.store));
}

TEST(ExtraWallAnchor, DeletingResetsOnlyTheAttachIndexThatNamesIt)
{
    AnchorItem item;
    auto pFirst = MakeWall(CMPoint(0, 0), CMPoint(500, 0));
    auto pSecond = MakeWall(CMPoint(500, 0), CMPoint(500, 500));
    pFirst->m_SetAnchor(&item);
    pSecond->m_SetAnchor(&item);
    item.m_SetAttachIndex(pFirst->m_GetId());
    pSecond.reset();
    EXPECT_EQ(item.m_GetAttachIndex(), pFirst->m_GetId());
    pFirst.reset();
    EXPECT_EQ(item.m_GetAttachIndex(), -1);
}

TEST(ExtraWallDrawing, DisplayListIsCachedUntilDropped)
{
    auto pWall = MakeWall(CMPoint(0, 0), CMPoint(1000, 0));
    CMPolygon outline;
    pWall->m_GetOutline(outline);
    ASSERT_EQ(outline.m_GetCount(), 4);
    // The band lies on the thickness side, as thick as the internal default.
    EXPECT_EQ(outline.m_GetPoint(2), CMPoint(1000, -100));
    EXPECT_EQ(outline.m_GetPoint(3), CMPoint(0, -100));

    EXPECT_TRUE(pWall->m_BuildDisplayList(nullptr, nullptr));
    ASSERT_NE(pWall->m_GetDisplayList(), nullptr);
    EXPECT_GT(pWall->m_GetDisplayList()->m_GetCount(), 0);
    // A solid pen in the wall colour comes first.
    const auto* pPen = dynamic_cast<const CMetaItemPen*>(pWall->m_GetDisplayList()->m_GetItem(0));
    ASSERT_NE(pPen, nullptr);
    EXPECT_EQ(pPen->m_nColour, 0x010101);
    EXPECT_EQ(pPen->m_nStyle, 0);
    EXPECT_FALSE(pWall->m_BuildDisplayList(nullptr, nullptr));
    pWall->m_DropDisplayList();
    EXPECT_EQ(pWall->m_GetDisplayList(), nullptr);
    EXPECT_TRUE(pWall->m_BuildDisplayList(nullptr, nullptr));
}

TEST(ExtraWallShape, ReverseKeepsTheEndOnTheDirection)
{
    auto pWall = MakeWall(CMPoint(10, 20), CMPoint(310, 20));
    pWall->m_Reverse();
    EXPECT_EQ(pWall->m_GetStart(), CMPoint(310, 20));
    EXPECT_EQ(pWall->m_GetEnd(), CMPoint(10, 20));
    EXPECT_EQ(pWall->m_GetDirection(), CMVector(-300, 0));
    EXPECT_TRUE(pWall->m_AcceptsDoor());
    EXPECT_EQ(pWall->m_GetThicknessAt(0, 100, 200), 200);
    EXPECT_EQ(pWall->m_IsOutsideAt(0), 0);
}

} // namespace

namespace {

// A plan that counts the plan-wide recalculations.
class CountingPlan : public testplan::TestPlan {
public:
    void m_RecalculateAll() override { ++m_nRecalculations; }
    int m_nRecalculations = 0;
};

// A room with a cupboard on its first wall: three extra walls anchored to
// it, the first named by its attachment index; a shelf stands on the
// second. Beside them a free extra wall with a radiator on it, and a wall
// anchored to another item.
struct CupboardRoom {
    CountingPlan plan;
    CRoom* pRoom = testplan::AddRoomWithCorners(
        plan.m_AddFloor(), {CMPoint(0, 0), CMPoint(4000, 0), CMPoint(4000, 3000), CMPoint(0, 3000)});
    CRoomItem* pCupboard = AddItem(pRoom->m_GetWall(0));
    std::vector<CExtraWall*> cupboardWalls = {AddWall(pCupboard, CMPoint(1000, 0), CMPoint(1000, 600)),
                                              AddWall(pCupboard, CMPoint(1000, 600), CMPoint(2000, 600)),
                                              AddWall(pCupboard, CMPoint(2000, 600), CMPoint(2000, 0))};
    CRoomItem* pShelf = AddItem(cupboardWalls[1]);
    CExtraWall* pFreeWall = AddWall(nullptr, CMPoint(3000, 1000), CMPoint(3000, 2000));
    CRoomItem* pRadiator = AddItem(pFreeWall);
    CRoomItem* pOther = AddItem(pRoom->m_GetWall(2));
    CExtraWall* pOtherWall = AddWall(pOther, CMPoint(500, 3000), CMPoint(500, 2500));

    CupboardRoom() { pCupboard->m_SetAttachIndex(cupboardWalls[0]->m_GetId()); }

    CRoomItem* AddItem(CWall* pWall)
    {
        auto pItem = std::make_unique<AnchorItem>();
        pItem->m_SetRoom(pRoom);
        pItem->m_SetWall(pWall);
        return pRoom->m_AppendItem(std::move(pItem));
    }
    CExtraWall* AddWall(CRoomItem* pAnchor, const CMPoint& ptStart, const CMPoint& ptEnd)
    {
        auto pWall = std::make_unique<CExtraWall>(pRoom, nullptr, nullptr);
        pWall->m_SetStart(ptStart);
        pWall->m_SetEnd(ptEnd);
        pWall->m_UpdateDirectionFromEnd();
        pWall->m_SetAnchor(pAnchor);
        return pRoom->m_AppendExtraWall(std::move(pWall));
    }
    std::vector<const CWall*> ExtraWalls() const
    {
        std::vector<const CWall*> walls;
        for (const auto& pWall : pRoom->m_GetExtraWalls())
            walls.push_back(pWall.get());
        return walls;
    }
    std::vector<const CRoomItem*> Items() const
    {
        std::vector<const CRoomItem*> items;
        for (const auto& pItem : pRoom->m_GetItems())
            items.push_back(pItem.get());
        return items;
    }
};

} // namespace

TEST(ExtraWallAnchor, DetachingAnItemRemovesItsWallsAndWhatStandsOnThem)
{
    for (const bool bNoRecalc : {true, false}) {
        CupboardRoom room;
        EXPECT_EQ(room.pRoom->m_GetExtraWallsAt(room.pCupboard),
                  (std::vector<CExtraWall*>(room.cupboardWalls.begin(), room.cupboardWalls.end())));
        room.pCupboard->m_DetachItemWalls(&room.plan.m_Mapping, nullptr, bNoRecalc);
        EXPECT_EQ(room.pCupboard->m_GetAttachIndex(), -1);
        EXPECT_EQ(room.ExtraWalls(), (std::vector<const CWall*>{room.pFreeWall, room.pOtherWall}));
        EXPECT_EQ(room.Items(), (std::vector<const CRoomItem*>{room.pCupboard, room.pRadiator, room.pOther}));
        // Unless told not to, the room, its floor and the plan recalculate.
        EXPECT_EQ(room.plan.m_nRecalculations, bNoRecalc ? 0 : 1);
        EXPECT_EQ(room.pRoom->m_GetChainWalls()[0]->m_GetOutlinePoints().empty(), bNoRecalc);

        // An item without walls of its own changes nothing and recalculates nothing.
        room.pRadiator->m_DetachItemWalls(&room.plan.m_Mapping, nullptr, false);
        EXPECT_EQ(room.ExtraWalls().size(), 2u);
        EXPECT_EQ(room.plan.m_nRecalculations, bNoRecalc ? 0 : 1);
    }
}

TEST(ExtraWallAnchor, DeletingAnItemLeavesNoWallPointingAtIt)
{
    // An attached item takes its walls along.
    CupboardRoom attached;
    attached.pRoom->m_RemoveItems({attached.pCupboard});
    EXPECT_EQ(attached.ExtraWalls(), (std::vector<const CWall*>{attached.pFreeWall, attached.pOtherWall}));
    EXPECT_EQ(attached.Items(), (std::vector<const CRoomItem*>{attached.pRadiator, attached.pOther}));

    // Once the wall its index named is gone, the others stay without anchor.
    CupboardRoom unattached;
    unattached.pCupboard->m_SetAttachIndex(-1);
    unattached.pRoom->m_RemoveItemsOn(unattached.pRoom->m_GetWall(0));
    EXPECT_EQ(unattached.ExtraWalls().size(), 5u);
    for (CExtraWall* pWall : unattached.cupboardWalls)
        EXPECT_EQ(pWall->m_GetAnchor(), nullptr);
    EXPECT_EQ(unattached.Items().size(), 3u);
}

TEST(ExtraWallAnchor, WallsOfAnItemOnAnotherItemsWallGoToo)
{
    // A bay on the cupboard's middle wall, attached to walls of its own with
    // an item on them: removing the cupboard's walls deletes the bay, which
    // takes its walls and their item along.
    CupboardRoom room;
    CRoomItem* pBay = room.AddItem(room.cupboardWalls[1]);
    CExtraWall* pBayWall = room.AddWall(pBay, CMPoint(1200, 600), CMPoint(1200, 900));
    room.AddItem(pBayWall);
    pBay->m_SetAttachIndex(pBayWall->m_GetId());
    room.pCupboard->m_DetachItemWalls(&room.plan.m_Mapping, nullptr, true);
    EXPECT_EQ(room.ExtraWalls(), (std::vector<const CWall*>{room.pFreeWall, room.pOtherWall}));
    EXPECT_EQ(room.Items(), (std::vector<const CRoomItem*>{room.pCupboard, room.pRadiator, room.pOther}));
}
