// Turning and flipping the plan from the bottom bar's sub-bars, pressed as a
// user presses them: everything on the floor turns with the rooms, and four
// quarter turns, or two flips, give the plan's bytes back exactly.

#include "screens/PlanCommandsFixture.h"
#include "support/RoomCorners.h"
#include "support/TestUser.h"

#include "drawing/MetaDraw.h"
#include "editing/RoomCalculatorEditor.h"
#include "geometry/Curves.h"
#include "geometry/Mapping.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "items/RoomItemTitle.h"
#include "model/ExtraWall.h"
#include "model/Factory.h"
#include "model/NamedArea.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"
#include "ui/UIGroupKinds.h"

#include <optional>
#include <tuple>

using namespace screenstest;

namespace {

class PlanTurnsTest : public PlanCommandsFixture {
protected:
    // A room for each item kind and sub-type the plan's factory makes, the
    // wall items in the middle of the room's top wall and the others in
    // the room; the first room has an extra wall, a second named area and
    // an outside section of its own thickness. The plan is read back once,
    // as every later state is.
    void m_OpenFullPlan()
    {
        CFloor* pFloor = m_OpenPlan(0);
        std::unique_ptr<Factory> pFactory = m_Data().m_CreateFactory();
        int nRoom = 0;
        // The kinds the palettes place.
        for (const int32_t nKind :
             {ItemKind::kWindow, ItemKind::kFireplace, ItemKind::kRadiator, ItemKind::kStairsNormal,
              ItemKind::kCupboardNormal, ItemKind::kDoor, ItemKind::kGarageDoor, ItemKind::kBath, ItemKind::kBasin,
              ItemKind::kToilet, ItemKind::kShower, ItemKind::kSink, ItemKind::kHob, ItemKind::kWorktop,
              ItemKind::kWallItem, ItemKind::kSpace, ItemKind::kCustom, ItemKind::kWorktop2, ItemKind::kStairsSpiral,
              ItemKind::kStairsCurved}) {
            const int32_t nLast = nKind == ItemKind::kDoor ? kDoorKindCount - 1
                                  : nKind == ItemKind::kWindow ? 4
                                                               : 0;
            for (int32_t nSubType = 0; nSubType <= nLast; ++nSubType) {
                const CMPoint corner(1000 + (nRoom % 6) * 4000, 2000 + (nRoom / 6) * 4000);
                ++nRoom;
                CRoom* pRoom = pFloor->m_AddNewRoom();
                pRoom->m_MakeSquare(&m_Data(), m_Interface().m_GetMapping(), corner, CMVector(3000, 0));
                CWall* pWall = pRoom->m_GetWall(0);
                const CMPoint ptAt = pWall->m_GetPointAt(pWall->m_GetLength() / 2);
                std::unique_ptr<CRoomItem> pItem = pFactory->m_CreateItem(nKind, nSubType, CString(), pWall, ptAt);
                if (!pItem)
                    continue;
                pItem->m_SetRoom(pRoom);
                if (pItem->m_IsWallItem()) {
                    pItem->m_SetWall(pWall);
                    pItem->m_SetWallPos(pWall->m_GetLength() / 2);
                    pItem->m_SetWidth(800);
                } else {
                    pItem->m_SetPos(corner + CMVector(700, 900));
                }
                if (nKind == ItemKind::kStairsNormal)
                    pStairs = pItem.get();
                pRoom->m_AppendItem(std::move(pItem));
            }
        }
        CRoom* pFirst = pFloor->m_GetRoom(0);
        CExtraWall* pExtra = pFirst->m_AddExtraWall(pFactory.get());
        const CMPoint a = pFirst->m_GetWall(0)->m_GetStart() + CMVector(500, 0);
        pExtra->m_SetStart(a);
        pExtra->m_SetEnd(a + CMVector(0, 1200));
        pExtra->m_UpdateDirectionFromEnd();
        pFirst->m_AddNamedArea(pFactory.get(), 14, CString(L"Store"));
        CNormalWall* pCurved = pFloor->m_GetRoom(1)->m_GetWall(2)->m_GetNormalWall();
        pCurved->m_MakeCurved(m_Data().m_GetInternalWallThickness(), m_Data().m_GetExternalWallThickness());
        pCurved->m_SetStartHandle(CHandleTransform(0.3, 1.2));
        Quorin::RoomCalculatorEditor calculator;
        pFloor->m_RecalculateAllRooms(&calculator, false, m_Interface().m_GetMapping());
        CWallSection* pSection = pFirst->m_GetWall(1)->m_GetNormalWall()->m_GetSectionAt(500);
        ASSERT_NE(pSection, nullptr);
        pSection->m_SetThickness(300);
        ASSERT_FALSE(m_Data().m_WritePlanBytes().empty()) << Text::m_ToUtf8(m_Data().m_GetErrorPath());
        m_ReadBack();
        ShowMainBottomToolbar(pRoot);
    }
    // The plan made so far taken as a step and read back from it, as an
    // opened plan is.
    void m_ReadBack()
    {
        m_Interface().m_SetChanged(CString(L"Plan"));
        m_App().m_Update();
        m_Interface().m_RestoreLastStep();
        m_Run();
    }
    // The first room's extra wall and the straight stairs, as they are now.
    CExtraWall* m_Extra() { return m_Data().m_GetCurrentFloor()->m_GetRoom(0)->m_GetExtraWalls().front()->m_GetExtraWall(); }
    CRoomItem* m_Stairs()
    {
        for (CRoom* pRoom : m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms())
            for (const auto& pItem : pRoom->m_GetItems())
                if (pItem->m_GetItemKind() == ItemKind::kStairsNormal)
                    return pItem.get();
        return nullptr;
    }
    // The sub-bar's button pressed: the command and its rebuild run.
    void m_PressSub(const wchar_t* pszButton, const wchar_t* pszElement)
    {
        m_PressBottom(pszButton);
        CUIEltObject* pButton = m_Bottom()->m_FindElement(CString(pszButton));
        CUIGroup* pGroup = pButton ? pButton->m_GetAttachedGroup() : nullptr;
        CUIMain* pSub = pGroup ? pGroup->m_GetFrontPage() : nullptr;
        ASSERT_NE(pSub, nullptr) << Text::m_ToUtf8(CString(pszButton));
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Paint(canvas);
        m_Tap(m_CentreOf(pSub, pszElement));
        m_Run();
        m_App().m_Update();
    }
    int m_CurvedWalls()
    {
        int n = 0;
        for (CRoom* pRoom : m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms())
            for (CNormalWall* pWall : pRoom->m_GetChainWalls())
                n += pWall->m_IsCurved() ? 1 : 0;
        return n;
    }
    // A room with its corners in this order, recalculated.
    CRoom* m_AddRoom(CFloor* pFloor, const std::vector<CMPoint>& corners)
    {
        return testsupport::AddRoomThroughCorners(m_Data(), m_Interface().m_GetMapping(), pFloor, corners);
    }
    // The floor title's area line as the plan shows it: the text its
    // picture holds once the plan view is painted (the render is written
    // under the suffix).
    std::wstring m_FloorAreaLine(const char* pszRender)
    {
        testsupport::TestUser user(m_App(), m_Interface());
        user.layoutPaintRebuild();
        user.canvas().write(pszRender);
        const CRoomItemTitleFloor* pTitle = m_Data().m_GetCurrentFloor()->m_GetTitleItem();
        const CMetaDraw* pList = pTitle != nullptr ? pTitle->m_GetMetaDraw() : nullptr;
        if (pList == nullptr)
            return L"(no picture)";
        std::vector<std::wstring> texts;
        for (int i = 0; i < pList->m_GetCount(); ++i)
            if (const auto* pText = dynamic_cast<const CMetaItemText*>(pList->m_GetItem(i)))
                texts.push_back(pText->m_strText.imp);
        return texts.size() == 2 ? texts[1] : L"(" + std::to_wstring(texts.size()) + L" lines)";
    }
    CRoomItem* pStairs = nullptr;
};

} // namespace

TEST_F(PlanTurnsTest, OneQuarterTurnTurnsTheExtraWallAndTheStairs)
{
    m_OpenFullPlan();
    const CMPoint ptStart = m_Extra()->m_GetStart(), ptEnd = m_Extra()->m_GetEnd();
    ASSERT_NE(m_Stairs(), nullptr);
    const CMPoint ptStairs = m_Stairs()->m_GetPos();
    // The extra wall runs 1200 mm down the screen from its start.
    const CZORMapping& mapping = *m_Interface().m_GetMapping();
    const CSize down = mapping.m_WorldToScreen(ptEnd) - mapping.m_WorldToScreen(ptStart);
    ASSERT_EQ(down.cx, 0);
    ASSERT_GT(down.cy, 0);
    m_PressSub(L"Rotate", L"RotateCurrentFloorClockwise");
    EXPECT_EQ(m_LastStep(), "Rotate plan");
    // Clockwise as the user sees it, the y axis pointing down the screen:
    // (x, y) becomes (-y, x), and the wall that ran down now runs left.
    EXPECT_EQ(m_Extra()->m_GetStart(), CMPoint(-ptStart.y, ptStart.x));
    EXPECT_EQ(m_Extra()->m_GetEnd(), CMPoint(-ptEnd.y, ptEnd.x));
    const CSize turned = m_Interface().m_GetMapping()->m_WorldToScreen(m_Extra()->m_GetEnd()) -
                          m_Interface().m_GetMapping()->m_WorldToScreen(m_Extra()->m_GetStart());
    EXPECT_LT(turned.cx, 0) << "the wall that ran down the screen runs left after a clockwise turn";
    EXPECT_EQ(turned.cy, 0);
    ASSERT_NE(m_Stairs(), nullptr);
    EXPECT_EQ(m_Stairs()->m_GetPos(), CMPoint(-ptStairs.y, ptStairs.x));
}

TEST_F(PlanTurnsTest, FourQuarterTurnsOrTwoFlipsGiveThePlanBack)
{
    m_OpenFullPlan();
    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(m_CurvedWalls(), 1);
    const struct {
        const wchar_t* button;
        const wchar_t* element;
        int nTimes;
    } cases[] = {
        {L"Rotate", L"RotateCurrentFloorClockwise", 4},
        {L"Rotate", L"RotateAllFloorsAnti", 4},
        {L"FlipHorizontal", L"FlipHorizontalCurrentFloors", 2},
        {L"FlipVertical", L"FlipVerticalAllFloors", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(c.element)));
        for (int i = 0; i < c.nTimes; ++i) {
            m_PressSub(c.button, c.element);
            EXPECT_EQ(m_CurvedWalls(), 1) << "the curve turns with its wall";
            if (i + 1 < c.nTimes) {
                EXPECT_NE(m_Data().m_WritePlanBytes(), before) << "turned " << i + 1;
            }
        }
        EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
    }
}

TEST_F(PlanTurnsTest, ARenamedRoomsMeasuresStayWhereTwoFlipsFindThem)
{
    // A room renamed with a long name: its title takes more lines, and the
    // measures that cross at the title move with the rename, not at the
    // next flip.
    m_OpenAddressedPlan(1);
    // The plan read back and painted, as an opened plan is.
    m_ReadBack();
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_GetRoom(0);
    ASSERT_NE(pRoom, nullptr);
    ASSERT_GT(pRoom->m_GetNamedAreaCount(), 0);
    pRoom->m_GetNamedArea(0)->m_RenameFromDialog(&m_Interface(), CString(L"Garden Room Extension"));
    m_Run();
    m_App().m_Update();
    m_Paint(canvas);
    ShowMainBottomToolbar(pRoot);
    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    ASSERT_FALSE(before.empty());
    for (const wchar_t* pszElement : {L"FlipVerticalAllFloors", L"FlipVerticalAllFloors"})
        m_PressSub(L"FlipVertical", pszElement);
    EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
}

TEST_F(PlanTurnsTest, AFlipOrATurnKeepsABayWindowsArea)
{
    // A bay or bow window placed from the palette adds the floor it stands
    // out over to its room's area. A mirror or a quarter turn moves the
    // room without changing its size, so every room measures as before
    // once the plan is rebuilt, as after every command.
    for (const wchar_t* pszItem : {L"windowBay", L"windowBow"}) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(pszItem)));
        m_OpenAddressedPlan(1);
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Paint(canvas);
        CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_GetRoom(0);
        ASSERT_NE(pRoom, nullptr);
        const int64_t nFloorOnly = pRoom->m_GetArea(1);
        ASSERT_TRUE(m_ChooseFromPalette(canvas, L"window_normal", pszItem));
        ASSERT_NE(m_Interface().m_GetItemToAdd(), nullptr);
        const CWall* pWall = pRoom->m_GetWall(0);
        const CPoint at = m_Interface().m_GetMapping()->m_WorldToScreen(pWall->m_GetPointAt(pWall->m_GetLength() / 2));
        m_Interface().m_OnMouseMove(at, false);
        m_Tap(at);
        m_Run();
        m_App().m_Update();
        pRoom = m_Data().m_GetCurrentFloor()->m_GetRoom(0);
        const int64_t nWithBay = pRoom->m_GetArea(7);
        ASSERT_GT(nWithBay, nFloorOnly) << "the window stands out over the floor";
        ShowMainBottomToolbar(pRoot);
        const struct {
            const wchar_t* button;
            const wchar_t* element;
        } cases[] = {
            {L"FlipHorizontal", L"FlipHorizontalCurrentFloors"},
            {L"FlipVertical", L"FlipVerticalAllFloors"},
            {L"Rotate", L"RotateCurrentFloorClockwise"},
            {L"FlipHorizontal", L"FlipHorizontalCurrentFloors"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(Text::m_ToUtf8(CString(c.element)));
            m_PressSub(c.button, c.element);
            EXPECT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoom(0)->m_GetArea(7), nWithBay);
        }
    }
}

TEST_F(PlanTurnsTest, ATitleDraggedOffThePlanTakesItsMeasuresAlongSoTwoFlipsGiveThePlanBack)
{
    // The room's title dragged by its sizes far up and to the left of the
    // room, as a hand drags it onto the toolbars: it stops 500 beyond the
    // room's bounds each way, and the measures that cross at it go with
    // it at the drop, not at the next flip.
    m_OpenAddressedPlan(1);
    m_ReadBack();
    CRoom* pRoom = m_Data().m_GetCurrentFloor()->m_GetRoom(0);
    ASSERT_NE(pRoom, nullptr);
    CRoomItemTitleRoom* pTitle = pRoom->m_GetFirstNamedArea()->m_GetTitleItem();
    testsupport::TestUser user(m_App(), m_Interface());
    user.layoutPaintRebuild();
    CMRect rcSizes = pTitle->m_GetPartRect(31);
    rcSizes.m_NormalizeRect();
    ASSERT_FALSE(rcSizes.m_IsRectNull());
    const CPoint from = m_Interface().m_GetMapping()->m_WorldToScreen(rcSizes.m_CenterPoint());
    const int nSteps = m_StepCount();
    user.press(from.x, from.y);
    ASSERT_NE(m_Interface().m_GetTracker(), nullptr);
    for (int i = 1; i <= 4; ++i) {
        m_App().clock.advance(20);
        user.move(from.x - from.x * i / 4, from.y - from.y * i / 4, true);
        if (i == 2)
            user.layoutPaintRebuild();
    }
    user.release(0, 0);
    m_Run();
    ASSERT_EQ(m_StepCount(), nSteps + 1);
    EXPECT_EQ(m_LastStep(), "Moved title");
    CMRect rcRoom = pRoom->m_GetBounds();
    rcRoom.m_NormalizeRect();
    EXPECT_EQ(pTitle->m_GetPos(), CMPoint(rcRoom.left - 500, rcRoom.top - 500));

    ShowMainBottomToolbar(pRoot);
    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    ASSERT_FALSE(before.empty());
    for (const auto& [pszButton, pszElement] :
         {std::pair{L"FlipVertical", L"FlipVerticalAllFloors"}, std::pair{L"FlipHorizontal", L"FlipHorizontalCurrentFloors"}}) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(pszElement)));
        m_PressSub(pszButton, pszElement);
        EXPECT_NE(m_Data().m_WritePlanBytes(), before);
        m_PressSub(pszButton, pszElement);
        EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
    }
}

TEST_F(PlanTurnsTest, AFlipHandsATypedLengthsExcessToTheSectionAtTheWallsOtherEnd)
{
    // A lounge drawn 6958 wide and 6000 deep, its right wall typed 6940 (so
    // its left wall, the one vertical wall without a typed length, is
    // given 6940 too), and a dining room 4000 by 3000 beyond a 100 wall
    // against the lower half of the lounge's right wall. That wall is cut
    // into an outside stretch (0 to 3000 down from its start) and one
    // against the dining room (3000 to 6000), and the 940 typed beyond its
    // drawing belongs to its last section, the shared one. A flip turns
    // every wall round: the outside stretch is then the last section and
    // takes the 940, and half the 100 wall along it, 940 x 100 / 2 =
    // 47000 mm², leaves the floor's area.
    //   lounge 6958 x 6940 = 48288520, its half of the shared wall
    //   (3000 + 940) x 100 / 2 = 197000; dining room 4000 x 3000 =
    //   12000000, its half 3000 x 100 / 2 = 150000: 60635520 mm².
    //   Flipped, the lounge's half is 150000: 60588520 mm².
    //   60635520 / 1e6 = 60.64 and x 0.03937² / 144 = 652.67 sq. feet;
    //   60588520 / 1e6 = 60.59 and 652.17 sq. feet.
    // Typed on the dining room's left wall instead (3500, and so 3500 for
    // its right wall), the excess is on a wall of one section, the same
    // section after a flip: 6958 x 6000 + 3000 x 100 / 2 + 4000 x 3500 +
    // 3500 x 100 / 2 = 56073000 mm², 56.07 and 603.56 sq. feet, both ways.
    const struct {
        int nLoungeTyped;
        int nDiningTyped;
        const wchar_t* pszBefore;
        const wchar_t* pszFlipped;
    } cases[] = {
        {6940, 0, L"Approx. 60.6 sq. metres (652.7 sq. feet)", L"Approx. 60.6 sq. metres (652.2 sq. feet)"},
        {0, 3500, L"Approx. 56.1 sq. metres (603.6 sq. feet)", L"Approx. 56.1 sq. metres (603.6 sq. feet)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLoungeTyped);
        CFloor* pFloor = m_OpenPlan(0);
        m_Data().m_SetFPShowsMetres(1);
        m_Data().m_SetFPShowsFeet(1);
        CZORMapping* pMapping = m_Interface().m_GetMapping();
        CRoom* pLounge = m_AddRoom(pFloor, {{0, 0}, {6958, 0}, {6958, 6000}, {0, 6000}});
        CRoom* pDining = m_AddRoom(pFloor, {{7058, 3000}, {11058, 3000}, {11058, 6000}, {7058, 6000}});
        if (c.nLoungeTyped > 0)
            pLounge->m_GetWall(1)->m_GetNormalWall()->m_SetEnteredLength(CMPoint(), c.nLoungeTyped, 100, false, false);
        if (c.nDiningTyped > 0)
            pDining->m_GetWall(3)->m_GetNormalWall()->m_SetEnteredLength(CMPoint(), c.nDiningTyped, 100, false, false);
        Quorin::RoomCalculatorEditor calculator;
        pFloor->m_RecalculateAllRooms(&calculator, false, pMapping);
        m_ReadBack();
        ShowMainBottomToolbar(pRoot);
        const CNormalWall* pRight = m_Data().m_GetCurrentFloor()->m_GetRoom(0)->m_GetWall(1)->m_GetNormalWall();
        ASSERT_EQ(pRight->m_GetSectionCount(), 2);
        EXPECT_EQ(pRight->m_GetSection(1)->m_GetStart(), 3000);
        EXPECT_NE(pRight->m_GetSection(1)->m_GetAdjoiningWall(), nullptr);

        const std::string strCase = c.nLoungeTyped > 0 ? "lounge" : "dining";
        EXPECT_EQ(m_FloorAreaLine((strCase + "-before").c_str()), c.pszBefore);
        m_PressSub(L"FlipHorizontal", L"FlipHorizontalCurrentFloors");
        EXPECT_EQ(m_LastStep(), "Flip floor");
        EXPECT_EQ(m_FloorAreaLine((strCase + "-flipped").c_str()), c.pszFlipped);
        m_PressSub(L"FlipVertical", L"FlipVerticalAllFloors");
        EXPECT_EQ(m_FloorAreaLine((strCase + "-turned").c_str()), c.pszBefore)
            << "two flips turn the wall round twice";
        m_PressSub(L"FlipVertical", L"FlipVerticalAllFloors");
        EXPECT_EQ(m_FloorAreaLine((strCase + "-flipped-again").c_str()), c.pszFlipped);
    }
}

TEST_F(PlanTurnsTest, TwoFlipsGiveBackTheDoorOfACupboardOnASlantingWall)
{
    // A room turned so that no wall runs along an axis, and a single
    // cupboard tapped from the palette onto the middle of one of its walls.
    // A flip mirrors the door along the cupboard's front wall, and the
    // recalculation then lays the cupboard's walls again from the mirrored
    // wall: they must come out the mirror image of those before to the
    // millimetre. (On this 2999 x 1003 side the front wall is 940 long;
    // its ends, turned by the wall's angle and rounded point by point, would
    // come out 939 apart upside down.)
    CFloor* pFloor = m_OpenAddressedPlan(0);
    CRoom* pRoom = pFloor->m_AddNewRoom();
    pRoom->m_MakeSquare(&m_Data(), m_Interface().m_GetMapping(), CMPoint(1000, 1000), CMVector(2999, 1003));
    m_ReadBack();
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    ASSERT_TRUE(m_ChooseFromPalette(canvas, L"cupboard", L"cupboardSingle"));
    const CWall* pWall = m_Data().m_GetCurrentFloor()->m_GetRoom(0)->m_GetWall(0);
    ASSERT_EQ(pWall->m_GetDirection(), CMVector(2999, 1003));
    const CPoint at = m_Interface().m_GetMapping()->m_WorldToScreen(pWall->m_GetPointAt(pWall->m_GetLength() / 2));
    m_Interface().m_OnMouseMove(at, false);
    m_Tap(at);
    m_Run();
    m_App().m_Update();

    // The cupboard's door, on its front wall: where it stands and the ends
    // of that wall.
    struct DoorPlace {
        CMPoint ptStart, ptEnd;
        int nLength = 0;
        int nPos = 0;
    };
    const auto door = [this]() -> std::optional<DoorPlace> {
        for (const auto& pItem : m_Data().m_GetCurrentFloor()->m_GetRoom(0)->m_GetItems())
            if (pItem->m_GetItemKind() == ItemKind::kDoor && pItem->m_GetWall() != nullptr &&
                pItem->m_GetWall()->m_IsExtraWall()) {
                const CWall* pFront = pItem->m_GetWall();
                return DoorPlace{pFront->m_GetStart(), pFront->m_GetEnd(), pFront->m_GetLength(), pItem->m_GetWallPos()};
            }
        return std::nullopt;
    };
    const std::optional<DoorPlace> placed = door();
    ASSERT_TRUE(placed.has_value()) << "the cupboard and its door stand on the slanting wall";
    ASSERT_FALSE((placed->ptEnd - placed->ptStart).m_IsAxisAligned());

    ShowMainBottomToolbar(pRoot);
    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    ASSERT_FALSE(before.empty());
    for (const auto& [pszButton, pszElement, bY] :
         {std::tuple{L"FlipVertical", L"FlipVerticalAllFloors", true},
          std::tuple{L"FlipHorizontal", L"FlipHorizontalCurrentFloors", false}}) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(pszElement)));
        m_PressSub(pszButton, pszElement);
        // Once mirrored, the front wall is the old one's mirror image, run
        // the other way, and the door stands as far from its new start as
        // it stood from its old end.
        const std::optional<DoorPlace> flipped = door();
        ASSERT_TRUE(flipped.has_value());
        const auto mirror = [bY](CMPoint pt) { return bY ? CMPoint(pt.x, -pt.y) : CMPoint(-pt.x, pt.y); };
        EXPECT_EQ(flipped->ptStart, mirror(placed->ptEnd));
        EXPECT_EQ(flipped->ptEnd, mirror(placed->ptStart));
        EXPECT_EQ(flipped->nLength, placed->nLength);
        EXPECT_EQ(flipped->nPos, placed->nLength - placed->nPos);
        m_PressSub(pszButton, pszElement);
        EXPECT_EQ(m_Data().m_WritePlanBytes(), before);
    }
}
