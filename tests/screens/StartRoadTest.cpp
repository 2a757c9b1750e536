// A new user's first start without a web service, driven as the window
// drives the program: the bridge starts with no host, the first paint shows
// the start screen, and "New" and "Existing" are pressed at their pixels.
// Also the start screen, the offline plans and the square-area group
// dialog drawn by the Cairo back end into renders/pages/.

#include "StartFixture.h"

#include "screens/RenderChecks.h"
#include "screens/UIDlgSquareAreaGroupNames.h"
#include "support/TestBrowser.h"

#include "app/UIRootBase.h"
#include "documents/ZORDataEdit.h"
#include "model/Room.h"
#include "ui/DialogTextButton.h"

#include <cairo.h>

using namespace screenstest;

namespace {

class StartRoadTest : public StartFixture {
protected:
    void TearDown() override
    {
        m_pBrowser.reset();
        StartFixture::TearDown();
    }
    // The window's start: the bridge starts (no service host is set).
    void startProgram()
    {
        m_pBrowser = std::make_unique<testsupport::TestBrowser>(m_App());
        m_pBrowser->m_Start(true, CString(), false);
        m_Advance(0);
    }
    // The dialogs drawn over a white screen into renders/pages/<name>.png.
    void render(testsupport::TestCanvas& canvas, const std::string& strName)
    {
        m_Interface().m_PrepareUI(&measurer);
        canvas.paint(m_App(), [&](CZORDrawing& drawing) {
            drawing.m_FillRect(CRect(0, 0, kWidth, kHeight), 0xFFFFFF);
            pRoot->m_DrawDialogs(drawing, &m_Interface(), false, false);
        });
        const std::filesystem::path path = std::filesystem::path(QUORIN_RENDER_DIR) / "pages" / (strName + ".png");
        std::filesystem::create_directories(path.parent_path());
        cairo_surface_write_to_png(cairo_get_target(canvas.context()), path.c_str());
    }

    std::unique_ptr<testsupport::TestBrowser> m_pBrowser;
};

TEST_F(StartRoadTest, AsANewUserTheFirstPaintShowsTheStartScreenAndNewOpensAPlan)
{
    startProgram();
    EXPECT_TRUE(m_pBrowser->loads.empty()) << "no service: nothing loads";
    user().layoutPaintRebuild();
    EXPECT_EQ(dialogs(), L"start");
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(start()->m_GetPhase(), 4);
    EXPECT_EQ(text(L"txtStatus"), L"You are currently offline.");
    EXPECT_EQ(text(L"aGoOnline"), L"go online");
    EXPECT_FALSE(start()->m_IsDisabled(CString(L"Existing"), &m_Interface()));
    // The green half is on the screen, the toolbars are not.
    const CRect rcNew = element(L"start", L"New")->m_GetRect();
    EXPECT_TRUE(Near(user().canvas().pixel(rcNew.left - 40, rcNew.top), 0x6DAD8A, 2));
    EXPECT_TRUE(pRoot->m_GetTopToolbar()->m_IsHidden());

    user().click(rcNew.CenterPoint().x, rcNew.CenterPoint().y);
    m_Advance(0);
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_NE(m_Interface().m_GetRoomCreator(), nullptr) << "a new plan starts with the room creator";
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_FALSE(pRoot->m_GetTopToolbar()->m_IsHidden());
    EXPECT_FALSE(m_Data().m_GetEPCMode()) << "nothing stored: no energy survey";
}

TEST_F(StartRoadTest, WithAllowEPCStoredANewPlanOpensInEnergySurveyMode)
{
    // What the surveyor writes into the settings file before a start
    // without the web service.
    std::filesystem::create_directories(Text::m_ToUtf8(m_DataFolder()));
    std::ofstream(Text::m_ToUtf8(m_DataFolder() + L"/settings.txt")) << "AllowEPC=1\r\n";
    startProgram();
    tap(L"start", L"New");
    m_Advance(0);
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_TRUE(m_App().m_IsEPCEnabled());
    EXPECT_TRUE(m_Data().m_GetEPCMode());
    EXPECT_EQ(pRoot->m_GetBottomToolbar()->m_GetFrontPageName(), L"bt_main_epc");
}

TEST_F(StartRoadTest, AsANewUserExistingListsThePlanOnThisComputerAndItsRowOpensIt)
{
    // A plan saved offline earlier.
    m_Data().m_NewDocument(false);
    m_Data().m_AddDefaultRoom(false);
    const CString strPlan = m_Data().getZORXML(true, true, false);
    ASSERT_FALSE(strPlan.IsEmpty());
    m_Data().m_CloseDocument();
    offlineFile(L"12 High Street $ -1a2b.zorxml", 0, Text::m_ToUtf8(strPlan));

    startProgram();
    tap(L"start", L"Existing");
    ASSERT_EQ(dialogs(), L"start,dialogs/offline");
    user().layoutPaintRebuild();
    EXPECT_EQ(text(L"txtFile0", L"dialogs/offline"), L"12 High Street");
    tap(L"dialogs/offline", L"rect0");
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), 1);
    EXPECT_EQ(m_Data().m_GetOfflinePath(),
              FileSystem::m_JoinPath(FileSystem::m_GetOfflineFolder(), CString(L"12 High Street $ -1a2b.zorxml")));
    EXPECT_FALSE(pRoot->m_HasDialog());
}

TEST_F(StartRoadTest, ACancelledPlanViewReturnsToTheStartScreenOfferingThePlansHere)
{
    startProgram();
    tap(L"start", L"New");
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    // What the window's cancel does (after the offline finish, too).
    m_App().m_OnCancelEdit(false);
    m_App().m_SetReturnToStart(true);
    m_App().m_ShowStartDialog(false);
    m_pBrowser->m_OnCancelEditor();
    m_Advance(0);
    EXPECT_TRUE(m_App().m_GetReturnToStart());
    EXPECT_EQ(dialogs(), L"start");
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(start()->m_GetPhase(), 4);
    tap(L"start", L"Existing");
    EXPECT_EQ(dialogs(), L"start,dialogs/offline");
}

TEST_F(StartRoadTest, GoingOnlineWithoutAServiceFailsAndReturnsOffline)
{
    startProgram();
    tap(L"start", L"aGoOnline");
    EXPECT_EQ(start()->m_GetPhase(), 1) << "no service answers: the failure road";
    EXPECT_EQ(text(L"txtStatus"), L"Trying to connect...");
    m_Advance(2100);
    EXPECT_EQ(start()->m_GetPhase(), 4);
    EXPECT_EQ(text(L"txtStatus"), L"You are currently offline.");
}

TEST_F(StartRoadTest, TheStartScreenTheOfflinePlansAndTheGroupDialogAreDrawn)
{
    startProgram();
    testsupport::TestCanvas startCanvas(kWidth, kHeight);
    render(startCanvas, "start");
    // The page fills the screen: the yellow band along the top, the halves
    // between, the status bar along the bottom.
    const auto expectFilled = [](const testsupport::TestCanvas& canvas, int nWidth, int nHeight) {
        EXPECT_TRUE(Near(canvas.pixel(200, 20), 0x46B6DB, 2)) << "yellow band";
        EXPECT_TRUE(Near(canvas.pixel(100, nHeight / 2), 0x6DAD8A, 2)) << "green half";
        EXPECT_EQ(canvas.pixel(nWidth / 2, nHeight / 2 + 80), 0x000000) << "the black column";
        EXPECT_TRUE(Near(canvas.pixel(nWidth - 100, nHeight / 2), 0x7070B5, 2)) << "red half";
        EXPECT_TRUE(Near(canvas.pixel(20, nHeight - 10), 0xDBA28A, 2)) << "blue status bar";
        EXPECT_TRUE(Near(canvas.pixel(nWidth - 20, nHeight - 10), 0xDBA28A, 2)) << "blue status bar";
    };
    expectFilled(startCanvas, kWidth, kHeight);
    // And again at the window's least size, laid out anew as the window
    // changes size.
    {
        const CRect rcWas = GetScreenRect();
        SetScreenRect(CRect(0, 0, 1025, 685));
        m_Ifc().rcScreen = GetScreenRect();
        m_Interface().m_SetAllPagesRect(GetScreenRect());
        testsupport::TestCanvas smallCanvas(1025, 685);
        render(smallCanvas, "start-1025x685");
        expectFilled(smallCanvas, 1025, 685);
        SetScreenRect(rcWas);
        m_Ifc().rcScreen = rcWas;
        m_Interface().m_SetAllPagesRect(rcWas);
    }

    for (int i = 0; i < 3; ++i)
        offlineFile(L"Survey--" + std::to_wstring(i + 1) + L" Church Lane$P" + std::to_wstring(i) + L".zorxml", i);
    tap(L"start", L"Existing");
    testsupport::TestCanvas offlineCanvas(kWidth, kHeight);
    render(offlineCanvas, "dialogs/offline");
    const CRect rcPanel = element(L"dialogs/offline", L"dlgPanel")->m_GetRect();
    EXPECT_EQ(rcPanel.Width(), 900);
    EXPECT_EQ(rcPanel.Height(), 580);
    EXPECT_EQ(offlineCanvas.pixel(rcPanel.left + 4, rcPanel.top + 4), 0x1F1F1F);
    const CRect rc0 = element(L"dialogs/offline", L"rect0")->m_GetRect();
    const CRect rc1 = element(L"dialogs/offline", L"rect1")->m_GetRect();
    EXPECT_EQ(offlineCanvas.pixel(rc0.right - 4, rc0.CenterPoint().y), 0x333333);
    EXPECT_EQ(offlineCanvas.pixel(rc1.right - 4, rc1.CenterPoint().y), 0x222222);
    EXPECT_EQ(text(L"txtFile0", L"dialogs/offline"), L"1 Church Lane");

    // The group dialog over a plan.
    m_Interface().m_CloseDialogPages();
    m_Data().m_NewDocument(false);
    m_Data().m_AddDefaultRoom(false);
    m_Interface().m_GetUIRoot()->m_ShowDialogPage(CString(Quorin::UIDlgSquareAreaGroupNames::kPageName),
                                                 m_Data().m_GetCurrentFloor()->m_GetRooms().m_GetRooms()[0]->m_GetId(),
                                                 CString());
    testsupport::TestCanvas groupCanvas(kWidth, kHeight);
    render(groupCanvas, "dialogs/squareareagroupnames");
    auto* pDialog = dynamic_cast<Quorin::UIDlgSquareAreaGroupNames*>(pRoot->m_GetDialogs()->m_GetFrontPage());
    ASSERT_NE(pDialog, nullptr);
    const auto* pCancel = dynamic_cast<Quorin::DialogTextButton*>(pDialog->m_FindElement(CString(L"Cancel")));
    ASSERT_NE(pCancel, nullptr);
    const CRect rcCancel = pCancel->m_GetPlacedRect();
    EXPECT_EQ(rcCancel.Width(), 80);
    EXPECT_EQ(rcCancel.Height(), 35);
    EXPECT_EQ(groupCanvas.pixel(rcCancel.left + 5, rcCancel.top + 5), 0x1F1F1F);
    // The one-pixel frame A0 A0 A0 straddles the edge: half of it over the
    // fill 1F 1F 1F.
    EXPECT_TRUE(Near(groupCanvas.pixel(rcCancel.left, rcCancel.CenterPoint().y), 0x5F5F5F, 4));
    EXPECT_EQ(groupCanvas.pixel(5, 5), 0xCDCDCD) << "the screen dimmed: white under black at alpha 50";
}

} // namespace
