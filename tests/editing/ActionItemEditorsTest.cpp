// The palette's action entries dropped on the default room: each runs its
// action at the drop point, ends adding and leaves no item behind; one Undo
// returns to the plan before the drop.

#include "editing/DefaultRoomFixture.h"

#include "app/ItemToAdd.h"
#include "app/Tracker.h"
#include "documents/ZORDataEdit.h"
#include "editing/ActionItemEditors.h"
#include "editing/AddItemMode.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "editing/ActionItemPreviews.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class ActionItems : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_Data().m_SetCurrentRoom(m_Room(), 0, 0, false);
        m_PaintAndRebuild();
        m_TakeBaseStep();
    }
    // The entry chosen, then a press at the point (and the event's update).
    void m_Press(int nKind, const CPoint& pt)
    {
        auto pToAdd = std::make_unique<ItemToAdd>();
        pToAdd->m_nKind = nKind;
        m_Interface().m_SetItemToAdd(std::move(pToAdd));
        AddItemModeOf(&m_Interface())->m_Start(&m_Interface());
        m_Interface().m_OnMouseDown(pt);
        m_Advance(0);
    }
    void m_Drop(int nKind, const CPoint& pt)
    {
        m_Press(nKind, pt);
        m_Interface().m_OnMouseUp(pt);
        m_Advance(0);
        m_App().m_Update();
    }
    int m_WallCount() { return m_Room()->m_GetWallCount(); }
};

} // namespace

TEST_F(ActionItems, EveryActionEndsAddingAndLeavesNoItem)
{
    const int kKinds[] = {ItemKind::kAddDiag, ItemKind::kAddCurve, ItemKind::kAddTitle, ItemKind::kExternalRoom,
                          ItemKind::kSplitter};
    const size_t nItems = m_Room()->m_GetItems().size();
    for (int nKind : kKinds) {
        SCOPED_TRACE(nKind);
        m_Drop(nKind, View(-1000, -1500));
        EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
        EXPECT_EQ(m_Room()->m_GetItems().size(), nItems);
        m_Interface().m_CloseDialogPages();
    }
}

TEST_F(ActionItems, ADiagonalCutsTheCornerInOneStep)
{
    m_Drop(ItemKind::kAddDiag, View(-300, -100));
    EXPECT_EQ(m_WallCount(), 5);
    m_ExpectOneUndoableStep();
}

TEST_F(ActionItems, TheSplitterSplitsOnlyFrom250BeforeEitherEnd)
{
    // The first wall runs 2000 from (0, 0) towards -x.
    const struct {
        int nOffset;
        bool bSplits;
    } kCases[] = {{249, false}, {250, true}, {1750, true}, {1751, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nOffset);
        m_Interface().m_RestoreLastStep();
        auto* pWall = m_Room()->m_GetWall(0)->m_GetNormalWall();
        CNormalWall* pNew = Quorin::SplitWallAt(pWall, m_Interface().m_GetMapping(), &m_Data(),
                                                CMPoint(-c.nOffset, -50), false);
        EXPECT_EQ(pNew != nullptr, c.bSplits);
        EXPECT_EQ(m_WallCount(), c.bSplits ? 5 : 4);
        if (pNew != nullptr) {
            EXPECT_EQ(pNew->m_GetStart(), CMPoint(-c.nOffset, 0));
            EXPECT_EQ(m_Room()->m_GetWall(0)->m_GetLength(), c.nOffset);
        }
    }
}

TEST_F(ActionItems, ASplitRecordsItsStepAndTheNewCornerFollowsThePointer)
{
    m_Press(ItemKind::kSplitter, View(-500, -50));
    ASSERT_EQ(m_WallCount(), 5);
    EXPECT_EQ(m_Interface().m_GetLastAction(), CString(L"Split wall"));
    ASSERT_TRUE(m_Interface().m_HasTracker());
    // The corner is dragged into the room before the release.
    m_Interface().m_OnMouseMove(View(-500, -300), true);
    m_Advance(20);
    m_Interface().m_OnMouseMove(View(-500, -500), true);
    m_Interface().m_OnMouseUp(View(-500, -500));
    m_Advance(0);
    EXPECT_EQ(m_Room()->m_GetWall(1)->m_GetStart(), CMPoint(-500, -500));
    // The split and the drag that follows it are one step.
    m_ExpectOneUndoableStep();
}

TEST_F(ActionItems, TheSplitterIsOfferedNoExtraWall)
{
    std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
    CExtraWall* pExtra = m_Room()->m_AddExtraWall(pFactory.get());
    pExtra->m_SetStart(CMPoint(-1000, -500));
    pExtra->m_SetEnd(CMPoint(-1000, -1500));
    pExtra->m_UpdateDirectionFromEnd();
    std::unique_ptr<CRoomItem> pItem =
        pFactory->m_CreateItem(ItemKind::kSplitter, 0, CString(), m_Room()->m_GetWall(0), CMPoint(-1000, -1000));
    ASSERT_NE(pItem, nullptr);
    auto* pEditor = dynamic_cast<Quorin::RoomItemSplitterEditor*>(Quorin::EditorOf(pItem.get()));
    ASSERT_NE(pEditor, nullptr);
    AddItemMode& mode = *AddItemModeOf(&m_Interface());
    EXPECT_EQ(pEditor->m_FindDropWall(*pItem, &m_Interface(), m_Interface().m_GetMapping(), mode,
                                      CMPoint(-1010, -1000)),
              nullptr);
    EXPECT_EQ(pEditor->m_FindDropWall(*pItem, &m_Interface(), m_Interface().m_GetMapping(), mode, CMPoint(-1000, -30)),
              m_Room()->m_GetWall(0));
}

TEST_F(ActionItems, AddTitleOutsideEveryRoomDoesNothing)
{
    m_Drop(ItemKind::kAddTitle, View(3000, 3000));
    EXPECT_EQ(m_Room()->m_GetNamedAreaCount(), 1);
    EXPECT_FALSE(m_Interface().m_HasDialogPage());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(ActionItems, AddTitleOnARoomWithoutItsOwnTitleShowsThePageAndAddsNothing)
{
    m_Room()->m_GetFirstNamedArea()->m_SetTitleText(CString());
    m_Room()->m_GetFirstNamedArea()->m_SetSizesOnPlan(0);
    m_TakeBaseStep();
    m_Drop(ItemKind::kAddTitle, View(-1000, -1000));
    EXPECT_EQ(m_Room()->m_GetNamedAreaCount(), 1);
    EXPECT_TRUE(m_Interface().m_HasDialogPage());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(ActionItems, AddTitleAddsAnUnnamedAreaWithItsTitleAtThePointer)
{
    m_Room()->m_GetFirstNamedArea()->m_SetTitleText(CString(L"Kitchen"));
    m_TakeBaseStep();
    m_Drop(ItemKind::kAddTitle, View(-700, -1200));
    ASSERT_EQ(m_Room()->m_GetNamedAreaCount(), 2);
    CNamedArea* pArea = m_Room()->m_GetNamedArea(1);
    EXPECT_EQ(pArea->m_GetKind(), CNamedArea::kKindNone);
    EXPECT_EQ(m_Room()->m_GetCurrentNamedArea(), pArea);
    EXPECT_EQ(pArea->m_GetTitleItem()->m_GetPos(), CMPoint(-700, -1200));
    EXPECT_TRUE(pArea->m_GetTitleItem()->m_IsUserPlaced());
    EXPECT_TRUE(m_Interface().m_HasDialogPage()) << "the names dialog for the new area";
    m_ExpectOneUndoableStep();
}

TEST_F(ActionItems, AnExternalRoomIsMadeOnTheMainFloor)
{
    const size_t nRooms = m_Data().m_GetMainFloor()->m_GetRoomCount();
    m_Drop(ItemKind::kExternalRoom, View(2000, 1000));
    EXPECT_EQ(m_Data().m_GetMainFloor()->m_GetRoomCount(), nRooms + 1);
    EXPECT_FALSE(m_Interface().m_IsDraggingItem());
    m_ExpectOneUndoableStep();
}

// ---- the previews while an action item is dragged ----

namespace {

std::vector<CMPoint> PointsOf(const CMPolygon& polygon)
{
    std::vector<CMPoint> points;
    for (int i = 0; i < polygon.m_GetCount(); ++i)
        points.push_back(polygon.m_GetPoint(i));
    return points;
}

class ActionPreviews : public ActionItems {
protected:
    // The entry chosen and the pointer moved over the plan to the point.
    void m_Hover(int nKind, const CPoint& pt)
    {
        auto pToAdd = std::make_unique<ItemToAdd>();
        pToAdd->m_nKind = nKind;
        m_Interface().m_SetItemToAdd(std::move(pToAdd));
        AddItemModeOf(&m_Interface())->m_Start(&m_Interface());
        m_Interface().m_OnMouseMove(pt, false);
        m_Advance(0);
    }
};

} // namespace

// The default room's corner (0, 0): the wall before it comes up x = 0, the
// first wall leaves along y = 0, both 2000 long and 200 thick outside, their
// outer faces x = 200 and y = 200. A third of 2000 is 666: A (0, -666),
// B (-666, 0); the band's outer edge is A-B moved out by 200 along (1, 1),
// the line x + y = -384, which meets the faces at (200, -584) and (-584, 200).
TEST_F(ActionPreviews, TheDiagonalShowsTheCornerItCutsAndTheNewWallsBand)
{
    const auto* pWall = m_Room()->m_GetWall(0)->m_GetNormalWall();
    const Quorin::CornerPreview preview = Quorin::MakeDiagonalPreview(*pWall, 100, 200);
    EXPECT_EQ(PointsOf(preview.region),
              (std::vector<CMPoint>{{200, -584}, {200, 200}, {-584, 200}, {-666, 0}, {0, 0}, {0, -666}}));
    EXPECT_EQ(PointsOf(preview.band), (std::vector<CMPoint>{{200, -584}, {-584, 200}, {-666, 0}, {0, -666}}));
}

TEST_F(ActionPreviews, TheCurveRunsFromAToBWithItsOuterEdgeAWallThicknessOut)
{
    const auto* pWall = m_Room()->m_GetWall(0)->m_GetNormalWall();
    const std::vector<CMPoint> band = PointsOf(Quorin::MakeCurvePreview(*pWall, 100, 200).band);
    ASSERT_EQ(band.size(), 30U);
    // Room side A to B, then back along the outer side from I2 to I1.
    EXPECT_EQ(band[0], CMPoint(0, -666));
    EXPECT_EQ(band[14], CMPoint(-666, 0));
    EXPECT_EQ(band[15], CMPoint(-584, 200));
    EXPECT_EQ(band[29], CMPoint(200, -584));
    // The curve bows towards the corner, symmetric about x = y.
    EXPECT_EQ(band[7].x, band[7].y);
    EXPECT_GT(band[7].x, -333) << "beyond the chord A-B";
    EXPECT_LT(band[7].x, 0);
    for (int i = 1; i < 14; ++i) {
        const CMPoint& inner = band[static_cast<size_t>(i)];
        const CMPoint& outer = band[static_cast<size_t>(29 - i)];
        EXPECT_NEAR(std::hypot(outer.x - inner.x, outer.y - inner.y), 200, 2) << i;
    }
}

TEST_F(ActionPreviews, TheCornerToolsDrawTheirPreviewUnderThePointer)
{
    // Near the first wall, inside the room: the corner at (0, 0) is the
    // nearest. Grey fills the walls' corner out to their outer faces; the
    // straight band covers -666 < x + y < -384, leaving the room's corner
    // beyond it clear; the curved band bows out towards the corner, so the
    // middle of the straight band stays clear and x + y = -160 is covered.
    const struct {
        int nKind;
        const char* pszName;
        CMPoint ptBand;
        CMPoint ptClear;
    } kCases[] = {{ItemKind::kAddDiag, "diagonal", {-300, -300}, {-50, -50}},
                  {ItemKind::kAddCurve, "curve", {-80, -80}, {-300, -300}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_Hover(c.nKind, View(-300, -50));
        testsupport::TestCanvas canvas(1000, 700);
        m_PaintPlan(canvas);
        canvas.write(c.pszName);
        const auto pixel = [&](const CMPoint& pt) { return canvas.pixel(View(pt.x, pt.y).x, View(pt.x, pt.y).y); };
        EXPECT_EQ(pixel({150, 150}), 0x808080) << "the walls' corner cut off";
        EXPECT_EQ(pixel(c.ptBand), 0x000000) << "the new wall's band";
        const int nRoom = pixel({-600, -600});
        EXPECT_NE(nRoom, 0x808080);
        EXPECT_NE(nRoom, 0x000000);
        EXPECT_EQ(pixel(c.ptClear), nRoom) << "left as the room";
        m_Interface().m_CancelItemToAdd();
        m_Advance(0);
    }
}

TEST_F(ActionPreviews, TheSplitterMarksTheWallWhiteWhereItSplits)
{
    // The first wall lies along y = 0, 200 thick towards +y; its door
    // stands from -1400 to -600.
    m_Hover(ItemKind::kSplitter, View(-1700, 50));
    testsupport::TestCanvas canvas(1000, 700);
    m_PaintPlan(canvas);
    canvas.write();
    for (int y : {20, 60, 180})
        EXPECT_EQ(canvas.pixel(View(-1700, y).x, View(-1700, y).y), 0xFFFFFF) << y;
    EXPECT_EQ(canvas.pixel(View(-1800, 60).x, View(-1800, 60).y), 0x000000) << "the wall beside the mark";
    EXPECT_NE(canvas.pixel(View(-1700, -60).x, View(-1700, -60).y), 0xFFFFFF) << "the room inside the wall";
}

TEST_F(ActionPreviews, AWallItemsLabelFollowsItsShareOfTheWall)
{
    std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
    std::unique_ptr<CRoomItem> pItem =
        pFactory->m_CreateItem(ItemKind::kSplitter, 0, CString(), m_Room()->m_GetWall(0), CMPoint(-1000, 0));
    ASSERT_NE(pItem, nullptr);
    const CZORMapping& mapping = *m_Interface().m_GetMapping();
    const struct {
        int nWallPos;
        CMPoint ptLabel;
    } kCases[] = {{500, {-500, 0}}, {0, {0, 0}}, {2000, {-2000, 0}}, {5000, {-2000, 0}}};
    for (const auto& c : kCases) {
        pItem->m_SetWallPos(c.nWallPos);
        Quorin::EditorOperations::UpdateActionItemLabel(*pItem, mapping, false);
        EXPECT_EQ(pItem->m_GetPos(), c.ptLabel) << c.nWallPos;
    }
    // The item dragged is the subject: drawn opaque; any other item clear.
    testsupport::TestCanvas canvas(10, 10);
    m_App().m_Update();
    canvas.paint(m_App(), [&](CZORDrawing& drawing) {
        EXPECT_EQ(Quorin::EditorOperations::GetActionItemState(*pItem, drawing, mapping, pItem.get(), false).nAlpha,
                  255);
        EXPECT_EQ(Quorin::EditorOperations::GetActionItemState(*pItem, drawing, mapping, nullptr, true).nAlpha, 0);
    });
}
