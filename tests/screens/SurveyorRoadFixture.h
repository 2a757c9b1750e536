#pragma once

// The surveyor's hands and eyes on the road: the program started as the
// window starts it, presses and drags in view pixels after the
// layout-and-paint pass, menus read and tapped by their rows, and a picture
// of each stage written into renders/road/<stage>.png.

#include "StartFixture.h"

#include "screens/RenderChecks.h"
#include "support/TestBrowser.h"
#include "support/TestCanvas.h"

#include "app/UndoData.h"
#include "documents/ZORDataEdit.h"
#include "drawing/HyperItem.h"
#include "drawing/HyperList.h"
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

namespace screenstest {

inline std::string Utf8(const CString& s) { return Text::m_ToUtf8(s); }

// The texts of the elements of the name, in document order.
inline void ElementTexts(xmlNode* pNode, const char* pszName, std::vector<std::string>& out)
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
inline CMRect Bounds(const CRoom& room)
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

class SurveyorRoadFixture : public StartFixture {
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
    // The middle of the main hyper list's row with the text, laid out first.
    CPoint hyperRowCentre(const wchar_t* pszText)
    {
        look();
        CHyperList* pList = m_Interface().m_GetMainHyperList();
        for (int i = 0; pList != nullptr && i < pList->m_GetCount(); ++i)
            if (pList->m_GetItem(i)->m_GetText() == pszText)
                return pList->m_GetItem(i)->m_GetScreenRect(m_Interface().m_GetMapping(), -1).CenterPoint();
        ADD_FAILURE() << "no hyper-list row " << Utf8(CString(pszText));
        return CPoint();
    }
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

    // "Finish" pressed, then what the window does after it: the plan
    // closes and the start screen shows.
    void finishToStart()
    {
        pressBottom(L"Finish");
        m_App().m_OnCancelEdit(false);
        m_App().m_SetReturnToStart(true);
        m_App().m_ShowStartDialog(false);
        m_pBrowser->m_OnCancelEditor();
        settle();
    }

    // Saved offline, the plan closed to the start screen and opened again
    // from the offline list.
    void saveCloseAndReopen()
    {
        pressBottom(L"Save");
        m_Advance(2000);
        EXPECT_FALSE(m_Data().m_IsModified());
        finishToStart();
        ASSERT_FALSE(m_Data().m_IsDocumentOpen());
        tap(L"start", L"Existing");
        tap(L"dialogs/offline", L"rect0");
        ASSERT_TRUE(m_Data().m_IsDocumentOpen());
        settle();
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

} // namespace screenstest
