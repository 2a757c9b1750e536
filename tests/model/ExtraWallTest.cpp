// Extra walls: the "<XW>" record, the anchor item, drawing and reversal.

#include "drawing/MetaDraw.h"
#include "foundation/Archive.h"
#include "foundation/CString.h"
#include "foundation/XFile.h"
#include "items/RoomItem.h"
#include "model/ExtraWall.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Bytes {
    CXMemFile file;
    std::unique_ptr<CArchive> store = std::make_unique<CArchive>(&file, 0);
    std::unique_ptr<CArchive> load;
    CArchive& Load()
    {
        store.reset();
        load = std::make_unique<CArchive>(&file, 1);
        return *load;
    }
};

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
