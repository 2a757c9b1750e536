#pragma once

// The screens' tests run the test application with the program's own pages
// and pictures (unpacked into the test's images folder), the screens
// registered, and a plan view of 1024 x 768.

#include "support/AppFixture.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"
#include "support/TestInterface.h"

#include "app/ItemToAdd.h"
#include "app/RoomCreatorBase.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "drawing/FixedMeasurer.h"
#include "foundation/EmbeddedPages.h"
#include "foundation/Text.h"
#include "model/Floor.h"
#include "platform/generated/GeneratedDataIpad.h"
#include "screens/Screens.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

#include <gtest/gtest.h>

#include <memory>

namespace screenstest {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A room creator standing in for the real one: copying rooms or not, with
// or without a chosen corner.
class StubCreator : public CRoomCreatorBase {
public:
    bool bCopying = false;
    bool bNoCorners = true;
    bool m_IsCopyingRooms() override { return bCopying; }
    bool m_HasNoChosenCorners() override { return bNoCorners; }
    // While the creator is open the click list is its to fill: like the real
    // one it ends with the toolbars' items, so its pages stay pressable.
    IClickListHost* pClickHost = nullptr;
    void m_AddClickItems(CClickList& list, CZORDrawTextMeasurer* pMeasurer) override
    {
        if (!pClickHost)
            return;
        list.m_AddUIItems(pClickHost, pMeasurer);
        list.m_AddLateUIItems(pClickHost, pMeasurer);
    }
};

class ScreensFixture : public testsupport::AppFixture {
protected:
    std::unique_ptr<testsupport::TestApp> m_MakeApp() override
    {
        m_pApp.reset();
        return std::make_unique<testsupport::TestApp>(std::make_unique<CGeneratedData_ipad>());
    }

    void SetUp() override
    {
        AppFixture::SetUp();
        SetScreenRect(CRect(0, 0, kWidth, kHeight));
        RegisterScreens();
        m_App().bPangoMeasurer = true;
        ASSERT_TRUE(m_App().m_UnpackImages(m_App().m_GetImagesFolder()));
        std::map<CString, CString>& pages = *m_App().m_GetPages();
        InsertEmbeddedPages(pages, kEmbeddedPages, kEmbeddedPagesCount);
        m_CreateInstance();
        m_Ifc().rcScreen = CRect(0, 0, kWidth, kHeight);
        pRoot = UIHostInterface::m_RootOf(&m_Interface());
        ASSERT_NE(pRoot, nullptr);
    }

    testsupport::TestInterface& m_Ifc() { return static_cast<testsupport::TestInterface&>(m_Interface()); }

    // A new plan of one floor with the rooms given (none current).
    CFloor* m_OpenPlan(int nRooms)
    {
        m_Data().m_NewDocument(false);
        CFloor* pFloor = m_Data().m_GetCurrentFloor();
        for (int i = 0; i < nRooms; ++i)
            pFloor->m_AddNewRoom();
        return pFloor;
    }

    CUIGroupTopToolbar* m_Top() const { return pRoot->m_GetTopToolbar(); }
    CString m_TopName() const { return m_Top()->m_GetFrontPageName(); }
    CUIMain* m_TopPage() const { return m_Top()->m_GetFrontPage(); }

    // A paint of the toolbars as the plan view makes it: the pages laid out
    // and prepared, drawn over a white view, and made clickable.
    void m_Paint(testsupport::TestCanvas& canvas)
    {
        CZORInterface& ifc = m_Interface();
        ifc.m_RedrawAll();
        canvas.paint(
            m_App(),
            [&](CZORDrawing& drawing) {
                drawing.m_FillRect(CRect(0, 0, kWidth, kHeight), 0xFFFFFF);
                ifc.m_PrepareUI(&measurer);
                pRoot->m_DrawToolbars(drawing, &ifc, nullptr, ifc.m_IsEPCMode(), ifc.m_IsExtensionView());
            },
            ifc.m_GetMapping());
        ifc.m_GetClickList()->m_RemoveAll();
        ifc.m_AddUIClickItems(&measurer);
    }
    // A press and release at the point through the interface's entry points.
    void m_Tap(const CPoint& pt)
    {
        m_Interface().m_OnMouseDown(pt);
        m_Interface().m_OnMouseUp(pt);
    }
    // The centre of the element of the page.
    static CPoint m_CentreOf(CUIMain* pPage, const wchar_t* pszName)
    {
        CUIEltObject* pElement = pPage ? pPage->m_FindElement(CString(pszName)) : nullptr;
        EXPECT_NE(pElement, nullptr) << Text::m_ToUtf8(CString(pszName));
        return pElement ? pElement->m_GetRect().CenterPoint() : CPoint();
    }
    // The palette open under a button of the main toolbar.
    CUIMain* m_PaletteOf(const wchar_t* pszButton) const
    {
        CUIEltObject* pButton = m_TopPage() ? m_TopPage()->m_FindElement(CString(pszButton)) : nullptr;
        CUIGroup* pGroup = pButton ? pButton->m_GetAttachedGroup() : nullptr;
        return pGroup ? pGroup->m_GetFrontPage() : nullptr;
    }
    // The palette under the main toolbar's button opened and its item
    // chosen, each tap followed by the posted steps and a paint; false when
    // the button opened no palette. (Choosing may close the palette, so no
    // pointer to it is handed back.)
    bool m_ChooseFromPalette(testsupport::TestCanvas& canvas, const wchar_t* pszButton, const wchar_t* pszItem)
    {
        m_Tap(m_CentreOf(m_TopPage(), pszButton));
        m_Advance(0);
        m_Paint(canvas);
        CUIMain* pPalette = m_PaletteOf(pszButton);
        if (pPalette == nullptr)
            return false;
        m_Tap(m_CentreOf(pPalette, pszItem));
        m_Advance(0);
        m_Paint(canvas);
        return true;
    }

    FixedMeasurer measurer;
    CUIRoot* pRoot = nullptr;
};

} // namespace screenstest
