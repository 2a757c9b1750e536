#pragma once

// What the dialog tests share: the test application with a new plan of one
// room, its interface's UI root over the program's own pages, the screen
// 1024 x 768, and the user's gestures: the pages laid out and their click
// items made as a paint does, then presses and releases at an element's
// laid-out centre through the interface's pointer entry points, and typing
// into a text box as the window's field hands it over.

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestInterface.h"
#include "support/TestCanvas.h"

#include "app/UndoData.h"
#include "foundation/Text.h"
#include "app/ZORInterface.h"
#include "drawing/ClickList.h"
#include "drawing/Drawing.h"
#include "model/Floor.h"
#include "model/Room.h"
#include "platform/cairo/DrawCairo.h"
#include "screens/DialogCommands.h"
#include "ui/UIEltObject.h"
#include "ui/UIEltTextBoxBase.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class DialogFixture : public testsupport::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        SetScreenRect(CRect(0, 0, 1024, 768));
        m_App().bPangoMeasurer = true;
        m_CreateInstance();
        static_cast<testsupport::TestInterface&>(m_Interface()).rcScreen = CRect(0, 0, 1024, 768);
        m_Data().m_NewDocument(false);
        m_Data().m_AddDefaultRoom(false);
        m_App().m_Update();
        pRoot = UIHostInterface::m_RootOf(&m_Interface());
        ASSERT_NE(pRoot, nullptr);
        DialogCommands() = DialogCommandSlots();
    }
    void TearDown() override
    {
        DialogCommands() = DialogCommandSlots();
        AppFixture::TearDown();
    }

    CRoom* room() { return m_Data().m_GetCurrentRoom(); }
    CUIMain* front() const { return pRoot->m_GetDialogs()->m_GetFrontPage(); }
    CUIEltObject* element(const wchar_t* name) const
    {
        CUIMain* pPage = front();
        return pPage ? pPage->m_FindElement(CString(name)) : nullptr;
    }
    CUIEltTextBoxBase* box(const wchar_t* name) const
    {
        CUIEltObject* pElement = element(name);
        return pElement ? pElement->m_AsTextBox() : nullptr;
    }
    // The layout-and-paint pass's part for the pages: laid out, their click
    // items made anew.
    void layOut()
    {
        m_Interface().m_PrepareUI(&measurer);
        m_Interface().m_GetClickList()->m_RemoveAll();
        m_Interface().m_AddUIClickItems(&measurer);
    }
    // A press and release at the point, then what they posted runs.
    void pressAt(const CPoint& pt)
    {
        m_Interface().m_OnMouseDown(pt);
        m_Interface().m_OnMouseUp(pt);
        m_Advance(0);
    }
    // Lays the pages out and presses the front dialog's element.
    void press(const wchar_t* name)
    {
        layOut();
        CUIEltObject* pElement = element(name);
        ASSERT_NE(pElement, nullptr) << Text::m_ToUtf8(CString(name));
        pressAt(pElement->m_GetRect().CenterPoint());
    }
    void type(const wchar_t* name, const wchar_t* text)
    {
        CUIEltTextBoxBase* pBox = box(name);
        ASSERT_NE(pBox, nullptr) << Text::m_ToUtf8(CString(name));
        pBox->m_OnEditDone(&m_Interface(), CString(text));
    }
    std::vector<CString> steps() const { return m_pApp->m_GetInterface()->m_GetUndoData()->m_GetStepNames(); }
    CString lastStep() const
    {
        const std::vector<CString> names = steps();
        return names.empty() ? CString() : names.back();
    }

    // The dialogs drawn on the canvas and written as
    // renders/pages/<page name>.png, the page's folder made as needed.
    void renderDialogs(const CString& strName, testsupport::TestCanvas& canvas)
    {
        canvas.paint(m_App(), [&](CZORDrawing& drawing) {
            pRoot->m_DrawDialogs(drawing, &m_Interface(), false, false);
        });
        const std::filesystem::path path =
            std::filesystem::path(QUORIN_RENDER_DIR) / "pages" / (Text::m_ToUtf8(strName) + ".png");
        std::filesystem::create_directories(path.parent_path());
        cairo_surface_write_to_png(cairo_get_target(canvas.context()), path.c_str());
    }

    CZORDrawTextMeasurerCairo measurer;
    CUIRoot* pRoot = nullptr;
};
