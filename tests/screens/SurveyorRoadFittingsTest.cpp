// The surveyor's road, the rest of the furnishing: stairs through the
// stairs palette's second palette, a radiator, a fireplace, a cupboard, an
// energy symbol and a title from their palettes, each placed by the taps a
// surveyor makes; and the toolbar's own road: a patio door chosen from the
// door palette and tapped onto a wall, a radiator dragged out of its
// palette onto a wall.

#include "screens/SurveyorRoadFixture.h"

#include "editing/GhostTracker.h"

using namespace screenstest;

namespace {

class SurveyorRoadFittings : public SurveyorRoadFixture {
protected:
    // The items of the kind on the floor.
    int countOf(int nKind)
    {
        int n = 0;
        for (CRoom* pRoom : floor()->m_GetRooms().m_GetRooms())
            for (const auto& pItem : pRoom->m_GetItems())
                n += pItem->m_GetItemKind() == nKind ? 1 : 0;
        return n;
    }
    // The palette open under the main toolbar's button.
    CUIMain* paletteOf(const wchar_t* pszButton)
    {
        look();
        CUIMain* pTop = pRoot->m_GetTopToolbar()->m_GetFrontPage();
        CUIEltObject* pButton = pTop != nullptr ? pTop->m_FindElement(CString(pszButton)) : nullptr;
        CUIGroup* pGroup = pButton != nullptr ? pButton->m_GetAttachedGroup() : nullptr;
        return pGroup != nullptr && !pGroup->m_IsEmpty() ? pGroup->m_GetFrontPage() : nullptr;
    }
    CPoint centreOf(CUIMain* pPage, const wchar_t* pszName)
    {
        CUIEltObject* pElement = pPage != nullptr ? pPage->m_FindElement(CString(pszName)) : nullptr;
        EXPECT_NE(pElement, nullptr) << Utf8(CString(pszName));
        return pElement != nullptr ? pElement->m_GetRect().CenterPoint() : CPoint(-1, -1);
    }
};

} // namespace

TEST_F(SurveyorRoadFittings, StairsRadiatorFireplaceCupboardEnergySymbolAndTitleFromTheirPalettes)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pFirst = floor()->m_GetRoom(0);
    CRoom* pQuick = floor()->m_GetRoom(1);
    const CMRect rc1 = Bounds(*pFirst), rc2 = Bounds(*pQuick);
    CWall* pLeft1 = wallAt(pFirst, true, rc1.left);
    CWall* pTop1 = wallAt(pFirst, false, rc1.top);
    CWall* pBottom1 = wallAt(pFirst, false, rc1.bottom);
    CWall* pBottom2 = wallAt(pQuick, false, rc2.bottom);
    CWall* pRight2 = wallAt(pQuick, true, rc2.right);
    ASSERT_TRUE(pLeft1 && pTop1 && pBottom1 && pBottom2 && pRight2);

    // The stairs: the family's palette, its first picture's own palette,
    // then a straight flight tapped beside the quick room's right wall.
    pressTop(L"stairs");
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr) << "the stairs family chooses no item";
    CUIMain* pStairs = paletteOf(L"stairs");
    ASSERT_NE(pStairs, nullptr);
    clickAt(centreOf(pStairs, L"stairs1"));
    look();
    EXPECT_EQ(Utf8(pRoot->m_GetAttachedName()), "tt_sub_stairs_1");
    CUIMain* pFlights = pRoot->m_GetAttachedGroup() != nullptr ? pRoot->m_GetAttachedGroup()->m_GetFrontPage() : nullptr;
    ASSERT_NE(pFlights, nullptr);
    clickAt(centreOf(pFlights, L"stairsRightStraightF"));
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
    const int nStepsBefore = m_Interface().m_GetUndoStepCount();
    m_Advance(1000);
    clickAt(nearWall(pRight2, 1500));
    m_Advance(1000);
    EXPECT_EQ(countOf(3), 1) << "one flight of stairs";
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nStepsBefore + 1);
    m_Interface().m_ClosePlanMenu();
    snapshot("3-stairs");

    // A radiator, a fireplace and a cupboard, each on its wall by a tap;
    // each one item, one step, its menu shown with its name first.
    struct Fitting {
        const wchar_t* pszButton;
        const wchar_t* pszItem;
        CPoint ptWhere;
        int nKind;
        const wchar_t* pszFirstRow;
    };
    const Fitting fittings[] = {
        {L"radiator", L"radSingle", nearWall(pBottom2, 1500), 2, L"Single radiator"},
        {L"fireplace", L"fireplace", onWall(pLeft1, 1500), 1, L"Fireplace"},
        {L"cupboard", L"cupboardSingle", nearWall(pTop1, 3000), 4, L"(Storage)"},
    };
    for (const Fitting& f : fittings) {
        SCOPED_TRACE(Utf8(CString(f.pszItem)));
        const int nSteps = m_Interface().m_GetUndoStepCount();
        addItem(f.pszButton, f.pszItem, f.ptWhere);
        EXPECT_EQ(countOf(f.nKind), 1);
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
        EXPECT_EQ(lastStep(), "Move item");
        ASSERT_FALSE(rows().empty());
        EXPECT_EQ(rows().front(), f.pszFirstRow);
        m_Interface().m_ClosePlanMenu();
    }

    // With the energy survey on (as the page's start switches it on), the
    // programmer's symbol from the energy palette, tapped beside a wall.
    m_App().m_SetEPCEnabled(true);
    m_Data().m_SetEPCMode(true);
    settle();
    const int nSymbols = countOf(31);
    addItem(L"epcmenu", L"energyPRG", nearWall(pBottom1, 2000));
    EXPECT_EQ(countOf(31), nSymbols + 1);
    EXPECT_EQ(rows().empty() ? std::wstring() : rows().front(), L"Programmer");
    m_Interface().m_ClosePlanMenu();
    snapshot("3-fittings");

    // A title: tapped into the quick room, it asks for its name.
    const size_t nAreas = pQuick->m_GetNamedAreas().size();
    addItem(L"more", L"title", view(CMPoint(rc2.left + 800, rc2.top + 800)));
    ASSERT_EQ(dialogs(), L"dialogs/roomnames");
    snapshot("3-title-name");
    typeInto(L"txtCustom", L"Larder");
    tap(L"dialogs/roomnames", L"OK");
    settle();
    EXPECT_FALSE(pRoot->m_HasDialog());
    ASSERT_EQ(pQuick->m_GetNamedAreas().size(), nAreas + 1);
    EXPECT_EQ(Utf8(pQuick->m_GetNamedAreas().back()->m_GetTitleItem()->m_GetTitleText()), "Larder");
    EXPECT_EQ(lastStep(), "Changed room name");
    snapshot("3-title");
}

TEST_F(SurveyorRoadFittings, APatioDoorChosenFromThePaletteThenTappedOntoAWallIsOneDoorAndOneStep)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pFirst = floor()->m_GetRoom(0);
    CWall* pTop = wallAt(pFirst, false, Bounds(*pFirst).top);
    // Fewer than three items placed: the palette opens with the add-item help.
    pressTop(L"door_single");
    CUIMain* pDoors = paletteOf(L"door_single");
    ASSERT_NE(pDoors, nullptr);
    EXPECT_EQ(Utf8(pRoot->m_GetAttachedName()), "tt_sub_doors");
    EXPECT_EQ(Utf8(pRoot->m_GetBottomToolbar()->m_GetFrontPageName()), "bt_additem_help");
    clickAt(centreOf(pDoors, L"door_patio"));
    ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
    EXPECT_EQ(m_Interface().m_GetItemToAdd()->m_nSubType, 2);
    EXPECT_EQ(Utf8(pRoot->m_GetTopToolbar()->m_GetFrontPageName()), "tt_additem_fillswall");
    const int nSteps = m_Interface().m_GetUndoStepCount();
    m_Advance(1000);
    clickAt(onWall(pTop, 1500));
    EXPECT_EQ(countOf(6), 1);
    EXPECT_NE(itemOf(pFirst, 6, 2), nullptr) << "a patio door";
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
}

TEST_F(SurveyorRoadFittings, ARadiatorDraggedOutOfItsPaletteOntoAWallIsOneRadiator)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pQuick = floor()->m_GetRoom(1);
    // Fewer than three items placed: the add-item help veils the plan
    // (its panel covers the lower part). The top wall lies under the veil,
    // which lets the drag through to it.
    CWall* pTop = wallAt(pQuick, false, Bounds(*pQuick).top);
    pressTop(L"radiator");
    CUIMain* pRadiators = paletteOf(L"radiator");
    ASSERT_NE(pRadiators, nullptr);
    // The drag: pressed on the picture, moved out over the plan (the ghost
    // follows), released beside the wall.
    const CPoint ptFrom = centreOf(pRadiators, L"radSingle");
    const CPoint ptTo = nearWall(pTop, 1500);
    const int nSteps = m_Interface().m_GetUndoStepCount();
    m_Advance(1000);
    look();
    user().press(ptFrom.x, ptFrom.y);
    user().move(ptFrom.x, ptFrom.y + 20, true);
    user().move((ptFrom.x + ptTo.x) / 2, (ptFrom.y + ptTo.y) / 2, true);
    user().move(ptTo.x, ptTo.y, true);
    EXPECT_EQ(Utf8(pRoot->m_GetBottomToolbar()->m_GetFrontPageName()), "bt_additem_help");
    EXPECT_NE(dynamic_cast<CGhostTracker*>(m_Interface().m_GetTracker()), nullptr) << "the ghost follows";
    user().release(ptTo.x, ptTo.y);
    settle();
    EXPECT_EQ(countOf(2), 1);
    EXPECT_NE(itemOf(pQuick, 2, 0), nullptr) << "a single radiator";
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
    snapshot("3-radiator-dragged");
}

// The add-item help belongs to the open palette: when the palette goes
// by another road than a press beside it (a flight dragged out of it, then
// "Go upstairs..."), the help goes with it; and the stairs left below,
// whose menu was open, show no handles on the new floor, whichever way
// they were placed; and the new floor's first tap on "whole previous floor"
// copies it. Before, the help covered the bottom toolbar (Save, Finish) for
// good, a tapped flight's handles were painted upstairs, and after a
// dragged flight that first tap did nothing (the palette it left open went
// at the tap's release, and the click was lost with it).
class UpstairsFromNewStairs : public SurveyorRoadFittings {
protected:
    void run(bool bDragged)
    {
        twoRooms();
        ASSERT_FALSE(HasFatalFailure());
        CRoom* pQuick = floor()->m_GetRoom(1);
        pressTop(L"stairs");
        EXPECT_EQ(Utf8(pRoot->m_GetBottomToolbar()->m_GetFrontPageName()), "bt_additem_help");
        CUIMain* pStairs = paletteOf(L"stairs");
        ASSERT_NE(pStairs, nullptr);
        clickAt(centreOf(pStairs, L"stairs1"));
        look();
        CUIMain* pFlights =
            pRoot->m_GetAttachedGroup() != nullptr ? pRoot->m_GetAttachedGroup()->m_GetFrontPage() : nullptr;
        ASSERT_NE(pFlights, nullptr);
        // The flight put into the quick room.
        const CMRect rcQuick = Bounds(*pQuick);
        const CPoint ptTo = view(CMPoint(rcQuick.left + 600, rcQuick.top + 600));
        if (bDragged) {
            drag(centreOf(pFlights, L"stairsRightStraightF"), ptTo);
        } else {
            clickAt(centreOf(pFlights, L"stairsRightStraightF"));
            m_Advance(1000);
            clickAt(ptTo);
        }
        m_Advance(1000);
        ASSERT_EQ(countOf(3), 1);
        // The flight's handles: red squares (the creator's corner dots are
        // round and smaller), counted as the 12 x 12 blocks all red.
        snapshot(bDragged ? "3-dragged-stairs-before-upstairs" : "3-tapped-stairs-before-upstairs");
        const auto redSquares = [this] {
            const std::vector<std::uint32_t> px = pixels();
            const int nStride = cairo_image_surface_get_stride(cairo_get_target(user().canvas().context())) / 4;
            const auto isRed = [&](int x, int y) {
                const std::uint32_t c = px[static_cast<size_t>(y) * nStride + x];
                return ((c >> 16) & 0xFF) > 230 && ((c >> 8) & 0xFF) < 40 && (c & 0xFF) < 40;
            };
            int nSquares = 0;
            for (int y = 0; y + 12 <= 685; y += 2)
                for (int x = 0; x + 12 <= 1025; x += 2) {
                    bool bAll = true;
                    for (int dy = 0; dy < 12 && bAll; ++dy)
                        for (int dx = 0; dx < 12 && bAll; ++dx)
                            bAll = isRed(x + dx, y + dy);
                    nSquares += bAll ? 1 : 0;
                }
            return nSquares;
        };
        ASSERT_GT(redSquares(), 0) << "the selected flight shows its handles";
        ASSERT_TRUE(hasRow(L"Go upstairs..."));
        tapRow(L"Go upstairs...");
        settle();
        ASSERT_EQ(m_Data().m_GetFloorCount(), 2);
        ASSERT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), 0);
        EXPECT_EQ(Utf8(pRoot->m_GetBottomToolbar()->m_GetFrontPageName()), "bt_main_std");
        // No handle anywhere: the new floor is empty.
        snapshot(bDragged ? "3-dragged-stairs-upstairs" : "3-tapped-stairs-upstairs");
        EXPECT_EQ(redSquares(), 0) << "handles of the stairs on the floor below";
        // The new floor's first tap: the link that copies the floor below.
        CUIMain* pTip = pRoot->m_GetTopToolbar()->m_GetFrontPage();
        ASSERT_NE(pTip, nullptr);
        ASSERT_EQ(Utf8(pTip->m_GetName()), "tt_newfloor");
        clickAt(centreOf(pTip, L"CopyFloor"));
        m_Advance(1000);
        EXPECT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), 2) << "the whole previous floor at the first tap";
    }
};

TEST_F(UpstairsFromNewStairs, ADraggedFlightLeavesNeitherTheHelpNorItsHandles) { run(true); }

TEST_F(UpstairsFromNewStairs, ATappedFlightLeavesNoHandles) { run(false); }
