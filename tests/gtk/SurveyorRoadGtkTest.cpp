// The surveyor's road, shorter, in the program's window under an X server:
// the first start shows the start screen, "New" opens a plan with the room
// creator, and a 4 x 3 m room is drawn: the first wall dragged out and its
// size typed on the pad, the second added by the grabber and typed, Return
// to close it; every press, drag and key a GDK event sent to the drawing
// view at the pixels the layout gave.

#include "gtk/GtkWindowFixture.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "drawing/HyperItem.h"
#include "drawing/HyperList.h"
#include "drawing/MappingEdit.h"
#include "documents/ZORDataEdit.h"
#include "foundation/FileSystem.h"
#include "foundation/Text.h"
#include "items/RoomItemTitle.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "model/Wall.h"
#include "platform/gtk/QuorinProgramGtk.h"
#include "platform/gtk/UIEltTextBoxGtk.h"
#include "roomcreator/RoomCreatorEdit.h"
#include "screens/UIDlgRoomNames.h"
#include "screens/UIDlgSquareAreaGroupNames.h"
#include "ui/DialogTextBox.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>


namespace {

using namespace gtktest;

// The drawing area's pixels as the X server shows them.
class AreaPixels {
public:
    explicit AreaPixels(GtkWidget* pArea)
    {
        GdkWindow* pGdkWindow = gtk_widget_get_window(pArea);
        if (pGdkWindow != nullptr)
            m_pPixbuf = gdk_pixbuf_get_from_window(pGdkWindow, 0, 0, gdk_window_get_width(pGdkWindow),
                                                   gdk_window_get_height(pGdkWindow));
    }
    ~AreaPixels()
    {
        if (m_pPixbuf)
            g_object_unref(m_pPixbuf);
    }
    AreaPixels(const AreaPixels&) = delete;
    AreaPixels& operator=(const AreaPixels&) = delete;

    bool valid() const { return m_pPixbuf != nullptr; }
    int width() const { return gdk_pixbuf_get_width(m_pPixbuf); }
    int height() const { return gdk_pixbuf_get_height(m_pPixbuf); }
    // 0xRRGGBB.
    int at(int x, int y) const
    {
        const guchar* p = gdk_pixbuf_get_pixels(m_pPixbuf) + y * gdk_pixbuf_get_rowstride(m_pPixbuf) +
                          x * gdk_pixbuf_get_n_channels(m_pPixbuf);
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
    bool dark(int x, int y) const
    {
        const int c = at(x, y);
        return ((c >> 16) & 0xFF) < 0x40 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40;
    }

private:
    GdkPixbuf* m_pPixbuf = nullptr;
};

class SurveyorRoadGtk : public GtkWindowTest {
protected:
    // As the program starts, with its own registrations.
    void SetUp() override
    {
        CQuorinProgramGtk::m_RegisterParts();
        // The program's own window and interface (the fixture's interface
        // records paints in place of laying the pages out).
        m_pWindow = std::make_unique<CQuorinWindowGtk>(TestApplication());
        m_pWindow->m_Show();
        ASSERT_TRUE(m_PumpUntil([this] { return m_App().m_IsFirstPaintDone(); })) << "no first paint";
    }
    CZORInterface* ifc() { return m_App().m_GetInterface(); }
    CUIRoot* root() { return UIHostInterface::m_RootOf(ifc()); }
    CRoomCreator_Edit* creator() { return dynamic_cast<CRoomCreator_Edit*>(ifc()->m_GetRoomCreator()); }
    void redraw()
    {
        gtk_widget_queue_draw(m_pWindow->m_GetDrawingArea());
        m_PumpFor(100);
    }
    // Each press comes after the double-press time: a second quick press
    // goes on only over a wall menu.
    void click(const CPoint& pt)
    {
        m_PumpFor(600);
        m_Button(GDK_BUTTON_PRESS, pt.x, pt.y);
        m_Button(GDK_BUTTON_RELEASE, pt.x, pt.y);
        redraw();
    }
    void drag(const CPoint& from, const CPoint& to)
    {
        m_PumpFor(600);
        m_Button(GDK_BUTTON_PRESS, from.x, from.y);
        m_Motion((from.x + to.x) / 2.0, (from.y + to.y) / 2.0, GDK_BUTTON1_MASK);
        m_Motion(to.x, to.y, GDK_BUTTON1_MASK);
        m_Button(GDK_BUTTON_RELEASE, to.x, to.y);
        redraw();
    }
    void type(unsigned int nKeyval)
    {
        gtk_widget_grab_focus(m_pWindow->m_GetDrawingArea());
        m_Type(nKeyval);
        redraw();
    }
    // The default plan saved to the offline folder (its only plan) and
    // opened from there, as a surveyor opens a plan from the offline list.
    void openSavedOfflinePlan()
    {
        ifc()->m_CloseDialogPages();
        ASSERT_TRUE(m_OpenDefaultPlan());
        const CString strOffline = FileSystem::m_GetOfflineFolder();
        ASSERT_TRUE(FileSystem::m_FolderExists(strOffline, true));
        ASSERT_EQ(m_App().m_GetData()->m_LocalSave(strOffline, false, false), L"");
        const std::vector<CString> names = FileSystem::m_ListFiles(strOffline, L"*.zorxml");
        ASSERT_EQ(names.size(), 1u);
        m_App().m_GetData()->m_OpenOfflinePlan(names[0]);
        m_App().m_Update();
        redraw();
    }
};

} // namespace

TEST_F(SurveyorRoadGtk, TheFirstStartNewPlanAndARoomTypedOnThePad)
{
    redraw();
    CUIRoot* pRoot = root();
    ASSERT_NE(pRoot, nullptr);
    ASSERT_FALSE(pRoot->m_GetDialogs()->m_IsEmpty()) << "the start screen";
    CUIMain* pStart = pRoot->m_GetDialogs()->m_GetFrontPage();
    ASSERT_EQ(pStart->m_GetName(), L"start");
    CUIEltObject* pNew = pStart->m_FindElement(CString(L"New"));
    ASSERT_NE(pNew, nullptr);
    m_Screenshot("road-start");
    click(pNew->m_GetRect().CenterPoint());
    ASSERT_TRUE(m_PumpUntil([&] { return creator() != nullptr; })) << "a new plan opens with the room creator";
    redraw();
    m_Screenshot("road-new");

    // The dragger sets the first wall; its release shows the wall's pad,
    // where "4" and Return give the wall its 4 m.
    const CPoint ptDragger = creator()->m_rcDraggerHandle.CenterPoint();
    drag(ptDragger, CPoint(ptDragger.x - 100, ptDragger.y));
    type(GDK_KEY_4);
    m_Screenshot("road-typed");
    type(GDK_KEY_Return);
    ASSERT_NE(creator(), nullptr);
    EXPECT_EQ(ifc()->m_GetMenu(), nullptr) << "Return closes the pad";
    // Two corners 4 m apart: the extent also takes in the wall's band.
    EXPECT_EQ(creator()->m_GetCornerCount(), 2);
    const CMRect rcExtent = creator()->m_GetExtent();
    EXPECT_NEAR(rcExtent.right - rcExtent.left, 4000, 100);
    EXPECT_FALSE(creator()->m_rcMainGrabber.IsRectNull()) << "the next wall's grabber";
    m_Screenshot("road-first-wall");

    // The grabber adds the next wall, "3" and Return give it 3 m. The
    // grabber is placed by the paint after the first wall's Return, so its
    // tap finds it only when the press comes with the click list of that
    // paint.
    click(creator()->m_rcMainGrabber.CenterPoint());
    ASSERT_EQ(creator()->m_GetCornerCount(), 3) << "the grabber's tap adds a wall";
    type(GDK_KEY_3);
    type(GDK_KEY_Return);
    ASSERT_NE(creator(), nullptr);
    const CMRect rcRoom = creator()->m_GetExtent();
    EXPECT_NEAR(rcRoom.right - rcRoom.left, 4000, 100);
    EXPECT_NEAR(rcRoom.bottom - rcRoom.top, 3000, 100);
    m_Screenshot("road-second-wall");

    // Return closes the room: a 4 x 3 m room on the floor.
    type(GDK_KEY_Return);
    ASSERT_TRUE(m_PumpUntil([&] { return creator() == nullptr; })) << "the creator closes with the room";
    CFloor* pFloor = ifc()->m_GetData()->m_GetCurrentFloor();
    ASSERT_EQ(pFloor->m_GetRoomCount(), 1);
    CMRect rcWalls(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    for (const auto& pWall : pFloor->m_GetRoom(0)->m_GetWalls()) {
        const CMPoint pt = pWall->m_GetStart();
        rcWalls = CMRect(std::min(rcWalls.left, pt.x), std::min(rcWalls.top, pt.y), std::max(rcWalls.right, pt.x),
                         std::max(rcWalls.bottom, pt.y));
    }
    EXPECT_EQ(rcWalls.right - rcWalls.left, 4000);
    EXPECT_EQ(rcWalls.bottom - rcWalls.top, 3000);
    m_Screenshot("road-room");
}

TEST_F(SurveyorRoadGtk, TheBuildingPartsTotalsListIsPainted)
{
    // A plan of one 2 m x 2 m room in energy-survey mode, in place of the
    // start screen.
    ifc()->m_CloseDialogPages();
    ASSERT_TRUE(m_OpenDefaultPlan());
    CZORInterface* pInterface = ifc();
    m_App().m_GetData()->m_SetEPCMode(true);
    // The view of building part 0, "Main", as its entry in the energy view
    // shows it.
    pInterface->m_SetViewMode(0);
    // The redraw it asks for lays the view out on the next update.
    m_App().m_Update();
    m_App().m_Update();
    gtk_widget_queue_draw(m_pWindow->m_GetDrawingArea());
    m_PumpFor(150);
    CHyperList* pList = pInterface->m_GetMainHyperList();
    ASSERT_EQ(pList->m_GetCount(), 4) << "\"<<\", the part's name, its totals, \"Construction...\"";
    EXPECT_EQ(pList->m_GetItem(1)->m_GetText(), L"Main");
    m_Screenshot("road-building-part");

    // Letters in every row's box: the list is drawn over the plan.
    AreaPixels pixels(m_pWindow->m_GetDrawingArea());
    ASSERT_TRUE(pixels.valid());
    for (int i = 0; i < pList->m_GetCount(); ++i) {
        const CRect rc = pList->m_GetItem(i)->m_GetScreenRect(pInterface->m_GetMapping(), 0);
        ASSERT_FALSE(rc.IsRectNull()) << i;
        ASSERT_TRUE(rc.left >= 0 && rc.top >= 0 && rc.right <= pixels.width() && rc.bottom <= pixels.height())
            << i << ": " << rc.left << " " << rc.top << " " << rc.right << " " << rc.bottom;
        int nDark = 0;
        for (int y = rc.top; y < rc.bottom; ++y) {
            for (int x = rc.left; x < rc.right; ++x) {
                const int c = pixels.at(x, y);
                nDark += (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 3 * 0x60) ? 1 : 0;
            }
        }
        EXPECT_GT(nDark, 10) << Text::m_ToUtf8(pList->m_GetItem(i)->m_GetText());
    }
}

TEST_F(SurveyorRoadGtk, AtEverySizeTheToolbarsKeepToTheEdgesAndANewPlanStaysFittedBetweenThem)
{
    GtkWindow* pWindow = GTK_WINDOW(m_pWindow->m_GetWindow());
    // The whole window on the X server's screen, so that every pixel can
    // be read back.
    gtk_window_move(pWindow, 0, 0);
    redraw();
    CUIMain* pStart = root()->m_GetDialogs()->m_GetFrontPage();
    ASSERT_NE(pStart, nullptr);
    CUIEltObject* pNew = pStart->m_FindElement(CString(L"New"));
    ASSERT_NE(pNew, nullptr);
    click(pNew->m_GetRect().CenterPoint());
    ASSERT_TRUE(m_PumpUntil([&] { return creator() != nullptr; }));
    redraw();

    const auto bluish = [](int c) { return (c & 0xFF) > ((c >> 16) & 0xFF) + 15; };
    GtkWidget* pArea = m_pWindow->m_GetDrawingArea();
    for (const CSize size : {CSize(1920, 1080), CSize(1280, 800), CSize(1025, 685)}) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        gtk_window_resize(pWindow, size.cx, size.cy);
        ASSERT_TRUE(m_PumpUntil([&] { return GetScreenRect() == CRect(0, 0, size.cx, size.cy); }));
        redraw();
        m_Screenshot("resized-" + std::to_string(size.cx) + "x" + std::to_string(size.cy));
        AreaPixels pixels(pArea);
        ASSERT_TRUE(pixels.valid());
        ASSERT_EQ(pixels.width(), size.cx);
        // The bottom toolbar runs along the bottom to both edges.
        EXPECT_TRUE(bluish(pixels.at(3, size.cy - 22))) << std::hex << pixels.at(3, size.cy - 22);
        EXPECT_TRUE(bluish(pixels.at(size.cx - 3, size.cy - 22))) << std::hex << pixels.at(size.cx - 3, size.cy - 22);

        // The new plan stays fitted to the window as it is now: its title,
        // the one text drawn in pure black, stands about the middle.
        CRect rcDark(size.cx, size.cy, 0, 0);
        for (int y = 50; y < size.cy - 50; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                if (pixels.at(x, y) == 0x000000) {
                    rcDark.left = std::min<int>(rcDark.left, x);
                    rcDark.right = std::max<int>(rcDark.right, x);
                    rcDark.top = std::min<int>(rcDark.top, y);
                    rcDark.bottom = std::max<int>(rcDark.bottom, y);
                }
            }
        }
        ASSERT_LT(rcDark.left, rcDark.right) << "the title is drawn";
        EXPECT_NEAR(rcDark.CenterPoint().x, size.cx / 2, size.cx / 10);
        EXPECT_NEAR(rcDark.CenterPoint().y, size.cy / 2, size.cy / 5);
    }
}

// A plan saved offline earlier, opened from the offline list and changed by
// a drag: closing the window asks nothing and writes nothing, and the next
// start offers the changed plan from its autosave file.
TEST_F(SurveyorRoadGtk, ClosingAChangedPlanAsksNothingAndTheNextStartOffersIt)
{
    ASSERT_NO_FATAL_FAILURE(openSavedOfflinePlan());
    ASSERT_FALSE(m_App().m_GetData()->m_IsModified());
    m_Screenshot("close-offline-opened");

    // The room's top wall (the door is in the bottom one) dragged up by
    // its middle, pressed in the middle of its band.
    CFloor* pFloor = ifc()->m_GetData()->m_GetCurrentFloor();
    ASSERT_EQ(pFloor->m_GetRoomCount(), 1);
    const int64_t nAreaBefore = pFloor->m_GetRoom(0)->m_GetFloorArea();
    CPoint ptMiddle(0, INT_MAX);
    for (const auto& pWall : pFloor->m_GetRoom(0)->m_GetWalls()) {
        const CMPoint ptBand =
            pWall->m_GetPointAt(pWall->m_GetLength() / 2) + pWall->m_GetNormal(pWall->m_GetThickness() / 2);
        const CPoint pt = ifc()->m_GetMapping()->m_WorldToScreen(ptBand);
        if (pt.y < ptMiddle.y)
            ptMiddle = pt;
    }
    drag(ptMiddle, CPoint(ptMiddle.x, ptMiddle.y - 40));
    m_App().m_Update();
    m_Screenshot("close-offline-changed");
    ASSERT_TRUE(m_App().m_GetData()->m_IsModified()) << "the drag changed the plan";
    const int64_t nAreaAfter = pFloor->m_GetRoom(0)->m_GetFloorArea();
    ASSERT_GT(nAreaAfter, nAreaBefore);
    const CString strData = m_App().m_GetDataFolder();
    const std::vector<CString> autosaves = FileSystem::m_ListFiles(strData, L"*.autosave");
    ASSERT_EQ(autosaves.size(), 1u) << "the change is autosaved";
    const std::filesystem::path autosave = Text::m_ToUtf8(strData + L"/" + autosaves[0]);
    const auto written = std::filesystem::last_write_time(autosave);

    AlertAnswer answer;
    const unsigned int nAnswer = g_timeout_add(20, &AnswerAlert, &answer);
    gtk_window_close(GTK_WINDOW(m_pWindow->m_GetWindow()));
    m_PumpFor(150);
    if (!answer.bSeen)
        g_source_remove(nAnswer);
    EXPECT_FALSE(answer.bSeen) << answer.strText;
    EXPECT_EQ(m_App().m_GetWindow(), nullptr);
    EXPECT_EQ(FileSystem::m_ListFiles(strData, L"*.autosave"), autosaves) << "the autosave stays";
    EXPECT_EQ(std::filesystem::last_write_time(autosave), written);
    EXPECT_TRUE(FileSystem::m_ListFiles(strData, L"*.autosave-backup").empty());

    // The next start: the plan as the drag left it.
    m_pWindow.reset();
    m_pWindow = std::make_unique<CQuorinWindowGtk>(TestApplication());
    m_pWindow->m_Show();
    ASSERT_TRUE(m_PumpUntil([this] { return m_App().m_IsFirstPaintDone(); })) << "no first paint";
    ASSERT_TRUE(m_PumpUntil([this] {
        CZORData_Edit* pData = m_App().m_GetData();
        return pData != nullptr && pData->m_IsDocumentOpen() && pData->m_GetCurrentFloor() != nullptr &&
               pData->m_GetCurrentFloor()->m_GetRoomCount() == 1;
    })) << "the left-over autosave is offered";
    redraw();
    m_Screenshot("close-next-start");
    EXPECT_EQ(m_App().m_GetData()->m_GetCurrentFloor()->m_GetRoom(0)->m_GetFloorArea(), nAreaAfter);
}

// The address button of the bottom bar opens the property's address: the
// first address line takes the keys, so a surveyor types the street
// straight away (every other box of the page is shown after it).
TEST_F(SurveyorRoadGtk, TheAddressDialogTakesTypingInItsFirstLine)
{
    ASSERT_NO_FATAL_FAILURE(openSavedOfflinePlan());
    CUIMain* pBar = nullptr;
    CUIEltObject* pAddress = root()->m_GetBottomToolbar()->m_FindElement(CString(L"Address"), &pBar);
    ASSERT_NE(pAddress, nullptr);
    click(pAddress->m_GetRect().CenterPoint());
    m_PumpFor(200);
    CUIMain* pDialog = root()->m_GetDialogs()->m_GetFrontPage();
    ASSERT_NE(pDialog, nullptr);
    auto* pFirst = dynamic_cast<CUIEltTextBoxGtk*>(pDialog->m_FindElement(CString(L"txtAddress0")));
    auto* pReference = dynamic_cast<CUIEltTextBoxGtk*>(pDialog->m_FindElement(CString(L"txtReference")));
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pReference, nullptr);
    ASSERT_TRUE(m_PumpUntil([&] { return gtk_widget_get_mapped(pReference->m_GetWidget()); }));
    m_Screenshot("address-dialog-focus");
    EXPECT_TRUE(gtk_widget_has_focus(pFirst->m_GetWidget()));
    EXPECT_FALSE(gtk_widget_has_focus(pReference->m_GetWidget()));
    const CString strBefore = pFirst->m_GetEditText();
    m_Type(GDK_KEY_9);
    EXPECT_EQ(pFirst->m_GetEditText(), strBefore + L"9");
    EXPECT_EQ(pReference->m_GetEditText(), CString());
}

// Three corners of a 4 x 3 m room show the "Auto-Complete" page: its panel
// shows the room on white once the fade-in has run on the window's own
// timers, at the window's smallest size.
TEST_F(SurveyorRoadGtk, TheAutoCompletePanelShowsTheRoomInTheWindow)
{
    GtkWindow* pWindow = GTK_WINDOW(m_pWindow->m_GetWindow());
    gtk_window_move(pWindow, 0, 0);
    gtk_window_resize(pWindow, 1025, 685);
    ASSERT_TRUE(m_PumpUntil([&] { return GetScreenRect() == CRect(0, 0, 1025, 685); }));
    redraw();
    CUIEltObject* pNew = root()->m_GetDialogs()->m_GetFrontPage()->m_FindElement(CString(L"New"));
    ASSERT_NE(pNew, nullptr);
    click(pNew->m_GetRect().CenterPoint());
    ASSERT_TRUE(m_PumpUntil([&] { return creator() != nullptr; }));
    redraw();
    const CPoint ptDragger = creator()->m_rcDraggerHandle.CenterPoint();
    drag(ptDragger, CPoint(ptDragger.x - 100, ptDragger.y));
    type(GDK_KEY_4);
    type(GDK_KEY_Return);
    click(creator()->m_rcMainGrabber.CenterPoint());
    type(GDK_KEY_3);
    type(GDK_KEY_Return);
    ASSERT_EQ(creator()->m_GetCornerCount(), 3);
    ASSERT_EQ(creator()->m_GetPageName(), L"roomcreator_preview");
    // The fade-in takes three quarters of a second on the loop's timers.
    m_PumpFor(1500);
    redraw();
    m_Screenshot("preview-panel");
    EXPECT_EQ(creator()->m_dPreviewAlpha, 1.0) << "the fade-in has run";
    CRect rc;
    ASSERT_TRUE(ifc()->m_HasExtraToolbarElement(CString(L"rectRCPreview"), &rc));
    AreaPixels pixels(m_pWindow->m_GetDrawingArea());
    ASSERT_TRUE(pixels.valid());
    // The program's colours are 0xBBGGRR, the screen's pixels 0xRRGGBB.
    const auto colour = [&](int x, int y) {
        const int c = pixels.at(x, y);
        return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    };
    const int nBottom = std::min<int>(rc.bottom, pixels.height());
    ASSERT_GT(rc.Width(), 100);
    ASSERT_GT(nBottom - rc.top, 100);
    // White in the panel's top corners, the room's fill in its middle.
    EXPECT_EQ(colour(rc.left + 2, rc.top + 2), 0xFFFFFF);
    EXPECT_EQ(colour(rc.right - 3, rc.top + 2), 0xFFFFFF);
    EXPECT_EQ(colour(rc.CenterPoint().x, rc.CenterPoint().y), 0x64C8C8)
        << std::hex << colour(rc.CenterPoint().x, rc.CenterPoint().y);
    int nWall = 0;
    for (int y = rc.top; y < nBottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            nWall += colour(x, y) == 0x882222;
    EXPECT_GT(nWall, 50) << "the walls to come";
}

// A plan opened in the window, at the least window and at a large one: the
// floor's title and its walls (the plan's pure black) are drawn between the
// bottom edge of the top toolbar and the top edge of the bottom toolbar,
// none of them cut at either edge.
TEST_F(SurveyorRoadGtk, AnOpenedPlansTitleAndWallsLieBetweenTheToolbars)
{
    ifc()->m_CloseDialogPages();
    GtkWindow* pWindow = GTK_WINDOW(m_pWindow->m_GetWindow());
    gtk_window_move(pWindow, 0, 0);
    GtkWidget* pArea = m_pWindow->m_GetDrawingArea();
    for (const CSize size : {CSize(1920, 1080), CSize(1025, 685)}) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        // A plan opened, then the window resized (once fitted with its room,
        // a plan keeps its view when the window changes again, so the plan
        // before is closed first); the start screen's dialog gone as a
        // closed dialog goes, the toolbars shown.
        m_App().m_OnCancelEdit(false);
        ASSERT_TRUE(m_OpenDefaultPlan());
        ifc()->m_RefreshClickItemsAndRedraw();
        gtk_window_resize(pWindow, size.cx, size.cy);
        ASSERT_TRUE(m_PumpUntil([&] { return GetScreenRect() == CRect(0, 0, size.cx, size.cy); }));
        redraw();
        m_Screenshot("plan-between-toolbars-" + std::to_string(size.cx) + "x" + std::to_string(size.cy));
        CUIMain* pTop = root()->m_GetTopToolbar()->m_GetFrontPage();
        CUIMain* pBottom = root()->m_GetBottomToolbar()->m_GetFrontPage();
        ASSERT_TRUE(pTop != nullptr && pBottom != nullptr);
        const int nTopEdge = pTop->m_GetBounds().bottom;
        const int nBottomEdge = pBottom->m_GetBounds().top;

        // Where the plan says its floor and title are.
        CZORData_Edit* pData = m_App().m_GetData();
        CZORMapping* pMapping = ifc()->m_GetMapping();
        const CRect rcPlan = pMapping->m_WorldToScreenRect(
            pData->m_GetCurrentFloor()->m_GetExtentWithTitle(pMapping, pData->m_GetExternalWallThickness()));
        EXPECT_GT(rcPlan.top, nTopEdge);
        EXPECT_LT(rcPlan.bottom, nBottomEdge);

        // What the window shows of it.
        AreaPixels pixels(pArea);
        ASSERT_TRUE(pixels.valid());
        CRect rcDark(size.cx, size.cy, 0, 0);
        for (int y = nTopEdge + 1; y < nBottomEdge; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (pixels.at(x, y) == 0x000000) {
                    rcDark.left = std::min<int>(rcDark.left, x);
                    rcDark.right = std::max<int>(rcDark.right, x);
                    rcDark.top = std::min<int>(rcDark.top, y);
                    rcDark.bottom = std::max<int>(rcDark.bottom, y);
                }
        ASSERT_LT(rcDark.top, rcDark.bottom) << "the title and walls are drawn";
        EXPECT_GT(rcDark.top, nTopEdge + 2) << "the title is not cut by the top toolbar";
        EXPECT_LT(rcDark.bottom, nBottomEdge - 2) << "the walls are not cut by the bottom toolbar";
        // The title is the top of it, the walls its bottom.
        EXPECT_GE(rcDark.top, rcPlan.top);
        EXPECT_LE(rcDark.bottom, rcPlan.bottom + 2);
        EXPECT_LT(rcDark.top, pMapping->m_WorldToScreen(pData->m_GetCurrentFloor()->m_GetBounds().m_TopLeft()).y)
            << "the title's text above the walls";
    }
}

// A dialog's text field follows its dialog when the window changes size
// with the dialog open, and keeps what was typed: the square-area group
// dialog built in code (250 x 165 on the screen's centre, its field 25 in
// from either side) and the room-names page's "Enter your own" field.
TEST_F(SurveyorRoadGtk, ADialogsFieldFollowsItWhenTheWindowIsResizedAndKeepsItsText)
{
    ifc()->m_CloseDialogPages();
    GtkWindow* pWindow = GTK_WINDOW(m_pWindow->m_GetWindow());
    gtk_window_move(pWindow, 0, 0);
    ASSERT_TRUE(m_OpenDefaultPlan());
    ifc()->m_RefreshClickItemsAndRedraw();
    CRoom* pRoom = ifc()->m_GetData()->m_GetCurrentFloor()->m_GetRoom(0);
    ASSERT_NE(pRoom, nullptr);
    const auto resize = [&](const CSize& size) {
        gtk_window_resize(pWindow, size.cx, size.cy);
        ASSERT_TRUE(m_PumpUntil([&] { return GetScreenRect() == CRect(0, 0, size.cx, size.cy); }));
        redraw();
        redraw();
    };
    const auto allocation = [](CUIEltTextBoxGtk* pBox) {
        GtkAllocation a;
        gtk_widget_get_allocation(pBox->m_GetWidget(), &a);
        return CRect(a.x, a.y, a.x + a.width, a.y + a.height);
    };
    const auto typed = [&](CUIEltTextBoxGtk* pBox, unsigned int nKeyval) {
        gtk_window_present(pWindow);
        m_Type(nKeyval);
        return Text::m_ToUtf8(pBox->m_GetEditText());
    };

    // The square-area group dialog, from the least window to a large one.
    ASSERT_NO_FATAL_FAILURE(resize(CSize(1025, 670)));
    ifc()->m_GetUIRoot()->m_ShowDialogPage(CString(Quorin::UIDlgSquareAreaGroupNames::kPageName), pRoom->m_GetId(),
                                           CString());
    m_App().m_Update();
    redraw();
    Quorin::UIDlgSquareAreaGroupNames* pGroups = Quorin::UIDlgSquareAreaGroupNames::m_Find(ifc());
    ASSERT_NE(pGroups, nullptr);
    ASSERT_TRUE(m_PumpUntil([&] { return pGroups->m_GetNameBox() != nullptr; })) << "the dialog is laid out";
    auto* pGroupBox = dynamic_cast<CUIEltTextBoxGtk*>(pGroups->m_GetNameBox()->m_GetTextBox());
    ASSERT_NE(pGroupBox, nullptr);
    ASSERT_TRUE(m_PumpUntil([&] { return gtk_widget_get_mapped(pGroupBox->m_GetWidget()); }));
    m_PumpFor(100);
    const CRect rcSmall = allocation(pGroupBox);
    EXPECT_EQ(rcSmall.left, 512 - 125 + 25);
    EXPECT_EQ(rcSmall.Width(), 200);
    EXPECT_EQ(typed(pGroupBox, GDK_KEY_a), "a");
    EXPECT_EQ(typed(pGroupBox, GDK_KEY_b), "ab");
    ASSERT_NO_FATAL_FAILURE(resize(CSize(1920, 1080)));
    m_Screenshot("field-square-group-1920");
    const CRect rcLarge = allocation(pGroupBox);
    EXPECT_EQ(rcLarge.left, 960 - 125 + 25) << "the field moved with the re-centred dialog";
    EXPECT_EQ(rcLarge.top - rcSmall.top, (540 - 82) - (335 - 82));
    EXPECT_EQ(rcLarge.Size(), rcSmall.Size());
    EXPECT_TRUE(gtk_widget_get_visible(pGroupBox->m_GetWidget()));
    EXPECT_EQ(typed(pGroupBox, GDK_KEY_c), "abc") << "the text typed before the resize is kept";
    ifc()->m_CloseDialogPages();
    redraw();

    // The room-names page, from the large window to the least one.
    CUIDlgRoomNames::m_ShowFor(ifc(), pRoom->m_GetFirstNamedArea());
    m_App().m_Update();
    redraw();
    CUIMain* pNames = root()->m_GetDialogs()->m_GetFrontPage();
    ASSERT_NE(pNames, nullptr);
    ASSERT_EQ(Text::m_ToUtf8(pNames->m_GetName()), "dialogs/roomnames");
    ASSERT_TRUE(m_PumpUntil([&] { return pNames->m_FindElement(CString(L"txtCustom")) != nullptr; }))
        << "the page is laid out";
    auto* pCustom = dynamic_cast<CUIEltTextBoxGtk*>(pNames->m_FindElement(CString(L"txtCustom")));
    ASSERT_NE(pCustom, nullptr);
    ASSERT_TRUE(m_PumpUntil([&] { return gtk_widget_get_mapped(pCustom->m_GetWidget()); }));
    m_PumpFor(100);
    const CRect rcElementLarge = pCustom->m_GetRect();
    EXPECT_EQ(allocation(pCustom), rcElementLarge);
    pCustom->m_SetEditText(CString());
    EXPECT_EQ(typed(pCustom, GDK_KEY_d), "d");
    EXPECT_EQ(typed(pCustom, GDK_KEY_e), "de");
    ASSERT_NO_FATAL_FAILURE(resize(CSize(1025, 670)));
    m_Screenshot("field-room-names-1025");
    const CRect rcElementSmall = pCustom->m_GetRect();
    ASSERT_NE(rcElementSmall, rcElementLarge) << "the page was laid out again";
    EXPECT_EQ(allocation(pCustom), rcElementSmall) << "the field moved with its element";
    EXPECT_EQ(typed(pCustom, GDK_KEY_f), "def");
    ifc()->m_CloseDialogPages();
}

namespace {

// A plan of three floors: on the main floor the default room and two more
// side by side, a floor above and a basement with two rooms each; the
// second room of the main floor current.
void MakeThreeFloorPlan(CZORData_Edit* pData, CZORMapping* pMapping)
{
    pData->m_NewDocument(false);
    pData->m_AddDefaultRoom(false);
    CFloor* pMain = pData->m_GetCurrentFloor();
    const auto addRooms = [&](CFloor* pFloor, std::initializer_list<std::pair<int, int>> rooms) {
        for (const auto& [nLeft, nSide] : rooms)
            pFloor->m_AddNewRoom()->m_MakeSquare(pData, pMapping, CMPoint(nLeft, 0), CMVector(nSide, 0));
        pFloor->m_RecalculateRooms(nullptr, pMapping, false);
    };
    addRooms(pMain, {{1000, 3000}, {5000, 4000}});
    CFloor* pAbove = pData->m_InsertFloor(pMain, false);
    CFloor* pBelow = pData->m_InsertFloor(pMain, true);
    ASSERT_TRUE(pAbove != nullptr && pBelow != nullptr);
    addRooms(pAbove, {{-2000, 3000}, {2000, 5000}});
    addRooms(pBelow, {{0, 2500}, {3500, 3000}});
    pData->m_SetCurrentFloor(pMain);
    pData->m_SetCurrentRoom(pMain->m_GetRoom(1), 0, 0, false);
    ASSERT_EQ(pData->m_GetFloorCount(), 3);
}

} // namespace

// A plan of three floors saved to the offline folder, opened from the
// offline list, then recovered at the next start after the program was
// killed: each time every room of the floor shown and the floor's title lie
// in the view between the toolbars, and the plan is drawn across most of
// it, not one room filling the window nor the plan small in its middle.
TEST_F(SurveyorRoadGtk, AThreeFloorPlanOpenedOrRecoveredIsFittedBetweenTheToolbars)
{
    GtkWindow* pWindow = GTK_WINDOW(m_pWindow->m_GetWindow());
    gtk_window_move(pWindow, 0, 0);
    gtk_window_resize(pWindow, 1280, 800);
    ASSERT_TRUE(m_PumpUntil([&] { return GetScreenRect() == CRect(0, 0, 1280, 800); }));
    ifc()->m_CloseDialogPages();
    ASSERT_TRUE(m_OpenDefaultPlan());
    ASSERT_NO_FATAL_FAILURE(MakeThreeFloorPlan(m_App().m_GetData(), ifc()->m_GetMapping()));
    m_App().m_Update();
    redraw();
    // The surveyor looked closely at a room before saving.
    ifc()->m_ZoomAt(CPoint(640, 400), ifc()->m_GetMapping()->m_GetZoom() * 3);
    redraw();
    const CString strOffline = FileSystem::m_GetOfflineFolder();
    ASSERT_TRUE(FileSystem::m_FolderExists(strOffline, true));
    ASSERT_EQ(m_App().m_GetData()->m_LocalSave(strOffline, false, false), L"");
    const std::vector<CString> names = FileSystem::m_ListFiles(strOffline, L"*.zorxml");
    ASSERT_EQ(names.size(), 1u);

    const auto expectFitted = [&](const std::string& strName) {
        redraw();
        m_Screenshot(strName);
        CZORData_Edit* pData = m_App().m_GetData();
        ASSERT_TRUE(pData->m_IsDocumentOpen());
        ASSERT_EQ(pData->m_GetFloorCount(), 3);
        CFloor* pFloor = pData->m_GetCurrentFloor();
        ASSERT_EQ(pFloor->m_GetRoomCount(), 3) << "the main floor is shown";
        CUIMain* pTop = root()->m_GetTopToolbar()->m_GetFrontPage();
        CUIMain* pBottom = root()->m_GetBottomToolbar()->m_GetFrontPage();
        ASSERT_TRUE(pTop != nullptr && pBottom != nullptr);
        const CRect rcBetween(0, pTop->m_GetBounds().bottom, 1280, pBottom->m_GetBounds().top);
        CZORMapping* pMapping = ifc()->m_GetMapping();
        const auto inside = [&](const CRect& rc) {
            return rc.left >= rcBetween.left && rc.right <= rcBetween.right && rc.top > rcBetween.top &&
                   rc.bottom < rcBetween.bottom;
        };
        CRect rcAll = pMapping->m_WorldToScreenRect(pFloor->m_GetRoom(0)->m_GetBounds());
        for (int i = 0; i < pFloor->m_GetRoomCount(); ++i) {
            const CRect rc = pMapping->m_WorldToScreenRect(pFloor->m_GetRoom(i)->m_GetBounds());
            EXPECT_TRUE(inside(rc)) << "room " << i << ": " << rc.left << " " << rc.top << " " << rc.right << " "
                                    << rc.bottom;
            rcAll.UnionRect(rcAll, rc);
        }
        CRoomItemTitleFloor* pTitle = pFloor->m_GetTitleItem();
        ASSERT_NE(pTitle, nullptr);
        const CRect rcTitle = pMapping->m_WorldToScreenRect(pTitle->m_GetPartRect(-1));
        EXPECT_GT(rcTitle.Width(), 0);
        EXPECT_TRUE(inside(rcTitle)) << "title: " << rcTitle.left << " " << rcTitle.top << " " << rcTitle.right
                                     << " " << rcTitle.bottom;
        // The main floor's rooms run 11.5 m across, the widest floor's
        // plan: drawn across at least half the view's width.
        EXPECT_GT(rcAll.Width(), rcBetween.Width() / 2);

        // What the window shows: the plan's black, none of it cut at the
        // toolbars' edges.
        AreaPixels pixels(m_pWindow->m_GetDrawingArea());
        ASSERT_TRUE(pixels.valid());
        int nBlack = 0;
        int nBlackAtEdges = 0;
        for (int x = 0; x < pixels.width(); ++x) {
            for (int y = rcBetween.top + 1; y < rcBetween.bottom; ++y)
                nBlack += pixels.at(x, y) == 0x000000;
            nBlackAtEdges += pixels.at(x, rcBetween.top + 1) == 0x000000;
            nBlackAtEdges += pixels.at(x, rcBetween.bottom - 1) == 0x000000;
        }
        EXPECT_GT(nBlack, 1000);
        EXPECT_EQ(nBlackAtEdges, 0);
    };

    // The plan left, then reopened from the offline list.
    m_App().m_OnCancelEdit(false);
    m_App().m_GetData()->m_OpenOfflinePlan(names[0]);
    m_App().m_Update();
    ASSERT_NO_FATAL_FAILURE(expectFitted("three-floors-offline"));

    // A change autosaved, then the program killed: its window goes without
    // the plan being left, the autosave stays on disk.
    m_App().m_GetData()->m_SetExternalWallThickness(m_App().m_GetData()->m_GetExternalWallThickness() + 20);
    ifc()->m_SetChanged(L"Set thickness");
    m_App().m_Update();
    m_PumpFor(200);
    const CString strData = m_App().m_GetDataFolder();
    ASSERT_FALSE(FileSystem::m_ListFiles(strData, L"*.autosave").empty());
    m_pWindow.reset();
    m_PumpFor(50);

    // The next start recovers it.
    m_pWindow = std::make_unique<CQuorinWindowGtk>(TestApplication());
    pWindow = GTK_WINDOW(m_pWindow->m_GetWindow());
    gtk_window_move(pWindow, 0, 0);
    gtk_window_resize(pWindow, 1280, 800);
    m_pWindow->m_Show();
    ASSERT_TRUE(m_PumpUntil([this] { return m_App().m_IsFirstPaintDone(); }));
    ASSERT_TRUE(m_PumpUntil([&] {
        return GetScreenRect() == CRect(0, 0, 1280, 800) && m_App().m_GetData() != nullptr &&
               m_App().m_GetData()->m_IsDocumentOpen();
    })) << "the plan is recovered";
    m_App().m_Update();
    ASSERT_NO_FATAL_FAILURE(expectFitted("three-floors-recovered"));
}
