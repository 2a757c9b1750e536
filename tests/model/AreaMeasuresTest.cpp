// Measure lines laid out between the walls of real rooms: anchoring by wall
// count, chain distances from typed lengths, automatic re-anchoring, the
// layout for the edited item, and a floor of such rooms saved and loaded.

#include "ArchiveBytes.h"
#include "TestPlan.h"

#include "foundation/Archive.h"
#include "foundation/Text.h"
#include "items/RoomItemSize.h"
#include "model/ExtraWall.h"
#include "model/Measures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

const std::vector<CMPoint> kRect = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};
const std::vector<CMPoint> kL = {{0, 0}, {4000, 0}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}};

struct Fixture {
    testplan::TestPlan plan;
    CFloor* pFloor = plan.m_AddFloor();
    std::unique_ptr<Factory> pFactory = plan.m_CreateFactory();

    // A recalculated room whose first area's title sits on the point.
    CRoom* m_Room(const std::vector<CMPoint>& corners, const CMPoint& ptTitle)
    {
        CRoom* pRoom = testplan::AddRoomWithCorners(pFloor, corners);
        pRoom->m_SetCurrentWall(pRoom->m_GetWall(0));
        pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(L"Lounge"));
        pRoom->m_Recalculate(&plan, &plan.m_Mapping);
        m_PlaceTitle(pRoom, ptTitle);
        return pRoom;
    }
    static void m_PlaceTitle(CRoom* pRoom, const CMPoint& pt)
    {
        pRoom->m_GetFirstNamedArea()->m_GetTitleItem()->m_SetCachedRect(
            CMRect(pt.x - 500, pt.y - 200, pt.x + 500, pt.y + 200));
    }
};

struct Anchors {
    const CWall* pWidthStart;
    const CWall* pWidthEnd;
    const CWall* pHeightStart;
    const CWall* pHeightEnd;
};

Anchors AnchorsOf(const CNamedArea& area)
{
    const CMeasurePair& pair = *area.m_GetMeasures()->m_GetMeasurePair();
    return {pair.m_GetWidthLine()->m_GetStart()->m_GetWall(), pair.m_GetWidthLine()->m_GetEnd()->m_GetWall(),
            pair.m_GetHeightLine()->m_GetStart()->m_GetWall(), pair.m_GetHeightLine()->m_GetEnd()->m_GetWall()};
}

void ExpectAnchors(const CRoom& room, const CNamedArea& area, int a, int b, int c, int d)
{
    const Anchors anchors = AnchorsOf(area);
    EXPECT_EQ(anchors.pWidthStart, room.m_GetWall(a));
    EXPECT_EQ(anchors.pWidthEnd, room.m_GetWall(b));
    EXPECT_EQ(anchors.pHeightStart, room.m_GetWall(c));
    EXPECT_EQ(anchors.pHeightEnd, room.m_GetWall(d));
}

// The surveyor types a length; the drawing stays.
void Type(CRoom* pRoom, int nWall, int nLength)
{
    testplan::ChainWall(pRoom, nWall)->m_SetEnteredLength(CMPoint(), nLength, 100, false, false);
}

TEST(AreaMeasures, RectangleLinesSpanOppositeWalls)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect, CMPoint(2000, 1500));
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    pArea->m_UpdateMeasures(&f.plan.m_Mapping, false);
    // The width line runs between the walls that run up and down.
    ExpectAnchors(*pRoom, *pArea, 1, 3, 2, 0);
    EXPECT_EQ(pArea->m_GetWidth(), 4000);
    EXPECT_EQ(pArea->m_GetHeight(), 3000);
    // The lines cross near the title, one along each axis.
    const CLine width = pArea->m_GetMeasures()->m_GetMeasurePair()->m_GetWidthLinePosition();
    EXPECT_EQ(width.m_vDir.y, 0);
    EXPECT_NEAR(width.m_ptStart.y, 1500, f.plan.m_Mapping.m_ScreenToWorldLength(50) + 1);

    // The typed lengths of the walls between decide, either way round.
    Type(pRoom, 2, 4150);
    pArea->m_RecalculateMeasures();
    EXPECT_EQ(pArea->m_GetWidth(), 4150);
    Type(pRoom, 2, 0);
    Type(pRoom, 0, 4120);
    pArea->m_RecalculateMeasures();
    EXPECT_EQ(pArea->m_GetWidth(), 4120);

    // Turned a quarter, the same walls still give the width.
    Fixture g;
    CRoom* pTall = g.m_Room({{0, 0}, {0, -4000}, {3000, -4000}, {3000, 0}}, CMPoint(1500, -2000));
    pTall->m_GetFirstNamedArea()->m_UpdateMeasures(&g.plan.m_Mapping, false);
    ExpectAnchors(*pTall, *pTall->m_GetFirstNamedArea(), 0, 2, 1, 3);
    EXPECT_EQ(pTall->m_GetFirstNamedArea()->m_GetWidth(), 3000);
}

TEST(AreaMeasures, LShapeAndCurvedWall)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kL, CMPoint(2000, 1000));
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    pArea->m_UpdateMeasures(&f.plan.m_Mapping, false);
    // The outer left and upper right walls, the top and the foot of the leg.
    ExpectAnchors(*pRoom, *pArea, 5, 1, 0, 4);
    EXPECT_EQ(pArea->m_GetWidth(), 4000);
    EXPECT_EQ(pArea->m_GetHeight(), 4000);
    // From the left wall the top wall leads to the right one.
    Type(pRoom, 0, 4200);
    pArea->m_RecalculateMeasures();
    EXPECT_EQ(pArea->m_GetWidth(), 4200);
    // Down the right side a wall without a typed length breaks the chain,
    // and so does the other way round: the drawing decides.
    EXPECT_EQ(pArea->m_GetHeight(), 4000);

    // A curved wall is measured along its chord.
    Fixture g;
    CRoom* pCurved = g.m_Room(kRect, CMPoint(2000, 1500));
    testplan::ChainWall(pCurved, 1)->m_MakeCurved(100, 200);
    pCurved->m_Recalculate(&g.plan, &g.plan.m_Mapping);
    ASSERT_TRUE(pCurved->m_HasCurvedWall());
    Fixture::m_PlaceTitle(pCurved, CMPoint(2000, 1500));
    pCurved->m_GetFirstNamedArea()->m_UpdateMeasures(&g.plan.m_Mapping, false);
    ExpectAnchors(*pCurved, *pCurved->m_GetFirstNamedArea(), 1, 3, 2, 0);
    EXPECT_EQ(pCurved->m_GetFirstNamedArea()->m_GetWidth(), 4000);
}

TEST(AreaMeasures, ChainDistancesFollowTheRing)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kL, CMPoint(2000, 1000));
    CNormalWall* pLeft = testplan::ChainWall(pRoom, 5);
    CWall* pRight = pRoom->m_GetWall(1);
    // Nothing typed: no distance either way.
    EXPECT_EQ(pLeft->m_GetOffsetOnWall(pRight, pRoom, 0.0), std::make_pair(false, 0));
    EXPECT_EQ(pLeft->m_GetTurnAngleTo(pRight, 0.0), std::make_pair(false, 0));
    // The next wall answers 0; a wall across the angle adds nothing.
    EXPECT_EQ(pLeft->m_GetOffsetOnWall(pRoom->m_GetWall(0), pRoom, 0.0), std::make_pair(true, 0));
    Type(pRoom, 0, 4200);
    EXPECT_EQ(pLeft->m_GetOffsetOnWall(pRight, pRoom, 0.0), std::make_pair(true, 4200));
    // From the right wall round the leg: the inner step and the foot run
    // along the angle, the leg's side across it.
    CNormalWall* pRightWall = testplan::ChainWall(pRoom, 1);
    Type(pRoom, 2, 1900);
    Type(pRoom, 4, 2100);
    EXPECT_EQ(pRightWall->m_GetOffsetOnWall(pLeft, pRoom, kGeomPi), std::make_pair(true, 4000));
    // The size-entered flag alone lends the drawn length.
    testplan::ChainWall(pRoom, 4)->m_SetEnteredLengthValue(2100);
    Type(pRoom, 4, 0);
    EXPECT_EQ(pRightWall->m_GetOffsetOnWall(pLeft, pRoom, kGeomPi), std::make_pair(true, 3900));
    // Backwards over the top wall, which runs against the angle.
    EXPECT_EQ(pRightWall->m_GetTurnAngleTo(pLeft, kGeomPi), std::make_pair(true, -4200));
    // An oblique wall on the way: not found.
    Fixture g;
    CRoom* pSlanted = g.m_Room({{0, 0}, {4000, 0}, {4000, 3000}, {3000, 3500}, {0, 3500}}, CMPoint(2000, 1500));
    EXPECT_FALSE(testplan::ChainWall(pSlanted, 1)->m_GetOffsetOnWall(pSlanted->m_GetWall(4), pSlanted, kGeomPi).first);
    // An extra wall answers its distance from the middle of this wall.
    auto pExtra = std::make_unique<CExtraWall>(pRoom, nullptr, nullptr);
    pExtra->m_SetStart(CMPoint(1000, 0));
    pExtra->m_SetEnd(CMPoint(1000, 4000));
    pExtra->m_UpdateDirectionFromEnd();
    CExtraWall* pExtraWall = pRoom->m_AppendExtraWall(std::move(pExtra));
    EXPECT_EQ(pLeft->m_GetOffsetOnWall(pExtraWall, pRoom, 0.0), std::make_pair(true, 1000));
}

TEST(AreaMeasures, FixedLinesStayWhileTheyHoldToTheirWalls)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect, CMPoint(2000, 1500));
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    pArea->m_UpdateMeasures(&f.plan.m_Mapping, true);
    CMeasurePair& pair = *pArea->m_GetMeasures()->m_GetMeasurePair();
    // The user moved the width line's end to the middle wall of a bay.
    pair.m_GetWidthLine()->m_GetEnd()->m_SetFixed(true);
    pArea->m_UpdateMeasures(&f.plan.m_Mapping, true);
    EXPECT_EQ(pRoom->m_IsAutoMeasures(), 0);
    EXPECT_TRUE(pArea->m_HasFixedMeasures());

    // The right wall moves 400 out: the point follows it.
    pRoom->m_GetWall(1)->m_SetStart(CMPoint(4400, 0));
    pRoom->m_GetWall(2)->m_SetStart(CMPoint(4400, 3000));
    pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);
    Fixture::m_PlaceTitle(pRoom, CMPoint(2000, 1500));
    pArea->m_UpdateMeasures(&f.plan.m_Mapping, true);
    EXPECT_EQ(pRoom->m_IsAutoMeasures(), 0);
    EXPECT_EQ(pArea->m_GetWidth(), 4400);

    // Another 600 and the point has lost its wall: anchored afresh.
    pRoom->m_GetWall(1)->m_SetStart(CMPoint(5000, 0));
    pRoom->m_GetWall(2)->m_SetStart(CMPoint(5000, 3000));
    pRoom->m_Recalculate(&f.plan, &f.plan.m_Mapping);
    Fixture::m_PlaceTitle(pRoom, CMPoint(2000, 1500));
    pArea->m_UpdateMeasures(&f.plan.m_Mapping, true);
    EXPECT_EQ(pRoom->m_IsAutoMeasures(), 1);
    EXPECT_EQ(pArea->m_GetWidth(), 5000);
}

TEST(AreaMeasures, EditedItemLaysOutTheSetOfTheView)
{
    Fixture f;
    CRoom* pRoom = f.m_Room(kRect, CMPoint(2000, 1500));
    CNamedArea* pArea = pRoom->m_GetFirstNamedArea();
    pArea->m_UpdateMeasures(&f.plan.m_Mapping, false);
    CMeasurePair& first = *pArea->m_GetMeasures()->m_GetMeasurePair();
    CMeasurePair& second = *pArea->m_GetMeasures2()->m_GetMeasurePair();

    const CMPoint ptFirstBefore = first.m_GetWidthLine()->m_GetStart()->m_GetDrawPos();
    const CMPoint ptSecondBefore = second.m_GetWidthLine()->m_GetStart()->m_GetDrawPos();
    pRoom->m_SetViewMode(2);
    pRoom->m_UpdateCurrentAreaMeasures(&f.plan.m_Mapping, false, nullptr);
    EXPECT_EQ(first.m_GetWidthLine()->m_GetStart()->m_GetDrawPos(), ptFirstBefore);
    EXPECT_NE(second.m_GetWidthLine()->m_GetStart()->m_GetDrawPos(), ptSecondBefore);

    pRoom->m_SetViewMode(1);
    CMeasurePoint* pDragged = first.m_GetWidthLine()->m_GetEnd();
    pRoom->m_UpdateCurrentAreaMeasures(&f.plan.m_Mapping, false, pDragged);
    // Inset 8 at the far end of the other point, 10 at the dragged one.
    const CLine line = first.m_GetWidthLine()->m_GetLine();
    const CMPoint ptStart = first.m_GetWidthLine()->m_GetStart()->m_GetDrawPos();
    const CMPoint ptEnd = pDragged->m_GetDrawPos();
    EXPECT_EQ(std::abs(ptStart.x - line.m_ptStart.x), 8);
    EXPECT_EQ(std::abs(ptEnd.x - line.m_GetEndPoint().x), 10);
}

// ---- a floor of rooms with areas and measures, saved and loaded ----

// The size labels of the floor's rooms in record order.
std::vector<const CRoomItemSize*> Labels(const CFloor& floor)
{
    std::vector<const CRoomItemSize*> labels;
    for (int i = 0; i < floor.m_GetRoomCount(); ++i) {
        for (const auto& pArea : floor.m_GetRoom(i)->m_GetNamedAreas()) {
            labels.push_back(pArea->m_GetWidthSizeItem());
            labels.push_back(pArea->m_GetHeightSizeItem());
            labels.push_back(pArea->m_GetWidthSizeItem2());
            labels.push_back(pArea->m_GetHeightSizeItem2());
        }
    }
    return labels;
}

std::vector<unsigned char> SaveFloor(CFloor& floor)
{
    testplan::Bytes bytes;
    EXPECT_TRUE(floor.m_GetFloorEdit()->m_Save(*bytes.store));
    return bytes.Contents();
}

TEST(AreaMeasuresRecord, FloorSavesLoadsAndSavesTheSameBytes)
{
    Fixture f;
    f.plan.m_SetFileVersion(CZORData::m_GetCurrentFileVersion());
    CRoom* pLounge = f.m_Room(kRect, CMPoint(2000, 1500));
    CRoom* pHall = f.m_Room({{4100, 0}, {8100, 0}, {8100, 2000}, {6100, 2000}, {6100, 4000}, {4100, 4000}},
                            CMPoint(6000, 1000));
    for (CRoom* pRoom : {pLounge, pHall})
        pRoom->m_GetFirstNamedArea()->m_UpdateMeasures(&f.plan.m_Mapping, false);
    CNamedArea* pBay = pLounge->m_AddNamedArea(f.pFactory.get(), CNamedArea::kKindNone, CString(L"Bay"));
    pBay->m_GetMeasures2()->m_GetMeasurePair()->m_GetWidthLine()->m_GetEnd()->m_SetAtPoint(CMPoint(900, 800), true);
    pLounge->m_GetFirstNamedArea()->m_GetWidthSizeItem()->m_SetName(CString(L"into bay"));
    pHall->m_GetFirstNamedArea()->m_GetHeightSizeItem()->m_SetMax(true);
    const std::vector<unsigned char> first = SaveFloor(*f.pFloor);

    testplan::TestPlan other;
    other.m_SetFileVersion(CZORData::m_GetCurrentFileVersion());
    CFloor* pLoaded = other.m_AddFloor();
    {
        CXMemFile file;
        file.m_Write(first.data(), static_cast<unsigned int>(first.size()));
        file.m_SeekToBegin();
        CArchive ar(&file, 1);
        const LoadResult result = pLoaded->m_Load(ar, &other, CZORData::m_GetCurrentFileVersion());
        ASSERT_TRUE(result.m_IsOK()) << Text::m_ToUtf8(result.m_strMessage);
    }
    ASSERT_EQ(pLoaded->m_GetRoomCount(), 2);
    const CNamedArea* pArea = pLoaded->m_GetRoom(1)->m_GetFirstNamedArea();
    EXPECT_EQ(AnchorsOf(*pArea).pWidthStart, pLoaded->m_GetRoom(1)->m_GetWall(5));
    EXPECT_EQ(pArea->m_GetWidth(), 4000);
    const std::vector<unsigned char> second = SaveFloor(*pLoaded);
    ASSERT_EQ(second.size(), first.size());

    // Byte for byte the same: the labels keep the ids they were saved with.
    EXPECT_EQ(second, first);
    const std::vector<const CRoomItemSize*> oldLabels = Labels(*f.pFloor);
    const std::vector<const CRoomItemSize*> newLabels = Labels(*pLoaded);
    ASSERT_EQ(oldLabels.size(), newLabels.size());
    for (size_t k = 0; k < oldLabels.size(); ++k)
        EXPECT_EQ(newLabels[k]->m_GetID(), oldLabels[k]->m_GetID()) << k;
}

} // namespace
