// The plan's compass: where it stands before and after it is placed, its
// handle, its turn by the compass angle and its record.

#include "RoomItemTestSupport.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "items/RoomItemCompass.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <cmath>

using itemtest::MemArchive;

namespace {

// A plan with a main floor of one 4000 x 3000 room whose corner is at
// (1000, 2000), and a compass drawn by the plain builder.
struct CompassPlan {
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    CRoomItemCompass compass{&plan, nullptr, new Quorin::ItemMetaDrawGeneral(), nullptr};

    CompassPlan()
    {
        CRoom* pRoom = testplan::AddRoomWithCorners(
            pFloor, {CMPoint(1000, 2000), CMPoint(5000, 2000), CMPoint(5000, 5000), CMPoint(1000, 5000)});
        pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        pFloor->m_UpdateBounds(&plan, true);
    }

    // The plan point of the rose's centre: the first point of the first
    // black half is its north tip, straight above the centre.
    CMPoint m_Draw()
    {
        compass.m_InvalidateDrawing();
        compass.m_BuildMetaDraw(&plan, &plan.m_Mapping);
        return compass.m_GetAnchor();
    }
};

} // namespace

TEST(Compass, NewCompassStandsBesideTheMainFloorUntilPlaced)
{
    CompassPlan p;
    EXPECT_EQ(p.compass.m_GetItemKind(), 36);
    EXPECT_FALSE(p.compass.m_IsWallItem());
    EXPECT_EQ(p.compass.m_GetData(), &p.plan);
    EXPECT_EQ(p.compass.m_GetWidth(), 500);
    EXPECT_EQ(p.compass.m_GetPos(), CMPoint(0, 0));

    p.m_Draw();
    CMetaDraw* pList = p.compass.m_GetMetaDraw();
    ASSERT_NE(pList, nullptr);
    // The rose's centre is the top-right corner of the floor's bounds grown
    // by 1000 across and 500 up: its north tip (4w/3 = 666) above it.
    const CMRect rc = p.pFloor->m_GetBounds();
    const CMPoint ptCentre(rc.right + 1000, rc.top - 500);
    const CString dump = pList->m_Dump();
    const CString north = CMPoint(ptCentre.x, ptCentre.y - 666).m_ToString();
    EXPECT_GE(dump.Find(CString(L"poly:'") + north), 0) << std::string(dump.imp.begin(), dump.imp.end());
    ASSERT_EQ(p.compass.m_GetHandleCount(), 1);
    EXPECT_EQ(p.compass.m_GetHandle(0).m_nId, 1);
    EXPECT_EQ(p.compass.m_GetHandle(0).m_ptOffset, CMPoint(ptCentre.x + 500, ptCentre.y + 500));

    // Once moved, it stands at its own position, its handle at (w, w) from
    // it in its own frame.
    p.compass.m_SetPos(CMPoint(-2000, 7000));
    p.m_Draw();
    EXPECT_GE(p.compass.m_GetMetaDraw()->m_Dump().Find(CString(L"poly:'0,-666 ")), 0);
    EXPECT_EQ(p.compass.m_GetHandle(0).m_ptOffset, CMPoint(500, 500));
    EXPECT_EQ(p.compass.m_GetAnchor(), CMPoint(-2000, 7000));
}

TEST(Compass, TurnedByThePlansCompassAngle)
{
    CompassPlan p;
    p.compass.m_SetPos(CMPoint(100, 100));
    p.plan.m_SetCompassDirection(std::acos(-1.0) / 2);
    p.m_Draw();
    // A quarter turn takes the north tip and the handle round the centre.
    const CString dump = p.compass.m_GetMetaDraw()->m_Dump();
    EXPECT_GE(dump.Find(CString(L"poly:'666,0 ")), 0) << std::string(dump.imp.begin(), dump.imp.end());
    EXPECT_EQ(p.compass.m_GetHandle(0).m_ptOffset, CMPoint(-500, 500));
}

TEST(Compass, RecordKeepsIdWidthAndPosition)
{
    CompassPlan p;
    p.compass.m_SetWidth(800);
    p.compass.m_SetPos(CMPoint(-300, 4500));
    MemArchive mem;
    ASSERT_TRUE(p.compass.m_Save(mem.m_Store()));
    EXPECT_EQ(mem.m_GetLength(), 16);
    CRoomItemCompass copy(&p.plan, nullptr, nullptr, nullptr);
    ASSERT_TRUE(copy.m_LoadCompass(mem.m_Load()));
    EXPECT_EQ(copy.m_GetID(), p.compass.m_GetID());
    EXPECT_EQ(copy.m_GetWidth(), 800);
    EXPECT_EQ(copy.m_GetPos(), CMPoint(-300, 4500));
}

TEST(Compass, WithoutAnIdNothingIsWrittenOrRead)
{
    struct NoId : CRoomItemCompass {
        explicit NoId(CZORData* pData)
            : CRoomItem(nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0)
            , CRoomItemCompass(pData, nullptr, nullptr, nullptr)
        {
            m_nID = 0;
        }
    };
    testplan::TestPlan plan;
    NoId item(&plan);
    MemArchive mem;
    EXPECT_FALSE(item.m_Save(mem.m_Store()));
    EXPECT_EQ(mem.m_GetLength(), 0);
    EXPECT_EQ(plan.m_GetErrorPath(), CString(L"CompassID"));
    EXPECT_FALSE(item.m_LoadCompass(mem.m_Load()));
    EXPECT_EQ(item.m_GetWidth(), 500);
}
