// Rooms drawn against an existing wall, as a surveyor draws them: the wall's
// menu "Create room", then the start at an end of the wall (T or B) or a tap
// in the middle of it, the walls dragged out in view pixels or typed on the
// pad, and Enter. The first room is the plan's 2 m square from (0, 0) to
// (-2000, -2000); the main wall is its right-hand wall, whose inner face
// runs along x = 0, so the new room's face lies on x = the wall's thickness.

#include "CreatorAppFixture.h"

#include "app/UndoData.h"
#include "drawing/ClickList.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "editing/RoomCalculatorEditor.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "menus/Menu.h"
#include "menus/TestMenuContent.h"
#include "roomcreator/RCChosenNumberPad.h"
#include "app/UIRootBase.h"
#include "model/NormalWall.h"
#include "model/WallSection.h"
#include "support/TestCanvas.h"
#include "support/TestUser.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using rcapp::CreatorAppFixture;
using rcapp::Text;
using Strings = std::vector<std::string>;

namespace {

class RoomAgainstWall : public CreatorAppFixture {
protected:
    void TearDown() override
    {
        user.reset();
        CreatorAppFixture::TearDown();
    }
    // The plan's first room, its right-hand wall's section nThickness
    // thick, shown at 10 mm a pixel.
    virtual void m_Open(int nThickness)
    {
        m_NewPlan();
        m_Creator()->m_Complete();
        m_Settle();
        ASSERT_EQ(m_Floor()->m_GetRoomCount(), 1);
        ASSERT_EQ(m_Creator(), nullptr);
        pWall = m_WallAtX(0);
        ASSERT_NE(pWall, nullptr);
        for (int i = 0; i < pWall->m_GetSectionCount(); ++i)
            pWall->m_GetSection(i)->m_SetThickness(nThickness);
        Quorin::RoomCalculatorEditor calculator;
        m_Floor()->m_RecalculateAllRooms(&calculator, false, &m_Mapping());
        m_Interface().m_SaveUndo();
        m_Mapping().m_SetBaseScale(0.1);
        m_Mapping().m_SetZoom(1.0);
        m_Mapping().m_SetOrigin(CMPoint(500, -1000));
        m_Mapping().m_SetOffset(CPoint(512, 340));
        user = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        m_Look();
    }
    // m_Open, then "Create room" on the wall 700 mm along and T: the room
    // starts at the wall's top end.
    void m_StartAtTopEnd(int nThickness)
    {
        m_Open(nThickness);
        ASSERT_FALSE(HasFatalFailure());
        m_CreateRoomOnWall(700);
        ASSERT_FALSE(HasFatalFailure());
        user->key(u'T');
        m_Settle();
        m_Look();
    }
    CNormalWall* m_WallAtX(int x)
    {
        for (const auto& p : m_Floor()->m_GetRoom(0)->m_GetWalls())
            if (p->m_GetStart().x == x && p->m_GetEnd().x == x)
                return p->m_GetNormalWall();
        return nullptr;
    }
    void m_Look() { user->layoutPaintRebuild(); }
    void m_Click(const CPoint& pt)
    {
        m_Look();
        user->click(pt.x, pt.y);
        m_Settle();
        m_Look();
    }
    void m_Drag(const CPoint& from, const CPoint& to)
    {
        m_Look();
        user->press(from.x, from.y);
        m_Advance(20);
        user->move((from.x + to.x) / 2, (from.y + to.y) / 2, true);
        m_Advance(20);
        user->move(to.x, to.y, true);
        m_Advance(20);
        user->release(to.x, to.y);
        m_Settle();
        m_Look();
    }
    // The wall's band at the offset along it (from its start at (0, -2000)).
    CPoint m_OnWall(int nOffset)
    {
        return m_View(pWall->m_GetPointAt(nOffset) + pWall->m_GetNormal(pWall->m_GetMaxThickness() / 2));
    }
    Quorin::Menu* m_Menu() { return dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu()); }
    // The wall's menu, its "Create room".
    void m_CreateRoomOnWall(int nOffset)
    {
        m_Click(m_OnWall(nOffset));
        Quorin::Menu* pMenu = m_Menu();
        ASSERT_NE(pMenu, nullptr);
        const std::vector<std::wstring> rows = RowTexts(*pMenu->m_GetContent());
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows.front(), L"Create room");
        m_Look();
        m_Click(pMenu->m_GetRowRect(&m_Mapping(), 0).CenterPoint());
        ASSERT_NE(m_Creator(), nullptr);
        ASSERT_TRUE(m_Creator()->m_HasStartWall());
    }
    // A handle dragged so that the corner it moves lands on the plan point:
    // the pointer runs 60 pixels on beyond it, as the corner
    // trails the pointer from the last corner by that much.
    void m_DragCornerTo(const CPoint& ptHandle, const CMPoint& ptFrom, const CMPoint& ptCorner)
    {
        const CMPoint ptPointer = ptCorner + CMVector(ptCorner - ptFrom, m_Mapping().m_ScreenToWorldLength(60));
        m_Drag(ptHandle, m_View(ptPointer));
    }
    void m_Type(const std::u16string& text)
    {
        for (const char16_t c : text)
            user->key(c);
        user->keyCode(TestKeys::kReturn);
        m_Settle();
        m_Look();
    }
    CMPoint m_LastCorner() { return m_Creator()->m_ChosenCorners.m_GetLastReal()->m_GetPoint(); }
    // The new room's inner corners, sorted.
    Strings m_NewRoomCorners()
    {
        if (m_Floor()->m_GetRoomCount() != 2)
            return {};
        Strings corners = InnerCorners(*m_Floor()->m_GetRoom(1));
        std::sort(corners.begin(), corners.end());
        return corners;
    }
    static Strings Sorted(Strings s)
    {
        std::sort(s.begin(), s.end());
        return s;
    }
    static std::string At(int x, int y) { return Text(CMPoint(x, y)); }

    CNormalWall* pWall = nullptr;
    std::unique_ptr<testsupport::TestUser> user;
};

} // namespace

TEST_F(RoomAgainstWall, FromASpanEndOrMidWallInBothDirectionsByPointerOrTypedTheFaceLiesOnTheWallsFace)
{
    enum Start { kTop, kBottom, kMidForward, kMidBackward };
    const char* const names[] = {"T at the top end", "B at the bottom end", "mid-wall, on along the wall",
                                 "mid-wall, back along the wall"};
    for (const int t : {100, 200, 300}) {
        for (const Start start : {kTop, kBottom, kMidForward, kMidBackward}) {
            for (const bool bTyped : {false, true}) {
                SCOPED_TRACE(testing::Message() << t << " mm, " << names[start] << (bTyped ? ", typed" : ", pointer"));
                TearDown();
                SetUp();
                m_Open(t);
                const int nOffset = start == kMidForward ? 500 : start == kMidBackward ? 1500 : 700;
                m_CreateRoomOnWall(nOffset);
                ASSERT_FALSE(HasFatalFailure());
                // The main wall's centre runs along x = t / 2; the new walls
                // are 100 thick.
                const int c = t / 2;
                // The room's corners, worked out by hand: the face on x = t.
                Strings expected;
                int64_t nArea = 0;
                if (start == kTop) {
                    // Right 2000 along the top wall's line, down 1500.
                    user->key(u'T');
                    m_Settle();
                    m_Look();
                    ASSERT_EQ(Text(m_Creator()->m_ChosenCorners.m_GetFirstReal()->m_GetPoint()), At(c, -2050));
                    if (bTyped) {
                        m_Type(u"2");
                        m_Click(m_Creator()->m_rcMainGrabber.CenterPoint());
                        m_Type(u"1.5");
                    } else {
                        m_DragCornerTo(m_Creator()->m_rcDraggerHandle.CenterPoint(), CMPoint(c, -2050),
                                       CMPoint(t + 2050, -2050));
                        m_DragCornerTo(m_Creator()->m_rcMainGrabber.CenterPoint(), m_LastCorner(),
                                       CMPoint(t + 2050, -450));
                    }
                    expected = {At(t, -2000), At(t + 2000, -2000), At(t + 2000, -500), At(t, -500)};
                    nArea = 2000LL * 1500;
                } else if (start == kBottom) {
                    user->key(u'B');
                    m_Settle();
                    m_Look();
                    ASSERT_EQ(Text(m_Creator()->m_ChosenCorners.m_GetFirstReal()->m_GetPoint()), At(c, 50));
                    if (bTyped) {
                        m_Type(u"2");
                        m_Click(m_Creator()->m_rcMainGrabber.CenterPoint());
                        m_Type(u"1.5");
                    } else {
                        m_DragCornerTo(m_Creator()->m_rcDraggerHandle.CenterPoint(), CMPoint(c, 50),
                                       CMPoint(t + 2050, 50));
                        m_DragCornerTo(m_Creator()->m_rcMainGrabber.CenterPoint(), m_LastCorner(),
                                       CMPoint(t + 2050, -1550));
                    }
                    expected = {At(t, 0), At(t + 2000, 0), At(t + 2000, -1500), At(t, -1500)};
                    nArea = 2000LL * 1500;
                } else {
                    // A tap on the wall, its grabber dragged 1000 along it,
                    // then 2500 into the room.
                    const bool bForward = start == kMidForward;
                    const int y0 = nOffset - 2000;
                    const int s = bForward ? 1 : -1;
                    m_Click(m_OnWall(nOffset));
                    ASSERT_EQ(m_Corners(), Strings{At(c, y0)});
                    const CRect rcGrabber = bForward ? m_Creator()->m_rcMainGrabber : m_Creator()->m_rcReverseGrabber;
                    ASSERT_FALSE(rcGrabber.IsRectNull());
                    const CMPoint ptSecond(c, y0 + s * 1100);
                    m_DragCornerTo(rcGrabber.CenterPoint(), CMPoint(c, y0), bTyped ? ptSecond + CMVector(0, s * 130) : ptSecond);
                    if (bTyped) {
                        // Dragged 130 mm too far, then typed.
                        m_Type(u"1");
                        m_Click(m_Creator()->m_rcMainGrabber.CenterPoint());
                        m_Type(u"2.5");
                    } else {
                        m_DragCornerTo(m_Creator()->m_rcMainGrabber.CenterPoint(), m_LastCorner(),
                                       CMPoint(t + 2550, ptSecond.y));
                    }
                    const int yNear = y0 + s * 50;
                    const int yFar = y0 + s * 1050;
                    expected = {At(t, yNear), At(t, yFar), At(t + 2500, yFar), At(t + 2500, yNear)};
                    nArea = 2500LL * 1000;
                }
                user->keyCode(TestKeys::kReturn);
                m_Settle();
                ASSERT_EQ(m_Floor()->m_GetRoomCount(), 2);
                EXPECT_EQ(m_Creator(), nullptr);
                EXPECT_EQ(m_NewRoomCorners(), Sorted(expected));
                EXPECT_EQ(m_Floor()->m_GetRoom(1)->m_GetArea(1), nArea);
                EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), CString(L"Create room"));
            }
        }
    }
}

// The pad and the side page follow the corners when keys change them, and
// Undo lays the side page out again for the corners left.
TEST_F(RoomAgainstWall, ThePadFollowsTheCornersAndUndoLaysTheSidePageOutAgain)
{
    m_Open(200);
    m_CreateRoomOnWall(500);
    ASSERT_FALSE(HasFatalFailure());
    m_Click(m_OnWall(500));
    m_DragCornerTo(m_Creator()->m_rcMainGrabber.CenterPoint(), CMPoint(100, -1500), CMPoint(100, -400));
    CRoomCreator_Edit& c = *m_Creator();
    const auto pageSet = [this] { return rcapp::Narrow(m_Interface().m_GetUIRoot()->m_GetExtraPageSet()); };
    const auto padCorner = [this, &c]() -> const CRCChosenCorner* {
        auto* pPad = dynamic_cast<Quorin::RCChosenNumberPad*>(m_Interface().m_GetMenu());
        return pPad != nullptr ? c.m_GetNumberPadCorner() : nullptr;
    };
    // The first wall runs along the main wall: its pad is open, the side
    // page offers the quick room.
    ASSERT_EQ(m_Corners(), Strings{At(100, -400)});
    ASSERT_EQ(padCorner(), &c.m_ChosenCorners.m_GetFirst());
    EXPECT_NE(pageSet().find("roomcreator_quickroom"), std::string::npos) << pageSet();

    // A key adds the next wall: the pad sizes it, the page previews.
    user->keyCode(TestKeys::kRight);
    m_Settle();
    m_Look();
    ASSERT_EQ(c.m_ChosenCorners.m_CountReal(), 2);
    const CRCChosenCorner* pSecond = &c.m_ChosenCorners.m_GetAt(c.m_ChosenCorners.m_GetPreviousIndex(
        c.m_ChosenCorners.m_GetLastRealIndex()));
    EXPECT_EQ(padCorner(), pSecond);
    EXPECT_NE(pageSet().find("roomcreator_preview"), std::string::npos) << pageSet();

    // Undo takes it back: the page offers the quick room again, the pad
    // sizes the first wall.
    user->key(u'z', TestKeys::kControlMask);
    m_Settle();
    m_Look();
    ASSERT_EQ(m_Corners(), Strings{At(100, -400)});
    EXPECT_EQ(padCorner(), &c.m_ChosenCorners.m_GetFirst());
    EXPECT_NE(pageSet().find("roomcreator_quickroom"), std::string::npos) << pageSet();

    // Delete does the same through the corners' change.
    user->keyCode(TestKeys::kRight);
    m_Settle();
    ASSERT_EQ(c.m_ChosenCorners.m_CountReal(), 2);
    user->keyCode(TestKeys::kDelete);
    m_Settle();
    m_Look();
    ASSERT_EQ(m_Corners(), Strings{At(100, -400)});
    EXPECT_EQ(padCorner(), &c.m_ChosenCorners.m_GetFirst()) << "the pad is shown again, not closed";
}

// A wall dragged to a length just off a whole metre is pulled onto it while
// 100 mm take fewer than 20 pixels; zoomed in further it keeps its length.
TEST_F(RoomAgainstWall, ADragJustPastAWholeMetreSnapsOntoItUnlessZoomedIn)
{
    const struct {
        double dZoom;
        int nLength;
    } cases[] = {{1.0, 3000}, {2.0, 3010}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.dZoom);
        TearDown();
        SetUp();
        m_Open(100);
        m_CreateRoomOnWall(700);
        ASSERT_FALSE(HasFatalFailure());
        user->key(u'T');
        m_Settle();
        // 10 and 20 pixels to 100 mm, the room in the view.
        m_Mapping().m_SetZoom(k.dZoom);
        m_Mapping().m_SetOrigin(CMPoint(1500, -1000));
        m_Look();
        ASSERT_EQ(m_Mapping().m_WorldToScreenLength(100), static_cast<int>(10 * k.dZoom));
        // The first wall's inner face from (100, -2000): 3010 long when its
        // corner lands at x = 3160.
        m_DragCornerTo(m_Creator()->m_rcDraggerHandle.CenterPoint(), CMPoint(50, -2050), CMPoint(3160, -2050));
        const CRCChosenCornerList& list = m_Creator()->m_ChosenCorners;
        ASSERT_EQ(list.m_CountReal(), 2);
        const CRCChosenCorner& first = list.m_GetAt(list.m_GetFirstRealIndex());
        EXPECT_EQ(Text(first.m_ptInner), At(100, -2000));
        EXPECT_EQ(first.m_nShownLength, k.nLength);
        EXPECT_EQ(Text(list.m_GetLastReal()->m_ptInner), At(100 + k.nLength, -2000));
    }
}

// The side page's "Auto-Complete" preview shows the room "Complete" would
// make: the drawn walls and the walls still to come over the room's fill,
// on white, the floor in dark grey.
TEST_F(RoomAgainstWall, ThePreviewPanelShowsTheRoomCompleteWouldMake)
{
    ASSERT_NO_FATAL_FAILURE(m_StartAtTopEnd(200));
    m_Type(u"2");
    m_Click(m_Creator()->m_rcMainGrabber.CenterPoint());
    m_Type(u"1.5");
    ASSERT_EQ(m_Creator()->m_GetPageName(), L"roomcreator_preview");
    // The preview fades in on the animation timer: by a second it is whole.
    for (int i = 0; i < 40; ++i) {
        m_Advance(30);
        m_App().m_Update();
    }
    ASSERT_GE(m_Creator()->m_dPreviewAlpha, 1.0);
    m_Look();
    CRect rc;
    ASSERT_TRUE(m_Interface().m_HasExtraToolbarElement(CString(L"rectRCPreview"), &rc));
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "roomcreator";
    std::filesystem::create_directories(dir);
    cairo_surface_write_to_png(cairo_get_target(user->canvas().context()), (dir / "preview_from_wall.png").c_str());
    ASSERT_GT(rc.Width(), 100);
    const testsupport::TestCanvas& canvas = user->canvas();
    // The page may run off the view's bottom: only what is painted counts.
    const int nBottom = std::min<int>(rc.bottom, 685);
    ASSERT_GT(nBottom - rc.top, 100);
    // White inside the rectangle's top corners.
    EXPECT_EQ(canvas.pixel(rc.left + 2, rc.top + 2), 0xFFFFFF);
    EXPECT_EQ(canvas.pixel(rc.right - 3, rc.top + 2), 0xFFFFFF);
    // The room fitted in the middle: the new room's floor lies about the
    // centre of what the preview fits (the drawn corners, the walls to come
    // and the main wall's face).
    EXPECT_EQ(canvas.pixel(rc.CenterPoint().x, rc.CenterPoint().y), 0x64C8C8);
    // Walls in their colour and the floor in dark grey somewhere in it.
    int nWall = 0, nFloor = 0;
    for (int y = rc.top; y < nBottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) {
            nWall += canvas.pixel(x, y) == 0x882222;
            nFloor += canvas.pixel(x, y) == 0x404040;
        }
    EXPECT_GT(nWall, 50);
    EXPECT_GT(nFloor, 50);
}

// The completion decides from the lines the creator itself made on the
// plan: the span, the trial line along the main wall and the corners' face
// points.
TEST_F(RoomAgainstWall, TheCompletionWorksFromTheCreatorsOwnLines)
{
    const auto completion = [this](std::string& added) {
        CString message;
        const bool bSuccess = m_Creator()->m_WorkOutCompletion(&message);
        added.clear();
        for (const CMPoint& pt : m_Creator()->m_GetCompletion().m_GetAddedCorners())
            added += (added.empty() ? "" : " ") + Text(pt);
        return std::string(bSuccess ? "" : "failed: ") + rcapp::Narrow(message);
    };
    std::string added;

    // From the top end, one wall of 2 m: the room takes the whole wall.
    ASSERT_NO_FATAL_FAILURE(m_StartAtTopEnd(200));
    m_Type(u"2");
    EXPECT_EQ(completion(added), "Using the whole main wall. Two corners, create two more");
    EXPECT_EQ(added, "2200,0 200,0");
    // The trial line runs down the main wall's face from the bottom end,
    // where the room comes back, to the first corner's inner point.
    EXPECT_EQ(Text(m_Creator()->m_lineTrialInner.m_ptStart), "200,0");
    EXPECT_EQ(Text(m_Creator()->m_lineTrialInner.m_GetEndPoint()), "200,-2000");

    // A second wall of 1.5 m: one corner back on the main wall.
    m_Click(m_Creator()->m_rcMainGrabber.CenterPoint());
    m_Type(u"1.5");
    EXPECT_EQ(completion(added), "Using the whole main wall. Add one new corner");
    EXPECT_EQ(added, "200,-500");

    // Started mid-wall and drawn along it: the first corner marks the start
    // of the part of the wall used, the room squares off back to it.
    TearDown();
    SetUp();
    m_Open(200);
    m_CreateRoomOnWall(500);
    ASSERT_FALSE(HasFatalFailure());
    m_Click(m_OnWall(500));
    m_DragCornerTo(m_Creator()->m_rcMainGrabber.CenterPoint(), CMPoint(100, -1500), CMPoint(100, -400));
    EXPECT_EQ(completion(added), "failed: Not enough real corners");
    m_DragCornerTo(m_Creator()->m_rcMainGrabber.CenterPoint(), m_LastCorner(), CMPoint(2750, -400));
    EXPECT_EQ(completion(added), "User defined start of main wall. Only two points, need one corner");
    EXPECT_EQ(added, "2700,-1450");
}

// Against a 300 mm wall, started at its top end so that the room spans the
// whole wall, with a size typed on the pad but not yet entered: Right
// enters it and adds the next wall; then the grabber drawn at the new last
// corner takes a press, and a release 2 pixels on is a tap that adds a wall;
// Right adds one more.
TEST_F(RoomAgainstWall, WithASizeTypedOnThePadRightAndAGrabberTapAddWalls)
{
    ASSERT_NO_FATAL_FAILURE(m_StartAtTopEnd(300));
    CRoomCreator_Edit& c = *m_Creator();
    ASSERT_EQ(c.m_ChosenCorners.m_CountReal(), 2);
    user->key(u'1');
    m_Settle();
    m_Look();
    ASSERT_NE(m_Interface().m_GetMenu(), nullptr);
    ASSERT_EQ(m_Interface().m_GetMenu()->m_GetText(), CString(L"1"));

    user->keyCode(TestKeys::kRight);
    m_Settle();
    m_Look();
    EXPECT_EQ(c.m_ChosenCorners.m_CountReal(), 3) << "Right added a wall";
    EXPECT_TRUE(m_Interface().m_GetMenu() == nullptr || m_Interface().m_GetMenu()->m_GetText().IsEmpty())
        << "the typed size was entered";
    // The first wall is the metre typed: its inner face runs from the main
    // wall's face (x = 300) to x = 1300.
    ASSERT_EQ(m_Creator(), &c);
    const CRCChosenCorner& first = *c.m_ChosenCorners.m_GetFirstReal();
    EXPECT_EQ(first.m_nUserSize, 1000);

    // The grabber as drawn, pressed and released 2 pixels on.
    const CPoint ptGrabber = c.m_rcMainGrabber.CenterPoint();
    ASSERT_FALSE(c.m_rcMainGrabber.IsRectNull());
    user->press(ptGrabber.x, ptGrabber.y);
    m_Advance(20);
    user->move(ptGrabber.x + 2, ptGrabber.y, true);
    m_Advance(20);
    user->release(ptGrabber.x + 2, ptGrabber.y);
    m_Settle();
    m_Look();
    EXPECT_EQ(c.m_ChosenCorners.m_CountReal(), 4) << "the tap on the grabber added a wall";

    user->keyCode(TestKeys::kRight);
    m_Settle();
    m_Look();
    EXPECT_EQ(c.m_ChosenCorners.m_CountReal(), 5) << "Right added a wall";
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "roomcreator";
    std::filesystem::create_directories(dir);
    cairo_surface_write_to_png(cairo_get_target(user->canvas().context()), (dir / "typed_then_grabbers.png").c_str());
}

namespace {

// The grabber's picture as a plain magenta square, so that the view's pixels
// show where a grabber is drawn.
constexpr int kGrabberColour = 0xFF00FF;

std::string GrabberPicture()
{
    cairo_surface_t* pSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 33, 33);
    cairo_t* pContext = cairo_create(pSurface);
    cairo_set_source_rgb(pContext, 1.0, 0.0, 1.0);
    cairo_paint(pContext);
    cairo_destroy(pContext);
    std::string bytes;
    cairo_surface_write_to_png_stream(
        pSurface,
        [](void* pClosure, const unsigned char* pData, unsigned int nLength) {
            static_cast<std::string*>(pClosure)->append(reinterpret_cast<const char*>(pData), nLength);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(pSurface);
    return bytes;
}

class RoomAgainstWallGrabbers : public RoomAgainstWall {
protected:
    // The picture goes into the plan's images folder once the program has
    // unpacked its own pictures there.
    void m_Open(int nThickness) override
    {
        RoomAgainstWall::m_Open(nThickness);
        const std::filesystem::path images = Text::m_ToUtf8(FileSystem::m_GetAppDataFolder() + L"/images");
        std::filesystem::create_directories(images);
        std::ofstream(images / "grabber.png", std::ios::binary) << GrabberPicture();
        m_Look();
    }
    // The grabbers' click items (main and reverse) after the last paint.
    std::vector<std::pair<int, CRect>> m_GrabberItems()
    {
        std::vector<std::pair<int, CRect>> items;
        CClickList* pList = m_Interface().m_GetClickList();
        for (size_t i = 0; i < pList->m_GetCount(); ++i) {
            const ClickItem* pItem = pList->m_GetAt(i);
            if (pItem->m_GetKind() == CRoomCreator_Edit::kPressMainGrabber
                || pItem->m_GetKind() == CRoomCreator_Edit::kPressReverseGrabber)
                items.emplace_back(pItem->m_GetKind(), pItem->m_GetRect(m_Mapping()));
        }
        return items;
    }
    // Every grabber pixel of the last paint lies in a grabber's click item,
    // and every grabber item shows the picture about its centre.
    void m_ExpectDrawnWhereTheyTakePresses()
    {
        const auto items = m_GrabberItems();
        const testsupport::TestCanvas& canvas = user->canvas();
        int nOutside = 0;
        CPoint ptOutside;
        cairo_surface_t* pSurface = cairo_get_target(canvas.context());
        const int nWidth = cairo_image_surface_get_width(pSurface);
        const int nHeight = cairo_image_surface_get_height(pSurface);
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x) {
                if (canvas.pixel(x, y) != kGrabberColour)
                    continue;
                const bool bInItem = std::any_of(items.begin(), items.end(),
                                                 [&](const auto& item) { return item.second.PtInRect(CPoint(x, y)); });
                if (!bInItem && nOutside++ == 0)
                    ptOutside = CPoint(x, y);
            }
        EXPECT_EQ(nOutside, 0) << "a grabber drawn where no item takes its press, first at " << ptOutside.x << ","
                               << ptOutside.y;
        // The picture (33 px square in a 40 px item) shows over at least a
        // third of the item: the angle sector drawn after it may cover part.
        for (const auto& item : items) {
            const CRect& rc = item.second;
            int nShown = 0;
            for (int y = std::max(0, int(rc.top)); y < std::min(nHeight, int(rc.bottom)); ++y)
                for (int x = std::max(0, int(rc.left)); x < std::min(nWidth, int(rc.right)); ++x)
                    nShown += canvas.pixel(x, y) == kGrabberColour ? 1 : 0;
            const CPoint c = rc.CenterPoint();
            EXPECT_GE(nShown * 3, rc.Width() * rc.Height())
                << "grabber " << item.first << " not drawn about " << c.x << "," << c.y;
        }
    }
    // Against the wall nThickness thick, from its top end down the whole
    // wall, then Right: one wall along the bottom, the internal thickness
    // and a metre on (the grabber's pixel centre may cost the millimetre);
    // its corner in ptFirst.
    void m_WholeWallThenRight(int nThickness, CMPoint& ptFirst)
    {
        ASSERT_NO_FATAL_FAILURE(m_StartAtTopEnd(nThickness));
        const int c = nThickness / 2;
        m_DragCornerTo(m_Creator()->m_rcDraggerHandle.CenterPoint(), CMPoint(c, -2050), CMPoint(c, 50));
        ASSERT_EQ(m_Corners(), Strings{At(c, 50)});
        user->keyCode(TestKeys::kRight);
        m_Settle();
        m_Look();
        ASSERT_EQ(m_Creator()->m_ChosenCorners.m_CountReal(), 2);
        ptFirst = m_LastCorner();
        ASSERT_EQ(ptFirst.y, 50);
        ASSERT_NEAR(ptFirst.x, c + 1100, 1);
    }
    // The rectangle of the grabber item of that kind; empty without one.
    CRect m_GrabberRect(int nKind)
    {
        for (const auto& item : m_GrabberItems())
            if (item.first == nKind)
                return item.second;
        return CRect();
    }
};

} // namespace

// Against a 300 mm wall, from its top end down the whole wall: the first
// wall lies on the main wall with its pad open, the main grabber points into
// the room and the reverse grabber out across the main wall. With one paint
// after each step, as the window paints, every grabber drawn takes its
// press: a release within 3 pixels is a tap that adds a wall, a drag places
// the next corner where the pointer leads it, and Right adds a wall by step;
// and so again once Right has added a wall, where the reverse grabber has
// moved on from the span's end.
TEST_F(RoomAgainstWallGrabbers, AGrabberDrawnAfterAStepTakesItsPress)
{
    enum Action { kTapMain, kTapReverse, kDragMain, kRight };
    const char* const names[] = {"tap on the main grabber", "tap on the reverse grabber", "drag of the main grabber",
                                 "Right"};
    const struct {
        bool bAfterRight;
        Action action;
    } cases[] = {{false, kTapMain}, {false, kTapReverse}, {false, kDragMain}, {false, kRight},
                 {true, kTapMain},  {true, kTapReverse},  {true, kDragMain}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.bAfterRight ? "after Right, " : "down the whole wall, ")
                                        << names[k.action]);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(m_StartAtTopEnd(300));
        // The dragger drawn down the wall to its bottom end: the room spans
        // the whole wall.
        m_DragCornerTo(m_Creator()->m_rcDraggerHandle.CenterPoint(), CMPoint(150, -2050), CMPoint(150, 50));
        CRoomCreator_Edit& c = *m_Creator();
        ASSERT_EQ(m_Corners(), Strings{At(150, 50)});
        ASSERT_NE(dynamic_cast<Quorin::RCChosenNumberPad*>(m_Interface().m_GetMenu()), nullptr);
        EXPECT_EQ(c.m_GetNumberPadCorner(), &c.m_ChosenCorners.m_GetAt(1)) << "the pad sizes the span";
        m_ExpectDrawnWhereTheyTakePresses();
        // Both grabbers stand on the bottom wall's line: the main one on the
        // room's side of the main wall, the reverse one beyond it.
        const CPoint ptCorner = m_View(CMPoint(150, 50));
        ASSERT_GT(m_GrabberRect(CRoomCreator_Edit::kPressMainGrabber).CenterPoint().x, ptCorner.x);
        ASSERT_LT(m_GrabberRect(CRoomCreator_Edit::kPressReverseGrabber).CenterPoint().x, ptCorner.x);
        if (k.bAfterRight) {
            user->keyCode(TestKeys::kRight);
            m_Settle();
            m_Look();
            ASSERT_EQ(c.m_ChosenCorners.m_CountReal(), 2);
            m_ExpectDrawnWhereTheyTakePresses();
            // The plan moved 100 pixels left and up, so that the walls to
            // come and their grabbers stay clear of the side panel.
            m_Mapping().m_SetOffset(CPoint(412, 240));
            m_Look();
        }
        const CMPoint ptLast = m_LastCorner();
        const int nReal = c.m_ChosenCorners.m_CountReal();
        if (k.action == kRight) {
            user->keyCode(TestKeys::kRight);
            m_Settle();
            m_Look();
            ASSERT_EQ(c.m_ChosenCorners.m_CountReal(), nReal + 1) << "Right adds a wall";
            // Into the room along the bottom, the internal thickness and a
            // metre on (the step's direction comes from the grabber's pixel
            // centre, which may cost the millimetre).
            EXPECT_EQ(m_LastCorner().y, 50);
            EXPECT_NEAR(m_LastCorner().x, 150 + 1100, 1);
            m_ExpectDrawnWhereTheyTakePresses();
            continue;
        }
        const int nKind =
            k.action == kTapReverse ? CRoomCreator_Edit::kPressReverseGrabber : CRoomCreator_Edit::kPressMainGrabber;
        const CRect rc = m_GrabberRect(nKind);
        ASSERT_FALSE(rc.IsRectNull()) << "the grabber is offered";
        const CPoint pt = rc.CenterPoint();
        // The press on the grabber as drawn starts its drag.
        user->press(pt.x, pt.y);
        EXPECT_EQ(c.m_nPressKind, nKind);
        if (k.action == kDragMain) {
            // Led 2 m and 60 pixels on from the last corner along the
            // grabber's axis: the next corner follows 60 pixels behind the
            // pointer, 2 m on.
            const CMVector v = m_Mapping().m_ScreenToWorld(pt) - ptLast;
            const CMVector axis = std::abs(v.x) >= std::abs(v.y) ? CMVector(v.x > 0 ? 1 : -1, 0)
                                                                 : CMVector(0, v.y > 0 ? 1 : -1);
            const int nOn = 2000 + m_Mapping().m_ScreenToWorldLength(60);
            const CPoint ptTo = m_View(ptLast + CMVector(axis.x * nOn, axis.y * nOn));
            m_Advance(20);
            user->move((pt.x + ptTo.x) / 2, (pt.y + ptTo.y) / 2, true);
            m_Advance(20);
            user->move(ptTo.x, ptTo.y, true);
            m_Advance(20);
            user->release(ptTo.x, ptTo.y);
            m_Settle();
            m_Look();
            ASSERT_EQ(c.m_ChosenCorners.m_CountReal(), nReal + 1);
            const CMVector vNew = m_LastCorner() - ptLast;
            EXPECT_EQ(axis.x == 0 ? vNew.x : vNew.y, 0) << Text(m_LastCorner());
            EXPECT_NEAR(axis.x * vNew.x + axis.y * vNew.y, 2000, 1) << Text(m_LastCorner());
        } else {
            // Released 3 pixels on: a tap, which adds a wall.
            m_Advance(20);
            user->move(pt.x + 3, pt.y, true);
            m_Advance(20);
            user->release(pt.x + 3, pt.y);
            m_Settle();
            m_Look();
            EXPECT_EQ(c.m_ChosenCorners.m_CountReal(), nReal + 1) << "the tap adds a wall";
        }
        EXPECT_EQ(c.m_nPressKind, 0);
        m_ExpectDrawnWhereTheyTakePresses();
    }
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "roomcreator";
    std::filesystem::create_directories(dir);
    cairo_surface_write_to_png(cairo_get_target(user->canvas().context()), (dir / "grabbers_taking_presses.png").c_str());
}

// From the whole-wall state, Right adds a wall into the room along the
// bottom; a second step by the main grabber, which now stands above the new
// corner (Right and Up find it on that side of the reverse grabber, "C"
// takes it), adds a wall up from it as the first step did, and the next
// wall is proposed square back towards the main wall. A drag of that
// grabber leaves the same proposal. A paint follows each key, as the window
// paints.
TEST_F(RoomAgainstWallGrabbers, ASecondStepByTheMainGrabberAddsAWallAsTheFirstDoes)
{
    enum Second { kRight, kUp, kC, kDrag };
    const char* const names[] = {"Right", "Up", "C", "a drag of the main grabber"};
    for (const int t : {300, 100}) {
        for (const Second second : {kRight, kUp, kC, kDrag}) {
            SCOPED_TRACE(testing::Message() << t << " mm, Right then " << names[second]);
            TearDown();
            SetUp();
            CMPoint ptFirst;
            ASSERT_NO_FATAL_FAILURE(m_WholeWallThenRight(t, ptFirst));
            const int c = t / 2;
            const CRCChosenCornerList& list = m_Creator()->m_ChosenCorners;
            const CPoint ptMain = m_GrabberRect(CRoomCreator_Edit::kPressMainGrabber).CenterPoint();
            const CPoint ptReverse = m_GrabberRect(CRoomCreator_Edit::kPressReverseGrabber).CenterPoint();
            const CPoint ptCorner = m_View(ptFirst);
            ASSERT_LT(ptMain.y, ptCorner.y) << "the main grabber stands above the new corner";
            ASSERT_GT(ptMain.x, ptReverse.x);
            ASSERT_LT(ptMain.y, ptReverse.y);

            if (second == kDrag) {
                // Led 2 m and 60 pixels up from the corner: the corner
                // lands 2 m up.
                const CPoint ptTo = m_View(ptFirst + CMVector(0, -2000 - m_Mapping().m_ScreenToWorldLength(60)));
                user->press(ptMain.x, ptMain.y);
                m_Advance(20);
                user->move((ptMain.x + ptTo.x) / 2, (ptMain.y + ptTo.y) / 2, true);
                m_Advance(20);
                user->move(ptTo.x, ptTo.y, true);
                m_Advance(20);
                user->release(ptTo.x, ptTo.y);
                m_Settle();
                m_Look();
            } else {
                if (second == kC)
                    user->key(u'c');
                else
                    user->keyCode(second == kRight ? TestKeys::kRight : TestKeys::kUp);
                m_Settle();
                m_Look();
            }
            ASSERT_EQ(list.m_CountReal(), 3) << "one wall added";
            EXPECT_EQ(list.m_GetTemporaryIndex(), -1) << "no corner left following the pointer";
            EXPECT_EQ(Text(list.m_GetAt(list.m_GetLastRealIndex() - 1).m_GetPoint()), Text(ptFirst))
                << "the corner before stays where the first step put it";
            const CMPoint ptSecond = m_LastCorner();
            EXPECT_EQ(ptSecond.x, ptFirst.x) << Text(ptSecond);
            if (second == kDrag) {
                EXPECT_NEAR(ptSecond.y, 50 - 2000, 1) << Text(ptSecond);
            } else {
                // 1100 up from the corner, pulled onto the 45-degree line
                // through the span's top end (c, -2050), 7 pixels off it.
                EXPECT_EQ(ptSecond.y, -2050 + (ptFirst.x - c)) << Text(ptSecond);
            }
            // Its inner face on the room's side of the wall, 50 in.
            EXPECT_EQ(Text(list.m_GetLastReal()->m_ptInner), At(ptSecond.x - 50, ptSecond.y + 50));
            // The next wall proposed square back towards the main wall.
            ASSERT_TRUE(list.m_GetLast().m_bPot);
            EXPECT_EQ(Text(list.m_GetLast().m_GetPoint()), At(ptSecond.x - 2000, ptSecond.y));
            m_ExpectDrawnWhereTheyTakePresses();
        }
    }
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "roomcreator";
    std::filesystem::create_directories(dir);
    cairo_surface_write_to_png(cairo_get_target(user->canvas().context()), (dir / "second_step_by_main_grabber.png").c_str());
}

// From the whole-wall state, Right adds a wall into the room along the
// bottom; a step by the reverse grabber (Down, Left or "A", which find it
// on that side of the main one, or a tap on it) turns the other way at
// that corner: the corner keeps its inner face, so its centre moves in by
// the wall's thickness, and the new wall runs straight down from it, a
// metre on, with the room on its far side. A drag of the reverse grabber
// leaves the corner where it is led.
TEST_F(RoomAgainstWallGrabbers, AStepByTheReverseGrabberAfterAStepTurnsTheOtherWayAtThatCorner)
{
    enum Second { kDown, kLeft, kA, kTap, kDrag };
    const char* const names[] = {"Down", "Left", "A", "a tap on the reverse grabber", "a drag of the reverse grabber"};
    for (const int t : {300, 100}) {
        for (const Second second : {kDown, kLeft, kA, kTap, kDrag}) {
            SCOPED_TRACE(testing::Message() << t << " mm, Right then " << names[second]);
            TearDown();
            SetUp();
            CMPoint ptFirst;
            ASSERT_NO_FATAL_FAILURE(m_WholeWallThenRight(t, ptFirst));
            const CRCChosenCornerList& list = m_Creator()->m_ChosenCorners;
            // The internal wall is 100 thick: its inner face is 50 in.
            const CMPoint ptInner = list.m_GetLastReal()->m_ptInner;
            ASSERT_EQ(Text(ptInner), At(ptFirst.x - 50, 0));
            // The plan moved 100 pixels left and up, so that the walls to
            // come and their grabbers stay clear of the side panel.
            m_Mapping().m_SetOffset(CPoint(412, 240));
            m_Look();
            const CRect rcReverse = m_GrabberRect(CRoomCreator_Edit::kPressReverseGrabber);
            ASSERT_FALSE(rcReverse.IsRectNull());
            const CPoint ptReverse = rcReverse.CenterPoint();
            ASSERT_GT(ptReverse.y, m_View(ptFirst).y) << "the reverse grabber stands below the corner";
            ASSERT_LT(ptReverse.x, m_GrabberRect(CRoomCreator_Edit::kPressMainGrabber).CenterPoint().x);

            // The turned corner's centre: its inner face kept, the wall's
            // half thickness beyond it the other way.
            const CMPoint ptTurned(ptFirst.x - 100, 50);
            if (second == kDrag) {
                const CPoint ptTo = m_View(ptTurned + CMVector(0, 2000 + m_Mapping().m_ScreenToWorldLength(60)));
                m_Drag(ptReverse, ptTo);
            } else if (second == kTap) {
                m_Look();
                user->press(ptReverse.x, ptReverse.y);
                m_Advance(20);
                user->release(ptReverse.x + 3, ptReverse.y);
                m_Settle();
                m_Look();
            } else {
                if (second == kA)
                    user->key(u'a');
                else
                    user->keyCode(second == kDown ? TestKeys::kDown : TestKeys::kLeft);
                m_Settle();
                m_Look();
            }
            ASSERT_EQ(list.m_CountReal(), 3) << "one wall added";
            EXPECT_EQ(list.m_GetTemporaryIndex(), -1) << "no corner left following the pointer";
            const CRCChosenCorner& turned = list.m_GetAt(list.m_GetLastRealIndex() - 1);
            EXPECT_EQ(Text(turned.m_GetPoint()), Text(ptTurned));
            EXPECT_EQ(Text(turned.m_ptInner), Text(ptInner)) << "the bottom wall's inner face keeps its length";
            // The new wall runs straight down with the room east of it: its
            // inner face 50 to the right.
            const CMPoint ptSecond = m_LastCorner();
            EXPECT_EQ(ptSecond.x, ptTurned.x) << Text(ptSecond);
            const CMPoint ptSecondInner = list.m_GetLastReal()->m_ptInner;
            EXPECT_EQ(ptSecondInner.x, ptSecond.x + 50) << Text(ptSecondInner);
            EXPECT_EQ(std::abs(ptSecondInner.y - ptSecond.y), 50) << Text(ptSecondInner);
            // Its size along the inner face, from the bottom wall's face at
            // 0: 2 m where the drag led it; a metre from a step, or pulled
            // onto a guide within ten pixels.
            if (second == kDrag)
                EXPECT_NEAR(ptSecondInner.y, 2000, 1) << Text(ptSecond);
            else
                EXPECT_NEAR(ptSecondInner.y, 1000, 100) << Text(ptSecond);
            m_ExpectDrawnWhereTheyTakePresses();
        }
    }
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "roomcreator";
    std::filesystem::create_directories(dir);
    cairo_surface_write_to_png(cairo_get_target(user->canvas().context()), (dir / "reverse_step_after_a_step.png").c_str());
}
