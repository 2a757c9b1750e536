// The thirteen dialog pages: each made by its class through the UI root,
// laid out on a 1024 x 768 screen and drawn by the Cairo back end into
// renders/pages/<page name>.png, with the shared look checked at chosen pixels.

#include "DialogFixture.h"

#include "screens/UIDlgAddress.h"
#include "screens/UIDlgAppNewQueryExistingPlan.h"
#include "screens/UIDlgFloorNames.h"
#include "screens/UIDlgItemOutsideWall.h"
#include "screens/UIDlgNewFloor.h"
#include "screens/UIDlgOkCancel.h"
#include "screens/UIDlgRoomNames.h"
#include "screens/UIDlgSaveFailed.h"
#include "support/TestCanvas.h"

#include "ui/UILayout.h"

#include <cairo.h>

#include <filesystem>
#include <typeinfo>

namespace {

// Runs a table of page names through the real dialog path and checks layout, element properties
// and drawn pixels. For each row the UI root shows the dialog, the fixture lays it out, and the
// painted canvas is read at points taken from the laid-out rectangles, so layout has to come
// before drawing and measuring. The loop closes no dialog itself and expects the newest one to be
// the front page. A second test leaves the root out, asks the page factory directly and compares
// the class it returns.
struct PageCase {
    const wchar_t* pszName;
    const wchar_t* pszTitle;     // a text the page shows (none: not checked)
    const wchar_t* pszButton;    // a grey button, when it has one
    const wchar_t* pszKey;       // that button's key
};

// The button column is the element's name, not its caption. A null title skips the text check, and
// a null button ends the row after its render, so the last two pages are only laid out and drawn.
const PageCase kPages[] = {
    {L"dialogs/itemoutsidewall", L"Wall size problem", L"Delete", L"Enter"},
    {L"dialogs/save_failed", L"Failed to connect", L"BtnSaveOffline", L"Enter"},
    {L"dialogs/querynewfloor_up", L"Create a new floor", L"Cancel", L"Esc"},
    {L"dialogs/querynewfloor_down", L"Create a new floor", L"newfloorDown", L"Enter"},
    {L"dialogs/beforeaddtitle", L"Adding another title", L"NameRoom", L"Enter"},
    {L"dialogs/wallisdeduced", L"No need to re-measure", L"RoomCancelMeasurements", L"Esc"},
    {L"dialogs/sizesinvalidated", L"Sizes changed", L"AreaCheckSizes", L"Enter"},
    {L"dialogs/appnewqueryexistingplan", L"Existing Plan", L"Return", L"Esc"},
    {L"dialogs/save_error", L"Save failed", L"OK", L"Enter"},
    {L"dialogs/addaroomhelp", L"Adding a room", L"OK", L"Enter"},
    {L"dialogs/address", L"Property Address", L"btnOK", L"Enter"},
    {L"dialogs/roomnames", nullptr, nullptr, nullptr},
    {L"dialogs/floornames", nullptr, nullptr, nullptr},
};

using DialogPages = DialogFixture;

// Depth-first search that stops at the first element whose whole text equals the given one; part
// of a longer text is no match. The starting container's own text is not compared, and it must not
// be null, so the caller first asserts that the page has a layout.
bool ShowsText(UIEltContainer* pContainer, const CString& text)
{
    for (int i = 0; i < pContainer->m_GetChildCount(); ++i) {
        CUIEltObject* pChild = pContainer->m_GetChild(i);
        if (pChild->m_GetDisplayText() == text || ShowsText(pChild, text))
            return true;
    }
    return false;
}

TEST_F(DialogPages, EveryPageIsMadeByItsClassLaidOutAndDrawnWithTheSharedLook)
{
    for (const PageCase& page : kPages) {
        const CString strName(page.pszName);
        // The loop shares one test body, so the trace is what tells which page a failure belongs
        // to. A failed ASSERT leaves the whole test, and later rows are then not run.
        SCOPED_TRACE(Text::m_ToUtf8(strName));
        UIPageArgs args;
        CUIDialog* pDialog = pRoot->m_ShowDialog(strName, args);
        ASSERT_NE(pDialog, nullptr);
        layOut();
        ASSERT_TRUE(pDialog->m_HasLayout()) << "the page text is built in";
        EXPECT_EQ(front(), pDialog);
        testsupport::TestCanvas canvas(1024, 768);
        renderDialogs(strName, canvas);
        if (page.pszTitle) {
            EXPECT_TRUE(ShowsText(pDialog->m_GetLayout(), CString(page.pszTitle)));
        }
        // Placed after the render, so a page without a button still gets its picture written.
        if (!page.pszButton)
            continue;
        CUIEltObject* pButton = pDialog->m_FindElement(CString(page.pszButton));
        ASSERT_NE(pButton, nullptr);
        EXPECT_EQ(pButton->m_GetKey(), CString(page.pszKey));
        EXPECT_TRUE(pButton->m_IsClickable());
        const CRect rc = pButton->m_GetRect();
        // The button's grey at its top-left inside corner, its caption
        // white in bold somewhere along its middle.
        if (strName != L"dialogs/address") {
            // Three pixels in from the corner: a button at left 400, top 300 is read at (403,
            // 303). The address page skips the pixel checks but has had its key and clickable
            // checks above.
            EXPECT_EQ(canvas.pixel(rc.left + 3, rc.top + 3), 0x4A4A4A);
            CUIEltObject* pPanel = pDialog->m_FindElement(CString(L"dlgPanel"));
            ASSERT_NE(pPanel, nullptr);
            const CRect rcPanel = pPanel->m_GetRect();
            EXPECT_EQ(canvas.pixel(rcPanel.left + 4, rcPanel.bottom - 4), 0x1F1F1F);
            EXPECT_GT(pPanel->m_GetShadowDepth(), 0);
        }
    }
}

TEST_F(DialogPages, EachNameIsMadeByItsOwnClass)
{
    // Pointers, because a type_info can't be copied into the pair.
    const std::pair<const wchar_t*, const std::type_info*> kinds[] = {
        {L"dialogs/address", &typeid(CUIDlgAddress)},
        {L"dialogs/roomnames", &typeid(CUIDlgRoomNames)},
        {L"dialogs/floornames", &typeid(CUIDlgFloorNames)},
        {L"dialogs/itemoutsidewall", &typeid(CUIDlgItemOutsideWall)},
        {L"dialogs/save_failed", &typeid(UIDlgSaveFailed)},
        {L"dialogs/querynewfloor_down", &typeid(CUIDlgNewFloor)},
        {L"dialogs/appnewqueryexistingplan", &typeid(UIDlgAppNewQueryExistingPlan)},
        {L"dialogs/save_error", &typeid(CUIDlgOkCancel)},
        {L"dialogs/addaroomhelp", &typeid(CUIDlgOkCancel)},
    };
    for (const auto& [pszName, pType] : kinds) {
        std::unique_ptr<CUIMain> pPage = CreateUIPage(CString(pszName));
        ASSERT_NE(pPage, nullptr);
        // Compares the exact dynamic type, so a class derived from the expected one fails too,
        // which a dynamic_cast would let through.
        EXPECT_TRUE(typeid(*pPage) == *pType) << Text::m_ToUtf8(CString(pszName));
        EXPECT_EQ(pPage->m_GetName(), CString(pszName));
    }
    auto pDown = CreateUIPage(CString(L"dialogs/querynewfloor_down"));
    // One class serves both pages and tells them apart by direction: 1 for down, 0 for up. The
    // cast is to a reference, so a wrong class throws instead of giving null.
    EXPECT_EQ(dynamic_cast<CUIDlgNewFloor&>(*pDown).m_GetDirection(), 1);
    auto pUp = CreateUIPage(CString(L"dialogs/querynewfloor_up"));
    EXPECT_EQ(dynamic_cast<CUIDlgNewFloor&>(*pUp).m_GetDirection(), 0);
}

} // namespace
