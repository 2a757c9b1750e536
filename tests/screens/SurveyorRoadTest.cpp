// The surveyor's road, headless: the program driven as the window drives it,
// through the interface's pointer and key entry points in view pixels, each
// press after the layout-and-paint pass and the click-list rebuild. From the
// first start without a service host to a plan drawn, furnished, floored,
// undone, saved offline, closed and reopened, and exported. Every stage
// writes its picture into renders/road/<stage>.png.

#include "StartFixture.h"

#include "screens/RenderChecks.h"
#include "support/TestBrowser.h"
#include "support/TestCanvas.h"

#include "app/UndoData.h"
#include "documents/ZORDataEdit.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/RoomList.h"
#include "model/Wall.h"
#include "roomcreator/RCChosenNumberPad.h"
#include "roomcreator/RoomCreatorEdit.h"
#include "ui/UIEltTextBoxBase.h"

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace screenstest;

namespace {

std::string Utf8(const CString& s) { return Text::m_ToUtf8(s); }

// The room's inner bounds (its walls' starts).
CMRect Bounds(const CRoom& room)
{
    CMRect rc(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    for (const auto& pWall : room.m_GetWalls()) {
        const CMPoint pt = pWall->m_GetStart();
        rc.left = std::min(rc.left, pt.x);
        rc.top = std::min(rc.top, pt.y);
        rc.right = std::max(rc.right, pt.x);
        rc.bottom = std::max(rc.bottom, pt.y);
    }
    return rc;
}

class SurveyorRoad : public StartFixture {
protected:
    void TearDown() override
    {
        m_pBrowser.reset();
        StartFixture::TearDown();
    }

    // ---- the user's hands ----

    // The window's start: the bridge starts with no service host.
    void startProgram()
    {
        m_pBrowser = std::make_unique<testsupport::TestBrowser>(m_App());
        m_pBrowser->m_Start(true, CString(), false);
        m_Interface().m_SetViewRect(CRect(0, 0, 1025, 685));
        m_Advance(0);
    }
    // What the posted steps and the pending undo step do between events.
    void settle()
    {
        m_Advance(0);
        m_App().m_Update();
    }
    void look() { user().layoutPaintRebuild(); }
    void clickAt(const CPoint& pt)
    {
        look();
        user().click(pt.x, pt.y);
        settle();
    }
    void drag(const CPoint& from, const CPoint& to)
    {
        look();
        user().press(from.x, from.y);
        const CPoint mid((from.x + to.x) / 2, (from.y + to.y) / 2);
        user().move(mid.x, mid.y, true);
        user().move(to.x, to.y, true);
        user().release(to.x, to.y);
        settle();
    }
    void typeKeys(const std::u16string& keys)
    {
        for (const char16_t k : keys)
            user().key(k);
    }
    void enter()
    {
        user().keyCode(TestKeys::kReturn);
        settle();
    }
    // The picture of the stage as the user sees it.
    void snapshot(const std::string& strStage)
    {
        look();
        const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "road";
        std::filesystem::create_directories(dir);
        cairo_surface_write_to_png(cairo_get_target(user().canvas().context()),
                                   (dir / (strStage + ".png")).string().c_str());
    }
    CPoint view(const CMPoint& pt) { return m_Interface().m_GetMapping()->m_WorldToScreen(pt); }

    // ---- what the user reads ----
    CFloor* floor() { return m_Data().m_GetCurrentFloor(); }
    CRoomCreator_Edit* creator() { return dynamic_cast<CRoomCreator_Edit*>(m_Interface().m_GetRoomCreator()); }
    std::vector<CString> sizeLines(CRoom* pRoom)
    {
        std::vector<CString> titleLines, sizeLines;
        CRoomItemTitleRoom* pTitle = pRoom->m_GetFirstNamedArea()->m_GetTitleItem();
        if (pTitle != nullptr)
            pTitle->m_BuildLines(titleLines, sizeLines, false, true, true);
        return sizeLines;
    }
    std::string lastStep()
    {
        const std::vector<CString> names = m_Interface().m_GetUndoData()->m_GetStepNames();
        return names.empty() ? std::string() : Utf8(names.back());
    }

    // ---- the stages ----

    // 1. The first start: the start screen, "New", the plan with its creator.
    void firstStart()
    {
        startProgram();
        look();
        ASSERT_EQ(dialogs(), L"start");
        snapshot("1-start");
        tap(L"start", L"New");
        ASSERT_TRUE(m_Data().m_IsDocumentOpen());
        ASSERT_NE(creator(), nullptr) << "a new plan starts with the room creator";
        settle();
    }

    // 2. A 4 x 3 m room corner by corner, the sizes typed on the pad.
    void drawFirstRoom()
    {
        look();
        // The dragger sets the first wall; its release shows the wall's pad.
        const CPoint ptDragger = creator()->m_rcDraggerHandle.CenterPoint();
        drag(ptDragger, CPoint(ptDragger.x - 100, ptDragger.y));
        ASSERT_NE(dynamic_cast<Quorin::RCChosenNumberPad*>(m_Interface().m_GetMenu()), nullptr)
            << "the release shows the last wall's pad";
        typeKeys(u"4");
        enter();
        // The grabber adds the next wall; its size typed the same way.
        look();
        ASSERT_FALSE(creator()->m_rcMainGrabber.IsRectNull());
        clickAt(creator()->m_rcMainGrabber.CenterPoint());
        if (m_Interface().m_GetMenu() == nullptr)
            typeKeys(u"3");
        else
            typeKeys(u"3");
        enter();
        snapshot("2-corners");
        // Enter makes the room.
        look();
        enter();
    }

    std::unique_ptr<testsupport::TestBrowser> m_pBrowser;
};

} // namespace

TEST_F(SurveyorRoad, FirstStartAddressAndTheFirstRooms)
{
    firstStart();
    ASSERT_FALSE(HasFatalFailure());
    drawFirstRoom();
    ASSERT_EQ(floor()->m_GetRoomCount(), 1);
    CRoom* pRoom = floor()->m_GetRoom(0);
    const CMRect rc = Bounds(*pRoom);
    EXPECT_EQ(rc.right - rc.left, 4000);
    EXPECT_EQ(rc.bottom - rc.top, 3000);
    EXPECT_EQ(lastStep(), "Create room");
    snapshot("2-first-room");
}
