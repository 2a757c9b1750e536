// The symbol framework: the name list, the factory, the named entries, the
// plain shapes and the item drawing through a symbol.

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "drawing/ZORSymbol.h"
#include "drawing/symbols/Shapes.h"
#include "geometry/DrawTransform.h"
#include "items/RoomItemTestSupport.h"
#include "model/TestPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using itemtest::Handles;
using itemtest::TestItem;

namespace {

using itemtest::Narrow;

// An item that draws one line of its own.
class OwnDrawing : public TestItem {
public:
    explicit OwnDrawing(Quorin::ItemMetaDraw* pBuilder)
        : TestItem(nullptr, 0, 0, pBuilder)
    {
    }
    // Leaves one horizontal line, 600 wide and centred on the origin, as a trace that the item's
    // own drawing was used.
    void m_Draw(CZORMapping*, CMetaDraw* pList) override
    {
        pList->m_AddLine(CDrawTransform(), CMPoint(-300, 0), CMPoint(300, 0));
    }
};

} // namespace

TEST(SymbolList, NamesInTheirOrderFoundIgnoringCase)
{
    CZORSymbolList list;
    // Searching a list that has not been filled yet is allowed and finds nothing.
    EXPECT_EQ(FindSymbolIndex(list, CString(L"sink")), -1);
    FillSymbolNames(list);
    ASSERT_EQ(GetSymbolCount(list), 77);
    struct Case {
        const wchar_t* name;
        int index;
    };
    // Case is ignored but spaces are not: "SINK" finds 63 and "sink " finds nothing. The order is
    // not alphabetical, as cod_detector at 76 comes after sink at 63, so a new name in the middle
    // would shift the indices behind it.
    for (const Case& c : {Case{L"arrow_in", 0}, Case{L"boiler", 14}, Case{L"cod_detector", 76}, Case{L"SINK", 63},
                          Case{L"shape_white", 59}, Case{L"sink ", -1}, Case{L"", -1}})
        EXPECT_EQ(FindSymbolIndex(list, CString(c.name)), c.index) << Narrow(CString(c.name));
    EXPECT_EQ(GetSymbolAt(list, 63)->m_GetName(), CString(L"sink"));
    // One below the first index and one past the last of 77 entries both give null, so the -1 of a
    // failed search can be passed straight in.
    EXPECT_EQ(GetSymbolAt(list, -1), nullptr);
    EXPECT_EQ(GetSymbolAt(list, 77), nullptr);

    // "boiler" has an entry but nothing draws it: no flags, no sizes.
    const CZORSymbol* pBoiler = GetSymbolAt(list, 14);
    EXPECT_EQ(pBoiler->m_GetDrawing(), nullptr);
    EXPECT_FALSE(pBoiler->m_IsOnWall());
    EXPECT_EQ(pBoiler->m_GetDefaultWidth(), 0);
    // Entries forward to their drawing.
    const CZORSymbol* pShape = GetSymbolAt(list, 59);
    ASSERT_NE(pShape->m_GetDrawing(), nullptr);
    EXPECT_EQ(pShape->m_GetDefaultWidth(), 1000);
    EXPECT_EQ(pShape->m_GetDefaultDepth(), 1000);
    EXPECT_FALSE(pShape->m_IsFixedWidth() || pShape->m_IsFixedDepth() || pShape->m_IsOnWall());
    EXPECT_FALSE(pShape->m_IsSizeSettled());
}

TEST(SymbolFactory, ExactNamesOnlyAndANewObjectEachTime)
{
    // Unlike FindSymbolIndex, the factory compares case as well, so a name typed by hand has to be
    // looked up in the list first. A listed name without a drawing, such as "boiler", gives null
    // too.
    EXPECT_EQ(CreateSymbolByName(CString()), nullptr);
    EXPECT_EQ(CreateSymbolByName(CString(L"SHAPE_WHITE")), nullptr);
    EXPECT_EQ(CreateSymbolByName(CString(L"boiler")), nullptr);
    std::unique_ptr<CCustomMetaDraw> a = CreateSymbolByName(CString(L"shape_white"));
    std::unique_ptr<CCustomMetaDraw> b = CreateSymbolByName(CString(L"shape_white"));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(dynamic_cast<Quorin::symbols::shape_white*>(a.get()), nullptr);
    // The temporary pointer lives until the end of the statement, long enough for the cast to look
    // at the object.
    EXPECT_NE(dynamic_cast<Quorin::symbols::circle*>(CreateSymbolByName(CString(L"circle")).get()), nullptr);

    // Setting a name again replaces the drawing.
    CZORSymbol entry;
    entry.m_SetName(CString(L"circle"));
    // Used only until the next m_SetName, which puts another drawing in the place of this one.
    const CCustomMetaDraw* pFirst = entry.m_GetDrawing();
    ASSERT_NE(dynamic_cast<const Quorin::symbols::circle*>(pFirst), nullptr);
    entry.m_SetName(CString(L"triangle_black"));
    EXPECT_NE(dynamic_cast<const Quorin::symbols::triangle_black*>(entry.m_GetDrawing()), nullptr);
    // An unknown name drops the previous drawing but is itself kept, so the entry can have a name
    // and nothing to draw.
    entry.m_SetName(CString(L"no_such_symbol"));
    EXPECT_EQ(entry.m_GetDrawing(), nullptr);
    EXPECT_EQ(entry.m_GetName(), CString(L"no_such_symbol"));
}

TEST(SymbolShapes, ClampedShapesFollowTheItemWithinLimits)
{
    struct Case {
        const wchar_t* name;
        int width, depth;
        int newWidth, newDepth, displayDepth;
        const wchar_t* shape;
    };
    // Width and depth are held between 50 and 9000, while the display depth keeps the depth asked
    // for: 30 by 9500 becomes 50 by 9000 with a display depth of 9500. The ellipse and the circle
    // leave the display depth at -1. The circle takes its diameter from the width, so 600 by 100
    // is drawn 600 high and the depth of 100 is not touched.
    const Case cases[] = {
        {L"shape_white", 30, 9500, 50, 9000, 9500, L"rect:{-25,0 25,0 25,9000 -25,9000}"},
        {L"shape_white", 800, 400, 800, 400, 400, L"rect:{-400,0 400,0 400,400 -400,400}"},
        {L"ellipse_white_no_outline", 2000, 600, 2000, 600, -1, L"ellipse:{r:'-1000,0 1000,0 1000,600 -1000,600'}"},
        {L"triangle_black", 1000, 1000, 1000, 1000, 1000, L"startpoly:{poly:'-500,0 500,0 -500,1000"},
        {L"circle", 600, 100, 600, 100, -1, L"circle:{r:'-300 0 300 600'}"},
        {L"triangle_white", 9999, 20, 9000, 50, 20, L"startpoly:{poly:'-4500,0 4500,0 -4500,50"},
    };
    for (const Case& c : cases) {
        TestItem item;
        item.m_SetWidth(c.width);
        item.m_SetDepth(c.depth);
        CMetaDraw list;
        // Ties the item to the list that the symbol is about to fill.
        item.m_BeginMetaDraw(&list);
        CreateSymbolByName(CString(c.name))->m_Build(item, list, CDrawTransform());
        EXPECT_EQ(item.m_GetWidth(), c.newWidth) << Narrow(CString(c.name));
        EXPECT_EQ(item.m_GetDepth(), c.newDepth) << Narrow(CString(c.name));
        EXPECT_EQ(item.m_GetDisplayDepth(), c.displayDepth) << Narrow(CString(c.name));
        // Looks for a piece of the dump, so the expected text may stop after the corners; Find
        // gives -1 when the piece is absent.
        EXPECT_GE(list.m_Dump().Find(CString(c.shape)), 0) << Narrow(list.m_Dump());
        // Drawn again, the item stays as the first drawing left it.
        CMetaDraw again;
        // The depth is already limited by now. If the display depth were taken from it again, the
        // first case would fall from 9500 to 9000.
        item.m_BeginMetaDraw(&again);
        CreateSymbolByName(CString(c.name))->m_Build(item, again, CDrawTransform());
        EXPECT_EQ(item.m_GetDepth(), c.newDepth) << Narrow(CString(c.name));
        EXPECT_EQ(item.m_GetDisplayDepth(), c.displayDepth) << Narrow(CString(c.name));
    }
}

// Fitting an item to its symbol without drawing it leaves it as building
// the drawing does, for every symbol, and a drawing built after a fit
// changes nothing more.
TEST(SymbolShapes, FittingWithoutDrawingLeavesTheItemAsDrawingDoes)
{
    CZORSymbolList list;
    FillSymbolNames(list);
    // Ordinary sizes mixed with some beyond the limits of the plain shapes: 30 and 20 lie below
    // 50, and 9500 lies above 9000.
    const int sizes[][2] = {{100, 100}, {30, 9500}, {5000, 20}, {1000, 400}, {450, 3000}};
    for (const auto& pEntry : list) {
        const CString strName = pEntry->m_GetName();
        for (const auto& size : sizes) {
            // A fresh pair for each size, since fitting and drawing both change the item and would
            // carry over into the next round.
            TestItem drawn, fitted;
            for (TestItem* pItem : {&drawn, &fitted}) {
                pItem->m_SetWidth(size[0]);
                pItem->m_SetDepth(size[1]);
            }
            CMetaDraw drawing;
            drawn.m_BeginMetaDraw(&drawing);
            const bool bDrawn = Quorin::BuildItemSymbol(drawn, drawing, strName, CDrawTransform());
            // The two calls must also agree on whether the symbol could be handled at all, which
            // covers listed names that have no drawing.
            EXPECT_EQ(Quorin::FitItemToSymbol(fitted, strName), bDrawn) << Narrow(strName);
            const std::string at = Narrow(strName) + " at " + std::to_string(size[0]) + "x" + std::to_string(size[1]);
            EXPECT_EQ(fitted.m_GetWidth(), drawn.m_GetWidth()) << at;
            EXPECT_EQ(fitted.m_GetDepth(), drawn.m_GetDepth()) << at;
            EXPECT_EQ(fitted.m_GetDisplayDepth(), drawn.m_GetDisplayDepth()) << at;
            EXPECT_EQ(fitted.m_GetMinSize(), drawn.m_GetMinSize()) << at;
            // Now the fitted item is drawn as well. A second adjustment on top of the fit would
            // show up as a difference from the item that was only drawn.
            CMetaDraw after;
            fitted.m_BeginMetaDraw(&after);
            Quorin::BuildItemSymbol(fitted, after, strName, CDrawTransform());
            EXPECT_EQ(fitted.m_GetWidth(), drawn.m_GetWidth()) << at;
            EXPECT_EQ(fitted.m_GetDepth(), drawn.m_GetDepth()) << at;
            EXPECT_EQ(fitted.m_GetDisplayDepth(), drawn.m_GetDisplayDepth()) << at;
        }
    }
}

TEST(SymbolDrawing, ItemDrawsThroughItsFirstSymbolAtItsSize)
{
    testplan::TestPlan plan;
    // Items look their symbol up in the plan's list, so it is filled before the first one is
    // built.
    FillSymbolNames(plan.m_Symbols);
    struct Case {
        int width, depth;
        std::vector<std::string> handles;
        const wchar_t* rect;
    };
    // The same symbol at two sizes: the shape and its handles follow.
    const Case cases[] = {
        {1000, 600, {"0:-500,300", "1:500,300", "2:0,600", "6:0,-600"}, L"rect:{-500,0 500,0 500,600 -500,600}"},
        {400, 2000, {"0:-200,1000", "1:200,1000", "2:0,2000", "6:0,-2000"}, L"rect:{-200,0 200,0 200,2000 -200,2000}"},
    };
    for (const Case& c : cases) {
        TestItem item(nullptr, 0, 0, new Quorin::ItemMetaDrawGeneral());
        item.m_SetWidth(c.width);
        item.m_SetDepth(c.depth);
        // Several names can be joined by a bar; the first one decides, so the index is that of
        // shape_white and no circle is expected.
        item.m_SetSymbolName(CString(L"shape_white|circle"));
        item.m_BuildMetaDraw(&plan, nullptr);
        ASSERT_NE(item.m_GetMetaDraw(), nullptr);
        EXPECT_EQ(item.m_GetSymbolIndex(), 59) << "the index is looked up once and kept";
        EXPECT_GE(item.m_GetMetaDraw()->m_Dump().Find(CString(c.rect)), 0) << Narrow(item.m_GetMetaDraw()->m_Dump());
        EXPECT_EQ(item.m_GetMetaDraw()->m_GetOwner(), &item);
        EXPECT_EQ(Handles(item), c.handles);
    }

    // A name no symbol has leaves the list empty and the item without handles.
    TestItem unknown(nullptr, 0, 0, new Quorin::ItemMetaDrawGeneral());
    // A handle put there beforehand, to show that building removes old handles even when the
    // symbol adds none.
    unknown.m_AddHandle(CMPoint(1, 1), 3);
    unknown.m_SetSymbolName(CString(L"boiler"));
    unknown.m_BuildMetaDraw(&plan, nullptr);
    // The name is found in the list, at 14, but its entry has no drawing. The item therefore ends
    // up with a list object that is empty, and m_GetMainMetaDraw reports null for it.
    EXPECT_EQ(unknown.m_GetSymbolIndex(), 14);
    EXPECT_EQ(unknown.m_GetMetaDraw()->m_GetCount(), 0);
    EXPECT_EQ(unknown.m_GetHandleCount(), 0);
    EXPECT_EQ(unknown.m_GetMainMetaDraw(&plan, nullptr), nullptr);
}

TEST(SymbolDrawing, WithoutASymbolTheItemDrawsItselfWithItsMinimumBox)
{
    OwnDrawing item(new Quorin::ItemMetaDrawGeneral());
    item.m_SetWidth(600);
    // Shallower than the smallest box: the hit polygon expected below is 200 deep instead of 50,
    // while its width stays at the item's 600.
    item.m_SetDepth(50);
    // Neither a plan nor a symbol name is given, so there is no lookup, the index stays at -1 and
    // the item's m_Draw fills the list.
    item.m_BuildMetaDraw(nullptr, nullptr);
    ASSERT_NE(item.m_GetMetaDraw(), nullptr);
    EXPECT_EQ(item.m_GetMetaDraw()->m_Dump(),
              CString(L"[line:{s:-300,0,e:300,0},hitpoly:{p:'-300,0 300,0 300,200 -300,200'}]"));
    EXPECT_EQ(item.m_GetSymbolIndex(), -1);

    // The alternate list holds the in-wall drawing, here nothing at all.
    item.m_BuildAltMetaDraw(nullptr, nullptr);
    // The list exists although it is empty, so the count can be read from it; the line from m_Draw
    // does not turn up here.
    ASSERT_NE(item.m_GetMetaDrawAlt(), nullptr);
    EXPECT_EQ(item.m_GetMetaDrawAlt()->m_GetCount(), 0);
}
