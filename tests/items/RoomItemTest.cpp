/*
 * Checks the behaviour that items share whatever their kind: ids, the minimum hit box, survey
 * values, names and symbols, size handles, the cached drawing and mirroring. Most tests set fields
 * on a bare TestItem and read the results straight back. Where a drawing or default texts are
 * needed, LineBuilder and NamedDescription supply them through the item's constructor. A drawing
 * runs from m_BuildMetaDraw through the builder into a list held by the item, and
 * m_InvalidateDrawing drops it again.
 */
#include "RoomItemTestSupport.h"

#include "drawing/ItemMetaDraw.h"
#include "drawing/MetaDraw.h"
#include "geometry/DrawTransform.h"
#include "items/ItemIds.h"
#include "survey/EPCTotals.h"
#include "survey/ItemDescription.h"

#include <gtest/gtest.h>

using itemtest::TestItem;
using itemtest::TestWall;

namespace {

// Draws one line, as a kind's drawing would, then the minimum box.
class LineBuilder : public Quorin::ItemMetaDraw {
public:
    void m_BuildMain(CZORData*, CZORMapping*, CRoomItem& item) override
    {
        auto* pList = new CMetaDraw();
        item.m_SetMetaDraw(pList);
        // Starting the list clears the item's handles and makes the item the list's owner, so it
        // comes before anything is drawn.
        item.m_BeginMetaDraw(pList);
        pList->m_AddLine(CDrawTransform(), CMPoint(-100, 0), CMPoint(100, 0));
    }
    void m_BuildAlt(CZORData*, CZORMapping*, CRoomItem&) override {}
};

// Gives an item a default name and default markers, against which the setters compare what the
// user enters.
Quorin::ItemDescription* NamedDescription()
{
    return new Quorin::ItemDescription(std::make_unique<Quorin::SubTypeDescriptionSimple>(CString(L"door*p*")),
                                       std::make_unique<Quorin::DescriptionAutoMarkerSimple>(
                                           CString(L"{Door!Type!Door}")));
}

} // namespace

TEST(RoomItemBase, ConsecutiveItemsTakeConsecutiveIds)
{
    TestItem a;
    TestItem b;
    // Holds only while no other item is made between the two, since they draw on one counter.
    EXPECT_EQ(b.m_GetID(), a.m_GetID() + 1);
    EXPECT_EQ(ItemIds::m_PeekItemId(), b.m_GetID() + 1);
}

TEST(RoomItemBase, MinimumBoxOnlyForSmallItemsThatDrawSomething)
{
    struct Case {
        int nWidth;
        int nDepth;
        bool bDraws;
        bool bExpectBox;
    };
    // One side under 200 is enough for a box, as 200 x 150 shows, while exactly 200 x 200 gets
    // none. The last row is small but has drawn nothing, so it gets none either.
    const Case cases[] = {
        {150, 100, true, true},
        {200, 150, true, true},
        {250, 250, true, false},
        {200, 200, true, false},
        {100, 100, false, false},
    };
    for (const Case& c : cases) {
        TestItem item;
        item.m_SetWidth(c.nWidth);
        item.m_SetDepth(c.nDepth);
        CMetaDraw list;
        if (c.bDraws)
            list.m_AddLine(CDrawTransform(), CMPoint(0, 0), CMPoint(10, 0));
        // The count before the call is also the index at which an added box will stand.
        const int nBefore = list.m_GetCount();
        item.m_DrawMinimumBox(&list, CDrawTransform());
        EXPECT_EQ(list.m_GetCount() - nBefore, c.bExpectBox ? 1 : 0) << c.nWidth << " x " << c.nDepth;
        if (c.bExpectBox) {
            // The box is at least 200 x 200, from the wall line into the room.
            const auto* pHit = dynamic_cast<const CMetaItemHitPoly*>(list.m_GetItem(nBefore));
            ASSERT_NE(pHit, nullptr);
            // Works on a copy because the list hands out a const item and the bounds have to be
            // recalculated before they are read.
            CMPolygon poly = pHit->m_Points;
            poly.m_RecalcBounds();
            const CMRect rc = poly.m_rcBounds;
            EXPECT_EQ(rc.m_Width(), std::max(c.nWidth, 200));
            EXPECT_EQ(rc.m_Height(), std::max(c.nDepth, 200));
        }
    }
}

TEST(RoomItemBase, EPCValuesFollowTheirRules)
{
    TestItem item;
    EXPECT_EQ(item.m_GetEPCOpenings(), 0);
    item.m_SetEPCOpenings(2);
    EXPECT_EQ(item.m_GetEPCOpenings(), 2);

    // An item made with 3 as its second argument reports no draft proofing even after a value was
    // set, while the plain item keeps its 3.
    TestItem noProofing(nullptr, 3);
    noProofing.m_SetDraftProofing(3);
    EXPECT_EQ(noProofing.m_GetDraftProofing(), 0);
    item.m_SetDraftProofing(3);
    EXPECT_EQ(item.m_GetDraftProofing(), 3);

    EPCTotals totals;
    EXPECT_TRUE(item.m_AddEPCOpeningCounts(nullptr, totals));
    // The item counts once as draft proofed, whatever the value 3 stands at, but adds its full
    // number of openings, 2.
    EXPECT_EQ(totals.m_GetWindowDraftProofed(), 1);
    EXPECT_EQ(totals.m_GetOpenings(), 2);
}

TEST(RoomItemBase, ReadsTheFourEPCAttributesExactly)
{
    TestItem item;
    // Names match by exact case, so the later "Height" of 99 must not replace 2400. An empty value
    // reads as 0, and unknown names are passed over without anything being returned.
    const CRoomItem::AttributeList node = {
        {CString(L"draftproof"), CString(L"2")}, {CString(L"height"), CString(L"2400")},
        {CString(L"mixertype"), CString(L"1")},  {CString(L"epcopenings"), CString(L"")},
        {CString(L"Height"), CString(L"99")},    {CString(L"other"), CString(L"5")},
    };
    EXPECT_TRUE(item.m_ReadEPCAttributes(node).empty());
    EXPECT_EQ(item.m_GetDraftProofing(), 2);
    EXPECT_EQ(item.m_GetHeight(), 2400);
    EXPECT_EQ(item.m_GetMixerType(), 1);
    EXPECT_EQ(item.m_GetEPCOpenings(), 0);
}

TEST(RoomItemBase, SymbolChoiceSplitsAtTheBar)
{
    TestItem item;
    item.m_SetSymbolName(CString(L"bath|bath_round"));
    EXPECT_TRUE(item.m_HasSymbolChoice());
    EXPECT_EQ(item.m_GetFirstSymbol(), L"bath");
    EXPECT_EQ(item.m_GetSecondSymbol(), L"bath_round");

    // Without a bar both getters give the whole name, so a caller need not ask first whether there
    // is a choice.
    item.m_SetSymbolName(CString(L"toilet"));
    EXPECT_FALSE(item.m_HasSymbolChoice());
    EXPECT_EQ(item.m_GetFirstSymbol(), L"toilet");
    EXPECT_EQ(item.m_GetSecondSymbol(), L"toilet");
}

TEST(RoomItemBase, NamesAndMarkersEqualToTheDefaultsAreStoredEmpty)
{
    TestItem item(NamedDescription());
    // The result tells whether the stored text changed. Entering the default stores an empty name,
    // which was empty already, and so gives false, as does entering "Front door" a second time.
    EXPECT_FALSE(item.m_SetUserName(CString(L"door*p*")));
    EXPECT_TRUE(item.m_GetName().IsEmpty());
    EXPECT_TRUE(item.m_SetUserName(CString(L"Front door")));
    EXPECT_FALSE(item.m_SetUserName(CString(L"Front door")));
    EXPECT_EQ(item.m_GetName(), L"Front door");

    EXPECT_FALSE(item.m_SetMarkers(CString(L"{Door!Type!Door}")));
    EXPECT_TRUE(item.m_GetMarkers().IsEmpty());
    EXPECT_TRUE(item.m_SetMarkers(CString(L"{Door!Type!Patio}")));

    EXPECT_EQ(item.m_GetDescriptionKind(), L"Unknown");
    TestItem bare;
    EXPECT_EQ(bare.m_GetDescriptionKind(), L"Unknown");
    EXPECT_TRUE(bare.m_ShowsDescription());
    TestItem simple(new Quorin::ItemDescriptionSimple());
    EXPECT_FALSE(simple.m_ShowsDescription());
}

TEST(RoomItemBase, VisibleCustomDescriptionStopsAtTheFirstBracket)
{
    TestItem item;
    item.m_SetCustomDescription(CString(L"Oak door [hidden]"));
    EXPECT_EQ(item.m_GetVisibleCustomDescription(), L"Oak door ");
    item.m_SetCustomDescription(CString(L"Oak door"));
    EXPECT_EQ(item.m_GetVisibleCustomDescription(), L"Oak door");
}

TEST(RoomItemBase, HandleTableHoldsEightAndFindsById)
{
    TestItem item;
    // Adds more handles than the table holds. The surplus is dropped without an error, so id 9 is
    // not found later, while id 3 is found at index 3.
    for (int i = 0; i < 10; ++i)
        item.m_AddHandle(CMPoint(i, i), i);
    EXPECT_EQ(item.m_GetHandleCount(), CRoomItem::kMaxHandles);
    EXPECT_EQ(item.m_FindHandle(3), 3);
    EXPECT_EQ(item.m_FindHandle(9), -1);
    EXPECT_EQ(item.m_FindHandle(-1), -1);
    CMetaDraw list;
    // A redraw starts with an empty table; otherwise each one would add its handles to the old
    // ones until the table was full.
    item.m_BeginMetaDraw(&list);
    EXPECT_EQ(item.m_GetHandleCount(), 0);
    EXPECT_EQ(list.m_GetOwner(), &item);
}

TEST(RoomItemBase, CachedRectangleIsPlacedAtTheWallPointAndOffset)
{
    TestWall wall(CMPoint(1000, 0), CMVector(4000, 0));
    TestItem item(nullptr, 0, 0, new LineBuilder());
    item.m_SetWall(&wall);
    item.m_SetWallPos(1000);
    item.m_SetWallOffset(250);
    item.m_BuildMetaDraw(nullptr, nullptr);
    ASSERT_NE(item.m_GetMetaDraw(), nullptr);
    // Line bounds (-100, 0, 100, 0) grown by 125 on each side, moved to the
    // wall point (2000, 0) plus the normal (0, -250).
    EXPECT_EQ(item.m_GetPartRect(-1), CMRect(1775, -375, 2225, -125));

    // A valid cache is kept; invalidating drops both lists.
    item.m_InvalidateDrawing();
    EXPECT_EQ(item.m_GetMetaDraw(), nullptr);
    // This getter builds the drawing when there is none, whereas m_GetMetaDraw only reports what
    // is held, hence null just before.
    EXPECT_NE(item.m_GetMainMetaDraw(nullptr, nullptr), nullptr);
}

TEST(RoomItemBase, MirrorAndReverse)
{
    TestWall wall(CMPoint(0, 0), CMVector(3000, 0));
    TestItem item;
    item.m_SetWall(&wall);
    item.m_SetWallPos(1000);
    item.m_SetPos(CMPoint(10, 20));
    // On a wall of 3000 the position 1000 becomes 3000 - 1000 = 2000. The free position is left
    // alone.
    item.m_ReverseOnWall();
    EXPECT_EQ(item.m_GetWallPos(), 2000);
    EXPECT_EQ(item.m_GetPos(), CMPoint(10, 20));
    // True negates y and returns 1, false negates x and returns 0. The second call works on the
    // result of the first, so (10, -20) becomes (-10, -20).
    EXPECT_EQ(item.m_Flip(true), 1);
    EXPECT_EQ(item.m_GetPos(), CMPoint(10, -20));
    EXPECT_EQ(item.m_Flip(false), 0);
    EXPECT_EQ(item.m_GetPos(), CMPoint(-10, -20));
}
