// The fittings' menus and the item label: the rows each family shows for
// its item's state, a mixer radio tapped in view pixels as one undo step,
// and where the label beside a selected item goes.

#include "editing/DefaultRoomFixture.h"
#include "support/TestCanvas.h"

#include "app/UndoData.h"
#include "app/ZORBaseAppEdit.h"
#include "app/ZORInterface.h"
#include "documents/ZORDataEdit.h"
#include "drawing/Drawing.h"
#include "editing/ItemLabel.h"
#include "editing/RoomItemEditor.h"
#include "items/ItemKinds.h"
#include "items/RoomItem.h"
#include "menus/FittingMenus.h"
#include "menus/ItemMenu.h"
#include "menus/ItemMenuBar.h"
#include "menus/Menu.h"
#include "model/Room.h"
#include "model/ZORData.h"
#include "survey/ItemDescription.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string Narrow(const CString& str)
{
    std::string s;
    for (const wchar_t c : std::wstring(str.c_str()))
        s += static_cast<char>(c);
    return s;
}

// The rows as "Title", "-" for a separator and "[x] text" or "[ ] text"
// for a tick row, joined by "|".
std::string Rows(const CItemMenu& menu)
{
    std::string rows;
    for (int i = 0; i < menu.m_GetRowCount(); ++i) {
        const CItemMenuBar* pRow = menu.m_GetRow(i);
        if (!rows.empty())
            rows += "|";
        if (pRow->m_IsSeparator())
            rows += "-";
        else if (pRow->m_HasTickBox())
            rows += (pRow->m_IsChecked() ? "[x] " : "[ ] ") + Narrow(pRow->m_GetText());
        else
            rows += Narrow(pRow->m_GetText());
    }
    return rows;
}

class FittingMenus : public DefaultRoomFixture {
protected:
    void SetUp() override
    {
        DefaultRoomFixture::SetUp();
        m_OpenDefaultRoom();
        m_TakeBaseStep();
    }
    // An item on the first wall, 1000 along it, drawn by the symbol.
    CRoomItem* m_Make(int nKind, const wchar_t* pszSymbol, int nSubType = 0)
    {
        CRoomItem* pItem = m_Room()->m_CreateItem(nKind, nSubType, CString(pszSymbol), m_Room()->m_GetWall(0),
                                                  CMPoint(-1000, 0));
        if (pItem != nullptr)
            pItem->m_SetSymbolName(CString(pszSymbol));
        return pItem;
    }
    // The rows of the item's own menu, as its editor builds it.
    std::string m_MenuRows(CRoomItem& item)
    {
        std::unique_ptr<CItemMenu> pMenu = Quorin::EditorOf(&item)->m_CreateMenuContent(item);
        pMenu->m_BuildRows(&m_Interface());
        return Rows(*pMenu);
    }
    // The item selected as a click selects it, then a layout-and-paint pass
    // and the click list rebuilt.
    void m_Select(CRoomItem& item, testsupport::TestCanvas& canvas)
    {
        Quorin::EditorOf(&item)->m_OnSelect(item, &m_Interface());
        m_PaintPlan(canvas);
    }
    Quorin::Menu* m_OpenMenu() { return dynamic_cast<Quorin::Menu*>(m_Data().m_GetMenu()); }
};

} // namespace

TEST_F(FittingMenus, EachFamilyShowsItsRowsForTheItemsState)
{
    const struct {
        const char* name;
        int nKind;
        const wchar_t* pszSymbol;
        int nSubType;
        const char* rows;
    } cases[] = {
        {"a standard bath swaps its ends", ItemKind::kBath, L"bath_horizontal", 0,
         "Bath|-|[x] On wall|Swap ends|-|Delete"},
        {"a double-ended bath has no ends to swap", ItemKind::kBath, L"bath_doubleend", 2,
         "Bath|-|[x] On wall|-|Delete"},
        {"no mixer outside the energy survey", ItemKind::kShower, L"shower", 0, "Shower|-|[x] On wall|-|Delete"},
        {"a corner basin swaps its sides", ItemKind::kBasin, L"basin_corner", 0,
         "Basin|-|Swap sides|[x] On wall|-|Delete"},
        {"a plain basin does not", ItemKind::kBasin, L"basin", 0, "Basin|-|[x] On wall|-|Delete"},
        {"a bidet", ItemKind::kToilet, L"bidet", 0, "Bidet|-|[x] On wall|-|Delete"},
        {"any name holding bidet", ItemKind::kToilet, L"wall_bidet_hung", 0, "Bidet|-|[x] On wall|-|Delete"},
        {"the bidet test minds case", ItemKind::kToilet, L"Bidet", 0, "Toilet|-|[x] On wall|-|Delete"},
        {"a drainer sink swaps its ends above Delete", ItemKind::kSink, L"sink_drain", 0,
         "Sink|-|[x] On wall|-|Swap ends|Delete"},
        {"a double-drainer sink does not", ItemKind::kSink, L"sink_dbl_drain", 0, "Sink|-|[x] On wall|-|Delete"},
        {"a butler sink", ItemKind::kSink, L"sink_butler", 0, "Sink|-|[x] On wall|-|Delete"},
        {"a hob", ItemKind::kHob, L"", 0, "Hob|-|[x] On wall|-|Delete"},
        {"a worktop run", ItemKind::kWorktop2, L"", 0, "Worktop|-|[x] On wall|-|Delete"},
        {"a space", ItemKind::kSpace, L"", 0, "Space|-|[x] On wall|-|Delete"},
        {"a freehand wall is never off its wall", ItemKind::kWallItem, L"", 0, "Freehand Wall|-|Delete"},
        {"the plain worktop keeps the plain menu", ItemKind::kWorktop, L"", 0, "[x] On wall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRoomItem* pItem = m_Make(c.nKind, c.pszSymbol, c.nSubType);
        ASSERT_NE(pItem, nullptr);
        EXPECT_EQ(m_MenuRows(*pItem), c.rows);
    }
    // A custom item is titled by its caption; a detached one is not on its
    // wall.
    CRoomItem* pCustom = m_Make(ItemKind::kCustom, L"circle");
    pCustom->m_SetExtraText(CString(L"Manhole"));
    pCustom->m_SetWallOffset(-200);
    EXPECT_EQ(m_MenuRows(*pCustom), "Manhole|-|[ ] On wall|-|Delete");
}

TEST_F(FittingMenus, TheEnergySurveyAddsTheMixerRadios)
{
    m_Data().m_SetEPCMode(true);
    CRoomItem* pBath = m_Make(ItemKind::kBath, L"bath_horizontal", 0);
    CRoomItem* pShower = m_Make(ItemKind::kShower, L"shower");
    // The bath offers no mixer in the cubicle: its type 1 selects neither.
    pBath->m_SetMixerType(1);
    pShower->m_SetMixerType(1);
    EXPECT_EQ(m_MenuRows(*pBath), "Bath|-|[x] On wall|Swap ends|-|Mixer:|[ ] None|[ ] Over Bath|-|Delete");
    EXPECT_EQ(m_MenuRows(*pShower),
              "Shower|-|[x] On wall|-|Mixer:|[ ] None|[x] In Cubicle|[ ] Over Bath|-|Delete");
    pBath->m_SetMixerType(2);
    EXPECT_EQ(m_MenuRows(*pBath), "Bath|-|[x] On wall|Swap ends|-|Mixer:|[ ] None|[x] Over Bath|-|Delete");
}

TEST_F(FittingMenus, AGarageDoorOffersItsDescription)
{
    CRoomItem* pDoor = m_Make(ItemKind::kGarageDoor, L"");
    ASSERT_NE(pDoor, nullptr);
    Quorin::RoomItemGarageDoorMenu menu(pDoor);
    menu.m_BuildRows(&m_Interface());
    EXPECT_EQ(Rows(menu), "Garage Door|-|Description|Delete");
}

TEST_F(FittingMenus, AMixerRadioTappedIsOneStepAndTheMenuShowsIt)
{
    // The energy survey switched on in the application, which the plan
    // follows also after an Undo.
    m_App().m_SetEPCEnabled(true);
    m_Data().m_SetEPCMode(true);
    CRoomItem* pShower = m_Make(ItemKind::kShower, L"shower");
    testsupport::TestCanvas canvas(1000, 700);
    m_Select(*pShower, canvas);
    // The step below the tap holds the shower as it was drawn.
    m_TakeBaseStep();
    ASSERT_NE(m_OpenMenu(), nullptr);
    CItemMenu* pContent = m_OpenMenu()->m_GetContent();
    const std::vector<CItemMenuBar*> rows = pContent->m_FindRows(CString(L"Over Bath"));
    ASSERT_EQ(rows.size(), 1u);
    int nIndex = 0;
    while (pContent->m_GetRow(nIndex) != rows.front())
        ++nIndex;
    const CPoint pt = pContent->m_GetRowRect(nIndex).CenterPoint();
    m_Interface().m_OnMouseDown(pt);
    m_Interface().m_OnMouseUp(pt);
    m_Advance(0);
    EXPECT_EQ(pShower->m_GetMixerType(), 2);
    // The menu opened again on the new state.
    ASSERT_NE(m_OpenMenu(), nullptr);
    EXPECT_EQ(Rows(*m_OpenMenu()->m_GetContent()),
              "Shower|-|[x] On wall|-|Mixer:|[ ] None|[ ] In Cubicle|[x] Over Bath|-|Delete");
    EXPECT_EQ(m_Interface().m_GetUndoStepCount(), m_nSteps + 1);
    EXPECT_EQ(m_Interface().m_GetUndoData()->m_GetStepNames().back(), L"setMixerType");
    m_Interface().m_Undo();
    EXPECT_EQ(m_Data().m_WritePlanBytes(), m_before);
}

// ---- the item label ----

class ItemLabel : public FittingMenus {
protected:
    // The label laid out on a canvas's drawing, in a view of 1000 by 700.
    Quorin::ItemLabelLayout m_Layout(const wchar_t* pszText, const CRect& rcItem, const CRect& rcMenu = CRect())
    {
        Quorin::ItemLabelLayout layout;
        testsupport::TestCanvas canvas(1000, 700);
        canvas.paint(m_App(), [&](CZORDrawing& drawing) {
            layout = Quorin::LayoutItemLabel(drawing, CString(pszText), CRect(0, 0, 1000, 700), rcItem, rcMenu);
            drawing.m_SetFontSize(GetUIMetric(1), 0);
            m_nLine = drawing.m_MeasureText(CString(L"A")).cy;
        });
        return layout;
    }
    int m_nLine = 0;
};

TEST_F(ItemLabel, TheLabelGoesAboveTheItemOrBelowItNearTheTop)
{
    // Metric 9 is 32 on a screen this high: the gap is 38, and 5 more.
    ASSERT_EQ(GetUIMetric(9), 32);
    const Quorin::ItemLabelLayout above = m_Layout(L"  *p*kitchen <+b>sink<-b>  ", CRect(400, 300, 500, 350));
    EXPECT_EQ(above.m_rcBox.bottom, 300 - 43);
    EXPECT_EQ(above.m_rcBox.Height(), m_nLine);
    EXPECT_EQ((above.m_rcBox.left + above.m_rcBox.right) / 2, 450);
    EXPECT_EQ(Narrow(above.m_strText), "Kitchen sink ");

    const Quorin::ItemLabelLayout below = m_Layout(L"Bath", CRect(400, 20, 500, 80));
    EXPECT_EQ(below.m_rcBox.top, 80 + 43);

    // A label that would cover the open menu is pushed above it.
    const CRect rcMenu(300, 200, 700, 280);
    const Quorin::ItemLabelLayout pushed = m_Layout(L"Bath", CRect(400, 320, 500, 380), rcMenu);
    EXPECT_EQ(pushed.m_rcBox.bottom, 200 - 38);
}

TEST_F(ItemLabel, NoLabelForABlankTextOrWithoutRoomForALine)
{
    EXPECT_TRUE(m_Layout(L"   ", CRect(400, 300, 500, 350)).m_rcBox.IsRectNull());
    EXPECT_TRUE(m_Layout(L"", CRect(400, 300, 500, 350)).m_rcBox.IsRectNull());
    // Near the top, so below, but the item reaches down to 660: no room.
    EXPECT_TRUE(m_Layout(L"Bath", CRect(400, 10, 500, 660)).m_rcBox.IsRectNull());
    // Just room for one line below.
    const int nBottom = 700 - 38 - 10 - m_nLine;
    EXPECT_FALSE(m_Layout(L"Bath", CRect(400, 10, 500, nBottom)).m_rcBox.IsRectNull());
}

TEST_F(ItemLabel, ASelectedItemsLabelIsPaintedBesideIt)
{
    CRoomItem* pBath = m_Make(ItemKind::kBath, L"bath_horizontal", 0);
    pBath->m_SetName(CString(L"Roll-top bath"));
    testsupport::TestCanvas canvas(1000, 700);
    m_Select(*pBath, canvas);
    ASSERT_NE(m_OpenMenu(), nullptr);
    CRect rcItem = m_Interface().m_GetMapping()->m_WorldToScreenRect(pBath->m_GetPartRect(-1));
    rcItem.NormalizeRect();
    const Quorin::ItemLabelLayout layout =
        m_Layout(pBath->m_GetDescription()->m_GetTitleText(*pBath).c_str(), rcItem,
                 m_OpenMenu()->m_GetContent()->m_GetMenuRect());
    ASSERT_FALSE(layout.m_rcBox.IsRectNull());
    canvas.write();
    // The dark frame two pixels out (its one-pixel line shared between two
    // pixel columns), the white box inside.
    const CPoint c = layout.m_rcBox.CenterPoint();
    EXPECT_LE(canvas.pixel(layout.m_rcBox.left - 2, c.y) & 0xFF, 0x80);
    EXPECT_EQ(canvas.pixel(layout.m_rcBox.right - 1, layout.m_rcBox.top + 1), 0xFFFFFF);
    EXPECT_NE(canvas.pixel(layout.m_rcBox.left - 6, c.y), 0xFFFFFF) << "the room's fill outside the frame";
}
