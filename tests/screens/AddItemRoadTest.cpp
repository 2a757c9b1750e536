// Adding items from the palettes as a surveyor does, through the
// interface's pointer and key entry points after a layout-and-paint pass:
// a palette tap then a tap on a wall, a drag out of the palette onto a wall
// with the ghost following, Esc, and the ghost where no wall takes the item.

#include "screens/ScreensFixture.h"

#include "app/Tracker.h"
#include "drawing/Picture.h"
#include "app/UndoData.h"
#include "editing/AddItemMode.h"
#include "editing/GhostTracker.h"
#include "editing/PointerEvents.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "geometry/Mapping.h"
#include "items/RoomItem.h"
#include "items/RoomItemFireplace.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"

#include <cstdlib>
#include <set>
#include <vector>

using namespace screenstest;

namespace {

// The default room is a 2 m square with corners (0, 0) and (-2000, -2000),
// shown at 10 mm a pixel: the plan point (x, y) lies at (600 + x/10,
// 500 + y/10). Its first wall runs along y = 0 from x = 0 towards -x.
class AddItemRoadTest : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        m_Data().m_NewDocument(false);
        m_AddRoom();
        m_Advance(0);
        m_App().m_Update();
        m_Interface().m_RestoreLastStep();
        CZORMapping& mapping = *m_Interface().m_GetMapping();
        mapping.m_SetBaseScale(0.001);
        mapping.m_SetZoom(100);
        mapping.m_SetOrigin(CMPoint(0, 0));
        mapping.m_SetOffset(CPoint(600, 500));
        m_Interface().m_SetViewRect(CRect(0, 0, kWidth, kHeight));
        m_Interface().m_UpdateToolbars();
        m_Paint(canvas);
        // The step below the gestures holds this view.
        m_Interface().m_SaveUndo();
        m_nSteps = m_Interface().m_GetUndoStepCount();
        m_before = m_Data().m_WritePlanBytes();
        m_nDoors = m_Doors().size();
    }
    virtual void m_AddRoom() { m_Data().m_AddDefaultRoom(false); }
    // The plan point's view pixel in the view as it stands: the view set
    // above until something (an Undo) fits the plan again.
    CPoint View(int x, int y) { return m_Interface().m_GetMapping()->m_WorldToScreen(CMPoint(x, y)); }
    CRoom* m_Room() { return m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms().front(); }
    std::vector<CRoomItem*> m_Doors()
    {
        std::vector<CRoomItem*> doors;
        for (const auto& pItem : m_Room()->m_GetItems())
            if (pItem->m_GetItemKind() == 6)
                doors.push_back(pItem.get());
        return doors;
    }
    // The door palette opened from the main toolbar.
    CUIMain* m_OpenDoors()
    {
        m_Tap(m_CentreOf(m_TopPage(), L"door_single"));
        m_Advance(0);
        m_Paint(canvas);
        return m_PaletteOf(L"door_single");
    }
    void m_ChoosePatioDoor()
    {
        CUIMain* pPalette = m_OpenDoors();
        ASSERT_NE(pPalette, nullptr);
        m_Tap(m_CentreOf(pPalette, L"door_patio"));
        m_Advance(0);
        m_Paint(canvas);
        ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
        ASSERT_EQ(m_Interface().m_GetItemToAdd()->m_nSubType, 2);
    }
    // The one door added on the first wall, as one named undo step that
    // Undo takes back to the plan's bytes.
    void m_ExpectOneDoorAddedAndUndone()
    {
        const std::vector<CRoomItem*> doors = m_Doors();
        ASSERT_EQ(doors.size(), m_nDoors + 1);
        EXPECT_EQ(doors.back()->m_GetWall(), m_Room()->m_GetWalls().front().get());
        EXPECT_EQ(doors.back()->m_GetSubType(), 2);
        EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
        EXPECT_FALSE(m_Interface().m_HasTracker());
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Move item");
        m_Interface().m_Undo();
        EXPECT_EQ(m_Doors().size(), m_nDoors);
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    }

    testsupport::TestCanvas canvas{kWidth, kHeight};
    int m_nSteps = 0;
    std::vector<unsigned char> m_before;
    // The default room comes with its door.
    size_t m_nDoors = 0;
};

} // namespace

TEST_F(AddItemRoadTest, APaletteTapThenATapOnAWallAddsTheDoorAsOneStep)
{
    m_ChoosePatioDoor();
    // Hovering over the wall shows the ghost door there.
    m_Interface().m_OnMouseMove(View(-1000, 30), false);
    auto* pGhost = dynamic_cast<CGhostTracker*>(m_Interface().m_GetTracker());
    ASSERT_NE(pGhost, nullptr);
    ASSERT_NE(pGhost->m_GetGhost(), nullptr);
    EXPECT_EQ(pGhost->m_GetGhost()->m_GetItemKind(), 6);
    EXPECT_EQ(m_Doors().size(), m_nDoors) << "the ghost is in no room";

    m_Tap(View(-1000, 30));
    m_Advance(0);
    m_ExpectOneDoorAddedAndUndone();
}

TEST_F(AddItemRoadTest, ADragOutOfThePaletteOntoAWallAddsTheDoor)
{
    CUIMain* pPalette = m_OpenDoors();
    ASSERT_NE(pPalette, nullptr);
    const CPoint pt = m_CentreOf(pPalette, L"door_patio");
    m_Interface().m_OnMouseDown(pt);
    m_Interface().m_OnMouseMove(CPoint(pt.x, pt.y + 10), true);
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_nSubType, 2);
    m_Interface().m_OnMouseMove(View(-800, 30), true);
    auto* pGhost = dynamic_cast<CGhostTracker*>(m_Interface().m_GetTracker());
    ASSERT_NE(pGhost, nullptr);
    EXPECT_NE(pGhost->m_GetGhost(), nullptr);
    m_Interface().m_OnMouseUp(View(-800, 30));
    m_Advance(0);
    m_ExpectOneDoorAddedAndUndone();
}

TEST_F(AddItemRoadTest, ChoosingAPalettePictureClosesTheHintsPages)
{
    pRoot->m_ShowHint(CRect(100, 100, 300, 160), true);
    ASSERT_NE(pRoot->m_GetHintGroup()->m_GetFrontPage(), nullptr);
    m_ChoosePatioDoor();
    EXPECT_EQ(pRoot->m_GetHintGroup()->m_GetFrontPage(), nullptr);
    EXPECT_EQ(pRoot->m_GetAttachedName(), CString());
}

TEST_F(AddItemRoadTest, EscStopsAdding)
{
    m_ChoosePatioDoor();
    EXPECT_EQ(m_TopName(), L"tt_additem_fillswall");
    m_Interface().m_OnKeyDown(TestKeys::kEscape, TestKeys::kEscape, 0);
    m_Advance(0);
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_EQ(m_TopName(), L"tt_main");
    m_Tap(View(-1000, 30));
    EXPECT_EQ(m_Doors().size(), m_nDoors);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(AddItemRoadTest, AwayFromTheWallsTheGhostIsThePalettePictureAndATapAddsNothing)
{
    m_ChoosePatioDoor();
    const CPoint ptFar = View(3000, 1500);
    m_Interface().m_OnMouseMove(ptFar, false);
    auto* pGhost = dynamic_cast<CGhostTracker*>(m_Interface().m_GetTracker());
    ASSERT_NE(pGhost, nullptr);
    EXPECT_EQ(pGhost->m_GetGhost(), nullptr);
    EXPECT_EQ(pGhost->m_GetScreenPoint(), ptFar);
    // The 48-pixel picture centred on the pointer.
    testsupport::TestCanvas ghost{kWidth, kHeight};
    ghost.paint(
        m_App(), [&](CZORDrawing& drawing) { pGhost->m_Draw(drawing, m_Interface().m_GetMapping(), false, &m_Interface()); },
        m_Interface().m_GetMapping());
    ghost.write("ghost-picture");
    int nInked = 0;
    int nOutside = 0;
    for (int y = ptFar.y - 40; y < ptFar.y + 40; ++y)
        for (int x = ptFar.x - 40; x < ptFar.x + 40; ++x) {
            const bool bInside = std::abs(x - ptFar.x) < 24 && std::abs(y - ptFar.y) < 24;
            const bool bInked = ghost.pixel(x, y) != 0xFFFFFF;
            nInked += bInside && bInked ? 1 : 0;
            nOutside += !bInside && bInked ? 1 : 0;
        }
    EXPECT_GT(nInked, 100);
    EXPECT_EQ(nOutside, 0);
    m_Tap(ptFar);
    m_Advance(0);
    EXPECT_EQ(m_Doors().size(), m_nDoors);
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr) << "a refused add stops adding";
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(AddItemRoadTest, KindsThatNeverStandOnAWallShowNoGhostItem)
{
    for (const int nKind : {24, 39}) {
        SCOPED_TRACE(nKind);
        CGhostTracker ghost(nKind, 0, CString(), -1);
        auto pItem = std::make_unique<ItemToAdd>();
        pItem->m_nKind = nKind;
        m_Interface().m_SetItemToAdd(std::move(pItem));
        ghost.m_OnHoverMove(&m_Interface(), CMPoint(-1000, 100));
        EXPECT_EQ(ghost.m_GetGhost(), nullptr);
    }
}

TEST_F(AddItemRoadTest, AnImageNameWithoutADotIsLookedUpAsAPicture)
{
    CPNGStore* pStore = m_Interface().m_GetPNGStore();
    const int nIndex = AddItemMode::ImageIndexOf(pStore, CString(L"door_patio"));
    EXPECT_GE(nIndex, 0);
    EXPECT_EQ(AddItemMode::ImageIndexOf(pStore, CString(L"door_patio.png")), nIndex);
    EXPECT_EQ(AddItemMode::ImageIndexOf(pStore, CString(L"door_patio.gif")), -1);
    EXPECT_EQ(AddItemMode::ImageIndexOf(pStore, CString()), -1);
}

TEST_F(AddItemRoadTest, WithDockedMenusTheGhostWaitsUntilThePointerHasLeftThePressBy50Pixels)
{
    auto* pRouter = dynamic_cast<PointerEvents*>(m_Interface().m_GetPointerEvents());
    ASSERT_NE(pRouter, nullptr);
    AddItemMode& mode = pRouter->m_GetAddItemMode();
    const CPoint ptPress = View(-1000, 300);
    pRouter->m_SetPressPoint(ptPress);
    const struct {
        CPoint ptLast;
        bool bDocked;
        bool bOver;
    } cases[] = {
        {CPoint(ptPress.x + 49, ptPress.y + 49), true, false},
        {CPoint(ptPress.x + 50, ptPress.y), true, true},
        {CPoint(ptPress.x, ptPress.y - 50), true, true},
        {ptPress, false, true},
    };
    for (const auto& c : cases) {
        m_App().bDockedMenus = c.bDocked;
        pRouter->m_SetLastPoint(c.ptLast);
        EXPECT_EQ(mode.m_IsOverPlan(&m_Interface(), c.ptLast), c.bOver) << c.ptLast.x << "," << c.ptLast.y;
    }
    m_App().bDockedMenus = false;
    EXPECT_FALSE(mode.m_IsOverPlan(&m_Interface(), m_CentreOf(m_TopPage(), L"door_single"))) << "a page lies there";
}

TEST_F(AddItemRoadTest, TypedCodesStartTheirItemWithItsGhostAtThePointer)
{
    // The pointer comes to rest by the first wall; a key no code names adds
    // nothing.
    const CPoint pt = View(-1000, 30);
    m_Interface().m_OnMouseMove(CPoint(pt.x - 1, pt.y - 1), false);
    m_Advance(100);
    m_Interface().m_OnMouseMove(pt, false);
    m_Interface().m_OnKeyDown(u'Z', u'Z', 0);
    m_Advance(0);
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_FALSE(m_Interface().m_HasTracker());

    // One letter starts its family's default and waits for a second.
    m_Interface().m_OnKeyDown(u'D', u'D', 0);
    m_Advance(0);
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_strImage, L"door_single");
    EXPECT_EQ(m_Interface().m_GetLastKey().m_GetChar(), u'D');

    // The second picks the patio door; its ghost stands at once on the wall
    // by the pointer, and the sequence is over.
    m_Interface().m_OnKeyDown(u'P', u'P', 0);
    m_Advance(0);
    const ItemToAdd* pItem = m_Interface().m_GetItemToAdd();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->m_nSubType, 2);
    EXPECT_TRUE(pItem->m_bPlaceAtOnce);
    EXPECT_EQ(m_Interface().m_GetLastKey().m_GetKey(), KeyboardState::kNone);
    auto* pGhost = dynamic_cast<CGhostTracker*>(m_Interface().m_GetTracker());
    ASSERT_NE(pGhost, nullptr);
    ASSERT_NE(pGhost->m_GetGhost(), nullptr);
    EXPECT_EQ(pGhost->m_GetGhost()->m_GetItemKind(), 6);
    EXPECT_EQ(pGhost->m_GetGhost()->m_GetWall(), m_Room()->m_GetWalls().front().get());
    EXPECT_EQ(m_Doors().size(), m_nDoors) << "the ghost is in no room";

    // A tap where it stands adds it.
    m_Paint(canvas);
    m_Tap(pt);
    m_Advance(0);
    m_ExpectOneDoorAddedAndUndone();
}

TEST_F(AddItemRoadTest, ADragAfterTheGhostStoodElsewhereAddsTheDoorWhereTheDragLeftIt)
{
    m_ChoosePatioDoor();
    // The ghost stands near the wall's far end first...
    m_Interface().m_OnMouseMove(View(-1700, 30), false);
    auto* pGhost = dynamic_cast<CGhostTracker*>(m_Interface().m_GetTracker());
    ASSERT_NE(pGhost, nullptr);
    ASSERT_NE(pGhost->m_GetGhost(), nullptr);
    // ...then the door is drawn out along the wall from 300 to 1300.
    m_Interface().m_OnMouseDown(View(-300, 30));
    m_Interface().m_OnMouseMove(View(-800, 30), true);
    m_Interface().m_OnMouseMove(View(-1300, 30), true);
    m_Interface().m_OnMouseUp(View(-1300, 30));
    m_Advance(0);
    const std::vector<CRoomItem*> doors = m_Doors();
    ASSERT_EQ(doors.size(), m_nDoors + 1);
    const CRoomItem* pDoor = doors.back();
    EXPECT_EQ(pDoor->m_GetWallPos(), 800) << "the middle of the drag, not the ghost's place";
    EXPECT_EQ(std::abs(pDoor->m_GetWidth()), 1000);
    m_ExpectOneDoorAddedAndUndone();
}

TEST_F(AddItemRoadTest, AFireplaceHoveredOntoAWallThenTappedTakesItsClickedWidth)
{
    // With the plan's 200 external walls: a hearth is 2 x 200 + 850 = 1250
    // wide, a fireplace without one max(100, breast - 400), its chimney
    // breast 2 x 200 + 600 = 1000.
    struct Case {
        const wchar_t* pszItem;
        int nWidth;
        int nBreast;
    };
    const Case cases[] = {
        {L"fireplace_hearth", 1250, 0},
        {L"fireplace", 1250, 1000},
        {L"fireplace_nohearth", 600, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(c.pszItem)));
        m_Tap(m_CentreOf(m_TopPage(), L"fireplace"));
        m_Advance(0);
        m_Paint(canvas);
        CUIMain* pPalette = m_PaletteOf(L"fireplace");
        ASSERT_NE(pPalette, nullptr);
        m_Tap(m_CentreOf(pPalette, c.pszItem));
        m_Advance(0);
        m_Paint(canvas);
        ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
        // The desktop road: the ghost shows over the wall, then the tap.
        m_Interface().m_OnMouseMove(View(-1100, 30), false);
        m_Interface().m_OnMouseMove(View(-1000, 30), false);
        auto* pGhost = dynamic_cast<CGhostTracker*>(m_Interface().m_GetTracker());
        ASSERT_NE(pGhost, nullptr);
        ASSERT_NE(pGhost->m_GetGhost(), nullptr);
        m_Tap(View(-1000, 30));
        m_Advance(0);
        CRoomItem* pFireplace = nullptr;
        for (const auto& pItem : m_Room()->m_GetItems())
            if (pItem->m_GetFireplace() != nullptr)
                pFireplace = pItem.get();
        ASSERT_NE(pFireplace, nullptr);
        EXPECT_EQ(pFireplace->m_GetWall(), m_Room()->m_GetWalls().front().get());
        EXPECT_EQ(pFireplace->m_GetWidth(), c.nWidth);
        EXPECT_EQ(pFireplace->m_GetFireplace()->m_GetBreastWidth(), c.nBreast);
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Move item");
        m_Interface().m_Undo();
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
        m_Paint(canvas);
    }
}

TEST_F(AddItemRoadTest, AFireplaceFromThePaletteReadsBackAsPlaced)
{
    // Each fireplace of the palette, tapped onto the first wall: read back
    // from its step (as Undo, a recovery and reopening read a plan) it
    // writes the same bytes. The one without a hearth (600 wide, breast
    // 1000) draws none, placed or read back: a hearth would run 300 either
    // side of its middle and 500 into the room.
    const wchar_t* const items[] = {L"fireplace_hearth", L"fireplace", L"fireplace_nohearth"};
    testsupport::TestCanvas plan{kWidth, kHeight};
    auto paintPlan = [&] {
        m_Interface().m_ClosePlanMenu();
        m_Interface().m_DeselectAll();
        m_Interface().m_RedrawAll();
        m_App().m_Update();
        plan.paint(
            m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, &measurer); },
            m_Interface().m_GetMapping());
    };
    // Where a hearth's far side would be, in the view: 500 into the room
    // from the fireplace's middle; without a hearth it shows the room's
    // fill, as the middle of the hearth's place does. (Its sides are not
    // looked at: the tap may put the fireplace beside the room's door,
    // whose swing lies there.)
    auto hearthFarSideIsFill = [&](const CRoomItem& fireplace) {
        const CZORMapping& mapping = *m_Interface().m_GetMapping();
        const CMPoint pt = fireplace.m_GetWall()->m_GetPointAt(fireplace.m_GetWallPos());
        auto at = [&](int dx, int dy) {
            const CPoint ptView = mapping.m_WorldToScreen(pt + CMVector(dx, dy));
            return plan.pixel(ptView.x, ptView.y);
        };
        return at(0, -500) == at(0, -250);
    };
    auto fireplace = [&]() -> CRoomItem* {
        for (const auto& pItem : m_Room()->m_GetItems())
            if (pItem->m_GetFireplace() != nullptr)
                return pItem.get();
        return nullptr;
    };
    for (const wchar_t* pszItem : items) {
        const std::string strItem = Text::m_ToUtf8(CString(pszItem));
        SCOPED_TRACE(strItem);
        m_Tap(m_CentreOf(m_TopPage(), L"fireplace"));
        m_Advance(0);
        m_Paint(canvas);
        CUIMain* pPalette = m_PaletteOf(L"fireplace");
        ASSERT_NE(pPalette, nullptr);
        m_Tap(m_CentreOf(pPalette, pszItem));
        m_Advance(0);
        m_Paint(canvas);
        m_Interface().m_OnMouseMove(View(-1000, 30), false);
        m_Tap(View(-1000, 30));
        m_Advance(0);
        ASSERT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
        ASSERT_NE(fireplace(), nullptr);
        const std::vector<unsigned char> placed = m_Data().m_WritePlanBytes();
        paintPlan();
        plan.write(("-" + strItem + "-placed").c_str());
        const bool bNoHearth = std::wstring(pszItem) == L"fireplace_nohearth";
        if (bNoHearth) {
            EXPECT_TRUE(hearthFarSideIsFill(*fireplace()));
        } else {
            EXPECT_FALSE(hearthFarSideIsFill(*fireplace())) << "a hearth is drawn where it is looked for";
        }

        m_Interface().m_RestoreLastStep();
        m_Advance(0);
        EXPECT_EQ(m_Data().m_WritePlanBytes(), placed);
        paintPlan();
        plan.write(("-" + strItem + "-read-back").c_str());
        if (bNoHearth) {
            EXPECT_TRUE(hearthFarSideIsFill(*fireplace()));
        }

        m_Interface().m_Undo();
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
    }
}

namespace {

// A 10 m square room in place of the default one, shown at 20 mm a pixel
// with the plan point (0, 0) at (800, 400): the room's entrance door stands
// in the middle of its first wall (y = 0, from x = 0 to x = -10000), and
// the free stretch beyond it, from 5400 to 9900 along the wall, is longer
// than any item's placing size and than the 2500 up to which doors and
// windows fill a stretch.
class PaletteItemSizeRoadTest : public AddItemRoadTest {
protected:
    void SetUp() override
    {
        AddItemRoadTest::SetUp();
        CZORMapping& mapping = *m_Interface().m_GetMapping();
        mapping.m_SetZoom(50);
        mapping.m_SetOffset(CPoint(800, 400));
        m_Paint(canvas);
    }
    void m_AddRoom() override
    {
        CFloor* pFloor = m_Data().m_GetCurrentFloor();
        CRoom* pRoom = pFloor ? pFloor->m_AddNewRoom() : nullptr;
        ASSERT_NE(pRoom, nullptr);
        pRoom->m_MakeSquare(&m_Data(), m_Data().m_GetMapping(), CMPoint(0, 0), CMVector(-10000, 0));
        m_Data().m_AddRoom(pRoom, false, true);
    }
};

} // namespace

TEST_F(PaletteItemSizeRoadTest, EveryPaletteItemHoveredOntoAWallThenTappedTakesItsPlacingSize)
{
    // Each item's size as a tap places it on a long free stretch of an
    // outside wall (external walls 200, internal 100). Depth 0: not looked
    // at here.
    struct Row {
        const wchar_t* pszFamily; // the main toolbar's button of the palette
        const wchar_t* pszItem;
        int nWidth;
        int nDepth;
        const wchar_t* pszSecond = nullptr; // the palette's picture opening a second one
    };
    const Row rows[] = {
        // Doors: single and double have their own widths; the others fill a
        // free stretch, 2000 wide from a stretch of 2500 on; a garage door
        // takes its minimum 1000 and its placed depth 300.
        {L"door_single", L"door_single", 600, 0},
        {L"door_single", L"door_double", 1200, 0},
        {L"door_single", L"door_patio", 2000, 0},
        {L"door_single", L"door_sliding", 2000, 0},
        {L"door_single", L"door_opening", 2000, 0},
        {L"door_single", L"door_folding", 2000, 0},
        {L"door_single", L"door_bifold", 2000, 0},
        {L"door_single", L"door_trifold", 2000, 0},
        {L"door_single", L"door_double_bifold", 2000, 0},
        {L"door_single", L"garagedoor", 1000, 300},
        {L"door_single", L"arrow_in", 350, 350},
        // Windows: their kind's default width on a stretch over 2500; a roof
        // window clicked is 1000 x 1000.
        {L"window_normal", L"windowNormal", 1000, 0},
        {L"window_normal", L"windowBox", 2000, 0},
        {L"window_normal", L"windowBay", 2000, 0},
        {L"window_normal", L"windowBow", 2000, 0},
        {L"window_normal", L"windowSkylight", 1000, 1000},
        // Bathroom: the symbol's default size; a corner bath is square; a
        // shower without a symbol width takes 1100, a corner shower square.
        {L"bath", L"bath", 1680, 0},
        {L"bath", L"bath_doubleend", 1680, 700},
        {L"bath", L"bath_oval", 1680, 700},
        {L"bath", L"bath_corner", 1100, 1100},
        {L"bath", L"bath_pshape", 1680, 900},
        {L"shower", L"shower", 700, 700},
        {L"shower", L"showerCorner", 1100, 1100},
        // Toilets and bidets stand on a 500 span whatever their symbol.
        {L"toilet", L"toilet", 500, 0},
        {L"toilet", L"toilet2", 500, 0},
        {L"toilet", L"bidet", 500, 0},
        {L"basin", L"basin", 500, 350},
        {L"basin", L"basin_small", 375, 96},
        {L"basin", L"basin_sqr", 500, 370},
        {L"basin", L"basin_sqr_small", 375, 277},
        {L"basin", L"basin_oval", 500, 350},
        {L"basin", L"basin_oval_small", 375, 500},
        {L"basin", L"basin_corner", 470, 470},
        {L"basin", L"basin_corner_small", 352, 352},
        // Kitchen: sinks take their minimum placing width, butler sinks
        // their symbol's size; hobs their symbol's width, else 500.
        {L"sink", L"sink", 1000, 0},
        {L"sink", L"sinkDouble", 1400, 0},
        {L"sink", L"sinkDrain", 1000, 0},
        {L"sink", L"sinkDoubleDrainer", 1400, 0},
        {L"sink", L"sinkButler", 665, 500},
        {L"sink", L"sinkButlerDouble", 851, 0},
        {L"hob", L"hob4RingOriginal", 500, 0},
        {L"hob", L"hob5RingOriginal", 500, 0},
        {L"hob", L"hob4Ring", 503, 0},
        {L"hob", L"hob5Ring", 730, 0},
        {L"hob", L"hobAga", 898, 0},
        {L"hob", L"hobAgaOven", 1478, 0},
        {L"worktop", L"space", 500, 500},
        // Heating: radiators are at least 500.
        {L"radiator", L"radSingle", 500, 0},
        {L"radiator", L"radDouble", 500, 0},
        {L"radiator", L"radHeater", 500, 0},
        {L"radiator", L"radAirvent", 500, 0},
        {L"radiator", L"heatedTowelRail", 500, 0},
        {L"radiator", L"radElectHeater", 500, 0},
        {L"radiator", L"radWateroilFilled", 500, 0},
        // Cupboards: the door's 600 (single) or 1200 and a frame either
        // side, 70 for single and double doors, 100 folding, 160 the
        // others; 500 deep. The letters are symbols 350 wide.
        {L"cupboard", L"cupboardSingle", 740, 500},
        {L"cupboard", L"cupboardDouble", 1340, 500},
        {L"cupboard", L"cupboardFolding", 1400, 500},
        {L"cupboard", L"cupboardOpening", 1520, 500},
        {L"cupboard", L"cupboardSliding", 1520, 500},
        {L"cupboard", L"cupboardW", 350, 350},
        {L"cupboard", L"cupboardCPD", 350, 350},
        {L"cupboard", L"cupboardC", 350, 350},
        // Fireplaces: with the 200 external walls a hearth is 1250 wide, a
        // fireplace without one 2 x 200 + 600 - 400.
        {L"fireplace", L"fireplace_hearth", 1250, 0},
        {L"fireplace", L"fireplace", 1250, 0},
        {L"fireplace", L"fireplace_nohearth", 600, 0},
        {L"fireplace", L"FP", 350, 350},
        // More: the symbols' default sizes; a freehand wall is as thick as
        // the internal walls and 500 deep.
        {L"more", L"measurement_arrow", 200, 200},
        {L"more", L"wall", 100, 500},
        {L"more", L"shapeWhite", 1000, 1000},
        {L"more", L"shapeWhiteNoOutline", 1000, 1000},
        {L"more", L"shapeTransparent", 1000, 1000},
        {L"more", L"shapeBlack", 1000, 1000},
        {L"more", L"shapeWhiteDashed", 1000, 1000},
        {L"more", L"shapeTransparentDashed", 1000, 1000},
        {L"more", L"shapeTriangle", 1000, 1000},
        {L"more", L"shapeTriangleWhite", 1000, 1000},
        {L"more", L"shapeTriangleWhiteNoOutline", 1000, 1000},
        {L"more", L"boilerWC", 500, 500},
        {L"more", L"boilerB", 500, 500},
        {L"more", L"boilerHWC", 500, 500},
        {L"more", L"fireExit", 550, 550},
        {L"more", L"boiler_Sqr", 480, 300},
        {L"more", L"foamExtinguisher", 400, 400},
        {L"more", L"fireBlanket", 400, 400},
        {L"more", L"smokeDetector", 400, 400},
        {L"more", L"heatDetector", 400, 400},
        {L"more", L"dryExtinguisher", 400, 400},
        {L"more", L"codDetector", 400, 400},
        {L"more", L"waterExtinguisher", 400, 400},
        {L"more", L"boiler", 500, 500},
        {L"more", L"ellipseWhite", 500, 1000},
        {L"more", L"ellipseBlack", 500, 1000},
        {L"more", L"ellipseWhiteNoOutline", 500, 1000},
        {L"more", L"circleBlack", 500, 500},
        {L"more", L"circleWhiteNoOutline", 500, 500},
        // Stairs: a spiral is 1000 across. A shaped flight tapped in place
        // has a first flight of 3000 alone, else 2400; its second flight
        // runs 3860 - 2400 = 1460 (two flights) or 2320 (three: the
        // second and third palettes, and a T-shape with a bend).
        {L"stairs", L"stairs6", 1000, 0},
        {L"stairs", L"stairsRightStraightF", 3000, 0, L"stairs1"},
        {L"stairs", L"stairsLeftStraightF", 3000, 0, L"stairs1"},
        {L"stairs", L"stairsFrontStraightR", 3000, 0, L"stairs1"},
        {L"stairs", L"stairsRearStraightR", 3000, 0, L"stairs1"},
        {L"stairs", L"stairsFrontStraightL", 3000, 0, L"stairs1"},
        {L"stairs", L"stairsRearStraightL", 3000, 0, L"stairs1"},
        {L"stairs", L"stairsRightStraightR", 3000, 0, L"stairs1"},
        {L"stairs", L"stairsLeftStraightR", 3000, 0, L"stairs1"},
        {L"stairs", L"stairsRearLeft", 2400, 1460, L"stairs2"},
        {L"stairs", L"stairsRightRear", 2400, 1460, L"stairs2"},
        {L"stairs", L"stairsFrontRight", 2400, 1460, L"stairs2"},
        {L"stairs", L"stairsLeftFront", 2400, 1460, L"stairs2"},
        {L"stairs", L"stairsRearRight", 2400, 1460, L"stairs2"},
        {L"stairs", L"stairsRightFront", 2400, 1460, L"stairs2"},
        {L"stairs", L"stairsFrontLeft", 2400, 1460, L"stairs2"},
        {L"stairs", L"stairsLeftRear", 2400, 1460, L"stairs2"},
        {L"stairs", L"stairsRearLeft2", 2400, 2320, L"stairs3"},
        {L"stairs", L"stairsRightRear2", 2400, 2320, L"stairs3"},
        {L"stairs", L"stairsFrontRight2", 2400, 2320, L"stairs3"},
        {L"stairs", L"stairsLeftFront2", 2400, 2320, L"stairs3"},
        {L"stairs", L"stairsRearRight2", 2400, 2320, L"stairs3"},
        {L"stairs", L"stairsRightFront2", 2400, 2320, L"stairs3"},
        {L"stairs", L"stairsFrontLeft2", 2400, 2320, L"stairs3"},
        {L"stairs", L"stairsLeftRear2", 2400, 2320, L"stairs3"},
        {L"stairs", L"stairsTShapeRear", 2400, 1460, L"stairs4"},
        {L"stairs", L"stairsTShapeBendRear", 2400, 2320, L"stairs4"},
        {L"stairs", L"stairsTShapeLeft", 2400, 1460, L"stairs4"},
        {L"stairs", L"stairsTShapeRight", 2400, 1460, L"stairs4"},
        {L"stairs", L"stairsTShapeBendLeft", 2400, 2320, L"stairs4"},
        {L"stairs", L"stairsTShapeBendRight", 2400, 2320, L"stairs4"},
        {L"stairs", L"stairsTShapeBendFront", 2400, 2320, L"stairs4"},
        {L"stairs", L"stairsTShapeFront", 2400, 1460, L"stairs4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(row.pszItem)));
        // In the view as it stands: each Undo fits the plan again.
        const CPoint pt = View(-7500, 30);
        m_Tap(m_CentreOf(m_TopPage(), row.pszFamily));
        m_Advance(0);
        m_Paint(canvas);
        CUIMain* pPalette = m_PaletteOf(row.pszFamily);
        ASSERT_NE(pPalette, nullptr);
        if (row.pszSecond != nullptr) {
            m_Tap(m_CentreOf(pPalette, row.pszSecond));
            m_Advance(0);
            m_Paint(canvas);
            CUIEltObject* pPicture = pPalette->m_FindElement(CString(row.pszSecond));
            ASSERT_NE(pPicture->m_GetAttachedGroup(), nullptr);
            pPalette = pPicture->m_GetAttachedGroup()->m_GetFrontPage();
            ASSERT_NE(pPalette, nullptr);
        }
        m_Tap(m_CentreOf(pPalette, row.pszItem));
        m_Advance(0);
        m_Paint(canvas);
        ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
        // The desktop road: the ghost shows over the wall, then the tap.
        m_Interface().m_OnMouseMove(CPoint(pt.x - 10, pt.y), false);
        m_Interface().m_OnMouseMove(pt, false);
        auto* pGhost = dynamic_cast<CGhostTracker*>(m_Interface().m_GetTracker());
        ASSERT_NE(pGhost, nullptr);
        EXPECT_NE(pGhost->m_GetGhost(), nullptr) << "the ghost stands on the wall";
        const int nKind = m_Interface().m_GetItemToAdd()->m_nKind;
        std::set<const CRoomItem*> before;
        for (const auto& pItem : m_Room()->m_GetItems())
            before.insert(pItem.get());
        m_Tap(pt);
        m_Advance(0);
        ASSERT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
        EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Move item");
        const CRoomItem* pAdded = nullptr;
        for (const auto& pItem : m_Room()->m_GetItems())
            if (before.count(pItem.get()) == 0 && pItem->m_GetItemKind() == nKind)
                pAdded = pItem.get();
        ASSERT_NE(pAdded, nullptr);
        const CRoomItem& item = *pAdded;
        EXPECT_EQ(std::abs(item.m_GetWidth()), row.nWidth);
        if (row.nDepth != 0) {
            EXPECT_EQ(item.m_GetDepth(), row.nDepth);
        }
        m_Interface().m_Undo();
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
        m_Paint(canvas);
    }
}

TEST_F(AddItemRoadTest, EveryPaletteItemTappedOntoAWallReadsBackAsPlaced)
{
    // Each palette's items, chosen from the palette and tapped onto the
    // first wall: the step the tap records reads back (as Undo, a recovery
    // and reopening read a plan) to the plan as placed, byte for byte, and
    // one Undo gives the plan before it. Many come from the palette without
    // a sub-type (-1), which a plan file cannot hold.
    struct Palette {
        const wchar_t* pszButton;
        std::vector<const wchar_t*> items;
    };
    const Palette palettes[] = {
        {L"door_single", {L"door_single", L"garagedoor", L"arrow_in"}},
        {L"toilet", {L"toilet", L"toilet2", L"bidet"}},
        {L"basin", {L"basin", L"basin_sqr_small", L"basin_corner"}},
        {L"sink", {L"sink", L"sinkDouble", L"sinkButler", L"sinkButlerDouble"}},
        {L"shower", {L"shower", L"showerCorner"}},
        {L"bath", {L"bath", L"bath_corner"}},
        {L"hob", {L"hob4RingOriginal", L"hob5RingOriginal", L"hob4Ring", L"hob5Ring", L"hobAga", L"hobAgaOven"}},
        {L"cupboard", {L"cupboardSingle", L"cupboardSliding", L"cupboardW", L"cupboardCPD"}},
        {L"radiator", {L"radSingle", L"heatedTowelRail"}},
        {L"worktop", {L"worktop", L"space"}},
        {L"fireplace", {L"FP"}},
        {L"more", {L"measurement_arrow", L"shapeBlack", L"boilerB", L"smokeDetector", L"ellipseWhite"}},
    };
    for (const Palette& palette : palettes) {
        for (const wchar_t* pszItem : palette.items) {
            const std::string strItem = Text::m_ToUtf8(CString(pszItem));
            SCOPED_TRACE(strItem);
            ASSERT_TRUE(m_ChooseFromPalette(canvas, palette.pszButton, pszItem));
            ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
            m_Interface().m_OnMouseMove(View(-1000, 30), false);
            m_Tap(View(-1000, 30));
            m_Advance(0);
            ASSERT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
            const std::vector<unsigned char> placed = m_Data().m_WritePlanBytes();
            EXPECT_NE(placed, m_before);

            m_Interface().m_RestoreLastStep();
            m_Advance(0);
            EXPECT_EQ(m_Data().m_WritePlanBytes(), placed);

            m_Interface().m_Undo();
            m_Advance(0);
            EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
            m_Paint(canvas);
        }
    }
}

TEST_F(AddItemRoadTest, AnItemPlacedNearACornerAndMovedInIsItsStepOnceDrawn)
{
    // Tapped by the corner, each item overhangs the wall's end and the drop
    // moves it in along the wall after it was drawn at the tap. The step the
    // tap records must already hold the opening where the item now stands:
    // the paint that follows lays the opening out again, and the plan shown
    // must read back from the step (as Undo, a recovery and reopening read
    // it) byte for byte.
    struct Row {
        const wchar_t* pszButton;
        const wchar_t* pszItem;
    };
    const Row rows[] = {
        {L"radiator", L"radSingle"},
        {L"radiator", L"heatedTowelRail"},
        {L"door_single", L"garagedoor"},
        {L"worktop", L"worktop"},
    };
    testsupport::TestCanvas plan{kWidth, kHeight};
    for (const Row& row : rows) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(row.pszItem)));
        ASSERT_TRUE(m_ChooseFromPalette(canvas, row.pszButton, row.pszItem));
        ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
        m_Tap(View(-1950, 30));
        m_Advance(0);
        ASSERT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
        m_Interface().m_PrepareToDraw(&measurer);
        plan.paint(
            m_App(), [&](CZORDrawing& drawing) { m_Interface().m_DrawPlanView(drawing, &measurer); },
            m_Interface().m_GetMapping());
        const std::vector<unsigned char> shown = m_Data().m_WritePlanBytes();

        m_Interface().m_RestoreLastStep();
        m_Advance(0);
        EXPECT_EQ(m_Data().m_WritePlanBytes(), shown);

        m_Interface().m_Undo();
        m_Advance(0);
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
        m_Paint(canvas);
    }
}
