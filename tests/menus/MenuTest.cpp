// A menu opened in the document as the editors open one: rows laid out
// beside their subject with the fixed text measurer, drawn, hit through the
// click list and chosen with the pointer and the keys. The figures are
// worked out by hand from the fixed metric (6 pixels a character, 10 high)
// and the floating layout (font 12, rows at least 23 high, tick column 28,
// margin 4).

#include "support/AppFixture.h"
#include "support/TestDocument.h"
#include "support/TestInterface.h"

#include "drawing/ClickList.h"
#include "drawing/FixedMeasurer.h"
#include "drawing/Picture.h"
#include "drawing/RecordingDrawing.h"
#include "foundation/KeyboardState.h"
#include "menus/Menu.h"
#include "menus/MenuClickItems.h"
#include "menus/MenuLayout.h"
#include "menus/TestMenuContent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using testsupport::AppFixture;

namespace {

// Pictures 16 pixels square for the tick and radio names.
class TickPictures : public CPNGCreator {
public:
    class Picture : public CZORPNG {
    public:
        explicit Picture(const CString& name) : CZORPNG(name) { m_SetSize(16, 16); }
        void m_Draw(Quorin::IDrawing&, const CRect&, bool, bool) override {}
    };
    std::unique_ptr<CZORPNG> m_CreatePNG(const CString& name) override
    {
        return name.Left(4) == L"Tick" || name.Left(5) == L"Radio" ? std::make_unique<Picture>(name) : nullptr;
    }
};

// Records each text with its colour and font style, and the pictures.
class MenuDrawing : public RecordingDrawing {
public:
    explicit MenuDrawing(CPNGStore* pStore) : RecordingDrawing(nullptr, pStore) {}
    void m_TextOutD(const CDPoint& p, const CString& text) override
    {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%s at %g,%g colour %06x style %d", Text::m_ToUtf8(text).c_str(), p.x,
                      p.y, m_GetTextSettings().m_GetColour(), m_GetFont()->m_GetStyle());
        texts.push_back(buffer);
    }
    bool m_DrawPNGAt(const CString& name, const CPoint& pt) override
    {
        calls.push_back("pngat " + Text::m_ToUtf8(name) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y));
        return true;
    }
    bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

class MenuTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_CreateInstance();
    }
    // Opens the content in the document with the interface's layout.
    Quorin::Menu* m_Open(std::unique_ptr<TestMenuContent> pContent,
                         std::unique_ptr<Quorin::MenuLayout> pLayout = nullptr)
    {
        pContent_ = pContent.get();
        if (!pLayout)
            pLayout = m_Interface().m_CreateMenuLayout();
        m_Data().m_SetMenu(std::make_unique<Quorin::Menu>(std::move(pContent), std::move(pLayout)));
        return m_Menu();
    }
    Quorin::Menu* m_Menu() { return dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu()); }
    void m_Layout() { m_Menu()->m_Layout(&m_Interface(), m_Interface().m_GetMapping(), &measurer); }
    std::unique_ptr<CAction> m_Counter(const char* name)
    {
        return std::make_unique<CAction>([this, name] { runs.push_back(name); });
    }
    // The content of the door-like menu of the drawing tests.
    std::unique_ptr<TestMenuContent> m_DoorMenu()
    {
        auto pContent = std::make_unique<TestMenuContent>();
        pContent->m_AddTitle(CString(L"Door"));
        pContent->m_AddCheckbox(CString(L"Hinge left"), true, m_Counter("hinge"));
        pContent->m_AddText(CString(L" +10cm"));
        pContent->m_AddSeparator();
        pContent->m_AddCommand(CString(L"Delete"), m_Counter("delete"));
        pContent->m_AddCommand(CString(L"Locked"), m_Counter("locked"));
        pContent->m_GetLastRow()->m_SetDisabled(true);
        pContent->m_AddSeparator();
        pContent->rcSubject = CRect(100, 200, 140, 260);
        return pContent;
    }
    bool m_Key(int nKey) { return m_Menu()->m_OnKey(&m_Interface(), KeyboardState(nKey, 0, 0)); }

    FixedMeasurer measurer;
    TestMenuContent* pContent_ = nullptr;
    std::vector<std::string> runs;
};

} // namespace

TEST_F(MenuTest, RowsAreStackedBesideTheSubjectWithTheTickColumnAndNoTrailingSeparator)
{
    m_Open(m_DoorMenu());
    m_Layout();
    // The check-box row is the widest: 4 + 60 + 4 + 4, and the tick column.
    // Five rows of 23, a separator of 8 and two margins of 4: 131 high,
    // 20 pixels right of the subject and centred on its middle (230).
    EXPECT_EQ(pContent_->m_GetRowCount(), 6) << "the trailing separator went";
    EXPECT_EQ(pContent_->m_GetMenuRect(), CRect(160, 165, 260, 296));
    EXPECT_EQ(pContent_->m_GetRowRect(0), CRect(160, 169, 256, 192));
    EXPECT_EQ(pContent_->m_GetRowRect(3), CRect(160, 238, 260, 246)) << "a separator spans the menu, 8 high";
    EXPECT_EQ(pContent_->m_GetRowRect(5), CRect(160, 269, 256, 292));
    EXPECT_EQ(m_Menu()->m_GetRowRect(nullptr, -1), pContent_->m_GetMenuRect());
    EXPECT_EQ(m_Menu()->m_GetRowRect(nullptr, 6), pContent_->m_GetMenuRect());
    EXPECT_EQ(m_Menu()->m_FindRows(CString(L"Delete")).size(), 1u);
}

TEST_F(MenuTest, WithoutTickRowsALeadingBlankIndentsTwelveInsteadOfFour)
{
    auto pContent = std::make_unique<TestMenuContent>();
    pContent->m_AddCommand(CString(L"Move"), m_Counter("move"));
    pContent->m_AddText(CString(L" +10cm"));
    pContent->rcSubject = CRect(200, 300, 240, 340);
    m_Open(std::move(pContent));
    m_Layout();
    EXPECT_EQ(pContent_->m_GetRow(0)->m_GetIndent(), 4);
    EXPECT_EQ(pContent_->m_GetRow(1)->m_GetIndent(), 12);
    // 12 + 36 + 8 wide, 2 x 23 + 8 high; each row from its indent to 4
    // before the right.
    EXPECT_EQ(pContent_->m_GetMenuRect(), CRect(260, 293, 316, 347));
    EXPECT_EQ(pContent_->m_GetRowRect(0), CRect(264, 297, 312, 320));
    EXPECT_EQ(pContent_->m_GetRowRect(1), CRect(272, 320, 312, 343));
}

TEST_F(MenuTest, DrawingTextsTicksSeparatorAndTheOutlineWithItsArrow)
{
    m_Open(m_DoorMenu());
    m_Layout();
    CPNGStore store(std::make_unique<TickPictures>());
    MenuDrawing drawing(&store);
    // The pointer presses "Delete": it is drawn hot.
    m_Menu()->m_Draw(drawing, pContent_->m_GetRow(4)->m_GetSerial(), nullptr, false);
    // Texts start in the tick column (28); the drawing measures 12 high, so
    // they sit ceil((23 - 12) / 2) = 6 below their row's top.
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{
                                 "Door at 188,175 colour 802020 style 2",
                                 "Hinge left at 188,198 colour 802020 style 0",
                                 "+10cm at 196,221 colour 802020 style 0",
                                 "Delete at 188,252 colour 800000 style 4",
                                 "Locked at 188,275 colour 808080 style 0",
                             }));
    // The tick centred in the 28-pixel column, one pixel up at size 12.
    EXPECT_TRUE(drawing.has("pngat TickboxTicked.png 166,197"));
    EXPECT_TRUE(drawing.has("line 161,242 259,242")) << "the separator across its middle";
    EXPECT_TRUE(drawing.has("poly 160,165 260,165 260,296 160,296 160,238 144,230 160,222 fill"))
        << "the arrow on the left edge, at the subject's middle";
}

TEST_F(MenuTest, RowsAreChosenThroughTheirClickItemsAndTheActionRunsWithTheQueue)
{
    m_Open(m_DoorMenu());
    m_Layout();
    CClickList list;
    m_Menu()->m_AddClickItems(list, m_Interface().m_GetMapping());
    // The menu, the title, the check box, the text and "Delete"; neither the
    // separator nor the disabled row.
    ASSERT_EQ(list.m_GetCount(), 5u);
    const CZORMapping& mapping = *m_Interface().m_GetMapping();
    ClickItem* pHit = list.m_HitTest(mapping, CPoint(200, 257));
    ASSERT_NE(pHit, nullptr);
    EXPECT_EQ(pHit->m_GetObject(), pContent_->m_GetRow(4));
    EXPECT_TRUE(m_Menu()->m_OwnsClickItem(pHit));
    ClickItem* pDisabled = list.m_HitTest(mapping, CPoint(200, 280));
    ASSERT_NE(pDisabled, nullptr);
    EXPECT_EQ(pDisabled->m_GetObject(), pContent_) << "the disabled row's press is absorbed by the menu";
    EXPECT_TRUE(m_Menu()->m_OwnsClickItem(pDisabled));
    EXPECT_EQ(list.m_HitTest(mapping, CPoint(300, 257)), nullptr);

    pHit->m_OnClick(&m_Interface(), mapping, CPoint(200, 257));
    EXPECT_TRUE(runs.empty()) << "posted, not run";
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(runs, (std::vector<std::string>{"delete"}));
    // The row keeps its action and can be chosen again.
    pHit->m_OnClick(&m_Interface(), mapping, CPoint(200, 257));
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(MenuTest, AnActionThatClosesItsMenuRunsSafely)
{
    auto pContent = std::make_unique<TestMenuContent>();
    pContent->m_AddCommand(CString(L"Close"), std::make_unique<CAction>([this] {
        m_Data().m_CloseMenu();
        runs.push_back("closed");
    }));
    m_Open(std::move(pContent));
    m_Layout();
    EXPECT_TRUE(m_Key(KeyboardState::kEnter));
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(runs, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(m_Data().m_GetMenu(), nullptr);
}

TEST_F(MenuTest, KeysRunTheFirstCommandTheDeleteRowCloseAndReachTheArrowKeys)
{
    auto pContent = std::make_unique<TestMenuContent>();
    pContent->m_AddTitle(CString(L"Window"));
    pContent->m_AddText(CString(L"1200 wide"));
    pContent->m_AddCommand(CString(L"Swap"), m_Counter("swap"));
    pContent->m_AddCommand(CString(L"Delete"), m_Counter("delete"));
    m_Open(std::move(pContent));
    EXPECT_TRUE(m_Key(KeyboardState::kEnter));
    EXPECT_TRUE(m_Key(KeyboardState::kBackspace));
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(runs, (std::vector<std::string>{"swap", "delete"}));
    EXPECT_TRUE(m_Key(KeyboardState::kLeft));
    EXPECT_TRUE(m_Key(KeyboardState::kRight));
    EXPECT_EQ(pContent_->arrowKeys, (std::vector<int>{KeyboardState::kLeft, KeyboardState::kRight}));
    EXPECT_FALSE(m_Key(KeyboardState::kUp));
    EXPECT_TRUE(m_Key(KeyboardState::kEscape));
    EXPECT_NE(m_Data().m_GetMenu(), nullptr) << "closed after the key was handled";
    m_App().m_ProcessActionQueue();
    EXPECT_EQ(m_Data().m_GetMenu(), nullptr);
}

TEST_F(MenuTest, EnterWithoutCommandsIsConsumedAndDeleteWithoutADeleteRowIsNot)
{
    auto pContent = std::make_unique<TestMenuContent>();
    pContent->m_AddTitle(CString(L"Room"));
    pContent->m_AddCommand(CString(L"Delete room"), m_Counter("delete room"));
    pContent->m_GetLastRow()->m_SetDisabled(true);
    pContent->m_AddText(CString(L"Delete"));
    m_Open(std::move(pContent));
    EXPECT_FALSE(pContent_->m_GetRow(1)->m_IsDeleteRow());
    EXPECT_TRUE(pContent_->m_GetRow(2)->m_IsDeleteRow());
    pContent_->m_Clear();
    pContent_->m_AddTitle(CString(L"Room"));
    pContent_->m_AddText(CString(L"Nothing to do"));
    EXPECT_TRUE(m_Key(KeyboardState::kEnter));
    EXPECT_FALSE(m_Key(KeyboardState::kDelete));
    m_App().m_ProcessActionQueue();
    EXPECT_TRUE(runs.empty());
}

TEST_F(MenuTest, RowsThatDoNotFitShareTheFreeHeightAndSeparatorsStayEight)
{
    auto pContent = std::make_unique<TestMenuContent>();
    for (int i = 0; i < 29; ++i) {
        pContent->m_AddCommand(CString(L"Row"), m_Counter("row"));
        if (i == 10)
            pContent->m_AddSeparator();
    }
    pContent->rcSubject = CRect(100, 300, 140, 340);
    m_Open(std::move(pContent));
    m_Layout();
    // 29 rows of 23 and a separator need 675 of the 645 between the
    // toolbars: 645 / 30 rows = 21 each.
    EXPECT_EQ(pContent_->m_GetRowRect(0).Height(), 21);
    EXPECT_EQ(pContent_->m_GetRowRect(11).Height(), 8);
    EXPECT_EQ(pContent_->m_GetRowRect(12).top - pContent_->m_GetRowRect(11).top, 8);
}

TEST_F(MenuTest, ANullSubjectKeepsTheMenuByTheLastOneAndAResetPlacesItAfresh)
{
    auto pContent = std::make_unique<TestMenuContent>();
    pContent->m_AddCommand(CString(L"Move"), m_Counter("move"));
    pContent->rcSubject = CRect(200, 300, 240, 340);
    m_Open(std::move(pContent));
    m_Layout();
    const CRect rcFirst = pContent_->m_GetMenuRect();
    pContent_->rcSubject = CRect();
    m_Menu()->m_ResetLayout();
    m_Layout();
    EXPECT_EQ(pContent_->m_GetMenuRect(), rcFirst);
    EXPECT_EQ(m_Menu()->m_GetLastSubjectRect(), CRect(200, 300, 240, 340));
    // A moved subject: the menu stays until the layout is reset.
    pContent_->rcSubject = CRect(400, 300, 440, 340);
    m_Layout();
    EXPECT_EQ(pContent_->m_GetMenuRect(), rcFirst);
    m_Menu()->m_ResetLayout();
    m_Layout();
    EXPECT_EQ(pContent_->m_GetMenuRect().left, 460);
}

TEST_F(MenuTest, TheInterfaceGivesFloatingLayoutsAndDockedOnesOnlyWhenTheApplicationDocks)
{
    EXPECT_FALSE(m_Interface().m_CreateMenuLayout()->m_IsDocked());
    EXPECT_NE(dynamic_cast<Quorin::MenuLayoutBottomRight*>(m_Interface().m_CreateCornerMenuLayout().get()), nullptr);
    m_App().bDockedMenus = true;
    EXPECT_TRUE(m_Interface().m_CreateMenuLayout()->m_IsDocked());
    EXPECT_TRUE(m_Interface().m_CreateCornerMenuLayout()->m_IsDocked());
}

TEST_F(MenuTest, ADockedMenuIsAtLeast150WideAndAsTallAsTheFreeArea)
{
    auto pContent = std::make_unique<TestMenuContent>();
    pContent->m_AddCommand(CString(L"Hi"), m_Counter("hi"));
    pContent->rcSubject = CRect(200, 300, 240, 340);
    m_Open(std::move(pContent), std::make_unique<Quorin::MenuLayoutDocked>());
    m_Layout();
    EXPECT_EQ(pContent_->m_GetMenuRect(), CRect(875, 40, 1025, 685));
    EXPECT_TRUE(m_Menu()->m_IsDocked());
    // Filled as a rectangle with a line down its left edge, no outline.
    RecordingDrawing drawing;
    m_Menu()->m_Draw(drawing, 0, nullptr, false);
    EXPECT_EQ(drawing.count("poly"), 0);
    EXPECT_EQ(drawing.count("line 875,40 875,685"), 1);
}
