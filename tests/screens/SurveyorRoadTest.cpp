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
#include "menus/Menu.h"
#include "menus/TestMenuContent.h"
#include "model/NormalWall.h"
#include "ui/UIEltTextBoxBase.h"
#include "items/RoomItem.h"

#include <cairo.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fstream>
#include <sstream>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace screenstest;

namespace {

std::string Utf8(const CString& s) { return Text::m_ToUtf8(s); }

// The texts of the elements of the name, in document order.
void ElementTexts(xmlNode* pNode, const char* pszName, std::vector<std::string>& out)
{
    for (xmlNode* p = pNode; p != nullptr; p = p->next) {
        if (p->type != XML_ELEMENT_NODE)
            continue;
        if (std::string(reinterpret_cast<const char*>(p->name)) == pszName) {
            xmlChar* pText = xmlNodeGetContent(p);
            out.emplace_back(reinterpret_cast<const char*>(pText));
            xmlFree(pText);
        }
        ElementTexts(p->children, pszName, out);
    }
}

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
        // The window's drawing view: the screen the pages are laid out on.
        SetScreenRect(CRect(0, 0, 1025, 685));
        m_Ifc().rcScreen = CRect(0, 0, 1025, 685);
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
    // A tap on the middle of the wall's band at the offset along it.
    void tapWall(CWall* pWall, int nOffset)
    {
        CNormalWall* pNormal = pWall->m_GetNormalWall();
        ASSERT_NE(pNormal, nullptr);
        const CMPoint pt = pNormal->m_GetPointAt(nOffset) + pNormal->m_GetNormal(pNormal->m_GetMaxThickness() / 2);
        clickAt(view(pt));
    }
    Quorin::Menu* menu() { return dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu()); }
    std::vector<std::wstring> rows() { return menu() != nullptr ? RowTexts(*menu()->m_GetContent()) : std::vector<std::wstring>(); }
    bool hasRow(const wchar_t* pszText)
    {
        const std::vector<std::wstring> texts = rows();
        return std::find(texts.begin(), texts.end(), std::wstring(pszText)) != texts.end();
    }
    // A tap on the open menu's row of the text.
    void tapRow(const std::wstring& strText)
    {
        look();
        Quorin::Menu* pMenu = menu();
        ASSERT_NE(pMenu, nullptr) << "no menu for " << std::string(strText.begin(), strText.end());
        const std::vector<std::wstring> texts = rows();
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == strText) {
                clickAt(pMenu->m_GetRowRect(m_Interface().m_GetMapping(), static_cast<int>(i)).CenterPoint());
                return;
            }
        FAIL() << "no row " << std::string(strText.begin(), strText.end());
    }
    // The wall of the room whose inner face runs along the line x (or y).
    static CWall* wallAt(CRoom* pRoom, bool bVertical, int nAt)
    {
        for (const auto& pWall : pRoom->m_GetWalls()) {
            const CMPoint a = pWall->m_GetStart(), b = pWall->m_GetEnd();
            if (bVertical ? a.x == nAt && b.x == nAt : a.y == nAt && b.y == nAt)
                return pWall.get();
        }
        return nullptr;
    }
    // The front dialog's text box filled as the window's field hands it over.
    void typeInto(const wchar_t* pszBox, const wchar_t* pszText)
    {
        CUIMain* pPage = pRoot->m_GetDialogs()->m_GetFrontPage();
        CUIEltObject* pElement = pPage != nullptr ? pPage->m_FindElement(CString(pszBox)) : nullptr;
        ASSERT_TRUE(pElement != nullptr && pElement->m_AsTextBox() != nullptr) << Utf8(CString(pszBox));
        pElement->m_AsTextBox()->m_OnEditDone(&m_Interface(), CString(pszText));
    }
    // A press on the bottom bar's button.
    void pressBottom(const wchar_t* pszButton) { pressOn(pRoot->m_GetBottomToolbar(), pszButton); }
    void pressTop(const wchar_t* pszButton) { pressOn(pRoot->m_GetTopToolbar(), pszButton); }
    // A press on the element of the group's front page, laid out first;
    // the element pressed, or none.
    CUIEltObject* pressOn(CUIGroup* pGroup, const wchar_t* pszName)
    {
        look();
        CUIMain* pPage = pGroup->m_IsEmpty() ? nullptr : pGroup->m_GetFrontPage();
        CUIEltObject* pElement = pPage != nullptr ? pPage->m_FindElement(CString(pszName)) : nullptr;
        EXPECT_NE(pElement, nullptr) << Utf8(CString(pszName)) << " on " << Utf8(pGroup->m_GetFrontPageName());
        if (pElement != nullptr)
            clickAt(pElement->m_GetRect().CenterPoint());
        return pElement;
    }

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
    // The floor title's area line.
    std::string floorArea()
    {
        const std::vector<FloorTitleLine> lines = floor()->m_GetTitleItem()->m_GetLines(floor(), &m_Data());
        return lines.size() > 1 ? Utf8(lines[1].m_strText) : std::string();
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

    // 1. The address, a GB postcode typed without its space.
    void fillAddress()
    {
        // The country comes with the account: a surveyor who signed in once
        // before has "GB" stored (with none the postcode is kept as typed).
        m_App().m_SetStoredValue(CString(L"CountryCode"), CString(L"GB"));
        pressBottom(L"Address");
        ASSERT_EQ(pRoot->m_GetDialogs()->m_GetFrontPageName(), L"dialogs/address");
        typeInto(L"txtAddress0", L"12 High Street");
        typeInto(L"txtTown", L"preston");
        typeInto(L"txtPostcode", L"pr12rp");
        snapshot("1-address");
        tap(L"dialogs/address", L"btnOK");
        settle();
    }

    // 2. A quick room beside the first, behind its right-hand wall.
    void quickRoomBeside(CRoom* pFirst)
    {
        const CMRect rc = Bounds(*pFirst);
        CWall* pRight = wallAt(pFirst, true, rc.right);
        ASSERT_NE(pRight, nullptr);
        tapWall(pRight, 1500);
        ASSERT_FALSE(rows().empty()) << "the wall's menu";
        EXPECT_EQ(rows().front(), L"Create room");
        tapRow(L"Create room");
        ASSERT_NE(creator(), nullptr);
        snapshot("2-quick-room-creator");
        look();
        enter();
    }

    // Stages 1 and 2 as one: the plan of the two rooms, addressed.
    void twoRooms()
    {
        firstStart();
        ASSERT_FALSE(HasFatalFailure());
        drawFirstRoom();
        ASSERT_EQ(floor()->m_GetRoomCount(), 1);
        fillAddress();
        ASSERT_FALSE(HasFatalFailure());
        quickRoomBeside(floor()->m_GetRoom(0));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(floor()->m_GetRoomCount(), 2);
    }
    // The view point on the middle of the wall's band at the offset.
    CPoint onWall(CWall* pWall, int nOffset)
    {
        CNormalWall* pNormal = pWall->m_GetNormalWall();
        return view(pNormal->m_GetPointAt(nOffset) + pNormal->m_GetNormal(pNormal->m_GetMaxThickness() / 2));
    }
    // The view point 50 mm inside the wall's inner face at the offset.
    CPoint nearWall(CWall* pWall, int nOffset)
    {
        CNormalWall* pNormal = pWall->m_GetNormalWall();
        return view(pNormal->m_GetPointAt(nOffset) + pNormal->m_GetNormal(-50));
    }
    static CRoomItem* itemOf(CRoom* pRoom, int nKind, int nSubType)
    {
        for (const auto& pItem : pRoom->m_GetItems())
            if (pItem->m_GetItemKind() == nKind && pItem->m_GetSubType() == nSubType)
                return pItem.get();
        return nullptr;
    }
    int itemCount()
    {
        int n = 0;
        for (CRoom* pRoom : floor()->m_GetRooms().m_GetRooms())
            n += static_cast<int>(pRoom->m_GetItems().size());
        return n;
    }
    // The palette under the main toolbar's button opened, its item chosen,
    // then a tap where it goes.
    void addItem(const wchar_t* pszButton, const wchar_t* pszItem, const CPoint& ptWhere)
    {
        CUIEltObject* pButton = pressOn(pRoot->m_GetTopToolbar(), pszButton);
        ASSERT_NE(pButton, nullptr);
        if (pszItem != nullptr) {
            look();
            CUIGroup* pGroup = pButton->m_GetAttachedGroup();
            CUIMain* pPalette = pGroup != nullptr ? pGroup->m_GetFrontPage() : nullptr;
            ASSERT_NE(pPalette, nullptr) << "the palette of " << Utf8(CString(pszButton));
            CUIEltObject* pItem = pPalette->m_FindElement(CString(pszItem));
            ASSERT_NE(pItem, nullptr) << Utf8(CString(pszItem));
            clickAt(pItem->m_GetRect().CenterPoint());
        }
        ASSERT_TRUE(m_Interface().m_GetItemToAdd() != nullptr || m_Interface().m_IsSettingCompass())
            << Utf8(CString(pszItem ? pszItem : pszButton));
        m_Advance(1000);
        clickAt(ptWhere);
        m_Advance(1000);
    }

    // The last picture's pixels.
    std::vector<std::uint32_t> pixels()
    {
        cairo_surface_t* pSurface = cairo_get_target(user().canvas().context());
        cairo_surface_flush(pSurface);
        const int nStride = cairo_image_surface_get_stride(pSurface) / 4;
        const int nHeight = cairo_image_surface_get_height(pSurface);
        const auto* pData = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(pSurface));
        return std::vector<std::uint32_t>(pData, pData + static_cast<size_t>(nStride) * nHeight);
    }

    // The program started again on the same folders: a new application,
    // its pages and pictures, its interface and the user's view of it.
    void restartProgram()
    {
        m_pUser.reset();
        m_pBrowser.reset();
        m_pApp = m_MakeApp();
        m_App().bPangoMeasurer = true;
        // The pictures were unpacked into the folder by the first start.
        InsertEmbeddedPages(*m_App().m_GetPages(), kEmbeddedPages, kEmbeddedPagesCount);
        m_CreateInstance();
        pRoot = UIHostInterface::m_RootOf(&m_Interface());
        ASSERT_NE(pRoot, nullptr);
        m_pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
    }
    // The names of the files left in the folder that are hidden temporaries.
    static std::vector<std::string> Temporaries(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        if (!std::filesystem::exists(folder))
            return names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename().string().front() == '.')
                names.push_back(entry.path().string());
        return names;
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
    snapshot("3-compass");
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
    m_Advance(1000);
    drag(ptDoor, ptAlong);
    EXPECT_NEAR(pDoor->m_GetWallPos(), nDoorPos + 500, 10);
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
    // undo reads it (a plan made here has no serial and fingerprint until
    // it is read). The plan's objects are found anew after each reading.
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
    // reading of it holds it: a plan made here has no serial until read.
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
    m_Interface().m_RedrawAll();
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
