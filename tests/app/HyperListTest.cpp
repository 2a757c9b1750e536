// The hyper lists over the plan view: layout, lookup, frame and drawing.

#include "support/AppFixture.h"
#include "support/TestCanvas.h"
#include "support/TestDocument.h"

#include "app/ZORInterface.h"
#include "drawing/Drawing.h"
#include "drawing/DrawingTypes.h"
#include "drawing/HyperList.h"
#include "items/RoomItemHyper.h"
#include "model/Floor.h"

#include <gtest/gtest.h>

#include <map>

using testsupport::AppFixture;
using testsupport::TestCanvas;

namespace {

// Widths by text; ", " is 6 wide, every text 10 high.
class TableMeasurer : public CZORDrawTextMeasurer {
public:
    TableMeasurer()
        : CZORDrawTextMeasurer(72)
    {
    }
    // The ", " entry stands for the separator between two entries of a row. Without it the two
    // characters would count as 12, and the gap of 6 that the room list test expects would not
    // come out.
    std::map<std::wstring, int> widths{{L", ", 6}};
    CSize m_MeasureText(const CString& text, const CString&, bool, bool, int, float) override
    {
        // Looks up with find because operator[] would add a zero-wide entry for a text that is
        // missing. Such a text counts 6 per character, so "Hall:" is 30 wide.
        const auto it = widths.find(text.imp);
        return CSize(it == widths.end() ? 6 * text.GetLength() : it->second, 10);
    }
    // Hands over to m_MeasureText, so a text has its table width whichever of the two measurements
    // is asked for.
    CSize m_MeasureTextInWidth(const CString& text, const CString& f, bool b, bool i, int n, float s) override
    {
        return m_MeasureText(text, f, b, i, n, s);
    }
    std::vector<SplitLine> m_SplitLines(const CString&, const CString&, bool, bool, float, float, int) override
    {
        return {};
    }
    CString m_GetDefaultFontName() override { return CString(L"Tahoma"); }
};

// The 17 is not the item kind: m_GetItemKind on such a link gives 21. The caller owns the result
// and passes it on to m_AddLink.
std::unique_ptr<CRoomItem> Link(CZORData* pData, const wchar_t* text)
{
    return std::make_unique<RoomItemHyperGeneral>(pData, nullptr, 17, CString(text), nullptr, nullptr, nullptr);
}

class HyperFixture : public AppFixture {
protected:
    // The expected rectangles count from the right and bottom edges of the 400 by 300 view set
    // here, so another size would shift them.
    CZORInterface& m_Ifc()
    {
        CZORInterface& ifc = m_CreateInstance();
        ifc.m_SetViewRect(CRect(0, 0, 400, 300));
        return ifc;
    }
    // GoogleTest builds a new fixture object for each test, so widths added in one test are gone
    // in the next.
    TableMeasurer measurer;
};

} // namespace

// Across, the row starts at 400 - 16 - 106 = 278: A covers 278 to 318 and B 324 to 384. Down, t is
// 231, so both entries end at 241.
TEST_F(HyperFixture, TheRoomListStandsAgainstTheRightEdge)
{
    CZORInterface& ifc = m_Ifc();
    CHyperList& list = *ifc.m_GetRoomHyperList();
    measurer.widths[L"A"] = 40;
    measurer.widths[L"B"] = 60;
    list.m_SetStyle(1, 1, 1, 0);
    list.m_AddTitle(&m_Data(), L"A");
    list.m_AddLink(&m_Data(), L"B", Link(&m_Data(), L"B"));
    list.m_Prepare(&measurer, ifc.m_GetMapping(), nullptr);
    // Must be an ASSERT, since the checks below index entries 0 and 1.
    ASSERT_EQ(list.m_GetEntryRects().size(), 2u);
    // A row 106 wide: 40, a gap of 6, 60; 16 clear of the right edge.
    const int t = 300 - 45 - 10 - 4 - 10;
    EXPECT_EQ(list.m_GetEntryRects()[0], CRect(400 - 122, t, 400 - 82, t + 10));
    EXPECT_EQ(list.m_GetEntryRects()[1], CRect(400 - 76, t, 400 - 16, t + 10));
    EXPECT_EQ(list.m_GetListRect(), CRect(400 - 130, t - 10, 400, 300));
    // The frame lies 4 outside the list rectangle on each side: (270, 221, 400, 300) becomes (266,
    // 217, 404, 304). Its right and bottom edges therefore fall beyond the view.
    EXPECT_EQ(list.m_GetFrameRect(), CRect(400 - 134, t - 14, 404, 304));
}

// Half of 91 is cut to 45 before it is taken from the middle, which gives 155. Halving the spare
// width instead, (400 - 91) / 2, would give 154.
TEST_F(HyperFixture, TheMainListIsCentredAboveTheBottom)
{
    CZORInterface& ifc = m_Ifc();
    CHyperList& list = *ifc.m_GetMainHyperList();
    measurer.widths[L"Back to Main..."] = 91;
    list.m_AddText(&m_Data(), L"Back to Main...");
    list.m_Prepare(&measurer, ifc.m_GetMapping(), nullptr);
    // Odd widths round toward zero: 200 - 45.
    EXPECT_EQ(list.m_GetListRect(), CRect(155, 300 - 45 - 10 - 12, 246, 300 - 45 - 12));
    EXPECT_EQ(list.m_GetFrameMode(), 0);
}

// Case counts in the lookup: "description" does not find "Description". Titles are searched as
// well as links.
TEST_F(HyperFixture, LinksAreFoundByTheirExactText)
{
    CHyperList& list = *m_Ifc().m_GetRoomHyperList();
    list.m_AddTitle(&m_Data(), L"Kitchen:");
    list.m_AddLink(&m_Data(), L"Description", Link(&m_Data(), L"Description"));
    list.m_AddLink(&m_Data(), L"EPC Settings", Link(&m_Data(), L"EPC Settings"));
    CRoomItem* pFound = list.m_FindRoomItemByText(L"Description");
    ASSERT_NE(pFound, nullptr);
    // Index 1 is the link, as the title added first holds index 0.
    EXPECT_EQ(pFound, list.m_GetItem(1)->m_GetRoomItem());
    EXPECT_EQ(list.m_FindRoomItemByText(L"description"), nullptr);
    EXPECT_NE(list.m_FindRoomItemByText(L"Kitchen:"), nullptr) << "a title stands for its own item";
    EXPECT_EQ(list.m_GetItem(1)->m_GetRoomItem()->m_GetItemKind(), 21);
    // Deselecting everything empties both lists.
    m_Interface().m_DeselectAll();
    // The reference taken at the start is still used here: the list is emptied in place, not
    // replaced.
    EXPECT_EQ(list.m_GetCount(), 0);
}

// The style asks for 2, but with a room that has no walls the mode reads 0 after m_Prepare and the
// frame rectangle is null. The text itself is still laid out.
TEST_F(HyperFixture, FrameMode2OverEmptyFloorDrawsNoFrame)
{
    CZORInterface& ifc = m_Ifc();
    m_Data().m_NewDocument(false);
    ifc.m_SetViewRect(CRect(0, 0, 400, 300)); // the new document reset the view
    CFloor* pFloor = m_Data().m_GetCurrentFloor();
    ASSERT_NE(pFloor, nullptr);
    CRoom* pRoom = pFloor->m_AddNewRoom(); // a room of no walls: nowhere on the floor
    ASSERT_NE(pRoom, nullptr);
    CHyperList& list = *ifc.m_GetMainHyperList();
    list.m_SetStyle(0, 2, 0, 0);
    list.m_AddText(&m_Data(), L"Back to Main...");
    list.m_Prepare(&measurer, ifc.m_GetMapping(), pRoom);
    EXPECT_EQ(list.m_GetFrameMode(), 0);
    EXPECT_TRUE(list.m_GetFrameRect().IsRectNull());

    TestCanvas canvas(400, 300);
    canvas.paint(m_App(), [&](CZORDrawing& drawing) { list.m_Draw(drawing, ifc.m_GetMapping()); });
    canvas.write();
    const CRect rc = list.m_GetListRect();
    // Probes 4 outside the list's top left corner, where the frame's corner would stand by the
    // margin seen in the room list test.
    EXPECT_EQ(canvas.pixel(rc.left - 4, rc.top - 4), 0xFFFFFF) << "no frame corner";
}

TEST_F(HyperFixture, AFramedListDrawsItsFrameAndAnEmptyListNothing)
{
    CZORInterface& ifc = m_Ifc();
    SetScreenRect(CRect(0, 0, 400, 300));
    CHyperList& list = *ifc.m_GetRoomHyperList();
    TestCanvas canvas(400, 300);
    // Draws before anything is added or prepared. The row at 280 is sampled because a filled room
    // list reaches down to the bottom edge there.
    canvas.paint(m_App(), [&](CZORDrawing& drawing) { list.m_Draw(drawing, ifc.m_GetMapping()); });
    for (int x = 0; x < 400; x += 40)
        EXPECT_EQ(canvas.pixel(x, 280), 0xFFFFFF);

    list.m_SetStyle(1, 1, 1, 0);
    list.m_AddTitle(&m_Data(), L"Hall:");
    list.m_Prepare(&measurer, ifc.m_GetMapping(), nullptr);
    // The green ground tells three results apart: grey where the frame runs, white where the list
    // has cleared its inside, and green where nothing was drawn.
    canvas.paint(m_App(), [&](CZORDrawing& drawing) {
        drawing.m_SetBrushColour(0x00FF00);
        drawing.m_SetPenColour(0x00FF00);
        drawing.m_Rectangle(CRect(0, 0, 400, 300));
        list.m_Draw(drawing, ifc.m_GetMapping());
    });
    canvas.write();
    const CRect frame = list.m_GetFrameRect();
    const int edge = canvas.pixel(frame.left, (frame.top + frame.bottom) / 2);
    // Grey means the two low bytes are equal, and the limit of 0xE0 rules out white. Untouched
    // green fails too, with 0x00 against 0xFF.
    EXPECT_TRUE((edge & 0xFF) == ((edge >> 8) & 0xFF) && (edge & 0xFF) < 0xE0) << std::hex << edge
                                                                                 << ": the room list's grey frame";
    EXPECT_EQ(canvas.pixel(frame.left + 3, frame.bottom - 8), 0xFFFFFF) << "white inside";
    EXPECT_EQ(canvas.pixel(frame.left - 3, frame.bottom - 8), 0x00FF00) << "the plan outside";
    // Sets the screen size again after the 400 by 300 used above. Keep to EXPECT in this test, as
    // a failing ASSERT would return before this line.
    SetScreenRect(CRect(0, 0, 1024, 768));
}
