// The surveyor's road, headless: the program driven as the window drives it,
// through the interface's pointer and key entry points in view pixels, each
// press after the layout-and-paint pass and the click-list rebuild. From the
// first start without a service host to a plan drawn, furnished, floored,
// undone, saved offline, closed and reopened, and exported. Every stage
// writes its picture into renders/road/<stage>.png.

#include "screens/SurveyorRoadFixture.h"

#include "platform/cairo/PangoText.h"

#include <cmath>

using namespace screenstest;

namespace {

using SurveyorRoad = SurveyorRoadFixture;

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

    fillAddress();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(pRoot->m_HasDialog());
    EXPECT_EQ(Utf8(m_Data().m_GetPostcode()), "PR1 2RP") << "the postcode reformatted";
    EXPECT_EQ(Utf8(m_Data().m_GetTown()), "Preston");
    EXPECT_EQ(lastStep(), "Change address");

    quickRoomBeside(pRoom);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(floor()->m_GetRoomCount(), 2);
    CRoom* pQuick = floor()->m_GetRoom(1);
    const CMRect rcQuick = Bounds(*pQuick);
    snapshot("2-quick-room");
    // The shared wall: the first room's right-hand wall and the quick room's
    // left-hand wall, one interior wall's thickness apart.
    CWall* pShared = wallAt(pRoom, true, rc.right);
    ASSERT_NE(pShared, nullptr);
    EXPECT_EQ(rcQuick.left - rc.right, m_Data().m_GetInternalWallThickness());
    EXPECT_EQ(pShared->m_GetThickness(), m_Data().m_GetInternalWallThickness());
    tapWall(pShared, 1500);
    const std::vector<std::wstring> wallRows = rows();
    EXPECT_NE(std::find(wallRows.begin(), wallRows.end(), L"This wall (10cm)..."), wallRows.end())
        << testing::PrintToString(wallRows);
    m_Interface().m_ClosePlanMenu();

    // The titles in metres, then in feet.
    EXPECT_EQ(sizeLines(pRoom), (std::vector<CString>{CString(L"3.00m x 4.00m"), CString(L"(9'10\" x 13'1\")")}));
    EXPECT_EQ(sizeLines(pQuick), (std::vector<CString>{CString(L"3.00m x 3.00m"), CString(L"(9'10\" x 9'10\")")}));
    // The floor's area: 12 + 9 square metres and each room's half of the
    // 100 mm wall between them (2 x 0.05 x 3 m), 21.3 m^2; in feet
    // 21.3e6 x 0.03937^2 / 144 = 229.3.
    EXPECT_EQ(floorArea(), "Approx. 21.3 sq. metres (229.3 sq. feet)");

    // Feet only, through the title's menu: "Global options...", "Feet only".
    const CPoint ptTitle = view(pRoom->m_GetFirstNamedArea()->m_GetTitleItem()->m_GetPartRect(-1).m_CenterPoint());
    // The first tap makes the room current, the second opens its title's menu.
    clickAt(ptTitle);
    EXPECT_EQ(m_Data().m_GetCurrentRoom(), pRoom);
    m_Advance(1000);
    clickAt(ptTitle);
    tapRow(L"Global options...");
    tapRow(L"Feet only");
    EXPECT_EQ(lastStep(), "Changed global size settings");
    m_Interface().m_ClosePlanMenu();
    EXPECT_EQ(sizeLines(pRoom), (std::vector<CString>{CString(L"9'10\" x 13'1\"")}));
    EXPECT_EQ(sizeLines(pQuick), (std::vector<CString>{CString(L"9'10\" x 9'10\"")}));
    EXPECT_EQ(floorArea(), "Approx. 229.3 sq. feet");
    snapshot("2-feet");
}

TEST_F(SurveyorRoad, EveryPaletteFamilyPlacedThenMovedResizedAndChangedThroughMenus)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pFirst = floor()->m_GetRoom(0);
    CRoom* pQuick = floor()->m_GetRoom(1);
    const CMRect rc1 = Bounds(*pFirst), rc2 = Bounds(*pQuick);
    auto inside = [&](const CMRect& rc, int fx, int fy) {
        return view(CMPoint(rc.left + (rc.right - rc.left) * fx / 4, rc.top + (rc.bottom - rc.top) * fy / 4));
    };
    CWall* pLeft1 = wallAt(pFirst, true, rc1.left);
    CWall* pTop1 = wallAt(pFirst, false, rc1.top);
    CWall* pBottom1 = wallAt(pFirst, false, rc1.bottom);
    CWall* pTop2 = wallAt(pQuick, false, rc2.top);
    CWall* pBottom2 = wallAt(pQuick, false, rc2.bottom);
    CWall* pRight2 = wallAt(pQuick, true, rc2.right);
    ASSERT_TRUE(pLeft1 && pTop1 && pBottom1 && pTop2 && pBottom2 && pRight2);
    struct Family {
        const wchar_t* pszButton;
        const wchar_t* pszItem;
        CPoint ptWhere;
    };
    const Family families[] = {
        {L"door_single", L"door_single", onWall(pTop1, 1000)},
        {L"door_single", L"door_patio", onWall(pBottom1, 2000)},
        {L"window_normal", L"windowNormal", onWall(pTop2, 1500)},
        {L"window_normal", L"windowBay", onWall(pRight2, 1500)},
        {L"bath", L"bath", nearWall(pLeft1, 1500)},
        {L"basin", L"basin", nearWall(pTop1, 3000)},
        {L"toilet", L"toilet", nearWall(pBottom1, 1000)},
        {L"shower", L"shower", nearWall(pBottom1, 3300)},
        {L"sink", L"sink", nearWall(pBottom2, 1000)},
        {L"worktop", L"worktop", nearWall(pBottom2, 2200)},
    };
    // Each tap adds one item as one step and shows the item's menu.
    for (const Family& f : families) {
        SCOPED_TRACE(Utf8(CString(f.pszItem)));
        const int nItems = itemCount();
        const int nSteps = m_Interface().m_GetUndoStepCount();
        addItem(f.pszButton, f.pszItem, f.ptWhere);
        EXPECT_EQ(itemCount(), nItems + 1);
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps + 1);
        EXPECT_EQ(lastStep(), "Move item");
        EXPECT_EQ(m_Interface().m_GetItemToAdd(), nullptr);
        EXPECT_NE(menu(), nullptr);
        m_Interface().m_ClosePlanMenu();
    }
    // The compass: its palette row starts setting it; "Done" ends that.
    addItem(L"more", L"compass", inside(rc2, 2, 2));
    EXPECT_EQ(Utf8(pRoot->m_GetTopToolbar()->m_GetFrontPageName()), "tt_compass");
    // While it is set a press on the plan turns north towards the press,
    // seen from the middle of the view: to the right is east (a quarter
    // turn), to the left west (three quarters).
    const CPoint ptMiddle = m_Interface().m_GetViewRect().CenterPoint();
    m_Advance(1000);
    clickAt(CPoint(ptMiddle.x + 150, ptMiddle.y));
    EXPECT_NEAR(m_Data().m_GetCompassDirection(), kGeomHalfPi, 0.01);
    snapshot("3-compass");
    m_Advance(1000);
    clickAt(CPoint(ptMiddle.x - 150, ptMiddle.y));
    EXPECT_NEAR(m_Data().m_GetCompassDirection(), 3 * kGeomHalfPi, 0.01);
    EXPECT_TRUE(m_Interface().m_IsSettingCompass()) << "presses on the plan keep setting it";
    pressTop(L"floorCompassDone");
    EXPECT_FALSE(m_Interface().m_IsSettingCompass());
    // Setting it gives the plan its compass, one step when it ends.
    EXPECT_TRUE(m_Data().m_HasCompass());
    EXPECT_EQ(lastStep(), "Place compass");
    snapshot("3-items");

    // The door dragged 500 mm along its wall, by its middle.
    CRoomItem* pDoor = itemOf(pFirst, 6, 0);
    CRoomItem* pWindow = itemOf(pQuick, 0, 0);
    ASSERT_TRUE(pDoor != nullptr && pWindow != nullptr);
    const int nDoorPos = pDoor->m_GetWallPos();
    const CPoint ptDoor = onWall(pDoor->m_GetWall(), nDoorPos);
    const CPoint ptAlong = onWall(pDoor->m_GetWall(), nDoorPos + 500);
    // The pixel the pointer ends on, as a place along the wall: 500 mm on,
    // to the nearest pixel (over 10 mm in this view).
    const CMPoint ptTo = m_Interface().m_GetMapping()->m_ScreenToWorld(ptAlong);
    CNormalWall* pDoorWall = pDoor->m_GetWall()->m_GetNormalWall();
    ASSERT_NE(pDoorWall, nullptr);
    const CMPoint ptWall0 = pDoorWall->m_GetPointAt(0);
    const CMPoint ptWall1 = pDoorWall->m_GetPointAt(1000);
    const int nAlong = static_cast<int>(std::lround(
        (static_cast<double>(ptTo.x - ptWall0.x) * (ptWall1.x - ptWall0.x) +
         static_cast<double>(ptTo.y - ptWall0.y) * (ptWall1.y - ptWall0.y)) / 1000.0));
    m_Advance(1000);
    drag(ptDoor, ptAlong);
    EXPECT_NEAR(pDoor->m_GetWallPos(), nAlong, 10);
    EXPECT_EQ(lastStep(), "Move item");
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);

    // The window widened by its end handle, 300 mm along the wall.
    const int nWidth = pWindow->m_GetWidth();
    clickAt(onWall(pWindow->m_GetWall(), pWindow->m_GetWallPos()));
    m_Advance(1000);
    look();
    const CPoint ptHandle = pWindow->m_GetHandleRect(m_Interface().m_GetMapping(), 1).CenterPoint();
    const CPoint a = onWall(pWindow->m_GetWall(), 0), b = onWall(pWindow->m_GetWall(), 300);
    const CPoint ptHandleTo(ptHandle.x + (b.x - a.x), ptHandle.y + (b.y - a.y));
    drag(ptHandle, ptHandleTo);
    EXPECT_NEAR(pWindow->m_GetWidth(), nWidth + 300, 10);
    EXPECT_EQ(lastStep(), "Move item");
    // And its other end the other way: the far end stays.
    const int nFarEnd = pWindow->m_GetWallPos() + pWindow->m_GetWidth() / 2;
    const CPoint ptHandle0 = pWindow->m_GetHandleRect(m_Interface().m_GetMapping(), 0).CenterPoint();
    drag(ptHandle0, CPoint(ptHandle0.x - (b.x - a.x), ptHandle0.y - (b.y - a.y)));
    EXPECT_NEAR(pWindow->m_GetWidth(), nWidth + 600, 20);
    EXPECT_NEAR(pWindow->m_GetWallPos() + pWindow->m_GetWidth() / 2, nFarEnd, 10);
    m_Interface().m_ClosePlanMenu();
    snapshot("3-moved-and-resized");

    // The door's hinge through its menu.
    m_Advance(1000);
    clickAt(onWall(pDoor->m_GetWall(), pDoor->m_GetWallPos()));
    const int nStepsBeforeHinge = m_Interface().m_GetUndoStepCount();
    tapRow(L"Hinge right");
    EXPECT_EQ(lastStep(), "Swap item hinge");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nStepsBeforeHinge + 1);
    m_Interface().m_ClosePlanMenu();

    // One wall's thickness, then all exterior walls'.
    m_Advance(1000);
    CWall* pLeft = wallAt(pFirst, true, rc1.left);
    tapWall(pLeft, 300);
    tapRow(L"This wall (20cm)...");
    tapRow(L"  +10cm");
    EXPECT_EQ(lastStep(), "Change one exterior wall thickness");
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    tapWall(pLeft, 300);
    EXPECT_TRUE(hasRow(L"This wall (30cm)...")) << testing::PrintToString(rows());
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    tapWall(pRight2, 2800);
    tapRow(L"All exterior (20cm)...");
    tapRow(L"  -1cm");
    EXPECT_EQ(lastStep(), "Change global exterior wall thickness");
    EXPECT_EQ(m_Data().m_GetExternalWallThickness(), 190);
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    tapWall(pRight2, 2800);
    EXPECT_TRUE(hasRow(L"This wall (19cm)...")) << testing::PrintToString(rows());
    EXPECT_TRUE(hasRow(L"All exterior (19cm)...")) << testing::PrintToString(rows());
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    tapWall(pLeft, 300);
    EXPECT_TRUE(hasRow(L"This wall (30cm)...")) << "its own thickness stays";
    m_Interface().m_ClosePlanMenu();
    // The energy survey on (as the page's start switches it on): glazing.
    m_App().m_SetEPCEnabled(true);
    m_Data().m_SetEPCMode(true);
    CRoomItem* pPatio = itemOf(pFirst, 6, 2);
    ASSERT_NE(pPatio, nullptr);
    m_Advance(1000);
    clickAt(onWall(pPatio->m_GetWall(), pPatio->m_GetWallPos()));
    tapRow(L"Glazing/Frame...");
    tapRow(L"Single");
    EXPECT_EQ(lastStep(), "Single");
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    clickAt(onWall(pWindow->m_GetWall(), pWindow->m_GetWallPos()));
    tapRow(L"Triple");
    EXPECT_EQ(lastStep(), "Triple");
    EXPECT_EQ(pWindow->m_GetGlazing(), 3);
    m_Interface().m_ClosePlanMenu();

    snapshot("3-menus");
}

TEST_F(SurveyorRoad, AFloorAboveWithARoomCopiedFromBelowThenDownAndUpAgain)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CFloor* pGround = floor();
    const CMRect rcFirst = Bounds(*pGround->m_GetRoom(0));
    pressBottom(L"FloorUp");
    ASSERT_EQ(Utf8(pRoot->m_GetDialogs()->m_GetFrontPageName()), "dialogs/querynewfloor_up");
    tap(L"dialogs/querynewfloor_up", L"newfloorUp");
    settle();
    ASSERT_EQ(m_Data().m_GetFloorCount(), 2);
    CFloor* pUpper = floor();
    ASSERT_NE(pUpper, pGround);
    EXPECT_EQ(lastStep(), "Add floor");
    ASSERT_NE(creator(), nullptr) << "the empty floor is drawn from its first room";
    snapshot("5-new-floor");

    // Copying: the side page's button, then a tap over the room below.
    ASSERT_NE(pressOn(pRoot->m_GetExtraToolbar(), L"rcCopyRoom"), nullptr);
    ASSERT_NE(creator(), nullptr);
    EXPECT_TRUE(creator()->m_IsCopyingRooms());
    m_Advance(1000);
    clickAt(view(rcFirst.m_CenterPoint()));
    ASSERT_EQ(pUpper->m_GetRoomCount(), 1);
    EXPECT_EQ(Bounds(*pUpper->m_GetRoom(0)).m_CenterPoint(), rcFirst.m_CenterPoint());
    EXPECT_EQ(lastStep(), "Create room");
    snapshot("5-copied-room");
    // "Finish" on the copying toolbar ends the creator.
    pressTop(L"Finish");
    EXPECT_EQ(creator(), nullptr);

    pressBottom(L"FloorDown");
    EXPECT_EQ(floor(), pGround);
    snapshot("5-down");
    pressBottom(L"FloorUp");
    EXPECT_EQ(floor(), pUpper);
    EXPECT_TRUE(pRoot->m_GetDialogs()->m_IsEmpty());
    snapshot("5-up");
}

TEST_F(SurveyorRoad, UndoTakesBackThreeStepsOneAtATimeWithoutSkippingOrRepeating)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    // Each state as the step holds it: read back from its snapshot, as an
    // undo reads it. The plan's objects are found anew after each reading.
    std::vector<std::vector<unsigned char>> states;
    std::vector<int> counts;
    auto taken = [&] {
        m_Interface().m_RestoreLastStep();
        settle();
        states.push_back(m_Data().m_WritePlanBytes());
        counts.push_back(m_Interface().m_GetUndoStepCount());
    };
    auto first = [&] { return floor()->m_GetRoom(0); };
    auto top = [&] { return wallAt(first(), false, Bounds(*first()).top); };
    auto left = [&] { return wallAt(first(), true, Bounds(*first()).left); };
    taken();
    addItem(L"door_single", L"door_single", onWall(top(), 1000));
    m_Interface().m_ClosePlanMenu();
    taken();
    CRoomItem* pDoor = itemOf(first(), 6, 0);
    ASSERT_NE(pDoor, nullptr);
    m_Advance(1000);
    drag(onWall(top(), pDoor->m_GetWallPos()), onWall(top(), pDoor->m_GetWallPos() + 800));
    m_Interface().m_ClosePlanMenu();
    taken();
    m_Advance(1000);
    tapWall(left(), 300);
    tapRow(L"This wall (20cm)...");
    tapRow(L"  +10cm");
    m_Interface().m_ClosePlanMenu();
    taken();
    for (size_t i = 1; i < states.size(); ++i) {
        EXPECT_EQ(counts[i], counts[i - 1] + 1) << "one step each";
        EXPECT_NE(states[i], states[i - 1]);
    }
    // The bottom bar's Undo, three times: each the state before, in turn.
    for (int i = 3; i > 0; --i) {
        SCOPED_TRACE(i);
        m_Advance(1000);
        pressBottom(L"Undo");
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), counts[i - 1]);
        const auto now = m_Data().m_WritePlanBytes();
        EXPECT_TRUE(now == states[i - 1]) << "the plan before step " << i;
    }
    snapshot("6-undone");
}

// A frame draws the texts of the frame before (the walls' lengths, the
// titles, the lists): laid out once, each is drawn again from its layout.
TEST_F(SurveyorRoad, AFrameOfTheSamePlanLaysOutNoTextAgainAndPaintsTheSamePixels)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    const auto frame = [this] {
        look();
        cairo_surface_t* pSurface = cairo_get_target(user().canvas().context());
        cairo_surface_flush(pSurface);
        const unsigned char* pData = cairo_image_surface_get_data(pSurface);
        const size_t nBytes = static_cast<size_t>(cairo_image_surface_get_stride(pSurface))
                            * static_cast<size_t>(cairo_image_surface_get_height(pSurface));
        return std::vector<unsigned char>(pData, pData + nBytes);
    };
    const std::vector<unsigned char> first = frame();
    const size_t nMade = KeptTextLayoutsMade();
    const std::vector<unsigned char> second = frame();
    EXPECT_EQ(KeptTextLayoutsMade(), nMade) << "no text laid out again";
    EXPECT_TRUE(second == first) << "the same pixels";

    // A thicker wall: the next frame draws the plan as it now is.
    tapWall(wallAt(floor()->m_GetRoom(0), true, Bounds(*floor()->m_GetRoom(0)).left), 300);
    tapRow(L"This wall (20cm)...");
    tapRow(L"  +10cm");
    m_Interface().m_ClosePlanMenu();
    settle();
    const std::vector<unsigned char> thicker = frame();
    EXPECT_FALSE(thicker == second);
    snapshot("frame-again-thicker-wall");
}

TEST_F(SurveyorRoad, SavedOfflineClosedAndReopenedTheSamePlanAndItsPropertyXml)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    CRoom* pFirst = floor()->m_GetRoom(0);
    const CMRect rc1 = Bounds(*pFirst);
    addItem(L"door_single", L"door_single", onWall(wallAt(pFirst, false, rc1.top), 1000));
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);
    // The first room's sizes go into the description: its title's menu.
    const CPoint ptTitle = view(pFirst->m_GetFirstNamedArea()->m_GetTitleItem()->m_GetPartRect(-1).m_CenterPoint());
    clickAt(ptTitle);
    m_Advance(1000);
    clickAt(ptTitle);
    tapRow(L"Show in description");
    EXPECT_EQ(lastStep(), "Show in description");
    m_Interface().m_ClosePlanMenu();
    m_Advance(1000);

    // Save: offline, without a service; "Done." a second later.
    pressBottom(L"Save");
    m_Advance(1000);
    EXPECT_EQ(Utf8(pRoot->m_GetNotifications()->m_GetFrontPageName()), "save_done");
    m_Advance(1000);
    EXPECT_FALSE(m_Data().m_IsModified());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_OfflinePath()))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u) << "one plan, no temporary file left";
    // What the plan holds (with what the save worked out) and shows, as a
    // reading of it holds it.
    m_Interface().m_SaveUndo();
    m_Interface().m_RestoreLastStep();
    settle();
    const std::vector<unsigned char> saved = m_Data().m_WritePlanBytes();
    // The view the picture was drawn in (the archive keeps the zoom, not
    // the place): the reopened plan is drawn in the same view to compare.
    const CZORMapping mapView = *m_Interface().m_GetMapping();
    snapshot("7-saved");
    const std::vector<std::uint32_t> savedPixels = pixels();

    // Finish closes the plan; the window goes back to the start screen.
    pressBottom(L"Finish");
    EXPECT_EQ(m_App().nCancelViews, 1);
    m_App().m_OnCancelEdit(false);
    m_App().m_SetReturnToStart(true);
    m_App().m_ShowStartDialog(false);
    m_pBrowser->m_OnCancelEditor();
    settle();
    EXPECT_FALSE(m_Data().m_IsDocumentOpen());
    EXPECT_EQ(dialogs(), L"start");

    // Reopened from the offline list.
    tap(L"start", L"Existing");
    ASSERT_EQ(dialogs(), L"start,dialogs/offline");
    snapshot("7-offline-list");
    tap(L"dialogs/offline", L"rect0");
    ASSERT_TRUE(m_Data().m_IsDocumentOpen());
    settle();
    EXPECT_TRUE(m_Data().m_WritePlanBytes() == saved) << "the same archive";
    snapshot("7-reopened");
    CZORMapping& mapping = *m_Interface().m_GetMapping();
    mapping.m_SetBaseScale(mapView.m_GetBaseScale());
    mapping.m_SetZoom(mapView.m_GetZoom());
    mapping.m_SetOrigin(mapView.m_GetOrigin());
    mapping.m_SetOffset(mapView.m_GetOffset());
    // The lists over the plan are laid out again for that view, as after a
    // resize.
    m_Interface().m_ResetView();
    snapshot("7-reopened-same-view");
    const std::vector<std::uint32_t> reopenedPixels = pixels();
    EXPECT_TRUE(reopenedPixels == savedPixels) << "the same picture";

    // The property XML of the file read by a standard parser.
    std::ifstream in(files[0], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The file holds the property XML ("main") and the plan beside it.
    const std::string file = text.str();
    const size_t nStart = file.find("<main>"), nEnd = file.find("</main>");
    ASSERT_TRUE(nStart != std::string::npos && nEnd != std::string::npos);
    const std::string xml = file.substr(nStart, nEnd + 7 - nStart);
    xmlDocPtr pDoc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "plan.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(pDoc, nullptr) << "well-formed";
    const auto texts = [&](const char* pszName) {
        std::vector<std::string> out;
        ElementTexts(xmlDocGetRootElement(pDoc), pszName, out);
        return out;
    };
    EXPECT_EQ(texts("ROOMS"), std::vector<std::string>{"2"});
    EXPECT_EQ(texts("ROOM").size(), 2u);
    EXPECT_EQ(texts("FLOORTITLE"), std::vector<std::string>{"Ground Floor"});
    EXPECT_EQ(texts("POSTCODE"), std::vector<std::string>{"PR1 2RP"});
    // The sizes the title shows (3.00m x 4.00m), for the room that has
    // them in its description.
    EXPECT_EQ(texts("LENGTH"), std::vector<std::string>{"3.00m"});
    EXPECT_EQ(texts("WIDTH"), std::vector<std::string>{"4.00m"});
    EXPECT_EQ(texts("SIZETEXT"), std::vector<std::string>{"4.00m (13'1\") x 3.00m (9'10\")"});
    xmlFreeDoc(pDoc);

    // The reopened plan takes edits: its door dragged 500 mm along its wall
    // is kept as a step (the walls' check after it does not undo it).
    CRoom* pReopened = floor()->m_GetRoom(0);
    ASSERT_NE(pReopened->m_GetCurrentWall(), nullptr);
    CRoomItem* pDoor = itemOf(pReopened, 6, 0);
    ASSERT_NE(pDoor, nullptr);
    const int nDoorPos = pDoor->m_GetWallPos();
    m_Advance(1000);
    drag(onWall(pDoor->m_GetWall(), nDoorPos), onWall(pDoor->m_GetWall(), nDoorPos + 500));
    pDoor = itemOf(floor()->m_GetRoom(0), 6, 0);
    ASSERT_NE(pDoor, nullptr);
    EXPECT_NEAR(pDoor->m_GetWallPos(), nDoorPos + 500, 10);
    EXPECT_EQ(lastStep(), "Move item");
}

TEST_F(SurveyorRoad, KilledInTheMiddleOfEditingTheNextStartRecoversTheLastCompletedStep)
{
    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // The surveyor's program: the two rooms, a door, then a drag of the
        // door pressed and moved but never released, and the power cut.
        twoRooms();
        CRoom* pFirst = floor()->m_GetRoom(0);
        CWall* pTop = wallAt(pFirst, false, Bounds(*pFirst).top);
        addItem(L"door_single", L"door_single", onWall(pTop, 1000));
        m_Interface().m_ClosePlanMenu();
        if (HasFailure() || itemOf(pFirst, 6, 0) == nullptr)
            ::_exit(3);
        m_Advance(1000);
        look();
        const CPoint ptDoor = onWall(pTop, itemOf(pFirst, 6, 0)->m_GetWallPos());
        const CPoint ptAway = onWall(pTop, itemOf(pFirst, 6, 0)->m_GetWallPos() + 700);
        user().press(ptDoor.x, ptDoor.y);
        user().move(ptAway.x, ptAway.y, true);
        ::kill(::getpid(), SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(Temporaries(m_BasePath()), std::vector<std::string>{}) << "no file half written";

    // Started again: the plan of the last completed step comes back.
    restartProgram();
    ASSERT_FALSE(HasFatalFailure());
    startProgram();
    look();
    ASSERT_TRUE(m_Data().m_IsDocumentOpen()) << "the start offers the work back: " << Utf8(dialogs());
    EXPECT_FALSE(pRoot->m_HasDialog());
    snapshot("8-recovered");
    ASSERT_EQ(floor()->m_GetRoomCount(), 2);
    EXPECT_EQ(Utf8(m_Data().m_GetPostcode()), "PR1 2RP");
    // The door as its last completed step left it: the drag was never
    // released, so it stands where it was placed.
    CRoomItem* pDoor = itemOf(floor()->m_GetRoom(0), 6, 0);
    ASSERT_NE(pDoor, nullptr);
    EXPECT_NEAR(pDoor->m_GetWallPos(), 1000, 20);
    EXPECT_EQ(itemCount(), 1);
    EXPECT_EQ(Temporaries(m_BasePath()), std::vector<std::string>{});

}

TEST_F(SurveyorRoad, ACommandFromAnotherSitesPageAndARequestForAPathOutsideAreRefused)
{
    twoRooms();
    ASSERT_FALSE(HasFatalFailure());
    m_App().settings[L"Settings/ServiceHost"] = L"plans.example.com";
    m_App().settings[L"Settings/CallingApps"] = L"etech";
    const std::vector<unsigned char> before = m_Data().m_WritePlanBytes();
    const int nSteps = m_Interface().m_GetUndoStepCount();

    // A page of another site asks the bridge to leave the plan.
    EXPECT_TRUE(m_pBrowser->m_TakeNavigation("zorcmd:showstart", L"https://plans.example.com.evil.org/", true));
    settle();
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_NE(m_ErrorLog().Find(CString(L"refused a command from a page that is not the service's")), -1)
        << Utf8(m_ErrorLog());

    // A calling application names a property whose file would lie outside
    // the offline folder.
    EXPECT_FALSE(m_App().m_ReceiveCallingAppAddress(
        "quorin:open?<appname>etech</appname><propertyid>../../../etc/passwd</propertyid>"));
    settle();
    EXPECT_NE(m_ErrorLog().Find(CString(L"not plain names")), -1) << Utf8(m_ErrorLog());
    ASSERT_EQ(m_App().sentAddresses.size(), 1u) << "the caller hears that it failed";
    EXPECT_NE(m_App().sentAddresses[0].Find(CString(L"Failed")), -1);

    // Nothing changed.
    EXPECT_TRUE(m_Data().m_IsDocumentOpen());
    EXPECT_TRUE(m_Data().m_WritePlanBytes() == before);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), nSteps);
    snapshot("security-refused");
}
