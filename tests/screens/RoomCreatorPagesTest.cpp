// The room creator's top toolbar and side pages with the real creator:
// laid out and drawn into renders/pages/<name>.png, and pressed at their
// laid-out pixels, the posted steps run afterwards.

#include "screens/PlanCommandsFixture.h"

#include "screens/RenderChecks.h"
#include "screens/UIRoomCreatorPages.h"

#include "roomcreator/RoomCreatorEdit.h"
#include "foundation/TestKeyboardInterpreter.h"
#include "support/TestUser.h"
#include "ui/UILayout.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>

using namespace screenstest;

namespace {

class RoomCreatorPagesTest : public PlanCommandsFixture {
protected:
    CRoomCreator_Edit* m_Creator() { return dynamic_cast<CRoomCreator_Edit*>(m_Interface().m_GetRoomCreator()); }
    CUIGroupExtraToolbar* m_Extra() const { return pRoot->m_GetExtraToolbar(); }
    CUIMain* m_Side() const { return m_Extra()->m_IsEmpty() ? nullptr : m_Extra()->m_GetFrontPage(); }
    // The toolbars' paint with the extra toolbar's pages drawn over it.
    void m_PaintAll(testsupport::TestCanvas& canvas)
    {
        m_Paint(canvas);
        CZORInterface& ifc = m_Interface();
        canvas.paint(
            m_App(),
            [&](CZORDrawing& drawing) { ifc.m_DrawUIGroup(CZORInterface::UIGroupKind::ExtraToolbar, drawing, false, false); },
            ifc.m_GetMapping());
    }
    // The page drawn as the plan view shows it, written as
    // renders/pages/<name>.png.
    void m_Render(testsupport::TestCanvas& canvas, const CString& strName)
    {
        m_PaintAll(canvas);
        const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "pages";
        std::filesystem::create_directories(dir);
        const std::string file = Text::m_ToUtf8(strName) + ".png";
        cairo_surface_write_to_png(cairo_get_target(canvas.context()), (dir / file).string().c_str());
    }
    static std::vector<CString> TextsOf(CUIMain* pPage)
    {
        std::vector<CString> texts;
        CollectTexts(*pPage->m_GetLayout(), texts);
        return texts;
    }
    static bool Holds(const std::vector<CString>& texts, const wchar_t* pszText)
    {
        return std::find(texts.begin(), texts.end(), CString(pszText)) != texts.end();
    }
    // The side page shown alone in the extra toolbar.
    CUIMain* m_ShowSide(const wchar_t* pszName)
    {
        m_Interface().m_ShowExtraPage(CString(pszName));
        m_Interface().m_ShowExtraToolbar();
        return m_Side();
    }
};

} // namespace

TEST_F(RoomCreatorPagesTest, TheToolbarAndTheSidePagesAreLaidOutOnScreenWithTheirTexts)
{
    m_OpenAddressedPlan(0);
    m_Interface().m_StartRoomCreator();
    ASSERT_NE(m_Creator(), nullptr);
    {
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Render(canvas, CString(L"tt_roomcreator"));
        ASSERT_EQ(m_TopName(), L"tt_roomcreator");
        CUIMain* pTop = m_TopPage();
        ASSERT_NE(dynamic_cast<CUITTRoomCreator*>(pTop), nullptr);
        EXPECT_EQ(pTop->m_GetBounds().top, 0);
        const std::vector<CString> texts = TextsOf(pTop);
        EXPECT_TRUE(Holds(texts, L"Undo last corner"));
        EXPECT_EQ(pTop->m_FindElement(CString(L"CancelRoom"))->m_GetKey(), L"Esc");
    }
    struct Case {
        const wchar_t* page;
        const wchar_t* frame;
        int nWidth;
        std::vector<const wchar_t*> texts;
    };
    const Case cases[] = {
        {L"roomcreator_quickroom", L"rcQuickRoomComplete", 176, {L"... or create a quick room", L"Complete"}},
        {L"roomcreator_preview", L"rcComplete", 176,
         {L"Auto-Complete", L"Can't auto-complete.", L"Please add some", L"more walls.", L"Complete"}},
        {L"roomcreator_copyroom", L"rcCopyRoom", 171, {L"... or copy rooms", L"Choose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text::m_ToUtf8(CString(c.page)));
        CUIMain* pPage = m_ShowSide(c.page);
        ASSERT_NE(pPage, nullptr);
        testsupport::TestCanvas canvas(kWidth, kHeight);
        m_Render(canvas, CString(c.page));
        pPage = m_Side();
        ASSERT_EQ(pPage->m_GetPageName(), CString(c.page));
        const CRect rc = pPage->m_FindElement(CString(c.frame))->m_GetRect();
        EXPECT_EQ(rc.Width(), c.nWidth);
        EXPECT_EQ(rc.Height(), 180);
        EXPECT_TRUE(rc.left >= 0 && rc.right <= kWidth && rc.top >= 0 && rc.bottom <= kHeight);
        // The white face inside the grey frame.
        EXPECT_TRUE(Near(canvas.pixel(rc.left, rc.top + 90), 0xA0A0A0, 30)) << std::hex << canvas.pixel(rc.left, rc.top + 90);
        EXPECT_TRUE(Near(canvas.pixel(rc.left + 4, rc.top + 90), 0xFFFFFF, 8));
        const std::vector<CString> texts = TextsOf(pPage);
        for (const wchar_t* text : c.texts)
            EXPECT_TRUE(Holds(texts, text)) << Text::m_ToUtf8(CString(text));
    }
    // The quick room takes the preview's size; only the copy page has a key.
    m_ShowSide(L"roomcreator_quickroom");
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    CUIEltObject* pQuick = m_Side()->m_FindElement(CString(L"rcQuickRoomComplete"));
    EXPECT_TRUE(pQuick->m_GetKey().IsEmpty());
    EXPECT_EQ(m_Side()->m_FindElement(CString(L"rectRCPreview"))->m_GetRect().Width(), 171);
    m_ShowSide(L"roomcreator_copyroom");
    m_Paint(canvas);
    EXPECT_EQ(m_Side()->m_FindElement(CString(L"rcCopyRoom"))->m_GetKey(), L"Q");
}

TEST_F(RoomCreatorPagesTest, OnANewPlanTheLinkCancelsThePlanAfterAskingOtherwiseTheRoom)
{
    // One empty floor: the whole plan goes, after the question.
    m_OpenAddressedPlan(0);
    m_Data().m_SetModified(true);
    m_Interface().m_StartRoomCreator();
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    CUIEltObject* pCancel = m_TopPage()->m_FindElement(CString(L"CancelRoom"));
    EXPECT_EQ(pCancel->m_GetDisplayText(), L"Cancel this plan");
    m_App().messageAnswers.push_back(1);
    m_PressTop(L"CancelRoom");
    ASSERT_EQ(m_App().messages.size(), 1u);
    EXPECT_TRUE(m_Interface().m_HasRoomCreator());

    // With a room on the floor the link closes the creator.
    TearDown();
    SetUp();
    m_OpenAddressedPlan(1);
    m_Interface().m_StartRoomCreator();
    ASSERT_TRUE(m_Interface().m_HasRoomCreator());
    m_Paint(canvas);
    EXPECT_EQ(m_TopPage()->m_FindElement(CString(L"CancelRoom"))->m_GetDisplayText(), L"Cancel room");
    m_PressTop(L"CancelRoom");
    EXPECT_FALSE(m_Interface().m_HasRoomCreator());
    EXPECT_TRUE(m_App().messages.empty());
}

TEST_F(RoomCreatorPagesTest, UndoLastCornerTakesACornerBack)
{
    m_OpenAddressedPlan(1);
    m_Interface().m_StartRoomCreator();
    CRoomCreator_Edit* pCreator = m_Creator();
    ASSERT_NE(pCreator, nullptr);
    ASSERT_TRUE(pCreator->m_SetCornersFromText(CString(L"5000,0 8000,0 8000,3000"), *m_Interface().m_GetMapping(),
                                               100));
    const int nCorners = pCreator->m_GetCornerCount();
    ASSERT_GE(nCorners, 3);
    m_PressTop(L"UndoCorner");
    EXPECT_EQ(pCreator->m_GetCornerCount(), nCorners - 1);
}

TEST_F(RoomCreatorPagesTest, TheSidePagesCompleteOrStartCopyingForTheOpenCreatorOnly)
{
    // "Choose" on the copy page puts the open creator into copy mode.
    m_OpenAddressedPlan(0);
    m_Interface().m_StartRoomCreator();
    ASSERT_NE(m_Creator(), nullptr);
    m_ShowSide(L"roomcreator_copyroom");
    CRoomCreator_Edit* pCreator = m_Creator();
    m_Press([this] { return m_Side(); }, L"rcCopyRoom");
    EXPECT_TRUE(pCreator->m_bCopyMode);

    // A release posted for a creator that has closed before it runs does
    // nothing to the next one.
    m_ShowSide(L"roomcreator_preview");
    testsupport::TestCanvas canvas(kWidth, kHeight);
    m_Paint(canvas);
    CUIEltObject* pFrame = m_Side()->m_FindElement(CString(L"rcComplete"));
    const uint64_t nFirst = pCreator->m_GetCreatorSerial();
    ASSERT_TRUE(m_Side()->m_OnMouseUp(pFrame, &m_App()));
    m_Interface().m_StartRoomCreator();
    ASSERT_NE(m_Creator(), nullptr);
    const uint64_t nNext = m_Creator()->m_GetCreatorSerial();
    ASSERT_NE(nNext, nFirst);
    const int nRooms = m_Data().m_GetCurrentFloor()->m_GetRoomCount();
    m_Run();
    ASSERT_NE(m_Creator(), nullptr);
    EXPECT_EQ(m_Creator()->m_GetCreatorSerial(), nNext);
    EXPECT_EQ(m_Data().m_GetCurrentFloor()->m_GetRoomCount(), nRooms);
}

TEST_F(RoomCreatorPagesTest, TheGrabberIsDrawnFromItsPictureAfterTheFirstWallIsSet)
{
    m_OpenAddressedPlan(0);
    m_Interface().m_StartRoomCreator();
    m_Interface().m_SetViewRect(CRect(0, 0, 1025, 685));
    testsupport::TestUser user(m_App(), m_Interface());
    user.layoutPaintRebuild();
    CRoomCreator_Edit* pCreator = m_Creator();
    ASSERT_NE(pCreator, nullptr);
    // The dragger drawn on along the preset wall: the grabber offers the
    // next wall.
    const CPoint pt = pCreator->m_rcDraggerHandle.CenterPoint();
    user.press(pt.x, pt.y);
    user.move(pt.x - 50, pt.y, true);
    user.move(pt.x - 100, pt.y, true);
    user.release(pt.x - 100, pt.y);
    m_Run();
    m_App().m_Update();
    m_App().clock.advance(3100);
    user.layoutPaintRebuild();
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "roomcreator";
    std::filesystem::create_directories(dir);
    cairo_surface_write_to_png(cairo_get_target(user.canvas().context()), (dir / "grabber.png").string().c_str());
    ASSERT_FALSE(pCreator->m_rcMainGrabber.IsRectNull());
    // Three grey bars across the middle of the grabber's square, the middle
    // one through its centre.
    const CPoint c = pCreator->m_rcMainGrabber.CenterPoint();
    EXPECT_TRUE(Near(user.canvas().pixel(c.x, c.y), 0x9E9E9E, 30)) << std::hex << user.canvas().pixel(c.x, c.y);
    EXPECT_TRUE(Near(user.canvas().pixel(c.x, c.y - 5), 0x9E9E9E, 30)) << std::hex << user.canvas().pixel(c.x, c.y - 5);
}

TEST_F(RoomCreatorPagesTest, TheKeypadsDigitKeyPictureIsAPlainKey)
{
    // The keypad prints each digit over "num_single.png": the picture holds
    // nothing inside its frame that would stand above the digit.
    m_OpenAddressedPlan(0);
    testsupport::TestCanvas canvas(100, 100);
    canvas.paint(m_App(), [](CZORDrawing& drawing) {
        drawing.m_FillRect(CRect(0, 0, 100, 100), 0x00FF00);
        drawing.m_DrawPNG(CString(L"num_single.png"), CRect(0, 0, 65, 65), true, false);
    });
    EXPECT_TRUE(Near(canvas.pixel(4, 32), 0x333333, 40)) << "the frame";
    for (int y = 8; y < 57; ++y)
        for (int x = 8; x < 57; ++x)
            ASSERT_TRUE(Near(canvas.pixel(x, y), 0xFFFFFF, 40)) << x << "," << y << " " << std::hex << canvas.pixel(x, y);
}

TEST_F(RoomCreatorPagesTest, ThePreviewPageShowsTheRoomAutoCompleteWouldMake)
{
    m_OpenAddressedPlan(0);
    // The smallest window: the panel is placed at its bottom right.
    SetScreenRect(CRect(0, 0, 1025, 685));
    m_Ifc().rcScreen = CRect(0, 0, 1025, 685);
    m_Interface().m_StartRoomCreator();
    m_Interface().m_SetViewRect(CRect(0, 0, 1025, 685));
    CRoomCreator_Edit* pCreator = m_Creator();
    ASSERT_NE(pCreator, nullptr);
    pCreator->m_ChosenCorners.m_Clear();
    ASSERT_TRUE(pCreator->m_SetCornersFromText(CString(L"0,0 4000,0 4000,3000"), *m_Interface().m_GetMapping(), 100));
    pCreator->m_bChanged = true;
    ASSERT_EQ(pCreator->m_GetPageName(), L"roomcreator_preview");
    m_Interface().m_ShowRoomCreatorPages();
    m_Interface().m_ShowExtraToolbar();
    testsupport::TestUser user(m_App(), m_Interface());
    user.layoutPaintRebuild();
    ASSERT_TRUE(pCreator->m_HasPreview());
    EXPECT_TRUE(pCreator->m_bPreviewAnimated) << "the preview fades in once";
    m_App().clock.advance(1000);
    user.layoutPaintRebuild();
    EXPECT_EQ(pCreator->m_dPreviewAlpha, 1.0);
    const std::filesystem::path dir = std::filesystem::path(QUORIN_RENDER_DIR) / "roomcreator";
    std::filesystem::create_directories(dir);
    cairo_surface_write_to_png(cairo_get_target(user.canvas().context()), (dir / "preview.png").string().c_str());
    CRect rcPreview;
    ASSERT_TRUE(m_Interface().m_HasExtraToolbarElement(CString(L"rectRCPreview"), &rcPreview));
    // The walls still to come, in the preview's dark blue, within the
    // page's rectangle.
    int nOutline = 0;
    EXPECT_LE(rcPreview.bottom, 685) << "inside the window";
    for (int y = rcPreview.top; y < rcPreview.bottom; ++y)
        for (int x = rcPreview.left; x < rcPreview.right; ++x)
            nOutline += Near(user.canvas().pixel(x, y), 0x882222, 30) ? 1 : 0;
    EXPECT_GT(nOutline, 20);
}

// The pages' tagged keys reach their elements through the key entry point,
// the creator having left them: Q on the copy page starts copying, Esc on
// the top toolbar's link cancels the room.
TEST_F(RoomCreatorPagesTest, TheTaggedKeysCopyAndCancelTheRoom)
{
    m_OpenAddressedPlan(1);
    m_Interface().m_StartRoomCreator();
    m_Interface().m_SetViewRect(CRect(0, 0, 1025, 685));
    CRoomCreator_Edit* pCreator = m_Creator();
    ASSERT_NE(pCreator, nullptr);
    m_ShowSide(L"roomcreator_copyroom");
    testsupport::TestUser user(m_App(), m_Interface());
    user.layoutPaintRebuild();
    user.key(u'Q');
    m_Run();
    EXPECT_TRUE(pCreator->m_bCopyMode);
    EXPECT_TRUE(m_Interface().m_HasRoomCreator());

    user.layoutPaintRebuild();
    user.keyCode(TestKeys::kEscape);
    m_Run();
    EXPECT_FALSE(m_Interface().m_HasRoomCreator());
    EXPECT_TRUE(m_App().messages.empty());
}
