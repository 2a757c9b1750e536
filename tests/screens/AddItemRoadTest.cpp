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
        m_Data().m_AddDefaultRoom(false);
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
        if (bNoHearth)
            EXPECT_TRUE(hearthFarSideIsFill(*fireplace()));
        else
            EXPECT_FALSE(hearthFarSideIsFill(*fireplace())) << "a hearth is drawn where it is looked for";

        m_Interface().m_RestoreLastStep();
        m_Advance(0);
        EXPECT_EQ(m_Data().m_WritePlanBytes(), placed);
        paintPlan();
        plan.write(("-" + strItem + "-read-back").c_str());
        if (bNoHearth)
            EXPECT_TRUE(hearthFarSideIsFill(*fireplace()));

        m_Interface().m_Undo();
        EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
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
            m_Tap(m_CentreOf(m_TopPage(), palette.pszButton));
            m_Advance(0);
            m_Paint(canvas);
            CUIMain* pPalette = m_PaletteOf(palette.pszButton);
            ASSERT_NE(pPalette, nullptr);
            m_Tap(m_CentreOf(pPalette, pszItem));
            m_Advance(0);
            m_Paint(canvas);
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
