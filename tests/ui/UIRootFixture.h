/*
 * Runs a real CUIRoot against a host that answers from plain public fields and counts the calls it
 * gets, so a test sets a field, drives the root and reads the counters. SetUp registers page
 * makers and fills the markup map before it creates the root, which is handed the addresses of
 * both the host and the map. Presses need a fixed order: prepareAndRebuild lays the pages out and
 * refills the host's click list, then click looks up a point in that list and passes the release
 * to the element, whose page notes the handler's name.
 */
#pragma once

// What the page, group and root tests share: a headless host standing in
// for the interface (it records what the user interface asks of it), a
// factory with the tests' text box, a page class that records what a page
// is told, and a fixture with a UI root over the tests' own page table on
// the test application.

#include "support/AppFixture.h"
#include "drawing/FixedMeasurer.h"
#include "ui/UITestPage.h"

#include "app/ItemToAdd.h"
#include "app/ZORBaseAppEdit.h"
#include "drawing/Drawing.h"
#include "geometry/Mapping.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHost.h"
#include "ui/UIRoot.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// There is no plan behind this host: data, mapping and the selected room item are null, so code
// run against it must cope with that.
class TestUIHost : public IUIHost {
public:
    CZORBaseApp_Edit* pApp = nullptr;
    CPNGStore* pStore = nullptr;
    // Handed out by address, so the user interface and the tests work on the same list; a test can
    // see when the root empties it.
    CClickList clickList;
    CRect rcArea = CRect(0, 0, 1024, 768);
    bool bEPCMode = false;
    // Starts true so that the first m_PrepareToolbars lays the toolbars out. That pass clears it
    // through m_ValidateUILayer; a test that wants another full pass must set it again.
    bool bUIInvalid = true;
    int nRedrawAll = 0;
    int nUIInvalidated = 0;
    int nOverlay = 0;
    int nResetSelection = 0;
    int nDeselectAll = 0;
    int nCancels = 0;
    bool bOfferTip = false;
    // The host takes ownership of started items and keeps them in the order they came.
    std::vector<std::unique_ptr<ItemToAdd>> started;

    CZORBaseApp_Edit* m_GetApp() override { return pApp; }
    CClickList* m_GetClickList() override { return &clickList; }
    CPNGStore* m_GetPNGStore() override { return pStore; }
    CRect m_GetDrawingArea() override { return rcArea; }
    CZORData_Edit* m_GetData() override { return nullptr; }
    CZORMapping_Edit* m_GetMapping() override { return nullptr; }
    bool m_IsEPCMode() override { return bEPCMode; }
    bool m_IsExtensionView() override { return false; }
    CZORObject* m_GetSelectedRoomItem() override { return nullptr; }
    void m_RedrawAll() override { ++nRedrawAll; }
    bool m_IsUILayerInvalid() override { return bUIInvalid; }
    void m_ValidateUILayer() override { bUIInvalid = false; }
    // The counter rises even when the layer is already invalid, so tests compare it with an
    // earlier reading and not with the flag.
    void m_InvalidateUILayer() override
    {
        ++nUIInvalidated;
        bUIInvalid = true;
    }
    void m_InvalidateOverlay() override { ++nOverlay; }
    void m_ResetSelection() override { ++nResetSelection; }
    void m_DeselectAll() override { ++nDeselectAll; }
    void m_CancelItemToAdd() override { ++nCancels; }
    void m_StartAddItem(std::unique_ptr<ItemToAdd> pItem) override { started.push_back(std::move(pItem)); }
    bool m_ShouldOfferPaletteTip(const CString&) override { return bOfferTip; }
};

// A page that records what it is told and which handlers it ran.
class RecordingPage : public CUIMain {
public:
    using CUIMain::CUIMain;
    void m_OnShow(CZORInterface*, bool) override { ++nShown; }
    void m_Refresh(CZORData_Edit*, CZORMapping_Edit*, bool) override { ++nRefreshed; }
    // The name is noted before the base class runs, so it is recorded whatever the base class
    // returns.
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit* pApp) override
    {
        handled.push_back(Text::m_ToUtf8(pElement->m_GetMouseUpHandler()));
        return CUIMain::m_OnMouseUp(pElement, pApp);
    }
    bool m_HasEPCVariant() const override { return bVariant; }
    // One page name alone answers true. The test that leaves bt_additem_help relies on it to see
    // the hint group come back.
    bool m_RestoresHint() const override { return m_GetName() == L"bt_additem_help"; }

    int nShown = 0;
    int nRefreshed = 0;
    bool bVariant = true;
    std::vector<std::string> handled;
};

class RecordingDialog : public CUIDialog {
public:
    using CUIDialog::CUIDialog;
    // Unlike RecordingPage this does not go on to the base class: the release is only noted and
    // reported as handled.
    bool m_OnMouseUp(CUIEltObject* pElement, CZORBaseApp_Edit*) override
    {
        handled.push_back(Text::m_ToUtf8(pElement->m_GetMouseUpHandler()));
        return true;
    }
    // SetUp gives this class to four names, so the name is what tells the start dialog from the
    // others.
    CUIMain* m_GetStartDialog() override { return m_GetName() == L"start" ? this : nullptr; }
    void m_OnStart(CZORBaseApp_Edit*) override { ++nStarted; }
    // Stays -1 when the page is made without arguments, which keeps that case apart from a real
    // mode 0.
    int nMode = -1;
    int nStarted = 0;
    std::vector<std::string> handled;
};

// The top toolbar with a green button "add" at its left and the standard
// bottom toolbar with a blue button "rotate" in its middle.
inline void AddToolbarTestPages(std::map<CString, CString>& pages)
{
    // The grid has a background, so the page's bounds are its whole strip, 1024 x 48 on the test
    // screen. The button's centre is at (20, 24).
    pages[CString(L"tt_main")] =
        CString(L"<Page><Grid Name='top' Height='48' VerticalAlignment='Top' Background='#FF404040'>"
                L"<Rectangle Name='add' Width='40' Height='40' HorizontalAlignment='Left' Fill='#FF00FF00' "
                L"Tag='Clickable=1' MouseUp='add_MouseUp'/></Grid></Page>");
    // No background here, so the page is bounded by its button. On a 768-high screen the strip is
    // 708..768 and the centred button 492..532 by 718..758, with its centre at (512, 738).
    pages[CString(L"bt_main_std")] =
        CString(L"<Page><Grid Name='bottom' Height='60' VerticalAlignment='Bottom'>"
                L"<Rectangle Name='rotate' Width='40' Height='40' Fill='#FF0000FF' Tag='Clickable=1' "
                L"MouseUp='rotate_MouseUp'/></Grid></Page>");
}

class UIRootFixture : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The same rectangle as the host's rcArea, so coordinates worked out from either agree.
        SetScreenRect(CRect(0, 0, 1024, 768));
        host.pApp = &m_App();
        host.pStore = m_App().m_GetPNGStore();
        // These makers return null, and the next loop replaces five of the nine. Names left with a
        // null maker, such as numpad and save_started, are still shown by the tests, so null does
        // not mean that there is no page.
        for (const wchar_t* name : {L"tt_main", L"bt_main_std", L"bt_main_epc", L"bt_additem_help", L"numpad",
                                    L"roomcreator_quickroom", L"save_started", L"hint_addroom", L"plain"})
            RegisterUIPage(CString(name), [](CUIRoot*, const UIPageArgs*) { return nullptr; });
        // The pointer is captured by value and points to a string literal, so the maker stays
        // usable after the loop ends.
        for (const wchar_t* name : {L"tt_main", L"bt_main_std", L"bt_main_epc", L"bt_additem_help", L"plain"})
            RegisterUIPage(CString(name), [name](CUIRoot*, const UIPageArgs*) {
                return std::make_unique<RecordingPage>(CString(name));
            });
        for (const wchar_t* name : {L"start", L"dialogs/address", L"dialogs/one", L"dialogs/two"})
            RegisterUIPage(CString(name), [name](CUIRoot*, const UIPageArgs* pArgs) {
                auto pDialog = std::make_unique<RecordingDialog>(CString(name));
                pDialog->nMode = pArgs ? pArgs->m_nValue1 : -1;
                return pDialog;
            });
        AddToolbarTestPages(pages);
        pages[CString(L"bt_main_epc")] =
            CString(L"<Page><Grid Name='bottomepc' Height='60' VerticalAlignment='Bottom'/></Page>");
        pages[CString(L"dialogs/address")] =
            CString(L"<Page><Grid Name='panel' Width='300' Height='200'><Rectangle Name='ok' Width='50' "
                    L"Height='20' Fill='#FFFFFFFF' Tag='Clickable=1' MouseUp='ok_MouseUp'/></Grid></Page>");
        pages[CString(L"numpad")] = CString(L"<Page><Grid Name='pad' Width='200' Height='200'/></Page>");
        pages[CString(L"roomcreator_quickroom")] =
            CString(L"<Page><Grid Name='quick' Width='100' Height='50'/></Page>");
        pages[CString(L"save_started")] = CString(L"<Page><Grid Name='saving' Width='100' Height='50'/></Page>");
        // Created once makers and markup are in place. It gets the map's address, so a test can
        // still add or change pages later.
        pRoot = std::make_unique<CUIRoot>(&host, std::make_unique<TestUIFactory>(), &pages);
        m_CreateInstance();
    }
    void TearDown() override
    {
        // The root goes first, because the host it calls holds borrowed pointers to the
        // application that AppFixture takes down.
        pRoot.reset();
        AppFixture::TearDown();
    }

    // A prepare pass and a click-list rebuild, as the interface runs them.
    void prepareAndRebuild()
    {
        // Preparing comes before collecting, since click items take their rectangles from laid-out
        // elements.
        pRoot->m_PrepareToolbars(&measurer, nullptr, host.bEPCMode, false);
        pRoot->m_PrepareDialogs(&measurer, nullptr, host.bEPCMode, false);
        pRoot->m_PrepareNotifications(&measurer, nullptr, host.bEPCMode, false);
        host.clickList.m_RemoveAll();
        pRoot->m_AddToolbarClickItems(host.clickList, &measurer, nullptr, host.bEPCMode, false);
        // Dialogs come last: a modal group drops what is already in the list, so toolbar items
        // added after it would be clickable again.
        pRoot->m_AddDialogClickItems(host.clickList, &measurer, nullptr, host.bEPCMode, false);
    }
    // A press and release at the view point through the click list.
    bool click(int x, int y)
    {
        CZORMapping mapping;
        ClickItem* pItem = host.clickList.m_HitTest(mapping, CPoint(x, y));
        if (!pItem)
            return false;
        // True means that an item was hit, not that a handler ran; tests check the handled lists
        // for that.
        pItem->m_OnClick(nullptr, mapping, CPoint(x, y));
        return true;
    }
    template<class T = RecordingPage>
    T* front(CUIGroup* pGroup) const
    {
        // Null when the group has no front page or when that page is of another class.
        return dynamic_cast<T*>(pGroup->m_GetFrontPage());
    }

    TestUIHost host;
    FixedMeasurer measurer;
    std::map<CString, CString> pages;
    std::unique_ptr<CUIRoot> pRoot;
};
