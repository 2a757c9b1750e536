// Room and floor titles as the user meets them on the plan: their lines as
// the editor writes them, a tap on a title's name or sizes, a drag, a press
// on a room in one of its menu modes, and a floor title dropped on the
// building.

#include "DefaultRoomFixture.h"
#include "support/TestCanvas.h"
#include "support/TestUser.h"

#include "app/UndoData.h"
#include "documents/ZORDataEdit.h"
#include "drawing/ClickList.h"
#include "drawing/MetaDraw.h"
#include "editing/RoomItemTitleFloorEditor.h"
#include "editing/RoomItemTitleRoomEditor.h"
#include "foundation/Text.h"
#include "geometry/Mapping.h"
#include "items/RoomItemTitle.h"
#include "menus/Menu.h"
#include "menus/RoomTitleMainMenu.h"
#include "model/Floor.h"
#include "model/NamedArea.h"
#include "model/Room.h"
#include "model/ZORData.h"
#include "screens/UIDlgRoomNames.h"
#include "ui/UIEltObject.h"
#include "ui/UIGroupKinds.h"
#include "ui/UIHostInterface.h"
#include "ui/UIRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A text of a display list: what it says and how it is drawn.
struct Line {
    std::wstring text;
    int nColour = 0;
    int nPart = 0;
    bool bItalic = false;
};

std::vector<Line> Lines(const CMetaDraw& list)
{
    std::vector<Line> lines;
    for (int i = 0; i < list.m_GetCount(); ++i) {
        if (const auto* pText = dynamic_cast<const CMetaItemText*>(list.m_GetItem(i)))
            lines.push_back({pText->m_strText.imp, pText->m_nColour, pText->m_nKind, pText->m_bItalic != 0});
    }
    return lines;
}

class TitleEditor : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_TakeBaseStep();
        pUser = std::make_unique<testsupport::TestUser>(m_App(), m_Interface());
        pUser->layoutPaintRebuild();
    }
    void TearDown() override
    {
        pUser.reset();
        DefaultRoomFixture::TearDown();
    }
    CNamedArea* m_Area() { return m_Room()->m_GetFirstNamedArea(); }
    CRoomItemTitleRoom* m_Title() { return m_Area()->m_GetTitleItem(); }
    CPoint m_Centre(int nPart)
    {
        CMRect rc = m_Title()->m_GetPartRect(nPart);
        rc.m_NormalizeRect();
        return m_Interface().m_GetMapping()->m_WorldToScreen(rc.m_CenterPoint());
    }
    CUIMain* m_FrontDialog()
    {
        CUIRoot* pRoot = UIHostInterface::m_RootOf(&m_Interface());
        return pRoot != nullptr ? pRoot->m_GetDialogs()->m_GetFrontPage() : nullptr;
    }

    std::unique_ptr<testsupport::TestUser> pUser;
};

// The lines of the default room's title drawn afresh.
std::vector<Line> TitleLines(CRoomItemTitleRoom& title)
{
    CMetaDraw list;
    Quorin::RoomItemTitleRoomEditor::m_DrawTitle(title, &list, false);
    return Lines(list);
}

TEST_F(TitleEditor, HiddenLinesAreGreyAndShortenedWhenTheyWouldNotFit)
{
    constexpr int kGrey = 0x20000;
    // The default room is 2 m square; its title shows no name (it has
    // none) but its sizes, a quarter down the room.
    std::vector<Line> lines = TitleLines(*m_Title());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, L"Unnamed");
    EXPECT_EQ(lines[0].nColour, kGrey);
    EXPECT_EQ(lines[0].nPart, 2);
    EXPECT_EQ(lines[1].text, L"2.00m x 2.00m");
    EXPECT_EQ(lines[1].nColour, 0);
    EXPECT_EQ(lines[1].nPart, 4);

    // Sizes hidden: from a quarter down they would run below the room
    // (less four external thicknesses) and show "?m"; from 900 higher up
    // they fit and stay, grey.
    m_Area()->m_SetSizesOnPlan(0);
    struct Case {
        int nY;
        std::vector<std::wstring> sizes;
    };
    for (const Case& c : {Case{-1500, {L"?m"}}, Case{-2400, {L"2.00m x 2.00m", L"(6'7\" x 6'7\")"}}}) {
        m_Title()->m_SetUserPlaced(1);
        m_Title()->m_SetPos(CMPoint(-1000, c.nY));
        lines = TitleLines(*m_Title());
        ASSERT_EQ(lines.size(), 1 + c.sizes.size()) << c.nY;
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(lines[1 + i].text, c.sizes[i]) << c.nY;
            EXPECT_EQ(lines[1 + i].nColour, kGrey) << c.nY;
        }
    }

    // A named title shown on the plan is black.
    m_Area()->m_SetTitleText(CString(L"Kitchen"));
    m_Area()->m_SetTitleOnPlan(1);
    EXPECT_EQ(TitleLines(*m_Title())[0].text, L"Kitchen");
    EXPECT_EQ(TitleLines(*m_Title())[0].nColour, 0);
}

TEST_F(TitleEditor, TheCurrentRoomListShowsAHabitableRoomsSizesInItalics)
{
    m_Area()->m_SetSizesOnPlan(0);
    for (const int nHabitable : {0, 1}) {
        m_Room()->m_SetHabitable(nHabitable);
        m_Title()->m_SetUserPlaced(1);
        m_Title()->m_SetPos(CMPoint(-1000, -2400));
        CMetaDraw list;
        Quorin::RoomItemTitleRoomEditor::m_DrawTitle(*m_Title(), &list, true);
        const std::vector<Line> lines = Lines(list);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_FALSE(lines[0].bItalic);
        EXPECT_TRUE(lines[1].bItalic);
        EXPECT_EQ(lines[1].nColour, nHabitable != 0 ? 0 : 0x20000) << nHabitable;
    }
}

TEST_F(TitleEditor, TheRoomsFlagsShowHiddenNamesAndSizesInTheCurrentRoomListOnly)
{
    // A room that is not habitable, its title's name and sizes hidden on
    // the plan, its title high enough for the sizes to fit.
    constexpr int kGrey = 0x20000;
    m_Room()->m_SetHabitable(0);
    m_Area()->m_SetTitleText(CString(L"Store"));
    m_Area()->m_SetTitleOnPlan(0);
    m_Area()->m_SetSizesOnPlan(0);
    const struct {
        bool bAllTitles;
        bool bSizes;
        int nName;
        int nSizes;
    } cases[] = {
        {false, false, kGrey, kGrey},
        {true, false, 0, kGrey},
        {false, true, kGrey, 0},
    };
    for (const auto& c : cases) {
        m_Room()->m_SetShowAllTitles(c.bAllTitles);
        m_Room()->m_SetShowSizes(c.bSizes);
        for (const bool bCurrentRoomList : {false, true}) {
            m_Title()->m_SetUserPlaced(1);
            m_Title()->m_SetPos(CMPoint(-1000, -2400));
            CMetaDraw list;
            Quorin::RoomItemTitleRoomEditor::m_DrawTitle(*m_Title(), &list, bCurrentRoomList);
            const std::vector<Line> lines = Lines(list);
            ASSERT_GE(lines.size(), 2u);
            SCOPED_TRACE(testing::Message() << c.bAllTitles << c.bSizes << bCurrentRoomList);
            EXPECT_EQ(lines[0].text, L"Store");
            EXPECT_EQ(lines[0].nColour, bCurrentRoomList ? c.nName : kGrey);
            EXPECT_EQ(lines[1].nColour, bCurrentRoomList ? c.nSizes : kGrey);
        }
    }
}

TEST_F(TitleEditor, ATitleIsDraggedByItsNameWithHandleKind2AndByItsSizesWithKind4)
{
    Quorin::RoomItemEditor* pEditor = Quorin::EditorOf(m_Title());
    ASSERT_NE(pEditor, nullptr);
    CZORMapping* pMapping = m_Interface().m_GetMapping();
    auto centre = [this](int nPart) {
        CMRect rc = m_Title()->m_GetPartRect(nPart);
        rc.m_NormalizeRect();
        return rc.m_CenterPoint();
    };
    const struct {
        int nPart;
        int nKind;
        bool bDrags;
    } cases[] = {
        {Quorin::RoomItemTitleRoomEditor::kPartNames, 2, true},
        {Quorin::RoomItemTitleRoomEditor::kPartSizes, 4, true},
        {Quorin::RoomItemTitleRoomEditor::kPartNames, 4, false},
        {Quorin::RoomItemTitleRoomEditor::kPartSizes, 2, false},
        {Quorin::RoomItemTitleRoomEditor::kPartSizes, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pEditor->m_CanDrag(*m_Title(), pMapping, centre(c.nPart), c.nKind), c.bDrags)
            << c.nPart << " " << c.nKind;
}

TEST_F(TitleEditor, TheAlternateDrawingOfAHabitableRoomsTitleIsFramed)
{
    m_Room()->m_SetHabitable(1);
    CRoomItemTitleRoom* pTitle = m_Title();
    const CRect rcFrame = Quorin::RoomItemTitleRoomEditor::m_GetFrameRect(*pTitle, m_Interface().m_GetMapping());
    ASSERT_GT(rcFrame.Height(), 10);
    const CPoint ptEdge(rcFrame.left, (rcFrame.top + rcFrame.bottom) / 2);
    for (const bool bAlternate : {false, true}) {
        testsupport::TestCanvas canvas(1025, 685);
        canvas.paint(
            m_App(),
            [&](CZORDrawing& drawing) {
                Quorin::EditorOf(pTitle)->m_DrawItem(*pTitle, drawing, &m_Interface(), bAlternate, false, 0);
            },
            m_Interface().m_GetMapping());
        canvas.write(bAlternate ? "-framed" : "-plain");
        // The light grey frame's line, half a pixel either side of the
        // edge: a neutral grey, lighter than the pen where it is shared.
        const int c = canvas.pixel(ptEdge.x, ptEdge.y);
        if (!bAlternate) {
            EXPECT_EQ(c, 0xFFFFFF);
            continue;
        }
        EXPECT_NE(c, 0xFFFFFF);
        EXPECT_GE(c & 0xFF, 0xC0);
        EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF);
        EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF);
    }
}

TEST_F(TitleEditor, AHiddenNameInARoom1799WideShowsDots)
{
    struct Case {
        int nSide;
        const wchar_t* pszName;
    };
    for (const Case& c : {Case{1799, L"..."}, Case{1800, L"Unnamed"}}) {
        CFloor* pFloor = m_Data().m_GetCurrentFloor();
        CRoom* pRoom = pFloor->m_AddNewRoom();
        pRoom->m_MakeSquare(&m_Data(), m_Interface().m_GetMapping(), CMPoint(5000, 0), CMVector(c.nSide, 0));
        CMRect rc = pRoom->m_GetBounds();
        rc.m_NormalizeRect();
        ASSERT_EQ(rc.m_Width(), c.nSide);
        const std::vector<Line> lines = TitleLines(*pRoom->m_GetFirstNamedArea()->m_GetTitleItem());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].text, c.pszName) << c.nSide;
    }
}

TEST_F(TitleEditor, ATapOnAPlaceholderNameOpensTheRoomNamesAnyOtherTapTheMenu)
{
    struct Case {
        const wchar_t* pszName;
        int nPart;
        bool bNames;
    };
    for (const Case& c : {Case{L"(Cupboard)", 30, true}, Case{L"(Cupboard)", 31, false}, Case{L"Kitchen", 30, false}}) {
        m_Data().m_CloseMenu();
        m_Interface().m_CloseDialogPages();
        // Named by the surveyor and shown on the plan.
        m_Area()->m_SetTitleText(CString(c.pszName));
        m_Area()->m_SetTitleOnPlan(1);
        m_Title()->m_InvalidateDrawing();
        m_Advance(1000);
        pUser->layoutPaintRebuild();
        const CPoint pt = m_Centre(c.nPart);
        pUser->click(pt.x, pt.y);
        m_Advance(0);
        auto* pDialog = dynamic_cast<CUIDlgRoomNames*>(m_FrontDialog());
        auto* pMenu = dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu());
        if (c.bNames) {
            ASSERT_NE(pDialog, nullptr) << c.pszName;
            CUIEltObject* pBox = pDialog->m_FindElement(CString(L"txtCustom"));
            ASSERT_NE(pBox, nullptr);
            EXPECT_EQ(pBox->m_GetDisplayText(), CString()) << "a name in brackets shows as an empty box";
            EXPECT_EQ(pMenu, nullptr);
        } else {
            EXPECT_EQ(pDialog, nullptr) << c.pszName << " " << c.nPart;
            ASSERT_NE(pMenu, nullptr) << c.pszName << " " << c.nPart;
            EXPECT_NE(dynamic_cast<Quorin::RoomTitleMainMenu*>(pMenu->m_GetContent()), nullptr);
        }
        // A tap moves nothing and records nothing.
        EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps) << c.pszName;
        EXPECT_FALSE(m_Title()->m_IsUserPlaced());
    }
}

TEST_F(TitleEditor, ADraggedTitleStaysWhereDroppedAsOneStep)
{
    const CMPoint ptBefore = m_Title()->m_GetPos();
    // The title's sizes: its name is hidden (it has none).
    const CPoint from = m_Centre(31);
    pUser->press(from.x, from.y);
    ASSERT_NE(m_Interface().m_GetTracker(), nullptr);
    for (int i = 1; i <= 5; ++i) {
        m_Advance(20);
        pUser->move(from.x + 6 * i, from.y, true);
    }
    pUser->release(from.x + 30, from.y);
    m_Advance(0);
    EXPECT_TRUE(m_Title()->m_IsUserPlaced());
    EXPECT_EQ(m_Title()->m_GetPos(), CMPoint(ptBefore.x + 300, ptBefore.y));
    // Laid out again, it keeps its place.
    m_Advance(1000);
    pUser->layoutPaintRebuild();
    EXPECT_EQ(m_Title()->m_GetPos(), CMPoint(ptBefore.x + 300, ptBefore.y));
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"Moved title");
    m_ExpectOneUndoableStep();
}

TEST_F(TitleEditor, ATitleDroppedFarOutsideItsRoomIsRecordedWhereItIsShown)
{
    // The room spans x -2000..0: a dragged title may stand at most 500
    // beyond it, so a drop at x = 3000 leaves it at x = 500, in the plan
    // and in the step the drop records.
    const CMPoint ptBefore = m_Title()->m_GetPos();
    const CPoint from = m_Centre(31);
    const CPoint to = View(3000, ptBefore.y);
    pUser->press(from.x, from.y);
    ASSERT_NE(m_Interface().m_GetTracker(), nullptr);
    for (int i = 1; i <= 4; ++i) {
        m_Advance(20);
        pUser->move(from.x + (to.x - from.x) * i / 4, from.y, true);
    }
    pUser->release(to.x, from.y);
    m_Advance(0);
    ASSERT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    EXPECT_EQ(m_Title()->m_GetPos(), CMPoint(500, ptBefore.y));
    const std::vector<unsigned char> step =
        CUndoData::m_ReadBytes(*m_Interface().m_GetUndoData()->m_GetSnapshot(m_nSteps));
    EXPECT_EQ(m_Data().m_WritePlanBytes(), step);
    // Laid out and painted again, and read back from its step, it is the
    // same plan.
    m_Advance(1000);
    pUser->layoutPaintRebuild();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), step);
    m_Interface().m_RestoreLastStep();
    m_Advance(0);
    EXPECT_EQ(m_Data().m_WritePlanBytes(), step);
    m_ExpectOneUndoableStep();
}

TEST_F(TitleEditor, APressInARoomShownInAMenuModeOnlyMakesTheAreaCurrent)
{
    m_Room()->m_SetCurrentNamedArea(nullptr);
    m_Room()->m_SetViewMode(1);
    Quorin::EditorOf(m_Title())->m_OnMouseDown(*m_Title(), &m_Interface(), m_Title()->m_GetPos(), m_Centre(30), 30);
    EXPECT_EQ(m_Room()->m_GetCurrentNamedArea(), m_Area());
    EXPECT_EQ(m_Interface().m_GetTracker(), nullptr);

    m_Room()->m_SetViewMode(0);
    Quorin::EditorOf(m_Title())->m_OnMouseDown(*m_Title(), &m_Interface(), m_Title()->m_GetPos(), m_Centre(30), 30);
    EXPECT_NE(m_Interface().m_GetTracker(), nullptr);
}

TEST_F(TitleEditor, ASecondClickOnTheCurrentRoomOpensItsTitleMenuAThirdClosesIt)
{
    // The room's fill, clear of the title and of its menu beside it.
    const CPoint pt = View(-1700, -300);
    pUser->click(pt.x, pt.y);
    m_Advance(0);
    ASSERT_EQ(m_Data().m_GetCurrentRoom(), m_Room());
    if (m_Data().m_GetMenu() == nullptr) {
        // The first click only made the room current.
        m_Advance(1000);
        pUser->layoutPaintRebuild();
        pUser->click(pt.x, pt.y);
        m_Advance(0);
    }
    auto* pMenu = dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu());
    ASSERT_NE(pMenu, nullptr);
    auto* pContent = dynamic_cast<Quorin::RoomTitleMainMenu*>(pMenu->m_GetContent());
    ASSERT_NE(pContent, nullptr);
    EXPECT_EQ(pContent->m_GetTitle(), m_Title());

    m_Advance(1000);
    pUser->layoutPaintRebuild();
    pUser->click(pt.x, pt.y);
    m_Advance(0);
    EXPECT_EQ(m_Data().m_GetMenu(), nullptr);
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);
}

TEST_F(TitleEditor, SelectingATitleOpensNoMenu)
{
    CRoomItemTitleFloor* pFloorTitle = m_Data().m_GetCurrentFloor()->m_GetTitleItem();
    for (CRoomItem* pItem : std::vector<CRoomItem*>{m_Title(), pFloorTitle}) {
        Quorin::EditorOf(pItem)->m_OnSelect(*pItem, &m_Interface());
        EXPECT_EQ(m_Data().m_GetMenu(), nullptr);
    }
}

TEST_F(TitleEditor, AFloorTitleDroppedOnTheBuildingJumpsBack)
{
    CRoomItemTitleFloor* pTitle = m_Data().m_GetCurrentFloor()->m_GetTitleItem();
    ASSERT_FALSE(pTitle->m_IsUserPlaced());
    const CMPoint ptStart = pTitle->m_GetPos();
    // Dragged onto the middle of the room: back where it was, placed
    // automatically as before, nothing recorded.
    const CPoint from = m_Interface().m_GetMapping()->m_WorldToScreen(pTitle->m_GetPartRect(-1).m_CenterPoint());
    const CPoint into = View(-1000, -1000);
    auto drag = [&](const CPoint& to) {
        pUser->press(from.x, from.y);
        ASSERT_NE(m_Interface().m_GetTracker(), nullptr);
        for (int i = 1; i <= 4; ++i) {
            m_Advance(20);
            pUser->move(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4, true);
        }
        pUser->release(to.x, to.y);
        m_Advance(0);
    };
    drag(into);
    EXPECT_EQ(pTitle->m_GetPos(), ptStart);
    EXPECT_FALSE(pTitle->m_IsUserPlaced());
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps);

    // Dragged further up, off the building: it stays.
    m_Advance(1000);
    pUser->layoutPaintRebuild();
    drag(CPoint(from.x, from.y - 40));
    EXPECT_EQ(pTitle->m_GetPos(), CMPoint(ptStart.x, ptStart.y - 400));
    EXPECT_TRUE(pTitle->m_IsUserPlaced());
    m_ExpectOneUndoableStep();
}

} // namespace
