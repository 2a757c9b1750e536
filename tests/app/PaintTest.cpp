// The plan view's paint in its editing modes, rendered headless and
// checked by pixels at chosen points.

#include "PlanViewFixture.h"

#include "support/TestCanvas.h"

#include "app/Tracker.h"
#include "drawing/MappingEdit.h"
#include "documents/ItemSelection.h"
#include "model/Factory.h"
#include "model/NamedArea.h"
#include "model/Room.h"

#include <gtest/gtest.h>

using testsupport::TestCanvas;

namespace {

// Each test builds a small plan, paints it into an in-memory canvas and compares single pixels,
// pixel counts or the interface's record of what it drew. The fixture makes the screen as large as
// the canvas and fixes the mapping, so plan positions fall on known pixels. m_Paint marks
// everything dirty before painting; tests about partial redraws paint the canvas directly, since
// that step would hide what they check. Colours are written as 0xBBGGRR, so 0x0000FF is pure red.
constexpr int kWidth = 600;
constexpr int kHeight = 500;

// Counts the plan layers it draws, then draws the plan as the default
// does.
class CountingTracker : public CTracker {
public:
    // The counter is borrowed and must exist whenever a paint can still reach this tracker.
    explicit CountingTracker(int* p) : pLayers(p) {}
    void m_Draw(CZORDrawing&, CZORMapping*, bool, CZORInterface*) override {}
    void m_DrawExtras(CZORDrawing&, CZORMapping*, bool, CZORInterface*) override {}
    void m_OnAfterDraw() override {}
    void m_DrawLayer(CZORInterface* pInterface, CZORDrawing& drawing, CZORDrawTextMeasurer* pMeasurer,
                     RedrawFlags& layer) override
    {
        ++*pLayers;
        // Without the base call the layers would be counted but the plan's pixels would be
        // missing.
        CTracker::m_DrawLayer(pInterface, drawing, pMeasurer, layer);
    }
    int* pLayers;
};

// A click item standing for one room item.
class ItemClick : public ClickItem {
public:
    // The 31 given to the base is the same number the measures test later selects as the title's
    // size handle.
    explicit ItemClick(const CRoomItem* p) : ClickItem(nullptr, 31), pItem(p) {}
    // The geometric questions all answer no, so this item can be found only through m_IsForItem,
    // which compares addresses.
    bool m_IsInRect(const CZORMapping&, const CPoint&, const CMPoint&) const override { return false; }
    CRect m_GetRect(const CZORMapping&) const override { return CRect(); }
    bool m_IsHit(const CZORMapping&, const CPoint&) const override { return false; }
    bool m_IsForItem(const CRoomItem* p) const override { return p == pItem; }
    const CRoomItem* pItem;
};

class PaintFixture : public planview::PlanViewFixture {
protected:
    // The base fixture sets up first, so the screen size given here is the one that stays.
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        SetScreenRect(CRect(0, 0, kWidth, kHeight));
    }
    // 20 mm a pixel, the plan's origin 100 pixels in from the corner.
    void m_SetMapping()
    {
        CZORMapping* pMapping = pIfc->m_GetMapping();
        // A screen position is 0.05 times the plan position plus 100: x = 4200 lands on 210 + 100
        // = 310, and y = -100 on 95, which is inside the wall above a room starting at y = 0.
        pMapping->m_SetBaseScale(0.05);
        pMapping->m_SetZoom(1);
        pMapping->m_SetOrigin(CMPoint(0, 0));
        pMapping->m_SetOffset(CPoint(100, 100));
    }
    // Two rooms side by side, 4 m by 3 m: at (100, 100)-(300, 250) and
    // (310, 100)-(510, 250) on the screen; the first is current.
    void m_TwoRooms()
    {
        m_OpenPlan(0);
        CRoom* pFirst = m_AddRoom(0, 0, 4000, 3000);
        // Starting at 4200 leaves 200 mm, or 10 pixels, between the rooms for the wall.
        m_AddRoom(4200, 0, 8200, 3000);
        // Set after both rooms are added, so the current room does not depend on what adding the
        // second one does.
        m_Doc().m_GetCurrentFloor()->m_SetCurrentRoom(pFirst);
        m_Doc().m_SetCurrentRoomOnly(pFirst);
    }
    // The mapping is set again for each paint, so the pixel positions in the tests hold whatever
    // opening a plan or adding rooms did to it.
    void m_Paint(TestCanvas& canvas)
    {
        m_SetMapping();
        pIfc->m_RedrawAll();
        canvas.paint(
            m_App(), [&](CZORDrawing& drawing) { pIfc->m_DrawPlanView(drawing, pMeasurer.get()); },
            pIfc->m_GetMapping());
    }
};

} // namespace

TEST_F(PaintFixture, WithoutADocumentOnlyDialogsAndNotificationsAreDrawn)
{
    TestCanvas canvas(kWidth, kHeight);
    // Fills the canvas with blue first; finding it again after the plan view's paint proves that
    // no background was laid over it.
    canvas.paint(m_App(), [](CZORDrawing& drawing) { drawing.m_FillRect(CRect(0, 0, kWidth, kHeight), 0xFF0000); });
    m_Paint(canvas);
    canvas.write();
    EXPECT_EQ(canvas.pixel(300, 300), 0xFF0000) << "no background";
    EXPECT_EQ(pIfc->drawn, (planview::Calls{"dialogs", "notifications"}));
}

// The top line's expected shade is the mean of the two greys: 0xEB is 235 and 0x80 is 128, giving
// 181.5, which is stored as 181 or 0xB5.
TEST_F(PaintFixture, AFloorWithoutRoomsHasTheGreyBackgroundAndItsTopLine)
{
    m_OpenPlan(0);
    TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    canvas.write();
    EXPECT_EQ(canvas.pixel(300, 300), 0xEBEBEB) << "no current room";
    // The line along y = 0 covers half of the top row of pixels.
    EXPECT_EQ(canvas.pixel(300, 0), 0xB5B5B5) << "0x808080 over 0xEBEBEB, half and half";
}

TEST_F(PaintFixture, NormalEditingDrawsWallsBlackAndGreyBehindADialog)
{
    m_TwoRooms();
    const struct {
        const char* what;
        bool bDialog;
        int nWall;
    } cases[] = {{"editing", false, 0x000000}, {"behind a dialog", true, 0x808080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pIfc->bDialog = c.bDialog;
        // The record of drawn parts grows across paints, so it is emptied to make front() refer to
        // this case's paint.
        pIfc->drawn.clear();
        TestCanvas canvas(kWidth, kHeight);
        m_Paint(canvas);
        canvas.write(c.bDialog ? "dialog" : "editing");
        EXPECT_EQ(canvas.pixel(550, 450), 0xFFFFFF) << "the background of a plan with a current room";
        // Row 95 is 5 pixels above the room's edge at 100, so it samples the wall itself and not
        // the floor inside.
        EXPECT_EQ(canvas.pixel(200, 95), c.nWall) << "the current room's top wall";
        EXPECT_EQ(canvas.pixel(410, 95), c.nWall) << "the other room's top wall";
        EXPECT_EQ(pIfc->drawn.front(), "bottom") << "the toolbars follow the plan";
    }
}

TEST_F(PaintFixture, ARoomSubViewGreysTheOtherRooms)
{
    m_TwoRooms();
    // The sub-view belongs to the current room alone; its walls turn mid grey while the other
    // room's turn a lighter one.
    m_Doc().m_GetCurrentRoom()->m_SetViewMode(1);
    TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    canvas.write();
    EXPECT_EQ(canvas.pixel(200, 95), 0x808080) << "the current room's walls";
    EXPECT_EQ(canvas.pixel(410, 95), 0xC0C0C0) << "the other room's walls";
}

TEST_F(PaintFixture, TheOverlayRedrawsThePlanOnlyWhenItsLayerIsDirty)
{
    m_TwoRooms();
    int nLayers = 0;
    pIfc->m_SetTracker(std::make_unique<CountingTracker>(&nLayers));
    TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    EXPECT_EQ(nLayers, 1);
    EXPECT_EQ(pIfc->nTrackerDraws, 1);

    // Only the overlay view is dirty now.
    canvas.paint(
        m_App(), [&](CZORDrawing& drawing) { pIfc->m_DrawPlanView(drawing, pMeasurer.get()); },
        pIfc->m_GetMapping());
    canvas.write();
    // The two counters separate the layers: the tracker is drawn a second time while the plan's
    // count stays at 1.
    EXPECT_EQ(nLayers, 1) << "the plan kept";
    EXPECT_EQ(pIfc->nTrackerDraws, 2);
    // The same canvas is used for all three paints, so black here is left from the first one.
    EXPECT_EQ(canvas.pixel(200, 95), 0x000000) << "the plan still on the screen";

    // Only this flag is raised, which is enough to send the paint through the tracker's
    // m_DrawLayer again.
    m_Main()->m_GetTrackerLayer().m_SetRedraw(true);
    canvas.paint(
        m_App(), [&](CZORDrawing& drawing) { pIfc->m_DrawPlanView(drawing, pMeasurer.get()); },
        pIfc->m_GetMapping());
    EXPECT_EQ(nLayers, 2) << "the tracker's layer dirty: the plan drawn again";
    EXPECT_FALSE(m_Main()->m_NeedsRedraw()) << "every flag clear after the paint";
}

TEST_F(PaintFixture, WhileTheScreenIsSavedTheTrackerIsNotDrawnAndThePlanLayersAre)
{
    m_TwoRooms();
    int nLayers = 0;
    pIfc->m_SetTracker(std::make_unique<CountingTracker>(&nLayers));
    pIfc->bSavingScreen = true;
    // The mapping is set by hand and m_Paint avoided, so the saving paint is not preceded by
    // m_RedrawAll.
    m_SetMapping();
    TestCanvas canvas(kWidth, kHeight);
    canvas.paint(
        m_App(), [&](CZORDrawing& drawing) { pIfc->m_DrawPlanView(drawing, pMeasurer.get()); },
        pIfc->m_GetMapping());
    canvas.write();
    EXPECT_EQ(pIfc->nTrackerDraws, 0);
    EXPECT_EQ(nLayers, 1) << "layer 2";
    EXPECT_EQ(canvas.pixel(550, 450), 0xFFFFFF) << "layer 0: the background";
    EXPECT_EQ(pIfc->drawn, (planview::Calls{"bottom", "hint", "top"})) << "layer 5: the toolbars";
}

TEST_F(PaintFixture, TheRoomsMeasuresShowOnlyWithTheTitlesSizeHandle)
{
    m_TwoRooms();
    CRoom* pRoom = m_Doc().m_GetCurrentRoom();
    std::unique_ptr<Factory> pFactory = m_Doc().m_CreateFactory();
    CNamedArea* pArea = pRoom->m_AddNamedArea(pFactory.get(), CNamedArea::kKindNone, CString(L"Room"));
    // The measures are tied to the room's first named area, so the test stops if another area came
    // before this one.
    ASSERT_EQ(pArea, pRoom->m_GetFirstNamedArea());
    // Must come before the anchoring, which works through this mapping.
    m_SetMapping();
    pArea->m_AnchorMeasuresToWalls(pIfc->m_GetMapping(), pArea->m_GetMeasures(), pArea->m_GetMeasures2());
    pIfc->clickList.m_Add(std::make_unique<ItemClick>(pArea->m_GetTitleItem()));
    // The room's inside, where measure lines run.
    const auto inside = [](const TestCanvas& a, const TestCanvas& b) {
        int nDiffering = 0;
        // The room covers (100, 100)-(300, 250); staying 2 pixels inside compares 196 by 146
        // pixels and keeps the edges out of the count.
        for (int y = 102; y < 248; ++y) {
            for (int x = 102; x < 298; ++x)
                nDiffering += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
        return nDiffering;
    };
    // The selected title itself is drawn in the selection's colour: the
    // plain picture has it selected too, with no handle held.
    TestCanvas plain(kWidth, kHeight);
    pIfc->m_SetSelection(pArea->m_GetTitleItem(), -1, nullptr);
    m_Paint(plain);
    TestCanvas otherHandle(kWidth, kHeight);
    pIfc->m_SetSelection(pArea->m_GetTitleItem(), 30, nullptr);
    m_Paint(otherHandle);
    TestCanvas sizeHandle(kWidth, kHeight);
    // Same item as before with only the handle changed, so a differing pixel must come from the
    // handle.
    pIfc->m_SetSelection(pArea->m_GetTitleItem(), 31, nullptr);
    m_Paint(sizeHandle);
    sizeHandle.write();
    EXPECT_EQ(inside(plain, otherHandle), 0) << "handle 30 shows no measures";
    EXPECT_GT(inside(plain, sizeHandle), 0) << "handle 31 does";

    // The selection still holds handle 31; only the click item is gone, and the picture must
    // return to the plain one.
    pIfc->clickList.m_RemoveAll();
    TestCanvas unclickable(kWidth, kHeight);
    m_Paint(unclickable);
    EXPECT_EQ(inside(plain, unclickable), 0) << "not without the title's click item";
}

TEST_F(PaintFixture, TheSelectedItemsHandlesAreDrawnUnlessADialogIsOpen)
{
    // A default room, two metres square, with its entrance door.
    m_OpenPlan(0);
    m_SetMapping();
    m_Doc().m_AddDefaultRoom(false);
    CRoom* pRoom = m_Doc().m_GetCurrentRoom();
    ASSERT_NE(pRoom, nullptr);
    // Guards the front() call below, which is undefined on an empty list.
    ASSERT_FALSE(pRoom->m_GetItems().empty());
    CRoomItem* pDoor = pRoom->m_GetItems().front().get();
    // Pure red is the handles' fill and nothing else on this plan.
    const auto redPixels = [](const TestCanvas& canvas) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                n += canvas.pixel(x, y) == 0x0000FF ? 1 : 0;
        }
        return n;
    };
    TestCanvas unselected(kWidth, kHeight);
    m_Paint(unselected);
    // The baseline: with nothing selected no pixel is pure red, so the red found later comes from
    // the selection.
    EXPECT_EQ(redPixels(unselected), 0);

    ItemSelection selection(&m_Doc(), pDoor, [] {});
    pIfc->m_SetSelection(pDoor, -1, nullptr);
    TestCanvas selected(kWidth, kHeight);
    m_Paint(selected);
    selected.write();
    EXPECT_GT(redPixels(selected), 0) << "the door's handles";

    // The door stays selected and only the dialog flag changes; the fresh canvas keeps red from
    // the earlier paint out of the count.
    pIfc->bDialog = true;
    TestCanvas behindDialog(kWidth, kHeight);
    m_Paint(behindDialog);
    EXPECT_EQ(redPixels(behindDialog), 0) << "no highlight behind a dialog";
}
